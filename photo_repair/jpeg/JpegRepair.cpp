#include "photo_repair/jpeg/JpegRepair.h"

#include "photo_repair/jpeg/JpegSegments.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SaveFile", text);
}

// The working values of one JPEG repair job.
struct JpegJob {
    int nApp1Marks = 0, nApp13Marks = 0, nApp2Marks = 0, nSoiMarks = 0;
    int nImagesTotal = 0;
    int nOutputs = 0;
    int nThumbNumber = 0;
    uint16_t wStatus = 0;
    int nResultFlag = 0;
    bool bJpegSuffix = false; // the name ends in "PEG" or "peg"
    JpegRepairResult result;
    int nMainWidth = 0, nMainHeight = 0; // the repaired main picture, once published
    QVector<QByteArray> savedThumbnails; // digests of the thumbnails saved so far
};

QString ThumbName(const JpegJob& job, int n)
{
    const QString& N = EngineState().strSourceName;
    const QString base = N.left(std::max(0, N.size() - (job.bJpegSuffix ? 5 : 4)));
    return base + QStringLiteral("_[T") + QString::number(n) + QStringLiteral("]")
           + (job.bJpegSuffix ? QStringLiteral(".jpeg") : QStringLiteral(".jpg"));
}

// What a further picture of a multi-picture index is, by its type.
QString FurtherPictureName(const MultiPictureEntry& entry, size_t k)
{
    return (entry.nAttribute & 0xFFFFFF) == 0x020002
               ? QStringLiteral("the other picture of its stereo pair")
               : QStringLiteral("picture %1 of its multi-picture index (an HDR gain map or another view)").arg(k + 1);
}

// Copies the checked output into its final place by streaming it; the
// destination is replaced.
bool CopyCheckedOutput(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray buf;
    while (!(buf = in.read(64 * 1024)).isEmpty())
        if (out.write(buf) != buf.size())
            return false;
    return out.flush();
}


// A thumbnail is an embedded picture smaller than its photo (the repaired
// main picture, else the largest frame of the source outside the
// thumbnail's own bytes), saved once.
bool IsNewThumbnail(const JpegJob& job, const QString& R, int width, int height, int64_t from, int64_t to)
{
    int photoWidth = job.nMainWidth, photoHeight = job.nMainHeight;
    // (The photo's frame, where it is not repaired: the largest outside the
    // pictures of the APPn segments; one of those is another thumbnail, and
    // with the photo's own frame lost none is the photo.)
    std::vector<std::pair<int64_t, int64_t>> pictures = {{from, to}};
    for (JpegSegmentNode* n = EngineState().pFileSegHead; n; n = n->next)
        if (n->marker == kMarkerAPP1 || n->marker == kMarkerAPP2 || n->marker == kMarkerAPP13)
            for (size_t k = 0; k < n->embeddedLength.size(); ++k)
                if (n->embeddedLength[k] > 0)
                    pictures.push_back({n->embeddedStart[k], n->embeddedStart[k] + n->embeddedLength[k]});
    if (photoWidth <= 0 && !LargestJpegFrame(EngineState().strSourcePath, &photoWidth, &photoHeight, pictures))
        photoWidth = photoHeight = 0;
    if (photoWidth > 0
        && (width > photoWidth || height > photoHeight || int64_t(width) * height >= int64_t(photoWidth) * photoHeight))
        return false;
    return !job.savedThumbnails.contains(JpegFileDigest(R));
}

// An output that was rebuilt into R: written to F when it is a whole
// picture (for a thumbnail: a new one, smaller than the photo; one that is
// not is no thumbnail and is passed over without a record).
void Publish(JpegJob& job, const QString& R, const QString& F, const QString& D, bool bThumbnail, bool bGuessedTables,
             int64_t llFrom = 0, int64_t llTo = 0)
{
    RepairEngineState& st = EngineState();
    JpegRepairOutput out;
    out.strPath = F;
    out.strDisplayName = D;
    out.bThumbnail = bThumbnail;
    out.nThumbNumber = uint16_t(job.nThumbNumber);
    out.nResultFlag = uint16_t(job.nResultFlag);
    QString why;
    int width = 0, height = 0;
    bool whole = JpegOutputIsWhole(R, &why, &width, &height);
    if (whole && bGuessedTables && !JpegScanDecodes(R, &why)) {
        why = QStringLiteral("the Huffman tables are lost or damaged and the standard ones do not fit: ") + why;
        whole = false;
    }
    if (whole) {
        if (bThumbnail && !IsNewThumbnail(job, R, width, height, llFrom, llTo))
            return;
        if (!CopyCheckedOutput(R, F)) {
            QFile::remove(F);
            return; // the final output cannot be created: nothing is counted
        }
        out.bWritten = true;
        if (bThumbnail) {
            job.savedThumbnails.append(JpegFileDigest(F));
        } else {
            job.nMainWidth = width;
            job.nMainHeight = height;
        }
    } else {
        job.wStatus = 101;
        st.strResultText = Tr("Important marker missing. File can't repaire.");
        if (!bThumbnail || job.result.strResultText.isEmpty())
            job.result.strResultText = bThumbnail ? st.strResultText : why;
    }
    ++job.nOutputs;
    out.nOutput = uint16_t(job.nOutputs);
    out.wStatus = job.wStatus;
    job.result.outputs.append(out);
}

void ReportInvalidMain(JpegJob& job, const QString& display)
{
    RepairEngineState& st = EngineState();
    st.strResultText = Tr("Invalid File");
    job.result.strResultText = st.strResultText;
    job.result.bMainInvalid = !st.strSourceName.isEmpty();
    job.wStatus = 102;
    ++job.nOutputs;
    JpegRepairOutput out;
    out.strPath = st.strMainOutputPath;
    out.strDisplayName = display;
    out.nOutput = uint16_t(job.nOutputs);
    out.nThumbNumber = uint16_t(job.nThumbNumber);
    out.wStatus = job.wStatus;
    out.nResultFlag = uint16_t(job.nResultFlag);
    job.result.outputs.append(out);
    st.nStdDhtLength = 0;
}

struct EmbeddedImage {
    int64_t llStart = 0;
    int64_t llLength = 0;
};

// The embedded images the parser recorded, in list order, each once.
std::vector<EmbeddedImage> EmbeddedImages(bool bSoiOnly)
{
    std::vector<EmbeddedImage> images;
    for (JpegSegmentNode* n = EngineState().pFileSegHead; n; n = n->next) {
        const bool app = n->marker == kMarkerAPP1 || n->marker == kMarkerAPP2 || n->marker == kMarkerAPP13;
        const bool soi = n->marker == kMarkerSOI && n->hasEmbedded == 1;
        if (!(soi || (app && !bSoiOnly)))
            continue;
        for (size_t k = 0; k < n->embeddedLength.size(); ++k) {
            const int64_t start = n->embeddedStart[k], length = n->embeddedLength[k];
            if (length <= 0 || start <= 0)
                continue;
            bool seen = false;
            for (const EmbeddedImage& e : images)
                seen = seen || e.llStart == start;
            if (!seen)
                images.push_back({start, length});
            if (bSoiOnly)
                break; // a nested image's node records its own image first
        }
    }
    return images;
}

// Copies one embedded image of the source, from its SOI through its EOI,
// into the work file.
bool CopyEmbeddedImage(const EmbeddedImage& image, const QString& workFile)
{
    RepairEngineState& st = EngineState();
    JpegInputFile src(QFile::encodeName(st.strSourcePath).constData());
    if (!src.Get())
        return false;
    JpegByteReader in(src.Get(), src.Size());
    FILE* out = std::fopen(QFile::encodeName(workFile).constData(), "wb");
    if (!out)
        return false;
    bool ok = true;
    std::vector<uint8_t> buf;
    for (int64_t at = image.llStart, left = std::min(image.llLength, src.Size() - image.llStart); left > 0 && ok;) {
        const int64_t take = std::min<int64_t>(left, 64 * 1024);
        buf.resize(size_t(take));
        in.Read(at, buf.data(), buf.size());
        ok = std::fwrite(buf.data(), 1, buf.size(), out) == buf.size();
        at += take;
        left -= take;
    }
    return std::fclose(out) == 0 && ok;
}

// The k-th embedded image of the APPn segments (thumbnails, previews).
bool ExtractEmbeddedThumbnail(const std::vector<EmbeddedImage>& images, int k, const QString& workFile)
{
    return k >= 0 && k < int(images.size()) && CopyEmbeddedImage(images[size_t(k)], workFile);
}

// The k-th image nested in a run of images.
bool ExtractNestedImage(const std::vector<EmbeddedImage>& images, int k, const QString& workFile)
{
    return ExtractEmbeddedThumbnail(images, k, workFile);
}

// The per-image table state of the engine, fresh for each rebuilt image.
void ResetImageTables()
{
    RepairEngineState& st = EngineState();
    st.nStdDqtNotFound = 1;
    st.nDqtSegments = 0;
    st.nDhtSegments = 0;
    st.nDqtLength = 0;
    st.nDqtRebuilt = 0;
    st.nDqtPatched = 0;
    st.nDqt3Patched = 0;
    st.nStdDhtLength = 0;
    std::memset(st.abDqtPrefix, 0, sizeof st.abDqtPrefix);
    std::memset(st.abDqtFull, 0, sizeof st.abDqtFull);
    std::memset(st.anDhtTableOffset, 0, sizeof st.anDhtTableOffset);
}

// Rebuilds an extracted image (the work file) on lists of its own, so that
// the source's lists and counters do not mix with the image's; the source's
// lists are set aside meanwhile and restored afterwards.
bool RebuildWorkFile(const QString& workFile, const QString& R, bool bImageList)
{
    RepairEngineState& st = EngineState();
    JpegSegmentNode* fileHead = st.pFileSegHead;
    JpegSegmentNode* fileTail = st.pFileSegTail;
    JpegOffsetNode* stuffHead = st.pStuffHead;
    JpegOffsetNode* stuffTail = st.pStuffTail;
    const int64_t fileSize = st.llFileSize, scanStart = st.llScanStart;
    st.pFileSegHead = st.pFileSegTail = nullptr;
    st.pStuffHead = st.pStuffTail = nullptr;
    ResetImageTables();

    bool ok = false;
    {
        JpegInputFile work(QFile::encodeName(workFile).constData());
        if (work.Get()) {
            st.pJpegFile = work.Get();
            st.llFileSize = work.Size();
            if (bImageList)
                ScanImageMarkers(0);
            else
                RescanJpegMarkers(0);
            st.pJpegFile = nullptr;
        }
    }
    st.strWorkFilePath = workFile;
    st.nReadWorkFile = 1;
    FILE* out = std::fopen(QFile::encodeName(R).constData(), "wb+");
    if (out) {
        ok = bImageList ? RebuildSingleImage(out) : RebuildMainImage(out, 0);
        ok = std::fclose(out) == 0 && ok;
        if (ok)
            NoteClearedScanBytes(R, RebuildClearedScanBytes());
    }

    // The image's own lists go; the source's come back.
    FreeImageSegmentList();
    for (JpegSegmentNode* p = st.pFileSegHead; p;) {
        JpegSegmentNode* next = p->next;
        delete p;
        p = next;
    }
    for (JpegOffsetNode* p = st.pStuffHead; p;) {
        JpegOffsetNode* next = p->next;
        delete p;
        p = next;
    }
    st.pFileSegHead = fileHead;
    st.pFileSegTail = fileTail;
    st.pStuffHead = stuffHead;
    st.pStuffTail = stuffTail;
    st.llFileSize = fileSize;
    st.llScanStart = scanStart;
    return ok;
}

// The photo is lost: the further pictures of its multi-picture index that
// are whole and no thumbnail saved already (the other half of a stereo pair,
// of the photo's size) are saved on their own, as they are stored
// ("_[MP2]" for the second).
void SaveFurtherPictures(JpegJob& job, QTemporaryDir& temp)
{
    RepairEngineState& st = EngineState();
    JpegInputFile src(QFile::encodeName(st.strSourcePath).constData());
    if (!src.Get())
        return;
    JpegByteReader source(src.Get(), src.Size());
    MultiPictureIndex index;
    if (!FindMultiPictureIndex(source, st.pFileSegHead, &index))
        return;
    const QString& N = st.strSourceName;
    const QString base = N.left(std::max(0, N.size() - (job.bJpegSuffix ? 5 : 4)));
    for (size_t k = 1; k < index.entries.size(); ++k) {
        const QByteArray bytes = WholeFurtherPicture(source, index, k, temp.path() + QStringLiteral("/picture.jpg"));
        if (bytes.isEmpty() || job.savedThumbnails.contains(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1)))
            continue;
        JpegRepairOutput out;
        out.strDisplayName = base + QStringLiteral("_[MP%1]").arg(k + 1)
                             + (job.bJpegSuffix ? QStringLiteral(".jpeg") : QStringLiteral(".jpg"));
        out.strPath = st.strOutputFolder + out.strDisplayName;
        QFile file(out.strPath);
        out.bWritten = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
                       && file.flush();
        if (!out.bWritten) {
            file.remove();
            continue;
        }
        out.nThumbNumber = uint16_t(job.nThumbNumber);
        out.nResultFlag = uint16_t(job.nResultFlag);
        out.nOutput = uint16_t(++job.nOutputs);
        out.wStatus = job.wStatus;
        job.result.outputs.append(out);
        job.result.strLeftOut = FurtherPictureName(index.entries[k], k) + QStringLiteral(" is saved on its own");
    }
}

// A whole photo glued behind the repaired one, from AT to the end of the
// file: saved on its own as it is stored ("_[MP2]"), as a picture behind a
// photo whose index is lost is; one that is not whole is left.
void SaveGluedPhoto(JpegJob& job, int64_t at, QTemporaryDir& temp)
{
    RepairEngineState& st = EngineState();
    JpegInputFile src(QFile::encodeName(st.strSourcePath).constData());
    if (!src.Get() || at <= 0 || at >= src.Size() || src.Size() - at > (int64_t(1) << 30))
        return;
    JpegByteReader source(src.Get(), src.Size());
    QByteArray bytes(int(src.Size() - at), '\0');
    source.Read(at, reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()));
    const QString check = temp.path() + QStringLiteral("/glued.jpg");
    {
        QFile file(check);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return;
    }
    if (!JpegOutputIsWhole(check))
        return;
    const QString& N = st.strSourceName;
    const QString base = N.left(std::max(0, N.size() - (job.bJpegSuffix ? 5 : 4)));
    JpegRepairOutput out;
    out.strDisplayName =
        base + QStringLiteral("_[MP2]") + (job.bJpegSuffix ? QStringLiteral(".jpeg") : QStringLiteral(".jpg"));
    out.strPath = st.strOutputFolder + out.strDisplayName;
    if (!CopyCheckedOutput(check, out.strPath)) {
        QFile::remove(out.strPath);
        return;
    }
    out.bWritten = true;
    out.nThumbNumber = uint16_t(job.nThumbNumber);
    out.nResultFlag = uint16_t(job.nResultFlag);
    out.nOutput = uint16_t(++job.nOutputs);
    out.wStatus = job.wStatus;
    job.result.outputs.append(out);
    const QString saved = QStringLiteral(
        "a picture behind the photo is saved on its own (no multi-picture index is left to say whose it is)");
    job.result.strLeftOut =
        job.result.strLeftOut.isEmpty() ? saved : job.result.strLeftOut + QStringLiteral("; ") + saved;
}

// The embedded pictures of the photo's APP segments that are thumbnails,
// up to two.
void SaveEmbeddedThumbnails(JpegJob& job, QTemporaryDir& temp)
{
    RepairEngineState& st = EngineState();
    const std::vector<EmbeddedImage> images = EmbeddedImages(false);
    const QString workFile = temp.path() + QStringLiteral("/temp.jpg");
    // Up to two thumbnails, numbered as they are saved: an image that is no
    // thumbnail (a copy of the photo, one saved already) takes no number.
    const int wanted = std::min(job.nImagesTotal, 2);
    for (int i = 0; i < int(images.size()) && job.savedThumbnails.size() < wanted; ++i) {
        if (st.nAbortRequested.load())
            return;
        st.nWorkFileState = 1;
        ExtractEmbeddedThumbnail(images, i, workFile);
        st.nWorkFileState = 2;
        const int n = job.savedThumbnails.size() + 1;
        const QString name = ThumbName(job, n);
        const QString F = st.strOutputFolder + QStringLiteral("/Thumbnail Repaired") + name;
        (n == 1 ? st.strThumb1Name : st.strThumb2Name) = name;
        (n == 1 ? st.strThumb1Path : st.strThumb2Path) = F;
        // An embedded picture that is whole is saved as it is, byte for byte;
        // only a damaged one is rebuilt.
        QString R = workFile;
        bool guessed = false;
        if (!JpegOutputIsWhole(workFile)) {
            R = temp.path() + QStringLiteral("/") + name.mid(1);
            RebuildWorkFile(workFile, R, false);
            guessed = RebuildAddedStandardTables();
        }
        st.strCheckedOutputPath = R;
        const EmbeddedImage& image = images[size_t(i)];
        Publish(job, R, F, name, true, guessed, image.llStart, image.llStart + image.llLength);
    }
    st.nWorkFileState = 0;
    QDir().rmdir(st.strThumbFolder); // left only when a thumbnail was written
}

// The bytes behind the photo's end marker (from FROM on: a maker's trailer,
// padding, a byte left by a copy) go behind the repaired photo R as they
// were, so that an undamaged photo comes back byte for byte; a picture that
// starts there is left to the multi-picture index and the glued photo's
// own saving.
void KeepTail(const QString& R, JpegByteReader& source, int64_t from)
{
    if (from < 0 || from >= source.Size() || source.Word(from) == kMarkerSOI)
        return;
    QFile out(R);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    std::vector<uint8_t> buf;
    for (int64_t at = from; at < source.Size();) {
        const int64_t take = std::min<int64_t>(source.Size() - at, 64 * 1024);
        buf.resize(size_t(take));
        source.Read(at, buf.data(), buf.size());
        if (out.write(reinterpret_cast<const char*>(buf.data()), qint64(buf.size())) != qint64(buf.size()))
            return;
        at += take;
    }
}

void RepairJpegWithThumbnails(JpegJob& job, QTemporaryDir& temp)
{
    RepairEngineState& st = EngineState();
    job.wStatus = 0;
    job.nResultFlag = 0;
    if (st.nAbortRequested.load())
        return;
    if (CheckFileSegmentOrder(0) == 0) {
        ReportInvalidMain(job, st.strSourceName + QStringLiteral("    (Invalid File)"));
    } else {
        const QString R = temp.path() + st.strSourceName;
        st.strCheckedOutputPath = R;
        st.nReadWorkFile = 0;
        FILE* out = std::fopen(QFile::encodeName(R).constData(), "wb+");
        if (out) {
            RebuildMainImage(out, 0);
            std::fclose(out);
        }
        const std::vector<int64_t> cleared = RebuildClearedScanBytes();
        NoteClearedScanBytes(R, cleared);
        const QStringList lostSegments = RebuildLostSegments();
        // Restart markers without their interval (a lost DRI segment): the
        // interval the markers are apart.
        RestoreRestartInterval(R);
        DropUndecodableScans(R);
        RestoreWipedRestartMarkers(R);
        RenumberRestartMarkers(R);
        LevelDcOffsetBehindDamage(R);
        {
            JpegByteReader source(st.pJpegFile, st.llFileSize);
            RestoreColourTransform(R, source);
        }
        int64_t glued = -1; // a whole photo glued behind the photo, without an index that declares it
        {
            JpegInputFile src(QFile::encodeName(st.strSourcePath).constData());
            JpegByteReader source(src.Get(), src.Get() ? src.Size() : 0);
            MultiPictureIndex index;
            if (src.Get() && FindMultiPictureIndex(source, st.pFileSegHead, &index))
                job.result.strLeftOut =
                    KeepFurtherPictures(R, source, index, temp.path() + QStringLiteral("/picture.jpg"));
            else if (src.Get() && (glued = GluedPhotoStart(source)) < 0)
                KeepTail(R, source, RebuildImageEnd());
        }
        // (The steps above may have written the photo anew.)
        NoteClearedScanBytes(R, cleared);
        Publish(job, R, st.strMainOutputPath, st.strSourceName, false, RebuildAddedStandardTables());
        if (glued >= 0 && !job.result.outputs.isEmpty() && job.result.outputs.last().bWritten)
            SaveGluedPhoto(job, glued, temp);
        // The header's segments that were damaged and are left out.
        QStringList left;
        for (const QString& what : lostSegments)
            left << what + QStringLiteral(" is damaged or lost");
        if (!job.result.strLeftOut.isEmpty())
            left << job.result.strLeftOut;
        job.result.strLeftOut = left.join(QStringLiteral("; "));
    }

    if (st.nEmbeddedImageFound == 1 && job.nImagesTotal > 0)
        SaveEmbeddedThumbnails(job, temp);
    bool photo = false;
    for (const JpegRepairOutput& out : job.result.outputs)
        photo = photo || (out.bWritten && !out.bThumbnail);
    if (!photo && !st.nAbortRequested.load())
        SaveFurtherPictures(job, temp);
}

void RepairJpegMainImage(JpegJob& job, QTemporaryDir& temp)
{
    RepairEngineState& st = EngineState();
    job.wStatus = 1;
    job.nResultFlag = 1;
    ReportInvalidMain(job, st.strSourceName + QStringLiteral("     ") + Tr("(Invalid File)"));
    if (st.nEmbeddedImageFound != 1)
        return;
    const std::vector<EmbeddedImage> images = EmbeddedImages(true);
    const QString workFile = temp.path() + QStringLiteral("/temp.jpg");
    job.nThumbNumber = 1;
    for (size_t k = 0; k < images.size() && job.nImagesTotal > 0; ++k) {
        if (st.nAbortRequested.load())
            return;
        // Numbered as they are saved (see RepairJpegWithThumbnails).
        job.nThumbNumber = job.savedThumbnails.size() + 1;
        st.strThumb1Name = ThumbName(job, job.nThumbNumber);
        st.strThumbFolder = st.strOutputFolder + QStringLiteral("/Thumbnail Repaired");
        QDir().mkdir(st.strThumbFolder);
        st.strThumb1Path = st.strThumbFolder + st.strThumb1Name;
        st.nWorkFileState = 1;
        ExtractNestedImage(images, int(k), workFile);
        st.nWorkFileState = 2;
        QString R = workFile;
        bool guessed = false;
        if (!JpegOutputIsWhole(workFile)) {
            R = temp.path() + QStringLiteral("/") + st.strThumb1Name.mid(1);
            RebuildWorkFile(workFile, R, true);
            guessed = RebuildAddedStandardTables();
        }
        st.strCheckedOutputPath = R;
        const EmbeddedImage& image = images[k];
        Publish(job, R, st.strThumb1Path, st.strThumb1Name, true, guessed, image.llStart,
                image.llStart + image.llLength);
        --job.nImagesTotal;
    }
    st.nWorkFileState = 0;
    QDir().rmdir(st.strThumbFolder);
}

// How much of a JPEG's frame its scan data can fill: every block of a scan
// takes at least one bit, so the data's bytes bound the block rows a decoder
// can fill from them; below those it only repeats the end of the data. A
// frame header can claim 65500 x 65500 pixels over a few kilobytes of data.
struct DecodeBound {
    bool bKnown = false;
    bool bImpossible = false; // a frame the decoder holds whole, larger than its data can fill
    int nRows = 0;            // rows worth decoding (the frame's height when all)
    int nComponents = 0;      // of the frame; 0 when unknown
    bool bProgressive = false;
    bool bRestarts = false;            // a restart interval is given in front of the first scan
    int nMcuWidth = 8, nMcuHeight = 8; // in pixels, of an interleaved scan
};

DecodeBound BoundByScanData(const QString& strPath)
{
    DecodeBound bound;
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return bound;
    JpegByteReader in(file.Get(), file.Size());
    if (in.Word(0) != kMarkerSOI)
        return bound;
    int64_t width = 0, height = 0, hmax = 1, vmax = 1, minRowBlocks = 0, blocks = 0;
    bool sequential = false, frame = false;
    int64_t pos = 2;
    for (int step = 0; step < 4096 && pos + 4 <= in.Size(); ++step) {
        while (in.Word(pos) == 0xFFFF)
            ++pos;
        const uint16_t w = in.Word(pos);
        const int64_t L = in.BE16(pos + 2);
        if ((w & 0xFF) != 0xFF || L < 2)
            return bound;
        const int m = w >> 8;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC && !frame) {
            const int nf = in.Byte(pos + 9);
            bound.nComponents = nf;
            height = in.BE16(pos + 5);
            width = in.BE16(pos + 7);
            if (nf < 1 || L < 8 + 3 * nf || width == 0 || height == 0)
                return bound;
            sequential = m == 0xC0 || m == 0xC1;
            bound.bProgressive = m == 0xC2;
            for (int c = 0; c < nf; ++c) {
                const int hv = in.Byte(pos + 11 + 3 * c);
                if ((hv >> 4) < 1 || (hv & 15) < 1)
                    return bound;
                hmax = std::max<int64_t>(hmax, hv >> 4);
                vmax = std::max<int64_t>(vmax, hv & 15);
            }
            for (int c = 0; c < nf; ++c) {
                const int hv = in.Byte(pos + 11 + 3 * c);
                const int64_t rowBlocks = ((width * (hv >> 4) + hmax - 1) / hmax + 7) / 8;
                const int64_t blockRows = ((height * (hv & 15) + vmax - 1) / vmax + 7) / 8;
                minRowBlocks = minRowBlocks == 0 ? rowBlocks : std::min(minRowBlocks, rowBlocks);
                blocks += rowBlocks * blockRows;
            }
            if (nf > 1) {
                bound.nMcuWidth = int(8 * hmax);
                bound.nMcuHeight = int(8 * vmax);
            }
            frame = true;
        }
        if (m == 0xDD && L >= 4)
            bound.bRestarts = in.BE16(pos + 4) != 0;
        if (m == 0xDA) {
            if (!frame)
                return bound;
            const int64_t dataBits = 8 * std::max<int64_t>(0, in.Size() - (pos + 2 + L));
            bound.bKnown = true;
            bound.nRows = int(height);
            if (!sequential) {
                bound.bImpossible = blocks > dataBits;
                return bound;
            }
            // Block rows of the narrowest component the bits can fill, each
            // 8 * vmax pixel rows at most, and one more row of MCUs.
            const int64_t rows = (dataBits / minRowBlocks + 2) * 8 * vmax;
            if (rows < height)
                bound.nRows = int((rows + 15) / 16 * 16 > height ? height : (rows + 15) / 16 * 16);
            return bound;
        }
        pos += 2 + L;
    }
    return bound;
}

} // namespace

namespace {

// True when row y of the picture is the flat grey of lost data: where a
// block's coefficients are all zero, every sample is mid grey (128), which a
// photo of four components (inverted CMYK) shows as 128 * 128 / 255.
bool IsLostDataRow(const QImage& image, int y, int fill)
{
    const uchar* p = image.constScanLine(y);
    for (int x = 0; x < image.width() * 3; ++x)
        if (p[x] < fill - 2 || p[x] > fill + 2)
            return false;
    return true;
}

// The comparisons of Batcher's odd-even merge sort of n values (a power of
// two): done in turn, each putting the lower value first, they sort without
// branching on the values, which makes short runs fast.
std::vector<std::pair<int, int>> SortingComparisons(int n)
{
    std::vector<std::pair<int, int>> pairs;
    for (int p = 1; p < n; p *= 2)
        for (int k = p; k >= 1; k /= 2)
            for (int j = k % p; j + k < n; j += 2 * k)
                for (int i = 0; i < std::min(k, n - j - k); ++i)
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p))
                        pairs.emplace_back(i + j, i + j + k);
    return pairs;
}

// The texture beside boundary R of channel C of JUMPS (per channel, boundary
// 0 to BOUNDARIES and MCU column, the median jump across it): the median
// size of the jumps of the boundaries around and of QUIET, the parts that do
// not step; at least half a level. SPREAD is room to work in.
double TextureJumps(const std::vector<double>& jumps, int c, int r, int boundaries, int columns,
                    const std::vector<double>& quiet, std::vector<double>& spread)
{
    spread.clear();
    for (const int o : {r - 1, r + 2, r - 2, r + 3})
        if (o >= 1 && o <= boundaries)
            for (int u = 0; u < columns; ++u)
                spread.push_back(
                    std::abs(jumps[(size_t(c) * size_t(boundaries + 1) + size_t(o)) * size_t(columns) + size_t(u)]));
    for (const double v : quiet)
        spread.push_back(std::abs(v));
    return std::max(0.5, MedianOf(spread));
}

// The first pixel row of the row of MCUs (MCUHEIGHT pixels high) from which
// a channel's jumps take the step of DC values offset from MCU (r, k) on,
// the split k sought at every column (in a textured picture the running sum
// that guesses it lands elsewhere): across the boundary above row r the
// columns behind k jump by one amount, across the one below those before
// k - 1 by the same, and the other part of each boundary does not (the
// columns k - 1 and k can hold the damaged codes). Taken where eight in ten
// of each part do so and the step is four times the jumps of the boundaries
// around (the texture); -1 none. JUMPS: per channel, boundary (0 to
// BOUNDARIES) and MCU column, the median jump across it.
int SoughtDcStepRow(const std::vector<double>& jumps, int channels, int boundaries, int columns, int mcuHeight)
{
    auto jump = [&](int c, int r, int u) {
        return jumps[(size_t(c) * size_t(boundaries + 1) + size_t(r)) * size_t(columns) + size_t(u)];
    };
    // (A wide photo's splits every 1/64 of a row: the columns beside the
    // split are left out anyway.)
    const int every = std::max(1, columns / 64);
    int best = -1;
    std::vector<double> right, left, step, quiet, spread;
    for (int c = 0; c < channels; ++c) {
        for (int r = 1; r + 1 <= boundaries && (best < 0 || r * mcuHeight < best); ++r) {
            bool found = false;
            for (int k = 1; k + 1 < columns && !found; k += every) {
                right.clear();
                left.clear();
                quiet.clear();
                for (int u = 0; u < columns; ++u) {
                    if (u >= k + 1) {
                        right.push_back(jump(c, r, u));
                        quiet.push_back(jump(c, r + 1, u));
                    } else if (u < k - 1) {
                        left.push_back(jump(c, r + 1, u));
                        quiet.push_back(jump(c, r, u));
                    }
                }
                if (right.size() < 2 || left.size() < 2 || right.size() + left.size() < 6)
                    continue;
                step = right;
                step.insert(step.end(), left.begin(), left.end());
                std::vector<double> all = step;
                const double delta = MedianOf(all), a = MedianOf(right), b = MedianOf(left);
                if (std::abs(delta) < 4 || a * delta <= 0 || b * delta <= 0 || std::abs(a - b) > 0.5 * std::abs(delta))
                    continue;
                int near = 0, still = 0;
                for (const double v : step)
                    near += std::abs(v - delta) < std::abs(delta) / 2 ? 1 : 0;
                for (const double v : quiet)
                    still += std::abs(v) < std::abs(delta) / 2 ? 1 : 0;
                if (near < 0.8 * double(step.size()) || still < 0.8 * double(quiet.size()))
                    continue;
                found = std::abs(delta) >= 4 * TextureJumps(jumps, c, r, boundaries, columns, quiet, spread);
            }
            if (found) {
                best = best < 0 ? r * mcuHeight : std::min(best, r * mcuHeight);
                break;
            }
        }
    }
    return best;
}

