// The concrete stress-strain laws of the level-2 calculation (ConcreteLaw, rc_segment_records.h).

#include "common/rc/level2/rc_segment_records.h"

double CRcSegmentStressData::GetConcreteStress(const CRcSegmentBase& segment, double strain) const {
    return ConcreteLaw(segment, *this).Stress(strain);
}
