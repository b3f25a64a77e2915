// Screen facts before the application object, the desktop theme preference
// and the checks on addresses handed to the desktop. No GUI application is
// needed: the query runs before one exists, and refused addresses never reach
// the desktop services.
#include "platform/gui/Screen.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_platform_screen {

using namespace platform;

namespace {

// Sets an environment variable for one scope and restores it afterwards.
class ScopedEnv {
public:
    // The old state is read in the initialisers, before the body changes the variable. m_had is
    // kept separately because qgetenv returns an empty array both for an unset variable and for an
    // empty one. With unset true, the value is ignored.
    ScopedEnv(const char* name, const QByteArray& value, bool unset = false)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (unset)
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Objects in one scope are destroyed in reverse order, so nested changes to one variable
    // unwind correctly. This also happens when a failed check returns early.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer is stored without a copy, so the name must outlive the object. The callers here
    // pass string literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// The tests steer the code through environment variables: AMBERGLEAM_SCREEN and DISPLAY for the
// screen, GTK_THEME and PATH for the theme. Programs started by a test inherit them, which is how
// xprop finds the virtual server. The screen query takes a valid override first, then asks the X
// server, and otherwise reports failure with 96 dpi.
class TestPlatformScreen : public QObject {
    Q_OBJECT

private slots:
    void parseScreenOverride_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("plain") << "144,1366,728" << true << 144.0 << 1366 << 728;
        QTest::newRow("spaces") << " 96 , 1920 , 1040 " << true << 96.0 << 1920 << 1040;
        QTest::newRow("fractional dpi") << "120.5,800,600" << true << 120.5 << 800 << 600;
        QTest::newRow("two fields") << "96,1920" << false << 0.0 << 0 << 0;
        QTest::newRow("four fields") << "96,1920,1080,1" << false << 0.0 << 0 << 0;
        QTest::newRow("words") << "high,wide,tall" << false << 0.0 << 0 << 0;
        QTest::newRow("zero dpi") << "0,800,600" << false << 0.0 << 0 << 0;
        QTest::newRow("negative size") << "96,-800,600" << false << 0.0 << 0 << 0;
        // 999999999 still fits in an int, so parsing alone does not refuse it and an upper limit
        // on the size is needed.
        QTest::newRow("huge size") << "96,800,999999999" << false << 0.0 << 0 << 0;
        QTest::newRow("not a number dpi") << "nan,800,600" << false << 0.0 << 0 << 0;
        QTest::newRow("empty") << "" << false << 0.0 << 0 << 0;
    }

