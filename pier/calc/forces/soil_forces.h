#pragma once
// Force lists of the soil resting on the footing ("上載土"), of the buoyancy ("浮力") and the
// builders of their solids. Soil of the constant-slope form (mode 1) lies over the stretches of the
// footing top under its ground line; soil of constant height (mode 2) follows the top profile. The
// soil is the block from level 0 up to the ground surface less the footing and the column inside it.

#include "common/model/forces/force_list.h"

class CWaterLevelInfo;

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// Forms of the surcharge soil (CTarvoSoilData::m_nShape).
inline constexpr int kSurchargeConstantSlope = 1;   // 一定勾配
inline constexpr int kSurchargeConstantHeight = 2;  // 一定高さ

// Solids of the soil between level 0 and the sloping ground over [from, to] (top < 0: the ground
// at to); X measured from reference as the footing's. Returns the next free slot.
int BuildSlopeSoilStretchShapes(CTarvoPCalc& model, int firstSlot, double reference, double from, double to,
                                double top);
// Mode 1 soil over every surface stretch within [from, to] (defaults 0 and the footing length).
void BuildSlopeSoilShapes(CTarvoPCalc& model, int direction, double reference, double top, double from, double to);
// The footing body within every surface stretch that meets [from, to].
void BuildFootingShapesUnderSoil(CTarvoPCalc& model, int direction, double reference, double top, double from,
                                 double to);
// The column inside the soil of mode 1 and of mode 2, up to top (default: the ground surface).
void BuildColumnInSoilShapes(CTarvoPCalc& model, int direction, double top);
void BuildColumnInLevelSoilShapes(CTarvoPCalc& model, int direction, double top);

void CalcSoilBlockForces(CTarvoPCalc& model, int direction, double gamma, double top, CForceList& out);
void CalcFootingInSoilForces(CTarvoPCalc& model, int direction, double gamma, double top, CForceList& out);
// inSoil 1: the column inside the surcharge soil with the soil's kh; 0: the column from the footing
// up to level top with kh 0.
void CalcColumnSoilForces(CTarvoPCalc& model, int inSoil, int direction, double gamma, double top, CForceList& out);
// The limit height of the soil's inertia plus the footing thickness for option 2, else -1.
double GetSoilInertiaTopLevel(const CTarvoPCalc& model);
// Soil block less footing less column, up to top (<= 0: the whole soil, and then H and My too).
void CalcSoilForces(CTarvoPCalc& model, int direction, double gamma, double top, CForceList& out);
void CalcSurchargeSoilForces(CTarvoPCalc& model, int direction, CForceList& out);
// The loss of weight of the soil below the water level: (wet - submerged) unit weight.
void CalcSubmergedSoilForces(CTarvoPCalc& model, int direction, const CWaterLevelInfo& water, CForceList& out);

// The parts of the buoyancy of a water level (m above the footing's lowest underside), each leaving
// its solids in the model's solid table and cleared when it weighs less than 0.001: the footing
// below the water, the void under its step below the water (deducted), the column below the water
// (none unless the water stands above the footing top at the column).
void CalcFootingBuoyancyForces(CTarvoPCalc& model, int direction, double waterLevel, CForceList& out);
void CalcFootingVoidBuoyancyForces(CTarvoPCalc& model, int direction, double waterLevel, CForceList& out);
void CalcColumnBuoyancyForces(CTarvoPCalc& model, int direction, double waterLevel, CForceList& out);
// Buoyancy of one water-level record: footing less void, column and submerged soil below the water.
void CalcBuoyancyForces(CTarvoPCalc& model, int direction, const CWaterLevelInfo& water, CForceList& out);
// 1 when the footing's thickness at the column's near face lies below the level.
int IsColumnBaseBelowLevel(const CTarvoPCalc& model, double level);

}  // namespace pier::calc
