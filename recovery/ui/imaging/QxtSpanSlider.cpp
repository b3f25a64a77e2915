#include "recovery/ui/imaging/QxtSpanSlider.h"

#include "recovery/app/GlobalApp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <algorithm>

namespace {

QColor SpanColour()
{
    switch (gApp.nThemeCode) {
    case 3: return QColor(155, 224, 255);
    case 2: return QColor(103, 157, 255);
    case 1: return QColor(158, 158, 158);
    default: return QColor(0, 0, 0);
    }
}

} // namespace

QxtSpanSliderPrivate::QxtSpanSliderPrivate(QxtSpanSlider* slider) : q(slider)
{
    lower = int(gApp.nSegmentFirstSector);
    upper = int(gApp.nSegmentLastSector);
    lowerPos = lower;
    upperPos = upper;
}

void QxtSpanSliderPrivate::initStyleOption(QStyleOptionSlider* option, SpanHandle handle) const
{
    option->initFrom(q);
    option->subControls = QStyle::SC_None;
    option->activeSubControls = QStyle::SC_None;
    option->orientation = q->orientation();
    option->maximum = q->maximum();
    option->minimum = q->minimum();
    option->tickPosition = q->tickPosition();
    option->tickInterval = q->tickInterval();
    option->upsideDown = (q->orientation() == Qt::Horizontal)
                             ? (q->invertedAppearance() != (option->direction == Qt::RightToLeft))
                             : (!q->invertedAppearance());
    option->direction = Qt::LeftToRight;
    option->sliderPosition = handle == LowerHandle ? lower : upper;
    option->sliderValue = option->sliderPosition;
    option->singleStep = q->singleStep();
    option->pageStep = q->pageStep();
    if (q->orientation() == Qt::Horizontal) option->state |= QStyle::State_Horizontal;
}

int QxtSpanSliderPrivate::pick(const QPoint& point) const
{
    return q->orientation() == Qt::Horizontal ? point.x() : point.y();
}

int QxtSpanSliderPrivate::pixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, UpperHandle);
    const QRect gr = q->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, q);
    const QRect sr = q->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, q);
    int length, start, span;
    if (q->orientation() == Qt::Horizontal) {
        length = sr.width();
        start = gr.x();
        span = gr.right() - length + 1 - start;
    } else {
        length = sr.height();
        start = gr.y();
        span = gr.bottom() - length + 1 - start;
    }
    return QStyle::sliderValueFromPosition(q->minimum(), q->maximum(), pos - start, span, opt.upsideDown);
}

void QxtSpanSliderPrivate::handleMousePress(const QPoint& pos, QStyle::SubControl& control, int value,
                                            SpanHandle handle)
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, handle);
    const QStyle::SubControl old = control;
    control = q->style()->hitTestComplexControl(QStyle::CC_Slider, &opt, pos, q);
    const QRect sr = q->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, q);
    if (control == QStyle::SC_SliderHandle) {
        pressValue = value;
        grabOffset = pick(pos - sr.topLeft());
        lastPressedHandle = handle;
        q->setSliderDown(true);
    }
    if (control != old) q->update(sr);
}

void QxtSpanSliderPrivate::setupPainter(QPainter* painter, Qt::Orientation orientation, qreal, qreal, qreal,
                                        qreal) const
{
    const QColor colour = SpanColour();
    painter->setBrush(colour);
    QPen pen(orientation == Qt::Horizontal ? colour.darker(130) : colour.darker(150), 0);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(pen);
}

void QxtSpanSliderPrivate::drawSpan(QPainter* painter, const QRect& rect) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, UpperHandle);
    QRect groove = q->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, q);
    if (opt.orientation == Qt::Horizontal)
        groove.adjust(0, 0, -1, 0);
    else
        groove.adjust(0, 0, 0, -1);
    setupPainter(painter, opt.orientation, groove.center().x(), groove.top(), groove.center().x(), groove.bottom());
    painter->drawRect(rect.intersected(groove));
}

void QxtSpanSliderPrivate::drawHandle(QPainter* painter, SpanHandle handle) const
{
    QStyleOptionSlider opt;
    initStyleOption(&opt, handle);
    opt.subControls = QStyle::SC_SliderHandle;
    const QStyle::SubControl hit = handle == LowerHandle ? lowerHit : upperHit;
    if (hit == QStyle::SC_SliderHandle) {
        opt.activeSubControls = hit;
        opt.state |= QStyle::State_Sunken;
    }
    q->style()->drawComplexControl(QStyle::CC_Slider, &opt, painter, q);
}

