// Languages, toolbars, help and the sibling programs of the photo repair
// program: a switch with a marker catalogue made from the program's own
// texts (each text becomes [context:text]) re-translates the main window and
// every dialog and lays them out for the language; the shipped catalogues
// load (Qt's own where the program names one); LanguageType lands in the
// three programs' stores; the toolbar slides; the help address; a sibling
// program started from the program folder.
#include "photo_repair/app/BackApplicationDlg.h"
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/FileExistsDlg.h"
#include "photo_repair/app/Languages.h"
#include "photo_repair/app/MenusToolbar.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/RepairRun.h"
#include "photo_repair/app/StopDlg.h"
#include "platform/Settings.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace tst_fennolite_languages {

using namespace fennolite;

namespace {

// lupdate's catalogue of the program's texts, each translated as
// [context:text], compiled into FOLDER/PhotoTranslation/DE/LANG_DE.qm.
bool MakeMarkerCatalogue(const QString& folder, QString* error)
{
    const QString ts = folder + "/marker.ts";
    const AgTest::ProcessResult up = AgTest::Run("lupdate", {"-silent", "-no-obsolete", "-locations", "none",
                                                             AgTest::SourceDir() + "/photo_repair/app",
                                                             AgTest::SourceDir() + "/photo_repair/engine", "-ts", ts});
    if (up.exitCode != 0) {
        *error = QString::fromLocal8Bit(up.err);
        return false;
    }
    QString text = QString::fromUtf8(AgTest::ReadAll(ts));
    QString out;
    const QRegularExpression context("<context>(.*?)</context>", QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression nameRe("<name>(.*?)</name>");
    const QRegularExpression message("<source>(.*?)</source>\\s*<translation type=\"unfinished\"></translation>",
                                     QRegularExpression::DotMatchesEverythingOption);
    for (auto it = context.globalMatch(text); it.hasNext();) {
        QString body = it.next().captured(1);
        QString name = nameRe.match(body).captured(1);
        // The window classes look their texts up under their full names.
        if (!name.contains("::") && name != "QRepairThread" && name != "QObject" && name != "SaveRepaired")
            name = "fennolite::" + name;
        body.replace(nameRe, "<name>" + name + "</name>");
        QString rewritten;
        int last = 0;
        for (auto m = message.globalMatch(body); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            rewritten += body.mid(last, hit.capturedStart() - last);
            rewritten += "<source>" + hit.captured(1) + "</source><translation>[" + name + ":" + hit.captured(1)
                         + "]</translation>";
            last = hit.capturedEnd();
        }
        rewritten += body.mid(last);
        out += "<context>" + rewritten + "</context>\n";
    }
    const QString marker = folder + "/marker-de.ts";
    AgTest::WriteAll(marker, ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
                              "language=\"de\">\n"
                              + out + "</TS>\n")
                                 .toUtf8());
    QDir().mkpath(folder + "/PhotoTranslation/DE");
    const AgTest::ProcessResult rel =
        AgTest::Run("lrelease", {"-silent", marker, "-qm", folder + "/PhotoTranslation/DE/LANG_DE.qm"});
    *error = QString::fromLocal8Bit(rel.err);
    return rel.exitCode == 0;
}

// The language change reaches the application, then every window.
void Deliver()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
}

QRect Row(const QString& code, const char* widget)
{
    for (const GeoRow& r : MainWindowGeometry(code))
        if (qstrcmp(r.widget, widget) == 0)
            return QRect(r.x, r.y, r.w, r.h);
    return QRect();
}

} // namespace

