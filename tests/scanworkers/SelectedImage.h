#pragma once
// Scan sources for the tests of the scan threads: an image file chosen
// through the drive list as the only source, and images with bad sectors.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SourceContainer.h"

#include <QString>
#include <memory>

namespace {

// An image file whose name ends in ".faulty" reads as its raw content, except
// that every read touching its last quarter fails: bad sectors.
class FaultyContainer final : public SourceContainer {
public:
    explicit FaultyContainer(std::unique_ptr<SourceContainer> raw) : m_raw(std::move(raw)) {}
    QString FormatName() const override { return QStringLiteral("faulty"); }
    uint64_t Size() const override { return m_raw->Size(); }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset + len > Size() / 4 * 3)
            return -1;
        return m_raw->ReadAt(offset, buffer, len);
    }

private:
    std::unique_ptr<SourceContainer> m_raw;
};

std::unique_ptr<SourceContainer> OpenFaulty(const QString& path, bool* recognised, QString* error)
{
    *recognised = path.endsWith(QLatin1String(".faulty"));
    if (!*recognised)
        return nullptr;
    std::unique_ptr<SourceContainer> raw = OpenRawSourceContainer(path, error);
    return raw ? std::make_unique<FaultyContainer>(std::move(raw)) : nullptr;
}

// The image as the only source of the drive list, its node selected.
class SelectedImage {
public:
    explicit SelectedImage(const QString& path)
    {
        auto& registry = platform::DeviceRegistry::Instance();
        registry.MapImageFiles({path});
        registry.Refresh();
        DeviceLoadOptions options;
        options.smart = false;
        m_list = BuildDeviceLists(options);
        // The volume that starts at the image's first byte, else the disk.
        DriveNode* disk = nullptr;
        for (DriveNode* n = m_list.head; n; n = n->next) {
            if (!n->record)
                continue;
            if (IsDiskKind(n->kind)) {
                disk = disk ? disk : n;
                continue;
            }
            DriveSourceWindow w;
            if (!node && DescribeDriveSource(n, &w) && w.start == 0)
                node = n;
        }
        if (!node)
            node = disk;
        gApp.pSelectedDrive = node;
    }
    ~SelectedImage()
    {
        gApp.pSelectedDrive = nullptr;
        FreeDriveList(m_list);
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }
    DriveNode* node = nullptr;

private:
    DriveList m_list;
};

} // namespace
