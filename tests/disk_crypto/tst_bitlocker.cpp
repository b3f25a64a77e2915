// BitLocker volumes: the public test volumes (made by Windows) unlock with
// every password, recovery password, startup key and clear key that their
// images.conf names, and the whole decrypted volume hashes to the reference
// there; wrong keys and damaged metadata are refused without decrypting
// anything; the range rules of a read are kept sector by sector.
#include "recovery/app/GlobalApp.h"
#include "recovery/ciphers/CipherPrimitives.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/crypto/BitLockerRecordUnlock.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace tst_bitlocker {

namespace {

QString ImageDir()
{
    return AgTest::FixtureDir() + "/bitlk";
}

struct Image {
    QString name;
    QMap<QString, QString> values;
};

// images.conf: [name] sections of KEY=VALUE lines (read by hand: the
// values hold characters outside Latin-1 and QSettings would read them as
// its own escapes).
QList<Image> Images()
{
    QList<Image> images;
    QFile f(ImageDir() + "/images.conf");
    if (!f.open(QIODevice::ReadOnly))
        return images;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            images.append(Image{line.mid(1, line.size() - 2), {}});
        } else if (!images.isEmpty() && line.contains('=')) {
            const int eq = line.indexOf('=');
            images.last().values.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return images;
}

// An open image with a context that FreeBitLockerContext releases at the end.
struct Opened {
    BitLockerSource source;
    BitLockerContext context{};
    bool clearKey = false;
    QString error;
    explicit Opened(const QString& path) { source.handle = OpenFileHandle(path); }
    ~Opened()
    {
        FreeBitLockerContext(&context);
        CloseDriveHandle(source.handle);
    }
    bool Unlock(const BitLockerCredential& credential)
    {
        std::memset(&context, 0, sizeof context);
        return UnlockBitLockerSource(source, credential, 0, &context, &clearKey, &error);
    }
    QByteArray Read(uint64_t offset, int length, bool zeroMetadata = true)
    {
        QByteArray out(length, '\x55');
        if (!DecryptBitLockerRange(source, context, offset, reinterpret_cast<uint8_t*>(out.data()), size_t(length),
                                   zeroMetadata, &error))
            return QByteArray();
        return out;
    }
};

QByteArray ReadFileBytes(const QString& path, qint64 offset, int length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return QByteArray();
    return f.read(length);
}

// A sparse copy of an image whose bytes at offset are replaced.
QString PatchedCopy(const QString& from, const QString& to, qint64 offset, const QByteArray& bytes)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    const QByteArray zero(65536, '\0');
    for (qint64 pos = 0; pos < in.size(); pos += 65536) {
        const QByteArray chunk = in.read(65536);
        if (chunk != zero.left(chunk.size())) {
            out.seek(pos);
            out.write(chunk);
        }
    }
    out.resize(in.size());
    out.seek(offset);
    out.write(bytes);
    return to;
}

QByteArray Le32Bytes(uint32_t v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

} // namespace

class TestBitLocker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCredentialUnlocks_data();
    void everyCredentialUnlocks();
    void decryptedVolumeMatchesReference_data();
    void decryptedVolumeMatchesReference();
    void wrongCredentialsAreRefused_data();
    void wrongCredentialsAreRefused();
    void damagedMetadataIsRefused_data();
    void damagedMetadataIsRefused();
    void readsFollowTheRangesSectorBySector();
    void partlyEncryptedVolumeKeepsItsPlainTail();
    void sectorReaderDecryptsTheSelectedVolume();
    void storedRecordKeepsNoKeyPointers();
    void recoveryPasswordForms_data();
    void recoveryPasswordForms();
    void decryptedBootSectorNamesTheFileSystem_data();
    void decryptedBootSectorNamesTheFileSystem();
};

void TestBitLocker::initTestCase()
{
    QVERIFY2(QFile::exists(ImageDir() + "/images.conf"), "the BitLocker test volumes are not unpacked");
}

