#pragma once
// Layout tables of the lab-service dialogs: for each interface language the
// dialog's size and every laid-out widget's rectangle in unscaled pixels.
// The frame multiplies each value by the UI scale factor and truncates it.
//
// A table is its dialog's base layout and a row for each group of
// languages, written as the numbers in which that group differs (see
// DialogGeometry::Patched): from the base layout, or From the row of a
// language written above when that says less. A dialog laid out like
// another is that dialog's table and the numbers that differ from it.
// The dialog is the size of its background frame (the first widget); the
// title strip is placed, every other widget (the background frame too) is
// also fixed to its size. Every language has exactly one row.
#include "recovery/ui/dialogs/DialogGeometry.h"

#include <initializer_list>

namespace LabTables {

using namespace DialogGeometry;

// A widget of a base layout: its name and rectangle.
struct Box {
    const char* objectName;
    int x, y, w, h;
};

template <size_t N> constexpr PatchedRow<N> BaseLayout(const Box (&boxes)[N])
{
    PatchedRow<N> row{};
    for (size_t i = 0; i < N; ++i) {
        const Box& b = boxes[i];
        const Fit fit = SameObjectName(b.objectName, "m_pTitleLabel") ? Fit::Place : Fit::PlaceAndFix;
        row.widgets[i] = {b.objectName, b.x, b.y, b.w, b.h, fit};
    }
    if (!SameObjectName(row.widgets[0].objectName, "m_pBackgroundFrame") || row.widgets[0].x || row.widgets[0].y)
        throw "a lab layout starts with its background frame at 0, 0";
    return row;
}

// The language whose row (written above) another row starts from.
struct From {
    uint16_t language;
};

// A row of a table: its languages, the row it starts from and its changes.
struct LanguageChanges {
    static constexpr size_t kMost = 12;
    uint16_t languages = 0;
    uint16_t from = 0; // 0: the base layout, or the other dialog's row of the same languages
    const char* changes[kMost] = {};
    size_t count = 0;

