/*
 * Reads BitLocker volumes: it finds the metadata from the volume header, collects the key
 * protectors, opens the volume master key with one of them, and uses that to open the key that
 * decrypts sectors. UnlockBitLockerSource runs these steps in their required order and fills a
 * BitLockerContext, which owns its keys and datasets until FreeBitLockerContext. Later reads need
 * only that context: DecryptRange serves both the handle-based functions and the ByteSource
 * wrapper. RegisterBitLockerReader hooks the reader into the disk library through function
 * pointers.
 */
#include "recovery/disk/crypto/BitLockerVolume.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ciphers/CipherPrimitives.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/PartitionGuids.h"

// The stretching loop hashes an 88-byte record a million times; OpenSSL's
// plain SHA-256 functions do that without the allocation that every restart
// of an EVP digest costs, five to ten times faster.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Little-endian reads built byte by byte, so neither the alignment of p nor the byte order of the
// machine matters: the bytes 00 02 give 512. The caller must have checked that the bytes exist.
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }

void SetError(QString* error, const char* text)
{
    if (error)
        *error = QString::fromLatin1(text);
}

// The largest FVE metadata block of any layout; a dataset that claims more
// runs past its block.
constexpr uint64_t kLargestMetadataBlock = 65536;
// Entries start this far into a metadata block, and into a startup-key file.
constexpr size_t kVolumeEntriesStart = 112;
constexpr size_t kFileEntriesStart = 48;
constexpr size_t kDatasetHeaderSize = 48;
constexpr size_t kBlockHeaderSize = 64;

// Reads at an offset counted from the volume start, not from the start of the handle. A short read
// counts as a failure, so callers never parse a partly filled buffer.
bool ReadExact(const BitLockerSource& source, uint64_t offset, uint8_t* buffer, size_t length)
{
    if (!source.handle)
        return false;
    return DriveHandleReadAt(source.handle, source.volumeStart + offset, buffer, length) == int64_t(length);
}

uint32_t SectorBytes(const BitLockerSource& source)
{
    // A factor of 0 is taken as 1, so the result is never 0 and can be divided by; a factor of 8
    // gives 4096.
    return (source.sectorSizeFactor ? source.sectorSizeFactor : 1) * 512u;
}

// One entry of a dataset or of a value: header and value bytes, all inside
// the walked range.
struct Entry {
    // Size counts the 8 header bytes too, so valueLength is size - 8. The value pointer refers
    // into the walked buffer and is good only as long as that buffer lives.
    uint16_t size;
    uint16_t type;
    uint16_t valueType;
    const uint8_t* value;
    size_t valueLength;
};

// Walks entries in [data, data + length); stops at a zero header, when fewer
// than 8 bytes remain, or at an entry that does not fit (malformed: the rest
// is ignored).
template <typename Visit>
void WalkEntries(const uint8_t* data, size_t length, Visit visit)
{
    size_t pos = 0;
    // pos never passes length, since an accepted entry fits in what remains, so this subtraction
    // cannot wrap. With length 20 and a first entry of 12 bytes, 8 bytes remain and one more
    // header is still read.
    while (length - pos >= 8) {
        const uint8_t* e = data + pos;
        if (Le32(e) == 0 && Le32(e + 4) == 0)
            break;
        const uint16_t size = Le16(e);
        // The lower bound of 8 also guarantees progress: an entry of size 0 would otherwise keep
        // the loop at the same position for ever.
        if (size < 8 || size > length - pos)
            break;
        visit(Entry{size, Le16(e + 2), Le16(e + 4), e + 8, size_t(size) - 8});
        pos += size;
    }
}

// A key value is a 4-byte method followed by the key itself, so a 36-byte value yields a 32-byte
// key. A shorter value than 4 bytes leaves the record as it was, with an empty key that the later
// length checks refuse.
void ReadKeyRecord(const Entry& e, FveKeyRecord* key)
{
    if (e.valueLength < 4)
        return;
    key->method = Le32(e.value);
    key->key = QByteArray(reinterpret_cast<const char*>(e.value + 4), int(e.valueLength - 4));
}

// The value is a 12-byte nonce and then the encrypted blob, which begins with its 16-byte tag. The
// blob is stored whole, because DecryptKeyBlob needs the tag to tell a right key from a wrong one.
void ReadCcmRecord(const uint8_t* value, size_t length, FveCcmRecord* ccm)
{
    if (length < 12)
        return;
    std::memcpy(ccm->nonce, value, 12);
    ccm->encrypted = QByteArray(reinterpret_cast<const char*>(value + 12), int(length - 12));
}

// Fixed part of a protector: key identifier at byte 0, protection type at byte 26, nested entries
// from byte 28. A value shorter than that fixed part comes back with present false, and the caller
// passes over it.
VmkRecord ParseVmkEntry(const uint8_t* value, size_t length)
{
    VmkRecord vmk;
    if (length < 28)
        return vmk;
    vmk.present = true;
    std::memcpy(vmk.keyId, value, 16);
    vmk.protection = Le16(value + 26);
    // 36 is the fixed 28 bytes plus one 8-byte entry header, the least that can hold a nested
    // entry. A protector without any is still present, but has no blob to open.
    if (length >= 36) {
        WalkEntries(value + 28, length - 28, [&](const Entry& e) {
            // The nested value types: 1 is a plain key (used by a clear-key protector), 3 holds
            // the stretching method, 16 bytes of salt and a remainder, and 5 is the encrypted
            // master key.
            if (e.valueType == 1) {
                ReadKeyRecord(e, &vmk.key);
            } else if (e.valueType == 3 && e.valueLength >= 20) {
                vmk.stretch.present = true;
                vmk.stretch.method = Le32(e.value);
                std::memcpy(vmk.stretch.salt, e.value + 4, 16);
                vmk.stretch.rest = QByteArray(reinterpret_cast<const char*>(e.value + 20), int(e.valueLength - 20));
            } else if (e.valueType == 5) {
                ReadCcmRecord(e.value, e.valueLength, &vmk.ccm);
            }
        });
    }
    return vmk;
}

