/*
 * Sorts file names into video, audio or neither by their ending, and recognises the header of a
 * video CD file from its bytes. The two checks are independent: the name check never looks at
 * content.
 */
#include "recovery/preview/MediaNames.h"

#include <QByteArray>

namespace preview {

namespace {

const char* const kMediaNamesVideo[] = {
    ".wmv",  ".avi",  ".mpeg", ".mpg",   ".asf",  ".mov",   ".mp4",   ".3gp",    ".3g2",    ".mts",   ".divx", ".flv",
    ".m4v",  ".vob",  ".mkv",  ".webm",  ".hdmov", ".mxf",  ".ogm",   ".m1v",    ".m2ts",   ".m2t",   ".dv",   ".f4v",
    ".svi",  ".tod",  ".ogv",  ".mpv",   ".avchd", ".mp2",  ".mpe",   ".m2v",    ".wm",     ".amv",   ".mp4v", ".3gp2",
    ".3gpp2", ".qt",  ".hdv",  ".f4p",   ".ts",   ".dat",   ".ps",    ".dvcpro", ".dvcprohd",
    // The dispatcher's own video list also holds ".3gpp"; without it here
    // such a file would reach the player's road and end in "No Preview".
    ".3gpp"};

const char* const kMediaNamesAudio[] = {".wma", ".wav", ".mp3", ".midi", ".mid", ".aac",  ".aif",  ".aiff", ".amr", ".au",  ".caf",
                              ".dss", ".m4a", ".ogg", ".ra",   ".rm",  ".m4r",  ".m4b",  ".aifc", ".f4a", ".m4p", ".f4b",
                              ".oga", ".ogx", ".snd", ".mpa",  ".m3u", ".flac", ".adt",  ".adts", ".cda"};

// The leading dot in each entry is part of the match, so "clip.m2ts" does not match ".ts", and a
// file named just "mp4" matches nothing.
template <size_t N>
bool EndsWithOne(const QString& name, const char* const (&list)[N])
{
    for (const char* extension : list)
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Only the end of the name counts: "song.MP3" is Audio, while "film.mp4.txt" is None.
MediaKind MediaKindOfName(const QString& name)
{
    if (EndsWithOne(name, kMediaNamesVideo))
        return MediaKind::Video;
    if (EndsWithOne(name, kMediaNamesAudio))
        return MediaKind::Audio;
    return MediaKind::None;
}

bool IsVideoCdHeader(const QByteArray& head)
{
    // Bytes 0 to 3 must be "RIFF" and 8 to 11 "CDXA"; the four between them hold the RIFF size and
    // are not compared.
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "CDXA";
}

} // namespace preview
