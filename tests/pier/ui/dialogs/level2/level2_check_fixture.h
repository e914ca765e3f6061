#pragma once
// The fixture pier of the level-2 check dialog's tests: the small pier ready for the column's
// level-2 check (model_level2_fixture.h) with the column of the level-2 runs, its material complete
// as the check's material test asks (the values the run reads stay as the fixture set them).

#include "common/rc/materials/rc_material.h"
#include "pier/calc/column/level2/model_level2_fixture.h"

namespace level2_check_fixture {

inline void PrepareColumnCheck(pier::CTarvoPCalc& model) {
    pier_calc_test::PrepareLevel2Model(model);
    pier_calc_test::NarrowTheColumn(model);
    column_level2_test::GiveColumn(model.GetColumnInfo());
    CRcMaterial& m = model.GetColumnInfo().m_member.m_material;
    m.m_strSteelGrade = "SD345";
    for (int k = 0; k < CConcreteAllowInfo::kValueCount; ++k)
        if (!(m.m_concreteAllow.GetAllowableStress(k) > 0.0)) m.m_concreteAllow.SetAllowableStress(k, 1.0);
    for (int k = 0; k < CSteelBarAllowInfo::kKindCount; ++k)
        if (!(m.m_rebarAllow.GetValue(k) > 0.0)) m.m_rebarAllow.SetValue(k, 180.0);
}

}  // namespace level2_check_fixture
