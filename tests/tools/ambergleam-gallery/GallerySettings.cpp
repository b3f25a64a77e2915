// The General settings page, drawn on the face the main window gives its
// pages in each theme, with its settings loaded as when the page is shown.
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QSettings>

namespace {

QColor GeneralPageFace()
{
    switch (gApp.nThemeCode) {
    case 1: return QColor(0xF6, 0xF7, 0xF9);
    case 2: return QColor(0x3A, 0x3A, 0x3A);
    default: return QColor(0x77, 0x89, 0xB7); // the General page under Vibrant
    }
}

std::unique_ptr<QWidget> GeneralPage(const GalleryContext& context, uint8_t productCode)
{
    const uint8_t product = gApp.nProductCode;
    gApp.nProductCode = productCode;
    {
        // The stores as the running program holds them: its theme and language.
        auto store = OpenGeneralStore(SettingsStore::Product);
        store->setValue(QLatin1String(settingkey::kThemeType), 4 - int(gApp.nThemeCode)); // 3 Vibrant -> 1
        store->setValue(QLatin1String(settingkey::kLanguageType), context.language);
    }
    auto host = std::make_unique<QFrame>();
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, GeneralPageFace());
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    auto* grid = new QGridLayout(host.get());
    grid->setContentsMargins(0, 0, 0, 0);
    auto* page = new GeneralWdgt(host.get());
    page->LoadSettings();
    grid->addWidget(page, 0, 0);
    // The main window gives the page its own width at the UI scale and the
    // height the page's scaled layout asks for.
    const QSize window(int(1050 * gApp.fScaleFactor), int(553 * gApp.fScaleFactor));
    host->setMinimumSize(page->centralWidget()->layout()->minimumSize().expandedTo(window));
    gApp.nProductCode = product;
    return host;
}

static const GalleryPageList kSettingsPages({
    {"general-settings", [](const GalleryContext& c) { return GeneralPage(c, kProductZudevOrorudod); }},
    {"general-settings-data-recovery", [](const GalleryContext& c) { return GeneralPage(c, kProductDataRecovery); }},
});

} // namespace
