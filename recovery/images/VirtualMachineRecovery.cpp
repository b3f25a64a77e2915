/*
 * Checks that a chosen file is a virtual-machine disk image, records in gApp how it is laid out,
 * and serves its sectors. The open functions look at signatures and names, and for VMDK build an
 * extent list, for VHDX a partition list. Sector reads do not use what those functions opened:
 * CurrentReader builds its own reader from the gApp fields and keeps it, shared by all callers,
 * until the fields change or CloseSharedReader drops it. The image type and path in gApp are not
 * set here and must be in place before a read or the search for split pieces.
 */
#include "recovery/images/VirtualMachineRecovery.h"

#include "platform/BlockIo.h"
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/images/SplitRawImage.h"
#include "recovery/images/VirtualDiskImages.h"
#include "recovery/images/VmdkImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

VirtualMachineRecovery gVirtualMachineRecovery;

namespace {

const char kVirtualMachineRecoveryDescriptorMark[] = "# Disk DescriptorFile";
// Also bounds the gap filling in AssembleSplitExtents, which adds one extent per number up to the
// highest one found, so a huge number in a file name cannot flood the list.
constexpr uint32_t kMaxPieceNumber = 476;

// Stops at the first zero or after max units, so a field filled to its end without a terminator is
// still read within bounds.
QString FromField(const char16_t* field, int max)
{
    int n = 0;
    while (n < max && field[n]) ++n;
    return QString::fromUtf16(field, n);
}

// Keeps at most max - 1 units and zeroes the rest, so the field always ends in a zero. A name of
// 300 units in a field of 260 is cut to 259.
void ToField(char16_t* field, int max, const QString& text)
{
    const int n = std::min<int>(text.size(), max - 1);
    std::memset(field, 0, size_t(max) * 2);
    std::memcpy(field, text.utf16(), size_t(n) * 2);
}

// The extent does not say its unit: OpenReader takes the size as bytes when gApp.bVmdkSizeInBytes
// is set, else as sectors. The callers here pass sectors.
std::shared_ptr<VmdkExtent> MakeExtent(int64_t size, const QString& type, const QString& name)
{
    auto e = std::make_shared<VmdkExtent>();
    e->size = size;
    ToField(e->type, 260, type);
    ToField(e->fileName, 260, name);
    return e;
}

// False means that the file could not be opened, nothing else. A failed seek or a short file still
// returns true with zeros in the unread bytes, so callers must judge by signatures. When the open
// fails, fileSize is not written.
bool ReadHead(const QString& path, uint64_t offset, uint8_t* out, size_t len, uint64_t* fileSize = nullptr)
{
    std::memset(out, 0, len);
    QFile f;
    if (!platform::OpenSourceFile(f, path)) return false;
    if (fileSize) *fileSize = uint64_t(f.size());
    if (!f.seek(qint64(offset))) return true;
    f.read(reinterpret_cast<char*>(out), qint64(len));
    return true;
}

// The length leaves out the literal's closing zero, so 21 bytes are compared and s must hold at
// least that many.
bool StartsWithMark(const uint8_t* s) { return std::memcmp(s, kVirtualMachineRecoveryDescriptorMark, sizeof kVirtualMachineRecoveryDescriptorMark - 1) == 0; }

// The reader of the open virtual disk, shared by every reader object and
// reopened when the image in gApp changes.
struct SharedReader {
    // Guards key and reader, which must change together. It is not held while sectors are read.
    std::mutex mutex;
    QString key;
    std::shared_ptr<SourceContainer> reader;
};
SharedReader& Shared()
{
    static SharedReader s;
    return s;
}

// Holds each gApp field that OpenReader uses. A field newly used there must be added here too, or
// a change to it would go on being served by the old reader.
QString ReaderKey()
{
    QString key = QStringLiteral("%1|%2|%3|%4|%5").arg(gApp.nVmImageType).arg(gApp.strVmImagePath)
                      .arg(gApp.nVmdkReadMode).arg(gApp.strVmdkCreateType).arg(gApp.bVmdkSizeInBytes);
    for (const auto& e : gApp.lstVmdkExtents)
        key += QStringLiteral("|%1:%2:%3").arg(e->size).arg(FromField(e->type, 260), FromField(e->fileName, 260));
    return key;
}

std::shared_ptr<SourceContainer> OpenReader(QString* error)
{
    const QString path = gApp.strVmImagePath;
    switch (gApp.nVmImageType) {
    case 1: {
        // Mode 0 reads the file as a raw disk, byte for byte. The other modes go through the
        // extent list, which is why the VMDK functions below set mode 1.
        if (gApp.nVmdkReadMode == 0) {
            auto src = OpenFileByteSource(path, error);
            if (!src) return nullptr;
            std::vector<std::unique_ptr<ByteSource>> parts;
            parts.push_back(std::move(src));
            return images::SplitRawImage::OpenSources(std::move(parts));
        }
        images::VmdkDescriptor d;
        d.createType = gApp.strVmdkCreateType;
        for (const auto& e : gApp.lstVmdkExtents) {
            images::VmdkExtentLine line;
            line.access = QStringLiteral("RW");
            // A negative size becomes 0 before the cast, where it would otherwise turn into a huge
            // unsigned count. With sizes in bytes, 1048576 gives 2048 sectors.
            line.sectors = uint64_t(std::max<int64_t>(e->size, 0)) / (gApp.bVmdkSizeInBytes ? 512 : 1);
            line.type = FromField(e->type, 260).toUpper();
            line.fileName = FromField(e->fileName, 260);
            d.extents.push_back(line);
        }
        images::FolderFileOpener opener(QFileInfo(path).absolutePath());
        return images::VmdkImage::OpenDescriptor(d, opener, error, true);
    }
    case 2: return images::VdiImage::Open(path, error);
    case 3: return images::VhdImage::Open(path, error);
    case 4: return images::VhdxImage::Open(path, error);
    default:
        if (error) *error = QStringLiteral("no virtual disk is open");
        return nullptr;
    }
}

// Returns a shared handle, so a caller can finish its read even if another thread closes or
// replaces the shared reader meanwhile. Opening happens under the lock, so two threads do not open
// the same image twice.
std::shared_ptr<SourceContainer> CurrentReader()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    const QString key = ReaderKey();
    // A failed open leaves a null reader, so the next call tries again even though the key is the
    // same.
    if (!Shared().reader || Shared().key != key) {
        QString err;
        Shared().reader = OpenReader(&err);
        Shared().key = key;
    }
    return Shared().reader;
}

} // namespace

