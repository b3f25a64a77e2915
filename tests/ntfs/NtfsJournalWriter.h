#pragma once
// Test-side writer of NTFS journals as Windows lays them out: two restart
// pages, two copies of the newest record page, then the circular log area
// of record pages. Records are written in order, 8-byte aligned; one that
// does not fit the rest of a page goes on in the data areas of the pages
// that follow (across the end of the area to its start once the log goes
// round). Each record page carries the LSN of the last record that begins
// on it, the offset of that record when it runs on into the next page or
// else the offset of the free space, the record-end flag and the LSN of the
// last record that ends on it, and is fixed up for writing.
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "platform/Endian.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ntfstest {

using ntfs::kLogPageBytes;
using ntfs::kLogPageHeaderBytes;
using ntfs::kLogRecordHeaderBytes;
using ntfs::LogCandidate;

// One log record: which MFT record it changes and its two images.
struct Rec {
    uint64_t lsn;
    uint16_t op;
    const LogCandidate* target;
    uint16_t attributeOffset;
    std::vector<uint8_t> redo, undo;
};

class JournalWriter {
public:
    // areaPages: pages of the circular log area; 0 makes it as long as the
    // records need, so that the log never goes round.
    explicit JournalWriter(uint32_t areaPages = 0) : m_areaPages(areaPages) {}

    void Add(const Rec& r)
    {
        std::vector<uint8_t> b(88, 0);
        platform::StoreLE64(b.data(), r.lsn);
        platform::StoreLE32(b.data() + 32, 1); // client record
        platform::StoreLE16(b.data() + 48, r.op);
        platform::StoreLE16(b.data() + 50, r.op);
        platform::StoreLE16(b.data() + 52, 40);
        platform::StoreLE16(b.data() + 54, uint16_t(r.redo.size()));
        platform::StoreLE16(b.data() + 56, uint16_t(40 + ((r.redo.size() + 7) & ~size_t(7))));
        platform::StoreLE16(b.data() + 58, uint16_t(r.undo.size()));
        platform::StoreLE16(b.data() + 64, r.target->dataOffset);
        platform::StoreLE16(b.data() + 66, r.attributeOffset);
        platform::StoreLE16(b.data() + 68, r.target->clusterIndex);
        platform::StoreLE64(b.data() + 72, r.target->mftVcn);
        platform::StoreLE64(b.data() + 80, r.target->recordLcn);
        b.insert(b.end(), r.redo.begin(), r.redo.end());
        b.resize((b.size() + 7) & ~size_t(7), 0);
        b.insert(b.end(), r.undo.begin(), r.undo.end());
        b.resize((b.size() + 7) & ~size_t(7), 0);
        platform::StoreLE32(b.data() + 24, uint32_t(b.size() - 48));
        m_items.push_back(Item{r.lsn, b});
    }
    // Another record of the given length and LSN that names no MFT record
    // of interest (operation 0): filler that moves the following records.
    void AddFiller(uint64_t lsn, size_t clientBytes)
    {
        std::vector<uint8_t> b(kLogRecordHeaderBytes + ((clientBytes + 7) & ~size_t(7)), 0);
        platform::StoreLE64(b.data(), lsn);
        platform::StoreLE32(b.data() + 24, uint32_t(b.size() - 48));
        platform::StoreLE32(b.data() + 32, 1);
        m_items.push_back(Item{lsn, b});
    }
    // Closes the current page: the next record begins on a new page.
    void Flush() { m_items.push_back(Item{0, {}}); }

    // The journal's bytes.
    std::vector<uint8_t> Bytes() const
    {
        Layout();
        const size_t area = m_areaPages ? m_areaPages : std::max<size_t>(m_seq.size(), 1);
        std::vector<uint8_t> out((ntfs::kFirstLogAreaPage + area) * kLogPageBytes, 0xFF);
        for (int i = 0; i < 2; ++i) {
            uint8_t* p = out.data() + i * kLogPageBytes;
            std::memset(p, 0, kLogPageBytes);
            std::memcpy(p, "RSTR", 4);
        }
        for (size_t k = 0; k < m_seq.size(); ++k)
            std::memcpy(out.data() + PhysicalPage(k) * kLogPageBytes, m_seq[k].data(), kLogPageBytes);
        if (!m_seq.empty())
            for (int i = 2; i < 4; ++i)
                std::memcpy(out.data() + i * kLogPageBytes, m_seq.back().data(), kLogPageBytes);
        return out;
    }

