// The APFS part of "ambergleam-probe scan": every volume of a container is
// scanned in turn (the quick or the deep scan) into the found list, and the
// found-list dump of each is written with the data each file's save would
// write. Standard error gets one line per volume: its name, role and what
// the reader skipped.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/apfs/APFSVol.h"
#include "recovery/fs/apfs/ApfsContainer.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"

#include <cstring>

QString g_probeApfsPassword;

bool ProbeDetectApfs(const uint8_t* sector) { return std::memcmp(sector + 32, "NXSB", 4) == 0; }

// Block 0 gone: the checkpoint area still holds copies of the container's
// superblock.
bool ProbeIsApfsByCheckpoint(ByteSource& source, uint64_t start, uint64_t length)
{
    std::vector<uint8_t> block;
    return apfs::FindCheckpointSuperblock(&source, start, length, &block);
}

// 0 when every volume was scanned and dumped, -1 when the container could
// not be read at all; *filed counts the entries.
int ProbeScanApfs(ByteSource& source, uint64_t firstSector, uint64_t length, bool deep, size_t* filed)
{
    *filed = 0;
    APFSVol vol;
    if (!vol.ReadContainerVolumes(&source, 0, length)) {
        ProbeErr(QStringLiteral("scan: no APFS container superblock"));
        return -1;
    }
    int rc = 0;
    for (const ApfsVolumeRecord& v : vol.Volumes()) {
        ProbeErr(QStringLiteral("# apfs volume %1 \"%2\" role %3 (%4) superblock block %5%6")
                     .arg(v.index).arg(v.name).arg(v.role).arg(v.roleName).arg(v.superblockBlock)
                     .arg(v.encrypted ? QStringLiteral(" encrypted") : QString()));
        QAPFS scanner;
        scanner.InitMembers();
        scanner.SelectVolume(int(v.index));
        if (!g_probeApfsPassword.isEmpty())
            scanner.SetPassword(g_probeApfsPassword);
        FreeFoundList();
        if (!scanner.InitScanSource(&source, 0, length)) {
            ProbeErr(QStringLiteral("scan: %1").arg(scanner.LastError()));
            rc = 1;
            continue;
        }
        FoundListIntake intake(ScannerCode::Apfs, v.name);
        *filed += deep ? scanner.StartDeepScan(intake) : scanner.StartQuickScan(intake);
        ResultSink::Instance().Flush();
        if (ProbeWantsSavedScan()) {
            scaninfo::ScanInfoSaveInput in;
            in.kind = scaninfo::WriterKind::Apfs;
            in.apfs = &scanner;
            ProbeSaveScan(in, firstSector, length, ScannerCode::Apfs, int(v.index));
        }
        const apfs::ApfsScanStats& st = scanner.Stats();
        ProbeErr(QStringLiteral("# apfs checkpointsskipped %1 loopscut %2 nodesskipped %3 recordsskipped %4 readerrors %5 orphans %6 leafnodes %7")
                     .arg(st.read.checkpointsSkipped).arg(st.read.loopsCut).arg(st.read.nodesSkipped)
                     .arg(st.read.recordsSkipped).arg(st.read.readErrors).arg(st.orphans).arg(st.leafNodesFound)
                 + QStringLiteral(" freeblocks %1 carved %2").arg(st.freeBlocks).arg(st.carvedFiles));
        const FoundDataReader reader = [&](const FoundFileRecord& rec, FileHash& hash) {
            bool complete = false;
            return scanner.ReadFileData(rec.dwOwnId, [&](const char* p, size_t n) {
                hash.AddData(p, n);
                return true;
            }, &complete) && complete;
        };
        if (ProbeWriteFoundDump(firstSector, reader) != 0)
            rc = 1;
    }
    FreeFoundList();
    return rc;
}
