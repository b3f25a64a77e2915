/*
 * Turns a disk image into rows for the volumes it recognizes, starting from the four partition
 * entries of one table sector. Walk reads the entries, and an extended entry makes Extended call
 * Walk again on the nested table, so all levels share the rows and the caller's WalkState. When a
 * Walk call adds no row, ProbeVolumeWithoutTable looks at the same sector as the start of a volume
 * and, for sector 0, goes on to the Apple map and the second GPT walk. The order of probes
 * matters, because the first match ends the search. Positions count sectors of 512 bytes times the
 * unit.
 */
#include "recovery/imaging/ImageVolumeWalk.h"

#include "platform/BlockIo.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/fs/apfs/APFSVol.h"
#include "recovery/imaging/DiskImageFile.h"

#include <QCoreApplication>
#include <cstring>

namespace imagevol {

namespace {

QString ImageVolumeWalkTr(const char* text) { return QCoreApplication::translate("RecoveryFromImage", text); }

// How deep a chain of extended partitions is followed.
constexpr int kMaxExtendedDepth = 128;
// The second GPT walk reads this many sectors at once.
constexpr uint32_t kGptReadSectors = 1000;

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// Each byte is widened to uint32_t before its shift. As a plain int, 0x80 << 24 would reach the
// sign bit, and Le64 would then carry a wrong upper half.
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }
bool At(const QByteArray& b, int offset, const char* text)
{
    // A range outside the buffer counts as a mismatch, so a marker can be tested at any offset
    // without checking the size first.
    const int n = int(strlen(text));
    return offset >= 0 && offset + n <= b.size() && memcmp(b.constData() + offset, text, size_t(n)) == 0;
}
// The pointer is borrowed from b and carries no length: the array must outlive it and stay
// unchanged, and the caller keeps offsets in range.
const uint8_t* U(const QByteArray& b, int offset = 0) { return reinterpret_cast<const uint8_t*>(b.constData()) + offset; }

// SecondGptWalk compares just the first half of this GUID; the second half is tested against the
// HFS+ type.
const GuidBytes kAppleEntryZero = GuidFromText("69646961-6700-11AA-AA11-00306543ECAC");

class Walker {
public:
    // A unit of 0 becomes 1, since m_sectorBytes is a divisor below. If the file does not open,
    // m_fileBytes stays 0 and the bounds derived from it shrink to nothing.
    Walker(const QString& path, uint32_t unit, WalkState& state)
        : m_path(path), m_unit(unit ? unit : 1), m_sectorBytes(512u * m_unit), m_state(state)
    {
        platform::ReadOnlyFile f;
        if (f.Open(path)) m_fileBytes = f.Size();
    }

    QVector<ImageVolumeRow> rows;

    // Bytes at a sector of the image; a failed read gives zeros.
    QByteArray Read(uint64_t sector, uint32_t bytes) const
    {
        QByteArray b(int(bytes), '\0');
        if (!ReadImageSectors(m_unit, m_path, sector, b.data(), bytes) && gApp.bBitLockerMode) b.fill('\0');
        return b;
    }
    // The bytes at a byte offset inside a volume that starts at sector
    // (the ext superblock and the HFS+ header lie at byte 1024 whatever the
    // sector size).
    QByteArray ReadInVolume(uint64_t volumeStart, uint32_t byteOffset, uint32_t bytes) const
    {
        // Whole sectors are read and the wanted part is cut out. For byte 1024 and 1024 bytes,
        // 512-byte sectors give sector +2, skip 0 and span 1024; 4096-byte sectors give sector +0,
        // skip 1024 and span 4096.
        const uint64_t sector = volumeStart + byteOffset / m_sectorBytes;
        const uint32_t skip = byteOffset % m_sectorBytes;
        const uint32_t span = ((skip + bytes + m_sectorBytes - 1) / m_sectorBytes) * m_sectorBytes;
        return Read(sector, span).mid(int(skip), int(bytes));
    }

