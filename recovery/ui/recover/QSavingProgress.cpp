/*
 * Shows the progress of a saving or hash run with one bar for all files, one for the current file
 * and three lines of text, and lets the user ask for a stop. The constructor builds the widgets
 * with both bars at 0. Stop does not end the run itself: OnStopSaving() asks for confirmation and
 * then only sets gApp.bStopSaving, leaving this dialog open. The hash mode changes the wording,
 * not the way a stop works.
 */
#include "recovery/ui/recover/QSavingProgress.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SavingSheets.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// A read-only text edit serves as a label here. With both scroll bars off, text that does not fit
// is out of sight with no bar to hint at it.
QTextEdit* MakeMessageLine(QWidget* parent, const char* name)
{
    auto* line = new QTextEdit(parent);
    line->setObjectName(QLatin1String(name));
    line->setFont(QFont(QStringLiteral("Roboto"), 10));
    line->setFrameShape(QFrame::NoFrame);
    line->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    line->setReadOnly(true);
    // A QTextEdit paints its text on the viewport, so the viewport must not fill its background
    // either, or the dialog's face would be hidden behind the line.
    line->viewport()->setAutoFillBackground(false);
    line->setAttribute(Qt::WA_TranslucentBackground);
    return line;
}

// The percentage is switched off twice, by the hidden text and by the empty format, so only the
// coloured chunk shows how far the work is.
QProgressBar* MakeBar(QWidget* parent, const char* name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFont(QFont(QStringLiteral("Helvetica Neue"), 9));
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFormat(QString());
    bar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal{border: 1px solid gray; border-radius: 2px; background-color:#676767;padding: 0px;}"
        "QProgressBar::chunk:horizontal{background-color: rgb(61,158,255);margin-right: 0px;width: 1px}"));
    return bar;
}

QTextCharFormat RobotoFormat(int points, bool bold)
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("Roboto"));
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

// m_bHashMode is set in the initializer list because RetranslateUi(), called from the body,
// already chooses the title by it.
QSavingProgress::QSavingProgress(int pageId, bool hashMode, QWidget* parent)
    : FramelessDialog(pageId, DragArea::Widget, &RecoverGeometry::kQSavingProgress, parent), m_bHashMode(hashMode)
{
    setObjectName(QStringLiteral("SavingProgressDlg"));
    setWindowModality(Qt::ApplicationModal);
    stopBtn = new QPushButton(m_pBackgroundFrame);
    stopBtn->setObjectName(QStringLiteral("stopBtn"));
    stopBtn->setFont(QFont(QStringLiteral("Roboto"), 10));
    stopBtn->setFlat(true);
    prgBarTemp = MakeBar(m_pBackgroundFrame, "prgBarTemp");
    prgMsg1 = MakeMessageLine(m_pBackgroundFrame, "prgMsg1");
    prgMsg2 = MakeMessageLine(m_pBackgroundFrame, "prgMsg2");
    prgMsg3 = MakeMessageLine(m_pBackgroundFrame, "prgMsg3");
    prgBarMain = MakeBar(m_pBackgroundFrame, "prgBarMain");
    m_pTitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pTitleLabel->raise();

    // Has to follow the creation of the button, the bars and the message lines, all of which it
    // uses without null tests.
    RetranslateUi();
    ApplyLanguageGeometry();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setMouseTracking(true);

    const QString buttonSheet = DialogTheme::SecondaryButtonSheet();
    // The tool tip rule is added only to an existing button sheet; with an empty one the button
    // keeps an empty sheet.
    stopBtn->setStyleSheet(buttonSheet.isEmpty()
                               ? QString()
                               : buttonSheet + QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;"
                                                              "border-radius: 0px;}"));
    connect(stopBtn, &QPushButton::clicked, this, &QSavingProgress::OnStopSaving);
    // Escape asks whether to stop the saving, as Stop does: it never drops
    // files unasked.
    SetKeyButtons({stopBtn}, {stopBtn});

    QString lineSheet;
    // Theme 1 gets black text, themes 2 and 3 white. For another code lineSheet stays empty and
    // the lines keep their default look.
    if (gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3)
        lineSheet = QStringLiteral("QTextEdit{background-color: transparent; border: 0px;color:%1}")
                        .arg(gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF"));
    for (QTextEdit* line : {prgMsg1, prgMsg2, prgMsg3})
        line->setStyleSheet(lineSheet);

    SetupTitleBar();
    const QString face = SavingSheets::FaceSheet();
    m_pBackgroundFrame->setStyleSheet(face);
    m_pTitleLabel->setStyleSheet(face);
    FinishFrame();
}

void QSavingProgress::RetranslateUi()
{
    stopBtn->setText(tr("Stop"));
    stopBtn->setToolTip(tr("Stop"));
    prgBarMain->setAccessibleName(tr("All files"));
    prgBarTemp->setAccessibleName(tr("Current file"));
    // The three message lines: the task, the folder and the file under way.
    prgMsg1->setAccessibleName(tr("Task"));
    prgMsg2->setAccessibleName(tr("Folder"));
    prgMsg3->setAccessibleName(tr("File"));
    m_strTitle = m_bHashMode ? tr("Generate the hash") : tr("Saving Data");
}

// Runs the question in a nested event loop, so the run goes on and the state of this dialog can
// change before exec() returns. If no run is active there is nothing to stop and no question
// appears.
void QSavingProgress::OnStopSaving()
{
    if (!gApp.bSavingRunning)
        return;
    // The page may close and delete this dialog when the thread ends while
    // the question is open; the box is parented here and goes with it.
    QPointer<QSavingProgress> self(this);
    QPointer<ExtendedMessageDlg> box = new ExtendedMessageDlg(PageTheme::CurrentPageId(), kMessageIconQuestion, this);
    // The box must survive its own closing, because the state of YesButton is read after exec();
    // the delete at the end releases it instead.
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    CenterWidgetInRect(box, SavingSheets::MainWindowRect(this));
    box->SetTitle(m_bHashMode ? tr("Abort hash generation") : tr("Abort Saving"));
    box->textEdit->clear();
    box->textEdit->setAlignment(Qt::AlignLeft);
    QTextCursor cursor(box->textEdit->document());
    cursor.movePosition(QTextCursor::Start);
    // After clear() the document has one empty block. This adds a second for the bold sentence;
    // the two insertions after it add an empty third and a fourth for the question, so a blank
    // line stands above each text.
    cursor.insertBlock();
    cursor.insertText(m_bHashMode ? tr("Hash generation cannot be resumed from the current stage.")
                                  : tr("Saving cannot be resumed from the current stage."),
                      RobotoFormat(11, true));
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(m_bHashMode ? tr("Do you wish to abort the hash generation?")
                                  : tr("Do you wish to abort the recovery?"),
                      RobotoFormat(10, false));
    box->YesButton->show();
    box->NoButton->show();
    box->CancelButton->hide();
    box->ProceedButton->hide();

    const int result = box->exec();
    // If this dialog is gone, its child box is gone too, so the function leaves without touching a
    // member or the box.
    if (!self || !box)
        return;
    // Both conditions are needed: a result of Accepted counts as consent only if YesButton is the
    // one left checked.
    if (result == QDialog::Accepted && box->YesButton->isChecked())
        gApp.bStopSaving = 1;
    // Otherwise each press of Stop would leave one more hidden box behind until this dialog is
    // destroyed.
    delete box;
}

#include "moc_QSavingProgress.cpp"
