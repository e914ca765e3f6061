/*
 * Builds and runs the member-section dialog in two shapes: shear 0 gives the short form with H, B
 * and Y, other values add the effective depth, slopes, factor and notes. EditSection copies the
 * caller's data into the presenter, shows the dialog and copies the result back after OK. The
 * constructor lays out controls whose variable texts stay empty until TransferDataToWindow asks
 * the presenter for them. ShowStates then sets what can be edited, and runs again after the
 * defaults button.
 */
#include "pier/ui/dialogs/footing/view/member_section_dlgs.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

using P = MemberSectionPresenter;

// One line of the input grid: caption, number edit and unit. A null unitText marks a length whose
// unit comes from the presenter; an empty one marks a value without a unit.
struct Row {
    int label;
    const char* caption;
    int edit;
    int unit;  // -1: the unit text is fixed
    const char* unitText;
};

}  // namespace

// m_presenter has to exist before the FieldDialog base is built, because its Fields() is passed to
// that base.
CMemberSectionDlg::CMemberSectionDlg(wxWindow* parent, int shear)
    : PresenterFirst(shear), fields::FieldDialog(parent, U(P::kCaption), m_presenter.Fields()) {
    auto* info = new wxBoxSizer(wxVERTICAL);
    info->Add(new wxStaticText(this, P::kIdTitle, wxString()), 0, wxBOTTOM, 6);
    auto* distances = new wxFlexGridSizer(2, 4, 8);
    distances->Add(new wxStaticText(this, wxID_ANY, U("柱中心から")));
    distances->Add(new wxStaticText(this, P::kIdFromCentre, wxString()));
    distances->Add(new wxStaticText(this, wxID_ANY, U("柱端から")));
    distances->Add(new wxStaticText(this, P::kIdFromFace, wxString()));
    info->Add(distances, 0, wxBOTTOM, 8);

    std::vector<Row> rows = {{wxID_ANY, "部材高 Ｈ", P::kIdH, 1965, nullptr}, {wxID_ANY, "部材幅 Ｂ", P::kIdB, 1967, nullptr}};
    if (shear != 0) {
        rows.push_back({wxID_ANY, "有効高 ｄ", P::kIdD, 2002, nullptr});
        rows.push_back({wxID_ANY, "上端部勾配 tanγ", P::kIdTanGamma, -1, ""});
        rows.push_back({wxID_ANY, "下端部勾配 tanβ", P::kIdTanBeta, -1, ""});
    }
    // The Y unit gets an id of its own only in the shear form, where ShowStates greys it with the
    // edit; its text stays "m" in both forms.
    rows.push_back({P::kIdYLabel, "集計位置 Ｙ", m_presenter.YId(), shear != 0 ? P::kIdYUnit : -1, "m"});
    if (shear != 0) rows.push_back({P::kIdFactorLabel, "割増係数", P::kIdFactor, -1, ""});
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    for (const Row& row : rows) {
        grid->Add(new wxStaticText(this, row.label, U(row.caption)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, row.edit), 0, wxALIGN_CENTRE_VERTICAL);
        // The value -1 equals wxID_ANY, so such a label cannot be looked up later. "mm" is a
        // starting text that gives the column its width until TransferDataToWindow writes the real
        // unit.
        grid->Add(new wxStaticText(this, row.unit, U(row.unitText != nullptr ? row.unitText : "mm")), 0,
                  wxALIGN_CENTRE_VERTICAL);
    }
    info->Add(grid);
    if (shear != 0) {
        info->Add(new wxStaticText(this, P::kIdYNote, U("※Ｙは底版下面からの高さ")), 0, wxTOP, 6);
        info->Add(new wxStaticText(this, P::kIdFactorNote, U("※荷重の組合せ以外に考慮する割増係数")), 0, wxTOP, 2);
    }
    auto* defaults = new wxButton(this, P::kIdDefaults, U("初期設定"));
    // The presenter may answer differently once the defaults are taken, so the control states are
    // asked for again.
    defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_presenter.TakeDefaults();
        ShowStates();
    });
    info->Add(defaults, 0, wxTOP, 8);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    // The bitmap is still empty here, so the fixed size reserves its room when the sizer is
    // fitted.
    auto* picture = new wxStaticBitmap(this, P::kIdPicture, wxBitmap(), wxDefaultPosition, wxSize(142, 156));
    body->Add(picture, 0, wxALL, 8);
    body->Add(info, 0, wxALL, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 6);
    SetSizerAndFit(column);
}

bool CMemberSectionDlg::TransferDataToWindow() {
    FindWindow(P::kIdTitle)->SetLabel(U(m_presenter.TitleText()));
    FindWindow(P::kIdFromCentre)->SetLabel(U(m_presenter.FromCentreText()));
    FindWindow(P::kIdFromFace)->SetLabel(U(m_presenter.FromFaceText()));
    // Unit label 2002 belongs to the effective depth row and is absent when shear is 0, hence the
    // null test.
    for (int id : {1965, 1967, 2002})
        if (wxWindow* unit = FindWindow(id)) unit->SetLabel(U(m_presenter.Unit()));
    // The shear form has two pictures: with Y enabled it loads 231, otherwise 453.
    const char* file = m_presenter.Shear() == 0 ? "bitmaps/member_section_218.png"
                       : m_presenter.YEnabled() ? "bitmaps/member_section_231.png"
                                                : "bitmaps/member_section_453.png";
    const wxBitmap bitmap = fields::LoadProgramPicture(file);
    // If the picture cannot be loaded, the control stays blank and the dialog still opens.
    if (bitmap.IsOk()) static_cast<wxStaticBitmap*>(FindWindow(P::kIdPicture))->SetBitmap(bitmap);
    OpenFields();
    return true;
}

void CMemberSectionDlg::AfterOpen() { ShowStates(); }

void CMemberSectionDlg::ShowStates() {
    // H and B are made read-only instead of disabled, so their text can still be selected and
    // copied.
    for (int id : {int(P::kIdH), int(P::kIdB)})
        static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(!m_presenter.IsReadOnly(id));
    const bool y = m_presenter.YEnabled();
    // The Y unit and the Y note exist only in the shear form, so each lookup here may return null.
    for (int id : {m_presenter.YId(), int(P::kIdYLabel), int(P::kIdYUnit)})
        if (wxWindow* w = FindWindow(id)) w->Enable(y);
    if (wxWindow* note = FindWindow(P::kIdYNote)) note->Show(y);
    // The controls below are created only for a nonzero shear. Without this return FindWindow
    // would give null and the calls would dereference it.
    if (m_presenter.Shear() == 0) return;
    const bool factor = m_presenter.FactorEnabled();
    for (int id : {int(P::kIdFactor), int(P::kIdFactorLabel), int(P::kIdFactorNote)}) FindWindow(id)->Enable(factor);
    const bool slopes = m_presenter.SlopesEnabled();
    for (int id : {int(P::kIdTanGamma), int(P::kIdTanBeta)}) FindWindow(id)->Enable(slopes);
}

// Returns 1 after OK and 0 otherwise; data is assigned from the presenter only in the first case.
// CopyIn has to precede ShowModal, because opening the dialog fills the controls from the
// presenter.
int MemberSectionDialogs::EditSection(calc::CheckSectionData& data,
                                      const std::function<void(calc::CheckSectionData&)>& defaults) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    CMemberSectionDlg dialog(parent, data.shear);
    dialog.Presenter().CopyIn(data, defaults);
    if (dialog.ShowModal() != wxID_OK) return 0;
    data = dialog.Presenter().Result();
    return 1;
}

}  // namespace pier