// The jumps a step of offset DC values is sought in: per channel (one of a
// grey photo, else Y, Cb and Cr), boundary of rows of MCUs (mcuWidth x
// mcuHeight pixels; the boundaries above MCU rows 1 to BOUNDARIES, two pixel
// rows on each side; 0 none) and whole MCU column (COLUMNS), the median
// jump across it over the column's pixel columns. False where the picture
// has too few of them to seek a step in.
bool DcBoundaryJumps(const QImage& image, int components, int mcuWidth, int mcuHeight, int& channels,
                     int& boundaries, int& columns, std::vector<double>& jumps)
{
    const int w = image.width(), h = image.height(), W = mcuWidth, H = mcuHeight;
    if (W < 8 || H < 8)
        return false;
    const int rows = (h + H - 1) / H;
    columns = w / W;
    channels = components == 1 ? 1 : 3;
    boundaries = 0;
    while (boundaries + 1 < rows && (boundaries + 1) * H + 1 < h)
        ++boundaries;
    if (columns < 3 || boundaries < 2)
        return false;
    // Per channel, boundary and MCU column, the median jump over its pixel
    // columns, two rows each side (upsampled chroma spreads a step over two);
    // the channels' jumps are those of R, G and B converted (it is linear).
    static const double kToYCbCr[3][3] = {
        {0.299, 0.587, 0.114}, {-0.168736, -0.331264, 0.5}, {0.5, -0.418688, -0.081312}};
    auto index = [&](int c, int r, int u) {
        return (size_t(c) * size_t(boundaries + 1) + size_t(r)) * size_t(columns) + size_t(u);
    };
    jumps.assign(size_t(channels) * size_t(boundaries + 1) * size_t(columns), 0);
    // (Padded to a power of two with as many values below as above all.)
    int n = 1;
    while (n < W)
        n *= 2;
    std::vector<double> column(static_cast<size_t>(n));
    const std::vector<std::pair<int, int>> comparisons = SortingComparisons(n);
    std::vector<int> rgb(size_t(3) * size_t(W));
    for (int r = 1; r <= boundaries; ++r) {
        const uchar* line[4];
        for (int i = 0; i < 4; ++i)
            line[i] = image.constScanLine(r * H - 2 + i);
        for (int u = 0; u < columns; ++u) {
            for (int i = 3 * u * W, j = 0; j < 3 * W; ++i, ++j)
                rgb[size_t(j)] = int(line[2][i]) + line[3][i] - line[0][i] - line[1][i];
            for (int c = 0; c < channels; ++c) {
                const double* k = kToYCbCr[c];
                for (int i = 0; i < W; ++i) {
                    const int* p = &rgb[size_t(3 * i)];
                    column[size_t(i)] = (k[0] * p[0] + k[1] * p[1] + k[2] * p[2]) / 2;
                }
                for (int i = W; i < n; ++i)
                    column[size_t(i)] = (i - W) % 2 ? 1e9 : -1e9;
                for (const auto& [lo, hi] : comparisons) {
                    const double x = column[size_t(lo)], y = column[size_t(hi)];
                    column[size_t(lo)] = std::min(x, y);
                    column[size_t(hi)] = std::max(x, y);
                }
                jumps[index(c, r, u)] = (column[size_t(n - 1) / 2] + column[size_t(n) / 2]) / 2;
            }
        }
    }
    return true;
}

// Whether the jumps of STEP take a step of DELTA and those of QUIET none:
// eighty-five in a hundred of each within half of it of DELTA, of 0. OFF
// gets how far each of STEP lies from DELTA.
bool StepHolds(const std::vector<double>& step, const std::vector<double>& quiet, double delta,
               std::vector<double>& off)
{
    int near = 0, still = 0;
    off.clear();
    for (const double v : step) {
        near += std::abs(v - delta) < std::abs(delta) / 2 ? 1 : 0;
        off.push_back(std::abs(v - delta));
    }
    for (const double v : quiet)
        still += std::abs(v) < std::abs(delta) / 2 ? 1 : 0;
    return near >= 0.85 * double(step.size()) && still >= 0.85 * double(quiet.size());
}

// The first pixel row of the row of MCUs (mcuWidth x mcuHeight pixels) from
// which the decoded picture of a progressive photo is offset in one of its
// colour channels, -1 none. Damaged codes of its DC scan that fall back into
// step offset every DC value behind them by one amount: from MCU (r, k) on,
// each channel by its own. Pixels run on across a block boundary in a photo;
// so across the boundary above row r the columns from k on jump by that
// amount, across the one below the columns before k jump by the same, and
// the other part of each boundary does not. A natural edge does not split
// so with its complement on the next boundary: the jump is taken only where
// nearly every MCU column shows it, within and well above the jumps that
// the boundaries around show (the texture).
//
// With WHOLEROWS (a sequential photo, whose damaged codes can fall back into
// step at the end of a row of MCUs) a step along a whole boundary counts as
// well: nearly every column's jump the same, and many times those of the
// boundaries around.
int PixelDcStepRow(const QImage& image, int components, int mcuWidth, int mcuHeight, bool wholeRows = false)
{
    const int H = mcuHeight;
    int channels = 0, boundaries = 0, columns = 0;
    std::vector<double> jumps;
    if (!DcBoundaryJumps(image, components, mcuWidth, mcuHeight, channels, boundaries, columns, jumps))
        return -1;
    auto index = [&](int c, int r, int u) {
        return (size_t(c) * size_t(boundaries + 1) + size_t(r)) * size_t(columns) + size_t(u);
    };
    int best = -1;
    std::vector<double> step, quiet, spread, off;
    for (int c = 0; c < channels; ++c) {
        for (int r = 1; r + 1 <= boundaries && (best < 0 || r * H < best); ++r) {
            if (wholeRows && columns >= 8) {
                step.clear();
                for (int u = 0; u < columns; ++u)
                    step.push_back(jumps[index(c, r, u)]);
                off = step;
                const double delta = MedianOf(off);
                int near = 0;
                off.clear();
                for (const double v : step) {
                    near += std::abs(v - delta) < std::abs(delta) / 4 ? 1 : 0;
                    off.push_back(std::abs(v - delta));
                }
                spread.clear();
                for (const int o : {r - 1, r + 1, r - 2, r + 2})
                    if (o >= 1 && o <= boundaries)
                        for (int u = 0; u < columns; ++u)
                            spread.push_back(std::abs(jumps[index(c, o, u)]));
                const double noise = std::max(0.5, MedianOf(spread));
                if (std::abs(delta) >= 4 && near >= 0.9 * columns && std::abs(delta) >= 6 * noise
                    && MedianOf(off) <= noise) {
                    best = best < 0 ? r * H : std::min(best, r * H);
                    break;
                }
            }
            auto above = [&](int u) { return jumps[index(c, r, u)]; };
            auto below = [&](int u) { return jumps[index(c, r + 1, u)]; };
            // Where the jumps move from the lower boundary to the upper one.
            double mean = 0;
            for (int u = 0; u < columns; ++u)
                mean += (above(u) - below(u)) / columns;
            double most = -1, run = 0;
            int split = 0;
            for (int u = 1; u < columns; ++u) {
                run += above(u - 1) - below(u - 1) - mean;
                if (std::abs(run) > most) {
                    most = std::abs(run);
                    split = u;
                }
            }
            // The columns clear of the damaged codes around the split.
            std::vector<double> right, left;
            quiet.clear();
            for (int u = 0; u < columns; ++u) {
                if (u >= split + 1) {
                    right.push_back(above(u));
                    quiet.push_back(below(u));
                } else if (u < split - 1) {
                    left.push_back(below(u));
                    quiet.push_back(above(u));
                }
            }
            if (right.size() < 3 || left.size() < 3)
                continue;
            step = right;
            step.insert(step.end(), left.begin(), left.end());
            const double a = MedianOf(right), b = MedianOf(left), delta = (a + b) / 2;
            if (a * b <= 0 || std::abs(a - b) > 0.25 * std::abs(delta) || std::abs(delta) < 4)
                continue;
            if (!StepHolds(step, quiet, delta, off))
                continue;
            // The texture: the jumps of the boundaries around and of the parts that do not step.
            const double noise = TextureJumps(jumps, c, r, boundaries, columns, quiet, spread);
            if (std::abs(delta) < 5 * noise || MedianOf(off) > 1.5 * noise)
                continue;
            best = best < 0 ? r * H : std::min(best, r * H);
            break;
        }
    }
    // (Too few columns beside the split tell a step from a picture's edges.)
    if (best < 0 && columns >= 8)
        best = SoughtDcStepRow(jumps, channels, boundaries, columns, H);
    return best;
}

// The MCU column of the top row of MCUs (mcuWidth x mcuHeight pixels) from
// which a sequential photo's DC values are offset, -1 none: damage there
// has no boundary above it for PixelDcStepRow's step to cross, so only the
// boundary below the top row shows it, across the columns before the
// damage (the rows below them offset, the top row's own units not), those
// behind running on across it (offset on both sides). Sought in the
// luminance, whose blocks a decoder does not blend: eighty-five in a hundred
// of the columns before k - 1 jumping by one amount and of those behind k
// not (the columns k - 1 and k can hold the damaged codes), at least three
// of each, the step five times the jumps of the boundaries below and of the
// columns behind (the texture). An offset DC value moves every pixel of its
// block alike, so the whole jump lies between the boundary's two pixel
// rows, the rows beside them running on as before: there the columns
// before k step by three quarters of it or more beyond the steps beside
// (a photo's own edge along the boundary, its corner at k, spreads over
// the pixel rows around: a quarter of it in the photos tried).
int TopRowDcStepColumn(const QImage& image, int components, int mcuWidth, int mcuHeight)
{
    int channels = 0, boundaries = 0, columns = 0;
    std::vector<double> jumps;
    if (image.format() != QImage::Format_RGB888
        || !DcBoundaryJumps(image, components, mcuWidth, mcuHeight, channels, boundaries, columns, jumps))
        return -1;
    const int H = mcuHeight, W = mcuWidth;
    const uchar* line[4];
    for (int i = 0; i < 4; ++i)
        line[i] = image.constScanLine(H - 2 + i);
    auto luma = [&](int i, int x) {
        return 0.299 * line[i][3 * x] + 0.587 * line[i][3 * x + 1] + 0.114 * line[i][3 * x + 2];
    };
    std::vector<double> left, quiet, off, spread, sharp;
    for (int k = 4; k + 3 < columns; ++k) {
        left.clear();
        quiet.clear();
        for (int u = 0; u < columns; ++u) {
            if (u < k - 1)
                left.push_back(jumps[size_t(columns) + size_t(u)]);
            else if (u > k)
                quiet.push_back(jumps[size_t(columns) + size_t(u)]);
        }
        off = left;
        const double delta = MedianOf(off);
        if (std::abs(delta) < 4)
            continue;
        if (!StepHolds(left, quiet, delta, off))
            continue;
        const double noise = TextureJumps(jumps, 0, 0, boundaries, columns, quiet, spread);
        if (std::abs(delta) < 5 * noise || MedianOf(off) > 1.5 * noise)
            continue;
        sharp.clear();
        for (int x = 0; x < (k - 1) * W; ++x)
            sharp.push_back(std::abs(luma(2, x) - luma(1, x))
                            - (std::abs(luma(1, x) - luma(0, x)) + std::abs(luma(3, x) - luma(2, x))) / 2);
        if (MedianOf(sharp) >= 0.75 * std::abs(delta))
            return k;
    }
    return -1;
}

// mcuWidth, mcuHeight: the MCUs of a photo without restart intervals,
// whose decoded picture is looked at for offset DC values; 0 not.
// sequential: it is a sequential one.
void MeasureLoss(const QImage& decoded, int components, JpegPictureLoss& loss, int mcuWidth = 0, int mcuHeight = 0,
                 bool sequential = false)
{
    const int fill = components == 4 ? 64 : 128;
    const QImage image = decoded.convertToFormat(QImage::Format_RGB888);
    loss = JpegPictureLoss();
    loss.nRows = image.height();
    bool lower = true;
    for (int y = image.height() - 1; y >= 0; --y) {
        const bool grey = IsLostDataRow(image, y, fill);
        loss.nGreyRows += grey ? 1 : 0;
        lower = lower && grey;
        loss.nLowerRows += lower ? 1 : 0;
    }
    if (mcuWidth > 0 && mcuHeight > 0 && components != 4)
        loss.nDcStepRow = PixelDcStepRow(image, components, mcuWidth, mcuHeight, sequential);
}

// The offset of a picture's colours (in levels of 255, the mean over its
// red, green and blue channels) from which the rows behind damage whose
// codes fell back into step are off: a smaller one is not seen beside the
// picture's own texture.
constexpr double kSeenOffset = 5;

// How far a row breaks off from the row above it where it shows nothing of
// damage: a photo's own rows step by as much at boundaries of units.
constexpr double kShownNothing = 2;

// The offset alike on both sides of a place, against the photo's own
// steps across the boundaries around, under which none is taken to lie
// there: behind damage in a photo a few rows of units high, a graphic's
// places read 1.3 levels and more where the rows below were off, 0 to 0.3
// where they were whole.
constexpr double kNoOffsetAlike = 1;

// The offset from which the rows behind are off to a viewer (a row within
// it of the photo is as it was), where one measure of it may be biased
// by the photo's own structure.
constexpr double kSureOffset = 8;

// The offset of the rows behind damage whose codes fell back into step, as
// the seam of the DC values behind it measures it, under which those rows
// are as they were: it reads up to a level or so under the rows' own mean
// difference (7.3 to 7.9 where they were 8 to 9 off), so between this and
// kSureOffset it tells nothing either way.
constexpr double kSeamUnseenOffset = 7;

// The offset that the seam of the DC values reads, from the place the
// picture's measures put damage at and from the span the codes showed,
// under which the rows behind are as they were where the codes showed
// nothing of the damage's start: from a place a few units off the one the
// damage began at, it reads about half the offset (4.2 where the rows were
// 9.9 off), the photo's own steps along the boundary (2-3 levels) aside.
constexpr double kSeamQuietOffset = 3;

// The offset, as the seam of the DC values reads it from the first MCUs of
// the span the codes showed and from behind it, under which the rows from
// the span on are as they were, where the picture shows no step at the span
// either (a photo's own rows step by 2-3 levels there; rows 7 off read 7).
constexpr double kSeamFaintOffset = 4;

// The offset from which the rows below a step of the picture's DC values
// are off to a viewer as SeenStepOffsetLevels measures it (the mean
// difference of the rows is a level or so more).
constexpr double kViewedOffset = 7;

// The offset, in levels of 255, from which the seam of the DC values,
// sought over a whole scan above where the codes showed damage, is taken for
// where it began: in the photos tried, the places so found that were not
// where it began read up to 8.2 levels (a photo's own edges along a boundary
// of rows of MCUs), those where it began 9.2 and more.
constexpr double kFarDcOffset = 9;

// The offset that the most offset of those places must show to be taken:
// over so many places a photo's own edges come to kSeenOffset.
constexpr double kSearchedOffset = 10;

// That of the places above those rows, up to the scan's start, offset alike
// on both sides: over every place of a photo, its own edges that cross
// from one boundary of rows of units to the next, nearly level, came to 12
// in the photos tried.
constexpr double kFarSearchedOffset = 15;

// The difference (in levels of 255, the mean over the pixels) between rows
// of units shifted and where they belong below which a shift does not show.
constexpr double kShownShift = 4;

// How near (in levels of 255) a pixel's channel behind damage can lie to
// either end of the range and still be taken to show the offset the DC
// values behind carry: an offset that would carry it past the end is cut
// off there (a white or black stretch behind the damage shows little or
// none of it).
constexpr int kClipMargin = 8;

// Whether a channel of the pixels of column X on the two rows below the
// boundary above pixel row Y (GAP rows next to it left out) lies within
// kClipMargin of either end of the range.
bool NearRangeEnd(const QImage& image, int y, int gap, int x)
{
    for (const int row : {y + gap, y + 1 + gap})
        for (int c = 0; c < 3; ++c) {
            const int v = image.constScanLine(row)[3 * x + c];
            if (v < kClipMargin || v > 255 - kClipMargin)
                return true;
        }
    return false;
}

// How far, in levels, the colours of the picture behind the units FIRST to
// LAST (WIDE to a row, UNITWIDTH x UNITHEIGHT pixels) are offset against
// those before them: damaged codes that fell back into step offset every DC
// value behind them by one amount per component. Per column of units, the
// change across the boundary of unit rows with a unit before the damage
// above and one behind it below (two pixel rows on each side, which next
// to each other differ little in a photo), less the change across the
// boundary a row of units away (both sides before or both behind the
// damage: the blocks' own edges); per channel the median over the pixel
// columns, and the mean of those over the channels. -1 when too few rows.
// (PixelOffsetChanges gathers those changes per channel, of the columns of
// units FROMCOLUMN to TOCOLUMN, not including it, alone, the blocks' own
// edges taken from the boundary AWAY rows of units from the damaged one
// where not 0, or with AROUND, per pixel column the median of those across
// the three boundaries above and below it; GAP pixel rows next to each
// boundary left out; with UNCLIPPED, only the pixel columns none of whose
// pixels on the two rows below the boundary (behind the damage) lie within
// kClipMargin of either end of the range; false where the picture cannot be
// measured so.)
bool PixelOffsetChanges(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t first, int64_t last,
                        int64_t fromColumn, int64_t toColumn, std::vector<double> (&change)[3], int away = 0,
                        int gap = 0, bool around = false, bool unclipped = false)
{
    if (wide <= 0 || unitWidth <= 0 || unitHeight < 2 + 2 * gap || image.format() != QImage::Format_RGB888)
        return false;
    const int w = image.width(), h = image.height();
    auto step = [&image, gap](int y, int x, int c) {
        return (int(image.constScanLine(y + gap)[3 * x + c]) + image.constScanLine(y + 1 + gap)[3 * x + c]
                - image.constScanLine(y - 1 - gap)[3 * x + c] - image.constScanLine(y - 2 - gap)[3 * x + c])
               / 2.0;
    };
    std::vector<int64_t> refs;
    std::vector<double> steps;
    for (int64_t ux = std::max<int64_t>(0, fromColumn); ux < std::min(wide, toColumn) && ux * unitWidth < w; ++ux) {
        if (last < ux)
            continue;
        const int64_t r = (last - ux) / wide + 1; // the first unit row behind the damage in this column
        if ((r - 1) * wide + ux >= first || r * unitHeight + 1 + gap >= h)
            continue;
        refs.clear();
        static constexpr int64_t kAround[] = {-3, -2, -1, 1, 2, 3};
        const int64_t one = away != 0 ? away : r >= 2 ? -1 : 1;
        const int64_t* const from = around ? std::begin(kAround) : &one;
        const int64_t* const to = around ? std::end(kAround) : &one + 1;
        for (const int64_t* o = from; o != to; ++o)
            if (r + *o >= 1 && (r + *o) * unitHeight + 1 + gap < h)
                refs.push_back(r + *o);
        if (refs.empty())
            continue;
        for (int x = int(ux * unitWidth); x < std::min<int64_t>(w, (ux + 1) * unitWidth); ++x) {
            if (unclipped && NearRangeEnd(image, int(r * unitHeight), gap, x))
                continue;
            for (int c = 0; c < 3; ++c) {
                steps.clear();
                for (const int64_t ref : refs)
                    steps.push_back(step(int(ref * unitHeight), x, c));
                change[c].push_back(step(int(r * unitHeight), x, c)
                                    - (steps.size() == 1 ? steps.front() : MedianOf(steps)));
            }
        }
    }
    return true;
}

// The offset PixelOffsetChanges gathered: per channel the median of its
// changes, the mean of their sizes over the channels.
double ChannelOffsetLevels(std::vector<double> (&change)[3])
{
    double levels = 0;
    for (std::vector<double>& c : change)
        levels += std::abs(MedianOf(c)) / 3;
    return levels;
}

double PixelOffsetLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t first, int64_t last,
                         int away = 0, int gap = 0, bool around = false)
{
    std::vector<double> change[3];
    if (!PixelOffsetChanges(image, wide, unitWidth, unitHeight, first, last, 0, wide, change, away, gap, around)
        || change[0].size() < size_t(3 * unitWidth))
        return -1;
    return ChannelOffsetLevels(change);
}

// The offset PixelOffsetLevels measures against the boundaries of rows of
// units one to three rows above and below the one the damage crosses,
// the most of those: the photo's own structure along one of them (an edge
// near it, a gradient that bends) biases the one measure by a few levels
// either way, and an offset the rows behind show to a viewer shows against
// one of them at least. -1 where none measures.
double PixelOffsetLevelsOverBoundaries(const QImage& image, int64_t wide, int unitWidth, int unitHeight,
                                       int64_t first, int64_t last)
{
    std::vector<double> levels;
    for (const int away : {-3, -2, -1, 1, 2, 3}) {
        const double l = PixelOffsetLevels(image, wide, unitWidth, unitHeight, first, last, away);
        if (l >= 0)
            levels.push_back(l);
    }
    return levels.empty() ? -1 : *std::max_element(levels.begin(), levels.end());
}

// That offset behind unit AT where the damage began there: the columns of
// units up to AT's own (offset from the row below) and those behind it
// (from AT's row) are offset alike, per channel the same way. A picture's
// own edge straight along one boundary of rows of units changes the colours
// of the one part across the one boundary and those of the other part
// across the other, the other way (an edge that crosses from the one
// boundary to the other, nearly level, is offset alike). The lesser of the two parts' offsets, channel by
// channel, 0 where they are offset different ways; -1 where a part has
// fewer than three columns of units. (GAP and AROUND as PixelOffsetChanges
// takes them.)
double PixelOffsetLevelsOnBothSides(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t at,
                                    int gap = 0, bool around = false)
{
    if (wide <= 0 || at < wide)
        return -1;
    std::vector<double> before[3], behind[3];
    const int64_t column = at % wide;
    if (!PixelOffsetChanges(image, wide, unitWidth, unitHeight, at, at, 0, column + 1, before, 0, gap, around)
        || !PixelOffsetChanges(image, wide, unitWidth, unitHeight, at, at, column + 1, wide, behind, 0, gap, around)
        || before[0].size() < size_t(3 * unitWidth) || behind[0].size() < size_t(3 * unitWidth))
        return -1;
    double levels = 0;
    for (int c = 0; c < 3; ++c) {
        const double a = MedianOf(before[c]), b = MedianOf(behind[c]);
        levels += a * b > 0 ? std::min(std::abs(a), std::abs(b)) / 3 : 0;
    }
    return levels;
}

// The place before unit UPTO (WIDE to a row, UNITWIDTH x UNITHEIGHT pixels)
// behind which the colours are offset most alike on both sides of it
// (PixelOffsetLevelsOnBothSides), a place every 1/32 of a row (a wide
// photo's every place would take seconds and measures the same rows);
// levels gets that offset. -1 (levels -1) where none measures.
int64_t MostOffsetAlikePlace(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t upTo,
                             double* levels)
{
    int64_t best = -1;
    *levels = -1;
    for (int64_t p = 0; p < upTo; p += std::max<int64_t>(1, wide / 32)) {
        const double l = PixelOffsetLevelsOnBothSides(image, wide, unitWidth, unitHeight, p);
        if (l > *levels) {
            *levels = l;
            best = p;
        }
    }
    return best;
}

// Where the chroma is coded at half the height (rows of units UNITHEIGHT
// 16 pixels high), the pixel rows next to a boundary of rows of units to
// leave out of a measure of how the colours step across it: a decoder
// blends the chroma across the boundary, so a step there reads a quarter
// low.
int ChromaBlendRows(int unitHeight)
{
    return unitHeight >= 16 ? 1 : 0;
}

// How far the colours behind damage from unit FIRST to LAST (WIDE to a
// row, UNITWIDTH x UNITHEIGHT pixels) are offset as the rows behind show it
// to a viewer, in the columns of units before the damage alone, across the
// boundary below its row: every unit there is behind the damage, so
// whatever offsets the lower part offsets them, wherever in the rest of the
// damage's row the codes fell back into step. Each pixel column's change
// across that boundary less the median of those across the three
// boundaries above and below it (the picture's own steps: one boundary's
// own structure biases the measure less so), chroma blending left out.
// -1 where there are fewer than eight such columns (a narrow part's median
// is the picture's texture as much as the offset) or the damage runs into
// the next row. (Also over the pixel columns that can show an offset alone,
// the more of the two, and -1 where fewer than eight units' columns can:
// where the rows below the boundary are white or black, an offset is cut
// off at the range's end, and those columns read little or none of it
// where the rows behind are well off.)
double SeenOffsetBeforeLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t first,
                              int64_t last)
{
    if (wide <= 0 || first < 0 || last / wide != first / wide || first % wide < 8)
        return -1;
    std::vector<double> change[3];
    if (!PixelOffsetChanges(image, wide, unitWidth, unitHeight, first, last, 0, first % wide, change, 0,
                            ChromaBlendRows(unitHeight), true)
        || change[0].size() < size_t(8 * unitWidth))
        return -1;
    const double all = ChannelOffsetLevels(change);
    std::vector<double> unclipped[3];
    if (!PixelOffsetChanges(image, wide, unitWidth, unitHeight, first, last, 0, first % wide, unclipped, 0,
                            ChromaBlendRows(unitHeight), true, true)
        || unclipped[0].size() < size_t(8 * unitWidth))
        return -1;
    return std::max(all, ChannelOffsetLevels(unclipped));
}

// How far the colours are offset from row of units ROW on (WIDE units to
// a row, UNITWIDTH x UNITHEIGHT pixels) where the picture's DC values step
// there (PixelDcStepRow), its place in the row not known: the most, over
// the places of the row, of the offset alike on both sides of one
// (PixelOffsetLevelsOnBothSides), or across the whole boundary above it (a
// step along a whole row of units); each against the median of the
// boundaries around, chroma blending left out (as SeenOffsetBeforeLevels).
// -1 where none measures.
double SeenStepOffsetLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t row)
{
    if (wide <= 0 || row < 1)
        return -1;
    const int gap = ChromaBlendRows(unitHeight);
    double most = PixelOffsetLevels(image, wide, unitWidth, unitHeight, row * wide - 1, row * wide - 1, 0, gap, true);
    for (int64_t k = 0; k < wide; k += std::max<int64_t>(1, wide / 32))
        most =
            std::max(most, PixelOffsetLevelsOnBothSides(image, wide, unitWidth, unitHeight, row * wide + k, gap, true));
    return most;
}

// Whether a step of the picture's DC values along the boundary above pixel
// row STEPROW (PixelDcStepRow) offsets the colours below it by less than a
// viewer sees (SeenStepOffsetLevels under kViewedOffset). Where the codes
// showed damage further down and fell back into step behind it, the rows
// behind measuring no offset (a band of rows, not the lower part), such a
// step leaves the rows below it within a few levels of the photo: the band
// stands. (Where the rows below the damage are lost, a step a few levels
// high is where it began.) False where it does not measure.
bool DcStepUnseen(const QImage& picture, const JpegScanSurvey::Scan& s, int stepRow)
{
    if (s.llUnitsWide <= 0 || s.nUnitHeight <= 0 || stepRow < 0)
        return false;
    const double levels =
        SeenStepOffsetLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, stepRow / s.nUnitHeight);
    return levels >= 0 && levels < kViewedOffset;
}

