// The marker walk, the segment lists and order checks, the Huffman table
// matcher and the table library at their own boundaries.
#include "JpegTestUtil.h"
#include "tests/support/TestSupport.h"

#include "photo_repair/jpeg/Hoffmann.h"
#include "photo_repair/jpeg/JpegRepair.h"
#include "photo_repair/jpeg/JpegSegments.h"
#include "photo_repair/quant_tables/QuantMatching.h"
#include "photo_repair/quant_tables/Quantization.h"
#include "photo_repair/quant_tables/Quantization_StandardTables.h"
#include "photo_repair/quant_tables/Quantization_standard_02.h"
#include "photo_repair/quant_tables/Quantization_standard_15_21_50_others.h"
#include "photo_repair/quant_tables/Quantization_standard_3_4_5.h"
#include "photo_repair/quant_tables/Quantization_standard_6_8_9_10_12.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace tst_photo_jpeg_segments {

using namespace JpegTest;

namespace {

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/photo-jpeg/") + name;
}

// Scans a file's bytes as the dispatcher does; the lists stay in the state.
void Scan(const QByteArray& data)
{
    // The directory is static, so all scans share one scan.jpg that each call overwrites; Qt
    // removes it when the process ends.
    static QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/scan.jpg");
    QVERIFY(AgTest::WriteAll(path, data));
    // The engine state is shared by all tests, so the lists of an earlier scan are freed before
    // new nodes are hung on it.
    FreeMarkerLists();
    FreeImageSegmentList();
    RepairEngineState& st = EngineState();
    // The counter starts from zero so that a test comparing it with 1 counts the images of this
    // scan alone.
    st.nEmbeddedImageFound = 0;
    st.nNormalPassRunning = 1;
    JpegInputFile f(QFile::encodeName(path).constData());
    QVERIFY(f.Get());
    // The state only borrows the handle that f holds. It is set back to nullptr below, before f
    // goes out of scope, so no later call finds a stale pointer there.
    st.pJpegFile = f.Get();
    st.llFileSize = f.Size();
    ScanJpegMarkers(0);
    st.pJpegFile = nullptr;
    st.nNormalPassRunning = 0;
}

QString Markers()
{
    QStringList names;
    // A node keeps the marker as its two file bytes read little-endian: 0xFF in the low byte, the
    // code in the high one. For APP0 that is 0xE0FF, and the shift by 8 leaves E0.
    for (JpegSegmentNode* n = EngineState().pFileSegHead; n; n = n->next)
        names << QString::number(n->marker >> 8, 16).toUpper();
    return names.join(QLatin1Char(' '));
}

int StuffCount()
{
    int n = 0;
    // Each node stands for one recorded place in the scan data, so an undamaged photo gives 0.
    for (JpegOffsetNode* p = EngineState().pStuffHead; p; p = p->next)
        ++n;
    return n;
}

QByteArray Bytes(const uint8_t* p, size_t n)
{
    // This QByteArray constructor copies the bytes, so the result stays valid when the engine
    // overwrites its buffer.
    return QByteArray(reinterpret_cast<const char*>(p), int(n));
}

// Builds a complete DHT segment. Each pair is the byte of table class and identifier, then the
// sixteen counts and the symbols.
QByteArray DhtSegment(const QVector<QPair<uint8_t, QByteArray>>& tables)
{
    QByteArray body;
    for (const auto& t : tables)
        body.append(char(t.first)).append(t.second);
    QByteArray seg("\xFF\xC4", 2);
    // The length is big-endian and counts its own two bytes but not the marker. For K3 alone the
    // body is 1 + 28 bytes, so the field is 31 and the whole segment 33 bytes; with all four
    // tables the field is 418 and the segment 420 bytes.
    seg.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF)).append(body);
    return seg;
}

// Each constant holds sixteen counts and then the symbols, without the class and identifier byte.
// The first symbol is therefore at index 16, which the row with swapped symbols relies on.
const QByteArray K3 = Bytes(kAnnexK3DcLuminance, sizeof kAnnexK3DcLuminance);
const QByteArray K4 = Bytes(kAnnexK4DcChrominance, sizeof kAnnexK4DcChrominance);
const QByteArray K5 = Bytes(kAnnexK5AcLuminance, sizeof kAnnexK5AcLuminance);
const QByteArray K6 = Bytes(kAnnexK6AcChrominance, sizeof kAnnexK6AcChrominance);

// Runs the matcher on a segment the way the rebuild does.
void Match(const QByteArray& seg, int dhtSegments)
{
    RepairEngineState& st = EngineState();
    st.nDhtSegments = dhtSegments;
    // A segment with fewer tables sets fewer offsets, so those of an earlier call are cleared
    // first.
    std::memset(st.anDhtTableOffset, 0, sizeof st.anDhtTableOffset);
    // The first table's symbols begin at 21: marker 2, length 2, class and identifier 1, counts
    // 16. Adding the sum of its counts gives the start of the second table, 21 + 12 = 33 when the
    // first is K3.
    int off = 21;
    for (int i = 1; i <= 16; ++i)
        off += uint8_t(seg[4 + i]);
    // Up to three tables behind the first are noted, each only if its 17 bytes of identifier and
    // counts lie within the segment. For K3, K5, K4, K6 the offsets are 33, 212 and 241; for a
    // single table none is set.
    for (int i = 0; i < 3 && off + 17 <= seg.size(); ++i) {
        st.anDhtTableOffset[i] = off;
        std::memcpy(st.abDhtCounts[i], seg.constData() + off, 17);
        int sum = 0;
        for (int k = 1; k <= 16; ++k)
            sum += uint8_t(seg[off + k]);
        // The next table starts behind this one's 17 leading bytes and its symbols, one symbol per
        // code counted: 17 + 162 = 179 bytes for an AC table of Annex K.
        off += 17 + sum;
    }
    Hoffmann h;
    // The matcher gets the first 29 bytes: the 21 up to the first table's symbols and eight
    // symbols. A shorter segment is copied as far as it goes, and the size passed on is the
    // shorter one.
    uint8_t head[29] = {};
    std::memcpy(head, seg.constData(), size_t(std::min(29, int(seg.size()))));
    h.MatchStandardTables(head, size_t(std::min(29, int(seg.size()))),
                          uint32_t((uint8_t(seg[2]) << 8) | uint8_t(seg[3])));
}

QByteArray Chosen()
{
    const RepairEngineState& st = EngineState();
    // With a length of 0 this gives an empty array, which is how the tests express that no segment
    // was chosen.
    return Bytes(st.abStdDht, size_t(st.nStdDhtLength));
}

QByteArray Values(const QuantValues& v)
{
    // A quantization table has 64 values, here one byte each.
    return Bytes(v.data(), 64);
}

