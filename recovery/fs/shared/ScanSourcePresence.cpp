/*
 * Decides whether the source of a saved scan can be reached again and, for a physical disk, which
 * present disk it is. LookForScanSource works through the cases in a fixed order and reaches the
 * outside world through the callbacks of the environment it is given. DefaultScanSourceEnvironment
 * binds those callbacks to the device registry, the file system and a handler kept at file level.
 * That handler is shared state, so it is set and copied under a mutex. The SavedText functions
 * turn fixed-size fields into the texts that are compared.
 */
#include "recovery/fs/shared/ScanSourcePresence.h"

#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DiskCensus.h"
#include "recovery/disk/DiskDetails.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <mutex>

namespace {

std::mutex g_hintMutex;
std::function<void(const QString&)> g_hintHandler;

bool SameIdentity(const ScanSourceDisk& d, const SavedScanSource& s)
{
    return d.model == s.model && d.serial == s.serial;
}

// The rule follows the kind of the disk present now, not saved.sourceKind, so a disk saved as
// fixed and now listed as removable is judged by the removable rule. As an example of the low 32
// bits, 7,814,037,168 sectors compare as 3,519,069,872.
bool Matches(const ScanSourceDisk& d, const SavedScanSource& s, const ScanSourceRules& rules)
{
    // The saved size is a 32-bit field: a larger disk is compared by the low
    // 32 bits of its sector count, as the writer stored them.
    const bool sameCount = uint32_t(d.sectorCount) == s.sizeValue;
    switch (static_cast<DriveNodeKind>(d.kind)) {
    case DriveNodeKind::FixedDisk:
        return d.hasIdentity && SameIdentity(d, s) && d.extra == s.extra && d.sizeValue == s.sizeValue;
    case DriveNodeKind::RemovableDisk:
        // Without details the count alone decides, so two such disks of equal size can't be told
        // apart and the first one listed wins.
        return sameCount && (!d.hasIdentity || SameIdentity(d, s));
    case DriveNodeKind::DiskRecordImage:
        return rules.matchOtherDisksByCount && sameCount;
    default:
        return false;
    }
}

} // namespace

// A field filled to its last byte needs no terminator, because the scan stops at max before
// reading p[max].
QByteArray SavedText8(const char* p, size_t max)
{
    size_t n = 0;
    while (n < max && p[n])
        ++n;
    return QByteArray(p, int(n));
}

