#include "recovery/fs/shared/TypeViewFiling.h"

#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>

bool IsSelectedFileExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QByteArray ext = name.mid(dot + 1).toUpper().toUtf8();
    for (const SelectedExtensionNode* n = gApp.pSelectedExtensions; n; n = n->pNext) {
        const QByteArray text(n->szExtension, int(qstrnlen(n->szExtension, sizeof(n->szExtension))));
        if (text == ext)
            return true;
    }
    return false;
}

bool IsPhotoFileExtension(const QString& name)
{
    static const char* const kPhoto[] = {"NEF", "CRW", "CR2", "ORF", "SR2", "SRF", "K25", "KDC", "DCR",
                                         "RAF", "MRW", "PEF", "X3F", "JPEG", "JPG", "BAY", "TIFF", "TIF",
                                         "ARW", "IIQ", "DNG", "ERF", "NRW", "MOS", "RAW", "SRW", "CR3"};
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString ext = name.mid(dot + 1).toUpper();
    for (const char* p : kPhoto)
        if (ext.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TypeViewFiler::TypeViewFiler(CarvingReader reader, uint8_t fsCode)
    : nDynamicExtensionId(kDynamicExtensionIdStart), m_reader(reader), m_fsCode(fsCode)
{
}

TypeViewFiler::~TypeViewFiler() = default;

void TypeViewFiler::Clear()
{
    m_hashTypeFolders.clear();
    m_typeFolderOrder.clear();
    gApp.bSignatureRootMade = 0;
}

uint8_t TypeViewFiler::ScanCode() const
{
    switch (m_reader) {
    case CarvingReader::Fat: return 1;
    case CarvingReader::Ntfs: return 2;
    case CarvingReader::ExFat: return 3;
    case CarvingReader::HfsPlus: return 6;
    case CarvingReader::Apfs: return 7;
    case CarvingReader::Btrfs: return 8;
    case CarvingReader::Ext: return 5;
    case CarvingReader::Cloud: return 9;
    }
    return 1;
}

void TypeViewFiler::AddFileToTypeView(FoundFileRecord* rec, const FoundFileDataHasher& hasher)
{
    if (!rec)
        return;
    const QString name = FoundRecordName(*rec).left(255).trimmed();
    const auto& c = gApp.bScanCategory;
    // NTFS filters when All Data is off and any category is chosen; the
    // other readers when Photos, Videos or Audio is.
    const bool filtered = m_reader == CarvingReader::Ntfs ? ScanCategoryFilterOn() : (c[5] == 1 || c[6] == 1 || c[7] == 1);
    if (filtered) {
        bool selected;
        if (m_reader == CarvingReader::Fat || m_reader == CarvingReader::ExFat || m_reader == CarvingReader::Ntfs
            || m_reader == CarvingReader::Ext) {
            const std::u16string wide = name.toStdU16String();
            selected = VerifyExtensionSelected(wide.c_str());
        } else {
            selected = IsSelectedFileExtension(name);
        }
        if (!selected)
            return;
    }
    QString ext = ExtensionOfName(name);
    const uint32_t extId = TypeIdOfExtensionText(ext, nDynamicExtensionId);
    const uint32_t categoryId = uint32_t(CategoryOfExtensionText(ext));
    if (ext.isEmpty())
        ext = QCoreApplication::translate("TypeViewFiler", "NO EXTENSION FILES");
    if (extId != 0 && categoryId != 0) {
        rec->bTypeTreeLevel = 3;
        rec->dwTypeFolderId = extId;
        rec->bCheckFileList = kCheckUnchecked;
        if (!gApp.lstTypeViewIds.contains(extId)) {
            gApp.lstTypeViewIds.append(extId);
            gApp.hashTypeViewIdsByCategory.insert(categoryId, extId);
        }
        gApp.hashTypeViewCategories.insert(categoryId, categoryId);
        EnterTypeFolderRecord(rec, extId);
        ListRecordUnderFolder(rec, rec->dwTypeFolderId);
    }
    const bool apfsStyle = m_reader == CarvingReader::Apfs || m_reader == CarvingReader::Btrfs;
    const bool systemFile = (rec->bReaderFlags & 0x80) != 0;
    if (gApp.bHashDuringScanning && !gApp.bLoadingSavedScan
        && (apfsStyle || !(gApp.bIgnoreSystemFilesHash && systemFile))) {
        if (hashElsewhere)
            hashElsewhere(*rec);
        else
            ComputeFileHashes(*rec, m_fsCode, hasher);
    }

    auto it = m_hashTypeFolders.find(ext);
    if (it != m_hashTypeFolders.end()) {
        rec->dwTypeFolderId = it->ownId;
        return;
    }
    if (gApp.bSignatureRootMade == 0) {
        gApp.nFoundEntries.fetch_add(1);
        gApp.bSignatureRootMade = 1;
        if (onSignatureRoot)
            onSignatureRoot();
    }
    TypeFolder folder;
    folder.ownId = extId;
    folder.parentId = categoryId;
    folder.fsCode = rec->bFileSystemCode;
    folder.name = ext;
    m_hashTypeFolders.insert(ext, folder);
    m_typeFolderOrder.push_back(ext);
    FoundFileRecord item{};
    item.bAttributes = kFoundAttrFolder;
    item.dwOwnId = folder.ownId;
    item.dwTypeFolderId = categoryId;
    item.bCheckFileList = kCheckUnchecked;
    item.bTypeTreeLevel = 2;
    item.bFileSystemCode = rec->bFileSystemCode;
    gApp.nFoundEntries.fetch_add(1);
    gApp.nFoundFolders.fetch_add(1);
    if (onTypeFolder)
        onTypeFolder(item, ext, ScanCode());
}
