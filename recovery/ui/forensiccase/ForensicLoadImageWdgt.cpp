#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"

#include "platform/BlockIo.h"
#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/ImageDetailRows.h"
#include "recovery/fs/cloud/CloudZip.h"
#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/ThreadForensicImageParser.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/forensiccase/CasePageParts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>
#include <cstring>

using namespace imagingui;

namespace {

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The path without its last extension (the whole path when it has none).
QString WithoutExtension(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

QString DefaultChooser(QWidget* parent)
{
    const QString caption = ForensicLoadImageWdgt::tr("Open File");
    if (OwnFileDialog::PlatformDialogs())
        return QFileDialog::getOpenFileName(parent, caption, QDir::homePath(), QString());
    return OwnFileDialog::OpenFileName(caption, QString());
}

// The theme's table cell rules.
QString TableSheet()
{
    const QString spacing = QString::number(double(20.0f * gApp.fScaleFactor), 'g', 6);
    switch (gApp.nThemeCode) {
    case 3:
        return QStringLiteral("QTableWidget{border: 0px;gridline-color:#74926F;background-color: transparent;"
                              "color:#B3E2C0}QTableWidget::item{border: 1px solid #74926F;background-color: "
                              "transparent;spacing: ")
               + spacing
               + QStringLiteral("px;color:#B3E2C0}QTableWidget::item:pressed,QTableWidget::item:selected{"
                                "background-color:#DFCACD;color:#555555}");
    case 2:
        return QStringLiteral("QTableWidget{border: 0px;gridline-color:#3D3D3D;background-color: #323131;}"
                              "QTableWidget::item{border: 1px solid #3D3D3D;background-color: #323131;spacing: ")
               + spacing
               + QStringLiteral("px;color:#DBDBDB}QTableWidget::item:pressed,QTableWidget::item:selected{"
                                "background-color:#285BB7;color:#DBDBDB}");
    case 1:
        return QStringLiteral("QTableWidget{border: 0px;gridline-color:#D1D7E1;background-color: #FFFFFF;}"
                              "QTableWidget::item{border: 1px solid #D1D7E1;background-color: #FFFFFF;spacing: ")
               + spacing
               + QStringLiteral("px;color:#000000}QTableWidget::item:pressed,QTableWidget::item:selected{"
                                "background-color:#CDE8FF;color:#000000}");
    default: return QString();
    }
}

constexpr uint32_t kMaxLayoutEntries = 200000;

// A ZIP whose members hold the description and the turtle file of a
// logical image (the central directory decides, its records checked).
bool IsLogicalImageLayout(const QString& path)
{
    cloud::ImageFile file(path);
    if (!file.IsOpen())
        return false;
    bool description = false, turtle = false;
    uint32_t seen = 0;
    // Bounded: the test runs on the user-interface thread when an image is
    // added.
    const cloud::WalkResult walk = cloud::WalkCentralDirectory(file, [&](const cloud::CentralEntry& e) {
        description = description || e.name == "container.description";
        turtle = turtle || e.name == "information.turtle";
        return !(description && turtle) && ++seen < kMaxLayoutEntries;
    });
    return walk.containerOk && description && turtle;
}

QString BackingPath(const DriveNode* node)
{
    return Text16(node->backingPath, std::min<size_t>(node->pathLength, sizeof node->backingPath));
}

} // namespace

ForensicLoadImageWdgt::ForensicLoadImageWdgt(QWidget* parent) : QMainWindow(parent)
{
    m_pThread = std::make_unique<ThreadForensicImageParser>();
    pageframe::Open(this, "ForensicLoadImageWidget");
    BuildDeepScanSwitch();
    ResetSwitch();
    HideSwitch();
    BuildPage();
    ConnectSignals();
    SetLabelSizes();
    Retranslate();
    setWindowFlags(Qt::FramelessWindowHint);
}

ForensicLoadImageWdgt::~ForensicLoadImageWdgt()
{
    // A job still running ends before the page's members go.
    if (m_pThread && m_pThread->isRunning()) {
        gApp.bStopScan = 1;
        m_pThread->wait();
    }
}

// ---- Building ---------------------------------------------------------------------------------

void ForensicLoadImageWdgt::BuildDeepScanSwitch()
{
    m_pDeepScanFrame = casepage::MakeDeepScanFrame(this, [this] { OnSetSliderImage(); });
}

void ForensicLoadImageWdgt::BuildPage()
{
    m_heading = casepage::MakeHeading(this);
    auto* titleGrid = new QGridLayout;
    titleGrid->addWidget(m_heading.title, 0, 0);
    titleGrid->setColumnStretch(1, 1);

    m_pInfoLabel = new QLabel(this);
    m_pInfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    m_pInfoLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pInfoLabel->setFixedHeight(Sc(24));
    m_pInfoLabel->setFont(Roboto(10));

    m_pSelectButton = new MyButton(this);
    m_pSelectButton->setObjectName(QStringLiteral("SelectForensicImageButton"));
    m_pRemoveButton = new MyButton(this);
    m_pRemoveButton->setObjectName(QStringLiteral("RemoveImageButton"));
    for (MyButton* b : {m_pSelectButton, m_pRemoveButton})
        b->setFont(Roboto(10));
    m_pRemoveButton->setEnabled(false);
    ApplyButtonImages();

    m_pDetailTable = new QTableWidget(this);
    m_pDetailTable->setObjectName(QStringLiteral("DetailTable"));
    m_pDetailTable->setAttribute(Qt::WA_TranslucentBackground);
    m_pDetailTable->setMinimumWidth(Sc(255));
    m_pDetailTable->horizontalHeader()->setStretchLastSection(true);
    m_pDetailTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pDetailTable->setTabKeyNavigation(false); // the arrows walk the cells, Tab leaves
    m_pDetailTable->setFont(Roboto(10));
    m_pDetailTable->setColumnCount(2);
    m_pDetailTable->setColumnWidth(0, Sc(250));
    m_pDetailTable->setColumnWidth(1, Sc(400));
    m_pDetailTable->horizontalHeader()->hide();
    m_pDetailTable->verticalHeader()->hide();
    m_pDetailTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pDetailTable->setWordWrap(false);
    m_pDetailTable->setTextElideMode(Qt::ElideMiddle);
    for (QScrollBar* bar : {m_pDetailTable->verticalScrollBar(), m_pDetailTable->horizontalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    ApplyTableStyle();

    const casepage::List list = casepage::MakeList(
        this, "ImageList", 8, {{kName, 300}, {kDate, 150}, {kSize, 80}, {kFolder, 190}}, {kId, kUnused, kPath, kSpare});
    m_pImageList = list.tree;
    m_pListHeader = list.header;
    m_pImageList->setRootIsDecorated(false);
    m_pImageList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pImageList->setIconSize(QSize(Sc(26), Sc(26)));

    auto* buttonsGrid = new QGridLayout;
    buttonsGrid->addWidget(m_pSelectButton, 0, 0);
    buttonsGrid->setColumnStretch(1, 1);
    buttonsGrid->addWidget(m_pRemoveButton, 0, 2);
    auto* infoGrid = new QGridLayout;
    infoGrid->setRowMinimumHeight(0, Sc(10));
    infoGrid->addWidget(m_pInfoLabel, 1, 0, Qt::AlignLeft);
    infoGrid->setRowMinimumHeight(2, Sc(5));

    m_pMainGrid = new QGridLayout;
    m_pMainGrid->setColumnStretch(0, 1);
    m_pMainGrid->setRowMinimumHeight(0, Sc(30));
    m_pMainGrid->addLayout(titleGrid, 1, 0);
    m_pMainGrid->setRowMinimumHeight(2, Sc(10));
    m_pMainGrid->addWidget(m_heading.subtitle, 3, 0);
    m_pMainGrid->addLayout(buttonsGrid, 5, 0);
    m_pMainGrid->setRowMinimumHeight(6, Sc(10));
    m_pMainGrid->addWidget(m_pImageList, 7, 0);
    m_pMainGrid->addLayout(infoGrid, 8, 0);
    m_pMainGrid->addWidget(m_pDetailTable, 9, 0);
    m_pMainGrid->addWidget(m_pDeepScanFrame, 11, 0);
    m_pMainGrid->setRowMinimumHeight(11, Sc(19));
    m_pMainGrid->setRowMinimumHeight(12, Sc(40));

    const pageframe::Parts parts = pageframe::Frame(this, m_pMainGrid, {titleGrid, buttonsGrid, infoGrid});
    m_pSpacerLabel = parts.spacer;
    m_pBackgroundLabel = parts.background;

    m_pDetailTable->hide();
    m_pInfoLabel->hide();
    SetListView(false);
    ApplyPalette();
}

void ForensicLoadImageWdgt::ConnectSignals()
{
    connect(m_pSelectButton, &QPushButton::clicked, this, &ForensicLoadImageWdgt::OnAdd);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &ForensicLoadImageWdgt::OnRemove);
    auto raise = [] { RaiseOpenPopups(); };
    for (MyButton* b : {m_pSelectButton, m_pRemoveButton})
        connect(b, &MyButton::MousePressed, this, raise);
    connect(m_pImageList, &MyTreeWidget::MousePressed, this, raise);
    connect(m_pListHeader, &CustomHeader::MousePressed, this, raise);
    connect(m_pListHeader, &QHeaderView::sectionPressed, this, &ForensicLoadImageWdgt::OnSectionPressed);
    connect(m_pListHeader, &QHeaderView::sectionClicked, this, &ForensicLoadImageWdgt::OnSectionClicked);
    connect(m_pListHeader, &QHeaderView::sectionDoubleClicked, this, &ForensicLoadImageWdgt::OnSectionClicked);
    connect(m_pListHeader, &QHeaderView::sectionResized, this, &ForensicLoadImageWdgt::OnSectionResized);
    connect(m_pListHeader, &QHeaderView::sectionMoved, this, &ForensicLoadImageWdgt::OnSectionResized);
    for (QScrollBar* bar : {m_pImageList->verticalScrollBar(), m_pImageList->horizontalScrollBar()}) {
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        connect(bar, &QScrollBar::sliderPressed, this, raise);
        connect(bar, &QScrollBar::valueChanged, this, &ForensicLoadImageWdgt::OnSectionPressed);
    }
    connect(m_pImageList, &QTreeWidget::itemClicked, this, &ForensicLoadImageWdgt::OnImageClicked);
    connect(m_pDetailTable->verticalScrollBar(), &QScrollBar::valueChanged, this, raise);
    connect(m_pDetailTable->verticalScrollBar(), &QScrollBar::sliderPressed, this, raise);
    connect(m_pDetailTable, &QTableWidget::cellPressed, this, raise);
    connect(m_pDetailTable, &QTableWidget::itemPressed, this, raise);
    connect(m_pThread.get(), &ThreadForensicImageParser::FinishImageParse, this,
            &ForensicLoadImageWdgt::OnFinishImageParse, Qt::QueuedConnection);
    connect(m_pThread.get(), &ThreadForensicImageParser::SetMaxProgress, this, &ForensicLoadImageWdgt::OnMaxProgress,
            Qt::QueuedConnection);
    connect(m_pThread.get(), &ThreadForensicImageParser::SetProgress, this, &ForensicLoadImageWdgt::OnProgress,
            Qt::QueuedConnection);
}

void ForensicLoadImageWdgt::SetLabelSizes()
{
    m_pSelectButton->setFixedSize(Sc(m_nSelectButtonWidth), Sc(24));
    m_nRemoveButtonWidth = gApp.bLangFR ? 110 : gApp.bLangDU ? 120 : 100;
    m_pRemoveButton->setFixedSize(Sc(m_nRemoveButtonWidth), Sc(24));
}

void ForensicLoadImageWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pDeepScanFrame->Retranslate();
    m_heading.title->setText(tr("Load Case"));
    m_heading.subtitle->setText(tr("Select an image to scan and recover files."));
    m_pInfoLabel->setText(tr("File Information"));
    m_pSelectButton->setText(tr("Select Forensic Image"));
    m_pRemoveButton->setText(tr("Remove"));
    m_pSelectButton->setToolTip(tr("Select forensic image for data recovery"));
    m_pRemoveButton->setToolTip(tr("Remove image from the list"));
    m_pSelectButton->setAccessibleName(tr("Select Forensic Image"));
    m_pRemoveButton->setAccessibleName(tr("Remove"));
    m_pImageList->setAccessibleName(tr("Images"));
    m_pDetailTable->setAccessibleName(tr("File Information"));
    m_pImageList->setHeaderLabels({Blanks(7) + tr("Name"), QStringLiteral("ID"), Blanks(4) + tr("Date & Time"),
                                   QString(), QString(), QString(), Blanks(4) + tr("Size"), Blanks(4) + tr("Path")});
    QTreeWidgetItem* header = m_pImageList->headerItem();
    // What the hidden columns hold, for assistive technology.
    header->setData(kId, Qt::AccessibleTextRole, tr("Image number"));
    header->setData(kUnused, Qt::AccessibleTextRole, tr("Not used"));
    header->setData(kPath, Qt::AccessibleTextRole, tr("Image file"));
    header->setData(kSpare, Qt::AccessibleTextRole, tr("Not used"));
    casepage::StyleHeaderRow(m_pImageList, 8);
}

void ForensicLoadImageWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_heading.title) {
        Retranslate();
        // A language change starts the page over.
        m_pImageList->clear();
        ResetView();
        SetLabelSizes();
    }
    QMainWindow::changeEvent(event);
}

