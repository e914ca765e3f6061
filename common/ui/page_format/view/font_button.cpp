/*
 * Runs the toolkit's font dialog on a report font record and shows such a record in two static
 * texts. FontToChoose turns the record into the dialog's starting font, and TakeChosenFont stores
 * the answer.
 */
#include "common/ui/page_format/view/font_button.h"

#include "common/report/fonts/use_font_info.h"
#include "common/ui/page_format/font_choice.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/fontdlg.h>
#include <wx/stattext.h>

namespace page_format {

// The record is written only at the end, so Cancel or an invalid font leaves it as it was.
bool ChooseReportFont(wxWindow* parent, CUseFontInfo& record) {
    const ChosenFont start = FontToChoose(record);
    wxFontInfo info(start.points);
    info.FaceName(U(start.face)).Italic(start.italic).Encoding(wxFONTENCODING_CP932);
    wxFont initial(info);
    initial.SetNumericWeight(start.weight);
    wxFontData data;
    data.SetInitialFont(initial);
    data.EnableEffects(true);
    data.SetRange(kMinFontPoints, kMaxFontPoints);
    wxFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxFont font = dialog.GetFontData().GetChosenFont();
    if (!font.IsOk()) return false;
    ChosenFont chosen;
    chosen.face = font.GetFaceName().utf8_string();
    // The fractional size is read, so 10.5 points is not rounded to a whole number before
    // TakeChosenFont sees it.
    chosen.points = font.GetFractionalPointSize();
    chosen.weight = font.GetNumericWeight();
    // A slanted style counts as italic too.
    chosen.italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
    TakeChosenFont(record, chosen);
    return true;
}

// Both statics are owned by the parent window. Their size is fixed, so a new face or size does not
// move the layout; a long face name ends in an ellipsis.
FontStatics::FontStatics(wxWindow* parent, int nameId, int sizeId)
    : name_(new wxStaticText(parent, nameId, wxString(), wxDefaultPosition, platform::DialogSizeToPixels(*parent, 80, 8),
                             wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END)),
      size_(new wxStaticText(parent, sizeId, wxString(), wxDefaultPosition, platform::DialogSizeToPixels(*parent, 22, 8),
                             wxALIGN_RIGHT | wxST_NO_AUTORESIZE)) {}

void FontStatics::Show(const CUseFontInfo& record) {
    name_->SetLabel(U(record.m_strFace));
    size_->SetLabel(U(FontSizeText(record)));
}

}  // namespace page_format
