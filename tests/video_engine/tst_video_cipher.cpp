// The obfuscation of the engine's log lines: round trips in every mode, the
// byte form (version, flags, chained body with its CRC), and the lines that
// must come back empty.
#include "video_repair/engine/StringCipher.h"

#include <QtTest>

namespace tst_video_cipher {

using video_engine::StringCipher;

namespace {
const uint64_t kKey = 0x0123456789abcdefULL;

// The body unchained independently of the class.
QByteArray Unchain(const QByteArray& cipher)
{
    QByteArray body = cipher.mid(2);
    char last = 0;
    for (int p = 0; p < body.size(); ++p) {
        const char c = body[p];
        body[p] = char(c ^ char((kKey >> (8 * (p % 8))) & 0xff) ^ last);
        last = c;
    }
    return body;
}
} // namespace

class TestVideoCipher : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void byteForm();
    void refusedLines_data();
    void refusedLines();
};

void TestVideoCipher::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("integrity");
    QTest::addColumn<bool>("compressed");
    const QString index = QStringLiteral("10004 208\r\n");
    const QString repetitive = QString(QStringLiteral("AVC(Vide) at = 123 Size = 456 ")).repeated(40);
    QTest::newRow("index line, defaults") << index << 0 << 1 << false;
    QTest::newRow("long repetitive line, defaults") << repetitive << 0 << 1 << true;
    QTest::newRow("always compressed") << index << 1 << 1 << true;
    QTest::newRow("never compressed") << repetitive << 2 << 1 << false;
    QTest::newRow("hash") << index << 0 << 2 << false;
    QTest::newRow("no integrity field") << index << 0 << 0 << false;
    QTest::newRow("non-Latin text") << QStringLiteral("Fahrt über die Brücke – 東京") << 0 << 1 << false;
    QTest::newRow("empty") << QString() << 0 << 1 << false;
}

void TestVideoCipher::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, compression);
    QFETCH(int, integrity);
    QFETCH(bool, compressed);
    StringCipher cipher(kKey);
    cipher.setCompressionMode(StringCipher::CompressionMode(compression));
    cipher.setIntegrityMode(StringCipher::IntegrityMode(integrity));
    const QString a = cipher.EncryptToString(text);
    const QString b = cipher.EncryptToString(text);
    const QByteArray raw = QByteArray::fromBase64(a.toLatin1());
    QCOMPARE(bool(raw.at(1) & 0x01), compressed);
    StringCipher reader(kKey);
    QCOMPARE(reader.DecryptToString(a), text);
    QCOMPARE(reader.lastError(), StringCipher::ErrorNoError);
    QCOMPARE(reader.DecryptToString(b), text);
    if (!text.isEmpty())
        QVERIFY(!reader.DecryptToString(a).isEmpty());
}

void TestVideoCipher::byteForm()
{
    // Many lines, so that the random first byte takes different values.
    StringCipher cipher(kKey);
    QSet<QString> lines;
    for (int i = 0; i < 32; ++i) {
        const QString line = cipher.EncryptToString(QStringLiteral("5000 1234"));
        lines.insert(line);
        const QByteArray raw = QByteArray::fromBase64(line.toLatin1());
        QCOMPARE(raw.at(0), char(3));
        QCOMPARE(raw.at(1), char(0x02));
        const QByteArray body = Unchain(raw);
        QCOMPARE(body.size(), 1 + 2 + 9);
        const QByteArray data = body.mid(3);
        QCOMPARE(data, QByteArray("5000 1234"));
        const quint16 crc = quint16((uchar(body[1]) << 8) | uchar(body[2]));
        QCOMPARE(crc, qChecksum(data.constData(), uint(data.size())));
    }
    QVERIFY(lines.size() > 1);
}

void TestVideoCipher::refusedLines_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<int>("error");
    StringCipher cipher(kKey);
    const QByteArray good = cipher.EncryptToByteArray("812 4096");
    QByteArray tampered = good;
    tampered[good.size() - 1] = char(tampered[good.size() - 1] ^ 0x10);
    QByteArray version = good;
    version[0] = 2;
    QByteArray shortChecksum = good.left(3);
    shortChecksum[1] = 0x02;
    QTest::newRow("one body byte altered") << tampered << int(StringCipher::ErrorIntegrityFailed);
    QTest::newRow("version 2") << version << int(StringCipher::ErrorUnknownVersion);
    QTest::newRow("two bytes") << good.left(2) << int(StringCipher::ErrorNoError);
    QTest::newRow("checksum flag, no room for it") << shortChecksum << int(StringCipher::ErrorIntegrityFailed);
    QTest::newRow("other key") << StringCipher(kKey ^ 1).EncryptToByteArray("812 4096")
                               << int(StringCipher::ErrorIntegrityFailed);
}

void TestVideoCipher::refusedLines()
{
    QFETCH(QByteArray, raw);
    QFETCH(int, error);
    StringCipher cipher(kKey);
    QVERIFY(cipher.DecryptToString(QString::fromLatin1(raw.toBase64())).isEmpty());
    QCOMPARE(int(cipher.lastError()), error);
}

} // namespace tst_video_cipher

QTEST_GUILESS_MAIN(tst_video_cipher::TestVideoCipher)
#include "tst_video_cipher.moc"
