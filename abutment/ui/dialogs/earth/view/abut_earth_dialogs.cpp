/*
 * Builds the wx windows for four dialogs, passes clicks to their presenters and shows the state
 * the presenters report. The constructors create controls and bind events; values and enabled
 * states are set afterwards, in TransferDataToWindow or AfterOpen. The force and level-2 dialogs
 * derive from PresenterFirst ahead of the dialog base, because that base's constructor already
 * takes the presenter or its fields. The runners at the end register each dialog under its class
 * name, run it on a copy of the caller's block and hand results back only after OK.
 */
#include "abutment/ui/dialogs/earth/view/abut_earth_dialogs.h"

#include "common/model/globals.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace abutment::ui {

namespace {

using AbutStepEarth = AbutStepEarthPressPresenter;
// The constructor pairs these ids with its label arrays by index, so the order here must match the
// labels there. The same holds for the method and water ids.
constexpr int kAbutHandlingIds[] = {AbutStepEarth::kJudgeId, AbutStepEarth::kActiveId, AbutStepEarth::kActiveOnlyId,
                                    AbutStepEarth::kLargerMomentId};
constexpr int kAbutMethodIds[] = {AbutStepEarth::kComputedId, AbutStepEarth::kForcesId, AbutStepEarth::kCoefficientsId};
constexpr int kAbutWaterIds[] = {AbutStepEarth::kWaterOrdinaryId, AbutStepEarth::kWaterSeismicId};

}  // namespace

CAbutStepEarthPressDlg::CAbutStepEarthPressDlg(wxWindow* parent, AbutStepEarthPressBlock& block,
                                               forms::FormOpener* opener)
    : wxDialog(parent, wxID_ANY, U(AbutStepEarth::kCaption)), m_presenter(block), m_opener(opener) {
    // m_ownOpener owns the fallback opener for the dialog's lifetime, and m_opener points at
    // whichever one is used. An opener passed in stays the caller's and must outlive the dialog.
    if (m_opener == nullptr) {
        m_ownOpener = std::make_unique<forms::WxFormOpener>(this);
        m_opener = m_ownOpener.get();
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* handlingBox = new wxStaticBox(this, AbutStepEarth::kHandlingGroupId, U("土圧の考慮方法"));
    auto* handling = new wxStaticBoxSizer(handlingBox, wxVERTICAL);
    const char* handlingLabels[] = {"主働/受働土圧を判定(&J)", "常に主働土圧として取り扱う(&A)", "主働土圧時のみ考慮する(&O)",
                                    "合計ﾓｰﾒﾝﾄが大となる場合(&M)"};
    // Only the first button carries wxRB_GROUP. It starts the group and the other three join it,
    // so that choosing one clears the rest.
    for (int i = 0; i < 4; ++i)
        handling->Add(new wxRadioButton(handlingBox, kAbutHandlingIds[i], U(handlingLabels[i]), wxDefaultPosition,
                                        wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                      0, wxALL, 3);
    column->Add(handling, 0, wxEXPAND | wxALL, 7);
    auto* method = new wxStaticBoxSizer(wxVERTICAL, this, U("土圧の計算方法"));
    const char* methodLabels[] = {"土圧係数を計算する(&C)", "土圧力を入力する(&I)", "土圧係数を入力する(&K)"};
    for (int i = 0; i < 3; ++i)
        method->Add(new wxRadioButton(method->GetStaticBox(), kAbutMethodIds[i], U(methodLabels[i]), wxDefaultPosition,
                                      wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                    0, wxALL, 3);
    const char* waterLabels[] = {"常時土圧に水位による影響を考慮する(&N)", "地震時土圧に水位による影響を考慮する(&E)"};
    for (int i = 0; i < 2; ++i)
        method->Add(new wxCheckBox(method->GetStaticBox(), kAbutWaterIds[i], U(waterLabels[i])), 0, wxALL, 3);
    column->Add(method, 0, wxEXPAND | wxLEFT | wxRIGHT, 7);
    column->Add(new wxButton(this, AbutStepEarth::kDetailId, U("詳細(&D)...")), 0, wxALIGN_RIGHT | wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 7);
    SetSizerAndFit(column);

    // The handlers run long after the loop has ended, so each lambda keeps its own copy of id.
    for (int id : kAbutHandlingIds)
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent& e) { m_presenter.Click(id, e.IsChecked()); }, id);
    for (int id : kAbutMethodIds)
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent& e) {
            m_presenter.Click(id, e.IsChecked());
            // The water boxes are enabled according to the presenter's state, so they are shown
            // afresh after a change of method. The handling buttons need no such refresh.
            ShowState();
        }, id);
    for (int id : kAbutWaterIds)
        Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent& e) { m_presenter.Click(id, e.IsChecked()); }, id);
    // The detail dialog may have changed the settings, so all controls are set again from the
    // presenter when it returns, whatever its result.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_presenter.RunDetail(*m_opener);
        TransferDataToWindow();
    }, AbutStepEarth::kDetailId);
}

