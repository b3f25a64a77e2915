/*
 * Reads LVM2 volumes from their physical volumes. The label gives the place of the metadata area,
 * the area gives the metadata text, and the text is parsed into a generic tree of sections and
 * values that is then checked and turned into a volume group. Opening a logical volume maps its
 * segments onto the physical volumes, which the caller supplies in a map keyed by uuid without
 * dashes. Thin volumes go one step further: the pool's metadata and data volumes are opened as
 * ordinary mapped volumes, and each read looks up its blocks in the pool's B-trees. Range checks
 * made while reading the group keep the later products of extents and bytes within 64 bits.
 */
#include "recovery/disk/raid/LvmMetadata.h"

#include "platform/Endian.h"
#include "recovery/disk/raid/RaidArray.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE32;
using platform::LoadLE64;

namespace {

// Holds 16 characters and no terminating zero, so it must be compared by length and not as a C
// string.
const char kMdaMagic[16] = {' ', 'L', 'V', 'M', '2', ' ', 'x', '[', '5', 'A', '%', 'r', '0', 'N', '*', '>'};

// ---- Text parser ----
class Parser {
public:
    // Keeps pointers into the text without copying it, so the byte array must outlive the parser
    // and stay unchanged.
    explicit Parser(const QByteArray& text) : m_p(text.constData()), m_end(text.constData() + text.size()) {}

    // Reads names followed by a section or a value until the body ends. The caller has already
    // consumed the '{' of a nested body, and this call consumes the matching '}'. The top body has
    // no braces: it ends with the text, where a nested one reports a missing '}'.
    bool ParseBody(LvmSection* section, int depth, bool top)
    {
        // Sections and arrays recurse and share this depth limit, which bounds the stack that
        // nested text can use.
        if (depth > kLvmMaxDepth) return Error(QStringLiteral("sections nested too deeply"));
        for (;;) {
            SkipSpace();
            if (m_p >= m_end) return top ? true : Error(QStringLiteral("missing '}'"));
            if (*m_p == '}') {
                if (top) return Error(QStringLiteral("unexpected '}'"));
                ++m_p;
                return true;
            }
            QString name;
            if (!Name(&name)) return Error(QStringLiteral("expected a name"));
            SkipSpace();
            if (m_p < m_end && *m_p == '{') {
                ++m_p;
                if (!Count()) return false;
                LvmSection child;
                child.name = name;
                if (!ParseBody(&child, depth + 1, false)) return false;
                // Sections stay in text order and repeated names are all kept; LvmSection::Child
                // then returns the first. A repeated value name differs: the later value replaces
                // the earlier.
                section->sections.push_back(std::move(child));
            } else if (m_p < m_end && *m_p == '=') {
                ++m_p;
                LvmValue v;
                if (!Value(&v, depth + 1)) return false;
                section->values[name] = std::move(v);
            } else {
                return Error(QStringLiteral("expected '{' or '=' after %1").arg(name.left(40)));
            }
        }
    }