void WipeArray(QByteArray& bytes)
{
    // data() detaches a QByteArray that shares its bytes, so the wipe reaches this holder's bytes
    // only; another array that still shares the old ones keeps them.
    if (!bytes.isEmpty())
        WipeKeyBytes(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void WipeVmk(VmkRecord& vmk)
{
    WipeArray(vmk.key.key);
    WipeArray(vmk.ccm.encrypted);
    WipeKeyBytes(vmk.stretch.salt, 16);
}

// The entries of a dataset (header at data, entries from entriesStart) into
// the record. data covers `available` bytes.
void ParseFveDataset(const uint8_t* data, size_t available, size_t headerPos, size_t entriesStart,
                     const uint8_t* startupKeyId, size_t startupKeyIdLength, BitLockerMetadata* md,
                     bool* clearKeyFound)
{
    // The header sits at byte 64 of a metadata block (headerPos 64) but at byte 0 of a startup-key
    // file. The caller must have made sure that all 48 header bytes are there.
    const uint8_t* header = data + headerPos;
    const uint32_t datasetSize = Le32(header);
    std::memcpy(md->volumeGuid, header + 16, 16);
    md->method = Le16(header + 36);
    md->creationTime = Le64(header + 40);
    // The end is the smaller of the claimed size and the bytes at hand. In a metadata block a
    // dataset of 500 bytes ends at 64 + 500 = 564, so its entries fill bytes 112 to 563.
    const size_t entriesEnd = std::min<size_t>(available, headerPos + datasetSize);
    if (entriesEnd <= entriesStart)
        return;
    WalkEntries(data + entriesStart, entriesEnd - entriesStart, [&](const Entry& e) {
        switch (e.type) {
        // Sorts one protector into its slot by protection type. A type without a slot leaves slot
        // null, and the record is wiped below.
        case 2: {
            VmkRecord vmk = ParseVmkEntry(e.value, e.valueLength);
            if (!vmk.present)
                break;
            VmkRecord* slot = nullptr;
            switch (vmk.protection) {
            case kProtectionClearKey:
                slot = &md->clearKey;
                if (clearKeyFound)
                    *clearKeyFound = true;
                break;
            case kProtectionStartupKey:
                // A startup-key protector is kept only when its identifier matches the key file's.
                // Without a file no such protector is stored, which is why UnlockBitLockerSource
                // parses the metadata a second time once it has read the file.
                if (startupKeyId && startupKeyIdLength >= 16 && std::memcmp(vmk.keyId, startupKeyId, 16) == 0)
                    slot = &md->startupKeyVmk;
                break;
            case kProtectionRecoveryPassword: slot = &md->recoveryPassword; break;
            case kProtectionPassword: slot = &md->password; break;
            default: break;
            }
            // The first protector of a kind takes the slot. Further recovery and password
            // protectors queue up, at most 16 of both kinds together, so that a volume with two
            // passwords opens with either; whatever is not kept is wiped.
            if (slot && !slot->present)
                *slot = vmk;
            else if (slot && (slot == &md->recoveryPassword || slot == &md->password)
                     && md->laterProtectors.size() < 16)
                md->laterProtectors.push_back(vmk);
            else
                WipeVmk(vmk);
            break;
        }
        case 3:
            // Starts from an empty record, so a later entry of this type fully replaces an earlier
            // one. A value of just 12 bytes has a nonce but no blob and therefore does not count
            // as present.
            md->fvek = FveCcmRecord();
            ReadCcmRecord(e.value, e.valueLength, &md->fvek);
            md->fvekPresent = md->fvek.encrypted.size() > 0;
            break;
        case 6: {
            // The fixed part is a 16-byte identifier and 8 bytes of time stamp; the key follows as
            // a nested entry.
            if (e.valueLength < 24)
                break;
            StartupKeyRecord record;
            record.present = true;
            std::memcpy(record.keyId, e.value, 16);
            // Nested values after the identifier and time stamp.
            WalkEntries(e.value + 24, e.valueLength - 24, [&](const Entry& nested) {
                if (nested.valueType == 1)
                    ReadKeyRecord(nested, &record.key);
            });
            // If several such entries exist the last one stays, so the key of the one before is
            // wiped before it is replaced.
            WipeArray(md->startupKey.key.key);
            md->startupKey = record;
            WipeArray(record.key.key);
            break;
        }
        case 7:
            md->description = QByteArray(reinterpret_cast<const char*>(e.value), int(e.valueLength));
            break;
        case 15:
            // Gives the length of the moved first sectors directly. When no such entry exists
            // headerSize stays 0 and ReadBitLockerMetadata works it out from the block header
            // instead.
            if (e.valueType == 15 && e.valueLength >= 16)
                md->headerSize = Le64(e.value + 8);
            break;
        default:
            break;
        }
    });
}

// AES-CCM decryption of a key blob with its tag checked; the payload (tag
// and key entry) lands in out.
bool DecryptKeyBlob(const FveCcmRecord& ccm, const uint8_t* key, size_t keyLength, QByteArray* out)
{
    // 28 bytes are the 16-byte tag, an 8-byte entry header and the 4-byte method. A blob that is
    // no longer has no room for a key, and anything shorter cannot even hold these fields.
    if (ccm.encrypted.size() < 28)
        return false;
    // The output is as long as the input because the tag keeps its place in front. All offsets
    // into a payload therefore count from the tag: the entry starts at 16 and the key at 28.
    out->resize(ccm.encrypted.size());
    return AesCcmDecrypt(ccm.nonce, 12, reinterpret_cast<const uint8_t*>(ccm.encrypted.constData()),
                         size_t(ccm.encrypted.size()), reinterpret_cast<uint8_t*>(out->data()), size_t(out->size()),
                         key, keyLength);
}

// A decrypted volume master key payload: size 44, a key value, 32 key bytes.
bool VmkFromPayload(const QByteArray& payload, uint8_t vmk[32])
{
    const auto* p = reinterpret_cast<const uint8_t*>(payload.constData());
    // Entry size 44 is 8 header bytes, 4 method bytes and 32 key bytes; with the 16-byte tag in
    // front that makes the 60 bytes asked for. The length is tested first, so the two reads after
    // it stay inside the payload.
    if (payload.size() < 60 || Le16(p + 16) != 44 || Le16(p + 20) != 1)
        return false;
    std::memcpy(vmk, p + 28, 32);
    return true;
}

// Decrypts a protector's key blob with a derived key; true with the VMK.
bool OpenProtector(const VmkRecord& protector, const uint8_t derived[32], uint8_t vmk[32])
{
    // A wrong password shows up here as a tag that does not match. vmk is written only when the
    // tag and the payload layout both hold, and the decrypted payload is wiped in either case.
    QByteArray payload;
    const bool tagOk = DecryptKeyBlob(protector.ccm, derived, 32, &payload);
    const bool ok = tagOk && VmkFromPayload(payload, vmk);
    WipeArray(payload);
    return ok;
}

// Picks the way to the volume master key in a fixed order: clear key, matching startup key,
// recovery password, password. The first two decide the result alone when they are present; a
// recovery password that fails still lets the password be tried.
bool GetVolumeMasterKey(const BitLockerContext& context, const BitLockerMetadata& md, const QString* password,
                        const QString* recoveryPassword, uint8_t vmk[32], QString* error)
{
    // The clear key lies in the metadata itself, so no credential is looked at. The key must have
    // exactly 32 bytes, since OpenProtector reads that many.
    if (md.clearKey.present) {
        if (md.clearKey.key.key.size() != 32 || md.clearKey.ccm.encrypted.size() < 28) {
            SetError(error, "Invalid clearkey.\n");
            return false;
        }
        if (!OpenProtector(md.clearKey, reinterpret_cast<const uint8_t*>(md.clearKey.key.key.constData()), vmk)) {
            SetError(error, "Unknown version or data size of a volume master key.\n");
            return false;
        }
        return true;
    }
    // This slot is filled only if the identifier matched, but the file may still lack a usable
    // key, so its record and key length are checked before 32 bytes are read from it.
    if (md.startupKeyVmk.present) {
        const BitLockerMetadata* file = context.startupKeyDataset;
        if (md.startupKeyVmk.ccm.encrypted.size() < 28 || !file || !file->startupKey.present
            || file->startupKey.key.key.size() < 32) {
            SetError(error, "Invalid startup key.\n");
            return false;
        }
        if (!OpenProtector(md.startupKeyVmk,
                           reinterpret_cast<const uint8_t*>(file->startupKey.key.key.constData()), vmk)) {
            SetError(error, "Unknown version or data size of a volume master key.\n");
            return false;
        }
        return true;
    }
    // Reached also when the volume has only protectors of types that ParseFveDataset keeps no slot
    // for.
    if (!md.password.present && !md.recoveryPassword.present) {
        SetError(error, "One of the keys needed for encryption is not available.\n");
        return false;
    }
    // Set once a key has really been tested against a protector. It separates a refused key from
    // credentials that were missing or had the wrong form, where an earlier error text should
    // stay.
    bool tried = false;
    uint8_t initial[32] = {}, derived[32] = {};
    bool ok = false;
    // Every protector of a kind, the first one first.
    auto protectorsOf = [&](uint16_t protection) {
        // The list points into md, which outlives it here. The slot's protector comes first,
        // followed by the queued ones in the order of the metadata.
        std::vector<const VmkRecord*> list;
        const VmkRecord& first = protection == kProtectionPassword ? md.password : md.recoveryPassword;
        if (first.present)
            list.push_back(&first);
        for (const VmkRecord& later : md.laterProtectors)
            if (later.protection == protection)
                list.push_back(&later);
        return list;
    };
    if (md.recoveryPassword.present && recoveryPassword && !recoveryPassword->isEmpty()) {
        // The typed text is hashed once, while the slow stretching runs again for each protector
        // because each has its own salt. A malformed recovery password ends the loop at its first
        // turn, and control goes on to the password.
        const bool derives = DeriveRecoveryKey(*recoveryPassword, initial);
        if (!derives)
            SetError(error, "Incorrect recovery password");
        for (const VmkRecord* p : protectorsOf(kProtectionRecoveryPassword)) {
            if (!derives || ok)
                break;
            if (!p->stretch.present || p->ccm.encrypted.size() < 28) {
                SetError(error, "Invalid recovery key.\n");
                // A damaged protector is skipped rather than ending the search, since another of
                // the same kind may still open.
                continue;
            }
            tried = true;
            StretchKey(initial, p->stretch.salt, derived);
            ok = OpenProtector(*p, derived, vmk);
        }
    }
    // Overwrites initial with the password's hash. This must wait until the recovery attempts are
    // over, because they stretch the same buffer.
    if (!ok && md.password.present && password && !password->isEmpty()) {
        DerivePasswordKey(*password, initial);
        for (const VmkRecord* p : protectorsOf(kProtectionPassword)) {
            if (ok)
                break;
            if (!p->stretch.present || p->ccm.encrypted.size() < 28) {
                SetError(error, "Invalid password protector.\n");
                continue;
            }
            tried = true;
            StretchKey(initial, p->stretch.salt, derived);
            ok = OpenProtector(*p, derived, vmk);
        }
    }
    // Both buffers can stand in for the password, so they are wiped on success and on failure
    // alike.
    WipeKeyBytes(initial, sizeof initial);
    WipeKeyBytes(derived, sizeof derived);
    if (!ok && tried)
        SetError(error, "Not supported version of the key.\n");
    return ok;
}

// Key bytes of a method: FVEK length and offset, tweak length and offset
// inside the decrypted payload.
struct MethodKeys {
    // Offsets count from the start of the decrypted payload, tag included, so the first key is at
    // 16 + 8 + 4 = 28.
    size_t fvekSize, fvekOffset, tweakSize, tweakOffset;
};

bool KeysOfMethod(uint16_t method, MethodKeys* keys)
{
    switch (method) {
    // The diffuser methods keep their tweak key at 60 whatever the key length: with 128 bits the
    // first key ends at 44 and bytes 44 to 59 are passed over. With 128-bit XTS the second key
    // follows directly at 44. Plain CBC has no second key, hence the zeros.
    case kMethodAes128Diffuser: *keys = {16, 28, 16, 60}; return true;
    case kMethodAes256Diffuser: *keys = {32, 28, 32, 60}; return true;
    case kMethodAes128Cbc: *keys = {16, 28, 0, 0}; return true;
    case kMethodAes256Cbc: *keys = {32, 28, 0, 0}; return true;
    case kMethodAes128Xts: *keys = {16, 28, 16, 44}; return true;
    case kMethodAes256Xts: *keys = {32, 28, 32, 60}; return true;
    default: return false;
    }
}

// The copy comes from new[] and must be released with FreeKey, which wipes it and uses delete[].
uint8_t* CopyKey(const uint8_t* bytes, size_t length)
{
    auto* key = new uint8_t[length];
    std::memcpy(key, bytes, length);
    return key;
}

void FreeKey(uint8_t*& key, uint64_t size)
{
    // The pointer is cleared, so a second call does nothing. The size must be the one the buffer
    // was allocated with, because that many bytes are wiped.
    if (key) {
        WipeKeyBytes(key, size_t(size));
        delete[] key;
    }
    key = nullptr;
}

// Whether an area [start, start + size) holds the offset.
bool Inside(uint64_t offset, uint64_t start, uint64_t size)
{
    // Comparing the difference avoids computing start + size, which could overflow with offsets
    // taken from the volume. A size of 0 marks an area that does not exist and holds nothing.
    return size && offset >= start && offset - start < size;
}

// Decrypts the sectors of one request with cipher objects keyed once for
// it (a key schedule per sector would cost more than the sector).
class SectorCipher {
public:
    // Only a reference is kept, so the context and its key buffers must outlive this object. The
    // cipher objects are created when a sector first needs them.
    explicit SectorCipher(const BitLockerContext& c) : m_c(c) {}
    ~SectorCipher()
    {
        // EVP_CIPHER_CTX_free accepts null, so the modes that were never used need no test.
        for (EVP_CIPHER_CTX* ctx : {m_ecbFvek, m_ecbTweak, m_cbc, m_xts})
            EVP_CIPHER_CTX_free(ctx);
    }
    // A copy would free the same cipher objects a second time.
    SectorCipher(const SectorCipher&) = delete;
    SectorCipher& operator=(const SectorCipher&) = delete;

    // One sector in place; e is its byte offset after relocation.
    bool Decrypt(uint8_t* sector, size_t length, uint64_t e)
    {
        // The byte offset as a little-endian number, padded with zeros: e = 4096 gives 00 10 00
        // and so on. The CBC methods encrypt this block to get the sector's IV.
        uint8_t block[32] = {};
        for (int i = 0; i < 8; ++i)
            block[i] = uint8_t(e >> (8 * i));
        switch (m_c.method) {
        case kMethodAes128Diffuser:
        case kMethodAes256Diffuser: {
            uint8_t iv[16], sectorKey[32];
            // The second half repeats the offset block with its last byte set to 0x80, so one
            // 32-byte ECB call gives two different halves of the sector key. The byte is set after
            // the copy, which would overwrite it.
            std::memcpy(block + 16, block, 16);
            block[31] = 0x80;
            if (!Ecb(&m_ecbFvek, m_c.fvek, m_c.fvekSize, block, iv, 16)
                || !Ecb(&m_ecbTweak, m_c.tweakKey, m_c.tweakKeySize, block, sectorKey, 32)
                || !Cbc(iv, sector, length))
                return false;
            // Undoes the write order in reverse: CBC first, then the diffuser, then the XOR with
            // the sector key, which repeats every 32 bytes. Changing the order gives garbage
            // without any error.
            ElephantDiffuserDecrypt(sector, length);
            for (size_t i = 0; i < length; ++i)
                sector[i] ^= sectorKey[i % 32];
            WipeKeyBytes(sectorKey, sizeof sectorKey);
            return true;
        }
        case kMethodAes128Cbc:
        case kMethodAes256Cbc: {
            uint8_t iv[16];
            return Ecb(&m_ecbFvek, m_c.fvek, m_c.fvekSize, block, iv, 16) && Cbc(iv, sector, length);
        }
        case kMethodAes128Xts:
        case kMethodAes256Xts: {
            uint8_t tweak[16] = {};
            // XTS counts in sectors, not bytes: e = 1048576 is unit 2048 with 512-byte sectors but
            // unit 256 with 4096-byte ones. A wrong sector size would therefore decrypt every
            // sector but the first with a wrong tweak.
            const uint64_t unit = e / (m_c.bytesPerSector ? m_c.bytesPerSector : 512);
            for (int i = 0; i < 8; ++i)
                tweak[i] = uint8_t(unit >> (8 * i));
            return Xts(tweak, sector, length);
        }
        default:
            return false;
        }
    }

private:
    static const EVP_CIPHER* Cipher(const char* mode, uint64_t keySize)
    {
        // Fetched once per process for each name and kept.
        static const EVP_CIPHER* const table[6] = {
            EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr), EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr),
            EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr), EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr),
            EVP_CIPHER_fetch(nullptr, "AES-128-XTS", nullptr), EVP_CIPHER_fetch(nullptr, "AES-256-XTS", nullptr),
        };
        // Each mode has a pair of rows, the 128-bit cipher first: "cbc" with 32 key bytes is row 2
        // + 1, AES-256-CBC. For XTS keySize is the length of one of the two keys, not of the
        // joined pair. Other lengths give null, which Keyed refuses.
        const int row = std::strcmp(mode, "ecb") == 0 ? 0 : std::strcmp(mode, "cbc") == 0 ? 2 : 4;
        return keySize == 16 ? table[row] : keySize == 32 ? table[row + 1] : nullptr;
    }

    static EVP_CIPHER_CTX* Keyed(const EVP_CIPHER* cipher, const uint8_t* key, bool encrypt)
    {
        if (!cipher || !key)
            return nullptr;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        // Padding must be off, because a decrypting context would otherwise hold back the last 16
        // bytes of a sector and the check of the produced length would fail.
        if (ctx && EVP_CipherInit_ex2(ctx, cipher, key, nullptr, encrypt ? 1 : 0, nullptr) == 1
            && EVP_CIPHER_CTX_set_padding(ctx, 0) == 1)
            return ctx;
        EVP_CIPHER_CTX_free(ctx);
        return nullptr;
    }

    bool Ecb(EVP_CIPHER_CTX** ctx, const uint8_t* key, uint64_t keySize, const uint8_t* in, uint8_t* out, int n)
    {
        // Encrypts even though the sector is being decrypted, since IVs and sector keys are made
        // by encryption. The key is used only on the first call, so a given ctx must always come
        // with the same key.
        if (!*ctx)
            *ctx = Keyed(Cipher("ecb", keySize), key, true);
        int produced = 0;
        return *ctx && EVP_CipherUpdate(*ctx, out, &produced, in, n) == 1 && produced == n;
    }

    bool Cbc(const uint8_t iv[16], uint8_t* sector, size_t length)
    {
        if (!m_cbc)
            m_cbc = Keyed(Cipher("cbc", m_c.fvekSize), m_c.fvek, false);
        int produced = 0;
        // Null cipher and key keep the key schedule and set only the new IV, so each sector starts
        // its own chain. A length that is not a multiple of 16 is refused, as CBC without padding
        // works on whole blocks.
        return m_cbc && length % 16 == 0 && EVP_CipherInit_ex2(m_cbc, nullptr, nullptr, iv, 0, nullptr) == 1
               && EVP_CipherUpdate(m_cbc, sector, &produced, sector, int(length)) == 1 && size_t(produced) == length;
    }

    bool Xts(const uint8_t tweak[16], uint8_t* sector, size_t length)
    {
        // The failure is remembered, so a refused key pair is not tried again for every sector.
        if (!m_xts && !m_xtsFailed) {
            // Data key first, tweak key second.
            uint8_t keys[64];
            // 64 bytes are enough for two 32-byte keys. Both copies use fvekSize, which is right
            // because the XTS methods have two keys of equal length and ContextHasKey has compared
            // both sizes with the method.
            std::memcpy(keys, m_c.fvek, size_t(m_c.fvekSize));
            std::memcpy(keys + m_c.fvekSize, m_c.tweakKey, size_t(m_c.fvekSize));
            m_xts = Keyed(Cipher("xts", m_c.fvekSize), keys, false);
            m_xtsFailed = !m_xts;
            WipeKeyBytes(keys, sizeof keys);
        }
        if (m_xtsFailed) // OpenSSL refuses some key pairs; the own form takes them all
            return AesXtsCrypt(kCryptDecrypt, tweak, 16, sector, length, sector, length, m_c.tweakKey,
                               size_t(m_c.tweakKeySize), m_c.fvek, size_t(m_c.fvekSize));
        int produced = 0;
        return EVP_CipherInit_ex2(m_xts, nullptr, nullptr, tweak, 0, nullptr) == 1
               && EVP_CipherUpdate(m_xts, sector, &produced, sector, int(length)) == 1 && size_t(produced) == length;
    }

    const BitLockerContext& m_c;
    EVP_CIPHER_CTX* m_ecbFvek = nullptr;
    EVP_CIPHER_CTX* m_ecbTweak = nullptr;
    EVP_CIPHER_CTX* m_cbc = nullptr;
    EVP_CIPHER_CTX* m_xts = nullptr;
    bool m_xtsFailed = false;
};

