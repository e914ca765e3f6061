#pragma once
// A font button of the page-format pages ("ﾌｫﾝﾄ変更..." on the header/footer page, the four buttons of
// the font page): what the font dialog starts from and what becomes of the font the user chose.
// The dialog limits sizes to 6-20 points; the toolkit's chooser has no limits, so a size outside
// them is brought back to the nearest limit when it is stored.

#include <cstdint>
#include <string>

class CUseFontInfo;

namespace page_format {

// The font the dialog shows and hands back: the installed face, the size in points, weight
// (400 normal, 700 bold) and italic.
struct ChosenFont {
    std::string face;
    double points = 10.0;
    std::int32_t weight = 400;
    bool italic = false;
};

// The sizes the pages' font buttons allow, in points.
inline constexpr int kMinFontPoints = 6;
inline constexpr int kMaxFontPoints = 20;

// The record as the dialog starts: the installed face that draws the stored one ("ＭＳ 明朝" shows as
// IPA Mincho), its size, weight and italic.
ChosenFont FontToChoose(const CUseFontInfo& record);
// The dialog's OK: face, size in tenths of a point (held within minPoints..maxPoints), weight and
// italic (1 when set) into the record. A face that is the installed stand-in of the stored one
// keeps the stored name, so that a font confirmed unchanged leaves the document as it was.
void TakeChosenFont(CUseFontInfo& record, const ChosenFont& chosen, int minPoints = kMinFontPoints,
                    int maxPoints = kMaxFontPoints);
// The size as the pages show it beside the name: size × 0.1 in "%10.1f", leading blanks trimmed.
std::string FontSizeText(const CUseFontInfo& record);

}  // namespace page_format
