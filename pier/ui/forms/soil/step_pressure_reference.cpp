/*
 * Chooses the reference height by use and surcharge shape, and rounds each result the same way, so
 * the dialogs are offered a value of at most three decimals.
 */
#include "pier/ui/forms/soil/step_pressure_reference.h"

#include <cmath>

#include "pier/model/tarvo_pcalc.h"

namespace pier::ui {

namespace {
// For example 2.34567 becomes 2345.67, then 2346, then 2.346.
double Round3(double value) { return std::round(value * 1000.0) / 1000.0; }
}  // namespace

double GetStepEarthPressReferenceHeight(const CTarvoPCalc& model, int forColumn) {
    const CTarvoSoilData& soil = model.GetSoilData();
    const CTarvoFootingShape& footing = model.GetFootingShapeRecord();
    if (forColumn != 0) {
        if (soil.m_nShape == 0) return Round3(model.GetStructPier().m_dColumnBaseLevel);
        return Round3(soil.m_dHd);  // the ground line passes the column centre at Hd
    }
    switch (soil.m_nShape) {
        case 0: return Round3(footing.m_dThickness);
        case 1: return Round3(model.GetGroundLevelAt(footing.m_dLength));
        // Shape 2 and any unlisted value end here.
        default: return Round3(soil.m_dHd);
    }
}

}  // namespace pier::ui
