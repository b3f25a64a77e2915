// Recording of loose movie pieces during a signature pass and the joining
// passes that pair header pieces with them afterwards.
#include "recovery/carving/VideoFragments.h"

#include "recovery/carving/RawCarver.h"

#include "recovery/app/GlobalApp.h"
#include "platform/Endian.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

using platform::LoadBE32;
using platform::LoadBE64;

namespace {
constexpr int64_t kKind4Lead = 131072;  // part of a kind-4 data piece before the unit of its "mdat"
// This is 131072 + 496: the lead plus the bytes of the unit that stand before the box header,
// whose type sits at 500.
constexpr int64_t kKind4Added = 131568; // what a kind-4 data piece adds to the joined length

bool VideoFragmentsIs(const uint8_t* t, const char* s) { return std::memcmp(t, s, 4) == 0; }

bool VideoFragmentsInSet(const uint8_t* t, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (VideoFragmentsIs(t, s))
            return true;
    return false;
}

// Hits needed out of n offsets. The demand drops at 20: n = 19 needs 9, n = 20 needs 4. For n = 1
// the result is 0, so both joining passes also ask for at least one hit.
uint32_t Threshold(uint32_t n) { return n >= 20 ? n / 5 : n / 2; }
} // namespace

void FreeChunkOffsetList(ChunkOffsetNode* head)
{
    // The link is read before the node is freed. A null head is an empty list, and the nodes come
    // from calloc, so free is the matching call.
    while (head) {
        ChunkOffsetNode* next = head->pNext;
        free(head);
        head = next;
    }
}

uint32_t CountChunkOffsets(const ChunkOffsetNode* head)
{
    uint32_t n = 0;
    for (; head; head = head->pNext)
        ++n;
    return n;
}

void FreeLooseVideoDataPieces()
{
    VideoDataPiece* p = gApp.lstVideoDataPieces.first;
    while (p) {
        VideoDataPiece* next = p->pNext;
        free(p);
        p = next;
    }
    // Both ends must be reset together: RecordVideoFragment appends through last, and a stale
    // pointer there would make it write into freed memory.
    gApp.lstVideoDataPieces.first = gApp.lstVideoDataPieces.last = nullptr;
}

void FreeLooseVideoMoovPieces()
{
    VideoMoovPiece* p = gApp.lstVideoMoovPieces.first;
    while (p) {
        VideoMoovPiece* next = p->pNext;
        // Each index piece owns its chunk list, so the list goes first, while the piece that
        // points to it still exists.
        FreeChunkOffsetList(p->pChunkOffsets);
        free(p);
        p = next;
    }
    gApp.lstVideoMoovPieces.first = gApp.lstVideoMoovPieces.last = nullptr;
}

void FreeAllVideoPieces()
{
    FreeLooseVideoDataPieces();
    FreeLooseVideoMoovPieces();
    VideoHeaderPiece* h = gApp.pVideoHeaderFirst;
    while (h) {
        VideoHeaderPiece* next = h->pNext;
        // For headers that the data pass has already handled this pointer is null, so nothing is
        // freed twice. Headers it did not reach after a stop still have their list here.
        FreeChunkOffsetList(h->pChunkList);
        free(h);
        h = next;
    }
    gApp.pVideoHeaderFirst = gApp.pVideoHeaderLast = nullptr;
    gApp.hashVideoHeaderByIndex.clear();
}