CAbutStepEarthPressDlg::~CAbutStepEarthPressDlg() = default;

// wxWidgets calls this when the dialog is first shown, and the detail button calls it again. The
// presenter names one button per group, and setting that one clears its neighbours. SetValue sends
// no event, so nothing comes back to the presenter as a click.
bool CAbutStepEarthPressDlg::TransferDataToWindow() {
    static_cast<wxRadioButton*>(FindWindow(m_presenter.HandlingRadio()))->SetValue(true);
    static_cast<wxRadioButton*>(FindWindow(m_presenter.MethodRadio()))->SetValue(true);
    for (int id : kAbutHandlingIds) FindWindow(id)->Enable(m_presenter.IsEnabled(id));
    FindWindow(AbutStepEarth::kHandlingGroupId)->Enable(m_presenter.IsEnabled(AbutStepEarth::kHandlingGroupId));
    FindWindow(AbutStepEarth::kCoefficientsId)->Enable(m_presenter.IsEnabled(AbutStepEarth::kCoefficientsId));
    ShowState();
    return true;
}

void CAbutStepEarthPressDlg::ShowState() {
    for (int id : kAbutWaterIds) {
        auto* box = static_cast<wxCheckBox*>(FindWindow(id));
        const bool enabled = m_presenter.IsEnabled(id);
        box->Enable(enabled);
        // A disabled box keeps the tick it last showed. Its value is read from the presenter again
        // once it is enabled.
        if (enabled) box->SetValue(m_presenter.IsWaterChecked(id));
    }
}

// ---- 土圧係数の設定 ----