    constexpr LanguageChanges(uint16_t languages, std::initializer_list<const char*> list)
        : LanguageChanges(languages, From{0}, list)
    {
    }
    constexpr LanguageChanges(uint16_t languages, From start, std::initializer_list<const char*> list)
        : languages(languages), from(start.language)
    {
        if (list.size() > kMost)
            throw "more changes than a row holds";
        for (const char* change : list)
            changes[count++] = change;
    }
};

template <size_t N, size_t R> struct LabTable : DialogLayout {
    PatchedRow<N> rowWidgets[R] = {};
    LanguageLayout layouts[R] = {};

    // The rows point into the table itself.
    LabTable(const LabTable&) = delete;
    LabTable& operator=(const LabTable&) = delete;

    // A dialog's own table: its base layout and its rows.
    constexpr LabTable(const char* dialog, const PatchedRow<N>& base, const LanguageChanges (&rows)[R])
        : DialogLayout{dialog, layouts, R, true}
    {
        for (size_t i = 0; i < R; ++i)
            Fill(i, rows[i].from ? rowWidgets[IndexAbove(i, rows[i].from)] : base, rows[i]);
        CheckLanguages();
    }

    // A dialog laid out like another: each row starts from the other
    // dialog's row of its first language, takes `everyRow` and then its own
    // changes.
    template <size_t R2, size_t M>
    constexpr LabTable(const char* dialog, const LabTable<N, R2>& like, const char* const (&everyRow)[M],
                       const LanguageChanges (&rows)[R])
        : DialogLayout{dialog, layouts, R, true}
    {
        FillLike(like, everyRow, M, rows);
    }

    template <size_t R2>
    constexpr LabTable(const char* dialog, const LabTable<N, R2>& like, const LanguageChanges (&rows)[R])
        : DialogLayout{dialog, layouts, R, true}
    {
        FillLike(like, nullptr, 0, rows);
    }

    // The row that lists a language, else the first (as RowFor).
    constexpr size_t IndexOf(uint16_t language) const
    {
        for (size_t i = 0; i < R; ++i)
            if (layouts[i].languages & language)
                return i;
        return 0;
    }

private:
    constexpr size_t IndexAbove(size_t row, uint16_t language) const
    {
        for (size_t i = 0; i < row; ++i)
            if (layouts[i].languages & language)
                return i;
        throw "a row starts from a language not written above it";
    }

    constexpr void Fill(size_t i, const PatchedRow<N>& start, const LanguageChanges& row)
    {
        rowWidgets[i] = start;
        for (size_t c = 0; c < row.count; ++c)
            ApplyChange(rowWidgets[i], row.changes[c]);
        const WidgetRect& background = rowWidgets[i].widgets[0];
        if (background.x || background.y)
            throw "a lab layout starts with its background frame at 0, 0";
        layouts[i] = {row.languages, background.w, background.h, rowWidgets[i].widgets, N};
    }

    template <size_t R2>
    constexpr void FillLike(const LabTable<N, R2>& like, const char* const* everyRow, size_t everyCount,
                            const LanguageChanges (&rows)[R])
    {
        for (size_t i = 0; i < R; ++i) {
            if (rows[i].from)
                throw "a row of a dialog laid out like another starts from that dialog's row";
            const uint16_t first = uint16_t(rows[i].languages & -int(rows[i].languages));
            PatchedRow<N> start = like.rowWidgets[like.IndexOf(first)];
            for (size_t c = 0; c < everyCount; ++c)
                ApplyChange(start, everyRow[c]);
            Fill(i, start, rows[i]);
        }
        CheckLanguages();
    }

    constexpr void CheckLanguages() const
    {
        uint16_t seen = 0;
        for (size_t i = 0; i < R; ++i) {
            if (!layouts[i].languages || (seen & layouts[i].languages))
                throw "a row with no language, or a language in two rows";
            seen |= layouts[i].languages;
        }
        if (seen != kAllLanguages)
            throw "a language without a row";
    }
};

// clang-format off

// ---- Consultation offer at the program's end -----------------------------------
inline constexpr LabTable kLabConsultTable("LabConsultDlg", BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 604, 259}, {"PixmapLabel", 8, 30, 211, 217}, {"m_pTitleLabel", 0, 0, 625, 30},
    {"textEdit", 217, 30, 370, 132}, {"checkBox", 220, 165, 367, 21}, {"LearnMoreButton", 220, 202, 131, 26},
    {"CloseButton", 362, 202, 81, 26},
}), {
    {English | BrazilianPortuguese | Dutch, {}},
    {German, {"textEdit h154", "LearnMoreButton w150", "CloseButton x381"}},
    {French, {"textEdit h150", "checkBox y174 w401", "LearnMoreButton CloseButton y205"}},
    {Italian, {"textEdit h155", "checkBox y170"}},
    {Spanish, {"textEdit h152", "checkBox y172 w370", "LearnMoreButton CloseButton y206"}},
    {Japanese | Chinese | Korean, {"textEdit h120"}},
    {Hindi, {"textEdit h146", "checkBox y185", "LearnMoreButton y220 w150", "CloseButton x381 y220"}},
});

// The offer when the user gives up a result: Hindi keeps the base layout.
inline constexpr LabTable kLabConsultForDataTable("LabConsultDlgForData", kLabConsultTable, {
    {English | BrazilianPortuguese | Dutch | Hindi, {}},
    {German, {}}, {French, {}}, {Italian, {}}, {Spanish, {}},
    {Japanese | Chinese | Korean, {}},
});

// ---- Partner editions of the consultation offer ------------------------------------
// The text, then the free consultation number, the web request line and the
// two buttons; the partner service offer has the same strip.
inline constexpr auto kPartnerLayout = BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 550, 254}, {"PixmapLabel", 16, 70, 72, 100}, {"m_pTitleLabel", 0, 0, 550, 30},
    {"TopDescLabel", 94, 50, 450, 90}, {"FreeConsultNoLabel", 94, 146, 171, 21},
    {"LeftWebRequestLabel", 94, 170, 85, 21}, {"WebRequestFormBtn", 175, 171, 117, 20},
    {"RightWebRequestLabel", 300, 170, 45, 21}, {"CallUsNoLabel", 340, 170, 161, 21},
    {"OutsideUSButton", 95, 210, 360, 20}, {"CloseButton", 452, 210, 91, 20},
});

