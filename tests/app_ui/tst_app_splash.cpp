// The splash window: settings it copies, its scale, the fade timing with the
// timers driven here, the device-loading thread, and device changes.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/startup/MainWindowSeam.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/ui/startup/WaitClass.h"
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QMovie>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <atomic>

namespace tst_app_splash {

namespace {

// The seam callbacks installed in initTestCase() raise these counters and nothing resets them.
// Tests therefore note the value beforehand and check the difference, which keeps them independent
// of their order.
int g_created = 0;
int g_refreshed = 0;
int g_relaidOut = 0;
int g_panelsSetUp = 0;
// Atomic so that it can be raised on one thread while the test thread reads it.
std::atomic<int> g_opticalReloads{0};

// Handed to the seam as its create callback. The window has no parent and no pointer to it is kept
// here, so the caller has to hold on to the result.
QWidget* CreateTestMainWindow()
{
    ++g_created;
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("TestMainWindow"));
    window->resize(300, 200);
    return window;
}

} // namespace

class TestAppSplash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void settingsCopied();
    void screenScale_data();
    void screenScale();
    void scaledForm();
    void themeImage_data();
    void themeImage();
    void fadeInStartsLoadOnTick41();
    void loadThenFadeOutOpensMainWindow();
    void deviceChanges();
    void dpiChange();
    void destroyedWhileLoadWaits();

private:
    // Works only after SetStartupValues() has filled gApp.strProductKey. Each call opens its own
    // handle, so tests sync after writing to let the handle used by the splash see the new values.
    std::unique_ptr<QSettings> Settings() { return platform::OpenRegistryKey(gApp.strProductKey); }
};

void TestAppSplash::initTestCase()
{
    InitProgramResources();
    RegisterProgramFonts();
    // Must come before the first Settings() call, which needs the product key set here.
    SetStartupValues(QCoreApplication::applicationDirPath());
    MainWindowSeam seam;
    seam.create = CreateTestMainWindow;
    seam.refreshVisiblePageDrives = [](QWidget*) { ++g_refreshed; };
    seam.applyWindowStateToPages = [](QWidget*) { ++g_relaidOut; };
    seam.setupFloatingPanels = [](QWidget*) { ++g_panelsSetUp; };
    // Installed once for the whole run. The callbacks only create a plain widget or count, so the
    // tests can tell exactly which one the splash used.
    InstallMainWindowSeam(seam);
    pfnRecreateOpticalDriveInfo = [] { ++g_opticalReloads; };
}

// QtTest runs this before each test function and again before each data row, so no row sees the
// settings, scale or theme of the one before.
void TestAppSplash::init()
{
    auto settings = Settings();
    settings->clear();
    platform::SyncSettings(*settings);
    StartupScale = 1.0f;
    gApp.nThemeCode = 2;
    // Opening the main window sets this byte to 1, so it has to be cleared for the next test.
    gApp.bMainWindowCreated = 0;
}

// Keys missing after init() and a stored MMVal of 0 both have to end in the defaults, 90 and 2000.
// Later non-zero values are taken as they are.
void TestAppSplash::settingsCopied()
{
    auto settings = Settings();
    settings->setValue(QStringLiteral("MMVal"), 0);
    settings->setValue(QStringLiteral("LabService"), true);
    // Stored as text rather than as a bool, to show that the word is read as switched on too.
    settings->setValue(QStringLiteral("LowMemoryWarning"), QStringLiteral("true"));
    platform::SyncSettings(*settings);
    {
        QWaitClass splash;
        QCOMPARE(gApp.nMemoryLoadLimit, 90u);
        QCOMPARE(gApp.nBadSectorLimit, 2000u);
        QCOMPARE(int(gApp.bLabService), 1);
        QCOMPARE(int(gApp.bCompanyLogo), 0);
        QCOMPARE(int(gApp.bLowMemoryWarning), 1);
        // The global pointer follows the life of the splash. The constructor sets it and the
        // destructor clears it, which is why the first splash lives in a scope of its own.
        QCOMPARE(gApp.pWaitClass, &splash);
    }
    QVERIFY(gApp.pWaitClass == nullptr);

    settings->setValue(QStringLiteral("MMVal"), 75);
    settings->setValue(QStringLiteral("BadSectorCount"), 64);
    platform::SyncSettings(*settings);
    QWaitClass splash;
    QCOMPARE(gApp.nMemoryLoadLimit, 75u);
    QCOMPARE(gApp.nBadSectorLimit, 64u);
}

