/*
 * Opens the input as a VDI image held in memory and reads ranges of what opens.
 */
#include "FuzzImageCommon.h"
#include "recovery/images/VirtualDiskImages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString err;
    auto img = images::VdiImage::OpenSource(std::make_unique<MemoryByteSource>(fuzzimages::Input(data, size)), &err);
    fuzzimages::Exercise(img.get());
    return 0;
}
