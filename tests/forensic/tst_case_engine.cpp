// The case creation engine end to end: EWF images checked by ewf-tools and
// The Sleuth Kit, raw images and their fragments against the source, digests
// against md5sum/sha1sum/sha256sum, bad sectors, a stop, a full destination,
// the text report against a golden one, and the checks before a case.
#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/forensic/ForensicCreateCase.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <set>

namespace tst_case_engine {

using forensic::CaseRecord;

namespace {

QString Fixture()
{
    return AgTest::FixtureDir() + QStringLiteral("/imaging/mbr64.img");
}

// A file that cannot be opened gives an empty array, the same as an empty file. A missing image or
// report therefore shows up as a failed comparison in the calling test, not as an error here.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A disk node over a byte array; reads that touch a sector in `bad` fail.
struct MemoryDisk {
    QByteArray bytes;
    // Compared with the block numbers of a read, so these are 512-byte sector numbers as long as
    // the read uses a unit of 1.
    std::set<int64_t> bad;
    // A negative value means no stop and leaves the read counter untouched. With a value N, read
    // number N + 1 raises the global stop byte.
    int64_t stopAfterReads = -1;
    std::atomic<int64_t> reads{0};
    // The record is zero-filled first. The constructor copies the size text without a terminator,
    // 5 UTF-16 units or 10 bytes for "64 MB", and relies on the zeros behind it.
    DiskRecord record{};
    DriveNode node{};