// The test for an unlocked volume. The sizes must match the method exactly, because SectorCipher
// then copies and reads that many key bytes without checking again. A context that is zeroed or
// freed has a null fvek and counts as locked.
bool ContextHasKey(const BitLockerContext& c)
{
    MethodKeys keys;
    if (!KeysOfMethod(c.method, &keys) || !c.fvek || c.fvekSize != keys.fvekSize)
        return false;
    return keys.tweakSize == 0 || (c.tweakKey && c.tweakKeySize == keys.tweakSize);
}

} // namespace

// Wipes the key material of every protector, queued ones included, so deleting a dataset is enough
// to clear its secrets from these records.
BitLockerMetadata::~BitLockerMetadata()
{
    WipeVmk(clearKey);
    WipeVmk(startupKeyVmk);
    WipeVmk(recoveryPassword);
    WipeVmk(password);
    for (VmkRecord& vmk : laterProtectors)
        WipeVmk(vmk);
    WipeArray(fvek.encrypted);
    WipeArray(startupKey.key.key);
}

// Recognises the three header layouts and fills in the geometry and metadata offsets. Fields that
// a layout does not provide are left alone, so the context should be zeroed before the call.
bool CheckBitLockerVolumeHeader(const BitLockerSource& source, BitLockerContext* context, QString* error)
{
    context->kind = 0;
    uint8_t h[512];
    if (!ReadExact(source, 0, h, sizeof h)) {
        SetError(error, "Could not read volume header.\n");
        return false;
    }
    // Byte 11 is the low byte of the sector size. It is 0 for 512 (00 02) and for 4096 (00 10), so
    // any other value rules the header out.
    if ((std::memcmp(h + 3, "-FVE-FS-", 8) != 0 && std::memcmp(h + 3, "MSWIN4.1", 8) != 0) || h[11] != 0) {
        SetError(error, "Not a Bitlocker volume.\n");
        return false;
    }
    static const GuidBytes kBitLocker = GuidFromText("4967D63B-2E29-4AD8-8399-F6A339E3D001");
    static const GuidBytes kBitLockerUsedSpace = GuidFromText("92A84D3B-DD80-4D0E-9E4E-B1E3284EAED8");
    if (h[0] == 0xEB && h[1] == 0x52 && h[2] == 0x90) {
        // Kind 1 starts with the jump bytes EB 52 90 and gives its metadata position as a cluster
        // number; kinds 2 and 3 start with EB 58 90 and are told apart by where the identifier
        // lies, at byte 160 or 424.
        context->kind = 1;
    } else if (h[0] == 0xEB && h[1] == 0x58 && h[2] == 0x90) {
        if (GuidEquals(h + 160, kBitLocker) || GuidEquals(h + 160, kBitLockerUsedSpace))
            context->kind = 2;
        else if (GuidEquals(h + 424, kBitLocker))
            context->kind = 3;
        else
            context->kind = 0;
    } else {
        SetError(error, "Unsupported volume type.\n");
        return false;
    }
    context->bytesPerSector = Le16(h + 11);
    context->sectorsPerCluster = h[13];
    // The sector count is taken from the 16-bit field, then the 32-bit one, then for kind 1 the
    // 64-bit one. If all are 0 the volume size stays open until PrepareBitLockerVolume reads it
    // from the decrypted boot sector.
    uint64_t total = Le16(h + 19);
    if (total == 0)
        total = Le32(h + 32);
    if (total == 0 && context->kind == 1)
        total = Le64(h + 40);
    context->totalSectors = total;
    // Must come before the switch, as kind 1 multiplies by the sector size.
    if (context->bytesPerSector == 0)
        context->bytesPerSector = uint16_t(SectorBytes(source));
    switch (context->kind) {
    case 1:
        context->metadataSize = 16384;
        // Turns the cluster number into bytes: cluster 1000 with 8 sectors of 512 bytes lies at
        // 4096000. The other two copies are not in this header; ReadBitLockerMetadata takes them
        // from the block.
        context->metadataOffset1 = Le64(h + 56) * context->sectorsPerCluster * context->bytesPerSector;
        break;
    case 2:
        context->metadataSize = 65536;
        // The three offsets are byte positions and follow the 16-byte identifier directly: 160 +
        // 16 = 176 here, 424 + 16 = 440 for kind 3.
        context->metadataOffset1 = Le64(h + 176);
        context->metadataOffset2 = Le64(h + 184);
        context->metadataOffset3 = Le64(h + 192);
        break;
    case 3:
        context->metadataSize = 65536;
        context->metadataOffset1 = Le64(h + 440);
        context->metadataOffset2 = Le64(h + 448);
        context->metadataOffset3 = Le64(h + 456);
        break;
    default:
        break;
    }
    if (total)
        context->volumeSize = total * context->bytesPerSector;
    return true;
}

