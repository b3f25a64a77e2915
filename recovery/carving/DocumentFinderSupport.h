#pragma once
// Helpers of the size finders of documents, archives and data files: the
// document-kind marks they share with the dispatch, a byte view of a hit that
// re-reads its window as a walk or a search moves on, and text searches that
// never look past the source or the read.
#include "recovery/carving/FinderSupport.h"

#include <initializer_list>
#include <vector>

namespace carve {

// Marks of GlobalApp::carvedDocKind, one byte each. The dispatch names a
// document by them (Office, iWork and OpenDocument extensions).
enum DocKind : int {
    kKindWord = 0,
    kKindPresentation = 1,
    kKindSpreadsheet = 2,
    kKindNoOfficeMember = 3, // the fourth Office byte: no office member seen yet
    kKindCaptureOne = 4,
    kKindCompound = 6,       // a compound (OLE2) document: DOC, XLS, PPT
    kKindOfficeZip = 7,      // an office package: DOCX, XLSX, PPTX
    kKindPages = 14,
    kKindNumbers = 15,
    kKindKeynote = 16,
    kKindQuickLook = 17,
    kKindEpub = 18,
    kKindOpenDocument = 20,
    kKindOdt = 21,
    kKindOtt = 22,
    kKindOds = 23,
    kKindOdb = 24,
    kKindOts = 25,
    kKindOdm = 26,
    kKindOdp = 27,
    kKindOtp = 28,
};

inline uint8_t& Kind(int k) { return gApp.carvedDocKind[size_t(k)]; }
inline bool AnyKind(std::initializer_list<int> kinds)
{
    for (int k : kinds)
        if (gApp.carvedDocKind[size_t(k)])
            return true;
    return false;
}

constexpr uint64_t kNotFound = UINT64_MAX;

// The bytes of one hit, read through a window of whole units that moves to
// the unit holding the position asked for. The first read is small; each
// further read doubles up to the window size, so a walk through a large file
// reads it in large pieces while a small file costs a small read. Positions
// count from the start of the hit; nothing past the end of the source is
// handed out.
class HitBytes {
public:
    HitBytes(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint32_t windowBytes);
    bool IsAllocated() const { return m_max > 0; }
    // Bytes the source holds from the start of the hit (UINT64_MAX: unknown).
    uint64_t Left() const { return m_left; }
    uint32_t WindowBytes() const { return m_max; }
    // n bytes at pos, or null when they lie past the source, cannot be read
    // or are more than the window holds.
    const uint8_t* At(uint64_t pos, uint32_t n);
    bool Equals(uint64_t pos, const char* text, uint32_t n);
    bool Equals(uint64_t pos, const char* text) { return Equals(pos, text, uint32_t(std::strlen(text))); }
    // The first position in [from, to) where the bytes start; kNotFound when
    // there is none (or a read fails, or the scan is stopped).
    uint64_t Find(uint64_t from, uint64_t to, const char* needle, uint32_t n);
    uint64_t Find(uint64_t from, uint64_t to, const char* needle)
    {
        return Find(from, to, needle, uint32_t(std::strlen(needle)));
    }
    // The first of several texts: its position, and its index in *which.
    uint64_t FindAny(uint64_t from, uint64_t to, std::initializer_list<const char*> needles, int* which);
    // Line-end bytes at pos: CR LF, LF or CR (0 to 2).
    uint32_t LineEndAt(uint64_t pos);
    uint8_t Byte(uint64_t pos, bool* ok = nullptr);

private:
    bool Load(uint64_t pos, uint32_t need);
    bool Holds(uint64_t pos, uint64_t n) const
    {
        return m_loaded && pos >= m_base && n <= m_have && pos - m_base <= m_have - n;
    }

    RawFileSys& m_fs;
    uint8_t m_drive;
    int64_t m_start;
    uint32_t m_max;
    uint32_t m_next;
    std::vector<uint8_t> m_buffer;
    uint64_t m_base = 0;
    uint32_t m_have = 0;
    bool m_loaded = false;
    uint64_t m_left;
};

// A decimal number read by C library atoi rules from at most max bytes.
int64_t AtoiBytes(const uint8_t* p, uint32_t max);

// Stores a found length: accepted when it is at least one byte.
inline uint8_t AcceptLength(RawFoundFileRecord* rec, uint64_t length)
{
    if (length == 0 || length > uint64_t(INT64_MAX))
        return 0;
    rec->nSize = int64_t(length);
    if (rec->pFragments) {
        rec->pFragments->dwOffset0 = 0;
        rec->pFragments->dwLength0 = uint32_t(length);
    }
    return 1;
}

// Sets the found-name text from text taken out of a file: control
// characters become blanks and folder separators "-", blanks at the ends go.
void SetFoundName(const QString& text);

// Text up to the first byte of `stops`, a zero byte or max bytes (Latin-1).
QString TextUpTo(const uint8_t* p, uint32_t avail, uint32_t max, std::initializer_list<const char*> stops,
                 bool* ended = nullptr);

} // namespace carve
