#pragma once
// The filing a reader lends the found-list intake while it files
// what it found: a size larger than the volume becomes 0, a deleted photo
// gets the signature check of the first sector of its data, every file joins
// the file-type view, and the hashing during the scan reads the file through
// the reader.
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/SignatureDispatch.h"

#include <cstdint>
#include <functional>
#include <memory>

class ByteSource;
class TypeViewFiler;

struct FoundFileFilingSetup {
    CarvingReader reader = CarvingReader::Fat;
    FoundFsCode fsCode = FoundFsCode::Fat;
    // Bytes of the volume (asked at each check: a scan may learn its
    // geometry after the filing was set up).
    std::function<uint64_t()> volumeBytes;
    // The byte source the volume lies on and the volume's first byte on it
    // (the photo check and its size finders read the volume there; bytes
    // past the volume come back as zeros).
    ByteSource* source = nullptr;
    uint64_t volumeStart = 0;
    // The volume-relative byte offset of the first sector of a file's data,
    // when the photo check applies to it (false: no check).
    std::function<bool(const FoundEntry& entry, uint64_t* offset)> photoOffset;
    FoundFileDataHasher hasher;
    bool removable = false;
};

// Installs its hooks into the sink for its life and puts back the hooks the
// sink had before (a sink without hooks is left alone).
class FoundFileFiling {
public:
    FoundFileFiling(FoundSink& sink, FoundFileFilingSetup setup);
    ~FoundFileFiling();
    FoundFileFiling(const FoundFileFiling&) = delete;
    FoundFileFiling& operator=(const FoundFileFiling&) = delete;

    // Files a record already in the found list (a carved file) into the
    // type view and hashes it during the scan.
    void AddToTypeView(FoundFileRecord* stored);
    TypeViewFiler& TypeView();
    uint32_t PhotoChecks() const { return m_photoChecks; }

private:
    void BeforeFile(const FoundEntry& entry, FoundFileRecord& rec);

    struct Impl;
    std::unique_ptr<Impl> d;
    FoundFileHooks* m_hooks = nullptr;
    FoundFileHooks m_saved;
    uint32_t m_photoChecks = 0;
};

// The filing of the readers that build the type view once their scan has
// filed everything into the found list (APFS, Btrfs, NTFS, cloud images),
// in place of the sink's hooks: the records of the program's found list
// that own takes (never a folder; own may mark a record before it is filed)
// join typeView in list order, each hashed during the scan through hasher;
// afterFiling, when given, follows each filing. A stop, asked every 1024
// records, ends the filing. Nothing without a found list (a scan into
// another sink has no type view).
void FileFoundListIntoTypeView(TypeViewFiler& typeView, const std::function<bool(FoundFileRecord& rec)>& own,
                               const FoundFileDataHasher& hasher,
                               const std::function<void(FoundFileRecord& rec)>& afterFiling = {});

// The signature check of a photo's first sector (sector number sectorNo of
// the volume): when it tells where the file's pieces lie, the record gets a
// fragment block, which the found list owns once the record is appended.
void AttachPhotoFragments(SignatureCarver& carver, const uint8_t* sector, size_t len, uint64_t sectorNo,
                          FoundFileRecord& rec);
