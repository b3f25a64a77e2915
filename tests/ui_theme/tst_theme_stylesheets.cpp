// Theme style sheets: the scaled entries of the table, the page colour
// functions, and that Qt accepts every sheet as it stands.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

// The offscreen platform plugin of Qt 5.15 leaks its screen object at exit
// (with a bare QApplication already). Qt's libraries have no frame pointers,
// so the fast unwinder sees only the allocating Qt function: these are the
// ones of that screen. A leaked object of this program is still reported by
// its own direct allocation.

namespace tst_theme_stylesheets {

// The sanitizer runtime looks this function up by its exact unmangled name. C linkage gives it
// that name even inside the namespace; as an ordinary C++ function it would be mangled and its
// list ignored.
extern "C" const char* __lsan_default_suppressions()
{
    // The adjacent literals join into one string. Each pattern needs its own "leak:" prefix and
    // its closing newline, because the runtime reads the list line by line. A leak is suppressed
    // when a pattern matches part of a module or function name in its allocation stack.
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:QObject::QObject\n";
}

namespace {

// Filled by CatchParseFailures and emptied by everySheetParses before each sheet it applies, so
// whatever it holds afterwards belongs to that one sheet.
QStringList g_parseFailures;
QtMessageHandler g_previousHandler = nullptr;

// setStyleSheet returns nothing, so Qt's logged warning is the only sign that a sheet was
// rejected. The handler records such warnings and passes every message on, so that the log stays
// complete.
void CatchParseFailures(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Could not parse stylesheet"))) g_parseFailures << message;
    // The handler is already live while qInstallMessageHandler is still returning the old one, so
    // the pointer can be null for a message that arrives in between.
    if (g_previousHandler) g_previousHandler(type, context, message);
}

// Rebuilds the scaled entries of gApp's table. The scale has to be set first, because the builder
// takes no argument and does its work on construction. The builder itself can go at once: the
// texts stay in the table.
void BuildScaledEntries(float scale)
{
    gApp.fScaleFactor = scale;
    ScrollBarStyleSheet builder;
}

// Gives a reference into the live table, not a copy, so the text behind it changes with the next
// BuildScaledEntries. Take a QString copy to compare across two builds. The entry must lie between
// 0 and kStyleSheetCount - 1.
const QString& Sheet(int entry)
{
    return gApp.strStyleSheets[size_t(entry)];
}

MainWindow* SomeMainWindow()
{
    // Never dereferenced: the functions only test whether a window exists.
    static int marker = 0;
    // The marker is static so that every call yields the same non-null address; the tests compare
    // pMainWindowTemp with it.
    return reinterpret_cast<MainWindow*>(&marker);
}

// VisiblePage stands in for the lookup that a main window would install in gApp.pfnVisiblePageId.
// That is a plain function pointer, so the page to report has to travel through this global.
int g_visiblePage = 0;
int VisiblePage() { return g_visiblePage; }

} // namespace

// Checks the texts in gApp's style sheet table, the functions that choose among them by theme and
// page, and finally that Qt parses them all. The tests share gApp: each one that reads an entry
// from 76 up first calls BuildScaledEntries with the scale it needs, and so depends on no earlier
// test. cleanup() resets the theme, the pointers and the scale, but leaves the table as it is. A
// slot ending in _data supplies the rows for the slot of the same name.
class TestThemeStyleSheets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fixedSheetsBuiltWithTheApplication();
    void scaledSizes_data();
    void scaledSizes();
    void scrollBarSheets();
    void scrollBarGoldenAtScaleOne();
    void treeListAndDialogSheets();
    void tableIsComplete();
    void pageColoursUnderRainbow_data();
    void pageColoursUnderRainbow();
    void pageColoursOtherThemes();
    void currentPageId();
    void everySheetParses_data();
    void everySheetParses();
};

void TestThemeStyleSheets::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(CatchParseFailures);
}

