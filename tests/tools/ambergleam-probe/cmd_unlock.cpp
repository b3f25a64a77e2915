// ambergleam-probe unlock IMAGE [--password=P | --recovery-key=K | --bek=FILE]
// [--dump]: unlocks the BitLocker volumes of an image as the program does
// (the image mapped as a disk and its volumes taken from the drive list; an
// image that the list shows as no encrypted volume is read as the Recover
// From Image page reads an image file). A password is taken as the key
// dialog takes a typed text (a text of the recovery password's shape is
// tried as one too); a startup-key file is read as the dialog's file.
//
// Standard output: one line per unlocked volume, "unlocked <first sector>
// <file system> <bytes> clear-key <0|1>"; with --dump instead the whole
// decrypted first volume (metadata areas as zeros, boot sectors in place).
// A key that opens nothing is refused with its reason on standard error and
// exit status 1; 2 for wrong arguments.
#include "tests/tools/ambergleam-probe/ProbeBitLocker.h"
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/crypto/BitLockerRecordUnlock.h"
#include "recovery/disk/crypto/BitLockerVolume.h"

#include <QFileInfo>
#include <cstdio>
#include <vector>

namespace {

QString g_password;
QString g_recovery;
QString g_bekPath;

bool IsBitLockerVolume(const DriveNode* n)
{
    return n->record && !IsDiskKind(n->kind) && IsVolumeSource(n->kind) && VolumeOf(n)->bitLockerFlag == 1;
}

bool UnlockNode(DriveNode* n, const QString& command)
{
    BitLockerCredential credential;
    if (!g_bekPath.isEmpty()) {
        QString why;
        if (!ReadStartupKeyFile(g_bekPath, &credential.startupKeyFile, &why)) {
            ProbeErr(QStringLiteral("%1: %2: %3").arg(command, g_bekPath, why));
            return false;
        }
    } else if (!g_recovery.isEmpty()) {
        credential.recoveryPassword = g_recovery;
    } else {
        credential = CredentialFromKeyText(g_password);
    }
    QString why;
    // A volume read through its disk is recorded as a lettered volume, as
    // the Recover From page does; a file-backed one keeps its kind.
    const bool throughDisk = Text16(n->backingPath, sizeof n->backingPath).isEmpty();
    if (UnlockBitLockerVolume(n, credential, throughDisk, &why))
        return true;
    ProbeErr(QStringLiteral("%1: the volume at sector %2 stays locked: %3")
                 .arg(command)
                 .arg(VolumeOf(n)->firstSector)
                 .arg(why.trimmed().isEmpty() ? QStringLiteral("no key fits") : why.trimmed()));
    return false;
}

int RunUnlock(const QStringList& args)
{
    QString image;
    bool dump = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--dump"))
            dump = true;
        else if (ProbeTakeKeyArgument(a))
            continue;
        else if (a.startsWith(QLatin1String("--")) || !image.isEmpty())
            return 2;
        else
            image = a;
    }
    // Without a key only a volume that carries a clear key opens.
    if (image.isEmpty()) {
        ProbeErr(QStringLiteral("usage: unlock IMAGE [--password=P | --recovery-key=K | --bek=FILE] [--dump]"));
        return 2;
    }
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles({image});
    registry.Refresh();
    DeviceLoadOptions options;
    options.smart = false;
    DriveList list = BuildDeviceLists(options);
    ProbeAddImageBitLockerVolumes(list, image);
    int rc = 0;
    int unlocked = 0;
    for (DriveNode* n = list.head; n; n = n->next) {
        if (!IsBitLockerVolume(n))
            continue;
        if (!UnlockNode(n, QStringLiteral("unlock"))) {
            rc = 1;
            continue;
        }
        ++unlocked;
        const VolumeRecord* v = VolumeOf(n);
        const BitLockerContext c = StoredBitLockerContext(v);
        if (!dump) {
            ProbeOut(QStringLiteral("unlocked %1 %2 %3 clear-key %4")
                         .arg(v->firstSector)
                         .arg(Text16(v->fileSystemName, sizeof v->fileSystemName))
                         .arg(c.volumeSize)
                         .arg(int(c.clearKeyPresent)));
            continue;
        }
        if (unlocked > 1)
            continue; // one volume's bytes only
        QString why;
        std::unique_ptr<ByteSource> bytes = OpenDriveByteSource(n, &why);
        if (!bytes) {
            ProbeErr(QStringLiteral("unlock: the volume cannot be read: %1").arg(why));
            rc = 1;
            continue;
        }
        std::vector<char> chunk(4u << 20);
        const uint64_t size = bytes->Size();
        for (uint64_t at = 0; at < size;) {
            const size_t n = size_t(std::min<uint64_t>(chunk.size(), size - at));
            if (!bytes->ReadExact(at, chunk.data(), n)) {
                ProbeErr(QStringLiteral("unlock: read error at byte %1: %2").arg(at).arg(bytes->ErrorString()));
                rc = 1;
                break;
            }
            if (std::fwrite(chunk.data(), 1, n, stdout) != n) {
                rc = 1;
                break;
            }
            at += n;
        }
    }
    if (unlocked == 0 && rc == 0) {
        ProbeErr(QStringLiteral("unlock: %1 holds no BitLocker volume").arg(image));
        rc = 1;
    }
    FreeDriveList(list);
    registry.ClearImageMapping();
    return rc;
}

} // namespace

bool ProbeTakeKeyArgument(const QString& a)
{
    if (a.startsWith(QLatin1String("--password="))) {
        g_password = a.mid(11);
        // The same password opens an encrypted APFS volume.
        g_probeApfsPassword = g_password;
    }
    else if (a.startsWith(QLatin1String("--recovery-key=")))
        g_recovery = a.mid(15);
    else if (a.startsWith(QLatin1String("--bek=")))
        g_bekPath = a.mid(6);
    else
        return false;
    // The last key argument is the one used.
    if (!a.startsWith(QLatin1String("--password=")))
        g_password.clear();
    if (!a.startsWith(QLatin1String("--recovery-key=")))
        g_recovery.clear();
    if (!a.startsWith(QLatin1String("--bek=")))
        g_bekPath.clear();
    return true;
}

bool ProbeKeyGiven()
{
    return !g_password.isEmpty() || !g_recovery.isEmpty() || !g_bekPath.isEmpty();
}

void ProbeAddImageBitLockerVolumes(DriveList& list, const QString& image)
{
    for (const DriveNode* n = list.head; n; n = n->next)
        if (IsBitLockerVolume(n))
            return;
    // Not a volume of a disk: the image file's own volumes, as the Recover
    // From Image page lists them.
    DriveList own;
    AddImageFileVolumes(own, 1, QFileInfo(image).absoluteFilePath(), 0);
    while (DriveNode* n = own.head) {
        own.head = n->next;
        n->next = nullptr;
        if (IsBitLockerVolume(n))
            AppendDriveNode(list, n);
        else
            FreeDriveNodes(n);
    }
}

bool ProbeUnlockVolumes(DriveList& list, const QString& command)
{
    bool ok = true;
    for (DriveNode* n = list.head; n; n = n->next)
        if (IsBitLockerVolume(n) && !UnlockNode(n, command))
            ok = false;
    return ok;
}

const ProbeCommand kProbeUnlock{
    "unlock", "IMAGE [--password=P | --recovery-key=K | --bek=FILE] [--dump]  unlock the BitLocker volumes of an image",
    RunUnlock};
