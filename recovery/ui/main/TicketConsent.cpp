/*
 * Prepares the scan details for a support ticket and asks whether the scanned source's name may go
 * with them. The two halves meet in one flag: the answer of AskToSendDeviceName is what a caller
 * can pass as withDeviceName to TicketFieldsOfSummary. Building the question is separate from
 * running it, so the box can be made and inspected without a modal loop.
 */
#include "recovery/ui/main/TicketConsent.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/ScanSummary.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>

namespace ShellSupport {

namespace {
// The texts are looked up under the "MainWindow" context, so translations for them have to be
// filed there and not under this namespace.
QString TicketConsentTr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}
} // namespace

TicketFields TicketFieldsOfSummary(const ScanSummary* summary, bool withDeviceName)
{
    // A null summary returns the default-built fields before anything is dereferenced.
    TicketFields fields;
    if (!summary)
        return fields;
    fields.os = QString::fromUtf8(ReadScanSummaryField(summary->os));
    fields.scanType = QString::fromUtf8(ReadScanSummaryField(summary->scanType));
    fields.deviceType = QString::fromUtf8(ReadScanSummaryField(summary->deviceType));
    // Without consent deviceName keeps its default value, while the other fields are filled in
    // either way.
    if (withDeviceName)
        fields.deviceName = QString::fromUtf8(ReadScanSummaryField(summary->deviceName));
    fields.deviceSize = QString::fromUtf8(ReadScanSummaryField(summary->deviceSize));
    fields.fileSystem = QString::fromUtf8(ReadScanSummaryField(summary->fileSystem));
    return fields;
}

std::unique_ptr<ExtendedMessageDlg> MakeDeviceNameQuestion(QWidget* parent, const QString& deviceName)
{
    auto box = std::make_unique<ExtendedMessageDlg>(PageTheme::CurrentPageId(), kMessageIconQuestion, parent);
    box->setWindowTitle(TicketConsentTr("Submit Support Ticket"));
    box->setAccessibleName(TicketConsentTr("Submit Support Ticket"));
    // The name is escaped because it goes into HTML: a name such as "A<B" would otherwise be read
    // as markup. The three-argument arg() replaces all places in one pass, so a "%3" inside the
    // name stays literal text.
    box->textEdit->setHtml(
        QStringLiteral("<p style=\"margin:0px;font-family:Roboto;font-size:11pt;font-weight:bold;\">%1</p>"
                       "<p style=\"margin:0px;\">&nbsp;</p>"
                       "<p style=\"margin:0px;font-family:Roboto;font-size:10pt;\">%2</p>"
                       "<p style=\"margin:0px;font-family:Roboto;font-size:10pt;\">%3</p>")
            .arg(TicketConsentTr("Include the name of the scanned drive in the ticket?").toHtmlEscaped(),
                 deviceName.toHtmlEscaped(),
                 TicketConsentTr("It can contain a disk serial number or a folder path. Without your Yes it is not sent.")
                     .toHtmlEscaped()));
    box->textEdit->setAlignment(Qt::AlignLeft);
    box->YesButton->show();
    box->NoButton->show();
    box->ProceedButton->hide();
    box->CancelButton->hide();
    // The caller owns the box, although it also has a Qt parent; it has to be released before that
    // parent is destroyed.
    return box;
}

bool AskToSendDeviceName(QWidget* parent, const QString& deviceName)
{
    std::unique_ptr<ExtendedMessageDlg> box = MakeDeviceNameQuestion(parent, deviceName);
    // Centres on the top-level window that holds the parent, not on the parent widget itself.
    if (parent)
        CenterWidgetInRect(box.get(), parent->window()->geometry());
    // Both tests are needed: closing the box rejects it, and an accepted box can still carry No as
    // its answer.
    return box->exec() == QDialog::Accepted && box->YesButton->isChecked();
}

} // namespace ShellSupport
