/*
 * Shows one footing section for editing, with rows chosen in the constructor for bending or shear.
 * EditSection loads the presenter, runs the dialog and writes the result back to the caller on OK
 * alone. Titles, units and picture wait for TransferDataToWindow, because the constructor runs
 * before any data has been copied in. ShowStates turns the presenter's answers into editable,
 * enabled and visible controls, on opening and after the defaults button.
 */
#include "common/ui/dialogs/footing/view/member_section_dlgs.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/wx_text.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// One line of the grid. The -1 for unit equals wxID_ANY, so a fixed unit text has no id to be
// found by later.
struct MemberSectionRow {
    int label;
    const char* caption;
    int edit;
    int unit;              // -1: the unit text is fixed
    const char* unitText;  // null: the length unit of the unit system
};

}  // namespace

CMemberSectionDlg::CMemberSectionDlg(wxWindow* parent, int shear, const MemberSectionLayout& layout)
    : PresenterFirst(shear, layout), fields::FieldDialog(parent, U(MemberSectionPresenter::kCaption), m_presenter.Fields()) {
    const MemberSectionLayout& l = layout;
    auto* info = new wxBoxSizer(wxVERTICAL);
    info->Add(new wxStaticText(this, l.title, wxString()), 0, wxBOTTOM, 6);
    auto* distances = new wxFlexGridSizer(2, 4, 8);
    distances->Add(new wxStaticText(this, wxID_ANY, U(l.centreLabel)));
    distances->Add(new wxStaticText(this, l.fromCentre, wxString()));
    distances->Add(new wxStaticText(this, wxID_ANY, U(l.faceLabel)));
    distances->Add(new wxStaticText(this, l.fromFace, wxString()));
    info->Add(distances, 0, wxBOTTOM, 8);

    std::vector<MemberSectionRow> rows = {{wxID_ANY, "部材高 Ｈ(&H)", l.h, l.hUnit, nullptr},
                                          {wxID_ANY, "部材幅 Ｂ(&B)", l.b, l.bUnit, nullptr}};
    if (shear != 0) {
        rows.push_back({wxID_ANY, "有効高 ｄ(&D)", l.d, l.dUnit, nullptr});
        rows.push_back({wxID_ANY, "上端部勾配 tanγ(&G)", l.tanGamma, -1, ""});
        rows.push_back({wxID_ANY, "下端部勾配 tanβ(&E)", l.tanBeta, -1, ""});
    }
    // Y is in m in both forms, but its unit text gets an id in the shear form only, where
    // ShowStates greys it together with the edit.
    rows.push_back({l.yLabel, "集計位置 Ｙ", m_presenter.YId(), shear != 0 ? l.yUnit : -1, "m"});
    if (shear != 0) rows.push_back({l.factorLabel, "割増係数(&K)", l.factor, -1, ""});
    auto* grid = new wxFlexGridSizer(3, 4, 6);
    for (const MemberSectionRow& row : rows) {
        grid->Add(new wxStaticText(this, row.label, U(row.caption)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, row.edit), 0, wxALIGN_CENTRE_VERTICAL);
        // The "mm" is a first text for H, B and d; TransferDataToWindow replaces it with the unit
        // of the data, mm or cm.
        grid->Add(new wxStaticText(this, row.unit, U(row.unitText != nullptr ? row.unitText : "mm")), 0,
                  wxALIGN_CENTRE_VERTICAL);
    }
    info->Add(grid);
    if (shear != 0) {
        info->Add(new wxStaticText(this, l.yNote, U("※Ｙは底版下面からの高さ")), 0, wxTOP, 6);
        info->Add(new wxStaticText(this, l.factorNote, U("※荷重の組合せ以外に考慮する割増係数")), 0, wxTOP, 2);
    }
    auto* defaults = new wxButton(this, l.defaults, U("初期設定"));
    defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // TakeDefaults shows the new values itself, but the states of the controls are this
        // dialog's part and have to follow.
        m_presenter.TakeDefaults();
        ShowStates();
    });
    info->Add(defaults, 0, wxTOP, 8);

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    // The bitmap starts empty and the fixed size reserves its place: which shear picture applies
    // depends on whether Y is enabled, known only once data is loaded.
    auto* picture = new wxStaticBitmap(this, l.picture, wxBitmap(), wxDefaultPosition, wxSize(142, 156));
    body->Add(picture, 0, wxALL, 8);
    body->Add(info, 0, wxALL, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 6);
    SetSizerAndFit(column);
}

bool CMemberSectionDlg::TransferDataToWindow() {
    const MemberSectionLayout& l = m_presenter.Layout();
    FindWindow(l.title)->SetLabel(U(m_presenter.TitleText()));
    FindWindow(l.fromCentre)->SetLabel(U(m_presenter.FromCentreText()));
    FindWindow(l.fromFace)->SetLabel(U(m_presenter.FromFaceText()));
    // The bending form creates no unit text for d, so the lookup may give null and is then
    // skipped.
    for (int id : {l.hUnit, l.bUnit, l.dUnit})
        if (wxWindow* unit = FindWindow(id)) unit->SetLabel(U(m_presenter.Unit()));
    const wxBitmap bitmap = fields::LoadProgramPicture(m_presenter.PictureFile());
    // If the picture cannot be loaded the control stays empty and the dialog opens all the same.
    if (bitmap.IsOk()) static_cast<wxStaticBitmap*>(FindWindow(l.picture))->SetBitmap(bitmap);
    OpenFields();
    return true;
}

void CMemberSectionDlg::AfterOpen() { ShowStates(); }

void CMemberSectionDlg::ShowStates() {
    const MemberSectionLayout& l = m_presenter.Layout();
    for (int id : {l.h, l.b}) static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(!m_presenter.IsReadOnly(id));
    const bool y = m_presenter.YEnabled();
    for (int id : {m_presenter.YId(), l.yLabel, l.yUnit})
        if (wxWindow* w = FindWindow(id)) w->Enable(y);
    if (wxWindow* note = FindWindow(l.yNote)) note->Show(y);
    // The controls below exist in the shear form only, which is why they are used without a null
    // test.
    if (m_presenter.Shear() == 0) return;
    const bool factor = m_presenter.FactorEnabled();
    for (int id : {l.factor, l.factorLabel, l.factorNote}) FindWindow(id)->Enable(factor);
    const bool slopes = m_presenter.SlopesEnabled();
    for (int id : {l.tanGamma, l.tanBeta}) FindWindow(id)->Enable(slopes);
}

int MemberSectionDialogs::EditSection(CheckSectionData& data,
                                      const std::function<void(CheckSectionData&)>& defaults) {
    wxWindow* parent = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    CMemberSectionDlg dialog(parent, data.shear, layout_);
    // This has to come before ShowModal, which initialises the dialog and so makes
    // TransferDataToWindow read the presenter.
    dialog.Presenter().CopyIn(data, defaults);
    if (dialog.ShowModal() != wxID_OK) return 0;
    data = dialog.Presenter().Result();
    return 1;
}
