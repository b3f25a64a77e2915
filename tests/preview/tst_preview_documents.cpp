// The engine behind the document, PDF and archive preview: archive
// listings against unzip and 7z (ZIP, 7z, RAR 4 with a 64-bit size, RAR 5,
// a RAR named .zip, damage, the entry limit), the kinds of ZIP entries, the
// character set of a text, PDF pages, and the LibreOffice run: its lookup,
// a run that makes nothing, and a run ended at its time limit together with
// what it started, while another program keeps running.
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/OfficeConversion.h"
#include "recovery/preview/PdfPages.h"
#include "recovery/preview/TextPreview.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace tst_preview_documents {

namespace {

// The folder comes from the environment at each call. With AG_FIXTURE_DIR unset the path starts at
// "/documents/", so the tests that open a fixture fail there instead of being skipped.
QString Fixture(const QString& name)
{
    return qEnvironmentVariable("AG_FIXTURE_DIR") + QStringLiteral("/documents/") + name;
}

// Empty parts are dropped, so the newline that ends a list file adds no entry. A file that cannot
// be opened gives an empty list, the same as an empty file; the time limit test relies on this to
// poll for a pid file that does not exist yet.
QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Keeps the order of the listing, since the tests compare whole lists and not sets.
QStringList Names(const preview::ArchiveListing& listing)
{
    QStringList names;
    for (const preview::ArchiveEntry& e : listing.entries)
        names << e.name;
    return names;
}

// The second comparison lets "docs" find an entry stored as "docs/", so one table of names serves
// both ZIP and 7z. The result points into listing.entries and is valid only while that listing
// lives unchanged; null means no such entry.
const preview::ArchiveEntry* Entry(const preview::ArchiveListing& listing, const QString& name)
{
    for (const preview::ArchiveEntry& e : listing.entries)
        if (e.name == name || e.name == name + QLatin1Char('/'))
            return &e;
    return nullptr;
}

// Replaces what the file held. It is closed on return, so a script can be run straight afterwards.
// A failed QVERIFY marks the test as failed but leaves only this function: the calling test goes
// on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The permissions are set after writing because the file has to exist first. Without the execute
// bit neither the lookup on PATH nor a start of the script could be tested.
void WriteScript(const QString& path, const QByteArray& body)
{
    WriteFile(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Running and not a zombie.
bool Alive(qint64 pid)
{
    // The /proc entry disappears once a process has been reaped, so a failed open means it is
    // gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The process name stands in parentheses and may itself hold a ")", so the last one is
    // searched. In "123 (cat) S" it is at index 8 and the state letter two further, at index 10.
    const int close = text.lastIndexOf(')');
    return close > 0 && close + 2 < text.size() && text[close + 2] != 'Z';
}

// The painter is destroyed before the writer, both on leaving the function, so the PDF is complete
// once the caller has the path. A new page is begun only between pages: 3 pages take two newPage
// calls.
QString MakePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            writer.newPage();
        painter.drawText(QPointF(200, 400), QStringLiteral("Page %1").arg(p));
    }
    return path;
}

} // namespace

