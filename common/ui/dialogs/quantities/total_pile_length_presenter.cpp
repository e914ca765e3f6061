/*
 * Ties the two edits of the pile length dialog to length_ and count_, each with a closed range and
 * a format, the count with integer bounds.
 */
#include "common/ui/dialogs/quantities/total_pile_length_presenter.h"

TotalPileLengthPresenter::TotalPileLengthPresenter() {
    using fields::RangeFamily;
    fields_.AddField({kIdLength, {10.0, 100000.0, fields::kBothClosed}, RangeFamily::Held, "%10.3f"}, length_);
    fields_.AddField(
        {kIdCount, {0.0, 100000.0, fields::kBothClosed | fields::kIntegerBounds}, RangeFamily::Held, "%10.0f"}, count_);
}

void TotalPileLengthPresenter::CopyIn(std::int32_t count, double length) {
    count_ = count;
    length_ = length;
}
