#include "recovery/fs/shared/ScannerCommon.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"

#include <QThread>
#include <cstring>

bool ScanStopRequested()
{
    while (gApp.bPauseScan.load() && !gApp.bStopScan.load())
        QThread::msleep(20);
    return gApp.bStopScan.load() != 0;
}

void CountBadRead(uint32_t sectors, bool* skipAlerts, const std::function<void(int*)>& ask)
{
    const uint32_t count = gApp.nBadSectorCount.fetch_add(sectors) + sectors;
    const uint32_t limit = gApp.nBadSectorLimit ? gApp.nBadSectorLimit : 2000;
    if (*skipAlerts || count < limit)
        return;
    int answer = -1;
    ask(&answer);
    if (answer == 1)
        gApp.bStopScan.store(1);
    else if (answer == 2)
        *skipAlerts = true; // go on, and do not ask again in this scan
    // Any other value: no answer (the question was closed, or a stop the
    // user confirmed released it); ask again at the next failed read.
}

void NoteStopAsAborted()
{
    if (gApp.bStopScan.load()) {
        gApp.bScanAborted.store(1);
        gApp.bStopScan.store(0);
    }
}

bool PlaceVolume(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes, uint64_t* placedBytes)
{
    *placedBytes = 0;
    if (!source)
        return false;
    const uint64_t size = source->Size();
    if (volumeStart >= size)
        return false;
    uint64_t bytes = volumeBytes ? std::min(volumeBytes, size - volumeStart) : size - volumeStart;
    bytes -= bytes % 512; // a tail shorter than a sector is not part of the volume
    *placedBytes = bytes;
    return true;
}

bool ReadVolumeRange(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes, uint64_t bytesPerSector,
                     uint64_t sector, uint32_t count, void* buffer, uint32_t* readErrors)
{
    const uint64_t bps = bytesPerSector;
    const uint64_t len = uint64_t(count) * bps;
    if (!source || sector > volumeBytes / bps || len > volumeBytes - sector * bps) {
        std::memset(buffer, 0, size_t(len));
        ++*readErrors;
        return false;
    }
    if (!source->ReadExact(volumeStart + sector * bps, buffer, size_t(len))) {
        ++*readErrors;
        return false;
    }
    return true;
}
