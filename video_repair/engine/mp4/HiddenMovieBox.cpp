/*
 * Finds a movie box by scanning raw bytes instead of walking the box sizes, and writes a copy of a
 * file with one box's size field replaced. The search reads a stretch at the end of the file and,
 * if no candidate passes there, one just after the given position; both put each offset through
 * the same test. The copy is a separate step that takes the box position and size from its caller
 * and shares no state with the search.
 */
#include "video_repair/engine/mp4/HiddenMovieBox.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace video_engine {

namespace {

uint32_t HiddenMovieBoxBe32(const char* p)
{
    // Unsigned bytes matter: a plain char of 0x80 or more could be sign-extended and spoil the
    // higher bits.
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
}

// The boxes a movie box begins with.
bool IsMovieChild(const char* type)
{
    for (const char* t : {"mvhd", "trak", "udta", "iods", "meta", "prfl", "cmov", "mvex"})
        if (std::memcmp(type, t, 4) == 0)
            return true;
    return false;
}

} // namespace

namespace {

// The movie box whose type lies at i of bytes (read from the file at from),
// if it is one.
bool MovieBoxAt(const QByteArray& bytes, qint64 i, uint64_t from, uint64_t fileSize, uint64_t after,
                HiddenMovieBox* found)
{
    // Four bytes before the type hold the size; the twelve from i on hold the type, then the first
    // child's size and type.
    if (i < 4 || i + 12 > bytes.size() || std::memcmp(bytes.constData() + i, "moov", 4) != 0)
        return false;
    const uint64_t box = from + uint64_t(i) - 4;
    const uint64_t size = HiddenMovieBoxBe32(bytes.constData() + i - 4);
    // The order counts: box is below fileSize, so the subtraction cannot wrap. A size of 0 or 1,
    // which MP4 gives special meanings, is refused as under 16.
    if (box < after || size < 16 || size > fileSize - box || !IsMovieChild(bytes.constData() + i + 8))
        return false;
    found->found = true;
    found->moovAt = box;
    found->moovSize = size;
    return true;
}

QByteArray ReadRange(QIODevice& file, uint64_t from, uint64_t to)
{
    if (to <= from || !file.seek(qint64(from)))
        return QByteArray();
    QByteArray bytes = file.read(qint64(to - from));
    // A short read gives an empty array, so the scan loops simply find nothing.
    return uint64_t(bytes.size()) == to - from ? bytes : QByteArray();
}

} // namespace

HiddenMovieBox FindHiddenMovieBox(QIODevice& file, uint64_t fileSize, uint64_t after)
{
    HiddenMovieBox found;
    if (fileSize < after + 16)
        return found;
    // Near the end, where a camera or ffmpeg writes it after the media data.
    const uint64_t from = std::max(after, fileSize > kHiddenMovieBoxReach ? fileSize - kHiddenMovieBoxReach : 0);
    const QByteArray tail = ReadRange(file, from, fileSize);
    // Backwards, so that the last match wins.
    for (qint64 i = tail.size() - 12; i >= 4; --i)
        if (MovieBoxAt(tail, i, from, fileSize, after, &found))
            return found;
    // Near the start, before media data that follows it.
    const uint64_t headEnd = std::min(fileSize, std::min(from, after + kHiddenMovieBoxHeadReach) + 12);
    const QByteArray head = ReadRange(file, after, headEnd);
    for (qint64 i = 4; i + 12 <= head.size(); ++i)
        if (MovieBoxAt(head, i, after, fileSize, after, &found))
            return found;
    return found;
}

bool CopyWithBoxSize(QIODevice& in, uint64_t size, uint64_t boxAt, uint64_t boxSize, const QString& path,
                     const std::atomic<bool>* stop, QString* reason)
{
    // Checked before the output is opened, so a refusal leaves any file at path untouched.
    if (boxSize < 8 || boxSize > 0xFFFFFFFFull || boxAt + 4 > size) {
        *reason = QStringLiteral("the media data box is larger than its size field can say");
        return false;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *reason = QStringLiteral("the work folder cannot be written");
        return false;
    }
    const auto fail = [&](const QString& why) {
        out.close();
        QFile::remove(path);
        *reason = why;
        return false;
    };
    if (!in.seek(0))
        return fail(QStringLiteral("the damaged file cannot be read"));
    const qint64 chunk = 4 << 20;
    for (uint64_t at = 0; at < size;) {
        if (stop && stop->load())
            return fail(QStringLiteral("stopped"));
        QByteArray data = in.read(qint64(std::min<uint64_t>(uint64_t(chunk), size - at)));
        if (data.isEmpty())
            return fail(QStringLiteral("the damaged file cannot be read at byte %1").arg(at));
        // The size field, where it lies in this piece.
        for (uint64_t k = 0; k < 4; ++k) {
            const uint64_t byte = boxAt + k;
            if (byte >= at && byte < at + uint64_t(data.size()))
                data[int(byte - at)] = char(boxSize >> (24 - 8 * k));
        }
        if (out.write(data) != data.size())
            return fail(QStringLiteral("the work folder cannot be written"));
        // Advances by what was read, which may be less than asked.
        at += uint64_t(data.size());
    }
    out.close();
    return true;
}

} // namespace video_engine