// Scales of 1.1 and 1.3 are raised to 1.25 and 1.5, while 0.75, 1.25 and 1.6 pass unchanged. With
// the switch off the result is 1.0 whatever start-up found, and a start-up scale of 0 also becomes
// 1.0.
void TestAppSplash::screenScale_data()
{
    QTest::addColumn<float>("startupScale");
    QTest::addColumn<QVariant>("resize");
    QTest::addColumn<float>("expected");
    QTest::newRow("1.1 rounds to 1.25") << 1.1f << QVariant(true) << 1.25f;
    QTest::newRow("1.3 rounds to 1.5") << 1.3f << QVariant(true) << 1.5f;
    QTest::newRow("1.6 stays") << 1.6f << QVariant(true) << 1.6f;
    QTest::newRow("1.25 stays") << 1.25f << QVariant(true) << 1.25f;
    QTest::newRow("0.75 stays") << 0.75f << QVariant(true) << 0.75f;
    QTest::newRow("switch off") << 1.6f << QVariant(false) << 1.0f;
    QTest::newRow("start-up did not scale") << 0.0f << QVariant(false) << 1.0f;
    QTest::newRow("never 0 when switched on later") << 0.0f << QVariant(true) << 1.0f;
    // An invalid QVariant means that the key is not written at all, which has to count as switched
    // on.
    QTest::newRow("missing switch scales") << 1.5f << QVariant() << 1.5f;
}

void TestAppSplash::screenScale()
{
    QFETCH(float, startupScale);
    QFETCH(QVariant, resize);
    QFETCH(float, expected);
    auto settings = Settings();
    if (resize.isValid())
        settings->setValue(QStringLiteral("ResizeAppforDPI"), resize);
    platform::SyncSettings(*settings);
    // Set before the splash is built, because the constructor works out gApp.fScaleFactor from it.
    StartupScale = startupScale;
    QWaitClass splash;
    QCOMPARE(gApp.fScaleFactor, expected);
    QCOMPARE(int(gApp.bResizeForDpi), resize.isValid() ? int(resize.toBool()) : 1);
}

// The store is empty here, so the missing switch counts as on and 1.5 applies. The expected
// numbers are whole pixels with the fraction dropped: 654 by 396 is 436 by 264 times 1.5, and a
// height of 5 would give 7.5, shown as 7.
void TestAppSplash::scaledForm()
{
    StartupScale = 1.5f;
    QWaitClass splash;
    QCOMPARE(splash.size(), QSize(654, 396));
    QCOMPARE(splash.ImageLabel->geometry(), QRect(0, 0, 654, 396));
    QCOMPARE(splash.ProgressLabel->geometry(), QRect(75, 307, 507, 7));
    QCOMPARE(splash.label->geometry(), QRect(75, 319, 507, 37));
    QCOMPARE(splash.label->text(), QStringLiteral("Initializing Veltran Zudev Ororudod..."));
    QVERIFY(splash.CopyrightLabel->isHidden());
    QCOMPARE(splash.windowOpacity(), 0.0);
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
}

void TestAppSplash::themeImage_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("hasImage");
    QTest::addColumn<QColor>("textColour");
    QTest::newRow("vibrant") << 3 << true << QColor(255, 255, 255);
    QTest::newRow("dark") << 2 << true << QColor(255, 255, 255);
    QTest::newRow("light") << 1 << true << QColor(0, 0, 0);
    QTest::newRow("no theme") << 0 << false << QColor(0, 0, 0);
}

// The theme code is read while the splash is built, so it is set first.
void TestAppSplash::themeImage()
{
    QFETCH(int, theme);
    QFETCH(bool, hasImage);
    QFETCH(QColor, textColour);
    gApp.nThemeCode = uint8_t(theme);
    QWaitClass splash;
    // The pointer is null when the label has no pixmap, as with theme 0, so it is tested before
    // isNull() is called on it.
    const QPixmap* image = splash.ImageLabel->pixmap();
    QCOMPARE(image && !image->isNull(), hasImage);
    if (hasImage)
        QCOMPARE(image->size(), QSize(872, 528));
    QCOMPARE(splash.label->palette().color(QPalette::Inactive, QPalette::WindowText), textColour);
}

