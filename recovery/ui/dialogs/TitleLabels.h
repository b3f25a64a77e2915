#pragma once
// Two labels that windows build on:
//  - ElidedLabel keeps a full text apart from the QLabel's own text and
//    paints it in its top line, cut at the right end with an ellipsis to the
//    label's current width (drive names on the source tiles).
//  - MyTitleLabel is the title bar label of a frameless window; it reports a
//    double click with any mouse button.
#include <QLabel>

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString FullText() const { return m_fullText; }
    // The full text as the next paint draws it at the current width.
    QString VisibleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fullText;
};

class MyTitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyTitleLabel(QWidget* parent = nullptr);

signals:
    void MouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
