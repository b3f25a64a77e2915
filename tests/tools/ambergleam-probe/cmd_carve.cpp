// ambergleam-probe carve [--db FILE] [--untick ID]... [--removable] [--sector-size N] [--no-dump] IMAGE:
// runs the raw carving pass over IMAGE (a source without a file system, read
// in large sequential blocks through its container: raw, E01, VMDK, …) and prints the found-list dump, with the
// SHA-256 of each carved file (--no-dump: the summary only, for timing).
// A summary goes to standard error. --untick: the type is left out as when
// the user unticks it before the scan.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SourceContainer.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeEditor.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int kDumpDigestCode = 5; // SHA-256 in the hash settings' codes

int RunCarve(const QStringList& argsIn)
{
    QStringList args = argsIn;
    QString db;
    bool removable = false;
    bool dump = true;
    uint32_t sectorSize = 512;
    QList<uint16_t> unticked;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--db") && !args.isEmpty()) {
            db = args.takeFirst();
        } else if (opt == QLatin1String("--untick") && !args.isEmpty()) {
            unticked.append(uint16_t(args.takeFirst().toUInt()));
        } else if (opt == QLatin1String("--no-dump")) {
            dump = false;
        } else if (opt == QLatin1String("--removable")) {
            removable = true;
        } else if (opt == QLatin1String("--sector-size") && !args.isEmpty()) {
            sectorSize = args.takeFirst().toUInt();
        } else {
            ProbeErr(QStringLiteral("carve: unknown option %1").arg(opt));
            return 2;
        }
    }
    if (args.size() != 1 || (sectorSize != 512 && sectorSize != 4096)) {
        ProbeErr(QStringLiteral("usage: carve [--db FILE] [--untick ID]... [--removable] [--sector-size 512|4096] [--no-dump] IMAGE"));
        return 2;
    }
    if (db.isEmpty()) {
        const QString bin = QString::fromLocal8Bit(qgetenv("AG_BIN_DIR"));
        db = (bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin") : bin)
             + QStringLiteral("/HeaderFile64.cfg");
    }
    gApp.nProductCode = kProductDataRecovery;
    gApp.strHeaderFilePath = QDir::cleanPath(db);
    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    if (!report.opened) {
        ProbeErr(QStringLiteral("carve: cannot open %1").arg(gApp.strHeaderFilePath));
        return 1;
    }
    for (uint16_t id : unticked) {
        if (!SetFileTypeSelected(gApp, id, false)) {
            ProbeErr(QStringLiteral("carve: no file type %1 to untick").arg(id));
            FreeFileTypeLists();
            return 1;
        }
    }
    QString error;
    std::shared_ptr<ByteSource> image = OpenSourceContainer(args.first(), &error);
    if (!image) {
        ProbeErr(QStringLiteral("carve: cannot read %1: %2").arg(args.first(), error));
        FreeFileTypeLists();
        return 1;
    }
    ByteSourceCarveReader source(image);
    // The dump's digests are made while the pass carves, from the bytes it
    // read (as the hashing during the scan does): the card is read once.
    FreeFoundHashes();
    gApp.bHashDuringScanning = dump ? 1 : 0;
    gApp.lstHashAlgorithms = dump ? QList<int>{kDumpDigestCode} : QList<int>{};
    RawSourceCarveOptions options;
    options.reader = &source;
    options.sectorFactor = sectorSize / 512;
    options.removable = removable;
    options.volumeName = QFileInfo(args.first()).fileName();
    const RawSourceCarveResult result = CarveRawSource(options);

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        FreeFileTypeLists();
        return 1;
    }
    const bool written = !dump || WriteFoundListDump(
        out, 0,
        [&](const FoundFileRecord& rec, FileHash& hash) {
            return HashCarvedFileData(source, 0, options.sectorFactor, rec, hash);
        },
        -1, [](const FoundFileRecord& rec) { return FoundFileDigest(rec, kDumpDigestCode); });
    out.flush();
    ProbeErr(QStringLiteral("carve: %1 files, %2 units examined; movie pieces: %3 header, %4 data, %5 index, "
                            "%6 joined")
                 .arg(result.filesFound)
                 .arg(result.unitsExamined)
                 .arg(result.headerPieces)
                 .arg(result.dataPieces)
                 .arg(result.indexPieces)
                 .arg(result.joinedMovies));
    FreeFoundList();
    FreeFoundHashes();
    FreeAllVideoPieces();
    FreeFileTypeLists();
    return written ? 0 : 1;
}

} // namespace

const ProbeCommand kProbeCarve{"carve", "[--db FILE] [--untick ID]... [--removable] [--sector-size 512|4096] [--no-dump] IMAGE", RunCarve};
