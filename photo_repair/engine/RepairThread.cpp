#include "photo_repair/engine/RepairThread.h"

#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/jpeg/JpegRepair.h"
#include "photo_repair/jpeg/JpegSegments.h"
#include "photo_repair/raw/PreviewExtract.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QStringList kDispatchedSuffixes = {"JPG", "JPEG", "NRW", "CR2", "ARW",  "DNG", "ERF", "MRW", "NEF", "ORF", "PEF",
                                         "RW2", "SR2",  "SRF", "RAF", "TIFF", "TIF", "CRW", "CR3", "SRW", "RAW", "BAY"};

bool IsJpegSpelling(const QString& suffix)
{
    return suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG") || suffix == QLatin1String("jpg")
           || suffix == QLatin1String("jpeg");
}

// What a row says of a thumbnail saved whose own data is damaged.
const QString kThumbnailDamaged = QStringLiteral("its thumbnail is damaged");

bool IsThumbnailName(const QString& name)
{
    for (const char* mark : {"_[T1]", "_[T2]", "_[T3]", "_[T4]"})
        if (name.contains(QLatin1String(mark)))
            return true;
    return false;
}

// A further picture of a photo's multi-picture index, saved on its own
// where the photo is lost (the other half of a stereo pair).
bool IsFurtherPictureName(const QString& name)
{
    return name.contains(QLatin1String("_[MP"));
}

// True when the files at A and B hold the same bytes.
bool SameFileBytes(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
        if (x.isEmpty() || x != y)
            return false;
    }
    return true;
}

// A stem no earlier source of the pass used: photo, photo(2), photo(3)...
QString UniqueStem(const QString& stem, QSet<QString>& used)
{
    QString candidate = stem;
    for (int n = 2; used.contains(candidate.toLower()); ++n)
        candidate = stem + QStringLiteral("(%1)").arg(n);
    used.insert(candidate.toLower());
    return candidate;
}

QString Resolution(int width, int height)
{
    return QStringLiteral("%1x%2").arg(height).arg(width);
}

uint16_t BigEndian16(const QByteArray& d, int at)
{
    return uint16_t((uchar(d[at]) << 8) | uchar(d[at + 1]));
}

// True when the segment of MARKER at AT (its length field at AT + 2) is as
// long as its own content says: a frame, scan, quantization or Huffman
// table header whose sizes add up, and which is followed by another marker
// or, for a scan header, by the scan's data.
bool WellFormedSegment(const QByteArray& d, int at, int marker)
{
    if (at + 4 > d.size())
        return false;
    const int length = BigEndian16(d, at + 2);
    const int body = at + 4;
    const int end = at + 2 + length;
    if (length < 2 || end > d.size())
        return false;
    bool fits = false;
    if ((marker >= 0xC0 && marker <= 0xC3) || (marker >= 0xC5 && marker <= 0xC7) || (marker >= 0xC9 && marker <= 0xCB)
        || (marker >= 0xCD && marker <= 0xCF)) {
        // Frame header: precision, height, width, components of three bytes each.
        fits = length >= 8 && (uchar(d[body]) == 8 || uchar(d[body]) == 12 || uchar(d[body]) == 16)
               && uchar(d[body + 5]) >= 1 && uchar(d[body + 5]) <= 4 && length == 8 + 3 * uchar(d[body + 5]);
    } else if (marker == 0xDA) {
        // Scan header: one to four components of two bytes each; data follows.
        fits = length >= 6 && uchar(d[body]) >= 1 && uchar(d[body]) <= 4 && length == 6 + 2 * uchar(d[body]);
        return fits;
    } else if (marker == 0xDB) {
        // Quantization tables: 65 or 129 bytes each, table numbers 0 to 3.
        int p = body;
        while (p < end) {
            const int precision = uchar(d[p]) >> 4, table = uchar(d[p]) & 15;
            if (precision > 1 || table > 3)
                return false;
            p += 1 + (precision ? 128 : 64);
        }
        fits = p == end && length > 2;
    } else if (marker == 0xC4) {
        // Huffman tables: class and number, 16 counts, then the counted values.
        int p = body;
        while (p < end) {
            if (p + 17 > end || (uchar(d[p]) >> 4) > 1 || (uchar(d[p]) & 15) > 3)
                return false;
            int values = 0;
            for (int i = 1; i <= 16; ++i)
                values += uchar(d[p + i]);
            p += 17 + values;
        }
        fits = p == end && length > 2;
    }
    return fits && end + 1 < d.size() && uchar(d[end]) == 0xFF;
}

