#pragma once
// The scanners that find the frames and sound chunks of an MP4/MOV recording
// whose movie box is lost, for the rebuild from the log: MPEG-4 Visual and
// H.263 pictures with AMR sound, MPEG-4 Visual or H.263 pictures with AAC
// sound (3GP files), Motion-JPEG frames, ProRes frames and H.264 access units
// that begin with a delimiter. Each walks the media data of the file once,
// from memory or in windows (the same pieces either way), and every step
// moves forward; a length of 0 or one past the end is no frame. The pieces
// come out in file order.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <vector>

namespace video_engine {

struct IndexedPiece {
    bool video = true; // else a sound chunk
    uint64_t offset = 0;
    uint64_t length = 0;
    // The pictures' (or sound frames') time lost after it to a wiped
    // stretch: it lasts that many more (the index lines do not carry it).
    uint32_t lostAfter = 0;
};

// The time a wiped stretch took, by the offsets of the pieces that keep it.
QHash<uint64_t, uint32_t> LostTimesOf(const std::vector<IndexedPiece>& pieces);

std::vector<IndexedPiece> IndexMpeg4VideoSamples(const ByteView& file, const std::atomic<bool>* stop);
// MPEG-4 Visual pictures with AAC sound: the bytes after a picture are split
// into AAC frames at the frame shapes the sample showed, and the picture ends
// where the first run of whole frames up to the next picture begins. A run
// of 4 KiB of zeros or more (a wiped stretch) ends the picture it cuts
// (left out) and the walk goes on at the first picture after it; the
// pictures up to the next key picture are left out, and the time they and
// the stretch took is kept (lostAfter).
std::vector<IndexedPiece> IndexMpeg4VideoAacSamples(const ByteView& file, const ReferenceProfile& reference,
                                                    const std::atomic<bool>* stop);
// The same for H.263 pictures: a picture starts at a start code followed by
// a picture type whose fixed fields the sample's pictures show.
std::vector<IndexedPiece> IndexH263AacSamples(const ByteView& file, const ReferenceProfile& reference,
                                              const std::atomic<bool>* stop);
// Motion-JPEG and ProRes frames; with pcmSound (the sample's sound is PCM)
// every gap between frames is sound, silence too, and where the media data
// was cut the sound after the last whole frame is kept up to the unfinished
// frame (or the cut).
std::vector<IndexedPiece> IndexJpegFrames(const ByteView& file, const std::atomic<bool>* stop, bool pcmSound = false);
std::vector<IndexedPiece> IndexProResFrames(const ByteView& file, const std::atomic<bool>* stop, bool pcmSound = false);
std::vector<IndexedPiece> IndexAvcAccessUnits(const ByteView& file, const std::atomic<bool>* stop);

// The plain text of a piece's index line ("AVC(Vide) at = 40 Size = 1200").
// The same, the file read in windows.
std::vector<IndexedPiece> IndexMpeg4VideoSamples(WindowedSource& file, const std::atomic<bool>* stop);
std::vector<IndexedPiece> IndexMpeg4VideoAacSamples(WindowedSource& file, const ReferenceProfile& reference,
                                                    const std::atomic<bool>* stop);
std::vector<IndexedPiece> IndexH263AacSamples(WindowedSource& file, const ReferenceProfile& reference,
                                              const std::atomic<bool>* stop);
std::vector<IndexedPiece> IndexJpegFrames(WindowedSource& file, const std::atomic<bool>* stop, bool pcmSound = false);
std::vector<IndexedPiece> IndexProResFrames(WindowedSource& file, const std::atomic<bool>* stop, bool pcmSound = false);
std::vector<IndexedPiece> IndexAvcAccessUnits(WindowedSource& file, const std::atomic<bool>* stop);

QString IndexLineText(const IndexedPiece& piece);

} // namespace video_engine
