#pragma once
// A test-side writer of BitLocker volumes: a plain volume image encrypted
// with AES-XTS-128 into a BitLocker volume (volume header, three copies of
// the metadata block with a password protector and the full-volume key, the
// first sectors moved behind the metadata), put into an MBR disk as its one
// partition at sector 2048. The keys are wrapped with OpenSSL's own AES-CCM;
// the password key comes from the program's derivation, which the public
// test volumes check.
#include "recovery/disk/crypto/BitLockerVolume.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <openssl/evp.h>

namespace BitLockerTestWriter {

inline void Put16(QByteArray& b, qint64 at, uint16_t v)
{
    for (int i = 0; i < 2; ++i)
        b[int(at + i)] = char(v >> (8 * i));
}
inline void Put32(QByteArray& b, qint64 at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[int(at + i)] = char(v >> (8 * i));
}
inline void Put64(QByteArray& b, qint64 at, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        b[int(at + i)] = char(v >> (8 * i));
}

inline QByteArray Random(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// One entry: size, type, value type, version 1, value.
inline QByteArray Entry(uint16_t type, uint16_t valueType, const QByteArray& value)
{
    QByteArray e(8, '\0');
    Put16(e, 0, uint16_t(8 + value.size()));
    Put16(e, 2, type);
    Put16(e, 4, valueType);
    Put16(e, 6, 1);
    return e + value;
}

// An AES-CCM key blob value: nonce, tag, encrypted key entry.
inline QByteArray CcmValue(const QByteArray& key32, const QByteArray& plain)
{
    const QByteArray nonce = Random(12);
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CCM", nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray sealed(plain.size(), '\0'), tag(16, '\0');
    int n = 0;
    EVP_EncryptInit_ex2(ctx, cipher, nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_IVLEN, 12, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, 16, nullptr);
    EVP_EncryptInit_ex2(ctx, nullptr, reinterpret_cast<const uint8_t*>(key32.constData()),
                        reinterpret_cast<const uint8_t*>(nonce.constData()), nullptr);
    EVP_EncryptUpdate(ctx, nullptr, &n, nullptr, plain.size());
    EVP_EncryptUpdate(ctx, reinterpret_cast<uint8_t*>(sealed.data()), &n,
                      reinterpret_cast<const uint8_t*>(plain.constData()), plain.size());
    EVP_EncryptFinal_ex(ctx, nullptr, &n);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, tag.data());
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    return nonce + tag + sealed;
}

// A key entry as the decrypted blobs hold it: 32 key bytes.
inline QByteArray KeyEntry(uint32_t method, const QByteArray& key32)
{
    QByteArray v(4, '\0');
    Put32(v, 0, method);
    return Entry(0, 1, v + key32);
}

// The encrypted volume of a plain volume image (whole 512-byte sectors).
inline QByteArray EncryptVolume(const QByteArray& plain, const QString& password)
{
    const qint64 sector = 512, headerSize = 8192, block = 65536;
    const qint64 s = plain.size();
    const qint64 m1 = (s + block - 1) / block * block, m2 = m1 + block, m3 = m2 + block, moved = m3 + block;
    const qint64 total = moved + headerSize;
    QByteArray vol(int(total), '\0');

    // Volume header.
    const uint8_t jump[3] = {0xEB, 0x58, 0x90};
    vol.replace(0, 3, reinterpret_cast<const char*>(jump), 3);
    vol.replace(3, 8, "-FVE-FS-");
    Put16(vol, 11, 512);
    vol[13] = 8;
    Put32(vol, 32, uint32_t(total / sector));
    vol.replace(160, 16, QByteArray::fromHex("3bd66749292ed84a8399f6a339e3d001"));
    Put64(vol, 176, uint64_t(m1));
    Put64(vol, 184, uint64_t(m2));
    Put64(vol, 192, uint64_t(m3));
    vol[510] = char(0x55);
    vol[511] = char(0xAA);

    // Keys: the volume master key wrapped by the password, the data and
    // tweak keys wrapped by the volume master key.
    const QByteArray vmk = Random(32), fvek = Random(16), tweak = Random(16);
    const QByteArray salt = Random(16);
    uint8_t initial[32], stretched[32];
    DerivePasswordKey(password, initial);
    StretchKey(initial, reinterpret_cast<const uint8_t*>(salt.constData()), stretched);
    const QByteArray passwordKey(reinterpret_cast<const char*>(stretched), 32);

    QByteArray stretchValue(4, '\0');
    Put32(stretchValue, 0, 0x1000);
    QByteArray vmkValue = Random(16) + QByteArray(8, '\0') + QByteArray(4, '\0');
    Put16(vmkValue, 26, kProtectionPassword);
    vmkValue += Entry(0, 3, stretchValue + salt);
    vmkValue += Entry(0, 5, CcmValue(passwordKey, KeyEntry(0x2000, vmk)));
    QByteArray headerBlock(16, '\0');
    Put64(headerBlock, 0, uint64_t(moved));
    Put64(headerBlock, 8, uint64_t(headerSize));
    const QByteArray entries = Entry(2, 8, vmkValue) + Entry(3, 5, CcmValue(vmk, KeyEntry(kMethodAes128Xts, fvek + tweak)))
                               + Entry(15, 15, headerBlock);

    QByteArray meta(64 + 48, '\0');
    meta.replace(0, 8, "-FVE-FS-");
    Put16(meta, 10, 2);
    Put64(meta, 16, uint64_t(total));
    Put32(meta, 28, uint32_t(headerSize / sector));
    Put64(meta, 32, uint64_t(m1));
    Put64(meta, 40, uint64_t(m2));
    Put64(meta, 48, uint64_t(m3));
    Put64(meta, 56, uint64_t(moved));
    Put32(meta, 64, uint32_t(48 + entries.size()));
    Put32(meta, 68, 1);
    Put32(meta, 72, 48);
    Put32(meta, 76, uint32_t(48 + entries.size()));
    meta.replace(64 + 16, 16, Random(16));
    Put16(meta, 64 + 36, kMethodAes128Xts);
    meta += entries;
    for (qint64 m : {m1, m2, m3})
        vol.replace(int(m), meta.size(), meta);

    // Data: every sector under the tweak of the place it is stored at; the
    // first sectors are stored behind the metadata.
    EVP_CIPHER* xts = EVP_CIPHER_fetch(nullptr, "AES-128-XTS", nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    const QByteArray keys = fvek + tweak;
    EVP_EncryptInit_ex2(ctx, xts, reinterpret_cast<const uint8_t*>(keys.constData()), nullptr, nullptr);
    for (qint64 o = 0; o < s; o += sector) {
        const qint64 at = o < headerSize ? moved + o : o;
        uint8_t iv[16] = {};
        const uint64_t unit = uint64_t(at / sector);
        for (int i = 0; i < 8; ++i)
            iv[i] = uint8_t(unit >> (8 * i));
        int n = 0;
        EVP_EncryptInit_ex2(ctx, nullptr, nullptr, iv, nullptr);
        EVP_EncryptUpdate(ctx, reinterpret_cast<uint8_t*>(vol.data()) + at, &n,
                          reinterpret_cast<const uint8_t*>(plain.constData()) + o, int(sector));
    }
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(xts);
    return vol;
}

// The volume as the one partition (type 7) of an MBR disk, at sector 2048.
inline bool WriteDisk(const QString& path, const QByteArray& volume)
{
    QByteArray mbr(512, '\0');
    const qint64 sectors = volume.size() / 512;
    mbr[446 + 4] = 0x07;
    Put32(mbr, 446 + 8, 2048);
    Put32(mbr, 446 + 12, uint32_t(sectors));
    mbr[510] = char(0x55);
    mbr[511] = char(0xAA);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(mbr) == 512 && f.seek(2048 * 512) && f.write(volume) == volume.size()
           && f.resize((2048 + sectors + 2048) * 512);
}

} // namespace BitLockerTestWriter
