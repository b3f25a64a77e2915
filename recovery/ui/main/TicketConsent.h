#pragma once
// What the support ticket takes from the scan summary, and the user's say
// on the one field that can identify the machine or the user: the scanned
// source's name (a disk's serial number, a folder path). It is sent only
// when the user agrees; every other field goes as it is.
#include "recovery/ui/main/ShellSupport.h"

#include <memory>

class ExtendedMessageDlg;
class QWidget;
struct ScanSummary;

namespace ShellSupport {

// The ticket's fields from the summary (empty fields when there is none);
// the source's name only with withDeviceName.
TicketFields TicketFieldsOfSummary(const ScanSummary* summary, bool withDeviceName);

// The question whether the ticket may carry the source's name (Yes and No).
std::unique_ptr<ExtendedMessageDlg> MakeDeviceNameQuestion(QWidget* parent, const QString& deviceName);
// Asks it modally: Yes gives true, No and closing the question false.
bool AskToSendDeviceName(QWidget* parent, const QString& deviceName);

} // namespace ShellSupport
