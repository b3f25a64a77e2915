#pragma once
// Encrypted APFS volumes: the container's key locker and keybags, the
// volume's key-encryption keys opened with the user's password, the volume
// key unwrapped with them, and the XTS decryption of the volume's encrypted
// blocks (512-byte units numbered from the container start).
//
// The keybags are stored encrypted with their UUID as key; their entries
// hold DER-encoded key blobs guarded by an HMAC. Every length read from a
// keybag or a blob is checked against the bytes that hold it: an entry or
// field that would run past them rejects the keybag or blob.
//
// Diagnostics (the volume line, the hint, "Wrong password!") go to the
// diagnostics sink of the context (standard output and error unless set).
// Passwords and keys never go anywhere; the key buffers of every step are
// wiped once used.
#include "recovery/ciphers/CipherPrimitives.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

class ByteSource;

namespace apfs {

constexpr uint32_t kKeybagTypeContainer = 0x6B657973; // "keys"
constexpr uint32_t kKeybagTypeVolume = 0x72656373;    // "recs"
constexpr uint16_t kKeybagTagVolumeKey = 2;
constexpr uint16_t kKeybagTagUnlockRecords = 3;
constexpr uint16_t kKeybagTagPasswordHint = 4;
// Longest keybag read (blocks).
constexpr uint64_t kMaxKeybagBlocks = 16;

struct ApfsCryptoContext;

struct KeyManager {
    QByteArray containerKeybag; // the kept locker bytes, from the locker header on
    bool hasLocker = false;     // a keybag is loaded (version 2)
    uint8_t containerUuid[16] = {};
    uint8_t initialised = 0;

    // The operations work on the key manager of ctx (its reads need the
    // context's source and geometry).
    static bool Init(ApfsCryptoContext& ctx, uint64_t lockerStart, uint64_t lockerBlocks, const uint8_t containerUuid[16]);
    // Reads, decrypts and checks a keybag; *keybagOut gets the locker bytes
    // (empty for a locker of another version).
    static bool LoadKeybag(ApfsCryptoContext& ctx, QByteArray* keybagOut, uint32_t objectType, uint64_t startBlock,
                           uint64_t blockCount, const uint8_t uuid[16]);
    static bool GetPasswordKey(ApfsCryptoContext& ctx, uint8_t vekOut[32], const uint8_t volumeUuid[16],
                               const QByteArray& password);
    static bool GetPasswordHint(ApfsCryptoContext& ctx, QString* hintOut, const uint8_t volumeUuid[16]);
    static bool LoadVolumeKeybag(ApfsCryptoContext& ctx, QByteArray* volumeBag, const uint8_t volumeUuid[16]);
};

// Where a diagnostic line goes: toError selects the error stream. The line
// carries its own line end where it has one.
using ApfsDiagnostics = std::function<void(const QString& text, bool toError)>;

struct ApfsCryptoContext {
    AesXts xts;
    uint32_t sectorSizeFactor = 1;
    uint32_t blockSize = 0;
    uint64_t blockCount = 0;
    uint64_t descriptorBase = 0;
    uint32_t descriptorBlocks = 0;
    QByteArray password; // UTF-8
    uint8_t containerSuperblock[1408] = {};
    uint8_t volumeSuperblock[1056] = {};
    KeyManager keyManager;
    // Not in the stored layout: the source and the container start (bytes)
    // the reads go to, whether a volume key is loaded, and the sink.
    ByteSource* source = nullptr;
    uint64_t containerStart = 0;
    bool keyLoaded = false;
    ApfsDiagnostics diagnostics;
};

void InitApfsCryptoContext(ApfsCryptoContext& ctx);
void FreeApfsCryptoContext(ApfsCryptoContext& ctx);
// Reads the container superblock at containerStart (bytes) of source,
// follows it to the newest checkpoint superblock and loads the container
// keybag of its key locker.
bool LoadApfsContainerKeys(ApfsCryptoContext& ctx, uint32_t sectorSizeFactor, ByteSource* source, uint64_t containerStart);
// Checks the volume superblock at container block volumeSuperblockBlock
// and, for an encrypted volume, loads its volume key opened with password.
bool UnlockApfsVolume(ApfsCryptoContext& ctx, ByteSource* source, uint64_t containerStart,
                      uint64_t volumeSuperblockBlock, const QByteArray& password);
// Decrypts buffer in place: sector is the position of its first byte in
// device sectors counted from the container start; byteCount is taken in
// whole 512-byte units (a trailing part unit is left as it is).
void DecryptApfsBlocks(const ApfsCryptoContext& ctx, uint8_t* buffer, size_t byteCount, uint64_t sector);
// The same with the first 512-byte unit number given directly.
void DecryptApfsUnits(const ApfsCryptoContext& ctx, uint8_t* buffer, size_t byteCount, uint64_t firstUnit);


// ---- key blobs (exposed for the tests) -------------------------------------
struct KeyBlobHeader {
    uint8_t hmac[32] = {};
    uint8_t salt[8] = {};
    QByteArray inner; // the whole 0xA3 element, tag and length included
};
struct KekBlob {
    uint8_t uuid[16] = {};
    uint32_t keyType = 0;
    uint8_t wrapped[40] = {};
    uint64_t iterations = 0;
    uint8_t salt[16] = {};
};
struct VekBlob {
    uint8_t uuid[16] = {};
    uint32_t keyType = 0;
    uint8_t wrapped[40] = {};
};
bool ParseBlobHeader(const QByteArray& data, KeyBlobHeader* out);
bool VerifyKeyBlob(const QByteArray& data, KeyBlobHeader* out);
bool ParseKekBlob(const QByteArray& inner, KekBlob* out);
bool ParseVekBlob(const QByteArray& inner, VekBlob* out);
// The data of the keybag entry with uuid and tag; false when none (or the
// keybag is malformed).
bool FindKeybagEntry(const QByteArray& keybag, const uint8_t uuid[16], uint16_t tag, QByteArray* data);

} // namespace apfs