void QxtSpanSliderPrivate::triggerAction(QAbstractSlider::SliderAction action, bool main)
{
    int value = 0;
    bool noAction = false;
    bool isUpper = false;
    const int min = q->minimum(), max = q->maximum();
    const auto bound = [min, max](int v) { return std::max(min, std::min(max, v)); };
    const auto mode = QxtSpanSlider::HandleMovementMode(movement);
    trackingBlocked = true;
    isUpper = (main && mainHandle == UpperHandle) || (!main && mainHandle == LowerHandle);
    const int current = isUpper ? upper : lower;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: value = bound(current + q->singleStep()); break;
    case QAbstractSlider::SliderSingleStepSub: value = bound(current - q->singleStep()); break;
    case QAbstractSlider::SliderToMinimum: value = min; break;
    case QAbstractSlider::SliderToMaximum: value = max; break;
    default: noAction = true; break;
    }
    if (!noAction) {
        if (isUpper) {
            if (mode == QxtSpanSlider::NoCrossing) value = std::max(value, lower);
            else if (mode == QxtSpanSlider::NoOverlapping) value = std::max(value, lower + 1);
            if (mode == QxtSpanSlider::FreeMovement && value < lower) {
                swapHandles();
                q->setLowerPosition(value);
            } else {
                q->setUpperPosition(value);
            }
        } else {
            if (mode == QxtSpanSlider::NoCrossing) value = std::min(value, upper);
            else if (mode == QxtSpanSlider::NoOverlapping) value = std::min(value, upper - 1);
            if (mode == QxtSpanSlider::FreeMovement && value > upper) {
                swapHandles();
                q->setUpperPosition(value);
            } else {
                q->setLowerPosition(value);
            }
        }
    }
    trackingBlocked = false;
    q->setLowerValue(lowerPos);
    q->setUpperValue(upperPos);
}

void QxtSpanSliderPrivate::swapHandles()
{
    std::swap(lower, upper);
    std::swap(lowerHit, upperHit);
    lastPressedHandle = lastPressedHandle == LowerHandle ? UpperHandle : LowerHandle;
    mainHandle = mainHandle == LowerHandle ? UpperHandle : LowerHandle;
}

void QxtSpanSliderPrivate::updateRange(int, int)
{
    q->setSpan(lower, upper);
}

void QxtSpanSliderPrivate::movePressedHandle()
{
    switch (lastPressedHandle) {
    case LowerHandle:
        if (lowerPos != lower) triggerAction(QAbstractSlider::SliderMove, mainHandle == LowerHandle);
        break;
    case UpperHandle:
        if (upperPos != upper) triggerAction(QAbstractSlider::SliderMove, mainHandle == UpperHandle);
        break;
    default:
        break;
    }
}

QxtSpanSlider::QxtSpanSlider(QWidget* parent) : QSlider(parent), d(std::make_unique<QxtSpanSliderPrivate>(this))
{
    connect(this, &QAbstractSlider::rangeChanged, d.get(), &QxtSpanSliderPrivate::updateRange);
    connect(this, &QAbstractSlider::sliderReleased, d.get(), &QxtSpanSliderPrivate::movePressedHandle);
}

QxtSpanSlider::~QxtSpanSlider() = default;

QxtSpanSlider::HandleMovementMode QxtSpanSlider::handleMovementMode() const
{
    return HandleMovementMode(d->movement);
}

void QxtSpanSlider::setHandleMovementMode(HandleMovementMode mode)
{
    d->movement = mode;
}

int QxtSpanSlider::lowerValue() const { return std::min(d->lower, d->upper); }
int QxtSpanSlider::upperValue() const { return std::max(d->lower, d->upper); }
int QxtSpanSlider::lowerPosition() const { return d->lowerPos; }
int QxtSpanSlider::upperPosition() const { return d->upperPos; }

void QxtSpanSlider::presetSpan(int lower, int upper)
{
    d->lower = lower;
    d->upper = upper;
    d->lowerPos = lower;
    d->upperPos = upper;
}

void QxtSpanSlider::setLowerValue(int lower) { setSpan(lower, d->upper); }
void QxtSpanSlider::setUpperValue(int upper) { setSpan(d->lower, upper); }

void QxtSpanSlider::setSpan(int lower, int upper)
{
    const auto bound = [this](int v) { return std::max(minimum(), std::min(maximum(), v)); };
    const int low = bound(std::min(lower, upper));
    const int high = bound(std::max(lower, upper));
    if (low == d->lower && high == d->upper) return;
    if (low != d->lower) {
        d->lower = low;
        d->lowerPos = low;
        emit lowerValueChanged(low);
    }
    if (high != d->upper) {
        d->upper = high;
        d->upperPos = high;
        emit upperValueChanged(high);
    }
    emit spanChanged(d->lower, d->upper);
    update();
}

void QxtSpanSlider::setLowerPosition(int lower)
{
    if (d->lowerPos == lower) return;
    d->lowerPos = lower;
    if (!hasTracking()) update();
    if (isSliderDown()) emit lowerPositionChanged(lower);
    if (hasTracking() && !d->trackingBlocked) d->triggerAction(SliderMove, d->mainHandle == QxtSpanSliderPrivate::LowerHandle);
}

void QxtSpanSlider::setUpperPosition(int upper)
{
    if (d->upperPos == upper) return;
    d->upperPos = upper;
    if (!hasTracking()) update();
    if (isSliderDown()) emit upperPositionChanged(upper);
    if (hasTracking() && !d->trackingBlocked) d->triggerAction(SliderMove, d->mainHandle == QxtSpanSliderPrivate::UpperHandle);
}

