// Saved scans of cloud images through ambergleam-probe: a scan saved with
// --save-scan and loaded again by a fresh "recover --from-scan" must save
// the same files with the same bytes as a direct recover of the image (the
// stream list is read from the image again on load). A missing image, a
// damaged scan file and an image that no longer holds the saved streams are
// refused with a reason, and nothing is saved.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "tests/cloud/CloudImageWriter.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace tst_cloud_saved_scan {

using namespace cloudtest;

namespace {

using AgTest::ReadAll;

// Opening with WriteOnly truncates, so a file already at the path is replaced whole. A short write
// counts as failure, because the number of bytes written must equal the size asked for. The file
// is closed when f goes out of scope, before a caller hands the path to the probe.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Saved files below dest: path relative to dest -> SHA-256.
std::map<QString, QByteArray> SavedTree(const QString& dest)
{
    // Keys are relative to dest, so the trees of two saves in different folders can be compared
    // directly. A destination that was never created yields an empty map, which is what the
    // refusal test expects.
    std::map<QString, QByteArray> out;
    QDirIterator it(dest, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out[QDir(dest).relativeFilePath(p)] = AgTest::Sha256OfFile(p);
    }
    return out;
}

// Gives one line per file, path and hash, for the failure messages of the tree comparison.
QString Describe(const std::map<QString, QByteArray>& tree)
{
    QStringList lines;
    for (const auto& e : tree)
        lines << e.first + QLatin1Char(' ') + QString::fromLatin1(e.second);
    return lines.join(QLatin1Char('\n'));
}

AgTest::ProcessResult Probe(const QStringList& args) { return AgTest::Run(AgTest::ProbePath(), args); }

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. The first two tests drive
// the probe from outside, while restoreFollowsTheSourceKind calls CloudFileSys directly in this
// process and reads the result from gApp.
class TestCloudSavedScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loadedScanSavesWhatTheImageHolds_data();
    void loadedScanSavesWhatTheImageHolds();
    void refusedWithAReason_data();
    void refusedWithAReason();
    void restoreFollowsTheSourceKind_data();
    void restoreFollowsTheSourceKind();

private:
    // Lives as long as the test object, so the image made once in initTestCase is there for each
    // later slot. Tests that damage an image must work on a copy.
    QTemporaryDir m_dir;
    QString m_made;          // the test-made image
    QByteArray m_x, m_y, m_z, m_n;
};

void TestCloudSavedScan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_x = NoiseBytes(32768, 7) + "x-tail";                 // a stored chunk and an LZ4 one
    // Split below into 65536 and 4464 bytes, so reading y.png back has to join two parts of
    // unequal size.
    m_y = QByteArray(70000, 'y');                          // two bevies, fragmented
    m_z = "zed at the top";
    m_n = "no extension";
    // Backslashes in the stream names become folders when saved: "A\B\y.png" is expected as
    // A/B/y.png. The two x.jpg entries hold different bytes, so mixing up their folders would show
    // in the hashes.
    const std::vector<Stream> streams = {
        {"A\\x.jpg", {m_x}, false},
        {"A\\B\\y.png", {m_y.left(65536), m_y.mid(65536)}, true},
        {"A\\B\\noext", {m_n}, false},
        {"top.txt", {m_z}, false},
        {"C\\x.jpg", {m_z + m_z}, false}, // the same name in another folder
    };
    std::vector<Member> members = StreamMembers(streams);
    members.push_back({"container.description", "aff4://saved-scan-test"});
    members.push_back({"information.turtle", "@prefix"});
    m_made = m_dir.filePath(QStringLiteral("made.aff4"));
    QVERIFY(WriteBytes(m_made, WriteZip(members)));
}

