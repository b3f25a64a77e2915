// ambergleam-probe recover IMAGE DEST [--deep] [--volume=N] [--zip|--zip-each]:
// scans a volume of an image on the scan thread of its reader, as the
// program does after the user chose the volume, checks every found file and
// saves them through the saving thread into DEST: as a folder tree below
// "#Root", as "Recovered Data.zip" (--zip) or as one archive per file
// (--zip-each). Deleted files are saved too.
//
// The volume is the N-th volume of the image's drive list (0 when not
// given); an image without volumes is scanned as a whole disk. A disc image
// (ISO, cue sheet) is read by the disc reader unless --volume asks for a
// volume of its drive list (the HFS+ part of a hybrid disc). A name that
// exists already in DEST is saved under a new name ("Rename All"); unreadable
// parts are saved as zeros and the file is listed as incomplete. A file whose
// data on the volume end before its size (or whose size is more than the
// volume holds) is saved as far as its data go and listed as incomplete.
//
// recover --from-scan=FILE DEST [...]: the found list, the drive list and
// the reader come from a saved scan-information file instead of a scan (the
// saved source must be there again); "loaded N" on standard output tells
// how many found records the file gave back, "damaged sizes N" how many of
// its files have a size their volume cannot hold.
//
// --password=P, --recovery-key=K, --bek=FILE: the image's BitLocker volumes
// are unlocked with that key before the scan (ProbeBitLocker.h).
//
// --hash-html: the save hashes every file it saves (MD5 and SHA256 unless
// the program's state holds another choice), then writes the HTML hash list
// into DEST's "#Root" folder as the result page does after a save with the
// default forensic settings; "hash list PATH" on standard output.
//
// --write-limit=BYTES (tests): the destination refuses writes after that
// many bytes, as a full disk does.
//
// Standard output: "saved N" (the files written), then "incomplete PATH" for
// each file saved with unreadable or missing parts; standard error tells why the destination refused a
// write. The exit status is 0 when the save ran to its end, 1 when it did
// not (or the scan found no file to save), 2 for wrong arguments.
#include "tests/tools/ambergleam-probe/ProbeOptical.h"
#include "tests/tools/ambergleam-probe/ProbeCloud.h"
#include "tests/tools/ambergleam-probe/ProbeCommand.h"
#include "tests/tools/ambergleam-probe/ProbeBitLocker.h"
#include "tests/tools/ambergleam-probe/ProbeBtrfs.h"

#include "platform/BlockIo.h"
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/forensic/FoundHtmlList.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ScanInfoReader.h"
#include "recovery/scanthreads/ScanWorker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>
#include <mutex>

