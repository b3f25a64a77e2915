#pragma once
// Keys of the General settings page: which store holds each key, its type,
// the default written when it is missing and when that default is written.
// The page opens a fresh store for each load or save; every reader opens the
// store and reads the key when it needs the value.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class QSettings;

enum class SettingsStore : uint8_t {
    User,    // organisation "Veltran", application by product code (UserStoreApplication)
    Product, // the product's registry key (GlobalApp::strProductKey)
};

enum class SettingType : uint8_t {
    Bool,
    Int,      // an int within [minimum, maximum]
    Int64,    // a 64-bit integer within [minimum, maximum]
    SizeText, // one of the seven small-disk size texts, in English
};

// When the default of a missing key is written.
enum DefaultPass : uint8_t {
    kNoDefault = 0,
    kAtConstruction = 1, // when the page is built
    kAtLoad = 2,         // each time the page loads its settings
};

struct GeneralSettingKey {
    const char* name;
    SettingsStore store;
    SettingType type;
    int64_t defaultValue;    // Bool, Int, Int64
    const char* defaultText; // SizeText
    int64_t minimum;
    int64_t maximum;
    uint8_t passes; // DefaultPass bits
};

constexpr int kGeneralSettingCount = 13;
extern const GeneralSettingKey kGeneralSettings[kGeneralSettingCount];

// The key of that name, or null.
const GeneralSettingKey* FindGeneralSetting(const char* name);

// Names used outside the page.
namespace settingkey {
constexpr const char* kHideSmallDisk = "HideSmallDisk";
constexpr const char* kSmallDiskSize = "SmallDiskSize";
constexpr const char* kCheckForAutoUpdate = "CheckForAutoUpdate";
constexpr const char* kShowThumbPreview = "ShowThumbPreview";
constexpr const char* kCovertThumbPreview = "CovertThumbPreview";
constexpr const char* kFullDonotAskAgain = "FullDonotAskAgain";
constexpr const char* kSkipBadSectorsInImaging = "SkipBadSectorsInImaging";
constexpr const char* kShowPreviewDuringScanning = "ShowPreviewDuringScanning";
constexpr const char* kLargeFileSizeValue = "LargeFileSizeValue";
constexpr const char* kDuplicateFileSizeValue = "DuplicateFileSizeValue";
constexpr const char* kResizeAppforDPI = "ResizeAppforDPI";
constexpr const char* kThemeType = "ThemeType";
constexpr const char* kLanguageType = "LanguageType";
} // namespace settingkey

// Application name of the user store for a product code: "DadovUzedezazOvav"
// for the program's own product, "RuviDozuvadoRidu" for the data-recovery
// product, empty for any other.
QString UserStoreApplication(uint8_t productCode);

// Opens a fresh store as the page does: the user store for the product code
// in GlobalApp, or the product key GlobalApp::strProductKey. Never null.
std::unique_ptr<QSettings> OpenGeneralStore(SettingsStore store);

// Writes the default of every key of `pass` that is missing from its store.
// At construction a "LanguageType" outside 0 to 10 (or not a number) is
// rewritten to 0 as well; at load nothing present is ever rewritten.
// Returns false when a store could not be written.
bool WriteGeneralDefaults(DefaultPass pass);

// Reads a key from an open store. A missing key reads as an empty value
// (false, 0 or an empty text). A value that is not of the key's type or lies
// outside its range (a bool other than true/false/1/0, a number out of range,
// a size text other than the seven exactly) reads as the key's default.
QVariant ReadGeneralSetting(QSettings& store, const GeneralSettingKey& key);
// The same, opening the key's store.
QVariant ReadGeneralSetting(const char* name);

// The small-partition threshold of a size text, in 512-byte sectors: 0 for
// any text other than the seven English texts (matched exactly).
int64_t SmallDiskSectorsOf(const QString& sizeText);
// The seven size texts in combo order ("64 MB" ... "8 GB").
constexpr int kSmallDiskSizeCount = 7;
const char* SmallDiskSizeText(int index);

// Registry keys of the photo and video repair programs, in that order.
constexpr int kSiblingLanguageKeyCount = 2;
extern const char* const kSiblingLanguageKeys[kSiblingLanguageKeyCount];

// Writes "LanguageType" = language into the two sibling programs' keys,
// photo repair first. Writes are not verified: a key the program may not
// write keeps its value.
void WriteLanguageToSuite(int language);
