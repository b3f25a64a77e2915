#pragma once
// The repair thread and its three passes: the normal pass over the checked
// rows of the repair list, the JPEG sample pass and the HEIC sample pass.
//
// The thread works on its own copy of the list (SetRows before StartRepair)
// and touches no widget: it reports every change of a row and every output
// by a signal that carries the data, which the window receives queued on its
// own thread. The stop flag (EngineState().nAbortRequested) is atomic; a stop
// mid-pass leaves the current row and every later row at status 1.
#include "photo_repair/engine/RepairPassState.h"
#include "photo_repair/engine/SaveFile.h"

#include <QMetaType>
#include <QMutex>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

// One source row of the repair list as the passes see it.
struct RepairRow {
    int id = 0;          // the row's id (the window's per-row buttons)
    QString name;        // column 0: the file name
    QString path;        // column 2: the full path
    bool checked = true; // column 0's check state
    int status = kRowNotProcessed;
    // Why the row ended with status 2 or 3; for a repaired JPEG (status 5)
    // whose lower part alone is lost, that part in per cent of its height
    // ("41"), which the window shows as "Repaired: the lower 41 % is lost";
    // for one that lost more, what it lost in words ("the lower 41 % is
    // lost; only the first 3 of 10 scans survive, the photo is blurred").
    QString reason;
};

// The reason of a repaired JPEG row whose photo the repair found nothing to
// mend in, its structure or its data: the output is the file as it was, and
// the row claims no repair.
inline constexpr char kNoDamageFoundReason[] = "no damage was found in the photo's structure or data";

// One output row, a child of the source row ROW.
struct RepairOutput {
    int row = -1;
    QString type; // column 1: "Repaired", "Thumbnail", "Extracted" or empty
    QString name; // column 0: the output's name
    QString path; // the file in the work folder
    int width = 0;
    int height = 0;
    QString resolution; // column 3: height "x" width
};

Q_DECLARE_METATYPE(RepairRow)
Q_DECLARE_METATYPE(RepairOutput)
Q_DECLARE_METATYPE(QVector<RepairRow>)

class QRepairThread : public QThread {
    Q_OBJECT

public:
    explicit QRepairThread(QObject* parent = nullptr);
    ~QRepairThread() override;

    // The list the next pass works on; ignored while a pass runs.
    void SetRows(const QVector<RepairRow>& rows);
    // The paths of the JPEG sample pass (unless it queues the failed rows itself).
    void SetSampleQueue(const QStringList& paths);
    // The work folder of the passes. Empty (the default): "RepairedFiles" in
    // the program's private temporary folder, emptied at every normal pass.
    void SetWorkFolder(const QString& folder);
    void StartRepair();
    void RequestStop();

    // The list and the outputs of the last pass (they wait while a pass runs).
    QVector<RepairRow> Rows() const;
    QVector<RepairOutput> Outputs() const;

signals:
    void ShowProgressLabel(const QString& progress, const QString& percent);
    void RowStatusChanged(int row, int status, const QString& reason);
    void OutputAdded(const RepairOutput& output);
    void setCustomButton(int row); // a row found invalid: the window offers the sample repair
    void PassFinished(const QVector<RepairRow>& rows);
    void ProcessCompleted();
    void AbortProcess();

protected:
    void run() override;

private:
    void NormalRepairProcess();
    void JpegReferenceRepairProcess();
    void HeicReferenceRepairProcess();

    // Repairs row R; false when a stop ended it.
    bool RepairRowFile(int r, QSet<QString>& stems);
    void SetStatus(int r, int status, const QString& reason = QString());
    // The work folder in strOutputFolder (emptied when EMPTY and it is the
    // private default); false when none can be made.
    bool PrepareWorkFolder(bool empty);
    bool Aborted() const;
    // Loads an output to learn its size; false when it does not load.
    // lostPercent, when given, gets how much of a JPEG's picture, from its
    // bottom, is the flat grey of lost data (in per cent of its height);
    // lostWords the other losses of its picture (JpegPictureLoss::strLost).
    static bool MeasureOutput(const QString& path, bool heic, int* width, int* height, int* lostPercent = nullptr,
                              QString* lostWords = nullptr);
    // A repaired JPEG row's reason: the lower part lost in per cent alone,
    // or all its losses in words; empty for the whole photo.
    static QString RepairedReason(int lostPercent, const QString& lostWords);

    mutable QMutex m_mutex; // held for the whole of a pass
    QMutex m_startMutex;
    QWaitCondition m_wait;
    SaveFile m_saveFile;
    QVector<RepairRow> m_rows;
    QVector<RepairOutput> m_outputs;
    QStringList m_sampleQueue;
    QString m_workFolder;
};
