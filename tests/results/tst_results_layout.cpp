// The result page's layout: sizes at each scale and language as the built
// page has them, the composed sheets, and what the tool bar holds with and
// without the lab-service setting.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QAction>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_results_layout {

using namespace ResultPageTables;

namespace {
void SetLanguage(const QString& code)
{
    gApp.bLangDE = code == QLatin1String("DE");
    gApp.bLangFR = code == QLatin1String("FR");
    gApp.bLangIT = code == QLatin1String("IT");
    gApp.bLangES = code == QLatin1String("ES");
    gApp.bLangJA = gApp.bLangCN = gApp.bLangKO = gApp.bLangBR = gApp.bLangDU = gApp.bLangHI = 0;
}
} // namespace

class TestResultsLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        gApp.strProductKey.clear();
        SetLanguage(QString());
    }

    void sizesByScaleAndLanguage_data();
    void sizesByScaleAndLanguage();
    void sheetsOfTheFirstTheme();
    void labServiceSetting_data();
    void labServiceSetting();
    void visibleWhenBuilt();
    void linksClearOfTheRoundButton_data();
    void linksClearOfTheRoundButton();
    void nothingFoundStatusStandsAlone();
};

void TestResultsLayout::sizesByScaleAndLanguage_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("toolBar");
    QTest::addColumn<int>("toolButton");
    QTest::addColumn<QSize>("smallFind");
    QTest::addColumn<QSize>("searchBox");
    QTest::addColumn<int>("leftPane");
    QTest::addColumn<int>("rightPane");
    QTest::addColumn<int>("deepLink");
    QTest::addColumn<int>("detailsLink");
    QTest::addColumn<int>("linkPoints");
    QTest::addColumn<int>("classicList");
    QTest::addColumn<int>("listPoints");

    QTest::newRow("1.0 English") << 1.0f << "" << 28 << 25 << QSize(12, 13) << QSize(160, 22) << 285 << 500 << 70
                                 << 70 << 10 << 75 << 10;
    QTest::newRow("1.5 English") << 1.5f << "" << 42 << 37 << QSize(18, 19) << QSize(240, 33) << 427 << 750 << 105
                                 << 105 << 10 << 112 << 10;
    QTest::newRow("1.0 Spanish") << 1.0f << "ES" << 28 << 25 << QSize(12, 13) << QSize(160, 22) << 285 << 500 << 82
                                 << 82 << 9 << 85 << 9;
    QTest::newRow("1.0 French") << 1.0f << "FR" << 28 << 25 << QSize(12, 13) << QSize(160, 22) << 285 << 500 << 68
                                << 80 << 10 << 95 << 9;
    QTest::newRow("1.5 German") << 1.5f << "DE" << 42 << 37 << QSize(18, 19) << QSize(240, 33) << 427 << 750 << 120
                                << 120 << 10 << 142 << 9;
}

void TestResultsLayout::sizesByScaleAndLanguage()
{
    QFETCH(float, scale);
    QFETCH(QString, language);
    gApp.fScaleFactor = scale;
    SetLanguage(language);
    ScanResultPageWdgt page;

    QFETCH(int, toolBar);
    QCOMPARE(page.m_pToolBar->height(), toolBar);
    QFETCH(int, toolButton);
    for (QWidget* button : std::initializer_list<QWidget*>{page.m_pMoreOptionsBtn, page.m_pBackBtn,
                                                           page.m_pViewTypeBtn, page.m_pFindBtn, page.m_pHelpBtn})
        QCOMPARE(button->size(), QSize(toolButton, toolButton));
    QFETCH(QSize, smallFind);
    QCOMPARE(page.m_pSmallFindBtn->size(), smallFind);
    QFETCH(QSize, searchBox);
    QCOMPARE(page.m_pSearchBox->size(), searchBox);
    QFETCH(int, leftPane);
    QCOMPARE(page.m_pLeftPane->minimumWidth(), leftPane);
    QFETCH(int, rightPane);
    QCOMPARE(page.m_pRightPane->minimumWidth(), rightPane);
    QFETCH(int, deepLink);
    QCOMPARE(page.m_pDeepScanLink->width(), deepLink);
    QFETCH(int, detailsLink);
    QCOMPARE(page.m_pDetailsLink->width(), detailsLink);
    QFETCH(int, linkPoints);
    QCOMPARE(page.m_pDeepScanLink->font().pointSize(), linkPoints);
    QCOMPARE(page.m_pDetailsLink->font().pointSize(), linkPoints);
    QVERIFY(page.m_pDeepScanLink->font().underline());
    QFETCH(int, classicList);
    QCOMPARE(page.m_listButtons[0]->width(), classicList);
    QFETCH(int, listPoints);
    QCOMPARE(page.m_listButtons[0]->font().pointSize(), listPoints);
    // The page keeps its unscaled minimum whatever the scale.
    QCOMPARE(page.minimumSize(), QSize(1050, 553));
}

