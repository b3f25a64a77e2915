/*
 * Presents a media playlist as a flat, one-column list. The playlist's own signals drive it: each
 * "about to" signal opens a row change and its partner closes it, so views stay in step. itemData
 * holds texts that override the file names until the playlist next changes.
 */
#include "recovery/ui/media/PlaylistModel.h"

#include <QFileInfo>
#include <QMediaPlaylist>
#include <QUrl>

PlaylistModel::PlaylistModel(QObject* parent) : QAbstractItemModel(parent) {}

PlaylistModel::~PlaylistModel()
{
    // Deleting null is harmless, so a model that never got a playlist needs no test.
    delete playlist;
}

int PlaylistModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so any valid parent gives 0.
    return playlist && !parent.isValid() ? playlist->mediaCount() : 0;
}

int PlaylistModel::columnCount(const QModelIndex& parent) const
{
    return !parent.isValid() ? 1 : 0;
}

QModelIndex PlaylistModel::index(int row, int column, const QModelIndex& parent) const
{
    if (playlist && !parent.isValid() && row >= 0 && row < playlist->mediaCount() && column == 0)
        return createIndex(row, column);
    return QModelIndex();
}

QModelIndex PlaylistModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    // A text stored by setData wins; otherwise the name comes from the entry's address, so
    // "/tmp/a%20b.mp4" shows as "a b.mp4".
    const QVariant stored = itemData.value(index);
    if (stored.isValid() || index.column() != 0 || !playlist)
        return stored;
    const QUrl location = playlist->media(index.row()).request().url();
    return QFileInfo(location.path(QUrl::FullyDecoded)).fileName();
}

bool PlaylistModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    itemData[index] = value;
    emit dataChanged(index, index);
    return true;
}

void PlaylistModel::attachPlaylist(QMediaPlaylist* newPlaylist)
{
    // Drops the old connections first; attaching the same playlist again would otherwise connect
    // each slot twice and report every change double.
    if (playlist)
        playlist->disconnect(this);
    beginResetModel();
    // Comparing first keeps the playlist from being deleted when it is attached again.
    if (newPlaylist != playlist) {
        delete playlist;
        playlist = newPlaylist;
    }
    if (playlist) {
        connect(playlist, &QMediaPlaylist::mediaAboutToBeInserted, this, &PlaylistModel::beginInsertItems);
        connect(playlist, &QMediaPlaylist::mediaInserted, this, &PlaylistModel::endInsertItems);
        connect(playlist, &QMediaPlaylist::mediaAboutToBeRemoved, this, &PlaylistModel::beginRemoveItems);
        connect(playlist, &QMediaPlaylist::mediaRemoved, this, &PlaylistModel::endRemoveItems);
        connect(playlist, &QMediaPlaylist::mediaChanged, this, &PlaylistModel::changeItems);
    }
    endResetModel();
}

void PlaylistModel::beginInsertItems(int start, int end)
{
    // The stored texts are keyed by row, and an insertion shifts rows, so they would end up on the
    // wrong entries.
    itemData.clear();
    beginInsertRows(QModelIndex(), start, end);
}

void PlaylistModel::endInsertItems()
{
    endInsertRows();
}

void PlaylistModel::beginRemoveItems(int start, int end)
{
    // Removal shifts rows too. beginRemoveRows must come before the entries go, and endRemoveRows
    // after.
    itemData.clear();
    beginRemoveRows(QModelIndex(), start, end);
}

void PlaylistModel::endRemoveItems()
{
    endRemoveRows();
}

void PlaylistModel::changeItems(int start, int end)
{
    // Cleared before the signal, so views that read again get the new names.
    itemData.clear();
    emit dataChanged(index(start, 0), index(end, 0));
}

#include "moc_PlaylistModel.cpp"
