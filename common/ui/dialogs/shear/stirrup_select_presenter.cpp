/*
 * Offers a design's candidates as a grid and has the design turn the current one into the chosen
 * arrangement. Prepare fills the candidate list and must succeed before Open; without a design
 * both counts are 0 and no cell holds a candidate. Grid rows are bars and columns spacings, each
 * shifted by one for the headers, whereas the candidate list is indexed spacing first. An accepted
 * angle goes to the design, which recounts the same list, and ApplyCurrent hands it the current
 * pair of indices.
 */
#include "common/ui/dialogs/shear/stirrup_select_presenter.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_base.h"

#include <algorithm>
#include <string>

StirrupSelectPresenter::StirrupSelectPresenter(const StirrupSelectLayout& layout) : layout_(layout) {
    fields::FieldSpec angle;
    angle.id = layout_.angle;
    angle.range = {0.0, 90.0, fields::kLowerOpen | fields::kUpperClosed};
    angle.family = fields::RangeFamily::B;
    angle.format = kAngleFormat;
    fields_.AddField(angle, angle_);
    fields_.SetOnAccepted([this](int id) { OnAccepted(id); });
}

int StirrupSelectPresenter::Prepare(CRcShearArrangeDesign& design, std::int32_t unitSystem) {
    unitSystem_ = unitSystem;
    // Dropped before the attempt, so that a failed Prepare leaves no design from an earlier run
    // behind.
    design_ = nullptr;
    const int prepared = design.PrepareCandidates(candidates_);
    if (prepared == 0) return 0;
    design_ = &design;
    bars_ = design.m_pMember != nullptr ? GradeBars(design.m_pMember->m_material.m_strSteelGrade)
                                        : std::vector<GradeBar>{};
    return prepared;
}

std::string StirrupSelectPresenter::AreaFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.3f"; }
std::string StirrupSelectPresenter::SpacingFormat() const {
    return unitSystem_ == 1 ? "%10.1f mm" : "%10.2f cm";
}

std::string StirrupSelectPresenter::AreaUnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(5); }

void StirrupSelectPresenter::Open() {
    angle_ = design_ != nullptr ? design_->m_data.m_dTheta : 90.0;
    angleShownLast_ = angle_;
    spacing_ = 0;
    bar_ = 0;
    fields_.Open();
}

bool StirrupSelectPresenter::ShowsWidthNote() const {
    const CRcShearStArrInfo* arrangement = design_ != nullptr ? design_->m_data.m_pArrangement : nullptr;
    const CRcBase* section = arrangement != nullptr ? arrangement->GetSection() : nullptr;
    return section != nullptr && (section->GetShapeKind() == 0 || section->GetShapeKind() == 1);
}

std::string StirrupSelectPresenter::WidthNote() const {
    if (!ShowsWidthNote()) return std::string();
    return "部材幅 : " + FormatNumberTrimmed(SpacingFormat().c_str(), design_->m_data.m_pArrangement->GetSection()->GetWidth());
}

bool StirrupSelectPresenter::HasMinimumBar() const {
    return design_ != nullptr && !design_->m_data.m_strStirrupBar.empty();
}

std::string StirrupSelectPresenter::MinimumBarText() const {
    return HasMinimumBar() ? design_->m_data.m_strStirrupBar : std::string("-");
}

bool StirrupSelectPresenter::HasMaximumSpacing() const {
    return design_ != nullptr && design_->m_data.m_dSpacingLimit > 0.0;
}

std::string StirrupSelectPresenter::MaximumSpacingText() const {
    return HasMaximumSpacing() ? FormatNumberTrimmed(SpacingFormat().c_str(), design_->m_data.m_dSpacingLimit)
                               : std::string();
}

int StirrupSelectPresenter::BarCount() const { return design_ != nullptr ? design_->m_nBarCount : 0; }
int StirrupSelectPresenter::SpacingCount() const { return design_ != nullptr ? design_->m_nSpacingCount : 0; }
// The grid has at least 11 rows and 6 columns: 8 bars need 9 rows with the header but get 11,
// while 12 bars get 13. The surplus cells stay blank.
int StirrupSelectPresenter::GridRows() const { return std::max(11, BarCount() + 1); }
int StirrupSelectPresenter::GridCols() const { return std::max(6, SpacingCount() + 1); }

