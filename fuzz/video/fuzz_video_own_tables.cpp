// The repair of a movie from its own sample tables over any bytes: the
// input's head zeroed (none, 2, 4 or 6 KiB, by its length), and its movie
// box, found by its type as a file whose head is lost is searched, handed
// over whatever its tables say. The repair ends and reads nothing out of
// bounds, and a movie it writes checks clean.
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/OwnTablesRepair.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 16 || size > (1u << 20))
        return 0;
    std::vector<uint8_t> file(data, data + size);
    // The last movie box whose size fits the file.
    uint64_t moovAt = 0, moovSize = 0;
    for (size_t p = size - 8; p >= 4; --p) {
        if (std::memcmp(&file[p], "moov", 4) == 0) {
            const uint32_t s = qFromBigEndian<quint32>(&file[p - 4]);
            if (s >= 8 && p - 4 + s <= size) {
                moovAt = p - 4;
                moovSize = s;
                break;
            }
        }
    }
    if (moovSize == 0)
        return 0;
    const size_t wiped = std::min<size_t>(moovAt, (size % 4) * 2048);
    std::memset(file.data(), 0, wiped);

    static QTemporaryDir dir;
    if (!dir.isValid())
        __builtin_trap();
    const QString out = dir.filePath(QStringLiteral("repaired.mp4"));
    QFile::remove(out);
    const ByteView view{file.data(), uint64_t(file.size())};
    MemoryWindowSource src(view);
    const OwnTablesResult r = RepairFromOwnTables(src, moovAt, moovSize, QByteArrayLiteral("isom"), out, nullptr);
    if (r.outcome == OwnTablesResult::Written) {
        QFile written(out);
        if (!written.open(QIODevice::ReadOnly))
            __builtin_trap();
        const QByteArray bytes = written.readAll();
        const BoxTreeReport check = CheckMovieBoxTree(
            ByteView{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())});
        if (!check.faults.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(check.faults.join(QLatin1Char('\n'))));
            __builtin_trap();
        }
    }
    return 0;
}
