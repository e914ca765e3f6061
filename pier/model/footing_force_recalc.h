#pragma once
// The force calculations that reading a document of before 3.00 reruns, because those versions
// left the passive earth pressure behind the step out of the actions: the forces at the centre of
// the footing's underside, and the section forces of the footing check positions. They live in the
// calculation library; the program hands them to the document, which lends them to the model root
// while it reads. Without them the stored forces stay as read.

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
};

}  // namespace pier
