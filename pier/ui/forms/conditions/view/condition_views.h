#pragma once
// The views of the design-condition forms: title (150), unit weights (215), seismic coefficients
// (235), surcharge soil (243) and water level (247).

#include <array>

#include "pier/ui/forms/conditions/f_data_hsc.h"
#include "pier/ui/forms/conditions/f_data_soil.h"
#include "pier/ui/forms/conditions/f_data_title.h"
#include "pier/ui/forms/conditions/f_data_unit_weight.h"
#include "pier/ui/forms/conditions/f_data_water_level.h"
#include "pier/ui/forms/view/form_view.h"

class wxNotebook;
class CMarkupStatic;

namespace pier::ui {
class DisplaySheet;
}

namespace pier::ui {

class CFDataTitleView : public FormView {
public:
    CFDataTitleView(wxWindow* parent, FormContext& context);
    CFDataTitle& Logic() { return m_form; }

private:
    CFDataTitle m_form;
};

class CFDataUnitWeightView : public FormView {
public:
    CFDataUnitWeightView(wxWindow* parent, FormContext& context);
    CFDataUnitWeight& Logic() { return m_form; }
    // The tab control of the embedded sheet.
    wxNotebook* Sheet() const;

private:
    void OnFirstDisplay() override;
    void MakePage(int index, const char* tab);

    CFDataUnitWeight m_form;
    DisplaySheet* m_sheet = nullptr;
};

class CFDataHSCView : public FormView {
public:
    CFDataHSCView(wxWindow* parent, FormContext& context);
    CFDataHSC& Logic() { return m_form; }
    wxNotebook* Sheet() const;

private:
    void OnFirstDisplay() override;

    CFDataHSC m_form;
    DisplaySheet* m_sheet = nullptr;
};

class CFDataSoilView : public FormView {
public:
    CFDataSoilView(wxWindow* parent, FormContext& context);
    CFDataSoil& Logic() { return m_form; }

private:
    CFDataSoil m_form;
};

// The table's texts sit in the cells of the lines the form draws, placed in dialog units.
class CFDataWaterLevelView : public FormView {
public:
    CFDataWaterLevelView(wxWindow* parent, FormContext& context);
    CFDataWaterLevel& Logic() { return m_form; }

private:
    void OnPaint(wxPaintEvent& event);

    CFDataWaterLevel m_form;
};

}  // namespace pier::ui