// True when the file's first 32 MiB hold anything of a JPEG: a start of
// image followed by a marker, or a frame, scan or table header whose sizes
// add up. A text file, noise or an empty file hold none, and no sample can
// rebuild a photo from them.
bool HoldsJpegStructure(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // unreadable is not "no photo": the engine's reason stands
    const QByteArray d = file.read(32 << 20);
    for (int i = 0; i + 3 < d.size(); ++i) {
        if (uchar(d[i]) != 0xFF)
            continue;
        const int marker = uchar(d[i + 1]);
        if (marker == 0xD8 && uchar(d[i + 2]) == 0xFF)
            return true;
        if (WellFormedSegment(d, i, marker))
            return true;
    }
    return false;
}

// The thumbnails of a photo whose header was cut back to its own (its start
// marker lost): the cut keeps the EXIF segment, and the marker walk that
// finds thumbnails, which the damaged file's first bytes stopped, reads the
// cut. They are moved into the work folder's thumbnail folder; their paths
// are returned.
QStringList ThumbnailsOfCut(const QString& cutPath)
{
    RepairEngineState& st = EngineState();
    QStringList moved;
    QTemporaryDir temp;
    const QString copy = temp.path() + QLatin1Char('/') + QFileInfo(cutPath).fileName();
    if (!temp.isValid() || !QFile::copy(cutPath, copy))
        return moved;
    const QString folder = st.strOutputFolder;
    const QStringList listed = st.lstOutputFiles;
    const JpegRepairResult again = RepairJpegSource(copy, temp.path());
    st.strOutputFolder = folder;
    st.lstOutputFiles = listed;
    const QString thumbnails = folder + QStringLiteral("/Thumbnail Repaired");
    for (const JpegRepairOutput& out : again.outputs) {
        if (!out.bWritten || !out.bThumbnail)
            continue;
        const QString to = thumbnails + QLatin1Char('/') + QFileInfo(out.strPath).fileName();
        QDir().mkpath(thumbnails);
        QFile::remove(to);
        if (QFile::rename(out.strPath, to))
            moved << to;
    }
    return moved;
}

// The thumbnails that lay in the EXIF data lost with the start of the photo
// whose cut is CUTPATH (PICTURES, byte for byte), saved as the cut's
// thumbnails are ("_[T1]", "_[T2]" in the thumbnail folder); their paths.
QStringList SaveLostStartThumbnails(const QString& cutPath, const std::vector<QByteArray>& pictures)
{
    QStringList saved;
    const QFileInfo cut(cutPath);
    const QString folder = EngineState().strOutputFolder + QStringLiteral("/Thumbnail Repaired");
    const bool jpeg = cut.suffix().endsWith(QLatin1String("peg"), Qt::CaseInsensitive);
    for (const QByteArray& bytes : pictures) {
        if (saved.size() == 2)
            break;
        const QString to = folder + QLatin1Char('/') + cut.completeBaseName()
                           + QStringLiteral("_[T%1]").arg(saved.size() + 1)
                           + (jpeg ? QStringLiteral(".jpeg") : QStringLiteral(".jpg"));
        QDir().mkpath(folder);
        QFile file(to);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush())
            saved << to;
        else
            file.remove();
    }
    return saved;
}

void ResetSaveChoices()
{
    RepairPassState& p = PassState();
    p.nOverwriteOnce = p.nRenameOnce = p.nSkipOnce = p.nOverwriteAll = p.nRenameAll = p.nSkipAll = 0;
    p.nFolderCancel = p.nFolderRename = 0;
}

} // namespace

