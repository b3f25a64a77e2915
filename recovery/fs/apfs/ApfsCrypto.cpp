#include "recovery/fs/apfs/ApfsCrypto.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/apfs/ApfsOnDisk.h"

#include "platform/Endian.h"

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

#include <QMap>
#include <cstdio>
#include <cstring>
#include <vector>

namespace apfs {

namespace {

// The six bytes the key-blob format puts before the salt of its HMAC key.
constexpr uint8_t kBlobHmacPrefix[6] = {0x01, 0x16, 0x20, 0x17, 0x15, 0x05};
// Most PBKDF2 iterations of a key-encryption key accepted.
constexpr uint64_t kMaxKekIterations = 10000000;
// Block sizes read here.
constexpr uint32_t kMinBlock = 4096;
constexpr uint32_t kMaxBlock = 65536;

void Say(const ApfsCryptoContext& ctx, const QString& text, bool toError)
{
    if (ctx.diagnostics) {
        ctx.diagnostics(text, toError);
        return;
    }
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), toError ? stderr : stdout);
    std::fflush(toError ? stderr : stdout);
}

// A scratch key buffer wiped when it goes.
template <size_t N>
struct KeyBytes {
    uint8_t b[N] = {};
    ~KeyBytes() { WipeKeyBytes(b, N); }
};

void WipeArray(QByteArray& a)
{
    if (!a.isEmpty())
        WipeKeyBytes(a.data(), size_t(a.size()));
    a.clear();
}

bool ReadAt(ApfsCryptoContext& ctx, uint64_t byteOffset, void* out, size_t len)
{
    return ctx.source && ctx.source->ReadExact(ctx.containerStart + byteOffset, out, len);
}

bool SaneBlockSize(uint32_t bs)
{
    return bs >= kMinBlock && bs <= kMaxBlock && (bs & (bs - 1)) == 0;
}

// count blocks from block (bounded by the container).
bool ReadContainerBlocks(ApfsCryptoContext& ctx, std::vector<uint8_t>& buf, uint64_t block, uint64_t count)
{
    const uint32_t bs = ctx.blockSize;
    if (!SaneBlockSize(bs) || count == 0 || count > kMaxKeybagBlocks || block >= ctx.blockCount
        || count > ctx.blockCount - block)
        return false;
    buf.assign(size_t(count * bs), 0);
    return ReadAt(ctx, block * bs, buf.data(), buf.size());
}

// ---- DER ------------------------------------------------------------------------

// One element at pos of [data, end): its tag, content and the position
// after it. False when it runs past end.
bool DerElement(const uint8_t* data, size_t end, size_t& pos, uint8_t* tag, size_t* contentAt, size_t* contentLen)
{
    if (pos + 2 > end)
        return false;
    *tag = data[pos];
    size_t at = pos + 1;
    size_t len = data[at++];
    if (len & 0x80) {
        const size_t n = len & 0x7F;
        if (n == 0 || n > 4 || at + n > end)
            return false;
        len = 0;
        for (size_t i = 0; i < n; ++i)
            len = (len << 8) | data[at++];
    }
    if (len > end - at)
        return false;
    *contentAt = at;
    *contentLen = len;
    pos = at + len;
    return true;
}

// A field of exactly width bytes with the tag expected.
bool DerReadField(const uint8_t* data, size_t end, size_t& pos, uint8_t tag, uint8_t* out, size_t width)
{
    uint8_t t;
    size_t at, len;
    if (!DerElement(data, end, pos, &t, &at, &len) || t != tag || len != width)
        return false;
    std::memcpy(out, data + at, width);
    return true;
}

// A big-endian integer; a longer value keeps its last 8 bytes.
bool DerReadInteger(const uint8_t* data, size_t end, size_t& pos, uint8_t tag, uint64_t* out)
{
    uint8_t t;
    size_t at, len;
    if (!DerElement(data, end, pos, &t, &at, &len) || t != tag)
        return false;
    uint64_t v = 0;
    const size_t from = len > 8 ? len - 8 : 0;
    for (size_t i = from; i < len; ++i)
        v = (v << 8) | data[at + i];
    *out = v;
    return true;
}

