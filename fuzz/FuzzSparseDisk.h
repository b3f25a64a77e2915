#pragma once
// A disk image described by a fuzz input and held in memory: a u32 size in
// 512-byte sectors, then records of a u32 sector number (taken modulo the
// size) and the sector's 512 bytes; every other sector reads as zeros. The
// disk is the content of one private image file, served through the
// source-container openers, so every reader that opens a file or a mapped
// disk reads it as it would read an image.
#include "platform/Endian.h"
#include "recovery/disk/SourceContainer.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace fuzzdisk {

struct SparseDisk {
    uint64_t sectors = 0;
    std::map<uint64_t, std::vector<uint8_t>> blocks;
};

// The disk of the current input, and the image file that serves it.
inline SparseDisk g_disk;
inline QString g_path;

// Reads the description at data into g_disk: at most maxSectors sectors
// and maxRecords records (a later record of the same sector replaces the
// earlier one).
inline void Describe(const uint8_t* data, size_t size, uint64_t maxSectors, size_t maxRecords)
{
    g_disk = SparseDisk();
    if (size < 4)
        return;
    g_disk.sectors = std::min<uint64_t>(platform::LoadLE32(data), maxSectors);
    for (size_t off = 4; off + 4 + 512 <= size && g_disk.blocks.size() < maxRecords; off += 516) {
        const uint64_t s = platform::LoadLE32(data + off) % std::max<uint64_t>(g_disk.sectors, 1);
        g_disk.blocks[s].assign(data + off + 4, data + off + 4 + 512);
    }
}

class SparseContainer final : public SourceContainer {
public:
    uint64_t Size() const override { return g_disk.sectors * 512u; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset >= Size())
            return 0;
        len = size_t(std::min<uint64_t>(len, Size() - offset));
        auto* out = static_cast<uint8_t*>(buffer);
        std::memset(out, 0, len);
        for (auto it = g_disk.blocks.lower_bound(offset / 512); it != g_disk.blocks.end(); ++it) {
            const uint64_t at = it->first * 512u;
            if (at >= offset + len)
                break;
            const uint64_t from = std::max(at, offset);
            const uint64_t to = std::min(at + 512, offset + len);
            std::memcpy(out + (from - offset), it->second.data() + (from - at), size_t(to - from));
        }
        return int64_t(len);
    }
    QString FormatName() const override { return QStringLiteral("sparse"); }
};

inline std::unique_ptr<SourceContainer> OpenSparse(const QString& path, bool* recognised, QString*)
{
    *recognised = path == g_path;
    if (!*recognised)
        return nullptr;
    return std::make_unique<SparseContainer>();
}

// Creates the image file (a placeholder: its content is g_disk) and
// registers the opener once; returns the file's path.
inline const QString& Serve()
{
    static QTemporaryDir dir;
    if (g_path.isEmpty()) {
        g_path = dir.filePath(QStringLiteral("fuzz-disk.img"));
        QFile f(g_path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        f.close();
        RegisterSourceContainerOpener(&OpenSparse);
    }
    return g_path;
}

} // namespace fuzzdisk
