#pragma once
// The tables of "せん断力に対する照査" that the abutment's result pages open on one check
// (CShearCheckTableDlg, registered under that class name with a template id each):
//   802 (edition index below 3) and 306 (from 3 on, with Ce and Cpt): one parapet face, a column per
//     load case of its shear root (parapet_shear_table.h), caption "せん断力に対する照査";
//   636 (edition index below 3, α) and 635 (from 3 on, Ce, Cpt and CN): one shear case of the wall
//     base, a column per check position up the wall (the pier column's table, headed
//     "壁基部からの位置"), captioned by the case: "(n)[慣性力:mark][浮力:word]" and its load case.

#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "common/ui/results/column_shear_table.h"
#include "common/ui/results/result_table.h"

#include <string>
#include <vector>

namespace abutment {
class CAbutTWallInfo;
class CWallShearCaseInfo;
}  // namespace abutment

namespace abutment::ui {

inline constexpr const char* kShearCheckTableClass = "CShearCheckTableDlg";
inline constexpr const char* kShearCheckTableCaption = "せん断力に対する照査";
// The grid of 802, 306, 636 and 635 in the abutment's templates.
inline constexpr int kShearCheckTableGrid = 1376;

// 802 or 306 of the block's face (its root a parapet shear root); false for another id or root.
bool BuildParapetShearCheckTable(const ParapetRootDisplayBlock& block, int templateId, results::ResultTable& table);

// What the wall result page hands 636 and 635: the wall, one of its shear cases with its index, and
// the load-case names of the bridge-axis direction.
struct WallShearCaseDetailBlock {
    const CAbutTWallInfo* wall = nullptr;
    const CWallShearCaseInfo* shearCase = nullptr;
    int index = 0;
    const std::vector<std::string>* caseNames = nullptr;
};

// The template of the wall's case table under the edition index: 636 below 3, else 635.
int WallShearTableTemplate(int edition);
// The positions of the case, from the wall base up; three factors for 635. The factor CN (or α)
// shows when the wall's option "軸圧縮力による補正" is on. Once the wall's shear is checked every
// position shows its answer, with the verdict of the wall's shear check (τm ≤ τa1, or the bars
// carrying Sh'; and τm ≤ τa2).
results::ColumnShearTableInputs WallShearTableInputs(const WallShearCaseDetailBlock& block, int templateId);
std::string WallShearTableCaption(const WallShearCaseDetailBlock& block);

}  // namespace abutment::ui
