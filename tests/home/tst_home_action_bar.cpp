// The action bar offscreen: the round button's text and sheets per mode and
// theme, the progress forms' sizes and gradients, hover, retranslation, and
// every click id with the pages' checks passing or failing, through a real
// navigation panel and a recording window.
#include "HomeTestHost.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "recovery/ui/home/ActionBarTables.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWindow>
#include <memory>

namespace tst_home_action_bar {

namespace {

// Every text of the bar with a "DE:" before it.
class PrefixTranslator : public QTranslator {
public:
    // Answers for the bar's own context and gives a null string for other contexts, which Qt takes
    // as no translation, so it goes on to the next translator or the source text. Thus "Stop"
    // becomes "DE:Stop" in the bar, while a text of the panel keeps its words.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) == QLatin1String("CustomScanWidget") ? QStringLiteral("DE:") + QLatin1String(source)
                                                                           : QString();
    }
    // A QTranslator with no file loaded counts as empty, and installing an empty one announces no
    // language change. Without this override retranslate() would wait for an event that is not
    // sent.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs a slot with its
// "_data" slot, which fills the table the slot fetches row by row. The tests share the members
// below and the global gApp, so they begin by calling Make(), which puts both back to a known
// state.
class TestHomeActionBar : public QObject {
    Q_OBJECT
    HomeTestHost m_host;
    // Declared before the bar, and after the host both widgets point to. Members are destroyed in
    // reverse order, so the bar goes first, then the panel it was given, then the host.
    std::unique_ptr<CustomRecoveryOptionWidget> m_panel;
    std::unique_ptr<CustomScanWidget> m_bar;
    // clicks() puts the address of this node into gApp.pSelectedDrive, and the node in turn points
    // to the volume below. As members they outlive the slot, so the global does not dangle when a
    // failed check leaves the slot early.
    DriveNode m_node{};
    VolumeRecord m_volume{};

    // Builds a fresh panel and bar under the given theme and scale and returns the bar, which the
    // fixture keeps owning. The reference is good until the next Make(), which destroys that bar;
    // roundWordFits() therefore takes a new one for each scale.
    CustomScanWidget& Make(int theme, float scale = 1.0f)
    {
        // The old bar goes before the old panel because it was handed a pointer to that panel by
        // SetNavigationPanel().
        m_bar.reset();
        m_panel.reset();
        // The globals are set before the widgets are built, since construction already depends on
        // them: smallButtons() finds the Dark pictures of theme 2 straight after Make(2), with no
        // mode set in between.
        gApp.nThemeCode = uint8_t(theme);
        gApp.nProductCode = 32;
        gApp.fScaleFactor = scale;
        gApp.bPageSwitching = 0;
        gApp.bSourceIsFile = 0;
        gApp.bScanThreadRunning = 0;
        // No source is the starting state. A test that needs one sets the pointer after Make(), as
        // clicks() does twice.
        gApp.pSelectedDrive = nullptr;
        // Emptied before the new widgets exist, so that steps, checks, failing names and visible
        // pages of the previous row cannot reach this one.
        m_host.Reset();
        m_panel = std::make_unique<CustomRecoveryOptionWidget>(nullptr, &m_host);
        m_bar = std::make_unique<CustomScanWidget>(nullptr, &m_host);
        m_bar->SetNavigationPanel(m_panel.get());
        return *m_bar;
    }

private slots:
    // Fills the style sheet table once, before the first Make() builds a widget that may draw on
    // it.
    void initTestCase() { PageTheme::InitStyleSheetTable(gApp); }
    void cleanupTestCase()
    {
        // The global may point into this object, so it is cleared before the widgets are torn
        // down.
        gApp.pSelectedDrive = nullptr;
        m_bar.reset();
        m_panel.reset();
    }

