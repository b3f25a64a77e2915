// The video and audio preview: the hand-over from the dispatcher reads the
// found file's data into the private temporary folder on a worker thread
// (PreviewReads; the preview window shows its loading state meanwhile and
// GlobalApp::bPreviewBusy keeps other previews idle), then the window's
// player plays the copy. A recognised camera movie on a removable card is
// rebuilt into a playable file instead of copied. A clear of the results
// and the end of the page stop the read and wait for it; a result that no
// longer belongs to the latest preview is dropped.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/ui/results/PreviewReads.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/preview/MediaNames.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {

constexpr int kScanResultPageMediaNameUnits = 255;

// The removable test of the hand-over: only for the FAT, exFAT and NTFS
// readers on a lettered volume or a volume image, by its drive-type text.
bool RemovableVolume(const SourceFamily& family)
{
    const DriveNode* node = gApp.pSelectedDrive;
    if (family.optical || !node || !node->record || (family.code < 2 || family.code > 4))
        return false;
    if (node->kind != 1 && node->kind != 7)
        return false;
    const auto* volume = static_cast<const VolumeRecord*>(node->record);
    return Text16(volume->driveTypeText, sizeof volume->driveTypeText)
        .contains(QLatin1String("REMOVABLE"), Qt::CaseInsensitive);
}

// Whether the source has a preview reader (the family codes the readers
// serve; a cloud image has its own, other sources none).
bool SourceHasReader(const SourceFamily& family)
{
    return family.optical || (family.code >= 2 && family.code <= 11);
}

} // namespace

void ScanResultPageWdgt::PreviewMediaFile(uint32_t ownId, const QString& itemName, uint32_t fileSystemCode)
{
    Q_UNUSED(itemName) // the record's own name decides
    const FoundFileRecord* rec = nullptr;
    for (const FoundFileRecord* candidate : RecordsWithId(ownId))
        if (candidate && !(candidate->bAttributes & kFoundAttrFolder)
            && candidate->bFileSystemCode == uint8_t(fileSystemCode)) {
            rec = candidate;
            break;
        }
    if (!rec)
        return;
    const SourceFamily family = CurrentSourceFamily();
    const QString name = FoundRecordName(*rec).left(kScanResultPageMediaNameUnits).trimmed();

    const bool camera = (rec->bFlags & kFoundBySignature) && IsCameraMovieRecord(*rec) && RemovableVolume(family);
    bool videoCd = false;
    if (!camera) {
        const preview::MediaKind kind = preview::MediaKindOfName(name);
        if (kind == preview::MediaKind::None) {
            ShowNoPreviewPane();
            return;
        }
        videoCd = name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
    }

    // The read has the source to itself: a thumbnail run stops meanwhile.
    StopThumbnails();
    m_reads->StopMedia();
    if (!camera)
        ShowPreviewLoading();
    m_reads->StartMedia(*rec, name, camera, videoCd, SourceHasReader(family));
}

void ScanResultPageWdgt::OnMediaReadDone(const QString& path, bool notVideo)
{
    // The copy is now the player's (or gone below).
    if (gApp.bThumbView && ReadGeneralSetting(settingkey::kShowThumbPreview).toBool())
        QTimer::singleShot(0, this, &ScanResultPageWdgt::OnVerticalSliderChangedThread);
    QPreviewWindow& w = *m_previewWindow;
    w.pLoadingMovie->stop();
    w.pPreviewLabel->PictureLabel()->setMovie(nullptr);
    // A copy that could not be made is "No Preview", as for a picture,
    // rather than an empty pane.
    if (notVideo || path.isEmpty())
        ShowNoPreviewPane();
    else
        PlayPreviewFile(path, true);
    emit PreviewShown();
}

void ScanResultPageWdgt::PlayPreviewFile(const QString& path, bool wholeFile)
{
    QPreviewWindow& w = *m_previewWindow;
    CustomPreviewLabel* label = w.pPreviewLabel;
    label->clear();
    if (w.pPlayer) {
        w.pPlayer->Stop();
        w.pPlayer->hide();
    }
    for (QWidget* part : std::initializer_list<QWidget*>{w.pPdfFrame, w.pPdfPrevButton, w.pPdfNextButton,
                                                         w.pPdfPageLabel, w.pPdfImageLabel, label->PictureLabel(),
                                                         label->TitleLabel(), label->TextLabel(), w.pFormatsButton,
                                                         w.pKnowMoreButton, label, w.pPdfScrollArea})
        part->hide();
    if (wholeFile && path.isNull())
        return;
    lstPreviewTempFiles.append(path);
    PlayerPane* player = w.MediaPane();
    if (!player) {
        // Without the media module nothing plays: the pane says so and why.
        label->ShowPlayerMissing(w.mediaPaneError);
        for (QLabel* part : {label->PictureLabel(), label->TitleLabel(), label->TextLabel()})
            part->show();
        label->show();
        PlacePreviewWindow();
        w.showNormal();
        w.raise();
        return;
    }
    player->Open(path);
    player->show();
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
    player->Play();
}
