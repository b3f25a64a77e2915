#pragma once
// Help and support of the main window: the language codes of the product
// store's per-language keys and of the online help, the support-ticket
// address with the last scan described in its query, and the growth of the
// More Tools popup. Pure functions of their inputs.
#include <QSize>
#include <QString>
#include <QUrl>
#include <vector>

struct DriveNode;

namespace ShellSupport {

// The prefix of the per-language keys of the product store ("DE", ... "EN").
QString LanguageKeyPrefix();
// The language code of the online help page ("de", ... "jp", "nl", "pt", "en").
QString HelpLanguageCode();

// What the support ticket tells about the system and the last scan.
struct TicketFields {
    QString os, scanType, deviceType, deviceName, deviceSize, fileSystem;
};
// The ticket form's address with the fields as query items, in their order.
// Only http and https addresses are accepted (else an empty URL). The
// location is reduced to its last path element, so that no folder names of
// the user leave the machine; every text is cut to 31 bytes of UTF-8 at a
// character boundary, the size of the scan summary's fields.
QUrl SupportTicketUrl(const QString& link, const TicketFields& fields);
// The start of a text that fits in maxBytes bytes of UTF-8, whole characters only.
QByteArray Utf8Prefix(const QString& text, int maxBytes);

// The sizes the More Tools popup takes, one per tick of its timer, growing
// by 50 x scale in both directions up to 500 x 610 (times the scale).
std::vector<QSize> MoreToolsGrowth(float scale);

// The scan a source gets: physical disks, disk images and other files the
// RAW scan; volumes the quick or the deep scan by the Deep Scan switch (a
// Lost Drive entry always the deep scan); an optical drive the quick or the
// deep scan; any other source none.
enum class ScanStart { None, Quick, Deep, Raw };
ScanStart ChooseScan(const DriveNode* source, bool deepScan, bool opticalDrive);

} // namespace ShellSupport
