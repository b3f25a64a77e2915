// The preview of documents, texts, PDFs and archives on the result page,
// with a stand-in copy of the found file's data: Office documents made by
// LibreOffice shown as PDF pages ("1 of N", N as pdfinfo counts the shown
// PDF); PDF paging with the buttons' states; a machine without LibreOffice
// and a conversion that makes nothing; texts as plain text and web pages as
// HTML without loading what they name; archive listings against unzip and
// 7z, RAR by content and with a 5 GiB entry, damaged archives.
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCodec>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <sys/types.h>

namespace tst_preview_docs_ui {

namespace {

constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);
constexpr uint32_t kId = 10;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/documents/") + name;
}

QByteArray PdfBytes(int pages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.pdf"));
    {
        QPdfWriter writer(path);
        QPainter painter(&writer);
        for (int p = 1; p <= pages; ++p) {
            if (p > 1)
                writer.newPage();
            painter.drawText(QPointF(300, 600), QStringLiteral("Page %1").arg(p));
        }
    }
    return ReadAll(path);
}

// One found file (id 10, in the FAT root) on a whole-disk source, its data
// given by a stand-in copy.
struct Scene {
    AgTest::StandInCopier copier;
    std::unique_ptr<ScanResultPageWdgt> page;
    DriveNode* node = nullptr;

    explicit Scene(const QString& name, const QByteArray& data)
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("DISK"));
        ResultSink::Instance().SetFolderTreeTop(1);
        gApp.nResultViewMode = 1;
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = kId;
        rec.dwParentId = 1;
        rec.bFileSystemCode = kFat;
        rec.bAttributes = kFoundAttrArchive;
        rec.nSize = data.size();
        AppendFoundFile(rec, name);
        if (!data.isNull())
            copier.files.insert(kId, data);
        node = NewDriveNode(DriveNodeKind(0), 1, NewDiskRecord());
        gApp.pSelectedDrive = node;
        page = std::make_unique<ScanResultPageWdgt>();
        page->resize(1200, 800);
        page->show();
        page->SetPreviewCopier(copier.Make());
    }
    ~Scene()
    {
        page->RemovePreviewTempFiles(); // what the next preview would delete
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
        FreeFoundList();
    }
    QPreviewWindow& Window() { return *page->PreviewWindow(); }
    // A double click on the file's row; true once the preview has ended.
    bool Open(int timeoutMs = 60000)
    {
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        QTreeWidgetItem row;
        row.setText(DetailsRows::kColType, QStringLiteral("    File"));
        row.setText(DetailsRows::kColId, QString::number(kId));
        row.setText(DetailsRows::kColFileSystem, QString::number(kFat));
        page->OpenFolderContents(&row, 0);
        return shown.count() > 0 || shown.wait(timeoutMs);
    }
    bool NoPreviewShown()
    {
        QPreviewWindow& w = Window();
        return w.isVisible() && !w.pPreviewLabel->isHidden() && !w.pPreviewLabel->TitleLabel()->isHidden()
               && !w.pKnowMoreButton->isHidden() && w.pPdfFrame->isHidden() && w.pTextView->isHidden()
               && w.pArchiveTree->isHidden();
    }
};

// Running and not a zombie.
bool ProcessRuns(qint64 pid)
{
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    const int close = stat.lastIndexOf(')');
    return close > 0 && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

QStringList TempFiles()
{
    return QDir(preview::PreviewTempFolder()).entryList(QDir::Files);
}

int PdfInfoPages(const QString& pdf)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("pdfinfo"), {pdf});
    for (const QByteArray& line : r.out.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QStringList ArchiveRows(QTreeWidget* tree, int column = 0)
{
    QStringList rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows << tree->topLevelItem(i)->text(column);
    return rows;
}

QTreeWidgetItem* RowNamed(QTreeWidget* tree, const QString& name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    return nullptr;
}

} // namespace