QRepairThread::QRepairThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<RepairRow>();
    qRegisterMetaType<RepairOutput>();
    qRegisterMetaType<QVector<RepairRow>>();
}

QRepairThread::~QRepairThread()
{
    m_wait.wakeAll();
    wait();
}

void QRepairThread::SetRows(const QVector<RepairRow>& rows)
{
    if (isRunning())
        return;
    QMutexLocker lock(&m_mutex);
    m_rows = rows;
}

void QRepairThread::SetSampleQueue(const QStringList& paths)
{
    if (isRunning())
        return;
    QMutexLocker lock(&m_mutex);
    m_sampleQueue = paths;
}

void QRepairThread::SetWorkFolder(const QString& folder)
{
    if (isRunning())
        return;
    QMutexLocker lock(&m_mutex);
    m_workFolder = folder;
}

void QRepairThread::StartRepair()
{
    // Its own lock, not the pass's: a start request while a pass runs must
    // not wait for the pass (the window's thread would freeze).
    QMutexLocker lock(&m_startMutex);
    if (isRunning()) {
        m_wait.wakeOne(); // a start while a pass runs starts nothing
        return;
    }
    start(QThread::LowPriority);
}

void QRepairThread::RequestStop()
{
    EngineState().nAbortRequested.store(1);
}

QVector<RepairRow> QRepairThread::Rows() const
{
    QMutexLocker lock(&m_mutex);
    return m_rows;
}

QVector<RepairOutput> QRepairThread::Outputs() const
{
    QMutexLocker lock(&m_mutex);
    return m_outputs;
}

bool QRepairThread::Aborted() const
{
    return EngineState().nAbortRequested.load() != 0;
}

void QRepairThread::run()
{
    m_mutex.lock();
    const RepairEngineState& st = EngineState();
    if (st.nJpegSampleMode)
        JpegReferenceRepairProcess();
    else if (st.nHeicSampleMode)
        HeicReferenceRepairProcess();
    else
        NormalRepairProcess();
    if (Aborted()) {
        m_mutex.unlock();
        quit();
        emit AbortProcess();
    } else {
        emit ProcessCompleted();
        m_mutex.unlock();
    }
}

void QRepairThread::SetStatus(int r, int status, const QString& reason)
{
    m_rows[r].status = status;
    m_rows[r].reason = reason;
    emit RowStatusChanged(r, status, reason);
}

bool QRepairThread::PrepareWorkFolder(bool empty)
{
    RepairEngineState& st = EngineState();
    if (m_workFolder.isEmpty()) {
        const QString root = RepairTempRoot();
        if (root.isEmpty()) {
            st.strOutputFolder.clear();
            return false;
        }
        st.strOutputFolder = root + QLatin1Char('/') + PassState().strWorkFolderName;
        QDir().mkpath(st.strOutputFolder);
        if (empty) {
            int result = 0;
            RemoveTempFolder(result, PassState().strWorkFolderName);
        }
    } else {
        st.strOutputFolder = m_workFolder;
        QDir().mkpath(st.strOutputFolder);
    }
    return QFileInfo(st.strOutputFolder).isDir();
}

bool QRepairThread::MeasureOutput(const QString& path, bool heic, int* width, int* height, int* lostPercent,
                                  QString* lostWords)
{
    *width = *height = 0;
    if (lostPercent)
        *lostPercent = 0;
    if (lostWords)
        lostWords->clear();
    if (heic)
        return HeicDecodes(path, width, height);
    // The same bounded decode as the repair's own check of its outputs.
    JpegPictureLoss loss;
    const bool decodes = JpegOutputDecodes(path, width, height, &loss);
    if (decodes && lostWords)
        DescribeJpegLoss(path, loss);
    if (lostPercent)
        *lostPercent = loss.LowerPercent();
    if (lostWords)
        *lostWords = loss.strLost;
    return decodes;
}

QString QRepairThread::RepairedReason(int lostPercent, const QString& lostWords)
{
    if (lostWords.isEmpty())
        return lostPercent > 0 ? QString::number(lostPercent) : QString();
    return lostPercent > 0 ? QStringLiteral("the lower %1 % is lost; %2").arg(lostPercent).arg(lostWords) : lostWords;
}

