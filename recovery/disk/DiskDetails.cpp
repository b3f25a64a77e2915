/*
 * Turns a registry entry into the short text record of a disk, and resets a drive's identity
 * record. ReadDriveIdentity has to run before a caller copies model and serial number into the
 * identity, since the reset wipes them.
 */
#include "recovery/disk/DiskDetails.h"

#include "platform/DeviceRegistry.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SmartStatus.h"

#include <QStringList>
#include <cstdlib>
#include <cstring>

QString CapitalizeWords(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    bool start = true;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char(' ')) {
            start = true;
        } else {
            if (start) s[i] = s[i].toUpper();
            start = false;
        }
    }
    return s;
}

DiskDetails* GetDiskDetails(uint32_t diskIndex)
{
    platform::BlockDevice dev;
    if (!platform::DeviceRegistry::Instance().Disk(int(diskIndex), &dev) || dev.isImageFile) return nullptr;
    // The record comes from calloc, so it must go back through FreeDiskDetails, which uses free.
    auto* d = static_cast<DiskDetails*>(calloc(1, sizeof(DiskDetails)));
    if (!d) return nullptr;
    // The outer trim removes the joining blank when the vendor or the model is empty.
    QString model = (dev.vendor.trimmed() + QLatin1Char(' ') + dev.model.trimmed()).trimmed();
    model = CapitalizeWords(model.simplified());
    SetText8(d->model, sizeof d->model, model.toLatin1());
    SetText8(d->serialNumber, sizeof d->serialNumber, dev.serial.trimmed().toUpper().toLatin1());
    d->removable = (dev.removable || dev.bus == QLatin1String("usb")) ? 1 : 0;
    return d;
}

void FreeDiskDetails(DiskDetails* details)
{
    free(details);
}

int ReadDriveIdentity(uint8_t driveNumber, DiskIdentity* identity)
{
    if (!identity || driveNumber < 128) return 0;
    // The attribute list is freed first, because the memset wipes the pointer to it.
    FreeSmartAttributes(identity->attributeList);
    memset(identity, 0, sizeof(DiskIdentity));
    return 0;
}
