#pragma once
// The hash logs of the Create Hash results: one small UTF-8 text file per
// hashed file, named after it with ".cfg" added and placed beside it, with
// its path, name, size, dates, digests and the time of writing. A log never
// replaces or follows anything: a name that is taken (a file, a folder, a
// link) is a clash and is reported, as is a log that cannot be written
// whole (it is removed then). One OnHashSuccessResult ends every run.
#include "recovery/forensic/HtmlFileList.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QVector>

class ThreadHashResultSave : public QThread {
    Q_OBJECT
public:
    explicit ThreadHashResultSave(QObject* parent = nullptr);
    ~ThreadHashResultSave() override;

    // Writes the logs of these results (a copy is taken; ids from the
    // chosen list given). Never while a run is going on.
    void Start(const QVector<forensic::HashedFile>& results, const QList<int>& algorithms);

    // The log's path of a hashed file.
    static QString LogPathOf(const QString& hashedPath);
    // The log's text (the time of writing given).
    static QByteArray LogText(const forensic::HashedFile& file, const QList<int>& algorithms, const QDateTime& now);

    // After a run: the logs written, and each log not written with why.
    int Written() const;
    QStringList Failures() const;

signals:
    void ProcessFinish();
    void OnMaxProgressForHash(quint32 maximum);
    void OnHashProgressValue(quint32 value);
    void OnHashProgressInfo(const QString& path);
    void OnHashSuccessResult(bool stopped);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QVector<forensic::HashedFile> m_results;
    QList<int> m_algorithms;
    int m_written = 0;
    QStringList m_failures;
};