inline constexpr LabTable kLabConsultQuenleyTable("LabConsultDlgQuenley", kPartnerLayout, {
    {English | Chinese | Korean, {}},
    {German, {"m_pBackgroundFrame w570 h285", "FreeConsultNoLabel RightWebRequestLabel w300", "CallUsNoLabel x94 y191",
              "OutsideUSButton y220 w470", "CloseButton x473 y250"}},
    {French, {"m_pBackgroundFrame w640 h285", "TopDescLabel OutsideUSButton w540", "FreeConsultNoLabel w300",
              "RightWebRequestLabel w75", "CallUsNoLabel x380", "CloseButton x543 y250"}},
    {Italian, {"m_pBackgroundFrame w570", "FreeConsultNoLabel w250", "WebRequestFormBtn x155",
               "RightWebRequestLabel x280 w150", "CallUsNoLabel x420"}},
    {Spanish, {"m_pBackgroundFrame w580 h285", "TopDescLabel w470", "WebRequestFormBtn x160 w180",
               "RightWebRequestLabel x340 w100", "CallUsNoLabel x400", "OutsideUSButton w480", "CloseButton x483 y250"}},
    {Japanese, {"RightWebRequestLabel h30", "CallUsNoLabel x355", "CloseButton x462 w81"}},
    {BrazilianPortuguese, {"FreeConsultNoLabel y140 h30", "RightWebRequestLabel w100", "CallUsNoLabel x385 w140",
                           "CloseButton x462 w70"}},
    {Dutch, {"WebRequestFormBtn x160 w137"}},
    {Hindi, From{BrazilianPortuguese}, {"FreeConsultNoLabel y142", "WebRequestFormBtn x160 w135"}},
});

inline constexpr LabTable kLabConsultForDataQuenleyTable("LabConsultDlgForDataQuenley", kLabConsultQuenleyTable, {
    {English | Chinese | Korean, {}},
    {German, {}}, {French, {}}, {Italian, {}}, {Spanish, {}},
    {Japanese, {"RightWebRequestLabel h26", "CallUsNoLabel x345"}},
    {BrazilianPortuguese, {"CloseButton x460"}},
    {Dutch, {}},
    {Hindi, {"CloseButton w91"}},
});

// ---- Lab service offer ---------------------------------------------------------------
inline constexpr LabTable kLabServiceTable("LabServiceDlg", BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 604, 259}, {"PixmapLabel", 8, 30, 211, 217}, {"label_Msg", 220, 46, 365, 77},
    {"ServiceCountryLabel", 220, 125, 365, 60}, {"GoToLabButton", 220, 194, 145, 26},
    {"CancelButton", 376, 194, 75, 26}, {"m_pTitleLabel", 0, 0, 602, 30},
}), {
    {English, {}},
    {German, {"label_Msg h92", "ServiceCountryLabel y140 h70", "GoToLabButton y204 w170", "CancelButton x400 y204"}},
    {French, {"label_Msg y36 h92", "ServiceCountryLabel y140 h65", "GoToLabButton y200 w230", "CancelButton x460 y200"}},
    {Italian, {"ServiceCountryLabel y127 h52", "GoToLabButton w185", "CancelButton x416"}},
    {Spanish, {"label_Msg y32 h90", "ServiceCountryLabel y127 h50", "GoToLabButton w170", "CancelButton x400"}},
    {Japanese, {"ServiceCountryLabel y127 h52"}},
    {Chinese, {"ServiceCountryLabel y127 h47"}},
    {Korean, {"label_Msg y38 h90", "ServiceCountryLabel y127 h52", "GoToLabButton w243", "CancelButton x478"}},
    {BrazilianPortuguese, {"PixmapLabel y40", "label_Msg y30 h100", "ServiceCountryLabel y127 h70",
                           "GoToLabButton w210", "CancelButton x440"}},
    {Dutch, {"ServiceCountryLabel y127 h50"}},
    {Hindi, {"ServiceCountryLabel y127"}},
});