// Walks the entries of a keybag; visit returns false to stop. False when
// an entry runs past the kept bytes.
template <typename Visit>
bool WalkKeybag(const QByteArray& keybag, Visit visit)
{
    const auto* p = reinterpret_cast<const uint8_t*>(keybag.constData());
    const size_t size = size_t(keybag.size());
    if (size < 16)
        return false;
    const uint16_t count = LoadLE16(p + 2);
    size_t at = 16;
    for (uint16_t i = 0; i < count; ++i) {
        if (at + 24 > size)
            return false;
        const uint16_t tag = LoadLE16(p + at + 16);
        const uint16_t len = LoadLE16(p + at + 18);
        if (len > size - at - 24)
            return false;
        if (!visit(p + at, tag, QByteArray(reinterpret_cast<const char*>(p + at + 24), len)))
            return true;
        at += (24 + size_t(len) + 15) & ~size_t(15);
    }
    return true;
}

// The newest checkpoint superblock of the walked parity (see
// LoadApfsContainerKeys).
void FindLatestContainerSuperblock(ApfsCryptoContext& ctx)
{
    const uint32_t bs = ctx.blockSize;
    const uint32_t count = std::min(ctx.descriptorBlocks, kMaxDescriptorBlocks);
    if (!SaneBlockSize(bs) || count == 0)
        return;
    std::vector<uint8_t> block(bs);
    // A checkpoint superblock counts only when its checksum holds: a torn
    // one would name a key locker that is not there.
    auto isSuper = [&](uint64_t i) {
        return ReadAt(ctx, (ctx.descriptorBase + i) * bs, block.data(), bs) && std::memcmp(block.data() + 32, "NXSB", 4) == 0
               && VerifyApfsObjectChecksum(block.data(), bs);
    };
    uint32_t first;
    if (count > 1 && isSuper(1))
        first = 1;
    else if (isSuper(0))
        first = 0;
    else
        return;
    QMap<uint64_t, uint64_t> byXid; // transaction id -> block
    for (uint32_t i = first; i < count; i += 2)
        if (isSuper(i))
            byXid.insert(LoadLE64(block.data() + 16), i);
    if (byXid.isEmpty())
        return;
    if (ReadAt(ctx, (ctx.descriptorBase + byXid.last()) * bs, block.data(), bs))
        std::memcpy(ctx.containerSuperblock, block.data(), sizeof ctx.containerSuperblock);
}

} // namespace

// ---- Key blobs -----------------------------------------------------------------------

bool ParseBlobHeader(const QByteArray& data, KeyBlobHeader* out)
{
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
    const size_t size = size_t(data.size());
    size_t pos = 0, at, len;
    uint8_t tag;
    if (!DerElement(p, size, pos, &tag, &at, &len) || tag != 0x30)
        return false;
    const size_t end = at + len;
    pos = at;
    uint64_t unused;
    if (!DerReadInteger(p, end, pos, 0x80, &unused) || !DerReadField(p, end, pos, 0x81, out->hmac, 32)
        || !DerReadField(p, end, pos, 0x82, out->salt, 8))
        return false;
    const size_t innerStart = pos;
    if (!DerElement(p, end, pos, &tag, &at, &len) || tag != 0xA3)
        return false;
    out->inner = QByteArray(reinterpret_cast<const char*>(p + innerStart), int(pos - innerStart));
    return true;
}

