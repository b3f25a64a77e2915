#include "video_repair/engine/ThreadVideoRepair.h"

#include "platform/SystemInfo.h"
#include "platform/TempFolder.h"
#include "video_repair/engine/EngineSettings.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/RefusalReasons.h"
#include "video_repair/engine/StringCipher.h"
#include "video_repair/engine/containers/AsfRepair.h"
#include "video_repair/engine/containers/AviRepair.h"
#include "video_repair/engine/containers/FlvRepair.h"
#include "video_repair/engine/containers/MkvRepair.h"
#include "video_repair/engine/containers/MpegPsRepair.h"
#include "video_repair/engine/containers/MtsRepair.h"
#include "video_repair/engine/containers/RepairProgress.h"
#include "video_repair/engine/containers/Transcoder.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/HiddenMovieBox.h"
#include "video_repair/engine/mp4/LogRebuild.h"
#include "video_repair/engine/mp4/OwnTablesRepair.h"
#include "video_repair/engine/mp4/RebuildDrivers.h"
#include "video_repair/engine/mp4/ShownTimes.h"
#include "video_repair/engine/mp4/TrackLengthCheck.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <algorithm>
#include <new>
#include <vector>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <memory>

using namespace video_engine;

namespace {

// Why path cannot be a video to repair; empty when it can.
QString NotAVideoFile(const QFileInfo& info)
{
    if (!info.exists())
        return MissingFileReason();
    if (info.isDir())
        return QStringLiteral("the path is a folder, not a video");
    if (!info.isFile())
        return QStringLiteral("the path is not a regular file");
    if (info.size() <= 0)
        return QStringLiteral("the file is empty");
    return QString();
}

// A damaged file or sample, read once into memory (opened read-only); with
// firstBytes, only that many bytes from its start. limit: the most it reads
// whole (0: half the memory available).
class MappedSource {
public:
    explicit MappedSource(uint64_t limit = 0) : m_limit(limit) {}
    bool open(const QString& path, QString* reason, uint64_t firstBytes = 0)
    {
        const QFileInfo info(path);
        *reason = NotAVideoFile(info);
        if (!reason->isEmpty())
            return false;
        const uint64_t size =
            firstBytes ? std::min<uint64_t>(uint64_t(info.size()), firstBytes) : uint64_t(info.size());
        // Read, not mapped: a sector the card cannot give back ends the read
        // with a reason here, where a mapping would end the program when the
        // walk touched it. The copy must leave memory for the rest.
        const platform::MemoryStatus memory = platform::QueryMemoryStatus();
        if ((m_limit && size > m_limit) || (!m_limit && memory.ok && size > memory.availableBytes / 2)) {
            *reason = QStringLiteral("the file is too large for the memory available");
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *reason = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
            return false;
        }
        try {
            m_bytes.resize(size_t(size));
        } catch (const std::bad_alloc&) {
            *reason = QStringLiteral("the file is too large for the memory available");
            return false;
        }
        size_t done = 0;
        while (done < m_bytes.size()) {
            const qint64 want = qint64(std::min<size_t>(m_bytes.size() - done, size_t(16) << 20));
            const qint64 got = file.read(reinterpret_cast<char*>(m_bytes.data() + done), want);
            if (got < 0) {
                *reason = QStringLiteral("the file cannot be read at byte %1: %2").arg(done).arg(file.errorString());
                return false;
            }
            if (got == 0)
                break; // the file became shorter while it was read
            done += size_t(got);
        }
        m_bytes.resize(done);
        if (done == 0) {
            *reason = QStringLiteral("the file is empty");
            return false;
        }
        m_view.data = m_bytes.data();
        m_view.size = uint64_t(done);
        return true;
    }
    const ByteView& view() const { return m_view; }

private:
    uint64_t m_limit;
    std::vector<unsigned char> m_bytes;
    ByteView m_view;
};

// The files of a work folder, each with its size and time of change.
QHash<QString, QPair<qint64, qint64>> WorkFolderFiles(const QString& folder)
{
    QHash<QString, QPair<qint64, qint64>> files;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(f.absoluteFilePath(), {f.size(), f.lastModified().toMSecsSinceEpoch()});
    return files;
}

// The row's progress, sent to the window by the thread's signals (queued on
// the window's side, since the window lives on another thread).
class SignalProgress : public ProgressSink {
public:
    explicit SignalProgress(ThreadVideoRepair* thread) : m_thread(thread) {}
    void SetRange(unsigned long range) override { emit m_thread->SetProgressBarRange(range); }
    void SetValue(unsigned long value) override { emit m_thread->setProgressvalue(value); }

private:
    ThreadVideoRepair* m_thread;
};

// Whether the start of an MP4/MOV-family file still shows anything of the
// family: zeros (a wiped header), a box type of its top level, or one of its
// main boxes in the first MiB. A text or a file of another kind shows none.
bool LooksLikeMp4Family(WindowedSource& src)
{
    const QByteArray start = src.prefix(1u << 20);
    if (start.size() < 8 || start.left(8) == QByteArray(8, '\0'))
        return true;
    for (const char* t : {"ftyp", "moov", "mdat", "free", "skip", "wide", "uuid", "meta", "pnot", "pict", "pdin",
                          "moof", "styp", "sidx", "junk"})
        if (start.mid(4, 4) == t)
            return true;
    return start.contains("moov") || start.contains("mdat") || start.contains("ftyp");
}

// The length of an EBML size field from its first byte (not zero).
int EbmlSizeLength(unsigned char first)
{
    int length = 1;
    while (length < 8 && !(first & (0x80 >> (length - 1))))
        ++length;
    return length;
}

// Whether bytes show anything of a video of any container or of a coded
// stream: a box of the MP4 family, a RIFF or AVI chunk, a run of transport
// packets, an FLV header or a chain of FLV tags, an EBML head, segment,
// cluster or cues or a run of Matroska blocks, an ASF object or a run of its data packets, an MPEG pack or
// system header, or a run of start codes. A text or random bytes show none
// (each mark is long enough, or checked with what follows it, not to turn up
// by chance).
bool ShowsVideoStructure(const QByteArray& bytes)
{
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int n = bytes.size();
    const auto be24 = [d](int p) { return uint32_t(d[p]) << 16 | uint32_t(d[p + 1]) << 8 | d[p + 2]; };
    for (const char* t :
         {"ftyp", "moov", "mdat", "moof", "mvhd", "RIFF", "movi", "idx1", "00dc", "00db", "01wb", "00wb", "FLV\x01"})
        if (bytes.contains(t))
            return true;
    static const char* const kMarks[] = {
        "1a45dfa3", // EBML head
        "18538067", // segment
        // ASF header, data, simple index and stream properties objects
        "3026b2758e66cf11a6d900aa0062ce6c",
        "3626b2758e66cf11a6d900aa0062ce6c",
        "90080033b1e5cf1189f400a0c90349cb",
        "9107dcb7b7a9cf118ee600c00c205365",
    };
    for (const char* m : kMarks)
        if (bytes.contains(QByteArray::fromHex(m)))
            return true;
    int startCodes = 0;
    int lastAsfPacket = -1, asfSpacing = 0, asfRun = 0;
    for (int p = 0; p + 16 <= n; ++p) {
        // A run of eight transport packets (188 or 192 bytes apart).
        if (d[p] == 0x47) {
            for (int step : {188, 192}) {
                int k = 1;
                while (k < 8 && p + k * step < n && d[p + k * step] == 0x47)
                    ++k;
                if (k == 8)
                    return true;
            }
        }
        // An FLV tag whose back size after it matches it, followed by another tag.
        if (d[p] == 8 || d[p] == 9 || d[p] == 18) {
            const uint32_t size = be24(p + 1);
            const int64_t back = int64_t(p) + 11 + size;
            if (back + 5 <= n && (uint32_t(d[back]) << 24 | be24(int(back) + 1)) == 11 + size
                && (d[back + 4] == 8 || d[back + 4] == 9 || d[back + 4] == 18))
                return true;
        }
        // A cluster with its time code as its first element, cues with a
        // cue point, or three simple blocks of a track one after the other.
        if (d[p] == 0x1f && d[p + 1] == 0x43 && d[p + 2] == 0xb6 && d[p + 3] == 0x75) {
            const int at = p + 4 + EbmlSizeLength(d[p + 4]);
            if (d[p + 4] && at < n && d[at] == 0xe7)
                return true;
        }
        if (d[p] == 0x1c && d[p + 1] == 0x53 && d[p + 2] == 0xbb && d[p + 3] == 0x6b) {
            const int at = p + 4 + EbmlSizeLength(d[p + 4]);
            if (d[p + 4] && at < n && d[at] == 0xbb)
                return true;
        }
        int block = p, blocks = 0;
        while (blocks < 3 && block + 12 <= n && d[block] == 0xa3 && d[block + 1]) {
            const int length = EbmlSizeLength(d[block + 1]);
            uint64_t size = d[block + 1] & (0xff >> length);
            for (int i = 1; i < length; ++i)
                size = size << 8 | d[block + 1 + i];
            const int data = block + 1 + length;
            if ((d[data] & 0xf0) != 0x80 || size < 4 || size > uint64_t(n - data))
                break;
            block = data + int(size);
            ++blocks;
        }
        if (blocks == 3)
            return true;
        // Data packets of an ASF file: their error correction bytes at a
        // fixed packet size, four in a row.
        if (d[p] == 0x82 && d[p + 1] == 0 && d[p + 2] == 0) {
            if (lastAsfPacket >= 0 && p - lastAsfPacket == asfSpacing) {
                if (++asfRun >= 3)
                    return true;
            } else {
                asfSpacing = lastAsfPacket >= 0 ? p - lastAsfPacket : 0;
                asfRun = lastAsfPacket >= 0 ? 1 : 0;
            }
            lastAsfPacket = p;
        }
        if (d[p] == 0 && d[p + 1] == 0 && d[p + 2] == 1) {
            const unsigned char code = d[p + 3];
            // A pack header (MPEG-2 or MPEG-1 marker bits) or a system header.
            if (code == 0xba && ((d[p + 4] & 0xc4) == 0x44 || (d[p + 4] & 0xf1) == 0x21))
                return true;
            if (code == 0xbb && (d[p + 6] & 0x80) && (d[p + 8] & 0x01))
                return true;
            // A coded stream: sixteen start codes.
            if (++startCodes >= 16)
                return true;
        }
    }
    return false;
}

// Whether the file shows anything of a video (see ShowsVideoStructure):
// its start from the first byte that is not zero (a wiped head is no sign
// of anything else) and its last MiB. A file whose first 16 MiB are all
// zeros may be a video whose head was wiped.
bool FileShowsVideoStructure(WindowedSource& src)
{
    const uint64_t head = 16u << 20;
    const QByteArray start = src.prefix(head);
    if (uint64_t(start.size()) < std::min(head, src.size()))
        return true; // unreadable: nothing can be told
    int first = 0;
    while (first < start.size() && start[first] == '\0')
        ++first;
    if (first == start.size())
        return true;
    if (ShowsVideoStructure(QByteArray::fromRawData(start.constData() + first, start.size() - first)))
        return true;
    if (src.size() <= head)
        return false;
    const uint64_t tail = std::min<uint64_t>(1u << 20, src.size() - head);
    QByteArray end;
    for (uint64_t p = src.size() - tail; p < src.size();) {
        const uint64_t step = std::min<uint64_t>(src.size() - p, 4096);
        const ByteView w = src.window(p, step);
        if (w.size < step)
            return true;
        end.append(reinterpret_cast<const char*>(w.data), int(step));
        p += step;
    }
    return ShowsVideoStructure(end);
}

} // namespace

