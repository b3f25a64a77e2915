#pragma once
// Files what a FAT, exFAT (or any reader using FoundSink) scan finds into the
// program's found list: the scan's root through the record intake, folders
// through ResultSink::InsertFoundRecord and files through AppendFoundFile,
// as 128-byte found-file records with the times in their on-disk form. A
// reader's file hooks (FoundFileFiling.h) add the signature check of deleted
// photos, the file-type view and the hashing during the scan.
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>

class FoundListIntake : public FoundSink {
public:
    // Makes the scan's root (named after the volume) unless the found list
    // has one already.
    FoundListIntake(ScannerCode code, const QString& volumeName);
    void InsertFoundRecord(const FoundEntry& entry) override;
    FoundFileHooks* FileHooks() override { return &m_hooks; }
    uint32_t Filed() const { return m_filed; }
    uint32_t Refused() const { return m_refused; } // folders whose parent was not shown, or a stop

    // The record the intake files for an entry (exposed for tests).
    static FoundFileRecord ToRecord(const FoundEntry& entry);
    // The entry a record of a FAT or exFAT scan stands for: what the
    // scanners' read routines take.
    static FoundEntry FromRecord(const FoundFileRecord& rec);

private:
    uint32_t m_rootId = kScanRootId;
    uint32_t m_filed = 0;
    uint32_t m_refused = 0;
    FoundFileHooks m_hooks;
};