bool VerifyKeyBlob(const QByteArray& data, KeyBlobHeader* out)
{
    if (!ParseBlobHeader(data, out))
        return false;
    KeyBytes<32> key;
    uint8_t material[sizeof kBlobHmacPrefix + 8];
    std::memcpy(material, kBlobHmacPrefix, sizeof kBlobHmacPrefix);
    std::memcpy(material + sizeof kBlobHmacPrefix, out->salt, 8);
    Sha256::Digest(material, sizeof material, key.b);
    uint8_t mac[32];
    HmacSha256(key.b, 32, reinterpret_cast<const uint8_t*>(out->inner.constData()), size_t(out->inner.size()), mac);
    uint8_t diff = 0;
    for (int i = 0; i < 32; ++i)
        diff |= uint8_t(mac[i] ^ out->hmac[i]);
    return diff == 0;
}

namespace {
// The content of the 0xA3 element.
bool InnerContent(const QByteArray& inner, const uint8_t** p, size_t* end)
{
    const auto* d = reinterpret_cast<const uint8_t*>(inner.constData());
    size_t pos = 0, at, len;
    uint8_t tag;
    if (!DerElement(d, size_t(inner.size()), pos, &tag, &at, &len) || tag != 0xA3)
        return false;
    *p = d + at;
    *end = len;
    return true;
}
} // namespace

bool ParseKekBlob(const QByteArray& inner, KekBlob* out)
{
    const uint8_t* p;
    size_t end, pos = 0;
    uint64_t unused;
    uint8_t flags[8];
    if (!InnerContent(inner, &p, &end) || !DerReadInteger(p, end, pos, 0x80, &unused)
        || !DerReadField(p, end, pos, 0x81, out->uuid, 16) || !DerReadField(p, end, pos, 0x82, flags, 8)
        || !DerReadField(p, end, pos, 0x83, out->wrapped, 40) || !DerReadInteger(p, end, pos, 0x84, &out->iterations)
        || !DerReadField(p, end, pos, 0x85, out->salt, 16))
        return false;
    out->keyType = LoadLE32(flags);
    return true;
}

bool ParseVekBlob(const QByteArray& inner, VekBlob* out)
{
    const uint8_t* p;
    size_t end, pos = 0;
    uint64_t unused;
    uint8_t flags[8];
    if (!InnerContent(inner, &p, &end) || !DerReadInteger(p, end, pos, 0x80, &unused)
        || !DerReadField(p, end, pos, 0x81, out->uuid, 16) || !DerReadField(p, end, pos, 0x82, flags, 8)
        || !DerReadField(p, end, pos, 0x83, out->wrapped, 40))
        return false;
    out->keyType = LoadLE32(flags);
    return true;
}

bool FindKeybagEntry(const QByteArray& keybag, const uint8_t uuid[16], uint16_t tag, QByteArray* data)
{
    bool found = false;
    const bool wellFormed = WalkKeybag(keybag, [&](const uint8_t* entry, uint16_t t, const QByteArray& d) {
        if (t == tag && std::memcmp(entry, uuid, 16) == 0) {
            *data = d;
            found = true;
            return false;
        }
        return true;
    });
    return wellFormed && found;
}

// ---- Context ----------------------------------------------------------------------------

void InitApfsCryptoContext(ApfsCryptoContext& ctx)
{
    ctx.xts.Clear();
    WipeArray(ctx.password);
    WipeArray(ctx.keyManager.containerKeybag);
    ctx.keyManager.hasLocker = false;
    std::memset(ctx.keyManager.containerUuid, 0, 16);
    ctx.keyManager.initialised = 0;
    ctx.keyLoaded = false;
    ctx.sectorSizeFactor = 1;
}

void FreeApfsCryptoContext(ApfsCryptoContext& ctx)
{
    WipeArray(ctx.keyManager.containerKeybag);
    ctx.keyManager.hasLocker = false;
    ctx.keyManager.initialised = 0;
    WipeArray(ctx.password);
    ctx.xts.Clear();
    ctx.keyLoaded = false;
}

