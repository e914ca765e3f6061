/*
 * Converts force terms into signed table elements and refers moments to the centre of the footing.
 * AddElement drops terms without forces, lets MakeElement choose signs and counted components by
 * kind, and passes ownership of the element to the table. Components that must not count have
 * their use flags cleared, which SumElements respects when it adds the table up.
 */
#include "common/calc/stability/stability_elements.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/calc_rounding.h"

#include <cmath>

namespace stability_elements {

namespace {
constexpr double kNoStabilityForce = 0.00001;

// H and Mh are not looked at: a term with H = 5 alone passes HasForces but yields no overload or
// buoyancy element.
bool StabilityTermCounts(const CForceList& term) {
    return std::fabs(term.m_dV) >= 0.0001 || std::fabs(term.m_dMx) >= 0.0001;
}
}  // namespace

bool HasForces(const CForceList& term) {
    // Absolute values are summed so that V = 5 and H = -5 do not cancel out.
    return std::fabs(term.m_dV) + std::fabs(term.m_dH) + std::fabs(term.m_dMx) + std::fabs(term.m_dMy) >
           kNoStabilityForce;
}

std::unique_ptr<CForceTableElement> MakeElement(int kind, const CForceList* l, double s, double t, int deadLoadMode,
                                                int inertiaIndex) {
    auto e = std::make_unique<CForceTableElement>();
    e->m_nKind = kind;
    switch (kind) {
    case ForceKind::SuperstructureReaction:
    case ForceKind::Anyload:
        if (l == nullptr) return nullptr;
        e->m_dV = l->m_dV;
        e->m_dH = l->m_dH;
        // Only the arbitrary load has its moment reversed: Mx = 20 is stored as -20.
        e->m_dMx = kind == ForceKind::Anyload ? -l->m_dMx : l->m_dMx;
        e->m_dMy = l->m_dMy;
        break;
    case ForceKind::Body:
    case ForceKind::Backfill:
    case ForceKind::SurchargeSoil:
        // The test is on the signed V, so a negative V adds no element either, whatever its
        // moments.
        if (l == nullptr || l->m_dV < kNoStabilityForce) return nullptr;
        e->m_dV = l->m_dV;
        e->m_dMx = -s * l->m_dMx;
        // Inertia forces belong only to a result with an inertia direction outside the dead-load
        // mode; otherwise H and Mh are switched off.
        if (deadLoadMode == 0 && inertiaIndex != 0) {
            e->m_dH = t * l->m_dH;
            e->m_dMy = t * l->m_dMy;
        } else {
            e->m_bUseH = e->m_bUseMy = 0;
        }
        break;
    case ForceKind::AbutmentSurchargeLoad:
        if (l == nullptr || !StabilityTermCounts(*l)) return nullptr;
        e->m_dV = l->m_dV;
        e->m_dMx = -s * l->m_dMx;
        e->m_bUseH = e->m_bUseMy = 0;
        break;
    case ForceKind::AbutmentEarthPressure:
    case ForceKind::StepEarthPressure:
    case ForceKind::StepEarthPressureSliding:
        // A missing term still makes an element, so adding one replaces an earlier earth pressure
        // of the same kind.
        if (l != nullptr) {
            e->m_dV = l->m_dV;
            e->m_dH = s * l->m_dH;
            e->m_dMx = -s * l->m_dMx;
            e->m_dMy = s * l->m_dMy;
        }
        break;
    case ForceKind::Buoyancy:
        if (l == nullptr || !StabilityTermCounts(*l)) return nullptr;
        // Buoyancy acts against the body's weight, so both signs are opposite: V = 100, Mx = 50
        // and s = 1 give -100 and +50.
        e->m_dV = -l->m_dV;
        e->m_dMx = s * l->m_dMx;
        e->m_bUseH = e->m_bUseMy = 0;
        break;
    default:
        return nullptr;
    }
    return e;
}

int AddElement(CForceTableRoot& table, int kind, const CForceList* term, double s, double t, int deadLoadMode,
               int inertiaIndex) {
    // A null term passes this test on purpose of the earth pressures, and MakeElement decides.
    // When nothing is added, an element of that kind already in the table stays there.
    if (term != nullptr && !HasForces(*term)) return 1;
    std::unique_ptr<CForceTableElement> e = MakeElement(kind, term, s, t, deadLoadMode, inertiaIndex);
    if (e) table.AddOrReplaceForce(std::move(e));
    return 1;
}

double CentreMoment(double raw, bool stepDirection, double s, double length, double v) {
    // With s = 1, a load of 100 at lever 4 has raw = -400; on a length of 10 the shift adds 500,
    // leaving 100, the load times its distance 1 from the centre. Outside the step direction raw
    // is returned unrounded.
    return stepDirection ? calc_rounding::RoundForce(raw + s * length * v * 0.5) : raw;
}

}  // namespace stability_elements