// Reads one metadata block in two steps: the first sectors to learn the dataset's size, then the
// whole dataset. On success the caller owns *metadataOut; on failure it is null. The header must
// have been checked before, since kind, metadataSize and bytesPerSector are used here.
bool ReadBitLockerMetadata(const BitLockerSource& source, BitLockerContext* context, uint64_t metadataOffset,
                           const uint8_t* startupKeyId, size_t startupKeyIdLength,
                           BitLockerMetadata** metadataOut, QString* error, bool* clearKeyFound)
{
    *metadataOut = nullptr;
    if (clearKeyFound)
        *clearKeyFound = false;
    const size_t sector = SectorBytes(source);
    std::vector<uint8_t> head(std::max<size_t>(sector * 2, kVolumeEntriesStart));
    if (!ReadExact(source, metadataOffset, head.data(), head.size())) {
        SetError(error, "Could not read metadata header.\n");
        return false;
    }
    if (std::memcmp(head.data(), "-FVE-FS-", 8) != 0) {
        SetError(error, "Could not read metadata header.\n");
        return false;
    }
    // An unknown version fails without setting an error text.
    const uint16_t version = Le16(&head[10]);
    if (version != 1 && version != 2)
        return false;
    const uint32_t datasetSize = Le32(&head[kBlockHeaderSize]);
    // The dataset lies inside its metadata block; a size past the block (or
    // below its own header) is damage, not something to read.
    const uint64_t blockSize = context->metadataSize ? context->metadataSize : kLargestMetadataBlock;
    // The sum is formed in 64 bits so that a huge claimed size cannot wrap past the test. In a
    // 16384-byte block the largest dataset accepted is 16320 bytes.
    if (datasetSize < kDatasetHeaderSize || kBlockHeaderSize + uint64_t(datasetSize) > blockSize) {
        SetError(error, "Could not read metadata header.\n");
        return false;
    }
    auto md = std::make_unique<BitLockerMetadata>();
    md->version = version;
    uint32_t headerSectors = 0;
    // Only version 2 has these two fields. For version 1 encryptedSize stays 0, which DecryptRange
    // reads as no limit.
    if (version == 2) {
        md->encryptedSize = Le64(&head[16]);
        headerSectors = Le32(&head[28]);
    }
    md->headerOffset = Le64(&head[56]);
    // Completes what the kind 1 header lacks. DecryptRange needs all three offsets to show every
    // metadata copy as zeros; values already set are kept.
    if (context->kind == 1) {
        if (!context->metadataOffset2)
            context->metadataOffset2 = Le64(&head[40]);
        if (!context->metadataOffset3)
            context->metadataOffset3 = Le64(&head[48]);
    }
    const size_t wanted = kBlockHeaderSize + datasetSize;
    // Rounds up to whole sectors: a dataset of 1000 bytes needs 1064 with the block header, so
    // 1536 are read at 512 bytes per sector. The parser is still given 1064, so the bytes after
    // the dataset are not taken for entries.
    std::vector<uint8_t> block((wanted + sector - 1) / sector * sector);
    if (!ReadExact(source, metadataOffset, block.data(), block.size())) {
        SetError(error, "Could not read metadata header.\n");
        return false;
    }
    ParseFveDataset(block.data(), wanted, kBlockHeaderSize, kVolumeEntriesStart, startupKeyId,
                    startupKeyIdLength, md.get(), clearKeyFound);
    // The fallback when the dataset names no length: 16 sectors of 512 bytes give 8192. If that is
    // 0 as well, no sector is treated as moved.
    if (md->headerSize == 0)
        md->headerSize = uint64_t(context->bytesPerSector) * headerSectors;
    *metadataOut = md.release();
    return true;
}

