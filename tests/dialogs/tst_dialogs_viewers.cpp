// The document viewers: the help viewer paging a PDF (counter, step buttons,
// nothing left in the temporary folder, damaged or missing documents), the
// licence viewer reading its agreement file and dragged by its title strip,
// both viewers' layout tables and re-translation, and the documents the
// build puts beside the program.
#include "tests/support/DialogLayoutChecks.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/EulaDialog.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/RL_HelpDialog.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "recovery/ui/dialogs/ViewerGeometry.h"
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/TestSupport.h"

#include <poppler-qt5.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCodec>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace tst_dialogs_viewers {

using namespace DialogGeometry;
using AgTest::Scaled;


namespace {

std::unique_ptr<FramelessDialog> MakeViewer(const QString& name)
{
    if (name == QLatin1String("RL_HelpDialog"))
        return std::make_unique<RL_HelpDialog>(0);
    if (name == QLatin1String("EulaDialog"))
        return std::make_unique<EulaDialog>(0);
    return nullptr;
}

// A PDF of the given pages; each page shows its number large at a place of
// its own, so that the pictures of two pages differ.
bool WritePdf(const QString& path, int pages, const QPageSize& size = QPageSize(QPageSize::A4))
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(size);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.setFont(QFont(QStringLiteral("Roboto"), 40));
        painter.drawText(QPointF(50, 100 + 150 * page), QStringLiteral("Page %1").arg(page));
        painter.fillRect(QRectF(20 + 60 * page, 40, 40, 40), Qt::black);
    }
    return painter.end();
}

QString PageCounter(const RL_HelpDialog& viewer)
{
    return viewer.m_pPdfPagecountLabel->text();
}

// The private temporary folder that the test runs with (TMPDIR).
QString TemporaryFolder()
{
    return QString::fromLocal8Bit(qgetenv("TMPDIR"));
}

