#pragma once
// Scaffolding: an empty frameless window of the main window's size that the
// splash opens while the real main window is not part of the program yet.
// It is reached only through MainWindowSeam, so the real window replaces it
// by installing its own functions. Escape closes it (it has no title bar).
#include <QWidget>

class PlaceholderMainWindow : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderMainWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
