#pragma once
// The program's frameless message boxes (message, information and settings
// dialogs). Callers fill the rich-text area "textEdit" themselves and run the
// box with exec(). For now they carry the title, the icon, the text area and
// their buttons; the page colours follow the theme.
#include <QDialog>

class QLabel;
class QPushButton;
class QRect;
class QTextEdit;

// Icon kinds of the message boxes.
constexpr int kMessageIconQuestion = 1;
constexpr int kMessageIconInformation = 2;
constexpr int kMessageIconWarning = 3;

// Moves the widget to the middle of the rectangle (each half an integer
// division truncating towards zero); its size is not changed.
void CenterWidgetInRect(QWidget* widget, const QRect& rect);

// Common frame of the two boxes: title row, icon, text area, button row.
class ExtendedMessageFrame : public QDialog {
    Q_OBJECT
public:
    void SetTitle(const QString& title);
    QString Title() const { return m_title; }
    // Places the text of "textEdit" at the top (Qt::AlignTop) or in the
    // vertical middle (Qt::AlignVCenter) of its area; it follows the text.
    void SetTextVerticalAlignment(Qt::Alignment alignment);
    int PageId() const { return m_pageId; }
    int IconKind() const { return m_iconKind; }

    QTextEdit* textEdit = nullptr;
    QPushButton* OkButton = nullptr;

protected:
    ExtendedMessageFrame(const char* formName, int pageId, int iconKind, QSize baseSize, QWidget* parent);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QLabel* m_titleLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
    class QHBoxLayout* m_buttonRow = nullptr;

private:
    void PlaceTextVertically();

    Qt::Alignment m_textVerticalAlignment = Qt::AlignTop;
    bool m_placingText = false;
    QString m_title;
    int m_pageId = 0;
    int m_iconKind = 0;
    QPoint m_dragOffset;
};

// Medium message box (form "ExtendedMediumMsg").
class ExtendedMediumMessageDlg : public ExtendedMessageFrame {
    Q_OBJECT
public:
    ExtendedMediumMessageDlg(int pageId, int iconKind, QWidget* parent = nullptr);
};

// Small information box (form "ExtendedSmallMsg") with "OkButton" and
// "ViewDetailsButton"; the caller decides which of the two shows.
class ExtendedSmallMessageDlg : public ExtendedMessageFrame {
    Q_OBJECT
public:
    ExtendedSmallMessageDlg(int pageId, int iconKind, QWidget* parent = nullptr);

    QPushButton* ViewDetailsButton = nullptr;

signals:
    // The view-details button was pressed (the per-language link is opened
    // by whoever connects here).
    void ViewDetailsRequested();
};
