// Shared helpers: the save filter's extension test, the scan category bytes,
// sibling programs and hidden commands, the message-box shortcuts and the
// floating windows.
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/startup/MainWindowSeam.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/startup/Startup.h"
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QtTest>
#include <cstring>
#include <vector>

namespace tst_app_helpers {

} // namespace tst_app_helpers
// The macro specialises a Qt template and has to stand at global scope, so the namespace is closed
// before it and opened again after it. Without it QVariant could not carry the vectors of the
// scanCategory table.
Q_DECLARE_METATYPE(std::vector<int>)
namespace tst_app_helpers {

namespace {

// A save filter list built the way the filter dialog builds it.
class FilterList {
public:
    // The nodes hold bare pointers into m_texts and to each other, so both vectors get their final
    // size before an address is taken, and neither may grow later. Three patterns give node 0 -> 1
    // -> 2 -> null. A copy of the object would still point into the original's nodes.
    explicit FilterList(const QStringList& patterns)
    {
        m_texts.reserve(size_t(patterns.size()));
        for (const QString& p : patterns)
            m_texts.push_back(p.toLatin1());
        m_nodes.resize(m_texts.size());
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            m_nodes[i].pattern = m_texts[i].data();
            m_nodes[i].next = i + 1 < m_nodes.size() ? &m_nodes[i + 1] : nullptr;
        }
    }
    // An empty pattern list gives null, which MatchesExtensionList treats as no filter at all and
    // not as a filter that matches nothing.
    const SaveFilterNode* head() const { return m_nodes.empty() ? nullptr : &m_nodes[0]; }

private:
    std::vector<QByteArray> m_texts;
    std::vector<SaveFilterNode> m_nodes;
};

} // namespace

// The tests work on the one global gApp, so each sets the fields it depends on before the call
// under test. Message boxes are modal: their checks run in a handler that is installed before the
// box opens and that closes it.
class TestAppHelpers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void matchesExtensionList_data();
    void matchesExtensionList();
    void matchesExtensionListLongAndCyclic();
    void scanCategory_data();
    void scanCategory();
    void siblingPrograms();
    void runSilentKeepsArgumentsApart();
    void centerWidgetInRect_data();
    void centerWidgetInRect();
    void smallMessage_data();
    void smallMessage();
    void mediumMessages_data();
    void mediumMessages();
    void raiseOpenPopups();
    void placeholderMainWindow();
};

// Qt Test runs this once before the first test. The fonts have to be registered by then, because
// smallMessage looks for Roboto in the text it reads back.
void TestAppHelpers::initTestCase()
{
    InitProgramResources();
    RegisterProgramFonts();
    SetStartupValues(QCoreApplication::applicationDirPath());
}

void TestAppHelpers::matchesExtensionList_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<bool>("included");
    QTest::newRow("upper-case name, lower-case entry") << "photo.JPG" << QStringList{"jpg"} << true;
    QTest::newRow("starred entry") << "letter.docx" << QStringList{"*.pdf", "*.DOCX"} << true;
    QTest::newRow("no match") << "song.mp3" << QStringList{"*.jpg", "*.png"} << false;
    QTest::newRow("name without point is compared whole") << "README" << QStringList{"*.txt", "README"} << true;
    // Both sides are reduced to what follows their last point: "*.tar.gz" counts as "gz" and
    // matches a.gz, while a.tar.gz in the next row also counts as "gz" and so misses "tar".
    QTest::newRow("only the last point counts") << "a.gz" << QStringList{"*.tar.gz"} << true;
    QTest::newRow("double extension of the name") << "a.tar.gz" << QStringList{"tar"} << false;
    QTest::newRow("trailing point: empty extension") << "odd." << QStringList{"*."} << true;
    QTest::newRow("empty name against empty entry") << "" << QStringList{""} << true;
    QTest::newRow("non-Latin name") << QString::fromUtf8("фото.JpG") << QStringList{"*.jpg"} << true;
}

