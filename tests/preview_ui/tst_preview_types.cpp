// What kind of file a name stands for, as the preview decides it: every
// list by its entries and its near misses, the extension rule (last ".",
// case, whole-word compare) and the length of a stored UTF-16 name.
#include "recovery/preview/PreviewFileTypes.h"

#include <QtTest>
#include <vector>

namespace tst_preview_types {

namespace {

// One bit per predicate, so a name that several lists take is described by a single number. a.jpg,
// for example, gives 8 + 16 + 64 = 88. The bits must stay distinct, or two different answers could
// compare equal.
enum Kind : int {
    Video = 1 << 0,
    Audio = 1 << 1,
    Document = 1 << 2,
    Displayable = 1 << 3,
    Embedded = 1 << 4,
    Raw = 1 << 5,
    Convertible = 1 << 6,
};

// Asks all seven predicates and never stops at the first match, so one compare catches a kind that
// is missing as well as one that should not be there. 0 means that no list takes the name.
int KindsOf(const QString& name)
{
    int kinds = 0;
    kinds |= preview::IsVideoFile(name) ? Video : 0;
    kinds |= preview::IsAudioFile(name) ? Audio : 0;
    kinds |= preview::IsDocumentFile(name) ? Document : 0;
    kinds |= preview::IsDisplayableImageFile(name) ? Displayable : 0;
    kinds |= preview::IsEmbeddedPreviewImageFile(name) ? Embedded : 0;
    kinds |= preview::IsCameraRawFile(name) ? Raw : 0;
    kinds |= preview::IsConvertibleImageFile(name) ? Convertible : 0;
    return kinds;
}

} // namespace

class TestPreviewTypes : public QObject {
    Q_OBJECT
private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("name");
        // The column holds int. Two enumerators joined with | already give an int, but a single
        // one would be streamed as Kind and not match the column, hence the int(...) in rows such
        // as CR3.
        QTest::addColumn<int>("kinds");
        QTest::newRow("JPG upper") << QStringLiteral("A.JPG") << (Displayable | Embedded | Convertible);
        QTest::newRow("jpg lower") << QStringLiteral("a.jpg") << (Displayable | Embedded | Convertible);
        QTest::newRow("Jpg mixed") << QStringLiteral("photo.Jpg") << (Displayable | Embedded | Convertible);
        QTest::newRow("jpeg.bak is BAK") << QStringLiteral("photo.jpeg.bak") << 0;
        QTest::newRow("tar.gz is GZ") << QStringLiteral("backup.tar.gz") << 0;
        QTest::newRow("trailing dot") << QStringLiteral("photo.") << 0;
        QTest::newRow("no dot") << QStringLiteral("README") << 0;
        // The last dot stands in the folder part. What follows it is "jpg/readme", which as a
        // whole word is no known extension.
        QTest::newRow("dot only in folder part") << QStringLiteral("dir.jpg/readme") << 0;
        QTest::newRow("TIFF") << QStringLiteral("scan.tiff") << (Displayable | Embedded | Convertible);
        // One letter too many here and one too few in the next row: a compare by prefix, in either
        // direction, would let one of them through.
        QTest::newRow("TIFFX is no TIFF") << QStringLiteral("scan.tiffx") << 0;
        QTest::newRow("TI is no TIF") << QStringLiteral("scan.ti") << 0;
        QTest::newRow("PNG") << QStringLiteral("c.png") << (Displayable | Convertible);
        QTest::newRow("GIF") << QStringLiteral("c.gif") << (Displayable | Convertible);
        QTest::newRow("IIQ") << QStringLiteral("c.iiq") << (Displayable | Convertible);
        QTest::newRow("BAY") << QStringLiteral("c.bay") << (Displayable | Embedded | Convertible);
        // Raw names are expected without Displayable or Embedded: NEF gives 32 + 64 = 96, CR3 only
        // 32. IIQ and BAY above are expected the other way round, displayable and without the Raw
        // bit.
        QTest::newRow("NEF") << QStringLiteral("d.nef") << (Raw | Convertible);
        QTest::newRow("CR2") << QStringLiteral("d.CR2") << (Raw | Convertible);
        QTest::newRow("CR3 is not convertible") << QStringLiteral("d.cr3") << int(Raw);
        QTest::newRow("DNG") << QStringLiteral("d.dng") << (Raw | Convertible);
        QTest::newRow("WEBP is of no kind") << QStringLiteral("w.webp") << 0;
        // The kinds do not exclude each other: this name gives 1 + 2 = 3, so code that asks for
        // video first and audio second depends on that order.
        QTest::newRow("MPE in both media lists") << QStringLiteral("clip.mpe") << (Video | Audio);
        QTest::newRow("3GPP video") << QStringLiteral("clip.3gpp") << int(Video);
        QTest::newRow("DVCPROHD") << QStringLiteral("clip.dvcprohd") << int(Video);
        QTest::newRow("DAT") << QStringLiteral("clip.dat") << int(Video);
        QTest::newRow("MP4") << QStringLiteral("clip.mp4") << int(Video);
        QTest::newRow("TS is not video") << QStringLiteral("clip.ts") << 0;
        QTest::newRow("FLAC") << QStringLiteral("song.flac") << int(Audio);
        QTest::newRow("CDA") << QStringLiteral("track.cda") << int(Audio);
        QTest::newRow("MIDI") << QStringLiteral("tune.MIDI") << int(Audio);
        QTest::newRow("C source") << QStringLiteral("main.c") << int(Document);
        QTest::newRow("H header") << QStringLiteral("main.h") << int(Document);
        QTest::newRow("DOCX") << QStringLiteral("letter.docx") << int(Document);
        QTest::newRow("PDF") << QStringLiteral("manual.PDF") << int(Document);
        QTest::newRow("DOTM") << QStringLiteral("t.dotm") << int(Document);
        QTest::newRow("ZIP is for the archive road") << QStringLiteral("a.zip") << 0;
        QTest::newRow("non-ASCII name") << QString::fromUtf8("Ärger.jpg") << (Displayable | Embedded | Convertible);
        // The letters after the dot are U+FF2A, U+FF30 and U+FF27. Changing their case does not
        // turn them into ASCII, so they must not match JPG.
        QTest::newRow("full-width letters") << QString::fromUtf8("a.ＪＰＧ") << 0;
    }
    void kinds()
    {
        QFETCH(QString, name);
        QFETCH(int, kinds);
        QCOMPARE(KindsOf(name), kinds);
    }

