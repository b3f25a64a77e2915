#pragma once
// BitLocker volumes: the volume header, the FVE metadata block and its
// dataset, the volume master key from a clear key, a startup-key file, a
// recovery password or a user password, the full-volume key, and the
// decryption of every sector the readers ask for (AES-CBC with or without
// the diffuser, AES-XTS).
//
// Unlocking runs on the caller's thread before a scan and fills a
// BitLockerContext, which the caller copies whole into the 152-byte context
// area of the selected VolumeRecord; from then on the sector reader hands
// every read of that volume to ReadBitLockerSectors, which only reads the
// context. Key buffers are overwritten before they are freed; passwords and
// recovery passwords are never stored or logged.
#include "recovery/disk/SectorReader.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

struct VolumeRecord;

// Protection types of a volume master key.
enum BitLockerProtection : uint16_t {
    kProtectionClearKey = 0x0000,
    kProtectionStartupKey = 0x0200,
    kProtectionRecoveryPassword = 0x0800,
    kProtectionPassword = 0x2000,
};

// Encryption methods of the dataset header.
enum BitLockerMethod : uint16_t {
    kMethodAes128Diffuser = 0x8000,
    kMethodAes256Diffuser = 0x8001,
    kMethodAes128Cbc = 0x8002,
    kMethodAes256Cbc = 0x8003,
    kMethodAes128Xts = 0x8004,
    kMethodAes256Xts = 0x8005,
};

struct FveKeyRecord {
    uint32_t method = 0;
    QByteArray key;
};

struct FveStretchRecord {
    uint32_t method = 0;
    uint8_t salt[16] = {};
    QByteArray rest;
    bool present = false;
};

struct FveCcmRecord {
    uint8_t nonce[12] = {};
    QByteArray encrypted; // tag followed by the encrypted key entry
};

struct VmkRecord {
    bool present = false;
    uint8_t keyId[16] = {};
    uint16_t protection = 0;
    FveKeyRecord key;
    FveStretchRecord stretch;
    FveCcmRecord ccm;
};

struct StartupKeyRecord {
    bool present = false;
    uint8_t keyId[16] = {};
    FveKeyRecord key;
};

// What the metadata block (or a startup-key file) says.
struct BitLockerMetadata {
    uint16_t version = 0;
    uint64_t encryptedSize = 0;
    uint64_t headerOffset = 0;
    uint64_t headerSize = 0;
    uint8_t volumeGuid[16] = {};
    uint16_t method = 0;
    uint64_t creationTime = 0;
    QByteArray description;
    FveCcmRecord fvek;
    bool fvekPresent = false;
    StartupKeyRecord startupKey;
    VmkRecord clearKey;
    VmkRecord startupKeyVmk;
    VmkRecord recoveryPassword;
    VmkRecord password;
    // Further recovery-password and password protectors (a volume may carry
    // several recovery passwords; each one opens it).
    std::vector<VmkRecord> laterProtectors;
    ~BitLockerMetadata();
};

#pragma pack(push, 1)
// The unlock state of one volume, stored whole in the VolumeRecord.
struct BitLockerContext {
    uint32_t kind;                 // 1, 2 or 3; 0 for an unknown newer header
    uint8_t reserved4[4];
    uint64_t totalSectors;
    uint16_t bytesPerSector;
    uint8_t sectorsPerCluster;
    uint8_t reserved19[5];
    uint64_t metadataSize;
    uint64_t metadataOffset1;
    BitLockerMetadata* metadata;   // owned
    uint64_t metadataOffset2;
    uint64_t metadataOffset3;
    uint64_t volumeSize;
    uint64_t encryptedSize;        // 0: all of the volume
    uint64_t headerOffset;         // where the first sectors were moved to
    uint64_t headerSize;
    uint16_t method;
    uint8_t reserved98[6];
    uint8_t* fvek;                 // owned
    uint64_t fvekSize;
    uint8_t* tweakKey;             // owned; none for the plain CBC methods
    uint64_t tweakKeySize;
    uint8_t clearKeyPresent;
    uint8_t reserved137[7];
    BitLockerMetadata* startupKeyDataset; // owned
};
#pragma pack(pop)

static_assert(sizeof(BitLockerContext) == 152, "BitLockerContext size");
static_assert(offsetof(BitLockerContext, bytesPerSector) == 16, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, metadataSize) == 24, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, metadata) == 40, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, volumeSize) == 64, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, method) == 96, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, fvek) == 104, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, tweakKey) == 120, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, clearKeyPresent) == 136, "BitLockerContext layout");
static_assert(offsetof(BitLockerContext, startupKeyDataset) == 144, "BitLockerContext layout");

// Where a volume lies: the open disk or image, the byte position of the
// volume's first sector in it and the record's sector-size factor.
struct BitLockerSource {
    DriveHandle handle = nullptr;
    uint64_t volumeStart = 0;
    uint32_t sectorSizeFactor = 1;
};

