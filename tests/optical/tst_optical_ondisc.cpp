// ISO 9660 structures and sector reads of the optical reader, on hand-made
// bytes: identifiers, directory records (malformed ones included), dates,
// Rock Ridge names, path tables, the directory tests, El Torito sizes, the
// WAV header, and reads of Mode 1, Mode 2 Form 1 and Form 2 sectors.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/fs/optical/IsoOnDisc.h"

#include <QtTest>
#include <cstring>

namespace tst_optical_ondisc {

using namespace optical;

namespace {

// Writes v twice in eight bytes, little-endian in p[0..3] and big-endian in p[4..7], as ISO 9660
// stores its both-endian numbers. For v = 20 the byte 20 lands in p[0] and in p[7], and the six
// between are 0.
void Put32Both(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = uint8_t(v >> (8 * i));
        p[7 - i] = uint8_t(v >> (8 * i));
    }
}

// A directory record with identifier id; returns its length.
size_t PutRecord(uint8_t* p, uint32_t extent, uint32_t length, uint8_t flags, const QByteArray& id,
                 const QByteArray& systemUse = QByteArray())
{
    const size_t idLen = size_t(id.size());
    // A pad byte follows an identifier of even length, so that the system use area starts at an
    // even offset. "A.TXT;1" has 7 bytes and needs none: 33 + 7 = 40. "FILE.TXT;1" has 10 and gets
    // one: 33 + 10 + 1 = 44.
    size_t len = 33 + idLen + ((idLen & 1) ? 0 : 1) + size_t(systemUse.size());
    // The sum so far is odd only when systemUse has an odd length; the extra byte keeps the next
    // record at an even offset.
    len += len & 1;
    // Clears exactly the record, pad bytes included. The caller must have len bytes of room at p,
    // and len must stay below 256 because p[0] holds it in one byte.
    memset(p, 0, len);
    p[0] = uint8_t(len);
    Put32Both(p + 2, extent);
    Put32Both(p + 10, length);
    // The recording date, 15 June 2020 12:00:00: the year counts from 1900 and the last byte, the
    // offset from GMT, is 0.
    p[18] = 120; p[19] = 6; p[20] = 15; p[21] = 12; p[22] = 0; p[23] = 0; p[24] = 0;
    p[25] = flags;
    p[32] = uint8_t(idLen);
    memcpy(p + 33, id.constData(), idLen);
    memcpy(p + 33 + idLen + ((idLen & 1) ? 0 : 1), systemUse.constData(), size_t(systemUse.size()));
    return len;
}

// A directory sector at sector: ".", ".." (parent) and the given names.
std::vector<uint8_t> DirectorySector(uint32_t sector, uint32_t parent, const QList<QByteArray>& names)
{
    // The zeros left behind the last record end the directory, since a record length of 0 is no
    // record. The names are not checked against the 2048 bytes, so callers must keep them few.
    std::vector<uint8_t> s(2048, 0);
    // "." and ".." carry the one-byte identifiers 0 and 1 and take 34 bytes each, so the first
    // given name starts at offset 68. A root directory is made by passing the same number for
    // sector and parent.
    size_t off = PutRecord(s.data(), sector, 2048, 2, QByteArray(1, '\0'));
    off += PutRecord(s.data() + off, parent, 2048, 2, QByteArray(1, '\1'));
    // Each name gets an extent of its own, from sector + 10 upwards, so no entry points back at
    // the directory.
    uint32_t extent = sector + 10;
    for (const QByteArray& n : names)
        off += PutRecord(s.data() + off, extent++, 100, 0, n);
    return s;
}

// The expected time as a Windows FILETIME: 100 ns units since 1601. 11644473600 is the number of
// seconds from 1601 to 1970, where Qt's count starts. The time is built as UTC, so the result does
// not depend on the time zone of the machine running the test.
uint64_t Ft(int y, int mo, int d, int h, int mi, int s)
{
    const QDateTime t(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    return uint64_t(t.toSecsSinceEpoch() + 11644473600LL) * 10000000ULL;
}

} // namespace

// Most tests hand bytes straight to one parsing function and compare the result.
// multiExtentFileAndLoop and sectorModes go through CDFilesys on a MemoryDisc instead; the first
// of them also fills the global found list, which it empties before and after.
class TestOpticalOnDisc : public QObject {
    Q_OBJECT
private slots:
    void identifiers_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<bool>("joliet");
        QTest::addColumn<QString>("name");
        QTest::newRow("version") << QByteArray("HELLO.TXT;1") << false << QStringLiteral("HELLO.TXT");
        QTest::newRow("control before version") << QByteArray("AB\x01;1") << false << QStringLiteral("AB");
        QTest::newRow("control at end") << QByteArray("DIR\x01") << false << QStringLiteral("DIR");
        QTest::newRow("cp1252") << QByteArray("CAF\xC9") << false << QStringLiteral("CAF\u00C9");
        // Big-endian UTF-16: 03A9 is the omega, and the closing 003B 0031 is ";1", which is
        // dropped as in the single-byte names.
        QTest::newRow("joliet beyond latin-1")
            << QByteArray::fromHex("03A9006D006500670061003B0031") << true << QStringLiteral("\u03A9mega");
        // The length 3 is given because the bytes contain zeros, at which a plain C string would
        // end. 00 58 makes "X"; the third byte is half a character.
        QTest::newRow("joliet odd byte ignored") << QByteArray("\x00X\x00", 3) << true << QStringLiteral("X");
    }
    void identifiers()
    {
        QFETCH(QByteArray, raw);
        QFETCH(bool, joliet);
        QFETCH(QString, name);
        QCOMPARE(DecodeIdentifier(reinterpret_cast<const uint8_t*>(raw.constData()), size_t(raw.size()), joliet), name);
    }

