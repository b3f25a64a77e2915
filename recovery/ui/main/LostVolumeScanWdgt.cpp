#include "recovery/ui/main/LostVolumeScanWdgt.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/main/ToolPageLook.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/images/VirtualDiskPartitions.h"
#include "recovery/images/VirtualMachineRecovery.h"
#include "recovery/scanthreads/LostPartitionFile.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using toolpage::Px;
using toolpage::Roboto;

namespace {

bool IsFoundPartitionKind(uint8_t kind)
{
    const auto k = static_cast<DriveNodeKind>(kind);
    return k == DriveNodeKind::LostVolume2 || k == DriveNodeKind::LostVolume3 || k == DriveNodeKind::LostVolume13
           || k == DriveNodeKind::LostVolume14 || k == DriveNodeKind::LostVolume18 || k == DriveNodeKind::LostVolume19;
}

bool IsSourceKind(uint8_t kind)
{
    const auto k = static_cast<DriveNodeKind>(kind);
    return k == DriveNodeKind::FixedDisk || k == DriveNodeKind::RemovableDisk || k == DriveNodeKind::ForensicDisk
           || k == DriveNodeKind::RemovableDiskImage;
}

// The size text of a search source: its disk record's, or the image file's
// size.
QString SourceSizeText(const DriveNode* n)
{
    if (n->record && (IsDiskKind(n->kind) || n->kind == uint8_t(DriveNodeKind::RaidSetVolume16)))
        return Text16(DiskOf(n)->sizeText, sizeof DiskOf(n)->sizeText);
    const QFileInfo file(Text16(n->backingPath, sizeof n->backingPath));
    return file.exists() ? SizeText(uint64_t(file.size())) : QString();
}

QRect MessageRect(QWidget* w)
{
    return w->window() ? w->window()->frameGeometry() : w->geometry();
}

const char* LostVolumeScanWdgtThemeFolder(int theme)
{
    switch (theme) {
    case 1: return "Light";
    case 2: return "Dark";
    case 3: return "Rainbow";
    default: return nullptr;
    }
}

// The Vibrant pictures of a flow: the source's and the partition's.
struct FlowIcons {
    const char* source;
    const char* partition;
};

FlowIcons VibrantIcons(uint32_t pageId, bool virtualDisk, bool raidSet)
{
    if (virtualDisk)
        return {":/images/Res/Rainbow/img_VMSearchDrive.png", ":/images/Res/Rainbow/img_VMLostVolume.png"};
    if (raidSet)
        return {":/images/RAID/Rainbow/img_RAIDVolume.png", ":/images/RAID/Rainbow/img_RAIDLostVolume.png"};
    switch (pageId) {
    case 6: return {":/images/Res/Rainbow/img_DriveRFI.png", ":/images/Res/Rainbow/img_LostVolumeROI.png"};
    case 12: return {":/images/Res/Rainbow/img_DriveImageCreate.png", ":/images/Res/Rainbow/img_LostVolumeImaging.png"};
    case 22: return {":/images/Res/Rainbow/img_ForensicVolume.png", ":/images/Res/Rainbow/img_ForensicLostVolume.png"};
    default: return {":/images/Res/Rainbow/img_SearchDrive.png", ":/images/Res/Rainbow/img_LostVolume.png"};
    }
}

QString PlainIcon(int theme, const char* name)
{
    const char* folder = LostVolumeScanWdgtThemeFolder(theme);
    return folder ? QStringLiteral(":/images/Res/%1/%2").arg(QLatin1String(folder), QLatin1String(name)) : QString();
}

void SetRowIcon(QTreeWidgetItem* row, const QString& path)
{
    if (!path.isEmpty())
        row->setIcon(kColDisk, QIcon(path));
    row->setSizeHint(kColDisk, QSize(Px(32), Px(32)));
}

// Reopens the virtual disk a saved list was searched on (read only).
bool ReopenVirtualDisk(uint8_t type, const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        *error = LostVolumeScanWdgt::tr("the file is not there");
        return false;
    }
    VirtualMachineRecovery::CloseSharedReader();
    const bool ok = type == 1 ? gVirtualMachineRecovery.OpenVmdk(path) != 0
                  : type == 2 ? gVirtualMachineRecovery.OpenVdi(path) != 0
                  : type == 3 ? gVirtualMachineRecovery.OpenVhd(path) != 0
                              : gVirtualMachineRecovery.OpenVhdx(path);
    if (!ok)
        *error = LostVolumeScanWdgt::tr("it is not a readable virtual disk");
    return ok;
}

QSettings UserStore()
{
    return QSettings(QStringLiteral("Veltran"), gApp.nProductCode == kProductDataRecovery
                                                    ? QStringLiteral("RuviDozuvadoRidu")
                                                    : QStringLiteral("DadovUzedezazOvav"));
}

} // namespace

QString LostVolumeScanWdgt::SourceRowIcon(int theme, uint32_t pageId, bool virtualDisk, bool raidSet)
{
    if (theme == 3)
        return QString::fromLatin1(VibrantIcons(pageId, virtualDisk, raidSet).source);
    return PlainIcon(theme, "img_SearchDrive.png");
}

QString LostVolumeScanWdgt::PartitionRowIcon(int theme, uint32_t pageId, bool virtualDisk, bool raidSet)
{
    if (theme == 3)
        return QString::fromLatin1(VibrantIcons(pageId, virtualDisk, raidSet).partition);
    return PlainIcon(theme, "img_LostVolume.png");
}

QString LostVolumeScanWdgt::RestoredRowIcon(int theme, bool partition)
{
    if (theme == 3)
        return partition ? QStringLiteral(":/images/Res/Rainbow/img_LostVolumeResume.png")
                         : QStringLiteral(":/images/Res/Rainbow/img_SearchDriveResume.png");
    return PlainIcon(theme, partition ? "img_LostVolume.png" : "img_SearchDrive.png");
}