QString SavedText16(const uint8_t* p, size_t maxChars)
{
    QString text;
    for (size_t i = 0; i < maxChars; ++i) {
        const uint16_t c = platform::LoadLE16(p + 2 * i);
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

// Model "ABC" with serial "123" gives "ABC (123)"; with both empty the result is "(Untitled
// Disk)", translated.
QString MissingDiskHint(const QByteArray& model, const QByteArray& serial, const char* trContext)
{
    QString hint = QString::fromLatin1(model);
    hint += model.isEmpty() ? QStringLiteral("(") : QStringLiteral(" (");
    hint += serial.isEmpty() ? QCoreApplication::translate(trContext ? trContext : "ScanSource", "Untitled Disk")
                             : QString::fromLatin1(serial);
    hint += QLatin1Char(')');
    return hint;
}

ScanSourceLookup LookForScanSource(const SavedScanSource& saved, const ScanSourceEnvironment& env,
                                   const ScanSourceRules& rules)
{
    ScanSourceLookup result;
    // An empty path or an unset fileExists callback counts as a missing file.
    auto exists = [&](const QString& path) { return !path.isEmpty() && env.fileExists && env.fileExists(path); };
    auto found = [&] {
        result.present = true;
        return result;
    };
    auto missing = [&](const QString& hint) {
        result.hint = hint;
        if (env.notifyMissing)
            env.notifyMissing(hint);
        return result;
    };

    const DriveNodeKind kind = static_cast<DriveNodeKind>(saved.sourceKind);
    if (kind == DriveNodeKind::DiskRecordImage || (rules.noCheckFirst && saved.noCheck))
        return found();
    if (IsImageFileKind(kind) || kind == DriveNodeKind::OpticalImage) // kinds 6 to 10
        return exists(saved.imagePath) ? found() : missing(saved.imagePath);
    if (saved.virtualDiskType >= 1 && saved.virtualDiskType <= 4)
        return exists(env.virtualDiskPath) ? found() : missing(env.virtualDiskPath);
    if (saved.noCheck)
        return found();

    // The disks are listed only once the image, virtual-disk and no-check cases are ruled out, so
    // those cases don't pay for an enumeration.
    const std::vector<ScanSourceDisk> disks = env.listDisks ? env.listDisks() : std::vector<ScanSourceDisk>{};
    for (const ScanSourceDisk& d : disks) {
        if (rules.skipDisksWithoutIdentity && !d.hasIdentity)
            continue;
        if (!Matches(d, saved, rules))
            continue;
        result.diskMatched = true;
        result.disk = d;
        return found();
    }
    return missing(MissingDiskHint(saved.model, saved.serial, rules.trContext));
}

std::vector<ScanSourceDisk> ListPresentDisks()
{
    std::vector<ScanSourceDisk> out;
    platform::DeviceRegistry& registry = platform::DeviceRegistry::Instance();
    registry.Refresh();
    for (const platform::BlockDevice& dev : registry.Disks()) {
        // The drive number is a byte holding the disk number plus 128 (disk 3 becomes 131), so
        // only numbers from 0 to 127 could be represented.
        if (dev.diskNumber < 0 || dev.diskNumber > kMaxDiskNumber)
            continue;
        ScanSourceDisk d;
        d.driveNumber = uint8_t(dev.diskNumber + 128);
        // The floor of 512 also keeps the division below from dividing by zero. The count depends
        // on this unit: 4,000,787,030,016 bytes make 976,754,646 sectors of 4096 but 7,814,037,168
        // of 512.
        d.sectorBytes = dev.logicalSectorSize >= 512 ? dev.logicalSectorSize : 512;
        d.sectorCount = dev.sizeBytes / d.sectorBytes;
        d.sizeValue = uint32_t(d.sectorCount);
        d.kind = uint8_t(dev.removable || dev.bus == QLatin1String("usb") ? DriveNodeKind::RemovableDisk : DriveNodeKind::FixedDisk);
        if (DiskDetails* details = GetDiskDetails(uint32_t(dev.diskNumber))) {
            d.hasIdentity = true;
            // The details overrule the kind derived from the registry above. Their texts are
            // copied before the details are freed.
            d.kind = uint8_t(details->removable ? DriveNodeKind::RemovableDisk : DriveNodeKind::FixedDisk);
            d.model = SavedText8(details->model, sizeof details->model);
            d.serial = SavedText8(details->serialNumber, sizeof details->serialNumber);
            FreeDiskDetails(details);
        }
        out.push_back(d);
    }
    return out;
}

void SetScanSourceHintHandler(std::function<void(const QString&)> handler)
{
    std::lock_guard<std::mutex> lock(g_hintMutex);
    g_hintHandler = std::move(handler);
}

ScanSourceEnvironment DefaultScanSourceEnvironment()
{
    ScanSourceEnvironment env;
    env.listDisks = [] { return ListPresentDisks(); };
    env.fileExists = [](const QString& path) { return QFileInfo::exists(path); };
    // The path is taken as it stands now; an environment kept for later doesn't follow a change of
    // gApp.strVmImagePath.
    env.virtualDiskPath = gApp.strVmImagePath;
    env.notifyMissing = [](const QString& hint) {
        // The handler is copied under the lock and called after its release, so it may itself call
        // SetScanSourceHintHandler without a deadlock.
        std::function<void(const QString&)> handler;
        {
            std::lock_guard<std::mutex> lock(g_hintMutex);
            handler = g_hintHandler;
        }
        if (handler)
            handler(hint);
    };
    env.devicePathOfDrive = [](uint8_t driveNumber) {
        platform::BlockDevice dev;
        if (driveNumber < 128 || !platform::DeviceRegistry::Instance().Disk(driveNumber - 128, &dev))
            return QString();
        return dev.devicePath;
    };
    return env;
}
