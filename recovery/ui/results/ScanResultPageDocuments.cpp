// The preview of found documents, texts, web pages, PDFs and archives.
//
// The file's data is copied into the private temporary folder on a worker
// thread (a text is decoded and an archive listed there too) while the
// preview window shows its loading state; GlobalApp::bPreviewBusy keeps a
// second preview and the window's close idle meanwhile. Office documents
// are then turned into PDF by LibreOffice: a child process with its own
// profile folder and a time limit, watched from the event loop, never
// waited for. A result is applied only when it belongs to the latest
// dispatch.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/ui/results/PreviewReads.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/OfficeConversion.h"
#include "recovery/preview/PdfPages.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/preview/TextPreview.h"
#include "recovery/scan/CurrentSourceFamily.h"
#include "recovery/scan/FoundList.h"
#include "recovery/ui/media/Player.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DocumentPanes.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

constexpr uint8_t kFileBit = 0x20;
constexpr uint8_t kFolderAttribute = 0x10;
// A text shows at most this much of its start (a larger one would hold the
// view for minutes).
constexpr qint64 kTextShowLimit = 16 * 1024 * 1024;

// Office formats that LibreOffice turns into PDF, by the name's last extension.
const char* const kOfficeExtensions[] = {"DOC",  "DOT",  "DOTX", "DOCX", "XLA", "XLAM", "XLS",  "XLSX", "XLSM",
                                         "XLSB", "PPT",  "PPTX", "PPTM", "POT", "POTX", "POTM", "PPSX", "PPS",
                                         "ODP",  "XLT",  "XLTX", "XLTM", "ODT", "ODS",  "DOCM", "DOTM"};

QString LastExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1).toUpper();
}

bool IsOfficeName(const QString& name)
{
    const QString ext = LastExtension(name);
    for (const char* office : kOfficeExtensions)
        if (ext == QLatin1String(office))
            return true;
    return false;
}

bool SourceAllowsMedia(const SourceFamily& family)
{
    return family.optical || (family.code >= 2 && family.code <= 10);
}

// The text view's document: pictures and style sheets that a found web
// page names are not fetched, neither from the network nor from local
// files; only pictures carried in the page itself (data: addresses) show.
class PreviewTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            return QTextDocument::loadResource(type, name);
        return QVariant();
    }
};

} // namespace

// One copy of a document or an archive for the preview, on its own thread.
struct ScanResultPageWdgt::DocumentRead {
    std::atomic<bool> stop{false};
    alignas(8) FoundFileRecord rec{};
    QString name;
    DocumentRoute route = DocumentRoute::Text;
    SourceFamily family;
    quint64 generation = 0;
    PreviewCopier copier;
    std::unique_ptr<QThread> thread;
    // Written by the thread, read after it finished.
    QString path; // Office and PDF routes: the copy, kept
    bool copied = false;
    QString text;
    preview::ArchiveListing listing;

    void Run()
    {
        path = PreviewReads::CopyRecord(rec, name, family, copier, &stop);
        copied = !path.isEmpty();
        if (!copied || stop)
            return;
        if (route == DocumentRoute::Text || route == DocumentRoute::Html) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                text = preview::DecodePreviewText(file.read(kTextShowLimit));
            file.close();
            QFile::remove(path);
            path.clear();
        } else if (route == DocumentRoute::Archive) {
            listing = preview::ListArchive(path);
            QFile::remove(path); // the archive goes whatever its listing gave
            path.clear();
        }
    }
};

void ScanResultPageWdgt::DocumentReadStop::operator()(DocumentRead* read) const
{
    if (read->thread) {
        read->stop = true;
        read->thread->wait();
    }
    if (!read->path.isEmpty())
        QFile::remove(read->path);
    delete read;
    gApp.bPreviewBusy = 0;
}

void ScanResultPageWdgt::OfficeConversionDelete::operator()(preview::OfficeConversion* conversion) const
{
    delete conversion; // ends a run under way
}

// ---- Set-up ------------------------------------------------------------------------------

void ScanResultPageWdgt::InitDocumentPreview()
{
    QPreviewWindow& w = *m_previewWindow;
    w.pTextView->setDocument(new PreviewTextDocument(w.pTextView));
    w.pTextView->setOpenLinks(false);
    PreparePdfPageLabel(w.pPdfImageLabel);
    w.pTextView->setOpenExternalLinks(false);
    connect(&w, &QPreviewWindow::PdfPreviousPageRequested, this, &ScanResultPageWdgt::ShowPDFPreviousPage);
    connect(&w, &QPreviewWindow::PdfNextPageRequested, this, &ScanResultPageWdgt::ShowPDFNextPage);
    connect(this, &ScanResultPageWdgt::ResultsReleasing, this, &ScanResultPageWdgt::StopDocumentWork);
}

