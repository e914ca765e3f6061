/*
 * Keeps one block of bar data and derives the required area Awn and the used area Aw from it.
 * CopyIn loads the block, Open picks the bar and computes both areas, and each later edit ends in
 * ComputeAw, which compares them, shows Aw and tells the view. ComputeAwn has to run before
 * ComputeAw whenever the angle, shear or stress may have changed, since the comparison uses the
 * stored Awn.
 */
#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/positions/rc_result_base.h"
#include "pier/model/footing/footing_slab_root.h"

#include <algorithm>
#include <cmath>

namespace pier {

namespace {
constexpr double kRadiansPerDegree = 0.01745329251994331;
}  // namespace

// Count, spacing, bar name, installation area and both switches keep their defaults here, as the
// slab position supplies none of them.
DiagonalBarData FromSlabRoot(const CFootingSlabRoot& root, const std::string& grade) {
    DiagonalBarData d;
    d.grade = grade;
    d.sigmaSa = root.m_dSigmaSy;
    d.theta = root.m_dTheta;
    d.aw = root.m_dAw;
    d.awn = root.m_dRequiredAw;
    if (const CRcResultBase* governing = root.GetResult(root.m_nGoverning, 1))
        d.shear = governing->GetResultValueB() - root.m_dSc;
    return d;
}

void StoreInSlabRoot(CFootingSlabRoot& root, const DiagonalBarData& bars) {
    root.m_dTheta = bars.theta;
    root.m_dAw = bars.aw;
    root.CalcDiagonalBars();
}

DiagonalBarPresenter::DiagonalBarPresenter() {
    // The editor is bound to members of data_ by reference. CopyIn therefore assigns into data_
    // and leaves these bindings valid.
    auto add = [this](int id, fields::Range range, double& member) {
        fields::FieldSpec setup;
        setup.id = id;
        setup.range = range;
        setup.family = fields::RangeFamily::B;
        fields_.AddField(setup, member);
    };
    add(kIdTheta, {0.0, 180.0, fields::kBothClosed}, data_.theta);
    add(kIdCount, {0.0, 100000.0, fields::kBothClosed}, data_.count);
    // Zero is shut out because the spacing is a divisor in ComputeAw.
    add(kIdSpacing, {0.0, 100000.0, fields::kBothOpen}, data_.spacing);
    add(kIdAw, {0.0, 100000000.0, fields::kLowerOpen | fields::kUpperClosed}, data_.aw);
    fields_.SetFieldFormat(kIdTheta, "%10.2f");
    fields_.SetFieldFormat(kIdCount, "%10.3f");
    fields_.SetOnAccepted([this](int id) { OnAccepted(id); });
}

void DiagonalBarPresenter::CopyIn(const DiagonalBarData& data, std::int32_t unitSystem) {
    data_ = data;
    unitSystem_ = unitSystem;
    // Unit system 1 works in mm, otherwise cm. Angle and count have the same format in both, so
    // they are set once in the constructor.
    const bool si = unitSystem == 1;
    fields_.SetFieldFormat(kIdSpacing, si ? "%10.1f" : "%10.2f");
    fields_.SetFieldFormat(kIdAw, si ? "%10.1f" : "%10.3f");
}

std::string DiagonalBarPresenter::SpacingUnit() const { return CUnitLabel(unitSystem_, 1).GetPlainText(4) + " / m"; }
std::string DiagonalBarPresenter::AreaUnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(5); }
std::string DiagonalBarPresenter::AfText() const { return FormatNumberTrimmed("%10.4f", data_.af); }

std::string DiagonalBarPresenter::AwnText() const {
    if (data_.shear <= 0.0 || unreachable_) return kNoShear;
    return FormatNumberTrimmed(fields_.FormatOf(kIdAw).c_str(), data_.awn);
}

std::string DiagonalBarPresenter::Comparison() const { return insufficient_ ? "<" : ">"; }

