// The navigation panel offscreen: which options and headings each product
// shows and where they stand at the UI scales, the option clicks with their
// frame colours and window steps, the page-change guard, the task-flow
// routines, hover pictures, disabling, and the "More ..." popup's picks.
#include "HomeTestHost.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/myCustomWidgetAction.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/PopupMenus.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <memory>

namespace tst_home_navigation_panel {

using namespace NavTables;

namespace {

// Reads the picture path back through the widget's own static helper, so the tests can compare
// resource names and need not compare pixels.
QString Picture(const QLabel* label)
{
    return CustomRecoveryOptionWidget::PicturePathOf(label);
}

// Maps the widget's own origin into panel coordinates, so the result holds however deeply the
// widget is nested in frames and layouts. The panel has to be an ancestor of the widget, as mapTo
// requires.
QPoint TopLeftIn(const QWidget* w, const QWidget* panel)
{
    return w->mapTo(panel, QPoint(0, 0));
}

// Gives 1.0 both for a widget without an effect and for one whose opacity effect stands at full.
// qobject_cast turns a null or foreign effect into null, so a test using this can't tell an effect
// that was removed from one that was reset.
double Opacity(const QWidget* w)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

} // namespace

// Each test builds its own panel through Make and reads the outcome from three places: the panel's
// widgets, the steps that m_host recorded, and the globals gApp and gOptionHoverEnabled. A slot
// whose name ends in _data fills the rows for the slot of the same name without that ending, and
// Qt Test runs the latter once per row.
class TestHomeNavigationPanel : public QObject {
    Q_OBJECT
    HomeTestHost m_host;
    // Declared after m_host on purpose: members are destroyed in reverse order, so the panel goes
    // before the host whose address it was given.
    std::unique_ptr<CustomRecoveryOptionWidget> m_panel;

    // Builds a fresh panel for a theme (3 Vibrant, 2 Dark, 1 Light), a product code and a UI
    // scale. The theme, product and scale reach the panel through gApp and not through constructor
    // arguments, so they have to be set before it is constructed. The reference returned is good
    // only until the next Make.
    CustomRecoveryOptionWidget& Make(int theme, int product = 32, float scale = 1.0f)
    {
        // Drops the old panel before the globals change. Without this line the assignment below
        // would construct the new panel while the old one still lived, and the two would share the
        // globals and the host for a moment.
        m_panel.reset();
        gApp.nThemeCode = uint8_t(theme);
        gApp.nProductCode = uint8_t(product);
        gApp.fScaleFactor = scale;
        // Both flags outlive a panel, so a test that ended in the middle of a page change or with
        // its options disabled would leak that into the next one. The hover test, for example,
        // ends after DisableOptions without enabling again.
        gApp.bPageSwitching = 0;
        gOptionHoverEnabled = 1;
        // Cleared before the construction and not after it, so a step taken by the constructor
        // would stay in the list. Tests that compare the whole list without a reset of their own
        // therefore also check that building a panel asks for no window step.
        m_host.Reset();
        m_panel = std::make_unique<CustomRecoveryOptionWidget>(nullptr, &m_host);
        return *m_panel;
    }

private slots:
    // The style sheet table is filled once for the whole run, before the first Make builds a
    // panel.
    void initTestCase() { PageTheme::InitStyleSheetTable(gApp); }
    // Make drops only the panel before it, so the one of the last test is still alive here and is
    // released now.
    void cleanupTestCase() { m_panel.reset(); }

    // Visible options and headings of each product, top to bottom, with
    // their places in the panel at scale 1 and 1.5.
    void layout_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("panelSize");
        // At scale 1 the numbers follow from the heights: a heading of 25 and a gap of 5 take 10
        // to 40, an option of 26 and a gap of 5 take 40 to 71, and 20 pixels part a group from the
        // next heading, as in 102 + 26 + 20 = 148.
        QTest::addColumn<QList<int>>("tops");     // headings and options, in order
        QTest::addColumn<int>("optionX");
        QTest::addColumn<int>("headingX");
        QTest::addColumn<QSize>("optionSize");
        QTest::addColumn<int>("headingHeight");
        QTest::addColumn<int>("rowsHeight"); // the visible rows stacked, the stretching one at its minimum
        // Data Recovery, 3 options, Disk Image, 2 options, Settings, 2 options.
        QTest::newRow("scale 1") << 1.0f << QSize(245, 590)
                                 << QList<int>{10, 40, 71, 102, 148, 178, 209, 255, 285, 316} << 11 << 23
                                 << QSize(224, 26) << 25 << 432;
        // Sizes are cut to whole pixels: 245 * 1.5 = 367.5 gives 367, 25 * 1.5 = 37.5 gives 37 and
        // 11 * 1.5 = 16.5 gives 16. The tops can't be had by multiplying those of scale 1, since
        // the pieces are cut before they add up: 14 + 37 + 7 = 58, where 40 * 1.5 would be 60.
        QTest::newRow("scale 1.5") << 1.5f << QSize(367, 885)
                                   << QList<int>{14, 58, 104, 150, 219, 263, 309, 378, 422, 468} << 16 << 34
                                   << QSize(336, 39) << 37 << 638;
    }
    void layout()
    {
        QFETCH(float, scale);
        QFETCH(QSize, panelSize);
        QFETCH(QList<int>, tops);
        QFETCH(int, optionX);
        QFETCH(int, headingX);
        QFETCH(QSize, optionSize);
        QFETCH(int, headingHeight);
        QFETCH(int, rowsHeight);
        CustomRecoveryOptionWidget& panel = Make(3, 32, scale);
        panel.show();
        // Places are read only once the window is exposed, when the layouts have run and the
        // widgets have their final geometry.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.size(), panelSize);
        // Compares the layout's minimum and not the frame's actual height, because the stretching
        // row takes up whatever the panel has left over.
        QCOMPARE(panel.OptionsFrame()->layout()->minimumSize().height(), rowsHeight);

        // Listed in the order in which they stand on the panel, since the index here is also the
        // index into tops. Adding or moving a row means changing this list and the tops of both
        // scales together.
        const QList<QWidget*> expected = {
            panel.HeadingLabel(kDataRecovery), panel.Option(kWhatToRecover),  panel.Option(kRecoverFrom),
            panel.Option(kResumeRecovery),     panel.HeadingLabel(kDiskImage), panel.Option(kCreateImage),
            panel.Option(kRecoverFromImage),   panel.HeadingLabel(kSettings),  panel.Option(kGeneral),
            panel.Option(kFileFormats)};
        // Collects options first and headings after, so its order differs from that of expected
        // and only the sizes are compared. With equal sizes and every expected widget found
        // visible below, nothing else can be showing.
        QList<QWidget*> shown;
        for (int i = 0; i < kOptionCount; ++i)
            if (panel.Option(i)->isVisible())
                shown << panel.Option(i);
        for (int h = 0; h < kHeadingCount; ++h)
            if (panel.HeadingLabel(h)->isVisible())
                shown << panel.HeadingLabel(h);
        QVERIFY(!panel.MoreButton()->isVisible());
        QCOMPARE(shown.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(expected[i]->isVisible(), qPrintable(expected[i]->objectName()));
            const QPoint at = TopLeftIn(expected[i], &panel);
            QCOMPARE(at.y(), tops[i]);
            // The headings are plain labels and the options are not, so the cast is enough to
            // choose which x and which size apply.
            const bool heading = qobject_cast<QLabel*>(expected[i]) != nullptr;
            QCOMPARE(at.x(), heading ? headingX : optionX);
            if (heading)
                QCOMPARE(expected[i]->height(), headingHeight);
            else
                QCOMPARE(expected[i]->size(), optionSize);
        }
        QCOMPARE(panel.Option(kWhatToRecover)->m_pTextLabel->text(), QStringLiteral("What To Recover"));
        QCOMPARE(panel.HeadingLabel(kSettings)->text(), QStringLiteral("Settings"));
    }

