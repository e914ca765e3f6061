#pragma once
// The quantities of one pier: concrete volumes, formwork areas, the excavation and the hollow's
// void, stored in the quantity record part by part (梁部, 柱部, 底版部), then the approximate cost.
// The volumes come from the body-weight routines run with a unit weight of 1, which the model
// supplies through QuantitySources.

#include "common/model/forces/force_total.h"
#include "pier/calc/quantities/element_formwork.h"
#include "pier/calc/quantities/excavation.h"

#include <cstdint>
#include <vector>

namespace pier {
class CTarvoBodyOption;
class CTarvoStructPier;
class CTarvoVolume;
}  // namespace pier

namespace pier::calc {

// Calculation-status bits of the quantities and of the cost.
inline constexpr std::int32_t kQuantitiesDone = 0x2000;
inline constexpr std::int32_t kCostDone = 0x4000;

class QuantitySources {
public:
    virtual ~QuantitySources() = default;
    // Volumes (m³, unrounded) of the cap beam and of the column standing on the footing; the
    // column's routine leaves its solids in the solid table, which ColumnSolids then reads.
    virtual double BeamVolume() = 0;
    virtual double ColumnVolume() = 0;
    virtual std::vector<CForceTotal> ColumnSolids() = 0;
    virtual ColumnFaces ColumnFacesAcrossTheStep() = 0;
    // The footing: its profile area per unit width (m²), its width across the step direction, its
    // outline and the solids of its profile (for the sloping faces).
    virtual double FootingProfileArea() = 0;
    virtual double FootingWidth() = 0;
    virtual FootingOutline FootingOutlineValues() = 0;
    virtual std::vector<CForceTotal> FootingSolids() = 0;
    // The excavation of the quantity record's line.
    virtual ExcavationResult Excavation() = 0;
    // The void of the hollow part (m³, positive); false when the routine finds no solid.
    virtual bool HollowVoidVolume(double& volume) = 0;
    // The model's calculation status: marks the bits as done.
    virtual void MarkDone(std::int32_t bits) = 0;
};

// Stores every quantity and runs the cost: 1, with the quantities and the cost marked done. 0 when
// the excavation cannot be computed: its message, the excavation item 0, the status unchanged.
int CalcQuantities(QuantitySources& sources, const CTarvoStructPier& pier, const CTarvoBodyOption& options,
                   CTarvoVolume& volume);

}  // namespace pier::calc
