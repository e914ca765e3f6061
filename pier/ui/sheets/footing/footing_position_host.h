#pragma once
// The pier footing behind the check-position pages: the footing options, the member-section step
// (dialogs 468 and 469 through the calculation's dialog seam), the checks of pier/calc/footing, the
// default positions, and the result and reinforcement displays opened through the forms' dialog
// opener: level-1 bending "CMomentCheckResultDlg" (418), level-1 shear "CShearCheckResultDlg"
// (426), level-2 shear "CShearCapacityTableDlg" (328), level-2 bending "CMomentCheckTableDlg" (699),
// the stirrups "CStirrupViewDlg" (578) and the main bars "CMainBarArrangeDlg" (737).

#include "common/ui/sheets/positions/footing_position_host_base.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CRcShearStArrInfo;

namespace pier {
class CTarvoPCalc;
}
namespace forms {
class FormOpener;
}

namespace pier {

// "スターラップの表示" (CStirrupViewDlg, 578): the stirrups of a shear position, read only.
inline constexpr const char* kStirrupViewDialog = "CStirrupViewDlg";
struct StirrupViewBlock {
    const CRcShearStArrInfo* arrangement = nullptr;
};
// The main bars of a bending position (CMainBarArrangeDlg, 737): its section and bar layout.
inline constexpr const char* kMainBarArrangeDialog = "CMainBarArrangeDlg";
struct MainBarArrangeBlock {
    const CRcPosition* position = nullptr;
    std::int32_t section = 0;
    std::int32_t side = 0;
};

inline constexpr const char* kNoDiagonalBars = "斜引張鉄筋が配筋されていません";

class FootingPositionHost : public positions::FootingPositionHostBase {
public:
    // shear 0 bending, 1 shear; level1 1 level 1, 0 level 2.
    FootingPositionHost(CTarvoPCalc& model, forms::FormOpener& opener, int shear, int level1);

    // The result dialogs of a section show besides the position the names of the level-1 cases of
    // its direction and the shear-span flag of dialog 426 (SetCaseNames, SetShearSpanFlag).

    int DimensionOption() const override;
    int EditSection(CRcPosition& position, int section, int side, int isNew) override;
    int RunCheck(int section, int side, std::ptrdiff_t index, CRcPosition& position,
                 const CCheckPositionRoot* other) override;
    int ResetPositions(int section, CCheckPositionRoot* upper, CCheckPositionRoot* lower) override;
    void ShowResults(int section, int side, const CRcPosition& position) override;
    void ShowBars(int section, int side, const CRcPosition& position) override;

private:
    CTarvoPCalc& model_;
};

}  // namespace pier
