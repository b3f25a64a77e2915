// Cipher primitives against the published vectors (FIPS-197, SP 800-38A,
// IEEE 1619, RFC 3394, RFC 4231, RFC 7914) and, where the vectors do not reach
// (CCM as volumes lay it out, XTS at every length), against OpenSSL's own
// modes as the oracle.
#include "recovery/ciphers/CipherPrimitives.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>

namespace tst_cipher_primitives {

namespace {

// QByteArray::fromHex takes upper and lower case alike and skips characters that are not hex
// digits, so a mistyped vector comes out shorter or different instead of raising an error.
QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Gives a borrowed view: the pointer holds only while the array lives and is not changed or
// resized.
const uint8_t* U(const QByteArray& b)
{
    return reinterpret_cast<const uint8_t*>(b.constData());
}

// Picked for non-const arrays. data() detaches from shared storage first, so a copy taken earlier
// keeps its old bytes when a primitive writes through this pointer.
uint8_t* U(QByteArray& b)
{
    return reinterpret_cast<uint8_t*>(b.data());
}

// The generator is seeded explicitly, so each run sees the same bytes and a failure can be
// repeated. One seed is one stream: RandomBytes(16, 1) equals the first half of RandomBytes(32,
// 1). Keys, tweaks and data that must differ therefore need different seeds.
QByteArray RandomBytes(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(rng.generate() & 0xff);
    return b;
}

// OpenSSL's one-shot run of a named cipher, the oracle for the own modes.
QByteArray EvpRun(const char* name, bool encrypt, const QByteArray& key, const QByteArray& iv, const QByteArray& in)
{
    // A name that no provider knows gives null here. That is carried into ok below instead of
    // being reported on the spot.
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name, nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The spare 16 bytes leave room for the padding block that EVP adds by default in modes such
    // as CBC. XTS adds none, and the surplus is cut off at the end.
    QByteArray out(in.size() + 16, '\0');
    int n = 0, tail = 0;
    // The && chain stops at the first failure, so no EVP call gets a null cipher or context. An
    // empty iv is passed as null, for modes that have none.
    bool ok = cipher && ctx
              && EVP_CipherInit_ex2(ctx, cipher, U(key), iv.isEmpty() ? nullptr : U(iv), encrypt, nullptr) == 1;
    // Final has to write behind the n bytes that Update produced, and the two counts together are
    // the real output length.
    ok = ok && EVP_CipherUpdate(ctx, U(out), &n, U(in), in.size()) == 1
         && EVP_CipherFinal_ex(ctx, U(out) + n, &tail) == 1;
    // Both free functions accept null, so this cleanup serves the failed paths as well.
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
    // Failure is reported as an empty array. The callers compare against at least 16 bytes, so a
    // failed oracle run shows up as a mismatch and cannot pass unnoticed.
    return ok ? out.left(n + tail) : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test and uses a slot ending in _data to fill the table for
// the slot of the same name, once per row. The class has no fields: each test builds its own keys,
// buffers and contexts, so none depends on another having run.
class TestCipherPrimitives : public QObject {
    Q_OBJECT
private slots:
    void aesBlock_data();
    void aesBlock();
    void ecbOneBlockIsPlainAes();
    void cbcVectors();
    void cbcRefusesBadInput();
    void xtsVectors_data();
    void xtsVectors();
    void xtsMatchesOpenSslAtEveryLength();
    void xtsUnitTweakIsLittleEndianUnitNumber();
    void ccmAgainstOpenSsl_data();
    void ccmAgainstOpenSsl();
    void ccmWrongKeyFailsTheTag();
    void sha256_data();
    void sha256();
    void sha256IncrementalAndReuse();
    void hmac_data();
    void hmac();
    void pbkdf2_data();
    void pbkdf2();
    void keyUnwrap_data();
    void keyUnwrap();
    void keyUnwrapWrongKey();
    void apfsChecksum();
    void diffuserOnShortOrOddBuffers();
};

void TestCipherPrimitives::aesBlock_data()
{
    // The code selects the key size: code n goes with a key of 16 + 8n bytes, so 0, 1 and 2 mean
    // 16, 24 and 32 bytes.
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("cipher");
    // FIPS-197 appendix C, plaintext 00112233...ff.
    QTest::newRow("AES-128") << 0 << Hex("000102030405060708090a0b0c0d0e0f")
                             << Hex("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192") << 1 << Hex("000102030405060708090a0b0c0d0e0f1011121314151617")
                             << Hex("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256") << 2 << Hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                             << Hex("8ea2b7ca516745bfeafc49904b496089");
}

void TestCipherPrimitives::aesBlock()
{
    QFETCH(int, code);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, cipher);
    const QByteArray plain = Hex("00112233445566778899aabbccddeeff");
    Aes aes;
    // SetKey gets a pointer and a code but no length, so the key buffer must hold as many bytes as
    // the code implies.
    QVERIFY(aes.SetKey(U(key), code));
    // Codes 0, 1 and 2 give 10, 12 and 14 rounds.
    QCOMPARE(aes.Rounds(), 10 + 2 * code);
    QByteArray out(16, '\0');
    aes.EncryptBlock(U(plain), U(out));
    QCOMPARE(out.toHex(), cipher.toHex());
    aes.DecryptBlock(U(out), U(out)); // in place
    QCOMPARE(out.toHex(), plain.toHex());

    // Clearing returns to a zero AES-128 key.
    aes.Clear();
    // Counted in 32-bit words: 4 words are the 16 bytes of an AES-128 key.
    QCOMPARE(aes.KeyLengthWords(), 4);
    const QByteArray zeroKey(16, '\0');
    QByteArray viaZero(16, '\0');
    // The reference is computed with an explicit key of 16 zero bytes. Only a positive result is
    // asked for, because the count returned on encryption includes padding and is larger than the
    // 16 bytes stored.
    QVERIFY(AesEcbCrypt(kCryptEncrypt, U(plain), 16, U(viaZero), 16, U(zeroKey), 16) > 0);
    aes.EncryptBlock(U(plain), U(out));
    QCOMPARE(out.toHex(), viaZero.toHex());
    // 2 is the highest valid code; the next one must be refused even though a key pointer is
    // given.
    QVERIFY(!aes.SetKey(U(key), 3));
}

void TestCipherPrimitives::ecbOneBlockIsPlainAes()
{
    const QByteArray key = Hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = Hex("00112233445566778899aabbccddeeff");
    QByteArray out(16, '\0');
    // Encryption pads with a whole block; the output is cut to the caller's 16 bytes.
    QCOMPARE(AesEcbCrypt(kCryptEncrypt, U(plain), 16, U(out), 16, U(key), 16), 32LL);
    // The same ciphertext as the AES-128 row of aesBlock: ECB has neither IV nor chaining, so its
    // first block is the bare cipher.
    QCOMPARE(out.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    QByteArray back(16, '\0');
    // Decryption returns the input length, 16, and strips no padding. That is why the single block
    // cut off above can be decrypted without its padding block.
    QCOMPARE(AesEcbCrypt(kCryptDecrypt, U(out), 16, U(back), 16, U(key), 16), 16LL);
    QCOMPARE(back, plain);
}

void TestCipherPrimitives::cbcVectors()
{
    // SP 800-38A F.2.1/F.2.2.
    const QByteArray key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const QByteArray iv = Hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const QByteArray cipher = Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                  "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    QByteArray out(64, '\0');
    // Decryption runs first, on the published ciphertext, so it is checked without relying on the
    // encryption below.
    QCOMPARE(AesCbcCrypt(kCryptDecrypt, U(cipher), 64, U(out), 64, U(key), 16, U(iv)), 64LL);
    QCOMPARE(out.toHex(), plain.toHex());
    // 64 input bytes are four whole blocks, and padding adds a fifth, hence 80. Only the first 64
    // bytes fit into out, and they are the published ciphertext because padding comes after them.
    QCOMPARE(AesCbcCrypt(kCryptEncrypt, U(plain), 64, U(out), 64, U(key), 16, U(iv)), 80LL);
    QCOMPARE(out.toHex(), cipher.toHex());
    // A short output takes only the head.
    QByteArray head(20, 'x');
    // The return value is the length processed, 64, not the 16 bytes stored. A caller must not
    // take it as the number of valid bytes in a shorter buffer.
    QCOMPARE(AesCbcCrypt(kCryptDecrypt, U(cipher), 64, U(head), 16, U(key), 16, U(iv)), 64LL);
    QCOMPARE(head.left(16), plain.left(16));
    // The four filler bytes behind the stated output size show that nothing is written past it.
    QCOMPARE(head.mid(16), QByteArray(4, 'x'));
}

void TestCipherPrimitives::cbcRefusesBadInput()
{
    const QByteArray key(16, '\1'), iv(16, '\2'), in(48, '\3');
    QByteArray out(48, '\0');
    QCOMPARE(AesCbcCrypt(kCryptDecrypt, U(in), 47, U(out), 48, U(key), 16, U(iv)), -1LL); // no whole block
    QCOMPARE(AesCbcCrypt(kCryptDecrypt, U(in), 48, U(out), 48, U(key), 15, U(iv)), -1LL); // key length
    QCOMPARE(AesCbcCrypt(kCryptDecrypt, U(in), 48, U(out), 48, U(key), 16, nullptr), -1LL); // no IV
    // A refused call must leave the output as it was; after three refusals the buffer is still all
    // zeros.
    QCOMPARE(out, QByteArray(48, '\0'));
}

void TestCipherPrimitives::xtsVectors_data()
{
    QTest::addColumn<QByteArray>("key1");
    QTest::addColumn<QByteArray>("key2");
    QTest::addColumn<QByteArray>("tweak");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    // IEEE 1619 vectors 1 to 3 and the ciphertext-stealing vectors 15 to 18.
    QTest::newRow("1 equal zero keys") << QByteArray(16, '\0') << QByteArray(16, '\0') << QByteArray(16, '\0')
                                       << QByteArray(32, '\0')
                                       << Hex("917cf69ebd68b2ec9b9fe9a3eadda692cd43d2f59598ed858c02c2652fbf922e");
    // The tweak is stored lowest byte first, so the five given bytes come at the front and
    // leftJustified fills the other eleven with zeros.
    const QByteArray t3 = Hex("3333333333").leftJustified(16, '\0');
    QTest::newRow("2") << QByteArray(16, '\x11') << QByteArray(16, '\x22') << t3 << QByteArray(32, '\x44')
                       << Hex("c454185e6a16936e39334038acef838bfb186fff7480adc4289382ecd6d394f0");
    QTest::newRow("3") << Hex("fffefdfcfbfaf9f8f7f6f5f4f3f2f1f0") << QByteArray(16, '\x22') << t3
                       << QByteArray(32, '\x44')
                       << Hex("af85336b597afc1a900b2eb21ec949d292df4c047e0b21532186a5971a227a89");
    const QByteArray k1 = Hex("fffefdfcfbfaf9f8f7f6f5f4f3f2f1f0"), k2 = Hex("bfbebdbcbbbab9b8b7b6b5b4b3b2b1b0");
    // Read lowest byte first, this is data unit number 0x123456789a.
    const QByteArray t = Hex("9a78563412").leftJustified(16, '\0');
    // All four plaintexts begin with the same 16 bytes under the same keys and tweak, so the first
    // block encrypts alike each time. Stealing moves the head of that result to the end, which is
    // why the tails grow as ed, edbf, edbf9d, edbf9dac.
    const char* const stolen[] = {"6c1625db4671522d3d7599601de7ca09ed", "d069444b7a7e0cab09e24447d24deb1fedbf",
                                  "e5df1351c0544ba1350b3363cd8ef4beedbf9d",
                                  "9d84c813f719aa2c7be3f66171c7c5c2edbf9dac"};
    for (int i = 0; i < 4; ++i) {
        QByteArray plain;
        // Row i gets the bytes 0, 1, 2 and so on, 17 + i of them: one full block and a remainder
        // of 1 to 4 bytes.
        for (int b = 0; b < 17 + i; ++b)
            plain.append(char(b));
        QTest::newRow(qPrintable(QString("%1 stealing %2 bytes").arg(15 + i).arg(17 + i)))
            << k1 << k2 << t << plain << Hex(stolen[i]);
    }
}

void TestCipherPrimitives::xtsVectors()
{
    QFETCH(QByteArray, key1);
    QFETCH(QByteArray, key2);
    QFETCH(QByteArray, tweak);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    QByteArray out(plain.size(), '\0');
    // The tweak key (key2) is passed before the data key (key1). Row 1 has equal keys and could
    // not show a swap; the other rows can.
    QVERIFY(AesXtsCrypt(kCryptEncrypt, U(tweak), 16, U(plain), size_t(plain.size()), U(out), size_t(out.size()),
                        U(key2), 16, U(key1), 16));
    QCOMPARE(out.toHex(), cipher.toHex());
    // Input and output are the same buffer here, so the stealing rows also check that the last two
    // blocks can be exchanged in place.
    QVERIFY(AesXtsCrypt(kCryptDecrypt, U(tweak), 16, U(out), size_t(out.size()), U(out), size_t(out.size()),
                        U(key2), 16, U(key1), 16));
    QCOMPARE(out.toHex(), plain.toHex());
}

void TestCipherPrimitives::xtsMatchesOpenSslAtEveryLength()
{
    for (int keyLength : {16, 32}) {
        // The two keys come from different seeds, so taking one for the other changes the result.
        const QByteArray dataKey = RandomBytes(keyLength, 1), tweakKey = RandomBytes(keyLength, 2);
        const QByteArray tweak = RandomBytes(16, 3);
        // The number in OpenSSL's name counts one of the two keys: AES-128-XTS takes 32 key bytes,
        // 16 for each half.
        const char* name = keyLength == 16 ? "AES-128-XTS" : "AES-256-XTS";
        // 16 to 80 bytes covers one to five blocks with each remainder from 0 to 15, so stealing
        // is tried after several different numbers of whole blocks.
        for (int length = 16; length <= 80; ++length) {
            const QByteArray plain = RandomBytes(length, quint32(length));
            // OpenSSL wants a single key with the data half first and the tweak half second, the
            // reverse of the argument order of AesXtsCrypt.
            const QByteArray oracle = EvpRun(name, true, dataKey + tweakKey, tweak, plain);
            QByteArray out(length, '\0');
            QVERIFY(AesXtsCrypt(kCryptEncrypt, U(tweak), 16, U(plain), size_t(length), U(out), size_t(length),
                                U(tweakKey), size_t(keyLength), U(dataKey), size_t(keyLength)));
            QVERIFY2(out == oracle, qPrintable(QString("encrypt %1 bytes").arg(length)));
            QVERIFY(AesXtsCrypt(kCryptDecrypt, U(tweak), 16, U(oracle), size_t(length), U(out), size_t(length),
                                U(tweakKey), size_t(keyLength), U(dataKey), size_t(keyLength)));
            QVERIFY2(out == plain, qPrintable(QString("decrypt %1 bytes").arg(length)));
        }
    }
    // Below one block there is nothing to steal from.
    QByteArray out(15, '\0');
    const QByteArray k(16, '\1'), t(16, '\0');
    QVERIFY(!AesXtsCrypt(kCryptDecrypt, U(t), 16, U(k), 15, U(out), 15, U(k), 16, U(k), 16));
}

void TestCipherPrimitives::xtsUnitTweakIsLittleEndianUnitNumber()
{
    const QByteArray dataKey = RandomBytes(16, 7), tweakKey = RandomBytes(16, 8);
    const QByteArray plain = RandomBytes(4096, 9);
    // All eight bytes differ, so any mistake in byte order changes the tweak. The loop below lays
    // them out as 08 07 06 05 04 03 02 01, and the upper eight tweak bytes stay zero.
    const quint64 unit = 0x0102030405060708ull;
    QByteArray tweak(16, '\0');
    for (int i = 0; i < 8; ++i)
        tweak[i] = char(unit >> (8 * i));
    const QByteArray cipher = EvpRun("AES-128-XTS", true, dataKey + tweakKey, tweak, plain);
    AesXts xts;
    // SetKeys takes the data key first and the tweak key second, unlike AesXtsCrypt.
    xts.SetKeys(U(dataKey), U(tweakKey));
    QByteArray out = cipher;
    // One unit number covers the whole 4096-byte buffer, 256 blocks, matching the single tweak
    // given to OpenSSL. The call works in place on out, while cipher keeps its bytes for the check
    // below.
    QVERIFY(xts.DecryptUnit(U(out), U(out), size_t(out.size()), unit));
    QCOMPARE(out, plain);
    // 4095 is 255 blocks and 15 bytes. DecryptUnit refuses a partial block, whereas AesXtsCrypt
    // steals ciphertext for such lengths.
    QVERIFY(!xts.DecryptUnit(U(out), U(cipher), 4095, unit));
}

void TestCipherPrimitives::ccmAgainstOpenSsl_data()
{
    QTest::addColumn<int>("keyLength");
    QTest::addColumn<int>("payload");
    // A volume master key blob (44 bytes), a full-volume key blob (76), one
    // block, under a block, and more than 256 blocks (counter past its low byte).
    QTest::newRow("vmk 256") << 32 << 44;
    QTest::newRow("fvek 256") << 32 << 76;
    QTest::newRow("one block 128") << 16 << 16;
    QTest::newRow("short 128") << 16 << 5;
    // 4200 bytes need 263 counter blocks, the last one partly used, so the counter has to carry
    // from its lowest byte into the next.
    QTest::newRow("long 256") << 32 << 4200;
}

void TestCipherPrimitives::ccmAgainstOpenSsl()
{
    QFETCH(int, keyLength);
    QFETCH(int, payload);
    const QByteArray key = RandomBytes(keyLength, 11), nonce = RandomBytes(12, 12);
    const QByteArray plain = RandomBytes(payload, 13);

    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, keyLength == 16 ? "AES-128-CCM" : "AES-256-CCM", nullptr);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray sealed(payload, '\0'), tag(16, '\0');
    int n = 0;
    // The cipher is set alone first, because the nonce and tag lengths must be in place before the
    // key and nonce are handed over.
    QVERIFY(EVP_EncryptInit_ex2(ctx, cipher, nullptr, nullptr, nullptr) == 1);
    // CCM splits 15 bytes between the nonce and the length field, so a 12-byte nonce leaves 3
    // bytes for the payload length.
    QVERIFY(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_IVLEN, 12, nullptr) == 1);
    // When encrypting, a null pointer here sets only the size of the tag; its value is read after
    // the final call.
    QVERIFY(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_SET_TAG, 16, nullptr) == 1);
    // A null cipher keeps the one chosen above, and this call adds just the key and nonce.
    QVERIFY(EVP_EncryptInit_ex2(ctx, nullptr, U(key), U(nonce), nullptr) == 1);
    // With neither input nor output this call announces the payload length. CCM puts the length
    // into the first authenticated block, so it must be known before any data.
    QVERIFY(EVP_EncryptUpdate(ctx, nullptr, &n, nullptr, payload) == 1);
    QVERIFY(EVP_EncryptUpdate(ctx, U(sealed), &n, payload ? U(plain) : nullptr, payload) == 1);
    QVERIFY(EVP_EncryptFinal_ex(ctx, nullptr, &n) == 1);
    // The tag exists only once the payload has been encrypted, so it is fetched last.
    QVERIFY(EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_AEAD_GET_TAG, 16, U(tag)) == 1);
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);

    const QByteArray blob = tag + sealed; // as a volume stores it
    QByteArray out(blob.size(), '\0');
    QVERIFY(AesCcmDecrypt(U(nonce), 12, U(blob), size_t(blob.size()), U(out), size_t(out.size()), U(key),
                          size_t(keyLength)));
    // The output has the layout of the blob, with the plaintext behind the 16 bytes where the tag
    // sat. In the "vmk 256" row a blob of 60 bytes yields 44 bytes from offset 16.
    QCOMPARE(out.mid(16).toHex(), plain.toHex());
}

