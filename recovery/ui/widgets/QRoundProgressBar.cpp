/*
 * Paints a round gauge in layers and then asks other progress views to repaint. The setters keep
 * the stored range ordered and the value inside it, and most of them schedule a paint when
 * something changes. A paint fills an off-screen image in a fixed order (background, ring, arc,
 * text), where the ring sets the pen that the arc may inherit, and copies it to the widget. It
 * then runs through the widgets named by a provider shared by all gauges, leaving out those whose
 * repaint would reach this gauge again.
 */
#include "recovery/ui/widgets/QRoundProgressBar.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/ControlTables.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTreeView>
#include <cmath>
#include <iterator>

namespace {

// Bits of m_updateFlags, one for each placeholder found in the format, so that textForValue()
// replaces just those present. The header's initial flags, 2, match its initial format "%p%".
constexpr int kFlagValue = 1, kFlagPercent = 2, kFlagMaximum = 4;

ProgressRefreshProvider& Provider()
{
    // One provider for the whole process, built at first use. Until SetRefreshProvider() fills it,
    // it is an empty function that tests false, which is why callers test it before calling.
    static ProgressRefreshProvider provider;
    return provider;
}

QColor ToColor(const ControlTables::Rgb& c)
{
    return QColor(c.r, c.g, c.b);
}

// Ring and text colours of the theme and colour mode; null when the theme
// sets no pen for the mode.
const ControlTables::GaugeModeColours* ColoursFor(int mode)
{
    // The mode matters only under the Vibrant theme, where the table is searched for a row with
    // that mode. Callers must be ready for null and then leave the pen's colour as it is.
    switch (gApp.nThemeCode) {
    case kLight: return &ControlTables::kGaugeLightColours;
    case kDark: return &ControlTables::kGaugeDarkColours;
    case kVibrant:
        for (const auto& row : ControlTables::kGaugeVibrantColours)
            if (int(row.mode) == mode)
                return &row;
        return nullptr;
    default: return nullptr;
    }
}

int TextPointSize()
{
    // Both flags must be set to choose the second size of a pair. The Spanish flag is tested
    // before the Italian one, so it wins should both be set.
    const bool smaller = gApp.bRestoredSource && gApp.bResultRootShown;
    const ControlTables::GaugeTextSize& size = gApp.bLangES   ? ControlTables::kGaugeTextSpanish
                                               : gApp.bLangIT ? ControlTables::kGaugeTextItalian
                                                              : ControlTables::kGaugeTextOther;
    return smaller ? size.restoredAndShown : size.normal;
}

// Expects min <= max, which the range setters maintain. A NaN fails both comparisons and comes
// back unchanged.
double Clamped(double value, double min, double max)
{
    return value < min ? min : value > max ? max : value;
}

} // namespace

QRoundProgressBar::QRoundProgressBar(QWidget* parent) : QWidget(parent) {}

void QRoundProgressBar::SetRefreshProvider(ProgressRefreshProvider provider)
{
    Provider() = std::move(provider);
}

QList<QWidget*> QRoundProgressBar::RefreshTargets()
{
    return Provider() ? Provider()() : QList<QWidget*>();
}

QSize QRoundProgressBar::minimumSizeHint() const
{
    return QSize(32, 32);
}

bool QRoundProgressBar::hasHeightForWidth() const
{
    return true;
}

int QRoundProgressBar::heightForWidth(int width) const
{
    // Asks layouts that honour height-for-width for a square; paintEvent() copes with any other
    // shape by using the shorter side.
    return width;
}

// ---- Setters -------------------------------------------------------------------

void QRoundProgressBar::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
    // Reversed limits are accepted: setRange(100, 0) stores 0 to 100. The clamp has to follow the
    // swap, since it needs ordered limits.
    if (m_min > m_max)
        std::swap(m_min, m_max);
    m_value = Clamped(m_value, m_min, m_max);
    update();
}

