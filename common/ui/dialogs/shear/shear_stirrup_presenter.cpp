/*
 * Turns the copied stirrup inputs into the texts to be shown and keeps whether an arrangement has
 * been selected. CopyIn comes first, since the texts and the spacing are worked out from its
 * values at each call. Preparing and selecting an arrangement are left to injected callbacks.
 */
#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "platform/core/checked_integer.h"

#include <cmath>

void ShearStirrupPresenter::CopyIn(const ShearStirrupInputs& inputs, std::int32_t unitSystem) {
    inputs_ = inputs;
    unitSystem_ = unitSystem;
    // New inputs cancel an earlier selection.
    arranged_ = false;
}

std::string ShearStirrupPresenter::ReferenceWord() const {
    if (inputs_.memberKind == 4) return "橋座から";
    if (inputs_.memberKind == 5) return "付け根から";
    return layout_.faceWord;
}

std::string ShearStirrupPresenter::DistanceText() const {
    return layout_.trimDistance ? FormatNumberTrimmed("%8.3f m", inputs_.distance) : FormatNumber("%8.3f m", inputs_.distance);
}

double ShearStirrupPresenter::Spacing() const {
    // A spacing of zero or less falls back to 100 in unit system 1 and to 10 otherwise.
    if (inputs_.spacing > 0.0) return inputs_.spacing;
    return unitSystem_ == 1 ? 100.0 : 10.0;
}

double ShearStirrupPresenter::Awn() const {
    const double theta = inputs_.angle * kDegree;
    // With requiredPerLength 2 and spacing 100, an angle of 90 gives 2 × 100 / (1 + 0) = 200, and
    // 45 gives 200 / 1.414, about 141.4.
    return inputs_.requiredPerLength * Spacing() / (std::sin(theta) + std::cos(theta));
}

std::string ShearStirrupPresenter::AwnText() const {
    const double awn = Awn();
    // An angle that leaves no component along the member gives no number to show.
    if (!std::isfinite(awn)) return "*****";
    return FormatNumberTrimmed(unitSystem_ == 1 ? "%10.1f" : "%10.3f", awn);
}

std::string ShearStirrupPresenter::AngleText() const { return FormatNumber("(θ=%5.2f度)", inputs_.angle); }

std::string ShearStirrupPresenter::UnitMarkup() const {
    CUnitLabel units(unitSystem_, 0);
    const std::string area = units.GetPlainText(5);
    const std::string length = units.GetPlainText(4);
    return area + "@" + std::to_string(platform::TruncateToInteger<int>(Spacing())) + length;
}

bool ShearStirrupPresenter::PrepareArrangement() { return prepare_ && prepare_(); }

bool ShearStirrupPresenter::SelectArrangement() {
    // A missing callback counts as a refusal. arranged_ is not reset on this path, so an earlier
    // successful selection still stands.
    if (!select_ || !select_()) return false;
    arranged_ = true;
    return true;
}