    // Record lengths that do not fit their identifier, the buffer or the
    // minimum are refused; both-endian numbers fall back to their big half.
    void directoryRecords()
    {
        uint8_t buf[64];
        // The record is 40 bytes long, 33 fixed ones and the 7 of the identifier; the refusals
        // below each break one of these numbers.
        const size_t len = PutRecord(buf, 20, 5000, 0, "A.TXT;1");
        IsoDirRecord r;
        QVERIFY(ParseDirRecord(buf, len, &r));
        QCOMPARE(r.extent, 20u);
        QCOMPARE(r.dataLength, 5000u);
        QCOMPARE(r.idLength, uint8_t(7));
        QVERIFY(!ParseDirRecord(buf, len - 1, &r));  // runs past the buffer
        uint8_t bad[64];
        memcpy(bad, buf, len);
        bad[0] = 0;
        QVERIFY(!ParseDirRecord(bad, len, &r));
        bad[0] = 36;  // shorter than 33 + 7
        QVERIFY(!ParseDirRecord(bad, len, &r));
        memcpy(bad, buf, len);
        bad[32] = 200;  // identifier past the record
        QVERIFY(!ParseDirRecord(bad, len, &r));
        // Little-endian extent 0 and data length 0: the big-endian halves.
        memcpy(bad, buf, len);
        // Offsets 2 to 5 and 10 to 13 are cleared; the big-endian copies at 6 to 9 and 14 to 17
        // still hold 20 and 5000.
        memset(bad + 2, 0, 4);
        memset(bad + 10, 0, 4);
        QVERIFY(ParseDirRecord(bad, len, &r));
        QCOMPARE(r.extent, 20u);
        QCOMPARE(r.dataLength, 5000u);
    }

    void dates_data()
    {
        // Seven bytes: years since 1900, month, day, hour, minute, second, and a signed offset
        // from GMT in quarter hours. 0x7A is 122, so 2022; the offset 4 is one hour east. Explicit
        // lengths keep the zero bytes in the array.
        QTest::addColumn<QByteArray>("t");
        QTest::addColumn<quint64>("ft");
        // 23:30 recorded one hour east of GMT is 22:30 UTC.
        QTest::newRow("east") << QByteArray("\x7A\x06\x0F\x17\x1E\x00\x04", 7) << quint64(Ft(2022, 6, 15, 22, 30, 0));
        // 00:30 on 1 January, one hour east: the year rolls back too.
        QTest::newRow("year end") << QByteArray("\x7B\x01\x01\x00\x1E\x00\x04", 7) << quint64(Ft(2022, 12, 31, 23, 30, 0));
        // 0xEC is -20 as a signed byte, five hours west, so 23:30 on the 15th becomes 04:30 UTC on
        // the 16th.
        QTest::newRow("west") << QByteArray("\x7A\x06\x0F\x17\x1E\x00\xEC", 7) << quint64(Ft(2022, 6, 16, 4, 30, 0));
        // An impossible date gives 0, not a date carried over into the next year.
        QTest::newRow("month 13") << QByteArray("\x7A\x0D\x0F\x17\x1E\x00\x00", 7) << quint64(0);
    }
    void dates()
    {
        QFETCH(QByteArray, t);
        QFETCH(quint64, ft);
        QCOMPARE(IsoRecordFileTime(reinterpret_cast<const uint8_t*>(t.constData())), uint64_t(ft));
    }

