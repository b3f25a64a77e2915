#include "recovery/disk/DeviceLoad.h"

#include "recovery/app/GlobalApp.h"

void LoadDeviceLists()
{
    gApp.bRaidMode = 0;
    gApp.bVmMode = 0;
    gApp.bBitLockerMode = 0;
    gApp.bSourceIsFile = 0;
}
