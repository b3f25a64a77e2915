// The keyboard on the gallery's pages by key events: Tab and Shift+Tab
// leave the tables (whose cells the arrows walk) and the multi-line fields
// that have no use for a Tab character, and the arrows choose each option
// of a row of radio buttons; and the keyboard check's rules: the options of
// a group, in a row or a column, are reached by the arrows, and a text the
// program asked a translation of and got none is found, sample data and a
// page in another language are not.
#include "recovery/app/GlobalApp.h"
#include "tests/support/KeyboardCheck.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

class TestGalleryKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabLeaves_data();
    void tabLeaves();
    void optionsChosenByArrows_data();
    void optionsChosenByArrows();
    void radioGroupsWalkedByArrows();
    void modalWindowMetFirst();
    void untranslatedTextsFound();
    void escapeOfWorkUnderWay_data();
    void escapeOfWorkUnderWay();
};

namespace {

// A dialog of work under way whose Escape does what its Stop does, in one
// of the ways the keyboard check tells apart.
enum class StopWay {
    Asks,              // a question of its own; its No (Escape) keeps the work
    Nothing,           // nothing at all
    Closes,            // closes at once, asking nothing
    AnswerCloses,      // asks, and closes whatever the answer
    QuestionKeepsKeys, // asks with a question that Escape does not close
};

class Question : public QDialog {
public:
    Question(QWidget* parent, bool keepsEscape) : QDialog(parent), m_keepsEscape(keepsEscape)
    {
        auto* no = new QPushButton(QStringLiteral("No"), this);
        connect(no, &QPushButton::clicked, this, &QDialog::reject);
        (new QVBoxLayout(this))->addWidget(no);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_keepsEscape && event->key() == Qt::Key_Escape)
            event->accept();
        else
            QDialog::keyPressEvent(event);
    }

private:
    bool m_keepsEscape;
};

class WorkDialog : public QDialog {
public:
    explicit WorkDialog(StopWay way) : m_way(way)
    {
        auto* layout = new QVBoxLayout(this);
        auto* notes = new QLineEdit(this);
        notes->setAccessibleName(QStringLiteral("Notes"));
        layout->addWidget(notes);
        auto* stop = new QPushButton(QStringLiteral("Stop"), this);
        layout->addWidget(stop);
        connect(stop, &QPushButton::clicked, this, &WorkDialog::Stop);
    }

    void Stop()
    {
        if (m_way == StopWay::Nothing)
            return;
        if (m_way == StopWay::Closes) {
            reject();
            return;
        }
        Question question(this, m_way == StopWay::QuestionKeepsKeys);
        question.exec();
        if (m_way == StopWay::AnswerCloses)
            reject();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            Stop();
            event->accept();
        } else {
            QDialog::keyPressEvent(event);
        }
    }

private:
    StopWay m_way;
};

QString PlainText(QWidget* w)
{
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    return QString();
}

std::unique_ptr<QWidget> ShownPage(const QString& name)
{
    for (const GalleryPage& p : GalleryPages()) {
        if (name != QLatin1String(p.name))
            continue;
        GalleryContext context;
        std::unique_ptr<QWidget> window = p.make(context);
        window->show();
        AgTest::keycheck::Activate(window.get());
        return window;
    }
    return nullptr;
}

template <typename T> T* VisibleChild(QWidget* window, const QString& name)
{
    for (T* c : window->findChildren<T*>(name))
        if (c->isVisible())
            return c;
    return nullptr;
}

} // namespace

void TestGalleryKeys::initTestCase()
{
    GallerySetUp();
    gApp.nThemeCode = 1;
    gApp.fScaleFactor = 1.0f;
}

void TestGalleryKeys::tabLeaves_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::newRow("RAID parity map") << "RAIDBuildDialog"
                                     << "MapTableWidget";
    QTest::newRow("case image details") << "ForensicCase-LoadCaseDetails"
                                        << "DetailTable";
    QTest::newRow("hash details") << "ForensicHashResult-done"
                                  << "DetailsTable";
    QTest::newRow("hashes to find") << "ForensicCase-FindByHash"
                                    << "HashesEdit";
    QTest::newRow("new case notes") << "CaseWizard-Details"
                                    << "NotesLineEdit";
    QTest::newRow("evidence notes") << "evidence-details-filled"
                                    << "NotesLineEdit";
}

void TestGalleryKeys::tabLeaves()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    std::unique_ptr<QWidget> window = ShownPage(page);
    QVERIFY2(window, qPrintable(page));
    QWidget* w = VisibleChild<QWidget>(window.get(), control);
    QVERIFY2(w, qPrintable(control));
    const QString text = PlainText(w);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), w);
        QTest::keyClick(w, key, modifiers);
        QApplication::processEvents();
        QVERIFY2(QApplication::focusWidget() != w, key == Qt::Key_Tab ? "Tab stays" : "Shift+Tab stays");
        QCOMPARE(PlainText(w), text); // no Tab character typed in
    }
}

