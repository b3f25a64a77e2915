#pragma once
// The Create Hash worker: the chosen hashes of every chosen file and of every
// file in the chosen folder trees (hidden ones included, links to folders not
// followed), reported by queued signals to the hash result page. Each file is
// read once, in 4 MiB blocks, for all chosen algorithms together; the values
// of a file come in the order of the chosen list. A file that cannot be
// opened or read gets no digest: it is reported unreadable, with the reason.
// The stop byte of gApp ends a run between blocks; every run ends with one
// OnHashSuccessResult.
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <cstdint>

class ThreadForensicHash : public QThread {
    Q_OBJECT
public:
    explicit ThreadForensicHash(QObject* parent = nullptr);
    ~ThreadForensicHash() override;

    // Starts a run over these paths with the algorithms of
    // gApp.lstHashAlgorithms as they are now (a copy is taken). Never while a
    // run is going on; the call does not wait for one.
    void Start(const QStringList& paths);

signals:
    void ProcessFinish();
    void OnMaxProgressForHash(quint32 paths);
    void OnHashProgressValue(quint32 pathsDone);
    void OnHashProgressInfo(const QString& path);
    void OnHashSuccessResult(bool stopped);
    void OnAddingHashValueToItem(const QString& path, const QString& digest, uint algorithmId, int position,
                                 quint32 fileId);
    // A file that could not be opened or read whole: no value is reported.
    void OnHashFileUnreadable(const QString& path, const QString& reason, quint32 fileId);

protected:
    void run() override;

private:
    void HashFiles(const QStringList& paths, const QList<int>& algorithms);
    void HashOneFile(const QString& path, const QList<int>& algorithms, uint8_t* buffer);

    QMutex m_mutex; // the job, never held while hashing
    QStringList m_lstFilePaths;
    QList<int> m_algorithms;
    int32_t m_nFileId = -2;
};
