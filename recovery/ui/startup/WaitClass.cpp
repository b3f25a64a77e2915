/*
 * Shows a splash that fades in, has a worker thread build the drive list, fades out and then opens
 * the main window through MainWindowSeam. Two 50 ms timers drive the fades, and the thread's
 * queued OnLoadingDevices signal leads from the load to the fade-out. The finished list passes
 * between the threads under the loader's mutex and is installed on the user-interface thread.
 * Later device changes enter the same path again, with gApp.bMainWindowCreated keeping the main
 * window from being created twice.
 */
#include "recovery/ui/startup/WaitClass.h"

#include "platform/DeviceMonitor.h"
#include "platform/Settings.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/startup/MainWindowSeam.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/disk/DeviceLoad.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMovie>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>

// ---- Device loading ---------------------------------------------------

QThreadDevicesLoad::~QThreadDevicesLoad()
{
    // The thread has to end before the list is freed, because run() may still be writing it, and
    // before QThread's own destructor, which must not meet a running thread. A pause is cut short;
    // a build already under way is waited for to its end.
    Abort();
    wait();
    FreeDriveList(m_builtList);
}

// Ownership moves to the caller: the member is reset to an empty list, so neither the next run()
// nor the destructor frees what was handed out. The lock may block briefly, as run() still holds
// the mutex while it emits its signal.
DriveList QThreadDevicesLoad::TakeBuiltList()
{
    QMutexLocker lock(&mutex);
    DriveList list = m_builtList;
    m_builtList = DriveList();
    return list;
}

// run() holds the mutex except while it waits. An Abort that falls between its first check and the
// wait therefore blocks here until the wait has begun, and the wake is not lost. The flag is not
// cleared again, so later starts return without loading.
void QThreadDevicesLoad::Abort()
{
    m_abort = true;
    QMutexLocker lock(&mutex);
    waitCondition.wakeAll();
}

void QThreadDevicesLoad::run()
{
    QMutexLocker lock(&mutex);
    if (m_abort)
        return;
    // The pause lets the splash show; the owner's destructor ends it early.
    if (nStartDelayMs > 0)
        waitCondition.wait(&mutex, static_cast<unsigned long>(nStartDelayMs));
    // The wait returns on a timeout and on a wake alike; the flag tells the two apart.
    if (m_abort)
        return;

    // The drive list is built here, off to the side; the splash installs it
    // on the user-interface thread when this thread reports (OnInitialize).
    DriveList built = BuildDeviceLists();
    // A list from an earlier run that was not taken is freed before it is replaced.
    FreeDriveList(m_builtList);
    m_builtList = built;
    // Optical drives (installed by the optical-drive code when it is part of
    // the program).
    if (pfnRecreateOpticalDriveInfo)
        pfnRecreateOpticalDriveInfo();

    emit OnLoadingDevices();
}

// ---- Splash window ----------------------------------------------------

