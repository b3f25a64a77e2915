// Every preview extractor on one hostile file, written to a private file;
// the previews it writes are removed after.
#include "photo_repair/raw/PreviewExtract.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (4u << 20))
        return 0;
    // Static, so one directory serves every input of the process.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.raw"));
    {
        // The inner scope closes the file, which flushes it, before the path goes to an extractor;
        // Truncate drops the tail of a longer earlier input.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    static const char* const kSuffixes[] = {"ARW", "BAY", "CR2", "CR3", "CRW", "DNG", "ERF", "MRW", "NEF", "NRW",
                                            "ORF", "PEF", "RAF", "RAW", "RW2", "SR2", "SRF", "SRW", "TIF"};
    static const std::atomic<int> noStop{0};
    const QString out = dir.filePath(QStringLiteral("out"));
    // The suffix alone picks the extractor, whatever the bytes are: the path stays input.raw, and
    // each round starts with an empty output list.
    for (const char* suffix : kSuffixes) {
        QStringList outputs;
        PreviewTarget target;
        target.outputFolder = out;
        target.outputs = &outputs;
        target.abort = &noStop;
        PreviewExtractorForSuffix(QString::fromLatin1(suffix))(target, path);
    }
    QDir(out).removeRecursively();
    return 0;
}
