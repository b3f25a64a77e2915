#pragma once
// Facts about the running system for the About box: the distribution from
// os-release (/etc/os-release, else /usr/lib/os-release) and the kernel from
// uname. The parsers take the text or the struct, so that any content can be
// tried; none of them trusts its input to be well formed.
#include <QByteArray>
#include <QString>

struct utsname;

namespace platform {

struct OsRelease {
    QString name;       // NAME
    QString version;    // VERSION
    QString versionId;  // VERSION_ID
    QString prettyName; // PRETTY_NAME
};

struct KernelFacts {
    QString sysname; // "Linux"
    QString release; // "6.1.0-18-amd64"
    QString machine; // "x86_64"
};

// Parses os-release text: KEY=value lines, the value bare or in single or
// double quotes (with backslash escapes inside double quotes). Blank lines,
// comments, lines without '=' or with a key that is not upper-case letters,
// digits and '_', and values with an unterminated quote are skipped; control
// characters are dropped from values. Text after the first 64 KiB is ignored.
OsRelease ParseOsRelease(const QByteArray& text);

// Copies the fields of a uname result; each field is read up to its first
// NUL or its end, whichever comes first.
KernelFacts KernelFactsFrom(const struct utsname& facts);

// The files and the call themselves (empty results when they are missing).
OsRelease ReadOsRelease();
KernelFacts ReadKernelFacts();

// How the system is named to the user: PRETTY_NAME, else NAME with VERSION
// (or VERSION_ID), else NAME, else the kernel's name, else "Linux" (the
// os-release default).
QString SystemDisplayName(const OsRelease& release, const KernelFacts& kernel);
// Its version: the kernel release, else VERSION_ID, else VERSION; empty
// when none is known.
QString SystemDisplayVersion(const OsRelease& release, const KernelFacts& kernel);

} // namespace platform
