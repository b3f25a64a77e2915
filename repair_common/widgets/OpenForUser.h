#pragma once
// Help pages, the licence agreement and the folder of saved files are opened
// in the user's own programs. A desktop without a browser or PDF viewer
// opens nothing: then the user is told the address or path to open by hand.
#include <QString>
#include <QUrl>

#include <functional>

namespace repair {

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
