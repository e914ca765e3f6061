/*
 * Turns the user's actions in the pile arrangement dialog into changes of a PileLayout and
 * supplies the texts and grids that show it. Attach hands over the layout and must come before the
 * other calls that use it; Open then fits the plan view to the canvas. Edits go directly into that
 * layout, mark the fields modified and end in Show, whose bit mask tells the view which parts to
 * draw again. The last two clicked crossings are kept here, as the status text measures the
 * distance between them.
 */
#include "common/ui/dialogs/piles/pile_arrangement_presenter.h"

#include "common/model/text/text_format.h"
#include "common/ui/dialogs/piles/pile_layout.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace piles {

namespace {

constexpr const char* kCoordinateFormat = "%10.3f";
constexpr const char* kInclinationFormat = "%10.1f";
constexpr const char* kUnknown = "---";

}  // namespace

PileArrangementPresenter::PileArrangementPresenter(const PileArrangementTable& table) : table_(table) {
    using fields::RangeFamily;
    // The table supplies the upper limit and says which ends of the range are allowed, so these
    // can differ between the dialogs that use this presenter.
    fields_.AddField({table.diameter, {0.0, table.diameterUpper, table.diameterFlags}, RangeFamily::Held, kCoordinateFormat},
                     diameter_);
    // A length id of 0 means the dialog has no length edit; OnAccepted makes the same test.
    if (table.length != 0)
        fields_.AddField({table.length, {0.0, kMaxPileLength, fields::kBothClosed}, RangeFamily::Held, kCoordinateFormat}, length_);
    const fields::Range rows{1.0, kMaxRows, fields::kBothClosed | fields::kIntegerBounds};
    fields_.AddField({kIdRows0, rows, RangeFamily::Held, "%10.0f"}, rowCounts_[0]);
    fields_.AddField({kIdRows1, rows, RangeFamily::Held, "%10.0f"}, rowCounts_[1]);
    // The callback holds this object's address, so the presenter must stay where it is while the
    // editor can call it.
    fields_.SetOnAccepted([this](int id) { OnAccepted(id); });
}

// Keeps a pointer, not a copy, so the layout must outlive the presenter's use of it. The members
// filled here are the ones the fields edit, so they have to be loaded before the fields are shown.
void PileArrangementPresenter::Attach(PileLayout& layout) {
    layout_ = &layout;
    diameter_ = layout.Diameter();
    length_ = layout.PileLength();
    for (int d = 0; d < 2; ++d) rowCounts_[d] = layout.RowCount(d);
}

// Canvas size and line height are set before Fit, so that the plan is fitted with them.
void PileArrangementPresenter::Open(int canvasWidth, int canvasHeight, int lineHeight) {
    plan_.SetCanvas(canvasWidth, canvasHeight);
    plan_.SetLineHeight(lineHeight);
    plan_.Fit(*layout_);
}

// Does nothing until a view has set its callback.
void PileArrangementPresenter::Show(int what) const {
    if (show_) show_(what);
}

// ---- what the dialog shows ----

std::string PileArrangementPresenter::TotalText() const { return std::to_string(layout_->TotalPileCount()); }

std::string PileArrangementPresenter::StatusText() const {
    const PileLayout& layout = *layout_;
    const auto coordinate = [&](int direction, int row) {
        return FormatNumberTrimmed(kCoordinateFormat, layout.RowCoordinate(direction, row));
    };
    // A crossing counts as current only while both of its rows exist in the layout; otherwise
    // dashes stand for its numbers.
    const bool current = selected_ && selected_->row0 < layout.RowCount(0) && selected_->row1 < layout.RowCount(1);
    std::string text;
    if (current) {
        text = "列(X,Y)=(" + std::to_string(selected_->row0 + 1) + "," + std::to_string(selected_->row1 + 1) +
               ") : 座標(X,Y)=(" + coordinate(0, selected_->row0) + "," + coordinate(1, selected_->row1) + ")";
    } else {
        text = "列(X,Y)=(---,---) : 座標(X,Y)=(---,---)";
    }
    if (!current || !previous_) return text + " : 移動距離(---m)[---･D]";
    // A row of the earlier crossing that no longer exists is replaced by the selected one, so that
    // direction adds nothing to the distance.
    Crossing from = *previous_;
    if (from.row0 >= layout.RowCount(0)) from.row0 = selected_->row0;
    if (from.row1 >= layout.RowCount(1)) from.row1 = selected_->row1;
    // For example, a move of 3 m in X and 4 m in Y gives 5 m, and with a diameter of 1.25 m that
    // is 4 D.
    const double dx = layout.RowCoordinate(0, selected_->row0) - layout.RowCoordinate(0, from.row0);
    const double dy = layout.RowCoordinate(1, selected_->row1) - layout.RowCoordinate(1, from.row1);
    const double distance = std::sqrt(dx * dx + dy * dy);
    const double diameter = layout.Diameter();
    // Without a diameter the distance has no measure in D.
    const std::string inD = diameter > 0.0 ? FormatNumberTrimmed(kCoordinateFormat, distance / diameter) : kUnknown;
    return text + " : 移動距離(" + FormatNumberTrimmed(kCoordinateFormat, distance) + "m)[" + inD + "･D]";
}

