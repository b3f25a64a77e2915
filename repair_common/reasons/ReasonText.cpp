#include "repair_common/reasons/ReasonText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace repair {

namespace {

struct PhraseTable {
    const char* context;
    const char* const* phrases;
    size_t count;
};

QString TranslatedPhrase(const PhraseTable& table, const QString& phrase, int depth)
{
    const QByteArray exact = phrase.toUtf8();
    for (size_t i = 0; i < table.count; ++i)
        if (exact == table.phrases[i])
            return QCoreApplication::translate(table.context, table.phrases[i]);
    // A list may name many parts ("its sound and its subtitles and ..."),
    // each a level deeper; every level holds less of the phrase.
    if (depth > 16)
        return phrase;
    static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9]"));
    for (size_t i = 0; i < table.count; ++i) {
        const QString pattern = QString::fromUtf8(table.phrases[i]);
        if (!pattern.contains(kPlaceholder))
            continue;
        // Each placeholder takes what stands at its place in the phrase, up
        // to the first words that follow it there ("Repaired without %1: %2"
        // names the parts before the first ": ", whatever the reason holds).
        QStringList pieces;
        for (const QString& piece : pattern.split(kPlaceholder))
            pieces << QRegularExpression::escape(piece);
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1Char('^') + pieces.join(QStringLiteral("(.+?)")) + QLatin1Char('$'))
                .match(phrase);
        if (!m.hasMatch())
            continue;
        // The translation's placeholders in one pass: a figure or name that
        // holds a "%2" of its own stays as it is.
        const QString translation = QCoreApplication::translate(table.context, table.phrases[i]);
        QString text;
        int last = 0;
        for (auto it = kPlaceholder.globalMatch(translation); it.hasNext();) {
            const QRegularExpressionMatch at = it.next();
            text += translation.mid(last, at.capturedStart() - last);
            const int n = at.captured(0).mid(1).toInt();
            text += n <= m.lastCapturedIndex() ? TranslatedPhrase(table, m.captured(n), depth + 1) : at.captured(0);
            last = at.capturedEnd();
        }
        return text + translation.mid(last);
    }
    return phrase;
}

} // namespace

QString TranslatedReason(const QString& reason, const char* context, const char* const* phrases, size_t count)
{
    const PhraseTable table{context, phrases, count};
    QStringList parts = reason.split(QStringLiteral("; "));
    for (QString& part : parts)
        part = TranslatedPhrase(table, part, 0);
    return parts.join(QStringLiteral("; "));
}

} // namespace repair