ThreadVideoRepair::ThreadVideoRepair(QObject* parent) : QThread(parent)
{
    bStopProcess = false;
    SetHevcIndexRange(HevcIndexRange().above, HevcIndexRange().below);
    // Whether the row under way was reported repaired (heard on the repair thread).
    connect(
        this, &ThreadVideoRepair::WriteStatus, this,
        [this](bool ok, bool second, const QString&, bool) { m_bRowRepaired = m_bRowRepaired || ok || second; },
        Qt::DirectConnection);
    connect(
        this, &ThreadVideoRepair::WriteAVIFileStatus, this,
        [this](bool ok, const QString&) { m_bRowRepaired = m_bRowRepaired || ok; }, Qt::DirectConnection);
}

void ThreadVideoRepair::SetHevcIndexRange(uint64_t above, uint64_t below)
{
    m_hevcIndexAbove = above;
    m_hevcIndexBelow = below;
}

void ThreadVideoRepair::SetMp4WindowBytes(uint64_t bytes)
{
    m_mp4WindowBytes = bytes;
}

void ThreadVideoRepair::SetWholeReadLimit(uint64_t bytes)
{
    m_wholeReadLimit = bytes;
}

ThreadVideoRepair::~ThreadVideoRepair()
{
    if (isRunning())
        bStopProcess = true;
    m_waitCondition.wakeAll();
    wait();
}