bool ReadBitLockerDataset(const QByteArray& fileContent, BitLockerMetadata** metadataOut,
                          const StartupKeyRecord** startupKeyOut, QString* error)
{
    *metadataOut = nullptr;
    if (startupKeyOut)
        *startupKeyOut = nullptr;
    const auto* data = reinterpret_cast<const uint8_t*>(fileContent.constData());
    const size_t size = size_t(fileContent.size());
    // The length is tested first, so Le32 never reads past a short or empty file. After this the
    // dataset header is complete and the claimed size lies inside the file.
    if (size < kFileEntriesStart || Le32(data) < kDatasetHeaderSize || Le32(data) > size) {
        SetError(error, "Could not read metadata header.\n");
        return false;
    }
    auto md = std::make_unique<BitLockerMetadata>();
    ParseFveDataset(data, size, 0, kFileEntriesStart, nullptr, 0, md.get(), nullptr);
    // This pointer refers into the dataset returned through *metadataOut and dies with it. A file
    // without a startup key still succeeds, with the pointer null.
    if (startupKeyOut && md->startupKey.present)
        *startupKeyOut = &md->startupKey;
    *metadataOut = md.release();
    return true;
}

// Turns a credential into the sector keys: the master key comes from a protector and then opens
// the volume's own key blob. The context's keys are replaced only after everything has been
// checked, so a failure leaves the old ones in place.
bool UnlockBitLockerKeys(BitLockerContext* context, const BitLockerMetadata* metadata, const QString* password,
                         const QString* recoveryPassword, QString* error)
{
    if (!metadata)
        return false;
    MethodKeys keys;
    // Checked before any password is tried, so an unsupported method does not first cost a million
    // hash rounds.
    if (!KeysOfMethod(metadata->method, &keys)) {
        SetError(error, "Unsupported encryption method.\n");
        return false;
    }
    uint8_t vmk[32];
    if (!GetVolumeMasterKey(*context, *metadata, password, recoveryPassword, vmk, error)) {
        WipeKeyBytes(vmk, sizeof vmk);
        SetError(error, "Cannot read volume master key.\n");
        return false;
    }
    QByteArray payload;
    const bool tagOk = metadata->fvekPresent && DecryptKeyBlob(metadata->fvek, vmk, 32, &payload);
    WipeKeyBytes(vmk, sizeof vmk);
    const auto* p = reinterpret_cast<const uint8_t*>(payload.constData());
    // The payload must reach the end of the farther key: for AES-128 with diffuser that is max(28
    // + 16, 60 + 16) = 76, for plain AES-128 CBC it is 44.
    const size_t need = std::max(keys.fvekOffset + keys.fvekSize, keys.tweakOffset + keys.tweakSize);
    if (!tagOk || size_t(payload.size()) < need || Le16(p + 20) != 1) {
        WipeArray(payload);
        return false;
    }
    // Releases earlier keys before the pointers are replaced, so the same context can be unlocked
    // again without leaking. It also leaves tweakKey null for the methods that have no second key.
    FreeKey(context->fvek, context->fvekSize);
    FreeKey(context->tweakKey, context->tweakKeySize);
    context->fvek = CopyKey(p + keys.fvekOffset, keys.fvekSize);
    context->fvekSize = keys.fvekSize;
    if (keys.tweakSize) {
        context->tweakKey = CopyKey(p + keys.tweakOffset, keys.tweakSize);
        context->tweakKeySize = keys.tweakSize;
    } else {
        context->tweakKeySize = 0;
    }
    WipeArray(payload);
    // Copied so that decryption needs nothing from the metadata object; BitLockerByteSource relies
    // on this when it drops its metadata pointer.
    context->encryptedSize = metadata->encryptedSize;
    context->headerOffset = metadata->headerOffset;
    context->headerSize = metadata->headerSize;
    context->method = metadata->method;
    return true;
}

