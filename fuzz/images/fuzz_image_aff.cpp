/*
 * Hands the input to the AFF opener as a one-file set; a null result is skipped by Exercise.
 */
#include "FuzzImageCommon.h"
#include "recovery/images/AffImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::unique_ptr<ByteSource>> files;
    files.push_back(std::make_unique<MemoryByteSource>(fuzzimages::Input(data, size)));
    QString err;
    auto img = images::AffImage::OpenSources(std::move(files), &err);
    fuzzimages::Exercise(img.get());
    return 0;
}
