#pragma once
// The quantities of the pier model: its body volumes from the body-weight builders run with a unit
// weight of 1, its footing profile and outline, the excavation of the quantity record's line, and
// the model's calculation status.

#include "pier/calc/quantities/pier_quantities.h"

namespace pier {
class CTarvoPCalc;
class CTarvoVolume;
}  // namespace pier

namespace pier::calc {

class ModelQuantitySources final : public QuantitySources {
public:
    // volume: the quantity record whose excavation data the excavation reads.
    ModelQuantitySources(CTarvoPCalc& model, const CTarvoVolume& volume) : model_(model), volume_(volume) {}

    double BeamVolume() override;
    double ColumnVolume() override;
    std::vector<CForceTotal> ColumnSolids() override;
    ColumnFaces ColumnFacesAcrossTheStep() override;
    double FootingProfileArea() override;
    double FootingWidth() override;
    FootingOutline FootingOutlineValues() override;
    std::vector<CForceTotal> FootingSolids() override;
    ExcavationResult Excavation() override;
    bool HollowVoidVolume(double& volume) override;
    void MarkDone(std::int32_t bits) override;

    // The column centre's position along the step direction from the footing's start edge.
    double ColumnCentreFromStart() const;

private:
    // The solids of the table in use.
    std::vector<CForceTotal> TableSolids() const;

    CTarvoPCalc& model_;
    const CTarvoVolume& volume_;
};

// Every quantity of the model into volume, then its cost (see CalcQuantities).
int CalcModelQuantities(CTarvoPCalc& model, CTarvoVolume& volume);

// The model's footing as the excavation sees it.
ExcavationFooting ModelExcavationFooting(const CTarvoPCalc& model);
// The input check of the surcharge soil's ground line (depth Hd and slope θd at the column centre,
// no margin, vertical walls): 1 when it stays clear of the footing underside, −1 when it cuts it.
double CheckSoilExcavationLine(const CTarvoPCalc& model);

}  // namespace pier::calc
