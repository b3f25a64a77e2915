#include "recovery/update/RecoveryVersionRule.h"

#include <QStringList>

namespace update {

namespace {

struct FourNumbers {
    int n[4] = {0, 0, 0, 0};
};

// The length of the text's first dot-separated part (empty parts dropped).
int MajorLength(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? 0 : parts.front().size();
}

// A number of the version: not a number, or beyond the text's end, counts 0.
int NumberOf(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok && n >= 0 ? n : 0;
}

FourNumbers ReadNumbers(const QString& prefix, int majorLength)
{
    FourNumbers v;
    if (majorLength != 1 && majorLength != 2)
        return v;
    v.n[0] = NumberOf(prefix.left(majorLength));
    for (int i = 1; i < 4; ++i) {
        const int at = majorLength + 2 * i - 1;
        v.n[i] = at < prefix.size() ? NumberOf(prefix.mid(at, 1)) : 0;
    }
    return v;
}

QString PrefixOf(const QString& text, int majorLength)
{
    return (majorLength == 1 || majorLength == 2) ? text.left(majorLength + 6) : QString();
}

} // namespace

LineVerdict CompareRecoveryVersionLine(const QString& line, const QString& builtIn)
{
    LineVerdict verdict;
    const QString text = line.trimmed();
    const int length = MajorLength(text);
    verdict.prefix = PrefixOf(text, length);
    if (verdict.prefix.isEmpty())
        return verdict;
    const FourNumbers theirs = ReadNumbers(verdict.prefix, length);
    const QString base = builtIn.trimmed();
    const int baseLength = MajorLength(base);
    const FourNumbers mine = ReadNumbers(PrefixOf(base, baseLength), baseLength);
    for (int i = 0; i < 4; ++i) {
        if (theirs.n[i] == mine.n[i])
            continue;
        if (theirs.n[i] > mine.n[i])
            verdict.kind = i == 0 ? LineUpdate::Major : LineUpdate::Minor;
        return verdict;
    }
    return verdict;
}

UpdateFindings EvaluateRecoveryVersionLines(const QString& installed, const QString& line1, const QString& line2)
{
    UpdateFindings found;
    const LineVerdict first = CompareRecoveryVersionLine(line1, installed);
    const LineVerdict second = CompareRecoveryVersionLine(line2, installed);
    for (const LineVerdict* v : {&first, &second}) {
        if (v->kind == LineUpdate::Minor)
            found.minorFound = true;
        else if (v->kind == LineUpdate::Major)
            found.majorFound = true;
    }
    if (first.kind != LineUpdate::None)
        found.minorVersion = first.prefix;
    if (found.minorFound && found.minorVersion.isEmpty())
        found.minorVersion = second.prefix; // a minor update that only line 2 names
    if (second.kind != LineUpdate::None)
        found.majorVersion = second.prefix;
    else if (first.kind == LineUpdate::Major)
        found.majorVersion = first.prefix; // the offer never names an empty version
    return found;
}

} // namespace update