// ---- Theme ------------------------------------------------------------------------------------

void ForensicLoadImageWdgt::ApplyPalette()
{
    casepage::ApplyHeadingPalette(m_heading);
    const int theme = gApp.nThemeCode;
    QPalette list = m_pImageList->palette();
    if (theme == 2) {
        list.setColor(QPalette::Base, QColor(50, 49, 49));
        list.setColor(QPalette::AlternateBase, QColor(58, 57, 57));
    } else if (theme == 1) {
        list.setColor(QPalette::Base, Qt::white);
        list.setColor(QPalette::AlternateBase, QColor(244, 246, 250));
    } else if (theme == 3) {
        list.setColor(QPalette::Base, Qt::transparent);
    }
    m_pImageList->setPalette(list);
}

void ForensicLoadImageWdgt::ApplyLabelPalette()
{
    const int theme = gApp.nThemeCode;
    SetTextGrey(m_pInfoLabel, theme == 2 || theme == 3 ? 255 : 0);
    m_pDeepScanFrame->ApplyCaptionColour();
}

void ForensicLoadImageWdgt::ApplyButtonImages()
{
    const QString folder = ThemeFolder();
    const QString sheet = QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;}"
                                         "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    for (MyButton* b : {m_pSelectButton, m_pRemoveButton}) {
        b->setStyleSheet(sheet);
        b->setIconSize(QSize(Sc(18), Sc(18)));
    }
    if (folder.isEmpty()) {
        m_pSelectButton->setIcon(QIcon());
        m_pRemoveButton->setIcon(QIcon());
        return;
    }
    m_pSelectButton->setIcon(QIcon(QStringLiteral(":/images/Forensic/%1/img_SelectFile.png").arg(folder)));
    m_pRemoveButton->setIcon(QIcon(QStringLiteral(":/images/Forensic/%1/img_Remove.png").arg(folder)));
    QPalette p = m_pSelectButton->palette();
    p.setColor(QPalette::ButtonText, gApp.nThemeCode == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255));
    m_pSelectButton->setPalette(p);
    m_pRemoveButton->setPalette(p);
}