// QtTest calls this after every test function and every data row, also when a check has failed and
// returned early, so a theme or window pointer cannot carry over into the next one.
void TestThemeStyleSheets::cleanup()
{
    gApp.nThemeCode = 0;
    gApp.pMainWindow = nullptr;
    gApp.pMainWindowTemp = nullptr;
    gApp.pfnVisiblePageId = nullptr;
    gApp.fScaleFactor = 1.0f;
}

void TestThemeStyleSheets::fixedSheetsBuiltWithTheApplication()
{
    // Entries 0-75 are built as the application object starts (before any
    // window) and by InitStyleSheetTable on an object of its own; the scaled
    // ones wait for the splash window, which knows the scale.
    for (int i = 0; i <= 75; ++i) QVERIFY2(!Sheet(i).isEmpty(), qPrintable(QString::number(i)));
    // A separate object shows that InitStyleSheetTable fills the table it is given. It also keeps
    // the emptiness check below independent of gApp, whose entries from 76 up are filled as soon
    // as any test calls BuildScaledEntries.
    GlobalApp app;
    PageTheme::InitStyleSheetTable(app);
    for (int i = 0; i <= 75; ++i) QVERIFY2(!app.strStyleSheets[size_t(i)].isEmpty(), qPrintable(QString::number(i)));
    for (int i = 76; i < kStyleSheetCount; ++i) QVERIFY(app.strStyleSheets[size_t(i)].isEmpty());
}

// The text carries only the decimals it needs: 1.25 x 12 gives "15", not "15.0", while 1.75 x 7
// keeps both digits of "12.25". 1.1 and 0.8 have no exact float, so their rows show that the
// rounding error stays out of the text.
void TestThemeStyleSheets::scaledSizes_data()
{
    // QtTest checks each value streamed into a row against its column type, so the scales need the
    // f suffix: a plain 1.25 is a double and would be refused. String literals are accepted for
    // QString columns.
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.0 x 6") << 1.0f << 6 << "6";
    QTest::newRow("1.25 x 6") << 1.25f << 6 << "7.5";
    QTest::newRow("1.25 x 12") << 1.25f << 12 << "15";
    QTest::newRow("1.5 x 26") << 1.5f << 26 << "39";
    QTest::newRow("1.1 x 6 in single precision") << 1.1f << 6 << "6.6";
    QTest::newRow("1.75 x 7") << 1.75f << 7 << "12.25";
    QTest::newRow("0.8 x 5") << 0.8f << 5 << "4";
}

void TestThemeStyleSheets::scaledSizes()
{
    QFETCH(float, scale);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(ScaledSizeText(scale, n), expected);
}

