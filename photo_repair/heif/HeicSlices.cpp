// HEIF box structure and HEIC slice search: the slice walk, the capture
// layouts, the box check of the two layouts and the slice-data writer.
#include "photo_repair/heif/HeicBoxes.h"
#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/jpeg/RepairEngineState.h"
#include "platform/Endian.h"

#include <QDir>
#include <QFileInfo>

namespace photo_heif {

namespace {

// The order gives the numbers 1 to 6 that SlicePattern returns, so moving a row changes what its
// caller gets. The row count is also written out as the loop bound there. WalkSlices uses the rows
// twice: to find the first slice in the file and to tell slices from other units on the way.
const uint8_t kPatterns[6][4] = {
    {0x28, 0x01, 0xAF, 0x84}, {0x28, 0x01, 0xAF, 0x80}, {0x28, 0x01, 0xAE, 0xE0},
    {0x26, 0x01, 0xAF, 0xB0}, {0x26, 0x01, 0xAF, 0xE0}, {0x28, 0x01, 0xAF, 0x87},
};

// POS is the offset of a box's type field, four bytes past the start of the box. The box positions
// handled here follow that convention unless a line says otherwise.
bool TypeIs(SourceFile& f, uint64_t pos, const char* type)
{
    return f.Matches(pos, type, 4);
}

// The box whose type field is at POS, when it lies wholly within [.., END).
bool BoxWithin(SourceFile& f, uint64_t pos, uint64_t end, BoxAt* box)
{
    // A type field below offset 4 would leave no room for the size in front of it, and pos - 4
    // would wrap round.
    if (pos < 4 || pos >= end)
        return false;
    // The size counts the whole box, its own 8-byte size and type included. The special HEIF sizes
    // 0 (to the end of the file) and 1 (64-bit size follows) therefore fail the test below. BOX is
    // written only on success.
    const uint64_t size = f.U32(pos - 4, true);
    if (size < 8 || pos - 4 + size > end)
        return false;
    *box = {pos, size};
    return true;
}

// The next box after BOX inside the parent ending at END; true when its type is TYPE.
bool NextIs(SourceFile& f, const BoxAt& box, uint64_t end, const char* type, BoxAt* next)
{
    // Both offsets point at type fields, so adding the size lands on the next type field without
    // any correction: type at 104 and size 50 give 154, and the next box starts at 150.
    const uint64_t pos = box.type + box.size;
    return TypeIs(f, pos, type) && BoxWithin(f, pos, end, next);
}

} // namespace

// Returns the 1-based row of kPatterns that equals the four bytes, or 0 when none does, so the
// result can be tested as a truth value.
int SlicePattern(const uint8_t bytes[4])
{
    for (int i = 0; i < 6; ++i)
        if (std::memcmp(bytes, kPatterns[i], 4) == 0)
            return i + 1;
    return 0;
}

// Holds the chain of the last file that passed CheckHeicFile. A file that fails there does not
// overwrite it, so read it only after that check returned 1.
BoxChain& CheckedChain()
{
    static BoxChain chain;
    return chain;
}
// ReadSampleHeicLayout empties this before it opens the sample, so after a failure it holds no
// boxes of an earlier sample.
BoxChain& SampleChain()
{
    static BoxChain chain;
    return chain;
}

// Accepts two box orders only, meta before mdat or mdat before meta, and records where each item
// box lies. Failure gives a chain whose family is None, which is what callers test; REASON, when
// not null, then says why.
BoxChain CheckBoxChain(SourceFile& f, const std::atomic<int>* abort, QString* reason)
{
    BoxChain chain;
    // Returns a fresh chain rather than the one being filled, so boxes found before the failure
    // never reach the caller.
    auto fail = [&](const char* why) {
        if (reason)
            *reason = QString::fromLatin1(why);
        return BoxChain();
    };
    const uint64_t size = f.Size();
    const uint64_t ftyp = f.Find(0, "ftyp", 4, SourceFile::kNotFound, abort);
    if (ftyp == SourceFile::kNotFound || ftyp < 4)
        return fail("no file-type box");
    const uint64_t ftypSize = f.U32(ftyp - 4, true);
    if (ftyp != 4 || ftypSize < 8 || ftypSize >= size)
        return fail("the file-type box is not at the start or its size is wrong");
    // The file-type box starts at offset 0, so its size is also the offset of the box behind it.
    const uint64_t next = ftypSize; // the box after ftyp (its size field)
    if (TypeIs(f, next + 4, "meta")) {
        BoxAt meta;
        // The meta box carries four bytes of version and flags after its 8-byte header, hence the
        // minimum of 12.
        if (!BoxWithin(f, next + 4, size, &meta) || meta.size < 12)
            return fail("the meta box runs past the end of the file");
        const uint64_t metaEnd = next + meta.size;
        // Other boxes may come before the item-information box, so it is searched for. From there
        // on each box must follow the last one directly.
        const uint64_t iinf = f.Find(next + 8, "iinf", 4, metaEnd, abort);
        if (iinf == SourceFile::kNotFound || !BoxWithin(f, iinf, metaEnd, &chain.iinf))
            return fail("no item-information box inside the meta box");
        // metaStart is the offset of the meta box's size field, while iinfOffset runs from there
        // to the type field of iinf, not to its start.
        chain.metaStart = next;
        chain.iinfOffset = iinf - next;
        if (!NextIs(f, chain.iinf, metaEnd, "iref", &chain.iref)
            || !NextIs(f, chain.iref, metaEnd, "iprp", &chain.iprp))
            return fail("the item boxes of the meta box are not in the known order");
        // The grpl box is optional: when present, the item-data box is looked for behind it,
        // otherwise straight behind iprp.
        BoxAt after = chain.iprp;
        if (NextIs(f, after, metaEnd, "grpl", &chain.grpl))
            after = chain.grpl;
        if (!NextIs(f, after, metaEnd, "idat", &chain.idat))
            return fail("no item-data box where the known layout has it");
        const uint64_t ilocPos = chain.idat.type + chain.idat.size;
        if (!TypeIs(f, ilocPos, "iloc"))
            return fail("no item-location box where the known layout has it");
        // Only the type of this box was tested. Its size is stored as 0, so code using the chain
        // of this family must not take the box's extent from here.
        chain.iloc = {ilocPos, 0};
        chain.family = Family::MetaFirst;
        return chain;
    }
    if (TypeIs(f, next + 4, "mdat")) {
        uint64_t mdatSize = f.U32(next, true);
        // A size of 1 means that the real size is the 64-bit number after the type. High word 1
        // and low word 16 give 4294967312.
        if (mdatSize == 1)
            mdatSize = f.U32(next + 8, true) * (uint64_t(1) << 32) + f.U32(next + 12, true);
        // Reaching exactly the end of the file is refused too, because a meta box has to follow.
        if (mdatSize < 8 || next + mdatSize >= size)
            return fail("the media-data box runs past the end of the file");
        const uint64_t metaPos = next + mdatSize;
        BoxAt meta;
        if (!TypeIs(f, metaPos + 4, "meta") || !BoxWithin(f, metaPos + 4, size, &meta))
            return fail("no meta box after the media data");
        const uint64_t metaEnd = metaPos + meta.size;
        // In this family the item-information box is expected at a fixed place: its type field 50
        // bytes into the meta box, so the box itself starts at 46.
        if (!TypeIs(f, metaPos + 50, "iinf") || !BoxWithin(f, metaPos + 50, metaEnd, &chain.iinf))
            return fail("no item-information box where the known layout has it");
        chain.metaStart = metaPos;
        chain.iinfOffset = 50;
        BoxAt pitm, iloc;
        if (!NextIs(f, chain.iinf, metaEnd, "pitm", &pitm) || !NextIs(f, pitm, metaEnd, "iprp", &chain.iprp)
            || !NextIs(f, chain.iprp, metaEnd, "iloc", &iloc))
            return fail("the item boxes of the meta box are not in the known order");
        // Two orders are known after iloc: iref then idat, or idat then iref.
        if (NextIs(f, iloc, metaEnd, "iref", &chain.iref)) {
            if (!NextIs(f, chain.iref, metaEnd, "idat", &chain.idat))
                return fail("no item-data box where the known layout has it");
        } else if (!NextIs(f, iloc, metaEnd, "idat", &chain.idat)
                   || !NextIs(f, chain.idat, metaEnd, "iref", &chain.iref)) {
            return fail("no item-data or item-reference box where the known layout has it");
        }
        chain.iloc = iloc;
        chain.family = Family::MdatFirst;
        return chain;
    }
    return fail("neither a meta box nor a media-data box follows the file-type box");
}

// Returns the id of the first item of type "grid", or 0 when the box is missing, holds no such
// item or has a malformed entry before it.
uint32_t GridItemId(SourceFile& f, const BoxAt& iinf)
{
    if (!iinf.Found())
        return 0;
    const uint64_t end = iinf.type - 4 + iinf.size;
    const int version = f.U8(iinf.type + 4);
    const uint32_t count = version == 0 ? f.U16(iinf.type + 8, true) : f.U32(iinf.type + 8, true);
    // Skips the type, the version and flags, and the entry count, which is two bytes in version 0
    // and four otherwise. The first entry thus starts at type + 10 or type + 12.
    uint64_t q = iinf.type + (version == 0 ? 6 : 8) + 4; // first infe's size field
    // The count comes from the file, so the end of the box bounds the walk as well.
    for (uint32_t i = 0; i < count && q + 8 <= end; ++i) {
        const uint64_t size = f.U32(q, true);
        if (size < 8 || q + size > end || !TypeIs(f, q + 4, "infe"))
            break;
        // Version 2 entries have a 16-bit item id and version 3 a 32-bit one, which moves the item
        // type from q + 16 to q + 18. Entries of other versions are stepped over.
        const int v = f.U8(q + 8);
        if (v == 2 && f.Matches(q + 16, "grid", 4))
            return f.U16(q + 12, true);
        if (v == 3 && f.Matches(q + 18, "grid", 4))
            return f.U32(q + 12, true);
        q += size;
    }
    return 0;
}

} // namespace photo_heif

