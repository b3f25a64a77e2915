/*
 * Builds a signature record in memory, encodes it to its stored form and writes joined encodings
 * to disk, so that a test can make a database of just the records it needs.
 */
#pragma once
// Writers of small signature databases for the tests.
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>

inline FileTypeRecord MakeType(uint16_t id, uint8_t group, uint32_t offset, const QByteArray& signature,
                               const char* ext = "TST", const char* name = "Test type")
{
    FileTypeRecord rec;
    // Clearing first leaves the links null and pads the texts and the signature with zeros, so
    // equal arguments encode to equal bytes.
    memset(&rec, 0, sizeof rec);
    strncpy(rec.szTypeName, name, sizeof rec.szTypeName);
    rec.dwNameLength = uint32_t(strlen(name));
    strncpy(rec.szExtension, ext, sizeof rec.szExtension);
    rec.dwExtensionLength = uint32_t(strlen(ext));
    rec.dwSignatureOffset = offset;
    rec.bSignatureLength = uint8_t(signature.size());
    memcpy(rec.bySignature, signature.constData(), size_t(qMin(signature.size(), 15)));
    rec.bSelected = 1;
    rec.wTypeId = id;
    rec.dwMaxSizeKB = 1024;
    rec.bBuiltIn = 1;
    rec.bGroup = group;
    rec.dwFirstSignature = 1;
    return rec;
}

inline QByteArray Stored(const FileTypeRecord& rec)
{
    QByteArray out(int(kFileTypeRecordSize), '\0');
    EncodeFileTypeRecord(rec, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// A short write counts as failure too, because the number of bytes written is compared with the
// size.
inline bool WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}