void TestThemeStyleSheets::scrollBarSheets()
{
    // At 1.25 the narrow base width 6 becomes 7.5px (entry 79) and the wide base 12 becomes 15px
    // (entries 76, 78 and 80). The wide right padding of 12.5px comes from 10.
    BuildScaledEntries(1.25f);
    // Narrow and wide vertical widths at 1.25.
    QVERIFY(Sheet(79).startsWith(QLatin1String("QScrollBar:vertical {border: 0px;background: #FFFFFF; width: 7.5px;")));
    QVERIFY(Sheet(76).startsWith(QLatin1String("QScrollBar:vertical {border: 0px;background: #323131; width: 15px;")));
    // An empty vertical track drops the property; an empty horizontal track
    // still writes it.
    QVERIFY(Sheet(78).startsWith(QLatin1String("QScrollBar:vertical {border: 0px;width: 15px;")));
    QVERIFY(Sheet(80).contains(QLatin1String("QScrollBar:horizontal {border: 0px;background:; height: 15px; "
                                             "padding-right: 12.5px;")));
    QVERIFY(Sheet(78).contains(QLatin1String("QScrollBar:horizontal {border: 0px;background:#EFF0F1; height: 15px;")));
    QVERIFY(Sheet(80).contains(QLatin1String("QScrollBar::handle:vertical {border-radius: 5px; background-color: "
                                             "#6DCBBB; min-height: 20px; width: 10px; margin: 2px 2px 2px 2px;}")));
    QVERIFY(Sheet(80).contains(QLatin1String("QScrollBar::handle:vertical:pressed {border-radius: 5px; "
                                             "background-color: #8BDCCF;")));

    // The builder functions themselves, with an empty horizontal handle.
    ScrollBarStyleSheet builder;
    // The scale is still 1.25 here, so the narrow radius 2 becomes 2.5px and the minimum length 8
    // becomes 10px. The sixth argument, the horizontal handle colour, is empty: the handle rule
    // goes from the radius straight to min-width, with no background-color between them. The hover
    // rule still gets its own colour from the seventh argument.
    const QString narrow = builder.BuildScrollBarSheet("", "#111111", "#222222", "#333333", "", "", "#555555",
                                                       "#666666");
    QVERIFY(narrow.contains(QLatin1String("QScrollBar::handle:horizontal {border-radius: 2.5px; min-width: 10px;")));
    QVERIFY(narrow.contains(QLatin1String("QScrollBar::handle:horizontal:hover {border-radius: 2.5px; "
                                          "background-color: #555555;")));
    QVERIFY(narrow.endsWith(QLatin1String("QAbstractScrollArea::corner {background: transparent;}")));

    // Entries 90-92 copy 76; 94 keeps its scale-1 sizes.
    for (int e : {90, 91, 92}) QCOMPARE(Sheet(e), Sheet(76));
    // This has to be a copy. With a reference, the comparison after the rebuild at scale 1 would
    // set the entry against itself and could not fail.
    const QString fixed94 = Sheet(94);
    QVERIFY(fixed94.startsWith(QLatin1String("QScrollBar:vertical {border: 0px;background: qlineargradient(x1:0 "
                                             "y1:0, x2:0 y2:1, stop:0 #4D8367, stop:1 #336F5D); width: 12px;")));
    QVERIFY(fixed94.contains(QLatin1String("QScrollBar:horizontal {border: 0px;background: #6FA57E;height: 12px; "
                                           "margin: 0px 0px 0px 0px;}")));
    QVERIFY(!fixed94.contains(QLatin1String("padding-right")));
    QVERIFY(fixed94.contains(QLatin1String("QScrollBar::sub-line:horizontal {border: 0px; background: none; width: "
                                           "4px;")));
    // Entry 94 must come out the same at both scales, while entry 76 goes from 15px to 12px, which
    // shows that the rebuild really took place.
    BuildScaledEntries(1.0f);
    QCOMPARE(Sheet(94), fixed94);
    QVERIFY(Sheet(76).contains(QLatin1String("width: 12px;")));
}

