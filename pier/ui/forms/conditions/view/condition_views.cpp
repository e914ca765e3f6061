/*
 * Builds the windows of the design-condition forms and connects their settings buttons to the form
 * logic. Each view inherits FormFirst ahead of FormView, so m_form already exists when FormView's
 * constructor receives it. The constructors create the fixed controls under the ids of the form
 * classes, which is how the logic's output finds them. The unit-weight and seismic views reserve a
 * placeholder at first and build their tabbed sheet in OnFirstDisplay. The water level view places
 * its texts in dialog units and paints the table lines itself.
 */
#include "pier/ui/forms/conditions/view/condition_views.h"

#include <span>

#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/model/text/name_tables.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/forms/view/form_registry.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

// --- 表題 ---

CFDataTitleView::CFDataTitleView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(this, "表題", CFDataTitle::kTitleLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, DialogUnitsX(4));
    // Proportion 1 lets the title field take the spare width while the label keeps its own.
    row->Add(MakeField(this, CFDataTitle::kTitleEdit, 200, false), 1, wxALIGN_CENTER_VERTICAL);
    LayOutOverButton(*this, row, CFDataTitle::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataTitle::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataTitle::kFormId, CFDataTitleView);

// --- 単位重量 ---

CFDataUnitWeightView::CFDataUnitWeightView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Only the space is reserved here; OnFirstDisplay puts the sheet in its place, found by the
    // same id.
    sizer->Add(MakePlaceholder(this, CFDataUnitWeight::kSheetPlaceholder, 200, 100));
    LayOutOverButton(*this, sizer, CFDataUnitWeight::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataUnitWeight::kSettingsButton, [this] { m_form.OnSettings(); });
    // A sheet of three pages; the form reads every weight at each initial update and writes every
    // value and unit at each display.
    KeepBetweenClicks();
}

// Null until OnFirstDisplay has created the sheet, so a caller that may come earlier has to test
// the result.
wxNotebook* CFDataUnitWeightView::Sheet() const { return m_sheet != nullptr ? m_sheet->GetBookCtrl() : nullptr; }