void TestCloudSavedScan::loadedScanSavesWhatTheImageHolds_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("expectedFile");  // a saved file that must be there ...
    QTest::addColumn<QByteArray>("expectedHash"); // ... with this SHA-256
    QTest::addColumn<int>("files");
    QFile dream(AgTest::TestDataDir() + QStringLiteral("/image-formats/aff4l-dream.txt"));
    QVERIFY(dream.open(QIODevice::ReadOnly));
    // The leading slash matters, because the path is matched by its end: some folder must stand
    // before AFF4-L even after the root folder has been stripped.
    QTest::newRow("public AFF4-L image") << AgTest::TestDataDir() + QStringLiteral("/image-formats/aff4l-dream.aff4")
                                         << QStringLiteral("/AFF4-L/dream.txt") << AgTest::Sha256(dream.readAll())
                                         << 1;
    // The 5 is the number of entries in the stream list of initTestCase; a stream added there must
    // be counted here too.
    QTest::newRow("test-made image") << m_made << QStringLiteral("A/B/y.png") << AgTest::Sha256(m_y) << 5;
}

void TestCloudSavedScan::loadedScanSavesWhatTheImageHolds()
{
    QFETCH(QString, image);
    QFETCH(QString, expectedFile);
    QFETCH(QByteArray, expectedHash);
    QFETCH(int, files);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The image is copied so that the saved scan names a file of this test.
    const QString copy = dir.filePath(QStringLiteral("image.aff4"));
    QVERIFY(QFile::copy(image, copy));
    const QString direct = dir.filePath(QStringLiteral("direct"));
    const AgTest::ProcessResult d = Probe({QStringLiteral("recover"), copy, direct});
    QVERIFY2(d.exitCode == 0, d.err.constData());
    const QString saved = dir.filePath(QStringLiteral("scan.dat"));
    const AgTest::ProcessResult s = Probe({QStringLiteral("scan"), copy, QStringLiteral("--save-scan=") + saved});
    QVERIFY2(s.exitCode == 0, s.err.constData());
    // 3584 is 2560 + 1024, the two fixed blocks at the start of the file, so a larger file has
    // something stored after them.
    QVERIFY(QFileInfo(saved).size() > 3584);
    const QString loaded = dir.filePath(QStringLiteral("loaded"));
    // No image is passed here: the load has to find it through the path kept in the saved scan.
    const AgTest::ProcessResult l = Probe({QStringLiteral("recover"), QStringLiteral("--from-scan=") + saved, loaded});
    QVERIFY2(l.exitCode == 0, (l.out + l.err).constData());
    QVERIFY2(l.out.contains("loaded "), l.out.constData());
    QVERIFY2(!l.out.contains("incomplete"), l.out.constData());
    // A text match for "saved 5" would also accept "saved 50"; the exact number is settled by the
    // size and tree comparisons below.
    QVERIFY2(l.out.contains(QByteArray("saved ") + QByteArray::number(files)), l.out.constData());

    // Paths below the root folder of each save.
    auto underRoot = [](const std::map<QString, QByteArray>& tree) {
        // Cuts each path after its first slash, so "root/A/B/y.png" becomes "A/B/y.png" and the
        // name of the root folder plays no part in the comparison. Files lying directly in the
        // destination would all get the empty key and collapse into one entry, which the count
        // check would notice.
        std::map<QString, QByteArray> out;
        for (const auto& e : tree)
            out[e.first.section(QLatin1Char('/'), 1)] = e.second;
        return out;
    };
    const std::map<QString, QByteArray> a = underRoot(SavedTree(direct));
    const std::map<QString, QByteArray> b = underRoot(SavedTree(loaded));
    // Counting the direct save is enough, since the next check demands that the loaded tree equals
    // it. Without the count, two empty trees would compare as equal.
    QCOMPARE(int(a.size()), files);
    QVERIFY2(a == b, qPrintable(Describe(a) + QStringLiteral("\n--- loaded:\n") + Describe(b)));
    // Below the root: the file's folders (their names made safe to save).
    bool found = false;
    // Equal trees could still both be wrong, so one file is also checked against a hash computed
    // without the probe.
    for (const auto& e : b)
        found = found || (e.first.endsWith(expectedFile) && e.second == expectedHash);
    QVERIFY2(found, qPrintable(Describe(b)));
}

