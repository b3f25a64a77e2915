#include "recovery/update/TransferWorker.h"

#include "recovery/update/UpdateUrl.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace update {

TransferWorker::TransferWorker() = default;

TransferWorker::~TransferWorker()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
    delete m_manager;
    delete m_timer;
}

void TransferWorker::Fetch(int id, const QUrl& url, const QString& target, qint64 maxBytes, int timeoutMs)
{
    if (!m_manager) {
        // Made here, on the worker thread, so that the manager and its replies live on it.
        m_manager = new QNetworkAccessManager;
        m_timer = new QTimer;
        m_timer->setSingleShot(true);
        connect(m_timer, &QTimer::timeout, this, [this] { Fail(tr("The server did not answer in time."), true); });
    }
    m_id = id;
    m_data.clear();
    m_received = 0;
    m_maxBytes = maxBytes;
    m_failure.clear();
    m_timedOut = false;
    m_file.reset();
    if (!target.isEmpty()) {
        m_file = std::make_unique<QFile>(target);
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QString error = m_file->errorString();
            m_file.reset();
            emit Fetched(id, false, false, QByteArray(), error);
            return;
        }
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_reply = m_manager->get(request);
    m_timer->setInterval(timeoutMs);
    m_timer->start();
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& to) {
        if (m_reply && IsAllowedUpdateUrl(to))
            emit m_reply->redirectAllowed();
        else
            Fail(tr("The server redirected to an address that is not allowed."), false);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &TransferWorker::OnReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_timer->start();
        emit Progress(m_id, received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &TransferWorker::OnFinished);
}

void TransferWorker::Abort()
{
    if (m_reply)
        Fail(tr("Cancelled."), false);
}

void TransferWorker::OnReadyRead()
{
    if (!m_reply || !m_failure.isEmpty())
        return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    if (m_received > m_maxBytes) {
        Fail(tr("The server sent more data than expected."), false);
        return;
    }
    if (m_file) {
        if (m_file->write(chunk) != chunk.size())
            Fail(tr("The download could not be written: %1").arg(m_file->errorString()), false);
    } else {
        m_data += chunk;
    }
}

void TransferWorker::OnFinished()
{
    if (!m_reply)
        return;
    if (m_failure.isEmpty())
        OnReadyRead();
    if (!m_reply)
        return; // the failure above has been reported already
    if (!m_failure.isEmpty()) {
        Done(false, m_timedOut, m_failure);
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError) {
        Done(false, false, m_reply->errorString());
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && status != 200) {
        Done(false, false, tr("The server answered with status %1.").arg(status));
        return;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_received) {
        Done(false, false, tr("The download is incomplete."));
        return;
    }
    if (m_file && !m_file->flush()) {
        Done(false, false, tr("The download could not be written: %1").arg(m_file->errorString()));
        return;
    }
    Done(true, false, QString());
}

void TransferWorker::Fail(const QString& error, bool timedOut)
{
    if (!m_reply || !m_failure.isEmpty())
        return;
    m_failure = error;
    m_timedOut = timedOut;
    m_reply->abort(); // finishes the reply: OnFinished reports the failure
}

void TransferWorker::Done(bool ok, bool timedOut, const QString& error)
{
    m_timer->stop();
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    if (m_file)
        m_file->close();
    m_file.reset();
    QByteArray data;
    data.swap(m_data);
    emit Fetched(m_id, ok, timedOut, data, error);
}

} // namespace update

#include "moc_TransferWorker.cpp"