void ForensicLoadImageWdgt::ApplyTreeStyle()
{
    ApplyImageTreeStyle(m_pImageList);
}

void ForensicLoadImageWdgt::ApplyItemColors()
{
    // The theme's tree sheet colours the rows; no row keeps a colour of an
    // earlier theme.
    for (QTreeWidgetItemIterator it(m_pImageList); *it; ++it)
        for (int c = 0; c < 8; ++c)
            (*it)->setData(c, Qt::ForegroundRole, QVariant());
}

void ForensicLoadImageWdgt::ApplyTableStyle()
{
    m_pDetailTable->setStyleSheet(TableSheet());
    for (QScrollBar* bar : {m_pDetailTable->verticalScrollBar(), m_pDetailTable->horizontalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
}

void ForensicLoadImageWdgt::SetDeepScanSliderStyle(int look)
{
    casepage::ShowDeepScanSide(m_pDeepScanFrame, look);
}

// ---- The switch -------------------------------------------------------------------------------

void ForensicLoadImageWdgt::ResetSwitch()
{
    m_pDeepScanFrame->Switch()->setValue(100);
    gApp.bDeepScan = 1;
}

void ForensicLoadImageWdgt::OnSetSliderImage()
{
    m_pDeepScanFrame->OnSetSliderImage();
}

void ForensicLoadImageWdgt::HideSwitch()
{
    m_pDeepScanFrame->TrackLabel()->hide();
    m_pDeepScanFrame->Caption()->hide();
}

void ForensicLoadImageWdgt::ShowSwitch()
{
    m_pDeepScanFrame->ApplyCaptionColour();
    m_pDeepScanFrame->TrackLabel()->show();
    m_pDeepScanFrame->Caption()->show();
}

// ---- Kinds and texts --------------------------------------------------------------------------

int32_t ForensicLoadImageWdgt::DetectImageType(const QString& path)
{
    // Only regular files are images (opening a pipe would wait for a writer).
    QFile file;
    if (path.isEmpty() || !QFileInfo(path).isFile() || !platform::OpenSourceFile(file, path))
        return kKindUnsupported;
    uint8_t b[512] = {};
    const qint64 got = file.read(reinterpret_cast<char*>(b), sizeof b);
    if (got < 0)
        return kKindUnsupported;
    if (b[0] == 'E' && b[1] == 'V' && b[2] == 'F')
        return std::memcmp(b, "EVF2", 4) == 0 ? kKindEx01 : kKindE01;
    if (b[0] == 'A' && b[1] == 'F' && b[2] == 'F')
        return kKindAff;
    if (b[0] == 0x50 && b[1] == 0x4B && b[2] == 0x03 && b[3] == 0x04) {
        // The first entry's name, only as far as the bytes read hold it.
        const size_t length = size_t(b[26]) | size_t(b[27]) << 8;
        if (length > sizeof b - 30)
            return kKindUnsupported;
        const char* name = reinterpret_cast<const char*>(b + 30);
        if (length >= 21 && std::memcmp(name, "container.description", 21) == 0)
            return kKindUnsupported;
        if (length >= 9 && std::memcmp(name + length - 9, "\\00000000", 9) == 0)
            return kKindCloud;
        // The file layout of logical images (each file one member, beside
        // the container's description and its "information.turtle"), which
        // the cloud parser reads as well.
        file.close();
        return IsLogicalImageLayout(path) ? kKindCloud : kKindUnsupported;
    }
    const QString fileName = QFileInfo(path).fileName();
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString ext = (dot < 0 ? fileName : fileName.mid(dot + 1)).trimmed();
    if (ext.contains(QLatin1String("img"), Qt::CaseInsensitive))
        return kKindImg;
    if (ext.contains(QLatin1String("bin"), Qt::CaseInsensitive))
        return kKindBin;
    static const QRegularExpression letter(QStringLiteral("[A-Za-z]"));
    if (!ext.contains(letter)) {
        bool ok = false;
        const qlonglong v = ext.toLongLong(&ok);
        const qlonglong value = ok ? v : 0;
        return value >= 0 && value < 99999999999LL ? kKindDd : kKindUnsupported;
    }
    return kKindUnsupported;
}

QString ForensicLoadImageWdgt::FormatSizeText(int64_t bytes)
{
    return imagingui::FormatSizeText(bytes);
}

// ---- State ------------------------------------------------------------------------------------

bool ForensicLoadImageWdgt::HasImages() const
{
    return m_pImageList->topLevelItemCount() > 0;
}

bool ForensicLoadImageWdgt::CheckInvalidImage()
{
    if (m_bValidImage)
        return true;
    Notify(tr("Invalid Image"),
           tr("Scanning will not be processed due to the selected file being invalid or corrupted."));
    return false;
}

void ForensicLoadImageWdgt::ResetImageParser()
{
    // Never under a running job: the job owns the parser until it ends.
    if (m_pThread->isRunning())
        return;
    ForensicImageParser* parser = EnsureForensicImageParser();
    parser->FreeImageIndex();
    parser->Reset();
}

void ForensicLoadImageWdgt::AddDetailRow(const QString& name, const QString& value)
{
    m_pDetailTable->setRowCount(m_pDetailTable->rowCount() + 1);
    const Qt::ItemFlags flags =
        Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setFlags(flags);
    auto* valueItem = new QTableWidgetItem(value);
    valueItem->setFlags(flags);
    valueItem->setToolTip(value);
    m_pDetailTable->setItem(m_nDetailRow, 0, nameItem);
    m_pDetailTable->setItem(m_nDetailRow, 1, valueItem);
    ++m_nDetailRow;
}

bool ForensicLoadImageWdgt::IsImageAlreadyListed(const QString& path)
{
    const QString cut = WithoutExtension(path);
    for (int i = 0; i < m_pImageList->topLevelItemCount(); ++i) {
        if (WithoutExtension(m_pImageList->topLevelItem(i)->text(kPath)) == cut) {
            Notify(tr("Select Forensic Image"), tr("Selected Forensic Image is already added in the list."));
            return true;
        }
    }
    return false;
}

void ForensicLoadImageWdgt::SetListView(bool detail)
{
    m_bDetailView = detail;
    m_pMainGrid->setRowMinimumHeight(4, Sc(detail ? 20 : 40));
    m_pMainGrid->setRowStretch(7, detail ? 0 : 1);
    m_pMainGrid->setRowStretch(9, detail ? 1 : 0);
    m_pMainGrid->setRowMinimumHeight(10, Sc(detail ? 30 : 60));
    // The list keeps a few rows in the detail view.
    m_pImageList->setMaximumHeight(detail ? Sc(120) : QWIDGETSIZE_MAX);
}

void ForensicLoadImageWdgt::ResetView()
{
    m_pRemoveButton->setEnabled(false);
    m_pDetailTable->setRowCount(0);
    m_pDetailTable->clear();
    m_pDetailTable->hide();
    m_pInfoLabel->hide();
    gApp.lstCaseDetails.clear();
    gApp.lstEvidenceDetails.clear();
    SetListView(false);
}

QTreeWidgetItem* ForensicLoadImageWdgt::FirstSelectedItem() const
{
    for (QTreeWidgetItemIterator it(m_pImageList); *it; ++it)
        if ((*it)->isSelected())
            return *it;
    return nullptr;
}

void ForensicLoadImageWdgt::Notify(const QString& title, const QString& text)
{
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconInformation, title, text, 1, CentreRect(this), this);
}

// ---- Slots ------------------------------------------------------------------------------------

void ForensicLoadImageWdgt::OnAdd()
{
    // The parser belongs to the analysis until it ends.
    if (m_pThread->isRunning())
        return;
    const QString path = m_choose ? m_choose() : DefaultChooser(this);
    RaiseOpenPopups();
    if (path.isEmpty())
        return;
    if (IsImageAlreadyListed(path))
        return;
    m_pImageList->setIconSize(QSize(Sc(26), Sc(26)));
    if (DetectImageType(path) == kKindUnsupported) {
        Notify(tr("Invalid Image"), tr("Unsupported or corrupted image format."));
        return;
    }
    m_pImageList->clearSelection();
    const QFileInfo info(path);
    auto* item = new QTreeWidgetItem(m_pImageList);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    item->setText(kName, dot < 0 ? name : name.left(dot));
    item->setToolTip(kName, path);
    QDateTime created = info.birthTime();
    if (!created.isValid())
        created = info.lastModified();
    item->setText(kDate, QStringLiteral(" ")
                             + ShownDateTimeText(created, gApp.InterfaceLocale()));
    item->setText(kPath, path);
    item->setText(kSize, FormatSizeText(info.size()) + QStringLiteral(" "));
    item->setText(kFolder, QStringLiteral(" ") + QDir::toNativeSeparators(info.absolutePath()));
    if (!info.suffix().isEmpty())
        item->setIcon(kName, QFileIconProvider().icon(info));
    item->setSizeHint(kName, QSize(Sc(32), Sc(32)));
    for (int c : {kName, kDate, kSize, kFolder})
        item->setFont(c, Roboto(9));
    ApplyItemColors();
    item->setSelected(true);
    m_pImageList->setCurrentItem(item);
    m_strImagePath = path;
    OnImageClicked(item, 0);
}

void ForensicLoadImageWdgt::OnRemove()
{
    if (m_pThread->isRunning())
        return;
    QTreeWidgetItem* selected = FirstSelectedItem();
    if (selected)
        delete selected;
    if (m_pImageList->topLevelItemCount() > 0) {
        if (QTreeWidgetItem* next = FirstSelectedItem())
            OnImageClicked(next, 0);
        else
            ResetView();
        return;
    }
    ResetSwitch();
    OnSetSliderImage();
    HideSwitch();
    ResetView();
}

void ForensicLoadImageWdgt::OnMaxProgress(unsigned long value)
{
    if (m_pProgressDlg && m_pProgressDlg->progressBar)
        m_pProgressDlg->progressBar->setMaximum(int(std::min<unsigned long>(value, INT32_MAX)));
}

void ForensicLoadImageWdgt::OnProgress(unsigned long value)
{
    if (m_pProgressDlg && m_pProgressDlg->progressBar)
        m_pProgressDlg->progressBar->setValue(int(std::min<unsigned long>(value, INT32_MAX)));
}

void ForensicLoadImageWdgt::OnSectionPressed(int)
{
    RaiseOpenPopups();
}

void ForensicLoadImageWdgt::OnSectionClicked(int)
{
    RaiseOpenPopups();
}

void ForensicLoadImageWdgt::OnSectionResized(int, int, int)
{
    RaiseOpenPopups();
}

void ForensicLoadImageWdgt::OnItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    m_strImagePath = item->text(kPath);
    OnImageClicked(item, column);
}

