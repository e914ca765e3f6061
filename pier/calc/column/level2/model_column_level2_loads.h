#pragma once
// The dead loads along the column for its level-2 check, built from the pier model: the weight of
// the pier body above a height, the reference case's arbitrary dead loads and superstructure
// reactions, and the level-2 earth pressure behind the footing step on the column above a height.
// Moments keep the signs of the column's level-1 design forces (the moment of the vertical forces
// −ΣV·x about the column centre, the step earth pressure's moment with the step's sign).

#include "pier/calc/column/level2/column_level2_loads.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

class ModelColumnLevel2Loads final : public ColumnLevel2Loads {
public:
    explicit ModelColumnLevel2Loads(CTarvoPCalc& model) : model_(model) {}

    std::size_t CaseCount(int direction) const override;
    bool IsStepDirection(int direction) const override;
    int DeadLoadsAt(int direction, int caseIndex, double z, int withArbitrary, int withReactions, double& V,
                    double& M) override;
    void StepEarthPressureAt(int direction, int motionType, int waterFlag, double z, double& V, double& H,
                             double& M) override;

private:
    CTarvoPCalc& model_;
};

}  // namespace pier::calc
