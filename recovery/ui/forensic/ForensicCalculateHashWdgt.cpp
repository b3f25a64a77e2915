#include "recovery/ui/forensic/ForensicCalculateHashWdgt.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidgetItem>

using imagingui::Roboto;
using imagingui::Sc;

namespace {

enum ForensicCalculateHashWdgtColumn {
    kCalcName = 0,
    kCalcModified = 1,
    kCalcSize = 2,
    kCalcPath = 3
};

struct WidthRow {
    uint8_t GlobalApp::*language;
    int files, folder, remove;
};
// Tested in this order; English when none is set.
const WidthRow kWidthRows[] = {
    {&GlobalApp::bLangDE, 160, 160, 100}, {&GlobalApp::bLangFR, 200, 200, 120}, {&GlobalApp::bLangIT, 150, 160, 100},
    {&GlobalApp::bLangES, 180, 200, 100}, {&GlobalApp::bLangCN, 110, 140, 100}, {&GlobalApp::bLangJA, 120, 130, 80},
    {&GlobalApp::bLangKO, 110, 140, 100}, {&GlobalApp::bLangDU, 180, 140, 110}, {&GlobalApp::bLangBR, 170, 150, 110},
    {&GlobalApp::bLangHI, 110, 140, 100},
};

QColor NameColour()
{
    switch (gApp.nThemeCode) {
    case 1: return QColor(37, 38, 38);
    case 2: return QColor(225, 225, 225);
    default: return QColor(255, 255, 255);
    }
}

QColor DetailColour()
{
    switch (gApp.nThemeCode) {
    case 1: return QColor(108, 108, 108);
    case 2: return QColor(171, 171, 171);
    default: return QColor(232, 228, 255);
    }
}

void ForensicCalculateHashWdgtSetTextColour(QWidget* w, const QColor& colour, bool buttonText)
{
    QPalette pal = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::WindowText, colour);
        if (buttonText)
            pal.setColor(g, QPalette::ButtonText, colour);
    }
    w->setPalette(pal);
}

} // namespace

ForensicCalculateHashWdgt::ForensicCalculateHashWdgt(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "ForensicCalculateHashWidget");
    BuildPage();
    ApplyPalette();
    ConnectSignals();
    SetButtonWidths();
    setWindowFlags(Qt::FramelessWindowHint);
}

