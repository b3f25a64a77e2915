// Gallery pages of the preview window: a photo, a camera RAW file (a drawn
// picture stands in for its decoded preview), the "No Preview" pane of a
// damaged file and the "Preview Not Supported" pane.
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/preview/PreviewWindowTables.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// A landscape photo: sky, sun, hills.
QImage Photo(int w, int h, bool dusk)
{
    // The pixels start out uninitialised. The sky fill below covers the whole rectangle, so it has
    // to come before the sun and hills.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, dusk ? QColor(0x3A, 0x2F, 0x6B) : QColor(0x5E, 0xA8, 0xE8));
    sky.setColorAt(1, dusk ? QColor(0xF0, 0x9A, 0x5A) : QColor(0xD8, 0xEE, 0xFA));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(dusk ? QColor(0xFF, 0xC8, 0x60) : QColor(0xFF, 0xF2, 0xA0));
    // Both radii come from the height, so the sun stays round at any aspect ratio. At 3000 x 2000
    // its centre is (2160, 640) and its radius 200.
    p.drawEllipse(QPointF(w * 0.72, h * 0.32), h * 0.1, h * 0.1);
    p.setBrush(dusk ? QColor(0x40, 0x3A, 0x50) : QColor(0x4C, 0x8C, 0x4A));
    QPainterPath far;
    // The ridge runs from 70% of the height at the left to 55% at the right, and the two bottom
    // corners then close the shape for filling. The nearer hills are drawn last so that they
    // overlap this one.
    far.moveTo(0, h * 0.7);
    far.cubicTo(w * 0.3, h * 0.45, w * 0.55, h * 0.8, w, h * 0.55);
    far.lineTo(w, h);
    far.lineTo(0, h);
    p.drawPath(far);
    p.setBrush(dusk ? QColor(0x2A, 0x24, 0x36) : QColor(0x33, 0x6E, 0x33));
    QPainterPath near;
    near.moveTo(0, h * 0.85);
    near.cubicTo(w * 0.4, h * 0.7, w * 0.7, h * 0.95, w, h * 0.8);
    near.lineTo(w, h);
    near.lineTo(0, h);
    p.drawPath(near);
    return image;
}

// Index 0 is the picture, 1 the title, and any other value the text, so callers loop over 0 to 2.
QLabel* MessagePart(CustomPreviewLabel* label, int i)
{
    return i == 0 ? label->PictureLabel() : i == 1 ? label->TitleLabel() : label->TextLabel();
}

// The window as the result page leaves it, placed at its standard size.
std::unique_ptr<QPreviewWindow> Window(const QString& title)
{
    auto w = std::make_unique<QPreviewWindow>(nullptr);
    w->SetTitle(title);
    w->PlaceOnRect(QRect(0, 0, w->width(), w->height()));
    // The title is fitted once to the label's current font and width, so this follows the placing.
    // A later change of either does not refit it.
    w->pTitleLabel->setText(
        PreviewWindowTables::FittedTitle(title, QFontMetrics(w->pTitleLabel->font()), w->pTitleLabel->width()));
    return w;
}

std::unique_ptr<QWidget> ShowPicture(const QString& title, bool dusk)
{
    auto w = Window(title);
    w->show(); // lays the pane out
    CustomPreviewLabel* label = w->pPreviewLabel;
    const QImage photo = Photo(3000, 2000, dusk);
    // The label's size is only meaningful after the layout above. The 3:2 photo keeps its shape: a
    // 600 x 600 label would get a 600 x 400 picture.
    const QImage shown = photo.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The message parts sit in the same label as the pixmap, so they are hidden to leave the
    // picture alone in the pane.
    for (int i = 0; i < 3; ++i)
        MessagePart(label, i)->hide();
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap::fromImage(shown));
    w->hide();
    return w;
}

std::unique_ptr<QWidget> ShowMessage(const QString& title, bool notSupported)
{
    auto w = Window(title);
    CustomPreviewLabel* label = w->pPreviewLabel;
    // Drops whatever the label itself displays before the message parts take its place.
    label->clear();
    if (notSupported)
        label->ShowPreviewNotSupported();
    else
        label->ShowNoPreview();
    for (int i = 0; i < 3; ++i)
        MessagePart(label, i)->show();
    // Exactly one of the two buttons is visible: the formats button for an unsupported type, the
    // other for a damaged file.
    w->pFormatsButton->setVisible(notSupported);
    w->pKnowMoreButton->setVisible(!notSupported);
    return w;
}

std::unique_ptr<QWidget> PhotoPage(const GalleryContext&)
{
    return ShowPicture(QStringLiteral("Canon_40D_vacation_lake_shore_panorama.jpg"), false);
}

std::unique_ptr<QWidget> RawPage(const GalleryContext&)
{
    return ShowPicture(QStringLiteral("IMG_0042.CR2"), true);
}

std::unique_ptr<QWidget> NoPreviewPage(const GalleryContext&)
{
    return ShowMessage(QStringLiteral("damaged_photo.jpg"), false);
}

std::unique_ptr<QWidget> NotSupportedPage(const GalleryContext& c)
{
    return ShowMessage(c.Text("Quarterly figures.xyz", "Quartalszahlen.xyz"), true);
}

} // namespace

static const GalleryPageList kPreviewPages({
    {"preview-photo", PhotoPage},
    {"preview-raw", RawPage},
    {"preview-no-preview", NoPreviewPage},
    {"preview-not-supported", NotSupportedPage},
});