// Two options side by side: Tab stops at one of them, the arrow pointing
// at the other moves to it and chooses it.
void TestGalleryKeys::optionsChosenByArrows_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("image in one file or in fragments") << "CaseWizard-Options"
                                                       << "SingleFileRadioButton"
                                                       << "FragmentFileRadioButton";
    QTest::newRow("lost partitions or raw recovery") << "ForensicCase-DiskImageWhole"
                                                     << "LostPartitionOption"
                                                     << "RawRecoveryOption";
}

void TestGalleryKeys::optionsChosenByArrows()
{
    QFETCH(QString, page);
    QFETCH(QString, left);
    QFETCH(QString, right);
    std::unique_ptr<QWidget> window = ShownPage(page);
    QVERIFY2(window, qPrintable(page));
    auto* first = VisibleChild<QRadioButton>(window.get(), left);
    auto* second = VisibleChild<QRadioButton>(window.get(), right);
    QVERIFY2(first && second, qPrintable(page));
    // Tab round the window until it stops at one of the two.
    QWidget* at = nullptr;
    for (int i = 0; i < 100 && at != first && at != second; ++i) {
        AgTest::keycheck::Key(window.get(), Qt::Key_Tab);
        at = QApplication::focusWidget();
    }
    QVERIFY2(at == first || at == second, "Tab reaches neither option");
    QTest::keyClick(at, Qt::Key_Space);
    QVERIFY(static_cast<QRadioButton*>(at)->isChecked());
    for (int round = 0; round < 2; ++round) {
        QWidget* from = QApplication::focusWidget();
        QWidget* to = from == first ? second : first;
        QTest::keyClick(from, from == first ? Qt::Key_Right : Qt::Key_Left);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), to);
        QVERIFY2(static_cast<QRadioButton*>(to)->isChecked(), qPrintable(to->objectName()));
        QVERIFY(!static_cast<QRadioButton*>(from)->isChecked());
    }
    QCOMPARE(QApplication::focusWidget(), at);
}

// The check reaches each option of a group by the arrow a keyboard user
// presses, whether the options stand in a row or in a column, and still
// finds a group Tab never enters.
void TestGalleryKeys::radioGroupsWalkedByArrows()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto group = [&](const QString& name, QBoxLayout::Direction direction, Qt::FocusPolicy policy) {
        auto* box = new QWidget(&window);
        auto* line = new QBoxLayout(direction, box);
        for (int i = 0; i < 3; ++i) {
            auto* radio = new QRadioButton(QStringLiteral("%1 %2").arg(name).arg(i), box);
            radio->setObjectName(QStringLiteral("%1%2").arg(name).arg(i));
            radio->setFocusPolicy(policy);
            radio->setChecked(i == 1);
            line->addWidget(radio);
        }
        layout->addWidget(box);
    };
    group(QStringLiteral("Row"), QBoxLayout::LeftToRight, Qt::StrongFocus);
    group(QStringLiteral("Column"), QBoxLayout::TopToBottom, Qt::StrongFocus);
    group(QStringLiteral("Unreached"), QBoxLayout::LeftToRight, Qt::NoFocus);
    window.show();
    AgTest::KeyCheckPage page;
    page.program = QStringLiteral("Ambergleam");
    page.page = QStringLiteral("sample");
    page.language = QStringLiteral("en");
    QStringList reach;
    for (const QString& f : AgTest::KeyboardFindings(&window, page))
        if (f.endsWith(QLatin1String("takes no focus")) || f.contains(QLatin1String("not reached")))
            reach << f.section(QStringLiteral(": "), 1);
    reach.sort();
    QCOMPARE(reach, (QStringList{"QRadioButton \"Unreached0\" (Unreached 0): takes no focus",
                                 "QRadioButton \"Unreached1\" (Unreached 1): takes no focus",
                                 "QRadioButton \"Unreached2\" (Unreached 2): takes no focus"}));
}

// A modal window that a window opened over itself takes the keys while it
// shows: the check walks it first as a dialog of its own (its faults are
// found there) and the window under it once it is closed, whose ring the
// modal window's controls are no part of.
void TestGalleryKeys::modalWindowMetFirst()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton(QStringLiteral("Deep Scan"), &window));
    window.show();
    // No dialog: Escape does not close it.
    auto* modal = new QWidget(&window, Qt::Window);
    modal->setWindowModality(Qt::ApplicationModal);
    auto* ok = new QPushButton(QStringLiteral("OK"), modal);
    ok->setObjectName(QStringLiteral("ModalOk"));
    modal->show();
    AgTest::KeyCheckPage page;
    page.program = QStringLiteral("Ambergleam");
    page.page = QStringLiteral("sample");
    page.language = QStringLiteral("en");
    const QStringList findings = AgTest::KeyboardFindings(&window, page);
    QVERIFY2(!findings.join(QLatin1Char('\n')).contains(QLatin1String("not reached")),
             qPrintable(findings.join(QLatin1Char('\n'))));
    QVERIFY2(findings.contains(QStringLiteral(
                 "KEYS Ambergleam sample en: QPushButton \"ModalOk\" (OK): Escape does not close the dialog from it")),
             qPrintable(findings.join(QLatin1Char('\n'))));
    QVERIFY(!modal->isVisible());
}