bool LoadApfsContainerKeys(ApfsCryptoContext& ctx, uint32_t sectorSizeFactor, ByteSource* source, uint64_t containerStart)
{
    ctx.sectorSizeFactor = sectorSizeFactor ? sectorSizeFactor : 1;
    ctx.source = source;
    ctx.containerStart = containerStart;
    std::vector<uint8_t> first(kMinBlock);
    if (ReadAt(ctx, 0, first.data(), first.size()) && std::memcmp(first.data() + 32, "NXSB", 4) == 0) {
        const uint32_t bs = LoadLE32(first.data() + 36);
        if (!SaneBlockSize(bs))
            return false;
        ctx.blockSize = bs;
        ctx.blockCount = LoadLE64(first.data() + 40);
        ctx.descriptorBlocks = LoadLE32(first.data() + 104) & 0x7FFFFFFFu;
        ctx.descriptorBase = LoadLE64(first.data() + 112);
        if (bs > first.size()) {
            first.resize(bs);
            if (!ReadAt(ctx, 0, first.data(), bs))
                return false;
        }
        std::memcpy(ctx.containerSuperblock, first.data(), sizeof ctx.containerSuperblock);
        if (!VerifyApfsObjectChecksum(first.data(), bs))
            return false;
        FindLatestContainerSuperblock(ctx);
    }
    const uint64_t lockerStart = LoadLE64(ctx.containerSuperblock + 1296);
    const uint64_t lockerBlocks = LoadLE64(ctx.containerSuperblock + 1304);
    if (lockerStart != 0 && lockerBlocks != 0
        && !KeyManager::Init(ctx, lockerStart, lockerBlocks, ctx.containerSuperblock + 72)) {
        Say(ctx, QStringLiteral("Initialization of KeyManager failed.\n"), true);
        return false;
    }
    return true;
}

bool KeyManager::Init(ApfsCryptoContext& ctx, uint64_t lockerStart, uint64_t lockerBlocks, const uint8_t containerUuid[16])
{
    KeyManager& km = ctx.keyManager;
    WipeArray(km.containerKeybag);
    if (LoadKeybag(ctx, &km.containerKeybag, kKeybagTypeContainer, lockerStart, lockerBlocks, containerUuid)) {
        std::memcpy(km.containerUuid, containerUuid, 16);
        km.hasLocker = !km.containerKeybag.isEmpty();
        km.initialised = 1;
        return true;
    }
    std::memset(km.containerUuid, 0, 16);
    km.hasLocker = false;
    km.initialised = 0;
    return false;
}

bool KeyManager::LoadKeybag(ApfsCryptoContext& ctx, QByteArray* keybagOut, uint32_t objectType, uint64_t startBlock,
                               uint64_t blockCount, const uint8_t uuid[16])
{
    WipeArray(*keybagOut);
    std::vector<uint8_t> buf;
    if (!ReadContainerBlocks(ctx, buf, startBlock, blockCount))
        return false;
    const uint32_t bs = ctx.blockSize;
    AesXts xts;
    xts.SetKeys(uuid, uuid);
    uint64_t unit = startBlock * (bs / 512);
    for (size_t at = 0; at < buf.size(); at += 512)
        xts.DecryptUnit(buf.data() + at, buf.data() + at, 512, unit++);
    bool ok = true;
    for (size_t at = 0; at < buf.size() && ok; at += bs)
        ok = VerifyApfsObjectChecksum(buf.data() + at, bs);
    ok = ok && LoadLE32(buf.data() + 24) == objectType;
    if (ok && LoadLE16(buf.data() + 32) == 2) {
        // The locker's byte count covers its entries; the kept bytes begin
        // with its 16-byte header and end with the blocks read.
        const uint64_t keep = std::min<uint64_t>(16 + uint64_t(LoadLE32(buf.data() + 36)), buf.size() - 32);
        *keybagOut = QByteArray(reinterpret_cast<const char*>(buf.data() + 32), int(keep));
    }
    WipeKeyBytes(buf.data(), buf.size());
    return ok;
}

