#include "common/ui/dialogs/quantities/total_pile_length_presenter.h"

TotalPileLengthPresenter::TotalPileLengthPresenter() {
    fields::FieldSpec length;
    length.id = kIdLength;
    length.range = {10.0, 100000.0, fields::kBothClosed};
    length.family = fields::RangeFamily::Held;
    length.format = "%10.3f";
    fields_.AddField(length, length_);
    fields::FieldSpec count;
    count.id = kIdCount;
    count.range = {0.0, 100000.0, fields::kBothClosed | fields::kIntegerBounds};
    count.family = fields::RangeFamily::Held;
    count.format = "%10.0f";
    fields_.AddField(count, count_);
}

void TotalPileLengthPresenter::CopyIn(std::int32_t count, double length) {
    count_ = count;
    length_ = length;
}