// ---------------------------------------------------------------------------
void RawFileSys::RecordVideoFragment(const uint8_t* buffer, uint32_t length, uint8_t drive, uint64_t sector)
{
    // 512 bytes cover the furthest read below: a box header at 496 with a 64-bit length at 504 to
    // 511.
    if (!buffer || length < 512)
        return;
    const bool at4 = VideoFragmentsIs(buffer + 4, "mdat");
    const bool at500 = VideoFragmentsIs(buffer + 500, "mdat");
    if (at4 || at500) {
        auto* d = static_cast<VideoDataPiece*>(calloc(1, sizeof(VideoDataPiece)));
        if (d) {
            // The box starts four bytes before its type, hence 496 for a type at 500. When both
            // places match, offset 4 wins.
            const uint32_t head = at4 ? 0 : 496;
            d->qwUnit = sector;
            d->dwBoxLength = LoadBE32(buffer + head);
            // A 32-bit length of 1 means that the real length is the 64-bit value after the type.
            if (d->dwBoxLength == 1)
                d->dwBoxLength = uint32_t(LoadBE64(buffer + head + 8));
            d->dwTypeOffset = at4 ? 4 : 500;
            // These values equal kVideoIndexFirstJoined and kVideoIndexFirstJoined500, which lets
            // the data pass copy the kind straight into the header piece.
            d->bKind = at4 ? 1 : 4;
            if (gApp.lstVideoDataPieces.last)
                gApp.lstVideoDataPieces.last->pNext = d;
            else
                gApp.lstVideoDataPieces.first = d;
            gApp.lstVideoDataPieces.last = d;
        }
    }
    // A sector with "mdat" at 500 can also begin with "moov", and then yields one piece in each
    // list.
    if (!VideoFragmentsIs(buffer + 4, "moov"))
        return;
    auto* m = static_cast<VideoMoovPiece*>(calloc(1, sizeof(VideoMoovPiece)));
    if (!m)
        return;
    m->qwUnit = sector;
    m->dwBoxLength = LoadBE32(buffer);
    m->dwTypeOffset = 4;
    // The piece is linked before its chunk table is looked for. If the walk below finds none, it
    // stays listed with a null chunk list, and the index pass skips it.
    if (gApp.lstVideoMoovPieces.last)
        gApp.lstVideoMoovPieces.last->pNext = m;
    else
        gApp.lstVideoMoovPieces.first = m;
    gApp.lstVideoMoovPieces.last = m;

    // The chunk offsets of the first chunk table of the box.
    if (sector > uint64_t(INT64_MAX))
        return;
    CarveWindow win(*this, drive, int64_t(sector), 2);
    if (!win.IsAllocated())
        return;
    ChunkOffsetNode* tail = nullptr;
    uint64_t pos = 0;
    // Walks the boxes without a stack: a container is entered by stepping over its 8-byte header,
    // any other known box is skipped by its size. A "moov" at 0 leads to 8; an "mvhd" of 108 bytes
    // there leads to 116, where the next box starts. The end of a container needs no handling,
    // because its next sibling follows directly.
    for (int steps = 0; steps < (1 << 20) && !gApp.bStopScan.load(std::memory_order_relaxed); ++steps) {
        const uint8_t* h = win.At(pos, 8);
        if (!h)
            break;
        const uint32_t size = LoadBE32(h);
        const uint8_t* type = h + 4;
        if (VideoFragmentsInSet(type, {"moov", "trak", "mdia", "minf", "stbl"})) {
            pos += 8;
        } else if (VideoFragmentsIs(type, "stco") || VideoFragmentsIs(type, "co64")) {
            const bool wide = VideoFragmentsIs(type, "co64");
            // 16 bytes are the box header, four bytes of version and flags, and the entry count at
            // 12.
            if (!win.At(pos, 16))
                break;
            const uint8_t* base = win.Data() + (pos - win.Base());
            const uint32_t count = LoadBE32(base + 12);
            const uint32_t step = wide ? 8 : 4;
            // Entry k lies at pos + 16 + k * step, so entry 3 is at pos + 28 in "stco" and pos +
            // 40 in "co64". The first entry outside the window ends the list; those already read
            // are kept.
            for (uint32_t k = 0; k < count && k < kMaxChunkOffsetsPerPiece; ++k) {
                const uint64_t at = pos + 16 + uint64_t(k) * step;
                if (!win.Has(at, step))
                    break;
                const uint8_t* p = win.Data() + (at - win.Base());
                auto* node = static_cast<ChunkOffsetNode*>(calloc(1, sizeof(ChunkOffsetNode)));
                if (!node)
                    break;
                node->qwOffset = wide ? LoadBE64(p) : LoadBE32(p);
                if (tail)
                    tail->pNext = node;
                else
                    m->pChunkOffsets = node;
                tail = node;
            }
            break; // only the first table of the box
        } else if (VideoFragmentsInSet(type, {"uuid", "free", "moof", "mfra", "lgee", "junk", "skip", "wide", "lgtn", "udta",
                                "mvhd", "tkhd", "edts", "mdhd", "hdlr", "vmhd", "dinf", "stsd", "stts", "stss",
                                "ctts", "stsc", "stsz", "iods", "meta", "tref"})) {
            // Sizes 0 to 7 cannot cover the box's own header; with 0 the walk would stay on the
            // same box until the step limit.
            if (size < 8)
                break;
            pos += size;
        } else {
            break;
        }
    }
}

