#pragma once
// The main window's tables: its 28 pages with their ids and grid columns, the
// pages each transition phase accepts, the action modes of the action bar,
// the chrome colour sets of the themes and the navigation operations. Data
// only; MainWindow and the tests walk them.
#include "recovery/ui/home/NavigationTables.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace ShellTables {

// ---- Pages ----------------------------------------------------------------

enum PageId : uint32_t {
    kWhatToRecover = 1,
    kRecoverFrom = 2,
    kCreateRecoveryDrive = 3,
    kResumeRecovery = 4,
    kCreateImage = 5,
    kRecoveryFromImage = 6,
    kGeneral = 7,
    kRawFileFormats = 8,
    kScanResult = 9,
    kLostVolumeSearch = 10,
    kLostVolumeScan = 11,
    kImageCreation = 12,
    kVirtualMachine = 13,
    kVirtualMachineDrive = 14,
    kRaidMain = 15,
    kRaidRecovery = 16,
    kForensicHashSettings = 17,
    kForensicCalculateHash = 18,
    kForensicLoadImage = 19,
    kOnlineNasRecovery = 20,
    kForensicHashResult = 21,
    kForensicDiskImage = 22,
    kForensicDriveList = 23,
    kForensicForm = 24,
    kForensicImageOptions = 25,
    kForensicImaging = 26,
    kFindFileByHash = 27,
    kVerifyImageByHash = 28,
};
constexpr uint32_t kPageCount = 28;

struct PageRow {
    uint32_t id;
    const char* className; // the class that the page's own work will bring
    int column;            // column of the page grid (every page has row 0)
    const char* title;     // caption of the page until its own work lands
};

// Indexed by id - 1.
constexpr PageRow kPages[kPageCount] = {
    {1, "WhatToRecoverWdgt", 0, "What To Recover"},
    {2, "RecoverFromWdgt", 1, "Recover From"},
    {3, "CreateRecoveryDriveWdgt", 10, "Create Recovery Drive"},
    {4, "ResumeRecoveryWdgt", 9, "Resume Recovery"},
    {5, "CreateImageWdgt", 4, "Create Image"},
    {6, "RecoveryFromImage", 8, "Recover From Image"},
    {7, "GeneralWdgt", 3, "General Settings"},
    {8, "RawFileFormatsWdgt", 2, "File Types"},
    {9, "ScanResultPageWdgt", 27, "Scan Results"},
    {10, "LostVolumeSearchWdgt", 6, "Search Lost Partitions"},
    {11, "LostVolumeScanWdgt", 7, "Partitions Found"},
    {12, "ImageCreationWdgt", 5, "Creating Image"},
    {13, "VirtualMachineWindow", 11, "Virtual Machine Disks"},
    {14, "VirtualMachineDriveWindow", 12, "Virtual Disk Drives"},
    {15, "RAIDMainPageWdgt", 13, "RAID Reconstruction"},
    {16, "RAIDRecovery", 14, "RAID Recovery"},
    {17, "ForensicHashSettingsWdgt", 16, "Hash Settings"},
    {18, "ForensicCalculateHashWdgt", 17, "Calculate Hash"},
    {19, "ForensicLoadImageWdgt", 15, "Load Case"},
    {20, "OnlineNASRecoveryWdgt", 20, "NAS Recovery"},
    {21, "ForensicHashResultWdgt", 18, "Hash Results"},
    {22, "ForensicDiskImageWdgt", 19, "Case Disk Image"},
    {23, "ForensicDriveListWdgt", 21, "Case Drives"},
    {24, "ForensicFormWdgt", 22, "Case Details"},
    {25, "ForensicImageOptionsWdgt", 23, "Imaging Options"},
    {26, "ForensicImagingWdgt", 24, "Case Imaging"},
    {27, "FindFileByHashWdgt", 25, "Find File By Hash"},
    {28, "VerifyImageByHashWdgt", 26, "Verify Image By Hash"},
};

constexpr const PageRow* PageRowOf(uint32_t id)
{
    return id >= 1 && id <= kPageCount ? &kPages[id - 1] : nullptr;
}

// The order in which the pages are created (the result page last).
constexpr uint32_t kCreationOrder[kPageCount] = {1,  2,  7,  3,  8,  10, 11, 5,  12, 13, 14, 15, 16, 20,
                                                 19, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 6,  4,  9};