// How far the top pixel row of unit N differs from the bottom one of unit M
// (WIDE units to a row, UNITWIDTH x UNITHEIGHT pixels, an RGB888 picture)
// in its changes along the row: the sum over pixels and channels. *SPAN:
// the pixels compared.
double UnitSeamMismatch(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t n, int64_t m,
                        int* span = nullptr)
{
    const int w = image.width();
    const uchar* top = image.constScanLine(int(n / wide * unitHeight));
    const uchar* bottom = image.constScanLine(int((m / wide + 1) * unitHeight - 1));
    const int x0 = int(n % wide * unitWidth), x1 = int(m % wide * unitWidth);
    const int pixels = std::min({unitWidth, w - x0, w - x1});
    double sum = 0;
    for (int i = 0; i + 1 < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            sum += std::abs((int(top[3 * (x0 + i + 1) + c]) - top[3 * (x0 + i) + c])
                            - (int(bottom[3 * (x1 + i + 1) + c]) - bottom[3 * (x1 + i) + c]));
    if (span)
        *span = pixels;
    return sum;
}

// The first unit of the row of units (WIDE to a row, UNITWIDTH x UNITHEIGHT
// pixels), before unit UPTO, from which the picture is shifted by SHIFT
// units (or one more or less) in coding order: damaged codes that coded
// too many or too few units, and fell back into step behind, shift every
// unit behind them. The top pixel row of such a unit goes on from the
// bottom row of the unit SHIFT units on from the one above it, where it
// goes on from the one straight above everywhere else (told by the
// changes along the rows, which an offset of the colours leaves alone):
// the row of units where most units say so. -1 where none does. (Where
// the data ran out short by a third of a row or more, the shifted unit
// above a unit lies in the unit's own row over most of the row: it stands
// for the unit's neighbour above only where the damage lies between the
// two, and a row flat along itself, a graphic's white under its boxes,
// goes on from its own units there as from a shifted row above. Those
// units are left out there; by a unit or two short, only a row's last
// units are so, whose seam at the row's end tells the shift most.)
int64_t PixelShiftedFrom(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t units,
                         int64_t shift, int64_t upTo)
{
    const int w = image.width(), h = image.height();
    if (wide < 4 || unitWidth < 2 || unitHeight < 1 || shift == 0 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t rows = h / unitHeight;
    upTo = std::min({upTo, units, rows * wide});
    // How far the top pixel row of unit N differs from the bottom one of unit M along the row.
    auto mismatch = [&](int64_t n, int64_t m) { return UnitSeamMismatch(image, wide, unitWidth, unitHeight, n, m); };
    int64_t best = -1;
    double bestSum = 0;
    std::vector<double> score;
    for (const int64_t k : {shift, shift - 1, shift + 1}) {
        if (k == 0)
            continue;
        score.assign(size_t(std::max<int64_t>(0, upTo)), 0);
        for (int64_t n = wide; n < upTo; ++n) {
            const int64_t m = n - k - wide;
            if (m >= 0 && m < n && !(-k * 3 >= wide && m / wide == n / wide) && (n % wide) * unitWidth + 1 < w
                && (m % wide) * unitWidth + 1 < w)
                score[size_t(n)] = mismatch(n, n - wide) - mismatch(n, m);
        }
        double sum = 0;
        int64_t count = 0;
        for (int64_t n = wide; n < upTo; ++n) {
            sum += score[size_t(n)];
            count += score[size_t(n)] > 0 ? 1 : 0;
            if (n - wide >= wide) {
                sum -= score[size_t(n - wide)];
                count -= score[size_t(n - wide)] > 0 ? 1 : 0;
            }
            if (n + 1 - wide >= wide && sum > bestSum && count * 3 >= wide * 2) {
                bestSum = sum;
                best = n + 1 - wide;
            }
        }
    }
    return best;
}

// The sum, over the pixel columns [X0, X1) and their channels, of how far
// the picture steps across the boundary of rows above pixel row Y beyond the
// steps beside it on either side (a photo's own edges run on across it).
double BoundaryStepExcess(const QImage& image, int y, int x0, int x1)
{
    const uchar* l[4];
    for (int i = 0; i < 4; ++i)
        l[i] = image.constScanLine(y - 2 + i);
    double sum = 0;
    for (int i = 3 * x0; i < 3 * x1; ++i)
        sum += std::abs(int(l[2][i]) - l[1][i])
               - (std::abs(int(l[1][i]) - l[0][i]) + std::abs(int(l[3][i]) - l[2][i])) / 2.0;
    return sum;
}

// How far, in levels of 255, the picture breaks off at unit AT (WIDE to a
// row, UNITWIDTH x UNITHEIGHT pixels) beyond how it breaks at the other
// boundaries of rows of units: damage that shifted the units from AT on,
// or left them noise, cuts them off from the units above them (from AT's
// column on across the boundary above AT's row, before it across the one
// below), where the picture's own edges run on across a boundary. Per
// pixel column, the step across the boundary less the steps beside it on
// either side; the mean over those columns, less the median of that mean
// over every boundary (0 where it is below). -1 where there are too few
// rows.
double PictureBreakLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t at)
{
    const int w = image.width(), h = image.height();
    if (wide <= 0 || unitWidth <= 0 || unitHeight < 2 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t boundaries = (h - 2) / unitHeight; // those with two pixel rows on either side
    const int64_t row = at / wide;
    const int column = int(std::min<int64_t>(w, at % wide * unitWidth));
    if (boundaries < 3 || row < 1 || row + 1 > boundaries)
        return -1;
    // The excess step across boundary B over the pixel columns [X0, X1).
    auto excess = [&](int64_t b, int x0, int x1) { return BoundaryStepExcess(image, int(b * unitHeight), x0, x1); };
    std::vector<double> others;
    for (int64_t b = 1; b <= boundaries; ++b)
        others.push_back(excess(b, 0, w) / (3.0 * w));
    const double own =
        (excess(row, column, w) + (column > 0 && row + 1 <= boundaries ? excess(row + 1, 0, column) : 0)) / (3.0 * w);
    return std::max(0.0, own - MedianOf(others));
}

// How far the picture breaks off across the boundary above its last row of
// units that has two pixel rows below it (ROW; UNITHEIGHT pixels high), over
// the whole width, as PictureBreakLevels measures it from a row's start
// (which measures no row without a boundary below it, for a place inside
// the row). -1 where ROW is not that row, or there are too few rows.
double LastRowBreakLevels(const QImage& image, int unitHeight, int64_t row)
{
    const int w = image.width(), h = image.height();
    if (unitHeight < 2 || w <= 0 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t boundaries = (h - 2) / unitHeight;
    if (boundaries < 3 || row != boundaries)
        return -1;
    std::vector<double> others;
    for (int64_t b = 1; b <= boundaries; ++b)
        others.push_back(BoundaryStepExcess(image, int(b * unitHeight), 0, w) / (3.0 * w));
    return std::max(0.0, BoundaryStepExcess(image, int(row * unitHeight), 0, w) / (3.0 * w) - MedianOf(others));
}

// The first unit of the row of units, from row TOP to row LAST (WIDE to a
// row, UNITWIDTH x UNITHEIGHT pixels), across the boundary above which the
// picture breaks off most (PictureBreakLevels), where that is kSeenOffset
// or more; -1 none.
int64_t PictureBreakAbove(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t top,
                          int64_t last)
{
    int64_t best = -1;
    double most = -1;
    for (int64_t row = std::max<int64_t>(1, top); row <= last; ++row) {
        const double l = PictureBreakLevels(image, wide, unitWidth, unitHeight, row * wide);
        if (l >= kSeenOffset && l > most) {
            most = l;
            best = row * wide;
        }
    }
    return best;
}

// The unit, at every 1/32 of a row of units from row TOP to row LAST (WIDE
// to a row, UNITWIDTH x UNITHEIGHT pixels), at which the picture breaks off
// most (PictureBreakLevels), where that is kSeenOffset or more; -1 none.
// Damage begins at any unit of a row: the break it leaves runs across the
// boundary above its row from its column on and across the one below
// before it, so measured from a row's start it splits between the two
// boundaries and reads under what it is at each (a unit shifted from the
// middle of a row read 2 and 4.6 there, 6.7 at its place). A place inside
// a row is taken only where each of those two parts, three columns of
// units at least, breaks off by kSeenOffset on its own: a break across the
// boundary below alone is damage a row lower (where that row has no
// boundary below to measure, the one across its top read at a place far
// along the row above).
int64_t PictureBreakPlace(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t top, int64_t last)
{
    const int w = image.width(), h = image.height();
    if (wide <= 0 || unitWidth <= 0 || unitHeight < 2 || w <= 0 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t boundaries = (h - 2) / unitHeight; // those with two pixel rows on either side
    if (boundaries < 3)
        return -1;
    // Per boundary, the excess steps summed over the pixel columns before
    // each column (the measure of every place takes two of them).
    std::vector<std::vector<double>> before(size_t(boundaries + 1));
    std::vector<double> others;
    for (int64_t b = 1; b <= boundaries; ++b) {
        std::vector<double>& sums = before[size_t(b)];
        sums.assign(size_t(w) + 1, 0);
        for (int x = 0; x < w; ++x)
            sums[size_t(x) + 1] = sums[size_t(x)] + BoundaryStepExcess(image, int(b * unitHeight), x, x + 1);
        others.push_back(sums[size_t(w)] / (3.0 * w));
    }
    const double median = MedianOf(others);
    int64_t best = -1;
    double most = -1;
    for (int64_t row = std::max<int64_t>(1, top); row <= last && row + 1 <= boundaries; ++row)
        for (int64_t k = 0; k < wide; k += std::max<int64_t>(1, wide / 32)) {
            const size_t column = size_t(std::min<int64_t>(w, k * unitWidth));
            const std::vector<double>& above = before[size_t(row)];
            const double upper = above[size_t(w)] - above[column], lower = before[size_t(row + 1)][column];
            const double l = std::max(0.0, (upper + lower) / (3.0 * w) - median);
            const auto parts = [&]() {
                const double left = double(column), right = double(w) - left;
                return left >= 3.0 * unitWidth && right >= 3.0 * unitWidth
                       && std::min(upper / (3.0 * right), lower / (3.0 * left)) - median >= kSeenOffset;
            };
            if (l >= kSeenOffset && l > most && (k == 0 || parts())) {
                most = l;
                best = row * wide + k;
            }
        }
    return best;
}

// Whether the picture breaks off (PictureBreakAbove) across a boundary of
// rows of units from row TOP to row LAST (WIDE to a row, UNITWIDTH x
// UNITHEIGHT pixels) with the colours of the rows from there on offset by
// what shows (kSeenOffset, as PixelOffsetLevels measures it behind the last
// unit of the row above; where that does not measure, the break alone
// tells). A break that leaves them within a few levels is the damage's own
// noise in a unit or two of that row, as in a flat picture a few units wide,
// not rows whose colours the rows below go on from.
bool BreakOffsetsRowsBelow(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t top,
                           int64_t last)
{
    const int64_t at = PictureBreakAbove(image, wide, unitWidth, unitHeight, top, last);
    if (at < 1)
        return false;
    const double levels = PixelOffsetLevels(image, wide, unitWidth, unitHeight, at - 1, at - 1);
    return levels < 0 || levels >= kSeenOffset;
}

// How far, in levels of 255, a row of units (WIDE to a row, UNITWIDTH x
// UNITHEIGHT pixels, the units in coding order) that a shift by SHIFT units
// took off its place differs from what lay there: as the units behind the
// damage are the photo's own, shifted, the picture against itself shifted
// back, the mean absolute difference of the units SHIFT apart (or one more
// or less, the most of those) over the row (SHIFT below 0: the data ran out
// that many units before the last). A flat stretch shifted shows nothing.
// The units of the row in front of unit FIRST, where the damage began, are
// where they belong: they count as not off. -1 where the row has no unit
// SHIFT on.
double ShiftedRowLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t units,
                        int64_t shift, int64_t row, int64_t first = 0)
{
    // (Units the data ran out before are grey, not shifted.)
    if (shift < 0)
        units += shift;
    const int w = image.width(), h = image.height();
    if (wide <= 0 || unitWidth <= 0 || unitHeight <= 0 || image.format() != QImage::Format_RGB888)
        return -1;
    double most = -1;
    const int64_t k0 = std::abs(shift);
    for (const int64_t k : {k0 - 1, k0, k0 + 1}) {
        if (k <= 0)
            continue;
        int64_t sum = 0, count = 0;
        for (int64_t n = row * wide; n < (row + 1) * wide && n + k < units; ++n) {
            const int64_t m = n + k;
            // (Units in front of FIRST are where they belong.)
            const bool placed = n < first;
            const int x0 = int(n % wide * unitWidth), y0 = int(n / wide * unitHeight);
            const int x1 = int(m % wide * unitWidth), y1 = int(m / wide * unitHeight);
            const int cw = std::min({unitWidth, w - x0, w - x1}), ch = std::min({unitHeight, h - y0, h - y1});
            for (int y = 0; y < ch; ++y) {
                const uchar* a = image.constScanLine(y0 + y) + 3 * x0;
                const uchar* b = image.constScanLine(y1 + y) + 3 * x1;
                for (int i = 0; i < 3 * cw && !placed; ++i)
                    sum += std::abs(int(a[i]) - int(b[i]));
                count += 3 * std::max(0, cw);
            }
        }
        if (count > 0)
            most = std::max(most, double(sum) / double(count));
    }
    return most;
}

// The step (in levels of 255, beyond the steps beside it) across a boundary
// of columns of units that marks the seam of units shifted along their rows
// (over 100 in the photos tried); a photo's own edges reach it in some rows,
// not in every row from one down to the last, and came to 10 at most down
// the whole picture.
constexpr double kShownSeam = 20;

// The first row of units (WIDE to a row, UNITWIDTH x UNITHEIGHT pixels) lost
// to a shift by SHIFT units (or one more or less) in coding order, told by
// the seam it leaves; -1 where none shows. Such a shift moves each row's
// last units to the start of the next row: from the damage on, the units
// before column SHIFT of every row (wide - SHIFT where the data ran out
// short) are those of the row above's end, and the picture steps across
// that boundary of columns in every row, where it runs on across the
// others. It is the one sign of damage in the first row of units, whose
// shift leaves every row below going on from the one above, each shifted
// alike. A row shows the seam where the mean step across that boundary,
// less the steps beside it, is kShownSeam or more and three times the
// median of that measure over the row's other boundaries; every whole row
// from the first that shows it down to the last does, two at least, and
// the row above does not. With FADED, that row as told by a seam that
// fades (below) instead.
int64_t PixelSeamLostRow(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t shift,
                         int64_t outOfStepAt, bool faded = false)
{
    const int w = image.width(), h = image.height();
    if (wide < 4 || unitWidth < 2 || unitHeight < 1 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t rows = h / unitHeight; // the whole ones
    const int64_t columns = std::min<int64_t>(wide, (w - 2) / unitWidth + 1);
    // The excess step across boundary B (columns of units) in row R.
    auto excess = [&](int64_t r, int64_t b) {
        const int x = int(b * unitWidth);
        double sum = 0;
        for (int y = int(r * unitHeight); y < int((r + 1) * unitHeight); ++y) {
            const uchar* p = image.constScanLine(y);
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(p[3 * x + c]) - p[3 * (x - 1) + c])
                       - (std::abs(int(p[3 * (x - 1) + c]) - p[3 * (x - 2) + c])
                          + std::abs(int(p[3 * (x + 1) + c]) - p[3 * x + c]))
                             / 2.0;
        }
        return sum / (3.0 * unitHeight);
    };
    std::vector<double> others;
    // Row R steps at the seam's boundary by LEVEL at least, and by three
    // times its other boundaries' median step.
    auto stepsAt = [&](int64_t r, int64_t seam, double level) {
        others.clear();
        for (int64_t b = 1; b < columns; ++b)
            if (b != seam)
                others.push_back(std::abs(excess(r, b)));
        const double own = excess(r, seam);
        return own >= level && !others.empty() && own >= 3 * MedianOf(others);
    };
    auto shows = [&](int64_t r, int64_t seam) { return stepsAt(r, seam, kShownSeam); };
    // The damage lies from the seam's column (less one) of the row above
    // the first to that column of the first, or in the first at the seam
    // (its own noise stepping there). The row where more of those places
    // lie; where that is the row above, the first where the codes
    // showed being out of step in the first before the seam (a few units
    // behind the damage at most) or the units before the seam go on from
    // the row above (shifted units, the end of the row above, do not).
    auto placed = [&](int64_t first, int64_t seam) {
        if (seam - 1 >= wide - seam + 1 || (outOfStepAt >= 0 && outOfStepAt <= first * wide + seam))
            return first;
        const int x1 = int(std::min<int64_t>(w, seam * unitWidth));
        auto step = [&](int64_t b) { return BoundaryStepExcess(image, int(b * unitHeight), 0, x1) / (3.0 * x1); };
        std::vector<double> breaks;
        for (int64_t b = 1; b * unitHeight + 1 < h; ++b)
            if (b != first)
                breaks.push_back(step(b));
        const bool goesOn = !breaks.empty() && step(first) - MedianOf(breaks) < kSeenOffset;
        return goesOn ? first : first - 1;
    };
    for (const int64_t k : {shift, shift - 1, shift + 1}) {
        const int64_t seam = (k % wide + wide) % wide;
        if (faded || seam < 1 || seam >= columns || rows < 2)
            continue;
        int64_t first = rows;
        while (first > 0 && shows(first - 1, seam))
            --first;
        if (first + 1 >= rows || first == 0)
            continue;
        return placed(first, seam);
    }
    // With FADED, a seam that fades in some rows, where the picture beside
    // it is smooth or finely textured (a shift of a unit or two leaves a
    // smooth stretch nearly as it was), or, where the data ran out before
    // its last units (SHIFT below 0), that the last row of units lacks (the
    // decoder fills the units past the data's end from nothing): from the
    // first row that shows it in full where six in seven of the rows from
    // it down to the last whole one show it at half the step at least
    // (against a row whose other boundaries step by a third of that at
    // most) and half of them in full. A photo's own edge along one boundary
    // of columns of units runs down a few rows, not down the rest of the
    // picture; the rows above the first that show the seam only faintly are
    // smooth ones, nearly as they were.
    auto faint = [&](int64_t r, int64_t seam) { return stepsAt(r, seam, kShownSeam / 2); };
    for (const int64_t k : {shift, shift - 1, shift + 1}) {
        const int64_t seam = (k % wide + wide) % wide;
        if (!faded || shift == 0 || seam < 1 || seam >= columns || rows < 2)
            continue;
        std::vector<char> strong(static_cast<size_t>(rows)), faded(static_cast<size_t>(rows));
        for (int64_t r = 0; r < rows; ++r) {
            strong[size_t(r)] = shows(r, seam) ? 1 : 0;
            faded[size_t(r)] = faint(r, seam) ? 1 : 0;
        }
        for (int64_t first = 1; first + 4 <= rows; ++first) {
            if (!strong[size_t(first)])
                continue;
            int64_t inHalf = 0, inFull = 0;
            for (int64_t r = first; r < rows; ++r) {
                inHalf += faded[size_t(r)];
                inFull += strong[size_t(r)];
            }
            if (inHalf * 7 >= (rows - first) * 6 && inFull * 2 >= rows - first)
                return placed(first, seam);
        }
    }
    return -1;
}

// The step across each boundary of columns of units 1 to COLUMNS - 1 in
// row of units ROW (UNITWIDTH x UNITHEIGHT pixels), less the steps beside
// it, per pixel and channel, into EXCESS (STEP: room for a pixel row's).
void ColumnBoundaryExcess(const QImage& image, int unitWidth, int unitHeight, int64_t row, int64_t columns,
                          std::vector<double>& step, std::vector<double>& excess)
{
    const int w = image.width();
    step.assign(size_t(w), 0.0);
    excess.assign(size_t(columns), 0.0);
    for (int y = int(row * unitHeight); y < int((row + 1) * unitHeight); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x + 1 < w; ++x)
            for (int c = 0; c < 3; ++c)
                step[size_t(x)] += std::abs(int(line[3 * (x + 1) + c]) - line[3 * x + c]);
    }
    for (int64_t c = 1; c < columns; ++c) {
        const size_t x = size_t(c * unitWidth - 1);
        excess[size_t(c)] = (step[x] - (step[x - 1] + step[x + 1]) / 2) / (3.0 * unitHeight);
    }
}

// The first row of units (WIDE to a row, UNITWIDTH x UNITHEIGHT pixels,
// UNITS in all) that a shift by SHIFT units (or one more or less) in coding
// order leaves off by what a viewer sees, where the seam it leaves shows
// only as one of the steepest boundaries of columns of units in most rows
// (a picture whose detail grows down from a flat top: the seam too faint
// for PixelSeamLostRow in its flat rows, the shift's own difference too
// small there to show): from the first row whose seam is among the four
// steepest of its row, as in four of five rows from it down to the last
// and by kShownSeam more than the row's median boundary on the mean, the
// row above's not, and that differs from itself shifted back by less than
// kShownShift (in a row with detail, where a shift would show, a seam
// that begins there can be the picture's own edge), the first row below
// that differs from itself shifted back by kSureOffset or more, the seam
// among the steepest in four of five of the rows from the start to there.
// -1 where none.
int64_t SeamShiftedOffRow(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t units,
                          int64_t shift)
{
    const int w = image.width(), h = image.height();
    if (wide < 8 || unitWidth < 2 || unitHeight < 1 || shift == 0 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t rows = h / unitHeight; // the whole ones
    const int64_t columns = std::min<int64_t>(wide, (w - 2) / unitWidth + 1);
    if (rows < 5 || columns < 8)
        return -1;
    // Per row, each boundary's excess step, the fourth steepest and the median.
    std::vector<std::vector<double>> excess(static_cast<size_t>(rows));
    std::vector<double> fourth(size_t(rows), 0), median(size_t(rows), 0), sorted, step;
    for (int64_t r = 0; r < rows; ++r) {
        ColumnBoundaryExcess(image, unitWidth, unitHeight, r, columns, step, excess[size_t(r)]);
        sorted.assign(excess[size_t(r)].begin() + 1, excess[size_t(r)].end());
        std::sort(sorted.begin(), sorted.end(), std::greater<double>());
        fourth[size_t(r)] = sorted[std::min<size_t>(3, sorted.size() - 1)];
        median[size_t(r)] = sorted[sorted.size() / 2];
    }
    for (const int64_t k : {shift, shift - 1, shift + 1}) {
        const int64_t seam = (k % wide + wide) % wide;
        if (seam < 1 || seam >= columns)
            continue;
        auto ranked = [&](int64_t r) { return excess[size_t(r)][size_t(seam)] >= fourth[size_t(r)]; };
        for (int64_t from = 1; from + 4 < rows; ++from) {
            if (!ranked(from) || ranked(from - 1))
                continue;
            int64_t shown = 0;
            double sum = 0;
            for (int64_t r = from; r < rows; ++r) {
                shown += ranked(r) ? 1 : 0;
                sum += excess[size_t(r)][size_t(seam)] - median[size_t(r)];
            }
            if (shown * 5 < 4 * (rows - from) || sum / double(rows - from) < kShownSeam
                || ShiftedRowLevels(image, wide, unitWidth, unitHeight, units, shift, from) >= kShownShift)
                continue;
            // (The seam shown as well in the flat rows above that one, four
            // in five: one its start took by chance leaves them without.)
            int64_t flat = 1;
            for (int64_t r = from + 1; r < rows; ++r) {
                if (ShiftedRowLevels(image, wide, unitWidth, unitHeight, units, shift, r) >= kSureOffset)
                    return flat * 5 >= 4 * (r - from) ? r : -1;
                flat += ranked(r) ? 1 : 0;
            }
            return -1;
        }
    }
    return -1;
}

// How far the last units of row of units ROW (units of UNITWIDTH x
// UNITHEIGHT pixels) break off from the row above them, in levels of 255
// over the whole width: the noise of damaged codes, which can decode on
// out of step into the rows below before any shows it. From some column to
// the row's end, the step across the row's upper boundary, less the steps
// beside it and less the median of the same over the picture's other
// boundaries, the most of those columns; what a row that far off shows of
// it. -1 where the row has no row above, or no other boundary. FROM, where
// given, gets the pixel column those last units begin at.
double RowEndBreakLevels(const QImage& image, int unitWidth, int unitHeight, int64_t row, int* from = nullptr)
{
    const int w = image.width(), h = image.height();
    if (unitWidth < 2 || unitHeight < 2 || row < 1 || image.format() != QImage::Format_RGB888)
        return -1;
    const int y = int(row * unitHeight);
    if (y + 1 >= h)
        return -1;
    double most = -1;
    std::vector<double> others;
    for (int x0 = w - (w - 1) % unitWidth - 1; x0 > 0; x0 -= unitWidth) {
        others.clear();
        for (int64_t b = 1; b * unitHeight + 1 < h; ++b)
            if (b != row)
                others.push_back(BoundaryStepExcess(image, int(b * unitHeight), x0, w));
        if (others.empty())
            return -1;
        const double levels = (BoundaryStepExcess(image, y, x0, w) - MedianOf(others)) / (3.0 * w);
        if (levels > most) {
            most = levels;
            if (from)
                *from = x0;
        }
    }
    return most;
}

// How far the units of row of units ROW (UNITHEIGHT pixels high) before
// pixel column X1 break off from the row above them, in levels of 255 over
// those columns: the step across the row's upper boundary less the steps
// beside it, less the median of the same over the picture's other
// boundaries of rows of units. -1 where the row has no row above, or there
// is no other boundary.
double RowStartBreakLevels(const QImage& image, int unitHeight, int64_t row, int x1)
{
    const int h = image.height();
    x1 = std::min(x1, image.width());
    if (unitHeight < 2 || row < 1 || x1 <= 0 || image.format() != QImage::Format_RGB888 || row * unitHeight + 1 >= h)
        return -1;
    std::vector<double> others;
    for (int64_t b = 1; b * unitHeight + 1 < h; ++b)
        if (b != row)
            others.push_back(BoundaryStepExcess(image, int(b * unitHeight), 0, x1));
    if (others.empty())
        return -1;
    return (BoundaryStepExcess(image, int(row * unitHeight), 0, x1) - MedianOf(others)) / (3.0 * x1);
}

// True where the last units of the row of units above ROW break off from
// the row above them by kSureOffset or more (RowEndBreakLevels): a row that
// shows that much off.
bool RowEndBreaksOff(const QImage& image, int unitWidth, int unitHeight, int64_t row)
{
    return row >= 2 && RowEndBreakLevels(image, unitWidth, unitHeight, row - 1) >= kSureOffset;
}

// The row of units from which the lower part behind damage in a sequential
// scan without restart markers is lost (S's nBadFromRow) where the codes or
// the picture's measures placed the damage, not a run of zeros: the codes
// show being out of step a few units behind where the damage began, so the
// place found can be the first units of the row below the damaged one, or
// the last of the row above them. The row is lost as far as it shows off
// over its width. So the row above the one named, where its last units
// break off from the row above them by what shows (kSeenOffset), is lost as
// well: the damage began there; and the row named, where the place lies in
// its last eighth and its last units do not break off so, is as it was: the
// lower part is from the next. (In a photo a few rows of units high one row
// is a large share of it.) Not where the damage's own noise placed the row:
// that is where it began.
void SettleLowerPartRow(const QImage& image, int height, JpegScanSurvey::Scan& s)
{
    const int64_t wide = s.llUnitsWide;
    if (wide <= 0 || s.nUnitHeight <= 0 || s.llZerosAt >= 0 || s.bInStepStartKnown || s.bBadFromNoise
        || s.nBadFromRow <= 0 || s.nBadToRow < height || image.height() != height)
        return;
    const int64_t row = s.nBadFromRow / s.nUnitHeight;
    const int64_t rows = (height + s.nUnitHeight - 1) / s.nUnitHeight;
    // (In a photo a few rows of units high, a row of them a tenth of it or
    // less, only where those last units break off by what a row off shows
    // over the columns they span: a break spread over most of the row's
    // width by a few levels a column is the photo's own edge along the
    // boundary, a graphic's lettering (5.3 over the width, 6.6 over the
    // columns, where the damage lay two rows below); the damage's noise
    // came to 9.8 and more. Not in a photo a row of units is more than a
    // tenth of, where noise spread so, 6.8 over the columns, read as well.)
    int breakFrom = 0;
    const double rowEnd = RowEndBreakLevels(image, s.nUnitWidth, s.nUnitHeight, row - 1, &breakFrom);
    const bool spread = rows <= 2 * kOutOfStepRows && int64_t(s.nUnitHeight) * 10 <= height && rowEnd >= 0
                        && breakFrom < image.width()
                        && rowEnd * image.width() < kSureOffset * double(image.width() - breakFrom);
    int64_t at = -1;
    for (const int64_t p : {s.llInStepFirst, s.llOutOfStepAt})
        if (p >= 0)
            at = at < 0 ? p : std::min(at, p);
    // (Damage that began in the last units of the row above leaves the
    // codes out of step from there on, so the units of the named row before
    // the place the codes showed are the damage's noise too. Where that
    // place lies past the first half of the named row, in a photo a few
    // rows of units high, and the row's units before it run on from the
    // row above, the damage began in the named row: the last units above
    // that break off are a graphic's own edge (a box's top, 28 levels,
    // over rows as they were).)
    const double before = rows <= 2 * kOutOfStepRows && at >= 0 && at / wide == row && (at % wide) * 2 > wide
                              ? RowStartBreakLevels(image, s.nUnitHeight, row, int((at % wide) * s.nUnitWidth))
                              : -1;
    const bool ownEdgeAbove = before >= 0 && before < kSeenOffset;
    if (rowEnd >= kSeenOffset && !spread && !ownEdgeAbove) {
        s.nBadFromRow = int((row - 1) * s.nUnitHeight);
        return;
    }
    if (at < 0 || at / wide != row || (wide - at % wide) * 8 > wide || row + 1 >= rows)
        return;
    const double tail = RowEndBreakLevels(image, s.nUnitWidth, s.nUnitHeight, row);
    if (tail >= 0 && tail < kSeenOffset)
        s.nBadFromRow = int(std::min<int64_t>(height, (row + 1) * s.nUnitHeight));
}

double RowMeanStepExcess(const QImage& image, int y);

// How far a row of units whose last few units hold the damage's noise or
// offset breaks off from the row above (RowEndBreakLevels) in a photo a row
// of units is more than a tenth of, where those units alone put its rows of
// pixels more than 8 levels off over the width: 3.3 to 4.7 in the photos
// tried. Rows as they were came to 2.9 at most, but for two at 3.6 and
// 3.7, the photo's own edge along the boundary above them: the first row
// of pixels of those stepped from the row above by less than the
// boundaries of rows of blocks above it do, and by kRowStepShowsSome or
// more over them where the damage lay in the row (5.7 to 6.9;
// RowMeanStepExcess).
constexpr double kRowEndShowsSome = 3;
constexpr double kRowStepShowsSome = 3;

// How far the first row of pixels of a row of units steps from the row
// above it, beyond the boundaries of rows of blocks above (RowMeanStepExcess),
// under which it is as it was, and from which it is off: in the photos
// tried rows as they were read up to 5.9, rows off from the row's first row
// of pixels 10.3 and more, and rows off only from part-way down the row
// (its lower blocks) 6.8 to 9.6.
constexpr double kRowStepAsWas = 6;
constexpr double kRowStepOff = 10;

// Whether row of units ROW (UNITHEIGHT pixels high) is a picture's last,
// of which its HEIGHT rows hold less than half: a measure of an offset or a
// break across the boundary above it reads its few rows of pixels against
// the rows above alone, so that a photo's own steep change of colour down
// its last rows reads there as much as damage does.
bool ShortLastUnitRow(int height, int unitHeight, int64_t row)
{
    return unitHeight > 0 && row >= 0 && row == (height - 1) / unitHeight
           && 2 * (height - row * unitHeight) < unitHeight;
}

// How far the mean over the whole width of pixel row Y (the channels'
// mean) steps from that of the row above, beyond what the steps between
// the rows around it (Y-1 to Y, Y+1 to Y+2) make of it: a photo's own
// colours change a few levels from one row to the next and change so on
// across a boundary of rows of units, while damage offsets every row
// behind it, or fills them with noise, from that boundary on, its mean
// over the width stepping there alone. -1 where Y has no row two above or
// one below.
double RowMeanBreakLevels(const QImage& image, int y)
{
    const int w = image.width();
    if (y < 2 || y + 1 >= image.height() || w <= 0 || image.format() != QImage::Format_RGB888)
        return -1;
    double mean[4][3] = {};
    for (int k = 0; k < 4; ++k) {
        const uchar* l = image.constScanLine(y - 2 + k);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                mean[k][c] += l[3 * x + c];
    }
    double levels = 0;
    for (int c = 0; c < 3; ++c) {
        const double before = (mean[1][c] - mean[0][c]) / w, step = (mean[2][c] - mean[1][c]) / w,
                     after = (mean[3][c] - mean[2][c]) / w;
        levels += std::abs(step - (before + after) / 2) / 3;
    }
    return levels;
}

// The first row of units from FIRST to LAST (UNITHEIGHT pixels high) whose
// first row of pixels breaks off over the whole width (RowMeanBreakLevels)
// by kSureOffset or more, -1 none.
int64_t FirstRowMeanBreak(const QImage& image, int unitHeight, int64_t first, int64_t last)
{
    for (int64_t row = std::max<int64_t>(1, first); row <= last && row * unitHeight < image.height(); ++row)
        if (RowMeanBreakLevels(image, int(row * unitHeight)) >= kSureOffset)
            return row;
    return -1;
}

// The first row of units, from row FROM to row LAST (UNITWIDTH x UNITHEIGHT
// pixels), that shows off over its width: a row of pixels is off as far as
// its mean over the whole width, so a row of units whose damage or offset
// begins far across it, or lies in a unit or two of it, is as it was to a
// viewer though a measure placed the damage in it. Each row is taken for
// as far as its last units break off from the row above them, over the
// whole width (RowEndBreakLevels): a row from FROM on that breaks off by
// kSureOffset or more is the first off where every row above it down from
// FROM breaks off by less than kSeenOffset (shows nothing: a smooth row
// can break off less than the boundaries around, below 0), and, with
// NOISE, in a photo a row of units is more than a tenth of (where naming
// the row below moves the share more than a viewer's doubt), by less than
// kRowEndShowsSome where its first row of pixels steps from the row above
// by kRowStepShowsSome more than the boundaries above do (the damage's last
// units in it, codes out of step having decoded noise over the units up to
// where they showed it; a step of the DC values alone, the codes in step,
// can lie in a row's last unit, which leaves the row as it was); else FROM
// (a row that shows a little, or has no boundary above to measure, may be
// off: the loss is named from it). LAST is where the codes showed the
// damage, which lies at or above it.
int64_t FirstRowShownOff(const QImage& image, int unitWidth, int unitHeight, int64_t from, int64_t last,
                         bool noise = false)
{
    const bool few = noise && int64_t(unitHeight) * 10 > image.height();
    for (int64_t row = from; row <= last && row >= 1 && row * unitHeight + 1 < image.height(); ++row) {
        const double levels = RowEndBreakLevels(image, unitWidth, unitHeight, row);
        if (levels >= kSureOffset)
            return row;
        // (So too, in such a photo, where its first row of pixels steps
        // from the row above by what a row off shows (kRowStepOff) beyond
        // the boundaries above, however little its last units break off:
        // the damage's noise in its last units steps as much beside their
        // boundary as across it (a 66-row photo's last two units of
        // thirteen, 90 to 150 levels off, reading 1.9 there, their row 8
        // to 15 off and stepping 12.4).)
        const double step = few ? RowMeanStepExcess(image, int(row * unitHeight)) : -1;
        if (levels >= kSeenOffset || (few && levels >= kRowEndShowsSome && step >= kRowStepShowsSome)
            || (few && levels >= 0 && step >= kRowStepOff))
            break;
    }
    return from;
}

// Whether every row of units from FROM to the one before LAST (UNITWIDTH x
// UNITHEIGHT pixels) shows nothing of being off over the picture's width:
// its last units break off from the row above by less than
// kRowEndShowsSome (RowEndBreakLevels), its first row of pixels steps from
// the one above by less than kRowStepShowsSome beyond the boundaries of rows
// of blocks above (RowMeanStepExcess), and its mean over the width breaks
// off by less than kSeenOffset (RowMeanBreakLevels). False where a row has
// no row above, or too few around, to measure by.
bool QuietRowsAbove(const QImage& image, int unitWidth, int unitHeight, int64_t from, int64_t last)
{
    if (from < 1 || from >= last)
        return false;
    for (int64_t row = from; row < last; ++row) {
        const int y = int(row * unitHeight);
        if (y < 9) // no boundary of rows of blocks above to measure the step by
            return false;
        const double end = RowEndBreakLevels(image, unitWidth, unitHeight, row);
        const double mean = RowMeanBreakLevels(image, y);
        if (end < 0 || end >= kRowEndShowsSome || RowMeanStepExcess(image, y) >= kRowStepShowsSome || mean < 0
            || mean >= kSeenOffset)
            return false;
    }
    return true;
}

// How far the last units of the row of units ROW (UNITWIDTH x UNITHEIGHT
// pixels) break off from the units before them, down all the row's rows of
// pixels, in levels of 255 over the whole width: for each of the seams in
// front of the row's last four units, the mean step across it (the
// channels' mean) less the median of the same across the row's seams
// before it (the photo's own texture), times the share of the width from
// there to the row's end. The most of those; -1 where the row has too few
// units to measure by. (What a row's first row of pixels shows of damage in
// its last units (RowEndBreakLevels) misses how far those units' lower
// rows are off: a row whose last three units were 30 to 100 levels off read
// no more there than one whose last two were 10 to 60 off.)
double RowTailSeamLevels(const QImage& image, int unitWidth, int unitHeight, int64_t row)
{
    const int w = image.width(), h = image.height();
    if (unitWidth < 2 || unitHeight < 1 || row < 0 || image.format() != QImage::Format_RGB888)
        return -1;
    const int y0 = int(row * unitHeight), y1 = std::min(h, y0 + unitHeight);
    const int seams = (w - 1) / unitWidth; // the seams between the row's units
    if (y0 >= y1 || seams < 5)
        return -1;
    auto across = [&](int x) {
        double sum = 0;
        for (int y = y0; y < y1; ++y) {
            const uchar* line = image.constScanLine(y);
            for (int c = 0; c < 3; ++c)
                sum += std::abs(int(line[3 * x + c]) - int(line[3 * (x - 1) + c]));
        }
        return sum / (3.0 * (y1 - y0));
    };
    std::vector<double> steps;
    for (int k = 1; k <= seams; ++k)
        steps.push_back(across(k * unitWidth));
    double most = -1;
    for (int k = seams; k > seams - 4; --k) {
        std::vector<double> before(steps.begin(), steps.begin() + (k - 1));
        const double own = MedianOf(before);
        most = std::max(most, (steps[size_t(k - 1)] - own) * double(w - k * unitWidth) / w);
    }
    return most;
}

// Whether the row of units LAST (UNITWIDTH x UNITHEIGHT pixels) breaks off
// from the row above over the width by what a row off shows (kSureOffset,
// its last units or its mean) while the row above it does not: its last
// units break off by less than kSureOffset, its first row of pixels steps
// by less than kRowStepOff (RowMeanStepExcess), and its last units break
// off from the units before them by less than kSeenOffset
// (RowTailSeamLevels). False where either has too few rows around to
// measure by.
bool LastRowAloneOff(const QImage& image, int unitWidth, int unitHeight, int64_t last)
{
    if (last < 2)
        return false;
    const int y = int((last - 1) * unitHeight);
    const double end = RowEndBreakLevels(image, unitWidth, unitHeight, last - 1);
    const double step = RowMeanStepExcess(image, y);
    if (end < 0 || end >= kSureOffset || step >= kRowStepOff)
        return false;
    const double tail = RowTailSeamLevels(image, unitWidth, unitHeight, last - 1);
    if (tail < 0 || tail >= kSeenOffset)
        return false;
    const double lastEnd = RowEndBreakLevels(image, unitWidth, unitHeight, last);
    const double lastMean = RowMeanBreakLevels(image, int(last * unitHeight));
    return std::max(lastEnd, lastMean) >= kSureOffset;
}

// The row a lower part is named lost from (S's nBadFromRow, HEIGHT rows to
// the picture) where the picture's measures or the codes' noise placed the
// damage, not a run of zeros or a known start of codes that fell back into
// step: the first row from there that shows off over its width
// (FirstRowShownOff), down to the row where the codes showed being out of
// step (else the next row: the place is one row's doubt).
void SettleFirstRowOff(const QImage& image, int height, JpegScanSurvey::Scan& s)
{
    const int uh = s.nUnitHeight;
    const int64_t wide = s.llUnitsWide;
    if (wide <= 0 || uh < 2 || s.llZerosAt >= 0 || s.bInStepStartKnown || s.nBadFromRow <= 0 || s.nBadFromRow % uh != 0
        || s.nBadToRow < height || image.height() != height)
        return;
    const int64_t row = s.nBadFromRow / uh;
    const int64_t shown = s.llOutOfStepAt >= 0 ? s.llOutOfStepAt : s.llInStepFirst;
    const int64_t last = shown >= 0 ? shown / wide : row + 1;
    if (last <= row)
        return;
    // (In a photo a few rows of units high whose codes showed the damage in
    // its last row of units, of which the picture holds only a few rows of
    // pixels, a row whose mean over the width breaks off from the row above
    // is off over its width, however little its last units break off: the
    // rows below read more for the photo's own steep change of colour down
    // its last rows.)
    if ((height + uh - 1) / uh <= 2 * kOutOfStepRows && ShortLastUnitRow(height, uh, last)
        && RowMeanBreakLevels(image, int(row * uh)) >= kSureOffset)
        return;
    // (Where the codes showed the damage in such a photo's last row of
    // units, which the picture holds only in part, and every row from the
    // one named down to it shows nothing over the width (QuietRowsAbove),
    // the damage lies in that last row. Its few rows of pixels read a break
    // against the rows above alone, less than a whole row that far off
    // reads (4 levels, with those rows 13 to 16 off), so that no row would
    // be found off and the lower part would be named from the row above.)
    if (shown >= 0 && (height + uh - 1) / uh <= 2 * kOutOfStepRows && last == (height - 1) / uh
        && height - last * uh < uh && QuietRowsAbove(image, s.nUnitWidth, uh, row, last)) {
        s.nBadFromRow = int(last * uh);
        return;
    }
    // (So too where the row named is the one just above that last, partial
    // row and it is not off over its width, while the last row breaks off
    // by what a row off shows (kSureOffset) or more (LastRowAloneOff): the
    // damage garbled a few of the row's last units, or bled into its last
    // row of pixels through the colours upsampled from the row below, and
    // left the row 2 to 7 levels off (a 66-row photo's last four units of
    // thirteen, 5.7 read over the width at the row's top, 2.8 down its
    // seams; a 68-row photo's last two units, 3.1 to 3.8 and under 3).
    // Naming it would name a row of units, 12 to 22 points, more than is
    // off. A row whose last units are off over the width reads 9 down
    // those seams, though its top breaks off as little.)
    if ((height + uh - 1) / uh <= 2 * kOutOfStepRows && int64_t(uh) * 10 > height && last == (height - 1) / uh
        && row + 1 == last && height - last * uh < uh && LastRowAloneOff(image, s.nUnitWidth, uh, last)) {
        s.nBadFromRow = int(last * uh);
        return;
    }
    // (Where the damage's own noise placed the row, in it, and the codes
    // showed being out of step only in a row below, the noise fills the
    // row's units from its run's start to the row's end down all its rows
    // of pixels: in a photo a row of units is more than a tenth of, that
    // row is off over its width where those units span a sixth of it or
    // more, though its upper boundary breaks off little, the noise stepping
    // as much beside it (a 58-row photo's last two units of eight: rows 10
    // to 16 levels off, their boundary reading under 2; a 66-row photo's
    // last unit of thirteen, four pixels wide, left its row 3 to 4 off).
    // Only in units one row of blocks high: in units of two, the noise can
    // lie in the lower blocks alone, the top ones as they were.)
    if (s.bBadFromNoise && s.llNoiseRunAt >= 0 && s.llNoiseRunAt / wide == row && s.llOutOfStepAt >= 0
        && s.llOutOfStepAt / wide > row && uh == 8 && int64_t(uh) * 10 > height
        && 6 * (image.width() - std::min<int64_t>(image.width(), s.llNoiseRunAt % wide * s.nUnitWidth))
               >= image.width())
        return;
    s.nBadFromRow = int(std::min<int64_t>(height, FirstRowShownOff(image, s.nUnitWidth, uh, row, last, true) * uh));
}

// How far the rows of the row of units ROW (units of UNITWIDTH x
// UNITHEIGHT pixels) from pixel row Y (its first, or the first of a row of
// blocks inside it) break off from the pixel row above them from pixel
// column X0 on, in levels of 255 over the whole width: what pixel row Y
// shows of being off. For each unit's column from X0 to the row's end, the
// step across the boundary less the steps beside it (the noise of damaged
// codes), less the median of the same across the picture's other
// boundaries of rows of units; where SIGNED, also the same with the steps'
// signs, per channel: the offset of the colours behind a known start of
// damage whose codes fell back into step, which a busy picture's own steps
// hide from the first. (Not from a place the damage may lie before: the
// photo's own colours step across the columns before it by as much.) The
// most of those. -1 where there is no row above, or no other boundary.
double RowBreakFromColumn(const QImage& image, int unitWidth, int unitHeight, int64_t row, int64_t y, int x0,
                          bool withSigned)
{
    const int w = image.width(), h = image.height();
    if (unitWidth < 2 || unitHeight < 2 || row < 1 || y < 2 || x0 < 0 || x0 >= w
        || image.format() != QImage::Format_RGB888)
        return -1;
    if (y + 1 >= h)
        return -1;
    // The step across the boundary above pixel row YB beyond the steps
    // beside it, over the columns [X, w), summed per channel with its sign.
    auto jumps = [&](int64_t yb, int x, double sums[3]) {
        const uchar* l[4];
        for (int i = 0; i < 4; ++i)
            l[i] = image.constScanLine(int(yb) - 2 + i);
        sums[0] = sums[1] = sums[2] = 0;
        for (int i = 3 * x; i < 3 * w; ++i)
            sums[i % 3] += (int(l[2][i]) - l[1][i]) - ((int(l[1][i]) - l[0][i]) + (int(l[3][i]) - l[2][i])) / 2.0;
    };
    double most = -1;
    std::vector<double> others, signedOthers[3];
    for (int x = x0; x < w; x += unitWidth) {
        others.clear();
        for (auto& o : signedOthers)
            o.clear();
        for (int64_t b = 1; b * unitHeight + 1 < h; ++b) {
            if (b == row)
                continue;
            others.push_back(BoundaryStepExcess(image, int(b * unitHeight), x, w));
            if (!withSigned)
                continue;
            double sums[3];
            jumps(b * unitHeight, x, sums);
            for (int c = 0; c < 3; ++c)
                signedOthers[c].push_back(sums[c]);
        }
        if (others.empty())
            return -1;
        most = std::max(most, (BoundaryStepExcess(image, int(y), x, w) - MedianOf(others)) / (3.0 * w));
        if (withSigned) {
            double sums[3];
            jumps(y, x, sums);
            double offset = 0;
            for (int c = 0; c < 3; ++c)
                offset += std::abs(sums[c] - MedianOf(signedOthers[c]));
            most = std::max(most, offset / (3.0 * w));
        }
    }
    return most;
}

// How far, in levels of 255, the top row of units (UNITWIDTH x UNITHEIGHT
// pixels, WIDE to a row) steps across the boundaries of columns of units
// inside it beyond the picture's rows of units: the mean of those steps
// less the ones beside them (ColumnBoundaryExcess) over the top row, less
// the median of that mean over every whole row of units (0 where it is
// below). The noise of damaged codes steps at each unit's edge; a photo's
// own detail steps alike in every row. -1 where there are too few rows or
// columns to tell.
double TopRowColumnStepLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight)
{
    const int w = image.width(), h = image.height();
    if (wide < 2 || unitWidth < 2 || unitHeight < 1 || image.format() != QImage::Format_RGB888)
        return -1;
    int64_t columns = 1;
    while (columns < wide && columns * unitWidth + 1 < w)
        ++columns;
    const int64_t rows = h / unitHeight; // the whole ones
    if (columns < 3 || rows < 3)
        return -1;
    std::vector<double> step, excess, means;
    for (int64_t r = 0; r < rows; ++r) {
        ColumnBoundaryExcess(image, unitWidth, unitHeight, r, columns, step, excess);
        double sum = 0;
        for (int64_t c = 1; c < columns; ++c)
            sum += excess[size_t(c)];
        means.push_back(sum / double(columns - 1));
    }
    const double top = means.front();
    return std::max(0.0, top - MedianOf(means));
}

// How far pixel row Y steps from the row above it, in levels of 255: the
// mean over the whole width and the channels of the difference between the
// two, less the median of the same across the boundaries of rows of blocks
// (every eighth row) above Y, where the photo's own blocks step. -1 where
// there is no such boundary above Y.
double RowMeanStepExcess(const QImage& image, int y)
{
    const int w = image.width();
    if (y < 9 || y >= image.height() || w <= 0 || image.format() != QImage::Format_RGB888)
        return -1;
    auto step = [&](int yb) {
        const uchar* a = image.constScanLine(yb - 1);
        const uchar* b = image.constScanLine(yb);
        double sum = 0;
        for (int i = 0; i < 3 * w; ++i)
            sum += std::abs(int(b[i]) - a[i]);
        return sum / (3.0 * w);
    };
    std::vector<double> above;
    for (int yb = 8; yb < y; yb += 8)
        above.push_back(step(yb));
    return step(y) - MedianOf(above);
}

// The pixel row from which the lower part behind damage that begins part-way
// across a row of units is named lost (S's nBadFromRow, HEIGHT rows to the
// picture). A row of pixels is off as far as its mean over the whole width
// shows: the units before the damage are the photo's, those from it on noise
// or offset by as much as the damage left, so the rows of pixels of the
// damage's row of units are off or not as that part of the row shows. Where
// the lower part is named from that row or the next, it is named from that
// row where its first row of pixels breaks off from the row above by what a
// viewer sees (RowBreakFromColumn, from the damage's unit on, or from the
// row's start where the codes showed it only later), from the first row of
// its lower blocks where a unit holds two rows of them and those alone break
// off so (damage that began in them), from the next row where neither shows
// anything, else (nothing measures it, or it shows a little) from the row's
// middle, half a row of units off the first row that shows the loss at
// most. Told so only in a photo a few rows of units high, where half
// a row of units is more than a tenth of the picture; in a larger one the
// middle is near enough. The place is the unit where a run of zeros, or a
// known start of codes that fell back into step, puts the damage, else the
// unit where the codes showed being out of step (the damage lies there or a
// few units before: where that is in the first eighth of its row, it can
// end the row above, whose middle is named then).
void SettlePartRowLost(const QImage& image, int height, JpegScanSurvey::Scan& s)
{
    const int64_t wide = s.llUnitsWide;
    const int uh = s.nUnitHeight;
    // (Not where the lower part is named from the top row: the whole
    // picture is lost, and the photo is refused as such.)
    if (wide <= 1 || uh < 2 || s.nBadFromRow <= 0 || s.nBadFromRow % uh != 0 || s.nBadToRow < height)
        return;
    const bool known = s.llZerosAt >= 0 || (s.llInStepFirst >= 0 && s.bInStepStartKnown);
    const int64_t at = s.llZerosAt >= 0 ? s.llZerosAt : known ? s.llInStepFirst : s.llOutOfStepAt;
    if (at < 0)
        return;
    const int64_t named = s.nBadFromRow / uh;
    int64_t row = at / wide;
    bool above = false; // the damage can end the row above the one the codes showed it in
    if (!known && (at % wide) * 8 < wide && row > 0) {
        --row;
        above = true;
    } else if (at % wide == 0) {
        return;
    }
    // (The last row of units can hold fewer rows of pixels than a unit.)
    const int64_t top = row * uh, rows = std::min<int64_t>(uh, height - top);
    if ((row != named && row + 1 != named) || rows < 2)
        return;
    bool nextRowOff = false; // the rows off begin at the next row, as the picture shows
    if (int64_t(uh) * 5 > height && image.height() == height) {
        // (The top row has no row above to break off from. Where the damage
        // lies in it before its last eighth, a run of zeros or codes that
        // fell back into step placing it there or the codes showing being
        // out of step there, its units from the damage on are lost, and
        // every row below with them: the whole picture.)
        if (row == 0 && !above && (wide - at % wide) * 8 >= wide) {
            s.nBadFromRow = 0;
            return;
        }
        // (Where the codes showed it only at the next row's start, the
        // damage can end the top row or begin the next, half a row of units
        // apart either way: the top row is lost where its units step across
        // the boundaries between them by what a viewer sees beyond the
        // picture's rows of units, the damaged codes' noise; as it was where
        // they step no more than those rows do. Not where the codes fell
        // back into step: the colours offset behind can leave the rows
        // below flat, clipped, so that the photo's own detail in the top
        // row stands out.)
        if (row == 0 && above && s.llInStepFirst < 0) {
            const double steps = TopRowColumnStepLevels(image, wide, s.nUnitWidth, uh);
            if (steps >= kSeenOffset) {
                s.nBadFromRow = 0;
                return;
            }
            if (steps >= 0 && steps < kShownNothing) {
                s.nBadFromRow = int(std::min<int64_t>(height, rows));
                return;
            }
        }
        const bool placed = known && !above;
        const int x0 = placed ? int(std::min<int64_t>(image.width() - 1, at % wide * s.nUnitWidth)) : 0;
        const double first = RowBreakFromColumn(image, s.nUnitWidth, uh, row, top, x0, placed);
        // (Where a unit holds two rows of blocks, damage that begins in its
        // lower blocks leaves the upper rows of pixels as they were.)
        const double lower =
            uh >= 16 && rows > 8 ? RowBreakFromColumn(image, s.nUnitWidth, uh, row, top + 8, x0, placed) : -1;
        // (Where the damage lies in the row's last quarter, its units there
        // are all of the row that can be off, and they show little of it
        // over the row's width. Behind codes that fell back into step, whose
        // units behind carry the offset measured at the span, a row off
        // only in those units shows less than a row off to a viewer where
        // that offset over their share of the width is under a third of
        // kSureOffset (their own noise put rows 2 to 4 times that much off:
        // zeros whose span read 19 levels in a row's last three units of
        // thirteen left rows of it 8.7 off); where its first row of pixels
        // breaks off by less than what a viewer sees too, and its lower
        // blocks do not both break off and step as rows off do, the rows
        // off begin at the next row (rows of a 68-row photo 2 to 6 levels
        // off, the next 13 to 16 off). So too, behind codes that showed
        // being out of step, where neither the row's first row of pixels
        // nor its lower blocks break off by what a viewer sees while the
        // next row's first row of pixels steps from the one above by
        // kRowStepOff or more and by two and a half times what this row's
        // first rows of pixels do: the next row is the damage's noise or
        // shift, this one off by 2 to 7 levels only in its last units. (Not
        // behind codes back in step, whose offset tells: zeros whose units
        // behind were 50 levels off left rows of their own row off, the
        // next row stepping only twice as much. Nor, where the damage can
        // end the row from anywhere in it, the codes having shown it only at
        // the next row's start, where this row's first row of pixels steps
        // as rows off do: random bytes left it 9 to 24 levels off so.)
        if (top + rows < height && first >= 0 && first < kSeenOffset
            && ((placed && (image.width() - x0) * 4 <= image.width()) || above)) {
            const double step = RowMeanStepExcess(image, int(top));
            const double lowerStep = uh >= 16 && rows > 8 ? RowMeanStepExcess(image, int(top + 8)) : -1;
            const double nextStep = RowMeanStepExcess(image, int(top + rows));
            const double span = placed && s.bInStepStartKnown && s.llInStepFirst == at && s.llInStepLast >= at
                                    ? PixelOffsetLevels(image, wide, s.nUnitWidth, uh, s.llInStepFirst, s.llInStepLast)
                                    : -1;
            const bool lowerOff = lower >= kSeenOffset && lowerStep >= kRowStepOff;
            const bool spanShowsLittle = span >= 0 && 3 * double(wide - at % wide) * span < kSureOffset * double(wide);
            const bool nextStepsMore = s.llInStepFirst < 0 && lower < kSeenOffset && (placed || step < kRowStepOff)
                                       && nextStep >= kRowStepOff && nextStep >= 2.5 * std::max({step, lowerStep, 0.0});
            // (Behind codes out of step from the row's last quarter, its
            // lower blocks are off with the damage's units or not whatever
            // the next row shows where their first row of pixels steps from
            // the one above by kRowStepAsWas or more: 6 to 11 levels off
            // where they stepped 6 to 8, 2 to 3 where they stepped 11 to 12.
            // The rules below name the row's top or middle then.)
            if (!lowerOff && (spanShowsLittle || (nextStepsMore && (!placed || lowerStep < kRowStepAsWas)))) {
                s.nBadFromRow = int(std::min<int64_t>(height, top + rows));
                return;
            }
        }
        // (Nor is a row off from its top whose first row of pixels breaks
        // off from the damage's unit on by less than a row off shows, while
        // over the whole width it steps from the row above no more than rows
        // as they were do, and whose lower blocks break off and step as rows
        // off do: the rows off begin at the lower blocks (zeros part-way
        // across a 4:4:0 row, its upper blocks 2 to 3 levels off, its lower
        // ones 9 to 13).)
        if (first >= kSeenOffset && first < kSureOffset && lower >= kSeenOffset) {
            const double step = RowMeanStepExcess(image, int(top));
            if (step >= 0 && step < kRowStepAsWas && RowMeanStepExcess(image, int(top + 8)) >= kRowStepOff) {
                s.nBadFromRow = int(top + 8);
                return;
            }
        }
        if (first >= kSeenOffset) {
            s.nBadFromRow = int(top);
            return;
        }
        // (Half a row of units is more than a tenth of such a photo: the
        // middle is wrong wherever the rows off begin at the row's first
        // row of pixels or at the next row's. The first row of pixels
        // against the one above it over the whole width, as a viewer sets
        // them side by side, tells which: it steps from the row above by
        // kRowStepOff more than the boundaries of rows of blocks above it
        // do, or by less than kRowStepAsWas more. Not where neither shows
        // anything: a busy row steps as much as it was.)
        const double step = RowMeanStepExcess(image, int(top));
        // (Where the lower blocks break off, the damage began in them, but
        // for a first row of pixels that steps by kRowStepOff more: the
        // damage's units are off from there (a run of zeros' flat units
        // meet the row above at its level, 2 read across the boundary where
        // the rows below were 11 to 20 off; rows off from the lower blocks
        // alone stepped 6.8 to 9.6 in the photos tried).)
        if (lower >= kSeenOffset) {
            s.nBadFromRow = int(step >= kRowStepOff ? top : top + 8);
            return;
        }
        // (Nor where the first rows of pixels of both the row and its
        // lower blocks step from the ones above by kRowStepAsWas or more
        // beyond the boundaries above, and the units from the place the
        // codes showed to the row's end span a sixth of its width or more:
        // those units, the damage's, are off by as much as their share of
        // the width shows in both halves, though they break off from the
        // units above no more than the steps beside them, the noise
        // stepping so everywhere (random bytes and zeros in a row's last
        // 20 pixels, the row's upper rows 2 to 8 levels off and its lower
        // ones 8 to 18, the rows below far off). The first row off lies
        // near the middle of the row, which is named. A busy row of the
        // photo's own steps as much over a last eighth of its width that
        // the damage's units leave as they were.)
        const int64_t from = std::min<int64_t>(image.width(), at % wide * s.nUnitWidth);
        if (first >= 0 && first < kShownNothing && lower >= 0 && lower < kShownNothing && step >= kRowStepAsWas
            && RowMeanStepExcess(image, int(top + 8)) >= kRowStepAsWas && 6 * (image.width() - from) >= image.width()
            && top + rows < height) {
            s.nBadFromRow = int(top + rows / 2);
            return;
        }
        if (first >= 0 && first < kShownNothing && lower < kShownNothing) {
            s.nBadFromRow = int(std::min<int64_t>(height, top + rows));
            return;
        }
        if (step >= kRowStepOff) {
            s.nBadFromRow = int(top);
            return;
        }
        // (Where nothing measures the row above the one the codes showed
        // the damage in, the top row having no row above it, the damage
        // that ends it lies in its last units, which show little of it over
        // the row's width: the lower part is from the row the codes showed.)
        if (above && first < 0 && lower < 0 && top + rows < height) {
            s.nBadFromRow = int(std::min<int64_t>(height, top + rows));
            return;
        }
        // (One that steps by less than kRowStepAsWas more is as it was,
        // where its lower blocks show nothing either, or, where a run of
        // zeros or a known start of codes that fell back into step placed
        // the damage in its last units and its first row of pixels
        // measures, break off by less than what a viewer sees: those of
        // rows as they were read 2.2 to 3.3 so. (Not where the codes showed
        // it only there: the damage can lie units before, its lower blocks
        // off at 2.8.) The lower part is from the next row. Not in the last
        // row, which has none below.)
        if (step >= 0 && step < kRowStepAsWas
            && (lower < kShownNothing || (placed && first >= 0 && lower < kSeenOffset)) && top + rows < height) {
            s.nBadFromRow = int(std::min<int64_t>(height, top + rows));
            return;
        }
        // (So too where the codes showed the damage, its start unknown, and
        // the row's first row of pixels and its lower blocks break off by
        // less than what a viewer sees, while the first row of pixels of
        // each steps from the one above by less than kRowStepAsWas more than
        // the boundaries above do and the next row's first row of pixels
        // steps by kRowStepOff or more: the rows off begin at the next row,
        // the damage's units in this one showing nothing over its width
        // (lower blocks that read 2.4 to 3.2 so, whose first row of pixels
        // stepped 1.5 to 1.6, were as they were, the next row 30 to 130
        // levels off). Lower blocks off a little, which the codes showed so
        // too, stepped 6.3 at their first row of pixels. Only in place of
        // the row's middle: where the row above breaks off as the rules
        // below ask, the damage began in it.)
        if (!placed && step >= 0 && step < kRowStepAsWas && first >= 0 && first < kSeenOffset && lower >= 0
            && lower < kSeenOffset && top + rows < height) {
            const double lowerStep = RowMeanStepExcess(image, int(top + 8));
            nextRowOff = lowerStep >= 0 && lowerStep < kRowStepAsWas
                         && RowMeanStepExcess(image, int(top + rows)) >= kRowStepOff;
        }
    }
    // (In a photo a row of units is more than a tenth of, codes that showed
    // being out of step in the first quarter of a row can have run so from
    // the last units of the row above, a large share of its width in a
    // photo a few units wide. Where those last units break off from the row
    // above them by what a viewer sees, the damage began there and that row
    // is off from its top: the middle of the row the codes showed would
    // name a row of units too little. Not where they break off by a few
    // levels only, as a photo's own edge along the boundary does; nor from
    // the second row, whose row above has none above it to measure by.)
    if (!known && !above && row >= 2 && int64_t(uh) * 10 > height && image.height() == height
        && (at % wide) * 4 <= wide && RowEndBreakLevels(image, s.nUnitWidth, uh, row - 1) >= kSeenOffset) {
        s.nBadFromRow = int((row - 1) * uh);
        return;
    }
    // (So too where the units of that row before the place the codes
    // showed the damage at, two or more, break off from the row above them
    // by what a row off shows: the damage lies before them, codes out of
    // step having decoded on from the row above, whose last units are off
    // by as much as they show over its width (rows off from that row's top
    // or the next, 8 to 20 levels off in the one and 60 to 130 in the
    // other, where the row the codes showed broke off before their place
    // by 19 to 111). The lower part is named from the middle of the row
    // above, half a row of units from the first row off at most.)
    if (!known && !above && row >= 2 && int64_t(uh) * 10 > height && image.height() == height && at % wide >= 2
        && RowStartBreakLevels(image, uh, row, int(at % wide * s.nUnitWidth)) >= kSearchedOffset) {
        s.nBadFromRow = int((row - 1) * uh + uh / 2);
        return;
    }
    s.nBadFromRow = int(nextRowOff ? std::min<int64_t>(height, top + rows) : top + rows / 2);
}

// A lower part named lost from the second row of units (S's nBadFromRow,
// HEIGHT rows to the picture) of a photo a few rows of units high, where the
// codes or the picture's measures placed the damage, not a run of zeros or a
// known start of codes that fell back into step: the codes decode on out of
// step for units before they show it, so the damage can lie in the top row,
// which has no row above to break off from. It does where the top row's
// units step across the boundaries between them by what a viewer sees
// beyond the picture's rows of units (TopRowColumnStepLevels), the damaged
// codes' noise: every row is off. Only where a row of units is more than a
// fifth of the picture, as SettlePartRowLost measures.
void SettleTopRowNoise(const QImage& image, int height, JpegScanSurvey::Scan& s)
{
    const int uh = s.nUnitHeight;
    if (s.llUnitsWide <= 1 || uh < 2 || s.nBadFromRow != uh || s.nBadToRow < height || s.llZerosAt >= 0
        || s.bInStepStartKnown || int64_t(uh) * 5 <= height || image.height() != height)
        return;
    if (TopRowColumnStepLevels(image, s.llUnitsWide, s.nUnitWidth, uh) >= kSeenOffset)
        s.nBadFromRow = 0;
}

// The row a lower part is named lost from (S's nBadFromRow, HEIGHT rows to
// the picture) in a photo a row of blocks is more than a tenth of, where
// only the picture's measures placed the damage (the codes showed no place
// of being out of step, nor a run of zeros, the data's end alone telling
// it): where the row of MCUs named does not break off from the rows above
// (under kSeenOffset over the width: the damage's units lie at its end)
// while the next row of MCUs breaks off by kRowMeanBreakOff or more, the
// rows off begin at that next one, a row of blocks being more than the
// share can be off. Only where the first row of pixels of the row named
// steps from the one above by less than kRowStepRunsOn more than the
// boundaries of rows of blocks above do (RowMeanStepExcess), the damage's
// noise or shifted units stepping so though the mean over the width runs
// on (rows off from there stepped 9.8 to 11.6 in the photos tried, rows as
// they were 5.3 to 6.9). Not where the codes showed a place: rows a shift
// or noise put 11 to 30 levels off, the mean over the width level with the
// rows above, were named so from above where the codes showed being out of
// step; nor where an MCU holds two rows of blocks, whose lower blocks can
// be off with no break of the mean at their top; nor in a photo of eight
// MCUs across or fewer, whose shifted rows read alike. (The next row broke
// off by 20 to 35 levels where the damaged MCUs' DC values landed whole in
// it, every unit behind carrying the offset.)
constexpr double kRowMeanBreakOff = 16;
constexpr double kRowStepRunsOn = 8;

void SettleRowMeanBreakBelow(const QImage& image, int height, JpegScanSurvey::Scan& s)
{
    const int uh = s.nUnitHeight;
    const int y = s.nBadFromRow + uh;
    if (uh != 8 || s.llUnitsWide <= 8 || s.nBadFromRow < 2 * uh || s.nBadFromRow % uh != 0 || s.nBadToRow < height
        || height >= 10 * uh || s.llOutOfStepAt >= 0 || s.llInStepFirst >= 0 || s.llZerosAt >= 0
        || image.height() != height || y + 1 >= height)
        return;
    const double named = RowMeanBreakLevels(image, s.nBadFromRow);
    const double step = RowMeanStepExcess(image, s.nBadFromRow);
    if (named >= 0 && named < kSeenOffset && step >= 0 && step < kRowStepRunsOn
        && RowMeanBreakLevels(image, y) >= kRowMeanBreakOff)
        s.nBadFromRow = y;
}

// Whether the picture (WIDE units to a row, UNITWIDTH x UNITHEIGHT pixels,
// the units in coding order) is shifted by SHIFT units (or one more or
// less, either way) from its top row of units on: damage there whose codes
// coded too few or too many units before they fell back into step puts the
// last units of each row in front of the next (or the first behind the one
// above), the rows below running on from each other as they would, so that
// no row shows where the shift begins. Down the picture, the boundary of
// columns of units where a row's own units meet those of the row above or
// below steps across nearly every row of units (among the four steepest
// boundaries of the row in four of five rows), by kShownSeam more than
// the median boundary over those rows, and by kSeenOffset more than the
// median of its rows in the top tenth of them (a shift that begins lower
// leaves the same seam below it, none above). False where the row of
// units NAMEDROW, from which the rows are named off, lies in that tenth:
// a start there is not told from one at the top.
bool ShiftedFromTop(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t shift, int64_t namedRow)
{
    const int w = image.width(), h = image.height();
    if (wide < 8 || unitWidth < 2 || unitHeight < 1 || shift == 0 || image.format() != QImage::Format_RGB888)
        return false;
    const int unitRows = h / unitHeight;
    // The boundaries of columns of units with a pixel column on either side of the ones beside them.
    int64_t columns = 1;
    while (columns < wide && int64_t(columns) * unitWidth + 1 < w)
        ++columns;
    if (unitRows < 4 || columns < 8)
        return false;
    // (The rows of units at the top, a tenth of them, where a shift that
    // begins lower shows no seam.)
    const int top = std::max(2, (unitRows - 1) / 10);
    if (namedRow <= top)
        return false;
    std::vector<double> total(size_t(columns), 0), topTotal(size_t(columns), 0), excess, sorted;
    std::vector<int> ranked(size_t(columns), 0);
    std::vector<double> step;
    for (int r = 1; r < unitRows; ++r) {
        ColumnBoundaryExcess(image, unitWidth, unitHeight, r, columns, step, excess);
        sorted.clear();
        for (int64_t c = 1; c < columns; ++c) {
            total[size_t(c)] += excess[size_t(c)];
            sorted.push_back(excess[size_t(c)]);
        }
        std::sort(sorted.begin(), sorted.end(), std::greater<double>());
        const double fourth = sorted[std::min<size_t>(3, sorted.size() - 1)];
        const double median = sorted[sorted.size() / 2];
        for (int64_t c = 1; c < columns; ++c) {
            ranked[size_t(c)] += excess[size_t(c)] >= fourth ? 1 : 0;
            if (r <= top)
                topTotal[size_t(c)] += excess[size_t(c)] - median;
        }
    }
    std::vector<double> all(total.begin() + 1, total.end());
    const double median = MedianOf(all);
    const int64_t k0 = std::abs(shift);
    for (const int64_t k : {k0 - 1, k0, k0 + 1})
        for (const int64_t c : {k, wide - k})
            if (k >= 1 && c >= 1 && c < columns && ranked[size_t(c)] * 5 >= 4 * (unitRows - 1)
                && (total[size_t(c)] - median) / (unitRows - 1) >= kShownSeam
                && topTotal[size_t(c)] / top >= kSeenOffset)
                return true;
    return false;
}

// Where a shift of SHIFT units that the picture shows from its second row
// of units on (WIDE units to a row, UNITWIDTH x UNITHEIGHT pixels, the units
// in coding order) began in the top row: the column of the top row from
// which its units are shifted like the rows below, the damage lying just
// before it, so that every row is off. Across the boundary below the top
// row, the second row's first units then go on from the units SHIFT before
// the ones above them (those above are the photo's own), its last units
// from the ones straight above (those are shifted as well). A shift that
// began at the second row's start goes on from the unit SHIFT before over
// the whole width, and one that began part-way across the second row goes
// on from the units straight above in its first columns. Per column (not
// the first, whose unit goes on from the end of the row above), the mean
// change along the second row's top row of pixels against that along the
// top row's bottom row, straight above less SHIFT before: above by
// kShownSeam on average over every one of the first columns (at least
// one), below by kShownShift in every one of the last (at least one). -1
// where the boundary does not show it so.
int64_t TopRowShiftColumn(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t shift)
{
    const int w = image.width();
    if (wide < 4 || unitWidth < 2 || unitHeight < 1 || shift == 0 || image.height() < 2 * unitHeight
        || image.format() != QImage::Format_RGB888)
        return -1;
    // How far the top pixel row of unit N differs from the bottom one of
    // unit M along the row, per pixel and channel.
    auto mismatch = [&](int64_t n, int64_t m) {
        int span = 0;
        const double sum = UnitSeamMismatch(image, wide, unitWidth, unitHeight, n, m, &span);
        return sum / (3.0 * (span - 1));
    };
    // (The columns whose unit SHIFT before the one above lies in the top
    // row, each unit with a pixel column on either side.)
    std::vector<double> score;
    int64_t first = -1; // the first column scored
    for (int64_t j = 1; j < wide && j * unitWidth + 1 < w; ++j) {
        const int64_t n = wide + j, m = j - shift;
        if (m < 0 || m >= wide || m * unitWidth + 1 >= w) {
            if (!score.empty())
                break;
            continue;
        }
        if (first < 0)
            first = j;
        score.push_back(mismatch(n, j) - mismatch(n, m));
    }
    const size_t columns = score.size();
    if (columns < 4)
        return -1;
    size_t lead = 0;
    double sum = 0;
    while (lead < columns && score[lead] > 0)
        sum += score[lead++];
    if (lead == 0 || lead == columns || sum < kShownSeam * double(lead))
        return -1;
    for (size_t j = lead; j < columns; ++j)
        if (score[j] > -kShownShift)
            return -1;
    return first + int64_t(lead);
}

// Whether the damage that shifted the picture by SHIFT units from its
// second row of units on (WIDE units to a row, UNITWIDTH x UNITHEIGHT
// pixels) lies at the very start of the top row: the units it garbled
// there sit in the top row's first columns, their edge with the photo's
// shifted units the top row's steepest boundary of columns of units, by
// kShownSeam or more above the row's median, at column SHIFT or the one
// after it (the damaged units and the one or two the codes added there).
// A shift that began at the second row's start leaves the top row the
// photo's own, whose boundaries there step as its others do; one that
// began part-way across the top row garbles units further along it.
bool TopRowStartGarbled(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t shift)
{
    const int w = image.width();
    const int64_t k0 = std::abs(shift);
    if (wide < 4 || unitWidth < 2 || unitHeight < 1 || k0 == 0 || image.height() < 2 * unitHeight
        || image.format() != QImage::Format_RGB888)
        return false;
    int64_t columns = 1;
    while (columns < wide && int64_t(columns) * unitWidth + 1 < w)
        ++columns;
    if (columns < 4 || k0 + 1 >= columns)
        return false;
    std::vector<double> step, excess;
    ColumnBoundaryExcess(image, unitWidth, unitHeight, 0, columns, step, excess);
    std::vector<double> sorted(excess.begin() + 1, excess.end());
    const double median = MedianOf(sorted);
    const int64_t steepest = std::max_element(excess.begin() + 1, excess.end()) - excess.begin();
    return (steepest == k0 || steepest == k0 + 1) && excess[size_t(steepest)] - median >= kShownSeam;
}

// How busy unit N of the picture is (WIDE units to a row, UNITWIDTH x
// UNITHEIGHT pixels): the mean difference, in levels of 255, between the
// pixels next to each other inside it, across and down, over the channels.
// -1 where the unit lies outside the picture.
double UnitBusyLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t n)
{
    const int w = image.width(), h = image.height();
    const int x0 = int(n % wide * unitWidth), y0 = int(n / wide * unitHeight);
    if (x0 >= w || y0 >= h)
        return -1;
    const int x1 = std::min(w, x0 + unitWidth), y1 = std::min(h, y0 + unitHeight);
    double sum = 0;
    int64_t count = 0;
    for (int y = y0; y < y1; ++y) {
        const uchar* l = image.constScanLine(y);
        const uchar* below = y + 1 < y1 ? image.constScanLine(y + 1) : nullptr;
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x + 1 < x1) {
                    sum += std::abs(int(l[3 * (x + 1) + c]) - l[3 * x + c]);
                    ++count;
                }
                if (below) {
                    sum += std::abs(int(below[3 * x + c]) - l[3 * x + c]);
                    ++count;
                }
            }
    }
    return count > 0 ? sum / double(count) : -1;
}

