#pragma once
// What the choice of the arbitrary load to assign decides ("割り当てる任意荷重の選択", 323; its caption
// "任意荷重の割当-追加[橋軸方向] 第1ｹｰｽ]"): a grid of the loads (No., 荷重名), the description of the
// current load, and the calculations the assignment enters ("計算範囲(&R)": 全計算, 安定計算, 柱の
//設計, 底版の設計).
//
// The dialog starts from the assignment being modified, in insert mode a copy of the assignment at
// the insertion position, in add mode an empty one; only in modify mode is its target selected in
// the list at first. The current load is the assignment's load; moving to another load makes the
// assignment that load's and sets its target to the load's own (so a modified assignment keeps its
// stored target until the user moves). A double click on the grid is OK; OK checks nothing.

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/ui/dialogs/grid/edit_grid.h"

#include <string>
#include <vector>

namespace load_dialogs {

class SelectAnyloadPresenter {
public:
    static constexpr int kTemplateId = 323;
    static constexpr const char* kCaption = "割り当てる任意荷重の選択";
    static constexpr int kIdGrid = 1525, kIdDescription = 1527, kIdTarget = 1529;

    SelectAnyloadPresenter(const std::vector<CAnyloadInfo>& loads, int mode, int direction, int caseIndex,
                           const CAssignAnyloadInfo& assignment, int abutmentWords = 0);

    int AbutmentWords() const { return abutmentWords_; }
    std::string Caption() const;
    int Mode() const { return mode_; }
    // The four target words, and the item selected at opening (-1: none, unless modifying).
    std::vector<std::string> TargetItems() const;
    int TargetSelection() const { return selection_; }
    // The list's item chosen.
    void SelectTarget(int index);

    // 2 columns, a heading row and a row per load; the assignment's load current (the first load
    // when its number is out of range).
    editgrid::Layout BuildLayout() const;
    // The current row of the load grid changed (and once, at opening, with opening set).
    void OnRowChanged(int row, bool opening = false);
    // The description of the current load; empty off the loads.
    const std::string& Description() const { return description_; }

    const CAssignAnyloadInfo& Result() const { return assignment_; }

private:
    int CountOfLoads() const { return static_cast<int>(loads_.size()); }

    const std::vector<CAnyloadInfo>& loads_;
    int mode_;
    int direction_;
    int caseIndex_;
    int abutmentWords_;
    CAssignAnyloadInfo assignment_;
    int selection_ = -1;
    int lastRow_ = -1;
    std::string description_;
};

}  // namespace load_dialogs
