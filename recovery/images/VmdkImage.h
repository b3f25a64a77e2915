#pragma once
// VMware virtual disks: a text descriptor (its own file or embedded in a
// sparse extent) listing FLAT, SPARSE and ZERO extents, or a lone sparse
// extent. Sparse extents may hold compressed grains (streamOptimized).
#include "recovery/images/BlockImage.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace images {

struct VmdkExtentLine {
    QString access; // RW, RDONLY, NOACCESS
    uint64_t sectors = 0;
    QString type;   // FLAT, SPARSE, ZERO, VMFS, …
    QString fileName;
    uint64_t offset = 0; // sectors, FLAT/VMFS only
};

struct VmdkDescriptor {
    QString createType;
    std::vector<VmdkExtentLine> extents;
};

// Parses descriptor text. Lines may end in LF or CR LF; a last line without
// an end is parsed too. Returns false when no extent line is found.
bool ParseVmdkDescriptorText(const QByteArray& text, VmdkDescriptor* out);

// One hosted sparse extent ("KDMV").
class VmdkSparseExtent final : public BlockImage {
public:
    static std::unique_ptr<VmdkSparseExtent> Open(std::unique_ptr<ByteSource> src, QString* error);
    QString FormatName() const override { return QStringLiteral("VMDK sparse extent"); }
    // The descriptor embedded in the extent, empty when there is none.
    QByteArray EmbeddedDescriptor();
    ByteSource& Source() { return *m_src; }

protected:
    bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) override;
    bool DecodeBlock(uint64_t block, QByteArray* data, QString* why) override;

private:
    bool GrainSector(uint64_t grain, uint32_t* sector, QString* why);

    std::unique_ptr<ByteSource> m_src;
    uint64_t m_grainSectors = 0;
    uint32_t m_gtEntries = 0;
    uint64_t m_descOffset = 0, m_descSize = 0;
    bool m_compressed = false;
    std::vector<uint32_t> m_directory;
    std::mutex m_tableMutex;
    uint32_t m_cachedTable = UINT32_MAX;
    std::vector<uint32_t> m_table;
};

class VmdkImage final : public SourceContainer {
public:
    static bool HasSignature(const uint8_t* head, size_t len);
    static std::unique_ptr<VmdkImage> Open(const QString& path, QString* error);
    // 'first' is the chosen file; other extent files come from 'opener'.
    static std::unique_ptr<VmdkImage> OpenSource(std::unique_ptr<ByteSource> first, FileOpener& opener, QString* error);

    // Opens the extents a descriptor lists (all through 'opener'). With
    // allowMissing an extent whose file cannot be opened keeps its place and
    // its range fails when read.
    static std::unique_ptr<VmdkImage> OpenDescriptor(const VmdkDescriptor& descriptor, FileOpener& opener, QString* error,
                                                     bool allowMissing = false);

    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override;
    QString FormatName() const override { return QStringLiteral("VMDK"); }
    QString ErrorString() const override;
    const VmdkDescriptor& Descriptor() const { return m_descriptor; }

private:
    bool AddExtents(std::unique_ptr<VmdkSparseExtent> firstSparse, const QString& firstName, FileOpener& opener,
                    QString* error, bool allowMissing);
    struct Extent {
        uint64_t start = 0, length = 0; // bytes in the virtual disk
        enum Kind { Flat, Sparse, Zero, Missing } kind = Zero;
        QString missingWhy;
        std::unique_ptr<ByteSource> flat;
        uint64_t flatOffset = 0;
        std::unique_ptr<VmdkSparseExtent> sparse;
    };
    std::vector<Extent> m_extents;
    VmdkDescriptor m_descriptor;
    uint64_t m_size = 0;
    mutable std::mutex m_errorMutex;
    QString m_error;
};

} // namespace images