// The busyness from which a unit is the noise that damaged codes decode to,
// in levels: noise came to 55 and more in the photos tried. (A photo's own
// busiest units, foliage or fine stripes, came to 58 in photos a few rows of
// units high, but among busy neighbours: none stood out from them as
// FirstNoiseUnit asks.)
constexpr double kNoiseBusy = 40;

// The first unit of the run of units as busy as noise (kNoiseBusy) in the
// row of unit NOISE (WIDE units to a row, UNITWIDTH x UNITHEIGHT pixels)
// that takes in NOISE and runs on to the row's end and over the next row's
// first unit: codes out of step decode noise from the damage on, over the
// row's end, and the first units of that noise do not stand out from their
// neighbours as FirstNoiseUnit asks. -1 where the units from NOISE to the
// next row's first are not all so busy (a photo's own busy stretch ends in
// its row).
int64_t NoiseRunStart(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t noise)
{
    if (wide <= 0 || noise < 0)
        return -1;
    for (int64_t n = noise + 1; n <= (noise / wide + 1) * wide; ++n)
        if (UnitBusyLevels(image, wide, unitWidth, unitHeight, n) < kNoiseBusy)
            return -1;
    int64_t first = noise;
    while (first % wide > 0 && UnitBusyLevels(image, wide, unitWidth, unitHeight, first - 1) >= kNoiseBusy)
        --first;
    return first;
}

