#pragma once
// "水位の設定": the water level and buoyancy of the ordinary and the seismic situation, one
// CPPageWaterLevel per situation (option_sheets/water_level_presenter.h has what they decide). The
// example of the sheet framework (common/ui/sheets/README.md): a presenter per page, a thin page view,
// a sheet that adds its pages and sets itself up, and a runner for the form's opener.

#include "common/ui/option_sheets/water_level_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

class CMarkupStatic;
class wxCheckBox;
class wxTextCtrl;

class CPPageWaterLevel : public sheets::PropertyPage {
public:
    CPPageWaterLevel(sheets::Sheet& sheet, WaterLevelPagePresenter& presenter);

private:
    void AfterOpen() override;
    void ShowEnableStates();
    void OnBuoyancy(wxCommandEvent& event);
    void OnWithoutBuoyancy(wxCommandEvent& event);

    WaterLevelPagePresenter& m_presenter;
    wxCheckBox* m_buoyancy = nullptr;
    wxCheckBox* m_withoutBuoyancy = nullptr;
    wxTextCtrl* m_hw = nullptr;
    CMarkupStatic* m_unit = nullptr;
};

class CPSheetWaterLevel : public sheets::PropertySheet {
public:
    explicit CPSheetWaterLevel(wxWindow* parent, const WaterLevelSheetLayout& layout = kPierWaterLevelLayout);

    WaterLevelSheetPresenter& Presenter() { return m_presenter; }
    CPPageWaterLevel& WaterPage(int situation) const { return static_cast<CPPageWaterLevel&>(Page(situation != 0 ? 1 : 0)); }
    // The tabs read "常時" and "地震時", then the sheet runs.
    int ShowModal() override;

private:
    WaterLevelSheetPresenter m_presenter;
};

// The form's opener: the sheet on the two records; on wxID_OK they hold what the user entered.
int RunWaterLevelSheet(wxWindow* parent, WaterLevelRecords& records);
