#include "pier/model/tarvo_pcalc.h"

#include "pier/model/calc_status_bits.h"

namespace pier {

namespace {
bool Has(std::int32_t mask, std::int32_t bit) { return (mask & bit) != 0; }

// Switches off the roots of the chosen section (or all for -1) and side (or both for -1) in an
// array indexed section × 2 + side.
template <class Roots>
void SwitchOffRoots(Roots& roots, std::int32_t section, std::int32_t side) {
    for (std::int32_t s = 0; s < 4; ++s) {
        if (section != -1 && section != s) continue;
        for (std::int32_t d = 0; d < 2; ++d) {
            if (side != -1 && side != d) continue;
            roots[static_cast<std::size_t>(s * 2 + d)].SetEnabled(0);
        }
    }
}
}  // namespace

void CTarvoPCalc::SetOptionInfo(const CTarvoOptionInfo& in) {
    m_optionInfo.CopyFrom(in);
    m_optionInfo.ApplyToGlobals();
}

void CTarvoPCalc::ClearCalcDone(std::int32_t mask) {
    if (Has(mask, CalcBit::Stability)) {
        m_calcFlag.m_bDirectStability = 0;
        m_calcFlag.m_bPileStability = 0;
    }
    if (Has(mask, CalcBit::GroundReaction)) m_calcFlag.m_bGroundReaction = 0;
    if (Has(mask, CalcBit::BeamMoment)) m_beam.SetMomentDone(0);
    if (Has(mask, CalcBit::BeamShear)) m_beam.SetShearDone(0);
    if (Has(mask, CalcBit::ColumnMoment)) m_column.SetMomentDone(0);
    if (Has(mask, CalcBit::ColumnShear)) m_column.SetShearDone(0);
    if (Has(mask, CalcBit::ColumnLevel2)) m_column.SetLevel2Done(0);
    if (Has(mask, CalcBit::FootingMoment1)) ResetFootingMomentChecks(-1, -1, 1);
    if (Has(mask, CalcBit::FootingShear1)) ResetFootingShearChecks(-1, -1, 1);
    if (Has(mask, CalcBit::FootingMoment2)) ResetFootingMomentChecks(-1, -1, 0);
    if (Has(mask, CalcBit::FootingShear2)) ResetFootingShearChecks(-1, -1, 0);
    if (Has(mask, CalcBit::FootingSlab)) ResetFootingSlabChecks(-1);
    if (Has(mask, CalcBit::ShoeSeat)) m_shoeSeat.SetDone(0);
    if (Has(mask, CalcBit::Volume)) m_calcFlag.m_bVolume = 0;
    if (Has(mask, CalcBit::Cost)) m_calcFlag.m_bCost = 0;
}

std::int32_t CTarvoPCalc::SetCalcDone(std::int32_t mask, std::int32_t done) {
    if (done == 0) {
        ClearCalcDone(mask);
        return 0;
    }
    if (Has(mask, CalcBit::Stability)) {
        if (m_nFoundationType != 0)
            m_calcFlag.m_bPileStability = 1;
        else
            m_calcFlag.m_bDirectStability = 1;
    }
    if (Has(mask, CalcBit::GroundReaction)) m_calcFlag.m_bGroundReaction = 1;
    if (Has(mask, CalcBit::BeamMoment)) m_beam.SetMomentDone(1);
    if (Has(mask, CalcBit::BeamShear)) m_beam.SetShearDone(1);
    if (Has(mask, CalcBit::ColumnMoment)) m_column.SetMomentDone(1);
    if (Has(mask, CalcBit::ColumnShear)) m_column.SetShearDone(1);
    if (Has(mask, CalcBit::ColumnLevel2)) m_column.SetLevel2Done(1);
    if (Has(mask, CalcBit::FootingMoment1)) m_calcFlag.m_bFootingMoment1 = 1;
    if (Has(mask, CalcBit::FootingShear1)) m_calcFlag.m_bFootingShear1 = 1;
    if (Has(mask, CalcBit::FootingMoment2)) m_calcFlag.m_bFootingMoment2 = 1;
    if (Has(mask, CalcBit::FootingShear2)) m_calcFlag.m_bFootingShear2 = 1;
    if (Has(mask, CalcBit::FootingSlab)) m_calcFlag.m_bFootingSlab = 1;
    if (Has(mask, CalcBit::ShoeSeat)) m_shoeSeat.SetDone(1);
    if (Has(mask, CalcBit::Volume)) m_calcFlag.m_bVolume = 1;
    if (Has(mask, CalcBit::Cost)) m_calcFlag.m_bCost = 1;
    return mask;
}

std::int32_t CTarvoPCalc::IsCalcDone(std::int32_t mask, std::int32_t directFlag) const {
    if (Has(mask, CalcBit::Stability)) {
        const std::int32_t flag = (directFlag != 0 || m_nFoundationType == 0) ? m_calcFlag.m_bDirectStability
                                                                              : m_calcFlag.m_bPileStability;
        if (flag != 0) return flag;
    }
    if (Has(mask, CalcBit::GroundReaction)) {
        // A pile foundation has no direct-foundation checks to wait for.
        if (m_nFoundationType != 0) return 1;
        if (m_calcFlag.m_bGroundReaction != 0) return m_calcFlag.m_bGroundReaction;
    }
    const struct {
        std::int32_t bit;
        std::int32_t flag;
    } others[] = {
        {CalcBit::BeamMoment, m_beam.IsMomentDone()},
        {CalcBit::BeamShear, m_beam.IsShearDone()},
        {CalcBit::ColumnMoment, m_column.IsMomentDone()},
        {CalcBit::ColumnShear, m_column.IsShearDone()},
        {CalcBit::ColumnLevel2, m_column.IsLevel2Done()},
        {CalcBit::FootingMoment1, m_calcFlag.m_bFootingMoment1},
        {CalcBit::FootingShear1, m_calcFlag.m_bFootingShear1},
        {CalcBit::FootingMoment2, m_calcFlag.m_bFootingMoment2},
        {CalcBit::FootingShear2, m_calcFlag.m_bFootingShear2},
        {CalcBit::FootingSlab, m_calcFlag.m_bFootingSlab},
        {CalcBit::ShoeSeat, m_shoeSeat.m_bDone},
        {CalcBit::Volume, m_calcFlag.m_bVolume},
        {CalcBit::Cost, m_calcFlag.m_bCost},
    };
    for (const auto& other : others)
        if (Has(mask, other.bit) && other.flag != 0) return 1;
    return 0;
}

void CTarvoPCalc::ResetFootingMomentChecks(std::int32_t section, std::int32_t side, std::int32_t level1) {
    if (level1 != 0) {
        SwitchOffRoots(m_momentRoots, section, side);
        m_calcFlag.m_bFootingMoment1 = 0;
    } else {
        SwitchOffRoots(m_eqMomentRoots, section, side);
        m_calcFlag.m_bFootingMoment2 = 0;
    }
}

void CTarvoPCalc::ResetFootingShearChecks(std::int32_t section, std::int32_t side, std::int32_t level1) {
    if (level1 != 0) {
        SwitchOffRoots(m_shearRoots, section, side);
        m_calcFlag.m_bFootingShear1 = 0;
    } else {
        SwitchOffRoots(m_eqShearRoots, section, side);
        m_calcFlag.m_bFootingShear2 = 0;
    }
}

void CTarvoPCalc::ResetFootingSlabChecks(std::int32_t slab) {
    for (std::size_t i = 0; i < m_slabRoots.size(); ++i)
        if (slab == -1 || slab == static_cast<std::int32_t>(i)) m_slabRoots[i].SetEnabled(0, 1);
    if (slab == -1) m_calcFlag.m_bFootingSlab = 0;
}

}  // namespace pier
