#include "video_repair/app/CorvidaneState.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

QString g_strSettingsRoot;
QString g_strProgramFolder;
float g_fDpiScale = 1.0f;
float& g_fScaleFactor = g_fWindowScale;
int g_nLanguageType = 0;
bool g_bEnglish = true, g_bGerman = false, g_bFrench = false, g_bItalian = false, g_bSpanish = false,
     g_bJapanese = false, g_bChinese = false, g_bKorean = false, g_bDutch = false, g_bBrazil = false, g_bHindi = false;
QString g_strPhotoRepairExe = QStringLiteral("Fennolite");
QString g_strZudevOrorudodExe = QStringLiteral("Ambergleam");
bool g_bHelpTopicAbout = true, g_bHelpTopicAdding = false, g_bHelpTopicRepairing = false, g_bHelpTopicAdvanced = false,
     g_bHelpTopicSaving = false;
QString g_strHelpUrl;
bool g_bRepairDone = false;
bool g_bRepairStarted = false;
bool g_bApplyToSameFormat = false;
QString g_strAdvanceRepairFile;
QString g_strReferencePath;
QStringList g_lstSameFormatFiles;
bool g_bSaveDialogOpened = false;
bool g_bKeepRepairedFolders = false;
QStringList g_lstKeptCopies;

namespace corvidane {

const char* const kSettingsRoot =
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Corvidane";
const char* const kAmbergleamRoot =
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Zudev Ororudod for "
    "Windows";
const char* const kFennoliteRoot =
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Fennolite";
const char* const kProductName = "Veltran Corvidane";
const char* const kVersion = "6.0.0.0";

namespace {

bool* const kFlags[11] = {&g_bEnglish, &g_bGerman, &g_bFrench, &g_bItalian, &g_bSpanish, &g_bJapanese,
                          &g_bChinese, &g_bKorean, &g_bDutch,  &g_bBrazil,  &g_bHindi};

const char* const kSuffixes[] = {"mov", "mp4",  "m4v", "3gp", "3g2",  "mts",  "ts",  "f4v", "asf", "wmv",
                                 "avi", "divx", "flv", "mpg", "mpeg", "mkv", "webm", "dat", "voc"};

QString SettingsRoot()
{
    return g_strSettingsRoot.isEmpty() ? QString::fromLatin1(kSettingsRoot) : g_strSettingsRoot;
}

} // namespace

void SetLanguageFlags(int code)
{
    for (bool* f : kFlags)
        *f = false;
    g_nLanguageType = code;
    if (code >= 0 && code <= 10)
        *kFlags[code] = true;
}

int CurrentLanguage()
{
    for (int i = 0; i < 11; ++i)
        if (*kFlags[i])
            return i;
    return -1;
}

int EffectiveLanguage()
{
    const int l = CurrentLanguage();
    return l < 0 ? English : l;
}

QString CurrentLanguageCode()
{
    return repair::LanguageCodeOfType(EffectiveLanguage());
}

int ReadLanguageType()
{
    auto settings = platform::OpenRegistryKey(SettingsRoot());
    bool ok = false;
    const int v = settings->value(QStringLiteral("LanguageType"), 0).toInt(&ok);
    return ok ? v : 0;
}

QString PictureCode(int language)
{
    static const char* const kCodes[11] = {"EN", "GR", "FR", "IT", "ES", "JN", "CN", "KO", "DU", "BR", "HI"};
    return QString::fromLatin1(kCodes[language >= 0 && language <= 10 ? language : 0]);
}

QString PictureFolder(float s)
{
    if (s < 1.25f)
        return QStringLiteral("96-DPI");
    if (s < 1.5f)
        return QStringLiteral("125-DPI");
    return QStringLiteral("144-DPI");
}

void RefreshScaleFactor()
{
    g_fScaleFactor = g_fDpiScale;
    auto settings = platform::OpenRegistryKey(SettingsRoot());
    if (!settings->contains(QStringLiteral("ResizeAppforDPI"))) {
        settings->setValue(QStringLiteral("ResizeAppforDPI"), true);
        platform::SyncSettings(*settings);
    }
    if (!settings->value(QStringLiteral("ResizeAppforDPI"), true).toBool())
        g_fScaleFactor = 1.0f;
}

QString PreviewPlayerProgram()
{
    auto settings = platform::OpenRegistryKey(SettingsRoot());
    const QString chosen = settings->value(QStringLiteral("PlayerProgram")).toString();
    if (!chosen.isEmpty()) {
        if (QFileInfo(chosen).isAbsolute())
            return chosen;
        return QStandardPaths::findExecutable(chosen);
    }
    for (const char* name : {"mpv", "ffplay"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QStringList PreviewPlayerArguments(const QString& program, const QString& file)
{
    QStringList args;
    const QString name = QFileInfo(program).fileName();
    if (name == QLatin1String("ffplay"))
        args << QStringLiteral("-autoexit") << QStringLiteral("-loglevel") << QStringLiteral("error");
    else if (name == QLatin1String("mpv"))
        args << QStringLiteral("--really-quiet");
    args << QStringLiteral("--") << file;
    return args;
}

QString HelpPageUrl(const QString& topic, int language)
{
    static const char* const kCodes[11] = {"en", "de", "fr", "it", "es", "jp", "cn", "ko", "nl", "pt", "hi"};
    auto settings = platform::OpenRegistryKey(SettingsRoot());
    QString site = settings->value(QStringLiteral("HelpSite")).toString();
    const QUrl siteUrl(site, QUrl::StrictMode);
    if (!siteUrl.isValid() || siteUrl.scheme() != QLatin1String("https") || siteUrl.host().isEmpty())
        site = QStringLiteral("https://help.veltran.example");
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    const int l = language >= 0 && language <= 10 ? language : 0;
    return site + QStringLiteral("/help/veltran-corvidane-6-windows-standard-") + QLatin1String(kCodes[l])
           + QLatin1Char('-') + topic + QStringLiteral(".html");
}

bool IsVideoSuffix(const QString& suffix)
{
    const QString s = suffix.toLower();
    for (const char* known : kSuffixes)
        if (s == QLatin1String(known))
            return true;
    return false;
}

QString VideoFileFilter()
{
    // Shown as the user reads it; the dialog (repair::kFileDialogOptions)
    // matches any letter case.
    QStringList patterns;
    for (const char* suffix : kSuffixes)
        patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return QCoreApplication::translate("corvidane::VideoRepairWindow", "Video") + QStringLiteral(" (")
           + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString FormatFileSize(qint64 bytes)
{
    QString text = QStringLiteral("%1").arg(double(bytes) / 1048576.0, 0, 'g', 8);
    if (text.contains(QLatin1Char('e')))
        text = QString::number(double(bytes) / 1048576.0, 'f', 8);
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        text.truncate(dot + 3);
    }
    return text;
}

} // namespace corvidane
