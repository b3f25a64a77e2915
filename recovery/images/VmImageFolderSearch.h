#pragma once
// The search of a folder tree for virtual-machine disk images: every file
// whose extension is VMDK, VDI, VHD or VHDX (in any case) below the folder,
// hidden folders included. Only names count; no file is opened. Symbolic
// links to folders are reported as folders and not followed (so a link
// back up the tree ends nothing and repeats nothing); folders that cannot
// be read are passed over.
//
// SearchVmImageFolder is the walk itself, on the calling thread;
// FindVMThread runs it on a worker for the image list page and reports
// through its signals (queued to the page's thread).
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <functional>

namespace images {

// True for a file name with one of the four extensions after its last dot.
bool IsVmImageFileName(const QString& fileName);

// Walks folder depth-first; onFolder gets each folder reached, onImage each
// image file (full paths). The stop byte is tested before every entry.
// False when the walk was stopped.
bool SearchVmImageFolder(const QString& folder, const std::atomic<uint8_t>* stop,
                         const std::function<void(const QString&)>& onFolder,
                         const std::function<void(const QString&)>& onImage);

} // namespace images

class FindVMThread : public QThread {
    Q_OBJECT
public:
    explicit FindVMThread(QObject* parent = nullptr);
    ~FindVMThread() override;

    // Stores the folder and starts the walk (at low priority) unless it
    // runs already.
    void StartSearch(const QString& folder);

signals:
    void ProcessStart();
    void ProcessFinish(bool stopped);
    void SearchFilePath(const QString& folder);
    void FoundVMImagePath(const QString& path);

protected:
    // Sets gApp.bScanThreadRunning while it walks; gApp.bStopScan stops it.
    // Both bytes are cleared at the end.
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_wake;
    QString m_folder;
};