    void rockRidgeNames_data()
    {
        QTest::addColumn<QByteArray>("su");
        QTest::addColumn<QString>("name");
        // PX declares 0x24 = 36 bytes, the 4 here and the 32 zeros of pxBody, so that stepping by
        // entry length lands exactly on the end of the area.
        const QByteArray px("PX\x24\x01", 4);
        const QByteArray pxBody(0x24 - 4, '\0');
        // The NM length 0x0E is 14: five bytes of header, flags included, and the nine of "long
        // name".
        QTest::newRow("NM second, PX after")
            << QByteArray("RR\x05\x01\x81", 5) + QByteArray("NM\x0E\x01\x00long name", 14) + px + pxBody << QStringLiteral("long name");
        // The same NM and PX entries without RR in front: an NM in first place is not taken as a
        // name.
        QTest::newRow("NM first") << QByteArray("NM\x0E\x01\x00long name", 14) + px + pxBody << QString();
        // A length of 3 would leave fewer than no characters after the five header bytes; the name
        // must come out empty, not with a length wrapped below zero.
        QTest::newRow("NM shorter than its header") << QByteArray("RR\x05\x01\x81", 5) + QByteArray("NM\x03\x01", 4) + px << QString();
        // NM claims 64 bytes where 6 are left, so no name may be read from beyond the area.
        QTest::newRow("NM past the area") << QByteArray("RR\x05\x01\x81", 5) + QByteArray("NM\x40\x01\x00x", 6) << QString();
    }
    void rockRidgeNames()
    {
        QFETCH(QByteArray, su);
        QFETCH(QString, name);
        IsoDirRecord r;
        // The record only points into su, which must stay alive and unchanged until RockRidgeName
        // returns.
        r.systemUse = reinterpret_cast<const uint8_t*>(su.constData());
        r.systemUseLength = size_t(su.size());
        QCOMPARE(RockRidgeName(r), name);
    }

    // The directory tests on a sector, and the character set from the
    // third record.
    void directoryTests()
    {
        // Sector and parent are both 30, which makes this a root directory.
        std::vector<uint8_t> s = DirectorySector(30, 30, {QByteArray("FILE.TXT;1")});
        uint32_t len = 0;
        uint8_t cs = 0;
        QVERIFY(CheckDirectorySector(s.data(), s.size(), 30, &len, &cs));
        QCOMPARE(len, 2048u);
        // 1 stands for single-byte names; the two-byte name of the subdirectory below gives 2.
        QCOMPARE(cs, uint8_t(1));
        QVERIFY(CheckRootDirectorySector(s.data(), s.size(), 30, &cs));
        // The sector is the same, but "." says 30 while the caller says it was read at 31.
        QVERIFY(!CheckDirectorySector(s.data(), s.size(), 31, &len, &cs));
        std::vector<uint8_t> sub = DirectorySector(40, 30, {QByteArray("\0F\0I", 4)});
        QVERIFY(CheckDirectorySector(sub.data(), sub.size(), 40, &len, &cs));
        QCOMPARE(cs, uint8_t(2));
        QVERIFY(!CheckRootDirectorySector(sub.data(), sub.size(), 40, &cs));  // ".." is elsewhere
        // Byte 6 is the top byte of the big-endian extent. Here a mismatch is a refusal, whereas
        // ParseDirRecord takes the big half when the little one is 0.
        sub[6] ^= 1;  // halves of "." disagree
        QVERIFY(!CheckDirectorySector(sub.data(), sub.size(), 40, &len, &cs));
        std::vector<uint8_t> zero(2048, 0);
        // Sector number 0 equals the zeros in the extent field, so a comparison of extents alone
        // would let this empty sector pass.
        QVERIFY(!CheckDirectorySector(zero.data(), zero.size(), 0, &len, &cs));
    }