    QString error;
    int Line() const { return m_line; }

private:
    bool Error(const QString& text)
    {
        // The first message is kept, as it describes the place where parsing stopped; callers
        // further up just pass false on.
        if (error.isEmpty()) error = text;
        return false;
    }
    bool Count()
    {
        // Sections, values and array items all draw on one budget, so the size of the whole tree
        // is bounded however the text spreads them.
        if (++m_items > kLvmMaxItems) return Error(QStringLiteral("more than %1 items").arg(kLvmMaxItems));
        return true;
    }
    void SkipSpace()
    {
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '\n') {
                ++m_line;
                ++m_p;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\0') {
                ++m_p;
            } else if (c == '#') {
                while (m_p < m_end && *m_p != '\n') ++m_p;
            } else {
                return;
            }
        }
    }
    static bool NameChar(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'
            || c == '+' || c == '-' || c == '/';
    }
    bool Name(QString* out)
    {
        const char* s = m_p;
        while (m_p < m_end && NameChar(*m_p)) ++m_p;
        // An empty name is refused, which also stops ParseBody from looping on a character that
        // cannot begin a name.
        if (m_p == s || m_p - s > 1024) return false;
        *out = QString::fromLatin1(s, int(m_p - s));
        return true;
    }
    // Reads a string, an array or a number, told apart by the first character. Array items come
    // back through this method one level deeper and may be of mixed kinds; ReadLvmVolumeGroup
    // checks the kinds it needs.
    bool Value(LvmValue* v, int depth)
    {
        if (depth > kLvmMaxDepth) return Error(QStringLiteral("values nested too deeply"));
        if (!Count()) return false;
        SkipSpace();
        if (m_p >= m_end) return Error(QStringLiteral("missing value"));
        if (*m_p == '"') {
            ++m_p;
            QByteArray s;
            while (m_p < m_end && *m_p != '"') {
                // A backslash is dropped and the character after it is taken as it stands, so an
                // escaped quote does not end the string.
                if (*m_p == '\\' && m_p + 1 < m_end) ++m_p;
                // Strings may run over several lines; the newline is counted here because
                // SkipSpace never sees it.
                if (*m_p == '\n') ++m_line;
                s.append(*m_p++);
                if (s.size() > 65536) return Error(QStringLiteral("string too long"));
            }
            if (m_p >= m_end) return Error(QStringLiteral("unterminated string"));
            ++m_p;
            v->kind = LvmValue::String;
            v->text = QString::fromUtf8(s);
            return true;
        }
        if (*m_p == '[') {
            ++m_p;
            v->kind = LvmValue::Array;
            SkipSpace();
            // The empty array needs its own case, since the loop below expects a value first. For
            // the same reason a comma directly before ']' is an error.
            if (m_p < m_end && *m_p == ']') {
                ++m_p;
                return true;
            }
            for (;;) {
                LvmValue item;
                if (!Value(&item, depth + 1)) return false;
                v->items.push_back(std::move(item));
                SkipSpace();
                if (m_p >= m_end) return Error(QStringLiteral("unterminated array"));
                if (*m_p == ',') {
                    ++m_p;
                    continue;
                }
                if (*m_p == ']') {
                    ++m_p;
                    return true;
                }
                return Error(QStringLiteral("expected ',' or ']'"));
            }
        }
        const char* s = m_p;
        if (m_p < m_end && (*m_p == '-' || *m_p == '+')) ++m_p;
        while (m_p < m_end && ((*m_p >= '0' && *m_p <= '9') || *m_p == '.')) ++m_p;
        // The scan is loose and accepts a lone sign or several dots; ParseNumber refuses those
        // afterwards.
        if (m_p == s || m_p - s > 30) return Error(QStringLiteral("expected a value"));
        const QByteArray digits(s, int(m_p - s));
        v->kind = LvmValue::Number;
        if (!ParseNumber(digits, &v->number)) return Error(QStringLiteral("number out of range"));
        return true;
    }

    // A number with a fraction keeps its whole part, cut toward zero. The
    // whole part is read exactly as a 64-bit integer, so a value outside the
    // 64-bit range is refused in either form (a double would round it in).
    static bool ParseNumber(const QByteArray& digits, int64_t* out)
    {
        // "12.9" gives 12 and "-3.7" gives -3, while "1.2.3" is refused for its second dot.
        const int dot = digits.indexOf('.');
        if (dot < 0) {
            bool ok = false;
            *out = digits.toLongLong(&ok);
            return ok;
        }
        if (digits.indexOf('.', dot + 1) >= 0) return false;
        const QByteArray whole = digits.left(dot);
        const QByteArray fraction = digits.mid(dot + 1);
        // With nothing but a sign before the dot there are no digits to convert, so "-.5" gives 0
        // directly. A dot without digits on either side is refused.
        const bool signOnly = whole.isEmpty() || whole == "-" || whole == "+";
        if (signOnly) {
            if (fraction.isEmpty()) return false;
            *out = 0;
            return true;
        }
        bool ok = false;
        *out = whole.toLongLong(&ok);
        return ok;
    }

    const char* m_p;
    const char* m_end;
    int m_line = 1;
    // Counts over the whole parse and is not reset for each section.
    size_t m_items = 0;
};

// The text writes uuids with dashes and the label holds 32 plain characters; without the dashes
// the two can be compared directly.
QByteArray WithoutDashes(const QString& s) { return s.toLatin1().replace("-", ""); }

} // namespace

const LvmSection* LvmSection::Child(const QString& n) const
{
    for (const LvmSection& s : sections)
        if (s.name == n) return &s;
    return nullptr;
}

// Leaves *out alone when the key is absent or holds another kind, so callers can preset a default.
bool LvmSection::Number(const QString& key, int64_t* out) const
{
    auto it = values.find(key);
    if (it == values.end() || it->second.kind != LvmValue::Number) return false;
    *out = it->second.number;
    return true;
}

