/*
 * Enables the load-width group only behind the abutment and its radios only if the dialog is also
 * editable, and stores an accepted radio click in the block as 0 or 1.
 */
#include "abutment/ui/dialogs/earth/abut_earth_press_force_presenter.h"

namespace abutment::ui {

bool AbutEarthPressForcePresenter::IsEnabled(int id) const {
    const bool abutmentBack = block_.abutmentBack != 0;
    if (id == kLoadWidthGroupId) return abutmentBack;
    if (id == kWallWidthId || id == kFootingWidthId) return abutmentBack && IsEditable();
    return true;
}

void AbutEarthPressForcePresenter::ClickLoadWidth(int id) {
    if (!IsEnabled(id)) return;
    if (id == kWallWidthId) block_.loadWidth = 0;
    if (id == kFootingWidthId) block_.loadWidth = 1;
}

}  // namespace abutment::ui
