#include "recovery/forensic/ThreadHashResultSave.h"

#include "platform/BlockIo.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/forensic/HashCatalogue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

QString ThreadHashResultSaveTr(const char* text) { return QCoreApplication::translate("ThreadHashResultSave", text); }

QString TimeText(const QDateTime& t)
{
    return t.isValid() ? QLocale::c().toString(t, QStringLiteral("MMM dd, yyyy hh:mm AP")) : QStringLiteral("--");
}

} // namespace

ThreadHashResultSave::ThreadHashResultSave(QObject* parent) : QThread(parent) {}

ThreadHashResultSave::~ThreadHashResultSave()
{
    wait();
}

void ThreadHashResultSave::Start(const QVector<forensic::HashedFile>& results, const QList<int>& algorithms)
{
    if (isRunning()) return;
    {
        QMutexLocker lock(&m_mutex);
        m_results = results;
        m_algorithms = algorithms;
        m_written = 0;
        m_failures.clear();
    }
    start(QThread::LowPriority);
}

QString ThreadHashResultSave::LogPathOf(const QString& hashedPath)
{
    const QFileInfo info(hashedPath);
    return info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".cfg");
}

QByteArray ThreadHashResultSave::LogText(const forensic::HashedFile& file, const QList<int>& algorithms,
                                         const QDateTime& now)
{
    const QFileInfo info(file.path);
    QStringList lines;
    lines << ThreadHashResultSaveTr("File Path: ") + file.path << ThreadHashResultSaveTr("File Name: ") + info.fileName()
          << ThreadHashResultSaveTr("File Size: ") + SizeOfDrive(info.size()) << ThreadHashResultSaveTr("File Created On: ") + TimeText(info.birthTime())
          << ThreadHashResultSaveTr("File Modified On: ") + TimeText(info.lastModified());
    for (int k = 0; k < file.digests.size() && k < algorithms.size(); ++k)
        if (const forensic::HashAlgorithmRow* r = forensic::HashRowOfId(algorithms[k]))
            lines << QLatin1String(r->display) + QStringLiteral(": ") + file.digests[k];
    if (!file.digests.isEmpty()) lines << ThreadHashResultSaveTr("Hash Created and Saved On: ") + TimeText(now);
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

int ThreadHashResultSave::Written() const
{
    QMutexLocker lock(&m_mutex);
    return m_written;
}

QStringList ThreadHashResultSave::Failures() const
{
    QMutexLocker lock(&m_mutex);
    return m_failures;
}

void ThreadHashResultSave::run()
{
    QVector<forensic::HashedFile> results;
    QList<int> algorithms;
    {
        QMutexLocker lock(&m_mutex);
        results = m_results;
        algorithms = m_algorithms;
    }
    gApp.bScanThreadRunning = 1;
    int written = 0;
    QStringList failures;
    if (!gApp.bStopScan.load()) {
        for (const forensic::HashedFile& f : results) {
            // An unreadable file has no values to keep.
            if (f.digests.isEmpty()) continue;
            const QString log = LogPathOf(f.path);
            const QByteArray text = LogText(f, algorithms, QDateTime::currentDateTime());
            platform::WritableFile out;
            if (!out.CreateNew(log)) {
                failures << log + QStringLiteral(": ") + out.ErrorString();
                continue;
            }
            if (!out.Append(text.constData(), size_t(text.size())) || !out.SyncAndClose()) {
                failures << log + QStringLiteral(": ") + out.ErrorString();
                out.Close();
                QFile::remove(log);
                continue;
            }
            ++written;
        }
    }
    const bool stopped = gApp.bStopScan.load() != 0;
    {
        QMutexLocker lock(&m_mutex);
        m_written = written;
        m_failures = failures;
    }
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
    emit OnHashSuccessResult(stopped);
}

#include "moc_ThreadHashResultSave.cpp"