using namespace photo_heif;

// One state shared by the check, the sample reader and the writer, created on first use. The
// functions below pass open files, flags and messages to each other through it.
HeicRepairState& HeicState()
{
    static HeicRepairState state;
    return state;
}

namespace {
// Pairs a flag of HeicRepairState, named by member pointer, with the slice counts that raise it.
struct LayoutFlag {
    int HeicRepairState::*flag;
    std::initializer_list<uint32_t> counts;
};
// A count may stand in several rows: 25 raises nLayout25 and nLayout25_33_51, and 36 raises
// nLayout36 and nLayout31_36.
const LayoutFlag kLayoutFlags[] = {
    {&HeicRepairState::nLayout48, {48}},        {&HeicRepairState::nLayout40_42, {40, 42}},
    {&HeicRepairState::nLayout28, {28}},        {&HeicRepairState::nLayout6_35_55, {6, 35, 55}},
    {&HeicRepairState::nLayout36, {36}},        {&HeicRepairState::nLayout31_36, {31, 36}},
    {&HeicRepairState::nLayout25, {25}},        {&HeicRepairState::nLayout25_33_51, {25, 33, 51}},
    {&HeicRepairState::nLayout37_50, {37, 50}}, {&HeicRepairState::nLayout41_61, {41, 61}},
    {&HeicRepairState::nLayout26, {26}},        {&HeicRepairState::nLayout29, {29}},
    {&HeicRepairState::nLayout22, {22}},        {&HeicRepairState::nLayout267_433, {267, 433}},
    {&HeicRepairState::nLayout49_71, {49, 71}}, {&HeicRepairState::nLayout43, {43}},
};
} // namespace

