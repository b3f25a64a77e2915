// The lab-service dialogs over a product store written by the test: which
// key each dialog reads in which language and what its link button opens
// (caught by the desktop's URL handlers), the schemes that open nothing, the
// do-not-show contract of the two consultation offers, the service texts,
// the layout tables (how they are written, and every row of every dialog at
// the UI scales), and the frame (drag strip, Escape, a language change), and
// each shipped language's texts on the dialogs.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/LabDialogTables.h"
#include "recovery/ui/dialogs/LabServiceDlgs.h"
#include "tests/support/DialogLayoutChecks.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_lab_dialogs {

namespace {

// The store's own product name keeps the clear() in init() away from any other product's settings.
// initTestCase() puts the same string in gApp.strProductKey, so what a test writes through Store()
// is what the dialogs read.
const QString kProductKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Lab Dialog Test Product");
// Used both to install and to remove the URL handlers, so the two lists cannot drift apart. The
// schemes that must not open are here as well: without a handler for "file" or "mailto", an
// address wrongly handed on would go to the real desktop and leave no trace in UrlCatcher.
const char* const kSchemes[] = {"http", "https", "file", "javascript", "ftp", "mailto"};

// Every address the dialogs hand to the desktop, whatever its scheme.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // In the order of the calls and with repeats kept, so two clicks on one link give two entries.
    // init() empties it before each row.
    QStringList opened;
public slots:
    // QDesktopServices finds this slot by the name "Open" given in initTestCase() and calls it
    // with a single QUrl. Renaming it or changing its parameter compiles, but the addresses no
    // longer arrive here.
    void Open(const QUrl& url) { opened << url.toString(); }
};

// Builds the dialog whose class name equals the name, so test rows and layout tables can select a
// dialog by text. An unknown name gives nullptr; a new lab dialog needs a branch here before a row
// can use it. The language, the scale and the store must be set up before the call, because the
// tests check sizes and texts straight after construction.
std::unique_ptr<LabDialogFrame> MakeDialog(const QString& name)
{
    // The bad-sector dialogs take a pointer for their answer, and the dialog outlives this call,
    // so the variable is static. Its value is shared by the dialogs built here and read by no
    // test; everyDialogKeepsItsAnswerAndPhoneRow() builds its dialogs itself for that reason.
    static int answer = -1;
    if (name == QLatin1String("LabConsultDlg"))
        return std::make_unique<LabConsultDlg>(0);
    if (name == QLatin1String("LabConsultDlgQuenley"))
        return std::make_unique<LabConsultDlgQuenley>(0);
    if (name == QLatin1String("LabConsultDlgForData"))
        return std::make_unique<LabConsultDlgForData>(0);
    if (name == QLatin1String("LabConsultDlgForDataQuenley"))
        return std::make_unique<LabConsultDlgForDataQuenley>(0);
    if (name == QLatin1String("LabServiceDlg"))
        return std::make_unique<LabServiceDlg>(0);
    if (name == QLatin1String("LabServiceDlgQuenley"))
        return std::make_unique<LabServiceDlgQuenley>(0);
    if (name == QLatin1String("LabServiceDlgForRAID"))
        return std::make_unique<LabServiceDlgForRAID>(0);
    if (name == QLatin1String("LabServiceDlgForRAIDQuenley"))
        return std::make_unique<LabServiceDlgForRAIDQuenley>(0);
    if (name == QLatin1String("LabConsultDlgForBadSectorData"))
        return std::make_unique<LabConsultDlgForBadSectorData>(0, &answer);
    if (name == QLatin1String("LabConsultDlgForBadSectorDataQuenley"))
        return std::make_unique<LabConsultDlgForBadSectorDataQuenley>(0, &answer);
    return nullptr;
}

// The interface language of a code ("EN", "DE", ...); every other flag off.
void SetLanguage(const QString& code)
{
    using namespace DialogGeometry;
    // English is not in the list: it is the start value below, so "EN" and any code not listed
    // both end as English. A misspelt code in a row would therefore test English instead of
    // failing.
    const struct {
        const char* code;
        uint16_t language;
    } codes[] = {{"DE", German},  {"FR", French},   {"IT", Italian}, {"ES", Spanish},
                 {"JA", Japanese}, {"CN", Chinese}, {"KO", Korean},  {"DU", Dutch},
                 {"BR", BrazilianPortuguese}, {"HI", Hindi}};
    uint16_t language = English;
    for (const auto& c : codes)
        if (code == QLatin1String(c.code))
            language = c.language;
    ::SetLanguage(language);
}

// Opens a new settings object on the same key at each call. Writers keep theirs in a block of its
// own and sync before a dialog is built, so the dialog's own reading sees the values; checks after
// a dialog open a fresh one to see what was written.
std::unique_ptr<QSettings> Store()
{
    return platform::OpenRegistryKey(kProductKey);
}

// Delivers the event directly and synchronously, so its effect can be checked on the next line.
// The argument button is the one that changed, and buttons are those held down: a move while
// dragging has NoButton and then LeftButton.
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is worked out from where the widget is now. Once a drag has moved the
    // window, the same local point gives another global one.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, pairs each test with the slot of
// the same name ending in _data, and calls init() before every data row. Rows therefore share
// nothing but gApp, the store and m_urls, all of which init() resets.
class TestLabDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void linksByLanguage_data();
    void linksByLanguage();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
    void consultationContract_data();
    void consultationContract();
    void serviceTexts_data();
    void serviceTexts();
    void geometry_data();
    void geometry();
    void everyRowOfEveryTable_data();
    void everyRowOfEveryTable();
    void tablesSayWhatDiffers();
    void malformedTablesAreRefused();
    void frameDragEscapeAndLanguageChange();
    void everyDialogKeepsItsAnswerAndPhoneRow();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    // A member, not a local of initTestCase(), because the desktop services keep a pointer to it
    // until cleanupTestCase() removes the handlers.
    UrlCatcher m_urls;
};

