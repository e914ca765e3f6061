/*
 * Builds the pier's own main-bar displays and picks the one that suits a section.
 * RunMainBarArrangeDialog maps the shape kind to a template number, creates the matching class and
 * hands it the section before ShowModal. The Build overrides then lay out the controls and take
 * their text and numbers from the shared presenter. The oval and rounded rectangle show face 0
 * once, while the four-tab display fills its values again whenever a tab reports itself.
 */
#include "pier/ui/dialogs/main_bar_display/view/main_bar_arrange_dlgs.h"

#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/results/member/view/steel_arrange_rect_sheet.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

enum ControlId : int {
    kIdGrid = 1525,
    kIdText = 1012, kIdDetail = 1530, kIdFrame = 1836,
};

// The box is read-only and sized in dialog units, so it scales with the parent's font. Its minimum
// size comes from the parent, which must therefore already exist as a window.
wxTextCtrl* NewTextBox(wxWindow* parent) {
    return new wxTextCtrl(parent, kIdText, wxString(), wxDefaultPosition, platform::DialogSizeToPixels(*parent, 110, 52),
                          wxTE_MULTILINE | wxTE_READONLY);
}

std::string Lf(const std::string& text) {
    // The lines are joined by CR LF; the toolkit's multi-line text takes LF.
    std::string lines = text;
    // Each hit loses its CR, which leaves the LF at the same index, so the search can go on from
    // there: "a\r\nb" is hit at 1, becomes "a\nb", and the next search from 1 finds nothing.
    for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.erase(at, 1);
    return lines;
}

}  // namespace

void CMainBarArrange758Dlg::Build() {
    m_grid = new platform::FlexGrid(this, kIdGrid);
    m_grid->SetEditable(false);
    mainbars_view::ShowGrid(*m_grid, m_presenter.LayerGrid());
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(NewAreaEdits(), 0, wxRIGHT, 12);
    wxTextCtrl* text = NewTextBox(this);
    text->SetValue(U(Lf(m_presenter.DimensionText())));
    top->Add(text, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND | wxALL, 7);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    column->Add(new wxStaticText(this, wxID_ANY, U("※分割は、Ｒ部円周または直線部の、鉄筋で区切られた区間数")), 0,
                wxLEFT | wxTOP, 7);
    AddOk(*column);
    SetSizer(column);
    // Comes last, once the controls made by NewAreaEdits exist. There are no tabs here, so face 0
    // is the one shown for good.
    ShowFace(0);
}

void CMainBarArrange764Dlg::Build() {
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(NewAreaEdits(), 0, wxRIGHT, 12);
    wxTextCtrl* text = NewTextBox(this);
    text->SetValue(U(Lf(m_presenter.DimensionText())));
    top->Add(text, 1, wxEXPAND);
    // An empty placeholder: it reserves room in the sizer, and the tab sheet is later laid over it
    // by its id.
    auto* frame = new wxStaticText(this, kIdFrame, wxString());
    frame->SetMinSize(platform::DialogSizeToPixels(*this, 250, 90));
    auto* detail = new wxButton(this, kIdDetail, U("配筋詳細(&D)..."));
    detail->Enable(m_presenter.DetailEnabled());
    detail->Bind(wxEVT_BUTTON, &CMainBarArrange764Dlg::OnDetail, this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND | wxALL, 7);
    column->Add(frame, 1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(detail, 0, wxALL, 7);
    buttons->AddStretchSpacer();
    column->Add(buttons, 0, wxEXPAND);
    AddOk(*column);
    SetSizer(column);
    // The sizes must be settled before the sheet goes in, because it is placed over the frame's
    // position at that moment.
    Fit();
    Layout();
    // The four face tabs; the one in front shows its face's values.
    m_sheet = new CPSheetDispSteelArrRect4(this);
    // Set before the section is shown and the sheet attached, so that a page reported during those
    // steps is not missed. The sheet is a child of this dialog, so the captured pointer stays
    // valid as long as the sheet can call back.
    m_sheet->SetOnPageShown([this](int tab) {
        // The tab index is not taken as the face number; the page itself says which face it holds.
        m_face = m_sheet->FacePage(tab).m_nFace;
        ShowFace(m_face);
    });
    m_sheet->ShowSection(m_pSection);
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, kIdFrame);
}

void CMainBarArrange764Dlg::OnDetail(wxCommandEvent&) {
    if (m_pSection == nullptr) return;
    // The detail dialog works on a copy: the section shown stays as it is.
    std::unique_ptr<CRcBase> copy = m_pSection->Clone();
    if (copy == nullptr) return;
    rebardetail::RebarDetailPresenter detail;
    // The presenter and the copy are locals and nothing is read back after ShowModal, so whatever
    // happens in the detail dialog ends with this function.
    detail.CopyIn(*copy, false, false, false);
    rebardetail::CRebarDetailDlg dialog(this, detail);
    dialog.ShowModal();
}

bool RunMainBarArrangeDialog(wxWindow* parent, const CRcBase& section, bool realCount) {
    const std::optional<int> id = MainBarArrangeTemplateOf(section.GetShapeKind());
    if (!id) return false;
    std::unique_ptr<CMainBarArrangeDlg> dialog;
    // 760 has no class of its own, being an alias of the 758 one. A template number other than
    // these three gets the shared base dialog.
    if (*id == 764) dialog = std::make_unique<CMainBarArrange764Dlg>(parent);
    else if (*id == 758 || *id == 760) dialog = std::make_unique<CMainBarArrange758Dlg>(parent);
    else dialog = std::make_unique<CMainBarArrangeDlg>(parent);
    // The dialog borrows the caller's section and does not own it, which holds because the dialog
    // is modal and destroyed before this function returns.
    dialog->m_pSection = &section;
    dialog->m_bRealCount = realCount ? 1 : 0;
    dialog->ShowModal();
    // True means that a display was shown, however the user closed it.
    return true;
}

}  // namespace pier