QStringList TemporaryFiles()
{
    return QDir(TemporaryFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestDialogsViewers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void geometryMatchesTable_data();
    void geometryMatchesTable();
    void helpStepsThroughPages_data();
    void helpStepsThroughPages();
    void helpByKeys();
    void helpDamagedDocument_data();
    void helpDamagedDocument();
    void helpHugePageIsDrawnSmaller();
    void helpShapedWithoutCompositor();
    void documentOfLanguage_data();
    void documentOfLanguage();
    void eulaReadsAgreement_data();
    void eulaReadsAgreement();
    void pipesAreNotOpened();
    void eulaDragsByTitleStrip_data();
    void eulaDragsByTitleStrip();
    void escapeClosesAViewer_data();
    void escapeClosesAViewer();
    void languageChangeKeepsContent();
    void documentsBesideProgram_data();
    void documentsBesideProgram();

private:
    QString m_docs; // fixture documents, outside the temporary folder
};

void TestDialogsViewers::initTestCase()
{
    // The temporary folder is private to this test: it must be empty at the
    // start and stay so.
    QVERIFY2(!TemporaryFolder().isEmpty(), "the test runs with TMPDIR set to a folder of its own");
    QVERIFY(QDir().mkpath(TemporaryFolder()));
    QCOMPARE(QDir::tempPath(), QDir(TemporaryFolder()).canonicalPath());
    QVERIFY2(TemporaryFiles().isEmpty(), qPrintable(TemporaryFiles().join(QLatin1Char(' '))));
    m_docs = QDir::homePath() + QStringLiteral("/viewer-documents");
    QVERIFY(QDir().mkpath(m_docs));
    QVERIFY(WritePdf(m_docs + QStringLiteral("/one.pdf"), 1));
    QVERIFY(WritePdf(m_docs + QStringLiteral("/three.pdf"), 3));
}

void TestDialogsViewers::init()
{
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 1;
    gApp.strAppDir.clear();
    SetLanguage(English);
}

void TestDialogsViewers::cleanupTestCase()
{
    QVERIFY2(TemporaryFiles().isEmpty(), qPrintable(TemporaryFiles().join(QLatin1Char(' '))));
}

void TestDialogsViewers::geometryMatchesTable_data()
{
    QTest::addColumn<const DialogLayout*>("table");
    QTest::addColumn<uint16_t>("language");
    QTest::addColumn<float>("scale");
    for (const DialogLayout* table : kViewerTables)
        for (uint16_t language : {uint16_t(English), uint16_t(German), uint16_t(Japanese)})
            for (float scale : {1.0f, 1.25f, 1.5f, 2.0f})
                QTest::addRow("%s lang %d x%.2f", table->dialog, int(language), double(scale))
                    << table << language << scale;
}

void TestDialogsViewers::geometryMatchesTable()
{
    QFETCH(const DialogLayout*, table);
    QFETCH(uint16_t, language);
    QFETCH(float, scale);
    SetLanguage(language);
    gApp.fScaleFactor = scale;
    const LanguageLayout& layout = RowFor(*table, language);
    std::unique_ptr<FramelessDialog> dialog = MakeViewer(QLatin1String(table->dialog));
    QVERIFY(dialog);
    QCOMPARE(dialog->GeometryTable(), table);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    AgTest::CheckLayoutRow(*dialog, layout, scale);
    if (QTest::currentTestFailed())
        return;
    // Every part lies inside the dialog, and the area under the title strip
    // does not reach into it.
    const auto* central = dialog->findChild<QWidget*>(QStringLiteral("CentralFrame"));
    QVERIFY(dialog->rect().contains(central->geometry()));
    QVERIFY(central->geometry().top() >= dialog->m_pTitleLabel->geometry().bottom());
    for (QPushButton* button : central->findChildren<QPushButton*>())
        QVERIFY2(central->rect().contains(button->geometry()), qPrintable(button->objectName()));
    if (scale == 1.5f) {
        // Figures of the viewers at one and a half times their size.
        if (auto* help = qobject_cast<RL_HelpDialog*>(dialog.get())) {
            QCOMPARE(help->m_pPDfViewFrame->size(), QSize(1122, 618));
        } else {
            auto* eula = qobject_cast<EulaDialog*>(dialog.get());
            QCOMPARE(eula->size(), QSize(660, 450));
            QCOMPARE(eula->textEdit->geometry(), QRect(15, 15, 630, 315));
        }
    }
}

// Clicks on the step buttons: N for Next, P for Previous. A click on a
// disabled button does nothing.
void TestDialogsViewers::helpStepsThroughPages_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<unsigned>("page");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::newRow("one page") << "one.pdf" << "" << 1u << "1 of 1" << false << false;
    QTest::newRow("one page, clicks go nowhere") << "one.pdf" << "NP" << 1u << "1 of 1" << false << false;
    QTest::newRow("three, first") << "three.pdf" << "" << 1u << "1 of 3" << false << true;
    QTest::newRow("three, previous at first") << "three.pdf" << "P" << 1u << "1 of 3" << false << true;
    QTest::newRow("three, middle") << "three.pdf" << "N" << 2u << "2 of 3" << true << true;
    QTest::newRow("three, last") << "three.pdf" << "NN" << 3u << "3 of 3" << true << false;
    QTest::newRow("three, next at last") << "three.pdf" << "NNN" << 3u << "3 of 3" << true << false;
    QTest::newRow("three, back to middle") << "three.pdf" << "NNP" << 2u << "2 of 3" << true << true;
    QTest::newRow("three, back to first") << "three.pdf" << "NPNP" << 1u << "1 of 3" << false << true;
}

