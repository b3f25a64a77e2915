/*
 * Keeps a list of virtual-machine image files, added one at a time or found by a search thread,
 * and hands the selected one on for opening. Each row carries the type number and the unpadded
 * path in hidden columns, which the Remove and Mount logic reads instead of the visible texts. A
 * search runs from OnFindVirtualImages through the thread's signals: OnProcessStart locks the
 * buttons, OnSearchPath and OnVMImageFound report progress, OnProcessFinish unlocks them. Stopping
 * goes through the shared flag gApp.bStopScan. SearchRunning tells the page's host when to switch
 * the action bar.
 */
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/main/ToolPageLook.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/main/FindInfoDialog.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

using toolpage::Px;
using toolpage::Roboto;

// Dialogs are placed by the top-level window's rectangle, which is in screen coordinates; the
// geometry of an embedded page is relative to its parent.
QRect Around(QWidget* w) { return w->window() ? w->window()->geometry() : w->geometry(); }

} // namespace

VirtualMachineWindow::VirtualMachineWindow(QWidget* parent) : QMainWindow(parent)
{
    toolpage::SetUpWindow(this, QStringLiteral("VirtualMachineWidget"), [this] { CreateWidgets(); });
}

VirtualMachineWindow::~VirtualMachineWindow()
{
    // A search still walking ends before the page's widgets go.
    m_thread.disconnect(this);
    // Destroying a running QThread ends the program, so the stop flag is raised and the destructor
    // blocks until the thread has returned. The signals were disconnected first, so no slot is
    // called on a page that is being taken apart.
    if (m_thread.isRunning()) {
        gApp.bStopScan = 1;
        m_thread.wait();
    }
}

