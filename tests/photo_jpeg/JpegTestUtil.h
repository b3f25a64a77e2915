#pragma once
// Helpers of the JPEG repair tests: segments of a JPEG by their lengths, the
// damage recipes, and decoding with djpeg.
#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace JpegTest {

struct Segment {
    uint8_t marker = 0; // the byte after FF
    int offset = 0;     // of the FF
    int size = 0;       // marker and segment
};

// The header segments up to and including SOS, by following the lengths.
inline QVector<Segment> HeaderSegments(const QByteArray& d)
{
    QVector<Segment> list;
    int pos = 2;
    while (pos + 4 <= d.size() && uint8_t(d[pos]) == 0xFF) {
        const uint8_t m = uint8_t(d[pos + 1]);
        const int L = (uint8_t(d[pos + 2]) << 8) | uint8_t(d[pos + 3]);
        list.append({m, pos, L + 2});
        if (m == 0xDA)
            break;
        pos += L + 2;
    }
    return list;
}

inline int FindSegment(const QByteArray& d, uint8_t marker, int nth = 0)
{
    for (const Segment& s : HeaderSegments(d))
        if (s.marker == marker && nth-- == 0)
            return s.offset;
    return -1;
}

// The quantization tables of a JPEG in file order (each as its 64 bytes).
inline QVector<QByteArray> QuantTables(const QByteArray& d)
{
    QVector<QByteArray> tables;
    for (const Segment& s : HeaderSegments(d)) {
        if (s.marker != 0xDB)
            continue;
        for (int p = s.offset + 4; p + 65 <= s.offset + s.size; p += 65)
            tables.append(d.mid(p + 1, 64));
    }
    return tables;
}

// Decodes with djpeg into PNM; the bytes are empty when djpeg refuses it.
inline QByteArray Djpeg(const QString& path, int* exitCode = nullptr)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), path});
    if (exitCode)
        *exitCode = r.exitCode;
    return r.exitCode == 0 || r.exitCode == 2 ? r.out : QByteArray();
}

inline bool JpeginfoPasses(const QString& path)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), path});
    return r.exitCode == 0 && !r.out.contains("WARNING") && !r.out.contains("ERROR");
}

} // namespace JpegTest