// Reads the volume header and fills kind, geometry, metadata size and
// offsets and volumeSize. Sets kind to 0 first.
bool CheckBitLockerVolumeHeader(const BitLockerSource& source, BitLockerContext* context, QString* error);

// Reads the FVE metadata block at metadataOffset and returns a new record
// through *metadataOut. startupKeyId, when given, is the key identifier of a
// startup-key file (16 bytes); only the startup-key protector with that
// identifier is kept. *clearKeyFound becomes true when the volume carries a
// clear key.
bool ReadBitLockerMetadata(const BitLockerSource& source, BitLockerContext* context, uint64_t metadataOffset,
                           const uint8_t* startupKeyId, size_t startupKeyIdLength,
                           BitLockerMetadata** metadataOut, QString* error, bool* clearKeyFound);

// Reads a startup-key (.BEK) file's content into a new record; its
// StartupKeyRecord is returned through *startupKeyOut (null when the file
// holds none).
bool ReadBitLockerDataset(const QByteArray& fileContent, BitLockerMetadata** metadataOut,
                          const StartupKeyRecord** startupKeyOut, QString* error);

// Obtains the volume master key (clear key, startup key in
// context->startupKeyDataset, recovery password or password, whichever the
// volume and the given texts allow), decrypts the full-volume key and fills
// method, keys and ranges. The password is taken as the text the user typed
// (its UTF-16 form is what the key derives from); either text may be null.
// When both are given the recovery password is tried first.
bool UnlockBitLockerKeys(BitLockerContext* context, const BitLockerMetadata* metadata, const QString* password,
                         const QString* recoveryPassword, QString* error);

// Completes volumeSize from the decrypted first sector when the header did
// not give it (NTFS: its sector count; exFAT: the encrypted size).
bool PrepareBitLockerVolume(const BitLockerSource& source, BitLockerContext* context, QString* error);

// Decrypts byteCount bytes at byteOffset (relative to the volume start) into
// out, sector by sector: with zeroMetadata the metadata copies and the area
// holding the moved first sectors read as zeros, the first sectors are read
// from where they were moved, the part past the encrypted size is copied as
// stored, the rest decrypted. False when the source cannot be read or the
// context holds no key.
bool DecryptBitLockerRange(const BitLockerSource& source, const BitLockerContext& context, uint64_t byteOffset,
                           uint8_t* out, size_t byteCount, bool zeroMetadata, QString* error);

// The sector reader's route: decrypts a read of the selected volume with
// the context stored in its record. 1 on success, 0 on failure (no context
// with a key in the record counts as a failure, never as plain data).
int ReadBitLockerSectors(uint32_t unit, uint8_t* rawBuffer, void* outBuffer, uint32_t byteCount,
                         uint64_t byteOffset, uint8_t zeroMetadata, DriveHandle handle, int* error);

// Frees the metadata, the startup-key dataset and the key buffers (wiped
// first) and clears those pointers.
void FreeBitLockerContext(BitLockerContext* context);
// The same on the 152 bytes of a VolumeRecord's context area.
void FreeBitLockerContextBytes(uint8_t* contextBytes);

// Where the volume's first byte lies in the handle the sector reader opens
// for it (OpenDriveHandle of its drive number, or the source image file).
uint64_t BitLockerVolumeStart(const VolumeRecord* volume);

// The context stored in a volume record (a copy; its pointers stay owned by
// the record).
BitLockerContext StoredBitLockerContext(const VolumeRecord* volume);

// Key derivations, for the tests: the initial hash of a password (SHA-256
// twice over its UTF-16LE bytes), of a recovery password (eight groups, each
// a multiple of 11 below 720896; false otherwise), and the stretching loop.
void DerivePasswordKey(const QString& password, uint8_t out[32]);
bool DeriveRecoveryKey(const QString& recoveryPassword, uint8_t out[32]);
void StretchKey(const uint8_t initialHash[32], const uint8_t salt[16], uint8_t out[32]);

// Whether a typed text may be a recovery password: it holds a dash and,
// split at dashes with empty parts dropped, gives eight parts of which at
// least one has six characters. Such a text is tried as a recovery password
// and then as a password, so a password of that shape still unlocks.
bool LooksLikeRecoveryPassword(const QString& text);

// The whole unlock in the order every caller follows: header, metadata, for
// a startup key the key file's dataset and the metadata again with its
// identifier, the keys, the volume size (with the one-sector correction
// the metadata may call for, within maxVolumeSize when that is not 0).
// *context must be zeroed; on failure it is released and zeroed again, so
// nothing half-unlocked is left. *clearKeyFound tells whether the volume
// carries a clear key (it then unlocks without any text).
struct BitLockerCredential {
    QString password;        // tried as typed
    QString recoveryPassword;
    QByteArray startupKeyFile; // content of a .BEK file
};
bool UnlockBitLockerSource(const BitLockerSource& source, const BitLockerCredential& credential,
                           uint64_t maxVolumeSize, BitLockerContext* context, bool* clearKeyFound, QString* error);

// Installs the sector reader's route and the drive list's context release.
void RegisterBitLockerReader();