void TestAppHelpers::matchesExtensionList()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, patterns);
    QFETCH(bool, included);
    const FilterList list(patterns);
    // The string is kept in a local because all four calls below use its buffer through c_str().
    const std::u16string name = fileName.toStdU16String();
    QCOMPARE(MatchesExtensionList(name.c_str(), list.head(), false), included);
    // The last argument turns the filter into an exclusion list, so the same name and list must
    // give the opposite answer.
    QCOMPARE(MatchesExtensionList(name.c_str(), list.head(), true), !included);
    // No list lets everything pass, in both modes.
    QVERIFY(MatchesExtensionList(name.c_str(), nullptr, false));
    QVERIFY(MatchesExtensionList(name.c_str(), nullptr, true));
}

void TestAppHelpers::matchesExtensionListLongAndCyclic()
{
    // Only the first 255 characters of the name count: the ".jpg" after them
    // is not seen, the ".png" inside them is.
    std::u16string name(250, u'a');
    // 250 + 4 characters put ".png" at places 251 to 254. The 255th is a 'b', so the extension
    // within the limit reads "pngb".
    name += u".png";
    name += std::u16string(20, u'b');
    name += u".jpg";
    const FilterList jpg({"jpg"});
    const FilterList png({"png"});
    QVERIFY(!MatchesExtensionList(name.c_str(), jpg.head(), false));
    QVERIFY(!MatchesExtensionList(name.c_str(), png.head(), false)); // "png" + 1 char is the tail
    // 251 + 4 is exactly 255, so the whole ".png" is still inside the limit.
    std::u16string exact(251, u'c');
    exact += u".png";
    QVERIFY(MatchesExtensionList(exact.c_str(), png.head(), false));

    // A damaged list that loops back on itself ends (no match found).
    char pattern[] = "txt";
    SaveFilterNode loop{pattern, nullptr};
    // The node is its own successor, so a walk that only waits for a null next would never return.
    loop.next = &loop;
    QVERIFY(!MatchesExtensionList(u"file.doc", &loop, false));
    // Ending without a match means "not excluded", so the exclusion mode lets the name pass.
    QVERIFY(MatchesExtensionList(u"file.doc", &loop, true));
    // An entry without text is passed over as no match, and a null file name fails against a real
    // list.
    SaveFilterNode nullPattern{nullptr, nullptr};
    QVERIFY(!MatchesExtensionList(u"file.doc", &nullPattern, false));
    QVERIFY(!MatchesExtensionList(nullptr, jpg.head(), false));
}

void TestAppHelpers::scanCategory_data()
{
    // choice bytes: All Data, Office, Emails, Videos, Audio, Photos
    QTest::addColumn<std::vector<int>>("choice");
    QTest::addColumn<std::vector<int>>("expected");
    // The Videos and Audio choices are 0 here, yet bytes 6 and 7 are expected to be 1: All Data
    // switches them on. Byte 5 belongs to Photos.
    QTest::newRow("all data and photos") << std::vector<int>{1, 0, 0, 0, 0, 1}
                                         << std::vector<int>{0, 0, 7, 0, 0, 1, 1, 1};
    QTest::newRow("photos only") << std::vector<int>{0, 0, 0, 0, 0, 1} << std::vector<int>{0, 0, 7, 0, 0, 1, 0, 0};
    QTest::newRow("videos and audio") << std::vector<int>{0, 0, 0, 1, 1, 0}
                                      << std::vector<int>{0, 0, 7, 0, 0, 0, 1, 1};
    // Office and Emails have no byte of their own, so every byte but the untouched third ends at
    // 0.
    QTest::newRow("office and emails only") << std::vector<int>{0, 1, 1, 0, 0, 0}
                                            << std::vector<int>{0, 0, 7, 0, 0, 0, 0, 0};
    QTest::newRow("non-zero counts as chosen") << std::vector<int>{0, 0, 0, 0, 9, 0}
                                               << std::vector<int>{0, 0, 7, 0, 0, 0, 0, 1};
}