void TestBitLocker::everyCredentialUnlocks_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("secret");
    for (const Image& im : Images()) {
        const auto& v = im.values;
        if (!v.value("PW").isEmpty())
            QTest::newRow(qPrintable(im.name + " password")) << im.name << "password" << v.value("PW");
        for (const char* key : {"RP", "RP2"})
            if (!v.value(key).isEmpty())
                QTest::newRow(qPrintable(im.name + " " + key)) << im.name << "recovery" << v.value(key);
        if (!v.value("SK_VMK_GUID").isEmpty())
            QTest::newRow(qPrintable(im.name + " startup key"))
                << im.name << "bek" << v.value("SK_VMK_GUID").toUpper() + ".BEK";
        if (!v.value("CLEARKEY_VMK_GUID").isEmpty())
            QTest::newRow(qPrintable(im.name + " clear key")) << im.name << "clear" << QString();
    }
}

void TestBitLocker::everyCredentialUnlocks()
{
    QFETCH(QString, image);
    QFETCH(QString, kind);
    QFETCH(QString, secret);
    BitLockerCredential credential;
    if (kind == "password") {
        credential.password = secret;
    } else if (kind == "recovery") {
        // Typed into the one field of the dialog: tried as both.
        credential.recoveryPassword = secret;
        credential.password = secret;
    } else if (kind == "bek") {
        QFile bek(ImageDir() + "/" + secret);
        QVERIFY(bek.open(QIODevice::ReadOnly));
        credential.startupKeyFile = bek.readAll();
    }
    Opened v(ImageDir() + "/" + image + ".img");
    QVERIFY(v.source.handle);
    if (image.endsWith("-eow")) {
        // Encrypted on write: the key opens, but which sectors were written
        // since (and are encrypted) is not told by the metadata; the volume
        // is refused rather than scanned as half garbage.
        QVERIFY(!v.Unlock(credential));
        QVERIFY(!v.context.fvek && !v.context.metadata);
        return;
    }
    QVERIFY2(v.Unlock(credential), qPrintable(v.error));
    if (kind == "clear")
        QVERIFY(v.clearKey && v.context.clearKeyPresent);
    QCOMPARE(bool(v.context.clearKeyPresent), v.clearKey);
    QVERIFY(!v.context.startupKeyDataset);
    // The boot sector of the file system inside (NTFS, FAT32 on the To Go
    // volume), at its place.
    const QByteArray boot = v.Read(0, 512);
    const QByteArray head = boot.left(11).toHex();
    QVERIFY2(head == "eb52904e54465320202020" || head == "eb3c904d53444f53352e30", head.constData());
    QCOMPARE(quint8(boot[510]), quint8(0x55));
    QCOMPARE(quint8(boot[511]), quint8(0xAA));
    QVERIFY(v.context.volumeSize > 0);
}

void TestBitLocker::decryptedVolumeMatchesReference_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("reference");
    for (const Image& im : Images()) {
        const QString reference = im.values.value("SHA256SUM");
        if (reference.isEmpty())
            continue;
        QString pw = im.values.value("PW");
        if (pw.isEmpty())
            pw = im.values.value("RP");
        if (pw.isEmpty())
            pw = "clear";
        QTest::newRow(qPrintable(im.name)) << im.name << pw << reference.toLatin1();
    }
}

void TestBitLocker::decryptedVolumeMatchesReference()
{
    QFETCH(QString, image);
    QFETCH(QString, password);
    QFETCH(QByteArray, reference);
    const QString path = ImageDir() + "/" + image + ".img";
    Opened v(path);
    BitLockerCredential credential;
    credential.password = password;
    credential.recoveryPassword = password;
    QVERIFY2(v.Unlock(credential), qPrintable(v.error));
    // The reference covers the whole device: metadata copies and the area of
    // the moved boot sectors as zeros, the boot sectors in place.
    const qint64 size = QFileInfo(path).size();
    Sha256 hash;
    const int chunk = 4 << 20;
    QByteArray part(chunk, '\0');
    for (qint64 pos = 0; pos < size; pos += chunk) {
        const int n = int(qMin<qint64>(chunk, size - pos));
        QVERIFY2(DecryptBitLockerRange(v.source, v.context, uint64_t(pos), reinterpret_cast<uint8_t*>(part.data()),
                                       size_t(n), true, &v.error),
                 qPrintable(v.error));
        hash.Update(part.constData(), size_t(n));
    }
    QByteArray digest(32, '\0');
    hash.Final(reinterpret_cast<uint8_t*>(digest.data()));
    QCOMPARE(digest.toHex(), reference);
}

