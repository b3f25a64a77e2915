#pragma once
// The record side of the check states: which byte of a found record holds
// its check code in each list, whether a record is in a list, which folder
// holds it there, and how a new code reaches a record together with the
// marked totals of the list.
//
// Lists (the result page's list modes): 1 Classic List, 2 File List,
// 3 Deleted List, 4 tag list. Any other number names no list; the helpers
// then answer null, false or 0 and change nothing.
//
// Marked totals follow the list's own check byte: a file counts in a list
// while its code there is 1 (checked) or 2 (partly checked), the codes the
// saving step takes. A change of code adds the file when it starts to count
// and subtracts it when it stops, so a file is never added twice nor
// subtracted when it was not counted, whatever set the totals before, and a
// file that is in two lists counts in both. Code that sets a list's totals
// by other means (a list build, the end of a scan) keeps them equal to the
// files of the list whose code is 1 or 2. The marked-in byte (93) names the
// last list that counted the file; it is cleared only when it names the
// list that stops counting it.
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <Qt>
#include <cstdint>

namespace CheckRules {

constexpr int kListCount = 4;
constexpr bool ValidList(uint32_t list) { return list >= 1 && list <= 4; }

// Check-state byte of the record in a list (87, 92, 95, 100); null for no list.
uint8_t* CheckByte(FoundFileRecord& rec, uint32_t list);
uint8_t CheckCode(const FoundFileRecord& rec, uint32_t list);
// The Classic List and the File List hold every record; the Deleted List and
// the tag list those with their listed-in byte (96, 98) set.
bool InList(const FoundFileRecord& rec, uint32_t list);
// Folder that lists the record: its type folder in the File List, else its parent.
uint32_t HoldingFolder(const FoundFileRecord& rec, uint32_t list);
// The walk test of a list: the File List takes every record under a folder;
// the others only records that pass the folder-match rule for the folder
// (folderId, folderFs), and the Deleted List and the tag list only their own.
bool BelongsUnder(const FoundFileRecord& rec, uint32_t list, uint32_t folderId, uint8_t folderFs,
                  const SourceFamily& family);

// Marked totals of one list.
struct MarkedTotals {
    uint64_t bytes = 0;
    uint32_t files = 0;
};

// Writes code (1, 2 or 3) into the record's byte of the list. For a file the
// totals follow (see above) and, in the Classic List and the File List, the
// checked flag (102, 103) is set by code 1 and cleared by code 3.
void ApplyCode(FoundFileRecord& rec, uint8_t code, uint32_t list, MarkedTotals& totals);

// The three spellings of one state.
uint8_t CodeOfState(Qt::CheckState state);   // Checked 1, PartiallyChecked 2, Unchecked 3
Qt::CheckState StateOfCode(uint8_t code);    // 1 Checked, 2 PartiallyChecked, else Unchecked
int NumberOfState(Qt::CheckState state);     // Checked 1, PartiallyChecked 2, Unchecked 0
// True when a box differs from the stored number beside it: Checked and the
// number is not 1, or Unchecked and the number is not 0. A partly checked
// box never counts as changed.
bool BoxChanged(Qt::CheckState box, int storedNumber);

} // namespace CheckRules