// Creates all widgets before the connections and the style calls at the end, since those use the
// widgets without a null test.
void VirtualMachineWindow::CreateWidgets()
{
    m_pTitleLabel = toolpage::NewTitleLabel();
    m_pDescriptionLabel = new QLabel;
    m_pDescriptionLabel->setFont(Roboto(10));
    m_pDescriptionLabel->setWordWrap(true);
    m_pDescriptionLabel->setFixedHeight(Px(30));
    m_pFolderLabel = new QLabel;
    m_pFolderLabel->setFont(Roboto(10));
    m_pProgressLabel = new QLabel;
    m_pProgressLabel->setFont(Roboto(10));
    m_pProgressLabel->setStyleSheet(QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}"));
    for (QLabel* l : {m_pTitleLabel, m_pDescriptionLabel, m_pFolderLabel, m_pProgressLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);

    m_pList = new QTreeWidget;
    m_pList->setObjectName(QStringLiteral("VirtualImageList"));
    // Name, type number, size, path, type text and location, in the order of the header labels in
    // Retranslate. The type number and the location are hidden below.
    m_pList->setColumnCount(6);
    m_pList->setFrameShape(QFrame::NoFrame);
    m_pList->setUniformRowHeights(true);
    m_pList->setFont(Roboto(10));
    m_pList->setTextElideMode(Qt::ElideMiddle);
    m_pList->setMinimumWidth(Px(255));
    m_pList->setFocusPolicy(Qt::StrongFocus);
    m_pList->setRootIsDecorated(false);
    m_pList->setIconSize(QSize(Px(26), Px(26)));
    m_pList->header()->setStretchLastSection(true);
    m_pList->header()->setCascadingSectionResizes(false);
    m_pList->setColumnWidth(kName, Px(290));
    m_pList->setColumnWidth(kSize, Px(100));
    m_pList->setColumnWidth(kPath, Px(200));
    m_pList->setColumnWidth(kTypeText, Px(120));
    m_pList->setColumnHidden(kType, true);
    m_pList->setColumnHidden(kLocation, true);

    // Picture buttons: Add and Remove show their theme's pictures, Find VM
    // Image a picture beside its text.
    m_pAddButton = new QPushButton;
    m_pAddButton->setObjectName(QStringLiteral("AddImageButton"));
    m_pRemoveButton = new QPushButton;
    m_pRemoveButton->setObjectName(QStringLiteral("RemoveImageButton"));
    for (QPushButton* b : {m_pAddButton, m_pRemoveButton}) {
        b->setFixedSize(Px(26), Px(26));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus); // Tab stops: an image is added or removed by the keyboard too
    }
    // Nothing can be removed at first; OnImageClicked enables the button once a row of a known
    // type is chosen.
    m_pRemoveButton->setEnabled(false);
    // This button shows its picture and text through two labels of its own, so font, colour and
    // picture are set on these and not on the button.
    m_pFindButton = new CustomVMFindButton;
    m_pFindButton->setObjectName(QStringLiteral("FindVmImageButton"));
    m_pFindButton->m_pTextLabel->setFont(Roboto(10));
    m_pFindButton->setCursor(Qt::PointingHandCursor);
    // Folder and progress labels appear only for the length of a search: OnProcessStart shows them
    // and OnProcessFinish hides them.
    m_pFolderLabel->hide();
    m_pProgressLabel->hide();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(Px(4));
    buttons->addWidget(m_pAddButton);
    buttons->addWidget(m_pRemoveButton);
    buttons->addStretch(1);
    auto* info = new QHBoxLayout;
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(Px(10));
    info->addWidget(m_pFolderLabel);
    info->addWidget(m_pProgressLabel, 1);
    auto* column = new QGridLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setRowMinimumHeight(0, Px(30));
    column->addWidget(m_pTitleLabel, 1, 0, Qt::AlignLeft);
    column->setRowMinimumHeight(2, Px(30));
    column->addWidget(m_pDescriptionLabel, 3, 0);
    column->setRowMinimumHeight(4, Px(10));
    column->addWidget(m_pList, 5, 0);
    column->setRowStretch(5, 1);
    column->setRowMinimumHeight(6, 3);
    column->addLayout(buttons, 7, 0);
    column->setRowMinimumHeight(8, Px(20));
    column->addLayout(info, 9, 0);
    column->setRowMinimumHeight(10, Px(30));
    column->addWidget(m_pFindButton, 11, 0, Qt::AlignLeft);
    column->setRowMinimumHeight(12, Px(40));
    m_pSpacerLabel = pageframe::Frame(this, column, {}, toolpage::kFrame).spacer;

    connect(m_pAddButton, &QPushButton::clicked, this, &VirtualMachineWindow::OnAdd);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &VirtualMachineWindow::OnRemove);
    connect(m_pFindButton, &QPushButton::clicked, this, &VirtualMachineWindow::OnFindVirtualImages);
    connect(m_pList, &QTreeWidget::itemClicked, this, &VirtualMachineWindow::OnImageClicked);
    connect(m_pList->header(), &QHeaderView::sectionPressed, this, &VirtualMachineWindow::OnMousePressed);
    // The thread emits these from its own run, while the page lives in the GUI thread. Qt's
    // default connection then queues the calls, so the slots may touch widgets. A direct
    // connection would run them in the search thread.
    connect(&m_thread, &FindVMThread::ProcessStart, this, &VirtualMachineWindow::OnProcessStart);
    connect(&m_thread, &FindVMThread::ProcessFinish, this, &VirtualMachineWindow::OnProcessFinish);
    connect(&m_thread, &FindVMThread::SearchFilePath, this, &VirtualMachineWindow::OnSearchPath);
    connect(&m_thread, &FindVMThread::FoundVMImagePath, this, &VirtualMachineWindow::OnVMImageFound);
    Retranslate();
    ApplyPalette();
    ApplyButtonStyle();
    ApplyTreeStyle();
    ApplyImages();
}

// Runs at creation and on each language change. Rows already listed keep their texts, as these
// come from the file and from fixed names.
void VirtualMachineWindow::Retranslate()
{
    setWindowTitle(QString());
    m_pTitleLabel->setText(tr("Virtual Machine Recovery"));
    m_pDescriptionLabel->setText(tr("Select the virtual machine image (VMDK, VDI, VHD, VHDX) to recover data."));
    m_pAddButton->setToolTip(tr("Add an image to the list"));
    m_pAddButton->setAccessibleName(tr("Add an image to the list"));
    m_pRemoveButton->setToolTip(tr("Remove an image from the list"));
    m_pRemoveButton->setAccessibleName(tr("Remove an image from the list"));
    m_pFindButton->m_pTextLabel->setText(tr("Find VM Image"));
    m_pFindButton->setAccessibleName(tr("Find VM Image"));
    // The button's width depends on the language, so it is set again together with the text.
    ApplyFindButtonSize();
    // One label per column in the order of the column numbers; a label out of place would head the
    // wrong data.
    m_pList->setHeaderLabels({QStringLiteral("       ") + tr("Name"), tr("ID"), QStringLiteral("    ") + tr("Size"),
                              QStringLiteral("    ") + tr("Path"), QStringLiteral("    ") + tr("Type"),
                              QStringLiteral("ImageLocation")});
    m_pList->setAccessibleName(tr("Virtual machine images"));
    // What the hidden columns hold, for assistive technology.
    m_pList->headerItem()->setData(kType, Qt::AccessibleTextRole, tr("Image type"));
    m_pList->headerItem()->setData(kLocation, Qt::AccessibleTextRole, tr("Image path"));
}

void VirtualMachineWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// Theme 1 gets dark text, with the title a shade lighter than the black of the other labels. All
// other codes, unknown ones included, get white.
void VirtualMachineWindow::ApplyPalette()
{
    const bool light = gApp.nThemeCode == 1;
    const auto paint = toolpage::SetLabelColour;
    paint(m_pTitleLabel, light ? QColor(19, 19, 19) : QColor(255, 255, 255));
    for (QLabel* l : {m_pDescriptionLabel, m_pFolderLabel, m_pProgressLabel})
        paint(l, light ? QColor(0, 0, 0) : QColor(255, 255, 255));
}

void VirtualMachineWindow::ApplyFindButtonSize()
{
    // French and Italian get 280 units, the other languages 200, before scaling.
    m_pFindButton->setFixedSize(Px(gApp.bLangFR || gApp.bLangIT ? 280 : 200), Px(30));
}

// Builds the sheet of a picture button from the theme and the picture's base name. Theme 2 with
// "Add" gives :/images/Res/Dark/img_Add_VM.png and, for hover and pressed, img_AddHover_VM.png;
// theme 1 gives img_Add.png and img_AddHover.png in its Light folder. An unknown theme returns
// just the tooltip rule, so the button has no picture.
QString VirtualMachineWindow::PictureButtonSheet(int theme, const char* name)
{
    const char* folder = theme == 3 ? "Rainbow" : theme == 2 ? "Dark" : theme == 1 ? "Light" : nullptr;
    const QString tip = QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    if (!folder)
        return tip;
    // The Light theme draws the plain pictures, the others their own.
    const QString suffix = theme == 1 ? QString() : QStringLiteral("_VM");
    const QString base = QStringLiteral(":/images/Res/%1/img_%2").arg(QLatin1String(folder), QLatin1String(name));
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px; border-radius: 0px;"
                          "border-image: url(%1%2.png);}"
                          "QPushButton:hover,QPushButton:pressed{border-image: url(%1Hover%2.png);}")
               .arg(base, suffix)
           + tip;
}

void VirtualMachineWindow::ApplyButtonStyle()
{
    m_pAddButton->setStyleSheet(PictureButtonSheet(gApp.nThemeCode, "Add"));
    m_pRemoveButton->setStyleSheet(PictureButtonSheet(gApp.nThemeCode, "Remove"));
    m_pFindButton->setStyleSheet(QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;}"));
}

// The Find button's style sheet holds no picture, so a theme change has to reload it here. An
// unknown theme clears the label, which would otherwise keep the former theme's picture.
void VirtualMachineWindow::ApplyImages()
{
    const char* folder = gApp.nThemeCode == 3 ? "Rainbow" : gApp.nThemeCode == 2 ? "Dark" : gApp.nThemeCode == 1 ? "Light" : nullptr;
    if (folder)
        m_pFindButton->m_pImageLabel->setPixmap(QPixmap(QStringLiteral(":/images/Res/%1/img_VMFind.png").arg(QLatin1String(folder))));
    else
        m_pFindButton->m_pImageLabel->clear();
    m_pFindButton->m_pImageLabel->setScaledContents(true);
    toolpage::SetLabelColour(m_pFindButton->m_pTextLabel, gApp.nThemeCode == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255));
}

void VirtualMachineWindow::ApplyTreeStyle()
{
    m_pList->setStyleSheet(toolpage::ListSheet());
    m_pList->setAlternatingRowColors(gApp.nThemeCode == 1 || gApp.nThemeCode == 2);
}

