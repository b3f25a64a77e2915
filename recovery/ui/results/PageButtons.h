#pragma once
// Push buttons of the result page's tool bar and list-switch bar that report
// mouse presses (so that the page can raise the floating panels again) and
// the pointer entering and leaving them.
#include <QPushButton>

class MyButton : public QPushButton {
    Q_OBJECT
public:
    explicit MyButton(QWidget* parent = nullptr) : QPushButton(parent) {}
signals:
    void MousePressed();
    void MouseEnter();
    void MouseLeave();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        emit MousePressed();
        QPushButton::mousePressEvent(event);
    }
    void enterEvent(QEvent* event) override
    {
        emit MouseEnter();
        QPushButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        emit MouseLeave();
        QPushButton::leaveEvent(event);
    }
};

// The same for the buttons whose press the page's own slots override (Back
// and the list switches).
class MyOverrideButton : public MyButton {
    Q_OBJECT
public:
    explicit MyOverrideButton(QWidget* parent = nullptr) : MyButton(parent) {}
};
