#pragma once
// What the wall's bending check dialog (798 "曲げﾓｰﾒﾝﾄに対する照査", CWallMomentDlg) decides, on the
// document's wall record in place (the form keeps a copy and puts it back on Cancel).
//
// "計算実行" on the row of section p (p = row − 1):
//   - the wall base (p = 0): the design forces of every case at the base, the bars chosen for both
//     faces (the arrangement selection, "壁基部" with "前面"/"背面"), then per face its governing case:
//     the case's words and allowables into the face's bending list and the list's load heights;
//   - a section change (p ≥ 1, before edition index 3, at most nine): the bars after the change
//     edited in 799 on a copy of section p − 1's (unchanged bars: "鉄筋が断面変化していません" and 799
//     again), the change positions computed, the anchorage position decided in 333/800/801 by the
//     governing face's change kind and the section-change method ("配筋設定に戻る": 799 again), the
//     section's heights taken from the record, its stresses and its forces at the new height.
// Then the new section replaces section p (every section above it goes), is checked, and the
// resisting moments along the wall are computed. Every exit before storing shows its message and
// leaves the stored sections as they were; a failed resisting-moment calculation keeps the stored
// section. The calculations are hooks (WallMomentRuns) so that tests stand in for the engines.

#include "abutment/ui/dialogs/wall/change_position_presenter.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/forms/grid_cells.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class CForceListRoot;
class CRcBase;
class CRcBentStArrInfo;
class CRcMember;

namespace abutment {
class CAbutTWallInfo;
class CTamsoloDoc;
class CTarvoACalc;
class CWallChangeInfo;
class CWallMomentRoot;
class CWallMrListRoot;
}  // namespace abutment