// Decrypts the first sector and, if the header gave no size, takes the volume size from it. The
// keys must already be in the context. The sector is decrypted even when the size is known, so an
// unreadable first sector still fails the unlock.
bool PrepareBitLockerVolume(const BitLockerSource& source, BitLockerContext* context, QString* error)
{
    const size_t length = context->bytesPerSector ? context->bytesPerSector : SectorBytes(source);
    std::vector<uint8_t> sector(length);
    if (!DecryptBitLockerRange(source, *context, 0, sector.data(), length, false, error))
        return false;
    if (context->volumeSize)
        return true;
    const uint8_t* s = sector.data();
    if (std::memcmp(s + 3, "EXFAT   ", 8) == 0) {
        // For exFAT the size recorded in the metadata is used, not a field of the boot sector.
        context->volumeSize = context->metadata ? context->metadata->encryptedSize : context->encryptedSize;
        return context->volumeSize != 0;
    }
    if (std::memcmp(s + 3, "NTFS    ", 8) == 0) {
        // Uses the same three fields as the volume header, from the 16-bit to the 64-bit one. A
        // total of 0 fails the unlock, since no size can be given.
        uint64_t total = Le16(s + 19);
        if (!total)
            total = Le32(s + 32);
        if (!total)
            total = Le64(s + 40);
        context->volumeSize = uint64_t(context->bytesPerSector) * total;
        return context->volumeSize != 0;
    }
    SetError(error, "The decrypted volume starts with no NTFS or exFAT boot sector; its size is not known.\n");
    return false;
}

namespace {

// The range rules and the decryption over any reader of the stored volume
// (offsets relative to the volume start).
template <typename Read>
bool DecryptRange(Read readStored, uint64_t sectorFallback, const BitLockerContext& c, uint64_t byteOffset,
                  uint8_t* out, size_t byteCount, bool zeroMetadata, QString* error)
{
    // An empty request succeeds without touching out; a null buffer with bytes to fill fails.
    if (!out || byteCount == 0)
        return byteCount == 0;
    // Never hand out stored bytes as plain data without a key to decrypt them.
    if (!ContextHasKey(c)) {
        SetError(error, "Could not read sector.\n");
        return false;
    }
    const uint64_t sectorSize = c.bytesPerSector ? c.bytesPerSector : sectorFallback;
    // Whole sectors covering the request; each is judged on its own offset.
    const uint64_t first = byteOffset / sectorSize * sectorSize;
    // With 512-byte sectors, 600 bytes at offset 700 end at 1300, so the sectors from 512 to 1536
    // are read and 600 bytes are copied out from position 188 of the work buffer.
    const uint64_t end = byteOffset + byteCount;
    const uint64_t last = (end + sectorSize - 1) / sectorSize * sectorSize;
    const bool aligned = first == byteOffset && last == end;
    std::vector<uint8_t> own;
    // An aligned request is read and decrypted directly in out, without a second buffer. If it
    // fails midway, out may already hold stored or decrypted bytes and must not be used.
    uint8_t* work = out;
    if (!aligned) {
        own.resize(size_t(last - first));
        work = own.data();
    }
    const size_t total = size_t(last - first);
    // The request as stored, in one read; the moved first sectors are read
    // from where they lie.
    if (!readStored(first, work, total)) {
        SetError(error, "Could not read sector.\n");
        return false;
    }
    bool ok = true;
    SectorCipher cipher(c);
    for (uint64_t pos = 0; pos < total && ok; pos += sectorSize) {
        const uint64_t offset = first + pos;
        uint8_t* sector = work + pos;
        // Judged on the requested offset, before it is redirected. Otherwise the volume's first
        // sectors, whose real place lies inside the header area, would read as zeros too.
        if (zeroMetadata
            && (Inside(offset, c.metadataOffset1, c.metadataSize) || Inside(offset, c.metadataOffset2, c.metadataSize)
                || Inside(offset, c.metadataOffset3, c.metadataSize)
                || Inside(offset, c.headerOffset, c.headerSize))) {
            std::memset(sector, 0, size_t(sectorSize));
            continue;
        }
        uint64_t e = offset;
        // The first headerSize bytes of the volume are stored elsewhere. With headerOffset 1048576
        // a request for offset 512 is read from 1049088, replacing what the bulk read fetched.
        // Decryption uses that position as well, so e and not offset goes to the cipher.
        if (offset < c.headerSize) {
            e = c.headerOffset + offset;
            if (!readStored(e, sector, size_t(sectorSize))) {
                SetError(error, "Could not read sector.\n");
                ok = false;
                break;
            }
        }
        // Compares the position where the bytes really lie, so a moved sector is judged by its new
        // place. An encryptedSize of 0 means no limit is known and everything gets decrypted.
        if (c.encryptedSize && e >= c.encryptedSize)
            continue; // not yet encrypted
        ok = cipher.Decrypt(sector, size_t(sectorSize), e);
    }
    if (ok && !aligned)
        std::memcpy(out, work + (byteOffset - first), byteCount);
    // The work buffer holds decrypted data beyond what was asked for, so it is wiped on failure
    // too.
    if (!own.empty())
        WipeKeyBytes(own.data(), own.size());
    return ok;
}

} // namespace

