#include "photo_repair/jpeg/JpegRepair.h"

void ScanJpegMarkers(int64_t) {}
JpegRepairResult RepairJpegFile() { return {}; }
bool StripDamagedJpegHeader(const QString&) { return false; }
bool RepairWithSampleJpeg(const QString&, const QString&) { return false; }
JpegRepairResult RepairJpegSource(const QString&, const QString&) { return {}; }
bool JpegOutputDecodes(const QString&) { return false; }
