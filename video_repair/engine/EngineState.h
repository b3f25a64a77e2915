#pragma once
// The state that the stages of the video repair engine share, and that the
// window sets before a job and reads after it. Every name lives here and
// nowhere else. The flags that the window and the repair thread touch at the
// same time are atomic; the strings and lists are written by the window only
// between jobs and by the repair thread only while a job runs.
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>

// Control between the window and the engine.
extern std::atomic<bool> bStopProcess;   // the current job must end as soon as possible
extern std::atomic<bool> bRepairRunning; // a repair job runs
extern std::atomic<bool> bReferenceMode; // the advanced repair with a sample video is in force
extern std::atomic<bool> bMuxInProgress; // an ffmpeg step that a stop does not end runs (the stop question says so)
extern std::atomic<bool> bFfmpegRan;     // an ffmpeg step ran since the last clean-up
extern QString strReferenceFile;         // sample video chosen in the reference dialog
extern QString strDestinationFolder;     // folder chosen with "Choose Location"
extern QString strFfmpegProgram;         // the ffmpeg executable (a setting; default /usr/bin/ffmpeg)
extern QStringList listRepairedFiles;    // full paths of the repaired files of this process
extern QStringList lstRebuildOutputs;    // outputs recorded by the MP4/MOV rebuilds of this run
extern bool bAnyRepaired;                // a repairer produced usable output for the current file

// The file being repaired.
extern QString strDamagedFilePath;
extern uint64_t llDamagedFileSize;
extern QString strWorkRoot; // the folder that holds the work folder "Repaired"
extern bool b3gpFile;

// Results passed from a repairer to the dispatcher (raised by the producer,
// tested and cleared by the dispatcher).
extern bool bMtsRepaired;
extern bool bDatConverted;
extern bool bAsfIndexFound;
extern bool bOutputByFfmpeg;
extern bool bRebuildFailed;

namespace video_engine {

// Puts every value above back to its start value (tests, and the window's reset).
void ResetEngineState();

} // namespace video_engine
