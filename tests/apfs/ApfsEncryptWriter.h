#pragma once
// Test-side writer of encrypted APFS volumes: turns the first volume of an
// unencrypted container (in memory) into a volume encrypted with one
// volume key, as a Mac stores it: the volume's file-system nodes and its
// file extents encrypted with AES-XTS (512-byte units, tweak = block x
// (block size / 512) + unit), the object map marking the nodes encrypted,
// a container keybag (the wrapped volume key and where the volume keybag
// lies) and a volume keybag (the key-encryption key wrapped with a key
// derived from the password, and the password hint), both encrypted with
// their UUID, and the container superblocks naming the key locker.
#include "recovery/ciphers/CipherPrimitives.h"
#include "recovery/fs/apfs/ApfsOnDisk.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <cstdint>
#include <cstring>
#include <vector>

namespace apfstest {

struct EncryptOptions {
    QByteArray password = "swordfish";
    QByteArray hint = "a fish";
    uint32_t kekType = 0;      // 0, 0x10 (AES-256 KEK) or 2 (AES-128 KEK)
    uint32_t vekType = 0;      // 0 (32-byte VEK) or 2 (16 bytes + derived half)
    uint32_t iterations = 1000;
    uint64_t cryptoIdOffset = 0; // nonzero: extents get crypto id = first block + offset (their tweak)
};

struct EncryptInfo {
    uint64_t volumeSuperblock = 0;
    uint64_t containerKeybagBlock = 0;
    uint64_t volumeKeybagBlock = 0;
    uint32_t nodesEncrypted = 0;
    uint32_t extentBlocksEncrypted = 0;
    uint8_t vek[32] = {};
};

inline void W16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
inline void W32(uint8_t* p, uint32_t v) { for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i)); }
inline void W64(uint8_t* p, uint64_t v) { for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i)); }
inline uint16_t R16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t R32(const uint8_t* p) { return uint32_t(R16(p)) | (uint32_t(R16(p + 2)) << 16); }
inline uint64_t R64(const uint8_t* p) { return uint64_t(R32(p)) | (uint64_t(R32(p + 4)) << 32); }

inline void Reseal(uint8_t* block, size_t bs) { W64(block, apfs::ObjectChecksum(block, bs)); }

// RFC 3394 key wrap (the writer's side of the unwrap under test).
inline QByteArray KeyWrap(const uint8_t* key, int keySizeCode, const uint8_t* plain, size_t n8)
{
    Aes aes;
    aes.SetKey(key, keySizeCode);
    uint8_t a[8];
    std::memset(a, 0xA6, 8);
    std::vector<uint8_t> r(plain, plain + n8 * 8);
    for (int j = 0; j < 6; ++j)
        for (size_t i = 0; i < n8; ++i) {
            uint8_t b[16], out[16];
            std::memcpy(b, a, 8);
            std::memcpy(b + 8, r.data() + i * 8, 8);
            aes.EncryptBlock(b, out);
            const uint64_t t = uint64_t(n8) * uint64_t(j) + i + 1;
            std::memcpy(a, out, 8);
            for (int k = 0; k < 8; ++k)
                a[7 - k] ^= uint8_t(t >> (8 * k));
            std::memcpy(r.data() + i * 8, out + 8, 8);
        }
    QByteArray c(reinterpret_cast<const char*>(a), 8);
    c.append(reinterpret_cast<const char*>(r.data()), int(r.size()));
    return c;
}

inline QByteArray Der(uint8_t tag, const QByteArray& content)
{
    QByteArray out(1, char(tag));
    if (content.size() < 0x80) {
        out.append(char(content.size()));
    } else {
        out.append(char(0x82));
        out.append(char(content.size() >> 8));
        out.append(char(content.size() & 0xFF));
    }
    return out + content;
}

inline QByteArray Bytes(const uint8_t* p, size_t n) { return QByteArray(reinterpret_cast<const char*>(p), int(n)); }

inline QByteArray Flags(uint32_t type)
{
    QByteArray f(8, '\0');
    W32(reinterpret_cast<uint8_t*>(f.data()), type);
    return f;
}