// Needs m_sheet to exist. Index 2 gets the soil layout, two values per row under one shared unit;
// the other indexes get rows of label, value and own unit, with index 0 taking the concrete rows
// and the rest the water row.
void CFDataUnitWeightView::MakePage(int index, const char* tab) {
    wxPanel* page = m_sheet->NewPage(tab);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const auto unitCaption = [page](int id) {
        auto* caption = new CMarkupStatic(page, id);
        caption->TakeFontOf(*page);
        return caption;
    };
    if (index == 2) {
        sizer->Add(unitCaption(CFDataUnitWeight::kSoilUnit), 0, wxALL, 6);
        auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
        // The empty label fills the first header cell; without it both headings would move one
        // column to the left.
        grid->Add(MakeLabel(page, ""));
        grid->Add(MakeLabel(page, "一般"), 0, wxALIGN_CENTER);
        grid->Add(MakeLabel(page, "水中"), 0, wxALIGN_CENTER);
        // The member wet holds the id of the field under "一般", submerged the one under "水中".
        const struct {
            const char* label;
            int wet, submerged;
        } rows[] = {{"支持地盤", CFDataUnitWeight::kGround, CFDataUnitWeight::kGroundSubmerged},
                    {"上載土", CFDataUnitWeight::kSurcharge, CFDataUnitWeight::kSurchargeSubmerged},
                    {"段差背面土圧用", CFDataUnitWeight::kStepSoil, CFDataUnitWeight::kStepSoilSubmerged}};
        for (const auto& r : rows) {
            // Three cells per pass fill exactly one line of the three-column grid, in the order of
            // the headings.
            grid->Add(MakeLabel(page, r.label), 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(MakeField(page, r.wet, 45));
            grid->Add(MakeField(page, r.submerged, 45));
        }
        sizer->Add(grid, 0, wxALL, 6);
    } else {
        auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
        struct Row {
            const char* label;
            int value, unit;
        };
        // The unit ids run against the row order: "梁部" takes kConcreteUnits[2] (1277), "柱部" [1]
        // (1285) and "底版部" [0] (1283). Reordering the rows means moving value and unit ids
        // together.
        const Row concrete[] = {{"梁部", CFDataUnitWeight::kBeam, CFDataUnitWeight::kConcreteUnits[2]},
                        {"柱部", CFDataUnitWeight::kColumn, CFDataUnitWeight::kConcreteUnits[1]},
                        {"底版部", CFDataUnitWeight::kFooting, CFDataUnitWeight::kConcreteUnits[0]}},
          water[] = {{"水", CFDataUnitWeight::kWater, CFDataUnitWeight::kWaterUnit}};
        // The arrays have three rows and one, which are different types, so both branches are
        // turned into spans to share the loop. The span only points at the arrays above and must
        // not outlive this call.
        const std::span<const Row> rows = index == 0 ? std::span<const Row>(concrete) : std::span<const Row>(water);
        for (const Row& r : rows) {
            grid->Add(MakeLabel(page, r.label), 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(MakeField(page, r.value, 45));
            grid->Add(unitCaption(r.unit), 0, wxALIGN_CENTER_VERTICAL);
        }
        sizer->Add(grid, 0, wxALL, 6);
    }
    page->SetSizer(sizer);
}

// The sheet is created first because MakePage adds its pages to m_sheet. The position in tabs is
// the index MakePage uses to choose the layout, so the two have to change together.
void CFDataUnitWeightView::OnFirstDisplay() {
    m_sheet = new DisplaySheet(this);
    const char* tabs[] = {"コンクリート", "水", "土"};
    for (int i = 0; i < 3; ++i) MakePage(i, tabs[i]);
    m_sheet->PlaceIn(*this, CFDataUnitWeight::kSheetPlaceholder);
}

ZW_REGISTER_FORM(CFDataUnitWeight::kFormId, CFDataUnitWeightView);

// --- 水平震度 ---

CFDataHSCView::CFDataHSCView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(MakePlaceholder(this, CFDataHSC::kSheetPlaceholder, 180, 120));
    LayOutOverButton(*this, sizer, CFDataHSC::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataHSC::kSettingsButton, [this] { m_form.OnSettings(); });
    // A sheet of two pages; the form copies the seismic coefficients at every initial update.
    KeepBetweenClicks();
}

// Gives null before the first display, like the sheet of the unit weights.
wxNotebook* CFDataHSCView::Sheet() const { return m_sheet != nullptr ? m_sheet->GetBookCtrl() : nullptr; }

// Builds one page per direction with two boxes of three fields each. Labels and field ids share
// the index k, so the order of labels must match the second index of CFDataHSC::kFields.
void CFDataHSCView::OnFirstDisplay() {
    m_sheet = new DisplaySheet(this);
    const char* labels[] = {"梁部", "柱部", "底版部", "支持地盤", "上載土", "段差背面土圧用"};
    for (std::size_t direction = 0; direction < 2; ++direction) {
        // The page starts without a caption; the direction's name is set on it at the end of the
        // pass.
        wxPanel* page = m_sheet->NewPage(std::string());
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        for (int group = 0; group < 2; ++group) {
            auto* box = new wxStaticBoxSizer(wxVERTICAL, page, U(group == 0 ? "コンクリート" : "土"));
            auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
            for (std::size_t i = 0; i < 3; ++i) {
                // Group 0 covers 0 to 2 and group 1 covers 3 to 5: group 1 with i = 2 gives 1 * 3
                // + 2 = 5, "段差背面土圧用".
                const std::size_t k = static_cast<std::size_t>(group) * 3 + i;
                // Label and field are children of the static box rather than of the page, as
                // wxWidgets recommends for controls inside a wxStaticBoxSizer.
                grid->Add(MakeLabel(box->GetStaticBox(), labels[k]), 0, wxALIGN_CENTER_VERTICAL);
                grid->Add(MakeField(box->GetStaticBox(), CFDataHSC::kFields[direction][k], 40));
            }
            box->Add(grid, 0, wxALL, 4);
            columns->Add(box, 0, wxALL, 4);
        }
        page->SetSizer(columns);
        sheets::SetPageCaption(*m_sheet, static_cast<int>(direction), GetDirectionName(static_cast<int>(direction), 1));
    }
    m_sheet->PlaceIn(*this, CFDataHSC::kSheetPlaceholder);
}

ZW_REGISTER_FORM(CFDataHSC::kFormId, CFDataHSCView);

// --- 上載土 ---

CFDataSoilView::CFDataSoilView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
    FieldRows rows(this, 70);
    // Rows added with AddWord show a choice in words and carry no unit; those added with Add pass
    // their unit as the last argument.
    rows.AddWord("上載土の入力", CFDataSoil::kShape, 100);
    rows.AddWord("計算に考慮する範囲", CFDataSoil::kRange, 100);
    rows.Add("上載土の高さ", CFDataSoil::kHeight, "m");
    rows.Add("上載土の勾配", CFDataSoil::kSlope, "度");
    rows.AddWord("地震時慣性力", CFDataSoil::kInertia, 100);
    rows.Add("慣性力を考慮する範囲", CFDataSoil::kInertiaRange, "m");
    LayOutOverButton(*this, rows.Sizer(), CFDataSoil::kSettingsButton, DialogUnitsX(7));
    BindButton(CFDataSoil::kSettingsButton, [this] { m_form.OnSettings(); });
}

