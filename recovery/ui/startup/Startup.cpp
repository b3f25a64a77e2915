#include "recovery/ui/startup/Startup.h"

#include "platform/Settings.h"
#include "platform/gui/InterfaceLocale.h"
#include "platform/gui/Screen.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/carving/FileTypeEditor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <cmath>
#include <cstdio>
#include <memory>

float StartupScale = 0.0f;

const char* const kSingleInstanceKey = "62d60669-bb94-4a94-88bb-b964890b7c002";

float StepDownScale(float scale)
{
    if (scale == 0.0f)
        return 1.0f;
    if (!(scale > 1.0f && scale <= 5.0f)) // also catches not-a-number
        return 0.0f;
    // scale * 4 is exact in float; the step is the quarter below it.
    return (std::ceil(scale * 4.0f) - 1.0f) / 4.0f;
}

float FitScaleToWorkArea(float scale, int workWidth, int workHeight)
{
    if (scale != 1.0f) {
        // StepDownScale reaches 1.0 or 0.0 within a few steps from any value;
        // the bound only keeps a mistake from looping.
        for (int step = 0; step < 64; ++step) {
            const double scaledWidth = double(kMainWindowBaseWidth) * double(scale);
            const double scaledHeight = double(kMainWindowBaseHeight) * double(scale);
            // Out-of-range products (negative, huge) count as not fitting.
            const bool widthInRange = scaledWidth >= 0.0 && scaledWidth < 4.0e9;
            const uint32_t needWidth = widthInRange ? uint32_t(int64_t(scaledWidth)) + 30u : UINT32_MAX;
            const float needHeight = float(int64_t(std::isfinite(scaledHeight) ? scaledHeight : 1e12))
                                     + 90.0f * scale;
            const bool fits = widthInRange && workWidth >= 0 && needWidth <= uint32_t(workWidth)
                              && needHeight <= float(workHeight);
            if (fits)
                break;
            scale = StepDownScale(scale);
            StartupScale = scale;
            if (scale == 1.0f)
                break;
        }
    }
    if (scale == 0.0f)
        scale = 1.0f;
    return scale;
}

QByteArray FontDpiText(float scale)
{
    const float quotient = float(4.0 / double(scale));
    const float sum = quotient + 96.0f * scale;
    return QByteArray::number(int(sum));
}

void PrepareScreenScaling(const QString& productKey)
{
    bool resize = true;
    {
        auto settings = platform::OpenRegistryKey(productKey);
        if (!settings->contains(QLatin1String(settingkey::kResizeAppforDPI))) {
            settings->setValue(QLatin1String(settingkey::kResizeAppforDPI), true);
            platform::SyncSettings(*settings);
        }
        resize = settings->value(QLatin1String(settingkey::kResizeAppforDPI), true).toBool();
    }
    if (!resize) {
        qputenv("QT_SCALE_FACTOR", "1");
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
        qputenv("QT_FONT_DPI", "102");
        return;
    }
    // The X server's DPI and work area stand in for the monitor queries; a
    // failed query leaves 96 DPI and an unknown work area.
    const platform::PrimaryScreenInfo screen = platform::QueryPrimaryScreenBeforeApp();
    const double dpi = screen.ok && screen.dpiX > 0.0 ? screen.dpiX : 96.0;
    StartupScale = float(dpi / 96.0);
    float scale = FitScaleToWorkArea(StartupScale, screen.workWidth, screen.workHeight);
    // A final 0.0 becomes 1.0; StartupScale keeps the same value so that the
    // splash never derives a scale factor of 0 from it.
    StartupScale = scale;
    qputenv("QT_FONT_DPI", FontDpiText(scale));
}

void SetApplicationAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_UseOpenGLES, true);
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL, true);
}

