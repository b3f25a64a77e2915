// The HEIC operations on one hostile file: the slice count, the check and
// the normal repair, and the sample repair with the file as its own sample.
// The input is written to a private file; the outputs are removed after.
#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/jpeg/RepairEngineState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (4u << 20))
        return 0;
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.heic"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    EngineState().strOutputFolder = out;
    EngineState().lstOutputFiles.clear();
    {
        jpg_repair job;
        HeicLayoutLabel(job.CountHeicSlices(path));
        if (job.CheckHeicFile(path))
            job.WriteHeicSliceData(RepairHeicFile(job, path));
        HeicState().pHeicInFile.reset();
    }
    {
        jpg_repair job;
        job.CountHeicSlices(path);
        job.WriteHeicSliceData(RepairHeicWithSample(job, path, path));
    }
    QDir(out).removeRecursively();
    return 0;
}