// An absent key, a value of another kind and an empty string all come back as an empty string.
QString LvmSection::Text(const QString& key) const
{
    auto it = values.find(key);
    return it == values.end() || it->second.kind != LvmValue::String ? QString() : it->second.text;
}

uint64_t LvmLogicalVolume::ExtentCount() const
{
    uint64_t n = 0;
    for (const LvmSegment& s : segments) n += s.extentCount;
    return n;
}

// The pointer refers into lvs and is valid only while that vector is unchanged; null means there
// is no such name. Pv works the same way on pvs.
const LvmLogicalVolume* LvmVolumeGroup::Lv(const QString& n) const
{
    for (const LvmLogicalVolume& l : lvs)
        if (l.name == n) return &l;
    return nullptr;
}

const LvmPhysicalVolume* LvmVolumeGroup::Pv(const QString& n) const
{
    for (const LvmPhysicalVolume& p : pvs)
        if (p.name == n) return &p;
    return nullptr;
}

// Looks for the label in the first four sectors and follows it to the physical volume header in
// the same sector. A sector that is no label is passed over, but once a matching label is found, a
// fault in it ends the search with a reason.
bool ReadLvmLabel(ByteSource& pv, LvmLabel* out, QString* why)
{
    uint8_t s[512];
    for (uint64_t sector = 0; sector < 4; ++sector) {
        if (!pv.ReadExact(sector * 512, s, 512)) break;
        if (std::memcmp(s, "LABELONE", 8) != 0) continue;
        // The label records its own sector number. One that lies elsewhere is a copy and does not
        // describe this place.
        if (LoadLE64(s + 8) != sector) continue;
        if (std::memcmp(s + 24, "LVM2", 4) != 0) return RefuseWith(why, QStringLiteral("label of another type"));
        const uint32_t headerAt = LoadLE32(s + 20);
        // The PV header: uuid (32), device size, then the data areas and the
        // metadata areas, each list ended by a zero entry.
        if (headerAt < 32 || headerAt > 512 - 72) return RefuseWith(why, QStringLiteral("LVM2 label header offset %1").arg(headerAt));
        LvmLabel l;
        l.labelSector = sector;
        const uint8_t* h = s + headerAt;
        l.pvUuid = QByteArray(reinterpret_cast<const char*>(h), 32);
        l.deviceBytes = LoadLE64(h + 32);
        size_t pos = headerAt + 40;
        bool firstData = true;
        // Each entry is an offset and a size, and a pair of zeros ends the list. With the header
        // at 32 and one data area, the entry is at 72, the end marker at 88 and the first metadata
        // area at 104.
        while (pos + 16 <= 512 && (LoadLE64(s + pos) || LoadLE64(s + pos + 8))) {
            if (firstData) l.dataAreaOffset = LoadLE64(s + pos);
            firstData = false;
            pos += 16;
        }
        // Steps over the end marker. If the loop stopped because the sector ran out instead, pos
        // is now past 512 too and the next check refuses the label.
        pos += 16;
        if (pos + 16 > 512) return RefuseWith(why, QStringLiteral("LVM2 label lists too many areas"));
        l.metadataAreaOffset = LoadLE64(s + pos);
        l.metadataAreaSize = LoadLE64(s + pos + 8);
        // An offset of 0 is the end marker of an empty list. The minimum of 1024 leaves at least
        // 512 bytes behind the area's header, so areaSize - 512 in ReadLvmMetadataText cannot
        // wrap.
        if (l.metadataAreaOffset == 0 || l.metadataAreaSize < 1024)
            return RefuseWith(why, QStringLiteral("the physical volume has no metadata area"));
        // The offset is compared first and the size against what remains, because a sum of the two
        // could overflow.
        if (l.metadataAreaOffset > pv.Size() || l.metadataAreaSize > pv.Size() - l.metadataAreaOffset)
            return RefuseWith(why, QStringLiteral("the metadata area runs past the end of the physical volume"));
        *out = l;
        return true;
    }
    return RefuseWith(why, QStringLiteral("no LVM2 label"));
}

