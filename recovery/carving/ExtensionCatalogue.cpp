#include "recovery/carving/ExtensionCatalogue.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeRecord.h"

#include <QCoreApplication>
#include <QHash>
#include <mutex>

namespace {

const ExtensionCatalogueEntry kCatalogue[] = {
    {"NEF", 0x7FFFF5A8u, FileTypeCategory::Photos},
    {"NRW", 0x7FFFF62Du, FileTypeCategory::Photos},
    {"CRW", 0x7FFFF5A9u, FileTypeCategory::Photos},
    {"CR2", 0x7FFFF5AAu, FileTypeCategory::Photos},
    {"ORF", 0x7FFFF5ABu, FileTypeCategory::Photos},
    {"SR2", 0x7FFFF5ACu, FileTypeCategory::Photos},
    {"SRF", 0x7FFFF60Bu, FileTypeCategory::Photos},
    {"K25", 0x7FFFF5ADu, FileTypeCategory::Photos},
    {"KDC", 0x7FFFF5AEu, FileTypeCategory::Photos},
    {"DCR", 0x7FFFF5AFu, FileTypeCategory::Photos},
    {"RAF", 0x7FFFF5B0u, FileTypeCategory::Photos},
    {"MRW", 0x7FFFF5B1u, FileTypeCategory::Photos},
    {"PEF", 0x7FFFF5B2u, FileTypeCategory::Photos},
    {"X3F", 0x7FFFF5B3u, FileTypeCategory::Photos},
    {"JPEG", 0x7FFFF5B4u, FileTypeCategory::Photos},
    {"JPG", 0x80001A8Du, FileTypeCategory::Photos},
    {"BAY", 0x800019E7u, FileTypeCategory::Photos},
    {"TIFF", 0x7FFFF5B5u, FileTypeCategory::Photos},
    {"TIF", 0x80001A8Eu, FileTypeCategory::Photos},
    {"IIQ", 0x8000199Fu, FileTypeCategory::Photos},
    {"BMP", 0x7FFFF5B6u, FileTypeCategory::Photos},
    {"GIF", 0x7FFFF5B7u, FileTypeCategory::Photos},
    {"PNG", 0x7FFFF5B8u, FileTypeCategory::Photos},
    {"XCF", 0x7FFFF5B9u, FileTypeCategory::Photos},
    {"PAT", 0x7FFFF5BAu, FileTypeCategory::Photos},
    {"PSD", 0x7FFFF5BBu, FileTypeCategory::Photos},
    {"PSP", 0x7FFFF607u, FileTypeCategory::Photos},
    {"EPS", 0x7FFFF5BCu, FileTypeCategory::Photos},
    {"INDD", 0x7FFFF5BDu, FileTypeCategory::Photos},
    {"ARW", 0x7FFFF5BEu, FileTypeCategory::Photos},
    {"DNG", 0x7FFFF5BFu, FileTypeCategory::Photos},
    {"ERF", 0x7FFFF5C0u, FileTypeCategory::Photos},
    {"FH3", 0x7FFFF5C1u, FileTypeCategory::Photos},
    {"FH5", 0x7FFFF5C2u, FileTypeCategory::Photos},
    {"FH7", 0x7FFFF5C3u, FileTypeCategory::Photos},
    {"FH8", 0x7FFFF5C4u, FileTypeCategory::Photos},
    {"FH9", 0x7FFFF5C5u, FileTypeCategory::Photos},
    {"FH11", 0x7FFFF5C6u, FileTypeCategory::Photos},
    {"MCD", 0x7FFFF5C7u, FileTypeCategory::Photos},
    {"VWX", 0x7FFFF5C8u, FileTypeCategory::Photos},
    {"RAW", 0x7FFFF609u, FileTypeCategory::Photos},
    {"TGA", 0x7FFFF618u, FileTypeCategory::Photos},
    {"MEF", 0x7FFFF619u, FileTypeCategory::Photos},
    {"JP2", 0x7FFFF61Au, FileTypeCategory::Photos},
    {"MOS", 0x7FFFF60Au, FileTypeCategory::Photos},
    {"PGM", 0x7FFFF61Bu, FileTypeCategory::Photos},
    {"DJVU", 0x7FFFF61Cu, FileTypeCategory::Photos},
    {"PCT", 0x7FFFF608u, FileTypeCategory::Photos},
    {"IFF", 0x800001F3u, FileTypeCategory::Photos},
    {"ANI", 0x7FFFF643u, FileTypeCategory::Photos},
    {"EMF", 0x80000213u, FileTypeCategory::Photos},
    {"WPG", 0x800001FFu, FileTypeCategory::Photos},
    {"WMF", 0x7FFFF62Eu, FileTypeCategory::Photos},
    {"MSP", 0x7FFFF62Fu, FileTypeCategory::Photos},
    {"MNG", 0x7FFFF630u, FileTypeCategory::Photos},
    {"PCX", 0x7FFFF631u, FileTypeCategory::Photos},
    {"PPM", 0x7FFFF632u, FileTypeCategory::Photos},
    {"DWG", 0x7FFFF633u, FileTypeCategory::Photos},
    {"VSD", 0x7FFFF634u, FileTypeCategory::Photos},
    {"CPT", 0x7FFFF635u, FileTypeCategory::Photos},
    {"CDR", 0x7FFFF636u, FileTypeCategory::Photos},
    {"WP", 0x7FFFF637u, FileTypeCategory::Photos},
    {"DS4", 0x80000218u, FileTypeCategory::Photos},
    {"DRW", 0x8000021Du, FileTypeCategory::Photos},
    {"SRW", 0x800019BDu, FileTypeCategory::Photos},
    {"HEIC", 0x800019EDu, FileTypeCategory::Photos},
    {"CR3", 0, FileTypeCategory::Photos},
    {"ARI", 0, FileTypeCategory::Photos},
    {"EIP", 0x800019A5u, FileTypeCategory::Photos},
    {"WAV", 0x7FFFF5C9u, FileTypeCategory::Audio},
    {"MP3", 0x7FFFF5CAu, FileTypeCategory::Audio},
    {"AIFF", 0x7FFFF5CBu, FileTypeCategory::Audio},
    {"AIF", 0x80001A8Fu, FileTypeCategory::Audio},
    {"RPS", 0x7FFFF5CCu, FileTypeCategory::Audio},
    {"MIDI", 0x7FFFF5CDu, FileTypeCategory::Audio},
    {"MID", 0x80001A90u, FileTypeCategory::Audio},
    {"AU", 0x7FFFF5CFu, FileTypeCategory::Audio},
    {"OGG", 0x7FFFF5D0u, FileTypeCategory::Audio},
    {"WMA", 0x7FFFF5D1u, FileTypeCategory::Audio},
    {"RA", 0x7FFFF60Cu, FileTypeCategory::Audio},
    {"RFL", 0x7FFFF5D2u, FileTypeCategory::Audio},
    {"RNS", 0x7FFFF5D3u, FileTypeCategory::Audio},
    {"M4A", 0x7FFFF5CEu, FileTypeCategory::Audio},
    {"RM", 0x7FFFF60Du, FileTypeCategory::Audio},
    {"AAC", 0, FileTypeCategory::Audio},
    {"NRA", 0x7FFFF61Du, FileTypeCategory::Audio},
    {"SND", 0x7FFFF61Eu, FileTypeCategory::Audio},
    {"ACD", 0x7FFFF61Fu, FileTypeCategory::Audio},
    {"AT3", 0x7FFFF620u, FileTypeCategory::Audio},
    {"AMR", 0x7FFFF621u, FileTypeCategory::Audio},
    {"CAF", 0x7FFFF622u, FileTypeCategory::Audio},
    {"DSS", 0x7FFFF623u, FileTypeCategory::Audio},
    {"M4R", 0x80000204u, FileTypeCategory::Audio},
    {"M3D", 0x7FFFF638u, FileTypeCategory::Audio},
    {"CDA", 0x7FFFF639u, FileTypeCategory::Audio},
    {"M4B", 0x800018D0u, FileTypeCategory::Audio},
    {"AIFC", 0x800018D6u, FileTypeCategory::Audio},
    {"F4A", 0x800018DCu, FileTypeCategory::Audio},
    {"F4B", 0x800018E2u, FileTypeCategory::Audio},
    {"OGA", 0x800018E9u, FileTypeCategory::Audio},
    {"OGX", 0x800018EFu, FileTypeCategory::Audio},
    {"MPA", 0x800018F5u, FileTypeCategory::Audio},
    {"M3U", 0x80001901u, FileTypeCategory::Audio},
    {"FLAC", 0x80001907u, FileTypeCategory::Audio},
    {"ADT", 0x8000190Du, FileTypeCategory::Audio},
    {"ADTS", 0x80001913u, FileTypeCategory::Audio},
    {"OPUS", 0x800019C3u, FileTypeCategory::Audio},
    {"AVI", 0x7FFFF5D8u, FileTypeCategory::Video},
    {"WMV", 0x7FFFF60Eu, FileTypeCategory::Video},
    {"MP4", 0x7FFFF5DAu, FileTypeCategory::Video},
    {"MOV", 0x7FFFF5DBu, FileTypeCategory::Video},
    {"M4V", 0x7FFFF60Fu, FileTypeCategory::Video},
    {"3GP", 0x7FFFF5D5u, FileTypeCategory::Video},
    {"MKV", 0x7FFFF610u, FileTypeCategory::Video},
    {"MTS", 0x7FFFF611u, FileTypeCategory::Video},
    {"DIVX", 0x7FFFF612u, FileTypeCategory::Video},
    {"OGM", 0x7FFFF613u, FileTypeCategory::Video},
    {"MOI", 0x7FFFF614u, FileTypeCategory::Video},
    {"VOB", 0x7FFFF615u, FileTypeCategory::Video},
    {"MPG", 0x80001A91u, FileTypeCategory::Video},
    {"MPEG", 0x7FFFF617u, FileTypeCategory::Video},
    {"MXF", 0x7FFFF5DCu, FileTypeCategory::Video},
    {"SVI", 0x7FFFF625u, FileTypeCategory::Video},
    {"3G2", 0x7FFFF626u, FileTypeCategory::Video},
    {"DV", 0x7FFFF627u, FileTypeCategory::Video},
    {"AJP", 0x7FFFF628u, FileTypeCategory::Video},
    {"VID", 0x7FFFF629u, FileTypeCategory::Video},
    {"TOD", 0x7FFFF62Au, FileTypeCategory::Video},
    {"F4V", 0x7FFFF62Bu, FileTypeCategory::Video},
    {"MQV", 0x7FFFF62Cu, FileTypeCategory::Video},
    {"HDMOV", 0x8000020Eu, FileTypeCategory::Video},
    {"ASF", 0x7FFFF63Au, FileTypeCategory::Video},
    {"AVS", 0x7FFFF63Bu, FileTypeCategory::Video},
    {"DVM", 0x7FFFF63Cu, FileTypeCategory::Video},
    {"QT", 0x7FFFF63Du, FileTypeCategory::Video},
    {"ANM", 0x7FFFF63Eu, FileTypeCategory::Video},
    {"SMJPEG", 0x7FFFF63Fu, FileTypeCategory::Video},
    {"SCR", 0x7FFFF640u, FileTypeCategory::Video},
    {"FLC", 0x7FFFF641u, FileTypeCategory::Video},
    {"CLK", 0x7FFFF642u, FileTypeCategory::Video},
    {"FLV", 0x7FFFF644u, FileTypeCategory::Video},
    {"M4P", 0x7FFFF645u, FileTypeCategory::Video},
    {"WEBM", 0x80001919u, FileTypeCategory::Video},
    {"M1V", 0x8000191Fu, FileTypeCategory::Video},
    {"M2T", 0x80001993u, FileTypeCategory::Video},
    {"M2TS", 0x80001925u, FileTypeCategory::Video},
    {"OGV", 0x8000192Bu, FileTypeCategory::Video},
    {"MPV", 0x80001931u, FileTypeCategory::Video},
    {"AVCHD", 0x80001937u, FileTypeCategory::Video},
    {"MP2", 0x8000193Du, FileTypeCategory::Video},
    {"MPE", 0x80001944u, FileTypeCategory::Video},
    {"M2V", 0x8000194Au, FileTypeCategory::Video},
    {"WM", 0x80001950u, FileTypeCategory::Video},
    {"AMV", 0x80001956u, FileTypeCategory::Video},
    {"MP4V", 0x8000195Cu, FileTypeCategory::Video},
    {"3GP2", 0x80001962u, FileTypeCategory::Video},
    {"3GPP", 0x80001968u, FileTypeCategory::Video},
    {"3GPP2", 0x8000196Eu, FileTypeCategory::Video},
    {"HDV", 0x80001974u, FileTypeCategory::Video},
    {"F4P", 0x8000197Au, FileTypeCategory::Video},
    {"TS", 0x80001980u, FileTypeCategory::Video},
    {"DVCPRO", 0x80001986u, FileTypeCategory::Video},
    {"DVCPROHD", 0x8000198Du, FileTypeCategory::Video},
    {"SFD", 0x800019ABu, FileTypeCategory::Video},
    {"AEP", 0, FileTypeCategory::Video},
    {"BRAW", 0, FileTypeCategory::Video},
    {"DOC", 0x7FFFF5DDu, FileTypeCategory::Document},
    {"DOCX", 0x7FFFF69Cu, FileTypeCategory::Document},
    {"PPT", 0x7FFFF5DEu, FileTypeCategory::Document},
    {"PPTX", 0x7FFFF69Du, FileTypeCategory::Document},
    {"XLS", 0x7FFFF5DFu, FileTypeCategory::Document},
    {"XLSX", 0x7FFFF69Eu, FileTypeCategory::Document},
    {"CWK", 0x7FFFF5E0u, FileTypeCategory::Document},
    {"PDF", 0x7FFFF5E1u, FileTypeCategory::Document},
    {"QBB", 0x7FFFF5E2u, FileTypeCategory::Document},
    {"QXD", 0x7FFFF5E3u, FileTypeCategory::Document},
    {"QXP", 0x7FFFF5E4u, FileTypeCategory::Document},
    {"QBW", 0x7FFFF5E5u, FileTypeCategory::Document},
    {"PS", 0x7FFFF5E6u, FileTypeCategory::Document},
    {"MDB", 0x7FFFF646u, FileTypeCategory::Document},
    {"ACCDB", 0x7FFFF647u, FileTypeCategory::Document},
    {"FM3", 0x7FFFF648u, FileTypeCategory::Document},
    {"FMT", 0x7FFFF649u, FileTypeCategory::Document},
    {"WK1", 0x7FFFF64Au, FileTypeCategory::Document},
    {"WK3", 0x7FFFF64Bu, FileTypeCategory::Document},
    {"WK4", 0x7FFFF64Cu, FileTypeCategory::Document},
    {"SDW", 0x7FFFF64Du, FileTypeCategory::Document},
    {"WPD", 0x7FFFF64Eu, FileTypeCategory::Document},
    {"DOT", 0x7FFFF64Fu, FileTypeCategory::Document},
    {"WBK", 0x7FFFF650u, FileTypeCategory::Document},
    {"DOCM", 0x7FFFF651u, FileTypeCategory::Document},
    {"DOTX", 0x7FFFF652u, FileTypeCategory::Document},
    {"DOTM", 0x7FFFF653u, FileTypeCategory::Document},
    {"DOCB", 0x7FFFF654u, FileTypeCategory::Document},
    {"XLT", 0x7FFFF655u, FileTypeCategory::Document},
    {"XLM", 0x7FFFF656u, FileTypeCategory::Document},
    {"XLSM", 0x7FFFF657u, FileTypeCategory::Document},
    {"XLTX", 0x7FFFF658u, FileTypeCategory::Document},
    {"XLTM", 0x7FFFF659u, FileTypeCategory::Document},
    {"XLSB", 0x7FFFF65Au, FileTypeCategory::Document},
    {"XLA", 0x7FFFF65Bu, FileTypeCategory::Document},
    {"XLAM", 0x7FFFF65Cu, FileTypeCategory::Document},
    {"XLL", 0x7FFFF65Du, FileTypeCategory::Document},
    {"XLW", 0x7FFFF65Eu, FileTypeCategory::Document},
    {"POT", 0x7FFFF65Fu, FileTypeCategory::Document},
    {"PPS", 0x7FFFF660u, FileTypeCategory::Document},
    {"PPTM", 0x7FFFF661u, FileTypeCategory::Document},
    {"POTX", 0x7FFFF662u, FileTypeCategory::Document},
    {"POTM", 0x7FFFF663u, FileTypeCategory::Document},
    {"PPAM", 0x7FFFF664u, FileTypeCategory::Document},
    {"PPSX", 0x7FFFF665u, FileTypeCategory::Document},
    {"PPSM", 0x7FFFF666u, FileTypeCategory::Document},
    {"SLDX", 0x7FFFF667u, FileTypeCategory::Document},
    {"SLDM", 0x7FFFF668u, FileTypeCategory::Document},
    {"ADE", 0x7FFFF669u, FileTypeCategory::Document},
    {"ADP", 0x7FFFF66Au, FileTypeCategory::Document},
    {"MDA", 0x7FFFF66Bu, FileTypeCategory::Document},
    {"MDN", 0x7FFFF66Cu, FileTypeCategory::Document},
    {"MDT", 0x7FFFF66Du, FileTypeCategory::Document},
    {"MDF", 0x7FFFF66Eu, FileTypeCategory::Document},
    {"MDE", 0x7FFFF66Fu, FileTypeCategory::Document},
    {"LDB", 0x7FFFF670u, FileTypeCategory::Document},
    {"AND", 0x7FFFF671u, FileTypeCategory::Document},
    {"ACCDR", 0x7FFFF672u, FileTypeCategory::Document},
    {"ACCDT", 0x800001F8u, FileTypeCategory::Document},
    {"ACCDA", 0x800001FDu, FileTypeCategory::Document},
    {"MDW", 0x80000209u, FileTypeCategory::Document},
    {"ACCDE", 0x7FFFF673u, FileTypeCategory::Document},
    {"LLACCDB", 0x7FFFF674u, FileTypeCategory::Document},
    {"XPS", 0x7FFFF675u, FileTypeCategory::Document},
    {"ODT", 0x7FFFF676u, FileTypeCategory::Document},
    {"OTT", 0x7FFFF677u, FileTypeCategory::Document},
    {"ODM", 0x7FFFF678u, FileTypeCategory::Document},
    {"ODS", 0x7FFFF679u, FileTypeCategory::Document},
    {"OTS", 0x7FFFF67Au, FileTypeCategory::Document},
    {"ODP", 0x7FFFF67Bu, FileTypeCategory::Document},
    {"OTP", 0x7FFFF67Cu, FileTypeCategory::Document},
    {"ODB", 0x7FFFF67Du, FileTypeCategory::Document},
    {"NUMBERS", 0x800019C9u, FileTypeCategory::Document},
    {"PAGES", 0x800019CFu, FileTypeCategory::Document},
    {"KEY", 0x800019D5u, FileTypeCategory::Document},
    {"BOOK", 0x800019DBu, FileTypeCategory::Document},
    {"IBOOKS", 0x800019E1u, FileTypeCategory::Document},
    {"HWP", 0, FileTypeCategory::Document},
    {"MOBI", 0, FileTypeCategory::Document},
    {"RTF", 0x7FFFF5E8u, FileTypeCategory::Text},
    {"TXT", 0x80001A92u, FileTypeCategory::Text},
    {"ZIP", 0x7FFFF5E9u, FileTypeCategory::Archive},
    {"SIT", 0x7FFFF5EAu, FileTypeCategory::Archive},
    {"SITX", 0x7FFFF5EBu, FileTypeCategory::Archive},
    {"BZ2", 0x7FFFF5ECu, FileTypeCategory::Archive},
    {"RAR", 0x7FFFF5EDu, FileTypeCategory::Archive},
    {"HQX", 0x7FFFF5EEu, FileTypeCategory::Archive},
    {"7Z", 0x7FFFF67Eu, FileTypeCategory::Archive},
    {"ARJ", 0x7FFFF67Fu, FileTypeCategory::Archive},
    {"LZA", 0x7FFFF680u, FileTypeCategory::Archive},
    {"CAB", 0x7FFFF681u, FileTypeCategory::Archive},
    {"RPM", 0x7FFFF682u, FileTypeCategory::Archive},
    {"TAR", 0x7FFFF683u, FileTypeCategory::Archive},
    {"FLA", 0x7FFFF5EFu, FileTypeCategory::Application},
    {"AI", 0x7FFFF5F0u, FileTypeCategory::Application},
    {"SWF", 0x7FFFF5F1u, FileTypeCategory::Application},
    {"C", 0x7FFFF5F2u, FileTypeCategory::Application},
    {"ICS", 0x7FFFF5F3u, FileTypeCategory::Application},
    {"IPHOTO", 0x7FFFF5F4u, FileTypeCategory::Application},
    {"SCPT", 0x7FFFF5F5u, FileTypeCategory::Application},
    {"MAIL", 0x7FFFF5F6u, FileTypeCategory::Application},
    {"HTML", 0x7FFFF5F7u, FileTypeCategory::Application},
    {"FP3", 0x7FFFF5F8u, FileTypeCategory::Application},
    {"FP5", 0x7FFFF5F9u, FileTypeCategory::Application},
    {"FP7", 0x7FFFF5FAu, FileTypeCategory::Application},
    {"EMLX", 0x7FFFF5FBu, FileTypeCategory::Application},
    {"SHW", 0x7FFFF5FCu, FileTypeCategory::Application},
    {"ENC", 0x7FFFF5FDu, FileTypeCategory::Application},
    {"PLIST", 0x7FFFF5FEu, FileTypeCategory::Application},
    {"MUS", 0x7FFFF5FFu, FileTypeCategory::Application},
    {"NSF", 0x7FFFF600u, FileTypeCategory::Application},
    {"PMD", 0x7FFFF601u, FileTypeCategory::Application},
    {"PTF", 0x7FFFF602u, FileTypeCategory::Application},
    {"SIB", 0x7FFFF603u, FileTypeCategory::Application},
    {"DCI", 0x7FFFF684u, FileTypeCategory::Application},
    {"INDT", 0x7FFFF685u, FileTypeCategory::Application},
    {"EML", 0x7FFFF686u, FileTypeCategory::Application},
    {"NTF", 0x7FFFF687u, FileTypeCategory::Application},
    {"PST", 0x7FFFF688u, FileTypeCategory::Application},
    {"DBX", 0x7FFFF689u, FileTypeCategory::Application},
    {"MSG", 0x7FFFF68Au, FileTypeCategory::Application},
    {"EDB", 0x7FFFF68Bu, FileTypeCategory::Application},
    {"MBOX", 0x7FFFF68Cu, FileTypeCategory::Application},
    {"GWI", 0x7FFFF68Du, FileTypeCategory::Application},
    {"VCF", 0x7FFFF68Eu, FileTypeCategory::Application},
    {"FCPEVENT", 0x800019B1u, FileTypeCategory::Application},
    {"SQLITE3", 0x800019B7u, FileTypeCategory::Application},
    {"NBP", 0x7FFFF604u, FileTypeCategory::Others},
    {"TAX", 0x7FFFF605u, FileTypeCategory::Others},
    {"MHT", 0x7FFFF68Fu, FileTypeCategory::Others},
    {"MHTML", 0x7FFFF690u, FileTypeCategory::Others},
    {"CHM", 0x7FFFF691u, FileTypeCategory::Others},
    {"DBF", 0x7FFFF692u, FileTypeCategory::Others},
    {"CAS", 0x7FFFF693u, FileTypeCategory::Others},
    {"CBK", 0x7FFFF694u, FileTypeCategory::Others},
    {"JSP", 0x7FFFF695u, FileTypeCategory::Others},
    {"ASPX", 0x7FFFF696u, FileTypeCategory::Others},
    {"PHP", 0x7FFFF697u, FileTypeCategory::Others},
    {"ABD", 0x7FFFF698u, FileTypeCategory::Others},
    {"QDF", 0x7FFFF699u, FileTypeCategory::Others},
    {"QSD", 0x7FFFF69Au, FileTypeCategory::Others},
    {"HLP", 0x7FFFF69Bu, FileTypeCategory::Others},
    {"ACC", 0x7FFFF5D7u, FileTypeCategory::Others},
    {"CXI", 0x80001999u, FileTypeCategory::Others},
};

struct CatalogueIndex {
    QHash<QString, const ExtensionCatalogueEntry*> byText;
    QHash<uint32_t, const ExtensionCatalogueEntry*> byId;
    CatalogueIndex()
    {
        for (const auto& e : kCatalogue) {
            byText.insert(QString::fromLatin1(e.text), &e);
            if (e.id) byId.insert(e.id, &e);
        }
    }
};

const CatalogueIndex& Index()
{
    static const CatalogueIndex index;
    return index;
}

} // namespace