    // This predicate takes the bare extension, not a file name. Case is ignored here too, as NEF
    // and Srw show.
    void convertibleExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("convertible");
        QTest::newRow("jpg") << QStringLiteral("jpg") << true;
        QTest::newRow("NEF") << QStringLiteral("NEF") << true;
        QTest::newRow("Srw") << QStringLiteral("Srw") << true;
        QTest::newRow("cr3") << QStringLiteral("cr3") << false;
        QTest::newRow("empty") << QStringLiteral("") << false;
        // The dot is not stripped by the callee, so a caller has to pass the text after it.
        QTest::newRow("with dot") << QStringLiteral(".jpg") << false;
        QTest::newRow("txt") << QStringLiteral("txt") << false;
    }
    void convertibleExtension()
    {
        QFETCH(QString, extension);
        QFETCH(bool, convertible);
        QCOMPARE(preview::IsConvertibleImageExtension(extension), convertible);
    }

    // "units" counts the characters before the end, and "ended" says whether a zero follows them.
    void wideNameLength_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << 0 << true << 0;
        QTest::newRow("short") << 12 << true << 12;
        QTest::newRow("254") << 254 << true << 254;
        // The zero sits at index 255, so the count and the limit meet here and both give 255.
        QTest::newRow("255") << 255 << true << 255;
        // No zero is stored, so only the limit of 255 can end the count. With 300 units allocated,
        // a count that keeps to it stays inside the buffer.
        QTest::newRow("300 without end") << 300 << false << 255;
    }
    void wideNameLength()
    {
        QFETCH(int, units);
        QFETCH(bool, ended);
        QFETCH(int, expected);
        // The terminator needs its own place: 12 units with an end make 13 elements, and the last
        // is then overwritten with 0. For the empty name that leaves a lone zero.
        std::vector<char16_t> name(size_t(units) + (ended ? 1 : 0), u'x');
        if (ended)
            name.back() = 0;
        QCOMPARE(preview::GetWideNameLength(name.data()), expected);
    }

    // A null pointer counts as an empty name and must not be read.
    void wideNameLengthOfNull() { QCOMPARE(preview::GetWideNameLength(nullptr), 0); }
};

} // namespace tst_preview_types

QTEST_GUILESS_MAIN(tst_preview_types::TestPreviewTypes)
#include "tst_preview_types.moc"