// The rows of units up to which a photo is one of a few rows, too few for
// the measures of an offset across a boundary of rows (which set it against
// the boundaries around): twice those searched above where codes showed
// being out of step. (A larger photo's own busiest units, single hairs or
// twigs, came to 80, as busy as noise.)
constexpr int64_t kFewUnitRows = 2 * kOutOfStepRows;

// In a photo of at most kFewUnitRows rows of units, the first unit from
// FIRST to LAST (WIDE to a row, UNITWIDTH x UNITHEIGHT pixels) that is the
// noise of damaged codes: busier than kNoiseBusy, three times the picture's
// median unit and two and a half times the median of the units around it
// (a photo's own texture runs on into its neighbours, noise stands alone),
// and, below the top row, stepping across its boundary with the unit above
// it more than beside that boundary (not asked in row SHOWN, where the
// codes showed being out of step, -1 none: the damage lies there or just
// before, so a unit of that row taken for its noise names the row the
// damage lies in anyway). -1 none.
int64_t FirstNoiseUnit(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t first, int64_t last,
                       int64_t shown)
{
    if (wide <= 0 || unitWidth < 2 || unitHeight < 2 || image.format() != QImage::Format_RGB888)
        return -1;
    const int64_t unitRows = (image.height() + unitHeight - 1) / unitHeight;
    if (unitRows > kFewUnitRows)
        return -1;
    const int64_t units = wide * unitRows;
    std::vector<double> busy(size_t(units), 0);
    for (int64_t n = 0; n < units; ++n)
        busy[size_t(n)] = UnitBusyLevels(image, wide, unitWidth, unitHeight, n);
    std::vector<double> all = busy, around;
    const double median = MedianOf(all);
    for (int64_t n = std::max<int64_t>(0, first); n <= last && n < units; ++n) {
        const double b = busy[size_t(n)];
        if (b < kNoiseBusy || b < 3 * median)
            continue;
        around.clear();
        const int64_t x = n % wide;
        for (const int64_t m : {n - wide, n + wide, x > 0 ? n - 1 : -1, x + 1 < wide ? n + 1 : -1})
            if (m >= 0 && m < units && busy[size_t(m)] >= 0)
                around.push_back(busy[size_t(m)]);
        if (around.empty() || b < 2.5 * MedianOf(around))
            continue;
        // (Nor where the unit in front of it in its row is as busy as noise
        // and the one behind it is not: a graphic's lettering runs on into
        // it from the left and stops there, beside white (a box's last
        // letters, 46 and 51 levels, then 6). Codes out of step decode
        // noise from the damage on, the unit behind it as busy as noise,
        // and the photo's unit in front of it as busy as it is. Not in the
        // top row, where no row above tells damage there but its noise: a
        // 58-row photo's busy top runs on into the noise's first unit.)
        if (n >= wide && x > 0 && x + 1 < wide && busy[size_t(n - 1)] >= kNoiseBusy && busy[size_t(n + 1)] >= 0
            && busy[size_t(n + 1)] < kNoiseBusy)
            continue;
        // (Noise breaks off from the photo's unit above it; a photo's own
        // busy unit, an edge or a tuft, runs on from it across the boundary,
        // its steps inside it as steep as that one or steeper.)
        const int x0 = int(x * unitWidth), y = int(n / wide * unitHeight);
        const int x1 = std::min(image.width(), x0 + unitWidth);
        if (n / wide != shown && y >= 2 && y + 1 < image.height() && x1 > x0
            && BoundaryStepExcess(image, y, x0, x1) <= 0)
            continue;
        return n;
    }
    return -1;
}

// The most offset (PixelOffsetLevels) of the places within kNearbyPlaces
// units of unit AT, from FIRST to LAST (WIDE to a row, UNITWIDTH x
// UNITHEIGHT pixels), whose units on both sides measure
// (PixelOffsetLevelsOnBothSides): what the boundaries near AT read where
// AT's own sides are too few columns to tell an offset from an edge. -1
// where none of them measures so. ALIKE, where given, gets how far that
// most offset place's units on both sides are offset alike.
constexpr int64_t kNearbyPlaces = 4;

double NearbyMeasuredOffsetLevels(const QImage& image, int64_t wide, int unitWidth, int unitHeight, int64_t at,
                                  int64_t first, int64_t last, double* alike = nullptr)
{
    double most = -1;
    if (alike)
        *alike = -1;
    for (int64_t n = std::max(first, at - kNearbyPlaces); n <= std::min(last, at + kNearbyPlaces); ++n)
        if (const double sides = PixelOffsetLevelsOnBothSides(image, wide, unitWidth, unitHeight, n); sides >= 0) {
            const double levels = PixelOffsetLevels(image, wide, unitWidth, unitHeight, n, n);
            if (levels > most) {
                most = levels;
                if (alike)
                    *alike = sides;
            }
        }
    return most;
}

// The first unit of the rows of units that damage shown at unit AT (WIDE to
// a row) can lie in: the row kOutOfStepRows above AT's, from its start (the
// rows are bounded, not the units: damage at a row's start shown eight rows
// on near that row's end lies in those rows all the same).
int64_t OutOfStepRowsStart(int64_t at, int64_t wide)
{
    return wide <= 0 ? 0 : std::max<int64_t>(0, at / wide - kOutOfStepRows) * wide;
}

// The first row of units (WIDE to a row) lost to damage that begins at unit
// AT and spoils the units behind it: AT's own, unless AT lies in the last
// eighth of its row, whose few units show little of it over the row's
// width (the rows from the next are lost).
int64_t RowLostFrom(int64_t at, int64_t wide)
{
    return at / wide + ((wide - at % wide) * 8 < wide ? 1 : 0);
}

// A sequential scan S whose data codes more units than it has, where its
// tables code zeros as flat units: a run of zeros that coded the units left
// over is where the damage lies, as a run no coder writes is, where the
// colours behind it are offset by what is searched for (the data it
// replaced coded DC changes that the flat units lack; the photo's own flat
// stretches coded so offset nothing), or where nothing measures that (a
// run in the top row of units): the codes then tell the larger loss. The
// first such run above the rows the walk named is taken as a run of zeros,
// every row from its own off. (Zeros in a flat stretch that offset nothing
// shift units that look the same shifted: the place stays where the codes
// showed it. So too where the run's flat units fill the rest of the scan
// with the colour in front of it: that is the photo's own colour there as
// often as not, and no row below is off.)
void PlaceAtFlatZeroRun(const QImage& picture, int height, JpegScanSurvey::Scan& s)
{
    const int64_t wide = s.llUnitsWide;
    if (wide <= 0 || s.nUnitHeight <= 0 || s.llZerosAt >= 0 || s.llInStepFirst >= 0 || s.nBadFromRow < 0)
        return;
    for (const int64_t at : s.flatZeroRuns) {
        const int64_t row = RowLostFrom(at, wide);
        if (row * s.nUnitHeight >= s.nBadFromRow)
            break;
        const double levels = PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, at, at);
        if (levels >= 0 && levels < kSearchedOffset)
            continue;
        s.llZerosAt = at;
        s.nBadFromRow = int(std::min<int64_t>(height, row * s.nUnitHeight));
        s.nBadToRow = height;
        return;
    }
}

// Whether the rows of a scan found lost are only those of the rows of units
// that the span of damage whose codes fell back into step crosses (HEIGHT
// rows to the picture): a span in the last row of units reaches the bottom
// by itself, the rows below it being none, not the lower part lost.
bool InStepSpanAlone(const JpegScanSurvey::Scan& s, int height)
{
    if (s.llInStepFirst < 0 || s.llUnitsWide <= 0 || s.nUnitHeight <= 0)
        return false;
    const int64_t from = s.llInStepFirst / s.llUnitsWide * s.nUnitHeight;
    const int64_t to = std::min<int64_t>(height, (s.llInStepLast / s.llUnitsWide + 1) * s.nUnitHeight);
    return s.nBadFromRow == from && s.nBadToRow == to;
}

int Percent(int rows, int height)
{
    return height <= 0 ? 0 : std::max(1, (rows * 100 + height / 2) / height);
}

// A progressive photo none of whose scans that survive (whole, or up to
// where its data ends) first codes the lowest detail of its first
// component (luma; coefficient 1, the first step past the block means):
// each block of it shows as its mean with the finest detail alone, which
// puts every part of the picture off, not only its edges.
bool CoarseDetailLost(const JpegScanSurvey& survey)
{
    if (!survey.bProgressive)
        return false;
    for (const JpegScanSurvey::Scan& s : survey.scans)
        if (s.component == 0 && s.ah == 0 && s.ss <= 1 && s.se >= 1 && (s.bWhole || s.bCut))
            return false;
    return true;
}

// The mean step of the grey between neighbouring pixels, across and down,
// over a band of rows, above which the luma's lost coarse detail puts those
// rows off (kCoarseLossRows rows about each row). A decoder estimates that
// detail from the block means around, so what it misses is the detail of
// the photo itself: over decoded pictures without it, a band's mean step
// came to 0.8 to 1.3 times how far its rows were off, near 1 where they were
// off at all. A smooth sky loses next to nothing, foliage or a crowd much.
constexpr double kCoarseLossStepLevels = 6;
// (Where no scan of the luma's detail is left at all, the picture is the
// block means smoothed, which step far less than the photo: its rows were
// off by 2 to 4 times their steps.)
constexpr double kMeansOnlyStepLevels = 2.5;
constexpr int kCoarseLossRows = 16;
// That holds for a photo whose luma's quantizers come to a mean of
// kFineQuantizers (libjpeg's quality 90) or less. Coarser quantizers leave
// the detail the scans that survive hold, and so the picture's steps,
// smaller, while the coarse detail lost is as large: at kCoarseQuantizers
// (quality 70) and over, rows were off by some 1.5 times their steps, not 1
// (the threshold scaled by kCoarseQuantizersShare; linear between).
constexpr double kFineQuantizers = 12, kCoarseQuantizers = 30, kCoarseQuantizersShare = 2.0 / 3.0;

// The mean of the 64 quantizers of the table the first component of the
// frame in DATA uses (a JPEG's bytes up to its first scan); -1 unknown.
double FirstComponentQuantizerMean(const QByteArray& data)
{
    std::array<double, 4> means = {-1, -1, -1, -1};
    int table = -1;
    for (int p = 2; p + 4 <= data.size() && uchar(data[p]) == 0xFF;) {
        const int marker = uchar(data[p + 1]);
        const int length = (uchar(data[p + 2]) << 8) | uchar(data[p + 3]);
        if (marker == 0xDA || length < 2 || p + 2 + length > data.size())
            break;
        if (marker == 0xDB) {
            for (int q = p + 4; q < p + 2 + length;) {
                const int precision = uchar(data[q]) >> 4, id = uchar(data[q]) & 3;
                const int size = precision ? 128 : 64;
                if (q + 1 + size > p + 2 + length)
                    break;
                double sum = 0;
                for (int k = 0; k < 64; ++k)
                    sum += precision ? (uchar(data[q + 1 + 2 * k]) << 8) | uchar(data[q + 2 + 2 * k])
                                     : uchar(data[q + 1 + k]);
                means[size_t(id)] = sum / 64;
                q += 1 + size;
            }
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC
                   && length >= 11) {
            table = uchar(data[p + 11]) & 3;
        }
        p += 2 + length;
    }
    return table >= 0 ? means[size_t(table)] : -1;
}

// The share of kCoarseLossStepLevels for the photo whose luma's quantizers
// come to MEAN.
double QuantizerShare(double mean)
{
    if (mean <= kFineQuantizers)
        return 1;
    if (mean >= kCoarseQuantizers)
        return kCoarseQuantizersShare;
    return 1 - (1 - kCoarseQuantizersShare) * (mean - kFineQuantizers) / (kCoarseQuantizers - kFineQuantizers);
}

// The first row of PICTURE (a progressive photo decoded without the scans of
// its luma's coarse detail) whose band of rows steps by more than LEVELS,
// from which that loss shows; -1 for none.
int CoarseLossFromRow(const QImage& image, double levels)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB888);
    const int w = picture.width(), h = picture.height();
    if (w < 2 || h < 2)
        return -1;
    std::vector<double> steps(size_t(h), 0.0);
    std::vector<int> grey(static_cast<size_t>(w)), below(static_cast<size_t>(w));
    auto greyOf = [&picture, w](int r, std::vector<int>& g) {
        const uchar* p = picture.constScanLine(r);
        for (int x = 0; x < w; ++x)
            g[size_t(x)] = int(p[3 * x]) + int(p[3 * x + 1]) + int(p[3 * x + 2]);
    };
    greyOf(0, grey);
    for (int r = 0; r < h; ++r) {
        int64_t across = 0, down = 0;
        for (int x = 0; x + 1 < w; ++x)
            across += std::abs(grey[size_t(x + 1)] - grey[size_t(x)]);
        if (r + 1 < h) {
            greyOf(r + 1, below);
            for (int x = 0; x < w; ++x)
                down += std::abs(below[size_t(x)] - grey[size_t(x)]);
        }
        steps[size_t(r)] = double(across) / (3.0 * (w - 1)) + double(down) / (3.0 * w);
        grey.swap(below);
    }
    for (int r = 0; r < h; ++r) {
        const int from = std::max(0, r - kCoarseLossRows / 2), to = std::min(h, r + kCoarseLossRows / 2);
        double sum = 0;
        for (int k = from; k < to; ++k)
            sum += steps[size_t(k)];
        if (sum > levels * (to - from))
            return r;
    }
    return -1;
}

QString LossInWords(const JpegScanSurvey& survey, JpegPictureLoss& loss)
{
    QStringList words;
    const int height = survey.nHeight;
    if (survey.bProgressive) {
        int whole = 0; // the scans from the first that decode to their last block
        while (whole < int(survey.scans.size()) && survey.scans[size_t(whole)].bWhole)
            ++whole;
        bool cut = false;
        for (const JpegScanSurvey::Scan& s : survey.scans)
            cut = cut || s.bCut;
        // Scans cut short above damage: the rows below the cut lack what
        // they coded.
        int shortScans = 0;
        for (const JpegScanSurvey::Scan& s : survey.scans)
            shortScans += s.bCut && survey.nDetailCutRow > 0 && s.nBadFromRow == survey.nDetailCutRow ? 1 : 0;
        if (shortScans > 0 && survey.nDetailCutRow < height) {
            words << QStringLiteral("%1 of its scans survive only above row %2, the photo is blurred below it (the "
                                    "lower %3 %)")
                         .arg(shortScans)
                         .arg(survey.nDetailCutRow)
                         .arg(Percent(height - survey.nDetailCutRow, height));
        } else if (!survey.bComplete || cut) {
            const QString all = cut ? QStringLiteral(" whole") : QString();
            // (A first scan that survives only in part, scans behind it whole.)
            if (whole == 0 && survey.nWholeScans > 0 && survey.nScriptScans > 0)
                words << QStringLiteral("only %1 of its %2 scans survive whole, the photo is blurred")
                             .arg(survey.nWholeScans)
                             .arg(survey.nScriptScans);
            else if (whole == 0 && survey.nWholeScans > 0)
                words << QStringLiteral("only %1 scans survive whole, the photo's finer detail is lost (blurred)")
                             .arg(survey.nWholeScans);
            else if (whole == 0 && survey.nScriptScans > 0)
                words << QStringLiteral("only part of the first of its %1 scans survives, the photo is blurred")
                             .arg(survey.nScriptScans);
            else if (whole == 0)
                words << QStringLiteral("only part of its first scan survives, the photo is blurred");
            else if (survey.nScriptScans > 0 && survey.bScriptPrefix)
                words << QStringLiteral("only the first %1 of %2 scans survive%3, the photo is blurred")
                             .arg(whole)
                             .arg(survey.nScriptScans)
                             .arg(all);
            else if (survey.nScriptScans > 0)
                words << QStringLiteral("only %1 of its %2 scans survive%3, the photo is blurred")
                             .arg(survey.nWholeScans)
                             .arg(survey.nScriptScans)
                             .arg(all);
            else
                words << QStringLiteral("only %1 scans survive%2, the photo's finer detail is lost (blurred)")
                             .arg(survey.nWholeScans)
                             .arg(all);
            // (Where the repair measured what losing it does, in the rows
            // above the damage, the rows off it puts there; a share where
            // no row there is off would say more than is known.)
            if (CoarseDetailLost(survey) && survey.nCoarseMeasuredRows >= 0 && survey.nCoarseOffFromRow >= 0)
                words << QStringLiteral("its coarse detail is lost over the whole photo, which is off from row %1 (the "
                                        "lower %2 %)")
                             .arg(survey.nCoarseOffFromRow)
                             .arg(Percent(height - survey.nCoarseOffFromRow, height));
            else if (CoarseDetailLost(survey) && survey.nCoarseMeasuredRows >= 0)
                words << QStringLiteral("its coarse detail is lost over the whole photo");
            else if (CoarseDetailLost(survey))
                words << QStringLiteral("its coarse detail is lost over the whole photo (the lower 100 %)");
        }
        // Scans of detail whose data their tables do not decode show as noise.
        int noise = 0;
        for (const JpegScanSurvey::Scan& s : survey.scans)
            noise += s.ss > 0 && !s.bWhole && !s.bCut ? 1 : 0;
        if (noise > 0)
            words << QStringLiteral("%1 of its scans do not decode with their tables, noise lies over the photo")
                         .arg(noise);
    }
    // Where the DC values stop decoding, every colour below is off; where
    // restart intervals do, their band is lost (the grey at the bottom is
    // said apart).
    int dcFrom = -1, dcTo = -1, bandFrom = -1, bandTo = -1;
    // (The decoded picture offset from a row on where the DC values decode
    // whole: the same.)
    // (A sequential one: its scan whole.)
    bool dcWhole = survey.bProgressive || survey.scans.size() == 1;
    for (const JpegScanSurvey::Scan& s : survey.scans)
        dcWhole = dcWhole && !(s.ss == 0 && s.ah == 0 && (!s.bWhole || s.bCut));
    if (dcWhole && loss.nDcStepRow >= 0 && loss.nRows == height) {
        dcFrom = loss.nDcStepRow;
        dcTo = height;
    }
    for (const JpegScanSurvey::Scan& s : survey.scans) {
        // (A whole DC scan whose values are offset from a row on: the same.)
        // (A sequential one without restart intervals: its scan.)
        if ((survey.bProgressive ? s.ss == 0 && s.ah == 0 && s.bWhole : true) && s.nOffsetFromRow >= 0) {
            dcFrom = dcFrom < 0 ? s.nOffsetFromRow : std::min(dcFrom, s.nOffsetFromRow);
            dcTo = std::max(dcTo, s.nOffsetToRow);
        }
        // (A sequential scan whose data ends before its last unit: its rows
        // from the damage on are lost, also those the intervals behind a
        // gap fill in other places than their own, not only the grey.)
        if (s.bWhole || (s.bCut && survey.bProgressive) || s.nBadFromRow < 0)
            continue;
        if (survey.bProgressive && s.ss == 0 && s.ah == 0) {
            // (Codes that ran offset before they failed: the values are off
            // from where the picture's colours step, above the failure.)
            const int from = loss.nDcStepRow >= 0 && loss.nRows == height && s.nBadToRow >= height
                                 ? std::min(s.nBadFromRow, loss.nDcStepRow)
                                 : s.nBadFromRow;
            dcFrom = dcFrom < 0 ? from : std::min(dcFrom, from);
            dcTo = std::max(dcTo, s.nBadToRow);
        } else if (!survey.bProgressive) {
            bandFrom = bandFrom < 0 ? s.nBadFromRow : std::min(bandFrom, s.nBadFromRow);
            bandTo = std::max(bandTo, s.nBadToRow);
        }
    }
    // (With restart markers the DC values of the intervals behind start anew.)
    if (dcFrom >= 0 && dcTo >= height)
        words << QStringLiteral("the lower %1 % is in wrong colours").arg(Percent(height - dcFrom, height));
    else if (dcFrom >= 0)
        words << QStringLiteral("rows %1-%2 of %3 are in wrong colours").arg(dcFrom).arg(dcTo - 1).arg(height);
    // (The rows of a picture decoded at an eighth of its size are the
    // frame's in that scale.)
    const int lowerFrom = loss.nRows == height || height <= 0
                              ? loss.nRows - loss.nLowerRows
                              : int(int64_t(loss.nRows - loss.nLowerRows) * height / loss.nRows);
    if (bandFrom >= 0 && bandFrom < lowerFrom && (loss.nRows == height || bandTo >= lowerFrom)) {
        if (bandTo >= lowerFrom)
            loss.nLowerRows = loss.nRows - int(int64_t(bandFrom) * loss.nRows / height); // a lower part lost
        else
            words << QStringLiteral("rows %1-%2 of %3 are lost").arg(bandFrom).arg(bandTo - 1).arg(height);
    }
    return words.join(QStringLiteral("; "));
}

} // namespace

