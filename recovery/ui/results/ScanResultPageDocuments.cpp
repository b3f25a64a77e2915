// The preview of found documents, texts, web pages, PDFs and archives.
//
// The file's data is copied into the private temporary folder on a worker
// thread by DocumentReads (a text is decoded and an archive listed there
// too) while the
// preview window shows its loading state; GlobalApp::bPreviewBusy keeps a
// second preview and the window's close idle meanwhile. Office documents
// are then turned into PDF by LibreOffice: a child process with its own
// profile folder and a time limit, watched from the event loop, never
// waited for. A result is applied only when it belongs to the latest
// dispatch.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/ui/results/DocumentReads.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/PdfPages.h"
#include "recovery/preview/TextPreview.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DocumentPanes.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

namespace {

constexpr uint8_t kScanResultPageDocumentsFileBit = 0x20;
constexpr uint8_t kScanResultPageDocumentsFolderAttribute = 0x10;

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

bool ScanResultPageDocumentsSourceAllowsMedia(const SourceFamily& family)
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
    m_documents = std::make_unique<DocumentReads>(*m_reads);
    DocumentReads* documents = m_documents.get();
    connect(this, &ScanResultPageWdgt::ResultsReleasing, documents, &DocumentReads::Stop);
    // Whatever the work made is shown once the busy flag is cleared.
    connect(documents, &DocumentReads::NothingMade, this, [this] {
        EndDocumentWork();
        ShowNoPreviewPane();
        emit PreviewShown();
    });
    connect(documents, &DocumentReads::PdfMade, this, [this](const QString& pdf) {
        EndDocumentWork();
        ShowPdfPreview(pdf);
        emit PreviewShown();
    });
    connect(documents, &DocumentReads::TextMade, this, [this](const QString& text, bool html) {
        EndDocumentWork();
        ShowTextPreview(text, html);
        emit PreviewShown();
    });
    connect(documents, &DocumentReads::ArchiveListed, this, [this](const preview::ArchiveListing& listing) {
        EndDocumentWork();
        ShowArchiveListing(listing);
        emit PreviewShown();
    });
}

void ScanResultPageWdgt::SetDocumentConversionLimit(int ms)
{
    m_documents->SetConversionLimit(ms);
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

namespace {

const FoundFileRecord* FindDocumentRecord(uint32_t id, uint32_t fsCode)
{
    // The entry's lookup without its attribute test.
    const SourceFamily family = CurrentSourceFamily();
    const uint32_t key = GetDirRecordOfItem(id, kScanResultPageDocumentsFileBit, uint8_t(fsCode), family);
    for (const FoundFileRecord* rec : RecordsInFolder(key))
        if (rec && rec->dwOwnId == id && MatchesFolderItem(rec->bFileSystemCode, key, uint8_t(fsCode), family))
            return rec;
    return nullptr;
}

const FoundFileRecord* FindArchiveRecord(uint32_t id, uint32_t fsCode)
{
    // Among the files of that id on that file system, the one filed first.
    const FoundFileRecord* found = nullptr;
    for (const FoundFileRecord* rec : RecordsWithId(id))
        if (rec && !(rec->bAttributes & kScanResultPageDocumentsFolderAttribute) && rec->bFileSystemCode == fsCode)
            found = rec;
    return found;
}

} // namespace

// ---- Entries -----------------------------------------------------------------------------

void ScanResultPageWdgt::HideDocumentPanes()
{
    QPreviewWindow& w = *m_previewWindow;
    CustomPreviewLabel* label = w.pPreviewLabel;
    if (w.pPlayer) {
        // A clip still playing from the last preview must not go on behind a document.
        w.pPlayer->Stop();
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
        if (!m_documents->FindOfficeProgram()) {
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
    if (!ScanResultPageDocumentsSourceAllowsMedia(CurrentSourceFamily()))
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
    m_documents->Start(rec, name, route, CurrentSourceFamily());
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
