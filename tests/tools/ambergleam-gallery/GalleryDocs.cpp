// Gallery pages of the document, PDF, text and archive preview: an Office
// document's first page (a PDF drawn here stands in for LibreOffice's),
// the middle page of a PDF, a text file shown as written, and the listing
// of an archive. The widgets are filled as the result page fills them.
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/preview/ArchiveListing.h"
#include "recovery/preview/PdfPages.h"
#include "recovery/ui/preview/PreviewWindowTables.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DocumentPanes.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// Gives the window that the pages below share. The picture label is hidden, and the caller then
// fills and shows the one pane it needs.
std::unique_ptr<QPreviewWindow> DocWindow(const QString& title)
{
    auto w = std::make_unique<QPreviewWindow>(nullptr);
    w->SetTitle(title);
    w->PlaceOnRect(QRect(0, 0, w->width(), w->height()));
    // The title is shortened to the label's present width, so this has to come after the window
    // has been placed.
    w->pTitleLabel->setText(
        PreviewWindowTables::FittedTitle(title, QFontMetrics(w->pTitleLabel->font()), w->pTitleLabel->width()));
    w->pPreviewLabel->hide();
    return w;
}

// A three-page PDF: a letter-like document, or a report with a bar chart.
QString DrawPdf(const QString& path, bool chart, const GalleryContext& c)
{
    QPdfWriter writer(path);
    // Page size and resolution are set before the painter starts, as all coordinates below are in
    // these pixels. A4 at 300 dots per inch is about 2480 by 3508 pixels before margins.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    // The painter is declared after the writer and so is destroyed first, which ends the PDF. The
    // file is complete only when this function has returned.
    QPainter p(&writer);
    const int w = writer.width();
    for (int page = 1; page <= 3; ++page) {
        // The painter already starts on page 1. A newPage call there would leave a blank sheet in
        // front and shift all page numbers by one.
        if (page > 1)
            writer.newPage();
        // Font and pen are set again on each page, because the painter still holds the body font
        // and black from the page before.
        QFont heading(QStringLiteral("Roboto"));
        heading.setPixelSize(70);
        heading.setBold(true);
        p.setFont(heading);
        p.setPen(QColor(0x22, 0x33, 0x55));
        p.drawText(QPointF(200, 300), chart ? c.Text("Sales by region", "Umsatz nach Region")
                                            : c.Text("Quarterly report", "Quartalsbericht"));
        QFont body(QStringLiteral("Roboto"));
        body.setPixelSize(38);
        p.setFont(body);
        p.setPen(Qt::black);
        if (chart && page == 2) {
            const int bars[] = {620, 880, 450, 1020, 760};
            // A colour made from a single RGB number ignores the alpha bits, so six hex digits are
            // enough for an opaque bar.
            const QColor colours[] = {0x3B7DD8, 0x49A36B, 0xE0A030, 0xC8553D, 0x7B5EA7};
            // The y axis points down, so each bar starts at 1800 minus its height and ends on the
            // base line. The first one is at x 300, from y 1180 to 1800, and the next one starts
            // at x 680.
            for (int i = 0; i < 5; ++i)
                p.fillRect(QRect(300 + i * 380, 1800 - bars[i], 260, bars[i]), colours[i]);
            p.drawLine(250, 1800, w - 250, 1800);
        }
        // Forty lines run from y 450 to 2790 and stay clear of the page number at 3400. Under the
        // chart, twelve lines run from 1950 to 2610.
        for (int line = 0; line < (chart ? 12 : 40); ++line)
            p.drawText(QPointF(200, (chart && page == 2 ? 1950 : 450) + line * 60),
                       c.Text("Figures, remarks and a few more words to fill the page of this document.",
                              "Zahlen, Anmerkungen und ein paar Worte mehr, um die Seite zu füllen."));
        p.drawText(QPointF(w / 2 - 40, 3400), QString::number(page));
    }
    return path;
}

// The PDF panel as the result page leaves it on page `page`.
std::unique_ptr<QWidget> PdfPage(const QString& title, bool chart, int page, const GalleryContext& c)
{
    auto w = DocWindow(title);
    // The directory and the PDF in it are deleted when this function returns. That is fine because
    // the window keeps only the rendered picture, not the path.
    QTemporaryDir dir;
    // DrawPdf is an argument here, so it has finished and closed the file before the renderer
    // opens it.
    const preview::PdfPageImage shown = preview::RenderPdfPageImage(
        DrawPdf(dir.filePath(QStringLiteral("g.pdf")), chart, c), page);
    for (QWidget* part : std::initializer_list<QWidget*>{w->pPdfFrame, w->pPdfPrevButton, w->pPdfNextButton,
                                                         w->pPdfPageLabel, w->pPdfImageLabel, w->pPdfScrollArea})
        part->show();
    PreparePdfPageLabel(w->pPdfImageLabel);
    w->pPdfImageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    w->pPdfImageLabel->setPixmap(QPixmap::fromImage(shown.image));
    // The word between the numbers is looked up under the result page's translation context, so it
    // reads as that page's own label does.
    w->pPdfPageLabel->setText(QString::number(page) + QCoreApplication::translate("ScanResultPageWdgt", " of ")
                              + QString::number(shown.pageCount));
    // Page numbers count from 1. On page 1 of 3 only Next is enabled, and on page 2 both buttons
    // are.
    w->pPdfPrevButton->setEnabled(page > 1);
    w->pPdfNextButton->setEnabled(page < shown.pageCount);
    return w;
}