QByteArray WholeFurtherPicture(JpegByteReader& source, const MultiPictureIndex& index, size_t k,
                               const QString& workFile, int64_t* llAt)
{
    auto holds = [&](int64_t at, int64_t size) {
        return at > index.llSegment && at + size <= source.Size() && source.Word(at) == kMarkerSOI
               && source.Byte(at + 2) == 0xFF && source.Word(at + size - 2) == kMarkerEOI;
    };
    const MultiPictureEntry& e = index.entries[k];
    int64_t at = index.llHeader + e.llOffset;
    if (e.llOffset <= 0 || e.llSize < 4 || e.llSize > (int64_t(1) << 30))
        return QByteArray();
    if (!holds(at, e.llSize)) {
        int64_t best = -1;
        for (int64_t q = index.llSegment + index.llSegmentLength; q + e.llSize <= source.Size(); ++q) {
            q = source.Find(q, source.Size() - e.llSize + 1, 0xFF);
            if (q + e.llSize > source.Size())
                break;
            if (holds(q, e.llSize) && (best < 0 || std::abs(q - at) < std::abs(best - at)))
                best = q;
        }
        if (best < 0)
            return QByteArray();
        at = best;
    }
    QByteArray bytes(int(e.llSize), '\0');
    source.Read(at, reinterpret_cast<uint8_t*>(bytes.data()), size_t(bytes.size()));
    QFile work(workFile);
    const bool written =
        work.open(QIODevice::WriteOnly | QIODevice::Truncate) && work.write(bytes) == bytes.size() && work.flush();
    work.close();
    const bool whole = written && JpegOutputIsWhole(workFile);
    QFile::remove(workFile);
    if (whole && llAt)
        *llAt = at;
    return whole ? bytes : QByteArray();
}

QString KeepFurtherPictures(const QString& R, JpegByteReader& source, const MultiPictureIndex& index,
                            const QString& workFile)
{
    QByteArray pictures;
    for (size_t k = 1; k < index.entries.size(); ++k) {
        const QByteArray bytes = WholeFurtherPicture(source, index, k, workFile);
        if (bytes.isEmpty())
            return FurtherPictureName(index.entries[k], k) + QStringLiteral(" is damaged or lost");
        pictures += bytes;
    }
    if (pictures.isEmpty())
        return QString();
    QFile file(R);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray photo = file.readAll();
    file.close();
    auto be16 = [&](int at) { return at + 4 <= photo.size() ? (uchar(photo[at + 2]) << 8 | uchar(photo[at + 3])) : 0; };
    // Behind the start marker and the APP0 and APP1 segments; an index the
    // photo holds already goes.
    int insert = 2;
    while (insert + 4 <= photo.size() && uchar(photo[insert]) == 0xFF
           && (uchar(photo[insert + 1]) == 0xE0 || uchar(photo[insert + 1]) == 0xE1) && be16(insert) >= 2)
        insert += 2 + be16(insert);
    for (int at = 2; at + 8 <= photo.size() && uchar(photo[at]) == 0xFF && uchar(photo[at + 1]) != 0xDA
                     && uchar(photo[at + 1]) != 0xD9 && be16(at) >= 2;) {
        const int length = 2 + be16(at);
        if (uchar(photo[at + 1]) == 0xE2 && photo.mid(at + 4, 4) == QByteArray("MPF\0", 4)) {
            photo.remove(at, length);
            if (insert > at)
                insert -= length;
            continue;
        }
        at += length;
    }
    if (insert > photo.size())
        return QString();
    QByteArray segment(int(index.llSegmentLength), '\0');
    source.Read(index.llSegment, reinterpret_cast<uint8_t*>(segment.data()), size_t(segment.size()));
    const int64_t photoLength = int64_t(photo.size()) + segment.size();
    const int64_t header = insert + 8;
    auto put32 = [&](int64_t at, int64_t value) {
        const auto v = uint32_t(value);
        for (int b = 0; b < 4; ++b)
            segment[int(at) + b] = char(index.bBigEndian ? v >> (24 - 8 * b) : v >> (8 * b));
    };
    int64_t next = photoLength;
    for (size_t k = 0; k < index.entries.size(); ++k) {
        const int64_t entry = index.llEntries + 16 * int64_t(k);
        put32(entry + 4, k == 0 ? photoLength : index.entries[k].llSize);
        put32(entry + 8, k == 0 ? 0 : next - header);
        if (k > 0)
            next += index.entries[k].llSize;
    }
    photo.insert(insert, segment);
    photo += pictures;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(photo) != photo.size())
        return QStringLiteral("the pictures behind the photo cannot be written");
    return QString();
}

bool JpegOutputDecodes(const QString& strPath, int* width, int* height, JpegPictureLoss* loss)
{
    if (loss)
        *loss = JpegPictureLoss();
    if (width)
        *width = 0;
    if (height)
        *height = 0;
    QImageReader reader(strPath);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    // Only the rows that the scan data can fill are decoded.
    const DecodeBound bound = BoundByScanData(strPath);
    if (bound.bKnown && bound.bImpossible)
        return false;
    const bool clipped = bound.bKnown && size.isValid() && bound.nRows < size.height();
    QSize decoded = size;
    if (clipped) {
        // A multiple of eight in each direction, so that the decoder can still scale by eight.
        decoded = QSize(size.width() >= 8 ? size.width() / 8 * 8 : size.width(), std::max(1, bound.nRows));
        reader.setClipRect(QRect(QPoint(0, 0), decoded));
    }
    const bool large = size.isValid() && qint64(decoded.width()) * decoded.height() > qint64(25) * 1000 * 1000;
    // Rounded down, so that the picture is at least eight times the size in
    // each direction and the decoder scales by eight itself (rounded up, it
    // decoded at a seventh and scaled the gigabyte down afterwards).
    if (large)
        reader.setScaledSize(QSize(std::max(1, decoded.width() / 8), std::max(1, decoded.height() / 8)));
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    if (loss) {
        // (A grey sequential photo's MCU is one block.)
        const bool look = !bound.bRestarts && !large && !clipped;
        const int mcu = !bound.bProgressive && bound.nComponents == 1 ? 8 : 0;
        MeasureLoss(image, bound.nComponents, *loss, look ? std::max(mcu, bound.nMcuWidth) : 0,
                    look ? std::max(mcu, bound.nMcuHeight) : 0, !bound.bProgressive);
        // Where data is lost (the grey shows it), what is shown below the
        // data that decodes with the photo's tables is not the photo either.
        const double share = loss->nGreyRows > 0 ? JpegDecodableShare(strPath) : -1;
        if (share >= 0 && share < 1)
            loss->nLowerRows = std::max(loss->nLowerRows, loss->nRows - int(share * loss->nRows));
    }
    if (width)
        *width = large || clipped ? size.width() : image.width();
    if (height)
        *height = large || clipped ? size.height() : image.height();
    return true;
}

namespace {

// The decoded picture of a sequential photo of up to 25 megapixels, for the
// measures of its blocks; a null one for any other (BOUND gets its shape).
QImage SequentialPicture(const QString& strPath, DecodeBound& bound)
{
    bound = BoundByScanData(strPath);
    QImageReader reader(strPath);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!bound.bKnown || bound.bProgressive || !size.isValid()
        || qint64(size.width()) * size.height() > qint64(25) * 1000 * 1000)
        return QImage();
    return reader.read().convertToFormat(QImage::Format_RGB888);
}

} // namespace

bool JpegRowsOfMcusJoin(const QString& strPath)
{
    DecodeBound bound;
    const QImage image = SequentialPicture(strPath, bound);
    if (image.isNull())
        return true;
    const int step = bound.nComponents == 1 ? 8 : bound.nMcuHeight;
    // The mean step between the pixel rows on either side of each edge
    // between two rows of MCUs, and between the rows next to it inside them.
    double across = 0, inside = 0;
    int edges = 0;
    auto rowStep = [&image](int y) {
        const uchar* a = image.constScanLine(y);
        const uchar* b = image.constScanLine(y + 1);
        int64_t sum = 0;
        for (int x = 0; x < image.width() * 3; ++x)
            sum += std::abs(int(a[x]) - int(b[x]));
        return double(sum) / (image.width() * 3);
    };
    for (int y = step; step >= 2 && y + 1 < image.height(); y += step) {
        across += rowStep(y - 1);
        inside += (rowStep(y - 2) + rowStep(y)) / 2;
        ++edges;
    }
    if (edges < 2)
        return true;
    across /= edges;
    inside /= edges;
    // (The photos of the test data step 1.0 to 1.15 times as much across
    // the edges as beside them; one decoded 450 pixels wide for 600 steps
    // 4.4 times as much.)
    return across <= 2 * inside || across <= inside + 4;
}

double JpegBlockEdgeBalance(const QString& strPath)
{
    DecodeBound bound;
    const QImage image = SequentialPicture(strPath, bound);
    if (image.isNull())
        return -1;
    const int wide = image.width() / 8, high = image.height() / 8;
    if (wide < 4 || high < 4)
        return -1;
    // The luma of a pixel; each block's mean and whether a pixel of it is
    // clipped (its colours then say nothing of the steps).
    auto at = [&image](int x, int y) {
        const uchar* rgb = image.constScanLine(y) + 3 * x;
        return 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
    };
    std::vector<double> mean(size_t(wide) * size_t(high), 0);
    std::vector<char> clipped(mean.size(), 0);
    for (int y = 0; y < high * 8; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < wide * 8; ++x) {
            const uchar* rgb = line + 3 * x;
            const size_t b = size_t(y / 8) * size_t(wide) + size_t(x / 8);
            mean[b] += at(x, y) / 64;
            for (int c = 0; c < 3; ++c)
                clipped[b] = char(clipped[b] | (rgb[c] == 0 || rgb[c] == 255));
        }
    }
    // Across the edge between block L and block R, at pixels a b | c d:
    // the means step by dm, the detail by (c - b) - dm; the pixels beside
    // the edge step by s. The factor f on dm that makes f * dm + detail
    // step as s does, fitted over the edges by least squares, in bands of
    // rows of blocks: the median of the bands leaves out those where the
    // blocks beside each other are not neighbours in the photo (where a
    // shifted picture's rows wrap, where its lost part begins).
    const int bands = std::min(8, high / 2);
    std::vector<double> factors;
    for (int band = 0; band < bands; ++band) {
        double num = 0, den = 0;
        int64_t edges = 0;
        auto edge = [&](double l, double r, double a, double b, double c, double d) {
            const double dm = r - l;
            const double detail = (c - b) - dm;
            const double s = ((b - a) + (d - c)) / 2;
            num += dm * (s - detail);
            den += dm * dm;
        };
        for (int by = high * band / bands; by < high * (band + 1) / bands; ++by)
            for (int bx = 0; bx < wide; ++bx) {
                const size_t k = size_t(by) * size_t(wide) + size_t(bx);
                if (clipped[k])
                    continue;
                if (bx > 0 && !clipped[k - 1]) {
                    ++edges;
                    for (int i = 0; i < 8; ++i) {
                        const int x = bx * 8, y = by * 8 + i;
                        edge(mean[k - 1], mean[k], at(x - 2, y), at(x - 1, y), at(x, y), at(x + 1, y));
                    }
                }
                if (by > 0 && !clipped[k - size_t(wide)]) {
                    ++edges;
                    for (int i = 0; i < 8; ++i) {
                        const int x = bx * 8 + i, y = by * 8;
                        edge(mean[k - size_t(wide)], mean[k], at(x, y - 2), at(x, y - 1), at(x, y), at(x, y + 1));
                    }
                }
            }
        // (A flat band's means hardly step: nothing to tell by.)
        if (edges >= 16 && den >= double(edges) * 8)
            factors.push_back(num / den);
    }
    if (factors.size() < 3)
        return -1;
    std::sort(factors.begin(), factors.end());
    const size_t half = factors.size() / 2;
    return factors.size() % 2 ? factors[half] : (factors[half - 1] + factors[half]) / 2;
}

namespace {

// Whether a step of the DC values along row of units ROW of a photo of
// HEIGHT rows (the codes in step, S its one scan) begins in the row's last
// units, so that the row is as it was over its width: in a photo of at
// most kFewUnitRows rows of units, the row's last units break off from the
// row above by less than a row off shows (kSureOffset), the next row by
// kSureOffset or more and three times as much. A DC offset from column k
// of the row on breaks the row off across its upper boundary from k to its
// end, the next across its upper boundary before k, each as far as the
// offset over those columns: the next breaking off three times as much
// puts k in the row's last quarter. (A 64-row photo's last unit of eleven,
// offset by over 50 levels: the row 5 to 7 levels off, reading 7.0, the
// next 36.8.) So too where the row's first row of pixels, its mean over
// the whole width, breaks off from the row above by less than shows
// (kSeenOffset), its last units by less than that as well, while the next
// row's first row of pixels breaks off so by kSureOffset or more
// (RowMeanBreakLevels): an offset of the colour differences, one channel
// up and another down, over a row's last three units of eleven breaks the
// next row off across its columns before them, which its last units'
// measure, taken from the row's end, reads little of (3.9 where the mean
// over the width read 13.5, the rows from the next 16 levels off and the
// row itself 4); an offset from the row's start would break the row
// itself off over its width.
bool LateStepInRow(const QImage& image, const JpegScanSurvey::Scan& s, int height, int64_t row)
{
    if (s.nUnitHeight <= 0 || (height + s.nUnitHeight - 1) / s.nUnitHeight > kFewUnitRows
        || (row + 2) * s.nUnitHeight > height)
        return false;
    const double here = RowEndBreakLevels(image, s.nUnitWidth, s.nUnitHeight, row);
    const double next = RowEndBreakLevels(image, s.nUnitWidth, s.nUnitHeight, row + 1);
    if (here >= 0 && here < kSureOffset && next >= kSureOffset && next >= 3 * here)
        return true;
    const double hereMean = RowMeanBreakLevels(image, int(row * s.nUnitHeight));
    return here >= 0 && here < kSeenOffset && hereMean >= 0 && hereMean < kSeenOffset
           && RowMeanBreakLevels(image, int((row + 1) * s.nUnitHeight)) >= kSureOffset;
}

} // namespace