void ScanResultPageWdgt::StopDocumentWork()
{
    const bool working = m_documentRead || (m_officeConversion && m_officeConversion->Running());
    if (!working)
        return;
    m_reads->NextGeneration(); // a result still queued is dropped
    m_documentRead.reset();
    if (m_officeConversion)
        m_officeConversion->Abort();
    if (!m_officeCopy.isEmpty())
        QFile::remove(m_officeCopy);
    m_officeCopy.clear();
    gApp.bPreviewBusy = 0;
}

void ScanResultPageWdgt::EndDocumentWork()
{
    gApp.bPreviewBusy = 0;
    QPreviewWindow& w = *m_previewWindow;
    w.pLoadingMovie->stop();
    w.pPreviewLabel->PictureLabel()->setMovie(nullptr);
    if (gApp.bThumbView && ReadGeneralSetting(settingkey::kShowThumbPreview).toBool())
        QTimer::singleShot(0, this, &ScanResultPageWdgt::OnVerticalSliderChangedThread);
}

// ---- Records -----------------------------------------------------------------------------

const FoundFileRecord* ScanResultPageWdgt::FindDocumentRecord(uint32_t id, uint32_t fsCode) const
{
    // The entry's lookup without its attribute test.
    const SourceFamily family = CurrentSourceFamily();
    const uint32_t key = GetDirRecordOfItem(id, kFileBit, uint8_t(fsCode), family);
    for (const FoundFileRecord* rec : RecordsInFolder(key))
        if (rec && rec->dwOwnId == id && MatchesFolderItem(rec->bFileSystemCode, key, uint8_t(fsCode), family))
            return rec;
    return nullptr;
}

const FoundFileRecord* ScanResultPageWdgt::FindArchiveRecord(uint32_t id, uint32_t fsCode) const
{
    // Among the files of that id on that file system, the one filed first.
    const FoundFileRecord* found = nullptr;
    for (const FoundFileRecord* rec : RecordsWithId(id))
        if (rec && !(rec->bAttributes & kFolderAttribute) && rec->bFileSystemCode == fsCode)
            found = rec;
    return found;
}

// ---- Entries -----------------------------------------------------------------------------

void ScanResultPageWdgt::HideDocumentPanes()
{
    QPreviewWindow& w = *m_previewWindow;
    CustomPreviewLabel* label = w.pPreviewLabel;
    if (w.pPlayer) {
        // A clip still playing from the last preview must not go on behind a document.
        w.pPlayer->mediaPlayer->stop();
        w.pPlayer->hide();
    }
    for (QWidget* part : std::initializer_list<QWidget*>{label->PictureLabel(), label->TitleLabel(),
                                                         label->TextLabel(), w.pFormatsButton, w.pKnowMoreButton})
        part->hide();
    label->clear();
    label->hide();
    w.pTextView->clear();
    w.pTextView->hide();
    w.pArchiveTree->clear();
    w.pArchiveTree->hide();
    w.pAuxLabel->hide();
    for (QWidget* part : std::initializer_list<QWidget*>{w.pPdfFrame, w.pPdfPrevButton, w.pPdfNextButton,
                                                         w.pPdfPageLabel, w.pPdfImageLabel, w.pPdfScrollArea})
        part->hide();
}

void ScanResultPageWdgt::ShowDocumentPreview(uint32_t id, QString name, uint32_t fsCode)
{
    HideDocumentPanes();
    DocumentRoute route = DocumentRoute::Text;
    if (IsOfficeName(name))
        route = DocumentRoute::Office;
    else if (LastExtension(name) == QLatin1String("PDF"))
        route = DocumentRoute::Pdf;
    else if (preview::IsHtmlPreviewName(name))
        route = DocumentRoute::Html;
    if (route == DocumentRoute::Office) {
        // Without LibreOffice there is nothing to turn the document into
        // pages: the "No Preview" state, without reading the file.
        m_officeProgram = preview::OfficeConversion::FindLibreOffice();
        if (m_officeProgram.isEmpty()) {
            ShowNoPreviewPane();
            emit PreviewShown();
            return;
        }
    }
    const FoundFileRecord* rec = FindDocumentRecord(id, fsCode);
    if (!rec) {
        ShowNoPreviewPane();
        emit PreviewShown();
        return;
    }
    StartDocumentRead(*rec, name, route);
}

