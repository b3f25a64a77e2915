// Times the NTFS (or with --fat the FAT) quick scan of an image (a volume
// image, in any container form the disk layer reads) and reports what it
// found:
//   ntfs_bench IMAGE [--fat] [--deep] [--hash[=CODE,...]] [--collect]
// The scan files into the program's found list, as a scan of the program
// does (type view, and with --hash the hashing of every found file with the
// algorithms of the hash settings: codes 1 MD4 ... 15 Keccak-512, SHA-256
// when no code is given). --collect files into a plain collector instead.
// Prints "entries N seconds S" and the process's peak resident size.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: ntfs_bench IMAGE [--fat] [--deep] [--hash[=CODE,...]] [--collect]\n");
        return 2;
    }
    for (const QString& arg : args) {
        if (arg != QLatin1String("--hash") && !arg.startsWith(QLatin1String("--hash=")))
            continue;
        gApp.bHashDuringScanning = 1;
        gApp.lstHashAlgorithms = {5};
        if (arg.contains(QLatin1Char('='))) {
            gApp.lstHashAlgorithms.clear();
            for (const QString& code : arg.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                gApp.lstHashAlgorithms.append(code.toInt());
        }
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
    const bool deep = args.contains(QStringLiteral("--deep"));
    const bool collect = args.contains(QStringLiteral("--collect"));
    QElapsedTimer timer;
    size_t n = 0;
    auto scan = [&](auto& fs, ScannerCode code) {
        if (!fs.InitScanSource(source.get(), 0, 0))
            return false;
        timer.start();
        if (collect) {
            FoundCollector found;
            n = deep ? fs.StartDeepScan(found) : fs.StartQuickScan(found);
        } else {
            FoundListIntake intake(code, QStringLiteral("Volume"));
            n = deep ? fs.StartDeepScan(intake) : fs.StartQuickScan(intake);
            ResultSink::Instance().Flush();
        }
        return true;
    };
    if (args.contains(QStringLiteral("--fat"))) {
        CDosPartition fs;
        if (!scan(fs, ScannerCode::Fat))
            return 1;
    } else {
        NTFileSys fs;
        if (!scan(fs, ScannerCode::Ntfs))
            return 1;
    }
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
