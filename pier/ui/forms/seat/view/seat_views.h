/*
 * Each view joins a form object, which holds the logic, to the window that shows it. The form is a
 * base of the view, so both live equally long, and Logic() hands it out by reference.
 */
#pragma once
// The views of the bridge-seat forms: options (563), initial values and correction factor (564) and
// calculation (566).

#include "pier/ui/forms/seat/f_data_shoe_seat.h"
#include "pier/ui/forms/view/form_view.h"

namespace platform {
class FlexGrid;
}

namespace pier::ui {

// FormFirst must stay ahead of FormView in the base list: bases are constructed in that order, and
// FormView's constructor is already given m_form.
class CFDataShoeSeatOptionView : protected platform::FormFirst<CFDataShoeSeatOption>, public FormView {
public:
    CFDataShoeSeatOptionView(wxWindow* parent, FormContext& context);
    CFDataShoeSeatOption& Logic() { return m_form; }
};

class CFDataShoeSeatInfoView : protected platform::FormFirst<CFDataShoeSeatInfo>, public FormView {
public:
    CFDataShoeSeatInfoView(wxWindow* parent, FormContext& context);
    CFDataShoeSeatInfo& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    // Null until the constructor body creates the grid.
    platform::FlexGrid* m_grid = nullptr;
};

class CFDataShoeSeatCalcView : protected platform::FormFirst<CFDataShoeSeatCalc>, public FormView {
public:
    CFDataShoeSeatCalcView(wxWindow* parent, FormContext& context);
    CFDataShoeSeatCalc& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace pier::ui
