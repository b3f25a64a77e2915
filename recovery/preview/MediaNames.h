#pragma once
// Whether a found file is played as a video or as an audio file: the end
// of its name against two fixed extension lists, case-insensitive, the
// video list first (".mpe" stands in both and counts as video).
#include <QString>

namespace preview {

enum class MediaKind { None, Video, Audio };

MediaKind MediaKindOfName(const QString& name);

// A video CD file (".dat"): a RIFF header of form "CDXA" in its first
// bytes (at least 12 of them).
bool IsVideoCdHeader(const QByteArray& head);

} // namespace preview
