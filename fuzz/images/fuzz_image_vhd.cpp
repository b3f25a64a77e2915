/*
 * Runs two openers in turn over one shared byte array, so a refusal by the first does not keep the
 * second from seeing the input.
 */
#include "FuzzImageCommon.h"
#include "recovery/images/VirtualDiskImages.h"

// VHD and VHDX: both openers see every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in = fuzzimages::Input(data, size);
    QString err;
    auto vhd = images::VhdImage::OpenSource(std::make_unique<MemoryByteSource>(in), &err);
    fuzzimages::Exercise(vhd.get());
    auto vhdx = images::VhdxImage::OpenSource(std::make_unique<MemoryByteSource>(in), &err);
    fuzzimages::Exercise(vhdx.get());
    return 0;
}