    // L and M tables, and a table cut short or without a root.
    void pathTables()
    {
        // Each record has the name length, a zero byte, the extent in four bytes, the parent's
        // number in two, then the name padded to even length. The records start at 0, 10 and 22
        // and end at 34; zeros fill the rest.
        const uint8_t l[] = {1, 0, 20, 0, 0, 0, 1, 0, 0, 0, 4, 0, 21, 0, 0, 0, 1, 0, 'D', 'O', 'C', 'S',
                             3, 0, 22, 0, 0, 0, 2, 0, 'S', 'U', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0};
        std::vector<PathTableRecord> t = ParsePathTable(l, sizeof l, false, false);
        QCOMPARE(int(t.size()), 3);
        QCOMPARE(t[1].name, QStringLiteral("DOCS"));
        // Parents are numbered from 1, so 2 means t[1], DOCS.
        QCOMPARE(t[2].parent, uint16_t(2));
        QCOMPARE(t[2].extent, 22u);
        uint8_t m[sizeof l];
        memcpy(m, l, sizeof l);
        // Makes the M table from the L table by reversing the four extent bytes and the two parent
        // bytes of each record; lengths and names are the same in both.
        for (size_t off : {size_t(0), size_t(10), size_t(22)}) {
            std::swap(m[off + 2], m[off + 5]);
            std::swap(m[off + 3], m[off + 4]);
            std::swap(m[off + 6], m[off + 7]);
        }
        t = ParsePathTable(m, sizeof m, true, false);
        QCOMPARE(int(t.size()), 3);
        QCOMPARE(t[2].extent, 22u);
        QCOMPARE(int(ParsePathTable(l, 25, false, false).size()), 2);  // the third record is cut off
        uint8_t noRoot[sizeof l];
        memcpy(noRoot, l, sizeof l);
        // Byte 8 is the root's one-byte name, which must be 0.
        noRoot[8] = 'X';
        QVERIFY(ParsePathTable(noRoot, sizeof noRoot, false, false).empty());
        PathTableCandidate c;
        QVERIFY(CheckPathTableSector(l, sizeof l, 19, &c));
        QCOMPARE(c.rootExtent, 20u);
        // 10 + 12 + 12 bytes: the size is found by walking the records and leaves out the zeros
        // behind them.
        QCOMPARE(c.size, 34u);
        QCOMPARE(c.bigEndian, uint8_t(0));
        QVERIFY(CheckPathTableSector(m, sizeof m, 20, &c));
        QCOMPARE(c.bigEndian, uint8_t(1));
        QVERIFY(!CheckPathTableSector(noRoot, sizeof noRoot, 19, &c));
    }

