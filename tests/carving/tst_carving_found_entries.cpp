// Filing of found files and folders by the folder-tree readers.
#include "CarvingTestUtil.h"

#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/fs/shared/FoundEntries.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

namespace tst_carving_found_entries {

using namespace CarveTest;

namespace {

// Tests how FoundEntryFiler turns hand-made folder and file records into entries of the global
// found list. Each test builds a filer with the traits of one file system, passes it records, then
// checks the list through helpers such as RecordsWithId and also checks the fields the filer
// writes back into its input. The found list, scan categories, type list and extension list in
// gApp are shared state: init resets the first two, and the tests that set the other two undo that
// themselves at their end.
FolderRecord MakeFolder(uint32_t id, uint32_t parent, uint8_t code, char16_t* nameBuf, const QString& name)
{
    FolderRecord r{};
    r.dwOwnId = id;
    r.dwParentId = parent;
    r.bFileSystemCode = code;
    for (int i = 0; i < name.size(); ++i)
        nameBuf[i] = char16_t(name.at(i).unicode());
    // The record borrows the caller's buffer, so that buffer must have room for the name and
    // outlive every use of the record.
    r.pName = nameBuf;
    // Length in bytes, not characters: "Top" gives 6. No terminator is written here, so the length
    // marks the end of the name.
    r.dwNameLength = uint32_t(name.size() * 2);
    // folderEntries expects this 9 back as dwCreatedHigh, which ties slot 0 to the high half of
    // the creation time.
    r.adwTimes[0] = 9;
    return r;
}

void LoadJpegType()
{
    // Drops any earlier lookup before the type list it was built from is replaced.
    FreeSignatureLookup(gApp);
    // calloc leaves the fields not set below at zero and pairs with the free in UnloadTypes.
    auto* r = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
    r->wTypeId = 14;
    r->bGroup = 6;
    r->dwMaxSizeKB = 51200;
    r->bSignatureLength = 3;
    std::memcpy(r->bySignature, "\xFF\xD8\xFF", 3);
    // One field lists several extensions, so this single record covers the .JPG and .jpg names
    // used in fileEntries.
    std::strncpy(r->szExtension, "JPEG, JPG", sizeof(r->szExtension));
    // A list of one record has the same head and tail. It must be in place before the lookup is
    // built from it.
    gApp.pProductFileTypes = gApp.pProductFileTypesLast = r;
    BuildSignatureLookup(gApp);
}

void UnloadTypes()
{
    // The lookup goes first, while the record it was built from still exists.
    FreeSignatureLookup(gApp);
    free(gApp.pProductFileTypes);
    gApp.pProductFileTypes = gApp.pProductFileTypesLast = nullptr;
}

} // namespace

class TestCarvingFoundEntries : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FreeFoundList();
        // All categories at zero means no category filter; tests that want the filter set entry 5
        // themselves.
        gApp.bScanCategory.fill(0);
    }
    void cleanupTestCase() { FreeFoundList(); }

    void folderEntries()
    {
        FoundEntryFiler filer(FoundEntryTraits::ExFat());
        char16_t n1[8] = {}, n2[8] = {}, n3[8] = {};
        FolderRecord top = MakeFolder(50, 0, 3, n1, QStringLiteral("Top"));
        // Two folders with code 2 in an exFAT tree: the first makes the shared parent node for
        // NTFS folders appear, the second must reuse it.
        FolderRecord ntfs1 = MakeFolder(60, 0, 2, n2, QStringLiteral("Win"));
        FolderRecord ntfs2 = MakeFolder(61, 0, 2, n3, QStringLiteral("Usr"));
        QCOMPARE(filer.AddNtfsFolderEntry(&top), uint8_t(1));
        // Parent 0 went in and 1, the root id used with the exFAT traits, comes back in the
        // caller's own record.
        QCOMPARE(top.dwParentId, 1u); // written back
        QCOMPARE(filer.AddNtfsFolderEntry(&ntfs1), uint8_t(1));
        QCOMPARE(filer.AddNtfsFolderEntry(&ntfs2), uint8_t(1));
        QCOMPARE(filer.AddNtfsFolderEntry(nullptr), uint8_t(0));
        int ntfsNodes = 0;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            ntfsNodes += r->dwOwnId == kForeignFoldersId;
        QCOMPARE(ntfsNodes, 1);
        const QVector<FoundFileRecord*> t = RecordsWithId(50);
        QCOMPARE(t.size(), 1);
        QCOMPARE(t.first()->dwCreatedHigh, 9u);
        QCOMPARE(FoundRecordName(*t.first()), QStringLiteral("Top"));
    }

    void hfsParentsBecomeTheRoot()
    {
        FoundEntryFiler filer(FoundEntryTraits::HfsPlus());
        char16_t n[4] = {};
        // Parent 5 is not zero and matches no folder known to this filer; with the HFS+ traits it
        // is replaced by 2, the root folder id of that file system.
        FolderRecord f = MakeFolder(70, 5, 5, n, QStringLiteral("X"));
        QCOMPARE(filer.AddNtfsFolderEntry(&f), uint8_t(1));
        QCOMPARE(f.dwParentId, 2u);
    }

    // Files: size check, parent resolution, category filter and the
    // signature check of photos.
    void fileEntries()
    {
        const QByteArray jpeg = MediaFile(QStringLiteral("photo1.jpg"));
        QVERIFY(!jpeg.isEmpty());
        // A volume of 40 sectors with the photo at sector 8. The carver and the filer get the same
        // limit below, once in sectors and once as 20480 bytes.
        QByteArray image = RandomBytes(40 * 512, 3);
        Place(image, 8 * 512, jpeg);
        ByteSourceCarveReader source(image);
        RawFileSys rawFs;
        rawFs.SetSectorReader(&source);
        SignatureCarver carver(CarvingReader::ExFat);
        carver.pRawFileSys = &rawFs;
        carver.qwVolumeSectors = 40;
        LoadJpegType();

        FoundEntryFiler filer(FoundEntryTraits::ExFat());
        filer.qwVolumeBytes = 40 * 512;
        filer.pCarver = &carver;
        // Stands in for the reader's cluster mapping: unit numbers are used directly as sectors,
        // so qwFirstUnit 8 leads to the photo, and records not marked deleted get no sector.
        filer.firstDataSector = [](const FoundFileRecord& rec, uint64_t* sector) {
            if (!(rec.bFlags & kFoundDeleted))
                return false;
            *sector = rec.qwFirstUnit;
            return true;
        };
        char16_t n[8] = {};
        FolderRecord ntfsParent = MakeFolder(500, 0, 2, n, QStringLiteral("P"));
        // A code 2 record names its parent by this key rather than by folder id, so the hash leads
        // from 1234 to the folder with id 500. The hash keeps a pointer to the local record, which
        // must live as long as the filer uses it.
        ntfsParent.dwLocationKey = 1234;
        filer.hashFolderByCluster.insert(1234, &ntfsParent);

        FoundFileRecord photo{};
        photo.bAttributes = kFoundAttrArchive;
        photo.bFlags = kFoundDeleted;
        photo.dwOwnId = 10;
        photo.bFileSystemCode = 3;
        photo.qwFirstUnit = 8;
        photo.nSize = jpeg.size();
        FoundFileRecord* p = filer.AddFoundEntry(photo, QStringLiteral("IMG_1.JPG"));
        QVERIFY(p);
        QCOMPARE(p->dwParentId, 1u);
        // Mode 8 marks pFragments as a pair of 32-bit numbers found by reading the photo's
        // content.
        QCOMPARE(int(p->bFragmentMode), 8);
        const auto* frag = static_cast<const uint32_t*>(p->pFragments);
        QVERIFY(frag && frag[0] > 0 && frag[1] > 100); // the Exif thumbnail

        FoundFileRecord text = photo;
        text.dwOwnId = 11;
        FoundFileRecord* t = filer.AddFoundEntry(text, QStringLiteral("notes.txt"));
        // Same data and start sector as the photo, but the .txt name does not match the JPEG type,
        // so no pair is attached.
        QVERIFY(t && t->bFragmentMode == 0 && !t->pFragments);

        uint32_t given[4] = {5, 6, 0, 0};
        FoundFileRecord carried = photo;
        carried.dwOwnId = 12;
        carried.bFragmentMode = 8;
        carried.pFragments = given;
        FoundFileRecord* c = filer.AddFoundEntry(carried, QStringLiteral("c.jpg"));
        // A pair that arrives with the record must be copied, since the caller's array is a local
        // that ends with this function.
        QVERIFY(c && c->pFragments && c->pFragments != static_cast<void*>(given));
        QCOMPARE(static_cast<const uint32_t*>(c->pFragments)[1], 6u);

        FoundFileRecord huge = text;
        huge.dwOwnId = 13;
        huge.nSize = 1 << 30;
        // 1 << 30 bytes exceeds the 20480-byte volume. The entry is still filed, but with size 0.
        QCOMPARE(filer.AddFoundEntry(huge, QStringLiteral("big.bin"))->nSize, qint64(0));

        FoundFileRecord remains = text;
        remains.dwOwnId = 14;
        remains.bFileSystemCode = 2;
        remains.dwParentId = 1234; // an MFT record number
        FoundFileRecord* r = filer.AddFoundEntry(remains, QStringLiteral("r.doc"));
        // 1234 was looked up in hashFolderByCluster and replaced by the id of the folder found
        // there.
        QCOMPARE(r->dwParentId, 500u);
        QCOMPARE(RecordsInFolder(500).size(), 1);

        FoundFileRecord lost = remains;
        lost.dwOwnId = 15;
        lost.dwParentId = 999;
        FoundFileRecord* l = filer.AddFoundEntry(lost, QStringLiteral("l.doc"));
        // No folder has key 999, so the entry is kept but flagged as unresolved, and 999 must not
        // be mistaken for a folder id.
        QCOMPARE(int(l->bParentResolved), 0);
        QVERIFY(RecordsInFolder(999).isEmpty());

        // Set this late because the entries above rely on the filter being off.
        gApp.bScanCategory[5] = 1; // photos only; no extension chosen
        FoundFileRecord filtered = text;
        filtered.dwOwnId = 16;
        QVERIFY(!filer.AddFoundEntry(filtered, QStringLiteral("x.jpg")));
        UnloadTypes();
    }
    // With the category filter on, a wanted file makes its folder chain
    // appear top-down once the chain reaches the root; a cycle never does.
    void folderChainOfWantedFile()
    {
        gApp.bScanCategory[5] = 1;
        SelectedExtensionNode jpg{};
        std::strcpy(jpg.szExtension, "JPG");
        // The list points at a local node, so the pointers are cleared at the end of the test
        // before the node goes out of scope.
        gApp.pSelectedExtensions = gApp.pSelectedExtensionsLast = &jpg;
        FoundEntryFiler filer(FoundEntryTraits::ExFat());
        char16_t na[4] = {}, nb[4] = {}, nc[4] = {}, nd[4] = {};
        FolderRecord a = MakeFolder(100, 1, 3, na, QStringLiteral("A"));   // under the root
        FolderRecord b = MakeFolder(101, 100, 3, nb, QStringLiteral("B")); // A/B
        FolderRecord c = MakeFolder(200, 201, 3, nc, QStringLiteral("C")); // C and D point at each other
        FolderRecord d = MakeFolder(201, 200, 3, nd, QStringLiteral("D"));
        for (FolderRecord* f : {&a, &b, &c, &d})
            filer.hashPendingFolderById.insert(f->dwOwnId, f);
        // 101 leads to 100 and then to root 1. From 200 the walk goes to 201 and back to 200, so
        // it has to notice the loop and give up.
        QVERIFY(filer.CheckReachesRoot(101, 3));
        QVERIFY(!filer.CheckReachesRoot(200, 3));

        FoundFileRecord file{};
        file.bAttributes = kFoundAttrArchive;
        file.dwOwnId = 300;
        file.dwParentId = 101;
        file.bFileSystemCode = 3;
        QVERIFY(filer.AddFoundEntry(file, QStringLiteral("x.jpg")));
        QVERIFY(a.bAdded && b.bAdded);
        QCOMPARE(RecordsWithId(101).size(), 1);
        // B keeps its real parent A, rather than being attached to the root.
        QCOMPARE(RecordsWithId(101).first()->dwParentId, 100u);

        file.dwOwnId = 301;
        file.dwParentId = 200;
        // The file itself is still filed although its folder chain is a loop; just the folders C
        // and D stay out of the list.
        QVERIFY(filer.AddFoundEntry(file, QStringLiteral("y.jpg")));
        QVERIFY(!c.bAdded && !d.bAdded);
        QVERIFY(RecordsWithId(200).isEmpty());
        gApp.pSelectedExtensions = gApp.pSelectedExtensionsLast = nullptr;
    }
};

} // namespace tst_carving_found_entries

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included below,
// after the class definition.
QTEST_GUILESS_MAIN(tst_carving_found_entries::TestCarvingFoundEntries)
#include "tst_carving_found_entries.moc"