void TestLabDialogs::initTestCase()
{
    InitProgramResources();
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_urls, "Open");
    // The dialogs have no parameter for the store; they find it through this global, so it has to
    // be set before the first one is built.
    gApp.strProductKey = kProductKey;
    gApp.nProductCode = kProductDataRecovery;
}

void TestLabDialogs::init()
{
    // Removes everything below the test's key, so a value stored by one row, such as a link or the
    // do-not-show switch, cannot decide the next. The temporary settings object is destroyed at
    // the end of the statement, which writes the change out.
    Store()->clear();
    SetLanguage(QStringLiteral("EN"));
    // Scale, language and partner flag are process-wide and rows change them without restoring
    // them. A row that fails returns early, so the reset belongs here and not at the end of a
    // test.
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 1;
    gApp.bPartnerBuild = 0;
    m_urls.opened.clear();
    AgTest::ClearModalAnswers();
}

void TestLabDialogs::cleanupTestCase()
{
    // QDesktopServices does not own the handler object. Leaving it registered would let a later
    // openUrl call reach a destroyed catcher.
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// Each link button reads "<LANG>/<key>" of the interface language (English
// when no language is set), and the title "<LANG>/LabTitle" (the RAID
// dialog "LabTitleForRAID"); with nothing stored the button opens nothing
// and the title falls back. The dialog stays open.
void TestLabDialogs::linksByLanguage_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("titleKey");
    QTest::addColumn<QString>("language"); // "none": nothing stored
    // Each dialog with its link button and the key behind it. The partner dialogs differ among
    // themselves: some are tested through OutsideUSButton and some through WebRequestFormBtn, and
    // the partner bad-sector dialog has a request-form key of its own.
    const struct {
        const char* dialog;
        const char* button;
        const char* key;
        const char* titleKey;
    } links[] = {
        {"LabConsultDlg", "LearnMoreButton", "LabConsultationLink", "LabTitle"},
        {"LabConsultDlgForData", "LearnMoreButton", "LabConsultationLink", "LabTitle"},
        {"LabServiceDlg", "GoToLabButton", "LabServiceLink", "LabTitle"},
        {"LabServiceDlgForRAID", "GoToLabButton", "LabServiceLinkForRAID", "LabTitleForRAID"},
        {"LabConsultDlgForBadSectorData", "GoToLabButton", "LabServiceLink", "LabTitle"},
        {"LabConsultDlgQuenley", "OutsideUSButton", "OutsideUSLink", "LabTitle"},
        {"LabConsultDlgForDataQuenley", "WebRequestFormBtn", "WebRequestFormLink", "LabTitle"},
        {"LabServiceDlgQuenley", "WebRequestFormBtn", "WebRequestFormLink", "LabTitle"},
        {"LabServiceDlgForRAIDQuenley", "OutsideUSButton", "OutsideUSLink", "LabTitle"},
        {"LabConsultDlgForBadSectorDataQuenley", "WebRequestFormBtn", "BadSectorWebRequestFormLink", "LabTitle"},
    };
    // Ten links in four language states make 40 rows. JA stands beside DE so that reading a fixed
    // second language would also be noticed.
    for (const auto& l : links)
        for (const char* language : {"EN", "DE", "JA", "none"})
            QTest::addRow("%s %s %s", l.dialog, l.button, language)
                << l.dialog << l.button << l.key << l.titleKey << language;
}

void TestLabDialogs::linksByLanguage()
{
    QFETCH(QString, dialog);
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, titleKey);
    QFETCH(QString, language);
    // In a "none" row nothing is written and SetLanguage() is not called, so the dialog runs in
    // the English that init() set, over an empty store.
    const bool stored = language != QLatin1String("none");
    if (stored) {
        auto s = Store();
        // All three languages are stored in every row, each with its own address. A dialog that
        // read the wrong language would then open a wrong address instead of none, and the
        // comparison would show which one it took.
        for (const char* code : {"EN", "DE", "JA"}) {
            s->setValue(QStringLiteral("%1/%2").arg(QLatin1String(code), key),
                        QStringLiteral("https://lab.example/%1/%2").arg(QLatin1String(code), key));
            s->setValue(QStringLiteral("%1/%2").arg(QLatin1String(code), titleKey),
                        QStringLiteral("Title %1").arg(QLatin1String(code)));
        }
        // The dialog reads through a settings object of its own, so the values have to be written
        // out before it is built.
        QVERIFY(platform::SyncSettings(*s));
        SetLanguage(language);
    }
    const std::unique_ptr<LabDialogFrame> d = MakeDialog(dialog);
    QVERIFY(d);
    d->show();
    auto* target = d->findChild<QPushButton*>(button);
    QVERIFY(target);
    target->click();
    target->click(); // as often as the user likes
    const QString expected = QStringLiteral("https://lab.example/%1/%2").arg(language, key);
    const QStringList twice = stored ? QStringList{expected, expected} : QStringList();
    QCOMPARE(m_urls.opened, twice);
    QCOMPARE(d->Title(),
             stored ? QStringLiteral("Title %1").arg(language) : QStringLiteral("Veltran Laboratory Services"));
    QVERIFY(d->isVisible());
}

// The store is a file the user can edit: only http and https addresses with a
// host are handed on; file:, javascript:, other schemes and bare paths open nothing.
void TestLabDialogs::onlyWebAddressesOpen_data()
{
    // The rows hold the raw stored value and whether it may reach the desktop. One dialog is
    // enough here: the value goes under EN/LabServiceLink and is opened through the button of
    // LabServiceDlg.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("opens");
    QTest::newRow("https") << "https://lab.example/service" << true;
    QTest::newRow("http") << "http://lab.example/service" << true;
    QTest::newRow("upper-case scheme") << "HTTPS://lab.example/" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(document.cookie)" << false;
    QTest::newRow("bare path") << "/usr/bin/xterm" << false;
    QTest::newRow("no scheme") << "lab.example/service" << false;
    QTest::newRow("ftp") << "ftp://lab.example/file" << false;
    QTest::newRow("mailto") << "mailto:lab@example.com" << false;
    // The scheme alone does not decide: three slashes leave the host empty and make "/service" the
    // path, so this https address must be refused too.
    QTest::newRow("https without host") << "https:///service" << false;
    QTest::newRow("blank") << " " << false;
}

