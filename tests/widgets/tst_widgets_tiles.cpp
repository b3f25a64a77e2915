// The source and action tiles: click and check stay together, hover frame
// and pictures by theme, identifiers in every report, sizes at a scale.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_widgets_tiles {

namespace {

// One checkable tile as a page builds it, with the parts the tests reach.
struct Tile {
    // Owns the tile. The two pointers below lead to parts of it and are valid only while it lives.
    std::unique_ptr<QPushButton> tile;
    QPushButton* check = nullptr;
    QLabel* frame = nullptr;
    // The signals are kept as SIGNAL() strings so that one test body can spy on tiles of different
    // classes, whose signals also differ in their arguments.
    const char* clickedSignal = nullptr;
    const char* enterSignal = nullptr;
    const char* leaveSignal = nullptr;
    const char* pressSignal = nullptr;
    QString id; // the identifier the signals carry; empty for the data-type tile
};

// Builds a shown, checkable tile for a kind name; a name that is neither "disk" nor starts with
// "volume" gives the data-type tile. Tests that need another theme or scale put it into gApp
// before calling.
Tile MakeTile(const QString& kind)
{
    Tile t;
    if (kind == QLatin1String("disk")) {
        auto* disk = new CustomHardDriveButton;
        disk->SetDriveNumber(QStringLiteral("129"));
        t.tile.reset(disk);
        t.check = disk->m_pCheckButton;
        t.frame = disk->m_pFrameLabel;
        t.id = QStringLiteral("129");
    } else if (kind.startsWith(QLatin1String("volume"))) {
        // The prefix test lets both volume kinds in here, and the constructor argument then
        // separates them.
        auto* volume = new CustomVolumeButton(kind == QLatin1String("volume caption") ? 1 : 0);
        volume->SetDriveId(QStringLiteral("7"));
        t.tile.reset(volume);
        t.check = volume->m_pCheckButton;
        t.frame = volume->m_pFrameLabel;
        t.id = QStringLiteral("7");
    } else {
        auto* type = new CustomWhatToRecoverButton;
        t.tile.reset(type);
        t.check = type->m_pCheckButton;
        t.frame = type->m_pFrameLabel;
    }
    // The strings must match the signal signatures exactly. The disk tile has MousePressed both
    // with and without a QString, so the identifier decides which one is watched.
    const bool withId = !t.id.isEmpty();
    t.clickedSignal = withId ? SIGNAL(OnItemClicked(QString)) : SIGNAL(OnItemClicked());
    t.enterSignal = withId ? SIGNAL(OnMouseEnter(QString)) : SIGNAL(OnMouseEnter());
    t.leaveSignal = withId ? SIGNAL(OnMouseLeave(QString)) : SIGNAL(OnMouseLeave());
    t.pressSignal = withId ? SIGNAL(MousePressed(QString)) : SIGNAL(MousePressed());
    // Has to come before any setChecked, which does nothing on a button that is not checkable.
    // Showing the tile lets childAt find its parts, since hidden widgets are passed over.
    t.tile->setCheckable(true);
    t.tile->show();
    return t;
}

// Clicks the widget that lies under a point of the tile, as the mouse would.
void ClickAt(QWidget* tile, const QPoint& point)
{
    // childAt returns the innermost visible child at the point, or null on bare tile, in which
    // case the tile itself is clicked. The point is then mapped into the target's own coordinates.
    QWidget* target = tile->childAt(point);
    if (!target)
        target = tile;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(tile, point));
}

// Delivers the event before returning, so spies can be read on the next line and the event may
// live on the stack. It carries only its type, no position.
void Send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

// Loads through QPixmap because the label holds a pixmap too, so both images come from the same
// kind of conversion. A path that cannot be loaded gives a null image.
QImage Picture(const QString& path)
{
    return QPixmap(path).toImage();
}

QImage Shown(const QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// Any number other than 1 or 2 gives "Rainbow", so callers with an unknown theme have to sort it
// out first.
const char* ThemeFolder(int theme)
{
    return theme == 1 ? "Light" : theme == 2 ? "Dark" : "Rainbow";
}

} // namespace

class TestWidgetsTiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    // Runs before each test and each data row, so a theme or scale set by one row does not reach
    // the next.
    void init()
    {
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
    }
    void clickKeepsCheckInStep_data();
    void clickKeepsCheckInStep();
    void hoverFrame_data();
    void hoverFrame();
    void pressReports();
    void volumeLayouts();
    void sizesAtScale_data();
    void sizesAtScale();
    void roundButtonCarriesActionId();
    void linkTilesSwapPicture_data();
    void linkTilesSwapPicture();
};