class TestPreviewDocsUi : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.bPreviewBusy = 0;
        gApp.bCheckingItems = 0;
        gApp.bScanThreadRunning = 0;
    }

    // Office documents made by LibreOffice from text: converted, shown from
    // page 1 with the page count that pdfinfo gives for the shown PDF; the
    // copy of the document is gone, the PDF stays until the next preview.
    void officeDocumentsShowTheirPages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("docx") << "report.docx";
        QTest::newRow("xlsx") << "sheet.xlsx";
        QTest::newRow("pptx") << "slides.pptx";
    }
    void officeDocumentsShowTheirPages()
    {
        QFETCH(QString, file);
        const QByteArray data = ReadAll(Fixture(file));
        QVERIFY(!data.isEmpty());
        Scene scene(file, data);
        // Generous: the first run sets up LibreOffice's profile on a busy machine.
        scene.page->SetDocumentConversionLimit(240000);
        QVERIFY(scene.Open(500000));
        QPreviewWindow& w = scene.Window();
        QVERIFY(w.isVisible());
        QVERIFY(!w.pPdfFrame->isHidden());
        QVERIFY(!w.pPdfScrollArea->isHidden());
        QVERIFY(!w.pPdfImageLabel->pixmap(Qt::ReturnByValue).isNull());
        const QString pdf = scene.page->strPdfFile;
        const int pages = PdfInfoPages(pdf);
        QVERIFY2(pages >= 1, qPrintable(pdf));
        QCOMPARE(w.pPdfPageLabel->text(), QStringLiteral("1 of %1").arg(pages));
        QVERIFY(!w.pPdfPrevButton->isEnabled());
        QCOMPARE(w.pPdfNextButton->isEnabled(), pages > 1);
        if (file == QLatin1String("report.docx"))
            QVERIFY(pages > 1); // 160 lines of text fill more than a page
        QCOMPARE(TempFiles(), QStringList{QFileInfo(pdf).fileName()});
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
        scene.page->RemovePreviewTempFiles();
        QVERIFY(!QFile::exists(pdf));
    }

    // Without LibreOffice the "No Preview" state shows and the file is not
    // even read; a LibreOffice that makes no PDF is run twice, then the
    // same state, with no copy left behind.
    void officeWithoutResult_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("LibreOffice not found") << false;
        QTest::newRow("LibreOffice makes nothing") << true;
    }
    void officeWithoutResult()
    {
        QFETCH(bool, installed);
        QTemporaryDir bin;
        const QString runs = bin.filePath(QStringLiteral("runs"));
        if (installed) {
            const QString fake = bin.filePath(QStringLiteral("soffice"));
            QFile script(fake);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\necho run >> '" + QFile::encodeName(runs) + "'\nexit 0\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        Scene scene(QStringLiteral("plan.docx"), ReadAll(Fixture(QStringLiteral("report.docx"))));
        const bool ended = scene.Open();
        qputenv("PATH", path);
        QVERIFY(ended);
        QVERIFY(scene.NoPreviewShown());
        QCOMPARE(scene.copier.calls.load(), installed ? 1 : 0);
        QCOMPARE(ReadAll(runs).count("run"), installed ? 2 : 0);
        QCOMPARE(TempFiles(), QStringList());
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
    }

    // While LibreOffice converts, a second preview is refused; a clear of
    // the results or the end of the page ends the run with what it started.
    void conversionUnderWayEndsWithThePage_data()
    {
        QTest::addColumn<bool>("closePage");
        QTest::newRow("results cleared") << false;
        QTest::newRow("page closed") << true;
    }
    void conversionUnderWayEndsWithThePage()
    {
        QFETCH(bool, closePage);
        QTemporaryDir bin;
        const QByteArray fifo = QFile::encodeName(bin.filePath(QStringLiteral("fifo")));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        const QString pidFile = bin.filePath(QStringLiteral("pid"));
        QFile script(bin.filePath(QStringLiteral("soffice")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n/bin/cat '" + fifo + "' &\necho $! > '" + QFile::encodeName(pidFile) + "'\nwait\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        auto scene = std::make_unique<Scene>(QStringLiteral("slow.docx"), QByteArray("not really a document"));
        QSignalSpy shown(scene->page.get(), &ScanResultPageWdgt::PreviewShown);
        QTreeWidgetItem row;
        row.setText(DetailsRows::kColType, QStringLiteral("    File"));
        row.setText(DetailsRows::kColId, QString::number(kId));
        row.setText(DetailsRows::kColFileSystem, QString::number(kFat));
        scene->page->OpenFolderContents(&row, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ReadAll(pidFile).trimmed().isEmpty(), 60000);
        qputenv("PATH", path);
        const qint64 child = ReadAll(pidFile).trimmed().toLongLong();
        QVERIFY(QFile::exists(QStringLiteral("/proc/%1").arg(child)));
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(1));
        scene->page->ShowPreviewByFileType(kId, 0x20, kFat, QStringLiteral("other.txt"));
        QCOMPARE(scene->copier.calls.load(), 1);
        if (closePage) {
            scene.reset();
        } else {
            emit scene->page->ResultsReleasing();
            QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
            QCOMPARE(shown.count(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ProcessRuns(child), 30000);
        QCOMPARE(TempFiles(), QStringList()); // the document's copy is gone
    }

    // A PDF pages forward and back; the buttons' states follow the page.
    void pdfPaging_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("clicks");   // n next, p previous
        QTest::addColumn<QStringList>("states"); // after opening and each click: page, prev, next
        QTest::newRow("one page") << 1 << "np" << QStringList{"1 of 1 --", "1 of 1 --", "1 of 1 --"};
        QTest::newRow("three pages") << 3 << "nnpp"
                                     << QStringList{"1 of 3 -N", "2 of 3 PN", "3 of 3 P-", "2 of 3 PN",
                                                    "1 of 3 -N"};
    }
    void pdfPaging()
    {
        QFETCH(int, pages);
        QFETCH(QString, clicks);
        QFETCH(QStringList, states);
        Scene scene(QStringLiteral("book.pdf"), PdfBytes(pages));
        QVERIFY(scene.Open());
        QPreviewWindow& w = scene.Window();
        const auto state = [&w] {
            return w.pPdfPageLabel->text() + QLatin1Char(' ') + QLatin1Char(w.pPdfPrevButton->isEnabled() ? 'P' : '-')
                   + QLatin1Char(w.pPdfNextButton->isEnabled() ? 'N' : '-');
        };
        QStringList seen{state()};
        QImage first = w.pPdfImageLabel->pixmap(Qt::ReturnByValue).toImage();
        for (QChar click : clicks) {
            (click == QLatin1Char('n') ? w.pPdfNextButton : w.pPdfPrevButton)->click();
            seen << state();
        }
        QCOMPARE(seen, states);
        QCOMPARE(scene.page->nPdfPageCount, uint32_t(pages));
        QVERIFY(!w.pPdfImageLabel->pixmap(Qt::ReturnByValue).toImage().isNull());
        QCOMPARE(w.pPdfImageLabel->pixmap(Qt::ReturnByValue).toImage().size(), first.size());
        // The copy is the PDF on show and goes with the next preview.
        QCOMPARE(scene.page->lstPreviewTempFiles, QStringList{scene.page->strPdfFile});
    }

    void damagedPdfShowsNoPreview()
    {
        Scene scene(QStringLiteral("broken.pdf"), QByteArray("%PDF-1.4\n1 0 obj garbage"));
        QVERIFY(scene.Open());
        QVERIFY(scene.NoPreviewShown());
    }

    // Texts show as written; web pages as HTML, with what they name left
    // unloaded; the declared character set is honoured.
    void textsAndWebPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bold");
        const QByteArray marked("<b>bold</b> &amp; plain\nsecond line");
        QTest::newRow("text") << "notes.txt" << marked << QString::fromLatin1(marked) << false;
        QTest::newRow("source") << "main.cpp" << QByteArray("if (a < b && c > d) {}") << "if (a < b && c > d) {}"
                                << false;
        QTest::newRow("web page") << "page.html" << marked << "bold & plain second line" << true;
        QTextCodec* cp1251 = QTextCodec::codecForName("windows-1251");
        const QString russian = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442");
        QTest::newRow("web page in windows-1251")
            << "ru.htm"
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"
                          "</head><body>")
                   + cp1251->fromUnicode(russian) + "</body></html>"
            << russian << false;
    }
    void textsAndWebPages()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(QString, shown);
        QFETCH(bool, bold);
        Scene scene(name, data);
        QVERIFY(scene.Open());
        QPreviewWindow& w = scene.Window();
        QVERIFY(w.isVisible());
        QVERIFY(!w.pTextView->isHidden());
        QCOMPARE(w.pTextView->toPlainText().simplified(), shown.simplified());
        QCOMPARE(w.pTextView->toHtml().contains(QLatin1String("font-weight:600")), bold);
        QCOMPARE(TempFiles(), QStringList()); // the copy is gone once read
    }

    void webPageLoadsNothingItNames()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("p.png"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(picture));
        const QUrl local = QUrl::fromLocalFile(picture);
        const QUrl remote(QStringLiteral("http://192.0.2.1/p.png"));
        const QByteArray page = "<p>x<img src=\"" + local.toEncoded() + "\"><img src=\"" + remote.toEncoded()
                                + "\"><img src=\"p.png\"></p>";
        Scene scene(QStringLiteral("index.html"), page);
        QVERIFY(scene.Open());
        QTextDocument* doc = scene.Window().pTextView->document();
        for (const QUrl& url : {local, remote, QUrl(QStringLiteral("p.png"))})
            QVERIFY2(doc->resource(QTextDocument::ImageResource, url).isNull(), qPrintable(url.toString()));
        // A picture carried in the page itself still shows.
        const QUrl inline_(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(ReadAll(picture).toBase64()));
        QVERIFY(!doc->resource(QTextDocument::ImageResource, inline_).isNull());
    }

    // Archives list what unzip and 7z list; RAR by its content, whatever the
    // name says, with its 5 GiB entry; folders as folders.
    void archiveListings_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("rows");
        const auto lines = [](const QString& list) {
            QStringList names = QString::fromUtf8(ReadAll(Fixture(list))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return names;
        };
        QTest::newRow("zip") << Fixture("tree.zip") << "tree.zip" << lines("tree-zip.list");
        QTest::newRow("7z named .rar") << Fixture("tree.7z") << "tree.rar" << lines("tree-7z.list");
        QTest::newRow("RAR 4 named .zip") << Fixture("old.rar") << "old.zip"
                                          << QStringList{"docs/", "docs/readme.txt", "big.bin"};
        QTest::newRow("RAR 5") << AgTest::TestDataDir() + "/documents/exiftool-ZIP.rar" << "sample.RAR"
                               << QStringList{"1.txt"};
    }
    void archiveListings()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QStringList, rows);
        const QByteArray data = ReadAll(source);
        QVERIFY(!data.isEmpty());
        Scene scene(name, data);
        QVERIFY(scene.Open());
        QPreviewWindow& w = scene.Window();
        QVERIFY(w.isVisible());
        QVERIFY(!w.pArchiveTree->isHidden());
        QStringList shown = ArchiveRows(w.pArchiveTree);
        // Folder names as each format stores them, with or without a slash.
        for (QStringList* list : {&shown, &rows})
            for (QString& row : *list)
                if (row.endsWith(QLatin1Char('/')))
                    row.chop(1);
        shown.sort();
        rows.sort();
        QCOMPARE(shown, rows);
        for (int i = 0; i < w.pArchiveTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = w.pArchiveTree->topLevelItem(i);
            const bool folder = row->text(1) == QLatin1String("Folder");
            QVERIFY2(folder || row->text(1) == QLatin1String("File"), qPrintable(row->text(0)));
            if (folder)
                QCOMPARE(row->text(2), QStringLiteral("--"));
            QCOMPARE(row->toolTip(0), row->text(0));
            QVERIFY(!row->text(4).isEmpty());
        }
        if (QTreeWidgetItem* big = RowNamed(w.pArchiveTree, QStringLiteral("big.bin")))
            QCOMPARE(big->text(2), SizeOfDrive(5LL << 30));
        if (QTreeWidgetItem* docs = RowNamed(w.pArchiveTree, QStringLiteral("docs/")))
            QCOMPARE(docs->text(1), QStringLiteral("Folder"));
        QCOMPARE(w.pArchiveTree->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(TempFiles(), QStringList()); // the archive copy is gone
        QCOMPARE(gApp.bResultPageBusy.load(), uint8_t(0));
    }

    void damagedArchiveShowsNoPreview_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("noise") << "bad.zip" << QByteArray(3000, char(0x33));
        QTest::newRow("empty") << "empty.rar" << QByteArray("");
        QTest::newRow("copy fails") << "gone.zip" << QByteArray();
    }
    void damagedArchiveShowsNoPreview()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        Scene scene(name, data);
        QVERIFY(scene.Open());
        QVERIFY(scene.NoPreviewShown());
        QCOMPARE(TempFiles(), QStringList());
    }
};

} // namespace tst_preview_docs_ui

QTEST_MAIN(tst_preview_docs_ui::TestPreviewDocsUi)
#include "tst_preview_docs_ui.moc"
