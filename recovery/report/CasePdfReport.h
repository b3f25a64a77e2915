#pragma once
// The PDF case report: the lines of the text report on A4 pages, painted
// with QtGui, installed into the case engine at start-up so that the engine
// stays on QtCore.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace casereport {

// Draws the report lines (label, value) into a new PDF file at path; the
// lines whose label is one of `fragments` form the fragment table. False
// with the reason when the file cannot be made (an existing file is never
// replaced).
bool WriteCasePdfReport(const QString& path, const QList<QPair<QString, QString>>& lines, const QStringList& fragments,
                        QString* error);

// Installs WriteCasePdfReport as the case engine's PDF writer.
void RegisterCasePdfReport();

} // namespace casereport
