/*
 * Ties the level-2 check dialog to its presenter. Controls pass what the user does to the
 * presenter, and after an action ShowState reads the state back into the controls. When the
 * presenter needs a further window it goes through Level2CheckDialogs, which opens it modally and
 * reports whether it was accepted. RunColumnLv2CheckDialog must fill the presenter through CopyIn
 * before ShowModal, because showing the dialog runs TransferDataToWindow, which opens the
 * presenter and does the first ShowState.
 */
#include "pier/ui/dialogs/level2/view/column_lv2_check_dlg.h"

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_face_dlg.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/progress/view/calc_progress_dialog.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/column/rebar_setting_presenter.h"
#include "pier/ui/dialogs/column/view/rebar_setting_dlg.h"
#include "pier/ui/dialogs/column/view/section_range_dlg.h"
#include "pier/ui/dialogs/level2/check_case_select_presenter.h"
#include "pier/ui/dialogs/level2/column_lv2_result_presenter.h"
#include "pier/ui/dialogs/level2/view/check_case_select_dlg.h"
#include "pier/ui/dialogs/level2/view/level2_result_dlgs.h"
#include "pier/ui/sheets/column/view/stirrup_sheet.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace pier {

using P = ColumnLv2CheckPresenter;

// ---- the windows it opens ----

bool Level2CheckDialogs::EditSectionRange(SectionRangePresenter& range) {
    CSectionRangeDlg dialog(parent_, range);
    return dialog.ShowModal() == wxID_OK;
}

bool Level2CheckDialogs::EditSectionRebar(CRcBase& copy, const std::string& steelGrade) {
    RebarSettingPresenter::Kind kind;
    // A shape that KindOf refuses opens no window and looks to the caller like a cancel.
    if (!RebarSettingPresenter::KindOf(copy.GetShapeKind(), kind)) return false;
    RebarSettingPresenter presenter(kind);
    presenter.CopyIn(copy, steelGrade);
    CRebarSettingDlg dialog(parent_, presenter);
    return dialog.ShowModal() == wxID_OK;
}

bool Level2CheckDialogs::EditFaceRebar(const rebardetail::FaceSetup& setup, CRcSteelBarRectangleLevel2& layout) {
    rebardetail::RebarFacePresenter presenter;
    presenter.CopyIn(setup, layout);
    rebardetail::CRebarFaceDlg dialog(parent_, presenter);
    if (dialog.ShowModal() != wxID_OK) return false;
    // Copied back just after OK, and while the local presenter that supplies the result still
    // exists.
    layout.Copy(&presenter.Result());
    return true;
}

bool Level2CheckDialogs::EditTies(StirrupSheetPresenter& sheet) { return RunStirrupSheet(parent_, sheet) == wxID_OK; }

bool Level2CheckDialogs::SelectCases(CheckCaseSelectPresenter& cases) {
    CCheckCaseSelectDlg dialog(parent_, cases);
    return dialog.ShowModal() == wxID_OK;
}

int Level2CheckDialogs::RunCheck(CTarvoPCalc& model, CPierColumnInfo& column) {
    CalcProgressDialog window(parent_, 1);
    const int result = model.RunColumnLevel2Check(column, &window);
    // A cancel outweighs the model's result: a run that returns 1 but was cancelled counts as 0,
    // as does a result other than 1.
    return result == 1 && !window.IsCancelled() ? 1 : 0;
}

bool Level2CheckDialogs::ShowResults(ColumnLv2ResultPresenter& results) {
    CColumnLV2ResultDlg dialog(parent_, results);
    return dialog.ShowModal() == wxID_OK;
}

// ---- the dialog ----