void ForensicLoadImageWdgt::OnImageClicked(QTreeWidgetItem* item, int)
{
    // The display analysis reads through the program's parser, which the
    // analysis thread holds until it ends.
    if (!item || m_pThread->isRunning())
        return;
    m_strImagePath = item->text(kPath);
    SetListView(true);
    m_pRemoveButton->setEnabled(true);
    m_nImageKind = DetectImageType(m_strImagePath);
    m_bValidImage = true;
    switch (m_nImageKind) {
    case kKindE01:
    case kKindEx01:
    case kKindAff:
    case kKindDd:
    case kKindImg:
    case kKindBin: {
        m_bValidImage = AnalyseSelectedImage(m_nImageKind, m_strImagePath);
        ForensicImageParser* parser = EnsureForensicImageParser();
        const QMultiMap<QString, QString>& map = m_nImageKind == kKindE01 || m_nImageKind == kKindEx01
                                                     ? parser->mapEwfDetails
                                                 : m_nImageKind == kKindAff ? parser->mapAffDetails
                                                 : m_nImageKind == kKindDd  ? parser->mapDdDetails
                                                 : m_nImageKind == kKindImg ? parser->mapImgDetails
                                                                            : parser->mapBinDetails;
        const QString fragments = map.value(QStringLiteral("fragmentsSize"));
        if (m_bValidImage && !fragments.isEmpty())
            item->setText(kSize, FormatSizeText(fragments.toLongLong()) + QStringLiteral(" "));
        break;
    }
    case kKindCloud:
        OnSetSliderImage();
        HideSwitch();
        m_pInfoLabel->setText(tr("File Information"));
        m_pDetailTable->show();
        m_pInfoLabel->show();
        ShowCloudImageDetails(m_strImagePath);
        m_bValidImage = true;
        break;
    default:
        // A file that went away or changed: nothing is analysed, and it is
        // no image to scan.
        m_bValidImage = false;
        break;
    }
}

