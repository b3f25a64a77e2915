#pragma once
// The extension catalogue of the file-type view: the category of a file
// name's extension, a numeric id per extension (fixed for the listed ones,
// one shared id for names without an extension, handed out downwards for
// every other extension while one scan's results live), the display text of
// an id, and whether a name's extension is among the chosen ones
// (GlobalApp::pSelectedExtensions). The result page's members of the same
// names forward here.
#include <QString>
#include <cstdint>

enum class FileTypeCategory : uint32_t {
    Photos = 0x800F3B09,
    Audio = 0x800F3B0A,
    Video = 0x800F3B0B,
    Document = 0x800F3B0C,
    Text = 0x800F3B0D,
    Archive = 0x800F3B0E,
    Application = 0x800F3B0F,
    Others = 0x800F3B10,
};

constexpr uint32_t kNoExtensionId = 0x7FFFF606;
// The counter of dynamic ids starts here after the page's scan-state reset;
// the first id handed out is one below.
constexpr int32_t kDynamicExtensionIdStart = 2100000000;

struct ExtensionCatalogueEntry {
    const char* text;         // upper case, no dot
    uint32_t id;              // fixed id, 0 for extensions that get a dynamic id
    FileTypeCategory category;
};

// The whole catalogue (310 entries), by category in category order.
const ExtensionCatalogueEntry* ExtensionCatalogue(int* count);

// The extension of a name: trimmed, after the last dot, trimmed again and in
// upper case; empty when there is none.
QString ExtensionOfName(const QString& name);

FileTypeCategory GetCategoryOfExtension(QString name);
// nDynamicExtensionId is the page's counter of dynamic ids (see above).
uint32_t GetExtensionTypeId(QString name, int32_t& nDynamicExtensionId);
// The same two for an extension already taken from its name
// (ExtensionOfName), for callers that need it too.
FileTypeCategory CategoryOfExtensionText(const QString& ext);
uint32_t TypeIdOfExtensionText(const QString& ext, int32_t& nDynamicExtensionId);
// The translated group names are in the context "ScanResultPageWdgt".
QString GetFileTypeName(uint32_t id);
// name: NUL-terminated UTF-16, null counts as empty; at most 255 units read.
bool VerifyExtensionSelected(const char16_t* name);

// Forgets the dynamic ids (the result clean-up).
void ClearDynamicExtensionIds();

// Display text of a category ("Photos", ... translated in the same context).
QString FileTypeCategoryName(FileTypeCategory category);