void ScanResultPageWdgt::ShowArchivePreview(uint32_t id, const QString& name, uint32_t fsCode)
{
    HideDocumentPanes();
    if (!SourceAllowsMedia(CurrentSourceFamily()))
        return; // nothing is shown beyond the emptied pane
    const FoundFileRecord* rec = FindArchiveRecord(id, fsCode);
    if (!rec) {
        ShowNoPreviewPane();
        emit PreviewShown();
        return;
    }
    StartDocumentRead(*rec, name, DocumentRoute::Archive);
}

void ScanResultPageWdgt::StartDocumentRead(const FoundFileRecord& rec, const QString& name, DocumentRoute route)
{
    StopThumbnails();
    ShowPreviewLoading();
    const quint64 generation = m_reads->NextGeneration();
    std::unique_ptr<DocumentRead, DocumentReadStop> read(new DocumentRead);
    read->rec = rec; // the records outlive the read (StopDocumentWork runs before they go)
    read->name = name;
    read->route = route;
    read->family = CurrentSourceFamily();
    read->generation = generation;
    read->copier = m_reads->CurrentCopier();
    DocumentRead* raw = read.get();
    read->thread.reset(QThread::create([raw] { raw->Run(); }));
    connect(read->thread.get(), &QThread::finished, this, [this, generation] { OnDocumentReadDone(generation); },
            Qt::QueuedConnection);
    gApp.bPreviewBusy = 1;
    m_documentRead = std::move(read);
    m_documentRead->thread->start();
}

void ScanResultPageWdgt::OnDocumentReadDone(quint64 generation)
{
    if (!m_documentRead || m_documentRead->generation != generation || !m_reads->IsLatest(generation))
        return;
    const DocumentRoute route = m_documentRead->route;
    const bool copied = m_documentRead->copied;
    const QString path = m_documentRead->path;
    m_documentRead->path.clear(); // kept: handed on below
    const QString text = m_documentRead->text;
    const preview::ArchiveListing listing = m_documentRead->listing;
    m_documentRead.reset();
    if (!copied) {
        EndDocumentWork();
        ShowNoPreviewPane();
        emit PreviewShown();
        return;
    }
    switch (route) {
    case DocumentRoute::Office:
        m_officeCopy = path;
        m_officeAttempt = 0;
        m_officeGeneration = generation;
        gApp.bPreviewBusy = 1; // until the conversion has ended
        StartOfficeConversion();
        return;
    case DocumentRoute::Pdf:
        EndDocumentWork();
        ShowPdfPreview(path);
        break;
    case DocumentRoute::Text:
    case DocumentRoute::Html:
        EndDocumentWork();
        ShowTextPreview(text, route == DocumentRoute::Html);
        break;
    case DocumentRoute::Archive:
        EndDocumentWork();
        ShowArchiveListing(listing);
        break;
    }
    emit PreviewShown();
}

// ---- Office documents ----------------------------------------------------------------------

void ScanResultPageWdgt::StartOfficeConversion()
{
    if (!m_officeConversion) {
        m_officeConversion.reset(new preview::OfficeConversion);
        connect(m_officeConversion.get(), &preview::OfficeConversion::Finished, this,
                &ScanResultPageWdgt::OnOfficeConversionDone);
    }
    ++m_officeAttempt;
    m_officeConversion->AdoptFile(m_officeCopy); // deleted with the page if it goes meanwhile
    const QString folder = preview::PreviewTempFolder();
    const bool started =
        !folder.isEmpty()
        && m_officeConversion->Start(m_officeProgram, m_officeCopy, folder,
                                     QDir(folder).filePath(QStringLiteral("lo-profile")), m_conversionLimitMs);
    if (!started)
        OnOfficeConversionDone(QString(), false);
}

void ScanResultPageWdgt::OnOfficeConversionDone(const QString& pdf, bool timedOut)
{
    Q_UNUSED(timedOut);
    if (!m_reads->IsLatest(m_officeGeneration)) {
        QFile::remove(pdf);
        return;
    }
    // A run that made no PDF is tried once more (a first run may fail while
    // LibreOffice sets up its profile); then the "No Preview" state.
    if (pdf.isEmpty() && m_officeAttempt < 2) {
        StartOfficeConversion();
        return;
    }
    QFile::remove(m_officeCopy);
    m_officeCopy.clear();
    m_officeConversion->AdoptFile(QString());
    EndDocumentWork();
    if (pdf.isEmpty())
        ShowNoPreviewPane();
    else
        ShowPdfPreview(pdf);
    emit PreviewShown();
}

