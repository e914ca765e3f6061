#pragma once
// The earth-pressure forces entered behind a step or the abutment ("土圧力を入力する") with the ranges
// of their table "土圧力の設定" (common/model/document/input_bounds.h): the column's table gives the
// forces Pv, Ph from −10000000 to 10000000 (kN or tf) and the height H of the top of the pressure;
// the stability's and footing's table the forces per unit width pv, ph from −1000000 to 1000000
// (kN/m or tf/m); both the heights y from 0 to 1000 m, every bound included. The table stores only
// values within them, in every column (a column not in use keeps what it held), so each of the four
// columns is read.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CEarthPressInfo;

namespace earth_press_force_bounds {

inline constexpr input_bounds::Range kColumnForce{-10000000.0, 10000000.0, false, false, true};
inline constexpr input_bounds::Range kLineForce{-1000000.0, 1000000.0, false, false, true};
inline constexpr input_bounds::Range kHeight{0.0, 1000.0, false, false, true};

// Which table edits the record: the column's forces with H, or the forces per unit width.
enum class Table { ColumnForces, LineForces };

// The record's entered forces, named "<item> 常時 浮力無視 pv" (at level 2 "ﾀｲﾌﾟⅠ地震動" and
// "ﾀｲﾌﾟⅡ地震動" for "常時" and "地震時"), then the column's "<item> 土圧作用上端高 H". The caller
// decides whether the record's method is the entered forces.
void AddEnteredForces(const CEarthPressInfo& record, Table table, bool level2, const std::string& item, int unitSystem,
                      std::vector<input_bounds::BoundedValue>& out);

}  // namespace earth_press_force_bounds
