/*
 * Holds the design geometry of two RAID dialogs as compile-time constants, with no state that
 * changes at run time. Each rectangle row gives a widget's name, x, y, width, height and a Fit
 * value. A language row ties one rectangle array to a set of languages and a dialog size, and a
 * layout table joins those rows under the dialog's name. The build dialog's three arrays come from
 * one macro with two parameters, so a shared position is edited once; the run dialog follows the
 * same path with a single array.
 */
#pragma once
// Layout tables of the RAID dialogs, in unscaled pixels relative to each
// widget's parent. The build dialog has one table for most languages and
// two that differ in a few labels (French: the map heading is wider; Hindi:
// the hint labels are taller). The strips and sections of the build
// dialog's parameter panel are placed by the panel's layout; only their
// sizes count.
#include "recovery/ui/dialogs/DialogGeometry.h"

namespace RaidTables {

using DialogGeometry::Fit;
using DialogGeometry::WidgetRect;

// Expands to the bare list of rows without outer braces; the arrays below supply them. A line
// comment inside it would swallow the rows that follow. label3W is used by Label3 alone; hintH is
// the height of Label1, Label2, Label3, DefaultLabel and ManuallyLabel. The tightest of these is
// Label3: it starts at y 158 and MapTableWidget at 180, so a hintH of 20 leaves 2 pixels and
// anything above 22 overlaps. In RaidParameterFrame five strips of 24 take 120 of its 278 pixels;
// one open section of 125 brings that to 245, two would need 370.
#define AG_RAID_BUILD_ROWS(label3W, hintH)                                                                             \
    {"m_pBackgroundFrame", 0, 0, 894, 665, Fit::FixedSizeOnly}, {"m_pTitleLabel", 0, 0, 894, 30, Fit::Place},          \
        {"CentralFrame", 1, 45, 892, 619, Fit::PlaceAndFix}, {"BoundryFrame", 10, 45, 875, 540, Fit::PlaceAndFix},     \
        {"RAIDZeroButton", 286, 6, 100, 32, Fit::PlaceAndFix}, {"RAIDFiveButton", 386, 6, 100, 32, Fit::PlaceAndFix},  \
        {"RAIDSixButton", 486, 6, 100, 32, Fit::PlaceAndFix},                                                          \
        {"BuildRaidButton", 776, 591, 110, 20, Fit::PlaceAndFix}, {"Label1", 15, 15, 356, hintH, Fit::PlaceAndFix},    \
        {"SourceDiskTreeWidget", 15, 38, 314, 109, Fit::PlaceAndFix},                                                  \
        {"AddButton", 342, 62, 24, 24, Fit::PlaceAndFix}, {"RemoveButton", 342, 100, 24, 24, Fit::PlaceAndFix},        \
        {"Label2", 378, 15, 321, hintH, Fit::PlaceAndFix},                                                             \
        {"DiskOrderDiskTreeWidget", 378, 38, 438, 109, Fit::PlaceAndFix},                                              \
        {"UpButton", 830, 62, 24, 24, Fit::PlaceAndFix}, {"DownButton", 830, 100, 24, 24, Fit::PlaceAndFix},           \
        {"Label3", 15, 158, label3W, hintH, Fit::PlaceAndFix},                                                         \
        {"MapTableWidget", 15, 180, 314, 300, Fit::PlaceAndFix},                                                       \
        {"DefaultRadioButton", 376, 160, 485, 20, Fit::PlaceAndFix},                                                   \
        {"DefaultLabel", 398, 182, 463, hintH, Fit::PlaceAndFix},                                                      \
        {"ManuallyRadioButton", 376, 212, 491, 20, Fit::PlaceAndFix},                                                  \
        {"ManuallyLabel", 398, 233, 463, hintH, Fit::PlaceAndFix},                                                     \
        {"RaidParameterFrame", 397, 257, 470, 278, Fit::PlaceAndFix},                                                  \
        {"StartSectorFrameStrip", 0, 6, 470, 24, Fit::FixedSizeOnly},                                                  \
        {"StripBlockSizeFrameStrip", 0, 36, 470, 24, Fit::FixedSizeOnly},                                              \
        {"ParityOrderFrameStrip", 0, 66, 470, 24, Fit::FixedSizeOnly},                                                 \
        {"ParityRepetitionDelayFrameStrip", 0, 94, 470, 24, Fit::FixedSizeOnly},                                       \
        {"RAID6FrameStrip", 0, 126, 470, 24, Fit::FixedSizeOnly},                                                      \
        {"StartSectorExpandButton", 0, 4, 16, 16, Fit::PlaceAndFix},                                                   \
        {"BlockSizeExpandButton", 0, 4, 16, 16, Fit::PlaceAndFix},                                                     \
        {"ParityOrderExpandButton", 0, 4, 16, 16, Fit::PlaceAndFix},                                                   \
        {"ParityDelayExpandButton", 0, 4, 16, 16, Fit::PlaceAndFix},                                                   \
        {"RAID6TypeExpandButton", 0, 4, 16, 16, Fit::PlaceAndFix},                                                     \
        {"StartSectorExpandLabel", 26, 2, 435, 20, Fit::PlaceAndFix},                                                  \
        {"BlockSizeExpandLabel", 26, 2, 433, 20, Fit::Place},                                                          \
        {"ParityOrderExpandLabel", 26, 2, 437, 20, Fit::PlaceAndFix},                                                  \
        {"ParityDelayExpandLabel", 26, 2, 435, 20, Fit::PlaceAndFix},                                                  \
        {"RAID6TypeExpandLabel", 26, 2, 437, 20, Fit::PlaceAndFix},                                                    \
        {"AddSectorFrame", 30, 153, 440, 125, Fit::FixedSizeOnly},                                                     \
        {"BlockSizeFrame", 30, 153, 440, 125, Fit::FixedSizeOnly},                                                     \
        {"PartityOrderFrame", 30, 153, 440, 125, Fit::FixedSizeOnly},                                                  \
        {"ParityDelayFrame", 30, 153, 440, 90, Fit::FixedSizeOnly},                                                    \
        {"RAID6TypeFrame", 30, 153, 440, 90, Fit::FixedSizeOnly},                                                      \
        {"AddSectorDesclabel", 10, 16, 109, 90, Fit::PlaceAndFix},                                                     \
        {"SectorTreeWidget", 123, 16, 116, 94, Fit::PlaceAndFix},                                                      \
        {"AddSectorDetailsLabel", 250, 16, 180, 65, Fit::PlaceAndFix},                                                 \
        {"SectorLineEdit", 250, 85, 81, 22, Fit::PlaceAndFix}, {"AddSectorButton", 340, 84, 91, 23, Fit::PlaceAndFix}, \
        {"BlockSizeDescLabel", 10, 20, 185, 91, Fit::PlaceAndFix},                                                     \
        {"StripBlockSizeTreeWidget", 210, 20, 217, 85, Fit::PlaceAndFix},                                              \
        {"ParityOrderLabel", 10, 20, 116, 91, Fit::PlaceAndFix},                                                       \
        {"ParityOrderTreeWidget", 132, 20, 296, 89, Fit::PlaceAndFix},                                                 \
        {"SelectParityRepComboxBox", 30, 30, 161, 22, Fit::PlaceAndFix},                                               \
    {                                                                                                                  \
        "Raid6ComboBox", 30, 30, 190, 22, Fit::PlaceAndFix                                                             \
    }

// With these values Label3 ends at x 15 + 231 = 246 and y 158 + 18 = 176, 4 pixels above the map
// table.
inline constexpr WidgetRect kBuildDefault[] = {AG_RAID_BUILD_ROWS(231, 18)};
// The wider heading ends at x 15 + 300 = 315. That is still inside the map table's right edge at
// 15 + 314 = 329 and clear of the radio buttons, which start at 376.
inline constexpr WidgetRect kBuildFrench[] = {AG_RAID_BUILD_ROWS(300, 18)};
// The extra 2 pixels go to all five hint labels. ManuallyLabel, for example, now ends at y 233 +
// 20 = 253, just above RaidParameterFrame at 257.
inline constexpr WidgetRect kBuildHindi[] = {AG_RAID_BUILD_ROWS(231, 20)};
#undef AG_RAID_BUILD_ROWS

// The language masks are disjoint and together cover kAllLanguages: the first row clears the
// French and Hindi bits, and the other two rows take one each. A language that gets its own array
// must also be removed from the first mask, or two rows would claim it. The size 894 by 665
// repeats the m_pBackgroundFrame row of the macro, so the two have to change together.
inline constexpr DialogGeometry::LanguageLayout kBuildRows[] = {
    DialogGeometry::Row(DialogGeometry::kAllLanguages & ~(DialogGeometry::French | DialogGeometry::Hindi), 894, 665,
                        kBuildDefault),
    DialogGeometry::Row(DialogGeometry::French, 894, 665, kBuildFrench),
    DialogGeometry::Row(DialogGeometry::Hindi, 894, 665, kBuildHindi),
};
// Joins the three language rows under the dialog's name. The macro is already undefined here, so a
// further variant array has to be added above that point.
inline constexpr DialogGeometry::DialogLayout kBuildTable = DialogGeometry::Table("RAIDBuildDialog", kBuildRows);

// The run dialog: one table for every language. The outcome strip's
// buttons and labels leave room for the longer languages' texts.
inline constexpr WidgetRect kProcessRects[] = {
    {"m_pBackgroundFrame", 0, 0, 622, 417, Fit::FixedSizeOnly},
    {"m_pTitleLabel", 0, 0, 622, 30, Fit::PlaceAndFix},
    {"CentralFrame", 1, 36, 620, 380, Fit::PlaceAndFix},
    {"groupBox", 10, 10, 601, 245, Fit::PlaceAndFix},
    {"RAIDTreeWidget", 10, 20, 581, 215, Fit::PlaceAndFix},
    {"ScanningGroupBox", 10, 258, 601, 115, Fit::PlaceAndFix},
    {"SearchingLabel", 20, 18, 447, 20, Fit::PlaceAndFix},
    {"progressBar", 20, 41, 460, 18, Fit::PlaceAndFix},
    {"StopButton", 492, 36, 101, 28, Fit::PlaceAndFix},
    {"SelectDescLabel", 20, 24, 411, 51, Fit::PlaceAndFix},
    {"ShowVolumeListButton", 446, 36, 147, 28, Fit::PlaceAndFix},
    {"CreateRAIDButton", 429, 35, 164, 28, Fit::PlaceAndFix},
    {"LabServiceLabel", 20, 69, 410, 40, Fit::PlaceAndFix},
    {"LabButton", 446, 76, 147, 28, Fit::PlaceAndFix},
};
// One row is enough because its mask takes in every language. Several rectangles of this array
// share the same space: ShowVolumeListButton and CreateRAIDButton both end at x 593 and overlap in
// height, and SelectDescLabel lies across SearchingLabel and progressBar. They would cover each
// other if shown at once, so visibility has to be handled outside the table.
inline constexpr DialogGeometry::LanguageLayout kProcessRows[] = {
    DialogGeometry::Row(DialogGeometry::kAllLanguages, 622, 417, kProcessRects),
};
// The size in the row, 622 by 417, matches the m_pBackgroundFrame rectangle; keep them equal when
// the dialog grows.
inline constexpr DialogGeometry::DialogLayout kProcessTable = DialogGeometry::Table("RAIDProcessDialog", kProcessRows);

} // namespace RaidTables
