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

// A picture as djpeg writes it (PNM: P6 or P5, maximum 255).
struct Picture {
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    QByteArray pixels;
    QByteArray Row(int y) const { return pixels.mid(y * rowBytes, rowBytes); }
};

inline Picture ParsePnm(const QByteArray& pnm)
{
    Picture pic;
    QList<QByteArray> fields;
    int pos = 0;
    while (fields.size() < 4 && pos < pnm.size()) {
        while (pos < pnm.size() && QChar::isSpace(uchar(pnm[pos])))
            ++pos;
        const int start = pos;
        while (pos < pnm.size() && !QChar::isSpace(uchar(pnm[pos])))
            ++pos;
        fields.append(pnm.mid(start, pos - start));
    }
    if (fields.size() < 4 || (fields[0] != "P6" && fields[0] != "P5"))
        return pic;
    pic.width = fields[1].toInt();
    pic.height = fields[2].toInt();
    pic.rowBytes = pic.width * (fields[0] == "P6" ? 3 : 1);
    pic.pixels = pnm.mid(pos + 1);
    if (pic.pixels.size() != pic.rowBytes * pic.height)
        return Picture();
    return pic;
}

// Rows from the top that two pictures have alike.
inline int EqualRowsFromTop(const Picture& a, const Picture& b)
{
    int y = 0;
    while (y < a.height && y < b.height && a.rowBytes == b.rowBytes && a.Row(y) == b.Row(y))
        ++y;
    return y;
}

inline bool JpeginfoPasses(const QString& path)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("jpeginfo"), {QStringLiteral("-c"), path});
    return r.exitCode == 0 && !r.out.contains("WARNING") && !r.out.contains("ERROR");
}

} // namespace JpegTest
