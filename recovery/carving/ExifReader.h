#pragma once
// The camera metadata of a photo held in memory: the TIFF-structured EXIF
// block of a JPEG (APP1 segment) or of a HEIC/HEIF file (its "Exif" item),
// with the main directory, the EXIF sub-directory and the GPS
// sub-directory. No file access, no shared state: safe on any thread.
// Every offset is checked against the data in 64-bit arithmetic; damaged
// blocks give an error code, never a read outside the data.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace exif {

struct ExifInfo {
    uint8_t bByteOrderIntel = 0;
    QByteArray strImageDescription;
    QByteArray strMake;
    QByteArray strModel;
    uint16_t wOrientation = 0;
    uint16_t wBitsPerSample = 0;
    QByteArray strSoftware;
    QByteArray strDateTime;
    QByteArray strDateTimeOriginal;
    QByteArray strDateTimeDigitized;
    QByteArray strSubSecTimeOriginal;
    QByteArray strCopyright;
    double dExposureTime = 0;
    double dFNumber = 0;
    uint16_t wExposureProgram = 0;
    uint16_t wIsoSpeed = 0;
    double dShutterSpeedValue = 0;
    double dExposureBias = 0;
    double dSubjectDistance = 0;
    double dFocalLength = 0;
    uint16_t wFocalLength35mm = 0;
    uint8_t bFlashFired = 0;
    uint16_t wFlashReturn = 0;
    uint16_t wFlashMode = 0;
    uint16_t wMeteringMode = 0;
    uint32_t dwImageWidth = 0;
    uint32_t dwImageHeight = 0;
    double dLatitude = 0;
    double dLongitude = 0;
    double dAltitude = 0;
    uint8_t bAltitudeRef = 0;
    double dGpsDop = 0;
    double dLatDegrees = 0, dLatMinutes = 0, dLatSeconds = 0;
    char cLatRef = '?';
    double dLonDegrees = 0, dLonMinutes = 0, dLonSeconds = 0;
    char cLonRef = '?';
    double dLensMinFNumberAtMinFocal = 0;
    double dLensMinFNumberAtMaxFocal = 0;
    double dLensMinFocalLength = 0;
    double dLensMaxFocalLength = 0;
    double dFocalPlaneXResolution = 0;
    double dFocalPlaneYResolution = 0;
    uint16_t wFocalPlaneResolutionUnit = 0;
    QByteArray strLensMake;
    QByteArray strLensModel;
};

// Result codes.
enum ExifError : int {
    kExifOk = 0,
    kExifNotImage = 1982,     // not a JPEG or HEIF image of the kind the type name says
    kExifNoBlock = 1983,      // no EXIF block found
    kExifBadByteOrder = 1984, // the TIFF byte-order mark is neither "II" nor "MM"
    kExifDamaged = 1985,      // inconsistent lengths or offsets
};

// Every text empty, every number 0, the GPS references '?'.
void ClearExifInfo(ExifInfo* info);

// Finds the EXIF block of a whole file held in memory and parses it into
// info. typeName is the caller's type text: "JPEG"/"JPG" read a JPEG,
// "HEIC"/"HEIF" a HEIF file; any other type gives kExifNotImage.
int ParseExifFromImage(ExifInfo* info, const uint8_t* data, uint32_t length, const QString& typeName);

// Parses a block that begins with the "Exif" mark ("Exif" 00 00, then the
// TIFF header).
int ParseExifSegment(ExifInfo* info, const uint8_t* block, uint32_t length);

} // namespace exif
