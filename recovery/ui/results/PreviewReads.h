#pragma once
// The reads of found files' data for the preview window, each on a thread
// of its own: a picture (copied and decoded) and a video or audio file
// (copied, or a camera movie rebuilt). The reader works on a copy of the
// record; a stop asks it to end and waits for it (at most one chunk), so a
// clear of the results and the end of the owner stop the reads before the
// records go. GlobalApp::bPreviewBusy is set while a read runs.
//
// Every preview start takes a new generation; a read's result is handed
// on only when it belongs to the latest one, so an older read, a stop or a
// newer preview drops it.
#include "recovery/preview/FoundFileData.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

class QImage;

// Runs read->Run() on a thread of its own, sets GlobalApp::bPreviewBusy and
// keeps the read in slot (a read slot held before is stopped by its
// deleter); done(generation) follows on receiver's thread once the thread
// has ended. Read carries generation and thread.
void MarkPreviewBusy();
template <class Read, class Stop, class Done>
void StartPreviewRead(std::unique_ptr<Read, Stop>& slot, std::unique_ptr<Read, Stop> read, QObject* receiver,
                      Done done)
{
    Read* raw = read.get();
    const quint64 generation = read->generation;
    read->thread.reset(QThread::create([raw] { raw->Run(); }));
    QObject::connect(read->thread.get(), &QThread::finished, receiver, [done, generation] { done(generation); },
                     Qt::QueuedConnection);
    MarkPreviewBusy();
    slot = std::move(read);
    slot->thread->start();
}

class PreviewReads : public QObject {
    Q_OBJECT
public:
    // Copies a record's data into the private temporary folder (the
    // engine's copy unless replaced, as tests do).
    using Copier = std::function<preview::DataOutcome(const FoundFileRecord& rec, const QString& name, int64_t limit,
                                                      QString* path, const std::atomic<bool>* stop)>;
    // Largest file copied for a preview.
    static constexpr int64_t kReadLimit = 104857600;

    explicit PreviewReads(QObject* parent = nullptr);
    ~PreviewReads() override;

    // Stops the reads first; an empty function restores the engine's copy.
    void SetCopier(Copier copier);
    const Copier& CurrentCopier() const { return m_copier; }
    // Copies rec's data (at most kReadLimit bytes) through copier, or
    // through the reader of the record's file system where the source
    // family has one; empty when nothing was written.
    static QString CopyRecord(const FoundFileRecord& rec, const QString& name, const SourceFamily& family,
                              const Copier& copier, const std::atomic<bool>* stop);

    // A new preview starts; the generation of its results.
    quint64 NextGeneration() { return ++m_generation; }
    bool IsLatest(quint64 generation) const { return generation == m_generation; }

    // Both reads stop and wait; their results are dropped.
    void Stop();
    void StopMedia();
    bool PictureReading() const { return m_picture != nullptr; }
    bool MediaReading() const { return m_media != nullptr; }

    // Reads rec's picture, decoded to fit bound (convert: the picture is
    // re-encoded before it loads); PictureDone follows.
    void StartPicture(const FoundFileRecord& rec, const QString& name, QSize bound, const SourceFamily& family,
                      bool convert);
    // Copies a media file (hasReader false: the source has no reader; a
    // ".dat" file of a video CD is tested for its header first) or rebuilds
    // a camera movie; MediaDone follows. The caller stopped a media read
    // before (StopMedia).
    void StartMedia(const FoundFileRecord& rec, const QString& name, bool camera, bool videoCd, bool hasReader);

signals:
    // The latest picture read ended: its picture, null when none was made.
    void PictureDone(const QImage& image);
    // The latest media read ended: the copy (now the caller's), empty when
    // none was made; notVideo for a ".dat" file without the video CD header.
    void MediaDone(const QString& path, bool notVideo);

private:
    struct PictureRead;
    struct MediaRead;
    struct PictureReadStop {
        void operator()(PictureRead* read) const;
    };
    struct MediaReadStop {
        void operator()(MediaRead* read) const;
    };
    void OnPictureReadDone(quint64 generation);
    void OnMediaReadDone(quint64 generation);

    // Declared before the reads: a read's thread holds a copy of it.
    Copier m_copier;
    quint64 m_generation = 0;
    std::unique_ptr<PictureRead, PictureReadStop> m_picture;
    std::unique_ptr<MediaRead, MediaReadStop> m_media;
};
