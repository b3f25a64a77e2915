/*
 * Turns drive-list nodes and plain numbers into what a tile shows: picture names, labels, size
 * texts and the usage bar's sheet. A Health made from the SMART codes goes with the other flags
 * into a picture name, and ThemedImage makes that name a resource path; an empty name gives an
 * empty path, meaning no picture. The node functions decide which nodes have tiles and lead from a
 * tile's id text back to its node. Language, size format and drive list are read from gApp at the
 * time of the call, so texts must be fetched again after a language change.
 */
#include "recovery/ui/home/SourceTileTables.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/home/NavigationTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTranslator>
#include <sys/statvfs.h>

namespace SourceTiles {

namespace {

// The lookup runs under one fixed context; a text with no translation there comes back unchanged.
QString TileTr(const char* text)
{
    return QCoreApplication::translate("RecoverFromWdgt", text);
}

// Null means no picture; both name builders turn it into an empty string.
const char* ColourSuffix(Health health)
{
    switch (health) {
    case Health::Blue: return "Blue";
    case Health::Green: return "Green";
    case Health::Red: return "Red";
    case Health::None: break;
    }
    return nullptr;
}

// Partition kinds whose lost drives get no tile: APFS, HFS+, Linux, Linux RAID.
bool IsHiddenLostKind(uint8_t partitionClass)
{
    return partitionClass == 16 || partitionClass == 9 || partitionClass == 131 || partitionClass == 253;
}

} // namespace

Health HealthOf(uint8_t smartKnown, uint8_t healthCode)
{
    if (smartKnown == 0)
        return Health::Blue;
    if (smartKnown == 1 && healthCode == 2)
        return Health::Green;
    if (smartKnown == 1 && healthCode == 3)
        return Health::Red;
    return Health::None;
}

QString VolumeImageName(const VolumeLook& look)
{
    // This branch returns before the health is looked at, so even Health::None gets a picture
    // here. BitLocker outranks the lost mark for removable media, while for fixed drives below the
    // lost mark is tested first.
    if (look.removable) {
        // Removable media are always drawn blue.
        if (look.bitLocker)
            return look.systemVolume ? QStringLiteral("img_SystemDriveLayout_BitlockerBlue.png")
                                     : QStringLiteral("img_DriveLayout_BitlockerBlue.png");
        return look.lostDrive ? QStringLiteral("img_LostDriveBlue.png")
                              : QStringLiteral("img_DriveLayout_ExternalBlue.png");
    }
    const char* colour = ColourSuffix(look.health);
    if (!colour)
        return QString();
    // A fixed system volume with BitLocker and green health, for example, becomes
    // img_SystemDriveLayout_BitlockerGreen.png.
    const char* stem = "img_DriveLayout_Drive";
    if (look.lostDrive)
        stem = "img_LostDrive";
    else if (look.systemVolume)
        stem = look.bitLocker ? "img_SystemDriveLayout_Bitlocker" : "img_SystemDriveLayout_Drive";
    else if (look.bitLocker)
        stem = "img_DriveLayout_Bitlocker";
    return QLatin1String(stem) + QLatin1String(colour) + QLatin1String(".png");
}

QString DiskImageName(bool external, Health health)
{
    const char* colour = ColourSuffix(health);
    if (!colour)
        return QString();
    return QLatin1String(external ? "img_ExternalDriveLayout" : "img_PhysicalDiskLayout") + QLatin1String(colour)
         + QLatin1String(".png");
}

QString ThemedImage(const char* root, int themeCode, const QString& file)
{
    const char* folder = NavTables::ThemeFolder(themeCode);
    if (!folder || file.isEmpty())
        return QString();
    // The file name is appended after arg() has run, so a percent sign in it cannot be taken for a
    // place marker.
    return QStringLiteral(":/images/%1/%2/").arg(QLatin1String(root), QLatin1String(folder)) + file;
}

bool HasVolumeTile(const DriveNode* node)
{
    if (!node || !node->record)
        return false;
    switch (node->kind) {
    case 1: {
        const VolumeRecord* v = VolumeOf(node);
        // Both conditions must hold to hide the node: a lost volume of another class keeps its
        // tile, and so does a volume of these classes without the lost marker.
        return !(v->rawVolumeMarker == 16 && IsHiddenLostKind(v->partitionClass));
    }
    case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

bool HasDiskTile(const DriveNode* node)
{
    return node && node->record && (node->kind == 0 || node->kind == 4);
}

int ListHeight(int tileCount)
{
    // 134 is two rows of 67, the height TileCellHeight gives at scale 1.
    return tileCount <= 2 ? 70 : 134;
}

QString ShownVolumeLabel(const QString& stored)
{
    // The drive list keeps its own words in the language it was built in:
    // any language's form of them shows in the language of now.
    static const char* const kContext = "CCreateDiskDriveList";
    for (const char* word : {"Local Disk", "Lost Drive"}) {
        bool ours = stored == QLatin1String(word);
        // The stored word may be in a language that is no longer the current one, so the loaded
        // translators are asked one after another.
        for (const QTranslator& language : gApp.translators)
            ours = ours || (!language.isEmpty() && language.translate(kContext, word) == stored);
        if (ours)
            return QCoreApplication::translate(kContext, word);
    }
    return stored;
}

QString VolumeTileName(const QString& storedLabel, const QString& name, bool lostDrive)
{
    const QString label = ShownVolumeLabel(storedLabel);
    // The cut comes before the backslashes are removed, so they count towards the 32 characters
    // and the shown name can be shorter.
    QString shortName = name.left(32);
    shortName.remove(QLatin1Char('\\'));
    if (lostDrive)
        return label + QLatin1Char(' ') + shortName;
    return label + QStringLiteral(" (") + shortName + QLatin1Char(')');
}

QString DiskTileName(const QByteArray& model, const QByteArray& serial)
{
    const QString m = model.isEmpty() ? TileTr("Untitled Disk") : QString::fromLatin1(model);
    const QString s = serial.isEmpty() ? TileTr("000000000000") : QString::fromLatin1(serial);
    return m + QStringLiteral(" (") + s + QLatin1Char(')');
}

QString SizeText(uint64_t freeBytes, uint64_t totalBytes)
{
    const QString total = gApp.FormatSize(totalBytes);
    // Zero is also what MountFreeBytes returns when it has no answer, so it is shown as no
    // information rather than as a full drive.
    if (freeBytes == 0)
        return total;
    const QString free = gApp.FormatSize(freeBytes);
    if (gApp.bLangJA)
        return TileTr("Free space : ") + free + QLatin1Char('/') + total;
    if (gApp.bLangKO)
        return total + TileTr(" of ") + free + TileTr(" available");
    return free + TileTr(" free of ") + total;
}

float UsedShare(uint64_t freeBytes, uint64_t totalBytes)
{
    // Free space above the total would wrap the unsigned subtraction below, and a zero total would
    // divide by zero; such input draws an empty bar.
    if (totalBytes == 0 || freeBytes == 0 || freeBytes > totalBytes)
        return 0.0f;
    // With 100 bytes in total and 25 free the share is 0.75.
    return float(totalBytes - freeBytes) / float(totalBytes);
}

QString UsageBarSheet(float share, int themeCode)
{
    QString sheet = QStringLiteral(
        "border: 0px;border-top-left-radius: 2px;border-top-right-radius: 2px;border-bottom-left-radius: 2px;"
        "border-bottom-right-radius: 2px;background: qlineargradient(x1:0 y1:0, x2:1 y2:0,");
    // Two stops 0.01 apart make a sharp edge instead of a blend: share 0.75 under theme 1 gives
    // "stop:0.75 #026FF3, stop:0.76 #777777, stop:1.0 #777777". QString::number writes a decimal
    // point in every locale, which the sheet parser needs.
    sheet += QStringLiteral("stop:") + QString::number(double(share), 'g', 6);
    if (themeCode == 3)
        sheet += QStringLiteral(" #00FFD4, ");
    else if (themeCode == 2)
        sheet += QStringLiteral(" #67C2FF, ");
    else if (themeCode == 1)
        sheet += QStringLiteral(" #026FF3, ");
    sheet += QStringLiteral("stop:") + QString::number(double(share + 0.01f), 'g', 6);
    // The sheet is a plain declaration list: no closing brace, which a
    // widget's own sheet cannot parse.
    if (themeCode == 2)
        sheet += QStringLiteral(" #000000, stop:1.0 #000000);");
    else if (themeCode == 1)
        sheet += QStringLiteral(" #777777, stop:1.0 #777777);");
    else
        sheet += QStringLiteral(" #354B49, stop:1.0 #354B49);");
    return sheet;
}

uint64_t MountFreeBytes(const QString& mountPoint)
{
    if (!mountPoint.startsWith(QLatin1Char('/')))
        return 0;
    // statvfs also succeeds on an ordinary directory and then describes the file system around it,
    // so the exact name must first be found in the mount table.
    bool mounted = false;
    for (const platform::MountEntry& m : platform::ReadMountTable())
        if (m.mountPoint == mountPoint) {
            mounted = true;
            break;
        }
    if (!mounted)
        return 0;
    struct statvfs st {};
    if (statvfs(QFile::encodeName(mountPoint).constData(), &st) != 0)
        return 0;
    // f_bavail counts blocks open to ordinary users, in units of f_frsize. Both are widened first
    // so that the product is computed in 64 bits.
    return uint64_t(st.f_bavail) * uint64_t(st.f_frsize);
}

QString DesktopMountPoint()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        desktop = QDir::homePath();
    desktop = QDir::cleanPath(desktop);
    QString best;
    // The longest mount point that holds the folder wins: with "/" and "/home" mounted,
    // /home/a/Desktop belongs to "/home". The added slash keeps "/home" from matching /homework.
    // Without a matching entry the result is empty.
    for (const platform::MountEntry& m : platform::ReadMountTable()) {
        const QString& mp = m.mountPoint;
        const bool holds = mp == QLatin1String("/") || desktop == mp || desktop.startsWith(mp + QLatin1Char('/'));
        if (holds && mp.size() > best.size())
            best = mp;
    }
    return best;
}

int TileCellWidth(float scale)
{
    // The sum is truncated, not its parts: at scale 1.1 it is 408.1 and gives 408, where cutting
    // 52.8, 322.3 and 33 one by one would give 407.
    return int(48 * scale + 293 * scale + 30 * scale);
}

int TileCellHeight(float scale)
{
    return int(57 * scale + 10 * scale);
}

uint32_t TileNodeId(const QString& text)
{
    bool ok = false;
    // Empty, negative, non-numeric or too large text clears ok and ends as 0.
    const uint32_t id = text.trimmed().toUInt(&ok, 10);
    return ok ? id : 0;
}

DriveNode* TileNode(uint32_t id, bool volume)
{
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (n->nodeNumber != id || !n->record)
            continue;
        const uint8_t k = n->kind;
        // The number alone does not decide: the kind must also suit the wanted tile, so a disk and
        // a volume with equal numbers stay apart. The first match in list order is returned.
        if (volume ? (k == 1 || (k >= 24 && k <= 27)) : (k == 0 || k == 4))
            return n;
    }
    return nullptr;
}

void WriteTileDisplayName(DriveNode* node, const QString& name)
{
    // fileName has to stay an array member, because its sizeof gives the capacity in bytes;
    // halved, less one, it is the number of units that leaves room for the terminator.
    const QString cut = name.left(int(sizeof node->fileName / 2) - 1);
    SetText16(node->fileName, sizeof node->fileName, cut);
    // The length is in bytes without the terminator: "Local Disk" has 10 units and stores 20.
    node->fileNameLength = uint32_t(cut.size() * 2);
}

} // namespace SourceTiles
