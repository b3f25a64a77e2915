/*
 * Runs the closing conversation of a tool page, from the first question to the end of the event
 * loop. Confirm takes a Plan through up to three stages: a save or close question, the lab offer,
 * and the exit operation. Each stage can stop the run with StayOpen, and nothing is closed before
 * the last one. The exit operation is a replaceable function held in one shared slot, with
 * ExitApplication as the default.
 */
#include "recovery/ui/main/ToolPageExit.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>

namespace ToolPageExit {
namespace {

// The one slot shared by SetExitOperation, which writes through the reference, and ExitStep, which
// reads it. It starts empty, and empty means ExitApplication.
std::function<void(QWidget*)>& ExitOperation()
{
    static std::function<void(QWidget*)> exit;
    return exit;
}

QString ToolPageExitTr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The rectangle the questions are centred in: the main window's frame if there is one, else the
// frame of the page's own window, else a null rectangle.
QRect MainRect(const Plan& plan)
{
    if (QWidget* w = gApp.pMainWindow)
        return w->frameGeometry();
    if (plan.page && plan.page->window())
        return plan.page->window()->frameGeometry();
    return QRect();
}

void StartText(QTextEdit* edit)
{
    edit->clear();
    edit->setAlignment(Qt::AlignLeft);
}

// The arguments fill the places by number, not by position: the points go to %1, then the escaped
// text to %2 and the weight to %3, although %3 stands first in the pattern. With 11 and true the
// style reads "font-size:11pt; font-weight:600;".
QString Paragraph(const QString& text, int points, bool bold)
{
    return QStringLiteral("<p style=\"font-family:'Roboto'; font-size:%1pt;%3\">%2</p>")
        .arg(points)
        .arg(text.toHtmlEscaped(), bold ? QStringLiteral(" font-weight:600;") : QString());
}

const QString kEmpty = QStringLiteral("<p></p>");

// The close question: true for Yes.
bool AskClose(const Plan& plan)
{
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, plan.promptParent);
    CenterWidgetInRect(&box, MainRect(plan));
    box.SetTitle(ToolPageExitTr(plan.context, "Exit"));
    box.setWindowTitle(ToolPageExitTr(plan.context, "Exit"));
    StartText(box.textEdit);
    const QString question = CloseQuestion(plan.context);
    // Under a product code without a question text the box still appears, with blank paragraphs
    // and its Yes and No buttons.
    box.textEdit->setHtml(kEmpty + kEmpty + (question.isEmpty() ? QString() : Paragraph(question, 10, false)) + kEmpty);
    box.YesButton->show();
    box.NoButton->show();
    box.CancelButton->hide();
    box.ProceedButton->hide();
    return box.exec() == QDialog::Accepted && box.YesButton->isChecked();
}

// The save question: 1 Yes, 0 No, -1 Cancel or closed.
int AskSave(const Plan& plan)
{
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, plan.promptParent);
    CenterWidgetInRect(&box, MainRect(plan));
    box.SetTitle(ToolPageExitTr(plan.context, "Exit"));
    box.setWindowTitle(ToolPageExitTr(plan.context, "Exit"));
    StartText(box.textEdit);
    box.textEdit->setHtml(
        kEmpty + Paragraph(ToolPageExitTr(plan.context, "Save Scan Information for Lost Partitions?"), 11, true) + kEmpty + kEmpty
        + Paragraph(ToolPageExitTr(plan.context, "Click Yes if you wish to resume recovery at a later stage."), 10, false));
    box.YesButton->setStyleSheet(DialogTheme::PrimaryButtonSheet());
    box.YesButton->show();
    box.NoButton->show();
    box.CancelButton->show();
    box.ProceedButton->hide();
    // Yes and No both count as accepted here and are told apart by the checked button. Accepted
    // with neither checked falls back to -1, so an unclear answer never leads to the exit.
    if (box.exec() != QDialog::Accepted)
        return -1;
    if (box.YesButton->isChecked())
        return 1;
    return box.NoButton->isChecked() ? 0 : -1;
}

// The exit step: the offer when "LabConsultation" is on, then the exit
// operation (unless the offer was closed another way than with Close).
Outcome ExitStep(const Plan& plan)
{
    if (!OfferLabConsultationOnExit(plan.page))
        return Outcome::StayOpen;
    // An empty std::function throws when called, hence the test before the call.
    if (ExitOperation())
        ExitOperation()(plan.page);
    else
        ExitApplication(plan.page);
    return Outcome::Exited;
}

} // namespace

QString CloseQuestion(const char* context)
{
    if (gApp.nProductCode == 32)
        return ToolPageExitTr(context, "Do you want to close Veltran Zudev Ororudod ?");
    if (gApp.nProductCode == 16)
        return ToolPageExitTr(context, "Do you want to close Veltran Data Recovery ?");
    return QString();
}

// The order is fixed: a running scan refuses the exit before any prompt appears. saveFirst takes
// precedence over askClose, so the close question is not put as well. With both false the plan
// goes straight to the exit step.
Outcome Confirm(const Plan& plan)
{
    if (gApp.bScanThreadRunning.load())
        return Outcome::StayOpen;
    if (plan.saveFirst) {
        switch (AskSave(plan)) {
        case 1:
            // A failed save has told the user why; the program stays open.
            if (!plan.save || !plan.save())
                return Outcome::StayOpen;
            break;
        case 0: break;
        default: return Outcome::StayOpen;
        }
    } else if (plan.askClose && !AskClose(plan)) {
        return Outcome::StayOpen;
    }
    return ExitStep(plan);
}

void ExitApplication(QWidget* page)
{
    if (page)
        page->close();
    // Works on a copy of the list, so a close handler that changes gApp.lstOpenPopups cannot upset
    // the loop. The cast gives null for a missing object or one that is not a widget, and such
    // entries are skipped.
    const QList<OpenPopupEntry> popups = gApp.lstOpenPopups;
    for (const OpenPopupEntry& entry : popups)
        if (auto* w = qobject_cast<QWidget*>(entry.widget.data()))
            w->close();
    // Only tells the event loop to stop and then returns, so the callers still run to their end
    // and Confirm can report Exited.
    QCoreApplication::exit(0);
}

void SetExitOperation(std::function<void(QWidget* page)> exit)
{
    ExitOperation() = std::move(exit);
}

} // namespace ToolPageExit