const CRcShearCandidate* StirrupSelectPresenter::Candidate(int spacing, int bar) const {
    if (spacing < 0 || bar < 0 || spacing >= SpacingCount() || bar >= BarCount()) return nullptr;
    // Null also when the entry is not a CRcShearCandidate, so callers have to test the result even
    // for indices in range.
    return dynamic_cast<const CRcShearCandidate*>(candidates_.GetAt2(spacing, bar));
}

// Tests the first spacing only; IsCandidateCell checks the cells of the other columns one by one.
// With 8 bars in the design but 6 in the grade's list the answer is at most 6, and ShowsLimits is
// false. The bound by bars_ is also what lets RowHeader index it without a test.
int StirrupSelectPresenter::FilledRows() const {
    int rows = 0;
    while (rows < BarCount() && rows < static_cast<int>(bars_.size()) && Candidate(0, rows) != nullptr) ++rows;
    return rows;
}

std::string StirrupSelectPresenter::ColumnHeader(int col) const {
    if (col == 0) return "間隔";
    if (col < 1 || col > SpacingCount()) return std::string();
    // design_ is not null here: without one SpacingCount is 0, and a col from 1 up has already
    // returned.
    return FormatNumberTrimmed(SpacingFormat().c_str(), design_->m_dSpacings[static_cast<std::size_t>(col - 1)]);
}

std::string StirrupSelectPresenter::RowHeader(int row) const {
    if (row < 1 || row > FilledRows()) return std::string();
    return bars_[static_cast<std::size_t>(row - 1)].name;
}

bool StirrupSelectPresenter::IsCandidateCell(int row, int col) const {
    return row >= 1 && row <= FilledRows() && col >= 1 && col <= SpacingCount() &&
           Candidate(col - 1, row - 1) != nullptr;
}

std::string StirrupSelectPresenter::CellText(int row, int col) const {
    if (!IsCandidateCell(row, col)) return std::string();
    return std::to_string(Candidate(col - 1, row - 1)->m_nBars) + " 本";
}

bool StirrupSelectPresenter::CellIsRed(int row, int col) const {
    if (!IsCandidateCell(row, col)) return false;
    // The design's indices start at 0, the grid's candidates at 1: with m_nCurrentBar 2 and
    // m_nCurrentSpacing 3, rows 1 and 2 and the columns from 5 on are red, while row 3 and column
    // 4 lie at the limits and are not.
    return row - 1 < design_->m_nCurrentBar || col - 1 > design_->m_nCurrentSpacing;
}

bool StirrupSelectPresenter::SelectCell(int row, int col) {
    if (row - 1 < 0 || row - 1 >= BarCount() || col - 1 < 0 || col - 1 >= SpacingCount()) return false;
    bar_ = row - 1;
    spacing_ = col - 1;
    return true;
}

std::string StirrupSelectPresenter::AwnText() const {
    const CRcShearCandidate* c = Candidate(spacing_, bar_);
    return c != nullptr ? FormatNumber(AreaFormat().c_str(), c->m_dAreaByForce) : std::string();
}

std::string StirrupSelectPresenter::AwminText() const {
    const CRcShearCandidate* c = Candidate(spacing_, bar_);
    return c != nullptr ? FormatNumber(AreaFormat().c_str(), c->m_dMinimumArea) : std::string();
}

std::string StirrupSelectPresenter::AwText() const {
    const CRcShearCandidate* c = Candidate(spacing_, bar_);
    return c != nullptr ? FormatNumber(AreaFormat().c_str(), c->m_dProvidedArea) : std::string();
}

void StirrupSelectPresenter::OnAccepted(int id) {
    if (id != layout_.angle || design_ == nullptr || angle_ == angleShownLast_) return;
    // The design has to hold the new angle before the recount, which is handed only the list.
    design_->m_data.m_dTheta = angle_;
    design_->CalcCandidateCounts(candidates_);
    angleShownLast_ = angle_;
    if (recounted_) recounted_();
}

bool StirrupSelectPresenter::ApplyCurrent() {
    // Has to come first: a pending angle accepted here recounts the candidates through OnAccepted,
    // so the arrangement is made from the counts for the new angle.
    if (!fields_.OnOk()) return false;
    if (design_ == nullptr) return false;
    return design_->ApplyCandidate(candidates_, spacing_, bar_) != 0;
}