    // Every option's caption in each language of the build's catalogues
    // shows whole in its place, at 10 points where it fits, else smaller
    // (8 at the least); the English captions keep 10 points.
    void captionsFitInEveryLanguage_data() { AddLanguageRows(); }
    void captionsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        // A named local, so the object lives until the function returns; an unnamed temporary
        // would be gone before the panel was built. It comes before Make so that the panel is
        // constructed with the language in place.
        const InstalledCatalogue catalogue(language);
        QVERIFY2(catalogue.loaded, qPrintable(catalogue.path));
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        // Delivers the LanguageChange events still in the queue, for all receivers and for this
        // event type alone, so that no caption changes after it has been measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        int checked = 0;
        for (int i = 0; i < kOptionCount; ++i) {
            const QLabel* caption = panel.Option(i)->m_pTextLabel;
            // Hidden options and empty captions have nothing to fit, so they are left out and not
            // counted as checked.
            if (!panel.Option(i)->isVisible() || caption->text().isEmpty())
                continue;
            ++checked;
            // Measures with the font the label ended up with, which may already have been made
            // smaller, and with the label as paint device so that its resolution is used. The
            // width is set against contentsRect, the room left inside the label's margins.
            const int need = QFontMetrics(caption->font(), caption).horizontalAdvance(caption->text());
            QVERIFY2(need <= caption->contentsRect().width() && caption->font().pointSizeF() >= 8,
                     qPrintable(QStringLiteral("%1: %2 px at %3 pt in %4 px")
                                    .arg(caption->text())
                                    .arg(need)
                                    .arg(caption->font().pointSizeF())
                                    .arg(caption->contentsRect().width())));
            // Only English pins the exact size; other languages may shrink. Without this check,
            // shrinking the captions everywhere to 8 points would still pass.
            if (language == QLatin1String("EN"))
                QCOMPARE(caption->font().pointSizeF(), 10.0);
        }
        // Keeps the loop from passing on nothing: if the options were hidden or the captions
        // empty, every turn would be skipped and no comparison would fail.
        QVERIFY(checked > 10);
    }

    // The other product shows every option but "Recover NAS Online".
    void otherProduct()
    {
        // Product code 16, where the default of Make is 32. The panel has to be shown, because
        // isVisible is false for every child of a window that isn't.
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        panel.show();
        for (int i = 0; i < kOptionCount; ++i)
            QCOMPARE(panel.Option(i)->isVisible(), i != kOnlineNasRecovery);
        for (int h = 0; h < kHeadingCount; ++h)
            QVERIFY(panel.HeadingLabel(h)->isVisible());
        QVERIFY(panel.MoreButton()->isVisible());
        // The second spacer is the one piece besides the NAS option that this product must hide.
        QVERIFY(!panel.Spacer(2)->isVisible());
    }

    // After construction: nothing checked, normal pictures of the theme, the
    // chosen entry "Create Hash"; the text colours per theme.
    void startState_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("folder");
        // One grey level stands for all three colour channels, so 30 means the colour (30, 30,
        // 30). Light is the row where options and headings differ, 30 against 80.
        QTest::addColumn<int>("optionGrey");
        QTest::addColumn<int>("headingGrey");
        QTest::newRow("Vibrant") << 3 << "Rainbow" << 255 << 255;
        QTest::newRow("Dark") << 2 << "Dark" << 255 << 255;
        QTest::newRow("Light") << 1 << "Light" << 30 << 80;
    }
    void startState()
    {
        QFETCH(int, theme);
        QFETCH(QString, folder);
        QFETCH(int, optionGrey);
        QFETCH(int, headingGrey);
        CustomRecoveryOptionWidget& panel = Make(theme);
        // The panel isn't shown in this test: check marks, pictures, palettes and sheets are all
        // set by the constructor.
        for (int i = 0; i < kOptionCount; ++i)
            QVERIFY(!panel.Option(i)->isChecked());
        QCOMPARE(Picture(panel.Option(kRecoverFrom)->m_pIconLabel),
                 QStringLiteral(":/images/Res/%1/img_RecoverFrom.png").arg(folder));
        // The forensic options take their pictures from another resource folder than the rest,
        // though the theme's folder name is the same in both.
        QCOMPARE(Picture(panel.Option(kForensicLoadImage)->m_pIconLabel),
                 QStringLiteral(":/images/Forensic/%1/img_ForensicLoadImage.png").arg(folder));
        // The option kOtherSelected has no fixed caption or picture; it displays whichever entry
        // of the "More ..." popup is chosen at the moment.
        QCOMPARE(panel.Option(kOtherSelected)->m_pTextLabel->text(), QStringLiteral("Create Hash"));
        QCOMPARE(Picture(panel.Option(kOtherSelected)->m_pIconLabel),
                 QStringLiteral(":/images/Forensic/%1/img_HashViewer.png").arg(folder));
        QCOMPARE(Picture(panel.MoreButton()->m_pIconLabel), QStringLiteral(":/images/Res/%1/img_OtherOptions.png").arg(folder));
        // The options are looked at in the Disabled colour group and the headings in the Active
        // one, so this also holds a disabled option to its theme's grey instead of the dull colour
        // a style would choose.
        QCOMPARE(panel.Option(kGeneral)->m_pTextLabel->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(optionGrey, optionGrey, optionGrey));
        QCOMPARE(panel.HeadingLabel(kDataRecovery)->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(headingGrey, headingGrey, headingGrey));
        QVERIFY(panel.Option(kGeneral)->styleSheet().contains(
            QStringLiteral("QPushButton:checked { border-image: url(:/images/Res/%1/img_ButtonBoundary.png);}").arg(folder)));
    }

    // A click by the mouse on "Recover From" under Vibrant: the page's frame
    // colours, the option alone checked on its selected picture, the window's
    // step, the page change marked.
    void clickRecoverFromByMouse()
    {
        CustomRecoveryOptionWidget& panel = Make(3);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Marks another option first, so that the loop below has something that must be cleared.
        // setChecked does not emit clicked, so this opens no page and adds no step.
        panel.Option(kGeneral)->setChecked(true);
        QTest::mouseClick(panel.Option(kRecoverFrom), Qt::LeftButton);
        QCOMPARE(panel.OptionsFrame()->styleSheet(),
                 QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #5EB9B1, stop:1 #4D5F83);"));
        // Compares the whole list, which also fails if the click asked for a second step or for
        // the same one twice.
        QCOMPARE(m_host.steps, QStringList{QStringLiteral("SelectRecoverFromPage")});
        QCOMPARE(gApp.bPageSwitching, uint8_t(1));
        for (int i = 0; i < kOptionCount; ++i)
            QCOMPARE(panel.Option(i)->isChecked(), i == kRecoverFrom);
        // The ending "Dark" in a file name means the selected or hovered picture and has nothing
        // to do with the Dark theme, whose pictures lie in a folder of that name. The selected
        // picture under Vibrant is thus Rainbow/img_RecoverFromDark.png.
        QCOMPARE(Picture(panel.Option(kRecoverFrom)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_RecoverFromDark.png"));
        QCOMPARE(Picture(panel.Option(kGeneral)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_Settings.png"));
    }

    // Every option's click per theme: frame sheet and window step.
    void clicks_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("frame"); // empty: the frame keeps its sheet
        QTest::addColumn<QString>("step");
        // The gradient sheet that most Vibrant pages share; each row fills in its top and bottom
        // colour with the two-argument arg. The sheets are compared as exact text, so a changed
        // space in the panel's table fails the row too.
        const QString plain = QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 %1, stop:1 %2);");
        const QString dark = QStringLiteral(
            "border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, stop:0 #212121, stop:1 #191818);");
        const QString light = QStringLiteral(
            "border:1px solid #D1D7E1;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, stop:0 #F6F7F9, stop:1 #F6F7F9);");
        QTest::newRow("What To Recover") << int(kWhatToRecover) << 3 << QString() << "SelectWhatToRecoverPage";
        QTest::newRow("Recover From dark") << int(kRecoverFrom) << 2 << dark << "SelectRecoverFromPage";
        QTest::newRow("Recover From light") << int(kRecoverFrom) << 1 << light << "SelectRecoverFromPage";
        // Theme 0 has no frame colours: the frame keeps its sheet, yet the click still opens the
        // page.
        QTest::newRow("Recover From unknown theme") << int(kRecoverFrom) << 0 << QString() << "SelectRecoverFromPage";
        QTest::newRow("Non Boot PC") << int(kRecoverNonBootPC) << 3 << plain.arg("#31A7BB", "#3B557F") << "SelectCreateRecoveryDrivePage";
        QTest::newRow("Resume") << int(kResumeRecovery) << 3 << plain.arg("#CA83A4", "#595C88") << "SelectResumeRecoveryPage";
        QTest::newRow("Create Image") << int(kCreateImage) << 3 << plain.arg("#95AC8B", "#4785BF") << "SelectCreateImagePage";
        QTest::newRow("From Image") << int(kRecoverFromImage) << 3 << plain.arg("#AC89D1", "#5B5886") << "SelectRecoveryFromImagePage";
        QTest::newRow("General") << int(kGeneral) << 3 << plain.arg("#7E9BCA", "#515B89") << "SelectGeneralPage";
        QTest::newRow("Raw formats") << int(kFileFormats) << 3 << plain.arg("#D1827C", "#5A537B") << "SelectRawFileFormatsPage";
        // The one Vibrant row whose sheet has the bordered form with background-color, so it can't
        // be made from the plain pattern.
        QTest::newRow("VM bordered") << int(kVirtualDriveMount) << 3
                                     << QStringLiteral("border:0px;background-color: qlineargradient( x1:0 y1:0, x2:0 y2:1, "
                                                       "stop:0 #869E63, stop:1 #596844);")
                                     << "SelectVirtualMachinePage";
        QTest::newRow("RAID") << int(kRaidRecovery) << 3 << plain.arg("#4992C8", "#184E75") << "SelectRAIDMainPage";
        QTest::newRow("NAS") << int(kOnlineNasRecovery) << 3 << plain.arg("#5EB9B1", "#4D5F83") << "SelectOnlineNASRecoveryPage";
        QTest::newRow("New Case") << int(kCreateForensicImage) << 3 << plain.arg("#744B3F", "#496B6D") << "SelectForensicDriveListPage";
        QTest::newRow("Load Case") << int(kForensicLoadImage) << 3 << plain.arg("#9FC48B", "#2C7565") << "SelectForensicLoadImagePage";
        QTest::newRow("Forensic Settings") << int(kForensicSettings) << 3 << plain.arg("#65AAA5", "#3F7774") << "SelectForensicHashSettingsPage";
        QTest::newRow("Create Hash entry") << int(kOtherSelected) << 3 << plain.arg("#A59CD2", "#7493C4") << "SelectForensicCalculateHashPage";
    }
    void clicks()
    {
        QFETCH(int, option);
        QFETCH(int, theme);
        QFETCH(QString, frame);
        QFETCH(QString, step);
        // Product 16 is used for every row, even for the NAS option that it hides. That works
        // because click() asks only that the button be enabled, not that it be visible, and for
        // the same reason the panel needn't be shown.
        CustomRecoveryOptionWidget& panel = Make(theme, 16);
        const QString before = panel.OptionsFrame()->styleSheet();
        panel.Option(option)->click();
        // Taken against the sheet from before the click, so an empty cell means "unchanged" and
        // not "no sheet".
        QCOMPARE(panel.OptionsFrame()->styleSheet(), frame.isEmpty() ? before : frame);
        QCOMPARE(m_host.steps, QStringList{step});
        for (int i = 0; i < kOptionCount; ++i)
            QCOMPARE(panel.Option(i)->isChecked(), i == option);
        // Without a known theme there is no picture folder to rely on, so the selected picture is
        // checked only for themes 1 to 3.
        if (theme != 0)
            QVERIFY(Picture(panel.Option(option)->m_pIconLabel).endsWith(QLatin1String("Dark.png")));
        // "Load Case" is the one option that leaves the mark at 0; the others set it to 1, and
        // until it is cleared the guarded clicks are refused.
        QCOMPARE(gApp.bPageSwitching, uint8_t(option == kForensicLoadImage ? 0 : 1));
    }

    // While a page change runs, a guarded click changes no page: "Undo"
    // options end unchecked, "Forensic Settings" and the chosen entry keep
    // what the click gave them, "Load Case" acts all the same.
    void clickDuringPageChange_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("checkedAfter");
        QTest::addColumn<bool>("acts");
        QTest::newRow("Recover From") << int(kRecoverFrom) << false << false;
        QTest::newRow("Create Image") << int(kCreateImage) << false << false;
        QTest::newRow("Forensic Settings") << int(kForensicSettings) << true << false;
        QTest::newRow("chosen entry") << int(kOtherSelected) << true << false;
        QTest::newRow("Load Case") << int(kForensicLoadImage) << true << true;
    }
    void clickDuringPageChange()
    {
        QFETCH(int, option);
        QFETCH(bool, checkedAfter);
        QFETCH(bool, acts);
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        // Puts the panel on a known page first, so that a refused click has a marked option, a
        // picture and a frame colour to leave alone. The reset after it drops the step this
        // selection caused.
        panel.SelectOption(kGeneral);
        m_host.Reset();
        const QString frame = panel.OptionsFrame()->styleSheet();
        // Set by hand, as a page change under way would leave it.
        gApp.bPageSwitching = 1;
        panel.Option(option)->click();
        QCOMPARE(panel.Option(option)->isChecked(), checkedAfter);
        QCOMPARE(gApp.bPageSwitching, uint8_t(1));
        // "Load Case" passes the guard and doesn't touch the flag. It changes the page for real,
        // so the checks below, that all stayed as it was, don't apply to it.
        if (acts) {
            QCOMPARE(m_host.steps, QStringList{QStringLiteral("SelectForensicLoadImagePage")});
            return;
        }
        QVERIFY(m_host.steps.isEmpty());
        QCOMPARE(panel.OptionsFrame()->styleSheet(), frame);
        // "General" stays marked in every refused case. After a refused click on "Forensic
        // Settings" or the chosen entry, two options are therefore checked at once.
        QVERIFY(panel.Option(kGeneral)->isChecked());
        QCOMPARE(Picture(panel.Option(kGeneral)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_SettingsDark.png"));
    }

    // The result page opens even while the guard is set and clears it; the
    // forward step to imaging is refused while a change runs.
    void resultPageAndImaging()
    {
        CustomRecoveryOptionWidget& panel = Make(3);
        gApp.bPageSwitching = 1;
        panel.OnResultPageShow();
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
        QCOMPARE(m_host.steps, QStringList{QStringLiteral("ShowScanResultPage")});
        // Starts the second half afresh: the step of the result page is dropped, and the flag,
        // which OnResultPageShow has just cleared, has to be set again before the refusal can be
        // tested.
        m_host.Reset();
        // Marked beforehand to show that a refusal takes the mark away and doesn't merely leave it
        // unset. The same call with the flag at 0 then marks the option itself.
        panel.Option(kCreateImage)->setChecked(true);
        gApp.bPageSwitching = 1;
        panel.NextToImageCreationPage();
        QVERIFY(!panel.Option(kCreateImage)->isChecked());
        QVERIFY(m_host.steps.isEmpty());
        gApp.bPageSwitching = 0;
        panel.NextToImageCreationPage();
        QVERIFY(panel.Option(kCreateImage)->isChecked());
        QCOMPARE(m_host.steps, QStringList{QStringLiteral("NextToImageCreationPage")});
    }

    // Every flow routine from a panel with "General" marked: the page-change
    // mark, the options' use, the marked option, the frame colour, the
    // window's step, and what a guarded routine does while a change runs.
    void flows_data()
    {
        QTest::addColumn<QString>("routine");
        // In this table the value goes with the guarded column: guarded routines leave 1 behind,
        // the others leave 0. A new row that breaks the pairing would be a new kind of routine and
        // deserves a second look.
        QTest::addColumn<int>("guardAfter");
        QTest::addColumn<bool>("disabled");
        // Where the index is that of "General", the routine must leave the mark as it found it
        // even though the frame takes another page's colour, as when BackToRecoverFromPage turns
        // the frame to #5EB9B1. With -1 it has to clear it.
        QTest::addColumn<int>("checked"); // option index, -1 none
        // Only the gradient's first colour is given, and the test looks for it anywhere in the
        // sheet, so a row needn't care whether the page uses the plain or the bordered form.
        QTest::addColumn<QString>("colour");
        // The same as the routine's name but for ResumeSavedBitLockerScan, whose window step is
        // ResumeSavedScanWithOptions.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("guarded");
        // True for the two routines that resume a saved scan; they hide the whole panel.
        QTest::addColumn<bool>("hidden");
        const int keep = kGeneral;
        struct Row {
            const char* routine;
            int guardAfter;
            bool disabled;
            int checked;
            const char* colour;
            const char* step;
            bool guarded;
            bool hidden;
        };
        // clang-format off
        const Row rows[] = {
            {"NextToLostVolumeScanPageFromImageCreation", 1, true, keep, "#95AC8B", "NextToLostVolumeScanPageFromImageCreation", true, false},
            {"NextToLostVolumeScanPageFromRecoveryFromImage", 1, true, keep, "#AC89D1", "NextToLostVolumeScanPageFromRecoveryFromImage", true, false},
            {"NextToLostVolumeScanPageFromResumeRecovery", 1, false, keep, "#CA83A4", "NextToLostVolumeScanPageFromResumeRecovery", true, false},
            {"ShowScanResultPage", 0, false, -1, "#609ACE", "ShowScanResultPage", false, false},
            {"ResumeSavedScan", 0, false, -1, "#609ACE", "ResumeSavedScan", false, true},
            {"ResumeSavedBitLockerScan", 0, false, -1, "#609ACE", "ResumeSavedScanWithOptions", false, true},
            {"BackToResumeRecoveryPage", 1, false, keep, "#CA83A4", "BackToResumeRecoveryPage", true, false},
            {"BackToRecoveryFromImagePage", 1, false, keep, "#AC89D1", "BackToRecoveryFromImagePage", true, false},
            {"BackToImageCreationPage", 1, false, keep, "#95AC8B", "BackToImageCreationPage", true, false},
            {"BackToCreateImagePage", 1, false, keep, "#95AC8B", "BackToCreateImagePage", true, false},
            {"SwitchToRecoverFromPage", 0, false, kRecoverFrom, "#5EB9B1", "SwitchToRecoverFromPage", false, false},
            {"SwitchToResumeRecoveryPage", 0, false, kResumeRecovery, "#CA83A4", "SwitchToResumeRecoveryPage", false, false},
            {"SwitchToRecoveryFromImagePage", 0, false, kRecoverFromImage, "#AC89D1", "SwitchToRecoveryFromImagePage", false, false},
            {"SwitchToImageCreationPage", 0, false, kCreateImage, "#95AC8B", "SwitchToImageCreationPage", false, false},
            {"NextToLostVolumeScanPage", 1, true, kRecoverFrom, "#5EB9B1", "NextToLostVolumeScanPage", true, false},
            {"BackToRecoverFromPage", 1, false, keep, "#5EB9B1", "BackToRecoverFromPage", true, false},
            {"BackToLostVolumeSearchPage", 1, false, keep, "#5EB9B1", "BackToLostVolumeSearchPage", true, false},
            {"NextToRAIDRecoveryPage", 1, true, kRaidRecovery, "#4992C8", "NextToRAIDRecoveryPage", true, false},
            {"NextToLostVolumeScanPageFromRAIDRecovery", 1, true, keep, "#4992C8", "NextToLostVolumeScanPageFromRAIDRecovery", true, false},
            {"BackToRAIDRecoveryPage", 1, false, keep, "#4992C8", "BackToRAIDRecoveryPage", true, false},
            {"BackToRAIDMainPage", 1, false, keep, "#4992C8", "BackToRAIDMainPage", true, false},
            {"SwitchToRAIDRecoveryPage", 0, false, kRaidRecovery, "#4992C8", "SwitchToRAIDRecoveryPage", false, false},
            {"NextToVirtualMachineDrivePage", 1, true, kVirtualDriveMount, "#869E63", "NextToVirtualMachineDrivePage", true, false},
            {"NextToLostVolumeScanPageFromVirtualMachineDrive", 1, true, keep, "#869E63", "NextToLostVolumeScanPageFromVirtualMachineDrive", true, false},
            {"BackToVirtualMachineDrivePage", 1, false, keep, "#869E63", "BackToVirtualMachineDrivePage", true, false},
            {"BackToVirtualMachinePage", 1, false, keep, "#869E63", "BackToVirtualMachinePage", true, false},
            {"SelectForensicDriveListPageAtStart", 1, false, kCreateForensicImage, "#744B3F", "SelectForensicDriveListPageAtStart", true, false},
            {"NextToForensicFormPage", 1, false, kCreateForensicImage, "#744B3F", "NextToForensicFormPage", true, false},
            {"NextToForensicImageOptionsPage", 1, false, kCreateForensicImage, "#744B3F", "NextToForensicImageOptionsPage", true, false},
            {"NextToForensicImagingPage", 1, false, kCreateForensicImage, "#744B3F", "NextToForensicImagingPage", true, false},
            {"BackToForensicDriveListPage", 1, false, keep, "#744B3F", "BackToForensicDriveListPage", true, false},
            {"BackToForensicImageOptionsPage", 1, false, keep, "#744B3F", "BackToForensicImageOptionsPage", true, false},
            {"NextToForensicDiskImagePage", 1, true, -1, "#9FC48B", "NextToForensicDiskImagePage", true, false},
            {"SwitchToForensicDiskImagePage", 0, false, -1, "#9FC48B", "SwitchToForensicDiskImagePage", false, false},
            {"NextToLostVolumeScanPageFromForensicDiskImage", 1, true, keep, "#9FC48B", "NextToLostVolumeScanPageFromForensicDiskImage", true, false},
            {"BackToForensicDiskImagePage", 1, false, keep, "#9FC48B", "BackToForensicDiskImagePage", true, false},
            {"BackToForensicLoadImagePage", 1, false, keep, "#9FC48B", "BackToForensicLoadImagePage", true, false},
            {"SwitchToForensicLoadImagePage", 0, false, -1, "#9FC48B", "SwitchToForensicLoadImagePage", false, false},
            {"SwitchToScanResultPageAndScan", 0, false, -1, "#9FC48B", "SwitchToScanResultPageAndScan", false, false},
            {"NextToForensicHashResultPage", 1, true, kOtherSelected, "#A59CD2", "NextToForensicHashResultPage", true, false},
            {"BackToForensicCalculateHashPage", 1, false, keep, "#A59CD2", "BackToForensicCalculateHashPage", true, false},
        };
        // clang-format on
        for (const Row& r : rows)
            QTest::newRow(r.routine) << QString::fromLatin1(r.routine) << r.guardAfter << r.disabled << r.checked
                                     << QString::fromLatin1(r.colour) << QString::fromLatin1(r.step) << r.guarded
                                     << r.hidden;
    }
    void flows()
    {
        QFETCH(QString, routine);
        QFETCH(int, guardAfter);
        QFETCH(bool, disabled);
        QFETCH(int, checked);
        QFETCH(QString, colour);
        QFETCH(QString, step);
        QFETCH(bool, guarded);
        QFETCH(bool, hidden);
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        panel.show();
        // The first pass sets no guard flag of its own. The guarded rows expect their step to be
        // taken, so this selection has to leave the flag at 0, unlike a user's click.
        panel.SelectOption(kGeneral);
        m_host.Reset();
        // The byte array made by toLatin1 lives until the end of the full expression, which covers
        // the call; a pointer stored in a variable first would dangle. True means that a routine
        // of this name was found.
        QVERIFY(panel.RunFlow(routine.toLatin1().constData()));
        QCOMPARE(int(gApp.bPageSwitching), guardAfter);
        QCOMPARE(!panel.OptionsEnabled(), disabled);
        // The hover flag follows the options' state, so a disabled panel also stops reacting to
        // the mouse.
        QCOMPARE(gOptionHoverEnabled, uint8_t(disabled ? 0 : 1));
        for (int i = 0; i < kOptionCount; ++i)
            QVERIFY2(panel.Option(i)->isChecked() == (i == checked), qPrintable(QString::number(i)));
        QVERIFY2(panel.OptionsFrame()->styleSheet().contains(colour), qPrintable(panel.OptionsFrame()->styleSheet()));
        QCOMPARE(m_host.steps, QStringList{step});
        QCOMPARE(panel.isHidden(), hidden);

        // Again while a page change runs.
        Make(3, 16).SelectOption(kGeneral);
        m_panel->show();
        m_host.Reset();
        const QString frame = m_panel->OptionsFrame()->styleSheet();
        gApp.bPageSwitching = 1;
        m_panel->RunFlow(routine.toLatin1().constData());
        // Unguarded routines must still take their step with the flag set, guarded ones must take
        // none.
        QCOMPARE(m_host.steps.isEmpty(), guarded);
        // A refusal leaves everything as it was, including the options' use: a routine that
        // disabled them before asking the guard would fail here.
        if (guarded) {
            QCOMPARE(m_panel->OptionsFrame()->styleSheet(), frame);
            QVERIFY(m_panel->Option(kGeneral)->isChecked());
            QVERIFY(m_panel->OptionsEnabled());
        }
    }

    // Every window step that the panel's tables name is one the main window
    // knows: a navigation operation of its table or one of its own steps.
    void windowStepsExist()
    {
        // Steps that the navigation table isn't asked for. One renamed here or in the panel's
        // tables but not in both turns up as a failure that prints its name.
        const QStringList own = {"ShowScanResultPage", "SwitchToScanResultPageAndScan", "ResumeSavedScan",
                                 "ResumeSavedScanWithOptions", "SwitchToLostVolumeScanPage",
                                 "SwitchToVirtualMachineDrivePage", "NextToLostVolumeScanPageFromResumeRecovery",
                                 "NextToImageCreationPage"};
        QStringList steps;
        for (const OptionRow& row : kOptions)
            if (row.windowStep)
                steps << QLatin1String(row.windowStep);
        for (const EntryRow& row : kEntries)
            steps << QLatin1String(row.windowStep);
        for (const FlowRow& row : kFlows)
            steps << QLatin1String(row.windowStep);
        // Joins both sources with an "or", so a step needs to be known in just one of them.
        for (const QString& step : steps)
            QVERIFY2(own.contains(step) || ShellTables::FindNavOp(step.toLatin1().constData()), qPrintable(step));
    }

    void unknownFlow()
    {
        // The name is looked up at run time, so a misspelt one can't fail at compile time; the
        // false result and the empty step list are the only signs of it.
        CustomRecoveryOptionWidget& panel = Make(3);
        QVERIFY(!panel.RunFlow("NoSuchStep"));
        QVERIFY(m_host.steps.isEmpty());
    }

    // Routines with arguments pass them on; the switches to pages 11 and 14
    // mark the option of the page the flow came from.
    void flowArguments_data()
    {
        // Picks the method in the switch of the test: 0 and 1 take the source page, 2 to 4 take
        // fixed arguments and ignore the source column, which is 0 for them.
        QTest::addColumn<int>("call");
        // The literals carry the suffix u because Qt Test demands that a cell's type match its
        // column's type exactly.
        QTest::addColumn<uint>("source");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("step");
        QTest::newRow("lost volume from 2") << 0 << 2u << int(kRecoverFrom) << "SwitchToLostVolumeScanPage(2)";
        QTest::newRow("lost volume from 5") << 0 << 5u << int(kCreateImage) << "SwitchToLostVolumeScanPage(5)";
        QTest::newRow("lost volume from 4") << 0 << 4u << int(kResumeRecovery) << "SwitchToLostVolumeScanPage(4)";
        QTest::newRow("lost volume from 15") << 0 << 15u << int(kRaidRecovery) << "SwitchToLostVolumeScanPage(15)";
        // A source page of 19 marks no option, while 10 marks "Recover From" just as 2 does.
        QTest::newRow("lost volume from 19") << 0 << 19u << -1 << "SwitchToLostVolumeScanPage(19)";
        QTest::newRow("lost volume from 10") << 0 << 10u << int(kRecoverFrom) << "SwitchToLostVolumeScanPage(10)";
        QTest::newRow("VM drive from 4") << 1 << 4u << int(kResumeRecovery) << "SwitchToVirtualMachineDrivePage(4)";
        QTest::newRow("VM drive from 13") << 1 << 13u << int(kVirtualDriveMount) << "SwitchToVirtualMachineDrivePage(13)";
        // Resuming a partition scan leaves the mark on "General", while the two saved scans below
        // clear it.
        QTest::newRow("resume partition scan") << 2 << 0u << int(kGeneral) << "NextToLostVolumeScanPageFromResumeRecovery(/s/a.lps)";
        QTest::newRow("saved scan") << 3 << 0u << -1 << "ResumeSavedScan(/s/b.scn)";
        QTest::newRow("saved encrypted scan") << 4 << 0u << -1 << "ResumeSavedScanWithOptions(/s/c.scn,key,1)";
    }
    void flowArguments()
    {
        QFETCH(int, call);
        QFETCH(uint, source);
        QFETCH(int, checked);
        QFETCH(QString, step);
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        panel.SelectOption(kGeneral);
        m_host.Reset();
        switch (call) {
        case 0: panel.SwitchToLostVolumeScanPage(source); break;
        case 1: panel.SwitchToVirtualMachineDrivePage(source); break;
        case 2: panel.NextToLostVolumeScanPageFromResumeRecovery(QStringLiteral("/s/a.lps")); break;
        case 3: panel.ResumeSavedScan(QStringLiteral("/s/b.scn")); break;
        case 4: panel.ResumeSavedBitLockerScan(QStringLiteral("/s/c.scn"), QStringLiteral("key"), 1); break;
        }
        for (int i = 0; i < kOptionCount; ++i)
            QCOMPARE(panel.Option(i)->isChecked(), i == checked);
        // The host writes the arguments in brackets after the step's name, so this proves that
        // they arrive unchanged and in order, as in (/s/c.scn,key,1).
        QCOMPARE(m_host.steps, QStringList{step});
    }

    // Hover: the hovered option shows its selected picture, at most one
    // hover picture at a time, nothing while the options are disabled; a
    // leave refreshes the pictures even then.
    void hover()
    {
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        panel.SelectOption(kGeneral);
        // The handlers are called directly with an option index, so the test depends neither on a
        // real pointer nor on a shown window.
        panel.OnOptionMouseEntered(kCreateImage);
        QCOMPARE(Picture(panel.Option(kCreateImage)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_CreateImageDark.png"));
        panel.OnOptionMouseEntered(kForensicSettings);
        QCOMPARE(Picture(panel.Option(kCreateImage)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_CreateImage.png"));
        QCOMPARE(Picture(panel.Option(kForensicSettings)->m_pIconLabel),
                 QStringLiteral(":/images/Forensic/Rainbow/img_ForensicSettingsDark.png"));
        // Hovering elsewhere must not take the selected picture from the option that is checked;
        // only pictures put there by a hover go back.
        QCOMPARE(Picture(panel.Option(kGeneral)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_SettingsDark.png"));
        panel.OnOptionMouseEntered(kOtherSelected);
        QCOMPARE(Picture(panel.Option(kOtherSelected)->m_pIconLabel),
                 QStringLiteral(":/images/Forensic/Rainbow/img_HashViewerDark.png"));
        panel.OnOptionMouseLeave();
        QCOMPARE(Picture(panel.Option(kOtherSelected)->m_pIconLabel), QStringLiteral(":/images/Forensic/Rainbow/img_HashViewer.png"));

        panel.OnOtherMenuButtonMouseEntered();
        QCOMPARE(Picture(panel.MoreButton()->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_OtherOptionsDark.png"));
        // Disabled while the hover picture of "More ..." is still showing, so that hiding the menu
        // has something to put right although the options are out of use.
        panel.DisableOptions();
        panel.OnOtherOptionsMenuHide();
        QCOMPARE(Picture(panel.MoreButton()->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_OtherOptions.png"));
        // Both kinds of entry are tried with the options disabled, and the normal pictures have to
        // stay.
        panel.OnOtherMenuButtonMouseEntered();
        panel.OnOptionMouseEntered(kCreateImage);
        QCOMPARE(Picture(panel.MoreButton()->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_OtherOptions.png"));
        QCOMPARE(Picture(panel.Option(kCreateImage)->m_pIconLabel), QStringLiteral(":/images/Res/Rainbow/img_CreateImage.png"));
    }

    // Disabling dims every caption to 60 % and blocks clicks; enabling
    // restores them but leaves "More ..." disabled.
    void disableAndEnable()
    {
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        panel.show();
        panel.DisableOptions();
        for (int i = 0; i < kOptionCount; ++i) {
            QVERIFY(!panel.Option(i)->isEnabled());
            QCOMPARE(Opacity(panel.Option(i)->m_pTextLabel), 0.6);
        }
        QVERIFY(!panel.MoreButton()->isEnabled());
        // Sent to a disabled button in a shown panel, so the empty list below is due to the
        // disabling and not to a hidden window.
        QTest::mouseClick(panel.Option(kGeneral), Qt::LeftButton);
        QVERIFY(m_host.steps.isEmpty());
        // Disabled a second time, then enabled once: the calls aren't counted, so a single
        // EnableOptions undoes both, and every caption has to come back to exactly 1.0.
        panel.DisableOptions();
        panel.EnableOptions();
        for (int i = 0; i < kOptionCount; ++i) {
            QVERIFY(panel.Option(i)->isEnabled());
            QCOMPARE(Opacity(panel.Option(i)->m_pTextLabel), 1.0);
        }
        QVERIFY(!panel.MoreButton()->isEnabled());
        QCOMPARE(gOptionHoverEnabled, uint8_t(1));
    }

    // Keys: Space stays unaccepted, every other key is accepted.
    void keys()
    {
        CustomRecoveryOptionWidget& panel = Make(3);
        // A key event starts out accepted, so the check after sending shows that it was ignored on
        // the way. For other keys it is the reverse: QWidget by default ignores a key it doesn't
        // use, so the panel has to accept them itself.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &space);
        QVERIFY(!space.isAccepted());
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &other);
        QVERIFY(other.isAccepted());
    }

    // "More ..." picks: the picked entry goes on the panel and opens its
    // page; the entry that stood there takes its place in the popup.
    void morePicks()
    {
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        myCustomWidgetAction* action = panel.OtherOptionsAction();
        // The ids stand for entries and not for places: 10 is "Create Hash", which starts on the
        // panel, 20 "Verify Case by Hash" on the left of the popup and 30 on the right.
        QCOMPARE(action->LeftButton()->OptionId(), 20u);
        QCOMPARE(action->RightButton()->OptionId(), 30u);

        // The pick swaps two entries: 20 goes to slot 1, the panel, and 10 moves to the left
        // button where 20 stood. The right button keeps 30. The handler is called directly, so the
        // popup needn't be open.
        action->OnOption1Clicked(20);
        QCOMPARE(OtherOptionInSlot(1)->nOptionId, 20u);
        QCOMPARE(panel.Option(kOtherSelected)->m_pTextLabel->text(), QStringLiteral("Verify Case by Hash"));
        QCOMPARE(Picture(panel.Option(kOtherSelected)->m_pIconLabel),
                 QStringLiteral(":/images/Forensic/Rainbow/img_ExamineCaseDark.png"));
        QCOMPARE(m_host.steps, QStringList{QStringLiteral("SelectVerifyImageByHashPage")});
        QCOMPARE(action->LeftButton()->OptionId(), 10u);
        QCOMPARE(action->RightButton()->OptionId(), 30u);
        QCOMPARE(action->LeftButton()->m_pTextLabel->text(), QStringLiteral("Create Hash"));
        QVERIFY(panel.Option(kOtherSelected)->isChecked());

        // The first pick marked a page change. Left at 1, the flag would make the chosen entry
        // refuse the second pick's page.
        gApp.bPageSwitching = 0;
        m_host.Reset();
        // This time the right button is picked: 30 goes to the panel and 20, which stood there,
        // moves to the right, while 10 stays on the left.
        action->OnOption2Clicked(30);
        QCOMPARE(m_host.steps, QStringList{QStringLiteral("SelectFindFileByHashPage")});
        QCOMPARE(action->LeftButton()->OptionId(), 10u);
        QCOMPARE(action->RightButton()->OptionId(), 20u);
        QCOMPARE(panel.OptionsFrame()->styleSheet(),
                 QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 #9FC48B, stop:1 #2C7565);"));
        // Sets one bit per slot in use. The result 0b1110 means that slots 1, 2 and 3 are taken
        // and slot 0 is not, so after two swaps no slot has been lost. Two entries in the same
        // slot would leave one of the bits clear.
        int used = 0;
        for (const OtherOptionEntry& e : OtherOptionList())
            used |= 1 << e.nSlotIndex;
        QCOMPARE(used, 0b1110);

        // Hover pictures of the entries; a theme change puts the normal ones back.
        action->OnOption1MouseEnter(10);
        QCOMPARE(Picture(action->LeftButton()->m_pIconLabel), QStringLiteral(":/images/Forensic/Rainbow/img_HashViewerDark.png"));
        // Changes the theme under a living panel, so the pictures follow only once
        // UpdateOtherOptionButton has run. The left entry loses its hover picture, while the entry
        // on the panel is still checked and so takes the selected picture from the Light folder.
        gApp.nThemeCode = 1;
        panel.UpdateOtherOptionButton();
        QCOMPARE(Picture(action->LeftButton()->m_pIconLabel), QStringLiteral(":/images/Forensic/Light/img_HashViewer.png"));
        QCOMPARE(Picture(panel.Option(kOtherSelected)->m_pIconLabel),
                 QStringLiteral(":/images/Forensic/Light/img_FileByHashDark.png"));
    }

    // The popup bar's sheets follow the page shown under Vibrant; pages
    // without a bar keep the last one; the result page is plain.
    void popupBar()
    {
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        myCustomWidgetAction* action = panel.OtherOptionsAction();
        // The bar the menu shows is the one the action fills.
        QCOMPARE(action->Container()->parentWidget(), static_cast<QWidget*>(panel.OtherOptionsMenu()));
        QCOMPARE(action->LeftButton()->parentWidget(), static_cast<QWidget*>(action->Container()));
        // A null result tells Qt that the action makes no further widget for this parent, so the
        // bar in the menu stays the only one.
        QVERIFY(!action->createWidget(&panel));
        action->SetCurrentPage(2);
        QVERIFY(action->LeftButton()->styleSheet().contains(QLatin1String("url(:/images/Res/Rainbow/img_RecoverFromOptions.png)")));
        QVERIFY(action->LeftButton()->styleSheet().contains(QLatin1String("border-top-left-radius: 10px")));
        QVERIFY(action->RightButton()->styleSheet().contains(QLatin1String("border-top-right-radius: 10px")));
        // The page number is stored even though page 11 has no bar of its own; the sheet is still
        // that of page 2, set just before.
        action->SetCurrentPage(11);
        QCOMPARE(action->CurrentPage(), 11u);
        QVERIFY(action->LeftButton()->styleSheet().contains(QLatin1String("img_RecoverFromOptions.png")));
        // Page 9 is the result page; its sheet has a flat colour in place of a picture.
        action->SetCurrentPage(9);
        QVERIFY(action->LeftButton()->styleSheet().contains(QLatin1String("background-color: #3B6FA1")));
        // The same action has to pick up the new theme at the next SetCurrentPage. Under Dark,
        // page 5 gets a flat grey, not a picture.
        gApp.nThemeCode = 2;
        action->SetCurrentPage(5);
        QVERIFY(action->RightButton()->styleSheet().contains(QLatin1String("background-color: #3A3A3A")));
        QCOMPARE(action->Separator()->size(), QSize(1, 64));
    }

    // A caption wider than its label shows elided, with the whole text as tool tip.
    void elidedEntry()
    {
        CustomRecoveryOptionWidget& panel = Make(3, 16);
        myCustomWidgetAction* action = panel.OtherOptionsAction();
        // On a new panel the left button holds "Verify Case by Hash", the entry the texts below
        // refer to, whatever an earlier test has picked.
        QLabel* caption = action->LeftButton()->m_pTextLabel;
        // Far too narrow for the caption at any usual font. The width alone changes nothing in the
        // text, so RetranslateEntries is called to fit it again.
        caption->setFixedWidth(30);
        action->RetranslateEntries();
        QCOMPARE(caption->toolTip(), QStringLiteral("Verify Case by Hash"));
        // The character 0x2026 is the single ellipsis sign, not three full stops.
        QVERIFY(caption->text().endsWith(QChar(0x2026)));
        // Once there is room, the whole caption has to return and the tool tip has to go. This
        // works only if the fitting starts from the full text and not from the shortened one in
        // the label.
        caption->setFixedWidth(400);
        action->RetranslateEntries();
        QVERIFY(caption->toolTip().isEmpty());
        QCOMPARE(caption->text(), QStringLiteral("Verify Case by Hash"));
    }
};

} // namespace tst_home_navigation_panel

// Makes the main function, with the application object that widgets need, and runs the private
// slots in the order of their declaration. The moc output is included after it because the class
// with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_home_navigation_panel::TestHomeNavigationPanel)
#include "tst_home_navigation_panel.moc"
