/*
 * Binds two range-checked fields directly to the stored offsets and reports accepted values to the
 * owner.
 */
#include "common/ui/dialogs/structure/center_offset_fields.h"

#include "common/ui/dialogs/structure/dimension_field.h"

#include <utility>

namespace structure_dialogs {

CenterOffsetFields::CenterOffsetFields(int idX, int idY, std::function<void()> accepted)
    : accepted_(std::move(accepted)) {
    for (const auto& [id, member] : {std::pair<int, double*>{idX, &x_}, {idY, &y_}})
        fields_.AddField({id, {-1000.0, 1000.0, fields::kBothClosed}, fields::RangeFamily::B, kDimensionFormat},
                         *member);
    fields_.SetOnAccepted([this](int) {
        // One offset accepted while the other is out of range is not reported; an empty callback
        // is allowed.
        if (fields_.AllInRange() && accepted_) accepted_();
    });
}

void CenterOffsetFields::CopyIn(const std::array<double, 2>& offsets) {
    x_ = offsets[0];
    y_ = offsets[1];
}

}  // namespace structure_dialogs