void TestWidgetsTiles::clickKeepsCheckInStep_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("onCheckButton");
    // Four kinds, two starting states and two click targets make 16 rows.
    for (const char* kind : {"disk", "volume", "volume caption", "data type"})
        for (bool checked : {false, true})
            for (bool onCheck : {false, true})
                QTest::addRow("%s, %s, %s", kind, checked ? "checked" : "unchecked",
                              onCheck ? "check button" : "tile body")
                    << QString::fromLatin1(kind) << checked << onCheck;
}

// Clicks either the check button or the frame and expects the same outcome: both states flip and
// one report is sent.
void TestWidgetsTiles::clickKeepsCheckInStep()
{
    QFETCH(QString, kind);
    QFETCH(bool, checked);
    QFETCH(bool, onCheckButton);
    Tile t = MakeTile(kind);
    // Both parts are set by hand so that they start in agreement, and before the spy exists, so
    // that only the click is counted.
    t.tile->setChecked(checked);
    t.check->setChecked(checked);
    QSignalSpy clicked(t.tile.get(), t.clickedSignal);
    QVERIFY(clicked.isValid());
    // geometry() is relative to the parent, so the check button's centre is used as a point of the
    // tile directly, while the frame's centre is mapped up to the tile.
    const QPoint at = onCheckButton ? t.check->geometry().center()
                                    : t.frame->mapTo(t.tile.get(), t.frame->rect().center());
    ClickAt(t.tile.get(), at);
    // If tile and check button each passed the click on to the other, a state would flip twice and
    // end where it began; the count of 1 catches a doubled report.
    QCOMPARE(t.tile->isChecked(), !checked);
    QCOMPARE(t.check->isChecked(), !checked);
    QCOMPARE(clicked.count(), 1);
    if (!t.id.isEmpty())
        QCOMPARE(clicked.at(0).at(0).toString(), t.id);
}

void TestWidgetsTiles::hoverFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("theme");
    // Theme 0 stands for a code with no pictures. The caption form of the volume tile is not run
    // here.
    for (const char* kind : {"disk", "volume", "data type"})
        for (int theme : {1, 2, 3, 0})
            QTest::addRow("%s, theme %d", kind, theme) << QString::fromLatin1(kind) << theme;
}

void TestWidgetsTiles::hoverFrame()
{
    QFETCH(QString, kind);
    QFETCH(int, theme);
    // Set before the tile is built, so the theme is in place for construction as well as for the
    // hover.
    gApp.nThemeCode = uint8_t(theme);
    Tile t = MakeTile(kind);
    QSignalSpy enter(t.tile.get(), t.enterSignal);
    QSignalSpy leave(t.tile.get(), t.leaveSignal);
    Send(t.tile.get(), QEvent::Enter);
    const bool frameShown = !t.frame->pixmap(Qt::ReturnByValue).isNull();
    QCOMPARE(enter.count(), 1);
    if (!t.id.isEmpty())
        QCOMPARE(enter.at(0).at(0).toString(), t.id);
    if (theme == 0) {
        QVERIFY(!frameShown); // an unknown theme shows no picture
    } else {
        const QImage expected =
            Picture(QStringLiteral(":/images/Res/%1/img_DriveBoundary.png").arg(QLatin1String(ThemeFolder(theme))));
        // If the picture were not found, two null images would compare equal and the check below
        // would prove nothing.
        QVERIFY(!expected.isNull());
        QCOMPARE(Shown(t.frame), expected);
    }
    Send(t.tile.get(), QEvent::Leave);
    QCOMPARE(leave.count(), 1);
    // Leaving takes the frame picture away in every theme, not only in those that showed one.
    QVERIFY(t.frame->pixmap(Qt::ReturnByValue).isNull());
}

void TestWidgetsTiles::pressReports()
{
    // The disk tile reports a press on itself with its number and a press on
    // its check button without; the volume tile's check button reports its own.
    auto disk = std::make_unique<CustomHardDriveButton>();
    disk->SetDriveNumber(QStringLiteral("128"));
    disk->show();
    // MousePressed is overloaded, so its address alone would be ambiguous; qOverload names the
    // form wanted.
    QSignalSpy withId(disk.get(), qOverload<QString>(&CustomHardDriveButton::MousePressed));
    QSignalSpy plain(disk.get(), qOverload<>(&CustomHardDriveButton::MousePressed));
    // The event goes straight to the tile, whichever part lies under the point. At scale 1.0 the
    // tile is 341 by 57, so (200, 30) is within it.
    QTest::mousePress(disk.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 30));
    QTest::mouseRelease(disk.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 30));
    QCOMPARE(withId.count(), 1);
    QCOMPARE(withId.at(0).at(0).toString(), QStringLiteral("128"));
    QCOMPARE(plain.count(), 0);
    QTest::mouseClick(disk->m_pCheckButton, Qt::LeftButton);
    QCOMPARE(plain.count(), 1);
    // Still 1 from the first press, so the check button's press was not also reported with the
    // number.
    QCOMPARE(withId.count(), 1);

    CustomVolumeButton volume(0);
    volume.show();
    QSignalSpy checkPressed(volume.m_pCheckButton, &MyButton::MousePressed);
    QTest::mouseClick(volume.m_pCheckButton, Qt::LeftButton);
    QCOMPARE(checkPressed.count(), 1);
}

