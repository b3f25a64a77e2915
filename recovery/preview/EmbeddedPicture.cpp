/*
 * Finds a JPEG inside a recovered file and copies it to a temporary file that can be opened by
 * itself. ExtractEmbeddedPicture takes the two recorded ranges in order, has ReadEmbeddedRange
 * fetch the bytes through the scan's block source, and writes the first result that Decodes
 * accepts. A range that fails a check moves on to the next, while a stop or a failed write ends
 * the search.
 */
#include "recovery/preview/EmbeddedPicture.h"

#include "recovery/fs/shared/CarvedRunReader.h"
#include "recovery/preview/PreviewTemp.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace preview {

namespace {

// Blocks per read of a picture's span.
constexpr uint32_t kBlocksPerRead = 8;

// Whether bytes decode as a picture (decoded small: only whether it loads
// counts here).
bool Decodes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // The size comes from the picture's header, so most foreign data is turned away here before
    // any pixel is decoded.
    if (!size.isValid() || size.isEmpty())
        return false;
    // Integer scaling can round a side to zero: 6400 x 10 becomes 64 x 0, which expandedTo raises
    // to 64 x 1.
    reader.setScaledSize(size.scaled(QSize(64, 64), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}

} // namespace

// Only a record with bFragmentMode 8 holds the ranges, as four 32-bit values in pFragments:
// offset, length, offset, length. On false the caller's array is left unset.
bool EmbeddedPictureRanges(const FoundFileRecord& rec, uint32_t ranges[4])
{
    if (rec.bFragmentMode != 8 || !rec.pFragments)
        return false;
    std::memcpy(ranges, rec.pFragments, 4 * sizeof(uint32_t));
    return true;
}

bool HasEmbeddedPicture(const FoundFileRecord& rec)
{
    uint32_t r[4];
    // The ranges are fetched first because r has no values until that call succeeds.
    return EmbeddedPictureRanges(rec, r) && ((r[0] && r[1]) || (r[2] && r[3]));
}

QByteArray ReadEmbeddedRange(const CameraMovieSource& source, uint64_t firstBlock, uint32_t offset, uint32_t length,
                             const QString& foundName, bool* complete, const std::atomic<bool>* stop)
{
    if (complete)
        *complete = false;
    const uint64_t S = 512ull * (source.unit ? source.unit : 1);
    QByteArray out;
    carvedruns::Feed feed;
    feed.goOn = [stop] { return !(stop && stop->load()); };
    feed.take = [&out](const char* data, size_t len) {
        out.append(data, int(len));
        return true;
    };
    // Offsets count bytes and need not fall on a block edge: with unit 1, block 100 and offset 300
    // the run starts at byte 51500.
    const std::vector<CarvedFilePiece> run{{firstBlock * S + offset, length}};
    const carvedruns::End end = carvedruns::FeedRuns(source, 0, run, uint32_t(kBlocksPerRead * S), feed);
    // An incomplete read still returns its bytes, with *complete left false; the caller finds out
    // by decoding whether they are usable.
    if (end != carvedruns::End::Whole && end != carvedruns::End::Incomplete)
        return QByteArray();
    if (complete)
        *complete = end == carvedruns::End::Whole;
    // Two RAW formats store the start-of-image mark of their preview wrongly.
    const QString upper = foundName.toUpper();
    uint8_t* p = reinterpret_cast<uint8_t*>(out.data());
    // The bytes are checked before they are changed, so a preview that already starts with 0xFF
    // 0xD8 stays as it is. For ".MRW", 00 D8 FF becomes FF D8 FF.
    if (upper.contains(QLatin1String(".ERF")) && out.size() >= 1 && p[0] == 0xEE) {
        p[0] = 0xFF;
    } else if (upper.contains(QLatin1String(".MRW")) && out.size() >= 3 && p[1] == 0xD8 && p[2] == 0xFF) {
        p[0] = 0xFF;
        p[1] = 0xD8;
    }
    return out;
}

DataOutcome ExtractEmbeddedPicture(const FoundFileRecord& rec, const QString& foundName, int64_t limit,
                                   QString* path, const std::atomic<bool>* stop)
{
    if (path)
        path->clear();
    uint32_t ranges[4];
    if (!EmbeddedPictureRanges(rec, ranges))
        return DataOutcome::NotSupported;
    CameraMovieSource source;
    uint64_t first = 0;
    if (!FoundDataStartOf(rec, &source, &first) || !source.read)
        return DataOutcome::NotSupported;
    // Holds the reason the latest pair was passed over, and is returned when neither yields a
    // picture. With both pairs zero it stays Unreadable.
    DataOutcome last = DataOutcome::Unreadable;
    bool firstAttempt = true;
    for (int pair = 0; pair < 2; ++pair) {
        const uint32_t offset = ranges[2 * pair];
        const uint32_t length = ranges[2 * pair + 1];
        if (offset == 0 || length == 0)
            continue;
        // A negative limit means no limit. The second pair is still tried, as it may be smaller.
        if (limit >= 0 && int64_t(length) > limit) {
            last = DataOutcome::TooLarge;
            continue;
        }
        // The picture must lie inside the file it was found in.
        if (rec.nSize > 0 && (uint64_t(offset) >= uint64_t(rec.nSize) || length > uint64_t(rec.nSize) - offset)) {
            // With nSize 1000 and offset 900, a length of 100 passes and 101 is refused. Comparing
            // with the remainder avoids adding two 32-bit values that could wrap.
            last = DataOutcome::Unreadable;
            continue;
        }
        // The start-of-image mend belongs to the first picture tried.
        bool complete = false;
        const QByteArray bytes =
            ReadEmbeddedRange(source, first, offset, length, firstAttempt ? foundName : QString(), &complete, stop);
        firstAttempt = false;
        // Checked before the bytes are judged, since a stopped read returns none and would
        // otherwise count as Unreadable.
        if (stop && stop->load())
            return DataOutcome::Stopped;
        if (bytes.isEmpty() || !Decodes(bytes)) {
            last = DataOutcome::Unreadable;
            continue;
        }
        const QString target = PreviewTempPath(QStringLiteral("picture.jpg"));
        QFile out(target);
        // NewOnly makes the open fail if the file exists, so no other copy is overwritten.
        if (target.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return DataOutcome::Unreadable;
        const bool written = out.write(bytes) == bytes.size();
        out.close();
        if (!written) {
            QFile::remove(target);
            return DataOutcome::Unreadable;
        }
        if (path)
            *path = target;
        return complete ? DataOutcome::Complete : DataOutcome::Incomplete;
    }
    return last;
}

} // namespace preview
