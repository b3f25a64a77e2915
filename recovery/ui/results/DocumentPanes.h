#pragma once
// Parts of the document and archive panes of the preview window that the
// result page fills.
//
// The rows of the archive listing in the preview window: one per entry, in
// the archive's order, with its kind, its sizes and its date as the
// listing shows them. iconFor gives the picture of an entry's last name
// component for the attribute value 16 (folder) or 32 (file).
#include <QIcon>
#include <QString>

#include <functional>

class QLabel;
class QTreeWidget;
namespace preview {
struct ArchiveListing;
}

void FillArchiveRows(QTreeWidget* tree, const preview::ArchiveListing& listing,
                     const std::function<QIcon(const QString& name, uint8_t attribute)>& iconFor);

// The date column's text in the interface language (ShownDateTimeText);
// empty for an invalid time.
QString ArchiveDateText(const class QDateTime& when);

// The label that holds a PDF page: opaque, on a background of the theme
// (gApp.nThemeCode), so the margins beside a narrow page show no
// uninitialised pixels where no compositor draws translucent windows.
void PreparePdfPageLabel(QLabel* label);
