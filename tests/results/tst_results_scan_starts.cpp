// The result page's scan starts on drive nodes made in the test: what each
// start records in the scan summary, the header it shows, the thread it
// starts (no scanner objects exist here, so each job ends at once) and the
// result view it chooses; the summary's field rule; the deep rescan after a
// quick scan; the data-type choice turned into the carving type list.
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/app/ScanSummary.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/results/ScanStartRules.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QStandardPaths>
#include <QtTest>
#include <cstring>
#include "tests/results/ScanWorkerMetaType.h"
#include "tests/support/ProgramResources.h"

namespace tst_results_scan_starts {


namespace {

// Upper limit for waiting on a scan job. QTRY_VERIFY_WITH_TIMEOUT returns as soon as its condition
// holds, so the full minute is spent only when a job does not end.
constexpr int kEndMs = 60000;

// One source node of the test, freed with its record.
struct Source {
    // Owned by this struct. A failing QCOMPARE returns from the test function at once, so the node
    // is freed in the destructor and not at the end of each test.
    DriveNode* node = nullptr;
    ~Source() { FreeDriveNodes(node); }
};

// What a table row needs to describe a volume. A test overrides just the fields its source differs
// in; zero and empty strings stand for the rest, and an empty path means that no backing file is
// set.
struct VolumeSpec {
    uint8_t kind = 1;
    uint8_t family = 0;
    uint8_t subCode = 0;
    uint8_t marker = 0;
    QString label, name, driveType, sizeText, path;
};

// Builds a volume record from the spec and wraps it in a node that the caller hands to a Source.
// The texts go through SetText16 with the size of the target field, so each write knows its bound.
DriveNode* MakeVolume(const VolumeSpec& s)
{
    VolumeRecord* v = NewVolumeRecord();
    v->family = s.family;
    v->fileSystemSubCode = s.subCode;
    v->rawVolumeMarker = s.marker;
    SetText16(v->label, sizeof v->label, s.label);
    SetText16(v->name, sizeof v->name, s.name);
    SetText16(v->driveTypeText, sizeof v->driveTypeText, s.driveType);
    SetText16(v->sizeText, sizeof v->sizeText, s.sizeText);
    DriveNode* node = NewDriveNode(DriveNodeKind(s.kind), 300, v);
    // Image volumes are the ones with a path. The node gets both the whole path and the part after
    // the last slash, because the deep start shows the former and the quick start the latter.
    if (!s.path.isEmpty()) {
        SetBackingPath(node, s.path);
        SetText16(node->fileName, sizeof node->fileName, s.path.section(QLatin1Char('/'), -1));
        // The length counts bytes, not characters: size() gives UTF-16 units of two bytes each, so
        // "card.img" with 8 units is stored as 16.
        node->fileNameLength = uint32_t(s.path.section(QLatin1Char('/'), -1).size() * 2);
    }
    return node;
}

// Builds a disk node. Whether model and serial are null or merely empty matters here, as that
// decides if the record gets an identity at all.
DriveNode* MakeDisk(uint8_t kind, const QByteArray& model, const QByteArray& serial, const QString& sizeText,
                    const QString& path = QString())
{
    DiskRecord* d = NewDiskRecord();
    SetText16(d->sizeText, sizeof d->sizeText, sizeText);
    // QByteArray("") is empty but not null, so the card reader row still gets an identity with an
    // empty model. The disk image row passes QByteArray() twice and ends up without an identity,
    // which is a different case for the naming code.
    if (!model.isNull() || !serial.isNull()) {
        d->identity = NewDiskIdentity();
        SetText8(d->identity->model, sizeof d->identity->model, model);
        SetText8(d->identity->serialNumber, sizeof d->identity->serialNumber, serial);
    }
    DriveNode* node = NewDriveNode(DriveNodeKind(kind), 128, d);
    if (!path.isEmpty())
        SetBackingPath(node, path);
    return node;
}

// Turns a fixed-size summary field back into text. The field holds UTF-8, so decoding it any other
// way would break the rows with non-ASCII names.
QString Field(const char* field, size_t bytes)
{
    return QString::fromUtf8(ReadScanSummaryField(field, bytes));
}
// Takes the member name so that the pointer and the size come from the same field; the fields
// differ in size, and a plain function could not derive it from a pointer. The summary must exist,
// which init() sees to.
#define SUMMARY(f) Field(gApp.pScanSummary->f, sizeof gApp.pScanSummary->f)

// Gives each compared field a recognisable text. A start that leaves a field alone then shows "old
// fs" or the like, while one that clears it shows an empty string, so the two cases can be told
// apart.
void FillSummaryWithOldScan()
{
    ScanSummary* s = EnsureScanSummary();
    WriteScanSummaryField(s->scanType, QStringLiteral("old type"));
    WriteScanSummaryField(s->deviceType, QStringLiteral("old device"));
    WriteScanSummaryField(s->deviceName, QStringLiteral("old name"));
    WriteScanSummaryField(s->deviceSize, QStringLiteral("old size"));
    WriteScanSummaryField(s->fileSystem, QStringLiteral("old fs"));
}

// The kinds whose threads ran a job since the spies were made.
struct ThreadSpies {
    // Must be built before the start under test, because a QSignalSpy records only what is emitted
    // after its construction.
    explicit ThreadSpies(ScanResultPageWdgt& page) : m_page(page)
    {
        for (int k = 0; k < kScanWorkerKindCount; ++k)
            spies[size_t(k)] = std::make_unique<QSignalSpy>(page.ScanThread(ScanWorkerKind(k)), &QThread::started);
    }
    // Lists the kinds in enum order, each at most once however often its thread started. A test
    // that expects one thread thus also proves that no other kind ran.
    QList<ScanWorkerKind> Started() const
    {
        QList<ScanWorkerKind> out;
        for (int k = 0; k < kScanWorkerKindCount; ++k)
            if (!spies[size_t(k)]->isEmpty())
                out << ScanWorkerKind(k);
        return out;
    }
    // True when no worker has an active job, which includes the case that none was started. Tests
    // wait on this before page and node go out of scope.
    bool AllEnded() const
    {
        for (int k = 0; k < kScanWorkerKindCount; ++k)
            if (m_page.ScanThread(ScanWorkerKind(k))->JobActive())
                return false;
        return true;
    }
    // Indexed by the numeric value of ScanWorkerKind. The spies sit behind pointers because a
    // QSignalSpy is a QObject and cannot be copied.
    std::array<std::unique_ptr<QSignalSpy>, kScanWorkerKindCount> spies;

private:
    // Only a reference, so the page has to outlive this object. The tests declare the spies after
    // the page, which destroys them first.
    ScanResultPageWdgt& m_page;
};

using Rules = ScanStartRules::Start;

} // namespace

} // namespace tst_results_scan_starts
// Q_DECLARE_METATYPE has to stand at global scope, which is why the test's namespace is closed
// before it and opened again after it.
Q_DECLARE_METATYPE(tst_results_scan_starts::Rules)
namespace tst_results_scan_starts {

// Qt Test runs the private slots: a slot ending in _data fills the table for the slot of the same
// name, and init() and cleanup() run around every row. State kept in gApp outlives a row, so
// whatever a test changes there must be set again in init() or put back by the test.
class TestResultsScanStarts : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests. Scale factor and theme code are set before the style sheet table
    // is initialised from gApp, and all of it is in place before the first page is built.
    void initTestCase()
    {
        InitProgramResources();
        qRegisterMetaType<ScanWorkerKind>();
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        PageTheme::InitStyleSheetTable(gApp);
    }
    // Brings the global state to the same starting point for each row: no source, no folder, and a
    // summary filled with the old scan's texts.
    void init()
    {
        // The synthetic sources hold nothing: each scan that ends shows
        // its "No Data Found" notice, which is closed.
        for (int i = 0; i < 4; ++i)
            AgTest::AnswerModals([](QWidget* modal) { modal->close(); });
        // Tests that need a source set their own after this; startsWithoutSource() relies on the
        // null left here.
        gApp.pSelectedDrive = nullptr;
        gApp.bOpticalDriveSelected = 0;
        // With location 0 the scan is named after the device. scanLocations() sets 1 to 3, so
        // without this reset its folder would name the scans of later tests.
        gApp.nScanLocation = 0;
        gApp.strChosenFolder.clear();
        // The order is All, Office, Emails, Videos, Audio, Photos, so this default has everything
        // on except Office and Emails.
        gApp.bDataTypeChoice = {1, 0, 0, 1, 1, 1};
        FillSummaryWithOldScan();
    }
    // Runs after the test function has returned, also when it failed. The Source has freed its
    // node by then, so the global pointer must not be kept, and unused modal answers must not
    // reach the next row.
    void cleanup()
    {
        gApp.pSelectedDrive = nullptr;
        AgTest::ClearModalAnswers();
    }
    // The summary made by EnsureScanSummary() is kept across all rows and dropped only here.
    void cleanupTestCase() { gApp.pScanSummary.Reset(); }