void TestCloudSavedScan::refusedWithAReason_data()
{
    // The damage text selects a branch in refusedWithAReason by exact match, and a text without a
    // branch of its own ends in the last else, the name case. A new row therefore needs a new
    // branch. The reason is a part of the error output.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("image gone") << QStringLiteral("remove image") << QByteArray("not found");
    QTest::newRow("image no cloud image now") << QStringLiteral("replace image by text")
                                              << QByteArray("could not be read");
    QTest::newRow("image holds other streams") << QStringLiteral("replace image by another")
                                               << QByteArray("no longer holds");
    QTest::newRow("scan file cut inside the cloud part") << QStringLiteral("cut part") << QByteArray("damaged");
    QTest::newRow("stream count past the file") << QStringLiteral("count") << QByteArray("damaged");
    QTest::newRow("name length past the file") << QStringLiteral("name") << QByteArray("damaged");
}

void TestCloudSavedScan::refusedWithAReason()
{
    QFETCH(QString, damage);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("image.aff4"));
    // Each row damages its own copy, which keeps m_made whole for the rows and tests that follow.
    QVERIFY(QFile::copy(m_made, image));
    const QString saved = dir.filePath(QStringLiteral("scan.dat"));
    const AgTest::ProcessResult s = Probe({QStringLiteral("scan"), image, QStringLiteral("--save-scan=") + saved});
    QVERIFY2(s.exitCode == 0, s.err.constData());
    QByteArray file = ReadAll(saved);
    // Header (2560 bytes) and second block (1024): the cloud part follows.
    constexpr int kPart = 2560 + 1024;
    // The name case writes up to index 3584 + 18 = 3602, so the file must reach beyond that.
    QVERIFY(file.size() > kPart + 19);
    if (damage == QLatin1String("remove image")) {
        QVERIFY(QFile::remove(image));
    } else if (damage == QLatin1String("replace image by text")) {
        QVERIFY(QFile::remove(image));
        QVERIFY(WriteBytes(image, "not an archive"));
    } else if (damage == QLatin1String("replace image by another")) {
        QVERIFY(QFile::remove(image));
        // This is a well-formed image whose single stream has none of the saved names, so the
        // refusal must come from comparing streams and not from a failure to parse.
        const std::vector<Member> other = StreamMembers({{"Other\\file.bin", {QByteArray("other bytes")}, false}});
        QVERIFY(WriteBytes(image, WriteZip(other)));
    } else if (damage == QLatin1String("cut part")) {
        // Keeps 3614 bytes: both fixed blocks whole and the first 30 bytes of the cloud part.
        file.truncate(kPart + 30);
    } else if (damage == QLatin1String("count")) {
        // This damage is in the header and not in the cloud part. Bytes 7 to 10 become FF FF FF
        // 7F, which is 2147483647 as a little-endian 32-bit number, the largest that is still
        // positive when signed.
        file[7] = char(0xFF);
        file[8] = char(0xFF);
        file[9] = char(0xFF);
        file[10] = char(0x7F);
    } else {
        file[kPart + 17] = char(0xFF); // the first name's characters
        file[kPart + 18] = char(0xFF);
    }
    // Runs for each row; where the image was damaged, the scan file gets back the same bytes it
    // had.
    QVERIFY(WriteBytes(saved, file));
    const QString out = dir.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult l = Probe({QStringLiteral("recover"), QStringLiteral("--from-scan=") + saved, out});
    // An exact 1 is asked for, not just any nonzero code, so a crash does not pass as a refusal.
    QCOMPARE(l.exitCode, 1);
    QVERIFY2(l.err.contains(reason), l.err.constData());
    QVERIFY2(!l.out.contains("saved "), l.out.constData());
    QVERIFY(SavedTree(out).empty());
    if (damage == QLatin1String("remove image"))
        QVERIFY2(l.err.contains(image.toUtf8()), l.err.constData()); // the hint names the file to attach
}

