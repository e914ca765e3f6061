/*
 * Shows one face's bar arrangement as six labelled values above a grid of bar layers. The
 * constructor creates the controls with empty values, and AfterOpen fills them from the inputs the
 * page inherits, so whatever is written to those before the sheet opens is what appears. Controls
 * are reached by id through SetText, except the two area units and the grid, which are kept as
 * members.
 */
#include "common/ui/results/view/steel_arrange_page.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/markup_static.h"
#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {


// An id with no window on the page is passed over silently.
void SetText(wxWindow& page, int id, const std::string& text) {
    if (wxWindow* window = page.FindWindow(id)) window->SetLabel(U(text));
}

}  // namespace

CPPageDispSteelArrange::CPPageDispSteelArrange(sheets::Sheet& sheet, int index, int face)
    : sheets::PropertyPage(sheet, index) {
    // Only a starting value: AfterOpen reads m_nFace again, so it can still be changed until the
    // sheet opens.
    m_nFace = face;
    // Four columns: label, symbol, value, unit. AddRow must add exactly four items per call, or
    // the following rows shift sideways.
    auto* rows = new wxFlexGridSizer(4, ConvertDialogToPixels(wxSize(4, 3)));
    // Column 2, the value box, takes the spare width.
    rows->AddGrowableCol(2);
    AddRow(*rows, kIdHeightLabel, "部材高", kIdHeightSymbol, "Ｈ", kIdHeight, kIdHeightUnit, false);
    AddRow(*rows, kIdWidthLabel, "部材幅", kIdWidthSymbol, "Ｂ", kIdWidth, kIdWidthUnit, false);
    AddRow(*rows, kIdDepthLabel, "有効高", kIdDepthSymbol, "ｄ", kIdDepth, kIdDepthUnit, false);
    AddRow(*rows, wxID_ANY, "必要鉄筋量", wxID_ANY, "Ａsn", kIdRequired, kIdRequiredUnit, true);
    AddRow(*rows, wxID_ANY, "使用鉄筋量", wxID_ANY, "Ａs", kIdProvided, kIdProvidedUnit, true);
    AddRow(*rows, wxID_ANY, "鉄筋比", wxID_ANY, "ｐ", kIdRatio, kIdRatioUnit, false);
    // The percent sign is the same in every unit system, so it is set once here; the other units
    // wait for AfterOpen.
    SetText(*this, kIdRatioUnit, "%");

    grid_ = results::NewResultGrid(this, kIdGrid);
    const int margin = ConvertDialogToPixels(wxSize(7, 0)).x;
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(rows, 0, wxALL, margin);
    page->Add(grid_, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, margin);
    SetSizer(page);
}

void CPPageDispSteelArrange::AddRow(wxSizer& rows, int labelId, const char* label, int symbolId, const char* symbol,
                                    int valueId, int unitId, bool markupUnit) {
    rows.Add(new wxStaticText(this, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    rows.Add(new wxStaticText(this, symbolId, U(symbol)), 0, wxALIGN_CENTRE_VERTICAL);
    // wxST_NO_AUTORESIZE keeps the box at its size when AfterOpen sets the label; otherwise it
    // would resize to the text.
    auto* value = new wxStaticText(this, valueId, wxString(), wxDefaultPosition,
                                   ConvertDialogToPixels(wxSize(50, 10)),
                                   wxALIGN_RIGHT | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
    rows.Add(value, 0, wxEXPAND | wxALIGN_CENTRE_VERTICAL);
    if (markupUnit) {
        auto* unit = new CMarkupStatic(this, unitId);
        // The first markup row goes to slot 0 and the next to slot 1. AfterOpen uses both slots
        // without a null check, so the constructor has to add exactly two such rows; a third would
        // replace the second.
        areaUnits_[areaUnits_[0] == nullptr ? 0 : 1] = unit;
        rows.Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    } else {
        rows.Add(new wxStaticText(this, unitId, wxString()), 0, wxALIGN_CENTRE_VERTICAL);
    }
}

void CPPageDispSteelArrange::AfterOpen() {
    // Units are looked up on opening, so they follow the unit system in force then.
    CUnitLabel units(g_UnitSystem, 0);
    for (CMarkupStatic* unit : areaUnits_) {
        unit->TakeFontOf(*this);
        unit->SetLabel(U(units.GetText(results::kUnitArea)));
    }
    const std::string length = units.GetText(results::kUnitLength);
    for (int id : {kIdHeightUnit, kIdWidthUnit, kIdDepthUnit}) SetText(*this, id, length);

    // The page itself is passed as the inputs. Height and depth get their labels and symbols from
    // the result too, replacing those set in the constructor.
    const results::SteelArrangeTexts texts = results::GetSteelArrangeTexts(*this, g_UnitSystem);
    SetText(*this, kIdHeightLabel, texts.heightLabel);
    SetText(*this, kIdHeightSymbol, texts.heightSymbol);
    SetText(*this, kIdDepthLabel, texts.depthLabel);
    SetText(*this, kIdDepthSymbol, texts.depthSymbol);
    // Where the width plays no part, its label, symbol and value are greyed but stay in place, so
    // the rows don't move.
    for (int id : {kIdWidth, kIdWidthLabel, kIdWidthSymbol}) {
        if (wxWindow* window = FindWindow(id)) window->Enable(texts.widthInUse);
    }
    SetText(*this, kIdHeight, texts.height);
    SetText(*this, kIdWidth, texts.width);
    SetText(*this, kIdDepth, texts.depth);
    SetText(*this, kIdRequired, texts.required);
    SetText(*this, kIdProvided, texts.provided);
    SetText(*this, kIdRatio, texts.ratio);

    layers_ = results::BuildLayerTable(m_pSection, m_nFace, m_nRealCount, false, g_UnitSystem);
    results::ShowResultTable(layers_, *grid_);
    // No least width is asked for, only a height of 62 dialog units, so a short layer table still
    // gets a reasonable area.
    results::FitGridToContents(*grid_, ConvertDialogToPixels(wxSize(0, 62)));
    // Texts and the grid's minimum size have changed since the constructor, so the sizers run
    // again.
    Layout();
}
