#pragma once
// The forensic report that ends a save in the forensic product modes (6 and
// 7): a PDF painted on the saving thread after the files were saved. What it
// shows is described at QSavingFilesThread::SetForensicReportWriter.
#include <cstdint>

class QSavingFilesThread;

namespace forensicreport {

// Writes the report of the run that saver has just finished; nothing in a
// process without a GUI application (the painting needs its fonts).
void WriteForensicReport(QSavingFilesThread& saver, uint32_t rootId);

// Makes every saving thread end its forensic runs with the report. Called
// once at start-up, before a save starts.
void RegisterForensicReport();

} // namespace forensicreport
