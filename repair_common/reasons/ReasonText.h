#pragma once
// The repair engines word their reasons in English, phrases joined by "; ".
// A phrase may hold figures, names or another phrase where a template of the
// program's phrase table has %1, %2. The window shows each phrase in its
// language; words of no phrase (a system's error text, a codec's name) stay
// as the engine wrote them.
#include <QString>

#include <cstddef>

namespace repair {

// REASON with every phrase of PHRASES (English templates, looked up in the
// catalogue CONTEXT) translated. A template of its own is matched before one
// that merely holds it: templates that join others ("%1 and %2") go last.
QString TranslatedReason(const QString& reason, const char* context, const char* const* phrases, size_t count);

template <size_t N>
QString TranslatedReason(const QString& reason, const char* context, const char* const (&phrases)[N])
{
    return TranslatedReason(reason, context, phrases, N);
}

} // namespace repair
