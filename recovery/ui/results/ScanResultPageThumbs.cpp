// The thumbnail and column lists of the right-hand side.
//
// A fill puts one ImageItem per listed entry of a left item into pThumbList.
// The records are taken as a snapshot of the folder's table (newest first)
// and the walk lets the event loop run once per batch; meanwhile the stop
// button may be pressed, a scan may append or the results may be cleared.
// The walk re-tests the stop bytes before every record and leaves when the
// found list it started on is gone, so it never touches a freed record.
//
// In the thumbnail view the pictures of the entries in sight are then made
// by ResultThumbnails from the files' own data; a fill, a clear of the
// results and the page's end stop a run first.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/results/QThumbnailThread.h"
#include "recovery/ui/results/ResultThumbnails.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/results/ThumbListRules.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kThumbIconEdge = 62;
constexpr int kColumnIconEdge = 16;
constexpr int kThumbTextWidth = 100;
constexpr int kColumnTextWidth = 300;
constexpr int kThumbItemWidth = 100;
constexpr int kThumbItemHeight = 90;
constexpr int kColumnItemWidth = 300;
constexpr int kColumnItemHeight = 22;
constexpr int kThumbListSpacing = 3;

int ScanResultPageThumbsS(int design)
{
    return ResultPageTables::Scaled(design, gApp.fScaleFactor);
}

int TextGrey(int theme)
{
    return theme == 2 || theme == 3 ? 255 : theme == 1 ? 60 : 0;
}

} // namespace

void ScanResultPageWdgt::InitThumbLists()
{
    m_thumbs = std::make_unique<ResultThumbnails>(pThumbList);
    // Scrolling brings other entries into sight.
    connect(pThumbList->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (gApp.bThumbView && !gApp.bResultPageBusy && ReadGeneralSetting(settingkey::kShowThumbPreview).toBool())
            QTimer::singleShot(0, this, &ScanResultPageWdgt::OnVerticalSliderChangedThread);
    });
}

void ScanResultPageWdgt::SetThumbnailReader(
    std::function<bool(const FoundFileRecord&, const std::function<bool(const char*, size_t)>&)> reader)
{
    m_thumbs->SetReader(std::move(reader));
}

void ScanResultPageWdgt::StopThumbnails()
{
    if (m_thumbs)
        m_thumbs->Stop();
}

QThumbnailThread* ScanResultPageWdgt::ThumbnailThread() const
{
    return m_thumbs->Thread();
}

bool ScanResultPageWdgt::HasThumbnail(const QListWidgetItem* item)
{
    return ResultThumbnails::HasThumbnail(item);
}

QImage ScanResultPageWdgt::ThumbnailOf(const QListWidgetItem* item)
{
    return ResultThumbnails::ThumbnailOf(item);
}

