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
    // The texts sit in the cells of the table the form draws, in pixels: columns 20-160, 160-260,
    // 260-360; the heading row 25-45, then five rows of 30 from 45 to 195.
    const auto place = [](wxWindow* control, int x0, int y0, int x1, int y1) {
        const int height = std::min(y1 - y0 - 2, control->GetBestSize().y);
        control->SetSize(x0 + 4, (y0 + y1 - height) / 2, x1 - x0 - 8, height);
    };
    const auto text = [this](int id, const char* caption, long align) {
        return new wxStaticText(this, id, U(caption), wxDefaultPosition, wxDefaultSize, align | wxST_NO_AUTORESIZE);
    };
    place(text(wxID_ANY, "常　時", wxALIGN_CENTRE_HORIZONTAL), 160, 25, 260, 45);
    place(text(wxID_ANY, "地震時", wxALIGN_CENTRE_HORIZONTAL), 260, 25, 360, 45);
    const struct {
        const char* label;
        int id;
    } rows[] = {{"地盤反力度", wxID_ANY},
                {"せん断抵抗の安全率", wxID_ANY},
                {"合力の偏心作用位置", wxID_ANY},
                {"極限支持力の安全率", CFDataSafeAllow::kBearingLabel},
                {"段切り面の安全率", CFDataSafeAllow::kStepFaceLabel}};
    for (std::size_t i = 0; i < 5; ++i) {
        const int y0 = 45 + 30 * static_cast<int>(i);
        place(text(rows[i].id, rows[i].label, wxALIGN_LEFT), 20, y0, i == 0 ? 100 : 160, y0 + 30);
        place(text(CFDataSafeAllow::kOrdinary[i], "", wxALIGN_RIGHT), 160, y0, 260, y0 + 30);
        place(text(CFDataSafeAllow::kSeismic[i], "", wxALIGN_RIGHT), 260, y0, 360, y0 + 30);
    }
    // The unit of the ground reaction beside its label.
    CMarkupStatic* unit = forms::MakeUnitCaption(*this, CFDataSafeAllow::kUnitCaption);
    unit->SetSize(104, 50, 52, 20);
    auto* button = forms::MakeSettingsButton(this, CFDataSafeAllow::kSettingsButton);
    const wxSize size = platform::DialogSizeToPixels(*this, 50, 14);
    button->SetSize(20, 205, size.x, size.y);
    SetMinSize(wxSize(370, 205 + size.y + 10));
    Bind(wxEVT_PAINT, &CFDataSafeAllowView::OnPaint, this);
    BindButton(CFDataSafeAllow::kSettingsButton, [this] { m_form.OnSettings(); });
}

void CFDataSafeAllowView::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    forms::DrawTableLines(dc, *this, forms::SafeAllowTableLines(), true);
}

ZW_REGISTER_FORM(CFDataSafeAllow::kFormId, CFDataSafeAllowView);

// --- 計算実行 (345) ---

CFDataSafeCalcView::CFDataSafeCalcView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* button = new wxButton(this, CFDataSafeCalc::kCalculateButton, U("計算実行"));
    platform::PlaceInDialogUnits(*button, 7, 7, 50, 14);
    auto* placeholder = new wxWindow(this, CFDataSafeCalc::kSheetPlaceholder);
    platform::PlaceInDialogUnits(*placeholder, 7, 28, 176, 144);
    placeholder->Hide();
    SetMinSize(platform::DialogSizeToPixels(*this, 190, 180));
    BindButton(CFDataSafeCalc::kCalculateButton, [this] { m_form.RunStabilityCalculation(); });
}

void CFDataSafeCalcView::OnFirstDisplay() {
    m_sheet = new CFPSheetSafeResult(this);
    for (int direction = 0; direction < 2; ++direction)
        sheets::SetPageCaption(*m_sheet, direction, GetDirectionName(direction, 1));
    sheets::AttachSheetAsChild(*this, *m_sheet);
    sheets::PlaceSheetOverControl(*this, *m_sheet, CFDataSafeCalc::kSheetPlaceholder);
}

void CFDataSafeCalcView::OnDisplayApplied() {
    if (m_sheet != nullptr) m_sheet->ShowResults({m_form.PageInputs(0), m_form.PageInputs(1)});
}

ZW_REGISTER_FORM(CFDataSafeCalc::kFormId, CFDataSafeCalcView);

}  // namespace abutment::ui
