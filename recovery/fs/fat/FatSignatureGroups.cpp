/*
 * Maps a file extension to a row of a constant signature table and tests whether a sector carries
 * one of that row's signatures. A caller first gets the row index from SignatureGroupOfExtension,
 * then passes it with each candidate sector to SectorMatchesSignatureGroup. Nothing is kept
 * between calls.
 */
#include "recovery/fs/fat/FatSignatureGroups.h"

#include <QList>
#include <QByteArray>
#include <cstring>

namespace fatfs {

namespace {

// The bytes may include zeros, so len gives their extent and they must not be handled as a C
// string.
struct Pattern {
    uint16_t offset;
    uint8_t len;
    const char* bytes;
};

// Slots a row leaves out are zero-initialised, which gives the len 0 end mark. The mp4 row fills
// all 15 and has no mark, so a loop must also stop at the array's end.
struct Group {
    const char* extensions; // separated by '|'
    Pattern patterns[15];   // any one of them matches; len 0 ends the list
};

// sizeof counts embedded zeros, where strlen would stop: "MM\x00*" gives 5 - 1 = 4. The argument
// must be a string literal, since a pointer would yield the pointer's size.
#define P(off, str) Pattern{off, sizeof(str) - 1, str}
// A row's position is its group number. A literal is split where a hex digit follows a hex escape,
// as in "\x03" "001", because the escape would otherwise absorb the digits.
const Group kGroups[] = {
    {"doc|xls|ppt", {P(0, "\xD0\xCF\x11\xE0")}},
    {"docx|xlsx|pptx", {P(0, "PK\x03\x04")}},
    {"pdf", {P(0, "%PDF")}},
    {"mp4|mov", {P(4, "moov"), P(4, "pdin"), P(4, "moof"), P(4, "mfra"), P(4, "free"), P(4, "skip"), P(4, "junk"),
                 P(4, "wide"), P(4, "pnot"), P(4, "pict"), P(4, "meta"), P(4, "meco"), P(4, "uuid"), P(4, "mdat"), P(4, "ftyp")}},
    {"mpg|mpeg", {P(12, "\x00\x00\x01\xBB"), P(0, "\x00\x00\x01\xB3")}},
    {"avi", {P(0, "RIFF"), P(8, "AVI ")}},
    {"jpg|jpeg", {P(0, "\xFF\xD8")}},
    {"zip", {P(0, "PK")}},
    {"mp3", {P(0, "\xFF\xFA"), P(0, "\xFF\xFB"), P(0, "\xFF\xE3"), P(0, "\xFF\xF2\x00"), P(0, "\x00\x00\x01\xBA"), P(0, "ID3")}},
    {"crw", {P(6, "HEAPCCDR")}},
    {"orf", {P(0, "IIRO")}},
    {"raf", {P(0, "FUJIFILM")}},
    {"mrw", {P(0, "\x00MRM")}},
    {"x3f", {P(0, "FOVb")}},
    {"bmp", {P(0, "BM")}},
    {"gif", {P(0, "GIF8")}},
    {"png", {P(0, "\x89PNG")}},
    {"xcf", {P(0, "gimp xcf")}},
    {"pat", {P(0, "GPAT")}},
    {"psp", {P(0, "Pain")}},
    {"raw", {P(0, "IIU\x00")}},
    {"wav", {P(8, "WAVE")}},
    {"aiff|aif", {P(8, "AIFF"), P(8, "AIFC")}},
    {"rps", {P(0, "FORM")}},
    {"midi|mid", {P(0, "MThd")}},
    {"m4a|m4v|3gp", {P(4, "ftyp")}},
    {"au", {P(0, ".snd")}},
    {"ogg|ogm", {P(0, "OggS")}},
    {"wma|wmv", {P(0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11")}},
    {"aac", {P(0, "ID3\x03"), P(0, "\xFF\xF9\x5C\x40")}},
    {"rfl", {P(0, "Propelle")}},
    {"rns", {P(0, "Reason S")}},
    {"ra", {P(0, ".ra\xFD")}},
    {"rm", {P(0, ".RMF")}},
    {"mxf", {P(0, "\x06\x0E\x2B\x34\x02\x05\x01\x01")}},
    {"mkv", {P(0, "\x1A\x45\xDF\xA3")}},
    {"mts", {P(215, "HDMV")}},
    {"divx|svi", {P(0, "RIFF")}},
    {"moi", {P(0, "V6\x00\x00")}},
    {"vob", {P(12, "\xC3\xF8\x00\x00")}},
    {"rtf", {P(0, "{\\rtf1")}},
    {"fla|pmd", {P(0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")}},
    {"psd", {P(0, "8BPS\x00\x01\x00\x00")}},
    {"ai", {P(0, "%PDF"), P(0, "%!PS-Ado")}},
    {"eps", {P(0, "%!PS-Ado"), P(0, "\xC5\xD0\xD3\xC6")}},
    {"indd", {P(0, "\x06\x06\xED\xF5\xD8\x1D\x46\xE5")}},
    {"swf", {P(0, "FWS\x00"), P(0, "FLV\x00"), P(0, "CWS\x00")}},
    {"rar", {P(0, "Rar!\x1A\x07\x00\x00")}},
    {"html", {P(0, "<!doctyp"), P(0, "<!DOCTYP"), P(0, "<html"), P(0, "nHTML")}},
    {"dng|nef|k25|tiff|tif|mos", {P(0, "MM\x00*"), P(0, "II*\x00")}},
    {"ps", {P(0, "%!Po"), P(0, "%!PS")}},
    {"mus", {P(0, "ENIGMA B")}},
    {"nsf", {P(0, "\x1A\x00\x00\x04\x00\x00\x2B\x00")}},
    {"ptf", {P(0, "\x03" "001")}},
    {"mef|kdc|dcr|pef|erf", {P(0, "MM\x00*")}},
    {"cr2|sr2|srf|arw|nrw", {P(0, "II*\x00")}},
    {"tod", {P(0, "\x00\xB9\x91\x68\x47\x40\x00\x10")}},
    {"dv", {P(0, "\x1F\x07\x00\x3F"), P(3, " ftypqt")}},
    {"f4v", {P(3, "\x1C" "ftypf4v")}},
    {"3g2", {P(4, "ftyp3gp")}},
};
#undef P

} // namespace

int SignatureGroupOfExtension(const QString& extension)
{
    if (extension.isEmpty() || extension.size() > 8)
        return -1;
    const QByteArray ext = extension.toLower().toLatin1();
    for (size_t g = 0; g < sizeof(kGroups) / sizeof(kGroups[0]); ++g) {
        // Whole names are compared, so "tif" finds its row but "ti" does not; the first row
        // holding the name wins.
        const QList<QByteArray> names = QByteArray(kGroups[g].extensions).split('|');
        if (names.contains(ext))
            return int(g);
    }
    return -1;
}

bool SectorMatchesSignatureGroup(int group, const uint8_t* sector, size_t len)
{
    // The -1 of a failed lookup ends here as no match.
    if (group < 0 || size_t(group) >= sizeof(kGroups) / sizeof(kGroups[0]) || !sector)
        return false;
    for (const Pattern& p : kGroups[group].patterns) {
        if (p.len == 0)
            break;
        // A pattern reaching past len is passed over, not read: the mts one needs 215 + 4 = 219
        // bytes.
        if (size_t(p.offset) + p.len <= len && std::memcmp(sector + p.offset, p.bytes, p.len) == 0)
            return true;
    }
    return false;
}

} // namespace fatfs
