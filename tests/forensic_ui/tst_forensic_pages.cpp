// The Create Hash page and the hash result page offscreen: a fixture tree
// (an empty file, a 4 MiB + 1 byte file, a dotfile, a hidden folder, a
// FIFO) chosen on the Create Hash page and hashed by the result page: every
// row's values equal md5sum's and sha256sum's, the FIFO is an "unreadable"
// row; Save writes the HTML list (its data section run by node lists every
// file with its values) and the logs, and leaves an existing log as it was;
// the destination checks; Back and close free the records only when asked
// and never during a run.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensic/ForensicCalculateHashWdgt.h"
#include "recovery/ui/forensic/ForensicHashResultWdgt.h"
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"
#include "recovery/ui/forensic/HashSaveConfirmDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_forensic_pages {

namespace {

struct Notice {
    QString title, heading, text;
};

// "HEX  PATH" lines of md5sum or sha256sum: path -> upper-case hex.
QHash<QString, QString> SumsOf(const QString& tool, const QStringList& files)
{
    QHash<QString, QString> out;
    const auto r = AgTest::Run(tool, files);
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out.insert(line.mid(line.indexOf(QLatin1String("  ")) + 2), line.section(QLatin1Char(' '), 0, 0).toUpper());
    return out;
}

} // namespace

