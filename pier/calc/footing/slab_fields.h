#pragma once
// Where the slab check keeps its values in the stored slab record (CFootingSlabRoot), whose fields
// the document layout names only by number. One place names them for the calculation.

#include "pier/model/footing/footing_slab_root.h"

#include <cstdint>

namespace pier::calc::slab {

// Settings words 1 and 2.
inline std::int32_t& Needed(CFootingSlabRoot& r) { return r.m_nSettings[0]; }
inline std::int32_t Needed(const CFootingSlabRoot& r) { return r.m_nSettings[0]; }
inline std::int32_t& Ready(CFootingSlabRoot& r) { return r.m_nSettings[1]; }
inline std::int32_t Ready(const CFootingSlabRoot& r) { return r.m_nSettings[1]; }
// Value 11: level of the footing's mid-height at the column centre (m).
inline double& MidLevel(CFootingSlabRoot& r) { return r.m_dValue11; }
// Values 19 to 22: thickness at the column face, at half the thickness beyond it, the average
// thickness between the column faces widened by half the face thickness, and the column width seen
// from the face (m).
inline double& FaceThickness(CFootingSlabRoot& r) { return r.m_dValues19to22[0]; }
inline double& HalfwayThickness(CFootingSlabRoot& r) { return r.m_dValues19to22[1]; }
inline double& AverageThickness(CFootingSlabRoot& r) { return r.m_dValues19to22[2]; }
inline double& ColumnWidthSeen(CFootingSlabRoot& r) { return r.m_dValues19to22[3]; }
// Values 16 and 17: column face to footing edge, footing length across the face (m).
inline double& EdgeDistance(CFootingSlabRoot& r) { return r.m_dValue16; }
inline double& LengthAcross(CFootingSlabRoot& r) { return r.m_dValue17; }
// Values 25 and 26: the column's two plan dimensions (m).
inline double& ColumnAlong(CFootingSlabRoot& r) { return r.m_dValue25; }
inline double& ColumnAcross(CFootingSlabRoot& r) { return r.m_dValue26; }
// Word 18: the step count of the body options.
inline std::int32_t& StepCount(CFootingSlabRoot& r) { return r.m_nWord18; }
// Value 27: width of the slab strip (mm or cm).
inline double SlabWidth(const CFootingSlabRoot& r) { return r.m_dValue27; }

}  // namespace pier::calc::slab
