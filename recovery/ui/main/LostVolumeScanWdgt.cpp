#include "recovery/ui/main/LostVolumeScanWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

int Px(int design) { return int(float(design) * gApp.fScaleFactor); }

QFont Roboto(int points, bool bold = false)
{
    QFont f(QStringLiteral("Roboto"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

bool IsFoundPartitionKind(uint8_t kind)
{
    const auto k = static_cast<DriveNodeKind>(kind);
    return k == DriveNodeKind::LostVolume2 || k == DriveNodeKind::LostVolume3 || k == DriveNodeKind::LostVolume13
           || k == DriveNodeKind::LostVolume14;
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
    if (n->record && IsDiskKind(n->kind))
        return Text16(DiskOf(n)->sizeText, sizeof DiskOf(n)->sizeText);
    const QFileInfo file(Text16(n->backingPath, sizeof n->backingPath));
    return file.exists() ? SizeText(uint64_t(file.size())) : QString();
}

QRect MessageRect(QWidget* w)
{
    return w->window() ? w->window()->frameGeometry() : w->geometry();
}

} // namespace

LostVolumeScanWdgt::LostVolumeScanWdgt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LostVolumeScanWdgt"));
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setFont(Roboto(16));
    m_pTitleLabel->setFixedHeight(Px(30));
    m_pSubtitleLabel = new QLabel(this);
    m_pSubtitleLabel->setFont(Roboto(10));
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
    m_pTree->setMinimumSize(Px(730), Px(220));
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
    m_pExtensiveLabel = new QLabel(m_pExtensivePanel);
    m_pExtensiveLabel->setFont(Roboto(10, true));
    m_pClickHere = new QPushButton(m_pExtensivePanel);
    m_pClickHere->setFlat(true);
    m_pClickHere->setCursor(Qt::PointingHandCursor);
    m_pClickHere->setFont(Roboto(10));
    ext->addWidget(m_pExtensiveLabel);
    ext->addWidget(m_pClickHere);
    ext->addStretch(1);

    m_pDeepScanPanel = new QWidget(this);
    auto* deep = new QHBoxLayout(m_pDeepScanPanel);
    deep->setContentsMargins(0, 0, 0, 0);
    m_pDeepScanSwitch = new DeepScanSwitch(m_pDeepScanPanel);
    m_pDeepScanSwitch->setRange(0, 100);
    m_pDeepScanSwitch->setFixedSize(Px(48), Px(24));
    m_pDeepScanLabel = new QLabel(m_pDeepScanPanel);
    m_pDeepScanLabel->setFont(Roboto(10));
    deep->addWidget(m_pDeepScanSwitch);
    deep->addWidget(m_pDeepScanLabel);
    deep->addStretch(1);

    auto* grid = new QGridLayout;
    grid->addWidget(m_pSourceCaption, 0, 0);
    grid->addWidget(m_pSourceValue, 0, 1);
    grid->addWidget(m_pSizeCaption, 1, 0);
    grid->addWidget(m_pSizeValue, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(Px(24), Px(16), Px(24), Px(16));
    box->addWidget(m_pTitleLabel);
    box->addWidget(m_pSubtitleLabel);
    box->addLayout(grid);
    box->addWidget(m_pStatusLabel);
    box->addWidget(m_pFoundLabel);
    box->addWidget(m_pTree, 1);
    box->addWidget(m_pExtensivePanel);
    box->addWidget(m_pDeepScanPanel);

    connect(&m_thread, &ThreadForSearchVolume::InitSearchLostVolume, this, &LostVolumeScanWdgt::OnInitSearchLostVolume);
    connect(&m_thread, &ThreadForSearchVolume::AddSearchDrive, this, &LostVolumeScanWdgt::OnAddSearchDrive);
    connect(&m_thread, &ThreadForSearchVolume::ShowLostTreeWidget, this, &LostVolumeScanWdgt::OnShowLostTreeWidget);
    connect(&m_thread, &ThreadForSearchVolume::ProcessInfo, this, &LostVolumeScanWdgt::OnProcessInfo);
    connect(&m_thread, &ThreadForSearchVolume::SetMaxProgressValue, this, &LostVolumeScanWdgt::OnMaxProgressValue);
    connect(&m_thread, &ThreadForSearchVolume::SetProgressValue, this, &LostVolumeScanWdgt::OnProgressValue);
    connect(&m_thread, &ThreadForSearchVolume::FinishSearchLostVolume, this, &LostVolumeScanWdgt::OnFinishSearchLostVolume);
    connect(&m_thread, &ThreadForSearchVolume::CompleteProcess, this, &LostVolumeScanWdgt::ShowLostVolumeFoundCompleted);
    connect(&m_thread, &ThreadForSearchVolume::StopProcess, this, &LostVolumeScanWdgt::ShowLostVolumeFoundAborted);
    connect(m_pClickHere, &QPushButton::clicked, this, &LostVolumeScanWdgt::OnExtensiveSearchLostVolume);
    connect(m_pTree, &QTreeWidget::itemClicked, this, &LostVolumeScanWdgt::GetLostVolumeForRecovery);

    Retranslate();
    ApplyPageTheme();
    InitPage();
    m_pStatusLabel->hide();
    m_pFoundLabel->hide();
    for (QLabel* l : {m_pSourceCaption, m_pSourceValue, m_pSizeCaption, m_pSizeValue})
        l->hide();
    m_pExtensivePanel->hide();
}

LostVolumeScanWdgt::~LostVolumeScanWdgt()
{
    // The thread stops and ends before the page's widgets go.
    m_thread.disconnect(this);
}

void LostVolumeScanWdgt::Retranslate()
{
    switch (nTitleState) {
    case 7: m_pTitleLabel->setText(tr("Searching Partitions")); break;
    case 1: case 2: case 3: m_pTitleLabel->setText(tr("Select Partition")); break;
    default: m_pTitleLabel->setText(tr("Search Lost Partitions")); break;
    }
    m_pSubtitleLabel->setText(tr("Select partition to scan and recover files."));
    m_pSizeCaption->setText(tr("Disk Size: "));
    m_pExtensiveLabel->setText(tr("Extensive Partition Search"));
    m_pClickHere->setText(tr("Click here"));
    m_pClickHere->setAccessibleName(tr("Extensive Partition Search"));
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
    m_pClickHere->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;text-decoration:underline;}")
                                    .arg(light ? QStringLiteral("#2F7BD9") : QStringLiteral("#4FC3F7")));
}

