// Encrypted APFS volumes. The public dfvfs container is turned into one with
// an encrypted volume by the test-side writer (ApfsEncryptWriter.h); the
// reader must list and read it with the password exactly as it lists and
// reads the plain image (paths, sizes and SHA-256 of every file), refuse a
// wrong password with the diagnostic lines in their order, and refuse
// damaged keybags and blobs without reading past them.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/apfs/APFSVol.h"
#include "recovery/fs/apfs/ApfsCrypto.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/scanthreads/ScanInfoChecks.h"
#include "tests/apfs/ApfsEncryptWriter.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

namespace tst_apfs_crypto {

using namespace apfs;
using namespace apfstest;

namespace {

// What one scan gave. Two scans are compared through entries alone, so an image passes when every
// path, size and digest equals the plain volume's, while lines and error show how the unlocking
// went.
struct Listing {
    // Path to size and lower-case hex SHA-256. The digest is empty for a folder and the word
    // "incomplete" for a file whose data did not come back whole.
    std::map<QString, std::pair<int64_t, QByteArray>> entries;
    bool opened = false;
    QString error;
    QStringList lines; // diagnostics, "out:" or "err:" before each
};

// Opens img from its first byte and hashes every file found. A failed open returns early with
// error and lines filled and entries empty, which is what the refusal tests look at.
Listing Scan(std::vector<uint8_t>& img, const QString& password, bool deep, bool givePassword = true)
{
    Listing out;
    MemoryByteSource src(img);
    QAPFS fs;
    // Set before InitScanSource, since the unlocking and its messages happen in there. The prefix
    // keeps the stream of each message, so a test can tell an error line from an output line.
    fs.SetCryptoDiagnostics([&out](const QString& text, bool toError) {
        out.lines << (toError ? QStringLiteral("err:") : QStringLiteral("out:")) + text;
    });
    fs.InitMembers();
    // With givePassword false SetPassword is not called at all, which is a different case from
    // handing over an empty password.
    if (givePassword)
        fs.SetPassword(password);
    out.opened = fs.InitScanSource(&src, 0, 0);
    out.error = fs.LastError();
    if (!out.opened)
        return out;
    FoundCollector sink;
    deep ? fs.StartDeepScan(sink) : fs.StartQuickScan(sink);
    for (const FoundEntry& e : sink.Entries()) {
        QByteArray digest;
        if (!e.IsFolder()) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            bool complete = false;
            const bool read = fs.ReadFileData(e.ownId, [&](const char* p, size_t n) {
                h.addData(p, int(n));
                return true;
            }, &complete);
            // An empty file may end without the complete flag, so size 0 is accepted and gets the
            // SHA-256 of no data. A short read gets the word instead of a hash of the part that
            // was read, so it can't pass for the whole file.
            digest = read && (complete || e.size == 0) ? h.result().toHex() : QByteArray("incomplete");
        }
        // Keyed by path: if two entries share one, the later replaces the earlier.
        out.entries[sink.PathOf(e)] = {e.size, digest};
    }
    return out;
}

// The volume's bytes as "encrypted-apfs.img" in dir; empty when it cannot
// be written.
QString WriteImage(const QTemporaryDir& dir, const std::vector<uint8_t>& img)
{
    const QString image = dir.filePath(QStringLiteral("encrypted-apfs.img"));
    QFile f(image);
    // A short write counts as a failure too. The file is closed when f goes out of scope, so its
    // bytes are handed to the system before a caller starts the probe on it.
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(reinterpret_cast<const char*>(img.data()), qint64(img.size())) != qint64(img.size()))
        return QString();
    return image;
}

} // namespace

// QtTest runs initTestCase first; it fills the three members and the other tests only compare with
// them. Each test that damages or encrypts works on its own copy of m_plain, so the tests do not
// depend on their order. A slot ending in _data supplies the rows for the slot of the same name.
class TestApfsCrypto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unlocksLikeThePlainVolume_data();
    void unlocksLikeThePlainVolume();
    void deepScanFindsEncryptedNodes();
    void wrongPasswordRefusedWithLinesInOrder();
    void emptyPasswordTriedOnlyAfterTheHint();
    void plainVolumeUnlocksSilently();
    void damagedKeybagRefused();
    void tornCheckpointSuperblockSkipped();
    void keybagEntriesBounded();
    void keyBlobsChecked_data();
    void keyBlobsChecked();
    void decryptUnitsOfLargeSectors();
    void probeScansAndRecoversWithThePassword();
    void loadedScanAsksThePasswordAgain_data();
    void loadedScanAsksThePasswordAgain();

