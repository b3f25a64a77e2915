// Gallery pages of the navigation panel (photo product and full product,
// marked, hovered and disabled), the "More ..." popup's bar and the action
// bar in its single-button and progress forms.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/myCustomWidgetAction.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPushButton>

namespace {

// The colour of the window behind the floating panels.
QColor Backdrop()
{
    switch (gApp.nThemeCode) {
    case 3: return QColor(0x59, 0x6B, 0x9F);
    case 2: return QColor(0x39, 0x39, 0x39);
    default: return QColor(0xFF, 0xFF, 0xFF);
    }
}

std::unique_ptr<QWidget> NavHost(int w, int h)
{
    auto host = std::make_unique<QWidget>();
    host->setFixedSize(ScaledPixels(w), ScaledPixels(h));
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, Backdrop());
    host->setPalette(palette);
    return host;
}

// A floating window drawn inside the page.
template <typename Window> Window* EmbedTile(Window* window, QWidget* host, int x, int y)
{
    window->setWindowFlags(Qt::Widget);
    window->setParent(host);
    window->move(ScaledPixels(x), ScaledPixels(y));
    window->show();
    return window;
}

std::unique_ptr<QWidget> Panels(uint8_t product, bool disabled)
{
    const uint8_t savedProduct = gApp.nProductCode;
    gApp.nProductCode = product;
    gApp.bPageSwitching = 0;
    gOptionHoverEnabled = 1;
    auto host = NavHost(530, 610);
    auto* left = EmbedTile(new CustomRecoveryOptionWidget(host.get(), nullptr), host.get(), 10, 10);
    auto* right = EmbedTile(new CustomRecoveryOptionWidget(host.get(), nullptr), host.get(), 275, 10);
    // Left: marked by a click; right: a flow under way.
    left->OnRecoverFromClicked();
    left->OnOptionMouseEntered(NavTables::kGeneral);
    gApp.bPageSwitching = 0; // the window would clear it when its page change ends
    if (disabled) {
        right->NextToForensicDiskImagePage();
    } else {
        right->RunFlow("SwitchToResumeRecoveryPage");
        right->OnOptionMouseEntered(NavTables::kCreateImage);
    }
    gApp.bPageSwitching = 0;
    gOptionHoverEnabled = 1;
    gApp.nProductCode = savedProduct;
    return host;
}

std::unique_ptr<QWidget> MorePopup(const GalleryContext&)
{
    const uint8_t savedProduct = gApp.nProductCode;
    gApp.nProductCode = 16;
    auto host = NavHost(330, 170);
    auto* panel = new CustomRecoveryOptionWidget(host.get(), nullptr);
    panel->hide();
    myCustomWidgetAction* action = panel->OtherOptionsAction();
    QWidget* bar = action->Container();
    action->SetCurrentPage(2);
    // Under it, the bar of the result page with the right entry hovered.
    auto* second = new myCustomWidgetAction(panel);
    QWidget* other = second->createWidget(host.get());
    second->SetCurrentPage(9);
    second->OnOption2MouseEnter(30);
    auto* column = new QVBoxLayout(host.get());
    column->setContentsMargins(ScaledPixels(10), ScaledPixels(10), ScaledPixels(10), ScaledPixels(10));
    column->setSpacing(ScaledPixels(12));
    // The menu's bar in a holder of its own (the menu keeps placing it at
    // its parent's corner).
    auto* holder = new QWidget(host.get());
    bar->setParent(holder);
    holder->setFixedSize(bar->sizeHint());
    column->addWidget(holder, 0, Qt::AlignLeft);
    column->addWidget(other, 0, Qt::AlignLeft);
    column->addStretch(1);
    bar->show();
    gApp.nProductCode = savedProduct;
    return host;
}

std::unique_ptr<QWidget> ActionBars(const GalleryContext&)
{
    auto host = NavHost(735, 125);
    int x = 10;
    for (unsigned int mode : {1u, 2u, 8u, 4u}) {
        auto* bar = EmbedTile(new CustomScanWidget(host.get(), nullptr), host.get(), x, 15);
        bar->SetActionId(mode);
        bar->SetMode(mode);
        x += 105;
    }
    auto* result = EmbedTile(new CustomScanWidget(host.get(), nullptr), host.get(), x, 15);
    result->RoundButton()->hide();
    result->SetProgressMode(15, 9);
    result->ProgressFrame()->show();
    result->PauseButton()->show();
    result->StopButtonOnResult()->show();
    result->ProgressGauge()->setValue(42);
    x += 165;
    auto* imaging = EmbedTile(new CustomScanWidget(host.get(), nullptr), host.get(), x, 15);
    imaging->RoundButton()->hide();
    imaging->SetProgressMode(16, 6);
    imaging->ProgressFrame()->show();
    imaging->StopButtonOnOther()->show();
    imaging->ProgressGauge()->setValue(73);
    return host;
}

const GalleryPageList kHomeNavPages({
    {"home-nav-panel", [](const GalleryContext&) { return Panels(32, false); }},
    {"home-nav-panel-full", [](const GalleryContext&) { return Panels(16, true); }},
    {"home-nav-more-popup", MorePopup},
    {"home-action-bar", ActionBars},
});

} // namespace
