/*
 * Shows how the anchorage position hx was computed for each face or direction and takes the
 * position the user adopts instead. CopyIn must come first: it keeps a pointer to the change
 * record, loads the adopted value and sets its open range. Grid then builds its rows from a table
 * chosen by edition, and its columns from the faces that are designed separately. OnOk reads the
 * field, derives the height of the section change, refuses one not above the previous change, runs
 * the confirmation and only then writes the adopted position to the record.
 */
#include "pier/ui/dialogs/column/section_change_position_presenter.h"

#include "common/rc/design/section_arrangement.h"
#include "common/report/text/report_text.h"
#include "common/ui/dialogs/anchorage/anchor_position_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_formats.h"
#include "common/ui/fields/field_text.h"
#include "pier/model/column/positions/column_change_info.h"
#include "platform/core/message_service.h"

#include <cstddef>

namespace pier {

namespace {

constexpr const char* kHeightFormat = "%10.3f";
constexpr int kFixedCols = 4;
constexpr int kAdoptedCol = 3;
// Row of the record's value table that holds the computed hx. The grid and SectionChangeHeight
// both read it, so they work from the same figure.
constexpr int kHxSlot = CColumnChangeInfo::kAnchorageRow;

enum class Span { None, Right, Left };  // a label across columns 0 and 1, and how it is aligned

// One grid line: its texts and the record row its numbers come from. The slot is independent of
// the line's place in the grid, so lines can be reordered without touching the record.
struct RowSpec {
    const char* label;
    const char* symbol;
    int slot;  // index into the record's rows
    Span span = Span::None;
    bool moment = false;
};

// Rows 2 onward. The lap row's label is written with the lap factor.
constexpr const char* kLapLabel = "継手長(%sφ)";
// The slots here are shared with the code below: slot 2 (ho') and slot 7 (ho") are what
// SectionChangeHeight takes as the required height.
const RowSpec kOlderRows[] = {
    {"計算上不要となる位置", "ho", 0},
    {"τm<2/3･τa1", "ho1", 1},
    {"hoとho1の内,大きい方", "ho'", 2},
    {kLapLabel, "la", 3},
    {"ho' + la", "", 4, Span::Right},
    {"σs = 1/2･σsaとなる位置", "", 5, Span::Left},
};
const RowSpec kExtendedRows[] = {
    {"τm<2/3･τa2", "ho2", 6},
    {"hoとho2の内,大きい方", "ho\"", 7},
    {"断面変化後の有効高", "d", 8},
    {"ho\" + d + la", "", 9, Span::Right},
};
const RowSpec kHxRow = {"計算から求めた定着位置", "hx", kHxSlot};
// Slots are reused with another meaning from edition 3 on: slot 0 is h here but ho in the older
// table, and slot 8 is D here but d there. The formula line and the hx line read the same slot and
// so show the same number.
const RowSpec kNewerRows[] = {
    {"上部構造慣性力作用位置", "h", 0},
    {"橋脚幅", "D", 8},
    {"段落し位置の降伏曲げﾓｰﾒﾝﾄ", "Myi", 1, Span::None, true},
    {"柱基部の降伏曲げﾓｰﾒﾝﾄ", "MyB", 2, Span::None, true},
    {"H･(1-Myi/(2･MyB)) + D", "", kHxSlot, Span::Right},
    kHxRow,
};

bool IsOlder(int edition) { return edition < 3; }

// Grid and AddValueRows both walk this list, which keeps labels and values on the same lines. The
// hx line is last in each variant, and Grid relies on that when it places the adopted value. With
// the two heading rows the grid has 9 rows for an older edition, 13 with the extended table and 8
// from edition 3.
std::vector<RowSpec> Rows(const SectionChangePositionPresenter::Input& input) {
    std::vector<RowSpec> rows;
    if (!IsOlder(input.edition)) return {std::begin(kNewerRows), std::end(kNewerRows)};
    rows.assign(std::begin(kOlderRows), std::end(kOlderRows));
    if (input.extendedTable) rows.insert(rows.end(), std::begin(kExtendedRows), std::end(kExtendedRows));
    rows.push_back(kHxRow);
    return rows;
}

}  // namespace

SectionChangePositionPresenter::SectionChangePositionPresenter() {
    fields_.AddField({kIdPosition, {0.0, 0.0, fields::kBothOpen}, fields::RangeFamily::A, kHeightFormat}, adopted_);
}

// The record is not owned and must outlive the presenter's use of it, since Grid reads it and OnOk
// writes to it.
void SectionChangePositionPresenter::CopyIn(const Input& input, CColumnChangeInfo& record) {
    input_ = input;
    record_ = &record;
    adopted_ = record.m_dValue1;
    backToRebar_ = false;
    // The conditional applies to the whole test: only an older edition with rule 1 starts from the
    // previous change plus its offset. For example, 2.0 and 0.5 give a lower bound of 2.5;
    // otherwise the previous anchorage position is the bound.
    lower_ = IsOlder(input.edition) && input.positionRule == 1 ? input.previousPosition + input.previousOffset
                                                               : input.previousAnchorage;
    fields_.SetFieldRange(kIdPosition, {lower_, input.beamBottom, fields::kBothOpen});
}

std::string SectionChangePositionPresenter::RemainingDistanceText() const {
    return fields::NumberText(kHeightFormat, input_.beamBottom - adopted_);
}

// ---- the grid ----

std::vector<SectionChangePositionPresenter::Column> SectionChangePositionPresenter::ValueColumns() const {
    // Faces 0 and 1 form one direction, 2 and 3 the other. A merged pair shows the values of its
    // first face, so the column index must not be taken for the face index: with the first pair
    // merged, the second value column is face 2.
    if (!input_.fourFaces) return {{0, "橋軸方向"}, {2, "直角方向"}};
    std::vector<Column> columns;
    if (input_.startEndMerged)
        columns.push_back({0, "橋軸方向"});
    else
        columns.insert(columns.end(), {{0, "終点側"}, {1, "起点側"}});
    if (input_.leftRightMerged)
        columns.push_back({2, "直角方向"});
    else
        columns.insert(columns.end(), {{2, "左側"}, {3, "右側"}});
    return columns;
}

// Needs a record, which Grid checks before calling.
void SectionChangePositionPresenter::AddValueRows(editgrid::StyledLayout& grid, int col, int face) const {
    const auto f = static_cast<std::size_t>(face);
    const bool unchanged = record_->m_nChangeType[f] == 0;
    grid.cells.push_back({1, col, BarJointTypeName(record_->m_nChangeType[f], 0), editgrid::kCentre});
    const std::string momentFormat = input_.unitSystem == 1 ? "%20.1f" : "%20.2f";
    int row = 2;
    for (const RowSpec& setup : Rows(input_)) {
        // Joint type 0 on a face means there is nothing computed to show, so its lines get a dash.
        // The row still advances to keep the column in step with the labels.
        if (unchanged) {
            grid.cells.push_back({row++, col, "-", editgrid::kCentre});
            continue;
        }
        const double value = record_->m_dValues[static_cast<std::size_t>(setup.slot)][f];
        grid.cells.push_back(
            {row++, col, fields::NumberText(setup.moment ? momentFormat : kHeightFormat, value), editgrid::kRight});
    }
}

editgrid::StyledLayout SectionChangePositionPresenter::Grid() const {
    editgrid::StyledLayout grid;
    if (record_ == nullptr) return grid;
    const std::vector<RowSpec> rows = Rows(input_);
    const std::vector<Column> columns = ValueColumns();
    grid.rows = 2 + static_cast<int>(rows.size());
    grid.cols = kFixedCols + static_cast<int>(columns.size());
    grid.fixedRows = 1;
    grid.fixedCols = kFixedCols;
    grid.colWidths = {2350, 500, 650, 1000};
    grid.colWidths.resize(static_cast<std::size_t>(grid.cols), 1000);
    grid.mergeRows = {0, 1};
    // The same text goes into columns 0 to 2 because rows 0 and 1 are listed in mergeRows.
    // Spanning labels further down are likewise written to both columns 0 and 1, and their row is
    // added to the list.
    for (int c = 0; c < 3; ++c) {
        grid.cells.push_back({0, c, "計算位置", editgrid::kCentre});
        grid.cells.push_back({1, c, "断面変化タイプ", editgrid::kCentre});
    }
    grid.cells.push_back({0, kAdoptedCol, "採用値", editgrid::kCentre});
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int col = kFixedCols + static_cast<int>(i);
        grid.cells.push_back({0, col, columns[i].header, editgrid::kCentre});
        AddValueRows(grid, col, columns[i].face);
    }
    const std::string momentUnit = input_.unitSystem == 1 ? "kN･m" : "tf･m";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowSpec& setup = rows[i];
        const int row = 2 + static_cast<int>(i);
        std::string label = setup.label;
        // The lap line is recognised by its text, so the table entry must stay the kLapLabel
        // constant; any other wording would skip the formatting.
        if (label == kLapLabel) label = report::FormatText(kLapLabel, fields::NumberText("%10.1f", input_.lapFactor).c_str());
        if (setup.span == Span::None) {
            grid.cells.push_back({row, 0, label, editgrid::kLeft});
            grid.cells.push_back({row, 1, setup.symbol, editgrid::kCentre});
        } else {
            const int align = setup.span == Span::Right ? editgrid::kRight : editgrid::kLeft;
            grid.cells.push_back({row, 0, label, align});
            grid.cells.push_back({row, 1, label, align});
            grid.mergeRows.push_back(row);
        }
        grid.cells.push_back({row, 2, setup.moment ? momentUnit : "m", editgrid::kCentre});
    }
    // The last row is the hx line, where the adopted position belongs. The adopted ho goes to row
    // 2 for older editions only, as that row is h from edition 3.
    const int last = grid.rows - 1;
    if (IsOlder(input_.edition))
        grid.cells.push_back({2, kAdoptedCol, fields::NumberText(kHeightFormat, record_->m_dValue0), editgrid::kRight});
    grid.cells.push_back({last, kAdoptedCol, fields::NumberText(kHeightFormat, record_->m_dValue1), editgrid::kRight});
    for (int row = 1; row <= last; ++row) grid.SetBack(row, kAdoptedCol, editgrid::kCyan);
    grid.currentRow = 1;
    grid.currentCol = kFixedCols;
    return grid;
}

