#include "recovery/ui/results/ScanStartRules.h"

#include "recovery/disk/DriveRecords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace ScanStartRules {

namespace {

QString ScanStartRulesTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

// At most `maxChars` characters of a UTF-16 field (inside a packed
// record, so read without alignment), up to its first NUL.
QString FieldText(const void* field, size_t fieldBytes, size_t maxChars)
{
    return Text16(field, fieldBytes).left(int(std::min<size_t>(maxChars, fieldBytes / 2)));
}

// A text field read as the system's 8-bit code page would give it: the
// first 32 characters.
QString Text32(const void* field, size_t fieldBytes)
{
    return QString::fromLocal8Bit(FieldText(field, fieldBytes, 32).toLocal8Bit());
}

QString Latin1Field(const char* field, size_t fieldBytes)
{
    return QString::fromLatin1(Text8(field, fieldBytes));
}

bool InSet(uint8_t kind, std::initializer_list<uint8_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The volume kinds each start describes by the volume record.
bool DescribedAsVolume(uint8_t kind, Start start)
{
    switch (start) {
    case Start::Quick:
        return InSet(kind, {1, 2, 3, 13, 14, 17, 18, 19, 24, 25, 26, 27});
    case Start::DeepStart:
        return InSet(kind, {1, 2, 3, 13, 14, 24, 25, 26, 27});
    case Start::Deep:
    case Start::Other:
        return InSet(kind, {1, 2, 3, 13, 14, 17, 18, 24, 25, 26, 27});
    case Start::Raw:
        return false;
    }
    return false;
}

bool IsLostDriveEntry(const VolumeRecord* v)
{
    return v && v->rawVolumeMarker == 16;
}

QString NodeSizeText(const DriveNode* node)
{
    if (!node->record)
        return QString();
    if (IsDiskKind(node->kind)) {
        const DiskRecord* d = DiskOf(node);
        return Text32(d->sizeText, sizeof d->sizeText);
    }
    const VolumeRecord* v = VolumeOf(node);
    return Text32(v->sizeText, sizeof v->sizeText);
}

QString BackingPath(const DriveNode* node)
{
    return FieldText(node->backingPath, sizeof node->backingPath, node->pathLength / 2);
}

QString BackingFileNameField(const DriveNode* node)
{
    return FieldText(node->fileName, sizeof node->fileName, node->fileNameLength / 2);
}

} // namespace

QString ScanLocation::Path() const
{
    switch (location) {
    case 1: return documentsPath;
    case 2: return desktopPath;
    case 3: return chosenFolder;
    default: return QString();
    }
}

const VolumeRecord* VolumeRecordOf(const DriveNode* node)
{
    if (!node || !node->record || IsDiskKind(node->kind))
        return nullptr;
    return VolumeOf(node);
}

SourceDescription DescribeSource(const DriveNode* node, Start start, const ScanLocation& where)
{
    SourceDescription d;
    if (start == Start::Quick && where.location >= 1 && where.location <= 3) {
        // A folder of the source: the folder names the scan; the device's
        // type and size stay as the last scan left them.
        d.name = where.Path();
        d.writeDeviceName = true;
        d.deviceName = d.name;
        return d;
    }
    if (!node)
        return d;
    const uint8_t kind = node->kind;

    if (DescribedAsVolume(kind, start)) {
        const VolumeRecord* v = VolumeRecordOf(node);
        if (!v)
            return d;
        QString volumeName = FieldText(v->name, sizeof v->name, sizeof v->name);
        volumeName.remove(QLatin1Char('\\'));
        const QString label = FieldText(v->label, sizeof v->label, sizeof v->label);
        if (start == Start::DeepStart && IsLostDriveEntry(v))
            d.name = label + QLatin1Char(' ') + volumeName;
        else
            d.name = label + QStringLiteral(" (") + volumeName + QLatin1Char(')');
        d.writeDeviceType = d.writeDeviceName = d.writeDeviceSize = true;
        d.deviceType = Text32(v->driveTypeText, sizeof v->driveTypeText).contains(QLatin1String("REMOVABLE"))
                           ? QStringLiteral("Removable")
                           : QStringLiteral("Fixed");
        d.deviceSize = Text32(v->sizeText, sizeof v->sizeText);
        d.deviceName = d.name;
        return d;
    }

    if (start == Start::Other) {
        // Images and files chosen outside the drive list: the file name only.
        if (kind >= 6 && kind <= 10)
            d.name = BackingFileNameField(node);
        return d;
    }

    const bool fileKind = start == Start::Raw ? (kind == 6 || kind == 9) : (kind == 6 || kind == 7 || kind == 9);
    if (fileKind || (kind == 10 && start != Start::Raw)) {
        const QString path = kind == 10 ? BackingFileNameField(node) : BackingPath(node);
        const QString fileName = QFileInfo(path).fileName();
        d.writeDeviceType = d.writeDeviceName = d.writeDeviceSize = true;
        d.deviceType = QStringLiteral("Image");
        d.deviceName = fileName;
        d.deviceSize = NodeSizeText(node);
        d.name = (start == Start::DeepStart || start == Start::Raw) ? path : fileName;
        return d;
    }

    if (start == Start::Raw && (kind == 0 || kind == 4) && node->record) {
        const DiskRecord* disk = DiskOf(node);
        const DiskIdentity* id = disk->identity;
        const QString model = id ? Latin1Field(id->model, sizeof id->model) : QString();
        if (kind == 4) {
            d.name = model.isEmpty() ? ScanStartRulesTr("Untitled Disk") : model;
            d.deviceType = QStringLiteral("Removable");
        } else {
            const QString serial = id ? Latin1Field(id->serialNumber, sizeof id->serialNumber) : QString();
            const QString inParentheses =
                QLatin1Char('(') + (serial.isEmpty() ? ScanStartRulesTr("Untitled Disk") : serial) + QLatin1Char(')');
            d.name = model.isEmpty() ? inParentheses : model + QLatin1Char(' ') + inParentheses;
            d.deviceType = QStringLiteral("Fixed");
        }
        d.writeDeviceType = d.writeDeviceName = d.writeDeviceSize = true;
        d.deviceSize = Text32(disk->sizeText, sizeof disk->sizeText);
        d.deviceName = d.name;
    }
    return d;
}

ThreadChoice ThreadForVolume(const VolumeRecord* v)
{
    if (!v)
        return {};
    if (v->family == uint8_t(VolumeFamily::Fat) || v->fileSystemSubCode == uint8_t(VolumeSubCode::Raw))
        return {ScanWorkerKind::Fat, "FAT32"};
    switch (static_cast<VolumeFamily>(v->family)) {
    case VolumeFamily::ExFat: return {ScanWorkerKind::ExFat, "exFAT"};
    case VolumeFamily::Ntfs: return {ScanWorkerKind::Ntfs, "NTFS"};
    case VolumeFamily::Ext: return {ScanWorkerKind::Ext, "Linux"};
    case VolumeFamily::HfsPlus:
    case VolumeFamily::Hfs: return {ScanWorkerKind::Hfs, "HFS+"};
    case VolumeFamily::Apfs: return {ScanWorkerKind::Apfs, "APFS"};
    case VolumeFamily::Btrfs: return {ScanWorkerKind::Btrfs, "BTRFS"};
    case VolumeFamily::LogicalImage: return {ScanWorkerKind::Cloud, nullptr};
    default: return {};
    }
}

int DefaultViewMode(const DriveNode* node, bool optical)
{
    if (optical)
        return 2;
    if (!node)
        return 1;
    if (IsWholeDiskSource(node->kind))
        return 1;
    const VolumeRecord* v = VolumeRecordOf(node);
    if (v && v->family == uint8_t(VolumeFamily::Fat) && IsLostDriveEntry(v))
        return 1;
    return 2;
}

bool RawScanStartsThread(const DriveNode* node)
{
    return node && IsWholeDiskSource(node->kind);
}

} // namespace ScanStartRules