bool ThreadVideoRepair::StartRepair(const QStringList& files, bool advanced)
{
    // A running job holds the mutex for its whole length: never wait for it
    // here (the caller is the window), and never leave the stop flag raised.
    if (isRunning())
        return false;
    QMutexLocker lock(&m_mutex);
    m_lstFiles = files;
    m_bAdvancedRun = advanced;
    start(QThread::LowPriority);
    return true;
}

void ThreadVideoRepair::SetReferenceFile(const QString& path)
{
    strReferenceFile = path;
}

ThreadVideoRepair::Container ThreadVideoRepair::ContainerOf(const QString& fileName)
{
    const QString s = QFileInfo(fileName).suffix().toLower();
    if (s == QLatin1String("avi") || s == QLatin1String("divx"))
        return Container::Avi;
    if (s == QLatin1String("flv"))
        return Container::Flv;
    if (s == QLatin1String("dat"))
        return Container::Dat;
    if (s == QLatin1String("wmv") || s == QLatin1String("asf"))
        return Container::Asf;
    if (s == QLatin1String("mts") || s == QLatin1String("ts"))
        return Container::Mts;
    if (s == QLatin1String("mkv") || s == QLatin1String("webm"))
        return Container::Mkv;
    if (s == QLatin1String("mpeg") || s == QLatin1String("mpg"))
        return Container::MpegPs;
    return Container::Mp4Family;
}

