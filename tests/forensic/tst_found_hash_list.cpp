// The hash list of a save: "recover IMAGE DEST --hash-html" scans a FAT32,
// an NTFS and an ext4 volume, saves every file (hashing each as it is
// saved) and writes the HTML hash list into DEST/#Root. The list's data
// section, run by node, lists every saved file with the digests md5sum and
// sha256sum give of the saved copy; names holding quotes, a trailing colon
// or a path with "</script>" come back as text and cannot end the script.
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/FoundHtmlList.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/support/TestSupport.h"

#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_found_hash_list {

namespace {

// Prints, per folder block of the list, its path text and its file entries'
// fields, as JSON.
const char kReader[] = R"(
const fs = require('fs');
const html = fs.readFileSync(process.argv[2], 'utf8');
const start = html.indexOf('var i = 0;');
const end = html.indexOf('</script>', start);
const dirs = []; let i = 0;
eval(html.slice(start + 'var i = 0;'.length, end));
console.log(JSON.stringify(dirs.map(e => [e[0].split('*')[0], e.slice(1, -1).filter(x => typeof x === 'string').map(f => f.split('*'))])));
)";

QString Digest(const char* tool, const QString& file)
{
    const auto r = AgTest::Run(QLatin1String(tool), {file});
    return QString::fromUtf8(r.out).section(QLatin1Char(' '), 0, 0).toUpper();
}

// Files of the fixture tree: relative path and size. Names FAT cannot hold
// go only into the NTFS and ext4 trees.
struct TreeFile {
    const char* path;
    int size;
    bool fatSafe;
};
const TreeFile kTree[] = {
    {"plain.txt", 1200, true},
    {"empty.bin", 0, true},
    {"big.dat", 4 * 1024 * 1024 + 1, true},
    {"deep/er/it's here.doc", 70000, true},
    {"quo\"te.txt", 17, false},
    {"trail:", 33, false},
    {"</script>.txt", 5000, false},
    {"a\"b/c\"d:", 9, false},
};

bool MakeTree(const QString& root, bool fat)
{
    int k = 0;
    for (const TreeFile& f : kTree) {
        ++k;
        if (fat && !f.fatSafe)
            continue;
        const QString path = root + QLatin1Char('/') + QString::fromUtf8(f.path);
        QDir().mkpath(QFileInfo(path).path());
        QByteArray data(f.size, '\0');
        for (int i = 0; i < f.size; ++i)
            data[i] = char((i * 31 + k * 7) & 0xFF);
        if (!AgTest::WriteAll(path, data))
            return false;
    }
    return true;
}

// Builds the image of a file system holding the tree; empty text when it
// was made, else why not.
QString MakeImage(const QString& fs, const QString& tree, const QString& image)
{
    auto run = [](const QString& program, const QStringList& args) {
        const auto r = AgTest::Run(program, args);
        return r.exitCode == 0 ? QString() : program + QStringLiteral(": ") + QString::fromUtf8(r.err);
    };
    QFile::remove(image);
    if (fs == QLatin1String("ext4")) {
        if (!AgTest::WriteAll(image, QByteArray()) || !QFile(image).resize(24 << 20))
            return QStringLiteral("no image");
        return run(QStringLiteral("mke2fs"), {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ext4"),
                                              QStringLiteral("-d"), tree, image});
    }
    if (fs == QLatin1String("fat32")) {
        QString why = run(QStringLiteral("mkfs.fat"), {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-C"),
                                                       image, QStringLiteral("40960")});
        if (why.isEmpty())
            why = run(QStringLiteral("mcopy"),
                      {QStringLiteral("-s"), QStringLiteral("-i"), image, tree + QStringLiteral("/deep"),
                       tree + QStringLiteral("/plain.txt"), tree + QStringLiteral("/empty.bin"),
                       tree + QStringLiteral("/big.dat"), QStringLiteral("::/")});
        return why;
    }
    // NTFS: mkntfs, then the tree copied in through ntfs-3g.
    if (!AgTest::WriteAll(image, QByteArray()) || !QFile(image).resize(24 << 20))
        return QStringLiteral("no image");
    QString why = run(QStringLiteral("mkntfs"), {QStringLiteral("-F"), QStringLiteral("-Q"), image});
    if (!why.isEmpty())
        return why;
    const QString mnt = image + QStringLiteral(".mnt");
    QDir().mkpath(mnt);
    why = run(QStringLiteral("ntfs-3g"), {image, mnt});
    if (!why.isEmpty())
        return why;
    why = run(QStringLiteral("cp"), {QStringLiteral("-a"), tree + QStringLiteral("/."), mnt});
    const QString unmount = run(QStringLiteral("fusermount"), {QStringLiteral("-u"), mnt});
    return why.isEmpty() ? unmount : why;
}

} // namespace

