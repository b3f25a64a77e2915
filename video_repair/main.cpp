// The video repair program: start-up, then the main window.
#include "platform/SingleInstance.h"
#include "recovery/update/UpdateProgram.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/update/UpdateDialogs.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/VideoDialogs.h"
#include "video_repair/app/VideoRepairWindow.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLoggingCategory>
#include <QScreen>
#include <QtDebug>

#include <cstdio>

// Startup steps, for a developer who turns them on (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcStartup, "corvidane.startup", QtWarningMsg)

namespace {

const char* const kSingleInstanceKey = "62d60669-bb94-4a94-88bb-b964890a7e10";

void MoveToDesktopCenter(QWidget* w)
{
    const QRect desktop = QApplication::desktop()->availableGeometry(w);
    // Adding the origin matters when a taskbar takes the left or top edge. A window of 800 x 600
    // in an area of 1920 x 1040 at 0, 0 goes to 560, 195, which is 25 pixels above the middle.
    w->move(desktop.x() + (desktop.width() - w->width()) / 2, desktop.y() + (desktop.height() - w->height()) / 2 - 25);
}

void ShowAlreadyRunning()
{
    const QString text = QCoreApplication::translate("QObject", "Veltran Corvidane is already running.");
    // Written before the platform test, so a run without a visible screen still leaves the
    // message.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
        return; // no one could answer the box
    corvidane::InfoMessageDlg box;
    box.SetMessage(text);
    box.exec();
}

} // namespace

int main(int argc, char** argv)
{
    g_strSettingsRoot = QString::fromLatin1(corvidane::kSettingsRoot);
    g_fDpiScale = repair::PrepareScreenScaling(g_strSettingsRoot);
    // Qt reads this attribute when the application object is built, so it must be set before that.
    // Otherwise Qt could scale on top of g_fDpiScale.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication app(argc, argv);
    QCoreApplication::processEvents();
    // applicationDirPath needs the application object, so this cannot move up to the other
    // globals.
    g_strProgramFolder = QCoreApplication::applicationDirPath();

    // The language comes before the instance check because the text shown by ShowAlreadyRunning is
    // translated too.
    corvidane::SetLanguageFlags(corvidane::ReadLanguageType());
    // With no valid language stored, the English texts go with the English tables.
    corvidane::InstallLanguage(corvidane::EffectiveLanguage());

    // A local of main, so it lives until the program returns.
    platform::SingleInstanceLock instance(QString::fromLatin1(kSingleInstanceKey));
    if (!instance.TryLock()) {
        ShowAlreadyRunning();
        return 0;
    }
    qCDebug(lcStartup) << "Application started successfully.";
    // The window must fit the screen it opens on: the scale steps down until it does.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Settled before the window is constructed, so its constructor already finds the final
        // scale. Without a primary screen the earlier value stays.
        g_fDpiScale = repair::FitToScreenScale(g_fDpiScale, area.width(), area.height());
    }

    auto* window = new corvidane::VideoRepairWindow;
    const QString product = QCoreApplication::translate("corvidane::VideoRepairWindow", "Veltran Corvidane");
    repair::UpdateFlow updates(update::kCorvidaneUpdate, product, window);
    updates.SetLanguageCode(corvidane::CurrentLanguageCode());
    updates.SetStripWidth(602);
    updates.message = [window](const QString& text) {
        corvidane::InfoMessageDlg box(window);
        box.SetMessage(text);
        repair::CenterWidgetInRect(&box, window->geometry());
        box.exec();
    };
    // The lambda holds updates by reference; that is sound because updates is a local of main and
    // outlives the event loop. The language code is read again so that each request uses the one
    // current at that moment.
    QObject::connect(window, &corvidane::VideoRepairWindow::updateRequested, &updates, [&updates] {
        updates.SetLanguageCode(corvidane::CurrentLanguageCode());
        updates.Start(true);
    });
    // With window as the context object, the connection ends when the window is deleted, which
    // happens while updates still exists.
    QObject::connect(window, &corvidane::VideoRepairWindow::aboutRequested, window, [window, &updates] {
        repair::AboutDlg about({QCoreApplication::translate("corvidane::VideoRepairWindow", "Veltran Corvidane"),
                                QString::fromLatin1(corvidane::kVersion), g_strSettingsRoot},
                               corvidane::CurrentLanguageCode(), window);
        about.tellUser = updates.message;
        repair::CenterWidgetInRect(&about, window->geometry());
        about.exec();
    });
    // Placed before it is shown, so it does not appear elsewhere and jump.
    MoveToDesktopCenter(window);
    window->StartFadeIn();
    window->show();
    const int rc = app.exec();
    // The window has no parent to delete it, and widgets must be gone before the QApplication on
    // the stack is destroyed.
    delete window;
    return rc;
}
