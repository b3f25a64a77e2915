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

void ElidedLabel::SetKeepBracketedEnd(bool keep)
{
    m_keepBracketedEnd = keep;
    update();
}

QString ElidedLabel::VisibleText() const
{
    return m_keepBracketedEnd ? ElideKeepingBracketedEnd(m_fullText, fontMetrics(), width())
                              : fontMetrics().elidedText(m_fullText, Qt::ElideRight, width());
}

QString ElideKeepingBracketedEnd(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const int open = text.endsWith(QLatin1Char(')')) ? text.lastIndexOf(QStringLiteral(" (")) : -1;
    if (open > 0) {
        const QString end = text.mid(open);
        if (metrics.horizontalAdvance(end) <= width * 2 / 3) {
            const QString head =
                metrics.elidedText(text.left(open), Qt::ElideRight, width - metrics.horizontalAdvance(end));
            if (!head.isEmpty())
                return head + end;
        }
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (m_fullText.isEmpty())
        return;
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(0, metrics.ascent()),
                     m_keepBracketedEnd ? ElideKeepingBracketedEnd(m_fullText, metrics, width())
                                        : metrics.elidedText(m_fullText, Qt::ElideRight, width()));
}

MyTitleLabel::MyTitleLabel(QWidget* parent) : QLabel(parent) {}

void MyTitleLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit MouseDoubleClicked();
}

#include "moc_TitleLabels.cpp"