// 0 also stands for an image that could not be opened.
uint64_t VirtualMachineRecovery::OpenDiskSize()
{
    auto reader = CurrentReader();
    return reader ? reader->Size() : 0;
}

VirtualMachineRecovery::VirtualMachineRecovery() : QObject(nullptr) {}
VirtualMachineRecovery::~VirtualMachineRecovery() = default;

// Needed besides the key check: a file opened again under the same path and settings gives the
// same key, and the old reader would stay in use.
void VirtualMachineRecovery::CloseSharedReader()
{
    std::lock_guard<std::mutex> lock(Shared().mutex);
    Shared().reader.reset();
    Shared().key.clear();
}

// Takes the position in units of 512 bytes whatever the image's own sector size, and the length in
// bytes. Returns 1 for success and 0 for failure.
int VirtualMachineRecovery::ReadSectors(int64_t first, void* buffer, uint32_t byteCount)
{
    // The upper limit keeps first * 512 from wrapping around 64 bits.
    if (byteCount == 0 || first < 0 || uint64_t(first) > UINT64_MAX / 512) return 0;
    std::shared_ptr<SourceContainer> reader = CurrentReader();
    if (!reader) return 0;
    // Bytes beyond the end of the virtual disk read as zeros.
    auto* out = static_cast<uint8_t*>(buffer);
    const int64_t got = reader->ReadAt(uint64_t(first) * 512, out, byteCount);
    if (got < 0) return 0;
    // For 4096 bytes asked with 1024 left on the disk, got is 1024, the other 3072 bytes are
    // cleared and the call succeeds.
    std::memset(out + got, 0, byteCount - size_t(got));
    // Getting nothing is a success past the end of the disk, where zeros are the answer, but a
    // failure within it.
    return got > 0 || uint64_t(first) * 512 >= reader->Size() ? 1 : 0;
}

