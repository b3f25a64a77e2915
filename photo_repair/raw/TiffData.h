#pragma once
// The extent of TIFF-structured data (EXIF blocks of JPEG and HEIF photos).
#include <cstddef>
#include <cstdint>

// The bytes that TIFF data at DATA (its byte-order mark first, at most SIZE
// bytes) spans: its directories, the values they point at, the sub-directories
// of EXIF, GPS and interoperability data, the next directories and an
// embedded thumbnail. Values that would lie beyond SIZE are damage and not
// counted. 0 when the data does not start as TIFF or its first directory
// lies outside SIZE. CUT, when given, tells whether an embedded picture
// starts inside SIZE but runs past it (the data is cut short). DAMAGED,
// when given, tells whether a directory walked holds what no writer writes:
// an entry of no known type, entries out of the order of their tags, values
// or directories that lie beyond SIZE.
size_t TiffDataSize(const uint8_t* data, size_t size, bool* cut = nullptr, bool* damaged = nullptr);
