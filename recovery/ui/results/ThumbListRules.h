#pragma once
// Rules of the thumbnail and column lists of the result page: which found
// records a left item lists in each list mode, when a fill shows progress,
// and the type text of an entry. No widgets: the fill and the tests share them.
#include "recovery/foundlist/FoundList.h"

#include <QString>
#include <cstdint>

namespace ThumbList {

// The left item whose entries a list shows: its id (column 1), its level in
// the file-type tree (column 7; 0 top item, 1 category, 2 extension folder)
// and its file-system code (column 8).
struct ListedFolder {
    uint32_t id = 0;
    uint8_t typeLevel = 0;
    uint8_t fsCode = 0;
};

// Whether rec is listed under the folder in a list mode (1 Classic List,
// 2 File List, 3 Deleted List, 4 tag list; any other mode lists nothing).
bool IsListed(const FoundFileRecord& rec, uint32_t listMode, const ListedFolder& folder, const SourceFamily& family);

// The check-state byte of rec in a list mode (0 outside 1 to 4).
uint8_t CheckCodeOf(const FoundFileRecord& rec, uint32_t listMode);

// Progress of a fill of n values: the step (512 from 1024 values, 256 from
// 512, else 128) and whether the fill shows progress and lets the event loop
// run after keeping its kept-th record at position (from 0).
uint32_t FillStep(uint32_t n);
bool IsProgressPoint(uint32_t kept, uint32_t position, uint32_t step);

// Upper-case text after the last "." of a file name, empty without a dot
// and for a folder.
QString TypeText(const QString& name, bool folder);

// The name of rec as a list shows it: up to its zero unit, at most 255 units.
QString ListedName(const FoundFileRecord& rec);

} // namespace ThumbList
