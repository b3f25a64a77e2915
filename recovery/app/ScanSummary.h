#pragma once
// What the last scan start recorded about the scan: six NUL-padded 8-bit
// texts in one zero-filled block (GlobalApp::pScanSummary, allocated with
// the main window). The scan starts of the result page write the scan type
// and the source; the support ticket writes the system name and reads them
// all.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ScanSummary {
    char os[32];
    char scanType[256];
    char deviceType[128];
    char deviceName[1024];
    char deviceSize[256];
    char fileSystem[128];
};
#pragma pack(pop)

static_assert(sizeof(ScanSummary) == 1824, "ScanSummary size");
static_assert(offsetof(ScanSummary, scanType) == 32, "ScanSummary layout");
static_assert(offsetof(ScanSummary, deviceType) == 288, "ScanSummary layout");
static_assert(offsetof(ScanSummary, deviceName) == 416, "ScanSummary layout");
static_assert(offsetof(ScanSummary, deviceSize) == 1440, "ScanSummary layout");
static_assert(offsetof(ScanSummary, fileSystem) == 1696, "ScanSummary layout");

// Zeroes the field, then copies the UTF-8 text of `text` when it is shorter
// than the field (so that a NUL always follows it); a longer text leaves the
// field zero rather than cut in the middle of a character.
void WriteScanSummaryField(char* field, size_t fieldBytes, const QString& text);
template <size_t N>
void WriteScanSummaryField(char (&field)[N], const QString& text)
{
    WriteScanSummaryField(field, N, text);
}

// A field read as 8-bit text up to its first NUL (never past its end).
QByteArray ReadScanSummaryField(const char* field, size_t fieldBytes);
template <size_t N>
QByteArray ReadScanSummaryField(const char (&field)[N])
{
    return ReadScanSummaryField(field, N);
}

// Allocates the block zero-filled into gApp.pScanSummary unless it exists.
ScanSummary* EnsureScanSummary();
