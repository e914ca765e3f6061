/*
 * Moves a cover font between its stored record and the form the chooser works on, leaving face,
 * size, weight and italic to page_format and handling the two line effects and the colour here.
 */
#include "common/ui/cover_editor/cover_font_choice.h"

#include "common/report/fonts/use_font_info.h"

namespace cover_editor {

ChosenCoverFont CoverFontToChoose(const CUseFontInfo& record) {
    ChosenCoverFont chosen;
    chosen.font = page_format::FontToChoose(record);
    chosen.underline = record.m_bUnderline != 0;
    chosen.strikeOut = record.m_bStrikeOut != 0;
    chosen.colour = static_cast<std::uint32_t>(record.m_nColour);
    return chosen;
}

void TakeChosenCoverFont(CUseFontInfo& record, const ChosenCoverFont& chosen) {
    page_format::TakeChosenFont(record, chosen.font, kMinFontPoints, kMaxFontPoints);
    record.m_bUnderline = chosen.underline ? 1 : 0;
    record.m_bStrikeOut = chosen.strikeOut ? 1 : 0;
    // The mask clears the top byte, so 0xFF112233 is stored as 0x00112233.
    record.m_nColour = static_cast<std::int32_t>(chosen.colour & 0x00FFFFFFu);
}

}  // namespace cover_editor
