/*
 * Builds two modal dialogs over blocks that their presenters edit in place. The controls decide
 * nothing: in the first dialog a click goes to the presenter, and ShowState then reads back which
 * water boxes are enabled and checked. In the second the grid base class works with the presenter,
 * and the code here adds the picture, the height field, the notes and the read-only state.
 * Controls are found again by id, so the ids used at creation, in the handlers and by the
 * presenters must agree.
 */
#include "pier/ui/dialogs/earth/view/step_earth_dialogs.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier::ui {

namespace {

using StepEarth = StepEarthPressPresenter;
// The order must match treatmentLabels in the constructor, which pairs id and text by index; the
// two arrays below pair with kindLabels and waterLabels in the same way.
constexpr int kTreatmentIds[] = {StepEarth::kJudgeId, StepEarth::kActiveId, StepEarth::kActiveOnlyId, StepEarth::kLargerMomentId};
constexpr int kKindIds[] = {StepEarth::kComputedId, StepEarth::kEnteredId};
constexpr int kWaterIds[] = {StepEarth::kWaterOrdinaryId, StepEarth::kWaterSeismicId};

}  // namespace

CStepEarthPressDlg::CStepEarthPressDlg(wxWindow* parent, StepEarthPressBlock& block, forms::FormOpener* opener)
    : wxDialog(parent, wxID_ANY, U(StepEarth::kCaption)), m_presenter(block), m_opener(opener) {
    // A caller's opener is only borrowed. Without one the dialog makes its own, with itself as
    // parent, and m_ownOpener keeps it alive as long as the raw pointer is used.
    if (m_opener == nullptr) {
        m_ownOpener = std::make_unique<forms::WxFormOpener>(this);
        m_opener = m_ownOpener.get();
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* treatment = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧の取扱"));
    const char* treatmentLabels[] = {"主働/受働土圧を判定(&J)", "常に主働土圧として取り扱う(&A)", "主働土圧時のみ考慮する(&O)",
                                     "合計ﾓｰﾒﾝﾄが大となる場合(&M)"};
    // wxRB_GROUP on the first button starts a new group, so picking one of these four clears the
    // other three and leaves the kind buttons alone.
    for (int i = 0; i < 4; ++i)
        treatment->Add(new wxRadioButton(treatment->GetStaticBox(), kTreatmentIds[i], U(treatmentLabels[i]),
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                       0, wxALL, 3);
    column->Add(treatment, 0, wxEXPAND | wxALL, 7);
    auto* kind = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧の種類"));
    const char* kindLabels[] = {"土圧係数を計算する(&C)", "土圧力を入力する(&I)"};
    for (int i = 0; i < 2; ++i)
        kind->Add(new wxRadioButton(kind->GetStaticBox(), kKindIds[i], U(kindLabels[i]), wxDefaultPosition,
                                    wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                  0, wxALL, 3);
    const char* waterLabels[] = {"常時土圧に水位による影響を考慮する(&N)", "地震時土圧に水位による影響を考慮する(&E)"};
    for (int i = 0; i < 2; ++i)
        kind->Add(new wxCheckBox(kind->GetStaticBox(), kWaterIds[i], U(waterLabels[i])), 0, wxLEFT | wxALL, 3);
    auto* detail = new wxButton(this, StepEarth::kDetailId, U("詳細(&D)..."));
    column->Add(kind, 0, wxEXPAND | wxLEFT | wxRIGHT, 7);
    column->Add(detail, 0, wxALIGN_RIGHT | wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 7);
    SetSizerAndFit(column);

    // The buttons are children of the static box, but command events travel up to the dialog, so
    // binding here by id catches them. The lambda copies id because the loop variable is gone by
    // the time it runs.
    for (int id : kTreatmentIds)
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent& e) { m_presenter.Click(id, e.IsChecked()); }, id);
    for (int id : kKindIds)
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent& e) {
            m_presenter.Click(id, e.IsChecked());
            // Read back after the click, so that the water boxes follow the presenter's answer for
            // the new kind.
            ShowState();
        }, id);
    for (int id : kWaterIds)
        Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& e) { m_presenter.Click(id, e.IsChecked()); }, id);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_presenter.RunDetail(*m_opener);
        ShowState();
    }, StepEarth::kDetailId);
}

CStepEarthPressDlg::~CStepEarthPressDlg() = default;