    // Each call uses up a number, so call it once per row. The counter lives in the shared state
    // and runs on through nested tables.
    QString NextVolumeName() { return QStringLiteral("IMG_Volume ") + QString::number(++m_state.imageVolumeNo); }

    void AddRow(const QString& name, uint64_t start, uint64_t count, const QString& fs, int code = kFsUnset)
    {
        ImageVolumeRow r;
        r.name = name;
        r.startSector = start;
        r.sectorCount = count;
        r.fileSystem = fs;
        r.fsCode = code;
        rows.append(r);
    }

    void Walk(uint64_t tableSector);

private:
    QString BootSectorFs(const QByteArray& b, const char* smallFat) const
    {
        // Tests the OEM name at byte 3. For names starting with "MS" the reserved sector count at
        // byte 14 decides: 32 or more means FAT32, fewer gives the caller's smallFat text. An
        // unknown name gives an empty string.
        if (At(b, 3, "NTFS")) return QStringLiteral("NTFS");
        if (At(b, 3, "MS")) return Le16(U(b, 14)) >= 32 ? QStringLiteral("FAT32") : QString::fromLatin1(smallFat);
        if (At(b, 3, "EXFAT")) return QStringLiteral("exFAT");
        return QString();
    }
    void Extended(uint64_t entryStart);
    void FirstGptWalk();
    bool ProbeVolumeWithoutTable(uint64_t tableSector, const QByteArray& b, bool endedAtEmpty);
    bool AppleMapListsVolumes() const;
    void SecondGptWalk();
    void ApfsContainer(uint64_t first, uint64_t count);