void DescribeJpegLoss(const QString& strPath, JpegPictureLoss& loss)
{
    loss.strLost.clear();
    JpegScanSurvey survey;
    if (loss.nRows <= 0 || !SurveyJpegScans(strPath, survey))
        return;
    // Damage whose codes fell back into step: the rows below it are lost
    // as well where the picture's colours behind it are offset. Where the
    // damage's start is not known, the codes having shown it only later,
    // it is the place above from which the colours are offset most.
    QImage picture;
    auto decoded = [&]() -> const QImage& {
        if (picture.isNull() && loss.nRows == survey.nHeight) {
            QImageReader reader(strPath);
            reader.setDecideFormatFromContent(true);
            picture = reader.read().convertToFormat(QImage::Format_RGB888);
        }
        return picture;
    };
    // A step of the decoded picture's colours along a row of MCUs, with no
    // sign of damage in the codes, that offsets the colours below by less
    // than a viewer sees: the rows below are as they were, not in wrong
    // colours (the output is the photo as it came). (Where the codes show
    // damage below, such a step can still be where it began.)
    if (!survey.bProgressive && survey.scans.size() == 1 && loss.nDcStepRow >= 0 && loss.nRows == survey.nHeight) {
        const JpegScanSurvey::Scan& s = survey.scans.front();
        if (s.bWhole && s.nBadFromRow < 0 && s.llUnitsWide > 0 && s.nUnitHeight > 0
            && decoded().height() == survey.nHeight) {
            const int64_t row = loss.nDcStepRow / s.nUnitHeight;
            const double levels = SeenStepOffsetLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, row);
            // (The step's row is off only as far as it shows over its
            // width: one that begins far across it leaves it as it was.)
            if (levels >= 0 && levels < kViewedOffset)
                loss.nDcStepRow = -1;
            else if (loss.nDcStepRow % s.nUnitHeight == 0 && LateStepInRow(picture, s, survey.nHeight, row))
                loss.nDcStepRow = int(std::min<int64_t>(survey.nHeight, (row + 1) * s.nUnitHeight));
            else if (loss.nDcStepRow % s.nUnitHeight == 0)
                loss.nDcStepRow = int(std::min<int64_t>(
                    survey.nHeight,
                    FirstRowShownOff(picture, s.nUnitWidth, s.nUnitHeight, row, row + 1) * s.nUnitHeight));
        }
    }
    // (So too in a progressive photo whose scans all decode whole with no
    // sign of damage: a changed bit of a DC difference in its first scan
    // offsets the values behind it, and a step under what a viewer sees
    // leaves the rows below within a few levels of the photo.)
    if (survey.bProgressive && loss.nDcStepRow >= 0 && loss.nRows == survey.nHeight) {
        bool quiet = true;
        for (const JpegScanSurvey::Scan& s : survey.scans)
            quiet = quiet && s.bWhole && !s.bCut && s.nBadFromRow < 0 && s.nOffsetFromRow < 0;
        const DecodeBound bound = quiet ? BoundByScanData(strPath) : DecodeBound();
        if (quiet && bound.nMcuWidth > 0 && bound.nMcuHeight > 0 && decoded().height() == survey.nHeight) {
            const int64_t wide = (int64_t(survey.nWidth) + bound.nMcuWidth - 1) / bound.nMcuWidth;
            const double levels =
                SeenStepOffsetLevels(picture, wide, bound.nMcuWidth, bound.nMcuHeight, loss.nDcStepRow / bound.nMcuHeight);
            if (levels >= 0 && levels < kViewedOffset)
                loss.nDcStepRow = -1;
        }
    }
    for (JpegScanSurvey::Scan& s : survey.scans)
        if (!survey.bProgressive && !s.flatZeroRuns.empty() && decoded().height() == survey.nHeight)
            PlaceAtFlatZeroRun(picture, survey.nHeight, s);
    // (The scans whose lower part a shift's seam placed.)
    std::vector<char> seamPlaced(survey.scans.size(), 0);
    // Damage that shifted the units behind it: where the picture shows the
    // shift beginning, before the place where the codes showed being out of
    // step (the place the scan walk gave is a guess where none did).
    for (JpegScanSurvey::Scan& s : survey.scans) {
        // (Data cut off before its last row of units is no shift: its rows are grey.)
        if (s.llUnitsLeftOver == 0 || s.llInStepFirst >= 0 || s.nBadFromRow < 0 || s.nUnitHeight <= 0
            || (s.bCut && s.nBadFromRow + 2 * s.nUnitHeight < survey.nHeight) || decoded().height() != survey.nHeight)
            continue;
        const int64_t upTo = s.llOutOfStepAt >= 0 ? s.llOutOfStepAt + 1 : s.llUnits;
        int64_t from =
            PixelShiftedFrom(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnits, s.llUnitsLeftOver, upTo);
        // (A row of units that looks the same shifted tells no shift: the
        // place found there is the picture's own texture; nor does one above
        // a run of zeros, where the damage lies.)
        if (from >= 0
            && (ShiftedRowLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnits, s.llUnitsLeftOver,
                                 from / s.llUnitsWide)
                    < kShownShift
                || (s.llZerosAt >= 0 && from / s.llUnitsWide < s.llZerosAt / s.llUnitsWide)))
            from = -1;
        const bool shiftSeen = from >= 0;
        // A start that the DC values' steps guessed is one where the picture
        // breaks off there (across the boundary above its row of units or,
        // from a unit inside it, the one below); else the rows from the
        // first row below it where the picture does, up to where the codes
        // showed the damage (else the last row, or where the data ran out),
        // are lost, those above being the photo's.
        const int64_t guessed = int64_t(s.nBadFromRow / s.nUnitHeight) * s.llUnitsWide;
        const double breaks =
            s.bBadFromGuessed ? std::max(
                PictureBreakLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, guessed),
                PictureBreakLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, guessed + s.llUnitsWide))
                              : -1;
        bool fellBack = false; // from is where the codes showed the damage, or the data's end
        if (from < 0 && breaks >= 0 && breaks < kSeenOffset) {
            from = s.llOutOfStepAt >= 0    ? s.llOutOfStepAt
                   : s.llUnitsLeftOver > 0 ? s.llUnits - s.llUnitsWide
                                           : s.llUnits + s.llUnitsLeftOver;
            fellBack = true;
            for (int64_t at = guessed + s.llUnitsWide; at + s.llUnitsWide <= from; at += s.llUnitsWide)
                if (PictureBreakLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, at) >= kSeenOffset) {
                    from = at;
                    fellBack = false;
                    break;
                }
        }
        const int64_t fellBackTo = fellBack ? from : -1;
        // Where nothing placed the damage (no shift the picture shows, no
        // guess it confirms, no run of zeros), the place the walk gave is
        // only where the codes showed it, or the data's end: where the
        // picture does not break off there (across the boundary above its
        // row of units or the one below), the damage lies above, where the
        // picture breaks off most (up to kOutOfStepRows rows of units above
        // where the codes showed being out of step, else up to the scan's
        // start).
        const bool nothingPlaced = from < 0;
        // (Nor does the data's end, where the walk gave only that place, the
        // codes showing the damage nowhere before it, and the picture breaks
        // off at no boundary of rows up to there.)
        const bool onlyDataEnd = fellBack && s.llUnitsLeftOver < 0 && from >= s.llUnits + s.llUnitsLeftOver;
        if (s.llZerosAt < 0 && (fellBack || (from < 0 && breaks < 0))) {
            const int64_t wide = s.llUnitsWide;
            const int64_t walked = fellBack ? from / wide : s.nBadFromRow / s.nUnitHeight;
            const int64_t top = s.llOutOfStepAt >= 0 ? s.llOutOfStepAt / wide - kOutOfStepRows : 1;
            // (Nor is a start the DC values' steps guessed, where the picture
            // does not break off, a bound: the codes decode on out of step for
            // rows before the DC values step, so the damage can lie as many
            // rows above the guess.)
            const int64_t breakTop = s.bBadFromGuessed ? std::min(top, guessed / wide - kOutOfStepRows) : top;
            // (In a photo a few rows of units high, where that row is the last
            // one with a boundary above it, which the measure of a place
            // inside a row does not take, the break across that boundary
            // over the whole width: otherwise a photo's own edge along a
            // boundary above, the steepest, is taken for the damage's start
            // (the bottom edge of a graphic's boxes, two rows of units above
            // rows 33 levels off). Not where the picture holds less than
            // half of that row, whose few rows of pixels a photo's own steep
            // change of colour down its last rows breaks off as well.)
            const int64_t unitRowsAll = (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight;
            const bool fewRows = unitRowsAll <= kFewUnitRows;
            const double lastRowBreak = ShortLastUnitRow(survey.nHeight, s.nUnitHeight, walked)
                                            ? -1
                                            : LastRowBreakLevels(picture, s.nUnitHeight, walked);
            // (So too where the walk's row is the one above that last row:
            // the break across the boundary below the walk's row, which the
            // measure of the rows from a row's start does not take there, is
            // the damage's in the row the codes showed it in or the next,
            // not a graphic's edge further up (the boxes' bottom edge, two
            // rows of units above where the codes showed being out of step,
            // the rows between as they were).)
            const double nextRowBreak = fewRows && walked + 2 == unitRowsAll
                                                && !ShortLastUnitRow(survey.nHeight, s.nUnitHeight, walked + 1)
                                            ? LastRowBreakLevels(picture, s.nUnitHeight, walked + 1)
                                            : -1;
            bool walkedBreaks = PictureBreakAbove(picture, wide, s.nUnitWidth, s.nUnitHeight, walked, walked + 1) >= 0
                                || (fewRows && (lastRowBreak >= kSeenOffset || nextRowBreak >= kSeenOffset));
            int64_t at =
                walkedBreaks ? -1 : PictureBreakPlace(picture, wide, s.nUnitWidth, s.nUnitHeight, breakTop, walked);
            // (So too in a larger photo, where that last row breaks off over
            // the whole width by what a row off shows and by twice what the
            // place found above does: that place is a photo's own edge
            // along a boundary of rows (a counter's top read 6.7 where the
            // last row, the damage's noise from a third of the way along it,
            // broke off by 31).)
            if (!fewRows && at >= 0 && lastRowBreak >= kSureOffset
                && lastRowBreak >= 2 * PictureBreakLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, at)) {
                walkedBreaks = true;
                at = -1;
            }
            // (Nor where it breaks off in those rows: the damage can lie
            // further up, the codes out of step decoding on for more rows, a
            // shift hidden where the picture is smooth. Codes that fell out
            // of step leave the DC values behind them offset as well, alike
            // on both sides of the place they began at: taken up to the
            // scan's start where well beyond what a photo's own edges show.)
            double offset = -1;
            const int64_t offsetAt = walkedBreaks || at >= 0
                                         ? -1
                                         : MostOffsetAlikePlace(picture, wide, s.nUnitWidth, s.nUnitHeight,
                                                                std::min(top, walked) * wide, &offset);
            // (Nor a place found more than two rows of units above the row
            // the walk gave, in a photo more than a few rows of units high
            // and more than eight units wide, where the seam of the shift
            // that the data's end tells (PixelSeamLostRow, faint) does not
            // begin there: codes out of step from that place would have
            // shifted every unit behind it by the units the data lacks or
            // holds over, and the seam would run down the rows from there.
            // Where the seam begins at the walk's row or the next one, or
            // shows nowhere while the codes showed the damage only in the
            // last row of units (the data ending some units short, that row
            // breaking off a little itself with the damage's noise), the
            // place is a photo's own edge along a boundary of rows (a
            // counter's top, read 6.7 to 10.7 levels, or 44 offset alike on
            // both sides). Not in a photo eight units wide or fewer, whose
            // shifted rows read alike.)
            const int64_t unitRows = (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight;
            const bool farAbove = (at >= 0 && at / wide + 2 < walked)
                                  || (at < 0 && offset >= kFarSearchedOffset && offsetAt >= 0
                                      && offsetAt / wide + 2 < walked);
            if (!fewRows && wide > 8 && farAbove) {
                const int64_t seam = PixelSeamLostRow(picture, wide, s.nUnitWidth, s.nUnitHeight,
                                                      s.llUnitsLeftOver, s.llOutOfStepAt, true);
                const bool lastRowAlone = seam < 0 && walked + 1 == unitRows && s.llUnitsLeftOver < 0
                                          && lastRowBreak >= kShownNothing;
                if (lastRowAlone || (seam >= walked && seam <= walked + 1)) {
                    at = -1;
                    offset = -1;
                }
            }
            if (at >= 0)
                from = at;
            else if (offset >= kFarSearchedOffset)
                from = offsetAt;
        }
        if (from >= 0)
            s.nBadFromRow = int(std::min<int64_t>(survey.nHeight, from / s.llUnitsWide * s.nUnitHeight));
        // (In a photo of a few rows of units, where the damaged codes left
        // noise above the place found, the damage began there: the
        // picture's measures of a shift want rows above and below. Where
        // the noise lies in the row named, the codes having shown the
        // damage in it too, the row is lost as from its noise: the lower
        // part is from the next where that lies in the row's last eighth.)
        if (s.llZerosAt < 0) {
            const int64_t noise = FirstNoiseUnit(
                picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, OutOfStepRowsStart(upTo - 1, s.llUnitsWide),
                upTo - 1, s.llOutOfStepAt >= 0 && s.llUnitsWide > 0 ? s.llOutOfStepAt / s.llUnitsWide : -1);
            if (noise >= 0) {
                const int64_t lost = RowLostFrom(noise, s.llUnitsWide) * s.nUnitHeight;
                const int64_t row = noise / s.llUnitsWide;
                const bool own = s.llOutOfStepAt >= 0 && s.llOutOfStepAt / s.llUnitsWide == row
                                 && s.nBadFromRow == row * s.nUnitHeight;
                s.nBadFromRow =
                    int(std::min<int64_t>(survey.nHeight, own ? lost : std::min<int64_t>(s.nBadFromRow, lost)));
                s.bBadFromNoise = true;
                s.llNoiseRunAt = NoiseRunStart(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, noise);
            }
        }
        // (Where nothing shows the place, a shift from the first row of units
        // on shows only as the seam of the units it moved to the next row's
        // start, also where the picture breaks off lower down.)
        int64_t seamed = -1;
        if (nothingPlaced) {
            seamed = PixelSeamLostRow(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnitsLeftOver,
                                      s.llOutOfStepAt);
            if (seamed >= 0) {
                s.nBadFromRow = std::min(s.nBadFromRow, int(seamed * s.nUnitHeight));
                seamPlaced[size_t(&s - survey.scans.data())] = 1;
            }
        }
        // (Nor, also where the place is only the data's end, the codes
        // showing the damage nowhere, does the seam of a shift that begins
        // below a flat top show in every row: where it shows as one of its
        // rows' steepest boundaries, the rows from where the shift shows are
        // lost. So too where the codes showed it in a row the picture can
        // measure (one with a boundary below) but the picture placed it
        // nowhere in the rows above: a shift under a flat top breaks off
        // nowhere, and the codes ran on out of step from there.)
        const bool unplacedAbove = from < 0 && s.llOutOfStepAt >= 0
                                   && PictureBreakLevels(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight,
                                                         s.llOutOfStepAt / s.llUnitsWide * s.llUnitsWide)
                                          >= 0;
        int64_t off = -1;
        if (seamed < 0 && (nothingPlaced || fellBack) && (s.llOutOfStepAt < 0 || unplacedAbove)) {
            off = SeamShiftedOffRow(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnits,
                                    s.llUnitsLeftOver);
            if (off >= 0) {
                s.nBadFromRow = std::min(s.nBadFromRow, int(off * s.nUnitHeight));
                seamPlaced[size_t(&s - survey.scans.data())] = 1;
            }
        }
        // (Damage in the top row of units shifts every row below alike: no
        // row shows where it begins, the picture is off from the top. Not
        // where the picture showed the shift's start, nor broke off at the
        // place the DC values' steps guessed.)
        if (!shiftSeen && !(s.bBadFromGuessed && breaks >= kSeenOffset) && s.nBadFromRow > 0
            && s.nBadToRow >= survey.nHeight
            && ShiftedFromTop(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnitsLeftOver,
                              s.nBadFromRow / s.nUnitHeight))
            s.nBadFromRow = 0;
        // (In a photo a few rows of units high, a shift placed at the
        // second row's start, whose seam runs down every row from there,
        // can have begun in the top row, which has no row above to show
        // it: where the boundary below the top row shows the top row's
        // last units shifted like the rows below, the damage lies in the
        // top row, and every row is off (the seam sought down every row,
        // not only below a top tenth). Not where the shift began in the
        // top row's last eighth, whose few units show little of it.)
        if (s.nBadFromRow == s.nUnitHeight && s.nBadToRow >= survey.nHeight && s.llZerosAt < 0
            && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows
            && ShiftedFromTop(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnitsLeftOver,
                              survey.nHeight)) {
            const int64_t column =
                TopRowShiftColumn(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnitsLeftOver);
            if (column > 0 && RowLostFrom(column - 1, s.llUnitsWide) == 0)
                s.nBadFromRow = 0;
            // (Nor does that boundary tell where the damage lies at the
            // top row's start: the units it garbled there meet the units
            // below them as noise, and the photo's shifted units behind
            // them their own, which the photo's texture can hide. The
            // garbled units' edge with the units behind tells it.)
            else if (column < 0
                     && TopRowStartGarbled(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnitsLeftOver))
                s.nBadFromRow = 0;
        }
        // (Where neither seam measure placed it, nor a shift from the top
        // row, and the data ran out before its last units, the seam can fade
        // in the smooth rows and lack in the last: the rows from where it
        // shows in nearly every row down are lost, also where the place was
        // only the data's end. So too where the place is only the one the
        // search fell back to (where the codes showed being out of step, or
        // the last row of units where the data held units beyond the last),
        // the picture breaking off at no boundary above it: a seam that
        // begins below a flat top, or that fades in the textured rows
        // further down (a hedge, a lawn), is the shift's, which no break
        // across a boundary of rows shows, the units going on from those
        // above.)
        const bool onlyFellBack = fellBack && from == fellBackTo && s.llUnitsLeftOver != 0;
        if (seamed < 0 && off < 0 && s.nBadFromRow > 0
            && ((s.llUnitsLeftOver < 0 && (nothingPlaced || onlyDataEnd)) || onlyFellBack)) {
            int64_t faint = onlyDataEnd ? PixelSeamLostRow(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight,
                                                           s.llUnitsLeftOver, s.llOutOfStepAt)
                                        : -1;
            if (faint < 0)
                faint = PixelSeamLostRow(picture, s.llUnitsWide, s.nUnitWidth, s.nUnitHeight, s.llUnitsLeftOver,
                                         s.llOutOfStepAt, true);
            if (faint >= 0) {
                s.nBadFromRow = std::min(s.nBadFromRow, int(faint * s.nUnitHeight));
                seamPlaced[size_t(&s - survey.scans.data())] = 1;
            }
        }
        // Where every row of units below the one the codes showed being out
        // of step in differs from itself shifted back by less than shows,
        // and no place above there offsets the colours
        // behind it (a flat picture), the rows below are as they were: the
        // rows from the damage to there are lost, not the lower part.
        const int64_t wide = s.llUnitsWide;
        const int64_t firstRow = s.nBadFromRow / s.nUnitHeight;
        const int64_t lastRow = s.llOutOfStepAt >= 0 ? s.llOutOfStepAt / wide + 1 : -1;
        const int64_t rows = (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight;
        if (s.bCut || lastRow < firstRow || lastRow + 1 >= rows || s.nBadToRow < survey.nHeight)
            continue;
        // (Only where some row below measures: a row none of whose units has
        // a unit as many units on as the shift within the data tells
        // nothing, and where the data ran out that many units short, every
        // row from the codes' row down to the grey can be such a one. Behind random bytes that left
        // the data 119 units short of a 7-unit-wide photo's end, no row
        // between measured, and every one of them was black. Not where the
        // rows that hold data below are two rows of units or fewer: the
        // last units of the data never measure, and behind zeros near a
        // photo's foot those rows were as they were.)
        const int64_t dataRows = s.llUnitsLeftOver < 0 ? (s.llUnits + s.llUnitsLeftOver + wide - 1) / wide : rows;
        bool seen = false, measured = false;
        for (int64_t r = lastRow + 1; r < rows && !seen; ++r) {
            const double shown =
                ShiftedRowLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llUnits, s.llUnitsLeftOver, r);
            measured = measured || shown >= 0;
            seen = shown >= kShownShift;
        }
        seen = seen || (!measured && dataRows - (lastRow + 1) > 2);
        for (int64_t at = 0; at <= std::min(s.llUnits - 1, (lastRow + 1) * wide - 1) && !seen;
             at += std::max<int64_t>(1, wide / 32))
            seen = PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, at, at) >= kSearchedOffset;
        // (Nor where the codes showed being out of step in the first units
        // of the top row, where no offset measures: the damage lies there or
        // before, and the DC values it offset from there on cross no
        // boundary with units before them, so that the picture shows the
        // offset nowhere.)
        seen =
            seen
            || (s.llOutOfStepAt >= 0 && s.llOutOfStepAt < wide
                && PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llOutOfStepAt, s.llOutOfStepAt) < 0);
        // (Nor where the picture breaks off across a boundary inside those
        // rows and runs on unbroken across the one below them: the rows
        // below go on from the broken-off ones, not from the photo's, off by
        // as much as it breaks off there; by less than a row off to a viewer
        // shows, kSureOffset, or with the colours behind it offset by less
        // than what shows, they are as they were.)
        const int64_t broken = PictureBreakAbove(picture, wide, s.nUnitWidth, s.nUnitHeight, firstRow + 1, lastRow);
        seen = seen
               || (broken >= 0
                   && PictureBreakLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, broken) >= kSureOffset
                   && BreakOffsetsRowsBelow(picture, wide, s.nUnitWidth, s.nUnitHeight, firstRow + 1, lastRow)
                   && PictureBreakAbove(picture, wide, s.nUnitWidth, s.nUnitHeight, lastRow + 1, lastRow + 1) < 0);
        if (seen)
            continue;
        s.nBadToRow = int(std::min<int64_t>(survey.nHeight, (lastRow + 1) * s.nUnitHeight));
        // (Data that ran out before the last units leaves those grey: the
        // lower part from their row is lost. Not the rows from where the
        // first scan's data stops decoding with its tables, in the band:
        // those below it are as they were.)
        const int lacking =
            s.llUnitsLeftOver >= 0
                ? 0
                : survey.nHeight
                      - int(std::min<int64_t>(survey.nHeight, (s.llUnits + s.llUnitsLeftOver) / wide * s.nUnitHeight));
        if (loss.nRows == survey.nHeight)
            loss.nLowerRows = &s == &survey.scans.front() ? lacking : std::max(loss.nLowerRows, lacking);
    }
    // (Where the repair put the DC offset behind the damage right, the rows
    // the codes showed damaged are lost, not those below.)
    // (The damage lies in the row of the first MCU that carried the offset,
    // or in the one above where that MCU starts its row.)
    const int64_t levelled = survey.scans.size() == 1 ? JpegDcOffsetLevelled(strPath) : -1;
    for (JpegScanSurvey::Scan& s : survey.scans) {
        // (Also where the offset put right was the damage's one sign, DC
        // values beyond a picture's range: the walk then finds none.)
        if (levelled >= 0 && s.llUnitsWide > 0 && s.nUnitHeight > 0) {
            const int64_t first = std::max<int64_t>(0, levelled / s.llUnitsWide - (levelled % s.llUnitsWide == 0 ? 1 : 0));
            const int from = int(std::min<int64_t>(survey.nHeight, first * s.nUnitHeight));
            const int to = int(std::min<int64_t>(survey.nHeight, (levelled / s.llUnitsWide + 1) * s.nUnitHeight));
            s.nBadFromRow = s.nBadFromRow < 0 ? from : std::min(s.nBadFromRow, from);
            // (Unless the seam of the DC values behind the damage, read
            // again from the output, still steps by twice what a row off to
            // a viewer shows: the offset was put right only in part, and the
            // rows below stay off by what is left (a 4:1:1 photo's rows
            // came back 31 levels off, the seam reading 18). Less can be the
            // photo's own edges along the seam: it read 8.9 where no row was
            // off. Not in a photo a few rows of units high, whose seams tell
            // only that the rows below are as they were.)
            const bool fewRows = (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows;
            const bool partly = !fewRows && JpegDcOffsetBehindDamageLevels(strPath) >= 2 * kSureOffset;
            s.nBadToRow = partly ? survey.nHeight : std::max(s.nBadToRow, to);
            s.bWhole = false;
            continue;
        }
        if (s.llInStepFirst < 0 || (s.nBadToRow >= survey.nHeight && !InStepSpanAlone(s, survey.nHeight)))
            continue;
        decoded();
        if (picture.height() != survey.nHeight) {
            s.nBadToRow = survey.nHeight;
            continue;
        }
        const int64_t wide = s.llUnitsWide;
        double levels = -1;
        int64_t from = s.llInStepFirst;
        int64_t noiseAt = -1; // the damage's own noise placed it
        bool offsetFromTop = false; // the DC values offset from the scan's start
        // (Where the one sign was a DC value beyond the range of the
        // samples by as much as a viewer sees, the codes in step behind it,
        // every value behind is offset by at least that much, and nothing
        // brings them back without restart intervals: the rows below are
        // off whatever the picture's measures make of it, as where the
        // damage lies in the top row of units, which no boundary above
        // measures.)
        const bool offsetByDc = s.dOnlyWrongDcLevels >= kSureOffset;
        double above = -1; // the most offset of the places above those near the damage
        int64_t aboveAt = -1;
        if (s.bInStepStartKnown) {
            // (The codes can fall back into step some units behind the run
            // of zeros; the most of those places counts where well above
            // what a photo's own edges show, and not where the units on
            // both sides of it are not offset alike, a picture's own edge
            // along the boundary; nor, where such an edge was found among
            // them, those too near a row's end to measure both sides.)
            levels = PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast);
            double unmeasured = -1;
            bool edge = false;
            for (int64_t at = s.llInStepLast + 1; at <= s.llInStepLast + wide && at < s.llUnits;
                 at += std::max<int64_t>(1, wide / 32)) {
                const double l = PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, at, at);
                if (l < kSearchedOffset)
                    continue;
                const double alike = PixelOffsetLevelsOnBothSides(picture, wide, s.nUnitWidth, s.nUnitHeight, at);
                if (alike < 0)
                    unmeasured = std::max(unmeasured, l);
                else if (alike < kSeenOffset)
                    edge = true;
                else
                    levels = std::max(levels, l);
            }
            if (!edge)
                levels = std::max(levels, unmeasured);
        } else {
            // (The most of many places: taken where well above what a
            // photo's own edges show, else the offset where the codes
            // showed it.)
            // (Every place of a wide photo's rows would take seconds: a
            // place every 1/32 of a row measures the same rows.)
            double most = -1;
            const int64_t every = std::max<int64_t>(1, wide / 32);
            int64_t at = std::max<int64_t>(0, s.llInStepLast - kOutOfStepRows * wide);
            for (; at <= s.llInStepLast; at += every) {
                const double l = PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, at, at);
                if (l > most) {
                    most = l;
                    from = at;
                }
            }
            // (A place in the top two rows of units is measured, behind it,
            // against the boundary below, as the rows above it have none:
            // an offset from the place a row lower, across that boundary,
            // reads nearly the same there. Of the two, the one whose offset
            // stands out against the boundaries around it.)
            if (from < 2 * wide && from + wide <= s.llInStepLast
                && PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, from + wide, from + wide) >= 0.9 * most
                && PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, from + wide, from + wide, 0, 0, true)
                       > PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, from, from, 0, 0, true))
                from += wide;
            levels = PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast);
            // (A photo a few units wide leaves too few columns beside the
            // span the codes showed: the most of the places, when below
            // what a viewer sees, tells that no row behind is offset. Each
            // place there measures over a few columns, whose texture comes
            // to a little over what shows.)
            // (Where that span measures no offset, the damage having begun
            // before it, the rows below come back in colour only where the
            // most of the places is below what a viewer sees, or the units
            // on both sides of its start are not offset alike, as a photo's
            // own edge along a boundary of rows of units is not.)
            // (Nor is the most of the places taken where the units on both
            // sides of it are not offset alike by what shows: a graphic's
            // straight edges along a boundary of rows of units measure many
            // times what shows there.)
            const double alike = PixelOffsetLevelsOnBothSides(picture, wide, s.nUnitWidth, s.nUnitHeight, from);
            // (In a photo a few rows of units high, a place near a row's end
            // or start has too few columns of units on one side to tell an
            // offset from the photo's own edge along the boundary. Where it
            // lies rows above the row the codes fell back into step in, and
            // the places a few columns along, whose both sides measure,
            // read less than half its offset, the offset is the photo's own
            // edge near the row's end: DC values offset by damage read
            // alike along the boundary. Not in the row the codes fell back
            // into step in: their offset begins there or a few units before.)
            // (So too, where the place lies two or three units from its
            // row's end, where the most offset of those places, what a
            // viewer sees and more, is itself not offset alike on both
            // sides: the edge runs on along the boundary up to the row's
            // end, a graphic's straight edge (a 120-row graphic's boxes, from
            // row 40, read 57 levels at a place three units from the row's
            // end and 25 to 34 a few units before it, those 1.5 alike, where
            // the damage lay four rows of units lower); an offset from the
            // place reads as much alike at the places just before it. Not at
            // a row's start or last unit, where the places around an offset's
            // start measure its two parts across other boundaries.)
            const int64_t tail = wide - from % wide;
            double nearbyAlike = -1;
            const double nearby =
                alike < 0 && most >= kSearchedOffset && from / wide < s.llInStepFirst / wide
                        && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows
                    ? NearbyMeasuredOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, from,
                                                 std::max<int64_t>(0, s.llInStepLast - kOutOfStepRows * wide),
                                                 s.llInStepLast, &nearbyAlike)
                    : -1;
            const bool rowEndEdge =
                nearby >= 0
                && (2 * nearby < most
                    || (tail >= 2 && tail <= 3 && nearby >= kSeenOffset && nearbyAlike < kSeenOffset));
            // (Nor, in such a photo, a place in the last eighth of its row,
            // whose sides do not measure, two rows of units or more above
            // the row the codes fell back into step in, where they showed
            // being out of step: its few units behind it in its row tell
            // next to nothing, and what it reads is the boundary below its
            // row over nearly the whole width, where a graphic's or photo's
            // own straight edge steps alike; codes out of step from there
            // would have shown it before the span.)
            const bool rowBelowEdge = alike < 0 && most >= kSearchedOffset
                                      && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows
                                      && RowLostFrom(from, wide) > from / wide
                                      && from / wide + 2 <= s.llInStepFirst / wide
                                      && s.llOutOfStepAt >= s.llInStepFirst;
            const bool seenAlike = levels >= 0 && levels < kSeenOffset && most >= kSureOffset && alike >= kSeenOffset;
            const bool edge = (alike >= 0 && alike < kSeenOffset) || rowEndEdge || rowBelowEdge;
            const bool narrowClose = levels < 0 && most >= 0 && most < kSureOffset;
            if ((most >= kSearchedOffset && !edge) || seenAlike || narrowClose)
                levels = most;
            else
                from = s.llInStepFirst;
            // Codes out of step can decode on for many rows of units before
            // one shows it (a DC value drifting out of range): where none of
            // those rows offsets the colours (the most offset place of them
            // being under what is searched for, or a picture's own edge), the
            // places above them, up to the scan's start, each taken only
            // where the units on both sides of it are offset alike (a
            // picture's own edge straight along a boundary of rows of units
            // is not).
            const int64_t searched = std::max<int64_t>(0, s.llInStepLast - kOutOfStepRows * wide);
            if (most < kSearchedOffset || edge)
                aboveAt = MostOffsetAlikePlace(picture, wide, s.nUnitWidth, s.nUnitHeight, searched, &above);
            if (above >= kFarSearchedOffset) {
                levels = above;
                from = aboveAt;
            } else if (narrowClose && !offsetByDc) {
                continue;
            }
            // (Where the damaged codes left noise above the place found, the
            // damage began there: the offset measures, in a photo of a few
            // rows of units, take the picture's own edges for it.)
            const int64_t noise =
                FirstNoiseUnit(picture, wide, s.nUnitWidth, s.nUnitHeight, OutOfStepRowsStart(s.llInStepLast, wide),
                               s.llInStepLast, s.llOutOfStepAt >= 0 ? s.llOutOfStepAt / wide : -1);
            if (noise >= 0 && noise / wide < from / wide) {
                noiseAt = noise;
                from = noise;
            }
            // (In a photo a few rows of units high, where the place found
            // lies in its last row of units, of which the picture holds only
            // a few rows of pixels, the photo's own steep change of colour
            // down its last rows reads as an offset there, more than the
            // damage's does further up: where the picture's mean over its
            // width breaks off across a boundary above that row, within the
            // rows the codes can have run out of step over, the damage lies
            // there.)
            if (noiseAt < 0 && from >= 0 && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows
                && ShortLastUnitRow(survey.nHeight, s.nUnitHeight, from / wide)) {
                const int64_t broken =
                    FirstRowMeanBreak(picture, s.nUnitHeight, OutOfStepRowsStart(s.llInStepLast, wide) / wide,
                                      from / wide - 1);
                if (broken >= 0) {
                    from = broken * wide;
                    levels = std::max(levels, double(kSureOffset));
                }
            }
            // (Where the one sign was a DC value beyond the range of the
            // samples, every value from the damage on is offset by at least
            // as much, which a boundary of rows of units it crosses measures
            // as well. Where the span the codes showed measures none of it
            // (under what shows), and the rows searched reach the scan's
            // start and none of their places, nor one above offset alike,
            // measures even half of it or what is searched for, the offset
            // crosses no boundary: the damage lies in the first units, every
            // row is off. Only in a photo a few rows of units high, whose
            // rows searched take in most of it.)
            offsetFromTop = offsetByDc && noiseAt < 0 && levels >= 0 && levels < kSeenOffset && searched == 0
                            && most >= 0 && most < kSearchedOffset && 2 * most < s.dOnlyWrongDcLevels
                            && above < kSearchedOffset
                            && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows;
        }
        // (In a larger photo the picture's measures across the boundary the
        // damage crosses take the photo's own edges along it for an offset
        // (14 levels read where the rows behind were 1 off), and a smooth
        // stretch there for none (2 where they were 10 off). The DC values
        // behind the damage, set against the seam above the row of MCUs
        // behind it over its whole width, tell how far those rows are
        // offset: under kSeamUnseenOffset, the rows below are as they were
        // and the band the codes showed is lost; from what a viewer sees
        // on, the lower part is. Only where that seam is the damage's: not
        // where the codes showed being out of step above the MCUs it was
        // looked for in, nor where a DC value out of range, the damage's
        // own noise or a place above placed the damage.)
        const bool seamOfDamage =
            !offsetByDc && !(s.dOnlyWrongDcLevels >= kSeenOffset && above >= kSearchedOffset) && noiseAt < 0
            && from / wide + 1 >= s.llInStepFirst / wide
            && (s.llOutOfStepAt < 0 || s.llOutOfStepAt + (s.bInStepStartKnown ? 0 : wide) >= s.llInStepFirst);
        const bool fewRows = (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows;
        int64_t seamAt = -1;
        const double behind = seamOfDamage && !fewRows ? JpegDcOffsetBehindDamageLevels(strPath, &seamAt) : -1;
        // (In a photo a few rows of units high that seam tells only that the
        // rows below are as they were, and only behind codes that showed
        // being out of step, no run of zeros placing the damage: behind one
        // it read 4 levels where rows further down were 12 off.)
        int64_t fewSeamAt = -1;
        const double fewBehind = seamOfDamage && fewRows && !s.bInStepStartKnown && s.llZerosAt < 0
                                     ? JpegDcOffsetBehindDamageLevels(strPath, &fewSeamAt)
                                     : -1;
        // (Behind damage whose codes fell back into step, the units behind
        // are the photo's own, offset alike: an offset a little above what
        // shows, measured across the span the codes showed (behind a run
        // of zeros, or where they showed being out of step, no place above
        // offset more), is taken only where the boundaries around the one
        // it crosses measure it as well above, rows a few levels off not
        // being the lower part lost; the band the codes showed is. Not
        // where the seam of the DC values behind reads what a viewer sees;
        // nor, behind a run of zeros, where the units before it in its row,
        // every one of them behind the damage, show across the boundary
        // below them an offset a row off shows: the rows below carry it,
        // whatever the span's own boundary reads (zeros in the top row of a
        // 68-row photo read 5 levels there, with every row below 14 off).)
        if (!offsetByDc && levels >= kSeenOffset && levels < kSureOffset && from == s.llInStepFirst
            && behind < kSureOffset
            && PixelOffsetLevelsOverBoundaries(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst,
                                               s.llInStepLast)
                   < kSureOffset
            && !(s.bInStepStartKnown
                 && SeenOffsetBeforeLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast)
                        >= kSureOffset))
            continue;
        // (Behind a run of zeros, where the units before it in its row
        // show no offset across the boundary below them, the rows behind
        // are as they were: the band the damage spans is lost, not the
        // lower part, though the boundary behind it measures more for the
        // picture's own edge along it. Unless a step of the colours seen at
        // the damage's row or above tells more.)
        if (s.bInStepStartKnown && levels >= kSeenOffset
            && !(loss.nDcStepRow >= 0 && loss.nDcStepRow <= s.nBadFromRow)) {
            const double seen =
                SeenOffsetBeforeLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast);
            if (seen >= 0 && seen < kSeenOffset)
                continue;
        }
        const int64_t noiseRow = noiseAt < 0 ? -1 : RowLostFrom(noiseAt, wide);
        // (Where the one sign was a DC value no picture has, the codes in
        // step behind it, the values from there on are offset by at least
        // as much as it lies beyond the range of the samples, though the
        // span the codes showed can measure nothing of it: the damage lies
        // rows above, a bit changed in a DC code or codes out of step
        // leaving no sign until a value ran out of range. Where that offset
        // is one a viewer sees and one of the places above is offset alike
        // on both sides well beyond a photo's own edges near damage, the
        // lower part is lost from that place.)
        const bool offsetFromAbove = s.dOnlyWrongDcLevels >= kSeenOffset && above >= kSearchedOffset;
        if (offsetFromAbove && levels >= 0 && levels < kSeenOffset)
            from = aboveAt;
        // (So too where such a value lies beyond the range by less, and the
        // span the codes showed, where it ran out of range, measures no
        // offset: the value is out of range because the values were offset
        // already, the damage lying above, and nothing brings them back.
        // Where one of the places above is offset alike on both sides by
        // what a row off to a viewer shows, also against the boundaries
        // around (a photo's own edge along the one boundary reads a few
        // levels less so), the damage began there: the rows from there on
        // are off, not the band alone. So too where the value lies beyond
        // the range by what is seen, that place is offset by what is seen,
        // and the seam of the DC values above the row of MCUs from it, or
        // from a place up to a row before or after it, reads what a row off
        // shows, kSureOffset on: across a smooth or dark stretch the
        // picture's measures on both sides read a level where the rows from
        // there on were over 8 off, that seam 8.9 to 10.9. (Not behind a
        // value a level or so out of range, whose place above can be the
        // picture's own edge; nor where the seam reads less: 7.7 was read
        // where no row was off.) Where none is, the offset can be one a
        // viewer does not see: the band stands.)
        const bool dcBeyondAbove =
            !offsetByDc && !offsetFromAbove && !s.bInStepStartKnown && s.dOnlyWrongDcLevels > 0 && levels >= 0
            && levels < kSeenOffset && aboveAt >= 0
            && ((above >= kSureOffset
                 && PixelOffsetLevelsOnBothSides(picture, wide, s.nUnitWidth, s.nUnitHeight, aboveAt,
                                                 ChromaBlendRows(s.nUnitHeight), true)
                        >= kSureOffset)
                || (above >= kSeenOffset && s.dOnlyWrongDcLevels >= kSeenOffset
                    && JpegDcMostOffsetLevelsFrom(strPath, std::max<int64_t>(0, aboveAt - wide), aboveAt + wide)
                           >= kSureOffset));
        if (dcBeyondAbove)
            from = aboveAt;
        // (An offset measured across the boundary the damage crosses,
        // against the boundary a row away, is the photo's own where the
        // same measure against the median of the boundaries one to three
        // rows above and below shows less than what is seen: in a photo a
        // few rows of units high each boundary steps by its own 10 or 20
        // levels, and the one a row away alone put 11-13 levels on the
        // undamaged photo at places behind which damage offset the rows by
        // 2. The rows named by the codes are lost, not the lower part. Only
        // in such a photo, of at most kFewUnitRows rows of units: in a
        // larger one the boundaries around read a lower part 13 levels off
        // as 2 where the one a row away read it 15. Only where the place
        // lies in the row the codes fell back into step in:
        // from a place rows above it, the boundaries below cross the rows
        // the codes decoded out of step, whose noise is no measure (a
        // lower part 12 levels off read 1 so). Not where a DC value out of
        // range, the damage's own noise or a place above offset alike on
        // both sides placed it: those measure otherwise; nor where a step
        // of the colours seen at the damage's row or above tells more.)
        if (!offsetByDc && !offsetFromAbove && noiseAt < 0 && !(aboveAt >= 0 && from == aboveAt)
            && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows
            && from / wide == s.llInStepFirst / wide && !(loss.nDcStepRow >= 0 && loss.nDcStepRow <= s.nBadFromRow)
            && levels >= kSeenOffset) {
            const bool span = from == s.llInStepFirst;
            const double around =
                PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, from, span ? s.llInStepLast : from, 0,
                                  ChromaBlendRows(s.nUnitHeight), true);
            if (around >= 0 && around < kSeenOffset)
                levels = around;
        }
        // (The seam of the DC values behind, where it tells. Its row
        // measured from MCUs before the place the damage was found from,
        // the photo's own there, reads only part of the offset behind: it
        // does not tell that the rows below are as they were.)
        if (levels >= kSeenOffset && behind >= 0 && behind < kSeamUnseenOffset
            && seamAt + std::max<int64_t>(1, wide / 32) >= from)
            continue;
        // (So too in a photo a few rows of units high, whose boundaries each
        // step by their own 10 or 20 levels: the picture's measures there
        // take the photo's own edges along the boundary for an offset, 8
        // levels read where the rows behind were 3 off.)
        if (levels >= kSeenOffset && fewBehind >= 0 && fewBehind < kSeamUnseenOffset
            && fewSeamAt + std::max<int64_t>(1, wide / 32) >= from)
            continue;
        // (In a photo a few rows of units high, behind codes that showed
        // being out of step in the span's own row, where the place found
        // lies too: the blocks they garbled there read as an offset across
        // the boundary, and the seam behind the span, taken over the MCUs
        // whose row above the damage did not reach, is the one that tells.
        // Where the DC values there go on from the row above by less than a
        // photo's own rows step (kSeamQuietOffset), the rows below are as
        // they were: the band the codes showed is lost, not the lower part.
        // Not where a DC value out of range, the damage's own noise or a
        // place above placed it, nor behind a run of zeros, nor where a
        // step of the colours seen at the damage's row or above tells more.)
        if (fewRows && !s.bInStepStartKnown && s.llZerosAt < 0 && !offsetByDc && s.dOnlyWrongDcLevels < 0 && noiseAt < 0
            && !(aboveAt >= 0 && from == aboveAt) && levels >= kSeenOffset && from / wide == s.llInStepFirst / wide
            && s.llOutOfStepAt >= 0 && s.llOutOfStepAt <= s.llInStepLast + wide
            && !(loss.nDcStepRow >= 0 && loss.nDcStepRow <= s.nBadFromRow)) {
            const double past = JpegDcOffsetPastSpanLevels(strPath);
            if (past >= 0 && past < kSeamQuietOffset)
                continue;
        }
        // (So too behind a run of zeros in such a photo where the codes
        // showed being out of step nowhere: they fell back into step within
        // the zeros, whose few units are all the damage garbled. Where the
        // offset across the boundary the span crosses, set against the
        // median of the boundaries one to three rows of units above and
        // below it (the photo's own steps), is under what a row off to a
        // viewer shows (kSureOffset), and so is the seam of the DC values
        // behind the span, the rows below are within a few levels of the
        // photo: the band the zeros span is lost, not the lower part. The
        // measure across the one boundary alone takes the photo's own edge
        // along it for an offset: 35 levels read where no row behind was 2
        // off. (A seam of 10 to 12 levels was read both where the rows below
        // were whole and where every one was 11 off: those are left.) Not where
        // the codes showed being out of step: they decoded on out of step
        // behind the zeros, and the DC values behind can be offset by
        // what those units added up to (a lower part 10 levels off read 6
        // so). Nor in the top two rows of units or the last two, which have
        // too few boundaries on one side to set it against (zeros in a 4:4:0
        // photo's top row read 6 where every row was 10 off); nor where a DC
        // value out of range, the damage's own noise or a place above placed
        // it, nor where a step of the colours seen at the damage's row or
        // above tells more.)
        const int64_t unitRows = (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight;
        if (fewRows && s.bInStepStartKnown && s.llZerosAt >= 0 && s.llOutOfStepAt < 0 && !offsetByDc
            && !offsetFromAbove && !dcBeyondAbove && s.dOnlyWrongDcLevels < 0 && noiseAt < 0 && from == s.llInStepFirst
            && s.llInStepFirst / wide >= 2 && s.llInStepLast / wide + 2 < unitRows && levels >= kSeenOffset
            && !(loss.nDcStepRow >= 0 && loss.nDcStepRow <= s.nBadFromRow)) {
            const double around =
                PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast, 0,
                                  ChromaBlendRows(s.nUnitHeight), true);
            if (around >= 0 && around < kSureOffset) {
                const double seam = JpegDcOffsetBehindSpanLevels(strPath, from);
                if (seam < kSureOffset)
                    continue;
            }
        }
        // (In a photo a few rows of units high, codes that fell back into
        // step leave every unit behind the damage offset by one amount per
        // channel, alike on both sides of where it began: the units behind
        // it in its row across the boundary above them, and those before
        // its column in the next row across the boundary above those
        // (PixelOffsetLevelsOnBothSides). A photo's or graphic's own edges
        // along a boundary step the one part and not the other, or the two
        // different ways, while the picture's measures across the one
        // boundary and the DC values' seam read them as an offset (a
        // graphic's boxes read 120 levels there, where no row behind was a
        // level off). Where no place from where the damage can have begun
        // to the first unit behind the span is offset alike by even what
        // shows nothing (kShownNothing), two places or more measuring it,
        // one of them the span's first unit, the rows below are as they
        // were: the band the codes showed is lost, not the lower part. (A
        // place in a row's first or last units, with too few units on one
        // side, does not measure: an offset from there steps along the
        // whole boundary as a photo's edge does, and where the span began
        // in a 4:1:1 photo's row's last units the places above it read
        // nothing alike with the rows below 14 off. Places behind the span
        // measure its garbled units and units offset on both sides of a
        // boundary: behind zeros in a row's first units, where only those
        // measured, they read nothing where the rows below were off.)
        // Where the damage's start is not known, only where the codes
        // showed being out of step within the span. Not in a photo whose
        // MCUs are wider than 16 pixels (4:1:1): behind zeros in a graphic
        // so coded, the span's first unit read nothing alike where the rows
        // below were 42 off. Behind a run of zeros, not where the units
        // before it in its row show an offset across the boundary below
        // them: those, every one behind the damage, tell it where white or
        // black stretches cut it off at the range's end on both sides (over
        // a graphic's white the places read nothing alike where those units
        // read 62 levels, the rows below off). Not where a DC value out of
        // range, the damage's own noise or a place above placed the
        // damage, nor where a step of the colours seen at the damage's row
        // or above tells more. So too against the median of the boundaries
        // one to three rows of units above and below the one each part
        // crosses, the photo's own steps: there every place is to read
        // under a level (kNoOffsetAlike), as where the rows below were
        // whole it read 0 to 0.3, and 1.3 to 8.5 behind zeros in a graphic
        // whose rows below were off while the one boundary read under 2.)
        if (fewRows && s.nUnitWidth <= 16 && !offsetByDc && !offsetFromAbove && !dcBeyondAbove
            && s.dOnlyWrongDcLevels < 0 && noiseAt < 0 && from == s.llInStepFirst && levels >= kSeenOffset
            && !(loss.nDcStepRow >= 0 && loss.nDcStepRow <= s.nBadFromRow)) {
            const int64_t top =
                s.bInStepStartKnown ? s.llInStepFirst : std::max<int64_t>(0, s.llInStepFirst - kOutOfStepRows * wide);
            double alike = -1, alikeAround = -1;
            int measured = 0;
            for (int64_t at = top; at <= s.llInStepLast + 1 && at < s.llUnits; ++at) {
                const double l = PixelOffsetLevelsOnBothSides(picture, wide, s.nUnitWidth, s.nUnitHeight, at);
                alike = std::max(alike, l);
                measured += l >= 0 ? 1 : 0;
                alikeAround = std::max(alikeAround, PixelOffsetLevelsOnBothSides(picture, wide, s.nUnitWidth,
                                                                                 s.nUnitHeight, at,
                                                                                 ChromaBlendRows(s.nUnitHeight), true));
            }
            const double before =
                s.bInStepStartKnown
                    ? SeenOffsetBeforeLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast)
                    : -1;
            const bool startMeasured =
                PixelOffsetLevelsOnBothSides(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst) >= 0;
            const bool outOfStepInSpan = s.bInStepStartKnown
                                         || (s.llOutOfStepAt >= s.llInStepFirst && s.llOutOfStepAt <= s.llInStepLast);
            // Where every place read flat (nothing alike, nothing against
            // the boundaries around), the places over a graphic's flat
            // stretches tell nothing either way: there only a span of two
            // units is taken to leave the rows below as they were. The more
            // units the codes garbled, the likelier their DC values left an
            // offset behind (a span of four units over a graphic's white
            // left every row below 10 levels off, the places all flat).
            const bool flatOnly = alike <= 0 && alikeAround <= 0;
            const bool shortSpan = s.llInStepLast - s.llInStepFirst <= 1;
            if (startMeasured && outOfStepInSpan && measured >= 2 && alike < kShownNothing
                && alikeAround < kNoOffsetAlike && before < kSeenOffset && (!flatOnly || shortSpan))
                continue;
        }
        if (levels >= 0 && levels < kSeenOffset && behind >= kSureOffset)
            levels = behind;
        if (offsetByDc)
            levels = std::max(levels, s.dOnlyWrongDcLevels);
        // (Where the picture's measures read an offset behind a run of
        // zeros, the DC values can still tell that there is none: where the
        // seam above the MCUs from the place they found, from the span's
        // start and from behind the span (every MCU there carrying whatever
        // offset the damage left) steps by less than the rows of a photo
        // step where nothing is off, the rows below are as they were, and
        // the band the zeros span is lost, not the lower part. Only where
        // the zeros placed the damage: codes that decoded on out of step for
        // rows above the span can have offset the rows from there on, which
        // no seam near the span shows. Nor where a DC value out of range,
        // the damage's own noise or a place above placed it.)
        if (s.bInStepStartKnown && !offsetByDc && !offsetFromAbove && !dcBeyondAbove && noiseAt < 0
            && levels >= kSeenOffset) {
            const double seam = JpegDcOffsetBehindSpanLevels(strPath, from);
            if (seam >= 0 && seam < kShownNothing)
                continue;
        }
        // (So too where the damage's start is unknown, the codes having
        // shown being out of step only, and the picture's measures read an
        // offset at the span or a place above it: a photo's own edge along a
        // boundary of rows of units reads as one. Where the seam of the DC
        // values above the MCUs from that place, from the span's start and
        // from behind the span steps by no more than a photo's own rows do
        // (kSeamQuietOffset), and from no place of the rows of units above
        // the span that the codes can have run out of step in by what a
        // viewer sees (kSeamUnseenOffset), no row from there on is offset:
        // the band the codes showed is lost, not the lower part. Only in a
        // photo of more than kFewUnitRows rows of units, where the seam has
        // rows above and below to measure by; and only where the codes showed being out of step within the span or
        // a row of units before it: codes that showed it further up ran out
        // of step for rows, whose DC values no seam at the span measures.)
        if (!s.bInStepStartKnown && !offsetByDc && !offsetFromAbove && !dcBeyondAbove && noiseAt < 0
            && levels >= kSeenOffset && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight > kFewUnitRows
            && s.llOutOfStepAt >= 0 && s.llOutOfStepAt + wide >= s.llInStepFirst) {
            const double seam = JpegDcOffsetBehindSpanLevels(strPath, from);
            const double upper = JpegDcMostOffsetLevelsFrom(
                strPath, std::max<int64_t>(0, s.llInStepFirst - kOutOfStepRows * wide), s.llInStepLast);
            if (seam >= 0 && seam < kSeamQuietOffset && upper >= 0 && upper < kSeamUnseenOffset)
                continue;
        }
        // (So too where that place lies in a row of units above the span's,
        // the damage's start unknown, and neither the picture across the
        // span nor the seam of the DC values tells any offset from the span
        // on: the picture steps at the span by less than a photo's own rows
        // do (kSeamQuietOffset), and the seam from where it gets smoothest
        // near the span, from the span's first MCU and from behind the span
        // reads under kSeamFaintOffset. The offset read up there is then a
        // photo's own edge along a boundary of rows of units: the band the
        // codes showed is lost, not the lower part. (A textured photo's own
        // rows step across the span's boundary by a few levels more: where
        // the picture there, set against the median of the boundaries one to
        // three rows of units above and below it, steps by less than shows
        // nothing (kShownNothing), a step under what is seen (kSeenOffset)
        // is the photo's own too; it read 3.2 and 4.6 where no row below was
        // a level off, the boundaries around 0.6 and 0.8.) Only in a photo
        // of more than kFewUnitRows rows of units; only where the codes
        // showed being out of step within the span or a row of units before
        // it, and the damage left no noise above it; and not where a DC
        // value out of range was a sign: that tells values offset already,
        // by codes that ran out of step from rows above, and the seams near
        // the span then set offset values against offset ones (they read 2
        // levels where five rows of MCUs above the span were off).)
        if (!s.bInStepStartKnown && !offsetByDc && !offsetFromAbove && !dcBeyondAbove && noiseAt < 0
            && s.dOnlyWrongDcLevels < 0 && levels >= kSeenOffset && !fewRows && from / wide < s.llInStepFirst / wide
            && s.llOutOfStepAt >= 0 && s.llOutOfStepAt + wide >= s.llInStepFirst) {
            const double atSpan =
                PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast);
            const double aroundSpan =
                atSpan >= kSeamQuietOffset && atSpan < kSeenOffset
                    ? PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llInStepFirst, s.llInStepLast, 0,
                                        ChromaBlendRows(s.nUnitHeight), true)
                    : -1;
            const bool quietSpan =
                atSpan >= 0 && (atSpan < kSeamQuietOffset || (aroundSpan >= 0 && aroundSpan < kShownNothing));
            if (quietSpan) {
                const double smoothest = JpegDcOffsetBehindDamageLevels(strPath);
                const double first = JpegDcMostOffsetLevelsFrom(strPath, s.llInStepFirst, s.llInStepFirst);
                const double past = JpegDcMostOffsetLevelsFrom(strPath, s.llInStepLast + 1, s.llInStepLast + 1);
                if (smoothest >= 0 && first >= 0 && past >= 0 && std::max({smoothest, first, past}) < kSeamFaintOffset)
                    continue;
            }
        }
        if (levels < 0 || levels >= kSeenOffset || offsetFromAbove || dcBeyondAbove) {
            // (A row of units offset only in its last few units shows less
            // of it over its width than a row off to a viewer: the lower
            // part is from the next.)
            int64_t row = from / wide;
            if (levels >= 0 && double(wide - from % wide) * levels < kSureOffset * double(wide))
                ++row;
            // (Where the codes showed being out of step only rows later, the
            // damage's own noise can end the row above the one its offset
            // or noise was found from.)
            if (!s.bInStepStartKnown && from % wide == 0 && RowEndBreaksOff(picture, s.nUnitWidth, s.nUnitHeight, row))
                --row;
            if (noiseRow >= 0) {
                row = noiseRow;
                s.bBadFromNoise = true;
                s.llNoiseRunAt = NoiseRunStart(picture, wide, s.nUnitWidth, s.nUnitHeight, noiseAt);
            }
            s.nBadFromRow = offsetFromTop ? 0 : int(std::min<int64_t>(survey.nHeight, row * s.nUnitHeight));
            s.nBadToRow = survey.nHeight;
        } else if (noiseRow >= 0) {
            // (No offset behind: the rows from the noise to the span the
            // codes showed are lost.)
            s.nBadFromRow = int(std::min<int64_t>(s.nBadFromRow, noiseRow * s.nUnitHeight));
            s.bBadFromNoise = true;
            s.llNoiseRunAt = NoiseRunStart(picture, wide, s.nUnitWidth, s.nUnitHeight, noiseAt);
        }
    }
    // A step of the picture's colours along a boundary of rows of MCUs
    // above the rows the damage was found in (those rows' own edges step
    // too) is where it began, codes out of step having shown it only
    // further on: every row below is off. (Not one in the row of a run of
    // zeros whose codes fell back into step, where the damage is known to
    // lie: the offset from its last units on was measured above. Nor, in a
    // photo a few rows of MCUs high, one in the row the codes fell back
    // into step in, the lower part named from the next: the step is the
    // damage's own, in that row's last few units, which show little of it
    // over its width. Nor, where the seam of a shift placed the lower part
    // further down, one that offsets the colours below it by less than a
    // viewer sees: the damage can have begun there, but the rows down to
    // the seam's are within a few levels of the photo, the shift hidden in
    // a flat sky until the picture's detail shows it.)
    for (JpegScanSurvey::Scan& s : survey.scans) {
        if (survey.bProgressive || s.llUnitsWide <= 0 || s.nBadFromRow < 0 || loss.nDcStepRow < 0
            || loss.nRows != survey.nHeight || loss.nDcStepRow >= s.nBadFromRow
            || (s.bInStepStartKnown && loss.nDcStepRow >= s.llInStepFirst / s.llUnitsWide * s.nUnitHeight)
            || ((s.nBadToRow < survey.nHeight || seamPlaced[size_t(&s - survey.scans.data())])
                && DcStepUnseen(decoded(), s, loss.nDcStepRow)))
            continue;
        if (s.llInStepFirst >= 0 && s.nUnitHeight > 0
            && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight <= kFewUnitRows
            && loss.nDcStepRow == s.llInStepFirst / s.llUnitsWide * s.nUnitHeight
            && s.nBadFromRow == loss.nDcStepRow + s.nUnitHeight)
            continue;
        s.nBadFromRow = loss.nDcStepRow;
        s.nBadToRow = survey.nHeight;
        s.bBadFromNoise = false;
    }
    // Damage in the top row of MCUs whose codes ran on out of step for
    // rows before they showed it offsets the DC values behind it, which no
    // step across a boundary above it shows: where the boundary below that
    // row steps so before the damage's column and not behind it, every row
    // from the top one is off (not where a run of zeros placed the damage).
    for (JpegScanSurvey::Scan& s : survey.scans) {
        if (survey.bProgressive || survey.scans.size() != 1 || s.llUnitsWide <= 0 || s.nUnitHeight <= 0
            || s.nBadFromRow <= 0 || s.nBadToRow < survey.nHeight || loss.nRows != survey.nHeight || s.llZerosAt >= 0
            || decoded().height() != survey.nHeight)
            continue;
        const int k = TopRowDcStepColumn(picture, survey.nComponents, s.nUnitWidth, s.nUnitHeight);
        if (k < 0)
            continue;
        s.nBadFromRow = int(std::min<int64_t>(survey.nHeight, RowLostFrom(k, s.llUnitsWide) * s.nUnitHeight));
        s.bBadFromNoise = false;
    }
    // A run of zeros tells where damage that shifted the units behind it
    // lies: the units before it are whole, those from it on noise or
    // shifted, wherever the picture's measures placed the start (they want
    // rows above and below, which a photo a few rows of units high lacks).
    // Its row is the first lost, unless it begins in the last eighth of
    // its row: that row's few units show little of it, the lower part is
    // from the next.
    for (JpegScanSurvey::Scan& s : survey.scans) {
        if (survey.bProgressive || s.llZerosAt < 0 || s.llInStepFirst >= 0 || s.llUnitsWide <= 0 || s.nUnitHeight <= 0
            || s.nBadFromRow < 0 || s.nBadToRow < survey.nHeight || loss.nRows != survey.nHeight)
            continue;
        int64_t row = RowLostFrom(s.llZerosAt, s.llUnitsWide);
        // (A shift of a flat stretch shows nothing: where the colours behind
        // the zeros are not offset, the rows from theirs down that differ
        // from themselves shifted back by less than kShownShift are as they
        // were, a flat sky above the picture's detail; the lower part is
        // lost from the first that shows the shift. The run's own row is
        // measured over its width from the run on, the units in front of it
        // being the photo's: taken over the units from the run alone, it
        // read 5 levels where the row was under 4 off.)
        const int64_t wide = s.llUnitsWide;
        const int64_t rows = survey.nHeight / s.nUnitHeight; // the whole ones
        if (s.llUnitsLeftOver != 0 && decoded().height() == survey.nHeight) {
            const double offset =
                PixelOffsetLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llZerosAt, s.llZerosAt);
            int64_t r = row;
            while (offset >= 0 && offset < kSeenOffset && r + 1 < rows) {
                const double shown = ShiftedRowLevels(picture, wide, s.nUnitWidth, s.nUnitHeight, s.llUnits,
                                                      s.llUnitsLeftOver, r, s.llZerosAt);
                if (shown < 0 || shown >= kShownShift)
                    break;
                ++r;
            }
            if (r + 1 < rows)
                row = r;
        }
        s.nBadFromRow = int(std::min<int64_t>(survey.nHeight, row * s.nUnitHeight));
    }
    if (!survey.bProgressive && loss.nRows == survey.nHeight)
        for (JpegScanSurvey::Scan& s : survey.scans) {
            SettleLowerPartRow(decoded(), survey.nHeight, s);
            SettleFirstRowOff(decoded(), survey.nHeight, s);
            SettlePartRowLost(decoded(), survey.nHeight, s);
            SettleTopRowNoise(decoded(), survey.nHeight, s);
            SettleRowMeanBreakBelow(decoded(), survey.nHeight, s);
        }
    // Codes that fell back into step behind damage leave every DC value
    // behind it offset by one amount: the picture's colours step along the
    // row of MCUs the damage began in, the jump across the boundary above
    // it from the damage's column on and across the one below it before
    // that column (PixelDcStepRow), which a photo's own edge does not do.
    // Where the picture shows such a step at or above the row the codes
    // fell back into step in, the lower part is lost from that row: the
    // places searched near the span can take a photo's own edge rows away
    // for the damage's start, above or below it. (Not in a photo a few rows
    // of MCUs high, where a row of them is more than the share can be off;
    // nor where the place found lies within two rows of MCUs of the step,
    // where the measures of the rows around it placed it finer.)
    if (!survey.bProgressive && survey.scans.size() == 1 && loss.nDcStepRow > 0 && loss.nRows == survey.nHeight) {
        JpegScanSurvey::Scan& s = survey.scans.front();
        if (s.llInStepFirst >= 0 && s.llUnitsWide > 0 && s.nUnitHeight > 0 && s.nBadFromRow >= 0
            && s.nBadToRow >= survey.nHeight
            && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight > kFewUnitRows
            && loss.nDcStepRow <= s.llInStepFirst / s.llUnitsWide * s.nUnitHeight
            && std::abs(s.nBadFromRow - loss.nDcStepRow) > 2 * s.nUnitHeight)
            s.nBadFromRow = loss.nDcStepRow;
    }
    // Codes in step to the last unit whose one sign of damage is a DC value
    // no picture has: the DC values are offset from the damage on, which
    // can lie hundreds of rows of MCUs above that value (a changed bit of a
    // DC difference leaves every code in step), further than the places the
    // picture's measures search near it. The seam of the DC values, sought
    // over the whole scan above, steps there by the offset: where it reads
    // what a row off to a viewer shows, more than two rows of MCUs above the
    // place named, the lower part is lost from its row. (Not in a photo a
    // few rows of MCUs high, whose seams are too short and few to tell a
    // step from its own edges: a bit flipped in a 66-row photo was placed
    // there four rows of MCUs above where it lay, where no row was off.)
    if (!survey.bProgressive && survey.scans.size() == 1 && loss.nRows == survey.nHeight) {
        JpegScanSurvey::Scan& s = survey.scans.front();
        int64_t at = -1;
        const double levels =
            s.dOnlyWrongDcLevels > 0 && s.llInStepFirst >= 0 && s.llUnitsWide > 0 && s.nUnitHeight > 0
                    && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight > kFewUnitRows
                    && s.nBadFromRow > 2 * s.nUnitHeight && s.nBadToRow >= survey.nHeight
                ? JpegDcOffsetStartAboveLevels(strPath, s.llInStepLast, &at)
                : -1;
        if (levels >= kFarDcOffset && at >= 0) {
            const int row = int(std::min<int64_t>(survey.nHeight, RowLostFrom(at, s.llUnitsWide) * s.nUnitHeight));
            if (row + 2 * s.nUnitHeight < s.nBadFromRow) {
                s.nBadFromRow = row;
                s.bBadFromNoise = false;
            }
        }
    }
    // So too where those measures left only the band the codes showed: the
    // codes can fall back into step rows of MCUs above the value out of
    // range, a few units behind the damage, with the DC values from there
    // on offset, so that the seams near the value set offset values against
    // offset ones and read nothing, and the picture's measures there read
    // little. Where the seam sought over the whole scan above reads
    // kFarDcOffset or more, every row from its row on is off, not the band
    // alone. (Only behind such a value: a photo's own edge reads as a step
    // of 13 levels too, where a flipped bit left a band and no row below
    // off; and not from less: 8.9 was read where the rows from there were
    // 7.8 off.) So too behind a run of zeros, where the damage is known to
    // lie, whose units before it in its row showed no offset across the
    // boundary below them: where the seam steps so at the zeros' own row or
    // the next, not elsewhere (a photo's own edge rows away).
    if (!survey.bProgressive && survey.scans.size() == 1 && loss.nRows == survey.nHeight) {
        JpegScanSurvey::Scan& s = survey.scans.front();
        int64_t at = -1;
        const bool zeros = s.bInStepStartKnown && s.llZerosAt >= 0;
        const double levels =
            (s.dOnlyWrongDcLevels > 0 || zeros) && s.llInStepFirst >= 0 && s.llUnitsWide > 0 && s.nUnitHeight > 0
                    && (survey.nHeight + s.nUnitHeight - 1) / s.nUnitHeight > kFewUnitRows && s.nBadFromRow >= 0
                    && s.nBadToRow < survey.nHeight
                ? JpegDcOffsetStartAboveLevels(strPath, s.llInStepLast, &at)
                : -1;
        const bool atZeros = zeros && at >= 0 && at / s.llUnitsWide >= s.llInStepFirst / s.llUnitsWide
                             && at / s.llUnitsWide <= s.llInStepLast / s.llUnitsWide + 1;
        if (levels >= kFarDcOffset && at >= 0 && (s.dOnlyWrongDcLevels > 0 || atZeros)) {
            const int row = int(std::min<int64_t>(survey.nHeight, RowLostFrom(at, s.llUnitsWide) * s.nUnitHeight));
            s.nBadFromRow = std::min(s.nBadFromRow, row);
            s.nBadToRow = survey.nHeight;
            s.bBadFromNoise = false;
        }
    }
    // A sequential scan whose data runs out before its last unit where no
    // grey shows below (the codes having coded more than the units they
    // stood for behind damage, or a cut in the last row of units): the
    // decoder fills the units behind from nothing (libjpeg warns of a
    // premature end), so the rows from where the walk found its data off are
    // lost.
    if (!survey.bProgressive && loss.nLowerRows == 0 && loss.nRows == survey.nHeight)
        for (const JpegScanSurvey::Scan& s : survey.scans)
            if (s.bCut && s.nBadFromRow >= 0 && s.nBadFromRow < survey.nHeight)
                loss.nLowerRows = std::max(loss.nLowerRows, survey.nHeight - s.nBadFromRow);
    // A progressive photo whose scans of the luma's coarse detail are lost
    // where nothing of them survives above the damage to measure (lost at
    // their header, or damaged in the top rows): the rows off are those
    // whose own detail the decoder's estimate misses, read from the picture.
    // (Where no scan of the luma's detail is left, the rows measured above
    // the damage lack only what the damaged scan coded there, not what the
    // scans lost behind it did: the picture tells more.)
    if (survey.bProgressive && CoarseDetailLost(survey) && decoded().height() == survey.nHeight
        && picture.width() == survey.nWidth) {
        // (Where a colour's scans of detail are lost too, the grey's steps do
        // not tell how far that colour's own detail went: over two photos so
        // damaged, a threshold that fitted one named the other's share twenty
        // points off. Left as they were.)
        std::vector<bool> kept(size_t(std::max(1, survey.nComponents)), false);
        for (const JpegScanSurvey::Scan& s : survey.scans)
            if (s.component >= 0 && s.component < int(kept.size()) && s.ss > 0 && (s.bWhole || s.bCut))
                kept[size_t(s.component)] = true;
        const bool detail = kept[0];
        const bool colours = std::all_of(kept.begin(), kept.end(), [](bool k) { return k; });
        if (!detail) {
            const int row = CoarseLossFromRow(picture, kMeansOnlyStepLevels);
            const bool earlier = row >= 0 && (survey.nCoarseOffFromRow < 0 || row < survey.nCoarseOffFromRow);
            if (survey.nCoarseMeasuredRows <= 0 || earlier)
                survey.nCoarseOffFromRow = row;
            survey.nCoarseMeasuredRows = std::max(0, survey.nCoarseMeasuredRows);
        } else if (colours && survey.nCoarseMeasuredRows <= 0) {
            QFile file(strPath);
            const double mean = file.open(QIODevice::ReadOnly) ? FirstComponentQuantizerMean(file.read(1 << 20)) : -1;
            survey.nCoarseMeasuredRows = 0;
            survey.nCoarseOffFromRow = CoarseLossFromRow(picture, kCoarseLossStepLevels * QuantizerShare(mean));
        }
    }
    loss.strLost = LossInWords(survey, loss);
}

