// Version texts of the update channel and what they offer.
#include "recovery/update/UpdateVersion.h"

#include <QtTest>

namespace tst_update_version {

using namespace update;

// Tables drive the checks of VersionPrefix, VersionFields and EvaluateVersionLines. Each _data
// slot fills the rows for the slot whose name it extends, and Qt Test runs that slot once per row.
// The first pair covers cutting a version out of a text line and splitting it into numbers; the
// second covers comparing an installed version with the two lines of the channel. The columns are
// strings throughout, so an empty string stands for "nothing" both in a field list and in an
// expected offer.
class TestUpdateVersion : public QObject {
    Q_OBJECT
private slots:
    void prefixAndFields_data();
    void prefixAndFields();
    void evaluate_data();
    void evaluate();
};

void TestUpdateVersion::prefixAndFields_data()
{
    // Column order and types must match the values streamed into each row and the QFETCH types,
    // because Qt Test checks them only at run time.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("fields"); // joined by ',', empty for none
    QTest::newRow("plain") << "6.5.1.0"
                           << "6.5.1.0"
                           << "6,5,1,0";
    // Leading blanks are skipped and the prefix ends at the blank before "beta", so the carriage
    // return of a CRLF line never reaches the fields.
    QTest::newRow("blanks and suffix") << "  6.5.1.0 beta\r"
                                       << "6.5.1.0"
                                       << "6,5,1,0";
    QTest::newRow("two-digit minor") << "6.10.0.0"
                                     << "6.10.0.0"
                                     << "6,10,0,0";
    QTest::newRow("two-digit major") << "10.0.0.0"
                                     << "10.0.0.0"
                                     << "10,0,0,0";
    // The closing dot is dropped from the prefix. Two fields remain, so callers cannot count on
    // four.
    QTest::newRow("trailing dot") << "7.0."
                                  << "7.0"
                                  << "7,0";
    // The number must come first: the scan does not search past the "v" for 6.5.
    QTest::newRow("text first") << "v6.5"
                                << ""
                                << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    // The prefix keeps both dots, and the split then rejects the empty field. The result is no
    // fields at all, not 6,0,5 or 6,5.
    QTest::newRow("double dot") << "6..5"
                                << "6..5"
                                << "";
    // 99999999999 exceeds the int limit of 2147483647. One unreadable field empties the whole
    // list, so the valid 1 after it is not returned alone.
    QTest::newRow("too large") << "99999999999.1"
                               << "99999999999.1"
                               << "";
}

void TestUpdateVersion::prefixAndFields()
{
    QFETCH(QString, line);
    QFETCH(QString, prefix);
    QFETCH(QString, fields);
    QCOMPARE(VersionPrefix(line), prefix);
    QStringList got;
    // Fields are taken from the prefix, not from the raw line. An empty list joins to an empty
    // string, which is what the rows without fields expect.
    for (int f : VersionFields(VersionPrefix(line)))
        got << QString::number(f);
    QCOMPARE(got.join(QLatin1Char(',')), fields);
}

void TestUpdateVersion::evaluate_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("minor"); // offered minor version, empty: none
    QTest::addColumn<QString>("major"); // offered major release, empty: none
    QTest::newRow("minor on line 1") << "6.5.0.0"
                                     << "6.5.1.0"
                                     << ""
                                     << "6.5.1.0"
                                     << "";
    QTest::newRow("older is no update") << "6.5.0.0"
                                        << "6.4.9.0"
                                        << ""
                                        << ""
                                        << "";
    // Fields compare as numbers: 10 is above 9, whereas as text "6.10" would sort before "6.9".
    QTest::newRow("6.10 after 6.9") << "6.9.0.0"
                                    << "6.10.0.0"
                                    << ""
                                    << "6.10.0.0"
                                    << "";
    QTest::newRow("major on line 2") << "6.5.0.0"
                                     << "6.5.0.0"
                                     << "7.0.0.0"
                                     << ""
                                     << "7.0.0.0";
    QTest::newRow("major on line 1 shows its version") << "6.5.0.0"
                                                       << "10.0.0.0"
                                                       << ""
                                                       << ""
                                                       << "10.0.0.0";
    QTest::newRow("both") << "6.5.0.0"
                          << "6.5.2.1"
                          << "7.1.0.0"
                          << "6.5.2.1"
                          << "7.1.0.0";
    QTest::newRow("newer major of two wins") << "6.5.0.0"
                                             << "7.0.0.0"
                                             << "8.0.0.0"
                                             << ""
                                             << "8.0.0.0";
    QTest::newRow("equal lines") << "6.5.0.0"
                                 << "6.5.0.0"
                                 << "6.5.0.0"
                                 << ""
                                 << "";
    QTest::newRow("build digit") << "6.5.0.0"
                                 << "6.5.0.1"
                                 << ""
                                 << "6.5.0.1"
                                 << "";
    QTest::newRow("shorter installed") << "6.5"
                                       << "6.5.0.1"
                                       << ""
                                       << "6.5.0.1"
                                       << "";
    QTest::newRow("junk lines") << "6.5.0.0"
                                << "<html>"
                                << "beta"
                                << ""
                                << "";
    QTest::newRow("installed unknown") << ""
                                       << "7.0.0.0"
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("recovery built-in") << "12.3.0.2"
                                       << "12.3.1.0"
                                       << "13.0.0.0"
                                       << "12.3.1.0"
                                       << "13.0.0.0";
}

void TestUpdateVersion::evaluate()
{
    QFETCH(QString, installed);
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, minor);
    QFETCH(QString, major);
    const UpdateFindings f = EvaluateVersionLines(installed, line1, line2);
    // The expected flags follow from the expected texts, so a row cannot ask for a flag without
    // its version. With no offer the version text must be empty too.
    QCOMPARE(f.minorFound, !minor.isEmpty());
    QCOMPARE(f.majorFound, !major.isEmpty());
    QCOMPARE(f.minorVersion, minor);
    QCOMPARE(f.majorVersion, major);
}

} // namespace tst_update_version

// The guiless main creates only a QCoreApplication, so this test needs no display.
QTEST_GUILESS_MAIN(tst_update_version::TestUpdateVersion)
#include "tst_update_version.moc"
