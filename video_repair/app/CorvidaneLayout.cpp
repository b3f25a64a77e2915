/*
 * Works out where each widget of the video repair windows goes for a given language, and puts it
 * there. A window has a base table of positions at scale 1.0 and, in most cases, a list of patches
 * that replace single rows for single languages; Resolve joins the two into a new table. The
 * geometry functions return that table unscaled, and ApplyGeometry then looks each widget up by
 * object name and scales the numbers as it sets them. Language codes pass through Valid before
 * use, so an unknown one gets the English layout. The code keeps no state between calls.
 */
#include "video_repair/app/CorvidaneLayout.h"

#include "repair_common/widgets/RepairGlobals.h"
#include "video_repair/app/CorvidaneState.h"

#include <QWidget>

namespace corvidane {

namespace {

// Short names that keep the patch tables narrow. The same codes index kLearnMore and
// kLearnMoreWidth, so renumbering the languages means reordering those rows too.
constexpr int EN = English, DE = German, FR = French, IT = Italian, ES = Spanish, JA = Japanese, CN = Chinese,
              KO = Korean, DU = Dutch, BR = Brazil, HI = Hindi;

// A row is an object name, then x, y, width and height relative to the widget's parent. Names must
// equal the object names letter for letter, odd spellings included, as a row whose name is not
// found is skipped without a message. Both 850 by 600 frames of the window, AddFile_frame and
// frame_2, have their contents in this one table.
constexpr GeoRow kMainEN[] = {
    {"AddFile_frame", 0, 0, 850, 600},
    {"AbutBtn_1", 115, 40, 20, 20},
    {"AddFileBtn", 24, 455, 28, 28},
    {"pushButton", 710, 550, 117, 32},
    {"add_filebtn", 301, 210, 251, 251},
    {"ChnageLoc_Btn", 170, 570, 71, 21},
    {"Frame1_ListLabl_2", 50, 120, 141, 16},
    {"HelpBtn_1", 145, 40, 20, 20},
    {"MainString_labl", 50, 550, 421, 21},
    {"MenuBtn_1", 22, 40, 20, 20},
    {"MiniMaBtn", 760, 1, 44, 29},
    {"RemoveBtn", 52, 455, 28, 28},
    {"RepairBtn", 710, 545, 117, 32},
    {"SelectAllBtn", 22, 180, 80, 17},
    {"SeperateLbl_1", 57, 42, 1, 16},
    {"SeperateLbl_10", 750, 42, 1, 16},
    {"SeperateLbl_3", 102, 42, 1, 16},
    {"SeperateLbl_4", 177, 42, 1, 16},
    {"SeperateLbl_5", 222, 42, 1, 16},
    {"UpdateBtn_1", 190, 40, 20, 20},
    {"chnageLoc_Labl", 50, 570, 118, 21},
    {"closeBtn", 805, 1, 44, 29},
    {"label", 332, 1, 190, 25},
    {"label_5", 275, 120, 350, 40},
    {"label_6", 22, 90, 350, 30},
    {"label_7", 22, 118, 780, 40},
    {"label_3", 1, 30, 848, 40},
    {"logolabl", 12, 5, 24, 24},
    {"maximaBtn", 760, 2, 45, 25},
    {"frame_2", 0, 0, 850, 600},
    {"AbutBtn_2", 141, 40, 20, 20},
    {"BackBtn", 22, 40, 20, 20},
    {"ChnageLoc_Btn_2", 170, 550, 71, 21},
    {"FileNameLabl", 22, 523, 572, 20},
    {"FileProgress", 22, 545, 561, 21},
    {"Frame2_ListLabl", 22, 118, 141, 20},
    {"HelpBtn_2", 171, 40, 20, 20},
    {"MainString_labl_2", 22, 533, 421, 21},
    {"MaximiazeBtn_2", 760, 2, 45, 25},
    {"MenuBtn_2", 52, 40, 20, 20},
    {"MiniMiseBtn2", 760, 1, 45, 29},
    {"OverAllProgessLabl", 22, 470, 141, 16},
    {"PercentLabl", 590, 490, 46, 20},
    {"PreviewBtn", 710, 470, 117, 32},
    {"SeperateLbl_2", 82, 42, 1, 16},
    {"SeperateLbl_6", 128, 42, 1, 16},
    {"SeperateLbl_7", 201, 42, 1, 16},
    {"SeperateLbl_8", 246, 42, 1, 16},
    {"UpdateBtn_2", 216, 40, 20, 20},
    {"chnageLoc_Labl_2", 50, 550, 121, 21},
    {"closeBtn_2", 805, 1, 44, 29},
    {"label_2", 332, 1, 190, 25},
    {"comapany_logo", 757, 36, 72, 26},
    {"comapany_logo_2", 757, 36, 72, 26},
    {"label_4", 1, 30, 848, 40},
    {"logolabl_2", 22, 5, 24, 24},
    {"overAllProgess_2", 22, 490, 561, 23},
    {"referenceLinkBtn", 650, 115, 151, 31},
    {"stopBtn", 710, 545, 117, 32},
    {"saveBtn", 680, 545, 152, 32},
    {"stringLabl", 22, 80, 321, 21},
    {"stringLabl_2", 22, 101, 743, 40},
    {"Select_All", 22, 150, 101, 17},
    {"MoreToolsBtn", 720, 40, 20, 20},
};

// A patch gives all four numbers anew and not a difference. German saveBtn, for instance, goes
// from 680, 545, 152, 32 to 620, 545, 210, 32: it grows to the left, and its right edge only moves
// from 832 to 830. A widget without a patch for a language keeps its base row.
constexpr GeoPatch kMainPatches[] = {
    {DE, "pushButton", 705, 550, 130, 32},  {DE, "SelectAllBtn", 22, 180, 150, 17},
    {DE, "label_5", 200, 120, 600, 40},     {DE, "label_7", 22, 118, 760, 40},
    {DE, "saveBtn", 620, 545, 210, 32},     {DE, "stringLabl", 22, 80, 511, 21},
    {DE, "Select_All", 22, 150, 150, 17},   {FR, "pushButton", 705, 550, 130, 32},
    {FR, "SelectAllBtn", 22, 180, 150, 17}, {FR, "label_5", 250, 120, 350, 40},
    {FR, "label_7", 22, 118, 750, 40},      {FR, "saveBtn", 620, 545, 210, 32},
    {FR, "stringLabl", 22, 80, 431, 21},    {FR, "Select_All", 22, 150, 150, 17},
    {IT, "pushButton", 705, 550, 130, 32},  {IT, "SelectAllBtn", 22, 180, 150, 17},
    {IT, "label_5", 230, 120, 500, 40},     {IT, "label_7", 22, 118, 790, 40},
    {IT, "stringLabl", 22, 80, 561, 21},    {IT, "Select_All", 22, 150, 150, 17},
    {ES, "pushButton", 705, 550, 130, 32},  {ES, "SelectAllBtn", 22, 180, 150, 17},
    {ES, "label_5", 265, 120, 350, 40},     {ES, "label_7", 22, 118, 750, 40},
    {ES, "saveBtn", 620, 545, 210, 32},     {ES, "stringLabl", 22, 80, 561, 21},
    {ES, "Select_All", 22, 150, 150, 17},   {JA, "pushButton", 705, 550, 130, 32},
    {JA, "SelectAllBtn", 22, 180, 70, 17},  {JA, "label_5", 305, 120, 350, 40},
    {JA, "label_7", 22, 118, 750, 40},      {JA, "stringLabl_2", 22, 101, 790, 50},
    {CN, "pushButton", 700, 550, 130, 32},  {CN, "SelectAllBtn", 22, 180, 150, 17},
    {CN, "label_5", 280, 120, 350, 20},     {CN, "label_6", 22, 100, 350, 30},
    {CN, "label_7", 22, 130, 750, 40},      {CN, "logolabl", 22, 5, 24, 24},
    {CN, "SeperateLbl_2", 82, 42, 1, 22},   {CN, "logolabl_2", 12, 5, 24, 24},
    {KO, "pushButton", 705, 550, 130, 32},  {KO, "SelectAllBtn", 22, 180, 100, 20},
    {KO, "label", 332, 1, 200, 25},         {KO, "label_5", 310, 120, 350, 40},
    {KO, "label_7", 22, 118, 750, 40},      {KO, "label_2", 332, 1, 200, 25},
    {KO, "stringLabl", 22, 80, 321, 25},    {KO, "Select_All", 22, 150, 141, 20},
    {DU, "pushButton", 705, 550, 130, 32},  {DU, "SelectAllBtn", 22, 180, 150, 17},
    {DU, "label_5", 225, 120, 500, 40},     {DU, "label_7", 22, 118, 790, 40},
    {DU, "saveBtn", 600, 545, 220, 32},     {DU, "Select_All", 20, 145, 150, 30},
    {BR, "pushButton", 705, 550, 130, 32},  {BR, "SelectAllBtn", 22, 180, 120, 17},
    {BR, "label_5", 225, 120, 500, 40},     {BR, "label_7", 22, 118, 750, 40},
    {BR, "saveBtn", 660, 545, 165, 32},     {BR, "Select_All", 22, 150, 120, 17},
    {HI, "pushButton", 705, 550, 130, 32},  {HI, "SelectAllBtn", 22, 180, 140, 17},
    {HI, "label_5", 270, 120, 400, 40},     {HI, "saveBtn", 670, 545, 152, 32},
    {HI, "Select_All", 22, 150, 150, 25},
};

// The LearnMoreLink row has to stay although its numbers are always replaced:
// AdvancedRepairGeometry only changes rows that are already in the table.
constexpr GeoRow kAdvancedEN[] = {
    {"frame", 0, 0, 510, 275},           {"NextBtn", 310, 240, 90, 26},     {"cancle", 410, 240, 90, 26},
    {"LearnMoreLink", 240, 130, 90, 26}, {"label", 110, 55, 391, 170},      {"label_8", 1, 1, 508, 25},
    {"label_3", 1, 232, 508, 40},        {"label_2", 12, 50, 90, 99},       {"label_5", 1, 26, 508, 1},
    {"label_4", 13, 2, 24, 24},          {"String_label", 24, 45, 381, 21},
};
// Grouped by widget here and by language in the main window's list; Resolve does not depend on
// either order, as long as a language has one entry per widget.
constexpr GeoPatch kAdvancedPatches[] = {
    {DE, "NextBtn", 300, 238, 96, 29}, {ES, "NextBtn", 300, 238, 96, 29}, {FR, "NextBtn", 300, 235, 96, 29},
    {IT, "NextBtn", 308, 240, 90, 26}, {DE, "cancle", 405, 238, 96, 29},  {ES, "cancle", 405, 238, 96, 29},
    {FR, "cancle", 405, 235, 96, 29},  {IT, "cancle", 405, 240, 96, 26},  {DE, "label", 97, 35, 400, 201},
    {FR, "label", 97, 25, 405, 211},   {IT, "label", 110, 35, 400, 201},  {ES, "label", 95, 35, 400, 201},
    {JA, "label", 110, 43, 380, 190},  {CN, "label", 110, 55, 391, 151},  {KO, "label", 110, 55, 391, 160},
    {HI, "label", 110, 40, 390, 180},  {FR, "label_3", 1, 222, 508, 50},  {DE, "label_2", 8, 50, 85, 99},
    {FR, "label_2", 8, 50, 85, 99},    {ES, "label_2", 8, 50, 85, 99},    {DE, "label_5", 1, 27, 508, 1},
    {FR, "label_5", 1, 27, 508, 1},    {IT, "label_5", 1, 27, 508, 1},    {ES, "label_5", 1, 27, 508, 1},
    {JA, "label_5", 1, 27, 508, 1},    {CN, "label_5", 1, 27, 508, 1},    {KO, "label_5", 1, 27, 508, 1},
    {DU, "label_5", 1, 27, 508, 1},    {BR, "label_5", 1, 27, 508, 1},    {HI, "label_5", 1, 27, 508, 1},
};
// LearnMoreLink per language at scale 1.0, 1.25 and 1.5 or more.
constexpr int kLearnMore[11][3][2] = {
    {{240, 130}, {205, 130}, {240, 128}}, {{81, 155}, {81, 155}, {81, 150}},    {{345, 130}, {338, 130}, {345, 128}},
    {{355, 125}, {340, 125}, {348, 125}}, {{90, 145}, {348, 125}, {90, 140}},   {{210, 138}, {200, 138}, {208, 136}},
    {{83, 145}, {83, 145}, {83, 145}},    {{225, 137}, {190, 136}, {190, 135}}, {{98, 150}, {380, 130}, {380, 129}},
    {{365, 130}, {350, 130}, {355, 130}}, {{106, 165}, {405, 142}, {406, 140}},
};
// One width per language, used at all three scale steps and indexed like kLearnMore. Both arrays
// need an entry for each code that Valid lets through.
constexpr int kLearnMoreWidth[11] = {90, 120, 110, 120, 110, 90, 110, 110, 90, 90, 90};

constexpr GeoRow kReferenceEN[] = {
    {"RefBrowse_Btn", 401, 80, 101, 25}, {"RefRepairBtn", 296, 193, 96, 29}, {"String_label", 24, 45, 381, 21},
    {"cancle", 404, 193, 96, 29},        {"frame", 0, 0, 513, 231},          {"RefPath_Edit", 30, 80, 351, 22},
    {"label_3", 1, 185, 510, 45},        {"label_4", 10, 2, 24, 24},         {"label_8", 1, 1, 511, 25},
    {"label_2", 1, 27, 511, 1},          {"label", 30, 43, 321, 21},         {"refe_CheckBox", 30, 140, 401, 27},
};
// Languages not listed here, French and Japanese among them, use the base rows unchanged.
constexpr GeoPatch kReferencePatches[] = {
    {IT, "RefRepairBtn", 296, 190, 96, 29},  {DE, "cancle", 405, 193, 96, 29},
    {IT, "cancle", 410, 190, 96, 29},        {ES, "cancle", 410, 190, 96, 29},
    {DE, "label", 30, 43, 421, 21},          {IT, "label", 30, 43, 441, 21},
    {ES, "label", 30, 43, 441, 21},          {KO, "label", 30, 43, 321, 25},
    {DE, "refe_CheckBox", 30, 140, 471, 27}, {IT, "refe_CheckBox", 30, 140, 471, 27},
    {ES, "refe_CheckBox", 30, 140, 471, 27}, {KO, "refe_CheckBox", 30, 140, 401, 30},
};

// Has no patch list; the same rows serve every language.
constexpr GeoRow kRefRepaired[] = {
    {"frame", 0, 0, 497, 173},     {"OkBtn", 395, 135, 90, 26}, {"label", 90, 40, 351, 41},
    {"label_2", 122, 63, 321, 61}, {"label_6", 1, 27, 495, 1},  {"label_3", 13, 2, 24, 24},
    {"label_4", 1, 125, 495, 47},  {"label_5", 30, 45, 66, 66}, {"label_8", 1, 2, 495, 25},
};

constexpr GeoRow kFinishEN[] = {
    {"frame", 0, 0, 497, 173},          {"OkBtn", 401, 140, 90, 26},         {"label", 130, 80, 261, 31},
    {"label_2", 25, 50, 66, 66},        {"label_3", 10, 2, 24, 24},          {"label_4", 1, 27, 493, 1},
    {"label_8", 2, 2, 493, 25},         {"lower_barlabel", 2, 135, 494, 37}, {"referenceBtn", 128, 107, 151, 28},
    {"repairedLabl", 107, 65, 320, 60},
};
// English is patched here as well: the base height of 60 for repairedLabl is what the unlisted
// languages get, while English, and any unknown code that falls back to it, gets 45.
constexpr GeoPatch kFinishPatches[] = {
    {EN, "repairedLabl", 107, 65, 320, 45},
    {FR, "repairedLabl", 107, 65, 330, 65},
    {JA, "repairedLabl", 107, 67, 320, 60},
    {KO, "repairedLabl", 107, 67, 320, 60},
};

constexpr GeoRow kSaveEN[] = {
    {"LocBrowse_Btn", 380, 100, 101, 25},
    {"cancle", 388, 140, 96, 29},
    {"Save", 283, 140, 96, 29},
    {"frame", 1, 0, 492, 176},
    {"RefPath_Edit", 110, 100, 261, 25},
    {"label_3", 1, 134, 490, 41},
    {"label", 1, 27, 490, 1},
    {"label_4", 14, 2, 24, 24},
    {"label_8", 1, 1, 490, 25},
    {"defaultLoc", 90, 40, 281, 30},
    {"customLoc", 90, 70, 241, 30},
};
// French gives defaultLoc more height, 41 instead of 30, and starts it at 30 instead of 40, so
// that it grows upwards and customLoc can stay at 70.
constexpr GeoPatch kSavePatches[] = {
    {DE, "defaultLoc", 90, 40, 401, 30}, {DE, "customLoc", 90, 70, 401, 30},  {IT, "defaultLoc", 90, 40, 401, 30},
    {IT, "customLoc", 90, 70, 401, 30},  {ES, "defaultLoc", 90, 40, 401, 30}, {ES, "customLoc", 90, 70, 401, 30},
    {FR, "defaultLoc", 90, 30, 401, 41}, {FR, "customLoc", 90, 70, 401, 30},  {DU, "RefPath_Edit", 100, 100, 261, 25},
    {DU, "defaultLoc", 90, 40, 330, 30}, {DU, "customLoc", 90, 70, 300, 30},
};

constexpr GeoRow kStopEN[] = {
    {"frame", 0, 1, 497, 173},    {"OkBtn", 396, 135, 90, 26},   {"OkBtn_2", 296, 135, 90, 26},
    {"label", 160, 40, 281, 41},  {"label_2", 107, 40, 301, 41}, {"label_3", 10, 2, 24, 24},
    {"label_4", 1, 123, 494, 48}, {"label_5", 20, 42, 66, 66},   {"label_6", 107, 75, 341, 41},
    {"label_7", 1, 27, 495, 1},   {"label_8", 1, 2, 495, 25},
};
// The label_2 entries move the text down by a single pixel, from 40 to 41.
constexpr GeoPatch kStopPatches[] = {
    {JA, "label_2", 107, 41, 301, 41},
    {KO, "label_2", 107, 41, 301, 41},
    {JA, "label_6", 107, 75, 350, 41},
};

constexpr GeoRow kCloseEN[] = {
    {"frame", 1, 0, 493, 175},     {"NoBtn", 391, 136, 88, 25}, {"YesBtn", 291, 136, 88, 25},
    {"label_2", 102, 55, 280, 41}, {"label_3", 10, 2, 24, 24},  {"label_4", 1, 125, 491, 48},
    {"label_5", 20, 45, 66, 66},   {"label_6", 1, 26, 491, 1},  {"label_8", 1, 2, 491, 25},
};
// Only label_2 changes, and every language but English has an entry. The widest, 350 from x 102,
// ends at 452 and so stays within the 493 of the frame.
constexpr GeoPatch kClosePatches[] = {
    {DE, "label_2", 102, 55, 300, 50}, {FR, "label_2", 102, 56, 350, 55}, {IT, "label_2", 102, 55, 290, 50},
    {ES, "label_2", 102, 55, 305, 50}, {CN, "label_2", 105, 55, 305, 50}, {JA, "label_2", 102, 56, 290, 50},
    {KO, "label_2", 102, 57, 300, 41}, {HI, "label_2", 102, 57, 305, 55}, {DU, "label_2", 104, 55, 300, 55},
    {BR, "label_2", 102, 55, 350, 55},
};

// Copies the base table and overwrites the rows that have a patch for the language, so the result
// has the same rows in the same order. The array lengths are deduced from the arguments and need
// no upkeep when rows are added.
template <size_t N, size_t M> GeoTable Resolve(const GeoRow (&base)[N], const GeoPatch (&patches)[M], int language)
{
    GeoTable t(std::begin(base), std::end(base));
    for (const GeoPatch& p : patches) {
        if (p.language != language)
            continue;
        // Compares names by content and keeps the base row's name pointer. A patch whose widget is
        // not in the base table changes nothing, and with two patches for the same widget and
        // language the later one wins. For French, repairedLabl turns from 107, 65, 320, 60 into
        // 107, 65, 330, 65.
        for (GeoRow& r : t)
            if (qstrcmp(r.widget, p.widget) == 0)
                r = {r.widget, p.x, p.y, p.w, p.h};
    }
    return t;
}

// A widget of root's own window: dialogs owned by root are not searched.
QWidget* FindInWindow(QWidget* root, const char* name)
{
    // Searches depth first: a child is compared, then everything below it, before its next
    // sibling. The first match is returned, so names should be unique within a window. The root
    // itself is never compared.
    for (QObject* o : root->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Names such as label, label_2 and frame occur in several of the tables. Without the
        // isWindow test, laying out a parent window could move the widgets of a dialog it owns.
        // Children that are not widgets, such as layouts, are skipped as well.
        if (!w || w->isWindow())
            continue;
        if (w->objectName() == QLatin1String(name))
            return w;
        if (QWidget* inner = FindInWindow(w, name))
            return inner;
    }
    return nullptr;
}

// Turns any code outside 0 to 10 into English; -1 and 11 both do. This keeps the array lookups by
// language in range.
int Valid(int language)
{
    return language >= 0 && language <= 10 ? language : English;
}

} // namespace

// The numbers are those for scale 1.0. The table is meant to be passed to ApplyGeometry, which
// does the scaling, so scaling it beforehand would count the scale twice.
GeoTable MainWindowGeometry(int language)
{
    return Resolve(kMainEN, kMainPatches, Valid(language));
}

// The scale only picks the position of LearnMoreLink; all numbers returned, that position
// included, are still unscaled.
GeoTable AdvancedRepairGeometry(int language, float scale)
{
    // Must come before the arrays are indexed below, since they have no entry for an unknown code.
    language = Valid(language);
    GeoTable t = Resolve(kAdvancedEN, kAdvancedPatches, language);
    // 1.0 gives step 0, 1.25 up to just below 1.5 gives step 1, and 1.5 or more gives step 2. Both
    // limits are exact as floats, so a scale of 1.25f falls in step 1.
    const int step = scale < 1.25f ? 0 : (scale < 1.5f ? 1 : 2);
    // Runs after Resolve and so has the last word on this row. The height is 26 for every
    // language.
    for (GeoRow& r : t)
        if (qstrcmp(r.widget, "LearnMoreLink") == 0)
            r = {r.widget, kLearnMore[language][step][0], kLearnMore[language][step][1], kLearnMoreWidth[language], 26};
    return t;
}

GeoTable ReferenceFileGeometry(int language)
{
    return Resolve(kReferenceEN, kReferencePatches, Valid(language));
}

GeoTable ReferenceRepairedGeometry()
{
    return GeoTable(std::begin(kRefRepaired), std::end(kRefRepaired));
}

GeoTable RepairFinishGeometry(int language)
{
    return Resolve(kFinishEN, kFinishPatches, Valid(language));
}

GeoTable SaveDialogGeometry(int language)
{
    return Resolve(kSaveEN, kSavePatches, Valid(language));
}

GeoTable StopDialogGeometry(int language)
{
    return Resolve(kStopEN, kStopPatches, Valid(language));
}

GeoTable CloseDialogGeometry(int language)
{
    return Resolve(kCloseEN, kClosePatches, Valid(language));
}

// Widths of the five columns, returned without scaling, as no scale is passed in. The totals are
// not equal: the default adds up to 660 and Italian to 700.
VideoListWidths VideoListColumnWidths(int language)
{
    switch (Valid(language)) {
    case Dutch: return {{180, 150, 100, 130, 130}};
    case Brazil: return {{180, 130, 123, 130, 130}};
    case German: return {{160, 130, 110, 130, 130}};
    case French:
    case Spanish: return {{160, 150, 90, 130, 130}};
    case Italian: return {{160, 150, 130, 130, 130}};
    case Korean: return {{160, 150, 70, 140, 140}};
    // Serves English, Japanese, Chinese and Hindi.
    default: return {{180, 150, 70, 130, 130}};
    }
}

// The same scheme for the seven columns of the other list, with its own grouping: Dutch uses the
// default here, along with English and Hindi, while Chinese and Japanese have rows of their own.
RepairListWidths RepairListColumnWidths(int language)
{
    switch (Valid(language)) {
    case Brazil: return {{120, 100, 110, 120, 120, 110, 110}};
    case Chinese: return {{130, 100, 80, 120, 120, 100, 110}};
    case Japanese:
    case Korean: return {{130, 100, 80, 120, 120, 110, 110}};
    case German: return {{120, 100, 80, 110, 110, 120, 100}};
    case French: return {{120, 100, 70, 125, 110, 130, 100}};
    case Spanish: return {{120, 100, 80, 125, 110, 120, 110}};
    case Italian: return {{120, 70, 120, 110, 110, 120, 110}};
    default: return {{120, 100, 80, 120, 120, 110, 110}};
    }
}

// Width and height are the window's size at scale 1.0, like the numbers in the table. It can be
// called again for another language or scale, because each call sets sizes and positions outright
// and does not build on the earlier ones.
void ApplyGeometry(QWidget* root, const GeoTable& table, int width, int height, float scale)
{
    using repair::Scaled;
    root->setFixedSize(Scaled(width, scale), Scaled(height, scale));
    for (const GeoRow& r : table) {
        QWidget* w = FindInWindow(root, r.widget);
        // A row whose widget does not exist in this window is passed over, and the remaining rows
        // are still applied.
        if (!w)
            continue;
        // x and width are scaled separately, so after rounding a right edge may differ slightly
        // from the scaled sum of the two.
        w->setGeometry(Scaled(r.x, scale), Scaled(r.y, scale), Scaled(r.w, scale), Scaled(r.h, scale));
        // setGeometry keeps within the widget's minimum and maximum size, which an earlier call
        // has fixed to the old values. Setting the fixed size afterwards replaces those limits and
        // brings the widget to the new size.
        w->setFixedSize(Scaled(r.w, scale), Scaled(r.h, scale));
        w->move(Scaled(r.x, scale), Scaled(r.y, scale));
    }
}

} // namespace corvidane
