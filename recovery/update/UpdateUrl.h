#pragma once
// The addresses the update talks to: the engine's own requests and every
// redirect the transfer worker follows.
#include <QUrl>

namespace update {

// https, or http to 127.0.0.0/8, ::1 or "localhost".
bool IsAllowedUpdateUrl(const QUrl& url);

} // namespace update