// Compares one whole narrow sheet, so a change in rule order, spacing or a single number shows up,
// where the contains() checks elsewhere would miss it. At scale 1 the texts show the base sizes
// directly: a handle of 4px with a 1px margin on each side fills the 6px bar, and under hover or
// press it shrinks to 2px.
void TestThemeStyleSheets::scrollBarGoldenAtScaleOne()
{
    BuildScaledEntries(1.0f);
    QCOMPARE(Sheet(79),
             QStringLiteral(
                 "QScrollBar:vertical {border: 0px;background: #FFFFFF; width: 6px; margin: 0px 0px 0px 0px;}"
                 "QScrollBar::handle:vertical {border-radius: 2px; background-color: #8E8E8E; min-height: 8px; "
                 "width: 4px; margin: 1px 1px 1px 1px;}"
                 "QScrollBar::handle:vertical:hover {border-radius: 2px; background-color: #AEAEAE; min-height: "
                 "8px; width: 2px; margin: 1px 1px 1px 1px;}"
                 "QScrollBar::handle:vertical:pressed {border-radius: 2px; background-color: #AEAEAE; min-height: "
                 "8px; width: 2px; margin: 1px 1px 1px 1px;}"
                 "QScrollBar::sub-line:vertical {border: 0px; background-color: transparent; height: 0px; "
                 "subcontrol-position: top; subcontrol-origin: margin;}"
                 "QScrollBar::add-line:vertical {border: 0px; background-color: transparent; height: 0px; "
                 "subcontrol-position: bottom; subcontrol-origin: margin;}"
                 "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}"
                 "QScrollBar:horizontal {border: 0px;background:#EFF0F1; height: 6px; padding-right: 5px; margin: "
                 "0px 0px 0px 0px;}"
                 "QScrollBar::handle:horizontal {border-radius: 2px; background-color: #8E8E8E; min-width: 8px; "
                 "height: 4px; margin: 1px 1px 1px 1px;}"
                 "QScrollBar::handle:horizontal:hover {border-radius: 2px; background-color: #AEAEAE; min-width: "
                 "8px; height: 2px; margin: 1px 1px 1px 1px;}"
                 "QScrollBar::handle:horizontal:pressed {border-radius: 2px; background-color: #AEAEAE; "
                 "min-width: 8px; height: 2px; margin: 1px 1px 1px 1px;}"
                 "QScrollBar::sub-line:horizontal {border: 0px; background: none; width: 2px; "
                 "subcontrol-position: left; subcontrol-origin: margin;}"
                 "QScrollBar::add-line:horizontal {border: 0px; background: none; width: 2px; "
                 "subcontrol-position: right; subcontrol-origin: margin;}"
                 "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}"
                 "QAbstractScrollArea::corner {background: transparent;}"));
}