void TestGalleryKeys::untranslatedTextsFound()
{
    AgTest::UntranslatedSources untranslated;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QStringList shown{
        QCoreApplication::translate("NoSuchPage", "A label no catalogue holds"),
        QStringLiteral("R. Okafor"),                                                       // a sample person's name
        QCoreApplication::translate("NoSuchPage", "Std Vol ") + QStringLiteral("1"),       // a name built of a text
        QStringLiteral("Dec 31, 2026 04:44 PM"),                                           // an English date
        QStringLiteral("Construire ") + QCoreApplication::translate("NoSuchPage", "RAID"), // another language
        QStringLiteral("Seized on 18 December 2026 at the lab"),                           // a sample note
        // A sample text holding a word asked for, and a text built of texts
        // asked for.
        QStringLiteral("Can't %1 Drive").arg(QCoreApplication::translate("NoSuchPage", "Find")),
        QCoreApplication::translate("NoSuchPage", "Reading Sector ") + QStringLiteral("42")
            + QCoreApplication::translate("NoSuchPage", " of ") + QStringLiteral("99"),
    };
    for (const QString& text : shown)
        layout->addWidget(new QLabel(text, &window));
    window.show();
    QApplication::processEvents();
    const QHash<QString, QString> texts = AgTest::VisibleTexts(&window);
    AgTest::KeyCheckPage page;
    page.program = QStringLiteral("Ambergleam");
    page.page = QStringLiteral("sample");
    page.language = QStringLiteral("de");
    const QStringList findings = AgTest::EnglishLeft(texts, texts, {}, {}, page, &untranslated);
    QStringList read;
    for (const QString& f : findings)
        read << f.section(QStringLiteral("reads as in English: "), 1);
    read.sort();
    QCOMPARE(read, (QStringList{"\"A label no catalogue holds\"", "\"Dec 31, 2026 04:44 PM\"",
                                "\"Reading Sector 42 of 99\"", "\"Std Vol 1\""}));
    // Without what was asked for, sample data reads as English too.
    QVERIFY(AgTest::EnglishLeft(texts, texts, {}, {}, page).size() > read.size());
}

// Escape in a dialog of work under way (a save, a search) asks first, as
// its Stop does, and the question's Escape keeps the work and the dialog;
// the check says which part fails, and holds a dialog whose page does not
// say so to the plain rule (Escape closes it).
void TestGalleryKeys::escapeOfWorkUnderWay_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("escapeAsks");
    QTest::addColumn<QString>("rule"); // the rule broken from each stop; empty: none
    QTest::newRow("asks, No keeps it") << int(StopWay::Asks) << true << QString();
    QTest::newRow("asks, on a page that does not say so")
        << int(StopWay::Asks) << false << "Escape does not close the dialog from it";
    QTest::newRow("does nothing") << int(StopWay::Nothing) << true
                                  << "Escape neither asks to stop nor closes the dialog from it";
    QTest::newRow("closes unasked") << int(StopWay::Closes) << true
                                    << "Escape closes the dialog from it without asking first";
    QTest::newRow("closes whatever the answer")
        << int(StopWay::AnswerCloses) << true << "Escape asks from it, and the question's Escape closes the dialog too";
    QTest::newRow("a question Escape does not close")
        << int(StopWay::QuestionKeepsKeys) << true << "Escape asks from it, and Escape does not close the question";
}

void TestGalleryKeys::escapeOfWorkUnderWay()
{
    QFETCH(int, way);
    QFETCH(bool, escapeAsks);
    QFETCH(QString, rule);
    WorkDialog dialog{StopWay(way)};
    dialog.show();
    QApplication::processEvents();
    AgTest::KeyCheckPage page;
    page.program = QStringLiteral("Ambergleam");
    page.page = QStringLiteral("work");
    page.language = QStringLiteral("en");
    page.dialog = true;
    page.escapeAsks = escapeAsks;
    QStringList broken;
    for (const QString& f : AgTest::KeyboardFindings(&dialog, page))
        if (f.contains(QLatin1String("Escape")))
            broken << f.section(QStringLiteral("): "), 1);
    // One finding from each of the two stops, the field and Stop.
    const QStringList expected = rule.isEmpty() ? QStringList() : QStringList{rule, rule};
    QCOMPARE(broken, expected);
}

QTEST_MAIN(TestGalleryKeys)
#include "tst_gallery_keys.moc"