// ---- VMDK ------------------------------------------------------------------

int VirtualMachineRecovery::OpenSparseVmdk(const QString& path)
{
    // Only looks for a descriptor, embedded or as a file of its own, and notes which in
    // m_embeddedDescriptor. ParseVmdkDescriptor chooses its way of reading by that flag, so this
    // has to run first.
    CloseSharedReader();
    m_openPath = path;
    m_embeddedDescriptor = 0;
    uint8_t s0[512], s1[512];
    if (!ReadHead(path, 0, s0, sizeof s0)) return 0;
    if (std::memcmp(s0, "KDMV", 4) == 0) {
        // The descriptor lies where the header says (sector 1 for the usual
        // layout).
        const uint64_t at = platform::LoadLE64(s0 + 28);
        // The header gives a sector number: 1 means byte 512. A zero there falls back to sector 1.
        ReadHead(path, (at ? at : 1) * 512, s1, sizeof s1);
        if (StartsWithMark(s1)) {
            m_embeddedDescriptor = 1;
            return 1;
        }
        // A sparse header without a descriptor is refused here, while OpenVmdk accepts such a file
        // from its header alone.
        return 0;
    }
    return StartsWithMark(s0) ? 1 : 0;
}

// Replaces the create type and the extent list in gApp, and does so only after the text has
// parsed, so a failure leaves both as they were. The read mode is left to the caller.
int VirtualMachineRecovery::ParseVmdkDescriptor(const QString& path)
{
    QByteArray text;
    if (m_embeddedDescriptor) {
        auto src = OpenFileByteSource(path, nullptr);
        if (!src) return 0;
        auto sparse = images::VmdkSparseExtent::Open(std::move(src), nullptr);
        if (sparse) text = sparse->EmbeddedDescriptor();
        if (text.isEmpty()) {
            // A header too damaged to open: the descriptor in the 20 sectors
            // after the header.
            QFile f;
            if (platform::OpenSourceFile(f, path) && f.seek(512)) text = f.read(20 * 512);
            // Cuts the text at its first zero byte, since the 20 sectors can run on past the
            // descriptor into padding or other data.
            text.truncate(int(qstrnlen(text.constData(), uint(text.size()))));
        }
    } else {
        QFile f;
        if (!platform::OpenSourceFile(f, path)) return 0;
        // Reads at most 1 MiB, so a large file taken for a descriptor is not loaded whole.
        text = f.read(1 << 20);
    }
    images::VmdkDescriptor d;
    if (!images::ParseVmdkDescriptorText(text, &d)) return 0;
    QList<std::shared_ptr<VmdkExtent>> list;
    const QString self = QFileInfo(path).fileName();
    for (const auto& line : d.extents) {
        // An embedded descriptor names its own file by the name it was made
        // under; a lone sparse extent is the chosen file.
        const bool own = m_embeddedDescriptor && d.extents.size() == 1 && line.type == QLatin1String("SPARSE");
        list.append(MakeExtent(int64_t(line.sectors), line.type, own ? self : line.fileName));
    }
    gApp.strVmdkCreateType = d.createType;
    gApp.lstVmdkExtents = list;
    CloseSharedReader();
    return 1;
}