std::unique_ptr<QWidget> DocumentPage(const GalleryContext& c)
{
    return PdfPage(c.Text("Quarterly report.docx", "Quartalsbericht.docx"), false, 1, c);
}

std::unique_ptr<QWidget> PdfMiddlePage(const GalleryContext& c)
{
    // Page 2 is the only one with the bar chart, and it has a neighbour on either side, so both
    // arrows show enabled.
    return PdfPage(c.Text("Sales by region.pdf", "Umsatz nach Region.pdf"), true, 2, c);
}

std::unique_ptr<QWidget> TextPage(const GalleryContext& c)
{
    auto w = DocWindow(QStringLiteral("notes.txt"));
    QString text = c.Text("Notes for the release\n\n", "Notizen zur Ausgabe\n\n");
    text += QStringLiteral("<b>bold</b> stays as written: <html> & <script> are text here.\n\n");
    for (int i = 1; i <= 4; ++i)
        text += QStringLiteral("%1. ").arg(i)
                + c.Text("A line of the found text file, long enough to wrap in the pane.\n",
                         "Eine Zeile der gefundenen Textdatei, lang genug für einen Umbruch.\n");
    // setPlainText keeps the tags in the sample as visible characters. With setHtml the word would
    // turn bold and the tags would vanish.
    w->pTextView->setPlainText(text);
    w->pTextView->show();
    return w;
}

std::unique_ptr<QWidget> ArchivePage(const GalleryContext& c)
{
    // The program builds the theme's tree sheets at start-up; the listing takes them.
    { ScrollBarStyleSheet sheets; }
    auto w = DocWindow(QStringLiteral("holiday-photos.zip"));
    preview::ArchiveListing listing;
    // No archive is read, so the flag that marks a listing as opened is set by hand.
    listing.opened = true;
    const QDateTime when(QDate(2024, 7, 14), QTime(16, 42));
    // The rows cover each kind used here: folders with a trailing slash, files and one other
    // entry. The video's 5368709120 bytes are 5 GiB, more than 32 bits can hold, so sizes are
    // int64_t.
    const struct {
        const char* name;
        preview::ArchiveEntry::Kind kind;
        int64_t size;
        int64_t packed;
    } entries[] = {
        {"DCIM/", preview::ArchiveEntry::Kind::Folder, 0, 0},
        {"DCIM/IMG_0001.JPG", preview::ArchiveEntry::Kind::File, 4718592, 4502190},
        {"DCIM/IMG_0002.JPG", preview::ArchiveEntry::Kind::File, 5242880, 5011002},
        {"DCIM/MVI_0003.MOV", preview::ArchiveEntry::Kind::File, 5368709120LL, 5301010101LL},
        {"Documents/", preview::ArchiveEntry::Kind::Folder, 0, 0},
        {"Documents/itinerary.pdf", preview::ArchiveEntry::Kind::File, 183500, 161020},
        {"Documents/a-very-long-file-name-that-the-listing-has-to-elide-in-the-middle.txt",
         preview::ArchiveEntry::Kind::File, 2300, 900},
        {"readme.txt", preview::ArchiveEntry::Kind::File, 812, 455},
        {"latest", preview::ArchiveEntry::Kind::Other, 0, 0},
    };
    for (const auto& e : entries) {
        preview::ArchiveEntry entry;
        entry.name = QString::fromLatin1(e.name);
        entry.kind = e.kind;
        entry.size = e.size;
        entry.packed = e.packed;
        entry.modified = when;
        listing.entries.push_back(entry);
    }
    Q_UNUSED(c);
    QStyle* style = QApplication::style();
    // The callback picks the icon from the attribute alone: 16 gives the folder icon, any other
    // value the file icon. The name is ignored, so the icons do not depend on file types
    // registered on the machine.
    FillArchiveRows(w->pArchiveTree, listing, [style](const QString&, uint8_t attribute) {
        return style->standardIcon(attribute == 16 ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    });
    w->pArchiveTree->show();
    return w;
}

} // namespace

static const GalleryPageList kDocsPages({
    {"preview-document", DocumentPage},
    {"preview-pdf", PdfMiddlePage},
    {"preview-text", TextPage},
    {"preview-archive", ArchivePage},
});