void TestLabDialogs::onlyWebAddressesOpen()
{
    QFETCH(QString, value);
    QFETCH(bool, opens);
    {
        auto s = Store();
        s->setValue(QStringLiteral("EN/LabServiceLink"), value);
        QVERIFY(platform::SyncSettings(*s));
    }
    LabServiceDlg d(0);
    // The dialog is never shown: click() works on a hidden button as long as it is enabled.
    d.GoToLabButton->click();
    // The number of caught addresses is checked before the address itself, so front() below is
    // reached only with an entry in the list.
    QCOMPARE(m_urls.opened.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(QUrl(m_urls.opened.front()), QUrl(value, QUrl::TolerantMode));
}

// The exit offer ("LabConsultation") and the give-up-result offer
// ("LabConsultationForData"): the switch missing or false shows nothing and
// the exit goes on; on, the offer runs: Close ends the program and writes the
// switch from the check box; the window system's close keeps the program
// and writes nothing. The partner edition has no check box and writes nothing.
void TestLabDialogs::consultationContract_data()
{
    // Eight rows for each of the two flows: two with the switch off, four for ticked or not by
    // Close or system close, and two for the partner edition. In the rows with the switch off the
    // other columns have no effect, since no dialog appears to be answered.
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("stored"); // "missing", "true", "false"
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("byClose");
    QTest::addColumn<bool>("partner");
    for (const char* flow : {"exit", "data"}) {
        for (const char* stored : {"missing", "false"})
            QTest::addRow("%s, switch %s", flow, stored) << flow << stored << false << true << false;
        for (bool ticked : {false, true})
            for (bool byClose : {true, false})
                QTest::addRow("%s, switch on, %s, %s", flow, ticked ? "ticked" : "not ticked",
                              byClose ? "Close" : "system close")
                    << flow << "true" << ticked << byClose << false;
        QTest::addRow("%s, partner, Close", flow) << flow << "true" << false << true << true;
        QTest::addRow("%s, partner, system close", flow) << flow << "true" << false << false << true;
    }
}

void TestLabDialogs::consultationContract()
{
    QFETCH(QString, flow);
    QFETCH(QString, stored);
    QFETCH(bool, ticked);
    QFETCH(bool, byClose);
    QFETCH(bool, partner);
    // The switch lies at the top of the product key, without a language prefix, unlike the phone
    // numbers below. A user's "do not show" therefore holds in every language.
    const QString key =
        flow == QLatin1String("exit") ? QStringLiteral("LabConsultation") : QStringLiteral("LabConsultationForData");
    {
        auto s = Store();
        if (stored != QLatin1String("missing"))
            s->setValue(key, stored == QLatin1String("true"));
        s->setValue(QStringLiteral("EN/LabConsultationNo"), QStringLiteral("0800 1234"));
        // Stored for both flows, although only the exit text may show it. The give-up-result text
        // is compared in full below, so the number turning up there would fail the row.
        s->setValue(QStringLiteral("EN/WhatsAppNo"), QStringLiteral("0900 5678"));
        QVERIFY(platform::SyncSettings(*s));
    }
    gApp.bPartnerBuild = partner;
    QString shown, text;
    // The offer functions run their dialog modally and return only when it is closed, so the
    // answer has to be registered before the call. The lambda captures by reference; shown and
    // text are declared outside it because they are compared after the dialog is gone.
    AgTest::AnswerModals([&](QWidget* modal) {
        shown = QString::fromLatin1(modal->metaObject()->className());
        auto* dialog = qobject_cast<QDialog*>(modal);
        // Only this branch fills text, and the text is compared for both normal offers, so
        // LabConsultDlgForData also has to be reachable through this cast. The partner dialogs
        // have no check box and take the other branch.
        if (auto* offer = qobject_cast<LabConsultDlg*>(modal)) {
            text = offer->textEdit->toPlainText();
            // Set before Close is clicked, since the switch is written from the box on that way
            // out. In the system-close rows the box is set as well, which shows that a ticked box
            // alone writes nothing.
            offer->checkBox->setChecked(ticked);
            if (byClose)
                offer->CloseButton->click();
        } else if (auto* twin = qobject_cast<LabPartnerDialog*>(modal)) {
            if (byClose)
                twin->CloseButton->click();
        }
        if (!byClose && dialog)
            dialog->close(); // as the window system closes it
    });
    QWidget window;
    window.show();
    // The result says whether the program may go on ending or leaving: true when nothing was
    // offered or Close was clicked, false when the window system closed the offer.
    const bool ends =
        flow == QLatin1String("exit") ? OfferLabConsultationOnExit(&window) : OfferLabConsultationForData(&window);
    const bool offered = stored == QLatin1String("true");
    QCOMPARE(!shown.isEmpty(), offered);
    QCOMPARE(ends, !offered || byClose);
    // Read through a new settings object, so this is what the offer left in the store and not a
    // value remembered from the set-up above.
    const QVariant after = Store()->value(key);
    // The box means "do not show" while the switch means "show", so the stored value is the
    // opposite of the tick: ticked gives false and the offer stays away next time, not ticked
    // gives true.
    if (offered && byClose && !partner)
        QCOMPARE(after.toBool(), !ticked);
    else
        QCOMPARE(after.isValid() ? QVariant(after.toBool()) : QVariant(),
                 stored == QLatin1String("missing") ? QVariant() : QVariant(stored == QLatin1String("true")));
    // Without an offer, shown and text are still empty and there is nothing further to compare.
    if (!offered)
        return;
    if (partner) {
        QCOMPARE(shown, flow == QLatin1String("exit") ? QStringLiteral("LabConsultDlgQuenley")
                                                      : QStringLiteral("LabConsultDlgForDataQuenley"));
        return;
    }
    // The offer text the flow wrote: the number of the language, and the
    // messenger number only at the program's end.
    if (flow == QLatin1String("exit"))
        QCOMPARE(text,
                 QStringLiteral("\nWe also offer in-lab data recovery services where we can recover up to 100% of "
                                "your data in our Class 100 Clean Room.\n\nFor Free Consultation\nCall Us: 0800 "
                                "1234        Whats App: 0900 5678"));
    else
        QCOMPARE(text, QStringLiteral("Not found what you are looking for?\nTry our in-lab services. We recover up to "
                                      "100% of your data in our Class 100 Clean Room labs.\n\nFor Free Consultation\n"
                                      "Call Us: 0800 1234"));
}

// The service text: the stored text as it is, else the sentence with the
// call line when a number is stored, else the sentence; in the dialog too.
void TestLabDialogs::serviceTexts_data()
{
    // Three cases for each of the two texts: both values given, only the call number, and neither.
    // An empty string stands for a value that is not stored.
    QTest::addColumn<bool>("raid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("expected");
    const QString lab = QStringLiteral("In these cases, we recommend Veltran Lab Services.");
    const QString raid = QStringLiteral("Veltran offers expert RAID data recovery services from its own data recovery "
                                        "lab in India Click below to find out more.");
    QTest::newRow("lab: text wins") << false << "Our lab in Leeds."
                                    << "0800"
                                    << "Our lab in Leeds.";
    // With no text, the call line is added to the fixed sentence after a space and a line break:
    // "..., we recommend ... Lab Services." becomes that sentence plus " \nCall Us: 0800 111". The
    // space before the break is part of the expected text.
    QTest::newRow("lab: call only") << false << ""
                                    << "0800 111" << lab + " \nCall Us: 0800 111";
    QTest::newRow("lab: neither") << false << ""
                                  << "" << lab;
    QTest::newRow("raid: text wins") << true << "RAID lab."
                                     << "0800"
                                     << "RAID lab.";
    QTest::newRow("raid: call only") << true << ""
                                     << "0800 222" << raid + " \nCall Us: 0800 222";
    QTest::newRow("raid: neither") << true << ""
                                   << "" << raid;
}

void TestLabDialogs::serviceTexts()
{
    QFETCH(bool, raid);
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(QString, expected);
    // The pure function is checked first and the dialog after it, so a failure here is in the
    // wording and a failure further down is in reading the keys or filling the label.
    QCOMPARE(raid ? LabServiceTextForRAID(text, call) : LabServiceText(text, call), expected);
    {
        auto s = Store();
        // The RAID dialog reads the same two key names with "ForRAID" added, for example
        // EN/LabServiceCallForRAID.
        const QString suffix = raid ? QStringLiteral("ForRAID") : QString();
        // Empty values are left out of the store, so these rows test a missing key and not a key
        // holding an empty string.
        if (!text.isEmpty())
            s->setValue(QStringLiteral("EN/LabServiceText") + suffix, text);
        if (!call.isEmpty())
            s->setValue(QStringLiteral("EN/LabServiceCall") + suffix, call);
        QVERIFY(platform::SyncSettings(*s));
    }
    if (raid)
        QCOMPARE(LabServiceDlgForRAID(0).ServiceCountryLabel->text(), expected);
    else
        QCOMPARE(LabServiceDlg(0).ServiceCountryLabel->text(), expected);
}

// Widget rectangles and dialog sizes from the tables: each value times the
// scale, truncated on its own.
void TestLabDialogs::geometry_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("widget"); // empty: the title text's height only
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QSize>("size");
    // Truncation at work: the form is 604 x 259, and 259 x 1.25 = 323.75 becomes 323. The button
    // is 145 x 26 unscaled, which gives 181.25 and 32.5, so 181 x 32. Rounding to nearest would
    // already fail on these heights.
    QTest::newRow("service EN 1.25") << "LabServiceDlg"
                                     << "EN" << 1.25 << "GoToLabButton" << QRect(275, 242, 181, 32) << QSize(755, 323);
    QTest::newRow("service BR picture") << "LabServiceDlg"
                                        << "BR" << 1.0 << "PixmapLabel" << QRect(8, 40, 211, 217) << QSize(604, 259);
    QTest::newRow("bad sectors EN 1.25") << "LabConsultDlgForBadSectorData"
                                         << "EN" << 1.25 << "AbortBtn" << QRect(748, 251, 138, 32) << QSize(918, 321);
    QTest::newRow("bad sectors DE") << "LabConsultDlgForBadSectorData"
                                    << "DE" << 1.0 << "ContinueBtn" << QRect(402, 214, 150, 26) << QSize(735, 267);
    QTest::newRow("consult DE") << "LabConsultDlg"
                                << "DE" << 1.0 << "LearnMoreButton" << QRect(220, 202, 150, 26) << QSize(604, 259);
    QTest::newRow("consult DE close") << "LabConsultDlg"
                                      << "DE" << 1.0 << "CloseButton" << QRect(381, 202, 81, 26) << QSize(604, 259);
    QTest::newRow("consult HI check box") << "LabConsultDlg"
                                          << "HI" << 1.0 << "checkBox" << QRect(220, 185, 367, 21) << QSize(604, 259);
    // The unscaled values 362, 202, 81, 26 times 1.5 give 543, 303, 121.5 and 39, so the width
    // becomes 121; the height of the dialog, 259 x 1.5 = 388.5, becomes 388.
    QTest::newRow("consult 1.5") << "LabConsultDlg"
                                 << "EN" << 1.5 << "CloseButton" << QRect(543, 303, 121, 39) << QSize(906, 388);
    QTest::newRow("for data HI is EN") << "LabConsultDlgForData"
                                       << "HI" << 1.0 << "CloseButton" << QRect(362, 202, 81, 26) << QSize(604, 259);
    QTest::newRow("for data DE check box") << "LabConsultDlgForData"
                                           << "DE" << 1.0 << "checkBox" << QRect(220, 165, 367, 21) << QSize(604, 259);
    QTest::newRow("partner DE number") << "LabConsultDlgQuenley"
                                       << "DE" << 1.0 << "CallUsNoLabel" << QRect(94, 191, 161, 21) << QSize(570, 285);
    QTest::newRow("partner service FR close")
        << "LabServiceDlgQuenley"
        << "FR" << 1.25 << "CloseButton" << QRect(677, 312, 113, 25) << QSize(800, 356);
    // The strip is 604 wide in a dialog of 624: its width comes from its own table entry and does
    // not follow the dialog. The partner RAID dialog does the same in German, with 550 in 570.
    QTest::newRow("raid DE strip") << "LabServiceDlgForRAID"
                                   << "DE" << 1.0 << "m_pTitleLabel" << QRect(0, 0, 604, 30) << QSize(624, 259);
    QTest::newRow("raid partner BR strip") << "LabServiceDlgForRAIDQuenley"
                                           << "BR" << 1.0 << "m_pTitleLabel" << QRect(0, 0, 570, 30) << QSize(570, 285);
    // Rows written from another language's row, or from another dialog's table.
    QTest::newRow("partner HI number") << "LabConsultDlgQuenley"
                                       << "HI" << 1.0 << "FreeConsultNoLabel" << QRect(94, 142, 171, 30)
                                       << QSize(550, 254);
    QTest::newRow("partner service ES request") << "LabServiceDlgQuenley"
                                                << "ES" << 1.0 << "RightWebRequestLabel" << QRect(340, 170, 75, 21)
                                                << QSize(640, 285);
    QTest::newRow("partner service picture") << "LabServiceDlgQuenley"
                                             << "EN" << 1.0 << "PixmapLabel" << QRect(10, 50, 71, 67)
                                             << QSize(550, 254);
    QTest::newRow("partner for data HI close") << "LabConsultDlgForDataQuenley"
                                               << "HI" << 1.0 << "CloseButton" << QRect(462, 210, 91, 20)
                                               << QSize(550, 254);
    QTest::newRow("raid partner DE strip") << "LabServiceDlgForRAIDQuenley"
                                           << "DE" << 1.0 << "m_pTitleLabel" << QRect(0, 0, 550, 30) << QSize(570, 285);
    QTest::newRow("raid KO cancel") << "LabServiceDlgForRAID"
                                    << "KO" << 1.0 << "CancelButton" << QRect(478, 194, 75, 26) << QSize(604, 259);
    QTest::newRow("raid HI country") << "LabServiceDlgForRAID"
                                     << "HI" << 1.0 << "ServiceCountryLabel" << QRect(220, 127, 365, 50)
                                     << QSize(604, 259);
    QTest::newRow("bad sectors JA or") << "LabConsultDlgForBadSectorData"
                                       << "JA" << 1.0 << "OrLabel" << QRect(373, 146, 22, 18) << QSize(735, 257);
    // The title text: 30 x scale high, or 30 pixels in the give-up-result and RAID dialogs.
    QTest::newRow("title 1.25") << "LabConsultDlg"
                                << "EN" << 1.25 << "" << QRect(0, 0, 0, 37) << QSize(755, 323);
    // At scale 2 the text stays 30 pixels high while the strip around it grows to 60; geometry()
    // checks both.
    QTest::newRow("title for data 2") << "LabConsultDlgForData"
                                      << "EN" << 2.0 << "" << QRect(0, 0, 0, 30) << QSize(1208, 518);
    QTest::newRow("title raid 2") << "LabServiceDlgForRAID"
                                  << "EN" << 2.0 << "" << QRect(0, 0, 0, 30) << QSize(1208, 518);
}

void TestLabDialogs::geometry()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    QFETCH(double, scale);
    QFETCH(QString, widget);
    QFETCH(QRect, rect);
    QFETCH(QSize, size);
    SetLanguage(language);
    // The column is a double but the program scales with a float. The same conversion is used for
    // the strip height below, so both products are truncated from the same value.
    gApp.fScaleFactor = float(scale);
    const std::unique_ptr<LabDialogFrame> d = MakeDialog(dialog);
    QVERIFY(d);
    // Checked without showing the dialog: the layout has to be in place when the constructor
    // returns.
    QCOMPARE(d->size(), size);
    QCOMPARE(d->m_pBackgroundFrame->size(), size);
    // In these rows only the height of rect is meaningful; its position and width are zeros and
    // are not compared.
    if (widget.isEmpty()) {
        QCOMPARE(d->m_pTitleText->height(), rect.height());
        QCOMPARE(d->m_pTitleLabel->height(), int(30 * float(scale)));
        return;
    }
    auto* w = d->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

// Every row of every lab table, at three scales: the dialog of the table's
// name uses that table, the row's languages select it, and every widget it
// names is in the dialog at its rectangle (the frame skips a name it does
// not find, so a misspelt or renamed widget would keep its form place).
void TestLabDialogs::everyRowOfEveryTable_data()
{
    // The rows come from the list of all tables, so a table added to that list is tested without a
    // change here, provided MakeDialog() knows its dialog.
    AgTest::AddLayoutRows(LabTables::kAllLabTables);
}

void TestLabDialogs::everyRowOfEveryTable()
{
    QFETCH(const DialogGeometry::DialogLayout*, table);
    QFETCH(int, row);
    QFETCH(float, scale);
    const DialogGeometry::LanguageLayout& layout = table->rows[row];
    // Must come before MakeDialog(), because the dialog takes its language and scale while it is
    // being built.
    AgTest::SelectLayoutRow(*table, layout, scale);
    // A failed check inside a helper returns only from the helper. Without this test the row would
    // go on with a language or scale that was not selected.
    if (QTest::currentTestFailed())
        return;
    const std::unique_ptr<LabDialogFrame> d = MakeDialog(QLatin1String(table->dialog));
    QVERIFY(d);
    // Compares addresses, not contents: a dialog using another table with the same numbers would
    // pass the rectangle checks but not this one.
    QCOMPARE(d->GeometryTable(), table);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    AgTest::CheckLayoutRow(*d, layout, scale);
    QCOMPARE(d->m_pBackgroundFrame->size(), d->size());
}

namespace {

using namespace LabTables;

// With English, German and French these two masks name each language exactly once. The fixture
// tables need that, because a language in two rows or in none is refused.
constexpr uint16_t kEastAsian = Japanese | Chinese | Korean;
constexpr uint16_t kRest = kAllLanguages & ~(English | German | French | kEastAsian);

// A small layout whose numbers are easy to follow. The background frame comes first, as BaseLayout
// requires, and gives the dialog its 100 x 50. The strip is narrower than the frame, so mixing up
// the two widths would show.
constexpr auto kFixture = BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 100, 50},
    {"m_pTitleLabel", 0, 0, 90, 30},
    {"OkButton", 10, 20, 30, 40},
});