// The unit of size depends on the type: bytes for monolithicFlat, sectors for monolithicSparse.
// Extents are appended, so entries already in the list stay ahead of the new one. Another create
// type changes nothing, the read mode included.
void VirtualMachineRecovery::AddSingleExtent(const QString& createType, const QString& path, uint64_t size,
                                             bool descriptorParsed)
{
    const QString name = QFileInfo(path).fileName();
    if (createType == QLatin1String("monolithicFlat")) {
        gApp.strVmdkCreateType = createType;
        gApp.lstVmdkExtents.append(MakeExtent(int64_t(size / 512), QStringLiteral("FLAT"), name));
    } else if (createType == QLatin1String("monolithicSparse")) {
        gApp.strVmdkCreateType = createType;
        // A parsed descriptor has already filled the list; a second extent for the same file would
        // add its length to the disk again.
        if (!descriptorParsed) gApp.lstVmdkExtents.append(MakeExtent(int64_t(size), QStringLiteral("SPARSE"), name));
    } else {
        return;
    }
    gApp.nVmdkReadMode = 1;
}

// Decides by the file name first and by content after that, and the first match wins. For split
// disks the pieces are looked up through gApp.strVmImagePath, not through path, so the two must
// name the same file.
int VirtualMachineRecovery::OpenVmdk(const QString& path)
{
    CloseSharedReader();
    m_embeddedDescriptor = 0;
    m_pieceNames.clear();
    m_openPath = path;
    uint8_t s0[512], s1[512];
    uint64_t size = 0;
    if (!ReadHead(path, 0, s0, sizeof s0, &size) || size < 1) return 0;
    // In a file that ends before sector 1 this leaves s1 all zeros, which matches no mark.
    ReadHead(path, 512, s1, sizeof s1);
    const bool bootSignature = s0[510] == 0x55 && s0[511] == 0xAA;
    const QString name = QFileInfo(path).fileName();
    // "name-flat.vmdk" (also when the name itself holds "-flat").
    if (name.endsWith(QLatin1String("-flat.vmdk"), Qt::CaseInsensitive)) {
        if (!bootSignature) return 0;
        AddSingleExtent(QStringLiteral("monolithicFlat"), path, size, false);
        return 1;
    }
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    const int dot = dash >= 0 ? name.indexOf(QLatin1Char('.'), dash) : -1;
    // The tag runs from the last dash to the next dot: "disk-s001.vmdk" gives "-s001". Names
    // ending in "-flat.vmdk" must be handled before this, because their tag also starts with "-f".
    const QString tag = dash >= 0 ? name.mid(dash, dot < 0 ? -1 : dot - dash) : QString();
    if (tag.startsWith(QLatin1String("-f"))) {
        AssembleSplitExtents(QStringLiteral("twoGbMaxExtentFlat"));
        return 1;
    }
    if (tag.startsWith(QLatin1String("-s"))) {
        AssembleSplitExtents(QStringLiteral("twoGbMaxExtentSparse"));
        return 1;
    }
    if (std::memcmp(s0, "KDMV", 4) == 0) {
        // Bytes 12 to 19 of the sparse header hold the capacity in sectors, which is the size of
        // the virtual disk and not of the file.
        AddSingleExtent(QStringLiteral("monolithicSparse"), path, platform::LoadLE64(s0 + 12), false);
        return 1;
    }
    if (bootSignature) {
        AddSingleExtent(QStringLiteral("monolithicFlat"), path, size, false);
        return 1;
    }
    if (StartsWithMark(s1)) {
        // Must be set before the parse, which would otherwise read the file from its start as
        // plain text. The first sector has no sparse signature here, yet the descriptor behind it
        // can still supply the extents. If it does not parse, the file's own length in sectors
        // stands in for the size.
        m_embeddedDescriptor = 1;
        const bool parsed = ParseVmdkDescriptor(path) != 0;
        AddSingleExtent(QStringLiteral("monolithicSparse"), path, size / 512, parsed);
        return 1;
    }
    // Neither a sparse header, a descriptor nor a partitioned disk: nothing
    // here says how the file maps to the disk.
    return 0;
}

// Collects all .vmdk names in the folder, whichever disk they belong to; AssembleSplitExtents
// picks by tag. A stopped scan leaves a partial list.
int VirtualMachineRecovery::CountVmdkPieces()
{
    m_pieceNames.clear();
    // Only the image's own folder is listed (no subfolders, no links out).
    const QFileInfo fi(gApp.strVmImagePath);
    // Sorting by name gives a fixed outcome when two files carry the same piece number, as the
    // first one listed is kept.
    const QFileInfoList entries = fi.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries) {
        if (gApp.bStopScan) break;
        if (e.suffix().toUpper() == QLatin1String("VMDK")) m_pieceNames << e.fileName();
    }
    return m_pieceNames.size();
}

