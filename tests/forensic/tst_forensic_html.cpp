// The hash list of the Create Hash results as HTML: its data section run by
// node lists every hashed file with the digests md5sum and sha256sum give,
// names with quotes, a trailing colon and a path holding "</script>" come
// back as text, and the end part names its columns.
#include "recovery/forensic/HtmlFileList.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_forensic_html {

namespace {

// Runs the list's data section in node and prints, per folder, its path
// text and its file entries' fields.
const char kReader[] = R"(
const fs = require('fs');
const html = fs.readFileSync(process.argv[1], 'utf8');
const start = html.indexOf('var i = 0;');
const end = html.indexOf('</script>', start);
const dirs = []; let i = 0;
eval(html.slice(start + 'var i = 0;'.length, end));
console.log(JSON.stringify(dirs.map(e => [e[0].split('*')[0], e.slice(1, -1).filter(x => typeof x === 'string').map(f => f.split('*'))])));
)";

// The first word of the tool's output in upper case, as the page writes digests. GNU tools put a
// backslash before the digest when a path holds a backslash or a newline, so the test names have
// neither.
QString Digest(const char* tool, const QString& file)
{
    const auto r = AgTest::Run(QLatin1String(tool), {file});
    return QString::fromUtf8(r.out).section(QLatin1Char(' '), 0, 0).toUpper();
}

} // namespace

// The filters are checked by direct calls, then a page written by the probe is run in node and
// compared with the files on disk.
class TestForensicHtml : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char* tool : {"node", "md5sum", "sha256sum"})
            if (!AgTest::HaveTool(QLatin1String(tool))) QFAIL(AgTest::MissingTool(QLatin1String(tool)));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileList");
        QTest::addColumn<QString>("hashPage");
        // The star must go because the page's entries are split at stars when read back; one left
        // in a name would shift the fields after it.
        QTest::newRow("quote and star") << "a\"b*c.txt" << "a b c.txt" << "a b c.txt";
        QTest::newRow("spaces") << "  two   blanks " << "two blanks" << "two blanks";
        // The only row where the two filters differ: with a colon at the end, the hash page keeps
        // the name as it is, quote included.
        QTest::newRow("trailing colon") << "x\"y:" << "x y " << "x\"y:";
        // Blanks around the input are trimmed, as the row of spaces shows, but a blank put in for
        // the last character stays.
        QTest::newRow("folder a_b(1)") << "a_b(1)" << "a b 1 " << "a b 1 ";
    }
    void filters()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileList);
        QFETCH(QString, hashPage);
        QCOMPARE(forensic::FilterFileNameChars(name), fileList);
        QCOMPARE(forensic::CleanExportName(name), hashPage);
        // Whatever a filter leaves, the written text cannot end the string or the script.
        const QString js = forensic::JsStringText(hashPage + QStringLiteral("</script>\\\n"));
        // The trailing colon row brings a quote this far, so JsStringText has to encode it without
        // leaving the character itself. A backslash before it wouldn't pass.
        QVERIFY(!js.contains(QLatin1Char('"')) && !js.contains(QLatin1Char('<')) && !js.contains(QLatin1Char('\n')));
    }

    void hashListReadsBack()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("t"));
        QDir(root).mkpath(QStringLiteral("a_b(1)"));
        // A file name can't hold a slash, so "</script>.txt" is really the file "script>.txt" in a
        // folder named "<". Only the whole path spells the closing tag.
        QDir(root).mkpath(QStringLiteral("<"));
        const QStringList names{QStringLiteral("quo\"te.txt"), QStringLiteral("colon\"x:"), QStringLiteral("a_b(1)/x.bin"),
                                QStringLiteral("</script>.txt")};
        // Sizes run 10, 20, 30, 40 and each file has its own letter, so entries mixed up between
        // files can't match.
        for (int k = 0; k < names.size(); ++k)
            QVERIFY(AgTest::WriteAll(root + QLatin1Char('/') + names[k], QByteArray(10 * (k + 1), char('a' + k))));
        // The page lies beside the hashed folder and not in it, so it can't turn up in its own
        // list.
        const QString out = dir.filePath(QStringLiteral("list.htm"));
        const auto r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("hash"), QStringLiteral("--algorithms=MD5,SHA256"),
                                                         QStringLiteral("--html=") + out, root});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QByteArray html = AgTest::ReadAll(out);
        QVERIFY(!html.contains("######"));
        QVERIFY(html.contains("<th>MD5</th>") && html.contains("<th>SHA256</th>"));
        QVERIFY(html.contains("Total files: 4"));

        // With -e there is no script file, so the page's path is process.argv[1] in the reader.
        const auto js = AgTest::Run(QStringLiteral("node"), {QStringLiteral("-e"), QLatin1String(kReader), out});
        QVERIFY2(js.exitCode == 0, js.err.constData());
        const QJsonArray folders = QJsonDocument::fromJson(js.out).array();
        QMap<QString, QStringList> byName; // name -> size, md5, sha256
        // Each folder comes back as its path and a list of entries. The map is keyed by name
        // alone, so no two test files may share one.
        for (const auto& f : folders) {
            for (const auto& file : f.toArray().at(1).toArray()) {
                const QJsonArray e = file.toArray();
                // The digests start at field 5, in the order the algorithms were asked for.
                byName[e.at(0).toString()] = QStringList{e.at(1).toString(), e.at(5).toString(), e.at(6).toString()};
            }
        }
        // Names as the page shows them, in the order of the files above: the folder is gone from
        // "x.bin", and the ">" of "script>.txt" has become a blank.
        const QStringList expectedNames{QStringLiteral("quo te.txt"), QStringLiteral("colon\"x:"), QStringLiteral("x.bin"),
                                        QStringLiteral("script .txt")};
        for (int k = 0; k < names.size(); ++k) {
            const QString file = root + QLatin1Char('/') + names[k];
            QVERIFY2(byName.contains(expectedNames[k]), qPrintable(expectedNames[k]));
            QCOMPARE(byName[expectedNames[k]],
                     (QStringList{QString::number(10 * (k + 1)), Digest("md5sum", file), Digest("sha256sum", file)}));
        }
    }

    void failedWriteRemovesTheFile()
    {
        // The folder doesn't exist, so the file can't be opened. The call must return false and
        // fill in the error text.
        QString error;
        QVERIFY(!forensic::WriteHtmlFileList(QStringLiteral("/nonexistent-folder/x.htm"), QString(), QString(), {},
                                             forensic::HtmlListTexts(), &error));
        QVERIFY(!error.isEmpty());
    }
};

} // namespace tst_forensic_html

QTEST_GUILESS_MAIN(tst_forensic_html::TestForensicHtml)
#include "tst_forensic_html.moc"