    QString m_path;
    uint32_t m_unit;
    uint32_t m_sectorBytes;
    uint64_t m_fileBytes = 0;
    WalkState& m_state;
};

void Walker::Walk(uint64_t tableSector)
{
    // Numbering restarts with the image's first table; nested tables have a nonzero sector and
    // continue it.
    if (tableSector == 0) m_state.imageVolumeNo = 0;
    const int before = rows.size();
    const QByteArray table = Read(tableSector, m_sectorBytes);
    bool endedAtEmpty = false;
    for (int i = 0; i < 4; ++i) {
        const uint8_t* e = U(table, 446 + 16 * i);
        const uint8_t type = e[4];
        // Entry starts are relative to the table being walked. partitionTableSector is 0 for the
        // primary table, and in a nested table at sector 3048 an entry starting at 63 becomes
        // 3111.
        const uint64_t start = uint64_t(Le32(e + 8)) + m_state.partitionTableSector;
        const uint64_t count = Le32(e + 12);
        if (type == 0x00) {
            // Later entries are not looked at. The flag also permits the ext probe: the first 1024
            // bytes of an ext volume are usually zero, so its sector reads as an empty table.
            endedAtEmpty = true;
            break;
        }
        switch (type) {
        case 0x01: case 0x04: case 0x06: case 0x0B: case 0x0C: case 0x0E: case 0x83: case 0xAF:
            AddRow(NextVolumeName(), start, count,
                   type == 0x83   ? QStringLiteral("EXTx")
                   : type == 0x0B ? QStringLiteral("FAT32")
                   : type == 0xAF ? QStringLiteral("HFS+")
                                  : QStringLiteral("FAT"));
            break;
        case 0x07: case 0x42: case 0x86: case 0x87: {
            // The name is taken before the boot sector is read, and the row is added even when the
            // file system stays unknown.
            const QString name = NextVolumeName();
            AddRow(name, start, count, BootSectorFs(Read(start, m_sectorBytes), "FAT16"));
            break;
        }
        case 0x05: case 0x0F:
            Extended(Le32(e + 8));
            break;
        case 0xEE:
            // The GPT header is looked for at sector 1 of the image, so a protective entry in a
            // nested table is ignored.
            if (tableSector == 0) FirstGptWalk();
            break;
        default:
            break;
        }
    }
    // Rows added by nested tables or the GPT count as well, so the probe runs just when this whole
    // call found nothing.
    if (rows.size() == before) ProbeVolumeWithoutTable(tableSector, table, endedAtEmpty);
}

// Nested links are relative to the outermost extended partition, not to the table holding them.
// With that partition at 2048, a link of 1000 leads to 3048. The first call records the base,
// later calls add it.
void Walker::Extended(uint64_t entryStart)
{
    uint64_t restore = m_state.partitionTableSector;
    if (m_state.extendedBaseSector == 0) {
        m_state.extendedBaseSector = entryStart;
        restore = 0;
        m_state.partitionTableSector = 0;
    } else {
        m_state.partitionTableSector = entryStart;
    }
    m_state.partitionTableSector += m_state.extendedBaseSector;
    const uint64_t next = m_state.partitionTableSector;
    // A damaged chain may point back at a table already walked.
    if (m_state.extendedDepth < kMaxExtendedDepth && next != 0 && m_state.tablesSeen.insert(next).second) {
        // Counts levels, not tables in total, and is undone after the nested walk. The counter is
        // a uint8_t, so the depth limit has to stay within 255.
        ++m_state.extendedDepth;
        Walk(next);
        --m_state.extendedDepth;
    }
    // Must follow the nested walk: the caller's remaining entries are computed from its own table
    // sector, which is 0 for the primary table.
    m_state.partitionTableSector = restore;
}

void Walker::FirstGptWalk()
{
    if (!Read(1, m_sectorBytes).startsWith("EFI PART")) return;
    // Entries are taken as 128 bytes each, 4 to a 512-byte sector. Sectors 2 to 62 are covered at
    // most, and the first sector of nothing but zeros ends the walk.
    const uint32_t perSector = m_sectorBytes / 128;
    for (uint64_t s = 2; s < 63; ++s) {
        const QByteArray b = Read(s, m_sectorBytes);
        if (b.count('\0') == b.size()) break;
        for (uint32_t i = 0; i < perSector; ++i) {
            const uint8_t* e = U(b, int(i * 128));
            const uint64_t first = Le64(e + 32), last = Le64(e + 40);
            // The last sector is inclusive, hence the + 1: 2048 to 4095 gives 2048 sectors. A
            // reversed range would wrap around and is dropped.
            if (last < first) continue;
            const uint64_t count = last - first + 1;
            if (GuidEquals(e, PartitionGuid::LinuxFileSystem)) {
                AddRow(NextVolumeName(), first, count, QStringLiteral("EXTx"));
            } else if (GuidFirstHalfEquals(e, PartitionGuid::HfsPlus) && GuidSecondHalfEquals(e, PartitionGuid::HfsPlus)) {
                // Apple partitions beside Linux or Windows ones: listed here
                // too, since a table that yields any row is not walked again.
                const QString name = NextVolumeName();
                const QByteArray vh = ReadInVolume(first, 1024, 512);
                AddRow(name, first, count, vh.startsWith("HX") ? QStringLiteral("HFSX") : QStringLiteral("HFS+"),
                       kFsHfsPlus);
            } else if (GuidEquals(e, PartitionGuid::Apfs)) {
                ApfsContainer(first, count);
            } else if (GuidEquals(e, PartitionGuid::BasicData)) {
                const QString name = NextVolumeName();
                const QByteArray v = Read(first, 3 * m_sectorBytes);
                QString fs = BootSectorFs(v, "FAT");
                // Linux volumes may also carry the basic data type, so an unknown boot sector
                // leads to a check for the ext magic 0xEF53 at byte 56 of the superblock. "--"
                // marks a partition that neither test recognizes.
                if (fs.isEmpty()) {
                    const QByteArray sb = ReadInVolume(first, 1024, 1024);
                    fs = Le16(U(sb, 56)) == 0xEF53 ? QStringLiteral("EXTx") : QStringLiteral("--");
                }
                AddRow(name, first, count, fs);
            }
        }
    }
}

bool Walker::ProbeVolumeWithoutTable(uint64_t tableSector, const QByteArray& b, bool endedAtEmpty)
{
    // 1. ext.
    if (endedAtEmpty) {
        const QByteArray sb = ReadInVolume(tableSector, 1024, 1024);
        if (Le16(U(sb, 56)) == 0xEF53) {
            // The result is divided by the unit to count image sectors. A size of 0 makes no row
            // and lets the later probes run.
            const uint64_t count = ExtVolumeSizeInSectors(U(sb)) / m_unit;
            if (count) {
                AddRow(NextVolumeName(), tableSector, count, QStringLiteral("EXTx"));
                return true;
            }
        }
    }
    // 2. A boot sector's parameter block.
    const bool gate = (b[0x11] == 0 || b[0x1FE] == 0) && (uint8_t(b[0x12]) & 0xFD) == 0
                   && ((int(uint8_t(b[0x15])) + 0x10) & 0xF7) == 0;
    // The mask on byte 0x12 admits 0 and 2, the high byte of a root entry count of 0 or 512. The
    // media byte passes as 0xF0 or 0xF8: 0xF8 + 0x10 = 0x108, and & 0xF7 leaves 0. A zero media
    // byte, as in exFAT, leaves 0x10 and goes to the other branch.
    if (gate) {
        const uint8_t spc = uint8_t(b[0x0D]);
        if (spc == 4 || spc == 8 || spc == 16 || spc == 32 || spc == 64 || spc == 128) {
            // Sector counts: a small FAT keeps its count in the 16-bit field.
            const uint32_t small = Le16(U(b, 0x13));
            const uint64_t large = Le32(U(b, 0x20));
            if (At(b, 0x52, "FAT3") && b[0x56] == '2') {
                AddRow(NextVolumeName(), tableSector, large, QStringLiteral("FAT32"));
            } else if (At(b, 0x36, "FAT1") && b[0x3A] == '6') {
                // A 16-bit count of 0 means the number did not fit, and the 32-bit field holds it.
                AddRow(NextVolumeName(), tableSector, small ? small : large, QStringLiteral("FAT16"));
            } else if (At(b, 3, "NTFS")) {
                // The NTFS field leaves out the backup boot sector at the volume's end, so one
                // sector is added.
                AddRow(NextVolumeName(), tableSector, Le64(U(b, 0x28)) + 1, QStringLiteral("NTFS"));
            } else {
                AddRow(NextVolumeName(), tableSector, large, QStringLiteral("FAT32"));
            }
            return true;
        }
    } else {
        // 3. exFAT.
        if (At(b, 3, "EXFA") && b[7] == 'T') {
            // exFAT keeps its volume length as a 64-bit sector count at byte 0x48.
            AddRow(NextVolumeName(), tableSector, Le64(U(b, 0x48)), QStringLiteral("exFAT"));
            return true;
        }
        // 4. BitLocker.
        const bool signature = uint8_t(b[510]) == 0x55 && uint8_t(b[511]) == 0xAA;
        if (signature && (At(b, 3, "-FVE-FS-") || At(b, 3, "MSWIN4.1"))) {
            const QByteArray s0 = Read(tableSector, m_sectorBytes);
            const bool s0sig = uint8_t(s0[510]) == 0x55 && uint8_t(s0[511]) == 0xAA;
            // "-FVE-FS-" with the 55 AA signature is enough. "MSWIN4.1" is also an ordinary FAT
            // name, so it needs further evidence from sector 6.
            bool confirmed = s0sig && At(s0, 3, "-FVE-FS-");
            if (!confirmed && At(s0, 3, "MSWIN4.1")) {
                const QByteArray s6 = Read(tableSector + 6, m_sectorBytes);
                // Sector 6 must be a signed boot sector of the same name that differs from the
                // first. An identical backup, as plain FAT32 keeps, does not confirm BitLocker.
                confirmed = uint8_t(s6[510]) == 0x55 && uint8_t(s6[511]) == 0xAA && At(s6, 3, "MSWIN4.1")
                         && memcmp(s6.constData(), s0.constData(), 512) != 0;
            }
            if (confirmed) {
                // The count comes from the file's size, not from a boot sector field.
                AddRow(NextVolumeName(), tableSector, m_fileBytes / m_sectorBytes, QStringLiteral("BitLocker"));
                return true;
            }
        }
    }
    // The Apple map and the GPT of Apple or Linux partitions describe the
    // whole image: only its own first table is looked at for them.
    if (tableSector != 0) return false;
    // 5. An Apple partition map that lists volumes: the image is scanned as
    //    a whole disk.
    if (AppleMapListsVolumes()) return false;
    // 6. GPT with Apple or Linux partitions.
    const int before = rows.size();
    // This walk may add several rows or none, so success is judged by the growth of rows.
    SecondGptWalk();
    return rows.size() != before;
}

bool Walker::AppleMapListsVolumes() const
{
    const QByteArray head = Read(0, 2 * m_sectorBytes);
    uint64_t count = 0, stride = 1;
    // Byte 48 of a map entry holds its type and byte 4 the number of entries, big-endian. The
    // second test looks for an entry at byte 512, hence 560 and 516. With neither found, count
    // stays 0 and just block 0 is examined.
    if (At(head, 48, "Apple_partition_map")) {
        count = BigEndian32(U(head, 4));
    } else if (At(head, 560, "Apple_partition_map")) {
        count = BigEndian32(U(head, 516));
        stride = 2;
    }
    // A damaged count is bounded by the blocks the file holds.
    const uint64_t fileBlocks = m_fileBytes / m_sectorBytes;
    // Keeps the last block read inside the file. With 1000 blocks and a stride of 2, count becomes
    // 999 / 2 = 499 and the last read is block 998. The test for 0 blocks prevents an unsigned
    // wrap.
    if (count * stride >= fileBlocks) count = fileBlocks ? (fileBlocks - 1) / stride : 0;
    for (uint64_t i = 0; i <= count; ++i) {
        const QByteArray block = Read(i * stride, m_sectorBytes);
        if (!block.startsWith("PM")) {
            // The map's entries follow one another; past the first block
            // that is no entry there is nothing more to find.
            if (i > 0) break;
            continue;
        }
        if (At(block, 48, "Apple_HFS") || At(block, 48, "Apple_Free") || At(block, 48, "DOS_FAT_32")
            || At(block, 48, "Windows_NTFS"))
            return true;
    }
    return false;
}

void Walker::SecondGptWalk()
{
    // One read covers the boot sector, the header and the entries, so the entry loops need no
    // further table reads.
    const QByteArray b = Read(0, kGptReadSectors * m_sectorBytes);
    if (uint8_t(b[510]) != 0x55 || uint8_t(b[511]) != 0xAA || !At(b, int(m_sectorBytes), "EFI PART")) return;
    const int firstEntry = int(2 * m_sectorBytes);
    // This bounds the loops by the buffer rather than by the header's entry count. With 512-byte
    // sectors it is (512000 - 1024) / 128 = 3992.
    const int entries = (b.size() - firstEntry) / 128;
    auto entry = [&](int i) { return U(b, firstEntry + i * 128); };
    const uint8_t* e0 = entry(0);
    // The first entry's type decides how the whole table is handled. The Apple types share their
    // second half, so one comparison with the HFS+ type covers it.
    const bool apple = GuidEquals(e0, PartitionGuid::EfiSystem)
                    || ((GuidFirstHalfEquals(e0, kAppleEntryZero) || GuidFirstHalfEquals(e0, PartitionGuid::Apfs))
                        && GuidSecondHalfEquals(e0, PartitionGuid::HfsPlus));
    const bool data = !apple
                   && (GuidFirstHalfEquals(e0, PartitionGuid::BasicData) || GuidFirstHalfEquals(e0, PartitionGuid::HfsPlus)
                       || GuidEquals(e0, PartitionGuid::LinuxFileSystem));
    if (!apple && !data) return;

    int linuxNo = 0;
    auto handle = [&](const uint8_t* e) {
        const uint64_t first = Le64(e + 32), last = Le64(e + 40);
        // A reversed range gives no row, and the subtraction below relies on that.
        if (last < first) return;
        const uint64_t count = last - first + 1;
        QString name;
        // Reads up to 32 UTF-16 units of the partition name, stopping at the first zero.
        for (int k = 0; k < 32; ++k) {
            const char16_t c = char16_t(Le16(e + 56 + 2 * k));
            if (!c) break;
            name.append(QChar(c));
        }
        if (name.isEmpty()) name = apple ? ImageVolumeWalkTr("Untitled Volume") : QStringLiteral("Untitled");
        if (GuidFirstHalfEquals(e, PartitionGuid::HfsPlus)) {
            const QByteArray vh = ReadInVolume(first, 1024, 512);
            AddRow(name, first, count, vh.startsWith("HX") ? QStringLiteral("HFSX") : QStringLiteral("HFS+"), kFsHfsPlus);
        } else if (GuidFirstHalfEquals(e, PartitionGuid::Apfs)) {
            ApfsContainer(first, count);
        } else if (GuidEquals(e, PartitionGuid::LinuxFileSystem)) {
            const QByteArray sb = ReadInVolume(first, 1024, 1024);
            auto field = [&](int at) {
                const QByteArray f = sb.mid(at, 16);
                const int nul = f.indexOf('\0');
                return QString::fromLatin1(nul >= 0 ? f.left(nul) : f);
            };
            // A path in the superblock makes a better name than the GPT one. The last mount point
            // at 0x88 is tried before the volume label at 0x78; both are cut at a zero byte or 16
            // characters. Without a path, a number counted from 0 is used.
            if (sb[0x88] == '/')
                name = ImageVolumeWalkTr("Linux Drive") + QStringLiteral(" (") + field(0x88) + QStringLiteral(")");
            else if (sb[0x78] == '/')
                name = ImageVolumeWalkTr("Linux Drive") + QStringLiteral(" (") + field(0x78) + QStringLiteral(")");
            else
                name = QStringLiteral("Linux Drive ") + QString::number(linuxNo++);
            AddRow(name, first, count, QStringLiteral("LINUX"), kFsLinux);
        } else if (data && GuidFirstHalfEquals(e, PartitionGuid::BasicData)) {
            // Reached just in data mode; in an Apple table, basic data entries make no row.
            const QByteArray v = Read(first, m_sectorBytes);
            QString fs = QStringLiteral("FAT32");
            int code = kFsFat;
            if (At(v, 3, "EXFA") && v[7] == 'T') {
                fs = QStringLiteral("ExFAT");
                code = kFsExFat;
            } else if (At(v, 3, "NTFS")) {
                fs = QStringLiteral("NTFS");
                code = kFsNtfs;
            } else {
                // Byte 1 is the jump distance over the parameter block, and the type text sits
                // shortly before the target. A distance of 0x3C gives 60 - 6 = 54 = 0x36, where
                // FAT16 keeps its label. The check for 6 keeps the position from going negative.
                const int d = uint8_t(v[1]);
                if (d >= 6) {
                    const QByteArray six = v.mid(d - 6, 6);
                    if (six.contains("FAT16")) fs = QStringLiteral("FAT16");
                }
            }
            AddRow(name, first, count, fs, code);
        }
    };

    if (apple) {
        // Entry 0 is handled apart and the loop starts at 1, so an EFI system partition there
        // makes no row.
        if (GuidEquals(e0, PartitionGuid::Apfs) && Le64(e0 + 40) >= Le64(e0 + 32))
            ApfsContainer(Le64(e0 + 32), Le64(e0 + 40) - Le64(e0 + 32) + 1);
        for (int i = 1; i < entries; ++i) {
            const uint8_t* e = entry(i);
            static const uint8_t zero[16] = {};
            if (memcmp(e, zero, 16) == 0) {
                // An empty type ends the table only if the first two bytes of the entry's own GUID
                // are zero too; otherwise the entry is skipped and the walk goes on.
                if (e[16] == 0 && e[17] == 0) break;
                continue;
            }
            if (e[0] == 0 && e[1] == 0) break;
            handle(e);
        }
    } else {
        for (int i = 0; i < entries; ++i) {
            const uint8_t* e = entry(i);
            if (e[0] == 0 && e[1] == 0) break;
            handle(e);
        }
    }
}

void Walker::ApfsContainer(uint64_t first, uint64_t count)
{
    // Both values are multiplied by the sector size below, so anything whose byte value would not
    // fit 64 bits is refused.
    if (count == 0 || first > UINT64_MAX / m_sectorBytes || count > UINT64_MAX / m_sectorBytes) return;
    QString error;
    // The shared pointer has to stay alive while vol reads, as vol is given just the raw pointer.
    // A container that cannot be opened or read adds no rows.
    const std::shared_ptr<ByteSource> source = SharedFileSource(m_path, &error);
    if (!source) return;
    APFSVol vol;
    if (!vol.ReadContainerVolumes(source.get(), first * m_sectorBytes, count * m_sectorBytes)) return;
    for (const ApfsVolumeRecord& v : vol.Volumes()) {
        // A Fusion volume seen on device 2 gets no row.
        if (v.fusion && v.fusionDevice == 2) continue;
        if (v.role != 0 && v.role != 0x40 && v.role != 0x180) continue;
        ImageVolumeRow r;
        r.name = v.name;
        // Volumes of one container share its space, so their rows repeat the same start and count.
        // The object id and index tell them apart.
        r.startSector = first;
        r.sectorCount = count;
        r.fileSystem = QStringLiteral("APFS");
        r.fsCode = kFsApfs;
        r.apfs = true;
        r.apfsObjectIdLow = uint32_t(v.superblockOid);
        r.apfsIndex = v.index;
        rows.append(r);
    }
}

} // namespace