void DiagonalBarPresenter::Open() {
    bars_ = GradeBars(data_.grade);
    // A bar that is not found gives the first entry, index 0. The area then comes from the table,
    // replacing the one in the block.
    selectedBar_ = std::max(0, FindGradeBar(bars_, data_.barName));
    if (bars_.empty()) {
        data_.barArea = 0.0;
    } else {
        data_.barName = bars_[static_cast<std::size_t>(selectedBar_)].name;
        data_.barArea = bars_[static_cast<std::size_t>(selectedBar_)].area;
    }
    UpdateFieldUse();
    fields_.Open();
    ComputeAwn();
    ComputeAw();
}

// Count and Aw are never in use together: one of them is input and the other is derived or
// ignored. Spacing needs the per-metre switch as well.
void DiagonalBarPresenter::UpdateFieldUse() {
    fields_.SetFieldInUse(kIdCount, !data_.directInput);
    fields_.SetFieldInUse(kIdSpacing, SpacingShown());
    fields_.SetFieldInUse(kIdAw, data_.directInput);
}

// With S = 100, σsa = 200 and θ = 90° the spread is 1 and Awn = 100 · 1000 / 200 / 1 = 500; at 45°
// the spread is 1.414 and Awn falls to about 353.6.
void DiagonalBarPresenter::ComputeAwn() {
    const double spread = std::sin(data_.theta * kRadiansPerDegree) + std::cos(data_.theta * kRadiansPerDegree);
    // At 135° sine and cosine cancel except for rounding, so the test is against a tiny positive
    // limit and not against zero.
    unreachable_ = data_.shear > 0.0 && !(spread > 1e-12);
    data_.awn = data_.shear > 0.0 && !unreachable_ ? data_.shear * 1000.0 / data_.sigmaSa / spread : 0.0;
    if (!std::isfinite(data_.awn)) {
        // σsa of zero: no bar can carry the shear either.
        unreachable_ = true;
        data_.awn = 0.0;
    }
}

void DiagonalBarPresenter::ComputeAw() {
    if (!data_.directInput) {
        // One metre in the length unit. With bar area 198.6 mm², count 2, af 0.5 and spacing 200
        // mm, Aw = 1000 · 198.6 · 2 · 0.5 / 200 = 993; without the per-metre switch it is 198.6 ·
        // 2 = 397.2. Typed areas are left untouched.
        const double w = unitSystem_ == 1 ? 1000.0 : 100.0;
        if (data_.perMetre) data_.aw = data_.spacing > 0.0 ? w * data_.barArea * data_.count * data_.af / data_.spacing : 0.0;
        else data_.aw = data_.barArea * data_.count;
    }
    // Equal areas count as sufficient.
    insufficient_ = unreachable_ || data_.aw < data_.awn;
    ShowAw();
    Changed();
}

void DiagonalBarPresenter::ShowAw() {
    // A field out of use is not exchanged with its member, so the derived area is written as plain
    // text in the same format.
    if (fields_.IsFieldInUse(kIdAw)) fields_.ExchangeField(kIdAw, false);
    else fields_.WriteText(kIdAw, FormatNumberTrimmed(fields_.FormatOf(kIdAw).c_str(), data_.aw));
}

void DiagonalBarPresenter::OnAccepted(int id) {
    if (id == kIdTheta) ComputeAwn();
    ComputeAw();
}

void DiagonalBarPresenter::SelectBar(int index) {
    // Also turns away the -1 that a choice control reports for no selection.
    if (index < 0 || index >= static_cast<int>(bars_.size())) return;
    selectedBar_ = index;
    data_.barName = bars_[static_cast<std::size_t>(index)].name;
    data_.barArea = bars_[static_cast<std::size_t>(index)].area;
    ComputeAw();
}

void DiagonalBarPresenter::SetPerMetre(bool on) {
    data_.perMetre = on;
    UpdateFieldUse();
    ComputeAw();
}

void DiagonalBarPresenter::SetDirectInput(bool on) {
    data_.directInput = on;
    // Must come before ComputeAw, because ShowAw asks whether the Aw field is in use. Switching on
    // starts from the last derived area; switching off replaces the typed area with that of the
    // bars.
    UpdateFieldUse();
    ComputeAw();
}

const DiagonalBarData& DiagonalBarPresenter::Close() {
    ComputeAwn();
    ComputeAw();
    return data_;
}

}  // namespace pier