// The counterpart of CanRemovePile: with a crossing selected exactly one of the two holds, with
// none selected neither does.
bool PileArrangementPresenter::CanAddPile() const {
    return selected_ && !layout_->IsPilePresent(selected_->row0, selected_->row1);
}

bool PileArrangementPresenter::CanRemovePile() const {
    return selected_ && layout_->IsPilePresent(selected_->row0, selected_->row1);
}

editgrid::StyledLayout PileArrangementPresenter::RowGrid(int direction) const {
    const PileLayout& layout = *layout_;
    const int rows = layout.RowCount(direction);
    editgrid::StyledLayout grid;
    // One heading row plus the pile rows, but at least four in all: with 2 pile rows the grid has
    // 4 rows and the last stays blank.
    grid.rows = std::max(rows + 1, 4);
    grid.cols = 4;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    grid.colWidths = {400, 800, 600, 800};
    const char* headings[] = {"列", "座標", "本数", "斜角(度)"};
    for (int col = 0; col < 4; ++col) grid.cells.push_back({0, col, headings[col], editgrid::kCentre});
    for (int k = 1; k < grid.rows; ++k) {
        const int row = k - 1;
        if (row >= rows) continue;  // blank
        grid.cells.push_back({k, 0, std::to_string(k), editgrid::kRight});
        grid.cells.push_back({k, 1, FormatNumberTrimmed(kCoordinateFormat, layout.RowCoordinate(direction, row)),
                              editgrid::kRight});
        grid.cells.push_back({k, 2, std::to_string(layout.PileCountInRow(direction, row)), editgrid::kRight});
        grid.cells.push_back({k, 3, FormatNumberTrimmed(kInclinationFormat, layout.RowInclination(direction, row)),
                              editgrid::kRight});
    }
    // The remembered row may lie beyond a shortened grid: 9 becomes 5 when 5 pile rows remain. The
    // stored value is not changed. As the grid has at least 4 rows, the upper limit is never below
    // the lower one.
    grid.currentRow = std::clamp(currentGridRow_[direction != 0 ? 1 : 0], 1, grid.rows - 1);
    grid.currentCol = 1;
    return grid;
}

// ---- what the user does ----

void PileArrangementPresenter::SetTitle(const std::string& title) {
    // An unchanged title must not mark the document modified.
    if (title == layout_->Title()) return;
    layout_->SetTitle(title);
    fields_.SetModified();
}

void PileArrangementPresenter::SetSymmetric(int direction, bool symmetric) { layout_->SetSymmetric(direction, symmetric); }

