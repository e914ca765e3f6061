#include "common/ui/dialogs/quantities/volume_data_presenter.h"

#include "common/model/text/design_rounding.h"
#include "common/model/text/unit_label.h"

namespace {

constexpr int kRebarUnitKind = 31;  // unit weight: tf/m³ in gravitational units

// A field of the dialog: 0 to its upper bound, held apart until it passes.
fields::FieldSpec HeldField(int id, double upper, const char* format) {
    return {id, {0.0, upper, fields::kBothClosed}, fields::RangeFamily::Held, format};
}

}  // namespace

VolumeDataPresenter::VolumeDataPresenter() {
    fields_.AddField(HeldField(kIdSlopeAngle, 85.0, "%20.2f"), values_.slopeAngle);
    fields_.AddField(HeldField(kIdDepth, 10000.0, "%20.3f"), values_.excavationDepth);
    fields_.AddField(HeldField(kIdMargin, 10000.0, "%20.3f"), values_.excavationMargin);
    fields_.AddField(HeldField(kIdSlope, 1000.0, "%20.2f"), values_.excavationSlope);
    const int rebarIds[] = {kIdBeamRebar, kIdColumnRebar, kIdFootingRebar};
    for (int part = 0; part < 3; ++part)
        fields_.AddField(HeldField(rebarIds[part], 1000.0, "%20.3f"), values_.rebarPerConcrete[part]);
    fields_.AddField(HeldField(kIdTotalPileLength, 100000.0, "%20.1f"), values_.totalPileLength);
    fields_.SetOnAccepted([this](int) { fields_.SetModified(); });
}

void VolumeDataPresenter::CopyIn(const VolumeDataValues& values) {
    values_ = values;
    // Without piles the field stays empty and OK leaves the stored total as it is.
    fields_.SetFieldInUse(kIdTotalPileLength, PileControlsEnabled());
}

std::string VolumeDataPresenter::RebarUnitMarkup() { return CUnitLabel(0, 0).GetText(kRebarUnitKind); }

void VolumeDataPresenter::TakeTotalPileLength(std::int32_t count, double length) {
    values_.totalPileLength = RoundDesignValue(static_cast<double>(count) * length, 1);
    fields_.ExchangeField(kIdTotalPileLength, false);
    fields_.SetModified();
}