void TestThemeStyleSheets::treeListAndDialogSheets()
{
    // The sizes below are base values times 1.25: arrows 20 x 7 give 25px by 8.75px, the header
    // height 26 gives 32.5px and the indicator 12 gives 15px. The 1px borders are not scaled.
    BuildScaledEntries(1.25f);
    // Light pair: one header, the frames differ only in the radius.
    const QString header98 =
        QStringLiteral("QHeaderView::down-arrow{image: url(:/images/Res/Light/img_down_arrow.png);width: 25px;"
                       "height: 8.75px;subcontrol-position: center right;}"
                       "QHeaderView::up-arrow{image: url(:/images/Res/Light/img_up_arrow.png);width: 25px;"
                       "height: 8.75px;subcontrol-position: center right;}"
                       "QHeaderView::section{background-color: rgb(80,80,80);border: 1px solid #979797;"
                       "height: 32.5px;margin: 0px;color: #D5D5D5;background: rgb(80,80,80);bold}");
    QVERIFY(Sheet(98).startsWith(header98));
    QVERIFY(Sheet(99).startsWith(header98));
    QVERIFY(Sheet(98).contains(QLatin1String("border: 1px solid #C5C8CF;border-radius: 4px;")));
    QVERIFY(Sheet(99).contains(QLatin1String("border: 1px solid #C5C8CF;border-radius: 0px;")));
    QVERIFY(Sheet(100).contains(QLatin1String("border: none;")));
    QVERIFY(Sheet(101).contains(QLatin1String("border: 1px solid #3D3D3D;border-radius: 0px;")));
    QVERIFY(Sheet(98).contains(QLatin1String("QTreeView::indicator{width: 15px;height: 15px;}")));
    QVERIFY(Sheet(100).contains(QLatin1String(":/images/Res/Dark/img_BranchOpen.png")));
    // 107: Light check boxes, Rainbow branches with the _LVS suffix.
    QVERIFY(Sheet(107).contains(QLatin1String(":/images/Res/Light/img_SelectResultCheckBoxHover.png")));
    QVERIFY(Sheet(107).contains(QLatin1String(":/images/Res/Rainbow/img_BranchClosed_LVS.png")));
    QVERIFY(Sheet(103).contains(QLatin1String(":/images/Res/Rainbow/img_BranchClosed_RFI.png")));
    QVERIFY(Sheet(106).contains(QLatin1String("QToolTip{color: #555555;background-color: #A2D3DF;}")));
    QVERIFY(Sheet(105).contains(QLatin1String("QTreeView::item:selected{background-color: #B6C4A0;color: #323E1D;}")));
    // 108 and 109: scale-1 sizes, selection only recolours the text.
    QVERIFY(Sheet(108).contains(QLatin1String("height: 26px;")));
    // Entry 98 has 15px indicators at this same scale, so 12px here shows that entry 108 ignores
    // it.
    QVERIFY(Sheet(108).contains(QLatin1String("QTreeView::indicator{width: 12px;height: 12px;}")));
    QVERIFY(Sheet(109).contains(QLatin1String("QTreeView::item:selected{color: #EFF1FF;}")));
    // Lists.
    QVERIFY(Sheet(112).contains(QLatin1String("QListWidget{border: 1px solid #C5C8CF;border-radius: 0px;}"
                                              "QListWidget::item{background-color: transparent;}")));
    // Entry 110 is the list sheet without a frame rule of its own, in contrast to 112 just above.
    QVERIFY(!Sheet(110).contains(QLatin1String("QListWidget{border")));
    QVERIFY(Sheet(111).contains(QLatin1String("QListWidget::item:pressed,QListWidget::item:selected"
                                              "{background-color: #285BB7;}")));
    QVERIFY(Sheet(110).contains(QLatin1String("QListView::indicator{width: 15px;height: 15px;}")));
    // File dialogs: the same text but for the arrow folder.
    const char* const folders[3] = {"Light", "Dark", "Rainbow"};
    for (int i = 0; i < 3; ++i) {
        const QString s = Sheet(113 + i);
        QVERIFY(s.startsWith(QLatin1String("QFileDialog QWidget{font:10pt \"Roboto\";}")));
        QVERIFY(s.endsWith(QLatin1String("QPushButton{border: 1px solid gray;border-radius: 3px;min-width: 90px;"
                                         "min-height: 22px;}")));
        QVERIFY(s.contains(QStringLiteral(":/images/Res/%1/img_down_arrow.png").arg(QLatin1String(folders[i]))));
        // Replacing the folder name by X on both sides leaves equal texts only if nothing else
        // differs. replace() changes its string in place, hence the temporary copies. For i = 0
        // the entry is compared with itself; the other two passes carry the check.
        QCOMPARE(QString(s).replace(QLatin1String(folders[i]), QLatin1String("X")),
                 QString(Sheet(113)).replace(QLatin1String("Light"), QLatin1String("X")));
    }
}

void TestThemeStyleSheets::tableIsComplete()
{
    BuildScaledEntries(1.0f);
    for (int i = 0; i < kStyleSheetCount; ++i) {
        // Entry 89 is the one index that stays empty even after the scaled build. Code that walks
        // the table has to allow for an empty text there.
        if (i == 89) QVERIFY(Sheet(i).isEmpty());
        else QVERIFY2(!Sheet(i).isEmpty(), qPrintable(QStringLiteral("entry %1").arg(i)));
    }
}