void TestCipherPrimitives::ccmWrongKeyFailsTheTag()
{
    // 60 bytes stand for a 16-byte tag and a 44-byte payload, the size of the "vmk 256" row.
    const QByteArray nonce = RandomBytes(12, 21), blob = RandomBytes(60, 22), key = RandomBytes(32, 23);
    QByteArray out(60, '\0');
    // A random blob never authenticates, yet the output is still filled.
    QVERIFY(!AesCcmDecrypt(U(nonce), 12, U(blob), 60, U(out), 60, U(key), 32));
    // Changed output is therefore no sign of success; callers have to go by the return value.
    QVERIFY(out != QByteArray(60, '\0'));
    QVERIFY(out != blob);
    // Too short for a tag, or a nonce of a length CCM has not.
    QVERIFY(!AesCcmDecrypt(U(nonce), 12, U(blob), 15, U(out), 60, U(key), 32));
    // CCM nonces are 7 to 13 bytes long, so 6 is just below the range.
    QVERIFY(!AesCcmDecrypt(U(nonce), 6, U(blob), 60, U(out), 60, U(key), 32));
}

void TestCipherPrimitives::sha256_data()
{
    // The lengths surround the padding limit. SHA-256 appends one marker byte and an 8-byte
    // length: 55 + 9 fills one 64-byte block exactly, 56 + 9 spills into a second, and a 64-byte
    // message needs a further block for padding alone.
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("abc") << QByteArray("abc");
    QTest::newRow("55 bytes, one block") << QByteArray(55, 'a');
    QTest::newRow("56 bytes, two blocks")
        << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmjklmnklmnomnopnopq");
    QTest::newRow("64 bytes") << QByteArray(64, 'b');
    QTest::newRow("1000 bytes") << RandomBytes(1000, 31);
}

