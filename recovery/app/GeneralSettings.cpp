#include "recovery/app/GeneralSettings.h"

#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"

#include <QSettings>
#include <cstring>
#include <limits>

namespace {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr uint8_t kBoth = kAtConstruction | kAtLoad;

struct SmallDiskSize {
    const char* text;
    int64_t sectors;
};
constexpr SmallDiskSize kSmallDiskSizes[kSmallDiskSizeCount] = {
    {"64 MB", 131072}, {"128 MB", 262144},  {"512 MB", 1048576},  {"1 GB", 2097152},
    {"2 GB", 4194304}, {"4 GB", 8388608},   {"8 GB", 16777216},
};

QString KeyName(const GeneralSettingKey& key) { return QString::fromLatin1(key.name); }

// Number held by a stored value; false when it is not an integer.
bool ToInteger(const QVariant& value, int64_t* out)
{
    bool ok = false;
    if (value.type() == QVariant::String)
        *out = value.toString().trimmed().toLongLong(&ok);
    else
        *out = value.toLongLong(&ok);
    return ok;
}

// Bool held by a stored value; false when it is not a clear true or false.
bool ToBool(const QVariant& value, bool* out)
{
    if (value.type() == QVariant::Bool) {
        *out = value.toBool();
        return true;
    }
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) {
        *out = true;
        return true;
    }
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0")) {
        *out = false;
        return true;
    }
    return false;
}

QVariant DefaultOf(const GeneralSettingKey& key)
{
    switch (key.type) {
    case SettingType::Bool: return QVariant(key.defaultValue != 0);
    case SettingType::Int: return QVariant(int(key.defaultValue));
    case SettingType::Int64: return QVariant(qlonglong(key.defaultValue));
    case SettingType::SizeText: return QVariant(QString::fromLatin1(key.defaultText));
    }
    return QVariant();
}

QVariant EmptyOf(const GeneralSettingKey& key)
{
    switch (key.type) {
    case SettingType::Bool: return QVariant(false);
    case SettingType::Int: return QVariant(0);
    case SettingType::Int64: return QVariant(qlonglong(0));
    case SettingType::SizeText: return QVariant(QString());
    }
    return QVariant();
}

} // namespace

const GeneralSettingKey kGeneralSettings[kGeneralSettingCount] = {
    // User store.
    {settingkey::kHideSmallDisk, SettingsStore::User, SettingType::Bool, 1, nullptr, 0, 1, kAtConstruction},
    // Written only together with the "HideSmallDisk" default.
    {settingkey::kSmallDiskSize, SettingsStore::User, SettingType::SizeText, 0, "512 MB", 0, 0, kAtConstruction},
    {settingkey::kCheckForAutoUpdate, SettingsStore::User, SettingType::Bool, 1, nullptr, 0, 1, kBoth},
    {settingkey::kShowThumbPreview, SettingsStore::User, SettingType::Bool, 1, nullptr, 0, 1, kAtLoad},
    {settingkey::kCovertThumbPreview, SettingsStore::User, SettingType::Bool, 1, nullptr, 0, 1, kAtLoad},
    {settingkey::kFullDonotAskAgain, SettingsStore::User, SettingType::Bool, 0, nullptr, 0, 1, kAtLoad},
    {settingkey::kSkipBadSectorsInImaging, SettingsStore::User, SettingType::Bool, 0, nullptr, 0, 1, kBoth},
    {settingkey::kShowPreviewDuringScanning, SettingsStore::User, SettingType::Bool, 0, nullptr, 0, 1, kAtLoad},
    {settingkey::kLargeFileSizeValue, SettingsStore::User, SettingType::Int64, 104857600, nullptr, 0, kInt64Max,
     kAtLoad},
    {settingkey::kDuplicateFileSizeValue, SettingsStore::User, SettingType::Int64, 1048576, nullptr, 0, kInt64Max,
     kAtLoad},
    // Product store.
    {settingkey::kResizeAppforDPI, SettingsStore::Product, SettingType::Bool, 1, nullptr, 0, 1, kBoth},
    // Not written by the page: start-up derives it from the desktop when it
    // is missing or 0.
    {settingkey::kThemeType, SettingsStore::Product, SettingType::Int, 0, nullptr, 1, 3, kNoDefault},
    {settingkey::kLanguageType, SettingsStore::Product, SettingType::Int, 0, nullptr, 0, kLanguageCount - 1,
     kAtConstruction},
};

