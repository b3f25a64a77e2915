// The colour tables and sheet texts of the menus, the result views, the
// search box and the preview label: the More Options menu's colours by page,
// full sheet texts where they are given whole, and the picture folders.
#include "recovery/ui/widgets/MenuTables.h"
#include "recovery/ui/widgets/PopupMenus.h"

#include <QtTest>

namespace tst_widgets_tables {

namespace {

// The opening of the Vibrant menu sheet and its disabled-item rule for a
// background, text, border and disabled-text colour.
QString VibrantHead(const char* bg, const char* text, const char* border)
{
    // The text stops inside the QMenu rule, after the border colour and before the padding, so it
    // serves only as a prefix for startsWith. Handing over the three colours in one arg call fills
    // %1 to %3 in a single pass.
    return QStringLiteral("QMenu {background-color:%1;color:%2;border: 1px solid;border-color: %3;")
        .arg(QLatin1String(bg), QLatin1String(text), QLatin1String(border));
}
QString VibrantDisabled(const char* bg, const char* disabled)
{
    // A complete rule with its closing brace, so it can be searched for anywhere in a sheet. The
    // 5px radius is that of the popup sheets; the result sheets use 4px, and this text would not
    // be found in them.
    return QStringLiteral("QMenu::item:disabled{background-color:%1;color:%2;border-radius: 5px;}")
        .arg(QLatin1String(bg), QLatin1String(disabled));
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data at its end has
// added. themeLookups has no such partner and walks its own array instead.
class TestWidgetTables : public QObject {
    Q_OBJECT
private slots:
    void popupColoursByPage_data();
    void popupColoursByPage();
    void wholeSheets_data();
    void wholeSheets();
    void themeLookups();
};

// Each row holds the page, task and main-window flag to pass to PopupMenuSheet, then the four
// colours expected back. Values are streamed in the order of addColumn, and the column names must
// match the QFETCH names in popupColoursByPage. Between them the rows cover every page from 0 to
// 29.
void TestWidgetTables::popupColoursByPage_data()
{
    QTest::addColumn<bool>("mainWindow");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("background"); // empty: the sheet is kept
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("disabled");

    const QString sText = "#E2EAFF", sBorder = "#7A8FC4", sDisabled = "#89A2B8";
    // The task comes last with a default of 0 because only the page 11 rows need one, though it is
    // streamed ahead of the colours.
    auto standard = [&](const char* name, int page, const char* bg, int task = 0) {
        QTest::newRow(name) << true << page << task << QString(bg) << sText << sBorder << sDisabled;
    };
    // Disabled items of the coloured families: halfway between text and background.
    auto family = [&](const char* name, int page, const char* bg, const char* text, const char* border,
                      const char* disabled, int task = 0) {
        // Worked for the teal row: text #BEE6E4 and background #347A76 give (190+52)/2 = 121,
        // (230+122)/2 = 176 and (228+118)/2 = 173, which is #79B0AD. Halves are dropped, as in
        // lilac, where (226+129)/2 becomes 177, or B1.
        QTest::newRow(name) << true << page << task << QString(bg) << QString(text) << QString(border)
                            << QString(disabled);
    };
    // The empty background is the marker that the test reads; the other three strings only fill
    // their columns.
    auto kept = [&](const char* name, int page) {
        QTest::newRow(name) << true << page << 0 << QString() << QString() << QString() << QString();
    };
    // Without a main window the page is not followed: page 20 gets a full sheet here, while the
    // same page with a main window, further down, gets none.
    QTest::newRow("no main window yet, page 20") << false << 20 << 0 << QString("#596B9F") << sText << sBorder
                                                 << sDisabled;
    standard("page 9 result", 9, "#596B9F");
    standard("page 1", 1, "#7A7AA4");
    standard("page 2", 2, "#4D859B");
    standard("page 3", 3, "#287A96");
    standard("page 4", 4, "#9F769E");
    standard("page 5", 5, "#699091");
    standard("page 6", 6, "#796FAB");
    standard("page 7", 7, "#6074A8");
    standard("page 8", 8, "#B77F89");
    standard("page 10", 10, "#4D859B");
    // On page 11 the task picks the colour. Tasks 4, 6, 12, 14, 16 and 22 get the colour of the
    // page with the same number, but this is no general rule: task 3 gets #4D859B and not the
    // #287A96 of page 3.
    standard("page 11 task 6", 11, "#796FAB", 6);
    standard("page 11 task 12", 11, "#699091", 12);
    standard("page 11 task 4", 11, "#9F769E", 4);
    standard("page 11 task 14", 11, "#758D57", 14);
    standard("page 11 task 16", 11, "#216CA4", 16);
    family("page 11 task 22 green", 11, "#789D6D", "#ECFBE8", "#A2C797", "#B2CCAA", 22);
    standard("page 11 other task", 11, "#4D859B", 3);
    standard("page 11 no task", 11, "#4D859B", 0);
    standard("page 12", 12, "#699091");
    standard("page 13", 13, "#758D57");
    standard("page 14", 14, "#758D57");
    standard("page 15", 15, "#216CA4");
    standard("page 16", 16, "#216CA4");
    family("page 17 teal", 17, "#347A76", "#BEE6E4", "#59A29D", "#79B0AD");
    family("page 18 lilac", 18, "#817CB5", "#E2E0F8", "#A7A4D2", "#B1AED6");
    family("page 21 lilac", 21, "#817CB5", "#E2E0F8", "#A7A4D2", "#B1AED6");
    family("page 19 green", 19, "#789D6D", "#ECFBE8", "#A2C797", "#B2CCAA");
    family("page 22 green", 22, "#789D6D", "#ECFBE8", "#A2C797", "#B2CCAA");
    // The brown pages share one set of colours, and their text colour is that of the green family.
    // The page number goes into the row name so that a failing row can be told from its
    // neighbours.
    for (int page : {23, 24, 25, 26})
        family(qPrintable(QStringLiteral("page %1 brown").arg(page)), page, "#66544D", "#ECFBE8", "#A8897E", "#A9A79A");
    kept("page 20", 20);
    kept("page 27", 27);
    kept("page 28", 28);
    kept("page 0", 0);
    kept("page 29", 29);
}

// Checks a Vibrant sheet, theme 3, piece by piece, and prints the whole sheet when a piece with
// page colours is absent. The full text of one such sheet is compared in wholeSheets.
void TestWidgetTables::popupColoursByPage()
{
    QFETCH(bool, mainWindow);
    QFETCH(int, page);
    QFETCH(int, task);
    QFETCH(QString, background);
    QFETCH(QString, text);
    QFETCH(QString, border);
    QFETCH(QString, disabled);
    const QString sheet = PopupMenuSheet(3, page, mainWindow, task);
    // A row with no background expects an empty sheet, so the checks for single rules must not run
    // on it.
    if (background.isEmpty()) {
        QVERIFY2(sheet.isEmpty(), qPrintable(sheet));
        return;
    }
    // The helpers take const char*, so the converted bytes are kept in named variables that
    // outlive the calls.
    const QByteArray bg = background.toLatin1(), tx = text.toLatin1(), bd = border.toLatin1(),
                     ds = disabled.toLatin1();
    // This also fixes the order: the QMenu rule has to come first in the sheet.
    QVERIFY2(sheet.startsWith(VibrantHead(bg, tx, bd)), qPrintable(sheet));
    QVERIFY2(sheet.contains(QStringLiteral("QMenu::item {background-color:%1;color:%2;padding:5px 20px;")
                                .arg(background, text)),
             qPrintable(sheet));
    QVERIFY2(sheet.contains(VibrantDisabled(bg, ds)), qPrintable(sheet));
    // The selected item's colours are written out because they are the same for each page,
    // coloured families included.
    QVERIFY(sheet.contains(QLatin1String("QMenu::item:selected {background-color:#01A9FF;color:#FFFFFF;")));
    // The arrow rule must be the last one, with nothing after it.
    QVERIFY(sheet.endsWith(
        QLatin1String("QMenu::right-arrow { image: url(:/images/Res/Rainbow/img_BranchClosed_LVS.png);}")));
}

// The sheets are built here, while the rows are added, and the test slot only compares the two
// strings. In the first argument 1 is Light, 2 Dark and 3 Vibrant.
void TestWidgetTables::wholeSheets_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    QTest::newRow("result menu, Dark")
        << ResultMenuSheet(2, false)
        << "QMenu {background-color:#3A3A3A;color:#BFBFBF;border: 1px solid;border-color: #5D5D5D;padding-left: "
           "3px;padding-right: 3px;border-radius: 4px;spacing: 3px;padding-top: 3px;padding-bottom: 3px;}"
           "QMenu::item {background-color:#3A3A3A;color:#BFBFBF;padding:3px 20px;border-radius: 4px;}"
           "QMenu::item:selected {background-color:#285BB7;color:#FFFFFF;border-radius: 4px;}"
           "QMenu::item:disabled{background-color:#3A3A3A;color:#89A2B8;border-radius: 4px;}";
    // The one result row that passes true. It expects 5px spacing and 3px 4px item padding, where
    // the rows with false have 3px and 3px 20px.
    QTest::newRow("result sub-menu, Vibrant")
        << ResultMenuSheet(3, true)
        << "QMenu {background-color:#596B9F;color:#E2EAFF;border: 1px solid;border-color: #7A8FC4;padding-left: "
           "3px;padding-right: 3px;border-radius: 4px;spacing: 5px;padding-top: 3px;padding-bottom: 3px;}"
           "QMenu::item {background-color:#596B9F;color:#E2EAFF;padding:3px 4px;border-radius: 4px;}"
           "QMenu::item:selected {background-color:#01A9FF;color:#FFFFFF;border-radius: 4px;}"
           "QMenu::item:disabled{background-color:#596B9F;color:#89A2B8;border-radius: 4px;}";
    // Only background and text differ from the Dark row; border, selection and disabled text keep
    // the same colours.
    QTest::newRow("result menu, Light")
        << ResultMenuSheet(1, false)
        << "QMenu {background-color:#ECE8E8;color:#616161;border: 1px solid;border-color: #5D5D5D;padding-left: "
           "3px;padding-right: 3px;border-radius: 4px;spacing: 3px;padding-top: 3px;padding-bottom: 3px;}"
           "QMenu::item {background-color:#ECE8E8;color:#616161;padding:3px 20px;border-radius: 4px;}"
           "QMenu::item:selected {background-color:#285BB7;color:#FFFFFF;border-radius: 4px;}"
           "QMenu::item:disabled{background-color:#ECE8E8;color:#89A2B8;border-radius: 4px;}";
    QTest::newRow("result menu, no theme") << ResultMenuSheet(0, false) << QString();
    const QString light =
        "QMenu {background-color:#ECE8E8;color:#616161;border: 1px solid;border-color: #5D5D5D;padding-left: 5px;"
        "padding-right: 5px;border-radius: 5px;spacing: 5px;padding-top: 5px;padding-bottom: 5px;}QMenu::item "
        "{background-color:#ECE8E8;color:#616161;padding:5px 20px;border-radius: 5px;}QMenu::item:selected "
        "{background-color:#285BB7;color:#FFFFFF;border-radius: 5px;}QMenu::item:disabled{background-color:#ECE8E8;"
        "color:#89A2B8;border-radius: 5px;}";
    // Page 20 gives no sheet in Vibrant but a full one in Light.
    QTest::newRow("popup, Light, any page") << PopupMenuSheet(1, 20, true, 0) << light;
    QString dark = light;
    // Works because the sheet uses these two colours for background and text alone. Each
    // occurrence is replaced, while the border, selection and disabled colours stay as in Light.
    dark.replace("#ECE8E8", "#3A3A3A").replace("#616161", "#BFBFBF");
    QTest::newRow("popup, Dark, before the main window") << PopupMenuSheet(2, 5, false, 0) << dark;
    QTest::newRow("popup, unknown theme") << PopupMenuSheet(4, 5, true, 0) << QString();
    // Pins the paddings, radii and spacing that the checks by page leave open.
    QTest::newRow("popup, Vibrant, page 8")
        << PopupMenuSheet(3, 8, true, 0)
        << "QMenu {background-color:#B77F89;color:#E2EAFF;border: 1px solid;border-color: #7A8FC4;padding-left: 5px;"
           "padding-right: 5px;border-radius: 5px;spacing: 5px;padding-top: 5px;padding-bottom: 5px;}QMenu::item "
           "{background-color:#B77F89;color:#E2EAFF;padding:5px 20px;border-radius: 5px;}QMenu::item:selected "
           "{background-color:#01A9FF;color:#FFFFFF;border-radius: 5px;}QMenu::item:disabled{background-color:"
           "#B77F89;color:#89A2B8;border-radius: 5px;}QMenu::right-arrow { image: "
           "url(:/images/Res/Rainbow/img_BranchClosed_LVS.png);}";
}

void TestWidgetTables::wholeSheets()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestWidgetTables::themeLookups()
{
    using namespace MenuTables;
    struct Row {
        int theme;
        const char* folder;
        const char* placeholder;
        const char* lineEditColour;
        int grey;
        const char* preview;
    };
    // A null folder marks a theme without an entry; such rows expect grey 0 and no preview folder.
    const Row rows[] = {
        {3, "Rainbow", "#BFD5FF", "color: #E8EFFF;", 252, ":/images/Preview/Vibrant/"},
        {2, "Dark", "#AAAAAA", "color: #ABABAB;", 44, ":/images/Preview/Dark/"},
        {1, "Light", "#6C6C6C", "color: #000000;", 252, ":/images/Preview/Light/"},
        {0, nullptr, nullptr, nullptr, 0, nullptr},
        {4, nullptr, nullptr, nullptr, 0, nullptr},
    };
    for (const Row& row : rows) {
        const SearchBoxTheme* t = SearchBoxThemeFor(row.theme);
        // Compares presence in both directions, so an entry for theme 0 or 4 fails just as a lost
        // one for themes 1 to 3 does.
        QCOMPARE(t != nullptr, row.folder != nullptr);
        if (t) {
            QCOMPARE(QString(t->folder), QString(row.folder));
            QCOMPARE(QString(t->placeholderColour), QString(row.placeholder));
            QVERIFY(QString(t->lineEditSheet).contains(QLatin1String(row.lineEditColour)));
        }
        QCOMPARE(SplitterGrey(row.theme), row.grey);
        // A QString made from a null char pointer is a null string, so the rows without a theme
        // can be compared in the same way.
        QCOMPARE(QString(PreviewFolder(row.theme)), QString(row.preview));
    }
    // The pointer is used unchecked because the loop has already ended the test if theme 2 had no
    // entry.
    QVERIFY(QString(SearchBoxThemeFor(2)->lineEditSheet).contains("selection-background-color: rgb(0x67, 0xC2, 0xFF)"));
}

} // namespace tst_widgets_tables

// No GUI application is created, which is enough as long as the tests handle only text and
// numbers; a widget or pixmap in here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_widgets_tables::TestWidgetTables)
#include "tst_widgets_tables.moc"
