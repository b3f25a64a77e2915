#pragma once
// Picture-and-text buttons of the floating navigation panel:
//  - CustomOptionButton: one navigation option (224 x 26, picture then caption);
//  - OtherMenuButton: the "More ..." entry, the same shape with a caption in
//    the theme's text colour;
//  - MenuItemsButton: one entry of the "More ..." popup (146 x 64, picture
//    above a centred caption) that reports its option id.
// They only draw themselves and report hover and clicks; the panel sets
// their pictures (m_pIconLabel) and captions (SetCaption) and decides what a
// click does. All three are flat, checkable and start unchecked; every size
// is in unscaled pixels times the UI scale factor, truncated.
#include <QPushButton>

class QLabel;

namespace OptionButtonGeometry {
struct Size {
    int w, h;
};
// Button, picture and caption sizes before scaling; a caption width of 0
// means the caption takes the rest of the button.
struct Shape {
    Size button, picture, caption;
};
inline constexpr Shape kOption{{224, 26}, {24, 24}, {0, 26}};
inline constexpr Shape kMenuItem{{146, 64}, {30, 30}, {140, 25}};
} // namespace OptionButtonGeometry

// The caption colour of the "More ..." entry and the popup entries: grey 255
// under Dark and Vibrant, 67 under Light, 0 under any other theme code.
int OptionCaptionGrey();

// What the three buttons share: the two labels, the caption setter and the
// hover signals' hooks.
class OptionButtonBase : public QPushButton {
    Q_OBJECT
public:
    // The caption, also the button's name for assistive technology; a
    // caption wider than its place is set in a smaller font.
    void SetCaption(const QString& text);

    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTextLabel = nullptr;

protected:
    explicit OptionButtonBase(QWidget* parent);
    // Flat, fixed size, checkable and unchecked, the picture and caption
    // labels with their sizes and alignments (scaled).
    void InitLabels(const OptionButtonGeometry::Shape& shape, Qt::Alignment captionAlignment);
    // Puts picture and caption side by side (navigation options and "More ...").
    void LayOutInRow();
    // Caption colour of the current theme in every colour group.
    void ApplyCaptionPalette();

private:
    qreal m_captionPoints = 0; // the caption's font size before any text had to fit
};

class CustomOptionButton : public OptionButtonBase {
    Q_OBJECT
public:
    explicit CustomOptionButton(QWidget* parent = nullptr);

signals:
    void OnMouseLeave();
    void OnMouseEnter();
    void OnItemClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // Handled as a press, then passed on unhandled, so that the panel
    // under the button sees the double click too.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void OnCustomOptionButtonClicked();
};

class OtherMenuButton : public OptionButtonBase {
    Q_OBJECT
public:
    explicit OtherMenuButton(QWidget* parent = nullptr);
    // The caption colour of the current theme again (after a theme change).
    void SetTextPalette();

signals:
    void OnMouseLeave();
    void OnMouseEnter();
    void OnItemClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnMenuButtonClicked();
};

class MenuItemsButton : public OptionButtonBase {
    Q_OBJECT
public:
    explicit MenuItemsButton(QWidget* parent = nullptr);

    void SetOptionId(unsigned int optionId) { m_nOptionId = optionId; }
    void SetSlotIndex(unsigned int slotIndex) { m_nSlotIndex = slotIndex; }
    unsigned int OptionId() const { return m_nOptionId; }
    unsigned int SlotIndex() const { return m_nSlotIndex; }

signals:
    void OnMouseLeave(unsigned int optionId);
    void OnMouseEnter(unsigned int optionId);
    void OnItemClicked(unsigned int optionId);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnMenuItemsButtonClicked();

private:
    unsigned int m_nOptionId = 0;  // 10, 20 or 30 in the panel's list
    unsigned int m_nSlotIndex = 0; // place in the popup, 1 to 3
};