// Copies the bytes only: the key and dataset pointers still belong to the record. The result must
// not be freed and must not be used after the record's context is released.
BitLockerContext StoredBitLockerContext(const VolumeRecord* volume)
{
    BitLockerContext c;
    std::memcpy(&c, volume->bitLockerContext, sizeof c);
    return c;
}

// Wraps the handle as a reader for DecryptRange. byteOffset counts from the volume start, and
// ReadExact adds source.volumeStart.
bool DecryptBitLockerRange(const BitLockerSource& source, const BitLockerContext& c, uint64_t byteOffset,
                           uint8_t* out, size_t byteCount, bool zeroMetadata, QString* error)
{
    auto read = [&source](uint64_t offset, uint8_t* buffer, size_t length) {
        return ReadExact(source, offset, buffer, length);
    };
    return DecryptRange(read, SectorBytes(source), c, byteOffset, out, byteCount, zeroMetadata, error);
}

namespace {

// An unlocked volume as the readers see it: its stored bytes decrypted, the
// metadata areas as zeros. Keeps copies of the keys of its own, so the
// drive list may go while a reader still holds the source.
class BitLockerByteSource final : public ByteSource {
public:
    BitLockerByteSource(std::unique_ptr<ByteSource> stored, const BitLockerContext& c, uint32_t unit)
        : m_stored(std::move(stored)), m_unit(unit)
    {
        std::memcpy(&m_c, &c, sizeof m_c);
        // The two datasets stay with the original context. They must be null here, because the
        // destructor frees whatever m_c points to and would delete them a second time.
        m_c.metadata = nullptr;
        m_c.startupKeyDataset = nullptr;
        // Replaces the borrowed pointers that memcpy brought along with copies of its own, which
        // FreeBitLockerContext later wipes and deletes.
        m_c.fvek = c.fvek ? CopyKey(c.fvek, size_t(c.fvekSize)) : nullptr;
        m_c.tweakKey = c.tweakKey ? CopyKey(c.tweakKey, size_t(c.tweakKeySize)) : nullptr;
    }
    ~BitLockerByteSource() override { FreeBitLockerContext(&m_c); }

    uint64_t Size() const override { return m_stored->Size(); }
    QString Name() const override { return m_stored->Name(); }
    QString ErrorString() const override { return m_stored->ErrorString(); }
    // Returns the number of bytes delivered, 0 at or past the end, and -1 on a failed read or
    // decryption. A request that crosses the end is shortened to what is there.
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        const uint64_t size = Size();
        if (offset >= size || len == 0)
            return 0;
        len = size_t(std::min<uint64_t>(len, size - offset));
        // Whole sectors are read, so the last one may need bytes past the
        // window; those read as zeros.
        auto read = [this](uint64_t at, uint8_t* into, size_t n) {
            const uint64_t end = Size();
            if (at >= end) {
                std::memset(into, 0, n);
                return true;
            }
            // Example: in a window of 1000000 bytes with 4096-byte sectors the last sector starts
            // at 999424, so 576 bytes are read and 3520 are zeros.
            const size_t inside = size_t(std::min<uint64_t>(n, end - at));
            if (inside < n)
                std::memset(into + inside, 0, n - inside);
            return m_stored->ReadExact(at, into, inside);
        };
        if (!DecryptRange(read, uint64_t(m_unit) * 512u, m_c, offset, static_cast<uint8_t*>(buffer), len, true,
                          nullptr))
            return -1;
        return int64_t(len);
    }

private:
    std::unique_ptr<ByteSource> m_stored;
    BitLockerContext m_c;
    uint32_t m_unit;
};

// Takes ownership of the stored source and hands back either the same source or a decrypting
// wrapper around it, so callers can pass any node through it.
std::unique_ptr<ByteSource> DecryptedVolumeSource(const DriveNode* node, std::unique_ptr<ByteSource> stored)
{
    if (!node || !node->record || IsDiskKind(node->kind))
        return stored;
    const VolumeRecord* v = VolumeOf(node);
    if (v->bitLockerFlag != 1)
        return stored;
    const BitLockerContext c = StoredBitLockerContext(v);
    if (!ContextHasKey(c))
        return stored; // still locked: the stored bytes, as the drive list shows them
    return std::make_unique<BitLockerByteSource>(std::move(stored), c,
                                                 v->sectorSizeFactor ? v->sectorSizeFactor : 1);
}

} // namespace

// Where the volume begins in the handle that reads the selected source. The first sector counts in
// units of factor x 512 bytes, so sector 2048 with factor 1 is byte 1048576.
uint64_t BitLockerVolumeStart(const VolumeRecord* v)
{
    // A lettered volume's own handle starts at the volume; a disk's or an
    // image file's at the disk's first byte.
    if (!gApp.bSourceIsFile && v->driveNumber < 128)
        return 0;
    return v->firstSector * uint64_t(v->sectorSizeFactor ? v->sectorSizeFactor : 1) * 512u;
}

// The reader installed in the sector routes. It takes its keys from the currently selected drive,
// so handle must belong to that drive. It returns 1 or 0; *error is set to 1 on failure and is not
// cleared on success.
int ReadBitLockerSectors(uint32_t unit, uint8_t* rawBuffer, void* outBuffer, uint32_t byteCount,
                         uint64_t byteOffset, uint8_t zeroMetadata, DriveHandle handle, int* error)
{
    (void)rawBuffer; // the ciphertext is read into the output and decrypted there
    DriveNode* node = gApp.pSelectedDrive;
    if (!node || !node->record || IsDiskKind(node->kind) || !handle) {
        if (error)
            *error = 1;
        return 0;
    }
    const VolumeRecord* v = VolumeOf(node);
    const BitLockerContext c = StoredBitLockerContext(v);
    BitLockerSource source;
    source.handle = handle;
    source.sectorSizeFactor = unit ? unit : 1;
    source.volumeStart = BitLockerVolumeStart(v);
    const bool ok = DecryptBitLockerRange(source, c, byteOffset, static_cast<uint8_t*>(outBuffer), byteCount,
                                          zeroMetadata != 0, nullptr);
    if (!ok && error)
        *error = 1;
    return ok ? 1 : 0;
}

// Releases the datasets and keys; deleting a dataset wipes its own keys. The pointers are cleared,
// so a second call is harmless, but sizes, offsets and method stay, and callers that reuse the
// context zero it afterwards.
void FreeBitLockerContext(BitLockerContext* context)
{
    if (!context)
        return;
    delete context->metadata;
    context->metadata = nullptr;
    delete context->startupKeyDataset;
    context->startupKeyDataset = nullptr;
    FreeKey(context->fvek, context->fvekSize);
    FreeKey(context->tweakKey, context->tweakKeySize);
}

// The form for a record, which keeps its context as plain bytes. They are copied out to reach the
// pointers and then wiped, so that no pointer to freed memory stays in the record.
void FreeBitLockerContextBytes(uint8_t* contextBytes)
{
    if (!contextBytes)
        return;
    BitLockerContext c;
    std::memcpy(&c, contextBytes, sizeof c);
    FreeBitLockerContext(&c);
    WipeKeyBytes(contextBytes, sizeof c);
}

