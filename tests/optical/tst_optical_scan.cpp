// The optical scanner on disc images behind the stand-in: each volume's
// listing and file data equal isoinfo's (ISO 9660, Joliet and Rock Ridge
// names; xorriso and genisoimage; two sessions), El Torito boot files, a
// raw disc with an audio and a Mode 2 Form 2 track, damaged descriptors and
// directories, the raw pass, and a stop during a scan.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMap>
#include <QtTest>

namespace tst_optical_scan {

using namespace optical;

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/optical/") + name; }

QString NameOf(const FoundFileRecord* r)
{
    return FoundRecordName(*r);
}

// One volume item of the found list, flattened so that it can be compared with a fixture listing.
// The session and the kind identify it in Find; a folder row ends its path with a slash and has
// size 0 and an empty hash.
struct Volume {
    uint8_t session = 0;
    uint8_t kind = 0;
    QString label;
    QStringList rows;  // path<TAB>size<TAB>sha256, sorted
};

// One scan of a disc image, its volumes listed as the fixture lists them.
struct Scan {
    // The scanner is built on pointers to the disc, the information and the builder, so it is
    // declared last: members are destroyed in reverse order, and it goes before what it points to.
    std::unique_ptr<ImageDisc> disc;
    CCDInfo info;
    OpticalDriveRecord* drive = nullptr;
    FoundListOpticalBuilder builder;
    std::unique_ptr<CDFilesys> fs;

    // Both kinds of damage are set before AddMedium, because the drive record is filled there and
    // has to reflect them. The found list is global, so records of an earlier scan are dropped
    // before the new scanner is made. Returns false if the image does not open; the error text is
    // not kept.
    bool Open(const QString& name, const std::set<uint32_t>& unreadable = {}, bool tocBroken = false)
    {
        QString error;
        disc = ImageDisc::Open(Img(name), &error);
        if (!disc)
            return false;
        disc->SetUnreadable(unreadable);
        disc->SetTocUnreadable(tocBroken);
        drive = info.AddMedium(*disc, name);
        info.ChooseDrive(drive);
        FreeFoundList();
        fs.reset(new CDFilesys(&info, disc.get(), &builder));
        return true;
    }
    void Run()
    {
        // The drive record decides the pass: no readable medium takes the raw pass, content 1 goes
        // straight to the audio tracks, and everything else is a full scan. The mixed disc has
        // content 3, so its audio track is reached through ScanDisc.
        if (drive->noReadableMedium)
            fs->StartRawScan();
        else if (drive->discContent == 1)
            fs->ReadAudioTracks(0, 0, 0);
        else
            fs->ScanDisc();
    }
    // Collects the pieces in the order the reader hands them over. Success is told through
    // complete alone, so callers check it before they trust the bytes.
    QByteArray Data(const FoundFileRecord& r, bool* complete)
    {
        QByteArray d;
        fs->ReadFileData(r, [&](const char* p, size_t n) {
            d.append(p, int(n));
            return true;
        }, complete);
        return d;
    }
    // Rebuilds the tree from the flat found list by id: 201 to 499 are volumes, 501 and up are
    // files and folders, and drive, sessions and tracks lie below 200. It reads every listed
    // file's data, so the scan's disc and scanner must still be there.
    QList<Volume> Volumes()
    {
        // Parents are looked up by id, so all records are indexed before any path is built; a
        // parent may stand anywhere in the list.
        QMap<uint32_t, FoundFileRecord*> byId;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            byId.insert(r->dwOwnId, r);
        QMap<uint32_t, Volume> vols;
        // The low four bits of the reader flags give the volume's kind; the higher bits are masked
        // off so that the value compares equal to the kKind constants.
        for (FoundFileRecord* r : byId)
            if (r->dwOwnId > 200 && r->dwOwnId < 500)
                vols.insert(r->dwOwnId, Volume{r->bMftRecordIndex, uint8_t(r->bReaderFlags & 0x0F), NameOf(r), {}});
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (r->dwOwnId < 501)
                continue;
            QString path = NameOf(r);
            FoundFileRecord* p = byId.value(r->dwParentId);
            // Climbs to the volume, putting each folder's name in front. With a file in SUB (502),
            // SUB in DOCS (501) and DOCS in volume 201, the path grows from the name to SUB/name
            // and DOCS/SUB/name, then stops at 201. The guard ends the climb after 99 steps, so a
            // loop of parent ids cannot hang the test.
            int guard = 0;
            while (p && p->dwOwnId >= 501 && ++guard < 100) {
                path = NameOf(p) + QLatin1Char('/') + path;
                p = byId.value(p->dwParentId);
            }
            // Leaves out a record whose climb ended at a missing parent, at an item that is not a
            // volume, or at the guard.
            if (!p || !vols.contains(p->dwOwnId))
                continue;
            if (r->bAttributes & kOpticalAttrFolder) {
                vols[p->dwOwnId].rows << path + QStringLiteral("/\t0\t");
            } else {
                bool complete = false;
                // The size column is what the record claims and the hash covers what was read. An
                // incomplete read keeps its row but gets a word in place of the hash, so the
                // mismatch names the file.
                const QByteArray d = Data(*r, &complete);
                vols[p->dwOwnId].rows << QStringLiteral("%1\t%2\t%3").arg(path).arg(r->nSize)
                                             .arg(QString::fromLatin1(complete ? AgTest::Sha256(d) : QByteArray("unreadable")));
            }
        }
        QList<Volume> out;
        // The map hands volumes out by ascending id, which is the order Find counts in. Rows are
        // sorted here and in Expected, so the order of filing does not matter.
        for (Volume& v : vols) {
            v.rows.sort();
            out << v;
        }
        return out;
    }
    ~Scan() { FreeFoundList(); }
};

