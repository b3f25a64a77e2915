#pragma once
// The digests of the files the ext walk lists, made on workers while the
// scan goes on (LinuxFileSys::DigestFilesDuringScan).
#include "recovery/fs/ext/LinuxFileSys.h"

#include <QByteArray>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FileHash;

class LinuxFileSys::ScanDigests {
public:
    ScanDigests(LinuxFileSys& fs, int workers);
    ~ScanDigests();
    ScanDigests(const ScanDigests&) = delete;
    ScanDigests& operator=(const ScanDigests&) = delete;

    // The walk's thread: a file listed as ownId, of inode `inode`, size bytes.
    void Add(uint32_t ownId, uint32_t inode, int64_t size);
    // Hands out what is left, digests with the workers until all is done,
    // and files the digests for Of.
    void Finish();
    // After Finish: the digest of ownId made with size bytes, else empty
    // (several threads may ask at once).
    QByteArray Of(uint32_t ownId, int64_t size) const;

private:
    struct File {
        uint32_t ownId = 0;
        uint32_t inode = 0;
        int64_t size = 0;
        QByteArray digest; // hexadecimal, or "unreadable"
    };
    // Files listed one after another, digested by one thread.
    struct Batch {
        std::vector<File> files;
        uint64_t bytes = 0;
    };
    void HandOut();
    void Work();
    // Digests the files of a batch: first the runs of blocks their maps
    // name, read in one piece each, then each file through ReadInodeData
    // with those runs.
    void Digest(Batch& batch, FileHash& hash, std::vector<uint8_t>& buffer);

    LinuxFileSys& m_fs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Batch*> m_queue;
    std::vector<std::unique_ptr<Batch>> m_batches; // every batch, for Finish
    std::unique_ptr<Batch> m_open;                 // being filled by the walk
    std::vector<std::thread> m_threads;
    bool m_ending = false;
    bool m_finished = false;
    // The files digested, by own id (after Finish).
    std::vector<const File*> m_byId;
};
