#pragma once
// The box chains of the two HEIC layouts the engine repairs, as the check
// found them (internal to photo_repair/heif).
#include "photo_repair/raw/SourceFile.h"

#include <atomic>
#include <cstdint>

namespace photo_heif {

enum class Family {
    None,
    MetaFirst,
    MdatFirst
};

// A box found by the check: the position of its type field and its size.
struct BoxAt {
    uint64_t type = 0;
    uint64_t size = 0;
    bool Found() const { return size != 0; }
};

struct BoxChain {
    Family family = Family::None;
    uint64_t metaStart = 0;  // the meta box (its size field)
    uint64_t iinfOffset = 0; // meta start to the iinf type field
    BoxAt iinf, iref, iprp, grpl, idat, iloc;
};

// Checks the layout of FILE: ftyp at 0, then meta-first or mdat-first with the
// item boxes in the known order, every box inside its parent and the file.
BoxChain CheckBoxChain(SourceFile& file, const std::atomic<int>* abort, QString* reason);

// The ID of the "grid" item that the iinf box at IINF lists, or 0.
uint32_t GridItemId(SourceFile& file, const BoxAt& iinf);

// The six first-four-byte patterns of a slice unit (1-based numbers).
int SlicePattern(const uint8_t bytes[4]);

// True when one HEVC-coded tile decodes whole: CONFIG is the payload of its
// decoder configuration ("hvcC") property, DATA its coded units, each behind
// its length. False when the decoder warns about the coded data or a part of
// the picture is left that no slice reached.
bool HevcTileDecodesWhole(const QByteArray& config, const QByteArray& data);

// How blocky one HEVC-coded tile decodes (loop filters off): the mean step
// between luma samples across the 8 x 8 block grid over the mean step inside
// it; about 1 for a tile decoded with the settings it was coded with. -1
// when it does not decode.
double HevcTileBlockEdges(const QByteArray& config, const QByteArray& data);

// The decoder configuration CONFIG with the scaling lists of its sequence
// parameter set turned off. Empty when it holds no sequence parameter set
// that reads whole.
QByteArray ConfigWithoutScalingLists(const QByteArray& config);

BoxChain& CheckedChain(); // of the file last checked
BoxChain& SampleChain();  // of the last sample

} // namespace photo_heif