namespace abutment::ui {

inline constexpr forms::DialogKey kWallChangedRebarDialog{"CChangedSectionRebar799Dlg", 799};
inline constexpr forms::DialogKey kWallChangePosition333{"CSectionChangePosition333Dlg", 333};
inline constexpr forms::DialogKey kWallChangePosition800{"CSectionChangePosition800Dlg", 800};
inline constexpr forms::DialogKey kWallChangePosition801{"CSectionChangePosition801Dlg", 801};
inline constexpr forms::DialogKey kWallResistMomentDialog{"CWallResistMomentDlg", 797};
inline constexpr forms::DialogKey kWallShearCapacityDialog{"CWallShearCapacityDlg", 633};
// The bars of a check section (WallBarsDisplayBlock).
inline constexpr forms::DialogKey kWallSteelArrangeSheet{"CPSheetDispSteelArrange", 155};

// The bar display of a wall check section: page 0 the front face, page 1 the back face, each by its
// bar layout in the section (the back face's tension bars lie in layout 0).
struct WallBarsDisplayBlock {
    std::array<std::string, 2> captions{"前面側配筋", "背面側配筋"};
    std::array<int, 2> layouts{1, 0};
    const CRcBase* section = nullptr;
};

// 799: the bars of the section below (read-only) and a copy of them for the section after the change.
struct WallChangedRebarBlock {
    const CRcMember* member = nullptr;
    std::array<std::string, 2> faceNames{"背面", "前面"};  // by the section's bar layout (0 back, 1 front)
    std::string grade;
    CRcBentStArrInfo* below = nullptr;
    CRcBentStArrInfo* after = nullptr;
    int unitSystem = 1;
};

// 333, 800 or 801 on the change record; back: "配筋設定に戻る" was pressed.
struct WallChangePositionBlock {
    int templateId = 333;
    WallChangePositionPresenter::Input input;
    CWallChangeInfo* record = nullptr;
    bool back = false;
};

// 797 and 633: the wall data whose diagram they draw.
struct WallDiagramBlock {
    const CAbutTWallInfo* wall = nullptr;
};

// The calculations of a run; MakeWallMomentRuns binds them to the model's engines.
struct WallMomentRuns {
    // The forces of every case at the wall base with one new result per case in the root.
    std::function<int(CTarvoACalc&, CWallMomentRoot& root, CForceListRoot& forces)> baseForces;
    // The bars of both faces chosen for the forces into the section; per wall face (0 front, 1 back)
    // the governing case (-1 none). 1 chosen, 0 cancelled (cancelled = 1) or failed.
    std::function<int(CTarvoACalc&, CRcBentStArrInfo& bars, const CForceListRoot& forces,
                      std::array<int, 2>& governing, int& cancelled)>
        selectBars;
    // The load heights of a face's bending list.
    std::function<int(CTarvoACalc&, CWallMrListRoot& list)> anyloadPositions;
    // The change positions of section p into the root's change record, from its bars.
    std::function<int(CTarvoACalc&, int p, CWallMomentRoot& root)> sectionChange;
    // The stresses of the section after the change into the change record.
    std::function<int(CTarvoACalc&, CWallMomentRoot& root)> changeStress;
    // The forces of every case at the root's height (new results), and at its anchorage position.
    std::function<int(CTarvoACalc&, CWallMomentRoot& root, CForceListRoot& forces, CForceListRoot& atAnchorage)>
        changeForces;
    // The resisting moments along the wall.
    std::function<int(CTarvoACalc&)> resistMoments;
};
WallMomentRuns MakeWallMomentRuns();

// "配筋表示" of a check section (nothing for a section without bars) and "抵抗ﾓｰﾒﾝﾄ図..." ("未だ計算を
// していません" while the wall bending is not done), for the bending dialog and the result page.
void OpenWallSectionBars(forms::FormOpener& opener, const CAbutTWallInfo& wall, int section);
void OpenWallResistDiagram(forms::FormOpener& opener, const CAbutTWallInfo& wall);

// The heights a section change takes from its record (m above the wall base) by the governing face
// (m_nWords[1]): the required height (ho' where the face's word is set, else ho''), the start of the
// new section (that height, or with the handling "定着位置から逆算した位置" as far below the decided
// anchorage as the computed anchorage lies above the required height), σs = 1/2σsa, the decided
// anchorage and the lap length; the arrangement's values in this order: start, required, half
// stress, decided, lap.
struct WallChangeHeights {
    double start = 0.0, required = 0.0, halfStress = 0.0, decided = 0.0, lap = 0.0;
};
WallChangeHeights WallChangeHeightsOf(const CWallChangeInfo& change, int handlingMode);

class WallMomentDialogLogic {
public:
    static constexpr const char* kCaption = "曲げﾓｰﾒﾝﾄに対する照査";
    static constexpr const char* kForcesFailed = "竪壁設計用作用力の計算に失敗しました";
    static constexpr const char* kAnyloadFailed = "任意荷重作用位置ﾘｽﾄの作成に失敗しました";
    static constexpr const char* kBarsUnchanged = "鉄筋が断面変化していません";
    static constexpr const char* kPositionFailed = "断面変化位置の計算に失敗しました";
    static constexpr const char* kStressFailed = "応力度計算に失敗しました";
    static constexpr const char* kResistFailed = "抵抗ﾓｰﾒﾝﾄの計算に失敗しました";
    static constexpr const char* kNotCalculated = "未だ計算をしていません";
    static constexpr const char* kCancelQuestion = "変更を無効にしてよろしいですか";
    enum ControlId : int { kIdFigure = 1416, kIdGrid = 1376, kIdCalculate = 1528, kIdBars = 1620,
                           kIdResistDiagram = 1122 };

    WallMomentDialogLogic(CTamsoloDoc& document, forms::FormOpener& opener, WallMomentRuns runs = MakeWallMomentRuns());

    forms::GridCells Grid() const;
    int Sections() const;
    bool CalculateEnabled(int row) const;
    bool BarsEnabled(int row) const;
    bool ResistDiagramEnabled() const;

    // "計算実行" (and a double click) on the grid row; true when a section was stored.
    bool Calculate(int row);
    // "配筋表示": the bars of the row's section, front and back face.
    void ShowBars(int row);
    // "抵抗ﾓｰﾒﾝﾄ図...".
    void ShowResistDiagram();
    // Cancel: true when the dialog may close (asks once a section has been calculated).
    bool QueryCancel() const;
    bool Calculated() const { return calculated_; }
    // The wait cursor around the change-position calculation.
    void SetBusy(std::function<void(bool)> busy) { busy_ = std::move(busy); }

private:
    bool DesignBase(CWallMomentRoot& root, CForceListRoot& forces);
    // 0 stop, 1 decided; the forces at the section's height and at its anchorage position.
    bool DesignChange(int p, CWallMomentRoot& root, CForceListRoot& forces, CForceListRoot& atAnchorage);
    bool Fail(const char* message) const;
    int Edition() const;

    CTamsoloDoc& document_;
    CTarvoACalc& model_;
    CAbutTWallInfo& wall_;
    forms::FormOpener& opener_;
    WallMomentRuns runs_;
    bool calculated_ = false;
    std::function<void(bool)> busy_;
};

}  // namespace abutment::ui
