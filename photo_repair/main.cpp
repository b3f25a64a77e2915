// The photo repair program: start-up, then the main window.
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/PhotoUpdateDownload.h"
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
const char* const kVersion = "8.0.0.0";

// Before the application object: the scale from the screen, or none.
void PrepareScreenScaling()
{
    g_photoRepair.fDpiScale = repair::PrepareScreenScaling(QString::fromLatin1(fennolite::kSettingsRoot));
}

void LoadTranslators(QTranslator& qt, QTranslator& program)
{
    static const char* const kQtFiles[11] = {"qt_en",    "qt_de", "qt_fr", "qt_it",    "qt_es", "qt_ja",
                                             "qt_zh_CN", "qt_ko", "qt_nl", "qt_pt_BR", "qt_hi"};
    const int type = g_photoRepair.nLanguageType;
    const QString folder = fennolite::TranslationFolder(g_photoRepair.strProgramFolder, type);
    if (folder.isEmpty())
        return; // no language marked: the forms' own texts
    if (qt.load(QString::fromLatin1(kQtFiles[type]), folder))
        QCoreApplication::installTranslator(&qt);
    if (program.load(QStringLiteral("LANG_") + fennolite::LanguageCodeOfType(type), folder))
        QCoreApplication::installTranslator(&program);
}

void ShowAlreadyRunning()
{
    const QString text = QCoreApplication::translate("QObject", "Veltran Repiar for Photo already running.");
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
    QTranslator qtTranslator, programTranslator;
    LoadTranslators(qtTranslator, programTranslator);

    platform::SingleInstanceLock instance(QString::fromLatin1(kSingleInstanceKey));
    if (!instance.TryLock()) {
        ShowAlreadyRunning();
        return 0;
    }

    QString language = fennolite::LanguageCodeOfType(g_photoRepair.nLanguageType);
    if (language.isEmpty())
        language = QStringLiteral("EN");
    float scale = g_photoRepair.fDpiScale;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        scale = fennolite::FitToScreenScale(scale, area.width(), area.height());
    }
    g_photoRepair.fUIScaleFactor = scale;

    auto* window = new fennolite::BrowseRepairDlg(scale, language);
    repair::UpdateFlow updates(update::kFennoliteUpdate, QObject::tr("Veltran Fennolite"), window);
    updates.SetLanguageCode(language);
    fennolite::UsePhotoUpdateDialogs(updates, scale, language);
    updates.message = [window, scale, language](const QString& text) {
        fennolite::repairFinishDialog box(scale, language, window);
        box.ShowMessage(QObject::tr("Veltran Fennolite"), text);
        box.UseInformationIcon();
        repair::CenterWidgetInRect(&box, window->geometry());
        box.exec();
    };
    QObject::connect(window, &fennolite::BrowseRepairDlg::updateRequested, &updates,
                     [&updates] { updates.Start(true); });
    QObject::connect(window, &fennolite::BrowseRepairDlg::aboutRequested, window, [window, language] {
        repair::AboutDlg about({QObject::tr("Veltran Fennolite"), QString::fromLatin1(kVersion),
                                QString::fromLatin1(fennolite::kSettingsRoot)},
                               language, window);
        repair::CenterWidgetInRect(&about, window->geometry());
        about.exec();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        repair::CenterWidgetInRect(window, screen->availableGeometry());
    window->show();
    const int rc = app.exec();
    delete window;
    return rc;
}
