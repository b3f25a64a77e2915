#pragma once
// MFT records of an older NTFS volume that another reader's deep scan met in
// its free space (the FAT deep scan hands them over through the hook of
// NtfsRemainsHook.h). Their files and folders are filed below "NTFS
// Folders" of that scan, linked by the parent record numbers of their names;
// a parent folder whose record is not among them becomes a placeholder
// "Folder N" (N: its record number) below "NTFS Folders". Ids come from the
// reader's counter. A file's data is read afterwards from its record: the
// resident value, or its runs in clusters of the old volume, which is taken
// to begin where the scanned volume begins.
#include "recovery/fs/shared/NtfsRemainsHook.h"

#include <cstdint>
#include <vector>

namespace ntfs {

// Files the records at the given volume-relative offsets; returns the number
// of entries filed. Records that do not parse, extension records, metadata
// records (numbers below 16) and records without a name or with parent 0
// are passed over; a folder record met again under the same number is
// filed once. With only some file categories searched, files of other types
// are left out and folders are filed only on the chain of a filed file.
size_t FileNtfsRemains(const NtfsRemainsContext& context, const std::vector<uint64_t>& recordOffsets);

// The old volume's cluster size in bytes as its records tell it: the $MFT
// record's first run against where that record lies, else the cluster size
// that puts the first index blocks of the folders on "INDX" blocks. 0 when
// neither tells.
uint32_t GuessRemainsClusterBytes(const NtfsRemainsContext& context,
                                  const std::vector<uint64_t>& recordOffsets);

// Reads a file of the remains (see PfnReadNtfsRemainsFile). Resident data
// needs no cluster size; runs need one. Compressed data and data kept in
// extension records are not read (false).
bool ReadNtfsRemainsFile(const NtfsRemainsContext& context, uint64_t recordOffset, uint32_t clusterBytes,
                         const NtfsRemainsConsumer& consume);

// Where the data of a file of the remains begins (see PfnNtfsRemainsDataStart).
bool NtfsRemainsDataStartOf(const NtfsRemainsContext& context, uint64_t recordOffset, uint32_t clusterBytes,
                            uint64_t* offset);

// Installs FileNtfsRemains, ReadNtfsRemainsFile and NtfsRemainsDataStartOf
// as the hook's handler, reader and data start, and
// (RegisterNtfsReader does so at start-up); calling it again does no harm.
void InstallNtfsRemainsHandler();

} // namespace ntfs
