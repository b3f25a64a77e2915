#pragma once
// Carving into the "Raw Data" folder: one candidate sector at a time
// (unused clusters of a volume, or every unit of a source without a file
// system), type folders of at most 2,500 files under "Raw Data" (named by
// 8 characters of the type label, 15 in a whole-source pass), and the
// pass over a whole source read in large sequential blocks.
#include "recovery/app/FileHash.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "recovery/fs/shared/LowMemoryCheck.h"

class CarveSectorReader;
class RawFileSys;

// One accepted hit, as the carving step hands it to the filing.
struct RawDataHit {
    QString label;          // type folder name: the first characters of the dispatch's label
    QString fileName;       // name found by a size finder (with the label as extension), or empty
    uint64_t location = 0;  // cluster number, or sector number of a whole-source pass
    int64_t size = 0;
    uint32_t timeHigh = 0;
    uint32_t timeLow = 0;
    uint32_t videoPiece = 0;
    uint32_t fragments[4] = {};
    uint8_t kindPresent = 0;
    uint8_t kindCode = 0;
};

constexpr uint32_t kRawDataFolderFiles = 2500;

// The Raw Data bookkeeping of one reader for one scan.
class RawDataFiler {
public:
    RawDataFiler(FoundFsCode fsCode, uint32_t rootId, uint32_t* nextOwnId);
    void Clear();
    // Files the hit: makes "Raw Data" and the type folder when needed, then
    // appends the carved file. Returns the stored file record (null when the
    // found list refused it).
    FoundFileRecord* AddRawDataFolder(const RawDataHit& hit);

    uint8_t bRawDataMade = 0;
    uint32_t nRawDataId = 0;
    uint32_t nCarvedFiles = 0;
    // A pass over a whole source: the type folders stand below the category
    // folders of the folder tree (Photos, Audio, ...) instead of "Raw Data".
    bool bByCategory = false;

private:
    uint32_t MakeFolder(uint32_t parentId, const QString& name);
    uint32_t MakeCategoryTypeFolder(const QString& name, const QString& label);
    struct TypeFolder {
        uint32_t id = 0;
        uint32_t files = 0;
    };
    FoundFsCode m_fsCode;
    uint32_t m_rootId;
    uint32_t* m_nextOwnId;
    QHash<QString, TypeFolder> m_typeFolders;
};

// Offers one candidate sector to the dispatch and files an accepted hit.
// On a hit the length goes to *length and the skip mark to *found; the
// stored found record is returned (null: no hit, or not filed).
// labelChars: the characters of the dispatch's label that name the type
// folder (8 for carving of free clusters). Above 8 (the whole-source pass)
// the file's name keeps the whole label.
FoundFileRecord* CarveCandidateSector(SignatureCarver& carver, RawDataFiler& filer, const uint8_t* sector, uint32_t len,
                          uint64_t absoluteSector, uint64_t location, uint8_t* found, uint64_t* length,
                          int labelChars = 8);

// Settings of a pass over a whole source without a file system.
struct RawSourceCarveOptions {
    CarveSectorReader* reader = nullptr;
    uint8_t driveNo = 0;
    uint32_t sectorFactor = 1;
    uint64_t sectorCount = 0;      // 0: the reader's size
    bool removable = false;        // a camera card: movie pieces are recorded and joined
    // Sequential read size: a block small enough to be matched while the
    // read has left it in the processor's cache (a block of 8 MiB is matched
    // from memory, a third slower). A block that fails is read again unit by
    // unit.
    uint32_t blockBytes = 1u << 20;
    QString volumeName;
    // Asked once when failed reads pass gApp.nBadSectorLimit: 1 stops the
    // pass, anything else goes on without asking again.
    std::function<void(int* answer)> badSectorAlert;
    // Run at the first unit and then every 256 sectors examined; a stop for
    // low memory ends the pass.
    LowMemoryCheck* lowMemory = nullptr;
};

struct RawSourceCarveResult {
    uint32_t filesFound = 0;
    uint64_t unitsExamined = 0;
    uint32_t headerPieces = 0;
    uint32_t dataPieces = 0;   // loose "mdat" pieces recorded
    uint32_t indexPieces = 0;  // loose "moov" pieces recorded
    uint32_t joinedMovies = 0;
};

// Carves every unit of the source into "Raw Data" of a fresh found list
// root (FAT-style ids and codes), files each carved file into the file-type
// view (hashing it when gApp.bHashDuringScanning is set), then joins movie
// pieces on a removable source (a joined movie is hashed again, whole).
RawSourceCarveResult CarveRawSource(const RawSourceCarveOptions& options);

// On removable media: joins the movie pieces that carving recorded (the
// moov join when the first header piece holds its data first and index
// pieces exist, else the data join), updating the sizes of the found
// records. Clears a pending stop first. Returns the records updated (and
// puts them in *updated when given).
uint32_t JoinRecordedVideoPieces(RawFileSys& rawFs, uint8_t driveNo,
                                 std::vector<FoundFileRecord*>* updated = nullptr);

// One run of bytes of a carved file on its source.
struct CarvedFilePiece {
    uint64_t offset = 0; // bytes from the source's start
    uint64_t length = 0;
};

// The runs of bytes a carved file stands for, in file order; its first
// unit is rec.qwFirstUnit (units of sectorFactor x 512 bytes). A movie whose
// pieces were joined (a header piece under its video piece key) is made of
// them by the join's kind:
// - index first, joined with a data piece whose "mdat" opens a sector: the
//   header, then the media-data atom from that sector;
// - index first, joined with a data piece whose "mdat" type lies at byte 500
//   of its sector: the header, then the run from the sector that holds the
//   byte 131,568 bytes before that atom's type up to the atom's end;
// - data first: the header with its media data, then the index atom;
// - data first with the "mdat" type at byte 500 of a sector (its 16-byte
//   atom header closes the header piece): the header, the media content
//   that ends where the index atom begins, then the index atom.
// A join that was never completed (no data or index piece paired) and a
// record without a known header piece stand for the record's own run;
// pieces of no length are left out.
std::vector<CarvedFilePiece> CarvedFilePieces(const FoundFileRecord& rec, uint32_t sectorFactor);

// The bytes a carved file stands for (a joined movie from its pieces),
// fed into hash; false on a read error.
bool HashCarvedFileData(CarveSectorReader& reader, uint8_t driveNo, uint32_t sectorFactor,
                        const FoundFileRecord& rec, FileHash& hash);