void QxtSpanSlider::keyPressEvent(QKeyEvent* event)
{
    QSlider::keyPressEvent(event);
    bool main = true;
    SliderAction action = SliderNoAction;
    const bool horizontal = orientation() == Qt::Horizontal;
    switch (event->key()) {
    case Qt::Key_Left:
        main = horizontal;
        action = !invertedAppearance() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Right:
        main = horizontal;
        action = !invertedAppearance() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Up:
        main = !horizontal;
        action = invertedControls() ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        main = !horizontal;
        action = invertedControls() ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Home:
        main = d->mainHandle == QxtSpanSliderPrivate::LowerHandle;
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        main = d->mainHandle == QxtSpanSliderPrivate::UpperHandle;
        action = SliderToMaximum;
        break;
    default:
        event->ignore();
        break;
    }
    if (action != SliderNoAction) d->triggerAction(action, main);
}

void QxtSpanSlider::mousePressEvent(QMouseEvent* event)
{
    if (minimum() == maximum() || (event->buttons() ^ event->button())) {
        event->ignore();
        return;
    }
    d->handleMousePress(event->pos(), d->upperHit, d->upper, QxtSpanSliderPrivate::UpperHandle);
    if (d->upperHit != QStyle::SC_SliderHandle)
        d->handleMousePress(event->pos(), d->lowerHit, d->lower, QxtSpanSliderPrivate::LowerHandle);
    d->awaitingFirstMove = true;
    event->accept();
}

void QxtSpanSlider::mouseMoveEvent(QMouseEvent* event)
{
    d->movement = NoOverlapping;
    if (d->lowerHit != QStyle::SC_SliderHandle && d->upperHit != QStyle::SC_SliderHandle) {
        event->ignore();
        return;
    }
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const int m = style()->pixelMetric(QStyle::PM_MaximumDragDistance, &opt, this);
    int value = d->pixelPosToRangeValue(d->pick(event->pos()) - d->grabOffset);
    if (m >= 0) {
        const QRect r = rect().adjusted(-m, -m, m, m);
        if (!r.contains(event->pos())) value = d->pressValue;
    }
    if (d->awaitingFirstMove) {
        if (d->lower == d->upper) {
            if (value < lowerValue()) {
                d->swapHandles();
                d->awaitingFirstMove = false;
            }
        } else {
            d->awaitingFirstMove = false;
        }
    }
    const auto mode = HandleMovementMode(d->movement);
    if (d->lowerHit == QStyle::SC_SliderHandle) {
        if (mode == NoCrossing) value = std::min(value, upperValue());
        else if (mode == NoOverlapping) value = std::min(value, upperValue() - 1);
        if (mode == FreeMovement && value > d->upper) {
            d->swapHandles();
            setUpperPosition(value);
        } else {
            setLowerPosition(value);
        }
    } else if (d->upperHit == QStyle::SC_SliderHandle) {
        if (mode == NoCrossing) value = std::max(value, lowerValue());
        else if (mode == NoOverlapping) value = std::max(value, lowerValue() + 1);
        if (mode == FreeMovement && value < d->lower) {
            d->swapHandles();
            setLowerPosition(value);
        } else {
            setUpperPosition(value);
        }
    }
    event->accept();
}

void QxtSpanSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    setSliderDown(false);
    d->lowerHit = QStyle::SC_None;
    d->upperHit = QStyle::SC_None;
    update();
}

void QxtSpanSlider::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionSlider opt;
    d->initStyleOption(&opt, QxtSpanSliderPrivate::UpperHandle);
    opt.sliderValue = 0;
    opt.sliderPosition = 0;
    opt.subControls = QStyle::SC_SliderTickmarks;

    opt.sliderPosition = d->lowerPos;
    const QRect lr = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int minv = d->pick(lr.center());
    opt.sliderPosition = d->upperPos;
    const QRect ur = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int maxv = d->pick(ur.center());
    const QRect gr = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QPoint c = gr.center();
    const int lo = std::min(minv, maxv), hi = std::max(minv, maxv);
    QRect spanRect;
    if (orientation() == Qt::Horizontal)
        spanRect = QRect(QPoint(lo, c.y() - 10), QPoint(hi, c.y() + 3));
    else
        spanRect = QRect(QPoint(c.x() - 3, lo), QPoint(c.x() + 1, hi));
    d->drawSpan(&painter, spanRect);

    if (d->lastPressedHandle == QxtSpanSliderPrivate::LowerHandle) {
        d->drawHandle(&painter, QxtSpanSliderPrivate::UpperHandle);
        d->drawHandle(&painter, QxtSpanSliderPrivate::LowerHandle);
    } else {
        d->drawHandle(&painter, QxtSpanSliderPrivate::LowerHandle);
        d->drawHandle(&painter, QxtSpanSliderPrivate::UpperHandle);
    }
}

#include "moc_QxtSpanSlider.cpp"
