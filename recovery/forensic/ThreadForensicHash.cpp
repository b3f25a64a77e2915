#include "recovery/forensic/ThreadForensicHash.h"

#include "platform/BlockIo.h"
#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"

#include <QDirIterator>
#include <QFileInfo>
#include <memory>
#include <vector>

namespace {

constexpr size_t kBlockBytes = 0x400000;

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
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[kBlockBytes]());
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
    std::vector<std::unique_ptr<FileHash>> hashes;
    std::vector<int> ids;
    for (int code : algorithms) {
        QCryptographicHash::Algorithm a;
        if (!HashAlgorithmOfCode(code, &a)) continue;
        hashes.push_back(std::make_unique<FileHash>(a));
        ids.push_back(code);
    }
    platform::ReadOnlyFile file;
    if (!file.Open(path)) {
        emit OnHashFileUnreadable(path, file.ErrorString(), id);
        return;
    }
    uint64_t offset = 0;
    for (;;) {
        if (Stopped()) return;
        const int64_t got = file.ReadAt(offset, buffer, kBlockBytes);
        if (got < 0) {
            emit OnHashFileUnreadable(path, file.ErrorString(), id);
            return;
        }
        if (got == 0) break;
        for (auto& h : hashes) h->AddData(reinterpret_cast<const char*>(buffer), size_t(got));
        offset += uint64_t(got);
        if (size_t(got) < kBlockBytes) break;
    }
    if (Stopped()) return;
    for (size_t k = 0; k < hashes.size(); ++k)
        emit OnAddingHashValueToItem(path, QString::fromLatin1(hashes[k]->Result().toHex().toUpper()), uint(ids[k]),
                                     int(k), id);
}
