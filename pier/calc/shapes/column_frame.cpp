#include "pier/calc/shapes/column_frame.h"

#include "common/rc/section/section_formulas.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

double ColumnPlacement::Chord(double p) const {
    const double c = 1.0 - (p - nearFace) / radius;
    if (c <= -1.0) return kRcPi;
    if (c >= 1.0) return 0.0;
    return std::acos(c);
}

ColumnPlacement PlaceColumn(const CTarvoPCalc& model) {
    const CTarvoStructPier& pier = model.GetStructPier();
    const int stepDirection = model.GetStepDirection();
    ColumnPlacement c;
    c.round = pier.m_nColumnShape == 1;
    c.bs = c.round ? pier.m_dB3 : (stepDirection == 1 ? pier.m_dL3 : pier.m_dB3);
    c.bt = c.round ? pier.m_dB3 : (stepDirection == 1 ? pier.m_dB3 : pier.m_dL3);
    c.radius = RoundLength(c.bs / 2.0);
    c.centre = model.GetColumnOffset(stepDirection) * model.GetStepSign(stepDirection) +
               model.GetFootingShapeRecord().m_dLength / 2.0;
    c.nearFace = c.centre - c.bs / 2.0;
    c.farFace = c.centre + c.bs / 2.0;
    return c;
}

void MoveColumnLevers(CTarvoPCalc& model, int direction, int first, int end) {
    const bool inStepDirection = IsStepDirection(model, direction);
    const double centre = RoundLength(PlaceColumn(model).centre);
    auto& table = model.GetShapeTable();
    for (int i = first; i < end && i < static_cast<int>(table.size()); ++i) {
        CForceTotal& solid = table[static_cast<std::size_t>(i)];
        solid.m_dX = inStepDirection ? RoundLength(solid.m_dX + centre) : RoundLength(model.GetColumnOffset(direction));
    }
}

}  // namespace pier::calc
