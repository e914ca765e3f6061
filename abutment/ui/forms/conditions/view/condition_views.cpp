// The views of the abutment's unit-weight, seismic-coefficient, soil and water-level forms.

#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/model/text/name_tables.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/forms/water_level_table.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/core/built_first.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {
namespace {

// The caption starts without text; CFDataUnitWeight::Display writes the unit later through the id.
CMarkupStatic* UnitCaptionOn(wxWindow* page, int id) {
    auto* caption = new CMarkupStatic(page, id);
    caption->TakeFontOf(*page);
    return caption;
}

// --- 単位重量の設定: tabs コンクリート, 水, 土 ---

class CFDataUnitWeightView : protected platform::FormFirst<CFDataUnitWeight>, public FormView {
public:
    // FormFirst has to stay the first base class: C++ constructs bases in the order they are
    // declared, and FormView is handed m_form, which must exist by then.
    CFDataUnitWeightView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        // Only the placeholder and the button are laid out here; the sheet that fills the
        // placeholder is built in OnFirstDisplay.
        forms::LayOutSheetUnderButton(*this, CFDataUnitWeight::kSheetPlaceholder, 220, 110,
                                      CFDataUnitWeight::kSettingsButton);
        BindButton(CFDataUnitWeight::kSettingsButton, [this] { m_form.OnSettings(); });
        // A sheet of three pages; the form reads every weight at each initial update and writes
        // every value and unit at each display.
        KeepBetweenClicks();
    }

protected:
    // Each id that CFDataUnitWeight::Display writes to must get its control on one of these pages.
    // The ids are page keys, since the raw ids repeat: 1132 is the footing's unit on page 0
    // (11132) and the soil heading on page 2 (31132).
    void OnFirstDisplay() override {
        m_sheet = new forms::DisplaySheet(this);
        using W = CFDataUnitWeight;
        {
            wxPanel* page = m_sheet->NewPage("コンクリート");
            // Three columns for label, value and unit. The sizer fills row by row, so each row has
            // to add exactly three cells or all later cells shift.
            auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
            for (auto [label, value, unit] : {std::tuple{"竪壁部", W::kWallConcrete, W::kWallUnit},
                                              std::tuple{"底版部", W::kFootingConcrete, W::kFootingUnit}}) {
                grid->Add(forms::MakeLabel(page, label), 0, wxALIGN_CENTER_VERTICAL);
                grid->Add(forms::MakeField(page, value, 45));
                grid->Add(UnitCaptionOn(page, unit), 0, wxALIGN_CENTER_VERTICAL);
            }
            Finish(page, grid, nullptr);
        }
        {
            wxPanel* page = m_sheet->NewPage("水");
            auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
            grid->Add(forms::MakeLabel(page, "水"), 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(forms::MakeField(page, W::kWater, 45));
            grid->Add(UnitCaptionOn(page, W::kWaterUnit), 0, wxALIGN_CENTER_VERTICAL);
            Finish(page, grid, nullptr);
        }
        {
            wxPanel* page = m_sheet->NewPage("土");
            auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
            // The empty label takes the corner cell, so that the two headings stand over the value
            // columns and not over the soil names.
            grid->Add(forms::MakeLabel(page, ""));
            grid->Add(forms::MakeLabel(page, "一般"), 0, wxALIGN_CENTER);
            grid->Add(forms::MakeLabel(page, "水中"), 0, wxALIGN_CENTER);
            const char* labels[] = {"支持地盤", "上載土", "裏込め土", "段差背面土圧用"};
            for (std::size_t i = 0; i < 4; ++i) {
                grid->Add(forms::MakeLabel(page, labels[i]), 0, wxALIGN_CENTER_VERTICAL);
                // Each soil owns two neighbouring entries, ordinary then submerged: i = 2 (裏込め土)
                // takes kSoils[4] and kSoils[5], which Display fills with weights 7 and 8.
                grid->Add(forms::MakeField(page, W::kSoils[2 * i], 45));
                grid->Add(forms::MakeField(page, W::kSoils[2 * i + 1], 45));
            }
            Finish(page, grid, UnitCaptionOn(page, W::kSoilUnit));
        }
        m_sheet->PlaceIn(*this, CFDataUnitWeight::kSheetPlaceholder);
    }

private:
    // Stacks the optional caption over the grid; pages whose units stand in the grid itself pass
    // null for it. The caption must be a child of the same page, because the page's sizer
    // positions it. SetSizer gives the page ownership of the sizer, so nothing is deleted here.
    static void Finish(wxPanel* page, wxSizer* grid, wxWindow* above) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        if (above != nullptr) sizer->Add(above, 0, wxALL, 6);
        sizer->Add(grid, 0, wxALL, 6);
        page->SetSizer(sizer);
    }
    forms::DisplaySheet* m_sheet = nullptr;
};