class TestFoundHashList : public QObject {
    Q_OBJECT

    static FoundFileRecord Blank(uint32_t id, uint32_t parent, uint8_t attributes, uint8_t fs)
    {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id;
        rec.dwParentId = parent;
        rec.bAttributes = attributes;
        rec.bFileSystemCode = fs;
        return rec;
    }

private slots:
    // The walk over the found records: which records a folder lists (its
    // own file system's, the root taking all), the hash fields of a file
    // with digests, without and unreadable, the kinds, and a parent loop
    // that ends.
    void foundTreeFields()
    {
        const uint8_t fat = uint8_t(FoundFsCode::Fat), ntfs = uint8_t(FoundFsCode::Ntfs);
        FreeFoundList();
        FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD*1"));
        QVERIFY(root);
        ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);
        auto folder = [&](uint32_t id, uint32_t parent, const char* name, uint8_t fs) {
            FoundFileRecord rec = Blank(id, parent, kFoundAttrFolder, fs);
            return ResultSink::Instance().InsertFoundRecord(&rec, QString::fromUtf8(name));
        };
        auto file = [&](uint32_t id, uint32_t parent, const char* name, int64_t size, uint8_t fs, uint8_t flags = 0) {
            FoundFileRecord rec = Blank(id, parent, kFoundAttrArchive, fs);
            rec.nSize = size;
            rec.bFlags = flags;
            return AppendFoundFile(rec, QString::fromUtf8(name));
        };
        folder(10, root->dwOwnId, "A_b", fat);
        folder(11, 10, "Deep", fat);
        FoundFileRecord* ok = file(100, root->dwOwnId, "ok.txt", 10, fat);
        FoundFileRecord* bad = file(101, 10, "bad.bin", 20, fat);
        file(102, 11, "plain.doc", 30, fat);
        file(103, 10, "foreign.doc", 40, ntfs);                        // another file system's record under id 10
        file(104, root->dwOwnId, "gone.jpg", 50, ntfs, kFoundDeleted); // the root takes every record
        folder(10, 11, "loop", fat);                                   // a damaged parent link
        ResultSink::Instance().Flush();
        StoreFoundFileDigest(*ok, 2, "AAAA");
        StoreFoundFileDigest(*ok, 5, "BBBB");
        StoreFoundFileDigest(*bad, 2, "CCCC"); // a digest of a read that failed later

