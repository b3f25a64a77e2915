#pragma once
// Per-language sizes of the home pages, tested in the order German, French,
// Italian, Spanish, Japanese, Chinese, Korean, Dutch, Brazilian Portuguese,
// Hindi; English when no language byte is set.
#include "recovery/app/GlobalApp.h"

namespace HomeTables {

struct LanguageWidths {
    int english, german, french, italian, spanish, japanese, chinese, korean, dutch, brazilian, hindi;
};

inline int PickWidth(const LanguageWidths& w)
{
    if (gApp.bLangDE) return w.german;
    if (gApp.bLangFR) return w.french;
    if (gApp.bLangIT) return w.italian;
    if (gApp.bLangES) return w.spanish;
    if (gApp.bLangJA) return w.japanese;
    if (gApp.bLangCN) return w.chinese;
    if (gApp.bLangKO) return w.korean;
    if (gApp.bLangDU) return w.dutch;
    if (gApp.bLangBR) return w.brazilian;
    if (gApp.bLangHI) return w.hindi;
    return w.english;
}

// "View all drive list" link of the removable-media prompt.
constexpr LanguageWidths kViewAllLink{114, 190, 185, 220, 180, 200, 150, 150, 150, 150, 140};

inline int ViewAllLinkWidth()
{
    return PickWidth(kViewAllLink);
}

} // namespace HomeTables