// An empty path stands for an unknown theme; both callers test for it before they make an icon.
QString VirtualMachineWindow::ItemIcon() const
{
    switch (gApp.nThemeCode) {
    case 3: return QStringLiteral(":/images/Res/Rainbow/img_VMSearchDrive.png");
    case 2: return QStringLiteral(":/images/Res/Dark/img_SearchDrive.png");
    case 1: return QStringLiteral(":/images/Res/Light/img_SearchDrive.png");
    default: return QString();
    }
}

// Rows take their icon when they are added, so after a theme change those already listed are gone
// through here. With no picture for the theme, an empty icon replaces the old one.
void VirtualMachineWindow::ApplyItemIcons()
{
    const QString icon = ItemIcon();
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        m_pList->topLevelItem(i)->setIcon(kName, icon.isEmpty() ? QIcon() : QIcon(icon));
}

QString VirtualMachineWindow::FormatSizeText(int64_t bytes)
{
    double value = 0;
    QString unit;
    if (bytes / (int64_t(1) << 30) != 0) {
        value = double(bytes) / double(int64_t(1) << 30);
        unit = tr(" GB");
    } else if (bytes / (int64_t(1) << 20) != 0) {
        value = double(bytes) / double(int64_t(1) << 20);
        unit = tr(" MB");
    } else {
        value = double(bytes) / 1024.0;
        unit = tr(" KB");
    }
    QString text = QString::number(value, 'g', 8);
    const int dot = text.indexOf(QLatin1Char('.'));
    // Keeps the point and up to two digits behind it. The std::min covers texts with fewer digits,
    // such as "1.5"; whole numbers have no point and stay as they are.
    if (dot >= 0)
        text.truncate(std::min(text.size(), dot + 3));
    return text + unit;
}

// Goes by the file name alone; the content is first looked at when the image is opened. The last
// dot counts and case does not: "disk.old.VHDX" is 4, "disk.vmdk.bak" is 0. The numbers are those
// of gApp.nVmImageType and also index the type texts in AddImageRow.
uint32_t VirtualMachineWindow::ImageTypeOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A name without a dot has no extension (the folder search agrees).
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    const QString ext = name.mid(dot + 1).toUpper();
    return ext == QLatin1String("VMDK")   ? 1
           : ext == QLatin1String("VDI")  ? 2
           : ext == QLatin1String("VHD")  ? 3
           : ext == QLatin1String("VHDX") ? 4
                                          : 0;
}

// Compares with the location column, since the visible path is padded with blanks. The match is
// exact, so two spellings of one path count as two images.
bool VirtualMachineWindow::IsImageListed(const QString& path) const
{
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->text(kLocation) == path)
            return true;
    return false;
}

// Appends a row for the path and returns it; the list owns the row. Duplicates are not checked
// here, so callers ask IsImageListed first. Neither selection nor button state is touched.
QTreeWidgetItem* VirtualMachineWindow::AddImageRow(const QString& path)
{
    m_pList->setIconSize(QSize(Px(26), Px(26)));
    auto* row = new QTreeWidgetItem(m_pList);
    const QFileInfo file(path);
    row->setText(kName, file.fileName());
    const QString icon = ItemIcon();
    if (!icon.isEmpty())
        row->setIcon(kName, QIcon(icon));
    // Indexed by the type number, so the order must follow ImageTypeOf. Entry 0 is a filler,
    // because type 0 does not reach the lookup.
    static const char* const kTypeTexts[] = {"", "   VMWare (VMDK)", "   VirtualBox (VDI)", "   VirtualPC (VHD)",
                                             "   Hyper-V (VHDX)"};
    // A file of unknown extension is still listed, but with an empty type cell, which later reads
    // as 0.
    if (const uint32_t type = ImageTypeOf(path)) {
        row->setText(kType, QString::number(type));
        row->setText(kTypeText, QLatin1String(kTypeTexts[type]));
    }
    // A file that no longer exists is listed with a size of 0 KB.
    row->setText(kSize, QStringLiteral("   ") + FormatSizeText(file.exists() ? file.size() : 0) + QLatin1Char(' '));
    row->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(kPath, QStringLiteral("   ") + path);
    // The path without padding: duplicate checks and mounting use this cell, not the visible one.
    row->setText(kLocation, path);
    for (int c : {int(kName), int(kSize), int(kPath), int(kTypeText)}) {
        row->setSizeHint(c, QSize(Px(32), Px(32)));
        row->setFont(c, Roboto(10));
    }
    return row;
}

