#pragma once
// The scan details popup: a small frameless tool window of the main window
// with four lines about the running scan (the source, the phase, the totals
// found, the sector or item being read) and a close button that hides it.
// It computes nothing; the result page writes the lines (SetLineText) while
// the scan runs, shown or not. Space goes on to the main window; no other
// key leaves the popup, and none closes it.
#include "recovery/ui/dialogs/DialogGeometry.h"

#include <QMainWindow>
#include <QRect>

class QFrame;
class QLabel;
class QPushButton;

class ScanDetailsWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ScanDetailsWdgt(QWidget* parent = nullptr);

    // The close button's pictures of the current theme.
    void SetButtonStyle();
    // The text colour of the current theme on the four lines.
    void SetTextPalette();
    // The face of the current theme; under Vibrant only for the scan result
    // page (any other page leaves the face as it was).
    void SetBackgroundForPage(int pageId);
    // Fixed size and the six rectangles of the language at the UI scale.
    void ApplyGeometry();

    // Writes a line; a text wider than the label is cut at the right end
    // with an ellipsis and the whole text becomes the label's tool tip.
    static void SetLineText(QLabel* label, const QString& text);

    // The rectangles last applied, in the order of the layout table.
    static constexpr size_t kRectCount = 6;
    const QRect* GeometryRects() const { return m_rects; }

    QWidget* centralwidget = nullptr;
    QFrame* OptionsFrame = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* m_pDrivePathValueLabel = nullptr;
    QLabel* m_pRightScanningStepText = nullptr;
    QLabel* m_pFileFoundValueLabel = nullptr;
    QLabel* m_pReadingSectorValueLabel = nullptr;

public slots:
    void OnClose();

protected:
    // A left or right press on the close button raises the floating panels.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A language change empties the four lines and lays the popup out again.
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    QLabel* Lines(size_t i) const;

    QRect m_rects[kRectCount];
};

// What the main window does to show the popup: the scan result page's face,
// the top-left corner at (x + 200 s, y + height - 200 s) of the main
// window's geometry, the theme's text colour, then shown and raised.
void ShowScanDetails(ScanDetailsWdgt& popup, const QRect& mainWindowGeometry);
