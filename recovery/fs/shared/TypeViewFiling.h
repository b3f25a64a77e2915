#pragma once
// Filing of found files into the file-type view: one folder per extension
// under its category, the data-type filter by extension, and the start of
// the hashing during the scan.
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// Whether the name's extension (after the last dot, upper case, not
// trimmed) is among the extensions chosen for the scan.
bool IsSelectedFileExtension(const QString& name);
// Whether the name's extension is a photo or camera-raw extension.
bool IsPhotoFileExtension(const QString& name);

class TypeViewFiler {
public:
    TypeViewFiler(CarvingReader reader, uint8_t fsCode);
    ~TypeViewFiler();
    void Clear();

    // Files rec (already in the found list) into the type view. hasher reads
    // the file's data for the hashing during the scan.
    void AddFileToTypeView(FoundFileRecord* rec, const FoundFileDataHasher& hasher);

    // The result page's items: the type tree's top item of the volume, and
    // an extension folder (its record, name and the reader's scan code).
    std::function<void()> onSignatureRoot;
    std::function<void(const FoundFileRecord& folder, const QString& name, uint8_t scanCode)> onTypeFolder;

    // The page's counter of extension ids handed out to unlisted extensions.
    int32_t nDynamicExtensionId;

    // When set, a file that is to be hashed during the scan is handed to it
    // instead of being hashed at once with the hasher (the whole-source pass
    // hashes from the blocks it holds, beside the matching).
    std::function<void(const FoundFileRecord& rec)> hashElsewhere;

    struct TypeFolder {
        uint32_t ownId = 0;    // the extension id
        uint32_t parentId = 0; // the category id
        uint8_t fsCode = 0;
        QString name;
    };
    const QHash<QString, TypeFolder>& TypeFolders() const { return m_hashTypeFolders; }
    uint8_t ScanCode() const;

private:
    CarvingReader m_reader;
    uint8_t m_fsCode;
    QHash<QString, TypeFolder> m_hashTypeFolders;
    std::vector<QString> m_typeFolderOrder;
};