// The volume's own keybag, found through the unlock-records entry of the
// container keybag.
bool KeyManager::LoadVolumeKeybag(ApfsCryptoContext& ctx, QByteArray* volumeBag, const uint8_t volumeUuid[16])
{
    KeyManager& km = ctx.keyManager;
    QByteArray range;
    if (!km.hasLocker || !FindKeybagEntry(km.containerKeybag, volumeUuid, kKeybagTagUnlockRecords, &range)
        || range.size() != 16)
        return false;
    const auto* r = reinterpret_cast<const uint8_t*>(range.constData());
    return LoadKeybag(ctx, volumeBag, kKeybagTypeVolume, LoadLE64(r), LoadLE64(r + 8), volumeUuid);
}

bool KeyManager::GetPasswordKey(ApfsCryptoContext& ctx, uint8_t vekOut[32], const uint8_t volumeUuid[16],
                                   const QByteArray& password)
{
    const KeyManager& km = ctx.keyManager;
    QByteArray volumeBag;
    if (!LoadVolumeKeybag(ctx, &volumeBag, volumeUuid))
        return false;
    // The password's bytes up to its first NUL.
    const int nul = password.indexOf('\0');
    const int passwordLength = nul < 0 ? password.size() : nul;
    KeyBytes<32> kek;
    int kekSize = -1; // key-size code of the opened KEK
    WalkKeybag(volumeBag, [&](const uint8_t*, uint16_t tag, const QByteArray& data) {
        if (tag != kKeybagTagUnlockRecords)
            return true;
        KeyBlobHeader h;
        KekBlob blob;
        if (!VerifyKeyBlob(data, &h) || !ParseKekBlob(h.inner, &blob))
            return true;
        KeyBytes<32> derived;
        // A count past what any volume uses is damage (it would hold the
        // unlock for hours).
        if (blob.iterations == 0 || blob.iterations > kMaxKekIterations
            || !Pbkdf2HmacSha256(reinterpret_cast<const uint8_t*>(password.constData()), size_t(passwordLength), blob.salt,
                                 16, uint32_t(blob.iterations), derived.b, 32))
            return true;
        bool opened = false;
        if (blob.keyType == 0 || blob.keyType == 0x10) {
            opened = AesKeyUnwrap(kek.b, blob.wrapped, 32, derived.b, 2);
            kekSize = 2;
        } else if (blob.keyType == 2) {
            opened = AesKeyUnwrap(kek.b, blob.wrapped, 16, derived.b, 0);
            kekSize = 0;
        } else {
            Say(ctx, QStringLiteral("Unknown KEK key flags 82/00 = %1. Please file a bug report.\n").arg(blob.keyType, 0, 16),
                true);
        }
        if (!opened) {
            WipeKeyBytes(kek.b, 32);
            kekSize = -1;
        }
        return !opened;
    });
    WipeArray(volumeBag);
    if (kekSize < 0)
        return false;
    QByteArray vekData;
    KeyBlobHeader h;
    VekBlob blob;
    if (!FindKeybagEntry(km.containerKeybag, volumeUuid, kKeybagTagVolumeKey, &vekData) || !VerifyKeyBlob(vekData, &h)
        || !ParseVekBlob(h.inner, &blob))
        return false;
    std::memset(vekOut, 0, 32);
    if (blob.keyType == 0)
        return AesKeyUnwrap(vekOut, blob.wrapped, 32, kek.b, kekSize);
    if (blob.keyType == 2) {
        const bool ok = AesKeyUnwrap(vekOut, blob.wrapped, 16, kek.b, kekSize);
        KeyBytes<32> digest;
        uint8_t material[32];
        std::memcpy(material, vekOut, 16);
        std::memcpy(material + 16, blob.uuid, 16);
        Sha256::Digest(material, 32, digest.b);
        WipeKeyBytes(material, sizeof material);
        std::memcpy(vekOut + 16, digest.b, 16);
        return ok;
    }
    Say(ctx, QStringLiteral("Unknown VEK key flags 82/00 = %1. Please file a bug report.\n").arg(blob.keyType, 0, 16), true);
    return false;
}

