#pragma once
// The font of a cover element as the font chooser of the text and seal-box dialogs offers and takes
// it: sizes from 6 to 100 points (held within them after the chooser, whose GTK form has no limits),
// the face, weight, italic, underline, strike-out and colour.

#include <cstdint>
#include <string>

class CUseFontInfo;

namespace cover_editor {

inline constexpr double kMinFontPoints = 6.0;
inline constexpr double kMaxFontPoints = 100.0;

struct ChosenCoverFont {
    std::string face;
    double points = 10.0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint32_t colour = 0;  // 0x00BBGGRR
};

// What the chooser opens with: the record's face, size in points, weight, effects and colour.
ChosenCoverFont CoverFontToChoose(const CUseFontInfo& record);
// The chosen font into the record: the size in tenths of a point (12 points: 120), held within 6 to
// 100 points; the effects as 1 or 0.
void TakeChosenCoverFont(CUseFontInfo& record, const ChosenCoverFont& chosen);

}  // namespace cover_editor
