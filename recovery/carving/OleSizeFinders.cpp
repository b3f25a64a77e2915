// Size finders of compound (OLE2 structured-storage) files: word-processor,
// spreadsheet and presentation documents, and the other kinds told apart by
// the names in their directory. The length is the end of the last sector the
// allocation table uses; the directory decides which kind a hit is and its
// root entry's date names it.
#include "recovery/carving/DocumentFinderSupport.h"

#include <QDateTime>
#include <QLocale>
#include <cstring>

using namespace carve;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

const uint8_t kOleSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr uint64_t kLargestCompoundFile = uint64_t(1) << 30;
// Most master-table sectors followed: a chain that loops ends there.
constexpr uint32_t kMostMasterSectors = 4096;

constexpr uint32_t kFree = 0xFFFFFFFFu;
constexpr uint32_t kEndOfChain = 0xFFFFFFFEu;
constexpr uint32_t kFatSector = 0xFFFFFFFDu;
constexpr uint32_t kMasterSector = 0xFFFFFFFCu;

bool IsMarker(uint32_t v) { return v >= kMasterSector; }

// A name in UTF-16LE compared over the given number of bytes (the last
// character's high byte may be left out).
bool EntryNamed(const uint8_t* entry, const char* name, uint32_t bytes)
{
    for (uint32_t i = 0; i < bytes; ++i) {
        const size_t ci = i / 2;
        const uint8_t want = (i % 2) ? 0 : uint8_t(ci < std::strlen(name) ? name[ci] : 0);
        if (entry[i] != want)
            return false;
    }
    return true;
}

struct OleHeader {
    uint32_t sectorSize = 512;
    uint32_t fatSectors = 0;
    uint32_t firstDirectory = 0;
    uint32_t firstMaster = 0;
    uint32_t masterSectors = 0;
};

bool ReadOleHeader(HitBytes& hb, OleHeader* h)
{
    const uint8_t* b = hb.At(0, 512);
    if (!b || std::memcmp(b, kOleSignature, 8) != 0)
        return false;
    const uint16_t shift = LoadLE16(b + 30);
    h->sectorSize = shift == 12 ? 4096 : 512;
    h->fatSectors = LoadLE32(b + 44);
    h->firstDirectory = LoadLE32(b + 48);
    h->firstMaster = LoadLE32(b + 68);
    h->masterSectors = LoadLE32(b + 72);
    return true;
}

uint64_t SectorOffset(const OleHeader& h, uint32_t s) { return (uint64_t(s) + 1) * h.sectorSize; }

// The allocation-table sector numbers in table order, from the header's
// list and the master-table chain (at most `want`).
bool FatSectorList(HitBytes& hb, const OleHeader& h, std::vector<uint32_t>* out)
{
    const uint32_t want = std::min<uint32_t>(h.fatSectors, 1u << 20);
    const uint8_t* b = hb.At(76, 109 * 4);
    if (!b)
        return false;
    for (uint32_t i = 0; i < 109 && out->size() < want; ++i)
        out->push_back(LoadLE32(b + 4 * i));
    uint32_t master = h.firstMaster;
    const uint32_t perSector = h.sectorSize / 4 - 1;
    for (uint32_t n = 0; out->size() < want && n < kMostMasterSectors && !IsMarker(master); ++n) {
        const uint8_t* m = hb.At(SectorOffset(h, master), h.sectorSize);
        if (!m)
            return false;
        for (uint32_t i = 0; i < perSector && out->size() < want; ++i)
            out->push_back(LoadLE32(m + 4 * i));
        master = LoadLE32(m + 4 * perSector);
    }
    return !out->empty();
}

// The end of the last sector that the allocation table uses (the header
// sector counted): from the last allocation-table sector backwards, the
// last entry that is not free. 0 when the table cannot be read.
uint64_t CompoundFileEnd(HitBytes& hb, const OleHeader& h)
{
    std::vector<uint32_t> fat;
    if (h.fatSectors == 0 || !FatSectorList(hb, h, &fat))
        return 0;
    const uint32_t perSector = h.sectorSize / 4;
    for (size_t i = fat.size(); i-- > 0;) {
        if (IsMarker(fat[i]))
            continue;
        const uint8_t* s = hb.At(SectorOffset(h, fat[i]), h.sectorSize);
        if (!s)
            return 0;
        for (uint32_t e = perSector; e-- > 0;) {
            if (LoadLE32(s + 4 * e) != kFree) {
                const uint64_t last = uint64_t(i) * perSector + e;
                return (last + 2) * h.sectorSize;
            }
        }
    }
    return 0;
}

// The date of the root entry as the name tail "MMM dd, yyyy hh-mm AP".
void NameByRootDate(RawFoundFileRecord* rec, uint64_t fileTime, int64_t startBlock)
{
    if (fileTime != 0 && fileTime >= 116444736000000000ull) {
        const qint64 ms = qint64((fileTime - 116444736000000000ull) / 10000ull);
        const QDateTime dt = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
        if (dt.isValid() && dt.date().year() < 10000) {
            const uint64_t stored = RawFileSys::FileTimeFromParts(dt.date().year(), dt.date().month(),
                                                                  dt.date().day(), dt.time().hour(),
                                                                  dt.time().minute(), dt.time().second());
            if (stored)
                rec->ftDate = stored + kCarvedDateShift;
            const QString text = QLocale::c().toString(dt, QStringLiteral("MMM dd, yyyy hh:mm AP"));
            if (!text.isEmpty()) {
                if (!gApp.strRawFoundName.isEmpty())
                    gApp.strRawFoundName += QLatin1Char('-');
                gApp.strRawFoundName += text;
                gApp.strRawFoundName.replace(QLatin1Char(':'), QLatin1Char('-'));
            }
        }
    }
    AppendStartBlock(startBlock);
}

} // namespace

