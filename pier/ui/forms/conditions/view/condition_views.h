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

namespace forms {
class DisplaySheet;
}

namespace pier::ui {
using forms::DisplaySheet;
}

namespace pier::ui {

class CFDataTitleView : protected platform::FormFirst<CFDataTitle>, public FormView {
public:
    CFDataTitleView(wxWindow* parent, FormContext& context);
    CFDataTitle& Logic() { return m_form; }
};

class CFDataUnitWeightView : protected platform::FormFirst<CFDataUnitWeight>, public FormView {
public:
    CFDataUnitWeightView(wxWindow* parent, FormContext& context);
    CFDataUnitWeight& Logic() { return m_form; }
    // The tab control of the embedded sheet.
    wxNotebook* Sheet() const;

private:
    void OnFirstDisplay() override;
    void MakePage(int index, const char* tab);

    DisplaySheet* m_sheet = nullptr;
};

class CFDataHSCView : protected platform::FormFirst<CFDataHSC>, public FormView {
public:
    CFDataHSCView(wxWindow* parent, FormContext& context);
    CFDataHSC& Logic() { return m_form; }
    wxNotebook* Sheet() const;

private:
    void OnFirstDisplay() override;

    DisplaySheet* m_sheet = nullptr;
};

class CFDataSoilView : protected platform::FormFirst<CFDataSoil>, public FormView {
public:
    CFDataSoilView(wxWindow* parent, FormContext& context);
    CFDataSoil& Logic() { return m_form; }
};

// The table's texts sit in the cells of the lines the form draws, placed in dialog units.
class CFDataWaterLevelView : protected platform::FormFirst<CFDataWaterLevel>, public FormView {
public:
    CFDataWaterLevelView(wxWindow* parent, FormContext& context);
    CFDataWaterLevel& Logic() { return m_form; }

private:
    void OnPaint(wxPaintEvent& event);
};

}  // namespace pier::ui
