#pragma once
// Base of the program's frameless dialogs: the window type, the drag area,
// keys that never close the dialog, the title strip, the theme's sheets and
// pictures, and the per-language layout table applied at the UI scale factor.
#include "recovery/ui/dialogs/DialogGeometry.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;
class QRect;

// Hit tests of the drag areas, all in widget coordinates.
bool IsPointInScaledWidget(const QWidget* widget, const QPoint& point);
bool IsPointInWidget(const QWidget* widget, const QPoint& point);
bool IsPointInDialogTitleBar(const QWidget* widget, const QPoint& point);

// Moves the widget to the middle of the rectangle (each half an integer
// division truncating towards zero); its size is not changed.
void CenterWidgetInRect(QWidget* widget, const QRect& rect);

// A value in unscaled pixels times the UI scale factor, truncated toward zero.
int ScaledPixels(int value);

// The face colour of a dialog's form: its base and window colours in every
// colour group.
void SetFormPalette(QWidget* widget, const QColor& colour);

// Places and sizes the named children of root as one row of a layout table
// says (each value times the UI scale factor when the table is scaled); root
// itself keeps its size.
void ApplyLayoutRow(QWidget* root, const DialogGeometry::DialogLayout& table,
                    const DialogGeometry::LanguageLayout& row);

// The interface language chosen by the language bytes of GlobalApp.
DialogGeometry::Language CurrentInterfaceLanguage();
// Its two-letter code in file names and store keys: "EN", "DE", "FR", "IT",
// "ES", "JA", "CN", "KO", "DU", "BR", "HI".
QString InterfaceLanguageCode();

// The result page's number: under Vibrant some dialogs take its face.
constexpr int kScanResultPageId = 9;

// Theme pieces shared by every dialog (empty under an unknown theme code).
namespace DialogTheme {
QString ImageFolder();                     // ":/images/Res/<theme>/"
QString PrimaryButtonSheet();              // the button that proceeds or closes
QString SecondaryButtonSheet();            // Yes, No, Cancel
QString BackgroundSheet(int pageId);       // the dialog face and title strip
QString TextAreaSheet(int pageId);         // scroll bars and text colour of a text area
QString DialogSheet(int pageId);           // page border with rounded corners
int TitleGrey();                           // 255 under Dark and Vibrant, 60 under Light, else 0
void SetLabelGrey(QLabel* label);          // a label's text white under Dark and Vibrant, else black
} // namespace DialogTheme

class FramelessDialog : public QDialog {
    Q_OBJECT
public:
    enum class DragArea { ScaledWidget, Widget, DialogTitleBar };

    // An active dialog that closes hands the keyboard back first, also where
    // no window manager does: to the control that had it when the dialog
    // showed, else to the window the dialog belongs to.
    void done(int result) override;

    void SetTitle(const QString& title);
    QString Title() const { return m_strTitle; }
    int PageId() const { return m_nPageId; }
    const DialogGeometry::DialogLayout* GeometryTable() const { return m_geometry; }

    // True while a dialog of this process is being dragged.
    static bool IsDragging();

    QFrame* m_pBackgroundFrame = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pTitleText = nullptr;

protected:
    FramelessDialog(int pageId, DragArea dragArea, const DialogGeometry::DialogLayout* geometry,
                    QWidget* parent);

    // Applies the layout table of the interface language (no table: nothing).
    virtual void ApplyLanguageGeometry();
    // Puts the form's own texts back (run on a language change).
    virtual void RetranslateUi() {}
    // Builds the centred title text in m_pTitleLabel.
    void SetupTitleBar();
    // Window title by product code, translucent background and the dialog sheet.
    void FinishFrame();
    // Sets the picture of the theme folder on a label, scaled to it.
    static void SetThemePicture(QLabel* label, const QString& fileName);
    // The dialog's keys, as on Qt's own dialogs: Escape presses the first of
    // ESCAPE that shows and is enabled (its Cancel, Close or No), Return and
    // Enter the focused push button or else the first of DEFAULTS that shows
    // and is enabled (from a field, a list or a check box; without one, Qt's
    // default button); each of BUTTONS takes the focus by Tab. A dialog that
    // sets none closes on no key.
    void SetKeyButtons(const QList<QAbstractButton*>& escape, const QList<QPushButton*>& buttons,
                       const QList<QPushButton*>& defaults = {});
    // The button that Escape presses now; null when none.
    QAbstractButton* EscapeButton() const;
    // The button that Return presses now from a stop that is no push button.
    QPushButton* DefaultButton() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    int m_nPageId = 0;
    QString m_strTitle;

private:
    bool InDragArea(const QPoint& point) const;

    DragArea m_dragArea;
    const DialogGeometry::DialogLayout* m_geometry;
    QList<QPointer<QAbstractButton>> m_escapeButtons;
    QList<QPointer<QPushButton>> m_defaultButtons;
    QPointer<QWidget> m_focusBefore;
    bool m_keysAnswer = false;
    QPoint m_dragOffset;
};
