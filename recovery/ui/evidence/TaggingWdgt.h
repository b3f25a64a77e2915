#pragma once
// The "Select Tags" popup of the result page's tag-list button: the seven
// colour categories and the bookmark, each with its picture and its name
// from the user store, checked when the tag list is to gather it. OK and
// Cancel both accept the popup (the caller tells them apart by their checked
// state); Escape rejects it. Only the caller's OK stores the choice
// (SaveSelection).
#include <QDialog>
#include <QList>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class TaggingWdgt : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 8; // tags 1 to 7, then the bookmark

    explicit TaggingWdgt(QWidget* parent);

    // Top-left corner at the main window's x plus the button's x, and the
    // sum of their y plus 100 times the UI scale factor.
    void PlaceNearButton(const QRect& mainWindow, const QRect& button);
    // The boxes and names from the user store; a missing chosen key is
    // written true, a missing name its default, an empty name shows its
    // default without being written.
    void LoadSettings();
    // The boxes' states into "Tag1Mark" to "Tag7Mark" and "BookMark".
    void SaveSelection() const;
    // The tag numbers (1 to 8) checked now, ascending.
    QList<uint8_t> CheckedTags() const;

    QPushButton* ApplyButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* label = nullptr;
    std::array<QCheckBox*, kRows> checkBoxes{};
    std::array<QLabel*, kRows> textLabels{};
    std::array<QLabel*, kRows> pixLabels{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void ApplyStyles();
    void ApplyGeometry();

    QFrame* m_frame = nullptr;
    QFrame* m_options = nullptr;
    std::array<QFrame*, kRows> m_rowFrames{};
    std::array<QLabel*, 3> m_lines{};
};

// The colour tags and the bookmark: picture, name key and default name of
// a tag number (1 to 8); null texts outside that range.
namespace tags {
const char* IconOf(uint8_t tag);
const char* NameKeyOf(uint8_t tag);
const char* ChosenKeyOf(uint8_t tag);
// The tag's name as the menu and the popup show it: the stored text, or the
// translated default when it is empty or missing (context is the caller's
// translation context).
QString DisplayName(uint8_t tag, const char* context);
} // namespace tags
