#pragma once
// Layout of the forensic report: the page geometry that the saving thread
// carries while it paints the report, and the pure rules of the report's
// rows and texts (page breaks, wrapped case notes, cut values, preview
// boxes, extension and status texts, digest labels, the default evidence
// rows of a source). The painting itself is in ForensicReport.cpp.
//
// Coordinates are device units of the PDF writer at its default resolution;
// y grows downwards from the top of the printable area. The current row
// stands at nPageTop + nRowOffset.
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

class QDateTime;
struct DriveNode;
struct FoundFileRecord;
namespace exif {
struct ExifInfo;
}

struct ReportLayoutState {
    // Footer rule: from (0, nFooterLineY) to (nFooterLineRight, nFooterLineY2).
    int nFooterLineY = 0;
    int nFooterLineRight = 0;
    int nFooterLineY2 = 0;
    // Maker logo in the footer: target rectangle and the drawn part of the image.
    int nLogoX = -100;
    int nLogoY = 13220;
    int nLogoW = 1700;
    int nLogoH = 500;
    int nLogoSrcW = 158;
    int nLogoSrcH = 48;
    // The two footer text lines.
    int nFooterTextX = 1700;
    int nDisclaimerY = 13380; // also the page number's y on every page but the last
    int nFooterTextW = 8000;  // the page number stands at nFooterTextW + 1000
    int nFooterTextH = 7000;
    int nMakerLineY = 13560; // also the page number's y on the last page
    // Watermark: target rectangle and the drawn part of the image.
    int nWatermarkX = 0;
    int nWatermarkY = 0;
    int nWatermarkW = 0;
    int nWatermarkH = 0;
    int nWatermarkSrcW = 0;
    int nWatermarkSrcH = 0;
    // Tables: left edge, width of headings and value cells, row height.
    int nTableX = 500;
    int nTextWidth = 6000;
    int nRowHeight = 250;
    uint64_t qwRecordNumber = 1; // number of the next file record's heading
    uint32_t nReportProgress = 0; // file records drawn
    uint32_t nRowOffset = 250;   // current row below nPageTop
    int nPageTop = 1500;         // 1500 on the first page, 100 on later ones
    int nRowStep = 250;
    int nPageNumber = 1;

    // Values of a report that starts on a printable area of that size.
    void StartReport(int printableWidth, int printableHeight);
    int RowY() const { return nPageTop + int(nRowOffset); }
    // The right edge of every table and of the header and footer rules.
    static int RightEdge(int printableWidth) { return printableWidth - 24; }
};

namespace reportlayout {

// The label column of a table ends and the value column starts here.
constexpr int kValueColumnX = 3000;
constexpr uint32_t kPageBreakOffset = 11000;
// Case-detail values longer than this are cut (Notes are wrapped instead).
constexpr int kCaseValueLimit = 64;
// A saved photo's preview is scaled to fit a square of this many rows.
constexpr int kPreviewRows = 8;

// After an advance: whether the page is full and a new one begins.
inline bool PageBreakDue(uint32_t rowOffset) { return rowOffset > kPageBreakOffset; }

// A case-detail value as its row shows it: longer than 64 characters, its
// first 61 and "...".
QString CutCaseValue(const QString& value);
// The lines of a "Notes" value: shorter than 65 characters one line as it
// stands; else word-wrapped lines of at most 64 characters, and words too
// long for a line cut into 63-character pieces ending in "-".
QStringList WrapNoteLines(const QString& value);

// The preview of an image of that size: the size it is drawn at (scaled to
// fit 8 rows square, aspect kept, when larger) and the height of its box
// (8 rows for a scaled image, else the image height rounded up to whole
// rows, at least one).
struct PreviewBox {
    QSize drawn;
    int boxHeight = 0;
};
PreviewBox PreviewBoxFor(const QSize& image, int rowHeight);

// "Extension" row: the text after the last "." (possibly empty), or "No
// Extension" for a name without one.
QString ExtensionText(const QString& name);
// "File Status" row by the found flags: deleted before found by signature.
QString FileStatusText(uint8_t foundFlags);
// Label of a digest row for an algorithm code 1-15; empty for other codes.
QString DigestRowLabel(int code);
// "File Offset" row: the first unit times the sector size.
QString FileOffsetText(uint64_t firstUnit, uint32_t sectorFactor);
// Date rows of the file records and the report information.
QString ReportDateText(const QDateTime& value, bool eastAsianOrder);

// The category headings of the record pages, in the order they come:
// "Pictures", "Video", "Document", "Text", "Archive", "Audio",
// "Applications", "Others". The index of a file name's category.
int CategoryIndexOfName(const QString& name);
QString CategoryHeading(int index);
constexpr int kCategoryCount = 8;

// What the default evidence rows of a source are made from (read from the
// drive list by the report; a plain value here so that the rules can be
// checked without a drive list).
struct EvidenceSource {
    int kind = -1; // drive-node kind of the selected source
    // Disk sources (kinds 0, 4, 16).
    QString model;  // empty: no identity or no model
    QString serial; // empty: no identity or no serial
    QString capacity;
    uint64_t totalSectors = 0;
    QString partitions; // volume names of the disk, each followed by a blank
    int raidLevel = -1; // 0, 5, 6; anything else gives no "RAID Type" row
    // Volume sources.
    QString volumeName; // e.g. "C:\" or the name the drive list gave the volume
    bool removable = false;
    QString label;
    QString fileSystem;
    QString freeSpace;
    // The disk holding a volume: kind 0 or 4, or -1 when the list has none.
    int parentKind = -1;
    QString parentModel;
    QString parentSerial;
    QString parentCapacity;
    // 1 VMDK, 2 VDI, 3 VHD, 4 VHDX, else none.
    int virtualDiskType = 0;
};
using TextPairs = QList<QPair<QString, QString>>;
TextPairs DefaultEvidencePairs(const EvidenceSource& source);
// The five case rows with "NA", used when no case details were entered.
TextPairs DefaultCasePairs();

// Whether a saved file named name is a photo whose camera metadata the
// report prints (its extension holds JPEG, JPG, TIFF, TIF, HEIF or HEIC);
// *typeName gets the upper-cased extension.
bool IsReportPhotoName(const QString& name, QString* typeName);
// The photo metadata rows of a parsed EXIF block, in the report's order,
// each only when its value is there.
TextPairs PhotoMetadataRows(const ::exif::ExifInfo& info);

} // namespace reportlayout
