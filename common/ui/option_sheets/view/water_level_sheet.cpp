/*
 * Presents the water level and buoyancy settings of two situations as two pages of the same class,
 * each on its own page presenter. The views keep no values of their own: a click on a check box
 * goes to the presenter, and the enabled states are then read back from it. The runner copies the
 * records in, shows the sheet modally and takes the result out while the sheet still exists.
 */
#include "common/ui/option_sheets/view/water_level_sheet.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int kLengthUnitKind = 12;  // m
}

CPPageWaterLevel::CPPageWaterLevel(sheets::Sheet& sheet, WaterLevelPagePresenter& presenter)
    : sheets::PropertyPage(sheet, presenter.OwnIndex(), presenter), m_presenter(presenter) {
    const WaterLevelSheetLayout& layout = presenter.Layout();
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    page->Add(new wxStaticBitmap(this, layout.idPicture, fields::LoadProgramPicture(layout.picture)), 0, wxALL, 8);

    auto* column = new wxBoxSizer(wxVERTICAL);
    m_buoyancy = new wxCheckBox(this, layout.idBuoyancy, U(WaterLevelPagePresenter::kBuoyancyText));
    m_withoutBuoyancy = new wxCheckBox(this, layout.idWithoutBuoyancy, U(WaterLevelPagePresenter::kWithoutBuoyancyText));
    column->Add(m_buoyancy, 0, wxBOTTOM, 6);
    column->Add(m_withoutBuoyancy, 0, wxLEFT | wxBOTTOM, 16);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, U(WaterLevelPagePresenter::kHwText)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    // No handler is bound to this edit here; the page presenter registers a number field under the
    // same id, with its range and format.
    m_hw = fields::NewNumberEdit(this, layout.idHw);
    row->Add(m_hw, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    m_unit = new CMarkupStatic(this, wxID_ANY);
    row->Add(m_unit, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(row, 0);
    page->Add(column, 1, wxTOP | wxRIGHT | wxBOTTOM, 12);
    SetSizer(page);

    m_buoyancy->Bind(wxEVT_CHECKBOX, &CPPageWaterLevel::OnBuoyancy, this);
    m_withoutBuoyancy->Bind(wxEVT_CHECKBOX, &CPPageWaterLevel::OnWithoutBuoyancy, this);
}

// Fills the check boxes and the unit, but not the water level's text. The unit is looked up at
// each call, so it follows the unit system in force at that moment.
void CPPageWaterLevel::AfterOpen() {
    m_buoyancy->SetValue(m_presenter.Buoyancy());
    m_withoutBuoyancy->SetValue(m_presenter.WithoutBuoyancy());
    m_unit->TakeFontOf(*this);
    m_unit->SetLabel(U(CUnitLabel(g_UnitSystem).GetPlainText(kLengthUnitKind)));
    ShowEnableStates();
    // The unit label was created without text, so the row has to be laid out again once the label
    // has its real width.
    Layout();
}

// Disabling the second check box leaves its tick alone, so the earlier choice is there again when
// buoyancy is switched back on.
void CPPageWaterLevel::ShowEnableStates() {
    m_withoutBuoyancy->Enable(m_presenter.ArePartsEnabled());
    m_hw->Enable(m_presenter.ArePartsEnabled());
}

void CPPageWaterLevel::OnBuoyancy(wxCommandEvent& event) {
    // Must come first, because the enabled states are derived from the presenter and not from the
    // check box.
    m_presenter.SetBuoyancy(event.IsChecked());
    ShowEnableStates();
}

void CPPageWaterLevel::OnWithoutBuoyancy(wxCommandEvent& event) { m_presenter.SetWithoutBuoyancy(event.IsChecked()); }

CPSheetWaterLevel::CPSheetWaterLevel(wxWindow* parent, const WaterLevelSheetLayout& layout)
    : sheets::PropertySheet(parent, U(layout.caption)), m_presenter(layout) {
    for (int situation = 0; situation < 2; ++situation) {
        // Both tabs carry the sheet's caption for now; ShowModal replaces it with the name of each
        // situation.
        AddPage(new CPPageWaterLevel(*this, m_presenter.Page(situation)), U(layout.caption));
    }
    sheets::SetupPropertySheet(*this, layout.width, true, true, false);
}

int CPSheetWaterLevel::ShowModal() {
    for (int situation = 0; situation < 2; ++situation) {
        sheets::SetPageCaption(*this, situation, WaterLevelSheetPresenter::TabCaption(situation));
    }
    // The qualified name calls the base version; an unqualified call would enter this override
    // again.
    return sheets::PropertySheet::ShowModal();
}

int RunWaterLevelSheet(wxWindow* parent, WaterLevelRecords& records) {
    CPSheetWaterLevel sheet(parent);
    sheet.Presenter().CopyIn(records);
    const int result = sheet.ShowModal();
    // With any other result the caller's records stay untouched, as the edits exist only in the
    // sheet's presenter.
    if (result == wxID_OK) records = sheet.Presenter().Result();
    return result;
}
