#include "recovery/fs/shared/FatDirectory.h"

#include "platform/Endian.h"
#include "recovery/fs/shared/SafeNames.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;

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