ZW_REGISTER_FORM(CFDataSoil::kFormId, CFDataSoilView);

// --- 水位 ---

CFDataWaterLevelView::CFDataWaterLevelView(wxWindow* parent, FormContext& context)
    : FormFirst(context), FormView(parent, m_form) {
    // Each text in its cell of the table: columns 10-120, 120-200, 200-280; rows 35-60, 60-85,
    // 85-110, 110-135.
    const auto place = [](wxWindow* control, int x0, int y0, int x1, int y1) {
        // Insets the control 3 units on each side and centres a height of 10 on the row. The cell
        // 120, 35, 200, 60 gives x = 123, y = 95 / 2 - 5 = 42 in integer arithmetic, and a width
        // of 74.
        platform::PlaceInDialogUnits(*control, x0 + 3, (y0 + y1) / 2 - 5, x1 - x0 - 6, 10);
    };
    const auto text = [this](int id, const char* caption, long align) {
        // wxST_NO_AUTORESIZE keeps the placed size when Display later sets another text; otherwise
        // the control would shrink or grow to its label and lose its alignment in the cell.
        return new wxStaticText(this, id, U(caption), wxDefaultPosition, wxDefaultSize, align | wxST_NO_AUTORESIZE);
    };
    place(text(CFDataWaterLevel::kHeadNormal, "常時", wxALIGN_CENTRE_HORIZONTAL), 120, 35, 200, 60);
    place(text(CFDataWaterLevel::kHeadSeismic, "地震時", wxALIGN_CENTRE_HORIZONTAL), 200, 35, 280, 60);
    place(text(CFDataWaterLevel::kRowBuoyancy, "浮力の考慮", wxALIGN_LEFT), 10, 60, 120, 85);
    place(text(CFDataWaterLevel::kRowCalculation, "浮力無視時の計算", wxALIGN_LEFT), 10, 85, 120, 110);
    place(text(CFDataWaterLevel::kRowHeight, "水位高", wxALIGN_LEFT), 10, 110, 120, 135);
    for (std::size_t i = 0; i < 2; ++i) {
        // Index 0 is the "常時" column from 120 to 200, index 1 the "地震時" column from 200 to 280,
        // matching the two headings above.
        const int x0 = i == 0 ? 120 : 200;
        place(text(CFDataWaterLevel::kBuoyancy[i], "", wxALIGN_CENTRE_HORIZONTAL), x0, 60, x0 + 80, 85);
        place(text(CFDataWaterLevel::kCalculation[i], "", wxALIGN_CENTRE_HORIZONTAL), x0, 85, x0 + 80, 110);
        place(text(CFDataWaterLevel::kHeight[i], "", wxALIGN_RIGHT), x0, 110, x0 + 80, 135);
    }
    auto* button = MakeSettingsButton(this, CFDataWaterLevel::kSettingsButton);
    platform::PlaceInDialogUnits(*button, 10, 10, 50, 14);
    // No sizer works out a size here, so the minimum is given by hand: the cells end at 280 and
    // 135, which leaves a margin of 10 units on both sides. A wider or taller table needs these
    // numbers raised.
    SetMinSize(platform::DialogSizeToPixels(*this, 290, 145));
    Bind(wxEVT_PAINT, &CFDataWaterLevelView::OnPaint, this);
    BindButton(CFDataWaterLevel::kSettingsButton, [this] { m_form.OnSettings(); });
}

void CFDataWaterLevelView::OnPaint(wxPaintEvent&) {
    // A paint handler has to create a wxPaintDC even if it draws nothing, since on Windows the
    // area otherwise stays invalid and paint events keep coming.
    wxPaintDC dc(this);
    DrawTableLines(dc, *this, WaterLevelTableLines());
}

ZW_REGISTER_FORM(CFDataWaterLevel::kFormId, CFDataWaterLevelView);

}  // namespace pier::ui
