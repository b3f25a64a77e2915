#pragma once
// One transfer at a time on the update engine's worker thread: a GET into a
// file or into memory, with a size limit, a time-out that runs while no data
// arrives, redirects only to addresses the update accepts, and an abort.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace update {

class TransferWorker : public QObject {
    Q_OBJECT
public:
    TransferWorker();
    ~TransferWorker() override;

public slots:
    // target empty: the answer is handed back in memory.
    void Fetch(int id, const QUrl& url, const QString& target, qint64 maxBytes, int timeoutMs);
    void Abort();

signals:
    void Fetched(int id, bool ok, bool timedOut, const QByteArray& data, const QString& error);
    void Progress(int id, qint64 received, qint64 total);

private:
    void OnReadyRead();
    void OnFinished();
    void Fail(const QString& error, bool timedOut);
    void Done(bool ok, bool timedOut, const QString& error);

    QNetworkAccessManager* m_manager = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_timer = nullptr;
    std::unique_ptr<QFile> m_file;
    QByteArray m_data;
    qint64 m_received = 0;
    qint64 m_maxBytes = 0;
    int m_id = 0;
    QString m_failure;
    bool m_timedOut = false;
};

} // namespace update
