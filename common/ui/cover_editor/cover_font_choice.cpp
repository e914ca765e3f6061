#include "common/ui/cover_editor/cover_font_choice.h"

#include "common/report/fonts/use_font_info.h"

#include <algorithm>
#include <cmath>

namespace cover_editor {

ChosenCoverFont CoverFontToChoose(const CUseFontInfo& record) {
    ChosenCoverFont font;
    font.face = record.m_strFace;
    font.points = std::clamp(record.m_nSize / 10.0, kMinFontPoints, kMaxFontPoints);
    font.weight = record.m_nWeight;
    font.italic = record.m_bItalic != 0;
    font.underline = record.m_bUnderline != 0;
    font.strikeOut = record.m_bStrikeOut != 0;
    font.colour = static_cast<std::uint32_t>(record.m_nColour);
    return font;
}

void TakeChosenCoverFont(CUseFontInfo& record, const ChosenCoverFont& chosen) {
    const double points = std::isfinite(chosen.points) ? std::clamp(chosen.points, kMinFontPoints, kMaxFontPoints)
                                                       : kMinFontPoints;
    if (!chosen.face.empty()) record.m_strFace = chosen.face;
    record.m_nSize = static_cast<std::int32_t>(std::lround(points * 10.0));
    record.m_nWeight = chosen.weight;
    record.m_bItalic = chosen.italic ? 1 : 0;
    record.m_bUnderline = chosen.underline ? 1 : 0;
    record.m_bStrikeOut = chosen.strikeOut ? 1 : 0;
    record.m_nColour = static_cast<std::int32_t>(chosen.colour & 0x00FFFFFFu);
}

}  // namespace cover_editor
