/*
 * Carries the load cases of one direction from the model into a separate list for editing, and
 * back. The way back matches cases by index alone, so it fits only a list whose cases kept their
 * order.
 */
#include "pier/ui/forms/loads/case_copies.h"

#include "common/model/loads/calc_case_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

bool CloneCases(const CTarvoPCalc& model, int direction, CCalcCaseRootBase& out) {
    const std::size_t count = model.GetCalcCaseCount(direction);
    for (std::size_t i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* c = model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i));
        if (c == nullptr) return false;
        auto clone = c->Clone();
        if (!clone) return false;
        out.InsertCase(std::move(clone), -1);
    }
    return true;
}

void CopyCasesBack(CTarvoPCalc& model, int direction, const CCalcCaseRootBase& edited) {
    const std::size_t count = model.GetCalcCaseCount(direction);
    for (std::size_t k = 0; k < count; ++k) {
        const CTarvoCalcCaseBase* from = edited.GetCase(static_cast<std::ptrdiff_t>(k));
        CTarvoCalcCaseBase* to = model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(k));
        // Cases copied before the gap keep their new values; model cases past the end of a shorter
        // list stay as they are.
        if (from == nullptr || to == nullptr) return;
        const auto temporary = from->Clone();
        to->Copy(*temporary);
    }
}

}  // namespace pier::ui