using Kind = preview::ArchiveEntry::Kind;
} // namespace tst_preview_documents
// The macro specialises a template of Qt and has to stand at global scope, hence the namespace
// closed before it and opened again after it. The test tables need it to carry Kind, and
// QList<Kind>, as column types.
Q_DECLARE_METATYPE(tst_preview_documents::Kind)
namespace tst_preview_documents {

// Each slot with a matching _data slot runs once per row of that table; the values of a row must
// follow its columns in order and type. The class has no members, and files are written to a
// temporary folder made by the test itself, so no test depends on another having run.
class TestPreviewDocuments : public QObject {
    Q_OBJECT
private slots:
    // ZIP and 7z of the same tree list exactly what unzip and 7z list, in
    // their order, with folders as folders and the files' sizes.
    void zipAnd7zListedAsTheirTools_data()
    {
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("expected");
        // Tells the two readers apart in the test: with true, each checked entry must have a
        // packed size, with false none may.
        QTest::addColumn<bool>("packedKnown");
        QTest::newRow("zip") << "tree.zip" << "tree-zip.list" << true;
        QTest::newRow("7z") << "tree.7z" << "tree-7z.list" << false;
    }
    void zipAnd7zListedAsTheirTools()
    {
        QFETCH(QString, archive);
        QFETCH(QString, expected);
        QFETCH(bool, packedKnown);
        const preview::ArchiveListing listing = preview::ListArchive(Fixture(archive));
        QVERIFY(listing.opened);
        QVERIFY(!listing.truncated);
        const QStringList want = Lines(Fixture(expected));
        // Lines gives an empty list for a missing file, and an empty listing would then compare
        // equal. The minimum keeps that from passing.
        QVERIFY(want.size() >= 8);
        QStringList names = Names(listing);
        if (!packedKnown) // libarchive marks folders with a slash, 7z does not
            for (QString& name : names)
                if (name.endsWith(QLatin1Char('/')))
                    name.chop(1);
        QCOMPARE(names, want);
        // The size of 0 for folders only fills the column; sizes are compared for files alone.
        const struct {
            const char* name;
            Kind kind;
            int64_t size;
        } known[] = {
            {"docs", Kind::Folder, 0},          {"docs/drafts", Kind::Folder, 0},
            {"empty", Kind::Folder, 0},         {"docs/notes.txt", Kind::File, 12},
            {"docs/drafts/numbers.txt", Kind::File, 23893}, {"pictures/noise.bin", Kind::File, 3000},
            {"readme.txt", Kind::File, 4},
        };
        for (const auto& k : known) {
            const preview::ArchiveEntry* e = Entry(listing, QLatin1String(k.name));
            QVERIFY2(e, k.name);
            QCOMPARE(e->kind, k.kind);
            if (k.kind == Kind::File)
                QCOMPARE(e->size, k.size);
            QVERIFY(e->modified.isValid());
            // A negative packed size stands for "not known". The comparison works both ways, so a
            // 7z entry that suddenly had a packed size would fail too.
            QCOMPARE(e->packed >= 0, packedKnown);
        }
        // Random bytes do not shrink: packed about as large as the file.
        if (packedKnown)
            QVERIFY(Entry(listing, QStringLiteral("pictures/noise.bin"))->packed >= 3000);
    }

    // RAR archives by their content, whatever their names say, with sizes
    // beyond 32 bits.
    void rarArchives_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("nameAs");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QList<Kind>>("kinds");
        const QString rar4 = Fixture(QStringLiteral("old.rar"));
        const QString rar5 = qEnvironmentVariable("AG_TESTDATA_DIR") + QStringLiteral("/documents/exiftool-ZIP.rar");
        const QStringList oldNames{"docs", "docs/readme.txt", "big.bin"};
        // 5 * 2^30 is 5368709120, above the 32-bit limit of 4294967296; cut to 32 bits it would
        // read 1073741824. The LL suffix keeps the shift itself from overflowing an int.
        const QList<qint64> oldSizes{0, 11, 5LL << 30};
        const QList<Kind> oldKinds{Kind::Folder, Kind::File, Kind::File};
        QTest::newRow("RAR 4") << rar4 << "old.rar" << oldNames << oldSizes << oldKinds;
        // The same bytes and the same expectations as the row before; only the suffix differs, so
        // a reader chosen by name would fail here.
        QTest::newRow("RAR 4 named .zip") << rar4 << "data.zip" << oldNames << oldSizes << oldKinds;
        QTest::newRow("RAR 5") << rar5 << "sample.rar" << QStringList{"1.txt"} << QList<qint64>{5}
                               << QList<Kind>{Kind::File};
    }
    void rarArchives()
    {
        QFETCH(QString, source);
        QFETCH(QString, nameAs);
        QFETCH(QStringList, names);
        QFETCH(QList<qint64>, sizes);
        QFETCH(QList<Kind>, kinds);
        QTemporaryDir dir;
        const QString path = dir.filePath(nameAs);
        QVERIFY(QFile::copy(source, path));
        const preview::ArchiveListing listing = preview::ListArchive(path);
        QVERIFY(listing.opened);
        // This comparison ends the test on a mismatch, so the loop below can index entries by the
        // length of names.
        QCOMPARE(Names(listing), names);
        for (int i = 0; i < names.size(); ++i) {
            // The cast gives both sides one type, which QCOMPARE requires; int64_t and qint64 may
            // be different types of the same width.
            QCOMPARE(qint64(listing.entries[i].size), sizes[i]);
            QCOMPARE(listing.entries[i].kind, kinds[i]);
            QCOMPARE(listing.entries[i].packed, int64_t(-1)); // libarchive gives no packed sizes
            QVERIFY(listing.entries[i].modified.isValid());
        }
    }