void ScanResultPageWdgt::ShowRightThumbAndListWidgetItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    StopThumbnails();
    gApp.bResultPageBusy = 1;
    pThumbList->clear();

    ThumbList::ListedFolder folder;
    folder.id = item->text(1).toUInt();
    folder.fsCode = uint8_t(item->text(8).toUInt());
    folder.typeLevel = uint8_t(item->text(7).toUInt());
    gApp.nCurrentFolderId = folder.id;
    const uint32_t listMode = gApp.nResultViewMode;
    const SourceFamily family = CurrentSourceFamily();
    const bool thumbView = gApp.bThumbView != 0;
    const QVector<FoundFileRecord*> records = RecordsInFolder(folder.id);

    const int edge = ScanResultPageThumbsS(thumbView ? kThumbIconEdge : kColumnIconEdge);
    pThumbList->setIconSize(QSize(edge, edge));
    m_stopItemListing = 0;
    const uint32_t n = uint32_t(records.size());
    m_pListingGroup->show();
    m_pListingProgress->reset();
    m_pListingProgress->setMaximum(int(std::min<uint32_t>(n, INT32_MAX)));
    m_pListingProgress->show();
    m_pListingStopBtn->setEnabled(true);
    m_pListingStopBtn->show();

    const uint32_t step = ThumbList::FillStep(n);
    const FoundFileRecord* headAtStart = FoundListHead();
    const uint32_t countAtStart = FoundRecordCount();
    QPointer<ScanResultPageWdgt> alive(this);
    const QFont font(QStringLiteral("Roboto"), 10);
    const QFontMetrics metrics(font);
    const int textWidth = ScanResultPageThumbsS(thumbView ? kThumbTextWidth : kColumnTextWidth);
    const QSize hint = thumbView ? QSize(ScanResultPageThumbsS(kThumbItemWidth), ScanResultPageThumbsS(kThumbItemHeight))
                                 : QSize(ScanResultPageThumbsS(kColumnItemWidth), ScanResultPageThumbsS(kColumnItemHeight));
    const QColor background(87, 87, 100);
    const int grey = TextGrey(gApp.nThemeCode);
    const QColor foreground(grey, grey, grey);
    uint32_t kept = 0;
    QPixmap generic; // the picture of a file without an icon, loaded when first needed

    for (uint32_t i = 0; i < n; ++i) {
        if (m_stopItemListing || gApp.bClearingResults)
            break;
        const FoundFileRecord* rec = records[int(i)];
        if (!rec || !ThumbList::IsListed(*rec, listMode, folder, family))
            continue;
        ++kept;
        if (ThumbList::IsProgressPoint(kept, i, step)) {
            m_pListingProgress->setValue(int(std::min<uint32_t>(kept, INT32_MAX)));
            emit ThumbFillProgress(kept);
            QCoreApplication::processEvents();
            if (!alive) {
                gApp.bResultPageBusy = 0;
                return;
            }
            // The results went or were replaced meanwhile: rec is gone. A
            // stop ends the fill after this record.
            if (gApp.bClearingResults || FoundListHead() != headAtStart || FoundRecordCount() < countAtStart)
                break;
        }
        const bool isFolder = (rec->bAttributes & kFoundAttrFolder) != 0;
        const QString name = ThumbList::ListedName(*rec);
        const QString text = metrics.elidedText(name, Qt::ElideMiddle, textWidth);
        const uint8_t code = ThumbList::CheckCodeOf(*rec, listMode);
        QPixmap pixmap = GetItemIcon(name, rec->bAttributes, rec->bFlags).pixmap(QSize(edge, edge), QIcon::Active);
        if (pixmap.isNull() && !isFolder) {
            if (generic.isNull())
                generic = QPixmap(QStringLiteral(":/images/Resources/img_File.png"));
            if (!generic.isNull())
                pixmap = generic.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        const uint32_t parentId = listMode == 2 ? rec->dwTypeFolderId : rec->dwParentId;
        auto* entry = new ImageItem(rec->bFileSystemCode, uint32_t(edge), uint32_t(edge), name,
                                    ThumbList::TypeText(name, isFolder), rec->bAttributes, rec->bFlags,
                                    isFolder ? 1 : 0, parentId, rec->dwOwnId, QIcon(pixmap), text, pThumbList, 0);
        entry->setCheckState(code == 1 ? Qt::Checked : code == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        entry->nCheckNumber = code == 1 ? 1 : code == 2 ? 2 : 0;
        entry->setBackground(background);
        entry->setForeground(foreground);
        entry->setSizeHint(hint);
        entry->setFont(font);
        pThumbList->setMovement(QListView::Static);
        pThumbList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (isFolder)
            pThumbList->scrollToItem(entry);
        pThumbList->setSpacing(thumbView ? ScanResultPageThumbsS(kThumbListSpacing) : 0);
        pThumbList->setWrapping(true);
    }

    m_pListingStopBtn->hide();
    m_pListingProgress->hide();
    m_pListingGroup->hide();
    if (thumbView)
        pThumbList->scrollToTop();
    else if (pThumbList->count() > 0)
        pThumbList->scrollToItem(pThumbList->item(0));
    gApp.bResultPageBusy = 0;
    if (thumbView && ReadGeneralSetting(settingkey::kShowThumbPreview).toBool())
        QTimer::singleShot(0, this, &ScanResultPageWdgt::OnVerticalSliderChangedThread);
}

void ScanResultPageWdgt::OnVerticalSliderChangedThread()
{
    // A preview's read has the source to itself; the page starts the run
    // again when that read ends.
    if (!gApp.bThumbView || gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bClearingResults
        || !pThumbList->count())
        return;
    m_thumbs->StartForEntriesInSight();
}
