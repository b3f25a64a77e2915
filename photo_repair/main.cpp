// The photo repair program: start-up, then the main window.
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/Languages.h"
#include "photo_repair/app/MenusToolbar.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/PhotoUpdateDownload.h"
#include "photo_repair/app/RepairDialogs.h"
#include "platform/Settings.h"
#include "platform/SingleInstance.h"
#include "platform/gui/Screen.h"
#include "recovery/update/UpdateProgram.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/update/UpdateDialogs.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include <cstdio>

namespace {

const char* const kSingleInstanceKey = "62d60669-bb94-4a94-88bb-b964890a7e12";

// Before the application object: the scale from the screen, or none.
void PrepareScreenScaling()
{
    // The scale must be stored here, before the application object exists, because main later fits
    // it to the screen.
    g_photoRepair.fDpiScale = repair::PrepareScreenScaling(QString::fromLatin1(fennolite::kSettingsRoot));
}

void ShowAlreadyRunning()
{
    const QString text = QCoreApplication::translate("QObject", "Veltran Repiar for Photo already running.");
    // The text goes to stderr on every platform, so a run without a display still leaves a
    // message.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("offscreen") || name == QLatin1String("minimal"))
        return; // no one could answer the box
    QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok);
}

} // namespace

int main(int argc, char** argv)
{
    PrepareScreenScaling();
    // Qt honours this attribute only if it is set before QApplication is constructed. The program
    // passes its own scale to its windows, so Qt must not scale them a second time.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication app(argc, argv);
    QCoreApplication::processEvents();
    fennolite::SetProgramFont();

    g_photoRepair.strSettingsRoot = QString::fromLatin1(fennolite::kSettingsRoot);
    g_photoRepair.strProgramFolder = QCoreApplication::applicationDirPath();
    {
        auto settings = platform::OpenRegistryKey(g_photoRepair.strSettingsRoot);
        g_photoRepair.nLanguageType = settings->value(QStringLiteral("LanguageType"), 0).toInt();
    }
    // Translators are installed before the instance check because ShowAlreadyRunning translates
    // its text.
    fennolite::LanguageSwitcher::Instance()->InstallCurrent();

    // The lock object is local to main, so it lives as long as the event loop runs. A second start
    // shows the notice and ends with code 0, before any window is built.
    platform::SingleInstanceLock instance(QString::fromLatin1(kSingleInstanceKey));
    if (!instance.TryLock()) {
        ShowAlreadyRunning();
        return 0;
    }

    QString language = fennolite::LanguageCodeOfType(g_photoRepair.nLanguageType);
    if (language.isEmpty())
        language = QStringLiteral("EN");
    // Without a primary screen the scale from start-up is used unchanged. Otherwise it is fitted
    // to the available area, which leaves out space taken by task bars and docks.
    float scale = g_photoRepair.fDpiScale;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        scale = fennolite::FitToScreenScale(scale, area.width(), area.height());
    }
    g_photoRepair.fUIScaleFactor = scale;

    auto* window = new fennolite::BrowseRepairDlg(scale, language);
    repair::UpdateFlow updates(update::kFennoliteUpdate, QObject::tr("Veltran Fennolite"), window);
    updates.SetLanguageCode(language);
    fennolite::UsePhotoUpdateDialogs(updates, scale);
    // With updates as the context object, Qt drops this connection when updates is destroyed, so
    // the captured reference is not used after that.
    QObject::connect(fennolite::LanguageSwitcher::Instance(), &fennolite::LanguageSwitcher::languageSwitched,
                     &updates, [&updates] { updates.SetLanguageCode(fennolite::CurrentLanguageCode()); });
    // The scale is captured once, but the language code is asked for at each message, so a box
    // opened after a language switch uses the new language.
    updates.message = [window, scale](const QString& text) {
        fennolite::repairFinishDialog box(scale, fennolite::CurrentLanguageCode(), window);
        box.ShowMessage(QObject::tr("Veltran Fennolite"), text);
        box.UseInformationIcon();
        repair::CenterWidgetInRect(&box, window->geometry());
        box.exec();
    };
    QObject::connect(window, &fennolite::BrowseRepairDlg::updateRequested, &updates,
                     [&updates] { updates.Start(true); });
    // Capturing the local dialog by reference in tellUser works because exec() blocks until the
    // dialog closes, and the callback is destroyed together with it.
    QObject::connect(window, &fennolite::BrowseRepairDlg::aboutRequested, window, [window] {
        repair::AboutDlg about(fennolite::PhotoAboutValues(), fennolite::CurrentLanguageCode(), window);
        about.tellUser = [window, &about](const QString& text) { window->ask(about.windowTitle(), text, false); };
        repair::CenterWidgetInRect(&about, window->geometry());
        about.exec();
    });
    // Centring comes before show(), so the window does not appear elsewhere and then jump.
    fennolite::CenterOnDesktop(window);
    window->show();
    const int rc = app.exec();
    delete window;
    return rc;
}