void LostVolumeScanWdgt::ApplyDeepScanDefault()
{
    gApp.bDeepScan = 0;
    m_pDeepScanSwitch->setValue(0);
}

void LostVolumeScanWdgt::InitPage()
{
    m_pTree->setMinimumSize(Px(730), Px(220));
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
    if (bImageSource) {
        strDiskTitle = QFileInfo(Text16(source->backingPath, sizeof source->backingPath)).fileName();
    } else if (source->record && IsDiskKind(source->kind)) {
        const DiskRecord* d = DiskOf(source);
        QString model = d->identity ? QString::fromLatin1(Text8(d->identity->model, sizeof d->identity->model)).trimmed()
                                    : QString();
        QString serial = d->identity
                             ? QString::fromLatin1(Text8(d->identity->serialNumber, sizeof d->identity->serialNumber)).trimmed()
                             : QString();
        strDiskTitle = (model.isEmpty() ? tr("Untitled Disk") : model) + QStringLiteral(" (")
                       + (serial.isEmpty() ? QStringLiteral("000000000000") : serial) + QStringLiteral(")");
    }
    m_thread.StartSearch(0, bImageSource);
}

void LostVolumeScanWdgt::OnInitSearchLostVolume(uchar mode)
{
    gApp.nLostVolumeCount = nSavedPartitionCount;
    m_pTree->setMinimumSize(Px(730), Px(220));
    ApplyDeepScanDefault();
    m_pDeepScanPanel->hide();
    m_pExtensivePanel->hide();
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
        if (bImageSource)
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
            if (IsSourceKind(n->kind) && n->nodeNumber == wSearchDiskNo && n->kind == bySearchDiskKind) {
                pDiskItem = new QTreeWidgetItem(m_pTree);
                pDiskItem->setText(kColDisk, strDiskTitle);
                pDiskItem->setText(kColId, QString::number(n->nodeNumber));
                pDiskItem->setText(kColType, tr("Local Disk"));
                pDiskItem->setText(kColKind, tr("FIXED"));
                pDiskItem->setText(kColSize, SourceSizeText(n));
                for (int c = 1; c < 8; ++c)
                    pDiskItem->setTextAlignment(c, Qt::AlignCenter);
                pDiskItem->setText(kColFileSystem, QStringLiteral("--"));
                const auto k = static_cast<DriveNodeKind>(n->kind);
                pDiskItem->setText(kColRowCode, QString::number(k == DriveNodeKind::ForensicDisk ? kRowDiskImage
                                                                : k == DriveNodeKind::RemovableDiskImage ? kRowOtherFile
                                                                                                        : kRowDisk));
                pDiskItem->setText(kColStartSector, QStringLiteral("--"));
                break;
            }
        }
    }
    if (!node || !IsFoundPartitionKind(node->kind) || !node->record)
        return;
    node->reserved10 = uint8_t((node->reserved10 & 0x0F) | 0x10);
    QTreeWidgetItem* parent = pDiskItem ? pDiskItem : m_pTree->invisibleRootItem();
    auto* row = new QTreeWidgetItem(parent);
    const VolumeRecord* v = VolumeOf(node);
    row->setText(kColDisk, DriveName);
    row->setText(kColId, QString::number(node->nodeNumber));
    row->setText(kColType, tr("Local Disk"));
    row->setText(kColKind, tr("FIXED"));
    row->setText(kColSize, Text16(v->sizeText, sizeof v->sizeText));
    row->setText(kColFileSystem, Text16(v->fileSystemName, sizeof v->fileSystemName));
    row->setText(kColRowCode, QString::number(kRowPartition));
    row->setText(kColStartSector, QString::number(uint64_t(v->firstSector)));
    for (int c = 1; c < 8; ++c)
        row->setTextAlignment(c, Qt::AlignCenter);
    if (pDiskItem)
        pDiskItem->setExpanded(true);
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
    if (gApp.pSelectedDrive)
        m_thread.StartSearch(1, bImageSource);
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
    DriveNode* found = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n && !found; n = n->next)
        if (n->nodeNumber == number && (IsSourceKind(n->kind) || IsFoundPartitionKind(n->kind)))
            found = n;
    if (!found)
        return;
    if (IsSourceKind(found->kind)) {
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
