#include "recovery/fs/ntfs/NtfsLogFile.h"

#include "platform/Endian.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace ntfs {

// ---------------------------------------------------------------------------
// The journal's pages

LogJournal::LogJournal(std::vector<LogFileRun> runs, uint32_t clusterBytes, uint64_t dataBytes, LogVolumeReader read)
    : m_clusterBytes(clusterBytes), m_read(std::move(read))
{
    if (!m_clusterBytes || !m_read)
        return;
    if (runs.size() > kMaxLogFileRuns)
        runs.resize(kMaxLogFileRuns);
    const uint64_t limit = kMaxLogPages * kLogPageBytes;
    uint64_t mapped = 0;
    for (const LogFileRun& r : runs) {
        // Byte offsets on the volume must not overflow.
        if (!r.clusterCount || r.clusterCount > limit / m_clusterBytes
            || r.firstCluster > ~uint64_t(0) / m_clusterBytes - r.clusterCount)
            break;
        m_runs.push_back(r);
        m_runStarts.push_back(mapped);
        mapped += r.clusterCount * m_clusterBytes;
        if (mapped >= limit)
            break;
    }
    m_pages = std::min(std::min(mapped, dataBytes), limit) / kLogPageBytes;
}

LogJournal::LogJournal(const uint8_t* data, size_t len) : m_data(data)
{
    m_pages = data ? std::min<uint64_t>(len / kLogPageBytes, kMaxLogPages) : 0;
}

bool LogJournal::ReadPage(uint64_t i, uint8_t* page) const
{
    if (i >= m_pages) {
        std::memset(page, 0, kLogPageBytes);
        return false;
    }
    if (m_data) {
        std::memcpy(page, m_data + i * kLogPageBytes, kLogPageBytes);
        return true;
    }
    // The page's bytes in file order, through the runs; with clusters
    // smaller than a page it may lie in several runs.
    uint64_t pos = i * kLogPageBytes;
    uint32_t done = 0;
    size_t k = size_t(std::upper_bound(m_runStarts.begin(), m_runStarts.end(), pos) - m_runStarts.begin());
    for (k = k ? k - 1 : 0; k < m_runs.size() && done < kLogPageBytes; ++k) {
        const LogFileRun& r = m_runs[k];
        const uint64_t runStart = m_runStarts[k];
        const uint64_t runBytes = r.clusterCount * m_clusterBytes;
        if (pos < runStart || pos >= runStart + runBytes)
            break;
        const uint64_t within = pos - runStart;
        const uint32_t n = uint32_t(std::min<uint64_t>(kLogPageBytes - done, runBytes - within));
        if (!m_read(r.firstCluster * m_clusterBytes + within, page + done, n)) {
            std::memset(page, 0, kLogPageBytes);
            return false;
        }
        done += n;
        pos += n;
    }
    if (done != kLogPageBytes) {
        std::memset(page, 0, kLogPageBytes);
        return false;
    }
    return true;
}

std::vector<LogFileRun> LogFileRunsFrom(std::vector<RunEntry> runs)
{
    std::stable_sort(runs.begin(), runs.end(), [](const RunEntry& a, const RunEntry& b) { return a.vcn < b.vcn; });
    std::vector<LogFileRun> out;
    uint64_t vcn = 0;
    for (const RunEntry& r : runs) {
        if (r.vcn != vcn || r.Sparse() || !r.length || out.size() == kMaxLogFileRuns)
            break;
        out.push_back(LogFileRun{uint64_t(r.lcn), r.length});
        vcn += r.length;
    }
    return out;
}

bool FixUpLogPage(uint8_t* page, size_t len)
{
    if (len < kLogPageBytes || std::memcmp(page, "RCRD", 4) != 0)
        return false;
    const uint16_t arrayOffset = platform::LoadLE16(page + 4);
    const uint16_t count = platform::LoadLE16(page + 6);
    // One check value and one entry per 512-byte block of the page.
    if (count < 2 || uint32_t(count) - 1 > kLogPageBytes / 512 || arrayOffset < 8
        || size_t(arrayOffset) + 2u * count > kLogPageHeaderBytes)
        return false;
    for (uint16_t i = 1; i < count; ++i)
        std::memcpy(page + size_t(i) * 512 - 2, page + arrayOffset + 2u * i, 2);
    return true;
}

