/*
 * Shows the video on black and switches itself between window and full screen by keys or
 * double-click.
 */
#include "recovery/ui/media/VideoWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

VideoWidget::VideoWidget(QWidget* parent) : QVideoWidget(parent)
{
    // The size hint is ignored, so the layout rather than the video's dimensions decides the size.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setToolTip(tr("Double-click to open or exit full screen preview."));
    // Tells Qt not to erase the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoWidget::keyPressEvent(QKeyEvent* event)
{
    // Outside full screen, Escape goes to the base class, leaving it usable elsewhere.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        event->accept();
    } else if (event->key() == Qt::Key_Enter && (event->modifiers() & Qt::AltModifier)) {
        setFullScreen(!isFullScreen());
        event->accept();
    } else {
        QVideoWidget::keyPressEvent(event);
    }
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    setFullScreen(!isFullScreen());
    event->accept();
}

void VideoWidget::mousePressEvent(QMouseEvent* event)
{
    QVideoWidget::mousePressEvent(event);
}

#include "moc_VideoWidget.cpp"
