// The Btrfs part of "ambergleam-probe scan": the detection of a Btrfs volume
// (a valid superblock at 64 KiB or at one of its mirrors) and its scan into
// the found list, dumped like every other reader's.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"
#include "tests/tools/ambergleam-probe/ProbeBtrfs.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"

#include <vector>

// Tells a Btrfs volume by its superblock copies, then scans one into the shared found list, saves
// that scan if one is still wanted, and dumps the list. Detection only reads the source, so the
// caller can try it on a volume before choosing a reader. The scanner must outlive the dump, which
// reads file data back through it.
bool ProbeIsBtrfsVolume(ByteSource& source, uint64_t start, uint64_t length)
{
    std::vector<uint8_t> buf(btrfs::kSuperblockBytes);
    for (uint64_t at : btrfs::kSuperblockCopies) {
        // A copy that would run past the volume's end is skipped: a 10 MiB volume is judged by the
        // copy at 64 KiB, not the mirror at 64 MiB.
        if (at + buf.size() > length || !source.ReadExact(start + at, buf.data(), buf.size()))
            continue;
        btrfs::Superblock s;
        if (btrfs::ParseSuperblock(buf.data(), buf.size(), at, &s) == btrfs::SuperblockVerdict::Valid)
            return true;
    }
    return false;
}

int ProbeScanBtrfs(ByteSource& source, uint64_t start, uint64_t length, uint64_t firstSector, bool deep)
{
    // The list is shared between volumes; entries left from an earlier scan would show up in this
    // dump.
    FreeFoundList();
    BTRFS scanner;
    if (!scanner.InitScanSource(&source, start, length))
        return 1;
    FoundListIntake intake(ScannerCode::Btrfs, QStringLiteral("Volume at sector %1").arg(firstSector));
    const size_t filed = deep ? scanner.StartDeepScan(intake) : scanner.StartQuickScan(intake);
    ResultSink::Instance().Flush();
    // True until one scan has been saved, so later volumes skip this.
    if (ProbeWantsSavedScan()) {
        scaninfo::ScanInfoSaveInput in;
        in.kind = scaninfo::WriterKind::Btrfs;
        in.btrfs = &scanner;
        ProbeSaveScan(in, firstSector, length, ScannerCode::Btrfs);
    }
    const btrfs::BtrfsScanStats& st = scanner.Stats();
    // Superblock -1 means none was valid, as 0 is a real copy index.
    ProbeErr(QStringLiteral("# entries %1 superblock %2 chunks %3 chunksrefused %4 nodesread %5 noderrors %6 "
                            "nodesrejected %7 loopscut %8 itemsskipped %9 leafcandidates %10 deep %11")
                 .arg(filed).arg(st.superblockValid ? st.superblockCopy : -1).arg(scanner.Chunks().ChunkCount())
                 .arg(st.chunksRefused).arg(st.nodesRead).arg(st.nodeReadErrors).arg(st.nodesRejected)
                 .arg(st.loopsCut).arg(st.itemsSkipped).arg(st.leafCandidates).arg(scanner.DeepScanRan() ? 1 : 0));
    // A partly read file returns false although some bytes were already hashed.
    const FoundDataReader reader = [&](const FoundFileRecord& rec, FileHash& hash) {
        bool complete = false;
        return scanner.ReadFileData(rec.dwOwnId, [&](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        }, &complete) && complete;
    };
    const int rc = ProbeWriteFoundDump(firstSector, reader);
    FreeFoundList();
    return rc;
}
