#pragma once
// The small pier of pier_fixture.h made ready for its stability calculation: soil 1 m high on the
// footing, a seismic water level 1.2 with buoyancy (and the results without it), two load cases of
// the bridge axis (A: ordinary; B: seismic with inertia both ways and a 100 kN vertical load at the
// column centre) and one across it (C), each with 1000 kN dead and 500 kN live load.

#include "common/model/loads/anyload_info.h"
#include "common/model/soil/water_level_info.h"
#include "pier/calc/pier_fixture.h"

namespace pier_calc_test {

inline void PrepareStability(pier::CTarvoPCalc& model) {
    ShapeSmallPier(model);
    CTarvoSoilData soil;
    soil.m_nShape = 2;
    soil.m_dHd = 1.0;
    model.SetSoilData(soil);
    CWaterLevelInfo seismicWater;
    seismicWater.m_dHw = 1.2;
    seismicWater.m_nBuoyancy = 1;
    seismicWater.m_nCalcWithoutBuoyancy = 1;
    model.SetWaterLevel(seismicWater, 1);

    model.AddCalcCase(0, MakeCase(CaseInertiaDirection::None, 1000.0, 500.0, 0.0));
    model.AddCalcCase(0, MakeCase(CaseInertiaDirection::Both, 1000.0, 500.0, 200.0));
    model.AddCalcCase(1, MakeCase(CaseInertiaDirection::None, 1000.0, 500.0, 0.0));
    for (int d = 0; d < 2; ++d) model.GetCalcCase(d, 0)->m_strName = d == 0 ? "A" : "C";
    model.GetCalcCase(0, 1)->m_strName = "B";
    CAnyloadInfo load;
    load.m_nLoadForm = AnyloadForm::VerticalConcentrated;
    load.m_dValues[0] = 100.0;
    model.AddAnyload(load);
    CAssignAnyloadInfo slot;
    slot.m_nLoadNumber = 0;
    model.GetCalcCase(0, 1)->InsertAssignedAnyload(0, slot);
}

}  // namespace pier_calc_test
