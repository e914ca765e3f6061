#pragma once
// The font of a cover element as the font chooser of the text and seal-box dialogs offers and takes
// it: the page-format pages' font choice (the installed face for the stored one, size, weight,
// italic) with sizes from 6 to 100 points, held within them after the chooser (GTK's has no
// limits), and the effects the cover's texts carry: underline, strike-out and colour.

#include "common/ui/page_format/font_choice.h"

#include <cstdint>

class CUseFontInfo;

namespace cover_editor {

inline constexpr int kMinFontPoints = 6;
inline constexpr int kMaxFontPoints = 100;

struct ChosenCoverFont {
    page_format::ChosenFont font;
    bool underline = false;
    bool strikeOut = false;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

ChosenCoverFont CoverFontToChoose(const CUseFontInfo& record);
// The chosen font into the record: the size in tenths of a point (12 points: 120) within 6 to 100
// points, a face that only stands in for the stored one leaving the stored name, the effects as 1
// or 0, the colour.
void TakeChosenCoverFont(CUseFontInfo& record, const ChosenCoverFont& chosen);

}  // namespace cover_editor
