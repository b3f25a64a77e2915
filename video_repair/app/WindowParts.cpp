/*
 * Holds the helpers the window's pages share: putting the engine's English reasons into the user's
 * language, checking and naming repaired copies, and fitting fonts, texts, columns and list styles
 * to the space there is. No function here calls another one here or keeps state between calls; the
 * data they rest on is the constant phrase table. The functions that measure read the widget's
 * current font and size, so they belong after the geometry and fonts are set and must run again
 * when those change. A reason has to be translated before it is shortened to fit a label, because
 * a cut phrase no longer matches its entry in the table.
 */
#include "video_repair/app/WindowParts.h"

#include "video_repair/app/VideoDialogs.h"

#include "repair_common/reasons/ReasonText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidget>

#include <climits>

namespace corvidane {

namespace {

// The engine words its reasons in English, phrases joined by "; " (a phrase
// may hold figures, names or another phrase where a template of this table
// has %1, %2). The table holds every phrase the engine gives as a reason or
// as what a repaired copy lacks; "%1 and %2" (the parts a copy lacks) comes
// last so that a phrase of its own is matched first. Words of no phrase (a
// system's error text, a codec's name) stay as they are.
const char* const kReasonPhrases[] = {
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file does not exist"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the path is a folder, not a video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the path is not a regular file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file is empty"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file is too large for the memory available"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file cannot be read: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file cannot be read at byte %1: %2"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file is not a video: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "nothing in it belongs to a video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "nothing in it belongs to an AVI file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no box of an MP4 or QuickTime file was found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its movie box lists no video or sound track"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the movie box is missing"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "needs a reference video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no movie box and no media data were found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video cannot be used: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repair of this container is not available in this version"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the work folder cannot be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "stopped"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the log cannot be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repaired file could not be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video data was found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video frames were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video packets were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no sequence header survived"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video stream header survived"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the track list did not survive"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the ASF header did not survive"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the decoder set-up of the streams was lost"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the damaged file cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "none of the recording's samples survives: they lie in wiped bytes (zeros)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repaired file would pass 4 GiB, more than one AVI can hold"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video has no movie box"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video has no video track"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video gives no frame rate"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no data packets were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no clusters of media data were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no transport packets of audio or video were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no whole unit of audio or video was found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video tags were found in the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repaired copy is missing or empty"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the repair of this video did not start"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no reason was given"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no %1 video like the reference video's was found in the damaged file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "no video of the reference video's codec (%1) was found in the damaged file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its pictures do not fit the sample's settings (other camera or settings)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its movie box cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its sample tables cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video carries no decoder set-up"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video's codec (%1) cannot guide this rebuild"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video holds no decoder set-up for this video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video has no video sample description"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the rebuilt movie holds no samples"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the movie cannot be written"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no video samples were found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no complete picture follows the sequence header"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's video decodes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's video decodes, even with the sample video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's sound decodes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "none of the recording's sound decodes, even with the sample video"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired without %1: %2"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its sound"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its second sound track"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its sound track %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its video track %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its chapters"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its subtitles"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its time code"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its telemetry"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its metadata"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its %1 track"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "%1 sound is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 sound of sound track %2 is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a further video track is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a chapter track (%1) is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a subtitle track (%1) is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a time code track is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a camera telemetry track (gpmd) is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a metadata track (%1) is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a %1 track is not rebuilt"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "their samples all lay in wiped bytes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired, but the movie cannot be read back"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired, but the rebuilt movie cannot be read back"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired, but its first %1 pictures decode with %2 errors"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired, but %1 of its sound frames do not decode"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the %1 pictures checked (its first seconds, its last ones and those beside each "
                      "place it was joined) decode with %2 errors"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but after the wiped bytes its pictures resume at an I picture that is no IDR picture "
                      "(an open group of pictures): players may leave out or misplace some of the pictures after it"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR "
                      "picture: its groups of pictures are open (I pictures that are no IDR picture)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound after the wiped stretch at byte %1 plays early by the time the stretch "
                      "took"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "Repaired, but %1 of its %2 sound frames are lost, from %3 s to %4 s"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but %1 of its %2 sound frames are lost, in %3 stretches from %4 s to %5 s"),
    QT_TRANSLATE_NOOP(
        "corvidane::Reasons",
        "Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound plays %1 s early against its pictures from %2 s on"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound plays %1 s late against its pictures from %2 s on"),
    QT_TRANSLATE_NOOP(
        "corvidane::Reasons",
        "Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the sound of its first %1 s was lost with its head (the time it took is estimated)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the time its sound starts after its pictures (%1 s) is estimated from how its "
                      "camera stored them"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but pictures before the place it was cut at were left out (%1 NAL units)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the time its sound starts after its pictures (at least %1 s) is estimated from "
                      "the sample video, cut from another place of the recording"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the time the wiped stretch at byte %1 took is estimated (its pictures come at a "
                      "varying rate): what follows it plays in step, but may play early or late"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the time of its sound after the wiped stretch at byte %1, where its media data "
                      "ends, is estimated: the stretch may have taken sound before it"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a "
                      "varying rate)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but %1 bytes of its media data from byte %2 on, after a wiped stretch, were left out "
                      "(no picture was found in them)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but about %1 of its sound frames from byte %2 on, after a wiped stretch, were left "
                      "out (they could not be told apart)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it plays as silence "
                      "there"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as "
                      "silence from %2 s to %1 s"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays "
                      "as silence from %1 s to %2 s"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it "
                      "plays as silence there, and the sound after it at a time estimated from its pictures"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as "
                      "silence there, and the sound after it in step with its pictures"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is "
                      "estimated from how its camera stored it)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame "
                      "that the cut went through, were left out"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture "
                      "after them (about %2 s) was taken for sound and is lost, and pictures after it may be shown at "
                      "other times"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "%1 s of sound by the sample's format beside %2 s of pictures"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "one AAC frame"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "%1 AAC frames"),
    QT_TRANSLATE_NOOP(
        "corvidane::Reasons",
        "its %1 sound is not rebuilt, and %2 of %3 picture units could not be told apart from that sound"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "%1 of %2 picture units do not fit the reference (other camera or settings)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "%1 ends with %2 bytes that are no box"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a 64-bit box size past the end of %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a picture of more than 4 GiB was found"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "a stretch left out lasts too long for its track's time table"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "box '%1' at %2 has size %3, which does not fit in %4"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "box '%1' at %2 is too short"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "box '%1' holds %2 bytes for %3 entries"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "boxes nested too deep"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "ffmpeg could not be started"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "ffmpeg did not finish in time"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "ffmpeg failed: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "ffmpeg was not found at %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "ffmpeg wrote no output"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its fragments' tables cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its sample tables do not agree: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its tables lead to zeroed bytes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its tables list samples inside the movie box"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its tables list samples past the end of the file"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its tracks list the same bytes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "its video chunk %1 (at byte %2) lies in zeroed bytes"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "no %1 video like the reference video's was found in the damaged file (no key picture among the "
                      "units found)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no media data box"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "no movie box"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "none of the recording's video decodes: its pictures lie in wiped bytes (zeros) or need a key "
                      "picture that does"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track has a time scale of 0"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track lacks one of its sample tables"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track's chunks hold %2 samples, its size table %3"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track's composition offsets cover %2 samples of %3"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track's sample-to-chunk entries are out of order"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track's sample-to-chunk table maps %2 of its %3 chunks"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the %1 track's time-to-sample table covers %2 samples of %3"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the bytes of its sound's samples are not known"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the chunk offset box holds %1 bytes for %2 chunks"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the composition offsets do not match the video samples"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the damaged file cannot be read at byte %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the file cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the log cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the media data box is larger than its size field can say"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the movie box made from its tables is not sound: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the rebuilt file cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the rebuilt movie box is not sound: %1"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video's NAL length fields are not 4 bytes long"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the reference video's media data holds no NAL units"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "the reference video's sound (AAC) cannot be told apart from the pictures of its codec (%1)"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "the sample video has %1 sound tracks, whose frames this rebuild cannot tell apart"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video has no AVI video stream header"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video has no Matroska track list"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video has no usable ASF header"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video holds no decoder set-up for these streams"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video holds no sequence header"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample video's sound description gives no frame size"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the sample-to-chunk box holds %1 bytes for %2 entries"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the size table lists %1 samples but holds fewer"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "the movie box was copied, but none of the recording's video decodes: its media data is damaged"),
    QT_TRANSLATE_NOOP("corvidane::Reasons",
                      "the movie box was copied, but none of the recording's sound decodes: its media data is damaged"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the video's decoder set-up (its parameter sets) was lost"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "the tables were lost and the streams' kinds cannot be read"),
    QT_TRANSLATE_NOOP("corvidane::Reasons", "%1 and %2"),
};

} // namespace

// Expects the engine's own English wording, since the table is keyed by it; a text that is already
// translated would find no phrase. A new reason in the engine therefore needs its entry in the
// table with the same words and the same places for figures, and it belongs above the closing "%1
// and %2".
QString TranslatedReason(const QString& reason)
{
    // The context given here must equal, letter for letter, the one in the table's
    // QT_TRANSLATE_NOOP entries, because Qt files a translation under its context and source text
    // together. That macro only marks a literal for the translation tools and leaves it in
    // English, so the table itself stays the same in every language.
    return repair::TranslatedReason(reason, "corvidane::Reasons", kReasonPhrases);
}

// True only for a path that leads to a regular file of at least one byte. An empty path, a missing
// file, a folder and a file of zero bytes give false alike, so the caller cannot tell from the
// answer which of them it was. The content is not opened: a file of one byte passes, and so does
// one the user may not read.
bool NonEmptyFile(const QString& path)
{
    // QFileInfo follows a symbolic link, so a link is judged by its target. The answer holds for
    // the moment of the call only; a copy that is still being written has to be asked about again
    // once it is finished.
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

// Gives the name of the copy for a source's file name: a .dat source becomes a .mov, any other
// name stays as it is. It expects a bare name without folders, because the base is cut from the
// whole string and a dot in a folder's name would end it too early. Different names can give the
// same result: trip.1.dat and trip.2.dat both become trip.mov.
QString EngineCopyName(const QString& fileName)
{
    // The suffix is what follows the last dot, compared without regard to case, so clip.dat,
    // clip.DAT and clip.old.dat take this branch while clip.dat.mp4 does not.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0) {
        // Takes the part before the first dot, not the last one, so trip.part.dat gives "trip".
        // Empty parts are skipped, so dots at the start do not yield an empty base: "..trip.dat"
        // gives "trip" as well, and ".dat" gives "dat".
        const QString base = fileName.section(QLatin1Char('.'), 0, 0, QString::SectionSkipEmpty);
        // The base keeps its case while the new suffix is always lower case: CLIP.DAT becomes
        // CLIP.mov.
        return (base.isEmpty() ? QStringLiteral("video") : base) + QStringLiteral(".mov");
    }
    // The name is handed back with its own suffix and case untouched, also when it has no suffix
    // at all.
    return fileName;
}

// Lowers the widget's font point by point until TEXT fits on one line in the widget's width less
// MARGIN, which stands for what both sides take together. It only ever shrinks: a second call
// starts from the size the first one left, so for a shorter text or a wider widget the caller must
// put the full font back first. TEXT is only measured here, not set on the widget.
void FitFont(QWidget* w, const QString& text, int margin)
{
    // A working copy, so that the widget gets one font change at the end and not one for each size
    // tried.
    QFont f = w->font();
    // With a width of 100 and a margin of 10, a text that takes 98 pixels at 12 points, 91 at 11
    // and 83 at 10 ends at 10. Below 8 points nothing is tried, so a very long text may still be
    // wider than the widget. A font set in pixels reports a point size of -1 and so passes through
    // unchanged.
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > w->width() - margin)
        f.setPointSize(f.pointSize() - 1);
    // Reached also when no step was needed; the widget then gets the font it already had.
    w->setFont(f);
}

// Sets the font of a list's column captions in both widgets a header consists of.
void SetHeaderFont(QHeaderView* header, const QFont& font)
{
    // A caption's size hint is worked out from the header's font, so this has to be in place
    // before column widths are fitted to the captions.
    header->setFont(font);
    // The header is a scroll area, and its sections are painted on the viewport, a child widget
    // with a font of its own. A child whose font was once set explicitly no longer takes over its
    // parent's, so the viewport is set as well.
    header->viewport()->setFont(font);
}

// Fills REASON into MESSAGE's %1 and shortens the reason, never the message around it, until the
// word-wrapped result is no higher than the label. The label must already have its final font and
// size, and it has to wrap words itself, or what it shows will not match what is measured here.
// The label is only read; the caller sets the text.
QString FittedText(const QLabel* label, const QString& message, QString reason)
{
    const QFontMetrics metrics(label->font());
    // QLabel's margin lies on each of its four sides, so twice its value is lost in the width and
    // again in the height: a margin of 4 in a label of 300 by 60 leaves 292 by 52.
    const int margin = 2 * label->margin();
    // The width is fixed, so that lines break where the label would break them, while the height
    // is left open: the wrapped text is measured whole and then compared with the real height.
    const QRect room(0, 0, label->width() - margin, INT_MAX);
    const int height = label->height() - margin;
    // The whole reason is tried first, so a text that fits is returned without an ellipsis.
    QString text = message.arg(reason);
    // With lines of 18 pixels and a height of 52, three lines (54) are too high and two (36) fit.
    // The limit on the reason's length ends the loop where the message alone is too high; an empty
    // reason does not enter it.
    while (reason.size() > 1 && metrics.boundingRect(room, Qt::TextWordWrap, text).height() > height) {
        // Two characters go at a time, which halves the number of layouts to measure. The ellipsis
        // is never stored in the reason, so it is not counted or cut here: a reason of 8
        // characters is tried with 6, 4, 2 and then 0 of them left.
        reason.chop(2);
        // Built anew from the message each time, since %1 is already used up in the previous text.
        // Trimming keeps a blank from standing before the ellipsis when the cut falls between two
        // words; the reason itself keeps that blank for the next cut.
        text = message.arg(reason.trimmed() + QChar(0x2026));
    }
    // May still be too high for the label when the message fills it by itself; the reason is then
    // down to one character or none before the ellipsis.
    return text;
}

// Narrows one column, YIELDING, by as much as the visible columns together exceed the list's
// width, so that no horizontal scroll bar is needed as long as that column can give enough.
// YIELDING must be the index of a visible column. LASTWIDTH is the least width the last visible
// column is to be counted with. The captions' font and the other columns' widths have to be set
// before.
void FitColumnsInList(QTreeWidget* list, int yielding, int lastWidth)
{
    QHeaderView* header = list->header();
    // Sums the visible columns only: a hidden one takes no room, and the last one must be found
    // among those shown.
    int total = 0;
    // Stays -1 when no column is visible, which keeps LASTWIDTH out of the sum below.
    int last = -1;
    // The indexes are logical ones, so "last" means the highest logical index shown, which is the
    // rightmost column as long as the columns have not been moved.
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i)) {
            total += header->sectionSize(i);
            last = i;
        }
    // Counts the last column with its own size or LASTWIDTH, whichever is larger. With columns of
    // 200, 150 and 100 and a LASTWIDTH of 120 the sum is 470, not 450; without this a last column
    // squeezed below its need would pass as fitting.
    if (last >= 0)
        total += qMax(0, lastWidth - header->sectionSize(last));
    // The vertical scroll bar's width is taken off whether or not the bar is showing, so the
    // columns still fit when more rows make it appear. With 440 pixels inside the frame and a bar
    // of 17 there is room for 423, and the 470 from above are 47 too many.
    const int excess = total - (list->contentsRect().width() - list->verticalScrollBar()->sizeHint().width());
    // When everything fits, the widths stay as they are and the spare room is not handed out.
    // Otherwise the yielding column gives up the excess, 200 - 47 = 153 in the example, but does
    // not go below the width its caption needs: with a hint of 160 it becomes 160 and the columns
    // stay 7 pixels too wide.
    if (excess > 0)
        header->resizeSection(yielding,
                              qMax(header->sectionSizeHint(yielding), header->sectionSize(yielding) - excess));
}

QString ListSheet(float s)
{
    // The captions' height grows with the scale (their font does): at 20
    // pixels from 1.25 on the font's lower part was cut off.
    const int header = s >= 1.75f ? 40 : int(20.0f * s + 0.5f);
    // The %1 of the caption height is the sheet's only placeholder; another percent sign followed
    // by a digit would be taken for one too. The check box needs a picture for each of its three
    // states, as the partly checked one would otherwise not match the other two. Colours are given
    // outright, so captions and selected rows look the same under any system theme.
    QString sheet =
        QStringLiteral("QHeaderView::section{background-color:rgb(185,185,185);color:black;border:none;margin:1px;"
                       "height:%1px;}"
                       "QHeaderView::down-arrow{image:url(:/images/96-DPI/img_down_arrow.png);}"
                       "QHeaderView::up-arrow{image:url(:/images/96-DPI/img_up_arrow.png);}"
                       "QTreeView::indicator:checked{image:url(:/images/96-DPI/img_SelectCheckBox.png);}"
                       "QTreeView::indicator:unchecked{image:url(:/images/96-DPI/img_UnSelectCheckBox.png);}"
                       "QTreeView::indicator:indeterminate{image:url(:/images/96-DPI/img_PartiallyCheckBox.png);}"
                       "QTreeView::item:selected,QTreeView::item:pressed{background:#3399ff;color:white;}");
    // The height is filled in before the sheet is passed on, so the callee sees finished text. The
    // bytes belong to a temporary that lives until this statement ends, which covers the call but
    // nothing after it. The conversion keeps Latin-1 characters only, so the sheet must not hold
    // others.
    return PictureSheet(sheet.arg(header).toLatin1().constData());
}

} // namespace corvidane
