/*
 * Holds a lap length and a section choice while a dialog edits them; the constructor ties
 * lapLength_ to its field, whose range includes both limits.
 */
#include "pier/ui/dialogs/column/lap_length_presenter.h"

#include "common/rc/materials/rc_member.h"

namespace pier {

LapLengthPresenter::LapLengthPresenter() {
    fields::FieldSpec la;
    la.id = kIdLapLength;
    la.range = {20.0, 1000.0, fields::kBothClosed};
    la.family = fields::RangeFamily::A;
    la.format = kFormat;
    fields_.AddField(la, lapLength_);
}

void LapLengthPresenter::CopyIn(const CRcMember* member, bool methodBEnabled, double lapLength, std::int32_t choice) {
    member_ = member;
    methodBEnabled_ = methodBEnabled;
    lapLength_ = lapLength;
    choice_ = choice;
}

void LapLengthPresenter::AutoSet() {
    lapLength_ = member_ != nullptr ? member_->CalcLapLengthFactor() : 1.0;
    // The member was changed behind the field's back, so the field is brought into step with it
    // here.
    fields_.ExchangeField(kIdLapLength, false);
}

void LapLengthPresenter::Choose(std::int32_t choice) {
    if (methodBEnabled_) choice_ = choice;
}

}  // namespace pier
