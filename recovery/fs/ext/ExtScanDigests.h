#pragma once
// The digests of the files the ext walk lists, made on workers while the
// scan goes on (LinuxFileSys::DigestFilesDuringScan).
#include "recovery/fs/ext/LinuxFileSys.h"

#include <QByteArray>
#include <atomic>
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
    // After the scan: hands out what is left and files the files for Of;
    // the workers go on digesting.
    void Finish();
    // After Finish: the digest of ownId made with size bytes, else empty.
    // Several threads may ask at once; one that asks for a file whose
    // batch no worker took yet digests that batch itself, one whose batch
    // is being digested waits for it.
    QByteArray Of(uint32_t ownId, int64_t size);

private:
    struct File {
        uint32_t ownId = 0;
        uint32_t inode = 0;
        int64_t size = 0;
        bool made = false;        // digest holds the file's SHA-256
        uint8_t digest[32] = {};  // not made: "unreadable"
    };
    enum class State { Waiting, Taken, Done };
    // Files listed one after another, digested by one thread.
    struct Batch {
        std::vector<File> files;
        uint64_t bytes = 0; // of the blocks they take
        State state = State::Waiting; // under the mutex
        std::atomic<bool> done{false}; // state is Done, its digests made
    };
    void HandOut();
    void Work();
    // Digests the files of a batch: first the runs of blocks their maps
    // name, read in one piece each, then each file through ReadInodeData
    // with those runs.
    void Digest(Batch& batch, FileHash& hash, std::vector<uint8_t>& buffer);
    // Waits until batch is digested, digesting it here if no one took it.
    void Await(Batch& batch);

    LinuxFileSys& m_fs;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<Batch*> m_queue;
    std::vector<std::unique_ptr<Batch>> m_batches; // every batch, for Finish
    std::unique_ptr<Batch> m_open;                 // being filled by the walk
    std::vector<std::thread> m_threads;
    bool m_ending = false;
    bool m_finished = false;
    // The files, by own id (after Finish), with their batches.
    struct Entry {
        uint32_t ownId;
        uint32_t file; // in its batch
        Batch* batch;
    };
    std::vector<Entry> m_byId;
    // Where each own id from m_firstId on lies in m_byId (UINT32_MAX: none),
    // when the ids are close enough together (they are mostly inode
    // numbers); empty otherwise, and m_byId is searched.
    std::vector<uint32_t> m_at;
    uint32_t m_firstId = 0;
};