bool ForensicLoadImageWdgt::AnalyseSelectedImage(int32_t kind, const QString& path)
{
    const uint32_t r = EnsureForensicImageParser()->OpenImage(uint32_t(kind), path);
    ResetSwitch();
    OnSetSliderImage();
    if (r == kContentNotOpened) {
        // Every kind: an image that does not open is no image to scan.
        HideSwitch();
        m_pDetailTable->hide();
        m_pDetailTable->setRowCount(0);
        gApp.lstCaseDetails.clear();
        gApp.lstEvidenceDetails.clear();
        m_pInfoLabel->clear();
        m_pInfoLabel->setText(tr("Invalid or corrupted image."));
        m_pInfoLabel->show();
        return false;
    }
    if (r == kContentDisk)
        HideSwitch();
    else
        ShowSwitch();
    m_pInfoLabel->setText(tr("File Information"));
    m_pDetailTable->show();
    m_pInfoLabel->show();
    ShowImageDetails(kind, path);
    return true;
}

// ---- Details ----------------------------------------------------------------------------------

void ForensicLoadImageWdgt::ShowImageDetails(int32_t kind, const QString& path)
{
    m_nDetailRow = 0;
    ForensicImageParser* parser = EnsureForensicImageParser();
    const char* format = "";
    forensic::DetailFormat rows = forensic::DetailFormat::Raw;
    const QMultiMap<QString, QString>* map = nullptr;
    switch (kind) {
    case kKindE01:
        parser->ReadE01Details(path);
        format = "Encase (.E01)";
        rows = forensic::DetailFormat::E01;
        map = &parser->mapEwfDetails;
        break;
    case kKindEx01:
        parser->ReadEx01Details(path);
        format = "Encase (.Ex01)";
        rows = forensic::DetailFormat::Ex01;
        map = &parser->mapEwfDetails;
        break;
    case kKindAff:
        parser->ReadAffDetails(path);
        format = "Advance Forensic Format (.AFF)";
        rows = forensic::DetailFormat::Aff;
        map = &parser->mapAffDetails;
        break;
    case kKindDd:
        parser->ReadDdDetails(path);
        format = "DD (.001)";
        map = &parser->mapDdDetails;
        break;
    case kKindImg:
        parser->ReadImgDetails(path);
        format = "IMG (.IMG)";
        map = &parser->mapImgDetails;
        break;
    case kKindBin:
        parser->ReadBinDetails(path);
        format = "BIN (.BIN)";
        map = &parser->mapBinDetails;
        break;
    default: return;
    }
    m_pDetailTable->setRowCount(0);
    m_pDetailTable->clear();
    // Case fields: the report's "Evidence Overview" list; the image's own
    // description: its "Case Image Overview" list.
    gApp.lstCaseDetails.clear();
    gApp.lstEvidenceDetails.clear();
    const QList<forensic::ImageDetailRow> detail = forensic::DetailRowsOf(rows, *map);
    bool described = false;
    auto describe = [&] {
        if (described)
            return;
        described = true;
        gApp.lstEvidenceDetails.append({tr("Acquisition Name"), QFileInfo(path).fileName()});
        gApp.lstEvidenceDetails.append({tr("Acquisition Path"), path});
        gApp.lstEvidenceDetails.append({tr("Acquisition Format"), QLatin1String(format)});
    };
    // Raw images have no case fields: their description comes first.
    if (rows == forensic::DetailFormat::Raw)
        describe();
    for (const forensic::ImageDetailRow& row : detail) {
        if (!row.evidence)
            describe();
        AddDetailRow(row.label, row.value);
        (row.evidence ? gApp.lstCaseDetails : gApp.lstEvidenceDetails).append({row.label, row.value});
    }
    describe();
}