namespace {

// This process's work root in the user's cache, and the lock that tells
// other processes it is in use.
struct ProcessWorkRoot {
    QMutex mutex;
    QString path;
    std::unique_ptr<QLockFile> lock;
};

ProcessWorkRoot& OwnWorkRoot()
{
    static ProcessWorkRoot root;
    return root;
}

const QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

QString ThreadVideoRepair::WorkRootFor(const QString& destination)
{
    if (!destination.isEmpty() && QFileInfo(destination).isDir())
        return destination;
    // The user's own cache folder, never the medium of the damaged file.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = platform::PrivateTempDir(); // the process's own already
    base += QStringLiteral("/Corvidane");
    QDir().mkpath(base);
    QFile::setPermissions(base, kOwnerOnly);
    // Repairs that run side by side (tests, benchmarks, a second program)
    // never share a work folder: each process works in a folder of its own,
    // "job-PID-TOKEN", held by the lock file of the same name beside it. A
    // folder whose lock nobody holds is left from a program that ended: it
    // goes when a program makes its own.
    ProcessWorkRoot& own = OwnWorkRoot();
    QMutexLocker locked(&own.mutex);
    if (!own.path.isEmpty() && own.path.startsWith(base + QLatin1Char('/')) && QFileInfo(own.path).isDir())
        return own.path;
    own.lock.reset();
    const QDir dir(base);
    for (const QString& name :
         dir.entryList({QStringLiteral("job-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QLockFile other(dir.filePath(name + QStringLiteral(".lock")));
        other.setStaleLockTime(0); // held for as long as its program runs
        if (other.tryLock(0)) {
            platform::RemoveTreeNoFollow(dir.filePath(name));
            other.unlock();
        }
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral("job-%1-%2")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // The lock first: a folder without a held lock is another's to remove.
        auto lock = std::make_unique<QLockFile>(dir.filePath(name + QStringLiteral(".lock")));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0) || !QDir(base).mkdir(name))
            continue;
        QFile::setPermissions(dir.filePath(name), kOwnerOnly);
        own.path = dir.filePath(name);
        own.lock = std::move(lock);
        return own.path;
    }
    return base;
}

void ThreadVideoRepair::RemoveOwnWorkRoot()
{
    ProcessWorkRoot& own = OwnWorkRoot();
    QMutexLocker locked(&own.mutex);
    if (own.path.isEmpty())
        return;
    platform::RemoveTreeNoFollow(own.path);
    own.path.clear();
    own.lock.reset(); // its lock file goes with it
}

void ThreadVideoRepair::run()
{
    QMutexLocker lock(&m_mutex);
    bRepairRunning = true;
    if (bStopProcess) {
        emit ProcessAborted();
    } else {
        const QString sample = strReferenceFile;
        const QStringList files = m_lstFiles;
        RepairVideoFiles(files, sample);
        if (bStopProcess)
            emit ProcessAborted();
        else
            emit RepairFinish();
    }
    bStopProcess = false;
    bRepairRunning = false;
}

void ThreadVideoRepair::RepairVideoFiles(const QStringList& files, const QString& samplePath)
{
    emit OverAllProgressValue(0, 0);
    m_strFileName.clear();
    m_workFileKey = WorkFileKey();
    const QString ffmpeg = FfmpegProgramSetting();
    if (!ffmpeg.isEmpty())
        strFfmpegProgram = ffmpeg;
    const unsigned n = unsigned(files.size());
    if (bReferenceMode)
        emit disableAddReferenceBtn();
    emit ShowOverAllProgressBar();
    emit OverAllProgressBarMax(n);
    strWorkRoot = WorkRootFor(strDestinationFolder);
    const bool privateRoot = strWorkRoot != strDestinationFolder;
    m_strWorkFolder = strWorkRoot + QStringLiteral("/Repaired");
    // Our own folder is emptied for the new job; a chosen folder is never emptied.
    if (privateRoot && !bReferenceMode) {
        platform::RemoveTreeNoFollow(m_strWorkFolder);
        // The outputs of earlier jobs went with it.
        const QString inside = m_strWorkFolder + QLatin1Char('/');
        listRepairedFiles.erase(std::remove_if(listRepairedFiles.begin(), listRepairedFiles.end(),
                                               [&](const QString& f) { return f.startsWith(inside); }),
                                listRepairedFiles.end());
    }
    for (unsigned i = 0; i < n; ++i) {
        if (bStopProcess)
            return;
        const QHash<QString, QPair<qint64, qint64>> before = WorkFolderFiles(m_strWorkFolder);
        const int listed = listRepairedFiles.size();
        const int rebuilt = lstRebuildOutputs.size();
        m_bRowRepaired = false;
        RepairOneFile(files[int(i)], bReferenceMode ? samplePath : QString());
        if (m_logFile.isOpen())
            m_logFile.close();
        if (bStopProcess && !m_bRowRepaired) {
            // A stopped row is discarded: its output, its work files and its
            // log go; what earlier rows and jobs left stays.
            const QHash<QString, QPair<qint64, qint64>> after = WorkFolderFiles(m_strWorkFolder);
            for (auto f = after.constBegin(); f != after.constEnd(); ++f)
                if (!before.contains(f.key()) || before.value(f.key()) != f.value())
                    QFile::remove(f.key());
            for (const QString& f : listRepairedFiles.mid(listed))
                QFile::remove(f);
            listRepairedFiles = listRepairedFiles.mid(0, listed);
            lstRebuildOutputs = lstRebuildOutputs.mid(0, rebuilt);
        }
        if (n > 1)
            emit OverAllProgressValue(i + 1, (i + 1) * 100 / n);
        else
            emit OverAllProgressValue(0, 0);
    }
}

bool ThreadVideoRepair::CreateLog()
{
    m_strLogFile = m_strWorkFolder + QStringLiteral("/logFile.txt");
    m_logFile.setFileName(m_strLogFile);
    return m_logFile.open(QIODevice::ReadWrite | QIODevice::Truncate);
}

void ThreadVideoRepair::WriteIndexLine(uint64_t offset, uint64_t size)
{
    if (!m_logFile.isOpen())
        return;
    StringCipher cipher(m_workFileKey);
    const QString line = cipher.EncryptToString(QStringLiteral("%1 %2\r\n").arg(offset).arg(size));
    m_logFile.write(line.toLatin1() + "\r\n");
}

void ThreadVideoRepair::Fail(const QString& reason)
{
    if (m_logFile.isOpen())
        m_logFile.write(QStringLiteral("Not repaired: %1\r\n").arg(reason).toUtf8());
    emit RepairFailureReason(m_strFileName, reason);
}

QString ThreadVideoRepair::OutputPath() const
{
    return m_strWorkFolder + QLatin1Char('/') + m_strFileName;
}

void ThreadVideoRepair::RepairOneFile(const QString& path, const QString& samplePath)
{
    const QFileInfo info(path);
    m_strFileName = info.fileName();
    strDamagedFilePath = info.absoluteFilePath();
    bAnyRepaired = false;
    QDir().mkpath(m_strWorkFolder);
    emit WriteProcessingStatus(m_strFileName);
    emit ShowProgressBar();
    emit FileNamelabel(m_strFileName);
    CreateLog();
    const Container container = ContainerOf(m_strFileName);
    b3gpFile = info.suffix().compare(QLatin1String("3gp"), Qt::CaseInsensitive) == 0
               || info.suffix().compare(QLatin1String("3g2"), Qt::CaseInsensitive) == 0;

    // The containers whose walks read in windows are read so whatever the
    // file's size: the memory a repair takes stays that of a few windows.
    if (container == Container::Mts || container == Container::Asf || container == Container::Flv
        || container == Container::MpegPs || container == Container::Avi || container == Container::Mkv
        || container == Container::Mp4Family) {
        RepairLargeFile(path, samplePath, container);
        return;
    }
    if (container == Container::Dat) {
        ConvertDat(info);
        return;
    }
    MappedSource source(m_wholeReadLimit);
    QString reason;
    source.open(path, &reason);
    if (source.view().size == 0) {
        Fail(reason);
        if (container == Container::Avi || container == Container::MpegPs)
            emit WriteAVIFileStatus(false, m_strFileName);
        else
            emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    llDamagedFileSize = m_llFileSize = source.view().size;
    SignalProgress sink(this);
    ProgressMeter meter(&sink);
    meter.Start(m_llFileSize);
    m_pProgress = &meter;
    const auto forget = qScopeGuard([this] { m_pProgress = nullptr; });

    MappedSource sample(m_wholeReadLimit);
    const ByteView* ref = nullptr;
    if (!samplePath.isEmpty()) {
        if (!sample.open(samplePath, &reason)) {
            Fail(QStringLiteral("the sample video cannot be used: %1").arg(reason));
            emit WriteStatus(false, false, m_strFileName, false);
            return;
        }
        ref = &sample.view();
    }

    switch (container) {
    case Container::Avi:
        RunContainerRepair([&](QIODevice& out) { return RepairAvi(source.view(), ref, out, &bStopProcess, &meter); },
                           true, ref != nullptr);
        break;
    case Container::Asf: {
        RunContainerRepair(
            [&](QIODevice& out) {
                RepairOutcome r = RepairAsf(source.view(), ref, out, &bStopProcess, &meter);
                bAsfIndexFound = r.streamFound;
                return r;
            },
            false, ref != nullptr);
        bAsfIndexFound = false;
        break;
    }
    case Container::Mts:
        RunContainerRepair(
            [&](QIODevice& out) {
                RepairOutcome r = RepairMts(source.view(), ref, out, &bStopProcess, &meter);
                bMtsRepaired = r.repaired;
                return r;
            },
            false, ref != nullptr);
        bMtsRepaired = false;
        break;
    case Container::MpegPs:
        RunContainerRepair([&](QIODevice& out) { return RepairMpegPs(source.view(), ref, out, &bStopProcess, &meter); },
                           true, ref != nullptr);
        break;
    case Container::Flv:
        RunContainerRepair([&](QIODevice& out) { return RepairFlv(source.view(), ref, out, &bStopProcess, &meter); },
                           false, ref != nullptr);
        break;
    case Container::Mp4Family: {
        MemoryWindowSource whole(source.view());
        RepairMp4File(whole, samplePath);
        break;
    }
    default:
        Fail(QStringLiteral("the repair of this container is not available in this version"));
        emit WriteStatus(false, false, m_strFileName, false);
        break;
    }
}

// A DAT (Video CD) file, of any size: ffmpeg reads it from its path and
// converts it, so it is not read here.
void ThreadVideoRepair::ConvertDat(const QFileInfo& info)
{
    const QString reason = NotAVideoFile(info);
    if (!reason.isEmpty()) {
        Fail(reason);
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    llDamagedFileSize = m_llFileSize = uint64_t(info.size());
    SignalProgress sink(this);
    ProgressMeter meter(&sink);
    meter.Start(m_llFileSize);
    m_pProgress = &meter;
    const auto forget = qScopeGuard([this] { m_pProgress = nullptr; });
    // Output: the name up to its first dot, then ".mov".
    const QString name = m_strFileName.section(QLatin1Char('.'), 0, 0, QString::SectionSkipEmpty);
    const QString out =
        m_strWorkFolder + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("video") : name) + QStringLiteral(".mov");
    meter.At(m_llFileSize / 2);
    const FfmpegResult r = ConvertDatFile(strDamagedFilePath, out);
    bDatConverted = r.ok; // only once ffmpeg made it
    bOutputByFfmpeg = r.ok;
    const bool ok = bDatConverted && !bStopProcess;
    bDatConverted = false;
    if (ok) {
        listRepairedFiles.append(out);
        bAnyRepaired = true;
        meter.Done();
    } else if (!bStopProcess) {
        QFile file(strDamagedFilePath);
        FileWindowSource source(file, m_llFileSize);
        Fail(file.open(QIODevice::ReadOnly) && !FileShowsVideoStructure(source)
                 ? NotAVideoReason(QStringLiteral("nothing in it belongs to a video"))
                 : r.reason);
    }
    emit WriteStatus(ok, false, m_strFileName, false);
}

// An AVI, transport stream, ASF, FLV, MPEG program stream, Matroska or
// MP4/MOV file, of any size: their walks move forward with a bounded
// look-ahead and read the file in windows.
void ThreadVideoRepair::RepairLargeFile(const QString& path, const QString& samplePath, Container container)
{
    // The window's row status of these containers.
    const bool aviStatus = container == Container::MpegPs || container == Container::Avi || container == Container::Mkv;
    const auto failed = [&](const QString& reason) {
        Fail(reason);
        if (aviStatus)
            emit WriteAVIFileStatus(false, m_strFileName);
        else
            emit WriteStatus(false, false, m_strFileName, false);
    };
    QString reason = NotAVideoFile(QFileInfo(path));
    if (!reason.isEmpty()) {
        failed(reason);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(QStringLiteral("the file cannot be read: %1").arg(file.errorString()));
        return;
    }
    llDamagedFileSize = m_llFileSize = uint64_t(file.size());
    MappedSource sample(m_wholeReadLimit);
    // A Matroska sample gives its Info and Tracks, which lie in its first MiBs.
    if (!samplePath.isEmpty() && !sample.open(samplePath, &reason, container == Container::Mkv ? kMkvHeaderBytes : 0)) {
        failed(QStringLiteral("the sample video cannot be used: %1").arg(reason));
        return;
    }
    SignalProgress sink(this);
    ProgressMeter meter(&sink);
    meter.Start(m_llFileSize);
    m_pProgress = &meter;
    const auto forget = qScopeGuard([this] { m_pProgress = nullptr; });
    // A window holds two of the largest FLV tags or AVI chunks taken, or
    // many times an MP4 walk's look-ahead.
    const uint64_t window = container == Container::Mp4Family ? (m_mp4WindowBytes ? m_mp4WindowBytes : 64u << 20)
                            : container == Container::Avi     ? 128u << 20
                            : container == Container::Flv     ? 32u << 20
                                                              : 16u << 20;
    FileWindowSource source(file, m_llFileSize, window);
    if (container == Container::Mp4Family) {
        // The MP4 walk spends about as long on a window as reading it takes:
        // the next one is read meanwhile.
        source.SetReadAhead(true);
        RepairMp4File(source, samplePath);
        return;
    }
    const ByteView* ref = samplePath.isEmpty() ? nullptr : &sample.view();
    const bool webm = QFileInfo(path).suffix().compare(QLatin1String("webm"), Qt::CaseInsensitive) == 0;
    const auto repair = [&](QIODevice& out) {
        if (container == Container::Mkv)
            return RepairMkvFrom(source, ref, webm, out, &bStopProcess, &meter);
        if (container == Container::Flv)
            return RepairFlvFrom(source, ref, out, &bStopProcess, &meter);
        if (container == Container::MpegPs)
            return RepairMpegPsFrom(source, ref, out, &bStopProcess, &meter);
        if (container == Container::Avi)
            return RepairAviFrom(source, ref, out, &bStopProcess, &meter);
        if (container == Container::Asf) {
            RepairOutcome r = RepairAsfFrom(source, ref, out, &bStopProcess, &meter);
            bAsfIndexFound = r.streamFound;
            return r;
        }
        RepairOutcome r = RepairMtsFrom(source, ref, out, &bStopProcess, &meter);
        bMtsRepaired = r.repaired;
        return r;
    };
    RunContainerRepair(
        [&](QIODevice& out) {
            RepairOutcome r = repair(out);
            // A walk that found nothing of its container in a file that
            // shows nothing of any video: no sample video can help.
            if (!r.repaired && !bStopProcess && ref == nullptr && RefusalKindOf(r.reason) == RefusalKind::DamagedVideo
                && !FileShowsVideoStructure(source))
                r.reason = NotAVideoReason(QStringLiteral("nothing in it belongs to a video"));
            return r;
        },
        aviStatus, ref != nullptr);
    bMtsRepaired = false;
    bAsfIndexFound = false;
}

void ThreadVideoRepair::RunContainerRepair(const ContainerRepair& repair, bool aviStatus, bool withSample)
{
    bOutputByFfmpeg = false;
    const auto report = [&](bool ok) {
        if (aviStatus)
            emit WriteAVIFileStatus(ok, m_strFileName);
        else
            emit WriteStatus(ok, false, m_strFileName, false);
    };
    const QString out = OutputPath();
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Fail(QStringLiteral("the work folder cannot be written"));
        report(false);
        return;
    }
    RepairOutcome r = repair(file);
    file.close();
    // A file that holds a recording's packets but none of whose pictures or
    // sound decode (the key pictures or the decoder set-up were lost with
    // the damage) is no repair.
    if (r.repaired && !bStopProcess) {
        const QString shortfall = CheckRepairedStreams(out, withSample);
        if (!shortfall.isEmpty()) {
            r.repaired = false;
            r.reason = shortfall;
        }
    }
    if (!r.repaired) {
        QFile::remove(out);
        if (!bStopProcess) {
            Fail(r.reason);
            report(false);
        }
        return;
    }
    for (const FoundPiece& p : r.pieces)
        WriteIndexLine(p.offset, p.length);
    listRepairedFiles.append(out);
    bAnyRepaired = true;
    m_pProgress->Done();
    if (!bStopProcess)
        report(true);
}

void ThreadVideoRepair::RepairMp4File(WindowedSource& src, const QString& samplePath)
{
    if (src.prefix(4) == "IMKH") {
        const QString out = OutputPath();
        const QString temporary = m_strWorkFolder + QStringLiteral("/1_") + m_strFileName + QStringLiteral(".mkv");
        m_pProgress->At(m_llFileSize / 2);
        FfmpegResult r = RemuxImkhFile(strDamagedFilePath, temporary);
        if (r.ok) {
            QFile::remove(out);
            if (!QFile::rename(temporary, out)) {
                QFile::remove(temporary);
                r.ok = false;
                r.reason = QStringLiteral("the work folder cannot be written");
            }
        }
        bOutputByFfmpeg = r.ok;
        if (bStopProcess)
            return;
        if (!r.ok) {
            Fail(r.reason);
            emit WriteStatus(false, false, m_strFileName, false);
            return;
        }
        listRepairedFiles.append(out);
        bAnyRepaired = true;
        m_pProgress->Done();
        emit WriteStatus(true, false, m_strFileName, false);
        return;
    }
    // Top-level box walk: every step moves at least one box header on.
    bool moov = false;
    bool mdat = false;
    uint64_t moovAt = 0, moovSize = 0;
    // The first box (with an 8-byte header) whose size runs to the end of the
    // file or past it: a zeroed or damaged size field that may hide the boxes
    // after it.
    uint64_t openBox = ~uint64_t(0);
    uint64_t p = 0;
    const uint64_t total = src.size();
    while (p <= total && total - p >= 8 && !bStopProcess) {
        m_pProgress->At(p / 2);
        const ByteView h = src.window(p, std::min<uint64_t>(16, total - p));
        if (h.size < 8)
            break;
        uint64_t size = h.be32(0);
        uint64_t head = 8;
        if (size == 1) {
            if (h.size < 16)
                break;
            size = uint64_t(h.be32(8)) << 32 | h.be32(12);
            head = 16;
        } else if (size == 0) {
            size = total - p;
            if (head == 8 && openBox == ~uint64_t(0))
                openBox = p;
        }
        if (size < head)
            break;
        if (h.matches(4, "moov") && size <= total - p && !moov) {
            moov = true;
            moovAt = p;
            moovSize = size;
        }
        if (h.matches(4, "mdat"))
            mdat = true;
        if (size > total - p) {
            if (head == 8 && openBox == ~uint64_t(0))
                openBox = p;
            break;
        }
        p += size;
    }
    if (bStopProcess)
        return;
    // The movie box behind a box that claims the rest of the file: the file
    // is repaired from a copy that gives that box its true size.
    QString input = strDamagedFilePath;
    QString ownMovieCopy;
    const auto dropCopy = qScopeGuard([&ownMovieCopy] {
        if (!ownMovieCopy.isEmpty())
            QFile::remove(ownMovieCopy);
    });
    if (!moov && openBox != ~uint64_t(0)) {
        QFile damaged(strDamagedFilePath);
        if (damaged.open(QIODevice::ReadOnly)) {
            const HiddenMovieBox own = FindHiddenMovieBox(damaged, total, openBox + 8);
            if (own.found) {
                const QString copy = m_strWorkFolder + QStringLiteral("/0_") + m_strFileName;
                QString why;
                if (CopyWithBoxSize(damaged, total, openBox, own.moovAt - openBox, copy, &bStopProcess, &why)) {
                    ownMovieCopy = copy;
                    input = copy;
                    moov = true;
                    moovAt = own.moovAt;
                    moovSize = own.moovSize;
                    if (m_logFile.isOpen())
                        m_logFile.write(QStringLiteral("The box at byte %1 claimed the rest of the file; the movie "
                                                       "box was found at byte %2\r\n")
                                            .arg(openBox)
                                            .arg(own.moovAt)
                                            .toUtf8());
                } else if (m_logFile.isOpen()) {
                    m_logFile.write(QStringLiteral("The movie box at byte %1 cannot be used: %2\r\n")
                                        .arg(own.moovAt)
                                        .arg(why)
                                        .toUtf8());
                }
            }
        }
    }
    if (bStopProcess)
        return;
    if (!moov && !samplePath.isEmpty()) {
        RebuildMp4WithReference(src, samplePath);
        return;
    }
    if (!moov && !mdat && !LooksLikeMp4Family(src)) {
        Fail(NotAVideoReason(QStringLiteral("no box of an MP4 or QuickTime file was found")));
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    if (!moov) {
        Fail(mdat ? QStringLiteral("the movie box is missing; needs a reference video")
                  : QStringLiteral("no movie box and no media data were found; needs a reference video"));
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    // The movie box describes what the repair must keep: a movie box
    // without a video or sound track describes no recording.
    const ByteView movieBox = src.window(moovAt, moovSize);
    if (movieBox.size == moovSize) {
        const MovieDescription d = DescribeMovie(movieBox, b3gpFile);
        if (d.found && d.videoSampleDescription.isEmpty() && !d.hasSound) {
            Fail(NotAVideoReason(QStringLiteral("its movie box lists no video or sound track")));
            emit WriteStatus(false, false, m_strFileName, false);
            return;
        }
    }
    // A movie box whose tables list samples in wiped bytes (a zeroed head of
    // the file, a zeroed stretch of its media data): the file is repaired
    // from its own tables without them. Where the tables cannot serve, or
    // they point into wiped bytes that the walk over them does not show
    // (chunks that begin with zeros), ffmpeg would copy pictures of zeros:
    // the movie is rebuilt with the sample as if its movie box were lost,
    // and without one it is no repair.
    QString wipedWhy;
    {
        const QByteArray brand = b3gpFile ? QByteArrayLiteral("3gp4")
                                 : m_strFileName.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive)
                                     ? QByteArrayLiteral("qt  ")
                                     : QByteArrayLiteral("isom");
        m_pProgress->At(m_llFileSize / 4);
        const OwnTablesResult own = RepairFromOwnTables(src, moovAt, moovSize, brand, OutputPath(), &bStopProcess);
        if (bStopProcess)
            return;
        if (own.outcome == OwnTablesResult::Written) {
            if (m_logFile.isOpen())
                m_logFile.write(QStringLiteral("Repaired from its own movie box without the samples in wiped "
                                               "bytes:\r\n%1")
                                    .arg(own.log)
                                    .toUtf8());
            wipedWhy = FinishOwnTablesRepair(own.moov, !samplePath.isEmpty(), own.shortfall);
            if (wipedWhy.isEmpty() || bStopProcess)
                return;
        } else if (own.outcome == OwnTablesResult::Unusable) {
            if (m_logFile.isOpen())
                m_logFile.write(QStringLiteral("Its own sample tables cannot serve: %1\r\n").arg(own.reason).toUtf8());
            if (own.wiped)
                wipedWhy = own.reason;
        }
    }
    if (wipedWhy.isEmpty() && movieBox.size == moovSize) {
        const QByteArray own(reinterpret_cast<const char*>(movieBox.data), int(movieBox.size));
        if (!MovieBoxLeadsToPictures(
                ByteView{reinterpret_cast<const unsigned char*>(own.constData()), uint64_t(own.size())}, src,
                &wipedWhy))
            wipedWhy = wipedWhy.isEmpty() ? QStringLiteral("its tables lead to zeroed bytes") : wipedWhy;
    }
    // The recording's own movie box, read whole: what it lists is what a
    // rebuild with the sample must keep.
    QByteArray ownMoov;
    {
        const ByteView own = src.window(moovAt, moovSize);
        if (own.size == moovSize)
            ownMoov = QByteArray(reinterpret_cast<const char*>(own.data), int(std::min<uint64_t>(own.size, INT_MAX)));
    }
    if (!wipedWhy.isEmpty()) {
        if (m_logFile.isOpen())
            m_logFile.write(QStringLiteral("The movie box cannot be used: %1\r\n").arg(wipedWhy).toUtf8());
        if (!samplePath.isEmpty()) {
            RebuildMp4WithReference(src, samplePath, ownMoov);
            return;
        }
        Fail(wipedWhy.endsWith(QLatin1String("needs a reference video"))
                 ? wipedWhy
                 : QStringLiteral("%1; needs a reference video").arg(wipedWhy));
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    const QString out = OutputPath();
    m_pProgress->At(m_llFileSize / 2);
    const FfmpegResult r = RemuxWithMovieBoxFirst(input, out, &bStopProcess);
    bOutputByFfmpeg = r.ok;
    if (bStopProcess)
        return;
    if (!r.ok && !samplePath.isEmpty()) {
        // A movie box that ffmpeg cannot use (half written): rebuilt as if lost.
        if (m_logFile.isOpen())
            m_logFile.write(QStringLiteral("The movie box cannot be used: %1\r\n").arg(r.reason).toUtf8());
        RebuildMp4WithReference(src, samplePath, ownMoov);
        return;
    }
    if (!r.ok) {
        Fail(r.reason);
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    // A copy whose tracks play nothing is no repair.
    const QString shortfall = CheckRemuxedStreams(input, out);
    if (bStopProcess)
        return;
    if (!shortfall.isEmpty()) {
        QFile::remove(out);
        bOutputByFfmpeg = false;
        if (!samplePath.isEmpty()) {
            if (m_logFile.isOpen())
                m_logFile.write(QStringLiteral("The movie box cannot be used: %1\r\n").arg(shortfall).toUtf8());
            RebuildMp4WithReference(src, samplePath, ownMoov);
            return;
        }
        Fail(shortfall);
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    listRepairedFiles.append(out);
    bAnyRepaired = true;
    m_pProgress->Done();
    // The copy shows every picture the movie box lists, at its time (a
    // sample the file does not hold whole is left out of it).
    if (!ownMoov.isEmpty())
        ReportShortfall({TimesShortfallOf(out, ownMoov)});
    emit WriteStatus(true, false, m_strFileName, true);
}

QString ThreadVideoRepair::FinishOwnTablesRepair(const QByteArray& ownMoov, bool withSample,
                                                 const QString& ownShortfall)
{
    const QString out = OutputPath();
    bOutputByFfmpeg = false;
    QString pictureErrors;
    const QString shortfall = CheckRepairedStreams(out, withSample, &pictureErrors);
    if (bStopProcess)
        return QStringLiteral("stopped");
    if (!shortfall.isEmpty()) {
        QFile::remove(out);
        return shortfall;
    }
    // Every track of its own movie box must be in the movie for a full
    // repair: one whose every sample lay in wiped bytes is named.
    QString missing;
    bool readBack = false;
    {
        QFile written(out);
        uchar* map = written.open(QIODevice::ReadOnly) && written.size() > 0 ? written.map(0, written.size()) : nullptr;
        missing =
            map ? TracksNotRebuilt(DescribeMovie(ByteView{reinterpret_cast<const unsigned char*>(ownMoov.constData()),
                                                          uint64_t(ownMoov.size())},
                                                 b3gpFile),
                                   DescribeMovie(ByteView{map, uint64_t(written.size())}, false))
                : QStringLiteral("Repaired, but the movie cannot be read back");
        readBack = map != nullptr;
    }
    // ("Repaired without its subtitles: ..." says why: the tables carry
    // every kind of track, so only the wiped bytes took one.)
    const int why = readBack ? missing.indexOf(QLatin1String(": ")) : -1;
    if (why > 0)
        missing = missing.left(why) + QStringLiteral(": their samples all lay in wiped bytes");
    listRepairedFiles.append(out);
    bAnyRepaired = true;
    m_pProgress->Done();
    // Every picture at the recording's time and the sound with them.
    ReportShortfall({missing, pictureErrors, ownShortfall, TimesShortfallOf(out, ownMoov)});
    emit WriteStatus(true, false, m_strFileName, false);
    return QString();
}

void ThreadVideoRepair::ReportShortfall(const QStringList& parts)
{
    QStringList said;
    for (const QString& part : parts)
        if (!part.isEmpty())
            said << part;
    if (said.isEmpty())
        return;
    const QString missing = said.join(QStringLiteral("; "));
    if (m_logFile.isOpen())
        m_logFile.write(missing.toUtf8() + "\r\n");
    emit RepairShortfall(m_strFileName, missing);
}

void ThreadVideoRepair::RebuildMp4WithReference(WindowedSource& src, const QString& samplePath,
                                                const QByteArray& ownMoov)
{
    MappedSource sample(m_wholeReadLimit);
    QString why;
    if (!sample.open(samplePath, &why)) {
        Fail(QStringLiteral("the sample video cannot be used: %1").arg(why));
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    bOutputByFfmpeg = false;
    bRebuildFailed = false; // of this row only
    // The sample's description goes into the row's log for the rebuild.
    const MovieDescription d = DescribeMovie(sample.view(), b3gpFile);
    if (d.found && m_logFile.isOpen()) {
        m_logFile.write(QStringLiteral("FrameWidth = %1\r\n").arg(d.frameWidth).toLatin1());
        m_logFile.write(QStringLiteral("FrameHeight = %1\r\n").arg(d.frameHeight).toLatin1());
        if (d.hasSound)
            m_logFile.write(QStringLiteral("TimeScaleSound = %1\r\n").arg(d.soundTimeScale).toLatin1());
    }
    emit SetProgressBarRange(100);
    RebuildOptions options;
    options.hevcIndex = {m_hevcIndexAbove, m_hevcIndexBelow};
    const RebuildResult r = RebuildWithReference(
        src, sample.view(), OutputPath(), b3gpFile, &bStopProcess,
        [this](unsigned percent) { emit setProgressvalue(percent); }, options);
    if (m_logFile.isOpen()) {
        m_logFile.write(r.log.toUtf8());
        StringCipher cipher(m_workFileKey);
        for (const IndexedPiece& p : r.indexPieces)
            m_logFile.write(cipher.EncryptToString(IndexLineText(p)).toLatin1() + "\r\n");
        WriteUnitIndexLines(m_logFile, m_workFileKey, r.unitLines);
    }
    if (bStopProcess)
        return;
    // Motion JPEG, ProRes, MPEG-4 Visual and HEVC in the index mode: the movie is made from the log.
    const QString reason =
        r.rebuildFromLog ? RebuildMp4FromLog(src, d, LostTimesOf(r.indexPieces), r.picturesLate) : r.reason;
    if (bStopProcess)
        return;
    // A movie whose tables are sound but whose pictures were read with a
    // sample's set-up that is not theirs (another size, other coding tools)
    // plays a salad of damaged pictures, or nothing: no repair.
    const bool built = r.rebuildFromLog ? reason.isEmpty() : r.ok;
    QString pictureErrors;
    const QString shortfall = built ? CheckRepairedStreams(OutputPath(), true, &pictureErrors) : QString();
    // A movie made from the log was judged before any re-timing.
    if (r.rebuildFromLog)
        pictureErrors = m_strRebuildPictureErrors;
    if (bStopProcess)
        return;
    if (!built || !shortfall.isEmpty()) {
        if (!shortfall.isEmpty()) {
            QFile::remove(OutputPath());
            if (m_logFile.isOpen())
                m_logFile.write(QStringLiteral("The rebuilt movie is no repair: %1\r\n").arg(shortfall).toUtf8());
        }
        bRebuildFailed = true;
        Fail(shortfall.isEmpty() ? reason : shortfall);
        emit WriteStatus(false, false, m_strFileName, false);
        return;
    }
    bOutputByFfmpeg = !r.rebuildFromLog;
    lstRebuildOutputs.append(OutputPath());
    listRepairedFiles.append(OutputPath());
    bAnyRepaired = true;
    // Every track of the sample must be in the movie for a full repair.
    QString missing;
    {
        QFile rebuilt(OutputPath());
        uchar* map = rebuilt.open(QIODevice::ReadOnly) && rebuilt.size() > 0 ? rebuilt.map(0, rebuilt.size()) : nullptr;
        missing =
            map ? TracksNotRebuilt(d, DescribeMovie(ByteView{map, uint64_t(rebuilt.size())}, false), r.soundLeftOut)
                : QStringLiteral("Repaired, but the rebuilt movie cannot be read back");
    }
    // Pictures that decode with errors are damage the rebuild kept or made.
    // Where the recording's own movie box survives, its tables list every
    // picture and sound frame: each the movie does not show at its time is
    // named. Else its sound and pictures are judged against each other.
    ReportShortfall({missing, pictureErrors, r.shortfall, TimesShortfallOf(OutputPath(), ownMoov)});
    emit WriteStatus(true, false, m_strFileName, false);
}

QString ThreadVideoRepair::RebuildMp4FromLog(WindowedSource& src, const MovieDescription& d,
                                             const QHash<uint64_t, uint32_t>& lostAfter, uint32_t picturesLate)
{
    const QString out = OutputPath();
    if (!m_logFile.isOpen() || !m_logFile.flush())
        return QStringLiteral("the log cannot be written");
    const LogRebuildResult r =
        RebuildFromLog(m_strLogFile, m_workFileKey, src, d, out, &bStopProcess, m_pProgress, &lostAfter, picturesLate);
    if (!r.ok)
        return r.reason.isEmpty() ? QStringLiteral("stopped") : r.reason;
    // The movie is judged as it was rebuilt: a re-timing encodes its
    // pictures again, and pictures that do not decode would come out of it
    // as clean pictures of what the decoder made of them.
    const QString shortfall = CheckRepairedStreams(out, true, &m_strRebuildPictureErrors);
    if (bStopProcess)
        return QStringLiteral("stopped");
    if (!shortfall.isEmpty()) {
        QFile::remove(out);
        m_logFile.write(QStringLiteral("The rebuilt movie is no repair: %1\r\n").arg(shortfall).toUtf8());
        return shortfall;
    }
    // A rebuilt movie whose video lasts twice its sound is re-timed.
    const RetimeResult t = CheckTrackLengthsAndRemux(out, m_strWorkFolder, &bStopProcess);
    m_logFile.write(QStringLiteral("Rebuilt from the log: %1 video and %2 sound samples%3\r\n")
                        .arg(r.videoSamples)
                        .arg(r.soundSamples)
                        .arg(t.retimed ? QStringLiteral(", the video re-timed") : QString())
                        .toUtf8());
    if (!t.reason.isEmpty())
        m_logFile.write(QStringLiteral("The re-timing failed: %1\r\n").arg(t.reason).toUtf8());
    if (!t.ok) {
        QFile::remove(out);
        return t.reason;
    }
    return QString();
}

namespace {

// A repaired file copied to where the user saves it: as a clone of its
// blocks where the file system shares them, else by the kernel, else as
// QFile copies (a file system that cannot take the kernel's copy).
bool SaveCopy(const QString& source, const QString& target)
{
    QFile in(source);
    if (in.open(QIODevice::ReadOnly)) {
        QFile out(target);
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const uint64_t size = uint64_t(in.size());
            const bool whole = ::ioctl(out.handle(), FICLONE, in.handle()) == 0
                               || CopyFileBytes(in.handle(), 0, size, out.handle()) == size;
            out.close();
            if (whole && out.error() == QFileDevice::NoError) {
                out.setPermissions(in.permissions());
                return true;
            }
            out.remove();
        }
    }
    return QFile::copy(source, target);
}

} // namespace

ThreadFileSaving::ThreadFileSaving(QObject* parent) : QThread(parent)
{
    bStopProcess = false;
}

ThreadFileSaving::~ThreadFileSaving()
{
    m_waitCondition.wakeAll();
    wait();
}

bool ThreadFileSaving::StartSaving(const QStringList& files, const QString& destination)
{
    if (isRunning())
        return false;
    QMutexLocker lock(&m_mutex);
    m_lstFiles = files;
    m_strDestination = destination;
    start(QThread::LowPriority);
    return true;
}

void ThreadFileSaving::run()
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_lstFiles.size(); ++i) {
        const QString& source = m_lstFiles[i];
        emit ProgressValue(unsigned(i));
        const QString target = m_strDestination + QLatin1Char('/') + QFileInfo(source).fileName();
        if (QFileInfo::exists(target))
            continue; // an existing file is never replaced
        SaveCopy(source, target);
    }
    emit ProgressFinish();
}

#include "moc_ThreadVideoRepair.cpp"
