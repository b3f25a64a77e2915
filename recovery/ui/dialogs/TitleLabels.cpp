#include "recovery/ui/dialogs/TitleLabels.h"

#include <QPainter>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

void ElidedLabel::SetFullText(const QString& text)
{
    m_fullText = text;
    // The whole text, also where the label shows it cut.
    setAccessibleName(text);
    update();
}

QString ElidedLabel::VisibleText() const
{
    return fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_fullText.isEmpty())
        return;
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(0, metrics.ascent()), metrics.elidedText(m_fullText, Qt::ElideRight, width()));
}

MyTitleLabel::MyTitleLabel(QWidget* parent) : QLabel(parent) {}

void MyTitleLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit MouseDoubleClicked();
}