    void parseScreenOverride()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, dpi);
        QFETCH(int, width);
        QFETCH(int, height);
        PrimaryScreenInfo info;
        QCOMPARE(ParseScreenOverride(text, &info), ok);
        if (ok) {
            QVERIFY(info.ok);
            QCOMPARE(info.dpiX, dpi);
            QCOMPARE(info.workWidth, width);
            QCOMPARE(info.workHeight, height);
        } else {
            QVERIFY(!info.ok);
            // After a refusal the density is still the usual 96 and not the 0.0 of the row, so a
            // caller that goes on without checking ok has a usable scale.
            QCOMPARE(info.dpiX, 96.0);
        }
    }

    void queryUsesOverride()
    {
        ScopedEnv screen("AMBERGLEAM_SCREEN", "144,1366,728");
        const PrimaryScreenInfo info = QueryPrimaryScreenBeforeApp();
        QVERIFY(info.ok);
        QCOMPARE(info.dpiX, 144.0);
        QCOMPARE(info.workWidth, 1366);
        QCOMPARE(info.workHeight, 728);
    }

    void queryWithoutDisplay()
    {
        ScopedEnv screen("AMBERGLEAM_SCREEN", "not,a,screen");
        // Both variables matter: the malformed override sends the query on to the display, and
        // without DISPLAY there is no server named that could answer, even on a machine with a
        // desktop.
        ScopedEnv display("DISPLAY", QByteArray(), true);
        const PrimaryScreenInfo info = QueryPrimaryScreenBeforeApp();
        QVERIFY(!info.ok);
        QCOMPARE(info.dpiX, 96.0);
    }

    void queryX11Server()
    {
        // A virtual X server of known size and density answers the real query
        // (-noreset keeps the root properties set below between clients).
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        // Xvfb and xprop are installed by scripts/install-deps; a server that
        // cannot start on this machine is a matter of the machine.
        QVERIFY2(!xvfb.isEmpty(), "Xvfb is not installed (scripts/install-deps installs it)");
        QProcess server;
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output when it is ready for clients. That avoids a clash with a running display and
        // serves as the start signal.
        server.start(xvfb, { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                             QStringLiteral("-dpi"), QStringLiteral("120") });
        if (!server.waitForStarted(10000))
            QSKIP("Xvfb did not start");
        // The wait ends early if the server exits. The line is then empty and the test is skipped.
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine() || server.state() == QProcess::NotRunning, 20000);
        const QByteArray number = server.readLine().trimmed();
        if (number.isEmpty())
            QSKIP("Xvfb gave no display");
        {
            // The override has to be unset, since it would win over the server. DISPLAY becomes a
            // colon and the number read, for example ":99" for 99.
            ScopedEnv screen("AMBERGLEAM_SCREEN", QByteArray(), true);
            ScopedEnv display("DISPLAY", ":" + number);
            PrimaryScreenInfo info = QueryPrimaryScreenBeforeApp();
            QVERIFY(info.ok);
            QCOMPARE(info.workWidth, 1280); // no window manager: the whole screen
            QCOMPARE(info.workHeight, 1024);
            // X gives sizes in whole millimetres. 1280 pixels at 120 dpi are 270.9 mm, and from
            // 271 mm the result is 1280 * 25.4 / 271 = 119.97, so the expected 120.0 depends on
            // rounding.
            QCOMPARE(info.dpiX, 120.0);     // from the screen's size in millimetres

            // A desktop's Xft.dpi resource and work area take precedence.
            const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
            QVERIFY2(!xprop.isEmpty(), "xprop is not installed (scripts/install-deps installs it)");
            QCOMPARE(QProcess::execute(xprop, { "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                                "Xft.dpi:\t144\nXft.antialias:\t1\n" }), 0);
            // The property holds x, y, width and height for each desktop, here two equal sets. The
            // height of 990 leaves out 34 of the 1024 rows, as a panel would.
            QCOMPARE(QProcess::execute(xprop, { "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                                                "0,0,1280,990,0,0,1280,990" }), 0);
            // The second query has to see the new properties, so a result remembered from the
            // first would fail here.
            info = QueryPrimaryScreenBeforeApp();
            QVERIFY(info.ok);
            QCOMPARE(info.dpiX, 144.0);
            QCOMPARE(info.workWidth, 1280);
            QCOMPARE(info.workHeight, 990);

            // Nonsense in either falls back to the screen itself.
            QCOMPARE(QProcess::execute(xprop, { "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                                "Xft.dpi:\tlarge\n" }), 0);
            // A work area of zero width and height is refused, and the full screen size is used
            // again.
            QCOMPARE(QProcess::execute(xprop, { "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", "0,0,0,0" }), 0);
            info = QueryPrimaryScreenBeforeApp();
            QVERIFY(info.ok);
            QCOMPARE(info.dpiX, 120.0);
            QCOMPARE(info.workWidth, 1280);
            QCOMPARE(info.workHeight, 1024);
        }
        // The server is asked to end first and killed after 5 seconds if it has not. When a check
        // fails earlier, the destructor of QProcess kills it.
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(5000);
        }
    }

    // The answer has three values: 0 for dark, 1 for light and -1 for unknown. A theme name ending
    // in ":dark" settles it alone, while a plain name such as "Adwaita" leaves the decision to
    // gsettings.
    void themePreference()
    {
        {
            ScopedEnv gtk("GTK_THEME", "Adwaita:dark");
            QCOMPARE(DesktopPrefersLightTheme(), 0);
        }
        {
            // No theme variable and no gsettings on the path: unknown.
            QTemporaryDir empty;
            QVERIFY(empty.isValid());
            ScopedEnv gtk("GTK_THEME", QByteArray(), true);
            // PATH is replaced as a whole, so a gsettings installed on the machine cannot be found
            // and answer.
            ScopedEnv path("PATH", QFile::encodeName(empty.path()));
            QCOMPARE(DesktopPrefersLightTheme(), -1);
        }
        {
            // A stand-in gsettings answers each way.
            QTemporaryDir bin;
            QVERIFY(bin.isValid());
            ScopedEnv gtk("GTK_THEME", "Adwaita");
            // The temporary folder comes first in the path, so its script is found before a real
            // gsettings.
            ScopedEnv path("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
            const struct {
                const char* answer;
                int expected;
            } cases[] = { { "'prefer-dark'", 0 }, { "'prefer-light'", 1 }, { "'default'", 1 }, { "'other'", -1 }, { "", -1 } };
            // The script is rewritten for each answer. gsettings prints strings in single quotes,
            // so the quotes belong to the text to be recognised. 'default' counts as light, while
            // an unknown word or an empty answer gives -1.
            for (const auto& c : cases) {
                QFile script(bin.filePath(QStringLiteral("gsettings")));
                QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
                // The script fails unless it is asked for exactly this schema and key, so a query
                // for another setting would not get the prepared answer.
                script.write(QByteArray("#!/bin/sh\n[ \"$1 $2 $3\" = \"get org.gnome.desktop.interface color-scheme\" ] || exit 1\necho \"")
                             + c.answer + "\"\n");
                // Closing writes out the buffered text. It is also needed because Linux refuses to
                // execute a file that is still open for writing.
                script.close();
                QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
                QCOMPARE(DesktopPrefersLightTheme(), c.expected);
            }
        }
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/passwd"));
        QTest::newRow("script") << QUrl(QStringLiteral("javascript:alert(1)"));
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://example.com/x"));
        QTest::newRow("custom handler") << QUrl(QStringLiteral("x-scheme-handler://run"));
        // The scheme is an accepted kind, so this row tests that a host is required as well.
        QTest::newRow("no host") << QUrl(QStringLiteral("http://"));
        QTest::newRow("invalid") << QUrl();
    }

    void refusedAddresses()
    {
        QFETCH(QUrl, url);
        QVERIFY(!OpenWebAddress(url));
    }

    // An empty path, a path that does not exist and a path to a plain file are each refused. The
    // last one exists, so a check for mere existence would let it through.
    void refusedFolders()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(!OpenLocalFolder(QString()));
        QVERIFY(!OpenLocalFolder(dir.filePath(QStringLiteral("missing"))));
        QFile file(dir.filePath(QStringLiteral("file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!OpenLocalFolder(file.fileName()));
    }
};

} // namespace tst_platform_screen

// The main function creates a QCoreApplication and no GUI application, so the tests run without a
// display and the screen query meets the condition its name gives.
QTEST_GUILESS_MAIN(tst_platform_screen::TestPlatformScreen)
#include "tst_platform_screen.moc"