private:
    std::vector<uint8_t> m_plain;
    // Block number, not a byte offset, of the volume superblock; both the writer and
    // UnlockApfsVolume take it in this form.
    uint64_t m_volumeSuperblock = 0;
    Listing m_plainListing;
};

// A failed check here makes QtTest skip all the other tests, so none of them runs against an empty
// image or listing.
void TestApfsCrypto::initTestCase()
{
    QFile f(AgTest::TestDataDir() + QStringLiteral("/fs/dfvfs-apfs.raw"));
    QVERIFY2(f.open(QIODevice::ReadOnly), "the shared dfvfs APFS image is missing");
    const QByteArray all = f.readAll();
    m_plain.assign(all.begin(), all.end());
    MemoryByteSource src(m_plain);
    APFSVol vol;
    QVERIFY(vol.ReadContainerVolumes(&src, 0));
    // The writer encrypts a single volume, so the expected listing must come from a container that
    // has no other.
    QCOMPARE(int(vol.Volumes().size()), 1);
    QVERIFY(!vol.Volumes().front().encrypted);
    m_volumeSuperblock = vol.Volumes().front().superblockBlock;
    m_plainListing = Scan(m_plain, QString(), false);
    QVERIFY(m_plainListing.opened);
    // The image's own files, read well (passwords.txt among them).
    QVERIFY(m_plainListing.entries.count(QStringLiteral("passwords.txt")));
    // The digest is written out because every later test compares with m_plainListing. If the
    // reader misread both images in the same way those comparisons would still hold; this one
    // would not.
    QCOMPARE(m_plainListing.entries[QStringLiteral("passwords.txt")].second,
             QByteArray("02a2a6af2f1ecf4720d7d49d640f0d0a269a7ec733e41973bdd34f09dad0e252"));
}

void TestApfsCrypto::unlocksLikeThePlainVolume_data()
{
    // QFETCH demands exactly the type declared for the column, hence the u suffixes and uint64_t
    // casts in the rows.
    QTest::addColumn<uint32_t>("kekType");
    QTest::addColumn<uint32_t>("vekType");
    QTest::addColumn<uint64_t>("cryptoIdOffset");
    QTest::newRow("AES-256 KEK, 32-byte VEK") << 0u << 0u << uint64_t(0);
    // The writer makes the same 32-byte key as for type 0 and only the stored type differs, so the
    // reader has to accept both values.
    QTest::newRow("KEK type 0x10 as type 0") << 0x10u << 0u << uint64_t(0);
    // A 16-byte key wraps to 24 bytes, which the writer pads with zeros to the 40-byte field. The
    // reader must take the wrapped length from the type, not from the field.
    QTest::newRow("AES-128 KEK") << 2u << 0u << uint64_t(0);
    // Only 16 bytes are wrapped. The second half of the XTS key is the first 16 bytes of SHA-256
    // over those bytes followed by the volume UUID.
    QTest::newRow("16-byte VEK with derived tweak half") << 0u << 2u << uint64_t(0);
    QTest::newRow("AES-128 KEK, 16-byte VEK") << 2u << 2u << uint64_t(0);
    // The tweak no longer follows from where the data lies. With 4096-byte blocks an extent
    // starting at block 200 would have 1200 x 8 = 9600 as its first unit number instead of 200 x 8
    // = 1600, and the reader can learn that only from the extent record.
    QTest::newRow("extents tweaked by their crypto id") << 0u << 0u << uint64_t(1000);
}