// The constructor argument settles which labels exist: 0 builds name, gap and detail, 3 builds
// title and subtitle, and the labels of the other layout stay null. Code that uses them has to ask
// IsCaptionLayout or test the pointer.
void TestWidgetsTiles::volumeLayouts()
{
    CustomVolumeButton volume(0);
    QVERIFY(!volume.IsCaptionLayout());
    QVERIFY(volume.m_pNameLabel && volume.m_pGapLabel && volume.m_pDetailLabel);
    QVERIFY(!volume.m_pTitleLabel && !volume.m_pSubtitleLabel);
    // If an ElidedLabel is found in this layout, it must be the name label.
    QVERIFY(!volume.findChild<ElidedLabel*>() || volume.findChild<ElidedLabel*>() == volume.m_pNameLabel);
    auto* fade = qobject_cast<QGraphicsOpacityEffect*>(volume.m_pDetailLabel->graphicsEffect());
    QVERIFY(fade);
    // The fading belongs to the detail label alone; the name label has no effect.
    QCOMPARE(fade->opacity(), 0.6);
    QVERIFY(!volume.m_pNameLabel->graphicsEffect());

    CustomVolumeButton caption(3);
    QVERIFY(caption.IsCaptionLayout());
    QVERIFY(caption.m_pTitleLabel && caption.m_pSubtitleLabel);
    QVERIFY(!caption.m_pNameLabel && !caption.m_pDetailLabel);
    QVERIFY(!caption.findChild<ElidedLabel*>());
    QCOMPARE(caption.m_pTitleLabel->font().family(), QStringLiteral("Roboto"));
    QCOMPARE(caption.m_pTitleLabel->font().pointSize(), 10);
    QCOMPARE(caption.m_pSubtitleLabel->font().pointSize(), 9);
    QVERIFY(qobject_cast<QGraphicsOpacityEffect*>(caption.m_pSubtitleLabel->graphicsEffect()));

    // The stored data of an optical-drive tile.
    volume.SetOpticalDrive(1);
    // All eight bytes differ, so a value cut to 32 bits would come back as 0x55667788 and fail.
    volume.SetOpticalDriveData(0x1122334455667788ULL);
    QCOMPARE(int(volume.IsOpticalDrive()), 1);
    QCOMPARE(volume.GetOpticalDriveData(), 0x1122334455667788ULL);
}

// Sizes are the base size times the scale with the fraction dropped: 341 by 57 at 1.5 is 511.5 by
// 85.5 and gives 511 by 85, and at 1.75 it is 596.75 by 99.75 and gives 596 by 99. Rounding to
// nearest would fail these rows.
void TestWidgetsTiles::sizesAtScale_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("disk 1.0") << "disk" << 1.0f << QSize(341, 57);
    QTest::newRow("disk 1.25") << "disk" << 1.25f << QSize(426, 71);
    QTest::newRow("disk 1.5") << "disk" << 1.5f << QSize(511, 85);
    QTest::newRow("volume 1.25") << "volume" << 1.25f << QSize(426, 71);
    QTest::newRow("volume caption 1.75") << "volume caption" << 1.75f << QSize(596, 99);
    QTest::newRow("data type 1.25") << "data type" << 1.25f << QSize(318, 71);
    QTest::newRow("round 1.25") << "round" << 1.25f << QSize(118, 118);
    QTest::newRow("advanced settings 1.25") << "advanced" << 1.25f << QSize(426, 71);
    QTest::newRow("vm find 1.5") << "vm" << 1.5f << QSize(511, 85);
}

