#pragma once
// Unlocking a BitLocker volume of the drive list with a key given up front:
// the restore of a saved scan (its key asked on the Resume Recovery page
// before the load starts), the image pages' check and the probe. The node's
// stored bytes are read where the drive list says they lie (its disk, or the
// image file that backs it); the unlock context goes into the node's
// VolumeRecord, whose file-system fields then name what the decrypted boot
// sector holds. The pages that ask for the key themselves (the Recover From
// page) share the last two steps.
//
// Runs on any one thread at a time for a node (the worker of a load, or the
// user-interface thread); it reads no global state besides the drive
// registry, so it never depends on which source is selected.
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerVolume.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

struct DriveNode;

// The file system that a decrypted first sector names: "NTFS" gives NTFS;
// "MSDOS", "MSWIN" or a FAT32 boot sector give FAT32; "EXFAT" gives exFAT.
// Anything else is recorded as a raw volume (sub-code 4, no family), so the
// raw scan takes it rather than the FAT reader reading garbage.
struct BitLockerBootKind {
    VolumeSubCode subCode;
    VolumeFamily family;
    const char* name;
};
BitLockerBootKind ClassifyDecryptedBootSector(const uint8_t* sector512);

// Whether a key file may be a startup-key file at all: a .BEK holds one
// small dataset, so anything larger than this is refused unread.
constexpr qint64 kLargestStartupKeyFile = 1 << 20;

// The credential of a typed key text: a text of the recovery password's
// shape (LooksLikeRecoveryPassword) is tried as one and then as a password,
// so no password is refused for its shape; any other text is a password.
BitLockerCredential CredentialFromKeyText(const QString& text);

// Reads a startup-key file named by the user. False (with a reason) when it
// cannot be opened or is too large to be one.
bool ReadStartupKeyFile(const QString& path, QByteArray* content, QString* error);

// Opens the stored (encrypted) bytes of a volume node: the image file that
// backs it, else the disk that holds it. *volumeStart is the byte position of
// the volume's first sector in that handle. Null for a node without a record,
// a disk node, an assembled multi-disk volume or a source that cannot be
// opened.
DriveHandle OpenBitLockerVolumeHandle(const DriveNode* node, uint64_t* volumeStart, QString* error);

// The last steps of every unlock: the context (already unlocked) moves whole
// into the node's record, which owns its buffers from then on (*context is
// zeroed); the volume's first sector is read back decrypted and the record's
// file-system sub-code, family and name are set from it. When markLettered
// is set the node's kind becomes 1 (a volume read through its disk); file-
// backed nodes keep their kind, so they are still read through their file.
// On failure the record's context is released and zeroed again.
bool StoreUnlockedBitLockerVolume(DriveNode* node, DriveHandle handle, uint64_t volumeStart,
                                  BitLockerContext* context, bool markLettered, QString* error);

// The whole unlock of a node with a given credential: any context stored
// before is released first, then header, metadata, keys, volume size (with
// its one-sector correction within the record's size), and the last steps
// above. A volume carrying a clear key unlocks with any credential, even an
// empty one. False (with the routines' reason) leaves the record's context
// cleared.
bool UnlockBitLockerVolume(DriveNode* node, const BitLockerCredential& credential, bool markLettered,
                           QString* error, bool* clearKeyFound = nullptr);
