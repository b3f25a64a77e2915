#include "recovery/ui/forensiccase/CasePageParts.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QLabel>

using namespace imagingui;

namespace casepage {

Heading MakeHeading(QWidget* page)
{
    Heading heading;
    heading.title = new QLabel(page);
    heading.title->setObjectName(QStringLiteral("TitleLabel"));
    heading.title->setFont(Roboto(16));
    heading.title->setAttribute(Qt::WA_TranslucentBackground);
    heading.title->setAttribute(Qt::WA_TransparentForMouseEvents);
    heading.title->setAlignment(Qt::AlignCenter);
    heading.subtitle = new QLabel(page);
    heading.subtitle->setObjectName(QStringLiteral("SubtitleLabel"));
    heading.subtitle->setWordWrap(true);
    heading.subtitle->setFont(Roboto(10));
    heading.subtitle->setAttribute(Qt::WA_TranslucentBackground);
    heading.subtitle->setFixedHeight(Sc(30));
    return heading;
}

void ApplyHeadingPalette(const Heading& heading)
{
    const int theme = gApp.nThemeCode;
    const bool known = theme >= 1 && theme <= 3;
    SetTextGrey(heading.title, !known ? 0 : theme == 1 ? 19 : 255);
    SetTextGrey(heading.subtitle, !known || theme == 1 ? 0 : 223);
}

List MakeList(QWidget* page, const char* name, int columns, std::initializer_list<std::pair<int, int>> widths,
              std::initializer_list<int> hidden)
{
    List list;
    list.tree = new MyTreeWidget(page);
    list.tree->setObjectName(QLatin1String(name));
    list.tree->setFrameShape(QFrame::NoFrame);
    list.tree->setFrameShadow(QFrame::Plain);
    list.header = new CustomHeader(list.tree);
    list.header->setAttribute(Qt::WA_TranslucentBackground);
    list.tree->setHeader(list.header);
    list.tree->setAttribute(Qt::WA_MacShowFocusRect, false);
    list.tree->setAutoFillBackground(true);
    list.tree->setColumnCount(columns);
    list.tree->setUniformRowHeights(true);
    ApplyImageTreeStyle(list.tree);
    list.tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const auto& width : widths)
        list.header->resizeSection(width.first, Sc(width.second));
    for (int column : hidden)
        list.tree->setColumnHidden(column, true);
    page->setMouseTracking(true);
    list.tree->setFont(Roboto(9));
    list.tree->setTextElideMode(Qt::ElideMiddle);
    list.tree->setMinimumWidth(Sc(255));
    list.tree->setFocusPolicy(Qt::StrongFocus);
    list.header->setStretchLastSection(true);
    list.header->setCascadingSectionResizes(false);
    return list;
}

void StyleHeaderRow(QTreeWidget* tree, int columns)
{
    QTreeWidgetItem* header = tree->headerItem();
    for (int c = 0; c < columns; ++c) {
        header->setFont(c, Roboto(10));
        header->setForeground(c, QBrush(Qt::white));
        header->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

ImageDeepScanFrame* MakeDeepScanFrame(QWidget* page, std::function<void()> toggled)
{
    auto* frame = new ImageDeepScanFrame(page);
    frame->setStyleSheet(QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}"));
    QObject::connect(frame->Switch(), &DeepScanSwitch::toggled, page, std::move(toggled));
    QObject::connect(frame, &ImageDeepScanFrame::MousePressed, page, [] { RaiseOpenPopups(); });
    ShowDeepScanSide(frame, 0);
    return frame;
}

void ShowDeepScanSide(ImageDeepScanFrame* frame, int look)
{
    frame->Switch()->setValue(look == 0 ? 100 : 0);
    frame->OnSetSliderImage();
    frame->ApplyCaptionColour();
}

} // namespace casepage