// --- 水平震度の設定: tabs 橋軸方向, 橋軸直角方向 ---

class CFDataHSCView : protected platform::FormFirst<CFDataHSC>, public FormView {
public:
    // Relies on the same base order as the unit-weight view: the form is constructed before
    // FormView receives it.
    CFDataHSCView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        forms::LayOutSheetUnderButton(*this, CFDataHSC::kSheetPlaceholder, 200, 120, CFDataHSC::kSettingsButton);
        BindButton(CFDataHSC::kSettingsButton, [this] { m_form.OnSettings(); });
    }

protected:
    void OnFirstDisplay() override {
        auto* sheet = new forms::DisplaySheet(this);
        // The order is that of the coefficient index: Display writes coefficient i to
        // ValueControl(direction, i), and the loop below sets that control beside labels[i].
        // Reordering the words alone would put them against the wrong values.
        const char* labels[] = {"竪壁部", "底版部", "支持地盤", "上載土", "裏込め土", "段差背面土圧用"};
        for (int direction = 0; direction < 2; ++direction) {
            wxPanel* page = sheet->NewPage(GetDirectionName(direction, 1));
            auto* grid = new wxFlexGridSizer(2, wxSize(8, 4));
            for (int i = 0; i < 6; ++i) {
                grid->Add(forms::MakeLabel(page, labels[i]), 0, wxALIGN_CENTER_VERTICAL);
                // The last row, i = 5, gets key 11174 on the first page and 21180 on the second.
                grid->Add(forms::MakeField(page, CFDataHSC::ValueControl(direction, i), 45));
            }
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            sizer->Add(grid, 0, wxALL, 6);
            page->SetSizer(sizer);
        }
        sheet->PlaceIn(*this, CFDataHSC::kSheetPlaceholder);
    }
};

// --- 上載土/裏込め土の設定 ---