void TestApfsCrypto::unlocksLikeThePlainVolume()
{
    QFETCH(uint32_t, kekType);
    QFETCH(uint32_t, vekType);
    QFETCH(uint64_t, cryptoIdOffset);
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    o.kekType = kekType;
    o.vekType = vekType;
    o.cryptoIdOffset = cryptoIdOffset;
    EncryptInfo info;
    QString why;
    QVERIFY2(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why), qPrintable(why));
    // Both counters must have moved; otherwise the image would still be partly plain and the
    // comparison below would prove little.
    QVERIFY(info.nodesEncrypted > 0);
    QVERIFY(info.extentBlocksEncrypted > 0);
    // Without the key nothing of the tree can be read.
    const Listing refused = Scan(img, QStringLiteral("not it"), false);
    QVERIFY(!refused.opened);
    const Listing l = Scan(img, QString::fromLatin1(o.password), false);
    QVERIFY2(l.opened, qPrintable(l.error));
    QCOMPARE(l.entries, m_plainListing.entries);
    // One line only: a supplied password that opens the volume brings up neither the hint nor the
    // prompt.
    QCOMPARE(l.lines, QStringList() << QStringLiteral("out:Volume apfs_test is encrypted.\n"));
}

void TestApfsCrypto::deepScanFindsEncryptedNodes()
{
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    EncryptInfo info;
    QString why;
    QVERIFY2(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why), qPrintable(why));
    // The quick listing in m_plainListing does not serve here, since a deep scan may find other
    // entries; the plain image gets its own deep scan.
    const Listing plainDeep = Scan(m_plain, QString(), true);
    const Listing l = Scan(img, QString::fromLatin1(o.password), true);
    QVERIFY(l.opened);
    // The sweep decrypts the volume's nodes where they lie: every file of
    // the plain deep scan is found with the same data.
    for (const auto& e : plainDeep.entries) {
        // Entries whose path starts this way are left out of the comparison. The check also runs
        // one way only, so the encrypted scan may hold entries the plain one lacks.
        if (e.first.startsWith(QLatin1String("Raw Data")))
            continue;
        // Must come before at(), which throws for a missing path; the failed check leaves the test
        // and names the file.
        QVERIFY2(l.entries.count(e.first), qPrintable(e.first));
        QCOMPARE(l.entries.at(e.first), e.second);
    }
}

void TestApfsCrypto::wrongPasswordRefusedWithLinesInOrder()
{
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    EncryptInfo info;
    QString why;
    QVERIFY(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why));
    // Differs from the right password only in the case of its last letter, so a comparison that
    // ignored case would show up here.
    const Listing l = Scan(img, QStringLiteral("swordfisH"), false);
    QVERIFY(!l.opened);
    QVERIFY(l.entries.empty());
    QVERIFY(l.error.contains(QLatin1String("wrong password")));
    // The whole list is compared, so a missing, extra or swapped line fails. The prompt has no
    // newline because it stands for a line still being typed on.
    QCOMPARE(l.lines, QStringList() << QStringLiteral("out:Volume apfs_test is encrypted.\n")
                                    << QStringLiteral("out:Hint: a fish\n") << QStringLiteral("out:Enter Password: ")
                                    << QStringLiteral("out:Wrong password!\n"));
    // Nothing of the password reaches a line.
    for (const QString& line : l.lines)
        QVERIFY(!line.contains(QLatin1String("swordfis")));
    // No password at all: the same refusal.
    const Listing none = Scan(img, QString(), false, false);
    QVERIFY(!none.opened);
    QCOMPARE(none.lines.last(), QStringLiteral("out:Wrong password!\n"));
}

// The volume key is wrapped under a password of no bytes and the scan is given none. The reader
// must still show the hint and the prompt, then open the volume without the refusal line.
void TestApfsCrypto::emptyPasswordTriedOnlyAfterTheHint()
{
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    o.password = QByteArray();
    o.hint = "nothing";
    EncryptInfo info;
    QString why;
    QVERIFY(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why));
    const Listing l = Scan(img, QString(), false, false);
    QVERIFY2(l.opened, qPrintable(l.error));
    QCOMPARE(l.entries, m_plainListing.entries);
    QCOMPARE(l.lines, QStringList() << QStringLiteral("out:Volume apfs_test is encrypted.\n")
                                    << QStringLiteral("out:Hint: nothing\n") << QStringLiteral("out:Enter Password: "));
}

