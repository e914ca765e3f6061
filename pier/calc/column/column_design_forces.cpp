/*
 * Turns the forces of a load case at height z into design forces by spreading the base moment
 * along the column, and files single load components into a force table. GetColumnDesignForce
 * reads the case through ColumnCaseForces and may ask twice, at z and at the base.
 */
#include "pier/calc/column/column_design_forces.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "pier/model/column/pier_column_info.h"

#include <memory>

namespace pier::calc {

int GetColumnDesignForce(ColumnCaseForces& forces, const CPierColumnInfo& column, int sectionIndex, CForceList& F,
                         double z, int anyloadFlag, CForceTableRoot* table) {
    if (forces.ForcesAt(sectionIndex, F, z, anyloadFlag, table) == 0) return 0;
    // At the base the straight line gives the base moment itself, so no second reading is needed.
    if (column.m_nMomentMethod == 1 || !(z > 0.0001)) return 1;
    // The copy carries the case inputs, and the null table below keeps the base's components from
    // replacing those stored for z.
    CForceList base = F;
    if (forces.ForcesAt(sectionIndex, base, 0.0, anyloadFlag, nullptr) == 0) return 0;
    const int direction = F.m_nDirection == 1 ? 1 : 0;
    const double h = column.m_dExtraHeight[static_cast<std::size_t>(direction)] + forces.PierHeight();
    if (h > 0.0) {
        const int nF = ForceDecimals();
        // With h = 10 and z = 2.5 a base moment of 1000 becomes 750.
        F.m_dM = RoundDesignValue(base.m_dM * (h - z) / h, nF);
        F.m_dMxs = RoundDesignValue(base.m_dMxs * (h - z) / h, nF);
    }
    return 1;
}

int AddColumnForceElement(CForceTableRoot& table, int kind, const CForceList& part, double factor) {
    auto element = std::make_unique<CForceTableElement>();
    element->m_nKind = kind;
    switch (kind) {
    case 0:
    case 16:
        element->m_dV = part.m_dV;
        element->m_dH = part.m_dH;
        element->m_dMx = part.m_dMx;
        element->m_dMy = part.m_dMy;
        break;
    case 1: {
        // A negligible weight is left out but still counts as success.
        if (!(part.m_dV >= 0.00001)) return 1;
        element->m_dV = part.m_dV;
        element->m_dMx = -part.m_dMx;
        // Only a seismic case's table carries the inertia of the weight.
        if (table.GetInertiaDirection() > 0) {
            element->m_dH = part.m_dH * factor;
            element->m_dMy = part.m_dMy * factor;
        }
        break;
    }
    case 9:
        element->m_dV = part.m_dV;
        element->m_dH = part.m_dH * factor;
        element->m_dMy = part.m_dMy * factor;
        element->m_dMx = -factor * part.m_dMx;
        break;
    default:
        return 0;
    }
    table.AddOrReplaceForce(std::move(element));
    return 1;
}

}  // namespace pier::calc
