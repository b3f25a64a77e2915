/*
 * Reduces lines of text to lists of numbers and sorts what is newer than the installed version
 * into a minor and a major offer. EvaluateVersionLines drives the other functions: prefix, fields,
 * then comparison; an empty field list means no usable version.
 */
#include "recovery/update/UpdateVersion.h"

#include <QStringList>

namespace update {

QString VersionPrefix(const QString& line)
{
    const QString t = line.trimmed();
    int end = 0;
    while (end < t.size()
           && ((t.at(end).unicode() >= '0' && t.at(end).unicode() <= '9') || t.at(end) == QLatin1Char('.')))
        ++end;
    QString v = t.left(end);
    while (v.endsWith(QLatin1Char('.')))
        v.chop(1);
    if (v.isEmpty() || v.at(0) == QLatin1Char('.'))
        return QString();
    return v;
}

QVector<int> VersionFields(const QString& version)
{
    QVector<int> fields;
    const QStringList parts = version.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        bool ok = false;
        const int n = part.toInt(&ok);
        // One bad field voids the whole version: "6..1" has an empty middle part and gives no
        // fields.
        if (!ok || n < 0)
            return {};
        fields.push_back(n);
    }
    return fields;
}

int CompareVersions(const QVector<int>& a, const QVector<int>& b)
{
    const int n = std::max(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const int x = i < a.size() ? a.at(i) : 0;
        const int y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

UpdateFindings EvaluateVersionLines(const QString& installed, const QString& line1, const QString& line2)
{
    UpdateFindings found;
    const QVector<int> mine = VersionFields(VersionPrefix(installed));
    if (mine.isEmpty())
        return found;
    QVector<int> bestMinor, bestMajor;
    for (const QString& line : {line1, line2}) {
        const QString text = VersionPrefix(line);
        const QVector<int> theirs = VersionFields(text);
        // Passing this test means theirs is newer, so below a major number that is not greater
        // must be the installed one.
        if (theirs.isEmpty() || CompareVersions(theirs, mine) <= 0)
            continue;
        // Installed 6.4 with lines "6.5" and "7.0" yields minor 6.5 and major 7.0. With "7.0" and
        // "7.1" only the major offer is set, to 7.1.
        if (theirs.at(0) > mine.at(0)) {
            if (!found.majorFound || CompareVersions(theirs, bestMajor) > 0) {
                found.majorFound = true;
                found.majorVersion = text;
                bestMajor = theirs;
            }
        } else if (!found.minorFound || CompareVersions(theirs, bestMinor) > 0) {
            found.minorFound = true;
            found.minorVersion = text;
            bestMinor = theirs;
        }
    }
    return found;
}

} // namespace update