bool JpegOutputIsWhole(const QString& strPath, QString* reason, int* width, int* height)
{
    auto fail = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    int frameWidth = -1, frameHeight = -1;
    bool lostTable = false;
    bool repeatedSymbol = false;                // a Huffman table lists a symbol twice
    unsigned definedTables = 0, usedTables = 0; // quantization tables, one bit per identifier
    {
        JpegInputFile file(QFile::encodeName(strPath).constData());
        if (!file.Get())
            return fail(QStringLiteral("the repaired photo cannot be read"));
        JpegByteReader in(file.Get(), file.Size());
        if (in.Word(0) != kMarkerSOI)
            return fail(QStringLiteral("the repaired photo has no start marker"));
        for (int64_t pos = 2; pos + 4 <= in.Size();) {
            if (in.Word(pos) == 0xFFFF) {
                ++pos;
                continue;
            }
            const uint16_t w = in.Word(pos);
            const int m = w >> 8;
            if ((w & 0xFF) != 0xFF || w == kMarkerSOS || w == kMarkerEOI || w == kMarkerSOI)
                break;
            const uint16_t L = in.BE16(pos + 2);
            if (L < 2)
                break;
            if (w == kMarkerDQT) {
                std::vector<uint8_t> seg(size_t(L) + 2);
                in.Read(pos, seg.data(), seg.size());
                lostTable = lostTable || IsDamagedDqtSegment(seg.data(), seg.size());
                for (size_t t = 4; t < seg.size(); t += 1 + ((seg[t] >> 4) ? 128 : 64))
                    definedTables |= 1u << (seg[t] & 0x0F);
            } else if (w == kMarkerDHT) {
                std::vector<uint8_t> seg(size_t(L) + 2);
                in.Read(pos, seg.data(), seg.size());
                repeatedSymbol = repeatedSymbol || HasRepeatedHuffmanSymbol(seg.data(), seg.size());
            } else if (frameWidth < 0 && m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                frameHeight = in.BE16(pos + 5);
                frameWidth = in.BE16(pos + 7);
                for (int c = 0; c < in.Byte(pos + 9) && c < 4; ++c)
                    usedTables |= 1u << (in.Byte(pos + 12 + 3 * c) & 0x0F);
            }
            pos += 2 + L;
        }
    }
    if (frameWidth < 0)
        return fail(QStringLiteral("the repaired photo has no frame header"));
    if (usedTables & ~definedTables)
        return fail(QStringLiteral("a quantization table that the photo's frame uses is lost"));
    if (lostTable)
        return fail(QStringLiteral("a quantization table of the photo is lost (it holds zero values) and no "
                                   "known table matches the surviving one"));
    int w = 0, h = 0;
    JpegPictureLoss loss;
    if (!JpegOutputDecodes(strPath, &w, &h, &loss))
        return fail(QStringLiteral("the repaired photo does not decode"));
    // A frame that the scan data cannot fill (a damaged frame header can
    // claim 65500 x 65500 pixels) decodes to its first rows and a flat rest.
    const DecodeBound bound = BoundByScanData(strPath);
    if (bound.bKnown && frameHeight > 0 && bound.nRows < frameHeight)
        return fail(QStringLiteral("the frame header gives %1x%2 pixels, more than the photo's data can fill "
                                   "(%3 rows at most): the frame header is damaged")
                        .arg(frameWidth)
                        .arg(frameHeight)
                        .arg(bound.nRows));
    // What a decoder shows where the data does not fit the header (a lost
    // restart interval, tables of another photo) or is gone: flat grey. A
    // photo that is mostly that is no repair, however its data was lost; one
    // whose lower part alone is lost is, and its row says how much is lost.
    const int lostRows = std::max(loss.nGreyRows, loss.nLowerRows);
    if (loss.nRows > 0 && lostRows * 10 > loss.nRows * 9)
        return fail(QStringLiteral("the repaired photo decodes to flat grey or noise over %1 % of it: its picture "
                                   "data is lost or does not fit its header")
                        .arg(lostRows * 100 / loss.nRows));
    if (w != frameWidth || (frameHeight != 0 && h != frameHeight))
        return fail(QStringLiteral("the repaired photo decodes at %1x%2, its frame header gives %3x%4")
                        .arg(w)
                        .arg(h)
                        .arg(frameWidth)
                        .arg(frameHeight));
    // Such a table decodes with warnings only, to a picture of grey blocks.
    QString scan;
    if (repeatedSymbol && !JpegScanDecodes(strPath, &scan))
        return fail(QStringLiteral("a Huffman table of the photo is damaged (it lists a symbol twice): ") + scan);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return true;
}

bool LargestJpegFrame(const QString& strPath, int* width, int* height, int64_t excludeFrom, int64_t excludeTo)
{
    return LargestJpegFrame(strPath, width, height, {{excludeFrom, excludeTo}});
}

bool LargestJpegFrame(const QString& strPath, int* width, int* height,
                      const std::vector<std::pair<int64_t, int64_t>>& excluded)
{
    *width = *height = 0;
    JpegInputFile file(QFile::encodeName(strPath).constData());
    if (!file.Get())
        return false;
    JpegByteReader in(file.Get(), file.Size());
    int64_t best = 0;
    for (int64_t q = 0; q + 10 <= in.Size(); ++q) {
        if ((q & 0xFFFFF) == 0 && EngineState().nAbortRequested.load())
            return false;
        if (in.Byte(q) != 0xFF
            || std::any_of(excluded.begin(), excluded.end(),
                           [q](const std::pair<int64_t, int64_t>& r) { return q >= r.first && q < r.second; }))
            continue;
        // Frames of every coding: an arithmetic-coded photo's thumbnail is
        // still smaller than the photo.
        const int m = in.Byte(q + 1);
        if (m < 0xC0 || m > 0xCF || m == 0xC4 || m == 0xC8 || m == 0xCC)
            continue;
        const int nc = in.Byte(q + 9);
        const int precision = in.Byte(q + 4);
        if (nc < 1 || nc > 4 || in.BE16(q + 2) != 8 + 3 * nc || (precision != 8 && precision != 12))
            continue;
        const int h = in.BE16(q + 5), wd = in.BE16(q + 7);
        if (int64_t(wd) * h > best) {
            best = int64_t(wd) * h;
            *width = wd;
            *height = h;
        }
    }
    return best > 0;
}

JpegRepairResult RepairJpegFile()
{
    RepairEngineState& st = EngineState();
    JpegJob job;
    if (st.nAbortRequested.load())
        return job.result;
    for (JpegSegmentNode* n = st.pFileSegHead; n; n = n->next) {
        if (n->marker == kMarkerAPP1)
            job.nApp1Marks += n->countApp1;
        else if (n->marker == kMarkerAPP2)
            job.nApp2Marks += n->countApp2;
        else if (n->marker == kMarkerAPP13)
            job.nApp13Marks += n->countApp13;
        else if (n->marker == kMarkerSOI && n->hasEmbedded == 1)
            job.nSoiMarks += n->countSoi;
    }
    job.nImagesTotal = (job.nApp1Marks + job.nApp13Marks + job.nApp2Marks + job.nSoiMarks) / 2;
    const QString& N = st.strSourceName;
    job.bJpegSuffix = N.endsWith(QLatin1String("PEG")) || N.endsWith(QLatin1String("peg"));
    // Work files live in a private folder of their own, removed afterwards.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        job.result.strResultText = Tr("Invalid File");
        return job.result;
    }
    if (job.nApp1Marks / 2 == 0 && job.nApp2Marks / 2 == 0 && job.nApp13Marks / 2 == 0 && st.nMultiImageScan == 1) {
        RepairJpegMainImage(job, temp);
        return job.result;
    }
    job.nImagesTotal = std::min(job.nImagesTotal, 2);
    job.nThumbNumber = 1;
    if (st.nEmbeddedImageFound == 1) {
        job.nThumbNumber = 2;
        st.strThumb1Name = ThumbName(job, 1);
        st.strThumb1Path = st.strOutputFolder + QStringLiteral("/Thumbnail Repaired") + st.strThumb1Name;
        if (job.nImagesTotal == 2) {
            job.nThumbNumber = 3;
            st.strThumb2Name = ThumbName(job, 2);
            st.strThumb2Path = st.strOutputFolder + QStringLiteral("/Thumbnail Repaired") + st.strThumb2Name;
        }
        st.strThumbFolder = st.strOutputFolder + QStringLiteral("/Thumbnail Repaired/");
        QDir().mkdir(st.strThumbFolder);
    }
    st.strMainOutputPath = st.strOutputFolder + st.strSourceName;
    RepairJpegWithThumbnails(job, temp);
    return job.result;
}
