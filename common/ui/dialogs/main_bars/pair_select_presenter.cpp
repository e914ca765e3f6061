/*
 * Holds one chosen candidate per face and the area texts of the side that reported last. Open
 * resets both choices and sends cell (1, 1) of side 0 through OnCellChanged, the same path later
 * grid notices take. That method records a choice only when CandidateAt finds an entry, and
 * BuildLayout turns the stored choice back into the current cell.
 */
#include "common/ui/dialogs/main_bars/pair_select_presenter.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/ui/dialogs/main_bars/candidate_grid.h"
#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"

namespace mainbars {

void PairSelectPresenter::Open(CRcArrangeDesign* design, int unitSystem) {
    design_ = design;
    formats_ = UnitFormats::Of(unitSystem);
    pitches_ = design != nullptr && design->m_nPitchPriority == 1;
    chosen_ = {};
    active_ = 0;
    // Must be set before the OnCellChanged call below, which returns at once while the flag is
    // false and would leave the area texts empty.
    ready_ = true;
    as_.clear();
    asn_.clear();
    OnCellChanged(0, 1, 1);
}

editgrid::StyledLayout PairSelectPresenter::BuildLayout(int side) const {
    editgrid::StyledLayout layout;
    if (design_ != nullptr) layout = CandidateGrid(*design_, side, pitches_, kMinBarRows);
    layout.currentRow = Chosen(side).bar + 1;
    layout.currentCol = Chosen(side).group + 1;
    return layout;
}

const char* PairSelectPresenter::ToggleCaption() const {
    return pitches_ ? RebarSelectPresenter::kShowsPitches : RebarSelectPresenter::kShowsCounts;
}

bool PairSelectPresenter::IsCandidateCell(int side, int row, int col) const {
    return design_ != nullptr && CandidateAt(*design_, side, row, col) != nullptr;
}

bool PairSelectPresenter::OnCellChanged(int side, int row, int col) {
    if (!ready_ || design_ == nullptr) return false;
    const bool switched = side != active_;
    active_ = side;
    const CRcNeedAsRecord* entry = CandidateAt(*design_, side, row, col);
    if (entry == nullptr) return switched;
    // Row 0 and column 0 are headings, so cell (3, 2) is stored as bar 2, group 1.
    chosen_[static_cast<std::size_t>(side)] = {row - 1, col - 1};
    as_ = FormatNumber(formats_.area, entry->m_dProvidedArea);
    asn_ = FormatNumber(formats_.area, entry->m_needAs.m_dAsRequired);
    return switched;
}

std::string PairSelectPresenter::SideLabel(int side) const {
    return design_ != nullptr ? "[" + FaceName(*design_, side) + "側鉄筋]" : std::string();
}

}  // namespace mainbars
