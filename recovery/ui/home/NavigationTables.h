#pragma once
// The navigation panel's tables: its options with their pictures, pages,
// window steps and Vibrant frame colours, its headings and spacers, the rows
// of its options grid, the "More ..." entries and the task-flow steps. Data
// only; the panel and the tests walk them. Sizes are base pixels, multiplied
// by the UI scale and truncated unless a row says otherwise.
#include <cstddef>
#include <cstdint>

namespace NavTables {

// ---- Frame sheets ----------------------------------------------------------------

// Where an options-frame sheet comes from: an entry of the global style-sheet
// table, or one of the two result-page gradients that the table lacks.
enum FrameSheet : int {
    kSheetNone = -1,
    kSheetDarkPanel = 15,
    kSheetLightPanel = 16,
    kSheetHome = 17,            // #A188B3 / #5D6089, bordered form
    kSheetRecoverFrom = 18,     // #5EB9B1 / #4D5F83
    kSheetCreateImage = 19,     // #95AC8B / #4785BF
    kSheetRecoverFromImage = 20, // #AC89D1 / #5B5886
    kSheetVirtualMachine = 21,  // #869E63 / #596844, bordered form
    kSheetGeneral = 22,         // #7E9BCA / #515B89
    kSheetRawFormats = 23,      // #D1827C / #5A537B
    kSheetNonBooting = 24,      // #31A7BB / #3B557F
    kSheetResumeRecovery = 25,  // #CA83A4 / #595C88
    kSheetRaid = 26,            // #4992C8 / #184E75
    kSheetForensicSettings = 60, // #65AAA5 / #3F7774
    kSheetCreateHash = 64,      // #A59CD2 / #7493C4
    kSheetLoadCase = 68,        // #9FC48B / #2C7565
    kSheetCreateCase = 72,      // #744B3F / #496B6D
    kSheetResultVibrant = 1000, // #609ACE / #2F5C87
    kSheetResultLight = 1001,   // #F1F1F1 / #D5D5D5, borderless
};

// ---- Options ---------------------------------------------------------------------

enum Option : int {
    kWhatToRecover,
    kRecoverFrom,
    kRecoverNonBootPC,
    kResumeRecovery,
    kOnlineNasRecovery,
    kCreateImage,
    kRecoverFromImage,
    kCreateForensicImage,
    kForensicLoadImage,
    kGeneral,
    kForensicSettings,
    kFileFormats,
    kVirtualDriveMount,
    kRaidRecovery,
    kOtherSelected, // the chosen "More ..." entry
    kOptionCount,
};
constexpr int kPlainOptionCount = kOtherSelected; // the fourteen options

enum Heading : int {
    kDataRecovery,
    kDiskImage,
    kForensicCase,
    kOtherRecoveryOptions,
    kSettings,
    kForensicOptions,
    kHeadingCount,
};

// How a click on the option behaves while a page change is under way.
enum class Guard : uint8_t {
    Undo,    // the click is undone (the button unchecked), nothing else
    Ignore,  // nothing at all: the button keeps what the click gave it
    None,    // no guard: the click acts even then
};

struct OptionRow {
    const char* text;
    int heading;
    const char* imageBase; // null: by the chosen "More ..." entry
    bool forensic;         // pictures under Forensic/ instead of Res/
    uint32_t page;
    const char* windowStep; // the main window's navigation operation
    int vibrantSheet;       // kSheetNone: the main window colours the frame
    bool framed;            // the selection sets frame and text colours
    Guard guard;
    bool photoProduct;      // shown with the photo product code
    int gridRow;
};

// Indexed by Option.
constexpr OptionRow kOptions[kOptionCount] = {
    {"What To Recover", kDataRecovery, "WhatToRecover", false, 1, "SelectWhatToRecoverPage", kSheetNone, false, Guard::Undo, true, 14},
    {"Recover From", kDataRecovery, "RecoverFrom", false, 2, "SelectRecoverFromPage", kSheetRecoverFrom, true, Guard::Undo, true, 16},
    {"Recover Non Boot PC", kDataRecovery, "NonBooting", false, 3, "SelectCreateRecoveryDrivePage", kSheetNonBooting, true, Guard::Undo, false, 18},
    {"Resume Recovery", kDataRecovery, "ResumeRecovery", false, 4, "SelectResumeRecoveryPage", kSheetResumeRecovery, true, Guard::Undo, true, 20},
    {"Recover NAS Online", kOtherRecoveryOptions, "OnlineNAS", false, 20, "SelectOnlineNASRecoveryPage", kSheetRecoverFrom, true, Guard::Undo, false, 45},
    {"Create Image", kDiskImage, "CreateImage", false, 5, "SelectCreateImagePage", kSheetCreateImage, true, Guard::Undo, true, 26},
    {"Recover From Image", kDiskImage, "RecoveryFromImage", false, 6, "SelectRecoveryFromImagePage", kSheetRecoverFromImage, true, Guard::Undo, true, 28},
    {"Create New Case", kForensicCase, "ForensicCreateCase", true, 23, "SelectForensicDriveListPage", kSheetCreateCase, true, Guard::Undo, false, 5},
    {"Load Case", kForensicCase, "ForensicLoadImage", true, 19, "SelectForensicLoadImagePage", kSheetLoadCase, true, Guard::None, false, 7},
    {"General", kSettings, "Settings", false, 7, "SelectGeneralPage", kSheetGeneral, true, Guard::Undo, true, 34},
    {"Forensic Settings", kSettings, "ForensicSettings", true, 17, "SelectForensicHashSettingsPage", kSheetForensicSettings, true, Guard::Ignore, false, 36},
    {"Add Raw File Formats", kSettings, "RawFormats", false, 8, "SelectRawFileFormatsPage", kSheetRawFormats, true, Guard::Undo, true, 38},
    {"Virtual Machine Recovery", kOtherRecoveryOptions, "VM", false, 13, "SelectVirtualMachinePage", kSheetVirtualMachine, true, Guard::Undo, false, 43},
    {"RAID Recovery", kOtherRecoveryOptions, "RAIDRecovery", false, 15, "SelectRAIDMainPage", kSheetRaid, true, Guard::Undo, false, 47},
    {nullptr, kForensicOptions, nullptr, true, 0, nullptr, kSheetNone, true, Guard::Ignore, false, 53},
};

// The option whose page this is; -1 for pages without an option.
constexpr int OptionOfPage(uint32_t page)
{
    for (int i = 0; i < kPlainOptionCount; ++i)
        if (kOptions[i].page == page && i != kOnlineNasRecovery)
            return i;
    return page == 20 ? int(kOnlineNasRecovery) : -1;
}

struct HeadingRow {
    const char* text;
    int gridRow;
    bool photoProduct;
};
constexpr HeadingRow kHeadings[kHeadingCount] = {
    {"Data Recovery", 11, true},     {"Disk Image", 24, true},   {"Forensic Case", 2, false},
    {"Other Recovery Options", 41, false}, {"Settings", 32, true}, {"Forensic Options", 51, false},
};

// Spacers 1 to 11 (index 0 is spacer 1).
struct SpacerRow {
    int height;
    int gridRow;
    bool photoProduct;
};
constexpr int kSpacerCount = 11;
constexpr SpacerRow kSpacers[kSpacerCount] = {
    {5, 44, false}, {5, 46, false}, {5, 1, false},  {5, 4, false},  {5, 6, false},  {5, 8, false},
    {5, 19, false}, {5, 25, true},  {5, 27, true},  {10, 29, true}, {10, 30, true},
};

// Empty rows of the options grid with their minimum heights.
struct GapRow {
    int gridRow;
    int height;
    bool scaled;
    int stretch;
};
constexpr GapRow kGapRows[] = {
    {0, 0, true, 0},   {9, 0, true, 0},   {10, 5, true, 0},  {13, 5, true, 0},  {15, 5, true, 0},
    {17, 5, true, 0},  {21, 10, true, 0}, {22, 10, true, 0}, {33, 5, true, 0},  {35, 5, true, 0},
    {39, 10, true, 0}, {40, 10, true, 0}, {42, 5, true, 0},  {48, 5, true, 0},  {49, 10, true, 0},
    {50, 10, true, 0}, {52, 5, true, 0},  {54, 5, false, 0}, {56, 10, true, 1}, {58, 20, true, 0},
};
constexpr int kMoreButtonRow = 55;

// Panel size before scaling, heading height and the indents of the wrappers.
constexpr int kPanelWidth = 245;
constexpr int kPanelHeight = 590;
constexpr int kHeadingHeight = 25;
constexpr int kHeadingIndent = 23;
constexpr int kOptionIndent = 11;    // scaled for the fourteen options
constexpr int kOuterTopRow = 5;

// Grey levels of the texts per theme code (option texts, headings).
constexpr int OptionTextGrey(int theme) { return theme == 3 || theme == 2 ? 255 : theme == 1 ? 30 : 0; }
constexpr int HeadingGrey(int theme) { return theme == 3 || theme == 2 ? 255 : theme == 1 ? 80 : 0; }

// ---- "More ..." entries ------------------------------------------------------------

struct EntryRow {
    uint32_t id;
    const char* text;
    const char* imageBase; // under Forensic/
    int vibrantSheet;
    const char* windowStep;
    uint32_t page;
};
constexpr EntryRow kEntries[] = {
    {10, "Create Hash", "HashViewer", kSheetCreateHash, "SelectForensicCalculateHashPage", 18},
    {20, "Verify Case by Hash", "ExamineCase", kSheetForensicSettings, "SelectVerifyImageByHashPage", 28},
    {30, "Find File by Hash", "FileByHash", kSheetLoadCase, "SelectFindFileByHashPage", 27},
};
constexpr const EntryRow* EntryOf(uint32_t id)
{
    for (const EntryRow& row : kEntries)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Vibrant bar pictures of the "More ..." popup by the page shown (empty
// path: the plain #3B6FA1 bar of the result page).
struct PopupBarRow {
    uint32_t page;
    const char* image;
};
constexpr PopupBarRow kPopupBars[] = {
    {1, ":/images/Res/Rainbow/img_WhatsToRecoverOtherOptions.png"},
    {2, ":/images/Res/Rainbow/img_RecoverFromOptions.png"},
    {3, ":/images/Res/Rainbow/img_NonBootingMacOptions.png"},
    {4, ":/images/Res/Rainbow/img_ResumeRecoveryOptions.png"},
    {5, ":/images/Res/Rainbow/img_CreateImageOptions.png"},
    {6, ":/images/Res/Rainbow/img_RecoveryFromImageOptions.png"},
    {7, ":/images/Res/Rainbow/img_GeneralOptions.png"},
    {8, ":/images/Res/Rainbow/img_RawFormatsOptions.png"},
    {9, ""},
    {13, ":/images/Res/Rainbow/VirtualMachineMount.png"},
    {15, ":/images/Res/Rainbow/img_RAIDRecoveryOptions.png"},
    {17, ":/images/Forensic/Rainbow/img_ForensicSettingsOptions.png"},
    {18, ":/images/Forensic/Rainbow/img_HashViewerOptions.png"},
    {19, ":/images/Forensic/Rainbow/img_ForensicLoadImageOptions.png"},
};
constexpr int kPopupSeparatorWidth = 1; // not scaled
constexpr int kPopupSeparatorHeight = 64;

// ---- Task-flow steps ------------------------------------------------------------------

// What a flow step does before the main window's step, in this order.
enum FlowStep : uint16_t {
    kGuard = 1u << 0,         // acts only while no page change runs, then marks one
    kGuardUnchecks = 1u << 1, // a refused step unchecks its option
    kClearAll = 1u << 2,      // no option marked
    kDisable = 1u << 3,       // options disabled for the flow
    kSelect = 1u << 4,        // select the option (frame and text colours included)
    kKeepLoadCase = 1u << 5,  // select keeping "Load Case" as it stands
    kSelectOther = 1u << 6,   // select the chosen "More ..." entry
    kFrame = 1u << 7,         // frame sheet of the row's colour
    kResultFrame = 1u << 8,   // the result page's frame sheet
    kPalette = 1u << 9,       // text colours
    kGuardOff = 1u << 10,     // page-change mark cleared before the window step
    kHide = 1u << 11,         // the panel hides itself
    kDisableAfter = 1u << 12, // options disabled after the selection
    kUncheckButLoadCase = 1u << 13, // every option but "Load Case" unchecked, icons refreshed
};

struct FlowRow {
    const char* routine;   // the panel's routine
    uint16_t steps;
    int option;            // the option selected (kSelect, kGuardUnchecks)
    int frameSheet;        // kFrame's Vibrant sheet
    const char* windowStep; // the main window's step of the same effect
    uint32_t page;
};

// Routines without arguments; those with arguments (SwitchToLostVolumeScanPage,
// SwitchToVirtualMachineDrivePage, NextToLostVolumeScanPageFromResumeRecovery,
// ResumeSavedScan, ResumeSavedBitLockerScan) have rows too, their arguments
// passed on by the panel.
// clang-format off
constexpr FlowRow kFlows[] = {
    {"NextToLostVolumeScanPageFromImageCreation", kGuard | kDisable | kFrame | kPalette, -1, kSheetCreateImage, "NextToLostVolumeScanPageFromImageCreation", 11},
    {"NextToLostVolumeScanPageFromRecoveryFromImage", kGuard | kDisable | kFrame | kPalette, -1, kSheetRecoverFromImage, "NextToLostVolumeScanPageFromRecoveryFromImage", 11},
    {"NextToLostVolumeScanPageFromResumeRecovery", kGuard | kFrame | kPalette, -1, kSheetResumeRecovery, "NextToLostVolumeScanPageFromResumeRecovery", 11},
    {"ShowScanResultPage", kClearAll | kResultFrame | kPalette | kGuardOff, -1, kSheetNone, "ShowScanResultPage", 9},
    {"ResumeSavedScan", kClearAll | kResultFrame | kPalette | kHide, -1, kSheetNone, "ResumeSavedScan", 9},
    {"ResumeSavedBitLockerScan", kClearAll | kResultFrame | kPalette | kHide, -1, kSheetNone, "ResumeSavedScanWithOptions", 9},
    {"BackToResumeRecoveryPage", kGuard | kFrame | kPalette, -1, kSheetResumeRecovery, "BackToResumeRecoveryPage", 4},
    {"BackToRecoveryFromImagePage", kGuard | kFrame | kPalette, -1, kSheetRecoverFromImage, "BackToRecoveryFromImagePage", 6},
    {"BackToImageCreationPage", kGuard | kFrame | kPalette, -1, kSheetCreateImage, "BackToImageCreationPage", 12},
    {"BackToCreateImagePage", kGuard | kFrame | kPalette, -1, kSheetCreateImage, "BackToCreateImagePage", 5},
    {"SwitchToRecoverFromPage", kSelect, kRecoverFrom, kSheetNone, "SwitchToRecoverFromPage", 2},
    {"SwitchToResumeRecoveryPage", kSelect, kResumeRecovery, kSheetNone, "SwitchToResumeRecoveryPage", 4},
    {"SwitchToRecoveryFromImagePage", kSelect, kRecoverFromImage, kSheetNone, "SwitchToRecoveryFromImagePage", 6},
    {"SwitchToImageCreationPage", kSelect, kCreateImage, kSheetNone, "SwitchToImageCreationPage", 12},
    {"SwitchToLostVolumeScanPage", 0, -1, kSheetNone, "SwitchToLostVolumeScanPage", 11},

    {"NextToLostVolumeScanPage", kGuard | kDisable | kSelect | kFrame | kPalette, kRecoverFrom, kSheetRecoverFrom, "NextToLostVolumeScanPage", 11},
    {"BackToRecoverFromPage", kGuard | kFrame | kPalette, -1, kSheetRecoverFrom, "BackToRecoverFromPage", 2},
    {"BackToLostVolumeSearchPage", kGuard | kFrame | kPalette, -1, kSheetRecoverFrom, "BackToLostVolumeSearchPage", 10},
    {"NextToRAIDRecoveryPage", kGuard | kSelect | kDisableAfter, kRaidRecovery, kSheetNone, "NextToRAIDRecoveryPage", 16},
    {"NextToLostVolumeScanPageFromRAIDRecovery", kGuard | kDisable | kFrame | kPalette, -1, kSheetRaid, "NextToLostVolumeScanPageFromRAIDRecovery", 11},
    {"BackToRAIDRecoveryPage", kGuard | kFrame | kPalette, -1, kSheetRaid, "BackToRAIDRecoveryPage", 16},
    {"BackToRAIDMainPage", kGuard | kFrame | kPalette, -1, kSheetRaid, "BackToRAIDMainPage", 15},
    {"SwitchToRAIDRecoveryPage", kSelect, kRaidRecovery, kSheetNone, "SwitchToRAIDRecoveryPage", 16},
    {"NextToVirtualMachineDrivePage", kGuard | kGuardUnchecks | kDisable | kSelect | kFrame | kPalette, kVirtualDriveMount, kSheetVirtualMachine, "NextToVirtualMachineDrivePage", 14},
    {"NextToLostVolumeScanPageFromVirtualMachineDrive", kGuard | kDisable | kFrame | kPalette, -1, kSheetVirtualMachine, "NextToLostVolumeScanPageFromVirtualMachineDrive", 11},
    {"BackToVirtualMachineDrivePage", kGuard | kFrame | kPalette, -1, kSheetVirtualMachine, "BackToVirtualMachineDrivePage", 14},
    {"BackToVirtualMachinePage", kGuard | kFrame | kPalette, -1, kSheetVirtualMachine, "BackToVirtualMachinePage", 13},
    {"SwitchToVirtualMachineDrivePage", 0, -1, kSheetNone, "SwitchToVirtualMachineDrivePage", 14},
    {"SelectForensicDriveListPageAtStart", kGuard | kGuardUnchecks | kSelect, kCreateForensicImage, kSheetNone, "SelectForensicDriveListPageAtStart", 23},
    {"NextToForensicFormPage", kGuard | kSelect, kCreateForensicImage, kSheetNone, "NextToForensicFormPage", 24},
    {"NextToForensicImageOptionsPage", kGuard | kSelect, kCreateForensicImage, kSheetNone, "NextToForensicImageOptionsPage", 25},
    {"NextToForensicImagingPage", kGuard | kSelect, kCreateForensicImage, kSheetNone, "NextToForensicImagingPage", 26},
    {"BackToForensicDriveListPage", kGuard | kFrame | kPalette, -1, kSheetCreateCase, "BackToForensicDriveListPage", 23},
    {"BackToForensicImageOptionsPage", kGuard | kFrame | kPalette, -1, kSheetCreateCase, "BackToForensicImageOptionsPage", 25},
    {"NextToForensicDiskImagePage", kGuard | kDisable | kKeepLoadCase, kForensicLoadImage, kSheetNone, "NextToForensicDiskImagePage", 22},
    {"SwitchToForensicDiskImagePage", kKeepLoadCase, kForensicLoadImage, kSheetNone, "SwitchToForensicDiskImagePage", 22},
    {"NextToLostVolumeScanPageFromForensicDiskImage", kGuard | kDisable | kFrame | kPalette, -1, kSheetLoadCase, "NextToLostVolumeScanPageFromForensicDiskImage", 11},
    {"BackToForensicDiskImagePage", kGuard | kFrame | kPalette, -1, kSheetLoadCase, "BackToForensicDiskImagePage", 22},
    {"BackToForensicLoadImagePage", kGuard | kFrame | kPalette, -1, kSheetLoadCase, "BackToForensicLoadImagePage", 19},
    {"SwitchToForensicLoadImagePage", kUncheckButLoadCase | kFrame | kPalette | kGuardOff, -1, kSheetLoadCase, "SwitchToForensicLoadImagePage", 19},
    {"SwitchToScanResultPageAndScan", kClearAll | kFrame | kPalette | kGuardOff, -1, kSheetLoadCase, "SwitchToScanResultPageAndScan", 9},
    {"NextToForensicHashResultPage", kGuard | kDisable | kSelectOther | kFrame | kPalette, kOtherSelected, kSheetCreateHash, "NextToForensicHashResultPage", 21},
    {"BackToForensicCalculateHashPage", kGuard | kFrame | kPalette, -1, kSheetCreateHash, "BackToForensicCalculateHashPage", 18},
};
// clang-format on

constexpr bool SameName(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}
constexpr const FlowRow* FindFlow(const char* routine)
{
    for (const FlowRow& row : kFlows)
        if (SameName(row.routine, routine))
            return &row;
    return nullptr;
}

// SwitchToLostVolumeScanPage: the option marked by the page the flow came
// from, in the order compared; any other page marks "Recover From".
struct OriginSelection {
    uint32_t page;
    int option;
};
constexpr OriginSelection kLostVolumeScanOrigins[] = {
    {2, kRecoverFrom},  {6, kRecoverFromImage}, {5, kCreateImage},       {4, kResumeRecovery},
    {13, kVirtualDriveMount}, {15, kRaidRecovery}, {19, kForensicLoadImage},
};

// The option the lost-partition page shows: the one of the flow that led there.
constexpr int LostVolumeScanOption(uint32_t sourcePage)
{
    for (const OriginSelection& origin : kLostVolumeScanOrigins)
        if (origin.page == sourcePage)
            return origin.option;
    return kRecoverFrom;
}

// Folder of a theme's pictures; null outside 1 to 3.
constexpr const char* ThemeFolder(int theme)
{
    return theme == 3 ? "Rainbow" : theme == 2 ? "Dark" : theme == 1 ? "Light" : nullptr;
}

} // namespace NavTables
