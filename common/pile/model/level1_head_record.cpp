#include "common/pile/model/level1_head_record.h"

#include <cmath>

namespace pile_analysis {

namespace {

// The pile with the largest key; on a tie the one with the smaller axial force when tiesToSmaller,
// else the first.
template <class Key>
const PileRef& Largest(const std::vector<PileRef>& piles, Key key, bool tiesToSmaller) {
    const PileRef* best = &piles.front();
    for (const PileRef& p : piles) {
        const double k = key(p);
        const double b = key(*best);
        if (k > b || (tiesToSmaller && k == b && p[CPileColumnResult::kAxialForce] < (*best)[CPileColumnResult::kAxialForce]))
            best = &p;
    }
    return *best;
}

}  // namespace

double LargerMagnitude(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

void FillHeadRecord(CSafetyPileResultByHead& head, const std::vector<PileRef>& piles) {
    using V = CPileColumnResult;
    const auto axial = [](const PileRef& p) { return p[V::kAxialForce]; };
    const PileRef& maxAxial = Largest(piles, axial, false);
    const PileRef& minAxial = Largest(piles, [](const PileRef& p) { return -p[V::kAxialForce]; }, false);
    const PileRef& maxHead = Largest(piles, [](const PileRef& p) { return std::fabs(p[V::kHeadMoment]); }, false);
    const PileRef& maxUnder = Largest(piles, [](const PileRef& p) { return std::fabs(p[V::kMaxMoment]); }, false);
    const auto governingMoment = [](const PileRef& p) { return LargerMagnitude(p[V::kHeadMoment], p[V::kMaxMoment]); };
    const PileRef& governing = Largest(piles, [&](const PileRef& p) { return std::fabs(governingMoment(p)); }, true);
    const PileRef& maxShear = Largest(piles, [](const PileRef& p) { return std::fabs(p[V::kMaxShear]); }, true);
    const bool headGoverns = std::fabs(governing[V::kMaxMoment]) <= std::fabs(governing[V::kHeadMoment]);

    head.m_nMaxAxialRow = maxAxial.row;
    head.m_dMaxAxial = axial(maxAxial);
    head.m_dMomentAtMaxAxial = governingMoment(maxAxial);
    head.m_nMinAxialRow = minAxial.row;
    head.m_dMinAxial = axial(minAxial);
    head.m_dMinAxialPairs = {{{minAxial[V::kHeadMoment], 0.0},
                              {minAxial[V::kMaxMoment], minAxial[V::kMaxMomentDepth]},
                              {minAxial[10], 0.0}}};
    head.m_nMaxHeadMomentRow = maxHead.row;
    head.m_groups[0] = {axial(maxHead), maxHead[V::kHeadMoment], maxUnder.row, axial(maxUnder)};
    head.m_groups[1] = {maxUnder[V::kMaxMoment], maxUnder[V::kMaxMomentDepth], governing.row, governingMoment(governing)};
    head.m_groups[2] = {axial(governing), headGoverns ? 0.0 : governing[V::kMaxMomentDepth], maxShear.row,
                        maxShear[V::kMaxShear]};
    head.m_dTrailing = {axial(maxShear), maxShear[8], maxShear[9], minAxial[V::kMaxShear], minAxial[8], minAxial[9]};
    head.m_nResultIndexes = {maxAxial.index, minAxial.index, maxHead.index, maxUnder.index, governing.index, maxShear.index};
}

}  // namespace pile_analysis
