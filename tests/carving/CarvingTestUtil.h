#pragma once
// Builds sources for the size-finder tests: pseudo-random fill with files
// placed at chosen byte offsets, served through the in-memory sector reader.
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/app/GlobalApp.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <cstring>

namespace CarveTest {

inline QByteArray RandomBytes(int size, quint32 seed)
{
    QByteArray out(size, '\0');
    QRandomGenerator gen(seed);
    for (int i = 0; i < size; i += 4) {
        const quint32 v = gen.generate();
        for (int k = 0; k < 4 && i + k < size; ++k)
            out[i + k] = char(v >> (8 * k));
    }
    return out;
}

inline QByteArray MediaFile(const QString& name)
{
    QFile f(AgTest::FixtureDir() + QStringLiteral("/carving-media/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline void Place(QByteArray& image, qint64 offset, const QByteArray& data)
{
    if (offset + data.size() > image.size())
        image.resize(int(offset + data.size()));
    std::memcpy(image.data() + offset, data.constData(), size_t(data.size()));
}

// Copies a field of a packed record, so that no reference binds to it.
template <typename T>
T Val(T v)
{
    return v;
}

struct Hit {
    RawFoundFileRecord rec{};
    CarvedFragments frag{};
    uint8_t skip = 0;
    uint8_t result = 0;
    Hit() { rec.pFragments = &frag; }
};

} // namespace CarveTest
