#pragma once
// The record intake and the root builders, headless. Scanners call these on
// their worker threads in the order in which they find entries; the sink
// files each record into the found list and its tables at once (the calling
// worker gets its answer without waiting for the user-interface thread) and
// announces the new records to the result page in batches through
// RecordsAdded(from, to): append sequence numbers [from, to), in order. The
// page builds its tree items from FoundRecordAt() on its own thread.
//
// In place of a folder-tree item, the intake answers with the stored copy of
// the folder (null when the folder was not filed). A folder counts as shown
// ("has an item") once the intake filed it, or when its own id is the one
// that the folder tree's top item shows (SetFolderTreeTop).
#include "recovery/foundlist/FoundFileRecord.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdint>

class ResultSink : public QObject {
    Q_OBJECT
public:
    static ResultSink& Instance();

    // Files a folder: the caller's record gets check code 3 in the Classic
    // List; the copy is appended, counted, entered in the tables and marked
    // shown. Null (nothing filed, nothing counted) when the stop byte is set,
    // when the found list is empty or when the parent is not shown.
    FoundFileRecord* InsertFoundRecord(FoundFileRecord* rec, QString name);

    // Root of a scan with its name (the volume's display name, built by the
    // caller from the selected source) entered in the tables.
    FoundFileRecord* CreateRootItem(ScannerCode code, const QString& volumeName);
    // Bare roots: made root and last, no name, entered in no table.
    FoundFileRecord* CreateRootRecord(uint32_t ownId, ScannerCode code);
    FoundFileRecord* CreateDirRootRecord(uint32_t ownId, uint32_t parentId);
    FoundFileRecord* CreateDirRootRecordBtrfs(uint32_t ownId, uint32_t parentId);

    // The own id that the folder tree's top item shows; set by the builder
    // of the top item.
    void SetFolderTreeTop(uint32_t ownId);
    // True once the intake filed the folder (or it is the tree's top).
    bool HasTreeItem(const FoundFileRecord* folder) const;

    // Folder items added since the tree was last expanded; the caller that
    // expands the tree resets it.
    uint32_t RecordsSinceExpand() const;
    void ResetRecordsSinceExpand();

    // Announces every record not yet announced. Scanners call it when they
    // finish; appends announce themselves in batches.
    void Flush();
    // Announces the records not yet announced when a batch is due.
    void AnnounceBatch();

    // Announcement batching: at least this many records, or this much time
    // since the last announcement.
    static constexpr uint32_t kBatchRecords = 256;
    static constexpr qint64 kBatchMillis = 50;

signals:
    void RecordsAdded(quint32 from, quint32 to);

private:
    ResultSink() = default;
    void Announce(bool force);
    QElapsedTimer m_sinceAnnounce; // guarded by gApp.mtxFoundList
};

// Announces records appended by the scanners' own file adders (the sink's
// batching applies). AppendFoundFile itself does not signal.
void AnnounceFoundRecords();
