/*
 * Turns a cover element's font record into the toolkit's font data, runs the font dialog on it and
 * converts the answer back. TakeChosenCoverFont is reached only after OK with a valid font, so a
 * cancelled dialog writes no choice into the record.
 */
#include "common/ui/cover_editor/view/cover_font_dialog.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/fonts/use_font_info.h"
#include "common/ui/cover_editor/cover_font_choice.h"
#include "platform/ui/wx_text.h"

#include <wx/fontdlg.h>

namespace cover_editor {

bool ChooseCoverFont(wxWindow* parent, CUseFontInfo& record) {
    const ChosenCoverFont start = CoverFontToChoose(record);
    wxFontInfo info(start.font.points);
    info.FaceName(U(start.font.face)).Italic(start.font.italic).Underlined(start.underline).Strikethrough(start.strikeOut);
    info.Encoding(wxFONTENCODING_CP932);
    wxFont initial(info);
    // A numeric weight keeps steps between normal (400) and bold (700), such as 600, which a plain
    // bold flag would lose.
    initial.SetNumericWeight(start.font.weight);
    wxFontData data;
    data.SetInitialFont(initial);
    const graphics::Colour colour = graphics::ColourFromRgbValue(start.colour);
    data.SetColour(wxColour(colour.red, colour.green, colour.blue));
    data.EnableEffects(true);
    data.SetRange(kMinFontPoints, kMaxFontPoints);
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxFontData& result = dialog.GetFontData();
    const wxFont font = result.GetChosenFont();
    if (!font.IsOk()) return false;
    ChosenCoverFont chosen;
    chosen.font.face = font.GetFaceName().utf8_string();
    chosen.font.points = font.GetFractionalPointSize();
    chosen.font.weight = font.GetNumericWeight();
    // Slanted counts as italic too, since the record knows only upright or italic.
    chosen.font.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    chosen.underline = font.GetUnderlined();
    chosen.strikeOut = font.GetStrikethrough();
    const wxColour picked = result.GetColour();
    // An invalid wxColour has no usable components, so the starting colour is kept in that case.
    chosen.colour = picked.IsOk() ? graphics::ToRgbValue({picked.Red(), picked.Green(), picked.Blue()}) : start.colour;
    TakeChosenCoverFont(record, chosen);
    return true;
}

}  // namespace cover_editor