void TestBitLocker::wrongCredentialsAreRefused_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("recovery");
    QTest::addColumn<QString>("bek");
    QTest::addColumn<QString>("message");
    const QString xts = "bitlk-aes-xts-128";
    const QString verdict = "Cannot read volume master key.\n";
    QTest::newRow("wrong password") << xts << "anaconda2" << "" << "" << verdict;
    QTest::newRow("password of another case") << xts << "Anaconda" << "" << "" << verdict;
    QTest::newRow("no text at all") << xts << "" << "" << "" << verdict;
    // Well formed, every group a multiple of 11, but not this volume's.
    QTest::newRow("wrong recovery password")
        << xts << "" << "000011-000022-000033-000044-000055-000066-000077-000088" << "" << verdict;
    QTest::newRow("recovery group not a multiple of 11")
        << xts << "" << "235818-357951-253979-013365-241120-245575-342914-591911" << "" << verdict;
    QTest::newRow("recovery group too large")
        << xts << "" << "720896-357951-253979-013365-241120-245575-342914-591910" << "" << verdict;
    QTest::newRow("seven groups") << xts << "" << "235818-357951-253979-013365-241120-245575-342914" << ""
                                  << verdict;
    // The unicode volume's password without its last character.
    QTest::newRow("unicode password cut") << "bitlk-aes-xts-128-unicode" << "anaconda" << "" << "" << verdict;
    // A startup key of another volume; only a recovery password would open it then.
    QTest::newRow("startup key of another volume") << xts << "" << "" << "4381F759-C4F8-4DE0-BB61-FC33A831BDA5.BEK"
                                                   << verdict;
    QTest::newRow("smart-card volume, no recovery") << "bitlk-aes-xts-128-smart-card" << "anaconda" << "" << ""
                                                    << verdict;
}

void TestBitLocker::wrongCredentialsAreRefused()
{
    QFETCH(QString, image);
    QFETCH(QString, password);
    QFETCH(QString, recovery);
    QFETCH(QString, bek);
    QFETCH(QString, message);
    BitLockerCredential credential;
    credential.password = password;
    credential.recoveryPassword = recovery;
    if (!bek.isEmpty()) {
        QFile f(ImageDir() + "/" + bek);
        QVERIFY(f.open(QIODevice::ReadOnly));
        credential.startupKeyFile = f.readAll();
    }
    Opened v(ImageDir() + "/" + image + ".img");
    QVERIFY(!v.Unlock(credential));
    QCOMPARE(v.error, message);
    // Nothing is left to decrypt with: no key, and a read is refused rather
    // than handing out the stored bytes.
    QVERIFY(!v.context.fvek && !v.context.tweakKey && !v.context.metadata);
    QVERIFY(v.Read(0, 512).isEmpty());
}

void TestBitLocker::damagedMetadataIsRefused_data()
{
    QTest::addColumn<int>("where");      // 0: first metadata block, -1: volume header
    QTest::addColumn<int>("offset");     // inside it
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("dataset size past its block") << 0 << 64 << Le32Bytes(0x20000) << "Could not read metadata header.\n";
    QTest::newRow("dataset size below its header") << 0 << 64 << Le32Bytes(20) << "Could not read metadata header.\n";
    QTest::newRow("block version 3") << 0 << 10 << QByteArray("\x03\x00", 2) << "";
    QTest::newRow("no block signature") << 0 << 0 << QByteArray("-FVE-XX-") << "Could not read metadata header.\n";
    QTest::newRow("metadata offset past the image") << -1 << 176 << QByteArray("\0\0\0\0\0\0\x10\0", 8)
                                                    << "Could not read metadata header.\n";
    QTest::newRow("unknown boot jump") << -1 << 0 << QByteArray("\xE9\x00\x00", 3) << "Unsupported volume type.\n";
    QTest::newRow("no signature") << -1 << 3 << QByteArray("NTFS    ") << "Not a Bitlocker volume.\n";
    // The first entry claims to run past the dataset: the walk stops there,
    // no key is found, and nothing is read past the block.
    QTest::newRow("entry past the dataset") << 0 << 112 << QByteArray("\xF0\xFF", 2)
                                            << "One of the keys needed for encryption is not available.\n";
}

