#pragma once
// The pictures of the thumbnail list: the entries in sight are read and
// decoded by QThumbnailThread from the files' own data, off the
// user-interface thread, and the pictures set on the entries that are
// still in the list when they arrive.
//
// A run is stopped (and its queued pictures dropped) by a new run for
// other entries, a fill of the list, a clear of the results and the end of
// the owner; the destructor stops a run and waits for its end.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class ImageItem;
class QImage;
class QListWidget;
class QListWidgetItem;
class QThumbnailThread;

class ResultThumbnails : public QObject {
    Q_OBJECT
public:
    using Reader = std::function<bool(const FoundFileRecord&, const std::function<bool(const char*, size_t)>&)>;

    explicit ResultThumbnails(QListWidget* list, QObject* parent = nullptr);
    ~ResultThumbnails() override;

    // Reader of a found record's data (the reader of the record's file
    // system unless replaced, as tests do; an empty function restores it).
    void SetReader(Reader reader);
    // Stops a run and waits for its end.
    void Stop();
    // Starts a run over the entries in sight whose pictures are still to
    // be made (pictures only; other files keep their type icon). A run that
    // already covers all of them is left to deliver its pictures.
    void StartForEntriesInSight();
    QThumbnailThread* Thread() const { return m_thread.get(); }

    // Entries whose thumbnail has been made (or found impossible: the "no
    // preview" picture).
    static bool HasThumbnail(const QListWidgetItem* item);
    // The picture made for an entry; null for the "no preview" picture and
    // for entries without a thumbnail yet.
    static QImage ThumbnailOf(const QListWidgetItem* item);

private:
    void OnThumbnailMade(quint64 generation, int index, const QImage& image);

    QListWidget* m_list;
    std::unique_ptr<QThumbnailThread> m_thread;
    quint64 m_generation = 0;
    QList<QPointer<ImageItem>> m_targets;
    Reader m_reader;
};