QString LostVolumeScanWdgt::SourceTitle(const DriveNode* source, int raidLevel, bool virtualDisk, uint32_t vmImageType)
{
    if (!source)
        return QString();
    const auto kind = static_cast<DriveNodeKind>(source->kind);
    if (kind == DriveNodeKind::RaidSetVolume16)
        return raidLevel == 0 || raidLevel == 5 || raidLevel == 6 ? tr("RAID %1").arg(raidLevel) : QString();
    if (virtualDisk) {
        if (kind == DriveNodeKind::FixedDisk && source->record && DiskOf(source)->virtualDiskMarker == 11
            && vmImageType >= 1 && vmImageType <= 4)
            return vmparts::PlatformName(vmImageType);
        return QString();
    }
    if (kind == DriveNodeKind::ForensicDisk || kind == DriveNodeKind::RemovableDiskImage)
        return QFileInfo(Text16(source->backingPath, sizeof source->backingPath)).fileName();
    if (!source->record || !IsDiskKind(source->kind))
        return QString();
    const DiskRecord* d = DiskOf(source);
    const QString model =
        d->identity ? QString::fromLatin1(Text8(d->identity->model, sizeof d->identity->model)).trimmed() : QString();
    const QString serial = d->identity
                               ? QString::fromLatin1(Text8(d->identity->serialNumber, sizeof d->identity->serialNumber))
                                     .trimmed()
                               : QString();
    return (model.isEmpty() ? tr("Untitled Disk") : model) + QStringLiteral(" (")
           + (serial.isEmpty() ? QStringLiteral("000000000000") : serial) + QStringLiteral(")");
}

LostVolumeScanWdgt::LostVolumeScanWdgt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LostVolumeScanWdgt"));
    m_pBackButton = new QPushButton(this);
    m_pBackButton->setObjectName(QStringLiteral("LostVolumeBackButton"));
    m_pBackButton->setFont(Roboto(9));
    m_pBackButton->setFixedSize(Px(65), Px(25));
    m_pBackButton->setCursor(Qt::PointingHandCursor);
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setFont(Roboto(16));
    m_pTitleLabel->setFixedHeight(Px(30));
    m_pSubtitleLabel = new QLabel(this);
    m_pSubtitleLabel->setFont(Roboto(10));
    m_pAnimationLabel = new QLabel(this);
    m_pAnimationLabel->setObjectName(QStringLiteral("SearchAnimation"));
    m_pAnimationLabel->setFixedSize(Px(350), Px(140));
    m_pAnimationLabel->setScaledContents(true);
    m_pAnimationLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pSourceCaption = new QLabel(this);
    m_pSourceValue = new QLabel(this);
    m_pSizeCaption = new QLabel(this);
    m_pSizeValue = new QLabel(this);
    m_pStatusLabel = new QLabel(this);
    m_pFoundLabel = new QLabel(this);
    for (QLabel* l : {m_pSourceCaption, m_pSourceValue, m_pSizeCaption, m_pSizeValue, m_pStatusLabel, m_pFoundLabel})
        l->setFont(Roboto(10));

    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("PartitionTree"));
    m_pTree->setColumnCount(8);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setColumnHidden(kColId, true);
    m_pTree->setColumnHidden(kColRowCode, true);
    m_pTree->setMinimumSize(Px(730), Px(120));
    m_pTree->setIconSize(QSize(Px(26), Px(26)));
    m_pTree->setFont(Roboto(10));
    m_pTree->header()->setStretchLastSection(true);
    m_pTree->setColumnWidth(kColDisk, Px(230));
    for (int c : {kColType, kColKind, kColSize})
        m_pTree->setColumnWidth(c, Px(100));
    m_pTree->setColumnWidth(kColFileSystem, Px(125));

    m_pExtensivePanel = new QWidget(this);
    auto* ext = new QHBoxLayout(m_pExtensivePanel);
    ext->setContentsMargins(0, 0, 0, 0);
    ext->setSpacing(2);
    m_pExtensiveIcon = new QLabel(m_pExtensivePanel);
    m_pExtensiveIcon->setFixedSize(Px(24), Px(24));
    m_pExtensiveIcon->setScaledContents(true);
    m_pExtensiveLabel = new QLabel(m_pExtensivePanel);
    m_pExtensiveLabel->setFont(Roboto(10, true));
    m_pClickHere = new QPushButton(m_pExtensivePanel);
    m_pClickHere->setFlat(true);
    m_pClickHere->setCursor(Qt::PointingHandCursor);
    m_pClickHere->setFocusPolicy(Qt::NoFocus);
    m_pClickHere->setFixedHeight(Px(32));
    QFont link = Roboto(10);
    link.setUnderline(true);
    m_pClickHere->setFont(link);
    ext->addWidget(m_pExtensiveIcon, 0, Qt::AlignVCenter);
    ext->addWidget(m_pExtensiveLabel, 0, Qt::AlignVCenter);
    ext->addWidget(m_pClickHere, 0, Qt::AlignVCenter);
    ext->addStretch(1);

    // The Deep Scan row: the switch lies on its track picture.
    m_pDeepScanPanel = new QWidget(this);
    m_pDeepScanPanel->setFixedHeight(Px(19));
    auto* deep = new QGridLayout(m_pDeepScanPanel);
    deep->setContentsMargins(0, 0, 0, 0);
    deep->setSpacing(0);
    m_pDeepScanTrack = new QLabel(m_pDeepScanPanel);
    m_pDeepScanTrack->setObjectName(QStringLiteral("DeepScanTrack"));
    m_pDeepScanTrack->setFixedSize(Px(33), Px(19));
    m_pDeepScanTrack->setScaledContents(true);
    m_pDeepScanTrack->setAttribute(Qt::WA_TranslucentBackground);
    m_pDeepScanSwitch = new DeepScanSwitch(m_pDeepScanTrack);
    m_pDeepScanSwitch->setRange(0, 100);
    m_pDeepScanSwitch->setOrientation(Qt::Horizontal);
    m_pDeepScanSwitch->setFixedSize(Px(33), Px(19));
    m_pDeepScanSwitch->setAttribute(Qt::WA_TranslucentBackground);
    m_pDeepScanLabel = new QLabel(m_pDeepScanPanel);
    m_pDeepScanLabel->setFont(Roboto(10));
    m_pDeepScanLabel->setFixedHeight(Px(19));
    m_pDeepScanLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    deep->setColumnMinimumWidth(0, Px(7));
    deep->addWidget(m_pDeepScanTrack, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    deep->setColumnMinimumWidth(2, Px(12));
    deep->addWidget(m_pDeepScanLabel, 0, 3, Qt::AlignLeft | Qt::AlignVCenter);
    deep->setColumnStretch(4, 1);

    auto* grid = new QGridLayout;
    grid->addWidget(m_pSourceCaption, 0, 0);
    grid->addWidget(m_pSourceValue, 0, 1);
    grid->addWidget(m_pSizeCaption, 1, 0);
    grid->addWidget(m_pSizeValue, 1, 1);
    grid->setColumnStretch(1, 1);

    // The page's column lies right of the floating navigation panel (its
    // 245 pixels and a gap), as on the other pages of the flows; the list
    // ends above the action bar's round button.
    for (QLabel* l : {m_pTitleLabel, m_pSubtitleLabel, m_pSourceCaption, m_pSourceValue, m_pSizeCaption,
                      m_pSizeValue, m_pStatusLabel, m_pFoundLabel})
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(Px(260), Px(16), Px(24), Px(24));
    box->addWidget(m_pBackButton, 0, Qt::AlignLeft);
    box->addWidget(m_pTitleLabel);
    box->addSpacing(Px(10));
    box->addWidget(m_pAnimationLabel, 0, Qt::AlignLeft);
    box->addSpacing(Px(5));
    box->addWidget(m_pSubtitleLabel);
    box->addLayout(grid);
    box->addWidget(m_pStatusLabel);
    box->addWidget(m_pFoundLabel);
    box->addWidget(m_pTree, 1000);
    // The two rows under the list keep their room whether they show or not,
    // so that the list ends above the round button in every state.
    auto* below = new QWidget(this);
    auto* belowBox = new QVBoxLayout(below);
    belowBox->setContentsMargins(0, 0, 0, 0);
    belowBox->setSpacing(Px(6));
    belowBox->addWidget(m_pExtensivePanel);
    belowBox->addWidget(m_pDeepScanPanel);
    belowBox->addStretch(1);
    below->setFixedHeight(Px(32) + Px(6) + Px(19));
    box->addWidget(below);
    // While the list is hidden (a search runs) the rows above keep together.
    box->addStretch(1);

    connect(&m_thread, &ThreadForSearchVolume::InitSearchLostVolume, this, &LostVolumeScanWdgt::OnInitSearchLostVolume);
    // The search waits until its partition's row is built here, on this
    // page's thread: rows and count follow its order, and the node it hands
    // over cannot go while the row is made.
    connect(&m_thread, &ThreadForSearchVolume::AddSearchDrive, this, &LostVolumeScanWdgt::OnAddSearchDrive,
            Qt::BlockingQueuedConnection);
    connect(&m_thread, &ThreadForSearchVolume::ShowLostTreeWidget, this, &LostVolumeScanWdgt::OnShowLostTreeWidget);
    connect(&m_thread, &ThreadForSearchVolume::ProcessInfo, this, &LostVolumeScanWdgt::OnProcessInfo);
    connect(&m_thread, &ThreadForSearchVolume::SetMaxProgressValue, this, &LostVolumeScanWdgt::OnMaxProgressValue);
    connect(&m_thread, &ThreadForSearchVolume::SetProgressValue, this, &LostVolumeScanWdgt::OnProgressValue);
    connect(&m_thread, &ThreadForSearchVolume::FinishSearchLostVolume, this, &LostVolumeScanWdgt::OnFinishSearchLostVolume);
    connect(&m_thread, &ThreadForSearchVolume::CompleteProcess, this, &LostVolumeScanWdgt::ShowLostVolumeFoundCompleted);
    connect(&m_thread, &ThreadForSearchVolume::StopProcess, this, &LostVolumeScanWdgt::ShowLostVolumeFoundAborted);
    connect(m_pClickHere, &QPushButton::clicked, this, &LostVolumeScanWdgt::OnExtensiveSearchLostVolume);
    connect(m_pBackButton, &QPushButton::clicked, this, &LostVolumeScanWdgt::OnBackPage);
    connect(m_pTree, &QTreeWidget::itemClicked, this, &LostVolumeScanWdgt::GetLostVolumeForRecovery);
    connect(m_pDeepScanSwitch, &DeepScanSwitch::toggled, this, &LostVolumeScanWdgt::OnSetSliderImage);
    connect(&m_animation, &ThreadScanAnimation::ImageRotateStart, this, &LostVolumeScanWdgt::OnImageRotateStart);
    connect(&m_animation, &ThreadScanAnimation::SetImageAtIndex, this, &LostVolumeScanWdgt::OnSetImageAtIndex);
    connect(&m_animation, &ThreadScanAnimation::ImageRotateFinish, this, &LostVolumeScanWdgt::OnImageRotateFinish);

    Retranslate();
    ApplyPageTheme();
    InitPage();
    m_pStatusLabel->hide();
    m_pFoundLabel->hide();
    for (QLabel* l : {m_pSourceCaption, m_pSourceValue, m_pSizeCaption, m_pSizeValue})
        l->hide();
    m_pExtensivePanel->hide();
    ShowFirstAnimationFrame();
}