    // Every mode: text, font, normal and hover sheets per theme; modes
    // without a row keep the previous look.
    void modes_data()
    {
        // The values of a row are streamed in the order of these columns and must have their exact
        // types, hence 2u for a uint. A bare literal is the exception: Qt Test stores it as a
        // QString.
        QTest::addColumn<uint>("mode");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("hover");
        QTest::addColumn<QString>("colour");
        const QString res = QStringLiteral(":/images/Res/Rainbow/");
        const QString fo = QStringLiteral(":/images/Forensic/Rainbow/");
        struct Row {
            uint mode;
            const char* text;
            QString folder;
            const char* image;
        };
        // The picture goes with the task and not with the word on the button: modes 2, 7 and 10
        // all read "Scan" but use three different pictures, while 8 and 11 share one although
        // their words differ.
        const Row rows[] = {
            {1, "Next", res, "img_WhatsToRecoverStyledButton"},     {2, "Scan", res, "img_RecoverFromStyledButton"},
            {3, "Create", res, "img_CreateImageStyledButton"},      {4, "Recover", res, "img_RecoveryStyledButton"},
            {5, "Search", res, "img_RecoverFromStyledButton"},      {6, "Scan", res, "img_RecoverFromStyledButton"},
            {7, "Scan", res, "img_RecoveryFromImageStyledButton"},  {8, "Resume", res, "img_ResumeRecoveryStyledButton"},
            {10, "Scan", res, "img_CreateImageStyledButton"},       {11, "Scan", res, "img_ResumeRecoveryStyledButton"},
            {12, "Mount", res, "img_VMStyledButton"},               {13, "Scan", res, "img_VMStyledButton"},
            {18, "Next", res, "img_RAIDStyledButton"},              {19, "Scan", res, "img_RAIDStyledButton"},
            {20, "Scan", fo, "img_LoadForensicImageStyledButton"},  {22, "Continue", fo, "img_HashViewerStyledButton"},
            {23, "Save", fo, "img_HashViewerStyledButton"},         {25, "Scan", fo, "img_LoadForensicImageStyledButton"},
            {26, "Scan", fo, "img_LoadForensicImageStyledButton"},  {28, "Next", fo, "img_CreateCaseStyledButton"},
            {29, "Next", fo, "img_CreateCaseStyledButton"},         {30, "Next", fo, "img_CreateCaseStyledButton"},
        };
        // Theme 3 has a picture of its own per task. Mode 1, for example, expects
        // img_WhatsToRecoverStyledButton.png normally and img_WhatsToRecoverStyledButtonDark.png
        // under the mouse, where "Dark" is part of the hover picture's name and has nothing to do
        // with the dark theme.
        for (const Row& r : rows)
            QTest::addRow("Vibrant %u", r.mode) << r.mode << 3 << r.text << r.folder + r.image + ".png"
                                               << r.folder + r.image + "Dark.png" << "#FFFFFF";
        // Themes 2 and 1 are sampled with one mode each. Both expect the general img_StyledButton
        // picture of the theme's folder; mode 22, which takes a Forensic picture in theme 3, does
        // not do so here.
        QTest::newRow("Dark 2") << 2u << 2 << "Scan" << ":/images/Res/Dark/img_StyledButton.png"
                                << ":/images/Res/Dark/img_StyledButtonDark.png" << "#FFFFFF";
        QTest::newRow("Light 22") << 22u << 1 << "Continue" << ":/images/Res/Light/img_StyledButton.png"
                                  << ":/images/Res/Light/img_StyledButtonDark.png" << "#404345";
        // No row: the look of the mode before (2) stays.
        QTest::newRow("Vibrant 32") << 32u << 3 << "Scan" << res + "img_RecoverFromStyledButton.png" << QString() << "#FFFFFF";
        QTest::newRow("Vibrant 33") << 33u << 3 << "Scan" << res + "img_RecoverFromStyledButton.png" << QString() << "#FFFFFF";
    }
    void modes()
    {
        QFETCH(uint, mode);
        QFETCH(int, theme);
        QFETCH(QString, text);
        QFETCH(QString, image);
        QFETCH(QString, hover);
        QFETCH(QString, colour);
        CustomScanWidget& bar = Make(theme);
        // Mode 2 comes first to give a known look. Modes 32 and 33 have no row, so their expected
        // "Scan" and img_RecoverFromStyledButton can only be left over from this call.
        bar.SetMode(2);
        // Shown on purpose, so that the check below proves that SetMode() hides it again. That
        // check asks isHidden(), because isVisible() would be false anyway while the bar itself is
        // not shown.
        bar.PauseButton()->show();
        bar.SetMode(mode);
        // The mode is recorded even when it has no row and the look stays that of mode 2.
        QCOMPARE(bar.GetMode(), mode);
        QCOMPARE(bar.RoundButton()->text(), text);
        const QString sheet = bar.RoundButton()->styleSheet();
        // The expected path ends in ".png", so a hover sheet cannot pass for the normal one: its
        // name continues with "Dark" at that place.
        QVERIFY2(sheet.contains(QStringLiteral("border-image: url(%1)").arg(image)), qPrintable(sheet));
        QVERIFY2(sheet.contains(QStringLiteral("color: %1").arg(colour)), qPrintable(sheet));
        QCOMPARE(bar.RoundButton()->font().family(), QStringLiteral("Roboto"));
        QCOMPARE(bar.RoundButton()->font().pointSize(), 12);
        QCOMPARE(bar.size(), QSize(95, 95));
        QVERIFY(bar.PauseButton()->isHidden());
        if (!hover.isEmpty())
            QVERIFY(CustomScanWidget::RoundButtonSheet(mode, true).contains(QStringLiteral("url(%1)").arg(hover)));
        else
            QVERIFY(CustomScanWidget::RoundButtonSheet(mode, true).isEmpty());
    }