void TestAppHelpers::scanCategory()
{
    QFETCH(std::vector<int>, choice);
    QFETCH(std::vector<int>, expected);
    // Every row writes all six choices, so nothing chosen in the row before carries over.
    for (size_t i = 0; i < choice.size(); ++i)
        gApp.bDataTypeChoice[i] = uint8_t(choice[i]);
    // Stale bytes from an earlier scan; the third is left as it is.
    gApp.bScanCategory.fill(1);
    // 7 is neither 0 nor 1, so any write to this byte would show.
    gApp.bScanCategory[2] = 7;
    SetScanCategoryFlags();
    for (size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(int(gApp.bScanCategory[i]), expected[i]);
}

// The sibling programs start from the program's own folder; a script there
// stands in for them and leaves a mark of its start.
void TestAppHelpers::siblingPrograms()
{
    QTemporaryDir marks;
    QVERIFY(marks.isValid());
    const QString binDir = QCoreApplication::applicationDirPath();
    // The process number keeps two runs that share the program folder from using the same script.
    const QString name = QStringLiteral("ag-sibling-stand-in-%1").arg(QCoreApplication::applicationPid());
    const QString script = binDir + "/" + name;
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho started >> \"$AG_SIBLING_MARK\"\n");
        f.close();
        // A newly written file has no execute permission. It is also closed by now, since Linux
        // refuses to execute a file that is still open for writing.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString mark = marks.filePath("mark");
    // The child inherits the environment, which is how the script learns where to leave its mark.
    qputenv("AG_SIBLING_MARK", QFile::encodeName(mark));
    const QStringList saved = gApp.strSiblingExeNames;
    // The script stands on both sides of the missing name, so a photo repair call that picked a
    // neighbouring entry would leave a mark and fail the test.
    gApp.strSiblingExeNames = QStringList{name, QStringLiteral("no-such-sibling-program"), name};

    // Pairs that name no program start nothing.
    for (auto pair : {std::make_pair(1, 4), std::make_pair(2, 2), std::make_pair(0, 0), std::make_pair(1, 1)})
        LaunchSiblingTool(pair.first, pair.second);
    // A missing program is not reported.
    LaunchSiblingTool(kSiblingKindRepair, kSiblingToolPhotoRepair);
    // Programs start without being waited for, so a wrong start needs a moment to show before the
    // mark can be called absent.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(mark));

    LaunchSiblingTool(kSiblingKindRepair, kSiblingToolVideoRepair);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 10000);

    // Only a bare name beside the program starts.
    const QStringList refused{QString(), QStringLiteral("."), QStringLiteral(".."), "../bin/" + name,
                              QStringLiteral("/bin/true"), binDir + "/" + name, QStringLiteral("sub\\") + name};
    // The full path of the script is refused although the file exists: the form of the name
    // decides, and a backslash counts as a separator too.
    for (const QString& bad : refused)
        QVERIFY2(!StartSiblingProgram(bad), qPrintable(bad));
    // The bare name of the same script is accepted, which shows that the refusals above are not
    // due to a script that cannot start.
    QVERIFY(StartSiblingProgram(name));

    gApp.strSiblingExeNames = saved;
    QFile::remove(script);
}

void TestAppHelpers::runSilentKeepsArgumentsApart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Shell syntax in an argument is a plain file name.
    const QString odd = dir.filePath("a; touch injected $(echo x) `y`");
    // The call returns after the program has ended, so the file can be looked for at once. Had a
    // shell split the argument, no file of this exact name would exist.
    RunSilent(QStringLiteral("/usr/bin/touch"), {odd}, 10000);
    QVERIFY(QFile::exists(odd));
    QVERIFY(!QFile::exists(dir.filePath("injected")));
    // A program that does not end is stopped at the time limit.
    QElapsedTimer timer;
    timer.start();
    RunSilent(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, 500);
    // The bound lies between the limit of 0.5 s and the 30 s of the sleep: a slow machine still
    // passes, waiting for the sleep does not.
    QVERIFY(timer.elapsed() < 10000);
    // An empty or missing program has no result to compare; the calls only have to return.
    RunSilent(QString(), {}, 1000);
    RunSilent(QStringLiteral("/no/such/program"), {}, 1000);
}

