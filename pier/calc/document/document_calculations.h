#pragma once
// The calculations a pier document runs on what it reads: the derived data that are not stored,
// the forces that older versions computed under other rules, and the footing shear and level-2
// bending checks rerun after loading. The program installs one on its document; the changed-case
// list goes to the answerer it is given (the program's dialog).

#include "pier/model/document/footing_recheck.h"

#include <functional>

namespace pier::calc {

class DocumentCalculations : public FootingRecheck {
public:
    // True to recheck the listed cases, false to leave them as stored.
    using ChangedCaseAnswer = std::function<bool(const CShearCalcCheckRoot&)>;

    // Without an answerer the listed cases are left as stored.
    explicit DocumentCalculations(ChangedCaseAnswer answer = {}) : m_answer(std::move(answer)) {}

    bool CalcStabilityForces(CTarvoPCalc& model, int direction) override;
    // The forces at the position's distance from the column centre (the point it was entered from
    // does not move the section), at the level the footing checks take the moment: each case's
    // force table, moment and shear into its result; the verdicts stay as stored.
    void CalcFootingForcesLevel1(CTarvoPCalc& model, int shear, int section, int side, int position,
                                 double reference, double distance) override;
    void CalcFootingForcesLevel2(CTarvoPCalc& model, int shear, int section, int side, int position,
                                 double reference, double distance, double forcePoint) override;
    void BuildLevel2Cases(CTarvoPCalc& model) override;
    void RecheckLevel2DirectCases(CTarvoPCalc& model) override;
    void RebuildCaseCombinations(CTarvoPCalc& model) override;
    void BuildPileDrawElements(CTarvoPCalc& model) override;
    void CalcStepEarthPressures(CTarvoPCalc& model) override;

    // The case forces at the distance (-1.0: the column face); each list's single moment is its
    // moment about the section.
    bool CalcSectionCaseForces(CVelquinDoc& doc, int section, int side, double distance, int level1,
                               CForceListRoot& out) override;
    // The shear checks rerun silently with the stirrups as they stand.
    void CheckShearPositionLevel1(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position) override;
    void CheckShearPositionLevel2(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position) override;
    // The level-2 bending forces recomputed and checked with the bars as they stand.
    void CalcFootingSectionForces(CVelquinDoc& doc, int section, int side, std::ptrdiff_t position,
                                  CEqMomentCheckRoot& companion) override;
    bool ConfirmChangedCases(const CShearCalcCheckRoot& list) override;

private:
    ChangedCaseAnswer m_answer;
};

}  // namespace pier::calc