class CFDataSoilView : protected platform::FormFirst<CFDataSoil>, public FormView {
public:
    CFDataSoilView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        // This form has no sheet, so its rows are built at once and use plain control ids. The
        // units are fixed text in the rows, which is why Display writes bare numbers.
        forms::FieldRows rows(this, 60);
        rows.AddWord("上載土の形状", CFDataSoil::kShape, 100);
        rows.AddWord("計算に考慮する範囲", CFDataSoil::kRange, 100);
        rows.Add("上載土の高さ Ｈｄ", CFDataSoil::kHeight, "m");
        rows.Add("上載土の勾配 θｄ", CFDataSoil::kSlope, "度");
        rows.AddWord("地震時慣性力", CFDataSoil::kInertia, 100);
        rows.Add("慣性力を考慮する範囲 Ｈｄ'", CFDataSoil::kInertiaRange, "m");
        rows.Add("裏込め土の勾配 α", CFDataSoil::kBackfillSlope, "度");
        forms::LayOutUnderButton(*this, rows.Sizer(), CFDataSoil::kSettingsButton);
        BindButton(CFDataSoil::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

// --- 水位の設定: a drawn table of two columns and three rows ---

class CFDataWaterLevelView : protected platform::FormFirst<CFDataWaterLevel>, public FormView {
public:
    CFDataWaterLevelView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        // Takes the edges of a table cell in dialog units, keeps 3 units clear at each side and
        // centres a text 10 units high. The cell 120, 60, 200, 85 gives x = 123, y = 145 / 2 - 5 =
        // 67 and width 74.
        const auto place = [](wxWindow* control, int x0, int y0, int x1, int y1) {
            platform::PlaceInDialogUnits(*control, x0 + 3, (y0 + y1) / 2 - 5, x1 - x0 - 6, 10);
        };
        // Without wxST_NO_AUTORESIZE a static text shrinks or grows to fit each new label. The
        // value texts start empty and are filled by Display, so they would lose the cell width
        // that their alignment depends on.
        const auto text = [this](int id, const char* caption, long align) {
            return new wxStaticText(this, id, U(caption), wxDefaultPosition, wxDefaultSize, align | wxST_NO_AUTORESIZE);
        };
        place(text(wxID_ANY, "常時", wxALIGN_CENTRE_HORIZONTAL), 120, 35, 200, 60);
        place(text(wxID_ANY, "地震時", wxALIGN_CENTRE_HORIZONTAL), 200, 35, 280, 60);
        place(text(wxID_ANY, "浮力の考慮", wxALIGN_LEFT), 10, 60, 120, 85);
        place(text(wxID_ANY, "浮力無視時の計算", wxALIGN_LEFT), 10, 85, 120, 110);
        place(text(wxID_ANY, "水位高", wxALIGN_LEFT), 10, 110, 120, 135);
        for (std::size_t i = 0; i < 2; ++i) {
            // Column 0 spans 120 to 200 and column 1 spans 200 to 280, matching the two headings
            // above and the state index used in Display.
            const int x0 = i == 0 ? 120 : 200;
            place(text(CFDataWaterLevel::kBuoyancy[i], "", wxALIGN_CENTRE_HORIZONTAL), x0, 60, x0 + 80, 85);
            place(text(CFDataWaterLevel::kCalculation[i], "", wxALIGN_CENTRE_HORIZONTAL), x0, 85, x0 + 80, 110);
            // Right-aligned so that heights line up at their end; the " m" is part of the text
            // Display writes, so there is no unit caption.
            place(text(CFDataWaterLevel::kHeight[i], "", wxALIGN_RIGHT), x0, 110, x0 + 80, 135);
        }
        auto* button = forms::MakeSettingsButton(this, CFDataWaterLevel::kSettingsButton);
        platform::PlaceInDialogUnits(*button, 10, 10, 50, 14);
        // The controls are placed by coordinates without a sizer, so the size has to be stated:
        // the table ends at 280 and 135, which leaves 10 units at the right and bottom.
        SetMinSize(platform::DialogSizeToPixels(*this, 290, 145));
        // The grid lines are painted on the panel itself, behind the child texts. They come from a
        // separate table, so the cell coordinates above have to be changed together with
        // kWaterLevelTableLines. wxWidgets requires a wxPaintDC to be created in a paint handler.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            forms::DrawTableLines(dc, *this, forms::kWaterLevelTableLines);
        });
        BindButton(CFDataWaterLevel::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

}  // namespace

// The view classes are in the unnamed namespace and cannot be named from other files; registering
// them under the form id is what ties each one to its form.
ZW_REGISTER_FORM(CFDataUnitWeight::kFormId, CFDataUnitWeightView);
ZW_REGISTER_FORM(CFDataHSC::kFormId, CFDataHSCView);
ZW_REGISTER_FORM(CFDataSoil::kFormId, CFDataSoilView);
ZW_REGISTER_FORM(CFDataWaterLevel::kFormId, CFDataWaterLevelView);

}  // namespace abutment::ui