// Tick n shows (n - 1) * 0.1, so tick 1 gives 0.0 and tick 6 gives 0.5. The load must start once,
// on tick 41 and not earlier.
void TestAppSplash::fadeInStartsLoadOnTick41()
{
    QWaitClass splash;
    QVERIFY(splash.LoadTimer()->isActive());
    QCOMPARE(splash.LoadTimer()->interval(), 50);
    // The real timer is stopped so that only the calls below count as ticks.
    splash.LoadTimer()->stop();
    splash.DeviceLoader().nStartDelayMs = 0;
    QSignalSpy disabled(&splash, &QWaitClass::WidgetDisable);

    // Each tick shows the counter's value before adding 0.1.
    splash.OnTimerLoadSlot();
    QCOMPARE(splash.windowOpacity(), 0.0);
    for (int tick = 2; tick <= 6; ++tick)
        splash.OnTimerLoadSlot();
    QVERIFY(qAbs(splash.windowOpacity() - 0.5) < 0.01);
    for (int tick = 7; tick <= 40; ++tick)
        splash.OnTimerLoadSlot();
    // Forty additions of 0.1 stay just under 4.0 in floating point, so one more tick is needed
    // before the load starts.
    QVERIFY(splash.FadeInCounter() < 4.0f);
    // The counter is well above 1 by now, but Qt limits window opacity to the range 0 to 1.
    QCOMPARE(splash.windowOpacity(), 1.0);
    QVERIFY(splash.FadeOutTimer() == nullptr);
    QCOMPARE(disabled.count(), 0);
    // Neither running nor finished means that the thread was never started.
    QVERIFY(!splash.DeviceLoader().isRunning() && !splash.DeviceLoader().isFinished());
    QVERIFY(splash.ProgressLabel->movie() == nullptr);

    splash.OnTimerLoadSlot(); // the 41st tick
    QCOMPARE(disabled.count(), 1);
    QVERIFY(splash.FadeOutTimer() != nullptr);
    // The fade-out timer already exists, with its counter at 3.0, but stays idle until the load
    // has completed.
    QVERIFY(!splash.FadeOutTimer()->isActive());
    QCOMPARE(splash.FadeOutCounter(), 3.0f);
    // A short load may be over before this line runs, so both states are accepted.
    QVERIFY(splash.DeviceLoader().isRunning() || splash.DeviceLoader().isFinished());
    QVERIFY(splash.ProgressLabel->movie() != nullptr);
    QVERIFY(splash.ProgressLabel->movie()->isValid());
    // Lets the thread end before the splash goes out of scope.
    QVERIFY(splash.DeviceLoader().wait(30000));
}

void TestAppSplash::loadThenFadeOutOpensMainWindow()
{
    const int createdBefore = g_created;
    const int panelsBefore = g_panelsSetUp;
    const int opticalBefore = g_opticalReloads;
    QWaitClass splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    splash.LoadTimer()->stop();
    splash.DeviceLoader().nStartDelayMs = 0;
    // Set to 1 so that the clearing checked after the load can be seen.
    gApp.bRaidMode = 1;
    gApp.bBitLockerMode = 1;
    // Counted on this thread: the loader emits from its own thread, and a spy
    // connected directly would be written there while this thread reads it.
    int loaded = 0;
    QObject here;
    QObject::connect(&splash.DeviceLoader(), &QThreadDevicesLoad::OnLoadingDevices, &here, [&loaded] { ++loaded; },
                     Qt::QueuedConnection);
    for (int tick = 0; tick < 41; ++tick)
        splash.OnTimerLoadSlot();

    // Completion reaches the splash through the queued connection, which
    // starts the fade-out.
    QTRY_COMPARE_WITH_TIMEOUT(loaded, 1, 30000);
    QCOMPARE(g_opticalReloads - opticalBefore, 1);
    QTRY_VERIFY(splash.FadeOutTimer()->isActive());
    // The new list is installed, with the routing bytes cleared, on this thread.
    QCOMPARE(int(gApp.bRaidMode), 0);
    QCOMPARE(int(gApp.bBitLockerMode), 0);
    QCOMPARE(splash.FadeOutTimer()->interval(), 50);
    QVERIFY(splash.ProgressLabel->movie()->state() != QMovie::Running);
    // From here the fade-out is driven by hand, so the real timer must not add ticks while the
    // checks run.
    splash.FadeOutTimer()->stop();

    for (int tick = 1; tick <= 30; ++tick)
        splash.OnTimerSlot();
    QVERIFY(splash.isVisible());
    QCOMPARE(g_created, createdBefore);

    // Taken while the splash is still visible, to compare with what it saves when it hides.
    const QRect geometry = splash.geometry();
    splash.OnTimerSlot(); // the 31st tick
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.SavedGeometry(), geometry);
    QCOMPARE(g_created, createdBefore + 1);
    QCOMPARE(g_panelsSetUp, panelsBefore + 1);
    QCOMPARE(int(gApp.bMainWindowCreated), 1);
    QVERIFY(splash.MainWindowWidget() && splash.MainWindowWidget()->isVisible());
    QCOMPARE(splash.FadeOutCounter(), 0.0f);

    // A further fade-out (after another load) opens no second main window.
    splash.OnTimerSlot();
    QCOMPARE(g_created, createdBefore + 1);
}

