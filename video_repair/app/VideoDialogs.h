#pragma once
// The video repair program's dialogs: the frameless base with its title
// strip and drag, the message boxes, the stop, exit and Back questions, the
// advanced repair's introduction and reference dialogs, and the save dialog.
// Each places its widgets from its per-language table times the UI scale
// factor and does so again, with its texts, on a language change.
#include "video_repair/app/CorvidaneLayout.h"

#include "repair_common/widgets/RepairWidgets.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace corvidane {

// Frameless dialog, dragged from any point its children do not take. Escape
// closes it as a rejection: every question reads that as "nothing chosen".
class FramelessDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog's own texts, pictures and table, for its language and scale.
    virtual void Retranslate() {}
    virtual void ApplyLanguageGeometry() {}

protected:
    FramelessDialog(QWidget* parent, int baseWidth, int baseHeight);
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The common frame: title strip label_8, its icon, the divider and the
    // white bottom bar (object names differ per dialog).
    QLabel* MakeLabel(QWidget* parent, const char* name);
    QPushButton* MakeButton(QWidget* parent, const char* name);
    void SetTitle(QLabel* title, const QString& text);
    void Place(const GeoTable& table);

    int m_nBaseWidth, m_nBaseHeight;
    QPoint m_pressOffset;
    bool m_bDragging = false;
};

// The frameless one-button information box (product title, information
// icon, message, "OK"): duplicates, "already running", saving done.
class InfoMessageDlg : public FramelessDialog {
    Q_OBJECT
public:
    explicit InfoMessageDlg(QWidget* parent = nullptr);
    void SetMessage(const QString& text);
    // The warning picture (something asked for did not happen) or the
    // information picture; the picture is named for assistive technology.
    void SetWarning(bool warning);
    bool IsWarning() const { return m_bWarning; }
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    QLabel* label_2 = nullptr; // the message
    QPushButton* OkBtn = nullptr;
    QLabel* label_8 = nullptr;

private:
    // A message longer than its room (a help page's address to open by
    // hand) makes the dialog taller, the button and the bar below it moved
    // down: every line shows.
    void FitMessage();
    bool m_bWarning = false;
};

// The message box of a click that cannot be saved and of a refused save.
class ReferenceRepairedDlg : public InfoMessageDlg {
    Q_OBJECT
public:
    explicit ReferenceRepairedDlg(QWidget* parent = nullptr);
    void Retranslate() override;
};

// The message at the end of a run and when the program cannot exit yet.
class repairFinishDialog : public FramelessDialog {
    Q_OBJECT
public:
    explicit repairFinishDialog(QWidget* parent = nullptr);
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    QLabel* repairedLabl = nullptr;
    QLabel* label_2 = nullptr; // the icon
    QPushButton* OkBtn = nullptr;
    QPushButton* referenceBtn = nullptr; // never shown
    QLabel* label_8 = nullptr;
};

// A Yes/No question. Yes only from the Yes button of this very question;
// No from the No button; Escape or closing the window answers Dismissed.
enum class Answer {
    Yes,
    No,
    Dismissed
};

class QuestionDialog : public FramelessDialog {
    Q_OBJECT
public:
    Answer Ask();
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

protected:
    using FramelessDialog::FramelessDialog;
    void Connect(QPushButton* yes, QPushButton* no);

private:
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    Answer m_answer = Answer::Dismissed;
};

// The exit question ("Are you sure you want to exit?" or the advanced-repair question).
class CloseApplicationDlg : public QuestionDialog {
    Q_OBJECT
public:
    explicit CloseApplicationDlg(QWidget* parent = nullptr);
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    QLabel* label_2 = nullptr; // the question
    QLabel* label_8 = nullptr;
    QPushButton* YesBtn = nullptr;
    QPushButton* NoBtn = nullptr;
};

// The Back question, laid out as the exit question.
class BackConfirmDlg : public CloseApplicationDlg {
    Q_OBJECT
public:
    explicit BackConfirmDlg(QWidget* parent = nullptr);
    void Retranslate() override;
};

// The stop question: two lines, Yes (OkBtn_2) and No (OkBtn).
class StopDlg : public QuestionDialog {
    Q_OBJECT
public:
    explicit StopDlg(QWidget* parent = nullptr);
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    QLabel* label_2 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_8 = nullptr;
    QPushButton* OkBtn = nullptr;   // No
    QPushButton* OkBtn_2 = nullptr; // Yes
};

// The introduction of the advanced repair: Next, Cancel, Learn More.
class AdvancedRepairDlg : public FramelessDialog {
    Q_OBJECT
public:
    AdvancedRepairDlg(QWidget* parent, const QString& filePath);
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    QPushButton* NextBtn = nullptr;
    QPushButton* cancle = nullptr;
    QPushButton* LearnMoreLink = nullptr;
    QLabel* label = nullptr;
    QLabel* label_8 = nullptr;

    // Opens the reference dialog (set by the window).
    std::function<void(AdvancedRepairDlg*)> next;

public slots:
    void OnCancle();
    void OnclickedNextDialog();
    void onlearnmorelinkclicked();
};

// The choice of the sample video.
class ReferenceFileDlg : public FramelessDialog {
    Q_OBJECT
public:
    explicit ReferenceFileDlg(QWidget* parent = nullptr);
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    // Empty path field, check box unticked and disabled, Repair disabled.
    void Reset();
    QPushButton* RefBrowse_Btn = nullptr;
    QPushButton* RefRepairBtn = nullptr;
    QPushButton* cancle = nullptr;
    QTextEdit* RefPath_Edit = nullptr;
    QCheckBox* refe_CheckBox = nullptr;
    QLabel* label = nullptr;
    QLabel* label_8 = nullptr;

    // Where Browse takes the sample from; by default the file dialog.
    std::function<QString(QWidget*)> chooseReference;

public slots:
    void OnBrowseRefrenceFile();
    void OnCancle();
};

// Where the repaired copies go: beside the sources or into a chosen folder.
class SaveDlgClass : public FramelessDialog {
    Q_OBJECT
public:
    explicit SaveDlgClass(QWidget* parent = nullptr);
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
    // The state of a new opening: source location, empty path, Save enabled.
    void Reset();
    QPushButton* LocBrowse_Btn = nullptr;
    QPushButton* cancle = nullptr;
    QPushButton* Save = nullptr;
    QTextEdit* RefPath_Edit = nullptr;
    QRadioButton* defaultLoc = nullptr;
    QRadioButton* customLoc = nullptr;
    QLabel* label_8 = nullptr;
    QString chosenFolder;

    // The folder picker; by default the toolkit's, starting at the user's home.
    std::function<QString(QWidget*)> chooseFolder;

signals:
    void CustomLocation(QString folder);
    void SavedMsg();

public slots:
    void OnBrowseBtn();
    void OnCancle();
    void OnChnageLocOfRepairedFiles();
    void OnSaveFiles();
    void OnDefaultLoc();
};

// A style sheet written for the 96-DPI pictures, for the current folder.
QString PictureSheet(const char* sheet96);
// The keyboard helpers both repair programs share.
using repair::ChainTabOrder;
using repair::FocusSheet;
using repair::PressFocusedButton;

} // namespace corvidane
