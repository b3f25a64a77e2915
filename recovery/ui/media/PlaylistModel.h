#pragma once
// An item model over the player's playlist: one row per entry, showing the
// entry's file name. The model owns the playlist it is given.
#include <QAbstractItemModel>
#include <QMap>

class QMediaPlaylist;

class PlaylistModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit PlaylistModel(QObject* parent = nullptr);
    ~PlaylistModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::DisplayRole) override;

    QMediaPlaylist* mediaPlaylist() const { return playlist; }
    // Shows and owns playlist; a different playlist set before is deleted.
    void attachPlaylist(QMediaPlaylist* playlist);

    QMediaPlaylist* playlist = nullptr;
    QMap<QModelIndex, QVariant> itemData;

private slots:
    void beginInsertItems(int start, int end);
    void endInsertItems();
    void beginRemoveItems(int start, int end);
    void endRemoveItems();
    void changeItems(int start, int end);
};
