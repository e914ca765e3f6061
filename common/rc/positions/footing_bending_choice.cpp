/*
 * Picks the bending check position, and with it the reinforcement, that a footing moment or shear
 * check at distance x uses. Small helpers each turn one list into a candidate (list index,
 * position, level), and two rules then weigh a candidate of the check's own level against one of
 * the other level. The moment choice turns the winner's bars into a depth below height. The shear
 * choice works on two sides: otherSide gives the returned depth, side gives the reference. Nothing
 * is cached, so each call reads the lists as they stand.
 */
#include "common/rc/positions/footing_bending_choice.h"

#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"

namespace {

// Bound on m_dReference below which the shear choice treats a position as lying at the body face;
// the same number applies in mm and in cm.
constexpr double kBendingChoiceFaceTolerance = 0.00001;

// Borrows the position from its list and doesn't own it. An empty candidate has a null position
// and tests false, so test it before reading position.
struct BendingChoiceCandidate {
    std::ptrdiff_t index = -1;
    const CRcPosition* position = nullptr;
    bool level1 = true;
    explicit operator bool() const { return position != nullptr; }
};

bool BendingChoiceRootOn(const FootingBendingSource& source, int section, int side, bool level1) {
    const CCheckPositionRoot* root = source.BendingRoot(section, side, level1);
    return root != nullptr && root->m_nCalculated != 0;
}

BendingChoiceCandidate FirstEnabledBendingOf(const FootingBendingSource& source, int section, int side, bool level1) {
    const CCheckPositionRoot* root = source.BendingRoot(section, side, level1);
    if (root == nullptr) return {};
    // Runs until GetPosition returns null. The index counts disabled entries too: with entries 0
    // and 1 disabled and 2 enabled, the result is index 2.
    for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i)
        if (p->IsEnabled() != 0) return BendingChoiceCandidate{i, p, level1};
    return {};
}

BendingChoiceCandidate BendingGoverningAtX(const FootingBendingSource& source, int section, int side, bool level1,
                                           double x) {
    const CCheckPositionRoot* root = source.BendingRoot(section, side, level1);
    if (root == nullptr) return {};
    const std::ptrdiff_t index = root->FindPositionAt(x);
    const CRcPosition* p = root->GetPosition(index);
    return p != nullptr ? BendingChoiceCandidate{index, p, level1} : BendingChoiceCandidate{};
}

// The position that governs at x for a check of the level: the own level's position governing at
// x, or the other level's first one where it lies between (x beyond the own position: above the
// own distance and not beyond x; otherwise: before the own one). With keepAtX an own position
// exactly at x stays.
BendingChoiceCandidate GoverningOwnAtX(const FootingBendingSource& source, int section, int side, double x,
                                       bool checkLevel1, bool keepAtX) {
    const bool other = !checkLevel1;
    // The other level needs both the option and a switched-on list; the own list is used without
    // looking at its on/off flag.
    const bool useOther = source.MayUseOtherLevel(checkLevel1) && BendingChoiceRootOn(source, section, side, other);
    const BendingChoiceCandidate own = BendingGoverningAtX(source, section, side, checkLevel1, x);
    const BendingChoiceCandidate first =
        useOther ? FirstEnabledBendingOf(source, section, side, other) : BendingChoiceCandidate{};
    if (!own) return first;
    if (!first) return own;
    const double dOwn = own.position->m_dDistance;
    const double dOther = first.position->m_dDistance;
    // Decides a tie. With own and x both at 200, keepAtX makes this true, and no distance can be
    // above 200 yet not beyond 200, so own stays; without it the other position wins if it lies
    // before 200.
    const bool beyondOwn = keepAtX ? x >= dOwn : x > dOwn;
    // With own at 200 and x at 500, another position at 400 is taken, one at 600 is not.
    const bool takeOther = beyondOwn ? (dOther > dOwn && dOther <= x) : dOther < dOwn;
    return takeOther ? first : own;
}