void VirtualMachineRecovery::AssembleSplitExtents(const QString& createType)
{
    const bool flat = createType == QLatin1String("twoGbMaxExtentFlat");
    const QString letter = flat ? QStringLiteral("-f") : QStringLiteral("-s");
    CountVmdkPieces();
    const QString folder = QFileInfo(gApp.strVmImagePath).absolutePath();
    // Ordered by number, so the last key is the highest piece found.
    std::map<uint32_t, QString> pieces; // the first name listed for a number wins
    for (const QString& n : m_pieceNames) {
        const int dash = n.lastIndexOf(QLatin1Char('-'));
        if (dash < 0) continue;
        const int dot = n.indexOf(QLatin1Char('.'), dash);
        const QString tag = n.mid(dash, dot < 0 ? -1 : dot - dash);
        if (!tag.startsWith(letter)) continue;
        bool ok = false;
        // Leading zeros are fine: "-s012" gives 12. A tag such as "-flat" leaves "lat", which is
        // no number, and the file is skipped.
        const uint32_t number = tag.mid(2).toUInt(&ok);
        if (!ok || number < 1 || number > kMaxPieceNumber) continue;
        pieces.emplace(number, n);
    }
    if (pieces.empty()) return; // no extents: the caller rejects the image
    const QString chosen = QFileInfo(gApp.strVmImagePath).fileName();
    const QString base = chosen.left(std::max(0, chosen.indexOf(QLatin1Char('-'))));
    const uint32_t last = pieces.rbegin()->first;
    for (uint32_t number = 1; number <= last; ++number) {
        auto it = pieces.find(number);
        if (it == pieces.end()) {
            // A missing piece keeps its place; reading it fails.
            const int64_t size = flat ? 0x3FFE00 : 0x3FF800;
            // The name is rebuilt in the usual pattern: base "disk", letter "-s" and number 2 give
            // "disk-s002.vmdk".
            gApp.lstVmdkExtents.append(MakeExtent(size, flat ? QStringLiteral("FLAT") : QStringLiteral("SPARSE"),
                                                  QStringLiteral("%1%2%3.vmdk").arg(base, letter).arg(number, 3, 10, QLatin1Char('0'))));
            continue;
        }
        // Each piece's size comes from the piece itself: a flat piece's file
        // size, a sparse piece's capacity.
        uint8_t h[512];
        uint64_t fileSize = 0;
        ReadHead(QDir(folder).filePath(it->second), 0, h, sizeof h, &fileSize);
        int64_t sectors;
        if (flat) sectors = int64_t(fileSize / 512);
        else sectors = std::memcmp(h, "KDMV", 4) == 0 ? int64_t(platform::LoadLE64(h + 12)) : 0x3FF800;
        gApp.lstVmdkExtents.append(MakeExtent(sectors, flat ? QStringLiteral("FLAT") : QStringLiteral("SPARSE"), it->second));
    }
    gApp.strVmdkCreateType = createType;
    gApp.nVmdkReadMode = 1;
}

// ---- VDI, VHD -----------------------------------------------------------------

int VirtualMachineRecovery::OpenVdi(const QString& path)
{
    CloseSharedReader();
    gApp.nVdiType = 0;
    uint8_t h[512];
    if (!ReadHead(path, 0, h, sizeof h) || !images::VdiImage::HasSignature(h, sizeof h)) return 0;
    QString err;
    // Opened just to prove that the image can be read; this reader is dropped at once and
    // ReadSectors opens its own.
    if (!images::VdiImage::Open(path, &err)) return 0;
    // Copies a full 512 bytes, so vdiHeaderCopy must be at least that large. It keeps its former
    // content when the open fails.
    std::memcpy(vdiHeaderCopy, h, sizeof h);
    gApp.nVdiType = platform::LoadLE32(h + 0x4C);
    return 1;
}

