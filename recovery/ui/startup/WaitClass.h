#pragma once
#include "recovery/disk/DriveRecords.h"
// The start-up splash window and its device-loading thread. The splash fades
// in, loads the devices on QThreadDevicesLoad, fades out and opens the main
// window; it then stays alive, hidden, to follow device changes and changes
// of the screen's DPI for the rest of the run.
#include "recovery/ui/startup/WaitDlgForm.h"

#include <QDialog>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <memory>

class QMovie;
class QTimer;
namespace platform { class DeviceMonitor; }

class QThreadDevicesLoad : public QThread {
    Q_OBJECT
public:
    explicit QThreadDevicesLoad(QObject* parent = nullptr) : QThread(parent) {}
    ~QThreadDevicesLoad() override;

    // Ends a pending start delay at once and skips the load that would follow.
    void Abort();
    // UI thread, after OnLoadingDevices: hands over the list built by run().
    DriveList TakeBuiltList();

    QMutex mutex;
    QWaitCondition waitCondition;
    // Pause before the load starts (the splash shows meanwhile).
    int nStartDelayMs = 2000;

signals:
    void OnLoadingDevices();

public slots:
    void OnDriveLoad() {}

protected:
    void run() override;

private:
    std::atomic<bool> m_abort{false};
    DriveList m_builtList; // guarded by mutex
};

class QWaitClass : public QDialog, public Ui::WaitDlg {
    Q_OBJECT
public:
    explicit QWaitClass(QWidget* parent = nullptr);
    ~QWaitClass() override;

    // GlobalApp::fScaleFactor from StartupScale (1.0 < s < 1.25 becomes 1.25,
    // 1.25 < s < 1.5 becomes 1.5), or 1.0 when "ResizeAppforDPI" is off.
    void ApplyScreenScale();
    void ScaleSplashToScreen();

    QThreadDevicesLoad& DeviceLoader() { return m_deviceLoader; }
    QTimer* LoadTimer() const { return m_loadTimer; }
    QTimer* FadeOutTimer() const { return m_fadeOutTimer; }
    float FadeInCounter() const { return m_fadeIn; }
    float FadeOutCounter() const { return m_fadeOut; }
    QRect SavedGeometry() const { return m_savedGeometry; }
    QWidget* MainWindowWidget() const { return m_mainWindow.data(); }

signals:
    void WidgetDisable();
    void IntimateToRefreshDrives();

public slots:
    void OnInitialize();
    void OnTimerSlot();
    void OnTimerLoadSlot();
    void GetDriveRefresh();
    void OnTimerPopUp() {}
    // A disk or USB device arrived or left.
    void OnStorageDeviceChanged();
    // The DPI of a screen changed.
    void OnScreenDpiChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void StartDeviceLoad();
    void WatchScreens();

    QThreadDevicesLoad m_deviceLoader;
    QPoint m_dragOffset;
    float m_fadeIn = 0.0f;
    float m_fadeOut = 0.0f;
    QTimer* m_loadTimer = nullptr;
    QTimer* m_fadeOutTimer = nullptr;
    std::unique_ptr<QMovie> m_progressMovie;
    QRect m_savedGeometry;
    QPointer<QWidget> m_mainWindow; // deleted with the splash at the end of the run
    std::unique_ptr<platform::DeviceMonitor> m_deviceMonitor;
};
