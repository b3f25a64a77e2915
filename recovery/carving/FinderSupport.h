#pragma once
// Helpers shared by the size finders of TIFF files, camera raw containers,
// pictures and audio: reads of a few bytes anywhere in the hit, TIFF
// directories read in either byte order, the camera text, and the closing
// steps of the found-name text and the fragment pairs.
#include "recovery/carving/RawCarver.h"

#include "recovery/app/GlobalApp.h"
#include "platform/Endian.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace carve {

// Bytes 8-15 of a Phase One raw file (a TIFF header otherwise).
constexpr char kPhaseOneMark[8] = {'I', 'I', 'I', 'I', 'C', 'w', 'a', 'R'};

// Longest value or array a finder reads in one piece.
constexpr uint32_t kLongestValueRead = 1u << 20;
// Most entries taken from one directory, and most directories followed in
// one chain: a damaged count or a directory chain that loops back ends there.
constexpr uint32_t kMostDirectoryEntries = 4096;
constexpr int kMostChainedDirectories = 64;

inline bool Stopped() { return gApp.bStopScan.load(std::memory_order_relaxed) != 0; }

// Byte length of one value of a TIFF field type (0: unknown type).
inline uint32_t TiffTypeSize(uint16_t type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;
    case 3: case 8: return 2;
    case 4: case 9: case 11: case 13: return 4;
    case 5: case 10: case 12: return 8;
    default: return 0;
    }
}

// The record's fragment pairs, or a scratch block when the caller gave none.
struct Frags {
    CarvedFragments scratch{};
    CarvedFragments* f;
    explicit Frags(RawFoundFileRecord* rec) : f(rec->pFragments ? rec->pFragments : &scratch) {}
    CarvedFragments* operator->() { return f; }
};

// Reads len bytes at hit offset `offset` (whole units around them); bytes
// that lie past the end of the source come back missing: false.
bool ReadHitBytes(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint64_t offset, uint32_t len,
                  QByteArray* out);

// A byte-order aware view of a hit for the TIFF-based finders.
struct TiffHit {
    RawFileSys& fs;
    uint8_t drive;
    int64_t start;
    bool bigEndian = false;
    // Offsets inside the structure count from this hit offset (a TIFF
    // structure embedded in another file).
    uint64_t base = 0;

    uint16_t U16(const uint8_t* p) const { return bigEndian ? platform::LoadBE16(p) : platform::LoadLE16(p); }
    uint32_t U32(const uint8_t* p) const { return bigEndian ? platform::LoadBE32(p) : platform::LoadLE32(p); }
    bool Bytes(uint64_t offset, uint32_t len, QByteArray* out) const
    {
        return ReadHitBytes(fs, drive, start, base + offset, len, out);
    }
    // A 16- or 32-bit value at a hit offset; false when it cannot be read.
    bool Short(uint64_t offset, uint16_t* v) const;
    bool Long(uint64_t offset, uint32_t* v) const;
};

struct IfdEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    uint32_t value = 0;   // the value field read as a 32-bit number
    uint8_t raw[4] = {};  // the value field as stored
    uint64_t DataLength() const { return uint64_t(count) * TiffTypeSize(type); }
    // A SHORT or LONG value as a number.
    uint32_t Number(const TiffHit& h) const { return type == 3 ? h.U16(raw) : value; }
};

struct Ifd {
    uint64_t offset = 0;
    uint32_t count = 0;        // the stored entry count
    std::vector<IfdEntry> entries;
    bool nextKnown = false;
    uint32_t next = 0;         // offset of the next directory
    const IfdEntry* Find(uint16_t tag) const
    {
        for (const IfdEntry& e : entries)
            if (e.tag == tag)
                return &e;
        return nullptr;
    }
};

// Reads the directory at hit offset `offset` from a window of `units` units
// at its unit: the entries that lie wholly in the window (at most the stored
// count), and the next-directory offset when it lies there too. False when
// the window cannot be read or the count does not fit.
bool ReadIfd(const TiffHit& h, uint64_t offset, uint32_t units, Ifd* out);

// The data of an entry: inline (4 bytes or fewer) or at its offset.
bool EntryData(const TiffHit& h, const IfdEntry& e, uint32_t maxLen, QByteArray* out);
// The last 32-bit element of an array entry (count x type size bytes).
bool LastArrayLong(const TiffHit& h, const IfdEntry& e, uint32_t* out);

// The 128-byte camera text: a maker ("Make" or the tag a finder uses
// instead) followed by a blank, then the model.
struct CameraText {
    QByteArray text;  // at most 127 characters
    bool met = false;
    uint32_t length = 0;
    void AddMaker(const QByteArray& data);
    void AddModel(const QByteArray& data);
    bool StartsWith(const char* s) const { return text.startsWith(s); }
    // The name the stem gets (empty when the length is not 1 to 127).
    QString Name() const;
};

// Name stem tail: "-" (when the stem is not empty) and width "x" height when
// both are 1 to 9999.
void AppendPictureSize(uint32_t width, uint32_t height);
// "-" and the start block when the stem is not empty.
void AppendStartBlock(int64_t startBlock);
// The closing step of the fragment pairs: when the size is 0 and a pair has
// a length, the size is the end of the longer pair.
void SizeFromFragments(RawFoundFileRecord* rec, const CarvedFragments* f);
// A date text of a camera file, stored with the carved-date shift.
void StoreDate(RawFoundFileRecord* rec, const QByteArray& dateText);
// Text up to its first zero byte, at most max bytes, as Latin-1.
QString Latin1Text(const QByteArray& bytes, int max);
QString Latin1Text(const uint8_t* p, int len);

// Tag numbers of the TIFF, Exif and DNG standards that the finders use.
enum : uint16_t {
    kImageWidth = 256, kImageLength = 257, kDocumentName = 269, kMake = 271, kModel = 272, kStripOffsets = 273,
    kStripByteCounts = 279, kDateTime = 306, kTileOffsets = 324, kTileByteCounts = 325, kSubIfds = 330,
    kJpegOffset = 513, kJpegLength = 514, kXmp = 700, kIptc = 33723, kExifIfd = 34665, kGpsIfd = 34853,
    kMakerNote = 37500, kPixelX = 40962, kPixelY = 40963, kDngVersion = 50706, kLinearization = 50712,
    kBlackLevel = 50714, kDefaultCrop = 50720, kRawDirectory = 50730, kDngPrivate = 50740,
};

// Maker, model, date and marks taken from a camera file's first directory.
struct CameraWalk {
    CameraText text;
    QByteArray date;
    bool dng = false;
    bool samsung = false;
    uint16_t makerTag = kMake;
    // Takes the entry when it is the maker, model, date or DNG version tag.
    void Take(const TiffHit& h, const IfdEntry& e);
};

// Closing steps of a camera file: fragment 0 covers the file when it starts
// at 0, the date, the camera name, the picture size and the start block go
// to the record and the stem, and the size falls back on the fragments.
void CloseCamera(RawFoundFileRecord* rec, CarvedFragments* f, const CameraWalk& w, uint32_t width, uint32_t height,
                 int64_t startBlock, bool fragmentByLength = false);

// The end of the structures a directory names: the directory, the
// out-of-line values of its entries, its strips, tiles and JPEG pair.
uint64_t DirectoryExtent(const TiffHit& h, const Ifd& d);
// A camera file ends no earlier than the structures its directories name
// (the directory chain, the Exif directory and the sub-directories): a
// length already found is raised to that end.
void ExtendToStructures(const TiffHit& h, uint32_t firstIfd, RawFoundFileRecord* rec);

} // namespace carve
