#include "recovery/fs/ntfs/NtfsLogFile.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstring>

namespace ntfs {

bool FixUpLogPage(uint8_t* page, size_t len)
{
    if (len < kLogPageBytes || std::memcmp(page, "RCRD", 4) != 0)
        return false;
    const uint16_t arrayOffset = platform::LoadLE16(page + 4);
    const uint16_t count = platform::LoadLE16(page + 6);
    // One check value and one entry per 512-byte block of the page.
    if (count < 2 || count - 1 > kLogPageBytes / 512 || arrayOffset < 8
        || size_t(arrayOffset) + 2u * count > kLogPageHeaderBytes)
        return false;
    for (uint16_t i = 1; i < count; ++i)
        std::memcpy(page + size_t(i) * 512 - 2, page + arrayOffset + 2u * i, 2);
    return true;
}

namespace {

struct LogRecordView {
    const uint8_t* p;
    size_t len;
    uint16_t U16(size_t at) const { return at + 2 <= len ? platform::LoadLE16(p + at) : 0; }
    uint64_t U64(size_t at) const { return at + 8 <= len ? platform::LoadLE64(p + at) : 0; }
    // The image at offset/length from the end of the record header; empty
    // when it does not lie inside the record.
    std::vector<uint8_t> Image(uint16_t offset, uint16_t length) const
    {
        const size_t at = size_t(kLogRecordHeaderBytes) + offset;
        if (length == 0 || at > len || length > len - at)
            return {};
        return std::vector<uint8_t>(p + at, p + at + length);
    }
};

void KeepImages(const LogRecordView& r, const std::vector<LogCandidate>& candidates, LogImages* out)
{
    if (r.len < 88)
        return;
    const uint16_t redoOp = r.U16(48), undoOp = r.U16(50);
    if (redoOp != undoOp || (redoOp != kLogUpdateMappingPairs && redoOp != kLogSetNewAttributeSizes))
        return;
    const uint16_t recordOffset = r.U16(64), attributeOffset = r.U16(66), clusterIndex = r.U16(68);
    const uint64_t vcn = r.U64(72), lcn = r.U64(80);
    for (const LogCandidate& c : candidates) {
        if (c.dataOffset != recordOffset || c.mftVcn != vcn || c.recordLcn != lcn || c.clusterIndex != clusterIndex)
            continue;
        LogImage image;
        image.lsn = r.U64(0);
        image.record = c.record;
        image.attributeOffset = attributeOffset;
        if (redoOp == kLogUpdateMappingPairs) {
            if (attributeOffset != c.runListOffset && attributeOffset != c.runListOffset + 1)
                continue;
            image.bytes = r.Image(r.U16(56), r.U16(58));
            if (!image.bytes.empty() && image.bytes[0] != 0) {
                out->pairsUndo.push_back(std::move(image));
            } else {
                image.bytes = r.Image(r.U16(52), r.U16(54));
                if (!image.bytes.empty())
                    out->pairsRedo.push_back(std::move(image));
            }
        } else if (attributeOffset == 0) {
            image.bytes = r.Image(r.U16(56), r.U16(58));
            if (image.bytes.size() >= 24)
                out->sizesUndo.push_back(std::move(image));
        }
        return; // one record names one MFT record
    }
}

} // namespace

LogImages CollectLogImages(const uint8_t* journal, size_t len, const std::vector<LogCandidate>& candidates)
{
    LogImages out;
    const size_t pages = len / kLogPageBytes;
    std::vector<uint8_t> page(kLogPageBytes), next(kLogPageBytes), whole;
    // Where the walk of the next page begins: after the tail of a record
    // that began on an earlier page.
    size_t firstAt = kLogPageHeaderBytes;
    // Pages 0 and 1 are the restart area.
    for (size_t pi = 2; pi < pages; ++pi) {
        size_t at = firstAt;
        firstAt = kLogPageHeaderBytes;
        std::memcpy(page.data(), journal + pi * kLogPageBytes, kLogPageBytes);
        if (!FixUpLogPage(page.data(), page.size())) {
            ++out.pagesSkipped;
            continue;
        }
        ++out.pagesRead;
        const uint16_t nextRecord = platform::LoadLE16(page.data() + 24);
        // Records lie below the next-record offset (the whole page when the
        // offset is out of range).
        const size_t end = nextRecord > kLogPageHeaderBytes && nextRecord <= kLogPageBytes ? nextRecord : kLogPageBytes;
        while (at + kLogRecordHeaderBytes <= end) {
            const uint8_t* r = page.data() + at;
            const uint64_t lsn = platform::LoadLE64(r);
            const uint32_t clientBytes = platform::LoadLE32(r + 24);
            if (lsn == 0 || clientBytes == 0 || clientBytes > kMaxLogRecordBytes - kLogRecordHeaderBytes) {
                if (lsn != 0)
                    ++out.recordsSkipped;
                break;
            }
            const size_t recordBytes = kLogRecordHeaderBytes + clientBytes;
            if (at + recordBytes <= kLogPageBytes) {
                KeepImages(LogRecordView{r, recordBytes}, candidates, &out);
            } else {
                // The record goes on in the data areas of the pages that follow.
                whole.assign(r, static_cast<const uint8_t*>(page.data() + kLogPageBytes));
                size_t pj = pi + 1, take = 0;
                for (; pj < pages && whole.size() < recordBytes; ++pj) {
                    std::memcpy(next.data(), journal + pj * kLogPageBytes, kLogPageBytes);
                    if (!FixUpLogPage(next.data(), next.size()))
                        break;
                    take = std::min<size_t>(kLogPageBytes - kLogPageHeaderBytes, recordBytes - whole.size());
                    whole.insert(whole.end(), next.data() + kLogPageHeaderBytes, next.data() + kLogPageHeaderBytes + take);
                }
                if (whole.size() == recordBytes) {
                    KeepImages(LogRecordView{whole.data(), whole.size()}, candidates, &out);
                    // Go on after the record's tail on its last page.
                    pi = pj - 2;
                    firstAt = kLogPageHeaderBytes + ((take + 7) & ~size_t(7));
                } else {
                    ++out.recordsSkipped;
                }
                break;
            }
            // Records are 8-byte aligned.
            at += (recordBytes + 7) & ~size_t(7);
        }
    }
    return out;
}

std::vector<LogRebuilt> RebuildLogRuns(const LogImages& images, const std::vector<LogCandidate>& candidates,
                                       uint32_t clusterBytes, uint64_t volumeBytes)
{
    std::vector<LogRebuilt> out;
    if (!clusterBytes)
        return out;
    const uint64_t clusterLimit = volumeBytes / clusterBytes;
    for (const LogCandidate& c : candidates) {
        // The candidate's own images only: undo images first (they hold the
        // run list as it was before the file was emptied), redo images when
        // no undo image had content. The newest image that starts at the
        // run list wins; one that starts a byte later lacks the header byte
        // of the first run, which an image of the same file at the run list
        // gives.
        auto pick = [&](const std::vector<LogImage>& list) -> std::vector<uint8_t> {
            const LogImage* full = nullptr;
            const LogImage* tail = nullptr;
            for (const LogImage& im : list) {
                if (im.record != c.record)
                    continue;
                if (im.attributeOffset == c.runListOffset && (!full || im.lsn >= full->lsn))
                    full = &im;
                else if (im.attributeOffset == c.runListOffset + 1 && (!tail || im.lsn >= tail->lsn))
                    tail = &im;
            }
            if (full && (!tail || full->lsn >= tail->lsn || full->bytes.size() > tail->bytes.size()))
                return full->bytes;
            if (tail && full) {
                std::vector<uint8_t> joined{full->bytes[0]};
                joined.insert(joined.end(), tail->bytes.begin(), tail->bytes.end());
                return joined;
            }
            return {};
        };
        std::vector<uint8_t> pairs = pick(images.pairsUndo);
        if (pairs.empty())
            pairs = pick(images.pairsRedo);
        if (pairs.empty())
            continue;
        LogRebuilt r;
        r.record = c.record;
        r.runs = DecodeRunList(pairs.data(), pairs.size(), 0, clusterLimit);
        r.clusters = CountRunListClusters(r.runs);
        if (r.runs.empty() || r.clusters == 0)
            continue;
        const uint64_t allocated = r.clusters * clusterBytes;
        r.size = allocated;
        // The size of this file's size record whose allocation matches the
        // runs; the newest one when there are several.
        uint64_t bestLsn = 0;
        for (const LogImage& im : images.sizesUndo) {
            if (im.record != c.record || im.bytes.size() < 24)
                continue;
            const uint64_t alloc = platform::LoadLE64(im.bytes.data());
            const uint64_t fileSize = platform::LoadLE64(im.bytes.data() + 16);
            if (alloc == allocated && fileSize > 0 && fileSize <= allocated && fileSize <= volumeBytes && im.lsn >= bestLsn) {
                r.size = fileSize;
                bestLsn = im.lsn;
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace ntfs
