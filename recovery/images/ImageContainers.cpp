#include "recovery/images/ImageContainers.h"

#include "recovery/images/AffImage.h"
#include "recovery/images/EwfImage.h"
#include "recovery/images/SplitRawImage.h"
#include "recovery/images/VirtualDiskImages.h"
#include "recovery/images/VmdkImage.h"

namespace images {

std::unique_ptr<SourceContainer> OpenImageContainer(const QString& path, bool* recognised, QString* error)
{
    *recognised = false;
    QString err;
    auto src = FileByteSource::Open(path, &err);
    if (!src) return nullptr; // the raw fallback reports it
    uint8_t head[512] = {};
    const int64_t got = src->ReadAt(0, head, sizeof head);
    const size_t n = got > 0 ? size_t(got) : 0;
    std::unique_ptr<SourceContainer> c;
    if (EwfImage::HasSignature(head, n)) {
        *recognised = true;
        c = EwfImage::Open(path, &err);
    } else if (AffImage::HasSignature(head, n)) {
        *recognised = true;
        c = AffImage::Open(path, &err);
    } else if (VhdxImage::HasSignature(head, n)) {
        *recognised = true;
        c = VhdxImage::OpenSource(std::move(src), &err);
    } else if (VdiImage::HasSignature(head, n)) {
        *recognised = true;
        c = VdiImage::OpenSource(std::move(src), &err);
    } else if (VmdkImage::HasSignature(head, n)) {
        *recognised = true;
        c = VmdkImage::Open(path, &err);
    } else if (VhdImage::HasFooter(*src)) {
        *recognised = true;
        c = VhdImage::OpenSource(std::move(src), &err);
    } else if (SplitRawImage::LooksLikeFragment(path)) {
        *recognised = true;
        c = SplitRawImage::Open(path, &err);
    }
    if (!c && *recognised && error) *error = err;
    return c;
}

} // namespace images

void RegisterImageContainers()
{
    RegisterSourceContainerOpener(&images::OpenImageContainer);
}