// ---- OK ----

double SectionChangePositionPresenter::SectionChangeHeight() const {
    // From edition 3 the section changes at the adopted position itself.
    if (!IsOlder(input_.edition) || record_ == nullptr) return adopted_;
    // A governing face outside 0..3 falls back to face 0, which keeps the index within the table.
    const auto face = static_cast<std::size_t>(record_->m_nWord1 >= 0 && record_->m_nWord1 < 4 ? record_->m_nWord1 : 0);
    const double computed = record_->m_dValues[kHxSlot][face];
    if (input_.positionRule != 1) return computed;
    // The distance between the computed hx and the required height is kept and taken off the
    // adopted position. With hx 5.0, a required 3.8 and an adopted 5.5, the section changes at 5.5
    // - 1.2 = 4.3.
    const double required = record_->m_nFaceActive[face] != 0 ? record_->m_dValues[2][face] : record_->m_dValues[7][face];
    return adopted_ - (computed - required);
}

bool SectionChangePositionPresenter::OnOk() {
    // The field is read back and checked whatever has the focus.
    fields_.OnTextChanged(kIdPosition);
    if (!fields_.OnOk()) return false;
    const double height = SectionChangeHeight();
    // Written as a negated comparison so that an equal height and a NaN are refused too. With a
    // previous change at 2.0, a height of 1.8 gets the message naming 2.0, while -0.3 gets the one
    // about the column base.
    if (!(height > input_.previousPosition)) {
        const std::string text =
            height > 0.0001 ? report::FormatText(kAtOrBelowPrevious,
                                                      fields::NumberText(kHeightFormat, input_.previousPosition).c_str())
                            : std::string(kAtOrBelowBase);
        platform::Messages().Show(text, kCaption, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return false;
    }
    anchorage::AnchorPositionPresenter confirm;
    confirm.CopyIn(adopted_, input_.beamBottom - adopted_);
    // Without a runner OK can't succeed. A declined confirmation leaves the record as it was,
    // though adopted_ keeps the typed value.
    if (!runConfirm_ || !runConfirm_(confirm)) return false;
    if (record_ != nullptr) record_->m_dValue1 = adopted_;
    return true;
}

}  // namespace pier
