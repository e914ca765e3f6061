/*
 * Passes the footing record, with a flag for a nonzero step count, to the shared profile reader,
 * and tests directions against the step direction.
 */
#include "pier/calc/shapes/footing_profile.h"

#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

FootingProfile ReadFootingProfile(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return ReadStepFootingProfile(model.GetFootingShapeRecord(), options.m_nStepCount != 0);
}

bool IsStepDirection(const CTarvoPCalc& model, int direction) {
    return (direction == 0 ? 0 : 1) == model.GetStepDirection();
}

}  // namespace pier::calc
