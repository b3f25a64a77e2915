// Times the NTFS quick scan of an image (a volume image, in any container
// form the disk layer reads) and reports what it found:
//   ntfs_bench IMAGE [--deep]
// Prints "entries N seconds S" and the process's peak resident size.
#include "recovery/disk/DriveByteSource.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/fs/ntfs/NTFileSys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ntfs_bench IMAGE [--deep]\n");
        return 2;
    }
    RegisterImageContainers();
    DriveSourceWindow whole;
    whole.imagePath = args[1];
    QString error;
    const std::unique_ptr<ByteSource> source = OpenDriveByteSource(whole, &error);
    if (!source) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(args[1]), qPrintable(error));
        return 1;
    }
    NTFileSys fs;
    if (!fs.InitScanSource(source.get(), 0, 0))
        return 1;
    FoundCollector found;
    QElapsedTimer timer;
    timer.start();
    const size_t n = args.contains(QStringLiteral("--deep")) ? fs.StartDeepScan(found) : fs.StartQuickScan(found);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    long peakKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                peakKb = line.mid(6).trimmed().split(' ').value(0).toLong();
    std::printf("entries %zu seconds %.3f peak_kib %ld\n", n, seconds, peakKb);
    return 0;
}