// ---- Page sets ---------------------------------------------------------------

// A set of page ids as bits (bit n for page n).
using PageSet = uint32_t;
constexpr PageSet Pages(std::initializer_list<uint32_t> ids)
{
    PageSet set = 0;
    for (uint32_t id : ids)
        if (id >= 1 && id <= kPageCount)
            set |= PageSet(1) << id;
    return set;
}
constexpr bool Has(PageSet set, uint32_t id)
{
    return id >= 1 && id <= kPageCount && (set >> id) & 1u;
}

// Leaving pages that the first phase of each transition slides out.
constexpr PageSet kBottomToTopPhase1 =
    Pages({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 23, 27, 28});
constexpr PageSet kTopToBottomPhase1 = Pages({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 17, 18, 19, 20, 23, 27, 28});
constexpr PageSet kForwardPhase1 = Pages({2, 4, 5, 6, 10, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24, 25, 26});
constexpr PageSet kBackwardPhase1 = Pages({10, 11, 12, 14, 16, 21, 22, 23, 24, 25, 26});
// Arriving pages that the second phase slides in.
constexpr PageSet kVerticalPhase2 = Pages({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 15, 17, 18, 19, 20, 23, 27, 28});
constexpr PageSet kForwardPhase2 = Pages({10, 11, 12, 14, 16, 18, 19, 21, 22, 23, 24, 25, 26});

// Pages whose option on the navigation panel shows checked.
constexpr PageSet kPagesWithOption = Pages({1, 2, 3, 4, 5, 6, 7, 8, 13, 15, 20, 23});

// Pages among which a drag moves the action bar with the window.
constexpr PageSet kDragBarPages =
    Pages({1, 2, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26});

// ---- Action modes -------------------------------------------------------------

struct PageMode {
    uint32_t page;
    int mode;
};

// Mode given by the backward slide's second phase; page 26 keeps the bar's mode.
constexpr PageMode kBackwardModes[] = {{2, 2},   {4, 8},   {5, 3},   {6, 7},   {10, 5},  {12, 10},
                                       {13, 12}, {14, 13}, {15, 18}, {16, 19}, {18, 22}, {19, 20},
                                       {22, 25}, {23, 28}, {24, 30}, {25, 29}};

// What placing the floating panels does with the bar for the visible page.
enum class BarPlacement : uint8_t {
    Mode,           // the page's mode; the bar shown
    MoveOnly,       // moved to its place, no mode, not shown
    TaskOrMode,     // while a task runs only placed, else the page's mode
    TaskOrMoveOnly, // while a task runs placed, else moved only
    BySourcePage,   // page 11: while a task runs placed, else the mode of its source page
    ResultPage,     // the result page's own placement
};
struct FloatingRow {
    uint32_t page;
    BarPlacement placement;
    int mode;
};
// In the order the visible page is looked for.
constexpr FloatingRow kFloatingRows[] = {
    {1, BarPlacement::Mode, 1},
    {2, BarPlacement::Mode, 2},
    {7, BarPlacement::MoveOnly, 0},
    {3, BarPlacement::MoveOnly, 0},
    {8, BarPlacement::MoveOnly, 0},
    {17, BarPlacement::MoveOnly, 0},
    {5, BarPlacement::Mode, 3},
    {10, BarPlacement::Mode, 5},
    {15, BarPlacement::Mode, 18},
    {16, BarPlacement::Mode, 19},
    {20, BarPlacement::Mode, 21},
    {18, BarPlacement::Mode, 22},
    {21, BarPlacement::TaskOrMode, 23},
    {19, BarPlacement::Mode, 20},
    {22, BarPlacement::TaskOrMode, 25},
    {23, BarPlacement::Mode, 28},
    {24, BarPlacement::Mode, 30},
    {25, BarPlacement::Mode, 29},
    {27, BarPlacement::Mode, 32},
    {28, BarPlacement::Mode, 33},
    {26, BarPlacement::TaskOrMoveOnly, 0},
    {11, BarPlacement::BySourcePage, 0},
    {6, BarPlacement::Mode, 7},
    {4, BarPlacement::Mode, 8},
    {13, BarPlacement::TaskOrMode, 12},
    {14, BarPlacement::TaskOrMode, 13},
    {12, BarPlacement::TaskOrMode, 10},
    {9, BarPlacement::ResultPage, 4},
};

