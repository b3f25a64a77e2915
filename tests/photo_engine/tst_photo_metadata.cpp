// What a repaired photo keeps besides its pixels: photos of the shared test
// data (JPEG camera and phone photos with IPTC data and a comment added,
// their CMYK variants, phone HEICs), damaged where their metadata lies, go
// through the normal repair pass. The date, camera, place, XMP, IPTC and
// comment tags that exiftool reads from the damaged file (or the original)
// are in the repair, the pixels are the undamaged photo's, and a photo keeps
// the segments its colours depend on (the Adobe segment of a CMYK photo, an
// ICC profile). The tally per damage kind is printed at the end of the run.
#include "photo_repair/engine/RepairThread.h"
#include "tests/photo_jpeg/JpegTestUtil.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>

namespace tst_photo_metadata {

// (A type of its own: the folder's other tests declare the bare function type.)
struct Damage {
    std::function<QByteArray(const QByteArray&)> apply;
    QByteArray operator()(const QByteArray& d) const { return apply(d); }
};

} // namespace tst_photo_metadata
Q_DECLARE_METATYPE(tst_photo_metadata::Damage)

namespace tst_photo_metadata {

namespace {

using namespace JpegTest;

uint32_t Be32(const QByteArray& d, int at)
{
    return (uint32_t(uchar(d[at])) << 24) | (uint32_t(uchar(d[at + 1])) << 16) | (uint32_t(uchar(d[at + 2])) << 8)
           | uchar(d[at + 3]);
}

// The EXIF segment's length field set to LENGTH, or to its own length plus
// GROWTH (so that it runs into the segments behind it).
Damage Exif(int growth, int length = 0)
{
    return Damage{[growth, length](const QByteArray& d) {
        QByteArray out = d;
        for (const Segment& s : HeaderSegments(d)) {
            if (s.marker != 0xE1 || d.mid(s.offset + 4, 6) != QByteArray("Exif\0\0", 6))
                continue;
            const int L = length > 0 ? length : std::min(s.size - 2 + growth, 0xFFFF);
            out[s.offset + 2] = char(L >> 8);
            out[s.offset + 3] = char(L & 0xFF);
            break;
        }
        return out;
    }};
}

// The length field of the first segment of MARKER that opens with PREFIX
// changed by DELTA (its Photoshop data or comment running into the segments
// behind it, or falling short of its end).
Damage SegmentLength(uint8_t marker, const QByteArray& prefix, int delta)
{
    return Damage{[marker, prefix, delta](const QByteArray& d) {
        QByteArray out = d;
        for (const Segment& s : HeaderSegments(d)) {
            if (s.marker != marker || !d.mid(s.offset + 4).startsWith(prefix))
                continue;
            const int L = s.size - 2 + delta;
            out[s.offset + 2] = char(L >> 8);
            out[s.offset + 3] = char(L & 0xFF);
            break;
        }
        return out;
    }};
}

// The same with the start marker zeroed too (the header repair's path).
Damage StartLost(const Damage& damage)
{
    return Damage{[damage](const QByteArray& d) {
        QByteArray out = damage(d);
        out[0] = out[1] = 0;
        return out;
    }};
}

// 4 KiB zeroed inside the XMP packet (less where the packet is smaller),
// its segment's marker, length and name left whole.
QByteArray XmpHole(const QByteArray& d)
{
    QByteArray out = d;
    for (const Segment& s : HeaderSegments(d)) {
        if (s.marker != 0xE1 || !d.mid(s.offset + 4).startsWith("http://ns.adobe.com/xap/1.0/"))
            continue;
        const int from = s.offset + 4 + 29 + 64;
        const int n = std::min(4096, s.offset + s.size - 64 - from);
        for (int i = 0; i < n; ++i)
            out[from + i] = 0;
        break;
    }
    return out;
}

// The start marker and the JFIF segment behind it zeroed (the first 20
// bytes), everything from the next segment on intact.
QByteArray ZeroSoiApp0(const QByteArray& d)
{
    QByteArray out = d;
    const QVector<Segment> segs = HeaderSegments(d);
    const int end = segs.value(0).offset + segs.value(0).size;
    std::fill(out.begin(), out.begin() + end, '\0');
    return out;
}

// The entries of a HEIF file's item locations zeroed (the box header kept).
QByteArray ZeroItemLocations(const QByteArray& d)
{
    QByteArray out = d;
    const int at = d.indexOf("iloc");
    const int size = int(Be32(d, at - 4));
    for (int i = at + 8; i < at - 4 + size; ++i)
        out[i] = 0;
    return out;
}

QByteArray ZeroBrands(const QByteArray& d)
{
    QByteArray out = d;
    std::fill(out.begin() + 8, out.begin() + int(Be32(d, 0)), '\0');
    return out;
}

// The date, camera, place, XMP, IPTC and comment tags exiftool reads from
// each file, in one run.
QVector<QJsonObject> Tags(const QStringList& paths)
{
    QStringList args = {QStringLiteral("-j"),
                        QStringLiteral("-EXIF:DateTimeOriginal"),
                        QStringLiteral("-EXIF:CreateDate"),
                        QStringLiteral("-EXIF:ModifyDate"),
                        QStringLiteral("-EXIF:Make"),
                        QStringLiteral("-EXIF:Model"),
                        QStringLiteral("-GPS:all"),
                        QStringLiteral("-XMP:all"),
                        QStringLiteral("-IPTC:Keywords"),
                        QStringLiteral("-IPTC:City"),
                        QStringLiteral("-File:Comment"),
                        QStringLiteral("-ICC_Profile:ProfileDescription"),
                        QStringLiteral("-Adobe:ColorTransform")};
    args += paths;
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("exiftool"), args);
    QVector<QJsonObject> tags;
    const QJsonArray all = QJsonDocument::fromJson(r.out).array();
    for (int i = 0; i < paths.size(); ++i) {
        QJsonObject t = all.at(i).toObject();
        t.remove(QStringLiteral("SourceFile"));
        tags.append(t);
    }
    return tags;
}

QImage Picture(const QString& path)
{
    const QImage image(path);
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

// Debug messages sent while counting (from any thread), and the first of them.
std::atomic<int> g_debugMessages{0};
QMutex g_debugMutex;
QString g_firstDebugMessage;

void CountDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg)
        return;
    if (g_debugMessages.fetch_add(1) == 0) {
        QMutexLocker lock(&g_debugMutex);
        g_firstDebugMessage = text;
    }
}

