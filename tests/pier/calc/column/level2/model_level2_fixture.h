#pragma once
// The small pier of pier_fixture.h made ready for the column's level-2 check from the model root:
// one reference case in each direction with a dead reaction of 3000 kN on bearing line 1, 0.5 off
// the column centre (V-X-H-Y input). A run narrows the column (NarrowTheColumn) and gives it the
// column of the level-2 runs (column_level2_fixture.h).

#include "pier/calc/column/level2/column_level2_fixture.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/loads/superload_method.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier_calc_test {

inline void PrepareLevel2Model(pier::CTarvoPCalc& model) {
    ShapeSmallPier(model);
    pier::CSuperloadMethod input;
    input.m_nInputMethod = pier::SuperloadInput::VXHY;
    input.m_dX1 = 0.5;
    model.SetSuperloadMethod(input, 0);
    for (int d = 0; d < 2; ++d) model.AddCalcCase(d, MakeCase(CaseInertiaDirection::None, 3000.0, 0.0, 0.0));
}

}  // namespace pier_calc_test
