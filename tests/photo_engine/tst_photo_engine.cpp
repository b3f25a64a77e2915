// The repair passes over lists of photos: statuses, output rows and their
// order, names that never clash, a stop in the middle, the HEIC sample pass;
// the save names and the wipe of the work folders; fennolite-probe.
#include "photo_repair/engine/RepairThread.h"
#include "photo_repair/engine/SaveFile.h"
#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/jpeg/JpegRepair.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace tst_photo_engine {

namespace {

// Builds a one-colour JPEG of w x h pixels. The seed picks the hue as seed * 47 modulo 360, so
// seeds 3 and 4 give hues 141 and 188. Pictures of the same size but another seed therefore differ
// in their bytes, and a test can tell which one came out.
QByteArray MakeJpeg(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((seed * 47) % 360, 200, 200));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    // As cameras store their previews: no APP0, the tables first.
    const int app0 = (uchar(data[4]) << 8) | uchar(data[5]);
    // The length field at bytes 4 and 5 counts itself but not the two marker bytes, so the APP0
    // segment ends at 4 + length. With a length of 16, bytes 0 and 1 (the start marker) are kept
    // and the copy resumes at byte 20, on the next marker.
    return data.left(2) + data.mid(4 + app0);
}

// Low byte first, to match the "II" byte order of the TIFF headers built below. The buffer must
// already reach past off + 1; callers size it beforehand.
void Put16(QByteArray& b, int off, uint16_t v)
{
    b[off] = char(v);
    b[off + 1] = char(v >> 8);
}
// The 32-bit form of Put16, also low byte first: 256 is stored as 00 01 00 00.
void Put32(QByteArray& b, int off, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[off + i] = char(v >> (8 * i));
}

// A little-endian TIFF-structured RAW: IFD0 points at FIRST, IFD1 at SECOND.
QByteArray TwoPreviewRaw(const QByteArray& first, const QByteArray& second)
{
    // The header is the "II" mark, the number 42 and the offset 8 of the first directory. The 256
    // bytes leave room for both directories, at 8 to 37 and at 100 to 129, so the first picture
    // starts at a fixed offset whatever its size.
    QByteArray b = QByteArray::fromHex("49492a0008000000");
    b.resize(256);
    // Writes a directory of two 12-byte entries at the given offset: tag 513 holds where a JPEG
    // starts and tag 514 its length, both of type 4 (32-bit) and count 1. The offset of the next
    // directory follows at + 26; 0 ends the chain.
    auto ifd = [&](int at, uint32_t start, uint32_t length, uint32_t next) {
        Put16(b, at, 2);
        Put16(b, at + 2, 513);
        Put16(b, at + 4, 4);
        Put32(b, at + 6, 1);
        Put32(b, at + 10, start);
        Put16(b, at + 14, 514);
        Put16(b, at + 16, 4);
        Put32(b, at + 18, 1);
        Put32(b, at + 22, length);
        Put32(b, at + 26, next);
    };
    // The offsets must agree with the concatenation in the return statement. For a first picture
    // of 700 bytes, IFD0 says start 256 and length 700, and IFD1 at 100 says start 956.
    ifd(8, 256, uint32_t(first.size()), 100);
    ifd(100, uint32_t(256 + first.size()), uint32_t(second.size()), 0);
    return b + first + second + QByteArray(32, '\0');
}

// A photo with an EXIF thumbnail, written by exiftool.
QByteArray WithThumbnail(const QByteArray& photo, const QByteArray& thumbnail)
{
    // The folder and both files vanish when the function returns, so the result is read back into
    // memory first. The "<=" form makes exiftool take the tag's value from the contents of t.jpg,
    // and -overwrite_original keeps it from leaving a backup copy. initTestCase has made sure that
    // the tool is there.
    QTemporaryDir dir;
    AgTest::WriteAll(dir.path() + "/p.jpg", photo);
    AgTest::WriteAll(dir.path() + "/t.jpg", thumbnail);
    AgTest::Run(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-Make=TestCam",
                                             "-ThumbnailImage<=" + dir.path() + "/t.jpg", dir.path() + "/p.jpg"});
    return AgTest::ReadAll(dir.path() + "/p.jpg");
}

QString Shared(const QString& name)
{
    return AgTest::TestDataDir() + "/heic/" + name;
}

// Blanks the item entries of the first iloc box while leaving the box in place. The photo is taken
// by value, so the caller's bytes stay whole.
QByteArray WithItemLocationsZeroed(QByteArray d)
{
    const int at = d.indexOf("iloc");
    // The four bytes in front of a box's type hold its size, high byte first, counted from the
    // size field itself.
    const int size = (uchar(d[at - 4]) << 24) | (uchar(d[at - 3]) << 16) | (uchar(d[at - 2]) << 8) | uchar(d[at - 1]);
    // at + 12 skips the type, the version and flags, the field widths and a 16-bit item count; at
    // - 4 + size is the end of the box. With the type at 100 and a size of 60, bytes 112 to 155
    // are zeroed. Since the size survives, the boxes behind can still be reached.
    std::fill(d.begin() + at + 12, d.begin() + at - 4 + size, '\0');
    return d;
}

QByteArray SlicesOnly(const QByteArray& d)
{
    // Drops everything in front of the first coded slice: its boxes, and with them the layout of
    // the tiles. Stepping back 4 bytes keeps the length in front of the slice, which
    // heicSamplePass reads to find the slice's middle. The searched bytes must occur in the photo.
    return d.mid(d.indexOf(QByteArray::fromHex("2801af")) - 4);
}

// Receives the thread's signals on the test's thread.
class Receiver : public QObject {
public:
    QVector<int> statusRows;
    QVector<RepairOutput> outputs;
    // Rows, by their index in the list, for which the thread announced a custom button. The tests
    // expect these to be the rows that end as kRowInvalid.
    QVector<int> customButtons;
    // Set once a status slot has run on a thread other than the receiver's, and not cleared again,
    // so one wrong delivery among many still shows.
    bool offThread = false;
    // Must be called before StartRepair, or early signals are missed. Passing this as the context
    // object makes Qt queue signals emitted on the repair thread and run the slots on the
    // receiver's own thread. The vectors therefore need no lock, but they fill only while that
    // thread processes events.
    void Connect(QRepairThread& t)
    {
        connect(&t, &QRepairThread::RowStatusChanged, this, [this](int row, int, const QString&) {
            statusRows << row;
            offThread |= QThread::currentThread() != thread();
        });
        connect(&t, &QRepairThread::OutputAdded, this, [this](const RepairOutput& o) { outputs << o; });
        connect(&t, &QRepairThread::setCustomButton, this, [this](int row) { customButtons << row; });
    }
};