// ---- PDF pages -----------------------------------------------------------------------------

void ScanResultPageWdgt::ShowPdfPreview(const QString& pdf)
{
    QPreviewWindow& w = *m_previewWindow;
    HideDocumentPanes();
    for (QWidget* part : std::initializer_list<QWidget*>{w.pPdfFrame, w.pPdfPrevButton, w.pPdfNextButton,
                                                         w.pPdfPageLabel, w.pPdfImageLabel})
        part->show();
    w.pPdfScrollArea->hide(); // the rendering shows it
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
    lstPreviewTempFiles.append(pdf);
    strPdfFile = pdf;
    nPdfPage = 1;
    nPdfPageCount = 0;
    RenderPdfPage(strPdfFile);
    if (nPdfPageCount == 0)
        return;
    w.pPdfPrevButton->setEnabled(false);
    w.pPdfNextButton->setEnabled(nPdfPage < nPdfPageCount);
}

void ScanResultPageWdgt::RenderPdfPage(const QString& file)
{
    QPreviewWindow& w = *m_previewWindow;
    const preview::PdfPageImage page = preview::RenderPdfPageImage(file, int(nPdfPage));
    nPdfPageCount = uint32_t(page.pageCount);
    if (!page.loaded || page.image.isNull() || nPdfPageCount == 0) {
        // A PDF that cannot be opened, or a page that gives no picture.
        ShowNoPreviewPane();
        return;
    }
    CustomPreviewLabel* label = w.pPreviewLabel;
    for (QWidget* part : std::initializer_list<QWidget*>{label->PictureLabel(), label->TitleLabel(),
                                                         label->TextLabel(), w.pFormatsButton, w.pKnowMoreButton})
        part->hide();
    label->clear();
    label->hide();
    w.pPdfImageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    w.pPdfImageLabel->setPixmap(QPixmap::fromImage(page.image));
    w.pPdfScrollArea->adjustSize();
    w.pPdfScrollArea->show();
    w.pPdfImageLabel->show();
    w.show();
    w.raise();
    w.pPdfPageLabel->setText(QString::number(nPdfPage) + tr(" of ") + QString::number(nPdfPageCount));
}

void ScanResultPageWdgt::ShowPDFNextPage()
{
    if (strPdfFile.isEmpty() || nPdfPage >= nPdfPageCount)
        return;
    ++nPdfPage;
    RenderPdfPage(strPdfFile);
    QPreviewWindow& w = *m_previewWindow;
    if (nPdfPage == nPdfPageCount && nPdfPageCount != 1) {
        w.pPdfPrevButton->setEnabled(true);
        w.pPdfNextButton->setEnabled(false);
    } else if (nPdfPage < nPdfPageCount) {
        w.pPdfPrevButton->setEnabled(true);
        w.pPdfNextButton->setEnabled(true);
    }
}

void ScanResultPageWdgt::ShowPDFPreviousPage()
{
    if (strPdfFile.isEmpty() || nPdfPage <= 1)
        return;
    --nPdfPage;
    RenderPdfPage(strPdfFile);
    QPreviewWindow& w = *m_previewWindow;
    if (nPdfPage == 1 && nPdfPageCount != 1) {
        w.pPdfPrevButton->setEnabled(false);
        w.pPdfNextButton->setEnabled(true);
    } else if (nPdfPage < nPdfPageCount) {
        w.pPdfPrevButton->setEnabled(true);
        w.pPdfNextButton->setEnabled(true);
    }
}

// ---- Texts and web pages ---------------------------------------------------------------------

void ScanResultPageWdgt::ShowTextPreview(const QString& text, bool html)
{
    QPreviewWindow& w = *m_previewWindow;
    HideDocumentPanes();
    if (html)
        w.pTextView->setHtml(text);
    else
        w.pTextView->setPlainText(text);
    w.pTextView->show();
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
}

// ---- Archives --------------------------------------------------------------------------------

void ScanResultPageWdgt::ShowArchiveListing(const preview::ArchiveListing& listing)
{
    QPreviewWindow& w = *m_previewWindow;
    HideDocumentPanes();
    if (!listing.opened || listing.entries.isEmpty()) {
        ShowNoPreviewPane();
        return;
    }
    gApp.bResultPageBusy = 1;
    FillArchiveRows(w.pArchiveTree, listing,
                    [this](const QString& name, uint8_t attribute) { return GetItemIcon(name, attribute, 0); });
    gApp.bResultPageBusy = 0;
    w.pArchiveTree->show();
    PlacePreviewWindow();
    w.showNormal();
    w.raise();
}