// Page 11's mode by the page its scan came from; any other source gives 6.
constexpr PageMode kPartitionPageSourceModes[] = {{4, 8}, {6, 7}, {12, 10}, {14, 13}, {16, 19}, {22, 26}};
constexpr int kPartitionPageDefaultMode = 6;

constexpr int ModeOf(const PageMode* rows, size_t count, uint32_t page, int fallback)
{
    for (size_t i = 0; i < count; ++i)
        if (rows[i].page == page)
            return rows[i].mode;
    return fallback;
}

// ---- Chrome colours -------------------------------------------------------------

// One colour set of the window chrome: the frame's gradient from a to b, the
// title strip flat a, the header strip flat c; the sheets are entries of the
// global style-sheet table.
struct ChromeSet {
    PageSet pages;
    const char* a;
    const char* b;
    const char* c;
    int frameEntry, stripEntry, headerEntry;
};

constexpr ChromeSet kLightChrome = {0, "#FFFFFF", "#FFFFFF", "#F7F7F7", 12, 13, 14};
constexpr ChromeSet kDarkChrome = {0, "#393939", "#2A2A2A", "#363535", 9, 10, 11};
constexpr ChromeSet kVibrantChrome[] = {
    {Pages({1}), "#907BA9", "#404575", "#86729D", 27, 28, 29},
    {Pages({2, 10}), "#4FADA8", "#3B4274", "#499F9C", 30, 31, 32},
    {Pages({3}), "#259DB0", "#2D3A66", "#228FA2", 48, 49, 50},
    {Pages({4}), "#B96F94", "#3B4171", "#AC678A", 51, 52, 53},
    {Pages({5, 12}), "#8EA47E", "#2F70AF", "#819879", 39, 40, 41},
    {Pages({6}), "#9C7ACA", "#3D4274", "#9071BC", 42, 43, 44},
    {Pages({7}), "#6D8DBD", "#3B4172", "#6481AE", 36, 37, 38},
    {Pages({8, 20}), "#C87973", "#3A4172", "#B7706C", 33, 34, 35},
    {Pages({13, 14}), "#6B804E", "#465431", "#657949", 45, 46, 47},
    {Pages({15, 16}), "#226FA8", "#103754", "#1F679B", 57, 58, 59},
    {Pages({17}), "#509793", "#175A52", "#4B8B87", 61, 62, 63},
    {Pages({18, 21, 27, 28}), "#988EC0", "#6888B9", "#9390C5", 65, 66, 67},
    {Pages({19, 22}), "#99BC85", "#256558", "#87AE7E", 69, 70, 71},
    {Pages({23, 24, 25, 26}), "#5C3B32", "#3B5556", "#553932", 73, 74, 75},
};
// The result page: the General frame with a flat header in the title colour.
constexpr ChromeSet kResultPageChrome = {Pages({9}), "#6D8DBD", "#3B4172", "#6D8DBD", 36, 37, 37};

// The Vibrant set of a page; null for page 11 (it takes its source page's set)
// and for ids outside the table.
constexpr const ChromeSet* VibrantChromeOf(uint32_t page)
{
    for (const ChromeSet& set : kVibrantChrome)
        if (Has(set.pages, page))
            return &set;
    return Has(kResultPageChrome.pages, page) ? &kResultPageChrome : nullptr;
}

// Background sheets of the navigation panel (entries of the style-sheet table).
constexpr int kPanelSheetLight = 16;
constexpr int kPanelSheetDark = 15;
constexpr int kPanelSheetVibrantHome = 17;
constexpr int kPanelSheetVibrantSettings = 22;

// Grey level of the title text per theme code (Light and unknown codes black).
constexpr int TitleTextGrey(int themeCode)
{
    return themeCode == 3 ? 255 : themeCode == 2 ? 239 : 0;
}

// Picture folders of the themes; null outside 1 to 3.
constexpr const char* ResFolder(int themeCode)
{
    return themeCode == 1 ? "Light" : themeCode == 2 ? "Dark" : themeCode == 3 ? "Rainbow" : nullptr;
}
constexpr const char* TitleBarFolder(int themeCode)
{
    return themeCode == 1 ? "Light" : themeCode == 2 ? "Dark" : themeCode == 3 ? "Vibrant" : nullptr;
}

