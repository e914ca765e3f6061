/*
 * Formats the two stored distances through fields::NumberText with one shared format, so both show
 * three decimals.
 */
#include "common/ui/dialogs/anchorage/anchor_position_presenter.h"

#include "common/ui/fields/field_text.h"

namespace anchorage {

namespace {
constexpr const char* kMetres = "%10.3f";
}  // namespace

std::string AnchorPositionPresenter::PositionText() const { return fields::NumberText(kMetres, position_); }
std::string AnchorPositionPresenter::RemainingText() const { return fields::NumberText(kMetres, remaining_); }

}  // namespace anchorage
