#pragma once
// The shear check of the abutment's wall (せん断力に対する照査): the check positions of one shear case
// (wall base, bridge seat, section changes, shear-bar range boundaries and load heights), the verdict
// at a position from its shear answer, the faces a case belongs to by its wall-base moment, and the
// governing case of each face (the largest ratio of design shear to shear capacity). The shear
// answers themselves come from the RC section library through a hook.

#include "abutment/calc/wall/wall_design_forces.h"
#include "abutment/model/wall/wall_position_lists.h"

#include <cstdint>
#include <functional>
#include <vector>

class CRcShearAnswerInfo;

namespace abutment {
class CAbutTWallInfo;
class CTarvoACalc;
}

namespace abutment::calc {

// Verdict of one position from its answer: τa1 ≥ τm concrete alone suffices (tauA1Ok); otherwise
// needRebar is set and the position fails when the required reinforcement (Sh', the shear the bars
// must carry) exceeds what the provided bars carry (Ss). τa2 ≥ τm sets tauA2Ok, else the position
// fails. The verdict goes into the answer's judgement; returns 1 when the position passes.
int EvaluateWallShearPosition(CRcBeamShearResult& answer, int& needRebar);

// Forces at every position of a shear case for its wall-base sub-case resultIndex
// (GetWallForceAtHeight, loads exactly at the height counting only for bit 64): each answer takes the
// case's words, M, the axial force V and the shear S. baseRecord: the earth pressure the base kept
// for that sub-case, or null. 0 when the base result or a force is missing.
int FillWallShearForces(CTarvoACalc& model, const WallForceTerms& terms, std::ptrdiff_t resultIndex,
                        CWallShearCaseInfo& shearCase, WallBaseEarthPressure* baseRecord);

// The wall-base moment of result resultIndex; 0 when the base root or the result is missing.
int GetWallBaseMoment(const CAbutTWallInfo& wall, std::ptrdiff_t resultIndex, double& moment);

// Faces a case belongs to by its wall-base moment d: bit 0 face 0 (d ≤ 0), bit 1 face 1 (d ≥ 0); a
// moment of exactly 0 belongs to both.
int GetWallShearFaces(double baseMoment);

// The forces flag of a shear position: loads exactly at its height count only for the upper side of
// a load height (bit 64).
int GetWallShearSectionFlag(const CWallPositionBase& position);

// The heights where one shear-bar range gives way to the next: the start of every range after the
// first (a range keeps the height it starts at in m_dStoredValue); none with fewer than two ranges.
std::vector<double> GetWallShearBarBoundaries(const CAbutTWallInfo& wall);

// The positions of a shear case: the base (flag 2), the bridge seat at top (4), each check-section
// height after the base twice (8, 16), each shear-bar range boundary twice (128, 256) and each load
// height twice (32, 64); then numbered by section and range. 0 on failure.
int BuildWallShearPositions(const CAbutTWallInfo& wall, CWallShearCaseInfo& shearCase, double top,
                            const std::vector<double>& boundaries, const std::vector<double>& loadHeights);

// Largest ratio design shear / shear capacity of the case's positions (-1.0 when there are none or
// one is missing), with the largest capacity and the largest design shear (both from -100.0).
double GetWallShearMaxRatio(const CWallShearCaseInfo& shearCase, double& maxCapacity, double& maxShear);

// The shear answer of a position of a case (the RC section library's check at its height); 0 on
// failure.
using WallShearAnswerHook = std::function<int(const CWallShearCaseInfo& shearCase, CWallShearInfo& position)>;

// Checks every position of the case with the hook and evaluates it: the case's failure count into
// m_nWord3, needRebar set when a position needs shear bars. 0 when the hook fails.
int CheckWallShearCase(CWallShearCaseInfo& shearCase, const WallShearAnswerHook& answer, int& needRebar);

// The governing shear case of each face over the wall's shear cases, whose wall-base moments are
// given (one per case): the case with the largest ratio; the face's record keeps its words, the
// largest capacity, max(capacity, shear) and whether a position of the face needs shear bars. Cases
// are checked with the hook. 0 when a moment is missing or a check fails.
int UpdateWallShearGoverning(CAbutTWallInfo& wall, const std::vector<double>& baseMoments,
                             const WallShearAnswerHook& answer);

// The shear check of the wall: one shear case per wall-base result (CAbutTWallInfo::BuildShearCases),
// each with its positions (top HW - HP, the range boundaries, the heights of the loads in range for
// shear with the case's water flag) and their forces (baseRecords: the earth pressure kept per base
// sub-case, may be empty), then the governing case per face by the base moments; the shear done.
// 0 when the bending is not done, a base result, load or force is missing or an answer fails.
int UpdateWallShearRecords(CTarvoACalc& model, const WallForceTerms& terms,
                           std::vector<WallBaseEarthPressure>& baseRecords, const WallShearAnswerHook& answer);

// Whether the face (0 or 1) has a governing shear case.
bool HasWallShearGoverningCase(const CAbutTWallInfo& wall, int face);
// Shear calculated and at least one shear-bar range.
bool HasWallShearBars(const CAbutTWallInfo& wall);

}  // namespace abutment::calc
