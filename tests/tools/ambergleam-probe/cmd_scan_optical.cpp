// The optical part of "ambergleam-probe scan": the disc's sessions, tracks,
// volumes and entries, each file read back through the reader.
#include "tests/tools/ambergleam-probe/ProbeOptical.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "tests/tools/ambergleam-probe/ProbeCommand.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

bool ProbeIsOpticalSource(const QString& path)
{
    if (path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive))
        return true;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISBLK(st.st_mode))
        return QFileInfo(path).fileName().startsWith(QLatin1String("sr"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(16 * 2048))
        return false;
    const QByteArray d = f.read(8);
    if (d.size() == 8 && d.mid(1, 5) == "CD001")
        return true;
    // A UDF disc without ISO 9660: its volume recognition sequence.
    for (int s = 16; s < 20; ++s) {
        if (!f.seek(qint64(s) * 2048))
            return false;
        const QByteArray v = f.read(6);
        if (v.size() == 6 && (v.mid(1, 5) == "BEA01" || v.mid(1, 4) == "NSR0"))
            return true;
    }
    return false;
}

int ProbeScanOptical(const QString& path, bool deep)
{
    Q_UNUSED(deep)
    QString error;
    std::unique_ptr<optical::DiscMedium> medium = optical::OpenDiscMedium(path, &error);
    if (!medium) {
        ProbeErr(QStringLiteral("scan: cannot open %1: %2").arg(path, error));
        return 1;
    }
    CCDInfo info;
    optical::OpticalDriveRecord* rec = info.AddMedium(*medium, path);
    info.ChooseDrive(rec);
    FreeFoundList();
    optical::FoundListOpticalBuilder builder(QStringLiteral("Disc"));
    CDFilesys scanner(&info, medium.get(), &builder);
    if (rec->noReadableMedium)
        scanner.StartRawScan();
    else if (rec->discContent == 1)
        scanner.ReadAudioTracks(0, 0, 0);
    else
        scanner.ScanDisc();
    for (const optical::DiscSessionRecord& s : rec->sessions)
        ProbeErr(QStringLiteral("# session %1 start %2 end %3 mode %4 fs \"%5\" label \"%6\" primary %7 supplementary %8 boot %9")
                     .arg(s.number).arg(s.firstTrackStart).arg(s.end).arg(s.sectorMode).arg(s.fileSystemName, s.volumeLabel)
                     .arg(s.primaryCount).arg(s.supplementaryCount).arg(s.bootRecord ? 1 : 0));
    const optical::OpticalScanStats& st = scanner.Stats();
    ProbeErr(QStringLiteral("# optical content %1 family %2 unreadable %3 broken %4 skipped %5 cycles %6 lost %7 rebuilt %8 rawread %9")
                 .arg(rec->discContent).arg(rec->discFamily).arg(st.unreadableSectors).arg(st.brokenDirectories)
                 .arg(st.recordsSkipped).arg(st.cyclesCut).arg(st.lostDirectories).arg(st.rootsRebuilt).arg(st.rawSectorsRead));
    for (const optical::DiscSessionRecord& s : rec->sessions)
        if (s.udfPresent)
            ProbeErr(QStringLiteral("# udf session %1 revision %2 sequence %3 partition %4 fileset %5 root %6 virtual %7 metadata %8 "
                                    "outside %9 missing %10")
                         .arg(s.number).arg(s.udfRevision).arg(s.udfSequenceSector).arg(s.udfPartitionStart).arg(s.udfFileSetSector)
                         .arg(s.udfRootEntrySector).arg(s.udfVirtual ? 1 : 0).arg(s.udfMetadata ? 1 : 0)
                         .arg(st.udfExtentsPastPartition).arg(st.udfEntriesMissing));
    // The older UDF volumes the session history named (sequence 0: one that
    // did not load).
    for (const optical::DiscSessionRecord& s : rec->sessions)
        for (size_t i = 0; i < s.udfOlderSequences.size(); ++i)
            ProbeErr(QStringLiteral("# udf older %1 session %2 sequence %3 revision %4")
                         .arg(i).arg(s.number).arg(s.udfOlderSequences[i]).arg(s.udfOlderRevisions.value(int(i))));
    const FoundDataReader reader = [&](const FoundFileRecord& r, FileHash& hash) {
        bool complete = false;
        return scanner.ReadFileData(r, [&](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        }, &complete) && complete;
    };
    const int rc = ProbeWriteFoundDump(0, reader);
    FreeFoundList();
    return rc;
}
