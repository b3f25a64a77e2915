// The raw file-format page over small databases written here: the rows of
// the selection tables and their size texts, ticks that rebuild the working
// list and the lookup, size edits and removals through the tables (and the
// tables refilled after a removal), the manual form's refusals, the sample
// collection and a type learned through the pages end to end; the pages in
// each shipped language.
#include "tests/carving_db/FileTypeTestHelpers.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/PickListChecks.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeEditor.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/ui/filetypes/AddTypePages.h"
#include "recovery/ui/filetypes/FileTypePageTables.h"
#include "recovery/ui/filetypes/RawFileFormatsWdgt.h"
#include "recovery/ui/filetypes/SelectFileTypeWidget.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/ui/widgets/CustomAddFileListWidget.h"
#include "recovery/ui/widgets/EditSizeWidget.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace tst_filetype_pages {

using namespace FileTypePageTables;
using AgTest::ReadAll;

namespace {

constexpr uint8_t kPhotos = uint8_t(FileTypeGroup::Photos);
constexpr uint8_t kAudio = uint8_t(FileTypeGroup::Audio);
constexpr uint8_t kVideo = uint8_t(FileTypeGroup::Video);
constexpr uint8_t kDocument = uint8_t(FileTypeGroup::Document);

FileTypeRecord UserType(uint16_t id, const char* name, uint8_t group = kPhotos, const char* ext = "USR")
{
    // Distinct signatures, so that each type can be found in the lookup.
    const QByteArray signature = QByteArray("\x5A\x51") + char(id & 0xFF) + char(id >> 8) + "\x7E";
    FileTypeRecord rec = MakeType(id, group, 0, signature, ext, name);
    rec.bBuiltIn = 0;
    rec.bAdded = 1;
    return rec;
}

QStringList ColumnTexts(const QTableWidget* table, int column)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, column) ? table->item(r, column)->text() : QString());
    return out;
}

int RowOf(const QTableWidget* table, int id)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, kIdColumn)->text().toInt() == id)
            return r;
    return -1;
}

QList<uint16_t> IdsIn(const QByteArray& file)
{
    QList<uint16_t> ids;
    for (int at = 0; at + int(kFileTypeRecordSize) <= file.size(); at += int(kFileTypeRecordSize))
        ids.append(uint16_t(uint8_t(file[at + 322]) | (uint8_t(file[at + 323]) << 8)));
    return ids;
}

QStringList NamesIn(const QByteArray& file)
{
    QStringList names;
    for (int at = 0; at + int(kFileTypeRecordSize) <= file.size(); at += int(kFileTypeRecordSize))
        names.append(QString::fromLatin1(file.constData() + at + 16));
    return names;
}

// A click on a row's check box as Qt delivers it: the check state has
// changed, then itemClicked, then cellClicked.
void ClickCheck(QTableWidget* table, int row)
{
    QTableWidgetItem* item = table->item(row, kNameColumn);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    emit table->itemClicked(item);
    emit table->cellClicked(row, kNameColumn);
}

// Whether the working list's lookup finds a type's signature in a sector
// that holds it at its offset.
bool LookupFinds(uint16_t typeId, const QByteArray& signature, uint32_t offset = 0)
{
    QByteArray sector(512, '\0');
    for (int i = 0; i < sector.size(); ++i)
        sector[i] = char(0xA0 + (i % 7));
    sector.replace(int(offset), signature.size(), signature);
    QMultiMap<uint16_t, uint16_t> candidates;
    MatchSignatureCandidates(gApp, reinterpret_cast<const uint8_t*>(sector.constData()), size_t(sector.size()),
                             candidates);
    return candidates.contains(typeId);
}

QStringList ProductIds()
{
    QStringList ids;
    for (const FileTypeRecord* rec = gApp.pProductFileTypes; rec; rec = rec->pNext)
        ids << QString::number(rec->wTypeId);
    return ids;
}

} // namespace

class TestFileTypePages : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_db;
    QByteArray m_original;

    void WriteDatabase(const QList<FileTypeRecord>& records, uint8_t product)
    {
        m_original.clear();
        for (const FileTypeRecord& rec : records)
            m_original += Stored(rec);
        QVERIFY(WriteFile(m_db, m_original));
        gApp.nProductCode = product;
        gApp.strHeaderFilePath = m_db;
        LoadFileTypeSignatures(gApp);
    }
    // Photo types of every kind of row; a document type the photo build never
    // shows; an audio type.
    void WriteMixedDatabase(uint8_t product)
    {
        FileTypeRecord zeta = MakeType(21, kPhotos, 0, QByteArray("ZETA"), "ZET", "Zeta");
        zeta.dwMaxSizeKB = 512;
        FileTypeRecord lower = MakeType(22, kPhotos, 0, QByteArray("alph"), "ALP", "alpha");
        lower.dwMaxSizeKB = 512;
        FileTypeRecord twin1 = MakeType(30, kPhotos, 0, QByteArray("TWN1"), "TW1", "Twin");
        FileTypeRecord twin2 = MakeType(31, kPhotos, 0, QByteArray("TWN2"), "TW2", "Twin");
        FileTypeRecord last = MakeType(271, kPhotos, 0, QByteArray("L271"), "LST", "Last built-in");
        last.dwMaxSizeKB = 300;
        FileTypeRecord user = UserType(280, "Beta", kPhotos, "BET");
        user.dwMaxSizeKB = 700;
        FileTypeRecord userExtra = UserType(280, "Beta", kPhotos, "BET");
        userExtra.dwFirstSignature = 0;
        userExtra.bySignature[0] = 0x6B;
        FileTypeRecord odd = MakeType(23, kPhotos, 0, QByteArray("ODDS"), "ODD", "Odd flag");
        odd.bSelected = 7;
        FileTypeRecord doc = MakeType(74, kDocument, 0, QByteArray("%PDF"), "PDF", "PDF Document");
        FileTypeRecord song = MakeType(43, kAudio, 0, QByteArray("ID3\x03", 4), "MP3", "MP3 Audio");
        WriteDatabase({zeta, lower, twin1, twin2, last, user, userExtra, odd, doc, song}, product);
    }
    QString SampleFolder(const QString& name)
    {
        const QString folder = m_dir.path() + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        return folder;
    }
    QString WriteSample(const QString& folder, const QString& name, int size, const QByteArray& head = {})
    {
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char(QRandomGenerator::global()->bounded(1, 256));
        data.replace(0, qMin(head.size(), size), head.left(size));
        const QString path = folder + QLatin1Char('/') + name;
        WriteFile(path, data);
        return path;
    }

