/*
 * Works out from a column and an edition index what the bending result page shows and which result
 * sheet a section opens. CopyIn stores a bare pointer, so the column must outlive the presenter's
 * use; with a null column the count is 0 and the queries fall back to empty answers. Section
 * numbers r start at 0, one less than the grid row, and Section does the range check that the
 * result queries rely on.
 */
#include "pier/ui/results/column/column_moment_result.h"

#include "common/ui/fields/field_text.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"

namespace pier {

void ColumnMomentResultPresenter::CopyIn(const CPierColumnInfo* column, int edition) {
    column_ = column;
    edition_ = edition;
}

int ColumnMomentResultPresenter::SectionCount() const { return column_ != nullptr ? column_->GetCheckSectionCount(1) : 0; }

// Gives null for any r outside the sections, so callers may pass the -1 that stands for the
// heading row.
CColumnMomentRoot* ColumnMomentResultPresenter::Section(int r) const {
    if (column_ == nullptr || r < 0 || r >= SectionCount()) return nullptr;
    return column_->GetSection(r, 1);
}

int ColumnMomentResultPresenter::MemberType() const { return column_ != nullptr ? column_->m_member.m_nMinRebarRange : 0; }

// One row per section below the heading. A section reaches from its own start height to that of
// the next: starts at 0, 4 and 9 m give base to 4.000 m, 4.000 m to 9.000 m, and 9.000 m to the
// underside of the beam.
editgrid::StyledLayout ColumnMomentResultPresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    const int n = SectionCount();
    layout.cols = 3;
    layout.rows = n + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths = {600, 2000, 600};
    layout.cells.push_back({0, 0, "断面", editgrid::kCentre});
    layout.cells.push_back({0, 1, "範囲", editgrid::kCentre});
    layout.cells.push_back({0, 2, "判定", editgrid::kCentre});
    const auto height = [](double h) { return fields::NumberText("%10.3f", h) + " m"; };
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const CColumnMomentRoot* section = column_->GetSection(i, 1);
        // The first section is named as the column base whatever its start height; a section that
        // cannot be read gets the same text.
        std::string range = i == 0 || section == nullptr ? "柱基部" : height(section->GetStartHeight());
        range += " ～ ";
        const CColumnMomentRoot* next = i + 1 < n ? column_->GetSection(i + 1, 1) : nullptr;
        range += next == nullptr ? "梁下端位置" : height(next->GetStartHeight());
        const bool ok = column_->IsSectionOk(i, 1) != 0;
        layout.cells.push_back({row, 0, std::to_string(row), editgrid::kCentre});
        layout.cells.push_back({row, 1, range, editgrid::kCentre});
        layout.cells.push_back({row, 2, ok ? "OK" : "OUT", editgrid::kCentre});
        if (!ok) layout.SetBack(row, 2, kRed);
    }
    // Row 0 is the heading, so the cursor starts on row 1, or on no row when there are no
    // sections.
    layout.currentRow = n > 0 ? 1 : -1;
    layout.currentCol = 1;
    return layout;
}

bool ColumnMomentResultPresenter::ResistingEnabled() const { return column_ != nullptr && column_->IsMomentDone() != 0; }

bool ColumnMomentResultPresenter::HasDirectionResults(int direction, int r) const {
    const CColumnMomentRoot* section = Section(r);
    return section != nullptr && section->GetResultCount(direction) > 0;
}

bool ColumnMomentResultPresenter::ResultsEnabled(int direction, int r) const { return HasDirectionResults(direction, r); }

// The question is put when both directions have results and also when neither has. Without an ask
// function that case gives -1.
int ColumnMomentResultPresenter::ChooseDirection(int r, const std::function<int()>& ask) const {
    if (r < 0 || r >= SectionCount()) return -1;
    const bool d0 = HasDirectionResults(0, r), d1 = HasDirectionResults(1, r);
    if (d0 != d1) return d0 ? 0 : 1;
    return ask ? ask() : -1;
}

// Section 0 counts as a base before anything is looked up. A later one does so only if it is
// marked as hollow and not also as a section change.
bool ColumnMomentResultPresenter::IsBaseSection(int r) const {
    if (r == 0) return true;
    const CColumnMomentRoot* section = Section(r);
    return section != nullptr && section->HasKind(ColumnSectionKind::kHollowSection) &&
           !section->HasKind(ColumnSectionKind::kChangeSection);
}

// Chooses the sheet by three cases: base section, section change from edition 3 on, and section
// change before that. Member type 2 adds a second minimum-rebar page in each. For example, a
// change with type 2 and edition 2 gives kChangeAsminColumn, stress pages {1, 0}, four captions
// and the records {0, 0} and {1, 1}.
BendingSheetPlan ColumnMomentResultPresenter::PlanBendingSheet(bool base, int memberType, int edition) {
    BendingSheetPlan plan;
    const bool both = memberType == 2;
    const bool later = edition >= 3;
    const BendingSheetPlan::Asmin beamRecord{0, 0}, columnRecord{1, 1};
    // A single page reads record 0 for every member type; type 0 changes only its layout, to 1.
    const BendingSheetPlan::Asmin single{0, memberType == 0 ? 1 : 0};
    if (base) {
        plan.kind = both ? BendingSheetPlan::kAsminColumn : BendingSheetPlan::kAsminBeam;
        plan.momentResultKinds = {1};
        if (both) {
            plan.tabs = {{1, kBeamAsminTab}, {2, kColumnAsminTab}};
            plan.asmins = {beamRecord, columnRecord};
        } else {
            plan.asmins = {single};
        }
        return plan;
    }
    // From edition 3 on a section change uses the same kinds of sheet as a base, with one stress
    // page, and differs by the caption of page 0.
    if (later) {
        plan.kind = both ? BendingSheetPlan::kAsminColumn : BendingSheetPlan::kAsminBeam;
        plan.momentResultKinds = {1};
        plan.tabs = {{0, kChangeTab}};
        if (both) {
            plan.tabs.push_back({1, kBeamAsminTab});
            plan.tabs.push_back({2, kColumnAsminTab});
            plan.asmins = {beamRecord, columnRecord};
        } else {
            plan.asmins = {single};
        }
        return plan;
    }
    plan.kind = both ? BendingSheetPlan::kChangeAsminColumn : BendingSheetPlan::kChangeAsminBeam;
    // The order must match the captions in the next line: page 0 shows the result, page 1 the
    // anchorage part.
    plan.momentResultKinds = {1, 0};
    plan.tabs = {{0, kChangeTab}, {1, kAnchorTab}};
    if (both) {
        plan.tabs.push_back({2, kBeamAsminTab});
        plan.tabs.push_back({3, kColumnAsminTab});
        plan.asmins = {beamRecord, columnRecord};
    } else {
        plan.asmins = {single};
    }
    return plan;
}

BendingSheetPlan ColumnMomentResultPresenter::PlanFor(int r) const {
    return PlanBendingSheet(IsBaseSection(r), MemberType(), edition_);
}

bool ColumnMomentResultPresenter::YieldTitle() const {
    // The count is taken with selector 0 here, whereas the section list of this class uses
    // selector 1.
    return column_ != nullptr && edition_ >= 3 && column_->GetCheckSectionCount(0) >= 2;
}

}  // namespace pier
