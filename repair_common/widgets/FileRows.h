#pragma once
// The rows of both programs' lists of added files, the looks of those lists,
// and the text colour of the links on the rows of their repair lists.
//
// A file's row: column 0 its name (ticked, with the file's icon and its full
// path as tool tip), 1 its path, 2 its size as the program writes it (right
// aligned), 3 the row's number, 4 "1", 5 the size in bytes, 6 the path again,
// 7 and 8 the modified and the created date (DateText).
#include <QString>

#include <initializer_list>

class QColor;
class QDateTime;
class QFileIconProvider;
class QFileInfo;
class QFontMetrics;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace repair {

// The dates of the lists in the language chosen (its code: "EN" ... "HI"):
// the default locale, which Qt's own file dialogs follow too
// (platform::UseInterfaceLocale).
void UseLanguageLocale(const QString& languageCode);
// In English "Tue Dec 29 2026 06:20:00"; in another language its own order
// of the date in digits and a 24-hour time to the minute ("29.12.2026
// 06:20" in German, "2026/12/29 06:20" in Japanese); empty for a time the
// file system does not keep.
QString DateText(const QDateTime& t);
// The width DateText takes in METRICS at most (the widest month and day).
int WidestDateText(const QFontMetrics& metrics);

// The dates of LIST's rows again, in the language chosen now, from the files
// their column PATH names (MODIFIED and CREATED the date columns; the
// created date falls back to the metadata change time with CHANGETIME, as
// the row was made). A row whose file is gone keeps its texts.
void RedateFileRows(QTreeWidget* list, int path, int modified, int created, bool changeTime);

// Appends the row of the file INFO, listed as PATH, to LIST (see above).
QTreeWidgetItem* AddFileRow(QTreeWidget* list, const QFileInfo& info, const QString& path, const QString& sizeText,
                            const QDateTime& created, unsigned number, const QFileIconProvider& icons);

// A list of files as both programs show one: a sunken frame, rows of
// alternating colours, long texts cut in their middle, no tree lines, and
// the columns HIDDEN (the row's number, its state, the repeated path) out of
// sight.
void SetFileListLooks(QTreeWidget* list, std::initializer_list<int> hidden);

// The button's text in colour C in every state of its palette.
void SetButtonTextColour(QPushButton* b, const QColor& c);

} // namespace repair