    // Theme 0 is none of the themes 1 to 3. The arguments are ones that give a sheet in theme 3
    // (mode 2, and kind 15 from page 9), so the empty results come from the theme. Make() is
    // called just to set it, as both functions are static.
    void unknownThemeSheet()
    {
        Make(0);
        QVERIFY(CustomScanWidget::RoundButtonSheet(2, false).isEmpty());
        QVERIFY(CustomScanWidget::ProgressFrameSheet(15, 9).isEmpty());
    }

    // Progress kinds by page, theme and scale: the bar's size and the
    // frame's gradient; unknown kinds change nothing.
    void progress_data()
    {
        // The page is where the operation was started. It matters for kind 16, whose gradient
        // changes with it; the width depends on the kind, 155 for kind 15 and 125 for the other
        // kinds listed.
        QTest::addColumn<uint>("kind");
        QTest::addColumn<uint>("page");
        QTest::addColumn<int>("theme");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("14") << 14u << 12u << 3 << 1.0f << QSize(125, 95) << "#32658D" << "#6EAFE1";
        QTest::newRow("15") << 15u << 9u << 3 << 1.0f << QSize(155, 95) << "#3B4172" << "#6A8CC4";
        QTest::newRow("16 from 14") << 16u << 14u << 3 << 1.0f << QSize(125, 95) << "#243905" << "#84A15A";
        QTest::newRow("16 from 6") << 16u << 6u << 3 << 1.0f << QSize(125, 95) << "#3D4274" << "#8079B9";
        QTest::newRow("16 from 12") << 16u << 12u << 3 << 1.0f << QSize(125, 95) << "#32658D" << "#6EAFE1";
        QTest::newRow("16 from 16") << 16u << 16u << 3 << 1.0f << QSize(125, 95) << "#194769" << "#4790C5";
        // Pages 16 and 21 share a gradient, as do kind 14 and kind 16 from page 12.
        QTest::newRow("16 from 21") << 16u << 21u << 3 << 1.0f << QSize(125, 95) << "#194769" << "#4790C5";
        QTest::newRow("16 from 10") << 16u << 10u << 3 << 1.0f << QSize(125, 95) << "#29475B" << "#3D759C";
        QTest::newRow("17") << 17u << 13u << 3 << 1.0f << QSize(125, 95) << "#243905" << "#84A15A";
        QTest::newRow("24") << 24u << 22u << 3 << 1.0f << QSize(125, 95) << "#908CBD" << "#446FB1";
        QTest::newRow("27") << 27u << 14u << 3 << 1.0f << QSize(125, 95) << "#235B4F" << "#85AD7D";
        QTest::newRow("31") << 31u << 26u << 3 << 1.0f << QSize(125, 95) << "#075858" << "#96CBCB";
        QTest::newRow("15 dark") << 15u << 9u << 2 << 1.0f << QSize(155, 95) << "#1D1D1D" << "#646464";
        QTest::newRow("16 light") << 16u << 6u << 1 << 1.0f << QSize(125, 95) << "#F6F7F9" << "#C5C8CF";
        // Scaled sizes are cut down, not rounded: 155 * 1.25 = 193.75 gives 193, and 95 * 1.25 =
        // 118.75 gives 118.
        QTest::newRow("15 at 1.25") << 15u << 9u << 3 << 1.25f << QSize(193, 118) << "#3B4172" << "#6A8CC4";
        // A default QSize is invalid (-1, -1) and tells progress() that nothing may change. Kind
        // 18 is a mode of the round button and not a progress kind.
        QTest::newRow("unknown 18") << 18u << 9u << 3 << 1.0f << QSize() << QString() << QString();
    }
    void progress()
    {
        QFETCH(uint, kind);
        QFETCH(uint, page);
        QFETCH(int, theme);
        QFETCH(float, scale);
        QFETCH(QSize, size);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        CustomScanWidget& bar = Make(theme, scale);
        // Starts from the round form, so that a refused kind has a known size and frame sheet to
        // leave untouched.
        bar.SetMode(2);
        // The same cut as in the table: int(95 * 1.25) is 118.
        const int round = int(95 * scale);
        QCOMPARE(bar.size(), QSize(round, round));
        const QString before = bar.ProgressFrame()->styleSheet();
        bar.SetProgressMode(kind, page);
        // For an unknown kind the size, the frame's sheet and the recorded kind must stay as
        // SetMode(2) left them. The fixed 95 holds because that row runs at scale 1.
        if (!size.isValid()) {
            QCOMPARE(bar.size(), QSize(95, 95));
            QCOMPARE(bar.ProgressFrame()->styleSheet(), before);
            QCOMPARE(bar.ProgressKind(), 0u);
            return;
        }
        QCOMPARE(bar.size(), size);
        // Compares the whole sheet, so a change of spacing or order in the string fails here as
        // well as a wrong colour.
        QCOMPARE(bar.ProgressFrame()->styleSheet(),
                 QStringLiteral("background: qlineargradient(x1:0 y1:0, x2:0 y2:1, stop:0 %1, stop:1 %2);").arg(top, bottom));
        QCOMPARE(bar.ProgressGauge()->maximum(), 100.0);
        QCOMPARE(bar.ProgressGauge()->value(), 0.0);
        QCOMPARE(bar.ProgressGauge()->decimals(), 0);
        QCOMPARE(gApp.nProgressColour, 2u);
        // The gauge covers its frame exactly, at scale 1.25 too.
        QCOMPARE(bar.ProgressGauge()->geometry(), QRect(QPoint(0, 0), bar.ProgressFrame()->size()));
    }