LostVolumeScanWdgt::~LostVolumeScanWdgt()
{
    if (QTimer* timer = m_animation.Timer())
        timer->stop();
    m_animation.disconnect(this);
    // The thread stops and ends before the page's widgets go; a row hand-over
    // it waits on is dropped (which lets it go on).
    m_thread.disconnect(this);
    m_thread.StopAndWait(this);
}

void LostVolumeScanWdgt::Retranslate()
{
    switch (nTitleState) {
    case 7: m_pTitleLabel->setText(tr("Searching Partitions")); break;
    case 1: case 2: m_pTitleLabel->setText(tr("Select Partition")); break;
    case 3: m_pTitleLabel->setText(tr("Searched Lost Partition History")); break;
    default: m_pTitleLabel->setText(tr("Search Lost Partitions")); break;
    }
    m_pSubtitleLabel->setText(tr("Select partition to scan and recover files."));
    m_pBackButton->setText(QStringLiteral("  ") + tr("Back"));
    m_pBackButton->setToolTip(tr("Go back"));
    m_pSizeCaption->setText(tr("Disk Size: "));
    m_pExtensiveLabel->setText(tr("Extensive Partition Search"));
    m_pClickHere->setText(tr("Click here"));
    m_pClickHere->setAccessibleName(tr("Extensive Partition Search"));
    m_pExtensiveLabel->setToolTip(
        tr("If you can't find the desired search results, click on 'Deep Scan' to run more thorough scan."));
    m_pClickHere->setToolTip(tr("If you can't find the desired search results, click on 'Extensive Partition Search' "
                                "to run more thorough scan."));
    m_pDeepScanPanel->setToolTip(tr("Enable in case of a severe corruption for a thorough scan"));
    m_pDeepScanLabel->setText(tr("Deep Scan"));
    m_pDeepScanSwitch->setAccessibleName(tr("Deep Scan"));
    m_pTree->setHeaderLabels({tr("Disk"), tr("ID"), tr("Type"), tr("Kind"), tr("Size"), tr("File System"),
                              tr("DiskType"), tr("Start Sector")});
    m_pTree->setAccessibleName(tr("Partitions"));
    // What the two hidden columns hold, for assistive technology.
    m_pTree->headerItem()->setData(kColId, Qt::AccessibleTextRole, tr("Drive number"));
    m_pTree->headerItem()->setData(kColRowCode, Qt::AccessibleTextRole, tr("Entry kind"));
}

void LostVolumeScanWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void LostVolumeScanWdgt::ApplyPageTheme()
{
    const bool light = gApp.nThemeCode == 1;
    const QColor text = light ? QColor(19, 19, 19) : QColor(255, 255, 255);
    for (QLabel* l : findChildren<QLabel*>()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, text);
        l->setPalette(pal);
    }
    int sheet = -1;
    switch (gApp.nThemeCode) {
    case 1: sheet = 99; break;
    case 2: sheet = 101; break;
    case 3: sheet = 102; break;
    default: break;
    }
    m_pTree->setStyleSheet(sheet >= 0 ? gApp.strStyleSheets[size_t(sheet)] : QString());
    m_pTree->setAlternatingRowColors(gApp.nThemeCode == 1 || gApp.nThemeCode == 2);
    const char* linkColour = gApp.nThemeCode == 3 ? "#00D7FF" : gApp.nThemeCode == 2 ? "#67C2FF" : "#026FF3";
    m_pClickHere->setStyleSheet(QStringLiteral("QPushButton{background-color: transparent; border: 0px;color:%1;"
                                               "border-radius: 0px;}QPushButton:pressed{border:none;}"
                                               "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
                                    .arg(QLatin1String(linkColour)));
    const QString tip = QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    m_pBackButton->setStyleSheet(BackButtonSheet(gApp.nThemeCode));
    m_pExtensiveLabel->setStyleSheet(tip);
    m_pDeepScanPanel->setStyleSheet(tip);
    if (const char* folder = LostVolumeScanWdgtThemeFolder(gApp.nThemeCode))
        m_pExtensiveIcon->setPixmap(QPixmap(QStringLiteral(":/images/Res/%1/img_Extensive.png").arg(QLatin1String(folder))));
    OnSetSliderImage();
}

void LostVolumeScanWdgt::OnSetSliderImage()
{
    const bool on = m_pDeepScanSwitch->value() >= 50;
    m_pDeepScanLabel->setText(tr("Deep Scan"));
    if (const char* folder = LostVolumeScanWdgtThemeFolder(gApp.nThemeCode)) {
        const QString base = QStringLiteral(":/images/Res/%1/").arg(QLatin1String(folder));
        // The pictures named ...Off show the switched-on look.
        m_pDeepScanTrack->setPixmap(QPixmap(
            base + (on ? QStringLiteral("img_SliderOffBackground.png") : QStringLiteral("img_SliderOnBackground.png"))));
        const QString handle = base + (on ? QStringLiteral("img_SliderOff.png") : QStringLiteral("img_SliderOn.png"));
        const QString h = QString::number(double(19.0f * gApp.fScaleFactor), 'g', 6);
        m_pDeepScanSwitch->setStyleSheet(
            QStringLiteral("QSlider{background-color: transparent; border: 0px}QSlider::groove:horizontal {border: 1px;"
                           "height: %1px;}QSlider::handle:horizontal {image: url(%2);width: %1px; height:%1px; "
                           "margin: -5px 0;border-radius: 0px;}")
                .arg(h, handle));
    }
    m_pDeepScanSwitch->setValue(on ? 100 : 0);
    gApp.bDeepScan = on ? 1 : 0;
}

void LostVolumeScanWdgt::ApplyDeepScanDefault()
{
    gApp.bDeepScan = 0;
    m_pDeepScanSwitch->setValue(0);
    OnSetSliderImage();
}

void LostVolumeScanWdgt::InitPage()
{
    m_pTree->setMinimumSize(Px(730), Px(120));
    m_pTree->clear();
    pDiskItem = nullptr;
    m_pTree->hide();
    m_pSubtitleLabel->hide();
    ApplyDeepScanDefault();
    m_pDeepScanPanel->hide();
}

void LostVolumeScanWdgt::RemoveFoundPartitions()
{
    DriveNode** link = &gApp.pDriveListHead;
    DriveNode* last = nullptr;
    size_t guard = 0;
    while (*link && guard++ < (1u << 24)) {
        DriveNode* n = *link;
        if (IsFoundPartitionKind(n->kind)) {
            *link = n->next;
            n->next = nullptr;
            if (gApp.pSelectedDrive == n)
                gApp.pSelectedDrive = nullptr;
            FreeDriveNodes(n);
        } else {
            last = n;
            link = &n->next;
        }
    }
    gApp.pDriveListLast = last;
}

int LostVolumeScanWdgt::CountFoundPartitions() const
{
    int n = 0;
    for (DriveNode* d = gApp.pDriveListHead; d; d = d->next)
        n += IsFoundPartitionKind(d->kind) ? 1 : 0;
    return n;
}

void LostVolumeScanWdgt::StartSearch()
{
    m_pTree->clear();
    pDiskItem = nullptr;
    nSearchMode = 0;
    gApp.nLostVolumeCount = 0;
    nSavedPartitionCount = 0;
    if (gApp.bScanThreadRunning.load() || !gApp.pSelectedDrive)
        return;
    const DriveNode* source = gApp.pSelectedDrive;
    bImageSource = source->kind == uint8_t(DriveNodeKind::ForensicDisk)
                           || source->kind == uint8_t(DriveNodeKind::RemovableDiskImage)
                       ? 1
                       : 0;
    // The selected node stays (a source is never a found partition).
    RemoveFoundPartitions();
    wSearchDiskNo = source->nodeNumber;
    bySearchDiskKind = source->kind;
    // A source no title can be made for keeps the one shown before.
    // The virtual disk is the source only when the node is its disk,
    // whatever mode an earlier page left on.
    bVirtualSource = IsVirtualDiskNode(source);
    const QString title = SourceTitle(source, nRaidLevel, bVirtualSource, gApp.nVmImageType);
    if (!title.isEmpty())
        strDiskTitle = title;
    if (m_thread.StartSearch(0, bImageSource))
        m_animation.StartAnimation();
    else if (!m_thread.StartError().isEmpty())
        ShowSmallMessage(kMessageIconInformation, tr("Search Lost Partition"), m_thread.StartError(), 1,
                         MessageRect(this), this);
}

