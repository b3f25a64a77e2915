#include "recovery/carving/FileTypeDatabase.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/SignatureLookup.h"

#include <QFile>
#include <QLoggingCategory>
#include <cstdlib>
#include <cstring>

Q_LOGGING_CATEGORY(lcFileTypes, "ambergleam.filetypes")

namespace {

uint32_t SwapLength(uint32_t v)
{
    return ((v & 0xFFu) << 8) | ((v >> 8) & 0xFFu);
}

uint32_t SwapWord(uint32_t v)
{
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

void FreeChain(FileTypeRecord*& head, FileTypeRecord*& tail)
{
    FileTypeRecord* rec = head;
    while (rec) {
        FileTypeRecord* next = rec->pNext;
        free(rec);
        rec = next;
    }
    head = nullptr;
    tail = nullptr;
}

bool FileTypeDatabaseInProduct(uint8_t productCode, uint8_t group)
{
    if (productCode == kProductDataRecovery) return true;
    if (productCode == kProductZudevOrorudod)
        return group == uint8_t(FileTypeGroup::Video) || group == uint8_t(FileTypeGroup::Audio)
            || group == uint8_t(FileTypeGroup::Photos);
    return false;
}

size_t BoundedLength(const char* text, size_t field)
{
    const void* nul = memchr(text, 0, field);
    return nul ? size_t(static_cast<const char*>(nul) - text) : field;
}

void FreeFileTypeListsImpl()
{
    FreeFileTypeLists();
}

} // namespace

void SwapSignatureRecordFields(FileTypeRecord& rec)
{
    rec.dwNameLength = SwapLength(rec.dwNameLength);
    rec.dwExtensionLength = SwapLength(rec.dwExtensionLength);
    rec.dwSignatureOffset = SwapWord(rec.dwSignatureOffset);
    rec.dwMaxSizeKB = SwapWord(rec.dwMaxSizeKB);
}

void SwapSignatureRecordFields(GlobalApp&, FileTypeRecord& rec)
{
    SwapSignatureRecordFields(rec);
}

QString DecodeFileTypeRecord(const uint8_t* stored, FileTypeRecord& rec)
{
    memset(&rec, 0, sizeof rec);
    memcpy(rec.szTypeName, stored + 16, sizeof rec.szTypeName);
    rec.dwNameLength = platform::LoadBE16(stored + 276);
    memcpy(rec.szExtension, stored + 280, sizeof rec.szExtension);
    rec.dwExtensionLength = platform::LoadBE16(stored + 296);
    rec.dwSignatureOffset = platform::LoadBE32(stored + 300);
    rec.bSignatureLength = stored[304];
    memcpy(rec.bySignature, stored + 305, sizeof rec.bySignature);
    rec.bSelected = stored[320];
    rec.bAdded = stored[321];
    rec.wTypeId = platform::LoadLE16(stored + 322);
    rec.dwMaxSizeKB = platform::LoadBE32(stored + 324);
    rec.bBuiltIn = stored[328];
    rec.bGroup = stored[329];
    rec.dwFirstSignature = platform::LoadLE32(stored + 330);
    memcpy(rec.abReserved, stored + 334, sizeof rec.abReserved);

    if (rec.bSignatureLength > kMaxSignatureLength)
        return QStringLiteral("signature length %1 exceeds the 15-byte field").arg(rec.bSignatureLength);
    if (rec.dwNameLength > sizeof rec.szTypeName)
        return QStringLiteral("name length %1 exceeds its field").arg(rec.dwNameLength);
    if (rec.dwExtensionLength > sizeof rec.szExtension)
        return QStringLiteral("extension length %1 exceeds its field").arg(rec.dwExtensionLength);
    return QString();
}

void EncodeFileTypeRecord(const FileTypeRecord& rec, uint8_t* out)
{
    memset(out, 0, kFileTypeRecordSize);
    memcpy(out + 16, rec.szTypeName, sizeof rec.szTypeName);
    platform::StoreBE16(out + 276, uint16_t(rec.dwNameLength));
    memcpy(out + 280, rec.szExtension, sizeof rec.szExtension);
    platform::StoreBE16(out + 296, uint16_t(rec.dwExtensionLength));
    platform::StoreBE32(out + 300, rec.dwSignatureOffset);
    out[304] = rec.bSignatureLength;
    memcpy(out + 305, rec.bySignature, sizeof rec.bySignature);
    out[320] = rec.bSelected;
    out[321] = rec.bAdded;
    platform::StoreLE16(out + 322, rec.wTypeId);
    platform::StoreBE32(out + 324, rec.dwMaxSizeKB);
    out[328] = rec.bBuiltIn;
    out[329] = rec.bGroup;
    platform::StoreLE32(out + 330, rec.dwFirstSignature);
}

QString FileTypeName(const FileTypeRecord& rec)
{
    return QString::fromUtf8(rec.szTypeName, int(BoundedLength(rec.szTypeName, sizeof rec.szTypeName)));
}

QString FileTypeExtension(const FileTypeRecord& rec)
{
    return QString::fromUtf8(rec.szExtension, int(BoundedLength(rec.szExtension, sizeof rec.szExtension)));
}

void LoadFileTypeSignatures(GlobalApp& app, FileTypeLoadReport* report)
{
    FileTypeLoadReport local;
    FileTypeLoadReport& rep = report ? *report : local;
    rep = FileTypeLoadReport();
    app.pfnFreeFileTypeLists = &FreeFileTypeListsImpl;

    // 1. The full list.
    FreeChain(app.pFileTypeList, app.pFileTypeListLast);
    QFile file(app.strHeaderFilePath);
    if (!app.strHeaderFilePath.isEmpty() && file.open(QIODevice::ReadOnly)) {
        rep.opened = true;
        uint8_t stored[kFileTypeRecordSize];
        uint32_t index = 0;
        for (;;) {
            const qint64 got = file.read(reinterpret_cast<char*>(stored), qint64(sizeof stored));
            if (got != qint64(sizeof stored)) {
                if (got > 0) rep.trailingBytes = uint32_t(got);
                break;
            }
            ++rep.recordsRead;
            auto* rec = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
            if (!rec) break;
            const QString why = DecodeFileTypeRecord(stored, *rec);
            if (!why.isEmpty()) {
                free(rec);
                const QString line = QStringLiteral("record %1: %2").arg(index).arg(why);
                rep.rejected.append(line);
                qCWarning(lcFileTypes, "%s: %s", qUtf8Printable(app.strHeaderFilePath), qUtf8Printable(line));
                ++index;
                continue;
            }
            if (app.pFileTypeListLast) app.pFileTypeListLast->pNext = rec;
            else app.pFileTypeList = rec;
            app.pFileTypeListLast = rec;
            ++rep.recordsLoaded;
            ++index;
        }
        if (rep.trailingBytes)
            qCWarning(lcFileTypes, "%s: %u trailing bytes ignored", qUtf8Printable(app.strHeaderFilePath),
                      rep.trailingBytes);
    }

    // 2. The working list of the product's groups.
    FreeChain(app.pProductFileTypes, app.pProductFileTypesLast);
    for (const FileTypeRecord* src = app.pFileTypeList; src; src = src->pNext) {
        if (!FileTypeDatabaseInProduct(app.nProductCode, src->bGroup)) continue;
        auto* rec = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
        if (!rec) break;
        memcpy(rec->szTypeName, src->szTypeName, BoundedLength(src->szTypeName, sizeof src->szTypeName));
        rec->dwNameLength = src->dwNameLength;
        memcpy(rec->szExtension, src->szExtension, BoundedLength(src->szExtension, sizeof src->szExtension));
        rec->dwExtensionLength = src->dwExtensionLength;
        rec->dwSignatureOffset = src->dwSignatureOffset;
        rec->bSignatureLength = src->bSignatureLength;
        memcpy(rec->bySignature, src->bySignature, sizeof rec->bySignature);
        rec->bSelected = src->bSelected;
        rec->bAdded = src->bAdded;
        rec->wTypeId = src->wTypeId;
        rec->dwMaxSizeKB = src->dwMaxSizeKB;
        rec->bBuiltIn = src->bBuiltIn;
        rec->bGroup = src->bGroup;
        rec->dwFirstSignature = src->dwFirstSignature;
        rec->pPrev = app.pProductFileTypesLast;
        if (app.pProductFileTypesLast) app.pProductFileTypesLast->pNext = rec;
        else app.pProductFileTypes = rec;
        app.pProductFileTypesLast = rec;
    }

    BuildSignatureLookup(app);
}

void FreeFileTypeLists()
{
    FreeSignatureLookup(gApp);
    FreeChain(gApp.pProductFileTypes, gApp.pProductFileTypesLast);
    FreeChain(gApp.pFileTypeList, gApp.pFileTypeListLast);
    SelectedExtensionNode* node = gApp.pSelectedExtensions;
    while (node) {
        SelectedExtensionNode* next = node->pNext;
        free(node);
        node = next;
    }
    gApp.pSelectedExtensions = nullptr;
    gApp.pSelectedExtensionsLast = nullptr;
}
