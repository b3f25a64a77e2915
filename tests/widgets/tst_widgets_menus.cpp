// The drop-down menus: where they open beside Qt's position, which signals
// they send on opening and closing, the page colours applied and kept, and
// the transparent frameless pop-ups.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/PopupMenus.h"

#include <QApplication>
#include <QSignalSpy>
#include "tests/app_ui/OffscreenLeaks.h"

#include <QtTest>

class MainWindow;

namespace tst_widgets_menus {


namespace {
// Where Qt has placed a widget when its show event arrives (before the
// widget's own handler runs).
class ShownAt : public QObject {
public:
    QPoint position{-1, -1};
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            position = static_cast<QWidget*>(watched)->pos();
        return false;
    }
};
} // namespace

class TestWidgetMenus : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void placementBesideQtPosition_data();
    void placementBesideQtPosition();
    void popupMenuReportsOpenAndClose();
    void pageColoursAppliedOrKept();
    void scanProgressPageFollowsItsTask();
    void driveInfoMenuAsksForItsDrive();
    void navigationMenuReportsHideOnce();
    void transparentFramelessPopups();

private:
    QWidget m_fakeMainWindow;
};

void TestWidgetMenus::init()
{
    gApp.nThemeCode = 3;
    // Only the presence of a main window matters to the menus.
    gApp.pMainWindow = reinterpret_cast<MainWindow*>(&m_fakeMainWindow);
}

void TestWidgetMenus::cleanup()
{
    gApp.pMainWindow = nullptr;
    PopupMenu::pfnScanProgressTaskPageId = nullptr;
}

void TestWidgetMenus::placementBesideQtPosition_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ownerHeight");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("PopupMenu") << 0 << 40 << QPoint(-5, 10);
    QTest::newRow("CustomPopupMenu, owner 60 high") << 1 << 60 << QPoint(0, -60 + 20);
    QTest::newRow("DriveInfoPopupMenu, tile 120 high") << 2 << 120 << QPoint(-250, -32 + 120);
}

void TestWidgetMenus::placementBesideQtPosition()
{
    QFETCH(int, kind);
    QFETCH(int, ownerHeight);
    QFETCH(QPoint, offset);
    QWidget owner;
    owner.resize(100, ownerHeight);
    std::unique_ptr<QMenu> menu;
    if (kind == 0)
        menu.reset(new PopupMenu(&owner, 9));
    else if (kind == 1)
        menu.reset(new CustomPopupMenu(&owner));
    else
        menu.reset(new DriveInfoPopupMenu(&owner));
    menu->addAction(QStringLiteral("Item"));
    ShownAt shownAt;
    menu->installEventFilter(&shownAt);
    menu->popup(QPoint(400, 300));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(shownAt.position != QPoint(-1, -1));
    QCOMPARE(menu->pos(), shownAt.position + offset);
    menu->hide();
}

void TestWidgetMenus::popupMenuReportsOpenAndClose()
{
    QWidget owner;
    PopupMenu menu(&owner, 9);
    menu.addAction(QStringLiteral("Item"));
    QSignalSpy shown(&menu, &PopupMenu::EventMenuShow);
    menu.popup(QPoint(100, 100));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(shown.count(), 1);
    menu.hide();
    QCOMPARE(shown.count(), 2);
}

void TestWidgetMenus::pageColoursAppliedOrKept()
{
    QWidget owner;
    PopupMenu menu(&owner, 8);
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu {background-color:#B77F89;")));
    QVERIFY(menu.styleSheet().contains(QLatin1String("QMenu::item:disabled{background-color:#B77F89;color:#89A2B8;")));
    const QString page8 = menu.styleSheet();
    menu.ApplyPageColours(20);
    QCOMPARE(menu.styleSheet(), page8);
    menu.ApplyPageColours(17);
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu {background-color:#347A76;color:#BEE6E4;")));

    // Before the main window exists every page has the result page's colour.
    gApp.pMainWindow = nullptr;
    menu.ApplyPageColours(20);
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu {background-color:#596B9F;")));
    // Another theme code keeps the sheet.
    gApp.nThemeCode = 0;
    menu.ApplyPageColours(8);
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu {background-color:#596B9F;")));
}

void TestWidgetMenus::scanProgressPageFollowsItsTask()
{
    static int task = 0;
    PopupMenu::pfnScanProgressTaskPageId = [] { return task; };
    QWidget owner;
    task = 22;
    PopupMenu menu(&owner, 11);
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu {background-color:#789D6D;color:#ECFBE8;")));
    task = 16;
    menu.ApplyPageColours(11);
    QVERIFY(menu.styleSheet().startsWith(QLatin1String("QMenu {background-color:#216CA4;color:#E2EAFF;")));
}

void TestWidgetMenus::driveInfoMenuAsksForItsDrive()
{
    QWidget tile;
    tile.resize(200, 90);
    DriveInfoPopupMenu menu(&tile);
    menu.SetDriveNumber(130);
    QSignalSpy asked(&menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow));
    bool visibleWhenAsked = true;
    connect(&menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow), this, [&](uint) {
        visibleWhenAsked = menu.isVisible();
        menu.addAction(QStringLiteral("Disk 2: 500 GB")); // the page fills the menu here
    });
    menu.popup(QPoint(600, 200));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first().first().toUInt(), 130u);
    QVERIFY(!visibleWhenAsked);
    QCOMPARE(menu.actions().size(), 1);
    menu.hide();
}

void TestWidgetMenus::navigationMenuReportsHideOnce()
{
    QWidget entry;
    entry.resize(150, 40);
    CustomPopupMenu menu(&entry);
    menu.addAction(QStringLiteral("Item"));
    QSignalSpy hidden(&menu, &CustomPopupMenu::MenuHide);
    menu.popup(QPoint(100, 100));
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(hidden.count(), 0);
    menu.close();
    QCOMPARE(hidden.count(), 1);
}

void TestWidgetMenus::transparentFramelessPopups()
{
    QWidget owner;
    CustomPopupMenu navigation(&owner);
    DriveInfoPopupMenu info(&owner);
    PopupMenu plain(&owner, 9);
    for (QMenu* menu : {static_cast<QMenu*>(&navigation), static_cast<QMenu*>(&info)}) {
        QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(menu->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(menu->styleSheet(), QStringLiteral("background:transparent;"));
        QVERIFY(menu->hasMouseTracking());
    }
    QVERIFY(plain.hasMouseTracking());
}

} // namespace tst_widgets_menus

QTEST_MAIN(tst_widgets_menus::TestWidgetMenus)
#include "tst_widgets_menus.moc"
