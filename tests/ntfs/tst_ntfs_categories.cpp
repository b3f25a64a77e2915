// Which files an NTFS scan carves and files when only some data categories
// are searched: the NTFS reader's rule counts Office documents and e-mail
// types as well and applies only while "All Data" is off; the FAT readers
// keep their own rule (Photos, Videos and Audio only).
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/RawFoundFileRecord.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QtTest>
#include <cstring>

namespace tst_ntfs_categories {

namespace {

// Checks one category rule per reader at two points: which signatures the carver accepts, and
// which found files the type view files. Both tests set the category bytes in the global gApp,
// construct the object under test with a reader value, and compare its result with the row's
// expectation. The carving test first replaces the global type list with the small table here and
// lays one signature per type into an image in memory. Because the state is global, the choice has
// to be made before the carver or filer is used, and it is reset between rows.
struct TestFileType {
    uint16_t id;
    uint8_t group;
    const char* signature; // four bytes at offset 0
    const char* extension;
};

// Types measured by their maximum size (no finder of their own), one or
// two per group: 1 e-mail, 2 office, 3 video, 5 audio, 6 photo.
const TestFileType kTypes[] = {
    {210, 1, "EMA1", "EML"},  // an e-mail type
    {211, 1, "EMA2", "MBX"},  // group 1, but not one of the e-mail types
    {20, 2, "DOC!", "DOC"},
    {38, 3, "VID!", "VID"},
    {39, 5, "AUD!", "AUD"},
    {21, 6, "PHO!", "PHO"},
};

// Replaces the global type list. The lookup built from the old list goes first, then the records;
// with load false it stops there and leaves an empty list, which is how the test case cleans up.
void LoadTypes(bool load)
{
    FreeSignatureLookup(gApp);
    for (FileTypeRecord* r = gApp.pProductFileTypes; r;) {
        // The link is read before the record that holds it is freed.
        FileTypeRecord* next = r->pNext;
        free(r);
        r = next;
    }
    gApp.pProductFileTypes = gApp.pProductFileTypesLast = nullptr;
    if (!load)
        return;
    for (const TestFileType& s : kTypes) {
        // calloc pairs with the free() above and zero-fills the record, so pNext is already null
        // and the newest record ends the list.
        auto* r = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
        r->wTypeId = s.id;
        r->bGroup = s.group;
        // 4 KB is 8 sectors of 512 bytes, the same distance at which the carving test places its
        // signatures.
        r->dwMaxSizeKB = 4;
        r->bSignatureLength = 4;
        std::memcpy(r->bySignature, s.signature, 4);
        std::strncpy(r->szExtension, s.extension, sizeof(r->szExtension));
        r->bSelected = 1;
        // Appends at the tail, keeping the list in table order; the first record finds no tail and
        // becomes the head as well.
        r->pPrev = gApp.pProductFileTypesLast;
        if (gApp.pProductFileTypesLast)
            gApp.pProductFileTypesLast->pNext = r;
        else
            gApp.pProductFileTypes = r;
        gApp.pProductFileTypesLast = r;
    }
    // Built last, once every record is linked in.
    BuildSignatureLookup(gApp);
}

// Selects exactly the given category bytes: earlier choices are cleared, and an empty list leaves
// nothing chosen. The values are used as indexes without a check, so they must lie inside the
// array.
void Choose(const QList<int>& bytes)
{
    gApp.bScanCategory.fill(0);
    for (int b : bytes)
        gApp.bScanCategory[size_t(b)] = 1;
}

} // namespace

class TestNtfsCategories : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, so no row inherits the categories of the one
    // before.
    void init() { gApp.bScanCategory.fill(0); }
    void cleanupTestCase()
    {
        LoadTypes(false);
        FreeFileTypeLists();
        gApp.bScanCategory.fill(0);
    }