const ExtensionCatalogueEntry* ExtensionCatalogue(int* count)
{
    if (count) *count = int(sizeof kCatalogue / sizeof kCatalogue[0]);
    return kCatalogue;
}

QString ExtensionOfName(const QString& name)
{
    const QString trimmed = name.trimmed();
    const int dot = trimmed.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return QString();
    return trimmed.mid(dot + 1).trimmed().toUpper();
}

FileTypeCategory GetCategoryOfExtension(QString name) { return CategoryOfExtensionText(ExtensionOfName(name)); }

uint32_t GetExtensionTypeId(QString name, int32_t& nDynamicExtensionId)
{
    return TypeIdOfExtensionText(ExtensionOfName(name), nDynamicExtensionId);
}

FileTypeCategory CategoryOfExtensionText(const QString& ext)
{
    if (ext.isEmpty()) return FileTypeCategory::Others;
    const auto* e = Index().byText.value(ext, nullptr);
    return e ? e->category : FileTypeCategory::Others;
}

uint32_t TypeIdOfExtensionText(const QString& ext, int32_t& nDynamicExtensionId)
{
    if (ext.isEmpty()) return kNoExtensionId;
    const auto* e = Index().byText.value(ext, nullptr);
    if (e && e->id) return e->id;
    std::lock_guard<std::mutex> lock(gApp.mtxDynamicExtensionId);
    const uint32_t known = gApp.hashDynamicExtensionId.value(ext, 0);
    if (known) return known;
    --nDynamicExtensionId;
    gApp.hashDynamicExtensionId.insert(ext, uint32_t(nDynamicExtensionId));
    return uint32_t(nDynamicExtensionId);
}

