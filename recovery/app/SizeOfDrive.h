#pragma once
// The size text of the Resume Recovery page, which the hash logs, the
// forensic report and the result views also show: a byte count in units of
// 1024 (KB to TB), the figure cut (never rounded) two digits behind the
// point. The figure is printed as "%1 " first, so a whole figure, or one
// whose cut leaves the blank standing ("0.5 "), is followed by two blanks
// before the unit: "3  GB", "1.5  GB", but "1.21 GB". The page's slot
// ResumeRecoveryWdgt::SizeOfDrive calls this function; it keeps no state.
#include <QString>
#include <QtGlobal>

QString SizeOfDrive(qlonglong size);
