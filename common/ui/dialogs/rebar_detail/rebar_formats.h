#pragma once
// Number formats, unit texts and bar-size lists of the reinforcement dialogs: lengths in mm with
// "%10.1f" in SI units, in cm with "%10.2f" otherwise; areas in mm² with "%10.1f" or cm² with
// "%10.3f"; the grids' unit texts "mm"/"cm" and "mm2"/"cm2".

#include "common/ui/dialogs/grid/styled_layout.h"

#include <string>
#include <vector>

class CSteelBar;

namespace rebardetail {

struct RebarFormats {
    std::string length;
    std::string area;
    std::string lengthUnit;
    std::string areaUnit;

    // unitSystem: 1 SI, 0 gravitational units (pass g_UnitSystem).
    static RebarFormats Of(int unitSystem);
    std::string Length(double value) const;  // formatted, leading blanks trimmed
    std::string Area(double value) const;
};

// The bars of the grade in table order, as the bar-size drop-downs list them: (bar index, bar name).
std::vector<editgrid::DropDownItem> BarSizeItems(const std::string& grade);
// The index of the named bar among the items, -1 when it is not there.
int BarSizeIndex(const std::vector<editgrid::DropDownItem>& items, const std::string& name);
// A bar-size cell's committed entry: true with the grade's bar of that name when another bar was
// chosen; false when the entry is the one shown, or names no bar of the grade (the cell then shows
// `shown` again).
bool TakeChosenBar(const std::string& grade, const std::vector<editgrid::DropDownItem>& items,
                   const std::string& shown, editgrid::Edit& edit, CSteelBar& bar);

// The text of a count ("%d").
std::string CountText(int count);

}  // namespace rebardetail