// Falls back to 1 on every failure, so the result is usable as a divisor and multiplier.
uint32_t ImageSectorUnit(const QString& path)
{
    platform::ReadOnlyFile f;
    if (!f.Open(path)) return 1;
    const uint64_t size = f.Size();
    uint8_t t[diskimage::kTailBytes];
    // The size test comes first because size - sizeof t would wrap for a shorter file.
    if (size < sizeof t || !f.ReadExactAt(size - sizeof t, t, sizeof t)) return 1;
    // Only a tail that is one of ours says the sector size; any other file
    // is read in 512-byte sectors.
    const diskimage::ImageTail tail = diskimage::ParseTail(t);
    if (tail.magic != diskimage::ImageMagic(16) && tail.magic != diskimage::ImageMagic(32)) return 1;
    const uint32_t s = tail.sectorSize;
    // s & (s - 1) is 0 just for powers of two: 4096 passes and returns 8, while 3072 leaves 2048
    // and is rejected.
    if (s < 512 || s > 65536 || (s & (s - 1)) != 0) return 1;
    return s / 512;
}

QVector<ImageVolumeRow> DetectVolumesInImage(const QString& path, uint32_t unit, uint64_t tableSector,
                                             WalkState& state)
{
    // The walker lasts for this call, while state belongs to the caller and keeps its values
    // afterwards.
    Walker w(path, unit, state);
    w.Walk(tableSector);
    return w.rows;
}

QVector<ImageVolumeRow> DetectVolumesInImage(const QString& path)
{
    WalkState state;
    return DetectVolumesInImage(path, ImageSectorUnit(path), 0, state);
}

} // namespace imagevol
