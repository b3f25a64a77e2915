#pragma once
// Thumbnails of the thumbnail list, made off the user-interface thread.
//
// A run is given copies of the records of the entries in sight (their
// pointer fields cleared, so nothing of the found list is touched while the
// results may be cleared) and a reader that feeds a record's data. For each
// record it reads at most kThumbReadCap bytes, decodes the picture scaled
// to the icon size and hands it over by a queued signal; a file that is
// larger than the cap, cannot be read whole or does not decode gives a null
// image, for which the list shows the "no preview" picture.
//
// The reader is stopped between chunks when the run is asked to stop, so a
// stop (a new fill, a clear of the results, the page going) waits at most
// for one chunk and one decode. The worker never waits for the
// user-interface thread.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QImage>
#include <QThread>
#include <QVector>
#include <atomic>
#include <cstddef>
#include <functional>

// Feeds a found record's data to consume in order; false when the data
// could not be read whole or consume asked to stop.
using ThumbDataReader =
    std::function<bool(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume)>;

// Largest file whose thumbnail is made (the preview's limit: a larger
// "picture", such as a carved 2 GB "JPG", is never read).
constexpr int64_t kThumbReadCap = 100 * 1024 * 1024;
// Largest picture decoded (pixels), against bombs in damaged headers.
constexpr int64_t kThumbMaxPixels = 100 * 1000 * 1000;

// The data of rec read through reader: empty when the file is empty or
// larger than cap, or was not read whole.
QByteArray ReadThumbBytes(const ThumbDataReader& reader, const FoundFileRecord& rec, int64_t cap,
                          const std::atomic<bool>* stop = nullptr);
// The picture in bytes scaled to fit edge x edge (aspect ratio kept); null
// when it does not decode or is implausibly large.
QImage DecodeThumb(const QByteArray& bytes, int edge);

class QThumbnailThread : public QThread {
    Q_OBJECT
public:
    explicit QThumbnailThread(QObject* parent = nullptr);
    ~QThumbnailThread() override;

    // Stops a run in progress and waits for it, then runs over records
    // (copies are kept). Results carry generation and the record's index.
    void Start(const QVector<FoundFileRecord>& records, const ThumbDataReader& reader, int edge, quint64 generation);
    // Asks the run to stop and waits for its end.
    void StopAndWait();

signals:
    // One record done: its picture, or a null image when none could be made.
    void ThumbnailMade(quint64 generation, int index, const QImage& image);

protected:
    void run() override;

private:
    QVector<FoundFileRecord> m_records;
    ThumbDataReader m_reader;
    int m_edge = 0;
    quint64 m_generation = 0;
    std::atomic<bool> m_stop{false};
};
