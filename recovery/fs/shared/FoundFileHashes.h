#pragma once
// Digests of found files, made while a scan files them: every algorithm
// chosen in the hash settings, kept per found file as upper-case
// hexadecimal texts in the found-hash store of the global state.
#include "recovery/app/FileHash.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <cstdint>
#include <functional>

struct FoundHashEntry {
    FoundHashEntry* pNext;
    uint8_t bAlgorithm; // code of the hash settings, 1 to 15
    char* pszText;      // zero-terminated upper-case hexadecimal digest
};

struct FoundHashRecord {
    FoundHashRecord* pNext;
    uint32_t dwParentId;
    uint32_t dwOwnId;
    uint8_t bAttributes;
    uint8_t bFileSystemCode;
    FoundHashEntry* pFirstDigest;
};

// Feeds the data of a found file into hash; false when nothing could be
// hashed (the file then gets no digest).
using FoundFileDataHasher = std::function<bool(const FoundFileRecord& rec, FileHash& hash)>;

// Hashes rec with every algorithm of gApp.lstHashAlgorithms, in that order,
// and stores the digests. readerCode is the calling reader's file-system code.
void ComputeFileHashes(const FoundFileRecord& rec, uint8_t readerCode, const FoundFileDataHasher& hasher);

// The stored digest of a found file for an algorithm code (empty when none).
QByteArray FoundFileDigest(const FoundFileRecord& rec, int code);

// Frees the store (at a scan start).
void FreeFoundHashes();

// ---- For the saving thread's hash pass --------------------------------
// The stored digests of a found file: the entry whose parent id, attributes
// and file-system code equal the record's, so that another file sharing the
// own id (another file system, a carved running number) is not taken for
// it; null when it has none.
const FoundHashRecord* FoundFileHashRecord(const FoundFileRecord& rec);
// Appends the digest text (upper-case hexadecimal) of code to rec's entry,
// making the entry when it has none.
void StoreFoundFileDigest(const FoundFileRecord& rec, int code, const QByteArray& text);
// Drops the digests stored for rec (its data changed after they were made);
// true when it had any.
bool ForgetFoundFileDigests(const FoundFileRecord& rec);
