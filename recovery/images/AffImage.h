#pragma once
// Advanced Forensic Format images: one .aff file of segments, or a set of
// such files in one folder (an AFD folder: file_000.aff, file_001.aff, …)
// that together hold the pages of one image.
#include "recovery/images/BlockImage.h"

#include <QMap>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace images {

struct AffSegmentInfo {
    QString name;
    uint32_t arg = 0;
    uint64_t dataOffset = 0;
    uint32_t dataLength = 0;
};

class AffImage final : public BlockImage {
public:
    static bool HasSignature(const uint8_t* head, size_t len);
    // Opens one AFF file, or every AFF file of its folder when its name
    // marks it as one file of a set ("file_NNN").
    static std::unique_ptr<AffImage> Open(const QString& path, QString* error);
    static std::unique_ptr<AffImage> OpenSources(std::vector<std::unique_ptr<ByteSource>> files, QString* error);

    // Walks the segments of one file (bounded, stops at the first damaged
    // head). Used by the opener and by the details readers.
    static std::vector<AffSegmentInfo> WalkSegments(ByteSource& src, QStringList* warnings = nullptr);

    QString FormatName() const override { return QStringLiteral("AFF"); }
    uint32_t PageSize() const { return uint32_t(BlockSize()); }
    // Text metadata segments by name (acquisition_device, case_num, …).
    const QMap<QString, QByteArray>& Metadata() const { return m_metadata; }
    const QStringList& Paths() const { return m_paths; }

protected:
    bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) override;
    bool DecodeBlock(uint64_t block, QByteArray* data, QString* why) override;

private:
    struct Page {
        uint32_t file = 0;
        uint64_t dataOffset = 0;
        uint32_t dataLength = 0;
        uint32_t flags = 0;
    };
    std::vector<std::unique_ptr<ByteSource>> m_files;
    std::map<uint64_t, Page> m_pages;
    QMap<QString, QByteArray> m_metadata;
    QStringList m_paths;
};

} // namespace images