const char* const kSiblingLanguageKeys[kSiblingLanguageKeyCount] = {
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Fennolite",
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Corvidane",
};

const GeneralSettingKey* FindGeneralSetting(const char* name)
{
    for (const GeneralSettingKey& key : kGeneralSettings)
        if (std::strcmp(key.name, name) == 0)
            return &key;
    return nullptr;
}

QString UserStoreApplication(uint8_t productCode)
{
    if (productCode == kProductZudevOrorudod)
        return QStringLiteral("DadovUzedezazOvav");
    if (productCode == kProductDataRecovery)
        return QStringLiteral("RuviDozuvadoRidu");
    return QString();
}

std::unique_ptr<QSettings> OpenGeneralStore(SettingsStore store)
{
    if (store == SettingsStore::Product)
        return platform::OpenRegistryKey(gApp.strProductKey);
    return platform::OpenUserStore(QStringLiteral("Veltran"), UserStoreApplication(gApp.nProductCode));
}

QVariant ReadGeneralSetting(QSettings& store, const GeneralSettingKey& key)
{
    const QString name = KeyName(key);
    if (!store.contains(name))
        return EmptyOf(key);
    const QVariant value = store.value(name);
    switch (key.type) {
    case SettingType::Bool: {
        bool b = false;
        return ToBool(value, &b) ? QVariant(b) : DefaultOf(key);
    }
    case SettingType::Int:
    case SettingType::Int64: {
        int64_t n = 0;
        if (!ToInteger(value, &n) || n < key.minimum || n > key.maximum)
            return DefaultOf(key);
        return key.type == SettingType::Int ? QVariant(int(n)) : QVariant(qlonglong(n));
    }
    case SettingType::SizeText:
        return SmallDiskSectorsOf(value.toString()) != 0 ? QVariant(value.toString()) : DefaultOf(key);
    }
    return DefaultOf(key);
}

QVariant ReadGeneralSetting(const char* name)
{
    const GeneralSettingKey* key = FindGeneralSetting(name);
    if (!key)
        return QVariant();
    auto store = OpenGeneralStore(key->store);
    return ReadGeneralSetting(*store, *key);
}

bool WriteGeneralDefaults(DefaultPass pass)
{
    auto user = OpenGeneralStore(SettingsStore::User);
    auto product = OpenGeneralStore(SettingsStore::Product);
    const QString hideSmallDisk = QString::fromLatin1(settingkey::kHideSmallDisk);
    const bool smallDiskMissing = !user->contains(hideSmallDisk);

    for (const GeneralSettingKey& key : kGeneralSettings) {
        if (!(key.passes & pass))
            continue;
        QSettings& store = key.store == SettingsStore::User ? *user : *product;
        const QString name = KeyName(key);
        if (std::strcmp(key.name, settingkey::kSmallDiskSize) == 0) {
            if (smallDiskMissing)
                store.setValue(name, DefaultOf(key));
            continue;
        }
        if (!store.contains(name)) {
            store.setValue(name, DefaultOf(key));
            continue;
        }
        // At construction a language outside the table becomes English.
        if (pass == kAtConstruction && std::strcmp(key.name, settingkey::kLanguageType) == 0) {
            int64_t n = 0;
            if (!ToInteger(store.value(name), &n) || n < key.minimum || n > key.maximum)
                store.setValue(name, DefaultOf(key));
        }
    }
    const bool userOk = platform::SyncSettings(*user);
    const bool productOk = platform::SyncSettings(*product);
    return userOk && productOk;
}

int64_t SmallDiskSectorsOf(const QString& sizeText)
{
    for (const SmallDiskSize& size : kSmallDiskSizes)
        if (sizeText == QLatin1String(size.text))
            return size.sectors;
    return 0;
}

const char* SmallDiskSizeText(int index)
{
    if (index < 0 || index >= kSmallDiskSizeCount)
        return nullptr;
    return kSmallDiskSizes[index].text;
}

void WriteLanguageToSuite(int language)
{
    for (const char* path : kSiblingLanguageKeys) {
        auto store = platform::OpenRegistryKey(QString::fromLatin1(path));
        store->setValue(QString::fromLatin1(settingkey::kLanguageType), language);
        store->sync(); // not verified: an unwritable key keeps its value
    }
}
