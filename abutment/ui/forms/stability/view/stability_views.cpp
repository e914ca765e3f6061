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
#include "common/ui/markup_static.h"
#include "common/ui/results/stability/view/safe_result_sheets.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {

// --- ｵﾌﾟｼｮﾝ (303) ---

CFDataSafeOptionView::CFDataSafeOptionView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* rows = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 3));
    for (const CFDataSafeOption::Row& row : CFDataSafeOption::Rows()) {
        grid->Add(forms::MakeLabel(rows, row.caption), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(forms::MakeField(rows, row.valueId, 140, false), 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(grid, 0, wxALL, DialogUnitsX(4));
    rows->SetSizer(inner);
    rows->SetScrollRate(0, 10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(rows, 1, wxEXPAND | wxALL, DialogUnitsX(4));
    column->Add(forms::MakeSettingsButton(this, CFDataSafeOption::kSettingsButton), 0, wxLEFT | wxBOTTOM,
                DialogUnitsX(7));
    SetSizer(column);
    BindButton(CFDataSafeOption::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataSafeOption::kFormId, CFDataSafeOptionView);

// --- 許容値 (304) ---

CFDataSafeAllowView::CFDataSafeAllowView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    using F = CFDataSafeAllow;
    forms::LayOutSafeAllowTable(*this, {F::kBearingLabel, F::kStepFaceLabel, F::kUnitCaption, F::kSettingsButton,
                                        F::kOrdinary, F::kSeismic});
    BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataSafeAllow::kFormId, CFDataSafeAllowView);

// --- 計算実行 (345) ---

CFDataSafeCalcView::CFDataSafeCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    forms::LayOutSafeCalcForm(*this, CFDataSafeCalc::kCalculateButton, CFDataSafeCalc::kSheetPlaceholder);
    BindButton(CFDataSafeCalc::kCalculateButton, [this] { m_form.RunStabilityCalculation(); });
}

void CFDataSafeCalcView::OnFirstDisplay() {
    // The summary's controls keep the ids they have always had here (1848, 1843 to 1847).
    m_sheet = forms::EmbedSafeResultSummary(*this, CFDataSafeCalc::kSheetPlaceholder, kPierSafeResultSummary);
}

void CFDataSafeCalcView::OnDisplayApplied() {
    if (m_sheet != nullptr) m_sheet->ShowResults({m_form.PageInputs(0), m_form.PageInputs(1)});
}

ZW_REGISTER_FORM(CFDataSafeCalc::kFormId, CFDataSafeCalcView);

}  // namespace abutment::ui