// Each row groups the pages that share colours, and every page from 1 to 28 appears once. The last
// row holds the defaults, for pages 20, 27 and 28 and for ids outside the range: 0, -1, 29 and
// 100. Page 1 has the default colours but its own scroll bar entry 91; page 17 is the reverse,
// with its own colours and the default entry 76.
void TestThemeStyleSheets::pageColoursUnderRainbow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("background");
    QTest::addColumn<int>("scrollBarEntry");
    const struct {
        QList<int> pages;
        const char* border;
        const char* background;
        int entry;
    } rows[] = {
        {{1}, "#9494BC", "#7A7AA4", 91},           {{2, 10, 11}, "#5F9AB1", "#4D859B", 80},
        {{3}, "#4390AA", "#287A96", 90},           {{4}, "#AF89AE", "#9F769E", 82},
        {{5, 12}, "#84A9AA", "#699091", 83},       {{6}, "#8F86BB", "#796FAB", 85},
        {{7}, "#7789B7", "#6074A8", 92},           {{8}, "#C5949D", "#B77F89", 86},
        {{9}, "#7488C2", "#596B9F", 81},           {{13, 14}, "#8C9E76", "#758D57", 84},
        {{15, 16}, "#3A83B9", "#216CA4", 97},      {{17}, "#418E87", "#367B75", 76},
        {{18, 21}, "#9FA8DC", "#838CC4", 95},      {{19, 22}, "#74B489", "#639874", 93},
        {{23, 24, 25, 26}, "#A8897E", "#66544D", 96},
        {{20, 27, 28, 0, -1, 29, 100}, "#9494BC", "#7A7AA4", 76},
    };
    // Every page becomes a data row of its own, named for example "page 10", so a failure names
    // the page and not just its group.
    for (const auto& row : rows)
        for (int page : row.pages)
            QTest::addRow("page %d", page) << page << QString::fromLatin1(row.border)
                                           << QString::fromLatin1(row.background) << row.entry;
}

void TestThemeStyleSheets::pageColoursUnderRainbow()
{
    QFETCH(int, page);
    QFETCH(QString, border);
    QFETCH(QString, background);
    QFETCH(int, scrollBarEntry);
    // Needed for each row, not only for the first: it writes the entries anew, so the markers
    // appended below do not pile up from row to row.
    BuildScaledEntries(1.0f);
    // Make the copies distinguishable so that the right entry is proven.
    gApp.strStyleSheets[90] += QLatin1String("/*90*/");
    // Entries 90 to 92 are plain copies of 76. Without the markers, page 1 could wrongly return
    // entry 76 instead of 91 and still compare equal.
    gApp.strStyleSheets[91] += QLatin1String("/*91*/");
    gApp.strStyleSheets[92] += QLatin1String("/*92*/");
    gApp.nThemeCode = 3;
    gApp.pMainWindow = SomeMainWindow();
    // One arg() call fills both %1 places, so the gradient starts and ends in the same colour and
    // paints a flat area.
    const QString flat = QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 %1, stop:1 %1);");
    for (bool alternate : {false, true})
        QCOMPARE(PageTheme::GetPageBorderStyle(page, alternate), QStringLiteral("border:1px solid %1;").arg(border));
    QCOMPARE(PageTheme::GetPageBackgroundStyle(page), flat.arg(background));
    QCOMPARE(PageTheme::GetPageScrollBarStyle(page), Sheet(scrollBarEntry));
    QCOMPARE(gApp.pMainWindowTemp, SomeMainWindow());

    // Without a main window every page takes the default colours, and the
    // second pointer is cleared with the copy.
    gApp.pMainWindow = nullptr;
    QCOMPARE(PageTheme::GetPageBorderStyle(page, false), QStringLiteral("border:1px solid #9494BC;"));
    QVERIFY(!gApp.pMainWindowTemp);
    // The border call has already cleared the pointer, so it is set again to show that the
    // background function clears it by itself.
    gApp.pMainWindowTemp = SomeMainWindow();
    QCOMPARE(PageTheme::GetPageBackgroundStyle(page), flat.arg(QLatin1String("#7A7AA4")));
    QVERIFY(!gApp.pMainWindowTemp);
    QCOMPARE(PageTheme::GetPageScrollBarStyle(page), Sheet(76));
}