void TestAppHelpers::centerWidgetInRect_data()
{
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("even") << QSize(100, 50) << QRect(0, 0, 300, 150) << QPoint(100, 50);
    // (301 - 100) / 2 is 100 after truncation, plus the left edge 10 gives 110; (151 - 50) / 2 is
    // 50, plus 20 gives 70.
    QTest::newRow("odd remainder truncates") << QSize(100, 50) << QRect(10, 20, 301, 151) << QPoint(110, 70);
    // (100 - 301) / 2 is -100.5 and becomes -100. Halving with a shift would round down to -101.
    QTest::newRow("widget larger, truncates towards zero") << QSize(301, 151) << QRect(0, 0, 100, 50)
                                                           << QPoint(-100, -50);
}

void TestAppHelpers::centerWidgetInRect()
{
    QFETCH(QSize, widgetSize);
    QFETCH(QRect, rect);
    QFETCH(QPoint, expected);
    QWidget widget;
    widget.resize(widgetSize);
    CenterWidgetInRect(&widget, rect);
    QCOMPARE(widget.pos(), expected);
    QCOMPARE(widget.size(), widgetSize);
}

// Layouts 5 and 3 start with the text itself, the other values put an empty line before it, and
// only 100 shows the details button.
void TestAppHelpers::smallMessage_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("emptyFirstLine");
    QTest::addColumn<bool>("viewDetails");
    QTest::newRow("layout 2") << 2 << true << false;
    QTest::newRow("layout 0") << 0 << true << false;
    QTest::newRow("layout -7") << -7 << true << false;
    QTest::newRow("layout 100") << 100 << true << true;
    QTest::newRow("layout 5") << 5 << false << false;
    QTest::newRow("layout 3") << 3 << false << false;
}

// ShowSmallMessage blocks until the box closes, so the handler does the checking and its click on
// OK lets the call return.
void TestAppHelpers::smallMessage()
{
    QFETCH(int, layout);
    QFETCH(bool, emptyFirstLine);
    QFETCH(bool, viewDetails);
    gApp.nThemeCode = 2;
    bool answered = false;
    AgTest::AnswerModals([&](QWidget* w) {
        auto* box = qobject_cast<ExtendedSmallMessageDlg*>(w);
        QVERIFY(box);
        answered = true;
        QCOMPARE(box->objectName(), QStringLiteral("ExtendedSmallMsg"));
        QCOMPARE(box->Title(), QStringLiteral("Saved"));
        QCOMPARE(box->IconKind(), kMessageIconInformation);
        // The box is centred in the rectangle passed below, whose origin is (200, 100) and whose
        // size is 800 x 600.
        QCOMPARE(box->pos(), QPoint(200 + (800 - box->width()) / 2, 100 + (600 - box->height()) / 2));
        QCOMPARE(box->OkButton->isVisible(), true);
        // Short text sits in the vertical middle of the text area.
        QTextDocument* shown = box->textEdit->document();
        // The centring is done through the top margin of the root frame, so a margin clearly above
        // the document's own shows that it took place.
        QVERIFY(shown->rootFrame()->frameFormat().topMargin() > shown->documentMargin() + 10);
        QCOMPARE(box->ViewDetailsButton->isVisible(), viewDetails);
        QTextDocument* doc = box->textEdit->document();
        const QTextBlock first = doc->firstBlock();
        if (emptyFirstLine) {
            QCOMPARE(doc->blockCount(), 2);
            QVERIFY(first.text().isEmpty());
            QCOMPARE(first.next().text(), QStringLiteral("All files were saved."));
        } else {
            QCOMPARE(doc->blockCount(), 1);
            QCOMPARE(first.text(), QStringLiteral("All files were saved."));
        }
        // The text is in the second block when an empty line comes first, otherwise in the only
        // one.
        QTextCursor cursor(first.next().isValid() ? first.next() : first);
        // A cursor reports the format of the character before it, so it has to step past the first
        // letter.
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontFamily(), QStringLiteral("Roboto"));
        QCOMPARE(cursor.charFormat().fontPointSize(), 10.0);
        box->OkButton->click();
    });
    ShowSmallMessage(kMessageIconInformation, QStringLiteral("Saved"), QStringLiteral("All files were saved."),
                     layout, QRect(200, 100, 800, 600), nullptr);
    // The handler refers to locals of this function and must not outlive it.
    AgTest::ClearModalAnswers();
    // The checks in the handler run only if a box opens, so without this one a box that never
    // appeared would pass.
    QVERIFY(answered);
}

