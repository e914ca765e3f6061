#pragma once
// The level-1 case whose loads stand for the dead load of the level-2 checks ("RD/任意死荷重を計算する
// 荷重ｹｰｽ" of the superstructure's inertia sheets), one per record of the column (a direction) and of
// the footing (a direction and side): no field types it beyond the sheet's number, but a damaged
// file can hold any index, and the level-2 column and footing forces take the loads of that case.
// Read as the sheet shows it, counted from 1 with 0 for none, within the cases of the record's
// direction (the range the sheet's number field takes). The footing's records only where the
// footing's level-2 check is made, as its inertia values.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace pier {
class CTarvoPCalc;
}

namespace pier::calc {

// "任意死荷重を計算する荷重ｹｰｽ 柱 橋軸方向", "任意死荷重を計算する荷重ｹｰｽ 底版 橋軸直角方向(右側)".
void AddPierInertiaCaseNumbers(const CTarvoPCalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace pier::calc