void TestBitLocker::damagedMetadataIsRefused()
{
    QFETCH(int, where);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString from = ImageDir() + "/bitlk-aes-xts-128.img";
    qint64 at = offset;
    if (where == 0) {
        Opened plain(from);
        QVERIFY(CheckBitLockerVolumeHeader(plain.source, &plain.context, nullptr));
        at += qint64(plain.context.metadataOffset1);
    }
    QTemporaryDir dir;
    const QString copy = PatchedCopy(from, dir.filePath("damaged.img"), at, bytes);
    QVERIFY(!copy.isEmpty());
    Opened v(copy);
    BitLockerCredential credential;
    credential.password = "anaconda";
    QVERIFY(!v.Unlock(credential));
    if (message == "One of the keys needed for encryption is not available.\n")
        QCOMPARE(v.error, QString("Cannot read volume master key.\n"));
    else
        QCOMPARE(v.error, message);
    QVERIFY(!v.context.fvek && !v.context.metadata);
}

void TestBitLocker::readsFollowTheRangesSectorBySector()
{
    const QString path = ImageDir() + "/bitlk-aes-cbc-elephant-128.img";
    Opened v(path);
    BitLockerCredential credential;
    credential.password = "anaconda";
    QVERIFY2(v.Unlock(credential), qPrintable(v.error));
    const BitLockerContext& c = v.context;
    QVERIFY(c.headerSize > 0 && c.headerOffset > 0 && c.metadataOffset1 > 4096);
    const uint64_t bps = c.bytesPerSector;

    // A request starting two sectors before the first metadata copy: the two
    // sectors are decrypted, the rest are zeros.
    const uint64_t m = c.metadataOffset1;
    const QByteArray across = v.Read(m - 2 * bps, int(4 * bps));
    QCOMPARE(across.left(int(2 * bps)), v.Read(m - 2 * bps, int(2 * bps)));
    QCOMPARE(across.mid(int(2 * bps)), QByteArray(int(2 * bps), '\0'));
    // A request starting in the last metadata sector runs on past its end
    // into decrypted data.
    const uint64_t tail = m + c.metadataSize - bps;
    const QByteArray out = v.Read(tail, int(2 * bps));
    QCOMPARE(out.left(int(bps)), QByteArray(int(bps), '\0'));
    QCOMPARE(out.mid(int(bps)), v.Read(tail + bps, int(bps)));
    // Without zero-filling the metadata copy reads as decrypted bytes.
    QVERIFY(v.Read(m, int(bps), false) != QByteArray(int(bps), '\0'));

    // The first sectors come from where they were moved, decrypted at that
    // position: the boot sector in place, zeros at its stored place.
    const QByteArray boot = v.Read(0, int(bps));
    QCOMPARE(boot.mid(3, 4), QByteArray("NTFS"));
    QCOMPARE(v.Read(c.headerOffset, int(bps)), QByteArray(int(bps), '\0'));
    QCOMPARE(v.Read(c.headerOffset, int(bps), false), boot);
    // A request crossing the end of the moved area: its first part from the
    // moved copy, the rest from the place itself.
    const QByteArray cross = v.Read(c.headerSize - bps, int(2 * bps));
    QCOMPARE(cross.left(int(bps)), v.Read(c.headerOffset + c.headerSize - bps, int(bps), false));
    QCOMPARE(cross.mid(int(bps)), v.Read(c.headerSize, int(bps)));
    // Unaligned requests give the same bytes as the aligned ones around them.
    QCOMPARE(v.Read(3, 8), boot.mid(3, 8));
    QCOMPARE(v.Read(bps - 4, 8), v.Read(0, int(2 * bps)).mid(int(bps) - 4, 8));
}