// The HMAC of an inner blob (its whole 0xA3 element) with the salt.
inline void BlobMac(const uint8_t* inner, size_t innerSize, const uint8_t salt[8], uint8_t mac[32])
{
    uint8_t material[14] = {0x01, 0x16, 0x20, 0x17, 0x15, 0x05};
    std::memcpy(material + 6, salt, 8);
    uint8_t key[32];
    Sha256::Digest(material, sizeof material, key);
    HmacSha256(key, 32, inner, innerSize, mac);
}

// The wrapper around an inner blob, with its HMAC.
inline QByteArray WrapBlob(const QByteArray& inner, const uint8_t salt[8])
{
    uint8_t mac[32];
    BlobMac(reinterpret_cast<const uint8_t*>(inner.constData()), size_t(inner.size()), salt, mac);
    return Der(0x30, Der(0x80, QByteArray(1, '\0')) + Der(0x81, Bytes(mac, 32)) + Der(0x82, Bytes(salt, 8)) + inner);
}

inline void Fill(uint8_t* p, size_t n, uint8_t seed)
{
    for (size_t i = 0; i < n; ++i)
        p[i] = uint8_t(seed * 31 + i * 7 + 1);
}

// A keybag block whose locker (from byte 32 on) is already in place: its
// object header, checksum, and the encryption with key (the UUID) at block.
inline void SealKeybagBlock(uint8_t* block, size_t bs, uint64_t blockNo, uint32_t type, const uint8_t key[16])
{
    W64(block + 8, blockNo);
    W64(block + 16, 1);
    W32(block + 24, type);
    Reseal(block, bs);
    for (size_t u = 0; u < bs / 512; ++u) {
        uint8_t tweak[16] = {};
        W64(tweak, blockNo * (bs / 512) + u);
        std::vector<uint8_t> out(512);
        AesXtsCrypt(kCryptEncrypt, tweak, 16, block + u * 512, 512, out.data(), 512, key, 16, key, 16);
        std::memcpy(block + u * 512, out.data(), 512);
    }
}

// One keybag block: header, locker, entries (uuid, tag, data); sealed and
// encrypted with key (the UUID) at block.
inline void WriteKeybag(uint8_t* block, size_t bs, uint64_t blockNo, uint32_t type, const uint8_t key[16],
                        const std::vector<std::pair<std::pair<const uint8_t*, uint16_t>, QByteArray>>& entries)
{
    std::memset(block, 0, bs);
    W16(block + 32, 2);
    W16(block + 34, uint16_t(entries.size()));
    size_t at = 48;
    for (const auto& e : entries) {
        std::memcpy(block + at, e.first.first, 16);
        W16(block + at + 16, e.first.second);
        W16(block + at + 18, uint16_t(e.second.size()));
        std::memcpy(block + at + 24, e.second.constData(), size_t(e.second.size()));
        at += (24 + size_t(e.second.size()) + 15) & ~size_t(15);
    }
    W32(block + 36, uint32_t(at - 48));
    SealKeybagBlock(block, bs, blockNo, type, key);
}

inline void EncryptUnits(uint8_t* p, size_t len, uint64_t firstUnit, const uint8_t vek[32])
{
    std::vector<uint8_t> out(512);
    for (size_t u = 0; u * 512 < len; ++u) {
        uint8_t tweak[16] = {};
        W64(tweak, firstUnit + u);
        AesXtsCrypt(kCryptEncrypt, tweak, 16, p + u * 512, 512, out.data(), 512, vek + 16, 16, vek, 16);
        std::memcpy(p + u * 512, out.data(), 512);
    }
}

