#include "common/ui/cover_editor/view/cover_font_dialog.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/fonts/use_font_info.h"
#include "common/ui/cover_editor/cover_font_choice.h"
#include "platform/ui/wx_text.h"

#include <wx/fontdlg.h>

namespace cover_editor {

bool ChooseCoverFont(wxWindow* parent, CUseFontInfo& record) {
    const ChosenCoverFont start = CoverFontToChoose(record);
    wxFontInfo info(start.points);
    info.FaceName(U(start.face)).Italic(start.italic).Underlined(start.underline).Strikethrough(start.strikeOut);
    wxFont initial(info);
    initial.SetNumericWeight(start.weight);
    wxFontData data;
    data.SetInitialFont(initial);
    const graphics::Colour colour = graphics::ColourFromRgbValue(start.colour);
    data.SetColour(wxColour(colour.red, colour.green, colour.blue));
    data.EnableEffects(true);
    data.SetRange(static_cast<int>(kMinFontPoints), static_cast<int>(kMaxFontPoints));
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxFontData& result = dialog.GetFontData();
    const wxFont font = result.GetChosenFont();
    if (!font.IsOk()) return false;
    ChosenCoverFont chosen;
    chosen.face = font.GetFaceName().utf8_string();
    chosen.points = font.GetFractionalPointSize();
    chosen.weight = font.GetNumericWeight();
    chosen.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    chosen.underline = font.GetUnderlined();
    chosen.strikeOut = font.GetStrikethrough();
    const wxColour picked = result.GetColour();
    chosen.colour = picked.IsOk() ? graphics::ToRgbValue({picked.Red(), picked.Green(), picked.Blue()}) : start.colour;
    TakeChosenCoverFont(record, chosen);
    return true;
}

}  // namespace cover_editor