// Spacing is the number of line breaks between heading and body: 1 puts them on neighbouring
// lines, 2 leaves one empty line. The plain form takes no spacing, so its 0 is not used.
void TestAppHelpers::mediumMessages_data()
{
    QTest::addColumn<int>("form"); // 0 compact, 1 plain
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QStringList>("blocks");
    QTest::newRow("compact, spacing 1") << 0 << 1 << QStringList{"Heading", "Body text"};
    QTest::newRow("compact, spacing 2") << 0 << 2 << QStringList{"Heading", "", "Body text"};
    QTest::newRow("plain") << 1 << 0 << QStringList{"", "Heading", "", "Body text"};
}

void TestAppHelpers::mediumMessages()
{
    QFETCH(int, form);
    QFETCH(int, spacing);
    QFETCH(QStringList, blocks);
    bool answered = false;
    AgTest::AnswerModals([&](QWidget* w) {
        auto* box = qobject_cast<ExtendedMediumMessageDlg*>(w);
        QVERIFY(box);
        answered = true;
        QCOMPARE(box->objectName(), QStringLiteral("ExtendedMediumMsg"));
        QCOMPARE(box->Title(), QStringLiteral("Title"));
        QCOMPARE(box->IconKind(), kMessageIconWarning);
        QStringList texts;
        for (QTextBlock b = box->textEdit->document()->firstBlock(); b.isValid(); b = b.next())
            texts << b.text();
        QCOMPARE(texts, blocks);
        // The compact form starts at the top, the other one is centred.
        const qreal top = box->textEdit->document()->rootFrame()->frameFormat().topMargin();
        const qreal ownMargin = box->textEdit->document()->documentMargin();
        // An untouched top margin equals the document's own exactly; a centred text has a clearly
        // larger one.
        if (form == 0)
            QCOMPARE(top, ownMargin);
        else
            QVERIFY(top > ownMargin + 10);
        // Heading bold 11 pt, body 10 pt.
        const int headingBlock = blocks.indexOf("Heading");
        QTextCursor cursor(box->textEdit->document()->findBlockByNumber(headingBlock));
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().fontPointSize(), 11.0);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QTextCursor bodyCursor(box->textEdit->document()->lastBlock());
        bodyCursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(bodyCursor.charFormat().fontPointSize(), 10.0);
        QCOMPARE(bodyCursor.charFormat().fontWeight(), int(QFont::Normal));
        // Accepting the dialog ends its modal loop, so the call that opened it returns.
        box->accept();
    });
    if (form == 0)
        ShowMediumMessageCompact(kMessageIconWarning, "Title", "Heading", "Body text", spacing, QRect(0, 0, 1000, 800),
                                 nullptr);
    else
        ShowMediumMessage(kMessageIconWarning, "Title", "Heading", "Body text", QRect(0, 0, 1000, 800), nullptr);
    AgTest::ClearModalAnswers();
    QVERIFY(answered);
}

