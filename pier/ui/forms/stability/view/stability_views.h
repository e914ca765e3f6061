#pragma once
// The views of the stability forms of a direct foundation: calculation (378) with its embedded
// result sheet, allowable values (332) in a drawn table, options (329), and of the pile-arrangement
// form (488) with its two row grids.

#include <array>

#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/forms/stability/f_data_safe_allow.h"
#include "pier/ui/forms/stability/f_data_safe_calc.h"
#include "pier/ui/forms/stability/f_data_safe_option.h"
#include "pier/ui/forms/stability/f_data_safety_pile_arrangement.h"
#include "pier/ui/forms/view/form_view.h"

class wxNotebook;

namespace platform {
class FlexGrid;
}

namespace pier::ui {

// "安定計算結果" embedded in the stability calculation form: page 0 the bridge axis, page 1 across it,
// each the read-only page of template 653 (the summary both programs show, on the pier's ids
// kPierSafeResultSummary). The form fills the pages through its display records.
using ::CFPSheetSafeResult;

class CFDataSafeCalcView : protected platform::FormFirst<CFDataSafeCalc>, public FormView {
public:
    CFDataSafeCalcView(wxWindow* parent, FormContext& context);
    CFDataSafeCalc& Logic() { return m_form; }
    CFPSheetSafeResult* Sheet() const { return m_sheet; }
    // The page of a direction.
    wxWindow* Page(int direction) const;

private:
    void OnFirstDisplay() override;
    void OnDisplayApplied() override;

    CFPSheetSafeResult* m_sheet = nullptr;
};

class CFDataSafeAllowView : protected platform::FormFirst<CFDataSafeAllow>, public FormView {
public:
    CFDataSafeAllowView(wxWindow* parent, FormContext& context);
    CFDataSafeAllow& Logic() { return m_form; }
};

// The 22 rows scroll inside the pane.
class CFDataSafeOptionView : protected platform::FormFirst<CFDataSafeOption>, public FormView {
public:
    CFDataSafeOptionView(wxWindow* parent, FormContext& context);
    CFDataSafeOption& Logic() { return m_form; }
};

class CFDataSafetyPileArrangementView : protected platform::FormFirst<CFDataSafetyPileArrangement>, public FormView {
public:
    CFDataSafetyPileArrangementView(wxWindow* parent, FormContext& context);
    CFDataSafetyPileArrangement& Logic() { return m_form; }
    platform::FlexGrid* RowGrid(int direction) const { return m_grids[direction != 0 ? 1 : 0]; }

private:
    void OnDisplayApplied() override;

    std::array<platform::FlexGrid*, 2> m_grids{};
};

}  // namespace pier::ui
