#pragma once
// Lookup tables over the working list GlobalApp::pProductFileTypes: four
// multi-hashes by the leading signature bytes (start, offset-4, offset-8 and
// two-byte tables), the id table, and the short list of records with other
// signature offsets. The tables point into the working list and are rebuilt
// with it.
#include "recovery/carving/FileTypeRecord.h"

#include <QMultiMap>
#include <cstddef>
#include <cstdint>

class GlobalApp;

enum SignatureTable : int {
    kStartTable = 0,
    kOffset4Table = 1,
    kOffset8Table = 2,
    kTwoByteTable = 3,
};

void BuildSignatureLookup(GlobalApp& app);
// Empties the tables and frees the other-offset list.
void FreeSignatureLookup(GlobalApp& app);

// Candidate types whose signature stands in buf, as the readers' matcher
// probes the tables: the start table by bytes 0-2; while nothing matched,
// the two-byte table by bytes 0-1 and then by bytes 4-5; always the offset-4
// table by bytes 4-7 and the offset-8 table by bytes 8-11; while nothing
// matched, every other-offset record at its own offset. A zero key is not
// looked up; a signature that does not lie wholly within buf is never
// compared. Fills candidates with (type id, type id) in ascending id order;
// returns whether any matched.
bool MatchSignatureCandidates(const GlobalApp& app, const uint8_t* buf, size_t len,
                              QMultiMap<uint16_t, uint16_t>& candidates);

// False when MatchSignatureCandidates would surely find nothing in buf (the
// quick refusal of the tables built last); true when it may find something.
// Reads only what BuildSignatureLookup made, so it needs no lock while a
// scan runs.
bool SignatureMayStand(const GlobalApp& app, const uint8_t* buf, size_t len);

// The record of a type id (the last one of the working list), or null.
const FileTypeRecord* FileTypeById(const GlobalApp& app, uint16_t typeId);
