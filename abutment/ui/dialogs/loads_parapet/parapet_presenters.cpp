/*
 * Holds the values and rules of three parapet dialogs: the seat, the T-load and the
 * fall-prevention device. Each constructor binds the fields to members, CopyIn then fills those
 * members in place, and Result hands them back. For the last two, the update method has to follow
 * the first display, because it blanks fields which that display has just filled.
 */
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"

#include "abutment/ui/dialogs/loads_parapet/checked_field.h"

#include "common/model/globals.h"
#include "common/ui/fields/field_text.h"

#include <cmath>

namespace abutment::ui {

namespace {

fields::FieldSpec ParapetField(int id, double lower, double upper, int flags, fields::RangeFamily family,
                               const char* format) {
    return CheckedField(id, lower, upper, flags, family, format);
}

// A seat whose heights add up to the wall's height within this (m) is not higher than the wall: a
// sum of typed decimals must not warn by a rounding of its last bit.
constexpr double kSeatHeightTolerance = 1e-9;

}  // namespace

ParapetSeatPresenter::ParapetSeatPresenter() {
    for (auto [id, member] : {std::pair{kIdHR1, &values_.hr1}, std::pair{kIdHR2, &values_.hr2},
                              std::pair{kIdHR3, &values_.hr3}, std::pair{kIdBR, &values_.br}})
        fields_.AddField(ParapetField(id, kSeatRange.lower, kSeatRange.upper, kSeatRange.flags, fields::RangeFamily::B,
                                      "%10.3f"),
                         *member);
    // The handler is looked up at each call, so SetOnChecked may come after construction. The
    // lambda keeps this, so the presenter must stay at its address while the fields are in use.
    fields_.SetOnAccepted([this](int) {
        if (onChecked_) onChecked_();
    });
}

std::string ParapetSeatPresenter::Explanation() const {
    std::string text;
    // Without the tolerance, HR1 0.1, HR2 0.2 and HR3 0 against HW 0.3 would warn, since the
    // binary sum is 0.30000000000000004.
    if (values_.hr1 + values_.hr2 + values_.hr3 > values_.hw + kSeatHeightTolerance) text = kTooHigh;
    if (!(values_.br > 0.0)) {
        if (!text.empty()) text += "\r\n";
        text += kNoProjection;
    }
    return text;
}

std::string ParapetSeatPresenter::Shown(double value) { return fields::NumberText("%10.3f", value); }

ParapetTLoadPresenter::ParapetTLoadPresenter() {
    fields_.AddField(ParapetField(kIdT, kTRange.lower, kTRange.upper, kTRange.flags, fields::RangeFamily::A, ""),
                     record_.m_dT);
    for (auto [id, member] : {std::pair{kIdA, &record_.m_dA}, std::pair{kIdB, &record_.m_dB}, std::pair{kIdW, &record_.m_dW}})
        fields_.AddField(ParapetField(id, kAbwRange.lower, kAbwRange.upper, kAbwRange.flags, fields::RangeFamily::A,
                                      "%10.3f"),
                         *member);
}

void ParapetTLoadPresenter::CopyIn(const TLoadBlock& block) {
    record_.Copy(block.tLoad);
    approachSlab_ = block.approachSlab;
    unitSystem_ = block.unitSystem;
    // The edition is taken once here, so FieldEnabled gives steady answers even if the global
    // changes while the dialog is open.
    edition_ = g_CodeEdition;
    fields_.SetDefaultFormat(unitSystem_ == 1 ? "%10.1f" : "%10.2f");
}

// With an approach slab and edition 2 all three fields go blank; with edition 3 only a and b do,
// and W stays open. Only the text is emptied: the record keeps its numbers for Result.
void ParapetTLoadPresenter::UpdateAbw() {
    for (int id : {kIdA, kIdB, kIdW}) {
        fields_.SetFieldInUse(id, FieldEnabled(id));
        if (!FieldEnabled(id)) fields_.WriteText(id, "");
    }
}

void ParapetTLoadPresenter::AutoSet() {
    record_.Reset();
    // Has to follow Reset, so that the load matching the unit system is the one that stays.
    record_.m_dT = unitSystem_ == 1 ? 100.0 : 10.0;
    // Every field is shown again from the record: an edit waiting for its check is forgotten.
    fields_.Open();
    // Open has just shown every field again, including those out of use, so they must be blanked
    // once more.
    UpdateAbw();
}

FallingBridgeUnitPresenter::FallingBridgeUnitPresenter() {
    using fields::RangeFamily;
    for (auto [id, member] : {std::pair{kIdH, &values_.h}, std::pair{kIdB, &values_.b}, std::pair{kIdL, &values_.l},
                              std::pair{kIdY, &values_.y}})
        fields_.AddField(
            ParapetField(id, kLengthRange.lower, kLengthRange.upper, kLengthRange.flags, RangeFamily::A, "%10.3f"),
            *member);
    for (auto [id, member] : {std::pair{kIdHF, &values_.hf}, std::pair{kIdSp, &values_.sp}})
        fields_.AddField(ParapetField(id, kForceRange.lower, kForceRange.upper, kForceRange.flags, RangeFamily::A, ""),
                         *member);
    // The number of devices is edited as a double in count_, apart from the integer n in values_;
    // CopyIn loads it and Result converts it back.
    fields_.AddField(ParapetField(kIdN, 1.0, 10000.0, fields::kBothClosed | fields::kIntegerBounds, RangeFamily::A,
                                  "%10.0f"),
                     count_);
}

void FallingBridgeUnitPresenter::CopyIn(const FallingBridgeValues& values) {
    values_ = values;
    count_ = values.n;
    fields_.SetDefaultFormat(values_.unitSystem == 1 ? "%10.1f" : "%10.2f");
}

// The number of devices and the punching force exclude each other: mode 0 opens N and closes Sp,
// another mode does the reverse.
bool FallingBridgeUnitPresenter::IsOpen(int id) const {
    switch (id) {
    case kIdB:
        return values_.bufferShape != 0;
    case kIdHF:
        return values_.deviceForceMode != 0;
    case kIdN:
        return values_.punchingMode == 0;
    case kIdSp:
        return values_.punchingMode != 0;
    default:
        return true;
    }
}

void FallingBridgeUnitPresenter::UpdateOpenFields() {
    for (int id : {kIdB, kIdHF, kIdN, kIdSp}) {
        fields_.SetFieldInUse(id, IsOpen(id));
        if (!IsOpen(id)) fields_.WriteText(id, "");
    }
}

FallingBridgeValues FallingBridgeUnitPresenter::Result() const {
    FallingBridgeValues result = values_;
    // n as typed reads as a count; a value over the int range cannot pass its check.
    result.n = std::isfinite(count_) && std::fabs(count_) < 2.0e9 ? static_cast<std::int32_t>(count_ + 0.000001)
                                                                    : values_.n;
    return result;
}

}  // namespace abutment::ui