// Looks up a widget's unscaled rectangle in a row. A name that is not there gives a null
// rectangle, which matches none of the expected ones, so a lost widget fails the comparison.
QRect RectOf(const LanguageLayout& row, const char* name)
{
    for (size_t i = 0; i < row.widgetCount; ++i)
        if (SameObjectName(row.widgets[i].objectName, name))
            return QRect(row.widgets[i].x, row.widgets[i].y, row.widgets[i].w, row.widgets[i].h);
    return QRect();
}

} // namespace

// A row says only what differs: from the base layout, or from the row of a
// language above it; a dialog laid out like another starts each row from
// that dialog's row, takes the changes of every row and then its own. The
// dialog is the size of its background frame; only the title strip is not
// fixed to its size.
void TestLabDialogs::tablesSayWhatDiffers()
{
    // French starts from the finished German row: it keeps the frame width 120 and x 15 and
    // changes only y, giving 15, 25, 30, 40. In the last row one change names two widgets, so the
    // strip and the button both become 33 wide.
    const LabTable own("Own", kFixture, {
        {English | kRest, {}},
        {German, {"m_pBackgroundFrame w120", "OkButton x15"}},
        {French, From{German}, {"OkButton y25"}},
        {kEastAsian, {"m_pTitleLabel OkButton w33"}},
    });
    // Each row starts from the row of "Own" for its language, then takes the shared height 44,
    // then its own changes. German ends at 45 because its own change comes last; French, though
    // built from German in "Own", keeps 44, since it takes nothing from the German row of this
    // table.
    const LabTable like("Like", own, {"OkButton h44"}, {
        {English | kRest, {}},
        {German, {"OkButton h45"}},
        {French, {}},
        {kEastAsian, {}},
    });
    // At least one language for each row of both tables. Hindi stands for the languages in kRest,
    // Korean and Japanese for the East Asian group.
    const struct {
        const DialogLayout* table;
        uint16_t language;
        QSize size;
        QRect title, ok;
    } cases[] = {
        {&own, Hindi, {100, 50}, {0, 0, 90, 30}, {10, 20, 30, 40}},
        {&own, German, {120, 50}, {0, 0, 90, 30}, {15, 20, 30, 40}},
        {&own, French, {120, 50}, {0, 0, 90, 30}, {15, 25, 30, 40}},
        {&own, Korean, {100, 50}, {0, 0, 33, 30}, {10, 20, 33, 40}},
        {&like, English, {100, 50}, {0, 0, 90, 30}, {10, 20, 30, 44}},
        {&like, German, {120, 50}, {0, 0, 90, 30}, {15, 20, 30, 45}},
        {&like, French, {120, 50}, {0, 0, 90, 30}, {15, 25, 30, 44}},
        {&like, Japanese, {100, 50}, {0, 0, 33, 30}, {10, 20, 33, 44}},
    };
    for (const auto& c : cases) {
        const LanguageLayout& row = RowFor(*c.table, c.language);
        const QString where = QStringLiteral("%1 language %2").arg(QLatin1String(c.table->dialog)).arg(c.language);
        // RowFor() must return a row that names the language itself, not merely one whose numbers
        // happen to fit.
        QVERIFY2(row.languages & c.language, qPrintable(where));
        QCOMPARE(QSize(row.width, row.height), c.size);
        QCOMPARE(RectOf(row, "m_pBackgroundFrame"), QRect(QPoint(0, 0), c.size));
        QCOMPARE(RectOf(row, "m_pTitleLabel"), c.title);
        QCOMPARE(RectOf(row, "OkButton"), c.ok);
        // The strip is only placed, while every other widget, the background frame included, is
        // also fixed to its size.
        for (size_t i = 0; i < row.widgetCount; ++i)
            QCOMPARE(row.widgets[i].fit, SameObjectName(row.widgets[i].objectName, "m_pTitleLabel")
                                             ? Fit::Place
                                             : Fit::PlaceAndFix);
    }
}

