#pragma once
// How the recovery program reads its version text. Each line starts with a
// version major.minor.patch.build whose major number has one or two digits
// and whose other three numbers are one digit each: the line's version is its
// first major-length + 6 characters ("12.3.0.25 beta" reads 12.3.0.2), and
// the four numbers are compared in order with the built-in version. The first
// that differs decides: a greater major number is a major update, a greater
// other number a minor update, a smaller number nothing.
//
// Line 1 names the newest update of the installed major line, line 2 the
// newest major release. Either line may yield either kind; the offer names
// line 1's version for the minor update and line 2's for the major release
// (line 1's when line 2 yields nothing).
#include "recovery/update/UpdateVersion.h"

#include <QString>

namespace update {

enum class LineUpdate {
    None,
    Minor,
    Major
};

struct LineVerdict {
    LineUpdate kind = LineUpdate::None;
    QString prefix; // the line's version; empty when the line has none of this form
};

// One line (trimmed first) against the built-in version.
LineVerdict CompareRecoveryVersionLine(const QString& line, const QString& builtIn);

// The two lines of a version text as the offer reads them.
UpdateFindings EvaluateRecoveryVersionLines(const QString& installed, const QString& line1, const QString& line2);

} // namespace update
