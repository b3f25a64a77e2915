/*
 * Sorts file names into kinds by looking up their extension in fixed lists. The name tests share
 * NameInList, which cuts off the extension with ExtensionOf and passes it to InList; the test for
 * a bare extension calls InList directly. The lists are independent of one another, so a name can
 * be of several kinds.
 */
#include "recovery/preview/PreviewFileTypes.h"

#include <initializer_list>

namespace preview {
namespace {

using List = std::initializer_list<const char*>;

// Entries must be upper case, because InList changes only the case of the name's extension. MPE is
// in both this list and the audio list, so both tests are true for it.
const List kPreviewFileTypesVideo = {"WMV",  "AVI",  "MPEG", "MPG",  "ASF",    "MOV",      "MP4",  "3GP",  "3G2",  "MTS",  "DIVX",
                     "FLV",  "M4V",  "VOB",  "WEBM", "MKV",    "HDMOV",    "MXF",  "OGM",  "M1V",  "M2TS", "M2T",
                     "F4V",  "SVI",  "TOD",  "OGV",  "MPV",    "AVCHD",    "MP2",  "MPE",  "M2V",  "AMV",  "MP4V",
                     "3GP2", "3GPP", "3GPP2", "HDV", "F4P",    "DVCPRO",   "DVCPROHD", "DAT"};
const List kPreviewFileTypesAudio = {"WMA", "WAV", "MP3", "MIDI", "MID", "AAC", "AIFF", "AIF", "AMR", "CAF",
                     "DSS", "M4A", "OGG", "M4R",  "M4B", "AIFC", "F4A", "M4P", "F4B", "OGA",
                     "OGX", "SND", "MPA", "MPE",  "M3U", "FLAC", "ADT", "ADTS", "CDA"};
const List kDocument = {"TXT",  "HTM",  "HTML", "C",    "CPP",  "H",    "MHTML", "MHT",  "PHP",  "JSP",
                        "PLIST", "EMLX", "EML", "DOC",  "DOCX", "DOT",  "DOTX",  "XLS",  "XLSX", "PPT",
                        "PPTX", "PPTM", "POT",  "POTX", "POTM", "PPSX", "PPS",   "ODP",  "PDF",  "XLA",
                        "XLAM", "XLT",  "XLSM", "XLSB", "XLTX", "XLTM", "ODT",   "ODS",  "DOCM", "DOTM"};
const List kDisplayable = {"JPEG", "JPG", "TIFF", "TIF", "IIQ", "PNG", "BMP", "GIF", "BAY"};
const List kEmbeddedPreview = {"JPEG", "JPG", "TIFF", "TIF", "BAY"};
// Separate from the list in IsCameraRawName, which also has IIQ, RW2, 3FR, MEF and RWL; a change
// to one does not reach the other.
const List kCameraRaw = {"NEF", "CRW", "CR2", "ORF", "SR2", "SRF", "K25", "KDC", "DCR", "RAF", "MRW",
                         "PEF", "ARW", "DNG", "ERF", "NRW", "MOS", "RAW", "X3F", "SRW", "CR3"};
// Of the camera RAW entries above, only CR3 is absent here.
const List kConvertible = {"NEF",  "CRW", "CR2", "ORF", "SR2", "SRF", "K25", "KDC", "DCR", "RAF",
                           "MRW",  "PEF", "JPEG", "PNG", "BMP", "JPG", "TIFF", "TIF", "GIF", "ARW",
                           "DNG",  "ERF", "NRW", "MOS", "RAW", "X3F", "BAY", "IIQ", "SRW"};

bool InList(const QString& extension, const List& list)
{
    // QString::toUpper does not follow the system's locale, so "gif" becomes "GIF" under a Turkish
    // one too.
    const QString upper = extension.toUpper();
    for (const char* entry : list)
        if (upper == QLatin1String(entry))
            return true;
    return false;
}

// The text after the last "."; false when the name has none.
bool ExtensionOf(const QString& name, QString* extension)
{
    // A leading dot counts as well: ".mp4" has the extension "mp4".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    *extension = name.mid(dot + 1);
    return true;
}

bool NameInList(const QString& name, const List& list)
{
    QString extension;
    return ExtensionOf(name, &extension) && !extension.isEmpty() && InList(extension, list);
}

} // namespace

bool IsVideoFile(const QString& name) { return NameInList(name, kPreviewFileTypesVideo); }
bool IsAudioFile(const QString& name) { return NameInList(name, kPreviewFileTypesAudio); }
bool IsDocumentFile(const QString& name) { return NameInList(name, kDocument); }
bool IsDisplayableImageFile(const QString& name) { return NameInList(name, kDisplayable); }
bool IsEmbeddedPreviewImageFile(const QString& path) { return NameInList(path, kEmbeddedPreview); }
bool IsCameraRawFile(const QString& name) { return NameInList(name, kCameraRaw); }
bool IsConvertibleImageFile(const QString& name) { return NameInList(name, kConvertible); }
bool IsConvertibleImageExtension(const QString& extension)
{
    return !extension.isEmpty() && InList(extension, kConvertible);
}

int GetWideNameLength(const char16_t* name)
{
    if (!name)
        return 0;
    int n = 0;
    // The count is tested before the unit is read, so a name without an end mark is read no
    // further than its first 255 units.
    while (n < 255 && name[n] != 0)
        ++n;
    return n;
}

} // namespace preview
