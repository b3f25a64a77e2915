#pragma once
// The search by name over the found records, headless: the walk visits the
// found list's folder listings (folder id -> record) in the tables' order
// (FoundIndex::ForEachListing), starting at an entry number, and stops on the
// first record of the current list whose name contains the text.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>
#include <cstdint>

// At most this many characters of a name take part in a comparison.
constexpr int kSearchNameLength = 255;

// Whether the entry (key, rec) is the one that stands for rec in the list
// mode (1 folder tree, 2 file-type tree, 3 Deleted List, 4 tag list): each
// record counts once per mode. Any other mode has no candidates.
bool IsSearchCandidate(uint32_t key, const FoundFileRecord& rec, uint32_t listMode);

// Whether text occurs in the first kSearchNameLength characters of the
// record's name, without regard to case. The text is plain: no wildcards.
bool SearchNameMatches(const FoundFileRecord& rec, const QString& text);

// What one walk found: a copy of the hit's fields the reveal needs (the
// record itself may go while the reveal lets the event loop run) and the
// number of entries visited, the hit's own entry included.
struct NameSearchHit {
    bool found = false;
    uint32_t ownId = 0;
    uint32_t parentId = 0;
    uint32_t typeFolderId = 0;
    uint8_t attributes = 0;
    uint8_t fileSystemCode = 0;
    uint32_t visited = 0;
};

// Walks from entry number position (at or past the end: nothing visited).
NameSearchHit FindRecordByName(const QString& text, uint32_t position, uint32_t listMode);
