#include "recovery/ui/widgets/QThreadLoad.h"

#include "recovery/disk/DriveListHold.h"

#include <QMutexLocker>
#include <utility>

QThreadLoad::QThreadLoad(QObject* parent) : QThread(parent)
{
    // Queued: the slot runs on the thread that owns this object.
    connect(this, &QThreadLoad::ListBuilt, this, &QThreadLoad::InstallBuiltList, Qt::QueuedConnection);
}

QThreadLoad::~QThreadLoad()
{
    m_abort = true;
    {
        // Under the run's mutex, so that the wake cannot fall between the
        // run's test of the abort flag and its wait.
        QMutexLocker lock(&mutex);
        waitCondition.wakeAll();
    }
    wait();
    std::lock_guard<std::mutex> lock(m_listMutex);
    FreeDriveList(m_builtList);
    delete m_builtOptical;
    m_builtOptical = nullptr;
}

void QThreadLoad::run()
{
    QMutexLocker lock(&mutex);
    if (m_abort)
        return;
    emit OnRefreshing();
    if (nStartDelayMs > 0)
        waitCondition.wait(&mutex, static_cast<unsigned long>(nStartDelayMs));
    if (m_abort)
        return; // the owner is going; nobody would read the list

    // The global list is not touched here: the new one is built to the side.
    DriveList built = BuildDeviceLists(loadOptions);
    // The optical drives and their media, read again.
    QObject* optical = pfnBuildOpticalDriveInfo ? pfnBuildOpticalDriveInfo() : nullptr;
    if (optical)
        optical->moveToThread(thread()); // the owner's thread installs it
    {
        std::lock_guard<std::mutex> listLock(m_listMutex);
        // A list of an earlier run that was not swapped in yet is superseded.
        FreeDriveList(m_builtList);
        m_builtList = built;
        m_listReady = true;
        delete m_builtOptical;
        m_builtOptical = optical;
    }
    emit ListBuilt();
}

void QThreadLoad::InstallBuiltList()
{
    DriveList list;
    QObject* optical = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        if (!m_listReady)
            return; // a later run's list was already swapped in by an earlier call
        list = m_builtList;
        m_builtList = DriveList();
        m_listReady = false;
        optical = std::exchange(m_builtOptical, nullptr);
    }
    // Routing bytes cleared, the new list swapped in; a held old list stays.
    InstallHeldDeviceLists(std::move(list));
    if (optical) {
        if (pfnInstallOpticalDriveInfo)
            pfnInstallOpticalDriveInfo(optical);
        else
            delete optical;
    }
    emit OnLoading();
}

#include "moc_QThreadLoad.cpp"
