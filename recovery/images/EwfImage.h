#pragma once
// Expert Witness images: E01 and SMART S01 (EWF, sections walked forwards)
// and Ex01 (EWF2, sections walked backwards from the file end), in one or
// more segment files. The chunk size is the one the image declares.
#include "recovery/images/BlockImage.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace images {

// What an EWF image says about itself, for the details page.
struct EwfInfo {
    bool ewf2 = false;
    bool smart = false;
    uint32_t bytesPerSector = 0;
    uint32_t sectorsPerChunk = 0;
    uint64_t sectorCount = 0;
    uint64_t chunkCount = 0;
    uint32_t mediaType = 0;        // volume byte 0 (EWF): 0 removable, 1 fixed, 3 optical, 0x10 memory
    uint32_t mediaFlags = 0;       // volume byte 36 (EWF)
    uint32_t compressionLevel = 0; // volume byte 52 (EWF)
    uint32_t errorGranularity = 0;
    QByteArray guid;               // 16 bytes (EWF volume at 64)
    QByteArray md5;                // 16 bytes when present
    QByteArray sha1;               // 20 bytes when present
    // The identifier/value pairs of the header texts (header2 before header
    // for EWF; device information and case data for EWF2), in file order.
    QList<QPair<QString, QString>> headerValues;
    bool headerUtf16 = false;      // the text was UTF-16 (dates are Unix seconds)
    QStringList segmentPaths;      // in segment-number order
    uint64_t segmentBytes = 0;     // sum of the segment files' sizes
};

class EwfImage final : public BlockImage {
public:
    // Opens the set that 'path' belongs to: the files in its folder with the
    // same base name whose headers carry the EWF signature, ordered by the
    // segment number in their headers.
    static std::unique_ptr<EwfImage> Open(const QString& path, QString* error);
    // Opens segments given as byte sources, already in segment order
    // (tests and fuzzing).
    static std::unique_ptr<EwfImage> OpenSources(std::vector<std::unique_ptr<ByteSource>> segments, QString* error);

    // True when the first bytes carry the EWF or EWF2 signature.
    static bool HasSignature(const uint8_t* head, size_t len);

    QString FormatName() const override;
    const EwfInfo& Info() const { return m_info; }

protected:
    bool ReadInBlock(uint64_t block, uint64_t within, uint8_t* out, size_t n, QString* why) override;
    bool DecodeBlock(uint64_t block, QByteArray* data, QString* why) override;

private:
    struct Table {
        uint32_t segment = 0;
        uint64_t entriesOffset = 0;
        uint32_t count = 0;
        uint64_t baseOffset = 0;
        uint64_t firstChunk = 0;
        uint64_t limit = 0; // end of the chunk area this table's chunks lie in
    };
    struct Segment {
        std::unique_ptr<ByteSource> src;
        uint32_t number = 0;
        std::vector<uint64_t> sectionStarts; // sorted, for the end of a table's last chunk
    };

    bool ParseSegmentV1(uint32_t index, QString* error);
    bool ParseSegmentV2(uint32_t index, QString* error);
    bool Finish(QString* error);
    void ParseHeaderText(const QByteArray& text);
    bool LocateChunk(uint64_t chunk, uint32_t* segment, uint64_t* offset, uint32_t* stored, uint32_t* flags,
                     QString* why);

    std::vector<Segment> m_segments;
    std::vector<Table> m_tables;
    EwfInfo m_info;
    bool m_haveGeometry = false;
    uint64_t m_nextChunk = 0; // first chunk number of the next EWF table
    bool m_endedWithDone = false;
    bool m_segmentComplete = false;
};

} // namespace images
