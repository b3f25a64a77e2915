#include "photo_repair/app/PhotoRepairState.h"

PhotoRepairGlobals g_photoRepair;

namespace fennolite {

const char* const kSettingsRoot =
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Fennolite";

QString CurrentLanguageCode()
{
    const QString code = LanguageCodeOfType(g_photoRepair.nLanguageType);
    return code.isEmpty() ? QStringLiteral("EN") : code;
}

QString TranslationFolder(const QString& programFolder, int languageType)
{
    const QString code = LanguageCodeOfType(languageType);
    if (code.isEmpty())
        return QString();
    return programFolder + QStringLiteral("/PhotoTranslation/") + code;
}

} // namespace fennolite
