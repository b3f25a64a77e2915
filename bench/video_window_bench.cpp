// The repairs that read a damaged file in windows instead of whole: a
// transport stream of the given size is made from a small one repeated, then
// repaired from the file (tables rebuilt, both passes) into /dev/null.
// Prints the seconds, the rate and the peak resident memory, which stays
// near one window however large the file.
//   video_window_bench SMALL.mts WORKDIR [MiB]
#include "video_repair/engine/containers/MtsRepair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>

using namespace video_engine;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: video_window_bench SMALL.mts WORKDIR [MiB]\n");
        return 2;
    }
    const uint64_t target = (args.size() > 3 ? args[3].toULongLong() : 1024) << 20;
    QFile small(args[1]);
    if (!small.open(QIODevice::ReadOnly))
        return 2;
    QByteArray body = small.readAll();
    body.truncate(body.size() / 192 * 192);
    // Its table packets gone, so that the repair makes and repeats new ones.
    for (int p = 0; p + 192 <= body.size(); p += 192) {
        const int pid = (uchar(body[p + 5]) & 0x1f) << 8 | uchar(body[p + 6]);
        if (pid == 0 || pid == 0x100)
            body.replace(p + 4, 188, QByteArray(188, '\0'));
    }
    const QString big = args[2] + QStringLiteral("/large.mts");
    {
        QFile out(big);
        if (!out.open(QIODevice::WriteOnly))
            return 2;
        while (uint64_t(out.size()) + uint64_t(body.size()) <= target)
            out.write(body);
    }
    QFile in(big);
    QFile sink(QStringLiteral("/dev/null"));
    if (!in.open(QIODevice::ReadOnly) || !sink.open(QIODevice::WriteOnly))
        return 2;
    QElapsedTimer t;
    t.start();
    FileWindowSource source(in, uint64_t(in.size()));
    const RepairOutcome r = RepairMtsFrom(source, nullptr, sink, nullptr);
    const double seconds = t.nsecsElapsed() / 1e9;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const double mib = double(in.size()) / double(1 << 20);
    std::printf("input        %.0f MiB, %s, %d logged pieces\n", mib, r.repaired ? "repaired" : qPrintable(r.reason),
                int(r.pieces.size()));
    std::printf("repair       %.2f s (%.0f MiB/s over two passes)\n", seconds, mib / seconds);
    std::printf("peak memory  %.0f MiB\n", u.ru_maxrss / 1024.0);
    QFile::remove(big);
    return r.repaired ? 0 : 1;
}