bool ReadLvmMetadataText(ByteSource& pv, const LvmLabel& label, QByteArray* text, QString* why)
{
    uint8_t h[512];
    if (!pv.ReadExact(label.metadataAreaOffset, h, 512)) return RefuseWith(why, QStringLiteral("the metadata area header cannot be read"));
    if (std::memcmp(h + 4, kMdaMagic, 16) != 0) return RefuseWith(why, QStringLiteral("no metadata area header"));
    // The area header repeats its own offset and size. Agreement with the label shows that both
    // speak of the same area.
    if (LoadLE64(h + 24) != label.metadataAreaOffset || LoadLE64(h + 32) != label.metadataAreaSize)
        return RefuseWith(why, QStringLiteral("the metadata area header does not match the label"));
    const uint64_t areaSize = label.metadataAreaSize;
    // The offset counts from the start of the area, header included, so the smallest valid one is
    // 512.
    const uint64_t offset = LoadLE64(h + 40);
    const uint64_t size = LoadLE64(h + 48);
    if (size == 0) return RefuseWith(why, QStringLiteral("the metadata area holds no text"));
    if (size > kLvmMaxMetadataBytes || size > areaSize - 512)
        return RefuseWith(why, QStringLiteral("metadata text of %1 bytes is too large").arg(size));
    if (offset < 512 || offset >= areaSize) return RefuseWith(why, QStringLiteral("metadata text offset %1 lies outside its area").arg(offset));
    QByteArray t(int(size), '\0');
    // The text is a ring behind the header: what runs past the area's end
    // continues at byte 512.
    const uint64_t first = std::min(size, areaSize - offset);
    if (!pv.ReadExact(label.metadataAreaOffset + offset, t.data(), size_t(first)))
        return RefuseWith(why, QStringLiteral("the metadata text cannot be read"));
    if (first < size && !pv.ReadExact(label.metadataAreaOffset + 512, t.data() + first, size_t(size - first)))
        return RefuseWith(why, QStringLiteral("the metadata text cannot be read"));
    // The text ends at the first zero byte; whatever the stated size includes after it is dropped.
    const int nul = t.indexOf('\0');
    if (nul >= 0) t.truncate(nul);
    *text = t;
    return true;
}

bool ParseLvmText(const QByteArray& text, LvmSection* root, QString* why)
{
    // Checked here as well, since the text may come from a caller that did not read it through
    // ReadLvmMetadataText.
    if (size_t(text.size()) > kLvmMaxMetadataBytes) return RefuseWith(why, QStringLiteral("metadata text too large"));
    Parser p(text);
    LvmSection r;
    if (!p.ParseBody(&r, 0, true))
        return RefuseWith(why, QStringLiteral("LVM2 metadata does not parse (line %1): %2").arg(p.Line()).arg(p.error));
    *root = std::move(r);
    return true;
}

