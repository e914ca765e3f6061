#pragma once
// The block sums that the buoyancy and the net surcharge combine, from the model's own block
// builders: the footing under its top profile and the space under its underside steps (summed over
// the full width across the step), the wall and the backfill (over their own depths), all without
// inertia, and the three regions of the surcharge soil with its seismic coefficient. Each sum
// rebuilds the model's ten block records.

#include "abutment/calc/loads/buoyancy_forces.h"

namespace abutment::calc {

class ModelBlockForces : public BlockForceSource {
public:
    explicit ModelBlockForces(CTarvoACalc& model) : model_(model) {}

    void SumFootingTopBlocks(int direction, double level, double gamma, CForceList& out) override;
    void SumStepUndersideBlocks(int direction, double level, double gamma, CForceList& out) override;
    void SumWallBlocks(int direction, double level, double gamma, CForceList& out) override;
    void SumBackfillBlocks(int direction, double level, double gamma, CForceList& out) override;
    void SumSurchargeGross(int direction, double level, double gamma, CForceList& out) override;
    void SumSurchargeFootingPart(int direction, double level, double gamma, CForceList& out) override;
    void SumSurchargeOverWallAndBackfill(int direction, double level, double gamma, CForceList& out) override;

private:
    CTarvoACalc& model_;
};

}  // namespace abutment::calc
