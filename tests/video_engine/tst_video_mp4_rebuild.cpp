// MP4/MOV recordings without their movie box, with one ffmpeg cannot use, or
// cut in half, rebuilt through
// corvidane-probe with a sample video made with the same settings from other
// pictures and sound: ffprobe reads the result clean, its sample entry is the
// sample's, every decoded picture is the original's in order (a cut copy keeps
// the pictures whose data survived, less the last few that wait for a
// successor), the AAC packets and the PCM bytes equal the original's (a cut
// copy keeps every PCM byte before the cut), the video starts when the
// original's does, the sound plays from the original's first sample on (an
// encoder's delay left out), the movie lasts as long within one picture, and
// nothing is there that the original lacks. Samples that cannot guide a
// rebuild are refused with their reason, and the damaged file is never written.
#include "tests/support/TestSupport.h"
#include "tests/video_engine/VideoTestBytes.h"
#include "video_repair/engine/containers/Transcoder.h"
#include "video_repair/engine/mp4/AdtsHeader.h"
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/mp4/AvcRestart.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/LogRebuild.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"
#include "video_repair/engine/mp4/RebuildDrivers.h"
#include "video_repair/engine/mp4/ReferenceExtract.h"
#include "video_repair/engine/mp4/SampleScanners.h"
#include "video_repair/engine/mp4/SequenceFiles.h"
#include "video_repair/engine/mp4/ShownTimes.h"
#include "video_repair/engine/mp4/StreamMux.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <cstring>
#include <sys/stat.h>
#include <tuple>

namespace tst_video_mp4_rebuild {

using namespace AgTest;
using namespace video_engine;

namespace {

// How far the sound may play from the pictures: a player shows them
// together when they are this near.
constexpr double kSoundStep = 0.045;

QString Fixtures()
{
    return FixtureDir() + QStringLiteral("/video-mp4-rebuild");
}

QString Probe()
{
    return BinaryDir() + QStringLiteral("/tests/bin/corvidane-probe");
}

struct Repair {
    int exitCode = -1;
    QString output;
    QByteArray err;
    bool partial = false; // the output lacks a track of the recording (listed "partial")
};

Repair RunProbe(const QString& in, const QString& outDir, const QString& reference, const QStringList& extra = {})
{
    const ProcessResult p = Run(
        Probe(), QStringList{QStringLiteral("repair"), in, outDir, QStringLiteral("--reference"), reference} + extra,
        300000);
    Repair r;
    r.exitCode = p.timedOut ? -2 : p.exitCode;
    r.err = p.err;
    for (const QByteArray& line : p.out.split('\n')) {
        if (line.startsWith("repaired\t"))
            r.output = QString::fromUtf8(line.mid(9));
        if (line.startsWith("partial\t")) {
            r.output = QString::fromUtf8(line.mid(8));
            r.partial = true;
        }
    }
    return r;
}

// The probe's word on a rebuild that keeps all a cut left: it completes, or
// it names the one sound frame the cut went through lost, and nothing else.
bool CompleteButTheCutFrame(const Repair& r)
{
    if (r.exitCode == 0 && !r.partial)
        return true;
    static const QRegularExpression named(QStringLiteral(
        "^not fully repaired: Repaired, but 1 of its \\d+ sound frames are lost, from [0-9.]+ s to [0-9.]+ s$"));
    return r.exitCode == 1 && r.partial && named.match(QString::fromUtf8(r.err).trimmed()).hasMatch();
}

// Runs ffmpeg or ffprobe on a file. A file of a fixture (an original, a
// damaged copy, a sample, of this folder or of the settings table's) stays
// as it is for the whole run, and several rows ask the same of it: its
// answers are kept.
ProcessResult RunOn(const QString& file, const QString& program, const QStringList& args)
{
    return RunKeptUnder(FixtureDir(), file, program, args);
}

// The hashes of framemd5 text, frame by frame in order.
QList<QByteArray> FrameHashes(const QByteArray& framemd5)
{
    QList<QByteArray> out;
    for (const QByteArray& line : framemd5.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split(',');
        if (f.size() >= 6)
            out.append(f[5].trimmed());
    }
    return out;
}

// What the checks take of ffmpeg's decode of a file, as outputs of as few
// runs as give each output the bytes that it gives alone: ffmpeg decodes a
// stream once for every output that decodes it, but a stream both decoded
// and copied in one run shares a rounding of times between the two, which
// can move the times of the decoded frames (seen with ASF sound) or of the
// copied packets; so a copy of the sound gets a run of its own unless
// nothing else in the run reads the sound. The complaints of the decode to
// nothing are those it gives alone as long as the file has the streams
// mapped: one that the file lacks fails the run, where alone it failed the
// checks of that stream.
enum DecodeOutput {
    Complaints = 1,        // the default streams decoded to nothing ("-f null -")
    PictureHashes = 2,     // the hashes of the decoded pictures in order
    SoundPacketHashes = 4, // the hashes of the sound packets as stored
    PlayedSound = 8,       // the sound as ffmpeg plays it (16-bit samples): an edit list
                           // that leaves out an encoder's delay leaves it out here too
    StoredSound = 16,      // the sound's bytes as stored (PCM)
};

struct Decoded {
    ProcessResult run; // the run with the complaints
    QList<QByteArray> pictures;
    QList<QByteArray> soundPackets;
    QByteArray played;
    QByteArray stored;
};

// One ffmpeg run for `outputs`, into d.
ProcessResult DecodeInto(const QString& file, int outputs, Decoded* d)
{
    QTemporaryDir dir;
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                     file};
    if (outputs & Complaints)
        args << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    const QString pictures = dir.filePath(QStringLiteral("pictures.framemd5"));
    if (outputs & PictureHashes)
        args << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-fps_mode")
             << QStringLiteral("passthrough") << QStringLiteral("-f") << QStringLiteral("framemd5") << pictures;
    const QString packets = dir.filePath(QStringLiteral("packets.framemd5"));
    if (outputs & SoundPacketHashes)
        args << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-c") << QStringLiteral("copy")
             << QStringLiteral("-f") << QStringLiteral("framemd5") << packets;
    const QString played = dir.filePath(QStringLiteral("played.s16"));
    if (outputs & PlayedSound)
        args << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-f") << QStringLiteral("s16le")
             << played;
    const QString stored = dir.filePath(QStringLiteral("stored.pcm"));
    if (outputs & StoredSound)
        args << QStringLiteral("-map") << QStringLiteral("0:a") << QStringLiteral("-c") << QStringLiteral("copy")
             << QStringLiteral("-f") << QStringLiteral("data") << stored;
    const ProcessResult run = Run(QStringLiteral("ffmpeg"), args);
    if (outputs & PictureHashes)
        d->pictures = FrameHashes(ReadAll(pictures));
    if (outputs & SoundPacketHashes)
        d->soundPackets = FrameHashes(ReadAll(packets));
    if (outputs & PlayedSound)
        d->played = ReadAll(played);
    if (outputs & StoredSound)
        d->stored = ReadAll(stored);
    return run;
}

Decoded DecodeOnce(const QString& file, int outputs)
{
    // A fixture file keeps each output it gave; its complaints are never asked.
    struct Kept {
        int outputs = 0;
        Decoded d;
    };
    static QHash<QString, Kept> kept;
    const bool fixture = file.startsWith(Fixtures() + QLatin1Char('/')) && !(outputs & Complaints);
    Kept* k = fixture ? &kept[file] : nullptr;
    const int missing = k ? outputs & ~k->outputs : outputs;
    if (!missing)
        return k->d;
    // The runs: each copy of the sound in a run of its own, the first of them
    // back with the rest when nothing else there reads the sound.
    QList<int> runs;
    int rest = missing;
    for (const int copy : {SoundPacketHashes, StoredSound}) {
        if (missing & copy) {
            runs.append(copy);
            rest &= ~copy;
        }
    }
    if (!runs.isEmpty() && !(rest & (Complaints | PlayedSound)))
        rest |= runs.takeFirst();
    if (rest)
        runs.prepend(rest);
    Decoded d = k ? k->d : Decoded();
    bool ran = true;
    for (int i = 0; i < runs.size(); ++i) {
        const ProcessResult p = DecodeInto(file, runs[i], &d);
        if (i == 0) // the one with the complaints
            d.run = p;
        ran = ran && p.started && !p.timedOut;
    }
    if (k && ran) {
        k->outputs |= missing;
        k->d = d;
    }
    return d;
}

// Packet positions and sizes of one stream, in file order.
QList<QPair<qint64, qint64>> Packets(const QString& file, const char* stream)
{
    QList<QPair<qint64, qint64>> list;
    const ProcessResult p =
        RunOn(file, QStringLiteral("ffprobe"),
              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QLatin1String(stream),
               QStringLiteral("-show_entries"), QStringLiteral("packet=pos,size"), QStringLiteral("-of"),
               QStringLiteral("csv=p=0"), file});
    for (const QByteArray& line : p.out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() == 2)
            list.append({f[1].toLongLong(), f[0].toLongLong()}); // size,pos -> (pos, size)
    }
    std::sort(list.begin(), list.end());
    return list;
}

// The presentation times of the video packets in decode order, counted from
// the earliest one (an edit list or a first delay aside).
QList<qint64> PresentationTimes(const QString& file)
{
    QList<qint64> times;
    const ProcessResult p = RunOn(file, QStringLiteral("ffprobe"),
                                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                   QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=pts"),
                                   QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
    for (const QByteArray& line : p.out.split('\n'))
        if (!line.trimmed().isEmpty())
            times.append(line.trimmed().toLongLong());
    const qint64 first = times.isEmpty() ? 0 : *std::min_element(times.begin(), times.end());
    for (qint64& t : times)
        t -= first;
    return times;
}

// What ffprobe tells of a file's streams and of the file as a whole: every
// entry that the checks ask for, from one run whose exit code and errors are
// those of "ffprobe -v error FILE". Kept while the file stays as it is (the
// same inode, size and times): a rebuilt movie is asked several times in its
// row, a fixture file in many rows.
const QString kStreamEntries = QStringLiteral(
    "codec_name,codec_type,codec_tag_string,channels,bits_per_sample,avg_frame_rate,start_time,duration");
const QString kFormatEntries = QStringLiteral("duration");

struct FileProbe {
    struct Section {
        QByteArray name;                              // STREAM or FORMAT
        QList<QPair<QByteArray, QByteArray>> entries; // key and value, in ffprobe's order
        bool nested = false;                          // it holds a section of its own (side data)
        QByteArray value(const char* key) const
        {
            for (const auto& e : entries)
                if (e.first == key)
                    return e.second;
            return {};
        }
    };
    ProcessResult run;
    QList<Section> sections;
    // Only STREAM sections with a codec_type and FORMAT sections, one entry
    // a line: the answers below are read from them. Otherwise they are
    // asked of ffprobe as the check puts them.
    bool plain = true;
};

QString FileVersion(const QString& path)
{
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return path
           + QStringLiteral("\n%1 %2 %3 %4.%5 %6.%7")
                 .arg(qulonglong(s.st_dev))
                 .arg(qulonglong(s.st_ino))
                 .arg(qlonglong(s.st_size))
                 .arg(qlonglong(s.st_mtim.tv_sec))
                 .arg(qlonglong(s.st_mtim.tv_nsec))
                 .arg(qlonglong(s.st_ctim.tv_sec))
                 .arg(qlonglong(s.st_ctim.tv_nsec));
}

FileProbe ProbeOf(const QString& file)
{
    static QHash<QString, FileProbe> kept;
    const QString version = FileVersion(file);
    const auto it = version.isEmpty() ? kept.constEnd() : kept.constFind(version);
    if (it != kept.constEnd())
        return *it;
    FileProbe p;
    p.run = Run(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=") + kStreamEntries + QStringLiteral(":format=") + kFormatEntries, file});
    // The default writer: "[STREAM]", "key=value" lines, "[/STREAM]".
    QList<QByteArray> open;
    const QList<QByteArray> lines = p.run.out.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty()) {
            p.plain = p.plain && i + 1 == lines.size();
        } else if (line.startsWith("[/")) {
            p.plain = p.plain && !open.isEmpty() && line == "[/" + open.last() + ']';
            if (!open.isEmpty())
                open.removeLast();
        } else if (line.startsWith('[') && line.endsWith(']')) {
            const QByteArray name = line.mid(1, line.size() - 2);
            if (open.isEmpty()) {
                p.plain = p.plain && (name == "STREAM" || name == "FORMAT");
                p.sections.append({name, {}, false});
            } else {
                p.sections.last().nested = true;
            }
            open.append(name);
        } else if (open.size() == 1 && line.indexOf('=') > 0) {
            const int eq = line.indexOf('=');
            p.sections.last().entries.append({line.left(eq), line.mid(eq + 1)});
        } else {
            p.plain = false;
        }
    }
    p.plain = p.plain && open.isEmpty();
    for (const FileProbe::Section& s : p.sections)
        p.plain = p.plain && (s.name != "STREAM" || !s.value("codec_type").isEmpty());
    if (!version.isEmpty() && p.run.started && !p.run.timedOut)
        kept.insert(version, p);
    return p;
}

// The stream entries that ffprobe prints for the streams that `stream`
// selects ("v" or "a"; anything else is asked of ffprobe), one value a line
// in ffprobe's order of the entries.
QString Probed(const QString& file, const QString& stream, const QString& entry)
{
    const QStringList asked = entry.split(QLatin1Char(','));
    bool known = stream == QLatin1String("v") || stream == QLatin1String("a");
    for (const QString& e : asked)
        known = known && kStreamEntries.split(QLatin1Char(',')).contains(e);
    const FileProbe p = known ? ProbeOf(file) : FileProbe();
    if (!known || !p.plain)
        return QString::fromUtf8(
                   RunOn(file, QStringLiteral("ffprobe"),
                         {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), stream,
                          QStringLiteral("-show_entries"), QStringLiteral("stream=") + entry, QStringLiteral("-of"),
                          QStringLiteral("default=nw=1:nk=1"), file})
                       .out)
            .trimmed();
    const QByteArray type = stream == QLatin1String("v") ? "video" : "audio";
    QByteArray out;
    for (const FileProbe::Section& s : p.sections) {
        if (s.name != "STREAM" || s.value("codec_type") != type)
            continue;
        for (const auto& e : s.entries)
            if (asked.contains(QString::fromUtf8(e.first)))
                out += e.second + '\n';
    }
    return QString::fromUtf8(out).trimmed();
}

// When the first picture and the first sound are shown, and how long the
// movie lasts, as ffprobe tells them.
struct Times {
    QString video, sound, duration;
};

// From the lines of "-show_entries stream=codec_type,start_time:format=duration
// -of csv=p=0".
Times TimesOfLines(const QList<QByteArray>& lines)
{
    Times t;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() == 2 && f[0] == "video" && t.video.isEmpty())
            t.video = QString::fromUtf8(f[1]);
        else if (f.size() == 2 && f[0] == "audio" && t.sound.isEmpty())
            t.sound = QString::fromUtf8(f[1]);
        else if (f.size() == 1 && !f[0].isEmpty())
            t.duration = QString::fromUtf8(f[0]);
    }
    return t;
}

Times TimesOf(const QString& file)
{
    // The lines as csv prints them: the values of the entries in order, a
    // line for each stream and one for the file. A nested section adds
    // fields, a value that csv quotes changes its field: those are asked of
    // ffprobe.
    const FileProbe p = ProbeOf(file);
    bool plain = p.plain;
    QList<QByteArray> lines;
    for (const FileProbe::Section& s : p.sections) {
        const QList<QByteArray> keys =
            s.name == "STREAM" ? QList<QByteArray>{"codec_type", "start_time"} : QList<QByteArray>{"duration"};
        QList<QByteArray> fields;
        for (const auto& e : s.entries) {
            if (!keys.contains(e.first))
                continue;
            plain = plain && !e.second.contains(',') && !e.second.contains('"');
            fields.append(e.second);
        }
        plain = plain && !s.nested;
        lines.append(fields.join(','));
    }
    if (plain)
        return TimesOfLines(lines);
    return TimesOfLines(RunOn(file, QStringLiteral("ffprobe"),
                              {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                               QStringLiteral("stream=codec_type,start_time:format=duration"), QStringLiteral("-of"),
                               QStringLiteral("csv=p=0"), file})
                            .out.split('\n'));
}

// The settings table: what of an original survives its damage, and what of
// it a rebuilt movie holds.
QString SettingsFixtures()
{
    return FixtureDir() + QStringLiteral("/video-mp4-settings");
}

// The display matrix of a file's first video stream as ffprobe gives it
// (with the rotation it makes), empty where it has none. (A fixture file's,
// asked by every row of its original, is kept.)
QString DisplayMatrixOf(const QString& file)
{
    return QString::fromUtf8(
               RunKeptUnder(FixtureDir(), file, QStringLiteral("ffprobe"),
                            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                             QStringLiteral("stream_side_data=displaymatrix,rotation"), QStringLiteral("-of"),
                             QStringLiteral("default=nw=1"), file})
                   .out)
        .simplified();
}

// A stream's packets as ffprobe lists them, in file order.
struct ProbedPacket {
    QByteArray type; // "video", "audio", "subtitle"
    int stream = 0;
    qint64 pos = -1, size = 0;
    QByteArray pts; // in the stream's time base; empty where none is given
    bool key = false;
};

QList<ProbedPacket> ProbedPackets(const QString& file)
{
    QList<ProbedPacket> out;
    const ProcessResult p =
        RunKeptUnder(SettingsFixtures(), file, QStringLiteral("ffprobe"),
                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                      QStringLiteral("packet=codec_type,stream_index,pos,size,flags,pts"), QStringLiteral("-of"),
                      QStringLiteral("compact=p=0"), file});
    for (const QByteArray& line : p.out.split('\n')) {
        ProbedPacket k;
        for (const QByteArray& field : line.trimmed().split('|')) {
            const int eq = field.indexOf('=');
            const QByteArray key = field.left(eq), value = field.mid(eq + 1);
            if (key == "codec_type")
                k.type = value;
            else if (key == "stream_index")
                k.stream = value.toInt();
            else if (key == "pos")
                k.pos = value.toLongLong();
            else if (key == "size")
                k.size = value.toLongLong();
            else if (key == "flags")
                k.key = value.startsWith('K');
            else if (key == "pts")
                k.pts = value;
        }
        if (!k.type.isEmpty())
            out.append(k);
    }
    return out;
}

// The small CABAC recording of open groups (its bytes and packets), and a
// restart configured by its parameter sets; false when they cannot be read.
bool SmallOpenGroups(QByteArray* bytes, QList<ProbedPacket>* packets, AvcRestart* restart)
{
    const QString path = SettingsFixtures() + QStringLiteral("/restart/cabac.mp4");
    *bytes = ReadAll(path);
    *packets = ProbedPackets(path);
    const QByteArray config = AvcConfigOf(*bytes);
    return restart->Configure(reinterpret_cast<const unsigned char*>(config.constData()), uint64_t(config.size()));
}

// The pictures of the first video track in decode order: K where the movie
// lists it as a key picture, _ where not. (ffprobe is kept from reading
// the pictures' own bytes: of H.264 it tells key pictures by them where
// the movie lists none.)
QByteArray KeyFlags(const QString& file)
{
    const ProcessResult p = RunKeptUnder(
        FixtureDir(), file, QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-fflags"), QStringLiteral("+noparse"),
         QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
         QStringLiteral("packet=flags"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
    QByteArray flags;
    for (const QByteArray& line : p.out.split('\n'))
        if (!line.trimmed().isEmpty())
            flags += line.startsWith('K') ? 'K' : '_';
    return flags;
}

// The frames ffmpeg gives of each stream of a kind ("v" decoded, "a" copied
// as stored), per stream in order: their times in seconds and hashes.
struct StreamFrames {
    QList<double> times;
    QList<QByteArray> hashes;
};

QList<StreamFrames> FramesRun(const QString& file, const char* kind, QByteArray* errors, bool* ran);

QList<StreamFrames> FramesOf(const QString& file, const char* kind, QByteArray* errors = nullptr)
{
    // A fixture file (an original, a damaged copy, a sample) stays as it is
    // for the whole run, and many rows decode the same original: its frames
    // and ffmpeg's complaints are kept while the file is the same.
    struct Kept {
        QList<StreamFrames> frames;
        QByteArray errors;
    };
    static QHash<QString, Kept> kept;
    const QString version = file.startsWith(FixtureDir() + QLatin1Char('/')) ? FileVersion(file) : QString();
    const QString key = version + QLatin1Char('\n') + QLatin1String(kind);
    if (!version.isEmpty()) {
        const auto it = kept.constFind(key);
        if (it != kept.constEnd()) {
            if (errors)
                *errors = it->errors;
            return it->frames;
        }
    }
    QByteArray said;
    bool ran = false;
    const QList<StreamFrames> frames = FramesRun(file, kind, &said, &ran);
    if (errors)
        *errors = said;
    if (!version.isEmpty() && ran)
        kept.insert(key, Kept{frames, said});
    return frames;
}

// FramesOf through ffmpeg; *ran is false where ffmpeg did not run to its end.
QList<StreamFrames> FramesRun(const QString& file, const char* kind, QByteArray* errors, bool* ran)
{
    errors->clear();
    *ran = true;
    if (Probed(file, QLatin1String(kind), QStringLiteral("codec_type")).isEmpty())
        return {}; // none of that kind (ffmpeg would take another)
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("frames.framemd5"));
    QStringList args{QStringLiteral("-nostdin"),
                     QStringLiteral("-v"),
                     QStringLiteral("error"),
                     QStringLiteral("-i"),
                     file,
                     QStringLiteral("-map"),
                     QStringLiteral("0:") + QLatin1String(kind) + QLatin1Char('?')};
    // (Pictures at their own times: in the stream's time base, not
    // rounded to ticks of its mean rate, which would put a picture whose
    // time strays from that rate up to half a picture off.)
    if (kind[0] == 'v')
        args << QStringLiteral("-fps_mode") << QStringLiteral("passthrough") << QStringLiteral("-enc_time_base:v")
             << QStringLiteral("-1");
    else
        args << QStringLiteral("-c") << QStringLiteral("copy");
    args << QStringLiteral("-f") << QStringLiteral("framemd5") << list;
    const ProcessResult p = Run(QStringLiteral("ffmpeg"), args);
    *errors = p.err.trimmed();
    *ran = p.started && !p.timedOut;
    QHash<int, double> base;
    QMap<int, StreamFrames> streams;
    for (const QByteArray& line : ReadAll(list).split('\n')) {
        if (line.startsWith("#tb ")) {
            // "#tb 0: 1/25"
            const QList<QByteArray> f = line.mid(4).split(':');
            const QList<QByteArray> q = f.value(1).trimmed().split('/');
            if (q.size() == 2 && q[1].toDouble() > 0)
                base[f[0].toInt()] = q[0].toDouble() / q[1].toDouble();
            continue;
        }
        const QList<QByteArray> f = line.split(',');
        if (line.startsWith('#') || f.size() < 6)
            continue;
        const int stream = f[0].trimmed().toInt();
        streams[stream].times.append(f[2].trimmed().toDouble() * base.value(stream, 1));
        streams[stream].hashes.append(f[5].trimmed());
    }
    return streams.values();
}

// Whether ERR names one sound frame lost, the one after the first KEPT of
// the original's (HEARD), named as 1 of KEPT, at its time in the
// original: empty where it does, else what it says instead.
QString OneSoundFrameLostAt(const QByteArray& err, int kept, const StreamFrames& heard)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Repaired, but 1 of its (\\d+) sound frames are lost, from ([0-9.]+) s to "
                                          "([0-9.]+) s"))
            .match(QString::fromUtf8(err));
    if (!m.hasMatch())
        return QString::fromUtf8(err);
    if (m.captured(1).toInt() != kept)
        return QStringLiteral("%1 frames, not %2: ").arg(m.captured(1)).arg(kept) + QString::fromUtf8(err);
    const double from = heard.times.value(kept), to = heard.times.value(kept + 1);
    if (std::abs(m.captured(2).toDouble() - from) >= 0.006 || std::abs(m.captured(3).toDouble() - to) >= 0.006)
        return QStringLiteral("from %1 s to %2 s, not %3 s to %4 s").arg(m.captured(2), m.captured(3)).arg(from).arg(to);
    return {};
}

// One row of the table, and whether it keeps the rule.
struct SettingOutcome {
    QStringList cells;
    QStringList faults;     // what is kept wrong, or missing where the movie is reported whole
    QStringList shortfalls; // less kept than survives, what is kept right
    // What is shown or played at another time than in the original: the
    // pictures, the sound.
    QStringList picturesOff, soundOff;
};

} // namespace

class TestVideoMp4Rebuild : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rebuiltWithReference_data();
    void rebuiltWithReference();
    void zeroedHeadRebuiltFromItsData_data();
    void zeroedHeadRebuiltFromItsData();
    void referencesThatCannotGuide_data();
    void referencesThatCannotGuide();
    void frameRateNeverDividesByZero_data();
    void frameRateNeverDividesByZero();
    void scannersFindTheFrames_data();
    void scannersFindTheFrames();
    void accessUnitsOfACutRecording();
    void startGroupsKeepTheirFirstOrder();
    void aacShapesLeaveOutWhatTheSoundDecides();
    void zeroLengthsAndNoiseEnd();
    void wipedHeadIsNoPcmSilence();
    void wipedStretchLeavesTheRestRebuilt_data();
    void wipedStretchLeavesTheRestRebuilt();
    void hevcIndexModeBySize_data();
    void hevcIndexModeBySize();
    void hevcIndexModeRebuilds_data();
    void hevcIndexModeRebuilds();
    void logRebuildKeepsPresentationOrder_data();
    void logRebuildKeepsPresentationOrder();
    void windowedReadsMatchMemory_data();
    void windowedReadsMatchMemory();
    void walkReadsTheFileOnce_data();
    void walkReadsTheFileOnce();
    void mediaCopiedAheadMatchesACopyAfterTheWalk_data();
    void mediaCopiedAheadMatchesACopyAfterTheWalk();
    void picturesSplitDuringTheWalk_data();
    void picturesSplitDuringTheWalk();
    void zeroRunsFoundWhereverTheyLie_data();
    void zeroRunsFoundWhereverTheyLie();
    void shortestPeriodOfStretches_data();
    void shortestPeriodOfStretches();
    void aacFrameLengthBySyntax_data();
    void aacFrameLengthBySyntax();
    void otherTracksAreNamedNotRebuilt_data();
    void otherTracksAreNamedNotRebuilt();
    void telemetrySamplesByTheirRecords_data();
    void telemetrySamplesByTheirRecords();
    void wipedStretchKeepsItsTime_data();
    void wipedStretchKeepsItsTime();
    void timesAsAPlayerShowsThem_data();
    void timesAsAPlayerShowsThem();
    void cutMovieKeepsWholeSamplesOnly();
    void variableFrameRateKeepsStep_data();
    void variableFrameRateKeepsStep();
    void soundInStepAfterAStretch_data();
    void soundInStepAfterAStretch();
    void zeroedRunKeepsTimeAfterIt();
    void ownTablesKeepWhatSurvives_data();
    void ownTablesKeepWhatSurvives();
    void decodeCheckCoversTheWholeMovie_data();
    void decodeCheckCoversTheWholeMovie();
    void restartAtAnOpenGroupsIPicture_data();
    void restartAtAnOpenGroupsIPicture();
    void restartRefusesWhatItCannotRewrite_data();
    void restartRefusesWhatItCannotRewrite();
    void restartEndsAtTheNextIdrPicture();
    void keyPicturesListedAsTheOriginal_data();
    void keyPicturesListedAsTheOriginal();
    void pcmTracksTabledApart();
    void soundJudgedBesideThePictures_data();
    void soundJudgedBesideThePictures();
    void everySettingByTheRule_data();
    void everySettingByTheRule();
    void fewZerosAtAPictureStart_data();
    void fewZerosAtAPictureStart();
    void zerosInPcmNamedFromTheLog();
    void cutThroughALaterSoundFrame_data();
    void cutThroughALaterSoundFrame();
    void zerosFromTheLastRunIntoPcm_data();
    void zerosFromTheLastRunIntoPcm();
    void encodersDelayAloneIsNoSound_data();
    void encodersDelayAloneIsNoSound();
    void soundsLastFrameCutIsNamed_data();
    void soundsLastFrameCutIsNamed();
    void soundStartInACutFirstRun_data();
    void soundStartInACutFirstRun();
    void zeroedHeadBesideInterleavedPcm_data();
    void zeroedHeadBesideInterleavedPcm();
    void zerosInsideTheFirstChunkOfSound_data();
    void zerosInsideTheFirstChunkOfSound();
    void zerosInsideAChunkOfSoundAfterItsRun_data();
    void zerosInsideAChunkOfSoundAfterItsRun();
    void soundStartBesideALaterSample_data();
    void soundStartBesideALaterSample();
    void silentPcmKeepsItsStep_data();
    void silentPcmKeepsItsStep();
    void silentPcmCutInsideAChunk_data();
    void silentPcmCutInsideAChunk();
    void silentPcmBeforeThePictureACutWentThrough_data();
    void silentPcmBeforeThePictureACutWentThrough();
    void silentAacKeepsEveryFrame_data();
    void silentAacKeepsEveryFrame();
    void aacFramesAfterSilenceByWindowOrder_data();
    void aacFramesAfterSilenceByWindowOrder();
    void soundPacketsOfSeveralFramesNamed_data();
    void soundPacketsOfSeveralFramesNamed();
    void chunkAfterZerosBesideItsOwnSeconds_data();
    void chunkAfterZerosBesideItsOwnSeconds();
    void cameraPcmBeforeThePictureACutWentThrough_data();
    void cameraPcmBeforeThePictureACutWentThrough();
    void zerosJoiningASilenceAtAPicture_data();
    void zerosJoiningASilenceAtAPicture();
    void silentAacBesideASampleThatGoesSilent_data();
    void silentAacBesideASampleThatGoesSilent();
    void zerosAcrossRunsBeforeTheirSound_data();
    void zerosAcrossRunsBeforeTheirSound();
    void lateSoundByItsOwnInterleave_data();
    void lateSoundByItsOwnInterleave();
    void cameraChunkKeptBesideZerosInARun_data();
    void cameraChunkKeptBesideZerosInARun();
    void soundWithTheChunksKeptAfterAWipedHead_data();
    void soundWithTheChunksKeptAfterAWipedHead();
    void lateSoundBesideItsOwnSeconds_data();
    void lateSoundBesideItsOwnSeconds();
    void soundAfterZerosInChunksStoredFirst_data();
    void soundAfterZerosInChunksStoredFirst();
    void cameraPcmAfterAStretchPlaysWithItsPictures_data();
    void cameraPcmAfterAStretchPlaysWithItsPictures();
    void lateSoundPlaysFromItsFirstFrame_data();
    void lateSoundPlaysFromItsFirstFrame();
    void aacBesideASampleOfSilenceAlone_data();
    void aacBesideASampleOfSilenceAlone();
    void zerosThroughTheFirstChunkOfSound_data();
    void zerosThroughTheFirstChunkOfSound();
    void soundAfterZerosWithNoWholeRunAround_data();
    void soundAfterZerosWithNoWholeRunAround();
    void latePcmWithTheChunksKeptAfterAZeroedHead_data();
    void latePcmWithTheChunksKeptAfterAZeroedHead();
    void shortLastRunBeforeItsPcm_data();
    void shortLastRunBeforeItsPcm();
    void zerosInTheRunAfterAChunkOfPcm_data();
    void zerosInTheRunAfterAChunkOfPcm();
    void zerosAmongARunsPicturesTakeNoSound_data();
    void zerosAmongARunsPicturesTakeNoSound();
    void soundInStepAfterAStretchBesideBPictures_data();
    void soundInStepAfterAStretchBesideBPictures();
};

void TestVideoMp4Rebuild::initTestCase()
{
    for (const char* tool : {"ffmpeg", "ffprobe"})
        if (!HaveTool(QString::fromLatin1(tool)))
            QFAIL(MissingTool(QString::fromLatin1(tool)).constData());
    QVERIFY2(QFileInfo::exists(Fixtures() + QStringLiteral("/.done")), "the video-mp4-rebuild fixture did not run");
}

void TestVideoMp4Rebuild::rebuiltWithReference_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("sound"); // "aac", "pcm" or "" (none)
    QTest::addColumn<QString>("videoTag");
    QTest::addColumn<QString>("soundTag");
    QTest::addColumn<QString>("reference"); // empty: the original's own "-ref" sample
    QTest::addColumn<QString>("missing");   // what the probe says the output lacks (empty: nothing)
    const struct {
        const char* file;
        const char* sound;
        const char* videoTag;
        const char* soundTag;
        const char* reference;
        const char* missing = "";
    } cases[] = {
        {"avc-aac.mp4", "aac", "avc1", "mp4a", ""},
        {"hevc-aac.mp4", "aac", "hvc1", "mp4a", ""},
        // AAC frames split by the number the sample's interleaving puts
        // between two runs of pictures (originals longer than their
        // samples): beside a busy HEVC clip with pictures the sample lacks,
        // a tune whose frames vary in size, near-silence whose frames are
        // all alike.
        {"hevc-aac-busy.mp4", "aac", "hvc1", "mp4a", ""},
        {"avc-aac-tune.mp4", "aac", "avc1", "mp4a", ""},
        {"avc-aac-quiet.mp4", "aac", "avc1", "mp4a", ""},
        // Big pictures (-qp 4): the recording interleaves its sound about
        // one picture apart from its sample.
        {"avc-qp4-aac.mp4", "aac", "avc1", "mp4a", ""},
        // A clip looped six times, its sound drifting a frame and a quarter
        // further against its pictures at each loop.
        {"avc-aac-loop.mp4", "aac", "avc1", "mp4a", ""},
        // Cut inside a picture after AAC sound (the sound before it whole).
        {"hevc-aac-gop.mp4", "aac", "hvc1", "mp4a", ""},
        {"avc-aac-gop.mp4", "aac", "avc1", "mp4a", ""},
        // Camera-like: B pictures at 4 Mb/s.
        {"avc-bf-aac.mp4", "aac", "avc1", "mp4a", ""},
        // A text track's lines between the pictures and the sound frames:
        // neither pictures nor sound (the text track is not rebuilt).
        {"avc-aac-text.mp4", "aac", "avc1", "mp4a", "", "Repaired without its subtitles"},
        {"avc-sowt.mov", "pcm", "avc1", "sowt", ""},
        {"avc-twos.mov", "pcm", "avc1", "twos", ""},
        // Pictures that open with an access unit delimiter, "twos" sound
        // between them: indexed into the log by the access-unit scanner.
        {"avc-aud.mov", "pcm", "avc1", "twos", ""},
        // Mono at 48 kHz: sound whose first bytes pass for a NAL unit.
        {"avc-twos-mono.mov", "pcm", "avc1", "twos", ""},
        // A sample whose sound entry is "lpcm" (version 2 description): the
        // rebuilt movie carries the sample's entry.
        {"hevc-sowt.mov", "pcm", "hvc1", "lpcm", "hevc-lpcm-ref.mov"},
        {"bottle.mp4", "", "avc1", "", ""},
        // Sound the walk does not know (AC-3): the video alone, no full repair.
        {"avc-ac3.mp4", "", "avc1", "", "", "Repaired without its sound: AC-3 sound is not rebuilt"},
        // Rebuilt from the frames indexed into the log.
        {"mjpeg-sowt.mov", "pcm", "jpeg", "sowt", ""},
        {"prores-sowt.mov", "pcm", "apch", "sowt", ""},
        // Silent, then quiet sound: silence between the frames is sound too.
        {"mjpeg-quiet.mov", "pcm", "jpeg", "sowt", "mjpeg-sowt-ref.mov"},
        {"prores-quiet.mov", "pcm", "apch", "sowt", "prores-sowt-ref.mov"},
        // Its runs of zeros inside an interleaving they do not break: silence.
        {"avc-quiet.mov", "pcm", "avc1", "sowt", "avc-sowt-ref.mov"},
        {"mp4v-mute.3gp", "", "mp4v", "", ""},
        // AAC split off the pictures at the sample's frame shapes.
        {"mp4v-aac.3gp", "aac", "mp4v", "mp4a", ""},
        // The same beside H.263 pictures.
        {"h263-aac.3gp", "aac", "s263", "mp4a", ""},
        // A phone's: a picture from its start code to the next, the sound
        // between split by the number of frames the sample's interleaving
        // puts there. Pictures of two video packets each (resync markers).
        {"mp4v-phone.3gp", "aac", "mp4v", "mp4a", ""},
        {"mp4v-sliced.3gp", "aac", "mp4v", "mp4a", ""},
        {"h263-phone.3gp", "aac", "s263", "mp4a", ""},
    };
    for (const auto& c : cases)
        for (const char* damage : {"-nomoov", "-cut", "-badmoov"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2%3").arg(
                QLatin1String(c.file), QLatin1String(damage),
                *c.reference ? QStringLiteral(" with ") + QLatin1String(c.reference) : QString())))
                << QString::fromLatin1(c.file) << QString::fromLatin1(damage) << QString::fromLatin1(c.sound)
                << QString::fromLatin1(c.videoTag) << QString::fromLatin1(c.soundTag)
                << QString::fromLatin1(c.reference) << QString::fromLatin1(c.missing);
}

void TestVideoMp4Rebuild::rebuiltWithReference()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(QString, sound);
    QFETCH(QString, videoTag);
    QFETCH(QString, soundTag);
    QFETCH(QString, reference);
    QFETCH(QString, missing);
    const QFileInfo info(Fixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString orig = info.filePath();
    const QString damaged = base + damage + QLatin1Char('.') + info.suffix();
    const QString sample = reference.isEmpty() ? base + QStringLiteral("-ref.") + info.suffix()
                                               : Fixtures() + QLatin1Char('/') + reference;
    const QByteArray before = Sha256OfFile(damaged);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(damaged, out.path() + QStringLiteral("/saved"), sample);
    // A cut through an AAC frame loses that frame: the row may name it.
    bool soundCut = false;
    if (damage == QLatin1String("-cut") && sound == QLatin1String("aac"))
        for (const auto& p : Packets(orig, "a"))
            soundCut = soundCut || (p.first < QFileInfo(damaged).size() && p.first + p.second > QFileInfo(damaged).size());
    if (!missing.isEmpty()) {
        // Saved, but no full repair: what it lacks on stderr.
        QVERIFY2(r.exitCode == 1 && r.partial, r.err.constData());
        QVERIFY2(r.err.contains(missing.toUtf8()), r.err.constData());
    } else if (soundCut) {
        QVERIFY2(CompleteButTheCutFrame(r), r.err.constData());
    } else {
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    }
    QVERIFY(QFileInfo::exists(r.output));
    QCOMPARE(QFileInfo(r.output).fileName(), QFileInfo(damaged).fileName());
    QCOMPARE(Sha256OfFile(damaged), before);
    {
        // Our own box walk: the tables agree and every chunk lies in the media data.
        const QByteArray movie = ReadAll(r.output);
        const BoxTreeReport tree = CheckMovieBoxTree(
            ByteView{reinterpret_cast<const unsigned char*>(movie.constData()), uint64_t(movie.size())});
        QVERIFY2(tree.ok(), qPrintable(tree.faults.join(QStringLiteral("; "))));
        QCOMPARE(tree.tracks.size(), soundTag.isEmpty() ? 1 : 2);
    }

    const ProcessResult probe = ProbeOf(r.output).run;
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    // Every picture and sound packet decodes without a complaint. The same
    // decode gives the pictures and the sound compared below.
    const int soundOutputs = sound == QLatin1String("aac")   ? SoundPacketHashes | PlayedSound
                             : sound == QLatin1String("pcm") ? StoredSound
                                                             : 0;
    const Decoded decode = DecodeOnce(r.output, Complaints | PictureHashes | soundOutputs);
    QVERIFY2(decode.run.exitCode == 0 && decode.run.err.trimmed().isEmpty(), decode.run.err.constData());
    const Decoded source = DecodeOnce(orig, PictureHashes | soundOutputs);
    QCOMPARE(Probed(r.output, QStringLiteral("v"), QStringLiteral("codec_tag_string")), videoTag);
    if (!soundTag.isEmpty())
        QCOMPARE(Probed(r.output, QStringLiteral("a"), QStringLiteral("codec_tag_string")), soundTag);
    else
        QVERIFY(Probed(r.output, QStringLiteral("a"), QStringLiteral("codec_name")).isEmpty());

    const bool cut = damage == QLatin1String("-cut");
    const QList<QByteArray> want = source.pictures;
    const QList<QByteArray> got = decode.pictures;
    QVERIFY(!want.isEmpty());
    if (!cut) {
        QCOMPARE(got.size(), want.size());
        QVERIFY(got == want);
    } else {
        // About half of the pictures survive; the last few decoded may be
        // ones whose B-picture neighbours were cut off, never foreign ones.
        QVERIFY2(got.size() >= want.size() * 2 / 5 && got.size() < want.size(),
                 qPrintable(QStringLiteral("%1 of %2 pictures").arg(got.size()).arg(want.size())));
        const int exact = got.size() - 3;
        QVERIFY(got.mid(0, exact) == want.mid(0, exact));
        for (const QByteArray& h : got)
            QVERIFY2(want.contains(h), "a picture the original lacks");
    }
    if (sound == QLatin1String("aac")) {
        const QList<QByteArray> a = source.soundPackets;
        const QList<QByteArray> b = decode.soundPackets;
        if (cut) {
            // Every packet that lies whole before the cut (ffprobe's list
            // leaves out the encoder's first frames, which open the media data).
            const qint64 kept = QFileInfo(damaged).size();
            const auto listed = Packets(orig, "a");
            int whole = a.size() - listed.size();
            for (const auto& p : listed)
                whole += p.first + p.second <= kept ? 1 : 0;
            QVERIFY2(
                b.size() >= whole && b == a.mid(0, b.size()),
                qPrintable(
                    QStringLiteral("%1 of %2 AAC packets, %3 before the cut").arg(b.size()).arg(a.size()).arg(whole)));
        } else {
            QVERIFY(b == a);
        }
        // Played from the same first sample: the encoder's delay that the
        // original's edit list leaves out is left out of the rebuilt movie.
        const QByteArray heard = source.played, rebuilt = decode.played;
        QVERIFY(!rebuilt.isEmpty());
        QVERIFY2(heard.startsWith(rebuilt.left(std::min(rebuilt.size(), heard.size()))),
                 "the rebuilt movie plays other sound than the original from its start");
    } else if (sound == QLatin1String("pcm")) {
        const QByteArray a = source.stored;
        const QByteArray b = decode.stored;
        QVERIFY(!a.isEmpty());
        if (cut) {
            // Every whole sample frame of sound that lies before the cut.
            const qint64 kept = QFileInfo(damaged).size();
            const QStringList layout =
                Probed(orig, QStringLiteral("a"), QStringLiteral("channels,bits_per_sample")).split(QLatin1Char('\n'));
            const qint64 frame = layout.size() == 2 ? layout[0].toLongLong() * layout[1].toLongLong() / 8 : 0;
            QVERIFY(frame > 0);
            qint64 want = 0;
            for (const auto& p : Packets(orig, "a"))
                want += std::max<qint64>(0, std::min(p.first + p.second, kept) - p.first) / frame * frame;
            QVERIFY2(b.size() == want && a.startsWith(b),
                     qPrintable(QStringLiteral("%1 of %2 PCM bytes before the cut").arg(b.size()).arg(want)));
        } else {
            QVERIFY(a == b);
        }
    }
    // Picture and sound keep their times: the video starts when the
    // original's does, the PCM sound too, and with the whole media data
    // the movie lasts as long.
    const Times was = TimesOf(orig);
    const Times after = TimesOf(r.output);
    QCOMPARE(after.video, was.video);
    if (sound == QLatin1String("pcm")) {
        QCOMPARE(after.sound, was.sound);
        if (!cut)
            QCOMPARE(after.duration, was.duration);
    }
    if (!cut) {
        // The movie lasts as long as the original, within one picture: no
        // delay of the pictures shown first, no encoder's delay of the sound.
        const QStringList rate =
            Probed(orig, QStringLiteral("v"), QStringLiteral("avg_frame_rate")).split(QLatin1Char('/'));
        QVERIFY(rate.size() == 2 && rate[0].toDouble() > 0);
        const double frame = rate[1].toDouble() / rate[0].toDouble();
        QVERIFY2(std::abs(after.duration.toDouble() - was.duration.toDouble()) <= frame + 0.0005,
                 qPrintable(QStringLiteral("%1 s, the original %2 s").arg(after.duration, was.duration)));
        const double soundLength = Probed(orig, QStringLiteral("a"), QStringLiteral("duration")).toDouble();
        const double videoLength = Probed(orig, QStringLiteral("v"), QStringLiteral("duration")).toDouble();
        if (sound == QLatin1String("aac") && std::abs(soundLength - videoLength) < frame) {
            // Sound and pictures that end together: the encoder's padding of
            // the last AAC frame is left out, and the movie lasts no longer
            // than the original. (Sound that outlasts the pictures keeps its
            // padding: nothing in its frames tells how long it is.)
            QVERIFY2(after.duration.toDouble() <= was.duration.toDouble() + 0.0015,
                     qPrintable(QStringLiteral("%1 s, the original %2 s").arg(after.duration, was.duration)));
        }
    }
}

void TestVideoMp4Rebuild::zeroedHeadRebuiltFromItsData_data()
{
    QTest::addColumn<QString>("original");
    QTest::newRow("HEVC + AAC, a key picture every second") << "hevc-aac-gop.mp4";
    // 10 s of sound lie before the first picture kept.
    QTest::newRow("H.264 + AAC, the second key picture at 10 s") << "avc-aac-gop.mp4";
}

// The first 4 KiB zeroed (the file-type box, the media data's header and
// the first pictures): the movie box at the end is whole, but its tables
// lead into the zeros, and a remux by it decodes pictures from them. The
// recording is repaired from those tables without the samples in the zeros:
// the pictures from the next key picture to the end, each the original's
// and shown when the original shows it, and every AAC packet after the
// zeros, played without a decode error.
void TestVideoMp4Rebuild::zeroedHeadRebuiltFromItsData()
{
    QFETCH(QString, original);
    const QFileInfo info(Fixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString orig = info.filePath();
    const QString damaged = base + QStringLiteral("-zerohead.") + info.suffix();
    QTemporaryDir out;
    const Repair r =
        RunProbe(damaged, out.path() + QStringLiteral("/saved"), base + QStringLiteral("-ref.") + info.suffix());
    // (The pictures before the next key picture are lost, and named.)
    QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains("pictures are lost, ") && r.err.contains(" from 0.00 s"),
             r.err.constData());
    // One decode of the repair gives its pictures, its sound packets and
    // its complaints (checked last).
    const Decoded decode = DecodeOnce(r.output, Complaints | PictureHashes | SoundPacketHashes);
    const Decoded source = DecodeOnce(orig, PictureHashes | SoundPacketHashes);

    const QList<QByteArray> want = source.pictures;
    const QList<QByteArray> got = decode.pictures;
    QVERIFY(!got.isEmpty());
    const int first = want.indexOf(got.first());
    QVERIFY2(first > 0, "the first picture is not one of the original's after its first key picture");
    QCOMPARE(got, want.mid(first));
    QVERIFY2(got.size() >= 25, qPrintable(QStringLiteral("%1 of %2 pictures").arg(got.size()).arg(want.size())));
    // In step with the sound kept before them: the first picture shows
    // when the original shows it (within the few pictures by which the
    // sound's interleaving places it), not at 0.
    const QStringList rate =
        Probed(orig, QStringLiteral("v"), QStringLiteral("avg_frame_rate")).split(QLatin1Char('/'));
    QVERIFY(rate.size() == 2 && rate[0].toDouble() > 0);
    const double frame = rate[1].toDouble() / rate[0].toDouble();
    const double shown = TimesOf(r.output).video.toDouble(), was = TimesOf(orig).video.toDouble() + first * frame;
    QVERIFY2(std::abs(shown - was) <= 4 * frame,
             qPrintable(QStringLiteral("the first picture at %1 s, in the original at %2 s").arg(shown).arg(was)));

    // The AAC packets: the original's after the zeros (ffprobe's list leaves
    // out the encoder's first frame, which lies in them).
    int after = 0;
    for (const auto& p : Packets(orig, "a"))
        after += p.first >= 4096 ? 1 : 0;
    const QList<QByteArray> a = source.soundPackets;
    const QList<QByteArray> b = decode.soundPackets;
    QVERIFY(after > 0 && after < a.size());
    QVERIFY2(b == a.mid(a.size() - after),
             qPrintable(QStringLiteral("%1 AAC packets, %2 after the zeros").arg(b.size()).arg(after)));

    QVERIFY2(decode.run.exitCode == 0 && decode.run.err.trimmed().isEmpty(), decode.run.err.constData());
}

void TestVideoMp4Rebuild::referencesThatCannotGuide_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("reason");
    QTest::newRow("HEVC sample for H.264 data") << "avc-aac-nomoov.mp4"
                                                << "hevc-aac-ref.mp4"
                                                << "no HEVC video like the reference video's";
    QTest::newRow("H.264 sample for HEVC data") << "hevc-aac-nomoov.mp4"
                                                << "avc-aac-ref.mp4"
                                                << "no H.264 video like the reference video's";
    // A sample of the codec whose pictures do not look like the
    // recording's: the few pictures it finds are not called a repair.
    QTest::newRow("sample of another recording, few pictures found")
        << "avc-aac-tune-nomoov.mp4"
        << "avc-aac-ref.mp4"
        << "picture units do not fit the reference (other camera or settings)";
    QTest::newRow("sample of another recording, a tenth found")
        << "avc-qp4-aac-nomoov.mp4"
        << "avc-aac-loop-ref.mp4"
        << "picture units do not fit the reference (other camera or settings)";
    QTest::newRow("sample of the camera at a far lower rate, a fifth left out")
        << "avc-bf-aac-nomoov.mp4"
        << "avc-bf-aac-low-ref.mp4"
        << "picture units do not fit the reference (other camera or settings)";
    // Pictures read with another set-up than their own: the movie's tables
    // are sound, its pictures a salad.
    QTest::newRow("sample of another size")
        << "avc-aac-nomoov.mp4"
        << "avc-aac-size-ref.mp4"
        << "its pictures do not fit the sample's settings (other camera or settings)";
    QTest::newRow("sample of another preset")
        << "avc-aac-nomoov.mp4"
        << "avc-aac-medium-ref.mp4"
        << "its pictures do not fit the sample's settings (other camera or settings)";
    QTest::newRow("sample without a movie box") << "avc-aac-nomoov.mp4"
                                                << "avc-aac-nomoov.mp4"
                                                << "the reference video has no movie box";
    // Each codec's pictures by their own start codes.
    QTest::newRow("H.263 sample for MPEG-4 Visual data") << "mp4v-aac-nomoov.3gp"
                                                         << "h263-aac-ref.3gp"
                                                         << "no video of the reference video's codec (s263)";
    QTest::newRow("MPEG-4 Visual sample for H.263 data") << "h263-aac-nomoov.3gp"
                                                         << "mp4v-aac-ref.3gp"
                                                         << "no video of the reference video's codec (mp4v)";
    QTest::newRow("Motion JPEG sample for ProRes data") << "prores-sowt-nomoov.mov"
                                                        << "mjpeg-sowt-ref.mov"
                                                        << "no video of the reference video's codec (jpeg)";
    QTest::newRow("ProRes sample for Motion JPEG data") << "mjpeg-sowt-nomoov.mov"
                                                        << "prores-sowt-ref.mov"
                                                        << "no video of the reference video's codec (apch)";
}

void TestVideoMp4Rebuild::referencesThatCannotGuide()
{
    QFETCH(QString, damaged);
    QFETCH(QString, reference);
    QFETCH(QString, reason);
    QTemporaryDir out;
    const Repair r = RunProbe(Fixtures() + QLatin1Char('/') + damaged, out.path() + QStringLiteral("/saved"),
                              Fixtures() + QLatin1Char('/') + reference);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(reason.toUtf8()), r.err.constData());
    QVERIFY(QDir(out.path() + QStringLiteral("/saved")).entryList(QDir::Files).isEmpty());
}

void TestVideoMp4Rebuild::frameRateNeverDividesByZero_data()
{
    QTest::addColumn<uint>("timeScale");
    QTest::addColumn<uint>("delta");
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("movieScale");
    QTest::addColumn<uint>("duration");
    QTest::addColumn<bool>("hevc");
    QTest::addColumn<uint>("num");
    QTest::addColumn<uint>("den");
    QTest::newRow("track rate") << 30000u << 1001u << 0u << 0u << 0u << false << 30000u << 1001u;
    QTest::newRow("count over whole seconds") << 0u << 0u << 300u << 1000u << 10500u << false << 28u << 1u;
    QTest::newRow("time scale 0, H.264") << 0u << 0u << 300u << 0u << 10500u << false << 30u << 1u;
    QTest::newRow("under one second, HEVC") << 0u << 0u << 20u << 1000u << 800u << true << 25u << 1u;
    QTest::newRow("delta 0") << 12800u << 0u << 0u << 0u << 0u << true << 25u << 1u;
}

void TestVideoMp4Rebuild::frameRateNeverDividesByZero()
{
    QFETCH(uint, timeScale);
    QFETCH(uint, delta);
    QFETCH(uint, count);
    QFETCH(uint, movieScale);
    QFETCH(uint, duration);
    QFETCH(bool, hevc);
    QFETCH(uint, num);
    QFETCH(uint, den);
    ReferenceProfile r;
    r.video = hevc ? VideoKind::Hevc : VideoKind::H264;
    r.videoTimeScale = timeScale;
    r.videoSampleDelta = delta;
    r.videoSampleCount = count;
    r.movieTimeScale = movieScale;
    r.movieDuration = duration;
    const FrameRate f = SampleFrameRate(r);
    QCOMPARE(f.num, num);
    QCOMPARE(f.den, den);
}

void TestVideoMp4Rebuild::scannersFindTheFrames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exactSizes");   // the pieces are the packets (else they run to the next frame)
    QTest::addColumn<QString>("reference"); // the sample that guides the scanner, if one does
    QTest::newRow("Motion JPEG with PCM") << "mjpeg-sowt-nomoov.mov" << true << "";
    QTest::newRow("ProRes with PCM") << "prores-sowt-nomoov.mov" << true << "";
    QTest::newRow("MPEG-4 Visual in 3GP") << "mp4v-aac-nomoov.3gp" << false << "";
    QTest::newRow("MPEG-4 Visual with AAC by the sample") << "mp4v-aac-nomoov.3gp" << true << "mp4v-aac-ref.3gp";
    QTest::newRow("H.263 with AAC by the sample") << "h263-aac-nomoov.3gp" << true << "h263-aac-ref.3gp";
    QTest::newRow("H.264 with delimiters") << "avc-aud-nomoov.mov" << true << "";
}

// The scanners' pieces against ffprobe's packets of the original: every
// video packet is found at its place (and with its size where the codec
// gives one), in order, and every sound packet lies inside a sound piece.
void TestVideoMp4Rebuild::scannersFindTheFrames()
{
    QFETCH(QString, file);
    QFETCH(bool, exactSizes);
    QFETCH(QString, reference);
    const QString path = Fixtures() + QLatin1Char('/') + file;
    const QString original = QString(path).replace(QStringLiteral("-nomoov"), QString());
    const QByteArray bytes = ReadAll(path);
    ByteView v;
    v.data = reinterpret_cast<const unsigned char*>(bytes.constData());
    v.size = uint64_t(bytes.size());
    const QByteArray sampleBytes =
        reference.isEmpty() ? QByteArray() : ReadAll(Fixtures() + QLatin1Char('/') + reference);
    const ByteView sample{reinterpret_cast<const unsigned char*>(sampleBytes.constData()),
                          uint64_t(sampleBytes.size())};
    const ReferenceProfile r = reference.isEmpty() ? ReferenceProfile() : LearnReference(sample, nullptr);
    const auto scan = [&](WindowedSource& source) {
        if (!reference.isEmpty() && file.startsWith(QLatin1String("h263")))
            return IndexH263AacSamples(source, r, nullptr);
        if (!reference.isEmpty())
            return IndexMpeg4VideoAacSamples(source, r, nullptr);
        if (file.startsWith(QLatin1String("mjpeg")))
            return IndexJpegFrames(source, nullptr);
        if (file.startsWith(QLatin1String("prores")))
            return IndexProResFrames(source, nullptr);
        if (file.startsWith(QLatin1String("mp4v")))
            return IndexMpeg4VideoSamples(source, nullptr);
        return IndexAvcAccessUnits(source, nullptr);
    };
    MemoryWindowSource memory(v);
    const std::vector<IndexedPiece> pieces = scan(memory);
    // Read in small windows (a gap of AAC frames longer than one), the
    // scanners find the same pieces as from memory.
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    FileWindowSource windows(in, uint64_t(in.size()), 4096);
    const std::vector<IndexedPiece> windowed = scan(windows);
    QCOMPARE(windowed.size(), pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        QCOMPARE(std::make_tuple(windowed[i].video, windowed[i].offset, windowed[i].length),
                 std::make_tuple(pieces[i].video, pieces[i].offset, pieces[i].length));
    const auto video = Packets(original, "v");
    const auto sound = Packets(original, "a");
    QVERIFY(!video.isEmpty() && !sound.isEmpty());
    QList<IndexedPiece> frames, chunks;
    for (const IndexedPiece& p : pieces)
        (p.video ? frames : chunks).append(p);
    QCOMPARE(frames.size(), video.size());
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(qint64(frames[i].offset), video[i].first);
        if (exactSizes)
            QCOMPARE(qint64(frames[i].length), video[i].second);
        else
            QVERIFY(qint64(frames[i].length) >= video[i].second);
    }
    // Sound lies between the frames: inside a sound piece, or (where the
    // scanner knows no sound of this kind) inside the frame before it.
    for (const auto& s : sound) {
        bool inside = false;
        for (const IndexedPiece& c : (exactSizes ? chunks : frames))
            inside = inside || (qint64(c.offset) <= s.first && s.first + s.second <= qint64(c.offset + c.length));
        QVERIFY2(inside, qPrintable(QStringLiteral("sound packet at %1 not covered").arg(s.first)));
    }
    if (!reference.isEmpty()) {
        // Split at the sample's frame shapes, the pieces are the AAC packets
        // themselves, the ones before the first picture too; ffprobe leaves
        // out the encoder's first (silent) frame, which opens the media data.
        QVERIFY(!chunks.isEmpty() && chunks.first().offset < frames.first().offset);
        if (chunks.size() == sound.size() + 1 && qint64(chunks.first().offset) < sound.first().first)
            chunks.removeFirst();
        QCOMPARE(chunks.size(), sound.size());
        for (int i = 0; i < chunks.size(); ++i)
            QCOMPARE(qMakePair(qint64(chunks[i].offset), qint64(chunks[i].length)), sound[i]);
    }
    // The lines as the log holds them.
    QCOMPARE(IndexLineText(frames.first()),
             QStringLiteral("AVC(Vide) at = %1 Size = %2").arg(frames.first().offset).arg(frames.first().length));
}

// Pictures that open with a delimiter, PCM between them, cut inside the
// third delimiter: the encoder's information before the first delimiter is
// the first picture's, and the last sound runs to the cut, less the bytes of
// the delimiter the cut went through (no sound, and no part of a picture).
void TestVideoMp4Rebuild::accessUnitsOfACutRecording()
{
    const auto unit = [](const QByteArray& nal) {
        QByteArray b(4, '\0');
        b[3] = char(nal.size());
        return b + nal;
    };
    const QByteArray aud = unit(QByteArray::fromHex("0910"));
    const QByteArray sei = unit(QByteArray::fromHex("060501ff80"));
    const QByteArray idr = unit(QByteArray::fromHex("6588840011223344"));
    const QByteArray p = unit(QByteArray::fromHex("419a11223344"));
    const QByteArray sound1(200, '\x5a'), sound2(60, '\x5a');
    const QByteArray media = sei + aud + idr + sound1 + aud + p + sound2 + aud.left(3);
    QByteArray file = QByteArray::fromHex("00000010") + "ftypqt  " + QByteArray(4, '\0');
    file += QByteArray::fromHex("00010000") + "mdat"; // longer than what is left: cut
    const qint64 begin = file.size();
    file += media;
    const ByteView v{reinterpret_cast<const unsigned char*>(file.constData()), uint64_t(file.size())};
    const std::vector<IndexedPiece> pieces = IndexAvcAccessUnits(v, nullptr);
    QList<std::tuple<bool, qint64, qint64>> got;
    for (const IndexedPiece& piece : pieces)
        got.append({piece.video, qint64(piece.offset), qint64(piece.length)});
    const qint64 second = begin + sei.size() + aud.size() + idr.size() + sound1.size();
    const QList<std::tuple<bool, qint64, qint64>> want{
        {true, begin, sei.size() + aud.size() + idr.size()},
        {false, second - sound1.size(), sound1.size()},
        {true, second, aud.size() + p.size()},
        {false, second + aud.size() + p.size(), sound2.size()},
    };
    QCOMPARE(got, want);
}

void TestVideoMp4Rebuild::startGroupsKeepTheirFirstOrder()
{
    StartGroupSet s;
    const unsigned char a[3] = {0x65, 0x88, 0x84}, b[3] = {0x41, 0x9a, 0x00}, zero[3] = {0, 0, 0};
    s.Add(b);
    s.Add(a);
    s.Add(b);
    s.Add(zero);
    QCOMPARE(s.Count(), 3);
    QVERIFY(s.Contains(a) && s.Contains(zero));
    QCOMPARE(s.Groups().front(), 0x419a00u);
    // The set stops at its limit and says so.
    StartGroupSet full;
    for (uint32_t g = 0; g < uint32_t(StartGroupSet::kMaxGroups) + 5; ++g) {
        const unsigned char x[3] = {uchar(g >> 16), uchar(g >> 8), uchar(g)};
        full.Add(x);
    }
    QCOMPARE(full.Count(), StartGroupSet::kMaxGroups);
    QVERIFY(full.Full());
    const auto bytes = [](uint32_t g) { return std::array<unsigned char, 3>{uchar(g >> 16), uchar(g >> 8), uchar(g)}; };
    QVERIFY(full.Contains(bytes(StartGroupSet::kMaxGroups - 1).data()));
    QVERIFY(!full.Contains(bytes(StartGroupSet::kMaxGroups).data()));
    // Groups spread over every first byte: each is told apart from its
    // neighbours, near and far.
    StartGroupSet spread;
    for (uint32_t g = 0; g < (1u << 24); g += 4099)
        spread.Add(bytes(g).data());
    for (uint32_t g = 0; g < (1u << 24); g += 1021)
        QCOMPARE(spread.Contains(bytes(g).data()), g % 4099 == 0);
    for (uint32_t g = 4099; g < (1u << 24); g += 4099 * 97) {
        QVERIFY(!spread.Contains(bytes(g - 1).data()));
        QVERIFY(!spread.Contains(bytes(g + 1).data()));
        QVERIFY(!spread.Contains(bytes(g ^ 0x800000).data()));
    }
}

// Frame starts are found by the shapes of the sample's frames: what depends
// on the sound itself (the mid/side mode, a short window's grouping, the
// gain) must not make a start unknown; the window and the highest band must.
void TestVideoMp4Rebuild::aacShapesLeaveOutWhatTheSoundDecides()
{
    const auto key = [](const char* hex, int* gain = nullptr) {
        int g = -1;
        const QByteArray b = QByteArray::fromHex(hex);
        const uint32_t k = AacShapeKey(reinterpret_cast<const unsigned char*>(b.constData()), &g);
        if (gain)
            *gain = g;
        return k;
    };
    // A channel pair with a common long window, 45 bands: mid/side mode 1 or 2.
    QCOMPARE(key("211b4800"), key("211b5000"));
    QVERIFY(key("211b4800") != key("211c4800")); // another highest band
    // A short window: its grouping bits differ.
    QCOMPARE(key("214a1200"), key("214a7f00"));
    // One channel: the gain comes out apart, the window information stays.
    int g1 = 0, g2 = 0;
    QCOMPARE(key("00e23600", &g1), key("00e43600", &g2));
    QCOMPARE(g1, 0x71); // 0 then the 7 high bits of E2
    QVERIFY(g1 != g2);
    QVERIFY(key("00e23600") != key("00e23a00"));
}

// Length fields of 0, lengths past the end and a wall of zeros: the walk
// ends, finds nothing foreign and reads nothing out of bounds.
void TestVideoMp4Rebuild::zeroLengthsAndNoiseEnd()
{
    ReferenceProfile r;
    r.video = VideoKind::H264;
    r.sound = SoundKind::PcmLittle;
    r.channels = 2;
    r.bitsPerSample = 16;
    r.soundChunkSizes = {0x10, 4096};
    const unsigned char g[3] = {0x65, 0x88, 0x84};
    r.videoGroups.Add(g);
    r.headerKeys[0x6500] = true;
    r.maxNalSize = 64;
    QByteArray bytes(4096, '\0');
    bytes.append(QByteArray::fromHex("0000000065888400")); // a unit longer than the rest
    bytes.append(QByteArray(100, '\0'));
    bytes.append(QByteArray::fromHex("ffffffff6588"));
    ByteView v;
    v.data = reinterpret_cast<const unsigned char*>(bytes.constData());
    v.size = uint64_t(bytes.size());
    const ExtractedStreams s = ExtractStreams(v, r, nullptr);
    QVERIFY(s.nalUnits.empty());
    // A unit of 4 bytes followed by the end is found once.
    QByteArray one = QByteArray::fromHex("00000004658884aa");
    v.data = reinterpret_cast<const unsigned char*>(one.constData());
    v.size = uint64_t(one.size());
    const ExtractedStreams t = ExtractStreams(v, r, nullptr);
    QCOMPARE(int(t.nalUnits.size()), 1);
    QCOMPARE(t.nalUnits[0].length, uint64_t(8));
}

// A recording beside PCM whose head is zeroed, its movie box ahead of the
// media data with it: the zeros and the rest of the picture they cut lie
// before the first picture found, as the sound before a recording's first
// picture does. A few bytes of that rest gone too put the first picture
// found a whole number of sample frames after the file's start, as silence
// before it would lie. The zeros are no sound: every byte of the repair's
// sound is the recording's own, in its order.
void TestVideoMp4Rebuild::wipedHeadIsNoPcmSilence()
{
    const QString orig = SettingsFixtures() + QStringLiteral("/avc-s16fast2.mov");
    const QByteArray was = ReadAll(orig);
    qint64 first = -1;
    QByteArray pcm;
    for (const ProbedPacket& k : ProbedPackets(orig)) {
        if (k.type == "video" && k.pos >= 4096 && first < 0)
            first = k.pos;
        if (k.type == "audio")
            pcm += was.mid(int(k.pos), int(k.size));
    }
    QVERIFY(first > 4096 && !pcm.isEmpty());
    const int gone = int(first % 4); // (2 channels of 16 bits)
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("head.mov"));
    QVERIFY(WriteAll(damaged, QByteArray(4096, '\0') + was.mid(4096 + gone)));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")),
                              SettingsFixtures() + QStringLiteral("/avc-s16fast2-ref.mov"));
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    const QString raw = dir.filePath(QStringLiteral("sound.raw"));
    Run(QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), r.output,
         QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-c"), QStringLiteral("copy"),
         QStringLiteral("-f"), QStringLiteral("data"), raw});
    const QByteArray kept = ReadAll(raw);
    QVERIFY(kept.size() > pcm.size() / 2);
    QVERIFY2(
        pcm.contains(kept),
        qPrintable(
            QStringLiteral("%1 bytes of sound, not a run of the recording's %2").arg(kept.size()).arg(pcm.size())));
}

// A recording with most of its media data wiped (zeros) or overwritten
// (noise) is rebuilt from what is left around that stretch: those bytes are
// not pictures that a sample of another recording failed to find.
void TestVideoMp4Rebuild::wipedStretchLeavesTheRestRebuilt_data()
{
    QTest::addColumn<bool>("noise");
    QTest::newRow("zeros") << false;
    QTest::newRow("noise") << true;
}

void TestVideoMp4Rebuild::wipedStretchLeavesTheRestRebuilt()
{
    QFETCH(bool, noise);
    QByteArray d = AgTest::ReadAll(Fixtures() + QStringLiteral("/avc-aac-gop-nomoov.mp4"));
    const int at = d.indexOf("mdat");
    QVERIFY(at > 0);
    const int begin = at + 4, n = d.size() - begin;
    quint32 seed = 1;
    for (int i = begin + n / 5; i < begin + n / 5 * 4; ++i) {
        seed = seed * 1103515245u + 12345u;
        d[i] = noise ? char(seed >> 24) : '\0';
    }
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("wiped.mp4"));
    QVERIFY(AgTest::WriteAll(damaged, d));
    const Repair r =
        RunProbe(damaged, dir.filePath(QStringLiteral("saved")), Fixtures() + QStringLiteral("/avc-aac-gop-ref.mp4"));
    // Rebuilt, not refused; noise that passed for a picture decodes with
    // errors, and the row then says so (no full repair).
    // (A wiped stretch's pictures are lost, their time estimated.)
    if (noise)
        QVERIFY2(r.exitCode == 0 || (r.partial && r.err.contains("decode with")), r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains("pictures were lost in wiped stretches"),
                 r.err.constData());
    QCOMPARE(QDir(dir.filePath(QStringLiteral("saved"))).entryList(QDir::Files).size(), 1);
}

void TestVideoMp4Rebuild::hevcIndexModeBySize_data()
{
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("small") << 5000000ull << false;
    QTest::newRow("100 MiB") << 104857600ull << false;
    QTest::newRow("100 MiB + 1") << 104857601ull << true;
    QTest::newRow("3 GiB - 1") << 3221225471ull << true;
    QTest::newRow("3 GiB") << 3221225472ull << false;
    QTest::newRow("5 GiB") << 5368709120ull << false;
}

void TestVideoMp4Rebuild::hevcIndexModeBySize()
{
    QFETCH(qulonglong, size);
    QFETCH(bool, indexed);
    QCOMPARE(UsesHevcIndexMode(size), indexed);
}

void TestVideoMp4Rebuild::hevcIndexModeRebuilds_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("above"); // the lowered bound, from the damaged file's size
    QTest::newRow("no movie box, sowt sample") << "-nomoov"
                                               << "hevc-sowt-ref.mov" << -1;
    QTest::newRow("no movie box, lpcm sample") << "-nomoov"
                                               << "hevc-lpcm-ref.mov" << -1;
    QTest::newRow("cut, lpcm sample") << "-cut"
                                      << "hevc-lpcm-ref.mov" << -1;
    // Not above the bound: the units found go straight into the movie.
    QTest::newRow("bound at the size") << "-nomoov"
                                       << "hevc-lpcm-ref.mov" << 0;
}

// An HEVC recording with PCM sound whose size lies above the (lowered) bound
// is indexed into the log and rebuilt from it by our own movie writer, one
// not above it from the units found; either way every picture and every PCM
// byte is the original's.
void TestVideoMp4Rebuild::hevcIndexModeRebuilds()
{
    QFETCH(QString, damage);
    QFETCH(QString, reference);
    QFETCH(int, above);
    const QString orig = Fixtures() + QStringLiteral("/hevc-sowt.mov");
    const QString damaged = Fixtures() + QStringLiteral("/hevc-sowt") + damage + QStringLiteral(".mov");
    const QByteArray bytes = ReadAll(damaged);
    QTemporaryDir out;
    const Repair r = RunProbe(damaged, out.path() + QStringLiteral("/saved"), Fixtures() + QLatin1Char('/') + reference,
                              {QStringLiteral("--hevc-index-above=%1").arg(bytes.size() + above)});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QByteArray movie = ReadAll(r.output);
    // Either way our writer makes the movie: it keeps the damaged file's
    // file-type box and writes a 64-bit media-data header after it.
    const int ftyp = int(qFromBigEndian<quint32>(bytes.constData()));
    QVERIFY(ftyp > 8 && ftyp < 50);
    QVERIFY(movie.left(ftyp) == bytes.left(ftyp) && movie.mid(ftyp, 8) == QByteArray("\0\0\0\1mdat", 8));
    const BoxTreeReport tree =
        CheckMovieBoxTree(ByteView{reinterpret_cast<const unsigned char*>(movie.constData()), uint64_t(movie.size())});
    QVERIFY2(tree.ok(), qPrintable(tree.faults.join(QStringLiteral("; "))));
    const ProcessResult probe = ProbeOf(r.output).run;
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    QCOMPARE(Probed(r.output, QStringLiteral("v"), QStringLiteral("codec_tag_string")), QStringLiteral("hvc1"));

    const Decoded source = DecodeOnce(orig, PictureHashes | StoredSound);
    const Decoded decode = DecodeOnce(r.output, PictureHashes | StoredSound);
    const QList<QByteArray> want = source.pictures;
    const QList<QByteArray> got = decode.pictures;
    const QByteArray a = source.stored;
    const QByteArray b = decode.stored;
    QVERIFY(!want.isEmpty() && !a.isEmpty());
    if (damage == QLatin1String("-cut")) {
        QVERIFY2(got.size() >= want.size() * 2 / 5 && got.size() < want.size(),
                 qPrintable(QStringLiteral("%1 of %2 pictures").arg(got.size()).arg(want.size())));
        QVERIFY(got.mid(0, got.size() - 3) == want.mid(0, got.size() - 3));
        QVERIFY2(b.size() >= a.size() * 2 / 5 && a.startsWith(b),
                 qPrintable(QStringLiteral("%1 of %2 PCM bytes").arg(b.size()).arg(a.size())));
    } else {
        QVERIFY(got == want);
        QVERIFY(a == b);
    }
}

void TestVideoMp4Rebuild::logRebuildKeepsPresentationOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("perUnit"); // a line per NAL unit (else per packet)
    for (const char* file : {"avc-aac.mp4", "hevc-aac.mp4"})
        for (const bool perUnit : {false, true})
            QTest::addRow("%s, a line per %s", file, perUnit ? "NAL unit" : "packet")
                << QString::fromLatin1(file) << perUnit;
}

// A recording with B pictures listed in the log (its packets, or each of
// their NAL units as the unit walk lists them) and rebuilt from it with
// the sample's description: one sample per picture, and composition offsets
// that show every picture when the original shows it.
void TestVideoMp4Rebuild::logRebuildKeepsPresentationOrder()
{
    QFETCH(QString, file);
    QFETCH(bool, perUnit);
    const QFileInfo info(Fixtures() + QLatin1Char('/') + file);
    const QString orig = info.filePath();
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    const QByteArray bytes = ReadAll(orig);
    const ByteView view{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
    const QByteArray sampleBytes = ReadAll(sample);
    const MovieDescription d = DescribeMovie(
        ByteView{reinterpret_cast<const unsigned char*>(sampleBytes.constData()), uint64_t(sampleBytes.size())}, false);
    QVERIFY(d.found && d.compositionOffsets);
    const auto video = Packets(orig, "v");
    QVector<UnitIndexEntry> entries;
    for (const auto& p : video) {
        if (!perUnit) {
            entries.append({UnitIndexEntry::Video, uint64_t(p.first), uint64_t(p.second)});
            continue;
        }
        for (qint64 q = p.first; q + 4 <= p.first + p.second;) {
            const qint64 n = 4 + qint64(qFromBigEndian<quint32>(bytes.constData() + q));
            entries.append({UnitIndexEntry::Video, uint64_t(q), uint64_t(n)});
            q += n;
        }
    }
    for (const auto& p : Packets(orig, "a"))
        entries.append({UnitIndexEntry::Sound, uint64_t(p.first), uint64_t(p.second)});
    std::sort(entries.begin(), entries.end(),
              [](const UnitIndexEntry& a, const UnitIndexEntry& b) { return a.offset < b.offset; });
    QVERIFY(video.size() > 50 && entries.size() > video.size());

    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/logFile.txt");
    {
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(WriteUnitIndexLines(f, 9, entries));
    }
    const QString out = dir.path() + QLatin1Char('/') + file;
    const LogRebuildResult r = RebuildFromLog(log, 9, view, d, out, nullptr);
    QVERIFY2(r.ok, qPrintable(r.reason));
    QCOMPARE(int(r.videoSamples), video.size());
    const QByteArray movie = ReadAll(out);
    // The composition offsets cover the samples exactly once.
    const BoxTreeReport tree =
        CheckMovieBoxTree(ByteView{reinterpret_cast<const unsigned char*>(movie.constData()), uint64_t(movie.size())});
    QVERIFY2(tree.ok(), qPrintable(tree.faults.join(QStringLiteral("; "))));
    const ProcessResult probe = Run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), out});
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    QCOMPARE(PresentationTimes(out), PresentationTimes(orig));
    QVERIFY(DecodeOnce(out, PictureHashes).pictures == DecodeOnce(orig, PictureHashes).pictures);
    // The key pictures listed as the original lists them.
    QCOMPARE(KeyFlags(out), KeyFlags(orig));
}

void TestVideoMp4Rebuild::windowedReadsMatchMemory_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("refusal"); // empty: repaired
    const QStringList none;
    const QStringList indexed{QStringLiteral("--hevc-index-above=0")};
    QTest::newRow("H.264 + AAC") << "avc-aac-nomoov.mp4"
                                 << "avc-aac-ref.mp4" << none << "";
    QTest::newRow("H.264 + PCM, cut") << "avc-sowt-cut.mov"
                                      << "avc-sowt-ref.mov" << none << "";
    QTest::newRow("HEVC + AAC, cut") << "hevc-aac-cut.mp4"
                                     << "hevc-aac-ref.mp4" << none << "";
    QTest::newRow("unusable movie box") << "avc-aac-badmoov.mp4"
                                        << "avc-aac-ref.mp4" << none << "";
    QTest::newRow("HEVC + PCM from the log") << "hevc-sowt-nomoov.mov"
                                             << "hevc-lpcm-ref.mov" << indexed << "";
    // Rebuilt from the frames the scanners indexed into the log.
    QTest::newRow("Motion JPEG") << "mjpeg-sowt-nomoov.mov"
                                 << "mjpeg-sowt-ref.mov" << none << "";
    QTest::newRow("ProRes, cut") << "prores-sowt-cut.mov"
                                 << "prores-sowt-ref.mov" << none << "";
    QTest::newRow("MPEG-4 Visual") << "mp4v-mute-nomoov.3gp"
                                   << "mp4v-mute-ref.3gp" << none << "";
    QTest::newRow("MPEG-4 Visual + AAC") << "mp4v-aac-nomoov.3gp"
                                         << "mp4v-aac-ref.3gp" << none << "";
    QTest::newRow("H.263 + AAC, cut") << "h263-aac-cut.3gp"
                                      << "h263-aac-ref.3gp" << none << "";
    QTest::newRow("another codec's sample")
        << "h263-aac-nomoov.3gp"
        << "mp4v-aac-ref.3gp" << none << "no video of the reference video's codec (mp4v)";
}

// A damaged file read in windows of the smallest size (4 KiB: every unit,
// sound frame and sample copied across many windows) is rebuilt byte for
// byte as from memory.
void TestVideoMp4Rebuild::windowedReadsMatchMemory()
{
    QFETCH(QString, damaged);
    QFETCH(QString, reference);
    QFETCH(QStringList, options);
    QFETCH(QString, refusal);
    const QString in = Fixtures() + QLatin1Char('/') + damaged;
    const QString sample = Fixtures() + QLatin1Char('/') + reference;
    const QByteArray before = Sha256OfFile(in);
    QTemporaryDir out;
    const Repair memory = RunProbe(in, out.path() + QStringLiteral("/memory"), sample, options);
    const Repair windows =
        RunProbe(in, out.path() + QStringLiteral("/windows"), sample, options + QStringList{"--window-bytes=4096"});
    QCOMPARE(Sha256OfFile(in), before);
    if (!refusal.isEmpty()) {
        for (const Repair& r : {memory, windows}) {
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.contains(refusal.toUtf8()), r.err.constData());
        }
        return;
    }
    QVERIFY2(CompleteButTheCutFrame(memory), memory.err.constData());
    QVERIFY2(CompleteButTheCutFrame(windows), windows.err.constData());
    QCOMPARE(windows.err, memory.err);
    const QByteArray a = ReadAll(memory.output);
    QVERIFY(a.size() > 10000);
    QVERIFY2(ReadAll(windows.output) == a, "the windowed rebuild differs");
}

namespace {

// A file's bytes, held in memory, read as FileWindowSource reads the file:
// one window held, filled again from a sixteenth of a window before a read
// it does not hold; the bytes it fills are counted. The file's descriptor
// is given as that source gives it (the runs of zeros are looked for in
// pieces read from the file itself, apart from the window).
class CountedWindows : public WindowedSource {
public:
    CountedWindows(const QByteArray& bytes, uint64_t windowBytes, int fd)
        : m_bytes(bytes), m_windowBytes(windowBytes), m_fd(fd)
    {}
    uint64_t size() const override { return uint64_t(m_bytes.size()); }
    ByteView window(uint64_t p, uint64_t len) override
    {
        if (p > size() || len > size() - p || len > m_windowBytes)
            return ByteView();
        if (p < m_base || p + len > m_base + m_held) {
            m_base = p - std::min({p, m_windowBytes / 16, m_windowBytes - len});
            m_held = std::min(m_windowBytes, size() - m_base);
            filled += m_held;
        }
        return ByteView{reinterpret_cast<const unsigned char*>(m_bytes.constData()) + p, len};
    }
    int fileDescriptor() const override { return m_fd; }
    uint64_t filled = 0;

private:
    const QByteArray& m_bytes;
    uint64_t m_windowBytes;
    int m_fd;
    uint64_t m_base = 0, m_held = 0;
};

} // namespace

void TestVideoMp4Rebuild::walkReadsTheFileOnce_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("reference");
    QTest::newRow("H.264 + AAC, B pictures") << "video-mp4-rebuild/avc-bf-aac-nomoov.mp4"
                                             << "video-mp4-rebuild/avc-bf-aac-ref.mp4";
    QTest::newRow("H.264 + AAC, large pictures") << "video-mp4-rebuild/avc-qp4-aac-nomoov.mp4"
                                                 << "video-mp4-rebuild/avc-qp4-aac-ref.mp4";
    // A camera's chunks of AAC, silent from the middle on: frames whose
    // syntax tells their ends.
    QTest::newRow("camera, silent AAC") << "video-mp4-settings/avc-silent10own-nomoov.mp4"
                                        << "video-mp4-settings/avc-silent10own-ref.mp4";
}

// The walk over a file without its movie box, read in windows, fills each
// window about once: the AAC frames between the pictures are split from what
// the walk found while it held their bytes, not by reading the whole file
// again after it (a long recording's rebuild would take a quarter longer).
// The frames are those found from memory.
void TestVideoMp4Rebuild::walkReadsTheFileOnce()
{
    QFETCH(QString, damaged);
    QFETCH(QString, reference);
    const QByteArray sampleBytes = ReadAll(FixtureDir() + QLatin1Char('/') + reference);
    const QByteArray bytes = ReadAll(FixtureDir() + QLatin1Char('/') + damaged);
    QVERIFY(!sampleBytes.isEmpty() && !bytes.isEmpty());
    const ByteView sample{reinterpret_cast<const unsigned char*>(sampleBytes.constData()),
                          uint64_t(sampleBytes.size())};
    const ByteView whole{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
    const ReferenceProfile r = LearnReference(sample, nullptr);
    QVERIFY(r.movieFound && r.sound == SoundKind::Aac);
    const ExtractedStreams s = ExtractStreams(whole, r, nullptr);
    QVERIFY(s.sound.size() > 100);
    QFile file(FixtureDir() + QLatin1Char('/') + damaged);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uint64_t windowBytes = 256u << 10;
    CountedWindows source(bytes, windowBytes, file.handle());
    const ExtractedStreams t = ExtractStreams(source, r, nullptr);
    QCOMPARE(t.nalUnits.size(), s.nalUnits.size());
    QCOMPARE(t.sound.size(), s.sound.size());
    for (size_t i = 0; i < s.sound.size(); ++i)
        QVERIFY2(t.sound[i].offset == s.sound[i].offset && t.sound[i].length == s.sound[i].length,
                 qPrintable(QStringLiteral("sound frame %1 differs").arg(i)));
    // (The walk looks back a little past a window's start now and then:
    // under twice the file's bytes. Splits that read the sound again after
    // the walk fill three times the file or more.)
    QVERIFY2(source.filled <= 2 * uint64_t(bytes.size()),
             qPrintable(QStringLiteral("%1 bytes read for a file of %2").arg(source.filled).arg(bytes.size())));
}

void TestVideoMp4Rebuild::mediaCopiedAheadMatchesACopyAfterTheWalk_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("damage"); // made here, in the media data
    QTest::newRow("intact") << "avc-aac-gop-nomoov.mp4"
                            << "avc-aac-gop-ref.mp4"
                            << "";
    // The samples kept begin later than the media data.
    QTest::newRow("head zeroed") << "avc-aac-gop-nomoov.mp4"
                                 << "avc-aac-gop-ref.mp4"
                                 << "head";
    // Those after the stretch lie elsewhere in the movie than in the file.
    QTest::newRow("noise in the middle") << "avc-aac-gop-nomoov.mp4"
                                         << "avc-aac-gop-ref.mp4"
                                         << "middle";
    // The last samples kept end before the media data does.
    QTest::newRow("noise at the end") << "avc-aac-gop-nomoov.mp4"
                                      << "avc-aac-gop-ref.mp4"
                                      << "end";
    QTest::newRow("HEVC, cut") << "hevc-aac-cut.mp4"
                               << "hevc-aac-ref.mp4"
                               << "";
    // Walked again without the text track's lines, read in windows.
    QTest::newRow("text track") << "avc-aac-text-nomoov.mp4"
                                << "avc-aac-text-ref.mp4"
                                << "";
}

// A damaged file the kernel copies from has its media data copied ahead
// into the movie while the walk runs; the movie is byte for byte the one
// rebuilt from the same bytes in memory, where nothing is copied ahead, and
// a stop leaves no work file behind.
void TestVideoMp4Rebuild::mediaCopiedAheadMatchesACopyAfterTheWalk()
{
    QFETCH(QString, damaged);
    QFETCH(QString, reference);
    QFETCH(QString, damage);
    QByteArray d = ReadAll(Fixtures() + QLatin1Char('/') + damaged);
    const int body = d.indexOf("mdat") + 4, n = d.size() - body;
    QVERIFY(body > 4 && n > 10000);
    QByteArray noise(n / 10, '\0');
    quint32 seed = 7;
    for (char& c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    if (damage == QLatin1String("head"))
        d.replace(body, 4096, QByteArray(4096, '\0'));
    else if (damage == QLatin1String("middle"))
        d.replace(body + n / 3, noise.size(), noise);
    else if (damage == QLatin1String("end"))
        d.replace(d.size() - noise.size(), noise.size(), noise);
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("damaged.mp4"));
    QVERIFY(WriteAll(in, d));
    const QByteArray sample = ReadAll(Fixtures() + QLatin1Char('/') + reference);
    const ByteView sampleView{reinterpret_cast<const unsigned char*>(sample.constData()), uint64_t(sample.size())};
    const ByteView memory{reinterpret_cast<const unsigned char*>(d.constData()), uint64_t(d.size())};
    const QString fromMemory = dir.filePath(QStringLiteral("memory.mp4"));
    const RebuildResult a = RebuildWithReference(memory, sampleView, fromMemory, false, nullptr);
    QVERIFY2(a.ok, qPrintable(a.reason));

    QFile file(in);
    QVERIFY(file.open(QIODevice::ReadOnly));
    FileWindowSource source(file, uint64_t(file.size()), 64u << 10);
    const QString fromFile = dir.filePath(QStringLiteral("file.mp4"));
    const RebuildResult b = RebuildWithReference(source, sampleView, fromFile, false, nullptr);
    QVERIFY2(b.ok, qPrintable(b.reason));
    QVERIFY2(ReadAll(fromFile) == ReadAll(fromMemory), "the movie differs from the one rebuilt in memory");

    // Stopped once the walk is done, with the copy ahead begun.
    std::atomic<bool> stop{false};
    const RebuildResult c = RebuildWithReference(source, sampleView, dir.filePath(QStringLiteral("stopped.mp4")), false,
                                                 &stop, [&stop](unsigned percent) {
                                                     if (percent >= 40)
                                                         stop.store(true);
                                                 });
    QCOMPARE(c.reason, QStringLiteral("stopped"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("damaged.mp4"), QStringLiteral("file.mp4"), QStringLiteral("memory.mp4")}));
}

void TestVideoMp4Rebuild::picturesSplitDuringTheWalk_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("reference");
    for (const char* damage : {"nomoov", "cut"}) {
        for (const char* base : {"avc-aac", "hevc-aac", "avc-aac-loop", "hevc-aac-gop", "avc-sowt"}) {
            const QString ext = QString::fromLatin1(base) == QLatin1String("avc-sowt") ? QStringLiteral(".mov")
                                                                                       : QStringLiteral(".mp4");
            QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(QLatin1String(base), QLatin1String(damage))))
                << QStringLiteral("%1-%2%3").arg(QLatin1String(base), QLatin1String(damage), ext)
                << QStringLiteral("%1-ref%2").arg(QLatin1String(base), ext);
        }
    }
}

// The pictures split off the units as the walk finds them (read in small
// windows, the walk's look-ahead moving the window on and back) are the
// pictures a pass over the units found gives, block for block.
void TestVideoMp4Rebuild::picturesSplitDuringTheWalk()
{
    QFETCH(QString, damaged);
    QFETCH(QString, reference);
    const QByteArray sampleBytes = ReadAll(Fixtures() + QLatin1Char('/') + reference);
    const QByteArray bytes = ReadAll(Fixtures() + QLatin1Char('/') + damaged);
    QVERIFY(!sampleBytes.isEmpty() && !bytes.isEmpty());
    const ByteView sample{reinterpret_cast<const unsigned char*>(sampleBytes.constData()),
                          uint64_t(sampleBytes.size())};
    const ByteView whole{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
    const ReferenceProfile r = LearnReference(sample, nullptr);
    QVERIFY(r.movieFound);
    const ExtractedStreams s = ExtractStreams(whole, r, nullptr);
    QVERIFY(!s.nalUnits.empty());
    StreamPlan passed;
    MuxCounts passedCounts;
    QString why;
    QVERIFY2(PlanStreams(whole, s, r, &passed, &passedCounts, &why), qPrintable(why));
    QFile in(Fixtures() + QLatin1Char('/') + damaged);
    QVERIFY(in.open(QIODevice::ReadOnly));
    FileWindowSource source(in, uint64_t(in.size()), 4096);
    PictureSplit split(r);
    const ExtractedStreams t =
        ExtractStreams(source, r, nullptr, [&split](WindowedSource& f, const FoundPiece& u) { split.Add(f, u); });
    QCOMPARE(t.nalUnits.size(), s.nalUnits.size());
    StreamPlan walked;
    MuxCounts walkedCounts;
    QVERIFY2(PlanStreams(split, t, r, &walked, &walkedCounts, &why), qPrintable(why));
    QCOMPARE(walkedCounts.accessUnits, passedCounts.accessUnits);
    QCOMPARE(walkedCounts.keyFrames, passedCounts.keyFrames);
    QCOMPARE(walkedCounts.soundFrames, passedCounts.soundFrames);
    QCOMPARE(walked.videoStartMicroseconds, passed.videoStartMicroseconds);
    QCOMPARE(walked.blocks.size(), passed.blocks.size());
    for (size_t i = 0; i < walked.blocks.size(); ++i) {
        const MuxBlock& a = walked.blocks[i];
        const MuxBlock& b = passed.blocks[i];
        QVERIFY2(a.offset == b.offset && a.track == b.track && a.place == b.place && a.key == b.key
                     && a.first == b.first && a.count == b.count,
                 qPrintable(QStringLiteral("block %1 differs").arg(i)));
    }
}

void TestVideoMp4Rebuild::zeroRunsFoundWhereverTheyLie_data()
{
    // Runs of zeros, each as (bytes of noise before it, its length), the
    // noise never zero; tail: zeros that end the media data.
    QTest::addColumn<QList<qint64>>("runs");
    QTest::addColumn<int>("tail");
    // Runs of 14 to 17 zeros at each place against a multiple of 8 (from 15
    // on a run holds 8 zeros at one), and of 32 (looked at 32 bytes at a
    // time).
    QList<qint64> places;
    for (qint64 length = 14; length <= 17; ++length)
        for (qint64 shift = 0; shift < 32; ++shift)
            places << 1000 + shift << length;
    QTest::newRow("14 to 17 zeros at every place") << places << 0;
    // The media data is looked at 64 KiB at a time from its start and from
    // the end of each run found: runs that hold that piece's last byte, run
    // on past it by one byte or more, begin the next or end the piece.
    QTest::newRow("across the pieces looked at")
        << QList<qint64>{65536 - 8, 16, 65536 - 1, 16, 65536 - 15, 16, 65536, 16, 65536 - 16, 16, 65536 - 4, 3000} << 0;
    // Wiped stretches (from 4 KiB), one longer than a whole piece, beside
    // fewer zeros.
    QTest::newRow("4,095 zeros and more")
        << QList<qint64>{5000, 4095, 5000, 4096, 5000, 70000, 65536 - 100, 5000, 300000, 16} << 0;
    // The media data's first and last bytes zero (its head, its end).
    QTest::newRow("at either end of the media data") << QList<qint64>{0, 20, 30000, 16} << 30;
    QTest::newRow("a wiped stretch that ends it") << QList<qint64>{250000, 40} << 5000;
}

// The runs of zeros of 16 bytes or more in the media data are the walk's
// wiped stretches (from 4 KiB) and its runs of fewer zeros, wherever they
// lie against the pieces it looks at, read from memory or from the file.
void TestVideoMp4Rebuild::zeroRunsFoundWhereverTheyLie()
{
    QFETCH(QList<qint64>, runs);
    QFETCH(int, tail);
    const QByteArray sampleBytes = ReadAll(Fixtures() + QStringLiteral("/avc-aac-ref.mp4"));
    const ByteView sample{reinterpret_cast<const unsigned char*>(sampleBytes.constData()),
                          uint64_t(sampleBytes.size())};
    const ReferenceProfile r = LearnReference(sample, nullptr);
    QVERIFY(r.movieFound);
    QByteArray body;
    quint32 seed = 11;
    const auto noise = [&](qint64 n) {
        for (qint64 i = 0; i < n; ++i) {
            seed = seed * 1103515245u + 12345u;
            body.append(char(1 + (seed >> 16) % 255));
        }
    };
    for (int i = 0; i + 1 < runs.size(); i += 2) {
        noise(runs[i]);
        body.append(QByteArray(int(runs[i + 1]), '\0'));
    }
    noise(600000);
    body.append(QByteArray(tail, '\0'));
    // Each run of 16 zeros or more, as it lies in the file.
    const QByteArray type = QByteArray::fromHex("000000146674797069736f6d0000020069736f6d");
    const qint64 begin = type.size() + 8;
    std::vector<FoundPiece> shorter, wiped;
    for (qint64 i = 0; i < body.size();) {
        qint64 j = i;
        while (j < body.size() && body.at(int(j)) == '\0')
            ++j;
        if (j - i >= 16)
            (j - i < 4096 ? shorter : wiped).push_back({uint64_t(begin + i), uint64_t(j - i)});
        i = std::max(i + 1, j);
    }
    QByteArray file = type;
    const quint32 size = quint32(body.size() + 8);
    file.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    file.append("mdat").append(body);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zeros.mp4"));
    QVERIFY(WriteAll(path, file));
    const auto same = [](const std::vector<FoundPiece>& a, const std::vector<FoundPiece>& b) {
        return a.size() == b.size()
               && std::equal(a.begin(), a.end(), b.begin(), [](const FoundPiece& x, const FoundPiece& y) {
                      return x.offset == y.offset && x.length == y.length;
                  });
    };
    const auto told = [](const std::vector<FoundPiece>& pieces) {
        QStringList out;
        for (const FoundPiece& p : pieces)
            out << QStringLiteral("%1+%2").arg(p.offset).arg(p.length);
        return out.join(QLatin1Char(' '));
    };
    const ByteView whole{reinterpret_cast<const unsigned char*>(file.constData()), uint64_t(file.size())};
    for (const uint64_t window : {uint64_t(0), uint64_t(4096), uint64_t(16u << 20)}) {
        for (const bool kept : {true, false}) {
            QFile in(path);
            QVERIFY(in.open(QIODevice::ReadOnly));
            MemoryWindowSource memory(whole);
            FileWindowSource windows(in, uint64_t(in.size()), window ? window : 4096);
            WindowedSource& source = window ? static_cast<WindowedSource&>(windows) : memory;
            const ExtractedStreams s = ExtractStreams(source, r, nullptr, UnitSeen(), SmallWipes(), kept);
            const QString where = QStringLiteral("window %1, runs kept %2").arg(window).arg(kept);
            QVERIFY2(same(s.wiped, wiped), qPrintable(where + QStringLiteral(": wiped ") + told(s.wiped)));
            QCOMPARE(s.shortZeroRunsFound, kept);
            QCOMPARE(s.shortZeroRuns.size(), size_t(kept ? 1 : 0));
            if (kept)
                QVERIFY2(same(s.shortZeroRuns[0], shorter),
                         qPrintable(where + QStringLiteral(": ") + told(s.shortZeroRuns[0]) + QStringLiteral(" for ")
                                    + told(shorter)));
        }
    }
}

void TestVideoMp4Rebuild::shortestPeriodOfStretches_data()
{
    // Sound stretches as the walk meets them: coded frames (no period but
    // their own length, or a short border), silence (frames alike to the
    // byte), and repeats broken late, where shifting by a short distance
    // keeps matching for long before it fails.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("period"); // -1: the least d found by trying every one
    QByteArray noise(4096, '\0');
    uint32_t x = 12345;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    QTest::newRow("no bytes") << QByteArray() << qint64(0);
    QTest::newRow("one byte") << QByteArray("a") << qint64(1);
    QTest::newRow("coded frames") << noise << qint64(-1);
    QTest::newRow("zeros") << QByteArray(1 << 20, '\0') << qint64(1);
    QTest::newRow("a short pattern, cut") << QByteArray("abc").repeated(333333) << qint64(3);
    QTest::newRow("equal frames") << noise.left(371).repeated(2000) << qint64(371);
    QByteArray oneAtTheEnd(300 * 1024, '\0');
    oneAtTheEnd[oneAtTheEnd.size() - 1] = 1;
    QTest::newRow("zeros, then a one") << oneAtTheEnd << qint64(oneAtTheEnd.size());
    QByteArray oneInside(300 * 1024, '\0');
    oneInside[1000] = 1;
    QTest::newRow("a one among zeros") << oneInside << qint64(oneInside.size() - 1000);
    QByteArray broken = noise.left(500).repeated(400);
    broken[broken.size() - 1] = char(broken[broken.size() - 1] ^ 0x55);
    QTest::newRow("equal frames, the last byte changed") << broken << qint64(broken.size());
    QByteArray border = noise.left(3000) + noise.left(1000);
    QTest::newRow("frames that end as they begin") << border << qint64(3000);
}

void TestVideoMp4Rebuild::shortestPeriodOfStretches()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, period);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const uint64_t n = uint64_t(bytes.size());
    if (period < 0) {
        period = qint64(n);
        for (uint64_t d = 1; d < n; ++d)
            if (std::memcmp(b, b + d, size_t(n - d)) == 0) {
                period = qint64(d);
                break;
            }
    }
    QCOMPARE(qint64(ShortestPeriod(b, n)), period);
}

void TestVideoMp4Rebuild::aacFrameLengthBySyntax_data()
{
    // A raw AAC frame as bits (spaces between its fields), up to and with
    // its end element; the bytes given are those bits, the last byte filled
    // with tail, and more bytes after it (the next frame's).
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<bool>("followed"); // its length is told by its syntax
    // A channel pair with a common window that codes no band.
    const QString pair = QStringLiteral("001 0000 1 0 00 1 000000 0 00");
    const QString gains = QStringLiteral("10100000 000 10100000 000");
    // Fill elements of 3 bytes and of 15 + 5 - 1.
    const QString fill = QStringLiteral("110 0011") + QString(24, QLatin1Char('0'));
    const QString longFill = QStringLiteral("110 1111 00000101") + QString(8 * 19, QLatin1Char('0'));
    const QString end = QStringLiteral("111");
    QTest::newRow("silent pair, stale bits after the end") << pair + gains + longFill + fill + end << "10011" << true;
    QTest::newRow("silent pair, zero bits after the end") << pair + gains + longFill + end << "0" << true;
    QTest::newRow("fill first, silent mono")
        << fill + QStringLiteral("000 0000 10100000 0 00 1 000000 0 000") + end << "1101" << true;
    QTest::newRow("an aligned data element") << pair + gains + QStringLiteral("100 0000 1 00000010")
                                                    + QString(5, QLatin1Char('0')) + QString(16, QLatin1Char('1')) + end
                                             << "01" << true;
    QTest::newRow("noise shaping data in a silent channel")
        << QStringLiteral("000 0000 10100000 0 00 1 000000 0 0 1 01 1 000100 00010 1 0 11111111 0") + end << "1"
        << true;
    // A band coded: Huffman data follows, whose length the syntax alone does not tell.
    QTest::newRow("a coded band") << QStringLiteral("001 0000 1 0 00 1 000001 0 00") + gains + end << "0" << false;
    QTest::newRow("gain control data (not in this profile)")
        << QStringLiteral("000 0000 10100000 0 00 1 000000 0 001") + end << "0" << false;
    QTest::newRow("a program configuration")
        << QStringLiteral("101") + QString(40, QLatin1Char('0')) + end << "0" << false;
}

// The length of a frame whose elements' lengths their syntax tells ends at
// its end element, whatever fills the last byte after it; a frame with
// coded bands or another element has none, and a frame that runs past the
// bytes given has none either.
void TestVideoMp4Rebuild::aacFrameLengthBySyntax()
{
    QFETCH(QString, bits);
    QFETCH(QString, tail);
    QFETCH(bool, followed);
    bits.remove(QLatin1Char(' '));
    QString all = bits;
    for (int i = 0; all.size() % 8 != 0; ++i)
        all += tail[i % tail.size()];
    const int frame = all.size() / 8;
    all += QStringLiteral("0010000110100000"); // the next frame
    QByteArray bytes;
    for (int i = 0; i < all.size(); i += 8)
        bytes += char(all.mid(i, 8).toUInt(nullptr, 2));
    ReferenceProfile r;
    r.aacSamplingIndex = 3; // 48 kHz
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    QCOMPARE(AacFrameSyntaxLength(r, b, uint64_t(bytes.size())), uint64_t(followed ? frame : 0));
    // Cut short of its end element: no length.
    QCOMPARE(AacFrameSyntaxLength(r, b, uint64_t((bits.size() - 3) / 8)), uint64_t(0));
}

void TestVideoMp4Rebuild::otherTracksAreNamedNotRebuilt_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QStringList>("notRebuilt"); // handler/format
    QTest::newRow("a text track") << "avc-aac-text-nomoov.mp4"
                                  << "avc-aac-text-ref.mp4" << QStringList{QStringLiteral("sbtl/tx3g")};
    QTest::newRow("pictures and sound alone") << "avc-aac-nomoov.mp4"
                                              << "avc-aac-ref.mp4" << QStringList();
}

// The rebuild says which tracks of the sample it did not rebuild (those
// that are neither its pictures nor its sound), and leaves their samples
// out of the pictures and the sound.
void TestVideoMp4Rebuild::otherTracksAreNamedNotRebuilt()
{
    QFETCH(QString, damaged);
    QFETCH(QString, reference);
    QFETCH(QStringList, notRebuilt);
    const QByteArray d = ReadAll(Fixtures() + QLatin1Char('/') + damaged);
    const QByteArray sample = ReadAll(Fixtures() + QLatin1Char('/') + reference);
    QTemporaryDir dir;
    const RebuildResult r = RebuildWithReference(
        ByteView{reinterpret_cast<const unsigned char*>(d.constData()), uint64_t(d.size())},
        ByteView{reinterpret_cast<const unsigned char*>(sample.constData()), uint64_t(sample.size())},
        dir.filePath(QStringLiteral("out.mp4")), false, nullptr);
    QVERIFY2(r.ok, qPrintable(r.reason));
    QStringList named;
    for (const UnrebuiltTrack& t : r.notRebuilt)
        named << QString::fromLatin1(t.handler + '/' + t.format);
    QCOMPARE(named, notRebuilt);
}

void TestVideoMp4Rebuild::telemetrySamplesByTheirRecords_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("samples"); // how many samples' length is taken (0: none)
    QTest::newRow("as written") << "" << 1;
    QTest::newRow("two one after the other") << "twice" << 2;
    QTest::newRow("cut short") << "cut" << 0;
    QTest::newRow("a record longer than its device's") << "overrun" << 0;
    QTest::newRow("a key of control bytes") << "key" << 0;
    QTest::newRow("a type the format lacks") << "type" << 0;
}

// A camera's telemetry sample (GPMF) is known by its records, each whole and
// well formed inside its device's: one that breaks the form, or runs past
// what is left, is no telemetry (its bytes are left to the pictures and
// the sound).
void TestVideoMp4Rebuild::telemetrySamplesByTheirRecords()
{
    QFETCH(QString, change);
    QFETCH(int, samples);
    const QString original = SettingsFixtures() + QStringLiteral("/avc-gpmd.mp4");
    const QByteArray file = ReadAll(original), ref = ReadAll(SettingsFixtures() + QStringLiteral("/avc-gpmd-ref.mp4"));
    const ReferenceProfile r = LearnReference(
        ByteView{reinterpret_cast<const unsigned char*>(ref.constData()), uint64_t(ref.size())}, nullptr);
    QByteArray sample;
    for (const ProbedPacket& k : ProbedPackets(original))
        if (k.type == "data" && sample.isEmpty())
            sample = file.mid(int(k.pos), int(k.size));
    QVERIFY(sample.startsWith("DEVC") && sample.size() > 64);
    QByteArray bytes = sample;
    if (change == QLatin1String("twice"))
        bytes += sample;
    else if (change == QLatin1String("cut"))
        bytes.chop(4);
    else if (change == QLatin1String("overrun"))
        bytes[8 + 6] = char(0x40); // the device's first record (DVID, 4 bytes once) 16384 times
    else if (change == QLatin1String("key"))
        bytes[8] = char(0x01);
    else if (change == QLatin1String("type"))
        bytes[8 + 4] = 'x';
    const ByteView view{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
    MemoryWindowSource source(view);
    QCOMPARE(qint64(TelemetrySampleAt(source, 0, uint64_t(bytes.size()), r)), qint64(samples) * sample.size());
}

namespace {

// The frames of one stream as framemd5 gives them: hash and time (seconds).
// asRead: the times as the file gives them (ffmpeg otherwise moves them all
// back by the file's earliest).
QList<QPair<QByteArray, double>> TimedHashes(const QString& file, const QString& map, bool copy, bool asRead = false)
{
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
    if (asRead)
        args << QStringLiteral("-copyts");
    args << QStringLiteral("-i") << file << QStringLiteral("-map") << map;
    args << (copy ? QStringList{QStringLiteral("-c"), QStringLiteral("copy")}
                  : QStringList{QStringLiteral("-fps_mode"), QStringLiteral("passthrough")});
    args << QStringLiteral("-f") << QStringLiteral("framemd5") << QStringLiteral("-");
    const ProcessResult p = Run(QStringLiteral("ffmpeg"), args);
    QList<QPair<QByteArray, double>> out;
    double tb = 0;
    for (const QByteArray& line : p.out.split('\n')) {
        if (line.startsWith("#tb")) {
            const QList<QByteArray> r = line.split(':').value(1).trimmed().split('/');
            tb = r.size() == 2 && r[1].toDouble() > 0 ? r[0].toDouble() / r[1].toDouble() : 0;
        }
        const QList<QByteArray> f = line.split(',');
        if (line.startsWith('#') || f.size() < 6)
            continue;
        out.append({f[5].trimmed(), f[2].trimmed().toDouble() * tb});
    }
    return out;
}

} // namespace

void TestVideoMp4Rebuild::wipedStretchKeepsItsTime_data()
{
    QTest::addColumn<QString>("original");
    // HEVC with a key picture every second, the stretch over one of them.
    QTest::newRow("HEVC + AAC") << "hevc-aac-gop.mp4";
    // H.264, one key picture: the pictures after the stretch need it.
    QTest::newRow("H.264 + AAC + text") << "avc-aac-text.mp4";
    // A phone's 3GP, indexed into the log: MPEG-4 Visual (also in video
    // packets) and H.263 pictures with AAC between them.
    QTest::newRow("MPEG-4 Visual + AAC, 3GP") << "mp4v-phone.3gp";
    QTest::newRow("MPEG-4 Visual in video packets + AAC, 3GP") << "mp4v-sliced.3gp";
    QTest::newRow("H.263 + AAC, 3GP") << "h263-phone.3gp";
}

// 16 KiB zeroed two fifths into the media data of a recording without its
// movie box: the pictures and sound frames the zeros broke are left out,
// and so are the pictures after them up to the next key picture (they need
// what was lost); every picture kept decodes to the original's without a
// complaint, every sound packet is the original's, and what follows the
// stretch keeps its time (the stretch lasted as long as its bytes took at
// the recording's rate: within a few pictures), so the movie lasts about as
// long as the original.
void TestVideoMp4Rebuild::wipedStretchKeepsItsTime()
{
    QFETCH(QString, original);
    const QFileInfo info(Fixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = QLatin1Char('.') + info.suffix();
    QByteArray d = ReadAll(base + QStringLiteral("-nomoov") + suffix);
    const int body = d.indexOf("mdat") + 4, n = d.size() - body;
    QVERIFY(body > 4 && n > 60000);
    d.replace(body + n / 5 * 2, 16384, QByteArray(16384, '\0'));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("wiped") + suffix);
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), base + QStringLiteral("-ref") + suffix);
    // The text track is not rebuilt: the movie is saved, but no full repair.
    // (And the pictures the stretch took are named, their time estimated.)
    if (original.contains(QLatin1String("text")))
        QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains("subtitles"), r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains("pictures were lost in wiped stretches"),
                 r.err.constData());
    const Decoded decode = DecodeOnce(r.output, Complaints);
    QVERIFY2(decode.run.exitCode == 0 && decode.run.err.trimmed().isEmpty(), decode.run.err.constData());
    const double tolerance = 0.3; // seconds: a few pictures
    for (const char* map : {"0:v", "0:a"}) {
        const bool sound = map[2] == 'a';
        const auto want = TimedHashes(info.filePath(), QLatin1String(map), sound);
        const auto got = TimedHashes(r.output, QLatin1String(map), sound);
        QVERIFY(!want.isEmpty());
        QVERIFY2(got.size() >= want.size() / 3 && got.size() < want.size(),
                 qPrintable(QStringLiteral("%1 of %2 frames of %3").arg(got.size()).arg(want.size()).arg(map)));
        // In order, each one of the original's at about its time.
        int at = 0;
        for (const auto& g : got) {
            while (at < want.size() && want[at].first != g.first)
                ++at;
            QVERIFY2(at < want.size(),
                     qPrintable(
                         QStringLiteral("a frame of %1 the original lacks, or out of order").arg(QLatin1String(map))));
            QVERIFY2(std::abs(g.second - want[at].second) <= tolerance,
                     qPrintable(QStringLiteral("%1: a frame at %2 s, in the original at %3 s")
                                    .arg(QLatin1String(map))
                                    .arg(g.second)
                                    .arg(want[at].second)));
        }
    }
    const double was = TimesOf(info.filePath()).duration.toDouble(), after = TimesOf(r.output).duration.toDouble();
    QVERIFY2(std::abs(after - was) <= tolerance,
             qPrintable(QStringLiteral("%1 s, the original %2 s").arg(after).arg(was)));
}

void TestVideoMp4Rebuild::timesAsAPlayerShowsThem_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("damage");
    // As a camera stores its recording: ten pictures, then the sound of
    // their 0.8 s; beside a sample of its own seconds from a key picture.
    QTest::newRow("ten pictures, then their sound") << "camera.mp4"
                                                    << "nomoov";
    QTest::newRow("ten pictures, then their sound, cut") << "camera.mp4"
                                                         << "cut50";
    // The sound of 0.8 s before its pictures (the first one opening with
    // the encoder's information, which the sample lacks), beside a sample
    // of its own seconds stream-copied from before a key picture.
    QTest::newRow("the sound, then its pictures") << "chunked.mp4"
                                                  << "nomoov";
    QTest::newRow("the sound, then its pictures, cut") << "chunked.mp4"
                                                       << "cut50";
    // The same in HEVC with B pictures: chunks of 9 to 19 pictures, the
    // sound ahead of each by a picture more or less.
    QTest::newRow("the sound, then its pictures, HEVC") << "chunked-hevc.mp4"
                                                        << "nomoov";
    // The sound starts after the pictures (an empty edit), B pictures.
    QTest::newRow("the sound 0.3 s after the pictures") << "late03.mp4"
                                                        << "nomoov";
    QTest::newRow("the sound 0.3 s after the pictures, cut") << "late03.mp4"
                                                             << "cut50";
    QTest::newRow("the sound 0.1 s after the pictures") << "late01.mp4"
                                                        << "nomoov";
    // A sample trimmed by stream copy: its sound edit skips the sound
    // before the cut, which is no part of the recording's start.
    QTest::newRow("a sample trimmed by stream copy") << "trimmed.mp4"
                                                     << "nomoov";
    QTest::newRow("a sample trimmed by stream copy, cut") << "trimmed.mp4"
                                                          << "cut50";
    // A time code track, its sample ahead of the pictures and the sound;
    // the sample video's of another time code.
    QTest::newRow("a time code track") << "timecode.mov"
                                       << "nomoov";
    QTest::newRow("a time code track, cut") << "timecode.mov"
                                            << "cut50";
}

// The rebuilt movie shows each picture when the original shows it, up to
// one shift of the whole, and plays each sound packet within 45 ms of its
// place beside the pictures, as a player shows them (edit lists applied);
// every picture and sound packet the damaged file holds is kept, a time
// code track tells the original's time code, and the movie is reported
// repaired.
void TestVideoMp4Rebuild::timesAsAPlayerShowsThem()
{
    QFETCH(QString, recording);
    QFETCH(QString, damage);
    const QString original = FixtureDir() + QStringLiteral("/video-mp4-layout/") + recording;
    const QString suffix = QLatin1Char('.') + QFileInfo(original).suffix();
    const QString base = original.left(original.size() - suffix.size());
    QTemporaryDir dir;
    const Repair r = RunProbe(base + QLatin1Char('-') + damage + suffix, dir.filePath(QStringLiteral("saved")),
                              base + QStringLiteral("-ref") + suffix);
    QVERIFY2(damage == QLatin1String("cut50") ? CompleteButTheCutFrame(r) : r.exitCode == 0 && !r.partial,
             r.err.constData());
    // Data tracks (time code) as the original's, with its time code.
    const auto timecodes = [](const QString& file) {
        return Run(QStringLiteral("ffprobe"),
                   {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                    QStringLiteral("d"), QStringLiteral("-show_entries"),
                    QStringLiteral("stream=codec_tag_string:stream_tags=timecode"), QStringLiteral("-of"),
                    QStringLiteral("csv=p=0"), file})
            .out.trimmed();
    };
    QCOMPARE(timecodes(r.output), timecodes(original));
    const bool cut = damage == QLatin1String("cut50");
    const auto wantPictures = TimedHashes(original, QStringLiteral("0:v"), false);
    const auto gotPictures = TimedHashes(r.output, QStringLiteral("0:v"), false);
    const auto wantSound = TimedHashes(original, QStringLiteral("0:a"), true);
    const auto gotSound = TimedHashes(r.output, QStringLiteral("0:a"), true);
    QVERIFY(!wantPictures.isEmpty() && !wantSound.isEmpty() && !gotPictures.isEmpty());
    const auto count = QStringLiteral("%1 of %2 pictures, %3 of %4 sound packets")
                           .arg(gotPictures.size())
                           .arg(wantPictures.size())
                           .arg(gotSound.size())
                           .arg(wantSound.size());
    if (cut)
        QVERIFY2(gotPictures.size() >= wantPictures.size() * 2 / 5 && gotSound.size() >= wantSound.size() * 2 / 5,
                 qPrintable(count));
    else
        QVERIFY2(gotPictures.size() == wantPictures.size() && gotSound.size() == wantSound.size(), qPrintable(count));
    const double frame = (wantPictures.last().second - wantPictures.first().second) / (wantPictures.size() - 1);
    // Each kept frame is the original's next one with its hash (frames of
    // silence are alike): the first picture places the whole.
    double shift = 0;
    for (const bool sound : {false, true}) {
        const auto& want = sound ? wantSound : wantPictures;
        const auto& got = sound ? gotSound : gotPictures;
        const double within = sound ? 0.045 : frame / 2;
        int at = 0;
        for (int i = 0; i < got.size(); ++i) {
            while (at < want.size() && want[at].first != got[i].first)
                ++at;
            QVERIFY2(at < want.size(),
                     qPrintable(QStringLiteral("%1 %2: one the original lacks, or out of order")
                                    .arg(sound ? QStringLiteral("sound packet") : QStringLiteral("picture"))
                                    .arg(i)));
            if (!sound && i == 0)
                shift = want[at].second - got[i].second;
            QVERIFY2(std::abs(got[i].second + shift - want[at].second) <= within,
                     qPrintable(QStringLiteral("%1 %2 at %3 s, in the original at %4 s")
                                    .arg(sound ? QStringLiteral("sound packet") : QStringLiteral("picture"))
                                    .arg(i)
                                    .arg(got[i].second + shift)
                                    .arg(want[at].second)));
            ++at;
        }
    }
}

// A recording whose movie box comes first, cut at 90 %: its own movie box
// lists samples the file no longer holds whole; the last one, cut off, is
// left out, and what is kept decodes without a complaint to the original's
// pictures.
void TestVideoMp4Rebuild::cutMovieKeepsWholeSamplesOnly()
{
    const QString original = Fixtures() + QStringLiteral("/avc-aac-gop-faststart.mp4");
    const QByteArray d = ReadAll(original);
    QVERIFY(d.indexOf("moov") < d.indexOf("mdat"));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("cut.mp4"));
    QVERIFY(WriteAll(damaged, d.left(d.size() / 10 * 9)));
    const ProcessResult p = Run(Probe(), {QStringLiteral("repair"), damaged, dir.filePath(QStringLiteral("saved"))});
    // (The pictures the cut took are named, at the end.)
    QVERIFY2(p.exitCode == 1 && p.err.contains("pictures are lost, from") && p.err.contains("to 12.00 s"),
             p.err.constData());
    const QString out = dir.filePath(QStringLiteral("saved/cut.mp4"));
    const Decoded decode = DecodeOnce(out, Complaints | PictureHashes);
    QVERIFY2(decode.run.exitCode == 0 && decode.run.err.trimmed().isEmpty(), decode.run.err.constData());
    const QList<QByteArray> want = DecodeOnce(original, PictureHashes).pictures;
    QVERIFY(decode.pictures.size() > want.size() / 2 && decode.pictures.size() < want.size());
    QVERIFY(decode.pictures == want.mid(0, decode.pictures.size()));
}

void TestVideoMp4Rebuild::variableFrameRateKeepsStep_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<double>("within"); // pictures' time
    QTest::addColumn<QString>("said");  // what the status names (empty: Completed)
    QTest::newRow("no movie box") << "avc-aac-vfr"
                                  << "-nomoov" << 1.0 << "";
    QTest::newRow("cut in half") << "avc-aac-vfr"
                                 << "-cut" << 1.0 << "";
    // Frame times that grow and shrink again, beside a sample whose times
    // are a tick apart by rounding (its interleaving is not learned): held
    // in whole pictures, each within a picture's time, but no whole number
    // of pictures from where they start to grow (estimated).
    QTest::newRow("low light, no movie box")
        << "avc-aac-lowlight"
        << "-nomoov" << 1.0 << "from 1.51 s on the time of each picture is estimated";
    // A constant rate whose times stray by a few milliseconds: no picture
    // is held (a picture held for such noise would be a picture off).
    QTest::newRow("a camera's clock, no movie box") << "avc-aac-jitter"
                                                    << "-nomoov" << 0.25 << "";
}

// Pictures taken at a variable rate (two stretches of 0.72 s without one;
// or frame times that vary smoothly, B pictures): the AAC frames stored
// between two pictures tell how long the first lasts, so that every picture
// and every sound packet of the rebuilt movie plays within one picture's
// time of when it played in the original (a constant rate whose times stray
// a little: within a quarter of it).
void TestVideoMp4Rebuild::variableFrameRateKeepsStep()
{
    QFETCH(QString, recording);
    QFETCH(QString, damage);
    QFETCH(double, within);
    QFETCH(QString, said);
    const QString base = Fixtures() + QLatin1Char('/') + recording;
    const QString original = base + QStringLiteral(".mp4");
    QTemporaryDir dir;
    const Repair r = RunProbe(base + damage + QStringLiteral(".mp4"), dir.filePath(QStringLiteral("saved")),
                              base + QStringLiteral("-ref.mp4"));
    QVERIFY2(said.isEmpty() ? r.exitCode == 0 : r.exitCode == 1 && r.err.contains(said.toUtf8()), r.err.constData());
    const double picture = within * 6.0 / 179 + 0.001; // of the clip's rate, 179/6 a second
    for (const char* map : {"0:v", "0:a"}) {
        const bool sound = map[2] == 'a';
        const auto want = TimedHashes(original, QLatin1String(map), sound);
        const auto got = TimedHashes(r.output, QLatin1String(map), sound);
        QVERIFY(got.size() > want.size() / 3);
        int at = 0;
        for (const auto& g : got) {
            while (at < want.size() && want[at].first != g.first)
                ++at;
            QVERIFY2(at < want.size(), "a frame the original lacks, or out of order");
            QVERIFY2(std::abs(g.second - want[at].second) <= picture,
                     qPrintable(QStringLiteral("%1: a frame at %2 s, in the original at %3 s")
                                    .arg(QLatin1String(map))
                                    .arg(g.second)
                                    .arg(want[at].second)));
        }
    }
}

void TestVideoMp4Rebuild::soundInStepAfterAStretch_data()
{
    QTest::addColumn<QString>("original"); // of the settings table
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("exact");   // every picture and packet at its very time, up to one shift
    QTest::addColumn<QString>("said"); // what the status names; empty: Completed
    // A camera that drops pictures (every seventh, and every other one for
    // two seconds), its movie box removed and 64 KiB wiped in its media
    // data: H.264 and HEVC. Pictures were dropped before the stretch and in
    // it, so that the time it took is no count of pictures (estimated, and
    // the status says so).
    QTest::newRow("H.264, pictures dropped, wiped") << "avc-drop.mp4"
                                                    << "zero64k" << false << "took is estimated";
    QTest::newRow("HEVC, pictures dropped, wiped") << "hevc-drop.mp4"
                                                   << "zero64k" << false << "took is estimated";
    // Nothing wiped, and a constant rate wiped: at their times (the
    // stretch took pictures 117 to 174 of the recording's 299: named).
    QTest::newRow("H.264, pictures dropped, no movie box") << "avc-drop.mp4"
                                                           << "nomoov" << true << "";
    QTest::newRow("H.264, constant rate, wiped")
        << "avc360-aac.mp4"
        << "zero64k" << true << "about 58 pictures were lost in wiped stretches";
}

// A recording rebuilt after a wiped stretch plays its sound in step with its
// pictures after the stretch as a player shows them (edit lists applied),
// and is reported repaired only where their times are known:
// each picture kept and the sound packets kept of the half second around
// its time in the original are as far off their times, within 45 ms, once
// the first picture is placed where the original shows it. Nothing is kept
// that the original lacks.
void TestVideoMp4Rebuild::soundInStepAfterAStretch()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(bool, exact);
    QFETCH(QString, said);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QTemporaryDir dir;
    const Repair r = RunProbe(base + QLatin1Char('-') + damage + QLatin1Char('.') + info.suffix(),
                              dir.filePath(QStringLiteral("saved")), base + QStringLiteral("-ref.") + info.suffix());
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    // Where pictures were lost, or the time the stretch took is estimated,
    // the status says so.
    if (said.isEmpty())
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains(said.toUtf8()), r.err.constData());
    const auto wantPictures = TimedHashes(info.filePath(), QStringLiteral("0:v"), false);
    const auto gotPictures = TimedHashes(r.output, QStringLiteral("0:v"), false);
    const auto wantSound = TimedHashes(info.filePath(), QStringLiteral("0:a"), true);
    const auto gotSound = TimedHashes(r.output, QStringLiteral("0:a"), true);
    QVERIFY(gotPictures.size() > wantPictures.size() / 2 && gotSound.size() > wantSound.size() / 2);
    // Each kept frame's time in the original (the nearest of the frames of
    // its hash), and how far off it the movie plays it.
    const auto placed = [](const QList<QPair<QByteArray, double>>& want, const QPair<QByteArray, double>& got,
                           double shift, double* at) {
        bool found = false;
        for (const auto& w : want)
            if (w.first == got.first
                && (!found || std::abs(w.second - got.second - shift) < std::abs(*at - got.second - shift)))
                *at = w.second, found = true;
        return found;
    };
    int first = 0;
    while (first < wantPictures.size() && wantPictures[first].first != gotPictures[0].first)
        ++first;
    QVERIFY2(first < wantPictures.size(), "the first picture is none of the original's");
    const double shift = wantPictures[first].second - gotPictures[0].second;
    QList<QPair<double, double>> sound; // time in the original, how far off
    int unlisted = 0;                   // (the encoder's first frames, which the original's edit list leaves out)
    for (const auto& g : gotSound) {
        double at = 0;
        if (placed(wantSound, g, shift, &at))
            sound.append({at, g.second + shift - at});
        else
            ++unlisted;
    }
    QVERIFY2(unlisted <= 2, qPrintable(QStringLiteral("%1 sound packets the original lacks").arg(unlisted)));
    // The pictures after the stretch: those shown after every picture it
    // took (the last lost one shown before the last picture kept).
    QSet<QByteArray> kept;
    for (const auto& g : gotPictures)
        kept.insert(g.first);
    double lastLost = -1e9;
    for (const auto& w : wantPictures)
        if (!kept.contains(w.first) && w.second < gotPictures.last().second + shift)
            lastLost = std::max(lastLost, w.second);
    int compared = 0;
    for (const auto& g : gotPictures) {
        double at = 0;
        QVERIFY2(placed(wantPictures, g, shift, &at), "a picture the original lacks");
        const double off = g.second + shift - at;
        if (!exact && at < lastLost)
            continue;
        QList<double> near;
        for (const auto& k : sound)
            if (std::abs(k.first - at) <= 0.25)
                near.append(k.second);
        if (exact)
            QVERIFY2(std::abs(off) < 0.017,
                     qPrintable(QStringLiteral("the picture of %1 s at %2 s").arg(at).arg(at + off)));
        if (near.isEmpty())
            continue; // (the sound of its time lost)
        std::sort(near.begin(), near.end());
        const double soundOff = near[near.size() / 2];
        QVERIFY2(std::abs(off - soundOff) <= 0.045,
                 qPrintable(QStringLiteral("the picture of %1 s plays %2 s off, the sound beside it %3 s off")
                                .arg(at)
                                .arg(off)
                                .arg(soundOff)));
        if (exact)
            QVERIFY2(std::abs(soundOff) < 0.011,
                     qPrintable(QStringLiteral("the sound of %1 s plays %2 s off").arg(at).arg(soundOff)));
        ++compared;
    }
    QVERIFY(compared > (exact ? gotPictures.size() / 2 : 16));
}

// A run of zeros inside the media data took the pictures and sound that lay
// there: the pictures after it are shown when the original shows them, the
// pictures the run took counted by the AAC frames stored between those on
// both sides of it (the bytes' share of time is some pictures off). The
// first key picture after it (an open group's) is decoded before three
// pictures shown ahead of it that needed the group lost: they are left out,
// and it is still shown after their time.
void TestVideoMp4Rebuild::zeroedRunKeepsTimeAfterIt()
{
    const QString base = SettingsFixtures() + QStringLiteral("/hevc10-aac");
    QTemporaryDir dir;
    const Repair r = RunProbe(base + QStringLiteral("-zero64k.mp4"), dir.filePath(QStringLiteral("saved")),
                              base + QStringLiteral("-ref.mp4"));
    QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains("pictures were lost in wiped stretches"),
             r.err.constData());
    const auto want = TimedHashes(base + QStringLiteral(".mp4"), QStringLiteral("0:v"), false);
    const auto got = TimedHashes(r.output, QStringLiteral("0:v"), false);
    const double picture = 6.0 / 179;
    int after = 0, inTime = 0; // pictures kept after the run, and those at their time
    for (int i = 0; i < got.size(); ++i) {
        const int at = std::find_if(want.begin(), want.end(), [&](const auto& w) { return w.first == got[i].first; })
                       - want.begin();
        QVERIFY2(at < want.size(), "a picture the original lacks");
        if (want[at].second < 2.0)
            continue;
        ++after;
        inTime += std::abs(got[i].second - want[at].second) < picture / 2 ? 1 : 0;
    }
    QVERIFY2(after >= 15, qPrintable(QString::number(after)));
    QVERIFY2(inTime == after,
             qPrintable(QStringLiteral("%1 of %2 after the run at their time").arg(inTime).arg(after)));
}

void TestVideoMp4Rebuild::ownTablesKeepWhatSurvives_data()
{
    QTest::addColumn<QString>("original");
    // "middle": 64 KiB zeroed two fifths in; "head": the first 4 KiB;
    // "last track": every chunk of the last track with 2 KiB on either side
    // (its samples are short); "none".
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("withSample");
    QTest::addColumn<bool>("tablesAgree"); // else the first size table claims a sample more than it holds
    QTest::addColumn<QString>("expect");   // "whole", "partial" or "refused"
    QTest::addColumn<QString>("said");     // what a partial repair or a refusal says
    QTest::newRow("two sound tracks, zeroed in the middle, with the sample")
        << "video-mp4-settings/avc-2aac.mp4"
        << "middle" << true << true << "partial"
        << "Repaired, but 70 of its 120 pictures are lost, from 1.68 s to 4.02 s";
    QTest::newRow("two sound tracks, zeroed in the middle, no sample")
        << "video-mp4-settings/avc-2aac.mp4"
        << "middle" << false << true << "partial"
        << "Repaired, but 70 of its 120 pictures are lost, from 1.68 s to 4.02 s";
    QTest::newRow("24-bit PCM, zeroed head, no sample")
        << "video-mp4-settings/avc-s24.mov"
        << "head" << false << true << "partial"
        << "Repaired, but 25 of its 120 pictures are lost, from 0.00 s to 0.84 s";
    // PCM in the zeroed bytes is silence of its own length, kept: the sound
    // after it plays at its time. The 18 pictures the zeros hit and the 26
    // after them (the recording's one key picture is its first) are named.
    QTest::newRow("16-bit big-endian PCM, zeroed in the middle, no sample")
        << "video-mp4-rebuild/avc-twos.mov"
        << "middle" << false << true << "partial"
        << "Repaired, but 44 of its 75 pictures are lost, from 1.24 s to 3.00 s";
    // A second of digital silence is no wiped stretch: every byte is kept.
    QTest::newRow("16-bit PCM silent for a second, nothing wiped") << "video-mp4-rebuild/mjpeg-quiet.mov"
                                                                   << "none" << false << true << "whole"
                                                                   << "";
    // A track none of whose samples survives is named.
    QTest::newRow("the subtitles zeroed, no sample")
        << "video-mp4-settings/avc-text.mp4"
        << "last track" << false << true << "partial"
        << "Repaired without its subtitles: their samples all lay in wiped bytes";
    // Tables that cannot serve: rebuilt with the sample as if the movie box
    // were lost (the first group of pictures, which the zeros cut, named
    // lost); without one, no repair (a copy by them decodes zeros).
    QTest::newRow("zeroed head, tables that do not agree, with the sample")
        << "video-mp4-settings/hevc10-aac.mp4"
        << "head" << true << false << "partial"
        << "pictures were lost in wiped stretches from 0.00 s on";
    QTest::newRow("zeroed head, tables that do not agree, no sample") << "video-mp4-settings/hevc10-aac.mp4"
                                                                      << "head" << false << false << "refused"
                                                                      << "needs a reference video";
}

// A recording whose own movie box survives while some of the samples it
// lists lie in zeros: repaired from its own tables, with or without a
// sample. Every track is kept; of the pictures exactly those of a group
// whose key picture and every picture before them survive, of the sound
// every packet whose bytes survive, each shown at the very time the
// original shows it (what was lost keeps its time), without a decode error.
void TestVideoMp4Rebuild::ownTablesKeepWhatSurvives()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(bool, withSample);
    QFETCH(bool, tablesAgree);
    QFETCH(QString, expect);
    QFETCH(QString, said);
    const QFileInfo info(FixtureDir() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QByteArray was = ReadAll(info.filePath());
    QByteArray d = was;
    const int mdat = d.indexOf("mdat") + 4, moov = d.lastIndexOf("moov") - 4;
    QVERIFY(mdat > 4 && moov > mdat + 40000);
    if (damage == QLatin1String("last track")) {
        const int stco = d.lastIndexOf("stco");
        const int chunks = int(videotest::Be32(d, stco + 8));
        QVERIFY(stco > moov && chunks >= 3);
        for (int i = 0; i < chunks; ++i) {
            const int at = int(videotest::Be32(d, stco + 12 + 4 * i));
            QVERIFY(at > mdat && at < moov);
            const int from = std::max(mdat + 4, at - 2100), to = std::min(moov, at + 2100);
            d.replace(from, to - from, QByteArray(to - from, '\0'));
        }
    } else if (damage != QLatin1String("none")) {
        const int from = damage == QLatin1String("head") ? 0 : mdat + (moov - mdat) / 5 * 2;
        const int run = damage == QLatin1String("head") ? 4096 : 65536;
        d.replace(from, run, QByteArray(run, '\0'));
    }
    if (!tablesAgree) {
        const int stsz = d.indexOf("stsz", moov);
        QVERIFY(stsz > moov);
        d[stsz + 15] = char(d[stsz + 15] + 1);
    }
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("wiped.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const QString saved = dir.filePath(QStringLiteral("saved"));
    Repair r;
    if (withSample) {
        r = RunProbe(damaged, saved, base + QStringLiteral("-ref.") + info.suffix());
    } else {
        const ProcessResult p = Run(Probe(), {QStringLiteral("repair"), damaged, saved}, 300000);
        r.exitCode = p.exitCode;
        r.err = p.err;
        r.partial = p.out.startsWith("partial\t");
        if (p.out.startsWith("repaired\t") || r.partial)
            r.output = QString::fromUtf8(p.out.mid(p.out.indexOf('\t') + 1).trimmed());
    }
    if (expect == QLatin1String("refused")) {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(said.toUtf8()) && r.output.isEmpty(), r.err.constData());
        return;
    }
    if (expect == QLatin1String("partial"))
        QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains(said.toUtf8()), r.err.constData());
    else
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    QVERIFY(!r.output.isEmpty());
    const Decoded decode = DecodeOnce(r.output, Complaints);
    QVERIFY2(decode.run.exitCode == 0 && decode.run.err.trimmed().isEmpty(), decode.run.err.constData());
    // (A movie that lacks a track has the others; one that lost pictures
    // keeps what survives, as a whole one.)
    if (expect == QLatin1String("partial") && said.startsWith(QLatin1String("Repaired without"))) {
        // The other tracks are there.
        QCOMPARE(Probed(r.output, QStringLiteral("a"), QStringLiteral("codec_type")), QStringLiteral("audio"));
        QCOMPARE(Probed(r.output, QStringLiteral("v"), QStringLiteral("codec_type")), QStringLiteral("video"));
        return;
    }
    if (!tablesAgree)
        return; // the walk with the sample: its own tests judge it

    // What survives: the packets whose bytes are the original's; of the
    // pictures, the groups from a surviving key picture on.
    QMap<int, int> surviving;
    QMap<int, qint64> survivingBytes;
    QMap<int, QByteArray> kinds;
    int videoStream = -1;
    bool groupWhole = false;
    for (const ProbedPacket& k : ProbedPackets(info.filePath())) {
        const bool intact = k.pos >= 0 && d.mid(int(k.pos), int(k.size)) == was.mid(int(k.pos), int(k.size));
        kinds[k.stream] = k.type;
        if (k.type == "video") {
            QVERIFY(videoStream < 0 || videoStream == k.stream);
            videoStream = k.stream;
            groupWhole = (groupWhole || k.key) && intact;
            surviving[k.stream] += groupWhole ? 1 : 0;
        } else {
            surviving[k.stream] += intact ? 1 : 0;
            survivingBytes[k.stream] += intact ? k.size : 0;
        }
    }
    for (auto it = kinds.constBegin(); it != kinds.constEnd(); ++it) {
        const QString map = QStringLiteral("0:%1").arg(it.key());
        const bool sound = it.value() != "video";
        const auto want = TimedHashes(info.filePath(), map, sound, true);
        const auto got = TimedHashes(r.output, map, sound, true);
        QVERIFY(!want.isEmpty() && !got.isEmpty());
        const QString stream = QStringLiteral("%1:%2").arg(sound ? QLatin1Char('a') : QLatin1Char('v')).arg(0);
        const QString codec = Probed(info.filePath(), stream, QStringLiteral("codec_name"));
        if (sound && codec.startsWith(QLatin1String("pcm_"))) {
            // PCM, in packets of the reader's own: a run of the bytes the
            // damaged file lists (the original's, and zeros where they were
            // wiped: silence), at least those that survive, that starts when
            // those bytes played in the original.
            const auto bytes = [&](const QString& file) {
                const QString raw = dir.filePath(QStringLiteral("sound.raw"));
                Run(QStringLiteral("ffmpeg"),
                    {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"),
                     QStringLiteral("-i"), file, QStringLiteral("-map"), map, QStringLiteral("-c"),
                     QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("data"), raw});
                return ReadAll(raw);
            };
            QByteArray all;
            for (const ProbedPacket& k : ProbedPackets(info.filePath()))
                if (k.stream == it.key() && k.pos >= 0)
                    all += d.mid(int(k.pos), int(k.size));
            const QByteArray kept = bytes(r.output);
            const int at = all.indexOf(kept);
            QVERIFY2(at >= 0 && kept.size() >= survivingBytes[it.key()],
                     qPrintable(QStringLiteral("%1 bytes kept at %2, %3 survive")
                                    .arg(kept.size())
                                    .arg(at)
                                    .arg(survivingBytes[it.key()])));
            const double perSecond = Probed(info.filePath(), stream, QStringLiteral("sample_rate")).toDouble()
                                     * Probed(info.filePath(), stream, QStringLiteral("channels")).toDouble()
                                     * Probed(info.filePath(), stream, QStringLiteral("bits_per_sample")).toDouble()
                                     / 8;
            QVERIFY(perSecond > 0);
            QVERIFY2(std::abs(got.first().second - (want.first().second + at / perSecond)) < 0.002,
                     qPrintable(QStringLiteral("the sound kept starts at %1 s, in the original at %2 s")
                                    .arg(got.first().second)
                                    .arg(want.first().second + at / perSecond)));
            continue;
        }
        QVERIFY2(got.size() == surviving[it.key()] && (damage == QLatin1String("none") || got.size() < want.size()),
                 qPrintable(QStringLiteral("stream %1: %2 of %3 frames kept, %4 survive")
                                .arg(it.key())
                                .arg(got.size())
                                .arg(want.size())
                                .arg(surviving[it.key()])));
        int at = 0;
        for (const auto& g : got) {
            while (at < want.size() && want[at].first != g.first)
                ++at;
            QVERIFY2(
                at < want.size(),
                qPrintable(QStringLiteral("stream %1: a frame the original lacks, or out of order").arg(it.key())));
            QVERIFY2(std::abs(g.second - want[at].second) < 0.002,
                     qPrintable(QStringLiteral("stream %1: a frame at %2 s, in the original at %3 s")
                                    .arg(it.key())
                                    .arg(g.second)
                                    .arg(want[at].second)));
        }
    }
}

void TestVideoMp4Rebuild::decodeCheckCoversTheWholeMovie_data()
{
    QTest::addColumn<QString>("original");
    // The share of the pictures (in decode order) from which three that are
    // no key picture are scrambled; negative: none.
    QTest::addColumn<double>("scrambledFrom");
    // The movie rebuilt from the recording cut at 90 % instead of the
    // original: "listed" as it is (its key pictures listed), "unlisted"
    // with its table of them taken out.
    QTest::addColumn<QString>("rebuilt");
    QTest::newRow("whole, closed groups") << "avc-interlaced.mp4" << -1.0 << "";
    // (Each stretch decoded after the first seconds starts at a key picture
    // that is no IDR picture here, or a CRA picture with leading pictures.)
    QTest::newRow("whole, open groups") << "avc-opengop.mp4" << -1.0 << "";
    QTest::newRow("whole, HEVC") << "hevc10-aac.mp4" << -1.0 << "";
    QTest::newRow("pictures in the last second scrambled") << "avc-interlaced.mp4" << 0.9 << "";
    // Without the table every sample counts as a sync sample: each stretch
    // is decoded from the key picture the check finds by its bytes.
    QTest::newRow("rebuilt, whole") << "avc-interlaced.mp4" << -1.0 << "unlisted";
    QTest::newRow("rebuilt, HEVC, whole") << "hevc10-aac.mp4" << -1.0 << "unlisted";
    QTest::newRow("rebuilt, pictures in the last second scrambled") << "avc-interlaced.mp4" << 0.9 << "unlisted";
    QTest::newRow("rebuilt, key pictures listed, whole") << "hevc10-aac.mp4" << -1.0 << "listed";
    QTest::newRow("rebuilt, key pictures listed, pictures in the last second scrambled")
        << "avc-interlaced.mp4" << 0.9 << "listed";
}

// The decode check of a repaired movie decodes its last seconds beside its
// first ones (a cut end is where a rebuild guesses): pictures that decode
// with errors there are told, and a whole movie tells none wherever the
// check starts decoding.
void TestVideoMp4Rebuild::decodeCheckCoversTheWholeMovie()
{
    QFETCH(QString, original);
    QFETCH(double, scrambledFrom);
    QFETCH(QString, rebuilt);
    QTemporaryDir dir;
    QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    if (!rebuilt.isEmpty()) {
        const QFileInfo info(orig);
        const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
        const Repair r =
            RunProbe(base + QStringLiteral("-cut90.") + info.suffix(), dir.filePath(QStringLiteral("saved")),
                     base + QStringLiteral("-ref.") + info.suffix());
        QVERIFY2(CompleteButTheCutFrame(r) && !r.output.isEmpty(), r.err.constData());
        orig = r.output;
    }
    QByteArray d = ReadAll(orig);
    QVERIFY(!d.isEmpty());
    if (!rebuilt.isEmpty()) {
        // (The movie box follows the media data.)
        const int table = d.indexOf("stss", d.lastIndexOf("moov"));
        if (rebuilt == QLatin1String("listed"))
            QVERIFY2(table >= 0, "the rebuilt movie lists no key pictures");
        else if (table >= 0)
            d.replace(table, 4, "free");
    }
    if (scrambledFrom >= 0) {
        QList<ProbedPacket> pictures;
        for (const ProbedPacket& k : ProbedPackets(orig))
            if (k.type == "video")
                pictures << k;
        QVERIFY(pictures.size() > 100);
        int scrambled = 0;
        for (int i = int(pictures.size() * scrambledFrom); i < pictures.size() && scrambled < 3; ++i) {
            const ProbedPacket& k = pictures[i];
            if (k.key || k.size < 200)
                continue;
            for (qint64 b = k.pos + 40; b < k.pos + k.size - 8; ++b)
                d[int(b)] = char(0x5a ^ (b * 37));
            ++scrambled;
        }
        QCOMPARE(scrambled, 3);
    }
    const QString movie = dir.filePath(QStringLiteral("checked.") + QFileInfo(orig).suffix());
    QVERIFY(WriteAll(movie, d));
    QString errors;
    QCOMPARE(CheckRepairedStreams(movie, true, &errors), QString());
    if (scrambledFrom < 0)
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
    else
        QVERIFY2(errors.contains(QLatin1String("decode with")), qPrintable(errors));
}

// H.264 restarted at an I picture that is no IDR picture after a group of
// pictures lost (and the leading pictures of that I picture, which needed
// it): rewritten from there on, every picture kept decodes as the original
// shows it, with no complaint. Recordings in CABAC and CAVLC, each
// restarted at its third and fourth key picture, and the settings table's
// open groups with a B pyramid, whose pictures as they were a decoder
// leaves out in part (their marking names pictures of the group lost).
void TestVideoMp4Rebuild::restartAtAnOpenGroupsIPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("key");     // of the key pictures, counted from 0; the group before it lost
    QTest::addColumn<bool>("needed"); // as they were, the pictures kept do not decode so
    for (const char* kind : {"cabac", "cavlc"})
        for (int key : {2, 3})
            QTest::newRow(qPrintable(QStringLiteral("%1 at key picture %2").arg(QLatin1String(kind)).arg(key)))
                << QStringLiteral("restart/%1.mp4").arg(QLatin1String(kind)) << key << false;
    QTest::newRow("open groups, B pyramid, at key picture 4") << QStringLiteral("avc-opengop.mp4") << 4 << true;
}

void TestVideoMp4Rebuild::restartAtAnOpenGroupsIPicture()
{
    QFETCH(QString, file);
    QFETCH(int, key);
    QFETCH(bool, needed);
    const QString path = SettingsFixtures() + QLatin1Char('/') + file;
    const QByteArray bytes = ReadAll(path);
    const QByteArray configBytes = AvcConfigOf(bytes);
    const auto* config = reinterpret_cast<const unsigned char*>(configBytes.constData());
    AvcRestart restart;
    QVERIFY(restart.Configure(config, uint64_t(configBytes.size())));
    QCOMPARE(restart.lengthBytes(), 4);

    // The stream as a decoder reads it alone: the parameter sets, the
    // pictures before the group lost, then the pictures from the key
    // picture on less its leading ones, rewritten (and as they were).
    QByteArray stream;
    for (int kind = 0, p = 5; kind < 2; ++kind) {
        const int n = kind == 0 ? uchar(config[p]) & 0x1f : uchar(config[p]);
        ++p;
        for (int i = 0; i < n; ++i) {
            const int size = uchar(config[p]) << 8 | uchar(config[p + 1]);
            stream += QByteArray("\0\0\0\1", 4) + QByteArray(reinterpret_cast<const char*>(config + p + 2), size);
            p += 2 + size;
        }
    }
    QByteArray asItWas = stream;
    const auto annexB = [](const QByteArray& sample) {
        QByteArray out;
        for (int p = 0; p + 4 <= sample.size();) {
            const int n = int(videotest::Be32(sample, p));
            out += QByteArray("\0\0\0\1", 4) + sample.mid(p + 4, n);
            p += 4 + n;
        }
        return out;
    };
    QList<ProbedPacket> packets;
    for (const ProbedPacket& k : ProbedPackets(path))
        if (k.type == "video")
            packets.append(k);
    QList<qint64> shown, kept; // times: of every picture, of those kept
    for (const ProbedPacket& k : packets)
        shown.append(k.pts.toLongLong());
    std::sort(shown.begin(), shown.end());
    qint64 keyShown = -1;
    int keys = -1, rewritten = 0;
    for (const ProbedPacket& k : packets) {
        keys += k.key ? 1 : 0;
        const QByteArray sample = bytes.mid(int(k.pos), int(k.size));
        if (keys < key - 1) {
            stream += annexB(sample);
            asItWas += annexB(sample);
            kept.append(k.pts.toLongLong());
            continue;
        }
        if (keys < key)
            continue;
        if (keyShown < 0)
            keyShown = k.pts.toLongLong();
        if (k.pts.toLongLong() < keyShown)
            continue;
        QByteArray out;
        const AvcRestart::Step step =
            restart.Next(reinterpret_cast<const unsigned char*>(sample.constData()), uint64_t(sample.size()), &out);
        QVERIFY2(step == AvcRestart::Step::Rewritten, qPrintable(QStringLiteral("picture %1").arg(rewritten)));
        ++rewritten;
        stream += annexB(out);
        asItWas += annexB(sample);
        kept.append(k.pts.toLongLong());
    }
    QVERIFY(keyShown >= 0 && rewritten > 10);
    std::sort(kept.begin(), kept.end());
    const QList<QByteArray> all = FramesOf(path, "v").value(0).hashes;
    QCOMPARE(all.size(), shown.size());
    QList<QByteArray> want;
    for (qint64 t : kept)
        want.append(all[shown.indexOf(t)]);

    QTemporaryDir dir;
    const auto decode = [&](const QByteArray& es, QByteArray* complaints) {
        const QString in = dir.filePath(QStringLiteral("stream.h264")), list = dir.filePath(QStringLiteral("f.md5"));
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write(es);
        f.close();
        const ProcessResult p = Run(QStringLiteral("ffmpeg"),
                                    {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                     QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("h264"),
                                     QStringLiteral("-i"), in, QStringLiteral("-f"), QStringLiteral("framemd5"), list});
        *complaints = p.err.trimmed();
        return FrameHashes(ReadAll(list));
    };
    QByteArray complaints;
    const QList<QByteArray> got = decode(stream, &complaints);
    QVERIFY2(complaints.isEmpty(), complaints.constData());
    QCOMPARE(got.size(), want.size());
    QVERIFY(got == want);
    if (needed) {
        const QList<QByteArray> raw = decode(asItWas, &complaints);
        QVERIFY(raw != want || !complaints.isEmpty());
    }
}

// What the restart does not rewrite: it is refused, and nothing written.
void TestVideoMp4Rebuild::restartRefusesWhatItCannotRewrite_data()
{
    QTest::addColumn<int>("picture"); // in decode order; -1 a sample cut short, -2 a length past its end
    QTest::newRow("the IDR picture") << 0;
    QTest::newRow("a P picture") << 11;
    QTest::newRow("a sample cut short") << -1;
    QTest::newRow("a length past its end") << -2;
}

void TestVideoMp4Rebuild::restartRefusesWhatItCannotRewrite()
{
    QFETCH(int, picture);
    QByteArray bytes;
    QList<ProbedPacket> packets;
    AvcRestart restart;
    QVERIFY(SmallOpenGroups(&bytes, &packets, &restart));
    const ProbedPacket& k = packets.value(picture >= 0 ? picture : 10);
    QVERIFY(k.pos > 0 && (picture >= 0 || k.key));
    QByteArray sample = bytes.mid(int(k.pos), int(k.size));
    if (picture == -1)
        sample.chop(int(k.size) - 3);
    if (picture == -2)
        sample[0] = char(0x7f);
    QByteArray out = "untouched";
    QCOMPARE(restart.Next(reinterpret_cast<const unsigned char*>(sample.constData()), uint64_t(sample.size()), &out),
             AvcRestart::Step::Failed);
    QCOMPARE(out, QByteArray("untouched"));
}

// An IDR picture after the restart ends it: that picture and those after
// it stay as they are.
void TestVideoMp4Rebuild::restartEndsAtTheNextIdrPicture()
{
    QByteArray bytes;
    QList<ProbedPacket> packets;
    AvcRestart restart;
    QVERIFY(SmallOpenGroups(&bytes, &packets, &restart));
    QVERIFY(packets.size() > 12 && packets[0].key && packets[10].key);
    QByteArray out;
    const auto next = [&](int k) {
        const QByteArray sample = bytes.mid(int(packets[k].pos), int(packets[k].size));
        return restart.Next(reinterpret_cast<const unsigned char*>(sample.constData()), uint64_t(sample.size()), &out);
    };
    QCOMPARE(next(10), AvcRestart::Step::Rewritten);
    QCOMPARE(next(11), AvcRestart::Step::Rewritten);
    QCOMPARE(next(0), AvcRestart::Step::Done); // the IDR picture
    QCOMPARE(next(12), AvcRestart::Step::Done);
}

void TestVideoMp4Rebuild::keyPicturesListedAsTheOriginal_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("damage");
    QTest::newRow("H.264, no movie box") << "avc720p60-aac.mp4"
                                         << "nomoov";
    QTest::newRow("HEVC, cut at half") << "hevc10-aac.mp4"
                                       << "cut50";
    QTest::newRow("H.264 beside four PCM tracks, cut at half") << "avc-s24x4.mov"
                                                               << "cut50";
}

// A movie rebuilt without a movie box lists its key pictures, so that a
// player seeks to them: the same pictures as the original lists (of those
// kept, in decode order), and the decode check, which now seeks to them,
// passes.
void TestVideoMp4Rebuild::keyPicturesListedAsTheOriginal()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(base + QLatin1Char('-') + damage + QLatin1Char('.') + info.suffix(),
                              out.path() + QStringLiteral("/saved"), base + QStringLiteral("-ref.") + info.suffix());
    QVERIFY2(CompleteButTheCutFrame(r) && !r.output.isEmpty(), r.err.constData());
    const QByteArray want = KeyFlags(info.filePath()), got = KeyFlags(r.output);
    QVERIFY2(got.size() * 3 >= want.size(), got.constData());
    QCOMPARE(got, want.left(got.size()));
}

// PCM samples of a sample video's sound tracks go into those tracks, each
// chunk into its own track's tables; a track given no samples is not
// written, and the row names it (the last tracks: a cut inside the first
// chunks of a round); a sample of a track the sample video lacks is refused.
void TestVideoMp4Rebuild::pcmTracksTabledApart()
{
    const QByteArray ref = ReadAll(SettingsFixtures() + QStringLiteral("/avc-s24x4-ref.mov"));
    const MovieDescription d =
        DescribeMovie(ByteView{reinterpret_cast<const unsigned char*>(ref.constData()), uint64_t(ref.size())}, false);
    QCOMPARE(std::count_if(d.tracks.begin(), d.tracks.end(),
                           [](const MovieDescription::TrackEntry& t) { return t.handler == "soun"; }),
             4);
    // A picture, a chunk of the first and the second track, a picture, a
    // shorter chunk of each.
    const QVector<RebuiltSample> samples{{false, 100}, {true, 3072, 0, 0}, {true, 3072, 0, 1},
                                         {false, 50},  {true, 1536, 0, 0}, {true, 1536, 0, 1}};
    const uint64_t start = 40, media = 100 + 3072 * 2 + 50 + 1536 * 2;
    const MovieBoxResult m = WriteMovieBox(samples, start, d);
    QVERIFY2(!m.moov.isEmpty(), qPrintable(m.reason));
    const ByteView moov{reinterpret_cast<const unsigned char*>(m.moov.constData()), uint64_t(m.moov.size())};
    const BoxTreeReport r = CheckMovieBox(moov, start, start + media);
    QVERIFY2(r.ok(), qPrintable(r.faults.join(QLatin1Char('\n'))));
    QCOMPARE(r.tracks.size(), 3);
    QCOMPARE(r.tracks[1].chunkOffsets, (QVector<uint64_t>{start + 100, start + 100 + 6144 + 50}));
    QCOMPARE(r.tracks[2].chunkOffsets, (QVector<uint64_t>{start + 100 + 3072, start + 100 + 6144 + 50 + 1536}));
    for (int t : {1, 2}) {
        QCOMPARE(r.tracks[t].samples, uint64_t(1536)); // 3-byte frames
        QCOMPARE(r.tracks[t].duration, uint64_t(1536));
    }
    QCOMPARE(TracksNotRebuilt(d, DescribeMovie(moov, false)),
             QStringLiteral("Repaired without its sound track 3 and its sound track 4: the 24-bit PCM sound of sound "
                            "track 3 is not rebuilt; the 24-bit PCM sound of sound track 4 is not rebuilt"));
    const MovieBoxResult fifth = WriteMovieBox({{false, 100}, {true, 3072, 0, 4}}, start, d);
    QVERIFY(fifth.moov.isEmpty() && !fifth.reason.isEmpty());
}

// Where the recording's own times are not known, its sound is judged
// against its pictures by where their samples lie: a movie whose pictures
// drift from the sound stored beside them is told apart from one that is in
// step, whatever its chunks (a camera's of 0.8 s, a muxer's of a frame or
// two, PCM's) and wherever its sound starts.
void TestVideoMp4Rebuild::soundJudgedBesideThePictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said"); // empty: in step
    QTest::newRow("a camera's chunks, in step") << "avc-cam10.mov"
                                                << "";
    QTest::newRow("a camera's chunks, each ten pictures 0.8 s late")
        << "avc-cam10-drift.mov"
        << "Repaired, but its sound plays 7.19 s early against its pictures from 1.60 s on";
    QTest::newRow("sound that starts 0.3 s after the pictures") << "avc-late3.mp4"
                                                                << "";
    QTest::newRow("PCM in chunks") << "avc-s24.mov"
                                   << "";
    QTest::newRow("variable frame rate, a pause") << "avc-vfr.mp4"
                                                  << "";
    // Chunks of 0.8 s, the sound of each before its pictures: the last
    // pictures, fewer than a chunk's, stored after the sound of a whole
    // chunk that outlasts them.
    QTest::newRow("the sound, then its pictures, to the end") << "../video-mp4-layout/chunked-hevc.mp4"
                                                              << "";
    // A muxer's frames of 8 kHz (128 ms), a picture or two between them,
    // playing a frame early against where they lie: named (a frame's
    // leeway is for a camera's chunks alone).
    QTest::newRow("8 kHz, a frame early")
        << "avc-aac8k-early.mp4"
        << "Repaired, but its sound plays 0.06 s early against its pictures from 0.00 s on";
}

void TestVideoMp4Rebuild::soundJudgedBesideThePictures()
{
    QFETCH(QString, file);
    QFETCH(QString, said);
    QCOMPARE(TimesShortfallOf(SettingsFixtures() + QLatin1Char('/') + file), said);
}

void TestVideoMp4Rebuild::everySettingByTheRule_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("expect"); // "whole", "partial", "refused" or "rule" (whichever keeps the rule)
    QTest::addColumn<QString>("said");   // what the status or the refusal names
    QTest::addColumn<QString>("fault");  // another known fault
    // Cuts a few bytes into the picture after a camera's chunk of AAC, or
    // into a frame inside such a chunk (the rows of such cuts below).
    static const char kCutsNearSound[] = "cutchunk1 cutchunk3 cutchunk6 cutchunk8 cutchunk16 cutaac1 cutaac5 cutaac15";
    const struct {
        const char* file;
        const char* damages;
        const char* expect;
        const char* said;
        const char* fault = nullptr; // a known fault, and what it is
    } cases[] = {
        {"hevc10-aac.mp4", "nomoov", "whole", ""},
        // A zeroed head took the first group of pictures: named, with its time.
        {"hevc10-aac.mp4", "zerohead", "partial",
         "Repaired, but 25 of its 120 pictures are lost, from 0.00 s to 0.84 s"},
        {"avc720p60-aac.mp4", "nomoov cut50", "whole", ""},
        {"avc-ac3.mp4", "nomoov", "partial", "Repaired without its sound: AC-3 sound is not rebuilt"},
        {"avc-opus.mp4", "nomoov", "partial", "Repaired without its sound: Opus sound is not rebuilt"},
        {"avc-alac.mov", "nomoov", "partial", "Repaired without its sound: ALAC sound is not rebuilt"},
        {"avc-mp3.mp4", "nomoov", "refused", "its MP3 sound is not rebuilt"},
        {"avc-s24.mov", "nomoov cut50", "whole", ""},
        {"avc-s24.mov", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost, from 0.00 s to 0.84 s"},
        {"hevc-s24.mov", "nomoov", "whole", ""},
        {"avc-s24x6.mov", "nomoov", "whole", ""}, // an "lpcm" sample
        // The first sound track whole, the second left out (the movie holds one).
        {"avc-2aac.mp4", "nomoov cut50", "partial",
         "Repaired without its second sound track: the AAC sound of sound track 2 is not rebuilt"},
        // With its own movie box: both sound tracks.
        {"avc-2aac.mp4", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost"},
        {"avc-fil.mp4", "nomoov cut50", "whole", ""},
        {"avc-filfirst.mp4", "nomoov", "whole", ""},
        {"avc-filfirst.mp4", "zerohead", "partial",
         "Repaired, but 25 of its 75 pictures are lost, from 0.00 s to 2.00 s"},
        {"avc-faststart.mp4", "zerohead", "whole", ""},
        // (Beside PCM: the zeros took only the movie box, and the media
        // data's header after it is read; no stretch plays early.)
        {"avc-s16fast.mov", "zerohead", "whole", ""},
        // (A shorter one, whose movie box is less: the zeros took its first
        // pictures, named, and the sound after them plays in step.)
        {"avc-s16fast2.mov", "zerohead", "rule", ""},
        // (Its movie box kept: the pictures the cut took are named.)
        {"avc-faststart.mp4", "cut90", "partial",
         "Repaired, but 12 of its 120 pictures are lost, from 3.59 s to 4.02 s"},
        // Subtitles between the pictures and the sound: taken out, and the
        // rest rebuilt whole (two zero bytes inside a sound frame pass for an
        // empty line).
        {"avc-text.mp4", "nomoov cut50", "partial", "Repaired without its subtitles"},
        // A camera's telemetry (GPMF records in a "gpmd" data track) between
        // them: left out as the subtitles are.
        {"avc-gpmd.mp4", "nomoov cut50", "partial", "Repaired without its telemetry"},
        // A zeroed head before the file's own movie box: the tracks that a
        // rebuild with the sample does not carry are kept from its tables.
        {"avc-text.mp4", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost"},
        {"avc-ac3.mp4", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost"},
        {"avc-gpmd.mp4", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost"},
        // 3GP beside a sample that starts its pictures a picture's time
        // later after its sound, and four and a half pictures later.
        {"mp4v-aac.3gp", "nomoov cut50", "whole", ""},
        {"h263-aac.3gp", "nomoov cut50", "whole", ""},
        {"mp4v-aac.3gp", "zerohead", "partial", "Repaired, but 12 of its 120 pictures are lost, from 0.00 s to 0.40 s"},
        {"h263-aac.3gp", "zerohead", "partial", "Repaired, but 12 of its 120 pictures are lost, from 0.00 s to 0.40 s"},
        {"mp4v-late.3gp", "nomoov", "whole", ""},
        // (Wiped without the movie box, each by the rule: the pictures lost
        // are named, their time estimated.)
        {"mp4v-late.3gp", "zero64k", "rule", ""},
        {"hevc10-aac.mp4", "zero64k", "rule", ""},
        // Variable frame rate, half a second without pictures, B pictures,
        // beside a sample of variable rate itself; with AAC and with PCM.
        {"avc-vfr.mp4", "nomoov cut90", "whole", ""},
        {"avc-vfr.mp4", "zerohead", "partial", "Repaired, but 25 of its 105 pictures are lost"},
        {"avc-vfr-s24.mov", "nomoov cut90", "whole", ""},
        // A run of zeros inside the media data (64 KiB; a fifth of a short
        // recording's), and a recording cut at 90 % (its movie box, at the
        // end, gone with the cut).
        {"hevc10-aac.mp4", "cut90", "whole", ""},
        {"avc720p60-aac.mp4", "cut90", "whole", ""},
        {"avc720p60-aac.mp4", "zero64k", "rule", ""},
        {"avc-s24.mov", "cut90", "whole", ""},
        {"hevc-s24.mov", "cut90", "whole", ""},
        {"avc-fil.mp4", "cut90", "whole", ""},
        {"avc-filfirst.mp4", "cut90", "whole", ""},
        {"avc-fil.mp4", "zero64k", "rule", ""},
        {"avc-filfirst.mp4", "zero64k", "rule", ""},
        {"avc-2aac.mp4", "zero64k cut90", "partial",
         "Repaired without its second sound track: the AAC sound of sound track 2 is not rebuilt"},
        {"mp4v-aac.3gp", "cut90", "whole", ""},
        {"h263-aac.3gp", "cut90", "whole", ""},
        // Zeros inside PCM's media data that break its interleaving: wiped,
        // not silence.
        // PCM after a wiped stretch plays early by the time the stretch took
        // (its bytes timed against the original's): no full repair.
        {"avc-s24.mov", "zero64k", "partial", "sound after the wiped stretch at byte"},
        // Known faults of a zeroed run, each said in the status.
        // (The key picture before the zeros is shown a picture early, the
        // picture shown before it lay in them: within the time the status
        // names as estimated.)
        {"hevc-s24.mov", "zero64k", "partial", "sound after the wiped stretch at byte"},
        // The index of MPEG-4 Visual or H.263 pictures and AAC frames steps
        // over a zeroed run (which cuts a key picture here, and the group
        // after it starts with the pictures before a key picture).
        {"mp4v-aac.3gp", "zero64k", "rule", ""},
        {"h263-aac.3gp", "zero64k", "rule", ""},

        // A dash camera's silent AAC, its frames closed with stale bits after
        // the end element.
        {"avc-camsnd.mp4", "nomoov cut50 cut90", "whole", ""},
        {"avc-camsnd.mp4", "zerohead", "partial", "Repaired, but 25 of its 50 pictures are lost"},
        {"avc-camsnd.mp4", "zero64k", "rule", ""},
        // Quiet rooms in PCM, the first sound chunk of its own size: the
        // zeros of silence are sound.
        {"avc-silent16.mov", "nomoov cut50", "whole", ""},
        // (The first sound ends at any whole frame, the picture before it at
        // any byte: a wiped stretch read there took pictures and put the
        // sound after it early.)
        {"avc-silent16at4.mov", "nomoov cut50", "whole", ""},
        {"avc-silent16at9.mov", "nomoov cut50", "whole", ""},
        {"avc-silent24.mov", "nomoov cut50", "whole", ""},
        {"avc-faint16.mov", "nomoov cut50", "whole", ""},
        {"avc-faint24.mov", "nomoov", "whole", ""},
        {"avc-lead16.mov", "nomoov cut50", "whole", ""},
        // 16-bit PCM: the group of the key picture a wiped stretch cut is
        // left out.
        {"avc-s16.mov", "nomoov", "whole", ""},
        {"avc-s16.mov", "zero64k", "partial", "sound after the wiped stretch at byte"},
        // Zeros inside a key picture: it and its group are left out, their
        // time kept, and the sound beside them whole; the pictures lost named.
        {"avc-s16hd.mov", "zerokey", "partial", "Repaired, but about 25 pictures were lost in wiped stretches"},
        // Four mono PCM tracks: beside a sample of one stereo track their
        // bytes are no stereo sound (they last twice the pictures' time):
        // the pictures alone, and the status says why. Beside a sample of
        // four, a chunk of each track in turn, as the sample stores them
        // (cut: the last round of chunks ends inside a track's chunk).
        {"avc-s24x4st.mov", "nomoov cut50", "partial", "its PCM sound does not fit the sample video's sound track"},
        {"avc-s24x4.mov", "nomoov cut50 cut90", "whole", ""},
        {"avc-s24x4.mov", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost"},
        // Pictures that begin with an SEI unit (interlaced; picture timing),
        // cut past the first seconds: the cut picture's SEI without its
        // slices is no sample.
        {"avc-interlaced.mp4", "cut90", "whole", ""},
        {"avc-picstruct.mp4", "cut90", "whole", ""},
        // Open groups of pictures after a hole: the leading pictures of the
        // CRA picture after it left out (HEVC); H.264 resumed at the first I
        // picture after a recovery point, rewritten from there as if the
        // recording began there, with its movie box and without.
        // (With the movie box kept, the pictures a hole took are named.)
        {"hevc10-aac.mp4", "hole64k", "partial", "Repaired, but 48 of its 120 pictures are lost, in 2 stretches"},
        {"avc-opengop.mp4", "hole64k", "partial", "pictures are lost, in 2 stretches"},
        {"avc-opengop.mp4", "zero64k", "rule", ""},
        // A fragmented recording with a hole inside a fragment.
        {"avc-frag.mp4", "hole64k", "partial", "pictures were lost in wiped stretches"},
        // A portrait recording: its pictures shown turned as the sample's
        // display matrix says.
        {"avc-rot90.mp4", "nomoov cut50", "whole", ""},
        {"avc-rot90.mp4", "zerohead", "partial", "Repaired, but 25 of its 120 pictures are lost"},
        // Chapters: named so, and after a zeroed head (which held their
        // samples) no track refers to the chapter track left out.
        {"avc-chap.mp4", "nomoov", "partial", "Repaired without its chapters: a chapter track (text) is not rebuilt"},
        {"avc-chap.mp4", "zerohead", "partial", "Repaired without its chapters: their samples all lay in wiped bytes"},
        // H.263 beside AAC at 22.05 kHz mono, 32 kb/s: fewer sound frames
        // than pictures, so that pictures follow pictures now and then.
        // (Cut in the AAC frame after its last whole picture: that picture
        // kept.)
        {"h263-22k.3gp", "nomoov cut50", "whole", ""},
        {"h263-22k.3gp", "zero64k", "rule", ""},
        // The sound ends before the pictures: the encoder's last frame, a
        // few bytes, between two pictures is no part of either, and the
        // pictures after it run on alone.
        {"h263-22kend.3gp", "nomoov cut50", "whole", ""},
        {"h263-22kend.3gp", "zero64k", "rule", ""},
        // Cuts inside the last pictures: the last whole picture (an 18-byte
        // one, before the picture the cut went through) and every byte of
        // PCM before the cut kept.
        {"avc-aac8k.mp4", "cut40", "whole", ""},
        {"avc-s16.mov", "cut48", "whole", ""},
        // The time a wiped stretch took, where the sample's interleaving
        // fits as well a few pictures more or less: the count that keeps
        // the key pictures a second apart.
        {"avc360-aac.mp4", "zero64k", "rule", ""},
        {"avc-aac8k.mp4", "zero64k", "rule", ""},
        // Zeros that end inside a key picture: the AAC frame after its rest
        // is not taken from where the picture's bytes look like a frame.
        {"avc360-aac.mp4", "zero64kat51", "rule", ""},
        // As cameras and phones record, each by the rule: a row that reads
        // Completed shows every picture at the recording's time and plays
        // the sound with them, and lost none; any other says what is off.
        // A camera's chunks: ten pictures, then the sound of their time.
        {"avc-cam10.mov", "nomoov cut50", "rule", ""},
        // Sound that starts after the pictures; a sample trimmed by stream
        // copy (its sound's edit skips into its media).
        {"avc-late3.mp4", "nomoov", "rule", ""},
        {"avc-trim.mp4", "nomoov", "rule", ""},
        // Samples cut from the recording's own seconds at a key picture
        // (their sound edits skip what the cut kept of the sound before it),
        // and one whose AAC a stream copy from 16 s on left skipping 1.6 s:
        // the recording's sound starts at its own encoder's delay.
        {"hevc-own44k.mp4", "nomoov", "whole", ""},
        {"avc-ss16.mp4", "nomoov", "whole", ""},
        // (With the sound starting 0.5 s after the pictures: the times the
        // sample gives its first picture and sound frame, which the movie
        // holds further on, tell it. The encoder's first frame, its name in
        // a fill element, which the sample lacks, ends the picture before it.)
        {"hevc-own44k-late.mp4", "nomoov", "whole", ""},
        // B pictures stored by an encoder's decode times that run ahead
        // of the least their order needs (by a picture's time, 80 ms): the
        // sound beside them is in step.
        {"avc-b12.mp4", "nomoov cut50", "whole", ""},
        {"avc-b12s16.mov", "nomoov cut50", "whole", ""},
        // A camera's chunks of 15 pictures, each after the sound of its
        // time: the pictures starting 0.4 s after the sound (the sample's
        // empty edit before them), the sound 1 s after the pictures (read
        // where no sound lies before the first pictures).
        {"avc-late04v.mov", "nomoov", "whole", ""},
        {"avc-late10first.mov", "nomoov", "whole", ""},
        {"avc-first15m16k.mov", "nomoov", "whole", ""},
        // (Beside samples of its own seconds whose sound edits skip what
        // the cut kept of the frames before it, less than an encoder's delay
        // can be: cut at a key picture, whose edits look uncut, the sound
        // placed by the sample's first frames found in the recording; cut a
        // millisecond after one, its video edit after that picture, and the
        // recording cut before the sample's seconds, the sound starts at an
        // encoder's delay, not at that skip.)
        {"avc-first15m16kat3.mov", "nomoov", "whole", ""},
        {"avc-first15m16kat6.mov", "nomoov", "whole", ""},
        {"avc-first15m16kat6.mov", "cut50", "rule", ""},
        // (Wiped inside a chunk of pictures: the pictures it took are named,
        // and no offset of the sound, which it did not touch.)
        // (The encoder's last AAC frame, 7 bytes of silence stored before
        // the last pictures, kept as a frame of its own.)
        {"avc-first15hd.mov", "zero64k", "partial", "Repaired, but about 26 pictures were lost in wiped stretches"},
        // (The encoder's first AAC frame, its name in a fill element, and
        // the next, whose shapes and gains the sample lacks, two frames.)
        {"avc-first15.mov", "nomoov", "rule", ""},
        // Variable frame rate, every seventh picture dropped and a stretch
        // at half the rate, wiped in the middle.
        // (Without the stretch, the last picture, after a dropped one, is
        // shown a picture early.)
        {"avc-vfr7.mp4", "zero64k", "rule", ""},
        {"hevc-vfr7.mp4", "zero64k", "rule", ""},
        {"avc-vfr7.mp4", "nomoov", "rule", "", "the last picture, after a dropped one, is shown a picture early"},
        {"hevc-vfr7.mp4", "nomoov", "rule", "", "the last picture, after a dropped one, is shown a picture early"},
        // A phone's sensor times, each picture 27 to 39 ms after the one
        // before (around 29.97 a second), stored as ffmpeg interleaves
        // them: each picture where the sound stored beside it puts it,
        // beside a sample of other such times, of the recording's own
        // seconds and of a constant rate. A constant rate beside a sample of
        // straying times stays constant (29.97 and 25 a second; cut, its last
        // pictures decoded after those the cut took, on the sample's mean
        // rate, said estimated); beside a sample of its own rate, exact.
        {"avc-wob.mp4", "nomoov cut50", "whole", ""},
        {"avc-wobown.mp4", "nomoov cut50", "whole", ""},
        {"avc-wobcon.mp4", "nomoov cut50", "whole", ""},
        {"avc-conwob.mp4", "nomoov cut50", "whole", ""},
        {"avc-con25wob.mp4", "nomoov", "whole", ""},
        {"avc-con25wob.mp4", "cut50", "partial",
         "Repaired, but from 0.00 s on the time of each picture is estimated (its pictures come at a varying rate)"},
        {"avc-con.mp4", "nomoov cut50", "whole", ""},
        // (In a camera's chunks of 15 pictures, the sound of their time
        // before them, the sound tells no picture's time but every
        // fifteenth: beside a sample of straying times, or of the
        // recording's own seconds, they are said estimated.)
        {"avc-wobcam15.mp4", "nomoov cut50", "partial",
         "Repaired, but from 0.00 s on the time of each picture is estimated (its pictures come at a varying rate)"},
        {"avc-wobcam15own.mp4", "nomoov cut50", "partial",
         "Repaired, but from 0.00 s on the time of each picture is estimated (its pictures come at a varying rate)"},
        // Beside a sample of a constant rate in the same chunks (15 a chunk,
        // the sound after them; 10, the sound before), the sound of each
        // chunk tells, to a frame, that the pictures drift off that rate:
        // each chunk's pictures spread over its time, said estimated. A
        // constant rate so stays on it, exact. PCM interleaved packet by
        // packet with the pictures places each of them, as AAC does.
        {"avc-wobcam15con.mp4", "nomoov cut50", "partial",
         "Repaired, but from 0.00 s on the time of each picture is estimated (its pictures come at a varying rate)"},
        {"avc-wobcam10firstcon.mp4", "nomoov cut50", "partial",
         "Repaired, but from 0.00 s on the time of each picture is estimated (its pictures come at a varying rate)"},
        {"avc-concam10first.mp4", "nomoov cut50", "whole", ""},
        {"avc-wob16con.mov", "nomoov cut50", "whole", ""},
        // Phones' QuickTime with a time code track: with the movie box kept,
        // the pictures a hole took are named with their time.
        {"hevc-tmcd.mov", "hole64k", "partial", "pictures are lost, from"},
        {"avc-tmcd.mov", "hole64k", "partial", "pictures are lost, from"},
        {"avc10-tmcd.mov", "hole64k", "partial", "pictures are lost, from"},
        {"hevc-tmcd.mov", "nomoov", "rule", ""},
        {"avc-tmcd.mov", "nomoov", "rule", ""},
        // 16-bit big-endian PCM with a hole: its zeros are silence.
        {"avc-s16be.mov", "hole64k", "rule", ""},
        // Cameras' chunks of 15 and 30 pictures, the sound of their time
        // after or before them, at 48 kHz (128 and 320 kb/s), 44.1 kHz and
        // 16 kHz mono, H.264 Baseline and HEVC with B pictures. Without the
        // movie box, each by the rule. With it kept (ahead of the media data
        // but in one), zeros at five places, each and all at once: every
        // picture and sound frame its tables list that the movie does not
        // play at its time is named, with when.
        {"avc-cam15.mp4", "nomoov cut50 hole4k15 hole4k30 hole4k50 hole4k70 hole4k85", "rule", ""},
        {"avc-cam15first.mp4", "nomoov cut50", "rule", ""},
        {"avc-cam30.mp4", "nomoov cut50", "rule", ""},
        {"avc-cam30first.mp4", "cut50", "rule", ""},
        {"avc-cam30first.mp4", "nomoov", "rule", ""},
        {"hevc-cam15.mp4", "cut50", "rule", ""},
        {"hevc-cam15.mp4", "nomoov", "rule", ""},
        // (16 kHz mono, its chunks of sound ending up to a frame before
        // their pictures' time, as they did in the recording: in step.)
        {"avc-cam10m16k.mp4", "nomoov", "whole", ""},
        {"avc-cam10end3.mp4", "nomoov", "whole", ""},
        // A zeroed head before a camera's first chunk of sound (which it
        // stores before the pictures it plays with): the sound before the
        // first pictures found is taken back, and what the zeros took of it
        // keeps its time and is named (the rows of a zeroed head further on).
        {"avc-cam10first.mp4", "nomoov cut50", "whole", ""},
        {"avc-cam10first.mp4", "zerohead", "rule", ""},
        // The sound 0.5 s late in such chunks beside a sample of its own
        // seconds from 2 s on: the times the sample gives its first picture
        // and its first sound frame, which the movie holds further on, tell
        // the sound's start (the chunks only within a frame), and the
        // pictures are not held for the frames the first chunk lacks. So
        // too in chunks shorter than the time it starts late, whose first
        // run of pictures has none before it, whole and cut.
        {"avc-late05first.mp4", "nomoov cut50", "whole", ""},
        {"avc-late05first10.mp4", "nomoov cut50", "whole", ""},
        // (Cut before the sample's seconds, nothing kept tells the start,
        // nor on which side of its run the camera stored each chunk: the
        // first chunk, short of the runs after it, read as after its run,
        // the least late reading, and said estimated.)
        {"avc-late05first10.mp4", "cutrun4", "partial",
         "Repaired, but the time its sound starts after its pictures (0.14 s) is estimated from how its camera stored"},
        // (Runs each before their sound, the sound ending before the
        // pictures: the media data opens and ends with pictures too, but the
        // first chunk of sound is no shorter than the rest: not late.)
        {"avc-cam10short.mp4", "nomoov", "whole", ""},
        // (But a last run no longer than the others, a cut's, after all the
        // sound kept: its only chunk of sound, after the first run, starts
        // the sound where that run ends, less the chunk's time, read as
        // after its run and said estimated.)
        {"avc-late05cam30.mp4", "cutrun2", "partial",
         "Repaired, but the time its sound starts after its pictures (0.48 s) is estimated from how its camera stored"},
        // (Cut inside its first chunk of pictures: no sound after them tells
        // how long they lasted, but they lasted at least as long as those
        // kept, and its sound falls short of that.)
        {"avc-late05first.mp4", "cutrun", "partial",
         "Repaired, but the time its sound starts after its pictures (0.32 s) is estimated from how its camera stored"},
        // (The sound not late, cut inside the first run: the sound kept
        // before it, its whole chunk's, outlasts the pictures kept, and
        // plays with them. Nothing kept tells that it did not start later,
        // as it may have: the start is said estimated, beside a sample of
        // the recording's own later seconds and beside another recording
        // in the camera's chunks, which show its rule but not where this
        // recording's sound starts.)
        {"avc-first15.mov", "cutrun", "partial",
         "Repaired, but the time its sound starts after its pictures (0.00 s) is estimated from how its camera stored"},
        {"avc-cam30first.mp4", "cutrun", "partial",
         "Repaired, but the time its sound starts after its pictures (0.00 s) is estimated from how its camera stored"},
        // (Beside a sample of the recording's own first seconds, which
        // begins with its first picture and its first sound frame: the
        // sample shows where the sound starts, late or not.)
        {"avc-late05own30first.mp4", "cutrun", "whole", ""},
        {"avc-own30first16k.mp4", "cutrun", "whole", ""},
        // (So too where the chunks tell it only to within a frame, and where
        // each chunk of sound follows its run: whole, cut inside the first
        // chunk, so that one run and one chunk are kept, and whole with too
        // few runs to tell.)
        {"avc-late05own30first.mp4", "nomoov cut50", "whole", ""},
        {"avc-late05own30.mp4", "nomoov cutrun", "whole", ""},
        // (So too where the first run holds none of the sound, cut, the
        // chunk before the second run short of it: that reads as a late
        // start, not as a pause to hold the pictures for, and the sample
        // shows when.)
        {"avc-late05own5first.mp4", "cut50", "whole", ""},
        // Such chunks whose last one holds a few pictures and the sound that
        // outlasts them, the encoder's last frame of a few bytes among it,
        // beside a sample of the recording's own seconds (ffmpeg's
        // interleave, whose counts of frames between two pictures tell
        // nothing of the chunks): every frame of the last chunk kept, the
        // last few bytes as a frame of their own (also where their gain is
        // none of the tone's frames'). (With the movie box ahead, a zeroed
        // head took the first chunk's first frames, named.)
        {"avc-own30first16k.mp4", "nomoov", "whole", ""},
        {"avc-own15first320.mp4", "nomoov", "whole", ""},
        {"avc-own15firsttone.mp4", "nomoov", "whole", ""},
        {"avc-own30first25.mp4", "nomoov", "whole", ""},
        {"avc-own30first25.mp4", "zerohead", "partial",
         "Repaired, but 7 of its 80 sound frames are lost, from 0.00 s to 0.38 s"},
        // Cut two pictures after a key picture: the picture after it is
        // shown after the two B pictures the cut took.
        {"avc-first15.mov", "cutkey", "whole", ""},
        // The same with 16-bit PCM. Stored before its pictures, the sound
        // of their time opens the media data (beside a sample of the same
        // chunks, and of ffmpeg's, cut from the recording's own seconds);
        // cut, the sound stored ahead of the pictures the cut took is kept
        // too. Stored after them, the recording's last picture lies before
        // the last chunk of sound, which lasts its run's pictures' time.
        {"avc-cam30firsts16.mov", "nomoov cut50 cutp1", "whole", ""},
        // (With its movie box ahead, a zeroed head took the file's type box
        // and the start of the movie box alone: the media data is whole.)
        {"hevc-cam15firsts16.mov", "nomoov cut50 zerohead", "whole", ""},
        {"hevc-cam15firsts16own.mov", "cut50", "whole", ""},
        {"avc-cam15s16own.mov", "nomoov", "whole", ""},
        // (Its pictures ending before its sound, whose last chunk holds
        // more than their time; the first picture after the sound opening
        // with a unit the sample lacks.)
        {"avc-cam15s16short.mov", "nomoov", "whole", ""},
        {"avc-noise30firsts16own.mov", "nomoov cut50", "whole", ""},
        // A zeroed head that took the movie box ahead and the start of the
        // first chunk of sound: the rest of that chunk is kept, ending
        // where its run of pictures ends (beside a sample of its own seconds
        // and, with B pictures, one of other noise).
        {"avc-noise30firsts16own.mov", "zerohead", "whole", ""},
        {"avc-noise15firstbs16.mov", "zerohead", "whole", ""},
        // (The first chunk of sound silence, so that the zeros run on
        // through all of it up to the first picture: the zeros before that
        // run as long as its time are its sound, and the sound after it plays
        // at its time, beside a sample of other noise and of its own seconds;
        // so too where only the movie box was lost, beside a sample of its
        // own seconds, whose chunks do not tell such a chunk from a wipe.)
        {"avc-noisesil15firsts16.mov", "zerohead nomoov cut50", "whole", ""},
        {"avc-noisesil15firsts16own.mov", "zerohead nomoov cut50", "whole", ""},
        // Sound 0.5 s after the pictures, its first chunk short of its run:
        // it starts where that run's time less the chunk's puts it.
        {"avc-noiselate15firsts16own.mov", "nomoov cut50", "whole", ""},
        // So too beside a sample of other noise whose sound starts as late;
        // but cut inside that run (no sound after it kept), its pictures
        // kept tell only how late the sound starts at least: said
        // estimated, the sound started as late as the sample's starts it
        // where that is later.
        {"avc-noiselate15firsts16cam.mov", "nomoov", "whole", ""},
        {"avc-noiselate15firsts16own.mov", "cutrun", "partial",
         "Repaired, but the time its sound starts after its pictures (0.26 s) is estimated from how its camera stored"},
        {"avc-noiselate15firsts16cam.mov", "cutrun", "partial",
         "Repaired, but the time its sound starts after its pictures (0.50 s) is estimated from how its camera stored"},
        // Chunks after their pictures with B pictures beside a sample of
        // ffmpeg's chunks: a run's last picture followed by as much sound as
        // the run lasts is a picture, not sound.
        {"avc-noise30bs16own.mov", "nomoov cut50", "whole", ""},
        // The same with its sound 0.5 s late: the first run (two chunks of
        // pictures without sound) ends with a P picture before a chunk of
        // sound that lasts the time of the next run's 15 pictures, half the
        // run's. From the picture on, those bytes would last no whole number
        // of pictures: the picture is kept, and every picture at its time.
        // Cut, the start of the sound is told by that run's 30 pictures.
        {"avc-noiselate15bs16own.mov", "nomoov", "whole", ""},
        {"avc-noiselate15bs16own.mov", "cut50", "partial",
         "Repaired, but the time its sound starts after its pictures (0.50 s) is estimated from how its camera stored"},
        // At 25 a second, 10 pictures a chunk: that chunk of sound lasts 7.5
        // pictures, no whole number of them, and the run's last picture is
        // still taken for sound. The run left, 19, is one short of two of
        // the other runs' 10: the status says the picture is lost.
        {"hevc-noiselate10bs16own25.mov", "nomoov", "partial",
         "Repaired, but its first run of 19 pictures is one short of its camera's chunks: the picture after them "
         "(about 0.76 s) was taken for sound and is lost, and pictures after it may be shown at other times",
         "the first run's last picture is taken for sound: the B pictures that refer to it do not decode"},
        // The last run after the last chunk of sound, to the end: pictures,
        // though the rest of the media data is whole sample frames. Cut in
        // the first picture of a run: the chunk before it ends there, the
        // run before it chained up to its last picture.
        {"hevc-noise10firstbs16own.mov", "nomoov cut50", "whole", ""},
        {"hevc-noise15firsts16own.mov", "nomoov cutrun", "whole", ""},
        // The same recording with each chunk's sound after its pictures, the
        // movie box ahead: its last run ends with a B picture before a last
        // chunk shorter than the run's time, which as sound would last the
        // time of the run without it. The picture fills the place its run's
        // picture order left free before the last picture shown: kept, and
        // the pictures after it in the order at their time.
        {"hevc-noise15bs16own.mov", "nomoov zerohead", "whole", ""},
        // Chunks of 15 and 30 pictures whose last chunk of sound holds 10
        // pictures' time, longer than eight of the sample's chunks (ffmpeg's
        // of PCM): before its pictures, the run before that chunk ends
        // with its last picture (not taken for sound); after them, the last
        // chunk ends the media data. PCM and AAC.
        {"hevc-noise15firstbs16short.mov", "nomoov cut50", "whole", ""},
        {"avc-noise30firsts16short.mov", "nomoov", "whole", ""},
        {"avc-noise15bs16short.mov", "nomoov", "whole", ""},
        {"hevc-noise30s16short.mov", "nomoov", "whole", ""},
        {"hevc-noise15firstbaacshort.mov", "nomoov", "whole", ""},
        {"hevc-noise30aacshort.mov", "nomoov", "whole", ""},
        // (Pictures after a loss up to the next key picture go with it.)
        {"avc-cam15.mp4", "hole4k5", "partial", "pictures are lost, in 3 stretches"},
        {"avc-cam15first.mp4", "hole4k5", "partial", "pictures are lost, in 2 stretches"},
        {"avc-cam30.mp4", "hole4k5", "partial", "pictures are lost, in 3 stretches"},
        {"avc-cam30first.mp4", "hole4k5", "partial", "sound frames are lost, in 3 stretches"},
        // (Small pictures beside 48 kHz sound: the zeros took only sound.)
        {"hevc-cam15.mp4", "hole4k5", "partial", "Repaired, but 65 of its 283 sound frames are lost, in 5 stretches"},
        // The first 4 KiB zeroed, with the movie box ahead of the media
        // data: the first chunk's first pictures lost, and the pictures
        // after them up to the next key picture, in the second chunk, which
        // starts at its time beside the first chunk's sound after them;
        // the first chunk's sound cut, its frames after the zeros kept and
        // played at their time, those lost named; a movie box of more than
        // 4 KiB (HEVC's), the media data's header after it read.
        {"avc-cam15.mp4", "zerohead", "partial",
         "Repaired, but about 20 pictures were lost in wiped stretches from 0.00 s on"},
        {"avc-cam15first.mp4", "zerohead", "partial",
         "Repaired, but 8 of its 95 sound frames are lost, from 0.00 s to 0.45 s"},
        {"avc-cam30first.mp4", "zerohead", "partial",
         "Repaired, but 2 of its 283 sound frames are lost, from 0.00 s to 0.02 s"},
        {"hevc-cam15.mp4", "zerohead", "whole", ""},
        // Zeros inside a chunk of sound alone: the frames they took named.
        {"avc-cam15.mp4", "hole4ksnd", "partial", "sound frames are lost, from"},
        {"avc-cam15first.mp4", "hole4ksnd", "partial", "sound frames are lost, from"},
        {"avc-cam30first.mp4", "hole4ksnd", "partial", "sound frames are lost, from"},
        {"hevc-cam15.mp4", "hole4ksnd", "partial", "sound frames are lost, from"},
        // (Zeros that end three bytes into a sound frame took it too.)
        {"avc-cam15.mp4", "holeedge", "partial", "sound frames are lost, from"},
        {"avc-cam15first.mp4", "holeedge", "partial", "sound frames are lost, from"},
        // 1 KiB zeroed at the start of a chunk of pictures: fewer zeros
        // than a wiped stretch elsewhere, but no picture begins with them:
        // repaired from its own tables, the pictures they took (with the
        // rest of their group) named with their time, every other one kept
        // at its time.
        {"avc-cam15.mp4", "hole1kchunk", "partial",
         "Repaired, but 15 of its 75 pictures are lost, from 3.60 s to 4.80 s"},
        {"avc-cam30first.mp4", "hole1kchunk", "partial",
         "Repaired, but 30 of its 75 pictures are lost, from 2.40 s to 4.80 s"},
        {"avc-cam15first.mp4", "hole1kchunk", "partial",
         "Repaired, but 10 of its 75 pictures are lost, from 2.40 s to 3.20 s"},
        {"avc-cam30.mp4", "hole1kchunk", "partial",
         "Repaired, but 15 of its 75 pictures are lost, from 4.80 s to 6.00 s"},
        // (HEVC with B pictures: the pictures shown before the next key
        // picture went with the lost group too.)
        {"hevc-cam15.mp4", "hole1kchunk", "partial",
         "Repaired, but 30 of its 75 pictures are lost, in 2 stretches from 2.32 s to 4.80 s"},
        // Mono at 16 kHz, cut: sound bytes that read as the head of a unit
        // the cut went through are sound where a picture follows them
        // whole chunks on. With delimiters (rebuilt from the log): the
        // pictures as they were (no re-timing for a cut recording's sound a
        // little shorter), the last sound up to the cut, no bytes of a
        // delimiter the cut went through.
        {"avc-s16m16k.mov", "nomoov cut50", "whole", ""},
        {"avc-aud16k.mov", "nomoov cut50", "whole", ""},
        // H.263 whose pictures begin at another time against its sound
        // than the sample's: the frames between them counted by its own
        // interleaving, learned from its first pictures. The encoder's last
        // frame (5 bytes of silence) between the last two pictures, after a
        // byte the sample's pictures never end with.
        {"h263-22kat3.3gp", "cut50", "whole", ""},
        // (Its first picture lies two sound frames in, the sample's one: it
        // starts a picture's time after the sound, and the sound ends with
        // the pictures.)
        {"h263-22kat3.3gp", "nomoov", "whole", ""},
        {"h263-22k10.3gp", "nomoov", "whole", ""},
        // From 30 to 24 pictures a second, no whole number of pictures at
        // the sample's first rate: each picture where the AAC frames stored
        // beside it put it.
        {"avc-30to24.mp4", "nomoov", "whole", ""},
        // Stereo AAC at 48 kHz beside mono at 44.1 kHz: the pictures and
        // the first track, the second named. (A frame of the first whose
        // last bytes pass for the start of one of the second's, but for its
        // gain, is kept whole.)
        {"avc-2aac44.mp4", "nomoov cut90", "partial",
         "Repaired without its second sound track: the AAC sound of sound track 2 is not rebuilt"},
        // Noise in cameras' chunks, 44.1, 48 and 16 kHz: bits inside an
        // AAC frame that pass for a frame's start a little before the next
        // frame's own start, whose shape and gain the sample shows, leave
        // every frame whole.
        {"avc-noise10k44.mp4", "nomoov", "whole", ""},
        {"avc-noise15first48k.mp4", "nomoov cut50", "whole", ""},
        // A zeroed head took the start of its first chunk of sound, stored
        // before the first run, whose first picture opens with the encoder's
        // information the sample (its own later seconds) never shows: that
        // chunk's frames after the zeros are kept at their time, the two
        // the zeros took named.
        {"avc-noise15first48k.mp4", "zerohead", "partial",
         "Repaired, but 2 of its 283 sound frames are lost, from 0.00 s to 0.02 s"},
        {"hevc-noise15first16k.mp4", "nomoov", "whole", ""},
        // (The last chunk of sound, before the last pictures, holds fewer
        // frames than the sample's interleaving tells: no two taken as one.)
        {"hevc-noise30first16k.mp4", "nomoov zerohead", "whole", ""},
        // (Silence beside a sample of its own seconds: the encoder's first
        // frame, not silence and longer than any of the sample's, is a
        // frame of its own, and so is each silent frame after it.)
        {"avc-silent10own.mp4", "nomoov", "whole", ""},
        {"avc-silent15own.mp4", "nomoov cut50", "whole", ""},
        // The encoder's first two AAC frames, which fit the sample's sizes
        // as well split at another place: the frames that do not decode
        // are named.
        {"hevc-noise48k320.mp4", "nomoov", "partial", "Repaired, but 2 of its sound frames do not decode",
         "the encoder's first two AAC frames split at another place than their own"},
        // Mono AAC at 16 and 22.05 kHz in cameras' chunks of 10, 15 and 30
        // pictures, the sound after or before them, beside samples of their
        // own seconds: the encoder's first frames, which the starts alone
        // take as one piece where the sound follows the pictures (at 16 kHz
        // the first three), are each a frame of its own, and the sound keeps
        // its time. Without the movie box, and with heads of 1, 2 and 4 KiB
        // zeroed inside a movie box that lies first.
        {"hevc-mono30b16kown.mp4", "nomoov zerohead1k zerohead2k zerohead", "whole", ""},
        {"avc-mono10b16kown.mp4", "nomoov zerohead1k zerohead2k", "whole", ""},
        {"avc-mono15first16kown.mp4", "nomoov", "whole", ""},
        {"hevc-mono30first22kown.mp4", "nomoov zerohead1k zerohead", "whole", ""},
        {"avc-mono15b22kown.mp4", "nomoov zerohead1k zerohead2k", "whole", ""},
        {"hevc-mono10firstb22kown.mp4", "nomoov", "whole", ""},
        // The movie box kept at the end and the sound stored before the
        // pictures: a head zeroed 1 or 2 KiB in took the first AAC frames,
        // fewer zeros than a wiped run elsewhere holds; they are named lost,
        // not kept as frames that do not decode.
        {"avc-mono15first16kown.mp4", "zerohead1k", "partial", "Repaired, but 3 of its 80 sound frames are lost"},
        {"avc-mono15first16kown.mp4", "zerohead2k", "partial", "Repaired, but 7 of its 80 sound frames are lost"},
        {"hevc-mono10firstb22kown.mp4", "zerohead1k", "partial", "Repaired, but 4 of its 109 sound frames are lost"},
        // Cut right after a whole picture that follows sound, inside the
        // next picture (whose first bytes the sample never shows): that
        // picture kept, in a camera's AAC chunks stored before 15 pictures
        // with B pictures (beside a sample of its own seconds) and between
        // ffmpeg's frames at 16 kHz. Cut inside the next one's length field
        // (0 to 7 bytes of it left: fewer than a unit's head holds), or a
        // few bytes into the sound frame after a picture, the picture
        // before the cut is whole and kept: beside ffmpeg's AAC and PCM, a
        // camera's AAC before or after its pictures and a camera's PCM.
        {"hevc-noise15firstb48own.mp4", "nomoov cutp2", "whole", ""},
        {"avc-noiseb16k.mp4", "nomoov cut50 cutp2", "whole", ""},
        {"avc-noiseb16k.mp4", "cutlen0 cutlen1 cutlen2 cutlen3 cutlen4 cutlen5 cutlen6 cutlen7 cutsnd3 cutsnd8",
         "whole", ""},
        {"hevc-noise15firstb48own.mp4", "cutlen1 cutlen4 cutlen6", "whole", ""},
        {"avc-cam10m16k.mp4", "cutlen2 cutlen5", "whole", ""},
        {"hevc-late15firsts16own.mov", "cutlen3 cutlen6", "whole", ""},
        {"avc-s16.mov", "cutsnd0 cutsnd5", "whole", ""},
        // Cut a few bytes into the picture after a camera's chunk of AAC
        // (into its length field or header, or a little on), or into a frame
        // inside such a chunk (fewer bytes than its first element's syntax
        // needs to be told a frame's start): the last whole frame before the
        // cut is kept at its time. Chunks of 10, 15 and 30 pictures, the
        // sound after or before them, at 16, 44.1 and 48 kHz.
        {"avc-cam10m16k.mp4", kCutsNearSound, "whole", ""},
        {"avc-cam10first.mp4", kCutsNearSound, "whole", ""},
        {"avc-noise10k44.mp4", kCutsNearSound, "whole", ""},
        {"avc-cam15.mp4", kCutsNearSound, "whole", ""},
        {"avc-cam15first.mp4", kCutsNearSound, "whole", ""},
        {"avc-cam30.mp4", kCutsNearSound, "whole", ""},
        {"avc-cam30first.mp4", kCutsNearSound, "whole", ""},
        {"hevc-noise30first16k.mp4", kCutsNearSound, "whole", ""},
        // PCM that starts 0.5 s late in a camera's chunks stored before their
        // pictures (the first chunk holds none), beside a sample of its own
        // seconds cut before the sound starts: the sound starts where the
        // sample's does after its cut; cut inside the sound after a run, the
        // run's last picture is kept.
        {"hevc-late15firsts16own.mov", "cut50 cutsound", "whole", ""},
        // The same beside a sample of its own seconds cut after the sound
        // started, the media data opening with a run of pictures that holds
        // none of it: the sound starts as the run its first chunk belongs to
        // ends, less that chunk's time. A whole chunk late (15 a chunk) with
        // each chunk before its run (the last chunk, longer than the runs,
        // tells so) or after it (the sound ending the media data tells so);
        // half a chunk late (30 a chunk, after); a chunk and a half (10 a
        // chunk, before: the second run's chunk short). Cut, the end tells
        // nothing, nor does a last chunk that lasts just its run's time; but
        // the sample's first picture and its first bytes of sound, where the
        // recording holds them, play as far apart as in the sample.
        {"hevc-late15firsts16own2.mov", "nomoov", "whole", ""},
        {"avc-late15s16own.mov", "nomoov cut50", "whole", ""},
        {"avc-late30s16own.mov", "nomoov cut50", "whole", ""},
        {"avc-late10firsts16own.mov", "nomoov", "whole", ""},
        {"avc-late15firsts16even.mov", "nomoov cut50", "whole", ""},
        // (Where the cut took the sample's first picture, the first chunk
        // lasting its run reads as well as a sound a whole run late, each
        // chunk before its run, as one not late, each after it: said
        // estimated.)
        {"hevc-late15firsts16own2.mov", "cut50", "partial",
         "Repaired, but the time its sound starts after its pictures (0.00 s) is estimated from how its camera stored"},
        // (Beside a sample stored in such chunks, whose sound starts as late,
        // the sample's edit starts it where the chunks do not tell.)
        {"avc-late15s16cam.mov", "nomoov cut50", "whole", ""},
        // Fewer zeros than a wiped stretch's, the movie box removed: at a
        // picture's start, inside a picture, inside a sound frame, across
        // the end of the sound and the next picture's start. A picture they
        // took is left out with the rest of its group, named with its time,
        // and what follows keeps its time; an AAC frame they took the inside
        // of is left out and named, its time kept; inside PCM they are
        // silence. (Zeros that AAC frames hold, their encoder's fill, and
        // PCM's silence in the rows above, are no damage; nor are the
        // slices of all-black pictures.)
        {"avc-cam10m16k.mp4", "zpic zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"avc-cam10first.mp4", "zpic zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"avc-cam15first.mp4", "zpic zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"hevc-cam15.mp4", "zpic zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"hevc10-aac.mp4", "zx", "partial", "pictures were lost in wiped stretches from"},
        {"avc-s16.mov", "zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"hevc-cam15firsts16.mov", "zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"hevc-noise15firsts16own.mov", "zpic zin zx", "partial", "pictures were lost in wiped stretches from"},
        {"avc-cam10m16k.mp4", "zsnd", "partial",
         "Repaired, but 1 of its 95 sound frames are lost, from 2.94 s to 3.01 s"},
        {"avc-cam10first.mp4", "zsnd", "partial",
         "Repaired, but 1 of its 283 sound frames are lost, from 2.99 s to 3.01 s"},
        {"avc-cam15first.mp4", "zsnd", "partial",
         "Repaired, but 1 of its 95 sound frames are lost, from 2.94 s to 3.01 s"},
        {"hevc-cam15.mp4", "zsnd", "partial",
         "Repaired, but 1 of its 283 sound frames are lost, from 2.99 s to 3.01 s"},
        {"hevc10-aac.mp4", "zsnd", "partial",
         "Repaired, but 1 of its 189 sound frames are lost, from 1.98 s to 2.01 s"},
        // Zeros inside a camera's chunk of AAC from the middle of a frame to
        // the middle of the third or the eighth after it: the frames they
        // took named, four or nine, no picture, and the frames after them
        // kept at their time.
        {"avc-cam10m16k.mp4", "zchunk", "partial",
         "Repaired, but 4 of its 95 sound frames are lost, from 3.20 s to 3.46 s"},
        {"avc-cam10first.mp4", "zchunk", "partial",
         "Repaired, but 4 of its 283 sound frames are lost, from 3.01 s to 3.09 s"},
        {"avc-cam15first.mp4", "zchunk", "partial",
         "Repaired, but 4 of its 95 sound frames are lost, from 2.94 s to 3.20 s"},
        {"hevc-cam15.mp4", "zchunk", "partial",
         "Repaired, but 4 of its 283 sound frames are lost, from 2.99 s to 3.07 s"},
        {"avc-cam10m16k.mp4", "zchunk8", "partial",
         "Repaired, but 9 of its 95 sound frames are lost, from 3.20 s to 3.78 s"},
        {"avc-cam10first.mp4", "zchunk8", "partial",
         "Repaired, but 9 of its 283 sound frames are lost, from 3.01 s to 3.20 s"},
        {"avc-cam15first.mp4", "zchunk8", "partial",
         "Repaired, but 9 of its 95 sound frames are lost, from 3.65 s to 4.22 s"},
        {"hevc-cam15.mp4", "zchunk8", "partial",
         "Repaired, but 9 of its 283 sound frames are lost, from 2.99 s to 3.18 s"},
        // Zeros inside a camera's last run of pictures, its sound stored
        // after them, the movie box removed: no picture after them counts
        // the pictures they took, named all the same, and the frames of
        // that run's chunk after them are kept at their time; where the
        // zeros took the chunk's first frame as well, the time of the frames
        // after them is estimated.
        {"avc-cam10m16k.mp4", "zlast", "partial", "pictures were lost in wiped stretches from"},
        {"avc-cam15.mp4", "zlast", "partial", "pictures were lost in wiped stretches from"},
        {"avc-cam10m16k.mp4", "zlastsnd zlastframe", "partial", "where its media data ends, is estimated"},
        {"avc-cam15.mp4", "zlastsnd zlastframe", "partial", "where its media data ends, is estimated"},
        // Zeros inside a camera's last chunk of sound, stored before its last
        // run of pictures, the movie box removed: the frames after them up to
        // that run are kept at their time, the encoder's last frame, of a few
        // bytes, one of its own (not taken into the frame before it), and
        // the frames the zeros took are named, how many and when (also where
        // the frames after them run on with gains beyond the sample's).
        {"avc-cam30first.mp4", "zlastchunk", "partial",
         "Repaired, but 7 of its 283 sound frames are lost, from 5.82 s to 5.97 s"},
        {"avc-cam30first.mp4", "zlastchunk5", "partial",
         "Repaired, but 7 of its 283 sound frames are lost, from 5.78 s to 5.93 s"},
        // Zeros from a camera's last pictures into its last chunk of 16-bit
        // PCM, stored after them up to the end of the media data, the movie
        // box removed: the rest of that chunk is kept, at the time its
        // pictures tell, the zeros of that chunk before it played as
        // silence and named (beside a sample of its own seconds and of the
        // camera's chunks, whose sound starts 0.5 s late). Where the sizes
        // of its pictures (HEVC with B pictures, the zeros from the middle
        // of the last one) do not tell how much of the chunk the zeros
        // took, the rest follows the sound before them, said to play early.
        {"avc-noise15bs16short.mov", "zlastpcm zlastpcm1", "partial",
         "Repaired, but the end of its sound lay in wiped bytes (zeros) from 3.60 s for about 0.13 s"},
        {"avc-noise30bs16own.mov", "zlastpcm zlastpcm1", "partial",
         "Repaired, but the end of its sound lay in wiped bytes (zeros) from 5.00 s for about 0.33 s"},
        {"avc-late15s16cam.mov", "zlastpcm zlastpcm1", "partial",
         "Repaired, but the end of its sound lay in wiped bytes (zeros) from 3.50 s for about 0.15 s"},
        {"hevc-noise15bs16own.mov", "zlastpcm1", "partial",
         "Repaired, but its sound after the wiped stretch at byte 1575953 plays early by the time the stretch took"},
        // (Zeros inside that chunk alone, the sound 0.5 s late beside a
        // sample of its own seconds: they took no picture, and all of them
        // play as the silence they are, the rest of the chunk at its time.)
        {"avc-late15s16own.mov", "zinpcm", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 3.59 s for 0.17 s: it plays as silence there"},
        {"avc-late30s16own.mov", "zinpcm", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 3.17 s for 0.34 s: it plays as silence there"},
        {"avc-black.mp4", "nomoov", "whole", ""},
        {"hevc-black.mp4", "nomoov", "whole", ""},
        {"avc-s16.mov", "zsnd", "rule", ""},
        {"hevc-cam15firsts16.mov", "zsnd", "rule", ""},
        {"hevc-noise15firsts16own.mov", "zsnd", "rule", ""},
        // Zeros that took a small picture's start beside ffmpeg's
        // interleaving of AAC (the rest of it read as sound frames), or the
        // start of a picture beside PCM (the rest of it read as sound):
        // named partial, but the pictures that decode from it are kept.
        {"hevc10-aac.mp4", "zpic zin", "rule", "", "the rest of a picture whose start zeros took read as AAC frames"},
        {"avc-s16.mov", "zpic", "rule", "", "the rest of a picture whose start zeros took read as PCM"},
        {"hevc-cam15firsts16.mov", "zpic", "rule", "", "the rest of a picture whose start zeros took read as PCM"},
        // HEVC beside PCM as ffmpeg interleaves them, 4 KiB zeroed across
        // the end of a packet of sound and the start of the picture after
        // it: the walk goes on after the zeros, at the first picture that
        // whole packets of sound lead on from to the next. Where nothing of
        // the recording follows the zeros (other bytes to the end), what
        // was left out is named.
        {"hevc-noises16.mov", "nomoov", "whole", ""},
        {"hevc-noises16.mov", "z4kpic", "partial", "pictures were lost in wiped stretches from",
         "the PCM between the rest of the picture the zeros took and the next picture found is left out unnamed"},
        {"hevc-noises16.mov", "z4kjunk", "partial", "after a wiped stretch, were left out"},
        // HEVC with B pictures in a camera's chunks, each chunk's PCM before
        // its 15 pictures, beside a sample of its own seconds: the last
        // chunk of sound, shorter than the others, lies between the last two
        // runs; the run before it ends where the last run begins whole
        // sample frames after it and reaches the end.
        {"hevc-noise15firstbs16own.mov", "nomoov zerohead", "whole", ""},
        // The movie box kept and 4 KiB zeroed inside PCM whose sound is not
        // silent around them: named, with when and how long. Zeros inside
        // silence, faint sound between its bursts and the silence a fade
        // reaches are no damage. (Zeros inside AAC: the -hole4ksnd rows.)
        {"hevc-noise15firstbs16own25.mov", "zpcm4k", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 3.01 s for 0.02 s: it plays as silence there"},
        {"hevc-noise15firstbs16own25.mov", "zpcmend", "partial", "its sound lay in wiped bytes (zeros) from"},
        {"avc-s16.mov", "zpcm4k", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 1.99 s for 0.02 s: it plays as silence there"},
        {"avc-silent16.mov", "zpcm4k", "whole", ""},
        {"avc-faint16.mov", "zpcm4k", "whole", ""},
        {"avc-fade16.mov", "zpcm4k nomoov", "whole", ""},
        // The movie box removed too, and 4 KiB zeroed inside a camera's
        // chunk of PCM noise (its first or one in the middle), the sound
        // before its pictures or after them: beside a sample of the
        // recording's own seconds, whose chunks are ffmpeg's smaller ones,
        // the chunk is kept whole at its time (not left out, with the sound
        // after it early); beside one of the camera's chunks too. The zeros
        // named, as with the movie box kept.
        {"hevc-noise15firstbs16own25.mov", "z4kpcm1", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 0.14 s for 0.02 s: it plays as silence there"},
        {"hevc-noise15firstbs16own25.mov", "z4kpcmmid", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 3.30 s for 0.02 s: it plays as silence there"},
        {"avc-noise30firsts16own.mov", "z4kpcm1", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 0.28 s for 0.02 s: it plays as silence there"},
        {"avc-noise30bs16own.mov", "z4kpcm1", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 0.23 s for 0.02 s: it plays as silence there"},
        {"avc-noise30bs16own.mov", "z4kpcmmid", "partial",
         "Repaired, but its sound lay in wiped bytes (zeros) from 3.50 s for 0.02 s: it plays as silence there"},
        {"hevc-cam15firsts16.mov", "z4kpcm1 z4kpcmmid", "partial", "its sound lay in wiped bytes (zeros) from"},
        // Zeros from the file's first byte over the movie box ahead of the
        // media data, the media data's header and the start of the
        // encoder's first AAC frame, stored ahead of the first picture (as
        // ffmpeg interleaves them): that frame named lost, and the sound
        // kept played at its own time, not a frame early; zeros that end
        // where that frame begins keep it whole (also fewer than 4 KiB, a
        // movie box under 16 kHz sound). Beside 48 kHz, 44.1 kHz and 16 kHz,
        // H.264 and HEVC, samples of other noise and of the recording's own
        // seconds; zeros into the first picture (the H.264 encoder's note
        // ahead of its slices; HEVC's slice, the pictures up to the next key
        // picture named lost).
        {"avc-noise48k320fast.mp4", "zheadmdat", "whole", ""},
        {"avc-noise48k320fast.mp4", "zhead3 zheadhalf zheadend zheadpic", "partial",
         "Repaired, but 1 of its 283 sound frames are lost, from 0.00 s to 0.02 s"},
        {"hevc-noise44fast.mp4", "zheadmdat", "whole", ""},
        {"hevc-noise44fast.mp4", "zhead3 zheadend", "partial",
         "Repaired, but 1 of its 260 sound frames are lost, from 0.00 s to 0.02 s"},
        {"hevc-noise44fast.mp4", "zheadpic", "partial", "pictures were lost in wiped stretches from 0.00 s on"},
        {"hevc-noise16kfast.mp4", "zhead3 zheadend", "partial",
         "Repaired, but 1 of its 95 sound frames are lost, from 0.00 s to 0.06 s"},
        {"avc-noise16kfast.mp4", "zheadmdat", "whole", ""},
        {"avc-noise16kfast.mp4", "zheadhalf zheadpic", "partial",
         "Repaired, but 1 of its 80 sound frames are lost, from 0.00 s to 0.06 s"},
    };
    for (const auto& c : cases)
        for (const QString& damage : QString::fromLatin1(c.damages).split(QLatin1Char(' ')))
            QTest::newRow(qPrintable(QStringLiteral("%1 -%2").arg(QLatin1String(c.file), damage)))
                << QString::fromLatin1(c.file) << damage << QString::fromLatin1(c.expect) << QString::fromLatin1(c.said)
                << QString::fromLatin1(c.fault ? c.fault : "");
}

// Where the movie box lies among the file's top-level boxes (AT and SIZE
// left as they are where there is none).
void FindMovieBox(const QByteArray& d, qint64* at, qint64* size)
{
    for (qint64 p = 0; p + 8 <= d.size();) {
        const qint64 box = videotest::Be32(d, int(p));
        if (box < 8)
            break;
        if (d.mid(int(p) + 4, 4) == "moov")
            *at = p, *size = box;
        p += box;
    }
}

// Each setting, damaged, rebuilt with a sample of the same settings: either
// the rebuilt movie holds every track of the original, every surviving
// picture and sound packet equal to the original's and at its time, no
// foreign picture, no decode error, and the kept duration, and it is reported
// repaired; or the probe names what is missing and does not report it
// repaired. A row of the table goes to the test's output (TABLE lines).
// Each stretch of sound frames a status names lost ("N of its M sound
// frames are lost, from X s to Y s"), against the original's frames (their
// times as played), those the movie kept and those the damage left whole:
// the frames the original plays then are not in the movie, and those it
// plays just before and after them are, where they survive. Empty where
// each stretch holds, else what does not. (Not where the status says the
// time of its sound is estimated, nor of a stretch from 0 s where an
// encoder's first frame was lost, which plays before the movie starts: it
// is named with the sound it began.)
QString LostSoundMisnamed(const QByteArray& told, const StreamFrames& want, const QVector<bool>& keptAt,
                          const QVector<bool>& survives)
{
    static const QRegularExpression lostSound(
        QStringLiteral("(\\d+) of its \\d+ sound frames are lost, from ([0-9.]+) s to ([0-9.]+) s"));
    if (told.contains("the time of its sound"))
        return QString();
    const QList<double>& t = want.times;
    const double frame = t.size() > 1 ? (t.last() - t.first()) / (t.size() - 1) : 0.02;
    bool delayLost = false;
    for (int j = 0; j < t.size() && t[j] < 0; ++j)
        delayLost = delayLost || !keptAt.value(j);
    for (auto m = lostSound.globalMatch(QString::fromUtf8(told)); m.hasNext();) {
        const QRegularExpressionMatch named = m.next();
        const double from = named.captured(2).toDouble(), to = named.captured(3).toDouble();
        if (delayLost && from < 0.006)
            continue;
        int firstIn = -1, lastIn = -1;
        for (int j = 0; j < t.size(); ++j)
            if (t[j] >= from - 0.006 && t[j] + frame <= to + 0.006) {
                firstIn = firstIn < 0 ? j : firstIn;
                lastIn = j;
            }
        QString wrong;
        if (firstIn < 0)
            wrong = QStringLiteral("no frame of the original plays then");
        for (int j = std::max(0, firstIn); firstIn >= 0 && j <= lastIn && wrong.isEmpty(); ++j)
            if (keptAt.value(j))
                wrong = QStringLiteral("the frame at %1 s is kept").arg(t[j]);
        if (wrong.isEmpty() && firstIn > 0 && survives.value(firstIn - 1) && !keptAt.value(firstIn - 1)
            && t[firstIn - 1] >= 0)
            wrong = QStringLiteral("the frame before, at %1 s, is lost too").arg(t[firstIn - 1]);
        if (wrong.isEmpty() && lastIn >= 0 && lastIn + 1 < t.size() && survives.value(lastIn + 1)
            && !keptAt.value(lastIn + 1))
            wrong = QStringLiteral("the frame after, at %1 s, is lost too").arg(t[lastIn + 1]);
        if (!wrong.isEmpty())
            return QStringLiteral("it names sound frames lost from %1 s to %2 s, but %3")
                .arg(named.captured(2), named.captured(3), wrong);
    }
    return QString();
}

void TestVideoMp4Rebuild::everySettingByTheRule()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(QString, expect);
    QFETCH(QString, said);
    QFETCH(QString, fault);
    const QByteArray knownFault = fault.toUtf8();
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString orig = info.filePath();
    const QString damaged = base + QLatin1Char('-') + damage + QLatin1Char('.') + info.suffix();
    const QString sample = base + QStringLiteral("-ref.") + info.suffix();
    QVERIFY(QFileInfo::exists(damaged) && QFileInfo::exists(sample));
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(damaged, out.path() + QStringLiteral("/saved"), sample);
    const QByteArray told = r.err.trimmed();
    const QString status = r.exitCode == 0 && !r.partial ? QStringLiteral("Completed")
                           : r.partial                   ? QStringLiteral("partial: ") + QString::fromUtf8(told)
                                                         : QStringLiteral("refused: ") + QString::fromUtf8(told);

    // What of the original survives: its packets whose bytes the damaged
    // file still holds (where the original's movie box was taken out, the
    // bytes after it moved back by its size); of the pictures, those of a
    // group whose key picture and every picture before them survive, and of
    // those shown before their key picture (an open group's, which need the
    // group before), those whose group before survives whole too.
    const QByteArray was = ReadAll(orig), now = ReadAll(damaged);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(was, &moovAt, &moovSize);
    // (Zeros from the file's first byte: "zerohead" (4 KiB, or "zerohead1k"
    // and "zerohead2k"), and "zhead..." up to a place in the encoder's first
    // sound frame or the first picture.)
    const bool headZeroed = damage.startsWith(QLatin1String("zerohead")) || damage.startsWith(QLatin1String("zhead"));
    const bool withoutMoov = !headZeroed && damage != QLatin1String("cut90")
                             && !damage.startsWith(QLatin1String("zpcm")) && !damage.startsWith(QLatin1String("hole"));
    const auto intact = [&](const ProbedPacket& k) {
        const qint64 at = k.pos - (withoutMoov && moovAt >= 0 && moovAt < k.pos ? moovSize : 0);
        return k.pos >= 0 && at >= 0 && at + k.size <= now.size()
               && now.mid(int(at), int(k.size)) == was.mid(int(k.pos), int(k.size));
    };
    const QList<ProbedPacket> packets = ProbedPackets(orig);
    int survivingPictures = 0, pictures = 0;
    {
        bool groupWhole = false, groupBeforeWhole = false;
        qint64 keyShown = 0;
        int videoStream = -1;
        for (const ProbedPacket& k : packets) {
            if (k.type != "video" || (videoStream >= 0 && k.stream != videoStream))
                continue;
            videoStream = k.stream;
            if (k.key) {
                groupBeforeWhole = groupWhole;
                groupWhole = true;
                keyShown = k.pts.toLongLong();
            }
            groupWhole = groupWhole && intact(k);
            const bool leading = !k.key && !k.pts.isEmpty() && k.pts.toLongLong() < keyShown;
            survivingPictures += groupWhole && (!leading || groupBeforeWhole) ? 1 : 0;
            ++pictures;
        }
    }
    // (Sound between a wiped head and the first picture survives too: the
    // file's own movie box tells where its frames lie.)
    QMap<int, int> survivingSound, listedSound; // by stream index
    QMap<int, qint64> survivingBytes;
    QMap<int, QVector<bool>> soundSurvives; // each packet listed
    for (const ProbedPacket& k : packets)
        if (k.type == "audio")
            soundSurvives[k.stream].append(intact(k));
    for (const ProbedPacket& k : packets)
        if (k.type == "audio") {
            ++listedSound[k.stream];
            if (intact(k)) {
                ++survivingSound[k.stream];
                survivingBytes[k.stream] += k.size;
            }
        }

    const QList<StreamFrames> wantPictures = FramesOf(orig, "v");
    const QList<StreamFrames> wantSound = FramesOf(orig, "a");
    QVERIFY(!wantPictures.isEmpty() && !wantPictures[0].hashes.isEmpty());
    const StreamFrames& want = wantPictures[0];
    SettingOutcome row;
    row.cells << original << damage;
    const bool made = !r.output.isEmpty() && QFileInfo::exists(r.output);
    if (!made) {
        row.cells << QStringLiteral("0/%1").arg(survivingPictures) << QStringLiteral("0");
        for (auto it = listedSound.constBegin(); it != listedSound.constEnd(); ++it)
            row.cells << QStringLiteral("0/%1").arg(survivingSound.value(it.key()));
        row.cells << QStringLiteral("-") << QStringLiteral("-");
        if (r.exitCode == 0)
            row.faults << QStringLiteral("repaired without an output");
    } else {
        QByteArray errors;
        const QList<StreamFrames> gotPictures = FramesOf(r.output, "v", &errors);
        const QList<StreamFrames> gotSound = FramesOf(r.output, "a");
        const StreamFrames got = gotPictures.value(0);
        // Pictures: each at the original's time, once the first one is
        // placed where the original shows it.
        const double frame =
            want.times.size() > 1 ? (want.times.last() - want.times.first()) / (want.times.size() - 1) : 0.04;
        int equal = 0, extra = 0;
        const int first = got.hashes.isEmpty() ? -1 : want.hashes.indexOf(got.hashes.first());
        const double shift = first >= 0 ? want.times[first] - got.times.first() : 0;
        for (int i = 0; i < got.hashes.size(); ++i) {
            if (!want.hashes.contains(got.hashes[i])) {
                ++extra;
                continue;
            }
            for (int j = 0; j < want.hashes.size(); ++j)
                if (want.hashes[j] == got.hashes[i] && std::abs(want.times[j] - got.times[i] - shift) < frame / 2) {
                    ++equal;
                    break;
                }
        }
        row.cells << QStringLiteral("%1/%2").arg(equal).arg(survivingPictures) << QString::number(extra);
        // A movie that reads Completed lost no picture of the recording
        // (but those a cut took off its end, which no repair can know).
        if (r.exitCode == 0 && !r.partial && !damage.startsWith(QLatin1String("cut")) && survivingPictures < pictures)
            row.faults << QStringLiteral("%1 of %2 pictures lost, and it reads Completed")
                              .arg(pictures - survivingPictures)
                              .arg(pictures);
        // (A cut's last pictures, whose B-picture neighbours are gone, at
        // their own times too.)
        // (Though no surviving picture is left out: every one decodes.)
        // (Each kept where it survives, but shown at another time: a fault
        // of the times, which the status may name.)
        if (extra > 0 || equal < got.hashes.size() || equal < survivingPictures
            || got.hashes.size() < survivingPictures)
            (extra > 0 || got.hashes.size() < survivingPictures ? row.faults : row.picturesOff)
                << QStringLiteral("pictures: %1 at their time of %2 kept, %3 foreign, %4 survive")
                       .arg(equal)
                       .arg(got.hashes.size())
                       .arg(extra)
                       .arg(survivingPictures);
        // Sound, track by track: the packets as stored, a run of the
        // original's; PCM (stored in other chunks) as its bytes.
        int track = 0;
        for (auto it = listedSound.constBegin(); it != listedSound.constEnd(); ++it, ++track) {
            const StreamFrames& a = wantSound.value(track);
            if (track >= gotSound.size()) {
                row.cells << QStringLiteral("not rebuilt");
                continue;
            }
            const bool pcm = Probed(orig, QStringLiteral("a:%1").arg(track), QStringLiteral("codec_name"))
                                 .startsWith(QLatin1String("pcm_"));
            if (pcm) {
                const auto bytes = [](const QString& file, int k) {
                    QTemporaryDir d;
                    const QString raw = d.filePath(QStringLiteral("sound.raw"));
                    Run(QStringLiteral("ffmpeg"),
                        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                         QStringLiteral("-i"), file, QStringLiteral("-map"), QStringLiteral("0:a:%1").arg(k),
                         QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("data"),
                         raw});
                    return ReadAll(raw);
                };
                // Runs of the bytes the damaged file holds of the
                // original's packets, in its order (the original's, and
                // zeros where they were wiped: silence, which is kept),
                // one where nothing was lost; after a hole, the sound after
                // it: each found from its first bytes on after the run
                // before, and as long as it goes on equal.
                QByteArray all;
                for (const ProbedPacket& k : packets)
                    if (k.stream == it.key() && k.pos >= 0) {
                        const qint64 at = k.pos - (withoutMoov && moovAt >= 0 && moovAt < k.pos ? moovSize : 0);
                        all += at >= 0 && at + k.size <= now.size() ? now.mid(int(at), int(k.size))
                                                                    : was.mid(int(k.pos), int(k.size));
                    }
                const QByteArray kept = bytes(r.output, track);
                // Each run played where the original plays its bytes, at
                // the pictures' shift (within 45 ms): bytes counted in time
                // from the first packet of each.
                const QString stream = QStringLiteral("a:%1").arg(track);
                const double perSecond = Probed(orig, stream, QStringLiteral("sample_rate")).toDouble()
                                         * Probed(orig, stream, QStringLiteral("channels")).toDouble()
                                         * Probed(orig, stream, QStringLiteral("bits_per_sample")).toDouble() / 8;
                const double wasFrom = a.times.value(0), nowFrom = gotSound[track].times.value(0);
                double worst = 0;
                bool run = !kept.isEmpty();
                for (int i = 0, from = 0; run && i < kept.size();) {
                    const int head = std::min(1024, int(kept.size()) - i);
                    const int at = all.indexOf(kept.mid(i, head), from);
                    run = at >= 0;
                    int n = head;
                    while (run && i + n < kept.size() && at + n < all.size() && kept[i + n] == all[at + n])
                        ++n;
                    if (run && perSecond > 0) {
                        const double off = (wasFrom + at / perSecond) - (nowFrom + i / perSecond) - shift;
                        worst = std::abs(off) > std::abs(worst) ? off : worst;
                    }
                    i += n, from = at + n;
                }
                if (std::abs(worst) > kSoundStep)
                    row.soundOff << QStringLiteral("sound track %1 plays %2 s %3 against the pictures")
                                        .arg(track + 1)
                                        .arg(std::abs(worst))
                                        .arg(worst > 0 ? QStringLiteral("early") : QStringLiteral("late"));
                row.cells << QStringLiteral("%1/%2 bytes").arg(run ? kept.size() : 0).arg(survivingBytes[it.key()]);
                if (!run || kept.size() < survivingBytes[it.key()])
                    (run ? row.shortfalls : row.faults)
                        << QStringLiteral("sound track %1: %2 bytes, runs of the original's in its order: %3")
                               .arg(track + 1)
                               .arg(kept.size())
                               .arg(run ? QStringLiteral("yes") : QStringLiteral("no"));
                continue;
            }
            // The packets as stored: runs of the original's, in its order,
            // none twice, none foreign, each at the original's time once the
            // first kept is placed where the original plays it (after a
            // hole too: its time kept), and together every packet that
            // survives but two (the encoder's first frames, a frame the walk
            // cannot end, beside a hole). Two runs meet only where packets
            // were lost between them.
            const QList<QByteArray>& b = gotSound[track].hashes;
            const QList<double>& bt = gotSound[track].times;
            const QVector<bool>& intactSound = soundSurvives[it.key()];
            // The encoder's first frames that ffprobe does not list open
            // the media data: counted as surviving where it survives.
            const int unlisted = std::max(0, a.hashes.size() - int(intactSound.size()));
            QVector<bool> survives(a.hashes.size(), !headZeroed);
            for (int j = unlisted; j < a.hashes.size(); ++j)
                survives[j] = intactSound.value(j - unlisted);
            const int surviving = int(std::count(survives.begin(), survives.end(), true));
            // With the movie box kept, its tables list every sound frame: a
            // movie that reads Completed lost none of them (but those a cut
            // took off its end, with the movie box after them).
            const int listedLost = int(std::count(intactSound.begin(), intactSound.end(), false));
            if (!withoutMoov && !damage.startsWith(QLatin1String("cut")) && r.exitCode == 0 && !r.partial
                && listedLost > 0)
                row.faults << QStringLiteral("%1 of %2 sound frames of track %3 lost, and it reads Completed")
                                  .arg(listedLost)
                                  .arg(intactSound.size())
                                  .arg(track + 1);
            const double soundFrame =
                a.times.size() > 1 ? (a.times.last() - a.times.first()) / (a.times.size() - 1) : 0.02;
            int at = -1, kept = 0, runs = 0, foreign = 0, leftOut = 0, offTime = 0;
            QVector<bool> keptAt(a.hashes.size(), false);
            double soundShift = shift;
            QString firstOff;
            for (int i = 0; i < b.size(); ++i) {
                const double when = bt[i] + soundShift;
                const auto onTime = [&](int j) { return std::abs(a.times[j] - when) <= soundFrame / 2; };
                int j = i > 0 && at + 1 < a.hashes.size() && a.hashes[at + 1] == b[i] && onTime(at + 1) ? at + 1 : -1;
                // Else where the original holds it after the packet kept
                // before, nearest its time (frames of silence are alike).
                for (int c = at + 1; j < 0 && c < a.hashes.size(); ++c)
                    if (a.hashes[c] == b[i]) {
                        j = c;
                        for (int d = c + 1;
                             d < a.hashes.size() && std::abs(a.times[d] - when) < std::abs(a.times[j] - when); ++d)
                            if (a.hashes[d] == b[i])
                                j = d;
                    }
                if (j < 0) {
                    ++foreign;
                    continue;
                }
                if (i == 0)
                    soundShift = a.times[j] - bt[i];
                else if (!onTime(j) && offTime++ == 0)
                    firstOff = QStringLiteral("packet %1 at %2 s, in the original at %3 s")
                                   .arg(i)
                                   .arg(bt[i] + soundShift)
                                   .arg(a.times[j]);
                runs += j != at + 1 || i == 0 ? 1 : 0;
                // (Beside a hole a frame or two the walk cannot find.)
                const int skipped = j - at - 1;
                const int whole = at < 0 ? 0 : int(std::count(survives.begin() + at + 1, survives.begin() + j, true));
                leftOut += whole == skipped ? whole : 0;
                at = j;
                keptAt[j] = true;
                ++kept;
            }
            // (The times of the one track a status speaks of.)
            if (listedSound.size() == 1 && kept > 0) {
                const QString misnamed = LostSoundMisnamed(told, a, keptAt, survives);
                if (!misnamed.isEmpty())
                    row.faults << misnamed;
            }
            row.cells << QStringLiteral("%1/%2%3").arg(kept).arg(surviving).arg(
                runs > 1 ? QStringLiteral(" in %1 runs").arg(runs) : QString());
            // A cut took the frames after the last whole one: a movie that
            // reads Completed keeps that one.
            const int lastWhole = int(survives.lastIndexOf(true));
            if (damage.startsWith(QLatin1String("cut")) && r.exitCode == 0 && !r.partial && kept > 0
                && at < lastWhole)
                row.faults << QStringLiteral("sound track %1: the last whole frame before the cut (%2 of %3) left "
                                             "out, and it reads Completed")
                                  .arg(track + 1)
                                  .arg(lastWhole + 1)
                                  .arg(a.hashes.size());
            // Zeros that took the head up to a place in the first sound
            // frame or the first picture moved nothing after them: the sound
            // kept plays where the original plays it, not a frame off (but
            // where the pictures the zeros took make its time estimated).
            if (damage.startsWith(QLatin1String("zhead")) && !told.contains("is estimated") && kept > 0
                && std::abs(soundShift - shift) > 0.002)
                row.faults << QStringLiteral("sound track %1 plays %2 s %3, after zeros that moved nothing")
                                  .arg(track + 1)
                                  .arg(std::abs(soundShift - shift))
                                  .arg(soundShift > shift ? QStringLiteral("early") : QStringLiteral("late"));
            // And played with the pictures: at their shift, within 45 ms.
            if (kept > 0 && std::abs(soundShift - shift) > kSoundStep)
                row.soundOff << QStringLiteral("sound track %1 plays %2 s %3 against the pictures")
                                    .arg(track + 1)
                                    .arg(std::abs(soundShift - shift))
                                    .arg(soundShift > shift ? QStringLiteral("early") : QStringLiteral("late"));
            // (Each kept, but some at another time: a fault of the times.)
            if (foreign > 0 || leftOut > 0 || offTime > 0 || kept + 2 < surviving)
                (foreign > 0 || leftOut > 0 || kept + 2 < surviving ? row.faults : row.soundOff)
                    << QStringLiteral("sound track %1: %2 of %3 packets the original's in its order, %4 "
                                      "survive, %5 left out where none was lost, %6 off their time%7")
                           .arg(track + 1)
                           .arg(kept)
                           .arg(b.size())
                           .arg(surviving)
                           .arg(leftOut)
                           .arg(offTime)
                           .arg(firstOff.isEmpty() ? QString() : QStringLiteral(" (") + firstOff + ')');
        }
        const int errorLines = errors.isEmpty() ? 0 : errors.count('\n') + 1;
        const QString length = TimesOf(r.output).duration, wasLength = TimesOf(orig).duration;
        row.cells << QString::number(errorLines) << QStringLiteral("%1 of %2 s").arg(length, wasLength);
        if (errorLines > 0)
            row.faults << QStringLiteral("decode errors: ") + QString::fromUtf8(errors.left(300));
        // (A head or an end lost shortens the movie by what it took. A
        // length off is a fault of the pictures' times.)
        if ((damage == QLatin1String("nomoov") || damage == QLatin1String("zero64k")
             || damage == QLatin1String("hole64k"))
            && std::abs(length.toDouble() - wasLength.toDouble()) > frame)
            row.picturesOff << QStringLiteral("it lasts %1 s, the original %2 s").arg(length, wasLength);
        // A movie reported repaired holds every track of the original.
        if (!r.partial) {
            for (const char* kind : {"v", "a", "s"}) {
                const QString a = Probed(orig, QLatin1String(kind), QStringLiteral("codec_type"));
                const QString b = Probed(r.output, QLatin1String(kind), QStringLiteral("codec_type"));
                if (a.count(QLatin1Char('\n')) != b.count(QLatin1Char('\n')) || a.isEmpty() != b.isEmpty())
                    row.faults << QStringLiteral("tracks of kind %1: %2 of the original's")
                                      .arg(QLatin1String(kind),
                                           QString::number(b.isEmpty() ? 0 : b.count(QLatin1Char('\n')) + 1));
            }
        }
        // The pictures shown as the original shows them (turned by its
        // display matrix, a portrait recording's).
        const QString matrix = DisplayMatrixOf(orig), gotMatrix = DisplayMatrixOf(r.output);
        if (gotMatrix != matrix)
            row.faults << QStringLiteral("display matrix: \"%1\", the original's \"%2\"").arg(gotMatrix, matrix);
        // A status that says the sound after a wiped stretch plays early
        // names an offset: one the movie does not have is a wrong claim too.
        if (told.contains("plays early by the time the stretch took") && row.soundOff.isEmpty())
            row.faults << QStringLiteral("it says its sound after a stretch plays early, but every sound track "
                                         "plays in step");
        if (told.contains(" against its pictures from ") && row.soundOff.isEmpty() && row.picturesOff.isEmpty())
            row.faults << QStringLiteral("it says its sound plays off its pictures, but every sound track plays "
                                         "in step with them");
    }
    row.cells << status;
    qInfo("TABLE|%s", qPrintable(row.cells.join(QLatin1Char('|'))));
    // The rule: a movie reported repaired keeps everything that survived;
    // one that is not says what is missing, and what it holds is right.
    // Times that are off are no fault of a status that says so: that its
    // pictures are shown at other times (or at times estimated), that its
    // sound plays against them.
    const bool named = r.exitCode != 0;
    const bool picturesNamed = told.contains("at other times") || told.contains("is estimated");
    const QStringList faults =
        row.faults + row.shortfalls + (named && picturesNamed ? QStringList() : row.picturesOff)
        + (named && (picturesNamed || told.contains("against its pictures") || told.contains("plays early by the time"))
               ? QStringList()
               : row.soundOff);
    const bool byRule = r.exitCode == 0 ? !r.partial && faults.isEmpty()
                                        : !told.isEmpty() && !told.contains("unknown") && faults.isEmpty();
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", knownFault.constData(), Continue);
    QVERIFY2(byRule, qPrintable(status + QStringLiteral("; ") + faults.join(QStringLiteral("; "))));
    // And the outcome of this setting is the one it must be.
    if (expect == QLatin1String("rule"))
        return;
    if (expect == QLatin1String("whole")) {
        // (A cut through a sound frame loses that frame, named.)
        QVERIFY2(damage.startsWith(QLatin1String("cut")) ? CompleteButTheCutFrame(r) : r.exitCode == 0 && !r.partial,
                 told.constData());
    } else {
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.partial, expect == QLatin1String("partial"));
        QVERIFY2(told.contains(said.toUtf8()), told.constData());
    }
}

void TestVideoMp4Rebuild::fewZerosAtAPictureStart_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("zeros");
    // A picture inside a camera's chunk of pictures (the one before it a
    // picture too), its movie box kept: from eight zero bytes, which no
    // picture begins with, to fewer than a wiped stretch elsewhere holds.
    QTest::newRow("H.264, 30 a chunk, 8 bytes") << "avc-cam30.mp4" << 8;
    QTest::newRow("H.264, sound first, 84 bytes") << "avc-cam15first.mp4" << 84;
    QTest::newRow("HEVC with B pictures, 1500 bytes") << "hevc-cam15.mp4" << 1500;
}

// Zeros at the start of a picture that the movie box's tables lead to:
// not "Completed" with the pictures decoded from them and after them
// spoilt, but repaired from the tables without that picture and its group,
// the pictures lost named; every picture shown is the original's, at its
// time, and the movie decodes without a complaint.
void TestVideoMp4Rebuild::fewZerosAtAPictureStart()
{
    QFETCH(QString, original);
    QFETCH(int, zeros);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.mp4");
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    qint64 at = -1;
    for (int i = packets.size() / 2; i < packets.size() && at < 0; ++i)
        if (packets[i].type == "video" && packets[i - 1].type == "video" && packets[i].size > zeros)
            at = packets[i].pos;
    QVERIFY(at > 0);
    QByteArray d = ReadAll(info.filePath());
    d.replace(int(at), zeros, QByteArray(zeros, '\0'));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.mp4"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.err.contains("pictures are lost, "), r.err.constData());
    const int of = r.err.indexOf(" of its ");
    const int lost = r.err.left(of).split(' ').last().toInt();
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QVERIFY2(lost > 0 && got.hashes.size() == want.hashes.size() - lost,
             qPrintable(QStringLiteral("%1 pictures of %2, %3 named lost")
                            .arg(got.hashes.size())
                            .arg(want.hashes.size())
                            .arg(lost)));
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0 && std::abs(want.times[j] - got.times[i]) < 0.02,
                 qPrintable(QStringLiteral("picture %1 at %2 s: %3")
                                .arg(i)
                                .arg(got.times[i])
                                .arg(j >= 0 ? QString::number(want.times[j]) : QStringLiteral("foreign"))));
    }
}

// HEVC beside PCM rebuilt from the log, as a large recording is: 4 KiB
// zeroed inside a camera's chunk of PCM noise, the movie box removed, are
// named there too, with when and how long, and the sound keeps its length.
void TestVideoMp4Rebuild::zerosInPcmNamedFromTheLog()
{
    const QString base = SettingsFixtures() + QStringLiteral("/hevc-noise15firstbs16own25");
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(base + QStringLiteral("-z4kpcmmid.mov"), out.path() + QStringLiteral("/saved"),
                              base + QStringLiteral("-ref.mov"), {QStringLiteral("--hevc-index-above=0")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("Repaired, but its sound lay in wiped bytes (zeros) from 3.30 s for 0.02 s"),
             r.err.constData());
    const QString sound = Probed(r.output, QStringLiteral("a"), QStringLiteral("duration"));
    const QString was = Probed(base + QStringLiteral(".mov"), QStringLiteral("a"), QStringLiteral("duration"));
    QVERIFY2(std::abs(sound.toDouble() - was.toDouble()) < 0.001, qPrintable(sound + QStringLiteral(" of ") + was));
}

void TestVideoMp4Rebuild::cutThroughALaterSoundFrame_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("place"); // "frame", "picture" or "length" (see below)
    QTest::addColumn<int>("after");     // changes from one track to the other before it
    QTest::addColumn<bool>("named");    // the sound frame named lost (else: that the bytes open either)
    // The movie box removed and cut a byte into a frame of single-channel
    // AAC past the first chunks of pictures and sound (or, beside ffmpeg's
    // interleaving, its first 50 frames), the frame's first byte zero (its
    // element and tag, the high bit of a low gain): the byte may open that
    // frame or the length field of a picture after the sound. A frame
    // inside a camera's chunk ("frame", a frame before it), or the first
    // frame after a picture ("picture"), comes where the pictures before it
    // call for more sound: the frame is lost and named, with when it
    // played.
    QTest::newRow("H.264 with B pictures, 22 kHz in chunks after 15 pictures, inside a chunk")
        << "avc-mono15b22kown.mp4" << "frame" << 3 << true;
    QTest::newRow("HEVC with B pictures, 22 kHz in chunks before 10 pictures, inside a chunk")
        << "hevc-mono10firstb22kown.mp4" << "frame" << 3 << true;
    QTest::newRow("HEVC with B pictures, 22 kHz in chunks before 10 pictures, a chunk's first frame")
        << "hevc-mono10firstb22kown.mp4" << "picture" << 3 << true;
    QTest::newRow("HEVC, 16 kHz as ffmpeg interleaves it, a frame after a picture")
        << "hevc-noise16kfast.mp4" << "picture" << 100 << true;
    // (Among the first frames, too few pictures before it tell whether
    // the sound or the next picture was due: the byte opens either, and
    // the row says so rather than that nothing was lost.)
    QTest::newRow("HEVC, 16 kHz as ffmpeg interleaves it, a frame after one of the first pictures")
        << "hevc-noise16kfast.mp4" << "picture" << 1 << false;
    // A byte into the length field of the picture after a camera's chunk
    // stored before its run ("length"): the frames of the chunks before do
    // not tell whether the chunk held one frame more, so the byte may open
    // a frame or that picture. Either is lost, and the row says so.
    QTest::newRow("HEVC with B pictures, 22 kHz in chunks before 10 pictures, the picture after a chunk")
        << "hevc-mono10firstb22kown.mp4" << "length" << 3 << false;
}

void TestVideoMp4Rebuild::cutThroughALaterSoundFrame()
{
    QFETCH(QString, original);
    QFETCH(QString, place);
    QFETCH(int, after);
    QFETCH(bool, named);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt > 0);
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    int at = -1;
    for (int i = 1, changes = 0; i < packets.size() && at < 0; ++i) {
        const ProbedPacket& k = packets[i];
        const ProbedPacket& before = packets[i - 1];
        changes += k.type != before.type ? 1 : 0;
        if (changes < after || before.pos + before.size != k.pos)
            continue;
        const bool frame = k.type == "audio" && d.at(int(k.pos)) == 0;
        if ((place == QLatin1String("frame") && frame && before.type == "audio")
            || (place == QLatin1String("picture") && frame && before.type == "video")
            || (place == QLatin1String("length") && k.type == "video" && before.type == "audio"))
            at = i;
    }
    QVERIFY2(at > 0, "no such place in the recording");
    const qint64 cut = packets[at].pos + 1;
    int kept = 0, pictures = 0;
    for (const ProbedPacket& k : packets)
        if (k.pos + k.size <= cut)
            (k.type == "audio" ? kept : pictures) += 1;
    d = d.left(int(cut));
    if (moovAt < cut)
        d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("cut.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    // Every picture and sound frame before the cut, the frame it went
    // through left out.
    const StreamFrames heard = FramesOf(info.filePath(), "a").value(0);
    QCOMPARE(FramesOf(r.output, "v").value(0).hashes.size(), pictures);
    QCOMPARE(FramesOf(r.output, "a").value(0).hashes, heard.hashes.mid(0, kept));
    QVERIFY2(r.exitCode == 1 && r.partial, r.err.constData());
    if (!named) {
        QVERIFY2(r.err.contains("Repaired, but the last 1 bytes of its media data, the start of a picture or of a "
                                "sound frame that the cut went through, were left out"),
                 r.err.constData());
        return;
    }
    // The row names that frame lost, of the frames that play, at its time.
    const QString lost = OneSoundFrameLostAt(r.err, kept, heard);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
}

void TestVideoMp4Rebuild::zerosFromTheLastRunIntoPcm_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("perChunk"); // the camera's pictures to a chunk
    QTest::addColumn<int>("took");     // the last pictures the zeros go through or take
    // HEVC beside 16-bit PCM in a camera's chunks after their pictures, the
    // movie box removed, zeros from the middle of one of the last pictures
    // to 3,002 bytes into the last chunk of PCM, beside a sample of the
    // camera's chunks (its first 2 s, stored so) that never showed those
    // pictures' slice headers: the picture the zeros went through opens
    // with a length field and a header of the sample's, and its length runs
    // into the zeros, so it is no PCM. The pictures the zeros took are
    // named lost, from their time; the rest of the chunk is kept at its
    // time, the zeros before it played as silence, and no byte of a picture
    // plays as sound.
    QTest::newRow("30 a chunk, the last two pictures") << "hevc-noise30s16short.mov" << 30 << 2;
    QTest::newRow("30 a chunk, the last three pictures") << "hevc-noise30s16short.mov" << 30 << 3;
}

void TestVideoMp4Rebuild::zerosFromTheLastRunIntoPcm()
{
    QFETCH(QString, original);
    QFETCH(int, perChunk);
    QFETCH(int, took);
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    QTemporaryDir dir;
    // The sample: the recording's first 2 s, stored in the camera's chunks.
    const QString first = dir.filePath(QStringLiteral("first.mov"));
    const QString sample = dir.filePath(QStringLiteral("sample.mov"));
    const ProcessResult copied =
        Run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                       QStringLiteral("-i"), orig, QStringLiteral("-t"), QStringLiteral("2"),
                                       QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"),
                                       QStringLiteral("copy"), first});
    QVERIFY2(copied.exitCode == 0, copied.err.constData());
    const ProcessResult chunked = Run(
        QStringLiteral("python3"),
        {QString::fromLocal8Bit(qgetenv("AG_SOURCE_DIR")) + QStringLiteral("/tests/fixtures/camera_chunks.py"), first,
         sample, QString::number(perChunk)});
    QVERIFY2(chunked.exitCode == 0, chunked.err.constData());

    // The damage.
    QByteArray d = ReadAll(orig);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt > 0);
    QList<ProbedPacket> packets = ProbedPackets(orig);
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    QList<ProbedPacket> video, chunk;
    for (const ProbedPacket& k : packets)
        (k.type == "video" ? video : chunk).append(k);
    chunk.erase(std::remove_if(chunk.begin(), chunk.end(),
                               [&](const ProbedPacket& k) { return k.pos < video.last().pos; }),
                chunk.end());
    QVERIFY(video.size() > took && !chunk.isEmpty()
            && chunk.first().pos == video.last().pos + video.last().size);
    const ProbedPacket& hit = video[video.size() - took];
    const qint64 from = hit.pos + hit.size / 2, to = chunk.first().pos + 3002;
    d.replace(int(from), int(to - from), QByteArray(int(to - from), '\0'));
    d.remove(int(moovAt), int(moovSize));
    QVERIFY(moovAt > to);
    const QString damaged = dir.filePath(QStringLiteral("zeroed.mov"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    // Every picture before the zeros, the original's, and those they took
    // named lost from the first one's time.
    const int kept = video.size() - took;
    const StreamFrames want = FramesOf(orig, "v").value(0);
    QCOMPARE(FramesOf(r.output, "v").value(0).hashes, want.hashes.mid(0, kept));
    QVERIFY2(r.exitCode == 1, r.err.constData());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Repaired, but about (\\d+) pictures were lost in wiped stretches from "
                                          "([0-9.]+) s on"))
            .match(QString::fromUtf8(r.err));
    QVERIFY2(m.hasMatch(), r.err.constData());
    QCOMPARE(m.captured(1).toInt(), took);
    QVERIFY2(std::abs(m.captured(2).toDouble() - want.times.value(kept)) < 0.021, r.err.constData());

    // Each sample of the sound the original's at its time, or the zeros'
    // silence.
    const QByteArray heard = DecodeOnce(orig, PlayedSound).played, played = DecodeOnce(r.output, PlayedSound).played;
    QVERIFY2(std::abs(played.size() - heard.size()) <= 4 * 1024, qPrintable(QString::number(played.size())));
    int foreign = 0, silent = 0;
    for (int i = 0; i + 2 <= std::min(played.size(), heard.size()); i += 2) {
        const bool zero = played.at(i) == 0 && played.at(i + 1) == 0;
        silent += zero ? 1 : 0;
        foreign += !zero && std::memcmp(played.constData() + i, heard.constData() + i, 2) != 0 ? 1 : 0;
    }
    QCOMPARE(foreign, 0);
    QVERIFY(silent > 0);
}

// The original (a fixture of the settings' table) without its movie box
// (the media data moved up by its size where it came first), cut in its
// first chunk of sound: after `frames` whole AAC frames and `into` bytes of
// the next (negative: all but that many of its bytes). The pictures stored before that chunk in *pictures; false (and
// a failed check) where the chunk holds too few frames.
bool CutInFirstSound(const QFileInfo& info, int frames, int into, const QString& damaged, int* pictures)
{
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    if (moovAt <= 0) {
        qWarning("no movie box in %s", qPrintable(info.filePath()));
        return false;
    }
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    int first = 0;
    while (first < packets.size() && packets[first].type != "audio")
        ++first;
    bool fits = first > 0 && first + frames < packets.size();
    for (int i = first; fits && i <= first + frames; ++i)
        fits = packets[i].type == "audio" && (i == first || packets[i].pos == packets[i - 1].pos + packets[i - 1].size);
    if (!fits) {
        qWarning("the first chunk of sound holds too few frames");
        return false;
    }
    qint64 cut = packets[first + frames].pos + (into >= 0 ? into : packets[first + frames].size + into);
    d.remove(int(moovAt), int(moovSize));
    cut -= moovAt < packets[first].pos ? moovSize : 0;
    *pictures = first;
    return WriteAll(damaged, d.left(int(cut)));
}

// The fixture INFO cut so (CutInFirstSound) in DIR and repaired there beside
// its sample of its own seconds: the probe's answer in *r; false where the
// cut cannot be made.
bool RepairCutInFirstSound(const QFileInfo& info, int frames, int into, const QTemporaryDir& dir, int* pictures,
                           Repair* r)
{
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    const QString damaged = dir.filePath(QStringLiteral("cut.") + info.suffix());
    if (!CutInFirstSound(info, frames, into, damaged, pictures))
        return false;
    *r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    return true;
}

void TestVideoMp4Rebuild::encodersDelayAloneIsNoSound_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("frames"); // whole AAC frames of the first chunk of sound kept
    QTest::addColumn<int>("into");   // bytes kept of the frame after them
    QTest::addColumn<QString>("said"); // empty: Completed
    // A camera's chunk of pictures, then the sound of their time, its movie
    // box removed and cut after the first sound frame: that frame is the
    // encoder's delay, which the recording's edit leaves out, so none of its
    // sound is kept. The movie holds its pictures alone and says so.
    const QString alone = QStringLiteral("Repaired without its sound: what is kept of it (one AAC frame) is the "
                                         "encoder's delay before its first sound, which plays nothing");
    QTest::newRow("H.264, 30 a chunk, cut inside the second frame") << "avc-cam30.mp4" << 1 << 5 << alone;
    QTest::newRow("HEVC with B pictures, 16 kHz mono, cut inside the second frame")
        << "hevc-mono30b16kown.mp4" << 1 << 9 << alone;
    // (A frame after the delay: both kept, the delay left out as the
    // recording's edit leaves it out; the frame the cut went through is
    // named lost, see soundsLastFrameCutIsNamed.)
    QTest::newRow("H.264, 30 a chunk, two frames kept")
        << "avc-cam30.mp4" << 2 << 5 << QStringLiteral("Repaired, but 1 of its 2 sound frames are lost");
}

void TestVideoMp4Rebuild::encodersDelayAloneIsNoSound()
{
    QFETCH(QString, original);
    QFETCH(int, frames);
    QFETCH(int, into);
    QFETCH(QString, said);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    // The original without its movie box, cut where the chosen frame ends.
    QTemporaryDir dir;
    int first = 0;
    Repair r;
    QVERIFY(RepairCutInFirstSound(info, frames, into, dir, &first, &r));
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    // Every picture of the first chunk, each the original's at its time.
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(got.hashes.size(), first);
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0 && std::abs(want.times[j] - got.times[i]) < 0.02,
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got.times[i])));
    }
    // The sound: the frames kept at the original's times (the delay before
    // the first picture, left out by the edit), or none at all.
    const StreamFrames heard = FramesOf(info.filePath(), "a").value(0);
    const QList<StreamFrames> sound = FramesOf(r.output, "a");
    if (!said.contains(QLatin1String("encoder's delay"))) {
        QVERIFY2(said.isEmpty() ? r.exitCode == 0 && !r.partial
                                : r.exitCode == 1 && r.partial && r.err.contains(said.toUtf8()),
                 r.err.constData());
        QCOMPARE(sound.size(), 1);
        QCOMPARE(sound[0].hashes, heard.hashes.mid(0, frames));
        for (int i = 0; i < frames; ++i)
            QVERIFY2(std::abs(sound[0].times[i] - heard.times[i]) < 0.002,
                     qPrintable(QStringLiteral("frame %1 at %2 s, not %3 s")
                                    .arg(i)
                                    .arg(sound[0].times[i])
                                    .arg(heard.times[i])));
    } else {
        QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains(said.toUtf8()), r.err.constData());
        QVERIFY(sound.isEmpty());
    }
}

void TestVideoMp4Rebuild::soundsLastFrameCutIsNamed_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("frames"); // whole AAC frames of the first chunk of sound kept
    QTest::addColumn<int>("into");   // bytes kept of the frame after them (negative: all but so many)
    // Cut inside the first chunk of sound, its movie box removed, exactly
    // where a frame ends: the last piece of sound a cut leaves is left out,
    // as the rest of a frame the cut went through, and here it is a whole
    // frame (the bytes do not tell the two apart). The sound's last frame
    // is lost, and named: how many frames it was of, and when it played.
    QTest::newRow("H.264, cut exactly where the tenth frame ends") << "avc-cam30.mp4" << 10 << 0;
    QTest::newRow("HEVC with B pictures, 16 kHz mono, cut exactly where the eighth frame ends")
        << "hevc-mono30b16kown.mp4" << 8 << 0;
    // Cut inside a frame, fewer of its bytes kept than the sample's
    // shortest frame holds: they open a frame and cannot open a picture
    // (a channel pair's first byte, a single channel's whose gain is high,
    // no length a picture's units allow), so they are the rest of that
    // frame, lost and named, though the syntax of its first element may
    // not even be read from them, or read whole.
    QTest::newRow("H.264, cut one byte into the fourth frame") << "avc-cam30.mp4" << 3 << 1;
    QTest::newRow("H.264, cut five bytes into the fourth frame") << "avc-cam30.mp4" << 3 << 5;
    QTest::newRow("H.264, all but 40 bytes of the eleventh frame kept") << "avc-cam30.mp4" << 10 << -40;
    QTest::newRow("HEVC with B pictures, 16 kHz mono, cut one byte into the fifth frame")
        << "hevc-mono30b16kown.mp4" << 4 << 1;
    QTest::newRow("HEVC with B pictures, 16 kHz mono, cut 15 bytes into the fifth frame")
        << "hevc-mono30b16kown.mp4" << 4 << 15;
}

void TestVideoMp4Rebuild::soundsLastFrameCutIsNamed()
{
    QFETCH(QString, original);
    QFETCH(int, frames);
    QFETCH(int, into);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    QTemporaryDir dir;
    int first = 0;
    Repair r;
    QVERIFY(RepairCutInFirstSound(info, frames, into, dir, &first, &r));
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    // The frames before the one left out, each the original's at its time
    // (the first of them the encoder's delay, which the edit leaves out).
    const int kept = into == 0 ? frames - 1 : frames;
    const StreamFrames heard = FramesOf(info.filePath(), "a").value(0);
    const QList<StreamFrames> sound = FramesOf(r.output, "a");
    QCOMPARE(FramesOf(r.output, "v").value(0).hashes.size(), first);
    QCOMPARE(sound.size(), 1);
    QCOMPARE(sound[0].hashes, heard.hashes.mid(0, kept));
    for (int i = 0; i < kept; ++i)
        QVERIFY2(std::abs(sound[0].times[i] - heard.times[i]) < 0.002,
                 qPrintable(QStringLiteral("frame %1 at %2 s, not %3 s").arg(i).arg(sound[0].times[i]).arg(heard.times[i])));

    // The row names the frame after them lost, of the frames that play, at
    // its time in the original.
    QVERIFY2(r.exitCode == 1 && r.partial, r.err.constData());
    const QString lost = OneSoundFrameLostAt(r.err, kept, heard);
    QVERIFY2(lost.isEmpty(), qPrintable(lost));
}

// The original (a fixture of the settings' table) without its movie box
// (the media data moved up by its size where it came first), cut through
// the middle of what it stores after its first `kept` pictures (a picture
// of the run, or the first sound frame after it), all of them stored
// after the sound kept (a camera's first chunk of sound, then its run of
// pictures), and without `late` frames of that sound after the encoder's
// first (as the camera stores a sound that started so many frames later);
// false (and a failed check) where they are not so.
bool CutInFirstRun(const QFileInfo& info, int kept, const QString& damaged, int late = 0)
{
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    if (moovAt < 0) {
        qWarning("no movie box in %s", qPrintable(info.filePath()));
        return false;
    }
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    int first = 0;
    while (first < packets.size() && packets[first].type != "video")
        ++first;
    bool fits = first > late + 1 && first + kept < packets.size();
    for (int i = 0; fits && i < first + kept; ++i)
        fits = (packets[i].type == "video") == (i >= first)
               && (i == 0 || i > late + 1 || packets[i].pos == packets[i - 1].pos + packets[i - 1].size);
    if (!fits) {
        qWarning("the first run of pictures is not stored after all the sound before the cut");
        return false;
    }
    const auto moved = [&](qint64 at) { return at - (moovAt < at ? moovSize : 0); };
    qint64 cut = moved(packets[first + kept].pos + packets[first + kept].size / 2);
    d.remove(int(moovAt), int(moovSize));
    const qint64 from = moved(packets[1].pos), to = moved(packets[late + 1].pos);
    d.remove(int(from), int(to - from));
    cut -= to - from;
    return WriteAll(damaged, d.left(int(cut)));
}

void TestVideoMp4Rebuild::soundStartInACutFirstRun_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("late");      // sound frames taken out of the first chunk, after the encoder's first
    QTest::addColumn<int>("kept");      // pictures kept of the first run
    QTest::addColumn<QString>("said");  // empty: Completed
    QTest::addColumn<double>("within"); // how near its time the sound plays (0: not asked, an estimate)
    // A camera that stores each chunk of sound before its run of pictures,
    // its movie box removed and cut inside the first run (after pictures
    // that need none after them): the sound kept, the first chunk's, lasts
    // longer than the pictures kept. Nothing
    // kept tells how long that run lasted, so nor whether the sound started
    // with its pictures or later: beside a sample of the recording's own
    // later seconds (stream-copied: no chunks), the start is estimated and
    // said so, whether the sound started 0.5 s late or with them.
    const QString estimated = QStringLiteral("Repaired, but the time its sound starts after its pictures (0.00 s) "
                                             "is estimated from how its camera stored them");
    QTest::newRow("sound 0.5 s late, beside its own later seconds")
        << "avc-late05first.mp4" << 0 << 4 << estimated << 0.0;
    QTest::newRow("sound with the pictures, beside its own later seconds")
        << "avc-first15.mov" << 0 << 6 << estimated << 0.0;
    // So too beside another recording of the camera stored in its chunks:
    // they show the camera's rule, but where that recording's sound
    // starts, not this one's (here with the pictures; this one's with them
    // too, or 24 frames, 0.51 s, later: as many of its first chunk's
    // frames taken out after the encoder's first, as the camera stores a
    // sound that started so late).
    QTest::newRow("beside another recording in the camera's chunks")
        << "avc-cam30first.mp4" << 0 << 4 << estimated << 0.0;
    QTest::newRow("sound 0.51 s late, beside another recording in the camera's chunks")
        << "avc-cam30first.mp4" << 24 << 4 << estimated << 0.0;
    // (Cut right after the whole run, as many pictures as each of the
    // sample's chunks holds: the sound stored before them tells the start,
    // late to within a frame and said estimated, as the chunks of a
    // recording kept further on do, or not late. The cut took the sound
    // frame after the run, named.)
    QTest::newRow("sound 0.51 s late, its whole first run kept, beside another recording")
        << "avc-cam30first.mp4" << 24 << 30
        << QStringLiteral("Repaired, but the time its sound starts after its pictures (0.51 s) is estimated from how "
                          "its camera stored them; Repaired, but 1 of its 89 sound frames are lost, from 2.39 s to "
                          "2.41 s")
        << 0.022;
    QTest::newRow("its whole first run kept, beside another recording")
        << "avc-cam30first.mp4" << 0 << 30
        << QStringLiteral("Repaired, but 1 of its 113 sound frames are lost, from 2.39 s to 2.41 s") << 0.002;
    // (Beside the recording's own first seconds, which begin with its
    // first picture and its first sound frame: the start is told, late or
    // not.)
    QTest::newRow("sound 0.5 s late, beside its own first seconds")
        << "avc-late05own30first.mp4" << 0 << 4 << QString() << 0.002;
    QTest::newRow("beside its own first seconds, 16 kHz") << "avc-own30first16k.mp4" << 0 << 4 << QString() << 0.002;
}

void TestVideoMp4Rebuild::soundStartInACutFirstRun()
{
    QFETCH(QString, original);
    QFETCH(int, late);
    QFETCH(int, kept);
    QFETCH(QString, said);
    QFETCH(double, within);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("cut.") + info.suffix());
    QVERIFY(CutInFirstRun(info, kept, damaged, late));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    // The pictures kept, each the original's at its time, and every sound
    // frame of the first chunk, in order.
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QList<ProbedPacket> packets = ProbedPackets(r.output);
    QCOMPARE(
        int(std::count_if(packets.begin(), packets.end(), [](const ProbedPacket& k) { return k.type == "video"; })),
        kept);
    QVERIFY(!got.hashes.isEmpty());
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0 && std::abs(want.times[j] - got.times[i]) < 0.02,
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got.times[i])));
    }
    // (The encoder's first, then those after the frames taken out: a late
    // sound's.)
    const StreamFrames heard = FramesOf(info.filePath(), "a").value(0);
    const StreamFrames sound = FramesOf(r.output, "a").value(0);
    QVERIFY(sound.hashes.size() > kept);
    QCOMPARE(sound.hashes.mid(1), heard.hashes.mid(late + 1, sound.hashes.size() - 1));
    QCOMPARE(sound.hashes.first(), heard.hashes.first());

    // Told: Completed, or the row says the start is estimated (the
    // chunks' whole frames), the sound at the original's time. Untold: the
    // row says the start is estimated.
    if (said.isEmpty())
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && r.partial
                     && QString::fromUtf8(r.err).trimmed() == QStringLiteral("not fully repaired: ") + said,
                 r.err.constData());
    for (int i = late > 0 ? 1 : 0; within > 0 && i < sound.hashes.size(); ++i)
        QVERIFY2(std::abs(sound.times[i] - heard.times[late + i]) < within,
                 qPrintable(
                     QStringLiteral("frame %1 at %2 s, not %3 s").arg(i).arg(sound.times[i]).arg(heard.times[late + i])));
}

void TestVideoMp4Rebuild::zeroedHeadBesideInterleavedPcm_data()
{
    QTest::addColumn<QString>("original");
    // H.264 with B pictures beside 16-bit PCM, as ffmpeg interleaves them
    // (each piece of sound stored by the pictures' decode times).
    QTest::newRow("12.5 pictures a second, movie box at the end") << "avc-b12s16.mov";
    QTest::newRow("29.83 pictures a second, movie box at the end") << "avc-s16.mov";
    QTest::newRow("29.83 pictures a second, movie box ahead") << "avc-s16fast2.mov";
}

// Zeros from the file's first byte to half way into its first picture, the
// movie box gone with them or removed: the pictures up to the next key
// picture are lost, and the first one kept is shown at its own time
// against the sound kept (the sound stored before it ends where it is
// decoded, B pictures' decode delay before it is shown), its count of
// pictures lost the one the status names.
void TestVideoMp4Rebuild::zeroedHeadBesideInterleavedPcm()
{
    QFETCH(QString, original);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString orig = info.filePath();
    const QString sample = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.mov");
    QVERIFY(QFileInfo::exists(orig) && QFileInfo::exists(sample));
    QByteArray data = ReadAll(orig);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(data, &moovAt, &moovSize);
    const QList<QPair<qint64, qint64>> pictures = Packets(orig, "v");
    QVERIFY(moovAt >= 0 && !pictures.isEmpty());
    const qint64 zeros = pictures.first().first + pictures.first().second / 2;
    data.replace(0, int(zeros), QByteArray(int(zeros), '\0'));
    if (moovAt > zeros)
        data.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString damaged = dir.filePath(QStringLiteral("damaged.mov"));
    QVERIFY(WriteAll(damaged, data));

    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.partial, r.err.constData());
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("about (\\d+) pictures were lost in wiped stretches from 0.00 s on"))
            .match(QString::fromUtf8(r.err));
    QVERIFY2(named.hasMatch(), r.err.constData());

    const QList<StreamFrames> want = FramesOf(orig, "v"), got = FramesOf(r.output, "v");
    const QList<StreamFrames> wantSound = FramesOf(orig, "a"), gotSound = FramesOf(r.output, "a");
    QVERIFY(!want.isEmpty() && !got.isEmpty() && !wantSound.isEmpty() && !gotSound.isEmpty());
    QVERIFY(!got[0].hashes.isEmpty() && !gotSound[0].times.isEmpty() && !wantSound[0].times.isEmpty());
    const int first = want[0].hashes.indexOf(got[0].hashes.first());
    QVERIFY2(first > 0, "the first picture kept is not one of the original's after its first");
    QCOMPARE(named.captured(1).toInt(), first);

    // Where the first bytes of the sound kept play in the original.
    const auto pcm = [&](const QString& file) {
        const QString raw = dir.filePath(QStringLiteral("sound.raw"));
        Run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), file, QStringLiteral("-map"),
                                       QStringLiteral("0:a:0"), QStringLiteral("-c"), QStringLiteral("copy"),
                                       QStringLiteral("-f"), QStringLiteral("data"), raw});
        return ReadAll(raw);
    };
    const QByteArray wasSound = pcm(orig), kept = pcm(r.output);
    QVERIFY(kept.size() >= 4096);
    const int at = wasSound.indexOf(kept.left(4096));
    QVERIFY2(at >= 0 && wasSound.indexOf(kept.left(4096), at + 1) < 0, "the sound kept is not the original's");
    const double perSecond = Probed(orig, QStringLiteral("a"), QStringLiteral("sample_rate")).toDouble()
                             * Probed(orig, QStringLiteral("a"), QStringLiteral("channels")).toDouble() * 2;
    QVERIFY(perSecond > 0);
    const double frame = (want[0].times.last() - want[0].times.first()) / (want[0].hashes.size() - 1);
    const double was = want[0].times[first] - (wantSound[0].times.first() + at / perSecond);
    const double now = got[0].times.first() - gotSound[0].times.first();
    QVERIFY2(std::abs(now - was) < frame / 2,
             qPrintable(QStringLiteral("the first picture kept %1 s after the sound kept, in the original %2 s")
                            .arg(now)
                            .arg(was)));
}

// Of the decoded sound frames of a rebuilt movie that are the original's
// (told by their samples), how many there are, and the first one played
// more than `within` seconds off the original's time (empty: none).
QString SoundOffItsTime(const QString& orig, const QString& rebuilt, double within, int* matched)
{
    const StreamFrames want = FramesOf(orig, "a").value(0), got = FramesOf(rebuilt, "a").value(0);
    *matched = 0;
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        if (j < 0)
            continue;
        ++*matched;
        if (std::abs(want.times[j] - got.times[i]) >= within)
            return QStringLiteral("sound frame %1 at %2 s, in the original at %3 s")
                .arg(i)
                .arg(got.times[i])
                .arg(want.times[j]);
    }
    return QString();
}

// The same of a movie rebuilt from the original after damage that left
// every frame whole but those named: each of the original's frames kept
// that the movie plays at its time.
QString LostSoundMisnamedIn(const QString& orig, const QString& rebuilt, const QByteArray& told)
{
    const StreamFrames want = FramesOf(orig, "a").value(0), got = FramesOf(rebuilt, "a").value(0);
    QVector<bool> keptAt(want.hashes.size(), false);
    for (int i = 0; i < got.hashes.size(); ++i)
        for (int j = 0; j < want.hashes.size(); ++j)
            if (want.hashes[j] == got.hashes[i] && std::abs(want.times[j] - got.times[i]) < 0.002)
                keptAt[j] = true;
    return LostSoundMisnamed(told, want, keptAt, QVector<bool>(want.hashes.size(), true));
}

void TestVideoMp4Rebuild::zerosInsideTheFirstChunkOfSound_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("said"); // what the status names
    // A camera that stores each chunk of sound before its run of pictures,
    // its movie box removed, 4 KiB zeroed in the middle of its first chunk
    // of sound (ahead of every picture), beside another recording of the
    // camera: the run of pictures after that chunk, and each after it,
    // tells how many frames the zeros took. They are named, and the sound
    // after them plays at its time.
    QTest::newRow("HEVC with B pictures, 15 a chunk, 48 kHz")
        << "hevc-cam15.mp4" << "Repaired, but 13 of its 283 sound frames are lost, from 0.45 s to 0.73 s";
    QTest::newRow("H.264 with B pictures, 10 a chunk at 30 a second, 48 kHz")
        << "avc-cam10first.mp4" << "Repaired, but 13 of its 283 sound frames are lost, from 0.00 s to 0.28 s";
    // (The chunk's last frame before the first picture of a gain the
    // sample's frames never have: the frames after the zeros are still
    // taken back from that picture, not left unread, where their bytes
    // pass for chains of picture units that would refuse the recording.)
    QTest::newRow("H.264, 30 a chunk, 48 kHz")
        << "avc-cam30first.mp4" << "Repaired, but 7 of its 283 sound frames are lost, from 1.11 s to 1.26 s";
}

void TestVideoMp4Rebuild::zerosInsideTheFirstChunkOfSound()
{
    QFETCH(QString, original);
    QFETCH(QString, said);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    int first = 0;
    while (first < packets.size() && packets[first].type != "video")
        ++first;
    QVERIFY(moovAt >= 0 && first > 8 && first < packets.size());
    const qint64 begin = packets[0].pos, end = packets[first].pos;
    QVERIFY2(end - begin > 4096 + 1024, "the first chunk of sound is too short for the zeros");
    d.replace(int((begin + end) / 2 - 2048), 4096, QByteArray(4096, '\0'));
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains(said.toUtf8()), r.err.constData());

    // Every picture the original's at its time; every sound frame kept that
    // decodes as the original's, at its time, before the zeros and after.
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(got.hashes.size(), want.hashes.size());
    for (int i = 0; i < got.hashes.size(); ++i)
        QVERIFY2(want.hashes[i] == got.hashes[i] && std::abs(want.times[i] - got.times[i]) < 0.002,
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got.times[i])));
    int matched = 0;
    const QString off = SoundOffItsTime(info.filePath(), r.output, 0.002, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(matched > 200, qPrintable(QStringLiteral("%1 sound frames the original's").arg(matched)));
    const QString misnamed = LostSoundMisnamedIn(info.filePath(), r.output, r.err);
    QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed + QStringLiteral(": ") + QString::fromUtf8(r.err)));
}

void TestVideoMp4Rebuild::zerosInsideAChunkOfSoundAfterItsRun_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("chunk"); // which chunk of sound, from the first
    // A camera that stores each chunk of sound after its run of pictures,
    // its movie box removed, 4 KiB zeroed in the middle of a chunk of AAC,
    // no picture touched, beside another recording of the camera: the
    // frames the zeros took are named, how many and when, and the sound
    // after them plays at its time (never "Completed").
    QTest::newRow("H.264, 15 a chunk, 48 kHz, the first chunk") << "avc-cam15.mp4" << 0;
    QTest::newRow("H.264, 15 a chunk, 48 kHz, the third chunk") << "avc-cam15.mp4" << 2;
    QTest::newRow("H.264, 30 a chunk, 44.1 kHz, the first chunk") << "avc-cam30.mp4" << 0;
    QTest::newRow("H.264, 30 a chunk, 44.1 kHz, the second chunk") << "avc-cam30.mp4" << 1;
    // (The same of a camera that stores each chunk before its run: its
    // second chunk, after the first run. The frame the zeros went through
    // is one of those they took, not one cut off the recording's end.)
    QTest::newRow("H.264, 30 a chunk, sound first, 48 kHz, the second chunk") << "avc-cam30first.mp4" << 0;
    QTest::newRow("HEVC with B pictures, 15 a chunk, sound first, the second chunk") << "hevc-cam15.mp4" << 0;
}

void TestVideoMp4Rebuild::zerosInsideAChunkOfSoundAfterItsRun()
{
    QFETCH(QString, original);
    QFETCH(int, chunk);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    // The chunks of sound that follow a picture: where each begins and ends.
    QList<QPair<qint64, qint64>> chunks;
    for (int i = 1; i < packets.size(); ++i)
        if (packets[i].type == "audio") {
            if (packets[i - 1].type == "video")
                chunks.append({packets[i].pos, packets[i].pos + packets[i].size});
            else if (!chunks.isEmpty() && chunks.last().second == packets[i].pos)
                chunks.last().second = packets[i].pos + packets[i].size;
        }
    QVERIFY(chunk < chunks.size());
    const qint64 begin = chunks[chunk].first, end = chunks[chunk].second;
    QVERIFY2(end - begin > 4096 + 2048, "the chunk of sound is too short for the zeros");
    const qint64 at = (begin + end) / 2 - 2048;
    int hit = 0, frames = 0;
    for (const ProbedPacket& k : packets)
        if (k.type == "audio") {
            ++frames;
            hit += k.pos < at + 4096 && at < k.pos + k.size;
        }
    QVERIFY(hit > 0);
    d.replace(int(at), 4096, QByteArray(4096, '\0'));
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    const QByteArray said =
        QStringLiteral("Repaired, but %1 of its %2 sound frames are lost, from ").arg(hit).arg(frames).toUtf8();
    QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains(said), r.err.constData());

    // Every picture the original's at its time; every sound frame kept
    // the original's, at its time.
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(got.hashes, want.hashes);
    for (int i = 0; i < got.times.size(); ++i)
        QVERIFY2(std::abs(want.times[i] - got.times[i]) < 0.002,
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got.times[i])));
    int matched = 0;
    const QString off = SoundOffItsTime(info.filePath(), r.output, 0.002, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(matched >= frames - hit - 1, qPrintable(QStringLiteral("%1 sound frames the original's").arg(matched)));
    // And named when the frames the zeros took would have played.
    const QString misnamed = LostSoundMisnamedIn(info.filePath(), r.output, r.err);
    QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed + QStringLiteral(": ") + QString::fromUtf8(r.err)));
}

void TestVideoMp4Rebuild::soundStartBesideALaterSample_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("damage"); // a fixture's damage, or "runN": cut after N pictures of the first run
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("said");   // empty: Completed
    QTest::addColumn<double>("within");  // how near its time the sound plays (0: not asked, an estimate)
    // A camera that stores each chunk of sound before its run of pictures,
    // its sound starting with the pictures, beside another recording of the
    // camera whose sound started 0.48 s after them (an empty edit): the
    // recording's own chunks tell that its sound starts earlier, to within
    // a frame, whole or cut further on.
    QTest::newRow("movie box removed") << "avc-own15firsttone.mp4" << "nomoov" << "avc-late05first.mp4" << QString()
                                       << 0.025;
    QTest::newRow("cut at half") << "avc-own15firsttone.mp4" << "cut50" << "avc-late05first.mp4"
                                 << QStringLiteral("Repaired, but 1 of its 155 sound frames are lost, from 3.29 s to "
                                                   "3.31 s")
                                 << 0.025;
    // (Cut right after its whole first run, as many pictures as each of
    // the sample's chunks holds: the sound stored before them tells the
    // start. The cut took the sound frame after the run, named.)
    QTest::newRow("its whole first run kept")
        << "avc-own15firsttone.mp4" << "run15" << "avc-late05first.mp4"
        << QStringLiteral("Repaired, but 1 of its 58 sound frames are lost, from 1.22 s to 1.24 s") << 0.025;
    // (Cut inside its first run: nothing kept tells how long that run
    // lasted, so nor when the sound started: said estimated.)
    QTest::newRow("cut inside the first run")
        << "avc-own15firsttone.mp4" << "run4" << "avc-late05first.mp4"
        << QStringLiteral("Repaired, but the time its sound starts after its pictures (0.48 s) is estimated from how "
                          "its camera stored them")
        << 0.0;
    // (Its sound as late as the sample's, so late that its first run of
    // pictures has none before it, cut at half: as the sample's.)
    QTest::newRow("sound as late as the sample's, its first run without sound")
        << "avc-late05first10.mp4" << "cut50" << "avc-late05first10.mp4" << QString() << 0.025;
    // The mirror: the recording's sound late, the sample's not.
    QTest::newRow("sound late, beside a sample whose sound is not")
        << "avc-late05first.mp4" << "nomoov" << "avc-own15firsttone.mp4"
        << QStringLiteral("Repaired, but the time its sound starts after its pictures (0.47 s) is estimated from how "
                          "its camera stored them")
        << 0.045;
}

void TestVideoMp4Rebuild::soundStartBesideALaterSample()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(QString, sample);
    QFETCH(QString, said);
    QFETCH(double, within);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    QTemporaryDir dir;
    QString damaged = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + damage
                      + QLatin1Char('.') + info.suffix();
    if (damage.startsWith(QLatin1String("run"))) {
        damaged = dir.filePath(QStringLiteral("cut.") + info.suffix());
        QVERIFY(CutInFirstRun(info, damage.mid(3).toInt(), damaged));
    }
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), SettingsFixtures() + QLatin1Char('/') + sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    if (said.isEmpty())
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && r.partial
                     && QString::fromUtf8(r.err).trimmed() == QStringLiteral("not fully repaired: ") + said,
                 r.err.constData());
    int matched = 0;
    const QString off = SoundOffItsTime(info.filePath(), r.output, within > 0 ? within : 1e9, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(matched > 0, "no sound frame of the original's");
}

void TestVideoMp4Rebuild::silentPcmKeepsItsStep_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("fromSixth"); // the sound's packets made silent: from this sixth
    QTest::addColumn<int>("toSixth");   // up to this one
    QTest::addColumn<int>("zeros"); // bytes zeroed inside a sound packet before the silence (0: none)
    // An undamaged recording of 16-bit PCM whose sound goes digitally silent
    // (every sample zero) for a stretch, its movie box removed, beside its
    // sample. The chunks and pictures around the silence lie where the
    // layout puts them, so it is sound: every picture and every sample is
    // kept at its time under "Completed", and nothing is named wiped.
    // A camera's chunks, each stored before its pictures, silent from the
    // middle on: the last chunk, longer than the rest (the sound starts 0.5 s
    // late and ends after the last picture), lasts its run's time.
    QTest::newRow("camera, chunk before its run, last chunk longer") << "avc-late10firsts16own.mov" << 3 << 6 << 0;
    // The same with HEVC and B pictures, the last chunk shorter than its run
    // (the sound ends before the last pictures).
    QTest::newRow("camera, chunk before its run, HEVC, last chunk shorter")
        << "hevc-noise10firstbs16own.mov" << 3 << 6 << 0;
    // A camera's chunks, each stored after its pictures: the last chunk,
    // longer than the rest, ends the media data.
    QTest::newRow("camera, chunk after its run, last chunk longer") << "avc-late15s16own.mov" << 3 << 6 << 0;
    // Silent for a sixth in the middle: a whole chunk of the camera's, and
    // the zeros reach from the pictures before it to those after it (a
    // wiped stretch that lies inside a chunk is named, see the z4kpcm rows).
    QTest::newRow("camera, a whole chunk silent in the middle") << "avc-noise30bs16own.mov" << 2 << 3 << 0;
    // A camera's chunks after their pictures, the media data opening with
    // pictures: the first chunk of sound ends where whole chunks of the
    // sample's size lead to the next run, not where a later silence ends
    // (which would take the runs between for sound).
    QTest::newRow("camera, first chunk before a later silence, to the end") << "avc-cam15s16short.mov" << 3 << 6 << 0;
    QTest::newRow("camera, first chunk before a later silence, in the middle")
        << "avc-cam15s16short.mov" << 2 << 3 << 0;
    // Fewer zeros than a wiped stretch's inside the sound before the
    // silence, the samples on both sides loud: no silence of the
    // recording's but wiped bytes, which keep their time and are named
    // (when and how long), however silent the recording is elsewhere.
    QTest::newRow("camera, small zeros inside its sound before the silence")
        << "avc-late15s16own.mov" << 3 << 6 << 1000;
}

// The sound's packets among packets.
static QList<ProbedPacket> SoundPacketsAmong(QList<ProbedPacket> packets)
{
    packets.erase(std::remove_if(packets.begin(), packets.end(),
                                 [](const ProbedPacket& k) { return k.type != "audio"; }),
                  packets.end());
    return packets;
}

void TestVideoMp4Rebuild::silentPcmKeepsItsStep()
{
    QFETCH(QString, original);
    QFETCH(int, fromSixth);
    QFETCH(int, toSixth);
    QFETCH(int, zeros);
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    const QString sample = orig.left(orig.size() - 4) + QStringLiteral("-ref.mov");
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    QTemporaryDir dir;
    QByteArray d = ReadAll(orig);
    const QList<ProbedPacket> sound = SoundPacketsAmong(ProbedPackets(orig));
    QVERIFY(sound.size() >= 6);
    for (int i = sound.size() * fromSixth / 6; i < sound.size() * toSixth / 6; ++i)
        d.replace(int(sound[i].pos), int(sound[i].size), QByteArray(int(sound[i].size), '\0'));
    // The zeros from an odd byte on, inside one packet (48 kHz stereo: 4
    // bytes a sample frame); named from the frame they begin in for the
    // frames they reach into.
    QString named;
    if (zeros > 0) {
        const ProbedPacket& k = sound[sound.size() / 6];
        const int at = 1001;
        QVERIFY(k.size >= at + zeros + 16 && sound.size() / 6 < sound.size() * fromSixth / 6);
        d.replace(int(k.pos) + at, zeros, QByteArray(zeros, '\0'));
        const int first = at / 4, frames = (at + zeros + 3) / 4 - first;
        named = QStringLiteral("not fully repaired: Repaired, but its sound lay in wiped bytes (zeros) from %1 s for "
                               "%2 s: it plays as silence there")
                    .arg(QString::number((k.pts.toDouble() + first) / 48000, 'f', 2),
                         QString::number(frames / 48000.0, 'f', 3));
    }
    // The silent recording with its movie box, to compare with; then without.
    const QString silent = dir.filePath(QStringLiteral("silent.mov"));
    QVERIFY(WriteAll(silent, d));
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("moovless.mov"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    if (named.isEmpty()) {
        QVERIFY2(r.exitCode == 0 && !r.partial && !r.output.isEmpty(), r.err.constData());
        QVERIFY2(!r.err.contains("wiped"), r.err.constData());
    } else {
        QVERIFY2(r.exitCode == 1 && r.partial && !r.output.isEmpty(), r.err.constData());
        QCOMPARE(QString::fromUtf8(r.err).trimmed(), named);
    }

    const QList<StreamFrames> want = FramesOf(silent, "v"), got = FramesOf(r.output, "v");
    QVERIFY(!want.isEmpty() && !got.isEmpty());
    QCOMPARE(got[0].hashes, want[0].hashes);
    const QList<StreamFrames> wantSound = FramesOf(silent, "a"), gotSound = FramesOf(r.output, "a");
    QVERIFY(!wantSound.isEmpty() && !gotSound.isEmpty() && !wantSound[0].times.isEmpty()
            && !gotSound[0].times.isEmpty());
    QVERIFY2(std::abs(gotSound[0].times.first() - wantSound[0].times.first()) < 0.001,
             qPrintable(QString::number(gotSound[0].times.first())));
    QCOMPARE(DecodeOnce(r.output, PlayedSound).played, DecodeOnce(silent, PlayedSound).played);
}

// The recording orig with its sound from its middle on written as digital
// silence (d), its packets in the order they are stored, and its sound's.
static void SilentFromItsMiddle(const QString& orig, QByteArray* d, QList<ProbedPacket>* packets,
                                QList<ProbedPacket>* sound, qint64* silentFrom)
{
    *d = ReadAll(orig);
    *packets = ProbedPackets(orig);
    std::sort(packets->begin(), packets->end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    for (const ProbedPacket& k : *packets)
        if (k.type == "audio")
            *sound << k;
    QVERIFY(sound->size() >= 6);
    *silentFrom = (*sound)[sound->size() / 2].pos;
    for (const ProbedPacket& k : *sound)
        if (k.pos >= *silentFrom)
            d->replace(int(k.pos), int(k.size), QByteArray(int(k.size), '\0'));
}

// The recording d written as silent.mov in dir, and a copy of it without its
// movie box cut at cut, repaired beside sample (r): it completes without
// naming a wiped stretch, and keeps every picture stored before chunk, each
// as the recording shows it at its time (by time: with B pictures the cut
// leaves the last picture stored without those shown before it).
static void RepairCutWithoutMovieBox(QByteArray d, qint64 cut, qint64 chunk, const QList<ProbedPacket>& packets,
                                     const QTemporaryDir& dir, const QString& sample, QString* silent, Repair* r)
{
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    *silent = dir.filePath(QStringLiteral("silent.mov"));
    QVERIFY(WriteAll(*silent, d));
    d.truncate(int(cut));
    if (moovAt < cut)
        d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("moovless.mov"));
    QVERIFY(WriteAll(damaged, d));
    *r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r->exitCode == 0 && !r->partial && !r->output.isEmpty(), r->err.constData());
    QVERIFY2(!r->err.contains("wiped"), r->err.constData());

    int before = 0;
    for (const ProbedPacket& k : packets)
        before += k.type == "video" && k.pos + k.size <= chunk;
    const QList<StreamFrames> want = FramesOf(*silent, "v"), got = FramesOf(r->output, "v");
    QVERIFY(!want.isEmpty() && !got.isEmpty());
    QCOMPARE(got[0].hashes.size(), before);
    for (int i = 0; i < got[0].hashes.size(); ++i) {
        int j = 0;
        while (j < want[0].times.size() && std::abs(want[0].times[j] - got[0].times[i]) > 0.001)
            ++j;
        QVERIFY2(j < want[0].times.size() && want[0].hashes[j] == got[0].hashes[i],
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got[0].times[i])));
    }
}

void TestVideoMp4Rebuild::silentPcmCutInsideAChunk_data()
{
    QTest::addColumn<QString>("original");
    // A recording of 16-bit PCM silent from its middle on, its movie box
    // removed and cut inside a chunk of that silence stored after a run of
    // pictures, through a sample frame (its last byte left alone). The
    // chunk's zeros reach from the last picture to the file's end: they are
    // its sound, kept as far as whole sample frames go, under "Completed",
    // not taken for bytes the cut or a wipe left.
    // Cut far into the chunk (its last 4 KiB left out), the piece the cut
    // left is longer than eight of the sample's chunks: it is still that
    // chunk's, no longer than its run's time.
    QTest::addColumn<bool>("far");
    QTest::newRow("camera, chunk after its run of 15") << "avc-late15s16own.mov" << false;
    QTest::newRow("camera, chunk after its run of 30") << "avc-noise30bs16own.mov" << false;
    QTest::newRow("camera, chunk after its run of 15, short chunks") << "avc-cam15s16short.mov" << false;
    QTest::newRow("camera, chunk after its run of 15, cut far into it") << "avc-late15s16own.mov" << true;
    QTest::newRow("camera, chunk after its run of 30, cut far into it") << "avc-noise30bs16own.mov" << true;
}

void TestVideoMp4Rebuild::silentPcmCutInsideAChunk()
{
    QFETCH(QString, original);
    QFETCH(bool, far);
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    const QString sample = orig.left(orig.size() - 4) + QStringLiteral("-ref.mov");
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    QTemporaryDir dir;
    QByteArray d;
    QList<ProbedPacket> packets, sound;
    qint64 silentFrom = -1;
    SilentFromItsMiddle(orig, &d, &packets, &sound, &silentFrom);
    if (QTest::currentTestFailed())
        return;
    // The first chunk of the silence that follows a picture, with room for
    // a cut some way inside it.
    qint64 chunk = -1, chunkEnd = -1;
    for (int i = 1; i < packets.size() && chunk < 0; ++i)
        if (packets[i].type == "audio" && packets[i].pos > silentFrom && packets[i - 1].type == "video"
            && packets[i - 1].pos + packets[i - 1].size == packets[i].pos) {
            chunkEnd = packets[i].pos;
            for (int j = i; j < packets.size() && packets[j].type == "audio"; ++j)
                chunkEnd = packets[j].pos + packets[j].size;
            if (chunkEnd - packets[i].pos > 4096)
                chunk = packets[i].pos;
        }
    QVERIFY2(chunk > 0, "no chunk of silence after a picture");
    const qint64 cut = far ? chunkEnd - 4096 + 1 : chunk + std::min<qint64>(8192, (chunkEnd - chunk) / 2) + 1;
    QVERIFY2(!far || cut - chunk > 8 * 8192, "the chunk is too short to cut far into");
    QString silent;
    Repair r;
    RepairCutWithoutMovieBox(d, cut, chunk, packets, dir, sample, &silent, &r);
    if (QTest::currentTestFailed())
        return;
    // Every sample before the cut, to the last whole frame.
    qint64 kept = 0;
    for (const ProbedPacket& k : sound)
        kept += std::max<qint64>(0, std::min(k.pos + k.size, cut) - k.pos);
    const QByteArray played = DecodeOnce(r.output, PlayedSound).played;
    const QByteArray all = DecodeOnce(silent, PlayedSound).played;
    QVERIFY2(played.size() >= kept - 4 && played.size() <= kept,
             qPrintable(QStringLiteral("%1 bytes of sound played, %2 before the cut").arg(played.size()).arg(kept)));
    QCOMPARE(played, all.left(played.size()));
}

void TestVideoMp4Rebuild::silentPcmBeforeThePictureACutWentThrough_data()
{
    QTest::addColumn<QString>("original");
    // A recording of 16-bit PCM silent from its middle on, its movie box
    // removed and cut a little way into a picture that follows a chunk of
    // that silence. The chunk's zeros run on into the high bytes of the
    // picture's length field: they are the chunk's sound, kept whole under
    // "Completed", not a wiped stretch that took it.
    QTest::newRow("ffmpeg's interleave, HEVC") << "hevc-noises16.mov";
    QTest::newRow("ffmpeg's interleave, H.264") << "avc-s16.mov";
}

void TestVideoMp4Rebuild::silentPcmBeforeThePictureACutWentThrough()
{
    QFETCH(QString, original);
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    const QString sample = orig.left(orig.size() - 4) + QStringLiteral("-ref.mov");
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    QTemporaryDir dir;
    QByteArray d;
    QList<ProbedPacket> packets, sound;
    qint64 silentFrom = -1;
    SilentFromItsMiddle(orig, &d, &packets, &sound, &silentFrom);
    if (QTest::currentTestFailed())
        return;
    // The first chunk of the silence of 4 KiB or more between two pictures,
    // the one after it long enough for a cut some way inside it.
    qint64 chunk = -1, picture = -1;
    for (int i = 1; i < packets.size() && picture < 0; ++i) {
        if (packets[i].type != "audio" || packets[i].pos <= silentFrom || packets[i - 1].type != "video"
            || packets[i - 1].pos + packets[i - 1].size != packets[i].pos)
            continue;
        int j = i;
        while (j + 1 < packets.size() && packets[j + 1].type == "audio"
               && packets[j].pos + packets[j].size == packets[j + 1].pos)
            ++j;
        if (j + 1 < packets.size() && packets[j + 1].type == "video"
            && packets[j].pos + packets[j].size == packets[j + 1].pos && packets[j + 1].pos - packets[i].pos >= 4096
            && packets[j + 1].size > 600) {
            chunk = packets[i].pos;
            picture = packets[j + 1].pos;
        }
    }
    QVERIFY2(picture > 0, "no chunk of silence between two pictures");
    const qint64 cut = picture + 500;
    QString silent;
    Repair r;
    RepairCutWithoutMovieBox(d, cut, chunk, packets, dir, sample, &silent, &r);
    if (QTest::currentTestFailed())
        return;
    // Every sample before the picture the cut went through, the chunk's
    // silence with them: all the recording plays but the sound after it.
    qint64 after = 0;
    for (const ProbedPacket& k : sound)
        after += k.pos > picture ? k.size : 0;
    const QByteArray played = DecodeOnce(r.output, PlayedSound).played;
    const QByteArray all = DecodeOnce(silent, PlayedSound).played;
    const qint64 kept = all.size() - after;
    QVERIFY2(
        played.size() == kept,
        qPrintable(QStringLiteral("%1 bytes of sound played, %2 before the cut picture").arg(played.size()).arg(kept)));
    QCOMPARE(played, all.left(played.size()));
}

// The bytes of a frame of digital silence in stereo as ffmpeg's AAC encoder
// codes it (a channel pair that codes no band, then the end element): every
// frame but the first of 48 kHz stereo noise it encoded through
// "-af volume=0" holds these six bytes.
const QByteArray kSilentStereoAacFrame = QByteArray::fromHex("211004608c1c");

struct BoxAt {
    int at = 0, size = 0;
    QByteArray type;
};

// The boxes directly inside [begin, end) of d, in order.
QList<BoxAt> BoxesIn(const QByteArray& d, int begin, int end)
{
    QList<BoxAt> out;
    for (int p = begin; p + 8 <= end;) {
        const qint64 n = videotest::Be32(d, p);
        if (n < 8 || p + n > end)
            break;
        out.append({p, int(n), d.mid(p + 4, 4)});
        p += int(n);
    }
    return out;
}

// The box of that type among those directly inside `in` (size 0: none).
BoxAt ChildBox(const QByteArray& d, const BoxAt& in, const char* type, int header = 8)
{
    for (const BoxAt& b : BoxesIn(d, in.at + header, in.at + in.size))
        if (b.type == type)
            return b;
    return {};
}

// The file d with its sound packets from..to-1 (in the sound's order) each
// replaced by `frame`, shorter: what follows each moves up, and the movie
// box says so (the sound's sample sizes, every track's chunk offsets, the
// media data's size). False where d is not laid out as this reads it (one
// media data box of a 32-bit size, 32-bit chunk offsets, a size for each
// sound sample).
bool ShrinkSoundPackets(QByteArray* d, const QList<ProbedPacket>& sound, int from, int to, const QByteArray& frame)
{
    QList<ProbedPacket> gone = sound.mid(from, to - from);
    std::sort(gone.begin(), gone.end(), [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    const auto moved = [&](qint64 at) {
        qint64 m = 0;
        for (const ProbedPacket& k : gone)
            m += k.pos < at ? k.size - frame.size() : 0;
        return m;
    };
    QByteArray out;
    qint64 last = 0;
    for (const ProbedPacket& k : gone) {
        if (k.pos < last || k.size < frame.size())
            return false;
        out += d->mid(int(last), int(k.pos - last)) + frame;
        last = k.pos + k.size;
    }
    out += d->mid(int(last));
    for (const BoxAt& top : BoxesIn(*d, 0, d->size()))
        if (top.type == "mdat")
            videotest::PutBe32(out, int(top.at - moved(top.at)),
                               quint32(top.size - (moved(top.at + top.size) - moved(top.at))));
    int tracks = 0;
    for (const BoxAt& top : BoxesIn(out, 0, out.size())) {
        if (top.type != "moov")
            continue;
        for (const BoxAt& trak : BoxesIn(out, top.at + 8, top.at + top.size)) {
            if (trak.type != "trak")
                continue;
            const BoxAt mdia = ChildBox(out, trak, "mdia");
            const BoxAt hdlr = ChildBox(out, mdia, "hdlr");
            const BoxAt stbl = ChildBox(out, ChildBox(out, mdia, "minf"), "stbl");
            if (hdlr.size < 20 || stbl.size == 0 || ChildBox(out, stbl, "co64").size != 0)
                return false;
            const BoxAt stco = ChildBox(out, stbl, "stco");
            if (stco.size < 16)
                return false;
            const int chunks = int(videotest::Be32(out, stco.at + 12));
            for (int i = 0; i < chunks && stco.at + 20 + 4 * i <= stco.at + stco.size; ++i) {
                const qint64 was = videotest::Be32(out, stco.at + 16 + 4 * i);
                videotest::PutBe32(out, stco.at + 16 + 4 * i, quint32(was - moved(was)));
            }
            ++tracks;
            if (out.mid(hdlr.at + 16, 4) != "soun")
                continue;
            const BoxAt stsz = ChildBox(out, stbl, "stsz");
            if (stsz.size < 20 || videotest::Be32(out, stsz.at + 12) != 0
                || int(videotest::Be32(out, stsz.at + 16)) != sound.size() || stsz.size < 20 + 4 * sound.size())
                return false;
            for (int i = from; i < to; ++i)
                videotest::PutBe32(out, stsz.at + 20 + 4 * i, quint32(frame.size()));
        }
    }
    *d = out;
    return tracks > 0;
}

// The recording d, written as silent, its movie box removed and repaired
// beside sample: "Completed", with every picture and every sound frame,
// each at its time; the sound decodes clean and plays as the silent
// recording's does.
static void RepairedWithoutMovieBoxKeepsEveryFrame(QByteArray d, const QString& silent, const QString& suffix,
                                                   const QTemporaryDir& dir, const QString& sample)
{
    const Decoded want = DecodeOnce(silent, Complaints | PlayedSound);
    QVERIFY2(want.run.err.trimmed().isEmpty() && !want.played.isEmpty(), want.run.err.constData());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("moovless.") + suffix);
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 0 && !r.partial && !r.output.isEmpty(), r.err.constData());

    for (const char* kind : {"v", "a"}) {
        const QList<StreamFrames> w = FramesOf(silent, kind), g = FramesOf(r.output, kind);
        QVERIFY(!w.isEmpty() && !g.isEmpty());
        QCOMPARE(g[0].hashes, w[0].hashes);
        QCOMPARE(g[0].times.size(), w[0].times.size());
        for (int i = 0; i < w[0].times.size(); ++i)
            QVERIFY2(std::abs(g[0].times[i] - w[0].times[i]) < 0.001,
                     qPrintable(QStringLiteral("%1 %2: %3 s, not %4 s")
                                    .arg(QLatin1String(kind))
                                    .arg(i)
                                    .arg(g[0].times[i])
                                    .arg(w[0].times[i])));
    }
    const Decoded got = DecodeOnce(r.output, Complaints | PlayedSound);
    QVERIFY2(got.run.err.trimmed().isEmpty(), got.run.err.constData());
    QCOMPARE(got.played, want.played);
}

void TestVideoMp4Rebuild::silentAacKeepsEveryFrame_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("fromSixth"); // the sound's frames made silent: from this sixth
    QTest::addColumn<int>("toSixth");   // up to this one
    QTest::addColumn<int>("framesOn");  // the first silent frame this many after the sixth's first
    // An undamaged recording of AAC whose sound goes digitally silent for a
    // stretch, each frame there a few bytes (as an encoder codes silence),
    // its movie box removed, beside its sample of other seconds and sound.
    // The frames of silence are no frames of the sample's sizes, but their
    // syntax tells where each one ends: every frame is kept, in step with
    // the pictures, under "Completed". As ffmpeg interleaves them (a frame
    // or two between pictures), silent from the middle to the end and from
    // the first sixth on, the movie box before the media data or after it.
    QTest::newRow("ffmpeg's interleaving, silent from the middle on") << "avc-faststart.mp4" << 3 << 6 << 0;
    QTest::newRow("ffmpeg's interleaving, HEVC, silent from the first sixth on") << "hevc10-aac.mp4" << 1 << 6 << 0;
    // Silent from the second of two frames between pictures on: the first
    // frame of silence is stored after the last frame of sound, the two of
    // them as long as one frame of the sample's.
    QTest::newRow("ffmpeg's interleaving, silent from the second frame between two pictures on")
        << "avc-faststart.mp4" << 3 << 6 << 1;
    // A camera's chunks of a second of pictures, each chunk of sound after
    // its run: silent from inside one chunk to inside the next.
    QTest::newRow("camera, chunk after its run, silent from inside a chunk") << "avc-cam30.mp4" << 2 << 3 << 0;
    // Each chunk before its run, chunks of 10 and 15 pictures.
    QTest::newRow("camera, chunk before its run, silent from the middle on") << "avc-cam10first.mp4" << 3 << 6 << 0;
    QTest::newRow("camera, chunk before its run, silent from the first sixth on")
        << "avc-first15hd.mov" << 1 << 6 << 0;
}

void TestVideoMp4Rebuild::silentAacKeepsEveryFrame()
{
    QFETCH(QString, original);
    QFETCH(int, fromSixth);
    QFETCH(int, toSixth);
    QFETCH(int, framesOn);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    QTemporaryDir dir;
    QByteArray d = ReadAll(info.filePath());
    const QList<ProbedPacket> sound = SoundPacketsAmong(ProbedPackets(info.filePath()));
    QVERIFY(sound.size() >= 6);
    QVERIFY(ShrinkSoundPackets(&d, sound, sound.size() * fromSixth / 6 + framesOn, sound.size() * toSixth / 6,
                               kSilentStereoAacFrame));
    // The silent recording with its movie box, to compare with (it decodes
    // clean); then without.
    const QString silent = dir.filePath(QStringLiteral("silent.") + info.suffix());
    QVERIFY(WriteAll(silent, d));
    RepairedWithoutMovieBoxKeepsEveryFrame(d, silent, info.suffix(), dir, sample);
}

// An AAC frame of `length` bytes (at least its head and two more) whose
// first channel element is a channel pair with a common window (pair) or a
// single channel, of window sequence `sequence` (0 long, 1 opening short
// windows, 2 short, 3 closing them) and first global gain `gain`, coding one
// band; the bytes after its section data stand for the coded sound (none of
// them ends a frame), the last one its end element.
QByteArray AacTestFrame(bool pair, int sequence, int gain, int length)
{
    const auto field = [](int v, int bits) { return QString::number(v, 2).rightJustified(bits, QLatin1Char('0')); };
    const QString window = QStringLiteral("0") + field(sequence, 2) + QStringLiteral("0")
                           + (sequence == 2 ? QStringLiteral("0001") + QStringLiteral("1111111")
                                            : QStringLiteral("000001") + QStringLiteral("0"));
    const QString sections = QStringLiteral("0001") + (sequence == 2 ? QStringLiteral("001") : QStringLiteral("00001"));
    QString bits = pair ? QStringLiteral("0010000") + QStringLiteral("1") + window + QStringLiteral("00") + field(gain, 8)
                        : QStringLiteral("0000000") + field(gain, 8) + window;
    bits += sections;
    while (bits.size() % 8 != 0)
        bits += QLatin1Char('0');
    QByteArray frame;
    for (int i = 0; i < bits.size(); i += 8)
        frame += char(bits.mid(i, 8).toUInt(nullptr, 2));
    frame += QByteArray(std::max(1, length - frame.size() - 1), char(0x55));
    return frame + char(0xE0); // the end element's bits, then the byte's padding
}

void TestVideoMp4Rebuild::aacFramesAfterSilenceByWindowOrder_data()
{
    // A stretch of AAC as a recording holds it where digital silence ends:
    // two frames of silence (a few bytes each, their syntax telling their
    // ends; the last one opens short windows), then the encoder's frames of
    // short windows and of the long one that closes them (their gains apart
    // from the sample's steady sound, their shapes none of its frames', the
    // one of them longer than its frames: the encoder spends the bits it
    // saved in the silence), then frames like the sample's. Split with no
    // count known, beside a sample of that steady sound.
    QTest::addColumn<bool>("pair");           // stereo, else mono
    QTest::addColumn<QList<int>>("sequences"); // of the frames after the silence
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<int>("louder");           // the first of them at the gain after the silence
    QTest::addColumn<int>("falseStartAt");     // inside the first of them, the bytes of a frame's end and the
                                               // head of the one that closes short windows (0: none)
    QTest::addColumn<QString>("pieces");       // the frames split after the silence's, by their lengths
    // The short windows' frame and the long one after it taken as one, the
    // next frame's long window no follower of short ones: parted where the
    // frame that closes them begins.
    QTest::newRow("stereo 48 kHz, short windows then the closing one")
        << true << QList<int>{2, 3, 0, 0, 0, 0} << QList<int>{494, 739, 388, 374, 359, 351} << 2 << 0
        << "494 739 388 374 359 351";
    // Two frames of short windows and the closing one taken as one: the
    // order parts the closing one; the two frames of short windows, then
    // longer together than the sample's frames, are parted by their sizes.
    QTest::newRow("mono 16 kHz, short windows twice then the closing one")
        << false << QList<int>{2, 2, 3, 0, 0, 0} << QList<int>{150, 170, 260, 120, 118, 124} << 3 << 0
        << "150 170 260 120 118 124";
    // A long frame of short windows followed by the frame that closes them
    // (at the sample's gain, its start found) is one frame as far as the
    // window order tells, though a place inside it reads as such a frame's
    // start.
    QTest::newRow("stereo 48 kHz, a long frame of short windows with a start inside")
        << true << QList<int>{2, 3, 0, 0, 0} << QList<int>{1233, 388, 374, 359, 351} << 1 << 494
        << "1233 388 374 359 351";
}

void TestVideoMp4Rebuild::aacFramesAfterSilenceByWindowOrder()
{
    QFETCH(bool, pair);
    QFETCH(QList<int>, sequences);
    QFETCH(QList<int>, lengths);
    QFETCH(int, louder);
    QFETCH(int, falseStartAt);
    QFETCH(QString, pieces);
    const int steady = 100, afterSilence = 140; // first global gains
    // The frames of silence: a channel pair or a single channel that codes
    // no band, a long window and then one that opens short ones.
    const QByteArray silentLong = pair ? QByteArray::fromHex("211004608c1c") : QByteArray::fromHex("01402007");
    QByteArray silentOpening = silentLong;
    silentOpening[pair ? 1 : 2] = char(silentOpening[pair ? 1 : 2] ^ (pair ? 0x30 : 0x40));
    QByteArray bytes = silentLong + silentOpening;
    for (int i = 0; i < sequences.size(); ++i) {
        QByteArray frame = AacTestFrame(pair, sequences[i], i < louder ? afterSilence : steady, lengths[i]);
        if (i == 0 && falseStartAt > 0) {
            const QByteArray closing = AacTestFrame(pair, 3, afterSilence, 16);
            frame.replace(falseStartAt - 1, 1, QByteArray(1, char(0xE0)));
            frame.replace(falseStartAt, closing.size() - 1, closing.left(closing.size() - 1));
        }
        QCOMPARE(frame.size(), lengths[i]);
        bytes += frame;
    }
    // The sample: steady sound of long windows at one gain, its frames as
    // long as those after the closing one.
    ReferenceProfile r;
    r.sound = SoundKind::Aac;
    r.aacSamplingIndex = pair ? 3 : 8;
    r.sampleRate = pair ? 48000 : 16000;
    r.channels = r.aacChannels = pair ? 2 : 1;
    const QByteArray like = AacTestFrame(pair, 0, steady, lengths.last());
    r.aacHeads[uchar(like[0]) >> 1] = true;
    int gain = -1;
    r.aacShapes.insert(AacShapeKey(reinterpret_cast<const unsigned char*>(like.constData()), &gain));
    if (gain >= 0)
        r.aacGainMin = r.aacGainMax = r.aacGainLow = r.aacGainHigh = gain;
    r.aacFirstGainLow = r.aacFirstGainHigh = steady;
    const int shortest = *std::min_element(lengths.begin() + sequences.indexOf(0), lengths.end());
    const int longest = *std::max_element(lengths.begin() + sequences.indexOf(0), lengths.end());
    r.minSoundFrame = uint32_t(shortest - 10);
    r.soundFrameMedian = uint32_t((shortest + longest) / 2);
    r.soundFrameHigh = r.maxSoundFrame = uint32_t(longest + 7);
    r.soundFrameCount = 100;
    const ByteView view{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
    ExtractedStreams out;
    SplitAacFrames(view, 0, view.size, r, false, false, &out);
    QStringList got;
    uint64_t at = 0;
    for (const FoundPiece& p : out.sound) {
        QCOMPARE(p.offset, at);
        got << QString::number(p.length);
        at = p.offset + p.length;
    }
    QCOMPARE(at, view.size);
    QCOMPARE(got.join(QLatin1Char(' ')),
             QStringLiteral("%1 %1 ").arg(silentLong.size()) + pieces);
}

void TestVideoMp4Rebuild::soundPacketsOfSeveralFramesNamed_data()
{
    // A movie whose AAC sound holds a packet of more than one frame (frames
    // a split took as one), made from a recording's pictures and its sound
    // frames, each in a packet of its own but for those taken into one.
    QTest::addColumn<int>("joined"); // the frames taken into the packet of the 41st
    QTest::addColumn<QString>("said");
    // Every frame but the first of such a packet decodes at the packet's
    // time, none at its own: named as frames that do not decode.
    QTest::newRow("two frames in a packet") << 2 << "Repaired, but 1 of its sound frames do not decode";
    QTest::newRow("four frames in a packet") << 4 << "Repaired, but 3 of its sound frames do not decode";
    QTest::newRow("a frame in every packet") << 1 << "";
}

void TestVideoMp4Rebuild::soundPacketsOfSeveralFramesNamed()
{
    QFETCH(int, joined);
    QFETCH(QString, said);
    const QString original = SettingsFixtures() + QStringLiteral("/avc-interlaced.mp4");
    const QByteArray d = ReadAll(original);
    QList<ProbedPacket> sound;
    for (const ProbedPacket& k : ProbedPackets(original))
        if (k.type == "audio")
            sound << k;
    QVERIFY(sound.size() > 40 + joined && !d.isEmpty());
    QByteArray adts;
    for (int i = 0; i < sound.size();) {
        const int n = i == 40 ? joined : 1;
        QByteArray payload;
        for (int j = i; j < i + n; ++j)
            payload += d.mid(int(sound[j].pos), int(sound[j].size));
        const video_engine::AdtsHeader h = video_engine::BuildAdtsHeader(uint32_t(payload.size()), 48000, 2);
        QVERIFY(h.ok);
        adts += QByteArray(reinterpret_cast<const char*>(h.bytes.data()), int(h.bytes.size())) + payload;
        i += n;
    }
    QTemporaryDir dir;
    const QString aac = dir.filePath(QStringLiteral("sound.aac")), movie = dir.filePath(QStringLiteral("joined.mp4"));
    QVERIFY(WriteAll(aac, adts));
    const ProcessResult p = Run(QStringLiteral("ffmpeg"),
                                {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                 QStringLiteral("-i"), original, QStringLiteral("-i"), aac, QStringLiteral("-map"),
                                 QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
                                 QStringLiteral("-c"), QStringLiteral("copy"), movie});
    QVERIFY2(p.exitCode == 0, p.err.constData());
    QString errors;
    QCOMPARE(CheckRepairedStreams(movie, true, &errors), QString());
    QCOMPARE(errors, said);
}

void TestVideoMp4Rebuild::chunkAfterZerosBesideItsOwnSeconds_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("zeros"); // "sound": inside the first chunk of sound; "picture": the end of the first run
    QTest::addColumn<int>("silent");    // the last frames of that chunk of sound made silent
    // A camera that stores each chunk of sound before its run of pictures,
    // its movie box removed and 4 KiB zeroed, beside a sample of its own
    // seconds stream-copied into an MP4, which stores a frame or two between
    // single pictures. The frames of the chunk after the zeros are taken
    // back from the run's first picture as far as the run's time holds, not
    // the sample's few: none is left unread for its bytes to pass for units
    // that would refuse the recording, and the sound plays at its time.
    // Inside the first chunk of sound (the first picture opens with the
    // encoder's information, which the sample lacks), H.264 and HEVC:
    QTest::newRow("H.264, 30 a chunk at 12.5 a second, 48 kHz, zeros in the first chunk") << "avc-cam30first.mp4"
                                                                                          << "sound" << 0;
    QTest::newRow("HEVC with B pictures, 15 a chunk, 48 kHz, zeros in the first chunk") << "hevc-cam15.mp4"
                                                                                        << "sound" << 0;
    // (That chunk going silent before the first picture: its frames of
    // silence, a few bytes each, are taken back first.)
    QTest::newRow("H.264, 30 a chunk, zeros in the first chunk, its last 12 frames silent") << "avc-cam30first.mp4"
                                                                                            << "sound" << 12;
    // Through the last pictures of the first run: the chunk of sound after
    // them is whole, but for the first frame, after the rest of the picture
    // the zeros went through (nothing tells where that rest ends).
    QTest::newRow("H.264, 30 a chunk, zeros through the first run's last pictures") << "avc-cam30first.mp4"
                                                                                    << "picture" << 0;
}

void TestVideoMp4Rebuild::chunkAfterZerosBesideItsOwnSeconds()
{
    QFETCH(QString, original);
    QFETCH(QString, zeros);
    QFETCH(int, silent);
    QTemporaryDir dir;
    QByteArray d = ReadAll(SettingsFixtures() + QLatin1Char('/') + original);
    QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    const auto inOrder = [](QList<ProbedPacket> packets) {
        std::sort(packets.begin(), packets.end(),
                  [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
        return packets;
    };
    QList<ProbedPacket> packets = inOrder(ProbedPackets(orig));
    int first = 0; // the first picture
    while (first < packets.size() && packets[first].type != "video")
        ++first;
    QVERIFY(first > silent + 8 && first < packets.size());
    if (silent > 0) {
        // (The recording so made, its movie box kept, is the one to match.)
        QList<ProbedPacket> sound;
        for (const ProbedPacket& k : packets)
            if (k.type == "audio")
                sound.append(k);
        QVERIFY(ShrinkSoundPackets(&d, sound, first - silent, first, kSilentStereoAacFrame));
        orig = dir.filePath(QStringLiteral("silent.mp4"));
        QVERIFY(WriteAll(orig, d));
        packets = inOrder(ProbedPackets(orig));
    }
    // The sample: two and a half seconds of the recording from its key
    // picture before 2.5 s on (not its first, which alone opens with the
    // encoder's information).
    const QString sample = dir.filePath(QStringLiteral("sample.mp4"));
    const ProcessResult copied =
        Run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
             QStringLiteral("2.5"), QStringLiteral("-i"), orig, QStringLiteral("-t"), QStringLiteral("2.5"),
             QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy"), sample});
    QVERIFY2(copied.exitCode == 0, copied.err.constData());
    // The zeros: a third into the first chunk of sound, or ending a little
    // before the end of the first run's last picture.
    int run = first; // the first run's last picture
    while (run + 1 < packets.size() && packets[run + 1].type == "video")
        ++run;
    QVERIFY(run + 1 < packets.size());
    const qint64 at = zeros == QLatin1String("sound")
                          ? packets[0].pos + (packets[first].pos - packets[0].pos) / 3
                          : packets[run].pos + packets[run].size - 4096 - std::max<qint64>(16, packets[run].size / 8);
    QVERIFY(at > packets[0].pos
            && at + 4096 < (zeros == QLatin1String("sound") ? packets[first].pos : packets[run + 1].pos));
    int hit = 0, frames = 0;
    for (const ProbedPacket& k : packets)
        if (k.type == "audio") {
            ++frames;
            hit += k.pos < at + 4096 && at < k.pos + k.size;
        }
    d.replace(int(at), 4096, QByteArray(4096, '\0'));
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("zeroed.mp4"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.partial && !r.output.isEmpty(), r.err.constData());

    // Every picture kept the original's, at its time (through the zeros
    // the pictures up to the next key picture are lost); every sound frame
    // but those the zeros took kept, at its time, with the frame after the
    // rest of a picture; what is lost named as it is.
    QByteArray errors;
    const StreamFrames want = FramesOf(orig, "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QVERIFY(!got.hashes.isEmpty());
    if (zeros == QLatin1String("sound"))
        QCOMPARE(got.hashes, want.hashes);
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0 && std::abs(want.times[j] - got.times[i]) < 0.002,
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got.times[i])));
    }
    // (Frames of silence are alike: each is matched at its own time.)
    const StreamFrames wantSound = FramesOf(orig, "a").value(0), gotSound = FramesOf(r.output, "a").value(0);
    int matched = 0;
    for (int i = 0; i < gotSound.hashes.size(); ++i) {
        bool known = false, onTime = false;
        for (int j = 0; j < wantSound.hashes.size() && !onTime; ++j)
            if (wantSound.hashes[j] == gotSound.hashes[i]) {
                known = true;
                onTime = std::abs(wantSound.times[j] - gotSound.times[i]) < 0.002;
            }
        QVERIFY2(onTime || !known, qPrintable(QStringLiteral("sound frame %1 at %2 s").arg(i).arg(gotSound.times[i])));
        matched += onTime;
    }
    const int spared = zeros == QLatin1String("picture") ? 1 : 0;
    QVERIFY2(matched >= frames - hit - spared,
             qPrintable(QStringLiteral("%1 of %2 sound frames the original's, %3 hit by the zeros")
                            .arg(matched)
                            .arg(frames)
                            .arg(hit)));
    const QString misnamed = LostSoundMisnamedIn(orig, r.output, r.err);
    QVERIFY2(misnamed.isEmpty(), qPrintable(misnamed + QStringLiteral(": ") + QString::fromUtf8(r.err)));
}

void TestVideoMp4Rebuild::cameraPcmBeforeThePictureACutWentThrough_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<bool>("silent"); // its sound from the middle on digital silence
    QTest::addColumn<bool>("last");   // the last chunk of sound between two pictures, not the first
    // A camera's recording of 16-bit PCM beside a sample of its own seconds
    // (a stream copy's chunks, none as long as the camera's), its movie box
    // removed and cut 500 bytes into the picture after a chunk of sound:
    // the picture's first bytes (its length's high zeros, then a short
    // length, as quiet sound reads) are not kept as sound, and the chunk is
    // kept whole under "Completed". A chunk of silence or of loud sound
    // that lasts the time of its run (each chunk after its run of 15 or 30
    // pictures, H.264 and HEVC, or before its run of 10).
    QTest::newRow("chunk after its run of 15, silent") << "avc-cam15s16own.mov" << true << false;
    QTest::newRow("chunk after its run of 30, silent") << "avc-noise30bs16own.mov" << true << false;
    QTest::newRow("chunk after its run of 30, loud") << "avc-noise30bs16own.mov" << false << false;
    QTest::newRow("chunk after its run of 15, HEVC, loud") << "hevc-noise15bs16own.mov" << false << false;
    QTest::newRow("chunk before its run of 10, HEVC, silent") << "hevc-noise10firstbs16own.mov" << true << false;
    QTest::newRow("chunk before its run of 10, HEVC, loud") << "hevc-noise10firstbs16own.mov" << false << false;
    // The camera's last chunk, before its last run, holds what is left of
    // the sound (shorter than the others, or longer by the time the sound
    // started late): its silence reaches up to the picture the cut went
    // through, not a wiped stretch that took the chunk.
    QTest::newRow("last chunk before its run, HEVC, silent") << "hevc-noise10firstbs16own.mov" << true << true;
    QTest::newRow("last chunk before its run, sound 0.5 s late, silent")
        << "avc-noiselate15firsts16own.mov" << true << true;
}

void TestVideoMp4Rebuild::cameraPcmBeforeThePictureACutWentThrough()
{
    QFETCH(QString, original);
    QFETCH(bool, silent);
    QFETCH(bool, last);
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    const QString sample = orig.left(orig.size() - 4) + QStringLiteral("-ref.mov");
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    QTemporaryDir dir;
    QByteArray d;
    QList<ProbedPacket> packets, sound;
    qint64 silentFrom = -1;
    SilentFromItsMiddle(orig, &d, &packets, &sound, &silentFrom);
    if (QTest::currentTestFailed())
        return;
    if (!silent)
        d = ReadAll(orig);
    // The chunks of sound of 4 KiB or more between two pictures, after the
    // middle; the picture after the one taken long enough for the cut.
    QList<QPair<qint64, qint64>> chunks; // (where the chunk begins, where the picture after it does)
    for (int i = 1; i < packets.size(); ++i) {
        if (packets[i].type != "audio" || packets[i].pos <= silentFrom || packets[i - 1].type != "video"
            || packets[i - 1].pos + packets[i - 1].size != packets[i].pos)
            continue;
        int j = i;
        while (j + 1 < packets.size() && packets[j + 1].type == "audio"
               && packets[j].pos + packets[j].size == packets[j + 1].pos)
            ++j;
        if (j + 1 < packets.size() && packets[j + 1].type == "video"
            && packets[j].pos + packets[j].size == packets[j + 1].pos && packets[j + 1].pos - packets[i].pos >= 4096
            && packets[j + 1].size > 600)
            chunks.append({packets[i].pos, packets[j + 1].pos});
    }
    QVERIFY2(!chunks.isEmpty(), "no chunk of sound between two pictures");
    const qint64 chunk = last ? chunks.last().first : chunks.first().first;
    const qint64 picture = last ? chunks.last().second : chunks.first().second;
    const qint64 cut = picture + 500;
    QString kept;
    Repair r;
    RepairCutWithoutMovieBox(d, cut, chunk, packets, dir, sample, &kept, &r);
    if (QTest::currentTestFailed())
        return;
    // Every sample before the picture the cut went through, and no more.
    qint64 after = 0;
    for (const ProbedPacket& k : sound)
        after += k.pos > picture ? k.size : 0;
    const QByteArray played = DecodeOnce(r.output, PlayedSound).played;
    const QByteArray all = DecodeOnce(kept, PlayedSound).played;
    QVERIFY2(played.size() == all.size() - after,
             qPrintable(QStringLiteral("%1 bytes of sound played, %2 before the cut picture")
                            .arg(played.size())
                            .arg(all.size() - after)));
    QCOMPARE(played, all.left(played.size()));
}

void TestVideoMp4Rebuild::zerosJoiningASilenceAtAPicture_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<bool>("fromPicture"); // the silence from the picture before its chunk, else up to the next
    // A camera's recording of 16-bit stereo PCM (each chunk after its run)
    // whose sound goes digitally silent from the picture before a chunk to
    // its middle (or from its middle up to the next picture), its movie box
    // removed and 8 KiB zeroed across the edge of that silence, the zeros
    // ending (or beginning) two bytes into a sample frame, where the
    // recording's own silence never does: the sound that lay in the wiped
    // bytes is named, up to (or from) where the zeros end (or begin), and
    // the rest plays at its time.
    QTest::newRow("silence from the picture, H.264") << "avc-noise30bs16own.mov" << true;
    QTest::newRow("silence up to the picture, H.264") << "avc-noise30bs16own.mov" << false;
    QTest::newRow("silence from the picture, HEVC") << "hevc-noise15bs16own.mov" << true;
}

void TestVideoMp4Rebuild::zerosJoiningASilenceAtAPicture()
{
    QFETCH(QString, original);
    QFETCH(bool, fromPicture);
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    const QString sample = orig.left(orig.size() - 4) + QStringLiteral("-ref.mov");
    QVERIFY2(QFileInfo::exists(sample), qPrintable(sample));
    QTemporaryDir dir;
    QByteArray d = ReadAll(orig);
    QList<ProbedPacket> packets = ProbedPackets(orig);
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    // The second chunk of sound stored after a picture and before one.
    qint64 chunk = -1, chunkEnd = -1, pts = 0;
    for (int i = 1, found = 0; i < packets.size() && found < 2; ++i) {
        if (packets[i].type != "audio" || packets[i - 1].type != "video"
            || packets[i - 1].pos + packets[i - 1].size != packets[i].pos)
            continue;
        int j = i;
        while (j + 1 < packets.size() && packets[j + 1].type == "audio")
            ++j;
        if (j + 1 == packets.size() || packets[j].pos + packets[j].size != packets[j + 1].pos)
            continue;
        chunk = packets[i].pos, chunkEnd = packets[j].pos + packets[j].size, pts = packets[i].pts.toLongLong();
        ++found;
    }
    QVERIFY2(chunk > 0 && chunkEnd - chunk > 65536, "no chunk of sound between two pictures");
    // Silent from the picture to the chunk's middle, or from there up to
    // the next picture (whole sample frames of 4 bytes).
    const qint64 middle = chunk + (chunkEnd - chunk) / 8 * 4;
    if (fromPicture)
        d.replace(int(chunk), int(middle - chunk), QByteArray(int(middle - chunk), '\0'));
    else
        d.replace(int(middle), int(chunkEnd - middle), QByteArray(int(chunkEnd - middle), '\0'));
    const qint64 wipedAt = fromPicture ? middle - 2000 : middle - 6002;
    const qint64 wipedTo = fromPicture ? middle + 6002 : middle + 2002;
    d.replace(int(wipedAt), int(wipedTo - wipedAt), QByteArray(int(wipedTo - wipedAt), '\0'));
    // As the damage left it, with its movie box, to compare with; then without.
    const QString wiped = dir.filePath(QStringLiteral("wiped.mov"));
    QVERIFY(WriteAll(wiped, d));
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("moovless.mov"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.partial && !r.output.isEmpty(), r.err.constData());
    // From the picture (or the first frame the zeros reach) to the end of
    // the frame the zeros end in (or to the picture).
    const double from = double(pts) / 48000 + (fromPicture ? 0.0 : double((wipedAt - chunk) / 4) / 48000);
    const double to =
        double(pts) / 48000 + double(fromPicture ? (wipedTo - chunk + 3) / 4 : (chunkEnd - chunk) / 4) / 48000;
    const QString a = QString::number(from, 'f', 2), b = QString::number(to, 'f', 2);
    QCOMPARE(QString::fromUtf8(r.err).trimmed(),
             fromPicture ? QStringLiteral("not fully repaired: Repaired, but its sound lay in wiped bytes (zeros) up "
                                          "to %1 s, from %2 s or later: it plays as silence from %2 s to %1 s")
                               .arg(b, a)
                         : QStringLiteral("not fully repaired: Repaired, but its sound lay in wiped bytes (zeros) "
                                          "from %1 s, up to %2 s or earlier: it plays as silence from %1 s to %2 s")
                               .arg(a, b));
    // Every picture and every sample at its time, the zeros as silence.
    const QList<StreamFrames> want = FramesOf(wiped, "v"), got = FramesOf(r.output, "v");
    QVERIFY(!want.isEmpty() && !got.isEmpty());
    QCOMPARE(got[0].hashes, want[0].hashes);
    QCOMPARE(DecodeOnce(r.output, PlayedSound).played, DecodeOnce(wiped, PlayedSound).played);
}

void TestVideoMp4Rebuild::silentAacBesideASampleThatGoesSilent_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("fromTenth");       // the recording silent from the first gap of sound from this tenth on
    QTest::addColumn<int>("framesOn");        // from this many frames into that gap
    QTest::addColumn<int>("samplePercent");   // the sample silent from this percent of its frames on
    // A recording as ffmpeg interleaves it (four frames of AAC between two
    // pictures at 12.5 pictures a second), silent from a frame inside a gap
    // on, so that the gap holds a frame of sound and the encoder's first
    // frames of silence after it; its movie box removed. Its sample goes
    // silent too, for a stretch short beside its sound: its shortest frames
    // are frames of silence, of the few bytes the recording's are, and the
    // frames of silence at the gap's end are each their own frame, as the
    // pictures before the gap count them, not one frame of their bytes
    // together that shifts the sound and the pictures after it.
    QTest::newRow("silent from the second frame of a gap, the sample's last 15 % silent")
        << "avc-b12.mp4" << 4 << 1 << 85;
    QTest::newRow("silent from the second frame of a later gap, the sample's last 10 % silent")
        << "avc-b12.mp4" << 6 << 1 << 90;
}

void TestVideoMp4Rebuild::silentAacBesideASampleThatGoesSilent()
{
    QFETCH(QString, original);
    QFETCH(int, fromTenth);
    QFETCH(int, framesOn);
    QFETCH(int, samplePercent);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sampleIn =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QVERIFY2(QFileInfo::exists(sampleIn), qPrintable(sampleIn));
    QTemporaryDir dir;
    // The first frame from that tenth on that follows a picture in the file.
    const QList<ProbedPacket> all = ProbedPackets(info.filePath());
    const QList<ProbedPacket> sound = SoundPacketsAmong(all);
    QVERIFY(sound.size() >= 10);
    int from = sound.size() * fromTenth / 10;
    const auto afterPicture = [&](const ProbedPacket& k) {
        const ProbedPacket* prior = nullptr;
        for (const ProbedPacket& o : all)
            if (o.pos < k.pos && (!prior || o.pos > prior->pos))
                prior = &o;
        return prior && prior->type == "video";
    };
    while (from < sound.size() && !afterPicture(sound[from]))
        ++from;
    from += framesOn;
    QVERIFY(from < sound.size());
    QByteArray d = ReadAll(info.filePath());
    QVERIFY(ShrinkSoundPackets(&d, sound, from, sound.size(), kSilentStereoAacFrame));
    const QString silent = dir.filePath(QStringLiteral("silent.") + info.suffix());
    QVERIFY(WriteAll(silent, d));
    QByteArray s = ReadAll(sampleIn);
    const QList<ProbedPacket> sampleSound = SoundPacketsAmong(ProbedPackets(sampleIn));
    QVERIFY(ShrinkSoundPackets(&s, sampleSound, sampleSound.size() * samplePercent / 100, sampleSound.size(),
                               kSilentStereoAacFrame));
    const QString sample = dir.filePath(QStringLiteral("sample.") + info.suffix());
    QVERIFY(WriteAll(sample, s));
    RepairedWithoutMovieBoxKeepsEveryFrame(d, silent, info.suffix(), dir, sample);
}

void TestVideoMp4Rebuild::zerosAcrossRunsBeforeTheirSound_data()
{
    QTest::addColumn<QString>("original");
    // Where the zeros begin and end: in the middle of picture P of run R
    // (counted from 0 in file order), or of the chunk of sound after run R
    // (P = -1).
    QTest::addColumn<int>("fromRun");
    QTest::addColumn<int>("fromPicture");
    QTest::addColumn<int>("toRun");
    QTest::addColumn<int>("toPicture");
    // A camera that stores each chunk of sound after its run of pictures,
    // its movie box removed, a stretch of its media data zeroed, beside
    // another recording of the camera: each chunk of sound lasts its run's
    // time, so the sound after the stretch plays with the pictures after
    // it, and those play at their time (the stretch took whole runs' worth
    // of pictures with those of its runs found).
    QTest::newRow("inside one run, 15 a chunk") << "avc-cam15.mp4" << 2 << 3 << 2 << 11;
    QTest::newRow("from a chunk of sound into the next run, 30 a chunk") << "avc-cam30.mp4" << 0 << -1 << 1 << 20;
    QTest::newRow("over two chunks of sound, 10 a chunk, 16 kHz") << "avc-cam10m16k.mp4" << 2 << 5 << 4 << 4;
    QTest::newRow("from a run into the chunk of sound after the next, 15 a chunk")
        << "avc-cam15.mp4" << 1 << 7 << 2 << -1;
    // (Inside the first run, no sound before the stretch: the sound kept
    // starts where the chunk after it ends against its run.)
    QTest::newRow("inside the first run, 15 a chunk") << "avc-cam15.mp4" << 0 << 2 << 0 << 12;
    // (The sound 0.5 s late, beside the recording's own seconds: the
    // chunks before the stretch fall short of their runs by as much.)
    QTest::newRow("the sound 0.5 s late, 30 a chunk") << "avc-late05cam30.mp4" << 1 << 9 << 1 << 24;
}

void TestVideoMp4Rebuild::zerosAcrossRunsBeforeTheirSound()
{
    QFETCH(QString, original);
    QFETCH(int, fromRun);
    QFETCH(int, fromPicture);
    QFETCH(int, toRun);
    QFETCH(int, toPicture);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    // The runs of pictures in file order, and the chunk of sound after each.
    QList<QList<ProbedPacket>> runs, chunks;
    for (int i = 0; i < packets.size(); ++i) {
        const bool picture = packets[i].type == "video";
        if (i == 0 || packets[i - 1].type != packets[i].type) {
            if (picture)
                runs.append(QList<ProbedPacket>());
            else if (!runs.isEmpty())
                chunks.append(QList<ProbedPacket>());
        }
        if (picture)
            runs.last().append(packets[i]);
        else if (!runs.isEmpty())
            chunks.last().append(packets[i]);
    }
    QVERIFY(packets.first().type == "video" && chunks.size() == runs.size());
    const auto middle = [&](int run, int picture) {
        if (run >= runs.size() || (picture >= 0 && picture >= runs[run].size()))
            return qint64(-1);
        const ProbedPacket& k = picture >= 0 ? runs[run][picture] : chunks[run][chunks[run].size() / 2];
        return k.pos + k.size / 2;
    };
    const qint64 from = middle(fromRun, fromPicture), to = middle(toRun, toPicture);
    QVERIFY(from > 0 && to > from);
    d.replace(int(from), int(to - from), QByteArray(int(to - from), '\0'));
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.err.contains("pictures were lost in wiped stretches"), r.err.constData());
    QVERIFY2(!r.err.contains("against its pictures"), r.err.constData());

    // Every picture kept the original's, those shown from the first one
    // found after the zeros on at their time; every sound frame kept the
    // original's, within a frame of its time.
    const QStringList base =
        Probed(info.filePath(), QStringLiteral("v"), QStringLiteral("time_base")).trimmed().split(QLatin1Char('/'));
    QVERIFY(base.size() == 2 && base[1].toDouble() > 0);
    double resumed = 1e9;
    for (const ProbedPacket& k : packets)
        if (k.type == "video" && k.pos >= to && !k.pts.isEmpty())
            resumed = std::min(resumed, k.pts.toDouble() * base[0].toDouble() / base[1].toDouble());
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QVERIFY(got.hashes.size() >= 10 && resumed < 1e9);
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0 && (want.times[j] < resumed - 0.001 || std::abs(want.times[j] - got.times[i]) < 0.002),
                 qPrintable(QStringLiteral("picture %1 at %2 s, in the original at %3 s")
                                .arg(i)
                                .arg(got.times[i])
                                .arg(j >= 0 ? want.times[j] : -1)));
    }
    const QList<ProbedPacket> sound = SoundPacketsAmong(packets);
    const double frame =
        1024.0 / Probed(info.filePath(), QStringLiteral("a"), QStringLiteral("sample_rate")).toDouble();
    int matched = 0;
    const QString off = SoundOffItsTime(info.filePath(), r.output, frame + 0.002, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(matched > sound.size() / 2, qPrintable(QStringLiteral("%1 sound frames the original's").arg(matched)));
}

// The pictures of a file's first video stream as stored: each packet's
// time (its presentation time, edits applied) and a hash of its bytes.
StreamFrames PicturesAsStored(const QString& file)
{
    StreamFrames out;
    const QStringList base = Probed(file, QStringLiteral("v"), QStringLiteral("time_base")).split(QLatin1Char('/'));
    const double tick = base.size() == 2 && base[1].toDouble() > 0 ? base[0].toDouble() / base[1].toDouble() : 0;
    const QByteArray d = ReadAll(file);
    for (const ProbedPacket& k : ProbedPackets(file))
        if (k.type == "video" && !k.pts.isEmpty() && k.pos >= 0 && k.pos + k.size <= d.size()) {
            out.times << k.pts.toDouble() * tick;
            out.hashes << QCryptographicHash::hash(d.mid(int(k.pos), int(k.size)), QCryptographicHash::Md5);
        }
    return out;
}

// Of each sound frame of a rebuilt movie that is the original's (by its
// bytes): how far it plays off the original's time, against how far the
// pictures shown within half a second of it play off their own (the
// middle of those offsets: lip sync, whatever time a wiped stretch was
// given, a picture or two at an estimated time aside). The first that
// differs by within seconds or more, described; empty where none does.
QString SoundOffItsPictures(const QString& orig, const QString& rebuilt, double within, int* matched)
{
    const StreamFrames wantSound = FramesOf(orig, "a").value(0), gotSound = FramesOf(rebuilt, "a").value(0);
    const StreamFrames wantPictures = PicturesAsStored(orig), gotPictures = PicturesAsStored(rebuilt);
    *matched = 0;
    for (int i = 0; i < gotSound.hashes.size(); ++i) {
        const int j = wantSound.hashes.indexOf(gotSound.hashes[i]);
        if (j < 0)
            continue;
        std::vector<double> around;
        for (int k = 0; k < gotPictures.hashes.size(); ++k) {
            const int w = wantPictures.hashes.indexOf(gotPictures.hashes[k]);
            if (w >= 0 && std::abs(gotPictures.times[k] - gotSound.times[i]) <= 0.5)
                around.push_back(wantPictures.times[w] - gotPictures.times[k]);
        }
        if (around.empty())
            continue; // (no picture near it to play beside)
        std::nth_element(around.begin(), around.begin() + std::ptrdiff_t(around.size() / 2), around.end());
        ++*matched;
        const double sound = wantSound.times[j] - gotSound.times[i], picture = around[around.size() / 2];
        if (std::abs(sound - picture) >= within)
            return QStringLiteral("sound frame %1 at %2 s plays %3 s off its time, the pictures around it %4 s")
                .arg(i)
                .arg(gotSound.times[i])
                .arg(-sound)
                .arg(-picture);
    }
    return QString();
}

void TestVideoMp4Rebuild::lateSoundByItsOwnInterleave_data()
{
    QTest::addColumn<QString>("original"); // a fixture, or "late:FIXTURE": its sound stream-copied 0.5 s late
    QTest::addColumn<QString>("damage");   // a fixture's damage, or "cutN": movie box removed, cut at N %
    QTest::addColumn<QString>("sample");   // "ref": the fixture's; "ownS": its own 2.5 s from S s on, stream-copied
    QTest::addColumn<QString>("said");     // empty: Completed
    // Sound that starts after the pictures (an empty edit), stored as a
    // muxer stores it, each packet among the pictures by its decode time,
    // the movie box lost, beside a sample cut from the recording's own
    // seconds by stream copy, whose sound edit is the cut's: the sound
    // starts where the packets lie among the pictures, and after a wiped
    // stretch goes on in step with them. HEVC (the sample cut at an open
    // group's key picture, decoded ahead of its leading pictures) beside
    // AAC at 44.1 kHz, the sound 0.5 s late, 64 KiB zeroed in the middle:
    QTest::newRow("HEVC, AAC, zeros in the middle")
        << "hevc-own44k-late.mp4" << "zero64k" << "ref"
        << QStringLiteral("Repaired, but about 63 pictures were lost in wiped stretches from 3.40 s on (the time they "
                          "took is estimated)");
    // (Cut before the sample's seconds: nothing kept shows the sample's
    // first picture and sound frame.)
    QTest::newRow("HEVC, AAC, cut before the sample's seconds") << "hevc-own44k-late.mp4" << "cut20" << "ref"
                                                                << QString();
    // H.264 with B pictures beside AAC at 48 kHz, the sound 0.3 s late,
    // zeroed early on: the pictures and frames the zeros took are those
    // that put the sound after them among the pictures where it lies.
    QTest::newRow("H.264 with B pictures, AAC, zeros early on")
        << "avc-late3.mp4" << "zero64k" << "own2"
        << QStringLiteral("Repaired, but about 52 pictures were lost in wiped stretches from 1.61 s on (the time they "
                          "took is estimated)");
    // 16-bit PCM in packets of 1,024 sample frames beside H.264 with B
    // pictures decoded a picture's time further ahead than their order
    // needs (the sample shows by how much).
    QTest::newRow("H.264 with B pictures, PCM") << "late:avc-b12s16.mov" << "cut60" << "own1.5" << QString();
    // (Sound that starts with the pictures starts so.)
    QTest::newRow("HEVC, AAC with the pictures, cut before the sample's seconds")
        << "hevc-own44k.mp4" << "cut20" << "ref"
        << QStringLiteral("Repaired, but 1 of its 67 sound frames are lost, from 1.53 s to 1.56 s");
}

void TestVideoMp4Rebuild::lateSoundByItsOwnInterleave()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(QString, sample);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const auto copy = [](const QStringList& args) {
        const ProcessResult p =
            Run(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                      QStringLiteral("error"), QStringLiteral("-y")}
                                              + args);
        return p.exitCode == 0;
    };
    QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    if (original.startsWith(QLatin1String("late:"))) {
        const QString from = SettingsFixtures() + QLatin1Char('/') + original.mid(5);
        orig = dir.filePath(QStringLiteral("late.") + QFileInfo(from).suffix());
        QVERIFY(copy({QStringLiteral("-i"), from, QStringLiteral("-itsoffset"), QStringLiteral("0.5"),
                      QStringLiteral("-i"), from, QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                      QStringLiteral("1:a"), QStringLiteral("-c"), QStringLiteral("copy"), orig}));
    }
    const QFileInfo info(orig);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QString damaged = base + QLatin1Char('-') + damage + QLatin1Char('.') + info.suffix();
    if (damage.startsWith(QLatin1String("cut"))) {
        QByteArray d = ReadAll(orig);
        qint64 moovAt = -1, moovSize = 0;
        FindMovieBox(d, &moovAt, &moovSize);
        QVERIFY(moovAt >= 0);
        d.remove(int(moovAt), int(moovSize));
        d.truncate(int(d.size() * damage.mid(3).toLongLong() / 100));
        damaged = dir.filePath(QStringLiteral("cut.") + info.suffix());
        QVERIFY(WriteAll(damaged, d));
    }
    QString reference = base + QStringLiteral("-ref.") + info.suffix();
    if (sample.startsWith(QLatin1String("own"))) {
        reference = dir.filePath(QStringLiteral("own.") + info.suffix());
        QVERIFY(copy({QStringLiteral("-ss"), sample.mid(3), QStringLiteral("-i"), orig, QStringLiteral("-t"),
                      QStringLiteral("2.5"), QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"),
                      QStringLiteral("copy"), reference}));
    }
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), reference);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    if (said.isEmpty())
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && r.partial
                     && QString::fromUtf8(r.err).trimmed() == QStringLiteral("not fully repaired: ") + said,
                 r.err.constData());
    // Every sound frame kept in step with the pictures beside it, and where
    // no wiped stretch took time, at its time.
    int matched = 0;
    const QString off = SoundOffItsPictures(orig, r.output, 0.012, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(matched >= 20, qPrintable(QStringLiteral("%1 sound frames the original's").arg(matched)));
    if (!said.contains(QLatin1String("wiped"))) {
        const QString late = SoundOffItsTime(orig, r.output, 0.012, &matched);
        QVERIFY2(late.isEmpty(), qPrintable(late));
    }
}

void TestVideoMp4Rebuild::cameraChunkKeptBesideZerosInARun_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("run");       // the run of pictures the zeros lie in
    QTest::addColumn<bool>("through");  // the zeros end a little before the run's end, else lie a third into it
    QTest::addColumn<double>("from");   // the sample: the recording's own seconds from there,
    QTest::addColumn<double>("length"); // for so long, stream-copied (a frame or two between single pictures)
    QTest::addColumn<int>("percent");   // of the chunk's bytes beside the zeros the sound kept covers at least
    // A camera that stores each chunk of sound before its run of pictures,
    // its movie box removed and 4 KiB zeroed inside a run: the chunk of
    // sound next to the zeros is kept, piece by piece as the recording
    // stores it, not left out for its bytes to pass for pictures that do
    // not fit the sample (which would refuse the recording).
    // AAC, the zeros through the second run's last pictures: the chunk after
    // them is taken back from the next run's first picture over frames whose
    // first element is of a shape the sample's one second of sound never
    // shows (its gains among the sample's), the only place there a frame
    // may begin; it ends where a frame of neither its shapes nor its gains
    // may begin at two places.
    QTest::newRow("AAC, 30 a chunk, zeros through the second run, a second of its own as the sample")
        << "avc-cam30first.mp4" << 1 << true << 0.5 << 1.0 << 40;
    // PCM, the zeros inside the first run, whose pictures before them last
    // less than the chunk of sound the media data opens with: the run goes
    // on after the zeros, and the chunk is kept whole.
    QTest::newRow("PCM, 30 a chunk, zeros inside the first run, its own seconds as the sample")
        << "avc-cam30firsts16.mov" << 0 << false << 1.5 << 2.5 << 100;
}

void TestVideoMp4Rebuild::cameraChunkKeptBesideZerosInARun()
{
    QFETCH(QString, original);
    QFETCH(int, run);
    QFETCH(bool, through);
    QFETCH(double, from);
    QFETCH(double, length);
    QFETCH(int, percent);
    QTemporaryDir dir;
    const QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    QByteArray d = ReadAll(orig);
    QVERIFY(!d.isEmpty());
    QList<ProbedPacket> packets = ProbedPackets(orig);
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    // The runs of pictures, first and last packet, in file order.
    QList<QPair<int, int>> runs;
    for (int i = 0; i < packets.size(); ++i)
        if (packets[i].type == "video") {
            if (i > 0 && packets[i - 1].type == "video")
                runs.last().second = i;
            else
                runs.append({i, i});
        }
    QVERIFY(run + 1 < runs.size());
    const ProbedPacket& last = packets[runs[run].second];
    const qint64 at = through
                          ? last.pos + last.size - 4096 - std::max<qint64>(16, last.size / 8)
                          : packets[runs[run].first].pos + (last.pos + last.size - packets[runs[run].first].pos) / 3;
    // The chunk next to the zeros: after the run they went through, or (in
    // the first run) the one the media data opens with.
    const qint64 chunkBegin = through ? last.pos + last.size : packets[0].pos;
    const qint64 chunkEnd = through ? packets[runs[run + 1].first].pos : packets[runs[run].first].pos;
    QVERIFY(packets[0].type == "audio" && at > packets[runs[run].first].pos && at + 4096 < last.pos + last.size);
    const QString sample = dir.filePath(QStringLiteral("sample.") + QFileInfo(original).suffix());
    const ProcessResult copied =
        Run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
             QString::number(from), QStringLiteral("-i"), orig, QStringLiteral("-t"), QString::number(length),
             QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy"), sample});
    QVERIFY2(copied.exitCode == 0, copied.err.constData());
    d.replace(int(at), 4096, QByteArray(4096, '\0'));
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0 && (moovAt < packets[0].pos || moovAt > chunkEnd));
    d.remove(int(moovAt), int(moovSize));
    const qint64 shift = moovAt < packets[0].pos ? moovSize : 0; // (the movie box ahead of the media data)

    const QByteArray sampleBytes = ReadAll(sample);
    const ByteView sampleView{reinterpret_cast<const unsigned char*>(sampleBytes.constData()),
                              uint64_t(sampleBytes.size())};
    const ReferenceProfile r = LearnReference(sampleView, nullptr);
    QVERIFY(r.movieFound);
    const ByteView whole{reinterpret_cast<const unsigned char*>(d.constData()), uint64_t(d.size())};
    const ExtractedStreams s = ExtractStreams(whole, r, nullptr);
    // The sound kept inside the chunk: the recording's own pieces (AAC its
    // frames, PCM whole sample frames), covering that much of it.
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    qint64 covered = 0;
    for (const FoundPiece& piece : s.sound) {
        const qint64 p = qint64(piece.offset) + shift, n = qint64(piece.length);
        if (p + n <= chunkBegin || p >= chunkEnd)
            continue;
        QVERIFY2(p >= chunkBegin && p + n <= chunkEnd,
                 qPrintable(QStringLiteral("sound at %1 (%2 bytes) runs past the chunk").arg(p).arg(n)));
        if (!pcm)
            QVERIFY2(std::any_of(packets.begin(), packets.end(),
                                 [&](const ProbedPacket& k) { return k.pos == p && k.size == n; }),
                     qPrintable(QStringLiteral("sound at %1 (%2 bytes) is no frame of the recording").arg(p).arg(n)));
        covered += n;
    }
    QVERIFY2(covered * 100 >= (chunkEnd - chunkBegin) * percent,
             qPrintable(QStringLiteral("%1 of the chunk's %2 bytes kept").arg(covered).arg(chunkEnd - chunkBegin)));
}

void TestVideoMp4Rebuild::soundWithTheChunksKeptAfterAWipedHead_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("start"); // the status's words for where the sound starts ("": it names none)
    QTest::addColumn<int>("head");      // the pictures the zeros took, and those after them up to a key picture
    QTest::addColumn<QString>("fault"); // a known fault of the status, and what it is
    // A camera's recording with its movie box ahead, its first 4 KiB
    // zeroed: the movie box and the start of the first run of pictures,
    // beside a sample of the recording's own seconds (a stream copy's
    // interleave, which tells nothing of the camera's chunks). Every chunk
    // kept holds its run and the sound of its time, whatever the zeros
    // took: the sound kept plays with the pictures it was stored with,
    // though the time the head took is estimated. Its sound 0.5 s late, the
    // first chunk short of its run's time, each chunk after its run of 30
    // or before its run of 5: where it starts is said estimated, as the
    // head's time is.
    QTest::newRow("sound 0.5 s late, each chunk after its run of 30")
        << "avc-late05own30.mp4"
        << "Repaired, but the time its sound starts after its pictures (0.47 s) is estimated from how its camera "
           "stored them"
        << 20 << "";
    QTest::newRow("sound 0.5 s late, each chunk before its run of 5")
        << "avc-late05own5first.mp4"
        << "Repaired, but the time its sound starts after its pictures (0.48 s) is estimated from how its camera "
           "stored them"
        << 20
        << "frames left out at the start of the last chunk keep their time after the chunk before it, which the "
           "check of the movie reads as sound of the run before them";
    // Its sound with its pictures, mono AAC of 16 and 22 kHz with B pictures
    // (chunks of 10 and of 15 after their runs): the chunks a frame short of
    // their runs' time, or over it, are no pause to hold the pictures for,
    // and nothing is said of the sound's start. (The pictures lost at the
    // head are counted as the chunks and the key picture tell, not moved
    // for a start of the sound the chunks tell only to within a frame.)
    QTest::newRow("sound with its pictures, 16 kHz, each chunk after its run of 10") << "avc-mono10b16kown.mp4"
                                                                                     << "" << 47 << "";
    QTest::newRow("sound with its pictures, 22 kHz, each chunk after its run of 15") << "avc-mono15b22kown.mp4"
                                                                                     << "" << 19 << "";
    // (Each chunk before its run of 30, the sound 0.5 s late: the zeros
    // took the start of the first chunk of sound, whose end, where its run
    // ends, places the rest of it; that chunk, short of the runs after it,
    // is no pause either.)
    QTest::newRow("sound 0.5 s late, the zeros inside the first chunk, before its run of 30")
        << "avc-late05own30first.mp4"
        << "" << 0 << "";
}

void TestVideoMp4Rebuild::soundWithTheChunksKeptAfterAWipedHead()
{
    QFETCH(QString, original);
    QFETCH(QString, start);
    QFETCH(int, head);
    QFETCH(QString, fault);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString damaged = base + QStringLiteral("-zerohead.") + info.suffix();
    const QString sample = base + QStringLiteral("-ref.") + info.suffix();
    QVERIFY(QFileInfo::exists(damaged) && QFileInfo::exists(sample));
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(damaged, out.path() + QStringLiteral("/saved"), sample);
    QVERIFY2(r.exitCode == 1 && r.partial && !r.output.isEmpty(), r.err.constData());

    // Every picture kept the original's, each at its time once the first is
    // placed where the original shows it.
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QVERIFY(!got.hashes.isEmpty());
    const int first = want.hashes.indexOf(got.hashes.first());
    QVERIFY(first >= 0);
    const double shift = want.times[first] - got.times.first();
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0 && std::abs(want.times[j] - got.times[i] - shift) < 0.002,
                 qPrintable(QStringLiteral("picture %1 at %2 s").arg(i).arg(got.times[i])));
    }
    // Every sound frame kept the original's, played at the pictures' shift
    // (but the first, whose encoder's delay may be left out).
    const StreamFrames wantSound = FramesOf(info.filePath(), "a").value(0);
    const StreamFrames gotSound = FramesOf(r.output, "a").value(0);
    int matched = 0;
    double worst = 0;
    for (int i = 0; i < gotSound.hashes.size(); ++i) {
        int j = -1;
        for (int k = 0; k < wantSound.hashes.size(); ++k)
            if (wantSound.hashes[k] == gotSound.hashes[i]
                && (j < 0
                    || std::abs(wantSound.times[k] - gotSound.times[i] - shift)
                           < std::abs(wantSound.times[j] - gotSound.times[i] - shift)))
                j = k;
        if (j < 0)
            continue;
        ++matched;
        const double off = wantSound.times[j] - gotSound.times[i] - shift;
        worst = std::abs(off) > std::abs(worst) ? off : worst;
    }
    QVERIFY2(
        matched + 1 >= gotSound.hashes.size() && matched > 0,
        qPrintable(QStringLiteral("%1 of %2 sound frames the original's").arg(matched).arg(gotSound.hashes.size())));
    QVERIFY2(std::abs(worst) <= kSoundStep,
             qPrintable(QStringLiteral("the sound plays %1 s %2 against the pictures; %3")
                            .arg(std::abs(worst))
                            .arg(worst > 0 ? QStringLiteral("early") : QStringLiteral("late"))
                            .arg(QString::fromUtf8(r.err))));
    // What the status says is what the movie holds: the pictures the head
    // took, the sound's start where it is late, and no offset of the sound
    // against the pictures.
    const QByteArray lost =
        QStringLiteral("about %1 pictures were lost in wiped stretches from 0.00 s on").arg(head).toUtf8();
    QVERIFY2(head > 0 ? r.err.contains(lost) : !r.err.contains("pictures were lost"), r.err.constData());
    if (start.isEmpty())
        QVERIFY2(!r.err.contains("its sound starts after its pictures"), r.err.constData());
    else
        QVERIFY2(r.err.contains(start.toUtf8()), r.err.constData());
    const QByteArray knownFault = fault.toUtf8();
    if (!knownFault.isEmpty())
        QEXPECT_FAIL("", knownFault.constData(), Continue);
    QVERIFY2(!r.err.contains(" against its pictures from "), r.err.constData());
}

void TestVideoMp4Rebuild::lateSoundBesideItsOwnSeconds_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("damage");
    // The sample's first sound frame made one the recording does not hold,
    // so that the sample does not place the sound.
    QTest::addColumn<bool>("foreignFirstFrame");
    QTest::addColumn<QString>("said"); // empty: "Completed"
    // AAC 0.5 s after the pictures in a camera's chunks of 30 pictures, each
    // chunk of sound after its run, beside a sample of the recording's own
    // seconds from 2 s on. Cut after the second run: the first chunk of
    // sound, after the first run, and the cut does not tell on which side
    // of its run the camera stored each chunk: read as after, the least
    // late reading, which starts the sound within a frame, said estimated.
    QTest::newRow("cut, chunks after their runs, read as after")
        << "avc-late05cam30.mp4"
        << "cutrun2" << false
        << "Repaired, but the time its sound starts after its pictures (0.48 s) is estimated from how its camera "
           "stored them";
    // Whole, the media data ending with sound: each chunk after its run,
    // and every chunk's frames bound the start to a few milliseconds.
    QTest::newRow("whole, chunks after their runs") << "avc-late05cam30.mp4"
                                                    << "nomoov" << true << "";
    // Each chunk before its run, 10 pictures a chunk, the media data ending
    // with pictures.
    QTest::newRow("whole, chunks before their runs") << "avc-late05first10.mp4"
                                                     << "nomoov" << true << "";
    // ffmpeg's interleave, 64 KiB wiped after the sample's first picture
    // and first sound frame, which the movie holds: the times the sample
    // gives them still place the sound.
    QTest::newRow("wiped after the sample's first picture and frame")
        << "hevc-own44k-late.mp4"
        << "zero64k" << false << "pictures were lost in wiped stretches";
    // A zeroed head took the movie box ahead and the first frames of the
    // first chunk of sound, which the sample of the recording's first
    // seconds begins with: the frames the first run lacks are no pause to
    // hold its last picture for.
    QTest::newRow("zeroed head, chunks before their runs")
        << "avc-late05own30first.mp4"
        << "zerohead" << false << "sound frames are lost, from 0.00 s";
}

// Sound that starts after the pictures, rebuilt without the movie box beside
// a sample of the recording's own seconds (stream-copied, whose edits tell
// where it was cut, not where the recording's sound starts): the sound's
// first frame kept plays as far after the first picture kept as in the
// original, within half a frame and a few milliseconds, and the status
// says what it holds.
void TestVideoMp4Rebuild::lateSoundBesideItsOwnSeconds()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(bool, foreignFirstFrame);
    QFETCH(QString, said);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString damaged = base + QLatin1Char('-') + damage + QLatin1Char('.') + info.suffix();
    QString sample = base + QStringLiteral("-ref.") + info.suffix();
    QVERIFY(QFileInfo::exists(damaged) && QFileInfo::exists(sample));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (foreignFirstFrame) {
        QByteArray s = ReadAll(sample);
        QVERIFY(ShrinkSoundPackets(&s, SoundPacketsAmong(ProbedPackets(sample)), 0, 1, kSilentStereoAacFrame));
        sample = dir.filePath(QStringLiteral("sample.") + info.suffix());
        QVERIFY(WriteAll(sample, s));
    }
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    if (said.isEmpty())
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    else
        QVERIFY2(r.partial && r.err.contains(said.toUtf8()), r.err.constData());
    const QList<StreamFrames> wantPictures = FramesOf(info.filePath(), "v"), gotPictures = FramesOf(r.output, "v");
    const QList<StreamFrames> wantSound = FramesOf(info.filePath(), "a"), gotSound = FramesOf(r.output, "a");
    QVERIFY(!wantPictures.isEmpty() && !gotPictures.isEmpty() && !wantSound.isEmpty() && !gotSound.isEmpty());
    QVERIFY(!gotPictures[0].hashes.isEmpty() && !gotSound[0].hashes.isEmpty());
    // (Each track's first packet kept, where the original plays it.)
    const int picture = wantPictures[0].hashes.indexOf(gotPictures[0].hashes.first());
    const int sound = wantSound[0].hashes.indexOf(gotSound[0].hashes.first());
    QVERIFY(picture >= 0 && sound >= 0);
    const double pictureShift = wantPictures[0].times[picture] - gotPictures[0].times.first();
    const double soundShift = wantSound[0].times[sound] - gotSound[0].times.first();
    const double off = soundShift - pictureShift;
    QVERIFY2(std::abs(off) < kSoundStep,
             qPrintable(QStringLiteral("the sound plays %1 s %2 against the pictures")
                            .arg(std::abs(off))
                            .arg(off > 0 ? QStringLiteral("early") : QStringLiteral("late"))));
    // (Every picture kept at the original's time, none held for a pause,
    // but after a wiped stretch whose time the status says is estimated;
    // every sound packet kept after the first where the original plays it,
    // within 0.1 s of the pictures: after such a stretch too.)
    const QList<double>& shown = wantPictures[0].times;
    const double interval = shown.size() > 1 ? (shown.last() - shown.first()) / (shown.size() - 1) : 0.04;
    const bool estimated = r.err.contains("(the time they took is estimated)");
    for (int i = 0; !estimated && i < gotPictures[0].hashes.size(); ++i) {
        const int j = wantPictures[0].hashes.indexOf(gotPictures[0].hashes[i]);
        if (j >= 0)
            QVERIFY2(std::abs(shown[j] - gotPictures[0].times[i] - pictureShift) < interval / 2,
                     qPrintable(QStringLiteral("picture %1 shown at %2 s, the original's at %3 s")
                                    .arg(i)
                                    .arg(gotPictures[0].times[i] + pictureShift)
                                    .arg(shown[j])));
    }
    double worst = 0;
    for (int i = 1, from = sound + 1; i < gotSound[0].hashes.size(); ++i) {
        const int j = wantSound[0].hashes.indexOf(gotSound[0].hashes[i], from);
        if (j < 0)
            continue;
        const double o = wantSound[0].times[j] - gotSound[0].times[i] - pictureShift;
        worst = std::abs(o) > std::abs(worst) ? o : worst;
        from = j + 1;
    }
    QVERIFY2(std::abs(worst) < 0.1,
             qPrintable(QStringLiteral("sound after its start plays %1 s off the pictures").arg(worst)));
}

// Lip sync picture by picture, as a viewer sees it: each picture of the
// rebuilt movie that the original holds, shifted from its time by as much
// as the sound played within half a second of it is (the median of those
// frames' shifts), to within 45 ms and half a picture. The first picture
// out of step, or empty; *after: the pictures weighed from `from` seconds
// of the original on.
QString PictureOutOfStep(const QString& orig, const QString& rebuilt, double from, int* after)
{
    const StreamFrames wantV = FramesOf(orig, "v").value(0), gotV = FramesOf(rebuilt, "v").value(0);
    const StreamFrames wantA = FramesOf(orig, "a").value(0), gotA = FramesOf(rebuilt, "a").value(0);
    QList<QPair<double, double>> sound; // each frame matched: its time in the movie, its shift
    for (int i = 0; i < gotA.hashes.size(); ++i) {
        const int j = wantA.hashes.indexOf(gotA.hashes[i]);
        if (j >= 0)
            sound.append({gotA.times[i], gotA.times[i] - wantA.times[j]});
    }
    QList<double> steps;
    for (int j = 1; j < wantV.times.size(); ++j)
        steps.append(wantV.times[j] - wantV.times[j - 1]);
    std::sort(steps.begin(), steps.end());
    const double within = 0.045 + (steps.isEmpty() ? 0.04 : steps[steps.size() / 2] / 2);
    *after = 0;
    for (int i = 0; i < gotV.hashes.size(); ++i) {
        const int j = wantV.hashes.indexOf(gotV.hashes[i]);
        if (j < 0)
            continue;
        QList<double> around;
        for (const auto& s : sound)
            if (std::abs(s.first - gotV.times[i]) <= 0.5)
                around.append(s.second);
        if (around.isEmpty())
            continue;
        std::sort(around.begin(), around.end());
        const double off = gotV.times[i] - wantV.times[j] - around[around.size() / 2];
        if (std::abs(off) > within)
            return QStringLiteral("picture %1 at %2 s (the original's at %3 s) %4 s off the sound around it")
                .arg(i)
                .arg(gotV.times[i])
                .arg(wantV.times[j])
                .arg(off);
        *after += wantV.times[j] >= from ? 1 : 0;
    }
    return QString();
}

void TestVideoMp4Rebuild::soundAfterZerosInChunksStoredFirst_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("sample"); // "other": the camera's other recording; "own": its own seconds
    QTest::addColumn<QString>("zeros");  // "chunk": through a chunk of sound; "run": from a run's first
                                         // picture on; "head": in the first picture
    QTest::addColumn<int>("chunk");      // that chunk, or the chunk before that run (from 0)
    // A camera that stores each chunk of sound before the run of pictures
    // it plays with, its movie box removed and a stretch of its media data
    // zeroed from the middle of a run's last picture through the chunk of
    // sound after it into the next run's second picture: the sound after
    // the zeros is the chunk of the run after them, a run's time ahead of
    // the pictures beside it in the file. It plays with that run, the
    // pictures after the zeros in step with it, however many pictures the
    // zeros were counted to take (their time is estimated, and so named).
    QTest::newRow("H.264 with B pictures, 10 a chunk at 30 a second, 48 kHz, the other recording")
        << "avc-cam10first.mp4" << "other" << "chunk" << 5;
    QTest::newRow("H.264 with B pictures, 10 a chunk, 48 kHz, its own seconds")
        << "avc-cam10first.mp4" << "own" << "chunk" << 5;
    QTest::newRow("HEVC with B pictures, 15 a chunk at 12.5 a second, 48 kHz, its own seconds")
        << "hevc-cam15.mp4" << "own" << "chunk" << 2;
    QTest::newRow("H.264, 15 a chunk, 16 kHz mono, the other recording") << "avc-cam15first.mp4" << "other"
                                                                         << "chunk" << 2;
    // Zeros from inside a run's first picture on, short of the next chunk,
    // the sound whole: the pictures they took keep their time in the
    // picture before them, the last of the run before, whose end against
    // its chunk then tells nothing of the camera's rule.
    QTest::newRow("H.264, 15 a chunk, 16 kHz mono, zeros from a run's first picture on, the other recording")
        << "avc-cam15first.mp4" << "other" << "run" << 2;
    // Zeros inside the first picture, after the first chunk of sound: the
    // pictures up to the next key picture (the 21st, the sixth of the
    // second run) are lost, and the key picture plays where its place in
    // its run puts it against that run's chunk, not after all the sound
    // stored before it.
    QTest::newRow("H.264, 15 a chunk, 16 kHz mono, zeros in the first picture, the other recording")
        << "avc-cam15first.mp4" << "other" << "head" << 0;
    QTest::newRow("H.264, 15 a chunk, 16 kHz mono, zeros in the first picture, its own seconds")
        << "avc-cam15first.mp4" << "own" << "head" << 0;
}

// Zeros LENGTH bytes at AT of a camera's recording of the settings table
// (PACKETS: its packets in file order), removes its movie box and rebuilds it
// beside REFERENCE, then checks what a wiped stretch in its chunks leaves.
// Every picture decodes; the pictures from the first one lost on, LEASTAFTER
// of them at least, play in step with the sound around them; every frame of
// sound the zeros left is kept (but one beside a picture they went through,
// whose end nothing tells); the status names the pictures lost with their
// time estimated, and no offset (there is none). SOUNDKNOWN, where given,
// is why the sound kept is known to fall short.
void CheckStretchInCameraChunks(const QFileInfo& info, const QList<ProbedPacket>& packets, qint64 at, qint64 length,
                                const QString& reference, int leastAfter, const char* soundKnown = nullptr)
{
    int frames = 0, hit = 0;
    for (const ProbedPacket& k : packets)
        if (k.type == "audio") {
            ++frames;
            hit += k.pos < at + length && at < k.pos + k.size;
        }
    QByteArray d = ReadAll(info.filePath());
    d.replace(int(at), int(length), QByteArray(int(length), '\0'));
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), reference);
    QVERIFY2(r.exitCode == 1 && r.partial && !r.output.isEmpty(), r.err.constData());

    // Every picture decodes; the pictures from the first one lost on, a
    // run's worth at least, play in step with the sound around them; every
    // frame of sound the zeros left is kept (but one beside a picture they
    // went through, whose end nothing tells); the status names the pictures
    // lost with their time estimated, and no offset (there is none).
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    QVERIFY2(errors.isEmpty(), errors.constData());
    double from = -1;
    for (int j = 0; j < want.hashes.size() && from < 0; ++j)
        if (!got.hashes.contains(want.hashes[j]))
            from = want.times[j];
    QVERIFY(from >= 0);
    int after = 0;
    const QString off = PictureOutOfStep(info.filePath(), r.output, from, &after);
    QVERIFY2(off.isEmpty(), qPrintable(off + QStringLiteral("; ") + QString::fromUtf8(r.err)));
    QVERIFY2(after >= leastAfter, qPrintable(QString::number(after)));
    const StreamFrames wantSound = FramesOf(info.filePath(), "a").value(0);
    const StreamFrames gotSound = FramesOf(r.output, "a").value(0);
    int matched = 0;
    for (const QByteArray& h : gotSound.hashes)
        matched += wantSound.hashes.contains(h) ? 1 : 0;
    if (soundKnown)
        QEXPECT_FAIL("", soundKnown, Continue);
    QVERIFY2(matched >= frames - hit - 1,
             qPrintable(QStringLiteral("%1 of %2 sound frames kept, %3 hit by the zeros").arg(matched).arg(frames).arg(hit)));
    const QString told = QString::fromUtf8(r.err);
    QVERIFY2(told.contains(QRegularExpression(QStringLiteral(
                 "about \\d+ pictures were lost in wiped stretches from [0-9.]+ s on \\(the time they took is estimated\\)")))
                 && !told.contains(QLatin1String("against its pictures")),
             qPrintable(told));
}

void TestVideoMp4Rebuild::soundAfterZerosInChunksStoredFirst()
{
    QFETCH(QString, original);
    QFETCH(QString, sample);
    QFETCH(QString, zeros);
    QFETCH(int, chunk);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    QTemporaryDir dir;
    QString reference =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    if (sample == QLatin1String("own")) {
        // (Two and a half seconds of it from 2.5 s on, stream-copied.)
        reference = dir.filePath(QStringLiteral("sample.mp4"));
        const ProcessResult copied =
            Run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                           QStringLiteral("-ss"), QStringLiteral("2.5"), QStringLiteral("-i"),
                                           info.filePath(), QStringLiteral("-t"), QStringLiteral("2.5"),
                                           QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"),
                                           QStringLiteral("copy"), reference});
        QVERIFY2(copied.exitCode == 0, copied.err.constData());
    }
    QVERIFY2(QFileInfo::exists(reference), qPrintable(reference));
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    QVERIFY(packets.size() > 16 && packets.front().type == "audio");
    // The chunks of sound: where each begins among the packets.
    QList<int> chunks;
    for (int k = 0; k < packets.size(); ++k)
        if (packets[k].type == "audio" && (k == 0 || packets[k - 1].type == "video"))
            chunks.append(k);
    qint64 at = 0, length = 0;
    if (zeros == QLatin1String("run")) {
        // (From a third into the run's first picture, 6 KiB, short of the
        // next chunk.)
        QVERIFY(chunk >= 2 && chunk + 2 < chunks.size());
        int first = chunks[chunk];
        while (first < packets.size() && packets[first].type == "audio")
            ++first;
        QVERIFY(first < packets.size());
        at = packets[first].pos + packets[first].size / 3;
        length = std::min<qint64>(6144, packets[chunks[chunk + 1]].pos - at - 1);
    } else if (zeros == QLatin1String("chunk")) {
        QVERIFY(chunk >= 2 && chunk + 2 < chunks.size());
        const ProbedPacket& last = packets[chunks[chunk] - 1]; // the run's last picture before it
        int second = chunks[chunk];
        while (second < packets.size() && packets[second].type == "audio")
            ++second;
        ++second; // the next run's second picture
        QVERIFY(second < packets.size() && packets[second].type == "video");
        at = last.pos + last.size / 2;
        length = packets[second].pos + packets[second].size / 2 - at;
    } else {
        // (From a third into the first picture, up to 16 KiB, short of the
        // second chunk.)
        QVERIFY(chunks.size() > 2 && packets[chunks[1] - 1].type == "video");
        int k = 0;
        while (packets[k].type == "audio")
            ++k;
        at = packets[k].pos + packets[k].size / 3;
        length = std::min<qint64>(16384, packets[chunks[1]].pos - at - 1);
    }
    QVERIFY(length >= 4096);
    CheckStretchInCameraChunks(info, packets, at, length, reference, 10);
}

void TestVideoMp4Rebuild::cameraPcmAfterAStretchPlaysWithItsPictures_data()
{
    QTest::addColumn<QString>("original"); // of the settings table, beside its "-ref" sample
    QTest::addColumn<int>("picture");      // the picture (in file order) the zeros begin in the middle of
    QTest::addColumn<bool>("inSound");     // or in the middle of the chunk of sound after it
    QTest::addColumn<int>("chunk");        // the chunk of sound after that picture they end in (1: the next)
    QTest::addColumn<int>("percent");      // how far into that chunk
    // 16-bit PCM in a camera's chunks, the movie box removed and zeros from
    // the middle of a picture into a chunk of sound after it: the stretch
    // took pictures and the start of that chunk, whose rest lasts up to its
    // run's end. Chunks of 30 pictures at 25 a second, each before its run
    // (H.264), and at 30 a second with B pictures, each after it, beside
    // samples of their own seconds; 15 at 12.5 a second before them (HEVC
    // with B pictures), beside a sample of other noise; the zeros inside a
    // middle run, inside the first run (no chunk before the stretch lasts a
    // whole run kept), through a whole chunk and its run, and from inside a
    // chunk of sound through the next run. And 15 at 25 a second before
    // them whose sound starts 0.5 s late, as the sample's does, the zeros
    // inside the first run; and 30 at 30 a second after them whose sound
    // starts 0.5 s late, beside a sample of its own seconds, the zeros
    // inside its second run: of the chunks found whole only the first and
    // the last, which do not last their runs (the first starts late, the
    // last holds all the sound left), are no stretch's.
    QTest::newRow("before its run, a middle run") << "avc-noise30firsts16own.mov" << 40 << false << 1 << 50;
    QTest::newRow("before its run, the first run") << "avc-noise30firsts16own.mov" << 10 << false << 1 << 50;
    QTest::newRow("after its run, B pictures, a middle run") << "avc-noise30bs16own.mov" << 40 << false << 1 << 50;
    QTest::newRow("after its run, B pictures, the first run") << "avc-noise30bs16own.mov" << 10 << false << 1 << 20;
    QTest::newRow("after its run, from a chunk through a run") << "avc-noise30bs16own.mov" << 40 << true << 2 << 30;
    QTest::newRow("HEVC, through a chunk and its run") << "hevc-cam15firsts16.mov" << 20 << false << 2 << 10;
    QTest::newRow("sound starting late, the first run") << "avc-noiselate15firsts16cam.mov" << 5 << false << 1 << 50;
    QTest::newRow("sound starting late, no middle chunk whole") << "avc-late30s16own.mov" << 40 << false << 1 << 50;
}

// Each chunk of a camera's PCM lasts its run of pictures to the sample
// frame, so that the sound after a wiped stretch is placed by the pictures
// stored beside it: every picture kept plays with the sound of its time in
// the original (the output's sound at it is the original's at its time,
// up to as much as the picture is off its time: the time the stretch took
// is estimated), what the stretch took plays as silence, and the status
// names the pictures lost and that silence, not sound that plays early.
void TestVideoMp4Rebuild::cameraPcmAfterAStretchPlaysWithItsPictures()
{
    QFETCH(QString, original);
    QFETCH(int, picture);
    QFETCH(bool, inSound);
    QFETCH(int, chunk);
    QFETCH(int, percent);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString orig = info.filePath();
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(orig);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt > 0);
    QList<ProbedPacket> packets = ProbedPackets(orig);
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    QList<ProbedPacket> video;
    for (const ProbedPacket& k : packets)
        if (k.type == "video")
            video.append(k);
    QVERIFY(picture < video.size());
    const ProbedPacket& hit = video[picture];
    // The chunks of sound stored after that picture: where each begins and
    // ends (at the next picture, or the end of the media data).
    QList<QPair<qint64, qint64>> chunks;
    for (int i = 1; i < packets.size(); ++i)
        if (packets[i].type == "audio" && packets[i].pos > hit.pos && packets[i - 1].type == "video") {
            int j = i;
            while (j + 1 < packets.size() && packets[j + 1].type == "audio")
                ++j;
            chunks.append({packets[i].pos, packets[j].pos + packets[j].size});
        }
    QVERIFY(chunks.size() >= chunk);
    const auto into = [&](int c, int share) {
        return chunks[c - 1].first + (chunks[c - 1].second - chunks[c - 1].first) * share / 100;
    };
    const qint64 from = inSound ? into(1, 50) : hit.pos + hit.size / 2, to = into(chunk, percent);
    QVERIFY(to > from);
    d.replace(int(from), int(to - from), QByteArray(int(to - from), '\0'));
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    QVERIFY2(r.exitCode == 1 && r.err.contains("pictures were lost in wiped stretches from")
                 && r.err.contains("was lost with a wiped stretch: it plays as silence there")
                 && !r.err.contains("plays early"),
             r.err.constData());

    const StreamFrames want = FramesOf(orig, "v").value(0), got = FramesOf(r.output, "v").value(0);
    const double wasFrom = FramesOf(orig, "a").value(0).times.value(0);
    const double nowFrom = FramesOf(r.output, "a").value(0).times.value(0);
    const QByteArray heard = DecodeOnce(orig, PlayedSound).played, played = DecodeOnce(r.output, PlayedSound).played;
    const int frame = 4, rate = 48000, span = 480 * frame; // stereo 16-bit; 10 ms
    QVERIFY(!got.hashes.isEmpty() && !played.isEmpty());
    // (Pictures of a group the stretch cut, next to those it took, may be
    // shown in another order: those within three pictures of one lost are
    // not compared.)
    const double step =
        want.times.size() > 1 ? (want.times.last() - want.times.first()) / (want.times.size() - 1) : 0.04;
    QList<double> lost;
    for (int j = 0; j < want.hashes.size(); ++j)
        if (!got.hashes.contains(want.hashes[j]))
            lost.append(want.times[j]);
    int compared = 0;
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0, "a picture the original lacks");
        if (std::any_of(lost.begin(), lost.end(), [&](double t) { return std::abs(t - want.times[j]) < 3.5 * step; }))
            continue;
        const qint64 at = qint64(std::llround((got.times[i] - nowFrom) * rate)) * frame;
        if (at < 0 || at + span > played.size())
            continue;
        const QByteArray heardHere = played.mid(int(at), span);
        if (heardHere.count('\0') == heardHere.size())
            continue; // (silence: what the stretch took)
        const int was = heard.indexOf(heardHere);
        QVERIFY2(was >= 0 && was % frame == 0,
                 qPrintable(
                     QStringLiteral("the sound at the picture of %1 s is none of the original's").arg(want.times[j])));
        // The picture is as far off its time as the sound played with it.
        const double pictureOff = got.times[i] - want.times[j];
        const double soundOff = got.times[i] - (wasFrom + double(was / frame) / rate);
        QVERIFY2(std::abs(pictureOff - soundOff) < 0.01,
                 qPrintable(QStringLiteral("the picture of %1 s plays %2 s off, the sound with it %3 s off")
                                .arg(want.times[j])
                                .arg(pictureOff)
                                .arg(soundOff)));
        ++compared;
    }
    QVERIFY(compared > got.hashes.size() / 3);
}

// The sound frames a player plays of a file's first sound stream, decoded
// (an edit that leaves a frame out leaves it unplayed): their times in
// seconds and hashes of what they decode to.
StreamFrames SoundPlayed(const QString& file)
{
    StreamFrames out;
    for (const auto& frame : TimedHashes(file, QStringLiteral("0:a:0"), false)) {
        out.hashes << frame.first;
        out.times << frame.second;
    }
    return out;
}

void TestVideoMp4Rebuild::lateSoundPlaysFromItsFirstFrame_data()
{
    QTest::addColumn<QString>("original"); // a fixture, or "late:FIXTURE": its sound stream-copied 0.5 s late
    QTest::addColumn<int>("cut");          // the movie box removed, the rest cut at this percentage
    QTest::addColumn<QString>("sample");   // "ref": the fixture's; "ownS": its own 2.5 s from S s on, stream-copied
    QTest::addColumn<QString>("said");     // empty: Completed
    // Sound that a muxer started after the pictures (an empty edit before
    // it) leaves none of its first frame out: the recording plays it. Beside
    // a sample cut from the recording's own seconds, whose sound edit is the
    // cut's, the rebuilt movie starts its sound with that frame too, at its
    // time, not one frame later as though it were an encoder's delay left
    // out. HEVC with B pictures, AAC at 44.1 kHz encoded 0.5 s late, cut
    // before the sample's seconds:
    QTest::newRow("HEVC, AAC 44.1 kHz encoded late") << "hevc-own44k-late.mp4" << 20 << "ref" << QString();
    // HEVC with B pictures beside AAC at 48 kHz, the sound stream-copied
    // 0.5 s late, and H.264 without B pictures so:
    QTest::newRow("HEVC, AAC 48 kHz copied late") << "late:hevc-noise48k320.mp4" << 30 << "own3" << QString();
    QTest::newRow("H.264, AAC 48 kHz copied late") << "late:avc-noise48k320fast.mp4" << 45 << "own3" << QString();
    // (Sound that starts with the pictures: the encoder's delay before it,
    // which the recording leaves out, stays out.)
    QTest::newRow("HEVC, AAC with the pictures")
        << "hevc-own44k.mp4" << 20 << "ref"
        << QStringLiteral("Repaired, but 1 of its 67 sound frames are lost, from 1.53 s to 1.56 s");
}

void TestVideoMp4Rebuild::lateSoundPlaysFromItsFirstFrame()
{
    QFETCH(QString, original);
    QFETCH(int, cut);
    QFETCH(QString, sample);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const auto copy = [](const QStringList& args) {
        return Run(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                         QStringLiteral("error"), QStringLiteral("-y")}
                                                 + args)
                   .exitCode
               == 0;
    };
    QString orig = SettingsFixtures() + QLatin1Char('/') + original;
    if (original.startsWith(QLatin1String("late:"))) {
        const QString from = SettingsFixtures() + QLatin1Char('/') + original.mid(5);
        orig = dir.filePath(QStringLiteral("late.mp4"));
        QVERIFY(copy({QStringLiteral("-i"), from, QStringLiteral("-itsoffset"), QStringLiteral("0.5"),
                      QStringLiteral("-i"), from, QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                      QStringLiteral("1:a"), QStringLiteral("-c"), QStringLiteral("copy"), orig}));
    }
    QByteArray d = ReadAll(orig);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    d.remove(int(moovAt), int(moovSize));
    d.truncate(int(d.size() * qint64(cut) / 100));
    const QString damaged = dir.filePath(QStringLiteral("cut.mp4"));
    QVERIFY(WriteAll(damaged, d));
    QString reference = orig.left(orig.size() - 4) + QStringLiteral("-ref.mp4");
    if (sample.startsWith(QLatin1String("own"))) {
        reference = dir.filePath(QStringLiteral("own.mp4"));
        QVERIFY(copy({QStringLiteral("-ss"), sample.mid(3), QStringLiteral("-i"), orig, QStringLiteral("-t"),
                      QStringLiteral("2.5"), QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"),
                      QStringLiteral("copy"), reference}));
    }
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), reference);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());
    if (said.isEmpty())
        QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
    else
        QVERIFY2(r.exitCode == 1 && QString::fromUtf8(r.err).trimmed() == QStringLiteral("not fully repaired: ") + said,
                 r.err.constData());
    // The rebuilt movie plays the sound the recording plays from its start,
    // frame by frame, each at its time (a cut's last frames aside).
    const StreamFrames want = SoundPlayed(orig), got = SoundPlayed(r.output);
    QVERIFY2(got.hashes.size() >= 20, qPrintable(QStringLiteral("%1 sound frames played").arg(got.hashes.size())));
    QVERIFY(got.hashes.size() <= want.hashes.size());
    for (int i = 0; i < got.hashes.size(); ++i) {
        QVERIFY2(got.hashes[i] == want.hashes[i],
                 qPrintable(QStringLiteral("the sound frame played at %1 s is not the original's frame %2 (of %3 s)")
                                .arg(got.times[i])
                                .arg(i)
                                .arg(want.times[i])));
        QVERIFY2(std::abs(got.times[i] - want.times[i]) < 0.012,
                 qPrintable(QStringLiteral("sound frame %1 plays at %2 s, not %3 s")
                                .arg(i)
                                .arg(got.times[i])
                                .arg(want.times[i])));
    }
}

// The bytes of a frame of digital silence in mono as ffmpeg's AAC encoder
// codes it at 16 and 22.05 kHz (a single channel of one long window that
// codes no band, then the end element).
const QByteArray kSilentMonoAacFrame = QByteArray::fromHex("01182007");

void TestVideoMp4Rebuild::aacBesideASampleOfSilenceAlone_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("fromPercent");  // the recording's sound silent from this percent of its frames on
    QTest::addColumn<QByteArray>("frame"); // the frame of silence
    // A camera's chunks of pictures and AAC noise whose sound goes digitally
    // silent before the seconds of its sample and stays so, its movie box
    // removed, beside that sample: every one of the sample's frames is a
    // frame of silence, whose gain (of a channel that codes no band) tells
    // nothing of the gains of the frames that code sound. Each frame of the
    // recording's sound is a frame of its own, none two taken as one, and
    // every picture keeps its time at the one rate: "Completed". Mono at
    // 22.05 kHz beside HEVC with B pictures, each chunk of 10 pictures after
    // its sound, and at 16 kHz, each chunk of 15 after its sound, 30 before.
    QTest::newRow("HEVC with B pictures, mono 22.05 kHz, each chunk's sound before its 10 pictures")
        << "hevc-mono10firstb22kown.mp4" << 40 << kSilentMonoAacFrame;
    QTest::newRow("H.264, mono 16 kHz, each chunk's sound before its 15 pictures")
        << "avc-mono15first16kown.mp4" << 20 << kSilentMonoAacFrame;
    QTest::newRow("HEVC with B pictures, mono 16 kHz, each chunk's sound after its 30 pictures")
        << "hevc-mono30b16kown.mp4" << 30 << kSilentMonoAacFrame;
    // Stereo at 48 and 44.1 kHz, its channels sharing one window.
    QTest::newRow("H.264, stereo 48 kHz, each chunk's sound before its 15 pictures")
        << "avc-noise15first48k.mp4" << 30 << kSilentStereoAacFrame;
    QTest::newRow("H.264, stereo 44.1 kHz, each chunk's sound after its 10 pictures")
        << "avc-noise10k44.mp4" << 30 << kSilentStereoAacFrame;
}

void TestVideoMp4Rebuild::aacBesideASampleOfSilenceAlone()
{
    QFETCH(QString, original);
    QFETCH(int, fromPercent);
    QFETCH(QByteArray, frame);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sampleIn =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QVERIFY2(QFileInfo::exists(sampleIn), qPrintable(sampleIn));
    QTemporaryDir dir;
    QByteArray d = ReadAll(info.filePath());
    const QList<ProbedPacket> sound = SoundPacketsAmong(ProbedPackets(info.filePath()));
    QVERIFY(sound.size() >= 10);
    QVERIFY(ShrinkSoundPackets(&d, sound, sound.size() * fromPercent / 100, sound.size(), frame));
    const QString silent = dir.filePath(QStringLiteral("silent.") + info.suffix());
    QVERIFY(WriteAll(silent, d));
    QByteArray s = ReadAll(sampleIn);
    const QList<ProbedPacket> sampleSound = SoundPacketsAmong(ProbedPackets(sampleIn));
    QVERIFY(!sampleSound.isEmpty());
    QVERIFY(ShrinkSoundPackets(&s, sampleSound, 0, sampleSound.size(), frame));
    const QString sample = dir.filePath(QStringLiteral("sample.") + info.suffix());
    QVERIFY(WriteAll(sample, s));
    RepairedWithoutMovieBoxKeepsEveryFrame(d, silent, info.suffix(), dir, sample);
}


void TestVideoMp4Rebuild::zerosThroughTheFirstChunkOfSound_data()
{
    QTest::addColumn<QString>("original");
    // Where the zeros begin and end: in the middle of picture P of run R
    // (counted from 0 in file order).
    QTest::addColumn<int>("fromRun");
    QTest::addColumn<int>("fromPicture");
    QTest::addColumn<int>("toRun");
    QTest::addColumn<int>("toPicture");
    // Whether the zeros took the chunk of sound stored after the first run
    // (else the sound started late).
    QTest::addColumn<bool>("taken");
    // A camera that stores each chunk of sound after its run of pictures,
    // its movie box removed, zeros from inside its first run into the
    // second, beside another recording of the camera: they took the first
    // chunk of sound, whose sound is lost from the start, not a sound that
    // started late. The sound kept plays at its time, within a frame, and
    // the row names the sound lost up to where it plays.
    QTest::newRow("from the first run into the second, 15 a chunk") << "avc-cam15.mp4" << 0 << 7 << 1 << 5 << true;
    QTest::newRow("from early in the first run far into the second, 15 a chunk")
        << "avc-cam15.mp4" << 0 << 3 << 1 << 10 << true;
    // (Zeros inside the first run of a sound that started 0.5 s late: the
    // chunk after them holds less than its run's time, and the row names
    // the late start.)
    QTest::newRow("the sound 0.5 s late, inside the first run, 30 a chunk")
        << "avc-late05cam30.mp4" << 0 << 2 << 0 << 12 << false;
    QTest::newRow("the sound 0.5 s late, over most of the first run, 30 a chunk")
        << "avc-late05cam30.mp4" << 0 << 5 << 0 << 25 << false;
}

void TestVideoMp4Rebuild::zerosThroughTheFirstChunkOfSound()
{
    QFETCH(QString, original);
    QFETCH(int, fromRun);
    QFETCH(int, fromPicture);
    QFETCH(int, toRun);
    QFETCH(int, toPicture);
    QFETCH(bool, taken);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    QList<QList<ProbedPacket>> runs;
    for (int i = 0; i < packets.size(); ++i)
        if (packets[i].type == "video") {
            if (i == 0 || packets[i - 1].type != "video")
                runs.append(QList<ProbedPacket>());
            runs.last().append(packets[i]);
        }
    QVERIFY(packets.first().type == "video" && runs.size() > toRun && runs[toRun].size() > toPicture);
    const ProbedPacket& a = runs[fromRun][fromPicture];
    const ProbedPacket& b = runs[toRun][toPicture];
    const qint64 from = a.pos + a.size / 2, to = b.pos + b.size / 2;
    d.replace(int(from), int(to - from), QByteArray(int(to - from), '\0'));
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.err.contains("pictures were lost in wiped stretches"), r.err.constData());
    const QRegularExpression lost(QStringLiteral("its sound from 0\\.00 s to ([0-9.]+) s was lost in a wiped stretch"));
    const QRegularExpressionMatch m = lost.match(QString::fromUtf8(r.err));
    QVERIFY2(m.hasMatch() == taken, r.err.constData());
    QVERIFY2(r.err.contains("sound starts after its pictures") != taken, r.err.constData());
    const double frame =
        1024.0 / Probed(info.filePath(), QStringLiteral("a"), QStringLiteral("sample_rate")).toDouble();
    int matched = 0;
    const QString off = SoundOffItsTime(info.filePath(), r.output, frame + 0.002, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY(matched > SoundPacketsAmong(packets).size() / 2);
    if (taken) {
        // (Up to where the output plays its first frame kept, within one.)
        const StreamFrames got = FramesOf(r.output, "a").value(0);
        QVERIFY(!got.times.isEmpty());
        QVERIFY2(std::abs(m.captured(1).toDouble() - got.times.first()) < frame + 0.006,
                 qPrintable(QStringLiteral("named up to %1 s, the first frame kept at %2 s")
                                .arg(m.captured(1))
                                .arg(got.times.first())));
    }
}

void TestVideoMp4Rebuild::soundAfterZerosWithNoWholeRunAround_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("zeros"); // "first": inside the first run with sound; "last": up to the last run
    QTest::addColumn<int>("back");      // "last": the chunk they go through, counted from the end (the last 1)
    // A camera that stores each chunk of sound before the run of pictures
    // it plays with, its movie box removed and a stretch of its media data
    // zeroed: the sound after the zeros is the chunk of the run after them
    // and plays with it, the pictures after the zeros in step with it.
    // Zeros from the middle of the first run's fourth picture through the
    // next chunk into the second picture of its run: no run before them is
    // whole, so the runs after them tell how many pictures each holds, and
    // the first run's end against its chunk (the camera's rule) is where as
    // many pictures reach.
    QTest::newRow("H.264 with B pictures, 10 a chunk at 30 a second, 48 kHz, zeros in the first run")
        << "avc-cam10first.mp4" << "first" << 0;
    QTest::newRow("H.264, 15 a chunk at 12.5 a second, 16 kHz mono, zeros in the first run")
        << "avc-cam15first.mp4" << "first" << 0;
    QTest::newRow("HEVC with B pictures, 15 a chunk, 48 kHz, zeros in the first run") << "hevc-cam15.mp4" << "first" << 0;
    // Zeros from the middle of the last picture before a chunk near the end
    // through that chunk into its run's second picture, the pictures after
    // them up to the last run needing what they took: only the last run,
    // from a key picture on, is kept after them, and the sound up to it
    // plays with the pictures it reaches, at the end of the media data,
    // which is whole (the part before the zeros ends inside a picture).
    QTest::newRow("H.264, 15 a chunk, 16 kHz mono, zeros up to the last run")
        << "avc-cam15first.mp4" << "last" << 2;
    QTest::newRow("HEVC with B pictures, 15 a chunk, 48 kHz, zeros up to the last run")
        << "hevc-cam15.mp4" << "last" << 2;
    // (The sound starting half a second late, the media data opens with a
    // run of pictures without sound, and the sample, the recording's own
    // seconds stream-copied, is not stored in chunks: the media data ends
    // with pictures after their sound, whole, which tells the layout.)
    QTest::newRow("H.264, 5 a chunk at 12.5 a second, 48 kHz, the sound late, zeros in the third chunk from the end")
        << "avc-late05own5first.mp4" << "last" << 3;
    QTest::newRow("H.264, 5 a chunk at 12.5 a second, 48 kHz, the sound late, zeros in the fourth chunk from the end")
        << "avc-late05own5first.mp4" << "last" << 4;
}

void TestVideoMp4Rebuild::soundAfterZerosWithNoWholeRunAround()
{
    QFETCH(QString, original);
    QFETCH(QString, zeros);
    QFETCH(int, back);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString reference =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QVERIFY2(QFileInfo::exists(reference), qPrintable(reference));
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    QVERIFY(packets.size() > 16 && packets.back().type == "video");
    // The chunks of sound: where each begins among the packets.
    QList<int> chunks;
    for (int k = 0; k < packets.size(); ++k)
        if (packets[k].type == "audio" && (k == 0 || packets[k - 1].type == "video"))
            chunks.append(k);
    QVERIFY(chunks.size() >= 4);
    // The run of pictures after a chunk: its first packet.
    const auto runAfter = [&](int chunk) {
        int k = chunks[chunk];
        while (k < packets.size() && packets[k].type == "audio")
            ++k;
        return k;
    };
    int from = 0, to = 0; // the pictures the zeros begin and end in the middle of
    if (zeros == QLatin1String("first")) {
        from = runAfter(0) + 3;
        to = runAfter(1) + 1;
        QVERIFY(from < chunks[1] && packets[from].type == "video");
    } else {
        QVERIFY(back >= 2 && back + 1 < chunks.size());
        const int chunk = int(chunks.size()) - back;
        from = chunks[chunk] - 1;
        to = runAfter(chunk) + 1;
    }
    QVERIFY(to < packets.size() && packets[to].type == "video" && packets[from].type == "video");
    const qint64 at = packets[from].pos + packets[from].size / 2;
    const qint64 length = packets[to].pos + packets[to].size / 2 - at;
    QVERIFY(length >= 4096);
    // (Known: after zeros in these chunks of five the walk leaves out the
    // first three frames of the last chunk of sound, their time kept.)
    CheckStretchInCameraChunks(info, packets, at, length, reference, 3,
                               original == QLatin1String("avc-late05own5first.mp4")
                                   ? "the first frames of the last chunk after the zeros are left out"
                                   : nullptr);
}

void TestVideoMp4Rebuild::latePcmWithTheChunksKeptAfterAZeroedHead_data()
{
    QTest::addColumn<QString>("original"); // of the settings table, beside its "-ref" sample
    QTest::addColumn<QString>("start");    // the status's words for where the sound starts ("": it names none)
    // 16-bit PCM that starts 0.5 s after the pictures, in a camera's chunks,
    // its first 4 KiB zeroed (the start of its media data, with the first
    // key picture) and its movie box removed: every chunk kept ends where
    // its run's pictures put it, to the sample frame, so the sound kept
    // plays with the pictures kept, though the time the head took is
    // estimated. Chunks after their runs of 30 (H.264, no B pictures) or
    // before their runs of 10, beside samples of their own seconds: the
    // sound starts 0.5 s after the pictures the head took, said estimated.
    QTest::newRow("chunks after their runs of 30") << "avc-late30s16own.mov"
                                                   << "its sound starts after its pictures (0.50 s) is estimated from "
                                                      "how its camera stored them";
    QTest::newRow("chunks before their runs of 10") << "avc-late10firsts16own.mov"
                                                    << "its sound starts after its pictures (0.50 s) is estimated from "
                                                       "how its camera stored them";
    // (HEVC before runs of 15: the chunks' start, not the sample's cut,
    // which tells it only at least.)
    QTest::newRow("HEVC, chunks before their runs of 15") << "hevc-late15firsts16own.mov"
                                                          << "its sound starts after its pictures (0.50 s) is "
                                                             "estimated from how its camera stored them";
    // With B pictures (H.264 after runs of 15 at 30 a second, HEVC after
    // runs of 10 at 25), chunks of sound lie before the first key picture
    // kept, and the head's time is estimated as long as they last: the
    // sound starts with the movie.
    QTest::newRow("B pictures, chunks after their runs of 15") << "avc-noiselate15bs16own.mov"
                                                               << "";
    QTest::newRow("HEVC, B pictures, chunks after their runs of 10") << "hevc-noiselate10bs16own25.mov"
                                                                     << "";
    // Beside a sample of other noise stored in the same chunks, its sound
    // as late: the pictures kept start the movie, and the sound starts the
    // time of the 11 pictures the head took less late after them.
    QTest::newRow("a sample of other noise in the same chunks") << "avc-late15s16cam.mov"
                                                                << "its sound starts after its pictures (0.13 s) is "
                                                                   "estimated from how its camera stored them";
}

// Every picture kept plays with the sound of its time in the original (the
// 10 ms of sound played at it are the original's at a time as far off as
// the picture is, to within 10 ms), and the status names no offset of the
// sound against the pictures and no other start of it.
void TestVideoMp4Rebuild::latePcmWithTheChunksKeptAfterAZeroedHead()
{
    QFETCH(QString, original);
    QFETCH(QString, start);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString orig = info.filePath();
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(orig);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 4096);
    d.remove(int(moovAt), int(moovSize));
    d.replace(0, 4096, QByteArray(4096, '\0'));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.partial && !r.output.isEmpty(), r.err.constData());
    QVERIFY2(r.err.contains("pictures were lost in wiped stretches from 0.00 s on")
                 && !r.err.contains(" against its pictures from "),
             r.err.constData());
    const int starts = r.err.count("its sound starts after its pictures");
    if (start.isEmpty())
        QVERIFY2(starts == 0, r.err.constData());
    else
        QVERIFY2(starts == 1 && r.err.contains(start.toUtf8()), r.err.constData());

    const StreamFrames want = FramesOf(orig, "v").value(0), got = FramesOf(r.output, "v").value(0);
    const double wasFrom = FramesOf(orig, "a").value(0).times.value(0);
    const double nowFrom = FramesOf(r.output, "a").value(0).times.value(0);
    const QByteArray heard = DecodeOnce(orig, PlayedSound).played, played = DecodeOnce(r.output, PlayedSound).played;
    const int frame = 4, rate = 48000, span = 480 * frame; // stereo 16-bit; 10 ms
    QVERIFY(!got.hashes.isEmpty() && !played.isEmpty());
    int compared = 0;
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        QVERIFY2(j >= 0, "a picture the original lacks");
        const qint64 at = qint64(std::llround((got.times[i] - nowFrom) * rate)) * frame;
        if (at < 0 || at + span > played.size())
            continue;
        const int was = heard.indexOf(played.mid(int(at), span));
        QVERIFY2(was >= 0 && was % frame == 0,
                 qPrintable(
                     QStringLiteral("the sound at the picture of %1 s is none of the original's").arg(want.times[j])));
        const double pictureOff = got.times[i] - want.times[j];
        const double soundOff = got.times[i] - (wasFrom + double(was / frame) / rate);
        QVERIFY2(std::abs(pictureOff - soundOff) < 0.01,
                 qPrintable(QStringLiteral("the picture of %1 s plays %2 s off, the sound with it %3 s off; %4")
                                .arg(want.times[j])
                                .arg(pictureOff)
                                .arg(soundOff)
                                .arg(QString::fromUtf8(r.err))));
        ++compared;
    }
    QVERIFY(compared > got.hashes.size() * 3 / 4);
}

// A camera's recording of a settings fixture's pictures for `seconds`
// (its sound from `late` on), stored `perChunk` pictures to a chunk, each
// chunk of sound after its run, into *orig; its first `sampleFor` seconds,
// stored so too, into *sample.
bool CameraPcmRecording(const QTemporaryDir& dir, const QString& original, int perChunk, const QString& seconds,
                        const QString& late, const QString& sampleFor, QString* orig, QString* sample)
{
    const QString from = SettingsFixtures() + QLatin1Char('/') + original;
    const QString chunker =
        QString::fromLocal8Bit(qgetenv("AG_SOURCE_DIR")) + QStringLiteral("/tests/fixtures/camera_chunks.py");
    const auto ran = [](const QString& program, const QStringList& args) {
        const ProcessResult p = Run(program, args);
        if (p.exitCode != 0)
            qWarning("%s", p.err.constData());
        return p.exitCode == 0;
    };
    const QStringList quiet{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
    const QString copied = dir.filePath(QStringLiteral("copied.mov"));
    const QString first = dir.filePath(QStringLiteral("first.mov"));
    *orig = dir.filePath(QStringLiteral("camera.mov"));
    *sample = dir.filePath(QStringLiteral("sample.mov"));
    return ran(QStringLiteral("ffmpeg"),
               quiet + QStringList{QStringLiteral("-i"), from, QStringLiteral("-itsoffset"), late, QStringLiteral("-i"),
                                   from, QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                                   QStringLiteral("1:a"), QStringLiteral("-t"), seconds, QStringLiteral("-c"),
                                   QStringLiteral("copy"), copied})
           && ran(QStringLiteral("python3"), {chunker, copied, *orig, QString::number(perChunk)})
           && ran(QStringLiteral("ffmpeg"),
                  quiet + QStringList{QStringLiteral("-i"), *orig, QStringLiteral("-t"), sampleFor,
                                      QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"),
                                      QStringLiteral("copy"), first})
           && ran(QStringLiteral("python3"), {chunker, first, *sample, QString::number(perChunk)});
}

void TestVideoMp4Rebuild::shortLastRunBeforeItsPcm_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("perChunk");     // the camera's pictures to a chunk
    QTest::addColumn<QString>("seconds");  // the recording's length (its pictures ending in a short run)
    QTest::addColumn<QString>("late");     // how long after the pictures the sound starts
    QTest::addColumn<QString>("sampleFor"); // the sample: the recording's first seconds, so stored
    // HEVC at 25 a second beside 16-bit PCM at 48 kHz in a camera's chunks,
    // each chunk of sound after its run, the last run shorter than the
    // others and the movie box removed, beside a sample of the recording's
    // first seconds stored in the same chunks that holds no chunk of a
    // whole run's time (the sound starts late, or the sample is shorter
    // than a run): each chunk between two runs lasts the time of the run
    // before it, and the last run's pictures are pictures, not sound
    // (where the bytes from a run's end to the end of the media data are
    // whole sample frames they would pass for the last chunk of sound).
    QTest::newRow("30 a chunk, late, last run 7") << "hevc-noise30s16short.mov" << 30 << "3.88" << "0.5" << "2";
    QTest::newRow("30 a chunk, on time, last run 3") << "hevc-noise30s16short.mov" << 30 << "3.72" << "0" << "1";
    QTest::newRow("10 a chunk, late, last run 7") << "hevc-noise30s16short.mov" << 10 << "3.48" << "0.5" << "0.8";
    QTest::newRow("10 a chunk, late, last run 7 of 97") << "hevc-noise30s16short.mov" << 10 << "3.88" << "0.5"
                                                       << "0.8";
}

void TestVideoMp4Rebuild::shortLastRunBeforeItsPcm()
{
    QFETCH(QString, original);
    QFETCH(int, perChunk);
    QFETCH(QString, seconds);
    QFETCH(QString, late);
    QFETCH(QString, sampleFor);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString orig, sample;
    QVERIFY(CameraPcmRecording(dir, original, perChunk, seconds, late, sampleFor, &orig, &sample));

    // The last run is shorter than the others, its sound after it.
    QList<ProbedPacket> packets = ProbedPackets(orig);
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    int pictures = 0, lastRun = 0;
    for (int i = 0; i < packets.size(); ++i)
        if (packets[i].type == "video") {
            ++pictures;
            lastRun = i > 0 && packets[i - 1].type == "video" ? lastRun + 1 : 1;
        }
    QVERIFY2(lastRun > 0 && lastRun < perChunk && packets.last().type == "audio",
             qPrintable(QStringLiteral("the last run holds %1 pictures").arg(lastRun)));

    QByteArray d = ReadAll(orig);
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt > 0);
    d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("nomoov.mov"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    // Every picture at its time, the sound the original's to the byte from
    // its time on, and so told.
    const StreamFrames want = FramesOf(orig, "v").value(0), got = FramesOf(r.output, "v").value(0);
    QCOMPARE(got.hashes.size(), pictures);
    QCOMPARE(got.hashes, want.hashes);
    for (int i = 0; i < want.times.size(); ++i)
        QVERIFY2(std::abs(got.times[i] - want.times[i]) < 0.001,
                 qPrintable(QStringLiteral("picture %1 at %2 s, not %3 s").arg(i).arg(got.times[i]).arg(want.times[i])));
    const QByteArray heard = DecodeOnce(orig, StoredSound).stored, played = DecodeOnce(r.output, StoredSound).stored;
    QVERIFY2(played.size() == heard.size(),
             qPrintable(QStringLiteral("%1 bytes of sound, not %2").arg(played.size()).arg(heard.size())));
    QVERIFY(played == heard);
    const double starts = Probed(r.output, QStringLiteral("a"), QStringLiteral("start_time")).toDouble();
    QVERIFY2(std::abs(starts - late.toDouble()) < 0.001, qPrintable(QStringLiteral("the sound starts at %1 s").arg(starts)));
    QVERIFY2(r.exitCode == 0 && !r.partial, r.err.constData());
}

void TestVideoMp4Rebuild::zerosInTheRunAfterAChunkOfPcm_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("perChunk"); // the camera's pictures to a chunk
    // HEVC at 25 a second beside 16-bit PCM at 48 kHz in a camera's chunks,
    // each chunk of sound after its run, the movie box removed and 4 KiB
    // zeroed from 1,000 bytes into the first picture of the second run,
    // beside a sample of the recording's camera's chunks: the walk before
    // the zeros ends in that picture, whose length runs past them. The
    // chunk of sound before it ends there, none of its bytes taken for a
    // picture; every picture before the zeros and all the sound is kept,
    // and what is kept decodes cleanly.
    QTest::newRow("15 a chunk") << "hevc-noise30s16short.mov" << 15;
    QTest::newRow("30 a chunk") << "hevc-noise30s16short.mov" << 30;
}

void TestVideoMp4Rebuild::zerosInTheRunAfterAChunkOfPcm()
{
    QFETCH(QString, original);
    QFETCH(int, perChunk);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString orig, sample;
    QVERIFY(CameraPcmRecording(dir, original, perChunk, QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("4"),
                               &orig, &sample));
    QList<ProbedPacket> video;
    for (const ProbedPacket& k : ProbedPackets(orig))
        if (k.type == "video")
            video.append(k);
    std::sort(video.begin(), video.end(), [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    QVERIFY(video.size() > perChunk && video[perChunk].size > 6000);
    QByteArray d = ReadAll(orig);
    const qint64 zeros = video[perChunk].pos + 1000;
    d.replace(int(zeros), 4096, QByteArray(4096, '\0'));
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt > zeros);
    d.remove(int(moovAt), int(moovSize));
    const QString damaged = dir.filePath(QStringLiteral("zeroed.mov"));
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(!r.output.isEmpty(), r.err.constData());

    const StreamFrames want = FramesOf(orig, "v").value(0), got = FramesOf(r.output, "v").value(0);
    QVERIFY2(got.hashes.size() >= perChunk && got.hashes.mid(0, perChunk) == want.hashes.mid(0, perChunk),
             "a picture before the zeros is lost or changed");
    const Decoded decoded = DecodeOnce(r.output, Complaints | StoredSound);
    QVERIFY2(decoded.run.err.trimmed().isEmpty(), decoded.run.err.constData());
    const QByteArray heard = DecodeOnce(orig, StoredSound).stored;
    QVERIFY2(decoded.stored.size() == heard.size(),
             qPrintable(QStringLiteral("%1 bytes of sound, not %2").arg(decoded.stored.size()).arg(heard.size())));
    QVERIFY(decoded.stored == heard);
}

void TestVideoMp4Rebuild::zerosAmongARunsPicturesTakeNoSound_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<int>("run");     // the run of pictures the zeros lie in, from the first
    QTest::addColumn<int>("picture"); // the picture of that run they begin in
    QTest::addColumn<bool>("across"); // from its middle to the next one's middle, else its bytes exactly
    // A camera that stores each chunk of sound after its run of pictures,
    // its movie box removed and zeros among the pictures of one run, in
    // its middle, beside another recording of the camera: the zeros took
    // no sound, so every sound frame plays at its time, and the pictures
    // they took are those the run lacks, so the pictures after them keep
    // their time too (the stretch took a picture even where the picture
    // order counts show none missing between those shown around it).
    QTest::newRow("H.264, 15 a chunk, 48 kHz, one picture's bytes") << "avc-cam15.mp4" << 2 << 6 << false;
    QTest::newRow("H.264, 30 a chunk, 44.1 kHz, across two pictures") << "avc-cam30.mp4" << 1 << 12 << true;
    QTest::newRow("H.264, 10 a chunk, 16 kHz mono, one picture's bytes") << "avc-cam10m16k.mp4" << 3 << 4 << false;
    QTest::newRow("H.264, 10 a chunk, 16 kHz mono, across two pictures") << "avc-cam10m16k.mp4" << 2 << 3 << true;
}

void TestVideoMp4Rebuild::zerosAmongARunsPicturesTakeNoSound()
{
    QFETCH(QString, original);
    QFETCH(int, run);
    QFETCH(int, picture);
    QFETCH(bool, across);
    const QFileInfo info(SettingsFixtures() + QLatin1Char('/') + original);
    const QString sample =
        info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-ref.") + info.suffix();
    QByteArray d = ReadAll(info.filePath());
    qint64 moovAt = -1, moovSize = 0;
    FindMovieBox(d, &moovAt, &moovSize);
    QVERIFY(moovAt >= 0);
    QList<ProbedPacket> packets = ProbedPackets(info.filePath());
    std::sort(packets.begin(), packets.end(),
              [](const ProbedPacket& a, const ProbedPacket& b) { return a.pos < b.pos; });
    // The runs of pictures, first and last packet, in file order.
    QList<QPair<int, int>> runs;
    for (int i = 0; i < packets.size(); ++i)
        if (packets[i].type == "video") {
            if (i > 0 && packets[i - 1].type == "video")
                runs.last().second = i;
            else
                runs.append({i, i});
        }
    QVERIFY(run + 1 < runs.size() && packets[0].type == "video");
    const int k = runs[run].first + picture;
    QVERIFY(k + (across ? 1 : 0) < runs[run].second);
    const qint64 at = across ? packets[k].pos + packets[k].size / 2 : packets[k].pos;
    const qint64 end = across ? packets[k + 1].pos + packets[k + 1].size / 2 : packets[k].pos + packets[k].size;
    d.replace(int(at), int(end - at), QByteArray(int(end - at), '\0'));
    d.remove(int(moovAt), int(moovSize));
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("zeroed.") + info.suffix());
    QVERIFY(WriteAll(damaged, d));
    const Repair r = RunProbe(damaged, dir.filePath(QStringLiteral("saved")), sample);
    QVERIFY2(r.exitCode == 1 && r.partial && r.err.contains("pictures were lost"), r.err.constData());
    // (No sound lost, none off its pictures: the status says neither.)
    QVERIFY2(!r.err.contains("sound frames are lost") && !r.err.contains("its sound plays"), r.err.constData());

    // Every sound frame the original's at its time.
    int frames = 0, matched = 0;
    for (const ProbedPacket& p : packets)
        frames += p.type == "audio" ? 1 : 0;
    const QString off = SoundOffItsTime(info.filePath(), r.output, 0.002, &matched);
    QVERIFY2(off.isEmpty(), qPrintable(off));
    QVERIFY2(matched >= frames - 1,
             qPrintable(QStringLiteral("%1 of %2 sound frames the original's").arg(matched).arg(frames)));
    // Every picture kept at its time.
    QByteArray errors;
    const StreamFrames want = FramesOf(info.filePath(), "v").value(0);
    const StreamFrames got = FramesOf(r.output, "v", &errors).value(0);
    int pictures = 0;
    for (int i = 0; i < got.hashes.size(); ++i) {
        const int j = want.hashes.indexOf(got.hashes[i]);
        if (j < 0)
            continue;
        ++pictures;
        QVERIFY2(std::abs(want.times[j] - got.times[i]) < 0.002,
                 qPrintable(QStringLiteral("picture %1 at %2 s, in the original at %3 s")
                                .arg(i)
                                .arg(got.times[i])
                                .arg(want.times[j])));
    }
    QVERIFY2(pictures + 32 >= want.hashes.size(),
             qPrintable(QStringLiteral("%1 of %2 pictures the original's").arg(pictures).arg(want.hashes.size())));
}

// Recordings with runs of two B pictures as ffmpeg interleaves them, their
// movie box removed and 64 KiB wiped in their media data: the first two
// pictures are decoded ahead of the recording's start and stored before
// any sound, and the pictures and frames the stretch took are counted by
// how the pictures before it interleave with their frames all the same,
// so that the sound after it plays at its time.
void TestVideoMp4Rebuild::soundInStepAfterAStretchBesideBPictures_data()
{
    QTest::addColumn<QString>("original"); // of the settings table
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("exact");   // every picture and packet at its very time, up to one shift
    QTest::addColumn<QString>("said"); // what the status names
    // 12.5 pictures a second beside 48 kHz AAC (the stretch took 26 of 63).
    QTest::newRow("H.264, 12.5 a second") << "avc-b12.mp4"
                                          << "zero64k" << true << "about 26 pictures were lost in wiped stretches";
    // 16 kHz AAC, where a picture's time holds two or three frames.
    QTest::newRow("H.264, 16 kHz sound") << "avc-noiseb16k.mp4"
                                         << "zero64k" << true << "about 10 pictures were lost in wiped stretches";
    // HEVC beside 44.1 kHz AAC (the stretch took 45 of 200; two pictures
    // shown before the key picture after it are not at their times).
    QTest::newRow("HEVC, 44.1 kHz sound") << "hevc-own44k.mp4"
                                          << "zero64k" << false << "about 45 pictures were lost in wiped stretches";
}

void TestVideoMp4Rebuild::soundInStepAfterAStretchBesideBPictures()
{
    soundInStepAfterAStretch();
}

} // namespace tst_video_mp4_rebuild

QTEST_GUILESS_MAIN(tst_video_mp4_rebuild::TestVideoMp4Rebuild)
#include "tst_video_mp4_rebuild.moc"
