#pragma once
// The repair thread: one job works through a list of damaged videos, one
// after the other, each routed by its suffix to the repairer of its container.
// Results reach the window only through queued signals; the shared flags are
// in EngineState.h.
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <cstdint>

#include <functional>

namespace video_engine {
struct ByteView;
struct MovieDescription;
struct RepairOutcome;
class WindowedSource;
class ProgressMeter;
} // namespace video_engine

class ThreadVideoRepair : public QThread {
    Q_OBJECT
public:
    explicit ThreadVideoRepair(QObject* parent = nullptr);
    ~ThreadVideoRepair() override;

    // Starts a job unless one runs; returns whether it was started. The
    // caller is never blocked and a running job is left alone.
    bool StartRepair(const QStringList& files, bool advanced);
    static void SetReferenceFile(const QString& path);
    // The sizes of HEVC recordings with PCM sound that are indexed into the
    // log and rebuilt from it: strictly above `above` and below `below`
    // bytes (100 MiB and 3 GiB unless a test says otherwise).
    void SetHevcIndexRange(uint64_t above, uint64_t below);
    // MP4/MOV files read in windows of this size (0: of 64 MiB).
    void SetMp4WindowBytes(uint64_t bytes);
    // A file read whole into memory is refused above this size (0: above
    // half the memory available).
    void SetWholeReadLimit(uint64_t bytes);

    // The container of a file name by its suffix (any case).
    enum class Container {
        Avi,
        Flv,
        Dat,
        Asf,
        Mts,
        Mkv,
        MpegPs,
        Mp4Family
    };
    static Container ContainerOf(const QString& fileName);

    // The folder that holds the work folder "Repaired" of the next job: the
    // chosen destination when that exists, else this process's own folder
    // in the user's cache (made at the first call, the same for every job
    // of the process).
    static QString WorkRootFor(const QString& destination);
    // Removes this process's own folder with everything in it (a program
    // that leaves nothing behind when it ends).
    static void RemoveOwnWorkRoot();

signals:
    void RepairFinish();
    void disableAddReferenceBtn();
    // Part of the window's interface, which connects them by signature; the
    // engine sends none of them.
    void Info(QString text);
    void DestInfo(QString text);
    void MaxProgress(unsigned long maximum);
    void ProgressValue(unsigned long value);
    void ProcessAborted();
    void FileNamelabel(QString name);
    void WriteStatus(bool succeeded, bool second, QString fileName, bool defaultRebuild);
    void ShowProgressBar();
    void SetProgressBarRange(unsigned long range);
    void setProgressvalue(unsigned long value);
    void ShowOverAllProgressBar();
    void OverAllProgressBarMax(unsigned int count);
    void OverAllProgressValue(unsigned int done, unsigned int percent);
    void WriteProcessingStatus(QString fileName);
    void WriteAVIFileStatus(bool hasVideo_Strh, QString fileNmae);
    void ffmpegstopbtn(); // sent by no step either
    // Why a row was not repaired, in words for the log and the window.
    void RepairFailureReason(QString fileName, QString reason);
    // What a repaired row's output lacks of the recording (a track not
    // rebuilt), in words; sent just before the row's status, which is then
    // no full repair.
    void RepairShortfall(QString fileName, QString missing);

protected:
    void run() override;

private:
    void RepairVideoFiles(const QStringList& files, const QString& samplePath);
    void RepairOneFile(const QString& path, const QString& samplePath);
    bool CreateLog();
    void WriteIndexLine(uint64_t offset, uint64_t size);
    void Fail(const QString& reason);
    QString OutputPath() const;

    // Runs one container repairer into the row's output and reports the row
    // (by WriteAVIFileStatus or WriteStatus, as the window expects per container).
    using ContainerRepair = std::function<video_engine::RepairOutcome(QIODevice&)>;
    void RunContainerRepair(const ContainerRepair& repair, bool aviStatus, bool withSample);
    void RepairMp4File(video_engine::WindowedSource& src, const QString& samplePath);
    void RepairLargeFile(const QString& path, const QString& samplePath, Container container);
    void ConvertDat(const QFileInfo& info);
    // ownMoov: the recording's own movie box where it survives whole (its
    // tables then judge the rebuilt movie's pictures and sound), else empty.
    void RebuildMp4WithReference(video_engine::WindowedSource& src, const QString& samplePath,
                                 const QByteArray& ownMoov = QByteArray());
    // The movie written from the file's own tables (ownMoov) into the row's
    // output: checked and reported, with the tracks it lacks named and what
    // else the repair found it keeps short of (ownShortfall); why it is no
    // repair (the output removed), or empty when it was reported.
    QString FinishOwnTablesRepair(const QByteArray& ownMoov, bool withSample, const QString& ownShortfall);
    // What a repaired copy lacks, the non-empty parts joined, to the row's
    // log and the window (nothing when every part is empty).
    void ReportShortfall(const QStringList& parts);
    // Motion JPEG, ProRes, MPEG-4 Visual and HEVC in the index mode: the movie made from the index
    // lines of the row's log; why not, or empty when it was made.
    // lostAfter: the time wiped stretches took, by the offsets of the pieces before them;
    // picturesLate: the pictures start that many pictures' time after the sound.
    QString RebuildMp4FromLog(video_engine::WindowedSource& src, const video_engine::MovieDescription& d,
                              const QHash<uint64_t, uint32_t>& lostAfter = {}, uint32_t picturesLate = 0);

    QFile m_logFile;
    video_engine::ProgressMeter* m_pProgress = nullptr; // the row's progress bar, while a row is repaired
    QString m_strWorkFolder;
    // What the decoder reported of the rebuilt movie's first seconds, as
    // rebuilt (before any re-timing encodes its pictures again).
    QString m_strRebuildPictureErrors;
    QString m_strLogFile;
    QString m_strFileName;
    uint64_t m_llFileSize = 0;
    bool m_bAdvancedRun = false;
    bool m_bRowRepaired = false; // the row under way was reported repaired
    uint64_t m_workFileKey = 0;
    uint64_t m_hevcIndexAbove = 0, m_hevcIndexBelow = 0;
    uint64_t m_mp4WindowBytes = 0;
    uint64_t m_wholeReadLimit = 0;
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
    QStringList m_lstFiles;
};

// The saving thread: copies the repaired files to the chosen folder. A target
// that exists is left as it is and the file skipped.
class ThreadFileSaving : public QThread {
    Q_OBJECT
public:
    explicit ThreadFileSaving(QObject* parent = nullptr);
    ~ThreadFileSaving() override;
    bool StartSaving(const QStringList& files, const QString& destination);

signals:
    void ProgressValue(unsigned int index);
    void ProgressFinish();

protected:
    void run() override;

private:
    QStringList m_lstFiles;
    QString m_strDestination;
    QMutex m_mutex;
    QWaitCondition m_waitCondition;
};
