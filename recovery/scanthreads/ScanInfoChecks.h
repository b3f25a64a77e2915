#pragma once
// The checks a saved scan's file passes before it is listed or resumed, and
// the texts the Resume Recovery page shows of it. Each opens the file
// read-only and reads only its header (2560 bytes) and second block (1024
// bytes); a short or unreadable file never passes a check that looks at a
// field.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace scaninfo {

// The product title of productCode (16 data recovery, 32 photo recovery)
// and the maker line. For another product code only the maker line counts.
bool CheckScanFileTitle(const QString& path, uint8_t productCode);
// The version number of the running program at the product code's place
// (1350 for 16, 1354 for 32); fails for other product codes.
bool CheckScanFileVersion(const QString& path, uint8_t productCode);
// Header byte 1358: 11 a scan-information file, 12 a lost-partition scan
// file; -1 when the file cannot be read.
int ScanFileType(const QString& path);
// Second-block bytes 622 and 623: the source was a BitLocker volume, and
// that volume had a clear-key protector.
bool ReadBitLockerFlag(const QString& path);
bool ReadClearKeyFlag(const QString& path);
// A saved scan of an encrypted APFS volume (writer kind 9, header byte
// 1274): its password is asked again before the load.
bool ReadApfsEncryptedFlag(const QString& path);

// The source name and the date text of the second block (each up to its
// first NUL, at most 255 characters).
struct ScanFileListData {
    QString sourceName;
    QString dateText;
};
bool ReadScanFileListData(const QString& path, ScanFileListData* out);
// The same of a lost-partition scan file (file type 12): the date text, and
// the source name by the kind of the searched source (second-block byte
// 621): a physical disk (0, 4) by its name, a disk image or other file (6,
// 9) by its file name, nothing for any other source.
constexpr size_t kLostVolumeSourceKindAt = 621;
bool ReadLostVolumeListData(const QString& path, ScanFileListData* out);
// The virtual-disk file of a saved scan whose source was a virtual disk
// (header byte 1188 is 1 to 4): the second block's source label; empty for
// any other scan.
QString ScanFileVirtualDiskPath(const QString& path);

// Whether the source of the saved scan is there (an image file, the opened
// virtual-machine disk, a physical disk found again by model, serial and
// size), through the shared source lookup; when it is not, *hint names the
// disk, medium or image to attach. A scan whose source needs no check
// passes.
bool CheckScanFileSource(const QString& path, QString* hint);

} // namespace scaninfo