void QRoundProgressBar::setMinimum(double min)
{
    // A minimum above the maximum pushes the range upwards instead of being refused. With 0 to
    // 100, setMinimum(150) gives 100 to 150, and a value of 30 is then raised to 100.
    if (min > m_max) {
        m_min = m_max;
        m_max = min;
    } else {
        m_min = min;
    }
    m_value = Clamped(m_value, m_min, m_max);
    update();
}

void QRoundProgressBar::setMaximum(double max)
{
    // The mirror case of setMinimum(): with 0 to 100, setMaximum(-20) gives -20 to 0, and a value
    // of 30 drops to 0.
    if (m_min > max) {
        m_max = m_min;
        m_min = max;
    } else {
        m_max = max;
    }
    m_value = Clamped(m_value, m_min, m_max);
    update();
}

void QRoundProgressBar::setValue(double val)
{
    // Compared before clamping: a value above the maximum repaints each time.
    if (val == m_value)
        return;
    m_value = Clamped(val, m_min, m_max);
    update();
}

void QRoundProgressBar::setValue(int val)
{
    // The cast selects the double overload; without it this slot would call itself.
    setValue(double(val));
}

void QRoundProgressBar::setNullPosition(double position)
{
    if (position != m_nullPosition) {
        m_nullPosition = position;
        update();
    }
}

void QRoundProgressBar::setBarStyle(int style)
{
    if (style != m_barStyle) {
        m_barStyle = style;
        update();
    }
}

void QRoundProgressBar::setOutlinePenWidth(double width)
{
    if (width != m_outlinePenWidth) {
        m_outlinePenWidth = width;
        update();
    }
}

void QRoundProgressBar::setDataPenWidth(double width)
{
    if (width != m_dataPenWidth) {
        m_dataPenWidth = width;
        update();
    }
}

void QRoundProgressBar::setDecimals(int count)
{
    // A negative count is ignored and the old one stays. Otherwise onFormatChanged() schedules the
    // repaint.
    if (count < 0 || count == m_decimals)
        return;
    m_decimals = count;
    onFormatChanged();
}

void QRoundProgressBar::SetColorMode(int mode)
{
    // Schedules no repaint, so the new colours appear with the next paint, whatever causes it.
    m_colorMode = mode;
}

void QRoundProgressBar::onFormatChanged()
{
    // Rebuilt from nothing, so that a placeholder no longer in the format loses its bit.
    m_updateFlags = 0;
    if (m_format.contains(QLatin1String("%v")))
        m_updateFlags |= kFlagValue;
    if (m_format.contains(QLatin1String("%p")))
        m_updateFlags |= kFlagPercent;
    if (m_format.contains(QLatin1String("%m")))
        m_updateFlags |= kFlagMaximum;
    update();
}

// ---- Painting --------------------------------------------------------------------

int QRoundProgressBar::PercentOf(double value) const
{
    const double range = m_max - m_min;
    // Written as a negation so that a NaN range also ends here, along with an empty one, before
    // the division.
    if (!(range > 0))
        return 0;
    const double percent = (value - m_min) / range * 100.0;
    // Truncated, not rounded, so 100 is reached only at the maximum. In a range of 50 to 250 the
    // value 149 is 49.5 percent and gives 49.
    return int(Clamped(std::trunc(percent), 0.0, 100.0));
}

double QRoundProgressBar::ArcLengthOf(double value) const
{
    // Measured from the minimum, so that a range that does not start at 0
    // still fills the ring exactly at its maximum.
    const double range = m_max - m_min;
    // In a range of 50 to 250 the value 100 gives 360 * 50 / 200 = 90 degrees, a quarter of the
    // ring.
    return range > 0 ? 360.0 * (value - m_min) / range : 0.0;
}