QString GetFileTypeName(uint32_t id)
{
    if (const auto* e = Index().byId.value(id, nullptr)) return QString::fromLatin1(e->text);
    if (id == kNoExtensionId) return QCoreApplication::translate("ScanResultPageWdgt", "NO EXTENSION FILES");
    {
        std::lock_guard<std::mutex> lock(gApp.mtxDynamicExtensionId);
        for (auto it = gApp.hashDynamicExtensionId.constBegin(); it != gApp.hashDynamicExtensionId.constEnd(); ++it)
            if (it.value() == id && !it.key().isEmpty()) return it.key();
    }
    return QCoreApplication::translate("ScanResultPageWdgt", "OTHER FILES");
}

bool VerifyExtensionSelected(const char16_t* name)
{
    if (!name) return false;
    int n = 0;
    while (n < 255 && name[n] != 0) ++n;
    const QString text = QString::fromUtf16(name, n);
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    const QString ext = text.mid(dot + 1).toUpper();
    for (const SelectedExtensionNode* node = gApp.pSelectedExtensions; node; node = node->pNext) {
        const size_t len = qstrnlen(node->szExtension, sizeof node->szExtension);
        if (QString::fromUtf8(node->szExtension, int(len)) == ext) return true;
    }
    return false;
}

void ClearDynamicExtensionIds()
{
    std::lock_guard<std::mutex> lock(gApp.mtxDynamicExtensionId);
    gApp.hashDynamicExtensionId.clear();
}

QString FileTypeCategoryName(FileTypeCategory category)
{
    switch (category) {
    case FileTypeCategory::Photos: return QCoreApplication::translate("ScanResultPageWdgt", "Photos");
    case FileTypeCategory::Audio: return QCoreApplication::translate("ScanResultPageWdgt", "Audio");
    case FileTypeCategory::Video: return QCoreApplication::translate("ScanResultPageWdgt", "Video");
    case FileTypeCategory::Document: return QCoreApplication::translate("ScanResultPageWdgt", "Document");
    case FileTypeCategory::Text: return QCoreApplication::translate("ScanResultPageWdgt", "Text");
    case FileTypeCategory::Archive: return QCoreApplication::translate("ScanResultPageWdgt", "Archive");
    case FileTypeCategory::Application: return QCoreApplication::translate("ScanResultPageWdgt", "Application");
    case FileTypeCategory::Others: break;
    }
    return QCoreApplication::translate("ScanResultPageWdgt", "Others");
}
