// The HFS+, HFSX and classic HFS part of "ambergleam-probe scan": whether a
// volume holds one of them, and its scan into the found list with the dump
// of what was found (every file read back through the reader).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"

bool ProbeIsHfsVolume(ByteSource& source, uint64_t start, uint64_t length)
{
    // The header at byte 1024, else the alternate HFS+ header 1024 bytes
    // before the end.
    const auto signed_ = [](const uint8_t* s, bool classicToo) {
        return (s[0] == 'H' && (s[1] == '+' || s[1] == 'X')) || (classicToo && s[0] == 'B' && s[1] == 'D');
    };
    uint8_t sig[2] = {};
    if (length < 4096)
        return false;
    if (source.ReadExact(start + 1024, sig, 2) && signed_(sig, true))
        return true;
    return source.ReadExact(start + length - 1024, sig, 2) && signed_(sig, false);
}

// Scans the volume into the found list and writes the dump; *accepted says
// whether the reader took the volume, *filed how many entries it filed.
int ProbeScanHfsVolume(ByteSource& source, uint64_t start, uint64_t length, uint64_t firstSector, bool deep,
                       bool* accepted, size_t* filed)
{
    MacFileSys scanner;
    FreeFoundList();
    *accepted = scanner.InitScanSource(&source, start, length);
    if (!*accepted)
        return 1;
    FoundListIntake intake(ScannerCode::HfsPlus, QStringLiteral("Volume at sector %1").arg(firstSector));
    *filed = deep ? scanner.StartDeepScan(intake) : scanner.StartQuickScan(intake);
    ResultSink::Instance().Flush();
    if (ProbeWantsSavedScan()) {
        scaninfo::ScanInfoSaveInput in;
        in.kind = scaninfo::WriterKind::HfsPlus;
        in.hfs = &scanner;
        ProbeSaveScan(in, firstSector, length, ScannerCode::HfsPlus);
    }
    const hfs::HfsScanStats& st = scanner.Stats();
    ProbeErr(QStringLiteral("# hfs family %1 alternate %2 nodes %3 skippednodes %4 skippedrecords %5 cycles %6 pastvolume %7 "
                            "versions %8 deleted %9 deepnodes %10")
                 .arg(scanner.VolumeFamily()).arg(scanner.UsedAlternateHeader() ? 1 : 0).arg(st.nodesRead)
                 .arg(st.nodesSkipped).arg(st.recordsSkipped).arg(st.cyclesCut).arg(st.extentsPastVolume)
                 .arg(st.versions).arg(st.deletedRecords).arg(st.deepNodes)
             + QStringLiteral(" ntfsrecords %1 fatdirectories %2 carved %3").arg(st.ntfsRecords).arg(st.fatDirectories).arg(st.carvedFiles));
    const FoundDataReader reader = [&](const FoundFileRecord& rec, FileHash& hash) {
        bool complete = false;
        return scanner.ReadFileData(rec, [&](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        }, &complete) && complete;
    };
    return ProbeWriteFoundDump(firstSector, reader);
}
