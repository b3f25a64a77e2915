#pragma once
// The imaging thread: copies a range of sectors of a disk, a removable
// disk, a volume or an optical drive into an image file (DiskImageFile.h),
// in chunks of up to 4 MiB through the one sector reader, and ends the file
// with the source's description blocks and the identification tail.
//
// An unreadable chunk is read again sector by sector; a sector that still
// fails is written as zeros and counted. With "SkipBadSectorsInImaging" the
// whole chunk is written as zeros without the retry, and its sectors are
// counted as well. A stopped job finishes the chunk in hand and still ends
// with the tail: a shorter image that is accepted. A failed write ends the
// job: the file is cut back to its last whole chunk, the tail is written
// when there is room, and the job ends with OnCreateImageFailed (and
// DiskSpaceFullWarning when the destination is full), never with success.
//
// The job works on its own copy of the source's node and records, taken
// when it is started, so the UI may rebuild its drive list meanwhile; the
// setters never wait for a running job.
#include "recovery/disk/DriveRecords.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>

class QCreateImageThread : public QThread {
    Q_OBJECT
public:
    explicit QCreateImageThread(QObject* parent = nullptr);
    ~QCreateImageThread() override;

    // First sector and end sector (exclusive) of the range, decimal text
    // (empty counts as 0), in the source's sectors.
    void SetImageRange(const QString& start, const QString& end);
    // Starts a job that images `source` (default: the selected drive) into
    // path. While a job runs this asks it to stop instead.
    void StartCreateImage(const QString& path);
    void StartCreateImage(const QString& path, const DriveNode* source);

    enum class End { None, Success, Aborted, Failed };
    struct JobResult {
        End end = End::None;
        uint64_t sectorsDone = 0;   // written to the image
        uint64_t badSectors = 0;    // written as zeros
        uint32_t sectorSize = 0;    // of the source, in bytes
        bool diskFull = false;
        QString failure;            // why a failed job failed
    };
    // The last finished job (End::None while none has finished).
    JobResult LastJob() const;

    // The read of one run of sectors: unit (512-byte units per sector),
    // drive, block in those sectors, buffer, byte count; non-zero when the
    // whole run was read. Default: the program's sector reader.
    using SectorRead = std::function<int(uint32_t, uint8_t, int64_t, void*, uint32_t)>;
    void SetSectorReaderForTests(SectorRead read);
    // Whether unreadable chunks are written as zeros without a retry: -1
    // (default) as the "SkipBadSectorsInImaging" setting says, 0 no, 1 yes.
    void SetSkipBadSectors(int mode);

signals:
    void DiskSpaceFullWarning();
    void SetMaximumRangeVal(qlonglong value);
    void CurrentProgressVal(quint32 value);
    void CurrentProgressText(const QString& text);
    void SetLogItemData(const QString& a, const QString& b, const QString& c);
    void MaximumCreateImageProgress(quint32 maximum);
    void CreateImageDisplayLable(const QString& sourceName, qulonglong firstSector, qulonglong endSector,
                                 uint stepPer2048);
    void BadSectorValue();
    void CreateImageProgressValue(quint32 value);
    void CreateImageSectorRead(const QString& readingText, const QString& processedText);
    void CreateImageProgressReset();
    void OnCreateImageAbort();
    void OnCreateImageSuccess();
    void CreateBadImageProgressValue();
    void CreateImageBadSectorFound(const QString& a, const QString& b, const QString& c);
    void BadSectorFound();
    // The job ended without a whole image: no file, a failed write, a full
    // destination. The reason is for the user.
    void OnCreateImageFailed(const QString& reason);

protected:
    void run() override;

private:
    struct SourceCopy {
        DriveNode node{};
        DiskRecord disk{};
        DiskIdentity identity{};
        VolumeRecord volume{};
        bool valid = false;
    };
    void CopySectorsToImage(const SourceCopy& src, uint64_t first, uint64_t end, const QString& path,
                            JobResult* job);

    mutable QMutex m_jobMutex; // the job's settings and the last result, never held while copying
    QString m_strStartSector;
    QString m_strEndSector;
    QString m_strJobPath;
    SourceCopy m_source;
    JobResult m_lastJob;
    SectorRead m_read;
    int m_skipBadMode = -1;

    // The job's own state (the thread's alone while it runs).
    uint32_t m_nBytesPerSector = 512;
    uint32_t m_nSectorUnit = 1;
    uint64_t m_nSectorsDone = 0;
    bool m_bImagingReadError = false;
    bool m_bImageWriteFailed = false;
};
