#include "pier/calc/footing/footing_bending_reference.h"

#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

constexpr double kBarFaceTolerance = 0.00001;

struct BendingCandidate {
    std::ptrdiff_t index = -1;
    const CRcPosition* position = nullptr;
    bool level1 = true;
    explicit operator bool() const { return position != nullptr; }
};

const CCheckPositionRoot* BendingListOf(const CTarvoPCalc& model, int section, int side, bool level1) {
    return GetFootingCheckRoot(model, 0, section, side, level1 ? 1 : 0);
}

bool BendingRootOn(const CTarvoPCalc& model, int section, int side, bool level1) {
    const CCheckPositionRoot* root = BendingListOf(model, section, side, level1);
    return root != nullptr && root->m_nCalculated != 0;
}

BendingCandidate FirstEnabledBending(const CTarvoPCalc& model, int section, int side, bool level1) {
    const CCheckPositionRoot* root = BendingListOf(model, section, side, level1);
    if (root == nullptr) return {};
    for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i)
        if (p->IsEnabled() != 0) return BendingCandidate{i, p, level1};
    return {};
}

BendingCandidate BendingGoverningAt(const CTarvoPCalc& model, int section, int side, bool level1, double x) {
    const CCheckPositionRoot* root = BendingListOf(model, section, side, level1);
    if (root == nullptr) return {};
    const std::ptrdiff_t index = root->FindPositionAt(x);
    const CRcPosition* p = root->GetPosition(index);
    return p != nullptr ? BendingCandidate{index, p, level1} : BendingCandidate{};
}

// The option that lets a check of one level take the bending positions of the other level.
bool MayUseOtherLevel(const CTarvoPCalc& model, bool checkLevel1) {
    CFootingOption options;
    model.GetFootingOption(options);
    return options.Get(checkLevel1 ? kFootLevel1RefersLevel2Bars : kFootLevel2RefersLevel1Bars) != 0;
}

// The position that governs at x for a check of the level: the own level's position governing at
// x, or the other level's first one where it lies between (x beyond the own position: above the
// own distance and not beyond x; otherwise: before the own one).
BendingCandidate GoverningForCheck(const CTarvoPCalc& model, int section, int side, double x, bool checkLevel1) {
    const bool other = !checkLevel1;
    const bool useOther = MayUseOtherLevel(model, checkLevel1) && BendingRootOn(model, section, side, other);
    const BendingCandidate own = BendingGoverningAt(model, section, side, checkLevel1, x);
    const BendingCandidate first = useOther ? FirstEnabledBending(model, section, side, other) : BendingCandidate{};
    if (!own) return first;
    if (!first) return own;
    const double dOwn = own.position->m_dDistance;
    const double dOther = first.position->m_dDistance;
    const bool takeOther = x > dOwn ? (dOther > dOwn && dOther <= x) : dOther < dOwn;
    return takeOther ? first : own;
}

const CRcBase* BarsOfCandidate(const BendingCandidate& candidate) {
    CRcBentStArrInfo* bars = const_cast<CRcPosition*>(candidate.position)->GetBentBarArrangement();
    return bars != nullptr ? bars->GetSection() : nullptr;
}

void FillReference(BendingReference& reference, const BendingCandidate& candidate) {
    reference.index = candidate.index;
    reference.isLevel1 = candidate.level1 ? 1 : 0;
    reference.section = const_cast<CRcBase*>(BarsOfCandidate(candidate));
}

// The level-2 check's choice: its first level-2 position, or the level-1 position governing at x
// where that lies nearer (see GetMomentEffectiveDepth).
BendingCandidate GoverningForLevel2Moment(const CTarvoPCalc& model, int section, int side, double x) {
    const bool allowLevel1 = MayUseOtherLevel(model, false);
    if (!BendingRootOn(model, section, side, false)) return allowLevel1 ? BendingGoverningAt(model, section, side, true, x) : BendingCandidate{};
    const BendingCandidate level2 = FirstEnabledBending(model, section, side, false);
    if (!allowLevel1 || !BendingRootOn(model, section, side, true)) return level2;
    const BendingCandidate level1 = BendingGoverningAt(model, section, side, true, x);
    if (!level2) return level1;
    if (!level1) return level2;
    const double d2 = level2.position->m_dDistance;
    const double d1 = level1.position->m_dDistance;
    const bool takeLevel1 = (d2 >= x && d1 < d2) || (d2 < x && d2 < d1 && d1 <= x);
    return takeLevel1 ? level1 : level2;
}

double ShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                           BendingReference& reference, int skipOtherSide, bool checkLevel1) {
    const bool other = !checkLevel1;
    const bool useOther = MayUseOtherLevel(model, checkLevel1) && BendingRootOn(model, section, otherSide, other);
    double depth = 0.0;
    if (skipOtherSide == 0) {
        BendingCandidate chosen = FirstEnabledBending(model, section, otherSide, checkLevel1);
        const BendingCandidate alternative = useOther ? FirstEnabledBending(model, section, otherSide, other) : BendingCandidate{};
        if (!chosen || (alternative && alternative.position->m_dReference < chosen.position->m_dReference))
            chosen = alternative;
        if (!chosen) return -1.0;
        const CRcBase* bars = BarsOfCandidate(chosen);
        if (bars == nullptr) return -1.0;
        if (chosen.position->m_dReference >= kBarFaceTolerance)
            depth = GetFootingSectionHeight(model, section, -1.0, nullptr, 1) - bars->GetFaceBarCentroid(0);
        else
            depth = bars->GetEffectiveDepth(0);
    }
    const BendingCandidate governing = GoverningForCheck(model, section, side, x, checkLevel1);
    if (!governing) return -1.0;
    FillReference(reference, governing);
    return depth;
}

}  // namespace

double GetMomentEffectiveDepth(const CTarvoPCalc& model, int section, int side, double height, double x,
                               BendingReference& reference, int level1Check) {
    reference = BendingReference{};
    const BendingCandidate chosen = level1Check != 0 ? GoverningForCheck(model, section, side, x, true)
                                              : GoverningForLevel2Moment(model, section, side, x);
    const CRcBase* bars = chosen ? BarsOfCandidate(chosen) : nullptr;
    if (bars == nullptr) return height;
    FillReference(reference, chosen);
    return height - bars->GetFaceBarCentroid(0);
}

double GetShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                              BendingReference& reference, int skipOtherSide) {
    return ShearBendingSection(model, section, side, otherSide, x, reference, skipOtherSide, true);
}

double GetEqShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                                BendingReference& reference, int skipOtherSide) {
    return ShearBendingSection(model, section, side, otherSide, x, reference, skipOtherSide, false);
}

}  // namespace pier::calc
