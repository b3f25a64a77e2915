#include "recovery/scanthreads/ThreadForSearchVolume.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/AssembledSources.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <algorithm>

namespace {

// Links found nodes into the global drive list; lives on the thread that
// owns the list (the one that created the search thread).
class FoundListKeeper : public QObject {
public:
    using QObject::QObject;
    void Append(DriveNode* node)
    {
        node->next = nullptr;
        DriveNode* last = gApp.pDriveListHead;
        size_t guard = 0;
        while (last && last->next && guard++ < (1u << 24))
            last = last->next;
        // A number no other node has: a row finds its node by it.
        node->nodeNumber = UnusedNodeNumber(gApp.pDriveListHead);
        if (!last)
            gApp.pDriveListHead = node;
        else
            last->next = node;
        gApp.pDriveListLast = node;
        ++gApp.nLostVolumeCount;
        gApp.bLostVolumeScanSaved = 0;
    }
};

} // namespace

class ThreadForSearchVolume::Observer final : public lostvol::LostVolumeObserver {
public:
    explicit Observer(ThreadForSearchVolume* t) : m_thread(t) {}
    void VolumeFound(DriveNode* node, const QString& name) override
    {
        // Blocking: the node is in the list before the search goes on.
        emit m_thread->AppendFoundNode(node);
        const VolumeRecord* v = VolumeOf(node);
        if (gApp.nLostVolumeCount == 1)
            emit m_thread->ShowLostTreeWidget();
        emit m_thread->AddSearchDrive(node, name, 1, uchar(uint8_t(v->driveNumber + 128)));
    }
    void ProcessInfo(const QString& text) override { emit m_thread->ProcessInfo(text); }
    void SetMaxProgressValue(unsigned long v) override { emit m_thread->SetMaxProgressValue(ulong(v)); }
    void SetProgressValue(unsigned long v) override { emit m_thread->SetProgressValue(ulong(v)); }

private:
    ThreadForSearchVolume* m_thread;
};

ThreadForSearchVolume::ThreadForSearchVolume(QObject* parent) : QThread(parent)
{
    auto* keeper = new FoundListKeeper(this);
    m_listKeeper = keeper;
    connect(this, &ThreadForSearchVolume::AppendFoundNode, keeper,
            [keeper](void* node) { keeper->Append(static_cast<DriveNode*>(node)); },
            Qt::BlockingQueuedConnection);
}

ThreadForSearchVolume::~ThreadForSearchVolume()
{
    // Stop a running search; while it ends, hand over any node it is
    // waiting to append (it is blocked until that call was delivered).
    if (isRunning()) {
        gApp.bStopScan = 1;
        while (!wait(20))
            QCoreApplication::sendPostedEvents(m_listKeeper, QEvent::MetaCall);
    }
}

void ThreadForSearchVolume::StopAndWait(QObject* receiver)
{
    if (!isRunning())
        return;
    gApp.bStopScan = 1;
    while (!wait(20)) {
        QCoreApplication::sendPostedEvents(m_listKeeper, QEvent::MetaCall);
        // Dropping a blocking delivery releases the waiting search.
        if (receiver)
            QCoreApplication::removePostedEvents(receiver, QEvent::MetaCall);
    }
}

void ThreadForSearchVolume::RequestStop()
{
    if (isRunning())
        gApp.bStopScan = 1;
}

bool ThreadForSearchVolume::StartSearch(uint8_t mode, uint8_t sourceIsFile)
{
    return StartSearchOf(gApp.pSelectedDrive, mode, sourceIsFile);
}

