#include "video_repair/engine/mp4/LogRebuild.h"

#include "video_repair/engine/StringCipher.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/MovieWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace video_engine {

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
    LogRebuildResult r;
    bool opened = false;
    QVector<UnitIndexEntry> entries = ReadUnitIndexLog(logPath, workFileKey, &opened);
    if (!opened) {
        r.reason = QStringLiteral("the log cannot be read");
        return r;
    }
    QVector<RebuiltSample> samples;
    QVector<UnitIndexEntry> kept;
    uint64_t media = 0;
    for (const UnitIndexEntry& e : entries) {
        if (e.size == 0 || e.size > 0xffffffffu || !damaged.has(e.offset, e.size))
            continue;
        kept.append(e);
        samples.append({e.kind == UnitIndexEntry::Sound, uint32_t(e.size)});
        media += e.size;
    }
    QByteArray ftyp = DefaultFileTypeBox();
    const uint32_t ownSize = damaged.be32(0);
    if (damaged.matches(4, "ftyp") && ownSize >= 8 && ownSize < 50 && damaged.has(0, ownSize))
        ftyp = damaged.bytes(0, ownSize);
    const uint64_t mediaStart = uint64_t(ftyp.size()) + 16;
    const MovieBoxResult movie = WriteMovieBox(samples, mediaStart, d);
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

    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly)) {
        r.reason = QStringLiteral("the work folder cannot be written");
        return r;
    }
    QByteArray mdat;
    mdat.append("\x00\x00\x00\x01mdat", 8);
    const uint64_t mdatSize = media + 16;
    for (int i = 7; i >= 0; --i)
        mdat.append(char((mdatSize >> (8 * i)) & 0xff));
    bool ok = out.write(ftyp) == ftyp.size() && out.write(mdat) == mdat.size();
    if (progress)
        progress->Start(media);
    uint64_t done = 0;
    for (const UnitIndexEntry& e : kept) {
        if (!ok)
            break;
        if (stop && stop->load()) {
            out.cancelWriting();
            r.reason = QStringLiteral("stopped");
            return r;
        }
        ok = out.write(reinterpret_cast<const char*>(damaged.data + e.offset), qint64(e.size)) == qint64(e.size);
        done += e.size;
        if (progress)
            progress->At(done);
    }
    ok = ok && out.write(movie.moov) == movie.moov.size();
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