    // Category bytes: 0 All Data, 1 Office documents, 4 E-mails, 5 Photos,
    // 6 Videos, 7 Audio.
    void carvedTypesFollowTheReadersRule_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QStringList>("carved");
        // Same order as kTypes: the results are gathered in table order and QCOMPARE on lists is
        // sensitive to order.
        const QStringList all{"EMA1", "EMA2", "DOC!", "VID!", "AUD!", "PHO!"};
        const int ntfs = int(CarvingReader::Ntfs), fat = int(CarvingReader::Fat);
        QTest::newRow("NTFS, nothing chosen") << ntfs << QList<int>{} << all;
        QTest::newRow("NTFS, All Data with Photos") << ntfs << QList<int>{0, 5} << all;
        QTest::newRow("NTFS, Photos") << ntfs << QList<int>{5} << QStringList{"PHO!"};
        QTest::newRow("NTFS, Office documents") << ntfs << QList<int>{1} << QStringList{"DOC!"};
        // EMA2 shares group 1 with EMA1 but is not expected, so this row fails if e-mail is
        // decided by the group alone.
        QTest::newRow("NTFS, E-mails") << ntfs << QList<int>{4} << QStringList{"EMA1"};
        QTest::newRow("NTFS, Office documents and Audio") << ntfs << QList<int>{1, 7} << QStringList{"DOC!", "AUD!"};
        QTest::newRow("NTFS, Videos") << ntfs << QList<int>{6} << QStringList{"VID!"};
        QTest::newRow("FAT, Photos") << fat << QList<int>{5} << QStringList{"PHO!"};
        QTest::newRow("FAT, Office documents: no filter") << fat << QList<int>{1} << all;
        // The counterpart of the NTFS row with the same bytes: here byte 0 does not lift the
        // filter, and only the photo type remains.
        QTest::newRow("FAT, All Data with Photos") << fat << QList<int>{0, 5} << QStringList{"PHO!"};
    }
    void carvedTypesFollowTheReadersRule()
    {
        QFETCH(int, reader);
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, carved);
        LoadTypes(true);
        Choose(chosen);
        // One signature per sector, 8 sectors apart.
        QByteArray image(int(std::size(kTypes)) * 8 * 512, '\0');
        // Six types give an image of 6 * 8 * 512 = 24576 bytes, or 48 sectors, with signatures at
        // sectors 0, 8, 16, 24, 32 and 40. Each replace swaps four bytes for four, so the size and
        // the later offsets hold.
        for (size_t i = 0; i < std::size(kTypes); ++i)
            image.replace(int(i) * 8 * 512, 4, kTypes[i].signature);
        ByteSourceCarveReader source(image);
        RawFileSys rawFs;
        rawFs.SetSectorReader(&source);
        SignatureCarver carver{CarvingReader(reader)};
        carver.pRawFileSys = &rawFs;
        carver.qwVolumeSectors = uint64_t(image.size()) / 512;
        QStringList got;
        // Offers the carver just the sectors that hold a signature; for i = 3 that is sector 24,
        // byte 12288. A type that the rule filters out yields false and is missing from the list.
        for (size_t i = 0; i < std::size(kTypes); ++i) {
            const uint64_t sector = i * 8;
            RawFoundFileRecord rec{};
            const auto* buf = reinterpret_cast<const uint8_t*>(image.constData()) + sector * 512;
            if (carver.DetectFileBySignature(buf, 512, nullptr, &rec, sector, 1, nullptr))
                got << QString::fromLatin1(kTypes[i].signature);
        }
        QCOMPARE(got, carved);
    }

    void typeViewFollowsTheReadersRule_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("filed");
        const int ntfs = int(CarvingReader::Ntfs), fat = int(CarvingReader::Fat);
        QTest::newRow("NTFS, Office documents: a photo is left out") << ntfs << QList<int>{1} << "photo.jpg" << false;
        QTest::newRow("NTFS, Office documents: a document is filed") << ntfs << QList<int>{1} << "report.doc" << true;
        QTest::newRow("NTFS, All Data with Office documents") << ntfs << QList<int>{0, 1} << "photo.jpg" << true;
        QTest::newRow("NTFS, Photos: a photo is filed") << ntfs << QList<int>{5} << "photo.jpg" << true;
        QTest::newRow("FAT, Office documents: no filter") << fat << QList<int>{1} << "photo.jpg" << true;
        QTest::newRow("FAT, Photos: a document is left out") << fat << QList<int>{5} << "report.doc" << false;
    }
    void typeViewFollowsTheReadersRule()
    {
        QFETCH(int, reader);
        QFETCH(QList<int>, chosen);
        QFETCH(QString, name);
        QFETCH(bool, filed);
        gApp.nProductCode = kProductDataRecovery;
        Choose(chosen);
        BuildSelectedFileTypeList(gApp);
        const std::u16string wide = name.toStdU16String();
        // Copied into a writable buffer with its own terminating zero. The record stores only the
        // pointer, so the buffer must outlive the record's use.
        std::vector<char16_t> text(wide.begin(), wide.end());
        text.push_back(0);
        FoundFileRecord rec;
        // Clears dwTypeFolderId too, so a non-zero value after the call can only come from the
        // filer.
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = 100;
        rec.dwParentId = 5;
        rec.bAttributes = 0x20;
        rec.nSize = 10;
        rec.pName = text.data();
        TypeViewFiler filer(CarvingReader(reader), uint8_t(reader == int(CarvingReader::Ntfs) ? 2 : 1));
        filer.AddFileToTypeView(&rec, FoundFileDataHasher());
        // Filing shows in two places that must agree: the record receives a folder id, and the
        // filer has a folder named after the extension in capitals, such as JPG for photo.jpg.
        QCOMPARE(rec.dwTypeFolderId != 0, filed);
        const QString ext = name.section(QLatin1Char('.'), -1).toUpper();
        QCOMPARE(filer.TypeFolders().contains(ext), filed);
        filer.Clear();
        FreeFileTypeLists();
    }
};

} // namespace tst_ntfs_categories

// No widgets are used here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(tst_ntfs_categories::TestNtfsCategories)
#include "tst_ntfs_categories.moc"