// The partner edition: another picture and text, and a wider title strip.
inline constexpr LabTable kLabServiceQuenleyTable("LabServiceDlgQuenley", Patched(kPartnerLayout, {
    "m_pTitleLabel w570", "PixmapLabel x10 y50 w71 h67", "TopDescLabel y35 h110",
}), {
    {English | Korean, {}},
    {German, {"m_pBackgroundFrame w570 h285", "TopDescLabel w470", "FreeConsultNoLabel RightWebRequestLabel w300",
              "CallUsNoLabel x94 y191", "OutsideUSButton x94 y220 w470", "CloseButton x473 y250"}},
    {French, {"m_pBackgroundFrame w640 h285", "TopDescLabel OutsideUSButton w540", "FreeConsultNoLabel w300",
              "RightWebRequestLabel w75", "CallUsNoLabel x380", "CloseButton x542 y250"}},
    {Italian, {"m_pBackgroundFrame w600", "TopDescLabel w500 h105", "FreeConsultNoLabel w250", "WebRequestFormBtn x155",
               "RightWebRequestLabel x280 w150", "CallUsNoLabel x420", "OutsideUSButton x94", "CloseButton x490"}},
    {Spanish, From{French}, {"WebRequestFormBtn x160 w180", "RightWebRequestLabel x340", "CallUsNoLabel x400"}},
    {Japanese, {"RightWebRequestLabel w51 h30", "CallUsNoLabel x355", "CloseButton x462 w81"}},
    {Chinese, {"RightWebRequestLabel w51", "CallUsNoLabel x349"}},
    {BrazilianPortuguese, {"m_pBackgroundFrame w570 h285", "TopDescLabel y31 w470 h120",
                           "FreeConsultNoLabel RightWebRequestLabel w300", "CallUsNoLabel x385 w140",
                           "CloseButton x462 w70"}},
    {Dutch, {"WebRequestFormBtn x160 w137"}},
    {Hindi, {"FreeConsultNoLabel y142 h30", "WebRequestFormBtn x160 w135", "RightWebRequestLabel w100",
             "CallUsNoLabel x385 w140", "CloseButton x462 w70"}},
});

// The RAID partner edition: the title strip 550 wide but in Brazilian Portuguese.
inline constexpr LabTable kLabServiceForRAIDQuenleyTable("LabServiceDlgForRAIDQuenley", kLabServiceQuenleyTable,
    {"m_pTitleLabel w550"}, {
    {English | Korean, {}},
    {German, {}}, {French, {}}, {Italian, {}}, {Spanish, {}}, {Japanese, {}}, {Chinese, {}},
    {BrazilianPortuguese, {"m_pTitleLabel w570"}},
    {Dutch, {}}, {Hindi, {}},
});

// ---- RAID lab service offer --------------------------------------------------------------
inline constexpr LabTable kLabServiceForRAIDTable("LabServiceDlgForRAID", BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 604, 259}, {"PixmapLabel", 8, 30, 211, 217}, {"TopDescLabel", 220, 46, 365, 82},
    {"ServiceCountryLabel", 220, 132, 365, 70}, {"GoToLabButton", 220, 204, 145, 26},
    {"CancelButton", 376, 204, 75, 26}, {"m_pTitleLabel", 0, 0, 604, 30},
}), {
    {English, {}},
    {German | French, {"m_pBackgroundFrame w624", "TopDescLabel y36 w385 h90", "ServiceCountryLabel y130 w385 h64"}},
    {Italian, {"m_pBackgroundFrame w624", "TopDescLabel y36 w385 h80", "ServiceCountryLabel y120 w385 h64",
               "GoToLabButton y194 w185", "CancelButton x416 y194"}},
    {Spanish, From{German}, {"GoToLabButton w275", "CancelButton x500"}},
    {Japanese, {"TopDescLabel h77", "ServiceCountryLabel y127 h52", "GoToLabButton CancelButton y194"}},
    {Chinese, From{Japanese}, {"ServiceCountryLabel h47"}},
    {Korean, From{Japanese}, {"GoToLabButton w243", "CancelButton x478"}},
    {BrazilianPortuguese, {"GoToLabButton w210", "CancelButton x440"}},
    {Dutch, {"m_pBackgroundFrame w624", "TopDescLabel y36 w385 h80", "ServiceCountryLabel y110 w385 h64",
             "GoToLabButton CancelButton y194"}},
    {Hindi, From{Japanese}, {"ServiceCountryLabel h50"}},
});

