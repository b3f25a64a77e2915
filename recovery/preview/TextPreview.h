#pragma once
// The text of a found text file or web page for the preview's text view:
// its character set taken from a byte-order mark or a "charset=" that the
// text declares, otherwise the system's own. Web pages (.htm, .html) are
// shown as HTML; every other text as plain text, so markup in it shows as
// written.
#include <QByteArray>
#include <QString>

namespace preview {

// The name the text declares after its first "charset=", without quotes
// and without what follows the name (a quote, ";", ">", blank or line end);
// empty when it declares none.
QByteArray DeclaredCharset(const QByteArray& bytes);

// The bytes decoded: a byte-order mark wins, then the declared character
// set when Qt knows it, else the system's code page.
QString DecodePreviewText(const QByteArray& bytes);

// True for the names the text view shows as HTML (last extension HTM or HTML).
bool IsHtmlPreviewName(const QString& name);

} // namespace preview