        const QSet<const FoundFileRecord*> unreadable{bad};
        forensic::FoundListScope scope;
        scope.root = root;
        scope.family.code = 2; // FAT
        scope.hashList = true;
        scope.unreadable = &unreadable;
        int files = 0;
        int64_t bytes = 0;
        const QVector<forensic::HtmlFolderEntry> folders = forensic::FoundListFolders(scope, &files, &bytes);
        QStringList paths;
        QMap<QString, QStringList> fields;
        for (const auto& f : folders) {
            paths << f.pathText;
            for (const auto& e : f.files)
                fields.insert(e.name, QStringList{QString::number(e.size), e.kind} + e.hashes);
        }
        QCOMPARE(paths.mid(0, 3), (QStringList{"CARD 1", "CARD 1\\A b", "CARD 1\\A b\\Deep"}));
        QCOMPARE(fields.value(QStringLiteral("ok.txt")), (QStringList{"10", "File", "AAAA", "BBBB"}));
        QCOMPARE(fields.value(QStringLiteral("bad.bin")), (QStringList{"20", "File", "unreadable", "unreadable"}));
        QCOMPARE(fields.value(QStringLiteral("plain.doc")), (QStringList{"30", "File"}));
        QCOMPARE(fields.value(QStringLiteral("gone.jpg")), (QStringList{"50", "Deleted File"}));
        QVERIFY(!fields.contains(QStringLiteral("foreign.doc")));
        QCOMPARE(files, 4);
        QCOMPARE(bytes, int64_t(110));
        // The plain list has no hash fields.
        scope.hashList = false;
        for (const auto& f : forensic::FoundListFolders(scope))
            for (const auto& e : f.files)
                QVERIFY(e.hashes.isEmpty());
        // Digests counted up to 3.
        QCOMPARE(forensic::FoundHashCount(scope), 3);
        FreeFoundHashes();
        StoreFoundFileDigest(*ok, 2, "AAAA");
        QCOMPARE(forensic::FoundHashCount(scope), 1);
        FreeFoundHashes();
        QCOMPARE(forensic::FoundHashCount(scope), 0);

