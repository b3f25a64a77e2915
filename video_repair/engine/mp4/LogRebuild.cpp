#include "video_repair/engine/mp4/LogRebuild.h"

#include "video_repair/engine/StringCipher.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/Mp4Box.h"
#include "video_repair/engine/mp4/MovieWriter.h"
#include "video_repair/engine/mp4/PictureOrder.h"
#include "video_repair/engine/mp4/StreamMux.h"

#include <QFile>
#include <QTextStream>
#include <limits>
#include <cstdio>
#include <memory>
#include <thread>

namespace video_engine {

VideoSetup VideoSetupOf(const QByteArray& stsd)
{
    VideoSetup v;
    const ByteView f{reinterpret_cast<const unsigned char*>(stsd.constData()), uint64_t(stsd.size())};
    Mp4Box entry;
    if (!f.matches(4, "stsd") || !Mp4BoxAt(f, 16, f.size, &entry))
        return v;
    const char* config = nullptr;
    if (entry.type == "avc1" || entry.type == "avc3") {
        v.kind = VideoKind::H264;
        config = "avcC";
    } else if (entry.type == "hvc1" || entry.type == "hev1") {
        v.kind = VideoKind::Hevc;
        config = "hvcC";
    } else {
        v.kind = VideoKind::Other;
        return v;
    }
    // The children of a visual sample entry follow its 78 bytes of fields.
    Mp4Box b;
    for (uint64_t p = entry.body + 78; Mp4BoxAt(f, p, entry.end, &b); p = b.end)
        if (b.type == config) {
            v.parameterSets = AnnexBParameterSets(v.kind, f.bytes(b.body, b.end - b.body), &v.nalLengthSize);
            break;
        }
    return v;
}

VideoSamples GroupVideoSamples(WindowedSource& damaged, const QVector<UnitIndexEntry>& kept, const VideoSetup& setup,
                               uint32_t sampleDelta)
{
    VideoSamples out;
    const bool nal = setup.kind == VideoKind::H264 || setup.kind == VideoKind::Hevc;
    std::unique_ptr<PictureOrder> order;
    if (nal)
        order = std::make_unique<PictureOrder>(setup.kind, setup.parameterSets);
    const uint64_t L = uint64_t(setup.nalLengthSize);
    QVector<int> unitOf; // per video sample: its access unit
    bool previousVideo = false;
    for (const UnitIndexEntry& e : kept) {
        const bool video = e.kind == UnitIndexEntry::Video;
        bool begins = true, key = !order; // (of other codecs every picture counts as one)
        if (video && order) {
            // The line's NAL units in decode order; the line begins a picture
            // when its first unit does (or when none can be read).
            bool first = true;
            uint64_t q = e.offset;
            const uint64_t end = e.offset + e.size;
            while (end - q > L) {
                const ByteView field = damaged.window(q, L);
                if (field.size != L)
                    break;
                uint64_t n = 0;
                for (uint64_t i = 0; i < L; ++i)
                    n = n << 8 | field.data[i];
                if (n == 0 || n > end - q - L)
                    break;
                // The syntax read lies in a unit's first bytes.
                const uint64_t head = std::min<uint64_t>(n, 512);
                const ByteView unit = damaged.window(q + L, head);
                if (unit.size != head)
                    break;
                const bool b = order->Add(unit.data, head);
                if (first)
                    begins = b;
                first = false;
                key = key || (head > 0 && IsKeyNal(setup.kind, unit.data));
                q += L + n;
            }
        }
        // A unit that continues the picture of the line right before it
        // joins that line's sample.
        if (video && !begins && previousVideo && !out.samples.isEmpty()
            && uint64_t(out.samples.last().size) + e.size <= std::numeric_limits<uint32_t>::max()) {
            out.samples.last().size += uint32_t(e.size);
            out.samples.last().key = out.samples.last().key || key;
            ++out.joinedLines;
        } else {
            out.samples.append({!video, uint32_t(e.size), 0, 0, key || !video});
            if (video)
                unitOf.append(order ? std::max(0, order->AccessUnits() - 1) : 0);
        }
        previousVideo = video;
    }
    if (!order || order->AccessUnits() == 0)
        return out;
    out.fromPictureOrder = true;
    uint32_t delay = 0;
    // (A cut recording's last pictures shown at their own times.)
    std::vector<uint32_t> lost;
    const std::vector<uint32_t> place = order->PresentationIndexAtCut(&delay, &lost);
    bool reordered = false;
    out.compositionOffsets.reserve(unitOf.size());
    for (int k = 0; k < unitOf.size(); ++k) {
        // Shown delay pictures after its place in presentation order, so
        // that no picture is shown before it is decoded.
        const size_t u = size_t(unitOf[k]);
        const int64_t shown = int64_t(u < place.size() ? place[u] : uint32_t(k)) + int64_t(delay);
        const uint64_t ahead = uint64_t(std::max<int64_t>(0, shown - k));
        const uint64_t offset = std::min<uint64_t>(ahead * sampleDelta, std::numeric_limits<uint32_t>::max());
        out.compositionOffsets.append(uint32_t(offset));
        reordered = reordered || offset != 0;
    }
    if (!reordered)
        out.compositionOffsets.clear(); // decode order is presentation order
    // The last picture lasts as long as those a cut took after it.
    for (int i = out.samples.size() - 1; !lost.empty() && i >= 0; --i)
        if (!out.samples[i].sound) {
            out.samples[i].duration =
                uint32_t(std::min<uint64_t>((1 + lost.size()) * uint64_t(sampleDelta), UINT32_MAX));
            break;
        }
    return out;
}

QVector<UnitIndexEntry> ReadUnitIndexLog(const QString& logPath, uint64_t workFileKey, bool* opened)
{
    QVector<UnitIndexEntry> entries;
    QFile log(logPath);
    const bool open = log.open(QIODevice::ReadOnly);
    if (opened)
        *opened = open;
    if (!open)
        return entries;
    StringCipher cipher(workFileKey);
    while (!log.atEnd()) {
        // Lines are short; a damaged log with a huge line is read in bounded pieces.
        const QByteArray raw = log.readLine(64 * 1024).trimmed();
        // Obfuscated lines are base64 text without blanks; the plain stream
        // lines ("FrameWidth = 1920") and notes of the log are passed over.
        if (raw.isEmpty() || raw.contains(' '))
            continue;
        UnitIndexEntry e;
        if (ParseUnitIndexLine(cipher.DecryptToString(QString::fromUtf8(raw)), &e) && e.kind != UnitIndexEntry::Zero)
            entries.append(e);
    }
    return entries;
}

QByteArray DefaultFileTypeBox()
{
    // Size 32, "ftyp", major brand "qt  ", minor version 2005.03.00, the
    // compatible brand "qt  " and three empty ones.
    return QByteArray::fromHex("00000020"
                               "66747970"
                               "71742020"
                               "20050300"
                               "71742020")
           + QByteArray(12, '\0');
}

LogRebuildResult RebuildFromLog(const QString& logPath, uint64_t workFileKey, const ByteView& damaged,
                                const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                ProgressMeter* progress)
{
    MemoryWindowSource source(damaged);
    return RebuildFromLog(logPath, workFileKey, source, d, outPath, stop, progress);
}

LogRebuildResult RebuildFromLog(const QString& logPath, uint64_t workFileKey, WindowedSource& damaged,
                                const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                ProgressMeter* progress, const QHash<uint64_t, uint32_t>* lostAfter,
                                uint32_t picturesLate)
{
    LogRebuildResult r;
    bool opened = false;
    QVector<UnitIndexEntry> entries = ReadUnitIndexLog(logPath, workFileKey, &opened);
    if (!opened) {
        r.reason = QStringLiteral("the log cannot be read");
        return r;
    }
    QVector<UnitIndexEntry> kept;
    for (const UnitIndexEntry& e : entries) {
        if (e.size == 0 || e.size > 0xffffffffu || e.offset > damaged.size() || e.size > damaged.size() - e.offset)
            continue;
        kept.append(e);
    }
    const uint64_t videoDelay = uint64_t(picturesLate) * d.videoSampleDelta;
    if (!lostAfter || lostAfter->isEmpty())
        return WriteRebuiltMovie(damaged, kept, d, outPath, stop, progress, videoDelay);
    // A sample before a wiped stretch lasts the time the stretch took too.
    VideoSamples timed = GroupVideoSamples(damaged, kept, VideoSetupOf(d.videoSampleDescription), d.videoSampleDelta);
    if (timed.samples.size() == kept.size()) {
        for (int i = 0; i < kept.size(); ++i) {
            const auto lost = lostAfter->constFind(kept[i].offset);
            if (lost == lostAfter->constEnd())
                continue;
            RebuiltSample& s = timed.samples[i];
            const uint64_t step = s.sound ? (d.soundFrameDuration ? d.soundFrameDuration : 1024) : d.videoSampleDelta;
            s.duration = uint32_t(std::min<uint64_t>((uint64_t(*lost) + 1) * step, UINT32_MAX));
        }
    }
    return WriteRebuiltMovie(damaged, kept, d, outPath, stop, progress, videoDelay, &timed);
}

namespace {

// The rebuilt movie in the work folder: written under a name of its own
// beside the output and renamed to it once whole (a movie left half written
// is never found under the output's name; one there before is replaced).
// It is not forced to the disk: it is a work file, read back and checked at
// once, and the copy the user keeps is saved from it.
class WorkFile : public QFile {
public:
    explicit WorkFile(const QString& path) : m_path(path) {}
    ~WorkFile() override { cancelWriting(); }
    bool openNew()
    {
        for (int i = 0; i < 100; ++i) {
            setFileName(m_path + QStringLiteral(".part%1").arg(i));
            if (QFile::open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return true;
        }
        return false;
    }
    void cancelWriting()
    {
        if (!isOpen())
            return;
        close();
        remove();
    }
    bool commit()
    {
        if (!isOpen())
            return false;
        const bool flushed = flush();
        close();
        if (!flushed || error() != QFileDevice::NoError
            || std::rename(QFile::encodeName(fileName()).constData(), QFile::encodeName(m_path).constData()) != 0) {
            remove();
            return false;
        }
        return true;
    }

private:
    QString m_path;
};

// The file-type box of the rebuilt movie: the damaged file's own when it
// begins with a short one.
QByteArray RebuiltFileTypeBox(WindowedSource& damaged)
{
    const QByteArray head = damaged.prefix(50);
    const ByteView headView{reinterpret_cast<const unsigned char*>(head.constData()), uint64_t(head.size())};
    const uint32_t ownSize = headView.be32(0);
    if (headView.matches(4, "ftyp") && ownSize >= 8 && ownSize < 50 && headView.has(0, ownSize))
        return headView.bytes(0, ownSize);
    return DefaultFileTypeBox();
}

// The body of the first media-data box among the damaged file's first
// top-level boxes, as [*from, *to) clipped to the file; false when its head
// shows none.
bool FirstMediaDataBody(WindowedSource& damaged, uint64_t* from, uint64_t* to)
{
    uint64_t at = 0;
    for (int box = 0; box < 8 && at + 8 <= damaged.size(); ++box) {
        const ByteView h = damaged.window(at, 16);
        if (h.size < 8)
            return false;
        uint64_t size = h.be32(0);
        uint64_t header = 8;
        if (size == 1) {
            if (h.size < 16)
                return false;
            size = (uint64_t(h.be32(8)) << 32) | h.be32(12);
            header = 16;
        } else if (size == 0) {
            size = damaged.size() - at;
        }
        if (size < header)
            return false;
        if (h.matches(4, "mdat")) {
            *from = at + header;
            *to = size > damaged.size() - at ? damaged.size() : at + size;
            return *from < *to;
        }
        if (size > damaged.size() - at)
            return false;
        at += size;
    }
    return false;
}

} // namespace

struct MediaPrecopy::State {
    WorkFile file;
    uint64_t from = 0, to = 0; // the damaged file's bytes copied ahead
    uint64_t at = 0;           // where they start in the rebuilt movie
    uint64_t copied = 0;       // how many were copied, once the copy ended
    std::atomic<bool> cancel{false};
    std::thread copy;
    explicit State(const QString& outPath) : file(outPath) {}
    void End()
    {
        if (copy.joinable()) {
            cancel.store(true);
            copy.join();
        }
    }
};

MediaPrecopy::MediaPrecopy(WindowedSource& damaged, const QString& outPath)
{
    const int in = damaged.fileDescriptor();
    uint64_t from = 0, to = 0;
    if (in < 0 || !FirstMediaDataBody(damaged, &from, &to))
        return;
    auto s = std::make_unique<State>(outPath);
    if (!s->file.openNew())
        return;
    s->from = from;
    s->to = to;
    s->at = uint64_t(RebuiltFileTypeBox(damaged).size()) + 16;
    State* raw = s.get();
    const int out = s->file.handle();
    s->copy = std::thread(
        [raw, in, out] { raw->copied = CopyFileBytes(in, raw->from, raw->to, out, &raw->cancel, int64_t(raw->at)); });
    state = std::move(s);
}

MediaPrecopy::~MediaPrecopy()
{
    if (state)
        state->End();
}

LogRebuildResult WriteRebuiltMovie(WindowedSource& damaged, const QVector<UnitIndexEntry>& kept,
                                   const MovieDescription& d, const QString& outPath, const std::atomic<bool>* stop,
                                   ProgressMeter* progress, uint64_t videoDelay, const VideoSamples* known,
                                   MediaPrecopy* precopy, KeptBytes* replaced)
{
    LogRebuildResult r;
    uint64_t media = 0;
    for (const UnitIndexEntry& e : kept)
        media += e.size;
    // H.264 and HEVC: one sample per picture, presented in the order of
    // their picture order counts.
    VideoSamples own;
    if (!known)
        own = GroupVideoSamples(damaged, kept, VideoSetupOf(d.videoSampleDescription), d.videoSampleDelta);
    const VideoSamples& grouped = known ? *known : own;
    const QVector<RebuiltSample>& samples = grouped.samples;
    const QByteArray ftyp = RebuiltFileTypeBox(damaged);
    const uint64_t mediaStart = uint64_t(ftyp.size()) + 16;
    const MovieBoxResult movie = WriteMovieBox(
        samples, mediaStart, d, grouped.fromPictureOrder ? &grouped.compositionOffsets : nullptr, videoDelay);
    if (movie.moov.isEmpty()) {
        r.reason = movie.reason;
        return r;
    }
    const ByteView moovView{reinterpret_cast<const unsigned char*>(movie.moov.constData()),
                            uint64_t(movie.moov.size())};
    const BoxTreeReport check = CheckMovieBox(moovView, mediaStart, mediaStart + media);
    if (!check.ok()) {
        r.reason =
            QStringLiteral("the rebuilt movie box is not sound: %1").arg(check.faults.join(QStringLiteral("; ")));
        return r;
    }

    // The bytes copied ahead: those of the damaged file's [ahead, aheadEnd),
    // from mediaStart on in the movie.
    MediaPrecopy::State* pre = precopy ? precopy->state.get() : nullptr;
    uint64_t ahead = 0, aheadEnd = 0;
    if (pre) {
        if (pre->copy.joinable())
            pre->copy.join();
        if (pre->at == mediaStart) {
            ahead = pre->from;
            aheadEnd = pre->from + pre->copied;
        }
    }
    std::unique_ptr<WorkFile> ownFile;
    if (!pre) {
        ownFile = std::make_unique<WorkFile>(outPath);
        if (!ownFile->openNew()) {
            r.reason = QStringLiteral("the work folder cannot be written");
            return r;
        }
    }
    WorkFile& out = pre ? pre->file : *ownFile;
    QByteArray mdat;
    mdat.append("\x00\x00\x00\x01mdat", 8);
    const uint64_t mdatSize = media + 16;
    for (int i = 7; i >= 0; --i)
        mdat.append(char((mdatSize >> (8 * i)) & 0xff));
    bool ok = out.write(ftyp) == ftyp.size() && out.write(mdat) == mdat.size();
    if (progress)
        progress->Start(media);
    uint64_t done = 0;
    // The samples mostly lie back to back in the damaged file: each run of
    // them is copied in large pieces.
    const uint64_t piece = 4u << 20;
    for (int i = 0; ok && i < kept.size();) {
        if (stop && stop->load()) {
            out.cancelWriting();
            r.reason = QStringLiteral("stopped");
            return r;
        }
        const auto isReplaced = [&](int k) { return replaced && replaced->Replaces(k); };
        if (isReplaced(i)) {
            QByteArray bytes;
            ok = replaced->BytesOf(i, &bytes) && uint64_t(bytes.size()) == kept[i].size
                 && out.write(bytes) == bytes.size();
            done += kept[i++].size;
            if (progress)
                progress->At(done);
            continue;
        }
        const uint64_t from = kept[i].offset;
        uint64_t to = from + kept[i].size;
        for (++i; i < kept.size() && kept[i].offset == to && to - from < (256u << 20) && !isReplaced(i); ++i)
            to += kept[i].size;
        uint64_t at = from;
        const uint64_t place = uint64_t(out.pos());
        if (from >= ahead && to <= aheadEnd && place - mediaStart == from - ahead) {
            // Copied ahead, in its place.
            done += to - from;
            ok = out.seek(qint64(place + (to - from)));
            if (progress)
                progress->At(done);
            continue;
        }
        if (ok && damaged.fileDescriptor() >= 0 && out.handle() >= 0 && out.flush()) {
            // Both are files: the kernel copies the run, and the output's
            // position follows.
            const uint64_t written = CopyFileBytes(damaged.fileDescriptor(), from, to, out.handle(), stop);
            at += written;
            done += written;
            ok = out.seek(qint64(uint64_t(out.pos()) + written));
            if (progress)
                progress->At(done);
        }
        for (; ok && at < to && !(stop && stop->load());) {
            uint64_t step = std::min<uint64_t>(to - at, piece);
            ByteView w = damaged.window(at, step);
            if (w.size != step) {
                // A source of smaller windows.
                step = std::min<uint64_t>(step, 4096);
                w = damaged.window(at, step);
            }
            ok = w.size == step && out.write(reinterpret_cast<const char*>(w.data), qint64(step)) == qint64(step);
            at += step;
            done += step;
            if (progress)
                progress->At(done);
        }
    }
    if (stop && stop->load()) {
        out.cancelWriting();
        r.reason = QStringLiteral("stopped");
        return r;
    }
    ok = ok && out.write(movie.moov) == movie.moov.size();
    // What was copied ahead past the samples kept is cut off.
    if (ok && pre)
        ok = out.flush() && out.resize(out.pos());
    if (!ok || !out.commit()) {
        out.cancelWriting();
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    if (progress)
        progress->Done();
    r.ok = true;
    r.videoSamples = movie.videoSamples;
    r.soundSamples = movie.soundSamples;
    return r;
}

} // namespace video_engine
