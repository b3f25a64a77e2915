/*
 * Copies a range of sectors from a drive into an image file on a worker thread, then appends
 * description blocks and a tail built from the source's record. StartCreateImage takes a snapshot
 * of the source under m_jobMutex. run() copies that snapshot to its own stack, works out the
 * sector size and hands over to CopySectorsToImage, which reads one chunk ahead while writing
 * another. The outcome goes into m_lastJob before the closing signal is emitted. Stopping is
 * cooperative, through the application-wide flag gApp.bStopScan, and the range has to be set again
 * before each start because a finished job clears it.
 */
#include "recovery/imaging/CreateImageThread.h"

#include "platform/BlockIo.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/imaging/ChunkReadAhead.h"
#include "recovery/imaging/DiskImageFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <cstring>
#include <memory>

namespace {

// Also the size of the read-ahead's buffer, since the two are exchanged. It holds 8192 sectors of
// 512 bytes or 2048 of 2048 bytes.
constexpr uint32_t kBufferBytes = 4194304;
constexpr uint32_t kProgressSteps = 1024;

QString CreateImageThreadTr(const char* text) { return QCoreApplication::translate("QCreateImageThread", text); }

// Empty or non-numeric text counts as sector 0, so a job with no range set runs from 0 to 0 and
// copies no sectors.
uint64_t ParseSector(const QString& text)
{
    bool ok = false;
    const qulonglong v = text.trimmed().toULongLong(&ok);
    return ok ? uint64_t(v) : 0;
}

bool Stopped() { return gApp.bStopScan.load() != 0; }

} // namespace

QCreateImageThread::QCreateImageThread(QObject* parent) : QThread(parent)
{
    // A stop request still standing from earlier work would end the first job before it creates
    // its file.
    gApp.bStopScan = 0;
}

QCreateImageThread::~QCreateImageThread()
{
    // The wait has to follow: run() uses members of this object until it returns, and it sees the
    // flag only between reads and writes.
    if (isRunning()) gApp.bStopScan = 1;
    wait();
}

// The texts are parsed when the job runs. The end is exclusive: "100" and "300" copy the 200
// sectors 100 to 299.
void QCreateImageThread::SetImageRange(const QString& start, const QString& end)
{
    QMutexLocker lock(&m_jobMutex);
    m_strStartSector = start;
    m_strEndSector = end;
}

void QCreateImageThread::StartCreateImage(const QString& path)
{
    StartCreateImage(path, gApp.pSelectedDrive);
}

void QCreateImageThread::StartCreateImage(const QString& path, const DriveNode* source)
{
    // A call during a running job is a request to stop it; the new path and source are dropped and
    // no job is queued.
    if (isRunning()) {
        gApp.bStopScan = 1;
        return;
    }
    {
        QMutexLocker lock(&m_jobMutex);
        m_strJobPath = path;
        // Starting from a fresh copy keeps an earlier job's disk or identity out of this one.
        m_source = SourceCopy{};
        if (source) {
            std::memcpy(&m_source.node, source, sizeof m_source.node);
            // The links are cut or redirected into m_source, so the job does not follow pointers
            // into the caller's nodes, which may change while it runs.
            m_source.node.next = nullptr;
            m_source.node.record = nullptr;
            if (source->record) {
                if (IsDiskKind(source->kind)) {
                    std::memcpy(&m_source.disk, source->record, sizeof m_source.disk);
                    if (m_source.disk.identity)
                        std::memcpy(&m_source.identity, m_source.disk.identity, sizeof m_source.identity);
                    m_source.identity.attributeList = nullptr;
                    // Set even when the source has no identity; the pointer then leads to the
                    // freshly reset one instead of being null.
                    m_source.disk.identity = &m_source.identity;
                    m_source.node.record = &m_source.disk;
                } else {
                    std::memcpy(&m_source.volume, source->record, sizeof m_source.volume);
                    m_source.node.record = &m_source.volume;
                }
            }
            m_source.valid = true;
        }
        m_lastJob = JobResult{};
    }
    start(QThread::LowPriority);
}

QCreateImageThread::JobResult QCreateImageThread::LastJob() const
{
    QMutexLocker lock(&m_jobMutex);
    return m_lastJob;
}

