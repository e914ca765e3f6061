#include "pier/ui/dialogs/column/hoop_tie_data.h"

#include "common/rc/check/rc_shear_arrangement.h"

namespace pier {

// A range record keeps its start in the stored value of the arrangement, the area of one tie bar in
// the tie's stored value and Ah in its bar area.
void HoopTieData::TakeBars(const CRcShearConfinedArrInfo& r) {
    hoopBar = r.m_strBarName;
    hoopCount = r.m_nSets;
    hoopSpacing = r.m_dSpacing;
    hoopBarArea = r.m_dBarArea;
    aw = r.m_dAw;
    tieBar = r.m_strTieBarName;
    tieCount = r.m_nTieSets;
    tieSpacing = r.m_dTieSpacing;
    tieLength = r.m_dTieLength;
    tieBarArea = r.m_dTieStoredValue;
    ah = r.m_dTieBarArea;
}

void HoopTieData::Store(CRcShearConfinedArrInfo& r) const {
    r.m_dStoredValue = start;
    r.m_strBarName = hoopBar;
    r.m_nSets = hoopCount;
    r.m_dSpacing = hoopSpacing;
    r.m_dBarArea = hoopBarArea;
    r.m_dAw = aw;
    r.m_strTieBarName = tieBar;
    r.m_nTieSets = tieCount;
    r.m_dTieSpacing = tieSpacing;
    r.m_dTieLength = tieLength;
    r.m_dTieStoredValue = tieBarArea;
    r.m_dTieBarArea = ah;
    r.CalcVolumetricRatio();
}

}  // namespace pier
