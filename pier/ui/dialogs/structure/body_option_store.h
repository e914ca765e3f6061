#pragma once
// What the shape forms store after their picker's OK, before they mark the document modified and
// clear the results (ShapePickerPresenter::kClearMask, or kFoundationTypeClearMask after the
// foundation type). Each reads the body options, replaces its values and stores them
// (CTarvoPCalc::SetBodyOption, which brings the pier's copies and the footing data up to date).

#include <cstdint>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// 0 one step, 1 two steps.
void StoreStepCount(CTarvoPCalc& model, std::int32_t stepCount);
// 0 起点方向 to 3 右側方向; then the pile drawings are rebuilt and the soil's stretches dropped.
void StoreStepDirection(CTarvoPCalc& model, std::int32_t direction);
void StoreBeamTopShape(CTarvoPCalc& model, std::int32_t topShape, std::int32_t symmetric);
// A circular column then takes its widths across the bridge axis from those along it: L3 := B3 and,
// of the hollow, LV := BV, LVA := BVA, LVB := BVB; the footing data follow.
void StoreColumnShape(CTarvoPCalc& model, std::int32_t columnShape, std::int32_t hollow);
// The model root's foundation type (0 direct, 1 pile).
void StoreFoundationType(CTarvoPCalc& model, std::int32_t type);

}  // namespace pier::ui
