#pragma once
// The abutment's footing behind the check-position pages (A-A to D-D at level 1, A-A and B-B at
// level 2): the footing options, the member-section step of a position (dialogs 468 and 469
// through the footing check dialogs), the check of one position, the standard positions and the
// displays of a computed position, opened through the forms' dialog opener:
//
//   level-1 bending  "CMomentCheckResultDlg"  395 "曲げﾓｰﾒﾝﾄに対する照査結果の表示"
//   level-1 shear    "CShearCheckResultDlg"   406 "せん断力に対する照査結果の表示"
//   level-2 shear    "CShearCapacityTableDlg" 704 "せん断力に対する照査"
//   level-2 bending  "CMomentCheckTableDlg"   705 "曲げﾓｰﾒﾝﾄに対する照査"
//
// and the bars of a position through ShowMainBars (737) and ShowStirrups (578). Until a dialog is
// registered the opener answers Cancel and nothing is shown (395 and 406 are not yet).

#include "common/ui/results/footing_level2_tables.h"
#include "common/ui/sheets/positions/footing_position_host_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CEqCaseRoot;
class CRcMember;
class CRcShearStArrInfo;

namespace abutment {
class CTarvoACalc;
}
namespace forms {
class FormOpener;
struct DialogKey;
}  // namespace forms

namespace abutment::ui {

inline constexpr const char* kMomentCheckResultDialog = "CMomentCheckResultDlg";
inline constexpr int kMomentCheckResultTemplate = 395;
inline constexpr const char* kShearCheckResultDialog = "CShearCheckResultDlg";
inline constexpr int kShearCheckResultTemplate = 406;
inline constexpr const char* kShearCapacityTableDialog = results::kShearCapacityTableDialog;
inline constexpr int kShearCapacityTableTemplate = results::kAbutmentLevel2Tables.shearTemplate;
inline constexpr const char* kMomentCheckTableDialog = results::kMomentCheckTableDialog;
inline constexpr int kMomentCheckTableTemplate = results::kAbutmentLevel2Tables.momentTemplate;

inline constexpr const char* kNoStirrupsMessage = "斜引張鉄筋が配筋されていません";

// The results of one level-1 position (395, 406): the footing's material, the minimum-rebar rule the
// footing's checks ran with (the footing options' rule), the position, the page's section name, the
// load-case names of its direction and, for 406, the shear-span flag.
struct FootingPositionResultBlock {
    const CRcMember* material = nullptr;
    std::int32_t minRebarRule = 0;
    const CRcPosition* position = nullptr;
    std::string sectionName;
    std::vector<std::string> caseNames;
    std::int32_t shearSpanFlag = 0;
};

// The level-2 tables of one position (704, 705): the position, the foundation type (0 direct,
// 1 piles), the section's direction, the shear-span correction and the level-2 cases; the pier's
// tables on the abutment's templates (common/ui/results/footing_level2_tables.h).
using FootingLevel2TableBlock = results::Level2TableBlock;

// The checks of one position the pages run, after the member-section step (1 on success, the
// position holding its results; 0 with the check's own message, the page then keeps the position as
// it was). The program's are the footing calculations of both levels (the level-2 bending check
// takes the section's lower-bar list as other); tests stand in for them. A bending check's list is
// the one its page edits (SetEditedList), whose wall-end position gives the collection height.
struct FootingPositionRuns {
    std::function<int(CTarvoACalc&, int section, int side, CRcPosition&, const CCheckPositionRoot* other,
                      const CCheckPositionRoot* list)>
        bending;
    std::function<int(CTarvoACalc&, int section, int side, std::ptrdiff_t index, CRcPosition&)> shear;
    std::function<int(CTarvoACalc&, int section, int side, CRcPosition&, const CCheckPositionRoot* other,
                      const CCheckPositionRoot* list)>
        eqBending;
    std::function<int(CTarvoACalc&, int section, int side, CRcPosition&)> eqShear;
};
const FootingPositionRuns& DefaultFootingPositionRuns();

class FootingPositionHost : public positions::FootingPositionHostBase {
public:
    // shear 0 bending, 1 shear; level1 1 level 1, 0 level 2.
    FootingPositionHost(CTarvoACalc& model, forms::FormOpener& opener, int shear, int level1,
                        const FootingPositionRuns& runs = DefaultFootingPositionRuns());

    int DimensionOption() const override;
    // The document's PrepareCheckPosition: the position's defaults and dialog 468 or 469.
    int EditSection(CRcPosition& position, int section, int side, int isNew) override;
    int RunCheck(int section, int side, std::ptrdiff_t index, CRcPosition& position,
                 const CCheckPositionRoot* other) override;
    int ResetPositions(int section, CCheckPositionRoot* upper, CCheckPositionRoot* lower) override;
    void ShowResults(int section, int side, const CRcPosition& position) override;
    void ShowBars(int section, int side, const CRcPosition& position) override;

private:
    CTarvoACalc& model_;
    FootingPositionRuns runs_;
};

}  // namespace abutment::ui
