#pragma once
// The one case record of the new-case wizard (GlobalApp::pCaseRecord): made
// fresh on the way to the options page, filled by the options and details
// pages, read by the case creation page, released by the options page's
// way back.
namespace forensic {
struct CaseRecord;
}

namespace casewizard {

// A new, empty record in GlobalApp::pCaseRecord (an earlier one released).
forensic::CaseRecord* AllocateCaseRecord();
// Releases the record; GlobalApp::pCaseRecord is null afterwards.
void ReleaseCaseRecord();

} // namespace casewizard
