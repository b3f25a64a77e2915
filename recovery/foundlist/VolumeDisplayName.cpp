/*
 * Chooses the name by the kind of source, testing image files first, then volumes, then physical
 * disks; a kind that matches none gets an empty string.
 */
#include "recovery/foundlist/VolumeDisplayName.h"

#include "recovery/app/DriveNodeKind.h"

#include <QCoreApplication>

namespace {

bool IsVolumeKind(DriveNodeKind kind)
{
    using K = DriveNodeKind;
    switch (kind) {
    case K::Volume: case K::LostVolume2: case K::LostVolume3: case K::LostVolume13: case K::LostVolume14:
    case K::RaidSetVolume17: case K::LostVolume18: case K::LostVolume19:
    case K::LinuxVolume: case K::AppleVolume: case K::ApfsVolume: case K::BtrfsNasVolume:
        return true;
    default:
        return false;
    }
}

// Cuts at the first NUL, so a padded field "AB\0\0" gives "AB".
QString Latin1Text(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

QString UntitledDisk()
{
    return QCoreApplication::translate("ScanResultPageWdgt", "Untitled Disk");
}

} // namespace

QString VolumeDisplayName(const VolumeNameSource& source, bool fullForm)
{
    const DriveNodeKind kind = static_cast<DriveNodeKind>(source.kind);
    if (IsImageFileKind(kind) || kind == DriveNodeKind::OpticalImage) return source.fileName;
    if (IsVolumeKind(kind)) {
        QString name = source.volumeName;
        // Label "Data" with volume name "D:\" becomes "Data (D:)".
        name.remove(QLatin1Char('\\'));
        return source.label + QStringLiteral(" (") + name + QLatin1Char(')');
    }
    if (!fullForm || !IsPhysicalDiskKind(kind)) return QString();

    QString name;
    if (source.hasIdentity) {
        const QString model = Latin1Text(source.model);
        if (kind == DriveNodeKind::FixedDisk) {
            const QString serial = Latin1Text(source.serial);
            // Model "X1" and serial "77" give "X1 (77)"; without a serial the brackets hold
            // "Untitled Disk", and without a model the name starts at the bracket.
            name = (model.isEmpty() ? QStringLiteral("(") : model + QStringLiteral(" ("))
                + (serial.isEmpty() ? UntitledDisk() : serial) + QLatin1Char(')');
        } else {
            name = model;
        }
    }
    // Empty when there is no identity record, or when a disk other than a fixed one has no model.
    return name.isEmpty() ? UntitledDisk() : name;
}
