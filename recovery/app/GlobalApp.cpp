#include "recovery/app/GlobalApp.h"

GlobalApp gApp;

GlobalApp::GlobalApp()
{
    InitDefaults();
}

GlobalApp::~GlobalApp()
{
    ReleaseGlobalResources();
}

void GlobalApp::InitDefaults()
{
}

void GlobalApp::ReleaseGlobalResources()
{
    FreeDriveLists();
}

void GlobalApp::FreeDriveLists()
{
    if (pfnFreeDriveLists) pfnFreeDriveLists();
    pSelectedDrive = nullptr;
    pDriveListLast = nullptr;
    pDriveListHead = nullptr;
}