void TestBitLocker::partlyEncryptedVolumeKeepsItsPlainTail()
{
    // A volume whose encryption stopped at 64 MiB (the size the block header
    // records): past it the stored bytes come back unchanged; a request
    // crossing it is decrypted only up to it.
    const QString from = ImageDir() + "/bitlk-aes-xts-128.img";
    qint64 block = 0;
    {
        Opened plain(from);
        QVERIFY(CheckBitLockerVolumeHeader(plain.source, &plain.context, nullptr));
        block = qint64(plain.context.metadataOffset1);
    }
    const uint64_t limit = 64 << 20;
    QTemporaryDir dir;
    const QString path = PatchedCopy(from, dir.filePath("partly.img"), block + 16, Le32Bytes(limit) + Le32Bytes(0));
    QVERIFY(!path.isEmpty());
    // Some stored bytes to find again past the limit.
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(qint64(limit));
        f.write(QByteArray(512, 'P'));
    }
    Opened v(path);
    BitLockerCredential credential;
    credential.password = "anaconda";
    QVERIFY2(v.Unlock(credential), qPrintable(v.error));
    QCOMPARE(v.context.encryptedSize, limit);
    const uint64_t bps = v.context.bytesPerSector;
    const QByteArray read = v.Read(limit - bps, int(2 * bps));
    QCOMPARE(read.mid(int(bps), 512), QByteArray(512, 'P'));
    const QByteArray storedBefore = ReadFileBytes(path, qint64(limit - bps), int(bps));
    QVERIFY(read.left(int(bps)) != storedBefore); // decrypted, not copied
    QCOMPARE(read.left(int(bps)), v.Read(limit - bps, int(bps)));
    QCOMPARE(v.Read(0, 512).mid(3, 4), QByteArray("NTFS"));
}

void TestBitLocker::sectorReaderDecryptsTheSelectedVolume()
{
    RegisterBitLockerReader();
    const QString path = ImageDir() + "/bitlk-aes-cbc-256.img";
    Opened v(path);
    BitLockerCredential credential;
    credential.password = "anaconda";
    QVERIFY2(v.Unlock(credential), qPrintable(v.error));

    // The volume as the image pages see it: the image is the source file,
    // the volume starts at its first sector.
    VolumeRecord* record = NewVolumeRecord();
    record->sectorSizeFactor = 1;
    record->bitLockerFlag = 1;
    DriveNode* node = NewDriveNode(DriveNodeKind(1), 300, record);
    std::memcpy(record->bitLockerContext, &v.context, sizeof v.context);
    std::memset(&v.context, 0, sizeof v.context); // the record owns it now
    gApp.pSelectedDrive = node;
    gApp.bSourceIsFile = 1;
    gApp.strSourceFilePath = path;
    gApp.bBitLockerMode = 1;

    QByteArray sector(512, '\0');
    QVERIFY(ReadWriteSectors(1, 0, 0, sector.data(), 512, nullptr, 0));
    QCOMPARE(sector.mid(3, 4), QByteArray("NTFS"));
    QVERIFY(!ReadWriteSectors(1, 0, 0, sector.data(), 512, nullptr, 1)); // never written

    // The readers' byte source of the node gives the same decrypted bytes.
    node->kind = uint8_t(DriveNodeKind::ImageVolume);
    SetBackingPath(node, path);
    record->sectorCount = uint64_t(QFileInfo(path).size() / 512);
    {
        std::unique_ptr<ByteSource> source = OpenDriveByteSource(node);
        QVERIFY(source);
        QCOMPARE(source->Size(), uint64_t(QFileInfo(path).size()));
        QByteArray viaSource(700, '\0');
        QCOMPARE(source->ReadAt(10, viaSource.data(), 700), int64_t(700));
        QCOMPARE(viaSource.left(502), sector.mid(10));
        QVERIFY(source->ReadExact(record->sectorCount * 512 - 512, viaSource.data(), 512)); // the last sector
    }
    node->kind = 1;

    // A record whose context holds no key gives a failed read, never the
    // stored ciphertext.
    FreeBitLockerContextBytes(record->bitLockerContext);
    sector.fill('\x11');
    QVERIFY(!ReadWriteSectors(1, 0, 0, sector.data(), 512, nullptr, 0));
    // A locked volume's byte source is its stored bytes, as the drive list shows them.
    node->kind = uint8_t(DriveNodeKind::ImageVolume);
    {
        std::unique_ptr<ByteSource> source = OpenDriveByteSource(node);
        QVERIFY(source);
        QVERIFY(source->ReadExact(0, sector.data(), 512));
        QCOMPARE(sector.mid(3, 8), QByteArray("-FVE-FS-"));
    }

    gApp.pSelectedDrive = nullptr;
    gApp.bSourceIsFile = 0;
    gApp.bBitLockerMode = 0;
    gApp.strSourceFilePath.clear();
    FreeDriveNodes(node);
}