// Returns true only after a Yes; any other answer leaves the layout and the modified mark
// untouched.
bool PileArrangementPresenter::Reset() {
    if (platform::Messages().Show(kResetQuestion, platform::DefaultCaption(), platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    layout_->ResetLayout();
    fields_.SetModified();
    Show(kShowAll);
    return true;
}

void PileArrangementPresenter::ToggleSelectedPile(bool add) {
    if (!selected_) return;
    const Crossing at = *selected_;
    // TogglePile flips the state, so without this test adding a pile where one stands would remove
    // it.
    if (layout_->IsPilePresent(at.row0, at.row1) == add) return;
    layout_->TogglePile(at.row0, at.row1);
    // Runs after the toggle, so that symmetry is applied from the pile's new state.
    layout_->ApplySymmetry(at.row0, at.row1);
    fields_.SetModified();
    Show(kShowAll);
}

// The old selection becomes the start of the measured move, even when it was empty. Clicking A and
// then B shows the distance from A to B; a second click on B shows 0.
void PileArrangementPresenter::Click(int x, int yFromTop) {
    previous_ = selected_;
    selected_ = plan_.HitTest(*layout_, plan_.ToCanvas(x, yFromTop));
    Show(kShowPlan | kShowStatus);
}

void PileArrangementPresenter::DoubleClick(int x, int yFromTop) {
    // The click selects first, so the toggle acts on the crossing under the pointer and not on the
    // one selected before. A miss toggles nothing.
    Click(x, yFromTop);
    if (selected_) ToggleSelectedPile(!layout_->IsPilePresent(selected_->row0, selected_->row1));
}

void PileArrangementPresenter::ZoomOut() {
    plan_.ZoomOut(*layout_);
    Show(kShowPlan);
}

void PileArrangementPresenter::ZoomIn() {
    plan_.ZoomIn(*layout_);
    Show(kShowPlan);
}

void PileArrangementPresenter::SetVisibleExtent(int width, int height) {
    plan_.SetVisibleExtent(width, height);
    Show(kShowPlan);
}

void PileArrangementPresenter::Scroll(int bar, ScrollAction action, int thumb) {
    // Draws again only when the plan reports that the scroll had an effect.
    if (plan_.Scroll(bar, action, thumb)) Show(kShowPlan);
}

void PileArrangementPresenter::SetCurrentGridRow(int direction, int gridRow) {
    currentGridRow_[direction != 0 ? 1 : 0] = gridRow;
}

// Grid row 1 is pile row 0. The heading and the blank filler rows give no edit.
std::optional<PileRowEdit> PileArrangementPresenter::RowToEdit(int direction, int gridRow) const {
    const int row = gridRow - 1;
    if (row < 0 || row >= layout_->RowCount(direction)) return std::nullopt;
    PileRowEdit edit;
    edit.direction = direction;
    edit.row = row;
    edit.pileCount = layout_->PileCountInRow(direction, row);
    edit.coordinate = layout_->RowCoordinate(direction, row);
    edit.inclination = layout_->RowInclination(direction, row);
    edit.extent = layout_->Extent(direction);
    return edit;
}

void PileArrangementPresenter::ApplyRowEdit(const PileRowEdit& edit) {
    PileLayout& layout = *layout_;
    const int rows = layout.RowCount(edit.direction);
    if (edit.row < 0 || edit.row >= rows) return;
    layout.SetRowCoordinate(edit.direction, edit.row, edit.coordinate);
    layout.SetRowInclination(edit.direction, edit.row, edit.inclination);
    // With 5 rows, row 1 mirrors row 3, which takes the negated coordinate. The middle row 2 is
    // its own mirror and is left out, or its new coordinate would be overwritten by its negative.
    const int mirror = rows - 1 - edit.row;
    if (layout.IsSymmetric(edit.direction) && mirror != edit.row)
        layout.SetRowCoordinate(edit.direction, mirror, -edit.coordinate);
    fields_.SetModified();
    // The edited row, not the one above it, stays current.
    SetCurrentGridRow(edit.direction, edit.row + 1);
    Show(kShowAll);
}

// ---- fields ----

void PileArrangementPresenter::OnAccepted(int id) {
    fields_.SetModified();
    PileLayout& layout = *layout_;
    // The diameter and length ids come from the table at run time, so they cannot be case labels
    // in the switch below.
    if (id == table_.diameter) {
        // Accepting the same diameter again spares the plan a new fit.
        if (diameter_ != layout.Diameter()) {
            layout.SetDiameter(diameter_);
            plan_.Fit(layout);
            Show(kShowPlan | kShowStatus);
        }
        return;
    }
    if (table_.length != 0 && id == table_.length) {
        layout.SetPileLength(length_);
        return;
    }
    switch (id) {
    case kIdRows0:
    case kIdRows1: {
        const int direction = id == kIdRows0 ? 0 : 1;
        // ChangeRowCount drops the selection, so it runs only when the number really differs.
        if (rowCounts_[direction] != layout.RowCount(direction)) ChangeRowCount(direction, rowCounts_[direction]);
        break;
    }
    default: break;
    }
}

void PileArrangementPresenter::ChangeRowCount(int direction, int count) {
    PileLayout& layout = *layout_;
    layout.SetRowCount(direction, count);
    // Both crossings may lie beyond the new rows.
    selected_.reset();
    previous_.reset();
    // Piles are counted again before Show, because the view may read TotalText while it redraws.
    layout.CountPiles();
    plan_.Fit(layout);
    Show(kShowAll);
}

}  // namespace piles
