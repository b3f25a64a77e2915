#include "recovery/ui/results/QThumbnailThread.h"

#include <QBuffer>
#include <QImageReader>

QByteArray ReadThumbBytes(const ThumbDataReader& reader, const FoundFileRecord& rec, int64_t cap,
                          const std::atomic<bool>* stop)
{
    if (!reader || rec.nSize <= 0 || rec.nSize > cap)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(int(rec.nSize));
    bool overflow = false;
    const bool whole = reader(rec, [&](const char* p, size_t n) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        if (int64_t(bytes.size()) + int64_t(n) > cap) {
            overflow = true;
            return false;
        }
        bytes.append(p, int(n));
        return true;
    });
    if (!whole || overflow || int64_t(bytes.size()) != rec.nSize)
        return QByteArray();
    return bytes;
}

QImage DecodeThumb(const QByteArray& bytes, int edge)
{
    if (bytes.isEmpty() || edge <= 0)
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || int64_t(size.width()) * size.height() > kThumbMaxPixels)
        return QImage();
    reader.setScaledSize(size.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

QThumbnailThread::QThumbnailThread(QObject* parent)
    : QThread(parent)
{
}

QThumbnailThread::~QThumbnailThread()
{
    StopAndWait();
}

void QThumbnailThread::StopAndWait()
{
    m_stop = true;
    wait();
    m_stop = false;
}

void QThumbnailThread::Start(const QVector<FoundFileRecord>& records, const ThumbDataReader& reader, int edge,
                             quint64 generation)
{
    StopAndWait();
    m_records = records;
    for (FoundFileRecord& rec : m_records) {
        // Copies only: what these point at belongs to the found list.
        rec.pNext = nullptr;
        rec.pLink = nullptr;
        rec.pName = nullptr;
        rec.pTreeItem = nullptr;
        rec.pExtraData = nullptr;
        rec.pFragments = nullptr;
    }
    m_reader = reader;
    m_edge = edge;
    m_generation = generation;
    start(QThread::LowPriority);
}

void QThumbnailThread::run()
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_stop)
            return;
        const QByteArray bytes = ReadThumbBytes(m_reader, m_records[i], kThumbReadCap, &m_stop);
        if (m_stop)
            return;
        emit ThumbnailMade(m_generation, i, DecodeThumb(bytes, m_edge));
    }
}

#include "moc_QThumbnailThread.cpp"
