// The preview of a found file: the entry with its size limits and its
// questions, the dispatch by file type, and the picture road.
//
// A picture's data is copied into the private temporary folder and decoded
// on a worker thread (PreviewReads); meanwhile the preview window shows its loading state
// and GlobalApp::bPreviewBusy keeps a second preview, the window's close
// and the page's busy-aware handlers idle. The user-interface thread never
// waits for the read and never pumps events in the middle of it. The read
// works on a copy of the record; a clear of the results and the end of the
// page stop it and wait for it (it waits at most for one chunk) before the
// records go. Its result is applied only when it belongs to the latest
// dispatch (generation counter).
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/ui/results/PreviewReads.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/preview/PreviewFileTypes.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProceedCancelDlgs.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/preview/PreviewWindowTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QScrollArea>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>

namespace {

constexpr uint8_t kScanResultPagePreviewFileBit = 0x20;
constexpr int64_t kAskAbove = 26214400; // 25 MiB: larger files are asked about
constexpr int kScanResultPagePreviewNameUnits = 255;

QRect ScanResultPagePreviewMainRect(QWidget* page)
{
    QWidget* top = page->window();
    return top ? top->geometry() : QRect();
}

// The source allows media previews: an optical source, a volume of a
// family from 2 to 10 (RAW volumes count as 2), a disk or a disk image.
bool ScanResultPagePreviewSourceAllowsMedia(const SourceFamily& family)
{
    return family.optical || (family.code >= 2 && family.code <= 10);
}

bool IsArchiveName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot + 1).toUpper();
    return extension == QLatin1String("ZIP") || extension == QLatin1String("RAR");
}

} // namespace

void ScanResultPageWdgt::PreviewWindowDelete::operator()(QPreviewWindow* window) const
{
    delete window;
}

// ---- Set-up ------------------------------------------------------------------------------

void ScanResultPageWdgt::InitPreview()
{
    // A window of its own (no parent), made once with the page.
    m_previewWindow.reset(new QPreviewWindow(nullptr));
    m_reads = std::make_unique<PreviewReads>();
    connect(m_reads.get(), &PreviewReads::PictureDone, this, &ScanResultPageWdgt::OnPictureReadDone);
    connect(m_reads.get(), &PreviewReads::MediaDone, this, &ScanResultPageWdgt::OnMediaReadDone);
    m_previewWindow->setWindowModality(Qt::ApplicationModal);
    connect(m_previewWindow.get(), &QPreviewWindow::RecoverRequested, this,
            &ScanResultPageWdgt::OnRecoverSelectedFiles);
    // The records go after this signal: a read of one must end first.
    connect(this, &ScanResultPageWdgt::ResultsReleasing, this, &ScanResultPageWdgt::StopPreviewRead);
    InitDocumentPreview();
}

void ScanResultPageWdgt::SetPreviewCopier(PreviewCopier copier)
{
    m_reads->SetCopier(std::move(copier)); // stops the reads first
}

void ScanResultPageWdgt::StopPreviewRead()
{
    m_reads->Stop(); // stops, waits and clears the busy flag
}

bool ScanResultPageWdgt::PreviewReading() const
{
    return m_reads->PictureReading();
}

bool ScanResultPageWdgt::MediaReading() const
{
    return m_reads->MediaReading();
}

// ---- Type tests -------------------------------------------------------------------------

bool ScanResultPageWdgt::IsVideoFile(const QString& name) { return preview::IsVideoFile(name); }
bool ScanResultPageWdgt::IsAudioFile(const QString& name) { return preview::IsAudioFile(name); }
bool ScanResultPageWdgt::IsDocumentFile(const QString& name) { return preview::IsDocumentFile(name); }
bool ScanResultPageWdgt::IsCameraRawFile(const QString& name) { return preview::IsCameraRawFile(name); }
bool ScanResultPageWdgt::IsConvertibleImageFile(const QString& name)
{
    return preview::IsConvertibleImageFile(name);
}
bool ScanResultPageWdgt::IsConvertibleImageExtension(const QString& extension)
{
    return preview::IsConvertibleImageExtension(extension);
}
bool ScanResultPageWdgt::IsEmbeddedPreviewImageFile(const QString& path)
{
    return preview::IsEmbeddedPreviewImageFile(path);
}

// ---- Entry -------------------------------------------------------------------------------

const FoundFileRecord* ScanResultPageWdgt::FindPreviewRecord(uint32_t id, uint8_t attrMask, uint32_t fsCode) const
{
    const SourceFamily family = CurrentSourceFamily();
    const uint32_t key = GetDirRecordOfItem(id, attrMask, uint8_t(fsCode), family);
    // Newest first; the file system must fit, so that two file systems of
    // one disk that share ids never show each other's files.
    for (const FoundFileRecord* rec : RecordsInFolder(key))
        if (rec && rec->dwOwnId == id && (rec->bAttributes & attrMask)
            && MatchesFolderItem(rec->bFileSystemCode, key, uint8_t(fsCode), family))
            return rec;
    return nullptr;
}

