#include "recovery/ui/results/PreviewReads.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/preview/CarvedVideo.h"
#include "recovery/preview/EmbeddedPicture.h"
#include "recovery/preview/ImageConversion.h"
#include "recovery/preview/MediaNames.h"
#include "recovery/preview/PictureLoader.h"
#include "recovery/preview/PreviewFileTypes.h"
#include "recovery/preview/PreviewTemp.h"

#include <QFile>
#include <QImage>

namespace {

constexpr int kVideoCdHeadBytes = 512;

bool Usable(preview::DataOutcome outcome)
{
    return outcome == preview::DataOutcome::Complete || outcome == preview::DataOutcome::Incomplete;
}

} // namespace

QString PreviewReads::CopyRecord(const FoundFileRecord& rec, const QString& name, const SourceFamily& family,
                                 const Copier& copier, const std::atomic<bool>* stop)
{
    QString path;
    preview::DataOutcome outcome = preview::DataOutcome::NotSupported;
    // The families with a reader of their own file systems (an optical
    // source counts as 5).
    const int code = family.optical ? 5 : family.code;
    if (copier)
        outcome = copier(rec, name, kReadLimit, &path, stop);
    else if (code >= 2 && code <= 11)
        outcome = preview::CopyFoundFileToTemp(rec, name, kReadLimit, &path, stop);
    return Usable(outcome) ? path : QString();
}

// One read of a picture for the preview, on its own thread.
struct PreviewReads::PictureRead {
    std::atomic<bool> stop{false};
    alignas(8) FoundFileRecord rec{};
    QString name;
    QSize bound;
    SourceFamily family;
    quint64 generation = 0;
    Copier copier;
    std::unique_ptr<QThread> thread;
    // The "ConvertPreview" setting: pictures re-encoded before they load.
    bool convert = false;
    // Written by the thread, read after it finished.
    QImage image;
    QString why;

    // Loads a picture file (converted first where the setting asks) and
    // deletes it, and the converted copy, afterwards.
    QImage LoadAndRemove(const QString& file)
    {
        QString loaded = file;
        if (convert && preview::IsConvertibleImageFile(loaded))
            loaded = preview::ConvertImageFile(loaded);
        QImage picture = preview::LoadPreviewPicture(loaded, bound, &why);
        QFile::remove(loaded);
        if (loaded != file)
            QFile::remove(file);
        return picture;
    }

    // The picture embedded in the file where the scan recorded one, read
    // straight from the source by its ranges; null when there is none or
    // it does not decode.
    QImage EmbeddedPicture()
    {
        if (!preview::HasEmbeddedPicture(rec))
            return QImage();
        QString extracted;
        const preview::DataOutcome outcome =
            preview::ExtractEmbeddedPicture(rec, name, kReadLimit, &extracted, &stop);
        if (!Usable(outcome) || extracted.isEmpty() || stop)
            return QImage();
        return LoadAndRemove(extracted);
    }

    void Run()
    {
        // A camera RAW file whose embedded preview the scan placed: that
        // preview alone is read, not the whole file (which is still read
        // when the preview does not decode).
        if (preview::IsCameraRawFile(name)) {
            image = EmbeddedPicture();
            if (!image.isNull() || stop)
                return;
        }
        const QString path = CopyRecord(rec, name, family, copier, &stop);
        if (path.isEmpty() || stop)
            return;
        // Whether the copy may carry a picture of its own (its own name,
        // before a conversion renames it).
        const bool embedding = preview::IsEmbeddedPreviewImageFile(path) && !preview::IsCameraRawFile(name);
        image = LoadAndRemove(path); // the copy goes as soon as it is decoded or failed
        // A damaged JPEG or TIFF: its thumbnail or camera preview.
        if (image.isNull() && embedding && !stop)
            image = EmbeddedPicture();
    }
};

// One read of a media file for the preview, on its own thread.
struct PreviewReads::MediaRead {
    std::atomic<bool> stop{false};
    alignas(8) FoundFileRecord rec{};
    QString name;
    bool camera = false;  // rebuild a camera movie
    bool videoCd = false; // a ".dat" file: test its header first
    bool hasReader = true;
    quint64 generation = 0;
    Copier copier;
    std::unique_ptr<QThread> thread;
    // Written by the thread, read after it finished.
    QString path;
    bool notVideo = false; // a ".dat" file without the video CD header

