#pragma once
// Names and times of what the saving thread writes, as pure functions: the
// names that found files and folders get in the destination, and the times
// that a saved file gets from its found record.
//
// A found name comes from a damaged disk as often as from a healthy one: it
// may hold separators, control characters, "." or "..", nothing at all, or
// more bytes than a Linux file name may have (255 bytes of UTF-8). Every
// name the thread creates goes through SafeDestinationName, which turns any
// of them into one plain path component.
#include <QString>
#include <cstdint>

struct FoundFileRecord;

// Longest file name Linux takes, in bytes of its UTF-8 form.
constexpr int kMaxDestinationNameBytes = 255;

// Replaces each of the 30 punctuation characters ` ~ ! @ # $ % ^ & * ( ) _ +
// = | : ; < > , ? / { } ' " [ ] \ and the replacement character U+FFFD by
// "-". Full stops, hyphens, spaces and letters of every script stay. The
// file-exists dialog applies it to a typed name as well.
QString ReplaceDestinationChars(const QString& name);

// Name written when a found name leaves nothing usable.
QString FallbackDestinationName();

// The destination form of a found file or folder name: taken up to its
// first NUL, the characters above replaced, control characters and
// unpaired surrogates replaced by "-", "." and ".." turned into "-" and "--",
// an empty name replaced by FallbackDestinationName(), and the result cut
// to maxBytes bytes of UTF-8 without splitting a character.
QString SafeDestinationName(const QString& foundName, int maxBytes = kMaxDestinationNameBytes);

// The longest start of name whose UTF-8 form has at most maxBytes bytes,
// never ending inside a character (a surrogate pair stays whole).
QString CutToUtf8Bytes(const QString& name, int maxBytes);

// Name number n (1, 2, ...) that "Rename All" tries for an existing name:
// "Copy" + n + "_" + name, cut to maxBytes bytes of UTF-8 at the end of the
// name part.
QString CopyNumberName(const QString& safeName, uint32_t n, int maxBytes = kMaxDestinationNameBytes);

// Times to stamp on a saved file, in seconds since 1970 (UTC). A time
// that the record does not hold, or that does not convert to a real date,
// is left out (has* false).
struct SavedFileTimes {
    bool hasModified = false;
    bool hasCreated = false;
    int64_t modified = 0;
    int64_t created = 0;
};

// The times of a found record saved from a source of the given family
// (2 FAT, 3 exFAT, 4 NTFS, 5 optical, 6 ext, 7 HFS+, 8 HFS, 9 APFS, 10 Btrfs,
// 11 logical image): the first two time values of the record hold the
// modification time, the last two the creation time, in the form of the
// family (FILETIME, FAT words, exFAT stamps, HFS or Unix seconds, decimal
// date and time). Forms that file systems keep in local time (FAT, exFAT,
// HFS standard, optical discs) are read in the process's time zone; a file
// carved by signature carries a FILETIME for both times; a logical image
// gives none.
SavedFileTimes ChooseSavedFileTimes(const FoundFileRecord& rec, uint8_t sourceFamily);