namespace {

struct RecoverArgs {
    QString image;
    QString dest;
    QString fromScan;
    bool deep = false;
    int volume = 0;
    bool volumeGiven = false; // --volume asks for a volume of the drive list, also on a hybrid disc
    bool zip = false;
    bool zipEach = false;
    bool hashHtml = false;
    int64_t writeLimit = -1;
};

bool ParseArgs(const QStringList& args, RecoverArgs* out)
{
    for (const QString& a : args) {
        if (a == QLatin1String("--deep")) {
            out->deep = true;
        } else if (a == QLatin1String("--zip")) {
            out->zip = true;
        } else if (a == QLatin1String("--zip-each")) {
            out->zipEach = true;
        } else if (a == QLatin1String("--hash-html")) {
            out->hashHtml = true;
        } else if (a.startsWith(QLatin1String("--write-limit="))) {
            bool ok = false;
            out->writeLimit = a.mid(14).toLongLong(&ok);
            if (!ok || out->writeLimit < 0)
                return false;
        } else if (a.startsWith(QLatin1String("--from-scan="))) {
            out->fromScan = a.mid(12);
            if (out->fromScan.isEmpty())
                return false;
        } else if (a.startsWith(QLatin1String("--volume="))) {
            bool ok = false;
            out->volumeGiven = true;
            out->volume = a.mid(9).toInt(&ok);
            if (!ok || out->volume < 0)
                return false;
        } else if (ProbeTakeKeyArgument(a)) {
            continue;
        } else if (a.startsWith(QLatin1String("--"))) {
            return false;
        } else if (out->image.isEmpty() && out->fromScan.isEmpty()) {
            out->image = a;
        } else if (out->dest.isEmpty()) {
            out->dest = a;
        } else {
            return false;
        }
    }
    return (!out->image.isEmpty() || !out->fromScan.isEmpty()) && !out->dest.isEmpty() && !(out->zip && out->zipEach);
}

// Loads the saved scan into the program's state as resuming it does.
bool LoadSavedScan(const QString& file)
{
    scaninfo::ScanInfoLoadOptions options;
    options.env = DefaultScanSourceEnvironment();
    // A saved encrypted APFS volume opens with --password again.
    options.apfsPassword = g_probeApfsPassword;
    const scaninfo::ScanInfoLoadResult r = scaninfo::ReadScanInfoFile(file, options);
    QCoreApplication::processEvents();
    if (!r.loaded) {
        ProbeErr(QStringLiteral("recover: %1: %2").arg(file, r.error));
        return false;
    }
    ProbeOut(QStringLiteral("loaded %1").arg(r.filed));
    if (r.damagedSizes)
        ProbeOut(QStringLiteral("damaged sizes %1").arg(r.damagedSizes));
    return true;
}

// The N-th volume node of the list, or the first disk node when the list
// has no volume.
DriveNode* ChooseNode(const DriveList& list, int volume)
{
    DriveNode* disk = nullptr;
    int seen = 0;
    for (DriveNode* n = list.head; n; n = n->next) {
        if (!n->record)
            continue;
        if (IsDiskKind(n->kind)) {
            disk = disk ? disk : n;
            continue;
        }
        if (IsVolumeSource(n->kind) && seen++ == volume)
            return n;
    }
    return seen == 0 && volume == 0 ? disk : nullptr;
}

} // namespace
std::unique_ptr<ScanWorker> ProbeHfsWorker();
namespace {

std::unique_ptr<ScanWorker> WorkerFor(uint8_t family)
{
    switch (family) {
    case savefamily::kExFat:
        return std::make_unique<QExFatThread>();
    case savefamily::kNtfs:
        return std::make_unique<QNTFSThread>();
    case savefamily::kFat:
        return std::make_unique<QFileSysThread>();
    case savefamily::kExt:
        return std::make_unique<QLinuxFileSysThread>();
    case savefamily::kHfsPlus:
    case savefamily::kHfs:
        return ProbeHfsWorker(); // cmd_recover_hfs.cpp
    case savefamily::kApfs:
        gApp.pApfsFileSys.Reset(new QAPFS);
        return std::make_unique<APFSThread>();
    default:
        return nullptr;
    }
}

bool LoadSignatures()
{
    const QString bin = QString::fromLocal8Bit(qgetenv("AG_BIN_DIR"));
    const QString db = QDir::cleanPath((bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin") : bin)
                                       + QStringLiteral("/HeaderFile64.cfg"));
    if (!QFile::exists(db))
        return false;
    gApp.nProductCode = kProductDataRecovery;
    gApp.strHeaderFilePath = db;
    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    return report.opened;
}

// Every found record checked in the folder view, and the number of files.
uint32_t CheckEverything()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    uint32_t files = 0;
    CheckRules::MarkedTotals totals;
    for (FoundFileRecord* r = gApp.pFoundRoot; r; r = r->pNext) {
        CheckRules::ApplyCode(*r, 1, 1, totals);
        if (!(r->bAttributes & kFoundAttrFolder))
            ++files;
    }
    return files;
}

// Checks every found record and saves them into a.dest; 0 when the save ran
// to its end.
int SaveEverything(const RecoverArgs& a)
{
    int rc = 0;
    gApp.nResultViewMode = 1;
    gApp.bSelectionIsAll = 1;
    const uint32_t files = CheckEverything();
    QSavingFilesThread saver;
    // Names that exist already get new ones, as "Rename All" gives them.
    QObject::connect(&saver, &QSavingFilesThread::FileExistAction, &saver,
                     [](QString*, const QString&) {
                         gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = 0;
                         gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = 0;
                         gApp.bFileExistRenameAll = 1;
                     },
                     Qt::DirectConnection);
    QObject::connect(&saver, &QSavingFilesThread::SaveDestinationError, &saver,
                     [](const QString& text) { ProbeErr(QStringLiteral("recover: %1").arg(text)); },
                     Qt::DirectConnection);
    QDir().mkpath(a.dest);
    if (a.hashHtml) {
        gApp.bHashDuringSaving = 1;
        if (gApp.lstHashAlgorithms.isEmpty())
            gApp.lstHashAlgorithms = {2, 5};
    }
    if (a.writeLimit >= 0)
        platform::WritableFile::SetWriteLimitForTests(a.writeLimit);
    saver.StartSaving(QDir(a.dest).absolutePath(), uint8_t(a.zip || a.zipEach), uint8_t(a.zip), 1, 1, 0,
                      gApp.pFoundRoot, files);
    saver.wait();
    QCoreApplication::processEvents();
    ProbeOut(QStringLiteral("saved %1").arg(saver.nSavedFiles));
    for (const QString& path : saver.lstIncompleteFiles)
        ProbeOut(QStringLiteral("incomplete %1").arg(path));
    if (!saver.strDestinationError.isEmpty())
        rc = 1;
    if (rc == 0 && a.hashHtml && !gApp.bStopSaving) {
        forensic::HashListPlace place;
        place.wanted = true;
        place.folder = forensic::SavedRootFolder(saver);
        QString bin = QString::fromLocal8Bit(qgetenv("AG_BIN_DIR"));
        if (bin.isEmpty())
            bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
        const forensic::SavedHashList list = forensic::WriteHashListAfterSave(
            saver, place, bin + QStringLiteral("/HashHeaderStartHTM"), bin + QStringLiteral("/HashHeaderEndHTM"));
        if (list.outcome.written) {
            ProbeOut(QStringLiteral("hash list %1").arg(list.outcome.path));
        } else {
            ProbeErr(QStringLiteral("recover: no hash list: %1")
                         .arg(list.attempted ? list.outcome.error : QStringLiteral("no digests")));
            rc = 1;
        }
    }
    return rc;
}

int RecoverFromScan(const RecoverArgs& a)
{
    int rc = LoadSavedScan(a.fromScan) ? 0 : 1;
    if (rc == 0 && !gApp.pFoundRoot) {
        ProbeErr(QStringLiteral("recover: the saved scan %1 holds nothing to save").arg(a.fromScan));
        rc = 1;
    }
    if (rc == 0)
        rc = SaveEverything(a);
    FreeFoundList();
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    gApp.pNtfsFileSys.Reset();
    gApp.pLinuxFileSys.Reset();
    gApp.pMacFileSys.Reset();
    gApp.pApfsFileSys.Reset();
    gApp.pBtrfsFileSys.Reset();
    gApp.pCloudFileSys.Reset();
    if (gApp.forensicCloudParser)
        gApp.forensicCloudParser->Reset();
    scaninfo::ReleaseLoadedScanSource();
    InstallDriveList(DriveList());
    return rc;
}

int RunRecover(const QStringList& args)
{
    RecoverArgs a;
    if (!ParseArgs(args, &a)) {
        ProbeErr(QStringLiteral("usage: recover IMAGE|--from-scan=FILE DEST [--deep] [--volume=N] [--zip|--zip-each] [--hash-html] [--write-limit=BYTES] [--password=P|--recovery-key=K|--bek=FILE]"));
        return 2;
    }
    if (!a.fromScan.isEmpty())
        return RecoverFromScan(a);
    // Optical discs (an ISO, a cue sheet, a drive): cmd_recover_optical.cpp.
    if (!a.volumeGiven && ProbeIsOpticalSource(a.image))
        return ProbeRecoverOptical(a.image, [&a] { return SaveEverything(a); });
    // Cloud (logical) images: cmd_scan_cloud.cpp.
    if (!a.volumeGiven && ProbeIsCloudImage(a.image))
        return ProbeRecoverCloud(a.image, [&a] { return SaveEverything(a); });
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles({a.image});
    registry.Refresh();
    DeviceLoadOptions options;
    options.smart = false;
    DriveList list = BuildDeviceLists(options);
    // With a key given, the BitLocker volumes are unlocked first; the chosen
    // one is then read decrypted, as after the program's key dialog.
    if (ProbeKeyGiven()) {
        ProbeAddImageBitLockerVolumes(list, a.image);
        if (!ProbeUnlockVolumes(list, QStringLiteral("recover"))) {
            FreeDriveList(list);
            registry.ClearImageMapping();
            return 1;
        }
        gApp.bBitLockerMode = 1;
    }
    DriveNode* node = ChooseNode(list, a.volume);
    if (!node) {
        ProbeErr(QStringLiteral("recover: %1 has no volume %2").arg(a.image).arg(a.volume));
        FreeDriveList(list);
        return 1;
    }
    // A Btrfs volume (its superblock lies at 64 KiB, past what the drive
    // list looks at): scanned and saved through cmd_recover_btrfs.cpp.
    if (ProbeNodeIsBtrfs(node)) {
        const int btrfsRc = ProbeRecoverBtrfs(list, node, a.image, a.deep, [&a] { return SaveEverything(a); });
        FreeDriveList(list);
        registry.ClearImageMapping();
        return btrfsRc;
    }
    gApp.pSelectedDrive = node;
    const SourceFamily family = SourceFamilyOf(node, false);
    gApp.pFatFileSys.Reset(new CDosPartition);
    gApp.pExFatFileSys.Reset(new CexFAT);
    gApp.pNtfsFileSys.Reset(new NTFileSys);
    gApp.pLinuxFileSys.Reset(new LinuxFileSys);
    const bool typesLoaded = a.deep && LoadSignatures();

    int rc = 0;
    std::unique_ptr<ScanWorker> worker = WorkerFor(family.code);
    if (!worker) {
        ProbeErr(QStringLiteral("recover: no reader for file-system family %1").arg(family.code));
        rc = 1;
    } else {
        bool failed = false;
        QObject::connect(worker.get(), &ScanWorker::OnFailedToScan, [&failed] { failed = true; });
        // An encrypted APFS volume opens with the password given.
        auto* apfsWorker = qobject_cast<APFSThread*>(worker.get());
        if (apfsWorker && !g_probeApfsPassword.isEmpty())
            apfsWorker->StartScanWithText(g_probeApfsPassword, a.deep);
        else
            worker->StartScan(a.deep);
        worker->wait();
        QCoreApplication::processEvents();
        ResultSink::Instance().Flush();
        // A scan that found no file is a failure too: never "saved 0" and
        // a success.
        bool anyFile = false;
        for (FoundFileRecord* r = FoundListHead(); r && !anyFile; r = NextFoundRecord(r))
            anyFile = !(r->bAttributes & kFoundAttrFolder);
        if (failed || !gApp.pFoundRoot || !anyFile) {
            ProbeErr(QStringLiteral("recover: the scan of %1 found nothing to save").arg(a.image));
            rc = 1;
        }
    }
    if (rc == 0)
        rc = SaveEverything(a);
    worker.reset();
    FreeFoundList();
    if (typesLoaded)
        FreeFileTypeLists();
    gApp.pSelectedDrive = nullptr;
    gApp.bBitLockerMode = 0;
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    gApp.pNtfsFileSys.Reset();
    gApp.pLinuxFileSys.Reset();
    gApp.pApfsFileSys.Reset();
    FreeDriveList(list);
    registry.ClearImageMapping();
    return rc;
}

} // namespace

const ProbeCommand kProbeRecover{"recover", "IMAGE|--from-scan=FILE DEST [--deep] [--volume=N] [--zip|--zip-each] [--hash-html] [--write-limit=BYTES] [--password=P]  save every found file",
                                 RunRecover};
