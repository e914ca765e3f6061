#pragma once
// The run behind "計算実行(&C)..." of the column's bending check (dialog 784): given the row r of a
// check section (the row index less the heading), it designs the base section anew (r = 0) or makes
// section change r (r ≥ 1), then replaces section r and every section above it by the result.
//
// The base section: the design forces of every case at the base (and at the lower end of a hollow
// part that starts above the base, the extra "hollow-bottom" section), the bars chosen through the
// arrangement selection (CRcArrangeDesign::SelectArrangement), and per direction and side of the
// bending lists the governing case with its allowable stresses and arbitrary-load heights.
// A section change: the bars of the section below edited in 476 (479) until some face changes ("鉄筋
// が断面変化していません" otherwise), the change positions computed, the anchorage position confirmed
// in 787 ("配筋設定に戻る" goes back to the bars), the new section at its start height with its forces,
// and where the hollow part's lower end is concerned a new hollow-bottom section.
//
// Storing (only then is the column changed): the sections from r on removed, the new ones appended
// with their bending check per direction, the first-yield moments of a hollow-bottom section (from
// edition index 3), the resisting moments along the column. Every exit before storing leaves the
// column exactly as it was. After storing, a failed yield moment says "降伏ﾓｰﾒﾝﾄの計算に失敗しました",
// a failed resisting moment "抵抗ﾓｰﾒﾝﾄの計算に失敗しました" (its positions are then emptied so that no
// figure of moments that were not computed is offered); the new sections stay either way.
//
// Map of the record operations the run uses onto this program's names: CreateSectionRecord →
// CPierColumnInfo::CreateSection, RemoveSectionsFrom → TruncateSections, RemoveHollowMarkers →
// RemoveHollowSections, HasHollowMarkerAfter → HasHollowSectionAfter (a list position),
// AppendSection → AddSection, SetSectionForces → CalcSectionMoment (the bending check of the
// section's cases), MarkChangedFaces → CRcBentStArrInfo::CompareChanges, CopySide →
// CColumnChangeInfo::CopyFaceResult, CalcSectionChangePosition → CTarvoPCalc::CalcColumnSectionChange,
// the change record's governing side → m_nWord1, its ho'/ho" flags → m_nFaceActive, its adopted
// position → m_dValue1, slot k → m_dValues[k − 1]. The column keeps no change counters to reset; the
// previous change height is the start height of the section below.

#include <array>
#include <memory>
#include <optional>

#include "common/model/forces/force_list.h"
#include "common/rc/materials/rc_member.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/ui/dialogs/column/column_check_blocks.h"

class CRcBase;

namespace pier {

class CColumnMomentRoot;
class CPierColumnInfo;
class CTarvoPCalc;
class SectionChangePositionPresenter;
class StirrupSheetPresenter;

// The windows the bending check opens; the dialog gives the real ones, the tests stand-ins.
class MomentCheckWindows {
public:
    virtual ~MomentCheckWindows() = default;
    // 476 or 479 on the block; true on OK with the new bars in block.edited.
    virtual bool EditChangedRebar(const forms::DialogKey& dialog, ChangedSectionRebarBlock& block) = 0;
    // 787, filled; true on OK (the change record then holds the confirmed position); otherwise the
    // presenter tells whether the user went back to the bars.
    virtual bool ConfirmChangePosition(SectionChangePositionPresenter& position) = 0;
    // 737, 758, 760 or 764 on a check section's bars.
    virtual void ShowBarArrangement(const forms::DialogKey& dialog, const CRcBase& section) = 0;
    // 762 on the column for the direction, captioned for the yield moment when asked.
    virtual void ShowResistingMoments(const CPierColumnInfo& column, int direction, bool yieldTitle) = 0;
    // The lateral-tie sheet, filled; true on OK.
    virtual bool EditTies(StirrupSheetPresenter& sheet) = 0;
    // The wait cursor while a calculation runs.
    virtual void SetBusy(bool) {}
};

class CColumnChangeInfo;

// The five heights of a section change taken from its change record (m above the column base): the
// start of the new section, the height the bars are no longer needed (ho' where the governing
// face's flag is set, else ho"), where σs = 1/2·σsa, the adopted anchorage position and the lap
// length. From edition index 3 the first three are the adopted position. With the handling "定着
// 位置から逆算した位置" (1) the start lies as far below the adopted position as hx lies above the
// required height.
struct ChangeHeights {
    double start = 0.0, required = 0.0, halfStress = 0.0, adopted = 0.0, lap = 0.0;
};
ChangeHeights ChangeHeightsOf(const CColumnChangeInfo& change, bool newerEdition, int positionRule);

struct SectionRunResult {
    bool stored = false;            // the sections were replaced
    bool momentsComputed = true;    // false after a failed resisting-moment calculation
};

class ColumnSectionRun {
public:
    static constexpr int kMaxSections = 10;
    static constexpr const char* kTiesNeeded = "断面変化の計算には横拘束筋の設定が必要です";
    static constexpr const char* kBarsUnchanged = "鉄筋が断面変化していません";
    static constexpr const char* kPositionFailed = "断面変化位置の計算に失敗しました";
    static constexpr const char* kStressFailed = "応力度計算に失敗しました";
    static constexpr const char* kForcesFailed = "柱設計用作用力の計算に失敗しました";
    static constexpr const char* kHollowForcesFailed = "中空部下端の柱設計用作用力の計算に失敗しました";
    static constexpr const char* kAnyloadFailed = "任意荷重作用位置ﾘｽﾄの作成に失敗しました";
    static constexpr const char* kBaseName = "柱基部";
    static constexpr const char* kHollowBottomName = "中空部下端";

    ColumnSectionRun(CTarvoPCalc& model, CPierColumnInfo& column, MomentCheckWindows& windows, bool tiesRequired,
                     int sectionCount);
    ~ColumnSectionRun();
    ColumnSectionRun(const ColumnSectionRun&) = delete;
    ColumnSectionRun& operator=(const ColumnSectionRun&) = delete;

    SectionRunResult Run(int r);

    // The face names of the selection dialogs (faces 0 to 3) by the symmetry options.
    static std::array<const char*, 4> FaceNames(bool symmetricAxis, bool symmetricPerp);

private:
    using ForceLists = std::array<CForceListRoot, 2>;
    using BendingLists = std::array<std::array<CColumnMrListRoot, 2>, 2>;

    bool DesignBase();
    bool DesignChange(int r);
    bool EditChangeUntilConfirmed(int r, CColumnMomentRoot& previous);
    bool ChangeForces();
    bool BuildHollowAfterChange(int r, const CColumnMomentRoot& previous);
    SectionRunResult Store(int r);
    bool Append(std::unique_ptr<CColumnMomentRoot> section, ForceLists& forces, bool yieldMoments);
    bool Fail(const char* message);

    CTarvoPCalc& model_;
    CPierColumnInfo& column_;
    MomentCheckWindows& windows_;
    bool tiesRequired_;
    int sectionCount_;

    // What the run builds before it stores.
    std::unique_ptr<CColumnMomentRoot> section_;
    ForceLists forces_;
    std::unique_ptr<CColumnMomentRoot> hollow_;
    ForceLists hollowForces_;
    bool hollowFirst_ = false;
    bool dropMarkers_ = false;
    // The base run's bending lists and member, stored with the sections.
    std::unique_ptr<BendingLists> lists_;
    std::optional<CRcMember> member_;
    // A section change's engines write into the column's bending lists: what they held before.
    std::unique_ptr<BendingLists> savedLists_;
    bool yieldFailed_ = false;
};

}  // namespace pier