    // Small buttons: their places, pictures and tool tips; hidden at first.
    void smallButtons()
    {
        CustomScanWidget& bar = Make(2);
        // The places explain the two progress widths. Pause starts at 100 and ends before 124,
        // which fits a bar of 125; Stop on the result page starts at 129 and ends before 153,
        // which needs 155. The other Stop has Pause's place, so the two are meant for different
        // forms.
        QCOMPARE(bar.PauseButton()->geometry(), QRect(100, 36, 24, 24));
        QCOMPARE(bar.StopButtonOnResult()->geometry(), QRect(129, 36, 24, 24));
        QCOMPARE(bar.StopButtonOnOther()->geometry(), QRect(100, 36, 24, 24));
        QVERIFY(bar.PauseButton()->isHidden() && bar.StopButtonOnResult()->isHidden() && bar.StopButtonOnOther()->isHidden());
        // The resume picture hangs on the :checked state tested below, which a button that is not
        // checkable could not reach.
        QVERIFY(bar.PauseButton()->isCheckable());
        const QString pause = bar.PauseButton()->styleSheet();
        QVERIFY(pause.contains(QLatin1String("QPushButton:checked{border-image: url(:/images/Res/Dark/img_Resume.png);}")));
        QVERIFY(pause.contains(QLatin1String("QPushButton:disabled{border-image: url(:/images/Res/Dark/img_PauseDisable.png);}")));
        QVERIFY(bar.StopButtonOnOther()->styleSheet().contains(QLatin1String("url(:/images/Res/Dark/img_StopHover.png)")));
        QCOMPARE(bar.PauseButton()->toolTip(), QStringLiteral("Pause/Resume"));
        QCOMPARE(bar.StopButtonOnResult()->toolTip(), QStringLiteral("Stop"));
    }

    // Hover sheets follow the mouse over the bar; mode 11 as mode 8.
    void hover()
    {
        CustomScanWidget& bar = Make(3);
        bar.SetMode(11);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // The events are made by hand and sent directly, so the result does not depend on where
        // the real pointer is. The position (-1, -1) lies outside the bar: the old position on
        // entering, the new one on leaving.
        QHoverEvent enter(QEvent::HoverEnter, QPointF(10, 10), QPointF(-1, -1));
        QCoreApplication::sendEvent(&bar, &enter);
        QVERIFY(bar.RoundButton()->styleSheet().contains(QLatin1String("img_ResumeRecoveryStyledButtonDark.png")));
        QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(10, 10));
        QCoreApplication::sendEvent(&bar, &leave);
        // This name stops at "Button.png", so it is not found in the hover sheet, where "Dark"
        // stands before the dot.
        QVERIFY(bar.RoundButton()->styleSheet().contains(QLatin1String("img_ResumeRecoveryStyledButton.png")));
    }

    // A language change translates the current mode's text and the tool tips.
    void retranslate()
    {
        CustomScanWidget& bar = Make(3);
        bar.SetMode(22);
        PrefixTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing a translator notifies the application, which posts the change to the
        // top-level windows. Delivering the posted events here updates the bar without running an
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(bar.RoundButton()->text(), QStringLiteral("DE:Continue"));
        QCOMPARE(bar.StopButtonOnOther()->toolTip(), QStringLiteral("DE:Stop"));
        bar.SetMode(32); // no row: the text stays as it is
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Mode 32 has no text to translate, so the word of mode 22 stays with its prefix. The tool
        // tip going back to "Stop" shows that the change did reach the bar.
        QCOMPARE(bar.RoundButton()->text(), QStringLiteral("DE:Continue"));
        QCOMPARE(bar.StopButtonOnOther()->toolTip(), QStringLiteral("Stop"));
    }