// The header step of a load: scan mode, counters, source path and image
// type taken back; the source kind decides whether the image must be there.
void TestCloudSavedScan::restoreFollowsTheSourceKind_data()
{
    // Kinds 6, 7 and 10 depend on the image, and a missing one gives a hint. Kind 5 is restored
    // although its image is gone. Kinds 0 and 11 are refused without a hint even though the image
    // exists, so the refusal comes from the kind alone.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("imageThere");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("hinted");
    QTest::newRow("kind 5, no check") << 5 << false << 2 << true << false;
    QTest::newRow("kind 7, image there") << 7 << true << 2 << true << false;
    QTest::newRow("kind 7, image gone") << 7 << false << 2 << false << true;
    QTest::newRow("kind 6, image gone") << 6 << false << 1 << false << true;
    QTest::newRow("kind 10, image there, quick") << 10 << true << 1 << true << false;
    QTest::newRow("kind 0 (a disk)") << 0 << true << 2 << false << false;
    QTest::newRow("kind 11") << 11 << true << 2 << false << false;
}

void TestCloudSavedScan::restoreFollowsTheSourceKind()
{
    QFETCH(int, kind);
    QFETCH(bool, imageThere);
    QFETCH(int, mode);
    QFETCH(bool, restored);
    QFETCH(bool, hinted);
    const QString path = imageThere ? m_made : m_dir.filePath(QStringLiteral("gone.aff4"));
    // The zero fill also ends the path with a null character and leaves the stored counters at 0.
    // The path starts at byte 368 with two bytes per character, so one of 395 characters would
    // overwrite the kind at byte 1157.
    uint8_t h[2033] = {};
    h[3] = 8; // image type
    h[1157] = uint8_t(kind);
    h[1267] = uint8_t(mode);
    for (int i = 0; i < path.size(); ++i) {
        // Stores each UTF-16 unit with its low byte first: 'A' (0x0041) becomes 41 00.
        h[368 + 2 * i] = uint8_t(path.at(i).unicode() & 0xFF);
        h[369 + 2 * i] = uint8_t(path.at(i).unicode() >> 8);
    }
    // Nonzero start values make the later zero checks meaningful: the counters must really be
    // overwritten from the header.
    gApp.nFoundEntries = 5;
    gApp.nFoundFolders = 6;
    gApp.nFoundFiles = 7;
    gApp.nFoundBytes = 8;
    QStringList hints;
    ScanSourceEnvironment env;
    // The lambda writes into hints by reference, so hints has to outlive env.
    env.notifyMissing = [&hints](const QString& hint) { hints << hint; };
    CloudFileSys fs;
    QCOMPARE(bool(fs.RestoreScanInfo(h, sizeof h, env)), restored);
    QCOMPARE(hints, hinted ? QStringList{path} : QStringList());
    // The checks from here on hold for refused rows too: mode, counters, path and image type are
    // taken over even when the source is turned down. Rows switch between modes 1 and 2, so the
    // flag left by an earlier row must also be cleared.
    QCOMPARE(int(gApp.bQuickScanMode.load()), mode == 1 ? 1 : 0);
    QCOMPARE(int(gApp.bDeepScanMode.load()), mode == 2 ? 1 : 0);
    QCOMPARE(gApp.nFoundEntries.load() + gApp.nFoundFolders.load() + gApp.nFoundFiles.load(), 0u);
    QCOMPARE(gApp.nFoundBytes.load(), uint64_t(0));
    QCOMPARE(fs.strSourcePath, path);
    QCOMPARE(QString::fromUtf16(fs.szSourcePath), path);
    QCOMPARE(fs.nImageType, 8u);
}

} // namespace tst_cloud_saved_scan

// No widgets are used, so an application object without a GUI will do. The .moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_cloud_saved_scan::TestCloudSavedScan)
#include "tst_cloud_saved_scan.moc"
