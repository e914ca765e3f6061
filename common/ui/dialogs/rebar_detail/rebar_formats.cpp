/*
 * Supplies the reinforcement dialogs with number formats for the unit system, the bar names of a
 * steel grade and the check of a bar-size entry. The list index of a bar is its index in the steel
 * bar table, so a name found in the list leads straight back to the table's record.
 */
#include "common/ui/dialogs/rebar_detail/rebar_formats.h"

#include "common/model/text/unit_label.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/ui/fields/field_text.h"

#include <vector>

namespace rebardetail {

namespace {
constexpr int kLengthUnitKind = 4;  // "mm" or "cm"
constexpr int kAreaUnitKind = 5;    // "mm2" or "cm2"
}  // namespace

RebarFormats RebarFormats::Of(int unitSystem) {
    const bool si = unitSystem == 1;
    CUnitLabel units(unitSystem, 1);
    return {si ? "%10.1f" : "%10.2f", si ? "%10.1f" : "%10.3f", units.GetPlainText(kLengthUnitKind),
            units.GetPlainText(kAreaUnitKind)};
}

std::string RebarFormats::Length(double value) const { return fields::NumberText(length, value); }
std::string RebarFormats::Area(double value) const { return fields::NumberText(area, value); }

std::vector<editgrid::DropDownItem> BarSizeItems(const std::string& grade) {
    std::vector<editgrid::DropDownItem> items;
    CSteelBar bar;
    // Indices run from 0 until the table returns 0; an unknown first index therefore gives an
    // empty list.
    for (int n = 0; SteelBarTableGetBar(grade, n, bar) != 0; ++n) items.emplace_back(n, bar.m_strName);
    return items;
}

int BarSizeIndex(const std::vector<editgrid::DropDownItem>& items, const std::string& name) {
    for (const auto& [index, text] : items) {
        if (text == name) return index;
    }
    return -1;
}

// An entry equal to the shown text returns false without touching the cell or the bar. A name
// missing from the items has index -1, which skips the table lookup, and the cell gets its shown
// text back.
bool TakeChosenBar(const std::string& grade, const std::vector<editgrid::DropDownItem>& items,
                   const std::string& shown, editgrid::Edit& edit, CSteelBar& bar) {
    if (edit.text == shown) return false;
    const int index = BarSizeIndex(items, edit.text);
    if (index >= 0 && SteelBarTableGetBar(grade, index, bar) != 0) return true;
    edit.text = shown;
    return false;
}

std::string CountText(int count) { return std::to_string(count); }

}  // namespace rebardetail
