#pragma once
// Hashing of a carved movie of a recognised camera model. Such a movie is
// found by its header atoms (a 24-byte file-type atom and the atom after
// it); its media-data atom ("mdat") lies at a place computed from values in
// that header, normally before it. The digest covers the header atoms and
// then the media-data atom (with a "skip" atom right after it). When the
// media data is not where the header says, the record's own run is hashed.
//
// The routine is shared by the readers: each reader works out the block of
// the movie's first sector from its own geometry (the helpers below cover
// the forms that need no reader object) and hands over a read callback.
#include "recovery/app/FileHash.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class CarveSectorReader;

// Reads `bytes` bytes starting at block `block` (a block is unit x 512
// bytes); false when the read fails.
using CameraMovieReadFn = std::function<bool(uint64_t block, void* buffer, uint32_t bytes)>;

struct CameraMovieSource {
    CameraMovieReadFn read;
    uint32_t unit = 1; // sector-size factor of the source; 0 counts as 1
    // Reads of the movie's bytes themselves (the header, media-data and
    // "skip" runs and the fallback run); empty: read. The searches and the
    // header's values always go through read, so that a copy can answer a
    // failed data read differently (sector by sector, zeros) from a failed
    // look at a place where the data might be.
    CameraMovieReadFn readData;
};

// Where the bytes of a walked movie go. take receives them in file order and
// goOn is asked before every read of the movie's bytes; either returning
// false ends the walk at once.
struct CameraMovieFeed {
    std::function<bool(const char* data, size_t len)> take;
    std::function<bool()> goOn;
};

// A source served by a carving sector reader for one drive.
CameraMovieSource CameraMovieSourceOf(CarveSectorReader& reader, uint8_t drive, uint32_t unit);

// True for a record found by signature whose camera model the movie finder
// recognised (kind-present bit 6 of bReaderFlags, kind code 1 to 8 in
// bReaderDetail). The readers hash such a record with HashCameraMovieFile
// only on a removable volume whose source family is 2, 3 or 4.
bool IsCameraMovieRecord(const FoundFileRecord& rec);
bool UseCameraMovieHash(const FoundFileRecord& rec, bool removableVolume, int sourceFamily);

// First block of a movie carried by a record of a foreign FAT structure
// (file-system code 1 met by the exFAT or NTFS reader): cluster-size byte x
// location + volume start + base value.
uint64_t CameraMovieBlockOfForeignRecord(const FoundFileRecord& rec, uint64_t volumeStart);

// First block of a movie whose location is a cluster of the reader's own
// file system: the cluster's sector (from the reader) + volume start + the
// record's sector offset.
uint64_t CameraMovieBlockOfClusterSector(const FoundFileRecord& rec, uint64_t clusterSector, uint64_t volumeStart);

// Bytes to read at volume start + location for the NTFS file record of a
// record of code 2: 1,024 x unit for unit 1, else 512 x unit.
uint32_t CameraMovieNtfsRecordReadBytes(uint32_t unit);

// First block of a movie from the NTFS file record that describes it. bytes
// are the bytes read at volume start + location; the record (1,024 bytes)
// lies at 1,024 x recordIndex in them. The record's update-sequence fix-up
// is applied to a copy, its unnamed non-resident data attribute is found and
// the first run's cluster c gives clusterBlocks x c + volumeStart
// (clusterBlocks: the NTFS cluster size in the same blocks as volumeStart).
// False when the record does not lie inside the bytes, fails its fix-up, has
// no such attribute or its first run has no cluster.
bool CameraMovieBlockFromNtfsRecord(const uint8_t* bytes, size_t len, uint8_t recordIndex, uint64_t clusterBlocks,
                                    uint64_t volumeStart, uint64_t* block);

// The same, reading the record through the source at volumeStart +
// rec.qwFirstUnit with the record's index byte (bMftRecordIndex).
bool CameraMovieBlockFromNtfsRecordAt(const CameraMovieSource& source, const FoundFileRecord& rec,
                                      uint64_t clusterBlocks, uint64_t volumeStart, uint64_t* block);

// Longest header (file-type atom and the atom after it) and longest "skip"
// atom fed; a larger size in a damaged header is cut to this length.
constexpr uint64_t kCameraMovieMaxAtomBytes = 256ull << 20;

// Feeds the movie that starts at block firstBlock into hash. Positions are
// kept in bytes: the media data is looked for 4,096 bytes x the header's
// page difference before the start, stepping back 4,096 bytes per try (five
// tries), and the data is read 4,096 bytes at a time, for every unit.
// Every read is bounded by its buffer; gApp.bStopScan ends the reading; a
// failed read ends the part it belongs to. What was fed until then is the
// digest's input. Returns true (the digest is always stored).
bool HashCameraMovieFile(const FoundFileRecord& rec, const CameraMovieSource& source, uint64_t firstBlock,
                         FileHash& hash);

// The same walk handing the movie's bytes to feed (HashCameraMovieFile is
// this walk with the digest as take and the scan's stop byte as goOn).
// Returns false when feed ended the walk, true when it ran to its end
// (a failed read ends only the part it belongs to).
bool WalkCameraMovieFile(const FoundFileRecord& rec, const CameraMovieSource& source, uint64_t firstBlock,
                         const CameraMovieFeed& feed);