// Turns the generic tree into typed objects and checks the numbers that later become offsets. The
// physical volumes must be read before the logical ones, because each stripe's name is looked up
// among them.
bool ReadLvmVolumeGroup(const LvmSection& root, LvmVolumeGroup* out, QString* why)
{
    const LvmSection* vgs = nullptr;
    for (const LvmSection& s : root.sections)
        if (s.Child(QStringLiteral("physical_volumes"))) {
            vgs = &s;
            break;
        }
    if (!vgs) return RefuseWith(why, QStringLiteral("the metadata names no volume group"));
    LvmVolumeGroup vg;
    vg.name = vgs->name;
    vg.uuid = vgs->Text(QStringLiteral("id"));
    int64_t extent = 0;
    // The extent size is in sectors. At the cap of 2^40 an extent is 2^49 bytes, which still
    // multiplies without overflow.
    if (!vgs->Number(QStringLiteral("extent_size"), &extent) || extent <= 0 || extent > (int64_t(1) << 40))
        return RefuseWith(why, QStringLiteral("extent size %1 of volume group %2").arg(extent).arg(vg.name));
    vg.extentSectors = uint64_t(extent);
    // Child cannot return null here, because the search above chose the section for having this
    // child.
    for (const LvmSection& p : vgs->Child(QStringLiteral("physical_volumes"))->sections) {
        LvmPhysicalVolume pv;
        pv.name = p.name;
        pv.uuid = WithoutDashes(p.Text(QStringLiteral("id")));
        int64_t v = 0;
        if (!p.Number(QStringLiteral("pe_start"), &v) || v < 0 || v > (int64_t(1) << 48))
            return RefuseWith(why, QStringLiteral("physical volume %1: pe_start %2").arg(pv.name).arg(v));
        pv.peStartSectors = uint64_t(v);
        if (p.Number(QStringLiteral("pe_count"), &v) && v > 0) pv.peCount = uint64_t(v);
        vg.pvs.push_back(pv);
    }
    // The highest extent number or count whose byte position stays within 2^56. Extents of 8192
    // sectors are 2^22 bytes, so the limit is 2^34 extents.
    const uint64_t maxExtents = (uint64_t(1) << 56) / (vg.extentSectors * 512);
    if (const LvmSection* lvs = vgs->Child(QStringLiteral("logical_volumes"))) {
        for (const LvmSection& l : lvs->sections) {
            LvmLogicalVolume lv;
            lv.name = l.name;
            lv.uuid = l.Text(QStringLiteral("id"));
            auto status = l.values.find(QStringLiteral("status"));
            // Once a status list is present, the volume is visible only if the list contains
            // VISIBLE; without a list the default of the field stands.
            if (status != l.values.end() && status->second.kind == LvmValue::Array) {
                lv.visible = false;
                for (const LvmValue& v : status->second.items) lv.visible = lv.visible || v.text == QLatin1String("VISIBLE");
            }
            for (const LvmSection& s : l.sections) {
                if (!s.name.startsWith(QLatin1String("segment"))) continue;
                if (lv.segments.size() >= kLvmMaxSegments) return RefuseWith(why, QStringLiteral("too many segments"));
                LvmSegment seg;
                int64_t a = 0, b = 0, st = 0;
                if (!s.Number(QStringLiteral("start_extent"), &a) || !s.Number(QStringLiteral("extent_count"), &b) || a < 0
                    || b <= 0 || uint64_t(a) > maxExtents || uint64_t(b) > maxExtents)
                    return RefuseWith(why, QStringLiteral("logical volume %1: %2 has a bad extent range").arg(lv.name, s.name));
                seg.startExtent = uint64_t(a);
                seg.extentCount = uint64_t(b);
                seg.type = s.Text(QStringLiteral("type"));
                seg.thinPool = s.Text(QStringLiteral("thin_pool"));
                seg.metadataLv = s.Text(QStringLiteral("metadata"));
                seg.dataLv = s.Text(QStringLiteral("pool"));
                int64_t num = 0;
                // The settings from here on are optional: one that is missing or out of range
                // leaves the field at its default instead of refusing the group.
                if (s.Number(QStringLiteral("device_id"), &num) && num >= 0) seg.deviceId = uint64_t(num);
                if (s.Number(QStringLiteral("chunk_size"), &num) && num > 0 && num < (int64_t(1) << 32)) seg.chunkSectors = uint64_t(num);
                if (s.Number(QStringLiteral("stripe_size"), &st) && st > 0 && st < (int64_t(1) << 32))
                    seg.stripeSectors = uint64_t(st);
                auto it = s.values.find(QStringLiteral("stripes"));
                if (it != s.values.end() && it->second.kind == LvmValue::Array) {
                    const auto& items = it->second.items;
                    // The list is flat and alternates a physical volume name with its first
                    // extent, so it is read in pairs; an unpaired last item is ignored.
                    for (size_t i = 0; i + 1 < items.size(); i += 2) {
                        if (items[i].kind != LvmValue::String || items[i + 1].kind != LvmValue::Number || items[i + 1].number < 0
                            || uint64_t(items[i + 1].number) > maxExtents)
                            return RefuseWith(why, QStringLiteral("logical volume %1: a bad stripe list").arg(lv.name));
                        if (!vg.Pv(items[i].text))
                            return RefuseWith(why, QStringLiteral("logical volume %1 names an unknown physical volume %2").arg(lv.name, items[i].text));
                        seg.stripes.push_back({items[i].text, uint64_t(items[i + 1].number)});
                    }
                    if (seg.stripes.size() > kLvmMaxStripes) return RefuseWith(why, QStringLiteral("too many stripes"));
                }
                lv.segments.push_back(std::move(seg));
            }
            // The text may list segments in another order, while OpenMappedVolume expects them to
            // follow one another from extent 0.
            std::sort(lv.segments.begin(), lv.segments.end(),
                      [](const LvmSegment& x, const LvmSegment& y) { return x.startExtent < y.startExtent; });
            vg.lvs.push_back(std::move(lv));
        }
    }
    *out = std::move(vg);
    return true;
}

bool ParseLvmVolumeGroup(const QByteArray& text, LvmVolumeGroup* out, QString* why)
{
    LvmSection root;
    return ParseLvmText(text, &root, why) && ReadLvmVolumeGroup(root, out, why);
}

