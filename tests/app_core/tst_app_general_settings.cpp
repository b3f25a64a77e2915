// Keys of the General settings page: the defaults a first start writes into
// empty stores, values that are junk or out of range, and the sibling
// programs' language keys.
#include "platform/Settings.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

namespace tst_app_general_settings {

namespace {

// The checked file name in initTestCase ends with the last three components of this key: two
// folders, then the last component plus ".ini".
const QString kProductKey = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"
    "Veltran Zudev Ororudod for Windows");

// Empties both stores through the same opener the tests use. QVERIFY returns from the function it
// stands in, so helpers like this one must return void.
void ClearStores()
{
    for (SettingsStore store : {SettingsStore::User, SettingsStore::Product}) {
        auto s = OpenGeneralStore(store);
        s->clear();
        // Syncing here makes a failed write show up as a test failure, instead of letting old keys
        // leak into the next test.
        QVERIFY(platform::SyncSettings(*s));
    }
}

} // namespace

// Qt Test calls the private slots by itself. A slot ending in _data fills the table for the slot
// of the same name, which then runs once for each row.
class TestAppGeneralSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs before each test function and again before each data row, so a junk "LanguageType"
    // stored by one row is gone when the next begins. initTestCase has already run by then, so the
    // product code and key are set before the first store is cleared.
    void init() { ClearStores(); }

    void firstStartWritesEveryDefault_data();
    void firstStartWritesEveryDefault();
    void passesWriteOnlyTheirKeys();
    void presentValuesAreKept();
    void languageOutsideTableRewrittenAtConstruction_data();
    void languageOutsideTableRewrittenAtConstruction();
    void readBack_data();
    void readBack();
    void smallDiskThreshold_data();
    void smallDiskThreshold();
    void userStoreName();
    void languageToSiblings();
};

void TestAppGeneralSettings::initTestCase()
{
    // Both globals are set before a store is opened. The user file checked below bears the name
    // that UserStoreApplication gives for this product code, and the product file follows the key.
    gApp.nProductCode = kProductZudevOrorudod;
    gApp.strProductKey = kProductKey;
    // The stores are the files the program itself uses, in this test's own
    // configuration folder.
    QVERIFY(OpenGeneralStore(SettingsStore::Product)->fileName().endsWith(
        QStringLiteral("/Veltran Data Recovery/Zudev Ororudod/Veltran Zudev Ororudod for Windows.ini")));
    QVERIFY(OpenGeneralStore(SettingsStore::User)->fileName().endsWith(
        QStringLiteral("/Veltran/DadovUzedezazOvav.conf")));
}

// One row for each key: the store that must hold it and the value, with its type, that must be
// read back.
void TestAppGeneralSettings::firstStartWritesEveryDefault_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("productStore");
    QTest::addColumn<QVariant>("expected"); // invalid: not written by the page
    QTest::newRow("HideSmallDisk") << "HideSmallDisk" << false << QVariant(true);
    QTest::newRow("SmallDiskSize") << "SmallDiskSize" << false << QVariant(QStringLiteral("512 MB"));
    QTest::newRow("CheckForAutoUpdate") << "CheckForAutoUpdate" << false << QVariant(true);
    QTest::newRow("ShowThumbPreview") << "ShowThumbPreview" << false << QVariant(true);
    QTest::newRow("CovertThumbPreview") << "CovertThumbPreview" << false << QVariant(true);
    QTest::newRow("FullDonotAskAgain") << "FullDonotAskAgain" << false << QVariant(false);
    QTest::newRow("SkipBadSectorsInImaging") << "SkipBadSectorsInImaging" << false << QVariant(false);
    QTest::newRow("ShowPreviewDuringScanning") << "ShowPreviewDuringScanning" << false << QVariant(false);
    // The sizes are in bytes: 100 * 1024 * 1024 = 104857600 here and 1024 * 1024 = 1048576 in the
    // next row. They are built as qlonglong because the test compares the variant's type too.
    QTest::newRow("LargeFileSizeValue") << "LargeFileSizeValue" << false << QVariant(qlonglong(104857600));
    QTest::newRow("DuplicateFileSizeValue") << "DuplicateFileSizeValue" << false << QVariant(qlonglong(1048576));
    QTest::newRow("ResizeAppforDPI") << "ResizeAppforDPI" << true << QVariant(true);
    QTest::newRow("LanguageType") << "LanguageType" << true << QVariant(0);
    // The key is in the table, so the lookup succeeds, but both passes must leave it out of the
    // store.
    QTest::newRow("ThemeType (start-up's)") << "ThemeType" << true << QVariant();
}