// An empty function selects ReadWriteSectors. The reader is called from both the imaging thread
// and the read-ahead thread, though not at the same time, because Take ends any read in progress
// and the next Ask comes after the retries.
void QCreateImageThread::SetSectorReaderForTests(SectorRead read)
{
    QMutexLocker lock(&m_jobMutex);
    m_read = std::move(read);
}

// 1 gives up on a whole chunk that fails, 0 retries it sector by sector, and a negative value
// leaves the choice to the user's stored setting. A running job keeps the mode it began with.
void QCreateImageThread::SetSkipBadSectors(int mode)
{
    QMutexLocker lock(&m_jobMutex);
    m_skipBadMode = mode;
}

void QCreateImageThread::run()
{
    gApp.bScanThreadRunning = 1;
    SourceCopy src;
    QString path;
    uint64_t first, end;
    {
        QMutexLocker lock(&m_jobMutex);
        src = m_source;
        // The copy's record pointers lead into the copy, not the member.
        if (src.node.record == &m_source.disk) {
            src.node.record = &src.disk;
            src.disk.identity = &src.identity;
        } else if (src.node.record == &m_source.volume) {
            src.node.record = &src.volume;
        }
        path = m_strJobPath;
        first = ParseSector(m_strStartSector);
        end = ParseSector(m_strEndSector);
    }
    const DriveNode* node = src.valid ? &src.node : nullptr;

    // Sector size of the source.
    m_nBytesPerSector = 512;
    m_nSectorUnit = 1;
    // Such a source has 2048-byte sectors with a factor of 1. Others count in 512 bytes times
    // their factor, so a factor of 8 gives 4096.
    if (node && static_cast<DriveNodeKind>(node->kind) == DriveNodeKind::DiskRecordImage) {
        m_nBytesPerSector = 2048;
    } else if (node && node->record) {
        m_nSectorUnit = IsDiskKind(node->kind) ? DiskOf(node)->sectorSizeFactor : VolumeOf(node)->sectorSizeFactor;
        // A zero factor would make the sector size zero, and the chunk size is found by dividing
        // by it.
        if (m_nSectorUnit == 0) m_nSectorUnit = 1;
    }
    m_nSectorsDone = 0;
    m_bImageWriteFailed = false;

    JobResult job;
    job.sectorSize = m_nBytesPerSector * m_nSectorUnit;
    // A job stopped before this point creates no file and ends as Aborted, but an empty path is a
    // failure even then.
    if (!Stopped() && !path.isEmpty()) {
        CopySectorsToImage(src, first, end, path, &job);
    } else if (path.isEmpty()) {
        job.failure = CreateImageThreadTr("No image file was given.");
    }
    job.sectorsDone = m_nSectorsDone;

    // A failure outranks a stop, so a write error is still reported when the user stopped the job
    // as well. Unreadable sectors are not a failure; they show only in badSectors.
    if (!job.failure.isEmpty()) job.end = End::Failed;
    else if (Stopped()) job.end = End::Aborted;
    else job.end = End::Success;
    {
        // Stored before the signals, so a slot that calls LastJob() gets this job's result.
        QMutexLocker lock(&m_jobMutex);
        m_lastJob = job;
        m_strStartSector.clear();
        m_strEndSector.clear();
    }
    switch (job.end) {
    case End::Failed:
        emit OnCreateImageFailed(job.failure);
        if (job.diskFull) emit DiskSpaceFullWarning();
        break;
    case End::Aborted:
        emit OnCreateImageAbort();
        break;
    default:
        emit OnCreateImageSuccess();
        break;
    }
    gApp.bScanThreadRunning = 0;
    // Cleared only now, because the choice between Aborted and Success above still reads it.
    gApp.bStopScan = 0;
}