int RegisterProgramFonts()
{
    static const char* const kFonts[] = {
        ":/images/font/Roboto/Roboto_Regular.ttf",    ":/images/font/Roboto/Roboto_Black.ttf",
        ":/images/font/Roboto/Roboto_BoldItalic.ttf", ":/images/font/Roboto/Roboto_Bold.ttf",
        ":/images/font/Roboto/Roboto_Italic.ttf",     ":/images/font/Roboto/Roboto-BlackItalic_0.ttf",
        ":/images/font/Roboto/Roboto-Light_0.ttf",    ":/images/font/Roboto/Roboto-Medium_0.ttf",
        ":/images/font/Roboto/Roboto-Thin_0.ttf",
    };
    int registered = 0;
    for (const char* font : kFonts)
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(font)) >= 0)
            ++registered;
    return registered;
}

void InitProgramResources()
{
    Q_INIT_RESOURCE(ambergleam_resources);
}

void SetStartupValues(const QString& appDir)
{
    gApp.nProductCode = kProductZudevOrorudod;
    gApp.strProductKey = QStringLiteral(
        "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"
        "Veltran Zudev Ororudod for Windows");
    gApp.strSiblingExeNames = DefaultSiblingExeNames();
    gApp.bOnlineHelp = 1;
    gApp.strHeaderFilePath = FileTypeDatabaseToRead(appDir + QStringLiteral("/HeaderFile64.cfg"));
    gApp.strReportTemplatePaths = {appDir + QStringLiteral("/HeaderStartHTM"),
                                   appDir + QStringLiteral("/HeaderEndHTM"),
                                   appDir + QStringLiteral("/HashHeaderStartHTM"),
                                   appDir + QStringLiteral("/HashHeaderEndHTM")};
    gApp.strAppDir = appDir;
}

namespace {

// Language bytes in the "LanguageType" numbering (index 0, English, has none).
uint8_t* LanguageByte(int language)
{
    switch (language) {
    case 1: return &gApp.bLangDE;
    case 2: return &gApp.bLangFR;
    case 3: return &gApp.bLangIT;
    case 4: return &gApp.bLangES;
    case 5: return &gApp.bLangJA;
    case 6: return &gApp.bLangCN;
    case 7: return &gApp.bLangKO;
    case 8: return &gApp.bLangDU;
    case 9: return &gApp.bLangBR;
    case 10: return &gApp.bLangHI;
    default: return nullptr;
    }
}

// Translator slots of GlobalApp::translators: per language the Qt file's
// translator, then the program's.
QTranslator& QtTranslatorOf(int language) { return gApp.translators[2 * language]; }
QTranslator& ProgramTranslatorOf(int language) { return gApp.translators[2 * language + 1]; }

} // namespace

void ReadLanguageAndTheme(QSettings& settings)
{
    for (int language = 1; language < kLanguageCount; ++language)
        *LanguageByte(language) = 0;

    // Values that are not numbers read as 0, like missing ones.
    const int languageType = settings.value(QLatin1String(settingkey::kLanguageType), 0).toInt();
    const int themeType = settings.value(QLatin1String(settingkey::kThemeType), 0).toInt();

    switch (themeType) {
    case 1: gApp.nThemeCode = 3; break; // Vibrant
    case 2: gApp.nThemeCode = 2; break; // Dark
    case 3: gApp.nThemeCode = 1; break; // Light
    case 0: {
        int light = platform::DesktopPrefersLightTheme();
        if (light < 0)
            light = 0; // unknown reads as a missing value
        if (light == 0) {
            settings.setValue(QLatin1String(settingkey::kThemeType), 2);
            gApp.nThemeCode = 2;
        } else if (light == 1) {
            settings.setValue(QLatin1String(settingkey::kThemeType), 3);
            gApp.nThemeCode = 1;
        } else {
            settings.setValue(QLatin1String(settingkey::kThemeType), 1);
            gApp.nThemeCode = 3;
        }
        platform::SyncSettings(settings);
        break;
    }
    default: break; // theme code left as it is
    }

    if (uint8_t* byte = LanguageByte(languageType))
        *byte = 1;

    gApp.bLanguageOffered.fill(1);
    gApp.bLanguageListShown = 1;
}

