/*
 * Lists the pile reactions of one direction's load cases in a grid and runs the dialog that shows
 * or edits one row. The opener first fills a page through SetUp, ClearReactionLists, AddCase and
 * AddRecord; Layout and Title then turn those records into cells and a dialog title. RunRowDialog
 * works on a clone and swaps it into the record list only after a confirmed edit, so a cancelled
 * dialog leaves the page as it was. The level-2 flag decides the columns, the cells and the title
 * together.
 */
#include "common/ui/option_sheets/stability/pile_react_presenter.h"

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "platform/core/message_service.h"

#include <algorithm>

namespace {

struct Column {
    const char* head;
    int width;
};
// The position in these tables is the column number that Layout passes to its cell calls, so a
// column added or moved here must be changed there too.
constexpr std::array<Column, 5> kLevel2Cols{{{"No.", 300}, {"地震動ﾀｲﾌﾟ", 1200}, {"慣性力", 1000}, {"浮力", 1000},
                                             {"土質常数低減", 700}}};
constexpr std::array<Column, 4> kLevel1Cols{{{"No.", 300}, {"慣性力", 700}, {"浮力", 500}, {"荷重ケース名", 2250}}};

}  // namespace

CPileReactRoot* PileReactPagePresenter::StabilityResultReacts(CForceTableRoot& record) {
    auto* result = dynamic_cast<CTarvoSafetyBase*>(&record);
    return result != nullptr ? result->GetPileReactRoot() : nullptr;
}

CPileReactRoot* PileReactPagePresenter::AnyLevelReacts(CForceTableRoot& record) {
    // The level-2 type is tried first, and once it matches its answer is final, even a null one.
    // Other records fall through to the stability cast, which gives null for a foreign type.
    if (auto* level2 = dynamic_cast<CTarvoSafetyLV2Base*>(&record)) return level2->GetPileReactRoot();
    return StabilityResultReacts(record);
}

PileReactPagePresenter::PileReactPagePresenter(int direction, const PileReactPageTable& table)
    : table_(&table), direction_(direction) {}

void PileReactPagePresenter::SetUp(std::int32_t level2, std::int32_t direction, std::int32_t editMode,
                                   std::int32_t pileHeadOption, std::int32_t sameRowOption) {
    level2_ = level2;
    direction_ = direction;
    editMode_ = editMode;
    pileHeadOption_ = pileHeadOption;
    sameRowOption_ = sameRowOption;
}

void PileReactPagePresenter::ClearReactionLists(bool withCases) {
    records_.clear();
    // Only pointers are dropped here, since the page does not own the cases. Without this step the
    // old cases stay and name the records added next.
    if (withCases) cases_.clear();
    changed_ = false;
}

std::string PileReactPagePresenter::ButtonCaption() const { return editMode_ != 0 ? table_->editCaption : table_->lookCaption; }

std::string PileReactPagePresenter::CaseName(const CForceTableRoot& record) const {
    const int index = record.GetCaseIndex();
    // A record finds its case by position, so AddCase must be called in case-index order. With
    // three cases, index 3 or -1 gives an empty name instead of a bad access.
    if (index < 0 || index >= static_cast<int>(cases_.size()) || cases_[static_cast<std::size_t>(index)] == nullptr)
        return {};
    return cases_[static_cast<std::size_t>(index)]->m_strName;
}

