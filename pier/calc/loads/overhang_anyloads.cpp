/*
 * Sums the assigned arbitrary loads on the footing part beyond a section into a vertical force and
 * a moment about that section. Positions are multiplied by the sign of the section's side, so
 * distances grow outward from the column centre on either side and one set of formulas serves all
 * sections. Each load passes the target, water and sign rules and the overhang test before its
 * force and lever are worked out.
 */
#include "pier/calc/loads/overhang_anyloads.h"

#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/calc_case_base.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <cmath>

namespace pier::calc {

namespace overhang_anyload_detail {

// Sections 1 and 3 lie on the positive side, the others on the negative one: for section 0 a load
// at -2 gets the distance 2.
double SectionSign(int section) { return (section == 1 || section == 3) ? 1.0 : -1.0; }
int SectionDirection(int section) { return (section == 0 || section == 1) ? 0 : 1; }

}  // namespace overhang_anyload_detail

using namespace overhang_anyload_detail;

int IsAnyloadOnOverhang(const CTarvoPCalc& model, int section, double distance, const CAnyloadInfo& load) {
    const double s = SectionSign(section);
    switch (load.m_nLoadForm) {
    case AnyloadForm::VerticalConcentrated:
    case AnyloadForm::ConcentratedMoment:
        // A load up to 0.0001 inside the section still counts as on the overhang.
        return s * load.m_dValues[3] >= distance - 0.0001 ? 1 : 0;
    case AnyloadForm::VerticalOnFooting: {
        // On a negative side the sign reverses the order of the ends, so the test takes their
        // maximum and minimum instead of relying on a < b.
        const double a = s * load.m_dValues[3], b = s * load.m_dValues[4];
        const double edge = model.GetSideEdgeDistance(section, 0.0);
        return (std::max(a, b) > distance + 0.0001 && std::min(a, b) <= edge) ? 1 : 0;
    }
    default:
        return 0;
    }
}

int CalcOverhangAnyloadForces(const CTarvoPCalc& model, CForceTableRoot* table, int section, double offset,
                              int caseIndex, int inertiaDirection, int buoyancy, CForceList& out) {
    out.Clear();
    const int direction = SectionDirection(section);
    const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(direction, caseIndex);
    if (loadCase == nullptr) return -1;
    const double s = SectionSign(section);
    const double edge = model.GetSideEdgeDistance(section, 0.0);
    const double across = model.GetFootingLength(direction == 0 ? 1 : 0);
    int taken = 0;
    for (std::int32_t i = 0; i < loadCase->GetAssignCount() && i < CTarvoCalcCaseBase::kMaxAssignments; ++i) {
        CAssignAnyloadInfo slot;
        const int number = loadCase->GetAssignedAnyload(i, slot);
        CAnyloadInfo load;
        // Ends the whole sum, so out may then hold only the loads before the missing one; -1 tells
        // this apart from 0, no load taken.
        if (!model.GetAnyload(load, number)) return -1;
        if (IsArbitraryLoadForTarget(0, AnyloadCalcTarget::Footing, load, slot.m_nTarget) == 0) continue;
        double factor = 1.0;
        // Loads of state 3 bypass the water and sign rules and keep factor 1.
        if (load.m_nLoadingState != 3) {
            if (load.m_nWaterCondition == 1 && buoyancy == 0) continue;
            if (load.m_nWaterCondition == 2 && buoyancy != 0) continue;
            if (load.m_nDirectionRule == 1 && inertiaDirection == 2) factor = -1.0;
        }
        if (IsAnyloadOnOverhang(model, section, offset, load) == 0) continue;
        CForceList part;
        double lever = 0.0;
        if (load.m_nLoadForm == AnyloadForm::VerticalOnFooting) {
            // Clipped to the overhang between the section and the footing edge, in distances
            // beyond the column centre on the section's side.
            double a = s * load.m_dValues[3], b = s * load.m_dValues[4];
            double qa = factor * load.m_dValues[1], qb = factor * load.m_dValues[2];
            // Intensities must move with their ends. In section 0 a load from -3 to -1 with 10 and
            // 20 becomes a = 3, b = 1, and after the swap runs from 1 to 3 with 20 and 10.
            if (a > b) {
                std::swap(a, b);
                std::swap(qa, qb);
            }
            const auto q = [&](double x) { return b > a ? qa + (qb - qa) * (x - a) / (b - a) : qa; };
            // With that load, offset 2 and edge 2.5, the range is 2 to 2.5 and the intensities
            // there are 15 and 12.5. An across width of 4 then gives V = 27.5 * 0.5 / 2 * 4 =
            // 27.5.
            const double from = std::max(a, offset), to = std::min(b, edge);
            if (!(to > from)) continue;
            const double q1 = RoundIntensity(q(from)), q2 = RoundIntensity(q(to));
            const double length = to - from;
            part.m_dV = RoundForce((q1 + q2) * length / 2.0 * across);
            // Distance from the section to the centroid, here 40 / 27.5 * 0.5 / 3 = 0.242. If the
            // end intensities sum to 0 the middle is used, avoiding a division by zero.
            lever = RoundLength(from - offset + (q1 + q2 != 0.0 ? (q1 + 2.0 * q2) / (q1 + q2) * length / 3.0 : length / 2.0));
            part.m_dMx = RoundForce(part.m_dV * lever);
        } else if (load.m_nLoadForm == AnyloadForm::VerticalConcentrated) {
            // The lever starts at the section, not the column centre: a distance of 2 with offset
            // 1.5 gives 0.5.
            lever = RoundLength(s * load.m_dValues[3] - offset);
            part.m_dV = factor * load.m_dValues[0];
            part.m_dMx = RoundForce(part.m_dV * lever);
        }
        if (table != nullptr) table->AddAnyloadEntry(number, AnyloadKindBits::Vertical, 0, part, lever);
        out.Add(part);
        ++taken;
    }
    return taken;
}

}  // namespace pier::calc