void TestCipherPrimitives::sha256()
{
    QFETCH(QByteArray, message);
    QByteArray digest(32, '\0');
    Sha256::Digest(message.constData(), size_t(message.size()), U(digest));
    // Qt's hash serves as the oracle for all rows; the two literal digests below pin the results
    // down independently of it.
    QCOMPARE(digest.toHex(), QCryptographicHash::hash(message, QCryptographicHash::Sha256).toHex());
    if (message == "abc")
        QCOMPARE(digest.toHex(), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // The length is enough to pick out the row, since just one message in the table has 56 bytes.
    if (message.size() == 56)
        QCOMPARE(digest.toHex(), QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"));
}

void TestCipherPrimitives::sha256IncrementalAndReuse()
{
    const QByteArray message = RandomBytes(300, 41);
    const QByteArray expected = QCryptographicHash::hash(message, QCryptographicHash::Sha256);
    Sha256 sha;
    QByteArray digest(32, '\0');
    for (int round = 0; round < 2; ++round) { // Final leaves the object ready for the next message
        // 37 does not divide the 64-byte block, so pieces straddle block borders and partial
        // blocks must be buffered. 300 bytes make eight pieces of 37 and a last one of 4.
        for (int pos = 0; pos < message.size(); pos += 37)
            sha.Update(message.constData() + pos, size_t(qMin(37, message.size() - pos)));
        sha.Final(U(digest));
        QCOMPARE(digest, expected);
    }
}

// The block of HMAC-SHA-256 is 64 bytes. Shorter keys, such as the 4 bytes of case 2, are filled
// up with zeros; the 131 bytes of case 6 are hashed down to 32 first.
void TestCipherPrimitives::hmac_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("mac");
    // RFC 4231 cases 1, 2 and 6; a key of exactly one block is used as it
    // is, one byte more is hashed first (Qt's HMAC as the oracle).
    QTest::newRow("rfc4231 1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                               << Hex("b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    QTest::newRow("rfc4231 2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                               << Hex("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    QTest::newRow("rfc4231 6") << QByteArray(131, '\xaa')
                               << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                               << Hex("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    for (int length : {64, 65}) {
        const QByteArray key = RandomBytes(length, quint32(length));
        QTest::newRow(qPrintable(QString("key of %1 bytes").arg(length)))
            << key << QByteArray("message")
            << QMessageAuthenticationCode::hash("message", key, QCryptographicHash::Sha256);
    }
}

void TestCipherPrimitives::hmac()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, mac);
    QByteArray out(32, '\0');
    // No output length is passed, so the buffer must have room for the full 32-byte MAC.
    HmacSha256(U(key), size_t(key.size()), U(data), size_t(data.size()), U(out));
    QCOMPARE(out.toHex(), mac.toHex());
}

void TestCipherPrimitives::pbkdf2_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<uint>("iterations");
    QTest::addColumn<QByteArray>("key");
    // RFC 7914 section 11; counts of 0 and 1 both give U1.
    const QByteArray first = Hex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                 "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    QTest::newRow("passwd 1") << QByteArray("passwd") << QByteArray("salt") << 1u << first;
    QTest::newRow("passwd 0") << QByteArray("passwd") << QByteArray("salt") << 0u << first;
    // 20 bytes are less than one 32-byte hash block, so this row checks that a derived block is
    // cut to the size asked for. The 64-byte rows need two blocks.
    QTest::newRow("cut to 20") << QByteArray("passwd") << QByteArray("salt") << 1u << first.left(20);
    QTest::newRow("Password 80000")
        << QByteArray("Password") << QByteArray("NaCl") << 80000u
        << Hex("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
               "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

void TestCipherPrimitives::pbkdf2()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(uint, iterations);
    QFETCH(QByteArray, key);
    // The length of the expected key decides how much is derived, so each row sets its own output
    // size.
    QByteArray out(key.size(), '\0');
    QVERIFY(Pbkdf2HmacSha256(U(password), size_t(password.size()), U(salt), size_t(salt.size()), iterations,
                             U(out), size_t(out.size())));
    QCOMPARE(out.toHex(), key.toHex());
}

void TestCipherPrimitives::keyUnwrap_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("kek");
    // Wrapped data is 8 bytes longer than the key inside it: 24 bytes for a 16-byte key and 40 for
    // a 32-byte one.
    QTest::addColumn<QByteArray>("wrapped");
    QTest::addColumn<QByteArray>("plain");
    // RFC 3394 4.1, 4.3 and 4.6.
    QTest::newRow("128 kek, 128 data") << 0 << Hex("000102030405060708090A0B0C0D0E0F")
                                       << Hex("1FA68B0A8112B447AEF34BD8FB5A7B829D3E862371D2CFE5")
                                       << Hex("00112233445566778899AABBCCDDEEFF");
    QTest::newRow("256 kek, 128 data") << 2
                                       << Hex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F")
                                       << Hex("64E8C3F9CE0F5BA263E9777905818A2A93C8191E7D6E8AE7")
                                       << Hex("00112233445566778899AABBCCDDEEFF");
    QTest::newRow("256 kek, 256 data")
        << 2 << Hex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F")
        << Hex("28C9F404C4B810F4CBCCB35CFB87F8263F5786E2D80ED326CBC7F0E71A99F43BFB988B9B7A02DD21")
        << Hex("00112233445566778899AABBCCDDEEFF000102030405060708090A0B0C0D0E0F");
}

