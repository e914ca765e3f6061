#pragma once
// What the soil block builders share: the footing and wall as seen along the step direction and the
// soil's unit weights and seismic coefficients.

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/footing_plan.h"

#include <array>

namespace abutment::calc::soil_detail {

// Lengths and levels closer than this are one.
inline constexpr double kTolerance = 0.0001;

// The abutment seen along the step direction t: its footing, its wall and the side of its back.
struct StepView {
    int t = 0;                // the step direction
    double st = 1.0;          // its step sign
    double length = 0.0;      // B, along the step
    double width = 0.0;       // the footing width across the step
    double wallCentre = 0.0;  // the wall centre from the low end
    std::array<double, 2> offsets{};  // X along the bridge axis, Y across it
    bool startSide = true;    // a start-side abutment: its back toward the start
    bool backSide = false;    // the footing steps down toward the abutment's back
    int backSection = 0;      // the footing edge of the back: 0 start side, 1 end side
    CTarvoStructWall wall;
};

inline StepView ViewAlongStep(const CTarvoACalc& model) {
    StepView v;
    v.t = model.GetStepDirection();
    v.st = model.GetStepSign(v.t);
    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    v.length = shape.m_dLength;
    v.width = shape.m_dWidth;
    v.wallCentre = BodyCentreOnProfile(v.length, v.st, model.GetWallOffset(v.t));
    model.GetWallOffsets(v.offsets);
    v.startSide = model.GetBodyOptionRecord().m_nAbutmentSide == 0;
    v.backSide = model.IsStepOnBackSide();
    v.backSection = v.startSide ? 0 : 1;
    model.GetStructWall(v.wall);
    return v;
}

// The soil's seismic coefficient in a direction (any other than 0 is the one across).
inline double SoilSeismicCoefficient(const CTarvoACalc& model, CTarvoACalc::SeismicPairIndex pair, int direction) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    model.GetSeismicCoefficients(kh);
    return kh[static_cast<std::size_t>(pair) * 2 + (direction != 0 ? 1 : 0)];
}

inline double SoilUnitWeight(const CTarvoACalc& model, CTarvoACalc::UnitWeightIndex soil) {
    std::array<double, CTarvoACalc::kUnitWeightCount> gamma{};
    model.GetUnitWeights(gamma);
    return gamma[static_cast<std::size_t>(soil)];
}

}  // namespace abutment::calc::soil_detail
