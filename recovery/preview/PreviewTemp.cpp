/*
 * Stores copies of found files under random names in one folder per process. CopyFoundFileToTemp
 * gets its target from PreviewTempPath, which has PreviewTempFolder make the folder on first use,
 * and then streams the data into it. The folder object is the only shared state and is used under
 * its lock.
 */
#include "recovery/preview/PreviewTemp.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QUuid>
#include <memory>

namespace preview {

namespace {

QMutex g_folderLock;
std::unique_ptr<QTemporaryDir> g_folder;

QString PlainExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const QString ext = name.mid(dot + 1).toLower();
    if (ext.isEmpty() || ext.size() > 16)
        return QString();
    // Compared by ASCII range, as QChar's own letter test would admit other alphabets. One other
    // character drops the whole extension, so "a.jp-g" gets none.
    for (const QChar c : ext) {
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return QString();
    }
    // The picture code knows JPEG and TIFF copies by their short names.
    if (ext == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    if (ext == QLatin1String("tiff"))
        return QStringLiteral("tif");
    return ext;
}

} // namespace

QString PreviewTempFolder()
{
    QMutexLocker hold(&g_folderLock);
    if (!g_folder) {
        auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/ambergleam-preview-XXXXXX"));
        if (!folder->isValid())
            return QString();
        // Stored only once valid, so after a failure the next call tries again.
        g_folder = std::move(folder);
    }
    return g_folder->path();
}

QString PreviewTempPath(const QString& foundName)
{
    const QString folder = PreviewTempFolder();
    if (folder.isEmpty())
        return QString();
    const QString ext = PlainExtension(foundName);
    for (;;) {
        QString path = folder + QLatin1String("/preview-") + QUuid::createUuid().toString(QUuid::Id128);
        if (!ext.isEmpty())
            path += QLatin1Char('.') + ext;
        if (!QFile::exists(path))
            return path;
    }
}

DataOutcome CopyFoundFileToTemp(const FoundFileRecord& rec, const QString& foundName, int64_t limit, QString* path,
                                const std::atomic<bool>* stop)
{
    if (path)
        path->clear();
    // A negative limit means no limit.
    if (limit >= 0 && rec.nSize > limit)
        return DataOutcome::TooLarge;
    const QString target = PreviewTempPath(foundName);
    if (target.isEmpty())
        return DataOutcome::Unreadable;
    QFile out(target);
    // NewOnly makes the open fail if the file has appeared since PreviewTempPath looked, so
    // nothing is overwritten.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return DataOutcome::Unreadable;
    bool writeFailed = false;
    const DataOutcome outcome = ReadFoundFileData(
        rec,
        [&](const char* data, size_t size) {
            // Returning false ends the read; writeFailed then tells a failed write from a read
            // that was stopped or failed.
            if (out.write(data, qint64(size)) != qint64(size)) {
                writeFailed = true;
                return false;
            }
            return true;
        },
        stop);
    out.close();
    const bool kept = !writeFailed && (outcome == DataOutcome::Complete || outcome == DataOutcome::Incomplete);
    if (!kept) {
        QFile::remove(target);
        return writeFailed ? DataOutcome::Unreadable : outcome;
    }
    if (path)
        *path = target;
    return outcome;
}

} // namespace preview