bool RawFileSys::ReadOleDirectory(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint64_t directoryOffset,
                                  uint32_t window, uint8_t variant)
{
    Kind(kKindWord) = Kind(kKindPresentation) = Kind(kKindSpreadsheet) = 0;
    Kind(kKindPages) = Kind(kKindNumbers) = Kind(kKindKeynote) = 0;
    if (Stopped())
        return false;
    HitBytes hb(*this, drive, startBlock, 8 * UnitBytes());
    const uint32_t span = 8 * UnitBytes() - uint32_t(directoryOffset % UnitBytes());
    const uint8_t* dir = hb.At(directoryOffset, std::min<uint32_t>(span, 8 * 512));
    if (!dir)
        return false;
    const uint32_t avail = std::min<uint32_t>(span, 8 * 512);
    const QByteArray copy(reinterpret_cast<const char*>(dir), int(avail));
    const uint8_t* d = reinterpret_cast<const uint8_t*>(copy.constData());
    const bool root = EntryNamed(d, "Root Entry", 19);
    const bool altRoot = d[0] == 0x00 && d[1] == 0x52 && d[2] == 0 && d[3] == 0;
    if (!root && (variant == 2 || !altRoot))
        return false;
    const uint64_t rootTime = root ? LoadLE64(d + 108) : 0;
    const bool starWriter = avail >= 17 * 128 + 35 && EntryNamed(d + 17 * 128, "StarWriterDocument", 35);
    const bool visio = EntryNamed(d + 128, "VisioDocument", 25);
    bool ok = false;
    switch (variant) {
    case 1: {
        if (starWriter || visio)
            break;
        // The stream names anywhere in the first entries.
        const uint32_t end = std::min<uint32_t>(avail, window);
        for (uint32_t p = root ? 19 : 4; p + 27 <= end && !ok; ++p) {
            if (EntryNamed(d + p, "WordDocument", 23)) {
                Kind(kKindWord) = 1;
                ok = true;
            } else if (EntryNamed(d + p, "PowerPoint Doc", 27) || EntryNamed(d + p, "Pictures", 15)) {
                Kind(kKindPresentation) = 1;
                ok = true;
            } else if (EntryNamed(d + p, "Workbook", 15)) {
                Kind(kKindSpreadsheet) = 1;
                ok = true;
            }
        }
        break;
    }
    case 2: ok = EntryNamed(d + 256, "DocInfo", 14); break;
    case 3: ok = starWriter; break;
    case 4: ok = visio; break;
    default: break;
    }
    if (ok)
        NameByRootDate(rec, rootTime, startBlock);
    return ok;
}

uint8_t RawFileSys::FindEndOfOleDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant)
{
    HitBytes hb(*this, drive, startBlock, 8 * UnitBytes());
    OleHeader h;
    if (!ReadOleHeader(hb, &h))
        return 0;
    Kind(kKindCompound) = 1;
    if (variant == 2 && h.masterSectors >= 32)
        return 0;
    const uint64_t directory = SectorOffset(h, h.firstDirectory);
    if (IsMarker(h.firstDirectory) || directory >= kLargestCompoundFile)
        return 0;
    if (!ReadOleDirectory(rec, drive, startBlock, directory, (variant == 1 ? 10 : 8) * UnitBytes(), variant))
        return 0;
    const uint64_t end = CompoundFileEnd(hb, h);
    if (end <= directory || end > kLargestCompoundFile) {
        rec->nSize = 0;
        if (rec->pFragments) {
            rec->pFragments->dwOffset0 = 0;
            rec->pFragments->dwLength0 = 0;
        }
        return 0;
    }
    return AcceptLength(rec, end);
}

namespace {
// The compound files told by the names of their first directory entries.
uint8_t OleByEntries(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                     bool (*test)(const uint8_t* dir, uint32_t avail))
{
    HitBytes hb(fs, drive, startBlock, 8 * fs.UnitBytes());
    OleHeader h;
    if (!ReadOleHeader(hb, &h) || IsMarker(h.firstDirectory))
        return 0;
    const uint8_t* dir = hb.At(SectorOffset(h, h.firstDirectory), 512);
    if (!dir || !test(dir, 512))
        return 0;
    const uint64_t end = CompoundFileEnd(hb, h);
    if (end == 0 || end > kLargestCompoundFile)
        return 0;
    return AcceptLength(rec, end);
}
} // namespace

uint8_t RawFileSys::FindEndOfOleContentsFile(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return OleByEntries(*this, rec, drive, startBlock, [](const uint8_t* d, uint32_t) {
        const bool root = EntryNamed(d, "Root Entry", 19) || (d[0] == 0x00 && d[1] == 0x52);
        return root && EntryNamed(d + 128, "Contents", 16);
    });
}

uint8_t RawFileSys::FindEndOfOleType159(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return OleByEntries(*this, rec, drive, startBlock, [](const uint8_t* d, uint32_t) {
        if (!EntryNamed(d, "Root Entry", 19))
            return false;
        for (uint32_t e : {128u, 256u, 384u})
            if (EntryNamed(d + e, "Perfect", 14))
                return true;
        return EntryNamed(d + 128, "Main", 8) || EntryNamed(d + 128, "SlideS", 12);
    });
}

uint8_t RawFileSys::FindEndOfOlePageMaker(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return OleByEntries(*this, rec, drive, startBlock, [](const uint8_t* d, uint32_t) {
        return EntryNamed(d, "Root Entry", 19) && EntryNamed(d + 128, "PageMaker", 17);
    });
}