void TestAppSplash::deviceChanges()
{
    QWaitClass splash;
    splash.LoadTimer()->stop();
    splash.DeviceLoader().nStartDelayMs = 0;
    const int refreshedBefore = g_refreshed;
    QSignalSpy disabled(&splash, &QWaitClass::WidgetDisable);

    // Hidden splash, no main window: only the flag.
    splash.OnStorageDeviceChanged();
    QCOMPARE(int(gApp.bDevicesChanged), 1);
    QCOMPARE(disabled.count(), 0);
    QVERIFY(!splash.DeviceLoader().isRunning() && !splash.DeviceLoader().isFinished());

    // Visible splash (start-up still loading): the splash's own load runs.
    splash.show();
    // Counted on this thread (the loader emits on its own).
    int loaded = 0;
    QObject here;
    QObject::connect(&splash.DeviceLoader(), &QThreadDevicesLoad::OnLoadingDevices, &here, [&loaded] { ++loaded; },
                     Qt::QueuedConnection);
    splash.OnStorageDeviceChanged();
    splash.OnStorageDeviceChanged(); // a running load is not started twice
    // Each change asks the widgets to be disabled, even when the load is already running, so two
    // calls give two signals but only one load.
    QCOMPARE(disabled.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(loaded >= 1, 30000);
    QVERIFY(splash.DeviceLoader().wait(30000));
    // Delivers whatever is still queued, so a second load would show up as loaded being 2.
    QCoreApplication::processEvents();
    QCOMPARE(loaded, 1);
    QCOMPARE(g_refreshed, refreshedBefore);

    // Main window open, splash hidden: the pages reload, not the splash.
    for (int tick = 0; tick < 31; ++tick)
        splash.OnTimerSlot();
    QVERIFY(splash.MainWindowWidget());
    QVERIFY(!splash.isVisible());
    // Drops the two earlier signals, so the check below sees only the last change.
    disabled.clear();
    splash.OnStorageDeviceChanged();
    QCOMPARE(g_refreshed, refreshedBefore + 1);
    QCOMPARE(disabled.count(), 0);
}

// A change of DPI always recomputes the scale with the same rounding as at construction, 1.1 to
// 1.25, but lays out the pages only once a main window exists.
void TestAppSplash::dpiChange()
{
    auto settings = Settings();
    settings->setValue(QStringLiteral("ResizeAppforDPI"), true);
    platform::SyncSettings(*settings);
    StartupScale = 1.0f;
    QWaitClass splash;
    const int relaidBefore = g_relaidOut;
    StartupScale = 1.1f;
    splash.OnScreenDpiChanged(); // before the main window: only the scale
    QCOMPARE(gApp.fScaleFactor, 1.25f);
    QCOMPARE(g_relaidOut, relaidBefore);

    for (int tick = 0; tick < 31; ++tick)
        splash.OnTimerSlot();
    QVERIFY(splash.MainWindowWidget());
    StartupScale = 2.0f;
    splash.OnScreenDpiChanged();
    QCOMPARE(gApp.fScaleFactor, 2.0f);
    QCOMPARE(g_relaidOut, relaidBefore + 1);
}

// The destructor ends the start delay at once instead of waiting it out.
void TestAppSplash::destroyedWhileLoadWaits()
{
    const int opticalBefore = g_opticalReloads;
    QElapsedTimer timer;
    {
        QWaitClass splash;
        splash.LoadTimer()->stop();
        // A delay of 60 seconds against a limit of 10 shows that the destructor cut it short.
        splash.DeviceLoader().nStartDelayMs = 60000;
        splash.GetDriveRefresh();
        // The thread has to be running, or the destructor would have nothing to interrupt.
        QTRY_VERIFY(splash.DeviceLoader().isRunning());
        // Started as the last step in the scope, so it measures little but the destructor.
        timer.start();
    }
    QVERIFY(timer.elapsed() < 10000);
    // An interrupted load must end without doing its work, so the reload hook is not called.
    QCOMPARE(int(g_opticalReloads), opticalBefore);
}

} // namespace tst_app_splash

QTEST_MAIN(tst_app_splash::TestAppSplash)
#include "tst_app_splash.moc"
