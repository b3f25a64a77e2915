#include "photo_repair/app/BrowseRepairDlg.h"

#include "photo_repair/app/FormBuilder.h"
#include "photo_repair/app/Languages.h"
#include "photo_repair/app/MenusToolbar.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/RepairRun.h"

#include "platform/TempFolder.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace fennolite {

namespace {

const char* const kSuffixes[] = {"jpg", "jpeg", "nrw", "raw",  "cr2", "cr3", "bay",  "srw",
                                 "arw", "dng",  "erf", "mrw",  "nef", "orf", "pef",  "rw2",
                                 "sr2", "srf",  "raf", "tiff", "tif", "crw", "heic", "heif"};

// A picture-less stand-in for the toolbar's icon buttons: a short text.
QPushButton* BrowseRepairDlgToolButton(QWidget* parent, const char* name, const QString& glyph, const QString& accessible)
{
    auto* b = new QPushButton(glyph, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(accessible);
    b->setToolTip(accessible);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("QPushButton{border:none;color:#2f6f45;font-weight:bold;}"
                                    "QPushButton:hover{color:#0a7d28;background:#e7f3ea;}"));
    return b;
}

} // namespace

QString PhotoFileFilter()
{
    // Shown as the user reads it; the dialog (repair::kFileDialogOptions)
    // matches any letter case.
    QStringList patterns;
    for (const char* suffix : kSuffixes)
        patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return QObject::tr("Images") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

BrowseRepairDlg::BrowseRepairDlg(float windowScale, const QString& languageCode, QWidget* parent)
    : QDialog(parent), m_scale(windowScale), m_languageCode(languageCode)
{
    InitPictures();
    setObjectName(QStringLiteral("Q_Dialog"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
    // Where the frame's background picture does not reach (it keeps its
    // proportions), the window's own white shows.
    setStyleSheet(QStringLiteral("QDialog#Q_Dialog{background:white;}") + repair::FocusSheet());
    g_pMainWindow = this;
    g_fWindowScale = m_scale;
    workFolder = platform::PrivateTempDir() + QStringLiteral("/RepairedFiles");

    choosePhotos = [](QWidget* w) {
        return QFileDialog::getOpenFileNames(w, tr("Select Images"), QString(), PhotoFileFilter(), nullptr,
                                             repair::kFileDialogOptions);
    };
    ask = [this](const QString& title, const QString& text, bool question) {
        if (question) {
            CloseApplicationDlg dlg(m_scale, this);
            dlg.label_2->setText(text);
            repair::CenterWidgetInRect(&dlg, geometry());
            return dlg.Ask();
        }
        repairFinishDialog box(m_scale, m_languageCode, this);
        box.ShowMessage(title, text);
        box.UseInformationIcon(); // a notice, not a finished repair
        repair::CenterWidgetInRect(&box, geometry());
        box.exec();
        return false;
    };

    SetupStartPage();
    MoreToolsBtn = BrowseRepairDlgToolButton(frame, "MoreToolsBtn", QStringLiteral("\u22ee"), QString());

    photoList = new repair::MyTreeWidget(frame);
    photoList->setObjectName(QStringLiteral("photoList"));
    photoList->setColumnCount(0);
    photoList->setGeometry(Scale(22, m_scale), Scale(220, m_scale), Scale(805, m_scale), Scale(300, m_scale));
    photoList->setFrameShape(QFrame::NoFrame);

    addFileButton = new QPushButton(photoList);
    addFileButton->setObjectName(QStringLiteral("addFileButton"));
    addFileButton->setFlat(true);
    // The mouse's way to Add, over the empty list. A tree's accessible
    // children are its cells only, so a screen reader never learns of a
    // button inside it: the keyboard would land on it unannounced. It takes
    // no focus; Tab goes from the list on to Add.
    addFileButton->setFocusPolicy(Qt::NoFocus);
    RetranslateStartPage();
    SetAddFileImages();
    addFileButton->setGeometry(Scale(319, m_scale), Scale(80, m_scale), Scale(141, m_scale), Scale(141, m_scale));

    label_2->hide();
    checkBox1->hide();
    label_2->setEnabled(false);
    RemovFileBtnN->setEnabled(false);
    StartRepairFilesBtnN->hide();
    StartRepairFilesBtnN->setEnabled(false);

    ApplyStyleSheets();
    ApplyLanguageGeometry();
    Add_FilesmainString->lower(); // its box reaches under the Add button
    // The empty list reaches 10 pixels over the Add and Remove buttons.
    AddFilesBtnN->raise();
    RemovFileBtnN->raise();
    SetStartPageFocusOrder();

    connect(AddFilesBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::AddFilesProcess);
    connect(addFileButton, &QPushButton::clicked, this, &BrowseRepairDlg::AddFilesProcess);
    connect(RemovFileBtnN, &QPushButton::clicked, this, &BrowseRepairDlg::RemoveFrmListProcess);
    connect(checkBox1, &QCheckBox::stateChanged, this, &BrowseRepairDlg::OnSelectAll);
    connect(photoList, &QTreeWidget::itemClicked, this, &BrowseRepairDlg::OnRepairItemClicked);
    connect(CloseBtn, &QPushButton::clicked, this, &BrowseRepairDlg::CloseApplication);
    connect(MinimiseBtn, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(AbutBtn, &QPushButton::clicked, this, &BrowseRepairDlg::aboutRequested);
    connect(UpdateBtn, &QPushButton::clicked, this, &BrowseRepairDlg::updateRequested);

    repairPage = new RepairPage(this, m_scale);
    repairRun = new RepairRun(this, repairPage);
    menus = new MenusToolbar(this, repairPage, LanguageSwitcher::Instance());
    ApplyStyleSheets(); // now the results screen's widgets too
}

void BrowseRepairDlg::SetLanguageCode(const QString& code)
{
    m_languageCode = code;
    RetranslateStartPage();
    ApplyLanguageGeometry();
    SetAddFileImages();
}

BrowseRepairDlg::~BrowseRepairDlg()
{
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

void BrowseRepairDlg::ApplyLanguageGeometry()
{
    setFixedSize(MainWindowSize(m_scale));
    for (const GeoRow& row : MainWindowGeometry(m_languageCode)) {
        QWidget* w =
            qstrcmp(row.widget, "frame") == 0 ? frame : frame->findChild<QWidget*>(QString::fromLatin1(row.widget));
        if (!w)
            continue; // a widget of the results screen, not built yet
        QRect r = ScaleRect(row, m_scale);
        // The caption beside the Select All box has room to its right: it
        // takes the width of its text in the font we ship.
        if (w == label_2)
            r.setWidth(qMax(r.width(), label_2->sizeHint().width()));
        w->setGeometry(r);
        w->setFixedSize(r.size());
    }
}

void BrowseRepairDlg::SetupColumns()
{
    m_columnsReady = true;
    photoList->setColumnCount(9);
    photoList->setGeometry(Scale(22, m_scale), Scale(250, m_scale), Scale(805, m_scale), Scale(252, m_scale));
    photoList->setHeaderLabels({QString(), QString(), QString(), QStringLiteral("FileID"), QStringLiteral("ParentID"),
                                QStringLiteral("Status"), QStringLiteral("TemporaryPath"), QString(), QString()});
    repair::SetFileListLooks(photoList, {3, 4, 5, 6});
    photoList->setFont(FormFont(10));
    ApplyColumnTexts();
}

void BrowseRepairDlg::ApplyColumnTexts()
{
    QTreeWidgetItem* header = photoList->headerItem();
    header->setText(0, tr(" File Name"));
    header->setText(1, tr(" Path"));
    header->setText(2, tr(" Size (KB)"));
    header->setText(7, tr(" Modified Date"));
    header->setText(8, tr(" Created Date"));
    static const QStringList kWide = {QStringLiteral("IT"), QStringLiteral("ES"), QStringLiteral("CN"),
                                      QStringLiteral("DU"), QStringLiteral("HI"), QStringLiteral("BR")};
    const int sizeWidth = kWide.contains(m_languageCode) ? 110 : 70;
    const int widths[9] = {150, 150, sizeWidth, 0, 0, 0, 0, 165, 165};
    // The table's widths were measured with a narrower font than the one we
    // ship: the size and date columns grow to their header and to a date
    // of the widest month and day names, so neither is cut off.
    const QFontMetrics cells(photoList->font());
    const QFontMetrics heads(photoList->header()->font());
    int dateWidth = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 7; ++day)
            dateWidth =
                qMax(dateWidth,
                     cells.horizontalAdvance(repair::DateText(QDateTime(QDate(2024, month, day), QTime(23, 58, 58)))));
    for (int c : {0, 1, 2, 7, 8}) {
        int width = Scale(widths[c], m_scale);
        if (c == 2 || c == 7 || c == 8)
            width = qMax(width, heads.horizontalAdvance(photoList->headerItem()->text(c)) + 16);
        if (c == 7 || c == 8)
            width = qMax(width, dateWidth + 16);
        photoList->setColumnWidth(c, width);
    }
    // Longer headers of a language would push the last column out of the
    // list: the path column (elided in its middle) gives up the room.
    int total = 0;
    for (int c : {0, 1, 2, 7, 8})
        total += photoList->columnWidth(c);
    const int room = photoList->width() - 2 * photoList->frameWidth();
    if (total > room)
        photoList->setColumnWidth(1, qMax(Scale(80, m_scale), photoList->columnWidth(1) - (total - room)));
}

bool BrowseRepairDlg::IsAlreadyListed(const QString& path)
{
    // Paths are compared as the file system does: by case.
    for (int i = 0; i < photoList->topLevelItemCount(); ++i) {
        if (photoList->topLevelItem(i)->text(1) == path) {
            ask(tr("Already added files"),
                QFileInfo(path).fileName() + QLatin1Char('\n') + tr("File name already added to list."), false);
            return true;
        }
    }
    return false;
}

void BrowseRepairDlg::AddFilesProcess()
{
    const QStringList paths = choosePhotos(this);
    if (paths.isEmpty()) {
        if (m_addedCount == 0) {
            RemovFileBtnN->setEnabled(false);
            Add_FilesmainString->show();
            addFileButton->show();
            StartRepairFilesBtnN->hide();
            StartRepairFilesBtnN->setEnabled(false);
            label_2->setEnabled(false);
        }
        return;
    }
    addFileButton->hide();
    StartRepairFilesBtnN->setEnabled(false);
    if (!m_columnsReady)
        SetupColumns();
    QFileIconProvider icons;
    for (const QString& path : paths) {
        if (IsAlreadyListed(path))
            continue;
        const QFileInfo info(path);
        // Not every file system keeps the time a file was made: empty then.
        repair::AddFileRow(photoList, info, path, FormatSizeKB(info.size()), info.birthTime(), m_nextFileId, icons);
        ++m_nextFileId;
        ++m_addedCount;
    }
    Add_FilesmainString->hide();
    label_2->show();
    label_2->setEnabled(true);
    checkBox1->show();
    StartRepairFilesBtnN->show();
    UpdateCheckState();
}

void BrowseRepairDlg::UpdateCheckState()
{
    int checked = 0;
    const int total = photoList->topLevelItemCount();
    for (int i = 0; i < total; ++i)
        if (photoList->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++checked;
    const QSignalBlocker block(checkBox1);
    checkBox1->setTristate(true);
    if (checked > 0 && checked < total) {
        checkBox1->setCheckState(Qt::PartiallyChecked);
    } else if (checked > 0) {
        checkBox1->setCheckState(Qt::Checked);
    } else {
        checkBox1->setCheckState(Qt::Unchecked);
    }
    StartRepairFilesBtnN->setEnabled(checked > 0);
    RemovFileBtnN->setEnabled(checked > 0);
    checkBox1->setEnabled(total > 0);
    label_2->setEnabled(total > 0);
}

void BrowseRepairDlg::OnRepairItemClicked(QTreeWidgetItem*, int)
{
    UpdateCheckState();
}

void BrowseRepairDlg::OnSelectAll(int state)
{
    // A click on a partly checked box checks every row.
    const Qt::CheckState to = state == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    for (int i = 0; i < photoList->topLevelItemCount(); ++i)
        photoList->topLevelItem(i)->setCheckState(0, to);
    UpdateCheckState();
}

void BrowseRepairDlg::RemoveFrmListProcess()
{
    for (int i = photoList->topLevelItemCount() - 1; i >= 0; --i)
        if (photoList->topLevelItem(i)->checkState(0) == Qt::Checked)
            delete photoList->takeTopLevelItem(i);
    UpdateCheckState();
}

void BrowseRepairDlg::CloseApplication()
{
    close(); // the close handling asks
}

void BrowseRepairDlg::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !ask(tr("Veltran Fennolite"), tr("Are you sure you want to exit?"), true)) {
        event->ignore();
        return;
    }
    m_closing = true;
    if (!workFolder.isEmpty())
        platform::RemoveTreeNoFollow(workFolder);
    event->accept();
}

void BrowseRepairDlg::mousePressEvent(QMouseEvent* event)
{
    if (!repair::StartTitleStripDrag(this, event, 800))
        QDialog::mousePressEvent(event);
}

} // namespace fennolite

#include "moc_BrowseRepairDlg.cpp"