// ---------------------------------------------------------------------------
bool RawFileSys::ChunkTest(CarveWindow& win, uint64_t X)
{
    // Checks that byte position X holds a 4-byte big-endian length L, below 16 MiB and not zero,
    // followed after L bytes by another such length. For L = 1000 the next length starts at X +
    // 1004, which is why byte 4 after X + L must be 0. False can mean a mismatch or a failed read;
    // callers tell them apart with IsLoaded.
    const uint64_t U = UnitBytes();
    if (!win.LoadUnit(X / U))
        return false;
    const uint64_t x = X % U;
    if (x + 4 > win.Size())
        return false;
    const uint8_t* p = win.Data() + x;
    if (p[0] != 0)
        return false;
    const uint32_t L = (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    if (L == 0)
        return false;
    if (!win.LoadUnit((X + L) / U))
        return false;
    const uint64_t y = (X + L) % U;
    return y + 8 <= win.Size() && win.Data()[y + 4] == 0;
}

void RawFileSys::JoinVideoFragmentsWithData(uint8_t drive)
{
    emit ProgressMaxValue(dwNextVideoPieceIndex);
    emit ProcessInfo(QCoreApplication::translate("RawFileSys", "Processing video files"));
    CarveWindow win(*this, drive, 0, 2);
    if (!win.IsAllocated())
        return;
    const int64_t U = int64_t(UnitBytes());
    unsigned long ordinal = 0;
    for (VideoHeaderPiece* H = gApp.pVideoHeaderFirst; H; H = H->pNext, ++ordinal) {
        if (gApp.bStopScan.load(std::memory_order_relaxed))
            break;
        emit ProgressValue(ordinal);
        std::vector<uint64_t> offsets;
        for (ChunkOffsetNode* c = H->pChunkList; c && offsets.size() < kMaxChunkOffsetsPerPiece; c = c->pNext)
            offsets.push_back(c->qwOffset);
        const uint32_t N = uint32_t(offsets.size());
        // Only the front of the table is tested: offsets 0 to T, judged against S. With N = 100, S
        // is 50 and T is 25, so 26 offsets are tried and 10 must hit. A single offset gives S = 0
        // and never matches.
        const uint32_t S = N / 2, T = S / 2;
        VideoDataPiece* match = nullptr;
        for (VideoDataPiece* D = gApp.lstVideoDataPieces.first; D; D = D->pNext) {
            if (D->bUsed)
                continue;
            if (!H->pChunkList) {
                H->bKind = kVideoIndexFirstJoined;
                continue;
            }
            uint32_t hits = 0;
            for (uint32_t k = 0; k <= T && k < N; ++k) {
                // Stored offsets count from the movie start, so the bytes covered by the header
                // piece are taken off. Offset 5000 with a header of 4096 gives 904, which for
                // 512-byte units is one unit and 392 bytes into the data. A negative result lies
                // inside the header piece and is passed over.
                const int64_t r = int64_t(offsets[k]) - int64_t(H->dwHeaderLength);
                if (r < 0)
                    continue;
                int64_t b;
                if (D->bKind == 4) {
                    // The type offset of 500 cancels out, leaving the point kKind4Lead bytes
                    // before the piece's unit. Unit 1000 of 512 bytes gives 512000 - 131072 =
                    // 380928, or unit 744.
                    const int64_t lead = int64_t(D->qwUnit) * U + int64_t(D->dwTypeOffset) - (kKind4Lead + 500);
                    if (lead < 0)
                        continue;
                    b = r / U + lead / U;
                } else {
                    b = int64_t(D->qwUnit) + r / U;
                }
                const uint64_t X = uint64_t(b) * uint64_t(U) + uint64_t(r % U);
                if (ChunkTest(win, X))
                    ++hits;
                else if (!win.IsLoaded())
                    break; // a failed read ends this candidate's tests
            }
            if (S != 0 && hits >= 1 && hits >= Threshold(S)) {
                match = D;
                break;
            }
            H->bKind = kVideoIndexFirstJoined;
        }
        if (match) {
            H->qwDataPosition = match->qwUnit;
            H->dwMdatSize = match->dwBoxLength;
            H->bKind = match->bKind;
            H->dwDataMdatOffset = match->dwTypeOffset;
            // Takes the piece out of the search for later headers, even if updateJoinedEntry then
            // refuses the new length.
            match->bUsed = 1;
            int64_t added = int64_t(H->dwMdatSize);
            if (H->bKind == kVideoIndexFirstJoined500)
                added += kKind4Added;
            // The entry gets the whole joined length, while nFoundBytes grows only by the added
            // part, and only when the update succeeds.
            const int64_t newLength = int64_t(H->dwHeaderLength) + added;
            if (updateJoinedEntry && updateJoinedEntry(H->dwPieceIndex, newLength))
                gApp.nFoundBytes += uint64_t(added);
        }
        FreeChunkOffsetList(H->pChunkList);
        // Cleared because the header piece stays in the global list and FreeAllVideoPieces frees
        // this pointer again.
        H->pChunkList = nullptr;
    }
}

void RawFileSys::JoinVideoFragmentsWithMoov(uint8_t drive)
{
    emit ProgressMaxValue(dwNextVideoPieceIndex);
    emit ProcessInfo(QCoreApplication::translate("RawFileSys", "Processing video files"));
    CarveWindow win(*this, drive, 0, 2);
    if (!win.IsAllocated())
        return;
    const int64_t U = int64_t(UnitBytes());
    unsigned long ordinal = 0;
    for (VideoHeaderPiece* H = gApp.pVideoHeaderFirst; H; H = H->pNext, ++ordinal) {
        if (gApp.bStopScan.load(std::memory_order_relaxed))
            break;
        emit ProgressValue(ordinal);
        if (!win.LoadUnit(H->qwHeaderBlock))
            break;
        // Only headers whose data comes first lack an index piece; the other kinds belong to the
        // data pass.
        if (H->bKind != kVideoDataFirstAt500 && H->bKind != kVideoDataFirst)
            continue;
        VideoMoovPiece* match = nullptr;
        for (VideoMoovPiece* M = gApp.lstVideoMoovPieces.first; M; M = M->pNext) {
            if (M->bUsed || !M->pChunkOffsets)
                continue;
            uint32_t N = 0, hits = 0;
            // N also counts offsets skipped by the continue below, so they raise the number of
            // hits needed. Here the whole list is judged, not its front: 100 offsets need 20 hits.
            for (ChunkOffsetNode* c = M->pChunkOffsets; c && N < kMaxChunkOffsetsPerPiece; c = c->pNext, ++N) {
                int64_t first;
                int64_t X;
                if (H->bKind == kVideoDataFirstAt500) {
                    // The data is taken to end where the "moov" unit begins, so its start is found
                    // by going back dwMdatSize bytes. Unit 10000 of 512 bytes and a size of
                    // 1000000 give 4120000. With a header length of 512, stored offset 496 maps to
                    // that point and offset 512 to 4120016.
                    first = int64_t(M->qwUnit) * U - int64_t(H->dwMdatSize);
                    X = first + (int64_t(c->qwOffset) - (int64_t(H->dwHeaderLength) - 16));
                } else {
                    // The place of the index piece plays no part for this kind; only its offsets,
                    // counted from the header's own unit, decide.
                    first = int64_t(H->qwHeaderBlock) * U;
                    X = first + int64_t(c->qwOffset);
                }
                if (first <= 0 || X < 0)
                    continue;
                if (ChunkTest(win, uint64_t(X)))
                    ++hits;
                else if (!win.IsLoaded())
                    break;
            }
            if (N != 0 && hits >= 1 && hits >= Threshold(N)) {
                match = M;
                break;
            }
        }
        if (match) {
            H->qwMoovBlock = match->qwUnit;
            H->dwMoovLength = match->dwBoxLength;
            match->bHeaderKind = H->bKind;
            match->bUsed = 1;
            // Header, data and index together make the entry's length, but only the index is new
            // to nFoundBytes.
            const int64_t newLength = int64_t(H->dwHeaderLength) + int64_t(H->dwMdatSize) + int64_t(H->dwMoovLength);
            if (updateJoinedEntry && updateJoinedEntry(H->dwPieceIndex, newLength))
                gApp.nFoundBytes += H->dwMoovLength;
        }
    }
}