void TestDialogsViewers::helpStepsThroughPages()
{
    QFETCH(QString, document);
    QFETCH(QString, clicks);
    QFETCH(unsigned, page);
    QFETCH(QString, counter);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    RL_HelpDialog viewer(0);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY(viewer.OpenDocument(m_docs + QLatin1Char('/') + document));
    QVERIFY(viewer.m_pScrollArea->isVisible());

    QList<QImage> shown{viewer.m_pPageView->pixmap(Qt::ReturnByValue).toImage()};
    for (QChar click : clicks) {
        QPushButton* button = click == QLatin1Char('N') ? viewer.m_pNextButton : viewer.m_pPreviousButton;
        QTest::mouseClick(button, Qt::LeftButton);
        shown << viewer.m_pPageView->pixmap(Qt::ReturnByValue).toImage();
        // Pages are drawn in memory: nothing is left in the temporary folder.
        QVERIFY2(TemporaryFiles().isEmpty(), qPrintable(TemporaryFiles().join(QLatin1Char(' '))));
    }
    QCOMPARE(viewer.CurrentPage(), page);
    QCOMPARE(PageCounter(viewer), counter);
    QCOMPARE(viewer.m_pPreviousButton->isEnabled(), previous);
    QCOMPARE(viewer.m_pNextButton->isEnabled(), next);

    // The page is an A4 sheet at 80 dots per inch; a step to another page
    // shows another picture, a click that goes nowhere keeps it.
    const QImage picture = viewer.m_pPageView->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.width(), 661); // 595 x 842 points
    QVERIFY(qAbs(picture.height() - 936) <= 1);
    QVERIFY(viewer.m_pPageView->text().isEmpty());
    unsigned at = 1;
    for (int i = 0; i < clicks.size(); ++i) {
        const unsigned before = at;
        at = clicks[i] == QLatin1Char('N') ? std::min(at + 1, viewer.PageCount()) : std::max(at - 1, 1u);
        QCOMPARE(shown[i + 1] == shown[i], at == before);
    }
}