editgrid::StyledLayout PileReactPagePresenter::Layout(int currentRow) const {
    editgrid::StyledLayout layout;
    const int count = RecordCount();
    // The extra row is the heading. Two records with a minimum of 4 give max(2, 4) + 1 = 5 rows;
    // no records and a minimum of 0 leave the heading alone.
    layout.rows = std::max(count, table_->minimumDataRows) + 1;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    // Generic because the two column tables are arrays of different sizes and thus different
    // types.
    auto heads = [&](const auto& cols) {
        layout.cols = static_cast<int>(cols.size());
        for (int col = 0; col < layout.cols; ++col) {
            layout.colWidths.push_back(cols[static_cast<std::size_t>(col)].width);
            layout.cells.push_back({0, col, cols[static_cast<std::size_t>(col)].head, editgrid::kCentre});
        }
    };
    if (level2_ != 0) heads(kLevel2Cols);
    else heads(kLevel1Cols);
    // Grid row n shows record n - 1. The loop stops at the record count, so padding rows get no
    // cells.
    for (int row = 1; row <= count; ++row) {
        const CForceTableRoot& r = Record(row - 1);
        auto cell = [&](int col, const std::string& text, int align = editgrid::kCentre) {
            layout.cells.push_back({row, col, text, align});
        };
        cell(0, std::to_string(row));
        if (level2_ != 0) {
            cell(1, GetSeismicTypeName(r.GetGroundMotionType(), 0));
            cell(2, GetSideWord(direction_ != 0 ? 1 : 0, r.GetInertiaDirection(), 1));
            cell(3, GetConsiderName(r.GetBuoyancy(), 0));
            cell(4, GetReduceName(r.GetSoilConstantCase(), 1));
        } else {
            cell(1, GetInertiaDirectionMark(r.GetInertiaDirection(), true));
            cell(2, GetConsiderName(r.GetBuoyancy(), 0));
            cell(3, CaseName(r), editgrid::kLeft);
        }
    }
    if (layout.rows > 1) {
        // A row past the records falls back to 1: with two records, row 4 becomes 1. With padding
        // rows only, row 1 is still current, and RunRowDialog refuses it.
        layout.currentRow = currentRow >= 1 && currentRow <= count ? currentRow : 1;
        layout.currentCol = 1;
    }
    return layout;
}

std::string PileReactPagePresenter::Title(int index) const {
    // Record checks its index and throws when it is out of range; RunRowDialog gets here only
    // after its own range check.
    const CForceTableRoot& r = Record(index);
    if (level2_ != 0) {
        return std::string("[") + GetSeismicTypeName(r.GetGroundMotionType(), 0) + "][慣性力:" +
               GetSideWord(direction_ != 0 ? 1 : 0, r.GetInertiaDirection(), 1) + "][浮力" +
               GetConsiderName(r.GetBuoyancy(), 0) + "][土質" + GetReduceName(r.GetSoilConstantCase(), 1) + "]";
    }
    return "[慣性力:" + GetInertiaDirectionMark(r.GetInertiaDirection(), true) + "][浮力:" +
           GetConsiderName(r.GetBuoyancy(), 0) + "] " + CaseName(r);
}

PileReactPagePresenter::RowOutcome PileReactPagePresenter::RunRowDialog(int gridRow, const RowDialog& open) {
    const int index = gridRow - 1;
    // A heading, padding or missing row leaves this null, which ends in the same refusal as a
    // record without reactions.
    std::unique_ptr<CForceTableRoot> local =
        index >= 0 && index < RecordCount() ? records_[static_cast<std::size_t>(index)]->Clone() : nullptr;
    CPileReactRoot* reacts = local != nullptr ? reactsOf_(*local) : nullptr;
    if (reacts == nullptr) {
        platform::ShowMessage(kBadRowMessage, platform::MessageIcon::None);
        return RowOutcome::Refused;
    }
    const bool sameRow = sameRowOption_ != 0;
    PileReactRowBlock block;
    block.direction = direction_;
    block.editMode = editMode_;
    block.pileHeadOption = pileHeadOption_;
    block.reacts.CopyFrom(*reacts);
    block.title = Title(index);
    // An empty callback counts as not confirmed. The same-row option picks class name and template
    // together, so the two always match.
    const bool ok = open && open(sameRow ? k697 : k698, sameRow ? table_->rowsTemplate : table_->pilesTemplate, block);
    // In look mode even OK ends here, before anything is written back.
    if (!ok || editMode_ == 0) return RowOutcome::Looked;
    // Must come before the copy back, or the clone would keep the unequal piles of a row.
    if (sameRow) block.reacts.FillRowsWithFirst();
    reacts->CopyFrom(block.reacts);
    // The old record is destroyed here, so a reference taken earlier from Record for this index is
    // no longer valid.
    records_[static_cast<std::size_t>(index)] = std::move(local);
    changed_ = true;
    return RowOutcome::Edited;
}

PileReactSheetPresenter::PileReactSheetPresenter(const PileReactPageTable& table)
    : pages_{PileReactPagePresenter(0, table), PileReactPagePresenter(1, table)} {
    // Added in array order, so the tab number equals the direction.
    for (PileReactPagePresenter& page : pages_) sheet_.AddPage(page);
}

std::string PileReactSheetPresenter::TabCaption(int direction) { return GetDirectionName(direction != 0 ? 1 : 0, 1); }
