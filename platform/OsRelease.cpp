#include "platform/OsRelease.h"

#include <QFile>
#include <cstring>
#include <sys/utsname.h>

namespace platform {

namespace {

constexpr int kMaxOsReleaseBytes = 64 * 1024;

bool IsKey(const QByteArray& key)
{
    if (key.isEmpty())
        return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// The value of one line; false when its quoting is broken.
bool ParseValue(const QByteArray& raw, QByteArray* value)
{
    value->clear();
    if (raw.isEmpty())
        return true;
    const char quote = raw.at(0);
    if (quote != '"' && quote != '\'') {
        *value = raw;
        return true;
    }
    int i = 1;
    for (; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == quote)
            break;
        if (quote == '"' && c == '\\' && i + 1 < raw.size()) {
            const char next = raw.at(i + 1);
            if (next == '"' || next == '\\' || next == '$' || next == '`') {
                value->append(next);
                ++i;
                continue;
            }
        }
        value->append(c);
    }
    if (i >= raw.size())
        return false; // no closing quote
    // Only blanks or a comment may follow the closing quote.
    const QByteArray rest = raw.mid(i + 1).trimmed();
    return rest.isEmpty() || rest.startsWith('#');
}

QString CleanText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control && c != QChar::ReplacementCharacter)
            clean.append(c);
    return clean.trimmed();
}

QString Field(const char* field, size_t size)
{
    return CleanText(QByteArray(field, int(strnlen(field, size))));
}

} // namespace

OsRelease ParseOsRelease(const QByteArray& input)
{
    OsRelease release;
    const QByteArray text = input.left(kMaxOsReleaseBytes);
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        QByteArray raw;
        if (!IsKey(key) || !ParseValue(line.mid(equals + 1), &raw))
            continue;
        const QString value = CleanText(raw);
        if (key == "NAME")
            release.name = value;
        else if (key == "VERSION")
            release.version = value;
        else if (key == "VERSION_ID")
            release.versionId = value;
        else if (key == "PRETTY_NAME")
            release.prettyName = value;
    }
    return release;
}

KernelFacts KernelFactsFrom(const struct utsname& facts)
{
    KernelFacts kernel;
    kernel.sysname = Field(facts.sysname, sizeof facts.sysname);
    kernel.release = Field(facts.release, sizeof facts.release);
    kernel.machine = Field(facts.machine, sizeof facts.machine);
    return kernel;
}

OsRelease ReadOsRelease()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return ParseOsRelease(file.read(kMaxOsReleaseBytes));
    }
    return OsRelease();
}

KernelFacts ReadKernelFacts()
{
    struct utsname facts;
    std::memset(&facts, 0, sizeof facts);
    if (uname(&facts) != 0)
        return KernelFacts();
    return KernelFactsFrom(facts);
}

QString SystemDisplayName(const OsRelease& release, const KernelFacts& kernel)
{
    if (!release.prettyName.isEmpty())
        return release.prettyName;
    if (!release.name.isEmpty()) {
        const QString version = release.version.isEmpty() ? release.versionId : release.version;
        return version.isEmpty() ? release.name : release.name + QLatin1Char(' ') + version;
    }
    if (!kernel.sysname.isEmpty())
        return kernel.sysname;
    return QStringLiteral("Linux");
}

QString SystemDisplayVersion(const OsRelease& release, const KernelFacts& kernel)
{
    if (!kernel.release.isEmpty())
        return kernel.release;
    if (!release.versionId.isEmpty())
        return release.versionId;
    return release.version;
}

} // namespace platform