bool ThreadForSearchVolume::StartSearchOf(const DriveNode* node, uint8_t mode, uint8_t sourceIsFile)
{
    m_startError.clear();
    // One search at a time: a start while one runs is refused.
    if (m_busy.load() || isRunning() || !node) {
        m_startError = node ? tr("A search is still running.") : tr("No disk is selected.");
        return false;
    }
    lostvol::SearchSetup setup;
    QString error;
    if (node->kind == uint8_t(DriveNodeKind::RaidSetVolume16) && node->record) {
        // The virtual RAID disk: searched in the set it was listed with, in
        // its 512-byte sectors.
        const DiskRecord* d = DiskOf(node);
        setup.assembledSourceId = RaidDiskSourceId();
        setup.driveNumber = d->driveNumber;
        const uint64_t sectors = d->sectorCount;
        setup.totalSectors = int64_t(std::min<uint64_t>(sectors, INT64_MAX));
        setup.source = AssembledSource(setup.assembledSourceId, &error);
    } else if (IsVirtualDiskNode(node) && IsDiskKind(node->kind)) {
        // The virtual machine's disk: searched in its image file, read
        // through the file's container (never through a disk number).
        const QString backing = Text16(node->backingPath, sizeof node->backingPath);
        const QString image = backing.isEmpty() ? gApp.strVmImagePath : backing;
        setup.sourceIsFile = true;
        setup.sourcePath = image;
        setup.source = SharedFileSource(image, &error);
    } else if (sourceIsFile) {
        QString path = Text16(node->backingPath, sizeof node->backingPath);
        if (path.isEmpty())
            path = gApp.strSourceFilePath;
        setup.sourceIsFile = true;
        setup.sourcePath = path;
        if (node->kind == uint8_t(DriveNodeKind::ForensicDisk) && node->record)
            setup.sectorFactor = DiskOf(node)->sectorSizeFactor;
        else if (node->record && !IsDiskKind(node->kind))
            setup.sectorFactor = VolumeOf(node)->sectorSizeFactor;
        setup.source = SharedFileSource(path, &error);
    } else {
        if (!node->record || !IsDiskKind(node->kind)) {
            m_startError = tr("Only a disk can be searched for lost partitions.");
            return false;
        }
        const DiskRecord* d = DiskOf(node);
        setup.driveNumber = d->driveNumber;
        setup.sectorFactor = d->sectorSizeFactor;
        setup.totalSectors = int64_t(d->sectorCount);
        if (d->driveNumber < 128) {
            m_startError = tr("The disk has no number to read it by.");
            return false;
        }
        setup.source = SharedDiskSource(d->driveNumber - 128, &error);
    }
    if (!setup.source) {
        m_startError = tr("The disk cannot be read: %1").arg(error.isEmpty() ? tr("no source") : error);
        return false;
    }
    setup.hideSmall = ReadGeneralSetting(settingkey::kHideSmallDisk).toBool();
    setup.smallLimit = gApp.nSmallDiskSectors;
    if (mode == 0)
        gApp.nLostVolumeCount = 0;
    setup.firstCount = gApp.nLostVolumeCount;
    setup.listed = lostvol::SnapshotDriveList(gApp.pDriveListHead);
    QMutexLocker lock(&m_mutex);
    m_mode = mode ? 1 : 0;
    m_setup = std::move(setup);
    gApp.bStopScan = 0;
    gApp.bScanThreadRunning = 1;
    m_busy = true;
    start(QThread::LowPriority);
    return true;
}

void ThreadForSearchVolume::run()
{
    QMutexLocker lock(&m_mutex);
    gApp.bScanThreadRunning = 1;
    emit InitSearchLostVolume(m_mode);
    if (!gApp.bStopScan.load()) {
        Observer observer(this);
        lostvol::LostVolumeSearch search(std::move(m_setup), &observer, &gApp.bStopScan);
        m_setup = lostvol::SearchSetup();
        if (m_mode == 0)
            search.SearchStandard();
        else
            search.SearchAdvanced();
    }
    emit FinishSearchLostVolume(m_mode);
    if (gApp.bStopScan.load())
        emit StopProcess();
    else
        emit CompleteProcess(m_mode == 1 ? 1 : 0);
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
    m_busy = false;
}

#include "moc_ThreadForSearchVolume.cpp"
