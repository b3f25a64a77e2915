// Digests of file data: known answers of every algorithm of the hash
// settings, fed at once and in odd pieces; the SHA family through OpenSSL.
#include "recovery/app/FileHash.h"

#include <QtTest>

namespace tst_app_filehash {

namespace {
// For this message FeedInPieces makes no AddData call at all, so the digest must be right for an
// object that was never fed.
QByteArray Empty() { return QByteArray(); }
QByteArray Abc() { return QByteArrayLiteral("abc"); }
// 1,000,000 bytes are exactly 15625 blocks of 64, so for the algorithms with that block size the
// padding falls into a block of its own.
QByteArray MillionA() { return QByteArray(1000000, 'a'); }

// Feeds data in pieces whose sizes cycle through sizes.
void FeedInPieces(FileHash& hash, const QByteArray& data, const QVector<int>& sizes)
{
    // The sizes must not be empty, since the index is taken modulo their count, and must be
    // positive for the loop to advance. Ten bytes with sizes 3 and 4 are fed as 3, 4 and 3.
    int at = 0;
    for (int i = 0; at < data.size(); ++i) {
        // Limits the last piece to what is left, so the read stays within data.
        const int n = qMin(sizes[i % sizes.size()], data.size() - at);
        hash.AddData(data.constData() + at, size_t(n));
        at += n;
    }
}

// Bytes that differ at every position, so a piece fed twice or skipped
// changes the digest.
QByteArray Pattern(int size)
{
    // Skipping the initial fill is fine because the loop below writes every byte.
    QByteArray data(size, Qt::Uninitialized);
    uint32_t x = 0x9E3779B9u;
    for (int i = 0; i < size; ++i) {
        // A linear congruential step on 32 unsigned bits, where overflow wraps by definition. The
        // fixed start value gives the same bytes on every run and platform.
        x = x * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a generator repeat after short periods.
        data[i] = char(x >> 24);
    }
    return data;
}
} // namespace

// Two independent references are used: fixed digests written in the table, and Qt's own hash
// functions for longer data and other piece sizes.
class TestAppFileHash : public QObject {
    Q_OBJECT
private slots:
    void knownAnswers_data();
    void knownAnswers();
    void piecesEqualOneCall_data();
    void piecesEqualOneCall();
    void codesOutsideTheTable();
    void shaFamilyThroughOpenSsl();
    void divertedDataSkipsTheDigest();
};

void TestAppFileHash::knownAnswers_data()
{
    // The code is the number HashAlgorithmOfCode translates. The rows tie each number from 1 to 15
    // to one algorithm, so renumbering the table would make them fail.
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("digest");
        QTest::newRow("MD4 empty") << 1 << Empty() << QByteArray("31d6cfe0d16ae931b73c59d7e0c089c0");
        QTest::newRow("MD4 abc") << 1 << Abc() << QByteArray("a448017aaf21d8525fc10ae87aa6729d");
        QTest::newRow("MD4 million a") << 1 << MillionA() << QByteArray("bbce80cc6bb65e5c6745e30d4eeca9a4");
        QTest::newRow("MD5 empty") << 2 << Empty() << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("MD5 abc") << 2 << Abc() << QByteArray("900150983cd24fb0d6963f7d28e17f72");
        QTest::newRow("MD5 million a") << 2 << MillionA() << QByteArray("7707d6ae4e027c70eea2a935c2296f21");
        QTest::newRow("SHA-1 empty") << 3 << Empty() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
        QTest::newRow("SHA-1 abc") << 3 << Abc() << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
        QTest::newRow("SHA-1 million a") << 3 << MillionA() << QByteArray("34aa973cd4c4daa4f61eeb2bdbad27316534016f");
        QTest::newRow("SHA-224 empty") << 4 << Empty() << QByteArray("d14a028c2a3a2bc9476102bb288234c415a2b01f828ea62ac5b3e42f");
        QTest::newRow("SHA-224 abc") << 4 << Abc() << QByteArray("23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7");
        QTest::newRow("SHA-224 million a") << 4 << MillionA() << QByteArray("20794655980c91d8bbb4c1ea97618a4bf03f42581948b2ee4ee7ad67");
        QTest::newRow("SHA-256 empty") << 5 << Empty() << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("SHA-256 abc") << 5 << Abc() << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("SHA-256 million a") << 5 << MillionA() << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
        QTest::newRow("SHA-384 empty") << 6 << Empty() << QByteArray("38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b");
        QTest::newRow("SHA-384 abc") << 6 << Abc() << QByteArray("cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7");
        QTest::newRow("SHA-384 million a") << 6 << MillionA() << QByteArray("9d0e1809716474cb086e834e310a4a1ced149e9c00f248527972cec5704c2a5b07b8b3dc38ecc4ebae97ddd87f3d8985");
        // SHA-384 and SHA-512 work on 128-byte blocks, so the million bytes end halfway through a
        // block here: 7812 full blocks and 64 bytes.
        QTest::newRow("SHA-512 empty") << 7 << Empty() << QByteArray("cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
        QTest::newRow("SHA-512 abc") << 7 << Abc() << QByteArray("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
        QTest::newRow("SHA-512 million a") << 7 << MillionA() << QByteArray("e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973ebde0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b");
        QTest::newRow("SHA3-224 empty") << 8 << Empty() << QByteArray("6b4e03423667dbb73b6e15454f0eb1abd4597f9a1b078e3f5b5a6bc7");
        QTest::newRow("SHA3-224 abc") << 8 << Abc() << QByteArray("e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf");
        QTest::newRow("SHA3-224 million a") << 8 << MillionA() << QByteArray("d69335b93325192e516a912e6d19a15cb51c6ed5c15243e7a7fd653c");
        // The codes do not follow the digest length: 9 is SHA3-384 and 10 is SHA3-256. Sorting
        // them by size would swap the two results.
        QTest::newRow("SHA3-384 empty") << 9 << Empty() << QByteArray("0c63a75b845e4f7d01107d852e4c2485c51a50aaaa94fc61995e71bbee983a2ac3713831264adb47fb6bd1e058d5f004");
        QTest::newRow("SHA3-384 abc") << 9 << Abc() << QByteArray("ec01498288516fc926459f58e2c6ad8df9b473cb0fc08c2596da7cf0e49be4b298d88cea927ac7f539f1edf228376d25");
        QTest::newRow("SHA3-384 million a") << 9 << MillionA() << QByteArray("eee9e24d78c1855337983451df97c8ad9eedf256c6334f8e948d252d5e0e76847aa0774ddb90a842190d2c558b4b8340");
        QTest::newRow("SHA3-256 empty") << 10 << Empty() << QByteArray("a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a");
        QTest::newRow("SHA3-256 abc") << 10 << Abc() << QByteArray("3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532");
        QTest::newRow("SHA3-256 million a") << 10 << MillionA() << QByteArray("5c8875ae474a3634ba4fd55ec85bffd661f32aca75c6d699d0cdcb6c115891c1");
        QTest::newRow("SHA3-512 empty") << 11 << Empty() << QByteArray("a69f73cca23a9ac5c8b567dc185a756e97c982164fe25859e0d1dcc1475c80a615b2123af1f5f94c11e3e9402c3ac558f500199d95b6d3e301758586281dcd26");
        QTest::newRow("SHA3-512 abc") << 11 << Abc() << QByteArray("b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e10e116e9192af3c91a7ec57647e3934057340b4cf408d5a56592f8274eec53f0");
        QTest::newRow("SHA3-512 million a") << 11 << MillionA() << QByteArray("3c3a876da14034ab60627c077bb98f7e120a2a5370212dffb3385a18d4f38859ed311d0a9d5141ce9cc5c66ee689b266a8aa18ace8282a0e0db596c90b0a7b87");
        // Keccak and SHA-3 share the permutation but pad the message differently, so equal input
        // gives different digests and each needs its own code.
        QTest::newRow("Keccak-224 empty") << 12 << Empty() << QByteArray("f71837502ba8e10837bdd8d365adb85591895602fc552b48b7390abd");
        QTest::newRow("Keccak-224 abc") << 12 << Abc() << QByteArray("c30411768506ebe1c2871b1ee2e87d38df342317300a9b97a95ec6a8");
        QTest::newRow("Keccak-224 million a") << 12 << MillionA() << QByteArray("19f9167be2a04c43abd0ed554788101b9c339031acc8e1468531303f");
        QTest::newRow("Keccak-256 empty") << 13 << Empty() << QByteArray("c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
        QTest::newRow("Keccak-256 abc") << 13 << Abc() << QByteArray("4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45");
        QTest::newRow("Keccak-256 million a") << 13 << MillionA() << QByteArray("fadae6b49f129bbb812be8407b7b2894f34aecf6dbd1f9b0f0c7e9853098fc96");
        QTest::newRow("Keccak-384 empty") << 14 << Empty() << QByteArray("2c23146a63a29acf99e73b88f8c24eaa7dc60aa771780ccc006afbfa8fe2479b2dd2b21362337441ac12b515911957ff");
        QTest::newRow("Keccak-384 abc") << 14 << Abc() << QByteArray("f7df1165f033337be098e7d288ad6a2f74409d7a60b49c36642218de161b1f99f8c681e4afaf31a34db29fb763e3c28e");
        QTest::newRow("Keccak-384 million a") << 14 << MillionA() << QByteArray("0c8324e1ebc182822c5e2a086cac07c2fe00e3bce61d01ba8ad6b71780e2dec5fb89e5ae90cb593e57bc6258fdd94e17");
        QTest::newRow("Keccak-512 empty") << 15 << Empty() << QByteArray("0eab42de4c3ceb9235fc91acffe746b29c29a8c366b7c60e4e67c466f36a4304c00fa9caf9d87976ba469bcbe06713b435f091ef2769fb160cdab33d3670680e");
        QTest::newRow("Keccak-512 abc") << 15 << Abc() << QByteArray("18587dc2ea106b9a1563e32b3312421ca164c7f1f07bc922a9c83d77cea3a1e5d0c69910739025372dc14ac9642629379540c17e2a65b19d77aa511a9d00bb96");
        QTest::newRow("Keccak-512 million a") << 15 << MillionA() << QByteArray("5cf53f2e556be5a624425ede23d0e8b2c7814b4ba0e4e09cbbf3c2fac7056f61e048fc341262875ebc58a5183fea651447124370c1ebf4d6c89bc9a7731063bb");
}

void TestAppFileHash::knownAnswers()
{
    QFETCH(int, code);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, digest);
    QCryptographicHash::Algorithm algorithm;
    // Has to succeed before algorithm is used, since the variable has no value until the function
    // sets it.
    QVERIFY(HashAlgorithmOfCode(code, &algorithm));
    QCOMPARE(FileHash::Hash(message, algorithm).toHex(), digest);
    // Fed in pieces that straddle every block size, and asked twice.
    FileHash hash(algorithm);
    // The running totals are 1, 64, 129, 264 and 4361: the second piece completes a 64-byte block
    // exactly, and the third passes the 128-byte limit by one. Short messages use only the first
    // pieces, "abc" being fed as 1 and 2 bytes.
    FeedInPieces(hash, message, {1, 63, 65, 135, 4097});
    QCOMPARE(hash.Result().toHex(), digest);
    // Asking again must give the same digest, so Result may not finish the calculation twice or
    // hand back an emptied state.
    QCOMPARE(hash.Result().toHex(), digest);
    // Used again after a reset.
    hash.Reset();
    // The whole message in one call this time. Anything left over from the first round would
    // change the digest.
    hash.AddData(message);
    QCOMPARE(hash.Result().toHex(), digest);
}

void TestAppFileHash::piecesEqualOneCall_data()
{
    QTest::addColumn<QVector<int>>("pieces");
    QTest::newRow("1") << QVector<int>{1};
    // 7 shares no factor with the block sizes, so the piece borders fall at shifting places within
    // the blocks.
    QTest::newRow("7") << QVector<int>{7};
    // Each piece fills a 64-byte block exactly and half of a 128-byte one, which checks the case
    // where nothing is left over in the buffer.
    QTest::newRow("block size 64") << QVector<int>{64};
    QTest::newRow("63, 65") << QVector<int>{63, 65};
    // These are the block sizes of the 512, 384, 256 and 224-bit variants in that order. Cycling
    // through them lets each variant meet its own size as well as larger and smaller ones.
    QTest::newRow("Keccak rates 72, 104, 136, 144") << QVector<int>{72, 104, 136, 144};
    // 4095 and 1 add up to 4096, then 4097 goes one past the next multiple, so pieces end just
    // before, on and just after that border.
    QTest::newRow("4095, 1, 4097") << QVector<int>{4095, 1, 4097};
    // A piece longer than 65535 bytes would show a length cut to 16 bits. The data takes four such
    // pieces and a rest of 37845.
    QTest::newRow("64 KiB + 3") << QVector<int>{65539};
}

void TestAppFileHash::piecesEqualOneCall()
{
    QFETCH(QVector<int>, pieces);
    // 300001 bytes leave a rest of 33 after blocks of 64, so the end of the data is a partial
    // block.
    const QByteArray data = Pattern(300001);
    for (int code = 1; code <= 15; ++code) {
        QCryptographicHash::Algorithm algorithm;
        QVERIFY(HashAlgorithmOfCode(code, &algorithm));
        FileHash hash(algorithm);
        FeedInPieces(hash, data, pieces);
        // Qt's own code is the independent oracle here.
        QCOMPARE(hash.Result(), QCryptographicHash::hash(data, algorithm));
        // The static one-call form is checked separately, as it could take another path than the
        // object fed in pieces.
        QCOMPARE(FileHash::Hash(data, algorithm), QCryptographicHash::hash(data, algorithm));
    }
}

// Checks both neighbours of the valid range 1 to 15 and a negative code, which must be refused as
// well.
void TestAppFileHash::codesOutsideTheTable()
{
    // Preset to a known value so that the last line can tell whether a refused code wrote to it.
    QCryptographicHash::Algorithm algorithm = QCryptographicHash::Md5;
    QVERIFY(!HashAlgorithmOfCode(0, &algorithm));
    QVERIFY(!HashAlgorithmOfCode(16, &algorithm));
    QVERIFY(!HashAlgorithmOfCode(-1, &algorithm));
    QCOMPARE(algorithm, QCryptographicHash::Md5);
}

// MD4 and the four Keccak variants are not in the list, so nothing is required of them here. On
// failure the message gives the algorithm's number in Qt's enumeration.
void TestAppFileHash::shaFamilyThroughOpenSsl()
{
    // The speed of a scan with hashing rests on these going through OpenSSL.
    for (auto a : {QCryptographicHash::Md5, QCryptographicHash::Sha1, QCryptographicHash::Sha224, QCryptographicHash::Sha256,
                   QCryptographicHash::Sha384, QCryptographicHash::Sha512, QCryptographicHash::Sha3_224,
                   QCryptographicHash::Sha3_256, QCryptographicHash::Sha3_384, QCryptographicHash::Sha3_512})
        QVERIFY2(FileHash::ThroughOpenSsl(a), qPrintable(QString::number(int(a))));
}

// While diverted, what is fed goes to the target, piece for piece, and not
// into the digest; a Reset keeps the target; an empty target digests again.
void TestAppFileHash::divertedDataSkipsTheDigest()
{
    // Long enough for eight full rounds of the piece sizes 4095, 1 and 4097 and a shorter rest, so
    // many separate calls reach the target.
    const QByteArray data = Pattern(70001);
    FileHash hash(QCryptographicHash::Sha256);
    QByteArray taken;
    // Fed before the diversion, these bytes already belong to the digest and must survive it.
    hash.AddData(Abc());
    // The target keeps a reference to taken, which therefore has to exist as long as data is
    // diverted. The bytes are copied by append during the call.
    hash.DivertData([&taken](const char* p, size_t n) { taken.append(p, int(n)); });
    FeedInPieces(hash, data, {4095, 1, 4097});
    // All bytes must arrive once and in order. The pattern would reveal a repeated or lost piece.
    QCOMPARE(taken, data);
    hash.DivertData({});
    hash.AddData(QByteArrayLiteral("def"));
    // The digest covers "abc" from before and "def" from after the diversion, joined as if the
    // 70001 bytes between them had not been fed.
    QCOMPARE(hash.Result(), QCryptographicHash::hash("abcdef", QCryptographicHash::Sha256));

    taken.clear();
    hash.DivertData([&taken](const char* p, size_t n) { taken.append(p, int(n)); });
    // Reset clears the digest state but not the target, so the next bytes still go to taken.
    hash.Reset();
    hash.AddData(Abc());
    QCOMPARE(taken, Abc());
}

} // namespace tst_app_filehash

QTEST_GUILESS_MAIN(tst_app_filehash::TestAppFileHash)
#include "tst_app_filehash.moc"
