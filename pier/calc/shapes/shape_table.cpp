/*
 * Writes, counts and sums the solids held in the model's fixed array. A builder carries the slot
 * number that PutShape returns into its next call, while the count and the sums run over the whole
 * array, so solids left by an earlier builder still count unless ResetShapes ran first.
 */
#include "pier/calc/shapes/shape_table.h"

#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>

namespace pier::calc {

void ResetShapes(CTarvoPCalc& model) { model.GetShapeTable().fill(CForceTotal{}); }

// MakeSolid sets no m_dV, so the count is meaningful only once a sum has weighed the table.
int GetShapeCount(const CTarvoPCalc& model) {
    int count = 0;
    for (const CForceTotal& solid : model.GetShapeTable())
        if (solid.m_nShapeKind != ShapeKind::None && std::fabs(solid.m_dV) > 0.00001) ++count;
    return count;
}

bool GetShape(const CTarvoPCalc& model, int index, CForceTotal& out) {
    if (index < 0 || index >= kShapeSlots) return false;
    out = model.GetShapeTable()[static_cast<std::size_t>(index)];
    return true;
}

// The kinds use d[2] differently: it is the length of a box or wedge but the angle phi1 of a band,
// so a table holding bands loses its geometry here.
void SetShapeLengths(CTarvoPCalc& model, double length) {
    for (CForceTotal& solid : model.GetShapeTable()) solid.m_dDimensions[2] = length;
}

void SumShapeForces(CTarvoPCalc& model, double gamma, double kh, CForceList& out) {
    SumSolidForces(model.GetShapeTable().data(), model.GetShapeTable().size(), gamma, kh, out);
}

void SumShapeForcesFullWidth(CTarvoPCalc& model, double gamma, double kh, CForceList& out) {
    // The width stays in the table after the sum, for whoever reads the solids next.
    SetShapeLengths(model, model.GetFootingShapeRecord().m_dWidth);
    SumShapeForces(model, gamma, kh, out);
}

CForceTotal MakeSolid(int kind, double h, double d1, double d2, double d3, double d4, double x, double y,
                      int deducted) {
    CForceTotal solid;
    solid.m_nShapeKind = kind;
    solid.m_bDeducted = deducted;
    solid.m_dDimensions[0] = h;
    solid.m_dDimensions[1] = d1;
    solid.m_dDimensions[2] = d2;
    solid.m_dDimensions[3] = d3;
    solid.m_dDimensions[4] = d4;
    solid.m_dX = x;
    solid.m_dY = y;
    return solid;
}

int PutShape(CTarvoPCalc& model, int slot, const CForceTotal& solid) {
    if (slot < 0 || slot >= kShapeSlots) return slot;
    model.GetShapeTable()[static_cast<std::size_t>(slot)] = solid;
    return slot + 1;
}

}  // namespace pier::calc
