/*
 * Keeps the digests of found files in a store in gApp: a linked list of records, each with its own
 * list of digests, plus an index from own id to record. ComputeFileHashes fills it through
 * StoreDigest, which appends to the record FindStored matches or makes a new one. List and index
 * point to the same calloc'ed records, so both must change together.
 */
#include "recovery/fs/shared/FoundFileHashes.h"

#include "recovery/app/GlobalApp.h"

#include <QDebug>
#include <cstdlib>
#include <cstring>

namespace {
char* CopyText(const QByteArray& text)
{
    char* copy = static_cast<char*>(calloc(size_t(text.size()) + 1, 1));
    if (copy)
        std::memcpy(copy, text.constData(), size_t(text.size()));
    return copy;
}

FoundHashRecord* FindStored(const FoundFileRecord& rec)
{
    // The own id alone does not identify a file, so parent id, attributes and file-system code
    // decide among the candidates. If one of these changes in rec after hashing, its digests are
    // no longer found.
    const QList<FoundHashRecord*> candidates = gApp.hashFoundHashOfId.values(rec.dwOwnId);
    for (FoundHashRecord* h : candidates)
        if (h->dwParentId == rec.dwParentId && h->bAttributes == rec.bAttributes
            && h->bFileSystemCode == rec.bFileSystemCode)
            return h;
    return nullptr;
}

void StoreDigest(const FoundFileRecord& rec, int code, const QByteArray& text)
{
    auto* entry = static_cast<FoundHashEntry*>(calloc(1, sizeof(FoundHashEntry)));
    if (!entry)
        return;
    entry->bAlgorithm = uint8_t(code);
    entry->pszText = CopyText(text);
    FoundHashRecord* stored = FindStored(rec);
    // The digest goes to the tail and FoundFileDigest returns the first match, so a second digest
    // for the same code stays hidden until ForgetFoundFileDigests drops the older one.
    if (stored) {
        FoundHashEntry** tail = &stored->pFirstDigest;
        while (*tail)
            tail = &(*tail)->pNext;
        *tail = entry;
        return;
    }
    auto* h = static_cast<FoundHashRecord*>(calloc(1, sizeof(FoundHashRecord)));
    if (!h) {
        free(entry->pszText);
        free(entry);
        return;
    }
    h->dwParentId = rec.dwParentId;
    h->dwOwnId = rec.dwOwnId;
    h->bAttributes = rec.bAttributes;
    h->bFileSystemCode = rec.bFileSystemCode;
    h->pFirstDigest = entry;
    if (gApp.pFoundHashLast)
        gApp.pFoundHashLast->pNext = h;
    else
        gApp.pFoundHashFirst = h;
    gApp.pFoundHashLast = h;
    gApp.hashFoundHashOfId.insert(h->dwOwnId, h);
}
} // namespace

void ComputeFileHashes(const FoundFileRecord& rec, uint8_t readerCode, const FoundFileDataHasher& hasher)
{
    if (gApp.lstHashAlgorithms.isEmpty() || !hasher)
        return;
    const QList<int> codes = gApp.lstHashAlgorithms;
    for (int code : codes) {
        QCryptographicHash::Algorithm algorithm;
        if (!HashAlgorithmOfCode(code, &algorithm))
            continue;
        // A record with code 0 passes for every reader; any other code must be the caller's own.
        if (rec.bFileSystemCode != 0 && rec.bFileSystemCode != readerCode)
            continue;
        // Each algorithm gets a fresh hash and its own hasher call, so three chosen algorithms
        // mean three passes over the data.
        FileHash hash(algorithm);
        // A file whose data could not be read gets no digest rather than the
        // digest of empty input.
        if (!hasher(rec, hash))
            continue;
        const QByteArray text = hash.Result().toHex().toUpper();
        if (text.isEmpty())
            continue;
#ifndef NDEBUG
        qDebug().noquote() << "File Id:" << rec.dwOwnId << "HASH:" << text;
#endif
        StoreDigest(rec, code, text);
    }
}

QByteArray FoundFileDigest(const FoundFileRecord& rec, int code)
{
    const FoundHashRecord* h = FindStored(rec);
    for (const FoundHashEntry* e = h ? h->pFirstDigest : nullptr; e; e = e->pNext)
        if (e->bAlgorithm == code)
            return QByteArray(e->pszText);
    return QByteArray();
}

void FreeFoundHashes()
{
    FoundHashRecord* h = gApp.pFoundHashFirst;
    while (h) {
        FoundHashRecord* next = h->pNext;
        FoundHashEntry* e = h->pFirstDigest;
        while (e) {
            FoundHashEntry* en = e->pNext;
            free(e->pszText);
            free(e);
            e = en;
        }
        free(h);
        h = next;
    }
    // The index holds bare pointers to the records just freed, and FoundFileHashRecord hands such
    // pointers out, so none may be used after this.
    gApp.pFoundHashFirst = gApp.pFoundHashLast = nullptr;
    gApp.hashFoundHashOfId.clear();
}

// ---- For the saving thread's hash pass --------------------------------

const FoundHashRecord* FoundFileHashRecord(const FoundFileRecord& rec)
{
    return FindStored(rec);
}

void StoreFoundFileDigest(const FoundFileRecord& rec, int code, const QByteArray& text)
{
    StoreDigest(rec, code, text);
}

bool ForgetFoundFileDigests(const FoundFileRecord& rec)
{
    FoundHashRecord* h = FindStored(rec);
    if (!h || !h->pFirstDigest)
        return false;
    for (FoundHashEntry* e = h->pFirstDigest; e;) {
        FoundHashEntry* next = e->pNext;
        free(e->pszText);
        free(e);
        e = next;
    }
    // The emptied record stays in list and index, where a later StoreDigest finds and refills it.
    h->pFirstDigest = nullptr;
    return true;
}