void TestCipherPrimitives::keyUnwrap()
{
    QFETCH(int, code);
    QFETCH(QByteArray, kek);
    QFETCH(QByteArray, wrapped);
    QFETCH(QByteArray, plain);
    QByteArray out(plain.size(), '\0');
    uint64_t integrity = 0;
    // The size passed is that of the unwrapped key. The input buffer must hold 8 bytes more, for
    // the integrity block in front.
    QVERIFY(AesKeyUnwrap(U(out), U(wrapped), size_t(plain.size()), U(kek), code, &integrity));
    QCOMPARE(out.toHex(), plain.toHex());
    // Unwrapping recovers the initial value that went into the wrap. RFC 3394 fixes it as the byte
    // A6 eight times, and getting it back is the proof that the key was right.
    QCOMPARE(integrity, 0xA6A6A6A6A6A6A6A6ull);
}

void TestCipherPrimitives::keyUnwrapWrongKey()
{
    const QByteArray wrapped = Hex("1FA68B0A8112B447AEF34BD8FB5A7B829D3E862371D2CFE5");
    const QByteArray wrongKek(16, '\x5a');
    QByteArray out(16, '\0');
    uint64_t integrity = 0;
    QVERIFY(!AesKeyUnwrap(U(out), U(wrapped), 16, U(wrongKek), 0, &integrity));
    // The recovered value is handed out on failure too, so a caller can look at what came back in
    // place of the expected constant.
    QVERIFY(integrity != 0xA6A6A6A6A6A6A6A6ull);
    QVERIFY(out != QByteArray(16, '\0')); // filled all the same
    // The integrity pointer may be left out, as in this call and the next, when only the verdict
    // matters.
    QVERIFY(!AesKeyUnwrap(U(out), U(wrapped), 12, U(wrongKek), 0)); // not a multiple of 8
    QVERIFY(!AesKeyUnwrap(U(out), U(wrapped), 16, U(wrongKek), 5)); // no such key size
}