// Makes a list entry as the thread takes it. The id is a key chosen by the caller and is not the
// position in the list: the tests use ids such as 1, 7 and 99, while outputs and button signals
// are compared with positions counted from 0.
RepairRow Row(int id, const QString& path, bool checked = true)
{
    RepairRow row;
    row.id = id;
    row.name = QFileInfo(path).fileName();
    row.path = path;
    row.checked = checked;
    return row;
}

// Engine and pass state are reached through functions and outlive any one QRepairThread, so
// settings would carry over between tests. heicSamplePass, for one, switches the HEIC sample mode
// on and does not switch it off itself.
void ResetModes()
{
    EngineState().nJpegSampleMode = 0;
    EngineState().nHeicSampleMode = 0;
    EngineState().nAbortRequested = 0;
    PassState().nQueueFailedRows = 0;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per row of it. The tests drive the code at three levels: a
// whole QRepairThread pass, direct calls of the save and dispatch functions, and the
// fennolite-probe program as a separate process.
class TstPhotoEngine : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests. A failure here keeps Qt Test from running any of them, which is
    // wanted because WithThumbnail cannot build its photos without exiftool.
    void initTestCase()
    {
        if (!AgTest::HaveTool(QStringLiteral("exiftool")))
            QFAIL(AgTest::MissingTool(QStringLiteral("exiftool")));
    }
    // Runs before every test function, and again before each data row of one, so a row cannot
    // inherit the mode of the row ahead of it.
    void init() { ResetModes(); }

    // One normal pass over a list of every kind of row.
    void normalPass()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The widths differ within each pair, so the expected order (widest first) can be told
        // from the stored order.
        const QByteArray wide = MakeJpeg(64, 48, 1), narrow = MakeJpeg(16, 12, 2);
        const QByteArray other = MakeJpeg(40, 30, 3), otherSmall = MakeJpeg(8, 6, 4);
        // Two folders holding files of the same name, to make output names clash within one pass.
        QDir(dir.path()).mkpath("card1");
        QDir(dir.path()).mkpath("card2");
        // One source file and what the pass must make of it: the status, and the types of its
        // outputs in the order they are listed. The name is relative to the temporary folder.
        struct Case {
            QString name;
            QByteArray data;
            bool checked;
            int status;
            QStringList types;
        };
        const QByteArray iphone11 = AgTest::ReadAll(Shared("exifsamples-IMG_5195.HEIC"));
        // 64 KiB from a xorshift generator with a fixed start value: the bytes look random but are
        // the same in every run. The start value must not be 0, since shifts and XORs would then
        // yield nothing but zeros.
        QByteArray noise(64 * 1024, '\0');
        quint32 x = 2463534242u;
        for (char& c : noise) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = char(x);
        }
        // The position in this list matters. Later checks address rows by index, such as 4 for
        // phone.HEIC, 5 for nokia.heic, 7 for photo.Jpg and 13 for plain.NEF. A case put in the
        // middle shifts them, so add new ones at the end.
        const QVector<Case> cases = {
            {"a.b.ARW", TwoPreviewRaw(wide, narrow), true, kRowRepaired, {"Extracted", "Thumbnail"}},
            {"a.c.ARW", TwoPreviewRaw(otherSmall, other), true, kRowRepaired, {"Extracted", "Thumbnail"}},
            {"card1/IMG.ARW", TwoPreviewRaw(wide, narrow), true, kRowRepaired, {"Extracted", "Thumbnail"}},
            {"card2/IMG.ARW", TwoPreviewRaw(other, otherSmall), true, kRowRepaired, {"Extracted", "Thumbnail"}},
            {"phone.HEIC", WithItemLocationsZeroed(iphone11), true, kRowRepaired, {"Repaired"}},
            {"nokia.heic", AgTest::ReadAll(Shared("nokia-cheers_1440x960.heic")), true, kRowInvalid, {}},
            {"notes.txt", "hello", true, kRowNoOutput, {}},
            {"photo.Jpg", MakeJpeg(8, 8, 5), true, kRowNoOutput, {}},
            {"card1/DSC.jpg", MakeJpeg(48, 32, 6), true, kRowRepaired, {"Repaired"}},
            {"card2/DSC.jpg", MakeJpeg(32, 48, 7), true, kRowRepaired, {"Repaired"}},
            {"exif.jpg",
             WithThumbnail(MakeJpeg(160, 120, 8), MakeJpeg(40, 30, 9)),
             true,
             kRowRepaired,
             {"Repaired", "Thumbnail"}},
            {"small.heif", AgTest::ReadAll(Shared("exifsamples-samplefilehub.heif")), true, kRowNoOutput, {}},
            {"skipped.NEF", TwoPreviewRaw(wide, narrow), false, kRowNotProcessed, {}},
            // No Nikon maker note: the first image of the file alone.
            {"plain.NEF", TwoPreviewRaw(wide, narrow), true, kRowRepaired, {"Extracted"}},
            {"broken.ARW",
             QByteArray(16, 'x') + QByteArray::fromHex("ffd8ffdb0004") + QByteArray(64, 'z')
                 + QByteArray::fromHex("ffd9") + QByteArray(32, '\0'),
             true,
             kRowNoOutput,
             {}},
            {"empty.CR2", QByteArray(), true, kRowEmpty, {}},
            // Named .jpg, nothing of a JPEG inside: no sample can help.
            {"notes.jpg", "Shopping list: bread, milk, eggs.\n", true, kRowNotPhoto, {}},
            {"noise.jpg", noise, true, kRowNotPhoto, {}},
            {"empty.jpg", QByteArray(), true, kRowEmpty, {}},
        };
        QVector<RepairRow> rows;
        QHash<QString, QByteArray> hashes;
        for (int i = 0; i < cases.size(); ++i) {
            const QString path = dir.path() + "/" + cases[i].name;
            QVERIFY(AgTest::WriteAll(path, cases[i].data));
            // Taken before the pass, to prove afterwards that the source files were not written
            // to.
            hashes[path] = AgTest::Sha256OfFile(path);
            rows << Row(i + 1, path, cases[i].checked);
        }
        // A named pipe with the suffix of a RAW file. Opening a pipe for reading normally blocks
        // until somebody writes to it, so a pass that treated it as a plain file could hang until
        // the timeout below.
        AgTest::Fifo fifo(dir.path() + "/pipe.NEF");
        QVERIFY(fifo.Made());
        rows << Row(99, fifo.Path());

        QRepairThread thread;
        Receiver receiver;
        receiver.Connect(thread);
        QSignalSpy completed(&thread, &QRepairThread::ProcessCompleted);
        // Kept apart from the source folder, so the path check further down can tell an output
        // from a source.
        QTemporaryDir work;
        thread.SetWorkFolder(work.path());
        // Rows, work folder and signal connections are all set up before StartRepair, as the
        // thread works on them from then on. Results are read back only after WaitForThreadEnd has
        // seen the thread finish.
        thread.SetRows(rows);
        thread.StartRepair();
        QVERIFY(AgTest::WaitForThreadEnd(thread, 300000));
        QCOMPARE(completed.count(), 1);
        QVERIFY(!receiver.offThread);

        const QVector<RepairRow> done = thread.Rows();
        const QVector<RepairOutput> outputs = thread.Outputs();
        // Each output in the final list must also have been announced by a signal, with none
        // announced twice.
        QCOMPARE(receiver.outputs.size(), outputs.size());
        // Shared by all rows, so a clash between two different photos is caught as well as one
        // within a photo.
        QSet<QString> paths;
        for (int i = 0; i < cases.size(); ++i) {
            QVERIFY2(
                done[i].status == cases[i].status,
                qPrintable(QStringLiteral("%1: %2 %3").arg(cases[i].name).arg(done[i].status).arg(done[i].reason)));
            // A row that failed must tell the user why. Repaired rows and rows that were not
            // processed are exempt.
            if (cases[i].status != kRowRepaired && cases[i].status != kRowNotProcessed)
                QVERIFY2(!done[i].reason.isEmpty(), qPrintable(cases[i].name));
            // Repaired and invalid rows come back unticked, all others ticked. By this formula
            // skipped.NEF, which went in unticked, is expected to be ticked after the pass.
            QCOMPARE(done[i].checked, !(cases[i].status == kRowRepaired || cases[i].status == kRowInvalid));
            QStringList types;
            for (const RepairOutput& o : outputs) {
                // o.row is the index into the row list, not the row's id: outputs of the first
                // photo carry 0 although its id is 1.
                if (o.row != i)
                    continue;
                types << o.type;
                QVERIFY2(!paths.contains(o.path), qPrintable(o.path)); // no two outputs share a file
                paths.insert(o.path);
                QVERIFY(QFileInfo(o.path).isFile());
                QVERIFY(o.path.startsWith(work.path() + "/"));
            }
            QVERIFY2(types == cases[i].types, qPrintable(cases[i].name + ": " + types.join(',')));
            QCOMPARE(AgTest::Sha256OfFile(rows[i].path), hashes[rows[i].path]); // sources unchanged
        }
        // The FIFO's row was appended behind the cases, so the loop above does not cover it.
        QCOMPARE(done.last().status, int(kRowNoOutput)); // the FIFO
        // Index 5 is nokia.heic, the one case that ends as kRowInvalid. The other failures, such
        // as notes.jpg or empty.CR2, must not offer the button.
        QCOMPARE(receiver.customButtons, QVector<int>{5});
        QVERIFY(done[7].reason.contains("Jpg"));

        // The widest preview comes first, with its own resolution; a.b and a.c
        // keep their own previews.
        auto outputOf = [&](int row, int k) {
            // Finds the k-th output of a row, both counted from 0. value() yields a default output
            // when there is none, so a missing one fails the comparison instead of reading past
            // the list.
            QVector<RepairOutput> list;
            for (const RepairOutput& o : outputs)
                if (o.row == row)
                    list << o;
            return list.value(k);
        };
        // Resolutions are written height first: the 64 x 48 picture reads "48x64".
        QCOMPARE(outputOf(0, 0).resolution, QString("48x64"));
        // Compared byte for byte: a preview is cut out of the RAW file as it is, not encoded
        // again.
        QCOMPARE(AgTest::ReadAll(outputOf(13, 0).path), wide);
        QCOMPARE(AgTest::ReadAll(outputOf(0, 0).path), wide);
        QCOMPARE(AgTest::ReadAll(outputOf(1, 0).path), other); // stored second, shown first
        QCOMPARE(outputOf(1, 1).resolution, QString("6x8"));
        QCOMPARE(AgTest::ReadAll(outputOf(2, 1).path), narrow);
        QCOMPARE(AgTest::ReadAll(outputOf(3, 0).path), other);
        QCOMPARE(outputOf(4, 0).resolution, QString("3313x2566"));
        QVERIFY(HeicDecodes(outputOf(4, 0).path));
        // Two photos of one name from two folders keep an output each.
        QCOMPARE(QFileInfo(outputOf(8, 0).path).fileName(), QString("DSC.jpg"));
        // The second photo of the same name gets a number in front of its suffix, counted from 2.
        QCOMPARE(QFileInfo(outputOf(9, 0).path).fileName(), QString("DSC(2).jpg"));
        QCOMPARE(outputOf(9, 0).resolution, QString("48x32"));
        QVERIFY(outputOf(10, 1).name.contains("_[T1]"));
        QCOMPARE(outputOf(10, 1).resolution, QString("30x40"));
        // The preview that does not decode left no file behind.
        QVERIFY(!QFileInfo::exists(work.path() + "/broken_1.jpg"));
    }

    // A stop while the third of five files starts: the first two keep their
    // results, the third and every later row read 1.
    void stopMidPass()
    {
        // Five small RAW files, each of which would be repaired if the pass ran to its end.
        QTemporaryDir dir;
        QVector<RepairRow> rows;
        for (int i = 0; i < 5; ++i) {
            const QString path = dir.path() + QStringLiteral("/shot%1.ARW").arg(i);
            QVERIFY(AgTest::WriteAll(path, TwoPreviewRaw(MakeJpeg(32, 24, i), MakeJpeg(8, 6, i))));
            rows << Row(i + 1, path);
        }
        QRepairThread thread;
        connect(
            &thread, &QRepairThread::ShowProgressLabel, &thread,
            [&thread](const QString& progress, const QString&) {
                // The direct connection runs this on the repair thread, inside the emission for
                // the third file. A queued call would reach the main thread at some later moment,
                // when more files might already be done, and the expected statuses would depend on
                // timing.
                if (progress.contains("3 of 5"))
                    thread.RequestStop();
            },
            Qt::DirectConnection);
        QSignalSpy aborted(&thread, &QRepairThread::AbortProcess);
        QSignalSpy completed(&thread, &QRepairThread::ProcessCompleted);
        QTemporaryDir work;
        thread.SetWorkFolder(work.path());
        thread.SetRows(rows);
        thread.StartRepair();
        QVERIFY(AgTest::WaitForThreadEnd(thread, 120000));
        // A pass ends with one of two signals: a stopped one must report AbortProcess once and
        // must not report ProcessCompleted.
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(completed.count(), 0);
        const QVector<RepairRow> done = thread.Rows();
        const QVector<int> expected = {kRowRepaired, kRowRepaired, kRowNotProcessed, kRowNotProcessed,
                                       kRowNotProcessed};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(done[i].status, expected[i]);
        // Rows 0 and 1 finished before the stop; a later row must not have left an output in the
        // list.
        for (const RepairOutput& o : thread.Outputs())
            QVERIFY(o.row < 2);
    }

    // A camera photo is "Repaired" when the photo itself is, at the size of
    // its frame: a lost Huffman table is taken to be the standard one; with
    // its quantization tables lost only the thumbnail is saved, and the row
    // is a failure with its reason that offers the repair with a sample.
    void jpegRowRepairedOnlyWithItsPhoto_data()
    {
        // The second byte of the marker whose segment is wiped: C4 for Huffman tables, DB for
        // quantization tables.
        QTest::addColumn<int>("zeroedMarker");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("DHT segment zeroed") << 0xC4 << int(kRowRepaired) << QStringList{"Repaired", "Thumbnail"};
        QTest::newRow("DQT segment zeroed") << 0xDB << int(kRowInvalid) << QStringList{"Thumbnail"};
    }
    void jpegRowRepairedOnlyWithItsPhoto()
    {
        QFETCH(int, zeroedMarker);
        QFETCH(int, status);
        QFETCH(QStringList, types);
        QByteArray d = AgTest::ReadAll(AgTest::TestDataDir() + "/jpeg/exiforg-canon-ixus.jpg");
        QVERIFY(!d.isEmpty());
        // The main image's segment of that marker, marker and length included.
        for (int p = 2; p + 4 <= d.size() && uchar(d[p]) == 0xFF && uchar(d[p + 1]) != 0xDA;) {
            // The two marker bytes plus the length field, which counts itself: length bytes 01 A2
            // mean 418, so the segment takes 420 bytes. The walk starts behind the start marker
            // and ends at the scan header (DA), since coded data has no such lengths. The EXIF
            // thumbnail's own tables lie inside one application segment and are stepped over with
            // it.
            const int size = 2 + ((uchar(d[p + 2]) << 8) | uchar(d[p + 3]));
            if (uchar(d[p + 1]) == zeroedMarker) {
                // Replaced by as many zeros, so that nothing behind it moves. The walk then stops:
                // only the first segment with that marker is wiped.
                d.replace(p, size, QByteArray(size, '\0'));
                break;
            }
            p += size;
        }
        QTemporaryDir dir;
        QVERIFY(AgTest::WriteAll(dir.path() + "/IMG.jpg", d));
        QRepairThread thread;
        Receiver receiver;
        receiver.Connect(thread);
        QTemporaryDir work;
        thread.SetWorkFolder(work.path());
        thread.SetRows({Row(1, dir.path() + "/IMG.jpg")});
        thread.StartRepair();
        QVERIFY(AgTest::WaitForThreadEnd(thread, 300000));
        const RepairRow row = thread.Rows().value(0);
        QVERIFY2(row.status == status, qPrintable(QStringLiteral("%1 %2").arg(row.status).arg(row.reason)));
        QStringList got;
        for (const RepairOutput& o : thread.Outputs()) {
            // The types are collected in the order of the output list, which must put the photo
            // ahead of its thumbnail.
            got << o.type;
            // Each output is shown at its own size: the photo's 640 x 480
            // (height first), the thumbnail's 160 x 120.
            QCOMPARE(o.resolution, o.type == "Repaired" ? QString("480x640") : QString("120x160"));
        }
        QCOMPARE(got, types);
        if (status == kRowInvalid) {
            QVERIFY(!row.reason.isEmpty());
            // The signal carries the row's index 0, not its id 1.
            QCOMPARE(receiver.customButtons, QVector<int>{0});
        }
    }

    // The HEIC sample pass: the layout is counted on the repair thread and
    // the result is "Repaired" only when it decodes, naming what of the photo
    // is not in the damaged file (which holds its tiles alone) and a tile
    // whose coded data is damaged though it decodes.
    void heicSamplePass_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("tileDamaged"); // 8 bytes changed in the middle of the first tile
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        // Both repaired rows start with this text, since the slices alone hold neither kind of
        // metadata; the damaged tile is added behind it.
        const QString lost = "not found in the file: its EXIF data, its XMP data";
        QTest::newRow("same layout") << "exifsamples-IMG_5195.HEIC" << false << int(kRowRepaired) << lost;
        QTest::newRow("same layout, a tile damaged") << "exifsamples-IMG_5195.HEIC" << true << int(kRowRepaired)
                                                     << lost + "; its picture is damaged (tile 1 of 42)";
        // A sample whose layout does not fit must fail the row. The empty reason is not compared;
        // the test then just asks that there is some reason.
        QTest::newRow("another layout") << "athameem-iphone13-991825f7.HEIC" << false << int(kRowInvalid) << QString();
    }
    void heicSamplePass()
    {
        QFETCH(QString, sample);
        QFETCH(bool, tileDamaged);
        QFETCH(int, status);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString damaged = dir.path() + "/IMG_5195.HEIC";
        QByteArray slices = SlicesOnly(AgTest::ReadAll(Shared("exifsamples-IMG_5195.HEIC")));
        // The first 4 bytes are the length of the first slice. With a length of 1000 the middle is
        // 4 + 500, so bytes 504 to 511 are changed. The length itself stays intact and the slices
        // behind can still be found.
        const int middle = 4 + int(qFromBigEndian<quint32>(slices.constData()) / 2);
        // Without tileDamaged the loop does not run at all. XOR with a value other than 0 is sure
        // to change each byte, whatever it was.
        for (int k = 0; tileDamaged && k < 8; ++k)
            slices[middle + k] = char(uchar(slices[middle + k]) ^ 0x5A);
        QVERIFY(AgTest::WriteAll(damaged, slices));
        QRepairThread thread;
        QTemporaryDir work;
        thread.SetWorkFolder(work.path());
        // The first row's file is never created. The sample pass must leave that row alone and
        // work on the row with id 7, which stands at index 1.
        thread.SetRows({Row(3, dir.path() + "/other.HEIC"), Row(7, damaged)});
        // The sample mode, the id of the row to repair and the path of the sample are read from
        // shared state, so they have to be set before the thread starts. nSampleRowId is matched
        // with the row's id, not its index.
        EngineState().nHeicSampleMode = 1;
        PassState().nSampleRowId = 7;
        PassState().strSampleFilePath = Shared(sample);
        thread.StartRepair();
        QVERIFY(AgTest::WaitForThreadEnd(thread, 300000));
        const QVector<RepairRow> done = thread.Rows();
        QCOMPARE(done[0].status, int(kRowNotProcessed));
        QCOMPARE(done[1].status, status);
        const QVector<RepairOutput> outputs = thread.Outputs();
        if (status == kRowRepaired) {
            QCOMPARE(outputs.size(), 1);
            QCOMPARE(outputs[0].type, QString("Repaired"));
            QCOMPARE(outputs[0].resolution, QString("3313x2566"));
            QCOMPARE(QFileInfo(outputs[0].path).fileName(), QString("IMG_5195.HEIC"));
            // A repaired row may carry a reason too: it then names what could not be brought back.
            QCOMPARE(done[1].reason, reason);
        } else {
            QVERIFY(outputs.isEmpty());
            QVERIFY(!done[1].reason.isEmpty());
            // A failed attempt must not leave a file that looks like a repaired photo in the work
            // folder.
            QVERIFY(!QFileInfo::exists(work.path() + "/HEIC_Repaired/IMG_5195.HEIC"));
        }
    }

    // A phone photo whose first 4 KiB are zeroed (its boxes and the EXIF data
    // at the start of its media data), repaired with another photo of the
    // phone: the sample's rotation is not the photo's, and the status names
    // what of the photo is not found (its EXIF data, and its rotation where
    // the sample's turn is left out).
    void heicSampleNamesWhatIsLost_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("reason");
        // The two rows differ in whether the reason mentions a rotation: a photo that was never
        // turned must not be reported as having lost its turn.
        QTest::newRow("turned phone photo") << "athameem-iphone13-991825f7.HEIC"
                                            << "not found in the file: its EXIF data, its rotation";
        QTest::newRow("photo of no turn") << "exifsamples-IMG_5195.HEIC"
                                          << "not found in the file: its EXIF data";
    }
    void heicSampleNamesWhatIsLost()
    {
        QFETCH(QString, photo);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString damaged = dir.path() + "/" + photo;
        QByteArray data = AgTest::ReadAll(Shared(photo));
        // Overwritten in place, not cut off: the rest of the photo keeps its offsets. The photo
        // has to be longer than 4096 bytes.
        std::fill(data.begin(), data.begin() + 4096, '\0');
        QVERIFY(AgTest::WriteAll(damaged, data));
        QRepairThread thread;
        QTemporaryDir work;
        thread.SetWorkFolder(work.path());
        thread.SetRows({Row(7, damaged)});
        EngineState().nHeicSampleMode = 1;
        PassState().nSampleRowId = 7;
        // The sample is the same photo undamaged, so the tile layouts agree and whatever the
        // reason lists was lost through the zeroed bytes.
        PassState().strSampleFilePath = Shared(photo);
        thread.StartRepair();
        QVERIFY(AgTest::WaitForThreadEnd(thread, 300000));
        // Switched off ahead of the comparisons, because a failing QCOMPARE returns from the
        // function at once.
        EngineState().nHeicSampleMode = 0;
        const RepairRow done = thread.Rows().value(0);
        QCOMPARE(done.status, int(kRowRepaired));
        QCOMPARE(done.reason, reason);
    }

    // Name clashes when saving, by the user's choice.
    void saveNames_data()
    {
        // The files in existing lie in the destination beforehand. The names are then resolved one
        // after another by the same SaveFile; an empty entry in expected means the file is
        // skipped, and asked is how often the user had to be asked in total.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("asked");
        QTest::newRow("no clash") << QStringList{} << ""
                                  << "jpg" << QStringList{"photo.jpg"} << QStringList{"photo.jpg"} << 0;
        // Copy(1)_photo.jpg is taken, so photo.jpg becomes Copy(2)_photo.jpg. The counter is not
        // reset for the next file: other.jpg becomes Copy(3)_other.jpg although Copy(1)_other.jpg
        // would be free.
        QTest::newRow("rename all counts on across files")
            << QStringList{"photo.jpg", "Copy(1)_photo.jpg", "other.jpg"} << "renameAll"
            << "jpg" << QStringList{"photo.jpg", "other.jpg"} << QStringList{"Copy(2)_photo.jpg", "Copy(3)_other.jpg"}
            << 0;
        QTest::newRow("skip all asks no more") << QStringList{"photo.jpg"} << "skipAll"
                                               << "jpg" << QStringList{"photo.jpg"} << QStringList{""} << 0;
        QTest::newRow("skip once") << QStringList{"photo.jpg"} << "skipOnce"
                                   << "jpg" << QStringList{"photo.jpg"} << QStringList{""} << 1;
        QTest::newRow("rename once") << QStringList{"photo.jpg"} << "renameOnce"
                                     << "jpg" << QStringList{"photo.jpg"} << QStringList{"typed.jpg"} << 1;
        // The clash is found in the destination folder itself, which is why the question is asked
        // once, while the resolved path points into the subfolder.
        QTest::newRow("lower-case thumbnail mark goes to the thumbnail folder")
            << QStringList{"photo_[t1].jpg"} << "overwriteOnce"
            << "jpg" << QStringList{"photo_[t1].jpg"} << QStringList{"Thumbnail Repaired/photo_[t1].jpg"} << 1;
        QTest::newRow("HEIC into its folder")
            << QStringList{"photo.heic"} << "overwriteAll"
            << "HEIC" << QStringList{"photo.heic"} << QStringList{"HEIC_Repaired/photo.heic"} << 0;
        // No answer flag is set by the question, and the name comes back as it was given.
        QTest::newRow("dialog closed without a choice")
            << QStringList{"photo.jpg"} << ""
            << "jpg" << QStringList{"photo.jpg"} << QStringList{"photo.jpg"} << 1;
    }
    void saveNames()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, choice);
        QFETCH(QString, suffix);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        QFETCH(int, asked);
        QTemporaryDir dest;
        for (const QString& name : existing)
            QVERIFY(AgTest::WriteAll(dest.path() + "/" + name, "x"));
        // Has to come before the reset below: the pass state holds the head and tail of the record
        // list, and overwriting them first would lose the way to the records.
        FreeOutputRecords();
        RepairPassState& st = PassState();
        // Clears the answers and the counting left by the row before, so that the numbering in the
        // rename case starts afresh.
        st = RepairPassState();
        st.strSaveFolder = dest.path() + "/";
        st.strSourceSuffix = suffix;
        st.strRenameTo = "typed.jpg";
        // Answers that hold for all files are set up front, as if given earlier in the pass, and
        // must keep the question from being asked. Those for one file are set inside the question.
        st.nOverwriteAll = choice == "overwriteAll";
        st.nRenameAll = choice == "renameAll";
        st.nSkipAll = st.nSkipOnce = choice == "skipAll";
        int asks = 0;
        SaveFile save;
        // Takes the place of the dialog: it counts the calls and answers through the shared flags.
        // All three are assigned anew on each call, so an answer does not linger from the call
        // before.
        save.askFileExists = [&] {
            ++asks;
            st.nSkipOnce = choice == "skipOnce";
            st.nRenameOnce = choice == "renameOnce";
            st.nOverwriteOnce = choice == "overwriteOnce";
        };
        for (int i = 0; i < names.size(); ++i) {
            st.strSaveName = names[i];
            const QString got = save.ResolveSaveFileName(dest.path() + "/" + names[i]);
            // A skipped file gives an empty path; QString compares null and empty strings as
            // equal, so either passes.
            QCOMPARE(got, expected[i].isEmpty() ? QString() : dest.path() + "/" + expected[i]);
        }
        QCOMPARE(asks, asked);
    }

    // Covers the three ways through CreateSaveFolder: the folder exists and the user cancels, it
    // exists and the user types another name, and it does not exist yet.
    void saveFolder()
    {
        QTemporaryDir dest;
        FreeOutputRecords();
        RepairPassState& st = PassState();
        st = RepairPassState();
        st.strSaveBaseFolder = dest.path();
        SaveFile save;
        save.askFolderExists = [&] { st.nFolderCancel = 1; };
        // A marker text that no folder path would equal, to show that cancelling leaves the save
        // folder as it was. The call still returns true.
        st.strSaveFolder = "unchanged";
        QVERIFY(save.CreateSaveFolder(dest.path()));
        QCOMPARE(st.strSaveFolder, QString("unchanged"));
        // The cancel answer is withdrawn by hand, so that the next question is answered by the
        // rename alone.
        st.nFolderCancel = 0;
        save.askFolderExists = [&] {
            st.nFolderRename = 1;
            st.strFolderRenameTo = "Second";
        };
        QVERIFY(save.CreateSaveFolder(dest.path()));
        // The typed name is placed under strSaveBaseFolder and ends with a slash, the form to
        // which saveNames appends file names.
        QCOMPARE(st.strSaveFolder, dest.path() + "/Second/");
        QVERIFY(QFileInfo(dest.path() + "/Second").isDir());
        QVERIFY(save.CreateSaveFolder(dest.path() + "/Fresh"));
        QVERIFY(QFileInfo(dest.path() + "/Fresh").isDir());
    }

    // The wipe of a work folder deletes its files, keeps its folders and
    // never follows a link out of it.
    void wipeWorkFolder()
    {
        const QString root = RepairTempRoot();
        QVERIFY(!root.isEmpty());
        // Masks out three permission bits and expects none of them: other users of the machine
        // must not be able to read the folder that holds people's photos, nor write to it.
        QCOMPARE(QFileInfo(root).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFileDevice::Permissions());
        const QString work = root + "/WipeTest";
        QVERIFY(QDir().mkpath(work + "/Thumbnail Repaired"));
        QTemporaryDir outside;
        QVERIFY(AgTest::WriteAll(outside.path() + "/keep.jpg", "precious"));
        QVERIFY(AgTest::WriteAll(work + "/a.jpg", "a"));
        QVERIFY(AgTest::WriteAll(work + "/Thumbnail Repaired/a_[T1].jpg", "t"));
        // One link to a file and one to a folder. Following either would reach keep.jpg, which
        // lies outside the work folder.
        QVERIFY(QFile::link(outside.path() + "/keep.jpg", work + "/link.jpg"));
        QVERIFY(QFile::link(outside.path(), work + "/linked-folder"));
        // Starts at 1 so that the 0 expected later must have been written by RemoveTempFolder.
        int result = 1;
        // An empty name would stand for the root itself and ".." for its parent. Both must be
        // refused, which a.jpg still being there shows.
        RemoveTempFolder(result, "");
        RemoveTempFolder(result, "..");
        QVERIFY(QFileInfo::exists(work + "/a.jpg"));
        RemoveTempFolder(result, "WipeTest");
        QCOMPARE(result, 0);
        QVERIFY(QFileInfo(work + "/Thumbnail Repaired").isDir());
        // QDir::System also lists links whose target is gone, so a leftover link could not hide
        // from this check. Just the real subfolder remains: both links were removed as links.
        QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"Thumbnail Repaired"});
        QVERIFY(QDir(work + "/Thumbnail Repaired").isEmpty());
        QCOMPARE(AgTest::ReadAll(outside.path() + "/keep.jpg"), QByteArray("precious"));
    }

    // fennolite-probe: outputs, exit codes and an empty work folder on failure.
    void probe_data()
    {
        // input and sample are keywords that probe() turns into files, not paths. The expected
        // exit codes are 0 when something was saved, 1 when the input was read but gave no output,
        // and 2 when the call or its input cannot be used. The roles are given in the order the
        // program prints them.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("roles");
        QTest::newRow("RW2 preview") << "rw2"
                                     << "" << 0 << QStringList{"extracted"};
        QTest::newRow("JPEG with an EXIF thumbnail") << "exif"
                                                     << "" << 0 << QStringList{"repaired", "thumbnail"};
        QTest::newRow("JPEG tables zeroed, with a sample") << "headless"
                                                           << "jpeg" << 0 << QStringList{"repaired"};
        QTest::newRow("MPF JPEG cut in its second picture") << "mpf"
                                                            << "" << 0 << QStringList{"repaired", "thumbnail"};
        // (With a sample too, the photo's EXIF thumbnail is saved.)
        QTest::newRow("MPF JPEG tables zeroed, cut in its second picture, with a sample")
            << "mpf-tables"
            << "camera" << 0 << QStringList{"repaired", "thumbnail"};
        QTest::newRow("MPF JPEG header zeroed, with a sample") << "mpf-header"
                                                               << "camera" << 0 << QStringList{"repaired", "extracted"};
        QTest::newRow("HEIC, item locations zeroed") << "heic"
                                                     << "" << 0 << QStringList{"repaired"};
        QTest::newRow("HEIC slices only, with a sample") << "slices"
                                                         << "heic" << 0 << QStringList{"repaired"};
        QTest::newRow("HEIC slices only, no sample") << "slices"
                                                     << "" << 1 << QStringList{};
        QTest::newRow("Nokia HEIC") << "nokia"
                                    << "" << 1 << QStringList{};
        QTest::newRow("empty NEF") << "empty"
                                   << "" << 1 << QStringList{};
        QTest::newRow("missing input") << "missing"
                                       << "" << 2 << QStringList{};
        QTest::newRow("FIFO") << "fifo"
                              << "" << 2 << QStringList{};
        // A perfectly good sample, but of no use for a RAW file: refused as a wrong call (2),
        // although the same RW2 file alone gives 0.
        QTest::newRow("sample for a RAW file") << "rw2"
                                               << "heic" << 2 << QStringList{};
        QTest::newRow("usage") << ""
                               << "" << 2 << QStringList{};
    }
    void probe()
    {
        QFETCH(QString, input);
        QFETCH(QString, sample);
        QFETCH(int, exitCode);
        QFETCH(QStringList, roles);
        QTemporaryDir dir;
        const QString out = dir.path() + "/out";
        QString path;
        // Filled just for the "headless" input; when it is empty, the comparison of pixels further
        // down is left out.
        QByteArray original;
        // Declared out here so that the pipe lives on until the program has run; inside its branch
        // it would be gone before.
        std::unique_ptr<AgTest::Fifo> fifo;
        if (input == "rw2") {
            path = AgTest::TestDataDir() + "/raw/exiftool-Panasonic.rw2";
        } else if (input == "exif") {
            path = dir.path() + "/exif.jpg";
            AgTest::WriteAll(path, WithThumbnail(MakeJpeg(160, 120, 1), MakeJpeg(40, 30, 2)));
        } else if (input == "headless") {
            path = dir.path() + "/headless.jpg";
            original = MakeJpeg(96, 64, 3);
            QByteArray damaged = original;
            // Zeroes all that comes before the scan header: the start marker, the tables and the
            // frame header. The scan header and the coded data remain, so the size and the tables
            // have to come from the sample.
            std::fill(damaged.begin(), damaged.begin() + damaged.lastIndexOf("\xFF\xDA"), '\0');
            AgTest::WriteAll(path, damaged);
        } else if (input == "mpf") {
            // Cut at 60 %: the photo whole, the other half of its stereo pair not.
            path = dir.path() + "/stereo.jpg";
            const QByteArray whole = AgTest::ReadAll(AgTest::FixtureDir() + "/photo-jpeg-mpf/stereo-mpf.jpg");
            AgTest::WriteAll(path, whole.left(whole.size() * 6 / 10));
        } else if (input.startsWith("mpf-")) {
            // The photo's tables zeroed and the file cut in the other half
            // of its stereo pair; or all in front of the photo's scan data
            // zeroed, the index with it.
            path = dir.path() + "/stereo.jpg";
            QByteArray damaged = AgTest::ReadAll(AgTest::FixtureDir() + "/photo-jpeg-mpf/stereo-mpf.jpg");
            // The photo's segments, by their lengths, up to its scan header.
            int at = 2;
            while (at + 4 <= damaged.size() && uchar(damaged[at + 1]) != 0xDA) {
                // The walk over the segments as in jpegRowRepairedOnlyWithItsPhoto, except that it
                // goes on after a hit, so all quantization tables ahead of the scan are wiped. The
                // length is read before the bytes are zeroed, or the step to the next segment
                // would be lost.
                const int length = 2 + (uchar(damaged[at + 2]) << 8 | uchar(damaged[at + 3]));
                if (input == "mpf-tables" && uchar(damaged[at + 1]) == 0xDB)
                    std::fill(damaged.begin() + at, damaged.begin() + at + length, '\0');
                at += length;
            }
            // at now stands on the scan header. For three colour components that is 14 bytes: 2 of
            // marker, 2 of length, 1 of count, 6 for the components and 3 at the end. Filling up
            // to at + 14 therefore wipes the header too and leaves the first byte of coded data
            // untouched.
            if (input == "mpf-tables")
                damaged.chop(4000);
            else
                std::fill(damaged.begin(), damaged.begin() + at + 14, '\0');
            AgTest::WriteAll(path, damaged);
        } else if (input == "heic") {
            path = dir.path() + "/phone.HEIC";
            AgTest::WriteAll(path, WithItemLocationsZeroed(AgTest::ReadAll(Shared("exifsamples-IMG_5195.HEIC"))));
        } else if (input == "slices") {
            path = dir.path() + "/IMG_5195.HEIC";
            AgTest::WriteAll(path, SlicesOnly(AgTest::ReadAll(Shared("exifsamples-IMG_5195.HEIC"))));
        } else if (input == "nokia") {
            path = Shared("nokia-crowd_1440x960.heic");
        } else if (input == "empty") {
            path = dir.path() + "/empty.NEF";
            AgTest::WriteAll(path, QByteArray());
        } else if (input == "missing") {
            path = dir.path() + "/missing.NEF";
        } else if (input == "fifo") {
            fifo = std::make_unique<AgTest::Fifo>(dir.path() + "/pipe.NEF");
            path = fifo->Path();
        }
        QStringList args = {"repair", path, out};
        // The usage case: the command word without an input or an output folder.
        if (input.isEmpty())
            args = QStringList{"repair"};
        if (sample == "heic")
            args << "--sample" << Shared("exifsamples-IMG_5195.HEIC");
        if (sample == "jpeg") {
            // The same size and quality as the damaged photo, so its tables fit, but seed 4
            // instead of 3 gives another colour. A result that merely copied the sample would fail
            // the pixel comparison.
            AgTest::WriteAll(dir.path() + "/sample.jpg", MakeJpeg(96, 64, 4));
            args << "--sample" << dir.path() + "/sample.jpg";
        }
        if (sample == "camera")
            args << "--sample" << AgTest::TestDataDir() + "/jpeg/gps-DSCN0010.jpg";
        const AgTest::ProcessResult r = AgTest::Run(AgTest::BinaryDir() + "/tests/bin/fennolite-probe", args, 300000);
        QVERIFY(r.started && !r.timedOut);
        QVERIFY2(r.exitCode == exitCode, r.err.constData());
        if (exitCode == 0) {
            // On success the program prints one line per output: the role, a tab and the path.
            // trimmed() removes the last line break, which would otherwise count as an extra empty
            // line.
            const QList<QByteArray> lines = r.out.trimmed().split('\n');
            QCOMPARE(lines.size(), roles.size());
            for (int i = 0; i < lines.size(); ++i) {
                const QList<QByteArray> fields = lines[i].split('\t');
                QCOMPARE(fields.size(), 2);
                QCOMPARE(QString(fields[0]), roles[i]);
                QVERIFY(QString(fields[1]).startsWith(out + "/"));
                QVERIFY(QFileInfo(QString(fields[1])).isFile());
            }
            if (!original.isEmpty()) {
                // Compares decoded pixels, not bytes: the rebuilt file may be laid out differently
                // as long as it shows exactly the original picture.
                const QImage repaired(QString(lines[0].split('\t')[1]));
                QCOMPARE(repaired, QImage::fromData(original));
            }
        } else {
            // On failure nothing may appear on the standard output, so a script reading it cannot
            // take a message for a path. The explanation goes to the error output.
            QVERIFY(r.out.isEmpty());
            QVERIFY(!r.err.trimmed().isEmpty());
            if (exitCode == 1)
                QVERIFY(QDir(out).isEmpty());
        }
        // A repaired row's status says what else of the photo is lost.
        const QHash<QString, QByteArray> said = {
            {"mpf", "the other picture of its stereo pair is damaged or lost"},
            {"mpf-tables", "taken from the sample: its quantization tables; the other picture of its stereo pair "
                           "is damaged or lost"},
            {"mpf-header", "taken from the sample: its quantization tables, its frame header, its Huffman tables, its "
                           "scan header; a picture behind the photo is saved on its own (no multi-picture index is "
                           "left to say whose it is)"}};
        // The whole message is compared, so a loss named too much fails as well as one left out.
        // encodeName gives the path in the bytes the file system uses.
        if (said.contains(input))
            QCOMPARE(r.err.trimmed(), "fennolite-probe: " + QFile::encodeName(path) + ": repaired: " + said[input]);
        if (QFileInfo(path).isFile() && input == "headless")
            QVERIFY(AgTest::ReadAll(path).startsWith(QByteArray(8, '\0'))); // the input unchanged
    }

    // A 2 KB photo whose frame header claims 65500 x 65500 pixels: the checks
    // decode it at an eighth of its size, never as a picture of 17 GB (the
    // probe runs with no single allocation above 512 MiB allowed, where the
    // sanitizers are on), and find that its data fills a few rows of that
    // frame: it is not claimed repaired, and the reason names the frame
    // header. The size the bounded decode reports is the header's.
    void claimedGiantPictureIsCheckedWithinBounds()
    {
        QByteArray photo = MakeJpeg(160, 120, 5);
        // The baseline frame header: marker (2 bytes), length (2) and precision (1), then the
        // height at + 5 and the width at + 7.
        const int sof = photo.indexOf("\xFF\xC0");
        QVERIFY(sof > 0);
        for (int at : {sof + 5, sof + 7}) {
            // Both sizes are stored high byte first: 65500 is 255 * 256 + 220, so the bytes are FF
            // and DC.
            photo[at] = char(65500 >> 8);
            photo[at + 1] = char(65500 & 0xFF);
        }
        QTemporaryDir dir;
        const QString path = dir.path() + "/giant.jpg";
        QVERIFY(AgTest::WriteAll(path, photo));
        const QByteArray options = qgetenv("ASAN_OPTIONS");
        // Added behind the options already set, so those stay in force. The program started below
        // inherits the environment and its sanitizer reads it at startup; the test process itself
        // is past that point.
        qputenv("ASAN_OPTIONS", options + ":max_allocation_size_mb=512:allocator_may_return_null=1");
        const AgTest::ProcessResult r = AgTest::Run(AgTest::BinaryDir() + "/tests/bin/fennolite-probe",
                                                    {"repair", path, dir.path() + "/out"}, 300000);
        // Put back ahead of the checks, because a failing QVERIFY leaves the function and later
        // tests would inherit the limit.
        qputenv("ASAN_OPTIONS", options);
        QVERIFY(r.started && !r.timedOut);
        QVERIFY2(r.exitCode == 1, r.out + r.err);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("frame header"), r.err.constData());
        QVERIFY(QDir(dir.path() + "/out").isEmpty());
        int w = 0, h = 0;
        // The damaged input itself passes this check, with the size its header claims. Decoding
        // alone is thus no proof of a repaired photo, and the exit code 1 above has to come from
        // looking at how much of the frame the data fills.
        QVERIFY(JpegOutputDecodes(path, &w, &h));
        QCOMPARE(w, 65500);
        QCOMPARE(h, 65500);
    }

    // The dispatcher: suffixes to engines, and a clean state after every call.
    void dispatch_data()
    {
        // Suffixes are matched with regard to case in at least one place: "photo.Jpg" is expected
        // to find no engine. All rows get the same TIFF content, so the suffix alone decides the
        // outcome.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("outputs");
        QTest::newRow(".TIF") << "scan.TIF" << 1;
        QTest::newRow(".tiff") << "scan.tiff" << 1;
        QTest::newRow(".Jpg: no engine") << "photo.Jpg" << 0;
        QTest::newRow(".heif: the check only") << "photo.heif" << 0;
        QTest::newRow("unknown suffix") << "photo.xyz" << 0;
    }
    void dispatch()
    {
        QFETCH(QString, name);
        QFETCH(int, outputs);
        QTemporaryDir dir;
        const QString path = dir.path() + "/" + name;
        // A TIFF holding its thumbnail in an image resource block.
        QByteArray thumb = MakeJpeg(16, 16, 5);
        // A header and one directory with a single entry: tag 0x8649 (image resources), type 7, a
        // count still 0 and the data offset 0x20, or 32. The 4 zeros behind it end the chain of
        // directories.
        QByteArray tiff = QByteArray::fromHex("49492a0008000000")
                          + QByteArray::fromHex("0100"
                                                "4986"
                                                "0700")
                          + QByteArray(4, '\0') + QByteArray::fromHex("20000000") + QByteArray(4, '\0');
        // Offset 14 is the entry's count field: 8 bytes of header, 2 of entry count, 2 of tag and
        // 2 of type lie before it. It is filled in here since it depends on the size of the
        // thumbnail.
        Put32(tiff, 14, 30 + thumb.size());
        // Pads the 26 bytes built so far to 32, where the entry says its data starts.
        tiff.resize(32);
        // The resource's signature, id 0x040C and empty name take 8 bytes, its size field 4 and
        // the thumbnail's own header 28. The JPEG therefore starts at 32 + 40 = 72.
        tiff += QByteArray("8BIM\x04\x0c\0\0", 8) + QByteArray(4, '\0') + QByteArray(28, '\0') + thumb;
        QVERIFY(AgTest::WriteAll(path, tiff));
        // No thread runs in this test. The shared state that RepairByFileType works from is filled
        // in by hand, and the call does its work before it returns.
        RepairEngineState& st = EngineState();
        st.strOutputFolder = dir.path() + "/out";
        QDir().mkpath(st.strOutputFolder);
        st.lstOutputFiles.clear();
        st.strSourcePath = path;
        st.strSourceName = "/" + name;
        PassState().strOutputStem.clear();
        jpg_repair job;
        job.RepairByFileType(path);
        QCOMPARE(st.lstOutputFiles.size(), outputs);
        // The source path, the name and the open files must be gone after the call, also when no
        // engine took the suffix. Otherwise the next photo could be handled with leftovers of this
        // one.
        QVERIFY(!st.pJpegFile);
        QVERIFY(!HeicState().pHeicInFile);
        QVERIFY(st.strSourcePath.isEmpty());
        QVERIFY(st.strSourceName.isEmpty());
        // An output record for a file that does not exist adds nothing.
        FreeOutputRecords();
        SaveFile save;
        // Head and tail are handed over for AddOutputRecord to update. For a missing file the list
        // must stay empty and the list of output files keep its length.
        save.AddOutputRecord(PassState().pOutputRecHead, PassState().pOutputRecTail, dir.path() + "/none.jpg", "none",
                             1, 0, 0, 0, 0);
        QVERIFY(!PassState().pOutputRecHead);
        QCOMPARE(st.lstOutputFiles.size(), outputs);
    }
};

} // namespace tst_photo_engine

// Supplies main() with an application object, which the queued signals of the repair thread need
// to reach the test. The moc file is included below because classes with Q_OBJECT are defined in
// this source file and not in a header.
QTEST_MAIN(tst_photo_engine::TstPhotoEngine)
#include "tst_photo_engine.moc"