// Sets up the library's inputs for a segment of the given shape from tables.
void SetTables(int length, int segments, int index, const QVector<QByteArray>& tables)
{
    RepairEngineState& st = EngineState();
    // Slots without a table stay zero, so a row with two tables does not see the third table of
    // the row before it.
    std::memset(st.abDqtPrefix, 0, sizeof st.abDqtPrefix);
    std::memset(st.abDqtFull, 0, sizeof st.abDqtFull);
    for (int t = 0; t < tables.size(); ++t) {
        // Each table goes in twice, as its first 25 values and as all 64. Every array passed in
        // must therefore hold at least 64 bytes.
        std::memcpy(st.abDqtPrefix[t], tables[t].constData(), 25);
        std::memcpy(st.abDqtFull[t], tables[t].constData(), 64);
    }
    st.nDqtLength = length;
    st.nDqtSegments = segments;
    st.nDqtRebuilt = index;
    st.nDqtPatched = st.nDqt3Patched = 0;
    // The flag starts as not found, so a 0 after the call can only come from the library having
    // found a match.
    st.nStdDqtNotFound = 1;
}

// Zeroes the values from the given index on and by default the whole table. The array is taken by
// value, so the caller's table stays whole. Lost(t, 30) leaves the 25-byte prefix complete, while
// Lost(t, 20) also clears its last five values.
QByteArray Lost(QByteArray t, int from = 0)
{
    for (int i = from; i < 64; ++i)
        t[i] = 0;
    return t;
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the ending _data, or once
// if there is none. The tests reach the engine through the one state of EngineState(), so each
// must set up the part of it that it reads.
class TestPhotoJpegSegments : public QObject {
    Q_OBJECT

private slots:
    void walkOfWellFormedPhotos_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("markers");
        // The sum of the embedded-image marks over all nodes. A thumbnail found whole gives two,
        // one for its start and one for its end.
        QTest::addColumn<int>("app1Marks");
        QTest::newRow("cjpeg") << "std.jpg"
                               << "D8 E0 DB DB C0 C4 C4 C4 C4 DA D9" << 0;
        QTest::newRow("EXIF thumbnail") << "exif.jpg"
                                        << "D8 E0 E1 DB DB C0 C4 C4 C4 C4 DA D9" << 2;
        // DD is the segment that defines the restart interval. The restart markers within the scan
        // data must neither appear in the list nor be recorded as stray bytes, which the stuff
        // count of 0 checks.
        QTest::newRow("restart markers") << "restart.jpg"
                                         << "D8 E0 DB DB C0 C4 C4 C4 C4 DD DA D9" << 0;
    }

    void walkOfWellFormedPhotos()
    {
        QFETCH(QString, file);
        QFETCH(QString, markers);
        QFETCH(int, app1Marks);
        Scan(AgTest::ReadAll(Fixture(file)));
        QCOMPARE(EngineState().nMultiImageScan, 0);
        QCOMPARE(Markers(), markers);
        QCOMPARE(StuffCount(), 0);
        QCOMPARE(CheckFileSegmentOrder(0), 1);
        int marks = 0;
        // The marks are summed over the whole list, so a mark set on a node other than the APP1
        // segment would also be noticed.
        for (JpegSegmentNode* n = EngineState().pFileSegHead; n; n = n->next)
            marks += n->countApp1;
        QCOMPARE(marks, app1Marks);
        if (app1Marks) {
            const QByteArray thumb = AgTest::ReadAll(Fixture(QStringLiteral("exif-thumbnail.jpg")));
            const QByteArray data = AgTest::ReadAll(Fixture(file));
            // The expected markers of this row begin D8 E0 E1, so the third node is the APP1
            // segment. The comparison of the marker list above has to come first, or this step
            // could follow a null pointer.
            JpegSegmentNode* app1 = EngineState().pFileSegHead->next->next;
            // EmbeddedStart counts from the start of the file and not of the segment, so its value
            // can index the file's bytes directly.
            QCOMPARE(data.mid(int(app1->EmbeddedStart(0)), int(app1->EmbeddedLength(0))), thumb);
            QCOMPARE(EngineState().nEmbeddedImageFound, 1);
        }
        FreeMarkerLists();
    }

    // A length that leads to no marker is not followed: the walk goes on past
    // the segment's marker and still finds the tables and the scan.
    void lengthThatLeadsNowhere_data()
    {
        QTest::addColumn<QString>("file");
        // The bits to flip in the APP0 length. A length of 16 becomes 16400 with 0x4000 and 24
        // with 0x0008, which then points eight bytes into the segment that follows.
        QTest::addColumn<int>("lengthXor");
        QTest::newRow("into the scan data") << "q92-444.jpg" << 0x4000;
        QTest::newRow("past the end of the file") << "std.jpg" << 0x4000;
        QTest::newRow("into the middle of a table") << "std.jpg" << 0x0008;
    }

    void lengthThatLeadsNowhere()
    {
        QFETCH(QString, file);
        QFETCH(int, lengthXor);
        QByteArray data = AgTest::ReadAll(Fixture(file));
        const int at = FindSegment(data, 0xE0);
        // The offset is that of the 0xFF byte, so the length field lies at 2 and 3 behind it, high
        // byte first.
        const int L = ((uint8_t(data[at + 2]) << 8) | uint8_t(data[at + 3])) ^ lengthXor;
        data[at + 2] = char(L >> 8);
        data[at + 3] = char(L & 0xFF);
        Scan(data);
        // The list equals that of the undamaged photo: the segment with the wrong length stays in
        // it, and no table behind it is skipped.
        QCOMPARE(Markers(), QStringLiteral("D8 E0 DB DB C0 C4 C4 C4 C4 DA D9"));
        QCOMPARE(CheckFileSegmentOrder(0), 1);
        FreeMarkerLists();
    }

    // An EXIF segment whose length runs past it ends behind its TIFF data,
    // at the segment from which the photo's segments lead to its scan; the
    // walk takes it with that length and goes on there. A whole segment keeps
    // its length, also when a picture with tables of its own lies behind its
    // TIFF data.
    void exifSegmentEnd_data()
    {
        QTest::addColumn<int>("growth");    // added to the length field; -1: set to 65520
        QTest::addColumn<bool>("embedded"); // a photo's header put behind the TIFF data
        QTest::newRow("whole") << 0 << false;
        QTest::newRow("300 bytes too long") << 300 << false;
        QTest::newRow("65520") << -1 << false;
        QTest::newRow("one byte too long") << 1 << false;
        QTest::newRow("whole, a header behind the TIFF data") << 0 << true;
        QTest::newRow("300 bytes too long, a header behind the TIFF data") << 300 << true;
    }

    void exifSegmentEnd()
    {
        QFETCH(int, growth);
        QFETCH(bool, embedded);
        QByteArray data = AgTest::ReadAll(Fixture(QStringLiteral("exif.jpg")));
        int at = -1;
        // Only the first E1 segment is taken; the condition on the offset keeps a later one from
        // replacing it.
        for (const Segment& s : HeaderSegments(data))
            if (s.marker == 0xE1 && at < 0)
                at = s.offset;
        QVERIFY(at >= 0);
        // L counts its own two bytes but not the marker, so the segment ends at offset + 2 + L.
        // The expected ends below are formed the same way.
        int L = (uint8_t(data[at + 2]) << 8) | uint8_t(data[at + 3]);
        if (embedded) {
            // The tables, frame and scan header of another photo, inside the segment.
            const QByteArray other = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
            const int from = FindSegment(other, 0xDB), sos = FindSegment(other, 0xDA);
            // The scan header of a three-component photo has 14 bytes: the marker and a length of
            // 12. The copy thus runs from the first quantization table to the end of that header
            // and takes no scan data.
            const QByteArray header = other.mid(from, sos + 14 - from);
            // The bytes go in at the very end of the segment, and the length is raised by their
            // number. The enlarged segment is therefore still whole, and the growth is applied to
            // it only afterwards.
            data.insert(at + 2 + L, header);
            L += header.size();
            data[at + 2] = char(L >> 8);
            data[at + 3] = char(L & 0xFF);
        }
        // A copy from before the length is damaged; it shows what the segment's bytes should be
        // once the length is put right.
        const QByteArray whole = data;
        // 65520 is close to the most that the two-byte field can hold, 65535.
        const int claimed = growth < 0 ? 65520 : L + growth;
        data[at + 2] = char(claimed >> 8);
        data[at + 3] = char(claimed & 0xFF);

        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/exif.jpg");
        QVERIFY(AgTest::WriteAll(path, data));
        JpegInputFile f(QFile::encodeName(path).constData());
        JpegByteReader in(f.Get(), f.Size());
        // -1 means that the segment has no other end than its own length gives, so it is expected
        // exactly where the length was left alone.
        QCOMPARE(ExifSegmentEnd(in, at), growth == 0 ? int64_t(-1) : int64_t(at + 2 + L));
        const std::vector<uint8_t> kept = KeptApp1Bytes(in, at, 2 + L);
        // The file holds the claimed length and the copy the true one, so equality also shows that
        // the kept bytes carry a corrected length field.
        QCOMPARE(Bytes(kept.data(), kept.size()), whole.mid(at, 2 + L));

        Scan(data);
        JpegSegmentNode* app1 = EngineState().pFileSegHead;
        while (app1 && app1->marker != kMarkerAPP1)
            app1 = app1->next;
        QVERIFY(app1);
        // The node carries the true length and not the one in the file, in the damaged rows as
        // well.
        QCOMPARE(int(app1->length), L);
        QCOMPARE(CheckFileSegmentOrder(0), 1);
        FreeMarkerLists();
    }

    // A Photoshop segment (IPTC data) or a comment whose length leads nowhere
    // ends behind its data: behind its last whole resource, at the first
    // 0xFF byte behind a comment's text, each where the photo's segments lead
    // to its scan; the walk takes it with that length and goes on there. A
    // length that holds, or a comment whose bytes hold a 0xFF that is no
    // such marker (two bytes that only look like a comment's marker), has no
    // other end.
    void damagedSegmentEnd_data()
    {
        QTest::addColumn<int>("marker");
        // A negative growth makes the segment end inside its own data, a positive one inside what
        // follows it.
        QTest::addColumn<int>("growth");   // added to the length field
        QTest::addColumn<bool>("strayFF"); // the payload's first byte made 0xFF
        QTest::addColumn<bool>("found");   // the end behind its data is found
        QTest::newRow("Photoshop, whole") << 0xED << 0 << false << false;
        QTest::newRow("Photoshop, 100 bytes too long") << 0xED << 100 << false << true;
        QTest::newRow("Photoshop, 20 bytes short") << 0xED << -20 << false << true;
        QTest::newRow("comment, whole") << 0xFE << 0 << false << false;
        QTest::newRow("comment, 40 bytes too long") << 0xFE << 40 << false << true;
        QTest::newRow("comment, 3 bytes short") << 0xFE << -3 << false << true;
        QTest::newRow("comment marker in other data, 40 bytes too long") << 0xFE << 40 << true << false;
    }

    void damagedSegmentEnd()
    {
        QFETCH(int, marker);
        QFETCH(int, growth);
        QFETCH(bool, strayFF);
        QFETCH(bool, found);
        QByteArray data = AgTest::ReadAll(Fixture(QStringLiteral("camera.jpg")));
        const int at = FindSegment(data, uint8_t(marker));
        QVERIFY(at >= 0);
        const int L = (uint8_t(data[at + 2]) << 8) | uint8_t(data[at + 3]);
        data[at + 2] = char((L + growth) >> 8);
        data[at + 3] = char((L + growth) & 0xFF);
        // The first payload byte lies at 4, behind the marker and the length. With 0xFF there, the
        // first such byte behind the marker is not where the photo goes on, so no end may be
        // reported.
        if (strayFF)
            data[at + 4] = char(0xFF);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/camera.jpg");
        QVERIFY(AgTest::WriteAll(path, data));
        JpegInputFile f(QFile::encodeName(path).constData());
        JpegByteReader in(f.Get(), f.Size());
        // The expected end is computed from the length read before the damage, so the search has
        // to arrive at the original boundary exactly.
        QCOMPARE(DamagedLengthSegmentEnd(in, at), found ? int64_t(at + 2 + L) : int64_t(-1));
        if (!found)
            return;
        Scan(data);
        JpegSegmentNode* node = EngineState().pFileSegHead;
        // The node's marker has the code in the high byte, so a comment is looked up as 0xFEFF and
        // a Photoshop segment as 0xEDFF.
        while (node && node->marker != uint16_t(0xFF | marker << 8))
            node = node->next;
        QVERIFY(node);
        QCOMPARE(int(node->length), L);
        QCOMPARE(CheckFileSegmentOrder(0), 1);
        FreeMarkerLists();
    }

    // The multi-picture index of a phone's photo, in either byte order, and
    // damaged: an entry table that runs past the segment, a count of none
    // or of more pictures than the table holds, a wrong signature. A
    // damaged one is no index (nothing is read past the segment).
    void multiPictureIndex_data()
    {
        QTest::addColumn<bool>("bigEndian");
        // 0 leaves the index whole. 1 moves the entry table, 2 and 3 write a wrong count of
        // pictures, 4 alters the signature and 5 the segment's length.
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("read");
        QTest::newRow("big-endian") << true << 0 << true;
        QTest::newRow("little-endian") << false << 0 << true;
        QTest::newRow("entry table past the segment") << true << 1 << false;
        QTest::newRow("no pictures") << true << 2 << false;
        QTest::newRow("more pictures than entries") << false << 3 << false;
        QTest::newRow("no MPF signature") << true << 4 << false;
        QTest::newRow("segment length past the file") << true << 5 << false;
    }

    void multiPictureIndex()
    {
        QFETCH(bool, bigEndian);
        QFETCH(int, damage);
        QFETCH(bool, read);
        // Appends the low bytes of v in the chosen byte order. 0xB000 in two bytes becomes B0 00
        // in big-endian and 00 B0 in little-endian.
        auto put = [&](QByteArray& b, int bytes, uint32_t v) {
            for (int i = 0; i < bytes; ++i)
                b += char(bigEndian ? v >> (8 * (bytes - 1 - i)) : v >> (8 * i));
        };
        QByteArray ifd;
        // The directory holds three entries of twelve bytes: tag, type, count, and a value or an
        // offset. With this count of 2 bytes and the final link of 4 it takes 2 + 36 + 4 = 42
        // bytes.
        put(ifd, 2, 3);
        // The version, the count of pictures and where their entries lie.
        put(ifd, 2, 0xB000);
        put(ifd, 2, 7);
        put(ifd, 4, 4);
        // Four bytes fit the entry's value field, so the version stands there itself and not an
        // offset to it.
        ifd += "0100";
        put(ifd, 2, 0xB001);
        put(ifd, 2, 4);
        put(ifd, 4, 1);
        // The table below has room for two pictures, so a count of 3 asks for one more than its 32
        // bytes hold.
        put(ifd, 4, damage == 2 ? 0 : damage == 3 ? 3 : 2);
        put(ifd, 2, 0xB002);
        put(ifd, 2, 7);
        put(ifd, 4, 32);
        // Offsets count from the byte-order mark: 8 bytes of header and 42 of directory put the
        // entries at 50. They end at 82, where the segment ends too; from 60 the table would run
        // to 92, ten bytes too far.
        put(ifd, 4, damage == 1 ? 60 : 50);
        // The link to a next directory; 0 means that there is none.
        put(ifd, 4, 0);
        // Each picture's attribute, size, offset and two dependent entries.
        QByteArray entries;
        // A picture's entry takes 16 bytes. The two dependent entries are 16-bit numbers, written
        // here as one 32-bit zero, which is the same bytes in either order.
        for (const uint32_t v : {0x20030000u, 5000u, 0u, 0u, 0u, 1200u, 4800u, 0u})
            put(entries, 4, v);
        // The size is given explicitly because the mark contains a zero byte, at which a plain
        // string would end. The 8 appended next is the directory's offset, directly behind this
        // header.
        QByteArray header = bigEndian ? QByteArray("MM\0*", 4) : QByteArray("II*\0", 4);
        put(header, 4, 8);
        const QByteArray body = QByteArray(damage == 4 ? "MPX\0" : "MPF\0", 4) + header + ifd + entries;
        QByteArray data = QByteArray("\xFF\xD8\xFF\xE2", 4);
        // The true length is 88: its own two bytes, the signature's 4, the header's 8, the
        // directory's 42 and the entries' 32. The whole file has 94 bytes, so 4000 leads far
        // beyond its end.
        const int length = damage == 5 ? 4000 : body.size() + 2;
        data += char(length >> 8);
        data += char(length);
        data += body + QByteArray("\xFF\xD9", 2);

        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/mpf.jpg");
        QVERIFY(AgTest::WriteAll(path, data));
        JpegInputFile f(QFile::encodeName(path).constData());
        JpegByteReader in(f.Get(), f.Size());
        MultiPictureIndex index;
        // The segment starts at 2, behind the SOI, and the size passed includes the two marker
        // bytes that the length field leaves out.
        QCOMPARE(ReadMultiPictureIndex(in, 2, length + 2, &index), read);
        if (!read)
            return;
        // The byte-order mark lies at 10: SOI 2, marker 2, length 2, signature 4.
        QCOMPARE(index.llHeader, int64_t(10));
        QCOMPARE(index.bBigEndian, bigEndian);
        QCOMPARE(int(index.entries.size()), 2);
        QCOMPARE(index.entries[0].nAttribute, 0x20030000u);
        QCOMPARE(index.entries[0].llSize, int64_t(5000));
        QCOMPARE(index.entries[1].llSize, int64_t(1200));
        // The offset is returned as it is stored, without the header's position of 10 added.
        QCOMPARE(index.entries[1].llOffset, int64_t(4800));
    }

    void strayBytesInScanData_data()
    {
        // The first word is a whole comment with a length of 4, its two letters and a marker
        // behind it. Its literal is split before the letters because a and b are hex digits and
        // would otherwise be read as part of the escape.
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<int>("recorded");
        // (A known marker belongs to the data where its segment fits: a
        // comment whose length leads to the next marker.)
        QTest::newRow("FF FE, a comment ending at a marker") << QByteArray("\xFF\xFE\x00\x04" "ab" "\xFF\xD9", 8) << 0;
        QTest::newRow("FF C4, a known marker whose length leads nowhere") << QByteArray("\xFF\xC4", 2) << 1;
        QTest::newRow("FF DA, a scan header whose length fits no components") << QByteArray("\xFF\xDA", 2) << 1;
        QTest::newRow("FF 12") << QByteArray("\xFF\x12", 2) << 1;
        QTest::newRow("FF D8") << QByteArray("\xFF\xD8", 2) << 1;
    }

    void strayBytesInScanData()
    {
        QFETCH(QByteArray, word);
        QFETCH(int, recorded);
        QByteArray data = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        const int sos = FindSegment(data, 0xDA);
        // 200 bytes behind the SOS marker is well past the scan header's 14 bytes, so the word
        // falls into the coded data.
        const int at = sos + 200;
        // Two bytes are replaced by the whole word, so the eight-byte comment also lengthens the
        // file by six.
        data.replace(at, 2, word);
        Scan(data);
        QCOMPARE(StuffCount(), recorded);
        // The recorded value is the distance from the SOS marker and not a file offset, so 200 is
        // expected.
        if (recorded)
            QCOMPARE(int(EngineState().pStuffHead->value), at - sos);
        FreeMarkerLists();
    }

    void runsOfImages()
    {
        const QByteArray one = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        Scan(one + one + one);
        QCOMPARE(EngineState().nMultiImageScan, 1);
        // In a run the list has one node per image, its SOI, and not the segments within the
        // images.
        QCOMPARE(Markers(), QStringLiteral("D8 D8 D8"));
        int k = 0;
        // Image k starts at k times the size of one copy and is exactly that long, so the images
        // adjoin without a gap or an overlap.
        for (JpegSegmentNode* n = EngineState().pFileSegHead; n; n = n->next, ++k) {
            QCOMPARE(n->EmbeddedStart(0), int64_t(k) * one.size());
            QCOMPARE(n->EmbeddedLength(0), int64_t(one.size()));
        }
        // Two images without EOI at the end: a run as well; one image: a photo.
        Scan(one + one + QByteArray("xx"));
        QCOMPARE(EngineState().nMultiImageScan, 1);
        Scan(one + QByteArray("xx"));
        QCOMPARE(EngineState().nMultiImageScan, 0);
        // Ten other bytes in front of the SOI: a file that does not begin with a photo gives no
        // list at all, although a whole photo follows.
        Scan(QByteArray(10, 'g') + one);
        QVERIFY(EngineState().pFileSegHead == nullptr);
        FreeMarkerLists();
    }

    void runOfImagesGivesNumberedOutputs()
    {
        const QByteArray one = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        const QByteArray small = AgTest::ReadAll(Fixture(QStringLiteral("thumb.jpg")));
        QTemporaryDir dir;
        const QString in = dir.path() + QStringLiteral("/run.jpg");
        // Each picture is in the file twice, so the expected list shows both that a repeated small
        // image is saved once and that the second photo adds no output.
        QVERIFY(AgTest::WriteAll(in, one + small + one + small));
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/out")));
        // The list is cleared so that it holds the names from this repair alone when it is
        // compared.
        EngineState().lstOutputFiles.clear();
        const JpegRepairResult r = RepairJpegSource(in, dir.path() + QStringLiteral("/out"));
        QVERIFY(r.bMainInvalid);
        // The smaller image is numbered, once, and saved as it is; the copies
        // of the photo are no thumbnails: the photo, at the start of the
        // file, comes out of the header repair under the file's own name.
        QCOMPARE(EngineState().lstOutputFiles,
                 QStringList({QStringLiteral("/run_[T1].jpg"), QStringLiteral("/run.jpg")}));
        QCOMPARE(AgTest::ReadAll(dir.path() + QStringLiteral("/out/Thumbnail Repaired/run_[T1].jpg")), small);
        // The photo is compared by what Djpeg gives for the two files and not byte for byte, since
        // the repair may write a different header around the same picture.
        QVERIFY(Djpeg(dir.path() + QStringLiteral("/out/run.jpg")) == Djpeg(Fixture(QStringLiteral("std.jpg"))));
    }

    void segmentOrderCheck_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("expected");
        // SOI, APP0, two one-table DQTs, SOF0 whose third component uses table 1, DHT, SOS.
        const QByteArray dqt("\xFF\xDB\x00\x43\x00", 5);
        // A one-table DQT has the length 0x43 = 67: the field's 2 bytes, 1 for the identifier and
        // 64 values.
        const QByteArray dqtBody = QByteArray(64, '\x01');
        const QByteArray dqt1 = QByteArray("\xFF\xDB\x00\x43\x01", 5) + dqtBody;
        // The frame header describes 16 x 16 pixels and three components of three bytes each:
        // identifier, sampling, quantization table. The very last byte, index 18, is thus the
        // third component's table.
        const QByteArray sof("\xFF\xC0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
        // Only the table for luminance DC is defined, while the scan header names others too. The
        // first row expects 1 all the same, so this check does not ask for every Huffman table a
        // scan names.
        const QByteArray dht = DhtSegment({{0x00, K3}});
        const QByteArray sos("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14);
        const QByteArray app0("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
        QTest::newRow("two one-table DQTs, selector 1") << app0 + dqt + dqtBody + dqt1 + sof + dht + sos << 1;
        // The frame names table 1, but table 0 is the only one defined, so the check must refuse
        // the header.
        QTest::newRow("one one-table DQT, selector 1") << app0 + dqt + dqtBody + sof + dht + sos << 0;
        // Without DHT the standard tables are taken, as decoders do.
        QTest::newRow("no DHT") << app0 + dqt + dqtBody + dqt1 + sof + sos << 1;
        QByteArray sof2 = sof;
        sof2[18] = 2; // the third component uses table 2
        const QByteArray dqt2 = QByteArray("\xFF\xDB\x00\x43\x02", 5) + dqtBody;
        QTest::newRow("three one-table DQTs, selector 2") << app0 + dqt + dqtBody + dqt1 + dqt2 + sof2 + dht + sos << 1;
        // The same selector passes with three one-table segments and is refused with four; the
        // fourth here repeats identifier 2.
        QTest::newRow("four one-table DQTs, selector 2")
            << app0 + dqt + dqtBody + dqt1 + dqt2 + dqt2 + sof2 + dht + sos << 0;
        QTest::newRow("no SOS") << app0 + dqt + dqtBody + dqt1 + sof + dht << 0;
    }

    void segmentOrderCheck()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, expected);
        // The bytes 0x55 stand in for scan data. None is 0xFF, so the next marker found is the EOI
        // at the end.
        Scan(QByteArray("\xFF\xD8", 2) + header + QByteArray(64, '\x55') + QByteArray("\xFF\xD9", 2));
        QCOMPARE(CheckFileSegmentOrder(0), expected);
        // With the argument 1 the check refuses every row, also those that pass with 0.
        QCOMPARE(CheckFileSegmentOrder(1), 0);
        FreeMarkerLists();
    }

    // The search of an APP1 segment for embedded images.
    void embeddedImageSearch_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("lengthDelta"); // added to the APP1 length field
        QTest::addColumn<int>("marks");
        // The length the node must report; 0 is expected where the claimed length leads out of the
        // file.
        QTest::addColumn<int>("nodeLength"); // -1: the segment's own
        const QByteArray dht = DhtSegment({{0x00, K3}});
        // The image has 39 bytes: SOI 2, the DHT segment 33, two bytes of data and EOI 2.
        const QByteArray image = QByteArray("\xFF\xD8", 2) + dht + QByteArray("\x11\x22\xFF\xD9", 4);
        QByteArray tooLong = dht;
        // 0x01A3 is 419, one more than the 418 of a segment with all four tables of Annex K. The
        // start in front of it must then not count as an image, so no mark is expected.
        tooLong[2] = 0x01; // length 419
        tooLong[3] = char(0xA3);
        QTest::newRow("complete image") << QByteArray("Exif\0\0", 6) + image << 0 << 2 << -1;
        QTest::newRow("DHT of length 419 after the SOI")
            << QByteArray("Exif\0\0", 6) + QByteArray("\xFF\xD8", 2) + tooLong.left(30) + QByteArray("\xFF\xD9", 2) << 0
            << 0 << -1;
        // An end marker with no start before it is passed over; the marks are those of the image
        // behind it.
        QTest::newRow("EOI before any start") << QByteArray("\xFF\xD9 ", 3) + image << 0 << 2 << -1;
        // A start whose end never comes leaves a single mark, so the embedded length is not
        // checked for this row.
        QTest::newRow("start without end") << QByteArray("\xFF\xD8", 2) + dht << 0 << 1 << -1;
        // The payload is still searched and both marks are set, although the node's length becomes
        // 0.
        QTest::newRow("length past the end of the file") << QByteArray("Exif\0\0", 6) + image << 30000 << 2 << 0;
    }

    void embeddedImageSearch()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, lengthDelta);
        QFETCH(int, marks);
        QFETCH(int, nodeLength);
        const int L = payload.size() + 2 + lengthDelta;
        QByteArray app1("\xFF\xE1", 2);
        app1.append(char(L >> 8)).append(char(L & 0xFF)).append(payload);
        const QByteArray photo = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        // The segment goes in directly behind the SOI, which makes it the second node of the list.
        Scan(photo.left(2) + app1 + photo.mid(2));
        JpegSegmentNode* node = EngineState().pFileSegHead->next;
        QCOMPARE(int(node->marker), int(kMarkerAPP1));
        QCOMPARE(int(node->countApp1), marks);
        QCOMPARE(int(node->length), nodeLength < 0 ? L : nodeLength);
        if (marks == 2) {
            QCOMPARE(EngineState().nEmbeddedImageFound, 1);
            QCOMPARE(node->EmbeddedLength(0), int64_t(2 + 33 + 4)); // SOI, the DHT segment, data, EOI
        }
        FreeMarkerLists();
    }

    // The walks pass over the bytes between markers by a search of the
    // reader's windows (64 KiB each): a byte is found in any window, at a
    // window's first and last byte too, and never outside [pos, end) or
    // the file.
    void readerFindsBytesAcrossItsWindows()
    {
        const int64_t kWindow = 65536;
        QByteArray data(int(3 * kWindow + 100), '\0');
        // The marks lie in the first window, on its last byte, on the second window's first byte,
        // and inside the third. The second window holds nothing else of this value, so a search
        // from its second byte has to cross it.
        const int64_t marks[] = {10, kWindow - 1, kWindow, 2 * kWindow + 7};
        for (const int64_t at : marks)
            data[int(at)] = char(0xFF);
        data[int(kWindow + 5)] = char(0xFE);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/find.bin");
        QVERIFY(AgTest::WriteAll(path, data));
        JpegInputFile f(QFile::encodeName(path).constData());
        QVERIFY(f.Get());
        JpegByteReader in(f.Get(), f.Size());
        const int64_t size = f.Size();
        struct Case {
            // A search that finds nothing returns its end as it was given, even when that lies
            // past the file; the rows with size + 500 and size + 20 depend on this.
            int64_t pos, end, found;
        };
        const Case cases[] = {
            {0, size, 10},
            {-5, size, 10},                        // before the file: from its first byte
            {11, size, kWindow - 1},               // a window's last byte
            {kWindow - 1, size, kWindow - 1},      // at pos itself
            {kWindow + 1, size, 2 * kWindow + 7},  // over a whole window's zeros
            {11, kWindow - 1, kWindow - 1},        // end is not searched
            {2 * kWindow + 8, size, size},         // none up to the end of the file
            {2 * kWindow + 8, size + 500, size + 500}, // nor past it
            {size + 10, size + 20, size + 20},
            {20, 10, 10},                          // an empty range
        };
        // Each search runs twice, once with the reader last used at the end of the file and once
        // at its start, since the answer must not depend on which window is loaded.
        for (const Case& c : cases) {
            // Windows held before the search move with it: from the last one first.
            in.Byte(size - 1);
            QCOMPARE(in.Find(c.pos, c.end, 0xFF), c.found);
            in.Byte(0);
            QCOMPARE(in.Find(c.pos, c.end, 0xFF), c.found);
        }
        // A search for another value must pass over all the 0xFF bytes in front of it.
        QCOMPARE(in.Find(0, size, 0xFE), kWindow + 5);
    }

    void typicalHuffmanTablesAreCjpegs()
    {
        // cjpeg writes the typical tables, one per segment.
        const QByteArray d = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        QVector<QByteArray> segs;
        // The offset and size of a header segment cover its marker and length field, so the pieces
        // can be compared with what DhtSegment builds.
        for (const Segment& s : HeaderSegments(d))
            if (s.marker == 0xC4)
                segs.append(d.mid(s.offset, s.size));
        QCOMPARE(segs.size(), 4);
        // In the identifier byte the high half is the class, 0 for DC and 1 for AC, and the low
        // half the table's number. The order is luminance DC and AC, then chrominance DC and AC.
        QCOMPARE(segs[0], DhtSegment({{0x00, K3}}));
        QCOMPARE(segs[1], DhtSegment({{0x10, K5}}));
        QCOMPARE(segs[2], DhtSegment({{0x01, K4}}));
        QCOMPARE(segs[3], DhtSegment({{0x11, K6}}));
        for (const QByteArray& s : segs)
            QVERIFY(!IsImpossibleDhtSegment(reinterpret_cast<const uint8_t*>(s.constData()), size_t(s.size())));
    }

    void huffmanMatching_data()
    {
        QTest::addColumn<QByteArray>("segment");
        QTest::addColumn<int>("dhtSegments");
        QTest::addColumn<QByteArray>("expected"); // empty: no segment chosen
        const QByteArray usual = DhtSegment({{0x00, K3}, {0x10, K5}, {0x01, K4}, {0x11, K6}});
        QByteArray damagedSymbols = usual;
        // The symbols of K5 take up 50 to 211 of this segment and those of K6 258 to 419, so 200
        // and 300 damage one AC table each and leave all counts as they were.
        damagedSymbols[200] = char(0x77);
        damagedSymbols[300] = char(0x33);
        const QByteArray ordered = DhtSegment({{0x00, K3}, {0x01, K4}, {0x10, K5}, {0x11, K6}});
        QByteArray k3Swapped = K3;
        // Indexes 16 and 17 are the first two symbols. The counts stay right, so this row shows
        // that the symbols of a lone DC table take part in the decision.
        k3Swapped[16] = 1;
        k3Swapped[17] = 0;
        QTest::newRow("418, AC symbols damaged, 1 segment") << damagedSymbols << 1 << usual;
        QTest::newRow("418, AC symbols damaged, 2 segments") << damagedSymbols << 2 << usual;
        QTest::newRow("K.3 K.4 K.5 K.6 order, 1 segment") << ordered << 1 << ordered;
        // The same bytes give another answer than in the row above: with two DHT segments in the
        // file the usual order of tables is chosen, not the one found.
        QTest::newRow("K.3 K.4 K.5 K.6 order, 2 segments") << ordered << 2 << usual;
        QTest::newRow("31 with symbols 1 0") << DhtSegment({{0x00, k3Swapped}}) << 4 << QByteArray();
        QTest::newRow("single K.4") << DhtSegment({{0x01, K4}}) << 4 << DhtSegment({{0x01, K4}});
        QTest::newRow("single K.6") << DhtSegment({{0x11, K6}}) << 4 << DhtSegment({{0x11, K6}});
        QTest::newRow("no candidates of length 100")
            << DhtSegment({{0x10, QByteArray(16, 0).append(char(0))}}) << 4 << QByteArray();
    }

    void huffmanMatching()
    {
        QFETCH(QByteArray, segment);
        QFETCH(int, dhtSegments);
        QFETCH(QByteArray, expected);
        // An earlier choice can outlive a failed match, as huffmanKeepRule shows, so the result of
        // the row before is removed first.
        EngineState().nStdDhtLength = 0;
        Match(segment, dhtSegments);
        QCOMPARE(Chosen(), expected);
    }

    void huffmanKeepRule()
    {
        const QByteArray usual = DhtSegment({{0x00, K3}, {0x10, K5}, {0x01, K4}, {0x11, K6}});
        Match(usual, 1);
        // The stored length is that of the whole segment with its marker, 418 + 2.
        QCOMPARE(EngineState().nStdDhtLength, 420);
        QByteArray miss = usual;
        // Index 5 is the first of the sixteen counts. Raising it from 0 to 9 also moves the second
        // table's start, as Match computes it, from 33 to 42.
        miss[5] = 9; // another first table head
        Match(miss, 1);
        QCOMPARE(EngineState().nStdDhtLength, 420); // kept for the same file
        // With three segments the same miss clears the choice, where with one segment it was kept.
        Match(miss, 3);
        QCOMPARE(EngineState().nStdDhtLength, 0);
    }

    void everyHuffmanCandidateIsValid()
    {
        int count = 0;
        for (uint32_t L = 0; L < 500; ++L)
            for (const DhtCandidate& c : Hoffmann::CandidatesOfLength(L)) {
                ++count;
                // A candidate is stored with its marker, which the length it is filed under leaves
                // out.
                QCOMPARE(uint32_t(c.segment.size()), L + 2);
                QVERIFY2(!IsImpossibleDhtSegment(c.segment.data(), c.segment.size()), qPrintable(QString::number(L)));
            }
        // The total pins the catalogue's size, so a candidate added or removed has to be followed
        // by a change here. Those with a length of 500 or more would not be counted.
        QCOMPARE(count, 30);
    }

    void everyQuantCandidateIsComplete()
    {
        // Each table of the catalogue holds 64 values of 1 to 255 (a value
        // left out in writing it down leaves a 0), but for the one table whose
        // fifteenth value is 0 as it is known; each list's tables begin with
        // the list's first value.
        const std::vector<const std::vector<QuantList>*> families = {
            &Quantization_StandardTables::Lists(), &Quantization_standard_02::Lists(),
            &Quantization_standard_3_4_5::Lists(), &Quantization_standard_6_8_9_10_12::Lists(),
            &Quantization_standard_15_21_50_others::Lists()};
        int candidates = 0, zeros = 0;
        for (const auto* lists : families)
            for (const QuantList& list : *lists)
                for (const auto* shape : {&list.two, &list.three})
                    for (const QuantCandidate& c : *shape) {
                        ++candidates;
                        // The list a candidate stands in decides its number of tables; comparing
                        // the address tells the two lists apart.
                        QCOMPARE(c.nTables, shape == &list.two ? 2 : 3);
                        for (int t = 0; t < c.nTables; ++t)
                            for (uint8_t v : c.aValues[t])
                                zeros += v == 0;
                        // The list for the first value 1 may also hold candidates that begin with
                        // 3; in all others the first value must agree.
                        const bool firstIsOwn =
                            c.aValues[0][0] == list.nFirstValue || (list.nFirstValue == 1 && c.aValues[0][0] == 3);
                        QVERIFY2(firstIsOwn, qPrintable(QString::number(list.nFirstValue)));
                    }
        // The zeros are counted over the whole catalogue, so exactly one is allowed in all and not
        // one per table.
        QCOMPARE(zeros, 1);
        QCOMPARE(candidates, 65);
    }

    void quantizationLibrary_data()
    {
        // The DQT length tells the shape: each table takes 65 bytes with its identifier, so 67 is
        // one table, 132 two and 197 three.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("index");
        QTest::addColumn<QVector<QByteArray>>("tables");
        QTest::addColumn<QByteArray>("expected"); // the output block; empty: no match
        const QByteArray l90 = Values(AnnexKLuminance(90)), c90 = Values(AnnexKChrominance(90));
        const QByteArray l92 = Values(AnnexKLuminance(92)), c92 = Values(AnnexKChrominance(92));
        const QByteArray l75 = Values(AnnexKLuminance(75)), c75 = Values(AnnexKChrominance(75));
        const QByteArray l70 = Values(AnnexKLuminance(70)), c70 = Values(AnnexKChrominance(70));
        auto seg2 = [](const QByteArray& a, const QByteArray& b) {
            return QByteArray("\xFF\xDB\x00\x84\x00", 5) + a + QByteArray(1, '\x01') + b;
        };
        // A triple uses the chrominance table twice, under the identifiers 1 and 2. Its length
        // 0xC5 is 197, the pair's 0x84 is 132.
        auto seg3 = [](const QByteArray& a, const QByteArray& b) {
            return QByteArray("\xFF\xDB\x00\xC5\x00", 5) + a + QByteArray(1, '\x01') + b + QByteArray(1, '\x02') + b;
        };
        // The loss begins at value 30, behind the 25-byte prefix, so the prefix is still complete
        // here.
        QTest::newRow("q90 pair, chrominance tail lost")
            << 132 << 0 << 0 << QVector<QByteArray>{l90, Lost(c90, 30)} << seg2(l90, c90);
        QTest::newRow("q90 pair, chrominance lost (its copy decides nothing)")
            << 132 << 0 << 0 << QVector<QByteArray>{l90, Lost(c90)} << seg2(l90, c90);
        QTest::newRow("q90 pair, luminance lost")
            << 132 << 0 << 0 << QVector<QByteArray>{Lost(l90), c90} << seg2(l90, c90);
        // Not catalogued as a pair, but the survivor is Table K.1 at quality
        // 92: the lost table is Table K.2 at the same quality.
        QTest::newRow("q92 luminance, chrominance lost: the quality rule's q92 pair")
            << 132 << 0 << 0 << QVector<QByteArray>{l92, Lost(c92)} << seg2(l92, c92);
        // With every value lost there is no survivor to match by, so the library must report no
        // match.
        QTest::newRow("both lost: no table is guessed")
            << 132 << 0 << 0 << QVector<QByteArray>{Lost(l90), Lost(c90)} << QByteArray();
        QTest::newRow("q75 triple, one table's tail lost")
            << 197 << 0 << 0 << QVector<QByteArray>{l75, c75, Lost(c75, 40)} << seg3(l75, c75);
        QTest::newRow("all three lost") << 197 << 0 << 0 << QVector<QByteArray>{Lost(l75), Lost(c75), Lost(c75)}
                                        << QByteArray();
        QTest::newRow("one table, index 0, q70 luminance tail lost")
            << 67 << 2 << 0 << QVector<QByteArray>{Lost(l70, 30), c70} << QByteArray("\xFF\xDB\x00\x84\x00", 5) + l70;
        // For a single table the result points into a candidate for the whole set, five bytes in
        // front of the wanted table. For index 0 these five are the segment's marker, length and
        // first identifier.
        QTest::newRow("one table, index 1, q70 chrominance")
            << 67 << 2 << 1 << QVector<QByteArray>{l70, Lost(c70, 20)} << l70.right(4) + QByteArray(1, '\x01') + c70;
        // For index 1 the five bytes in front are the last four luminance values and the
        // identifier 1. The table itself is all zero, so the match has to come from the luminance
        // table.
        QTest::newRow("one table, index 1 lost: from the survivor's candidate")
            << 67 << 2 << 1 << QVector<QByteArray>{l70, Lost(c70)} << l70.right(4) + QByteArray(1, '\x01') + c70;
        // The documented cases of the families whose tables are known.
        auto L = [](int q) { return Values(AnnexKLuminance(q)); };
        auto C = [](int q) { return Values(AnnexKChrominance(q)); };
        auto id = [](int v) { return QByteArray(1, char(v)); };
        QTest::newRow("flat pair") << 132 << 0 << 0 << QVector<QByteArray>{QByteArray(64, 1), QByteArray(64, 1)}
                                   << seg2(QByteArray(64, 1), QByteArray(64, 1));
        for (int q : {97, 99, 96, 95, 94, 93, 90, 87, 88, 85, 80, 75, 72, 70, 65, 60, 50, 44, 16, 10})
            QTest::newRow(qPrintable(QStringLiteral("q%1 pair").arg(q)))
                << 132 << 0 << 0 << QVector<QByteArray>{L(q), C(q)} << seg2(L(q), C(q));
        // Here chrominance comes first, and the identifiers follow the tables: 1 stands in the
        // segment's head and 0 between the tables.
        QTest::newRow("q98 chrominance then luminance: identifiers 1 and 0")
            << 132 << 0 << 0 << QVector<QByteArray>{C(98), L(98)}
            << QByteArray("\xFF\xDB\x00\x84\x01", 5) + C(98) + id(0) + L(98);
        QTest::newRow("q98 pair: no near table over it")
            << 132 << 0 << 0 << QVector<QByteArray>{L(98), C(98)} << QByteArray();
        // With both tables intact no match is reported, while the row above with the chrominance
        // lost does get the quality 92 pair.
        QTest::newRow("q92 pair: no near table over it")
            << 132 << 0 << 0 << QVector<QByteArray>{l92, c92} << QByteArray();
        QByteArray l66 = L(66), c66 = C(66);
        // Both tables keep the values of quality 66 except the first, which the change to 5 moves
        // to another family of the catalogue.
        l66[0] = 5;
        c66[0] = 5;
        QTest::newRow("q66 pair with first values 5")
            << 132 << 0 << 0 << QVector<QByteArray>{l66, c66} << seg2(l66, c66);
        QTest::newRow("q60 pair") << 132 << 0 << 0 << QVector<QByteArray>{L(60), C(60)} << seg2(L(60), C(60));
        QByteArray c60 = C(60);
        // Index 14 is the 15th value; everything from there on becomes 50 and the first fourteen
        // stay those of quality 60.
        for (int i = 14; i < 64; ++i)
            c60[i] = 50;
        QTest::newRow("q60 with chrominance 50 from the 15th value")
            << 132 << 0 << 0 << QVector<QByteArray>{L(60), c60} << seg2(L(60), c60);
        // Quality 77 gives the luminance table a first value of 7. As a pair it has no match,
        // while the same quality is among the triples below.
        QTest::newRow("first value 7 pair: none") << 132 << 0 << 0 << QVector<QByteArray>{L(77), C(77)} << QByteArray();
        QTest::newRow("q90 triple: not the q92 triple")
            << 197 << 0 << 0 << QVector<QByteArray>{l90, c90, c90} << QByteArray();
        QTest::newRow("q92 luminance, two tables lost: the q92 triple")
            << 197 << 0 << 0 << QVector<QByteArray>{l92, Lost(c92), Lost(c92)} << seg3(l92, c92);
        for (int q : {100, 93, 92, 91, 77, 78, 76, 75, 73, 70, 67, 61})
            QTest::newRow(qPrintable(QStringLiteral("q%1 triple").arg(q)))
                << 197 << 0 << 0 << QVector<QByteArray>{L(q), C(q), C(q)} << seg3(L(q), C(q));
        // The length 0xC5 in the expected head shows that the table is taken from a triple,
        // although two segments are given.
        QTest::newRow("one table, index 0, q92 luminance: the triple, not the near pair")
            << 67 << 2 << 0 << QVector<QByteArray>{l92, c92} << QByteArray("\xFF\xDB\x00\xC5\x00", 5) + l92;
        QTest::newRow("one table, index 1, q90 chrominance")
            << 67 << 2 << 1 << QVector<QByteArray>{l90, c90} << QByteArray("\x12\x14\x15\x14\x01", 5) + c90;
        // For index 2 the expected bytes are still the last luminance values and the identifier 1:
        // the result points at the second table, which equals the third.
        QTest::newRow("one table, index 2, q91 chrominance") << 67 << 3 << 2 << QVector<QByteArray>{L(91), C(91), C(91)}
                                                             << QByteArray("\x11\x12\x13\x12\x01", 5) + C(91);
        QTest::newRow("one table, index 0, q93 luminance")
            << 67 << 2 << 0 << QVector<QByteArray>{L(93), C(93)} << QByteArray("\xFF\xDB\x00\x84\x00", 5) + L(93);
        QTest::newRow("one table, index 2, q70 chrominance")
            << 67 << 3 << 2 << QVector<QByteArray>{l70, c70, c70} << QByteArray("\x37\x3D\x3E\x3B\x01", 5) + c70;
        // At quality 40 the luminance table begins with 16 x 1.25 = 20.
        QTest::newRow("one table, index 2, first value 20: none")
            << 67 << 3 << 2 << QVector<QByteArray>{L(40), C(40), C(40)} << QByteArray();
        QTest::newRow("one table, index 3") << 67 << 2 << 3 << QVector<QByteArray>{l70, c70} << QByteArray();
        QTest::newRow("no shape") << 0 << 0 << 0 << QVector<QByteArray>{l70, c70} << QByteArray();
        // Both tables are whole here, but the first begins with 15, so the lookup by first value
        // finds no family to search.
        QTest::newRow("first value of no family")
            << 132 << 0 << 0 << QVector<QByteArray>{QByteArray(64, '\x0F'), c70} << QByteArray();
    }

    void quantizationLibrary()
    {
        QFETCH(int, length);
        QFETCH(int, segments);
        QFETCH(int, index);
        QFETCH(QVector<QByteArray>, tables);
        QFETCH(QByteArray, expected);
        SetTables(length, segments, index, tables);
        Quantization q;
        // The returned pointer leads into memory that the library or the state owns, so it is read
        // here and not freed.
        const uint8_t* block = q.RepairQuantizationTables();
        const RepairEngineState& st = EngineState();
        if (expected.isEmpty()) {
            QCOMPARE(st.nStdDqtNotFound, 1);
            // The address is compared and not the content: without a match the library must return
            // the fallback buffer itself. The cast gives both sides the same type, which QCOMPARE
            // needs.
            QCOMPARE(block, static_cast<const uint8_t*>(st.abStdDqtFallback));
            return;
        }
        QCOMPARE(st.nStdDqtNotFound, 0);
        // Only as many bytes as expected are compared. For a single table the candidate goes on
        // behind them, and what follows is not part of the check.
        QCOMPARE(Bytes(block, size_t(expected.size())), expected);
    }
};

} // namespace tst_photo_jpeg_segments

// The tests need no window system, so this main creates only a QCoreApplication. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_photo_jpeg_segments::TestPhotoJpegSegments)
#include "tst_photo_jpeg_segments.moc"
