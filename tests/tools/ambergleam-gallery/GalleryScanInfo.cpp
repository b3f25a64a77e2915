// Gallery pages of the scan summary, the navigation option buttons in their
// states, the progress dialog and the scan details popup.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/MsgInfoDlg.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

namespace {

std::unique_ptr<QWidget> Summary(const GalleryContext& c, ScanCompletedFigures::Kind kind)
{
    auto box = std::make_unique<MsgInfoDlg>(9);
    FillScanSummary(*box, ScanCompletedFigures{1284, 37, 3435973837ull, kind});
    Q_UNUSED(c);
    return box;
}

// The buttons on the face colour of the navigation panel's theme.
std::unique_ptr<QWidget> OptionButtons(const GalleryContext& c)
{
    auto host = std::make_unique<QWidget>();
    QPalette palette = host->palette();
    const QColor face = gApp.nThemeCode == 1 ? QColor(0xF6, 0xF7, 0xF9)
                        : gApp.nThemeCode == 2 ? QColor(0x3A, 0x3A, 0x3A)
                                               : QColor(0x59, 0x6B, 0x9F);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::WindowText, gApp.nThemeCode == 1 ? QColor(67, 67, 67) : QColor(255, 255, 255));
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    const QString folder = DialogTheme::ImageFolder();
    const QPixmap done(folder + QStringLiteral("img_ScanDone.png"));
    const QPixmap bulb(folder + QStringLiteral("img_Bulb.png"));

    auto* grid = new QGridLayout(host.get());
    grid->setContentsMargins(ScaledPixels(8), ScaledPixels(8), ScaledPixels(8), ScaledPixels(8));
    grid->setSpacing(ScaledPixels(6));
    const struct {
        const char* english;
        const char* german;
        bool checked;
        bool enabled;
    } options[] = {
        {"Recover Photos", "Fotos wiederherstellen", false, true},
        {"Recover Videos", "Videos wiederherstellen", true, true},
        {"Recover Audio", "Audio wiederherstellen", false, false},
    };
    int row = 0;
    for (const auto& o : options) {
        auto* option = new CustomOptionButton(host.get());
        option->m_pIconLabel->setPixmap(o.checked ? bulb : done);
        option->SetCaption(c.Text(o.english, o.german));
        // Caption font and colour as the navigation panel sets them.
        option->m_pTextLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
        QPalette caption = option->m_pTextLabel->palette();
        const int grey = OptionCaptionGrey();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
                caption.setColor(group, role, QColor(grey, grey, grey));
        option->m_pTextLabel->setPalette(caption);
        option->setChecked(o.checked);
        option->setEnabled(o.enabled);
        grid->addWidget(option, row++, 0, 1, 2);
    }
    auto* more = new OtherMenuButton(host.get());
    more->m_pIconLabel->setPixmap(done);
    more->SetCaption(c.Text("More ...", "Mehr ..."));
    more->m_pTextLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    grid->addWidget(more, row++, 0, 1, 2);
    const struct {
        const char* english;
        const char* german;
        unsigned id;
        bool checked;
    } entries[] = {{"Repair Photos", "Fotos reparieren", 10, false}, {"Repair Videos", "Videos reparieren", 20, true}};
    int column = 0;
    for (const auto& e : entries) {
        auto* entry = new MenuItemsButton(host.get());
        entry->SetOptionId(e.id);
        entry->SetSlotIndex(unsigned(column + 1));
        entry->m_pIconLabel->setPixmap(done);
        entry->SetCaption(c.Text(e.english, e.german));
        entry->setChecked(e.checked);
        grid->addWidget(entry, row, column++);
    }
    return host;
}

std::unique_ptr<QWidget> Progress(const GalleryContext& c, bool withBar)
{
    auto wait = std::make_unique<ProgressDlg>(9);
    wait->progressBar->reset();
    if (withBar) {
        wait->SetTitle(c.Text("Save Scan Information", "Scaninformationen speichern"));
        wait->OnProgressRange(1000);
        wait->OnProgressValue(420);
    } else {
        wait->progressBar->hide();
        wait->SetTitle(c.Text("Refreshing drive", "Laufwerk aktualisieren"));
    }
    wait->StartAnimation();
    wait->InfoLabel->setText(withBar ? c.Text("Saving scan information, Please wait...",
                                              "Scaninformationen werden gespeichert, bitte warten...")
                                     : c.Text("Refreshing drive list, Please wait...",
                                              "Laufwerksliste wird aktualisiert, bitte warten..."));
    return wait;
}

std::unique_ptr<QWidget> ScanDetails(const GalleryContext& c)
{
    auto popup = std::make_unique<ScanDetailsWdgt>();
    popup->SetBackgroundForPage(9);
    ScanDetailsWdgt::SetLineText(popup->m_pDrivePathValueLabel,
                                 c.Text("Scanning: WDC WD40EFRX-68N32N0 (3.64 TB) Basic Data Partition (E:)",
                                        "Scan: WDC WD40EFRX-68N32N0 (3,64 TB) Basisdatenpartition (E:)"));
    ScanDetailsWdgt::SetLineText(popup->m_pRightScanningStepText, c.Text("Phase 2 of 5", "Phase 2 von 5"));
    ScanDetailsWdgt::SetLineText(popup->m_pFileFoundValueLabel,
                                 gApp.FormatTotalFilesText(3435973837ull, 1284, 37));
    ScanDetailsWdgt::SetLineText(popup->m_pReadingSectorValueLabel,
                                 c.Text("Reading Sector 123456789 of 7814037168", "Lese Sektor 123456789 von 7814037168"));
    return popup;
}

static const GalleryPageList kScanInfoPages({
    {"scan-completed-quick",
     [](const GalleryContext& c) { return Summary(c, ScanCompletedFigures::Kind::Quick); }},
    {"scan-completed-deep",
     [](const GalleryContext& c) { return Summary(c, ScanCompletedFigures::Kind::Deep); }},
    {"option-buttons", [](const GalleryContext& c) { return OptionButtons(c); }},
    {"progress-dialog", [](const GalleryContext& c) { return Progress(c, true); }},
    {"progress-dialog-wait", [](const GalleryContext& c) { return Progress(c, false); }},
    {"scan-details", [](const GalleryContext& c) { return ScanDetails(c); }},
});

} // namespace
