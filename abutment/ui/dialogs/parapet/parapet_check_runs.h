#pragma once
// What the parapet's check dialogs decide: the bending dialog (282 "曲げﾓｰﾒﾝﾄに対する照査") on the
// document's parapet record, the shear dialog (795 "せん断力に対する照査") on the form's copy. Per face
// (0 前面, 1 背面) a line with "計算実行...", the verdict and "配筋表示...".
//
// A bending run: the face's forces at the parapet base, the bars chosen on a working copy of the
// face's root (the main-bar selection and decision, opened through the seam as
// kParapetRebarSelection), for the back face with the device from edition index 3 the device force
// and dialog 601 on copies; then the working root is stored and the face checked. A shear run: the
// bending section's smallest bar (none: "鉄筋が設定されていません"), the forces at the check section,
// σsa per case, the shear check, the stirrup requirement (409, through the seam) and for the back
// face with the device a second 409 on the device's stirrups; then the face's result.
// Any exit before storing leaves the record as it was.

#include "abutment/model/parapet/parapet_info.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>
#include <functional>
#include <string>

class CForceListRoot;
class CRcShearRebarData;
class StirrupSelectPresenter;

namespace abutment {
class CTamsoloDoc;
class CTarvoACalc;
}  // namespace abutment

namespace abutment::ui {

// The main-bar selection of the chain (383/385) on the working root's bars.
inline constexpr forms::DialogKey kParapetRebarSelection{"CRcArrangeDesign", 383};
// The stirrup requirement dialog on the abutment's template.
inline constexpr forms::DialogKey kParapetStirrupRequirement{"CShearStirrupDlg", 409};

struct ParapetRebarSelectBlock {
    std::string title;               // "胸壁背面側鉄筋"
    int side = 1;                    // 2 front, 1 back
    CRcBentStArrInfo* bars = nullptr;
    const CForceListRoot* forces = nullptr;
    const CRcMember* member = nullptr;
    // The front face with the device: half the back face's bars, taken as the compression bars of
    // the front face's section at their depth from the back.
    double backHalfArea = 0.0;
    double backHalfDepth = 0.0;
};

// Dialog 601's block: copies, taken back on OK only.
struct FallingBridgeMuBlock {
    CFallingBridgeResult result;
    const CRcMember* member = nullptr;
    CRcBentStArrInfo bars;
    std::int32_t unitSystem = 1;
    std::int32_t edition = 4;
};

struct ParapetStirrupBlock {
    ShearStirrupInputs inputs;
    CRcShearStArrInfo* arrangement = nullptr;
    bool arranged = false;  // after OK: stirrups arranged ("配筋しない" leaves false)
    // The shear check's data and member, from which "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." prepares its
    // candidates; without them only "配筋しない" goes on.
    const CRcShearRebarData* data = nullptr;
    const CRcMember* member = nullptr;
};

// What answers kParapetRebarSelection in the program: the arrangement design of the face's section
// (one direction, one section, every case) over the block's forces, through the main-bar selection
// and decision dialogs the program installed; kIdOk when an arrangement was confirmed, else
// kIdCancel with the bars as they were.
int RunParapetBarDesign(ParapetRebarSelectBlock& block);

// What answers kParapetStirrupRequirement: the requirement dialog (runRequirement, true on OK) on the
// block's inputs; its "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." prepares the stirrup candidates from the block's
// data and runs the selection (runSelection, true on OK), which writes the chosen stirrups into the
// block's arrangement. kIdOk with block.arranged as the dialog ended, kIdCancel on Cancel.
int RunParapetStirrupRequirement(ParapetStirrupBlock& block, ShearStirrupPresenter& requirement,
                                 StirrupSelectPresenter& selection, std::int32_t unitSystem,
                                 const std::function<bool()>& runRequirement,
                                 const std::function<bool()>& runSelection);

class ParapetCheckDialogLogic {
public:
    static constexpr const char* kForcesFailed = "胸壁設計用作用力の計算に失敗しました";
    static constexpr const char* kShearFailed = "せん断力に対する照査に失敗しました";
    static constexpr const char* kNoBars = "鉄筋が設定されていません";
    static constexpr const char* kCancelQuestion = "変更を無効にしてよろしいですか";
    enum ControlId : int { kIdFigure = 1416, kIdFrontRun = 1458, kIdFrontText = 1459, kIdFrontBars = 1460,
                           kIdBackRun = 1461, kIdBackText = 1462, kIdBackBars = 1463 };

    // shear: the shear dialog on `parapet` (the form's copy); else the bending dialog on the
    // document's record.
    ParapetCheckDialogLogic(CTamsoloDoc& document, CParapetInfo& parapet, forms::FormOpener& opener, bool shear);

    const char* Caption() const { return shear_ ? "せん断力に対する照査" : "曲げﾓｰﾒﾝﾄに対する照査"; }
    struct FaceLine {
        std::string text;
        bool red = false;
        bool runEnabled = false;
        bool barsEnabled = false;
    };
    FaceLine Line(int face) const;
    // "計算実行...": true when the face's results were stored.
    bool Run(int face);
    void ShowBars(int face);
    // Cancel: true when the dialog may close (asks after a calculation).
    bool QueryCancel();
    bool Calculated() const { return calculated_; }
    // The shear check section above the parapet base (m): 0 at "付け根位置", else half the width.
    double CheckHeight() const;
    ParapetFigureInput Figure() const;

private:
    bool RunBending(int face);
    bool RunShear(int face);
    bool Fail(const char* message);
    double UnitScale() const;
    bool Device(int face) const;

    CTamsoloDoc& document_;
    CTarvoACalc& model_;
    CParapetInfo& parapet_;
    forms::FormOpener& opener_;
    bool shear_;
    bool calculated_ = false;
};

}  // namespace abutment::ui