    QString CopyWhole()
    {
        QString out;
        preview::DataOutcome outcome;
        if (copier)
            outcome = copier(rec, name, kReadLimit, &out, &stop);
        else
            outcome = preview::CopyFoundFileToTemp(rec, name, kReadLimit, &out, &stop);
        if (!Usable(outcome))
            out.clear();
        return out;
    }

    // The file's first bytes (at most kVideoCdHeadBytes).
    QByteArray Head()
    {
        if (copier) {
            const QString copy = CopyWhole();
            QByteArray head;
            QFile file(copy);
            if (!copy.isEmpty() && file.open(QIODevice::ReadOnly))
                head = file.read(kVideoCdHeadBytes);
            file.close();
            if (!copy.isEmpty())
                QFile::remove(copy);
            return head;
        }
        QByteArray head;
        preview::ReadFoundFileData(
            rec,
            [&head](const char* data, size_t size) {
                head.append(data, int(qMin<size_t>(size, size_t(kVideoCdHeadBytes - head.size()))));
                return head.size() < kVideoCdHeadBytes;
            },
            &stop);
        return head;
    }

    void Run()
    {
        if (camera) {
            QString out;
            if (Usable(preview::RebuildCarvedVideoToTemp(rec, name, &out, &stop)))
                path = out;
            return;
        }
        if (!hasReader)
            return;
        if (videoCd && !preview::IsVideoCdHeader(Head())) {
            notVideo = true;
            return;
        }
        if (stop)
            return;
        path = CopyWhole();
    }
};

void PreviewReads::PictureReadStop::operator()(PictureRead* read) const
{
    if (read->thread) {
        read->stop = true;
        read->thread->wait();
    }
    delete read;
    gApp.bPreviewBusy = 0;
}

void PreviewReads::MediaReadStop::operator()(MediaRead* read) const
{
    if (read->thread) {
        read->stop = true;
        read->thread->wait();
    }
    if (!read->path.isEmpty() && read->stop)
        QFile::remove(read->path); // a copy nobody will play
    delete read;
    gApp.bPreviewBusy = 0;
}

void MarkPreviewBusy()
{
    gApp.bPreviewBusy = 1;
}

PreviewReads::PreviewReads(QObject* parent) : QObject(parent) {}

PreviewReads::~PreviewReads() = default; // the reads stop and are waited for

void PreviewReads::SetCopier(Copier copier)
{
    Stop();
    m_copier = std::move(copier);
}

void PreviewReads::Stop()
{
    ++m_generation;
    m_picture.reset(); // stops, waits and clears the busy flag
    StopMedia();
}

void PreviewReads::StopMedia()
{
    ++m_generation;
    m_media.reset();
}

void PreviewReads::StartPicture(const FoundFileRecord& rec, const QString& name, QSize bound,
                                const SourceFamily& family, bool convert)
{
    const quint64 generation = NextGeneration();
    std::unique_ptr<PictureRead, PictureReadStop> read(new PictureRead);
    read->rec = rec; // the pointer fields stay valid: the records outlive the read (see Stop)
    read->name = name;
    read->bound = bound;
    read->family = family;
    read->generation = generation;
    read->copier = m_copier;
    read->convert = convert;
    StartPreviewRead(m_picture, std::move(read), this, [this](quint64 done) { OnPictureReadDone(done); });
}

void PreviewReads::OnPictureReadDone(quint64 generation)
{
    if (!m_picture || m_picture->generation != generation || !IsLatest(generation))
        return;
    const QImage image = m_picture->image;
    m_picture.reset(); // the thread has ended; clears the busy flag
    emit PictureDone(image);
}

void PreviewReads::StartMedia(const FoundFileRecord& rec, const QString& name, bool camera, bool videoCd,
                              bool hasReader)
{
    const quint64 generation = NextGeneration();
    std::unique_ptr<MediaRead, MediaReadStop> read(new MediaRead);
    read->rec = rec; // the pointer fields stay valid: the records outlive the read
    read->name = name;
    read->copier = m_copier;
    read->hasReader = hasReader;
    read->camera = camera;
    read->videoCd = videoCd;
    read->generation = generation;
    StartPreviewRead(m_media, std::move(read), this, [this](quint64 done) { OnMediaReadDone(done); });
}

void PreviewReads::OnMediaReadDone(quint64 generation)
{
    if (!m_media || m_media->generation != generation || !IsLatest(generation))
        return;
    const QString path = m_media->path;
    const bool notVideo = m_media->notVideo;
    m_media->path.clear(); // now the receiver's
    m_media.reset();       // the thread has ended; clears the busy flag
    emit MediaDone(path, notVideo);
}

#include "moc_PreviewReads.cpp"
