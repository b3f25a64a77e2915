#pragma once
// The common frame of the preview extractors: the open file, the candidates,
// the JPEG searches and fallback scans, and the writing of the outputs.
#include "photo_repair/raw/PreviewExtract.h"
#include "photo_repair/raw/SourceFile.h"

#include <QDir>
#include <QFile>

namespace photo_raw {

extern const uint8_t kSoiDqt[4];
extern const uint8_t kSoiDht[4];

// A preview's byte range; start 0 and length 0 mean none.
struct Candidate {
    uint64_t start = 0;
    uint64_t length = 0;
    bool Empty() const { return start == 0 && length == 0; }
};

// What may follow FF D8 for a scan to take it as an image start.
enum class StartTest {
    Standard,
    Nrw,
    Pef,
    DngLittle,
    DngBig,
    DngRoute3,
    DngOther,
    Mrw,
    Erf
};

class PreviewJob {
public:
    PreviewJob(PreviewTarget& target, const QString& path);

    bool Opened() const { return m_opened; }
    bool Aborted() const { return target.abort && target.abort->load(std::memory_order_relaxed); }
    bool StartsWithSoi(const Candidate& c);
    // Clears every candidate that does not start with FF D8; true when one is left.
    bool CheckCandidates();

    // From START (kNotFound: none) to just past the first FF D9 after it.
    Candidate JpegFrom(uint64_t start);
    // The first image starting with the four bytes PATTERN at or after FROM.
    Candidate FirstJpeg(uint64_t from, const uint8_t* pattern);
    // The image that follows candidate C (searched with FF D8 FF DB unless told).
    Candidate JpegAfter(const Candidate& c, const uint8_t* pattern = kSoiDqt);
    // Just past the last FF D9 at or after START, or 0.
    uint64_t LastEoiFrom(uint64_t start);
    // The first image start at or after FROM by TEST, or kNotFound.
    uint64_t NextStart(uint64_t from, StartTest test);

    void SingleScan(StartTest test);
    void MultiScan(StartTest test);

    // Writes candidates 1, 2 (and 3) that are valid, as base + "_N" + EXT.
    void WriteCandidates(const QString& extension);
    // Writes one candidate as NAME; false when it is not valid or cannot be written.
    bool WriteOne(const Candidate& c, const QString& name);

    PreviewTarget& target;
    SourceFile file;
    QString baseName;
    Candidate cand[3];
    bool leadingFF = false; // ERF and MRW: the outputs begin with one FF byte
    QStringList written;    // names written by this call

private:
    bool m_opened = false;
};

} // namespace photo_raw