QWaitClass::QWaitClass(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    gApp.pWaitClass = this;

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    m_fadeIn = 0.0f;
    gApp.bDevicesChanged = 0;
    // The window is fully transparent when first shown, until the fade-in ticks raise its opacity.
    setWindowOpacity(0.0);

    const bool lightText = gApp.nThemeCode == 2 || gApp.nThemeCode == 3;
    const QColor textColour = lightText ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // All three colour groups are set so that the text keeps its colour when the splash loses
    // focus or is disabled.
    for (QLabel* textLabel : {label, CopyrightLabel}) {
        QPalette pal = textLabel->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setBrush(group, QPalette::WindowText, textColour);
        textLabel->setPalette(pal);
    }
    QFont copyrightFont(QStringLiteral("Roboto"));
    copyrightFont.setPointSize(9);
    CopyrightLabel->setFont(copyrightFont);
    QFont labelFont(QStringLiteral("Roboto"));
    labelFont.setPointSize(10);
    label->setFont(labelFont);
    label->setText(tr("Initializing Veltran Zudev Ororudod..."));

    {
        auto settings = platform::OpenRegistryKey(gApp.strProductKey);
        gApp.bLabService = settings->value(QStringLiteral("LabService"), false).toBool() ? 1 : 0;
        gApp.bCompanyLogo = settings->value(QStringLiteral("CompanyLogo"), false).toBool() ? 1 : 0;
        const int badSectors = settings->value(QStringLiteral("BadSectorCount"), 0).toInt();
        // A missing, non-numeric or zero value gives the default of 2000; the memory limit below
        // falls back to 90 in the same way.
        gApp.nBadSectorLimit = badSectors == 0 ? 2000u : uint32_t(badSectors);
        gApp.bLowMemoryWarning = settings->value(QStringLiteral("LowMemoryWarning"), false).toBool() ? 1 : 0;
        const uint memoryLimit = settings->value(QStringLiteral("MMVal"), 0u).toUInt();
        gApp.nMemoryLoadLimit = memoryLimit == 0 ? 90u : memoryLimit;
    }

    // Has to come before the style sheets and ScaleSplashToScreen, which both depend on
    // gApp.fScaleFactor.
    ApplyScreenScale();

    // The scaled style sheets follow the scale factor fixed just above.
    { ScrollBarStyleSheet sheets; }

    m_loadTimer = new QTimer(this);
    m_loadTimer->start(50);
    connect(m_loadTimer, &QTimer::timeout, this, &QWaitClass::OnTimerLoadSlot);
    // The signal is emitted on the worker thread; the queued connection makes OnInitialize run on
    // the user-interface thread, where widgets may be touched.
    connect(&m_deviceLoader, &QThreadDevicesLoad::OnLoadingDevices, this, &QWaitClass::OnInitialize,
            Qt::QueuedConnection);

    ScaleSplashToScreen();

    ImageLabel->setScaledContents(true);
    QString splash;
    switch (gApp.nThemeCode) {
    case 3: splash = QStringLiteral(":/images/Res/Rainbow/img_ZudevOrorudodSplash.png"); break;
    case 2: splash = QStringLiteral(":/images/Res/Dark/img_ZudevOrorudodSplash.png"); break;
    case 1: splash = QStringLiteral(":/images/Res/Light/img_ZudevOrorudodSplash.png"); break;
    default: break; // no image: an empty label
    }
    if (!splash.isEmpty())
        ImageLabel->setPixmap(QPixmap(splash));

    label->setAttribute(Qt::WA_TranslucentBackground);
    ProgressLabel->setAttribute(Qt::WA_TranslucentBackground);
    ProgressLabel->setScaledContents(true);

    setWindowTitle(tr("Veltran Zudev Ororudod"));
    CopyrightLabel->hide();
    setAttribute(Qt::WA_TranslucentBackground);

    // Session changes have no counterpart here; the screens' DPI changes are
    // followed through Qt's screen signals.
    WatchScreens();
}

QWaitClass::~QWaitClass()
{
    // The loader is stopped first, so no build is running while the main window is torn down. The
    // QPointer is null if that window is already gone, and deleting null does nothing.
    m_deviceLoader.Abort();
    m_deviceLoader.wait();
    delete m_mainWindow.data();
    if (gApp.pWaitClass == this)
        gApp.pWaitClass = nullptr;
}

void QWaitClass::ApplyScreenScale()
{
    // Start-up leaves StartupScale at 0.0 when it did not scale; that reads
    // as 1.0 so that the scale factor is never 0.
    float scale = StartupScale > 0.0f ? StartupScale : 1.0f;
    // For example 110 DPI gives 1.146, which becomes 1.25, and 130 DPI gives 1.354, which becomes
    // 1.5. Exactly 1.0 or 1.25, and 1.5 or more, pass unchanged.
    if (scale > 1.0f && scale < 1.25f)
        scale = 1.25f;
    else if (scale > 1.25f && scale < 1.5f)
        scale = 1.5f;
    gApp.fScaleFactor = scale;

    auto settings = platform::OpenRegistryKey(gApp.strProductKey);
    const bool resize = settings->value(QLatin1String(settingkey::kResizeAppforDPI), true).toBool();
    if (!resize)
        gApp.fScaleFactor = 1.0f;
    gApp.bResizeForDpi = resize ? 1 : 0;
}

// Multiplies the current geometry, so it must run once, on the form's unscaled sizes; a second
// call would scale again. Results are truncated: at 1.25 the 436 x 264 form becomes 545 x 330 and
// a label's y of 213 becomes 266.
void QWaitClass::ScaleSplashToScreen()
{
    const float f = gApp.fScaleFactor;
    auto scaled = [f](int v) { return int(float(v) * f); };
    setFixedSize(scaled(width()), scaled(height()));
    for (QLabel* l : {ProgressLabel, label, CopyrightLabel}) {
        l->resize(scaled(l->width()), scaled(l->height()));
        l->move(scaled(l->x()), scaled(l->y()));
    }
    ImageLabel->resize(scaled(ImageLabel->width()), scaled(ImageLabel->height()));
    ImageLabel->move(0, 0);
    CopyrightLabel->hide();
}

// The counter runs to 4.0 in steps of 0.1, about 40 ticks or two seconds. Qt limits opacity to
// 1.0, so the splash is opaque after about ten ticks and simply stays up for the rest.
void QWaitClass::OnTimerLoadSlot()
{
    setWindowOpacity(m_fadeIn);
    m_fadeIn = float(double(m_fadeIn) + 0.1);
    if (m_fadeIn < 4.0f)
        return;

    m_progressMovie.reset(new QMovie(QStringLiteral(":/images/Resources/img_InitProgress.gif")));
    ProgressLabel->setMovie(m_progressMovie.get());
    m_progressMovie->start();
    m_fadeOut = 3.0f;
    if (!m_fadeOutTimer)
        m_fadeOutTimer = new QTimer(this);
    m_loadTimer->stop();
    StartDeviceLoad();
}

