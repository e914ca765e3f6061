#pragma once
// The case-kind and earth-pressure tables of the model (abutment/model/root/earth_press_tables.h):
// filled from the stability results and the stored level-2 footing results, and the questions the
// report and the force terms ask of them. A range argument of -1 stands for both values 0 and 1.

#include <functional>

namespace abutment {
class CTarvoACalc;
}  // namespace abutment

class CTarvoSafetyBase;

namespace abutment::calc {

// What a stability result tells of its earth pressures: whether each acts and its state (0 active,
// 1 passive).
struct ResultEarthPressKinds {
    int abutmentPresent = 0;
    int abutmentState = 0;
    int stepPresent = 0;
    int stepState = 0;
};
// Reads those values from a result; false when they cannot be read (the result counts as missing).
using ResultEarthPressReader = std::function<bool(const CTarvoSafetyBase&, ResultEarthPressKinds&)>;

// Case-kind table: [direction][seismic][buoyancy] set for every stability result, the seismic flag
// from its load case. A missing result (or one whose load case is missing) clears the table: 0.
int BuildCaseKindTable(CTarvoACalc& model);
void ClearCaseKindTable(CTarvoACalc& model);
// Whether any entry of the direction in the ranges is set.
bool AnyFlagInTable(const CTarvoACalc& model, int direction, int seismic, int buoyancy);
bool HasBuoyancyCase(const CTarvoACalc& model, int direction);
// The entry of direction 0 when direction0 is set, else of the step direction.
int GetCaseKindFlag(const CTarvoACalc& model, int seismic, int buoyancy, int direction0);
// 1 when no earlier kind, in the order (0,0), (0,1), (1,0), (1,1), of the direction is set.
int IsFirstCaseKind(const CTarvoACalc& model, int direction, int seismic, int buoyancy);

// Abutment-back and step-back tables from the stability results: [state][seismic][buoyancy], the
// buoyancy index cleared when the record takes no water for the case's situation (the abutment
// back: unless its pressures are entered; the step back: only while it computes its
// coefficients). A missing result clears both tables: 0. Then the level-2 tables are rebuilt from
// the stored level-2 results of the section at the step (section 1, section 0 for a step toward
// the end), both of them: the abutment back's as well as the step back's.
int BuildEarthPressFlagTables(CTarvoACalc& model, const ResultEarthPressReader& reader);
void ClearEarthPressFlagTables(CTarvoACalc& model);
void ClearEqEarthPressFlagTables(CTarvoACalc& model);
// Marks the level-2 step-back table (abutmentBack 0) or abutment-back table (1) from the results
// of the enabled positions of the section's enabled level-2 bending roots (upper, then lower bars)
// holding that earth pressure; the walk stops after the first position that marked an entry, and
// the shear roots are walked the same way. The level-2 results do not record a passive state, so
// they mark state 0. A section outside 0 and 1 marks nothing.
void MarkEqEarthPressFlags(CTarvoACalc& model, int section, int abutmentBack);

// Level 1 (stability and footing): any entry in the ranges of the abutment-back table
// (abutmentBack set) or the step-back table. Level 2: only while the footing option
// "土圧による作用力の取扱" is not 0, the level-2 tables alike. The wall (member 1): at level 1 on
// the abutment back the flags of the wall's own cases (CAbutTWallInfo::GetSummaryFlag, rebuilt from
// the wall-base results: passive state, seismic, buoyancy); else false. Another member: false.
bool HasEarthPressCases(const CTarvoACalc& model, int state, int seismic, int buoyancy, int member, int level1,
                        int abutmentBack);

}  // namespace abutment::calc
