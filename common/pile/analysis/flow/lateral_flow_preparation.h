#pragma once
// The lateral-flow forces of a pile foundation before an analysis: one force per pile line across
// the bridge axis (or one for all piles), the triangular pressure derived from the lateral-movement
// study where the forces are not entered, their resultants, which forces equal an earlier one, and
// per pile row along the bridge axis the forces its piles meet. Then, per load case, the pile-head
// results of a row: one per group of its piles that meet equal forces.

class CAbutLateralFlowInfo;
class CPileArrangement;
class CSafetyPileResult;

namespace pile_analysis {

// One force per row of axis 1 with its pile count and position, or with the data's setting 26 one
// force for the total pile count.
void SizeLateralFlowForces(CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement);

// The triangular distribution of the lateral-movement study: top depth 0, the layer halved (upper
// thickness rounded to 3 decimals), intensity = 0.8 × the data's two factors, and per force the
// middle pressure from its loading width and pile count (rounded to 2 decimals in SI units, 3
// otherwise); with several forces each row with piles takes the width between the midpoints to its
// neighbours with piles, the outer rows out to the footing's edges at ± half its width.
void DeriveLateralFlowPressures(CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement, bool si);

// Resultants, same-as links (pressures equal within 0.0001) and the groups of the rows of axis 0.
// 0 when a group cannot be made.
int LinkLateralFlowForces(CAbutLateralFlowInfo& flow, const CPileArrangement& arrangement);

// The pile-head results of every row of the direction for head conditions first..last: with lateral
// flow one per force that the row's piles meet (equal forces together, counted by the piles that
// meet them); otherwise one per row for all its piles. The row results are emptied first. 0 when a
// result cannot be made.
int PrepareRowResults(CSafetyPileResult& result, const CPileArrangement& arrangement, const CAbutLateralFlowInfo& flow,
                      int direction, bool lateralFlow, int firstCondition, int lastCondition);

}  // namespace pile_analysis