    // The sector count follows from the data: 67108864 bytes / 512 = 131072 sectors for the whole
    // fixture. The node points at the record inside this same object, so the disk must stay where
    // it was built; the atomic member already rules out copying it.
    explicit MemoryDisk(QByteArray data) : bytes(std::move(data))
    {
        record.driveNumber = 128;
        record.sectorCount = uint64_t(bytes.size() / 512);
        record.sectorSizeFactor = 1;
        const QString size = QStringLiteral("64 MB");
        std::memcpy(record.sizeText, size.utf16(), size.size() * 2);
        node.kind = 0;
        node.record = &record;
    }
    // The returned function keeps a pointer to this disk, so the disk must outlive every engine or
    // thread that reads through it. It returns 1 for a full read and 0 for a failed one, and never
    // delivers part of a request.
    ForensicCreateCase::SectorRead Reader()
    {
        return [this](uint32_t unit, uint8_t, int64_t block, void* out, uint32_t n) {
            // The read that raises the stop byte is still served below, so the engine has to
            // notice the stop by itself after a successful read. The first test guards the
            // counter, so reads are counted only when a stop is wanted.
            if (stopAfterReads >= 0 && ++reads > stopAfterReads)
                gApp.bStopScan = 1;
            const int64_t size = 512 * int64_t(unit);
            const int64_t count = n / size;
            // One bad sector fails the whole request. A block of 8192 sectors holding a single bad
            // one returns nothing, and only smaller reads can recover the good sectors around it.
            for (int64_t s = block; s < block + count; ++s)
                if (bad.count(s))
                    return 0;
            if ((block + count) * size > bytes.size())
                return 0;
            std::memcpy(out, bytes.constData() + block * size, n);
            return 1;
        };
    }
};

// Upper case because the engine reports its digests that way and the tests compare the strings
// exactly.
QString Hex(const QByteArray& data, QCryptographicHash::Algorithm a)
{
    return QString::fromLatin1(FileHash::Hash(data, a).toHex().toUpper());
}

// Looks up the acquisition digest by its algorithm code; the tests use 2 for MD5, 3 for SHA-1, 5
// for SHA-256 and 12 for Keccak-224. A code the engine did not compute gives an empty string,
// which cannot equal a real digest, so a missing result fails the comparison.
QString Result(const ForensicCreateCase& e, int code)
{
    for (const auto& h : e.HashResults())
        if (h.code == code)
            return h.acquisition;
    return QString();
}

// Standard output and standard error are joined so that a failed check can print whatever the tool
// said. Without rc the exit code is dropped, and the caller has to judge by the text alone.
QString Tool(const QString& tool, const QStringList& args, int* rc = nullptr)
{
    const AgTest::ProcessResult r = AgTest::Run(tool, args, 600000);
    if (rc)
        *rc = r.exitCode;
    return QString::fromUtf8(r.out + r.err);
}

// Format 0 makes an EWF image and 1 a raw one. The end sector is exclusive: 2048 to 4096 means
// 2048 sectors, the last being 4095. Fields not set here keep the defaults of CaseRecord, and the
// tests override what they need before the run.
CaseRecord MakeRecord(const QString& dir, int format, int64_t first, int64_t end)
{
    CaseRecord r;
    r.nImageFormat = uint8_t(format);
    r.caseName = QStringLiteral("evidence");
    r.destination = dir;
    r.nHashAlgorithm = 5;
    r.nFirstSector = first;
    r.nEndSector = end;
    return r;
}

} // namespace

// The source image is loaded once and then only read. Each test that makes a case has its own
// temporary folder, and those that run the engine in this process also have their own disk, so
// case names cannot collide between tests. What they do share is process-wide: the stop byte and
// the write limit, which cleanup() puts back.
class TestCaseEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        gApp.nProductCode = kProductDataRecovery;
        QVERIFY2(QFile::exists(Fixture()), "fixture imaging-disks missing");
        // A missing tool fails the run here instead of skipping it. Qt Test runs no test function
        // after a failed initTestCase(), so absent tools cannot pass for a good result.
        for (const char* tool : {"ewfverify", "ewfinfo", "ewfexport", "mmls", "iconv"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)).constData());
        m_source = ReadAll(Fixture());
        // The sector numbers in the tests below count on exactly this size, which is 131072
        // sectors of 512 bytes.
        QCOMPARE(m_source.size(), 64 * 1024 * 1024);
    }
    // Runs after every test function and data row, also after a failed one. Without it a raised
    // stop byte would end the next case early, and the 5 MiB write limit would fail later cases
    // that have room enough.
    void cleanup()
    {
        gApp.bStopScan = 0;
        platform::WritableFile::SetWriteLimitForTests(-1);
    }

    void ewfImages_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("segmentBytes");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("verify");
        // A segment size of 0 asks for one undivided image. 131072 sectors is the whole disk,
        // which the partition check at the end of the test needs.
        QTest::newRow("level 0") << 0 << qint64(0) << qint64(131072) << false;
        QTest::newRow("level 1 verified") << 1 << qint64(0) << qint64(131072) << true;
        QTest::newRow("level 5") << 5 << qint64(0) << qint64(131072) << false;
        QTest::newRow("level 9") << 9 << qint64(0) << qint64(131072) << false;
        QTest::newRow("level 0 in 8 MiB segments") << 0 << qint64(8 << 20) << qint64(131072) << true;
        QTest::newRow("level 1 in 128 KiB segments") << 1 << qint64(128 << 10) << qint64(131072) << false;
        // 130001 is odd, so it is no multiple of any even chunk size, and the last chunk of the
        // image is a short one.
        QTest::newRow("range not a chunk multiple") << 5 << qint64(0) << qint64(130001) << false;
    }
    // Checks one image in several independent ways: the engine's digests against the source, the
    // stored checksums with ewfverify, the metadata with ewfinfo, and the content by exporting it
    // to raw and hashing that. An image that is wrong but consistent with itself passes ewfverify
    // and is caught by the comparisons with the source.
    void ewfImages()
    {
        QFETCH(int, level);
        QFETCH(qint64, segmentBytes);
        QFETCH(qint64, count);
        QFETCH(bool, verify);
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        CaseRecord r = MakeRecord(dir.path(), 0, 0, count);
        r.nCompressionLevel = uint8_t(level);
        r.bFragmented = segmentBytes ? 1 : 0;
        r.nFragmentSize = segmentBytes;
        r.bVerify = verify ? 1 : 0;
        r.caseNumber = QStringLiteral("CN-42");
        r.examinerName = QStringLiteral("Ana Ruiz");
        r.notes = QStringLiteral("seized: 2026");
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        engine.SetSkipBadSectors(0);
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Completed);
        const QByteArray range = m_source.left(int(count * 512));
        // The record asks for code 5 only, yet MD5 and SHA-1 must be there too: they come with
        // every case besides the chosen algorithm.
        QCOMPARE(Result(engine, 2), Hex(range, QCryptographicHash::Md5));
        QCOMPARE(Result(engine, 3), Hex(range, QCryptographicHash::Sha1));
        QCOMPARE(Result(engine, 5), Hex(range, QCryptographicHash::Sha256));
        // The limit applies to the finished file, headers and tables included, so the engine must
        // close a segment before the overhead pushes it past the size. More than one file shows
        // that the split really took place.
        if (segmentBytes) {
            QVERIFY(engine.ImageFiles().size() > 1);
            for (const QString& f : engine.ImageFiles())
                QVERIFY2(QFileInfo(f).size() <= segmentBytes, qPrintable(f));
        }
        // The tools get the first segment only and find the others by their extensions, so a wrong
        // name in the sequence makes them fail as well.
        const QString e01 = dir.path() + QStringLiteral("/evidence.E01");
        int rc = -1;
        const QString verified = Tool(QStringLiteral("ewfverify"), {QStringLiteral("-q"), e01}, &rc);
        QVERIFY2(rc == 0, qPrintable(verified));
        const QString info = Tool(QStringLiteral("ewfinfo"), {e01}, &rc);
        QVERIFY2(rc == 0, qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("CN-42")) && info.contains(QStringLiteral("Ana Ruiz")), qPrintable(info));
        QVERIFY2(info.contains(QString::number(count)), qPrintable(info));
        const QString raw = dir.path() + QStringLiteral("/export");
        // The -u option keeps ewfexport from asking questions, which would hang a test run. The
        // target is given without an extension because the tool adds .raw itself.
        Tool(QStringLiteral("ewfexport"),
             {QStringLiteral("-q"), QStringLiteral("-u"), QStringLiteral("-f"), QStringLiteral("raw"),
              QStringLiteral("-t"), raw, e01},
             &rc);
        QCOMPARE(rc, 0);
        QCOMPARE(Hex(ReadAll(raw + QStringLiteral(".raw")), QCryptographicHash::Sha256),
                 Hex(range, QCryptographicHash::Sha256));
        // mmls prints start sectors with ten digits, so this text is the partition at sector 2048.
        // It is looked for on the full disk only, not on the shortened range.
        if (count == 131072) {
            const QString mmls = Tool(QStringLiteral("mmls"), {QStringLiteral("-i"), QStringLiteral("ewf"), e01}, &rc);
            QVERIFY2(rc == 0 && mmls.contains(QStringLiteral("0000002048")), qPrintable(mmls));
        }
        // The report is UTF-16 without a terminator, so the length is passed as file size / 2. The
        // bytes from ReadAll live until the end of this statement, long enough for fromUtf16 to
        // copy them.
        const QString report =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(ReadAll(engine.ReportPath()).constData()),
                               int(QFileInfo(engine.ReportPath()).size() / 2));
        QCOMPARE(report.contains(QStringLiteral("Hash Verification Completed")), verify);
        // The search is case-sensitive: "Mismatch" does not contain "Match" with a capital M. Both
        // halves are needed, one to rule out a failed comparison and one to prove that a
        // comparison was written at all.
        if (verify)
            QVERIFY(!report.contains(QStringLiteral("Mismatch")) && report.contains(QStringLiteral("Match")));
    }

    // A stopped case must leave a properly closed image of what was read so far. The fourth read
    // raises the stop and still succeeds, but its block may reach neither the image nor the
    // digests: 3 * 8192 = 24576 sectors, or 12 MiB, remain.
    void stoppedEwfStaysReadable()
    {
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        disk.stopAfterReads = 3; // a stop after three blocks of 4 MiB
        CaseRecord r = MakeRecord(dir.path(), 0, 0, 131072);
        r.nCompressionLevel = 1;
        r.bVerify = 1;
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Stopped);
        QCOMPARE(engine.SectorsWritten(), uint64_t(3 * 8192));
        QCOMPARE(Result(engine, 2), Hex(m_source.left(3 * 4194304), QCryptographicHash::Md5));
        const QString e01 = dir.path() + QStringLiteral("/evidence.E01");
        int rc = -1;
        const QString info = Tool(QStringLiteral("ewfinfo"), {e01}, &rc);
        QVERIFY2(rc == 0, qPrintable(info));
        // ewfverify succeeds only if the shortened image carries complete tables and a stored hash
        // that fits the three blocks.
        const QString verified = Tool(QStringLiteral("ewfverify"), {QStringLiteral("-q"), e01}, &rc);
        QVERIFY2(rc == 0, qPrintable(verified));
        const QByteArray bytes = ReadAll(engine.ReportPath());
        const QString report =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        QVERIFY(report.contains(QStringLiteral("Acquisition Result: Stopped by the user")));
        // Verification was asked for, but a stopped case must not go on to it or claim it in the
        // report.
        QVERIFY(!report.contains(QStringLiteral("Hash Verification Completed")));
    }

    void rawSingleAndFragments()
    {
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        // A range that ends inside the last fragment and inside a read block.
        const int64_t first = 2048, end = 2048 + 20000;
        // 20000 sectors are 10240000 bytes. In fragments of 3145728 bytes that makes three full
        // files and a fourth of 802816; in read blocks of 8192 sectors it makes two full blocks
        // and one of 3616.
        const QByteArray range = m_source.mid(int(first * 512), int((end - first) * 512));
        QByteArray joined;
        for (int fragmented = 0; fragmented < 2; ++fragmented) {
            CaseRecord r = MakeRecord(dir.path(), 1, first, end);
            // Both runs write into the same folder, so they need different names; a second case
            // over existing files would fail.
            r.caseName = fragmented ? QStringLiteral("split") : QStringLiteral("single");
            r.bFragmented = uint8_t(fragmented);
            // Set for the single image too, where it must have no effect because the fragment flag
            // is 0.
            r.nFragmentSize = 3 << 20;
            r.bVerify = 1;
            r.nHashAlgorithm = 12; // Keccak-224
            ForensicCreateCase engine;
            engine.SetSectorReadForTests(disk.Reader());
            QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Completed);
            QVERIFY(engine.VerificationFinished());
            QCOMPARE(engine.ImageFiles().size(), fragmented ? 4 : 1);
            QByteArray image;
            // Joining the files in list order must give back the range byte for byte, so this also
            // checks the order of ImageFiles().
            for (const QString& f : engine.ImageFiles())
                image += ReadAll(f);
            QCOMPARE(image, range);
            for (const auto& h : engine.HashResults())
                QCOMPARE(h.verification, h.acquisition);
            QCOMPARE(Result(engine, 12), Hex(range, QCryptographicHash::Keccak_224));
            // The digests against the command-line tools.
            const QString path = engine.ImageFiles().first();
            // The tools hash one file at a time, so their digest equals the engine's only when the
            // whole range is in a single file. They print the digest, then spaces and the name;
            // the part before the first space is taken and raised to upper case.
            if (!fragmented) {
                for (const auto& t : {qMakePair(QStringLiteral("md5sum"), 2), qMakePair(QStringLiteral("sha1sum"), 3)})
                    QCOMPARE(Tool(t.first, {path}).section(QLatin1Char(' '), 0, 0).toUpper(), Result(engine, t.second));
            }
        }
    }

    void badSectorsAreZeroAndCounted_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("skip");
        QTest::addColumn<qint64>("expectedBad");
        QTest::newRow("raw, re-read") << 1 << 0 << qint64(3);
        // With re-reading only the three bad sectors are lost. With skipping, the whole read block
        // that failed is given up, 8192 sectors, most of which could have been read.
        QTest::newRow("raw, block skipped") << 1 << 1 << qint64(8192);
        QTest::newRow("ewf, re-read") << 0 << 0 << qint64(3);
        QTest::newRow("ewf, block skipped") << 0 << 1 << qint64(8192);
    }
    void badSectorsAreZeroAndCounted()
    {
        QFETCH(int, format);
        QFETCH(int, skip);
        QFETCH(qint64, expectedBad);
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        disk.bad = {8200, 8201, 9000}; // all in the second read block
        CaseRecord r = MakeRecord(dir.path(), format, 0, 32768);
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        engine.SetSkipBadSectors(skip);
        QSignalSpy badSignals(&engine, &ForensicCreateCase::BadSectorValue);
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Completed);
        QCOMPARE(qint64(engine.BadSectors()), expectedBad);
        // One signal per sector found bad by re-reading. A skipped block sends none, although its
        // sectors are counted.
        QCOMPARE(badSignals.count(), skip ? 0 : 3);
        QByteArray expected = m_source.left(32768 * 512);
        if (skip) {
            // The second block starts at sector 8192, byte 4194304, and is as long as it is far
            // from the start, so offset and length are the same number. Lost data becomes zeros in
            // place; nothing behind it moves.
            expected.replace(8192 * 512, 8192 * 512, QByteArray(8192 * 512, '\0'));
        } else {
            for (int s : {8200, 8201, 9000})
                expected.replace(s * 512, 512, QByteArray(512, '\0'));
        }
        // The digests must cover the zeros that were written, not the data that could not be read.
        // For EWF this is the check of the content, since its file does not hold the plain bytes
        // compared for raw below.
        QCOMPARE(Result(engine, 5), Hex(expected, QCryptographicHash::Sha256));
        const QByteArray bytes = ReadAll(engine.ReportPath());
        const QString report =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        // The line break is part of the search text, so an expected 3 is not satisfied by a longer
        // number such as 31.
        QVERIFY(report.contains(QStringLiteral("Bad Sectors: %1\n").arg(expectedBad)));
        if (format == 1)
            QCOMPARE(ReadAll(engine.ImageFiles().first()), expected);
    }

    void fullDestinationFails_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("raw") << 1;
        QTest::newRow("ewf") << 0;
    }
    void fullDestinationFails()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        CaseRecord r = MakeRecord(dir.path(), format, 0, 32768);
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        // 5 MiB lies between the first and the second read block of 4 MiB. A raw image takes one
        // block whole and runs out of room in the next, so the failure comes in the middle of the
        // image and not when the file is opened.
        platform::WritableFile::SetWriteLimitForTests(5 << 20);
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Failed);
        QVERIFY2(engine.Failure().contains(QStringLiteral("destination is full")), qPrintable(engine.Failure()));
    }

    void textReportEqualsGolden()
    {
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        // 100 sectors are 51200 bytes, far below the fragment size of 1 MiB, so the fragmented
        // case ends up with one file. The non-ASCII examiner name below also puts the text
        // encoding to the test.
        CaseRecord r = MakeRecord(dir.path(), 1, 0, 100);
        r.bFragmented = 1;
        r.nFragmentSize = 1 << 20;
        r.bVerify = 1;
        r.nHashAlgorithm = 10;
        r.caseNumber = QStringLiteral("2026-117");
        r.evidenceNumber = QStringLiteral("E-3");
        r.examinerName = QStringLiteral("Jörg Öberg");
        r.notes = QStringLiteral("note: with a colon");
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Completed);
        const QByteArray raw = ReadAll(engine.ReportPath());
        // The report must start with its text, without a byte order mark.
        QVERIFY(!raw.startsWith("\xFF\xFE"));
        int rc = -1;
        const AgTest::ProcessResult conv =
            AgTest::Run(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-16LE"),
                                                  QStringLiteral("-t"), QStringLiteral("UTF-8"), engine.ReportPath()});
        rc = conv.exitCode;
        QCOMPARE(rc, 0);
        QString text = QString::fromUtf8(conv.out);
        // What changes from run to run is replaced before the comparison. The dot does not match a
        // line break, so a replacement stays within its line, and \1 keeps the label, which leaves
        // its wording and place under test.
        text.replace(QRegularExpression(QStringLiteral("(Acquisition (Started|Finished): ).*")),
                     QStringLiteral("\\1TIME"));
        text.remove(QRegularExpression(QStringLiteral("Elapsed: .*\n")));
        // The fixture disk is made anew on each machine (file-system ids,
        // random file contents): its digests are checked against md5sum and
        // sha1sum by the other tests, here only their place.
        text.replace(QRegularExpression(QStringLiteral("(Hash: )[0-9A-F]+")), QStringLiteral("\\1DIGEST"));
        text.replace(dir.path(), QStringLiteral("DIR"));
        const QString golden =
            QString::fromUtf8(ReadAll(AgTest::SourceDir() + QStringLiteral("/tests/forensic/data/case-report.txt")));
        // Written before the comparison because a failed QCOMPARE leaves the function at once. The
        // file in the build folder can then be compared with the golden one.
        if (text != golden) {
            QFile out(AgTest::BinaryDir() + QStringLiteral("/case-report.actual.txt"));
            if (out.open(QIODevice::WriteOnly))
                out.write(text.toUtf8());
        }
        QCOMPARE(text, golden);
        // The PDF lines keep the pairs, the value without its ": ".
        QVERIFY(engine.ReportLines().contains(qMakePair(QStringLiteral("Notes"), QStringLiteral("notewith a colon"))));
    }

    // An E01 case of a segment: its report names the range the image holds
    // (not only the evidence's size) and the program by its own name.
    void textReportNamesTheRange()
    {
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        CaseRecord r = MakeRecord(dir.path(), 0, 2048, 4096);
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Completed);
        const AgTest::ProcessResult conv =
            AgTest::Run(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-16LE"),
                                                  QStringLiteral("-t"), QStringLiteral("UTF-8"), engine.ReportPath()});
        QCOMPARE(conv.exitCode, 0);
        // Searching a list of lines compares whole lines. "Acquired Sector Count: 2048" therefore
        // cannot be met by a longer number, and a carriage return at a line end would fail the
        // test.
        const QStringList lines = QString::fromUtf8(conv.out).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Total Sectors: 131072")));
        QVERIFY(lines.contains(QStringLiteral("Acquired Sectors: 2048 - 4095")));
        QVERIFY(lines.contains(QStringLiteral("Acquired Sector Count: 2048")));
        QVERIFY(lines.contains(QStringLiteral("Created Using: Veltran Data Recovery")));
        QVERIFY(!conv.out.contains("Windows"));
    }

    void destinationChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain name") << "case1" << false << false << "";
        QTest::newRow("slash") << "a/b" << false << false << "'/'";
        QTest::newRow("dot dot") << "..x" << false << false << "'..'";
        QTest::newRow("control") << QStringLiteral("a\nb") << false << false << "control";
        // A single space, not an empty string: a name of nothing but white space has to be refused
        // as well.
        QTest::newRow("empty") << " " << false << false << "case name";
        QTest::newRow("existing case file") << "case1" << true << false << "exists already";
        QTest::newRow("missing folder") << "case1" << false << true << "does not exist";
    }
    // Asks only for the check before a case and runs no engine. An empty reason in a row means the
    // destination must be accepted; otherwise the answer must contain that text.
    void destinationChecks()
    {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(bool, missingFolder);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // 1 MiB is 2048 sectors, the same as the end sector of the record, so the range itself
        // gives no cause for refusal.
        MemoryDisk disk(m_source.left(1 << 20));
        disk.record.driveNumber = 250; // a disk this machine does not have
        CaseRecord r = MakeRecord(missingFolder ? dir.path() + QStringLiteral("/no") : dir.path(), 0, 0, 2048);
        r.caseName = name;
        if (existing) {
            // The file in the way is the report, not the image. Its name must be free too, even
            // though the case would make an .E01.
            QFile f(dir.path() + QStringLiteral("/case1.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString why = forensic::CheckCaseDestination(r, &disk.node);
        if (reason.isEmpty())
            QVERIFY2(why.isEmpty(), qPrintable(why));
        else
            QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // Calls RunCase without asking CheckCaseDestination first, so the engine itself must refuse to
    // open a file that exists. Comparing the content catches an engine that reports failure but
    // has already emptied the file.
    void existingFilesAreNeverReplaced()
    {
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        QFile f(dir.path() + QStringLiteral("/evidence.E01"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
        f.close();
        CaseRecord r = MakeRecord(dir.path(), 0, 0, 64);
        ForensicCreateCase engine;
        engine.SetSectorReadForTests(disk.Reader());
        QCOMPARE(engine.RunCase(r, &disk.node), ForensicCreateCase::End::Failed);
        QCOMPARE(ReadAll(dir.path() + QStringLiteral("/evidence.E01")), QByteArray("keep"));
    }

    // The probe runs a case over the fixture mapped as a disk: a volume as a
    // raw image and the whole disk as EWF, then reads the EWF
    // image's details back.
    void probeCaseOverMappedDisk()
    {
        QTemporaryDir dir;
        const AgTest::ProcessResult dd =
            AgTest::Run(AgTest::ProbePath(),
                        {QStringLiteral("case"), Fixture(), dir.path(), QStringLiteral("--name=vol"),
                         QStringLiteral("--format=dd"), QStringLiteral("--volume=3"), QStringLiteral("--verify")},
                        600000);
        QVERIFY2(dd.exitCode == 0, dd.err.constData());
        // The third volume of the drive list (after the ext4 logical and its
        // partition): the FAT32 primary at 2048.
        const QByteArray volume = m_source.mid(2048 * 512, 69632 * 512);
        QCOMPARE(ReadAll(dir.path() + QStringLiteral("/vol.001")), volume);
        QVERIFY2(dd.out.contains("5 SHA256 " + Hex(volume, QCryptographicHash::Sha256).toLatin1()), dd.out.constData());
        const AgTest::ProcessResult rawDetails =
            AgTest::Run(AgTest::ProbePath(), {QStringLiteral("case-details"), dir.path() + QStringLiteral("/vol.001")});
        QVERIFY2(rawDetails.exitCode == 0 && rawDetails.out.contains("I\tSectors\t69632\n")
                     && rawDetails.out.contains("I\tFile System\tFAT32\n")
                     && rawDetails.out.contains("I\tBytes Per Sector\t512\n"),
                 rawDetails.out.constData());
        const AgTest::ProcessResult e01 =
            AgTest::Run(AgTest::ProbePath(),
                        {QStringLiteral("case"), Fixture(), dir.path(), QStringLiteral("--name=disk"),
                         QStringLiteral("--format=e01"), QStringLiteral("--compression=9"),
                         QStringLiteral("--detail=case=K-9"), QStringLiteral("--detail=notes=  two words  ")},
                        600000);
        QVERIFY2(e01.exitCode == 0, e01.err.constData());
        const AgTest::ProcessResult details = AgTest::Run(
            AgTest::ProbePath(), {QStringLiteral("case-details"), dir.path() + QStringLiteral("/disk.E01")});
        QVERIFY2(details.exitCode == 0, details.err.constData());
        // The spaces around the notes are given on the command line and must be gone when the
        // details are read back. The MD5 row must equal the digest of the whole source.
        QVERIFY2(details.out.contains("E\tCase Number\tK-9\n") && details.out.contains("E\tNotes\ttwo words\n")
                     && details.out.contains("I\tMD5 Hash\t" + Hex(m_source, QCryptographicHash::Md5).toLatin1()),
                 details.out.constData());
        // A second run with the same name replaces nothing.
        const AgTest::ProcessResult again =
            AgTest::Run(AgTest::ProbePath(), {QStringLiteral("case"), Fixture(), dir.path(),
                                              QStringLiteral("--name=disk"), QStringLiteral("--format=e01")});
        QCOMPARE(again.exitCode, 1);
        QVERIFY2(again.err.contains("exists already"), again.err.constData());
    }

    void caseDetailsMatchEwfinfo_data()
    {
        QTest::addColumn<QString>("image");
        for (const char* name : {"dfvfs-ext2.E01", "dfvfs-ext2.split.E01", "e01rs-mimage.E01", "tsk-image.E01",
                                 "velocidex-test.ntfs.dd.E01"})
            QTest::newRow(name) << AgTest::TestDataDir() + QStringLiteral("/image-formats/") + QLatin1String(name);
    }
    void caseDetailsMatchEwfinfo()
    {
        QFETCH(QString, image);
        // These images are optional, so a missing one skips its row, unlike the fixture and the
        // tools, which fail the run.
        if (!QFile::exists(image))
            QSKIP("shared test image missing");
        const AgTest::ProcessResult probe = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("case-details"), image});
        QVERIFY2(probe.exitCode == 0, probe.err.constData());
        QMap<QString, QString> rows;
        for (const QString& line : QString::fromUtf8(probe.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows.insert(line.section(QLatin1Char('\t'), 1, 1), line.section(QLatin1Char('\t'), 2));
        QMap<QString, QString> info;
        for (const QString& line : Tool(QStringLiteral("ewfinfo"), {image}).split(QLatin1Char('\n'))) {
            // Split at the first colon only, so that values with colons of their own, such as
            // times, are kept. Headings and blank lines have no colon and drop out.
            const int colon = line.indexOf(QLatin1Char(':'));
            if (colon > 0)
                info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
        }
        const QList<QPair<QString, QString>> pairs{{"Case Number", "Case number"},
                                                   {"Evidence Number", "Evidence number"},
                                                   {"Examiner Name", "Examiner name"},
                                                   {"Unique Description", "Description"},
                                                   {"Notes", "Notes"},
                                                   {"Sectors", "Number of sectors"},
                                                   {"Bytes Per Sector", "Bytes per sector"},
                                                   {"MD5 Hash", "MD5"}};
        for (const auto& p : pairs)
            QVERIFY2(rows.value(p.first).trimmed().compare(info.value(p.second), Qt::CaseInsensitive) == 0,
                     qPrintable(p.first + QStringLiteral(": ") + rows.value(p.first) + QStringLiteral(" vs ")
                                + info.value(p.second)));
    }

    // The thread: a stop set before it starts runs nothing and clears both
    // bytes; a normal run relays each browser line once, also when run twice.
    void threadRunsAndRelays()
    {
        QTemporaryDir dir;
        MemoryDisk disk(m_source);
        CaseRecord r = MakeRecord(dir.path(), 1, 0, 64);
        ThreadForensicCreateCase thread;
        thread.Engine().SetSectorReadForTests(disk.Reader());
        QSignalSpy finished(&thread, &ThreadForensicCreateCase::FinishImageCreate);
        QSignalSpy lines(&thread, &ThreadForensicCreateCase::OnTextWriteInBrowser);
        gApp.bStopScan = 1;
        thread.StartCase(r, &disk.node);
        QVERIFY(thread.wait(600000));
        // Waiting for the thread does not deliver signals queued to this one; they arrive when its
        // events are processed. The counts are therefore read after this call.
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        // The argument tells whether the case was stopped: true here, false after the normal runs
        // at the end.
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(int(gApp.bStopScan), 0);
        QCOMPARE(int(gApp.bScanThreadRunning), 0);
        // Not even the report may exist, since the stop came before the case began.
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/evidence.txt")));
        for (int run = 0; run < 2; ++run) {
            // The same thread object runs twice under new names. If each start connected the relay
            // again, the second run would deliver every line twice and its count would be double
            // the number of report lines.
            r.caseName = QStringLiteral("run%1").arg(run);
            lines.clear();
            thread.StartCase(r, &disk.node);
            QVERIFY(thread.wait(600000));
            QCoreApplication::processEvents();
            QCOMPARE(thread.Engine().LastEnd(), ForensicCreateCase::End::Completed);
            QCOMPARE(lines.count(), thread.Engine().ReportLines().size());
        }
        // One finish from the stopped start and one from each of the two runs.
        QCOMPARE(finished.count(), 3);
        QCOMPARE(finished.last().first().toBool(), false);
    }

    // Segments 1 to 99 take two digits, then two letters count in base 26: 100 is AA, 125 is AZ,
    // 126 is BA. After 676 names the first letter moves on, so 100 + 676 = 776 is .FAA. The
    // letters E to Z give 22 * 676 = 14872 names, which ends at 99 + 14872 = 14971; from there the
    // plain number follows the E.
    void fileNames()
    {
        const QList<QPair<uint32_t, QString>> segments{{1, ".E01"},   {9, ".E09"},     {10, ".E10"},      {99, ".E99"},
                                                       {100, ".EAA"}, {125, ".EAZ"},   {126, ".EBA"},     {775, ".EZZ"},
                                                       {776, ".FAA"}, {14971, ".ZZZ"}, {14972, ".E14972"}};
        for (const auto& s : segments)
            QCOMPARE(ForensicCreateCase::SegmentFileName(s.first), s.second);
        // Padded to three digits at least, not cut to three: fragment 1000 takes a fourth digit
        // instead of starting over.
        const QList<QPair<uint32_t, QString>> fragments{
            {1, ".001"}, {9, ".009"}, {10, ".010"}, {100, ".100"}, {1000, ".1000"}};
        for (const auto& f : fragments)
            QCOMPARE(ForensicCreateCase::FragmentExtension(f.first), f.second);
    }

private:
    // Each disk takes this array by value, but Qt shares the bytes until one side writes. The
    // disks only read, so the 64 MiB are not copied for every test that uses the full image.
    QByteArray m_source;
};

} // namespace tst_case_engine

// Makes a QCoreApplication without a display, which the thread test needs for processEvents().
QTEST_GUILESS_MAIN(tst_case_engine::TestCaseEngine)
#include "tst_case_engine.moc"