// Calls the crypto functions directly in the order they need: init, container keys, unlock, free.
// On an unencrypted volume the unlock returns true with no key loaded, so callers must look at
// keyLoaded, not at the result, to know whether to decrypt.
void TestApfsCrypto::plainVolumeUnlocksSilently()
{
    MemoryByteSource src(m_plain);
    ApfsCryptoContext ctx;
    InitApfsCryptoContext(ctx);
    QStringList lines;
    ctx.diagnostics = [&lines](const QString& t, bool) { lines << t; };
    QVERIFY(LoadApfsContainerKeys(ctx, 1, &src, 0));
    QVERIFY(UnlockApfsVolume(ctx, &src, 0, m_volumeSuperblock, QByteArray()));
    QVERIFY(!ctx.keyLoaded);
    QVERIFY(lines.isEmpty());
    FreeApfsCryptoContext(ctx);
}

void TestApfsCrypto::damagedKeybagRefused()
{
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    EncryptInfo info;
    QString why;
    QVERIFY(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why));
    struct Case {
        const char* name;
        uint64_t block;
        // It decides which message is expected: a bad container keybag stops the opening before
        // any volume is named, while a bad volume keybag shows up only when the password is tried.
        bool containerStep; // the container keybag fails at load time
    };
    const Case cases[] = {
        {"container keybag", info.containerKeybagBlock, true},
        {"volume keybag", info.volumeKeybagBlock, false},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = img;
        // Byte 700 lies in the second 512-byte unit. XTS works in 16-byte cipher blocks, so the
        // one flipped bit garbles the decrypted bytes 688 to 703.
        bad[c.block * 4096 + 700] ^= 0x40; // one byte of ciphertext: the checksum fails
        const Listing l = Scan(bad, QString::fromLatin1(o.password), false);
        QVERIFY2(!l.opened, c.name);
        if (c.containerStep)
            QCOMPARE(l.lines, QStringList() << QStringLiteral("err:Initialization of KeyManager failed.\n"));
        else
            QCOMPARE(l.lines.last(), QStringLiteral("out:Wrong password!\n"));
    }
}

void TestApfsCrypto::tornCheckpointSuperblockSkipped()
{
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    EncryptInfo info;
    QString why;
    QVERIFY(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why));
    // The newest checkpoint superblock of the descriptor area loses its key
    // locker without its checksum being renewed (a torn write).
    const uint64_t base = R64(img.data() + 112);
    // The top bit of the field is no part of the count and is masked off.
    const uint32_t count = R32(img.data() + 104) & 0x7FFFFFFFu;
    uint64_t newest = 0, newestXid = 0;
    int supers = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = img.data() + (base + i) * 4096;
        // The descriptor area holds other objects besides superblocks, so the magic is tested
        // first; the checksum then leaves only those a reader would accept.
        if (std::memcmp(p + 32, "NXSB", 4) == 0 && ChecksumValid(p, 4096)) {
            ++supers;
            // With >= a tie goes to the later block, and a superblock with transaction id 0 can
            // still be chosen.
            if (R64(p + 16) >= newestXid) {
                newestXid = R64(p + 16);
                newest = base + i;
            }
        }
    }
    // Once the newest is torn, an older one must be left to supply the key locker.
    QVERIFY(supers >= 2);
    // Clears the locker's block number (1296) and block count (1304), 8 bytes each, as the writer
    // stored them. Calling Reseal here would turn this into a valid superblock without a locker,
    // which is another case.
    std::memset(img.data() + newest * 4096 + 1296, 0, 16);
    // The key locker comes from the newest checkpoint whose checksum holds,
    // and the volume opens with it.
    MemoryByteSource src(img);
    ApfsCryptoContext ctx;
    InitApfsCryptoContext(ctx);
    ctx.diagnostics = [](const QString&, bool) {};
    QVERIFY(LoadApfsContainerKeys(ctx, 1, &src, 0));
    QCOMPARE(int(ctx.keyManager.initialised), 1);
    QVERIFY(ctx.keyManager.hasLocker);
    QVERIFY(UnlockApfsVolume(ctx, &src, 0, m_volumeSuperblock, o.password));
    QVERIFY(ctx.keyLoaded);
    FreeApfsCryptoContext(ctx);
    // Freeing must also drop the secrets: the loaded key, the password and the decrypted keybag.
    QVERIFY(!ctx.keyLoaded && ctx.password.isEmpty() && ctx.keyManager.containerKeybag.isEmpty());
}

