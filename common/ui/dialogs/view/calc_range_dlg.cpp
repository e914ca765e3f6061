/*
 * Builds the calculation range dialog and keeps its height field in step with the chosen mode.
 * Opening checks the radio of the presenter's mode and opens the fields. A later click goes
 * through OnMode to the presenter, whose answer then enables or disables the height controls.
 */
#include "common/ui/dialogs/view/calc_range_dlg.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// The position in this array is the mode number, for creating the radios, checking one and
// decoding a click. The labels in the constructor must keep the same order.
constexpr int kModeIds[] = {CalcRangePresenter::kIdCentre, CalcRangePresenter::kIdHighest,
                            CalcRangePresenter::kIdLowest, CalcRangePresenter::kIdEntered};
}  // namespace

CColumnCalcRangeDlg::CColumnCalcRangeDlg(wxWindow* parent, const CalcRangeTexts& texts)
    : fields::FieldDialog(parent, U(texts.caption), m_presenter.Fields()) {
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap picture = fields::LoadProgramPicture(texts.pictureFile);
    auto* figure = new wxStaticBitmap(this, texts.bitmapId, picture);
    // Without a loaded picture the bitmap control would have no size of its own; 120 by 120 dialog
    // units keep its place in the layout.
    if (!picture.IsOk()) figure->SetMinSize(platform::DialogSizeToPixels(*this, 120, 120));
    body->Add(figure, 0, wxALL, 7);

    auto* choices = new wxBoxSizer(wxVERTICAL);
    const char* labels[] = {texts.centreRadio, "最高部高(&H)", "最低部高(&L)", "入力する(&I)"};
    for (int mode = 0; mode < 4; ++mode) {
        auto* radio = new wxRadioButton(this, kModeIds[mode], U(labels[mode]), wxDefaultPosition, wxDefaultSize,
                                        mode == 0 ? wxRB_GROUP : 0);
        // All four radios share one handler, which tells them apart by id.
        radio->Bind(wxEVT_RADIOBUTTON, &CColumnCalcRangeDlg::OnMode, this);
        choices->Add(radio, 0, wxBOTTOM, 6);
    }
    auto* height = new wxBoxSizer(wxHORIZONTAL);
    height->Add(new wxStaticText(this, CalcRangePresenter::kIdHeightLabel, U(texts.heightLabel)), 0,
                wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 4);
    height->Add(fields::NewNumberEdit(this, CalcRangePresenter::kIdHeight), 0, wxALIGN_CENTRE_VERTICAL);
    height->Add(new wxStaticText(this, CalcRangePresenter::kIdUnit, "m"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    choices->Add(height, 0, wxLEFT, 16);
    choices->Add(new wxStaticText(this, wxID_ANY, U(texts.note)), 0, wxTOP | wxLEFT, 8);
    body->Add(choices, 0, wxALL, 10);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
}

bool CColumnCalcRangeDlg::TransferDataToWindow() {
    const int mode = m_presenter.Mode();
    // A mode outside 0 to 3 checks no radio here, but the fields are still opened.
    if (mode >= 0 && mode < 4) static_cast<wxRadioButton*>(FindWindow(kModeIds[mode]))->SetValue(true);
    OpenFields();
    return true;
}

void CColumnCalcRangeDlg::UpdateInputState() {
    // The presenter must update first, because HeightEnabled is read right after it. Label, edit
    // and unit then switch together.
    m_presenter.UpdateInputState();
    const bool enabled = m_presenter.HeightEnabled();
    for (const int id : {int(CalcRangePresenter::kIdHeightLabel), int(CalcRangePresenter::kIdHeight),
                         int(CalcRangePresenter::kIdUnit)})
        FindWindow(id)->Enable(enabled);
}

void CColumnCalcRangeDlg::OnMode(wxCommandEvent& event) {
    for (int mode = 0; mode < 4; ++mode) {
        // Turns the id back into its mode: kIdEntered stands at index 3, so its radio selects mode
        // 3.
        if (event.GetId() == kModeIds[mode]) m_presenter.SelectMode(mode);
    }
    // Runs after the mode is stored, so the height controls follow the new choice and not the
    // previous one.
    UpdateInputState();
}
