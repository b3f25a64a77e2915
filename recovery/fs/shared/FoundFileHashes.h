#pragma once
// Digests of found files, made while a scan files them: every algorithm
// chosen in the hash settings, kept per found file as upper-case
// hexadecimal texts in the found-hash store of the global state.
#include "recovery/app/FileHash.h"
#include "recovery/scan/FoundFileRecord.h"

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
