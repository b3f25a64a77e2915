#pragma once
// What the repair programs ask of the desktop: file dialogs, and the help
// pages, licence agreement and folder of saved files opened in the user's own
// programs. A desktop without a browser or PDF viewer
// opens nothing: then the user is told the address or path to open by hand.
#include <QFileDialog>
#include <QString>
#include <QUrl>

#include <functional>

namespace repair {

// The file and folder dialogs of the repair programs: Qt's own dialog in the
// programs' look, whose name filters match any letter case ("*.mov" lists
// CLIP.MOV), where a desktop's own dialog may match by case.
constexpr QFileDialog::Options kFileDialogOptions = QFileDialog::DontUseNativeDialog;

// The opener every link goes through; tests replace it. Default: the
// desktop's program for the address.
extern std::function<bool(const QUrl&)> g_openForUser;

// The message when nothing opened url: the address, or the path of a local
// file or folder, to open by hand.
QString CannotOpenText(const QUrl& url);

// Opens url; false when nothing opened it (the caller then shows
// CannotOpenText(url) in its own message box).
bool OpenForUser(const QUrl& url);

} // namespace repair