    // The field rule: zeroed, then the UTF-8 text only when it is shorter
    // than the field.
    void summaryFieldRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("short") << "Quick Scan" << "Quick Scan";
        // 15 characters that take 20 bytes in UTF-8, so a mix-up of character and byte counts
        // would show in the stored text.
        QTest::newRow("non-ASCII fits whole") << QString::fromUtf8("Bilder \xc3\xa4 \xe6\x97\xa5\xe6\x9c\xac.img")
                                              << QString::fromUtf8("Bilder \xc3\xa4 \xe6\x97\xa5\xe6\x9c\xac.img");
        QTest::newRow("127 bytes fit") << QString(127, QLatin1Char('x')) << QString(127, QLatin1Char('x'));
        // 128 is the size of the field itself and leaves no room for a terminating zero. The
        // result is an empty field, not the first 127 characters.
        QTest::newRow("128 bytes do not") << QString(128, QLatin1Char('x')) << "";
        // 42 characters of three bytes each: 126 bytes fit; one more
        // character makes 129, never cut in the middle.
        QTest::newRow("multi-byte fits") << QString(42, QChar(0x65E5)) << QString(42, QChar(0x65E5));
        QTest::newRow("multi-byte too long") << QString(43, QChar(0x65E5)) << "";
        QTest::newRow("empty clears") << "" << "";
    }
    void summaryFieldRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        char field[128];
        // Filling the field with a visible character first makes any byte that the write leaves
        // untouched show up in the loop below.
        std::memset(field, 'z', sizeof field);
        WriteScanSummaryField(field, text);
        QCOMPARE(QString::fromUtf8(ReadScanSummaryField(field)), stored);
        // Whatever is not the text is zero: a shorter text leaves no old bytes.
        const QByteArray utf8 = stored.toUtf8();
        // Starts right behind the stored text: for "Quick Scan" bytes 10 to 127 must be zero. In
        // the rows that do not fit, the stored text is empty and all 128 bytes are checked.
        for (size_t i = size_t(utf8.size()); i < sizeof field; ++i)
            QCOMPARE(int(field[i]), 0);
    }

    // Each start on a source: the summary (fields not described keep the
    // old scan's text), the header, the thread and the result view.
    void startsOnSources_data()
    {
        // Chooses which of the page's four start methods is called; any text other than the first
        // three leads to OnScanStart(false).
        QTest::addColumn<QString>("start"); // quick, deepStart, raw, other
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("summary"); // scan type, device type, name, size, file system
        QTest::addColumn<QString>("header");
        // Count is one past the real kinds, so it can serve as the mark for a start that runs no
        // thread.
        QTest::addColumn<int>("thread"); // ScanWorkerKind, Count: none
        // 1 means the folder tree is shown, 2 the type tree.
        QTest::addColumn<int>("view");
        const int none = int(ScanWorkerKind::Count);
        // The volume's name is "C:\" and its drive type "FIXED"; the row pins that the backslash
        // is dropped inside the brackets and that the type appears as "Fixed".
        QTest::newRow("quick, fixed NTFS C:") << "quick" << "ntfs C:"
            << QStringList{"Quick Scan", "Fixed", "Local Disk (C:)", "465.75 GB", "NTFS"}
            << "Scanning Local Disk (C:)" << int(ScanWorkerKind::Ntfs) << 2;
        QTest::newRow("quick, mounted removable exFAT") << "quick" << "exfat usb"
            << QStringList{"Quick Scan", "Removable", "Local Disk (/media/anna/USB)", "29.81 GB", "exFAT"}
            << "Scanning Local Disk (/media/anna/USB)" << int(ScanWorkerKind::ExFat) << 2;
        // The family is 0 here, so the file system and the FAT thread must come from the sub-code
        // 4.
        QTest::newRow("quick, RAW sub-code is FAT") << "quick" << "raw sub-code"
            << QStringList{"Quick Scan", "Fixed", "Local Disk (FAT32)", "40 MB", "FAT32"}
            << "Scanning Local Disk (FAT32)" << int(ScanWorkerKind::Fat) << 2;
        QTest::newRow("quick, ext volume") << "quick" << "ext"
            << QStringList{"Quick Scan", "Fixed", "Linux Disk (Volume 1)", "8 GB", "Linux"}
            << "Scanning Linux Disk (Volume 1)" << int(ScanWorkerKind::Ext) << 2;
        // A family that no worker handles still gets its name, size, header and view, but the file
        // system field keeps its old text and no thread starts.
        QTest::newRow("quick, family without a thread") << "quick" << "unknown family"
            << QStringList{"Quick Scan", "Fixed", "Local Disk (/dev/sdc1)", "1 GB", "old fs"}
            << "Scanning Local Disk (/dev/sdc1)" << none << 2;
        // Label and name are joined without brackets for this node kind. Compare the view with the
        // next row: both are deep starts, yet the lost drive opens the folder tree and the image
        // volume the type tree.
        QTest::newRow("deep, lost FAT drive") << "deepStart" << "lost fat"
            << QStringList{"Deep Scan", "Fixed", "Lost Drive 1", "40 MB", "FAT32"}
            << "Scanning Lost Drive 1" << int(ScanWorkerKind::Fat) << 1;
        // Header and summary differ on purpose here: the header carries the path, while the device
        // name holds just the file name. The type is "Image" although the record's drive type text
        // says "FIXED".
        QTest::newRow("deep, image volume: whole path") << "deepStart" << "image volume"
            << QStringList{"Deep Scan", "Image", "card.img", "39 MB", "FAT32"}
            << "Scanning /home/anna/images/card.img" << int(ScanWorkerKind::Fat) << 2;
        QTest::newRow("quick, image volume: file name") << "quick" << "image volume"
            << QStringList{"Quick Scan", "Image", "card.img", "39 MB", "FAT32"}
            << "Scanning card.img" << int(ScanWorkerKind::Fat) << 2;
        // The serial "0000" is present but not shown: with an empty model, this kind of disk is
        // simply called "Untitled Disk". A raw scan of a disk does not write the file system
        // field.
        QTest::newRow("raw, removable disk without model") << "raw" << "card reader"
            << QStringList{"RAW Scan", "Removable", "Untitled Disk", "3.75 GB", "old fs"}
            << "Scanning Untitled Disk" << int(ScanWorkerKind::Fat) << 1;
        // A missing serial is replaced inside the brackets, while the model stays in front of
        // them.
        QTest::newRow("raw, fixed disk without serial") << "raw" << "disk no serial"
            << QStringList{"RAW Scan", "Fixed", "WDC WD10EZEX (Untitled Disk)", "931.51 GB", "old fs"}
            << "Scanning WDC WD10EZEX (Untitled Disk)" << int(ScanWorkerKind::Fat) << 1;
        // With no model, a fixed disk shows its serial in brackets and nothing before it, unlike
        // the removable disk above, which falls back to "Untitled Disk".
        QTest::newRow("raw, fixed disk without model") << "raw" << "disk no model"
            << QStringList{"RAW Scan", "Fixed", "(S3Z9NB0K)", "931.51 GB", "old fs"}
            << "Scanning (S3Z9NB0K)" << int(ScanWorkerKind::Fat) << 1;
        // This node has no identity, so the name has to come from the backing path. The characters
        // outside ASCII must survive both the summary's UTF-8 field and the header.
        QTest::newRow("raw, non-ASCII disk image") << "raw" << "disk image"
            << QStringList{"RAW Scan", "Image", QString::fromUtf8("Sicherung \xc3\xa4 \xe6\x97\xa5.img"), "64.00 MB",
                           "old fs"}
            << QString::fromUtf8("Scanning /home/anna/Sicherung \xc3\xa4 \xe6\x97\xa5.img")
            << int(ScanWorkerKind::Fat) << 1;
        // The scan type is written before the source turns out to be no disk, so it is the one
        // field that changes. The header is left with an empty name after "Scanning ".
        QTest::newRow("raw, a volume: nothing to scan") << "raw" << "ntfs C:"
            << QStringList{"RAW Scan", "old device", "old name", "old size", "old fs"} << "Scanning "
            << none << 2;
        // This start leaves all five summary fields as they were for an image volume, yet it shows
        // the header and runs the FAT thread.
        QTest::newRow("other source, image volume: name only") << "other" << "image volume"
            << QStringList{"old type", "old device", "old name", "old size", "old fs"} << "Scanning card.img"
            << int(ScanWorkerKind::Fat) << 2;
        // For a cloud source the same start does fill in device type, name and size. Scan type and
        // file system still keep the old texts.
        QTest::newRow("other source, cloud image") << "other" << "cloud"
            << QStringList{"old type", "Fixed", "Cloud (export.zip)", "2 GB", "old fs"}
            << "Scanning Cloud (export.zip)" << int(ScanWorkerKind::Cloud) << 2;
    }
    void startsOnSources()
    {
        QFETCH(QString, start);
        QFETCH(QString, source);
        QFETCH(QStringList, summary);
        QFETCH(QString, header);
        QFETCH(int, thread);
        QFETCH(int, view);
        Source src;
        VolumeSpec v;
        // Defaults for the volume rows; the branches below override them where a source differs.
        // Disk rows do not use this spec at all.
        v.label = QStringLiteral("Local Disk");
        v.driveType = QStringLiteral("FIXED");
        if (source == QLatin1String("ntfs C:")) {
            v.family = 4, v.subCode = 7, v.name = QStringLiteral("C:\\"), v.sizeText = QStringLiteral("465.75 GB");
        } else if (source == QLatin1String("exfat usb")) {
            v.family = 3, v.subCode = 3, v.name = QStringLiteral("/media/anna/USB");
            v.driveType = QStringLiteral("REMOVABLE"), v.sizeText = QStringLiteral("29.81 GB");
        } else if (source == QLatin1String("raw sub-code")) {
            v.family = 0, v.subCode = 4, v.name = QStringLiteral("FAT32"), v.sizeText = QStringLiteral("40 MB");
        } else if (source == QLatin1String("ext")) {
            v.kind = 24, v.family = 6, v.subCode = 131, v.label = QStringLiteral("Linux Disk");
            v.name = QStringLiteral("Volume 1"), v.sizeText = QStringLiteral("8 GB");
        } else if (source == QLatin1String("unknown family")) {
            v.family = 12, v.name = QStringLiteral("/dev/sdc1"), v.sizeText = QStringLiteral("1 GB");
        } else if (source == QLatin1String("lost fat")) {
            v.kind = 3, v.family = 2, v.marker = 16, v.label = QStringLiteral("Lost Drive");
            v.name = QStringLiteral("1"), v.sizeText = QStringLiteral("40 MB");
        } else if (source == QLatin1String("image volume")) {
            v.kind = 7, v.family = 2, v.subCode = 2, v.sizeText = QStringLiteral("39 MB");
            v.path = QStringLiteral("/home/anna/images/card.img");
        } else if (source == QLatin1String("cloud")) {
            v.kind = 1, v.family = 11, v.label = QStringLiteral("Cloud"), v.name = QStringLiteral("export.zip");
            v.sizeText = QStringLiteral("2 GB");
        }
        // The disk sources match none of the branches above and are built from their own values.
        // Everything else falls through to the last branch, which uses the spec filled in before.
        if (source == QLatin1String("card reader"))
            src.node = MakeDisk(4, QByteArray(""), QByteArray("0000"), QStringLiteral("3.75 GB"));
        else if (source == QLatin1String("disk no serial"))
            src.node = MakeDisk(0, QByteArray("WDC WD10EZEX"), QByteArray(""), QStringLiteral("931.51 GB"));
        else if (source == QLatin1String("disk no model"))
            src.node = MakeDisk(0, QByteArray(""), QByteArray("S3Z9NB0K"), QStringLiteral("931.51 GB"));
        else if (source == QLatin1String("disk image"))
            src.node = MakeDisk(6, QByteArray(), QByteArray(), QStringLiteral("64.00 MB"),
                                QString::fromUtf8("/home/anna/Sicherung \xc3\xa4 \xe6\x97\xa5.img"));
        else
            src.node = MakeVolume(v);
        // The start methods take no source argument; they work on this global, so it has to be set
        // before any of them is called.
        gApp.pSelectedDrive = src.node;

        ScanResultPageWdgt page;
        ScanDetailsWdgt details;
        // Connects the compact details view before the start, since its path label is compared
        // with the same header further down.
        page.SetScanDetails(&details);
        page.OnInitScanningPage();
        // Placed after the page's initialisation and before the start, so the spies see the
        // threads of this start only.
        ThreadSpies spies(page);
        if (start == QLatin1String("quick"))
            page.OnStartQuickScan();
        else if (start == QLatin1String("deepStart"))
            page.OnDeepScanStart();
        else if (start == QLatin1String("raw"))
            page.OnHardDriveRawScan();
        else
            page.OnScanStart(false);

        // Same order as the row's summary column. The fields are read right after the start
        // returns, before the wait for the job's end.
        const QStringList got{SUMMARY(scanType), SUMMARY(deviceType), SUMMARY(deviceName), SUMMARY(deviceSize),
                              SUMMARY(fileSystem)};
        QCOMPARE(got, summary);
        QCOMPARE(page.ScanTitle(), header);
        const QLabel* looking = page.m_pLocationLabel;
        // The tool tip is filled when a title is cut to the label's width and holds the whole of
        // it. Taking it when present makes the check independent of the fonts on the test machine.
        QCOMPARE(looking->toolTip().isEmpty() ? looking->text() : looking->toolTip(), header);
        const QLabel* compact = details.m_pDrivePathValueLabel;
        QCOMPARE(compact->toolTip().isEmpty() ? compact->text() : compact->toolTip(), header);
        QCOMPARE(int(gApp.nResultViewMode), view);
        // isHidden() reports whether a widget was explicitly hidden. isVisible() would not do,
        // because it is also false while the surrounding window is not shown.
        QCOMPARE(!page.pFolderTree->isHidden(), view == 1);
        QCOMPARE(!page.pTypeTree->isHidden(), view == 2);
        // The second button is usable only while the type tree is shown, the first one in both
        // views, and the last two in neither.
        QCOMPARE(page.m_listButtons[1]->isEnabled(), view == 2);
        QVERIFY(page.m_listButtons[0]->isEnabled() && !page.m_listButtons[2]->isEnabled()
                && !page.m_listButtons[3]->isEnabled());
        // Quick scans mark the quick kind, the others the deep kind (the
        // other-source start by its argument; a cloud image always deep).
        const bool deepKind = start == QLatin1String("deepStart") || start == QLatin1String("raw")
                              || (start == QLatin1String("other") && thread == int(ScanWorkerKind::Cloud));
        // Both flags are compared, since a start must set one and clear the other. A flag left
        // over from the previous row would otherwise go unnoticed.
        QCOMPARE(int(gApp.bScanKindDeep.load()), deepKind ? 1 : 0);
        QCOMPARE(int(gApp.bScanKindQuick.load()), deepKind ? 0 : 1);
        // The threads must be finished before page, details and node are destroyed at the end of
        // this function, and before the spies are evaluated. With no thread started this passes at
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(spies.AllEnded(), kEndMs);
        const QList<ScanWorkerKind> expected =
            thread == int(ScanWorkerKind::Count) ? QList<ScanWorkerKind>() : QList<ScanWorkerKind>{ScanWorkerKind(thread)};
        QCOMPARE(spies.Started(), expected);
    }

    // A header wider than the label is cut at its right end; the tool tip
    // holds the whole title.
    void longHeaderIsElided()
    {
        Source src;
        VolumeSpec v;
        // Label and name together make a title far wider than the page's location label, so it has
        // to be shortened.
        v.family = 4, v.label = QStringLiteral("A label that is long enough");
        v.name = QStringLiteral("/media/anna/a mount point with a long name");
        src.node = MakeVolume(v);
        gApp.pSelectedDrive = src.node;
        ScanResultPageWdgt page;
        page.OnInitScanningPage();
        page.OnStartQuickScan();
        const QLabel* label = page.m_pLocationLabel;
        QCOMPARE(label->toolTip(), page.ScanTitle());
        QVERIFY(label->text() != page.ScanTitle());
        // U+2026 is the single ellipsis character. Finding it at the end shows that the beginning
        // of the title was kept.
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        QTRY_VERIFY_WITH_TIMEOUT(!page.ScanThread(ScanWorkerKind::Ntfs)->JobActive(), kEndMs);
    }

    // A folder of the source names the scan; the device's type and size of
    // the last scan stay. A path that does not fit leaves the name empty.
    void scanLocations_data()
    {
        // 1 stands for the documents folder, 2 for the desktop and 3 for the folder in
        // strChosenFolder.
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("deviceName");
        // The expected paths come from the same Qt query the platform answers for this user, so
        // the rows hold on any machine instead of naming fixed folders.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Six characters of "/data/" plus 1018 make 1024. All are ASCII, so characters and bytes
        // are the same number and left(1023) below removes exactly one byte.
        const QString longPath = QStringLiteral("/data/") + QString(1018, QLatin1Char('d')); // 1024 bytes
        QTest::newRow("documents") << 1 << "" << documents;
        QTest::newRow("desktop") << 2 << "" << desktop;
        QTest::newRow("chosen folder") << 3 << "/home/anna/Fotos 2024" << "/home/anna/Fotos 2024";
        QTest::newRow("1024-byte path") << 3 << longPath << "";
        QTest::newRow("1023-byte path") << 3 << longPath.left(1023) << longPath.left(1023);
    }
    void scanLocations()
    {
        QFETCH(int, location);
        QFETCH(QString, chosen);
        QFETCH(QString, deviceName);
        Source src;
        VolumeSpec v;
        // Family 2 with no sub-code must still lead to "FAT32" and the FAT thread.
        v.family = 2, v.label = QStringLiteral("Local Disk"), v.name = QStringLiteral("/");
        src.node = MakeVolume(v);
        gApp.pSelectedDrive = src.node;
        gApp.nScanLocation = uint8_t(location);
        gApp.strChosenFolder = chosen;
        ScanResultPageWdgt page;
        page.OnInitScanningPage();
        page.OnStartQuickScan();
        QCOMPARE(SUMMARY(scanType), QStringLiteral("Quick Scan"));
        QCOMPARE(SUMMARY(deviceName), deviceName);
        QCOMPARE(SUMMARY(deviceType), QStringLiteral("old device"));
        QCOMPARE(SUMMARY(deviceSize), QStringLiteral("old size"));
        // The file system is still taken from the selected volume even though the folder supplies
        // the name, so a drive must be selected for these scans too.
        QCOMPARE(SUMMARY(fileSystem), QStringLiteral("FAT32"));
        QTRY_VERIFY_WITH_TIMEOUT(!page.ScanThread(ScanWorkerKind::Fat)->JobActive(), kEndMs);
    }

    // The deep scan after a quick scan: results dropped first (announced),
    // the bare name on the page and the title in the details, the deep
    // kind, the same thread deep.
    void deepRescanAfterQuickScan()
    {
        Source src;
        VolumeSpec v;
        v.family = 3, v.label = QStringLiteral("Local Disk"), v.name = QStringLiteral("exFAT");
        src.node = MakeVolume(v);
        gApp.pSelectedDrive = src.node;
        ScanResultPageWdgt page;
        ScanDetailsWdgt details;
        page.SetScanDetails(&details);
        page.OnInitScanningPage();
        page.OnStartQuickScan();
        // The worker belongs to the page and is the same object for the quick and the deep run, so
        // its DeepScan() state can be compared before and after.
        ScanWorker* exfat = page.ScanThread(ScanWorkerKind::ExFat);
        // The quick scan has to be over before the link is clicked, because the rescan uses this
        // same thread.
        QTRY_VERIFY_WITH_TIMEOUT(!exfat->JobActive(), kEndMs);
        QVERIFY(!exfat->DeepScan());
        // Made only now, so that these spies hold nothing from the quick scan; the exact counts
        // below depend on it.
        QSignalSpy progress(&page, &ScanResultPageWdgt::CleanListProgress);
        QSignalSpy finished(&page, &ScanResultPageWdgt::CleanListFinished);
        QSignalSpy started(exfat, &QThread::started);
        // click() does nothing on a disabled button, so the link is enabled by hand to make sure
        // the rescan is triggered.
        page.m_pDeepScanLink->setEnabled(true);
        // Read before the click, because the rescan drops the found records and the expected
        // progress value is based on their number.
        const uint32_t quickRecords = FoundRecordCount();
        page.m_pDeepScanLink->click();
        // The clean-up's own steps, then the switch's last step and the end.
        QVERIFY(progress.size() >= 6);
        // The last step of the clean-up counts the records as well, while the final step is always
        // 6. With no records found the last two values are 5 and 6.
        QCOMPARE(progress.at(progress.size() - 2).at(0).toULongLong(), qulonglong(quickRecords + 5));
        QCOMPARE(progress.last().at(0).toULongLong(), 6ull);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!page.m_pDeepScanLink->isEnabled());
        // The page's label loses the "Scanning " prefix on this path, unlike after a direct start,
        // while the details view keeps it.
        QCOMPARE(page.m_pLocationLabel->text(), QStringLiteral("Local Disk (exFAT)"));
        QCOMPARE(details.m_pDrivePathValueLabel->text(), QStringLiteral("Scanning Local Disk (exFAT)"));
        QCOMPARE(SUMMARY(scanType), QStringLiteral("Deep Scan"));
        QCOMPARE(int(gApp.bScanKindDeep.load()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!exfat->JobActive(), kEndMs);
        // One start since the spy was made, so the click ran the worker exactly once.
        QCOMPARE(started.size(), 1);
        QVERIFY(exfat->DeepScan());
    }

    // The data-type choice becomes the scan categories and the carving type
    // list before the thread starts.
    void dataTypeChoiceBecomesTypeList_data()
    {
        QTest::addColumn<int>("product");
        // One number per type in the order of gApp.bDataTypeChoice, copied index by index in the
        // test.
        QTest::addColumn<QList<int>>("choice"); // All, Office, Emails, Videos, Audio, Photos
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<bool>("everyFile"); // the all-data byte: no list, no filtering
        const int photo = kProductZudevOrorudod, data = kProductDataRecovery;
        QTest::newRow("photos only") << photo << QList<int>{0, 0, 0, 0, 0, 1} << QStringList{"JPG", "PNG"}
                                     << QStringList{"MP4", "MP3"} << false;
        QTest::newRow("videos and audio") << photo << QList<int>{0, 0, 0, 1, 1, 0} << QStringList{"MP4", "MP3"}
                                          << QStringList{"JPG"} << false;
        // "All" is on together with the three media types, but with this product it does not
        // switch to the every-file mode: a list is still built, and documents and e-mails stay out
        // of it.
        QTest::newRow("media product, all data: media only")
            << photo << QList<int>{1, 0, 0, 1, 1, 1} << QStringList{"JPG", "MP4", "MP3"} << QStringList{"DOCX", "PST"}
            << false;
        QTest::newRow("data product, documents and e-mails")
            << data << QList<int>{0, 1, 1, 0, 0, 0} << QStringList{"DOCX", "PST"} << QStringList{"JPG", "MP4"}
            << false;
        // The same "All" with the other product sets the first category byte and leaves the list
        // pointer null. The check for the absent "JPG" then holds because there is no list to find
        // it in.
        QTest::newRow("data product, all data: every file") << data << QList<int>{1, 0, 0, 0, 0, 0} << QStringList{}
                                                            << QStringList{"JPG"} << true;
    }
    void dataTypeChoiceBecomesTypeList()
    {
        QFETCH(int, product);
        QFETCH(QList<int>, choice);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(bool, everyFile);
        // init() does not set the product code, so the test must put it back itself.
        const uint8_t savedProduct = gApp.nProductCode;
        gApp.nProductCode = uint8_t(product);
        for (int i = 0; i < 6; ++i)
            gApp.bDataTypeChoice[size_t(i)] = uint8_t(choice.at(i));
        Source src;
        src.node = MakeDisk(0, QByteArray("Disk"), QByteArray("1"), QStringLiteral("1 GB"));
        gApp.pSelectedDrive = src.node;
        ScanResultPageWdgt page;
        page.OnInitScanningPage();
        page.OnHardDriveRawScan();
        // Restored before the first check and not at the end: a failing QCOMPARE leaves the
        // function at once and would pass the changed product on to the following rows.
        gApp.nProductCode = savedProduct;
        QCOMPARE(int(gApp.bScanCategory[0]), everyFile ? 1 : 0);
        // Null must occur exactly in the every-file case. In all other rows at least one extension
        // has to be in the list.
        QCOMPARE(gApp.pSelectedExtensions == nullptr, everyFile);
        QStringList selected;
        // Walks the linked list from its head; a null head gives an empty list, so the loop needs
        // no separate case for it.
        for (SelectedExtensionNode* n = gApp.pSelectedExtensions; n; n = n->pNext)
            selected << QString::fromLatin1(n->szExtension);
        // The extension is passed as the message, so a failure names the type that is missing and
        // not just the condition.
        for (const QString& e : present)
            QVERIFY2(selected.contains(e), qPrintable(e));
        for (const QString& e : absent)
            QVERIFY2(!selected.contains(e), qPrintable(e));
        QTRY_VERIFY_WITH_TIMEOUT(!page.ScanThread(ScanWorkerKind::Fat)->JobActive(), kEndMs);
    }

    // No source: the quick and other-source starts do nothing; the deep and
    // raw starts only mark the deep kind and disable the Deep Scan link.
    void startsWithoutSource()
    {
        ScanResultPageWdgt page;
        page.OnInitScanningPage();
        ThreadSpies spies(page);
        // init() does not reset these flags, so a previous test may have left either one set. Both
        // are cleared to make a change by the calls below visible.
        gApp.bScanKindQuick = 0, gApp.bScanKindDeep = 0;
        page.OnStartQuickScan();
        // Called with true here, unlike in startsOnSources(), and the deep flag must still stay 0
        // without a source.
        page.OnScanStart(true);
        QCOMPARE(int(gApp.bScanKindDeep.load()), 0);
        QVERIFY(page.m_pDeepScanLink->isEnabled());
        page.OnDeepScanStart();
        QVERIFY(!page.m_pDeepScanLink->isEnabled());
        QCOMPARE(int(gApp.bScanKindDeep.load()), 1);
        page.OnHardDriveRawScan();
        // The old text proves that the deep and raw starts stop before they write the scan type.
        // With a volume selected, the raw start does write it.
        QCOMPARE(SUMMARY(scanType), QStringLiteral("old type"));
        QCOMPARE(page.ScanTitle(), QString());
        QVERIFY(spies.Started().isEmpty());
    }
};

} // namespace tst_results_scan_starts

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_results_scan_starts::TestResultsScanStarts)
#include "tst_results_scan_starts.moc"
