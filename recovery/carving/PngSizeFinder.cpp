// Size finders of PNG images and MNG animations. The bytes are searched for
// the chunk types of interest; from the first image data chunk on the chunk
// lengths are followed, and the file ends behind its end chunk.
#include "recovery/carving/RawCarver.h"

#include "recovery/app/GlobalApp.h"
#include "platform/Endian.h"

#include <cstring>

using platform::LoadBE32;

namespace {
constexpr uint32_t kMetadataLimit = 10485760;      // bytes searched before the first IDAT
constexpr uint64_t kLongestImage = 524288000;      // 500 MiB
constexpr int kTrailingChunkLimit = 4096;          // chunks followed after the image data

bool IsChunkType(const uint8_t* t)
{
    for (int i = 0; i < 4; ++i) {
        const uint8_t c = t[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}
} // namespace

uint8_t RawFileSys::FindEndOfPng(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return PngWalk(rec, drive, startBlock, false);
}

uint8_t RawFileSys::FindEndOfMng(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return PngWalk(rec, drive, startBlock, true);
}

uint8_t RawFileSys::PngWalk(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool mng)
{
    static const uint8_t kPng[4] = {0x89, 'P', 'N', 'G'};
    static const uint8_t kMng[4] = {0x8A, 'M', 'N', 'G'};
    const uint32_t tail = mng ? 32 : 20;
    const char* endType = mng ? "MEND" : "IEND";

    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    if (std::memcmp(win.Data(), mng ? kMng : kPng, 4) != 0)
        return 0;

    uint32_t width = 0, height = 0;
    QByteArray sourceText, dateText;
    bool idatSeen = false;
    uint64_t counter = 0;
    uint64_t P = 0;
    uint64_t length = 0;
    bool ended = false;

    // Reads a chunk length field at pos (which may lie before the window).
    auto lengthBefore = [&](uint64_t typePos, uint32_t* out) -> bool {
        if (typePos < 4)
            return false;
        const uint8_t* f = win.At(typePos - 4, 4);
        if (!f)
            return false;
        *out = LoadBE32(f);
        return true;
    };

    while (!gApp.bStopScan.load(std::memory_order_relaxed) && (idatSeen || counter <= kMetadataLimit)) {
        if (P > kLongestImage)
            break;
        const uint8_t* t = win.At(P, 4);
        if (!t)
            return 0;
        if (std::memcmp(t, "IHDR", 4) == 0) {
            if (const uint8_t* f = win.At(P + 4, 8)) {
                width = LoadBE32(f);
                height = LoadBE32(f + 4);
            }
        } else if (std::memcmp(t, "tEXt", 4) == 0) {
            uint32_t L = 0;
            if (lengthBefore(P, &L)) {
                const uint8_t* k = win.At(P + 4, 13);
                if (k && std::memcmp(k, "Source\0", 7) == 0 && L > 7) {
                    const uint8_t* v = win.At(P + 11, L - 7);
                    sourceText = v ? QByteArray(reinterpret_cast<const char*>(v), int(L - 7)) : QByteArray();
                } else if (k && std::memcmp(k, "CreationTime\0", 13) == 0 && L > 13) {
                    const uint8_t* v = win.At(P + 17, L - 13);
                    dateText = v ? QByteArray(reinterpret_cast<const char*>(v), int(L - 13)) : QByteArray();
                }
            }
        } else if (std::memcmp(t, "IDAT", 4) == 0) {
            idatSeen = true;
            counter = 0;
            uint32_t L = 0;
            if (!lengthBefore(P, &L))
                return 0;
            P += L;
            const uint8_t* next = win.At(P + 12, 4);
            if (!next)
                return 0;
            if (std::memcmp(next, "IDAT", 4) != 0) {
                // The image data ends. Follow the chunks behind it to the end
                // chunk; where they cannot be followed, the file is taken to
                // end with the end chunk right behind the data.
                length = P + tail;
                uint64_t c = P + 8; // length field of the chunk after the last IDAT
                for (int n = 0; n < kTrailingChunkLimit && c <= kLongestImage; ++n) {
                    const uint8_t* h = win.At(c, 8);
                    if (!h || !IsChunkType(h + 4))
                        break;
                    const uint32_t cl = LoadBE32(h);
                    if (cl > 0x7FFFFFFFu)
                        break;
                    if (std::memcmp(h + 4, endType, 4) == 0) {
                        length = c + 12 + cl;
                        break;
                    }
                    c += 12 + uint64_t(cl);
                }
                ended = true;
                break;
            }
            continue;
        }
        ++P;
        ++counter;
    }
    if (!ended)
        return 0;
    CarvedFragments dummy{};
    CarvedFragments* frag = rec->pFragments ? rec->pFragments : &dummy;
    if (length > kLongestImage) {
        rec->nSize = 0;
        frag->dwOffset0 = 0;
        frag->dwLength0 = 0;
        return 0;
    }
    rec->nSize = int64_t(length);
    frag->dwLength0 = uint32_t(length);
    gApp.strRawFoundName.clear();
    if (!dateText.isEmpty())
        rec->ftDate = CarvedDateFromText(dateText);
    const int zero = sourceText.indexOf('\0');
    gApp.strRawFoundName += QString::fromLatin1(zero >= 0 ? sourceText.left(zero) : sourceText);
    if (width != 0 && height != 0 && width < 10000 && height < 10000) {
        if (!gApp.strRawFoundName.isEmpty())
            gApp.strRawFoundName += QLatin1Char('-');
        gApp.strRawFoundName += QStringLiteral("%1x%2").arg(width).arg(height);
    }
    if (!gApp.strRawFoundName.isEmpty())
        gApp.strRawFoundName += QStringLiteral("-%1").arg(startBlock);
    return 1;
}
