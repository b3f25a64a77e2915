#include "recovery/ui/casewizard/CaseRecordHolder.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/forensic/CaseRecord.h"

namespace casewizard {

forensic::CaseRecord* AllocateCaseRecord()
{
    ReleaseCaseRecord();
    gApp.pCaseRecord = new forensic::CaseRecord();
    return gApp.pCaseRecord;
}

void ReleaseCaseRecord()
{
    delete gApp.pCaseRecord;
    gApp.pCaseRecord = nullptr;
}

} // namespace casewizard
