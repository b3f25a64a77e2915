// CR3 files are ISO base media files: the full-size JPEG of the first track,
// the PRVW preview and the THMB thumbnail are copied out as "_1", "_2", "_3".
#include "photo_repair/raw/PreviewExtract.h"
#include "photo_repair/raw/PreviewWriter.h"

#include <map>

namespace {

using photo_raw::Candidate;
using photo_raw::PreviewJob;

// Positions in this code point at a box's four-letter type, not at the box's start; the 32-bit
// size is therefore at pos - 4.
bool TypeAt(PreviewJob& job, uint64_t pos, const char* type)
{
    return job.file.Matches(pos, type, 4);
}

} // namespace

// Walks the top-level boxes for landmarks, then writes thumbnail, preview and full-size image from
// them. A marker scan steps in when these give nothing usable.
void ExtractCr3Preview(PreviewTarget& target, const QString& path)
{
    PreviewJob job(target, path);
    if (!job.Opened())
        return;
    SourceFile& f = job.file;
    const uint64_t size = f.Size();

    bool isCr3 = false;
    uint64_t prvw = 0;
    uint64_t trak = 0;
    // Sum of the box sizes seen; it later serves as the upper limit for a believable track size.
    uint64_t bound = 0;
    uint64_t pos = 0;
    for (uint64_t step = 0; step < size && pos < size && !job.Aborted(); ++step) {
        const uint64_t t = pos;
        if (TypeAt(job, t, "ftyp")) {
            // With the type at offset 4 this text is expected at offset 64. Without it the walk
            // ends and only the marker scan remains.
            if (!f.Matches(t + 60, "CanonCR3", 8)) {
                isCr3 = false;
                break;
            }
            isCr3 = true;
            const uint32_t boxSize = f.U32(t - 4, true);
            bound += boxSize;
            // Adding the size to a type position lands on the next box's type. A size of 0 moves
            // one byte on, so the walk cannot stall.
            pos = boxSize ? t + boxSize : t + 1;
        } else if (TypeAt(job, t, "moov")) {
            const uint32_t boxSize = f.U32(t - 4, true);
            const uint32_t child = f.U32(t + 4, true);
            // The first child's type is at t + 8 and its size at t + 4. The next child's type
            // would be at t + 8 + child; trak lies 108 bytes beyond that.
            if (TypeAt(job, t + 8, "uuid"))
                trak = t + child + 116;
            bound += boxSize;
            pos = boxSize ? t + boxSize : t + 1;
        } else if (TypeAt(job, t, "uuid")) {
            const uint32_t boxSize = f.U32(t - 4, true);
            if (TypeAt(job, t + 32, "PRVW"))
                prvw = t + 32;
            bound += boxSize;
            pos = boxSize ? t + boxSize : t + 1;
        } else if (TypeAt(job, t, "mdat")) {
            const uint32_t boxSize = f.U32(t - 4, true);
            bound += boxSize == 1 ? f.U32(t + 12, true) : boxSize;
            break;
        } else {
            ++pos;
        }
    }

    // Ordered by index, so the names are reported as 1, 2, 3 although the files are written as 3,
    // 2, 1.
    std::map<int, QString> names;
    // Set by a nonzero thumbnail or preview length even if writing then fails, which rules out the
    // marker scan.
    bool foundLength = false;
    auto write = [&](const Candidate& c, int index) {
        const QString name = job.baseName + QStringLiteral("_%1.jpg").arg(index);
        if (job.WriteOne(c, name))
            names[index] = name;
    };

    if (isCr3) {
        uint64_t cmt1 = SourceFile::kNotFound;
        for (uint64_t at = 0; at < 512 && at < size; ++at) {
            if (TypeAt(job, at, "CMT1")) {
                cmt1 = at;
                break;
            }
        }
        uint64_t thmb = 0;
        if (cmt1 != SourceFile::kNotFound) {
            // Starts at the type that follows CMT1, hops over CMT2 to CMT4 by their sizes and
            // creeps bytewise over anything else.
            uint64_t p = cmt1 + f.U32(cmt1 - 4, true);
            while (p < size && !job.Aborted()) {
                if (TypeAt(job, p, "CMT2") || TypeAt(job, p, "CMT3") || TypeAt(job, p, "CMT4")) {
                    const uint32_t s = f.U32(p - 4, true);
                    if (s == 0)
                        break; // a box of size 0 would keep the search in place
                    p += s;
                } else if (TypeAt(job, p, "THMB")) {
                    thmb = p;
                    break;
                } else {
                    ++p;
                }
            }
        }
        if (thmb != 0) {
            const Candidate c{thmb + 20, f.U32(thmb + 12, true)};
            foundLength |= c.length != 0;
            write(c, 3);
        }
        if (prvw != 0 && prvw < size) {
            const Candidate c{prvw + 20, f.U32(prvw + 16, true)};
            foundLength |= c.length != 0;
            write(c, 2);
        }
        if (trak != 0 && trak < size) {
            const uint32_t n = f.U32(trak - 4, true);
            uint32_t sampleSize = 0;
            uint32_t chunkOffset = 0;
            if (n != 0 && n < bound) {
                // The sample size must come before co64, because the search ends there. At p + 16
                // is the low half of the first 64-bit chunk offset.
                for (uint64_t p = trak; p < trak + n && p < size && !job.Aborted(); ++p) {
                    if (TypeAt(job, p, "stsz")) {
                        sampleSize = f.U32(p + 8, true);
                    } else if (TypeAt(job, p, "co64")) {
                        chunkOffset = f.U32(p + 16, true);
                        break;
                    }
                }
            }
            if (sampleSize != 0)
                write({chunkOffset, sampleSize}, 1);
        }
    }

    // Runs only if no full-size image was written and neither smaller image had a length. Images
    // are numbered in file order from 3 down to 1.
    if (names.count(1) == 0 && !foundLength) {
        names.clear();
        uint64_t from = 0;
        for (int index = 3; index >= 1 && !job.Aborted(); --index) {
            uint64_t start = SourceFile::kNotFound;
            for (uint64_t p = from; !job.Aborted();) {
                const uint8_t soi[2] = {0xFF, 0xD8};
                p = f.Find(p, soi, 2, SourceFile::kNotFound, target.abort);
                if (p == SourceFile::kNotFound)
                    break;
                const uint8_t m = f.U8(p + 3);
                // A bare FF D8 is common in raw data, so a DQT, DHT or APP0 marker must follow it.
                if (f.U8(p + 2) == 0xFF && (m == 0xDB || m == 0xC4 || m == 0xE0)) {
                    start = p;
                    break;
                }
                ++p;
            }
            if (start == SourceFile::kNotFound)
                break;
            const uint8_t eoi[2] = {0xFF, 0xD9};
            const uint64_t end = f.Find(start + 4, eoi, 2, SourceFile::kNotFound, target.abort);
            if (end == SourceFile::kNotFound)
                break;
            // An image at offset 0 or one reaching the end of the file is not written, yet it
            // still uses up its index.
            if (start != 0 && end + 2 < size)
                write({start, end + 2 - start}, index);
            from = end + 2;
        }
    }
    if (target.outputs) {
        for (const auto& entry : names)
            *target.outputs << entry.second;
    }
}