// ---- Navigation operations ---------------------------------------------------------

enum class Transition : uint8_t { Vertical, Forward, Backward, Switch };

enum class BarKind : uint8_t {
    Mode,            // mode on the round button and the bar, both shown
    Progress,        // progress form: kind and page id, gauge shown, round button hidden
    CollapsedScale,  // no action: bar s x s pixels
    CollapsedPixel,  // no action: bar 1 x 1 pixel
    Unchanged,       // the bar is moved to its place and left as it is
    UnchangedNoMove, // not even moved
    ByOrigin,        // chosen by the origin page (switches to pages 11 and 14)
};

struct BarSetting {
    BarKind kind;
    int mode;         // Mode
    int progressKind; // Progress
    int progressPage; // Progress
};
constexpr BarSetting Mode(int m) { return {BarKind::Mode, m, 0, 0}; }
constexpr BarSetting Progress(int kind, int page) { return {BarKind::Progress, 0, kind, page}; }
constexpr BarSetting kCollapsedScale = {BarKind::CollapsedScale, 0, 0, 0};
constexpr BarSetting kCollapsedPixel = {BarKind::CollapsedPixel, 0, 0, 0};
constexpr BarSetting kUnchanged = {BarKind::Unchanged, 0, 0, 0};
constexpr BarSetting kUnchangedNoMove = {BarKind::UnchangedNoMove, 0, 0, 0};
constexpr BarSetting kByOrigin = {BarKind::ByOrigin, 0, 0, 0};

enum class PanelChange : uint8_t { None, Enable, Disable };

// Flags of an operation.
enum OpFlag : uint16_t {
    kLayout = 1u << 0,          // layout step of the target page at step 5
    kFlowStart = 1u << 1,       // the flow start page id is set too
    kStepsBeforeLayout = 1u << 2,
    kRaid = 1u << 3,            // the RAID page change instead of hiding the pages
    kNoPopupPage = 1u << 4,     // the "More ..." action is not told the page
    kLayoutAgain = 1u << 5,     // a switch runs the layout step again after the ids
    kPanelBackground = 1u << 6, // also sets the navigation panel's background
    kLayoutAfterSteps = 1u << 7, // the layout step of the target runs after the page steps
};

constexpr int kMaxSteps = 4;

// One navigation operation. Steps are "Class::Operation" or
// "Class::Operation=argument", run on the page of that class ("MainWindow::"
// names the window's own operations).
struct NavOp {
    const char* name;
    uint32_t target;
    BarSetting bar;
    uint32_t colourPage; // whose Vibrant set colours the chrome; 0: by origin
    uint16_t flags;
    Transition transition;
    PanelChange panel;
    const char* steps[kMaxSteps];
};

