/*
 * Builds the wx side of three forms: each constructor lays out its controls and ties one button to
 * a method of the logic object m_form, and each class registers under its form id. FormFirst
 * stands before FormView in the base list, so m_form is fully constructed when FormView receives
 * it. The calculation view also embeds a result sheet at its first display and fills it from the
 * form's page inputs after a display.
 */
#include "abutment/ui/forms/stability/view/stability_views.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/model/text/name_tables.h"
#include "common/ui/forms/stability/safe_allow_table.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/stability/view/safe_allow_table_view.h"
#include "common/ui/forms/stability/view/safe_calc_view.h"
#include "common/ui/forms/stability/view/safe_option_view.h"
#include "common/ui/markup_static.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {

// --- ｵﾌﾟｼｮﾝ (303) ---

CFDataSafeOptionView::CFDataSafeOptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    forms::LayOutSafeOptionForm(*this, CFDataSafeOption::Rows(), CFDataSafeOption::kSettingsButton);
    BindButton(CFDataSafeOption::kSettingsButton, [this] { m_form.OnSettings(); });
    // Every word, value and enable state comes from the model at each display.
    KeepBetweenClicks();
}

ZW_REGISTER_FORM(CFDataSafeOption::kFormId, CFDataSafeOptionView);

// --- 許容値 (304) ---

CFDataSafeAllowView::CFDataSafeAllowView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    // The control ids come from the form class itself, the class whose Display also writes to the
    // table.
    forms::LayOutSafeAllowTable(*this, forms::SafeAllowTableIdsOf<CFDataSafeAllow>());
    BindButton(CFDataSafeAllow::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataSafeAllow::kFormId, CFDataSafeAllowView);

// --- 計算実行 (345) ---

CFDataSafeCalcView::CFDataSafeCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    forms::LayOutSafeCalcForm(*this, CFDataSafeCalc::kCalculateButton, CFDataSafeCalc::kSheetPlaceholder);
    BindButton(CFDataSafeCalc::kCalculateButton, [this] { m_form.RunStabilityCalculation(); });
    // Each display reads both summaries from the document and writes every count and enable state.
    KeepBetweenClicks();
}

// m_sheet stays null until this has run, so the constructor cannot count on a sheet. Only the
// sheet is made here; its figures arrive through OnDisplayApplied.
void CFDataSafeCalcView::OnFirstDisplay() {
    // The abutment's own page 653: the count 1542, the fail counts 1536 to 1540, their labels 1530 to 1534.
    m_sheet = forms::EmbedSafeResultSummary(*this, CFDataSafeCalc::kSheetPlaceholder, kAbutmentSafeResultSummary);
}

void CFDataSafeCalcView::OnDisplayApplied() {
    // The null test covers a display applied before the sheet exists. The order of the pair sets
    // the page: 0 is the bridge axis, 1 the direction across it.
    if (m_sheet != nullptr) m_sheet->ShowResults({m_form.PageInputs(0), m_form.PageInputs(1)});
}

ZW_REGISTER_FORM(CFDataSafeCalc::kFormId, CFDataSafeCalcView);

}  // namespace abutment::ui
