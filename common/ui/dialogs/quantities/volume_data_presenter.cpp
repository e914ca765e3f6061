/*
 * Connects the fields of a layout table to the members of values_ and keeps the total pile length.
 * The constructor registers each field with the member that ValueOf picks, so an accepted entry
 * lands in values_, which Result() returns. CopyIn has to run before the dialog opens, since it
 * also decides whether the pile field is in use.
 */
#include "common/ui/dialogs/quantities/volume_data_presenter.h"

#include "common/model/text/design_rounding.h"
#include "common/model/text/unit_label.h"

namespace {

constexpr int kRebarUnitKind = 31;  // unit weight: tf/m³ in gravitational units

}  // namespace

const VolumeDataLayout& VolumeDataPresenter::PierLayout() {
    // The table is static because presenters keep a reference to their layout. Row order is the
    // order on screen, and the last number in each row is the selector for ValueOf.
    static const VolumeDataLayout layout{
        kTemplateId,
        fields::RangeFamily::Held,
        {{"斜面の勾配 α(&A)", kIdSlopeAngle, 85.0, "%20.2f", "度", -1, 0},
         {"柱中心・底版下面からの掘削深さ Ｈ(&H)", kIdDepth, 10000.0, "%20.3f", "m", -1, 1},
         {"掘削余裕幅 ｄ(&D)", kIdMargin, 10000.0, "%20.3f", "m", -1, 2},
         {"掘削勾配(1:n) ｎ(&N)", kIdSlope, 1000.0, "%20.2f", "", -1, 3},
         {"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(梁部)(&B)", kIdBeamRebar, 1000.0, "%20.3f", nullptr, kIdBeamRebarUnit, 4},
         {"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(柱部)(&C)", kIdColumnRebar, 1000.0, "%20.3f", nullptr, kIdColumnRebarUnit, 5},
         {"ｺﾝｸﾘｰﾄ1m3当りの鉄筋量(底版部)(&F)", kIdFootingRebar, 1000.0, "%20.3f", nullptr, kIdFootingRebarUnit, 6}},
        true};
    return layout;
}

// Selectors from 4 up index the reinforcement parts: 5 gives rebarPerConcrete[1]. A selector of 7
// or more, or a negative one, makes at() throw std::out_of_range.
double& VolumeDataPresenter::ValueOf(int value) {
    switch (value) {
        case 0: return values_.slopeAngle;
        case 1: return values_.excavationDepth;
        case 2: return values_.excavationMargin;
        case 3: return values_.excavationSlope;
        default: return values_.rebarPerConcrete.at(static_cast<std::size_t>(value - 4));
    }
}

VolumeDataPresenter::VolumeDataPresenter(const VolumeDataLayout& layout) : layout_(layout) {
    for (const VolumeDataField& field : layout_.fields)
        fields_.AddField({field.id, {0.0, field.upper, fields::kBothClosed}, layout_.family, field.format},
                         ValueOf(field.value));
    if (layout_.totalPileLength)
        fields_.AddField({kIdTotalPileLength, {0.0, 100000.0, fields::kBothClosed}, layout_.family, "%20.1f"},
                         values_.totalPileLength);
    fields_.SetOnAccepted([this](int) { fields_.SetModified(); });
}

void VolumeDataPresenter::CopyIn(const VolumeDataValues& values) {
    // The values are assigned into the existing struct, so the members registered with the fields
    // stay the same objects.
    values_ = values;
    // Without piles the field stays empty and OK leaves the stored total as it is.
    if (layout_.totalPileLength) fields_.SetFieldInUse(kIdTotalPileLength, PileControlsEnabled());
}

std::string VolumeDataPresenter::RebarUnitMarkup() { return CUnitLabel(0, 0).GetText(kRebarUnitKind); }

void VolumeDataPresenter::TakeTotalPileLength(std::int32_t count, double length) {
    if (!layout_.totalPileLength) return;
    // For example, 7 piles of 12.34 m make 86.38 m, stored as 86.4.
    values_.totalPileLength = RoundDesignValue(static_cast<double>(count) * length, 1);
    fields_.ExchangeField(kIdTotalPileLength, false);
    // This total was computed, not typed into its field, so the changed flag is set here
    // explicitly.
    fields_.SetModified();
}
