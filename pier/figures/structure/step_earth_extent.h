#pragma once
// What the layouts of the footing's and the column's earth-pressure figures need of the earth
// pressure behind the step (pier/calc/earth/step_earth_pressure.h): how it is given, the slope of
// the ground behind the step, the height over which the soil presses and the level its pressure
// starts from. The heights of the entered pressures are the calculation's
// (pier/calc/earth/step_earth_cases.h: GetStepEarthPressHeight, GetStepEarthPressMaxHeight).

namespace pier {
class CTarvoPCalc;
}

namespace pier::figures {

struct StepEarthExtent {
    // The pressures are entered case by case ("土圧力を入力する"); otherwise they follow from the
    // soil behind the step (coefficients computed or entered) and the figure shows that soil.
    bool pressuresEntered = false;
    double slopeAngle = 0.0;        // α of the ground surface behind the step ("地表面と水平面のなす角"), degrees
    // "土圧作用高さ Ｈ": the height over which the soil presses, m. For the footing it rises from
    // additionalHeight; for the column the figures measure it, as the calculation does, from the
    // footing's lowest underside and take the column base off.
    double earthHeight = 0.0;
    // "土圧下端高さ Ｈo": the footing's pressure starts this high above its lowest underside, m; the
    // column's data have none (0).
    double additionalHeight = 0.0;
};

// The record of the member (1 the column, 3 the stability and footing data) and level flag (1 the
// first data set, 0 the second).
StepEarthExtent ReadStepEarthExtent(CTarvoPCalc& model, int member, int level1);

}  // namespace pier::figures