void TestWidgetsTiles::sizesAtScale()
{
    QFETCH(QString, kind);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    // The scale must be set before the widget is built, because its size is checked straight after
    // construction.
    gApp.fScaleFactor = scale;
    std::unique_ptr<QWidget> widget;
    QLabel* frame = nullptr;
    QWidget* check = nullptr;
    if (kind == QLatin1String("round")) {
        widget = std::make_unique<CustomRoundButton>();
    } else if (kind == QLatin1String("advanced")) {
        widget = std::make_unique<CustomAdvancedSettingsButton>();
    } else if (kind == QLatin1String("vm")) {
        widget = std::make_unique<CustomVMFindButton>();
    } else {
        Tile t = MakeTile(kind);
        frame = t.frame;
        check = t.check;
        // Moving the tile out keeps it alive when t ends, so frame and check stay valid.
        widget = std::move(t.tile);
    }
    // Equal minimum and maximum mean a fixed size, read before show() and so independent of it.
    QCOMPARE(widget->minimumSize(), size);
    QCOMPARE(widget->maximumSize(), size);
    widget->show();
    if (frame) {
        // Check button and frame fit side by side in the tile at their own sizes.
        const int frameWidth = int((kind == QLatin1String("data type") ? 200 : 293) * scale);
        QCOMPARE(frame->width(), frameWidth);
        QCOMPARE(frame->height(), size.height());
        QCOMPARE(check->size(), QSize(int(16 * scale), int(16 * scale)));
        // right() is the last pixel inside a rectangle, so strictly less means no shared column.
        // For a disk at 1.25 the check button is 20 wide and the frame 366, together 386 of 426
        // pixels.
        QVERIFY(check->geometry().right() < frame->geometry().left());
        QVERIFY(frame->geometry().right() < size.width());
    }
}

// The identifier is changed between entering and leaving to show that each signal carries the
// value held when it is sent: enter and the first click report 12, leave and the second click
// report 4.
void TestWidgetsTiles::roundButtonCarriesActionId()
{
    CustomRoundButton round;
    round.show();
    QSignalSpy clicked(&round, &CustomRoundButton::OnItemClicked);
    QSignalSpy enter(&round, &CustomRoundButton::OnMouseEnter);
    QSignalSpy leave(&round, &CustomRoundButton::OnMouseLeave);
    QSignalSpy pressed(&round, &CustomRoundButton::MousePressed);
    round.SetActionId(12);
    Send(&round, QEvent::Enter);
    QTest::mouseClick(&round, Qt::LeftButton);
    round.SetActionId(4); // the bar changed mode
    Send(&round, QEvent::Leave);
    QTest::mouseClick(&round, Qt::LeftButton);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(enter.at(0).at(0).toUInt(), 12u);
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(pressed.at(0).at(0).toUInt(), 12u);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toUInt(), 12u);
    QCOMPARE(clicked.at(1).at(0).toUInt(), 4u);
    QCOMPARE(leave.at(0).at(0).toUInt(), 4u);
}

void TestWidgetsTiles::linkTilesSwapPicture_data()
{
    QTest::addColumn<bool>("vmFind");
    QTest::addColumn<int>("theme");
    for (bool vm : {false, true})
        for (int theme : {1, 2, 3, 0, 9})
            QTest::addRow("%s, theme %d", vm ? "vm find" : "advanced settings", theme) << vm << theme;
}

void TestWidgetsTiles::linkTilesSwapPicture()
{
    QFETCH(bool, vmFind);
    QFETCH(int, theme);
    gApp.nThemeCode = uint8_t(theme);
    std::unique_ptr<QPushButton> tile;
    QLabel* image = nullptr;
    if (vmFind) {
        auto* t = new CustomVMFindButton;
        // The label is a member of the concrete class, so it is fetched before the pointer is
        // stored as a plain QPushButton.
        image = t->m_pImageLabel;
        tile.reset(t);
    } else {
        auto* t = new CustomAdvancedSettingsButton;
        image = t->m_pImageLabel;
        tile.reset(t);
    }
    tile->show();
    QSignalSpy enter(tile.get(), SIGNAL(OnMouseEnter()));
    QSignalSpy leave(tile.get(), SIGNAL(OnMouseLeave()));
    QSignalSpy pressed(tile.get(), SIGNAL(MousePressed()));
    QSignalSpy clicked(tile.get(), SIGNAL(OnItemClicked()));
    const QString base = vmFind ? QStringLiteral("img_VMFind") : QStringLiteral("img_AdvancedSettings");
    // Unknown themes get an empty folder here, since ThemeFolder would answer "Rainbow" for them.
    const QString folder =
        theme >= 1 && theme <= 3 ? QStringLiteral(":/images/Res/%1/").arg(QLatin1String(ThemeFolder(theme))) : QString();

    Send(tile.get(), QEvent::Enter);
    if (folder.isEmpty())
        QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());
    else
        QCOMPARE(Shown(image), Picture(folder + base + QStringLiteral("Hover.png")));
    // The click falls between enter and leave, so the plain picture must return afterwards even
    // for a tile that was clicked.
    QTest::mouseClick(tile.get(), Qt::LeftButton);
    Send(tile.get(), QEvent::Leave);
    if (folder.isEmpty())
        QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());
    else
        QCOMPARE(Shown(image), Picture(folder + base + QStringLiteral(".png")));
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
}

} // namespace tst_widgets_tiles

// Widgets and pixmaps need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_widgets_tiles::TestWidgetsTiles)
#include "tst_widgets_tiles.moc"