void TestThemeStyleSheets::pageColoursOtherThemes()
{
    BuildScaledEntries(1.0f);
    gApp.pMainWindow = SomeMainWindow();
    gApp.nThemeCode = 2;
    // Under theme 2 the page makes no difference: listed pages and unlisted ids get the same
    // border, no background and entry 76.
    for (int page : {0, 1, 3, 9, 100}) {
        QCOMPARE(PageTheme::GetPageBorderStyle(page, true), QStringLiteral("border:1px solid #505050;"));
        QCOMPARE(PageTheme::GetPageBackgroundStyle(page), QString());
        QCOMPARE(PageTheme::GetPageScrollBarStyle(page), Sheet(76));
    }
    QVERIFY(!gApp.pMainWindowTemp); // only Rainbow copies the pointer
    gApp.nThemeCode = 1;
    // Under theme 1 the alternate flag changes the border of page 3, but page 100 keeps the normal
    // colour even with the flag set.
    QCOMPARE(PageTheme::GetPageBorderStyle(3, true), QStringLiteral("border:1px solid #D5D5D5;"));
    QCOMPARE(PageTheme::GetPageBorderStyle(3, false), QStringLiteral("border:1px solid #D1D7E1;"));
    QCOMPARE(PageTheme::GetPageBorderStyle(100, true), QStringLiteral("border:1px solid #D1D7E1;"));
    QCOMPARE(PageTheme::GetPageBackgroundStyle(3), QString());
    QCOMPARE(PageTheme::GetPageScrollBarStyle(3), Sheet(78));
    // Codes other than 1, 2 and 3 yield empty strings from all three functions, up to 255, the
    // highest a uint8_t holds. The casts give the list one element type, which the range loop
    // needs.
    for (uint8_t theme : {uint8_t(0), uint8_t(4), uint8_t(255)}) {
        gApp.nThemeCode = theme;
        QCOMPARE(PageTheme::GetPageBorderStyle(3, false), QString());
        QCOMPARE(PageTheme::GetPageBackgroundStyle(3), QString());
        QCOMPARE(PageTheme::GetPageScrollBarStyle(3), QString());
    }
}

// CurrentPageId asks the installed lookup only under Rainbow. The other codes tried give 0
// although the lookup would answer 7. Under Rainbow, page 1 is the fallback when the lookup
// reports 0, when none is installed, or when there is no main window.
void TestThemeStyleSheets::currentPageId()
{
    g_visiblePage = 7;
    gApp.pfnVisiblePageId = VisiblePage;
    gApp.pMainWindow = SomeMainWindow();
    for (uint8_t theme : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(4)}) {
        gApp.nThemeCode = theme;
        QCOMPARE(PageTheme::CurrentPageId(), 0);
    }
    gApp.nThemeCode = 3;
    QCOMPARE(PageTheme::CurrentPageId(), 7);
    QCOMPARE(gApp.pMainWindowTemp, SomeMainWindow());
    g_visiblePage = 0; // no listed page visible
    QCOMPARE(PageTheme::CurrentPageId(), 1);
    gApp.pfnVisiblePageId = nullptr; // the main window has not installed its lookup
    QCOMPARE(PageTheme::CurrentPageId(), 1);
    gApp.pfnVisiblePageId = VisiblePage;
    // The lookup is back in place and would report 26, so the 1 expected below can only come from
    // the missing window.
    g_visiblePage = 26;
    gApp.pMainWindow = nullptr; // no main window yet
    QCOMPARE(PageTheme::CurrentPageId(), 1);
    QVERIFY(!gApp.pMainWindowTemp);
}

// The scales 1.25 and 1.5 bring fractional sizes such as 7.5px into the sheets, which the parser
// has to accept as well.
void TestThemeStyleSheets::everySheetParses_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("1.0") << 1.0f;
    QTest::newRow("1.25") << 1.25f;
    QTest::newRow("1.5") << 1.5f;
}