private slots:
    void initTestCase()
    {
        InitProgramResources();
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
    }
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_db = m_dir.path() + "/HeaderFile64.cfg";
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetFileTypeDatabaseWriteLimitForTests(-1);
        AddTypeMessages::ClearLastMessage();
        AddTypeMessages::SetDuplicateAnswerForTests(nullptr);
        AddHeaderAdvancedWdgtNew::SetFileChooserForTests(nullptr);
    }
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        SetFileTypeDatabaseWriteLimitForTests(-1);
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FreeFileTypeLists();
        gApp.nProductCode = kProductZudevOrorudod;
    }

    // Every built-in type's picture is among the resources, and each theme
    // has the pictures the page's sheets name.
    void typePictures()
    {
        for (uint16_t id = 0; id < kTypeIconCount; ++id)
            QVERIFY2(QFile::exists(SelectFileTypeWidget::TypeIconPath(id)), qPrintable(QString::number(id)));
        QCOMPARE(SelectFileTypeWidget::TypeIconPath(0), QStringLiteral(":/images/Format/nikon_logo.png"));
        QCOMPARE(SelectFileTypeWidget::TypeIconPath(270), QStringLiteral(":/images/Format/img_CR3.png"));
        QCOMPARE(SelectFileTypeWidget::TypeIconPath(150), SelectFileTypeWidget::TypeIconPath(24));
        for (uint16_t id : {uint16_t(271), uint16_t(272), uint16_t(65535)})
            QCOMPARE(SelectFileTypeWidget::TypeIconPath(id), QStringLiteral(":/images/Resources/img_File.png"));
        QVERIFY(!SelectFileTypeWidget::TypeIcon(14).pixmap(48, 48).isNull());
        for (const char* theme : {"Light", "Dark", "Rainbow"})
            for (const char* name :
                 {"img_FileListAdd", "img_FileListExpandHover", "img_FormatPartiallyChecked", "img_TableSelectCheckBox",
                  "img_TableUnSelectCheckBoxHover", "img_SelectFileTypeSelected", "img_AddFileTypeUnselected",
                  "img_AddFormatBackground", "img_FormatCombo", "img_FormatRemove", "img_Add", "img_AddHover",
                  "img_RadioButtonOn", "img_ActiveButton", "img_BackPage", "img_down_arrow", "DE/img_DragImage",
                  "EN/img_DragImageHover"})
                QVERIFY2(QFile::exists(QStringLiteral(":/images/Res/%1/%2.png").arg(theme, name)),
                         qPrintable(QStringLiteral("%1 %2").arg(theme, name)));
        for (const char* name : {"img_Reset", "img_ResetHover"})
            QVERIFY(QFile::exists(QStringLiteral(":/images/Res/Light/%1.png").arg(name)));
        for (const char* theme : {"Dark", "Rainbow"})
            QVERIFY(QFile::exists(QStringLiteral(":/images/Res/%1/img_RemoveHover.png").arg(theme)));
    }

    // Row order (by name, capitals first, equal names in reverse list
    // order), one row per type whatever its signatures, the size texts and
    // the cells of each row.
    void rowsAndSizeTexts()
    {
        WriteMixedDatabase(kProductZudevOrorudod);
        SelectFileTypeWidget page;
        QTableWidget* photo = page.Table(Photo);
        QCOMPARE(ColumnTexts(photo, kNameColumn),
                 QStringList({"Beta", "Last built-in", "Odd flag", "Twin", "Twin", "Zeta", "alpha"}));
        QCOMPARE(ColumnTexts(photo, kIdColumn), QStringList({"280", "271", "23", "31", "30", "21", "22"}));
        QCOMPARE(ColumnTexts(photo, kSizeColumn),
                 QStringList({"700", "300", "Exact Size", "Exact Size", "Exact Size", "512", "Exact Size"}));
        const QList<int> withEditor{280, 21};
        const QList<int> withRemove{280};
        for (int r = 0; r < photo->rowCount(); ++r) {
            const int id = photo->item(r, kIdColumn)->text().toInt();
            QCOMPARE(bool(qobject_cast<EditSizeWidget*>(photo->cellWidget(r, kEditColumn))), withEditor.contains(id));
            QCOMPARE(bool(qobject_cast<RemoveWidget*>(photo->cellWidget(r, kRemoveColumn))), withRemove.contains(id));
        }
        // A selected flag that is neither 0 nor 1 leaves the box without a state.
        QCOMPARE(photo->item(RowOf(photo, 23), kNameColumn)->data(Qt::CheckStateRole), QVariant());
        // The photo build: Photo, Audio, Video only; the document is nowhere.
        QCOMPARE(ColumnTexts(page.Table(Audio), kNameColumn), QStringList({"MP3 Audio"}));
        QCOMPARE(page.Table(Video)->rowCount(), 0);
        QVERIFY(!page.Table(Document));
        // Built: Photo open, the others closed, the page one table taller.
        QVERIFY(photo->isVisibleTo(&page));
        QVERIFY(!page.Table(Audio)->isVisibleTo(&page));
        QCOMPARE(page.PageHeight(), page.CollapsedHeight() + page.TableHeight());
        QCOMPARE(page.TableHeight(), 312);
        page.OnAudioButtonClicked();
        QVERIFY(!photo->isVisibleTo(&page));
        QVERIFY(!page.GroupButton(Photo)->isChecked());
        QCOMPARE(page.PageHeight(), page.CollapsedHeight() + page.TableHeight());
        page.OnAudioButtonClicked();
        QCOMPARE(page.PageHeight(), page.CollapsedHeight());
        // The data build: Photo holds groups 3, 5 and 6, Document its own.
        FreeFileTypeLists();
        WriteMixedDatabase(kProductDataRecovery);
        SelectFileTypeWidget data;
        QVERIFY(ColumnTexts(data.Table(Photo), kNameColumn).contains("MP3 Audio"));
        QCOMPARE(ColumnTexts(data.Table(Document), kNameColumn), QStringList({"PDF Document"}));
        QVERIFY(!data.Table(Audio));
        QCOMPARE(data.TableHeight(), 250);
    }

    // A language change refills the tables and opens the Photo group again;
    // the ticks stay.
    void languageChange()
    {
        WriteMixedDatabase(kProductZudevOrorudod);
        SelectFileTypeWidget page;
        page.OnAudioButtonClicked();
        ClickCheck(page.Table(Audio), 0);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&page, &change);
        QVERIFY(page.Table(Photo)->isVisibleTo(&page));
        QVERIFY(!page.Table(Audio)->isVisibleTo(&page));
        QCOMPARE(page.PageHeight(), page.CollapsedHeight() + page.TableHeight());
        QCOMPARE(page.Table(Audio)->item(0, kNameColumn)->checkState(), Qt::Unchecked);
        QCOMPARE(page.GroupCheckBox(Audio)->checkState(), Qt::Unchecked);
    }

    void languageSizes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("tabs");   // widths of the Select and Add tab buttons
        QTest::addColumn<QSize>("radios"); // widths of the sample and manual radio buttons
        QTest::newRow("English") << "" << QSize(139, 139) << QSize(235, 190);
        QTest::newRow("German") << "DE" << QSize(139, 139) << QSize(280, 230);
        QTest::newRow("French") << "FR" << QSize(200, 139) << QSize(370, 300);
        QTest::newRow("Dutch") << "DU" << QSize(180, 180) << QSize(450, 250);
        QTest::newRow("Hindi") << "HI" << QSize(139, 139) << QSize(370, 190);
    }
    // The tab buttons and the add tab's radio buttons by interface language.
    void languageSizes()
    {
        QFETCH(QString, language);
        QFETCH(QSize, tabs);
        QFETCH(QSize, radios);
        WriteMixedDatabase(kProductZudevOrorudod);
        gApp.bLangDE = language == "DE";
        gApp.bLangFR = language == "FR";
        gApp.bLangDU = language == "DU";
        gApp.bLangHI = language == "HI";
        RawFileFormatsWdgt page;
        gApp.bLangDE = gApp.bLangFR = gApp.bLangDU = gApp.bLangHI = 0;
        QCOMPARE(QSize(page.SelectFileTypeButton->width(), page.AddFileTypeButton->width()), tabs);
        QCOMPARE(QSize(page.AddTab()->DonotKnowRadioButton->width(), page.AddTab()->KnowRadioButton->width()), radios);
    }

    void sizeText_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact 0") << 0 << "Exact Size";
        QTest::newRow("exact 19") << 19 << "Exact Size";
        QTest::newRow("limited 20") << 20 << "512";
        QTest::newRow("limited 21") << 21 << "512";
        QTest::newRow("exact 22") << 22 << "Exact Size";
        QTest::newRow("limited 179") << 179 << "512";
        QTest::newRow("exact 188") << 188 << "Exact Size";
        QTest::newRow("limited 235") << 235 << "512";
        QTest::newRow("exact 270") << 270 << "Exact Size";
        QTest::newRow("271") << 271 << "512";
        QTest::newRow("user 280") << 280 << "512";
    }
    void sizeText()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(SelectFileTypeWidget::SizeText(uint16_t(id), 512), text);
    }

    // Ticks in a table and on a group header: the records' flags, the group
    // check box, the extra signatures that follow their type, the product's
    // groups in the working list and the lookup built from it.
    void ticks()
    {
        FileTypeRecord a = MakeType(40, kPhotos, 0, QByteArray("AAAA"), "AAA", "A type");
        FileTypeRecord aExtra = MakeType(40, kPhotos, 0, QByteArray("AXAX"), "AAA", "A type");
        aExtra.dwFirstSignature = 0;
        FileTypeRecord b = MakeType(41, kPhotos, 0, QByteArray("BBBB"), "BBB", "B type");
        FileTypeRecord c = MakeType(42, kPhotos, 0, QByteArray("CCCC"), "CCC", "C type");
        FileTypeRecord doc = MakeType(74, kDocument, 0, QByteArray("%PDF"), "PDF", "PDF Document");
        FileTypeRecord clip = MakeType(50, kVideo, 0, QByteArray("VVVV"), "VVV", "V type");
        for (FileTypeRecord* rec : {&a, &aExtra, &b, &c})
            rec->bSelected = 0;
        WriteDatabase({a, aExtra, b, c, doc, clip}, kProductZudevOrorudod);
        SelectFileTypeWidget page;
        QTableWidget* photo = page.Table(Photo);
        QCheckBox* box = page.GroupCheckBox(Photo);
        QCOMPARE(box->checkState(), Qt::Unchecked);

        ClickCheck(photo, RowOf(photo, 40));
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        QVERIFY(LookupFinds(40, "AAAA"));
        QVERIFY(LookupFinds(40, "AXAX")); // the extra signature follows its type
        QVERIFY(!LookupFinds(41, "BBBB"));
        ClickCheck(photo, RowOf(photo, 41));
        ClickCheck(photo, RowOf(photo, 42));
        QCOMPARE(box->checkState(), Qt::Checked);
        // The working list: the product's selected records in list order;
        // the document (group 2) stays out although it is selected.
        QCOMPARE(ProductIds(), QStringList({"40", "40", "41", "42", "50"}));
        QVERIFY(!LookupFinds(74, "%PDF"));

        // A click on the name (the state unchanged) writes it again.
        emit photo->itemClicked(photo->item(RowOf(photo, 41), kNameColumn));
        emit photo->cellClicked(RowOf(photo, 41), kSizeColumn);
        QVERIFY(LookupFinds(41, "BBBB"));

        ClickCheck(photo, RowOf(photo, 40));
        QVERIFY(!LookupFinds(40, "AAAA"));
        QVERIFY(!LookupFinds(40, "AXAX"));
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);

        // The group box: every record of the group, listed or not.
        page.OnPhotoChecked(false);
        QCOMPARE(box->checkState(), Qt::Unchecked);
        for (int r = 0; r < photo->rowCount(); ++r)
            QCOMPARE(photo->item(r, kNameColumn)->checkState(), Qt::Unchecked);
        QCOMPARE(ProductIds(), QStringList({"50"}));
        page.OnPhotoChecked(true);
        QCOMPARE(ProductIds(), QStringList({"40", "40", "41", "42", "50"}));
        for (const FileTypeRecord* rec = gApp.pFileTypeList; rec; rec = rec->pNext)
            QCOMPARE(int(rec->bSelected), 1);
        // Assistive technology: each row is a check box named by its type,
        // whose Toggle action ticks it as a click does.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(photo);
        QAccessibleInterface* rowB = nullptr;
        for (int i = 0; access && i < access->childCount(); ++i)
            if (QAccessibleInterface* child = access->child(i);
                child && child->role() == QAccessible::CheckBox && child->text(QAccessible::Name).startsWith("B type"))
                rowB = child;
        QVERIFY(rowB);
        QCOMPARE(rowB->text(QAccessible::Name), QStringLiteral("B type, BBB, Exact Size"));
        QVERIFY(rowB->state().checked);
        rowB->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!LookupFinds(41, "BBBB"));
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        page.OnPhotoChecked(true);

        // Ticks live in memory: the file is untouched.
        QCOMPARE(ReadAll(m_db), m_original);
    }

    // The selection tab by the keyboard alone: Tab enters the open table and
    // leaves it again (Shift+Tab comes back; Ctrl+Tab moves no cell), the
    // arrow keys move the current row, which assistive technology reads as
    // focused and selected, and Space ticks its type as a click does.
    void selectionTableByKeys()
    {
        FileTypeRecord a = MakeType(40, kPhotos, 0, QByteArray("AAAA"), "AAA", "A type");
        FileTypeRecord b = MakeType(41, kPhotos, 0, QByteArray("BBBB"), "BBB", "B type");
        FileTypeRecord c = MakeType(42, kPhotos, 0, QByteArray("CCCC"), "CCC", "C type");
        WriteDatabase({a, b, c}, kProductZudevOrorudod);
        SelectFileTypeWidget page;
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTableWidget* photo = page.Table(Photo);
        page.GroupCheckBox(Photo)->setFocus(Qt::TabFocusReason);
        QWidget* before = QApplication::focusWidget();
        const QList<QWidget*> ring = AgTest::TabRing();
        QVERIFY2(ring.size() < 20, qPrintable(AgTest::StopNames(ring).join(QLatin1Char(','))));
        QVERIFY(ring.contains(photo));
        QVERIFY(ring.contains(before));
        // Into the table, and on.
        while (QApplication::focusWidget() != photo)
            AgTest::PressKey(Qt::Key_Tab);
        QCOMPARE(photo->currentRow(), 0);
        auto rowState = [photo](int row) {
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(photo);
            return table->child(table->childCount() - photo->rowCount() + row)->state();
        };
        QVERIFY(rowState(0).focused && rowState(0).selected);
        AgTest::PressKey(Qt::Key_Down);
        QCOMPARE(photo->currentRow(), 1);
        QVERIFY(rowState(1).focused && rowState(1).selected);
        QVERIFY(!rowState(0).focused && !rowState(0).selected);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(photo);
        QVERIFY(table->focusChild());
        QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("B type, BBB, Exact Size"));
        AgTest::PressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(photo->currentRow(), 1);
        QCOMPARE(photo->currentColumn(), int(kNameColumn));
        QVERIFY(LookupFinds(41, "BBBB"));
        AgTest::PressKey(Qt::Key_Space);
        QCOMPARE(photo->item(1, kNameColumn)->checkState(), Qt::Unchecked);
        QVERIFY(!LookupFinds(41, "BBBB"));
        QCOMPARE(page.GroupCheckBox(Photo)->checkState(), Qt::PartiallyChecked);
        AgTest::PressKey(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != photo);
        AgTest::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), photo);
        QCOMPARE(photo->currentRow(), 1);
        AgTest::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != photo);
        QVERIFY(!rowState(1).focused);
    }

    // The rows' pencils and remove buttons by the keyboard: each one Tab
    // reaches shows, its row scrolled into view, down to the last row; Space
    // on a pencil opens the editor with the keyboard in its field, Return
    // there applies the size and Escape cancels, both back on the pencil.
    void rowButtonsByKeys()
    {
        QList<FileTypeRecord> types;
        for (int i = 0; i < 30; ++i) {
            const QByteArray name = QStringLiteral("Type %1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
            FileTypeRecord rec = UserType(uint16_t(280 + i), name.constData());
            rec.dwMaxSizeKB = 100;
            types << rec;
        }
        WriteDatabase(types, kProductZudevOrorudod);
        SelectFileTypeWidget page;
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QTableWidget* photo = page.Table(Photo);
        QVERIFY(photo->isVisible());
        QVERIFY(photo->verticalScrollBar()->maximum() > 0); // not every row shows at once
        photo->setFocus(Qt::TabFocusReason);
        QList<QWidget*> stops;
        for (int i = 0; i < 100; ++i) {
            AgTest::PressKey(Qt::Key_Tab);
            QWidget* at = QApplication::focusWidget();
            if (!at || !photo->isAncestorOf(at))
                break;
            const QRect shown(at->mapTo(photo->viewport(), QPoint(0, 0)), at->size());
            QVERIFY2(photo->viewport()->rect().contains(shown), qPrintable(AgTest::StopName(at)));
            stops << at;
        }
        QCOMPARE(stops.size(), 2 * photo->rowCount());
        const int last = photo->rowCount() - 1;
        auto* editor = qobject_cast<EditSizeWidget*>(photo->cellWidget(last, kEditColumn));
        QVERIFY(editor);
        QCOMPARE(stops.at(2 * last), editor->m_pEditButton);

        editor->m_pEditButton->setFocus(Qt::TabFocusReason);
        AgTest::PressKey(Qt::Key_Space);
        QVERIFY(editor->IsOpen());
        QCOMPARE(QApplication::focusWidget(), editor->SizeField());
        editor->SizeField()->selectAll();
        QTest::keyClicks(editor->SizeField(), QStringLiteral("900"));
        AgTest::PressKey(Qt::Key_Return);
        QVERIFY(!editor->IsOpen());
        QCOMPARE(photo->item(last, kSizeColumn)->text(), QStringLiteral("900"));
        QCOMPARE(QApplication::focusWidget(), editor->m_pEditButton);
        const QByteArray stored = ReadAll(m_db);
        AgTest::PressKey(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), editor->SizeField());
        QTest::keyClicks(editor->SizeField(), QStringLiteral("5"));
        AgTest::PressKey(Qt::Key_Escape);
        QVERIFY(!editor->IsOpen());
        QCOMPARE(photo->item(last, kSizeColumn)->text(), QStringLiteral("900"));
        QCOMPARE(ReadAll(m_db), stored);
        QCOMPARE(QApplication::focusWidget(), editor->m_pEditButton);

        // An open editor's parts show too when Shift+Tab comes to them from
        // a row below while their row is scrolled away.
        const int middle = photo->rowCount() / 2;
        auto* open = qobject_cast<EditSizeWidget*>(photo->cellWidget(middle, kEditColumn));
        QVERIFY(open);
        open->m_pEditButton->setFocus(Qt::TabFocusReason);
        AgTest::PressKey(Qt::Key_Space);
        QVERIFY(open->IsOpen());
        photo->cellWidget(middle, kRemoveColumn)->findChild<MyButton*>()->setFocus(Qt::MouseFocusReason);
        photo->scrollToBottom();
        for (QWidget* part : std::initializer_list<QWidget*>{open->CancelButton(), open->ApplyButton(), open->UnitBox(),
                                                             open->SizeField()}) {
            AgTest::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), part);
            const QRect shown(part->mapTo(photo->viewport(), QPoint(0, 0)), part->size());
            QVERIFY2(photo->viewport()->rect().contains(shown), qPrintable(AgTest::StopName(part)));
        }
    }

    // The add tab by the keyboard alone: the two ways are a pair of radio
    // buttons that Tab reaches and the arrow keys choose between, and the
    // sample way's Add, Reset and Next take the focus.
    void addTabByKeys()
    {
        WriteMixedDatabase(kProductZudevOrorudod);
        AddFileTypeWidget tab;
        tab.show();
        tab.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        for (QRadioButton* radio : {tab.DonotKnowRadioButton, tab.KnowRadioButton})
            QCOMPARE(QAccessible::queryAccessibleInterface(radio)->role(), QAccessible::RadioButton);
        tab.DonotKnowRadioButton->setFocus(Qt::TabFocusReason);
        const QStringList ring = AgTest::StopNames(AgTest::TabRing());
        for (const char* name : {"Add file type using sample files", "Add", "Reset", "Next"})
            QVERIFY2(ring.contains(QLatin1String(name)), qPrintable(ring.join(QLatin1Char(','))));
        tab.DonotKnowRadioButton->setFocus(Qt::TabFocusReason);
        AgTest::PressKey(Qt::Key_Down);
        QTRY_VERIFY(tab.KnowRadioButton->isChecked());
        QVERIFY(!tab.DonotKnowRadioButton->isChecked());
        QVERIFY(tab.ManualPage()->isVisible());
        QVERIFY(!tab.SamplePage()->isVisible());
        AgTest::PressKey(Qt::Key_Up);
        QTRY_VERIFY(tab.DonotKnowRadioButton->isChecked());
        QVERIFY(tab.SamplePage()->isVisible());
    }

    // A size editor opened, applied and refused through the table.
    void sizeEdits()
    {
        WriteMixedDatabase(kProductZudevOrorudod);
        SelectFileTypeWidget page;
        QTableWidget* photo = page.Table(Photo);
        const int row = RowOf(photo, 280);
        auto* editor = qobject_cast<EditSizeWidget*>(photo->cellWidget(row, kEditColumn));
        QVERIFY(editor);
        page.ItemClicked(char(kPhotos), 280);
        QVERIFY(editor->m_pEditButton->isHidden());
        QCOMPARE(editor->SizeField()->text(), QStringLiteral("700"));
        QCOMPARE(photo->columnWidth(kEditColumn), 178);
        QVERIFY(photo->columnWidth(kNameColumn) <= 330);

        // Opening another row's editor closes the first.
        page.ItemClicked(char(kPhotos), 21);
        QVERIFY(!editor->m_pEditButton->isHidden());
        page.CancelClicked(char(kPhotos), 21);
        QCOMPARE(photo->columnWidth(kNameColumn), 454);
        QCOMPARE(photo->columnWidth(kEditColumn), 30);
        QCOMPARE(ReadAll(m_db), m_original);

        // 3 MB: the file holds 3072 KB big-endian in both records of the
        // type, the record count is unchanged and the cell shows the size.
        page.ItemClicked(char(kPhotos), 280);
        editor->SizeField()->setText(QStringLiteral("3"));
        editor->UnitBox()->setCurrentIndex(editor->UnitBox()->findText(QStringLiteral("MB")));
        page.ApplyClicked(char(kPhotos), 280);
        QCOMPARE(page.LastMessage(), QString());
        const QByteArray stored = ReadAll(m_db);
        QCOMPARE(stored.size(), m_original.size());
        for (int at : {5, 6}) {
            const QByteArray size = stored.mid(at * int(kFileTypeRecordSize) + 324, 4);
            QCOMPARE(size, QByteArray("\x00\x00\x0C\x00", 4));
        }
        QCOMPARE(photo->item(row, kSizeColumn)->text(), QStringLiteral("3072"));
        QVERIFY(photo->selectedItems().isEmpty());

        // Refused sizes: a message, the file and the cell unchanged.
        for (const QString& entry : {QStringLiteral("2049 MB"), QStringLiteral("0 KB"), QStringLiteral(" KB")}) {
            page.ItemClicked(char(kPhotos), 280);
            QCOMPARE(editor->SizeField()->text(), QStringLiteral("3072")); // the stored size, in KB
            editor->SizeField()->setText(entry.section(QLatin1Char(' '), 0, 0));
            editor->UnitBox()->setCurrentIndex(editor->UnitBox()->findText(entry.section(QLatin1Char(' '), 1)));
            AgTest::AnswerModals(nullptr);
            page.ApplyClicked(char(kPhotos), 280);
            AgTest::ClearModalAnswers();
            QVERIFY2(!page.LastMessage().isEmpty(), qPrintable(entry));
            QCOMPARE(ReadAll(m_db), stored);
            QCOMPARE(photo->item(row, kSizeColumn)->text(), QStringLiteral("3072"));
        }
        // A failed rewrite (a short write) says so and leaves the file whole.
        page.ItemClicked(char(kPhotos), 280);
        editor->SizeField()->setText(QStringLiteral("9"));
        SetFileTypeDatabaseWriteLimitForTests(400);
        AgTest::AnswerModals(nullptr);
        page.ApplyClicked(char(kPhotos), 280);
        AgTest::ClearModalAnswers();
        QVERIFY(!page.LastMessage().isEmpty());
        QCOMPARE(ReadAll(m_db), stored);
        QCOMPARE(photo->item(row, kSizeColumn)->text(), QStringLiteral("3072"));
    }

    // Removing 273 of 272..275 renumbers the file and refills the tables, so
    // that a second removal acts on the type the row shows.
    void removals()
    {
        WriteDatabase({MakeType(1, kPhotos, 0, QByteArray("\xFF\xD8\xFF", 3), "JPG", "JPEG"), UserType(272, "A user"),
                       UserType(273, "B user"), UserType(274, "C user"), UserType(275, "D user")},
                      kProductZudevOrorudod);
        SelectFileTypeWidget page;
        QTableWidget* photo = page.Table(Photo);
        page.RemoveClicked(char(kPhotos), 273);
        QCOMPARE(page.LastMessage(), QString());
        QByteArray stored = ReadAll(m_db);
        QCOMPARE(IdsIn(stored), QList<uint16_t>({1, 272, 273, 274}));
        QCOMPARE(NamesIn(stored), QStringList({"JPEG", "A user", "C user", "D user"}));
        QCOMPARE(ColumnTexts(photo, kNameColumn), QStringList({"A user", "C user", "D user", "JPEG"}));
        QCOMPARE(ColumnTexts(photo, kIdColumn), QStringList({"272", "273", "274", "1"}));
        QVERIFY(photo->selectedItems().isEmpty());
        // The remove cell of "D user" carries its new id.
        auto* remove = qobject_cast<RemoveWidget*>(photo->cellWidget(2, kRemoveColumn));
        QVERIFY(remove);
        QSignalSpy removed(remove, qOverload<char, ushort>(&RemoveWidget::OnRemoveClicked));
        remove->m_pRemoveButton->click();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).value<ushort>(), ushort(274));
        stored = ReadAll(m_db);
        QCOMPARE(NamesIn(stored), QStringList({"JPEG", "A user", "C user"}));
        QCOMPARE(ColumnTexts(photo, kNameColumn), QStringList({"A user", "C user", "JPEG"}));
        // The lookup follows: C's signature stands for its new id, D's for none.
        QVERIFY(LookupFinds(273, QByteArray("\x5A\x51\x12\x01\x7E", 5)));
        QVERIFY(!LookupFinds(274, QByteArray("\x5A\x51\x13\x01\x7E", 5)));
        QVERIFY(!LookupFinds(275, QByteArray("\x5A\x51\x13\x01\x7E", 5)));

        // A built-in type (refused, with a message) and an id without a row
        // change nothing.
        AgTest::AnswerModals(nullptr);
        page.RemoveClicked(char(kPhotos), 1);
        AgTest::ClearModalAnswers();
        QCOMPARE(page.LastMessage(), QStringLiteral("No such file type"));
        page.RemoveClicked(char(kPhotos), 999);
        QCOMPARE(ReadAll(m_db), stored);

        // A rewrite that comes up short: the user is told, the file and the
        // rows stay.
        SetFileTypeDatabaseWriteLimitForTests(500);
        AgTest::AnswerModals(nullptr);
        page.RemoveClicked(char(kPhotos), 272);
        AgTest::ClearModalAnswers();
        QVERIFY(!page.LastMessage().isEmpty());
        QCOMPARE(ReadAll(m_db), stored);
        QCOMPARE(ColumnTexts(photo, kNameColumn), QStringList({"A user", "C user", "JPEG"}));
    }

    void manualForm_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, extension, size, header, offset
        QTest::addColumn<int>("unit");           // 0 KB, 1 MB
        QTest::addColumn<QString>("message");    // the refusal's first line, empty: added
        const QString fill = "Please fill all the fields";
        const QString range = "Please enter file size between 1 KB and 2048 MB";
        const QString header = "Invalid format of header.";
        QTest::newRow("no name") << QStringList({"", "lsc", "5", "01 02", "0"}) << 0 << fill;
        QTest::newRow("no offset") << QStringList({"Lab", "lsc", "5", "01 02", ""}) << 0 << fill;
        QTest::newRow("empty size, bad header") << QStringList({"Lab", "lsc", "", "0102", "0"}) << 0 << fill;
        QTest::newRow("size 0, bad header") << QStringList({"Lab", "lsc", "0", "0102", "0"}) << 0 << range;
        QTest::newRow("2049 MB") << QStringList({"Lab", "lsc", "2049", "01 02", "0"}) << 1 << range;
        QTest::newRow("2097153 KB") << QStringList({"Lab", "lsc", "2097153", "01 02", "0"}) << 0 << range;
        QTest::newRow("pairs run together") << QStringList({"Lab", "lsc", "5", "0102", "0"}) << 0 << header;
        QTest::newRow("double blank") << QStringList({"Lab", "lsc", "5", "01  f", "0"}) << 0 << header;
        QTest::newRow("not hex") << QStringList({"Lab", "lsc", "5", "01 fg", "0"}) << 0 << header;
        QTest::newRow("offset 512") << QStringList({"Lab", "lsc", "5", "01 02", "512"}) << 0
                                    << "Please enter an offset between 0 and 511";
        QTest::newRow("past the sector") << QStringList({"Lab", "lsc", "5", "01 02 03", "510"}) << 0
                                         << "The header must end within the first 512 bytes of the file";
        QTest::newRow("offset 511") << QStringList({"Lab", "lsc", "5", "01", "511"}) << 0 << "";
        QTest::newRow("2048 MB at 0") << QStringList({"Lab", "lsc", "2048", "01 ff 0c d1 f4 00 03 05", "0"}) << 1 << "";
    }
    // The manual form's Add: its refusals in their order, and a type added
    // with the group of the combo box.
    void manualForm()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, unit);
        QFETCH(QString, message);
        WriteDatabase({MakeType(1, kPhotos, 0, QByteArray("\xFF\xD8\xFF", 3), "JPG", "JPEG")}, kProductZudevOrorudod);
        ManuallyAddHeaderWdgtNew form;
        QCOMPARE(form.GroupComboBox->currentText(), QStringLiteral("Photos"));
        form.ResetForm();
        form.SoftwareNameLineEdit->setText(fields[0]);
        form.FileExtensionLineEdit->setText(fields[1]);
        form.MaxFileSizeLineEdit->setText(fields[2]);
        form.HeaderLineEdit->setText(fields[3]);
        form.AtOffsetLineEdit->setText(fields[4]);
        form.SizeComboBox->setCurrentIndex(unit);
        form.GroupComboBox->setCurrentIndex(2); // Video
        QSignalSpy added(&form, &ManuallyAddHeaderWdgtNew::TypeAdded);
        AgTest::AnswerModals(nullptr);
        form.AddFileButton->click();
        AgTest::ClearModalAnswers();
        if (message.isEmpty()) {
            QCOMPARE(added.count(), 1);
            QCOMPARE(added.first().at(0).value<unsigned char>(), (unsigned char)(kVideo));
            const QByteArray stored = ReadAll(m_db);
            QCOMPARE(IdsIn(stored), QList<uint16_t>({1, 272}));
            QCOMPARE(uint8_t(stored[int(kFileTypeRecordSize) + 329]), kVideo);
        } else {
            QCOMPARE(added.count(), 0);
            QCOMPARE(AddTypeMessages::LastMessage().section(QLatin1Char('\n'), 0, 0), message);
            QCOMPARE(ReadAll(m_db), m_original);
        }
    }

    // A duplicate extension is asked about only once the form is valid; No
    // writes nothing and shows nothing more.
    void manualDuplicateExtension()
    {
        WriteDatabase({MakeType(1, kPhotos, 0, QByteArray("\xFF\xD8\xFF", 3), "JPG", "JPEG")}, kProductZudevOrorudod);
        ManuallyAddHeaderWdgtNew form;
        int asked = 0;
        bool answer = false;
        AddTypeMessages::SetDuplicateAnswerForTests([&] {
            ++asked;
            return answer;
        });
        form.SoftwareNameLineEdit->setText("Other JPEG");
        form.FileExtensionLineEdit->setText(" jpg");
        form.MaxFileSizeLineEdit->setText("5");
        form.HeaderLineEdit->setText("0102"); // invalid: no question
        form.AtOffsetLineEdit->setText("0");
        AgTest::AnswerModals(nullptr);
        form.AddFileButton->click();
        AgTest::ClearModalAnswers();
        QCOMPARE(asked, 0);
        form.HeaderLineEdit->setText("01 02");
        form.AddFileButton->click();
        QCOMPARE(asked, 1);
        QCOMPARE(AddTypeMessages::LastMessage(), QString());
        QCOMPARE(ReadAll(m_db), m_original);
        answer = true;
        AgTest::AnswerModals(nullptr);
        form.AddFileButton->click();
        AgTest::ClearModalAnswers();
        QCOMPARE(asked, 2);
        QCOMPARE(IdsIn(ReadAll(m_db)), QList<uint16_t>({1, 272}));
    }

    // The sample page: a drop of 40 files takes the first 32, the list shows
    // the newest first, refusals are reported in order, the file dialog's
    // batch goes through the same filter and Next hands the samples over.
    void sampleCollection()
    {
        gApp.nProductCode = kProductZudevOrorudod;
        AddHeaderAdvancedWdgtNew page;
        const QString folder = SampleFolder("collect");
        QStringList forty;
        for (int i = 0; i < 40; ++i)
            forty << WriteSample(folder, QStringLiteral("s%1.abc").arg(i, 2, 10, QLatin1Char('0')), 300);
        page.OnDroppedList(forty);
        QCOMPARE(page.Samples(), forty.mid(0, 32));
        QCOMPARE(page.SampleList()->count(), 32);
        QCOMPARE(page.SampleList()->item(0)->text(), QStringLiteral("s31.abc"));
        QVERIFY(!page.SampleList()->isHidden());
        QVERIFY(page.DropPicture()->isHidden());
        QCOMPARE(page.LastReport(), QStringList());

        page.OnReset();
        QVERIFY(page.Samples().isEmpty());
        QVERIFY(page.SampleList()->isHidden());
        const QString a = WriteSample(folder, "a.jpg", 300);
        const QString b = WriteSample(folder, "b.png", 500);
        const QString c = WriteSample(folder, "c.jpg", 100);
        const QString exact = WriteSample(folder, "d.jpg", 256);
        const QString shortOne = WriteSample(folder, "e.jpg", 255);
        AgTest::AnswerModals(nullptr);
        AgTest::AnswerModals(nullptr);
        page.OnDroppedList({a, b, c});
        AgTest::ClearModalAnswers();
        QCOMPARE(page.Samples(), QStringList({a}));
        QCOMPARE(page.LastReport(),
                 QStringList({"Some files can't be processed because of file extension mismatch.",
                              "Some files can't be processed because their size is less than 256 bytes."}));
        // The dialog's batch; a dropped folder counts as too small.
        AddHeaderAdvancedWdgtNew::SetFileChooserForTests([&] { return QStringList({exact, shortOne, folder}); });
        AgTest::AnswerModals(nullptr);
        AgTest::AnswerModals(nullptr);
        page.OnAdd();
        AgTest::ClearModalAnswers();
        QCOMPARE(page.Samples(), QStringList({a, exact}));
        QCOMPARE(page.LastReport().size(), 2); // the folder has no extension, the short file is short

        // A dialog batch with nothing acceptable on an empty page keeps the
        // drop picture; a drop shows the (empty) list.
        page.OnReset();
        AddHeaderAdvancedWdgtNew::SetFileChooserForTests([&] { return QStringList({shortOne}); });
        AgTest::AnswerModals(nullptr);
        page.OnAdd();
        AgTest::ClearModalAnswers();
        QVERIFY(page.SampleList()->isHidden());
        AgTest::AnswerModals(nullptr);
        page.OnDroppedList({shortOne});
        AgTest::ClearModalAnswers();
        QVERIFY(!page.SampleList()->isHidden());

        // Next, Back, Next: the second page holds the samples once.
        page.OnReset();
        page.OnDroppedList(forty.mid(0, 3));
        page.OnNextClicked();
        QCOMPARE(page.NextPage()->Samples(), forty.mid(0, 3));
        page.NextPage()->BackButton->click();
        page.OnNextClicked();
        QCOMPARE(page.NextPage()->Samples(), forty.mid(0, 3));
        // Three samples are too few.
        AgTest::AnswerModals(nullptr);
        page.NextPage()->AddFileButton->click();
        AgTest::ClearModalAnswers();
        QVERIFY(AddTypeMessages::LastMessage().startsWith(QStringLiteral("7 more sample files required.")));
    }

    // The group-and-size page's start values and its reset.
    void groupAndSizePage()
    {
        gApp.nProductCode = kProductZudevOrorudod;
        AddHeaderAdvancedWdgt_NextNew page;
        QCOMPARE(page.GroupComboBox->currentText(), QStringLiteral("Photos"));
        QCOMPARE(page.comboBox->currentText(), QStringLiteral("MB"));
        QCOMPARE(page.lineEdit->text(), QStringLiteral("5"));
        QCOMPARE(page.lineEdit->maxLength(), 7);
        page.GroupComboBox->setCurrentIndex(2);
        page.comboBox->setCurrentIndex(0);
        page.lineEdit->setText("77");
        page.SetSamples({"x"});
        page.ResetForm();
        QCOMPARE(page.GroupComboBox->currentIndex(), 0);
        QCOMPARE(page.comboBox->currentText(), QStringLiteral("MB"));
        QCOMPARE(page.lineEdit->text(), QStringLiteral("5"));
        QVERIFY(page.Samples().isEmpty());
        gApp.nProductCode = kProductDataRecovery;
        AddHeaderAdvancedWdgt_NextNew data;
        QCOMPARE(data.GroupComboBox->count(), 8);
        QCOMPARE(data.GroupComboBox->currentText(), QStringLiteral("Miscellaneous"));
    }

    // The group-and-size page by the keyboard alone: Tab reaches the group,
    // the size (typed in) and its unit, Back and Add in reading order, and
    // Shift+Tab walks the same ring back.
    void groupAndSizePageByKeys()
    {
        gApp.nProductCode = kProductZudevOrorudod;
        AddHeaderAdvancedWdgt_NextNew page;
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.AddFileButton->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> ring = AgTest::TabRing();
        QCOMPARE(ring, (QList<QWidget*>{page.GroupComboBox, page.lineEdit, page.comboBox, page.BackButton,
                                        page.AddFileButton}));
        const QString back = AgTest::BacktabRetraces(ring);
        QVERIFY2(back.isEmpty(), qPrintable(back));
        page.lineEdit->setFocus(Qt::TabFocusReason);
        page.lineEdit->selectAll();
        QTest::keyClicks(page.lineEdit, QStringLiteral("64"));
        QCOMPARE(page.lineEdit->text(), QStringLiteral("64"));
    }

    // The boxes of the manual form and of the group-and-size page are picked
    // from by mouse and keyboard (a press on their text opens the list).
    void combosOpenByMouseAndKeyboard_data()
    {
        QTest::addColumn<bool>("manualForm");
        QTest::addColumn<QString>("combo");
        QTest::newRow("manual form, group") << true << "GroupComboBox";
        QTest::newRow("manual form, size unit") << true << "SizeComboBox";
        QTest::newRow("group page, group") << false << "GroupComboBox";
        QTest::newRow("group page, size unit") << false << "comboBox";
    }
    void combosOpenByMouseAndKeyboard()
    {
        QFETCH(bool, manualForm);
        QFETCH(QString, combo);
        gApp.nProductCode = kProductZudevOrorudod;
        std::unique_ptr<QWidget> page;
        if (manualForm)
            page = std::make_unique<ManuallyAddHeaderWdgtNew>();
        else
            page = std::make_unique<AddHeaderAdvancedWdgt_NextNew>();
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        auto* box = page->findChild<QComboBox*>(combo);
        QVERIFY(box && box->isVisible());
        const QString fault = PickListComboFault(box);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Learning through the pages: ten samples dropped on the add tab, Next,
    // the Audio group and a size, Add; the page shows the selection tab with
    // the new type in the open Audio table, the lookup finds its signature,
    // and an untick there takes it out again. A set without a common
    // signature is refused and resets the form.
    void learningThroughThePages()
    {
        WriteDatabase({MakeType(1, kPhotos, 0, QByteArray("\xFF\xD8\xFF", 3), "JPG", "JPEG"),
                       MakeType(43, kAudio, 0, QByteArray("ID3\x03", 4), "MP3", "MP3 Audio")},
                      kProductZudevOrorudod);
        RawFileFormatsWdgt page;
        page.show();
        page.AddFileTypeButton->click();
        QVERIFY(page.AddFileTypeButton->isChecked());
        QVERIFY(page.AddFileTypeFrame->isVisible());
        AddFileTypeWidget* add = page.AddTab();
        QVERIFY(add->DonotKnowRadioButton->isChecked());
        AddHeaderAdvancedWdgtNew* samples = add->SamplePage();
        const QByteArray magic("\xC7\x1E\x5Bmgc", 6);
        const QString folder = SampleFolder("learn");
        QStringList paths;
        for (int i = 0; i < 10; ++i) {
            QByteArray head(4, '\0');
            for (int k = 0; k < 4; ++k)
                head[k] = char(0x10 + i * 4 + k);
            paths << WriteSample(folder, QStringLiteral("rec%1.qmf").arg(i), 400 + i * 37, head + magic);
        }
        // A set without a common window first: refused, form reset.
        const QString noise = SampleFolder("noise");
        QStringList noisy;
        for (int i = 0; i < 10; ++i) {
            QByteArray head(16, '\0');
            for (int k = 0; k < 16; ++k)
                head[k] = char(i * 16 + k + 1);
            noisy << WriteSample(noise, QStringLiteral("n%1.qmf").arg(i), 300, head);
        }
        samples->OnDroppedList(noisy);
        samples->NextButton->click();
        AddHeaderAdvancedWdgt_NextNew* next = samples->NextPage();
        QVERIFY(next->isVisible());
        next->lineEdit->setText("64");
        AgTest::AnswerModals(nullptr);
        next->AddFileButton->click();
        AgTest::ClearModalAnswers();
        QCOMPARE(AddTypeMessages::LastMessage(), QStringLiteral("No Signature Found"));
        QCOMPARE(next->lineEdit->text(), QStringLiteral("5"));
        QCOMPARE(ReadAll(m_db), m_original);

        // Back, start over with the good samples.
        next->BackButton->click();
        QVERIFY(samples->isVisible());
        samples->OnReset();
        samples->OnDroppedList(paths);
        QCOMPARE(samples->Samples().size(), 10);
        samples->NextButton->click();
        next->GroupComboBox->setCurrentIndex(1); // Audio
        next->lineEdit->setText("64");
        next->comboBox->setCurrentIndex(0); // KB
        AgTest::AnswerModals(nullptr);
        next->AddFileButton->click();
        AgTest::ClearModalAnswers();
        QVERIFY2(AddTypeMessages::LastMessage().startsWith(QStringLiteral("New Header Added Successfully.")),
                 qPrintable(AddTypeMessages::LastMessage()));

        // The selection tab, the Audio group open with the new type.
        QVERIFY(page.SelectFileTypeButton->isChecked());
        QVERIFY(page.FileFormatFrame->isVisible());
        SelectFileTypeWidget* select = page.SelectTab();
        QTableWidget* audio = select->Table(Audio);
        QVERIFY(audio->isVisible());
        QVERIFY(!select->Table(Photo)->isVisible());
        const int row = RowOf(audio, 272);
        QVERIFY(row >= 0);
        QCOMPARE(audio->item(row, kNameColumn)->text(), QStringLiteral("qmf File"));
        QCOMPARE(audio->item(row, kSizeColumn)->text(), QStringLiteral("64"));
        const FileTypeRecord* learned = FileTypeById(gApp, 272);
        QVERIFY(learned);
        QCOMPARE(learned->dwSignatureOffset, 4u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(learned->bySignature), learned->bSignatureLength), magic);
        QVERIFY(LookupFinds(272, magic, 4));
        ClickCheck(audio, row);
        QVERIFY(!LookupFinds(272, magic, 4));

        // Back to the add tab: sample files again, with an empty list.
        page.AddFileTypeButton->click();
        QVERIFY(samples->Samples().isEmpty());
        QVERIFY(add->DonotKnowRadioButton->isChecked());
        // The page's next arrival shows the selection tab.
        page.ResetToSelectTab();
        QVERIFY(page.SelectFileTypeButton->isChecked());
        QVERIFY(!page.AddFileTypeButton->isChecked());
    }

    // With a shipped language's catalogue installed, the page's tabs, the add
    // tab's choices, the manual form's fields and its group and unit boxes are
    // in that language, each looked up in the class that names it.
    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"DE", "FR", "ES", "IT", "DU", "BR", "JA", "CN", "KO", "HI"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        const QString qm = AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(language);
        QVERIFY2(translator.load(qm), qPrintable(qm));
        // A word may read the same in a language ("Video"); an entry missing
        // from the catalogue reads empty.
        auto translated = [&](const char* context, const char* text) {
            const QString t = translator.translate(context, text);
            return t.isEmpty() ? QStringLiteral("(%1 missing)").arg(QLatin1String(text)) : t;
        };
        QCoreApplication::installTranslator(&translator);
        WriteMixedDatabase(kProductZudevOrorudod);
        RawFileFormatsWdgt page;
        QCOMPARE(page.SelectFileTypeButton->text(), translated("RawFileFormatsWdgt", "Select File Type"));
        QCOMPARE(page.AddFileTypeButton->text(), translated("RawFileFormatsWdgt", "Add File Type"));
        QVERIFY(page.SelectFileTypeButton->text() != QLatin1String("Select File Type"));
        QCOMPARE(page.AddTab()->DonotKnowRadioButton->text(),
                 translated("AddFileTypeWdgt", "Add file type using sample files"));
        QCOMPARE(page.AddTab()->KnowRadioButton->text(), translated("AddFileTypeWdgt", "Add file type manually"));
        ManuallyAddHeaderWdgtNew form;
        QCOMPARE(form.AddFileButton->text(), translated("ManuallyAddHeaderNew", "Add"));
        QCOMPARE(form.GroupComboBox->itemText(0), translated("ManuallyAddHeaderNew", "Photos"));
        QCOMPARE(form.GroupComboBox->itemText(2), translated("ManuallyAddHeaderNew", "Video"));
        // The units stay as they are in every language.
        QCOMPARE(form.SizeComboBox->itemText(1), QStringLiteral("MB"));
        AddHeaderAdvancedWdgt_NextNew groups;
        QCOMPARE(groups.BackButton->text(), translated("AdvancedAddHeaderNextNew", "Back"));
        // A built-in type's kind reads in the language, its maker's name and
        // bracketed qualifier kept; a type the user named keeps its name.
        FreeFileTypeLists();
        FileTypeRecord arri = MakeType(265, kPhotos, 0, QByteArray("ARRI"), "ARI", "ARRI Raw Image");
        FileTypeRecord canon = MakeType(270, kPhotos, 0, QByteArray("CR3x"), "CR3", "Canon Raw Image (CR3)");
        FileTypeRecord mine = UserType(280, "My Raw Image");
        WriteDatabase({arri, canon, mine}, kProductZudevOrorudod);
        SelectFileTypeWidget select;
        const QString pattern = translated("FileTypeKinds", "%1 Raw Image");
        QVERIFY2(pattern != QLatin1String("%1 Raw Image"), qPrintable(pattern));
        const QStringList names = ColumnTexts(select.Table(Photo), kNameColumn);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(names.contains(pattern.arg(QLatin1String("ARRI"))), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY2(names.contains(pattern.arg(QLatin1String("Canon")) + QStringLiteral(" (CR3)")),
                 qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY(names.contains(QStringLiteral("My Raw Image")));
    }

    // The drop-down rows of the manual form's and the group-and-size page's
    // combos are 20 pixels times the scale, as every other combo's are.
    void comboPopupRows_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("height");
        QTest::newRow("1.0 Light") << 1.0f << 1 << 20;
        QTest::newRow("1.0 Vibrant") << 1.0f << 3 << 20;
        QTest::newRow("1.5 Dark") << 1.5f << 2 << 30;
    }
    void comboPopupRows()
    {
        QFETCH(float, scale);
        QFETCH(int, theme);
        QFETCH(int, height);
        gApp.fScaleFactor = scale;
        gApp.nThemeCode = uint8_t(theme);
        gApp.nProductCode = kProductZudevOrorudod;
        ManuallyAddHeaderWdgtNew form;
        AddHeaderAdvancedWdgt_NextNew groups;
        const struct {
            const char* name;
            QWidget* page;
            QComboBox* combo;
        } combos[] = {{"manual group", &form, form.GroupComboBox},
                      {"manual size", &form, form.SizeComboBox},
                      {"group-and-size group", &groups, groups.GroupComboBox},
                      {"group-and-size size", &groups, groups.comboBox}};
        for (const auto& c : combos) {
            c.page->show();
            QVERIFY(QTest::qWaitForWindowExposed(c.page));
            QVERIFY2(c.combo->count() > 1, c.name);
            c.combo->showPopup();
            QAbstractItemView* view = c.combo->view();
            QVERIFY2(view->isVisible(), c.name);
            for (int row = 0; row < c.combo->count(); ++row)
                QVERIFY2(view->visualRect(view->model()->index(row, 0)).height() == height,
                         qPrintable(QStringLiteral("%1 row %2: %3").arg(QLatin1String(c.name)).arg(row).arg(
                             view->visualRect(view->model()->index(row, 0)).height())));
            c.combo->hidePopup();
        }
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
    }
};

} // namespace tst_filetype_pages

QTEST_MAIN(tst_filetype_pages::TestFileTypePages)
#include "tst_filetype_pages.moc"
