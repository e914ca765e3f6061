/*
 * Turns the reactions of one load case into a grid and takes edited cells back into the same
 * block. PileOf is the link between the two: it maps a grid line to a pile row and an index within
 * it, and layout, edit permission and validation all go through it. A validated edit reads the
 * reaction into a local copy, changes one component and writes the copy back. If Enter ended the
 * edit, the next cell is left in move_ for TakeMove to hand out once.
 */
#include "common/ui/dialogs/piles/pile_react_row_presenter.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/range_check.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdio>

namespace piles {

namespace {
constexpr int kForceUnit = 17;
constexpr int kMomentUnit = 37;

std::string Heading(const char* symbol, const std::string& unit) { return std::string(symbol) + "(" + unit + ")"; }
}  // namespace

PileReactRowPresenter::PileReactRowPresenter(Kind kind, PileReactRowBlock& block, std::int32_t unitSystem,
                                             const PileReactRowTable& table)
    : kind_(kind), table_(&table), block_(block), format_(unitSystem != 0 ? "%10.1f" : "%10.2f"), unitSystem_(unitSystem) {}

std::string PileReactRowPresenter::DirectionText() const { return GetDirectionName(block_.direction != 0 ? 1 : 0, 1); }

std::string PileReactRowPresenter::CancelCaption() const { return IsEditable() ? "キャンセル" : "閉じる"; }

int PileReactRowPresenter::BitmapId() const {
    // The two kinds number their pictures in opposite order: a non-zero direction takes the higher
    // id for 697 but the lower one for 698.
    if (kind_ == Kind::PerRow697) return block_.direction != 0 ? 292 : 290;
    return block_.direction != 0 ? 299 : 300;
}

int PileReactRowPresenter::Lines() const {
    const int rows = block_.reacts.GetRowCount();
    if (kind_ == Kind::PerRow697) return rows;
    int piles = 0;
    for (int r = 0; r < rows; ++r) piles += block_.reacts.GetReactCount(r);
    return piles;
}

int PileReactRowPresenter::GridLines() const {
    // The table's least count only pads. With a minimum of 5, three rows of data give 5 lines and
    // seven give 7; a minimum of 0 leaves the data count as it is.
    return std::max(Lines(), kind_ == Kind::PerRow697 ? table_->leastRowLines : table_->leastPileLines);
}

bool PileReactRowPresenter::PileOf(int line, int& row, int& index) const {
    if (line < 1) return false;
    if (kind_ == Kind::PerRow697) {
        row = line - 1;
        index = 0;
        // A row without piles has no first pile to read or write, so its line counts as having no
        // data although Lines() includes it.
        return row < block_.reacts.GetRowCount() && block_.reacts.GetReactCount(row) > 0;
    }
    int first = 1;
    for (int r = 0; r < block_.reacts.GetRowCount(); ++r) {
        const int count = block_.reacts.GetReactCount(r);
        if (line < first + count) {
            row = r;
            index = line - first;
            return true;
        }
        first += count;
    }
    return false;
}

std::string PileReactRowPresenter::CellText(double value) const { return FormatNumberTrimmed(format_.c_str(), value); }

double& PileReactRowPresenter::Component(CPileReactInfo& react, int component) {
    if (component == 1) return react.m_dH;
    if (component == 2) return react.m_dM;
    // Any component other than 1 or 2 falls through to R, so callers must pass the column's offset
    // from the first entry column.
    return react.m_dR;
}

editgrid::Layout PileReactRowPresenter::BuildLayout() const {
    CUnitLabel units(unitSystem_, 1);
    const std::string force = units.GetText(kForceUnit);
    const std::string moment = units.GetText(kMomentUnit);
    const int first = FirstEntryColumn();
    editgrid::Layout layout;
    // One more than the data and padding lines, for the heading. Padding lines get no cells below,
    // since the loop stops at Lines().
    layout.rows = GridLines() + 1;
    layout.cols = first + 3;
    layout.fixedRows = 1;
    layout.fixedCols = first;
    const int width = kind_ == Kind::PerRow697 ? 1200 : 1000;
    layout.colWidths = kind_ == Kind::PerRow697 ? std::vector<int>{600, width, width, width}
                                                : std::vector<int>{600, 600, width, width, width};
    auto cell = [&layout](int row, int col, std::string text, int align) {
        layout.cells.push_back({row, col, std::move(text), align});
    };
    if (kind_ == Kind::PerRow697) {
        cell(0, 0, "列", editgrid::kCentre);
    } else {
        cell(0, 0, "列(N)", editgrid::kCentre);
        cell(0, 1, "列(M)", editgrid::kCentre);
    }
    cell(0, first, Heading("Ｒ", force), editgrid::kCentre);
    cell(0, first + 1, Heading("Ｈ", force), editgrid::kCentre);
    cell(0, first + 2, Heading("Ｍ", moment), editgrid::kCentre);
    for (int line = 1; line <= Lines(); ++line) {
        int row = 0, index = 0;
        // Skipping the line keeps GetReact from being asked for a pile that does not exist.
        if (!PileOf(line, row, index)) continue;
        if (kind_ == Kind::PerRow697) {
            cell(line, 0, std::to_string(line), editgrid::kCentre);
        } else {
            cell(line, 0, std::to_string(row + 1) + " 列", editgrid::kCentre);
            cell(line, 1, std::to_string(index + 1) + " 列", editgrid::kCentre);
        }
        CPileReactInfo react;
        block_.reacts.GetReact(row, index, react);
        cell(line, first, CellText(react.m_dR), editgrid::kRight);
        // R is shown in any case; H and M give way to a dash when the pile-head option is off,
        // matching LastEntryColumn, which then equals the first entry column.
        for (int c = 1; c < 3; ++c) {
            if (ShowsHAndM())
                cell(line, first + c, CellText(Component(react, c)), editgrid::kRight);
            else
                cell(line, first + c, "-", editgrid::kCentre);
        }
    }
    layout.currentRow = 1;
    layout.currentCol = first;
    return layout;
}

bool PileReactRowPresenter::CanEdit(int row, int col) const {
    int pileRow = 0, index = 0;
    return IsEditable() && row >= 1 && row <= Lines() && col >= FirstEntryColumn() && col <= LastEntryColumn() &&
           PileOf(row, pileRow, index);
}

void PileReactRowPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    int row = 0, index = 0;
    // The Enter flag is consumed before any exit, so a refused or dropped edit cannot make a later
    // one move the current cell.
    const bool enter = enterPressed_;
    enterPressed_ = false;
    move_.reset();
    if (!CanEdit(edit.row, edit.col) || !PileOf(edit.row, row, index)) return;
    CPileReactInfo react;
    block_.reacts.GetReact(row, index, react);
    // A reference into the local copy, not into the block: a refused value leaves the block
    // untouched, and an accepted one needs SetReact below to take effect.
    double& stored = Component(react, edit.col - FirstEntryColumn());
    const double value = fields::ReadNumberText(edit.text);
    if (value != stored) {
        const fields::Range range{-kLimit, kLimit, fields::kBothClosed};
        if (editgrid::FocusSkipsCheck(focus)) {
            // Nothing may be asked now: a value within the bounds is kept, any other dropped.
            if (!fields::InRange(value, range)) {
                edit.text = CellText(stored);
                return;
            }
        } else if (!fields::InRange(value, range)) {
            platform::ShowMessage(fields::RangeMessageB(range, format_), platform::MessageIcon::Warning);
            // Cancelling refuses the end of the edit; the typed text is left as it is for
            // correction.
            edit.cancel = true;
            return;
        } else {
            GridLogic::Fields().SetModified(true);
        }
        stored = value;
        block_.reacts.SetReact(row, index, react);
    }
    // The cell is rewritten in the grid's format even when the number is unchanged, so the text
    // shown follows the stored value.
    edit.text = CellText(stored);
    if (enter) move_ = NextCell(edit.row, edit.col);
}

std::optional<std::pair<int, int>> PileReactRowPresenter::TakeMove() {
    auto move = move_;
    move_.reset();
    return move;
}

std::pair<int, int> PileReactRowPresenter::NextCell(int row, int col) const {
    // With H and M shown in 697 the entry columns are 1 to 3, so (2, 3) leads to (3, 1). With them
    // hidden, first and last are both column 1 and Enter runs straight down.
    if (col < LastEntryColumn()) return {row, col + 1};
    if (row < Lines()) return {row + 1, FirstEntryColumn()};
    return {row, col};
}

}  // namespace piles
