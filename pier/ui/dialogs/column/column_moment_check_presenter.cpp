/*
 * Drives the bending check dialog of a column: it turns the stored check sections into grid rows
 * and button states, and passes the user's commands to the section run, the tie sheet and the
 * figure windows. CopyIn must come first, then Open, since the other methods work through the
 * model and column pointers set there. Grid row n stands for section n - 1, and the row after the
 * last section stands for a new one. Commands that change the column refresh the section count and
 * set the modified flag, which the Cancel question depends on.
 */
#include "pier/ui/dialogs/column/column_moment_check_presenter.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/section/rc_base.h"
#include "pier/calc/column/column_heights.h"
#include "pier/calc/column/column_section_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/column/stirrup_sheet_presenter.h"
#include "platform/core/message_service.h"

#include <string>

namespace pier {

namespace {

// The bytes run blue, green, red, so red is the lowest one.
constexpr long kRedBgr = 0x0000FF;

std::string HeightText(double h) { return FormatNumberTrimmed("%10.3f m", h); }

// One filled list, in either direction and on either side, is enough.
bool HasMomentPositions(const CPierColumnInfo& column) {
    for (const auto& direction : column.m_momentPositions) {
        for (const CColumnMrListRoot& list : direction) {
            if (list.GetCount() > 0) return true;
        }
    }
    return false;
}

}  // namespace

void ColumnMomentCheckPresenter::CopyIn(CTarvoPCalc& model) {
    // Pointers are kept, not copies: the model must outlive the presenter, and edits reach it at
    // once.
    model_ = &model;
    column_ = &model.GetColumnInfo();
}

void ColumnMomentCheckPresenter::Open() {
    // A check section whose outline is not the structure's (a section stored before the
    // dimensions changed) is named before its results are shown: running the row again makes it anew.
    std::string offStructure;
    // Texts without the level-1 mark are passed over; the others are joined into a single message.
    for (const std::string& text : calc::ColumnSectionsOffStructure(model_->GetStructPier(), *column_))
        if (text.find("ﾚﾍﾞﾙ1") != std::string::npos) offStructure += text + "\n";
    if (!offStructure.empty()) platform::ShowMessage(offStructure);
    tiesRequired_ = column_->UsesLateralTies() != 0;
    sectionCount_ = column_->GetCheckSectionCount(0);
    currentRow_ = 1;
    fields_.SetModified(false);
}

editgrid::StyledLayout ColumnMomentCheckPresenter::Grid() const {
    editgrid::StyledLayout grid;
    // The heading, one row per section and the row for a new one: two sections give four rows,
    // with row 3 as the new one.
    grid.rows = sectionCount_ + 2;
    grid.cols = 3;
    grid.fixedRows = 1;
    grid.fixedCols = 1;
    grid.colWidths = {600, 2000, 600};
    const char* headings[] = {"断面", "範囲", "判定"};
    for (int col = 0; col < 3; ++col) grid.cells.push_back({0, col, headings[col], editgrid::kCentre});
    for (int i = 0; i < sectionCount_; ++i) {
        const int row = i + 1;
        const CColumnMomentRoot* section = column_->GetSection(i, 0);
        const CColumnMomentRoot* next = column_->GetSection(i + 1, 0);
        const std::string from = i == 0 || section == nullptr ? kBaseRange : HeightText(section->GetStartHeight());
        // A range ends where the next section starts. Starts at 0, 4 and 7 m give base to 4 m, 4 m
        // to 7 m, and 7 m to the beam's underside.
        const std::string to = i == sectionCount_ - 1 || next == nullptr ? kTopRange : HeightText(next->GetStartHeight());
        grid.cells.push_back({row, 0, std::to_string(i + 1), editgrid::kCentre});
        grid.cells.push_back({row, 1, from + " ～ " + to, editgrid::kCentre});
        const bool ok = column_->IsSectionOk(i, 0) != 0;
        grid.cells.push_back({row, 2, ok ? "OK" : "OUT", editgrid::kCentre});
        if (!ok) grid.SetBack(row, 2, kRedBgr);
    }
    const int last = sectionCount_ + 1;
    grid.cells.push_back({last, 1, kNewRow, editgrid::kCentre});
    grid.cells.push_back({last, 2, "-", editgrid::kCentre});
    grid.currentRow = currentRow_;
    grid.currentCol = 1;
    return grid;
}

bool ColumnMomentCheckPresenter::FiguresAvailable() const {
    // The done flag alone is not enough, since a failed moment calculation clears the position
    // lists.
    return column_->IsMomentDone() != 0 && HasMomentPositions(*column_);
}

ColumnMomentCheckPresenter::Buttons ColumnMomentCheckPresenter::ButtonStates() const {
    Buttons b;
    const int r = currentRow_ - 1;
    // The row below the sections gives r equal to the count: it can be run but has no bars to show
    // yet.
    b.run = r >= 0 && r <= sectionCount_;
    b.bars = r >= 0 && r < sectionCount_;
    b.figures = FiguresAvailable();
    return b;
}

void ColumnMomentCheckPresenter::DrawFigure(graphics::DrawingSurface& surface, int width, int height) {
    const graphics::FigureContext& context = graphics::GetFigureContext();
    // Laid out anew at each drawing, from the context's current text height and units, so the
    // context must be set up for this frame beforehand.
    layout_ = LayOutMomentCheckElevation(model_->GetStructPier(), width, height, context.unitsPerMm, context.lineHeight);
    DrawMomentCheckElevation(surface, *model_, width, height, layout_);
}

bool ColumnMomentCheckPresenter::RunCurrentSection() {
    if (windows_ == nullptr) return false;
    ColumnSectionRun run(*model_, *column_, *windows_, tiesRequired_, sectionCount_);
    const SectionRunResult result = run.Run(currentRow_ - 1);
    // Nothing stored means a cancelled or failed run, so the count and the modified flag stay as
    // they were.
    if (!result.stored) return false;
    // Read again because a run on an earlier row drops the sections above it, so the count can
    // fall as well as grow.
    sectionCount_ = column_->GetCheckSectionCount(0);
    fields_.SetModified(true);
    return true;
}

void ColumnMomentCheckPresenter::ShowBars() {
    const int r = currentRow_ - 1;
    if (windows_ == nullptr || r < 0 || r >= sectionCount_) return;
    const CColumnMomentRoot* section = column_->GetSection(r, 0);
    const CRcBase* rc = section != nullptr ? section->GetSection() : nullptr;
    if (rc == nullptr) return;
    // A shape without a dialog of its own shows nothing.
    if (const std::optional<forms::DialogKey> dialog = MainBarArrangeDialogOf(rc->GetShapeKind()))
        windows_->ShowBarArrangement(*dialog, *rc);
}

void ColumnMomentCheckPresenter::ShowResistingMoments(int direction) {
    if (!FiguresAvailable()) {
        platform::ShowMessage(kNotCalculated);
        return;
    }
    if (windows_ == nullptr) return;
    const bool yieldTitle = g_CodeEdition >= 3 && column_->GetCheckSectionCount(0) >= 2;
    windows_->ShowResistingMoments(*column_, direction, yieldTitle);
}

bool ColumnMomentCheckPresenter::EditTies() {
    if (windows_ == nullptr) return false;
    StirrupSheetPresenter sheet(true, g_UnitSystem);
    sheet.CopyInLevel1(*column_, calc::ColumnHeightOf(model_->GetStructPier()), true);
    // The sheet holds the ties while they are edited, and the column is written only after
    // acceptance.
    if (!windows_->EditTies(sheet)) return false;
    sheet.StoreLevel1Into(*column_);
    if (sheet.IsChanged()) {
        // Section changes rest on the ties: only the base and the hollow-bottom section stay.
        column_->RecheckAllSections();
        sectionCount_ = column_->GetCheckSectionCount(0);
        // Keeps the current row inside the shorter grid: with one section left, row 2, the new
        // one, is the last allowed.
        if (currentRow_ > sectionCount_ + 1) currentRow_ = sectionCount_ + 1;
    }
    // Set even when no page changed, because accepting has already written the ties into the
    // column.
    fields_.SetModified(true);
    return true;
}

}  // namespace pier
