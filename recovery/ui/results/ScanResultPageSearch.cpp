// Search by name over the found list and showing its hits.
#include "recovery/ui/results/FindFile.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/SearchBox.h"

#include <memory>

void ScanResultPageWdgt::InitSearch()
{
    // The box owns the search and listens to its answers.
    if (m_pSearchBox)
        m_pSearchBox->SetSearchObject(std::make_unique<FindFile>(this));
}
