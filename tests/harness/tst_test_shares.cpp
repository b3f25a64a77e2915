// The options by which CTest runs a long test in shares: --all-but takes
// every test function that no share names (and fails on a name the test
// lacks), --rows K/N takes each N-th row of the functions named, so that the
// N shares run every row once, and a function without rows once.
#include "tests/support/TestFunctionChoice.h"
#include "tests/support/TestGroupRegistry.h"

#include <QSet>
#include <QtTest>

namespace tst_test_shares {

// A table of test functions, its own test (tst_test_shares_table) so that
// "--rows" can list its data tags.
class Table : public QObject {
    Q_OBJECT
public slots:
    void helper() {}

private slots:
    void initTestCase() {}
    void cleanup() {}
    void first_data()
    {
        QTest::addColumn<int>("n");
        for (const char* tag : {"a", "b", "c", "d", "e"})
            QTest::newRow(tag) << 1;
        QTest::newRow("a") << 1; // a tag used twice
    }
    void first()
    {
        QFETCH(int, n);
        QCOMPARE(n, 1);
    }
    void second() {}
    void third_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("x y") << 2;
        QTest::newRow("tag: with a colon") << 2;
    }
    void third()
    {
        QFETCH(int, n);
        QCOMPARE(n, 2);
    }
    void take(int) {}
};

const bool kTableEntry = testgroup::AddEntry("tst_test_shares_table.cpp", [](int argc, char** argv) -> int {
    testgroup::FunctionChoice choice(Table::staticMetaObject, argc, argv);
    if (!choice.ok())
        return 1;
    Table table;
    return choice.empty() ? 0 : QTest::qExec(&table, choice.argc(), choice.argv());
});

struct Chosen {
    bool ok = false, empty = false;
    QList<QByteArray> args; // after the program's name
};

Chosen Choose(const QList<QByteArray>& args)
{
    QList<QByteArray> all{QByteArray("/somewhere/tst_test_shares_table")};
    all += args;
    std::vector<char*> argv;
    for (QByteArray& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    testgroup::FunctionChoice choice(Table::staticMetaObject, int(argv.size()) - 1, argv.data());
    Chosen c;
    c.ok = choice.ok();
    c.empty = choice.empty();
    for (int i = 1; i < choice.argc(); ++i)
        c.args.append(choice.argv()[i]);
    return c;
}

class TestShares : public QObject {
    Q_OBJECT
private slots:
    void testFunctionsAsQtTestRunsThem()
    {
        QCOMPARE(testgroup::TestFunctionsOf(Table::staticMetaObject), (QList<QByteArray>{"first", "second", "third"}));
    }

    void argumentsPassUnchangedWithoutTheOptions()
    {
        const Chosen c = Choose({"-o", "out.txt,txt", "second", "third:x y"});
        QVERIFY(c.ok && !c.empty);
        QCOMPARE(c.args, (QList<QByteArray>{"-o", "out.txt,txt", "second", "third:x y"}));
        // (Whatever takes a value, in its place.)
        QCOMPARE(Choose({"-platform", "offscreen", "-o", "x,txt", "first"}).args,
                 (QList<QByteArray>{"-platform", "offscreen", "-o", "x,txt", "first"}));
    }

    void allButTakesEveryOtherFunction()
    {
        // (The value of -o is no function name.)
        const Chosen c = Choose({"-o", "out.txt,txt", "--all-but", "second", "-v2"});
        QVERIFY(c.ok && !c.empty);
        QCOMPARE(c.args, (QList<QByteArray>{"-o", "out.txt,txt", "-v2", "first", "third"}));
        // A function added later is among the rest; one named twice is run once.
        QCOMPARE(Choose({"--all-but", "first,second"}).args, QList<QByteArray>{"third"});
        QCOMPARE(Choose({"third", "--all-but", "first,second"}).args, QList<QByteArray>{"third"});
    }

    void allButFailsOnANameTheTestLacks()
    {
        QVERIFY(!Choose({"--all-but", "first,fourth"}).ok);
        QVERIFY(!Choose({"--all-but", "helper"}).ok);
        QVERIFY(!Choose({"--all-but"}).ok);
    }

    void allButOfEveryFunctionChoosesNone()
    {
        const Chosen c = Choose({"--all-but", "first,second,third"});
        QVERIFY(c.ok);
        QVERIFY(c.empty);
    }

    void sharesOfRowsRunEveryRowOnce()
    {
        const QList<QByteArray> every{"first:a", "first:b", "first:c",   "first:d",
                                      "first:e", "second",  "third:x y", "third:tag: with a colon"};
        for (int n = 1; n <= 9; ++n) {
            QList<QByteArray> run;
            for (int k = 1; k <= n; ++k) {
                const Chosen c =
                    Choose({"first", "second", "third", "--rows", QByteArray::number(k) + '/' + QByteArray::number(n)});
                QVERIFY2(c.ok, qPrintable(QStringLiteral("%1/%2").arg(k).arg(n)));
                QCOMPARE(c.empty, c.args.isEmpty());
                run += c.args;
            }
            QList<QByteArray> sorted = run, want = every;
            std::sort(sorted.begin(), sorted.end());
            std::sort(want.begin(), want.end());
            QCOMPARE(sorted, want);
        }
        // The rows of the functions that --all-but leaves, in shares too.
        QCOMPARE(Choose({"--all-but", "second", "--rows", "2/2"}).args,
                 (QList<QByteArray>{"first:b", "first:d", "third:tag: with a colon"}));
    }

    void rowsFailOnWhatTheyCannotShare()
    {
        for (const QByteArray& bad : {QByteArray("0/2"), QByteArray("3/2"), QByteArray("1"), QByteArray("a/b")})
            QVERIFY2(!Choose({"first", "--rows", bad}).ok, bad.constData());
        QVERIFY(!Choose({"--rows", "1/2"}).ok);            // no function named
        QVERIFY(!Choose({"first:a", "--rows", "1/2"}).ok); // a row, not a function
        QVERIFY(!Choose({"fourth", "--rows", "1/2"}).ok);  // no such function
    }
};

} // namespace tst_test_shares

QTEST_APPLESS_MAIN(tst_test_shares::TestShares)
#include "tst_test_shares.moc"
