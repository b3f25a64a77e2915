// Gallery pages of the document viewers, each showing the document that the
// build put beside the program in the language being rendered: the help
// viewer at the manual's second page (both step buttons active), the licence
// viewer with the opening of the agreement that fits its text area; and the
// help viewer without its manual.
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/EulaDialog.h"
#include "recovery/ui/dialogs/RL_HelpDialog.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

std::unique_ptr<QWidget> HelpViewer(const GalleryContext&)
{
    gApp.strAppDir = QStringLiteral(AG_GALLERY_BIN_DIR);
    auto viewer = std::make_unique<RL_HelpDialog>(0);
    viewer->OpenHelpDocument();
    viewer->ShowPDFNextPage();
    return viewer;
}

// The manual missing from the program's folder: the message in its place.
std::unique_ptr<QWidget> HelpViewerWithoutManual(const GalleryContext&)
{
    gApp.strAppDir = QStringLiteral("/opt/ambergleam");
    auto viewer = std::make_unique<RL_HelpDialog>(0);
    viewer->OpenHelpDocument();
    gApp.strAppDir = QStringLiteral(AG_GALLERY_BIN_DIR);
    return viewer;
}

std::unique_ptr<QWidget> LicenceViewer(const GalleryContext&)
{
    gApp.strAppDir = QStringLiteral(AG_GALLERY_BIN_DIR);
    auto viewer = std::make_unique<EulaDialog>(0);
    viewer->LoadAgreement(EulaDialog::AgreementFilePath());
    // The whole agreement scrolls; the picture shows the paragraphs that fit.
    viewer->show();
    QApplication::processEvents();
    QTextEdit* text = viewer->textEdit;
    while (text->verticalScrollBar()->maximum() > 0 && text->document()->blockCount() > 1) {
        QTextCursor cursor(text->document()->lastBlock());
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.removeSelectedText();
    }
    return viewer;
}

} // namespace

static const GalleryPageList kViewersPages({
    {"help-viewer", HelpViewer},
    {"help-viewer-missing", HelpViewerWithoutManual},
    {"licence-viewer", LicenceViewer},
});
