#pragma once
// MFT records ("FILE") of an older NTFS volume met by the FAT deep scan in
// free clusters. The FAT reader only finds them; the NTFS reader, which knows
// the record layout, turns them into files and folders below "NTFS Folders".
// The readers are siblings and do not link each other: the NTFS reader
// installs its handler at start-up; without a handler the records are
// counted and passed over.
#include "recovery/fs/shared/FoundSink.h"

#include <cstdint>
#include <functional>
#include <vector>

// The byte source the readers read through (to be replaced by the drive
// node's byte source).
class ByteSource;

struct NtfsRemainsContext {
    ByteSource* source = nullptr;
    uint64_t volumeStart = 0;       // bytes on the source
    uint64_t volumeBytes = 0;
    uint32_t bytesPerSector = 512;  // of the FAT volume
    uint32_t* nextOwnId = nullptr;  // shared with the FAT reader's folders
    uint32_t rootId = kScanRootId;  // the FAT scan's root
    FoundSink* sink = nullptr;      // takes folders before their contents
    // Optional: the handler stores here the old volume's cluster size in
    // bytes, found from its records (0 when they do not tell), for the data
    // reader below.
    uint32_t* ntfsClusterBytes = nullptr;
};

// Files the records (volume-relative byte offsets of 1024-byte records, in
// disk order) and returns the number of entries filed.
using PfnFileNtfsRemains = size_t (*)(const NtfsRemainsContext& context, const std::vector<uint64_t>& recordOffsets);

void SetNtfsRemainsHandler(PfnFileNtfsRemains handler);
PfnFileNtfsRemains NtfsRemainsHandler();

// Reads the data of a file of NTFS remains (the NTFS reader installs it with
// the handler): its 1024-byte MFT record lies at recordOffset bytes of the
// volume (a filed file's location is that offset / 512) and the old volume
// is taken to begin where this one does. False when the record or part of
// the data cannot be read (sectors that stay unreadable are handed on as
// zeros and the data goes on), or consume asked to stop.
using NtfsRemainsConsumer = std::function<bool(const char* data, size_t len)>;
using PfnReadNtfsRemainsFile = bool (*)(const NtfsRemainsContext& context, uint64_t recordOffset,
                                        uint32_t clusterBytes, const NtfsRemainsConsumer& consume);
void SetNtfsRemainsReader(PfnReadNtfsRemainsFile reader);
PfnReadNtfsRemainsFile NtfsRemainsReader();

// Where the data of a file of NTFS remains begins (the NTFS reader installs
// it with the handler): the volume-relative byte of the first cluster of its
// data's first run, the old volume taken to begin where this one does. False
// for resident or sparse data and for a record that cannot be read.
using PfnNtfsRemainsDataStart = bool (*)(const NtfsRemainsContext& context, uint64_t recordOffset,
                                         uint32_t clusterBytes, uint64_t* offset);
void SetNtfsRemainsDataStart(PfnNtfsRemainsDataStart dataStart);
PfnNtfsRemainsDataStart NtfsRemainsDataStart();

// A sector (or a 1024-byte part of a larger one) that begins an MFT record:
// "FILE" followed by '*' or '0' (the low byte of the update sequence offset).
bool IsNtfsRecordStart(const uint8_t* data, size_t len);
