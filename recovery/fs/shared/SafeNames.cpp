/*
 * Turns raw name units into text that can stand as one path component. Both converters end in the
 * same UTF-16 loop, which copies ordinary characters and writes the others as fixed-width escapes.
 * SafeName runs the check first and enters that loop only for a name that fails it, so text
 * already escaped passes through it unchanged.
 */
#include "recovery/fs/shared/SafeNames.h"

// Wide gives four digits, so 0xD800 becomes %uD800; narrow keeps the low byte alone, so 0x2F
// becomes %2F.
static void AppendEscaped(QString& out, uint32_t value, bool wide)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += QLatin1Char('%');
    if (wide) {
        out += QLatin1Char('u');
        for (int shift = 12; shift >= 0; shift -= 4)
            out += QLatin1Char(kHex[(value >> shift) & 15]);
    } else {
        out += QLatin1Char(kHex[(value >> 4) & 15]);
        out += QLatin1Char(kHex[value & 15]);
    }
}

static bool NeedsEscape(char16_t c)
{
    // The percent sign is included so a literal "%2F" in a name becomes "%252F" and can't be
    // mistaken for an escaped slash.
    return c < 0x20 || c == 0x7F || c == u'/' || c == u'\\' || c == u'%';
}

QString SafeNameFromUtf16(const char16_t* units, size_t count)
{
    QString out;
    if (!units)
        return out;
    out.reserve(int(count));
    for (size_t i = 0; i < count; ++i) {
        const char16_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The bound is tested before the next unit is read, so a high surrogate at the very
            // end is escaped as unpaired.
            if (i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                out += QChar(c);
                out += QChar(units[i + 1]);
                ++i;
            } else {
                AppendEscaped(out, c, true);
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            AppendEscaped(out, c, true);
        } else if (c == 0xFFFE || c == 0xFFFF) {
            AppendEscaped(out, c, true);
        } else if (NeedsEscape(c)) {
            AppendEscaped(out, c, false);
        } else {
            out += QChar(c);
        }
    }
    // Only the whole name matters here: ".." becomes "%2E%2E", while "a..b" keeps its dots.
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        out.replace(QLatin1Char('.'), QLatin1String("%2E"));
    return out;
}

QString SafeNameFromLatin1(const char* bytes, size_t count)
{
    QString text;
    // The cast to uint8_t prevents sign extension: byte 0xE9 becomes U+00E9, not U+FFE9.
    for (size_t i = 0; i < count; ++i)
        text += QChar(char16_t(uint8_t(bytes[i])));
    return SafeNameFromUtf16(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size()));
}

bool IsSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\')
            return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= name.size() || !name.at(i + 1).isLowSurrogate())
                return false;
            // Steps over the low half, which the next round would otherwise reject as unpaired.
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

QString SafeName(const QString& name)
{
    if (IsSafeName(name))
        return name;
    return SafeNameFromUtf16(reinterpret_cast<const char16_t*>(name.utf16()), size_t(name.size()));
}
