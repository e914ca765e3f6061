#pragma once
// The views of the cap-beam forms: options (658), σsa of dead load (675), load cases (672), bearing
// positions (747), bearing reactions (673), level-2 data (837), bending and shear checks (661, 662).
// The material forms' views are in ../../materials/view.

#include "pier/ui/forms/beam/f_data_beam_checks.h"
#include "pier/ui/forms/beam/f_data_beam_dead_sig_sa.h"
#include "pier/ui/forms/beam/f_data_beam_loads.h"
#include "pier/ui/forms/beam/f_data_beam_option.h"
#include "pier/ui/forms/beam/f_data_beam_yield_data.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_view.h"
#include "pier/ui/forms/view/grid_pages.h"

namespace platform {
class FlexGrid;
}

namespace pier::ui {

class CFDataBeamOptionView : protected platform::FormFirst<CFDataBeamOption>, public FormView {
public:
    CFDataBeamOptionView(wxWindow* parent, FormContext& context);
    CFDataBeamOption& Logic() { return m_form; }
};

class CFDataBeamDeadSigSaView : protected platform::FormFirst<CFDataBeamDeadSigSa>, public FormView {
public:
    CFDataBeamDeadSigSaView(wxWindow* parent, FormContext& context);
    CFDataBeamDeadSigSa& Logic() { return m_form; }
};

// A form with a display sheet of grid pages over its placeholder (widthDu × heightDu dialog units)
// under its settings button; the pages are made at the first display (OnFirstDisplay of the form's
// view) and show what the form wrote for each.
template <class PagedForm>
class CBeamPagedFormView : protected platform::FormFirst<PagedForm>, public FormView {
protected:
    using platform::FormFirst<PagedForm>::m_form;

public:
    PagedForm& Logic() { return m_form; }
    const GridPages& Pages() const { return m_pages; }

protected:
    CBeamPagedFormView(wxWindow* parent, FormContext& context, int widthDu, int heightDu,
                       const char* caption = "設定(&S)")
        : platform::FormFirst<PagedForm>(context), FormView(parent, m_form) {
        LayOutSheetUnderButton(*this, PagedForm::kSheetPlaceholder, widthDu, heightDu, PagedForm::kSettingsButton,
                               caption);
        BindButton(PagedForm::kSettingsButton, [this] { m_form.OnSettings(); });
        // Its form displays the document again on these same controls at every update of it.
        KeepBetweenClicks();
    }
    void OnDisplayApplied() override {
        m_pages.ApplyEach([this](int i) -> const FormDisplay& { return m_form.Page(i); });
    }

    GridPages m_pages;
};

class CFDataBeamCalcCaseView : public CBeamPagedFormView<CFDataBeamCalcCase> {
public:
    CFDataBeamCalcCaseView(wxWindow* parent, FormContext& context);

private:
    void OnFirstDisplay() override;
};

class CFDataBeamMakeShoePositionView : public CBeamPagedFormView<CFDataBeamMakeShoePosition> {
public:
    CFDataBeamMakeShoePositionView(wxWindow* parent, FormContext& context);

private:
    void OnFirstDisplay() override;
};

class CFDataBeamMakeSuperloadView : public CBeamPagedFormView<CFDataBeamMakeSuperload> {
public:
    CFDataBeamMakeSuperloadView(wxWindow* parent, FormContext& context);

private:
    void OnFirstDisplay() override;
};

class CFDataBeamYieldDataView : public CBeamPagedFormView<CFDataBeamYieldData> {
public:
    CFDataBeamYieldDataView(wxWindow* parent, FormContext& context);

private:
    void OnFirstDisplay() override;
};

template <class CheckForm>
class CBeamCheckView : protected platform::FormFirst<CheckForm>, public FormView {
protected:
    using platform::FormFirst<CheckForm>::m_form;

public:
    CBeamCheckView(wxWindow* parent, FormContext& context);
    CheckForm& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};
using CFDataBeamMomentCalcView = CBeamCheckView<CFDataBeamMomentCalc>;
using CFDataBeamShearCalcView = CBeamCheckView<CFDataBeamShearCalc>;

}  // namespace pier::ui
