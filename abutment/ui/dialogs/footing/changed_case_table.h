#pragma once
// The abutment's table of dialog 474 "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ" (grid 1376): one row per
// listed case of the footing shear re-check after reading (abutment/calc/footing/
// footing_shear_recheck.h), seven columns: "地震時ﾚﾍﾞﾙ", "断面" (long form, "A-A断面"), "鉄筋位置",
// "照査番号" and "計算ｹｰｽ" (both from 1), then under "変更内容" the change of "計算対象" ("×", "○" or
// "-") and of the "せん断ｽﾊﾟﾝ" ("再計算" or "-"). The dialog itself is the one the pier shows too.

#include "abutment/calc/footing/footing_shear_recheck.h"
#include "common/ui/dialogs/changed_cases/changed_case_table.h"

#include <vector>

namespace abutment::ui {

inline constexpr int kChangedCaseGridId = 1376;

ChangedCaseTable AbutmentChangedCaseTable(const std::vector<calc::ShearRecheckEntry>& entries);

}  // namespace abutment::ui
