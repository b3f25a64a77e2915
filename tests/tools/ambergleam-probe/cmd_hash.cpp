// ambergleam-probe hash [--algorithms=NAME,NAME] [--html=FILE] [--logs] PATH...: runs the Create Hash
// worker over files and folder trees and prints one line per file, in the
// order hashed: PATH<TAB>HEX<TAB>HEX (one digest per chosen algorithm, in the
// chosen order), or PATH<TAB>unreadable. Without --algorithms the stored
// choice of the user store is taken (MD5 and SHA256 when none is stored).
// Names are the settings keys or display names ("SHA3_256", "KECCAK_384").
// --html also writes the hash list as the hash result page saves it (the
// templates from AG_BIN_DIR, else beside the probe's build folder); --logs
// writes each file's hash log beside it (a log that cannot be written, a
// name already taken among them, is told on standard error: exit 1). A
// path that names nothing, or a file named on the command line that cannot
// be read (a dangling link, a pipe, a read error), is told on standard
// error too (exit 1), after the others are hashed; a file met inside a
// named folder that cannot be read stays a line of the list.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/forensic/HtmlFileList.h"
#include "recovery/forensic/ThreadHashResultSave.h"
#include "recovery/forensic/ThreadForensicHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMutex>

namespace {

int RunHash(const QStringList& args)
{
    QStringList paths;
    QList<int> algorithms;
    QString html;
    bool chosen = false, logs = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--logs")) {
            logs = true;
            continue;
        }
        if (a.startsWith(QLatin1String("--html="))) {
            html = a.mid(7);
            continue;
        }
        if (a.startsWith(QLatin1String("--algorithms="))) {
            chosen = true;
            for (const QString& name : a.mid(13).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const forensic::HashAlgorithmRow* row = forensic::HashRowOfName(name);
                if (!row) {
                    ProbeErr(QStringLiteral("hash: no such algorithm: %1").arg(name));
                    return 2;
                }
                algorithms << row->id;
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            ProbeErr(QStringLiteral("usage: hash [--algorithms=NAME,NAME] [--html=FILE] [--logs] PATH..."));
            return 2;
        } else {
            paths << a;
        }
    }
    if (paths.isEmpty() || (chosen && algorithms.isEmpty())) {
        ProbeErr(QStringLiteral("usage: hash [--algorithms=NAME,NAME] PATH..."));
        return 2;
    }
    gApp.lstHashAlgorithms = chosen ? algorithms : forensic::LoadHashAlgorithmChoice();
    // A path that names nothing is told (the worker passes over it).
    int missing = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) {
            ProbeErr(QStringLiteral("hash: %1: no such file or folder").arg(path));
            ++missing;
        }
    }

    // The worker's values, gathered in the order they come.
    QMutex mutex;
    QStringList order;
    QMap<QString, QStringList> lines; // "path\tid" -> fields
    ThreadForensicHash worker;
    auto keyOf = [](const QString& path, quint32 id) { return path + QLatin1Char('\t') + QString::number(id); };
    QObject::connect(&worker, &ThreadForensicHash::OnAddingHashValueToItem, &worker,
                     [&](const QString& path, const QString& digest, uint, int, quint32 id) {
                         QMutexLocker lock(&mutex);
                         const QString key = keyOf(path, id);
                         if (!lines.contains(key)) order << key;
                         lines[key] << digest;
                     },
                     Qt::DirectConnection);
    QObject::connect(&worker, &ThreadForensicHash::OnHashFileUnreadable, &worker,
                     [&](const QString& path, const QString&, quint32 id) {
                         QMutexLocker lock(&mutex);
                         const QString key = keyOf(path, id);
                         order << key;
                         lines[key] = QStringList{QStringLiteral("unreadable")};
                     },
                     Qt::DirectConnection);
    worker.Start(paths);
    worker.wait();
    // A file the command line names and the worker could not read fails
    // the run like a path that names nothing.
    for (const QString& path : paths) {
        for (const QString& key : order) {
            if (key.section(QLatin1Char('\t'), 0, 0) == path
                && lines[key] == QStringList{QStringLiteral("unreadable")}) {
                ProbeErr(QStringLiteral("hash: %1: cannot be read").arg(path));
                ++missing;
                break;
            }
        }
    }
    QVector<forensic::HashedFile> hashed;
    for (const QString& key : order) {
        ProbeOut(key.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') + lines[key].join(QLatin1Char('\t')));
        const QStringList& v = lines[key];
        hashed.append({key.section(QLatin1Char('\t'), 0, 0),
                       v == QStringList{QStringLiteral("unreadable")} ? QStringList() : v});
    }
    if (!html.isEmpty()) {
        QString bin = QString::fromLocal8Bit(qgetenv("AG_BIN_DIR"));
        if (bin.isEmpty()) bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
        int count = 0;
        int64_t bytes = 0;
        const QVector<forensic::HtmlFolderEntry> folders =
            forensic::HashResultFolders(hashed, &count, &bytes);
        forensic::HtmlListTexts texts;
        texts.hashList = true;
        texts.algorithms = gApp.lstHashAlgorithms;
        texts.summary = QStringLiteral("Total files: %1, Total files size: %2").arg(count).arg(SizeOfDrive(bytes));
        QString error;
        if (!forensic::WriteHtmlFileList(html, bin + QStringLiteral("/HashHeaderStartHTM"),
                                         bin + QStringLiteral("/HashHeaderEndHTM"), folders, texts, &error)) {
            ProbeErr(QStringLiteral("hash: %1: %2").arg(html, error));
            return 1;
        }
    }
    if (logs) {
        ThreadHashResultSave writer;
        writer.Start(hashed, gApp.lstHashAlgorithms);
        writer.wait();
        for (const QString& f : writer.Failures()) ProbeErr(QStringLiteral("hash: log not written: ") + f);
        if (!writer.Failures().isEmpty()) return 1;
    }
    return missing ? 1 : 0;
}

} // namespace

const ProbeCommand kProbeHash{"hash", "[--algorithms=NAME,NAME] [--html=FILE] [--logs] PATH...", &RunHash};