void TestApfsCrypto::keybagEntriesBounded()
{
    // A locker of one entry whose length runs past the kept bytes, and one
    // whose header alone does.
    const uint8_t uuid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Locker header 16, entry header 24, data 16: 56 bytes. There is no object header here, so the
    // offsets are those of WriteKeybag less 32: version at 0, entry count at 2, first entry at 16
    // with its tag at 32, length at 34 and data at 40.
    std::vector<uint8_t> b(16 + 24 + 16, 0);
    W16(&b[0], 2);
    W16(&b[2], 1);
    std::memcpy(&b[16], uuid, 16);
    W16(&b[32], 3);
    W16(&b[34], 16);
    // Copies b anew on each call, so the edits made between the checks reach the lookup.
    auto bag = [&b] { return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size())); };
    QByteArray data;
    QVERIFY(FindKeybagEntry(bag(), uuid, 3, &data));
    QCOMPARE(data.size(), 16);
    // The data would end at 40 + 17 = 57, past the 56 bytes there are.
    W16(&b[34], 17); // one byte past the kept bytes
    QVERIFY(!FindKeybagEntry(bag(), uuid, 3, &data));
    W16(&b[34], 16);
    // Looking for tag 4 forces the walk past the first entry. That entry takes 24 + 16 = 40 bytes,
    // rounded up to 48, so the next would start at 16 + 48 = 64, beyond the end.
    W16(&b[2], 2); // a second entry that is not there
    QVERIFY(!FindKeybagEntry(bag(), uuid, 4, &data));
    // Twenty bytes hold the locker header but only 4 of the 24 bytes of the entry header.
    QVERIFY(!FindKeybagEntry(bag().left(20), uuid, 3, &data));
}

// Parsing and verifying are judged apart: a blob can be well formed and still carry a wrong HMAC,
// but one that does not parse must not verify either.
void TestApfsCrypto::keyBlobsChecked_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<bool>("verifies");
    QTest::newRow("intact") << 0 << true << true;
    QTest::newRow("HMAC byte changed") << 1 << true << false;
    QTest::newRow("inner byte changed") << 2 << true << false;
    QTest::newRow("outer length past the data") << 3 << false << false;
    QTest::newRow("cut short") << 4 << false << false;
    QTest::newRow("salt of 9 bytes") << 5 << false << false;
}

void TestApfsCrypto::keyBlobsChecked()
{
    QFETCH(int, damage);
    QFETCH(bool, parses);
    QFETCH(bool, verifies);
    const uint8_t uuid[16] = {9};
    const uint8_t salt[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    QByteArray wrapped(40, '\x11');
    const QByteArray inner = Der(0xA3, Der(0x80, QByteArray(1, '\0')) + Der(0x81, Bytes(uuid, 16))
                                           + Der(0x82, Flags(0)) + Der(0x83, wrapped));
    // 124 bytes in all: the outer tag and length (122), the 0x80 element at 2, the HMAC in bytes 7
    // to 38, the salt element at 39 and the inner 0xA3 element from 49 to the end. The damage
    // cases count on this layout.
    QByteArray blob = WrapBlob(inner, salt);
    switch (damage) {
    case 1: blob[10] = char(blob[10] ^ 1); break;              // inside the HMAC
    // Byte 121 lies in the wrapped key, which fills the last 40 bytes. No tag or length changes,
    // so only the HMAC can notice.
    case 2: blob[blob.size() - 3] = char(blob[blob.size() - 3] ^ 1); break;
    case 3: blob[1] = char(blob.size() - 1); break;            // one byte more than there is
    // The outer length still says 122 while only 117 bytes follow it.
    case 4: blob.chop(5); break;
    case 5: {
        QByteArray salt9(9, '\x01');
        // Built anew so that every enclosing length fits the longer salt; the size of the salt is
        // then the only reason for the parser to refuse.
        blob = Der(0x30, Der(0x80, QByteArray(1, '\0')) + Der(0x81, QByteArray(32, '\0')) + Der(0x82, salt9) + inner);
        break;
    }
    default: break;
    }
    KeyBlobHeader h;
    QCOMPARE(ParseBlobHeader(blob, &h), parses);
    QCOMPARE(VerifyKeyBlob(blob, &h), verifies);
    if (verifies) {
        VekBlob v;
        QVERIFY(ParseVekBlob(h.inner, &v));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(v.wrapped), 40), wrapped);
        // A KEK blob lacks its iteration count and salt here: refused.
        KekBlob k;
        QVERIFY(!ParseKekBlob(h.inner, &k));
    }
}

