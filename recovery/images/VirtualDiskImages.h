#pragma once
// VirtualBox VDI, Virtual PC VHD (fixed and dynamic) and Hyper-V VHDX.
// Each maps a byte of the virtual disk to a position in its one file; the
// block tables are loaded once at open.
#include "recovery/images/BlockImage.h"

#include <memory>
#include <vector>

namespace images {

class VdiImage final : public BlockImage {
public:
    static bool HasSignature(const uint8_t* head, size_t len); // needs 0x48 bytes
    static std::unique_ptr<VdiImage> OpenSource(std::unique_ptr<ByteSource> src, QString* error);
    static std::unique_ptr<VdiImage> Open(const QString& path, QString* error);
    QString FormatName() const override { return QStringLiteral("VDI"); }
    uint32_t ImageType() const { return m_type; }

protected:
    bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) override;

private:
    std::unique_ptr<ByteSource> m_src;
    std::vector<uint32_t> m_map;
    uint64_t m_dataOffset = 0;
    uint32_t m_blockExtra = 0;
    uint32_t m_type = 0;
};

class VhdImage final : public BlockImage {
public:
    // A VHD by its 512-byte footer at the end of the file, by the copy of
    // the footer at the start of a dynamic disk, or by the dynamic header
    // behind that copy. A dynamic disk whose footer at the end is lost or
    // fails its checksum opens by the copy. A file that looks like a VHD but
    // cannot be opened is refused with an error, never read as raw.
    static bool HasFooter(ByteSource& src);
    static std::unique_ptr<VhdImage> OpenSource(std::unique_ptr<ByteSource> src, QString* error);
    static std::unique_ptr<VhdImage> Open(const QString& path, QString* error);
    QString FormatName() const override { return m_fixed ? QStringLiteral("VHD fixed") : QStringLiteral("VHD dynamic"); }
    bool IsFixed() const { return m_fixed; }

protected:
    bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) override;

private:
    std::unique_ptr<ByteSource> m_src;
    bool m_fixed = true;
    std::vector<uint32_t> m_bat;
    uint64_t m_bitmapBytes = 0;
};

class VhdxImage final : public BlockImage {
public:
    static bool HasSignature(const uint8_t* head, size_t len);
    static std::unique_ptr<VhdxImage> OpenSource(std::unique_ptr<ByteSource> src, QString* error);
    static std::unique_ptr<VhdxImage> Open(const QString& path, QString* error);
    QString FormatName() const override { return QStringLiteral("VHDX"); }
    uint32_t LogicalSectorSize() const { return m_logicalSector; }
    uint32_t PhysicalSectorSize() const { return m_physicalSector; }
    // Present blocks that follow one another in the file are read together,
    // with one read straight into the buffer; absent blocks are zeros.
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;

protected:
    bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) override;

private:
    // The file offset of a present block's payload; false when the block
    // is not present (it reads as zeros).
    bool PayloadAt(uint64_t block, uint64_t* fileOffset) const;

    std::unique_ptr<ByteSource> m_src;
    std::vector<uint64_t> m_bat;
    uint64_t m_chunkRatio = 0;
    uint32_t m_logicalSector = 512;
    uint32_t m_physicalSector = 512;
};

} // namespace images