void LostVolumeScanWdgt::OnInitSearchLostVolume(uchar mode)
{
    gApp.nLostVolumeCount = nSavedPartitionCount;
    m_pTree->setMinimumSize(Px(730), Px(120));
    ApplyDeepScanDefault();
    m_pDeepScanPanel->hide();
    m_pExtensivePanel->hide();
    // The animation shows from its first frame; the frames the animation's
    // start loaded a moment ago stay (releasing them here would leave the
    // running animation nothing to show).
    if (m_frames.isEmpty())
        ShowFirstAnimationFrame();
    m_pAnimationLabel->show();
    m_pSizeValue->clear();
    m_pSourceValue->clear();
    m_pStatusLabel->clear();
    m_pFoundLabel->setText(tr("Lost Partitions Found: ")
                           + (mode == 1 && gApp.nLostVolumeCount ? QString::number(gApp.nLostVolumeCount) : QString()));
    m_pSubtitleLabel->hide();
    for (QLabel* l : {m_pSizeCaption, m_pSizeValue, m_pSourceCaption, m_pSourceValue, m_pStatusLabel, m_pFoundLabel})
        l->show();
    m_pSourceValue->setText(strDiskTitle);
    if (const DriveNode* s = gApp.pSelectedDrive) {
        if (s->kind == uint8_t(DriveNodeKind::RaidSetVolume16))
            m_pSourceCaption->setText(tr("Selected RAID Disk: "));
        else if (bVirtualSource)
            m_pSourceCaption->setText(tr("Selected Virtual Disk: "));
        else if (bImageSource)
            m_pSourceCaption->setText(tr("Selected Disk Image: "));
        else
            m_pSourceCaption->setText(tr("Selected Disk: "));
        m_pSizeValue->setText(SourceSizeText(s));
    }
    nTitleState = 7;
    Retranslate();
    emit SearchRunning(true);
}

void LostVolumeScanWdgt::OnAddSearchDrive(void* pDrive, QString DriveName, ushort, uchar)
{
    m_pFoundLabel->setText(tr("Lost Partitions Found: ") + QString::number(gApp.nLostVolumeCount));
    auto* node = static_cast<DriveNode*>(pDrive);
    if (!pDiskItem) {
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
            const bool source = IsSourceKind(n->kind) || n->kind == uint8_t(DriveNodeKind::RaidSetVolume16);
            if (source && n->nodeNumber == wSearchDiskNo && n->kind == bySearchDiskKind) {
                pDiskItem = new QTreeWidgetItem(m_pTree);
                QString title = strDiskTitle;
                if (VirtualDiskSource())
                    title = gApp.nVmImageType >= 1 && gApp.nVmImageType <= 4 ? vmparts::PlatformName(gApp.nVmImageType)
                                                                             : QString();
                else if (RaidSource())
                    title = SourceTitle(n, nRaidLevel, false, 0);
                pDiskItem->setText(kColDisk, title);
                pDiskItem->setText(kColId, QString::number(n->nodeNumber));
                SetTypeColumns(pDiskItem, false);
                pDiskItem->setText(kColSize, SourceSizeText(n));
                for (int c = 1; c < 8; ++c)
                    pDiskItem->setTextAlignment(c, Qt::AlignCenter);
                pDiskItem->setTextAlignment(kColDisk, Qt::AlignLeft | Qt::AlignVCenter);
                pDiskItem->setText(kColFileSystem, QStringLiteral("--"));
                const auto k = static_cast<DriveNodeKind>(n->kind);
                pDiskItem->setText(kColRowCode, QString::number(k == DriveNodeKind::ForensicDisk ? kRowDiskImage
                                                                : k == DriveNodeKind::RemovableDiskImage ? kRowOtherFile
                                                                                                        : kRowDisk));
                pDiskItem->setText(kColStartSector, QStringLiteral("--"));
                SetRowIcon(pDiskItem, SourceRowIcon(gApp.nThemeCode, m_pageId, VirtualDiskSource(), RaidSource()));
                break;
            }
        }
    }
    if (!node || !IsFoundPartitionKind(node->kind) || !node->record)
        return;
    node->reserved10 = uint8_t((node->reserved10 & 0x0F) | 0x10);
    if (bVirtualSource)
        VolumeOf(node)->virtualDiskMarker = kVirtualVolumeMarker; // read from the virtual disk
    QTreeWidgetItem* parent = pDiskItem ? pDiskItem : m_pTree->invisibleRootItem();
    auto* row = new QTreeWidgetItem(parent);
    const VolumeRecord* v = VolumeOf(node);
    row->setText(kColDisk, DriveName);
    row->setText(kColId, QString::number(node->nodeNumber));
    SetTypeColumns(row, true);
    row->setText(kColSize, Text16(v->sizeText, sizeof v->sizeText));
    row->setText(kColFileSystem, Text16(v->fileSystemName, sizeof v->fileSystemName));
    row->setText(kColRowCode, QString::number(kRowPartition));
    row->setText(kColStartSector, QString::number(uint64_t(v->firstSector)));
    for (int c = 1; c < 8; ++c)
        row->setTextAlignment(c, Qt::AlignCenter);
    row->setTextAlignment(kColDisk, Qt::AlignLeft | Qt::AlignVCenter);
    SetRowIcon(row, PartitionRowIcon(gApp.nThemeCode, m_pageId, VirtualDiskSource(), RaidSource()));
    if (pDiskItem)
        pDiskItem->setExpanded(true);
}

bool LostVolumeScanWdgt::VirtualDiskSource() const { return bVirtualSource; }

bool LostVolumeScanWdgt::RaidSource() const { return bySearchDiskKind == uint8_t(DriveNodeKind::RaidSetVolume16); }

void LostVolumeScanWdgt::SetTypeColumns(QTreeWidgetItem* row, bool partition) const
{
    if (VirtualDiskSource()) {
        row->setText(kColType, tr("Virtual Disk"));
        row->setText(kColKind, partition ? tr("Partition") : QStringLiteral("--"));
    } else if (RaidSource()) {
        row->setText(kColType, partition ? tr("Virtual Disk") : tr("RAID Disk"));
        row->setText(kColKind, partition ? tr("Partition") : QStringLiteral("--"));
    } else {
        row->setText(kColType, tr("Local Disk"));
        row->setText(kColKind, tr("FIXED"));
    }
}

void LostVolumeScanWdgt::OnShowLostTreeWidget() { m_pTree->show(); }

void LostVolumeScanWdgt::OnProcessInfo(QString text)
{
    const QFontMetrics fm(m_pStatusLabel->font());
    m_pStatusLabel->setText(fm.elidedText(text, Qt::ElideRight, std::max(m_pStatusLabel->width(), Px(300))));
    m_pStatusLabel->setToolTip(text);
}

void LostVolumeScanWdgt::OnMaxProgressValue(ulong value)
{
    m_progressMaximum = value;
    emit ProgressMaximum(value);
    emit ProgressValue(0);
}

void LostVolumeScanWdgt::OnProgressValue(ulong value) { emit ProgressValue(value); }