// Each start passes through the pause in run() again, so a refresh is delayed by nStartDelayMs
// too.
void QWaitClass::StartDeviceLoad()
{
    emit WidgetDisable();
    m_deviceLoader.start(QThread::InheritPriority); // does nothing while it runs
}

void QWaitClass::GetDriveRefresh()
{
    StartDeviceLoad();
}

void QWaitClass::OnInitialize()
{
    // Routing bytes cleared, the new drive list swapped in whole.
    InstallDeviceLists(m_deviceLoader.TakeBuiltList());
    if (m_progressMovie)
        m_progressMovie->stop();
    // The timer exists only once the fade-in has finished; a load that ends earlier just installs
    // its list. The unique connection keeps repeated loads from attaching the slot twice.
    if (m_fadeOutTimer) {
        connect(m_fadeOutTimer, &QTimer::timeout, this, &QWaitClass::OnTimerSlot, Qt::UniqueConnection);
        m_fadeOutTimer->start(50);
    }
}

// From 3.0 the splash stays opaque for about 20 ticks, then fades over about ten. After a later
// reload the counter is already 0.0, so one tick passes straight through, skips the window
// creation and stops the timer.
void QWaitClass::OnTimerSlot()
{
    setWindowOpacity(m_fadeOut);
    m_fadeOut = float(double(m_fadeOut) - 0.1);
    if (m_fadeOut > 0.0f)
        return;

    QPoint position = pos();
    position.setX(qMax(0, position.x()));
    position.setY(qMax(0, position.y()));
    // screenAt gives null for a point on no screen; indexOf then returns -1 and the first screen
    // is used.
    int screenNumber = QGuiApplication::screens().indexOf(QGuiApplication::screenAt(position));
    if (screenNumber < 0)
        screenNumber = 0;
    m_savedGeometry = geometry();
    hide();

    if (!gApp.bMainWindowCreated) {
        const MainWindowSeam& seam = CurrentMainWindowSeam();
        m_mainWindow = seam.create();
        seam.moveToScreenCenter(m_mainWindow, screenNumber);
        m_mainWindow->activateWindow();
        // Set before show() and the seam calls after it, so a timer tick delivered during them
        // cannot create a second window.
        gApp.bMainWindowCreated = 1;
        m_mainWindow->show();
        seam.setupFloatingPanels(m_mainWindow);
        seam.runAutoUpdateCheck(m_mainWindow);
    }

    m_fadeOut = 0.0f;
    if (m_fadeOutTimer)
        m_fadeOutTimer->stop();
}

void QWaitClass::OnStorageDeviceChanged()
{
    gApp.bDevicesChanged = 1;
    // A hidden splash starts no load of its own; an existing main window is told to refresh its
    // visible page either way.
    if (isVisible())
        StartDeviceLoad();
    if (m_mainWindow)
        CurrentMainWindowSeam().refreshVisiblePageDrives(m_mainWindow);
}

void QWaitClass::OnScreenDpiChanged()
{
    ApplyScreenScale();
    if (m_mainWindow)
        CurrentMainWindowSeam().applyWindowStateToPages(m_mainWindow);
}

void QWaitClass::WatchScreens()
{
    auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &QWaitClass::OnScreenDpiChanged,
                Qt::UniqueConnection);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    // Screens connected later get the same handler as those present now.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
}

void QWaitClass::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Device notifications are registered once per process, the first time
    // the splash shows; a monitor that cannot start is ignored.
    static bool registered = false;
    if (!registered) {
        registered = true;
        m_deviceMonitor.reset(new platform::DeviceMonitor);
        connect(m_deviceMonitor.get(), &platform::DeviceMonitor::DeviceArrived, this,
                &QWaitClass::OnStorageDeviceChanged);
        connect(m_deviceMonitor.get(), &platform::DeviceMonitor::DeviceRemoved, this,
                &QWaitClass::OnStorageDeviceChanged);
        m_deviceMonitor->Start();
    }
}

void QWaitClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The frameless window is dragged by hand. With the cursor at (500, 300) and the corner at
        // (400, 250) the offset is (100, 50); moving the cursor to (520, 310) puts the corner at
        // (420, 260).
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
        event->accept();
    }
}

void QWaitClass::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void QWaitClass::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
}

void QWaitClass::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Pixels set to color1 stay visible and color0 is cut away. With corner radii of 0 the mask
    // covers the whole rectangle. The painter ends before setMask uses the bitmap.
    QBitmap mask(size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setBrush(Qt::color1);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(rect(), 0, 0);
    painter.end();
    setMask(mask);
}

#include "moc_WaitClass.cpp"