void TestResultsLayout::sheetsOfTheFirstTheme()
{
    QCOMPARE(ToolButtonSheet(kViewType, 1),
             QStringLiteral(
                 "QPushButton{background-color: transparent; border: 0px;border-radius:0px;}QPushButton{border-image: "
                 "url(:/images/Res/Light/img_ListView.png)}QPushButton:hover { border-image: "
                 "url(:/images/Res/Light/img_ListViewHover.png)}QPushButton:pressed { border-image: "
                 "url(:/images/Res/Light/img_ListViewPressed.png);}QPushButton:disabled { border-image: "
                 "url(:/images/Res/Light/img_ListViewDisabled.png);}QPushButton::menu-indicator{image:none;}"
                 "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}"));
    QCOMPARE(ListButtonSheet(1),
             QStringLiteral(
                 "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
                 "url(:/images/Res/Light/img_TreeList.png);color:#D5D5D5;text-align:center;}QPushButton:hover { "
                 "border-image: url(:/images/Res/Light/img_TreeListHover.png);color:#D5D5D5;text-align:center;}"
                 "QPushButton:checked { border-image: url(:/images/Res/Light/img_TreeListPressed.png);color:#FFFFFF;"
                 "text-align:center;}QPushButton:pressed { border-image: url(:/images/Res/Light/img_TreeListHover.png);"
                 "color:#D5D5D5;text-align:center;}"));
    // The More Options sheet puts the menu rule last and drops the radius;
    // the listing stop has no disabled state and shows the pressed picture
    // when checked.
    const QString more = ToolButtonSheet(kMoreOptions, 2);
    QVERIFY(more.startsWith(QLatin1String("QPushButton{background-color: transparent; border: 0px;}")));
    QVERIFY(more.endsWith(QLatin1String("QPushButton::menu-indicator{image:none;}")));
    QVERIFY(more.contains(QLatin1String(":/images/Res/Dark/img_MenuOptionsHover.png")));
    const QString stop = ToolButtonSheet(kListingStopButton, 3);
    QVERIFY(!stop.contains(QLatin1String(":disabled")));
    QVERIFY(stop.contains(QLatin1String("QPushButton:checked { border-image: "
                                        "url(:/images/Res/Rainbow/img_ClearIconPressed.png);}")));
    QVERIFY(!ToolButtonSheet(kHelp, 1).contains(QLatin1String("menu-indicator")));
    // Theme codes outside 1 to 3 get no sheet.
    QVERIFY(ToolButtonSheet(kBack, 0).isEmpty());
    QVERIFY(StripSheet(4).isEmpty());
    QCOMPARE(LinkSheet(2), QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:#67C2FF;"
                                          "border-radius: 0px;}QPushButton:pressed{border:none;}QToolTip{color: "
                                          "#000000;background-color:#FFFFFF;border-radius: 0px;}"));
    // The strip sheet must be one well-formed rule (a stray brace would make
    // Qt drop it and leave the tool bar unpainted).
    QCOMPARE(StripSheet(1).count(QLatin1Char('{')), StripSheet(1).count(QLatin1Char('}')));
}

void TestResultsLayout::labServiceSetting_data()
{
    QTest::addColumn<QString>("value"); // empty: missing
    QTest::addColumn<bool>("placed");
    QTest::newRow("missing") << QString() << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("true") << "true" << true;
}

void TestResultsLayout::labServiceSetting()
{
    QFETCH(QString, value);
    QFETCH(bool, placed);
    const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Results Layout Test Product");
    {
        auto product = platform::OpenRegistryKey(key);
        product->clear();
        if (!value.isEmpty())
            product->setValue(QStringLiteral("LabService"), value == QLatin1String("true"));
        product->sync();
    }
    gApp.strProductKey = key;
    ScanResultPageWdgt page;
    page.resize(1200, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.m_pLabBtn->isVisible(), placed);
    auto* grid = qobject_cast<QGridLayout*>(page.m_pToolBar->layout());
    QVERIFY(grid);
    QCOMPARE(grid->indexOf(page.m_pLabBtn) >= 0, placed);
    // Help keeps its place; the bar ends with its 10-wide column.
    QVERIFY(page.m_pHelpBtn->isVisible());
    QCOMPARE(grid->columnMinimumWidth(20), 10);
}

