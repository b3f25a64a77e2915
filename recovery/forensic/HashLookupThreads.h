#pragma once
// The two hash look-ups of the forensic pages, each on a worker thread:
// - ThreadVerifyImageHash: the digest of the data a forensic image holds
//   (its media, read through the image's own reader: EWF, AFF or raw
//   fragments), compared with the value the examiner gives;
// - ThreadFindFileByHash: the files under chosen folders whose digest is
//   one of the given values.
// The algorithm is an identifier of the hash catalogue (HashCatalogue.h).
// Each thread has its own stop flag (a look-up never stops a scan) and
// reports by queued signals; the sources are only read.
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <cstdint>

namespace forensic {

// A hash value as given: blanks, colons and dashes dropped, upper case;
// empty when what is left is not hexadecimal text of the algorithm's
// digest length.
QString NormalisedDigest(const QString& text, int algorithmId);

class ThreadVerifyImageHash : public QThread {
    Q_OBJECT
public:
    explicit ThreadVerifyImageHash(QObject* parent = nullptr);
    ~ThreadVerifyImageHash() override;

    // imageType: the parser's image type (ForensicImageParser.h). Never
    // while a run is going on.
    void Start(const QString& path, uint32_t imageType, int algorithmId, const QString& expected);
    void Stop() { m_stop = 1; }

signals:
    void ProgressRange(quint64 bytes);
    void ProgressValue(quint64 bytes);
    // ok: the whole image was read; digest: its value (upper-case hex);
    // matches: it equals the expected value; error: why it could not be read.
    void VerifyFinished(bool ok, const QString& digest, bool matches, const QString& error, bool stopped);

protected:
    void run() override;

private:
    QMutex m_mutex;
    QString m_path;
    QString m_expected;
    uint32_t m_type = 0;
    int m_algorithm = 0;
    std::atomic<uint8_t> m_stop{0};
};

class ThreadFindFileByHash : public QThread {
    Q_OBJECT
public:
    explicit ThreadFindFileByHash(QObject* parent = nullptr);
    ~ThreadFindFileByHash() override;

    // wanted: normalised digests (NormalisedDigest). Folders are walked
    // whole (hidden files included, links to folders not followed); a file
    // among roots is hashed itself.
    void Start(const QStringList& roots, int algorithmId, const QSet<QString>& wanted);
    void Stop() { m_stop = 1; }

signals:
    void FileLooked(const QString& path);
    void FileMatched(const QString& path, const QString& digest, quint64 size);
    void FileUnreadable(const QString& path, const QString& reason);
    void SearchFinished(quint64 filesHashed, quint64 matches, bool stopped);

protected:
    void run() override;

private:
    bool HashFile(const QString& path, QString* digest, QString* error, uint8_t* buffer);

    QMutex m_mutex;
    QStringList m_roots;
    QSet<QString> m_wanted;
    int m_algorithm = 0;
    std::atomic<uint8_t> m_stop{0};
};

} // namespace forensic
