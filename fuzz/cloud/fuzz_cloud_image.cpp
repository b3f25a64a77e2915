// One cloud image: the input is written to a private file and listed, every
// stream read back (at most 4 MiB of each) and the details gathered.
#include "recovery/fs/cloud/ForensicCloudParser.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.aff4"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    for (const CloudStreamRecord& s : *parser.Streams()) {
        uint64_t fed = 0;
        bool complete = false;
        ReadCloudStream(path, s, [&fed](const char*, size_t n, bool) {
            fed += n;
            return fed < (4u << 20);
        }, &complete);
    }
    parser.ReadCloudImageDetails(path);
    return 0;
}