bool KeyManager::GetPasswordHint(ApfsCryptoContext& ctx, QString* hintOut, const uint8_t volumeUuid[16])
{
    QByteArray volumeBag;
    if (!LoadVolumeKeybag(ctx, &volumeBag, volumeUuid))
        return false;
    QByteArray hint;
    const bool found = FindKeybagEntry(volumeBag, volumeUuid, kKeybagTagPasswordHint, &hint);
    WipeArray(volumeBag);
    if (found)
        *hintOut = QString::fromUtf8(hint);
    return found;
}

bool UnlockApfsVolume(ApfsCryptoContext& ctx, ByteSource* source, uint64_t containerStart, uint64_t volumeSuperblockBlock,
                      const QByteArray& password)
{
    WipeArray(ctx.password);
    ctx.password = password;
    ctx.password.detach();
    ctx.source = source;
    ctx.containerStart = containerStart;
    ctx.keyLoaded = false;
    const uint32_t bs = ctx.blockSize;
    struct PasswordWipe {
        ApfsCryptoContext& c;
        ~PasswordWipe() { WipeArray(c.password); }
    } wipe{ctx};
    if (!SaneBlockSize(bs) || (ctx.blockCount && volumeSuperblockBlock >= ctx.blockCount))
        return false;
    std::vector<uint8_t> block(bs);
    if (!ReadAt(ctx, volumeSuperblockBlock * bs, block.data(), bs))
        return false;
    std::memcpy(ctx.volumeSuperblock, block.data(), sizeof ctx.volumeSuperblock);
    if (std::memcmp(block.data() + 32, "APSB", 4) != 0)
        return false;
    const uint64_t flags = LoadLE64(block.data() + 264);
    // Bit 0 marks a volume without encryption (bit 1, effaceable, says
    // nothing about it).
    if (flags & 1)
        return true;
    const char* nameAt = reinterpret_cast<const char*>(block.data() + 704);
    const QString name = QString::fromUtf8(nameAt, int(strnlen(nameAt, 256)));
    Say(ctx, QStringLiteral("Volume ") + name + QStringLiteral(" is encrypted.\n"), false);
    const uint8_t* volumeUuid = block.data() + 240;
    KeyBytes<32> vek;
    bool ok = false;
    if (ctx.keyManager.initialised && !ctx.password.isEmpty())
        ok = KeyManager::GetPasswordKey(ctx, vek.b, volumeUuid, ctx.password);
    if (!ok) {
        QString hint;
        if (KeyManager::GetPasswordHint(ctx, &hint, volumeUuid))
            Say(ctx, QStringLiteral("Hint: ") + hint + QStringLiteral("\n"), false);
        Say(ctx, QStringLiteral("Enter Password: "), false);
        // The one further try is the empty password (nothing else is asked
        // for here).
        if (ctx.keyManager.initialised)
            ok = KeyManager::GetPasswordKey(ctx, vek.b, volumeUuid, QByteArray());
    }
    if (!ok) {
        Say(ctx, QStringLiteral("Wrong password!\n"), false);
        return false;
    }
    ctx.xts.SetKeys(vek.b, vek.b + 16);
    ctx.keyLoaded = true;
    return true;
}

void DecryptApfsUnits(const ApfsCryptoContext& ctx, uint8_t* buffer, size_t byteCount, uint64_t firstUnit)
{
    for (size_t at = 0; at + 512 <= byteCount; at += 512)
        ctx.xts.DecryptUnit(buffer + at, buffer + at, 512, firstUnit++);
}

void DecryptApfsBlocks(const ApfsCryptoContext& ctx, uint8_t* buffer, size_t byteCount, uint64_t sector)
{
    DecryptApfsUnits(ctx, buffer, byteCount, sector * (ctx.sectorSizeFactor ? ctx.sectorSizeFactor : 1));
}

} // namespace apfs
