#pragma once
// Test-side writer of NTFS journals: two restart pages, then record pages
// holding log records in order, fixed up for writing.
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

// Writes a journal: two restart pages, then record pages filled in order
// (a record that does not fit runs on into the data areas of the next
// pages), each page fixed up for writing.
class JournalWriter {
public:
    JournalWriter()
    {
        for (int i = 0; i < 2; ++i) {
            std::vector<uint8_t> p(kLogPageBytes, 0);
            std::memcpy(p.data(), "RSTR", 4);
            m_pages.push_back(p);
        }
    }
    void Add(const Rec& r)
    {
        std::vector<uint8_t> b(88, 0);
        platform::StoreLE64(b.data(), r.lsn);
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
        m_records.push_back(b);
    }
    std::vector<uint8_t> Bytes() const
    {
        std::vector<std::vector<uint8_t>> pages = m_pages;
        std::vector<uint8_t> cur = NewPage();
        size_t at = kLogPageHeaderBytes;
        for (const auto& r : m_records) {
            if (at + kLogRecordHeaderBytes > kLogPageBytes) {
                Close(cur, at, pages);
                cur = NewPage();
                at = kLogPageHeaderBytes;
            }
            size_t done = 0;
            while (done < r.size()) {
                const size_t n = std::min(r.size() - done, kLogPageBytes - at);
                std::memcpy(cur.data() + at, r.data() + done, n);
                done += n;
                at += n;
                if (done < r.size()) {
                    Close(cur, kLogPageBytes, pages);
                    cur = NewPage();
                    at = kLogPageHeaderBytes;
                }
            }
        }
        Close(cur, at, pages);
        std::vector<uint8_t> out;
        for (const auto& p : pages)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }

private:
    static std::vector<uint8_t> NewPage()
    {
        std::vector<uint8_t> p(kLogPageBytes, 0);
        std::memcpy(p.data(), "RCRD", 4);
        platform::StoreLE16(p.data() + 4, 40);
        platform::StoreLE16(p.data() + 6, 9);
        return p;
    }
    static void Close(std::vector<uint8_t>& p, size_t used, std::vector<std::vector<uint8_t>>& pages)
    {
        platform::StoreLE16(p.data() + 24, uint16_t(std::min<size_t>(used, kLogPageBytes)));
        platform::StoreLE64(p.data() + 8, pages.size());
        platform::StoreLE16(p.data() + 40, 0x0A0B);
        for (int i = 1; i <= 8; ++i) {
            std::memcpy(p.data() + 40 + 2 * i, p.data() + i * 512 - 2, 2);
            platform::StoreLE16(p.data() + i * 512 - 2, 0x0A0B);
        }
        pages.push_back(p);
    }
    std::vector<std::vector<uint8_t>> m_pages;
    std::vector<std::vector<uint8_t>> m_records;
};

inline std::vector<uint8_t> SizesImage(uint64_t allocated, uint64_t size)
{
    std::vector<uint8_t> b(24, 0);
    platform::StoreLE64(b.data(), allocated);
    platform::StoreLE64(b.data() + 8, size);
    platform::StoreLE64(b.data() + 16, size);
    return b;
}

} // namespace ntfstest