void ForensicLoadImageWdgt::ShowCloudImageDetails(const QString& path)
{
    m_nDetailRow = 0;
    ForensicCloudParser* parser = EnsureForensicCloudParser();
    parser->ReadCloudImageDetails(path);
    m_pDetailTable->setRowCount(0);
    m_pDetailTable->clear();
    gApp.lstCaseDetails.clear();
    gApp.lstEvidenceDetails.clear();
    gApp.lstEvidenceDetails.append({tr("Acquisition Name"), QFileInfo(path).fileName()});
    gApp.lstEvidenceDetails.append({tr("Acquisition Path"), path});
    for (const forensic::ImageDetailRow& row : forensic::CloudDetailRows(parser->mapImageDetails)) {
        AddDetailRow(row.label, row.value);
        gApp.lstEvidenceDetails.append({row.label, row.value});
    }
    // The credential is not kept once the table is shown.
    for (auto it = parser->mapImageDetails.begin(); it != parser->mapImageDetails.end();) {
        if (it.key() == QLatin1String("TokenOrPassword")) {
            it.value().fill(QLatin1Char('\0'));
            it = parser->mapImageDetails.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- Scan -------------------------------------------------------------------------------------

void ForensicLoadImageWdgt::AnalyzeImages()
{
    if (m_pThread->isRunning())
        return;
    QTreeWidgetItem* selected = FirstSelectedItem();
    if (!selected) {
        // Nothing chosen: nothing to analyse.
        Notify(tr("Select Forensic Image"), tr("Select an image to scan and recover files."));
        return;
    }
    if (!m_pProgressDlg)
        m_pProgressDlg = new ProgressDlg(PageTheme::CurrentPageId(), window());
    m_pProgressDlg->SetPageStyle(19);
    CenterWidgetInRect(m_pProgressDlg, CentreRect(this));
    if (m_pProgressDlg->progressBar)
        m_pProgressDlg->progressBar->reset();
    m_pProgressDlg->OnProgressMessage(tr("Analyzing forensic image. Please wait..."));
    m_pProgressDlg->SetTitle(tr("Analyzing"));
    m_pProgressDlg->StartAnimation();
    m_pProgressDlg->SetTextPalette();
    m_pProgressDlg->show();
    m_strParsedPath = selected->text(kPath);
    m_nParsedKind = DetectImageType(m_strParsedPath);
    // The source of an earlier image is not scanned by mistake while its
    // nodes are replaced.
    gApp.pSelectedDrive = nullptr;
    m_pThread->StartParse(uint32_t(m_nParsedKind), m_strParsedPath);
}

void ForensicLoadImageWdgt::OnFinishImageParse(bool stopped)
{
    if (m_pProgressDlg) {
        m_pProgressDlg->StopAnimation();
        m_pProgressDlg->hide();
    }
    // The thread has ended: the image's nodes join the list here, on the
    // thread that walks it.
    m_pThread->wait();
    gApp.pSelectedDrive = nullptr;
    m_pThread->AddParsedImageToDriveList();
    if (stopped)
        return;
    if (m_nParsedKind != kKindCloud) {
        ForensicImageParser* parser = EnsureForensicImageParser();
        if (!parser->IsImageLoaded()) {
            Notify(tr("Invalid Image"), tr("Unsupported or corrupted image format."));
            return;
        }
        // The nodes say what the image holds: the listing makes a disk of
        // an image whose first sector proves no volume, so a disk node of
        // this image leads to the disk image page.
        bool diskListed = false;
        for (DriveNode* n = gApp.pDriveListHead; n && !diskListed; n = n->next)
            diskListed = KindOf(n) == DriveNodeKind::ForensicDisk && BackingPath(n) == m_strParsedPath;
        if (diskListed) {
            DriveNode* last = gApp.pDriveListHead;
            while (last && last->next)
                last = last->next;
            gApp.pDriveListLast = last;
            emit DiskImageAnalysed();
            return;
        }
    }
    // A single volume: its node is the source. Without one nothing scans.
    // The volume node of this image (an earlier image's may still be listed).
    DriveNode* node = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n && !node; n = n->next)
        if (KindOf(n) == DriveNodeKind::ForensicVolume && BackingPath(n) == m_strParsedPath)
            node = n;
    if (!node) {
        Notify(tr("Invalid Image"),
               tr("Scanning will not be processed due to the selected file being invalid or corrupted."));
        return;
    }
    gApp.pDriveListLast = node;
    gApp.strSourceFilePath = BackingPath(node);
    gApp.pSelectedDrive = node;
    emit VolumeImageAnalysed();
}

#include "moc_ForensicLoadImageWdgt.cpp"
