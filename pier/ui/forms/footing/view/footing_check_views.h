#pragma once
// The views of the footing check forms (390, 391, 458, 459, 692): the calculation button at the top
// left, the summary grid 1525 below it.

#include "pier/ui/forms/column/view/column_views.h"
#include "pier/ui/forms/footing/footing_check_forms.h"
#include "pier/ui/forms/view/form_view.h"

namespace platform {
class FlexGrid;
}

namespace pier::ui {

template <class TForm>
class CFootingCheckView : protected platform::FormFirst<TForm>, public FormView {
protected:
    using platform::FormFirst<TForm>::m_form;

public:
    CFootingCheckView(wxWindow* parent, FormContext& context) : platform::FormFirst<TForm>(context), FormView(parent, m_form) {
        // About as wide as the six columns (5200 twips) and as high as the five rows.
        m_grid = LayOutGridForm(*this, TForm::kCalculateButton, "計算実行", 180, 64, nullptr);
        SetSummaryGrid(m_grid);
        BindButton(TForm::kCalculateButton, [this] { m_form.OnCalculate(); });
    }
    TForm& Logic() { return m_form; }
    platform::FlexGrid* Grid() const { return m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};

using CFDataFootingCalcMomentView = CFootingCheckView<CFDataFootingCalcMoment>;
using CFDataFootingCalcShearView = CFootingCheckView<CFDataFootingCalcShear>;
using CFDataFootingCalcEqMomentView = CFootingCheckView<CFDataFootingCalcEqMoment>;
using CFDataFootingCalcEqShearView = CFootingCheckView<CFDataFootingCalcEqShear>;
using CFDataFootingSlabCalcView = CFootingCheckView<CFDataFootingSlabCalc>;

}  // namespace pier::ui
