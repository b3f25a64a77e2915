/*
 * Locates JPEG byte ranges inside an opened photo and copies them out unchanged as numbered files.
 * Ranges come from searches that begin at a given offset, or from SingleScan and MultiScan, which
 * walk the file for start markers and replace the candidates held so far. WriteCandidates then
 * checks and stores the three slots. The searches poll the abort flag, and an aborted search looks
 * the same as one that found nothing.
 */
#include "photo_repair/raw/PreviewWriter.h"

namespace photo_raw {

const uint8_t kSoiDqt[4] = {0xFF, 0xD8, 0xFF, 0xDB};
const uint8_t kSoiDht[4] = {0xFF, 0xD8, 0xFF, 0xC4};

namespace {
const uint8_t kPreviewWriterSoi[2] = {0xFF, 0xD8};
const uint8_t kPreviewWriterEoi[2] = {0xFF, 0xD9};
constexpr uint64_t kNone = SourceFile::kNotFound;
} // namespace

// When the open fails the file size stays 0, so the searches find nothing and WriteOne refuses
// every candidate.
PreviewJob::PreviewJob(PreviewTarget& t, const QString& path) : target(t)
{
    m_opened = file.Open(path);
    baseName = target.baseName.isEmpty() ? PreviewBaseName(path) : target.baseName;
}

bool PreviewJob::StartsWithSoi(const Candidate& c)
{
    return c.start < file.Size() && file.Matches(c.start, kPreviewWriterSoi, 2);
}

bool PreviewJob::CheckCandidates()
{
    bool any = false;
    for (Candidate& c : cand) {
        if (c.Empty())
            continue;
        // A dropped candidate leaves its slot empty and the others stay where they are, so output
        // numbers remain tied to slots.
        if (!StartsWithSoi(c))
            c = {};
        else
            any = true;
    }
    return any;
}

Candidate PreviewJob::JpegFrom(uint64_t start)
{
    if (start == kNone || start >= file.Size())
        return {};
    // The search begins behind the FF D8, and the length takes in both end bytes: start 100 with
    // FF D9 at 500 gives 402.
    const uint64_t end = file.Find(start + 2, kPreviewWriterEoi, 2, kNone, target.abort);
    if (end == kNone)
        return {};
    return {start, end + 2 - start};
}

Candidate PreviewJob::FirstJpeg(uint64_t from, const uint8_t* pattern)
{
    const uint64_t start = file.Find(from, pattern, 4, kNone, target.abort);
    if (start == kNone)
        return {};
    const uint64_t end = file.Find(start + 4, kPreviewWriterEoi, 2, kNone, target.abort);
    if (end == kNone)
        return {};
    return {start, end + 2 - start};
}

Candidate PreviewJob::JpegAfter(const Candidate& c, const uint8_t* pattern)
{
    // An empty candidate has start and length 0, so the search then begins at the top of the file.
    return FirstJpeg(c.start + c.length, pattern);
}

uint64_t PreviewJob::LastEoiFrom(uint64_t start)
{
    const uint64_t hit = file.FindLast(start, kPreviewWriterEoi, 2, target.abort);
    return hit == kNone ? 0 : hit + 2;
}

uint64_t PreviewJob::NextStart(uint64_t from, StartTest test)
{
    // Reads past the end give zero, so a marker cut off by the end of the file fails here without
    // a bounds check.
    auto follows = [&](uint64_t at, std::initializer_list<uint8_t> markers) {
        if (file.U8(at) != 0xFF)
            return false;
        const uint8_t m = file.U8(at + 1);
        for (uint8_t x : markers)
            if (m == x)
                return true;
        return false;
    };
    uint64_t pos = from;
    while (!Aborted()) {
        uint64_t p = kNone;
        uint64_t start = kNone;
        bool ok = false;
        if (test == StartTest::Mrw) {
            const uint8_t d8 = 0xD8;
            p = file.Find(pos, &d8, 1, kNone, target.abort);
            if (p == kNone)
                return kNone;
            // The hit is the D8 itself, whatever byte stands before it. SingleScan sets leadingFF
            // for this test so that the output still begins with FF D8.
            start = p;
            ok = follows(p + 1, {0xDB, 0xC4});
        } else if (test == StartTest::Erf) {
            const uint8_t eed8[2] = {0xEE, 0xD8};
            p = file.Find(pos, eed8, 2, kNone, target.abort);
            if (p == kNone)
                return kNone;
            start = p + 1;
            ok = follows(p + 2, {0xDB, 0xC4});
        } else {
            p = file.Find(pos, kPreviewWriterSoi, 2, kNone, target.abort);
            if (p == kNone)
                return kNone;
            start = p;
            switch (test) {
            case StartTest::Standard: ok = follows(p + 2, {0xDB, 0xC4}); break;
            case StartTest::Nrw:
            case StartTest::Pef: {
                ok = test == StartTest::Nrw ? follows(p + 2, {0xDB, 0xC4, 0xDA}) : follows(p + 2, {0xDB, 0xC4});
                if (ok) {
                    // Steps over the first segment, whose big-endian length counts its own two
                    // bytes, and tests the marker behind it. With p = 100 and a length of 132 at
                    // 104, the next marker must be at 236.
                    const uint64_t next = p + 4 + file.U16(p + 4, true);
                    ok = test == StartTest::Nrw ? follows(next, {0xDB, 0xC4}) : follows(next, {0xC0, 0xDB});
                }
                break;
            }
            case StartTest::DngLittle: ok = follows(p + 2, {0xDB, 0xEE, 0xC4}); break;
            case StartTest::DngBig: ok = follows(p + 2, {0xDB, 0xE0, 0xEE, 0xC4}); break;
            case StartTest::DngRoute3: ok = follows(p + 2, {0xE0, 0xDB, 0xC4}); break;
            case StartTest::DngOther: ok = follows(p + 2, {0xDB, 0xC4, 0xE0, 0xEE}); break;
            default: break;
            }
        }
        if (ok)
            return start;
        // Resuming one byte after a rejected hit keeps overlapping matches in reach and guarantees
        // progress.
        pos = p + 1;
    }
    return kNone;
}

void PreviewJob::SingleScan(StartTest test)
{
    for (Candidate& c : cand)
        c = {};
    if (test == StartTest::Mrw || test == StartTest::Erf)
        leadingFF = true;
    const uint64_t start = NextStart(0, test);
    if (start == kNone)
        return;
    const uint64_t end = file.Find(start + 3, kPreviewWriterEoi, 2, kNone, target.abort);
    if (end == kNone)
        return;
    // At least five bytes must follow the image: in a file of 1000 bytes an end marker at 993
    // passes and one at 994 does not.
    if (test == StartTest::DngLittle && end + 2 + 4 >= file.Size())
        return;
    cand[0] = {start, end + 2 - start};
}

void PreviewJob::MultiScan(StartTest test)
{
    for (Candidate& c : cand)
        c = {};
    uint64_t starts[3] = {0, 0, 0};
    uint64_t ends[3] = {0, 0, 0};
    int nStarts = 0;
    int nEnds = 0;
    uint64_t pos = 0;
    while (!Aborted()) {
        const uint64_t s = NextStart(pos, test);
        if (s == kNone)
            break;
        if (nStarts < 3)
            starts[nStarts] = s;
        ++nStarts;
        const uint64_t e = file.Find(s + 4, kPreviewWriterEoi, 2, kNone, target.abort);
        if (e == kNone)
            break;
        if (e + 2 + 4 < file.Size()) {
            if (nEnds < 3)
                ends[nEnds] = e + 2;
            ++nEnds;
        }
        pos = e + 1;
    }
    if (nStarts == 0 || nEnds == 0)
        return;
    if (ends[0] > starts[0])
        cand[0] = {starts[0], ends[0] - starts[0]};
    // The second candidate is the third image when there is one, otherwise the second; 0 marks an
    // unused slot. Further images are counted but not kept.
    const uint64_t s2 = starts[2] ? starts[2] : starts[1];
    const uint64_t e2 = ends[2] ? ends[2] : ends[1];
    if (s2 != 0 && e2 > s2)
        cand[1] = {s2, e2 - s2};
}

bool PreviewJob::WriteOne(const Candidate& c, const QString& name)
{
    // Start and length are each below the file size before they are added, so the sum cannot wrap
    // around.
    const uint64_t size = file.Size();
    // A range that does not lie wholly inside the file is no preview.
    if (c.length == 0 || c.length >= size || c.start >= size || c.start + c.length > size)
        return false;
    QDir().mkdir(target.outputFolder);
    QFile out(target.outputFolder + QLatin1Char('/') + name);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = true;
    if (leadingFF)
        ok = out.write("\xFF", 1) == 1;
    uint64_t done = 0;
    while (ok && done < c.length) {
        const size_t piece = size_t(std::min<uint64_t>(1 << 20, c.length - done));
        const QByteArray block = file.ReadBlock(c.start + done, piece);
        ok = out.write(block) == block.size();
        done += piece;
    }
    out.close();
    // A failed copy leaves no partial file behind, and a name enters the written list only after
    // its last byte was accepted.
    if (!ok) {
        out.remove();
        return false;
    }
    written << name;
    return true;
}

void PreviewJob::WriteCandidates(const QString& extension)
{
    for (int i = 0; i < 3; ++i)
        WriteOne(cand[i], baseName + QStringLiteral("_%1").arg(i + 1) + extension);
    // The whole list is appended, including names from earlier WriteOne calls, so a second call on
    // the same job would report them again.
    if (target.outputs)
        *target.outputs << written;
}

} // namespace photo_raw