void LostVolumeScanWdgt::OnFinishSearchLostVolume(uchar mode)
{
    nSavedPartitionCount = gApp.nLostVolumeCount;
    m_pTree->setMinimumSize(Px(730), Px(350));
    m_pTree->clearSelection();
    m_pTree->show();
    nTitleState = 2;
    Retranslate();
    m_pSubtitleLabel->show();
    for (QLabel* l : {m_pStatusLabel, m_pFoundLabel, m_pSourceCaption, m_pSourceValue, m_pSizeCaption, m_pSizeValue})
        l->hide();
    // The list takes the animation's place.
    ShowFirstAnimationFrame();
    m_pAnimationLabel->hide();
    m_pExtensivePanel->setVisible(mode == 0);
    emit SearchRunning(false);
}

QString LostVolumeScanWdgt::SourceDetail() const
{
    if (bImageSource)
        return tr("Selected Disk Image: ") + strDiskTitle;
    if (bySearchDiskKind == uint8_t(DriveNodeKind::FixedDisk) || bySearchDiskKind == uint8_t(DriveNodeKind::RemovableDisk))
        return tr("Selected Disk: ") + strDiskTitle;
    return QString();
}

void LostVolumeScanWdgt::ShowLostVolumeFoundCompleted(int advanced)
{
    nTitleState = 2;
    QString body = SourceDetail() + QStringLiteral("\n") + tr("Total Lost/Deleted Partitions Found: ")
                   + QString::number(CountFoundPartitions());
    if (advanced != 1)
        body += QStringLiteral("\n") + tr("If the desired partition is not visible, run 'Extensive Partition Search'.");
    ShowMediumMessageCompact(kMessageIconInformation, tr("Search Complete"),
                             tr("Process to search lost partitions completed."), body, advanced == 1 ? 2 : 1,
                             MessageRect(this), this);
}

void LostVolumeScanWdgt::ShowLostVolumeFoundAborted()
{
    nTitleState = 1;
    Retranslate();
    auto* box = new ExtendedMediumMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, this);
    FillMediumMessage(*box, tr("Search Aborted"), tr("Process to search lost partitions aborted."),
                      SourceDetail() + QStringLiteral("\n\n") + tr("Total Lost/Deleted Partitions Found: ")
                          + QString::number(CountFoundPartitions()));
    box->move(MessageRect(this).center() - QPoint(box->width() / 2, box->height() / 2));
    box->setModal(true);
    box->show();
}

void LostVolumeScanWdgt::OnStop()
{
    if (!isVisible() || !m_thread.isRunning())
        return;
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, this);
    box.setWindowTitle(tr("Abort Scan"));
    box.textEdit->setHtml(QStringLiteral("<p><b>%1</b></p><p></p><p>%2</p>")
                              .arg(tr("Scanning process cannot be resumed from the current stage.").toHtmlEscaped(),
                                   tr("Do you wish to abort the scanning process?").toHtmlEscaped()));
    bool yes = false;
    if (box.YesButton)
        connect(box.YesButton, &QPushButton::clicked, &box, [&yes] { yes = true; });
    if (box.exec() == QDialog::Accepted || yes)
        m_thread.RequestStop();
}

void LostVolumeScanWdgt::OnExtensiveSearchLostVolume()
{
    if (gApp.bScanThreadRunning.load())
        return;
    nSearchMode = 1;
    gApp.pSelectedDrive = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (n->nodeNumber == wSearchDiskNo && n->kind == bySearchDiskKind)
            gApp.pSelectedDrive = n;
    if (gApp.pSelectedDrive && m_thread.StartSearch(1, bImageSource))
        m_animation.StartAnimation();
}

void LostVolumeScanWdgt::GetLostVolumeForRecovery(QTreeWidgetItem* item, int)
{
    if (!item || gApp.bScanThreadRunning.load())
        return;
    const unsigned code = item->text(kColRowCode).toUInt();
    if (code == 1 || code == 2 || code == 3 || code == 4 || code == 5 || code == 11 || code == 12 || code == 13) {
        ApplyDeepScanDefault();
        m_pDeepScanPanel->hide();
    }
    bool ok = false;
    const unsigned number = item->text(kColId).toUInt(&ok);
    gApp.pSelectedDrive = nullptr;
    if (!ok)
        return;
    // A partition row (under the source row) means a found partition, the
    // top row the source: a number alone could name both.
    const bool partitionRow = item->parent() != nullptr;
    DriveNode* found = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n && !found; n = n->next) {
        const bool source = IsSourceKind(n->kind) || n->kind == uint8_t(DriveNodeKind::RaidSetVolume16);
        if (n->nodeNumber == number && (partitionRow ? IsFoundPartitionKind(n->kind) : source))
            found = n;
    }
    if (!found)
        return;
    if (!partitionRow) {
        if (nSearchMode == 0 || nSearchMode == 1) {
            gApp.pSelectedDrive = found;
            m_pExtensivePanel->setVisible(nSearchMode == 0);
        }
        return;
    }
    gApp.pSelectedDrive = found;
    m_pExtensivePanel->hide();
    ApplyDeepScanDefault();
    m_pDeepScanPanel->show();
}

bool LostVolumeScanWdgt::CheckPartitionSelected()
{
    if (!m_pTree->selectedItems().isEmpty())
        return true;
    if (m_pTree->topLevelItemCount() > 0)
        ShowSmallMessage(kMessageIconInformation, QString(), tr("Choose a partition to scan for data."), 1,
                         MessageRect(this), this);
    return false;
}

bool LostVolumeScanWdgt::CheckScannablePartition()
{
    const DriveNode* s = gApp.pSelectedDrive;
    if (!s)
        return false;
    if (IsSourceKind(s->kind)) {
        ShowSmallMessage(kMessageIconInformation, QString(), tr("Choose a partition to scan for data."), 1,
                         MessageRect(this), this);
        return false;
    }
    return IsFoundPartitionKind(s->kind);
}

// ---- The saved list ------------------------------------------------------------------

