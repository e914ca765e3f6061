/*
 * Edits a private copy of one bar layer behind a grid and hands it back through Result(). CopyIn
 * must come first, since it loads the setup, the layer and the end-bar ranges that the other
 * methods read. Cell edits and bulk settings change the copy at once, and the grid's texts are
 * read from it again. The end-bar ranges stay in separate members until OnOk has checked the bars
 * and writes them into the copy.
 */
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"

#include "common/model/globals.h"
#include "common/report/text/report_text.h"
#include "common/ui/dialogs/rebar_detail/rebar_bulk_set_presenter.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace rebardetail {

RebarLayerPresenter::RebarLayerPresenter() : formats_(RebarFormats::Of(g_UnitSystem)) {}

void RebarLayerPresenter::CopyIn(const LayerSetup& setup, const CRcSteelBarSuitePosition& layer) {
    setup_ = setup;
    // The layer is copied before the ranges are worked out, because BarCount() below reads this
    // copy and not the argument.
    layer_.Copy(&layer);
    formats_ = RebarFormats::Of(g_UnitSystem);
    considerOrthogonal_ = layer.IsRangeOn() != 0;
    startRangeEnd_ = layer.GetFirstCount() < 1 ? 1 : layer.GetFirstCount();
    // An unset start means that only the last bar counts at the far end: 0 with 12 bars becomes
    // 12.
    endRangeStart_ = layer.GetStartNumber() < 1 ? BarCount() : layer.GetStartNumber();
    fixedRange_ = false;
}

std::string RebarLayerPresenter::Caption() const {
    return report::FormatText("%s- %d 段目", setup_.faceName.c_str(), setup_.layerIndex + 1);
}

std::string RebarLayerPresenter::NumberingText() const {
    return report::FormatText("%s(1)  →  %s(%d)", setup_.startSideName.c_str(), setup_.endSideName.c_str(),
                                BarCount());
}

std::string RebarLayerPresenter::StartGroupText() const {
    return report::FormatText("%sに考慮する範囲", setup_.startSideName.c_str());
}

std::string RebarLayerPresenter::EndGroupText() const {
    return report::FormatText("%sに考慮する範囲", setup_.endSideName.c_str());
}

std::string RebarLayerPresenter::EndLimitText() const { return report::FormatText("～ No.%d", BarCount()); }

// The inner max keeps the upper limit at 1 for a layer without bars; std::clamp needs a lower
// limit not above the upper one.
void RebarLayerPresenter::SetStartRangeEnd(int number) { startRangeEnd_ = std::clamp(number, 1, std::max(BarCount(), 1)); }

void RebarLayerPresenter::SetEndRangeStart(int number) { endRangeStart_ = std::clamp(number, 1, std::max(BarCount(), 1)); }

// ---- grid ----

void RebarLayerPresenter::FillBarRow(editgrid::StyledLayout& grid, int bar) const {
    // Row 0 holds the headings, so bar index 0 stands in row 1 and is labelled 1.
    const int row = bar + 1;
    grid.cells.push_back({row, 0, CountText(bar + 1), editgrid::kCentre});
    grid.cells.push_back({row, kColCoordinate, formats_.Length(layer_.GetBarPosition(bar)), editgrid::kRight});
    grid.cells.push_back({row, kColSpacing, formats_.Length(layer_.GetBarSpacing(bar)), editgrid::kRight});
}

editgrid::StyledLayout RebarLayerPresenter::Grid() const {
    editgrid::StyledLayout grid;
    const int count = BarCount();
    // The bars, the closing row, and in the abutment's templates blank rows up to its least count.
    grid.rows = 1 + std::max(count + 1, setup_.program->leastLayerRows);
    grid.cols = 3;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    grid.colWidths = {500, 1150, 1150};
    grid.cells = {{0, 0, "No.", editgrid::kCentre},
                  {0, kColCoordinate, "座標(" + formats_.lengthUnit + ")", editgrid::kCentre},
                  {0, kColSpacing, "間隔(" + formats_.lengthUnit + ")", editgrid::kCentre}};
    for (int bar = 0; bar < count; ++bar) FillBarRow(grid, bar);
    // The closing row: what is left to the far edge.
    const int closing = count + 1;
    // Without bars the last position is taken as the near edge, -L/2, and the closing row shows
    // the whole length L. With L = 1000 and the last bar at 400 it shows 500 - 400 = 100.
    const double last = count > 0 ? layer_.GetBarPosition(count - 1) : -setup_.length / 2.0;
    grid.cells.push_back({closing, 0, "-", editgrid::kCentre});
    grid.cells.push_back({closing, kColCoordinate, "-", editgrid::kCentre});
    grid.cells.push_back({closing, kColSpacing, formats_.Length(setup_.length / 2.0 - last), editgrid::kRight});
    if (setup_.program->colourClosingRow) {
        grid.SetBack(closing, kColCoordinate, editgrid::kCyan);
        grid.SetBack(closing, kColSpacing, editgrid::kCyan);
    }
    return grid;
}