void TestApfsCrypto::decryptUnitsOfLargeSectors()
{
    // 4096-byte sectors (factor 8): the buffer at container sector 5 is
    // decrypted with the tweaks 40, 41, ... per 512 bytes.
    uint8_t vek[32];
    Fill(vek, 32, 23);
    QByteArray plain(2048, '\0');
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = char(i * 13);
    QByteArray buf = plain;
    EncryptUnits(reinterpret_cast<uint8_t*>(buf.data()), size_t(buf.size()), 40, vek);
    QVERIFY(buf != plain);
    ApfsCryptoContext ctx;
    InitApfsCryptoContext(ctx);
    // Sector 5 x 8 gives unit 40, the number EncryptUnits was started with above.
    ctx.sectorSizeFactor = 8;
    // First half, then tweak half. EncryptUnits passes the same two halves to AesXtsCrypt in the
    // opposite order, as that function's arguments require.
    ctx.xts.SetKeys(vek, vek + 16);
    // Decryption works in place, so buf is kept as the ciphertext for the part-unit check that
    // follows.
    QByteArray copy = buf;
    DecryptApfsBlocks(ctx, reinterpret_cast<uint8_t*>(copy.data()), size_t(copy.size()), 5);
    QCOMPARE(copy, plain);
    // A trailing part unit stays as it is (nothing past the buffer is touched).
    copy = buf.left(700);
    DecryptApfsBlocks(ctx, reinterpret_cast<uint8_t*>(copy.data()), 700, 5);
    QCOMPARE(copy.left(512), plain.left(512));
    // 700 - 512 = 188 bytes are left over, too few for a unit, and must still be ciphertext.
    QCOMPARE(copy.mid(512), buf.mid(512, 188));
    FreeApfsCryptoContext(ctx);
}

// The same path through the command-line probe as a separate process: scan, refusal of a wrong
// password, and recovery to a folder. Image and output both lie in dir, which is removed at the
// end.
void TestApfsCrypto::probeScansAndRecoversWithThePassword()
{
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    EncryptInfo info;
    QString why;
    QVERIFY(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why));
    QTemporaryDir dir;
    const QString image = WriteImage(dir, img);
    QVERIFY(!image.isEmpty());
    const QByteArray passwordsHash = m_plainListing.entries.at(QStringLiteral("passwords.txt")).second;
    const AgTest::ProcessResult scan =
        AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), image, QStringLiteral("--password=swordfish")});
    QVERIFY2(scan.exitCode == 0, scan.err.constData());
    QVERIFY(scan.out.contains(passwordsHash));
    QVERIFY(!scan.out.contains("swordfish") && !scan.err.contains("swordfish"));
    const AgTest::ProcessResult refused =
        AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), image, QStringLiteral("--password=trout")});
    QVERIFY(refused.exitCode != 0);
    QVERIFY(refused.out.contains("Wrong password!"));
    const QString dest = dir.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult rec = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), image, dest, QStringLiteral("--password=swordfish")});
    QVERIFY2(rec.exitCode == 0, rec.err.constData());
    bool saved = false;
    QDirIterator it(dest, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The slash makes the whole file name count, so a name that merely ends in these letters
        // is not taken. If nothing matches, saved stays false and the test fails.
        if (p.endsWith(QLatin1String("/passwords.txt")))
            saved = AgTest::Sha256OfFile(p) == passwordsHash;
    }
    QVERIFY(saved);
}

void TestApfsCrypto::loadedScanAsksThePasswordAgain_data()
{
    QTest::addColumn<uint64_t>("cryptoIdOffset");
    QTest::addColumn<bool>("deep");
    QTest::newRow("extents tweaked by their blocks, quick scan") << uint64_t(0) << false;
    QTest::newRow("extents tweaked by their crypto id, quick scan") << uint64_t(1000) << false;
    QTest::newRow("extents tweaked by their crypto id, deep scan") << uint64_t(1000) << true;
}