void TestCipherPrimitives::apfsChecksum()
{
    // The container superblock of an APFS image made on a Mac.
    QFile image(qEnvironmentVariable("AG_TESTDATA_DIR") + "/fs/dfvfs-apfs.raw");
    // QSKIP returns from the whole function, so the checks further down that use no image also run
    // only when the image can be opened.
    if (!image.open(QIODevice::ReadOnly))
        QSKIP("the shared APFS image is not at hand");
    QByteArray block = image.read(4096);
    // The magic follows the 32-byte object header. Checking it first makes sure that a checksum
    // failure below is not due to having read some other block.
    QCOMPARE(block.mid(32, 4), QByteArray("NXSB"));
    QVERIFY(VerifyApfsObjectChecksum(U(block), 4096));
    // Offset 100 lies beyond the checksum stored in the first 8 bytes, so this flips a single bit
    // of the covered content.
    block[100] = char(block[100] ^ 1);
    QVERIFY(!VerifyApfsObjectChecksum(U(block), 4096));

    // A stored checksum of 0 or all ones is refused whatever the content,
    // even where the sums would come out right.
    QByteArray zeros(4096, '\0');
    QVERIFY(!VerifyApfsObjectChecksum(U(zeros), 4096));
    QByteArray ones(4096, '\0');
    // The first 8 bytes are the stored checksum; the rest of the block stays zero.
    ones.replace(0, 8, QByteArray(8, '\xff'));
    QVERIFY(!VerifyApfsObjectChecksum(U(ones), 4096));

    // Fletcher-64 continues from an initial value as if the data were one run.
    const QByteArray words = RandomBytes(64, 51);
    // The count is in 32-bit words, not bytes: 64 bytes are 16 words.
    const uint64_t whole = Fletcher64(U(words), 16, 0);
    // The inner call sums the first 6 words, and its result seeds the sum of the other 10, which
    // start at byte 6 * 4 = 24.
    QCOMPARE(Fletcher64(U(words) + 24, 10, Fletcher64(U(words), 6, 0)), whole);
}

void TestCipherPrimitives::diffuserOnShortOrOddBuffers()
{
    // Lengths the diffuser has no form for leave the buffer alone rather than
    // read past it.
    for (int length : {0, 4, 28, 33, 510}) {
        // 0, 4 and 28 are whole numbers of 32-bit words but too few of them; 33 and 510 are not
        // whole words at all.
        QByteArray b = RandomBytes(length, quint32(length));
        const QByteArray before = b;
        ElephantDiffuserDecrypt(U(b), size_t(length));
        QCOMPARE(b, before);
    }
    QByteArray sector = RandomBytes(512, 61);
    const QByteArray before = sector;
    ElephantDiffuserDecrypt(U(sector), 512);
    // A full sector has to change, which shows that the unchanged buffers above come from their
    // lengths and not from a diffuser that does nothing.
    QVERIFY(sector != before);
}

} // namespace tst_cipher_primitives

// Supplies a main that runs the class under QCoreApplication, so no display is needed. The moc
// output is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_cipher_primitives::TestCipherPrimitives)
#include "tst_cipher_primitives.moc"
