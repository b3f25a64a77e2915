#pragma once
// The action bar's tables: the modes of its round button (text, Vibrant
// picture, what a click does), the progress kinds (bar size and Vibrant
// gradient), the small buttons' pictures and the node kinds the clicks
// accept. Sizes are base pixels, multiplied by the UI scale and truncated.
#include <cstddef>
#include <cstdint>

namespace BarTables {

constexpr int kRoundSize = 95;
constexpr int kProgressHeight = 95;
constexpr double kOutlinePenWidth = 14;
constexpr double kDataPenWidth = 8;

// What a click on the round button does, by mode.
enum class Click : uint8_t {
    WhatToRecoverNext, // on to the Recover From page
    RecoverFromNext,   // the source check, then the result page and its scan
    CreateImage,       // the Create Image page's source check, then imaging
    Recover,           // the result page's recovery of the checked files
    SearchLostVolume,
    LostVolumeScan,
    RecoveryFromImage,
    ResumeRecovery,
    ImageScan,
    VirtualDriveMount,
    VirtualDriveScan,
    RaidMainPageNext,
    RaidRecoveryScan,
    AnalyzeCaseImages,
    HashContinue,
    SaveHashList,
    ForensicDiskImageScan,
    ForensicDriveScan,
    ForensicDriveListNext,
    ForensicImageOptionsNext,
    ForensicFormNext,
};

struct ModeRow {
    uint32_t id;
    const char* text;
    const char* vibrantImage; // in the Vibrant folder; forensic ones under Forensic/
    bool forensic;
    Click click;
};

// clang-format off
constexpr ModeRow kModes[] = {
    {1, "Next", "img_WhatsToRecoverStyledButton.png", false, Click::WhatToRecoverNext},
    {2, "Scan", "img_RecoverFromStyledButton.png", false, Click::RecoverFromNext},
    {3, "Create", "img_CreateImageStyledButton.png", false, Click::CreateImage},
    {4, "Recover", "img_RecoveryStyledButton.png", false, Click::Recover},
    {5, "Search", "img_RecoverFromStyledButton.png", false, Click::SearchLostVolume},
    {6, "Scan", "img_RecoverFromStyledButton.png", false, Click::LostVolumeScan},
    {7, "Scan", "img_RecoveryFromImageStyledButton.png", false, Click::RecoveryFromImage},
    {8, "Resume", "img_ResumeRecoveryStyledButton.png", false, Click::ResumeRecovery},
    {10, "Scan", "img_CreateImageStyledButton.png", false, Click::ImageScan},
    {11, "Scan", "img_ResumeRecoveryStyledButton.png", false, Click::LostVolumeScan},
    {12, "Mount", "img_VMStyledButton.png", false, Click::VirtualDriveMount},
    {13, "Scan", "img_VMStyledButton.png", false, Click::VirtualDriveScan},
    {18, "Next", "img_RAIDStyledButton.png", false, Click::RaidMainPageNext},
    {19, "Scan", "img_RAIDStyledButton.png", false, Click::RaidRecoveryScan},
    {20, "Scan", "img_LoadForensicImageStyledButton.png", true, Click::AnalyzeCaseImages},
    {22, "Continue", "img_HashViewerStyledButton.png", true, Click::HashContinue},
    {23, "Save", "img_HashViewerStyledButton.png", true, Click::SaveHashList},
    {25, "Scan", "img_LoadForensicImageStyledButton.png", true, Click::ForensicDiskImageScan},
    {26, "Scan", "img_LoadForensicImageStyledButton.png", true, Click::ForensicDriveScan},
    {28, "Next", "img_CreateCaseStyledButton.png", true, Click::ForensicDriveListNext},
    {29, "Next", "img_CreateCaseStyledButton.png", true, Click::ForensicImageOptionsNext},
    {30, "Next", "img_CreateCaseStyledButton.png", true, Click::ForensicFormNext},
};
// clang-format on

constexpr const ModeRow* ModeOf(uint32_t id)
{
    for (const ModeRow& row : kModes)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Text colour of the round button per theme code; null outside 1 to 3.
constexpr const char* RoundTextColour(int theme)
{
    return theme == 1 ? "#404345" : theme == 2 || theme == 3 ? "#FFFFFF" : nullptr;
}

struct Gradient {
    const char* top;
    const char* bottom;
};

struct ProgressRow {
    uint32_t kind;
    int width;
    Gradient vibrant;
};
constexpr ProgressRow kProgressKinds[] = {
    {14, 125, {"#32658D", "#6EAFE1"}}, {15, 155, {"#3B4172", "#6A8CC4"}}, {16, 125, {"#29475B", "#3D759C"}},
    {17, 125, {"#243905", "#84A15A"}}, {24, 125, {"#908CBD", "#446FB1"}}, {27, 125, {"#235B4F", "#85AD7D"}},
    {31, 125, {"#075858", "#96CBCB"}},
};
// Kind 16 (the partition scan) takes the colours of the page its flow came
// from; other pages the kind's own row.
struct PageGradient {
    uint32_t page;
    Gradient vibrant;
};
constexpr PageGradient kPartitionScanGradients[] = {
    {14, {"#243905", "#84A15A"}}, {6, {"#3D4274", "#8079B9"}},  {12, {"#32658D", "#6EAFE1"}},
    {16, {"#194769", "#4790C5"}}, {21, {"#194769", "#4790C5"}},
};
constexpr Gradient kDarkProgress = {"#1D1D1D", "#646464"};
constexpr Gradient kLightProgress = {"#F6F7F9", "#C5C8CF"};

constexpr const ProgressRow* ProgressOf(uint32_t kind)
{
    for (const ProgressRow& row : kProgressKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

// The gradient of the progress frame; null top for an unknown kind or theme.
constexpr Gradient ProgressGradient(uint32_t kind, uint32_t page, int theme)
{
    const ProgressRow* row = ProgressOf(kind);
    if (!row)
        return {nullptr, nullptr};
    if (theme == 2)
        return kDarkProgress;
    if (theme == 1)
        return kLightProgress;
    if (theme != 3)
        return {nullptr, nullptr};
    if (kind == 16)
        for (const PageGradient& g : kPartitionScanGradients)
            if (g.page == page)
                return g.vibrant;
    return row->vibrant;
}

// Small buttons: pictures by state, in the theme's folder.
struct SmallButtonRow {
    const char* normal;
    const char* hover;
    const char* pressed;
    const char* checked;       // null: not checkable
    const char* checkedHover;
    const char* disabled;
};
constexpr SmallButtonRow kPauseButton = {"img_Pause.png", "img_PauseHover.png", "img_PauseHover.png",
                                         "img_Resume.png", "img_ResumeHover.png", "img_PauseDisable.png"};
constexpr SmallButtonRow kStopButton = {"img_Stop.png", "img_StopHover.png", "img_StopHover.png",
                                        nullptr, nullptr, "img_StopDisable.png"};
struct Rect {
    int x, y, w, h;
};
constexpr Rect kPauseGeometry = {100, 36, 24, 24};
constexpr Rect kStopOnResultGeometry = {129, 36, 24, 24};
constexpr Rect kStopOnOtherGeometry = {100, 36, 24, 24};

// Drive-list node kinds the clicks accept.
constexpr bool IsScannableVolumeKind(uint8_t k)
{
    return k == 1 || k == 2 || k == 3 || k == 10 || k == 13 || k == 14 || k == 17 || k == 18 || k == 19 ||
           (k >= 24 && k <= 27);
}
constexpr bool IsForensicVolumeKind(uint8_t k)
{
    return IsScannableVolumeKind(k) && k != 17 && k != 18 && k != 19;
}

} // namespace BarTables