    // Damaged archives: nothing read from bytes that are no archive; a ZIP
    // cut in half keeps at most entries of the whole; a huge ZIP stops at
    // the entry limit.
    void damagedAndHugeArchives()
    {
        QTemporaryDir dir;
        const QByteArray zip = [] {
            QFile f(Fixture(QStringLiteral("tree.zip")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!zip.isEmpty());
        const QStringList whole = Lines(Fixture(QStringLiteral("tree-zip.list")));
        // A ZIP keeps its central directory at the end. The first half therefore has entries
        // without the directory, the second half the directory without the first entries. Both are
        // cut at the same point.
        const struct {
            const char* name;
            QByteArray bytes;
        } broken[] = {
            {"empty.zip", QByteArray()},
            {"noise.rar", QByteArray(4096, char(0x5A))},
            {"rar-head.rar", QByteArray("Rar!\x1a\x07\x01\x00", 8) + QByteArray(40, char(0xFF))},
            {"half.zip", zip.left(zip.size() / 2)},
            {"no-head.zip", zip.mid(zip.size() / 2)},
        };
        for (const auto& b : broken) {
            const QString path = dir.filePath(QLatin1String(b.name));
            WriteFile(path, b.bytes);
            const preview::ArchiveListing listing = preview::ListArchive(path);
            // Whether the archive opened is left unchecked: refusing it and listing a part of it
            // both pass, but an invented or garbled name does not.
            for (const QString& name : Names(listing))
                QVERIFY2(whole.contains(name), qPrintable(QLatin1String(b.name) + QLatin1Char(' ') + name));
            // Goes by the file name in the table: the two .rar inputs must list nothing at all,
            // while the ZIP ones may keep real entries.
            if (!QByteArray(b.name).contains("zip"))
                QVERIFY2(listing.entries.isEmpty(), b.name);
        }
        const preview::ArchiveListing many = preview::ListArchive(Fixture(QStringLiteral("many.zip")));
        QVERIFY(many.opened);
        QVERIFY(many.truncated);
        QCOMPARE(many.entries.size(), preview::kArchiveEntryLimit);
        // The entries are numbered from 0 and padded to six digits, so a limit of 1000 would end
        // at "f000999". This shows that the first entries are kept, in order, and not just the
        // right number of them.
        QCOMPARE(many.entries.last().name, QStringLiteral("f%1").arg(preview::kArchiveEntryLimit - 1, 6, 10, QLatin1Char('0')));
    }

    // In a ZIP the high byte of madeBy names the host: 0x0014 has 0 for DOS, 0x031E has 3 for
    // Unix. DOS marks a folder with bit 0x10 of the attributes, while Unix keeps its file mode in
    // the upper 16 bits, so 040755 << 16 is 0x41ED0000.
    void zipEntryKinds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("madeBy");
        QTest::addColumn<uint>("attributes");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("DOS folder") << "a" << 0x0014 << 0x10u << Kind::Folder;
        QTest::newRow("DOS file") << "a.txt" << 0x0014 << 0x20u << Kind::File;
        QTest::newRow("DOS read-only file") << "a.txt" << 0x0014 << 0x21u << Kind::File;
        QTest::newRow("no attributes") << "a.txt" << 0x0014 << 0u << Kind::File;
        // The attributes are 0 here, so the slash alone has to make it a folder.
        QTest::newRow("trailing slash") << "a/" << 0x0314 << 0u << Kind::Folder;
        QTest::newRow("Unix folder") << "a" << 0x031E << (040755u << 16) << Kind::Folder;
        QTest::newRow("Unix file") << "a" << 0x031E << (0100644u << 16) << Kind::File;
        QTest::newRow("Unix link") << "a" << 0x031E << (0120777u << 16) << Kind::Other;
        // The same attributes as the Unix link above, but from host 0: the upper bits must be
        // ignored, and the entry is a plain file.
        QTest::newRow("mode bits from DOS host") << "a" << 0x0014 << (0120777u << 16) << Kind::File;
    }
    void zipEntryKinds()
    {
        QFETCH(QString, name);
        QFETCH(int, madeBy);
        QFETCH(uint, attributes);
        QFETCH(Kind, kind);
        QCOMPARE(preview::ZipEntryKind(name, uint16_t(madeBy), attributes), kind);
    }

    // The declared name is expected as it is spelled in the bytes, without quotes or other
    // characters that end it. The declaration and the decoding are separate results, and some rows
    // need them to disagree.
    void charsets_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("declared");
        QTest::addColumn<QString>("text"); // a part the decoded text holds
        // The codecs produce the 8-bit test bytes, so that decoding them as UTF-8 would not give
        // the expected text.
        QTextCodec* cp1251 = QTextCodec::codecForName("windows-1251");
        QTextCodec* latin2 = QTextCodec::codecForName("ISO-8859-2");
        const QString russian = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
        QTest::newRow("meta with closing quote")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">")
                   + cp1251->fromUnicode(russian)
            << QByteArray("windows-1251") << russian;
        QTest::newRow("quoted name") << QByteArray("<meta charset=\"UTF-8\"/>caf\xc3\xa9") << QByteArray("UTF-8")
                                     << QStringLiteral("caf\u00e9");
        QTest::newRow("mail header") << QByteArray("Content-Type: text/plain; charset=iso-8859-2\r\n\r\n")
                                            + latin2->fromUnicode(QStringLiteral("\u0141\u00f3d\u017a"))
                                     << QByteArray("iso-8859-2") << QStringLiteral("\u0141\u00f3d\u017a");
        // A name that no codec answers to is still reported as declared, and the text must come
        // out all the same.
        QTest::newRow("unknown name") << QByteArray("charset=no-such-set>plain") << QByteArray("no-such-set")
                                      << QStringLiteral("plain");
        QTest::newRow("empty value") << QByteArray("charset=>x") << QByteArray() << QStringLiteral("x");
        QTest::newRow("none") << QByteArray("just text") << QByteArray() << QStringLiteral("just text");
        // The length is given because the text holds zero bytes. The literal is split after \xfe
        // so that the letter A is not read as another hex digit.
        QTest::newRow("UTF-16 mark") << QByteArray("\xff\xfe" "A\0b\0c\0", 8) << QByteArray() << QStringLiteral("Abc");
        // The byte order mark wins: C3 A9 becomes one letter as UTF-8, where ISO-8859-1 would make
        // two. The declared name is reported nevertheless.
        QTest::newRow("UTF-8 mark over a declaration")
            << QByteArray("\xef\xbb\xbf" "charset=ISO-8859-1 \xc3\xa9") << QByteArray("ISO-8859-1")
            << QStringLiteral(" \u00e9");
    }
    void charsets()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, declared);
        QFETCH(QString, text);
        QCOMPARE(preview::DeclaredCharset(bytes), declared);
        const QString decoded = preview::DecodePreviewText(bytes);
        QVERIFY2(decoded.contains(text), qPrintable(decoded));
        // The mark only selects the decoding; left in the text it would be shown as its first
        // character.
        QVERIFY(!decoded.startsWith(QChar(0xFEFF)));
    }

    // Only the last suffix counts, in either case: "page.html.txt" is text, and "html" without a
    // dot has no suffix.
    void htmlNames()
    {
        const struct {
            const char* name;
            bool html;
        } cases[] = {{"a.htm", true}, {"A.HTML", true}, {"page.html.txt", false}, {"notes.txt", false},
                     {"x.mht", false}, {"html", false}, {"a.php", false}};
        for (const auto& c : cases)
            QVERIFY2(preview::IsHtmlPreviewName(QLatin1String(c.name)) == c.html, c.name);
    }

    void pdfPages()
    {
        QTemporaryDir dir;
        const QString pdf = MakePdf(dir.filePath(QStringLiteral("three.pdf")), 3);
        // Pages count from 1, so 0 and 4 lie just outside a document of three. They give no image,
        // yet the file still counts as loaded and the page count is still right.
        for (int page = 0; page <= 4; ++page) {
            const preview::PdfPageImage shown = preview::RenderPdfPageImage(pdf, page);
            QVERIFY(shown.loaded);
            QCOMPARE(shown.pageCount, 3);
            QCOMPARE(shown.image.isNull(), page < 1 || page > 3);
            // A4 is 210 x 297 mm: 210 / 25.4 * 80 is about 661 and 297 / 25.4 * 80 about 935. Two
            // pixels are allowed for rounding.
            if (!shown.image.isNull()) // A4 at 80 dpi
                QVERIFY(qAbs(shown.image.width() - 661) <= 2 && qAbs(shown.image.height() - 935) <= 2);
        }
        const QString bad = dir.filePath(QStringLiteral("bad.pdf"));
        WriteFile(bad, "%PDF-1.4\nnothing else");
        QVERIFY(!preview::RenderPdfPageImage(bad, 1).loaded);
    }

    // LibreOffice is looked up on PATH; without it there is nothing.
    void libreOfficeLookup()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir dir;
        // With PATH empty, a LibreOffice installed on the machine cannot be found; later PATH
        // holds the temporary folder alone, for the same reason.
        qputenv("PATH", QByteArray());
        QCOMPARE(preview::OfficeConversion::FindLibreOffice(), QString());
        WriteScript(dir.filePath(QStringLiteral("libreoffice")), "exit 0\n");
        qputenv("PATH", QFile::encodeName(dir.path()));
        QCOMPARE(preview::OfficeConversion::FindLibreOffice(), dir.filePath(QStringLiteral("libreoffice")));
        // Added while "libreoffice" is still there, so the next comparison shows that "soffice" is
        // preferred when both exist.
        WriteScript(dir.filePath(QStringLiteral("soffice")), "exit 0\n");
        QCOMPARE(preview::OfficeConversion::FindLibreOffice(), dir.filePath(QStringLiteral("soffice")));
        // The environment belongs to the whole process, so the old PATH is put back for the tests
        // that follow.
        qputenv("PATH", path);
        // Only the last suffix is replaced, and the folder is the output folder, not that of the
        // document: "a.b.docx" becomes "a.b.pdf" in /o.
        QCOMPARE(preview::OfficeConversion::PdfPathFor(QStringLiteral("/t/a.b.docx"), QStringLiteral("/o")),
                 QStringLiteral("/o/a.b.pdf"));
    }

    // A run that ends without a PDF reports none; the arguments name the
    // private profile, the output folder and the document.
    void runWithoutPdf()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("soffice"));
        const QString args = dir.filePath(QStringLiteral("args"));
        // Writes one argument per line for Lines to read back; the quoted "$@" keeps an argument
        // with spaces whole. The script succeeds but makes no PDF.
        WriteScript(program, "for a in \"$@\"; do echo \"$a\"; done > '" + QFile::encodeName(args) + "'\nexit 0\n");
        const QString doc = dir.filePath(QStringLiteral("a.docx"));
        WriteFile(doc, "x");
        // Lies exactly where the run would put its result. Unless it is removed, it would pass for
        // the output of this run.
        WriteFile(dir.filePath(QStringLiteral("a.pdf")), "left from before");
        preview::OfficeConversion conversion;
        // Connected before the start, so that no signal can be missed.
        QSignalSpy finished(&conversion, &preview::OfficeConversion::Finished);
        QVERIFY(conversion.Start(program, doc, dir.path(), dir.filePath(QStringLiteral("profile")), 60000));
        QVERIFY(finished.wait(60000));
        // The first argument is the path of the PDF, empty when there is none; the second tells
        // whether the time limit ended the run.
        QCOMPARE(finished.first().at(0).toString(), QString());
        QCOMPARE(finished.first().at(1).toBool(), false);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.pdf"))));
        const QStringList given = Lines(args);
        QCOMPARE(given.value(0), QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")));
        QVERIFY(given.contains(QStringLiteral("--headless")));
        // The order matters here: each option is followed by its value, and the document comes
        // last.
        QCOMPARE(given.mid(given.size() - 5),
                 (QStringList{"--convert-to", "pdf", "--outdir", dir.path(), doc}));
        // An empty program, which is what the lookup gives when nothing is found, must be refused
        // at the start.
        QVERIFY(!conversion.Start(QString(), doc, dir.path(), dir.path(), 1000));
    }

    // At its time limit the run ends with everything it started; a program
    // that the run did not start goes on.
    void timeLimitEndsOnlyItsOwnProcesses()
    {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
        const QByteArray other = QFile::encodeName(dir.filePath(QStringLiteral("other")));
        // Opening a named pipe for reading blocks until someone opens it for writing. Each cat
        // therefore stays alive without work until it is killed, however slow the machine is.
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(mkfifo(other.constData(), 0600), 0);
        const QString pidFile = dir.filePath(QStringLiteral("child.pid"));
        const QString program = dir.filePath(QStringLiteral("soffice"));
        // Its own child blocks on a pipe that nobody writes.
        WriteScript(program, "/bin/cat '" + fifo + "' &\necho $! > '" + QFile::encodeName(pidFile) + "'\nwait\n");
        // The same program as the child of the run, but started by the test: ending processes by
        // name would hit this one too.
        QProcess bystander;
        bystander.start(QStringLiteral("/bin/cat"), {QFile::decodeName(other)});
        QVERIFY(bystander.waitForStarted(30000));

        preview::OfficeConversion conversion;
        QSignalSpy finished(&conversion, &preview::OfficeConversion::Finished);
        const QString doc = dir.filePath(QStringLiteral("slow.pptx"));
        WriteFile(doc, "x");
        // The limit of 3000 is far below the 60000 that the test waits for the signal, so it is
        // the limit that ends the run. The script itself would wait for its child forever.
        QVERIFY(conversion.Start(program, doc, dir.path(), dir.filePath(QStringLiteral("profile")), 3000));
        // The shell writes the pid some time after the start, so the file is polled. The child has
        // to be seen alive before the limit, or its absence afterwards would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(Lines(pidFile).size() == 1, 30000);
        const qint64 child = Lines(pidFile).first().toLongLong();
        QVERIFY(child > 0);
        QVERIFY(Alive(child));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).toString(), QString());
        QCOMPARE(finished.first().at(1).toBool(), true);
        QVERIFY(!conversion.Running());
        // Polled, as the child may vanish a moment after the signal. A killed child that nobody
        // has reaped yet counts as gone, because Alive rejects zombies.
        QTRY_VERIFY_WITH_TIMEOUT(!Alive(child), 30000);
        QCOMPARE(bystander.state(), QProcess::Running);
        // The bystander would never end by itself; it is killed only after its state has been
        // checked, and waited for before its QProcess is destroyed.
        bystander.kill();
        QVERIFY(bystander.waitForFinished(30000));
    }
};

} // namespace tst_preview_documents

// Supplies main with the application object that drawing text and waiting for signals need. The
// moc file is included below because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(tst_preview_documents::TestPreviewDocuments)
#include "tst_preview_documents.moc"