void QRepairThread::NormalRepairProcess()
{
    RepairEngineState& st = EngineState();
    RepairPassState& pass = PassState();
    st.nNormalPassRunning = 0;
    ResetSaveChoices();
    st.nAbortRequested.store(0);
    st.llFileSize = 0;
    pass.wOutputCount = 0;
    pass.nHelpRepairing = 1;
    pass.nHelpAddingFiles = 0;
    m_outputs.clear();
    FreeOutputRecords();
    if (!PrepareWorkFolder(true)) {
        for (int r = 0; r < m_rows.size(); ++r)
            if (m_rows[r].checked)
                SetStatus(r, kRowNoOutput, QStringLiteral("no private work folder can be made"));
        emit PassFinished(m_rows);
        return;
    }
    st.nNormalPassRunning = 1;

    int total = 0;
    for (const RepairRow& row : m_rows)
        total += row.checked ? 1 : 0;
    QSet<QString> stems;
    int k = 0;
    int stoppedAt = -1;
    for (int r = 0; r < m_rows.size(); ++r) {
        if (Aborted()) {
            stoppedAt = r;
            break;
        }
        if (!m_rows[r].checked)
            continue;
        ++k;
        const QString progress =
            tr("Repairing file ") + QString::number(k) + " " + tr("of") + " " + QString::number(total);
        const QString percent = total ? QString::number(k * 100 / total) + " %" : QString();
        emit ShowProgressLabel(progress, percent);
        if (Aborted() || !RepairRowFile(r, stems)) {
            stoppedAt = r;
            break;
        }
    }
    if (stoppedAt >= 0) {
        for (int r = stoppedAt; r < m_rows.size(); ++r)
            SetStatus(r, kRowNotProcessed);
    }
    st.nStdDhtLength = 0;
    for (RepairRow& row : m_rows)
        row.checked = !(row.status == kRowRepaired || row.status == kRowInvalid);
    emit PassFinished(m_rows);
    st.nNormalPassRunning = 0;
}