// clang-format off
constexpr NavOp kNavOps[] = {
    {"SelectWhatToRecoverPage", 1, Mode(1), 1, kLayout | kPanelBackground, Transition::Vertical, PanelChange::None, {}},
    {"SelectRecoverFromPage", 2, Mode(2), 2, kLayout | kFlowStart, Transition::Vertical, PanelChange::None,
     {"RecoverFromWdgt::ResetDeepScanSwitch", "MainWindow::RemoveAddedDrives", "RecoverFromWdgt::RefreshPage"}},
    {"SelectCreateRecoveryDrivePage", 3, kCollapsedScale, 3, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectResumeRecoveryPage", 4, Mode(8), 4, kLayout | kFlowStart, Transition::Vertical, PanelChange::None,
     {"ResumeRecoveryWdgt::LoadSavedScanList"}},
    {"SelectCreateImagePage", 5, Mode(3), 5, kLayout | kFlowStart, Transition::Vertical, PanelChange::None,
     {"MainWindow::RemoveAddedDrives", "CreateImageWdgt::ResetSelection", "CreateImageWdgt::ReloadDrives"}},
    {"SelectRecoveryFromImagePage", 6, Mode(7), 6, kLayout | kFlowStart, Transition::Vertical, PanelChange::None,
     {"RecoveryFromImage::InitDeepScanSwitch", "RecoveryFromImage::ReloadImageList"}},
    {"SelectGeneralPage", 7, kCollapsedScale, 7, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectRawFileFormatsPage", 8, kCollapsedPixel, 8, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectVirtualMachinePage", 13, Mode(12), 13, kLayout | kFlowStart, Transition::Vertical, PanelChange::None, {}},
    {"SelectRAIDMainPage", 15, Mode(18), 15, kLayout | kFlowStart | kRaid, Transition::Vertical, PanelChange::None, {}},
    {"SelectForensicHashSettingsPage", 17, kCollapsedPixel, 17, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectForensicCalculateHashPage", 18, Mode(22), 18, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectForensicLoadImagePage", 19, Mode(20), 19, kFlowStart, Transition::Vertical, PanelChange::None, {}},
    {"SelectOnlineNASRecoveryPage", 20, kCollapsedPixel, 20, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectForensicDriveListPage", 23, Mode(28), 23, kLayout | kFlowStart, Transition::Vertical, PanelChange::None,
     {"MainWindow::RemoveAddedDrives", "ForensicDriveListWdgt::ResetSelection", "ForensicDriveListWdgt::ReloadDrives"}},
    {"SelectForensicDriveListPageAtStart", 23, Mode(28), 23, kLayout | kFlowStart, Transition::Vertical, PanelChange::None,
     {"ForensicDriveListWdgt::ResetSelection", "ForensicDriveListWdgt::ReloadDrives"}},
    {"SelectFindFileByHashPage", 27, Mode(32), 27, kLayout, Transition::Vertical, PanelChange::None, {}},
    {"SelectVerifyImageByHashPage", 28, Mode(33), 28, kLayout, Transition::Vertical, PanelChange::None, {}},

    {"NextToLostVolumeSearchPage", 10, Mode(5), 10, kLayout, Transition::Forward, PanelChange::None,
     {"MainWindow::RemoveAddedDrives", "LostVolumeSearchWdgt::LoadDiskList"}},
    {"NextToLostVolumeScanPage", 11, Progress(16, 10), 10, kLayoutAfterSteps, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=10", "LostVolumeScanWdgt::ApplyPageTheme=10"}},
    {"NextToLostVolumeScanPageFromRecoveryFromImage", 11, Progress(16, 6), 6, 0, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=6", "LostVolumeScanWdgt::ApplyPageTheme=6"}},
    {"NextToLostVolumeScanPageFromResumeRecovery", 11, Mode(11), 4, 0, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=4", "LostVolumeScanWdgt::ApplyPageTheme=4", "LostVolumeScanWdgt::LoadLostPartitionScanInfo"}},
    {"NextToLostVolumeScanPageFromImageCreation", 11, Progress(16, 12), 12, 0, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=12", "LostVolumeScanWdgt::ApplyPageTheme=12"}},
    {"NextToLostVolumeScanPageFromVirtualMachineDrive", 11, Progress(16, 14), 14, 0, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=14", "LostVolumeScanWdgt::ApplyPageTheme=14"}},
    {"NextToLostVolumeScanPageFromRAIDRecovery", 11, Progress(16, 16), 16, 0, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=16", "LostVolumeScanWdgt::ApplyPageTheme=16"}},
    {"NextToLostVolumeScanPageFromForensicDiskImage", 11, Progress(27, 14), 22, 0, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=22", "LostVolumeScanWdgt::ApplyPageTheme=22"}},
    {"NextToImageCreationPage", 12, Progress(14, 12), 12, kLayout, Transition::Forward, PanelChange::None,
     {"ImageCreationWdgt::InitPage"}},
    {"NextToVirtualMachineDrivePage", 14, Mode(13), 14, kLayout, Transition::Forward, PanelChange::None,
     {"VirtualMachineDriveWindow::SetPageId=13", "VirtualMachineDriveWindow::ApplyTreeStyle"}},
    {"NextToRAIDRecoveryPage", 16, Mode(19), 16, kRaid, Transition::Forward, PanelChange::None, {}},
    {"NextToForensicHashResultPage", 21, Progress(24, 22), 21, kLayout, Transition::Forward, PanelChange::None,
     {"LostVolumeScanWdgt::SetPageId=18", "LostVolumeScanWdgt::ApplyPageTheme=18"}},
    {"NextToForensicDiskImagePage", 22, Mode(25), 22, 0, Transition::Forward, PanelChange::None, {}},
    {"NextToForensicFormPage", 24, Mode(30), 24, kLayout | kStepsBeforeLayout, Transition::Forward, PanelChange::None,
     {"ForensicFormWdgt::ClearFields"}},
    {"NextToForensicImageOptionsPage", 25, Mode(29), 25, kLayout | kStepsBeforeLayout, Transition::Forward,
     PanelChange::Disable, {"ForensicImageOptionsWdgt::ResetOptions"}},
    {"NextToForensicImagingPage", 26, Progress(31, 26), 26, kLayout, Transition::Forward, PanelChange::None,
     {"ForensicImagingWdgt::InitPage"}},

    {"BackToRecoverFromPage", 2, kUnchangedNoMove, 2, 0, Transition::Backward, PanelChange::None,
     {"RecoverFromWdgt::ResetDeepScanSwitch", "RecoverFromWdgt::RefreshPage"}},
    {"BackToResumeRecoveryPage", 4, Mode(8), 4, kLayout, Transition::Backward, PanelChange::None,
     {"LostVolumeScanWdgt::InitPage", "ResumeRecoveryWdgt::LoadSavedScanList"}},
    {"BackToCreateImagePage", 5, Mode(3), 5, 0, Transition::Backward, PanelChange::Enable,
     {"MainWindow::RemoveAddedDrives", "CreateImageWdgt::ResetSelection", "CreateImageWdgt::ReloadDrives"}},
    {"BackToRecoveryFromImagePage", 6, Mode(7), 6, kLayout, Transition::Backward, PanelChange::Enable,
     {"RecoveryFromImage::InitDeepScanSwitch", "RecoveryFromImage::ReloadImageList", "LostVolumeScanWdgt::InitPage"}},
    {"BackToLostVolumeSearchPage", 10, kUnchanged, 10, 0, Transition::Backward, PanelChange::Enable,
     {"LostVolumeSearchWdgt::ClearSelection", "LostVolumeScanWdgt::InitPage"}},
    {"BackToImageCreationPage", 12, Mode(10), 12, 0, Transition::Backward, PanelChange::Enable,
     {"LostVolumeScanWdgt::InitPage"}},
    {"BackToVirtualMachinePage", 13, Mode(12), 13, kLayout, Transition::Backward, PanelChange::Enable, {}},
    {"BackToVirtualMachineDrivePage", 14, Mode(13), 14, kLayout, Transition::Backward, PanelChange::None,
     {"VirtualMachineDriveWindow::ClearSelection", "LostVolumeScanWdgt::InitPage"}},
    {"BackToRAIDMainPage", 15, kUnchanged, 15, kRaid, Transition::Backward, PanelChange::Enable, {}},
    {"BackToRAIDRecoveryPage", 16, kUnchanged, 16, kRaid, Transition::Backward, PanelChange::None,
     {"RAIDRecovery::ClearSelection", "LostVolumeScanWdgt::InitPage"}},
    {"BackToForensicCalculateHashPage", 18, Mode(22), 18, 0, Transition::Backward, PanelChange::Enable,
     {"ForensicHashResultWdgt::ClearResults"}},
    {"BackToForensicLoadImagePage", 19, Mode(20), 19, 0, Transition::Backward, PanelChange::Enable,
     {"ForensicLoadImageWdgt::ResetImageParser"}},
    {"BackToForensicDiskImagePage", 22, Mode(25), 22, 0, Transition::Backward, PanelChange::None,
     {"ForensicDiskImageWdgt::ReselectSource", "LostVolumeScanWdgt::InitPage"}},
    {"BackToForensicDriveListPage", 23, Mode(28), 23, kLayout | kFlowStart, Transition::Backward, PanelChange::Enable,
     {"MainWindow::RemoveAddedDrives", "ForensicDriveListWdgt::ResetSelection", "ForensicDriveListWdgt::ReloadDrives"}},
    {"BackToForensicImageOptionsPage", 25, Mode(29), 25, kLayout, Transition::Backward, PanelChange::None, {}},

    {"SwitchToRecoverFromPage", 2, Mode(2), 2, kLayout | kLayoutAgain, Transition::Switch, PanelChange::None,
     {"RecoverFromWdgt::ResetDeepScanSwitch", "MainWindow::RemoveAddedDrives", "RecoverFromWdgt::RefreshPage"}},
    {"SwitchToResumeRecoveryPage", 4, Mode(8), 4, kLayout | kLayoutAgain, Transition::Switch, PanelChange::None,
     {"ResumeRecoveryWdgt::LoadSavedScanList"}},
    {"SwitchToRecoveryFromImagePage", 6, Mode(7), 6, kLayout | kLayoutAgain, Transition::Switch, PanelChange::None,
     {"RecoveryFromImage::InitDeepScanSwitch", "RecoveryFromImage::ReloadImageList"}},
    {"SwitchToImageCreationPage", 12, Mode(10), 12, kLayout, Transition::Switch, PanelChange::None, {}},
    {"SwitchToRAIDRecoveryPage", 16, Mode(19), 16, kLayout | kRaid | kNoPopupPage, Transition::Switch,
     PanelChange::None, {}},
    {"SwitchToForensicLoadImagePage", 19, Mode(20), 19, 0, Transition::Switch, PanelChange::None,
     {"ForensicLoadImageWdgt::ResetImageParser"}},
    {"SwitchToForensicDiskImagePage", 22, Mode(25), 22, 0, Transition::Switch, PanelChange::None, {}},
};
// clang-format on

constexpr const NavOp* FindNavOp(const char* name)
{
    for (const NavOp& op : kNavOps)
        if (NavTables::SameName(op.name, name))
            return &op;
    return nullptr;
}

// Switches to the shared partition-list page (11) by the page the scan came
// from: the mode under Vibrant, the page whose colours the chrome takes, and
// the mode under Light and Dark.
struct OriginRow {
    uint32_t origin;
    int vibrantMode;
    uint32_t colourPage;
    int plainMode;
};
constexpr OriginRow kLostVolumeScanOrigins[] = {
    {2, 6, 2, 6},   {6, 7, 6, 7},    {5, 10, 5, 7},  {4, 11, 4, 8},
    {13, 13, 13, 13}, {15, 19, 16, 19}, {19, 26, 19, 26},
};
constexpr OriginRow kVirtualMachineDriveOrigins[] = {{4, 8, 4, 8}, {13, 13, 13, 13}};

} // namespace ShellTables

namespace ShellTables {

// Work a page starts when a transition brings it in.
enum class ArrivalWhen : uint8_t {
    VerticalBeforeLayout, // second phase of the vertical change, before the layout step
    VerticalAfterLayout,  // the same, after the layout step
    VerticalAfterStart,   // the same, once the animation has started
    ForwardEnd,           // end of the forward slide
};
struct ArrivalWork {
    uint32_t page;
    ArrivalWhen when;
    const char* step;
};
constexpr ArrivalWork kArrivalWork[] = {
    {2, ArrivalWhen::VerticalAfterStart, "RecoverFromWdgt::CheckRemovableMedia"},
    {7, ArrivalWhen::VerticalBeforeLayout, "GeneralWdgt::LoadSettings"},
    {8, ArrivalWhen::VerticalBeforeLayout, "RawFileFormatsWdgt::ResetToSelectTab"},
    {17, ArrivalWhen::VerticalAfterLayout, "ForensicHashSettingsWdgt::LoadSettings"},
    {18, ArrivalWhen::VerticalAfterLayout, "ForensicCalculateHashWdgt::ClearFileList"},
    {11, ArrivalWhen::ForwardEnd, "LostVolumeScanWdgt::StartSearch"}, // not in a resumed flow (start page 4)
    {12, ArrivalWhen::ForwardEnd, "ImageCreationWdgt::StartImaging"},
    {14, ArrivalWhen::ForwardEnd, "VirtualMachineDriveWindow::OpenSelectedImage"},
    {16, ArrivalWhen::ForwardEnd, "RAIDRecovery::RefreshPartitionList"},
    {21, ArrivalWhen::ForwardEnd, "ForensicHashResultWdgt::StartHashing"},
    {22, ArrivalWhen::ForwardEnd, "ForensicDiskImageWdgt::RefreshPage"},
    {25, ArrivalWhen::ForwardEnd, "ForensicImageOptionsWdgt::AllocateCaseRecord"},
    {26, ArrivalWhen::ForwardEnd, "ForensicImagingWdgt::StartCaseCreation"},
};

// Pages whose exit must be confirmed before the program closes, in the order tested.
constexpr uint32_t kConfirmExitPages[] = {11, 12, 13, 14, 16, 21, 26};

} // namespace ShellTables