struct Tally {
    int right = 0;   // repaired, every tag and the colours kept
    int lost = 0;    // repaired, but tags or colours lost
    int refused = 0; // no repair
    QStringList cases;
};

QMap<QString, Tally>& Tallies()
{
    static QMap<QString, Tally> tallies;
    return tallies;
}

} // namespace

class TstPhotoMetadata : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"exiftool", "convert"})
            if (!AgTest::HaveTool(QString::fromLatin1(tool)))
                QFAIL(AgTest::MissingTool(QString::fromLatin1(tool)).constData());
        QVERIFY(m_made.isValid());
    }

    void cleanupTestCase()
    {
        QString report = QStringLiteral("\nmetadata after repair, per damage kind: right / repaired but metadata or "
                                        "colours lost / refused\n");
        for (auto it = Tallies().cbegin(); it != Tallies().cend(); ++it)
            report += QStringLiteral("  %1: %2 / %3 / %4\n")
                          .arg(it.key(), -24)
                          .arg(it.value().right)
                          .arg(it.value().lost)
                          .arg(it.value().refused);
        qInfo().noquote() << report;
    }

    void metadataKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<bool>("heic");

        const QString jpeg = AgTest::TestDataDir() + QStringLiteral("/jpeg/");
        // EXIF with GPS and XMP; EXIF, XMP and an ICC profile; EXIF with a
        // thumbnail and padding; EXIF with an Adobe segment; EXIF and an ICC
        // profile of a small photo; XMP alone; an extended XMP packet.
        QStringList photos;
        for (const char* name : {"gps-DSCN0010.jpg", "Nikon_D70.jpg", "exiforg-canon-ixus.jpg",
                                 "exiforg-nikon-e950.jpg", "Canon_40D.jpg", "invalid-image01137.jpg"})
            photos << jpeg + QString::fromLatin1(name);
        // A photo whose XMP data does not fit one segment: the rest lies in
        // the segments of the extended packet.
        {
            const QString out = m_made.path() + QStringLiteral("/extended-xmp.jpg");
            const QString text = m_made.path() + QStringLiteral("/description.txt");
            QVERIFY(AgTest::WriteAll(text, QByteArray(70000, 'x')));
            QVERIFY(QFile::copy(jpeg + QStringLiteral("Canon_40D.jpg"), out));
            QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
            const AgTest::ProcessResult r =
                AgTest::Run(QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                                         QStringLiteral("-XMP-dc:Description<=") + text, out});
            QVERIFY2(r.exitCode == 0, r.err.constData());
            photos << out;
        }
        QStringList xmpHoles;
        for (const char* name : {"Nikon_D70.jpg", "invalid-image01137.jpg", "invalid-image00971.jpg"})
            xmpHoles << jpeg + QString::fromLatin1(name);
        // CMYK variants, their Adobe segment in front of the EXIF data.
        QStringList cmyk;
        for (const char* name : {"gps-DSCN0010.jpg", "exiforg-canon-ixus.jpg"}) {
            const QString out = m_made.path() + QStringLiteral("/cmyk-") + QString::fromLatin1(name);
            const AgTest::ProcessResult r =
                AgTest::Run(QStringLiteral("convert"), {jpeg + QString::fromLatin1(name), QStringLiteral("-colorspace"),
                                                        QStringLiteral("CMYK"), out});
            QVERIFY2(r.exitCode == 0, r.err.constData());
            cmyk << out;
        }
        // Each with IPTC keywords and a place and a comment, as a camera's
        // or a photo library's photo has them.
        QStringList tagged;
        for (const QString& p : photos + xmpHoles) {
            if (p.startsWith(m_made.path())) {
                tagged << p;
                continue;
            }
            const QString out = m_made.path() + QStringLiteral("/") + QFileInfo(p).fileName();
            if (!tagged.contains(out)) {
                QVERIFY(QFile::copy(p, out));
                QFile::setPermissions(out, QFile::ReadOwner | QFile::WriteOwner);
            }
            tagged << out;
        }
        QStringList files = tagged + cmyk;
        files.removeDuplicates();
        {
            const AgTest::ProcessResult r =
                AgTest::Run(QStringLiteral("exiftool"),
                            QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                        QStringLiteral("-IPTC:Keywords=harbour"), QStringLiteral("-IPTC:City=Turku"),
                                        QStringLiteral("-Comment=a comment")}
                                + files);
            QVERIFY2(r.exitCode == 0, r.err.constData());
        }
        photos = tagged.mid(0, photos.size());
        xmpHoles = tagged.mid(photos.size());
        for (const QString& p : photos + cmyk) {
            const QString name = QFileInfo(p).fileName();
            QTest::addRow("undamaged: %s", qPrintable(name))
                << "undamaged" << p << Damage{[](const QByteArray& d) { return d; }} << false;
            if (!name.startsWith(QLatin1String("invalid"))) {
                QTest::addRow("EXIF length +300: %s", qPrintable(name))
                    << "EXIF length +300" << p << Exif(300) << false;
                QTest::addRow("EXIF length 65520: %s", qPrintable(name))
                    << "EXIF length 65520" << p << Exif(0, 65520) << false;
                QTest::addRow("start lost, EXIF length +300: %s", qPrintable(name))
                    << "start lost, EXIF +300" << p << StartLost(Exif(300)) << false;
            }
            // The IPTC data's and the comment's lengths damaged: their ends
            // are found behind their data, and every tag comes back.
            for (const int delta : {100, -20})
                QTest::addRow("Photoshop length %+d: %s", delta, qPrintable(name))
                    << QStringLiteral("Photoshop length %1%2").arg(delta > 0 ? "+" : "").arg(delta) << p
                    << SegmentLength(0xED, "Photoshop 3.0", delta) << false;
            QTest::addRow("comment length +40: %s", qPrintable(name))
                << "comment length +40" << p << SegmentLength(0xFE, "a comment", 40) << false;
            if (HeaderSegments(AgTest::ReadAll(p)).value(0).marker == 0xE0)
                QTest::addRow("SOI and APP0 zeroed: %s", qPrintable(name))
                    << "SOI and APP0 zeroed" << p << Damage{ZeroSoiApp0} << false;
        }
        for (const QString& p : xmpHoles)
            QTest::addRow("XMP 4 KiB zeroed: %s", qPrintable(QFileInfo(p).fileName()))
                << "XMP 4 KiB zeroed" << p << Damage{XmpHole} << false;

        const QString heic = AgTest::TestDataDir() + QStringLiteral("/heic/");
        for (const char* name : {"exifsamples-IMG_5195.HEIC", "athameem-iphone13-991825f7.HEIC"}) {
            const QString p = heic + QString::fromLatin1(name);
            QTest::addRow("HEIC undamaged: %s", name)
                << "HEIC undamaged" << p << Damage{[](const QByteArray& d) { return d; }} << true;
            QTest::addRow("HEIC brands zeroed: %s", name) << "HEIC brands zeroed" << p << Damage{ZeroBrands} << true;
            QTest::addRow("HEIC item locations zeroed: %s", name)
                << "HEIC item locations zeroed" << p << Damage{ZeroItemLocations} << true;
        }
    }

    void metadataKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(Damage, damage);
        QFETCH(bool, heic);
        const QByteArray original = AgTest::ReadAll(source);
        QVERIFY(!original.isEmpty());
        const QByteArray damaged = damage(original);

        QTemporaryDir in, work;
        const QString path = in.path() + QLatin1Char('/') + QFileInfo(source).fileName();
        QVERIFY(AgTest::WriteAll(path, damaged));
        RepairRow row;
        row.id = 1;
        row.name = QFileInfo(path).fileName();
        row.path = path;
        QRepairThread thread;
        thread.SetWorkFolder(work.path());
        thread.SetRows({row});
        // The pass writes nothing to the user's terminal.
        g_debugMessages = 0;
        const QtMessageHandler previous = qInstallMessageHandler(CountDebug);
        thread.StartRepair();
        const bool ended = AgTest::WaitForThreadEnd(thread, 300000);
        qInstallMessageHandler(previous);
        QVERIFY(ended);
        QCOMPARE(AgTest::ReadAll(path), damaged);
        QString repaired;
        for (const RepairOutput& o : thread.Outputs())
            if (o.type == QLatin1String("Repaired") && repaired.isEmpty())
                repaired = o.path;
        const RepairRow done = thread.Rows().value(0);

        Tally& tally = Tallies()[kind];
        const QString name = QFileInfo(source).fileName();
        if (done.status != kRowRepaired || repaired.isEmpty()) {
            ++tally.refused;
            tally.cases << name + QStringLiteral(": refused: ") + done.reason;
            QFAIL(qPrintable(QStringLiteral("refused: ") + done.reason));
        }

        // The tags read from the damaged file; where the damage only hides
        // them from a reader (the item locations of a HEIC, a JPEG's start or
        // its EXIF segment's length) and every one of them survives, the
        // original's.
        const bool fromOriginal =
            kind == QLatin1String("HEIC item locations zeroed") || kind == QLatin1String("SOI and APP0 zeroed")
            || kind == QLatin1String("start lost, EXIF +300") || kind.startsWith(QLatin1String("EXIF length"))
            || kind.startsWith(QLatin1String("Photoshop length")) || kind.startsWith(QLatin1String("comment length"));
        const QVector<QJsonObject> tags = Tags({fromOriginal ? source : path, repaired});
        QStringList lost;
        for (auto it = tags[0].begin(); it != tags[0].end(); ++it)
            if (tags[1].value(it.key()) != it.value())
                lost << it.key();
        // The pixels are the undamaged photo's.
        bool pixels = true;
        if (!heic) {
            const QImage before = Picture(source), after = Picture(repaired);
            pixels = !before.isNull() && before == after;
        }
        if (lost.isEmpty() && pixels) {
            ++tally.right;
        } else {
            ++tally.lost;
            tally.cases << name + QStringLiteral(": ") + (pixels ? QString() : QStringLiteral("other colours; "))
                               + lost.join(QLatin1Char(' '));
        }
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("lost: ") + lost.join(QLatin1Char(' '))));
        QVERIFY2(pixels, "the repaired photo's pixels or colours are not the original's");
        QVERIFY2(g_debugMessages == 0, qPrintable(QStringLiteral("debug output: ") + g_firstDebugMessage));
    }

private:
    QTemporaryDir m_made;
};

} // namespace tst_photo_metadata

QTEST_MAIN(tst_photo_metadata::TstPhotoMetadata)
#include "tst_photo_metadata.moc"