bool QRepairThread::RepairRowFile(int r, QSet<QString>& stems)
{
    RepairEngineState& st = EngineState();
    RepairPassState& pass = PassState();
    const QString path = m_rows[r].path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString upper = suffix.toUpper();
    st.strSourcePath = path;
    pass.strSourceSuffix = suffix;
    st.lstOutputFiles.clear();
    pass.strLastReason.clear();
    pass.nInvalidFiles = 0;

    // An empty file: nothing to repair, no sample to ask for.
    if (info.isFile() && info.size() == 0) {
        SetStatus(r, kRowEmpty, QStringLiteral("the file is empty"));
        return true;
    }

    struct Produced {
        QString path;
        QString name;
    };
    QVector<Produced> produced;
    bool invalid = false;
    bool jpegEngine = false; // the JPEG engine repaired the file
    QString reason;
    QString leftOut; // what a repaired photo lacks besides its picture
    jpg_repair job;

    if (kDispatchedSuffixes.contains(upper)) {
        const bool jpeg = IsJpegSpelling(suffix);
        const QString stem = UniqueStem(jpeg ? info.completeBaseName() : PreviewBaseName(path), stems);
        const QString uniqueName = jpeg ? stem + QLatin1Char('.') + suffix : info.fileName();
        st.strSourceName = QLatin1Char('/') + uniqueName;
        pass.strOutputStem = stem;
        job.RepairByFileType(path);
        if (Aborted())
            return false;
        if (jpeg) {
            jpegEngine = true;
            const JpegRepairResult result = pass.lastJpegResult;
            for (const JpegRepairOutput& out : result.outputs) {
                if (!out.bWritten)
                    continue;
                produced.append({out.strPath, QFileInfo(out.strPath).fileName()});
                m_saveFile.AddOutputRecord(pass.pOutputRecHead, pass.pOutputRecTail, out.strPath, out.strDisplayName,
                                           pass.wOutputCount, out.nOutput, out.nThumbNumber, out.wStatus,
                                           out.nResultFlag);
            }
            reason = result.strResultText;
            leftOut = result.strLeftOut;
            if (pass.nInvalidFiles == 1) {
                st.strSourcePath = path;
                st.strSourceName = QLatin1Char('/') + uniqueName;
                QString why;
                const int listed = st.lstOutputFiles.size();
                std::vector<QByteArray> lostStart;
                if (StripDamagedJpegHeader(path, &why, &leftOut, &lostStart)) {
                    const QString cut = st.strOutputFolder + st.strSourceName;
                    bool thumbnail = false;
                    for (const Produced& p : produced)
                        thumbnail = thumbnail || IsThumbnailName(p.name);
                    produced.append({cut, uniqueName});
                    // A photo glued behind it, saved on its own.
                    for (const QString& name : st.lstOutputFiles.mid(listed))
                        if (IsFurtherPictureName(name))
                            produced.append({st.strOutputFolder + QLatin1Char('/') + name, name});
                    if (!thumbnail) {
                        QStringList thumbnails = ThumbnailsOfCut(cut);
                        if (thumbnails.isEmpty())
                            thumbnails = SaveLostStartThumbnails(cut, lostStart);
                        for (const QString& t : thumbnails)
                            produced.append({t, QFileInfo(t).fileName()});
                    }
                } else
                    invalid = produced.isEmpty();
                if (!why.isEmpty())
                    reason = why;
                st.strSourceName.clear();
                st.strSourcePath.clear();
                if (Aborted())
                    return false;
            }
            pass.nInvalidFiles = 0;
        } else if (upper == QLatin1String("JPG") || upper == QLatin1String("JPEG")) {
            reason = QStringLiteral("the suffix \"%1\" is none of JPG, JPEG, jpg and jpeg").arg(suffix);
        } else {
            for (const QString& name : st.lstOutputFiles)
                produced.append({st.strOutputFolder + QLatin1Char('/') + name, name});
            if (produced.isEmpty())
                reason = QStringLiteral("no embedded JPEG preview found");
        }
        if (reason.isEmpty() && produced.isEmpty())
            reason = pass.strLastReason.isEmpty() ? QStringLiteral("no output") : pass.strLastReason;
    } else if (upper == QLatin1String("HEIC")) {
        if (job.CheckHeicFile(path)) {
            const QString stem = UniqueStem(info.completeBaseName(), stems);
            const QString output = RepairHeicFile(job, path, stem + QStringLiteral(".heic"));
            if (job.WriteHeicSliceData(output))
                produced.append({output, QFileInfo(output).fileName()});
            else
                invalid = true;
        } else {
            if (Aborted())
                return false;
            invalid = true;
        }
        reason = HeicState().strResultText;
        leftOut = HeicState().strLeftOut;
    } else {
        reason = QStringLiteral("this file type is not repaired");
    }
    if (Aborted())
        return false;

    // Outputs, in the engine's order, the photo first: the thumbnails keep
    // their own order (T1 before T2) when the photo came after them.
    std::stable_partition(produced.begin(), produced.end(), [](const Produced& p) { return !IsThumbnailName(p.name); });
    const bool jpegSource = upper == QLatin1String("JPG") || upper == QLatin1String("JPEG");
    const bool heicSource = upper == QLatin1String("HEIC");
    QVector<RepairOutput> rows;
    QString previewWhy;  // why the last preview that was left out is not whole
    int lostPercent = 0; // of the repaired photo's height, from its bottom
    QString lostWords;   // what else the repaired photo lost
    bool thumbnailDamaged = false; // a thumbnail saved whose own data the walk finds damaged
    for (const Produced& p : produced) {
        if (Aborted())
            return false;
        RepairOutput out;
        out.row = r;
        out.name = p.name;
        out.name.remove(QLatin1Char('/'));
        out.path = p.path;
        // An output that does not load is no repair: it is removed, not listed.
        // A preview is taken as it is stored, so it is checked as a repaired
        // photo is: whole at its frame's size, its scan decoding with its own
        // tables (one whose Huffman tables are lost decodes to noise).
        int lost = 0;
        QString words;
        const bool loads = jpegSource || heicSource
                               ? MeasureOutput(p.path, heicSource, &out.width, &out.height, &lost, &words)
                               : JpegOutputIsWhole(p.path, &previewWhy, &out.width, &out.height)
                                     && JpegScanDecodes(p.path, &previewWhy);
        if (!loads) {
            QFile::remove(p.path);
            continue;
        }
        // A photo whose data does not decode as it was coded from its top
        // row of blocks (the scan walk tells it where no grey shows) is no
        // repair either, as where it is grey (JpegOutputIsWhole): nothing of
        // it is checked.
        if (jpegSource && lost >= 100 && !IsThumbnailName(p.name) && !IsFurtherPictureName(p.name)) {
            QFile::remove(p.path);
            reason = QStringLiteral("the repaired photo decodes to flat grey or noise over %1 % of it: its picture "
                                    "data is lost or does not fit its header")
                         .arg(lost);
            continue;
        }
        out.resolution = Resolution(out.width, out.height);
        if (jpegSource) {
            if (p.name.contains(QLatin1String("_[T4]")))
                continue;
            // A further picture of the photo is taken out as it is stored.
            const bool further = IsFurtherPictureName(p.name);
            out.type = IsThumbnailName(p.name) ? tr("Thumbnail") : further ? tr("Extracted") : tr("Repaired");
            // The EXIF data kept whole holds its thumbnail as it is, also
            // where the thumbnail's own data is damaged: that is named.
            thumbnailDamaged = thumbnailDamaged || (IsThumbnailName(p.name) && (lost > 0 || !words.isEmpty()));
            if (!IsThumbnailName(p.name) && !further && lostPercent == 0 && lostWords.isEmpty()) {
                lostPercent = lost;
                lostWords = words;
            }
        } else if (heicSource) {
            out.type = rows.isEmpty() ? tr("Repaired") : QString();
        }
        rows.append(out);
    }
    if (!jpegSource && !heicSource) {
        // Previews: the widest is the extracted image, narrower ones thumbnails.
        if (rows.size() == 1) {
            rows[0].type = tr("Extracted");
        } else if (rows.size() >= 2) {
            if (rows[0].width < rows[1].width)
                std::swap(rows[0], rows[1]);
            rows[0].type = tr("Extracted");
            rows[1].type = rows[1].width < rows[0].width ? tr("Thumbnail") : tr("Extracted");
            if (rows.size() == 3 && rows[1].width < rows[0].width && rows[2].width < rows[0].width)
                rows[2].type = tr("Thumbnail");
        }
    }
    for (const RepairOutput& out : rows) {
        m_outputs.append(out);
        emit OutputAdded(out);
    }
    // A JPEG is repaired when its photo is: thumbnails alone, or a photo
    // that failed its check, leave it a failure with its reason (and the
    // repair with a sample to offer).
    bool repaired = !rows.isEmpty();
    if (jpegEngine) {
        repaired = false;
        for (const RepairOutput& out : rows)
            repaired = repaired || (!IsThumbnailName(out.name) && !IsFurtherPictureName(out.name));
        invalid = !repaired;
        if (invalid && reason.isEmpty())
            reason = QStringLiteral("the photo itself cannot be repaired");
    }
    if (repaired) {
        // What is there is kept; the row says how much of the picture is
        // not, and what else of the photo is not.
        QString words = jpegSource ? lostWords : QString();
        if (!leftOut.isEmpty())
            words = words.isEmpty() ? leftOut : words + QStringLiteral("; ") + leftOut;
        if (thumbnailDamaged)
            words = words.isEmpty() ? kThumbnailDamaged : words + QStringLiteral("; ") + kThumbnailDamaged;
        QString said = RepairedReason(jpegSource ? lostPercent : 0, words);
        // A photo given back byte for byte as it was, nothing lost in it:
        // the repair found no damage, and the row says so, not "Repaired".
        if (jpegSource && said.isEmpty())
            for (const RepairOutput& out : rows)
                if (!IsThumbnailName(out.name) && !IsFurtherPictureName(out.name) && SameFileBytes(out.path, path)) {
                    said = QString::fromLatin1(kNoDamageFoundReason);
                    break;
                }
        SetStatus(r, kRowRepaired, said);
    } else if (invalid && jpegEngine && !HoldsJpegStructure(path) && !HoldsJpegScanData(path)) {
        SetStatus(r, kRowNotPhoto, QStringLiteral("the file holds no JPEG data"));
    } else if (invalid) {
        if (reason.isEmpty())
            reason = QStringLiteral("the file cannot be repaired");
        // What is left of the photo is its thumbnail only where that is
        // saved: one that is damaged too (the file cut inside it) is not.
        bool thumbnail = false;
        for (const RepairOutput& out : rows)
            thumbnail = thumbnail || IsThumbnailName(out.name);
        if (!thumbnail
            && reason == QLatin1String("the photo's picture is lost: nothing of it is left but its thumbnail"))
            reason = QStringLiteral("the photo's picture is lost, and its thumbnail is damaged: nothing of it is "
                                    "left whole");
        SetStatus(r, kRowInvalid, leftOut.isEmpty() ? reason : reason + QStringLiteral("; ") + leftOut);
        emit setCustomButton(r);
    } else {
        SetStatus(r, kRowNoOutput,
                  produced.isEmpty()     ? reason
                  : previewWhy.isEmpty() ? QStringLiteral("no output decodes as an image")
                                         : QStringLiteral("no embedded preview is a whole photo: ") + previewWhy);
    }
    return true;
}

