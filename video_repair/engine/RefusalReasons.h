#pragma once
// The reasons for a refused file that no sample video can change: the file
// is gone, it is empty, or nothing in it belongs to a video. The window words its
// message to the user by them; every other reason is a damaged video.
#include <QString>

namespace video_engine {

// The file is no longer where it was added from (deleted, renamed, or its
// disk removed).
inline QString MissingFileReason()
{
    return QStringLiteral("the file does not exist");
}

inline QString EmptyFileReason()
{
    return QStringLiteral("the file is empty");
}

// why: what was looked for and not found.
inline QString NotAVideoReason(const QString& why)
{
    return QStringLiteral("the file is not a video: ") + why;
}

enum class RefusalKind {
    DamagedVideo,
    MissingFile,
    EmptyFile,
    NotAVideo
};

inline RefusalKind RefusalKindOf(const QString& reason)
{
    if (reason == MissingFileReason())
        return RefusalKind::MissingFile;
    if (reason == EmptyFileReason())
        return RefusalKind::EmptyFile;
    if (reason.startsWith(NotAVideoReason(QString())))
        return RefusalKind::NotAVideo;
    return RefusalKind::DamagedVideo;
}

} // namespace video_engine
