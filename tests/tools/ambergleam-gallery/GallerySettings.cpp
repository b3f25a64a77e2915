// The General settings page, drawn on the face the main window gives its
// pages in each theme, with its settings loaded as when the page is shown.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QFrame>
#include <QGridLayout>

namespace {

QColor PageFace()
{
    switch (gApp.nThemeCode) {
    case 1: return QColor(0xF6, 0xF7, 0xF9);
    case 2: return QColor(0x3A, 0x3A, 0x3A);
    default: return QColor(0x77, 0x89, 0xB7); // the General page under Vibrant
    }
}

std::unique_ptr<QWidget> GeneralPage(uint8_t productCode)
{
    const uint8_t product = gApp.nProductCode;
    gApp.nProductCode = productCode;
    auto host = std::make_unique<QFrame>();
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, PageFace());
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    auto* grid = new QGridLayout(host.get());
    grid->setContentsMargins(0, 0, 0, 0);
    auto* page = new GeneralWdgt(host.get());
    page->LoadSettings();
    grid->addWidget(page, 0, 0);
    gApp.nProductCode = product;
    return host;
}

static const GalleryPageList kPages({
    {"general-settings", [](const GalleryContext&) { return GeneralPage(kProductZudevOrorudod); }},
    {"general-settings-data-recovery", [](const GalleryContext&) { return GeneralPage(kProductDataRecovery); }},
});

} // namespace
