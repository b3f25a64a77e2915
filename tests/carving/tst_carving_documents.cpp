// Size finders of documents, archives and data files, run through the
// signature dispatch with the built file-type database: LibreOffice
// documents, zip archives made by zip and by a streaming writer, EPUB,
// SQLite databases, texts, PostScript, RAR and ARJ archives (the fixture
// carving-documents) and the documents of the shared test data, each placed
// in a pseudo-random source, come out with their exact length and their
// document kind. A table of damaged files (cut packages, missing or broken
// directories, looping tables, counts past the source) checks that every
// walk ends inside the source with a sound length or a refusal; the edge
// cases of each format are checked on small written files.
#include "CarvingDispatchUtil.h"

#include "recovery/carving/DocumentFinderSupport.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/fs/shared/CarveFinderTable.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "tests/support/FileTypesForTests.h"
#include "platform/Endian.h"

#include <QCryptographicHash>

namespace tst_carving_documents {

using namespace CarveTest;

namespace {

constexpr int kHitUnit = kCarveHitUnit;

QByteArray Sample(const QString& name)
{
    const QString path = name.startsWith(QLatin1String("documents/"))
                             ? AgTest::TestDataDir() + QLatin1Char('/') + name
                             : AgTest::FixtureDir() + QStringLiteral("/carving-documents/") + name;
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


QByteArray Embed(const QByteArray& file, int tailBytes = 8192) { return EmbedAtHitUnit(file, tailBytes, 21); }



// A source for calling one finder directly.
struct Source {
    QByteArray image;
    ByteSourceCarveReader reader;
    RawFileSys fs;
    explicit Source(const QByteArray& bytes) : image(bytes), reader(image)
    {
        fs.SetSectorReader(&reader);
        fs.SetSectorGeometry(1);
    }
};

// A zip archive of stored members, optionally with data descriptors, an
// archive comment, or without its central directory.
struct ZipMember {
    QByteArray name;
    QByteArray data;
};

QByteArray MakeZip(const QList<ZipMember>& members, bool descriptors = false, const QByteArray& comment = {},
                   bool central = true)
{
    QByteArray out, dir;
    auto le16 = [](QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto le32 = [&](QByteArray& b, uint32_t v) {
        le16(b, uint16_t(v));
        le16(b, uint16_t(v >> 16));
    };
    for (const ZipMember& m : members) {
        const uint32_t offset = uint32_t(out.size());
        out.append("PK\x03\x04", 4);
        le16(out, 20);
        le16(out, descriptors ? 8 : 0);
        le16(out, 0);
        le32(out, 0);
        le32(out, 0x12345678);
        le32(out, descriptors ? 0 : uint32_t(m.data.size()));
        le32(out, descriptors ? 0 : uint32_t(m.data.size()));
        le16(out, uint16_t(m.name.size()));
        le16(out, 0);
        out += m.name;
        out += m.data;
        if (descriptors) {
            out.append("PK\x07\x08", 4);
            le32(out, 0x12345678);
            le32(out, uint32_t(m.data.size()));
            le32(out, uint32_t(m.data.size()));
        }
        dir.append("PK\x01\x02", 4);
        le16(dir, 20);
        le16(dir, 20);
        le16(dir, descriptors ? 8 : 0);
        le16(dir, 0);
        le32(dir, 0);
        le32(dir, 0x12345678);
        le32(dir, uint32_t(m.data.size()));
        le32(dir, uint32_t(m.data.size()));
        le16(dir, uint16_t(m.name.size()));
        le16(dir, 0);
        le16(dir, 0);
        le16(dir, 0);
        le16(dir, 0);
        le32(dir, 0);
        le32(dir, offset);
        dir += m.name;
    }
    if (!central)
        return out;
    const uint32_t dirOffset = uint32_t(out.size());
    out += dir;
    out.append("PK\x05\x06", 4);
    le16(out, 0);
    le16(out, 0);
    le16(out, uint16_t(members.size()));
    le16(out, uint16_t(members.size()));
    le32(out, uint32_t(dir.size()));
    le32(out, dirOffset);
    le16(out, uint16_t(comment.size()));
    out += comment;
    return out;
}

QByteArray Filler(int n, char c = 'x') { return QByteArray(n, c); }

// Writes a number into a byte array, byte by byte.
void Put(QByteArray& b, int at, uint64_t v, int bytes, bool bigEndian)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char(v >> (8 * (bigEndian ? bytes - 1 - i : i)));
}

// A compound file of 512-byte sectors: header, one allocation-table sector
// (sector 0), the directory (sector 1) and `dataSectors` sectors of data
// chained after it.
QByteArray MakeCompound(const QStringList& entryNames, int dataSectors, uint64_t rootTime = 0)
{
    std::vector<uint8_t> f(size_t(3 + dataSectors) * 512, 0);
    uint8_t* h = f.data();
    uint8_t* fat = h + 512;
    uint8_t* dir = h + 1024;
    const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(h, sig, 8);
    platform::StoreLE16(h + 26, 3);
    platform::StoreLE16(h + 28, 0xFFFE);
    platform::StoreLE16(h + 30, 9);
    platform::StoreLE16(h + 32, 6);
    platform::StoreLE32(h + 44, 1); // one allocation-table sector
    platform::StoreLE32(h + 48, 1); // directory at sector 1
    platform::StoreLE32(h + 60, 0xFFFFFFFE);
    platform::StoreLE32(h + 68, 0xFFFFFFFE);
    platform::StoreLE32(h + 72, 0);
    for (int i = 0; i < 109; ++i)
        platform::StoreLE32(h + 76 + 4 * i, i == 0 ? 0 : 0xFFFFFFFF);
    std::memset(fat, 0xFF, 512);
    platform::StoreLE32(fat, 0xFFFFFFFD);
    platform::StoreLE32(fat + 4, 0xFFFFFFFE);
    for (int s = 0; s < dataSectors; ++s)
        platform::StoreLE32(fat + 4 * (2 + s), s + 1 == dataSectors ? 0xFFFFFFFE : uint32_t(3 + s));
    for (int e = 0; e < entryNames.size() && e < 4; ++e) {
        const QString& n = entryNames[e];
        for (int i = 0; i < n.size(); ++i)
            platform::StoreLE16(dir + 128 * e + 2 * i, n.at(i).unicode());
        platform::StoreLE16(dir + 128 * e + 64, uint16_t(2 * (n.size() + 1)));
    }
    platform::StoreLE64(dir + 108, rootTime);
    for (int s = 0; s < dataSectors; ++s)
        std::memset(h + (3 + s) * 512, 'a' + s % 26, 512);
    return QByteArray(reinterpret_cast<const char*>(f.data()), int(f.size()));
}

} // namespace

class TestCarvingDocuments : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing()); }
    void init()
    {
        gApp.bStopScan = 0;
        gApp.carvedDocKind.fill(0);
    }
    void cleanupTestCase() { FreeFileTypeLists(); }

    // Every sample comes out whole under its document kind.
    void wholeFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name"); // empty: not checked
        const QString sector = QString::number(kHitUnit);
        QTest::newRow("docx") << "office-report.docx" << "DOCX" << "";
        QTest::newRow("doc") << "office-report.doc" << "DOC" << "";
        QTest::newRow("odt") << "office-report.odt" << "ODT" << "";
        QTest::newRow("pdf") << "office-report.pdf" << "PDF" << "";
        QTest::newRow("xlsx") << "office-table.xlsx" << "XLSX" << "";
        QTest::newRow("xls") << "office-table.xls" << "XLS" << "";
        QTest::newRow("ods") << "office-table.ods" << "ODS" << "";
        QTest::newRow("pptx") << "office-slides.pptx" << "PPTX" << "";
        QTest::newRow("ppt") << "office-slides.ppt" << "PPT" << "";
        QTest::newRow("odp") << "office-slides.odp" << "ODP" << "";
        QTest::newRow("zip") << "plain.zip" << "ZIP" << "";
        QTest::newRow("zip with an archive comment") << "comment.zip" << "ZIP" << "";
        QTest::newRow("zip64") << "zip64.zip" << "ZIP" << "";
        QTest::newRow("zip with data descriptors") << "descriptors.zip" << "ZIP" << "";
        QTest::newRow("epub") << "book.epub" << "ZIP" << "";
        QTest::newRow("sqlite, 4 KiB pages") << "small.sqlite" << "SQLITE3" << "";
        QTest::newRow("sqlite, 64 KiB pages (stored as 1)") << "wide.sqlite" << "SQLITE3" << "";
        QTest::newRow("html named by its title") << "page.html" << "HTML" << "-Start page-" + sector;
        QTest::newRow("vcalendar") << "calendar.ics" << "ICS" << "";
        QTest::newRow("music-library plist") << "library.xml" << "PLIST" << "";
        QTest::newRow("emlx named by its subject") << "message.emlx" << "EMLX" << "Lunch plans-" + sector;
        QTest::newRow("postscript, end marker inside a resource") << "page.ps" << "PS" << "Test page-" + sector;
        QTest::newRow("eps 3.0, title up to its extension") << "figure.eps" << "EPS" << "figure-" + sector;
        QTest::newRow("eps with the DOS binary header") << "binary.eps" << "EPS" << "";
        QTest::newRow("rar 4") << "old.rar" << "RAR" << "";
        QTest::newRow("arj") << "archive.arj" << "ARJ" << "";
        QTest::newRow("7z, to the end of its header database") << "archive.7z" << "7Z" << "";
        QTest::newRow("shared pdf") << "documents/exiftool-PDF.pdf" << "PDF" << "";
        QTest::newRow("shared docx") << "documents/exiftool-OOXML.docx" << "DOCX" << "";
        QTest::newRow("shared ppt") << "documents/exiftool-FlashPix.ppt" << "PPT" << "";
        QTest::newRow("shared ods") << "documents/exiftool-OpenDoc.ods" << "ODS" << "";
        QTest::newRow("shared zip") << "documents/exiftool-ZIP.zip" << "ZIP" << "";
        QTest::newRow("shared rar 5") << "documents/exiftool-ZIP.rar" << "RAR" << "";
        QTest::newRow("shared smallest pdf") << "documents/small-pdf.pdf" << "PDF" << "";
        // Each ending of the last line: the file ends after it.
        QTest::newRow("pdf, end marker and LF") << "pdf-eof-lf.pdf" << "PDF" << "";
        QTest::newRow("pdf, end marker and CR") << "pdf-eof-cr.pdf" << "PDF" << "";
        QTest::newRow("pdf, end marker and CR LF") << "pdf-eof-crlf.pdf" << "PDF" << "";
        QTest::newRow("pdf, end marker and nothing") << "pdf-eof-bare.pdf" << "PDF" << "";
        QTest::newRow("pdf, two appended updates") << "pdf-updates.pdf" << "PDF" << "";
        QTest::newRow("pdf, an appended update, CR LF") << "pdf-updates-crlf.pdf" << "PDF" << "";
        QTest::newRow("pdf without cross-reference section") << "pdf-minimal.pdf" << "PDF" << "";
    }
    void wholeFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QFETCH(QString, name);
        const QByteArray data = Sample(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        const DispatchResult r = Dispatch(Embed(data), kHitUnit);
        QVERIFY2(r.hit, qPrintable(file));
        QCOMPARE(Val(r.rec.nSize), qint64(data.size()));
        QCOMPARE(r.label, label);
        if (!name.isEmpty())
            QCOMPARE(r.name, name);
    }

    // Damaged files: each walk ends inside the source, with the length
    // given or a refusal, and nothing runs past the end of the source.
    void damage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("tail");     // random bytes behind the file
        QTest::addColumn<bool>("hit");
        QTest::addColumn<qint64>("size");  // -1: any length inside the source
        QTest::addColumn<QString>("label");
        const QByteArray one = Filler(3000, 'a'), two = Filler(2000, 'b');
        const QByteArray zip = MakeZip({{"a.txt", one}, {"b.txt", two}, {"c.txt", Filler(100, 'c')}});
        const qint64 third = 30 + 5 + 3000 + 30 + 5 + 2000;
        // A zip archive cut in its third member: the partial rule, with the
        // length the cut member's header claims.
        QTest::newRow("zip cut short") << zip.left(int(third + 40)) << 4096 << true << qint64(third + 135) << "ZIP";
        QTest::newRow("zip without its central directory")
            << MakeZip({{"a.txt", one}, {"b.txt", two}}, false, {}, false) << 4096 << true
            << qint64(30 + 5 + 3000 + 30 + 5 + 2000) << "ZIP";
        QByteArray badDir = zip;
        badDir[int(third + 30 + 5 + 100)] = 'X'; // the first central header's signature
        QTest::newRow("zip with a broken central directory") << badDir << 4096 << true << qint64(third + 135)
                                                              << "ZIP";
        QTest::newRow("zip with data descriptors and a comment")
            << MakeZip({{"a.txt", one}, {"b.txt", two}}, true, "comment") << 4096 << true << qint64(-1) << "ZIP";
        // A single member and nothing after it: no header after the first.
        QTest::newRow("zip of one member, cut") << MakeZip({{"a.txt", one}}).left(3035) << 4096 << false
                                                << qint64(0) << "";

        QByteArray pdf = "%PDF-1.4\n1 0 obj\n<< /Length 4 >>\nstream\nabcd\nendstream\nendobj\n";
        QTest::newRow("pdf cut before its end marker") << pdf << 4096 << true << qint64(pdf.size()) << "PDF";
        QByteArray updated = pdf + "trailer\n<< >>\nstartxref\n9\n%%EOF\n";
        const qint64 firstEnd = updated.size();
        updated += "2 0 obj\n(update)\nendobj\nxref\n0 1\ntrailer\n<< >>\nstartxref\n70\n%%EOF\r\n";
        QTest::newRow("pdf with an appended update") << updated << 4096 << true << qint64(updated.size()) << "PDF";
        QTest::newRow("pdf followed by another pdf")
            << (pdf + "trailer\n<< >>\nstartxref\n9\n%%EOF\n" + "%PDF-1.4\n") << 4096 << true << firstEnd << "PDF";
        // An end marker that closes no revision (no "startxref" before it)
        // belongs to other data: the file ends after its trailer.
        QTest::newRow("pdf, end marker right after its last object")
            << (pdf + "%%EOF\n") << 4096 << true << qint64(pdf.size() + 6) << "PDF";
        QTest::newRow("pdf, stray end marker after the trailer")
            << (pdf + "trailer\n<< /Root 1 0 R >>\n" + "other data %%EOF\n") << 4096 << true
            << qint64(pdf.size() + 26) << "PDF";

        QByteArray rar("Rar!\x1a\x07\x00", 7);
        rar += QByteArray("\x00\x00\x73\x00\x00\x0d\x00", 7) + QByteArray(6, '\0');
        rar += QByteArray("\x00\x00\x74\x00\x00\x00\x00", 7); // header size 0
        QTest::newRow("rar block of size 0") << rar << 4096 << true << qint64(20) << "RAR";

        // A 7-Zip signature header whose checksum fails, and one whose
        // header database lies past the source: no length can be trusted.
        QByteArray sevenBad = Sample(QStringLiteral("archive.7z"));
        QVERIFY(sevenBad.size() > 32);
        sevenBad[14] = char(sevenBad[14] ^ 0x01);
        QTest::newRow("7z, signature header checksum fails") << sevenBad << 4096 << false << qint64(0) << "";
        QTest::newRow("7z cut before its header database")
            << Sample(QStringLiteral("archive.7z")).left(200) << 0 << false << qint64(0) << "";

        QByteArray html = "<html><title>Cut</title><body>" + Filler(1000);
        QTest::newRow("html without its closing tag") << html << 0 << true << qint64(-1) << "HTML";

        // A compound file whose master table points at itself.
        QByteArray ole = MakeCompound({"Root Entry", "WordDocument"}, 4);
        Put(ole, 44, 200, 4, false);  // more table sectors than the header lists
        Put(ole, 68, 6, 4, false);    // master-table sector 6 ...
        Put(ole, 72, 1, 4, false);
        QByteArray looped = ole + QByteArray(512, '\xFF');
        Put(looped, int((6 + 1) * 512 + 508), 6, 4, false); // ... whose next is itself
        QTest::newRow("compound file, looping master table") << looped << 4096 << true << qint64(-1) << "DOC";
        QByteArray farFat = MakeCompound({"Root Entry", "WordDocument"}, 4);
        Put(farFat, 76, 0x00FFFFF0, 4, false); // the table sector lies past the source
        QTest::newRow("compound file, table past the source") << farFat << 1024 << false << qint64(0) << "";
    }
    void damage()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, tail);
        QFETCH(bool, hit);
        QFETCH(qint64, size);
        QFETCH(QString, label);
        const QByteArray image = Embed(file, tail);
        const DispatchResult r = Dispatch(image, kHitUnit);
        QCOMPARE(r.hit, hit);
        if (!hit)
            return;
        QCOMPARE(r.label, label);
        QVERIFY(r.rec.nSize > 0);
        QVERIFY(r.rec.nSize <= image.size() - kHitUnit * 512);
        if (size >= 0)
            QCOMPARE(Val(r.rec.nSize), size);
    }

    // The zip family sorts packages by their members: which type takes them.
    void zipKinds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("label");
        const QByteArray x = Filler(600);
        QTest::newRow("plain archive") << MakeZip({{"a.txt", x}, {"b.txt", x}}) << "ZIP";
        QTest::newRow("word package") << MakeZip({{"[Content_Types].xml", x}, {"word/document.xml", x}}) << "DOCX";
        QTest::newRow("spreadsheet package") << MakeZip({{"[Content_Types].xml", x}, {"xl/workbook.xml", x}})
                                             << "XLSX";
        QTest::newRow("epub book") << MakeZip({{"mimetype", "application/epub+zip"}, {"OPS/a.opf", x}}) << "ZIP";
        QTest::newRow("session package") << MakeZip({{"a.txt", x}, {"CaptureOne/x.cos", x}}) << "ZIP";
        // Packages of the "Index/" suite all hold a calculation engine.
        QTest::newRow("suite spreadsheet")
            << MakeZip({{"Index/Document.iwa", x}, {"Index/CalculationEngine.iwa", x}, {"Index/Tables/t.iwa", x}})
            << "Numbers";
        QTest::newRow("suite presentation")
            << MakeZip({{"Index/Document.iwa", x}, {"Index/CalculationEngine.iwa", x}, {"Index/MasterSlide-1.iwa", x}})
            << "Key";
        QTest::newRow("suite text")
            << MakeZip({{"Index/Document.iwa", x}, {"Index/CalculationEngine.iwa", x}}) << "Pages";
        QTest::newRow("text template")
            << MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text-template"}, {"content.xml", x}})
            << "OTT";
        QTest::newRow("spreadsheet template")
            << MakeZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet-template"}, {"c.xml", x}})
            << "OTS";
    }
    void zipKinds()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, label);
        const DispatchResult r = Dispatch(Embed(file), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(Val(r.rec.nSize), qint64(file.size()));
        QCOMPARE(r.label, label);
    }

    // The zip finders one by one: which package each refuses or accepts.
    void zipFinders()
    {
        const QByteArray x = Filler(300);
        const QByteArray plain = MakeZip({{"a.txt", x}, {"b.txt", x}});
        Source s(Embed(plain));
        Hit h92, h249, h247;
        gApp.carvedDocKind.fill(0);
        QCOMPARE(s.fs.FindEndOfZipDocumentType92(&h92.rec, 0, kHitUnit, &h92.skip), uint8_t(0));
        gApp.carvedDocKind.fill(0);
        QCOMPARE(s.fs.FindEndOfZipDocumentType249(&h249.rec, 0, kHitUnit, &h249.skip), uint8_t(1));
        QCOMPARE(Val(h249.rec.nSize), qint64(plain.size()));
        QCOMPARE(h249.skip, uint8_t(1));
        gApp.carvedDocKind.fill(0);
        QCOMPARE(s.fs.FindEndOfKeynote(&h247.rec, 0, kHitUnit, &h247.skip), uint8_t(1));

        // A QuickLook package is accepted by type 248 up to its end record.
        const QByteArray quick = MakeZip({{"QuickLook/Thumbnail.jpg", x}, {"b.txt", x}});
        Source q(Embed(quick));
        Hit h248;
        gApp.carvedDocKind.fill(0);
        QCOMPARE(q.fs.FindEndOfZipDocumentType248(&h248.rec, 0, kHitUnit, &h248.skip), uint8_t(1));
        QCOMPARE(Val(h248.rec.nSize), qint64(quick.size()));

        // A session package: refused by 248, taken by 237.
        const QByteArray session = MakeZip({{"a.txt", x}, {"CaptureOne/Settings.cos", x}});
        Source c(Embed(session));
        Hit a, b;
        gApp.carvedDocKind.fill(0);
        QCOMPARE(c.fs.FindEndOfZipDocumentType248(&a.rec, 0, kHitUnit, &a.skip), uint8_t(0));
        gApp.carvedDocKind.fill(0);
        QCOMPARE(c.fs.FindEndOfZipDocumentType237(&b.rec, 0, kHitUnit, 2048, &b.skip), uint8_t(1));
        QCOMPARE(Val(b.rec.nSize), qint64(session.size()));

        // A word package is classified and refused by 248; 237 then refuses
        // at once.
        const QByteArray word = MakeZip({{"word/document.xml", x}, {"b.txt", x}});
        Source w(Embed(word));
        Hit d, e;
        gApp.carvedDocKind.fill(0);
        QCOMPARE(w.fs.FindEndOfZipDocumentType248(&d.rec, 0, kHitUnit, &d.skip), uint8_t(0));
        QCOMPARE(gApp.carvedDocKind[carve::kKindWord], uint8_t(1));
        QCOMPARE(gApp.carvedDocKind[carve::kKindOfficeZip], uint8_t(1));
        QCOMPARE(w.fs.FindEndOfZipDocumentType237(&e.rec, 0, kHitUnit, 2048, &e.skip), uint8_t(0));

        // An OpenDocument package marks itself and is refused by both.
        const QByteArray odt = MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"c.xml", x}});
        Source o(Embed(odt));
        Hit f;
        gApp.carvedDocKind.fill(0);
        QCOMPARE(o.fs.FindEndOfZipDocumentType248(&f.rec, 0, kHitUnit, &f.skip), uint8_t(0));
        QCOMPARE(gApp.carvedDocKind[carve::kKindOpenDocument], uint8_t(1));
    }

    // A mark left by one hit does not make the next hit's zip finders refuse.
    void marksBelongToOneHit()
    {
        const QByteArray x = Filler(300);
        const QByteArray epub = MakeZip({{"mimetype", "application/epub+zip"}, {"OPS/a.opf", x}});
        const QByteArray word = MakeZip({{"[Content_Types].xml", x}, {"word/document.xml", x}});
        QVERIFY(Dispatch(Embed(epub), kHitUnit).hit);
        QCOMPARE(gApp.carvedDocKind[carve::kKindEpub], uint8_t(1));
        const DispatchResult r = Dispatch(Embed(word), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(r.label, QStringLiteral("DOCX"));
    }

    // Compound files: the end of the last used sector, the kind from the
    // directory, the name from the root entry's date.
    void compoundFiles()
    {
        // 15 June 2011 10:22:00 as a Windows file time.
        const uint64_t june2011 = (uint64_t(1308133320) + 11644473600ull) * 10000000ull;
        const QByteArray doc = MakeCompound({"Root Entry", "WordDocument"}, 39, june2011);
        QCOMPARE(doc.size(), (39 + 3) * 512);
        const DispatchResult r = Dispatch(Embed(doc), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(Val(r.rec.nSize), qint64(doc.size()));
        QCOMPARE(r.label, QStringLiteral("DOC"));
        QCOMPARE(r.name, QStringLiteral("Jun 15, 2011 10-22 AM-%1").arg(kHitUnit));

        // A drawing: refused as type 71, taken as type 188.
        const QByteArray vsd = MakeCompound({"Root Entry", "VisioDocument"}, 3);
        const DispatchResult v = Dispatch(Embed(vsd), kHitUnit);
        QVERIFY(v.hit);
        QCOMPARE(v.label, QStringLiteral("VSD"));
        QCOMPARE(Val(v.rec.nSize), qint64(vsd.size()));

        const QByteArray contents = MakeCompound({"Root Entry", "Contents"}, 2);
        Source s(Embed(contents));
        Hit h;
        QCOMPARE(s.fs.FindEndOfOleContentsFile(&h.rec, 0, kHitUnit), uint8_t(1));
        QCOMPARE(Val(h.rec.nSize), qint64(contents.size()));
        const QByteArray pm = MakeCompound({"Root Entry", "PageMaker"}, 2);
        Source p(Embed(pm));
        Hit h2;
        QCOMPARE(p.fs.FindEndOfOlePageMaker(&h2.rec, 0, kHitUnit), uint8_t(1));
        QCOMPARE(Val(h2.rec.nSize), qint64(pm.size()));
    }

    // Lengths read from headers, and the edge cases of each format.
    void headerLengths()
    {
        // SQLite: page size 4,096 and 25 pages; the plist kind needs its mark.
        QByteArray db(102400, '\0');
        std::memcpy(db.data(), "SQLite format 3\0", 16);
        Put(db, 16, 4096, 2, true);
        Put(db, 28, 25, 4, true);
        {
            Source s(Embed(db));
            Hit a, b;
            QCOMPARE(s.fs.FindEndOfSqlite(&a.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(a.rec.nSize), qint64(102400));
            QCOMPARE(s.fs.FindEndOfSqlitePlist(&b.rec, 0, kHitUnit), uint8_t(0));
        }
        // ARJ: stamps that differ are refused.
        const QByteArray arj = Sample(QStringLiteral("archive.arj"));
        QVERIFY(!arj.isEmpty());
        QByteArray stamps = arj;
        stamps[16] = char(stamps[16] ^ 1);
        {
            Source s(Embed(stamps));
            Hit h;
            QCOMPARE(s.fs.FindEndOfArj(&h.rec, 0, kHitUnit), uint8_t(0));
        }
        // RIFX with a maximum size of 0 KB: the container length + 8, and
        // with room: up to the end of its XMP packet.
        QByteArray rifx("RIFX\0\0\0\x18" "Egg!svap", 16);
        rifx += Filler(16, 'r');
        rifx += "<?xpacket begin='x'?><x:xmpmeta/><?xpacket end='w'?>\n";
        {
            Source s(Embed(rifx));
            Hit h, h2;
            QCOMPARE(s.fs.FindEndOfRifx(&h.rec, 0, kHitUnit, 0), uint8_t(1));
            QCOMPARE(Val(h.rec.nSize), qint64(rifx.size()));
        }
        // A chunked document with its closing table chunk of length 16 at 40.
        QByteArray chnk("\x00\x00\x00\x00\x42\x4F\x42\x4F", 8);
        chnk += QByteArray("DSET\x00\x00\x00\x04" "dddd", 12);
        chnk += Filler(20, 'z');
        chnk += QByteArray("ETBL\x00\x00\x00\x10", 8) + Filler(16, 'e');
        {
            Source s(Embed(chnk));
            Hit h;
            QCOMPARE(s.fs.FindEndOfChnkDocument(&h.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(h.rec.nSize), qint64(40 + 8 + 16));
        }
        // HDF5 with 4-byte offsets is refused.
        QByteArray hdf("\x89HDF\r\n\x1a\n\0\0\0\0\0\x04\x08\0", 16);
        hdf += Filler(200, '\0');
        {
            Source s(Embed(hdf));
            Hit h;
            QCOMPARE(s.fs.FindEndOfHdf5(&h.rec, 0, kHitUnit), uint8_t(0));
        }
        // A compiled script whose end mark lies beyond 5 MiB is refused.
        QByteArray script = "FasdUAS " + Filler(5300000, 's') + "\xFA\xDE\xDE\xAD";
        {
            Source s(Embed(script));
            Hit h;
            QCOMPARE(s.fs.FindEndOfAppleScript(&h.rec, 0, kHitUnit), uint8_t(0));
        }
        // An e-book: the last record must carry the end mark; a record count
        // that runs the table past the source is refused.
        QByteArray mobi(60, '\0');
        mobi += "BOOKMOBI";
        mobi += QByteArray(8, '\0');
        QByteArray table(2 + 16, '\0');
        Put(table, 0, 2, 2, true);
        Put(table, 2, 200, 4, true);
        Put(table, 10, 300, 4, true);
        mobi += table;
        mobi += Filler(300 - mobi.size(), 'm');
        mobi += "\xE9\x8E\x0D\x0A";
        {
            Source s(Embed(mobi));
            Hit h;
            QCOMPARE(s.fs.FindEndOfMobi(&h.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(h.rec.nSize), qint64(304));
            QByteArray wrong = mobi;
            wrong[300] = 'X';
            Source w(Embed(wrong));
            Hit h2;
            QCOMPARE(w.fs.FindEndOfMobi(&h2.rec, 0, kHitUnit), uint8_t(0));
            QByteArray huge = mobi;
            Put(huge, 76, 0xFFFF, 2, true);
            Source u(Embed(huge, 0));
            Hit h3;
            QCOMPARE(u.fs.FindEndOfMobi(&h3.rec, 0, kHitUnit), uint8_t(0));
        }
        // A score document whose chain meets an unlisted tag at 9,000.
        QByteArray score = "SCO5" + Filler(466, '\0');
        QByteArray chunk("LINE\0\0\0\0", 8);
        Put(chunk, 4, 9000 - 470 - 8, 4, true);
        score += chunk + Filler(9000 - 470 - 8, 'l') + "ZZZZ";
        {
            Source s(Embed(score));
            Hit h;
            QCOMPARE(s.fs.FindEndOfScoreDocument(&h.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(h.rec.nSize), qint64(9000));
        }
    }

    // Walks over damaged counts and links end: a zero record length, a zero
    // block count, a chain that leads back.
    void walksEnd()
    {
        QByteArray enigma = "ENIGMA B" + Filler(504, '\0');
        enigma += QByteArray("\x00\x01\x00\x00\x00\x00", 6); // BE length 0
        {
            Source s(Embed(enigma));
            Hit h;
            QCOMPARE(s.fs.FindEndOfEnigmaBinary(&h.rec, 0, kHitUnit), uint8_t(0));
        }
        QByteArray tax("\x03" "001", 4);
        tax += Filler(13, '\0');
        tax += QByteArray("\x01\x01", 2); // 512-byte blocks
        tax += Filler(512 - tax.size(), '\0');
        tax += QByteArray("\x04\x00", 2); // 1,024 blocks: 524,288 bytes or more
        {
            Source s(Embed(tax));
            Hit h;
            QCOMPARE(s.fs.FindEndOfRawType167(&h.rec, 0, kHitUnit), uint8_t(0));
            QByteArray zero = tax;
            zero[512] = 0;
            zero[513] = 0;
            Source z(Embed(zero));
            Hit h2;
            QCOMPARE(z.fs.FindEndOfRawType167(&h2.rec, 0, kHitUnit), uint8_t(0));
        }
        // A newer layout document, version C: start word 300, chain ends at
        // once; and the same with a link back to its own block.
        QByteArray quark(320 * 1024, '\0');
        std::memcpy(quark.data(), "\0\0IIXPR3C\0C\0X", 13);
        Put(quark, 1052, 100, 4, false);
        Put(quark, 1160, 300, 4, false);
        {
            Source s(Embed(quark));
            Hit h;
            QCOMPARE(s.fs.FindEndOfQuarkXPressIntelNew(&h.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(h.rec.nSize), qint64(300 * 1024 - 4 + 102400));
            QByteArray loop = quark;
            Put(loop, int(300 * 1024 - 4), 300, 4, false);
            Source l(Embed(loop));
            Hit h2;
            QCOMPARE(l.fs.FindEndOfQuarkXPressIntelNew(&h2.rec, 0, kHitUnit), uint8_t(0));
        }
        // A drawing without its preview mark gets 102,400 bytes.
        QByteArray fh("AGD2\xBE\xB8\xBB\xCD\0\0\0\x10", 12);
        fh += Filler(20000, 'f');
        {
            Source s(Embed(fh));
            Hit h;
            QCOMPARE(s.fs.FindEndOfFreeHandAgd2(&h.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(h.rec.nSize), qint64(102400));
        }
    }

    // Sources of 4 KiB sectors: the same lengths.
    void fourKiBUnits()
    {
        struct Case {
            const char* file;
            int finder;
        } const cases[] = {{"office-report.docx", 0}, {"office-report.doc", 1}, {"office-report.pdf", 2},
                           {"office-table.ods", 3}, {"wide.sqlite", 4}, {"page.ps", 5}};
        for (const Case& c : cases) {
            const QByteArray data = Sample(QString::fromLatin1(c.file));
            QVERIFY2(!data.isEmpty(), c.file);
            QByteArray image = RandomBytes(4096, 31) + data + RandomBytes(8192, 32);
            Source s(image);
            s.fs.SetSectorGeometry(8);
            Hit h;
            gApp.carvedDocKind.fill(0);
            uint8_t found = 0;
            switch (c.finder) {
            case 0: found = s.fs.FindEndOfZipDocumentType92(&h.rec, 0, 1, &h.skip); break;
            case 1: found = s.fs.FindEndOfOleDocument(&h.rec, 0, 1, 1); break;
            case 2: found = s.fs.FindEndOfPdf(&h.rec, 0, 1); break;
            case 3: found = s.fs.FindEndOfOpenDocument(&h.rec, 0, 1, 512000, &h.skip); break;
            case 4: found = s.fs.FindEndOfSqlite(&h.rec, 0, 1); break;
            default: found = s.fs.FindEndOfPostScript(&h.rec, 0, 1); break;
            }
            QVERIFY2(found, c.file);
            QCOMPARE(Val(h.rec.nSize), qint64(data.size()));
        }
    }

    // A stopped scan ends every walk without a length.
    void stopEndsWalks()
    {
        const QByteArray zip = Sample(QStringLiteral("plain.zip"));
        QVERIFY(!zip.isEmpty());
        gApp.bStopScan = 1;
        const DispatchResult r = Dispatch(Embed(zip), kHitUnit);
        gApp.bStopScan = 0;
        QVERIFY(!r.hit);
    }

    // No type of the documents, archives and data files is left to the
    // maximum-size rule.
    void everyDocumentTypeMeasured()
    {
        for (uint16_t id : {26, 71, 72, 73, 74, 75, 77, 78, 79, 80, 81, 86, 89, 90, 91, 92, 93, 94, 97, 98, 99, 100,
                            103, 107, 117, 124, 125, 127, 128, 129, 130, 149, 151, 155, 156, 157, 158, 159, 160, 161,
                            96, 162, 163, 164, 165, 166, 167, 168, 178, 188, 198, 216, 236, 237, 242, 243, 247, 248, 249,
                            256, 257, 264, 266, 267}) {
            const CarveFinder f = CarveFinderForType(id).finder;
            QVERIFY2(f != CarveFinder::NotYetMeasured && f != CarveFinder::UserTypeSize,
                     qPrintable(QString::number(id)));
        }
    }
};

} // namespace tst_carving_documents

QTEST_GUILESS_MAIN(tst_carving_documents::TestCarvingDocuments)
#include "tst_carving_documents.moc"