void QRoundProgressBar::paintEvent(QPaintEvent*)
{
    const double outer = qMin(width(), height());
    // Below 3 pixels the one-pixel margin on each side would leave baseRect without any area.
    if (outer < 3)
        return;
    const QRectF baseRect(1, 1, outer - 2, outer - 2);

    const int side = static_cast<int>(outer);
    // A new QImage holds undefined pixels, so paintBackground() must cover the whole buffer before
    // anything else is drawn. The inner scope ends the buffer's painter before the image is drawn
    // on the widget.
    QImage buffer(side, side, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&buffer);
        p.setRenderHint(QPainter::Antialiasing);
        paintBackground(p, buffer.rect());
        paintBase(p, baseRect);
        paintValue(p, baseRect, m_value, ArcLengthOf(m_value));
        double innerDiameter = 0;
        QRectF innerRect;
        innerRectFor(baseRect, outer, innerRect, innerDiameter);
        paintText(p, innerRect, innerDiameter, m_value);
    }

    QPainter painter(this);
    painter.fillRect(baseRect, palette().window());
    painter.drawImage(0, 0, buffer);
    painter.end();

    UI_UpdatesOnProgress();
}

void QRoundProgressBar::paintBackground(QPainter& painter, const QRectF& rect)
{
    painter.fillRect(rect, palette().window());
}

void QRoundProgressBar::paintBase(QPainter& painter, const QRectF& baseRect)
{
    if (m_barStyle != StyleLine)
        return;
    // Starts from the painter's current pen, whose colour stays when the theme gives none. The
    // finished pen is left on the painter, and paintValue() relies on that when it has no
    // gradient.
    QPen pen = painter.pen();
    if (const auto* colours = ColoursFor(m_colorMode))
        pen.setColor(ToColor(colours->ring));
    // The line width depends on the whole percentage, so the ring changes together with the arc,
    // which asks for its width in the same way.
    pen.setWidthF(ControlTables::GaugeLineWidth(PercentOf(m_value)));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A stroke is centred on its path, so the path moves inwards by half the outline width. The
    // arc uses the same inset and so lies exactly on the ring.
    const double inset = m_outlinePenWidth / 2;
    painter.drawEllipse(baseRect.adjusted(inset, inset, -inset, -inset));
}

void QRoundProgressBar::paintValue(QPainter& painter, const QRectF& baseRect, double value, double arcLength)
{
    // At the minimum the plain ring is all that shows.
    if (value == m_min || m_barStyle != StyleLine)
        return;
    const int code = int(gApp.nProgressColour);
    // Colour codes count from 1: code 1 takes row 0 of the table. For a code outside the table the
    // arc is drawn with the pen that paintBase() left.
    if (code >= 1 && code <= int(std::size(ControlTables::kGaugeArcGradients))) {
        // The gradient runs straight down the middle of the gauge, so the colour of a point on the
        // arc depends on its height and not on its angle.
        QLinearGradient gradient(baseRect.width() / 2, 0, baseRect.width() / 2, baseRect.height());
        const auto& stops = ControlTables::kGaugeArcGradients[code - 1].stops;
        gradient.setColorAt(0, QColor(QLatin1String(stops[0])));
        gradient.setColorAt(0.5, QColor(QLatin1String(stops[1])));
        gradient.setColorAt(1, QColor(QLatin1String(stops[2])));
        QPen pen(QBrush(gradient), ControlTables::GaugeLineWidth(PercentOf(value)));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
    }
    const double inset = m_outlinePenWidth / 2;
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
    // default start of 90 is therefore the top (1440), and the negative span runs clockwise: a
    // quarter of the range spans -1440.
    painter.drawArc(baseRect.adjusted(inset, inset, -inset, -inset), int(m_nullPosition * 16),
                    -int(arcLength * 16));
}

void QRoundProgressBar::innerRectFor(const QRectF&, double outerDiameter, QRectF& innerRect, double& innerDiameter)
{
    if (m_barStyle == StyleLine)
        innerDiameter = outerDiameter - m_outlinePenWidth;
    // Centres the inner square in the outer one. With an outer side of 100 and an outline of 1 the
    // diameter is 99 and the margin 0.5.
    const double margin = (outerDiameter - innerDiameter) * 0.5;
    innerRect = QRectF(margin, margin, innerDiameter, innerDiameter);
}

