// The rebuild from the log on a large moov-less recording: a file of the
// given size is made from the media data of a small moov-less H.264 + PCM
// recording repeated, then indexed into an obfuscated log and rebuilt into
// a QuickTime movie with the sample video's description, as the engine does
// it (the damaged file read into memory first). Prints the seconds of each
// stage, the rate, and the peak resident memory.
//   video_rebuild_bench SAMPLE.mov MOOVLESS.mov WORKDIR [MiB]
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/LogRebuild.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace video_engine;

namespace {

QSet<QByteArray> StartGroupsOf(const QByteArray& movie)
{
    // The sample's video units, from its own tables: every unit of every
    // video chunk (ffmpeg's movies keep their samples back to back).
    QSet<QByteArray> groups;
    const ByteView v{reinterpret_cast<const unsigned char*>(movie.constData()), uint64_t(movie.size())};
    const int stco = movie.indexOf("stco");
    const int stsz = movie.indexOf("stsz");
    if (stco < 0 || stsz < 0)
        return groups;
    const uint32_t chunks = v.be32(uint64_t(stco) + 8);
    // Sample sizes and chunk layout: walk the units from each chunk start
    // while they look like units (the sample's first video chunk suffices).
    for (uint32_t c = 0; c < chunks; ++c) {
        uint64_t q = v.be32(uint64_t(stco) + 12 + 4 * c);
        for (int i = 0; i < 64 && v.has(q, 7) && v.data[q] == 0; ++i) {
            const uint32_t n = v.be32(q);
            const uchar h = v.data[q + 4];
            if (n == 0 || !(h == 0x65 || h == 0x41 || h == 0x01 || h == 0x21 || h == 0x25 || h == 0x61))
                break;
            groups.insert(v.bytes(q + 4, 3));
            q += 4 + n;
        }
    }
    return groups;
}

long PeakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: video_rebuild_bench SAMPLE.mov MOOVLESS.mov WORKDIR [MiB]\n");
        return 2;
    }
    const uint64_t target = (args.size() > 4 ? args[4].toULongLong() : 1024) << 20;
    QFile sampleFile(args[1]), smallFile(args[2]);
    if (!sampleFile.open(QIODevice::ReadOnly) || !smallFile.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray sample = sampleFile.readAll();
    const QByteArray small = smallFile.readAll();
    const int mdat = small.indexOf("mdat");
    if (mdat < 4)
        return 2;
    const QByteArray head = small.left(mdat + 4);
    const QByteArray body = small.mid(mdat + 4);

    // The large recording: the small one's media data repeated.
    const QString big = args[3] + QStringLiteral("/large-nomoov.mov");
    {
        QFile out(big);
        if (!out.open(QIODevice::WriteOnly))
            return 2;
        out.write(head);
        while (uint64_t(out.size()) + uint64_t(body.size()) <= target)
            out.write(body);
    }
    QElapsedTimer t;
    t.start();
    QFile in(big);
    if (!in.open(QIODevice::ReadOnly))
        return 2;
    std::vector<unsigned char> bytes(size_t(in.size()));
    in.read(reinterpret_cast<char*>(bytes.data()), qint64(bytes.size()));
    const ByteView damaged{bytes.data(), uint64_t(bytes.size())};
    const double readSeconds = t.nsecsElapsed() / 1e9;

    t.restart();
    const MovieDescription d =
        DescribeMovie(ByteView{reinterpret_cast<const unsigned char*>(sample.constData()), uint64_t(sample.size())},
                      false);
    const QVector<UnitIndexEntry> entries = IndexVideoUnits(damaged, StartGroupsOf(sample), nullptr);
    const double indexSeconds = t.nsecsElapsed() / 1e9;

    t.restart();
    const QString log = args[3] + QStringLiteral("/logFile.txt");
    {
        QFile f(log);
        if (!f.open(QIODevice::WriteOnly) || !WriteUnitIndexLines(f, 0x5eed, entries))
            return 2;
    }
    const double logSeconds = t.nsecsElapsed() / 1e9;

    t.restart();
    const QString out = args[3] + QStringLiteral("/rebuilt.mov");
    const LogRebuildResult r = RebuildFromLog(log, 0x5eed, damaged, d, out, nullptr);
    const double rebuildSeconds = t.nsecsElapsed() / 1e9;
    if (!r.ok) {
        std::fprintf(stderr, "rebuild failed: %s\n", qPrintable(r.reason));
        return 1;
    }
    const double mib = double(damaged.size) / double(1 << 20);
    std::printf("input            %.0f MiB, %d log lines (%llu video and %llu sound samples)\n", mib,
                int(entries.size()), static_cast<unsigned long long>(r.videoSamples),
                static_cast<unsigned long long>(r.soundSamples));
    std::printf("read into memory %.2f s\n", readSeconds);
    std::printf("unit index walk  %.2f s (%.0f MiB/s)\n", indexSeconds, mib / indexSeconds);
    std::printf("log lines        %.2f s\n", logSeconds);
    std::printf("rebuild          %.2f s (%.0f MiB/s)\n", rebuildSeconds, mib / rebuildSeconds);
    std::printf("peak memory      %.0f MiB\n", PeakKiB() / 1024.0);
    QFile::remove(big);
    QFile::remove(out);
    QFile::remove(log);
    return 0;
}