// SetValue raises no event, so filling the buttons does not feed back into the presenter. Both
// radio ids must name buttons made in the constructor, as the found window is used directly. The
// treatment buttons get their enable state here and not in ShowState.
bool CStepEarthPressDlg::TransferDataToWindow() {
    ShowState();
    static_cast<wxRadioButton*>(FindWindow(m_presenter.TreatmentRadio()))->SetValue(true);
    static_cast<wxRadioButton*>(FindWindow(m_presenter.KindRadio()))->SetValue(true);
    for (int id : kTreatmentIds) FindWindow(id)->Enable(m_presenter.IsEnabled(id));
    return true;
}

void CStepEarthPressDlg::ShowState() {
    for (int id : kWaterIds) {
        auto* box = static_cast<wxCheckBox*>(FindWindow(id));
        box->Enable(m_presenter.IsEnabled(id));
        box->SetValue(m_presenter.IsWaterChecked(id));
    }
}

// PresenterFirst is the first base, so m_presenter is complete before CEditGridDlg receives it;
// the order of the bases must stay as it is.
CEarthPressForceDlg::CEarthPressForceDlg(wxWindow* parent, EarthPressForcePresenter::Kind kind,
                                         EarthPressForceBlock& block, std::int32_t unitSystem)
    : PresenterFirst(kind, block, unitSystem), CEditGridDlg(parent, U(EarthPressForcePresenter::kCaption), m_presenter, EarthPressForcePresenter::kGridId) {
    const std::string picture = "bitmaps/earth_force_" + std::to_string(m_presenter.BitmapId()) + ".png";
    AddPicture(m_presenter.BitmapId(), fields::LoadProgramPicture(picture.c_str()));
    // Below the grid (the picture and the grid come first): H, then the notes.
    std::size_t at = 2;
    // With the height row the inserts land at 2 (height), 3 (sign note) and 4 (distribution note);
    // for the other kind the sign note takes 2.
    if (kind == EarthPressForcePresenter::Kind::ColumnHeight808) {
        auto* height = new wxBoxSizer(wxHORIZONTAL);
        height->Add(new wxStaticText(this, wxID_ANY, U("土圧作用上端高 H(&H)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
        height->Add(fields::NewNumberEdit(this, EarthPressForcePresenter::kHeightId), 0, wxALIGN_CENTRE_VERTICAL);
        height->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
        GetSizer()->Insert(at++, height, 0, wxLEFT | wxRIGHT, 10);
    }
    GetSizer()->Insert(at++, new wxStaticText(this, wxID_ANY, U(EarthPressForcePresenter::kSignNote)), 0,
                       wxLEFT | wxTOP, 10);
    if (kind == EarthPressForcePresenter::Kind::ColumnHeight808) {
        GetSizer()->Insert(at++, new wxStaticText(this, wxID_ANY, U("※土圧は、柱基部からＨまで三角形分布するものとし、\n　中間値を補正します。")),
                           0, wxLEFT | wxBOTTOM, 10);
    }
    SetCancelLabel(U(m_presenter.CancelCaption()));
    // A read-only block cannot be confirmed: with OK disabled the dialog is left by the cancel
    // button.
    if (!m_presenter.IsEditable())
        if (wxWindow* ok = FindWindow(wxID_OK)) ok->Disable();
}

bool CEarthPressForceDlg::TransferDataToWindow() {
    CEditGridDlg::TransferDataToWindow();
    Grid().SetEditable(m_presenter.IsEditable());
    // The item column is at least as wide as its labels ("pv(kN/m)") in the toolkit's font.
    platform::FlexGrid& grid = Grid();
    // The width before autosizing serves as the lower limit: a column of 80 whose labels need 95
    // becomes 95, one whose labels need 60 goes back to 80.
    const int width = grid.GetColSize(0);
    grid.AutoSizeColumn(0, false);
    if (grid.GetColSize(0) < width) grid.SetColSize(0, width);
    // The minimum size is taken after the column width is settled, so that Fit sizes the dialog
    // round the final grid.
    grid.SetMinSize(grid.GetBestSize());
    Fit();
    return true;
}

void CEarthPressForceDlg::AfterOpen() {
    m_presenter.UpdateInputState();
    // The height field exists for ColumnHeight808 only; for the other kind the search gives null
    // and the cast passes it on.
    if (auto* height = dynamic_cast<wxTextCtrl*>(FindWindow(EarthPressForcePresenter::kHeightId)))
        height->SetEditable(m_presenter.IsEditable());
}

}  // namespace pier::ui