class TestFennoliteLanguages : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        AgTest::ClearModalAnswers();
        g_photoRepair.nLanguageType = 0;
        LanguageSwitcher::Instance()->programFolder = AgTest::BinDir();
        LanguageSwitcher::Instance()->Switch(0);
    }

    void markerCatalogueRetranslatesEveryWindow()
    {
        AG_REQUIRE_TOOL("lupdate");
        AG_REQUIRE_TOOL("lrelease");
        QTemporaryDir folder;
        QString error;
        QVERIFY2(MakeMarkerCatalogue(folder.path(), &error), qPrintable(error));
        BrowseRepairDlg w(1.0f, "EN");
        w.show();
        RepairPage* page = w.repairPage;
        StopDlg* stop = w.repairRun->StopDialog();
        BackApplicationDlg* back = w.repairRun->BackDialog();
        AlreadyExistFileDlg exists(1.0f, nullptr);
        SavingFinishDlg saved(1.0f, folder.path(), nullptr);
        QCOMPARE(page->SaveRepairBtn->text(), QString("Save Repaired Files"));
        // The start page with its photo list's columns.
        w.choosePhotos = [&folder](QWidget*) {
            AgTest::WriteAll(folder.path() + "/a.jpg", "x");
            return QStringList(folder.path() + "/a.jpg");
        };
        w.AddFilesProcess();
        QCOMPARE(w.addFileButton->styleSheet(), AddFileButtonSheet("EN", 1.0f));

        LanguageSwitcher* switcher = LanguageSwitcher::Instance();
        switcher->programFolder = folder.path();
        w.menus->FirstLanguageMenu()->Entries()[1]->trigger(); // German
        Deliver();
        QCOMPARE(g_photoRepair.nLanguageType, 1);
        QCOMPARE(page->SaveRepairBtn->text(), QString("[fennolite::RepairPage:Save Repaired Files]"));
        QCOMPARE(page->ShowLabl->text(), QString("[fennolite::RepairPage:Show Thumbnail]"));
        QCOMPARE(page->repairList->headerItem()->text(0), QString("[fennolite::RepairPage: File Name]"));
        QCOMPARE(page->label->text(), QString("[fennolite::RepairRun:Repair process completed.]"));
        QCOMPARE(stop->ui.label_8->text(), QString("[fennolite::StopDlg:Stop Repair]"));
        QCOMPARE(stop->ui.OkBtn_2->text(), QString("[fennolite::StopDlg:Yes]"));
        QCOMPARE(back->ui.YesBtn->text(), QString("[fennolite::BackApplicationDlg:Yes]"));
        QCOMPARE(exists.OverwriteAllBtn->text(), QString("[fennolite::AlreadyExistFileDlg:Overwrite All]"));
        QCOMPARE(saved.label_5->text(), QString("[fennolite::SavingFinishDlg:Image(s) saved successfully.]"));
        QCOMPARE(w.repairRun->SampleDialog()->RefBrowse_Btn->text(), QString("[fennolite::ReferenceFileDlg:Browse]"));
        QCOMPARE(w.menus->LanguageBtn()->toolTip(), QString("[fennolite::MenusToolbar:Language]"));
        // The start page: texts, accessible names, tool tips, the list's
        // header and the Add-file picture of the language.
        const QString start = "[fennolite::BrowseRepairDlg:%1]";
        QCOMPARE(w.Add_FilesmainString->text(), start.arg("Add the photos you want to repair."));
        QCOMPARE(w.label_2->text(), start.arg("Select All"));
        QCOMPARE(w.checkBox1->accessibleName(), start.arg("Select All"));
        QCOMPARE(w.AddFilesBtnN->text(), start.arg("Add"));
        QCOMPARE(w.StartRepairFilesBtnN->accessibleName(), start.arg("Repair"));
        QCOMPARE(w.CloseBtn->toolTip(), start.arg("Close"));
        QCOMPARE(w.findChild<QLabel*>("label_3")->text(), start.arg("Veltran Fennolite"));
        // The product picture has no words of its own: the line under the
        // name is a label of the language, inside the picture.
        auto* tagline = w.findChild<QLabel*>("ProductTagline");
        QVERIFY(tagline);
        QCOMPARE(tagline->text(), start.arg("Repair damaged photos"));
        QVERIFY(tagline->parentWidget()->rect().contains(tagline->geometry()));
        QCOMPARE(tagline->parentWidget()->objectName(), QString("image_labelN"));
        QCOMPARE(w.photoList->accessibleName(), start.arg("Photos to repair"));
        QCOMPARE(w.photoList->headerItem()->text(2), start.arg(" Size (KB)"));
        QCOMPARE(w.addFileButton->accessibleName(), start.arg("Add File"));
        QCOMPARE(w.addFileButton->styleSheet(), AddFileButtonSheet("DE", 1.0f));
        QVERIFY(w.addFileButton->styleSheet() != AddFileButtonSheet("EN", 1.0f));
        // The geometry of the new language: German rows of the main window and
        // the dialogs.
        // (The description takes its row's column and width and the room
        // from below the heading down to the check boxes, for its two lines.)
        QCOMPARE(page->label_7->x(), Row("DE", "label_7").x());
        QCOMPARE(page->label_7->width(), Row("DE", "label_7").width());
        QVERIFY(page->label_7->height() >= Row("DE", "label_7").height());
        QVERIFY(page->label_7->geometry().bottom() < page->checkBox1_2->y());
        QVERIFY(page->label->geometry().bottom() < page->label_7->y());
        QCOMPARE(page->checkBox1_2->geometry(), Row("DE", "checkBox1_2"));
        QCOMPARE(exists.OverwriteAllBtn->geometry(), QRect(190, 190, 130, 27));
        QCOMPARE(stop->ui.label_2->geometry(), QRect(130, 40, 301, 55));
        // The menu marks German only.
        for (int i = 0; i < kLanguageCount; ++i)
            QCOMPARE(w.menus->FirstLanguageMenu()->Entries()[i]->isChecked(), i == 1);
        // LanguageType in the three programs' stores.
        for (const QString& key : LanguageStoreKeys()) {
            QVERIFY2(QFileInfo::exists(platform::RegistryKeyToIniPath(key)), qPrintable(key));
            QCOMPARE(platform::OpenRegistryKey(key)->value("LanguageType").toInt(), 1);
        }
        QVERIFY(switcher->failedStores.isEmpty());

        // Back to English: the forms' own texts and the English table.
        switcher->Switch(0);
        Deliver();
        QCOMPARE(page->SaveRepairBtn->text(), QString("Save Repaired Files"));
        QCOMPARE(page->label_7->x(), Row("EN", "label_7").x());
        QVERIFY(page->label_7->geometry().bottom() < page->checkBox1_2->y());
        QCOMPARE(exists.OverwriteAllBtn->geometry(), QRect(190, 190, 101, 27));
        QCOMPARE(w.Add_FilesmainString->text(), QString("Add the photos you want to repair."));
        QCOMPARE(w.findChild<QLabel*>("ProductTagline")->text(), QString("Repair damaged photos"));
        QCOMPARE(w.photoList->headerItem()->text(2), QString(" Size (KB)"));
        QCOMPARE(w.addFileButton->styleSheet(), AddFileButtonSheet("EN", 1.0f));
        for (const QString& key : LanguageStoreKeys())
            QCOMPARE(platform::OpenRegistryKey(key)->value("LanguageType").toInt(), 0);
    }

    // The results page in every shipped language: the heading above its
    // description, whose lines all show, and a row's short outcome (not a
    // photo, repaired in part) whole in its column; the outcome of a photo
    // repaired in part is the language's own.
    void resultsPageShowsEveryTextWhole_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.75") << 1.75f;
    }
    void resultsPageShowsEveryTextWhole()
    {
        QFETCH(float, scale);
        BrowseRepairDlg w(scale, "EN");
        w.show();
        RepairPage* page = w.repairPage;
        for (int type = 0; type < kLanguageCount; ++type) {
            QVERIFY(LanguageSwitcher::Instance()->Switch(type));
            Deliver();
            const QString code = CurrentLanguageCode();
            QVERIFY2(page->label->geometry().bottom() < page->label_7->y(), qPrintable(code));
            const QString description = QCoreApplication::translate(
                "fennolite::RepairRun",
                "Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to preview it. ");
            const QRect needed = page->label_7->fontMetrics().boundingRect(QRect(0, 0, page->label_7->width(), 1000),
                                                                           Qt::TextWordWrap, description);
            QVERIFY2(needed.height() <= page->label_7->height(), qPrintable(code));
            QVERIFY2(page->label_7->geometry().bottom() < page->checkBox1_2->y(), qPrintable(code));
            const QString partly = RowOutcomeText(kRowRepaired, QStringLiteral("41"));
            QVERIFY2(partly.contains(QLatin1String("41")), qPrintable(code));
            QCOMPARE(partly == QLatin1String("Repaired: the lower 41 % is lost"), type == 0);
            QTreeWidget* list = page->repairList;
            const QFontMetrics metrics(list->font());
            for (const QString& text : {RowOutcomeText(kRowNotPhoto, QString()),
                                        RowOutcomeText(kRowRepaired, QString()), RowOutcomeText(kRowEmpty, QString())})
                QVERIFY2(metrics.horizontalAdvance(text) <= list->columnWidth(kColType) - 8,
                         qPrintable(code + ": " + text));
        }
    }

    // What the engine says of a photo (in English, phrases joined by "; ")
    // shows in the window's language phrase by phrase, with the figures and
    // names it holds: the losses of a repaired photo and the refusals, as the
    // engine words them for damaged photos.
    void engineReasonsInEveryLanguage()
    {
        BrowseRepairDlg w(1.0f, "EN");
        struct Case {
            int status;
            const char* reason;
            QStringList kept; // figures and names the text keeps in every language
        };
        const QList<Case> cases = {
            {kRowRepaired, "only the first 3 of 10 scans survive, the photo is blurred", {"3", "10"}},
            {kRowRepaired, "only the first 4 of 10 scans survive whole, the photo is blurred", {"4", "10"}},
            {kRowRepaired, "only 8 of its 10 scans survive, the photo is blurred", {"8", "10"}},
            {kRowRepaired,
             "the lower 43 % is lost; only part of the first of its 10 scans survives, the photo is blurred",
             {"43", "10"}},
            {kRowRepaired, "the lower 53 % is in wrong colours", {"53"}},
            {kRowRepaired,
             "only 7 of its 10 scans survive, the photo is blurred; its coarse detail is lost over the whole photo, "
             "which is off from row 198 (the lower 59 %)",
             {"7", "10", "198", "59"}},
            {kRowRepaired, "3 of its scans survive only above row 128, the photo is blurred below it (the lower 73 %)",
             {"3", "128", "73"}},
            {kRowRepaired, "no damage was found in the photo's structure or data", {}},
            {kRowRepaired, "rows 224-255 of 480 are in wrong colours", {"224", "255", "480"}},
            {kRowRepaired, "rows 232-239 of 480 are lost", {"232", "239", "480"}},
            {kRowRepaired,
             "the lower 43 % is lost; picture 2 of its multi-picture index (an HDR gain map or another view) is "
             "damaged or lost",
             {"43", "2", "HDR"}},
            {kRowRepaired, "the other picture of its stereo pair is damaged or lost", {}},
            {kRowRepaired, "not found in the file: its HDR gain map, its thumbnail", {"HDR"}},
            {kRowRepaired,
             "its HDR gain map is damaged (tiles 2, 9 of 12); its picture is damaged (tile 5 of 12)",
             {"HDR", "2", "9", "12", "5"}},
            {kRowRepaired, "the start of its scan data is lost with its header: the picture is shifted", {}},
            {kRowRepaired,
             "taken from the sample: its frame header, its scan header; its EXIF data is damaged or lost",
             {"EXIF"}},
            {kRowInvalid,
             "the photo's own tables or frame header are lost (only its thumbnail's are left); the other "
             "picture of its stereo pair is saved on its own",
             {}},
            {kRowInvalid, "the photo's header is lost; the picture behind it is another photo's", {}},
            {kRowInvalid,
             "the frame header gives 640x480 pixels, more than the photo's data can fill (384 rows at most): the frame "
             "header is damaged",
             {"640x480", "384"}},
            {kRowInvalid,
             "the Huffman tables are lost or damaged and the standard ones do not fit: the photo's data ends before "
             "its last block",
             {"Huffman"}},
            {kRowInvalid, "21 slices: no known capture layout", {"21"}},
            {kRowSampleTried,
             "the sample does not fit this photo: with its header (450x600 pixels) the photo's rows come out "
             "scrambled",
             {"450x600"}},
            {kRowSampleTried,
             "the sample does not fit this photo: its quantization tables are of another quality (the photo's colours "
             "come out beyond what a picture can hold)",
             {}},
            {kRowNoOutput, "no embedded JPEG preview found", {"JPEG"}},
        };
        // Latin words of the English text: none is left in the languages of
        // other scripts (the names kept are single words).
        static const QRegularExpression kEnglishWords(QStringLiteral("[a-z]{2,}[ ,;:]+[a-z]{2,}"));
        for (int type = 0; type < kLanguageCount; ++type) {
            QVERIFY(LanguageSwitcher::Instance()->Switch(type));
            Deliver();
            const QString code = CurrentLanguageCode();
            for (const Case& c : cases) {
                const QString reason = QString::fromUtf8(c.reason);
                const QString text = RowOutcomeText(c.status, reason);
                const QString what = code + QStringLiteral(": ") + text;
                if (type == 0) {
                    QVERIFY2(text.endsWith(QLatin1String(": ") + reason), qPrintable(what));
                    continue;
                }
                QVERIFY2(!text.contains(reason), qPrintable(what));
                for (const QString& part : reason.split(QStringLiteral("; ")))
                    QVERIFY2(!text.contains(part), qPrintable(what));
                for (const QString& kept : c.kept)
                    QVERIFY2(text.contains(kept), qPrintable(what + QStringLiteral(" (lacks ") + kept + ')'));
                if (QStringList{"JA", "CN", "KO", "HI"}.contains(code))
                    QVERIFY2(!kEnglishWords.match(text).hasMatch(), qPrintable(what));
            }
            // Words of no phrase (a decoder's own message) stay as they are.
            const QString decoder = QStringLiteral("Corrupt JPEG data: premature end of data segment");
            QVERIFY2(RowOutcomeText(kRowInvalid, QStringLiteral("the rebuilt photo does not decode: ") + decoder)
                         .endsWith(decoder),
                     qPrintable(code));
        }
    }

    // The shipped catalogues: the program's texts and, where the program
    // names one, Qt's own; Qt has no Hindi catalogue, so the program's
    // gives the texts of Qt's dialogs.
    void shippedCatalogues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<bool>("qtCatalogue");
        QTest::addColumn<QString>("heicStart");
        QTest::newRow("German") << 1 << "Stopp" << true << "Erweiterte Reparatur";
        QTest::newRow("Japanese") << 5 << QString::fromUtf8("停止") << true << QString::fromUtf8("高度な修復");
        QTest::newRow("Dutch") << 8 << "Stoppen" << true << "Geavanceerde reparatie";
        QTest::newRow("Hindi") << 10 << QString::fromUtf8("रोकें") << true << QString::fromUtf8("उन्नत मरम्मत");
        QTest::newRow("English") << 0 << "Stop" << false << "Advance Repair";
    }

    // Add Photos and the sample's Browse, each by Space on its button, in a
    // language other than English: Qt's dialog lists the dates in the
    // language's short form and says nothing in English, its own texts and
    // the file filter included (Qt's catalogue of the language, or ours for
    // Hindi).
    void fileDialogsInTheLanguage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("date");
        QTest::newRow("Hindi") << 10 << "*_HI.ts" << "31/12/2026 22:17";
        QTest::newRow("Korean") << 7 << "*_KO.ts" << QString::fromUtf8("2026. 12. 31. 22:17");
        QTest::newRow("Dutch") << 8 << "*_DU.ts" << "31-12-2026 22:17";
    }
    void fileDialogsInTheLanguage()
    {
        QFETCH(int, type);
        QFETCH(QString, files);
        QFETCH(QString, date);
        QVERIFY(LanguageSwitcher::Instance()->Switch(type));
        auto english = qScopeGuard([] { LanguageSwitcher::Instance()->Switch(0); });
        QTemporaryDir folder;
        const QString photo = folder.filePath(QStringLiteral("a.jpg"));
        QVERIFY(AgTest::WriteDatedFile(photo, 1000, QDateTime(QDate(2026, 12, 31), QTime(22, 17, 41))));
        const QSet<QString> sources = AgTest::EnglishSourcesOf({files}) + AgTest::QtDialogTextsTranslatedNow();
        QStringList seen;
        const auto answer = [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                const QStringList row = AgTest::FileDialogRow(dialog, photo);
                seen << (row.size() == 4 ? row[3] : QStringLiteral("no row"));
                seen << AgTest::EnglishLeft(dialog, sources);
            }
            modal->close();
        };
        AgTest::AnswerModals(answer);
        BrowseRepairDlg window(1.0f, QString::fromLatin1(LanguageAt(type)->code));
        window.show();
        window.AddFilesBtnN->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.AddFilesBtnN, Qt::Key_Space);
        QCOMPARE(seen, QStringList{date});
        seen.clear();
        AgTest::AnswerModals(answer);
        ReferenceFileDlg sample(1.0f, nullptr);
        sample.Reset(QStringLiteral("JPG"));
        sample.show();
        sample.RefBrowse_Btn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sample.RefBrowse_Btn, Qt::Key_Space);
        QCOMPARE(seen, QStringList{date});
    }

    // Several photos typed into the Add Photos dialog's name field, in a
    // language whose dates the dialog writes itself: every one of them is
    // added.
    void severalTypedPhotosInTheLanguage()
    {
        QVERIFY(LanguageSwitcher::Instance()->Switch(7)); // Korean
        auto english = qScopeGuard([] { LanguageSwitcher::Instance()->Switch(0); });
        QTemporaryDir folder;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(AgTest::WriteAll(folder.filePath(QLatin1String(name)), QByteArray(1000, 'x')));
        AgTest::AnswerModals([&folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            QCOMPARE(AgTest::FileDialogRow(dialog, folder.filePath(QStringLiteral("c.jpg"))).size(), 4);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            QVERIFY(name->hasFocus());
            QTest::keyClicks(name, QStringLiteral("\"a.jpg\" \"b.jpg\" \"c.jpg\""));
            QTest::keyClick(name, Qt::Key_Return);
        });
        BrowseRepairDlg window(1.0f, QStringLiteral("KO"));
        window.show();
        window.AddFilesBtnN->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.AddFilesBtnN, Qt::Key_Space);
        QStringList listed;
        for (int i = 0; i < window.photoList->topLevelItemCount(); ++i)
            listed << window.photoList->topLevelItem(i)->text(0);
        QCOMPARE(listed.size(), 3);
    }

    // A photo listed before the language changes: its dates follow into
    // the new language's form, and back.
    void listedDatesFollowTheLanguage()
    {
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(AgTest::WriteAll(photo, QByteArray(1000, 'x')));
        BrowseRepairDlg w(1.0f, QStringLiteral("EN"));
        w.choosePhotos = [photo](QWidget*) { return QStringList{photo}; };
        w.AddFilesProcess();
        QTreeWidgetItem* row = w.photoList->topLevelItem(0);
        QVERIFY(row);
        const QDateTime modified = QFileInfo(photo).lastModified();
        QCOMPARE(row->text(7), modified.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")));
        QVERIFY(LanguageSwitcher::Instance()->Switch(1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(row->text(7), modified.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        QVERIFY(LanguageSwitcher::Instance()->Switch(0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(row->text(7), modified.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")));
    }

    void shippedCatalogues()
    {
        QFETCH(int, type);
        QFETCH(QString, stop);
        QFETCH(bool, qtCatalogue);
        QFETCH(QString, heicStart);
        QVERIFY(QFileInfo::exists(AgTest::BinDir() + "/PhotoTranslation/DE/LANG_DE.qm"));
        QVERIFY(LanguageSwitcher::Instance()->Switch(type));
        QCOMPARE(QCoreApplication::translate("fennolite::RepairPage", "Stop"), stop);
        const QString qtCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(qtCancel != QLatin1String("Cancel"), qtCatalogue);
        // The HEIC sample introduction, with the capture layout in its middle.
        const QString heic = HeicIntroduction(QStringLiteral("standard"));
        QVERIFY2(heic.startsWith(heicStart), qPrintable(heic));
        QVERIFY2(heic.contains(QLatin1String(" standard '")), qPrintable(heic));
        QCOMPARE(heic.contains(QLatin1String("severely damaged HEIC")), type == 0);
        QVERIFY(!LanguageSwitcher::Instance()->Switch(11)); // outside 0..10: nothing changes
        QCOMPARE(g_photoRepair.nLanguageType, type);
    }

    // The start screen's slide takes two ticks an item, the results
    // screen's one; closing hides the first item at the 20th tick, the last
    // at the 6th, and the slide ends at the 22nd.
    void toolbarSlide()
    {
        BrowseRepairDlg w(1.0f, "EN");
        w.show();
        ToolbarSlide* slide = w.menus->StartSlide();
        QWidget* first = w.frame->findChild<QWidget*>("SeperateLbl");
        QWidget* last = w.frame->findChild<QWidget*>("SeperateLbl_5");
        QVERIFY(first && last && first->isVisible() && last->isVisible());
        w.MenuBtn->click(); // unchecks: the toolbar closes
        QVERIFY(!w.MenuBtn->isChecked());
        for (int tick = 1; tick <= 22; ++tick) {
            slide->Tick();
            QCOMPARE(last->isVisible(), tick < 6);
            QCOMPARE(first->isVisible(), tick < 20);
            QCOMPARE(slide->Running(), tick < 22);
        }
        w.MenuBtn->click(); // opens again: the first item at the 2nd tick
        slide->Tick();
        QVERIFY(!first->isVisible());
        slide->Tick();
        QVERIFY(first->isVisible());

        ToolbarSlide* results = w.menus->ResultsSlide();
        w.repairPage->MenuBtn_2->click();
        for (int tick = 1; tick <= 11; ++tick)
            results->Tick();
        QVERIFY(!results->Running());
        for (QWidget* item : w.repairPage->ToolbarItems())
            QVERIFY(!item->isVisibleTo(w.repairPage->frame2));
    }

    void helpAddress_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("url");
        QTest::newRow("Dutch, adding files")
            << "https://help.example.org"
            << "DU" << int(HelpTopic::AddFiles)
            << "https://help.example.org/help/veltran-fennolite-8-windows-standard-nl-adding-files-for-repair.html";
        QTest::newRow("Japanese, saving, a trailing slash")
            << "https://help.example.org/"
            << "JA" << int(HelpTopic::Save)
            << "https://help.example.org/help/veltran-fennolite-8-windows-standard-jp-previewing-and-saving-files.html";
        QTest::newRow("no language marked") << "https://h.example"
                                            << "EN" << int(HelpTopic::About)
                                            << "https://h.example/help/veltran-fennolite-8-windows-standard-en-about-"
                                               "veltran-fennolite.html";
        QTest::newRow("plain http refused") << "http://help.example.org"
                                            << "EN" << int(HelpTopic::About) << "";
        QTest::newRow("a script refused") << "javascript:alert(1)"
                                          << "EN" << int(HelpTopic::About) << "";
        QTest::newRow("a file refused") << "file:///etc"
                                        << "EN" << int(HelpTopic::About) << "";
        QTest::newRow("a query refused") << "https://a.example/?x=1"
                                         << "EN" << int(HelpTopic::About) << "";
    }

    void helpAddress()
    {
        QFETCH(QString, host);
        QFETCH(QString, code);
        QFETCH(int, topic);
        QFETCH(QString, url);
        QCOMPARE(HelpPageUrl(host, code, HelpTopic(topic)), url);
    }

    // Help takes its host from the settings and opens the start screen's page.
    void helpOpensTheSetting()
    {
        auto store = platform::OpenRegistryKey(QString::fromLatin1(kSettingsRoot));
        store->setValue("HelpHost", "https://help.example.org");
        platform::SyncSettings(*store);
        BrowseRepairDlg w(1.0f, "EN");
        QStringList opened;
        w.menus->openUrl = [&opened](const QString& u) {
            opened << u;
            return true;
        };
        w.HelpBtn->click();
        QCOMPARE(opened, QStringList("https://help.example.org/help/veltran-fennolite-8-windows-standard-en-about-"
                                     "veltran-fennolite.html"));
        store->setValue("HelpHost", "http://help.example.org");
        platform::SyncSettings(*store);
        w.HelpBtn->click();
        QCOMPARE(opened.size(), 1);
        // A desktop without a browser: the user is told the address to open.
        store->setValue("HelpHost", "https://help.example.org");
        platform::SyncSettings(*store);
        w.menus->openUrl = [](const QString&) { return false; };
        QStringList told;
        w.ask = [&told](const QString&, const QString& text, bool question) {
            told << text;
            return !question;
        };
        w.HelpBtn->click();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].contains(opened[0]), qPrintable(told[0]));
    }

    // "Repair Video" with unsaved results asks, then starts Corvidane from
    // the program folder and ends this program; a missing program is told
    // and nothing ends; No starts nothing.
    void siblingProgram()
    {
        QTemporaryDir folder;
        const QString marker = folder.path() + "/started";
        const QString stub = folder.path() + "/Corvidane";
        QVERIFY(AgTest::WriteAll(stub, ("#!/bin/sh\necho \"$0\" > '" + marker + "'\n").toUtf8()));
        QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString saveFolder = g_photoRepair.strProgramFolder;
        g_photoRepair.strProgramFolder = folder.path();
        g_photoRepair.bLaunchVideoRepair = 0;

        BrowseRepairDlg w(1.0f, "EN");
        // A repaired output that was not saved.
        auto* row = new QTreeWidgetItem(w.repairPage->repairList);
        auto* output = new QTreeWidgetItem(row);
        output->setText(kColStatus, "4");
        QVERIFY(w.repairRun->HasUnsavedResults());
        QStringList questions;
        bool answer = false;
        w.ask = [&](const QString&, const QString& text, bool question) {
            questions << QString(question ? "?" : "!") + text;
            return answer;
        };
        int quits = 0;
        w.menus->quit = [&quits] { ++quits; };
        QAction* repairVideo = w.MoreToolsBtn->menu()->findChild<QAction*>("Repair Video");
        QVERIFY(repairVideo);
        QVERIFY(w.MoreToolsBtn->menu()->actions().contains(repairVideo));

        repairVideo->trigger(); // No: nothing starts
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions[0].startsWith("?"));
        QCOMPARE(quits, 0);
        answer = true;
        repairVideo->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 60000);
        QCOMPARE(QString::fromUtf8(AgTest::ReadAll(marker)).trimmed(), QFileInfo(stub).absoluteFilePath());
        QCOMPARE(quits, 1);
        QCOMPARE(g_photoRepair.bLaunchVideoRepair, 1);

        QFile::remove(stub);
        questions.clear();
        repairVideo->trigger();
        QCOMPARE(questions.size(), 1);
        QVERIFY(questions[0].startsWith("!") && questions[0].contains("Corvidane"));
        QCOMPARE(quits, 1);
        g_photoRepair.strProgramFolder = saveFolder;
        g_photoRepair.bLaunchVideoRepair = 0;
    }

    // The About box of this program: its values, and the built-in notice
    // while "CopyrightText" is empty.
    void aboutBox()
    {
        const repair::AboutValues values = PhotoAboutValues();
        QCOMPARE(values.productName, QString("Veltran Fennolite"));
        QCOMPARE(values.version, QString("8.0.0.0"));
        QCOMPARE(values.registryKey, QString::fromLatin1(kSettingsRoot));
        auto store = platform::OpenRegistryKey(values.registryKey);
        store->remove("CopyrightText");
        QVERIFY(platform::SyncSettings(*store));
        {
            repair::AboutDlg about(values, "EN");
            QCOMPARE(about.label_12->text(), QString::fromUtf8("Copyright \u00a9 Veltran. All rights reserved."));
            QCOMPARE(about.windowTitle(), QString("Veltran Fennolite"));
        }
        store->setValue("CopyrightText", "(c) 2026 Veltran");
        QVERIFY(platform::SyncSettings(*store));
        repair::AboutDlg about(values, "FR");
        QCOMPARE(about.label_12->text(), QString("(c) 2026 Veltran"));
    }

    // The window sits 25 pixels above the middle of its own screen.
    void centredOnItsScreen()
    {
        BrowseRepairDlg w(1.0f, "EN");
        CenterOnDesktop(&w);
        const QRect area = w.screen()->availableGeometry();
        QCOMPARE(w.x(), area.x() + (area.width() - w.width()) / 2);
        QCOMPARE(w.y(), area.y() + (area.height() - w.height()) / 2 - 25);
    }
};

} // namespace tst_fennolite_languages

QTEST_MAIN(tst_fennolite_languages::TestFennoliteLanguages)
#include "tst_fennolite_languages.moc"
