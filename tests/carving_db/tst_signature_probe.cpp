// Real file heads, made at test time with ImageMagick, ffmpeg, zip and
// sqlite3, must each be proposed as their type by the signature lookup over
// the generated database.
#include "FileTypeTestHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/SignatureLookup.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_signature_probe {

class TestSignatureProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileHeads_data();
    void fileHeads();
    void noiseAndEmptySectors();
    void quickRefusalKeepsCandidates();

private:
    QTemporaryDir m_dir;
};

namespace {
// How a probe file is made: a tool with its arguments ({out} is the file).
struct Recipe {
    const char* name;
    const char* file;
    const char* tool;
    QStringList args;
    int expected;
};

QStringList Ff(std::initializer_list<const char*> args)
{
    QStringList out = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
    for (const char* a : args) out << QString::fromLatin1(a);
    return out;
}

const QStringList kTone = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=0.3")};
const QStringList kClip = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=64x48:rate=10:duration=0.5")};

// The encoders on one thread, as an option of the output, so that a probe
// file is the same bytes on any number of cores.
const QStringList kOneThread = {QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("{out}")};

QList<Recipe> Recipes()
{
    auto im = [](const char* name, const char* file, int id) {
        return Recipe{name, file, "convert", {QStringLiteral("-size"), QStringLiteral("32x24"), QStringLiteral("gradient:red-blue"), QStringLiteral("{out}")}, id};
    };
    auto audio = [](const char* name, const char* file, QStringList extra, int id) {
        return Recipe{name, file, "ffmpeg", Ff({}) + kTone + extra + kOneThread, id};
    };
    auto video = [](const char* name, const char* file, QStringList extra, int id) {
        return Recipe{name, file, "ffmpeg", Ff({}) + kClip + extra + kOneThread, id};
    };
    const QString a = QStringLiteral("-c:a"), v = QStringLiteral("-c:v"), f = QStringLiteral("-f");
    return {
        im("jpeg", "a.jpg", 14), im("png", "a.png", 19), im("gif", "a.gif", 18), im("bmp", "a.bmp", 17),
        im("tiff", "a.tif", 15), im("psd", "a.psd", 76), im("pgm", "a.pgm", 192), im("ppm", "a.ppm", 193),
        im("mng", "a.mng", 195),
        audio("wav", "a.wav", {}, 29),
        audio("aiff", "a.aiff", {}, 30),
        audio("mp3", "a.mp3", {a, QStringLiteral("libmp3lame")}, 44),
        audio("flac", "a.flac", {}, 40),
        audio("opus", "a.opus", {a, QStringLiteral("libopus")}, 246),
        audio("m4a", "a.m4a", {a, QStringLiteral("aac")}, 33),
        audio("au", "a.au", {}, 34),
        audio("wma", "a.wma", {a, QStringLiteral("wmav2")}, 36),
        video("mp4", "a.mp4", {v, QStringLiteral("mpeg4")}, 49),
        video("mov", "a.mov", {v, QStringLiteral("mpeg4")}, 50),
        video("3gp", "a.3gp", {v, QStringLiteral("mpeg4")}, 60),
        video("mkv", "a.mkv", {v, QStringLiteral("mpeg4")}, 62),
        video("avi", "a.avi", {v, QStringLiteral("mpeg4")}, 47),
        video("flv", "a.flv", {v, QStringLiteral("flv")}, 84),
        video("wmv", "a.wmv", {v, QStringLiteral("wmv2")}, 48),
        video("mpeg program stream", "a.mpg", {v, QStringLiteral("mpeg2video"), f, QStringLiteral("vob")}, 67),
        video("mpeg transport stream", "a.ts", {v, QStringLiteral("mpeg2video")}, 271),
        video("swf", "a.swf", {v, QStringLiteral("flv")}, 82),
        video("ogg theora", "a.ogv", {v, QStringLiteral("libtheora")}, 65),
        Recipe{"sqlite", "a.db", "sqlite3", {QStringLiteral("{out}"), QStringLiteral("CREATE TABLE t(x); INSERT INTO t VALUES(1);")}, 243},
        Recipe{"zip", "a.zip", "zip", {QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("{out}"), QStringLiteral("{dir}/note.txt")}, 72},
        // A minimal OpenDocument package: the stored "mimetype" member first.
        Recipe{"odt", "a.odt", "zip", {QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-0"), QStringLiteral("-j"),
                                       QStringLiteral("{out}"), QStringLiteral("{dir}/mimetype")}, 257},
        // A minimal Office Open XML package.
        Recipe{"docx", "a.docx", "zip", {QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-r"),
                                         QStringLiteral("{out}"), QStringLiteral("[Content_Types].xml"), QStringLiteral("word")}, 248},
    };
}
} // namespace