void QRepairThread::JpegReferenceRepairProcess()
{
    RepairEngineState& st = EngineState();
    RepairPassState& pass = PassState();
    m_outputs.clear();
    if (!PrepareWorkFolder(false)) {
        emit PassFinished(m_rows);
        return;
    }
    if (pass.nQueueFailedRows) {
        m_sampleQueue.clear();
        for (int r = 0; r < m_rows.size(); ++r) {
            const int s = m_rows[r].status;
            if (s == kRowInvalid || s == kRowSampleTried || s == kRowSampleQueued) {
                m_sampleQueue << m_rows[r].path;
                SetStatus(r, kRowSampleQueued);
            }
        }
    }
    const int total = m_sampleQueue.size();
    for (int i = 0; i < total; ++i) {
        if (Aborted())
            break;
        const QString damaged = m_sampleQueue[i];
        int r = -1;
        for (int j = 0; j < m_rows.size() && r < 0; ++j)
            if (m_rows[j].path == damaged)
                r = j;
        if (r >= 0)
            SetStatus(r, kRowSampleTried);
        const int listed = st.lstOutputFiles.size();
        QString leftOut; // what the repaired photo lacks besides its picture
        QString refused;
        bool startLost = false;
        std::vector<QByteArray> lostStart;
        const bool ok =
            RepairWithSampleJpeg(pass.strSampleFilePath, damaged, &leftOut, &startLost, &refused, &lostStart);
        if (Aborted())
            break;
        const QString progress =
            tr("Repairing file ") + QString::number(i + 1) + " " + tr("of") + " " + QString::number(total);
        emit ShowProgressLabel(progress, QString::number((i + 1) * 100 / total) + " %");
        const QString name = QFileInfo(damaged).fileName();
        const QString output = st.strOutputFolder + QLatin1Char('/') + name;
        // A picture that was behind the photo, saved on its own.
        const QStringList further = ok ? st.lstOutputFiles.mid(listed + 1) : QStringList();
        RepairOutput out;
        int lostPercent = 0;
        QString lostWords;
        // (Where the start of the data is lost, the walk of its scan finds
        // every row shifted: the status says that, and the grey below.)
        if (!ok
            || !MeasureOutput(output, false, &out.width, &out.height, &lostPercent, startLost ? nullptr : &lostWords)) {
            if (ok)
                QFile::remove(output);
            for (const QString& f : further)
                QFile::remove(st.strOutputFolder + QLatin1Char('/') + f);
            if (r >= 0)
                SetStatus(r, kRowSampleTried,
                          refused.isEmpty() ? QStringLiteral("the sample repair gave no photo that decodes") : refused);
            continue;
        }
        out.row = r;
        out.name = name;
        out.path = output;
        out.type = tr("Repaired");
        out.resolution = Resolution(out.width, out.height);
        m_outputs.append(out);
        emit OutputAdded(out);
        // The photo's own thumbnail, as the normal repair saves it: from its
        // EXIF data that the output kept, else from the EXIF data lost with
        // its start where the thumbnail in it is whole.
        QStringList thumbnails = ThumbnailsOfCut(output);
        if (thumbnails.isEmpty())
            thumbnails = SaveLostStartThumbnails(output, lostStart);
        QVector<QPair<QString, QString>> pictures; // path, type
        for (const QString& f : further)
            pictures.append({st.strOutputFolder + QLatin1Char('/') + f, tr("Extracted")});
        for (const QString& t : thumbnails)
            pictures.append({t, tr("Thumbnail")});
        bool thumbnailDamaged = false;
        for (const auto& [path, type] : pictures) {
            RepairOutput picture;
            picture.row = r;
            picture.name = QFileInfo(path).fileName();
            picture.path = path;
            int lost = 0;
            QString words;
            if (!MeasureOutput(picture.path, false, &picture.width, &picture.height, &lost, &words)) {
                QFile::remove(picture.path);
                continue;
            }
            thumbnailDamaged = thumbnailDamaged || (IsThumbnailName(picture.name) && (lost > 0 || !words.isEmpty()));
            picture.type = type;
            picture.resolution = Resolution(picture.width, picture.height);
            m_outputs.append(picture);
            emit OutputAdded(picture);
        }
        if (r >= 0) {
            QString words = lostWords.isEmpty() || leftOut.isEmpty() ? lostWords + leftOut
                                                                     : lostWords + QStringLiteral("; ") + leftOut;
            if (thumbnailDamaged)
                words = words.isEmpty() ? kThumbnailDamaged : words + QStringLiteral("; ") + kThumbnailDamaged;
            SetStatus(r, kRowRepaired, RepairedReason(lostPercent, words));
            m_rows[r].checked = false;
        }
    }
    emit PassFinished(m_rows);
}