// Asks for one file, through the replacement chooser if one is set, otherwise through the
// platform's dialog or the program's own. The new row becomes the selection, so it can be mounted
// at once.
void VirtualMachineWindow::OnAdd()
{
    QString path;
    if (m_fileChooser)
        path = m_fileChooser();
    else if (OwnFileDialog::PlatformDialogs())
        path = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath(),
                                            tr("VM Images(*.vmdk *.vdi *.vhd *.vhdx)"));
    else
        path = OwnFileDialog::OpenFileName(tr("Open File"), tr("VM Images(*.vmdk *.vdi *.vhd *.vhdx)"));
    RaiseOpenPopups();
    // An empty path means the dialog was cancelled. An image already listed is passed over without
    // a message, and the current selection stays.
    if (path.isEmpty() || IsImageListed(path))
        return;
    m_pList->clearSelection();
    QTreeWidgetItem* row = AddImageRow(path);
    row->setSelected(true);
    m_pList->setCurrentItem(row);
    m_pRemoveButton->setEnabled(false);
    // Selecting a row from code does not emit itemClicked, so the slot is called directly to set
    // the Remove button for the new row.
    OnImageClicked(row, 0);
}

void VirtualMachineWindow::OnImageClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // An empty type cell converts to 0, which leaves Remove disabled for that row.
    const uint32_t type = item->text(kType).toUInt();
    m_pRemoveButton->setEnabled(type >= 1 && type <= 4);
}

void VirtualMachineWindow::OnRemove()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting the item also takes it out of the tree. Just the list entry goes; the image file is
    // not touched.
    delete selected.first();
    if (m_pList->topLevelItemCount() == 0) {
        m_pRemoveButton->setEnabled(false);
        return;
    }
    // The tree may have moved the selection to a neighbouring row, so the Remove button is set
    // again for whichever row is selected now.
    const QList<QTreeWidgetItem*> rest = m_pList->selectedItems();
    if (!rest.isEmpty())
        OnImageClicked(rest.first(), 0);
}

// The check behind the Mount action: with no row selected it explains what to do and returns
// false, otherwise it hands the image on and returns true. The image is not opened here, so true
// says nothing about whether it is readable.
bool VirtualMachineWindow::MountSelectedImage()
{
    gApp.bSourceIsFile = 0;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty()) {
        ShowMediumMessage(kMessageIconInformation, tr("Select VM image"), tr("Select a listed VM image to mount."),
                          tr("Alternatively, click '+' to add a VM image to the list."), Around(this), this);
        return false;
    }
    const uint32_t type = selected.first()->text(kType).toUInt();
    // The type goes into the shared state and the path through the receiver. The type is set
    // first, because the partition page reads it from gApp when it opens the image.
    if (type >= 1 && type <= 4)
        gApp.nVmImageType = type;
    if (m_mount)
        m_mount(selected.first()->text(kLocation));
    return true;
}

// Gets the folder from the replacement chooser or from the dialog, then starts the thread. The
// list is not cleared, so results are added to the images already there.
void VirtualMachineWindow::OnFindVirtualImages()
{
    QString folder;
    if (m_folderChooser) {
        folder = m_folderChooser();
        RaiseOpenPopups();
        // A null string means cancelled, an empty one means confirmed without a folder; the latter
        // goes on to the message below.
        if (folder.isNull())
            return; // cancelled
    } else {
        FindInfoDialog dialog(PageTheme::CurrentPageId(), this);
        CenterWidgetInRect(&dialog, Around(this));
        const int answer = dialog.exec();
        if (answer != 1)
            return;
        RaiseOpenPopups();
        // Closing with result 1 is not enough: the Find button must also be the checked one,
        // otherwise the dialog counts as cancelled.
        if (!dialog.FindButton->isChecked())
            return; // Cancel
        folder = dialog.PathLineEdit->text();
    }
    // A path made of blanks counts as empty and is refused with a message before any thread
    // starts.
    folder = folder.trimmed();
    if (folder.isEmpty()) {
        ShowSmallMessage(kMessageIconInformation, tr("Select path"), tr("Select a path to search for VM image files."),
                         1, Around(this), this);
        return;
    }
    // Filled in while still hidden; OnProcessStart makes it visible once the search runs.
    m_pFolderLabel->setText(tr("Selected folder: ") + folder);
    m_thread.StartSearch(folder);
}

