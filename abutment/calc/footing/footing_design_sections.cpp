/*
 * Supplies the abutment's side of the footing checks: each function reads the model for one
 * section and hands the values to rules shared with other footings, or resolves a pile-reaction
 * option. Nothing here writes to the model; results come back as return values or through
 * reference arguments. The depth and bending choices all go through one adapter over the model's
 * bending lists. The pile functions take the same level1 flag and rest on the same two option
 * getters, so a caller must keep that flag the same across one check.
 */
#include "abutment/calc/footing/footing_design_sections.h"

#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/footing_section_rules.h"
#include "common/model/units.h"
#include "common/pile/arrangement/pile_row_layout.h"

namespace abutment::calc {

namespace {

// The abutment's bending lists, options and face thickness as the shared choice reads them: an
// own-level position exactly at x is kept, and a level-2 shear check starts from the first level-2
// position.
class AbutmentBendingSource final : public FootingBendingSource {
public:
    explicit AbutmentBendingSource(const CTarvoACalc& model) : model_(model) {
        shearKeepsPositionAtX = true;
        level2ShearFromFirst = true;
    }

    const CCheckPositionRoot* BendingRoot(int section, int side, bool level1) const override {
        // The 0 selects the bending lists, also when a shear check asks, because a shear check
        // takes its bars from a bending position.
        return GetFootingCheckRoot(model_, 0, section, side, level1 ? 1 : 0);
    }
    bool MayUseOtherLevel(bool checkLevel1) const override {
        // The option belongs to the level being checked, not to the level whose bars are borrowed:
        // a level-1 check reads the switch that lets it refer to level-2 bars.
        const CFootingOption& options = model_.GetFootingOptionRecord();
        return options.Get(checkLevel1 ? kFootLevel1RefersLevel2Bars : kFootLevel2RefersLevel1Bars) != 0;
    }
    // The distance -1.0 stands for the wall face.
    double FaceThickness(int section) const override { return GetSectionThickness(model_, section, -1.0, nullptr, 1); }

private:
    // Held by reference, so the adapter must not outlive the model; the functions below build it
    // as a temporary for a single call.
    const CTarvoACalc& model_;
};

// The slope of the top (top nonzero) or underside at x; 0 for a section across the step.
double AbutmentSectionSlope(const CTarvoACalc& model, int section, double x, int top) {
    // The profile varies along the step direction only, so a section running the other way is flat
    // at every x.
    if (GetFootingSectionDirection(section) != model.GetStepDirection()) return 0.0;
    return FootingSurfaceSlope(model.GetFootingShapeRecord(), model.GetStepCountOption() != 0,
                               model.GetBodyOptionRecord().m_nStepPosition, section,
                               model.GetWallToEdgeDistance(section, x), top, 1);
}

}  // namespace

double GetFootingSectionWidth(const CTarvoACalc& model, int section) {
    // A section of direction 0 takes the length of direction 1 and the reverse; a length of 8.5 m
    // becomes 8500 when the scale is mm.
    return model.GetFootingLength(GetFootingSectionDirection(section) == 0 ? 1 : 0) * LengthPerMetre();
}

// Example with L = 10 m, b = 4 m, o = 0.5 m and d = 1000 mm: A = 3.5 and B = 2.5. Upper bars with
// option 1 get 4 + 0.5 + 0.5 = 5 m, or 5.5 m with wide; lower bars with option 0 get 4 + 1 + 1 = 6
// m. left is 5500 and right 4500, together the whole footing.
double GetFootingEffectiveWidth(const CTarvoACalc& model, int section, int layer, double d, int wide, double* left,
                                double* right) {
    // The section line runs across the section's direction.
    const int across = GetFootingSectionDirection(section) == 0 ? 1 : 0;
    FootingWidthFrame frame;
    // The frame's lengths stay in metres and the scale goes with them, while d arrives already
    // scaled; scaling the lengths here as well would apply the factor twice.
    frame.bodyWidth = GetWallWidth(model, across);
    frame.offset = model.GetWallOffset(across);
    frame.footingLength = model.GetFootingLength(across);
    frame.scale = LengthPerMetre();
    const CFootingOption& options = model.GetFootingOptionRecord();
    return FootingMemberWidth(frame, layer != 0 ? 1 : 0, options.Get(kFootUpperTensionWidth),
                              options.Get(kFootLowerTensionWidth), d, wide, left, right);
}

double GetShearEffectiveDepth(const CTarvoACalc& model, int section, int layer, double h, double x,
                              FootingBendingReference& reference, int level1) {
    return ChooseFootingMomentDepth(AbutmentBendingSource(model), section, layer, h, x, reference, level1);
}

double GetShearBendingSection(const CTarvoACalc& model, int section, int layer, int otherLayer, double x,
                              FootingBendingReference& reference, int skipOtherLayer) {
    return ChooseFootingShearBending(AbutmentBendingSource(model), section, layer, otherLayer, x, reference,
                                     skipOtherLayer, 1);
}

double GetEqShearBendingSection(const CTarvoACalc& model, int section, int layer, int otherLayer, double x,
                                FootingBendingReference& reference, int skipOtherLayer) {
    // Differs from the level-1 function only in the closing 0, which marks the check as level 2
    // and so decides which lists and which borrowing option apply.
    return ChooseFootingShearBending(AbutmentBendingSource(model), section, layer, otherLayer, x, reference,
                                     skipOtherLayer, 0);
}

double GetTopSlopeTangent(const CTarvoACalc& model, int section, double x) {
    return AbutmentSectionSlope(model, section, x, 1);
}

double GetBottomSlopeTangent(const CTarvoACalc& model, int section, double x) {
    return AbutmentSectionSlope(model, section, x, 0);
}

int HasUndersideStep(const CTarvoACalc& model) {
    return FootingUndersideSteps(model.GetFootingShapeRecord(), model.GetStepCountOption() != 0);
}

double GetOuterPileRowDistance(const CTarvoACalc& model, int section) {
    const int direction = GetFootingSectionDirection(section);
    const CPileArrangement& piles = model.GetPileArrangement();
    const int rows = piles.GetRowCount(direction);
    // Without this return the last row would be asked for at index -1.
    if (rows <= 0) return 0.0;
    // The first and last rows are both passed because the section decides which end of the
    // arrangement lies on its side of the wall.
    return OuterPileRowFromFace(section, piles.GetRowPosition(direction, 0), piles.GetRowPosition(direction, rows - 1),
                                model.GetWallOffset(direction), GetWallWidth(model, direction));
}

std::int32_t GetLevel2Option(const CTarvoACalc& model, int level1) {
    if (level1 != 0) return model.GetFootingOptionRecord().Get(kFootPileHeadForces);
    return model.GetEqCaseRoot().m_nPileHeadForces;
}

std::int32_t GetPileReactionRowOption(const CTarvoACalc& model, int level1) {
    if (level1 != 0) return model.GetFootingOptionRecord().Get(kFootSameRowReaction);
    return model.GetEqCaseRoot().m_nRowReaction;
}

int UsesLevel2PileRowsAcross(const CTarvoACalc& model, int direction, int level1) {
    // Reactions that differ along a row settle the answer at once, whatever the direction or the
    // pile-head option.
    if (GetPileReactionRowOption(model, level1) == 0) return 1;
    const int stepDirection = model.GetStepDirection();
    // Example with equal reactions along a row, all pile-head forces and step direction 0:
    // direction 1 gives 1 if direction 0 has rows, and direction 0 gives 0.
    return (GetLevel2Option(model, level1) != 0 && (direction != 0 ? 1 : 0) != stepDirection &&
            model.GetPileArrangement().GetRowCount(stepDirection) > 0)
               ? 1
               : 0;
}

int UsesAllPileForces(const CTarvoACalc& model, int verticalOnlyTest, int direction, int level1) {
    const CFootingOption& options = model.GetFootingOptionRecord();
    const std::int32_t shearForces = options.Get(level1 != 0 ? kFootLevel1ShearForces : kFootLevel2ShearForces);
    // Failing this test does not mean 0: a vertical-only shear check still gets 1 below when the
    // reactions are entered per pile.
    if (GetLevel2Option(model, level1) == 1 && (verticalOnlyTest == 0 || shearForces == 0)) return 1;
    return UsesLevel2PileRowsAcross(model, direction, level1);
}

// Three rows of four piles give 3 entries with equal reactions along a row and 12 without; the
// direction matters only in the first case.
int GetPileReactionCount(const CTarvoACalc& model, int direction, int level1) {
    const CPileArrangement& piles = model.GetPileArrangement();
    if (GetPileReactionRowOption(model, level1) != 0) return piles.GetRowCount(direction);
    return piles.m_nPileCount;
}

void GetPileReactionSpan(const CTarvoACalc& model, int direction, int& first, int& firstOffset, int& last,
                         int& lastOffset, int level1) {
    if (GetPileReactionRowOption(model, level1) != 0) {
        // first and last are row numbers already, so they stay, and the offsets are zeroed to
        // leave the caller no unset value.
        firstOffset = lastOffset = 0;
        return;
    }
    const CPileArrangement& piles = model.GetPileArrangement();
    // first and last carry the pile numbers in and the rows out, so both numbers are copied before
    // either is overwritten.
    const int firstPile = first;
    const int lastPile = last;
    LocatePileInRows(piles, direction, firstPile, first, firstOffset);
    LocatePileInRows(piles, direction, lastPile, last, lastOffset);
}

}  // namespace abutment::calc