namespace {

uint64_t PageLastLsn(const uint8_t* page) { return platform::LoadLE64(page + 8); }
uint16_t PageFreeOffset(const uint8_t* page) { return platform::LoadLE16(page + 24); }

// Reads and fixes up page i; false when it is not a usable record page.
bool LoadRecordPage(const LogJournal& journal, uint64_t i, uint8_t* page)
{
    return journal.ReadPage(i, page) && FixUpLogPage(page, kLogPageBytes);
}

uint64_t Align8(uint64_t n) { return (n + 7) & ~uint64_t(7); }

// Whether a log record begins at offset at of a fixed-up page: a header
// that fits, an LSN after afterLsn and not after the page's last, a client
// data length within bounds and a known record type (1 client record,
// 2 client restart). The tail of a record whose head lay on an earlier page
// fails this.
bool IsRecordStart(const uint8_t* page, size_t at, uint64_t afterLsn)
{
    if (at + kLogRecordHeaderBytes > kLogPageBytes)
        return false;
    const uint8_t* r = page + at;
    const uint64_t lsn = platform::LoadLE64(r);
    const uint32_t client = platform::LoadLE32(r + 24);
    const uint32_t type = platform::LoadLE32(r + 32);
    return lsn != 0 && lsn > afterLsn && lsn <= PageLastLsn(page) && client != 0
        && client <= kMaxLogRecordBytes - kLogRecordHeaderBytes && (type == 1 || type == 2);
}

// Where the walk of a page that does not begin with a record can begin:
// the offset at 24 names the last record that begins on the page when that
// record runs on into the next page. 0 when it names none.
size_t LastRecordStart(const uint8_t* page, uint64_t afterLsn)
{
    const size_t at = PageFreeOffset(page);
    if (at < kLogPageHeaderBytes || at % 8 || !IsRecordStart(page, at, afterLsn)
        || platform::LoadLE64(page + at) != PageLastLsn(page))
        return 0;
    return at;
}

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

// Where a log record's change lies: the MFT record's place and the offset
// of its $DATA attribute.
uint64_t PlaceKey(uint64_t lcn, uint64_t vcn, uint16_t clusterIndex, uint16_t dataOffset)
{
    uint64_t h = lcn * 0x9E3779B97F4A7C15ull;
    h ^= vcn + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= (uint64_t(clusterIndex) << 16 | dataOffset) + (h << 6) + (h >> 2);
    return h;
}

// The candidates by the place of their record, so that each log record is
// matched without going through all of them.
class CandidateIndex {
public:
    explicit CandidateIndex(const std::vector<LogCandidate>& candidates)
    {
        for (const LogCandidate& c : candidates)
            m_byPlace.emplace(PlaceKey(c.recordLcn, c.mftVcn, c.clusterIndex, c.dataOffset), &c);
    }
    // The first candidate whose record lies there.
    const LogCandidate* Find(uint64_t lcn, uint64_t vcn, uint16_t clusterIndex, uint16_t dataOffset) const
    {
        const LogCandidate* found = nullptr;
        auto range = m_byPlace.equal_range(PlaceKey(lcn, vcn, clusterIndex, dataOffset));
        for (auto it = range.first; it != range.second; ++it) {
            const LogCandidate* c = it->second;
            if (c->recordLcn == lcn && c->mftVcn == vcn && c->clusterIndex == clusterIndex && c->dataOffset == dataOffset
                && (!found || c < found))
                found = c;
        }
        return found;
    }

private:
    std::unordered_multimap<uint64_t, const LogCandidate*> m_byPlace;
};

void KeepImages(const LogRecordView& r, const CandidateIndex& candidates, LogImages* out)
{
    if (r.len < 88)
        return;
    const uint16_t redoOp = r.U16(48), undoOp = r.U16(50);
    if (redoOp != undoOp || (redoOp != kLogUpdateMappingPairs && redoOp != kLogSetNewAttributeSizes))
        return;
    const uint16_t recordOffset = r.U16(64), attributeOffset = r.U16(66), clusterIndex = r.U16(68);
    const uint64_t vcn = r.U64(72), lcn = r.U64(80);
    // One record names one MFT record.
    if (const LogCandidate* found = candidates.Find(lcn, vcn, clusterIndex, recordOffset)) {
        const LogCandidate& c = *found;
        if (out->bytesKept >= kMaxLogImageBytes) {
            ++out->imagesDropped;
            return;
        }
        LogImage image;
        image.lsn = r.U64(0);
        image.record = c.record;
        image.clientBytes = uint32_t(r.len - kLogRecordHeaderBytes);
        image.attributeOffset = attributeOffset;
        if (redoOp == kLogUpdateMappingPairs) {
            if (attributeOffset != c.runListOffset && attributeOffset != c.runListOffset + 1)
                return;
            image.bytes = r.Image(r.U16(56), r.U16(58));
            if (!image.bytes.empty() && image.bytes[0] != 0) {
                out->bytesKept += image.bytes.size();
                out->pairsUndo.push_back(std::move(image));
            } else {
                image.bytes = r.Image(r.U16(52), r.U16(54));
                out->bytesKept += image.bytes.size();
                if (!image.bytes.empty())
                    out->pairsRedo.push_back(std::move(image));
            }
        } else if (attributeOffset == 0) {
            image.bytes = r.Image(r.U16(56), r.U16(58));
            out->bytesKept += image.bytes.size();
            if (image.bytes.size() >= 24)
                out->sizesUndo.push_back(std::move(image));
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Where the reading begins

int FindLogRecordStart(const LogJournal& journal, uint64_t firstPage, uint64_t from, uint64_t end, LogStart* start)
{
    end = std::min(end, journal.PageCount());
    if (!start || firstPage >= end || from < firstPage || from >= end)
        return 0;
    *start = LogStart();
    start->firstPage = firstPage;
    start->endPage = end;
    start->startPage = from;
    std::vector<uint8_t> page(kLogPageBytes);
    // The wrap point: the first page whose last-record LSN is below that of
    // the page before it. A page that is no record page before it means
    // that the log has not gone round: reading starts where the search did.
    uint64_t prevLsn = 0;
    bool havePrev = false;
    for (uint64_t p = from; p < end; ++p) {
        if (!LoadRecordPage(journal, p, page.data()))
            return 1;
        const uint64_t lsn = PageLastLsn(page.data());
        if (havePrev && lsn < prevLsn) {
            start->wrapped = true;
            start->wrapPage = p;
            break;
        }
        prevLsn = lsn;
        havePrev = true;
    }
    if (!start->wrapped)
        return 1;
    // A free-space offset past the page is a broken page.
    if (PageFreeOffset(page.data()) > kLogPageBytes)
        return 0;
    // From the wrap point on, in log order, the first page that begins with
    // a record. Pages before it begin with the tail of a record whose head
    // was overwritten (or are no record pages) and are passed over.
    const uint64_t span = end - firstPage;
    uint64_t q = start->wrapPage;
    uint64_t afterLsn = 0;
    for (uint64_t n = 0; n < span; ++n) {
        if (LoadRecordPage(journal, q, page.data())) {
            size_t at = kLogPageHeaderBytes;
            if (IsRecordStart(page.data(), at, afterLsn) || (at = LastRecordStart(page.data(), afterLsn)) != 0) {
                start->startPage = q;
                start->startOffset = uint16_t(at);
                start->pagesPassed = uint32_t(n);
                return 1;
            }
            afterLsn = PageLastLsn(page.data());
        } else {
            afterLsn = 0;
        }
        q = q + 1 == end ? firstPage : q + 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// The walk

namespace {

class LogWalker {
public:
    LogWalker(const LogJournal& journal, const LogStart& start, const std::vector<LogCandidate>& candidates,
              LogImages* out)
        : m_journal(journal), m_start(start), m_candidates(candidates), m_out(out),
          m_page(kLogPageBytes), m_next(kLogPageBytes)
    {
        // Every page is walked once; records joined over pages that are then
        // given up read those pages a second time at most.
        m_budget = 3 * (start.endPage - start.firstPage) + 256;
    }

    bool Run(const std::function<bool()>& stop)
    {
        uint64_t p = m_start.startPage;
        bool more = true;
        // True when the next page must begin with a record before it is
        // walked: after a page that was passed over or whose walk ended on
        // damage.
        bool needStart = false;
        size_t at = m_start.startOffset;
        while (more && m_budget > 0) {
            if (stop && stop())
                return false;
            --m_budget;
            const size_t from = at;
            at = kLogPageHeaderBytes;
            if (!LoadRecordPage(m_journal, p, m_page.data())) {
                ++m_out->pagesSkipped;
                needStart = true;
            } else {
                if (PageLastLsn(m_page.data()) < m_logLsn) {
                    // The LSNs drop: pages left from another round of the
                    // log (or copies) begin here. Their records are read
                    // too, from the first page that begins with one.
                    m_logLsn = 0;
                    m_recordLsn = 0;
                    needStart = true;
                }
                size_t begin = from;
                if (needStart && !IsRecordStart(m_page.data(), kLogPageHeaderBytes, m_logLsn))
                    begin = LastRecordStart(m_page.data(), m_logLsn);
                if (!begin) {
                    // Begins with the tail of a record whose head is gone,
                    // and no record of its own runs on from it.
                    ++m_out->pagesSkipped;
                    m_logLsn = std::max(m_logLsn, PageLastLsn(m_page.data()));
                } else {
                    needStart = !WalkPage(&p, begin);
                }
            }
            more = Next(&p);
        }
        return true;
    }

private:
    // The page after p in log order: to the end of the area, on from its
    // start when the log has gone round, and up to the wrap point.
    bool Next(uint64_t* p) const
    {
        uint64_t n = *p + 1;
        if (n >= m_start.endPage) {
            if (!m_start.wrapped)
                return false;
            n = m_start.firstPage;
        }
        if (m_start.wrapped && n == m_start.wrapPage)
            return false;
        if (n == m_start.startPage)
            return false;
        *p = n;
        return true;
    }

    // Walks the records of the page in m_page. A record that runs on is
    // joined from the following pages, and the walk goes on after its tail
    // on the last of them (*p moves there). False when the walk ended on
    // damage.
    bool WalkPage(uint64_t* p, size_t at)
    {
        ++m_out->pagesRead;
        uint64_t pageLsn = PageLastLsn(m_page.data());
        m_logLsn = std::max(m_logLsn, pageLsn);
        while (at + kLogRecordHeaderBytes <= kLogPageBytes) {
            const uint8_t* r = m_page.data() + at;
            const uint64_t lsn = platform::LoadLE64(r);
            const uint32_t client = platform::LoadLE32(r + 24);
            if (lsn == 0)
                return true; // the page's free space
            // Records follow one another with rising LSNs, none after the
            // last one the page names.
            if (lsn > pageLsn || lsn <= m_recordLsn || client == 0
                || client > kMaxLogRecordBytes - kLogRecordHeaderBytes) {
                ++m_out->recordsSkipped;
                return false;
            }
            m_recordLsn = lsn;
            const size_t recordBytes = kLogRecordHeaderBytes + size_t(client);
            if (at + recordBytes <= kLogPageBytes) {
                KeepImages(LogRecordView{r, recordBytes}, m_candidates, m_out);
                at += size_t(Align8(recordBytes));
                if (lsn == pageLsn)
                    return true; // the last record that begins on the page
                continue;
            }
            // The record goes on in the data areas of the pages that follow.
            m_whole.assign(r, static_cast<const uint8_t*>(m_page.data() + kLogPageBytes));
            uint64_t q = *p;
            size_t take = 0;
            while (m_whole.size() < recordBytes) {
                if (m_budget == 0 || !Next(&q) || !LoadRecordPage(m_journal, q, m_next.data())) {
                    ++m_out->recordsSkipped;
                    return false;
                }
                --m_budget;
                const uint64_t nextLsn = PageLastLsn(m_next.data());
                if ((nextLsn != 0 && nextLsn < lsn) || IsRecordStart(m_next.data(), kLogPageHeaderBytes, lsn)) {
                    // A page of another round of the log, or one that begins
                    // with a record of its own: the record's tail is gone.
                    ++m_out->recordsSkipped;
                    return false;
                }
                ++m_out->pagesRead;
                take = std::min<size_t>(kLogPageDataBytes, recordBytes - m_whole.size());
                m_whole.insert(m_whole.end(), m_next.data() + kLogPageHeaderBytes,
                               m_next.data() + kLogPageHeaderBytes + take);
            }
            KeepImages(LogRecordView{m_whole.data(), m_whole.size()}, m_candidates, m_out);
            ++m_out->recordsJoined;
            // Go on after the record's tail on its last page.
            m_page.swap(m_next);
            *p = q;
            pageLsn = PageLastLsn(m_page.data());
            m_logLsn = std::max(m_logLsn, pageLsn);
            at = kLogPageHeaderBytes + size_t(Align8(take));
            if (lsn == pageLsn)
                return true;
        }
        return true;
    }

    const LogJournal& m_journal;
    const LogStart& m_start;
    const CandidateIndex m_candidates;
    LogImages* m_out;
    std::vector<uint8_t> m_page, m_next, m_whole;
    uint64_t m_budget = 0;
    uint64_t m_logLsn = 0;     // highest last-record LSN of the pages walked
    uint64_t m_recordLsn = 0;  // LSN of the last record walked
};

} // namespace

LogImages CollectLogImages(const LogJournal& journal, const std::vector<LogCandidate>& candidates,
                           const std::function<bool()>& stop)
{
    LogImages out;
    if (journal.PageCount() <= kFirstLogAreaPage)
        return out;
    if (!FindLogRecordStart(journal, kFirstLogAreaPage, kFirstLogAreaPage, journal.PageCount(), &out.start))
        return out;
    LogWalker walker(journal, out.start, candidates, &out);
    out.ok = walker.Run(stop);
    return out;
}

LogImages CollectLogImages(const uint8_t* journal, size_t len, const std::vector<LogCandidate>& candidates)
{
    return CollectLogImages(LogJournal(journal, len), candidates);
}

// ---------------------------------------------------------------------------
// Rebuilding runs and sizes

std::vector<RunEntry> DecodeLogRunList(const uint8_t* image, size_t len, uint64_t clusterLimit, bool compressed)
{
    if (!image)
        return {};
    // The part of the image made of pairs of the widths a journal image
    // holds; the plain decoder then bounds every run. The run list of a
    // compressed file also holds sparse runs (no offset field) for the
    // tails of its compression units.
    const unsigned minOffWidth = compressed ? 0 : 1;
    size_t pos = 0;
    while (pos < len) {
        const uint8_t header = image[pos];
        const unsigned lenWidth = header & 0x0F, offWidth = header >> 4;
        if (header == 0 || header == 0xFF || lenWidth < 1 || lenWidth > 4 || offWidth < minOffWidth || offWidth > 4
            || len - pos < 1 + lenWidth + offWidth)
            break;
        pos += 1 + lenWidth + offWidth;
    }
    return DecodeRunList(image, pos, 0, clusterLimit);
}

namespace {

struct Decoded {
    std::vector<RunEntry> runs;
    uint64_t clusters = 0;
};

bool SameImage(const LogImage& a, const LogImage& b)
{
    return a.attributeOffset == b.attributeOffset && a.clientBytes == b.clientBytes && a.bytes == b.bytes;
}

using ImagesByRecord = std::unordered_map<uint32_t, std::vector<const LogImage*>>;

// The images of a list by record number, in log order; of a file with very
// many images the newest are taken.
ImagesByRecord GroupByRecord(const std::vector<LogImage>& list)
{
    ImagesByRecord out;
    for (const LogImage& im : list)
        out[im.record].push_back(&im);
    for (auto& entry : out)
        if (entry.second.size() > kMaxLogImagesPerFile)
            entry.second.erase(entry.second.begin(), entry.second.end() - kMaxLogImagesPerFile);
    return out;
}

// The candidate's own images of a list, in log order, without later
// duplicates.
std::vector<const LogImage*> OwnImages(const ImagesByRecord& grouped, uint32_t record)
{
    std::vector<const LogImage*> out;
    auto it = grouped.find(record);
    if (it == grouped.end())
        return out;
    for (const LogImage* im : it->second)
        if (std::none_of(out.begin(), out.end(), [&](const LogImage* o) { return SameImage(*o, *im); }))
            out.push_back(im);
    return out;
}

struct GroupedImages {
    ImagesByRecord undo, redo, sizes;
};

class CandidateRebuild {
public:
    CandidateRebuild(const GroupedImages& images, const LogCandidate& c, uint32_t clusterBytes, uint64_t volumeBytes)
        : m_c(c), m_clusterBytes(clusterBytes), m_volumeBytes(volumeBytes),
          m_clusterLimit(volumeBytes / clusterBytes)
    {
        m_undo = OwnImages(images.undo, c.record);
        m_redo = OwnImages(images.redo, c.record);
        auto sizes = images.sizes.find(c.record);
        if (sizes != images.sizes.end())
            for (const LogImage* im : sizes->second)
                if (im->bytes.size() >= 24)
                    m_sizes.push_back(im);
        // An image that starts one byte into the run list lacks the header
        // byte of its first run: it gets the largest first byte of this
        // file's images that start at the run list.
        for (const auto* list : {&m_undo, &m_redo})
            for (const LogImage* im : *list)
                if (im->attributeOffset == c.runListOffset && !im->bytes.empty()) {
                    m_header = std::max(m_header, im->bytes[0]);
                    m_haveHeader = true;
                }
    }

    bool Build(LogRebuilt* out)
    {
        Decoded result;
        uint64_t size = 0;
        bool sized = false;
        if (!m_undo.empty()) {
            std::vector<const LogImage*> group = m_undo;
            std::stable_sort(group.begin(), group.end(), [](const LogImage* a, const LogImage* b) {
                return a->attributeOffset < b->attributeOffset;
            });
            std::vector<Decoded> fragments;
            if (group.front()->attributeOffset == group.back()->attributeOffset) {
                // All at one offset: the longest image, the later one on a
                // tie; a single image gives way to a longer redo image that
                // starts at the same or a lower offset.
                const LogImage* pick = group.front();
                for (const LogImage* im : group)
                    if (im->bytes.size() >= pick->bytes.size())
                        pick = im;
                if (group.size() == 1)
                    for (const LogImage* im : m_redo)
                        if (im->attributeOffset <= pick->attributeOffset && im->bytes.size() > pick->bytes.size())
                            pick = im;
                result = Decode(*pick);
                sized = SizeFor(result.clusters, false, &size);
                fragments.push_back(result);
            } else {
                // Images at the run list and one byte into it: each is a
                // fragment; the last whose clusters match the allocation of
                // one of the file's size images wins.
                for (const LogImage* im : group) {
                    Decoded d = Decode(*im);
                    if (!d.clusters)
                        continue;
                    uint64_t s = 0;
                    if (SizeFor(d.clusters, false, &s)) {
                        result = d;
                        size = s;
                        sized = true;
                    }
                    fragments.push_back(std::move(d));
                }
            }
            if (!sized)
                sized = MatchLargestSize(&result, &size);
            if (!sized && !result.clusters)
                for (const Decoded& f : fragments)
                    if (f.clusters > result.clusters)
                        result = f;
        } else if (!m_redo.empty()) {
            // Only redo images: the newest one that decodes.
            for (auto it = m_redo.rbegin(); it != m_redo.rend() && !result.clusters; ++it)
                result = Decode(**it);
            sized = SizeFor(result.clusters, false, &size);
        }
        if (!result.clusters)
            return false;
        if (!sized)
            size = result.clusters * m_clusterBytes;
        out->record = m_c.record;
        out->runs = std::move(result.runs);
        out->clusters = result.clusters;
        out->size = size;
        return true;
    }

private:
    Decoded Decode(const LogImage& im) const
    {
        Decoded d;
        if (im.attributeOffset == m_c.runListOffset) {
            d.runs = DecodeLogRunList(im.bytes.data(), im.bytes.size(), m_clusterLimit, m_c.compressed);
        } else {
            if (!m_haveHeader || im.bytes.empty())
                return d;
            std::vector<uint8_t> joined{m_header};
            joined.insert(joined.end(), im.bytes.begin(), im.bytes.end());
            d.runs = DecodeLogRunList(joined.data(), joined.size(), m_clusterLimit, m_c.compressed);
        }
        d.clusters = CountRunListClusters(d.runs);
        if (d.clusters > m_clusterLimit) {
            // More clusters than the volume has: not this file's runs.
            d.runs.clear();
            d.clusters = 0;
        }
        return d;
    }

    static uint64_t Allocated(const LogImage& im) { return platform::LoadLE64(im.bytes.data()); }
    static uint64_t FileSize(const LogImage& im) { return platform::LoadLE64(im.bytes.data() + 16); }

    // The file size of the newest size image whose allocation is clusters
    // whole clusters (only the file's largest allocation when largestOnly).
    bool SizeFor(uint64_t clusters, bool largestOnly, uint64_t* size) const
    {
        if (!clusters)
            return false;
        const uint64_t allocated = clusters * m_clusterBytes;
        uint64_t largest = 0;
        for (const LogImage* im : m_sizes)
            largest = std::max(largest, Allocated(*im));
        bool found = false;
        for (const LogImage* im : m_sizes) {
            const uint64_t fileSize = FileSize(*im);
            if (Allocated(*im) != allocated || (largestOnly && allocated != largest) || fileSize == 0
                || fileSize > allocated || fileSize > m_volumeBytes)
                continue;
            *size = fileSize;
            found = true;
        }
        return found;
    }

    // Redo images, then undo images: the first that decodes to the file's
    // largest allocation settles the result.
    bool MatchLargestSize(Decoded* result, uint64_t* size) const
    {
        for (const auto* list : {&m_redo, &m_undo})
            for (const LogImage* im : *list) {
                Decoded d = Decode(*im);
                uint64_t s = 0;
                if (!SizeFor(d.clusters, true, &s))
                    continue;
                if (d.clusters >= result->clusters) {
                    *result = std::move(d);
                    *size = s;
                } else {
                    *size = result->clusters * m_clusterBytes;
                }
                return true;
            }
        return false;
    }

    const LogCandidate& m_c;
    const uint64_t m_clusterBytes;
    const uint64_t m_volumeBytes;
    const uint64_t m_clusterLimit;
    std::vector<const LogImage*> m_undo, m_redo, m_sizes;
    uint8_t m_header = 0;
    bool m_haveHeader = false;
};

} // namespace

std::vector<LogRebuilt> RebuildLogRuns(const LogImages& images, const std::vector<LogCandidate>& candidates,
                                       uint32_t clusterBytes, uint64_t volumeBytes)
{
    std::vector<LogRebuilt> out;
    if (!clusterBytes || volumeBytes < clusterBytes)
        return out;
    GroupedImages grouped;
    grouped.undo = GroupByRecord(images.pairsUndo);
    grouped.redo = GroupByRecord(images.pairsRedo);
    grouped.sizes = GroupByRecord(images.sizesUndo);
    for (const LogCandidate& c : candidates) {
        LogRebuilt r;
        if (CandidateRebuild(grouped, c, clusterBytes, volumeBytes).Build(&r))
            out.push_back(std::move(r));
    }
    return out;
}

} // namespace ntfs
