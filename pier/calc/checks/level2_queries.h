#pragma once
// Questions the forms, the main window and the report ask before they offer or print the footing's
// level-2 data: whether the footing needs a level-2 check and which of its inputs, whether the
// separate level-2 earth-pressure data are used, and whether the stored pile reactions still fit
// the pile arrangement.

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// 1 when the footing's level-2 check applies (from edition index 3). asksInput (when given) is set
// to 1 when the check also asks for data of its own (the seismic coefficients of the footing or the
// height of its inertia forces), else 0. With flag 0 a footing that refers to the column's level-2
// data ("柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀ") has no check of its own. A pile foundation whose level-2 data come
// from the level-1 earth pressure answers by "任意荷重(死荷重)の取扱".
int NeedsFootingLevel2Check(const CTarvoPCalc& model, int flag, int* asksInput = nullptr);

// 1 when the level-2 seismic input of the direction is asked for (from edition index 3): always
// when the column asks for its level-2 data there; otherwise not for a pile foundation, nor with hG
// by "式-1", nor when the column's khcF/khcG are entered and the footing refers to the column's
// data or enters its own coefficients.
int NeedsLevel2SeismicInput(const CTarvoPCalc& model, int direction);

// 1 when the footing's level-2 forces take the separate level-2 earth-pressure data
// ("土圧による作用力の取扱" 3, "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる").
int UsesLevel2EarthPressData(const CTarvoPCalc& model);

// Pile foundation: 1 when, in each direction that has results, the first stability result (level 1)
// or the first level-2 case (level 2) holds as many reaction rows as the arrangement has rows in
// that direction. 0 for a direct foundation. (The results' reaction tables are reached through the
// model's non-const accessors; nothing is changed.)
int IsPileReactionLayoutCurrent(CTarvoPCalc& model, int level1);

}  // namespace pier::calc
