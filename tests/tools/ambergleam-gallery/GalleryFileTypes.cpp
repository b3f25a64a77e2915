// The raw file-format page (page 8): the selection tab with a group and a
// size editor open (photo and data builds), the add tab, the manual form
// with the message of a bad header beside it, the sample list and the
// group-and-size step. The file-type database is a copy of the one built
// beside the executables, with two types of the user's own added, so that
// remove cells show.
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeEditor.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/filetypes/AddTypePages.h"
#include "recovery/ui/filetypes/FileTypePageTables.h"
#include "recovery/ui/filetypes/RawFileFormatsWdgt.h"
#include "recovery/ui/filetypes/SelectFileTypeWidget.h"
#include "recovery/ui/widgets/CustomAddFileListWidget.h"
#include "recovery/ui/widgets/EditSizeWidget.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

QColor TypesPageFace()
{
    switch (gApp.nThemeCode) {
    case 1: return QColor(0xF6, 0xF7, 0xF9);
    case 2: return QColor(0x3A, 0x3A, 0x3A);
    default: return QColor(0x77, 0x89, 0xB7);
    }
}

// The database copy, made once per run; every page loads it anew.
void LoadGalleryTypes(uint8_t productCode)
{
    static QTemporaryDir dir;
    static bool made = false;
    const QString path = dir.path() + QStringLiteral("/HeaderFile64.cfg");
    gApp.nProductCode = productCode;
    if (!made) {
        made = true;
        QFile::copy(QStringLiteral(AG_GALLERY_BIN_DIR "/HeaderFile64.cfg"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        gApp.strHeaderFilePath = path;
        LoadFileTypeSignatures(gApp);
        AddFileTypeByHand(gApp, {"Studio take", "stk", 5, "40", true, "53 54 4b 21", "0"});
        AddFileTypeByHand(gApp, {"Lab scan", "lsc", 6, "12", true, "4c 53 43 00 01", "4"});
    }
    gApp.strHeaderFilePath = path;
    LoadFileTypeSignatures(gApp);
}

// The main window gives the page at least its own size and the height its
// layout asks for.
void FitHost(QWidget* host, RawFileFormatsWdgt* page)
{
    const QSize window(int(1050 * gApp.fScaleFactor), int(553 * gApp.fScaleFactor));
    host->setMinimumSize(page->centralWidget()->layout()->minimumSize().expandedTo(window));
}

std::unique_ptr<QWidget> FramedHost(QWidget** inner)
{
    auto host = std::make_unique<QFrame>();
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, TypesPageFace());
    host->setPalette(palette);
    host->setAutoFillBackground(true);
    auto* grid = new QGridLayout(host.get());
    grid->setContentsMargins(0, 0, 0, 0);
    *inner = host.get();
    return host;
}

int RowOfId(QTableWidget* table, int id)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, FileTypePageTables::kIdColumn)->text().toInt() == id)
            return r;
    return -1;
}

std::unique_ptr<QWidget> SelectTab(uint8_t productCode)
{
    LoadGalleryTypes(productCode);
    QWidget* inner = nullptr;
    auto host = FramedHost(&inner);
    auto* page = new RawFileFormatsWdgt(inner);
    page->setWindowFlags(Qt::Widget);
    static_cast<QGridLayout*>(inner->layout())->addWidget(page, 0, 0);
    FitHost(host.get(), page);
    SelectFileTypeWidget* tab = page->SelectTab();
    // The photo build: the Audio group with the user's own type, its size
    // editor open. The data build: its Photo group with a size-limited type's
    // editor open.
    const int group = productCode == kProductZudevOrorudod ? FileTypePageTables::Audio : FileTypePageTables::Photo;
    if (group == FileTypePageTables::Audio)
        tab->OnAudioButtonClicked();
    QTableWidget* table = tab->Table(group);
    const int id = productCode == kProductZudevOrorudod ? 272 : 21;
    const int row = RowOfId(table, id);
    if (row >= 0) {
        tab->ItemClicked(char(productCode == kProductZudevOrorudod ? 5 : 6), ushort(id));
        table->selectRow(row);
        table->scrollToItem(table->item(row, 0), QAbstractItemView::PositionAtCenter);
    }
    gApp.nProductCode = kProductZudevOrorudod;
    return host;
}

std::unique_ptr<QWidget> AddTab(int step)
{
    LoadGalleryTypes(kProductZudevOrorudod);
    QWidget* inner = nullptr;
    auto host = FramedHost(&inner);
    auto* page = new RawFileFormatsWdgt(inner);
    page->setWindowFlags(Qt::Widget);
    static_cast<QGridLayout*>(inner->layout())->addWidget(page, 0, 0);
    FitHost(host.get(), page);
    page->OnAddFileTypeClicked();
    AddFileTypeWidget* add = page->AddTab();
    AddHeaderAdvancedWdgtNew* samples = add->SamplePage();
    if (step == 1) {
        // A few samples collected.
        for (const char* name : {"scan01.lsc", "scan02.lsc", "scan03.lsc", "holiday-2021-scan04.lsc"})
            samples->EnterItemInListWidget(QString::fromLatin1(name));
        samples->DropPicture()->hide();
        samples->SampleList()->show();
    } else if (step == 2) {
        samples->OnNextClicked();
    } else if (step == 3) {
        add->KnowRadioButton->click();
        ManuallyAddHeaderWdgtNew* manual = add->ManualPage();
        manual->SoftwareNameLineEdit->setText(QStringLiteral("Lab scan"));
        manual->FileExtensionLineEdit->setText(QStringLiteral("lsc"));
        manual->MaxFileSizeLineEdit->setText(QStringLiteral("12"));
        manual->HeaderLineEdit->setText(QStringLiteral("4c 5 43"));
        manual->AtOffsetLineEdit->setText(QStringLiteral("4"));
        // The refusal the form's Add gives, in its box beside the page.
        const FileTypeEditResult refusal = AddFileTypeByHand(gApp, {"Lab scan", "lsc", 6, "12", false, "4c 5 43", "4"});
        auto* box = new ExtendedSmallMessageDlg(0, kMessageIconInformation, inner);
        box->setWindowFlags(Qt::Widget);
        FillSmallMessage(*box, QCoreApplication::translate("AddFileTypeWidget", "Add File Type"), refusal.message, 2);
        box->adjustSize();
        const int left = host->minimumWidth();
        box->move(left, (host->minimumHeight() - box->height()) / 2);
        host->setMinimumWidth(left + box->width() + int(20 * gApp.fScaleFactor));
    }
    return host;
}

static const GalleryPageList kFileTypesPages({
    {"raw-formats-select", [](const GalleryContext&) { return SelectTab(kProductZudevOrorudod); }},
    {"raw-formats-select-data-recovery", [](const GalleryContext&) { return SelectTab(kProductDataRecovery); }},
    {"raw-formats-add", [](const GalleryContext&) { return AddTab(0); }},
    {"raw-formats-samples", [](const GalleryContext&) { return AddTab(1); }},
    {"raw-formats-group-size", [](const GalleryContext&) { return AddTab(2); }},
    {"raw-formats-manual-error", [](const GalleryContext&) { return AddTab(3); }},
});

} // namespace