// The viewer by the keyboard alone: Close has the focus when it opens, Tab
// walks the page area, the step buttons that can step and Close, Return on
// Next turns the page, the page area shows the focus frame and scrolls by
// the arrow and page keys (Page Down scrolls it from a button too), and
// Escape closes the viewer.
void TestDialogsViewers::helpByKeys()
{
    RL_HelpDialog viewer(0);
    QVERIFY(viewer.OpenDocument(m_docs + QStringLiteral("/three.pdf")));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    viewer.activateWindow();
    QTRY_VERIFY(viewer.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), viewer.CloseButton);
    // The ring ends where it began: at the page area.
    QCOMPARE(AgTest::StopNames(AgTest::TabRing()), QStringList({"Help page", "Next Page", "Close"}));
    QCOMPARE(QApplication::focusWidget(), viewer.m_pScrollArea);
    QCOMPARE(KeyboardFocus::FramedWidget(), viewer.m_pScrollArea);
    QScrollBar* bar = viewer.m_pScrollArea->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    AgTest::PressKey(Qt::Key_Down);
    const int down = bar->value();
    QVERIFY(down > 0);
    AgTest::PressKey(Qt::Key_PageDown);
    QVERIFY(bar->value() > down);
    AgTest::PressKey(Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    AgTest::PressKey(Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    AgTest::PressKey(Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(QApplication::focusWidget(), viewer.m_pScrollArea);

    AgTest::PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), viewer.m_pNextButton);
    AgTest::PressKey(Qt::Key_Return);
    QCOMPARE(viewer.CurrentPage(), 2u);
    QCOMPARE(AgTest::StopNames(AgTest::TabRing()), QStringList({"Close", "Help page", "Previous Page", "Next Page"}));
    QCOMPARE(bar->value(), 0);
    viewer.CloseButton->setFocus(Qt::TabFocusReason);
    AgTest::PressKey(Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QCOMPARE(QApplication::focusWidget(), viewer.CloseButton);
    AgTest::PressKey(Qt::Key_Escape);
    QTRY_VERIFY(!viewer.isVisible());
}

// On an X display without a compositor the viewer (a frameless dialog with
// rounded corners) is drawn on its face colour and shaped by what it draws:
// its corners are cut away, and it is laid out as it is with a compositor
// (its size from the table, the page scrolling in its view).
void TestDialogsViewers::helpShapedWithoutCompositor()
{
    RL_HelpDialog seeThrough(0);
    WindowShape::SetSeeThroughForTests(false);
    RL_HelpDialog shaped(0);
    WindowShape::SetSeeThroughForTests(std::nullopt);
    QVERIFY(seeThrough.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!shaped.testAttribute(Qt::WA_TranslucentBackground));
    for (RL_HelpDialog* viewer : {&seeThrough, &shaped}) {
        QVERIFY(viewer->OpenDocument(m_docs + QStringLiteral("/three.pdf")));
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
    }
    QApplication::processEvents();
    QVERIFY(seeThrough.mask().isEmpty());
    QCOMPARE(shaped.size(), seeThrough.size());
    QCOMPARE(shaped.m_pScrollArea->geometry(), seeThrough.m_pScrollArea->geometry());
    QVERIFY(shaped.m_pScrollArea->verticalScrollBar()->maximum() > 0);
    QCOMPARE(shaped.m_pScrollArea->verticalScrollBar()->maximum(), seeThrough.m_pScrollArea->verticalScrollBar()->maximum());
    const QRegion mask = shaped.mask();
    const QRect all = shaped.rect();
    QVERIFY(mask.contains(all.center()));
    QVERIFY(mask.contains(QPoint(all.center().x(), 1)));
    for (const QPoint& corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
        QVERIFY2(!mask.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
}

// A document that is missing or damaged: a message naming it in the page
// area, an empty counter and no step button to press; a good document opened
// afterwards is shown as usual.
void TestDialogsViewers::helpDamagedDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no file of that name
    QByteArray whole;
    {
        QFile three(m_docs + QStringLiteral("/three.pdf"));
        QVERIFY(three.open(QIODevice::ReadOnly));
        whole = three.readAll();
    }
    QTest::newRow("missing") << "missing.pdf" << QByteArray();
    QTest::newRow("empty") << "empty.pdf" << QByteArray("");
    QTest::newRow("not a PDF") << "text.pdf" << QByteArray("These are not the pages you are looking for.\n");
    QTest::newRow("header only") << "header.pdf" << QByteArray("%PDF-1.4\n%%EOF\n");
    QTest::newRow("first half") << "half.pdf" << whole.left(whole.size() / 2);
    QTest::newRow("cross-reference gone") << "noxref.pdf" << whole.left(whole.lastIndexOf("xref"));
    QByteArray zeroed = whole;
    zeroed.replace("/Type /Page", "/Type /Xxxx");
    QTest::newRow("no page objects") << "nopages.pdf" << zeroed;
}

void TestDialogsViewers::helpDamagedDocument()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = m_docs + QLatin1Char('/') + name;
    QFile::remove(path);
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    RL_HelpDialog viewer(0);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // The reader mends what it can: a damaged file may still open. Then
    // each page shows its picture or says that it cannot be drawn.
    if (viewer.OpenDocument(path)) {
        QVERIFY(viewer.m_pPageView->pixmap(Qt::ReturnByValue).isNull() ==
                (viewer.m_pPageView->text() == QStringLiteral("Help page not found.")));
        QCOMPARE(PageCounter(viewer), QStringLiteral("1 of ") + QString::number(viewer.PageCount()));
    } else {
        QVERIFY2(viewer.m_pPageView->text().contains(QDir::toNativeSeparators(path)),
                 qPrintable(viewer.m_pPageView->text()));
        QVERIFY(viewer.m_pPageView->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(viewer.m_pScrollArea->isVisible());
        QCOMPARE(viewer.PageCount(), 0u);
        QVERIFY(PageCounter(viewer).isEmpty());
        QVERIFY(!viewer.m_pPreviousButton->isEnabled());
        QVERIFY(!viewer.m_pNextButton->isEnabled());
        viewer.ShowPDFNextPage();
        viewer.ShowPDFPreviousPage();
        QCOMPARE(viewer.CurrentPage(), 1u);
    }
    QVERIFY(viewer.OpenDocument(m_docs + QStringLiteral("/three.pdf")));
    QCOMPARE(PageCounter(viewer), QStringLiteral("1 of 3"));
    QVERIFY(!viewer.m_pPageView->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(viewer.m_pNextButton->isEnabled());
    QVERIFY(TemporaryFiles().isEmpty());
}

// A page of 5 by 5 metres would be a picture of several gigabytes at
// 80 dots per inch; it is drawn at the largest allowed size instead.
void TestDialogsViewers::helpHugePageIsDrawnSmaller()
{
    const QString path = m_docs + QStringLiteral("/huge.pdf");
    QVERIFY(WritePdf(path, 2, QPageSize(QSizeF(5000, 5000), QPageSize::Millimeter)));
    RL_HelpDialog viewer(0);
    QVERIFY(viewer.OpenDocument(path));
    const QImage picture = viewer.m_pPageView->pixmap(Qt::ReturnByValue).toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(qAbs(picture.width() - RL_HelpDialog::kMaxPageSide) <= 1);
    QVERIFY(picture.width() <= RL_HelpDialog::kMaxPageSide && picture.height() <= RL_HelpDialog::kMaxPageSide);
    QCOMPARE(PageCounter(viewer), QStringLiteral("1 of 2"));
}

// The file of each viewer by language bytes; the two test the bytes in
// orders that differ for Chinese and Japanese.
void TestDialogsViewers::documentOfLanguage_data()
{
    QTest::addColumn<uint16_t>("languages");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("eula");
    QTest::newRow("none") << uint16_t(0) << "RL_HelpPro_EN.pdf" << "RL_Eula_EN.dat";
    QTest::newRow("German") << uint16_t(German) << "RL_HelpPro_DE.pdf" << "RL_Eula_DE.dat";
    QTest::newRow("Japanese") << uint16_t(Japanese) << "RL_HelpPro_JA.pdf" << "RL_Eula_JA.dat";
    QTest::newRow("Korean") << uint16_t(Korean) << "RL_HelpPro_KO.pdf" << "RL_Eula_KO.dat";
    QTest::newRow("Brazilian") << uint16_t(BrazilianPortuguese) << "RL_HelpPro_BR.pdf" << "RL_Eula_BR.dat";
    QTest::newRow("Hindi") << uint16_t(Hindi) << "RL_HelpPro_HI.pdf" << "RL_Eula_HI.dat";
    QTest::newRow("Chinese and Japanese") << uint16_t(Chinese | Japanese) << "RL_HelpPro_JA.pdf"
                                          << "RL_Eula_JA.dat";
    QTest::newRow("Dutch and Hindi") << uint16_t(Dutch | Hindi) << "RL_HelpPro_DU.pdf" << "RL_Eula_DU.dat";
}

void TestDialogsViewers::documentOfLanguage()
{
    QFETCH(uint16_t, languages);
    QFETCH(QString, help);
    QFETCH(QString, eula);
    SetLanguage(languages);
    QCOMPARE(RL_HelpDialog::HelpDocumentName(), help);
    QCOMPARE(EulaDialog::AgreementFileName(), eula);

    // Both are looked for in the program's folder.
    const QString folder = m_docs + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(folder));
    gApp.strAppDir = folder;
    QCOMPARE(EulaDialog::AgreementFilePath(), folder + QLatin1Char('/') + eula);
    QFile::remove(folder + QLatin1Char('/') + help);
    QVERIFY(QFile::copy(m_docs + QStringLiteral("/three.pdf"), folder + QLatin1Char('/') + help));
    RL_HelpDialog viewer(0);
    viewer.OpenHelpDocument();
    QCOMPARE(viewer.DocumentPath(), folder + QLatin1Char('/') + help);
    QCOMPARE(viewer.PageCount(), 3u);
    QVERIFY(QFile::remove(folder + QLatin1Char('/') + help));
}

void TestDialogsViewers::eulaReadsAgreement_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("shown");      // plain text of the area (read) or a part of the message
    const QString text = QStringLiteral("Lizenz für Größen\nZweite Zeile");
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    QTest::newRow("UTF-8") << text.toUtf8() << true << text;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << true << text;
    QTest::newRow("UTF-16 with mark") << QByteArray("\xFF\xFE") + utf16->fromUnicode(text) << true
                                      << text;
    QTest::newRow("rich text") << QByteArray("<html><body><p><b>1. License.</b> Use it well.</p></body></html>")
                               << true << "1. License. Use it well.";
    QTest::newRow("missing") << QByteArray() << false << "agreement.dat";
    QTest::newRow("too large") << QByteArray(int(EulaDialog::kMaxAgreementBytes) + 1, 'x') << false
                               << "agreement.dat";
}

void TestDialogsViewers::eulaReadsAgreement()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(QString, shown);
    const QString path = m_docs + QStringLiteral("/agreement.dat");
    QFile::remove(path);
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    EulaDialog viewer(0);
    QCOMPARE(viewer.LoadAgreement(path), read);
    const QString plain = viewer.textEdit->toPlainText();
    if (read) {
        QCOMPARE(plain, shown);
        if (content.startsWith("<html>"))
            QVERIFY(viewer.textEdit->toHtml().contains(QLatin1String("font-weight:600")));
    } else {
        QVERIFY2(plain.contains(shown), qPrintable(plain));
    }
}

