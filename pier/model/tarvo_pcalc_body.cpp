// The model root's operations on the pier body as a whole: the body options and what follows from
// them, the foundation type, the column widths by direction, the solid table's depth, and the footing
// done flags that follow the check lists.

#include "pier/model/tarvo_pcalc.h"

#include "pier/model/calc_status_bits.h"

namespace pier {

void CTarvoPCalc::SetBodyOption(const CTarvoBodyOption& in) {
    m_bodyOption.CopyFrom(in);
    m_struct.m_nTopShape = m_bodyOption.m_nTopShape;
    m_struct.m_bSymmetric = m_bodyOption.m_bSymmetric;
    m_struct.m_nColumnShape = m_bodyOption.m_nColumnShape;
    m_struct.m_bHollow = m_bodyOption.m_bHollow;
    UpdateFootingShape();
    m_beam.SetColumnShape(m_bodyOption.m_nColumnShape);
    m_column.m_nColumnShape = m_bodyOption.m_nColumnShape;
    // A level beam top carries one bearing line.
    if (m_bodyOption.m_nTopShape == 0) m_shoeLoadPositions[1].CopyFrom(CPierShoeLoadPositionArr());
    ApplyStepSoilKh();
}

void CTarvoPCalc::SetFoundationType(std::int32_t type) {
    if (type == m_nFoundationType) return;
    m_nFoundationType = type;
    // The results of the other foundation are discarded, and with them their summary counts.
    RemoveSafetyResults();
    for (CTarvoSafetyBasicInfo& basic : m_safetyBasicInfo) basic.ResetCounts();
    // A direct foundation checks its own level-2 cases.
    if (type == 0 && m_forceRecalc != nullptr) m_forceRecalc->BuildLevel2Cases(*this);
}

void CTarvoPCalc::SyncBeamShoeLoadCounts() {
    m_beam.SetShoeLoadCount(0, static_cast<std::ptrdiff_t>(m_shoeLoadPositions[0].GetCount()));
    const bool twoLines = m_bodyOption.m_nTopShape != 0;
    m_beam.SetShoeLoadCount(1, twoLines ? static_cast<std::ptrdiff_t>(m_shoeLoadPositions[1].GetCount()) : 0);
}

double CTarvoPCalc::GetStructDimension(int direction, int entered) const {
    if (entered != 0) return direction == 0 ? m_struct.m_dB3 : m_struct.m_dL3;
    return direction == 0 ? m_struct.m_dCheckWidthB : m_struct.m_dCheckWidthL;
}

double CTarvoPCalc::GetColumnRadius() const {
    return m_bodyOption.m_nColumnShape == 1 ? m_struct.m_dB3 / 2.0 : 0.0;
}

void CTarvoPCalc::SetForceTotalDepth(double value) {
    for (CForceTotal& total : m_forceTotals) total.m_dDimensions[2] = value;
}

std::int32_t CTarvoPCalc::RefreshFootingDoneFlag(int shear, int level1, int slab) {
    std::int32_t bit = 0;
    bool on = false;
    if (slab != 0) {
        bit = CalcBit::FootingSlab;
        for (int i = 0; i < static_cast<int>(m_slabRoots.size()); ++i) on = on || GetFootingSlabFlag(i) != 0;
    } else if (level1 != 0) {
        bit = shear != 0 ? CalcBit::FootingShear1 : CalcBit::FootingMoment1;
        on = AnyFootingPositionOn(shear, 1);
    } else {
        bit = shear != 0 ? CalcBit::FootingShear2 : CalcBit::FootingMoment2;
        on = AnyFootingPositionOn(shear, 0);
    }
    return SetCalcDone(bit, on ? 1 : 0);
}

}  // namespace pier
