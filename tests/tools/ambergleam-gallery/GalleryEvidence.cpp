// Gallery pages of the forensic extras of the result page: the evidence
// details asked for before a save, the Select Tags popup and the tag menu
// of the result views with the seven colours and the bookmark.
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"
#include "recovery/ui/evidence/TaggingWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTextBrowser>

namespace {

// Without filled the fields stay as the dialog's constructor leaves them, so the two pages differ
// only in the text entered here.
std::unique_ptr<QWidget> Evidence(const GalleryContext& c, bool filled)
{
    auto dialog = std::make_unique<EvidenceOnSavingDlg>(9, nullptr);
    if (filled) {
        dialog->CaseNumberLineEdit->setText(QStringLiteral("2024-0117"));
        dialog->EvidenceNumberLineEdit->setText(QStringLiteral("EV-03 / SD card"));
        dialog->ExaminerNameLineEdit->setText(c.Text("J. Marlow", "J. Marlow"));
        dialog->UDLineEdit->setText(c.Text("Camera card from the glovebox", "Kamerakarte aus dem Handschuhfach"));
        dialog->NotesLineEdit->setPlainText(c.Text("Seized 12 July 2024, 18:30; card sealed in bag 7.",
                                                   "Sichergestellt am 12. Juli 2024; Karte in Beutel 7."));
    }
    return dialog;
}

// Tag names as a user may have set them: two edited, one left empty.
void SeedTagNames(const GalleryContext& c)
{
    // The names go into the user settings store and stay there after the page is built. Both tag
    // pages write the same values, so it does not matter which of them runs first. Keys not named
    // here keep what the store held.
    const auto store = OpenGeneralStore(SettingsStore::User);
    store->setValue(QStringLiteral("Tag1Name"), c.Text("Evidence", "Beweismittel"));
    store->setValue(QStringLiteral("Tag2Name"), c.Text("Needs review", "Zu prüfen"));
    store->setValue(QStringLiteral("Tag3Name"), QString());
    store->setValue(QStringLiteral("Tag5Mark"), false);
    // Writes the values out at once, so that they are in the store before the popup or the menu is
    // built.
    store->sync();
}

std::unique_ptr<QWidget> TagPopup(const GalleryContext& c)
{
    SeedTagNames(c);
    auto popup = std::make_unique<TaggingWdgt>(nullptr);
    popup->LoadSettings();
    return popup;
}

std::unique_ptr<QWidget> TagMenu(const GalleryContext& c)
{
    SeedTagNames(c);
    auto host = std::make_unique<QWidget>();
    host->setFixedSize(ScaledPixels(420), ScaledPixels(260));
    host->setAutoFillBackground(true);
    // Codes 2 and 3 have backgrounds of their own, and any other theme code falls back to white.
    SetFormPalette(host.get(), gApp.nThemeCode == 2   ? QColor(0x39, 0x39, 0x39)
                               : gApp.nThemeCode == 3 ? QColor(0x59, 0x6B, 0x9F)
                                                      : QColor(0xFF, 0xFF, 0xFF));
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(10);
    // Both menus are children of the host, which deletes them, so returning the host is enough to
    // hand everything over.
    auto* menu = new QMenu(host.get());
    menu->setStyleSheet(ResultMenuSheet(gApp.nThemeCode, false));
    menu->setFont(font);
    menu->addAction(c.Text("&Recover...", "&Wiederherstellen..."));
    menu->addMenu(c.Text("Tag/bookmark", "Markieren/Lesezeichen"));
    // A QMenu is a popup window by default. As a plain widget it is drawn inside the host, and the
    // move below counts from the host's corner instead of the screen's.
    menu->setWindowFlags(Qt::Widget);
    menu->move(ScaledPixels(16), ScaledPixels(16));
    menu->adjustSize();
    auto* tags = new QMenu(host.get());
    tags->setStyleSheet(ResultMenuSheet(gApp.nThemeCode, true));
    tags->setFont(font);
    for (uint8_t tag = 1; tag <= TaggingWdgt::kRows; ++tag) {
        // The separator goes in just before the last row, which sets the bookmark apart from the
        // colours.
        if (tag == TaggingWdgt::kRows)
            tags->addSeparator();
        // The variable tags does not hide the namespace of the same name here, because a name in
        // front of :: is never looked up as a variable.
        tags->addAction(QIcon(QLatin1String(tags::IconOf(tag))), tags::DisplayName(tag, "ScanResultPageWdgt"));
    }
    // Action indexes start at 0 and tags at 1, so index 1 highlights tag 2. The separator comes
    // later and does not shift it.
    tags->setActiveAction(tags->actions().at(1));
    tags->setWindowFlags(Qt::Widget);
    tags->move(ScaledPixels(200), ScaledPixels(16));
    tags->adjustSize();
    return host;
}

} // namespace

static const GalleryPageList kEvidencePages({
    {"evidence-details", [](const GalleryContext& c) { return Evidence(c, false); }},
    {"evidence-details-filled", [](const GalleryContext& c) { return Evidence(c, true); }},
    {"tag-popup", TagPopup},
    {"tag-menu", TagMenu},
});
