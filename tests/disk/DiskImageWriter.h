#pragma once
// A small writer of disk images for the tests: sparse files with partition
// tables, boot sectors and superblocks placed by hand, so that damaged and
// edge-case layouts (loops, entries past the end, odd GPT headers) can be
// built where the table tools refuse.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>

namespace DiskImageWriter {

inline void Put16(QByteArray& b, int off, uint16_t v) { b[off] = char(v); b[off + 1] = char(v >> 8); }
inline void Put32(QByteArray& b, int off, uint32_t v) { for (int i = 0; i < 4; ++i) b[off + i] = char(v >> (8 * i)); }
inline void Put64(QByteArray& b, int off, uint64_t v) { for (int i = 0; i < 8; ++i) b[off + i] = char(v >> (8 * i)); }
inline void PutBE16(QByteArray& b, int off, uint16_t v) { b[off] = char(v >> 8); b[off + 1] = char(v); }
inline void PutBE32(QByteArray& b, int off, uint32_t v) { for (int i = 0; i < 4; ++i) b[off + i] = char(v >> (24 - 8 * i)); }
inline void PutText(QByteArray& b, int off, const char* text) { memcpy(b.data() + off, text, strlen(text)); }

// A 512-byte table block (MBR or EBR) with the boot signature.
inline QByteArray TableBlock(int size = 512)
{
    QByteArray b(size, '\0');
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}
inline void SetEntry(QByteArray& block, int index, uint8_t type, uint32_t first, uint32_t count)
{
    const int off = 446 + 16 * index;
    block[off + 4] = char(type);
    Put32(block, off + 8, first);
    Put32(block, off + 12, count);
}

// A sparse image file of the given size.
class Image {
public:
    Image(const QString& path, uint64_t bytes)
        : m_file(path)
    {
        m_file.open(QIODevice::ReadWrite | QIODevice::Truncate);
        m_file.resize(qint64(bytes));
    }
    void Write(uint64_t byteOffset, const QByteArray& data)
    {
        m_file.seek(qint64(byteOffset));
        m_file.write(data);
    }
    void WriteSector(uint64_t sector, const QByteArray& data, uint32_t sectorSize = 512)
    {
        Write(sector * sectorSize, data);
    }
    void Close() { m_file.close(); }
    QString Path() const { return m_file.fileName(); }

private:
    QFile m_file;
};

// Boot sectors of the file systems the walkers tell apart.
inline QByteArray NtfsBootSector(uint64_t totalSectors)
{
    QByteArray b = TableBlock();
    PutText(b, 3, "NTFS    ");
    Put16(b, 11, 512);
    b[13] = 1;
    Put64(b, 40, totalSectors);
    Put64(b, 48, 16); // MFT cluster
    return b;
}
inline QByteArray Fat16BootSector(uint16_t totalSectors16, uint8_t sectorsPerCluster = 4)
{
    QByteArray b = TableBlock();
    b[0] = char(0xEB); // jump over the parameter block
    b[1] = 0x3C;
    b[2] = char(0x90);
    PutText(b, 3, "mkfs.fat");
    Put16(b, 11, 512);
    b[13] = char(sectorsPerCluster);
    Put16(b, 14, 4);      // reserved sectors
    b[16] = 2;            // FATs
    Put16(b, 17, 512);    // root entries
    Put16(b, 19, totalSectors16);
    b[21] = char(0xF8);
    Put16(b, 22, 32);     // sectors per FAT
    PutText(b, 54, "FAT16   ");
    return b;
}
// A 1024-byte ext superblock (placed at byte 1024 of the volume).
inline QByteArray ExtSuperblock(uint32_t blocks, uint32_t logBlockSize = 0, uint32_t inodes = 256,
                                uint32_t blocksPerGroup = 8192, uint32_t inodesPerGroup = 256)
{
    QByteArray sb(1024, '\0');
    Put32(sb, 0, inodes);
    Put32(sb, 4, blocks);
    Put32(sb, 12, 100); // free blocks
    Put32(sb, 24, logBlockSize);
    Put32(sb, 32, blocksPerGroup);
    Put32(sb, 40, inodesPerGroup);
    Put16(sb, 56, 0xEF53);
    PutText(sb, 136, "/data");
    return sb;
}

} // namespace DiskImageWriter
