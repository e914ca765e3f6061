#pragma once
// A force term put into a stability result as both programs do it: the element of its kind (see
// stability_elements::AddElement) under the result's inertia direction, and for the superstructure
// reaction the dead-load share that the sliding and overturning sums take in its place.

#include "common/calc/stability/stability_elements.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"

namespace stability_elements {

// Result: a force table root with the superstructure's fixed share m_dSlidingV0, m_dSlidingM0 (the
// stability results of both programs). A term without forces adds nothing and records nothing.
// The superstructure reaction's term outside the dead-load mode also records its dead-load share
// (V, M) there. s the step sign, t the inertia sign; always 1.
template <class Result>
int AddResultElement(Result& result, int kind, const CForceList* term, double s, double t, int deadLoadMode) {
    if (term != nullptr && !HasForces(*term)) return 1;
    if (kind == ForceKind::SuperstructureReaction && term != nullptr && deadLoadMode == 0) {
        result.m_dSlidingV0 = term->DeadShareV();
        result.m_dSlidingM0 = term->DeadShareM();
    }
    return AddElement(result, kind, term, s, t, deadLoadMode, result.GetInertiaDirection());
}

}  // namespace stability_elements