void TestSignatureProbe::initTestCase()
{
    QVERIFY(m_dir.isValid());
    gApp.nProductCode = kProductDataRecovery;
    gApp.strHeaderFilePath = AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg");
    FileTypeLoadReport report;
    LoadFileTypeSignatures(gApp, &report);
    QVERIFY(report.recordsLoaded > 272);

    QDir dir(m_dir.path());
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("note.txt")), "hello\n"));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("mimetype")), "application/vnd.oasis.opendocument.text"));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("[Content_Types].xml")),
                      "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"));
    QVERIFY(dir.mkpath(QStringLiteral("word")));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("word/document.xml")), "<?xml version=\"1.0\"?><w:document/>"));
}

void TestSignatureProbe::cleanupTestCase()
{
    FreeFileTypeLists();
}

void TestSignatureProbe::fileHeads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("expected");
    for (const Recipe& r : Recipes())
        QTest::newRow(r.name) << QString::fromLatin1(r.file) << QString::fromLatin1(r.tool) << r.args << r.expected;
}

void TestSignatureProbe::fileHeads()
{
    QFETCH(QString, file);
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(int, expected);
    AG_REQUIRE_TOOL(tool);

    const QString out = QDir(m_dir.path()).filePath(file);
    for (QString& arg : args) {
        arg.replace(QStringLiteral("{out}"), out);
        arg.replace(QStringLiteral("{dir}"), m_dir.path());
    }
    // The zip recipes name members relative to the work folder.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    const AgTest::ProcessResult made = AgTest::Run(tool, args, 60000);
    QDir::setCurrent(cwd);
    QVERIFY2(made.exitCode == 0, qPrintable(tool + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QLatin1Char('\n') + QString::fromLocal8Bit(made.err)));

    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(512).leftJustified(512, '\0');
    QMultiMap<uint16_t, uint16_t> found;
    MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), found);
    QStringList ids;
    for (uint16_t id : found.keys()) ids << QString::number(id);
    QVERIFY2(found.contains(uint16_t(expected)),
             qPrintable(QStringLiteral("candidates: ") + ids.join(QLatin1Char(',')) + QStringLiteral("; head: ")
                        + QString::fromLatin1(head.left(16).toHex(' '))));
}

void TestSignatureProbe::noiseAndEmptySectors()
{
    QMultiMap<uint16_t, uint16_t> found;
    const QByteArray zeros(512, '\0');
    QVERIFY(!MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(zeros.constData()), 512, found));
    const QByteArray text = QByteArray("The quick brown fox jumps over the lazy dog. ").repeated(12).left(512);
    QVERIFY(!MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(text.constData()), 512, found));
}

// Nearly every unit of a disk is refused before the tables are probed; the
// candidates must be what the tables alone give, for every signature of the
// database at its own offset, over noise, zeros and short buffers.
void TestSignatureProbe::quickRefusalKeepsCandidates()
{
    QVector<QByteArray> buffers;
    const QByteArray noise = QByteArray::fromRawData("\x5a\xc3\x17\x88\xe1\x3f\x90\x2b", 8).repeated(64);
    int placed = 0;
    for (const FileTypeRecord* rec = gApp.pProductFileTypes; rec; rec = rec->pNext) {
        if (rec->dwSignatureOffset + rec->bSignatureLength > 512)
            continue;
        QByteArray b = noise;
        memcpy(b.data() + rec->dwSignatureOffset, rec->bySignature, rec->bSignatureLength);
        buffers << b;
        ++placed;
        // The same signature with its last byte changed, and the buffer cut
        // just before the signature's end.
        if (rec->bSignatureLength > 0) {
            QByteArray changed = b;
            changed.data()[rec->dwSignatureOffset + rec->bSignatureLength - 1] ^= char(0x01);
            buffers << changed << b.left(int(rec->dwSignatureOffset + rec->bSignatureLength - 1));
        }
    }
    QVERIFY(placed > 200);
    buffers << noise << QByteArray(512, '\0') << QByteArray(12, '\0') << noise.left(11) << noise.left(3);

    auto match = [&]() {
        QVector<QList<uint16_t>> out;
        QMultiMap<uint16_t, uint16_t> found;
        for (const QByteArray& b : buffers) {
            MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), found);
            out << found.values();
        }
        return out;
    };
    const QVector<QList<uint16_t>> refused = match();
    // Built for another GlobalApp, the refusal no longer belongs to the
    // program's tables: they are matched without it.
    GlobalApp other;
    BuildSignatureLookup(other);
    const QVector<QList<uint16_t>> tablesOnly = match();
    FreeSignatureLookup(other);
    BuildSignatureLookup(gApp);
    QCOMPARE(refused.size(), tablesOnly.size());
    int matched = 0;
    for (int i = 0; i < refused.size(); ++i) {
        QVERIFY2(refused[i] == tablesOnly[i],
                 qPrintable(
                     QStringLiteral("buffer %1: %2").arg(i).arg(QString::fromLatin1(buffers[i].left(16).toHex(' ')))));
        matched += refused[i].isEmpty() ? 0 : 1;
    }
    QVERIFY(matched > 200);
    QVERIFY(refused[buffers.size() - 5].isEmpty()); // the noise itself
}

} // namespace tst_signature_probe

QTEST_GUILESS_MAIN(tst_signature_probe::TestSignatureProbe)
#include "tst_signature_probe.moc"