int VirtualMachineRecovery::OpenVhd(const QString& path)
{
    CloseSharedReader();
    gApp.nVhdType = 0;
    nVhdDiskSize = 0;
    QString err;
    auto vhd = images::VhdImage::Open(path, &err);
    if (!vhd) return 0;
    // 2 stands for a fixed disk and 3 for a dynamic one; 0 remains after a failed open.
    gApp.nVhdType = vhd->IsFixed() ? 2 : 3;
    nVhdDiskSize = vhd->Size();
    return 1;
}

// ---- VHDX ---------------------------------------------------------------------

namespace {
const uint8_t kBasicData[16] = {0xA2, 0xA0, 0xD0, 0xEB, 0xE5, 0xB9, 0x33, 0x44, 0x87, 0xC0, 0x68, 0xB6, 0xB7, 0x26, 0x99, 0xC7};
const uint8_t kMsReserved[16] = {0x16, 0xE3, 0xC9, 0xE3, 0x5C, 0x0B, 0xB8, 0x4D, 0x81, 0x7D, 0xF9, 0x2D, 0xF0, 0x02, 0x15, 0xAE};
constexpr int kMaxPartitionTables = 128;
// Together with the entry size limit of 4096 bytes this caps the entry table read into memory at 4
// MiB.
constexpr uint32_t kMaxVhdxGptEntries = 1024;

// Matches the jump instruction and the start of the OEM name together, so a volume formatted with
// another jump or name comes out as kVhdxFsNone. A zeroed buffer does as well.
uint8_t BootSectorKind(const uint8_t* b)
{
    if (std::memcmp(b, "\xEB\x3C\x90MSDOS", 8) == 0) return kVhdxFat16;
    if (std::memcmp(b, "\xEB\x58\x90MSDOS", 8) == 0) return kVhdxFat32;
    // The literal is split because E is a hex digit: written as one, \x90E would be read as a
    // single escape.
    if (std::memcmp(b, "\xEB\x76\x90" "EXFAT", 8) == 0) return kVhdxExFat;
    if (std::memcmp(b, "\xEB\x52\x90NTFS ", 8) == 0) return kVhdxNtfs;
    if (std::memcmp(b, "EFI PART", 8) == 0) return kVhdxGptHeader;
    return kVhdxFsNone;
}
} // namespace

bool VirtualMachineRecovery::OpenVhdx(const QString& path)
{
    CloseSharedReader();
    lstVhdxMbrPartitions.clear();
    lstVhdxGptPartitions.clear();
    gApp.bVhdxInvalid = 0;
    gApp.bVhdxGpt = 0;
    uint8_t sig[8];
    if (!ReadHead(path, 0, sig, sizeof sig) || !images::VhdxImage::HasSignature(sig, 8)) {
        gApp.bVhdxInvalid = 1;
        return false;
    }
    QString err;
    auto disk = images::VhdxImage::Open(path, &err);
    // A VHDX whose tables are damaged is still a VHDX: it opens, and reads
    // of it fail.
    if (!disk || gApp.bStopScan) return true;
    nVhdxLogicalSectorSize = disk->LogicalSectorSize();
    nVhdxPhysicalSectorSize = disk->PhysicalSectorSize();
    nVhdxTotalSectors = disk->Size() / disk->LogicalSectorSize();
    // Must come after the sector size is stored, since the listing turns sector numbers into byte
    // offsets with it.
    ListVhdxPartitions(disk.get());
    return true;
}