    void bootImages_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("sectorCount");
        QTest::addColumn<qint64>("size");
        // Without emulation the size is the count of 512-byte virtual sectors: 4 * 512 = 2048. The
        // floppy types below have fixed sizes, given even with a count of 0, and an unknown type
        // gives 0.
        QTest::newRow("no emulation, 4 virtual sectors") << 0 << 4 << qint64(2048);
        QTest::newRow("no emulation, 20 virtual sectors") << 0 << 20 << qint64(10240);
        QTest::newRow("1.2 MB") << 1 << 0 << qint64(1228800);
        QTest::newRow("1.44 MB") << 2 << 0 << qint64(1474560);
        QTest::newRow("2.88 MB") << 3 << 0 << qint64(2949120);
        QTest::newRow("hard disk") << 4 << 0 << qint64(2048000);
        QTest::newRow("unknown") << 7 << 0 << qint64(0);
    }
    void bootImages()
    {
        QFETCH(int, mediaType);
        QFETCH(int, sectorCount);
        QFETCH(qint64, size);
        BootSummary b;
        b.mediaType = uint8_t(mediaType);
        b.sectorCount = uint16_t(sectorCount);
        QCOMPARE(BootImageSize(b), int64_t(size));
        QCOMPARE(BootImageName(b), QStringLiteral("BootImage.img"));
        // The slash, not allowed in a file name, becomes an underscore, and the spaces and zeros
        // that fill the field are dropped. With an empty idString the default name above is used.
        b.idString = QByteArray("BOOT/IMG  \0\0", 12);
        QCOMPARE(BootImageName(b), QStringLiteral("BOOT_IMG.img"));
    }

    // Four minutes of CD audio: 18000 sectors.
    void wavHeader()
    {
        uint8_t h[44];
        const uint32_t bytes = 18000u * 2352u;
        MakeWavHeader(h, 44100, 16, 2, bytes);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(h), 4), QByteArray("RIFF"));
        // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36 of header plus the samples.
        QCOMPARE(Le32(h + 4), bytes + 36);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(h + 8), 8), QByteArray("WAVEfmt "));
        QCOMPARE(Le32(h + 16), 16u);
        QCOMPARE(Le16(h + 20), uint16_t(1));
        QCOMPARE(Le16(h + 22), uint16_t(2));
        QCOMPARE(Le32(h + 24), 44100u);
        // 44100 samples a second, each of 2 channels * 2 bytes = 4 bytes, the block size checked
        // next.
        QCOMPARE(Le32(h + 28), 176400u);
        QCOMPARE(Le16(h + 32), uint16_t(4));
        QCOMPARE(Le16(h + 34), uint16_t(16));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(h + 36), 4), QByteArray("data"));
        QCOMPARE(Le32(h + 40), bytes);
    }

    // A file recorded in two extents (the first of them almost 4 GiB) is
    // one entry whose size is the sum, past 32 bits; a directory that names
    // itself again below is read once.
    void multiExtentFileAndLoop()
    {
        // Descriptors lie at sectors 16 and 17, the root at 20 and SUB at 21. The extents of
        // BIG.BIN start at 30, past these 26 sectors, so the listing has to come from the records
        // alone.
        std::vector<uint8_t> img(26 * 2048, 0);
        uint8_t* pvd = img.data() + 16 * 2048;
        pvd[0] = 1;
        memcpy(pvd + 1, "CD001", 5);
        pvd[6] = 1;
        memcpy(pvd + 40, "BIG", 3);
        Put32Both(pvd + 80, 26);
        pvd[128] = 0; pvd[129] = 8;  // 2048 bytes per block
        PutRecord(pvd + 156, 20, 2048, 2, QByteArray(1, '\0'));
        uint8_t* term = img.data() + 17 * 2048;
        term[0] = 255;
        memcpy(term + 1, "CD001", 5);
        uint8_t* root = img.data() + 20 * 2048;
        size_t off = PutRecord(root, 20, 2048, 2, QByteArray(1, '\0'));
        off += PutRecord(root + off, 20, 2048, 2, QByteArray(1, '\1'));
        // The largest multiple of 2048 that fits in 32 bits, so the first extent fills whole
        // sectors, 2097151 of them, and the second can follow directly at 30 + 2097151.
        const uint32_t first = 0xFFFFF800u;
        // Flag 0x80 says that the file goes on in the next record; the record after it, without
        // the flag, closes the file.
        off += PutRecord(root + off, 30, first, 0x80, "BIG.BIN;1");
        off += PutRecord(root + off, 30 + first / 2048, 100, 0, "BIG.BIN;1");
        off += PutRecord(root + off, 21, 2048, 2, "SUB");
        uint8_t* sub = img.data() + 21 * 2048;
        size_t soff = PutRecord(sub, 21, 2048, 2, QByteArray(1, '\0'));
        soff += PutRecord(sub + soff, 20, 2048, 2, QByteArray(1, '\1'));
        PutRecord(sub + soff, 20, 2048, 2, "LOOP");  // the root again
        MemoryDisc disc(img);
        CCDInfo info;
        info.ChooseDrive(info.AddMedium(disc, QStringLiteral("memory")));
        // The found list is global, so records of an earlier scan would otherwise be counted
        // below.
        FreeFoundList();
        FoundListOpticalBuilder builder;
        CDFilesys fs(&info, &disc, &builder);
        fs.ScanDisc();
        QStringList names;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            const QString name = FoundRecordName(*r);
            names << name;
            if (name == QLatin1String("BIG.BIN")) {
                // 4294965248 + 100 = 4294965348, more than a signed 32-bit number holds.
                QCOMPARE(r->nSize, qint64(first) + 100);
                QCOMPARE(r->qwFirstUnit, quint64(30));
            }
        }
        QCOMPARE(names.count(QStringLiteral("BIG.BIN")), 1);
        QCOMPARE(names.count(QStringLiteral("LOOP")), 1);  // listed, not walked again
        // LOOP alone counts as a cycle. The "." and ".." records, which also point at directories
        // already read, do not.
        QCOMPARE(fs.Stats().cyclesCut, 1u);
        FreeFoundList();
    }

    // Raw sectors in each read mode: Mode 1 gives its 2048 bytes from 16,
    // Form 1 from 24, Form 2 2324 bytes from 24; a buffer without room for
    // a Form 2 sector is refused, not overrun.
    void sectorModes()
    {
        std::vector<uint8_t> raw(3 * kRawSector, 0);
        auto sector = [&](int i) { return raw.data() + size_t(i) * kRawSector; };
        // In a raw sector byte 15 is the mode and byte 18 the submode, whose bit 0x20 marks Form
        // 2.
        sector(0)[15] = 1;
        memset(sector(0) + 16, 'a', 2048);
        sector(1)[15] = 2;
        sector(1)[18] = 0x08;
        memset(sector(1) + 24, 'b', 2048);
        sector(2)[15] = 2;
        sector(2)[18] = 0x20;
        memset(sector(2) + 24, 'c', 2324);
        MemoryDisc disc(raw, true);
        // Reading sectors needs just the disc; the drive information and the list builder can be
        // null because nothing is scanned.
        CDFilesys fs(nullptr, &disc, nullptr);
        std::vector<uint8_t> out(3 * kForm2Sector, 0);
        size_t got = 0;
        // Form 1 is asked for, yet the Mode 1 sector and, further down, the Form 2 sector are read
        // by their own layout: the sector's header decides, not the mode passed in.
        QVERIFY(fs.ReadDriveSectors(0, 1, out.data(), out.size(), kMode2Form1, &got));
        QCOMPARE(got, size_t(2048));
        QCOMPARE(out[0], uint8_t('a'));
        QVERIFY(fs.ReadDriveSectors(1, 1, out.data(), out.size(), kMode2Form1, &got));
        QCOMPARE(got, size_t(2048));
        QCOMPARE(out[2047], uint8_t('b'));
        QVERIFY(fs.ReadDriveSectors(2, 1, out.data(), out.size(), kMode2Form1, &got));
        QCOMPARE(got, kForm2Sector);
        QCOMPARE(out[2323], uint8_t('c'));
        QVERIFY(fs.ReadDriveSectors(0, 3, out.data(), out.size(), kMode2Form2, &got));
        // Sectors of different sizes are packed without gaps, 6420 bytes in all, so the Form 2
        // data begins at 4096.
        QCOMPARE(got, size_t(2048 + 2048 + 2324));
        QCOMPARE(out[4096], uint8_t('c'));
        // Eight guard bytes lie behind the 4096 the call is told about; the three sectors would
        // need 6420.
        std::vector<uint8_t> small(2 * 2048 + 8, 0x5A);
        QVERIFY(!fs.ReadDriveSectors(0, 3, small.data(), 2 * 2048, kMode2Form1, &got));
        QCOMPARE(small[2 * 2048], uint8_t(0x5A));  // nothing written past the room
        QVERIFY(fs.ReadDriveSectors(0, 1, out.data(), out.size(), kModeRaw, &got));
        QCOMPARE(got, kRawSector);
        QVERIFY(!fs.ReadDriveSectors(3, 1, out.data(), out.size(), kMode1, &got));  // past the medium
        // Audio files use all 2352 bytes of a sector, others 2048, and a started sector counts
        // whole: 4705 bytes take three audio sectors, 3000 bytes two data sectors.
        QCOMPARE(fs.GetFileSectorList(100, 2352 * 2 + 1, kOpticalAttrAudio), (std::vector<uint32_t>{100, 101, 102}));
        QCOMPARE(fs.GetFileSectorList(7, 3000, kOpticalAttrFile), (std::vector<uint32_t>{7, 8}));
    }
};

} // namespace tst_optical_ondisc

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_optical_ondisc::TestOpticalOnDisc)
#include "tst_optical_ondisc.moc"
