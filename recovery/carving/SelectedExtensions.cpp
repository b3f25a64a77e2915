#include "recovery/carving/SelectedExtensions.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeRecord.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

const char* const kDocumentsExtensions[] = {"MDB", "ACCDB", "PDF", "PS", "CWK", "FM3", "FMT", "WK1", "WK3", "WK4", "DOC", "DOCX", "XLS", "XLSX", "PPT", "PPTX", "SDW", "QXD", "QXP", "QBB", "QBW", "WPD", "DOT", "WBK", "DOCM", "DOTX", "DOTM", "DOCB", "XLT", "XLM", "XLSM", "XLTX", "XLTM", "XLSB", "XLA", "XLAM", "XLL", "XLW", "POT", "PPS", "PPTM", "POTX", "POTM", "PPAM", "PPSX", "PPSM", "SLDX", "SLDM", "ADE", "ADP", "MDA", "MDN", "MDT", "MDF", "MDE", "LDB", "AND", "ACCDR", "ACCDT", "ACCDA", "MDW", "ACCDE", "LLACCDB", "XPS", "ODT", "OTT", "ODM", "ODS", "OTS", "ODP", "OTP", "ODB", "NUMBERS", "PAGES", "KEY", "BOOK", "IBOOKS", "HWP", "MOBI"};
const char* const kEmailsExtensions[] = {"EMLX", "PST", "MSG", "EDB", "MBOX", "NSF", "GWI", "EML", "DBX", "DCI", "VCF"};
const char* const kPhotosExtensions[] = {"NEF", "CRW", "CR2", "ORF", "SR2", "SRF", "K25", "KDC", "DCR", "RAF", "MRW", "PEF", "X3F", "JPEG", "JPG", "TIFF", "TIF", "BMP", "GIF", "PNG", "XCF", "PAT", "ARW", "DNG", "PSP", "PCT", "RAW", "MOS", "PSD", "EPS", "INDD", "ERF", "FH3", "FH5", "FH7", "FH8", "FH9", "FH11", "MCD", "VWX", "MEF", "WP", "CDR", "CPT", "VSD", "DWG", "PGM", "PPM", "PCX", "MNG", "MSP", "WMF", "WPG", "EMF", "ANI", "NRW", "TGA", "JP2", "DJVU", "IFF", "IIQ", "EIP", "SRW", "BAY", "HEIC", "ARI", "CR3"};
const char* const kAudioExtensions[] = {"WAV", "AIFF", "RPS", "MIDI", "MID", "M4A", "AU", "OGG", "WMA", "AAC", "RFL", "RNS", "RA", "RM", "MP3", "M3D", "CDA", "SND", "AIF", "NRA", "ACD", "AT3", "AMR", "CAF", "DSS", "M4R", "M4B", "AIFC", "F4A", "F4B", "OGA", "OGX", "MPA", "M3U", "FLAC", "ADT", "ADTS", "OPUS"};
const char* const kVideosExtensions[] = {"AVI", "WMV", "ASF", "MP4", "MOV", "M4V", "3GP", "MXF", "MKV", "MTS", "DIVX", "OGM", "MOI", "VOB", "MPEG", "MPG", "AVS", "DVM", "QT", "ANM", "SMJPEG", "SCR", "FLC", "CLK", "FLV", "M4P", "M4B", "SVI", "3G2", "DV", "AJP", "VID", "TOD", "F4V", "MQV", "HDMOV", "WEBM", "M1V", "M2T", "M2TS", "OGV", "MPV", "AVCHD", "MP2", "MPE", "M2V", "WM", "AMV", "MP4V", "DAT", "3GP2", "3GPP", "3GPP2", "HDV", "F4P", "TS", "DVCPRO", "DVCPROHD", "SFD", "AEP", "BRAW"};

template <size_t N>
void AppendNames(GlobalApp& app, const char* const (&names)[N])
{
    for (const char* name : names) {
        auto* node = static_cast<SelectedExtensionNode*>(calloc(1, sizeof(SelectedExtensionNode)));
        if (!node) return;
        strncpy(node->szExtension, name, sizeof node->szExtension - 1);
        if (app.pSelectedExtensionsLast) app.pSelectedExtensionsLast->pNext = node;
        else app.pSelectedExtensions = node;
        app.pSelectedExtensionsLast = node;
    }
}

void FreeFileTypeListsAtExit()
{
    FreeFileTypeLists();
}

} // namespace

void BuildSelectedFileTypeList(GlobalApp& app)
{
    app.pfnFreeFileTypeLists = &FreeFileTypeListsAtExit;
    SelectedExtensionNode* node = app.pSelectedExtensions;
    while (node) {
        SelectedExtensionNode* next = node->pNext;
        free(node);
        node = next;
    }
    app.pSelectedExtensions = nullptr;
    app.pSelectedExtensionsLast = nullptr;

    const auto& flags = app.bScanCategory;
    if (flags[0] == 1) return; // all data: no filtering
    if (flags[1] == 1) AppendNames(app, kDocumentsExtensions);
    if (flags[4] == 1) AppendNames(app, kEmailsExtensions);
    if (flags[5] == 1) AppendNames(app, kPhotosExtensions);
    if (flags[7] == 1) AppendNames(app, kAudioExtensions);
    if (flags[6] == 1) AppendNames(app, kVideosExtensions);
}

bool ScanCategoryFilterOn()
{
    const auto& c = gApp.bScanCategory;
    return c[0] == 0 && (c[1] == 1 || c[4] == 1 || c[5] == 1 || c[6] == 1 || c[7] == 1);
}
