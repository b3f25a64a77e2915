// Gallery pages of the About box, the More Tools popup, the Deep Scan
// question and the deleted-list wait popup.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AboutDlg.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/MoreToolsWdgt.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

std::unique_ptr<QWidget> About(const GalleryContext&)
{
    // Fixed values instead of the running machine's, so the system named to the dialog is the same
    // wherever the gallery runs.
    platform::OsRelease release;
    release.prettyName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    platform::KernelFacts kernel;
    kernel.release = QStringLiteral("6.1.0-18-amd64");
    return std::make_unique<AboutDlg>(9, release, kernel);
}

std::unique_ptr<QWidget> MoreTools(uint8_t productCode)
{
    // The product code is global, so it is swapped only while the popup is built and filled, then
    // put back for the pages built after this one.
    const uint8_t saved = gApp.nProductCode;
    gApp.nProductCode = productCode;
    auto popup = std::make_unique<MoreToolsWdgt>();
    popup->SetBackgroundForPage(9);
    popup->SetTextPalette();
    popup->ShowToolGroups();
    popup->setFixedSize(ScaledPixels(MoreToolsWdgt::kFullWidth), ScaledPixels(MoreToolsWdgt::kFullHeight));
    popup->CloseButton->show();
    gApp.nProductCode = saved;
    return popup;
}

std::unique_ptr<QWidget> DeletedListWait(const GalleryContext& c)
{
    auto mask = std::make_unique<FileMask>(9);
    mask->StartAnimation();
    mask->SearchLabel->setText(c.Text("Creating fresh filter list...", "Neue Filterliste wird erstellt..."));
    // The maximum goes first because QProgressBar ignores a value outside its range; 40 of 100
    // shows the bar at 40 percent.
    mask->progressBar->setMaximum(100);
    mask->progressBar->setValue(40);
    return mask;
}

// Pairs each page name with its builder. MoreTools takes a product code instead of a
// GalleryContext, so lambdas adapt it, giving two pages from one function.
static const GalleryPageList kAboutPages({
    {"about", About},
    {"more-tools", [](const GalleryContext&) { return MoreTools(kProductZudevOrorudod); }},
    {"more-tools-data-recovery", [](const GalleryContext&) { return MoreTools(kProductDataRecovery); }},
    {"deep-scan-question",
     [](const GalleryContext&) -> std::unique_ptr<QWidget> { return std::make_unique<DeepScanInfoDlg>(9); }},
    {"deleted-list-wait", DeletedListWait},
});

} // namespace