int ChosenLanguage()
{
    for (int language = 1; language < kLanguageCount; ++language)
        if (*LanguageByte(language))
            return language;
    return 0;
}

const LanguageFiles& LanguageFilesOf(int language)
{
    static const LanguageFiles kFiles[kLanguageCount] = {
        {"EN", "LANG_EN", nullptr},   {"DE", "LANG_DE", "qt_de"}, {"FR", "LANG_FR", "qt_fr"},
        {"IT", "LANG_IT", "qt_it"},   {"ES", "LANG_ES", "qt_es"}, {"JA", "LANG_JA", "qt_ja"},
        {"CN", "LANG_CN", "qt_zh_CN"}, {"KO", "LANG_KO", "qt_ko"}, {"DU", "LANG_DU", "qt_nl"},
        {"BR", "LANG_BR", "qt_pt"},   {"HI", "LANG_HI", "qt_hi"},
    };
    if (language < 0 || language >= kLanguageCount)
        language = 0;
    return kFiles[language];
}

void LoadTranslators(const QString& appDir)
{
    auto folderOf = [&](int language) {
        return appDir + QStringLiteral("/Translation/") + QLatin1String(LanguageFilesOf(language).folder);
    };
    // A file that is missing or unreadable leaves its translator empty.
    auto loadProgram = [&](int language) {
        ProgramTranslatorOf(language).load(QLatin1String(LanguageFilesOf(language).programFile),
                                           folderOf(language));
    };
    auto loadQt = [&](int language) {
        if (const char* qtFile = LanguageFilesOf(language).qtFile)
            QtTranslatorOf(language).load(QLatin1String(qtFile), folderOf(language));
    };

    loadProgram(0);
    // The languages not chosen stay loaded but not installed, so that the
    // settings page can switch without reading files.
    static const int kLoadOrder[] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int language : kLoadOrder) {
        if (*LanguageByte(language))
            continue;
        loadProgram(language);
        loadQt(language);
    }
    const int chosen = ChosenLanguage();
    platform::UseInterfaceLocale(gApp.InterfaceLocale());
    if (chosen == 0) {
        QCoreApplication::installTranslator(&ProgramTranslatorOf(0));
        return;
    }
    // Qt's translator first, the program's last, so that the program's own
    // texts take precedence.
    loadQt(chosen);
    QCoreApplication::installTranslator(&QtTranslatorOf(chosen));
    loadProgram(chosen);
    QCoreApplication::installTranslator(&ProgramTranslatorOf(chosen));
}

bool SwitchInterfaceLanguage(int language)
{
    if (language < 0 || language >= kLanguageCount)
        return false;
    for (int other = 1; other < kLanguageCount; ++other)
        *LanguageByte(other) = 0;
    if (uint8_t* byte = LanguageByte(language))
        *byte = 1;

    {
        auto product = platform::OpenRegistryKey(gApp.strProductKey);
        product->setValue(QString::fromLatin1(settingkey::kLanguageType), language);
        product->sync(); // not verified: the switch goes on without it
    }
    WriteLanguageToSuite(language);
    platform::UseInterfaceLocale(gApp.InterfaceLocale());

    // Every translator comes out, the chosen pair too, so that the pair is in
    // the application's list once and in its order (the program's first).
    for (QTranslator& translator : gApp.translators)
        QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&QtTranslatorOf(language));
    QCoreApplication::installTranslator(&ProgramTranslatorOf(language));
    return true;
}

void ShowAlreadyRunning()
{
    const QString text = QCoreApplication::translate("QObject", "Veltran Zudev Ororudod is already running.");
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return; // no one could answer the box
    QMessageBox::information(nullptr, QString(), text, QMessageBox::Ok);
}
