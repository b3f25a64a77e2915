#include "recovery/fs/fat/FatOnDisk.h"

#include "platform/Endian.h"
#include "recovery/fs/fat/FatNames.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;

namespace fatfs {

static bool IsPowerOfTwo(uint32_t v) { return v != 0 && (v & (v - 1)) == 0; }

BootVerdict ParseFatBootSector(const uint8_t* s, size_t len, uint64_t volumeBytes, FatGeometry* out)
{
    if (!s || len < 512 || !out)
        return BootVerdict::NotFat;
    FatGeometry g;
    g.bytesPerSector = LoadLE16(s + 11);
    if (g.bytesPerSector == 0 && LoadLE16(s + 14) == 0)
        return BootVerdict::NotFat;
    if (g.bytesPerSector < 512 || g.bytesPerSector > 4096 || !IsPowerOfTwo(g.bytesPerSector))
        return BootVerdict::BadSectorSize;
    g.sectorsPerCluster = s[13];
    if (!IsPowerOfTwo(g.sectorsPerCluster) || g.sectorsPerCluster > 128)
        return BootVerdict::BadClusterSize;
    g.reservedSectors = LoadLE16(s + 14);
    if (g.reservedSectors == 0)
        return BootVerdict::BadReserved;
    g.numberOfFats = s[16];
    if (g.numberOfFats < 1 || g.numberOfFats > 2)
        return BootVerdict::BadFatCount;
    g.rootEntries = LoadLE16(s + 17);
    g.media = s[21];
    const uint32_t fat16 = LoadLE16(s + 22);
    g.fatSectors = fat16 ? fat16 : LoadLE32(s + 36);
    if (g.fatSectors == 0)
        return BootVerdict::BadFatSize;
    const uint32_t total16 = LoadLE16(s + 19);
    g.totalSectors = total16 ? total16 : LoadLE32(s + 32);
    if (volumeBytes != 0) {
        const uint64_t available = volumeBytes / g.bytesPerSector;
        if (g.totalSectors == 0 || g.totalSectors > available)
            g.totalSectors = available;
    }
    if (g.totalSectors == 0)
        return BootVerdict::BadTotalSectors;
    if (uint64_t(g.fatSectors) * 10 >= g.totalSectors && g.totalSectors > 100)
        return BootVerdict::BadFatSize;
    g.rootDirSectors = uint32_t((uint64_t(g.rootEntries) * 32 + g.bytesPerSector - 1) / g.bytesPerSector);
    g.dataStart = uint64_t(g.reservedSectors) + uint64_t(g.numberOfFats) * g.fatSectors + g.rootDirSectors;
    if (g.dataStart >= g.totalSectors)
        return BootVerdict::BadTotalSectors;
    const uint64_t clusters = (g.totalSectors - g.dataStart) / g.sectorsPerCluster;
    if (clusters == 0 || clusters > 0x0FFFFFF5)
        return BootVerdict::BadTotalSectors;
    g.clusterCount = uint32_t(clusters);
    if (fat16 == 0 && g.rootEntries == 0)
        g.kind = FatKind::Fat32;
    else if (g.clusterCount < 4085)
        g.kind = FatKind::Fat12;
    else if (g.clusterCount < 65525)
        g.kind = FatKind::Fat16;
    else
        g.kind = FatKind::Fat32;
    // The FAT must describe every cluster it claims; a shorter FAT limits the
    // clusters that can be followed.
    const uint32_t capacity = FatEntryCapacity(size_t(std::min<uint64_t>(uint64_t(g.fatSectors) * g.bytesPerSector, 0x40000000ull)), g.kind);
    if (capacity < 3)
        return BootVerdict::BadFatSize;
    if (uint64_t(g.clusterCount) + 2 > capacity)
        g.clusterCount = capacity - 2;
    if (g.kind == FatKind::Fat32) {
        g.rootCluster = LoadLE32(s + 44);
        if (g.rootCluster < 2 || g.rootCluster > g.MaxCluster())
            return BootVerdict::BadRootCluster;
    }
    *out = g;
    return BootVerdict::Plausible;
}

const char* BootVerdictText(BootVerdict verdict)
{
    switch (verdict) {
    case BootVerdict::Plausible: return "plausible";
    case BootVerdict::NotFat: return "no FAT boot sector";
    case BootVerdict::BadSectorSize: return "bad sector size";
    case BootVerdict::BadClusterSize: return "bad cluster size";
    case BootVerdict::BadReserved: return "no reserved sectors";
    case BootVerdict::BadFatCount: return "bad number of FATs";
    case BootVerdict::BadFatSize: return "bad FAT size";
    case BootVerdict::BadTotalSectors: return "bad sector count";
    case BootVerdict::BadRootCluster: return "bad root cluster";
    }
    return "?";
}

uint32_t FatEndOfChain(FatKind kind)
{
    switch (kind) {
    case FatKind::Fat12: return 0xFF8;
    case FatKind::Fat16: return 0xFFF8;
    case FatKind::Fat32: return 0x0FFFFFF8;
    }
    return 0x0FFFFFF8;
}

uint32_t FatBadCluster(FatKind kind) { return FatEndOfChain(kind) - 1; }

uint32_t FatEntryCapacity(size_t len, FatKind kind)
{
    switch (kind) {
    case FatKind::Fat12: return uint32_t(std::min<uint64_t>(uint64_t(len) * 2 / 3, 0xFFFFFFFFu));
    case FatKind::Fat16: return uint32_t(len / 2);
    case FatKind::Fat32: return uint32_t(len / 4);
    }
    return 0;
}

uint32_t FatEntry(const uint8_t* fat, size_t len, FatKind kind, uint32_t n)
{
    if (!fat)
        return 0xFFFFFFFFu;
    switch (kind) {
    case FatKind::Fat12: {
        const uint64_t off = uint64_t(n) * 3 / 2;
        if (off + 1 >= len)
            return 0xFFFFFFFFu;
        const uint16_t w = LoadLE16(fat + off);
        return (n & 1) ? (w >> 4) : (w & 0x0FFF);
    }
    case FatKind::Fat16: {
        const uint64_t off = uint64_t(n) * 2;
        if (off + 2 > len)
            return 0xFFFFFFFFu;
        return LoadLE16(fat + off);
    }
    case FatKind::Fat32: {
        const uint64_t off = uint64_t(n) * 4;
        if (off + 4 > len)
            return 0xFFFFFFFFu;
        return LoadLE32(fat + off) & 0x0FFFFFFF;
    }
    }
    return 0xFFFFFFFFu;
}

bool FatHasMediaSignature(const uint8_t* fatStart, size_t len)
{
    return fatStart && len >= 3 && fatStart[0] >= 0xF0 && fatStart[1] == 0xFF && fatStart[2] == 0xFF;
}

uint32_t CountBadFatEntries(const uint8_t* fat, size_t len, FatKind kind, uint32_t maxCluster)
{
    const uint32_t capacity = FatEntryCapacity(len, kind);
    const uint32_t last = std::min<uint64_t>(capacity, uint64_t(maxCluster) + 1) ;
    const uint32_t eoc = FatEndOfChain(kind);
    const uint32_t bad = FatBadCluster(kind);
    uint32_t errors = 0;
    for (uint32_t n = 2; n < last; ++n) {
        const uint32_t v = FatEntry(fat, len, kind, n);
        if (v == 0 || v >= eoc || v == bad)
            continue;
        if (v < 2 || v > maxCluster)
            ++errors;
    }
    return errors;
}

uint8_t FatShortNameChecksum(const uint8_t* shortName)
{
    uint8_t sum = 0;
    for (int i = 0; i < 11; ++i)
        sum = uint8_t(((sum & 1) << 7) + (sum >> 1) + shortName[i]);
    return sum;
}

bool IsDotPairSector(const uint8_t* s, size_t len)
{
    static const char kDot[] = ".          ";
    static const char kDotDot[] = "..         ";
    return s && len >= 64 && std::memcmp(s, kDot, 11) == 0 && std::memcmp(s + 32, kDotDot, 11) == 0
        && (s[11] & 0x10) && (s[32 + 11] & 0x10);
}

uint32_t DotEntryCluster(const uint8_t* e) { return (uint32_t(LoadLE16(e + 20)) << 16) | LoadLE16(e + 26); }

static bool IsBadShortNameChar(uint8_t c)
{
    if (c < 0x20)
        return true;
    switch (c) {
    case '"': case '*': case '+': case ',': case '/': case ':': case ';':
    case '<': case '=': case '>': case '?': case '[': case '\\': case ']': case '|':
        return true;
    default:
        return false;
    }
}

static bool IsValidDosDate(uint16_t d)
{
    const unsigned month = (d >> 5) & 15, day = d & 31;
    return d != 0 && month >= 1 && month <= 12 && day != 0;
}

int FatEntryPlausibility(const uint8_t* e, uint32_t maxCluster, uint64_t maxFileSize)
{
    const uint8_t attr = e[11];
    if (attr == 0x0F)
        return 2;
    if (attr > 63)
        return 0;
    const uint32_t cluster = DotEntryCluster(e);
    if (maxCluster && cluster > maxCluster)
        return 0;
    if (maxFileSize && LoadLE32(e + 28) > maxFileSize)
        return 0;
    if (!IsValidDosDate(LoadLE16(e + 24)))
        return 0;
    if (!(attr & 0x38))
        return 0;
    for (int i = (e[0] == 0xE5 || e[0] == 0x05) ? 1 : 0; i < 11; ++i)
        if (IsBadShortNameChar(e[i]))
            return 0;
    if (e[0] == ' ')
        return 0;
    if (cluster < 2)
        return 2;
    return (attr & 0x08) ? 2 : 1;
}

static QString ShortName(const uint8_t* e, bool deleted)
{
    char name[8], ext[3];
    std::memcpy(name, e, 8);
    std::memcpy(ext, e + 8, 3);
    if (deleted)
        name[0] = 'X';
    else if (uint8_t(name[0]) == 0x05)
        name[0] = char(0xE5);
    const uint8_t caseFlags = e[12];
    int nameLen = 8, extLen = 3;
    while (nameLen > 0 && name[nameLen - 1] == ' ')
        --nameLen;
    while (extLen > 0 && ext[extLen - 1] == ' ')
        --extLen;
    char16_t text[12];
    size_t n = 0;
    for (int i = 0; i < nameLen; ++i) {
        char c = name[i] == '/' ? '-' : name[i];
        if ((caseFlags & 0x08) && c >= 'A' && c <= 'Z')
            c = char(c + 32);
        text[n++] = char16_t(uint8_t(c));
    }
    if (extLen > 0) {
        text[n++] = u'.';
        for (int i = 0; i < extLen; ++i) {
            char c = ext[i] == '/' ? '-' : ext[i];
            if ((caseFlags & 0x10) && c >= 'A' && c <= 'Z')
                c = char(c + 32);
            text[n++] = char16_t(uint8_t(c));
        }
    }
    return SafeNameFromUtf16(text, n);
}

std::vector<FatDirItem> ParseFatDirectory(const uint8_t* buf, size_t len, const FatDirOptions& opt, FatDirStats* stats)
{
    std::vector<FatDirItem> items;
    FatDirStats local;
    FatDirStats& st = stats ? *stats : local;
    st = FatDirStats();
    if (!buf)
        return items;
    std::vector<uint32_t> lfnRun; // offsets of the long-name parts before the next short entry
    for (size_t off = 0; off + 32 <= len; off += 32) {
        const uint8_t* e = buf + off;
        if (e[0] == 0) {
            lfnRun.clear();
            if (opt.stopAtEnd) {
                st.endSeen = true;
                st.endOffset = uint32_t(off);
                break;
            }
            continue;
        }
        const uint8_t attr = e[11];
        if (attr == 0x0F) {
            if (lfnRun.size() < 32)
                lfnRun.push_back(uint32_t(off));
            else
                ++st.skipped;
            continue;
        }
        std::vector<uint32_t> run;
        run.swap(lfnRun);
        if (e[0] == '.')
            continue;
        const bool deleted = e[0] == 0xE5;
        if (deleted && !opt.includeDeleted)
            continue;
        if (attr & 0x08)
            continue; // volume label
        if (attr & 0xC0) {
            ++st.skipped;
            continue;
        }
        bool badName = e[0] == ' ';
        for (int i = deleted ? 1 : 0; i < 11 && !badName; ++i) {
            const uint8_t c = e[i];
            if (c < 0x20 && !(i == 0 && c == 0x05))
                badName = true;
            else if (opt.strict && IsBadShortNameChar(c) && !(i == 0 && c == 0x05))
                badName = true;
        }
        if (badName) {
            ++st.skipped;
            continue;
        }
        FatDirItem it;
        std::memcpy(it.shortName, e, 11);
        it.attributes = attr;
        it.deleted = deleted;
        it.entryOffset = uint32_t(off);
        const uint32_t low = LoadLE16(e + 26);
        const uint32_t high = opt.kind == FatKind::Fat32 ? LoadLE16(e + 20) : 0;
        it.firstCluster = (high << 16) | low;
        it.size = it.IsFolder() ? 0 : LoadLE32(e + 28);
        it.writeTime = LoadLE16(e + 22);
        it.writeDate = LoadLE16(e + 24);
        it.accessDate = LoadLE16(e + 18);
        if (opt.kind == FatKind::Fat32) {
            it.createTime = LoadLE16(e + 14);
            it.createDate = LoadLE16(e + 16);
        } else {
            it.createTime = it.writeTime;
            it.createDate = it.writeDate;
        }
        if (it.firstCluster < 2) {
            if (!it.IsFolder() && it.size == 0)
                ++st.emptyFiles;
            else
                ++st.skipped;
            continue;
        }
        if (opt.maxCluster && it.firstCluster > opt.maxCluster && !deleted) {
            ++st.skipped;
            continue;
        }
        if (opt.maxFileSize && it.size > opt.maxFileSize) {
            ++st.skipped;
            continue;
        }
        if (opt.strict && !IsValidDosDate(it.writeDate)) {
            ++st.skipped;
            continue;
        }
        // Long name: the parts stand right before the short entry, the part
        // holding the first characters nearest to it.
        if (!run.empty()) {
            if (run.size() > 20) {
                ++st.skipped; // more than 260 characters
                continue;
            }
            const uint8_t checksum = FatShortNameChecksum(e);
            bool usable = true;
            char16_t chars[20 * 13];
            size_t n = 0;
            for (size_t k = 0; k < run.size() && usable; ++k) {
                const uint8_t* p = buf + run[run.size() - 1 - k];
                const bool partDeleted = p[0] == 0xE5;
                if (partDeleted != deleted)
                    usable = false;
                else if (!deleted && ((p[0] & 0x1F) != k + 1 || p[13] != checksum))
                    usable = false;
                static const int kOffsets[13] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};
                for (int c = 0; c < 13 && usable; ++c)
                    chars[n++] = char16_t(LoadLE16(p + kOffsets[c]));
            }
            if (usable && deleted) {
                // Parts of a deleted name lost their sequence numbers; they
                // must at least agree on the checksum of their short entry.
                const uint8_t first = buf[run.front() + 13];
                for (uint32_t o : run)
                    if (buf[o + 13] != first)
                        usable = false;
            }
            if (usable) {
                size_t nameLen = 0;
                while (nameLen < n && chars[nameLen] != 0)
                    ++nameLen;
                if (nameLen > 255)
                    nameLen = 255;
                if (nameLen > 0) {
                    it.name = SafeNameFromUtf16(chars, nameLen);
                    it.longName = true;
                }
            }
        }
        if (!it.longName)
            it.name = ShortName(e, deleted);
        if (it.name.isEmpty()) {
            ++st.skipped;
            continue;
        }
        items.push_back(std::move(it));
    }
    return items;
}

} // namespace fatfs