void TestThemeStyleSheets::everySheetParses()
{
    QFETCH(float, scale);
    BuildScaledEntries(scale);

    QWidget root;
    // Adding the widgets to this layout makes root their parent. Root lives on the stack and
    // deletes them on every way out, including an early return from a failed check.
    auto* layout = new QVBoxLayout(&root);
    auto* tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
    for (int i = 0; i < 10; ++i) {
        auto* item = new QTreeWidgetItem(tree, {QStringLiteral("item %1").arg(i), QStringLiteral("1 KB")});
        // The check state gives each item an indicator and the child below gives it a branch, so
        // the indicator and branch rules of the tree sheets have something to match.
        item->setCheckState(0, Qt::Checked);
        new QTreeWidgetItem(item, {QStringLiteral("child")});
    }
    auto* list = new QListWidget;
    for (int i = 0; i < 10; ++i) list->addItem(QStringLiteral("entry %1").arg(i));
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{tree, list, new QLabel(QStringLiteral("label")), combo,
                                                      new QPushButton(QStringLiteral("OK")), new QFrame})
        layout->addWidget(w);
    root.resize(300, 400);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    // A text parses the same wherever it comes from: each distinct one is
    // applied once.
    QSet<QString> applied;
    // Returns an empty string when the sheet parsed or was applied before, otherwise the given
    // name with Qt's messages. A bad text shared by several entries is therefore reported once,
    // under the first name: entries 90 to 92 equal 76 and are skipped.
    auto apply = [&](const QString& sheet, const QString& what) {
        if (applied.contains(sheet))
            return QString();
        applied.insert(sheet);
        // Must come before setStyleSheet, or messages from the previous sheet would be blamed on
        // this one.
        g_parseFailures.clear();
        root.setStyleSheet(sheet);
        // Qt may put off styling a widget until it is needed. Polishing them all now makes any
        // parse warning arrive before the list is read on the next line.
        for (QWidget* w : root.findChildren<QWidget*>()) w->ensurePolished();
        return g_parseFailures.isEmpty() ? QString() : what + QLatin1String(": ") + g_parseFailures.join('|');
    };

    // The check itself must see a broken sheet.
    QVERIFY(!apply(QStringLiteral("QTreeView{color: red;"), QStringLiteral("probe")).isEmpty());

    // Failures are gathered and checked once at the end, so one run names every bad sheet instead
    // of stopping at the first.
    QStringList failures;
    for (int i = 0; i < kStyleSheetCount; ++i) {
        const QString f = apply(Sheet(i), QStringLiteral("entry %1").arg(i));
        if (!f.isEmpty()) failures << f;
    }
    // The result page concatenates tree and scroll-bar sheets.
    for (const auto& pair : {std::pair<int, int>{98, 78}, {100, 76}, {102, 81}, {112, 78}, {110, 80}}) {
        const QString f = apply(Sheet(pair.first) + Sheet(pair.second),
                                QStringLiteral("entries %1+%2").arg(pair.first).arg(pair.second));
        if (!f.isEmpty()) failures << f;
    }
    // With no window set, Rainbow would give every page the default colours and the page-specific
    // texts would not be tried.
    gApp.pMainWindow = SomeMainWindow();
    for (uint8_t theme : {uint8_t(1), uint8_t(2), uint8_t(3)}) {
        gApp.nThemeCode = theme;
        // Page 0 covers the default case. Odd pages pass true for the alternate flag, so page 3
        // under theme 1 tries the #D5D5D5 border. The border and background texts are bare
        // declarations without a selector, a form that Qt also accepts on a widget.
        for (int page = 0; page <= 28; ++page) {
            const QString what = QStringLiteral("theme %1 page %2").arg(theme).arg(page);
            for (const QString& sheet :
                 {PageTheme::GetPageBorderStyle(page, page % 2), PageTheme::GetPageBackgroundStyle(page),
                  PageTheme::GetPageScrollBarStyle(page)}) {
                const QString f = apply(sheet, what);
                if (!f.isEmpty()) failures << f;
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

} // namespace tst_theme_stylesheets

// QTEST_MAIN creates the QApplication that the widgets of everySheetParses need. The moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_theme_stylesheets::TestThemeStyleSheets)
#include "tst_theme_stylesheets.moc"
