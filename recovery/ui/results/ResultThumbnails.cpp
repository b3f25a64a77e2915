#include "recovery/ui/results/ResultThumbnails.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/preview/FoundFileData.h"
#include "recovery/preview/PreviewFileTypes.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/results/QThumbnailThread.h"
#include "recovery/ui/widgets/MenuTables.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <algorithm>

namespace {

// Marks a list entry whose thumbnail is done.
constexpr int kThumbMadeRole = Qt::UserRole + 0x71;
constexpr int kThumbImageRole = Qt::UserRole + 0x72;

// The data of a found record, read by the reader of its file system; only a
// whole file makes a thumbnail.
bool ReadRecordData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume)
{
    return preview::ReadFoundFileData(rec, consume) == preview::DataOutcome::Complete;
}

QPixmap NoPreviewPixmap(int edge)
{
    const char* folder = MenuTables::PreviewFolder(gApp.nThemeCode);
    QPixmap picture(QLatin1String(folder ? folder : ":/images/Preview/Light/") + QLatin1String("NoPreview.png"));
    if (picture.isNull())
        return picture;
    return picture.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ResultThumbnails::ResultThumbnails(QListWidget* list, QObject* parent)
    : QObject(parent), m_list(list), m_thread(new QThumbnailThread)
{
    connect(m_thread.get(), &QThumbnailThread::ThumbnailMade, this, &ResultThumbnails::OnThumbnailMade,
            Qt::QueuedConnection);
}

ResultThumbnails::~ResultThumbnails() = default; // the thread's end stops the run and waits for it

void ResultThumbnails::SetReader(Reader reader)
{
    Stop();
    m_reader = std::move(reader);
}

void ResultThumbnails::Stop()
{
    ++m_generation; // pictures still queued are dropped
    m_targets.clear();
    if (m_thread)
        m_thread->StopAndWait();
}

bool ResultThumbnails::HasThumbnail(const QListWidgetItem* item)
{
    return item && item->data(kThumbMadeRole).toBool();
}

QImage ResultThumbnails::ThumbnailOf(const QListWidgetItem* item)
{
    return item ? item->data(kThumbImageRole).value<QImage>() : QImage();
}

void ResultThumbnails::StartForEntriesInSight()
{
    // The entries in sight whose pictures are still to be made, each with
    // a copy of its record (the records may go while the run reads).
    const QRect sight = m_list->viewport()->rect();
    // Only pictures are read; other files keep their type icon.
    QVector<FoundFileRecord> copies;
    QList<QPointer<ImageItem>> targets;
    for (int i = 0; i < m_list->count(); ++i) {
        auto* entry = dynamic_cast<ImageItem*>(m_list->item(i));
        if (!entry || entry->GetThumbnailState() != 0 || HasThumbnail(entry)
            || !preview::IsConvertibleImageExtension(entry->Extension())
            || !m_list->visualItemRect(entry).intersects(sight))
            continue;
        const QVector<FoundFileRecord*> held = RecordsWithId(entry->GetFileId());
        const auto rec = std::find_if(held.begin(), held.end(), [&](const FoundFileRecord* r) {
            return r && r->bFileSystemCode == entry->GetIndex() && !(r->bAttributes & kFoundAttrFolder)
                && (r->dwParentId == entry->GetParentId() || r->dwTypeFolderId == entry->GetParentId());
        });
        if (rec == held.end())
            continue;
        copies.append(**rec);
        targets.append(entry);
    }
    if (copies.isEmpty())
        return;
    // The current run covers every entry wanted here: it is still reading
    // them, or their pictures are on their way. A second start for the same
    // entries (a scroll, the fill's own queued start) would stop it and drop
    // the pictures it has made, so it goes on.
    if (std::all_of(targets.cbegin(), targets.cend(),
                    [this](const QPointer<ImageItem>& entry) { return m_targets.contains(entry); }))
        return;
    Stop();
    m_targets = targets;
    const ThumbDataReader reader = m_reader ? ThumbDataReader(m_reader) : ThumbDataReader(ReadRecordData);
    m_thread->Start(copies, reader, m_list->iconSize().width(), m_generation);
}

void ResultThumbnails::OnThumbnailMade(quint64 generation, int index, const QImage& image)
{
    if (generation != m_generation || index < 0 || index >= m_targets.size())
        return;
    ImageItem* entry = m_targets[index];
    if (!entry || entry->listWidget() != m_list)
        return;
    const int edge = m_list->iconSize().width();
    const QPixmap picture = image.isNull() ? NoPreviewPixmap(edge) : QPixmap::fromImage(image);
    if (!picture.isNull())
        entry->setIcon(QIcon(picture));
    entry->setData(kThumbMadeRole, true);
    entry->setData(kThumbImageRole, image);
}

#include "moc_ResultThumbnails.cpp"