class TestForensicPages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_tree;
    QStringList m_regularFiles; // every readable file of the tree and the chosen file
    QString m_single;
    QString m_fifo;
    std::unique_ptr<AgTest::Fifo> m_fifoHolder;

    std::unique_ptr<ForensicCalculateHashWdgt> m_calc;
    std::unique_ptr<ForensicHashResultWdgt> m_result;
    QList<Notice> m_notices;
    QList<int> m_answers; // the next answers of the questions (1 yes, 0 no)
    QStringList m_questions;

    void MakePages()
    {
        m_result.reset();
        m_calc = std::make_unique<ForensicCalculateHashWdgt>();
        m_result = std::make_unique<ForensicHashResultWdgt>();
        ForensicCalculateHashWdgt* calc = m_calc.get();
        m_result->SetPathSource([calc] { return calc->GetSelectedPaths(); });
        m_result->SetNotifierForTests([this](const QString& t, const QString& h, const QString& x) {
            m_notices << Notice{t, h, x};
        });
        m_result->SetAskerForTests([this](const QString&, const QString& heading, const QString&) {
            m_questions << heading;
            return m_answers.isEmpty() ? -1 : m_answers.takeFirst();
        });
        m_notices.clear();
        m_questions.clear();
    }

    // Chooses the single file (twice) and the tree on the Create Hash page.
    void ChooseFixture()
    {
        m_calc->SetFileChooserForTests([this] { return QStringList{m_single, m_single}; });
        m_calc->SetFolderChooserForTests([this] { return QStringList{m_tree}; });
        m_calc->OnButtonClicked(CustomBrowseButton::kAddFiles);
        m_calc->OnButtonClicked(CustomBrowseButton::kAddFolder);
    }

    bool RunHashing()
    {
        QSignalSpy done(m_result.get(), &ForensicHashResultWdgt::HashingRunning);
        m_result->StartHashing();
        if (!m_result->Busy())
            return false;
        for (int i = 0; i < 600 && !(done.count() >= 2 && !done.last().at(0).toBool()); ++i)
            done.wait(1000);
        return done.count() >= 2 && !done.last().at(0).toBool();
    }

    bool WaitForLogs()
    {
        // A writer that already ended has its report queued.
        for (int i = 0; i < 600 && m_result->SaveThread().isRunning(); ++i)
            m_result->SaveThread().wait(1000);
        QCoreApplication::processEvents();
        return !m_result->SaveThread().isRunning();
    }

    QTreeWidgetItem* RowOf(const QString& path, int nth = 0) const
    {
        MyTreeWidget* tree = m_result->ResultTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(2) == path && nth-- == 0)
                return tree->topLevelItem(i);
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"md5sum", "sha256sum", "node"})
            if (!AgTest::HaveTool(QLatin1String(tool)))
                QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 2;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        gApp.lstHashAlgorithms = {2, 5};
        const QString bin = AgTest::BinDir();
        gApp.strReportTemplatePaths = {QString(), QString(), bin + QStringLiteral("/HashHeaderStartHTM"),
                                       bin + QStringLiteral("/HashHeaderEndHTM")};
        QVERIFY(QFile::exists(gApp.strReportTemplatePaths[2]));

        QVERIFY(m_dir.isValid());
        m_tree = m_dir.filePath(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(m_tree + QStringLiteral("/.hidden/deeper")));
        QVERIFY(QDir().mkpath(m_tree + QStringLiteral("/a_b(1)/<")));
        QByteArray big(4 * 1024 * 1024 + 1, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 131) ^ (i >> 9));
        const QList<QPair<QString, QByteArray>> files = {
            {QStringLiteral("empty.bin"), QByteArray()},
            {QStringLiteral("big.dat"), big},
            {QStringLiteral(".profile"), QByteArray("dotfile\n")},
            {QStringLiteral(".hidden/deeper/x"), QByteArray("log name taken")},
            {QStringLiteral("a_b(1)/quote\"d.txt"), QByteArray("odd name")},
            // A path holding "</script>", a name ending with a colon.
            {QStringLiteral("a_b(1)/</script> name:"), QByteArray("odder name")},
        };
        for (const auto& f : files) {
            const QString path = m_tree + QLatin1Char('/') + f.first;
            QVERIFY(AgTest::WriteAll(path, f.second));
            m_regularFiles << path;
        }
        m_single = m_dir.filePath(QStringLiteral("single.txt"));
        QVERIFY(AgTest::WriteAll(m_single, QByteArray("chosen alone")));
        m_regularFiles << m_single;
        m_fifo = m_tree + QStringLiteral("/pipe");
        m_fifoHolder = std::make_unique<AgTest::Fifo>(m_fifo);
        QVERIFY(m_fifoHolder->Made());
    }

    void cleanupTestCase()
    {
        m_result.reset();
        m_calc.reset();
        m_fifoHolder.reset();
    }

    // The Create Hash page keeps duplicates, Remove follows the list, and
    // the icon cache is keyed by what follows the first dot.
    void createHashList()
    {
        MakePages();
        QVERIFY(!m_calc->RemoveButton()->isEnabled());
        ChooseFixture();
        QCOMPARE(m_calc->GetSelectedPaths(), (QStringList{m_single, m_single, m_tree}));
        QCOMPARE(m_calc->FileList()->topLevelItem(2)->text(2), QStringLiteral(" --"));
        QVERIFY(m_calc->RemoveButton()->isEnabled());
        m_calc->OnRemove(); // nothing selected
        QCOMPARE(m_calc->GetSelectedPaths().size(), 3);
        m_calc->FileList()->topLevelItem(1)->setSelected(true);
        m_calc->OnButtonClicked(CustomBrowseButton::kRemove);
        QCOMPARE(m_calc->GetSelectedPaths(), (QStringList{m_single, m_tree}));
        m_calc->ClearFileList();
        QVERIFY(m_calc->GetSelectedPaths().isEmpty());
        QVERIFY(!m_calc->RemoveButton()->isEnabled());

        forensicui::ClearFileIconCache();
        struct {
            const char* name;
            int cacheAfter;
        } icons[] = {{"README", 0},    {"archive.tar.gz", 1}, {"other.tar.gz", 1},
                     {"Photo.JPG", 2}, {"photo.jpg", 3},      {"photo.", 4}};
        for (const auto& c : icons) {
            QVERIFY(!forensicui::GetFileIconByExtension(QLatin1String(c.name)).isNull());
            QCOMPARE(forensicui::FileIconCacheSize(), c.cacheAfter);
        }
        // Nothing named after a file is made anywhere.
        QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/1.tar.gz")));
        QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("\\1.jpg")));
    }

    // Create Hash over the fixture: one row per file (the chosen file twice),
    // the values of md5sum and sha256sum, the FIFO unreadable.
    void hashRowsEqualTheSums()
    {
        MakePages();
        ChooseFixture();
        QVERIFY(RunHashing());
        QCOMPARE(m_notices.last().heading, QStringLiteral("Process Complete"));
        const auto md5 = SumsOf(QStringLiteral("md5sum"), m_regularFiles);
        const auto sha = SumsOf(QStringLiteral("sha256sum"), m_regularFiles);
        QCOMPARE(sha.size(), m_regularFiles.size());
        QCOMPARE(m_result->ResultTree()->topLevelItemCount(), m_regularFiles.size() + 2);
        QCOMPARE(m_result->ResultTree()->headerItem()->text(3), QStringLiteral("  MD5"));
        QCOMPARE(m_result->ResultTree()->headerItem()->text(4), QStringLiteral("  SHA256"));
        for (const QString& f : m_regularFiles) {
            QTreeWidgetItem* row = RowOf(f);
            QVERIFY2(row, qPrintable(f));
            QCOMPARE(row->text(3), md5.value(f));
            QCOMPARE(row->text(4), sha.value(f));
            QCOMPARE(row->text(5), QStringLiteral("2"));
            QCOMPARE(row->text(6), QStringLiteral("5"));
        }
        QVERIFY(RowOf(m_single, 1)); // chosen twice, hashed twice
        QTreeWidgetItem* pipe = RowOf(m_fifo);
        QVERIFY(pipe);
        QCOMPARE(pipe->text(3), QStringLiteral("unreadable"));
        QCOMPARE(pipe->text(4), QStringLiteral("unreadable"));
        QCOMPARE(m_result->RecordCount(), m_regularFiles.size() + 2);
        for (const forensic::HashedFile& h : m_result->HashedFiles())
            QCOMPARE(h.digests.size(), h.path == m_fifo ? 0 : 2);

        // The details of the first row, then of the clicked one.
        QTableWidget* details = m_result->DetailsTable();
        QCOMPARE(details->rowCount(), 5);
        QTreeWidgetItem* big = RowOf(m_tree + QStringLiteral("/big.dat"));
        m_result->OnItemClicked(big, 0);
        QCOMPARE(details->item(0, 1)->text(), QStringLiteral("big.dat"));
        QCOMPARE(details->item(3, 0)->text(), QStringLiteral("MD5: "));
        QCOMPARE(details->item(4, 0)->text(), QStringLiteral("SHA256: "));
        QCOMPARE(details->item(4, 1)->text(), sha.value(big->text(2)));
        m_result->OnItemClicked(pipe, 0);
        QCOMPARE(details->rowCount(), 4);
        QVERIFY(details->item(3, 1)->text().startsWith(QStringLiteral("unreadable")));
    }

    // Save with both options: the HTML list (every file with its values, the
    // names as text) and a log beside every readable file; the log whose name
    // is taken is left byte-equal and reported, never "saved".
    void saveWritesHtmlAndLogs()
    {
        MakePages();
        ChooseFixture();
        const QString taken = m_tree + QStringLiteral("/.hidden/deeper/x.cfg");
        const QByteArray before("an existing log that must stay\n");
        QVERIFY(AgTest::WriteAll(taken, before));
        QVERIFY(RunHashing());
        const QString html = m_dir.filePath(QStringLiteral("list.HTM"));
        m_result->SetSaveDialogForTests([html](HashSaveConfirmDlg& d) {
            d.PathLineEdit->setText(html);
            d.SaveHashInLogCheckBox->setChecked(true);
            d.ProceedButton->setChecked(true);
            return 1;
        });
        m_notices.clear();
        m_result->OnSaveHashList();
        QVERIFY(m_result->HtmlWritten());
        QVERIFY(WaitForLogs());
        QCOMPARE(AgTest::ReadAll(taken), before);
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices[0].heading, QStringLiteral("Some hash logs were not written."));
        QVERIFY(m_notices[0].text.contains(taken));
        const auto sha = SumsOf(QStringLiteral("sha256sum"), m_regularFiles);
        for (const QString& f : m_regularFiles) {
            const QString log = f + QStringLiteral(".cfg");
            if (log == taken)
                continue;
            const QString text = QString::fromUtf8(AgTest::ReadAll(log));
            QVERIFY2(text.contains(QStringLiteral("SHA256: ") + sha.value(f)), qPrintable(log));
        }
        QVERIFY(!QFile::exists(m_fifo + QStringLiteral(".cfg")));

        // The list's data section, run by node: every file, names as text.
        const char reader[] = R"(