void ScanResultPageWdgt::OpenPreview(uint32_t id, uint8_t attributes, uint32_t fsCode)
{
    if (m_previewOpener) {
        m_previewOpener(id, attributes, fsCode);
        return;
    }
    const FoundFileRecord* rec = FindPreviewRecord(id, attributes, fsCode);
    if (!rec)
        return;
    const int64_t size = rec->nSize;
    const bool fragmented = rec->dwVideoPieceKey != 0;
    const QString name = FoundRecordName(*rec).left(kScanResultPagePreviewNameUnits);
    const QRect rect = ScanResultPagePreviewMainRect(this);
    QWidget* top = window();

    const bool askAgainOff = ReadGeneralSetting(settingkey::kFullDonotAskAgain).toBool();
    const bool refusedAsFragment = gApp.bScanThreadRunning && fragmented;
    if (size >= PreviewReads::kReadLimit && !refusedAsFragment) {
        ShowSmallMessage(kMessageIconInformation, tr("Preview"),
                         tr("No preview available for files having size greater than 100 MB."), 1, rect, top);
        return;
    }
    if (size > kAskAbove && size < PreviewReads::kReadLimit && !askAgainOff) {
        QPointer<ScanResultPageWdgt> alive(this);
        auto question = std::make_unique<FullVersionDlg>(PageTheme::CurrentPageId(), this);
        CenterWidgetInRect(question.get(), rect);
        const int result = question->exec();
        if (!alive)
            return;
        if (!question->Proceeded(result))
            return;
        auto store = OpenGeneralStore(SettingsStore::User);
        store->setValue(QLatin1String(settingkey::kFullDonotAskAgain), question->MessageCheck->isChecked());
        store->sync();
    }
    if (gApp.bScanThreadRunning && fragmented) {
        ShowMediumMessage(kMessageIconInformation, tr("Fragmented Video Preview"), tr("Incomplete video fragments."),
                          tr("You can preview this video after the scan is complete."), rect, top);
        return;
    }
    // The record may have gone while the question was open.
    if (!FindPreviewRecord(id, attributes, fsCode))
        return;
    ShowPreviewByFileType(id, kScanResultPagePreviewFileBit, fsCode, name);
}

// ---- Dispatch -----------------------------------------------------------------------------

void ScanResultPageWdgt::RemovePreviewTempFiles()
{
    for (const QString& path : lstPreviewTempFiles)
        if (QFile::exists(path))
            QFile::remove(path); // a file that cannot be deleted is left
    lstPreviewTempFiles.clear();
}

void ScanResultPageWdgt::PlacePreviewWindow()
{
    m_previewWindow->PlaceOnRect(ScanResultPagePreviewMainRect(this));
}

void ScanResultPageWdgt::ResetPreviewWindow(const QString& name)
{
    QPreviewWindow& w = *m_previewWindow;
    CustomPreviewLabel* label = w.pPreviewLabel;
    if (w.pPlayer) {
        w.pPlayer->Stop();
        w.pPlayer->hide();
    }
    for (QWidget* part : std::initializer_list<QWidget*>{label->PictureLabel(), label->TitleLabel(),
                                                         label->TextLabel(), w.pFormatsButton, w.pKnowMoreButton,
                                                         label})
        part->hide();
    w.pTextView->clear();
    w.pTextView->hide();
    w.pArchiveTree->clear();
    w.pArchiveTree->hide();
    w.pAuxLabel->close();
    for (QWidget* part : std::initializer_list<QWidget*>{w.pPdfFrame, w.pPdfPrevButton, w.pPdfNextButton,
                                                         w.pPdfPageLabel, w.pPdfImageLabel, w.pPdfScrollArea})
        part->hide();
    w.pTitleLabel->setText(
        PreviewWindowTables::FittedTitle(name, QFontMetrics(w.pTitleLabel->font()), w.pTitleLabel->width()));
    w.SetTitle(name);
    PlacePreviewWindow();
}

void ScanResultPageWdgt::ShowPreviewByFileType(uint32_t id, uint8_t attrMask, uint32_t fsCode, const QString& name)
{
    if (gApp.bPreviewBusy || gApp.bCheckingItems)
        return;
    RemovePreviewTempFiles();
    ResetPreviewWindow(name);
    const SourceFamily family = CurrentSourceFamily();

    if (IsVideoFile(name) || IsAudioFile(name)) {
        RemovePreviewTempFiles();
        // A video or audio file on another source (a cloud image) is not
        // previewed.
        if (ScanResultPagePreviewSourceAllowsMedia(family))
            PreviewMediaFile(id, name, fsCode);
        return;
    }
    if (IsDocumentFile(name)) {
        ShowDocumentPreview(id, name, fsCode);
        return;
    }
    if (IsArchiveName(name)) {
        ShowArchivePreview(id, name, fsCode);
        return;
    }
    if (!preview::IsDisplayableImageFile(name) && !IsCameraRawFile(name)) {
        ShowPreviewNotSupportedPane();
        return;
    }
    if (m_previewWindow->pPlayer)
        m_previewWindow->pPlayer->hide();
    const FoundFileRecord* rec = FindPreviewRecord(id, attrMask, fsCode);
    if (!rec) {
        ShowNoPreviewPane();
        return;
    }
    StartPictureRead(*rec, name);
}

