/*
 * Declares the windows of the three quantity forms, each pairing a form logic object with the
 * FormView that carries its controls. The logic is reached through Logic(), and the two
 * calculation views also give out their grid.
 */
#pragma once
// The views of the quantity-data form (431), the quantity-calculation form (433) and the cost form
// (436).

#include "pier/ui/forms/quantities/f_data_cost_calc.h"
#include "pier/ui/forms/quantities/f_data_volume.h"
#include "pier/ui/forms/quantities/f_data_volume_calc.h"
#include "pier/ui/forms/view/form_view.h"

namespace platform {
class FlexGrid;
}

namespace pier::ui {

// FormFirst has to stay the first base: bases are constructed in the order listed, and FormView's
// constructor is given m_form.
class CFDataVolumeView : protected platform::FormFirst<CFDataVolume>, public FormView {
public:
    CFDataVolumeView(wxWindow* parent, FormContext& context);
    CFDataVolume& Logic() { return m_form; }
};

class CFDataVolumeCalcView : protected platform::FormFirst<CFDataVolumeCalc>, public FormView {
public:
    CFDataVolumeCalcView(wxWindow* parent, FormContext& context);
    CFDataVolumeCalc& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    // Null until the constructor body makes the grid.
    platform::FlexGrid* m_grid = nullptr;
};

class CFDataCostCalcView : protected platform::FormFirst<CFDataCostCalc>, public FormView {
public:
    CFDataCostCalcView(wxWindow* parent, FormContext& context);
    CFDataCostCalc& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace pier::ui