void LostVolumeScanWdgt::AddDiskForLostDrives(QString name, uchar kind, QString sizeText)
{
    nSearchMode = 6;
    m_pTree->setEnabled(true);
    m_pTree->clear();
    m_pTree->show();
    pDiskItem = new QTreeWidgetItem(m_pTree);
    if (VirtualDiskSource())
        name = gApp.nVmImageType >= 1 && gApp.nVmImageType <= 4 ? vmparts::PlatformName(gApp.nVmImageType) : QString();
    const auto k = static_cast<DriveNodeKind>(kind);
    // A file source is saved by its path: the row shows the file's name, as
    // the search did, and the whole path in its tip.
    if (!VirtualDiskSource() && (k == DriveNodeKind::ForensicDisk || k == DriveNodeKind::RemovableDiskImage)) {
        pDiskItem->setToolTip(kColDisk, name);
        name = QFileInfo(name).fileName();
    }
    pDiskItem->setText(kColDisk, name);
    SetTypeColumns(pDiskItem, false);
    pDiskItem->setText(kColSize, sizeText);
    pDiskItem->setText(kColFileSystem, QStringLiteral("--"));
    if (k == DriveNodeKind::FixedDisk || k == DriveNodeKind::RemovableDisk)
        pDiskItem->setText(kColRowCode, QString::number(kRowDisk));
    else if (k == DriveNodeKind::ForensicDisk)
        pDiskItem->setText(kColRowCode, QString::number(kRowDiskImage));
    else if (k == DriveNodeKind::RemovableDiskImage)
        pDiskItem->setText(kColRowCode, QString::number(kRowOtherFile));
    pDiskItem->setText(kColStartSector, QStringLiteral("--"));
    for (int c = 1; c < 8; ++c)
        pDiskItem->setTextAlignment(c, Qt::AlignCenter);
    pDiskItem->setTextAlignment(kColDisk, Qt::AlignLeft | Qt::AlignVCenter);
    SetRowIcon(pDiskItem, RestoredRowIcon(gApp.nThemeCode, false));
    pDiskItem->setExpanded(true);
}

void LostVolumeScanWdgt::AddLostDrives(void* Drive)
{
    auto* node = static_cast<DriveNode*>(Drive);
    if (!node || !IsFoundPartitionKind(node->kind) || !node->record)
        return;
    const VolumeRecord* v = VolumeOf(node);
    auto* row = new QTreeWidgetItem(pDiskItem ? pDiskItem : m_pTree->invisibleRootItem());
    row->setText(kColDisk, Text16(v->name, sizeof v->name));
    row->setText(kColId, QString::number(node->nodeNumber));
    SetTypeColumns(row, true);
    row->setText(kColSize, Text16(v->sizeText, sizeof v->sizeText));
    row->setText(kColFileSystem, Text16(v->fileSystemName, sizeof v->fileSystemName));
    row->setText(kColStartSector, QString::number(uint64_t(v->firstSector)));
    for (int c = 1; c < 8; ++c)
        row->setTextAlignment(c, Qt::AlignCenter);
    row->setTextAlignment(kColDisk, Qt::AlignLeft | Qt::AlignVCenter);
    SetRowIcon(row, RestoredRowIcon(gApp.nThemeCode, true));
    if (pDiskItem)
        pDiskItem->setExpanded(true);
}

bool LostVolumeScanWdgt::LoadLostPartitionScanInfo(const QString& path)
{
    ShowFirstAnimationFrame();
    m_pAnimationLabel->hide();
    nTitleState = 3;
    Retranslate();
    m_pTree->clear();
    pDiskItem = nullptr;
    nSearchMode = 6;
    for (QLabel* l : {m_pStatusLabel, m_pFoundLabel, m_pSourceCaption, m_pSourceValue, m_pSizeCaption, m_pSizeValue})
        l->hide();
    m_pExtensivePanel->hide();
    if (gApp.bScanThreadRunning.load())
        return false;

    lostpart::LostPartitionLoadOptions options;
    options.productCode = gApp.nProductCode;
    options.reopenVirtualDisk = ReopenVirtualDisk;
    lostpart::LoadedLostPartitions loaded;
    QString error;
    if (!lostpart::ReadLostPartitionFile(path, options, &loaded, &error)) {
        // Nothing of the file is kept; the list on show stays empty. The
        // reason is shown without waiting (the window's step goes on).
        auto* box = new ExtendedSmallMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        FillSmallMessage(*box, tr("Load Scan"), error, 1);
        box->move(MessageRect(this).center() - QPoint(box->width() / 2, box->height() / 2));
        box->setModal(true);
        box->show();
        return false;
    }
    // The earlier partitions (found or restored) give way to the file's.
    RemoveFoundPartitions();
    bVirtualSource = loaded.virtualDiskType != 0;
    if (loaded.virtualDiskType) {
        gApp.bVmMode = 1;
        gApp.nVmImageType = loaded.virtualDiskType;
        gApp.strVmImagePath = loaded.sourceName;
    } else {
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
        gApp.strVmImagePath.clear();
    }
    AddDiskForLostDrives(loaded.sourceName, loaded.sourceKind, QString::fromLatin1(loaded.sizeText));
    DriveNode* n = loaded.nodes.head;
    loaded.nodes = DriveList{};
    while (n) {
        DriveNode* next = n->next;
        n->next = nullptr;
        // A number of its own: the saved one may be a live node's.
        n->nodeNumber = UnusedNodeNumber(gApp.pDriveListHead);
        if (bVirtualSource && n->record)
            VolumeOf(n)->virtualDiskMarker = kVirtualVolumeMarker;
        if (gApp.pDriveListLast)
            gApp.pDriveListLast->next = n;
        else
            gApp.pDriveListHead = n;
        gApp.pDriveListLast = n;
        AddLostDrives(n);
        n = next;
    }
    gApp.bLostVolumeScanSaved = 1;
    m_pSubtitleLabel->show();
    m_pTree->setMinimumSize(Px(730), Px(350));
    return true;
}

QString LostVolumeScanWdgt::DefaultSaveName()
{
    const QDateTime now = QDateTime::currentDateTime();
    QString name = tr("Lost Partitions Scan Information") + QStringLiteral(" (")
                   + TextDateIn(now, gApp.InterfaceLocale()) + QStringLiteral(")");
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return name;
}

bool LostVolumeScanWdgt::SaveLostPartitionScanInfo()
{
    const QString suggested = DefaultSaveName();
    QString path;
    if (m_saveChooser)
        path = m_saveChooser(suggested);
    else if (OwnFileDialog::PlatformDialogs())
        path = QFileDialog::getSaveFileName(this, tr("Veltran Data Recovery Scan"), QDir::home().filePath(suggested));
    else
        path = OwnFileDialog::SaveFileName(tr("Veltran Data Recovery Scan"), suggested, QString());
    if (path.isEmpty())
        return false;
    lostpart::LostPartitionSaveInput in;
    in.driveList = gApp.pDriveListHead;
    in.productCode = gApp.nProductCode;
    if (gApp.bVmMode && gApp.nVmImageType >= 1 && gApp.nVmImageType <= 4) {
        in.virtualDiskType = uint8_t(gApp.nVmImageType);
        in.virtualDiskPath = gApp.strVmImagePath;
    }
    const lostpart::LostPartitionSaveResult r = lostpart::WriteLostPartitionFile(in, path);
    if (!r.saved) {
        // Not saved: the list stays unsaved, and leaving the page asks again.
        ShowSmallMessage(kMessageIconInformation, tr("Save Scan"), r.error, 1, MessageRect(this), this);
        return false;
    }
    gApp.bLostVolumeScanSaved = 1;
    AddToSavedScanList(path);
    ShowSmallMessage(kMessageIconInformation, tr("Scan Saved"),
                     tr("Lost Partitions Scan Information is saved successfully."), 1, MessageRect(this), this);
    return true;
}

