#pragma once
// A found file's data, read back from the scanned source by the reader of
// its file system. One entry for the preview, the thumbnails and whatever
// else shows a found file before it is saved; the readers themselves are the
// scanners' own (the same ones the saving and the hash pass use).
//
// Reads run on a worker thread, never on the user-interface thread; they
// look at the stop flag between chunks and end early when it is set.
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace preview {

enum class DataOutcome {
    Complete,     // every byte of the file was fed
    Incomplete,   // fed, but parts could not be read (zeros) or are gone
    Unreadable,   // nothing could be read
    NotSupported, // no reader for this record's file system yet
    Stopped,      // the stop flag was set, or consume asked to stop
    TooLarge,     // larger than the limit the caller gave
};

using DataConsumer = std::function<bool(const char* data, size_t size)>;

// Feeds rec's data to consume in order. Files found by their signature are
// read as the run of bytes they were carved from (a movie joined from pieces
// as its pieces, in file order); unreadable blocks are fed as zeros.
DataOutcome ReadFoundFileData(const FoundFileRecord& rec, const DataConsumer& consume,
                              const std::atomic<bool>* stop = nullptr);

// The block source of the scan that found rec and the block where rec's
// data begin on it (the file assumed to lie contiguously from there): the
// FAT, exFAT or NTFS scanner's own answer. False when no scanner of the
// program places the record.
bool FoundDataStartOf(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock);

} // namespace preview
