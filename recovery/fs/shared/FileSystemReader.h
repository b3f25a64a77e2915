#pragma once
// The interface every file-system reader gives its callers: the scan
// workers, the saved-scan loader and the preview call a reader through it,
// never through its own class. The readers: CDosPartition (FAT12/16/32),
// CexFAT (exFAT), NTFileSys (NTFS), MacFileSys (HFS+, HFSX, HFS), QAPFS
// (APFS), LinuxFileSys (ext2/3/4) and BTRFS (Btrfs).
//
// A reader is a ScannerBase: progress, phases and its questions reach the
// result page as that class's signals. Every call runs on the caller's
// thread; the scans and the restore run on a scan thread, the reads also on
// a preview or saving thread once the scan has ended. How a reader is given
// its source differs between readers (a drive-list node, a byte source and
// its volume window, a subvolume or a volume of a container) and is not part
// of this interface: the worker of each reader does it.
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/ScannerBase.h"

#include <atomic>
#include <cstddef>
#include <functional>

class FoundSink;
struct FoundFileRecord;

class FileSystemReader : public ScannerBase {
    Q_OBJECT
public:
    using ScannerBase::ScannerBase;

    // Start-up before a scan: resets the members of the previous scan (the
    // source the caller gave stays the caller's).
    virtual void InitMembers() = 0;
    // Reset: drops what the last scan found (the workers do so before a
    // deep scan, the Btrfs one before every scan).
    virtual void ClearScanData() = 0;

    // The two scans: both file what they find into the sink and return the
    // number of entries filed. A quick scan that cannot use the volume's
    // structures may go on as a deep scan by itself (and says so through
    // ShowSwitchToDeepScanMode).
    virtual size_t StartQuickScan(FoundSink& sink) = 0;
    virtual size_t StartDeepScan(FoundSink& sink) = 0;

    // Takes back a saved scan: its header record (len bytes) and what the
    // loader read of the rest of the file. The reader replaces what it held,
    // looks for the saved source again (on a disk found under another number
    // it rewrites the record's drive number) and reads through it. A failure
    // says whether the source is missing, cannot be opened, or the saved
    // scan cannot be taken back, with its reason.
    virtual savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len,
                                                     const savedscan::RestoreInput& in) = 0;

    // Reads the data of a found file of the last scan (or of the restored
    // scan) for the preview, the hashes and the saving engine: feeds consume
    // the file's bytes in order. complete is cleared when part of the data
    // could not be read (fed as zeros, or left out by the FAT-family
    // readers); stop (when given) ends the reading early. False when the
    // record cannot be read at all, or consume asked to stop.
    using DataConsumer = std::function<bool(const char* data, size_t size)>;
    virtual bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                               const std::atomic<bool>* stop) = 0;

    // The same read for the saving engine, which asks about a damaged file
    // when it meets the damage: consume also learns of each piece whether
    // all the data handed so far was read well (false from the piece on
    // that holds the first zeros standing for something unreadable; from
    // the first piece when the reader knows at the start that part of the
    // file is gone). stopped (when given) is asked before each piece and
    // may wait while the work is paused; true ends the reading. complete
    // and the result are ReadFoundFile's. A reader that learns of damage
    // only at the end leaves this as it is: every piece then goes as read
    // well, and the damage is told by complete and the result.
    using CheckedDataConsumer = std::function<bool(const char* data, size_t size, bool readWell)>;
    using StopTest = std::function<bool()>;
    virtual bool ReadFoundFileChecked(const FoundFileRecord& rec, const CheckedDataConsumer& consume, bool* complete,
                                      const StopTest& stopped);
};
