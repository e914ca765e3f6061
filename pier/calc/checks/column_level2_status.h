#pragma once
// What the input tree, the result tree and the report ask of the column's level-2 check: whether
// the check is in use at all, and whether a direction holds a result of it.

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// 1 when the column's level-2 check is switched on: the basic data do not take the entered
// coefficient alone in both directions (handling 1 "入力値を用いる" in both is the one setting
// that asks for no calculation), or the step earth pressure acts at level 2 while khcF/khcG are
// computed.
int IsColumnLevel2Active(const CTarvoPCalc& model);

// 1 when the direction (0 bridge axis, 1 across it) holds a level-2 result of either side of the
// inertia force: type I, and from edition index 3 type II too. 0 for another direction.
int HasColumnLevel2Result(const CTarvoPCalc& model, int direction);

// 1 when the result of the direction, side of the inertia force and motion type is present and
// carries an initial displacement (an eccentric moment acts on its points: δ0 applies).
int HasInitialDisplacement(const CTarvoPCalc& model, int direction, int side, int motionType);

}  // namespace pier::calc
