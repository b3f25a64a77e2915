/*
 * Defines the variables the repair stages share, with their start values, and the one function
 * that puts them back. A variable added here needs a line in that function too, or the next test
 * or job starts with the old value.
 */
#include "video_repair/engine/EngineState.h"

std::atomic<bool> bStopProcess{false};
std::atomic<bool> bRepairRunning{false};
std::atomic<bool> bReferenceMode{false};
std::atomic<bool> bMuxInProgress{false};
std::atomic<bool> bFfmpegRan{false};
QString strReferenceFile;
QString strDestinationFolder;
QString strFfmpegProgram = QStringLiteral("/usr/bin/ffmpeg");
QStringList listRepairedFiles;
QStringList lstRebuildOutputs;
bool bAnyRepaired = false;

QString strDamagedFilePath;
uint64_t llDamagedFileSize = 0;
QString strWorkRoot;
bool b3gpFile = false;

bool bMtsRepaired = false;
bool bDatConverted = false;
bool bAsfIndexFound = false;
bool bOutputByFfmpeg = false;
bool bRebuildFailed = false;

namespace video_engine {

// The strings and lists have no lock: call this only while no job runs.
void ResetEngineState()
{
    bStopProcess = false;
    bRepairRunning = false;
    bReferenceMode = false;
    bMuxInProgress = false;
    bFfmpegRan = false;
    strReferenceFile.clear();
    strDestinationFolder.clear();
    // Repeats the start value above, so change both together.
    strFfmpegProgram = QStringLiteral("/usr/bin/ffmpeg");
    listRepairedFiles.clear();
    lstRebuildOutputs.clear();
    bAnyRepaired = false;
    strDamagedFilePath.clear();
    llDamagedFileSize = 0;
    strWorkRoot.clear();
    b3gpFile = false;
    bMtsRepaired = bDatConverted = bAsfIndexFound = bOutputByFfmpeg = bRebuildFailed = false;
}

} // namespace video_engine
