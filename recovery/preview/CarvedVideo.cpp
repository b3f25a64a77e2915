#include "recovery/preview/CarvedVideo.h"

#include "recovery/fs/shared/CarvedRunReader.h"
#include "recovery/preview/PreviewTemp.h"

#include <QFile>

namespace preview {

DataOutcome RebuildCarvedVideoToTemp(const FoundFileRecord& rec, const QString& foundName, QString* path,
                                     const std::atomic<bool>* stop)
{
    if (path)
        path->clear();
    if (!IsCameraMovieRecord(rec))
        return DataOutcome::NotSupported;
    CameraMovieSource source;
    uint64_t first = 0;
    if (!FoundDataStartOf(rec, &source, &first) || !source.read)
        return DataOutcome::NotSupported;
    // The movie must begin with a readable block; a source that does not
    // give it gives no file.
    {
        const uint32_t B = 512u * (source.unit ? source.unit : 1);
        QByteArray head(int(B), 0);
        if (!source.read(first, head.data(), B))
            return DataOutcome::Unreadable;
    }
    const QString target = PreviewTempPath(foundName);
    QFile out(target);
    if (target.isEmpty() || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return DataOutcome::Unreadable;
    // The movie's own bytes are read again block by block when a read
    // fails; blocks that stay unreadable are zeros.
    bool asked = false, incomplete = false, dropped = false;
    source.readData = carvedruns::WithBlockFallback(source, nullptr, &asked, &incomplete, &dropped);
    bool refused = false;
    bool stopped = false;
    CameraMovieFeed feed;
    feed.take = [&](const char* data, size_t len) {
        if (out.write(data, qint64(len)) != qint64(len)) {
            refused = true;
            return false;
        }
        return true;
    };
    feed.goOn = [&] {
        if (stop && stop->load())
            stopped = true;
        return !stopped;
    };
    WalkCameraMovieFile(rec, source, first, feed);
    out.close();
    if (refused || stopped || out.size() == 0) {
        QFile::remove(target);
        return stopped ? DataOutcome::Stopped : DataOutcome::Unreadable;
    }
    if (path)
        *path = target;
    return incomplete ? DataOutcome::Incomplete : DataOutcome::Complete;
}

} // namespace preview