// A document name that is a named pipe: opening it for reading would wait
// for a writer that never comes. Both viewers refuse it at once.
void TestDialogsViewers::pipesAreNotOpened()
{
    const QString pipe = m_docs + QStringLiteral("/pipe.pdf");
    QFile::remove(pipe);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    RL_HelpDialog help(0);
    QVERIFY(!help.OpenDocument(pipe));
    QVERIFY(help.m_pPageView->text().contains(pipe));
    EulaDialog eula(0);
    QVERIFY(!eula.LoadAgreement(pipe));
    QVERIFY(eula.textEdit->toPlainText().contains(pipe));
    QVERIFY(QFile::remove(pipe));
}

// The drag strip is the dialog's scaled width and 30 scaled pixels high.
void TestDialogsViewers::eulaDragsByTitleStrip_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("drags");
    QTest::newRow("x1 in the strip") << 1.0f << QPoint(10, 29) << true;
    QTest::newRow("x1 under the strip") << 1.0f << QPoint(10, 30) << false;
    QTest::newRow("x1 right end") << 1.0f << QPoint(439, 5) << true;
    QTest::newRow("x1.5 in the strip") << 1.5f << QPoint(650, 44) << true;
    QTest::newRow("x1.5 under the strip") << 1.5f << QPoint(650, 45) << false;
    QTest::newRow("x1.5 text area") << 1.5f << QPoint(300, 200) << false;
}

