#pragma once
// How the splash window reaches the main window and the parts of the
// program that are built on top of this library. The main window installs
// its own functions here (InstallMainWindowSeam) before the splash opens it;
// until then a plain placeholder window stands in.
class QWidget;

struct MainWindowSeam {
    // Creates the main window, not yet shown, and records it in the global
    // state as the main window does.
    QWidget* (*create)() = nullptr;
    // Centres the window horizontally on the screen of that number, 25 pixels
    // above the vertical middle; an unknown screen leaves it where it is.
    void (*moveToScreenCenter)(QWidget* window, int screen) = nullptr;
    // Places the floating navigation panel and action bar and selects the
    // first page.
    void (*setupFloatingPanels)(QWidget* window) = nullptr;
    // Asks for the automatic update check.
    void (*runAutoUpdateCheck)(QWidget* window) = nullptr;
    // Re-lays out the visible page after a change of the screen's DPI.
    void (*applyWindowStateToPages)(QWidget* window) = nullptr;
    // A disk or USB device arrived or left: each visible page that lists
    // drives reloads them (What To Recover, Recover From, lost-partition
    // search, Create Image, Resume Recovery, forensic drive list, in order).
    void (*refreshVisiblePageDrives)(QWidget* window) = nullptr;
};

// The functions in use; never null members (the placeholder fills gaps).
const MainWindowSeam& CurrentMainWindowSeam();
// Replaces the functions; a null member keeps the placeholder's.
void InstallMainWindowSeam(const MainWindowSeam& seam);

// Called on the device-loading thread after the drive list is rebuilt, to
// re-create the optical-drive information. Null until the optical-drive code
// installs it.
extern void (*pfnRecreateOpticalDriveInfo)();