void QRoundProgressBar::paintInnerBackground(QPainter&, const QRectF&) {}

void QRoundProgressBar::paintText(QPainter& painter, const QRectF& innerRect, double, double value)
{
    if (m_format.isEmpty())
        return;
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(TextPointSize());
    painter.setFont(font);
    if (const auto* colours = ColoursFor(m_colorMode))
        painter.setPen(ToColor(colours->text));
    painter.drawText(innerRect, Qt::AlignCenter, textForValue(value));
}

QString QRoundProgressBar::textForValue(double value)
{
    QString text = m_format;
    // The text keeps m_decimals decimals, unlike PercentOf(): 25 in a range of 0 to 200 reads
    // "12.5%" with one decimal.
    if (m_updateFlags & kFlagValue)
        text.replace(QLatin1String("%v"), QString::number(value, 'f', m_decimals));
    if (m_updateFlags & kFlagPercent)
        text.replace(QLatin1String("%p"),
                     QString::number((value - m_min) / (m_max - m_min) * 100.0, 'f', m_decimals));
    if (m_updateFlags & kFlagMaximum)
        text.replace(QLatin1String("%m"), QString::number(m_max - m_min + 1, 'f', m_decimals));
    // An empty range makes the percentage 0 / 0, which prints as "nan". The whole text is then
    // replaced, not just the number.
    if (text.contains(QLatin1String("nan%")))
        text = QStringLiteral("0%");
    return text;
}

// ---- Repaints of the other progress views ------------------------------------------

bool QRoundProgressBar::RepaintsGauge(const QWidget* widget) const
{
    // Painting a parent also paints the children over it, so ancestors and descendants count as
    // well as the gauge itself.
    if (widget == this || widget->isAncestorOf(this) || isAncestorOf(widget))
        return true;
    // A widget of the same window repaints the gauge when their areas meet.
    const QWidget* top = window();
    if (widget->window() != top)
        return false;
    // Both areas are mapped to the window, since the two widgets may have different parents. They
    // must share a pixel: a gauge 32 wide at x = 10 ends at 41, so a neighbour starting at 42 does
    // not meet it.
    const QRect mine(mapTo(top, QPoint(0, 0)), size());
    const QRect theirs(widget->mapTo(top, QPoint(0, 0)), widget->size());
    return mine.intersects(theirs);
}

void QRoundProgressBar::RequestRepaint(QWidget* widget)
{
    // Accepts null, so callers can pass on a viewport or scroll bar without testing it first.
    if (widget && !RepaintsGauge(widget))
        widget->update();
}

void QRoundProgressBar::UI_UpdatesOnProgress()
{
    // Every paint of the gauge ends here, so nothing asked to repaint may
    // paint the gauge again: that would repaint without end.
    if (!Provider())
        return;
    const QList<QWidget*> targets = Provider()();
    for (QWidget* target : targets) {
        if (!target)
            continue;
        // An item view draws its rows on its viewport, a separate child widget, so updating the
        // view alone is not enough and its parts are asked one by one below.
        RequestRepaint(target);
        auto* view = qobject_cast<QAbstractItemView*>(target);
        if (!view)
            continue;
        RequestRepaint(view->viewport());
        QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        else if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        // Stays null for a view that is neither a tree nor a table, such as a list.
        if (header)
            RequestRepaint(header->viewport());
        RequestRepaint(view->verticalScrollBar());
        RequestRepaint(view->horizontalScrollBar());
        QWidget* viewport = view->viewport();
        // Queued, so this second request runs after control has returned to the event loop,
        // outside the current paint. The viewport is the receiver, so the call is dropped if it is
        // destroyed first.
        if (viewport && !RepaintsGauge(viewport))
            QMetaObject::invokeMethod(viewport, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    }
}

#include "moc_QRoundProgressBar.cpp"