void DerivePasswordKey(const QString& password, uint8_t out[32])
{
    // The password is hashed as UTF-16 little-endian without a terminator: "A" becomes 41 00.
    // Writing the bytes singly makes the result the same on any machine.
    QByteArray utf16(password.size() * 2, '\0');
    for (int i = 0; i < password.size(); ++i) {
        const ushort u = password.at(i).unicode();
        utf16[2 * i] = char(u & 0xff);
        utf16[2 * i + 1] = char(u >> 8);
    }
    uint8_t first[32];
    Sha256::Digest(utf16.constData(), size_t(utf16.size()), first);
    // Hashed twice, unlike the recovery key, which DeriveRecoveryKey hashes once. StretchKey
    // expects the result of either as its initial hash.
    Sha256::Digest(first, 32, out);
    WipeKeyBytes(first, 32);
    WipeArray(utf16);
}

bool DeriveRecoveryKey(const QString& recoveryPassword, uint8_t out[32])
{
    const QStringList groups = recoveryPassword.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    // Empty parts are skipped, so a doubled or trailing dash does no harm, but exactly eight
    // groups must remain.
    if (groups.size() != 8)
        return false;
    uint8_t key[16];
    bool ok = true;
    for (int i = 0; i < 8 && ok; ++i) {
        const QString& g = groups.at(i);
        bool isNumber = !g.isEmpty() && g.size() <= 6;
        for (QChar ch : g)
            isNumber = isNumber && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        const uint32_t n = isNumber ? g.toUInt() : 1;
        // Each group is a 16-bit number times 11, so a mistyped digit is caught here before the
        // slow stretching. 110000 gives 10000, stored as 10 27; the largest valid group is 720885,
        // which gives 65535.
        ok = isNumber && n % 11 == 0 && n / 11 <= 0xFFFF;
        key[2 * i] = uint8_t((n / 11) & 0xff);
        key[2 * i + 1] = uint8_t((n / 11) >> 8);
    }
    // out is written only when all eight groups are valid.
    if (ok)
        Sha256::Digest(key, 16, out);
    WipeKeyBytes(key, sizeof key);
    return ok;
}

// Makes a guess expensive: 0x100000 (1048576) chained SHA-256 rounds over one 88-byte record. The
// salt is part of every round, so the result serves only the protector that the salt came from.
void StretchKey(const uint8_t initialHash[32], const uint8_t salt[16], uint8_t out[32])
{
    // last hash (32), initial hash (32), salt (16), counter (u64 LE).
    uint8_t record[88] = {};
    std::memcpy(record + 32, initialHash, 32);
    std::memcpy(record + 64, salt, 16);
    SHA256_CTX sha;
    for (uint64_t counter = 0; counter < 0x100000; ++counter) {
        for (int b = 0; b < 8; ++b)
            record[80 + b] = uint8_t(counter >> (8 * b));
        SHA256_Init(&sha);
        SHA256_Update(&sha, record, sizeof record);
        // The digest replaces the first 32 bytes of the record and so feeds the next round. That
        // is possible in place because SHA256_Update has already taken in the whole record.
        SHA256_Final(record, &sha);
    }
    WipeKeyBytes(&sha, sizeof sha);
    std::memcpy(out, record, 32);
    WipeKeyBytes(record, sizeof record);
}

// A loose test of the shape only: eight groups, at least one of six characters, digits not
// required. "abcdef-1-2-3-4-5-6-7" passes here and is refused later by DeriveRecoveryKey;
// CredentialFromKeyText keeps the text as a password too, so nothing is lost.
bool LooksLikeRecoveryPassword(const QString& text)
{
    if (!text.contains(QLatin1Char('-')))
        return false;
    const QStringList parts = text.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.size() != 8)
        return false;
    for (const QString& p : parts)
        if (p.size() == 6)
            return true;
    return false;
}

// Runs the whole unlock on a context that the caller has zeroed. A maxVolumeSize of 0 means no
// limit. On success the caller owns the context's buffers.
bool UnlockBitLockerSource(const BitLockerSource& source, const BitLockerCredential& credential,
                           uint64_t maxVolumeSize, BitLockerContext* context, bool* clearKeyFound, QString* error)
{
    bool clearKey = false;
    // Every failure leaves through here, so the caller gets a zeroed context without buffers and
    // still learns whether a clear key was seen.
    auto fail = [&]() {
        FreeBitLockerContext(context);
        std::memset(context, 0, sizeof *context);
        if (clearKeyFound)
            *clearKeyFound = clearKey;
        return false;
    };
    if (!CheckBitLockerVolumeHeader(source, context, error)
        || !ReadBitLockerMetadata(source, context, context->metadataOffset1, nullptr, 0, &context->metadata, error,
                                  &clearKey))
        return fail();
    // A clear key makes the file unnecessary. Otherwise everything starts again from a zeroed
    // context: the file's dataset has to be read first, because its key identifier decides which
    // protector the second parse keeps.
    if (!clearKey && !credential.startupKeyFile.isEmpty()) {
        FreeBitLockerContext(context);
        std::memset(context, 0, sizeof *context);
        const StartupKeyRecord* startupKey = nullptr;
        if (!ReadBitLockerDataset(credential.startupKeyFile, &context->startupKeyDataset, &startupKey, error))
            return fail();
        if (!CheckBitLockerVolumeHeader(source, context, error)
            || !ReadBitLockerMetadata(source, context, context->metadataOffset1, startupKey ? startupKey->keyId : nullptr,
                                      startupKey ? 16 : 0, &context->metadata, error, &clearKey))
            return fail();
    }
    const QString* password = nullptr;
    const QString* recovery = nullptr;
    if (!clearKey) {
        if (!credential.password.isEmpty())
            password = &credential.password;
        if (!credential.recoveryPassword.isEmpty())
            recovery = &credential.recoveryPassword;
    }
    // The keys must be in place before PrepareBitLockerVolume, which decrypts the first sector
    // with them.
    if (!UnlockBitLockerKeys(context, context->metadata, password, recovery, error)
        || !PrepareBitLockerVolume(source, context, error))
        return fail();
    // The metadata may record the volume one sector longer than its boot
    // sector does (the backup boot sector past the file system).
    if (context->metadata && context->metadata->encryptedSize == context->volumeSize + context->bytesPerSector
        && (maxVolumeSize == 0 || context->volumeSize + context->bytesPerSector <= maxVolumeSize))
        context->volumeSize += context->bytesPerSector;
    context->clearKeyPresent = clearKey ? 1 : 0;
    // The key file's dataset is of no use once the keys are out of it.
    delete context->startupKeyDataset;
    // Cleared after the delete, so that a later FreeBitLockerContext does not free the dataset
    // again.
    context->startupKeyDataset = nullptr;
    if (clearKeyFound)
        *clearKeyFound = clearKey;
    return true;
}

// Fills the function pointers through which the disk library reads sectors, wraps a volume's byte
// source and releases a record's context. It has to run before anything reads a BitLocker volume
// by those routes.
void RegisterBitLockerReader()
{
    SectorRoutes().readBitLocker = &ReadBitLockerSectors;
    pfnDecryptedVolumeSource = &DecryptedVolumeSource;
    pfnFreeBitLockerContext = &FreeBitLockerContextBytes;
}