// A table that would leave a language on another's row by mistake, start
// from nothing or move the background frame is refused (at compile time for
// the constant tables).
void TestLabDialogs::malformedTablesAreRefused()
{
    // A valid table, needed as the model for the case of a table laid out like another.
    const LabTable own("Own", kFixture, {{kAllLanguages, {}}});
    const struct {
        // Each case holds a function and not a table, so the construction happens inside the try
        // block below and one refusal does not stop the others. Apart from its one defect a case
        // is kept well formed, so that it is refused for the reason it names.
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a language in two rows", [] { LabTable("T", kFixture, {{kAllLanguages, {}}, {German, {}}}); }},
        {"a language without a row", [] { LabTable("T", kFixture, {{kAllLanguages & ~Hindi, {}}}); }},
        {"a row without a language", [] { LabTable("T", kFixture, {{kAllLanguages, {}}, {0, {}}}); }},
        {"from a language below",
         [] { LabTable("T", kFixture, {{kAllLanguages & ~German, From{German}, {}}, {German, {}}}); }},
        {"from a language of no row above",
         [] { LabTable("T", kFixture, {{German, From{French}, {}}, {kAllLanguages & ~German, {}}}); }},
        {"from a row in a table like another", [&own] {
             // The masks cover each language once and the German row stands above the French one,
             // so only From is wrong here: in such a table every row already starts from the other
             // dialog's row and cannot have a second origin.
             LabTable("T", own, {{German, {}}, {kAllLanguages & ~(German | French), {}},
                                 {French, From{German}, {}}});
         }},
        {"the background frame moved", [] { LabTable("T", kFixture, {{kAllLanguages, {"m_pBackgroundFrame x1"}}}); }},
        {"a base layout not led by its background frame",
         [] { BaseLayout({{"OkButton", 0, 0, 1, 1}, {"m_pBackgroundFrame", 0, 0, 9, 9}}); }},
        {"a change of a widget the layout lacks", [] { LabTable("T", kFixture, {{kAllLanguages, {"CloseButton w9"}}}); }},
        {"more changes than a row holds", [] {
             // Thirteen changes, so a row takes twelve at most. They all name a widget the layout
             // has, which leaves their number as the reason for the refusal.
             LabTable("T", kFixture, {{kAllLanguages, {"OkButton x1", "OkButton x2", "OkButton x3", "OkButton x4",
                                                       "OkButton x5", "OkButton x6", "OkButton x7", "OkButton x8",
                                                       "OkButton x9", "OkButton x10", "OkButton x11", "OkButton x12",
                                                       "OkButton x13"}}});
         }},
    };
    for (const auto& c : cases) {
        bool refused = false;
        // The table code refuses by throwing a string literal. In a constexpr table a throw cannot
        // be evaluated, so there the same refusal stops the build; at run time it arrives here as
        // const char*.
        try {
            c.make();
        } catch (const char*) {
            refused = true;
        }
        // Reached with refused still false when the constructor accepted the table; the message
        // then names the case.
        QVERIFY2(refused, c.what);
    }
}

