#pragma once
// Level 2 (the large earthquake): the action forces of the foundation for one level-2 case (the
// vertical forces by component, the weights and heights of superstructure, pier body and footing,
// the height of their resultant and the shear ground reaction that the base moment ML implies), the
// level-2 ground reaction and step earth pressure on a footing overhang, and the forces beyond a
// check section for every level-2 case.

#include "common/model/forces/force_list.h"

class CForceTableRoot;
class CTarvoSafetyLV2Base;
class CTarvoSafetyLV2FoundResult;

namespace pier {
class CTarvoPCalc;
using ::CTarvoSafetyLV2Base;
using ::CTarvoSafetyLV2FoundResult;
}  // namespace pier

class SectionForceTables;

namespace pier::calc {

using ::SectionForceTables;
struct SectionForceOptions;
struct StepPressureAtSection;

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

// The level-2 ground reaction on an overhang. The moment about the section is
// mx = V·x − H·y (+ H·y for the far case's single force), so that the report writes M = −mx as
// "Ｈ･y - Ｖ･x" with H negated when farSideForce is set.
struct Level2GroundRecord {
    int valid = 1;          // 0: no ground reaction beyond the section
    int horizontalTaken = 0;  // the moment includes H·y
    int farSideForce = 0;   // the single force of the far case takes its horizontal moment the other way
    int farSide = 1;
    double horizontal = 0.0;  // H
    double depth = 0.0;     // y, the lever arm of H (the level where the section forces are collected)
    double v = 0.0;         // V beyond the section
    double lever = 0.0;     // x, the lever arm of V
    double mx = 0.0;
    double width = 0.0;     // L, of the reaction's triangle (or block)
    double loaded = 0.0;    // L', loaded length within the overhang
};
int CalcLevel2OverhangGroundForces(CTarvoPCalc& model, int section, int direction, CTarvoSafetyLV2FoundResult& result,
                                   double offset, double depth, CForceList& out, Level2GroundRecord& record,
                                   int withoutHorizontal, int caseIndex);
// The ground reaction of level-2 case caseIndex beyond a check position at `distance` from the
// column centre, as the level-2 section forces take it: the overhang calculation with the record's
// preset lever arm y (record.depth). 1, or 0 when the stability calculation is not done or the
// case's foundation forces cannot be worked out. The kind (0 bending, 1 shear) does not change the
// forces: the level-2 section forces of both kinds keep the horizontal reaction.
int CalcLevel2GroundReactionAtPosition(CTarvoPCalc& model, int section, int caseIndex,
                                       CTarvoSafetyLV2FoundResult& eqCase, double distance, CForceList& out,
                                       Level2GroundRecord& record, int kind);
// The step earth pressure of the case (its row 4) spread over the toe-side overhang; with values
// the figures of the spread (Pv, q1, q2, the lever, S, M). Always 1 (nothing when it does not act).
int CalcLevel2StepPressureForces(CTarvoPCalc& model, int section, double offset, CForceList& out,
                                 const CTarvoSafetyLV2Base& result, StepPressureAtSection* values = nullptr);
// The same for the report: true when the level-2 step earth pressure acts beyond the section.
bool CalcStepEarthPressureAtSectionLV2(CTarvoPCalc& model, int section, double offset,
                                       const CTarvoSafetyLV2Base& eqCase, CForceList& out,
                                       StepPressureAtSection& values);
// The level-1 case whose arbitrary loads a level-2 section takes.
void GetLevel2CaseSource(const CTarvoPCalc& model, int section, int& direction, int& index);
int CalcLevel2FootingSectionForces(CTarvoPCalc& model, SectionForceTables* tables, int section,
                                   const SectionForceOptions& options, CForceListRoot* lists);

}  // namespace pier::calc