void QRepairThread::HeicReferenceRepairProcess()
{
    RepairPassState& pass = PassState();
    m_outputs.clear();
    int r = -1;
    for (int j = 0; j < m_rows.size() && r < 0; ++j)
        if (m_rows[j].id == pass.nSampleRowId)
            r = j;
    if (r < 0 || !PrepareWorkFolder(false)) {
        emit PassFinished(m_rows);
        return;
    }
    const QString damaged = m_rows[r].path;
    jpg_repair job;
    // The capture layout comes from the damaged file, counted here on the
    // repair thread just before the repair that uses it.
    job.CountHeicSlices(damaged);
    const QString output = RepairHeicWithSample(job, damaged, pass.strSampleFilePath);
    RepairOutput out;
    QString reason;
    bool ok = job.WriteHeicSliceData(output);
    if (!ok)
        reason = HeicState().strResultText;
    else if (!HeicDecodes(output, &out.width, &out.height, &reason)) {
        ok = false;
        QFile::remove(output);
        EngineState().lstOutputFiles.removeAll(QFileInfo(output).fileName());
        reason = QStringLiteral("the rebuilt photo does not decode: ") + reason;
    }
    if (ok) {
        out.row = r;
        out.name = QFileInfo(output).fileName();
        out.path = output;
        out.type = tr("Repaired");
        out.resolution = Resolution(out.width, out.height);
        m_outputs.append(out);
        emit OutputAdded(out);
        // What of the photo it lacks (not found in the damaged file, or
        // damaged: the latter is part of the former).
        SetStatus(r, kRowRepaired, HeicState().strLeftOut);
        m_rows[r].checked = false;
    } else if (!Aborted()) {
        SetStatus(r, kRowInvalid, reason.isEmpty() ? QStringLiteral("the sample repair failed") : reason);
    }
    emit PassFinished(m_rows);
}

#include "moc_RepairThread.cpp"
