#include "FuzzImageCommon.h"
#include "recovery/images/EwfImage.h"

// The input is one segment file; a second segment is made of its second half
// so that segment joining is exercised as well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray in = fuzzimages::Input(data, size);
    for (int split = 0; split < 2; ++split) {
        std::vector<std::unique_ptr<ByteSource>> segs;
        if (split == 0) {
            segs.push_back(std::make_unique<MemoryByteSource>(in));
        } else {
            segs.push_back(std::make_unique<MemoryByteSource>(in.left(in.size() / 2)));
            segs.push_back(std::make_unique<MemoryByteSource>(in.left(32) + in.mid(in.size() / 2)));
        }
        QString err;
        auto img = images::EwfImage::OpenSources(std::move(segs), &err);
        fuzzimages::Exercise(img.get());
    }
    return 0;
}