// The level-2 check's choice: its first level-2 position, or the level-1 position governing at x
// where that lies nearer (see ChooseFootingMomentDepth). With keepAtX a level-2 position exactly
// at x stays.
BendingChoiceCandidate GoverningFirstLevel2(const FootingBendingSource& source, int section, int side, double x,
                                            bool keepAtX) {
    const bool allowLevel1 = source.MayUseOtherLevel(false);
    // With the level-2 list off, level 1 alone can answer, and only if the option lets it.
    if (!BendingChoiceRootOn(source, section, side, false))
        return allowLevel1 ? BendingGoverningAtX(source, section, side, true, x) : BendingChoiceCandidate{};
    const BendingChoiceCandidate level2 = FirstEnabledBendingOf(source, section, side, false);
    if (!allowLevel1 || !BendingChoiceRootOn(source, section, side, true)) return level2;
    const BendingChoiceCandidate level1 = BendingGoverningAtX(source, section, side, true, x);
    if (!level2) return level1;
    if (!level1) return level2;
    const double d2 = level2.position->m_dDistance;
    const double d1 = level1.position->m_dDistance;
    const bool beforeX = keepAtX ? d2 > x : d2 >= x;
    // With level 2 at 700 and x at 500, a level-1 position at 400 replaces it. With level 2 at
    // 200, level 1 must lie above 200 and at most at 500; the test against x matters because the
    // level-1 search can fall back to a position beyond x.
    const bool takeLevel1 = beforeX ? d1 < d2 : (d2 < d1 && d1 <= x);
    return takeLevel1 ? level1 : level2;
}

// Dereferences the position, so the candidate must not be empty. Null means the position has no
// bar arrangement or that arrangement has no section.
const CRcBase* BarsOfChoice(const BendingChoiceCandidate& candidate) {
    CRcBentStArrInfo* bars = const_cast<CRcPosition*>(candidate.position)->GetBentBarArrangement();
    return bars != nullptr ? bars->GetSection() : nullptr;
}

void FillChoiceReference(FootingBendingReference& reference, const BendingChoiceCandidate& candidate) {
    reference.index = candidate.index;
    reference.isLevel1 = candidate.level1 ? 1 : 0;
    reference.section = const_cast<CRcBase*>(BarsOfChoice(candidate));
}

}  // namespace

double ChooseFootingMomentDepth(const FootingBendingSource& source, int section, int side, double height, double x,
                                FootingBendingReference& reference, int level1Check) {
    // Cleared first, so that the early return below leaves index -1 even if the caller reuses the
    // reference.
    reference = FootingBendingReference{};
    const BendingChoiceCandidate chosen = level1Check != 0
                                              ? GoverningOwnAtX(source, section, side, x, true, false)
                                              : GoverningFirstLevel2(source, section, side, x, false);
    const CRcBase* bars = chosen ? BarsOfChoice(chosen) : nullptr;
    // A chosen position without bars ends here as well, just like no position at all.
    if (bars == nullptr) return height;
    FillChoiceReference(reference, chosen);
    return height - bars->GetFaceBarCentroid(0);
}

double ChooseFootingShearBending(const FootingBendingSource& source, int section, int side, int otherSide, double x,
                                 FootingBendingReference& reference, int skipOtherSide, int level1Check) {
    const bool checkLevel1 = level1Check != 0;
    const bool other = !checkLevel1;
    const bool useOther =
        source.MayUseOtherLevel(checkLevel1) && BendingChoiceRootOn(source, section, otherSide, other);
    double depth = 0.0;
    if (skipOtherSide == 0) {
        BendingChoiceCandidate chosen = FirstEnabledBendingOf(source, section, otherSide, checkLevel1);
        const BendingChoiceCandidate alternative =
            useOther ? FirstEnabledBendingOf(source, section, otherSide, other) : BendingChoiceCandidate{};
        // Compares m_dReference, not the distance used on side. The test is strict, so on equal
        // values the own level stays.
        if (!chosen || (alternative && alternative.position->m_dReference < chosen.position->m_dReference))
            chosen = alternative;
        if (!chosen) return -1.0;
        const CRcBase* bars = BarsOfChoice(chosen);
        if (bars == nullptr) return -1.0;
        // Away from the face the depth is rebuilt from the face thickness: 1000 thick with the bar
        // centroid at 100 gives 900. At the face the section's own effective depth is taken.
        if (chosen.position->m_dReference >= kBendingChoiceFaceTolerance)
            depth = source.FaceThickness(section) - bars->GetFaceBarCentroid(0);
        else
            depth = bars->GetEffectiveDepth(0);
    }
    const bool keepAtX = source.shearKeepsPositionAtX;
    const BendingChoiceCandidate governing =
        (!checkLevel1 && source.level2ShearFromFirst) ? GoverningFirstLevel2(source, section, side, x, keepAtX)
                                                      : GoverningOwnAtX(source, section, side, x, checkLevel1, keepAtX);
    // The reference is written only after this test, so a return of -1 leaves the caller's values
    // in it.
    if (!governing) return -1.0;
    FillChoiceReference(reference, governing);
    return depth;
}
