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

HiddenMovieBox FindHiddenMovieBox(QIODevice& file, uint64_t fileSize, uint64_t after)
{
    HiddenMovieBox found;
    if (fileSize < after + 16)
        return found;
    const uint64_t from = std::max(after, fileSize > kHiddenMovieBoxReach ? fileSize - kHiddenMovieBoxReach : 0);
    if (!file.seek(qint64(from)))
        return found;
    const QByteArray tail = file.read(qint64(fileSize - from));
    if (uint64_t(tail.size()) != fileSize - from)
        return found;
    // The type at i, its size field before it, its first child after it.
    for (qint64 i = tail.size() - 12; i >= 4; --i) {
        if (std::memcmp(tail.constData() + i, "moov", 4) != 0)
            continue;
        const uint64_t box = from + uint64_t(i) - 4;
        const uint64_t size = HiddenMovieBoxBe32(tail.constData() + i - 4);
        if (box < after || size < 16 || size != fileSize - box || !IsMovieChild(tail.constData() + i + 8))
            continue;
        found.found = true;
        found.moovAt = box;
        break;
    }
    return found;
}

bool CopyWithBoxSize(QIODevice& in, uint64_t size, uint64_t boxAt, uint64_t boxSize, const QString& path,
                     const std::atomic<bool>* stop, QString* reason)
{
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
        at += uint64_t(data.size());
    }
    out.close();
    return true;
}

} // namespace video_engine
