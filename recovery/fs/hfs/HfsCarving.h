#pragma once
// The carving engine of one HFS+ deep search over the volume's free blocks
// (shared by the scanner's two source files).
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/VolumeCarving.h"

struct HfsCarving {
    HfsCarving(ByteSource* source, uint64_t start, uint64_t bytes, uint32_t* nextId)
        : volume(source, start, bytes, CarvingReader::HfsPlus, false),
          filer(FoundFsCode::HfsPlus, ScannerRootId(ScannerCode::HfsPlus), nextId)
    {
    }
    VolumeCarving volume;
    RawDataFiler filer;
    uint64_t skipUntil = 0; // volume bytes: the inside of a file just carved
};