void ClearHeicLayoutFlags()
{
    for (const LayoutFlag& f : kLayoutFlags)
        HeicState().*f.flag = 0;
}

// Only raises flags, so ClearHeicLayoutFlags must run first or those of an earlier file stay set.
// It goes through the whole table, since one count can match several rows. False means that no row
// lists the count.
bool SetHeicLayoutFlags(uint32_t count)
{
    bool any = false;
    for (const LayoutFlag& f : kLayoutFlags) {
        for (uint32_t c : f.counts) {
            if (c == count) {
                HeicState().*f.flag = 1;
                any = true;
            }
        }
    }
    return any;
}

// An empty label does not mean an unknown layout: 42 and 55 raise a flag but have no label. Some
// labels differ only in letter case, such as those for 28 and 29, so compare them
// case-sensitively.
QString HeicLayoutLabel(uint32_t count)
{
    switch (count) {
    case 6:
    case 35: return QStringLiteral("standard_selfie");
    case 22: return QStringLiteral("FullPhoto_selfie");
    case 25: return QStringLiteral("square_selfieIphone_OR_FullPhotoAndroid");
    case 26: return QStringLiteral("selfie_one_ratio_one");
    case 28: return QStringLiteral("selfie_nine_ratio_Sixteen");
    case 29: return QStringLiteral("selfie_Nine_ratio_Sixteen");
    case 31: return QStringLiteral("selfie_Three_Ratio_Four");
    case 33:
    case 51: return QStringLiteral("FullPhoto");
    case 36: return QStringLiteral("square_Iphone_OR_selfieThreeRatioFour_Android");
    case 37:
    case 50: return QStringLiteral("one_Ratio_one");
    case 40: return QStringLiteral("nine_ratio_Sixteen");
    case 41:
    case 61: return QStringLiteral("Nine_Ratio_Sixteen");
    case 43: return QStringLiteral("selfie_four_ratio_five");
    case 48: return QStringLiteral("standard");
    case 49:
    case 71: return QStringLiteral("Three_RatioFour");
    case 267:
    case 433: return QStringLiteral("High_MP_Camera");
    default: return QString();
    }
}