void ForensicCalculateHashWdgt::BuildPage()
{
    auto label = [this](int points) {
        auto* l = new QLabel(this);
        l->setFont(Roboto(points));
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    m_pTitle = label(16);
    m_pTitle->setObjectName(QStringLiteral("TitleLabel"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pSeparator = label(10);
    m_pSeparator->setFixedSize(Sc(4), Sc(24));
    m_pSeparator->setScaledContents(true);
    m_pDescription = label(10);
    m_pDescription->setObjectName(QStringLiteral("DescriptionLabel"));
    m_pDescription->setWordWrap(true);
    m_pDescription->setFixedHeight(Sc(30));

    m_pFileList = new MyTreeWidget(this);
    m_pFileList->setObjectName(QStringLiteral("FileList"));
    m_pFileList->setFrameShadow(QFrame::Plain);
    m_pFileList->setFrameShape(QFrame::NoFrame);
    m_pListHeader = new CustomHeader(m_pFileList);
    m_pFileList->setHeader(m_pListHeader);
    m_pFileList->setColumnCount(4);
    m_pFileList->setUniformRowHeights(true);
    m_pFileList->setRootIsDecorated(false);
    ApplyTreeStyle();
    m_pFileList->setFont(Roboto(9));
    m_pFileList->setTextElideMode(Qt::ElideMiddle);
    m_pFileList->setMinimumWidth(Sc(255));
    m_pFileList->setFocusPolicy(Qt::StrongFocus);
    m_pFileList->setIconSize(QSize(Sc(26), Sc(26)));
    m_pListHeader->setStretchLastSection(true);
    m_pListHeader->setCascadingSectionResizes(false);
    m_pListHeader->setMinimumSectionSize(Sc(80));
    m_pListHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Retranslate();
    const int widths[4] = {350, 140, 80, 100};
    for (int c = 0; c < 4; ++c)
        m_pListHeader->resizeSection(c, Sc(widths[c]));
    // The date column holds a whole date in the font we ship.
    const QFontMetrics rowFont(Roboto(10));
    m_pListHeader->resizeSection(
        kCalcModified,
        std::max(Sc(widths[kCalcModified]), rowFont.horizontalAdvance(QStringLiteral(" May 30, 2026 12:59 PM")) + Sc(16)));
    if (QTreeWidgetItem* header = m_pFileList->headerItem())
        for (int c = 0; c < 4; ++c) {
            header->setFont(c, Roboto(10));
            header->setForeground(c, QColor(255, 255, 255));
            header->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        }
    setMouseTracking(true);

    const QString sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;}"
                                         "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    m_pSelectFiles = new CustomBrowseButton(10, CustomBrowseButton::kAddFiles, this);
    m_pSelectFiles->setObjectName(QStringLiteral("SelectFilesButton"));
    m_pSelectFolder = new CustomBrowseButton(10, CustomBrowseButton::kAddFolder, this);
    m_pSelectFolder->setObjectName(QStringLiteral("SelectFolderButton"));
    m_pRemove = new CustomBrowseButton(10, CustomBrowseButton::kRemove, this);
    m_pRemove->setObjectName(QStringLiteral("RemoveButton"));
    for (CustomBrowseButton* b : {m_pSelectFiles, m_pSelectFolder, m_pRemove}) {
        b->TextLabel()->setFont(Roboto(10));
        b->setStyleSheet(sheet);
    }
    Retranslate();
    ApplyImages();

    auto* titleRow = new QGridLayout;
    titleRow->addWidget(m_pTitle, 0, 0);
    titleRow->setColumnStretch(1, 1);
    auto* buttonRow = new QGridLayout;
    buttonRow->addWidget(m_pSelectFiles, 0, 0);
    buttonRow->setColumnMinimumWidth(1, Sc(5));
    buttonRow->addWidget(m_pSeparator, 0, 2);
    buttonRow->setColumnMinimumWidth(3, Sc(5));
    buttonRow->addWidget(m_pSelectFolder, 0, 4);
    buttonRow->setColumnStretch(5, 1);
    buttonRow->addWidget(m_pRemove, 0, 6);
    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(titleRow, 1, 0);
    content->setRowMinimumHeight(2, Sc(10));
    content->addWidget(m_pDescription, 3, 0);
    content->setRowMinimumHeight(4, Sc(40));
    content->addLayout(buttonRow, 5, 0);
    content->setRowMinimumHeight(6, Sc(10));
    content->addWidget(m_pFileList, 7, 0);
    content->setRowStretch(7, 1);
    content->setRowMinimumHeight(8, Sc(120));
    content->setColumnStretch(0, 1);

    const pageframe::Parts parts = pageframe::Frame(this, content, {titleRow, buttonRow}, {"centralwidget", true});
    m_pSpacerLabel = parts.spacer;
    m_pBackground = parts.background;
    m_pRemove->setEnabled(false);
}

void ForensicCalculateHashWdgt::ConnectSignals()
{
    for (CustomBrowseButton* b : {m_pSelectFiles, m_pSelectFolder, m_pRemove}) {
        connect(b, &CustomBrowseButton::MousePressed, this, &ForensicCalculateHashWdgt::OnMousePressed);
        connect(b, &CustomBrowseButton::OnItemClicked, this, &ForensicCalculateHashWdgt::OnButtonClicked);
    }
    connect(m_pListHeader, &CustomHeader::MousePressed, this, &ForensicCalculateHashWdgt::OnMousePressed);
    connect(m_pFileList, &MyTreeWidget::MousePressed, this, &ForensicCalculateHashWdgt::OnMousePressed);
    for (QScrollBar* bar : {m_pFileList->verticalScrollBar(), m_pFileList->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::sliderPressed, this, &ForensicCalculateHashWdgt::OnMousePressed);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    }
    m_pListHeader->setSectionsClickable(true);
}

void ForensicCalculateHashWdgt::Retranslate()
{
    setWindowTitle(QString());
    if (m_pTitle)
        m_pTitle->setText(tr("Create Hash"));
    if (m_pDescription)
        m_pDescription->setText(tr("Select files to generate hash. Click 'Continue' to proceed."));
    const QString pad = QStringLiteral("       ");
    m_pFileList->setHeaderLabels(
        {pad + tr("File Name"), pad + tr("Date Modified"), QStringLiteral("  ") + tr("Size"), pad + tr("Path")});
    m_pFileList->setAccessibleName(tr("Files to hash"));
    if (m_pSelectFiles) {
        m_pSelectFiles->TextLabel()->setText(tr("Select Files"));
        m_pSelectFiles->setToolTip(tr("Add files to the list"));
        m_pSelectFolder->TextLabel()->setText(tr("Select Folder"));
        m_pSelectFolder->setToolTip(tr("Add folder to the list"));
        m_pRemove->TextLabel()->setText(tr("Remove"));
        m_pRemove->setToolTip(tr("Remove file from the list"));
        m_pSelectFiles->setAccessibleName(tr("Select Files"));
        m_pSelectFolder->setAccessibleName(tr("Select Folder"));
        m_pRemove->setAccessibleName(tr("Remove"));
    }
}

void ForensicCalculateHashWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pRemove) {
        Retranslate();
        SetButtonWidths();
    }
    QMainWindow::changeEvent(event);
}