const html = require('fs').readFileSync(process.argv[1], 'utf8');
const start = html.indexOf('var i = 0;');
const end = html.indexOf('</script>', start);
const dirs = []; let i = 0;
eval(html.slice(start + 'var i = 0;'.length, end));
for (const d of dirs) { console.log(d[0]); for (const e of d.slice(1, -1)) if (typeof e === 'string') console.log(e); }
)";
        const auto r = AgTest::Run(QStringLiteral("node"), {QStringLiteral("-e"), QLatin1String(reader), html});
        QCOMPARE(r.exitCode, 0);
        const QString out = QString::fromUtf8(r.out);
        for (const QString& f : m_regularFiles)
            QVERIFY2(out.contains(QStringLiteral("*") + sha.value(f)), qPrintable(f));
        QVERIFY(out.contains(QStringLiteral("quote d.txt*")));
        QVERIFY(out.contains(QStringLiteral("script> name:*")));
        QVERIFY(out.contains(QStringLiteral("\\a b 1 \\ *0*Folder")));
    }

    // The destination checks, in order; a refusal writes nothing, not even
    // the logs. Only the logs: no list, the logs written and reported.
    void saveDestinationChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("heading");
        QTest::newRow("empty") << QString() << true << QStringLiteral("No Destination Selected");
        QTest::newRow("missing folder") << QStringLiteral("nowhere/list.htm") << true
                                        << QStringLiteral("Invalid Destination");
        QTest::newRow(".html") << QStringLiteral("list.html") << true << QStringLiteral("Invalid File Name");
        QTest::newRow("no extension") << QStringLiteral("list") << true << QStringLiteral("Invalid File Name");
        QTest::newRow("a hashed file") << QStringLiteral("f.htm") << true << QStringLiteral("Invalid Destination");
        QTest::newRow("logs only") << QStringLiteral("unused.htm") << false
                                   << QStringLiteral("Hash values saved in the logs.");
    }
    void saveDestinationChecks()
    {
        QFETCH(QString, name);
        QFETCH(bool, html);
        QFETCH(QString, heading);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("f.htm"));
        QVERIFY(AgTest::WriteAll(file, QByteArray("x")));
        MakePages();
        m_calc->AddPath(file);
        QVERIFY(RunHashing());
        const QString path = name.isEmpty() ? QString() : dir.filePath(name);
        m_result->SetSaveDialogForTests([path, html](HashSaveConfirmDlg& d) {
            d.ExportHashCheckBox->setChecked(html);
            d.PathLineEdit->setText(path);
            d.SaveHashInLogCheckBox->setChecked(true);
            d.ProceedButton->setChecked(true);
            return 1;
        });
        m_notices.clear();
        m_result->OnSaveHashList();
        QVERIFY(WaitForLogs());
        QCOMPARE(m_notices.size(), 1);
        QCOMPARE(m_notices[0].heading, heading);
        QCOMPARE(QFile::exists(file + QStringLiteral(".cfg")), !html);
        QVERIFY(path.isEmpty() || path == file || !QFile::exists(path));
        QCOMPARE(AgTest::ReadAll(file), QByteArray("x"));
        QVERIFY(!m_result->HtmlWritten());
    }

    // The options dialog: Proceed only with an option; Cancel and a closed
    // dialog start nothing; no colon in the proposed name.
    void saveDialog()
    {
        HashSaveConfirmDlg d(21, nullptr);
        d.ResetOptions();
        QVERIFY(d.ExportHashCheckBox->isChecked() && !d.SaveHashInLogCheckBox->isChecked());
        QVERIFY(d.ProceedButton->isEnabled());
        d.ExportHashCheckBox->click();
        QVERIFY(!d.ProceedButton->isEnabled());
        d.SaveHashInLogCheckBox->click();
        QVERIFY(d.ProceedButton->isEnabled());
        d.SetBrowserForTests([] { return QStringLiteral("/tmp/a.htm"); });
        d.BrowseButton->click();
        QCOMPARE(d.PathLineEdit->text(), QStringLiteral("/tmp/a.htm"));
        d.SetBrowserForTests([] { return QString(); });
        d.BrowseButton->click();
        QVERIFY(d.PathLineEdit->text().isEmpty()); // a cancelled browser empties the path
        QVERIFY(!HashSaveConfirmDlg::ProposedFileName().contains(QLatin1Char(':')));
        {
            // The proposed name's date in German: its names of the day and
            // month (today's, or tomorrow's when the day ends meanwhile).
            const QLocale german(QLocale::German, QLocale::Germany);
            const QDate before = QDate::currentDate();
            gApp.bLangDE = 1;
            const QString name = HashSaveConfirmDlg::ProposedFileName();
            gApp.bLangDE = 0;
            const QString format = QStringLiteral("-ddd MMM d yyyy ");
            QVERIFY2(name.contains(german.toString(before, format))
                         || name.contains(german.toString(before.addDays(1), format)),
                     qPrintable(name));
        }
        QCOMPARE(d.size(), QSize(519, 248));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("f.txt"));
        QVERIFY(AgTest::WriteAll(file, QByteArray("x")));
        MakePages();
        m_calc->AddPath(file);
        QVERIFY(RunHashing());
        for (int closedBy : {0, 1}) {
            m_result->SetSaveDialogForTests([closedBy, &dir](HashSaveConfirmDlg& dlg) {
                dlg.PathLineEdit->setText(dir.filePath(QStringLiteral("l.htm")));
                dlg.SaveHashInLogCheckBox->setChecked(true);
                if (closedBy == 1)
                    dlg.CancelButton->setChecked(true);
                return closedBy;
            });
            m_notices.clear();
            m_result->OnSaveHashList();
            QVERIFY(m_notices.isEmpty());
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("l.htm"))));
            QVERIFY(!QFile::exists(file + QStringLiteral(".cfg")));
        }
    }

    // Back and close: refused while a run goes (nothing freed), kept on No,
    // the records freed on Yes (ASan sees any that were not).
    void backAndCloseFreeTheRecords()
    {
        MakePages();
        ChooseFixture();
        QVERIFY(RunHashing());
        const int records = m_result->RecordCount();
        QVERIFY(records > 0);
        QSignalSpy back(m_result.get(), &ForensicHashResultWdgt::BackRequested);

        m_answers = {0};
        m_result->OnBackPage();
        QCOMPARE(m_result->RecordCount(), records);
        QCOMPARE(back.count(), 0);
        m_answers = {0};
        QVERIFY(!m_result->ConfirmExit());
        QCOMPARE(m_result->RecordCount(), records);

        // A run under way: Back and close answer with their notices.
        m_result->StartHashing();
        QVERIFY(m_result->Busy());
        m_notices.clear();
        m_questions.clear();
        m_result->OnBackPage();
        QVERIFY(!m_result->ConfirmExit());
        QCOMPARE(m_notices.size(), 2);
        QCOMPARE(m_notices[0].heading, QStringLiteral("Hashing Process Running."));
        QCOMPARE(m_notices[1].heading, QStringLiteral("Application Running."));
        QVERIFY(m_questions.isEmpty());
        QSignalSpy finished(&m_result->HashThread(), &QThread::finished);
        m_result->HashThread().wait();
        QCoreApplication::processEvents();
        QVERIFY(!m_result->Busy());

        m_answers = {1};
        m_result->OnBackPage();
        QCOMPARE(back.count(), 1);
        QCOMPARE(m_result->RecordCount(), 0);
        QVERIFY(m_result->ResultTree()->topLevelItemCount() > 0); // the rows stay until ClearResults
        m_result->ClearResults();
        QCOMPARE(m_result->ResultTree()->topLevelItemCount(), 0);

        QVERIFY(RunHashing());
        m_answers = {1};
        QVERIFY(m_result->ConfirmExit());
        QCOMPARE(m_result->RecordCount(), 0);
    }
    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : AgTest::kShippedLanguages)
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    // The hash pages, the settings page and the save dialog show their texts
    // in the chosen language.
    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        const AgTest::LanguageCatalogue catalogue(language);
        QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
        ForensicCalculateHashWdgt calc;
        ForensicHashResultWdgt result;
        ForensicHashSettingsWdgt settings;
        HashSaveConfirmDlg save(21, nullptr);
        const QStringList failed = AgTest::TextsNotInLanguage(catalogue, {
            {&calc, "ForensicCalculateHashWdgt", "Create Hash"},
            {&calc, "ForensicCalculateHashWdgt", "Select files to generate hash. Click 'Continue' to proceed."},
            {&result, "ForensicHashResultWdgt", "Forensic Hash Result"},
            {&result, "ForensicHashResultWdgt", "Hash Details"},
            {&settings, "ForensicHashSettingsWdgt", "Forensic Settings"},
            {&settings, "ForensicHashSettingsWdgt", "Generate hash of files while scanning"},
            {&settings, "ForensicHashSettingsWdgt", "Save Changes"},
            {&save, "HashSaveConfirmDlg", "Save the hash value of each file individually"},
            {&save, "HashSaveConfirmDlg", "Proceed"},
            {nullptr, "ForensicHashResultWdgt", "Hash generation complete."},
            {nullptr, "ForensicHashSettingsWdgt", "Select any two hash algorithms to calculate the hash values."},
        });
        QVERIFY2(failed.isEmpty(), qPrintable(language + QLatin1Char(' ') + failed.join(QLatin1Char('\n'))));
    }
};

} // namespace tst_forensic_pages

QTEST_MAIN(tst_forensic_pages::TestForensicPages)
#include "tst_forensic_pages.moc"
