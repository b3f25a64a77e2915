/*
 * Parses up to the first 64 KiB of the input as descriptor text, then opens all of it as a VMDK
 * whose sibling files are all refused.
 */
#include "FuzzImageCommon.h"
#include "recovery/images/VmdkImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in = fuzzimages::Input(data, size);
    images::VmdkDescriptor d;
    images::ParseVmdkDescriptorText(in.left(1 << 16), &d);
    fuzzimages::NoSiblings opener;
    QString err;
    auto img = images::VmdkImage::OpenSource(std::make_unique<MemoryByteSource>(in, QStringLiteral("fuzz.vmdk")),
                                             opener, &err);
    fuzzimages::Exercise(img.get());
    return 0;
}
