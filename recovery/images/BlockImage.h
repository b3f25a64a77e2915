#pragma once
// Common frame of the container readers: the content is cut into blocks
// (an EWF chunk, a VMDK grain, a VDI/VHD/VHDX block, an AFF page, a raw
// fragment) and each reader says how to read a range inside one block.
// Decoded (inflated) blocks are kept in a small cache so that sector-sized
// reads do not inflate a chunk again for every sector.
#include "recovery/disk/SourceContainer.h"
#include "recovery/images/SiblingFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <list>
#include <mutex>
#include <utility>

namespace images {

class BlockImage : public SourceContainer {
public:
    uint64_t Size() const override { return m_size; }
    // Reads len bytes at offset. A range in a missing or damaged part makes
    // the whole call fail (-1) with the bad byte range in ErrorString().
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString ErrorString() const override;

    // Warnings found while opening (a missing segment, a truncated table):
    // the image opens, the affected ranges fail when read.
    const QStringList& Warnings() const { return m_warnings; }

protected:
    // Reads n bytes at 'within' of block 'block' (n never crosses the block).
    // Returns false with *why set when the range cannot be read. Ranges that
    // the container marks as unallocated are filled with zeros and succeed.
    virtual bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) = 0;

    // For readers whose blocks must be decoded whole: copies n bytes at
    // 'within' of the decoded block, taken from the cache or decoded with
    // DecodeBlock on a miss. A decoded block shorter than within + n fails.
    bool CopyDecoded(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why);
    virtual bool DecodeBlock(uint64_t block, QByteArray* data, QString* why);

    void SetGeometry(uint64_t size, uint64_t blockSize) { m_size = size; m_blockSize = blockSize; }
    void SetError(const QString& e) const;
    uint64_t BlockSize() const { return m_blockSize; }

    QStringList m_warnings;

private:
    uint64_t m_size = 0;
    uint64_t m_blockSize = 0;
    mutable std::mutex m_errorMutex;
    mutable QString m_error;
    std::mutex m_cacheMutex;
    std::list<std::pair<uint64_t, QByteArray>> m_cache; // most recent first
    static constexpr size_t kCacheBlocks = 8;
};

} // namespace images
