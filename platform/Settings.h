#pragma once
// Settings store. The program names its settings by Windows registry key
// paths; here a key path maps to an INI file under $XDG_CONFIG_HOME (default
// ~/.config): the hive and "Software\Wow6432Node\" (or "Software\") are dropped,
// the remaining parts become folders, the last part the file name + ".ini".
// Values that an installer would have written come from a defaults INI that
// lies beside the executable ("<appdir>/defaults/<same relative path>.ini")
// and are copied into the user's file when it lacks them.
#include <QSettings>
#include <QString>
#include <memory>

namespace platform {

// "HKEY_LOCAL_MACHINE\Software\Wow6432Node\A\B\C" -> "<config>/A/B/C.ini"
QString RegistryKeyToIniPath(const QString& registryKey);
// Path of the installer defaults for that key beside the executable.
QString InstallerDefaultsPath(const QString& registryKey);

// Opens the settings of a registry key (INI format, UTF-8), seeded with the
// installer defaults. Never null.
std::unique_ptr<QSettings> OpenRegistryKey(const QString& registryKey);

// The user store (organisation and application name), in Qt's own location.
std::unique_ptr<QSettings> OpenUserStore(const QString& organisation, const QString& application);

// A sub-key path as the settings store names it: "A\B" and "A/B" both
// become the INI group path "A/B" (the store itself only knows '/').
QString SubKeyPath(const QString& subKey);

// Writes pending changes and reports whether the store could be written.
bool SyncSettings(QSettings& settings);

} // namespace platform
