#include "recovery/forensic/HashLookupThreads.h"

#include "recovery/forensic/FileDigests.h"

#include "platform/BlockIo.h"
#include "recovery/app/FileHash.h"
#include "recovery/images/ForensicImageParser.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

namespace forensic {

namespace {

constexpr size_t kHashLookupThreadsBlockBytes = 0x400000;

int DigestBytes(int algorithmId)
{
    QCryptographicHash::Algorithm a;
    if (!HashAlgorithmOfCode(algorithmId, &a))
        return 0;
    return QCryptographicHash::hashLength(a);
}

} // namespace

QString NormalisedDigest(const QString& text, int algorithmId)
{
    QString s = text;
    s.remove(QRegularExpression(QStringLiteral("[\\s:-]")));
    s = s.toUpper();
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]+$"));
    const int bytes = DigestBytes(algorithmId);
    if (bytes == 0 || s.size() != bytes * 2 || !hex.match(s).hasMatch())
        return QString();
    return s;
}

// ---- Verify --------------------------------------------------------------------------------------

ThreadVerifyImageHash::ThreadVerifyImageHash(QObject* parent) : QThread(parent) {}

ThreadVerifyImageHash::~ThreadVerifyImageHash()
{
    m_stop = 1;
    wait();
}

void ThreadVerifyImageHash::Start(const QString& path, uint32_t imageType, int algorithmId, const QString& expected)
{
    if (isRunning())
        return;
    // OpenSSL's methods are looked up on the caller's thread (see FileHash).
    FileHash::ThroughOpenSsl(QCryptographicHash::Md5);
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
        m_type = imageType;
        m_algorithm = algorithmId;
        m_expected = NormalisedDigest(expected, algorithmId);
    }
    m_stop = 0;
    start(QThread::LowPriority);
}

void ThreadVerifyImageHash::run()
{
    QString path, expected;
    uint32_t type = 0;
    int algorithm = 0;
    {
        QMutexLocker lock(&m_mutex);
        path = m_path;
        expected = m_expected;
        type = m_type;
        algorithm = m_algorithm;
    }
    QCryptographicHash::Algorithm a;
    if (!HashAlgorithmOfCode(algorithm, &a)) {
        emit VerifyFinished(false, QString(), false, tr("Unknown hash algorithm."), false);
        return;
    }
    // A parser of its own: the program's parser keeps the loaded case.
    ForensicImageParser parser;
    parser.SetImageSource(type, path);
    if (!parser.IsImageLoaded() || !parser.BuildImageIndex()) {
        emit VerifyFinished(false, QString(), false,
                            parser.ErrorString().isEmpty() ? tr("The image cannot be opened.") : parser.ErrorString(),
                            false);
        return;
    }
    const uint64_t size = parser.nImageSize;
    emit ProgressRange(size);
    FileHash hash(a);
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[kHashLookupThreadsBlockBytes]);
    uint64_t done = 0;
    while (done < size) {
        if (m_stop) {
            emit VerifyFinished(false, QString(), false, QString(), true);
            return;
        }
        const uint32_t count = uint32_t(std::min<uint64_t>(kHashLookupThreadsBlockBytes, size - done));
        // The image's size is a whole number of sectors for every reader.
        if (done % 512 != 0 || !parser.ReadImage(path, int64_t(done / 512), buffer.get(), count)) {
            emit VerifyFinished(false, QString(), false, tr("The image could not be read at byte %1.").arg(done),
                                false);
            return;
        }
        hash.AddData(reinterpret_cast<const char*>(buffer.get()), count);
        done += count;
        emit ProgressValue(done);
    }
    parser.FreeImageIndex();
    const QString digest = QString::fromLatin1(hash.Result().toHex().toUpper());
    emit VerifyFinished(true, digest, !expected.isEmpty() && digest == expected, QString(), false);
}

// ---- Find ----------------------------------------------------------------------------------------

ThreadFindFileByHash::ThreadFindFileByHash(QObject* parent) : QThread(parent) {}

ThreadFindFileByHash::~ThreadFindFileByHash()
{
    m_stop = 1;
    wait();
}

void ThreadFindFileByHash::Start(const QStringList& roots, int algorithmId, const QSet<QString>& wanted)
{
    if (isRunning())
        return;
    FileHash::ThroughOpenSsl(QCryptographicHash::Md5);
    {
        QMutexLocker lock(&m_mutex);
        m_roots = roots;
        m_algorithm = algorithmId;
        m_wanted = wanted;
    }
    m_stop = 0;
    start(QThread::LowPriority);
}

bool ThreadFindFileByHash::HashFile(const QString& path, QString* digest, QString* error, uint8_t* buffer)
{
    std::vector<std::pair<int, QString>> digests;
    if (DigestFile(path, {m_algorithm}, buffer, kHashLookupThreadsBlockBytes, [this] { return m_stop != 0; }, &digests, error)
            != FileDigestOutcome::Done
        || digests.empty())
        return false;
    *digest = digests.front().second;
    return true;
}

void ThreadFindFileByHash::run()
{
    QStringList roots;
    QSet<QString> wanted;
    {
        QMutexLocker lock(&m_mutex);
        roots = m_roots;
        wanted = m_wanted;
    }
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[kHashLookupThreadsBlockBytes]);
    quint64 hashed = 0, matches = 0;
    auto look = [&](const QString& path) {
        emit FileLooked(path);
        QString digest, error;
        if (!HashFile(path, &digest, &error, buffer.get())) {
            if (!m_stop)
                emit FileUnreadable(path, error);
            return;
        }
        ++hashed;
        if (wanted.contains(digest)) {
            ++matches;
            emit FileMatched(path, digest, quint64(QFileInfo(path).size()));
        }
    };
    for (const QString& root : roots) {
        if (m_stop)
            break;
        const QFileInfo info(root);
        if (info.isDir() && !info.isSymLink()) {
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext() && !m_stop) {
                const QString entry = it.next();
                const QFileInfo fi = it.fileInfo();
                // Only regular files: a device node or a pipe is not read.
                if (fi.isFile())
                    look(entry);
            }
        } else if (info.isFile()) {
            look(root);
        }
    }
    emit SearchFinished(hashed, matches, m_stop != 0);
}

} // namespace forensic

#include "moc_HashLookupThreads.cpp"