// ---- Bad-sector warning with the lab offer ------------------------------------------------
inline constexpr LabTable kLabBadSectorTable("LabConsultDlgForBadSectorData", BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 735, 257}, {"m_pTitleLabel", 0, 0, 625, 30}, {"LabBigPixmapLabel", 8, 30, 211, 217},
    {"TopDescLabel", 222, 37, 487, 100}, {"GoToLabButton", 222, 145, 145, 29}, {"OrLabel", 373, 150, 17, 18},
    {"PhoneLabel", 397, 150, 17, 20}, {"PhoneNoLabel", 418, 148, 157, 20}, {"LineLabel", 221, 186, 490, 1},
    {"RiskLabel", 336, 204, 138, 18}, {"ContinueBtn", 480, 201, 111, 26}, {"AbortBtn", 599, 201, 111, 26},
}), {
    {English | BrazilianPortuguese | Dutch | Hindi, {}},
    {German, {"m_pBackgroundFrame h267", "TopDescLabel y34 h120", "GoToLabButton y160", "OrLabel y165 w32",
              "PhoneLabel x412 y165", "PhoneNoLabel x428 y163", "LineLabel y201", "RiskLabel x275 y218 w129",
              "ContinueBtn x402 y214 w150", "AbortBtn x561 y214 w155"}},
    {French, {"TopDescLabel y32 h126", "GoToLabButton y160 w220", "OrLabel x448 y164", "PhoneLabel x472 y164",
              "PhoneNoLabel x493 y162", "LineLabel y196", "RiskLabel x285 y215 w150", "ContinueBtn x442 y211 w123",
              "AbortBtn x571 y211 w139"}},
    {Italian, {"TopDescLabel y38 h105", "GoToLabButton y147", "OrLabel PhoneLabel y152", "PhoneNoLabel y150",
               "LineLabel y192", "RiskLabel x322 y210 w129", "ContinueBtn x447 y206 w125", "AbortBtn x578 y206 w134"}},
    {Spanish, {"TopDescLabel y35 h105", "GoToLabButton w225", "OrLabel x456 y151", "PhoneLabel x477 y151",
               "PhoneNoLabel x498 y149", "RiskLabel x337 y205 w129 h22", "ContinueBtn x472 w120"}},
    {Chinese, {"TopDescLabel y46 h93", "GoToLabButton y141", "OrLabel PhoneLabel y146", "PhoneNoLabel y144"}},
    {Japanese, From{Chinese}, {"OrLabel w22", "PhoneLabel x400"}},
    {Korean, {"TopDescLabel y46 h93", "GoToLabButton y141 w225", "OrLabel x453 y146 w35", "PhoneLabel x487 y146",
              "PhoneNoLabel x502 y144", "RiskLabel x282 y205 w189"}},
});

// ---- Partner edition of the bad-sector warning (every language) ----------------------------
inline constexpr LabTable kLabBadSectorQuenleyTable("LabConsultDlgForBadSectorDataQuenley", BaseLayout({
    {"m_pBackgroundFrame", 0, 0, 660, 285}, {"m_pTitleLabel", 0, 0, 660, 30}, {"PixmapLabel", 16, 70, 72, 100},
    {"TopDescLabel", 94, 45, 560, 105}, {"FreeConsultNoLabel", 94, 146, 300, 21},
    {"LeftWebRequestLabel", 94, 170, 85, 21}, {"WebRequestFormBtn", 175, 171, 130, 20},
    {"RightWebRequestLabel", 350, 166, 85, 30}, {"CallUsNoLabel", 400, 172, 161, 21},
    {"OutsideUSButton", 95, 210, 540, 20}, {"AbortBtn", 360, 244, 149, 20}, {"ContinueBtn", 510, 244, 125, 20},
}), {
    {kAllLanguages, {}},
});
// clang-format on

// Every lab table, for the layout test.
inline constexpr const DialogLayout* kAllLabTables[] = {
    &kLabConsultTable,        &kLabConsultForDataTable,        &kLabConsultQuenleyTable,
    &kLabConsultForDataQuenleyTable, &kLabServiceTable,        &kLabServiceQuenleyTable,
    &kLabServiceForRAIDQuenleyTable, &kLabServiceForRAIDTable, &kLabBadSectorTable,
    &kLabBadSectorQuenleyTable,
};

} // namespace LabTables
