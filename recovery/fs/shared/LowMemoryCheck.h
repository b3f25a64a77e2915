#pragma once
// The memory load, the low-memory check that the readers make in their long
// loops, and the drive number of the source chosen for scanning.
#include <cstdint>
#include <functional>

struct DriveNode;

// Percentage of physical memory in use (total - available) x 100 / total,
// truncated; 0 when unknown.
double GetMemoryLoadPercent();
// Replaces the memory probe (tests); an empty function restores /proc/meminfo.
void SetMemoryLoadProbe(std::function<double()> probe);

// Drive number through which the sector reader reaches the source of node;
// 0 for sources without one. For file-backed sources it records the file's
// path in gApp.strSourceFilePath and sets gApp.bSourceIsFile.
uint8_t GetSourceDiskOfNode(const DriveNode* node);
// The same for the selected source (gApp.pSelectedDrive).
uint8_t GetSelectedSourceDisk();

// One routine's check. The answer word lives as long as the routine.
class LowMemoryCheck {
public:
    // Asks the user (a blocking call to the user-interface thread): writes
    // 1 (abort the scan) or 2 (continue) into the word, or leaves it.
    std::function<void(int* answer)> alert;
    // Tells the result page that the scan goes on with memory still low.
    std::function<void()> continueWithLowMemory;

    // Runs the check when it is switched on and not yet accepted.
    void Check();
    // The sampling rule of the passes that share gApp.nEntryCounter.
    void CheckAtSample(uint32_t entryCounter)
    {
        if ((entryCounter & 63) == 0)
            Check();
    }

private:
    int m_answer = -1;
};