void TestResultsLayout::visibleWhenBuilt()
{
    ScanResultPageWdgt page;
    page.resize(1200, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (QWidget* shown : std::initializer_list<QWidget*>{page.m_pToolBar, page.m_pMoreOptionsBtn, page.m_pBackBtn,
                                                          page.m_pViewTypeBtn, page.m_pHelpBtn, page.pRightTree,
                                                          page.m_pStatusTextLabel, page.m_pCounterLabel})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             page.m_pLeftPane, page.pFolderTree, page.m_listButtons[0], page.m_pListBar, page.pThumbList,
             page.m_pFindBtn, page.m_pSearchBox, page.m_pListingGroup, page.m_pDeepScanGroup, page.m_pDetailsGroup,
             page.m_pFoundLabel, page.m_pPhaseLabel, page.m_pNoteLabel, page.m_pDeletedNotice})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QCOMPARE(page.m_pCounterLabel->text(), QStringLiteral("Calculating..."));
    // File list: 18 columns, the hidden ones as laid out, sorted by name.
    QCOMPARE(page.pRightTree->columnCount(), 18);
    for (int c = 0; c < 18; ++c)
        QCOMPARE(page.pRightTree->isColumnHidden(c), !kRightColumns[size_t(c)].shown);
    QCOMPARE(page.pRightTree->headerItem()->text(0), QStringLiteral("       File Name"));
    QCOMPARE(page.pRightTree->headerItem()->text(2), QStringLiteral("ID"));
    QCOMPARE(page.pRightTree->header()->sortIndicatorSection(), 0);
    // "Save Scan" and "Export File List" wait for a scan.
    QVERIFY(!page.m_pSaveScanAction->isVisible());
    QVERIFY(!page.m_pExportListAction->isVisible());
    QVERIFY(page.m_pDetailsAction->isChecked());
}

void TestResultsLayout::linksClearOfTheRoundButton_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width"); // unscaled
    for (float scale : {1.0f, 1.5f})
        for (const char* language : {"", "DE", "FR"})
            for (int width : {1050, 1600})
                QTest::addRow("%.1f %s %d", double(scale), *language ? language : "EN", width)
                    << scale << QString::fromLatin1(language) << width;
}

// The action bar's round button stands in the middle of the window, over
// the result page's status row: the "Deep Scan: Click here" and "Scanning
// details: Click here" links of that row keep clear of it, at each scale,
// in the longer languages, at the window's smallest width and wider.
// A scan that found nothing ends with its counts in the status line, two
// lines or more; the time texts that share its cell give it the room, so
// that no two texts of the row lie over each other.
void TestResultsLayout::nothingFoundStatusStandsAlone()
{
    ScanResultPageWdgt page;
    page.resize(1100, 690);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.m_pCounterLabel->setText(QStringLiteral("00:12:34 time elapsed"));
    page.m_pCounterLabel->show();
    gApp.bScanThreadRunning = 0;
    gApp.nResultViewMode = 1;
    page.UpdateMarkedStatusText();
    page.layout()->activate();
    QCoreApplication::processEvents();
    QVERIFY(page.m_pStatusTextLabel->text().startsWith(QStringLiteral("0 files found in 0 folders.")));
    QList<QRect> shown;
    for (QLabel* label : {page.m_pStatusTextLabel, page.m_pFoundLabel, page.m_pCounterLabel})
        if (label->isVisible()) {
            const QRect at(label->mapTo(&page, QPoint(0, 0)), label->size());
            for (const QRect& other : shown)
                QVERIFY2(!at.intersects(other), qPrintable(label->text()));
            shown << at;
        }
    QVERIFY(page.m_pStatusTextLabel->isVisible());
}

void TestResultsLayout::linksClearOfTheRoundButton()
{
    QFETCH(float, scale);
    QFETCH(QString, language);
    QFETCH(int, width);
    gApp.fScaleFactor = scale;
    SetLanguage(language);
    ScanResultPageWdgt page;
    page.resize(int(float(width) * scale), int(690.0f * scale));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The row's status as a large scan ends it (the links follow it).
    page.m_pFoundLabel->setText(QStringLiteral("Total 1023.99 GB in 12345678 Files in 1234567 Folders"));
    page.m_pFoundLabel->show();
    page.m_pCounterLabel->setText(QStringLiteral("00:12:34 time elapsed"));
    const int round = int(95.0f * scale); // the round button's size (ActionBarTables::kRoundSize)
    const QRect button(page.width() / 2 - round / 2, 0, round, page.height());
    for (QWidget* group : {page.m_pDeepScanGroup, page.m_pDetailsGroup}) {
        page.m_pDeepScanGroup->setVisible(group == page.m_pDeepScanGroup);
        page.m_pDetailsGroup->setVisible(group == page.m_pDetailsGroup);
        page.layout()->activate();
        QCoreApplication::processEvents();
        for (QWidget* part : group->findChildren<QWidget*>()) {
            const QRect at(part->mapTo(&page, QPoint(0, 0)), part->size());
            QVERIFY2(!at.intersects(button), qPrintable(part->objectName() + QLatin1Char(' ')
                                                        + QString::number(at.left()) + QLatin1Char('-')
                                                        + QString::number(at.right())));
        }
    }
}

} // namespace tst_results_layout

QTEST_MAIN(tst_results_layout::TestResultsLayout)
#include "tst_results_layout.moc"