        // The file list: its own templates, the support link behind the
        // secure scheme (a link with a scheme of its own is left out), the
        // data section read back by node; a file that cannot be made is
        // reported, never "exported".
        QTemporaryDir dir;
        const QString start = AgTest::BinDir() + QStringLiteral("/HeaderStartHTM");
        const QString end = AgTest::BinDir() + QStringLiteral("/HeaderEndHTM");
        const QString out = dir.filePath(QStringLiteral("list.htm"));
        forensic::HtmlListOutcome written =
            forensic::WriteFoundFileList(out, scope, start, end, QStringLiteral("help.example/a?b=1&c=<2>"));
        QVERIFY2(written.written, qPrintable(written.error));
        const QByteArray html = AgTest::ReadAll(out);
        QVERIFY(html.contains("href=\"https://help.example/a?b=1&amp;c=&lt;2&gt;\""));
        QVERIFY(!html.contains("######"));
        const QString reader = dir.filePath(QStringLiteral("read.js"));
        QVERIFY(AgTest::WriteAll(reader, kReader));
        const auto js = AgTest::Run(QStringLiteral("node"), {reader, out});
        QVERIFY2(js.exitCode == 0, js.err.constData());
        const QJsonArray list = QJsonDocument::fromJson(js.out).array();
        QCOMPARE(list.at(0).toArray().at(0).toString(), QStringLiteral("CARD 1"));
        for (const QJsonValue& folderBlock : list)
            for (const QJsonValue& entry : folderBlock.toArray().at(1).toArray())
                QCOMPARE(entry.toArray().size(), 5); // name, size, kind, two dates
        written = forensic::WriteFoundFileList(out, scope, start, end, QStringLiteral("javascript:alert(1)"));
        QVERIFY(written.written);
        QVERIFY(!AgTest::ReadAll(out).contains("javascript"));
        // Hash lists written one after the other into one folder: none
        // replaces another.
        scope.hashList = true;
        const QString hashStart = AgTest::BinDir() + QStringLiteral("/HashHeaderStartHTM");
        const QString hashEnd = AgTest::BinDir() + QStringLiteral("/HashHeaderEndHTM");
        const forensic::HtmlListOutcome first = forensic::WriteFoundHashList(dir.path(), scope, hashStart, hashEnd);
        QVERIFY2(first.written, qPrintable(first.error));
        const QByteArray firstBytes = AgTest::ReadAll(first.path);
        const forensic::HtmlListOutcome second = forensic::WriteFoundHashList(dir.path(), scope, hashStart, hashEnd);
        QVERIFY2(second.written, qPrintable(second.error));
        QVERIFY(second.path != first.path);
        QCOMPARE(AgTest::ReadAll(first.path), firstBytes);
        QVERIFY(QFileInfo(first.path).fileName().startsWith(QLatin1String("Veltran-")));
        QVERIFY(!QFileInfo(first.path).fileName().contains(QLatin1Char(':')));
        written =
            forensic::WriteFoundFileList(dir.filePath(QStringLiteral("gone/list.htm")), scope, start, end, QString());
        QVERIFY(!written.written);
        QVERIFY(!written.error.isEmpty());
        FreeFoundList();
    }

    // A list's default name: its date with the day and month named in the
    // interface language, no colon.
    void listNameInTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << false << "Veltran-Thu Dec 17 2026 09-15-33";
        QTest::newRow("German") << true << "Veltran-Do. Dez. 17 2026 09-15-33";
    }
    void listNameInTheInterfaceLanguage()
    {
        QFETCH(bool, german);
        QFETCH(QString, name);
        gApp.bLangDE = german ? 1 : 0;
        const QString made = forensic::DefaultListFileName(QDateTime(QDate(2026, 12, 17), QTime(9, 15, 33)));
        gApp.bLangDE = 0;
        QCOMPARE(made, name);
    }

    // Where the list goes after a save, from the user store.
    void placeAfterSave_data()
    {
        QTest::addColumn<QVariant>("html");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("default settings") << QVariant(true) << "1"
                                          << "" << true << "/d/#Root" << false;
        QTest::newRow("off") << QVariant(false) << "1"
                             << "" << false << "" << false;
        QTest::newRow("missing") << QVariant() << "1"
                                 << "" << false << "" << false;
        QTest::newRow("custom folder") << QVariant(true) << "2"
                                       << "/lists" << true << "/lists" << false;
        QTest::newRow("custom, no folder") << QVariant(true) << "2"
                                           << "" << true << "" << true;
        QTest::newRow("custom, relative") << QVariant(true) << "2"
                                          << "lists" << true << "" << true;
        QTest::newRow("location 0") << QVariant(true) << "0"
                                    << "" << false << "" << false;
        QTest::newRow("location text") << QVariant(true) << "x"
                                       << "" << false << "" << false;
    }
    void placeAfterSave()
    {
        QFETCH(QVariant, html);
        QFETCH(QString, location);
        QFETCH(QString, custom);
        QFETCH(bool, wanted);
        QFETCH(QString, folder);
        QFETCH(bool, refused);
        {
            const auto store = OpenGeneralStore(SettingsStore::User);
            store->clear();
            if (html.isValid())
                store->setValue(QStringLiteral("SaveHashInHTML"), html);
            store->setValue(QStringLiteral("SaveHashInHTMLLocValue"), location);
            store->setValue(QStringLiteral("HTMLCustomLocPath"), custom);
            store->sync();
        }
        const forensic::HashListPlace place = forensic::HashListPlaceAfterSave(QStringLiteral("/d/#Root"));
        QCOMPARE(place.wanted, wanted);
        QCOMPARE(place.folder, folder);
        QCOMPARE(!place.refusal.isEmpty(), refused);
    }

    void initTestCase()
    {
        for (const char* tool :
             {"node", "md5sum", "sha256sum", "mke2fs", "mkfs.fat", "mcopy", "mkntfs", "ntfs-3g", "fusermount"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        QVERIFY(QFile::exists(AgTest::ProbePath()));
    }

    void savedFilesListedWithTheirDigests_data()
    {
        QTest::addColumn<QString>("fs");
        QTest::newRow("FAT32") << "fat32";
        QTest::newRow("NTFS") << "ntfs";
        QTest::newRow("ext4") << "ext4";
    }
    void savedFilesListedWithTheirDigests()
    {
        QFETCH(QString, fs);
        QTemporaryDir work;
        const QString tree = work.filePath(QStringLiteral("tree"));
        const bool fat = fs == QLatin1String("fat32");
        QVERIFY(MakeTree(tree, fat));
        const QString image = work.filePath(fs + QStringLiteral(".img"));
        const QString why = MakeImage(fs, tree, image);
        QVERIFY2(why.isEmpty(), qPrintable(why));

        const QString dest = work.filePath(QStringLiteral("out"));
        const auto r = AgTest::Run(AgTest::ProbePath(),
                                   {QStringLiteral("recover"), image, dest, QStringLiteral("--hash-html")}, 600000);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QString out = QString::fromUtf8(r.out);
        const int at = out.indexOf(QLatin1String("hash list "));
        QVERIFY2(at >= 0, r.out.constData());
        const QString list = out.mid(at + 10).section(QLatin1Char('\n'), 0, 0);
        const QString root = dest + QStringLiteral("/#Root");
        QCOMPARE(QFileInfo(list).path(), root);
        QVERIFY(QFileInfo(list).fileName().endsWith(QLatin1String(".htm")));

        // Every saved copy (the list itself aside) by its digests and size.
        QMultiHash<QString, QString> saved; // "size md5 sha256" -> path
        for (QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (path == list)
                continue;
            saved.insert(QStringLiteral("%1 %2 %3")
                             .arg(QFileInfo(path).size())
                             .arg(Digest("md5sum", path), Digest("sha256sum", path)),
                         path);
        }
        // The FAT reader lists no empty file (as the kit's acceptance test
        // knows): the other three FAT-safe files are saved.
        const int expected = fat ? 3 : int(sizeof kTree / sizeof kTree[0]);
        QCOMPARE(saved.size(), expected);

        QTemporaryDir scripts;
        const QString reader = scripts.filePath(QStringLiteral("read.js"));
        QVERIFY(AgTest::WriteAll(reader, kReader));
        const QByteArray html = AgTest::ReadAll(list);
        const auto js = AgTest::Run(QStringLiteral("node"), {reader, list});
        QVERIFY2(js.exitCode == 0, (js.err + html.mid(html.indexOf("var i = 0;"), 3000)).constData());
        const QJsonArray folders = QJsonDocument::fromJson(js.out).array();
        QVERIFY(!folders.isEmpty());
        QMultiHash<QString, QString> listed; // "size md5 sha256" -> name
        QStringList names;
        for (const QJsonValue& folder : folders) {
            for (const QJsonValue& entry : folder.toArray().at(1).toArray()) {
                const QJsonArray f = entry.toArray();
                QCOMPARE(f.size(), 7); // name, size, kind, two dates, two digests
                QCOMPARE(f.at(2).toString(), QStringLiteral("File"));
                names << f.at(0).toString();
                listed.insert(
                    QStringLiteral("%1 %2 %3").arg(f.at(1).toString(), f.at(5).toString(), f.at(6).toString()),
                    f.at(0).toString());
            }
        }
        // Every saved file once, with the digests of its saved copy.
        QStringList savedKeys = saved.keys();
        QStringList listedKeys = listed.keys();
        savedKeys.sort();
        listedKeys.sort();
        QCOMPARE(listedKeys, savedKeys);
        // Names are the found names as text, filtered for the list.
        QVERIFY2(names.contains(QStringLiteral("it s here.doc")), qPrintable(names.join(QLatin1Char('|'))));
        if (!fat) {
            for (const char* name : {"quo te.txt", "trail ", "script .txt", "c d "})
                QVERIFY2(names.contains(QLatin1String(name)), qPrintable(names.join(QLatin1Char('|'))));
        }
        // The templates' own script ends are the only ones in the file.
        QCOMPARE(html.count("</script>"), 2);
    }
};

} // namespace tst_found_hash_list

QTEST_GUILESS_MAIN(tst_found_hash_list::TestFoundHashList)
#include "tst_found_hash_list.moc"