namespace {

// Builds one source for each segment, striped or linear, and chains them in extent order into the
// volume. A single unusable segment fails the whole volume, since leaving it out would shift
// everything behind it.
std::unique_ptr<ByteSource> OpenMappedVolume(const LvmVolumeGroup& vg, const LvmLogicalVolume& lv,
                                             const std::map<QByteArray, std::shared_ptr<ByteSource>>& pvs, QString* why)
{
    auto fail = [why](const QString& t) {
        if (why) *why = t;
        return std::unique_ptr<ByteSource>();
    };
    const uint64_t extentBytes = vg.extentSectors * 512;
    if (lv.segments.empty()) return fail(QStringLiteral("logical volume %1 has no segments").arg(lv.name));
    std::vector<RaidMemberSource> parts;
    uint64_t expect = 0;
    for (const LvmSegment& seg : lv.segments) {
        // The segments must join without a hole or an overlap, beginning at extent 0; either shows
        // as a start that differs from expect.
        if (seg.startExtent != expect)
            return fail(QStringLiteral("logical volume %1: its segments leave a gap at extent %2").arg(lv.name).arg(expect));
        if (seg.type != QLatin1String("striped"))
            return fail(QStringLiteral("logical volume %1: segments of type \"%2\" are not read").arg(lv.name, seg.type));
        const size_t k = seg.stripes.size();
        // Testing k for zero first protects the remainder. The extents must split evenly: 300
        // extents over 3 stripes take 100 from each.
        if (k == 0 || seg.extentCount % k)
            return fail(QStringLiteral("logical volume %1: %2 stripes over %3 extents").arg(lv.name).arg(k).arg(seg.extentCount));
        const uint64_t perStripe = seg.extentCount / k;
        std::vector<RaidMemberSource> stripes;
        for (const LvmStripe& s : seg.stripes) {
            const LvmPhysicalVolume* pv = vg.Pv(s.pvName);
            auto it = pv ? pvs.find(pv->uuid) : pvs.end();
            if (it == pvs.end() || !it->second)
                return fail(QStringLiteral("logical volume %1: physical volume %2 is missing").arg(lv.name, s.pvName));
            RaidMemberSource m;
            m.source = it->second;
            // With a start of 2048 sectors, extents of 4 MiB and first extent 10, the stripe
            // begins at 1048576 + 41943040 = 42991616 bytes.
            m.dataOffset = pv->peStartSectors * 512 + s.firstExtent * extentBytes;
            m.dataBytes = perStripe * extentBytes;
            stripes.push_back(m);
        }
        QString reason;
        std::shared_ptr<ByteSource> segSource;
        // A single stripe needs no chunk size and is simply a linear run, so stripeSectors is not
        // consulted for it.
        if (k == 1) {
            RaidGeometry g;
            g.level = RaidLevel::Linear;
            g.memberCount = 1;
            segSource = RaidArraySource::Create(g, std::move(stripes), lv.name, &reason);
        } else {
            RaidGeometry g;
            g.level = RaidLevel::Raid0;
            g.memberCount = uint32_t(k);
            g.chunkBytes = seg.stripeSectors * 512;
            g.memberDataBytes = perStripe * extentBytes;
            segSource = RaidArraySource::Create(g, std::move(stripes), lv.name, &reason);
        }
        if (!segSource) return fail(QStringLiteral("logical volume %1: %2").arg(lv.name, reason));
        // The chain places each part directly after the one before, so a segment shorter than its
        // extents would move all later data.
        if (segSource->Size() != seg.extentCount * extentBytes)
            return fail(QStringLiteral("logical volume %1: the stripe size does not divide its extents").arg(lv.name));
        RaidMemberSource part;
        part.source = segSource;
        part.dataBytes = segSource->Size();
        parts.push_back(part);
        expect = seg.startExtent + seg.extentCount;
    }
    // One extra level of grouping raises the limit to kRaidMaxMembers squared; the groups are
    // consecutive, so the order of the segments is kept.
    if (parts.size() > kRaidMaxMembers) {
        // Many segments: chain them in groups so that each set stays in bounds.
        std::vector<RaidMemberSource> grouped;
        for (size_t i = 0; i < parts.size(); i += kRaidMaxMembers) {
            std::vector<RaidMemberSource> group(parts.begin() + long(i),
                                                parts.begin() + long(std::min(parts.size(), i + kRaidMaxMembers)));
            RaidGeometry g;
            g.level = RaidLevel::Linear;
            g.memberCount = uint32_t(group.size());
            QString reason;
            std::shared_ptr<ByteSource> s = RaidArraySource::Create(g, std::move(group), lv.name, &reason);
            if (!s) return fail(reason);
            grouped.push_back({s, 0, s->Size()});
        }
        parts = std::move(grouped);
        if (parts.size() > kRaidMaxMembers) return fail(QStringLiteral("logical volume %1 has too many segments").arg(lv.name));
    }
    RaidGeometry g;
    g.level = RaidLevel::Linear;
    g.memberCount = uint32_t(parts.size());
    QString reason;
    auto s = RaidArraySource::Create(g, std::move(parts), lv.name, &reason);
    if (!s) return fail(reason);
    return s;
}

} // namespace