void TestBitLocker::storedRecordKeepsNoKeyPointers()
{
    // A volume record read back from a saved scan carries whatever its
    // context area held when it was written; none of the four buffers it
    // pointed to may be followed, and releasing it frees nothing.
    VolumeRecord* back = NewVolumeRecord();
    std::memset(back->bitLockerContext, 0xAB, sizeof back->bitLockerContext);
    back->bitLockerFlag = 1;
    ClearRecordPointers(back);
    const BitLockerContext c = StoredBitLockerContext(back);
    QVERIFY(!c.metadata && !c.fvek && !c.tweakKey && !c.startupKeyDataset);
    RegisterBitLockerReader();
    FreeDriveNodes(NewDriveNode(DriveNodeKind(1), 7, back)); // ASan: nothing freed twice or wild
}

void TestBitLocker::recoveryPasswordForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("looksLikeRecovery");
    QTest::addColumn<bool>("derives");
    QTest::newRow("eight groups") << "235818-357951-253979-013365-241120-245575-342914-591910" << true << true;
    QTest::newRow("trailing and doubled dashes") << "235818--357951-253979-013365-241120-245575-342914-591910-"
                                                 << true << true;
    QTest::newRow("one group of six") << "a-b-c-d-e-f-g-123456" << true << false;
    QTest::newRow("no dash") << "235818357951253979013365241120245575342914591910" << false << false;
    QTest::newRow("nine groups") << "1-2-3-4-5-6-7-8-9" << false << false;
    QTest::newRow("no group of six") << "11-22-33-44-55-66-77-88" << false << true;
    QTest::newRow("letters in a group") << "23581a-357951-253979-013365-241120-245575-342914-591910" << true << false;
}

void TestBitLocker::recoveryPasswordForms()
{
    QFETCH(QString, text);
    QFETCH(bool, looksLikeRecovery);
    QFETCH(bool, derives);
    QCOMPARE(LooksLikeRecoveryPassword(text), looksLikeRecovery);
    uint8_t key[32];
    QCOMPARE(DeriveRecoveryKey(text, key), derives);
}

// The file system recorded for an unlocked volume, by the name at byte 3
// of its decrypted boot sector (and the FAT32 label at byte 82).
void TestBitLocker::decryptedBootSectorNamesTheFileSystem_data()
{
    QTest::addColumn<QByteArray>("name");     // at byte 3
    QTest::addColumn<QByteArray>("fat32Label"); // at byte 82
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("subCode");
    QTest::newRow("NTFS") << QByteArray("NTFS    ") << QByteArray() << "NTFS" << 4 << 7;
    QTest::newRow("MSDOS5.0") << QByteArray("MSDOS5.0") << QByteArray() << "FAT32" << 2 << 2;
    QTest::newRow("MSWIN4.1") << QByteArray("MSWIN4.1") << QByteArray() << "FAT32" << 2 << 2;
    QTest::newRow("another maker, FAT32 label") << QByteArray("mkfs.fat") << QByteArray("FAT32   ") << "FAT32" << 2 << 2;
    QTest::newRow("exFAT") << QByteArray("EXFAT   ") << QByteArray() << "exFAT" << 3 << 3;
    // A key that opened the volume but gives garbage, or a file system no
    // reader knows: the raw scan, not the FAT reader on noise.
    QTest::newRow("garbage") << QByteArray("\x93\x11\xfe\x07zzzz") << QByteArray() << "RAW" << 0 << 4;
}

void TestBitLocker::decryptedBootSectorNamesTheFileSystem()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, fat32Label);
    QFETCH(QString, fileSystem);
    QFETCH(int, family);
    QFETCH(int, subCode);
    uint8_t sector[512] = {};
    std::memcpy(sector + 3, name.constData(), size_t(name.size()));
    std::memcpy(sector + 82, fat32Label.constData(), size_t(fat32Label.size()));
    const BitLockerBootKind kind = ClassifyDecryptedBootSector(sector);
    QCOMPARE(QString::fromLatin1(kind.name), fileSystem);
    QCOMPARE(int(kind.family), family);
    QCOMPARE(int(kind.subCode), subCode);
}

} // namespace tst_bitlocker

QTEST_GUILESS_MAIN(tst_bitlocker::TestBitLocker)
#include "tst_bitlocker.moc"
