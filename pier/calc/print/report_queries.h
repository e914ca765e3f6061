#pragma once
// Questions that only the report's input tables ask of the pier model: whether a direction's slope
// values of a direct foundation are printed, which level-2 motion types and sides of the step earth
// pressure a member uses, and the size-effect exponents as the tables write them.

#include <string>

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// 1 when the embedment table prints the slope of the direction: the ground is sloped (the slope
// method of the ultimate bearing capacity is not 0), the direction is the step direction or a
// slope position across the step is set, and β of the direction exceeds 0.00001.
int HasSlopeInDirection(const CTarvoPCalc& model, int direction);

// 1 when the member's level-2 step earth pressure takes its coefficients of the motion type
// (0 type I, 1 type II) on the side (0 active, 1 passive, -1 either):
//  - the column (member 1): its level-2 check is on and takes the step earth pressure ("土圧の
//    取扱"); it computes both motion types, and only the active pressure;
//  - the footing and stability data (any other member): the footing's level-2 forces take an earth
//    pressure ("土圧による作用力の取扱" not 0), the level-2 cases hold the motion type ("計算対象
//    とする地震動ﾀｲﾌﾟ"), and the passive side only where the record judges active and passive.
int UsesLevel2StepEarthPress(const CTarvoPCalc& model, int member, int side, int motionType);

// "%10.3f" of an exponent, left-trimmed, or "-1/3" when the exponents are not entered: the
// bearing capacity's own text of it (FormatScaleExponent), under the name the report's tables use.
std::string FormatTanTheta(double value, int entered);

}  // namespace pier::calc