// Empty stores, then the page is built and loads its settings once: every
// key of the table is in its store with its default, as a fresh store reads it.
void TestAppGeneralSettings::firstStartWritesEveryDefault()
{
    QFETCH(QString, key);
    QFETCH(bool, productStore);
    QFETCH(QVariant, expected);
    // The byte array is a temporary that dies at the end of this statement, so the lookup may read
    // the pointer but must not keep it.
    const GeneralSettingKey* entry = FindGeneralSetting(key.toLatin1().constData());
    QVERIFY(entry);
    QCOMPARE(entry->store == SettingsStore::Product, productStore);

    // Both passes are needed to fill the table: construction writes six of the twelve defaults, as
    // passesWriteOnlyTheirKeys lists them, and the other six come from the load pass.
    QVERIFY(WriteGeneralDefaults(kAtConstruction));
    QVERIFY(WriteGeneralDefaults(kAtLoad));

    auto store = OpenGeneralStore(entry->store);
    // Presence is checked apart from the value, because a missing boolean also reads false:
    // without this, the "FullDonotAskAgain" row would pass even if nothing had been written.
    QCOMPARE(store->contains(key), expected.isValid());
    if (expected.isValid()) {
        const QVariant read = ReadGeneralSetting(*store, *entry);
        QCOMPARE(read, expected);
        // Comparing two variants may convert between types, so this check is what catches a value
        // left as the text the INI file holds.
        QCOMPARE(read.type(), expected.type());
    }
}

void TestAppGeneralSettings::passesWriteOnlyTheirKeys()
{
    QVERIFY(WriteGeneralDefaults(kAtConstruction));
    auto user = OpenGeneralStore(SettingsStore::User);
    QStringList userKeys = user->allKeys();
    // Sorting makes the comparison independent of the order allKeys returns. The whole list is
    // compared, so an extra key fails as surely as a missing one, and a key added to this pass
    // must be put in alphabetical place here.
    userKeys.sort();
    QCOMPARE(userKeys, (QStringList{"CheckForAutoUpdate", "HideSmallDisk", "SkipBadSectorsInImaging",
                                    "SmallDiskSize"}));
    auto product = OpenGeneralStore(SettingsStore::Product);
    QStringList productKeys = product->allKeys();
    productKeys.sort();
    QCOMPARE(productKeys, (QStringList{"LanguageType", "ResizeAppforDPI"}));

    // The load pass gives "HideSmallDisk" no default: missing, it reads false.
    ClearStores();
    QVERIFY(WriteGeneralDefaults(kAtLoad));
    user = OpenGeneralStore(SettingsStore::User);
    QVERIFY(!user->contains("HideSmallDisk"));
    QVERIFY(!user->contains("SmallDiskSize"));
    // A missing key does not read as its default: construction writes true for this key, yet
    // without the key the result is false.
    QCOMPARE(ReadGeneralSetting(settingkey::kHideSmallDisk), QVariant(false));
    QVERIFY(!OpenGeneralStore(SettingsStore::Product)->contains("LanguageType"));
}

// Values already present are never replaced by defaults, whatever they hold;
// the size text is written only together with a missing "HideSmallDisk".
void TestAppGeneralSettings::presentValuesAreKept()
{
    {
        // The block ends the life of both handles, and QSettings writes its pending changes when
        // destroyed, so the values are stored before the passes run.
        auto user = OpenGeneralStore(SettingsStore::User);
        user->setValue("HideSmallDisk", false);
        user->setValue("CheckForAutoUpdate", false);
        // The passes look at presence and not at content, so junk and a negative size stay in the
        // store. Replacing them by the default is left to reading, as the readBack rows show.
        user->setValue("LargeFileSizeValue", "junk");
        user->setValue("DuplicateFileSizeValue", qlonglong(-5));
        auto product = OpenGeneralStore(SettingsStore::Product);
        product->setValue("ResizeAppforDPI", false);
    }
    QVERIFY(WriteGeneralDefaults(kAtConstruction));
    QVERIFY(WriteGeneralDefaults(kAtLoad));
    auto user = OpenGeneralStore(SettingsStore::User);
    QVERIFY(!user->contains("SmallDiskSize"));
    QCOMPARE(user->value("HideSmallDisk").toBool(), false);
    QCOMPARE(user->value("CheckForAutoUpdate").toBool(), false);
    QCOMPARE(user->value("LargeFileSizeValue").toString(), QStringLiteral("junk"));
    QCOMPARE(user->value("DuplicateFileSizeValue").toLongLong(), qlonglong(-5));
    QCOMPARE(OpenGeneralStore(SettingsStore::Product)->value("ResizeAppforDPI").toBool(), false);
}