namespace {

// The thin-provisioning metadata: a superblock and B-trees of 4096-byte
// nodes (header: flags at 4, entry count at 16, room at 20, value size at
// 24; then the keys, then the values). The mapping tree has two levels:
// device id -> the root of that device's tree, virtual block -> (data
// block << 24 | time).
constexpr uint64_t kThinMagic = 27022010;
// The block numbers in the trees count in units of this size.
constexpr size_t kThinNode = 4096;

// Walks one tree from its root to the leaf that would hold the key. The same code serves both
// levels, as their nodes share one layout with 8-byte values. *value is written only when the key
// is found.
bool ThinLookup(ByteSource& meta, uint64_t root, uint64_t key, uint64_t* value)
{
    uint8_t node[kThinNode];
    uint64_t block = root;
    // The limit on depth ends the walk even if damaged nodes point back to one another.
    for (int depth = 0; depth < kThinMaxDepth; ++depth) {
        if (block == 0 || block > meta.Size() / kThinNode || !meta.ReadExact(block * kThinNode, node, kThinNode)) return false;
        const uint32_t flags = LoadLE32(node + 4);
        const uint32_t count = LoadLE32(node + 16);
        const uint32_t room = LoadLE32(node + 20);
        const uint32_t valueSize = LoadLE32(node + 24);
        // The header takes 32 bytes and each entry a key and a value of 8 bytes, so at most 254
        // entries fit. With count no greater than room, the loads below stay inside the node.
        if (valueSize != 8 || room == 0 || count > room || 32 + uint64_t(room) * 16 > kThinNode) return false;
        // The last key not above the one looked for.
        uint32_t lo = 0, hi = count;
        // For the keys 0, 10, 20 and a search for 15 the loop ends with lo at 2, so entry 1 with
        // key 10 is taken. If lo stays 0, even the first key lies above the one sought.
        while (lo < hi) {
            const uint32_t mid = (lo + hi) / 2;
            if (platform::LoadLE64(node + 32 + 8 * mid) <= key) lo = mid + 1;
            else hi = mid;
        }
        if (lo == 0) return false;
        const uint32_t i = lo - 1;
        // The values begin after room for all possible keys, not after the count in use.
        const uint64_t v = platform::LoadLE64(node + 32 + 8 * size_t(room) + 8 * i);
        if (flags & 2) { // leaf
            // In a leaf the key must match exactly. In an inner node the nearest lower key is
            // right, since it names the child whose range covers the one sought.
            if (platform::LoadLE64(node + 32 + 8 * i) != key) return false;
            *value = v;
            return true;
        }
        if (!(flags & 1)) return false;
        block = v;
    }
    return false;
}

// Presents a thin volume as one continuous source. The mapping is looked up again for each block
// of each read, and the shared pointers keep both pool volumes open as long as this source lives.
class ThinVolumeSource final : public ByteSource {
public:
    ThinVolumeSource(std::shared_ptr<ByteSource> meta, std::shared_ptr<ByteSource> data, uint64_t root, uint64_t blockBytes,
                     uint64_t size, QString name)
        : m_meta(std::move(meta)), m_data(std::move(data)), m_root(root), m_block(blockBytes), m_size(size), m_name(std::move(name)) {}
    uint64_t Size() const override { return m_size; }
    QString Name() const override { return m_name; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset >= m_size || len == 0) return 0;
        // A read that crosses the end is cut short and returns the smaller count; one that starts
        // at or past the end returns 0.
        const size_t want = size_t(std::min<uint64_t>(len, m_size - offset));
        uint8_t* out = static_cast<uint8_t*>(buffer);
        for (size_t done = 0; done < want;) {
            const uint64_t pos = offset + done;
            const uint64_t inBlock = pos % m_block;
            // Neighbouring virtual blocks may lie far apart in the pool, so a piece never crosses
            // a block border. With 65536-byte blocks, 1000 bytes at offset 65000 are read as 536
            // and 464.
            const size_t take = size_t(std::min<uint64_t>(want - done, m_block - inBlock));
            uint64_t mapped = 0;
            if (!ThinLookup(*m_meta, m_root, pos / m_block, &mapped)) {
                std::memset(out + done, 0, take); // never provisioned: zeros
            } else {
                // Drops the 24 low bits, which hold the time, and keeps the data block number.
                const uint64_t dataBlock = mapped >> 24;
                if (dataBlock > m_data->Size() / m_block || !m_data->ReadExact(dataBlock * m_block + inBlock, out + done, take)) {
                    // Clears the pieces already copied too, so that a failed read leaves no
                    // partial data in the buffer.
                    std::memset(out, 0, want);
                    return -1;
                }
            }
            done += take;
        }
        return int64_t(want);
    }

private:
    std::shared_ptr<ByteSource> m_meta, m_data;
    uint64_t m_root, m_block, m_size;
    QString m_name;
};

} // namespace

