/*
 * Decodes a text by settling on one codec for all its bytes. DecodePreviewText starts with the
 * locale's codec, lets the name from DeclaredCharset replace it, and gives the result to Qt as the
 * fallback for bytes without a mark.
 */
#include "recovery/preview/TextPreview.h"

#include <QTextCodec>

namespace preview {

namespace {

// Only the start of a long text is searched for the declaration.
constexpr int kCharsetSearch = 64 * 1024;
constexpr int kCharsetNameLimit = 40;

} // namespace

QByteArray DeclaredCharset(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(kCharsetSearch);
    const QByteArray key("charset=");
    int at = head.indexOf(key);
    if (at < 0)
        return QByteArray();
    at += key.size();
    // For charset="utf-8"> this steps over the opening quote, and the loop below stops at the
    // closing one, leaving utf-8.
    while (at < head.size() && (head[at] == '"' || head[at] == '\'' || head[at] == ' '))
        ++at;
    int end = at;
    while (end < head.size() && end - at < kCharsetNameLimit) {
        const char c = head[end];
        if (c == '"' || c == '\'' || c == ';' || c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r'
            || c == '\n')
            break;
        ++end;
    }
    return head.mid(at, end - at);
}

QString DecodePreviewText(const QByteArray& bytes)
{
    QTextCodec* fallback = QTextCodec::codecForLocale();
    const QByteArray declared = DeclaredCharset(bytes);
    // Qt returns null for a name it does not know, and the locale's codec then stays.
    if (!declared.isEmpty())
        if (QTextCodec* named = QTextCodec::codecForName(declared))
            fallback = named;
    // A byte-order mark overrides the declaration.
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, fallback);
    return codec->toUnicode(bytes);
}

bool IsHtmlPreviewName(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString ext = name.mid(dot + 1).toUpper();
    return ext == QLatin1String("HTM") || ext == QLatin1String("HTML");
}

} // namespace preview
