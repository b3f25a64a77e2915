#include "recovery/forensic/ThreadForensicHash.h"

#include "recovery/forensic/FileDigests.h"

#include "platform/BlockIo.h"
#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"

#include <QDirIterator>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace {

constexpr size_t kThreadForensicHashBlockBytes = 0x400000;

bool Stopped() { return gApp.bStopScan.load() != 0; }

} // namespace

ThreadForensicHash::ThreadForensicHash(QObject* parent) : QThread(parent) {}

ThreadForensicHash::~ThreadForensicHash()
{
    if (isRunning()) gApp.bStopScan = 1;
    wait();
}

void ThreadForensicHash::Start(const QStringList& paths)
{
    if (isRunning()) return;
    // OpenSSL's methods are looked up here, on the caller's thread: a lookup
    // on the worker would leave OpenSSL's per-thread state to the worker's
    // exit, which may come after the caller has moved on.
    FileHash::ThroughOpenSsl(QCryptographicHash::Md5);
    {
        QMutexLocker lock(&m_mutex);
        m_lstFilePaths = paths;
        m_algorithms = gApp.lstHashAlgorithms;
    }
    start(QThread::LowPriority);
}

void ThreadForensicHash::run()
{
    QStringList paths;
    QList<int> algorithms;
    {
        QMutexLocker lock(&m_mutex);
        paths = m_lstFilePaths;
        algorithms = m_algorithms;
    }
    gApp.bScanThreadRunning = 1;
    if (!Stopped()) HashFiles(paths, algorithms);
    const bool stopped = Stopped();
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
    emit OnHashSuccessResult(stopped);
}

void ThreadForensicHash::HashFiles(const QStringList& paths, const QList<int>& algorithms)
{
    m_nFileId = -2;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[kThreadForensicHashBlockBytes]());
    emit OnMaxProgressForHash(quint32(paths.size()));
    for (int i = 0; i < paths.size(); ++i) {
        if (Stopped()) return;
        const QString& path = paths[i];
        emit OnHashProgressInfo(path);
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink()) {
            QDirIterator it(path, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString entry = it.next();
                if (Stopped()) break;
                if (it.fileInfo().isDir()) continue;
                emit OnHashProgressInfo(entry);
                --m_nFileId;
                HashOneFile(entry, algorithms, buffer.get());
            }
        } else if (info.exists() || info.isSymLink()) {
            if (Stopped()) return;
            --m_nFileId;
            HashOneFile(path, algorithms, buffer.get());
        }
        emit OnHashProgressValue(quint32(i + 1));
    }
}

void ThreadForensicHash::HashOneFile(const QString& path, const QList<int>& algorithms, uint8_t* buffer)
{
    const quint32 id = quint32(m_nFileId);
    std::vector<std::pair<int, QString>> digests;
    QString error;
    const forensic::FileDigestOutcome outcome =
        forensic::DigestFile(path, std::vector<int>(algorithms.begin(), algorithms.end()), buffer, kThreadForensicHashBlockBytes,
                   [this] { return Stopped(); }, &digests, &error);
    if (outcome == forensic::FileDigestOutcome::Unreadable) {
        emit OnHashFileUnreadable(path, error, id);
        return;
    }
    if (outcome == forensic::FileDigestOutcome::Stopped)
        return;
    for (size_t k = 0; k < digests.size(); ++k)
        emit OnAddingHashValueToItem(path, digests[k].second, uint(digests[k].first), int(k), id);
}

#include "moc_ThreadForensicHash.cpp"
