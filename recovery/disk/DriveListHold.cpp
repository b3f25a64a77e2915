#include "recovery/disk/DriveListHold.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"

#include <atomic>
#include <mutex>

// One generation of the global list. Holds share it; a generation replaced
// while shared keeps the replaced chain and frees it with the last hold.
struct HeldDriveList {
    DriveNode* retired = nullptr;
    ~HeldDriveList();
};

namespace {

std::atomic<int> g_pending{0};

struct Generations {
    std::mutex mutex;
    std::shared_ptr<HeldDriveList> current = std::make_shared<HeldDriveList>();
};

Generations& TheGenerations()
{
    static Generations g;
    return g;
}

} // namespace

HeldDriveList::~HeldDriveList()
{
    if (!retired)
        return;
    FreeDriveNodes(retired);
    --g_pending;
}

DriveListHold::DriveListHold()
{
    Generations& g = TheGenerations();
    std::lock_guard<std::mutex> lock(g.mutex);
    m_list = g.current;
    m_head = gApp.pDriveListHead;
    m_selected = gApp.pSelectedDrive;
}

DriveListHold::~DriveListHold() = default;
DriveListHold::DriveListHold(const DriveListHold&) = default;
DriveListHold& DriveListHold::operator=(const DriveListHold&) = default;
DriveListHold::DriveListHold(DriveListHold&&) noexcept = default;
DriveListHold& DriveListHold::operator=(DriveListHold&&) noexcept = default;

void InstallHeldDeviceLists(DriveList&& list)
{
    Generations& g = TheGenerations();
    {
        std::lock_guard<std::mutex> lock(g.mutex);
        // Holds are taken under this mutex, so the count cannot rise while it
        // is read; a hold that ends meanwhile frees the chain itself.
        if (g.current.use_count() > 1 && gApp.pDriveListHead) {
            g.current->retired = gApp.pDriveListHead;
            ++g_pending;
            gApp.pDriveListHead = nullptr;
            gApp.pDriveListLast = nullptr;
            gApp.pSelectedDrive = nullptr;
        }
        g.current = std::make_shared<HeldDriveList>();
        // The global list is empty now when it was held, so the install
        // below frees nothing of it.
        InstallDeviceLists(std::move(list));
    }
}

int HeldDriveListsPending()
{
    return g_pending.load();
}
