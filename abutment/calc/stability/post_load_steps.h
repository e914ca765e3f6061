#pragma once
// The calculations that loading an abutment document runs on the derived data of its model root:
// the case-kind table and the earth-pressure tables rebuilt from the stored stability results
// (both level-2 tables too, from the stored level-2 footing results), the pile drawing, and for
// documents before 4.00 the coefficients of the earth-pressure records that compute them. The
// document hands one to its model root (CTarvoACalc::SetPostLoadCalculations).

#include "abutment/model/root/tarvo_acalc.h"

#include <functional>
#include <utility>

namespace abutment::calc {

class StabilityPostLoad : public PostLoadCalculations {
public:
    // The pile drawing's builder; empty: calc::BuildPileDrawElements with the arrangement's pile
    // diameter.
    using PileDrawBuilder = std::function<void(CTarvoACalc&)>;

    StabilityPostLoad() = default;
    explicit StabilityPostLoad(PileDrawBuilder pileDraw) : pileDraw_(std::move(pileDraw)) {}

    // The case-kind table from the stored results.
    void RebuildSafetyCaseFlags(CTarvoACalc& model) override;
    // The abutment-back and step-back tables from what each stored result keeps of its earth
    // pressures, then both level-2 tables from the stored level-2 results.
    void RefreshSafetyResultForces(CTarvoACalc& model) override;
    void BuildPileDrawElements(CTarvoACalc& model) override;
    // Selection 0 the abutment-back records, 1 the step-back records, of every level.
    void UpdateEarthPressCoefficients(CTarvoACalc& model, int selection) override;
    // Documents before 3.00: CalcStabilityForces of the stability calculation, and the section
    // forces of a level-1 footing position (BuildFootingForceTables at its distance, the lower bars
    // in tension for side 1, moments about its collection height) copied into its case results,
    // each result taking its case's table, moment and shear; nothing is copied unless every case is
    // computed and the position has no more results than there are cases.
    int CalcStabilityForces(CTarvoACalc& model, int direction) override;
    int RecalcFootingPositionForces(CTarvoACalc& model, int shear, int section, int side,
                                    std::ptrdiff_t position) override;

private:
    PileDrawBuilder pileDraw_;
};

}  // namespace abutment::calc
