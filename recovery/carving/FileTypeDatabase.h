#pragma once
// Loading of the file-type database HeaderFile64.cfg into
// GlobalApp::pFileTypeList (every record, file order) and the working list
// GlobalApp::pProductFileTypes (the records of the running product's
// groups), followed by the lookup tables (SignatureLookup.h).
#include "recovery/carving/FileTypeRecord.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class GlobalApp;

// What a load found. A record is rejected when its signature length exceeds
// the 15-byte field or its name or extension length exceeds its field; a
// trailing piece shorter than one record is ignored and reported.
struct FileTypeLoadReport {
    bool opened = false;
    uint32_t recordsRead = 0;     // whole records in the file
    uint32_t recordsLoaded = 0;   // records that joined pFileTypeList
    uint32_t trailingBytes = 0;   // bytes after the last whole record
    QStringList rejected;         // one line per rejected record: its index and why
};

// Rebuilds both lists from gApp.strHeaderFilePath, then the lookup tables.
// A missing or unreadable file gives empty lists and tables.
void LoadFileTypeSignatures(GlobalApp& app, FileTypeLoadReport* report = nullptr);

// Converts the four stored-order numbers of one record in place; the same
// call turns host order into stored order and back.
void SwapSignatureRecordFields(GlobalApp& app, FileTypeRecord& rec);
void SwapSignatureRecordFields(FileTypeRecord& rec);

// Decodes one stored record (kFileTypeRecordSize bytes) into rec with host
// order numbers and null links. Returns an empty string when the record is
// usable, else why it is refused.
QString DecodeFileTypeRecord(const uint8_t* stored, FileTypeRecord& rec);
// Writes rec in stored form (zero link slots) into out (kFileTypeRecordSize bytes).
void EncodeFileTypeRecord(const FileTypeRecord& rec, uint8_t* out);

// Name and extension texts, read up to their first NUL within their fields.
QString FileTypeName(const FileTypeRecord& rec);
QString FileTypeExtension(const FileTypeRecord& rec);

// Frees both lists, the other-offset list and the tables; installed as
// gApp.pfnFreeFileTypeLists.
void FreeFileTypeLists();
