#pragma once
// What the new-case wizard chooses for one evidence case: the image format
// and its options, the case texts and the sector range of the source. The
// case engine reads it throughout a run; nothing writes it while a run is on.
#include <QString>
#include <cstdint>

struct DriveNode;

namespace forensic {

struct CaseRecord {
    uint8_t nImageFormat = 0;      // 0 EWF (.E01), 1 raw (.001)
    uint8_t nCompressionLevel = 0; // zlib level of the EWF chunks: 0, 1, 5 or 9
    uint8_t bFragmented = 0;       // 1: split into pieces of nFragmentSize bytes
    uint8_t nHashAlgorithm = 0;    // hash catalogue identifier, 0 none
    uint8_t bVerify = 0;           // read the image back after writing it
    QString caseName;              // base name of the image and report files
    QString destination;           // folder of the case files
    QString caseNumber;
    QString evidenceNumber;
    QString examinerName;
    QString uniqueDescription;
    QString notes;             // trimmed at both ends
    int64_t nFragmentSize = 0; // bytes, used only when bFragmented is 1
    int64_t nFirstSector = 0;  // first sector of the range
    int64_t nEndSector = 0;    // first sector after the range
};

// True for the compression levels a case may use (0, 1, 5, 9).
bool IsCaseCompressionLevel(int level);

// The names every case file of the record would get (image files as far as
// the first one, the text and PDF reports).
QStringList CaseFileNames(const CaseRecord& record);

// The checks before a case starts: a case name that is a plain file name
// (not empty, no '/', no "..", no control characters), a destination folder
// that exists, lies on no device of the evidence source and holds none of
// the case's files yet, and room there for an uncompressed image. Returns
// the reason for the first check that fails, or an empty text.
QString CheckCaseDestination(const CaseRecord& record, const DriveNode* source);

} // namespace forensic
