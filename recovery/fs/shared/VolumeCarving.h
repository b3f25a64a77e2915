#pragma once
// The carving engine over one volume of a reader's byte source: reads in
// units of 512 bytes (times the factor) from the volume's start; bytes past
// the volume come back as zeros, a read that starts past it fails.
#include "recovery/carving/RawCarver.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/fs/shared/SignatureDispatch.h"

// The carving reader of the volume at start (bytes) on source; reads fail
// when there is no source.
inline ByteSourceCarveReader CarveReaderOfVolume(ByteSource* source, uint64_t start, uint64_t bytes)
{
    if (!source || bytes == 0)
        return ByteSourceCarveReader(static_cast<ByteSource*>(nullptr));
    return ByteSourceCarveReader(WindowOf(*source, start, bytes));
}

// The carving engine set up over one volume read in 512-byte units: the
// reader, the raw-file object the size finders read through, and the
// signature carver of the reader kind (movie pieces recorded on removable
// sources).
struct VolumeCarving {
    VolumeCarving(ByteSource* source, uint64_t start, uint64_t bytes, CarvingReader kind, bool removable)
        : reader(CarveReaderOfVolume(source, start, bytes)), carver(kind)
    {
        rawFs.SetSectorGeometry(1);
        rawFs.SetSectorReader(&reader);
        carver.pRawFileSys = &rawFs;
        carver.dwSectorFactor = 1;
        carver.qwVolumeSectors = bytes / 512;
        carver.bSourceIsFile = 1;
        carver.bRemovableSource = removable ? 1 : 0;
    }
    VolumeCarving(const VolumeCarving&) = delete;
    VolumeCarving& operator=(const VolumeCarving&) = delete;
    ByteSourceCarveReader reader;
    RawFileSys rawFs;
    SignatureCarver carver;
};
