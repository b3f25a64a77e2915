// File-type dispatch: one JPEG, camera RAW or TIFF file to its engine, with
// the engine's lists released and the per-file state reset afterwards.
#include "photo_repair/engine/RepairPassState.h"
#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/raw/PreviewExtract.h"

#include <QFileInfo>

namespace {

void ResetPerFileState()
{
    ClearJpegFileJob();
}

} // namespace

// Takes its input from the engine and pass state, which the caller fills beforehand, and leaves
// its results there: lastJpegResult for a JPEG, lstOutputFiles for previews, strLastReason when
// the file cannot be opened.
void jpg_repair::RepairByFileType(QString path)
{
    RepairEngineState& st = EngineState();
    RepairPassState& pass = PassState();
    // Cleared before the early returns below, so a file that cannot be opened does not show the
    // previous file's result.
    pass.lastJpegResult = JpegRepairResult();
    FreeMarkerLists();

    const bool fromWorkFile = st.nReadWorkFile == 1;
    const QString file = fromWorkFile ? st.strWorkFilePath : st.strSourcePath;
    // Only a regular file is opened (a FIFO would block the open), read-only.
    const QFileInfo info(file);
    if (!info.isFile()) {
        pass.strLastReason =
            info.exists() ? QStringLiteral("not a regular file") : QStringLiteral("the file does not exist");
        ResetPerFileState();
        return;
    }
    st.pJpegFile = std::fopen(QFile::encodeName(file).constData(), "rb");
    if (!st.pJpegFile) {
        pass.strLastReason = QStringLiteral("the file cannot be read");
        ResetPerFileState();
        return;
    }
    std::fseek(st.pJpegFile, 0, SEEK_END);
    const int64_t size = int64_t(ftello(st.pJpegFile));
    std::fseek(st.pJpegFile, 0, SEEK_SET);
    // ftello gives -1 on failure. The unsigned size is clamped to 0, as -1 would turn into a huge
    // number; llFileSize keeps the -1.
    nFileSize = uint64_t(std::max<int64_t>(size, 0));
    st.llFileSize = size;
    if (!fromWorkFile)
        pass.strSourceSuffix = info.suffix();

    // For a work file this is still the suffix set earlier, so the source's type picks the engine.
    // The comparison is by exact spelling: "Jpg" does not match and goes on to the branches below.
    const QString suffix = pass.strSourceSuffix;
    if (suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG") || suffix == QLatin1String("jpg")
        || suffix == QLatin1String("jpeg")) {
        ScanJpegMarkers(0);
        // The scan may have closed the file already, hence the test; the handle is closed and
        // nulled before the repair starts.
        if (st.pJpegFile) {
            std::fclose(st.pJpegFile);
            st.pJpegFile = nullptr;
        }
        pass.lastJpegResult = RepairJpegFile();
        if (pass.lastJpegResult.bMainInvalid)
            pass.nInvalidFiles += 1;
        // Counts every output in the result, also those with bWritten false, which RepairRowFile
        // skips. The sum wraps to 0 after 65535.
        pass.wOutputCount = uint16_t(pass.wOutputCount + pass.lastJpegResult.outputs.size());
    } else {
        const QString upper = suffix.toUpper();
        if (upper == QLatin1String("HEIC") || upper == QLatin1String("HEIF")) {
            CheckHeicFile(st.strSourcePath);
            HeicState().pHeicInFile.reset(); // nothing here repairs it
        } else if (PreviewExtractor extractor = PreviewExtractorForSuffix(upper)) {
            // The extractor is given the path, not this handle.
            if (st.pJpegFile) {
                std::fclose(st.pJpegFile);
                st.pJpegFile = nullptr;
            }
            PreviewTarget target;
            target.outputFolder = st.strOutputFolder;
            target.baseName = pass.strOutputStem;
            target.outputs = &st.lstOutputFiles;
            target.abort = &st.nAbortRequested;
            extractor(target, st.strSourcePath);
            // A negative byteOrder means the extractor reported none, and the current setting
            // stays.
            bSwapBytes = target.byteOrder >= 0 ? target.byteOrder : bSwapBytes;
        }
    }
    ResetPerFileState();
}