CColumnLV2CheckDlg::CColumnLV2CheckDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(P::kCaption), m_presenter.Fields()),
      m_windows(std::make_unique<Level2CheckDialogs>(this)) {
    // The presenter gets a plain pointer while the dialog owns the windows through m_windows, so
    // the two must be changed together, as SetWindows does.
    m_presenter.SetWindows(m_windows.get());
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_takeOver = new wxCheckBox(this, P::kIdTakeOver, U(P::kTakeOverText));
    top->Add(m_takeOver, 0, wxALIGN_CENTRE_VERTICAL);
    top->AddStretchSpacer();
    top->Add(new wxButton(this, P::kIdTies, U("せん断鉄筋の設定(&S)...")), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(top, 0, wxEXPAND | wxALL, 7);

    auto* sections = new wxStaticBoxSizer(wxHORIZONTAL, this, U("断面"));
    // Controls laid out in a wxStaticBoxSizer take its box as their parent; the variable is reused
    // for the rebar box below.
    wxWindow* box = sections->GetStaticBox();
    m_sections = new wxChoice(box, P::kIdSections, wxDefaultPosition, ConvertDialogToPixels(wxSize(130, -1)));
    sections->Add(m_sections, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    sections->Add(new wxButton(box, P::kIdModify, U("修正(&I)...")), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    sections->Add(new wxButton(box, P::kIdAdd, U("追加(&A)...")), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    sections->Add(new wxButton(box, P::kIdDelete, U("削除(&D)")), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 4);
    column->Add(sections, 0, wxEXPAND | wxLEFT | wxRIGHT, 7);

    auto* rebar = new wxStaticBoxSizer(wxVERTICAL, this, U("現在の配筋"));
    box = rebar->GetStaticBox();
    // The function runs at each repaint and reads the presenter anew, so a Refresh is enough to
    // show a change. It also has the scale and centre written into the presenter's placement.
    m_picture = new figureframe::FigureFramePanel(
        box, P::kIdPicture, ConvertDialogToPixels(wxSize(174, 96)),
        [this](graphics::DrawingSurface& surface, int width, int height) {
            DrawLevel2CheckSection(surface, width, height, m_presenter.CurrentSectionObject(), m_presenter.BarsAsCircles(),
                                   m_presenter.Placement());
        });
    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    // The side buttons stand upright beside the picture, as narrow as their words.
    const wxSize side(ConvertDialogToPixels(wxSize(20, 0)).x, -1);
    middle->Add(new wxButton(box, P::kIdFace2, U("左\n側\n(&L)..."), wxDefaultPosition, side, wxBU_EXACTFIT), 0,
                wxEXPAND | wxRIGHT, 4);
    middle->Add(m_picture, 0);
    middle->Add(new wxButton(box, P::kIdFace3, U("右\n側\n(&R)..."), wxDefaultPosition, side, wxBU_EXACTFIT), 0,
                wxEXPAND | wxLEFT, 4);
    rebar->Add(new wxButton(box, P::kIdFace0, U(P::kFace0Text)), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 4);
    rebar->Add(middle, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT, 4);
    rebar->Add(new wxButton(box, P::kIdFace1, U("起点側(&B)...")), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 4);
    column->Add(rebar, 0, wxEXPAND | wxALL, 7);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxButton(this, P::kIdCalculate, U("計算実行(&C)...")), 0, wxRIGHT, 4);
    bottom->Add(new wxButton(this, P::kIdResults, U("計算結果(&J)...")), 0);
    bottom->AddStretchSpacer();
    bottom->Add(fields::NewOkCancelRow(this));
    column->Add(bottom, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizer(column);

    m_takeOver->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { Act(m_presenter.SetTakeOver(e.IsChecked())); });
    m_sections->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_presenter.SelectSection(e.GetSelection());
        Act(true);
    });
    // Button events travel up through the parents in wxWidgets, so binding by id on the dialog
    // also catches buttons whose parent is a static box.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.EditTies()); }, P::kIdTies);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.ModifySection()); }, P::kIdModify);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.AddSection()); }, P::kIdAdd);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.DeleteSection()); }, P::kIdDelete);
    const int faces[4] = {P::kIdFace0, P::kIdFace1, P::kIdFace2, P::kIdFace3};
    // f is captured by value, since the handlers run long after the loop variable is gone. The
    // button kIdFace2, for example, edits face 2.
    for (int f = 0; f < 4; ++f) Bind(wxEVT_BUTTON, [this, f](wxCommandEvent&) { Act(m_presenter.EditRebar(f)); }, faces[f]);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.Calculate()); }, P::kIdCalculate);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.ShowResults()); }, P::kIdResults);
}

void CColumnLV2CheckDlg::SetWindows(std::unique_ptr<Level2CheckWindows> windows) {
    // The assignment destroys the former windows, so the presenter must be given the new pointer
    // straight after.
    m_windows = std::move(windows);
    m_presenter.SetWindows(m_windows.get());
}

bool CColumnLV2CheckDlg::TransferDataToWindow() {
    m_presenter.Open();
    OpenFields();
    ShowState();
    // Sized last, because ShowState may have changed the wording of the face 0 button and with it
    // the room it needs.
    GetSizer()->SetSizeHints(this);
    return true;
}

// Setting values from code here raises no wxEVT_CHECKBOX or wxEVT_CHOICE in wxWidgets, so the
// refresh does not set off the handlers again.
void CColumnLV2CheckDlg::ShowState() {
    m_takeOver->SetValue(m_presenter.TakeOver());
    m_takeOver->Enable(m_presenter.TakeOverPermitted());
    // Rebuilt from scratch because adding or deleting a section can change the lines; the
    // selection, lost by Clear, is set again from the presenter.
    m_sections->Clear();
    for (const std::string& line : m_presenter.SectionLines()) m_sections->Append(U(line));
    if (!m_sections->IsEmpty()) m_sections->SetSelection(m_presenter.CurrentSection());
    FindWindow(P::kIdFace0)->SetLabel(U(m_presenter.Face0Text()));
    const P::Buttons b = m_presenter.ButtonStates();
    FindWindow(P::kIdTies)->Enable(b.ties);
    FindWindow(P::kIdAdd)->Enable(b.add);
    FindWindow(P::kIdDelete)->Enable(b.remove);
    FindWindow(P::kIdModify)->Enable(b.modify);
    FindWindow(P::kIdResults)->Enable(b.results);
    const int faces[4] = {P::kIdFace0, P::kIdFace1, P::kIdFace2, P::kIdFace3};
    for (int f = 0; f < 4; ++f) FindWindow(faces[f])->Enable(b.faces[f]);
    // Refresh just marks the picture for repainting; the drawing function runs later, with the
    // presenter's state of that moment.
    m_picture->Refresh();
}

// The argument is evaluated before the call, so the presenter's action has finished when ShowState
// runs. Its result is ignored: the controls are refreshed after an action that returned false too.
void CColumnLV2CheckDlg::Act(bool) { ShowState(); }

int RunColumnLv2CheckDialog(wxWindow* parent, CTarvoPCalc& model, const CTarvoStructPier& pier, CPierColumnInfo& column,
                            std::int32_t takeOver) {
    CColumnLV2CheckDlg dialog(parent);
    dialog.Presenter().CopyIn(model, pier, column, takeOver);
    // The caller gets the dialog's end code as it is, wxID_OK after an accepted OK.
    return dialog.ShowModal();
}

}  // namespace pier