void TestAppGeneralSettings::languageOutsideTableRewrittenAtConstruction_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("afterConstruction");
    // 10 is the highest number kept and 11 the first one rewritten to 0.
    QTest::newRow("Hindi kept") << QVariant(10) << 10;
    QTest::newRow("German kept") << QVariant(1) << 1;
    QTest::newRow("11") << QVariant(11) << 0;
    QTest::newRow("-1") << QVariant(-1) << 0;
    QTest::newRow("junk") << QVariant(QStringLiteral("deutsch")) << 0;
    // Twenty nines exceed even a 64-bit integer, whose largest signed value is
    // 9223372036854775807, so the text must count as junk and not wrap into some valid number.
    QTest::newRow("huge") << QVariant(QStringLiteral("99999999999999999999")) << 0;
}

// "LanguageType" is the present value that construction does overwrite, when it is no valid table
// number. The load pass runs first, since after construction the bad value would be gone and its
// restraint could not be seen.
void TestAppGeneralSettings::languageOutsideTableRewrittenAtConstruction()
{
    QFETCH(QVariant, stored);
    QFETCH(int, afterConstruction);
    OpenGeneralStore(SettingsStore::Product)->setValue("LanguageType", stored);
    QVERIFY(WriteGeneralDefaults(kAtLoad)); // the load pass leaves it alone
    // Compared as text, because a number may come back from an INI file as a string.
    QCOMPARE(OpenGeneralStore(SettingsStore::Product)->value("LanguageType").toString(), stored.toString());
    QVERIFY(WriteGeneralDefaults(kAtConstruction));
    auto product = OpenGeneralStore(SettingsStore::Product);
    QCOMPARE(product->value("LanguageType").toString(), QString::number(afterConstruction));
}

// Junk and missing are different cases: a boolean holding junk reads as its default, while a
// missing one reads false even where the default is true, as with "CheckForAutoUpdate".
void TestAppGeneralSettings::readBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("iniText"); // as it stands in the file; empty: missing
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("bool true") << "ShowThumbPreview" << "true" << QVariant(true);
    QTest::newRow("bool false") << "ShowThumbPreview" << "false" << QVariant(false);
    QTest::newRow("bool 0") << "ShowThumbPreview" << "0" << QVariant(false);
    QTest::newRow("bool junk is default true") << "ShowThumbPreview" << "maybe" << QVariant(true);
    QTest::newRow("bool junk is default false") << "FullDonotAskAgain" << "yes please" << QVariant(false);
    QTest::newRow("bool 2 is default") << "CovertThumbPreview" << "2" << QVariant(true);
    QTest::newRow("bool missing reads false") << "CheckForAutoUpdate" << "" << QVariant(false);
    QTest::newRow("theme 2") << "ThemeType" << "2" << QVariant(2);
    QTest::newRow("theme 4 out of range") << "ThemeType" << "4" << QVariant(0);
    QTest::newRow("theme junk") << "ThemeType" << "dark" << QVariant(0);
    QTest::newRow("language 10") << "LanguageType" << "10" << QVariant(10);
    QTest::newRow("language 11") << "LanguageType" << "11" << QVariant(0);
    QTest::newRow("language -1") << "LanguageType" << "-1" << QVariant(0);
    // A fraction is rejected as a whole, not cut to language 1.
    QTest::newRow("language 1.5") << "LanguageType" << "1.5" << QVariant(0);
    QTest::newRow("large size 5 GiB") << "LargeFileSizeValue" << "5368709120" << QVariant(qlonglong(5368709120));
    QTest::newRow("large size negative") << "LargeFileSizeValue" << "-1" << QVariant(qlonglong(104857600));
    // This is 2^63, one more than a qlonglong can hold, so the default is read.
    QTest::newRow("large size overflows") << "LargeFileSizeValue" << "9223372036854775808"
                                          << QVariant(qlonglong(104857600));
    QTest::newRow("duplicate size junk") << "DuplicateFileSizeValue" << "1MB" << QVariant(qlonglong(1048576));
    QTest::newRow("size text 8 GB") << "SmallDiskSize" << "8 GB" << QVariant(QStringLiteral("8 GB"));
    QTest::newRow("size text other case") << "SmallDiskSize" << "8 gb" << QVariant(QStringLiteral("512 MB"));
    QTest::newRow("size text not listed") << "SmallDiskSize" << "256 MB" << QVariant(QStringLiteral("512 MB"));
    // A missing size text reads as an empty string, whereas an unlisted one reads as "512 MB".
    QTest::newRow("size text missing") << "SmallDiskSize" << "" << QVariant(QString());
}

