#pragma once
// The interface language's locale for the whole process: QLocale's default,
// which the programs' own texts use, and the dates and sizes of Qt's own
// file dialogs, which Qt writes in the system's locale.
#include <QLocale>

class QFileDialog;

namespace platform {

// Makes LOCALE the default one and, once per process, has every file dialog
// Qt draws itself (not the desktop's) follow the default locale as it
// opens: with a language other than English its Date Modified column in
// ShortDateTimeText's form and its file sizes in the language's units.
void UseInterfaceLocale(const QLocale& locale);

// The same for one dialog, which must use Qt's own widgets, when the default
// locale is not English; a dialog that follows already (or has a proxy model
// of its own) is left as it is. Names typed in its name field select their
// rows as they do in Qt's own dialog.
void FollowInterfaceLocale(QFileDialog* dialog);

} // namespace platform
