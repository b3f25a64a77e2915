// The data saved message: its texts and link sheets per theme, OK accepting,
// and which folder View Data and View Hash open.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/SaveMessageWdgt.h"
#include "tests/support/TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/ProgramResources.h"

// Records the local folders handed to the desktop instead of opening them.

namespace tst_dialogs_saved {

// QDesktopServices calls a URL handler by slot name on a QObject, hence the meta-object and the
// public slot taking a QUrl. The address is stored as a local path, ready to compare with QDir
// paths.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// The tests share one recorder, registered once for the whole run and emptied before each test.
// Each test makes its own message box.
class TestDialogsSaved : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void textsAndLinks_data();
    void textsAndLinks();
    void okAccepts();
    void viewDataOpensTheFolder();
    void viewHashOpensTheFolderOfAFile();

private:
    // QDesktopServices is handed a pointer to this member, so the recorder has to live for as long
    // as the handler is registered.
    OpenRecorder m_recorder;
};

void TestDialogsSaved::initTestCase()
{
    InitProgramResources();
    // From here on, opening a URL of the file scheme calls the recorder, so no file manager starts
    // during the tests.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open");
}

void TestDialogsSaved::cleanupTestCase()
{
    // Unregistered while the recorder still exists, so that no pointer to a destroyed object stays
    // behind.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// The recorder is emptied here because it outlives the single test: folders opened by one test
// would otherwise count in the next.
void TestDialogsSaved::init()
{
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 2;
    m_recorder.opened.clear();
}

// The grey column is one level used for red, green and blue of the description text: 0 is black
// under Light, 255 white under the other two themes.
void TestDialogsSaved::textsAndLinks_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("linkColour");
    QTest::addColumn<int>("grey");
    QTest::newRow("Light") << 1 << "#026FF3" << 0;
    QTest::newRow("Dark") << 2 << "#67C2FF" << 255;
    QTest::newRow("Vibrant") << 3 << "#00D7FF" << 255;
}

void TestDialogsSaved::textsAndLinks()
{
    QFETCH(int, theme);
    QFETCH(QString, linkColour);
    QFETCH(int, grey);
    gApp.nThemeCode = uint8_t(theme);
    // Built after the theme code is set, as the link colours are read from the finished box with
    // no later call to restyle it.
    SaveMessageWdgt box(0);
    QCOMPARE(box.Title(), QStringLiteral("Save"));
    QVERIFY(box.DataRecoveryDescLabel->text().contains(
        QLatin1String("Data saved successfully at the selected destination.")));
    QVERIFY(box.HashDescLabel->text().isEmpty());
    QCOMPARE(box.RecoverDataClickButton->text(), QStringLiteral("View Data"));
    QCOMPARE(box.HashClickButton->text(), QStringLiteral("View Hash"));
    QCOMPARE(box.OkButton->text(), QStringLiteral("OK"));
    for (QPushButton* link : {box.RecoverDataClickButton, box.HashClickButton}) {
        // The sheet is searched for the colour with no space after the colon, so a reformatted
        // sheet would fail here although it looks the same.
        QVERIFY(link->styleSheet().contains("color:" + linkColour));
        QVERIFY(link->font().underline());
        QCOMPARE(link->focusPolicy(), Qt::StrongFocus); // reached by Tab
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(box.DataRecoveryDescLabel->palette().color(QPalette::WindowText), QColor(grey, grey, grey));
    QVERIFY(!box.PixmapLabel->pixmap(Qt::ReturnByValue).isNull());
    // The description lines and the links stack in the frame's grid.
    box.show();
    // The positions below are read after the window is exposed, when the layout has placed its
    // children; before that they would be default rectangles.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // QRect's bottom and right are the last pixel inside, so a strict "less than" is enough to
    // prove that two neighbours share no row or column.
    QVERIFY(box.DataRecoveryDescLabel->geometry().bottom() < box.HashDescLabel->geometry().top());
    QVERIFY(box.HashDescLabel->geometry().bottom() < box.RecoverDataClickButton->geometry().top());
    QVERIFY(box.RecoverDataClickButton->geometry().right() < box.HashClickButton->geometry().left());
}

// OK, which has the focus, accepts: clicked, or by Return or Escape; a
// key the box does not answer leaves it open.
void TestDialogsSaved::okAccepts()
{
    // Key 0 stands for a mouse-free click on OK; the other two are real keys. Each way of closing
    // gets a fresh box, so one finished signal is the right count each time.
    for (int key : {0, int(Qt::Key_Return), int(Qt::Key_Escape)}) {
        SaveMessageWdgt box(0);
        QSignalSpy finished(&box, &QDialog::finished);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key_A);
        QVERIFY(box.isVisible());
        if (key) {
            QCOMPARE(box.focusWidget(), box.OkButton);
            // The key goes to the widget that has the focus, as a real key press would, and to the
            // box itself if the application reports none.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key(key));
        } else {
            box.OkButton->click();
        }
        QVERIFY2(!box.isVisible(), qPrintable(QKeySequence(key).toString()));
        QCOMPARE(finished.size(), 1);
        // The result is Accepted for Escape too, whereas a plain QDialog would answer that key
        // with Rejected.
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    }
}

void TestDialogsSaved::viewDataOpensTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SaveMessageWdgt box(0);
    box.RecoverDataClickButton->click(); // empty path: nothing opens
    QVERIFY(m_recorder.opened.isEmpty());
    box.SetDataPath(dir.path());
    box.RecoverDataClickButton->click();
    // QDir brings the path to its absolute form, the form in which the opened folder is expected.
    QCOMPARE(m_recorder.opened, QStringList{QDir(dir.path()).absolutePath()});
}

void TestDialogsSaved::viewHashOpensTheFolderOfAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QDir(dir.path()).absolutePath();
    const QString file = folder + "/hashes.csv";
    QFile out(file);
    // A real, empty file is made, so that the path names something on the disk that is not a
    // folder.
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.close();

    SaveMessageWdgt box(0);
    box.SetHashPath(file);
    box.HashClickButton->click();
    box.HashClickButton->click(); // the folder replaced the file: the same folder again
    QCOMPARE(m_recorder.opened, (QStringList{folder, folder}));
    QCOMPARE(box.HashPath(), folder);

    // A path that is a folder already must be opened itself. Taking the parent in this case too
    // would climb one level with each click.
    m_recorder.opened.clear();
    box.SetHashPath(folder);
    box.HashClickButton->click();
    QCOMPARE(m_recorder.opened, QStringList{folder});
    QCOMPARE(box.HashPath(), folder);
}

} // namespace tst_dialogs_saved

QTEST_MAIN(tst_dialogs_saved::TestDialogsSaved)
#include "tst_dialogs_saved.moc"