void TestApfsCrypto::loadedScanAsksThePasswordAgain()
{
    // A saved scan of an encrypted volume keeps neither the password nor a
    // key: loading it needs the password again, and then every file reads
    // as the plain volume's file.
    QFETCH(uint64_t, cryptoIdOffset);
    QFETCH(bool, deep);
    std::vector<uint8_t> img = m_plain;
    EncryptOptions o;
    o.cryptoIdOffset = cryptoIdOffset;
    EncryptInfo info;
    QString why;
    QVERIFY2(EncryptApfsVolume(img, m_volumeSuperblock, o, &info, &why), qPrintable(why));
    QTemporaryDir dir;
    const QString image = WriteImage(dir, img);
    QVERIFY(!image.isEmpty());
    const QString saved = dir.filePath(QStringLiteral("scan.dat"));
    QStringList scan{QStringLiteral("scan"), image, QStringLiteral("--password=swordfish"), QStringLiteral("--save-scan=") + saved};
    if (deep)
        scan << QStringLiteral("--deep");
    const AgTest::ProcessResult s = AgTest::Run(AgTest::ProbePath(), scan);
    QVERIFY2(s.exitCode == 0, s.err.constData());
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Checked before the fixed offsets below are read, as at() must not be called past the end.
    QVERIFY(bytes.size() > 3584);
    QVERIFY(!bytes.contains("swordfish"));
    // The same word in UTF-16, 9 characters of 2 bytes. The length is given because every second
    // byte is zero and would end a C string.
    QVERIFY(!bytes.contains(QByteArray::fromRawData(reinterpret_cast<const char*>(u"swordfish"), 18)));
    QCOMPARE(uint8_t(bytes.at(0)), uint8_t(9));   // an APFS scan ...
    QCOMPARE(uint8_t(bytes.at(1274)), uint8_t(1)); // ... of an encrypted volume
    QVERIFY(scaninfo::ReadApfsEncryptedFlag(saved));

    // An empty password leaves the option out altogether, so the first refusal below is about a
    // missing password and not an empty one.
    auto load = [&](const QString& dest, const QString& password) {
        QStringList args{QStringLiteral("recover"), QStringLiteral("--from-scan=") + saved, dest};
        if (!password.isEmpty())
            args << QStringLiteral("--password=") + password;
        return AgTest::Run(AgTest::ProbePath(), args);
    };
    // Without the password, or with a wrong one: refused with the reason,
    // nothing saved (nothing read with an empty key).
    struct Refusal {
        const char* password;
        const char* reason;
    };
    for (const Refusal& r : {Refusal{"", "password is needed"}, Refusal{"trout", "does not open it"}}) {
        const QString dest = dir.filePath(QStringLiteral("refused-") + QLatin1String(r.password));
        const AgTest::ProcessResult l = load(dest, QLatin1String(r.password));
        // The exact code tells a deliberate refusal from a crash, which would also be nonzero.
        QCOMPARE(l.exitCode, 1);
        QVERIFY2(l.err.contains(r.reason), l.err.constData());
        QVERIFY2(!l.out.contains("saved "), l.out.constData());
        // The probe may or may not have made the folder before refusing; either is fine as long as
        // nothing is in it.
        QVERIFY(!QFileInfo::exists(dest) || QDir(dest).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        QVERIFY(!l.out.contains("trout") && !l.err.contains("trout"));
    }
    // With it: every file of the plain volume, byte for byte.
    const QString dest = dir.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult l = load(dest, QStringLiteral("swordfish"));
    QVERIFY2(l.exitCode == 0, (l.out + l.err).constData());
    QVERIFY2(!l.out.contains("incomplete"), l.out.constData());
    QVERIFY(!l.out.contains("swordfish") && !l.err.contains("swordfish"));
    // Saved names are made safe for the destination; the bytes identify
    // each file.
    std::multiset<QByteArray> got;
    // Hidden files must be asked for, or files with a leading dot would be missing from the
    // digests collected.
    QDirIterator it(dest, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        got.insert(AgTest::Sha256OfFile(it.next()));
    int files = 0;
    for (const auto& e : m_plainListing.entries) {
        if (e.second.second.isEmpty())
            continue; // a folder
        ++files;
        QVERIFY2(got.count(e.second.second), qPrintable(e.first + QLatin1Char(' ') + QString::fromLatin1(e.second.second)));
    }
    // Keeps the loop from passing with hardly anything compared.
    QVERIFY(files > 3);
}

} // namespace tst_apfs_crypto

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_apfs_crypto::TestApfsCrypto)
#include "tst_apfs_crypto.moc"
