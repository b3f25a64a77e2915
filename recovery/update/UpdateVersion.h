#pragma once
// Versions of the update channel: dot-separated numbers compared field by
// field as integers ("6.10" is newer than "6.9", "6.5.0.0" newer than
// "6.4.9.0"); missing fields count 0.
#include <QString>
#include <QVector>

namespace update {

// The version at the start of a line: leading blanks skipped, then digits and
// dots up to the first other character, trailing dots dropped
// ("6.5.1.0 beta" -> "6.5.1.0"). Empty when the line does not start with a digit.
QString VersionPrefix(const QString& line);

// The numeric fields of a version text; empty when it holds no field or a
// field is not a number that fits 32 bits.
QVector<int> VersionFields(const QString& version);

// -1, 0 or 1 as a is older than, equal to or newer than b (missing fields 0).
int CompareVersions(const QVector<int>& a, const QVector<int>& b);

// What the two lines of a version text offer against the installed version.
struct UpdateFindings {
    bool minorFound = false; // a line is newer within the installed major number
    bool majorFound = false; // a line has a greater major number
    QString minorVersion;    // the newest such line's version
    QString majorVersion;    // the newest major release, from either line
    bool Any() const { return minorFound || majorFound; }
};

// Line 1 is the newest update of the installed major line, line 2 the newest
// major release; either can be a major release, and a major release on line 1
// gives its own version to the offer. Lines without a version are skipped.
UpdateFindings EvaluateVersionLines(const QString& installed, const QString& line1, const QString& line2);

} // namespace update
