#pragma once
// The list in which the user collects sample files of a new file type. Files
// dragged onto it from a file manager are handed on, as local paths, to the
// page that owns it; the page decides which of them it keeps and adds them.
// Every mouse press is reported too, once the list has handled it.
#include <QListWidget>
#include <QStringList>

class CustomAddFileListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CustomAddFileListWidget(QWidget* parent = nullptr);

    // At most this many dropped files are handed on per drop.
    static constexpr int kMaxDroppedFiles = 32;

signals:
    void MousePressed();
    // The local path of each dropped URL in drag order; an empty string for a
    // URL that names no local file.
    void DroppedList(QStringList paths);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
