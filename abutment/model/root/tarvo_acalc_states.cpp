// Which calculation results of the abutment are valid: the nine state ints of the model root and
// the parapet's and wall's own done flags, by the mask bits of the calculation groups.

#include "abutment/model/root/tarvo_acalc.h"

namespace abutment {

namespace {
bool HasCalcBit(std::int32_t mask, std::int32_t bit) { return (mask & bit) != 0; }
}  // namespace

// An index outside 0 to kCalcStateCount - 1 reads as 0, the same answer as a calculation not done.
std::int32_t CTarvoACalc::GetCalcState(int index) const {
    return index >= 0 && index < kCalcStateCount ? m_nCalcState[static_cast<std::size_t>(index)] : 0;
}

// Writes the value as given to the one state int and resets no check lists, unlike ClearCalcDone.
// The parapet's and wall's own flags are not reached from here, and an index out of range is
// ignored.
void CTarvoACalc::RestoreCalcState(int index, std::int32_t value) {
    if (index >= 0 && index < kCalcStateCount) m_nCalcState[static_cast<std::size_t>(index)] = value;
}

// Bits are tested independently, so one mask can clear several groups in a call.
void CTarvoACalc::ClearCalcDone(std::int32_t mask) {
    // Stored stability results stay in their lists until the next stability calculation.
    if (HasCalcBit(mask, kStability)) {
        // Both stability states go, whatever the current foundation type, so a later change of
        // type cannot bring back an old done state.
        m_nCalcState[kStateDirectStability] = 0;
        m_nCalcState[kStatePileStability] = 0;
    }
    if (HasCalcBit(mask, kGroundReaction)) m_nCalcState[kStateGroundReaction] = 0;
    if (HasCalcBit(mask, kWallBending)) m_wallInfo.SetBendingDone(0);
    if (HasCalcBit(mask, kWallShear)) m_wallInfo.SetShearDone(0);
    if (HasCalcBit(mask, kParapetBending)) m_parapetInfo.SetMomentDone(0);
    if (HasCalcBit(mask, kParapetShear)) m_parapetInfo.SetShearDone(0);
    // The footing groups go through the reset functions instead of a plain write to their state
    // int. The last argument selects the set of checks: 1 for kFootingBending and kFootingShear, 0
    // for the two Eq groups.
    if (HasCalcBit(mask, kFootingBending)) ResetFootingMomentChecks(-1, -1, 1);
    if (HasCalcBit(mask, kFootingShear)) ResetFootingShearChecks(-1, -1, 1);
    if (HasCalcBit(mask, kFootingEqBending)) ResetFootingMomentChecks(-1, -1, 0);
    if (HasCalcBit(mask, kFootingEqShear)) ResetFootingShearChecks(-1, -1, 0);
    if (HasCalcBit(mask, kQuantities)) m_nCalcState[kStateQuantities] = 0;
    if (HasCalcBit(mask, kCost)) m_nCalcState[kStateCost] = 0;
}

// Any non-zero value of on marks the groups done: the state ints then get 1, while the wall and
// parapet setters receive the value itself.
void CTarvoACalc::SetCalcDone(std::int32_t mask, std::int32_t on) {
    if (on == 0) {
        ClearCalcDone(mask);
        return;
    }
    // Only the state of the current foundation type is set, so m_nFoundationType must already be
    // right; the other type's state stays as it was.
    if (HasCalcBit(mask, kStability))
        m_nCalcState[m_nFoundationType != 0 ? kStatePileStability : kStateDirectStability] = 1;
    const struct {
        std::int32_t bit;
        CalcState state;
    } states[] = {
        {kGroundReaction, kStateGroundReaction}, {kFootingBending, kStateFootingBending},
        {kFootingShear, kStateFootingShear},     {kFootingEqBending, kStateFootingEqBending},
        {kFootingEqShear, kStateFootingEqShear}, {kQuantities, kStateQuantities},
        {kCost, kStateCost},
    };
    for (const auto& state : states)
        if (HasCalcBit(mask, state.bit)) m_nCalcState[state.state] = 1;
    if (HasCalcBit(mask, kWallBending)) m_wallInfo.SetBendingDone(on);
    if (HasCalcBit(mask, kWallShear)) m_wallInfo.SetShearDone(on);
    if (HasCalcBit(mask, kParapetBending)) m_parapetInfo.SetMomentDone(on);
    if (HasCalcBit(mask, kParapetShear)) m_parapetInfo.SetShearDone(on);
}

// Answers whether at least one group in the mask is done, not whether all are: kWallBending |
// kWallShear with only shear done gives 1. To require several groups, ask for each separately.
std::int32_t CTarvoACalc::IsCalcDone(std::int32_t mask, std::int32_t anyFoundation) const {
    if (HasCalcBit(mask, kStability)) {
        const bool pile = anyFoundation == 0 && m_nFoundationType != 0;
        const std::int32_t state = m_nCalcState[pile ? kStatePileStability : kStateDirectStability];
        if (state != 0) return state;
    }
    // With piles this bit settles the answer before the groups below are looked at:
    // kGroundReaction | kCost gives 1 even while the cost state is 0.
    if (HasCalcBit(mask, kGroundReaction)) {
        // A pile foundation has no ground reaction or bearing capacity to wait for.
        if (m_nFoundationType != 0) return 1;
        if (m_nCalcState[kStateGroundReaction] != 0) return m_nCalcState[kStateGroundReaction];
    }
    const struct {
        std::int32_t bit;
        std::int32_t flag;
    } others[] = {
        {kParapetBending, m_parapetInfo.m_nMomentDone},
        {kParapetShear, m_parapetInfo.m_nShearDone},
        {kWallBending, m_wallInfo.IsBendingDone()},
        {kWallShear, m_wallInfo.IsShearDone()},
        {kFootingBending, m_nCalcState[kStateFootingBending]},
        {kFootingShear, m_nCalcState[kStateFootingShear]},
        {kFootingEqBending, m_nCalcState[kStateFootingEqBending]},
        {kFootingEqShear, m_nCalcState[kStateFootingEqShear]},
        {kQuantities, m_nCalcState[kStateQuantities]},
        {kCost, m_nCalcState[kStateCost]},
    };
    for (const auto& other : others)
        if (HasCalcBit(mask, other.bit) && other.flag != 0) return 1;
    return 0;
}

}  // namespace abutment
