// The name of the chosen source at the root of a scan's results.
#include "recovery/foundlist/VolumeDisplayName.h"

#include <QtTest>

namespace tst_volume_display_name {

// Checks the text VolumeDisplayName() gives for a scan source, in its full form (second argument
// true) and its brief form (false). Qt Test runs names_data() first to fill a table, then names()
// once for each row, which builds a VolumeNameSource from the row and compares both forms.
class TestVolumeDisplayName : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

void TestVolumeDisplayName::names_data()
{
    // Values streamed into a row must follow the order and types of these columns, and names()
    // fetches them by the same names and types. Byte columns need an explicit QByteArray, as a
    // bare literal would be stored as a QString.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("identity");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("brief");

    const QByteArray none;
    QTest::newRow("image file") << 7 << false << none << none << QStringLiteral("card.img") << QStringLiteral("card.img");
    QTest::newRow("volume") << 1 << false << none << none << QStringLiteral("DATA (sdb1)") << QStringLiteral("DATA (sdb1)");
    QTest::newRow("volume kind 27") << 27 << false << none << none << QStringLiteral("DATA (sdb1)") << QStringLiteral("DATA (sdb1)");
    QTest::newRow("disk with model and serial") << 0 << true << QByteArray("WDC WD10") << QByteArray("WX41")
                                                << QStringLiteral("WDC WD10 (WX41)") << QString();
    QTest::newRow("disk without model") << 0 << true << none << QByteArray("WX41") << QStringLiteral("(WX41)") << QString();
    QTest::newRow("disk without serial") << 0 << true << QByteArray("SSD") << none
                                         << QStringLiteral("SSD (Untitled Disk)") << QString();
    QTest::newRow("disk without identity") << 0 << false << none << none << QStringLiteral("Untitled Disk") << QString();
    // The byte E4 must come out as U+00E4. The explicit length 6 keeps the bytes after the NUL in
    // the serial, so the row shows that the text ends there: "1", not "1junk".
    QTest::newRow("latin-1 model") << 0 << true << QByteArray("Dat\xE4") << QByteArray("1\0junk", 6)
                                   << QString::fromUtf8("Dat\xC3\xA4 (1)") << QString();
    // For kind 4 the serial "9" must not show up in the name.
    QTest::newRow("removable with model") << 4 << true << QByteArray("Card Reader") << QByteArray("9")
                                          << QStringLiteral("Card Reader") << QString();
    QTest::newRow("removable without model") << 4 << true << none << none << QStringLiteral("Untitled Disk") << QString();
    QTest::newRow("other kind") << 11 << true << QByteArray("X") << QByteArray("Y") << QString() << QString();
}

void TestVolumeDisplayName::names()
{
    QFETCH(int, kind);
    QFETCH(bool, identity);
    QFETCH(QByteArray, model);
    QFETCH(QByteArray, serial);
    QFETCH(QString, full);
    QFETCH(QString, brief);
    VolumeNameSource source;
    source.kind = uint8_t(kind);
    source.fileName = QStringLiteral("card.img");
    source.label = QStringLiteral("DATA");
    source.volumeName = QStringLiteral("\\\\sdb1\\");
    source.hasIdentity = identity;
    source.model = model;
    source.serial = serial;
    QCOMPARE(VolumeDisplayName(source, true), full);
    QCOMPARE(VolumeDisplayName(source, false), brief);
}

} // namespace tst_volume_display_name

QTEST_GUILESS_MAIN(tst_volume_display_name::TestVolumeDisplayName)
#include "tst_volume_display_name.moc"