void ForensicCalculateHashWdgt::SetButtonWidths()
{
    int w[3] = {120, 140, 100};
    for (const WidthRow& row : kWidthRows)
        if (gApp.*(row.language)) {
            w[0] = row.files;
            w[1] = row.folder;
            w[2] = row.remove;
            break;
        }
    CustomBrowseButton* buttons[3] = {m_pSelectFiles, m_pSelectFolder, m_pRemove};
    for (int i = 0; i < 3; ++i) {
        m_nButtonWidths[i] = w[i];
        // Never narrower than the caption in the font we ship.
        const QLabel* text = buttons[i]->TextLabel();
        const int need = Sc(28) + Sc(2) + Sc(10) + text->fontMetrics().horizontalAdvance(text->text()) + Sc(4);
        buttons[i]->setFixedSize(std::max(Sc(w[i]), need), Sc(32));
    }
}

// ---- Theme ------------------------------------------------------------------------------

void ForensicCalculateHashWdgt::ApplyPalette()
{
    const int t = gApp.nThemeCode;
    ForensicCalculateHashWdgtSetTextColour(m_pTitle, t == 1 ? QColor(19, 19, 19) : QColor(255, 255, 255), false);
    ForensicCalculateHashWdgtSetTextColour(m_pDescription, t == 1 ? QColor(0, 0, 0) : QColor(223, 223, 223), false);
}

void ForensicCalculateHashWdgt::ApplyBrowseButtonPalette()
{
    const QColor c = gApp.nThemeCode == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    for (CustomBrowseButton* b : {m_pSelectFiles, m_pSelectFolder, m_pRemove}) {
        ForensicCalculateHashWdgtSetTextColour(b, c, true);
        ForensicCalculateHashWdgtSetTextColour(b->TextLabel(), c, true);
    }
}

void ForensicCalculateHashWdgt::ApplyImages()
{
    const QString folder = imagingui::ThemeFolder();
    m_pSeparator->setPixmap(
        folder.isEmpty() ? QPixmap() : QPixmap(QStringLiteral(":/images/Forensic/%1/img_ButtonSep.png").arg(folder)));
    for (CustomBrowseButton* b : {m_pSelectFiles, m_pSelectFolder, m_pRemove})
        b->ShowImage(false);
    ApplyBrowseButtonPalette();
}

void ForensicCalculateHashWdgt::ApplyTreeStyle()
{
    forensicui::ApplyHashTreeStyle(m_pFileList, 18);
}

// ---- The list ---------------------------------------------------------------------------