void LostVolumeScanWdgt::AddToSavedScanList(const QString& path)
{
    QSettings store = UserStore();
    const int count = store.value(QStringLiteral("LostVolumeSaveScanCount"), 0).toInt();
    const int size = store.value(QStringLiteral("LostVolumeSaveScan/size"), 0).toInt();
    // The last ten files, the oldest overwritten first.
    QStringList paths;
    store.beginReadArray(QStringLiteral("LostVolumeSaveScan"));
    for (int i = 0; i < std::min(size, 10); ++i) {
        store.setArrayIndex(i);
        paths << store.value(QStringLiteral("LostVolumeSaveScan")).toString();
    }
    store.endArray();
    if (paths.size() >= 10)
        paths[std::abs(count % 10)] = path;
    else
        paths << path;
    store.beginWriteArray(QStringLiteral("LostVolumeSaveScan"), paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("LostVolumeSaveScan"), paths[i]);
    }
    store.endArray();
    store.setValue(QStringLiteral("LostVolumeSaveScanCount"), count + 1);
    store.sync();
}

// ---- Leaving the page ------------------------------------------------------------------

QStringList LostVolumeScanWdgt::AnimationFrames(int theme)
{
    const char* folder = theme == 3 ? "Vibrant" : theme == 2 ? "Dark" : theme == 1 ? "Light" : nullptr;
    QStringList frames;
    if (!folder)
        return frames;
    for (int i = 1; i <= 13; ++i)
        frames << QStringLiteral(":/images/RecoverAnimation/LostVolume/%1/%2.png").arg(QLatin1String(folder)).arg(i);
    return frames;
}

QString LostVolumeScanWdgt::BackButtonSheet(int theme)
{
    const char* folder = LostVolumeScanWdgtThemeFolder(theme);
    const char* text = theme == 1 ? "#5B6B82" : "#FFFFFF";
    const QString tip = QStringLiteral("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    if (!folder)
        return QStringLiteral("QPushButton{color:%1;}").arg(QLatin1String(text)) + tip;
    const QString base = QStringLiteral(":/images/Res/%1/img_LostScreenBack").arg(QLatin1String(folder));
    return QStringLiteral("QPushButton{background-color: transparent; border: 0px; color:%1; border-image: url(%2.png);}"
                          "QPushButton:hover{border-image: url(%2Hover.png);}"
                          "QPushButton:pressed{border-image: url(%2Pressed.png);}")
               .arg(QLatin1String(text), base)
           + tip;
}

void LostVolumeScanWdgt::ShowFirstAnimationFrame()
{
    const QStringList frames = AnimationFrames(gApp.nThemeCode);
    if (!frames.isEmpty())
        m_pAnimationLabel->setPixmap(QPixmap(frames.front()));
}

void LostVolumeScanWdgt::OnImageRotateStart()
{
    m_frameIndex = 0;
    m_frames.clear();
    for (const QString& f : AnimationFrames(gApp.nThemeCode))
        m_frames.append(QPixmap(f));
}

void LostVolumeScanWdgt::OnSetImageAtIndex()
{
    if (m_frames.isEmpty())
        return;
    if (m_frameIndex < 0 || m_frameIndex >= m_frames.size())
        m_frameIndex = 0;
    m_pAnimationLabel->setPixmap(m_frames.at(m_frameIndex));
    ++m_frameIndex;
}

void LostVolumeScanWdgt::OnImageRotateFinish()
{
    m_frameIndex = 0;
    if (QTimer* timer = m_animation.Timer(); timer && timer->isActive())
        timer->stop();
    m_animation.quit();
    // The label keeps the last frame it showed (a pixmap of its own).
    m_frames.clear();
}

void LostVolumeScanWdgt::OnBackPage() { GoBack(); }

bool LostVolumeScanWdgt::GoBack()
{
    if (m_thread.isRunning())
        return false;
    bool restored = false;
    for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        restored = restored || (IsFoundPartitionKind(n->kind) && (n->reserved10 & 0x0F) != 0);
    bool remove = true;
    if (gApp.bLostVolumeScanSaved) {
        remove = restored;
    } else if (CountFoundPartitions() == 0) {
        remove = false;
    } else {
        ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, this);
        box.setWindowTitle(tr("Save Scan"));
        box.textEdit->setHtml(QStringLiteral("<p><b>%1</b></p><p></p><p>%2</p>")
                                  .arg(tr("Save Scan Information for Lost Partitions?").toHtmlEscaped(),
                                       tr("Click Yes if you wish to resume recovery at a later stage.").toHtmlEscaped()));
        if (box.ProceedButton)
            box.ProceedButton->hide();
        const QRect around = MessageRect(this);
        box.move(around.center() - QPoint(box.width() / 2, box.height() / 2));
        if (box.exec() != QDialog::Accepted)
            return false;
        if (box.YesButton && box.YesButton->isChecked()) {
            if (!SaveLostPartitionScanInfo())
                return false;
        } else if (!box.NoButton || !box.NoButton->isChecked()) {
            return false; // Cancel
        }
    }
    gApp.nLostVolumeCount = 0;
    const char* step = "BackToLostVolumeSearchPage";
    switch (m_pageId) {
    case 6: step = "BackToRecoveryFromImagePage"; break;
    case 12: step = "BackToImageCreationPage"; break;
    case 4: step = "BackToResumeRecoveryPage"; break;
    case 14: step = "BackToVirtualMachineDrivePage"; break;
    case 16: step = "BackToRAIDRecoveryPage"; break;
    case 22: step = "BackToForensicDiskImagePage"; break;
    default: break;
    }
    if (m_pageId == 4) {
        // Back at the list of saved scans, no virtual disk is the source.
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
        gApp.strVmImagePath.clear();
    }
    if (m_backStep)
        m_backStep(remove, QLatin1String(step));
    else
        emit BackRequested(remove, QLatin1String(step));
    return true;
}

#include "moc_LostVolumeScanWdgt.cpp"