// Finds the first known slice, then steps from unit to unit by their 32-bit length fields,
// recording those that match a pattern. On abort it returns the count reached so far.
uint32_t jpg_repair::WalkSlices(SourceFile& f)
{
    const std::atomic<int>* abort = &EngineState().nAbortRequested;
    nFileSize = f.Size();
    nReadPos = 0;
    uint32_t count = 0;
    uint64_t first = SourceFile::kNotFound;
    // Takes the earliest hit of all patterns, as the first slice may be of any kind.
    for (const auto& pattern : kPatterns)
        first = std::min(first, f.Find(0, pattern, 4, SourceFile::kNotFound, abort));
    if (first == SourceFile::kNotFound || first < 4)
        return 0;
    // Positions are 64-bit and every step advances by at least four bytes,
    // so the walk always reaches the end, whatever the length fields say.
    uint64_t pos = first - 4;
    // Zero makes the first round stay on the length field of the first slice. With that field at
    // 1000 and a length of 500, the next one is read at 1000 + 4 + 500 = 1504.
    uint64_t length = 0;
    while (!abort->load(std::memory_order_relaxed)) {
        pos += length;
        if (pos < nFileSize + 4)
            length = f.U32(pos, true);
        const uint64_t unit = pos;
        pos += 4;
        uint8_t head[4];
        f.Read(pos, head, 4);
        if (SlicePattern(head) != 0) {
            // Counting goes on when the arrays are full, so the result can exceed kHeicMaxSlices.
            // Limit it before using it to index anSlicePos or anSliceSize.
            if (count < uint32_t(kHeicMaxSlices)) {
                // Position and size both take in the 4-byte length field, so a range copied from
                // them keeps its length prefix. The size is capped because length + 4 may not fit
                // in 32 bits.
                anSliceSize[count] = uint32_t(std::min<uint64_t>(length + 4, 0xFFFFFFFFu));
                anSlicePos[count] = unit;
            }
            ++count;
        }
        if (pos > nFileSize)
            break;
    }
    nReadPos = pos;
    return count;
}

uint32_t jpg_repair::CountHeicSlices(const QString& path)
{
    SourceFile f;
    ClearHeicLayoutFlags();
    if (!f.Open(path))
        return 0;
    strFileName = QFileInfo(path).fileName();
    const uint32_t count = WalkSlices(f);
    HeicState().nHeicSliceCount = count;
    SetHeicLayoutFlags(count);
    return count;
}