// Values written by hand into the INI files, read back through the table.
void TestAppGeneralSettings::readBack()
{
    QFETCH(QString, key);
    QFETCH(QString, iniText);
    QFETCH(QVariant, expected);
    const GeneralSettingKey* entry = FindGeneralSetting(key.toLatin1().constData());
    QVERIFY(entry);
    // The handle lives only for this statement, so no open handle of this test has changes pending
    // when the file is rewritten below.
    const QString path = OpenGeneralStore(entry->store)->fileName();
    if (!iniText.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // QSettings keeps keys without a group in the [General] section, so the key is found by
        // its bare name. The file is closed at the end of the block, before the store is opened.
        file.write(QStringLiteral("[General]\n%1=%2\n").arg(key, iniText).toUtf8());
    }
    auto store = OpenGeneralStore(entry->store);
    // Without this check, a file that could not be read would look like a missing key and could
    // pass the rows that expect false.
    QCOMPARE(store->status(), QSettings::NoError);
    QCOMPARE(ReadGeneralSetting(*store, *entry), expected);
    // The lookup by name has to find the store itself and agree with the lookup through the open
    // handle.
    QCOMPARE(ReadGeneralSetting(entry->name), expected);
}

void TestAppGeneralSettings::smallDiskThreshold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("sectors");
    // 64 * 1024 * 1024 bytes / 512 = 131072 sectors. A text that does not match a listed one
    // exactly, in case and blanks too, gives 0.
    QTest::newRow("64 MB") << "64 MB" << qlonglong(131072);
    QTest::newRow("512 MB") << "512 MB" << qlonglong(1048576);
    QTest::newRow("8 GB") << "8 GB" << qlonglong(16777216);
    QTest::newRow("lower case") << "512 mb" << qlonglong(0);
    QTest::newRow("not listed") << "16 GB" << qlonglong(0);
    QTest::newRow("trailing space") << "1 GB " << qlonglong(0);
    QTest::newRow("empty") << "" << qlonglong(0);
}

void TestAppGeneralSettings::smallDiskThreshold()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, sectors);
    QCOMPARE(qlonglong(SmallDiskSectorsOf(text)), sectors);
    // Each of the seven texts is its size in 512-byte sectors.
    for (int i = 0; i < kSmallDiskSizeCount; ++i) {
        const QString t = QString::fromLatin1(SmallDiskSizeText(i));
        // "8 GB" splits at the blank into 8, times 1024 = 8192 mebibytes; at 2048 sectors each
        // that is 16777216, the figure in the row above.
        const qlonglong mebibytes = t.section(' ', 0, 0).toLongLong() * (t.endsWith("GB") ? 1024 : 1);
        QCOMPARE(qlonglong(SmallDiskSectorsOf(t)), mebibytes * 2048);
    }
    // An index just past either end gives a null pointer, not a text.
    QVERIFY(!SmallDiskSizeText(kSmallDiskSizeCount));
    QVERIFY(!SmallDiskSizeText(-1));
}

void TestAppGeneralSettings::userStoreName()
{
    QCOMPARE(UserStoreApplication(kProductZudevOrorudod), QStringLiteral("DadovUzedezazOvav"));
    QCOMPARE(UserStoreApplication(kProductDataRecovery), QStringLiteral("RuviDozuvadoRidu"));
    // A code that belongs to no product gives an empty name.
    QCOMPARE(UserStoreApplication(0), QString());
}

void TestAppGeneralSettings::languageToSiblings()
{
    const QString photo = platform::RegistryKeyToIniPath(QString::fromLatin1(kSiblingLanguageKeys[0]));
    const QString video = platform::RegistryKeyToIniPath(QString::fromLatin1(kSiblingLanguageKeys[1]));
    QVERIFY(photo.endsWith("/Veltran Data Recovery/Zudev Ororudod/Veltran Fennolite.ini"));
    QVERIFY(video.endsWith("/Veltran Data Recovery/Zudev Ororudod/Veltran Corvidane.ini"));
    // ClearStores does not touch the siblings' files, so each number differs from the one before
    // it: 0 has to replace the 1 already there. A missing key would read as empty text, not "0".
    for (int language : {1, 0, 10}) {
        WriteLanguageToSuite(language);
        for (const QString& path : {photo, video}) {
            QSettings sibling(path, QSettings::IniFormat);
            QCOMPARE(sibling.value("LanguageType").toString(), QString::number(language));
        }
    }
    // The program's own key is not the siblings' business.
    QVERIFY(!OpenGeneralStore(SettingsStore::Product)->contains("LanguageType"));
}

} // namespace tst_app_general_settings

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_app_general_settings::TestAppGeneralSettings)
#include "tst_app_general_settings.moc"
