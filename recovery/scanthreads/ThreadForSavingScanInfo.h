#pragma once
// The worker that moves a scan between the result page and a
// scan-information file: in save mode it writes the file of the current
// scan with the writer of the source's file system (ScanInfoFile.h); in load
// mode it reads a file back (ScanInfoReader.h), which replaces the drive
// list, the scanner and the found list. Every result reaches the page
// through queued signals.
//
// The start operations never wait for a running job: a start while a job
// runs asks that job to stop (the stop byte) and is refused; the job clears
// the stop byte when it ends, and no start can set it after that. The
// BitLocker key of a load is wiped when the job ends.
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/scanthreads/ScanInfoFile.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

struct DriveNode;
struct VolumeRecord;

class ThreadForSavingScanInfo : public QThread {
    Q_OBJECT
public:
    explicit ThreadForSavingScanInfo(QObject* parent = nullptr);
    ~ThreadForSavingScanInfo() override;

    static constexpr uint8_t kModeLoad = 0;
    static constexpr uint8_t kModeSave = 1;

    // Starts a save (mode 1) or a load (mode 0) of path (at most 255
    // characters are used). False when the job was not started: a job is
    // running (it is asked to stop), or a save whose source is not one the
    // writers know.
    bool Start(const QString& path, uint8_t mode, uint32_t actionCode);
    // A load of a saved scan whose source is a BitLocker volume; keyKind 0:
    // the key is a password or recovery password, 1: a startup-key path.
    bool StartBitLockerLoad(const QString& path, uint8_t mode, const QString& keyText, uint8_t keyKind,
                            uint32_t actionCode);

    // Writer kind and sector-size unit of a save of node (false for a node
    // the writers do not take).
    static bool WriterKindOf(const DriveNode* node, uint8_t productCode, scaninfo::WriterKind* kind, uint32_t* unit);

    // Where a load looks for the source (default: the machine's disks and
    // files).
    void SetSourceEnvironment(const ScanSourceEnvironment& env) { m_env = env; }
    // Unlocks a loaded BitLocker volume with the key of StartBitLockerLoad.
    using BitLockerUnlock = std::function<bool(VolumeRecord* volume, const QString& keyText, uint8_t keyKind, QString* error)>;
    void SetBitLockerUnlock(BitLockerUnlock unlock) { m_unlock = std::move(unlock); }

    // Outcome of the last job.
    bool ScanInfoSaved() const { return m_saved; }         // the current result is in a file
    bool ScanInfoLoaded() const { return m_loaded; }
    bool ScanInfoLoadFailed() const { return m_loadFailed; }
    bool ScanSourceUnavailable() const { return m_sourceUnavailable; }
    bool FormatVariant2() const { return m_formatVariant2; }
    uint8_t Mode() const { return m_mode; }
    QString Path() const { return m_path; }
    uint32_t SectorUnit() const { return m_sectorUnit; }
    // Whether the key of the last BitLocker load is still held (tests).
    bool HoldsKey() const;

signals:
    void FileFoundForPID();
    void SetExpandedTree();
    void SetMaxProgressValue(ulong maximum);
    void SetProgressValue(ulong value);
    void ScanFileStatus(QString text);
    void AbortProcess(uint actionCode);
    void CompleteProcess(uint actionCode);
    void ProcessInfo(QString text);
    void SetStatusMsg(bool show);
    void SaveScanMaxProgressValue(ulong maximum);
    void SaveScanProgressValue(ulong value);
    void ShowRootChildItems(bool show);
    void HideMacFileSysWidget(QString summary);

protected:
    void run() override;

private:
    bool StartJob(const QString& path, uint8_t mode, uint32_t actionCode, const QString* keyText, uint8_t keyKind);
    void RunSave();
    void RunLoad();
    void WipeKey();

    // Guards the job fields and m_busy; held only briefly, never while a
    // job runs.
    mutable QMutex m_state;
    bool m_busy = false;
    QString m_path;
    uint8_t m_mode = kModeLoad;
    uint32_t m_actionCode = 0;
    scaninfo::WriterKind m_kind = scaninfo::WriterKind::None;
    uint8_t m_keyKind = 0;
    QString m_keyText;
    uint32_t m_sectorUnit = 1;
    std::optional<ScanSourceEnvironment> m_env;
    BitLockerUnlock m_unlock;

    std::atomic<bool> m_saved{false};
    std::atomic<bool> m_loaded{false};
    std::atomic<bool> m_loadFailed{false};
    std::atomic<bool> m_sourceUnavailable{false};
    std::atomic<bool> m_formatVariant2{false};
};