// A left press in the title strip drags; below it, or with another button,
// nothing moves. Escape leaves the dialog open. A language change reads the
// title and the layout of the new language.
void TestLabDialogs::frameDragEscapeAndLanguageChange()
{
    {
        auto s = Store();
        s->setValue(QStringLiteral("EN/LabTitle"), QStringLiteral("Lab EN"));
        s->setValue(QStringLiteral("DE/LabTitle"), QStringLiteral("Labor DE"));
        QVERIFY(platform::SyncSettings(*s));
    }
    LabServiceDlg d(0);
    d.move(100, 100);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Read after the window is exposed and not assumed to be 100, 100, because the window system
    // may place the window elsewhere.
    const QPoint start = d.pos();
    // Below the strip: no drag.
    SendMouse(&d, QEvent::MouseButtonPress, QPoint(50, 40), Qt::LeftButton, Qt::LeftButton);
    // Sent with the button still held, as in a real drag. The strip is 30 high at scale 1, so the
    // press at y 40 lies below it while y 10 in the later steps lies inside.
    SendMouse(&d, QEvent::MouseMove, QPoint(80, 60), Qt::NoButton, Qt::LeftButton);
    SendMouse(&d, QEvent::MouseButtonRelease, QPoint(80, 60), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(d.pos(), start);
    // The right button in the strip: no drag.
    SendMouse(&d, QEvent::MouseButtonPress, QPoint(50, 10), Qt::RightButton, Qt::RightButton);
    SendMouse(&d, QEvent::MouseMove, QPoint(80, 40), Qt::NoButton, Qt::RightButton);
    SendMouse(&d, QEvent::MouseButtonRelease, QPoint(80, 40), Qt::RightButton, Qt::NoButton);
    QCOMPARE(d.pos(), start);
    // The left button in the strip drags until the release.
    const QPoint grab = d.mapToGlobal(QPoint(50, 10));
    SendMouse(&d, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
    // The drag state is static, shared by all frameless dialogs. The release has to clear it
    // again, which is checked below, or it would carry over to the next dialog.
    QVERIFY(FramelessDialog::IsDragging());
    // Built by hand so that the global position is tied to the press point: 30 right and 30 down
    // from it has to move the window by exactly 30, 30.
    QMouseEvent move(QEvent::MouseMove, QPoint(80, 40), grab + QPoint(30, 30), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&d, &move);
    QCOMPARE(d.pos(), start + QPoint(30, 30));
    SendMouse(&d, QEvent::MouseButtonRelease, QPoint(80, 40), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!FramelessDialog::IsDragging());

    // Escape answers as Cancel.
    QSignalSpy cancelled(d.CancelButton, &QPushButton::clicked);
    // Escape goes through CancelButton: the spy counts one click, and the dialog is hidden
    // afterwards. The spy has to exist before the key is sent.
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.Title(), QStringLiteral("Lab EN"));
    // The English width, to compare with the 170 of the German row after the language change
    // below.
    QCOMPARE(d.GoToLabButton->width(), 145);

    SetLanguage(QStringLiteral("DE"));
    // Setting the language flag alone changes nothing on an existing dialog; it re-reads title,
    // texts and layout when this event arrives. The event works on the hidden dialog too.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&d, &change);
    QCOMPARE(d.Title(), QStringLiteral("Labor DE"));
    QCOMPARE(d.m_pTitleText->text(), QStringLiteral("Labor DE"));
    QCOMPARE(d.GoToLabButton->geometry(), QRect(220, 204, 170, 26));
    // No German text is stored and no catalogue is installed, so the sentence stays the English
    // fallback even though the language is now German.
    QCOMPARE(d.ServiceCountryLabel->text(), QStringLiteral("In these cases, we recommend Veltran Lab Services."));
}

// The bad-sector offer and its partner edition give the same answers; the
// phone row shows only with a number stored (and after a language change
// follows the new language).
void TestLabDialogs::everyDialogKeepsItsAnswerAndPhoneRow()
{
    for (const bool partner : {false, true}) {
        for (const int expected : {kBadSectorAbortScan, kBadSectorContinueScan}) {
            // Declared before the dialog, so it is destroyed after it and the dialog's pointer
            // stays valid. The start value -1 is neither answer, which makes an answer that was
            // never written visible.
            int answer = -1;
            std::unique_ptr<LabDialogFrame> d;
            QPushButton* button = nullptr;
            if (partner) {
                // The typed pointer is needed to reach the buttons, which are members of the
                // concrete class. Ownership then passes to d, so it must not be deleted here.
                auto* q = new LabConsultDlgForBadSectorDataQuenley(0, &answer);
                button = expected == kBadSectorAbortScan ? q->AbortBtn : q->ContinueBtn;
                d.reset(q);
            } else {
                auto* n = new LabConsultDlgForBadSectorData(0, &answer);
                button = expected == kBadSectorAbortScan ? n->AbortBtn : n->ContinueBtn;
                d.reset(n);
            }
            // Escape leaves the scan going, as Continue Scan does.
            d->show();
            QTest::keyClick(d.get(), Qt::Key_Escape);
            QCOMPARE(answer, int(kBadSectorContinueScan));
            QVERIFY(!d->isVisible());
            // Escape has just written the Continue answer. Without this reset the round for
            // Continue Scan would pass even if its button wrote nothing.
            answer = -1;
            // The same dialog is shown a second time, so it must give a fresh answer after having
            // been closed once.
            d->show();
            button->click();
            QCOMPARE(answer, expected);
            QVERIFY(!d->isVisible());
        }
    }
    {
        auto s = Store();
        // Only German gets a number. The English dialog must therefore leave both the number and
        // the word before it empty, and must not borrow the number of another language.
        s->setValue(QStringLiteral("DE/CallUsNo"), QStringLiteral("0800 DE"));
        QVERIFY(platform::SyncSettings(*s));
    }
    int answer = -1;
    LabConsultDlgForBadSectorData d(0, &answer);
    QVERIFY(d.PhoneNoLabel->text().isEmpty());
    QVERIFY(d.OrLabel->text().isEmpty());
    SetLanguage(QStringLiteral("DE"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&d, &change);
    QCOMPARE(d.PhoneNoLabel->text(), QStringLiteral("0800 DE"));
    // The word appears together with the number. It is still English because no catalogue is
    // installed in this test.
    QCOMPARE(d.OrLabel->text(), QStringLiteral("or"));
    // The German form is 10 higher than the 257 of the English one, so the size shows that the
    // layout was chosen again along with the texts.
    QCOMPARE(d.size(), QSize(735, 267));
}

// With a shipped language's catalogue installed, the dialogs show its words:
// the buttons, the check box, the partner row and the fallback title, each
// looked up in the class that names it.
void TestLabDialogs::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* l : {"DE", "FR", "ES", "IT", "DU", "BR", "JA", "CN", "KO", "HI"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void TestLabDialogs::textsInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    const QString qm = AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(language);
    // Loaded from the program's own output folder, so a language whose catalogue was not built
    // fails here with the path in the message.
    QVERIFY2(translator.load(qm), qPrintable(qm));
    // Has to precede the dialogs built below, which take their texts while they are being
    // constructed.
    QCoreApplication::installTranslator(&translator);
    SetLanguage(language);
    // The context is the class whose code names the text, which is often a base class: the
    // fallback title is looked up in LabDialogFrame and the partner row in LabPartnerDialog. The
    // texts are lookup keys and have to match the source strings character for character, a
    // trailing space included.
    const struct {
        const char* dialog;
        const char* context;
        const char* text;
    } texts[] = {
        {"LabServiceDlg", "LabServiceDlg", "Go to Lab Services"},
        {"LabServiceDlg", "LabServiceDlg", "Cancel"},
        {"LabServiceDlg", "LabDialogFrame", "Veltran Laboratory Services"},
        {"LabServiceDlgForRAID", "LabServiceDlgForRAID", "Go to Lab Service"},
        {"LabConsultDlg", "LabConsultDlg", "Learn More"},
        {"LabConsultDlg", "LabConsultDlg", "Do not show this message again"},
        {"LabConsultDlgForBadSectorData", "LabConsultDlgForBadSectorData", "I understand the Risk"},
        {"LabConsultDlgForBadSectorDataQuenley", "LabConsultDlgForBadSectorDataQuenley", "Abort Immediatly"},
        {"LabConsultDlgQuenley", "LabPartnerDialog", "Web Request Form "},
        {"LabConsultDlgQuenley", "LabPartnerDialog", "Close"},
    };
    for (const auto& t : texts) {
        const QString expected = translator.translate(t.context, t.text);
        const QString where = QStringLiteral("%1 %2: %3").arg(language, QLatin1String(t.dialog), QLatin1String(t.text));
        // A missing entry gives an empty string, and an untranslated one may repeat the English.
        // Either would make the search below meaningless, so both count as failures.
        QVERIFY2(!expected.isEmpty() && expected != QLatin1String(t.text), qPrintable(where));
        auto dialog = MakeDialog(QLatin1String(t.dialog));
        // Collects the text of every label and button, so a row does not depend on which widget
        // carries the words. It needs no shown window.
        QStringList shown;
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            shown << l->text();
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            shown << b->text();
        QVERIFY2(shown.contains(expected), qPrintable(where + QStringLiteral(" not shown")));
    }
    QCoreApplication::removeTranslator(&translator);
}

} // namespace tst_lab_dialogs

// Starts a QApplication, which the widgets need, and runs the class. The moc output is included
// below because the Q_OBJECT classes are declared in a source file and not in a header.
QTEST_MAIN(tst_lab_dialogs::TestLabDialogs)
#include "tst_lab_dialogs.moc"
