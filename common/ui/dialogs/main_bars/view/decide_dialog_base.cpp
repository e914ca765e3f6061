/*
 * Builds the common frame of the decision dialogs and turns its buttons into steps of the
 * DecisionProtocol supplied by the derived dialog. A derived constructor makes its grids and calls
 * BuildFrame; when the dialog opens, TransferDataToWindow writes the heading, the values and the
 * OK state. From then on a handler changes the presenter or protocol first, and the controls are
 * written again from it through ShowValues and UpdateOk. The derived class brings its values back
 * here through ShowTotals.
 */
#include "common/ui/dialogs/main_bars/view/decide_dialog_base.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/main_bars/main_bar_formats.h"
#include "common/ui/dialogs/main_bars/view/check_result_viewer.h"
#include "common/ui/dialogs/rebar_detail/view/lometric_picture.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/window_placement.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The ids are copied, but the program is kept by reference and has to outlive the dialog.
// Protocol() is still pure virtual at this point, so nothing here may ask it; the first use comes
// when the dialog opens.
CRebarDecideBaseDlg::CRebarDecideBaseDlg(wxWindow* parent, const RebarDecideIds& ids, const MainBarProgram& program)
    : wxDialog(parent, wxID_ANY, U(kCaption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_ids(ids),
      m_program(program) {
    Bind(wxEVT_BUTTON, &CRebarDecideBaseDlg::OnCheck, this, ids.check);
    Bind(wxEVT_BUTTON, &CRebarDecideBaseDlg::OnBack, this, ids.back);
    Bind(wxEVT_BUTTON, &CRebarDecideBaseDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CRebarDecideBaseDlg::OnCancel, this, wxID_CANCEL);
}

// To be called once, from the derived constructor, after its grids exist. The grids and the mode
// button must already be children of this dialog, because the sizers only arrange them.
void CRebarDecideBaseDlg::BuildFrame(wxSizer* grids, wxButton* modeButton, const std::vector<std::string>& notes) {
    // The unit system is read while the frame is built, so a later change of g_UnitSystem does not
    // reach these labels.
    const mainbars::UnitFormats units = mainbars::UnitFormats::Of(g_UnitSystem);
    auto* left = new wxBoxSizer(wxVERTICAL);
    // The placeholder text of the template until the dialog opens.
    left->Add(new wxStaticText(this, m_ids.heading, U("A-A断面 下側鉄筋")), 0, wxBOTTOM, 6);
    left->Add(grids, 1, wxEXPAND);
    for (const std::string& note : notes) left->Add(new wxStaticText(this, wxID_ANY, U(note)), 0, wxTOP, 3);

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(shear_view::Row(this, "必要鉄筋量 Asn", shear_view::NewValueField(this, m_ids.asn),
                               shear_view::NewUnitLabel(this, m_ids.asnUnit, units.areaMarkup), 60),
               0, wxBOTTOM, 4);
    right->Add(shear_view::Row(this, "使用鉄筋量 As", shear_view::NewValueField(this, m_ids.as),
                               shear_view::NewUnitLabel(this, m_ids.asUnit, units.areaMarkup), 60),
               0, wxBOTTOM, 4);
    right->Add(shear_view::Row(this, "鉄筋比 p", shear_view::NewValueField(this, m_ids.ratio),
                               new wxStaticText(this, wxID_ANY, "%"), 60),
               0, wxBOTTOM, 8);
    if (modeButton != nullptr) right->Add(modeButton, 0, wxBOTTOM, 8);
    auto* text = new wxTextCtrl(this, m_ids.text, wxString(), wxDefaultPosition,
                                platform::DialogSizeToPixels(*this, 120, 40), wxTE_MULTILINE | wxTE_READONLY);
    right->Add(text, 0, wxEXPAND | wxBOTTOM, 6);
    // The callback holds this and makes a virtual call, so it must not run before the derived
    // object is complete.
    right->Add(new rebardetail::LoMetricPicture(this, m_ids.figure, platform::DialogSizeToPixels(*this, 120, 90),
                                                [this](graphics::DrawingSurface& surface, int width, int height) {
                                                    DrawFigure(surface, width, height);
                                                }),
               0, wxEXPAND);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, 1, wxEXPAND | wxALL, 7);
    body->Add(right, 0, wxTOP | wxRIGHT | wxBOTTOM, 7);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, m_ids.check, U("現在の配筋でﾁｪｯｸ(&C)")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, m_ids.back, U("選択に戻る(&B)")), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    SetSizer(column);
}

// Runs when wxWidgets initialises the dialog. The texts are written before the fitting, which
// would otherwise measure empty fields.
bool CRebarDecideBaseDlg::TransferDataToWindow() {
    shear_view::ShowText(*this, m_ids.heading, Protocol().Heading());
    ShowValues();
    UpdateOk();
    // Fitted to what it shows, and no smaller than that where the screen has the room.
    platform::KeepContentsAsLeastSize(*this);
    Layout();
    return true;
}

void CRebarDecideBaseDlg::ShowTotals(const mainbars::FaceTexts& texts, const std::string& text) {
    shear_view::ShowText(*this, m_ids.asn, texts.asn);
    shear_view::ShowText(*this, m_ids.as, texts.as);
    shear_view::ShowText(*this, m_ids.ratio, texts.ratio);
    // The lines are joined by CR LF; the toolkit's multi-line text takes LF.
    std::string lines = text;
    // After an erase the search goes on at the same position, where the LF now stands: "a\r\nb" is
    // found at 1 and becomes "a\nb". A CR without an LF after it is kept.
    for (std::size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.erase(at, 1);
    shear_view::ShowText(*this, m_ids.text, lines);
    if (wxWindow* figure = FindWindow(m_ids.figure)) figure->Refresh();
}

void CRebarDecideBaseDlg::UpdateOk() {
    if (wxWindow* ok = FindWindow(wxID_OK)) ok->Enable(Protocol().OkEnabled());
}

// The result of RunCheck is not used: values and OK state are read again from the presenter
// however the check ended.
void CRebarDecideBaseDlg::OnCheck(wxCommandEvent&) {
    MainBarResultViewer viewer(this, m_program);
    RunCheck(viewer);
    ShowValues();
    UpdateOk();
}

// Ends with the same code as OnCancel, so an opener has to read the protocol's BackFlag beside the
// result.
void CRebarDecideBaseDlg::OnBack(wxCommandEvent&) {
    Protocol().Back();
    fields::EndDialogWith(*this, wxID_CANCEL);
}

void CRebarDecideBaseDlg::OnOk(wxCommandEvent&) {
    // The protocol is asked again instead of relying on the button's state. BeforeOk runs only
    // when OK is allowed, and Accept only when BeforeOk agrees.
    if (!Protocol().OkEnabled() || !BeforeOk()) return;
    Protocol().Accept();
    fields::EndDialogWith(*this, wxID_OK);
}

void CRebarDecideBaseDlg::OnCancel(wxCommandEvent&) {
    // Returning without event.Skip() uses up the event, so wxDialog's own Cancel handling does not
    // close the dialog.
    if (!Protocol().QueryCancel()) return;
    fields::EndDialogWith(*this, wxID_CANCEL);
}
