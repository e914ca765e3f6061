#pragma once
// What the column's bending result page decides ("曲げﾓｰﾒﾝﾄに対する照査", CPPageDispColumnMomentResult,
// dialog 628), the first page of "柱の照査結果": the check sections (every one, the section at the
// lower end of the hollow part included) with their height ranges and verdicts, which buttons a
// section enables, the direction asked for with "表示方向の選択" (766) unless exactly one direction
// has results, and which bending result sheet, with which tabs and page inputs, a section opens.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pier {

class CPierColumnInfo;
class CColumnMomentRoot;

// The bending result sheet of a section: its kind, the captions it sets, and per page of each kind
// (in tab order among pages of the kind) what the page is given.
struct BendingSheetPlan {
    enum Kind { kAsminBeam, kAsminColumn, kChangeAsminBeam, kChangeAsminColumn };
    Kind kind = kAsminBeam;
    std::vector<std::pair<int, std::string>> tabs;  // page index, caption
    std::vector<int> momentResultKinds;             // per allowable-stress page: 1 result, 0 anchorage part
    struct Asmin {
        int recordSelector = 0;  // 0 the beam-member record, 1 the column-member record
        int columnLayout = 0;
    };
    std::vector<Asmin> asmins;
};

class ColumnMomentResultPresenter {
public:
    static constexpr int kTemplateId = 628;
    static constexpr const char* kCaption = "曲げﾓｰﾒﾝﾄに対する照査";
    enum ControlId : int {
        kFigure = 1416, kGrid = 1525, kResults0 = 1904, kResults1 = 1197, kResisting0 = 1372, kResisting1 = 1373,
        kBars = 1689,
    };
    static constexpr const char* kNotCalculated = "未だ計算をしていません";
    static constexpr const char* kChangeTab = "応力度照査(断面変化位置)";
    static constexpr const char* kAnchorTab = "応力度照査(定着位置)";
    static constexpr const char* kBeamAsminTab = "最小鉄筋量に対する照査(梁部材)";
    static constexpr const char* kColumnAsminTab = "最小鉄筋量に対する照査(柱部材)";
    static constexpr long kRed = 0x0000FF;

    void CopyIn(const CPierColumnInfo* column, int edition);

    int SectionCount() const;
    editgrid::StyledLayout BuildLayout() const;
    bool ResistingEnabled() const;
    // With r = grid row − 1.
    bool ResultsEnabled(int direction, int r) const;
    bool BarsEnabled(int r) const { return r >= 0 && r < SectionCount(); }
    bool HasDirectionResults(int direction, int r) const;

    // The direction to show for section r: the only one with results, else what `ask` answers
    // (dialog 766 opened with the bridge axis chosen: 0, 1, or −1 on Cancel); −1 beyond the sections.
    int ChooseDirection(int r, const std::function<int()>& ask) const;
    // A base section (r 0, or the bottom of a column hollow from its base) or a section change.
    bool IsBaseSection(int r) const;
    // The result sheet of a section by its kind, the member type (0 column, 1 beam, 2 both) and the
    // edition index (3 and later: H8.12 on).
    static BendingSheetPlan PlanBendingSheet(bool base, int memberType, int edition);
    BendingSheetPlan PlanFor(int r) const;
    CColumnMomentRoot* Section(int r) const;
    int MemberType() const;
    // The yield-moment title of the resisting-moment figure.
    bool YieldTitle() const;

private:
    const CPierColumnInfo* column_ = nullptr;
    int edition_ = 4;
};

}  // namespace pier
