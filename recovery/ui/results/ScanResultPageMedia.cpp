// The video and audio preview: the hand-over from the dispatcher reads the
// found file's data into the private temporary folder on a worker thread
// (the preview window shows its loading state meanwhile and
// GlobalApp::bPreviewBusy keeps other previews idle), then the window's
// player plays the copy. A recognised camera movie on a removable card is
// rebuilt into a playable file instead of copied. A clear of the results
// and the end of the page stop the read and wait for it; a result that no
// longer belongs to the latest preview is dropped.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/preview/CarvedVideo.h"
#include "recovery/preview/MediaNames.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/scan/CurrentSourceFamily.h"
#include "recovery/scan/FoundList.h"
#include "recovery/ui/media/Player.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kNameUnits = 255;
constexpr int kVideoCdHeadBytes = 512;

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

// One read of a media file for the preview, on its own thread.
struct ScanResultPageWdgt::MediaRead {
    std::atomic<bool> stop{false};
    alignas(8) FoundFileRecord rec{};
    QString name;
    bool camera = false;   // rebuild a camera movie
    bool videoCd = false;  // a ".dat" file: test its header first
    bool hasReader = true;
    quint64 generation = 0;
    PreviewCopier copier;
    std::unique_ptr<QThread> thread;
    // Written by the thread, read after it finished.
    QString path;
    bool notVideo = false; // a ".dat" file without the video CD header

    QString CopyWhole()
    {
        QString out;
        preview::DataOutcome outcome;
        if (copier)
            outcome = copier(rec, name, kPreviewReadLimit, &out, &stop);
        else
            outcome = preview::CopyFoundFileToTemp(rec, name, kPreviewReadLimit, &out, &stop);
        if (outcome != preview::DataOutcome::Complete && outcome != preview::DataOutcome::Incomplete)
            out.clear();
        return out;
    }

    // The file's first bytes (at most kVideoCdHeadBytes).
    QByteArray Head()
    {
        if (copier) {
            const QString copy = CopyWhole();
            QByteArray head;
            QFile file(copy);
            if (!copy.isEmpty() && file.open(QIODevice::ReadOnly))
                head = file.read(kVideoCdHeadBytes);
            file.close();
            if (!copy.isEmpty())
                QFile::remove(copy);
            return head;
        }
        QByteArray head;
        preview::ReadFoundFileData(
            rec,
            [&head](const char* data, size_t size) {
                head.append(data, int(qMin<size_t>(size, size_t(kVideoCdHeadBytes - head.size()))));
                return head.size() < kVideoCdHeadBytes;
            },
            &stop);
        return head;
    }

    void Run()
    {
        if (camera) {
            QString out;
            const preview::DataOutcome outcome = preview::RebuildCarvedVideoToTemp(rec, name, &out, &stop);
            if (outcome == preview::DataOutcome::Complete || outcome == preview::DataOutcome::Incomplete)
                path = out;
            return;
        }
        if (!hasReader)
            return;
        if (videoCd && !preview::IsVideoCdHeader(Head())) {
            notVideo = true;
            return;
        }
        if (stop)
            return;
        path = CopyWhole();
    }
};

void ScanResultPageWdgt::MediaReadStop::operator()(MediaRead* read) const
{
    if (read->thread) {
        read->stop = true;
        read->thread->wait();
    }
    if (!read->path.isEmpty() && read->stop)
        QFile::remove(read->path); // a copy nobody will play
    delete read;
    gApp.bPreviewBusy = 0;
}

void ScanResultPageWdgt::StopMediaRead()
{
    ++m_previewGeneration;
    m_mediaRead.reset();
}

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
    const QString name = FoundRecordName(*rec).left(kNameUnits).trimmed();

    std::unique_ptr<MediaRead, MediaReadStop> read(new MediaRead);
    read->rec = *rec; // the pointer fields stay valid: the records outlive the read
    read->name = name;
    read->copier = m_previewCopier;
    read->hasReader = SourceHasReader(family);
    read->camera = (rec->bFlags & kFoundBySignature) && IsCameraMovieRecord(*rec) && RemovableVolume(family);
    if (!read->camera) {
        const preview::MediaKind kind = preview::MediaKindOfName(name);
        if (kind == preview::MediaKind::None) {
            ShowNoPreviewPane();
            return;
        }
        read->videoCd = name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
    }

    // The read has the source to itself: a thumbnail run stops meanwhile.
    StopThumbnails();
    StopMediaRead();
    if (!read->camera)
        ShowPreviewLoading();
    const quint64 generation = ++m_previewGeneration;
    read->generation = generation;
    MediaRead* raw = read.get();
    read->thread.reset(QThread::create([raw] { raw->Run(); }));
    connect(read->thread.get(), &QThread::finished, this, [this, generation] { OnMediaReadDone(generation); },
            Qt::QueuedConnection);
    gApp.bPreviewBusy = 1;
    m_mediaRead = std::move(read);
    m_mediaRead->thread->start();
}

void ScanResultPageWdgt::OnMediaReadDone(quint64 generation)
{
    if (!m_mediaRead || m_mediaRead->generation != generation || generation != m_previewGeneration)
        return;
    const QString path = m_mediaRead->path;
    const bool notVideo = m_mediaRead->notVideo;
    m_mediaRead->path.clear(); // now the player's (or gone below)
    m_mediaRead.reset();       // the thread has ended; clears the busy flag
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
        w.pPlayer->mediaPlayer->stop();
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
    if (!w.pPlayer)
        return;
    w.pPlayer->loadMediaFile(path);
    w.pPlayer->show();
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
    w.pPlayer->mediaPlayer->play();
}
