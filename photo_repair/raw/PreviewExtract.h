#pragma once
// Embedded JPEG previews of camera RAW, TIFF and CR3 files, copied out as
// stand-alone JPEG files: one extractor per file extension. Nothing is
// decoded; an output is the stored byte range. A preview whose range does
// not lie wholly inside the file is not written.
#include <QString>
#include <QStringList>

#include <atomic>

// Where an extractor writes and what it reports.
struct PreviewTarget {
    QString outputFolder;                    // created (one level) when missing
    QString baseName;                        // output stem; empty = the file name up to its first dot
    QStringList* outputs = nullptr;          // names written (no folder), in order
    const std::atomic<int>* abort = nullptr; // stop request, polled by every walk and scan
    int byteOrder = -1;                      // BAY: 0 little-endian, 1 big-endian (the job's swap flag)
};

// The base name of the outputs: the file name split at every "." with empty
// parts skipped, first part.
QString PreviewBaseName(const QString& path);

void ExtractArwPreview(PreviewTarget& target, const QString& path);
void ExtractBayPreview(PreviewTarget& target, const QString& path);
void ExtractCr2Preview(PreviewTarget& target, const QString& path);
void ExtractCr3Preview(PreviewTarget& target, const QString& path);
void ExtractCrwPreview(PreviewTarget& target, const QString& path);
void ExtractDngPreview(PreviewTarget& target, const QString& path);
void ExtractErfPreview(PreviewTarget& target, const QString& path);
void ExtractMrwPreview(PreviewTarget& target, const QString& path);
void ExtractNefPreview(PreviewTarget& target, const QString& path);
void ExtractNrwPreview(PreviewTarget& target, const QString& path);
void ExtractOrfPreview(PreviewTarget& target, const QString& path);
void ExtractPefPreview(PreviewTarget& target, const QString& path);
void ExtractRafPreview(PreviewTarget& target, const QString& path);
void ExtractRawPreview(PreviewTarget& target, const QString& path);
void ExtractRw2Preview(PreviewTarget& target, const QString& path);
void ExtractSr2Preview(PreviewTarget& target, const QString& path);
void ExtractSrfPreview(PreviewTarget& target, const QString& path);
void ExtractSrwPreview(PreviewTarget& target, const QString& path);
void ExtractTiffPreview(PreviewTarget& target, const QString& path);

// The extractor for an upper-cased suffix (CR2, NEF, TIF, ...), or null.
using PreviewExtractor = void (*)(PreviewTarget&, const QString&);
PreviewExtractor PreviewExtractorForSuffix(const QString& upperSuffix);
