// The movie box checker, the unit index walk and the movie box writer over
// any bytes: the checker and the walk end and read nothing out of bounds
// (box sizes of 0 and 1, lengths of 0 and past the end), and a movie box
// written from what the walk found checks clean against its media data.
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/MovieWriter.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    const ByteView view{data, uint64_t(size)};
    CheckMovieBoxTree(view);
    const MovieDescription d = DescribeMovie(view, false);

    // The start groups are the first bytes of the input, the walk runs over the rest.
    QSet<QByteArray> groups;
    for (size_t i = 0; i + 3 <= std::min<size_t>(size, 12); i += 3)
        groups.insert(QByteArray(reinterpret_cast<const char*>(data + i), 3));
    const QVector<UnitIndexEntry> entries = IndexVideoUnits(view, groups, nullptr);
    QVector<RebuiltSample> samples;
    uint64_t media = 0;
    for (const UnitIndexEntry& e : entries) {
        if (e.offset + e.size > size)
            __builtin_trap(); // every line lies inside the file
        if (e.kind == UnitIndexEntry::Zero)
            continue;
        samples.append({e.kind == UnitIndexEntry::Sound, uint32_t(e.size)});
        media += e.size;
    }
    MovieDescription m = d;
    m.videoTimeScale = 25000;
    m.videoSampleDelta = 1000;
    if (m.videoSampleDescription.isEmpty())
        m.videoSampleDescription = QByteArray::fromHex("00000010737473640000000000000000");
    const MovieBoxResult movie = WriteMovieBox(samples, 40, m);
    if (!movie.moov.isEmpty()) {
        const ByteView moov{reinterpret_cast<const unsigned char*>(movie.moov.constData()),
                            uint64_t(movie.moov.size())};
        const BoxTreeReport r = CheckMovieBox(moov, 40, 40 + media);
        if (!r.faults.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(r.faults.join(QLatin1Char('\n'))));
            __builtin_trap();
        }
    }
    return 0;
}
