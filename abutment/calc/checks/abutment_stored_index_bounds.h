#pragma once
// Values no dialog types but a document holds and a calculation reads, with the ranges the program
// itself gives them:
//  - the footing's level-2 data "任意死荷重を計算する荷重ｹｰｽ" (one record a direction), a level-1 case
//    of that direction counted from 1, 0 for none: the data dialog "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定" takes 0 up
//    to the number of cases. The level-2 footing forces take the arbitrary loads of that case.
//  - one bar's area of each hoop range of the wall, set from the steel-bar table's drop-down
//    ("帯鉄筋の修正"): from 0 up to the table's largest bar. A range not laid yet holds 0.

#include <vector>

#include "common/model/document/input_bounds.h"

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// "任意死荷重を計算する荷重ｹｰｽ 橋軸方向" (橋軸直角方向), the number as the dialog shows it.
void AddFootingLevel2CaseNumbers(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);
// "竪壁 帯鉄筋 No.k 鉄筋1本の断面積" (mm² SI, cm² otherwise).
void AddWallHoopBarAreas(const CTarvoACalc& model, std::vector<input_bounds::BoundedValue>& out);

}  // namespace abutment::calc
