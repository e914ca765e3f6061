#pragma once
// The views of the cap-beam forms: options (658), σsa of dead load (675), load cases (672), bearing
// positions (747), bearing reactions (673), level-2 data (837), bending and shear checks (661, 662).
// The material forms' views are in ../../materials/view.

#include "pier/ui/forms/beam/f_data_beam_checks.h"
#include "pier/ui/forms/beam/f_data_beam_dead_sig_sa.h"
#include "pier/ui/forms/beam/f_data_beam_loads.h"
#include "pier/ui/forms/beam/f_data_beam_option.h"
#include "pier/ui/forms/beam/f_data_beam_yield_data.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/forms/view/grid_pages.h"

namespace platform {
class FlexGrid;
}

namespace pier::ui {

class CFDataBeamOptionView : public FormView {
public:
    CFDataBeamOptionView(wxWindow* parent, FormContext& context);
    CFDataBeamOption& Logic() { return m_form; }

private:
    CFDataBeamOption m_form;
};

class CFDataBeamDeadSigSaView : public FormView {
public:
    CFDataBeamDeadSigSaView(wxWindow* parent, FormContext& context);
    CFDataBeamDeadSigSa& Logic() { return m_form; }

private:
    CFDataBeamDeadSigSa m_form;
};

// A form with a display sheet of grid pages, placed over the form's placeholder at its first display.
class CBeamPagedFormView : public FormView {
public:
    const GridPages& Pages() const { return m_pages; }

protected:
    CBeamPagedFormView(wxWindow* parent, CFormBase& form) : FormView(parent, form) {}
    GridPages m_pages;
};

class CFDataBeamCalcCaseView : public CBeamPagedFormView {
public:
    CFDataBeamCalcCaseView(wxWindow* parent, FormContext& context);
    CFDataBeamCalcCase& Logic() { return m_form; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    CFDataBeamCalcCase m_form;
};

class CFDataBeamMakeShoePositionView : public CBeamPagedFormView {
public:
    CFDataBeamMakeShoePositionView(wxWindow* parent, FormContext& context);
    CFDataBeamMakeShoePosition& Logic() { return m_form; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    CFDataBeamMakeShoePosition m_form;
};

class CFDataBeamMakeSuperloadView : public CBeamPagedFormView {
public:
    CFDataBeamMakeSuperloadView(wxWindow* parent, FormContext& context);
    CFDataBeamMakeSuperload& Logic() { return m_form; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    CFDataBeamMakeSuperload m_form;
};

class CFDataBeamYieldDataView : public CBeamPagedFormView {
public:
    CFDataBeamYieldDataView(wxWindow* parent, FormContext& context);
    CFDataBeamYieldData& Logic() { return m_form; }

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;
    CFDataBeamYieldData m_form;
};

template <class CheckForm>
class CBeamCheckView : public FormView {
public:
    CBeamCheckView(wxWindow* parent, FormContext& context);
    CheckForm& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    CheckForm m_form;
    platform::FlexGrid* m_grid = nullptr;
};
using CFDataBeamMomentCalcView = CBeamCheckView<CFDataBeamMomentCalc>;
using CFDataBeamShearCalcView = CBeamCheckView<CFDataBeamShearCalc>;

}  // namespace pier::ui
