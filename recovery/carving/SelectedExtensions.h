#pragma once
// The list of chosen extensions (GlobalApp::pSelectedExtensions), rebuilt
// from the scan category bytes (GlobalApp::bScanCategory) before each scan.
class GlobalApp;

void BuildSelectedFileTypeList(GlobalApp& app);

// Only some data categories are searched (the all-data byte of the scan
// categories is clear and a document, e-mail, photo, video or audio byte is
// set): the readers then list only files of the chosen extensions and only
// the folders that lead to them.
bool ScanCategoryFilterOn();
