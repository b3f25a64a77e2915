#pragma once
// The program's three frameless message boxes. Callers fill the text area
// "textEdit", show, hide and label the buttons and run the box with exec().
//  - ExtendedMessageDlg: the general question box with ProceedButton,
//    YesButton, NoButton and CancelButton; every button accepts and checks
//    itself, so after exec() returned 1 the caller asks which is checked.
//  - ExtendedMediumMessageDlg: a heading and a body with one OK button
//    (accepts).
//  - ExtendedSmallMessageDlg: a short notice with OK (closes, exec() gives 0)
//    and an optional "View Details" button that opens the installation's
//    details link of the interface language.
// The question box answers Escape with Cancel, or No where it has no
// Cancel; the other two open with the focus on OK, which Escape and Return
// press (their text takes no Tab stop).
#include "recovery/ui/dialogs/FramelessDialog.h"

class QPushButton;
class QTextEdit;

// Icon kinds of the message boxes (any other value shows the information icon).
constexpr int kMessageIconQuestion = 1;
constexpr int kMessageIconInformation = 2;
constexpr int kMessageIconWarning = 3;

// The picture file of an icon kind in the theme's image folder.
QString MessageIconFile(int iconKind);

// What the three boxes share: icon, text area, button strip.
class MessageBoxBase : public FramelessDialog {
    Q_OBJECT
public:
    int IconKind() const { return m_nIconKind; }
    // Places the text of "textEdit" at the top (Qt::AlignTop) or in the
    // vertical middle (Qt::AlignVCenter) of its area; it follows the text.
    void SetTextVerticalAlignment(Qt::Alignment alignment);

    QTextEdit* textEdit = nullptr;
    QFrame* frame = nullptr;
    QLabel* PixmapLabel = nullptr;

protected:
    MessageBoxBase(const char* formName, int pageId, int iconKind, int textPoints,
                   const DialogGeometry::DialogLayout* geometry, QWidget* parent);
    // The form's texts: an empty justified paragraph in the text area.
    void RetranslateUi() override;
    void ApplyBackgroundAndText();
    QPushButton* MakeButton(const char* objectName);
    // A notice's keys: the focus on OK when it opens, Escape and Return
    // press OK, Tab walks BUTTONS and leaves the text out.
    void SetNoticeKeys(QPushButton* ok, const QList<QPushButton*>& buttons);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    int m_nIconKind = 0;

private:
    void PlaceTextVertically();

    Qt::Alignment m_textVerticalAlignment = Qt::AlignTop;
    bool m_placingText = false;
};

class ExtendedMessageDlg : public MessageBoxBase {
    Q_OBJECT
public:
    ExtendedMessageDlg(int pageId, int iconKind, QWidget* parent = nullptr);

    QPushButton* ProceedButton = nullptr;
    QPushButton* YesButton = nullptr;
    QPushButton* NoButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void RetranslateUi() override;
    // A press of either mouse button on an answer button first raises the
    // main window's floating panels; the press then goes on to the button.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class ExtendedMediumMessageDlg : public MessageBoxBase {
    Q_OBJECT
public:
    ExtendedMediumMessageDlg(int pageId, int iconKind, QWidget* parent = nullptr);

    QPushButton* OkButton = nullptr;

protected:
    void RetranslateUi() override;
};

class ExtendedSmallMessageDlg : public MessageBoxBase {
    Q_OBJECT
public:
    ExtendedSmallMessageDlg(int pageId, int iconKind, QWidget* parent = nullptr);

    QPushButton* OkButton = nullptr;
    QPushButton* ViewDetailsButton = nullptr;

    // The product store's details link of the interface language ("EN/ViewDetails", ...).
    static QString DetailsLink();

public slots:
    // Opens DetailsLink() in the web browser; an empty link does nothing.
    void OnViewDetails();

protected:
    void RetranslateUi() override;
};