void QCreateImageThread::CopySectorsToImage(const SourceCopy& src, uint64_t first, uint64_t end,
                                            const QString& path, JobResult* job)
{
    const DriveNode* node = src.valid ? &src.node : nullptr;
    // An end at or before the start gives an empty range instead of wrapping round to a huge
    // count.
    const uint64_t total = end > first ? end - first : 0;
    const uint32_t sectorBytes = m_nBytesPerSector * m_nSectorUnit;
    // The reader counts blocks of unit x 512 bytes: an optical drive's
    // 2048-byte sectors are 4 such units.
    const uint32_t readUnit = sectorBytes / 512;
    uint8_t drive = 0;
    if (node && node->record) drive = IsDiskKind(node->kind) ? DiskOf(node)->driveNumber : VolumeOf(node)->driveNumber;

    SectorRead read;
    int skipMode;
    {
        // Taken once under the lock, so a setter called during the copy affects the next job only.
        QMutexLocker lock(&m_jobMutex);
        read = m_read;
        skipMode = m_skipBadMode;
    }
    if (!read) {
        read = [](uint32_t unit, uint8_t d, int64_t block, void* buffer, uint32_t bytes) {
            return ReadWriteSectors(unit, d, block, buffer, bytes, nullptr, 0);
        };
    }

    emit CreateImageProgressReset();
    emit MaximumCreateImageProgress(kProgressSteps);
    emit CreateImageProgressValue(0);
    uint32_t progressIndex = 1;

    bool skipBad = skipMode == 1;
    if (skipMode < 0) {
        const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
        skipBad = store->value(QLatin1String(settingkey::kSkipBadSectorsInImaging), false).toBool();
    }

    platform::WritableFile file;
    const bool created = file.Create(path, true);

    // Sectors per progress step.
    uint64_t step = total / kProgressSteps;
    // Rounds up so that the steps cover the range: 10,000,000 sectors of 512 bytes give 9765 and a
    // remainder, so 9766.
    if (total % kProgressSteps != 0 && (m_nSectorUnit <= 1 || total % m_nSectorUnit != 0)) ++step;
    // A range below 1024 sectors that is a multiple of a factor above 1 arrives here with 0, and
    // the copy loop would then not advance.
    if (step == 0) step = 1;
    emit CreateImageDisplayLable(diskimage::SourceDisplayName(node).left(128), first, end, uint(step / 2048));

    if (!created) {
        job->failure = CreateImageThreadTr("The image file could not be created: %1").arg(file.ErrorString());
        return;
    }

    std::unique_ptr<uint8_t[]> buffer(new uint8_t[kBufferBytes]);
    const uint64_t chunkSectors = kBufferBytes / sectorBytes;
    uint64_t bad = 0;

    // The sectors of the chunk that starts `copied` sectors into the range:
    // whole chunks within each progress step, the rest of the range in one
    // when less than a chunk is left at a step's start.
    auto chunkCount = [&](uint64_t copied) {
        // Has to agree with the sizes the loops below use, since Take accepts a chunk read ahead
        // only if position and length both match; otherwise it is read again. With a step of 9766
        // and chunks of 8192, copied = 0 gives 8192 and copied = 8192 gives the remaining 1574.
        const uint64_t stepStart = copied - copied % step;
        if (total - stepStart < chunkSectors)
            return total - copied;
        return std::min(chunkSectors, stepStart + std::min(step, total - stepStart) - copied);
    };
    // The next chunk is read while one is written. A chunk whose read was
    // asked for is written even when the job is stopped meanwhile: it is
    // the chunk in hand.
    ChunkReadAhead ahead(
        [&](uint64_t at, uint8_t* into, uint32_t bytes) { return read(readUnit, drive, int64_t(at), into, bytes) != 0; },
        kBufferBytes);
    auto goOn = [&](uint64_t at) { return !Stopped() || ahead.Asked(at); };

    // Reads one chunk into the buffer (zeros where it cannot be read), asks
    // for the next and appends this one to the image.
    auto copyChunk = [&](uint64_t at, uint64_t count) {
        const uint32_t bytes = uint32_t(count * sectorBytes);
        // Take may exchange the buffers, so no raw pointer into the buffer may be kept across this
        // call. After a failure the whole chunk is zeros.
        if (!ahead.Take(at, bytes, &buffer)) {
            m_bImagingReadError = true;
            ++progressIndex;
            if (skipBad) {
                // One unreadable sector costs the whole chunk here: up to 8192 sectors of 512
                // bytes become zeros and are counted as bad.
                bad += count;
            } else {
                for (uint64_t i = 0; i < count && !Stopped(); ++i) {
                    uint8_t* sector = buffer.get() + i * sectorBytes;
                    if (!read(readUnit, drive, int64_t(at + i), sector, sectorBytes)) {
                        // A failed read may have left part of its data behind.
                        std::memset(sector, 0, sectorBytes);
                        ++bad;
                        emit BadSectorValue();
                        emit CreateBadImageProgressValue();
                    }
                }
            }
        }
        const uint64_t copied = at + count - first;
        // Asked before the write so that reading and writing overlap, and not after a stop, so at
        // most the chunk already asked for follows.
        if (copied < total && !Stopped())
            ahead.Ask(first + copied, uint32_t(chunkCount(copied) * sectorBytes));
        // The image begins with the first sector of the range, so the offset counts sectors
        // written, not the position on the source. The count grows only after a whole chunk is
        // written and thus marks the end of good data.
        if (!file.WriteAt(m_nSectorsDone * sectorBytes, buffer.get(), bytes)) {
            m_bImageWriteFailed = true;
            job->diskFull = file.DiskFull();
            return false;
        }
        m_nSectorsDone += count;
        return true;
    };
    auto sectorTexts = [&](uint64_t n) {
        emit CreateImageSectorRead(CreateImageThreadTr("Reading Sector  ") + QString::number(n) + CreateImageThreadTr(" of  ") + QString::number(end),
                                   CreateImageThreadTr("Processed ") + QString::number(n / 2048) + CreateImageThreadTr(" MB of ")
                                       + QString::number(end / 2048) + CreateImageThreadTr("MB"));
    };

    uint64_t done = 0;
    while (done < total && goOn(first + done) && !m_bImageWriteFailed) {
        m_bImagingReadError = false;
        const uint64_t stepLen = std::min(step, total - done);
        // The rest goes in one chunk across step borders, as in the first case of chunkCount. The
        // result can be ignored, since a failed write is remembered in m_bImageWriteFailed.
        if (total - done < chunkSectors) {
            copyChunk(first + done, total - done);
            sectorTexts(first + done);
            emit CreateImageProgressValue(kProgressSteps);
            done = total;
            break;
        }
        uint64_t inStep = 0, lastFirst = first + done;
        while (inStep < stepLen && goOn(first + done + inStep)) {
            const uint64_t n = std::min(chunkSectors, stepLen - inStep);
            lastFirst = first + done + inStep;
            // Leaves done short of the range; the outer loop then ends on m_bImageWriteFailed.
            if (!copyChunk(lastFirst, n)) break;
            inStep += n;
        }
        sectorTexts(lastFirst);
        if (!m_bImagingReadError) emit CreateImageProgressValue(progressIndex++);
        done += inStep;
    }
    buffer.reset();
    if (!Stopped()) emit CreateImageProgressValue(kProgressSteps - 1);
    job->badSectors = bad;

    // The end of the image: the sector data as far as it was written whole,
    // then the description blocks and the tail.
    const uint64_t dataBytes = m_nSectorsDone * sectorBytes;
    if (m_bImageWriteFailed) {
        job->failure = job->diskFull ? CreateImageThreadTr("The destination is full. The image holds the first %1 sectors.")
                                           .arg(m_nSectorsDone)
                                     : CreateImageThreadTr("The image could not be written: %1").arg(file.ErrorString());
        // Removes what a failed write may have left of its chunk, so the tail directly follows
        // whole sectors: 8192 sectors of 512 bytes cut the file at 4194304.
        if (!file.Truncate(dataBytes)) {
            file.Close();
            return;
        }
    }
    // Built for the sectors actually written, not those requested, so a stopped job or a full
    // destination also gets a tail that fits its data.
    const QByteArray tail = diskimage::BuildDescriptionAndTail(node, m_nSectorsDone, gApp.nProductCode,
                                                               QDateTime::currentDateTime());
    if (!file.WriteAt(dataBytes, tail.constData(), size_t(tail.size()))) {
        // A tail cut short would make the file look like no image at all.
        if (job->failure.isEmpty()) {
            job->diskFull = file.DiskFull();
            job->failure = CreateImageThreadTr("The end of the image could not be written: %1").arg(file.ErrorString());
        }
        file.Truncate(dataBytes);
        file.Close();
        return;
    }
    // The call stands first in the condition so that the file is closed even when a failure is
    // already recorded.
    if (!file.SyncAndClose() && job->failure.isEmpty())
        job->failure = CreateImageThreadTr("The image could not be written: %1").arg(file.ErrorString());
}

#include "moc_CreateImageThread.cpp"
