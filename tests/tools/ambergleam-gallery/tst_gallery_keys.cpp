// The keyboard on the gallery's pages by key events: Tab and Shift+Tab
// leave the tables (whose cells the arrows walk) and the multi-line fields
// that have no use for a Tab character; and the keyboard check's language
// rule: a text the program asked a translation of and got none is found,
// sample data and a page in another language are not.
#include "recovery/app/GlobalApp.h"
#include "tests/support/KeyboardCheck.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

class TestGalleryKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tabLeaves_data();
    void tabLeaves();
    void untranslatedTextsFound();
};

namespace {

QString PlainText(QWidget* w)
{
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    return QString();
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
    const GalleryPage* found = nullptr;
    for (const GalleryPage& p : GalleryPages())
        if (page == QLatin1String(p.name))
            found = &p;
    QVERIFY2(found, qPrintable(page));
    GalleryContext context;
    std::unique_ptr<QWidget> window = found->make(context);
    window->show();
    AgTest::keycheck::Activate(window.get());
    QWidget* w = nullptr;
    for (QWidget* c : window->findChildren<QWidget*>(control))
        if (c->isVisible())
            w = c;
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

QTEST_MAIN(TestGalleryKeys)
#include "tst_gallery_keys.moc"
