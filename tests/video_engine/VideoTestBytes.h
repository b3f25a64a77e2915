#pragma once
// Big-endian fields of the MP4 boxes the video tests read and patch.
#include <QByteArray>

namespace videotest {

inline quint32 Be32(const QByteArray& d, int p)
{
    return quint32(uchar(d[p])) << 24 | quint32(uchar(d[p + 1])) << 16 | quint32(uchar(d[p + 2])) << 8
           | quint32(uchar(d[p + 3]));
}

inline void PutBe32(QByteArray& d, int p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[p + i] = char(v >> (24 - 8 * i));
}

} // namespace videotest
