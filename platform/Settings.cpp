/*
 * Maps registry key paths to INI files below the user's configuration folder and opens them as
 * QSettings objects. The user's file and the defaults file beside the executable take their
 * relative path from the same helper, so one key names matching files in both trees. Opening a key
 * creates the folder, copies in the defaults that the user's file lacks and hands the store to the
 * caller. Nothing is cached between calls, so the defaults are read again at each open.
 */
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

// Splits a registry key path into the parts that name the INI file: the hive
// and "Software" (with "Wow6432Node" after it) are dropped. Both separators
// are accepted; empty parts and "." / ".." are dropped so that a key can
// never name a file outside the configuration folder.
QStringList RelativeKeyParts(const QString& registryKey)
{
    QString key = registryKey;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts;
    for (const QString& raw : key.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Trimmed before the test, so a part such as " .. " is dropped as well.
        const QString p = raw.trimmed();
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            continue;
        parts << p;
    }
    static const char* const kHives[] = {
        "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKEY_CLASSES_ROOT", "HKEY_USERS",
        "HKEY_CURRENT_CONFIG", "HKLM", "HKCU", "HKCR", "HKU", "HKCC",
    };
    // Only the first part is compared and at most one hive is removed: "HKLM\Software\A\B" gives
    // A, B, while "A\HKLM" keeps both parts.
    if (!parts.isEmpty()) {
        for (const char* hive : kHives) {
            if (parts.front().compare(QLatin1String(hive), Qt::CaseInsensitive) == 0) {
                parts.removeFirst();
                break;
            }
        }
    }
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) {
        parts.removeFirst();
        // Dropped only directly after "Software"; "HKLM\Wow6432Node\A" keeps it and becomes
        // Wow6432Node/A.ini.
        if (!parts.isEmpty() && parts.front().compare(QLatin1String("Wow6432Node"), Qt::CaseInsensitive) == 0)
            parts.removeFirst();
    }
    return parts;
}

QString ConfigHome()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.config");
    return dir;
}

QString ExecutableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists: the running executable's folder.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    // Resolves the link to the real binary. An empty result means the folder is unknown, and the
    // callers then go without installer defaults.
    const QString target = exe.canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}

QString RelativeIniPath(const QString& registryKey)
{
    QStringList parts = RelativeKeyParts(registryKey);
    // A key with nothing left, such as "HKLM\Software", maps to default.ini instead of a file
    // named just ".ini".
    if (parts.isEmpty())
        parts << QStringLiteral("default");
    return parts.join(QLatin1Char('/')) + QStringLiteral(".ini");
}

void Prepare(QSettings& s)
{
    // The codec has to be set before any value is read or written, so this runs right after
    // construction. With fallbacks off, a lookup is answered from this store alone and not from
    // organisation-wide or system-wide files.
    s.setIniCodec("UTF-8");
    s.setFallbacksEnabled(false);
}

} // namespace

QString RegistryKeyToIniPath(const QString& registryKey)
{
    return ConfigHome() + QLatin1Char('/') + RelativeIniPath(registryKey);
}

QString InstallerDefaultsPath(const QString& registryKey)
{
    const QString dir = ExecutableDir();
    if (dir.isEmpty())
        return QString();
    return dir + QStringLiteral("/defaults/") + RelativeIniPath(registryKey);
}

std::unique_ptr<QSettings> OpenRegistryKey(const QString& registryKey)
{
    const QString path = RegistryKeyToIniPath(registryKey);
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    Prepare(*settings);

    const QString defaultsPath = InstallerDefaultsPath(registryKey);
    if (!defaultsPath.isEmpty() && QFileInfo(defaultsPath).isFile()) {
        QSettings defaults(defaultsPath, QSettings::IniFormat);
        Prepare(defaults);
        bool seeded = false;
        const QStringList keys = defaults.allKeys();
        for (const QString& key : keys) {
            // A key the user's file already has wins, whatever its value. A changed default
            // therefore reaches only users who still lack the key, and a key deleted by the user
            // comes back at the next open.
            if (!settings->contains(key)) {
                settings->setValue(key, defaults.value(key));
                seeded = true;
            }
        }
        // Written out only when something was copied, so that opening a complete store does not
        // rewrite the file.
        if (seeded)
            settings->sync();
    }
    return settings;
}

std::unique_ptr<QSettings> OpenUserStore(const QString& organisation, const QString& application)
{
    auto settings = std::make_unique<QSettings>(organisation, application);
    Prepare(*settings);
    return settings;
}

QString SubKeyPath(const QString& subKey)
{
    QString k = subKey;
    k.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return k;
}

bool SyncSettings(QSettings& settings)
{
    // The sync comes first because status() only reports errors already met, and a pending write
    // has met none yet.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace platform