// Returns 1 only when the slice count is a known layout and the boxes are in a known order; the
// file then stays open in pHeicInFile. Otherwise it returns 0, with pHeicInFile empty and the
// reason in strResultText.
int jpg_repair::CheckHeicFile(const QString& path)
{
    HeicRepairState& st = HeicState();
    st.pHeicInFile.reset();
    st.nHeicCheckResult = 0;
    st.nHeicUnknownLayout = 0;
    st.bHeicMetaFirst = st.bHeicMdatFirst = 0;
    st.nHeicSliceCount = 0;
    ClearHeicLayoutFlags();
    // Held locally until every test has passed, so each early return closes the file.
    auto file = std::make_unique<SourceFile>();
    if (!file->Open(path, &st.strResultText))
        return 0;
    strFileName = QFileInfo(path).fileName();
    st.nHeicSliceCount = WalkSlices(*file);
    if (st.nHeicSliceCount == 0) {
        st.nHeicUnknownLayout = 1;
        st.strResultText = QStringLiteral("no HEVC slices of a known camera layout");
        return 0;
    }
    // nHeicUnknownLayout is raised for slice counts only. A failed box check further down leaves
    // it at 0 and reports through strResultText.
    if (!SetHeicLayoutFlags(st.nHeicSliceCount)) {
        st.nHeicUnknownLayout = 1;
        st.strResultText = QStringLiteral("%1 slices: no known capture layout").arg(st.nHeicSliceCount);
        return 0;
    }
    QString reason;
    const BoxChain chain = CheckBoxChain(*file, &EngineState().nAbortRequested, &reason);
    if (chain.family == Family::None) {
        st.strResultText = reason;
        return 0;
    }
    CheckedChain() = chain;
    if (chain.family == Family::MetaFirst) {
        st.bHeicMetaFirst = 1;
        st.nHeicMetaStart = uint32_t(chain.metaStart);
        st.nHeicIinfOffset = uint32_t(chain.iinfOffset);
    } else {
        st.bHeicMdatFirst = 1;
    }
    st.nHeicCheckResult = 1;
    st.pHeicInFile = std::move(file);
    return 1;
}

// The return value is 0 on every path. The outcome is in the two family flags, of which one is set
// on success and none on failure, and in SampleChain.
int jpg_repair::ReadSampleHeicLayout(const QString& path)
{
    HeicRepairState& st = HeicState();
    // The family comes from the sample alone: a flag an earlier file left
    // must not mix with the sample's.
    st.bHeicMetaFirst = st.bHeicMdatFirst = 0;
    SampleChain() = BoxChain();
    SourceFile f;
    if (!f.Open(path, &st.strResultText))
        return 0;
    QString reason;
    const BoxChain chain = CheckBoxChain(f, &EngineState().nAbortRequested, &reason);
    if (chain.family == Family::None) {
        st.strResultText = QStringLiteral("sample: ") + reason;
        return 0;
    }
    SampleChain() = chain;
    if (chain.family == Family::MetaFirst) {
        st.bHeicMetaFirst = 1;
        st.nSampleMetaStart = uint32_t(chain.metaStart);
        st.nSampleIinfOffset = uint32_t(chain.iinfOffset);
    } else {
        st.bHeicMdatFirst = 1;
    }
    return 0;
}

// Walks the slices without testing layout or boxes, and leaves the layout flags alone. The open
// file is kept even when no slice was found; if opening fails, the count is 0 and pHeicInFile is
// empty.
void jpg_repair::CollectHeicSlices(const QString& path)
{
    HeicRepairState& st = HeicState();
    st.pHeicInFile.reset();
    st.nHeicSliceCount = 0;
    auto file = std::make_unique<SourceFile>();
    if (!file->Open(path, &st.strResultText))
        return;
    strFileName = QFileInfo(path).fileName();
    st.nHeicSliceCount = WalkSlices(*file);
    st.pHeicInFile = std::move(file);
}