// A fixture that cannot be opened yields one row with its name, so the comparison fails with the
// cause in its message instead of matching an empty volume.
QStringList Expected(const QString& file)
{
    QFile f(Img(file));
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing %1").arg(file)};
    QStringList rows = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    rows.sort();
    return rows;
}

// nth picks among volumes of the same session and kind, counted from 0. It is decremented only
// when both match: with nth 1 the first match lowers it to 0 and the second is returned. The
// pointer leads into vols, which must outlive it.
const Volume* Find(const QList<Volume>& vols, uint8_t session, uint8_t kind, int nth = 0)
{
    for (const Volume& v : vols)
        if (v.session == session && v.kind == kind && nth-- == 0)
            return &v;
    return nullptr;
}

// Gives the first record of that name in list order. It belongs to the found list and dangles once
// the list is freed, which opening or destroying any Scan does.
const FoundFileRecord* RecordNamed(const QString& name)
{
    for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
        if (NameOf(r) == name)
            return r;
    return nullptr;
}

} // namespace

// Each test opens its own Scan, but the found list and the stop byte are shared by the process, so
// the tests depend on both being reset between them.
class TestOpticalScan : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every data row. A check that fails inside stop()
    // returns early with the stop byte still set, and without this the later scans would end at
    // once.
    void init() { gApp.bStopScan = 0; }

    // The volume's tree and file data equal isoinfo's view of it by the
    // best names the disc has; no other hierarchy lists a file again.
    void listings_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("session");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("label");
        QTest::newRow("xorriso Joliet") << "j.iso" << 1 << int(kKindJoliet) << "j.joliet" << "TESTISO";
        QTest::newRow("genisoimage level 1") << "plain.iso" << 1 << int(kKindIso) << "plain.iso9660" << "PLAIN";
        QTest::newRow("genisoimage Joliet") << "genjr.iso" << 1 << int(kKindJoliet) << "genjr.joliet" << "GENJR";
        QTest::newRow("El Torito disc, Rock Ridge") << "boot.iso" << 1 << int(kKindRockRidge) << "boot.rockridge" << "BOOT";
        QTest::newRow("first session") << "ms.iso" << 1 << int(kKindJoliet) << "ms.session1.joliet" << "MS";
        QTest::newRow("second session") << "ms.iso" << 2 << int(kKindJoliet) << "ms.session2.joliet" << "MS";
    }
    void listings()
    {
        QFETCH(QString, image);
        QFETCH(int, session);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        QFETCH(QString, label);
        Scan s;
        QVERIFY(s.Open(image));
        s.Run();
        const QList<Volume> vols = s.Volumes();
        const Volume* v = Find(vols, uint8_t(session), uint8_t(kind));
        QVERIFY2(v, qPrintable(QStringLiteral("no volume of kind %1 in session %2").arg(kind).arg(session)));
        QCOMPARE(v->label, label);
        QCOMPARE(v->rows, Expected(expected));
        // The address comparison works because v points into this same list. A second volume in
        // the session is accepted only if it is the boot volume, as on the El Torito disc; volumes
        // of other sessions are not looked at.
        for (const Volume& other : vols)
            QVERIFY2(&other == v || other.session != session || other.kind == kKindBoot,
                     qPrintable(QStringLiteral("a volume of kind %1 too").arg(other.kind)));
        // Matching rows are not enough: an undamaged image must also be read without a skipped
        // record or an unreadable sector.
        QCOMPARE(s.fs->Stats().recordsSkipped, 0u);
        QCOMPARE(s.fs->Stats().unreadableSectors, 0u);
    }

    // The DFTT ISO 9660 images: the files of every hierarchy are listed,
    // each once (a file of the primary hierarchy by its Rock Ridge name),
    // and a file's extent is taken from its little-endian half.
    void dftt_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("two hierarchies") << "dftt/iso-dirtree1.iso" << QStringList({"File1.txt", "File2.txt"});
        QTest::newRow("three hierarchies") << "dftt/iso-dirtree2.iso" << QStringList({"File1.txt", "File2.txt"});
        QTest::newRow("endian") << "dftt/iso-endian.iso" << QStringList({"File1.txt"});
    }
    void dftt()
    {
        QFETCH(QString, image);
        QFETCH(QStringList, files);
        if (!QFile::exists(Img(image)))
            QSKIP("the DFTT ISO 9660 set is not in the shared test data");
        Scan s;
        QVERIFY(s.Open(image));
        s.Run();
        QStringList found;
        // Files are taken from the whole list whatever volume they are in, so a file listed under
        // two hierarchies appears twice and fails the comparison.
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (r->dwOwnId < 501 || (r->bAttributes & kOpticalAttrFolder))
                continue;
            found << NameOf(r);
            bool complete = false;
            const QByteArray data = s.Data(*r, &complete);
            QVERIFY(complete);
            // The text itself tells which half of the extent field was followed.
            if (image.contains(QLatin1String("endian")))
                QCOMPARE(data, QByteArray("This tool shows little endian.\n"));
        }
        found.sort();
        QCOMPARE(found, files);
    }

    // Sessions and tracks of a two-session disc; the file removed in the
    // second session stays in the first.
    void sessions()
    {
        Scan s;
        QVERIFY(s.Open(QStringLiteral("ms.iso")));
        QCOMPARE(int(s.drive->sessions.size()), 2);
        QCOMPARE(s.drive->sessions[0].fileSystemName, QStringLiteral("ISO 9660+Joliet"));
        s.Run();
        QStringList top;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (r->dwOwnId < 200)
                top << QStringLiteral("%1:%2").arg(r->dwOwnId).arg(NameOf(r));
        // The list is not sorted, so this checks the filing order too. Session n has id n + 1,
        // while track ids run on across sessions: the second session's track has id 102 although
        // its name starts again at Track 1.
        QCOMPARE(top, QStringList({"1:Optical", "2:Session 1", "101:Track 1", "3:Session 2", "102:Track 1"}));
        const QList<Volume> vols = s.Volumes();
        QVERIFY(Find(vols, 1, kKindJoliet)->rows.contains(QStringLiteral("Docs/deleted.txt\t168894\t") +
                                                           QString::fromLatin1(AgTest::Sha256OfFile(Img("src/Docs/deleted.txt")))));
        QVERIFY(!Find(vols, 2, kKindJoliet)->rows.join('\n').contains(QStringLiteral("deleted.txt")));
    }

    // El Torito: the catalogue and the boot image, byte-exact.
    void bootRecord_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("imageFile");
        QTest::addColumn<qint64>("size");
        QTest::newRow("1.44 MB floppy") << "boot.iso" << "FLOPPY.IMG" << qint64(1474560);
        QTest::newRow("no emulation") << "noemul.iso" << "BOOT.BIN" << qint64(2048);
    }
    void bootRecord()
    {
        QFETCH(QString, image);
        QFETCH(QString, imageFile);
        QFETCH(qint64, size);
        Scan s;
        QVERIFY(s.Open(image));
        s.Run();
        const QList<Volume> vols = s.Volumes();
        const Volume* boot = Find(vols, 1, kKindBoot);
        QVERIFY(boot);
        QCOMPARE(boot->label, QStringLiteral("Bootable Disc"));
        // Dropping the four characters of ".iso" turns boot.iso into boot.iso9660, the listing
        // that holds the hashes of the catalogue and the boot image as ordinary files.
        const QStringList iso = Expected(image.chopped(4) + QStringLiteral(".iso9660"));
        auto shaOf = [&](const QString& name) {
            // The tab after the name keeps a longer name with the same beginning from matching. A
            // name that is not listed gives an empty hash, which makes the comparison fail.
            for (const QString& row : iso)
                if (row.startsWith(name + QLatin1Char('\t')))
                    return row.section(QLatin1Char('\t'), 2);
            return QString();
        };
        QCOMPARE(boot->rows, QStringList({QStringLiteral("BootCatalog.cat\t2048\t") + shaOf(QStringLiteral("BOOT.CAT")),
                                          QStringLiteral("BootImage.img\t%1\t").arg(size) + shaOf(imageFile)}));
    }

    // A raw CD: the data track's volume, then the audio track as a WAV file
    // of the right length whose samples are the track's.
    void audioTrack()
    {
        Scan s;
        QVERIFY(s.Open(QStringLiteral("mixed.cue")));
        QCOMPARE(s.drive->discContent, uint8_t(3));
        s.Run();
        const QList<Volume> vols = s.Volumes();
        QVERIFY(Find(vols, 1, kKindIso));
        const FoundFileRecord* track = RecordNamed(QStringLiteral("Track 2"));
        QVERIFY(track);
        QCOMPARE(track->bAttributes, kOpticalAttrAudio);
        // The record's size counts samples only, 112 sectors of 2352 bytes or 263424; the data
        // read below is 44 bytes longer for the WAV header.
        QCOMPARE(track->nSize, qint64(112 * 2352));
        // Id 2 is the first session: the track hangs below the session, not below a volume.
        QCOMPARE(track->dwParentId, 2u);
        QCOMPARE(OpticalSavedName(*track, NameOf(track)), QStringLiteral("Track 2.wav"));
        bool complete = false;
        const QByteArray wav = s.Data(*track, &complete);
        QVERIFY(complete);
        QCOMPARE(wav.size(), 44 + 112 * 2352);
        QFile raw(Img("audio.raw"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(wav.mid(44) == raw.readAll());
        if (!AgTest::HaveTool(QStringLiteral("ffprobe")))
            QSKIP(AgTest::MissingTool(QStringLiteral("ffprobe")).constData());
        const QString path = QDir::temp().filePath(QStringLiteral("track2.wav"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(wav);
        out.close();
        const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("ffprobe"),
            {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels,duration_ts", "-of", "compact", path});
        QCOMPARE(r.exitCode, 0);
        // The duration is in sample frames. A sector of 2352 bytes holds 588 frames of two 16-bit
        // channels, so 112 sectors make 65856.
        QCOMPARE(QString::fromUtf8(r.out).trimmed(),
                 QStringLiteral("stream|codec_name=pcm_s16le|sample_rate=44100|channels=2|duration_ts=%1").arg(112 * 588));
    }

    // A Mode 2 Form 2 track after the data track: a track file of all its
    // 2324-byte sectors.
    void form2Track()
    {
        Scan s;
        QVERIFY(s.Open(QStringLiteral("form2.cue")));
        s.Run();
        const FoundFileRecord* track = RecordNamed(QStringLiteral("Track 2"));
        QVERIFY(track);
        QCOMPARE(track->bAttributes, kOpticalAttrForm2);
        // The track file has no header: 30 sectors of 2324 bytes are 69720 bytes, equal to the raw
        // fixture.
        QCOMPARE(track->nSize, qint64(30 * 2324));
        bool complete = false;
        const QByteArray data = s.Data(*track, &complete);
        QVERIFY(complete);
        QFile raw(Img("form2.raw"));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(data == raw.readAll());
    }

    // Descriptors unreadable: the roots are found by the sector search and
    // both volumes are rebuilt whole.
    void damagedDescriptors()
    {
        Scan s;
        QVERIFY(s.Open(QStringLiteral("j.iso"), {16, 17}));
        s.Run();
        const QList<Volume> vols = s.Volumes();
        const Volume* iso = Find(vols, 1, kKindIso);
        const Volume* joliet = Find(vols, 1, kKindJoliet);
        QVERIFY(iso && joliet);
        // The real label, TESTISO, stands in the descriptors that cannot be read, so rebuilt
        // volumes carry fixed names. Here both hierarchies are expected, where an intact disc
        // shows Joliet alone.
        QCOMPARE(iso->label, QStringLiteral("ISO 9660"));
        QCOMPARE(joliet->label, QStringLiteral("JOLIET"));
        QCOMPARE(iso->rows, Expected(QStringLiteral("j.iso9660")));
        QCOMPARE(joliet->rows, Expected(QStringLiteral("j.joliet")));
        QCOMPARE(s.fs->Stats().rootsRebuilt, 2u);
    }

    // Descriptors and both roots unreadable: the path tables' L and M copies
    // are paired and the folders below the root rebuilt from them.
    void pathTablesOnly()
    {
        Scan probe;
        QVERIFY(probe.Open(QStringLiteral("plain.iso")));
        // Opening is enough to learn the root's sector, since the session records are filled when
        // the medium is added; no scan is run for it.
        const uint32_t root = probe.drive->sessions[0].primaryRoot;
        Scan s;
        QVERIFY(s.Open(QStringLiteral("plain.iso"), {16, root}));
        s.Run();
        const QList<Volume> vols = s.Volumes();
        const Volume* iso = Find(vols, 1, kKindIso);
        QVERIFY(iso);
        QStringList docs;
        for (const QString& row : Expected(QStringLiteral("plain.iso9660")))
            if (row.startsWith(QLatin1String("DOCS/")))
                docs << row;
        // Path tables list directories, not files, so files directly in the lost root cannot come
        // back. Only DOCS and what lies below it is required.
        for (const QString& row : docs)
            QVERIFY2(iso->rows.contains(row), qPrintable(row));
    }

    // A directory that cannot be read: counted broken, and the search for
    // lost directories lists the sub-directory below it as DIR_<sector>.
    void brokenDirectory()
    {
        Scan probe;
        QVERIFY(probe.Open(QStringLiteral("plain.iso")));
        probe.Run();
        const FoundFileRecord* docs = RecordNamed(QStringLiteral("DOCS"));
        const FoundFileRecord* sub = RecordNamed(QStringLiteral("SUB"));
        QVERIFY(docs && sub);
        // The sectors are copied now because the next Open frees the found list that docs and sub
        // point into.
        const uint32_t docsSector = uint32_t(docs->qwFirstUnit), subSector = uint32_t(sub->qwFirstUnit);
        Scan s;
        QVERIFY(s.Open(QStringLiteral("plain.iso"), {docsSector}));
        s.Run();
        QCOMPARE(s.fs->Stats().brokenDirectories, 1u);
        const QList<Volume> vols = s.Volumes();
        // The damaged volume itself is the first ISO volume of the session; the one made for lost
        // directories has a higher id and is the second.
        const Volume* lost = Find(vols, 1, kKindIso, 1);
        QVERIFY(lost);
        QCOMPARE(lost->label, QStringLiteral("ISO 9660 Lost Folder"));
        // The listed path has two folders before the file name. Cutting them off leaves name, size
        // and hash, to which the DIR_ name is put in front.
        const QString numbers = Expected(QStringLiteral("plain.iso9660")).filter(QStringLiteral("NUMBERS")).value(0);
        QCOMPARE(lost->rows, QStringList({QStringLiteral("DIR_%1/").arg(subSector) + "\t0\t",
                                          QStringLiteral("DIR_%1/").arg(subSector) + numbers.section('/', 2)}));
    }

    // No table of contents: the raw pass reads every sector, two at a time,
    // and files nothing.
    void rawPass()
    {
        Scan s;
        QVERIFY(s.Open(QStringLiteral("plain.iso"), {}, true));
        QVERIFY(s.drive->noReadableMedium);
        // Gives the pass a fixed length, before it runs: 1000 sectors read in pairs make the 500
        // progress steps checked below.
        s.drive->sectors = 1000;
        // The maximum is announced while the pass runs, so the spy has to be attached first.
        QSignalSpy max(s.fs.get(), &CDFilesys::SetMaxProgressValue);
        s.Run();
        QCOMPARE(max.count(), 1);
        QCOMPARE(max.at(0).at(0).toULongLong(), 500ull);
        QCOMPARE(s.fs->Stats().rawSectorsRead, 1000ull);
        QCOMPARE(FoundRecordCount(), 0u);
        QCOMPARE(gApp.nFoundEntries.load(), 0u);
    }

    // The stop byte ends the walk; what was filed stays.
    void stop()
    {
        Scan s;
        QVERIFY(s.Open(QStringLiteral("j.iso")));
        int entries = 0;
        // The direct connection runs the lambda inside the scanner's own signal, so the stop byte
        // is set in the middle of the walk, at the third message that reports found entries. Other
        // messages are not counted.
        connect(s.fs.get(), &CDFilesys::ProcessInfo, this, [&](const QString& text) {
            if (text.endsWith(QLatin1String("Entries Found")) && ++entries == 3)
                gApp.bStopScan = 1;
        }, Qt::DirectConnection);
        s.Run();
        const uint32_t filed = FoundRecordCount();
        // The lower bound shows that records filed before the stop are kept, the upper one that
        // the walk ended early.
        QVERIFY(filed > 3);
        QVERIFY(filed < 10);
        gApp.bStopScan = 0;
    }
};

} // namespace tst_optical_scan

// The macro defines main, so it stands outside the namespace and names the class in full. The
// guiless form creates a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(tst_optical_scan::TestOpticalScan)
#include "tst_optical_scan.moc"