// The heading, the closing row and blank rows are refused here, so the row - 1 used by ShownText
// and ValidateEdit is a valid bar index for an editable cell.
bool RebarLayerPresenter::CanEdit(int row, int col) const {
    return IsEditable() && row >= 1 && row <= BarCount() && (col == kColCoordinate || col == kColSpacing);
}

std::string RebarLayerPresenter::ShownText(int row, int col) const {
    const int bar = row - 1;
    return formats_.Length(col == kColCoordinate ? layer_.GetBarPosition(bar) : layer_.GetBarSpacing(bar));
}

void RebarLayerPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    const double L = setup_.length;
    const bool coordinate = edit.col == kColCoordinate;
    // Coordinates count from the face's centre line and may be negative; spacings are distances
    // and may not.
    const fields::Range range = coordinate ? fields::Range{-L / 2.0, L / 2.0, fields::kBothOpen}
                                           : fields::Range{0.0, L, fields::kBothOpen};
    double value = 0.0;
    if (!TakeValue(edit, focus, range, formats_.length.c_str(), kCheckCaption, ShownText(edit.row, edit.col), true,
                   value))
        return;
    const int bar = edit.row - 1;
    if (coordinate)
        layer_.SetBarPosition(bar, value, 1);
    else
        layer_.SetBarSpacing(bar, value);
    // The text is read back from the layer, so the cell shows the stored value in the dialog's
    // number format.
    edit.text = ShownText(edit.row, edit.col);
}

// ---- bulk setting ----

bool RebarLayerPresenter::OnBulkSet(int currentRow) {
    const int count = BarCount();
    if (count < 1 || !IsEditable()) return false;
    // The current row becomes a bar index, with the heading and closing rows pulled to the nearest
    // bar: with 10 bars, row 0 gives index 0 and row 11 gives index 9.
    const int b = std::clamp(currentRow - 1, 0, count - 1);
    RebarBulkSetPresenter bulk(*setup_.program);
    // Bar numbers go over counted from 1, and the spacing is that of the bar before the current
    // one, or of bar No.1 itself when that is current.
    bulk.CopyIn(count, b + 1, count, layer_.GetBarSpacing(std::max(b - 1, 0)), fixedRange_);
    // Without a runner, or when it returns false, neither the layer nor the remembered choice
    // changes.
    if (!runBulk_ || !runBulk_(bulk)) return false;
    fixedRange_ = bulk.Fixed();
    const int i = std::clamp(bulk.Start() - 1, 0, count - 1);
    // The end is held at or after the start, so a range of 5 to 2 shrinks to bar No.5 alone (i = e
    // = 4).
    const int e = std::clamp(bulk.End() - 1, i, count - 1);
    if (fixedRange_) {
        // Bars i and e keep their places; the bars between are spread evenly.
        const double edge = i == 0 ? -setup_.length / 2.0 : layer_.GetBarPosition(i - 1);
        // The edge is the place of the bar before the range, or the face's edge when the range
        // starts at bar No.1. The last argument is the number of bars, both ends included: i = 2
        // and e = 5 give 4.
        layer_.DistributeBars(edge, layer_.GetBarPosition(i), layer_.GetBarPosition(e), 1, i, e - i + 1);
    } else {
        // Every bar of the range moves; the bars after it stay and the next one's spacing takes up
        // the change.
        for (int bar = i; bar <= e; ++bar) layer_.SetBarSpacing(bar, bulk.Interval());
    }
    return true;
}

// ---- OK ----

bool RebarLayerPresenter::OnOk() {
    const double L = setup_.length;
    for (int bar = 0; bar < BarCount(); ++bar) {
        std::string text;
        const double spacing = layer_.GetBarSpacing(bar);
        const double coordinate = layer_.GetBarPosition(bar);
        // Spacing is tested before position, so a bar that fails both is reported for its spacing.
        // A bar exactly at L/2 passes here although the cell's open range refuses that value.
        if (spacing <= 0.0) {
            text = report::FormatText(kSpacingNotPositive, bar + 1, formats_.Length(spacing).c_str(),
                                        formats_.lengthUnit.c_str());
        } else if (std::fabs(coordinate) > L / 2.0) {
            text = report::FormatText(kOutsideMember, bar + 1, formats_.Length(coordinate).c_str(),
                                        formats_.lengthUnit.c_str(), formats_.Length(L).c_str(),
                                        formats_.lengthUnit.c_str());
        }
        if (!text.empty()) {
            platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
            // Leaving here keeps the layer's three range members as they were copied in; the bar
            // edits are already in the copy.
            return false;
        }
    }
    // Dialog 724 has no range controls, so its layer keeps the range members it came with.
    if (setup_.with736) {
        layer_.SetRangeOn(considerOrthogonal_ ? 1 : 0);
        layer_.SetFirstCount(startRangeEnd_);
        layer_.SetStartNumber(endRangeStart_);
    }
    return true;
}

}  // namespace rebardetail
