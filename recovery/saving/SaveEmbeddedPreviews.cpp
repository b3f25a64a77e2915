// The JPEG previews embedded in photos, saved beside them: the preview list
// of a carved record (four u32: offset and length of the first preview, then
// of the second, from the file's first byte) names them.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/saving/CarvedSaving.h"
#include "recovery/saving/SavedFileOutput.h"

#include <QFileInfo>
#include <cstring>
#include <vector>

namespace {

// A preview larger than this is no preview (a damaged list).
constexpr uint32_t kMaxPreviewBytes = 64u << 20;
// Blocks per read of a preview's span.
constexpr uint32_t kBlocksPerRead = 8;

// The preview list of rec; false when it has none.
bool PreviewList(const FoundFileRecord& rec, uint32_t list[4])
{
    if (rec.bFragmentMode != 8 || !rec.pFragments)
        return false;
    std::memcpy(list, rec.pFragments, 4 * sizeof(uint32_t));
    return true;
}

// The preview's file name: the photo's name before its last "." + tag +
// ".jpg" (with a number put in before ".jpg" when numbered).
QString PreviewName(const QString& photo, const QString& tag, const QString& number = QString())
{
    const int dot = photo.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? photo.left(dot) : photo;
    return base + tag + (number.isEmpty() ? QString() : QLatin1Char('-') + number) + QStringLiteral(".jpg");
}

} // namespace

void QSavingFilesThread::SaveEmbeddedPreviews(const FoundFileRecord& rec, const QString& savedName)
{
    uint32_t list[4];
    if (!PreviewList(rec, list))
        return;
    CameraMovieSource source;
    uint64_t first = 0;
    if (!FoundDataStartOfJob(rec, &source, &first))
        return;
    SaveEmbeddedPreviewsFrom(rec, savedName, source, first);
}

void QSavingFilesThread::SaveEmbeddedPreviewsFrom(const FoundFileRecord& rec, const QString& name,
                                                  const CameraMovieSource& source, uint64_t firstBlock)
{
    uint32_t list[4];
    if (!PreviewList(rec, list) || name.isEmpty())
        return;
    const uint64_t S = 512ull * (source.unit ? source.unit : 1);
    const QString tail = name.right(4);
    const bool folderMode = !bCreateZip;
    const bool ownArchive = bCreateZip && !bZipSingleFile;
    for (int i = 0; i < 2; ++i) {
        const uint32_t offset = list[2 * i];
        const uint32_t length = list[2 * i + 1];
        if (offset == 0 || length == 0)
            continue;
        // The preview must lie inside the file it was found in.
        if (length > kMaxPreviewBytes || rec.nSize <= 0 || uint64_t(offset) >= uint64_t(rec.nSize)
            || uint64_t(length) > uint64_t(rec.nSize) - offset)
            continue;
        const QString tag = i == 0 ? QStringLiteral("-T1") : QStringLiteral("-T2");
        QString previewName = PreviewName(name, tag);
        if (!bZipSingleFile || !bCreateZip) {
            // Never over a file that is there already (a recovered photo of
            // that name, or the preview of another photo).
            const QString suffix = ownArchive ? QStringLiteral(".zip") : QString();
            const QString number = QString::number(rec.qwFirstUnit);
            for (int n = 0; n < 1000 && QFileInfo::exists(strCurrentFolder + previewName + suffix); ++n)
                previewName =
                    PreviewName(name, tag, n == 0 ? number : number + QLatin1Char('-') + QString::number(n + 1));
            if (QFileInfo::exists(strCurrentFolder + previewName + suffix))
                continue;
        }
        const QString written = WriteEmbeddedPreview(source, firstBlock + offset / S, length, uint32_t(offset % S),
                                                     previewName, tail);
        if (folderMode && !written.isEmpty())
            ApplyFileTimes(rec, written);
    }
}

QString QSavingFilesThread::WriteEmbeddedPreview(const CameraMovieSource& source, uint64_t startBlock,
                                                 uint32_t length, uint32_t offset, const QString& previewName,
                                                 const QString& nameTail)
{
    if (!source.read || length == 0)
        return QString();
    const uint32_t S = 512u * (source.unit ? source.unit : 1);
    offset %= S;
    // The span of whole blocks that holds offset + length bytes.
    const uint64_t spanBytes = (uint64_t(offset) + length + S - 1) / S * S;
    std::vector<uint8_t> span;
    try {
        span.assign(size_t(spanBytes), 0);
    } catch (const std::bad_alloc&) {
        return QString();
    }
    // kBlocksPerRead blocks at a time; a block that cannot be read stays zeros.
    for (uint64_t at = 0; at < spanBytes; at += uint64_t(kBlocksPerRead) * S) {
        const uint32_t bytes = uint32_t(std::min<uint64_t>(uint64_t(kBlocksPerRead) * S, spanBytes - at));
        uint8_t* into = span.data() + at;
        if (source.read(startBlock + at / S, into, bytes))
            continue;
        for (uint32_t k = 0; k * S < bytes; ++k)
            if (!source.read(startBlock + at / S + k, into + size_t(k) * S, S))
                std::memset(into + size_t(k) * S, 0, S);
    }
    uint8_t* preview = span.data() + offset;
    const QString tail = nameTail.toUpper();
    if (tail.contains(QLatin1String("ERF")) && preview[0] == 0xEE)
        preview[0] = 0xFF;
    if (tail.contains(QLatin1String("MRW")) && length >= 3 && preview[1] == 0xD8 && preview[2] == 0xFF) {
        preview[0] = 0xFF;
        preview[1] = 0xD8;
    }

    SavedFileOutput out(*this, SavedFileOutput::CompanionFile{});
    bool opened = false;
    QString written;
    if (!bCreateZip) {
        opened = out.OpenFile(previewName);
        written = previewName;
    } else if (bZipSingleFile) {
        opened = out.OpenArchiveEntry(previewName);
        written = SavedFileOutput::ArchiveEntryName(*this, previewName);
    } else {
        opened = out.OpenOwnArchive(previewName);
        written = previewName + QStringLiteral(".zip");
    }
    if (!opened)
        return QString();
    out.Write(reinterpret_cast<const char*>(preview), length);
    out.Close();
    return out.Failed() ? QString() : written;
}

bool QSavingFilesThread::HasEmbeddedPreviews(const FoundFileRecord& rec)
{
    if (!rec.pFragments)
        return false;
    uint32_t v[3];
    std::memcpy(v, rec.pFragments, sizeof v);
    return v[0] != 0 || v[1] != 0 || v[2] != 0;
}
