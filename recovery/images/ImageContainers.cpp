#include "recovery/images/ImageContainers.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/images/AffImage.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/VirtualMachineRecovery.h"
#include "recovery/images/EwfImage.h"
#include "recovery/images/SplitRawImage.h"
#include "recovery/images/VirtualDiskImages.h"
#include "recovery/images/VmdkImage.h"

#include <mutex>

namespace images {

std::unique_ptr<SourceContainer> OpenImageContainer(const QString& path, bool* recognised, QString* error)
{
    *recognised = false;
    QString err;
    auto src = OpenFileByteSource(path, &err);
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

ForensicImageParser* EnsureForensicImageParser()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!gApp.forensicImageParser) {
            auto* parser = new ForensicImageParser;
            parser->Reset();
            gApp.forensicImageParser.Reset(parser);
        }
    });
    return gApp.forensicImageParser.get();
}

void RegisterImageContainers()
{
    RegisterSourceContainerOpener(&images::OpenImageContainer);
    SectorReaderRoutes& routes = SectorRoutes();
    routes.readVirtualMachine = [](int64_t sector, void* buffer, uint32_t byteCount) {
        return gVirtualMachineRecovery.ReadSectors(sector, buffer, byteCount);
    };
    routes.forensicImageLoaded = [] {
        return gApp.forensicImageParser && gApp.forensicImageParser->IsImageLoaded();
    };
    routes.forensicReadImage = [](const QString& path, int64_t sector, void* buffer, uint32_t byteCount) {
        return gApp.forensicImageParser && gApp.forensicImageParser->ReadImage(path, sector, buffer, byteCount);
    };
}
