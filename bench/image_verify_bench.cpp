// Times the verification of a case image by hash: the digest of the
// image's data through its own reader (EWF, AFF or raw fragments), as the
// verify page's worker computes it.
//   image_verify_bench IMAGE KIND [ALGORITHM]
// KIND is the parser's image type (1 E01/S01, 2 DD fragments, 3 AFF, 5 IMG,
// 6 BIN, 7 Ex01); ALGORITHM a hash catalogue identifier (default 2, MD5).
// Prints the digest, the bytes, the seconds (wall and processor) and MiB/s.
#include "recovery/forensic/HashLookupThreads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: image_verify_bench IMAGE KIND [ALGORITHM]\n");
        return 2;
    }
    const QString image = QString::fromLocal8Bit(argv[1]);
    const uint32_t kind = uint32_t(QByteArray(argv[2]).toUInt());
    const int algorithm = argc > 3 ? QByteArray(argv[3]).toInt() : 2;
    forensic::ThreadVerifyImageHash worker;
    quint64 bytes = 0;
    int rc = 1;
    QObject::connect(&worker, &forensic::ThreadVerifyImageHash::ProgressRange, [&](quint64 b) { bytes = b; });
    QObject::connect(&worker, &forensic::ThreadVerifyImageHash::VerifyFinished,
                     [&](bool ok, const QString& digest, bool, const QString& error, bool) {
                         if (ok)
                             std::printf("%s\n", digest.toLatin1().constData());
                         else
                             std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
                         rc = ok ? 0 : 1;
                         app.quit();
                     });
    QElapsedTimer wall;
    wall.start();
    const double cpu0 = CpuSeconds();
    worker.Start(image, kind, algorithm, QString());
    app.exec();
    worker.wait();
    const double seconds = wall.elapsed() / 1000.0;
    std::printf("%llu bytes, %.2f s wall, %.2f s processor, %.1f MiB/s\n", static_cast<unsigned long long>(bytes),
                seconds, CpuSeconds() - cpu0, seconds > 0 ? bytes / 1048576.0 / seconds : 0.0);
    return rc;
}
