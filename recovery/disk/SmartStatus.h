#pragma once
// SMART: the attribute table of a disk (from the 512-byte SMART value and
// threshold blocks) and the health report of smartctl (smartmontools), run
// with an argument list and a time limit, its output captured in memory.
#include "recovery/disk/DriveRecords.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// Results of the last ParseSmartAttributes.
extern uint8_t smartOverallState;
extern uint8_t smartAttributeCount; // the caller zeroes it before the call
extern uint16_t smartTemperature;

// Returns the first entry (allocated, free with FreeSmartAttributes) or null.
SmartAttribute* ParseSmartAttributes(const uint8_t* values512, const uint8_t* thresholds512);
// The display code of an attribute id (id + 155 for 1..12, id - 23 for
// 191..209, else 187; all in 8 bits).
uint8_t SmartDisplayCode(uint8_t id);

// One temperature line of the last report.
struct SmartEntry {
    QByteArray name;
    QByteArray value;
};
extern std::vector<SmartEntry> smartEntryList;

bool SmartReportIsNvme(const QByteArray& report);
// 0 no health result, 2 passed, 3 failed; fills smartEntryList.
uint8_t ParseSmartReport(const QByteArray& report);
// The ATA attribute table of a report as the two 512-byte blocks that
// ParseSmartAttributes reads. False when the report has no table.
bool ParseSmartAttributeTable(const QByteArray& report, uint8_t* values512, uint8_t* thresholds512);

// Runs smartctl -a on a device path; its standard output, empty when the
// program is missing, failed to start or ran past the time limit.
constexpr int kSmartctlTimeoutMs = 30000;
QByteArray RunSmartctl(const QString& devicePath);

// Runs the report for every disk of the list and stores health and
// temperature in the disk identities and the volume records. Image files
// have no SMART; their fields are cleared.
void UpdateSmartStatus(DriveList& list);
// The same with a report source (for tests): report(diskNumber) gives the
// text of that disk.
void UpdateSmartStatusWith(DriveList& list, QByteArray (*report)(int diskNumber));