// Appends the media-data box to the output whose header is already written, copying the ranges of
// slicePlan in order, then checks that the result decodes. It uses up the shared state: both
// files, the plan and the slice count are gone afterwards, whether it succeeds or not.
bool jpg_repair::WriteHeicSliceData(const QString& outputPath)
{
    HeicRepairState& st = HeicState();
    bool ok = st.bHeaderWritten && st.pHeicOutFile && st.pHeicOutFile->isOpen() && st.pHeicInFile
              && !st.slicePlan.isEmpty() && st.strOutputPath == outputPath;
    if (ok) {
        uint64_t total = 0;
        for (const auto& range : st.slicePlan)
            total += range.second;
        QByteArray header(8, '\0');
        // The 32-bit size includes the 8-byte header. Above that range the size field holds 1 and
        // a 64-bit size follows the type, making the header 16 bytes.
        if (total + 8 > 0xFFFFFFFFull) {
            header.resize(16);
            platform::StoreBE32(header.data(), 1);
            platform::StoreBE64(header.data() + 8, total + 16);
        } else {
            platform::StoreBE32(header.data(), uint32_t(total + 8));
        }
        // The type sits at offset 4 in both header forms.
        std::memcpy(header.data() + 4, "mdat", 4);
        ok = st.pHeicOutFile->write(header) == header.size();
        for (const auto& range : st.slicePlan) {
            for (uint64_t done = 0; ok && done < range.second;) {
                if (EngineState().nAbortRequested.load(std::memory_order_relaxed)) {
                    ok = false;
                    break;
                }
                // Copies at most 1 MiB at a time, which bounds memory and lets an abort take
                // effect between pieces. A range of 2500000 bytes goes out as 1048576, 1048576 and
                // 402848.
                const size_t piece = size_t(std::min<uint64_t>(1 << 20, range.second - done));
                const QByteArray block = st.pHeicInFile->ReadBlock(range.first + done, piece);
                ok = st.pHeicOutFile->write(block) == block.size();
                done += piece;
            }
        }
    }
    if (st.pHeicOutFile) {
        // Closed before the checks below, which open the output again by its path and need all its
        // data written out.
        st.pHeicOutFile->close();
        if (!ok)
            st.pHeicOutFile->remove();
    }
    if (!ok && !outputPath.isEmpty() && QFileInfo(outputPath).isFile() && !st.pHeicOutFile)
        QFile::remove(outputPath);
    st.pHeicOutFile.reset();
    st.pHeicInFile.reset();
    if (st.bHeicMetaFirst)
        st.bHeicMetaFirst = 0;
    else
        st.bHeicMdatFirst = 0;
    st.nHeicSliceCount = 0;
    st.bHeaderWritten = false;
    st.slicePlan.clear();
    // Copied before the reset, because the checks below still need to know whether parameter sets
    // came from a sample.
    const bool fromSample = st.bFromSample;
    st.bFromSample = false;
    // The sample's parameter sets, taken for the photo's lost ones, that
    // do not fit its slices (the slice headers and coded data read with
    // other settings: another QP, other coding tools): no tile of the
    // picture decodes whole. Nothing of the photo is shown, but noise.
    bool everyTile = false;
    const QString damaged = ok ? HeicDamagedPictures(outputPath, &everyTile) : QString();
    // Only a sample-based result with every tile damaged is thrown away. The same damage without a
    // sample keeps the file and is reported.
    if (ok && fromSample && everyTile) {
        QFile::remove(outputPath);
        st.strResultText = QStringLiteral("the sample does not fit this photo: its picture settings are not the "
                                          "photo's (no tile of the picture decodes whole with them)");
        ok = false;
    }
    if (ok) {
        // Registered only after the rejection above, so a deleted file never enters the list.
        EngineState().lstOutputFiles << QFileInfo(outputPath).fileName();
        // Tiles that decode, but not whole: the picture is kept (its other
        // tiles are sound) and the damage named with what is left out.
        st.strDamaged = damaged;
        if (!damaged.isEmpty())
            st.strLeftOut = st.strLeftOut.isEmpty() ? damaged : st.strLeftOut + QStringLiteral("; ") + damaged;
        // The sample's parameter sets, taken for the photo's lost ones:
        // slices coded with other scaling lists decode blocky.
        if (fromSample && HeicDecodesBlocky(outputPath)) {
            const QString settings =
                QStringLiteral("its picture may be decoded with the sample's settings, not its own");
            st.strLeftOut = st.strLeftOut.isEmpty() ? settings : st.strLeftOut + QStringLiteral("; ") + settings;
        }
    }
    return ok;
}
