#pragma once
// The list of chosen extensions (GlobalApp::pSelectedExtensions), rebuilt
// from the scan category bytes (GlobalApp::bScanCategory) before each scan.
class GlobalApp;

void BuildSelectedFileTypeList(GlobalApp& app);