void ScanResultPageWdgt::ShowPreviewLoading()
{
    QPreviewWindow& w = *m_previewWindow;
    CustomPreviewLabel* label = w.pPreviewLabel;
    w.pArchiveTree->clear();
    w.pArchiveTree->hide();
    for (QWidget* part : std::initializer_list<QWidget*>{w.pAuxLabel, w.pTextView, w.pFormatsButton,
                                                         w.pKnowMoreButton})
        part->hide();
    label->clear();
    label->show();
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
    label->ShowLoading();
    for (QLabel* part : {label->PictureLabel(), label->TitleLabel(), label->TextLabel()})
        part->show();
    label->PictureLabel()->setMovie(w.pLoadingMovie);
    w.pLoadingMovie->start();
}

void ScanResultPageWdgt::StartPictureRead(const FoundFileRecord& rec, const QString& name)
{
    // The read has the source to itself: a thumbnail run stops (its entries
    // stay to be made) and starts again when the read has ended.
    StopThumbnails();
    ShowPreviewLoading();
    bool convert = false;
    {
        // Not on any page: only a hand-written store turns it on.
        auto store = OpenGeneralStore(SettingsStore::User);
        convert = store->value(QStringLiteral("ConvertPreview"), false).toBool();
    }
    m_reads->StartPicture(rec, name, m_previewWindow->pPreviewLabel->size(), CurrentSourceFamily(), convert);
}

void ScanResultPageWdgt::OnPictureReadDone(const QImage& image)
{
    if (gApp.bThumbView && ReadGeneralSetting(settingkey::kShowThumbPreview).toBool())
        QTimer::singleShot(0, this, &ScanResultPageWdgt::OnVerticalSliderChangedThread);
    QPreviewWindow& w = *m_previewWindow;
    w.pLoadingMovie->stop();
    w.pPreviewLabel->PictureLabel()->setMovie(nullptr);
    if (image.isNull())
        ShowNoPreviewPane();
    else
        ShowPreviewPicture(image);
    emit PreviewShown();
}

void ScanResultPageWdgt::ShowPreviewPicture(const QImage& picture)
{
    QPreviewWindow& w = *m_previewWindow;
    CustomPreviewLabel* label = w.pPreviewLabel;
    if (w.pPlayer)
        w.pPlayer->hide();
    w.pArchiveTree->clear();
    w.pArchiveTree->hide();
    for (QWidget* part : std::initializer_list<QWidget*>{w.pAuxLabel, w.pTextView, w.pPdfFrame, w.pPdfPrevButton,
                                                         w.pPdfNextButton, w.pPdfPageLabel, w.pPdfImageLabel,
                                                         w.pPdfScrollArea})
        part->hide();
    QImage shown = picture;
    const QSize room = label->size();
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (QWidget* part : std::initializer_list<QWidget*>{label->PictureLabel(), label->TitleLabel(),
                                                         label->TextLabel(), w.pFormatsButton, w.pKnowMoreButton})
        part->hide();
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setPixmap(QPixmap::fromImage(shown));
    label->show();
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
}

namespace {

void ShowMessagePane(QPreviewWindow& w, bool notSupported)
{
    CustomPreviewLabel* label = w.pPreviewLabel;
    if (w.pPlayer)
        w.pPlayer->hide();
    w.pArchiveTree->clear();
    w.pArchiveTree->hide();
    for (QWidget* part : std::initializer_list<QWidget*>{w.pAuxLabel, w.pTextView, w.pPdfFrame, w.pPdfPrevButton,
                                                         w.pPdfNextButton, w.pPdfPageLabel, w.pPdfImageLabel,
                                                         w.pPdfScrollArea})
        part->hide();
    label->clear();
    if (notSupported)
        label->ShowPreviewNotSupported();
    else
        label->ShowNoPreview();
    for (QLabel* part : {label->PictureLabel(), label->TitleLabel(), label->TextLabel()})
        part->show();
    w.pFormatsButton->setVisible(notSupported);
    w.pKnowMoreButton->setVisible(!notSupported);
    label->show();
}

} // namespace

void ScanResultPageWdgt::ShowNoPreviewPane()
{
    ShowMessagePane(*m_previewWindow, false);
    PlacePreviewWindow();
    m_previewWindow->showNormal();
    m_previewWindow->raise();
}

void ScanResultPageWdgt::ShowPreviewNotSupportedPane()
{
    ShowMessagePane(*m_previewWindow, true);
    PlacePreviewWindow();
    m_previewWindow->showNormal();
    m_previewWindow->raise();
}