// Sends a volume to OpenMappedVolume unless it consists of exactly one thin segment. For a thin
// one it follows the names from segment to pool to the pool's metadata and data volumes, then
// finds the root of the device's own tree.
std::unique_ptr<ByteSource> OpenLvmLogicalVolume(const LvmVolumeGroup& vg, const LvmLogicalVolume& lv,
                                                 const std::map<QByteArray, std::shared_ptr<ByteSource>>& pvs,
                                                 QString* why)
{
    auto fail = [why](const QString& t) {
        if (why) *why = t;
        return std::unique_ptr<ByteSource>();
    };
    if (lv.segments.size() != 1 || lv.segments[0].type != QLatin1String("thin"))
        return OpenMappedVolume(vg, lv, pvs, why);
    const LvmSegment& seg = lv.segments[0];
    const LvmLogicalVolume* pool = vg.Lv(seg.thinPool);
    if (!pool || pool->segments.size() != 1 || pool->segments[0].type != QLatin1String("thin-pool"))
        return fail(QStringLiteral("thin volume %1: its pool %2 is not in the group").arg(lv.name, seg.thinPool));
    const LvmSegment& ps = pool->segments[0];
    const LvmLogicalVolume* metaLv = vg.Lv(ps.metadataLv);
    const LvmLogicalVolume* dataLv = vg.Lv(ps.dataLv);
    if (!metaLv || !dataLv) return fail(QStringLiteral("thin pool %1: its metadata or data volume is not in the group").arg(pool->name));
    // The pool's parts are plain mapped volumes (never thin themselves).
    std::shared_ptr<ByteSource> meta = OpenMappedVolume(vg, *metaLv, pvs, why);
    if (!meta) return nullptr;
    std::shared_ptr<ByteSource> data = OpenMappedVolume(vg, *dataLv, pvs, why);
    if (!data) return nullptr;
    uint8_t sb[512];
    if (!meta->ReadExact(0, sb, sizeof sb) || platform::LoadLE64(sb + 32) != kThinMagic)
        return fail(QStringLiteral("thin pool %1: no thin-provisioning metadata").arg(pool->name));
    const uint64_t mappingRoot = platform::LoadLE64(sb + 320);
    const uint64_t blockSectors = LoadLE32(sb + 336);
    // The cap of 2^21 sectors is 1 GiB for each block. The size in the superblock is the one used;
    // a chunk size in the text must agree with it, and 0 there skips the comparison.
    if (blockSectors == 0 || blockSectors > (1u << 21) || (ps.chunkSectors && ps.chunkSectors != blockSectors))
        return fail(QStringLiteral("thin pool %1: data block size of %2 sectors").arg(pool->name).arg(blockSectors));
    uint64_t deviceRoot = 0;
    // First level of the mapping: the device id leads to the root of that device's block tree. The
    // second level is searched during reads.
    if (!ThinLookup(*meta, mappingRoot, seg.deviceId, &deviceRoot))
        return fail(QStringLiteral("thin volume %1: device %2 is not in the pool's mappings").arg(lv.name).arg(seg.deviceId));
    // The size comes from the segment's extents and not from the blocks mapped so far, so the
    // volume can be larger than the data it holds.
    const uint64_t size = seg.extentCount * vg.extentSectors * 512;
    return std::make_unique<ThinVolumeSource>(std::move(meta), std::move(data), deviceRoot, blockSectors * 512, size, lv.name);
}
