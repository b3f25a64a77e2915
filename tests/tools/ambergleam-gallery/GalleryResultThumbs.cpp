// Gallery pages of the thumbnail and column lists of the result page: a
// memory card's root folder in the thumbnail view (photos with their
// thumbnails, a damaged photo with the "no preview" picture, folders and
// other files with their icons) and in the column view.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/preview/PreviewFileTypes.h"
#include "recovery/ui/results/QThumbnailThread.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>
#include <cstring>

namespace {

// A small photo drawn here, as JPEG bytes.
QByteArray SamplePhoto(int hue)
{
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor::fromHsv(hue, 120, 250));
    sky.setColorAt(1, QColor::fromHsv((hue + 40) % 360, 200, 120));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(250, 220, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(120, 35), 18, 18);
    painter.setBrush(QColor(40, 90, 50));
    painter.drawRect(0, 90, 160, 30);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QHash<uint32_t, QByteArray>& SampleFiles()
{
    static QHash<uint32_t, QByteArray> files;
    return files;
}

void FillThumbSampleCard()
{
    FreeFoundList();
    SampleFiles().clear();
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD (E:)"));
    if (!root)
        return;
    struct Entry {
        const char* name;
        uint8_t attributes;
        uint8_t flags;
        int hue; // -1: no picture, -2: damaged picture
    };
    const Entry entries[] = {
        {"DCIM", 0x10, 0, -1},
        {"OLD PHOTOS", 0x10, 1, -1},
        {"IMG_0001.JPG", 0x20, 0, 200},
        {"IMG_0002.JPG", 0x20, 0, 20},
        {"IMG_0003 with a rather long name.JPG", 0x20, 0, 120},
        {"IMG_0004.JPG", 0x20, 1, -2},
        {"Holiday plan.docx", 0x20, 0, -1},
        {"track01.mp3", 0x20, 1, -1},
        {"README", 0x20, 0, -1},
    };
    uint32_t id = 100;
    for (const Entry& e : entries) {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id++;
        rec.dwParentId = root->dwOwnId;
        rec.bAttributes = e.attributes;
        rec.bFlags = e.flags;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        rec.bCheckClassic = (id % 3) ? kCheckChecked : kCheckUnchecked;
        QByteArray data = e.hue >= 0 ? SamplePhoto(e.hue) : QByteArray(4000, 'x');
        if (e.hue == -2)
            data = SamplePhoto(0).left(300);
        rec.nSize = data.size();
        SampleFiles().insert(rec.dwOwnId, data);
        AppendFoundFile(rec, QString::fromUtf8(e.name));
    }
}

// Every photo in sight has its thumbnail (the damaged one its "no preview"
// picture).
bool PhotosHaveThumbnails(const ScanResultPageWdgt& page)
{
    const QListWidget* list = page.pThumbList;
    const QRect sight = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const auto* entry = dynamic_cast<const ImageItem*>(list->item(i));
        if (entry && preview::IsConvertibleImageExtension(entry->Extension())
            && list->visualItemRect(entry).intersects(sight) && !ScanResultPageWdgt::HasThumbnail(entry))
            return false;
    }
    return true;
}

std::unique_ptr<QWidget> Lists(const GalleryContext& c, bool thumbs)
{
    Q_UNUSED(c);
    { ScrollBarStyleSheet sheets; }
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(int(1100 * gApp.fScaleFactor), int(620 * gApp.fScaleFactor));
    page->OnInitScanningPage();
    FillThumbSampleCard();
    ResultSink::Instance().Flush();
    QCoreApplication::processEvents();
    auto* top = new QTreeWidgetItem(page->pFolderTree);
    top->setText(0, QStringLiteral("CARD (E:)"));
    top->setText(1, QStringLiteral("1"));
    top->setText(8, QStringLiteral("1"));
    page->pRightTree->hide();
    page->pThumbList->show();
    page->SetThumbnailReader([](const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume) {
        const QByteArray bytes = SampleFiles().value(rec.dwOwnId);
        return consume(bytes.constData(), size_t(bytes.size()));
    });

    const uint8_t thumbView = gApp.bThumbView;
    const uint32_t listMode = gApp.nResultViewMode;
    gApp.bThumbView = thumbs ? 1 : 0;
    gApp.nResultViewMode = 1;
    // The view switch's settings of the list for the view shown.
    page->pThumbList->setViewMode(thumbs ? QListView::IconMode : QListView::ListMode);
    page->pThumbList->setFlow(thumbs ? QListView::LeftToRight : QListView::TopToBottom);
    page->pThumbList->setUniformItemSizes(true);
    page->show();
    page->ShowRightThumbAndListWidgetItem(top);
    if (thumbs) {
        // The thumbnails of the entries in sight, waited for here until every
        // photo shows one, whichever run delivers them. Each picture that
        // arrives wakes the loop (after the page has set it: the page's own
        // connection was made first); the guard only keeps a broken run from
        // holding the gallery up.
        QEventLoop loop;
        QThumbnailThread* thread = page->ThumbnailThread();
        QObject::connect(thread, &QThumbnailThread::ThumbnailMade, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(120000);
        page->OnVerticalSliderChangedThread();
        while (!PhotosHaveThumbnails(*page) && guard.isActive())
            loop.exec();
        QCoreApplication::processEvents();
    }
    page->hide();
    gApp.bThumbView = thumbView;
    gApp.nResultViewMode = listMode;
    FreeFoundList(); // the entries keep their own texts and pictures
    return page;
}

static const GalleryPageList kThumbPages({
    {"resultthumbs-thumbnails", [](const GalleryContext& c) { return Lists(c, true); }},
    {"resultthumbs-columns", [](const GalleryContext& c) { return Lists(c, false); }},
});

} // namespace
