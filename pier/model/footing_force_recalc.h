#pragma once
// The calculations that reading a document runs on the model root: the derived data that are not
// stored (the level-2 case lists of files before 3.04, the level-2 foundation forces of a direct
// foundation, the case-combination tables, the pile drawing lists, the step earth-pressure
// coefficients of files up to 4.00), and the forces that files
// before 3.00 computed without the passive earth pressure behind the step (at the centre of the
// footing's underside, and at the footing check positions). They live in the calculation library;
// the program hands them to the document, which gives them to its model root. Without them the
// stored data stay as read and the derived data stay empty.

namespace pier {

class CTarvoPCalc;

class FootingForceRecalc {
public:
    virtual ~FootingForceRecalc() = default;
    // The action forces of every load case of the direction into its stability results; false on failure.
    virtual bool CalcStabilityForces(CTarvoPCalc& model, int direction) = 0;
    // The level-1 section forces of position (of the bending or, shear nonzero, the shear list of
    // the section and side) at its two stored distances, into its case results.
    virtual void CalcFootingForcesLevel1(CTarvoPCalc& model, int shear, int section, int side, int position,
                                         double distance1, double distance2) = 0;
    // The same for a level-2 position and its level-2 cases at three distances.
    virtual void CalcFootingForcesLevel2(CTarvoPCalc& model, int shear, int section, int side, int position,
                                         double distance1, double distance2, double distance3) = 0;
    // The level-2 case lists of both directions rebuilt from the input.
    virtual void BuildLevel2Cases(CTarvoPCalc& model) = 0;
    // A direct foundation whose footing takes the ground reaction: the level-2 foundation forces of
    // every level-2 case of a direction with a level-2 bending list on.
    virtual void RecheckLevel2DirectCases(CTarvoPCalc& model) = 0;
    // The stability and step earth-pressure case-combination tables rebuilt from the results.
    virtual void RebuildCaseCombinations(CTarvoPCalc& model) = 0;
    // The pile drawing lists of both directions rebuilt from the arrangement and the footing.
    virtual void BuildPileDrawElements(CTarvoPCalc& model) = 0;
    // The level-1 step earth-pressure coefficients of the column's and the footing's sets, where
    // they are not yet computed (files up to 4.00 stored none).
    virtual void CalcStepEarthPressures(CTarvoPCalc& model) = 0;
};

}  // namespace pier