// Raising is seen in the stacking order of siblings: the visible floating
// windows end on top, in list order; hidden ones stay where they are.
void TestAppHelpers::raiseOpenPopups()
{
    // Qt moves a raised widget to the end of its parent's child list, so the order of children()
    // can be read as the stacking order from bottom to top.
    QWidget desktop;
    auto* panel = new QWidget(&desktop);
    auto* hidden = new QWidget(&desktop);
    auto* bar = new QWidget(&desktop);
    auto* mainWindow = new QWidget(&desktop);
    // Showing the parent also shows its children, except those hidden explicitly beforehand.
    hidden->hide();
    desktop.show();
    auto* gone = new QWidget(&desktop);
    gApp.lstOpenPopups = {{panel, QPoint(1, 2)}, {hidden, QPoint()}, {gone, QPoint()}, {bar, QPoint()}};
    delete gone; // a closed popup leaves a null entry
    // The main window is on top before the call, so popups found above it afterwards must have
    // been raised.
    QCOMPARE(desktop.children().last(), static_cast<QObject*>(mainWindow));

    RaiseOpenPopups();
    const QObjectList order = desktop.children();
    QCOMPARE(order.size(), 4);
    // The two raised windows left the list and joined its end, first panel and then bar, while
    // hidden and mainWindow kept their order relative to each other.
    QCOMPARE(order.at(0), static_cast<QObject*>(hidden));
    QCOMPARE(order.at(1), static_cast<QObject*>(mainWindow));
    QCOMPARE(order.at(2), static_cast<QObject*>(panel));
    QCOMPARE(order.at(3), static_cast<QObject*>(bar));
    // Updates must be on again after the call, or the popups would stop repainting.
    QVERIFY(panel->updatesEnabled() && bar->updatesEnabled());
    // The entries name children of the local desktop, which is destroyed on return, so they are
    // not left for later tests.
    gApp.lstOpenPopups.clear();
}

// Until the real main window installs itself, the splash opens a plain
// frameless window of the main window's size and centres it.
void TestAppHelpers::placeholderMainWindow()
{
    // The window takes its size from the scale factor, so the factor has to be set before create()
    // is called.
    gApp.fScaleFactor = 1.25f;
    const MainWindowSeam& seam = CurrentMainWindowSeam();
    // The caller owns the window that create() returns, and it arrives hidden.
    std::unique_ptr<QWidget> window(seam.create());
    QVERIFY(window);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->size(), QSize(1312, 862));

    const QRect screen = QGuiApplication::screens().at(0)->geometry();
    seam.moveToScreenCenter(window.get(), 0);
    // The window sits 25 pixels above the exact centre. On a 1920 x 1080 screen at the origin that
    // gives x = (1920 - 1312) / 2 = 304 and y = (1080 - 862) / 2 - 25 = 84.
    QCOMPARE(window->pos(), QPoint(screen.left() + (screen.width() - 1312) / 2,
                                   screen.top() + (screen.height() - 862) / 2 - 25));
    // A position that centring would not produce, so that a call which moved the window in spite
    // of its bad screen number would show.
    window->move(7, 9);
    seam.moveToScreenCenter(window.get(), 5); // no such screen
    seam.moveToScreenCenter(window.get(), -1);
    QCOMPARE(window->pos(), QPoint(7, 9));
    // The other steps do nothing for the placeholder, and take no null window badly.
    seam.setupFloatingPanels(window.get());
    seam.refreshVisiblePageDrives(window.get());
    seam.moveToScreenCenter(nullptr, 0);
    // The factor is global and goes back to 1 for whatever runs next.
    gApp.fScaleFactor = 1.0f;
}

} // namespace tst_app_helpers

// These tests create widgets, so they need the QApplication that this macro sets up before the
// first test.
QTEST_MAIN(tst_app_helpers::TestAppHelpers)
#include "tst_app_helpers.moc"