// Encrypts the volume whose superblock lies at volumeSuperblock. False
// (with why) for a layout this writer does not handle.
inline bool EncryptApfsVolume(std::vector<uint8_t>& img, uint64_t volumeSuperblock, const EncryptOptions& o,
                              EncryptInfo* info, QString* why)
{
    const uint32_t bs = R32(img.data() + 36);
    const uint64_t blocks = img.size() / bs;
    auto blk = [&](uint64_t b) { return img.data() + b * bs; };
    uint8_t* vsb = blk(volumeSuperblock);
    if (std::memcmp(vsb + 32, "APSB", 4) != 0) {
        *why = QStringLiteral("no volume superblock");
        return false;
    }
    info->volumeSuperblock = volumeSuperblock;
    uint8_t volumeUuid[16];
    std::memcpy(volumeUuid, vsb + 240, 16);
    const uint64_t omapBlock = R64(vsb + 128);
    uint8_t* omap = blk(omapBlock);
    const uint64_t treeBlock = R64(omap + 48);
    uint8_t* node = blk(treeBlock);
    const uint16_t nflags = R16(node + 32);
    if (!(nflags & 2) || !(nflags & 4)) {
        *why = QStringLiteral("object map is not one leaf");
        return false;
    }
    // Keys: the volume key, and the key-encryption key.
    uint8_t vek16[16], kek[32], kekSalt[16], kekUuid[16], blobSalt[8];
    Fill(vek16, 16, 3);
    Fill(info->vek, 32, 5);
    Fill(kek, 32, 7);
    Fill(kekSalt, 16, 11);
    Fill(kekUuid, 16, 13);
    Fill(blobSalt, 8, 17);
    if (o.vekType == 2) {
        std::memcpy(info->vek, vek16, 16);
        uint8_t m[32], d[32];
        std::memcpy(m, vek16, 16);
        std::memcpy(m + 16, volumeUuid, 16);
        Sha256::Digest(m, 32, d);
        std::memcpy(info->vek + 16, d, 16);
    }
    const int kekCode = o.kekType == 2 ? 0 : 2;
    const size_t kekBytes = o.kekType == 2 ? 16 : 32;
    // The object map: every mapping marked encrypted; the nodes it names
    // (and the extents in their leaves) encrypted.
    const uint32_t nkeys = R32(node + 36);
    const uint16_t toff = R16(node + 40), tlen = R16(node + 42);
    const size_t keyStart = 56 + toff + tlen;
    const size_t valEnd = bs - ((nflags & 1) ? 40 : 0);
    QSet<uint64_t> nodes;
    for (uint32_t i = 0; i < nkeys; ++i) {
        const uint8_t* toc = node + 56 + toff + i * 4;
        uint8_t* val = node + valEnd - R16(toc + 2);
        (void)keyStart;
        W32(val, R32(val) | 4);
        nodes.insert(R64(val + 8));
    }
    Reseal(node, bs);
    QSet<uint64_t> done;
    for (uint64_t nb : nodes) {
        if (nb >= blocks)
            continue;
        uint8_t* fs = blk(nb);
        apfs::BtreeNode n;
        if (apfs::ParseBtreeNode(fs, bs, &n) && n.IsLeaf()) {
            for (const apfs::NodeEntry& e : n.entries) {
                apfs::FileExtentRecord x;
                if (!apfs::ParseFileExtent(fs + e.keyOffset, e.keyLength, fs + e.valueOffset, e.valueLength, &x)
                    || x.physical == 0)
                    continue;
                uint64_t tweakBlock = x.physical;
                if (o.cryptoIdOffset && e.valueLength >= 24) {
                    tweakBlock = x.physical + o.cryptoIdOffset;
                    W64(fs + e.valueOffset + 16, tweakBlock);
                }
                const uint64_t count = (x.length + bs - 1) / bs;
                for (uint64_t k = 0; k < count && x.physical + k < blocks; ++k) {
                    if (done.contains(x.physical + k))
                        continue;
                    done.insert(x.physical + k);
                    EncryptUnits(blk(x.physical + k), bs, (tweakBlock + k) * (bs / 512), info->vek);
                    ++info->extentBlocksEncrypted;
                }
            }
            Reseal(fs, bs);
        }
        EncryptUnits(fs, bs, nb * (bs / 512), info->vek);
        ++info->nodesEncrypted;
    }
    // Two free (all-zero) blocks from the end hold the keybags.
    std::vector<uint64_t> free;
    for (uint64_t b = blocks; b-- > 1 && free.size() < 2;) {
        const uint8_t* p = blk(b);
        bool zero = true;
        for (uint32_t k = 0; k < bs && zero; ++k)
            zero = p[k] == 0;
        if (zero)
            free.push_back(b);
    }
    if (free.size() < 2) {
        *why = QStringLiteral("no free blocks for the keybags");
        return false;
    }
    info->containerKeybagBlock = free[0];
    info->volumeKeybagBlock = free[1];
    // The key-encryption key blob (volume keybag).
    uint8_t derived[32];
    Pbkdf2HmacSha256(reinterpret_cast<const uint8_t*>(o.password.constData()), size_t(o.password.size()), kekSalt, 16,
                     o.iterations, derived, 32);
    QByteArray wrappedKek = KeyWrap(derived, kekCode, kek, kekBytes / 8).leftJustified(40, '\0');
    uint8_t iter[4];
    for (int k = 0; k < 4; ++k)
        iter[k] = uint8_t(o.iterations >> (24 - 8 * k));
    const QByteArray kekInner = Der(0xA3, Der(0x80, QByteArray(1, '\0')) + Der(0x81, Bytes(kekUuid, 16))
                                              + Der(0x82, Flags(o.kekType)) + Der(0x83, wrappedKek)
                                              + Der(0x84, Bytes(iter, 4)) + Der(0x85, Bytes(kekSalt, 16)));
    const QByteArray kekBlob = WrapBlob(kekInner, blobSalt);
    // The volume key blob (container keybag).
    const size_t vekWrapped = o.vekType == 2 ? 16 : 32;
    QByteArray wrappedVek = KeyWrap(kek, kekCode, o.vekType == 2 ? vek16 : info->vek, vekWrapped / 8).leftJustified(40, '\0');
    const QByteArray vekInner = Der(0xA3, Der(0x80, QByteArray(1, '\0')) + Der(0x81, Bytes(volumeUuid, 16))
                                              + Der(0x82, Flags(o.vekType)) + Der(0x83, wrappedVek));
    const QByteArray vekBlob = WrapBlob(vekInner, blobSalt);
    QByteArray range(16, '\0');
    W64(reinterpret_cast<uint8_t*>(range.data()), info->volumeKeybagBlock);
    W64(reinterpret_cast<uint8_t*>(range.data()) + 8, 1);
    const uint8_t* containerUuid = blk(0) + 72;
    uint8_t cuuid[16];
    std::memcpy(cuuid, containerUuid, 16);
    WriteKeybag(blk(info->containerKeybagBlock), bs, info->containerKeybagBlock, 0x6B657973, cuuid,
                {{{volumeUuid, 2}, vekBlob}, {{volumeUuid, 3}, range}});
    std::vector<std::pair<std::pair<const uint8_t*, uint16_t>, QByteArray>> volumeEntries = {{{kekUuid, 3}, kekBlob}};
    if (!o.hint.isEmpty())
        volumeEntries.push_back({{volumeUuid, 4}, o.hint});
    WriteKeybag(blk(info->volumeKeybagBlock), bs, info->volumeKeybagBlock, 0x72656373, volumeUuid, volumeEntries);
    // The volume: not unencrypted any more, one key.
    W64(vsb + 264, (R64(vsb + 264) & ~uint64_t(1)) | 8);
    Reseal(vsb, bs);
    // Every container superblock names the key locker.
    for (uint64_t b = 0; b < blocks; ++b) {
        uint8_t* p = blk(b);
        if (std::memcmp(p + 32, "NXSB", 4) != 0 || !apfs::ChecksumValid(p, bs) || !std::equal(cuuid, cuuid + 16, p + 72))
            continue;
        W64(p + 1296, info->containerKeybagBlock);
        W64(p + 1304, 1);
        Reseal(p, bs);
    }
    return true;
}

} // namespace apfstest
