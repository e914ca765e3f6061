#pragma once
// The edits of the structure dimension dialogs: lengths in m, "%10.3f", closed 0 to 1000, family B
// ("0.000 から 1000.000 の範囲で入力してください"), each with its label, unit and the group it is shown
// in.

#include "common/ui/fields/field_editor.h"

#include <string>

namespace structure_dialogs {

inline constexpr const char* kDimensionFormat = "%10.3f";

// The rule of the dimension fields: m, "%10.3f", closed 0 to 1000, family B.
inline fields::FieldSpec DimensionFieldSpec(int id) {
    return {id, {0.0, 1000.0, fields::kBothClosed}, fields::RangeFamily::B, kDimensionFormat};
}

// One edit of a dimension dialog: its control, label (and the label's control, -1 none), unit, and
// the group it is shown in (heights, widths along the bridge axis, widths across it, ...).
struct DimensionField {
    int id;
    std::string label;
    int group = 0;
    int labelId = -1;
    int unitId = -1;
};

}  // namespace structure_dialogs
