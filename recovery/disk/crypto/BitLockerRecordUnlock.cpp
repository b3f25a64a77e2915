/*
 * Unlocks the BitLocker volume behind a drive-list node and leaves its keys in that node's record.
 * UnlockBitLockerVolume clears the old context, opens the stored bytes, fills a local context with
 * the keys and passes it to StoreUnlockedBitLockerVolume, which moves it into the record and names
 * the file system from the decrypted first sector. The key buffers have one owner at a time: the
 * local context until the move, the record after it.
 */
#include "recovery/disk/crypto/BitLockerRecordUnlock.h"

#include "recovery/disk/DriveByteSource.h"

#include <QFile>
#include <cstring>
#include <vector>

BitLockerBootKind ClassifyDecryptedBootSector(const uint8_t* s)
{
    if (std::memcmp(s + 3, "NTFS", 4) == 0)
        return {VolumeSubCode::Ntfs, VolumeFamily::Ntfs, "NTFS"};
    if (std::memcmp(s + 3, "MSDOS", 5) == 0 || std::memcmp(s + 3, "MSWIN", 5) == 0
        || std::memcmp(s + 82, "FAT32", 5) == 0)
        return {VolumeSubCode::Fat32, VolumeFamily::Fat, "FAT32"};
    if (std::memcmp(s + 3, "EXFAT", 5) == 0)
        return {VolumeSubCode::ExFat, VolumeFamily::ExFat, "exFAT"};
    return {VolumeSubCode::Raw, VolumeFamily::None, "RAW"};
}

BitLockerCredential CredentialFromKeyText(const QString& text)
{
    BitLockerCredential c;
    // A text of the recovery shape ends up in both fields; GetVolumeMasterKey tries the recovery
    // protectors first and the password ones only if those do not open.
    c.password = text;
    if (LooksLikeRecoveryPassword(text))
        c.recoveryPassword = text;
    return c;
}

bool ReadStartupKeyFile(const QString& path, QByteArray* content, QString* error)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The startup-key file cannot be opened.");
        return false;
    }
    if (file.size() > kLargestStartupKeyFile) {
        if (error)
            *error = QStringLiteral("The file is too large to be a startup-key file.");
        return false;
    }
    *content = file.readAll();
    return true;
}

DriveHandle OpenBitLockerVolumeHandle(const DriveNode* node, uint64_t* volumeStart, QString* error)
{
    *volumeStart = 0;
    DriveSourceWindow window;
    // The order of the tests counts: node and record are checked before they are used, and
    // window.assembledId is read only once DescribeDriveSource has filled the window.
    if (!node || !node->record || IsDiskKind(node->kind) || !DescribeDriveSource(node, &window)
        || window.assembledId) {
        if (error)
            *error = QStringLiteral("The volume has no source that can be opened.");
        return nullptr;
    }
    DriveHandle handle = nullptr;
    // An image path wins over a disk number. Disks map to drive numbers from 128 up, so disk 1
    // opens drive 129; the limit of 128 keeps the sum inside a uint8_t.
    if (!window.imagePath.isEmpty())
        handle = OpenFileHandle(window.imagePath);
    else if (window.diskNumber >= 0 && window.diskNumber < 128)
        handle = OpenDriveHandle(uint8_t(128 + window.diskNumber));
    if (!handle) {
        if (error)
            *error = QStringLiteral("Could not read volume header.");
        return nullptr;
    }
    *volumeStart = window.start;
    return handle;
}

bool StoreUnlockedBitLockerVolume(DriveNode* node, DriveHandle handle, uint64_t volumeStart,
                                  BitLockerContext* context, bool markLettered, QString* error)
{
    VolumeRecord* v = VolumeOf(node);
    const uint32_t factor = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
    // The old buffers go first, because the memcpy overwrites the record's pointers to them.
    FreeBitLockerContextBytes(v->bitLockerContext);
    std::memcpy(v->bitLockerContext, context, sizeof *context);
    std::memset(context, 0, sizeof *context); // the record owns the buffers now

    BitLockerSource source;
    source.handle = handle;
    source.volumeStart = volumeStart;
    source.sectorSizeFactor = factor;
    std::vector<uint8_t> sector(size_t(factor) * 512u, 0);
    // A shallow copy that shares the record's buffers, so it must not be freed here.
    const BitLockerContext stored = StoredBitLockerContext(v);
    if (!DecryptBitLockerRange(source, stored, 0, sector.data(), sector.size(), true, error)) {
        FreeBitLockerContextBytes(v->bitLockerContext);
        std::memset(v->bitLockerContext, 0, sizeof v->bitLockerContext);
        return false;
    }
    const BitLockerBootKind kind = ClassifyDecryptedBootSector(sector.data());
    if (markLettered)
        node->kind = 1;
    v->fileSystemSubCode = uint8_t(kind.subCode);
    v->family = uint8_t(kind.family);
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(kind.name));
    return true;
}

bool UnlockBitLockerVolume(DriveNode* node, const BitLockerCredential& credential, bool markLettered,
                           QString* error, bool* clearKeyFound)
{
    if (clearKeyFound)
        *clearKeyFound = false;
    if (!node || !node->record || IsDiskKind(node->kind)) {
        if (error)
            *error = QStringLiteral("Not a Bitlocker volume.");
        return false;
    }
    VolumeRecord* v = VolumeOf(node);
    FreeBitLockerContextBytes(v->bitLockerContext);
    std::memset(v->bitLockerContext, 0, sizeof v->bitLockerContext);

    BitLockerSource source;
    source.sectorSizeFactor = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
    source.handle = OpenBitLockerVolumeHandle(node, &source.volumeStart, error);
    if (!source.handle)
        return false;
    BitLockerContext context;
    std::memset(&context, 0, sizeof context);
    // The ceiling for the one-sector size correction: 1000 sectors with factor 8 give 4096000
    // bytes.
    const uint64_t recordBytes = v->sectorCount * uint64_t(source.sectorSizeFactor) * 512u;
    bool ok = UnlockBitLockerSource(source, credential, recordBytes, &context, clearKeyFound, error)
              && StoreUnlockedBitLockerVolume(node, source.handle, source.volumeStart, &context, markLettered, error);
    // If the store step failed, the context was already zeroed by the move, so this frees only
    // null pointers. If the unlock failed before it, the local context is still the owner.
    if (!ok) {
        FreeBitLockerContext(&context);
        std::memset(&context, 0, sizeof context);
    }
    CloseDriveHandle(source.handle);
    return ok;
}
