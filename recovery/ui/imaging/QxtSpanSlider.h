#pragma once
// A slider with two handles that choose a span (a lower and an upper value)
// inside its range, the span drawn as a bar between them. The segment
// dialog binds it both ways to its start and end spin boxes.
//
// The handles are dragged with any one mouse button; a press that hits no
// handle moves nothing. The arrow keys of the slider's direction move the
// main handle (the lower one until the handles swap), the other arrows the
// other handle; Home sends the lower handle to the minimum, End the upper one
// to the maximum. A drag never lets the handles meet (NoOverlapping).
#include <QSlider>
#include <QStyle>
#include <memory>

class QStyleOptionSlider;
class QxtSpanSlider;

class QxtSpanSliderPrivate : public QObject {
    Q_OBJECT
public:
    enum SpanHandle { NoHandle = 0, LowerHandle = 1, UpperHandle = 2 };

    explicit QxtSpanSliderPrivate(QxtSpanSlider* slider);

    void initStyleOption(QStyleOptionSlider* option, SpanHandle handle) const;
    int pick(const QPoint& point) const;
    int pixelPosToRangeValue(int pos) const;
    void handleMousePress(const QPoint& pos, QStyle::SubControl& control, int value, SpanHandle handle);
    void drawHandle(QPainter* painter, SpanHandle handle) const;
    void setupPainter(QPainter* painter, Qt::Orientation orientation, qreal x1, qreal y1, qreal x2, qreal y2) const;
    void drawSpan(QPainter* painter, const QRect& rect) const;
    void triggerAction(QAbstractSlider::SliderAction action, bool main);
    void swapHandles();

    int lower = 0;
    int upper = 0;
    int lowerPos = 0;
    int upperPos = 0;
    int grabOffset = 0;
    int pressValue = 0;
    SpanHandle lastPressedHandle = NoHandle;
    SpanHandle mainHandle = LowerHandle;
    QStyle::SubControl lowerHit = QStyle::SC_None;
    QStyle::SubControl upperHit = QStyle::SC_None;
    int movement = 2; // QxtSpanSlider::HandleMovementMode
    bool awaitingFirstMove = false;
    bool trackingBlocked = false;

public slots:
    void updateRange(int min, int max);
    void movePressedHandle();

private:
    QxtSpanSlider* q;
};

class QxtSpanSlider : public QSlider {
    Q_OBJECT
    Q_PROPERTY(int lowerValue READ lowerValue WRITE setLowerValue)
    Q_PROPERTY(int upperValue READ upperValue WRITE setUpperValue)
    Q_PROPERTY(int lowerPosition READ lowerPosition WRITE setLowerPosition)
    Q_PROPERTY(int upperPosition READ upperPosition WRITE setUpperPosition)
    Q_PROPERTY(HandleMovementMode handleMovementMode READ handleMovementMode WRITE setHandleMovementMode)
public:
    enum HandleMovementMode { FreeMovement = 0, NoCrossing = 1, NoOverlapping = 2 };
    Q_ENUM(HandleMovementMode)

    explicit QxtSpanSlider(QWidget* parent = nullptr);
    ~QxtSpanSlider() override;

    HandleMovementMode handleMovementMode() const;
    void setHandleMovementMode(HandleMovementMode mode);

    int lowerValue() const;
    int upperValue() const;
    int lowerPosition() const;
    int upperPosition() const;

    // Both values and both positions at once, without bounds, signals or
    // repaint (before the range is changed).
    void presetSpan(int lower, int upper);

public slots:
    void setLowerValue(int lower);
    void setUpperValue(int upper);
    void setSpan(int lower, int upper);
    void setLowerPosition(int lower);
    void setUpperPosition(int upper);

signals:
    void spanChanged(int lower, int upper);
    void lowerValueChanged(int lower);
    void upperValueChanged(int upper);
    void lowerPositionChanged(int lower);
    void upperPositionChanged(int upper);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class QxtSpanSliderPrivate;
    std::unique_ptr<QxtSpanSliderPrivate> d;
};
