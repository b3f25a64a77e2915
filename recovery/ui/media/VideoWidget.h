#pragma once
// The player's video output: black behind the picture; a double click or
// Alt+Enter goes to and from full screen, Esc leaves it.
#include <QVideoWidget>

class VideoWidget : public QVideoWidget {
    Q_OBJECT
public:
    explicit VideoWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
