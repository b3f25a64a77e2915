#pragma once
// The round progress gauge of the action bar: a thin ring with an arc along it
// that grows with the value, and the value's text in the middle. The ring and
// text colours follow the theme and, under the Vibrant theme, the colour mode
// (the action bar's progress kind); the arc's gradient follows
// GlobalApp::nProgressColour. After each paint the gauge asks the windows
// that show the same progress to repaint (UI_UpdatesOnProgress).
#include <QList>
#include <QRectF>
#include <QWidget>
#include <functional>

class QPainter;

// The widgets that the gauge asks to repaint after it has painted, in order.
// A widget that is an item view also gets its viewport, its header's
// viewport, its scroll bars and a queued repaint of its viewport. Hidden
// widgets ignore the request. The main window installs the provider, since
// it knows its pages, the action bar and the result page.
using ProgressRefreshProvider = std::function<QList<QWidget*>()>;

class QRoundProgressBar : public QWidget {
    Q_OBJECT
public:
    enum BarStyle { StyleDonut = 0, StylePie = 1, StyleLine = 2 };

    explicit QRoundProgressBar(QWidget* parent = nullptr);

    double nullPosition() const { return m_nullPosition; }
    void setNullPosition(double position);
    void setBarStyle(int style);
    void setOutlinePenWidth(double width);
    void setDataPenWidth(double width);
    void setDecimals(int count);
    void SetColorMode(int mode);

    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    double value() const { return m_value; }
    int decimals() const { return m_decimals; }

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    static void SetRefreshProvider(ProgressRefreshProvider provider);
    // The widgets the installed provider names now (none without one).
    static QList<QWidget*> RefreshTargets();

public slots:
    void setRange(double min, double max);
    void setMinimum(double min);
    void setMaximum(double max);
    void setValue(double val);
    void setValue(int val);
    void UI_UpdatesOnProgress();

protected:
    void paintEvent(QPaintEvent* event) override;

    virtual void paintBackground(QPainter& painter, const QRectF& rect);
    virtual void paintBase(QPainter& painter, const QRectF& baseRect);
    virtual void paintValue(QPainter& painter, const QRectF& baseRect, double value, double arcLength);
    virtual void innerRectFor(const QRectF& baseRect, double outerDiameter, QRectF& innerRect,
                              double& innerDiameter);
    virtual void paintInnerBackground(QPainter& painter, const QRectF& innerRect);
    virtual void paintText(QPainter& painter, const QRectF& innerRect, double innerDiameter, double value);
    virtual QString textForValue(double value);
    virtual void onFormatChanged();

private:
    // Whole percentage of a value, 0 for an empty range.
    int PercentOf(double value) const;
    // Degrees of arc for a value, 0 for an empty range.
    double ArcLengthOf(double value) const;
    // True when a repaint of the widget would paint this gauge again.
    bool RepaintsGauge(const QWidget* widget) const;
    void RequestRepaint(QWidget* widget);

    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
    double m_nullPosition = 90;
    int m_barStyle = StyleDonut;
    double m_outlinePenWidth = 1;
    double m_dataPenWidth = 1;
    QString m_format = QStringLiteral("%p%");
    int m_decimals = 1;
    int m_colorMode = 0;
    int m_updateFlags = 2;
};