QStringList ForensicCalculateHashWdgt::GetSelectedPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_pFileList->topLevelItemCount(); ++i)
        paths << m_pFileList->topLevelItem(i)->text(kCalcPath);
    return paths;
}

void ForensicCalculateHashWdgt::ClearFileList()
{
    m_pFileList->clear();
    m_pRemove->setEnabled(false);
}

void ForensicCalculateHashWdgt::AddPath(const QString& path)
{
    const QFileInfo info(path);
    const bool folder = info.isDir();
    m_pFileList->setIconSize(QSize(Sc(26), Sc(26)));
    auto* item = new QTreeWidgetItem;
    const QString name = folder && info.fileName().isEmpty() ? path : info.fileName();
    item->setText(kCalcName, name);
    item->setToolTip(kCalcName, name);
    item->setText(kCalcPath, path);
    item->setToolTip(kCalcPath, path);
    item->setText(kCalcModified,
                  QStringLiteral(" ")
                      + ShownDateTimeText(info.lastModified(), gApp.InterfaceLocale()));
    item->setText(kCalcSize, folder ? QStringLiteral(" --") : QStringLiteral(" ") + SizeOfDrive(info.size()));
    item->setTextAlignment(kCalcSize, Qt::AlignRight | Qt::AlignVCenter);
    const QIcon icon = folder ? QIcon(QStringLiteral(":/images/Resources/img_Folder.png"))
                              : forensicui::GetFileIconByExtension(info.fileName());
    if (!icon.isNull())
        item->setIcon(kCalcName, icon);
    item->setSizeHint(kCalcName, QSize(Sc(32), Sc(32)));
    for (int c = 0; c < 4; ++c) {
        item->setFont(c, Roboto(10));
        item->setForeground(c, c == kCalcName ? NameColour() : DetailColour());
    }
    m_pFileList->addTopLevelItem(item);
    m_pRemove->setEnabled(true);
}

void ForensicCalculateHashWdgt::OnAddFiles()
{
    QStringList chosen;
    if (m_chooseFiles) {
        chosen = m_chooseFiles();
    } else if (forensicui::EnglishInterface()) {
        chosen = QFileDialog::getOpenFileNames(this, tr("Select one or more files to open"), QStringLiteral("/home"));
    } else {
        QFileDialog dialog(nullptr, tr("Select one or more files to open"), QStringLiteral("/"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        forensicui::ConfigureOwnFileDialog(&dialog);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedFiles();
    }
    for (const QString& path : chosen)
        if (!path.isEmpty())
            AddPath(path);
}

void ForensicCalculateHashWdgt::OnAddFolders()
{
    QString chosen;
    if (m_chooseFolder) {
        const QStringList answer = m_chooseFolder();
        chosen = answer.isEmpty() ? QString() : answer.first();
    } else if (forensicui::EnglishInterface()) {
        chosen = QFileDialog::getExistingDirectory(this, tr("Select folder"), QStringLiteral("/home"),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    } else {
        QFileDialog dialog(nullptr, tr("Select folder"), QStringLiteral("/home"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        forensicui::ConfigureOwnFileDialog(&dialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (!chosen.isEmpty())
        AddPath(chosen);
}

void ForensicCalculateHashWdgt::OnRemove()
{
    for (int i = 0; i < m_pFileList->topLevelItemCount(); ++i)
        if (m_pFileList->topLevelItem(i)->isSelected()) {
            delete m_pFileList->takeTopLevelItem(i);
            break;
        }
    if (m_pFileList->topLevelItemCount() == 0)
        m_pRemove->setEnabled(false);
}

void ForensicCalculateHashWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void ForensicCalculateHashWdgt::OnButtonClicked(unsigned int type)
{
    switch (type) {
    case CustomBrowseButton::kAddFiles: OnAddFiles(); break;
    case CustomBrowseButton::kAddFolder: OnAddFolders(); break;
    case CustomBrowseButton::kRemove: OnRemove(); break;
    default: break;
    }
}

#include "moc_ForensicCalculateHashWdgt.cpp"