    // The round button's word in each language of the build's catalogues
    // stays inside the ring (0.86 of the button's width) in a font of at
    // least 8 points, on two lines where the translation marks a break; the
    // English words keep 12 points on one line.
    void roundWordFits_data() { AddLanguageRows(); }
    void roundWordFits()
    {
        QFETCH(QString, language);
        // Installed before the bars are built, so that they take their words from it, and removed
        // when the slot ends, also when a check fails.
        const InstalledCatalogue catalogue(language);
        QVERIFY2(catalogue.loaded, qPrintable(catalogue.path));
        // Both scales are tried because the button grows with the scale while the font is given in
        // points.
        for (float scale : {1.0f, 1.5f}) {
            CustomScanWidget& bar = Make(3, scale);
            for (const BarTables::ModeRow& row : BarTables::kModes) {
                bar.SetMode(row.id);
                const QPushButton* button = bar.RoundButton();
                // U+00AD, the soft hyphen, is how a translation marks a possible break. It is
                // taken out here, as it belongs neither to the accessible name nor to the visible
                // text.
                const QString word = QCoreApplication::translate("CustomScanWidget", row.text).remove(QChar(0x00AD));
                QCOMPARE(button->accessibleName(), word);
                const QStringList lines = button->text().split(QLatin1Char('\n'));
                // A broken word may show a hyphen at the end of its first line. Hyphens are
                // therefore dropped on both sides: "ab-" over "cd" joins to "ab-cd" and compares
                // as "abcd", and a word with a hyphen of its own still matches.
                QCOMPARE(lines.join(QString()).remove(QLatin1Char('-')), QString(word).remove(QLatin1Char('-')));
                QVERIFY(lines.size() <= 2);
                // Measured with the button's own font and for the button as paint device, so that
                // its resolution counts. For a button 95 wide a line may take 95 * 86 / 100 = 81
                // pixels.
                const QFontMetrics metrics(button->font(), button);
                for (const QString& line : lines)
                    QVERIFY2(metrics.horizontalAdvance(line) <= button->width() * 86 / 100
                                 && button->font().pointSizeF() >= 8,
                             qPrintable(QStringLiteral("%1 at %2: %3 px at %4 pt in %5 px")
                                            .arg(line)
                                            .arg(double(scale))
                                            .arg(metrics.horizontalAdvance(line))
                                            .arg(button->font().pointSizeF())
                                            .arg(button->width())));
                if (language == QLatin1String("EN")) {
                    QCOMPARE(button->font().pointSize(), 12);
                    QCOMPARE(lines.size(), 1);
                }
            }
        }
    }

