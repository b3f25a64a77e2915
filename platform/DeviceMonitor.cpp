#include "platform/DeviceMonitor.h"

#include "platform/SysBlock.h"

#include <QFileInfo>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>

#ifdef AG_HAVE_UDEV
#include <libudev.h>
#endif

#include <cstring>

namespace platform {

namespace {

constexpr int kPollIntervalMs = 2000;
// Events taken from the monitor per wake-up; the rest wait for the next one.
constexpr int kMaxEventsPerWake = 256;

// The disks the registry would list: binding a loop device counts as an
// arrival, although its /sys/block entry existed before. Keyed by name and
// disk sequence, so that a name detached and bound again between two polls
// (loop numbers are shared by every process on the machine) is seen.
QSet<QString> BlockDeviceNames()
{
    const QStringList names = ListedBlockDeviceKeys();
    return QSet<QString>(names.begin(), names.end());
}

#ifdef AG_HAVE_UDEV
// The udev daemon creates this while it runs; without it a netlink monitor
// opens fine but never hears anything (containers, chroots).
bool UdevDaemonRunning()
{
    return QFileInfo::exists(QStringLiteral("/run/udev/control"));
}
#endif

} // namespace

struct DeviceMonitor::Impl {
#ifdef AG_HAVE_UDEV
    udev* ctx = nullptr;
    udev_monitor* monitor = nullptr;
#endif
    QSocketNotifier* notifier = nullptr;
    QTimer* timer = nullptr;
    QSet<QString> known;
};

DeviceMonitor::DeviceMonitor(QObject* parent)
    : QObject(parent), d(new Impl)
{
}

DeviceMonitor::~DeviceMonitor()
{
    Stop();
}

bool DeviceMonitor::Start()
{
    Stop();
#ifdef AG_HAVE_UDEV
    if (UdevDaemonRunning())
        d->ctx = udev_new();
    if (d->ctx)
        d->monitor = udev_monitor_new_from_netlink(d->ctx, "udev");
    bool ok = d->monitor != nullptr;
    ok = ok && udev_monitor_filter_add_match_subsystem_devtype(d->monitor, "block", nullptr) >= 0;
    ok = ok && udev_monitor_filter_add_match_subsystem_devtype(d->monitor, "usb", "usb_device") >= 0;
    ok = ok && udev_monitor_enable_receiving(d->monitor) >= 0;
    const int fd = ok ? udev_monitor_get_fd(d->monitor) : -1;
    if (fd >= 0) {
        d->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(d->notifier, &QSocketNotifier::activated, this, [this]() {
            for (int i = 0; i < kMaxEventsPerWake && d->monitor; ++i) {
                udev_device* dev = udev_monitor_receive_device(d->monitor);
                if (!dev)
                    break;
                const char* action = udev_device_get_action(dev);
                const bool added = action && std::strcmp(action, "add") == 0;
                const bool removed = action && std::strcmp(action, "remove") == 0;
                udev_device_unref(dev);
                if (added)
                    emit DeviceArrived();
                else if (removed)
                    emit DeviceRemoved();
            }
        });
        return true;
    }
    // No udev here (a container, a chroot): fall back to polling.
    if (d->monitor) {
        udev_monitor_unref(d->monitor);
        d->monitor = nullptr;
    }
    if (d->ctx) {
        udev_unref(d->ctx);
        d->ctx = nullptr;
    }
#endif
    d->known = BlockDeviceNames();
    d->timer = new QTimer(this);
    d->timer->setInterval(kPollIntervalMs);
    connect(d->timer, &QTimer::timeout, this, [this]() {
        const QSet<QString> now = BlockDeviceNames();
        const bool arrived = !(now - d->known).isEmpty();
        const bool removed = !(d->known - now).isEmpty();
        d->known = now;
        if (arrived)
            emit DeviceArrived();
        if (removed)
            emit DeviceRemoved();
    });
    d->timer->start();
    return true;
}

void DeviceMonitor::Stop()
{
    if (d->notifier) {
        d->notifier->setEnabled(false);
        delete d->notifier;
        d->notifier = nullptr;
    }
    if (d->timer) {
        d->timer->stop();
        delete d->timer;
        d->timer = nullptr;
    }
#ifdef AG_HAVE_UDEV
    if (d->monitor) {
        udev_monitor_unref(d->monitor);
        d->monitor = nullptr;
    }
    if (d->ctx) {
        udev_unref(d->ctx);
        d->ctx = nullptr;
    }
#endif
    d->known.clear();
}

} // namespace platform

#include "moc_DeviceMonitor.cpp"
