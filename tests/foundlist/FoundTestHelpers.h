/*
 * Both builders return a record by value that is zero except for its ids, attribute, file system
 * code, flags and, for a file, its size, so a test states just the fields it depends on.
 */
#pragma once
// Small builders of found-file records for the found-list tests.
#include "recovery/foundlist/FoundFileRecord.h"

#include <cstring>

inline FoundFileRecord MakeFolder(uint32_t ownId, uint32_t parentId, FoundFsCode fs, uint8_t flags = 0)
{
    FoundFileRecord rec;
    memset(&rec, 0, sizeof rec);
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bAttributes = kFoundAttrFolder;
    rec.bFileSystemCode = uint8_t(fs);
    rec.bFlags = flags;
    return rec;
}

inline FoundFileRecord MakeFile(uint32_t ownId, uint32_t parentId, FoundFsCode fs, int64_t size, uint8_t flags = 0)
{
    FoundFileRecord rec = MakeFolder(ownId, parentId, fs, flags);
    rec.bAttributes = kFoundAttrArchive;
    rec.nSize = size;
    return rec;
}