void TestDialogsViewers::eulaDragsByTitleStrip()
{
    QFETCH(float, scale);
    QFETCH(QPoint, press);
    QFETCH(bool, drags);
    gApp.fScaleFactor = scale;
    EulaDialog viewer(0);
    viewer.move(100, 100);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(EulaDialog::IsPointInTitleBar(&viewer, press), drags);
    auto send = [&viewer](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, local, viewer.mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(&viewer, &event);
    };
    // A drag in progress is ended by any left press, inside the strip or not.
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(FramelessDialog::IsDragging());
    const QPoint start = viewer.pos();
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(FramelessDialog::IsDragging(), drags);
    send(QEvent::MouseMove, press + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(viewer.pos(), drags ? start + QPoint(30, 20) : start);
    send(QEvent::MouseButtonRelease, press + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!FramelessDialog::IsDragging());
}

void TestDialogsViewers::escapeClosesAViewer_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::newRow("licence, from the text") << "EulaDialog" << "textEdit";
    QTest::newRow("licence, from Close") << "EulaDialog" << "CloseButton";
}

// Escape closes a viewer from any of its stops (by its Close button); the
// other keys leave it open unless they press the focused button.
void TestDialogsViewers::escapeClosesAViewer()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    std::unique_ptr<FramelessDialog> viewer = MakeViewer(dialog);
    viewer->setModal(true);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    auto* stop = viewer->findChild<QWidget*>(focus);
    QVERIFY(stop);
    stop->setFocus(Qt::TabFocusReason);
    QTest::keyClick(stop, Qt::Key_Y);
    QVERIFY(viewer->isVisible());
    QTest::keyClick(stop, Qt::Key_Escape);
    QVERIFY(!viewer->isVisible());
}

