#pragma once
// Level 2 (the large earthquake): the action forces of the foundation for one level-2 case (the
// vertical forces by component, the weights and heights of superstructure, pier body and footing,
// the height of their resultant and the shear ground reaction that the base moment ML implies), the
// level-2 ground reaction and step earth pressure on a footing overhang, and the forces beyond a
// check section for every level-2 case.

#include "common/model/forces/force_list.h"

class CForceTableRoot;

namespace pier {
class CTarvoPCalc;
class CTarvoSafetyLV2Base;
class CTarvoSafetyLV2FoundResult;
}  // namespace pier

namespace pier::calc {

class SectionForceTables;
struct SectionForceOptions;

// Rows of the companion table by component.
namespace Level2Row {
inline constexpr int Superstructure = 0;
inline constexpr int Body = 1;
inline constexpr int Footing = 2;
inline constexpr int Soil = 3;
inline constexpr int StepPressure = 4;
inline constexpr int Buoyancy = 5;  // stored negative
inline constexpr int Anyloads = 6;
}  // namespace Level2Row

// V of the list as row index (negated for the buoyancy); nothing when |V| < 0.0001.
int AddLevel2Element(CForceTableRoot& table, int index, const CForceList& list);
// Σ W·h and Σ W of superstructure, pier body and footing, weighted by the seismic coefficients when
// separateCoefficients is set.
void CalcLevel2ResultantHeight(const CTarvoSafetyLV2FoundResult& result, double khP, double khF,
                               int separateCoefficients, double& moment, double& weight);
// The rows, W, the resultant's height h and the shear ground reaction of one level-2 case. ml < 0:
// the entered ML, or khcG·WF·hF + khcF·(WP·hP + WU·hU). 0 after its message when h or eN cannot be
// computed.
int CalcLevel2FoundationForces(CTarvoPCalc& model, int direction, CTarvoSafetyLV2FoundResult& result, double ml,
                               int caseIndex);

// The level-2 ground reaction on an overhang.
struct Level2GroundRecord {
    int valid = 1;
    int horizontalTaken = 0;
    int farSideForce = 0;   // the single force of the far case takes its horizontal moment the other way
    int farSide = 1;
    double horizontal = 0.0;
    double depth = 0.0;
    double v = 0.0;
    double lever = 0.0;
    double mx = 0.0;
    double width = 0.0;     // of the reaction's triangle
    double loaded = 0.0;    // loaded length within the overhang
};
int CalcLevel2OverhangGroundForces(CTarvoPCalc& model, int section, int direction, CTarvoSafetyLV2FoundResult& result,
                                   double offset, double depth, CForceList& out, Level2GroundRecord& record,
                                   int withoutHorizontal, int caseIndex);
// The step earth pressure of the case (its row 4) spread over the toe-side overhang.
int CalcLevel2StepPressureForces(CTarvoPCalc& model, int section, double offset, CForceList& out,
                                 const CTarvoSafetyLV2Base& result);
// The level-1 case whose arbitrary loads a level-2 section takes.
void GetLevel2CaseSource(const CTarvoPCalc& model, int section, int& direction, int& index);
int CalcLevel2FootingSectionForces(CTarvoPCalc& model, SectionForceTables* tables, int section,
                                   const SectionForceOptions& options, CForceListRoot* lists);

}  // namespace pier::calc
