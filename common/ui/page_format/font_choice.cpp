/*
 * Carries a font from its stored record to the font dialog and back, and words its size for the
 * pages. FontToChoose and TakeChosenFont are the two ends of one trip, with size held in tenths of
 * a point in the record and in points in the dialog.
 */
#include "common/ui/page_format/font_choice.h"

#include "common/graphics/surface/font_faces.h"
#include "common/report/fonts/use_font_info.h"
#include "common/ui/fields/field_text.h"

#include <algorithm>
#include <cmath>
#include "platform/core/checked_integer.h"

namespace page_format {

ChosenFont FontToChoose(const CUseFontInfo& record) {
    ChosenFont font;
    font.face = graphics::MapFontFace(record.m_strFace);
    font.points = record.m_nSize * 0.1;
    font.weight = record.m_nWeight;
    font.italic = record.m_bItalic != 0;
    return font;
}

void TakeChosenFont(CUseFontInfo& record, const ChosenFont& chosen, int minPoints, int maxPoints) {
    if (chosen.face != graphics::MapFontFace(record.m_strFace)) record.m_strFace = chosen.face;
    // clamp would let a NaN through, so a non-finite size becomes minPoints first; 25 points are
    // held to 20 and stored as 200.
    const double points = std::isfinite(chosen.points) ? chosen.points : minPoints;
    const long tenths = platform::RoundToInteger<long>(std::clamp(points, double(minPoints), double(maxPoints)) * 10.0);
    record.m_nSize = static_cast<std::int32_t>(tenths);
    record.m_nWeight = chosen.weight;
    record.m_bItalic = chosen.italic ? 1 : 0;
}

std::string FontSizeText(const CUseFontInfo& record) { return fields::NumberText("%10.1f", record.m_nSize * 0.1); }

}  // namespace page_format
