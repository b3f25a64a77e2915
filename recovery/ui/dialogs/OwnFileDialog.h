#pragma once
// The file dialogs of the pages. With the English interface a page opens the
// platform's dialog; in every other language it opens Qt's own dialog instead,
// so that the dialog's texts come from the program's translations, and that
// one looks as the program does: Roboto 10, the theme's file-dialog sheet and
// a side bar of the user's places, opening in the Desktop folder.
#include <QList>
#include <QString>
#include <QUrl>

class QFileDialog;

namespace OwnFileDialog {

// True when no interface language but English is chosen: the platform's
// dialog opens.
bool PlatformDialogs();

// The side bar: the first Home, Desktop, Downloads and Documents location
// that exists (each once), then the folder of the users' homes.
QList<QUrl> Places();

// The theme's file-dialog sheet (GlobalApp::strStyleSheets 113-115); empty
// outside the three themes.
QString Sheet();

// Makes `dialog` the program's own: not native, Roboto 10, Sheet(), Places()
// on its side, in the Desktop folder when there is one, with AddKeys().
void SetUp(QFileDialog* dialog);
// The keys Qt's own dialog leaves out: Tab from the file name reaches the
// file type list, and Return in a list with no row to open (an empty
// folder) presses Save, Open or Choose.
void AddKeys(QFileDialog* dialog);

// The program's own dialogs, run modally without a parent window (the pages
// are tool windows above which a child dialog would not come). Each gives
// the first chosen path, or an empty string when cancelled.
// Save: `proposed` is the proposed file (its name is kept, in the Desktop
// folder when there is one).
QString SaveFileName(const QString& caption, const QString& proposed, const QString& filter);
// Open one file, which need not exist.
QString OpenFileName(const QString& caption, const QString& filter);
// Choose one folder.
QString ExistingDirectory(const QString& caption);

} // namespace OwnFileDialog
