// The cap beam as solids: the raised block for bearings at two levels, the upper beam of height H1
// and the tapered part of height H2 below it.

#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void BuildBeamShapes(CTarvoPCalc& model, int direction, CForceList& out, int aboutColumn, double cutLevel) {
    out.Clear();
    ResetShapes(model);
    const double cut = cutLevel < 0.0 ? 0.0 : cutLevel;
    const CTarvoStructPier& pier = model.GetStructPier();
    CTarvoBodyOption options;
    model.GetBodyOption(options);

    const bool stepDirection = IsStepDirection(model, direction);
    const double sign = aboutColumn != 0 ? 1.0 : model.GetStepSign(direction);
    const double shift = (aboutColumn == 0 && stepDirection) ? model.GetFootingShapeRecord().m_dLength / 2.0 : 0.0;
    // Offset of the beam's centre across the bridge axis from the column centre.
    const double across = options.m_bSymmetric != 0 ? 0.0 : pier.m_dL1 / 2.0 - pier.m_dL1L;
    const double columnOffset = aboutColumn != 0 ? 0.0 : model.GetColumnOffset(direction);
    const double top = pier.m_dTotalHeight;
    const auto leverX = [&](double g) { return RoundLength((g + columnOffset) * sign + shift); };

    int slot = 0;
    if (pier.m_dHT * pier.m_dL1 * pier.m_dBT > 0.0) {
        double g = direction == 0 ? (pier.m_dB1 - pier.m_dBT) / 2.0 : across;
        if (direction == 0 && options.m_nTopShape == 1) g = -g;
        slot = PutShape(model, slot,
                        MakeSolid(ShapeKind::Box, pier.m_dHT, pier.m_dBT, pier.m_dL1, 0.0, 0.0, leverX(g),
                                  RoundLength(top - cut + pier.m_dHT / 2.0)));
    }
    if (pier.m_dH1 * pier.m_dB1 * pier.m_dL1 > 0.0) {
        const double g = direction == 0 ? 0.0 : across;
        slot = PutShape(model, slot,
                        MakeSolid(ShapeKind::Box, pier.m_dH1, pier.m_dB1, pier.m_dL1, 0.0, 0.0, leverX(g),
                                  RoundLength(top - cut - pier.m_dH1 / 2.0)));
    }
    CForceTotal taper = MakeSolid(ShapeKind::Prismoid, pier.m_dH2, pier.m_dB1, pier.m_dL1, pier.m_dB2, pier.m_dL2,
                                  0.0, 0.0);
    if (ShapeVolumeWeight(taper, 1.0) > 0.0) {
        const double centroid = PrismoidCentroidHeight(taper);
        const double g = direction == 0 ? 0.0 : centroid * across / pier.m_dH2;
        taper.m_dX = leverX(g);
        taper.m_dY = RoundLength(top - cut - pier.m_dH1 - pier.m_dH2 + centroid);
        PutShape(model, slot, taper);
    }
}

}  // namespace pier::calc
