#pragma once
// Layout tables of the program's dialogs: widget rectangles in unscaled
// pixels, one row per group of interface languages. FramelessDialog applies a
// row at the UI scale factor (each value times the factor, truncated toward
// zero). The first row of every table holds English and is the fallback.
#include <cstddef>
#include <cstdint>

namespace DialogGeometry {

// Interface languages, in the order the language bytes of GlobalApp are tested.
enum Language : uint16_t {
    English = 1u << 0,
    German = 1u << 1,
    French = 1u << 2,
    Italian = 1u << 3,
    Spanish = 1u << 4,
    Japanese = 1u << 5,
    Chinese = 1u << 6,
    Korean = 1u << 7,
    Dutch = 1u << 8,
    BrazilianPortuguese = 1u << 9,
    Hindi = 1u << 10,
};
constexpr uint16_t kEuropeanLong = German | French | Italian | Spanish;
constexpr uint16_t kAllLanguages = 0x07FF;

// How a rectangle is applied to its widget.
enum class Fit : uint8_t {
    Place,         // setGeometry only
    PlaceAndFix,   // setGeometry, then fixed to that size (buttons, pictures, sized text areas)
    FixedSizeOnly, // fixed size; a layout places the widget
};

struct WidgetRect {
    const char* objectName;
    int x, y, w, h;
    Fit fit;
};

struct LanguageLayout {
    uint16_t languages;
    int width, height;
    const WidgetRect* widgets;
    size_t widgetCount;
};

struct DialogLayout {
    const char* dialog; // class name, used by tests and the gallery
    const LanguageLayout* rows;
    size_t rowCount;
    bool scaled; // false: plain pixels whatever the UI scale factor
};

template <size_t N>
constexpr LanguageLayout Row(uint16_t languages, int width, int height, const WidgetRect (&widgets)[N])
{
    return {languages, width, height, widgets, N};
}

// A row written as another row but for the numbers that differ. Each change
// is a string: the names of one widget or of several that move together,
// then the values they take, a letter x, y, w or h and the number:
//     "textEdit h154", "checkBox y174 w401", "LearnMoreButton CloseButton y205"
// Every widget keeps its place in the list and the values a change does not
// give; later changes win. A change naming a widget the row does not have,
// giving no value or a malformed one does not compile (when the row is a
// constant; otherwise it throws).
template <size_t N> struct PatchedRow {
    WidgetRect widgets[N];
};

constexpr bool SameObjectName(const char* a, const char* b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr bool IsValueToken(const char* token)
{
    return (*token == 'x' || *token == 'y' || *token == 'w' || *token == 'h') && token[1] >= '0' && token[1] <= '9';
}

// Whether the token of `length` characters is the whole of `name`.
constexpr bool TokenNames(const char* token, size_t length, const char* name)
{
    for (size_t i = 0; i < length; ++i)
        if (name[i] != token[i])
            return false;
    return name[length] == '\0';
}

// The next token of a space-separated text at p: its start, with p moved
// to its end; null at the end of the text.
constexpr const char* NextToken(const char*& p)
{
    while (*p == ' ')
        ++p;
    if (!*p)
        return nullptr;
    const char* token = p;
    while (*p && *p != ' ')
        ++p;
    return token;
}

template <size_t N> constexpr void ApplyChange(PatchedRow<N>& row, const char* change)
{
    constexpr int kKeep = -1;
    int values[4] = {kKeep, kKeep, kKeep, kKeep}; // x, y, w, h
    size_t names = 0;
    bool hasValue = false;
    // First the values, so that every named widget takes all of them.
    const char* p = change;
    for (const char* token = NextToken(p); token; token = NextToken(p)) {
        if (!IsValueToken(token)) {
            if (hasValue)
                throw "a widget name after the values";
            ++names;
            continue;
        }
        int value = 0;
        for (const char* d = token + 1; d < p; ++d) {
            if (*d < '0' || *d > '9')
                throw "a value that is not a number";
            value = value * 10 + (*d - '0');
        }
        const char letter = *token;
        values[letter == 'x' ? 0 : letter == 'y' ? 1 : letter == 'w' ? 2 : 3] = value;
        hasValue = true;
    }
    if (!names || !hasValue)
        throw "a change names no widget or gives no value";
    p = change;
    for (const char* token = NextToken(p); token && !IsValueToken(token); token = NextToken(p)) {
        size_t i = 0;
        while (i < N && !TokenNames(token, size_t(p - token), row.widgets[i].objectName))
            ++i;
        if (i == N)
            throw "a change names a widget the row does not have";
        WidgetRect& r = row.widgets[i];
        int* fields[4] = {&r.x, &r.y, &r.w, &r.h};
        for (int f = 0; f < 4; ++f)
            if (values[f] != kKeep)
                *fields[f] = values[f];
    }
}

template <size_t N, size_t M>
constexpr PatchedRow<N> Patched(const PatchedRow<N>& base, const char* const (&changes)[M])
{
    PatchedRow<N> row = base;
    for (size_t c = 0; c < M; ++c)
        ApplyChange(row, changes[c]);
    return row;
}

template <size_t N>
constexpr DialogLayout Table(const char* dialog, const LanguageLayout (&rows)[N], bool scaled = true)
{
    return {dialog, rows, N, scaled};
}

// The row for a language: the first that lists it, else the first row.
constexpr const LanguageLayout& RowFor(const DialogLayout& table, uint16_t language)
{
    for (size_t i = 0; i < table.rowCount; ++i)
        if (table.rows[i].languages & language)
            return table.rows[i];
    return table.rows[0];
}

// ---- General question box ---------------------------------------------------
// Icon (18, 50, 64, 64), text area at x 90, button strip at x 0, 40 high,
// buttons 20 high with Yes and No 103 wide; the strip layout places them.
#define AG_MESSAGE_ROW(w, h, textY, textW, textH, proceedW, cancelW, stripY)                                   \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, w, h, Fit::Place}, {"m_pTitleLabel", 0, 0, w, 30, Fit::Place},           \
            {"textEdit", 90, textY, textW, textH, Fit::Place}, {"frame", 0, stripY, w, 40, Fit::Place},        \
            {"PixmapLabel", 18, 50, 64, 64, Fit::PlaceAndFix},                                                 \
            {"ProceedButton", 0, 0, proceedW, 20, Fit::FixedSizeOnly},                                         \
            {"YesButton", 0, 0, 103, 20, Fit::FixedSizeOnly}, {"NoButton", 0, 0, 103, 20, Fit::FixedSizeOnly}, \
        {                                                                                                      \
            "CancelButton", 0, 0, cancelW, 20, Fit::FixedSizeOnly                                              \
        }                                                                                                      \
    }
inline constexpr WidgetRect kMessageEnglish[] = AG_MESSAGE_ROW(470, 203, 36, 375, 125, 122, 103, 163);
inline constexpr WidgetRect kMessageGerman[] = AG_MESSAGE_ROW(480, 220, 26, 379, 140, 161, 113, 180);
inline constexpr WidgetRect kMessageFrench[] = AG_MESSAGE_ROW(480, 220, 26, 379, 140, 185, 160, 180);
inline constexpr WidgetRect kMessageItalian[] = AG_MESSAGE_ROW(480, 220, 26, 379, 140, 161, 145, 180);
inline constexpr WidgetRect kMessageSpanish[] = AG_MESSAGE_ROW(480, 220, 26, 379, 140, 185, 141, 180);
inline constexpr WidgetRect kMessageChinese[] = AG_MESSAGE_ROW(470, 203, 26, 375, 135, 122, 103, 163);
inline constexpr WidgetRect kMessageJapanese[] = AG_MESSAGE_ROW(470, 203, 26, 375, 135, 150, 130, 163);
inline constexpr WidgetRect kMessageKorean[] = AG_MESSAGE_ROW(470, 203, 26, 375, 140, 122, 123, 163);
inline constexpr WidgetRect kMessageDutchHindi[] = AG_MESSAGE_ROW(470, 203, 26, 375, 140, 122, 103, 163);
inline constexpr WidgetRect kMessageBrazilian[] = AG_MESSAGE_ROW(470, 203, 26, 375, 140, 122, 113, 163);
#undef AG_MESSAGE_ROW
inline constexpr LanguageLayout kMessageRows[] = {
    Row(English, 470, 203, kMessageEnglish),     Row(German, 480, 220, kMessageGerman),
    Row(French, 480, 220, kMessageFrench),       Row(Italian, 480, 220, kMessageItalian),
    Row(Spanish, 480, 220, kMessageSpanish),     Row(Chinese, 470, 203, kMessageChinese),
    Row(Japanese, 470, 203, kMessageJapanese),   Row(Korean, 470, 203, kMessageKorean),
    Row(Dutch | Hindi, 470, 203, kMessageDutchHindi), Row(BrazilianPortuguese, 470, 203, kMessageBrazilian),
};
inline constexpr DialogLayout kExtendedMessageDlg = Table("ExtendedMessageDlg", kMessageRows);

// ---- Medium information box ---------------------------------------------------
inline constexpr WidgetRect kMediumShort[] = {
    {"m_pBackgroundFrame", 0, 0, 470, 203, Fit::Place}, {"m_pTitleLabel", 0, 0, 470, 30, Fit::Place},
    {"textEdit", 90, 36, 365, 125, Fit::PlaceAndFix},   {"frame", 5, 163, 470, 40, Fit::Place},
    {"PixmapLabel", 18, 50, 64, 64, Fit::PlaceAndFix},  {"OkButton", 0, 0, 103, 20, Fit::FixedSizeOnly},
};
inline constexpr WidgetRect kMediumLong[] = {
    {"m_pBackgroundFrame", 0, 0, 480, 220, Fit::Place}, {"m_pTitleLabel", 0, 0, 480, 30, Fit::Place},
    {"textEdit", 90, 36, 379, 136, Fit::PlaceAndFix},   {"frame", 5, 179, 475, 40, Fit::Place},
    {"PixmapLabel", 18, 50, 64, 64, Fit::PlaceAndFix},  {"OkButton", 0, 0, 103, 20, Fit::FixedSizeOnly},
};
inline constexpr LanguageLayout kMediumRows[] = {
    Row(kAllLanguages & ~kEuropeanLong, 470, 203, kMediumShort),
    Row(kEuropeanLong, 480, 220, kMediumLong),
};
inline constexpr DialogLayout kExtendedMediumMessageDlg = Table("ExtendedMediumMessageDlg", kMediumRows);

// ---- Small information box (every language) -----------------------------------
// The strip reaches past the right edge; it is transparent. The details
// button sits left of OK at the same scale.
inline constexpr WidgetRect kSmallAll[] = {
    {"m_pBackgroundFrame", 0, 0, 402, 177, Fit::Place}, {"m_pTitleLabel", 0, 0, 402, 30, Fit::Place},
    {"PixmapLabel", 18, 45, 64, 64, Fit::PlaceAndFix},  {"frame", 5, 138, 492, 40, Fit::Place},
    {"OkButton", 286, 9, 103, 20, Fit::PlaceAndFix},    {"textEdit", 90, 36, 304, 100, Fit::Place},
    {"ViewDetailsButton", 176, 9, 103, 20, Fit::PlaceAndFix},
};
inline constexpr LanguageLayout kSmallRows[] = {Row(kAllLanguages, 402, 177, kSmallAll)};
inline constexpr DialogLayout kExtendedSmallMessageDlg = Table("ExtendedSmallMessageDlg", kSmallRows);

// ---- Low-memory warning and its follow-up ------------------------------------
// The button bar keeps its form's maximum size 492 x 40; its grid layout
// places the buttons at the right.
#define AG_MEMORY_ROW(textY, textH, abortW)                                                                \
    {                                                                                                      \
        {"m_pBackgroundFrame", 0, 0, 465, 203, Fit::Place}, {"m_pTitleLabel", 0, 0, 465, 30, Fit::Place},  \
            {"PixmapLabel", 18, 46, 64, 64, Fit::PlaceAndFix}, {"frame", 0, 166, 465, 32, Fit::Place},     \
            {"TopDescLabel", 96, textY, 360, textH, Fit::Place},                                           \
            {"ContinueAnywayBtn", 0, 0, 105, 20, Fit::FixedSizeOnly},                                      \
        {                                                                                                  \
            "AbortImmediatelyBtn", 0, 0, abortW, 20, Fit::FixedSizeOnly                                    \
        }                                                                                                  \
    }
inline constexpr WidgetRect kMemoryEnglish[] = AG_MEMORY_ROW(46, 110, 105);
inline constexpr WidgetRect kMemoryGerman[] = AG_MEMORY_ROW(36, 120, 165);
inline constexpr WidgetRect kMemoryFrenchItalian[] = AG_MEMORY_ROW(36, 120, 160);
inline constexpr WidgetRect kMemorySpanishJapanese[] = AG_MEMORY_ROW(36, 120, 125);
inline constexpr WidgetRect kMemoryBrazilian[] = AG_MEMORY_ROW(36, 120, 115);
inline constexpr WidgetRect kMemoryOther[] = AG_MEMORY_ROW(36, 120, 105);
#undef AG_MEMORY_ROW
inline constexpr LanguageLayout kMemoryRows[] = {
    Row(English, 465, 203, kMemoryEnglish),
    Row(German, 465, 203, kMemoryGerman),
    Row(French | Italian, 465, 203, kMemoryFrenchItalian),
    Row(Spanish | Japanese, 465, 203, kMemorySpanishJapanese),
    Row(BrazilianPortuguese, 465, 203, kMemoryBrazilian),
    Row(Chinese | Korean | Dutch | Hindi, 465, 203, kMemoryOther),
};
inline constexpr DialogLayout kMemoryWarning = Table("MemoryWarning", kMemoryRows);

// The follow-up's OK button keeps its unscaled form size (set by the dialog).
#define AG_MEMORY_CONFIRM_ROW(textY, textH)                                                                \
    {                                                                                                      \
        {"m_pBackgroundFrame", 0, 0, 465, 203, Fit::Place}, {"m_pTitleLabel", 0, 0, 465, 30, Fit::Place},  \
            {"PixmapLabel", 18, 46, 64, 64, Fit::Place}, {"frame", 0, 166, 465, 32, Fit::Place},           \
        {                                                                                                  \
            "TopDescLabel", 96, textY, 360, textH, Fit::Place                                              \
        }                                                                                                  \
    }
inline constexpr WidgetRect kMemoryConfirmEnglish[] = AG_MEMORY_CONFIRM_ROW(46, 95);
inline constexpr WidgetRect kMemoryConfirmOther[] = AG_MEMORY_CONFIRM_ROW(36, 120);
#undef AG_MEMORY_CONFIRM_ROW
inline constexpr LanguageLayout kMemoryConfirmRows[] = {
    Row(English, 465, 203, kMemoryConfirmEnglish),
    Row(kAllLanguages & ~English, 465, 203, kMemoryConfirmOther),
};
inline constexpr DialogLayout kMemoryWarnConfirm = Table("MemoryWarnConfirm", kMemoryConfirmRows);

// ---- Physical-disk scan question ------------------------------------------------
// The title strip stays 540 wide in the large row.
#define AG_RAW_ROW(w, h, buttonX, buttonY, textW, textH)                                                  \
    {                                                                                                     \
        {"m_pBackgroundFrame", 0, 0, w, h, Fit::Place}, {"m_pTitleLabel", 0, 0, 540, 30, Fit::Place},     \
            {"CancelButton", buttonX, buttonY, 110, 20, Fit::Place},                                      \
            {"ProceedButton", buttonX + 123, buttonY, 110, 20, Fit::Place},                               \
            {"PixmapLabel", 20, 50, 72, 72, Fit::PlaceAndFix},                                            \
        {                                                                                                 \
            "label", 96, 40, textW, textH, Fit::Place                                                     \
        }                                                                                                 \
    }
inline constexpr WidgetRect kRawRecoverySmall[] = AG_RAW_ROW(540, 240, 270, 200, 420, 151);
inline constexpr WidgetRect kRawRecoveryLarge[] = AG_RAW_ROW(550, 260, 290, 220, 430, 171);
#undef AG_RAW_ROW
inline constexpr LanguageLayout kRawRecoveryRows[] = {
    Row(English | Chinese | Japanese | Korean, 540, 240, kRawRecoverySmall),
    Row(kEuropeanLong | Dutch | BrazilianPortuguese | Hindi, 550, 260, kRawRecoveryLarge),
};
inline constexpr DialogLayout kRawRecoveryMessage = Table("RawRecoveryMessage", kRawRecoveryRows);

// ---- Large-file preview question (every language) -----------------------------------
inline constexpr WidgetRect kFullVersionAll[] = {
    {"m_pBackgroundFrame", 0, 0, 464, 220, Fit::Place}, {"CancelButton", 220, 180, 103, 20, Fit::Place},
    {"ProceedButton", 340, 180, 103, 20, Fit::Place},   {"MessageCheck", 90, 143, 351, 21, Fit::Place},
    {"PixmapLabel", 18, 49, 70, 70, Fit::PlaceAndFix},  {"label", 93, 47, 351, 91, Fit::Place},
    {"m_pTitleLabel", 0, 0, 462, 30, Fit::Place},
};
inline constexpr LanguageLayout kFullVersionRows[] = {Row(kAllLanguages, 464, 220, kFullVersionAll)};
inline constexpr DialogLayout kFullVersionDlg = Table("FullVersionDlg", kFullVersionRows);

// ---- Deep Scan switch popup (scaled like the others: its text grows with the font) --
#define AG_DEEP_SCAN_ROW(detailsH)                                                                            \
    {                                                                                                         \
        {"m_pBackgroundFrame", 0, 0, 410, 170, Fit::Place}, {"DetailsLabel", 82, 44, 311, detailsH, Fit::Place}, \
            {"ProgressLabel", 40, 64, 36, 36, Fit::Place},                                                    \
        {                                                                                                     \
            "m_pTitleLabel", 0, 0, 410, 30, Fit::Place                                                        \
        }                                                                                                     \
    }
inline constexpr WidgetRect kDeepScanJapanese[] = AG_DEEP_SCAN_ROW(90);
inline constexpr WidgetRect kDeepScanOther[] = AG_DEEP_SCAN_ROW(81);
#undef AG_DEEP_SCAN_ROW
inline constexpr LanguageLayout kDeepScanRows[] = {
    Row(kAllLanguages & ~Japanese, 410, 170, kDeepScanOther),
    Row(Japanese, 410, 170, kDeepScanJapanese),
};
inline constexpr DialogLayout kSwitchToDeepScanDialog = Table("SwitchToDeepScanDialog", kDeepScanRows);

// ---- Image created notice (every language) -------------------------------------
inline constexpr WidgetRect kImageCreatedAll[] = {
    {"m_pBackgroundFrame", 0, 0, 410, 177, Fit::Place}, {"frame", 1, 138, 409, 40, Fit::Place},
    {"OkButton", 312, 9, 80, 20, Fit::PlaceAndFix},     {"label", 20, 44, 64, 64, Fit::PlaceAndFix},
    {"textEdit", 95, 36, 304, 100, Fit::Place},         {"m_pTitleLabel", 0, 0, 410, 30, Fit::Place},
};
inline constexpr LanguageLayout kImageCreatedRows[] = {Row(kAllLanguages, 410, 177, kImageCreatedAll)};
inline constexpr DialogLayout kImageCreatedMessageDlg = Table("ImageCreatedMessageDlg", kImageCreatedRows);

// ---- Data saved message ------------------------------------------------------------
// Only the widths of the two link buttons differ by language; the frame's
// grid places the labels and links.
#define AG_SAVED_ROW(dataW, hashW)                                                                              \
    {                                                                                                           \
        {"m_pBackgroundFrame", 0, 0, 445, 193, Fit::Place}, {"m_pTitleLabel", 0, 0, 445, 30, Fit::Place},      \
            {"frame", 90, 31, 348, 123, Fit::Place}, {"OkButton", 354, 164, 81, 20, Fit::PlaceAndFix},          \
            {"PixmapLabel", 15, 52, 70, 70, Fit::PlaceAndFix},                                                  \
            {"DataRecoveryDescLabel", 0, 0, 341, 36, Fit::FixedSizeOnly},                                       \
            {"HashDescLabel", 0, 0, 339, 36, Fit::FixedSizeOnly},                                               \
            {"RecoverDataClickButton", 0, 0, dataW, 23, Fit::FixedSizeOnly},                                    \
        {                                                                                                       \
            "HashClickButton", 0, 0, hashW, 23, Fit::FixedSizeOnly                                              \
        }                                                                                                       \
    }
inline constexpr WidgetRect kSavedEnglish[] = AG_SAVED_ROW(81, 81);
inline constexpr WidgetRect kSavedGerman[] = AG_SAVED_ROW(111, 100);
inline constexpr WidgetRect kSavedFrench[] = AG_SAVED_ROW(131, 90);
inline constexpr WidgetRect kSavedItalian[] = AG_SAVED_ROW(111, 140);
inline constexpr WidgetRect kSavedJapanese[] = AG_SAVED_ROW(91, 90);
inline constexpr WidgetRect kSavedKoreanBrazilian[] = AG_SAVED_ROW(91, 81);
inline constexpr WidgetRect kSavedDutch[] = AG_SAVED_ROW(101, 120);
inline constexpr WidgetRect kSavedHindi[] = AG_SAVED_ROW(66, 81);
#undef AG_SAVED_ROW
inline constexpr LanguageLayout kSavedRows[] = {
    Row(English | Spanish | Chinese, 445, 193, kSavedEnglish),
    Row(German, 445, 193, kSavedGerman),
    Row(French, 445, 193, kSavedFrench),
    Row(Italian, 445, 193, kSavedItalian),
    Row(Japanese, 445, 193, kSavedJapanese),
    Row(Korean | BrazilianPortuguese, 445, 193, kSavedKoreanBrazilian),
    Row(Dutch, 445, 193, kSavedDutch),
    Row(Hindi, 445, 193, kSavedHindi),
};
inline constexpr DialogLayout kSaveMessageWdgt = Table("SaveMessageWdgt", kSavedRows);

// ---- About box ---------------------------------------------------------------------
// The picture and the panel sit on the face; the texts and buttons inside
// the panel ("frame"). Only the widths of the copyright line, the two
// headings, the support link and the buttons (and Close's place) differ.
// The panel reaches the right edge of the box (344 wide), so that the
// copyright line, 320 or 330 wide from x 24, is not cut off; the one-line
// texts are 17 high, the height of a Roboto 10 pt line. The system's name
// and version reach to 8 pixels before the panel's edge, room for a name
// such as "Debian GNU/Linux 12 (bookworm)".
#define AG_ABOUT_ROW(copyW, productW, systemW, supportW, licenceW, closeX, closeW)                           \
    {                                                                                                         \
        {"m_pBackgroundFrame", 0, 0, 526, 360, Fit::Place}, {"m_pTitleLabel", 0, 0, 526, 30, Fit::Place},    \
            {"LabelPixmap", 10, 43, 169, 276, Fit::Place}, {"frame", 182, 32, 344, 321, Fit::Place},          \
            {"label_18", 24, 15, 251, 20, Fit::Place}, {"label_6", 24, 111, 100, 17, Fit::Place},             \
            {"label_17", 130, 111, 169, 17, Fit::Place}, {"label_22", 24, 176, 100, 17, Fit::Place},          \
            {"OSLabel", 130, 177, 206, 17, Fit::Place}, {"label_15", 24, 197, 100, 17, Fit::Place},           \
            {"VersionLabel", 130, 197, 206, 17, Fit::Place},                                                  \
            {"label_12", 24, 35, copyW, 30, Fit::PlaceAndFix}, {"label_20", 24, 72, productW, 17, Fit::Place}, \
            {"label_16", 24, 157, systemW, 17, Fit::Place}, {"SupportBtn", 24, 225, supportW, 32, Fit::Place}, \
            {"LicenseButton", 24, 270, licenceW, 20, Fit::Place},                                             \
        {                                                                                                     \
            "CloseButton", closeX, 270, closeW, 20, Fit::Place                                                \
        }                                                                                                     \
    }
inline constexpr WidgetRect kAboutEnglish[] = AG_ABOUT_ROW(320, 135, 128, 130, 180, 210, 90);
inline constexpr WidgetRect kAboutGerman[] = AG_ABOUT_ROW(320, 135, 140, 145, 170, 210, 103);
inline constexpr WidgetRect kAboutFrench[] = AG_ABOUT_ROW(330, 230, 190, 146, 170, 210, 103);
inline constexpr WidgetRect kAboutItalian[] = AG_ABOUT_ROW(320, 230, 181, 140, 170, 210, 103);
inline constexpr WidgetRect kAboutSpanish[] = AG_ABOUT_ROW(320, 230, 181, 200, 150, 190, 103);
inline constexpr WidgetRect kAboutJapaneseChinese[] = AG_ABOUT_ROW(320, 230, 181, 96, 150, 190, 103);
inline constexpr WidgetRect kAboutKorean[] = AG_ABOUT_ROW(320, 135, 128, 100, 150, 190, 103);
inline constexpr WidgetRect kAboutDutch[] = AG_ABOUT_ROW(320, 135, 128, 120, 180, 210, 96);
#undef AG_ABOUT_ROW
inline constexpr LanguageLayout kAboutRows[] = {
    Row(English | BrazilianPortuguese | Hindi, 526, 360, kAboutEnglish),
    Row(German, 526, 360, kAboutGerman),
    Row(French, 526, 360, kAboutFrench),
    Row(Italian, 526, 360, kAboutItalian),
    Row(Spanish, 526, 360, kAboutSpanish),
    Row(Japanese | Chinese, 526, 360, kAboutJapaneseChinese),
    Row(Korean, 526, 360, kAboutKorean),
    Row(Dutch, 526, 360, kAboutDutch),
};
inline constexpr DialogLayout kAboutDlg = Table("AboutDlg", kAboutRows);

// ---- Deep Scan question (every language) ------------------------------------------
inline constexpr WidgetRect kDeepScanInfoAll[] = {
    {"m_pBackgroundFrame", 0, 0, 440, 190, Fit::Place}, {"m_pTitleLabel", 0, 0, 440, 30, Fit::Place},
    {"NoButton", 330, 156, 95, 20, Fit::PlaceAndFix},   {"YesButton", 225, 156, 95, 20, Fit::Place},
    {"label", 95, 36, 330, 110, Fit::Place},            {"PixmapLabel", 15, 52, 70, 70, Fit::PlaceAndFix},
};
inline constexpr LanguageLayout kDeepScanInfoRows[] = {Row(kAllLanguages, 440, 190, kDeepScanInfoAll)};
inline constexpr DialogLayout kDeepScanInfoDlg = Table("DeepScanInfoDlg", kDeepScanInfoRows);

// ---- Deleted-list wait popup (plain pixels, every language) ---------------------------
// The bar keeps its form height of 16.
inline constexpr WidgetRect kFileMaskAll[] = {
    {"m_pBackgroundFrame", 0, 0, 400, 151, Fit::Place}, {"MovieLabel", 43, 50, 41, 41, Fit::Place},
    {"SearchLabel", 90, 51, 301, 35, Fit::Place},       {"progressBar", 90, 90, 270, 16, Fit::Place},
    {"m_pTitleLabel", 0, 0, 400, 30, Fit::Place},
};
inline constexpr LanguageLayout kFileMaskRows[] = {Row(kAllLanguages, 400, 151, kFileMaskAll)};
inline constexpr DialogLayout kFileMask = Table("FileMask", kFileMaskRows, false);

// ---- More Tools popup ---------------------------------------------------------------
// Rectangles on the popup's frame; the popup's own size follows its growing
// and shrinking. German gives the Drive Monitor description more lines. The
// title is 21 high, the height of a Roboto 12 pt line.
#define AG_MORE_TOOLS_ROW(monitorY, monitorH)                                                                   \
    {                                                                                                          \
        {"OptionsFrame", 0, 0, 500, 550, Fit::Place}, {"CloseButton", 404, 10, 86, 20, Fit::Place},            \
            {"label", 20, 70, 141, 21, Fit::Place}, {"frame", 20, 440, 120, 80, Fit::Place},                   \
            {"DriveMonitorGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                      \
            {"PhotoRepairGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                       \
            {"VideoRepairGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                       \
            {"ExtractorBackUpWindowsGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                            \
            {"iPhoneRecoveryGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                    \
            {"AndroidRecoveryGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                   \
            {"WindowsPasswordRecoveryGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                           \
            {"ServerPasswordGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                    \
            {"RemoteImagingGroupBox", 0, 0, 150, 151, Fit::FixedSizeOnly},                                     \
            {"DriveMonitorButton", 10, 100, 130, 32, Fit::Place},                                              \
            {"DriveMonitorLabel", 18, monitorY, 110, monitorH, Fit::Place},                                    \
            {"PhotoRepairButton", 9, 100, 130, 32, Fit::Place}, {"PhotoRepairLabel", 18, 30, 111, 61, Fit::Place}, \
            {"VideoRepairButton", 11, 100, 130, 32, Fit::Place}, {"VideoRepairLabel", 18, 30, 110, 61, Fit::Place}, \
            {"ExtractorforWindowsBackupButton", 5, 100, 140, 32, Fit::Place},                                  \
            {"ExtractorforWindowsBackupLabel", 18, 31, 110, 61, Fit::Place},                                   \
            {"iPhoneRecoveryButton", 5, 100, 140, 32, Fit::Place},                                             \
            {"iPhoneRecoveryLabel", 18, 31, 110, 61, Fit::Place},                                              \
            {"AndroidRecoveryButton", 5, 100, 140, 32, Fit::Place},                                            \
            {"AndroidRecoveryLabel", 18, 31, 110, 61, Fit::Place},                                             \
            {"WindowsPasswordRecoveryButton", 5, 100, 140, 32, Fit::Place},                                    \
            {"WindowsPasswordRecoveryLabel", 18, 31, 110, 61, Fit::Place},                                     \
            {"ServerPasswordButton", 5, 100, 140, 32, Fit::Place},                                             \
            {"ServerPasswordLabel", 18, 31, 110, 61, Fit::Place},                                              \
            {"RemoteImagingButton", 5, 100, 140, 32, Fit::Place},                                              \
        {                                                                                                      \
            "RemoteImagingLabel", 18, 31, 110, 61, Fit::Place                                                  \
        }                                                                                                      \
    }
inline constexpr WidgetRect kMoreToolsDefault[] = AG_MORE_TOOLS_ROW(31, 61);
inline constexpr WidgetRect kMoreToolsGerman[] = AG_MORE_TOOLS_ROW(21, 81);
#undef AG_MORE_TOOLS_ROW
inline constexpr LanguageLayout kMoreToolsRows[] = {
    Row(kAllLanguages & ~German, 500, 610, kMoreToolsDefault),
    Row(German, 500, 610, kMoreToolsGerman),
};
inline constexpr DialogLayout kMoreToolsWdgt = Table("MoreToolsWdgt", kMoreToolsRows);
// Top-left corners of the six tile places on the frame: three a row, two rows.
struct TileSlot {
    int x, y;
};
inline constexpr TileSlot kMoreToolsSlots[6] = {{10, 110}, {175, 110}, {340, 110},
                                                 {10, 275}, {175, 275}, {340, 275}};

// ---- Scan completed summary ---------------------------------------------------------
// Only the Deep Scan hint differs: two lines higher up where its text runs long.
#define AG_SCAN_DONE_ROW(hintY, hintH)                                                                         \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 558, 241, Fit::Place}, {"BulbLabel", 48, 138, 36, 36, Fit::PlaceAndFix},  \
            {"CloseButton", 468, 194, 80, 25, Fit::PlaceAndFix}, {"DataFoundLabel", 108, 82, 438, 44, Fit::Place}, \
            {"ImageLabel", 35, 40, 58, 58, Fit::PlaceAndFix}, {"ScanCompleteLabel", 108, 42, 437, 32, Fit::Place}, \
            {"m_pTitleLabel", 0, 0, 558, 30, Fit::Place},                                                       \
        {                                                                                                      \
            "DeepScanInfoLabel", 90, hintY, 456, hintH, Fit::Place                                             \
        }                                                                                                      \
    }
inline constexpr WidgetRect kScanDoneShortHint[] = AG_SCAN_DONE_ROW(142, 37);
inline constexpr WidgetRect kScanDoneLongHint[] = AG_SCAN_DONE_ROW(130, 57);
#undef AG_SCAN_DONE_ROW
inline constexpr LanguageLayout kScanDoneRows[] = {
    Row(kAllLanguages & ~(French | Dutch | BrazilianPortuguese | Hindi), 558, 241, kScanDoneShortHint),
    Row(French | Dutch | BrazilianPortuguese | Hindi, 558, 241, kScanDoneLongHint),
};
inline constexpr DialogLayout kMsgInfoDlg = Table("MsgInfoDlg", kScanDoneRows);

// ---- Progress dialog -------------------------------------------------------------------
// The message at x 78 and the animation at x 28, 41 x 41; the bar is 14 high.
#define AG_PROGRESS_ROW(infoY, infoW, infoH, movieY, barX, barY, barW)                                         \
    {                                                                                                          \
        {"m_pBackgroundFrame", 0, 0, 400, 160, Fit::Place}, {"m_pTitleLabel", 0, 0, 400, 30, Fit::Place},     \
            {"InfoLabel", 78, infoY, infoW, infoH, Fit::PlaceAndFix},                                          \
            {"MovieLabel", 28, movieY, 41, 41, Fit::PlaceAndFix},                                              \
        {                                                                                                      \
            "progressBar", barX, barY, barW, 14, Fit::PlaceAndFix                                              \
        }                                                                                                      \
    }
inline constexpr WidgetRect kProgressEnglish[] = AG_PROGRESS_ROW(50, 265, 43, 58, 80, 102, 270);
inline constexpr WidgetRect kProgressGerman[] = AG_PROGRESS_ROW(50, 305, 43, 56, 80, 100, 305);
inline constexpr WidgetRect kProgressFrench[] = AG_PROGRESS_ROW(50, 299, 43, 56, 78, 100, 297);
inline constexpr WidgetRect kProgressItalian[] = AG_PROGRESS_ROW(50, 309, 45, 56, 80, 100, 299);
inline constexpr WidgetRect kProgressSpanish[] = AG_PROGRESS_ROW(50, 304, 43, 56, 80, 100, 303);
inline constexpr WidgetRect kProgressDutch[] = AG_PROGRESS_ROW(62, 265, 43, 58, 80, 102, 270);
#undef AG_PROGRESS_ROW
inline constexpr LanguageLayout kProgressRows[] = {
    Row(English | Chinese | Japanese | Korean | BrazilianPortuguese | Hindi, 400, 160, kProgressEnglish),
    Row(German, 400, 160, kProgressGerman),
    Row(French, 400, 160, kProgressFrench),
    Row(Italian, 400, 160, kProgressItalian),
    Row(Spanish, 400, 160, kProgressSpanish),
    Row(Dutch, 400, 160, kProgressDutch),
};
inline constexpr DialogLayout kProgressDlg = Table("ProgressDlg", kProgressRows);

// ---- Scan details popup ------------------------------------------------------------------
// Four lines of 20 under each other; the face is 4 lower for Brazilian Portuguese.
#define AG_SCAN_DETAILS_ROW(frameH)                                                                            \
    {                                                                                                          \
        {"OptionsFrame", 0, 0, 382, frameH, Fit::Place}, {"CloseButton", 363, 6, 14, 14, Fit::PlaceAndFix},   \
            {"m_pDrivePathValueLabel", 10, 8, 350, 20, Fit::Place},                                            \
            {"m_pRightScanningStepText", 10, 30, 350, 20, Fit::Place},                                         \
            {"m_pFileFoundValueLabel", 10, 52, 350, 20, Fit::Place},                                           \
        {                                                                                                      \
            "m_pReadingSectorValueLabel", 10, 74, 350, 20, Fit::Place                                          \
        }                                                                                                      \
    }
inline constexpr WidgetRect kScanDetailsAll[] = AG_SCAN_DETAILS_ROW(100);
inline constexpr WidgetRect kScanDetailsBrazilian[] = AG_SCAN_DETAILS_ROW(96);
#undef AG_SCAN_DETAILS_ROW
inline constexpr LanguageLayout kScanDetailsRows[] = {
    Row(kAllLanguages & ~BrazilianPortuguese, 382, 100, kScanDetailsAll),
    Row(BrazilianPortuguese, 382, 100, kScanDetailsBrazilian),
};
inline constexpr DialogLayout kScanDetailsWdgt = Table("ScanDetailsWdgt", kScanDetailsRows);

// The scan summary, the progress dialog and the scan details popup (the
// popup is a tool window, not a frameless dialog, so it stays out of the
// dialogs' common list).
inline constexpr const DialogLayout* kScanInfoTables[] = {&kMsgInfoDlg, &kProgressDlg, &kScanDetailsWdgt};

// Every table, for the geometry test and the gallery.
inline constexpr const DialogLayout* kAllTables[] = {
    &kExtendedMessageDlg,    &kExtendedMediumMessageDlg, &kExtendedSmallMessageDlg, &kMemoryWarning,
    &kMemoryWarnConfirm,     &kRawRecoveryMessage,       &kFullVersionDlg,          &kSwitchToDeepScanDialog,
    &kImageCreatedMessageDlg, &kSaveMessageWdgt,
    &kAboutDlg,              &kDeepScanInfoDlg,          &kFileMask};

} // namespace DialogGeometry
