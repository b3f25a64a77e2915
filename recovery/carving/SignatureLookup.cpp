#include "recovery/carving/SignatureLookup.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"

#include <cstdlib>
#include <cstring>

namespace {

bool SignatureAt(const FileTypeRecord& rec, const uint8_t* buf, size_t len, uint64_t pos)
{
    const uint64_t n = rec.bSignatureLength;
    if (n > kMaxSignatureLength) return false;
    if (pos > len || n > len - pos) return false;
    return memcmp(buf + pos, rec.bySignature, size_t(n)) == 0;
}

void Probe(const GlobalApp& app, int table, uint32_t key, const uint8_t* buf, size_t len, uint64_t pos,
           QMultiMap<uint16_t, uint16_t>& out)
{
    if (key == 0) return;
    const auto& hash = app.hashSignatureByHeader[size_t(table)];
    for (auto it = hash.constFind(key); it != hash.constEnd() && it.key() == key; ++it) {
        const FileTypeRecord* rec = it.value();
        if (SignatureAt(*rec, buf, len, pos)) out.insert(rec->wTypeId, rec->wTypeId);
    }
}

FileTypeRecord* CopyRecord(const FileTypeRecord& src)
{
    auto* rec = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
    if (!rec) return nullptr;
    memcpy(rec, &src, sizeof(FileTypeRecord));
    rec->pNext = nullptr;
    rec->pPrev = nullptr;
    memset(rec->abReserved, 0, sizeof rec->abReserved);
    return rec;
}

} // namespace

void FreeSignatureLookup(GlobalApp& app)
{
    FileTypeRecord* rec = app.pOtherOffsetFileTypes;
    while (rec) {
        FileTypeRecord* next = rec->pNext;
        free(rec);
        rec = next;
    }
    app.pOtherOffsetFileTypes = nullptr;
    app.pOtherOffsetFileTypesLast = nullptr;
    for (auto& table : app.hashSignatureByHeader) table.clear();
    app.hashFileTypeById.clear();
}

void BuildSignatureLookup(GlobalApp& app)
{
    FreeSignatureLookup(app);
    for (FileTypeRecord* rec = app.pProductFileTypes; rec; rec = rec->pNext) {
        const uint32_t offset = rec->dwSignatureOffset;
        const uint8_t length = rec->bSignatureLength;
        const uint8_t* sig = rec->bySignature;
        if (offset == 0 && length >= 3) {
            app.hashSignatureByHeader[kStartTable].insert(uint32_t(sig[0]) | (uint32_t(sig[1]) << 8) | (uint32_t(sig[2]) << 16), rec);
        } else if ((offset == 0 || offset == 4) && length == 2) {
            app.hashSignatureByHeader[kTwoByteTable].insert(platform::LoadLE16(sig), rec);
        } else if (offset == 4) {
            app.hashSignatureByHeader[kOffset4Table].insert(platform::LoadLE32(sig), rec);
        } else if (offset == 8) {
            app.hashSignatureByHeader[kOffset8Table].insert(platform::LoadLE32(sig), rec);
        } else if (offset != 0) {
            if (FileTypeRecord* copy = CopyRecord(*rec)) {
                copy->pPrev = app.pOtherOffsetFileTypesLast;
                if (app.pOtherOffsetFileTypesLast) app.pOtherOffsetFileTypesLast->pNext = copy;
                else app.pOtherOffsetFileTypes = copy;
                app.pOtherOffsetFileTypesLast = copy;
            }
        }
        app.hashFileTypeById.insert(rec->wTypeId, rec);
    }
}

bool MatchSignatureCandidates(const GlobalApp& app, const uint8_t* buf, size_t len,
                              QMultiMap<uint16_t, uint16_t>& candidates)
{
    candidates.clear();
    if (!buf) return false;
    auto key3 = [&](size_t at) -> uint32_t {
        return at + 3 <= len ? uint32_t(buf[at]) | (uint32_t(buf[at + 1]) << 8) | (uint32_t(buf[at + 2]) << 16) : 0;
    };
    auto key2 = [&](size_t at) -> uint32_t { return at + 2 <= len ? platform::LoadLE16(buf + at) : 0; };
    auto key4 = [&](size_t at) -> uint32_t { return at + 4 <= len ? platform::LoadLE32(buf + at) : 0; };

    Probe(app, kStartTable, key3(0), buf, len, 0, candidates);
    if (candidates.isEmpty()) Probe(app, kTwoByteTable, key2(0), buf, len, 0, candidates);
    if (candidates.isEmpty()) Probe(app, kTwoByteTable, key2(4), buf, len, 4, candidates);
    Probe(app, kOffset4Table, key4(4), buf, len, 4, candidates);
    Probe(app, kOffset8Table, key4(8), buf, len, 8, candidates);
    if (candidates.isEmpty()) {
        for (const FileTypeRecord* rec = app.pOtherOffsetFileTypes; rec; rec = rec->pNext)
            if (SignatureAt(*rec, buf, len, rec->dwSignatureOffset)) candidates.insert(rec->wTypeId, rec->wTypeId);
    }
    return !candidates.isEmpty();
}

const FileTypeRecord* FileTypeById(const GlobalApp& app, uint16_t typeId)
{
    auto it = app.hashFileTypeById.constFind(typeId);
    return it == app.hashFileTypeById.constEnd() ? nullptr : it.value();
}
