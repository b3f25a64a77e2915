#pragma once
// Limits that the NTFS reader's scans and its reads of found files share.
#include <cstddef>
#include <cstdint>

namespace ntfs {

// Largest record number listed: ids above it belong to the result tree.
constexpr uint32_t kMaxRecordNumber = 0x7FFF0000;
// Records 0 to 15 hold the volume's metadata files and reserved slots.
constexpr uint32_t kFirstUserRecord = 16;
// The volume and a file's data are read in pieces of this size.
constexpr size_t kReadChunk = 1u << 20;

} // namespace ntfs