void VirtualMachineWindow::OnProcessStart()
{
    // Locked so that no second search starts and the list is not edited by hand while results come
    // in. The cast gives the braced list one common pointer type.
    for (QPushButton* b : {m_pAddButton, m_pRemoveButton, static_cast<QPushButton*>(m_pFindButton)})
        b->setEnabled(false);
    // Counts the images new to the list in this search; OnVMImageFound uses zero to recognise the
    // first one.
    m_nFoundCount = 0;
    m_pFolderLabel->show();
    m_pProgressLabel->show();
    // The host page answers by showing the gauge and the Stop button in the action bar.
    emit SearchRunning(true);
}

void VirtualMachineWindow::OnSearchPath(QString folder)
{
    const QString text = tr("Searching in: ") + folder;
    const QFontMetrics fm(m_pProgressLabel->font());
    // Long folder names are shortened at the right to the label's present width, and the full text
    // moves to the tooltip.
    if (fm.horizontalAdvance(text) > m_pProgressLabel->width()) {
        m_pProgressLabel->setText(fm.elidedText(text, Qt::ElideRight, m_pProgressLabel->width()));
        m_pProgressLabel->setToolTip(text);
    } else {
        m_pProgressLabel->setText(text);
    }
}

// Adds a found image unless it is listed already. The first new one takes over the selection;
// later ones are added without moving it, so the selection does not jump during the search. A
// duplicate is not counted, so the next new image can still be the first.
void VirtualMachineWindow::OnVMImageFound(QString path)
{
    if (IsImageListed(path))
        return;
    if (m_nFoundCount == 0)
        m_pList->clearSelection();
    QTreeWidgetItem* row = AddImageRow(path);
    OnImageClicked(row, 0);
    if (m_nFoundCount == 0) {
        row->setSelected(true);
        m_pList->setCurrentItem(row);
    }
    ++m_nFoundCount;
}

// Restores the page after a search, whether it ran through or was stopped. The message needs both
// a search that was not stopped and an empty list: if earlier images are listed, finding nothing
// new passes without a message.
void VirtualMachineWindow::OnProcessFinish(bool bStop)
{
    if (!bStop && m_pList->topLevelItemCount() == 0)
        ShowSmallMessage(kMessageIconInformation, tr("No VM Image Found"),
                         tr("No Virtual Machine Image found in the selected folder."), 1, Around(this), window());
    m_pFolderLabel->clear();
    m_pProgressLabel->clear();
    m_pFolderLabel->hide();
    m_pProgressLabel->hide();
    m_pAddButton->setEnabled(true);
    m_pFindButton->setEnabled(true);
    // Stays disabled even if a found row is selected; the next click on a row of a known type
    // enables it.
    m_pRemoveButton->setEnabled(false);
    emit SearchRunning(false);
}

void VirtualMachineWindow::OnStop()
{
    // The Stop button belongs to the action bar and not to this page, so a click counts only while
    // the page is visible and its own search runs.
    if (!isVisible() || !m_thread.isRunning())
        return;
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, this);
    box.setWindowTitle(tr("Abort Search"));
    box.textEdit->setHtml(QStringLiteral("<p><b>%1</b></p><p></p><p></p><p>%2</p>")
                              .arg(tr("Search process cannot be resumed from the current stage.").toHtmlEscaped(),
                                   tr("Do you wish to abort the process?").toHtmlEscaped()));
    // Proceed and Cancel are hidden where the box has them, as the question is answered with Yes
    // or No.
    if (box.ProceedButton)
        box.ProceedButton->hide();
    if (box.CancelButton)
        box.CancelButton->hide();
    const QRect around = Around(this);
    box.move(around.center() - QPoint(box.width() / 2, box.height() / 2));
    // The search goes on behind the question. The stop flag is raised only if the box was accepted
    // and Yes is the checked button; closing the box in another way lets the search continue. The
    // page is restored later, when the thread reports its end to OnProcessFinish.
    if (box.exec() == QDialog::Accepted && box.YesButton && box.YesButton->isChecked())
        gApp.bStopScan = 1;
}

void VirtualMachineWindow::OnMousePressed() { RaiseOpenPopups(); }

#include "moc_VirtualMachineWindow.cpp"
