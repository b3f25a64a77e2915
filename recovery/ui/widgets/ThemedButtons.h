#pragma once
// Push buttons that report the mouse, and the label that also takes files
// dropped on it. Their owners swap pictures and sheets on these signals and
// raise the floating panels; the buttons themselves hold no data.
//  - The three title-bar buttons of frameless windows: flat, tracking, no
//    border while pressed, a 12 x 12 icon (scaled).
//  - MyButton and MyOverrideButton: the same without an icon size.
//  - MyLabel: a tracking label that accepts drops and hands on the local
//    paths of at most 32 dropped URLs, in the order of the drag.
#include <QLabel>
#include <QPushButton>
#include <QStringList>

// The mouse reports that every button of this family makes. Enter, leave and
// press run the push button's own handling first, so pressed() and clicked()
// keep working.
class MouseReportingButton : public QPushButton {
    Q_OBJECT
public:
    explicit MouseReportingButton(QWidget* parent = nullptr);

signals:
    void MouseEnter();
    void MouseLeave();
    void MousePressed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class CloseTitleButton : public MouseReportingButton {
    Q_OBJECT
public:
    explicit CloseTitleButton(QWidget* parent = nullptr);
};

class MaximizeButton : public MouseReportingButton {
    Q_OBJECT
public:
    explicit MaximizeButton(QWidget* parent = nullptr);
};

class MinimizeButton : public MouseReportingButton {
    Q_OBJECT
public:
    explicit MinimizeButton(QWidget* parent = nullptr);
};

class MyButton : public MouseReportingButton {
    Q_OBJECT
public:
    explicit MyButton(QWidget* parent = nullptr);
};

class MyOverrideButton : public MouseReportingButton {
    Q_OBJECT
public:
    explicit MyOverrideButton(QWidget* parent = nullptr);
};

class MyLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyLabel(QWidget* parent = nullptr);

signals:
    void MouseEnter();
    void MouseLeave();
    void MousePressed();
    void MouseReleased();
    void DroppedList(QStringList paths);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