CAbutEpCoefDlg::CAbutEpCoefDlg(wxWindow* parent, AbutEpCoefBlock& block)
    : wxDialog(parent, wxID_ANY, U(AbutEpCoefPresenter::kCaption)), m_presenter(block) {
    using C = AbutEpCoefPresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_tabs = new wxNotebook(this, C::kPlaceholderId);
    // Both pages use the same ids for KH and KV, so an edit has to be looked up from its page, not
    // from the dialog, where the search could find the other tab's edit.
    for (int tab = 0; tab < C::kTabCount; ++tab) {
        auto* page = new wxPanel(m_tabs);
        auto* rows = new wxFlexGridSizer(2, wxSize(8, 6));
        // One line each: GTK would wrap a label that ends in full-width letters.
        rows->Add(new wxStaticText(page, wxID_ANY, U("水平土圧係数 ＫH"), wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END),
                  0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(fields::NewNumberEdit(page, C::kKhId), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(page, wxID_ANY, U("鉛直土圧係数 ＫV"), wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END),
                  0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(fields::NewNumberEdit(page, C::kKvId), 0, wxALIGN_CENTRE_VERTICAL);
        auto* pad = new wxBoxSizer(wxVERTICAL);
        pad->Add(rows, 0, wxALL, 12);
        page->SetSizer(pad);
        m_tabs->AddPage(page, U(C::TabCaption(tab)));
        m_pages[tab] = page;
        // Each page has its own binding to its own set of fields, which keeps the repeated ids
        // apart.
        m_bindings[tab] = std::make_unique<fields::FieldBinding>(*page, m_presenter.Page(tab));
        // Lets the binding bring its tab to the front. ChangeSelection, unlike SetSelection, sends
        // no page-changed events.
        m_bindings[tab]->SetPageActivator([this, tab] { m_tabs->ChangeSelection(static_cast<std::size_t>(tab)); });
    }
    column->Add(m_tabs, 0, wxEXPAND | wxALL, 7);
    auto* widthBox = new wxStaticBox(this, C::kLoadWidthGroupId, U("土圧作用幅"));
    auto* width = new wxStaticBoxSizer(widthBox, wxHORIZONTAL);
    width->Add(new wxRadioButton(widthBox, C::kWallWidthId, U("竪壁幅(&L)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
               0, wxALL, 3);
    width->Add(new wxRadioButton(widthBox, C::kFootingWidthId, U("底版幅(&T)")), 0, wxALL, 3);
    column->Add(width, 0, wxEXPAND | wxLEFT | wxRIGHT, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 7);
    SetSizerAndFit(column);
    for (auto& binding : m_bindings) binding->BindControls();
    for (const int id : {C::kWallWidthId, C::kFootingWidthId})
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { m_presenter.ClickLoadWidth(id); }, id);
    // Takes the place of wxDialog's own OK handling, so the dialog closes only when the presenter
    // agrees.
    Bind(wxEVT_BUTTON, &CAbutEpCoefDlg::OnOk, this, wxID_OK);
}

CAbutEpCoefDlg::~CAbutEpCoefDlg() = default;

bool CAbutEpCoefDlg::TransferDataToWindow() {
    using C = AbutEpCoefPresenter;
    // Opening a page fills its edits. In a read-only run the edits stay enabled but refuse typing,
    // so their text can still be selected, while the load-width buttons below are disabled
    // outright.
    for (int tab = 0; tab < C::kTabCount; ++tab) {
        m_presenter.OpenPage(tab);
        for (const int id : {C::kKhId, C::kKvId})
            static_cast<wxTextCtrl*>(m_pages[tab]->FindWindow(id))->SetEditable(m_presenter.IsEditable());
    }
    static_cast<wxRadioButton*>(FindWindow(m_presenter.LoadWidthRadio()))->SetValue(true);
    for (const int id : {C::kWallWidthId, C::kFootingWidthId}) FindWindow(id)->Enable(m_presenter.IsEditable());
    return true;
}

void CAbutEpCoefDlg::OnOk(wxCommandEvent&) {
    // A refusal leaves the dialog open with the entries as they are.
    if (!m_presenter.OnOk()) return;
    // Both pages are marked as closing, the hidden one too, before the dialog ends.
    for (int tab = 0; tab < AbutEpCoefPresenter::kTabCount; ++tab) m_presenter.Page(tab).SetClosing(true);
    fields::EndDialogWith(*this, wxID_OK);
}

// ---- 土圧力の設定 ----

CAbutEarthPressForceDlg::CAbutEarthPressForceDlg(wxWindow* parent, AbutEarthPressForceBlock& block,
                                                 std::int32_t unitSystem)
    : PresenterFirst(block, unitSystem),
      CEditGridDlg(parent, U(AbutEarthPressForcePresenter::kCaption), m_presenter, AbutEarthPressForcePresenter::kGridId) {
    using F = AbutEarthPressForcePresenter;
    // Picture 480 is the back side; every other id shows the step side.
    const char* picture = m_presenter.PictureId() == 480 ? "bitmaps/tamsolo_earth_force_back.png"
                                                         : "bitmaps/tamsolo_earth_force_step.png";
    AddPicture(F::kPictureFrameId, fields::LoadProgramPicture(picture));
    // Below the picture and the grid: the sign note, then the load width.
    GetSizer()->Insert(2, new wxStaticText(this, wxID_ANY, U(F::kSignNote)), 0, wxLEFT | wxTOP, 10);
    auto* widthBox = new wxStaticBox(this, F::kLoadWidthGroupId, U("土圧作用幅"));
    auto* width = new wxStaticBoxSizer(widthBox, wxHORIZONTAL);
    width->Add(new wxRadioButton(widthBox, F::kWallWidthId, U("竪壁幅(&L)"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
               0, wxALL, 3);
    width->Add(new wxRadioButton(widthBox, F::kFootingWidthId, U("底版幅(&T)")), 0, wxALL, 3);
    // Position 3 counts on the sign note already standing at position 2. Inserting in the other
    // order would put the width box above the note.
    GetSizer()->Insert(3, width, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    for (const int id : {F::kWallWidthId, F::kFootingWidthId})
        Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { m_presenter.ClickLoadWidth(id); }, id);
    SetCancelLabel(U(m_presenter.CancelCaption()));
    // With OK disabled, a read-only run can only be left through the cancel button, whose caption
    // the presenter chooses.
    if (!m_presenter.IsEditable())
        if (wxWindow* ok = FindWindow(wxID_OK)) ok->Disable();
    // The toolkit lays the dialog out as it shows it, before its grid is filled: the picture, the note,
    // the load width and the buttons have their room by then.
    Fit();
}

bool CAbutEarthPressForceDlg::TransferDataToWindow() {
    using F = AbutEarthPressForcePresenter;
    // The base class goes first because the column width below is measured from the grid's
    // contents.
    CEditGridDlg::TransferDataToWindow();
    Grid().SetEditable(m_presenter.IsEditable());
    static_cast<wxRadioButton*>(FindWindow(m_presenter.LoadWidthRadio()))->SetValue(true);
    for (const int id : {F::kLoadWidthGroupId, F::kWallWidthId, F::kFootingWidthId})
        FindWindow(id)->Enable(m_presenter.IsEnabled(id));
    // The item column is at least as wide as its labels in the toolkit's font.
    platform::FlexGrid& grid = Grid();
    const int widthBefore = grid.GetColSize(0);
    grid.AutoSizeColumn(0, false);
    // AutoSizeColumn may also narrow the column, so the earlier width acts as a minimum: 120
    // fitted to 90 goes back to 120, while 120 fitted to 150 stays at 150.
    if (grid.GetColSize(0) < widthBefore) grid.SetColSize(0, widthBefore);
    // The grid's minimum size is taken after the column has its final width. Fit then sizes the
    // dialog around it, so the widened column is not cut off.
    grid.SetMinSize(grid.GetBestSize());
    Fit();
    return true;
}

// ---- ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定 ----

CFootingLevel2DataDlg::CFootingLevel2DataDlg(wxWindow* parent, FootingLevel2DataBlock& block)
    : PresenterFirst(block), fields::FieldDialog(parent, U(FootingLevel2DataPresenter::kCaption), m_presenter.Fields()) {
    using D = FootingLevel2DataPresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* caseRow = new wxBoxSizer(wxHORIZONTAL);
    caseRow->Add(new wxStaticText(this, wxID_ANY, U("ｹｰｽ番号(&C)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 5);
    caseRow->Add(fields::NewNumberEdit(this, D::kCaseNumberId), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 5);
    // Read-only and not one of the registered fields: the presenter writes the case name here by
    // id whenever a case number is accepted.
    auto* name = new wxTextCtrl(this, D::kCaseNameId, wxEmptyString, wxDefaultPosition, wxSize(260, -1), wxTE_READONLY);
    caseRow->Add(name, 1, wxALIGN_CENTRE_VERTICAL);
    column->Add(caseRow, 0, wxEXPAND | wxALL, 7);
    column->Add(new wxStaticText(this, D::kKhcGLabelId, U("土圧の計算に用いる設計水平震度 khcG")), 0, wxLEFT | wxRIGHT, 7);
    auto* khcG = new wxFlexGridSizer(2, 5, 5);
    khcG->Add(new wxStaticText(this, D::kKhcGType1LabelId, U("ﾀｲﾌﾟⅠ地震動(&1)")), 0, wxALIGN_CENTRE_VERTICAL);
    khcG->Add(fields::NewNumberEdit(this, D::kKhcGType1Id));
    khcG->Add(new wxStaticText(this, D::kKhcGType2LabelId, U("ﾀｲﾌﾟⅡ地震動(&2)")), 0, wxALIGN_CENTRE_VERTICAL);
    khcG->Add(fields::NewNumberEdit(this, D::kKhcGType2Id));
    column->Add(khcG, 0, wxALL, 12);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 7);
    SetSizerAndFit(column);
    // Comes last, when the controls that the fields write to exist.
    OpenFields();
}

void CFootingLevel2DataDlg::AfterOpen() {
    using D = FootingLevel2DataPresenter;
    // Fills the fields first, then enables or disables the khcG labels and edits, which all follow
    // the one khcG switch of the block.
    m_presenter.Open();
    for (const int id : {D::kKhcGLabelId, D::kKhcGType1LabelId, D::kKhcGType1Id, D::kKhcGType2LabelId, D::kKhcGType2Id})
        FindWindow(id)->Enable(m_presenter.IsEnabled(id));
}

namespace abut_earth_runners {

// "土圧の設定" on the form's block: a copy is edited, and OK hands its record back.
ZW_REGISTER_DIALOG(kAbutStepEarthPressDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    AbutStepEarthPressBlock* settings = block.As<AbutStepEarthPressBlock>();
    // A block of another type ends as Cancel before any window is made.
    if (settings == nullptr) return forms::kIdCancel;
    AbutStepEarthPressBlock copy = *settings;
    CAbutStepEarthPressDlg dialog(parent, copy);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    // Only the record goes back. The member kind, the default slope and the other members of the
    // block are inputs to the dialog and keep the caller's values.
    settings->record.CopyFrom(copy.record);
    return forms::kIdOk;
});

// "土圧係数の設定" on the block of "土圧の設定" (editable) or of the form (read-only): OK of an
// editable run hands the coefficients and the load width back.
ZW_REGISTER_DIALOG(kAbutEpCoefDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    AbutEpCoefBlock* coefficients = block.As<AbutEpCoefBlock>();
    if (coefficients == nullptr) return forms::kIdCancel;
    AbutEpCoefBlock copy = *coefficients;
    CAbutEpCoefDlg dialog(parent, copy);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    // The whole block is assigned, coefficients and load width together. A read-only run still
    // reports OK but leaves the caller's block as it was.
    if (copy.editable != 0) *coefficients = copy;
    return forms::kIdOk;
});

// "土圧力の設定" on the block of "土圧の設定" (editable) or of the form (read-only): OK of an editable
// run hands the forces and the load width back.
ZW_REGISTER_DIALOG(kAbutEarthPressForceDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    AbutEarthPressForceBlock* forces = block.As<AbutEarthPressForceBlock>();
    if (forces == nullptr) return forms::kIdCancel;
    // The copy is filled member by member, with CopyFrom for the record. A member added to
    // AbutEarthPressForceBlock has to be added here too, or the dialog would see its default.
    AbutEarthPressForceBlock copy;
    copy.record.CopyFrom(forces->record);
    copy.memberKind = forces->memberKind;
    copy.abutmentBack = forces->abutmentBack;
    copy.level2 = forces->level2;
    copy.stateFlags = forces->stateFlags;
    copy.loadWidth = forces->loadWidth;
    copy.editable = forces->editable;
    CAbutEarthPressForceDlg dialog(parent, copy, g_UnitSystem);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    // Read-only data is never written back, even when the dialog ends with OK.
    if (copy.editable == 0) return forms::kIdOk;
    forces->record.CopyFrom(copy.record);
    forces->loadWidth = copy.loadWidth;
    return forms::kIdOk;
});

// "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定" on the form's block: OK hands the record back.
ZW_REGISTER_DIALOG(kFootingLevel2DataDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    FootingLevel2DataBlock* data = block.As<FootingLevel2DataBlock>();
    if (data == nullptr) return forms::kIdCancel;
    FootingLevel2DataBlock copy = *data;
    CFootingLevel2DataDlg dialog(parent, copy);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    // The case names and the khcG switch were only inputs, so the data record alone is returned.
    data->data.CopyFrom(copy.data);
    return forms::kIdOk;
});

}  // namespace abut_earth_runners

}  // namespace abutment::ui
