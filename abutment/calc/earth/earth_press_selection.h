#pragma once
// Which earth-pressure record a member and level of the abutment reads, whether the footing step
// takes an earth pressure of its own, where the pressure on the abutment back ends and how wide it
// acts, the level-2 seismic coefficient of the earth pressure, and the refresh of the records'
// coefficients.
//
// Members: 0 the parapet, 1 the wall, any other value the stability and the footing (3). The
// model's four records: 0 abutment back at level 1, 1 step back at level 1, 2 abutment back for
// level 2, 3 step back for level 2.

class CEarthPressInfo;
class CEpInputInfo;

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

namespace EarthPressMember {
inline constexpr int Parapet = 0;
inline constexpr int Wall = 1;
inline constexpr int Footing = 3;  // the stability and the footing
}  // namespace EarthPressMember

// The footing option "土圧による作用力の取扱" value that gives level 2 its own records
// ("別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる").
inline constexpr int kSeparateLevel2EarthPress = 3;

// The parapet's record; the wall's ordinary (abutmentBack set) or seismic record; else the model's
// level-1 abutment-back or step-back record, or its level-2 one when level1 is 0 and the footing
// option above is 3.
CEarthPressInfo& GetEarthPressInfo(CTarvoACalc& model, int member, int abutmentBack, int level1);
const CEarthPressInfo& GetEarthPressInfo(const CTarvoACalc& model, int member, int abutmentBack, int level1);
// The input method of that record: 0 coefficients computed, 1 pressures entered, 2 coefficients entered.
int GetEarthPressMode(const CTarvoACalc& model, int member, int abutmentBack, int level1);

// Whether the back face of the footing step takes an earth pressure. Level 1: a step across the
// bridge axis always; along it only on the abutment's back side. Level 2: only with the separate
// level-2 records, and then only on the back side.
bool UsesStepEarthPressure(const CTarvoACalc& model, int level1);

// Level above the lowest underside at which the pressure on the abutment back ends: HB1 (+ HB2 for
// two steps) when the footing steps down toward the abutment's front along the bridge axis and the
// record computes its pressure or takes entered coefficients (one face for one wall); 0 for the
// wall, entered pressures, a step across the axis or a step on the back side.
double GetStepBackHeight(const CTarvoACalc& model, int member, int level1);

// Width over which the abutment-back pressure acts: the wall's width across the bridge axis when
// the record's width option is 0, else the footing's width across the bridge axis.
double GetEarthPressWidth(const CTarvoACalc& model, int member, int level1);

// Rise of the backfill surface (at the soil block's backfill slope) over the back overhang of the
// footing less the taper of a wall of varying thickness; 0 when that length is not positive, and
// when onlySloped is set and the surface does not rise.
double GetBackfillSlopeRise(const CTarvoACalc& model, int onlySloped);

// Height over which the member's earth pressure acts: 0 for the parapet; the wall top above the
// footing top at the wall; for the stability and the footing the total footing height, plus the
// surcharge height of a constant-height surcharge, or the surcharge surface at the footing's far end
// for a constant slope.
double GetEarthPressHeight(const CTarvoACalc& model, int member);

// Copies the entered-pressure block of the situation (seismic) and sub-case (0 the active block, 1
// the passive one; each holds both buoyancy states) of the record given, or of the member's
// abutment-back record of the level.
void GetEarthPressInput(const CTarvoACalc& model, int seismic, int subCase, int member, int level1, CEpInputInfo& out,
                        const CEarthPressInfo* record);

// The largest acting height of the record's entered pressures of the situation (both buoyancy
// states); the record given, or the member's own.
double GetEarthPressInputMax(const CTarvoACalc& model, int seismic, int member, int level1,
                             const CEarthPressInfo* record);

// khcG of the level-2 earth pressure of the direction and motion type (0 type I, 1 type II), from
// the footing's level-2 data; 0 for a motion type outside 0 and 1.
double GetEqEarthPressKh(const CTarvoACalc& model, int direction, int motionType);

// Recomputes the coefficients of the records that compute them (input method 0), the record given
// (or null) taken first. abutmentBack selects the abutment back or the step back (nothing for the
// step back when it takes no pressure at that level); type 1 only the wall's record, 3 no wall
// record, a negative type every level; level1 1 the level-1 records, 0 the level-2 ones. With the
// separate level-2 records each motion type j computes its own active and passive pair in the
// record's level-2 slot (slot 1) from khcG of the step direction and type j, so that a type-I
// result reads the type-I pair and a type-II result the type-II pair. 0 when a level-1 coefficient
// it computes cannot be computed (after the coefficient's message): no case may be judged on it.
int UpdateEarthPressCoefficients(CTarvoACalc& model, int abutmentBack, int type, int level1,
                                 CEarthPressInfo* record);

}  // namespace abutment::calc
