#pragma once
// Two labels that windows build on:
//  - ElidedLabel keeps a full text apart from the QLabel's own text and
//    paints it in its top line, cut at the right end with an ellipsis to the
//    label's current width (drive names on the source tiles); a name that
//    ends in a bracketed part (a disk's serial) can keep that part whole and
//    be cut before it.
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
    // Cut before a closing " (...)" part, which stays whole while it takes
    // at most two thirds of the width (else the text is cut in its middle).
    void SetKeepBracketedEnd(bool keep);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_fullText;
    bool m_keepBracketedEnd = false;
};

// `text` cut to `width` pixels of `metrics`, its closing " (...)" part kept
// whole while it takes at most two thirds of the width; otherwise cut in the
// middle.
QString ElideKeepingBracketedEnd(const QString& text, const QFontMetrics& metrics, int width);

class MyTitleLabel : public QLabel {
    Q_OBJECT
public:
    explicit MyTitleLabel(QWidget* parent = nullptr);

signals:
    void MouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