    // Every click id: the source, the pages shown and the failing check give
    // the step asked of the window and the file-source flag.
    void clicks_data()
    {
        // "visible" lists the page numbers the host reports as shown, and "failing" names the one
        // check that is answered with false. A row with an empty failing name has its checks pass.
        QTest::addColumn<uint>("id");
        QTest::addColumn<int>("kind"); // -1: no source
        QTest::addColumn<bool>("bitLocker");
        QTest::addColumn<QList<uint>>("visible");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("step"); // empty: nothing asked
        QTest::addColumn<int>("sourceIsFile");
        using L = QList<uint>;
        QTest::newRow("1 next") << 1u << -1 << false << L{} << "" << "SelectRecoverFromPage" << 0;
        QTest::newRow("2 scan") << 2u << 1 << false << L{} << "" << "ShowScanResultPage" << 0;
        QTest::newRow("2 no source chosen") << 2u << -1 << false << L{} << "RecoverFromWdgt::CheckSourceSelected" << "" << 0;
        QTest::newRow("3 create") << 3u << 0 << false << L{} << "" << "NextToImageCreationPage" << 0;
        QTest::newRow("3 refused") << 3u << 0 << false << L{} << "CreateImageWdgt::CheckSourceSelected" << "" << 0;
        QTest::newRow("4 recover") << 4u << -1 << false << L{} << "" << "RecoverFromResultPage" << 0;
        QTest::newRow("5 search") << 5u << 0 << false << L{} << "" << "NextToLostVolumeScanPage" << 0;
        QTest::newRow("5 refused") << 5u << 0 << false << L{} << "LostVolumeSearchWdgt::CheckSourceSelected" << "" << 0;
        QTest::newRow("6 scan") << 6u << 2 << false << L{11} << "" << "ShowScanResultPage" << 0;
        QTest::newRow("6 no source") << 6u << -1 << false << L{11} << "" << "" << 0;
        QTest::newRow("6 no partition") << 6u << 2 << false << L{11} << "LostVolumeScanWdgt::CheckPartitionSelected" << "" << 0;
        QTest::newRow("11 not scannable") << 11u << 2 << false << L{11} << "LostVolumeScanWdgt::CheckScannablePartition" << "" << 0;
        // The failing check is the same as in the row above, yet the scan starts: with page 11 not
        // shown its answer does not stop the click.
        QTest::newRow("11 page hidden") << 11u << 2 << false << L{} << "LostVolumeScanWdgt::CheckScannablePartition" << "ShowScanResultPage" << 0;
        // For images the kind decides the way: 6 and 9 lead to the search for lost volumes, 7
        // directly to the scan result. The file-source flag is set in these cases.
        QTest::newRow("10 disk image") << 10u << 6 << false << L{12} << "" << "NextToLostVolumeScanPageFromImageCreation" << 1;
        QTest::newRow("10 image file") << 10u << 9 << false << L{12} << "" << "NextToLostVolumeScanPageFromImageCreation" << 1;
        QTest::newRow("10 volume image") << 10u << 7 << false << L{12} << "" << "ShowScanResultPage" << 1;
        QTest::newRow("10 BitLocker passes") << 10u << 7 << true << L{12} << "" << "ShowScanResultPage" << 1;
        // A refused volume leaves the flag at 0, so a click that leads nowhere does not mark the
        // source as a file.
        QTest::newRow("10 BitLocker refused") << 10u << 7 << true << L{12} << "ImageCreationWdgt::ValidateBitLockerVolume" << "" << 0;
        QTest::newRow("10 other kind") << 10u << 5 << false << L{12} << "" << "" << 0;
        QTest::newRow("7 disk image") << 7u << 6 << false << L{6} << "" << "NextToLostVolumeScanPageFromRecoveryFromImage" << 1;
        QTest::newRow("7 no images") << 7u << 6 << false << L{6} << "RecoveryFromImage::CheckImageListed" << "" << 0;
        QTest::newRow("7 BitLocker refused") << 7u << 1 << true << L{6} << "RecoveryFromImage::ValidateBitLockerVolume" << "" << 0;
        QTest::newRow("7 partition page") << 7u << 13 << false << L{11} << "" << "ShowScanResultPage" << 1;
        QTest::newRow("8 continue") << 8u << -1 << false << L{4} << "" << "page:ResumeRecoveryWdgt::OnContinue" << 0;
        QTest::newRow("8 partition") << 8u << 3 << false << L{11} << "" << "ShowScanResultPage" << 0;
        // On the same page kind 3 is scanned, while kind 0 asks for nothing.
        QTest::newRow("8 partition whole disk") << 8u << 0 << false << L{11} << "" << "" << 0;
        QTest::newRow("12 mount") << 12u << -1 << false << L{13} << "" << "NextToVirtualMachineDrivePage" << 0;
        QTest::newRow("12 mount fails") << 12u << -1 << false << L{13} << "VirtualMachineWindow::MountSelectedImage" << "" << 0;
        QTest::newRow("13 disk") << 13u << 0 << false << L{14} << "" << "NextToLostVolumeScanPageFromVirtualMachineDrive" << 0;
        QTest::newRow("13 unlisted disk") << 13u << 0 << false << L{14} << "VirtualMachineDriveWindow::ListsSelectedDisk" << "" << 0;
        QTest::newRow("13 volume") << 13u << 24 << false << L{14} << "" << "ShowScanResultPage" << 0;
        QTest::newRow("18 RAID next") << 18u << -1 << false << L{15} << "" << "page:RAIDBuildDialog::Run" << 0;
        QTest::newRow("19 RAID disk") << 19u << 16 << false << L{16} << "" << "NextToLostVolumeScanPageFromRAIDRecovery" << 0;
        QTest::newRow("19 volume") << 19u << 17 << false << L{16} << "" << "ShowScanResultPage" << 0;
        QTest::newRow("19 no source") << 19u << -1 << false << L{16} << "" << "" << 0;
        QTest::newRow("20 analyse") << 20u << -1 << false << L{19} << "" << "page:ForensicLoadImageWdgt::AnalyzeImages" << 0;
        QTest::newRow("20 invalid image") << 20u << -1 << false << L{19} << "ForensicLoadImageWdgt::CheckInvalidImage" << "" << 0;
        QTest::newRow("22 continue") << 22u << -1 << false << L{18} << "" << "NextToForensicHashResultPage" << 0;
        QTest::newRow("22 no files") << 22u << -1 << false << L{18} << "ForensicCalculateHashWdgt::HasSelectedPaths" << "" << 0;
        QTest::newRow("23 save") << 23u << -1 << false << L{21} << "" << "page:ForensicHashResultWdgt::OnSaveHashList" << 0;
        QTest::newRow("25 lost partitions") << 25u << 6 << false << L{22} << "" << "NextToLostVolumeScanPageFromForensicDiskImage" << 0;
        // Here the check is a choice and not a refusal: when it fails, the click goes to the scan
        // instead of the search for lost partitions. Kind 10 in the next row scans even though the
        // check would pass.
        QTest::newRow("25 raw recovery") << 25u << 6 << false << L{22} << "ForensicDiskImageWdgt::LostPartitionScanChosen" << "SwitchToScanResultPageAndScan" << 0;
        QTest::newRow("25 volume image") << 25u << 10 << false << L{22} << "" << "SwitchToScanResultPageAndScan" << 0;
        QTest::newRow("26 forensic volume") << 26u << 1 << false << L{} << "" << "ShowScanResultPage" << 0;
        QTest::newRow("26 not forensic") << 26u << 18 << false << L{} << "" << "" << 0;
        QTest::newRow("28 next") << 28u << -1 << false << L{23} << "" << "NextToForensicImageOptionsPage" << 0;
        QTest::newRow("29 next") << 29u << -1 << false << L{25} << "" << "NextToForensicFormPage" << 0;
        QTest::newRow("29 invalid") << 29u << -1 << false << L{25} << "ForensicImageOptionsWdgt::ValidateOptions" << "" << 0;
        QTest::newRow("30 next") << 30u << -1 << false << L{24} << "" << "NextToForensicImagingPage" << 0;
        // Ids 32 and 33 get a source and a shown page, so the empty step comes from the id and not
        // from something lacking.
        QTest::newRow("32 nothing") << 32u << 1 << false << L{27} << "" << "" << 0;
        QTest::newRow("33 nothing") << 33u << 1 << false << L{28} << "" << "" << 0;
    }
    void clicks()
    {
        QFETCH(uint, id);
        QFETCH(int, kind);
        QFETCH(bool, bitLocker);
        QFETCH(QList<uint>, visible);
        QFETCH(QString, failing);
        QFETCH(QString, step);
        QFETCH(int, sourceIsFile);
        CustomScanWidget& bar = Make(3);
        // Both records are made anew per row, so that kind and BitLocker flag of the previous row
        // do not remain.
        m_node = DriveNode{};
        m_volume = VolumeRecord{};
        // The kind -1 cannot go into a uint8_t, so the node gets 0. It does not matter, since the
        // global pointer stays null in that case.
        m_node.kind = uint8_t(kind < 0 ? 0 : kind);
        m_node.record = &m_volume;
        m_volume.bitLockerFlag = bitLocker ? 1 : 0;
        gApp.pSelectedDrive = kind < 0 ? nullptr : &m_node;
        for (uint page : visible)
            m_host.visible.insert(page);
        if (!failing.isEmpty())
            m_host.failing.insert(failing);
        // Two separate settings: the action id is what the click acts on, the mode is the look and
        // the word. They are given the same number here.
        bar.SetActionId(id);
        bar.SetMode(id);
        bar.RoundButton()->click();
        // Compares the full list, so a second step or one in the wrong place fails too.
        QCOMPARE(m_host.steps, step.isEmpty() ? QStringList() : QStringList{step});
        QCOMPARE(int(gApp.bSourceIsFile), sourceIsFile);

        // The same click while a page change runs does nothing at all.
        Make(3);
        // Make() has cleared the source and the visible pages, so they are given again. The
        // failing check is left out on purpose: with the checks passing, nothing but the running
        // page change can hold the click back.
        gApp.pSelectedDrive = kind < 0 ? nullptr : &m_node;
        for (uint page : visible)
            m_host.visible.insert(page);
        // Set after Make(), which would put it back to 0.
        gApp.bPageSwitching = 1;
        m_bar->SetActionId(id);
        m_bar->RoundButton()->click();
        QVERIFY(m_host.steps.isEmpty());
        // Not even a check was asked, so the click is turned away before a page is consulted.
        QVERIFY(m_host.checks.isEmpty());
        QCOMPARE(gApp.bSourceIsFile, uint8_t(0));
        gApp.pSelectedDrive = nullptr;
    }

