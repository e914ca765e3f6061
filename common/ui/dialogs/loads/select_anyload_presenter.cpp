/*
 * Edits a private copy of an assignment while the user moves through the loads and picks a target;
 * the caller fetches it with Result. The loads are held by reference and must outlive the
 * presenter. OnRowChanged should run once with opening set before the user's moves, because that
 * call records the row against which later ones are compared.
 */
#include "common/ui/dialogs/loads/select_anyload_presenter.h"

#include <algorithm>

#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/anyload_words.h"
#include "common/ui/dialogs/loads/list_rules.h"

namespace load_dialogs {

SelectAnyloadPresenter::SelectAnyloadPresenter(const std::vector<CAnyloadInfo>& loads, int mode, int direction,
                                               int caseIndex, const CAssignAnyloadInfo& assignment, int abutmentWords)
    : loads_(loads),
      mode_(mode),
      direction_(direction),
      caseIndex_(caseIndex),
      abutmentWords_(abutmentWords),
      assignment_(assignment) {
    // In the other modes selection_ stays -1 although assignment_ already carries the target it
    // was given.
    if (mode_ == kModify) selection_ = assignment_.m_nTarget;
}

std::string SelectAnyloadPresenter::Caption() const {
    std::string caption = ModeCaption("任意荷重の割当", mode_);
    caption += "[";
    caption += GetDirectionName(direction_, 1);
    caption += "] 第" + std::to_string(caseIndex_ + 1) + "ｹｰｽ]";
    return caption;
}

std::vector<std::string> SelectAnyloadPresenter::TargetItems() const {
    std::vector<std::string> items;
    for (int target = 0; target < 4; ++target) items.emplace_back(GetAnyloadTargetName(target, abutmentWords_));
    return items;
}

void SelectAnyloadPresenter::SelectTarget(int index) {
    // An index of -1, meaning no selection, is ignored too, so a target once set cannot be cleared
    // here.
    if (index < 0 || index > 3) return;
    selection_ = index;
    assignment_.m_nTarget = index;
}

editgrid::Layout SelectAnyloadPresenter::BuildLayout() const {
    editgrid::Layout layout;
    layout.cols = 2;
    // The abutment shows five rows of loads at least.
    layout.rows = (abutmentWords_ != 0 ? std::max(CountOfLoads(), 5) : CountOfLoads()) + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {300, 3000};
    AddCell(layout, 0, 0, "No.");
    AddCell(layout, 0, 1, "荷重名");
    // Only real loads get cells: an abutment with two loads has six rows, of which the last three
    // stay blank and count as off the loads in OnRowChanged.
    for (int i = 0; i < CountOfLoads(); ++i) {
        AddCell(layout, i + 1, 0, std::to_string(i + 1));
        AddCell(layout, i + 1, 1, loads_[static_cast<std::size_t>(i)].m_strName, editgrid::kLeft);
    }
    if (CountOfLoads() > 0) {
        const int number = assignment_.m_nLoadNumber;
        // The load number counts from 0, so number 2 makes row 3 current.
        layout.currentRow = number >= 0 && number < CountOfLoads() ? number + 1 : 1;
        layout.currentCol = 1;
    }
    return layout;
}

void SelectAnyloadPresenter::OnRowChanged(int row, bool opening) {
    const int index = row - 1;
    // Must be worked out before lastRow_ is overwritten, or no call would ever count as a move.
    const bool moved = !opening && row != lastRow_;
    lastRow_ = row;
    // Off the loads only the description is cleared; the assignment keeps its last load. Since
    // lastRow_ has changed, going back to that load counts as a move and replaces a target picked
    // by hand with the load's own.
    if (index < 0 || index >= CountOfLoads()) {
        description_.clear();
        return;
    }
    const CAnyloadInfo& load = loads_[static_cast<std::size_t>(index)];
    description_ = AnyloadDescription(load, abutmentWords_);
    // Written at opening as well, so a number that was out of range becomes that of the row passed
    // in.
    assignment_.m_nLoadNumber = index;
    if (moved) {
        assignment_.m_nTarget = load.m_nTarget;
        selection_ = load.m_nTarget;
    }
}

}  // namespace load_dialogs
