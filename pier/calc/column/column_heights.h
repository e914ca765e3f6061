#pragma once
// The two heights every column calculation measures from the column base: the pier height hp (the
// column base up to the pier top, as the pier record derives it from the footing under the column)
// and the column height Hc = hp less the cap-beam depth at the column (H1 + H2).

#include "pier/model/structure/tarvo_struct_pier.h"

namespace pier::calc {

inline double PierHeightOf(const CTarvoStructPier& pier) { return pier.m_dColumnHeight; }
inline double CapBeamDepthOf(const CTarvoStructPier& pier) { return pier.m_dH1 + pier.m_dH2; }
inline double ColumnHeightOf(const CTarvoStructPier& pier) { return PierHeightOf(pier) - CapBeamDepthOf(pier); }

}  // namespace pier::calc
