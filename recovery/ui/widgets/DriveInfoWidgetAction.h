#pragma once
// The details of a physical disk inside a disk tile's DriveInfoPopupMenu: a
// menu action whose widget is a read-only text box in a frame. The page that
// owns the tiles writes the text each time a menu is about to show
// (ShowDriveDetails), so only the open popup holds text.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidgetAction>
#include <cstdint>

class QFrame;
class QTextEdit;
struct DriveNode;

class DriveInfoWidgetAction : public QWidgetAction {
    Q_OBJECT
public:
    // compact: 0 gives the 120-high text box, any other value a 90-high one.
    explicit DriveInfoWidgetAction(uint32_t compact, QObject* parent = nullptr);

    void SetDriveNumber(unsigned int driveNumber) { nDriveNumber = driveNumber; }
    unsigned int GetDriveNumber() const { return nDriveNumber; }

    // The drive-list node number of the disk (disk index + 128).
    uint32_t nDriveNumber = 0;
    // The frame and text box that createWidget built last (null once that
    // widget has gone with its menu).
    QPointer<QFrame> pContainer;
    QPointer<QTextEdit> pTextBox;
    uint32_t bCompact = 0;

    // A new frame holding a new text box (public: the page builds the
    // action's default widget with it).
    QWidget* createWidget(QWidget* parent) override;
};

// The text box's sheet under a theme (1 Light, 2 Dark, 3 Vibrant); empty for
// any other code.
QString DriveInfoTextBoxSheet(int theme);

// The seven row labels, translated, in their order.
QStringList DriveInfoLabels();
// Pads a label with spaces until its width in the label font reaches
// widest (in pixels), so that the values after the labels start in one
// column.
QString PadDriveInfoLabel(const QString& label, int widest);

// The value of each row for the disk node (kind 0 or 4), in the label order:
// model, serial, total sectors, capacity, partitions (the volumes of the list
// from head that lie on the disk), temperature, health. Trimmed, with every
// double space removed.
QStringList DriveInfoValues(const DriveNode* disk, const DriveNode* head);

// The popup step of a page's details slot: clears and hides the text of every
// action in actions, then writes the details of disk node driveNumber from
// the list at head into the action of that number and shows it. False (all
// popups left empty) when no action has the number or no physical disk of
// the list has it.
bool ShowDriveDetails(const QList<DriveInfoWidgetAction*>& actions, unsigned int driveNumber,
                      const DriveNode* head);
