/*
 * Walks a folder tree for virtual-machine disk images, judging files by extension alone, either on
 * the calling thread or on a worker. StartSearch stores the folder and starts the thread; run then
 * hands SearchVmImageFolder two callbacks that turn each folder and image into a signal. The stop
 * byte gApp.bStopScan is read between entries and cleared as run ends.
 */
#include "recovery/images/VmImageFolderSearch.h"

#include "recovery/app/GlobalApp.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMutexLocker>

namespace images {

bool IsVmImageFileName(const QString& fileName)
{
    // A name without a dot has no extension (a file called "vhd" is none).
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    // The text after the last dot decides, so "disk.vhd.bak" gives BAK and is refused, while
    // "disk.Vhd" gives VHD and passes.
    const QString ext = fileName.mid(dot + 1).toUpper();
    return ext == QLatin1String("VMDK") || ext == QLatin1String("VDI") || ext == QLatin1String("VHD")
           || ext == QLatin1String("VHDX");
}

bool SearchVmImageFolder(const QString& folder, const std::atomic<uint8_t>* stop,
                         const std::function<void(const QString&)>& onFolder,
                         const std::function<void(const QString&)>& onImage)
{
    // Without FollowSymlinks the iterator never enters a linked folder;
    // a folder it cannot open yields no entries.
    QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (stop && stop->load())
            return false;
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (onFolder)
                onFolder(path);
            continue;
        }
        if (IsVmImageFileName(info.fileName()) && onImage)
            onImage(path);
    }
    return !(stop && stop->load());
}

} // namespace images

FindVMThread::FindVMThread(QObject* parent) : QThread(parent) {}

FindVMThread::~FindVMThread()
{
    m_wake.wakeAll();
    // A QThread must not be destroyed while it still runs, so this blocks until run has returned.
    wait();
}

void FindVMThread::StartSearch(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_folder = folder;
    if (isRunning())
        m_wake.wakeOne();
    else
        start(QThread::LowPriority);
}

void FindVMThread::run()
{
    QMutexLocker lock(&m_mutex);
    gApp.bScanThreadRunning = 1;
    if (!gApp.bStopScan.load()) {
        emit ProcessStart();
        images::SearchVmImageFolder(
            m_folder, &gApp.bStopScan, [this](const QString& p) { emit SearchFilePath(p); },
            [this](const QString& p) { emit FoundVMImagePath(p); });
    }
    // The stop byte has to be read before it is cleared below, or a stopped search would be
    // reported as complete.
    emit ProcessFinish(gApp.bStopScan.load() != 0);
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
}

#include "moc_VmImageFolderSearch.cpp"
