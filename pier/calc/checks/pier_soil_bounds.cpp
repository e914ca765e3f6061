/*
 * Passes the soil record's shape, seismic inertia choice, Hd, θd and Hd limit to the shared
 * surcharge check, which adds to the caller's list.
 */
#include "pier/calc/checks/pier_soil_bounds.h"

#include "common/model/document/surcharge_soil_bounds.h"
#include "common/model/soil/surcharge_soil.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void AddPierSurchargeSoil(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out) {
    const CTarvoSoilData& soil = model.GetSoilData();
    surcharge_soil_bounds::AddSurchargeSoil(
        {soil.m_nShape, soil.m_nSeismicInertia, soil.m_dHd, soil.m_dThetaD, soil.m_dHdLimit}, out);
}

}  // namespace pier::calc
