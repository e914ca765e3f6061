#pragma once
// Where an abutment's stability result keeps its two earth pressures (the values the report prints
// and the case tables are rebuilt from after loading). The case record of a stability result has a
// block for each: the step-back pressure in the step-pressure fields, the abutment-back pressure in
// the block beside it (its present flag beside the step's, its V after the twelve case doubles, its
// state and H, Mv, Mh in the group that precedes the step's own).

#include "abutment/calc/earth/earth_press_tables.h"
#include "common/model/forces/force_list.h"

class CTarvoSafetyBase;

namespace abutment::calc {

// present 0 or 1, state 0 active or 1 passive; values V, H, Mv (m_dMx), Mh (m_dMy) as they act in
// the result's force table.
void StoreAbutmentEarthPress(CTarvoSafetyBase& result, int present, int state, const CForceList& values);
void StoreStepEarthPress(CTarvoSafetyBase& result, int present, int state, const CForceList& values);
// The values stored so; present 0 leaves the values at 0.
void ReadAbutmentEarthPress(const CTarvoSafetyBase& result, int& present, int& state, CForceList& values);
void ReadStepEarthPress(const CTarvoSafetyBase& result, int& present, int& state, CForceList& values);

// The reader of the earth-pressure tables (BuildEarthPressFlagTables): always true.
bool ReadResultEarthPressKinds(const CTarvoSafetyBase& result, ResultEarthPressKinds& out);

}  // namespace abutment::calc