// A language change translates the titles, the buttons and the counter; the
// page shown and the agreement read stay.
void TestDialogsViewers::languageChangeKeepsContent()
{
    QTranslator german;
    QVERIFY(german.load(AgTest::BinDir() + QStringLiteral("/Translation/DE/LANG_DE.qm")));
    RL_HelpDialog help(0);
    QVERIFY(help.OpenDocument(m_docs + QStringLiteral("/three.pdf")));
    help.ShowPDFNextPage();
    const QImage page = help.m_pPageView->pixmap(Qt::ReturnByValue).toImage();
    EulaDialog eula(0);
    eula.textEdit->setPlainText(QStringLiteral("Agreement text"));

    SetLanguage(German);
    QCoreApplication::installTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(help.m_pTitleText->text(), QStringLiteral("Hilfe"));
    QCOMPARE(help.CloseButton->text(), QStringLiteral("Schließen"));
    QCOMPARE(PageCounter(help), QStringLiteral("2 von 3"));
    QCOMPARE(help.m_pPageView->pixmap(Qt::ReturnByValue).toImage(), page);
    QCOMPARE(eula.m_pTitleText->text(), QStringLiteral("Lizenzvereinbarung"));
    QCOMPARE(eula.textEdit->toPlainText(), QStringLiteral("Agreement text"));

    SetLanguage(English);
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(help.m_pTitleText->text(), QStringLiteral("Help"));
    QCOMPARE(PageCounter(help), QStringLiteral("2 of 3"));
    QCOMPARE(eula.m_pTitleText->text(), QStringLiteral("License Agreement"));
}

// The build puts the help manual and the licence agreement of each language
// beside the program: the viewers find and show them.
void TestDialogsViewers::documentsBesideProgram_data()
{
    QTest::addColumn<uint16_t>("language");
    QTest::addColumn<QString>("helpWord");
    QTest::addColumn<QString>("licenceWord");
    QTest::newRow("English") << uint16_t(English) << "Help" << "License";
    QTest::newRow("German") << uint16_t(German) << "Hilfe" << "Lizenz";
    // No French documents are built: the English ones stand in.
    QTest::newRow("French") << uint16_t(French) << "Help" << "License";
}

void TestDialogsViewers::documentsBesideProgram()
{
    QFETCH(uint16_t, language);
    QFETCH(QString, helpWord);
    QFETCH(QString, licenceWord);
    SetLanguage(language);
    gApp.strAppDir = AgTest::BinDir();

    RL_HelpDialog help(0);
    help.OpenHelpDocument();
    QVERIFY2(help.PageCount() >= 3, qPrintable(help.DocumentPath()));
    QVERIFY(!help.m_pPageView->pixmap(Qt::ReturnByValue).isNull());
    std::unique_ptr<Poppler::Document> manual(Poppler::Document::load(help.DocumentPath()));
    QVERIFY(manual);
    std::unique_ptr<Poppler::Page> first(manual->page(0));
    QVERIFY(first->text(QRectF()).contains(helpWord));

    EulaDialog eula(0);
    QVERIFY(eula.LoadAgreement(EulaDialog::AgreementFilePath()));
    QVERIFY(eula.textEdit->toPlainText().contains(licenceWord));
    QVERIFY(!eula.textEdit->toPlainText().contains(QLatin1Char('<')));

    // The agreement as a PDF, for opening in the system's viewer.
    const QString code = language == German ? QStringLiteral("DE") : QStringLiteral("EN");
    QVERIFY(help.DocumentPath().endsWith(QStringLiteral("_%1.pdf").arg(code)));
    std::unique_ptr<Poppler::Document> agreement(
        Poppler::Document::load(AgTest::BinDir() + QStringLiteral("/Eula_%1.pdf").arg(code)));
    QVERIFY(agreement);
    QVERIFY(agreement->numPages() >= 1);
    std::unique_ptr<Poppler::Page> agreementPage(agreement->page(0));
    QVERIFY(agreementPage->text(QRectF()).contains(licenceWord));
}

} // namespace tst_dialogs_viewers

QTEST_MAIN(tst_dialogs_viewers::TestDialogsViewers)
#include "tst_dialogs_viewers.moc"