    // Called directly, a click slot runs without the page-change test.
    void directSlot()
    {
        CustomScanWidget& bar = Make(3);
        gApp.bPageSwitching = 1;
        bar.OnWhatsToRecoverNext();
        QVERIFY(m_host.steps.isEmpty()); // the panel's own guard refuses
        gApp.bPageSwitching = 0;
        bar.OnRecoverFromNext();
        QCOMPARE(m_host.steps, QStringList{QStringLiteral("ShowScanResultPage")});
        // One check in total: the refused call before it asked for none, and the second call got
        // as far as its page's check although a click was not involved.
        QCOMPARE(m_host.checks, QStringList{QStringLiteral("RecoverFromWdgt::CheckSourceSelected")});
    }

    // On an X display without a compositor the bar and the panel are drawn
    // on their backdrop and shaped by what they draw: the round button's
    // square corners are cut away, and the shape follows the progress form
    // and its small buttons. With a compositor they are see-through.
    void shapeWithoutCompositor_data()
    {
        QTest::addColumn<bool>("seeThrough");
        QTest::addColumn<int>("theme");
        QTest::newRow("compositor") << true << 1;
        for (int theme : {1, 2, 3})
            QTest::newRow(qPrintable(QStringLiteral("none, theme %1").arg(theme))) << false << theme;
    }
    void shapeWithoutCompositor()
    {
        QFETCH(bool, seeThrough);
        QFETCH(int, theme);
        // The forced answer has to be in place while Make() builds the widgets and is withdrawn
        // right after it. A failing check returns from the slot at once, so restoring it any later
        // could leave it set for the tests that follow.
        WindowShape::SetSeeThroughForTests(seeThrough);
        CustomScanWidget& bar = Make(theme);
        WindowShape::SetSeeThroughForTests(std::nullopt);
        QCOMPARE(bar.testAttribute(Qt::WA_TranslucentBackground), seeThrough);
        QCOMPARE(m_panel->testAttribute(Qt::WA_TranslucentBackground), seeThrough);
        QCOMPARE(WindowShape::IsShaped(&bar), !seeThrough);
        bar.SetMode(2);
        bar.show();
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QApplication::processEvents();
        if (seeThrough) {
            // An empty mask means that the window has no shape set and stays a full rectangle.
            QVERIFY(bar.mask().isEmpty());
            QVERIFY(m_panel->mask().isEmpty());
            return;
        }
        // The round button: its middle and its rim, not its square's corners;
        // the window system has the shape, also once the window is made anew
        // (the bar's stay-on-top flag follows the program's activation).
        QVERIFY(bar.windowHandle());
        QCOMPARE(bar.windowHandle()->mask(), bar.mask());
        bar.changeAlwaysOnTop(Qt::ApplicationActive);
        QApplication::processEvents();
        // Asked for again instead of keeping the earlier pointer, as the change of the flag may
        // have replaced the window.
        QVERIFY(bar.windowHandle());
        QVERIFY(!bar.windowHandle()->mask().isEmpty());
        QCOMPARE(bar.windowHandle()->mask(), bar.mask());
        // The round button is a circle in a square of 95, so its radius is about 47. The point
        // (47, 2) is 45 from the middle and lies inside; (2, 2) is 45 off in both directions,
        // about 64 away, and lies outside.
        QVERIFY(bar.mask().contains(QPoint(47, 47)));
        QVERIFY(bar.mask().contains(QPoint(47, 2)));
        for (const QPoint& corner : {QPoint(2, 2), QPoint(92, 2), QPoint(2, 92), QPoint(92, 92)})
            QVERIFY2(!bar.mask().contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // The progress form with Pause and Stop beside its round gauge.
        bar.SetProgressMode(15, 9);
        // Shown by hand, as the buttons start hidden and the mask has to take them in. Their
        // centres are (111, 47) and (140, 47), well to the right of the round gauge.
        bar.PauseButton()->show();
        bar.StopButtonOnResult()->show();
        QApplication::processEvents();
        QCOMPARE(bar.size(), QSize(155, 95));
        QVERIFY(bar.mask().contains(QPoint(47, 47)));
        QVERIFY(bar.mask().contains(bar.PauseButton()->geometry().center()));
        QVERIFY(bar.mask().contains(bar.StopButtonOnResult()->geometry().center()));
        QVERIFY(!bar.mask().contains(QPoint(2, 2)));
        // This point is inside the 155 by 95 window but below the small buttons, which end at y =
        // 59, so the mask must leave it out.
        QVERIFY(!bar.mask().contains(QPoint(150, 90)));
        // The panel's rounded corners are cut away, its face is kept.
        const QRect panel = m_panel->rect();
        QVERIFY(m_panel->mask().contains(panel.center()));
        QVERIFY(!m_panel->mask().contains(panel.topLeft()));
        // QRect::bottomRight() is the last pixel inside the rectangle, so this tests a real corner
        // of the panel and not a point beyond it.
        QVERIFY(!m_panel->mask().contains(panel.bottomRight()));
        QVERIFY(m_panel->mask().contains(panel.topLeft() + QPoint(12, 12)));
    }

    void collapse()
    {
        CustomScanWidget& bar = Make(3);
        // The folded bar's line of a button is no stop of the keyboard ring;
        // unfolded, the button is one again.
        KeyboardFocus::SetRing({&bar});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Establishes that the button is a stop to begin with; otherwise its absence after folding
        // would prove nothing.
        QVERIFY(KeyboardFocus::Stops().contains(bar.RoundButton()));
        bar.Collapse(QSize(1, 1), QSize(95, 1));
        QVERIFY(bar.IsCollapsed());
        QCOMPARE(bar.size(), QSize(1, 1));
        // The folded button still counts as visible to Qt, so visibility alone does not explain
        // why it is left out of the ring.
        QVERIFY(bar.RoundButton()->isVisible());
        QVERIFY(!KeyboardFocus::Stops().contains(bar.RoundButton()));
        // Setting a mode also unfolds the bar and gives both the bar and the button their full
        // size back.
        bar.SetMode(1);
        QVERIFY(!bar.IsCollapsed());
        QCOMPARE(bar.size(), QSize(95, 95));
        QCOMPARE(bar.RoundButton()->size(), QSize(95, 95));
        QVERIFY(KeyboardFocus::Stops().contains(bar.RoundButton()));
        // Empties the ring so that it no longer names this bar when cleanupTestCase() destroys it.
        KeyboardFocus::SetRing({});
    }
};

} // namespace tst_home_action_bar

// Creates the QApplication the widgets need and runs the slots. The moc file included after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_home_action_bar::TestHomeActionBar)
#include "tst_home_action_bar.moc"