    // Page of the file on which the i-th added item begins (after Bytes()).
    size_t StartPageOf(size_t i) const { return PhysicalPage(m_startSeq.at(i)); }
    size_t PagesWritten() const { return m_seq.size(); }

private:
    struct Item {
        uint64_t lsn;
        std::vector<uint8_t> bytes; // empty: flush
    };
    struct Page {
        std::vector<uint8_t> bytes = NewPage();
        uint64_t lastLsn = 0, lastEndLsn = 0;
        size_t freeOffset = kLogPageBytes;
        bool recordEnds = false;
    };

    size_t PhysicalPage(size_t k) const
    {
        return ntfs::kFirstLogAreaPage + (m_areaPages ? k % m_areaPages : k);
    }

    void Layout() const
    {
        m_seq.clear();
        m_startSeq.clear();
        Page cur;
        size_t at = kLogPageHeaderBytes;
        auto close = [&] {
            uint8_t* p = cur.bytes.data();
            platform::StoreLE64(p + 8, cur.lastLsn);
            platform::StoreLE32(p + 16, cur.recordEnds ? 1 : 0);
            platform::StoreLE16(p + 20, 1);
            platform::StoreLE16(p + 22, 1);
            platform::StoreLE16(p + 24, uint16_t(cur.freeOffset));
            platform::StoreLE64(p + 32, cur.lastEndLsn);
            platform::StoreLE16(p + 40, 0x0A0B);
            for (int i = 1; i <= 8; ++i) {
                std::memcpy(p + 40 + 2 * i, p + i * 512 - 2, 2);
                platform::StoreLE16(p + i * 512 - 2, 0x0A0B);
            }
            m_seq.push_back(cur.bytes);
            cur = Page();
            at = kLogPageHeaderBytes;
        };
        for (const Item& item : m_items) {
            if (item.bytes.empty()) {
                m_startSeq.push_back(m_seq.size());
                if (at > kLogPageHeaderBytes)
                    close();
                continue;
            }
            if (at + kLogRecordHeaderBytes > kLogPageBytes)
                close();
            m_startSeq.push_back(m_seq.size());
            const size_t begin = at;
            cur.lastLsn = item.lsn;
            size_t done = 0;
            bool first = true;
            while (true) {
                const size_t n = std::min(item.bytes.size() - done, kLogPageBytes - at);
                std::memcpy(cur.bytes.data() + at, item.bytes.data() + done, n);
                done += n;
                at += n;
                if (done == item.bytes.size())
                    break;
                // Runs on: the page names the record that begins on it.
                cur.freeOffset = first ? begin : kLogPageBytes;
                first = false;
                close();
                cur.lastLsn = item.lsn;
            }
            cur.recordEnds = true;
            cur.lastEndLsn = item.lsn;
            cur.freeOffset = at;
        }
        if (at > kLogPageHeaderBytes)
            close();
    }

    static std::vector<uint8_t> NewPage()
    {
        std::vector<uint8_t> p(kLogPageBytes, 0);
        std::memcpy(p.data(), "RCRD", 4);
        platform::StoreLE16(p.data() + 4, 40);
        platform::StoreLE16(p.data() + 6, 9);
        return p;
    }

    uint32_t m_areaPages;
    std::vector<Item> m_items;
    mutable std::vector<std::vector<uint8_t>> m_seq;  // pages in the order written
    mutable std::vector<size_t> m_startSeq;           // per item: its first page in that order
};

inline std::vector<uint8_t> SizesImage(uint64_t allocated, uint64_t size)
{
    std::vector<uint8_t> b(24, 0);
    platform::StoreLE64(b.data(), allocated);
    platform::StoreLE64(b.data() + 8, size);
    platform::StoreLE64(b.data() + 16, size);
    return b;
}

// A journal put on a volume in pieces: the clusters of the journal lie in
// the runs given (in file order), the rest of the volume holds filler.
struct ScatteredJournal {
    std::vector<uint8_t> volume;
    std::vector<ntfs::LogFileRun> runs;
};

inline ScatteredJournal Scatter(const std::vector<uint8_t>& journal, uint32_t clusterBytes,
                                const std::vector<ntfs::LogFileRun>& runs, uint64_t volumeClusters)
{
    ScatteredJournal s;
    s.runs = runs;
    s.volume.assign(volumeClusters * clusterBytes, 0xE5);
    size_t done = 0;
    for (const ntfs::LogFileRun& r : runs) {
        const size_t n = std::min<size_t>(journal.size() - done, r.clusterCount * clusterBytes);
        std::memcpy(s.volume.data() + r.firstCluster * clusterBytes, journal.data() + done, n);
        done += n;
    }
    return s;
}

} // namespace ntfstest