void VirtualMachineRecovery::ListVhdxPartitions(SourceContainer* disk)
{
    const uint64_t ss = nVhdxLogicalSectorSize;
    // Sector numbers count logical sectors, but only the first 512 bytes of one are read. The
    // limit on lba keeps the byte offset from overflowing.
    auto readSector = [&](uint64_t lba, uint8_t* out) {
        std::memset(out, 0, 512);
        return lba <= UINT64_MAX / ss && disk->ReadAt(lba * ss, out, 512) == 512;
    };
    uint8_t mbr[512];
    if (!readSector(0, mbr) || mbr[510] != 0x55 || mbr[511] != 0xAA) return;
    // Any boot code: only the signature says there is a partition table.
    uint64_t table = 0, extendedBase = 0;
    std::set<uint64_t> seen;
    // The walk ends at a table already seen, so a chain that loops back stops, and after 128
    // tables in any case.
    for (int guard = 0; guard < kMaxPartitionTables && seen.insert(table).second; ++guard) {
        uint8_t t[512];
        if (!readSector(table, t) || t[510] != 0x55 || t[511] != 0xAA) break;
        bool next = false;
        for (int i = 0; i < 4; ++i) {
            const uint8_t* e = t + 446 + 16 * i;
            const uint8_t type = e[4];
            const uint32_t start = platform::LoadLE32(e + 8);
            if (type == 0x05 || type == 0x0F) {
                if (extendedBase == 0) {
                    extendedBase = start;
                    table = start;
                } else {
                    // A link of type 0x05 counts from the first extended partition: with that at
                    // 10000, a link of 5000 leads to table 15000. A 0x0F link is used as it
                    // stands.
                    table = type == 0x05 ? extendedBase + start : start;
                }
                next = true;
                // table already names the next table, so going on with this one's entries would
                // add the wrong base to their starts.
                break;
            }
            if (type == 0x06 || type == 0x07 || type == 0x0B || type == 0x0C || type == 0x0E || type == 0xEE) {
                VhdxMbrPartition p;
                std::memcpy(p.entry, e, 16);
                // Entries count from the table that holds them: start 63 in table 15000 is stored
                // as 15063. The GPT step below relies on the stored start being absolute.
                platform::StoreLE32(p.entry + 8, uint32_t(start + table));
                uint8_t boot[512];
                readSector(start + table, boot);
                p.fileSystemKind = BootSectorKind(boot);
                lstVhdxMbrPartitions.append(p);
                if (type == 0xEE) gApp.bVhdxGpt = 1;
            }
        }
        if (!next) break;
    }
    if (!gApp.bVhdxGpt) return;
    for (const VhdxMbrPartition& p : lstVhdxMbrPartitions) {
        if (p.entry[4] != 0xEE) continue;
        uint8_t h[512];
        if (!readSector(platform::LoadLE32(p.entry + 8), h) || std::memcmp(h, "EFI PART", 8) != 0) continue;
        const uint64_t entryLba = platform::LoadLE64(h + 0x48);
        const uint32_t count = std::min(platform::LoadLE32(h + 0x50), kMaxVhdxGptEntries);
        const uint32_t size = platform::LoadLE32(h + 0x54);
        // The lower limit also keeps the LBA fields at 0x20 and 0x28 inside the entry.
        if (size < 128 || size > 4096 || size % 8) continue;
        std::vector<uint8_t> entries(size_t(count) * size);
        // The table must be read in full; a short read skips this header altogether.
        if (entryLba > UINT64_MAX / ss || disk->ReadAt(entryLba * ss, entries.data(), entries.size()) != int64_t(entries.size()))
            continue;
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* e = &entries[size_t(i) * size];
            // Unused entries have a zero type and drop out here, as do partitions of other types.
            if (std::memcmp(e, kBasicData, 16) != 0 || std::memcmp(e, kMsReserved, 16) == 0) continue;
            VhdxGptPartition g;
            g.firstLba = platform::LoadLE64(e + 0x20);
            // The last sector is inclusive: 2048 to 4095 is 2048 sectors.
            g.lastLba = platform::LoadLE64(e + 0x28);
            uint8_t boot[512];
            readSector(g.firstLba, boot);
            g.fileSystemKind = BootSectorKind(boot);
            lstVhdxGptPartitions.append(g);
        }
    }
    // With a protective entry the MBR list served only to find the GPT header, so the result is
    // the GPT list alone, which may be empty.
    lstVhdxMbrPartitions.clear();
}

#include "moc_VirtualMachineRecovery.cpp"
