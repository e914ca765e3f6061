/*
 * Shows a page's results as a grid, one row per result under a heading row, and takes edits of the
 * bearing factors. CopyIn fills the page with its own copies; Layout then builds the cells from
 * CellText, and ValidateEdit writes an accepted factor back into the copy. CanEdit is the common
 * rule: Layout shades by it and ValidateEdit obeys it. The two pages share one sheet, which is
 * told when a page first changes.
 */
#include "common/ui/option_sheets/stability/bearing_factor_presenter.h"

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/range_check.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCols = 11;
constexpr std::array<int, kCols> kWidths{300, 2250, 700, 500, 600, 600, 650, 650, 650, 650, 650};
constexpr std::array<const char*, kCols> kHeads{"No.", "荷重ケース名", "慣性力", "浮力", "β(度)", "tanθ",
                                                "Ｎｃ", "Ｎｑ", "Ｎγ", "Ｎｃ'", "Ｎγ'"};
// A factor is taken from 0 up to, not including, 10000.
const fields::Range kFactorRange{0.0, 10000.0, fields::kLowerClosed | fields::kUpperOpen};

}  // namespace

// The table is kept by address and the sheet by reference, so both must outlive the page.
BearingFactorPagePresenter::BearingFactorPagePresenter(int direction, fields::EditSheet& sheet,
                                                       const BearingFactorPageTable& table)
    : direction_(direction), sheet_(sheet), table_(&table) {}

void BearingFactorPagePresenter::CopyIn(double phi, std::int32_t slopeFactors, const Results& results,
                                        const CCalcCaseRootBase& cases) {
    phi_ = phi;
    slopeFactors_ = slopeFactors;
    results_.clear();
    for (const auto& result : results) {
        auto copy = std::make_unique<CTarvoSafetyFoundResult>();
        // A null result still gets a default record, so the rows keep the numbering of the results
        // passed in, and edits never touch the caller's objects.
        if (result != nullptr) copy->CopyFrom(*result);
        results_.push_back(std::move(copy));
    }
    cases_.Copy(cases);
    Fields().SetModified(false);
}

std::string BearingFactorPagePresenter::LabelText() const {
    return std::string("内部摩擦角φ=") + FormatNumberTrimmed("%5.2f 度", phi_);
}

// The order of the members must follow the headings from Ｎｃ to Ｎγ'; a column outside the factors
// makes at() throw.
double DirectCheckRecord::*BearingFactorPagePresenter::Factor(int col) {
    static constexpr std::array<double DirectCheckRecord::*, 5> kFactors{
        &DirectCheckRecord::m_dNc, &DirectCheckRecord::m_dNq, &DirectCheckRecord::m_dNgamma,
        &DirectCheckRecord::m_dNcSlope, &DirectCheckRecord::m_dNgammaSlope};
    return kFactors.at(static_cast<std::size_t>(col - kFirstFactorCol));
}

// Rows count from 1 because row 0 holds the headings, so row 1 reads results_[0]. The row must
// belong to a result; Layout and ValidateEdit see to that before they call.
std::string BearingFactorPagePresenter::CellText(int row, int col) const {
    const CTarvoSafetyFoundResult& result = *results_[static_cast<std::size_t>(row - 1)];
    const SafetyCaseRecord& rec = result.m_caseRecord;
    switch (col) {
    case 0: return std::to_string(row);
    case 1: {
        const CTarvoCalcCaseBase* loadCase = cases_.GetCase(rec.m_nCaseIndex);
        return loadCase != nullptr ? loadCase->m_strName : std::string();
    }
    case 2: return GetInertiaDirectionMark(rec.m_nInertiaDirection, true);
    case 3: return GetConsiderName(rec.m_nBuoyancy, 0);
    case 4: return FormatNumberTrimmed("%5.1f", rec.m_dSlopeAngle);
    // True for a vertical force of exactly zero, which also keeps the division below from being
    // reached. The sign is dropped: H = -30 with V = 100 shows 0.3.
    case 5:
        // Without a vertical force the inclination has no tangent to show.
        if (std::fabs(rec.m_dV) <= 0.0) return "-";
        return FormatNumberTrimmed("%5.2f", std::fabs(rec.m_dH / rec.m_dV));
    default:
        // Columns 9 and 10, the primed factors, show a dash while slope factors are off, whatever
        // the record holds.
        if (col >= 9 && !SlopeFactors()) return "-";
        return FormatNumberTrimmed(kFormat, result.m_checkRecord.*Factor(col));
    }
}

editgrid::StyledLayout BearingFactorPagePresenter::Layout() const {
    editgrid::StyledLayout layout;
    const int count = static_cast<int>(results_.size());
    // With 3 results and a minimum of 10 there are 10 data rows, 11 with the heading; more results
    // than the minimum extend the grid.
    const int dataRows = std::max(count, table_->minimumDataRows);
    layout.rows = dataRows + 1;
    layout.cols = kCols;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths.assign(kWidths.begin(), kWidths.end());
    for (int col = 0; col < kCols; ++col) layout.cells.push_back({0, col, kHeads[static_cast<std::size_t>(col)], editgrid::kCentre});
    for (int row = 1; row <= count; ++row) {
        for (int col = 0; col < kCols; ++col) {
            const std::string text = CellText(row, col);
            int align = editgrid::kRight;
            if (col == 0 || col == 2 || col == 3 || text == "-") align = editgrid::kCentre;
            if (col == 1) align = editgrid::kLeft;
            layout.cells.push_back({row, col, text, align});
            // Cyan marks what cannot be edited; column 0 is left out because it is the grid's
            // fixed column.
            if (col >= 1 && !CanEdit(row, col)) layout.SetBack(row, col, editgrid::kCyan);
        }
    }
    // Rows beyond the results stay empty, their fixed columns cyan as on a result's row.
    for (int row = count + 1; row <= dataRows; ++row) {
        // CanEdit refuses every cell of these rows, so the column rule is spelled out here to
        // leave the factor columns unshaded.
        for (int col = 1; col < kCols; ++col) {
            if (col < kFirstFactorCol || (col >= 9 && !SlopeFactors())) layout.SetBack(row, col, editgrid::kCyan);
        }
    }
    if (dataRows > 0) {
        layout.currentRow = 1;
        layout.currentCol = kFirstFactorCol;
    }
    return layout;
}

bool BearingFactorPagePresenter::CanEdit(int row, int col) const {
    if (col < kFirstFactorCol || col >= kCols) return false;
    if (row < 1 || row > static_cast<int>(results_.size())) return false;
    // Factor columns up to 8 are open on every result row, 9 and 10 only with slope factors on.
    return col <= 8 || SlopeFactors();
}

void BearingFactorPagePresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) {
    if (!CanEdit(edit.row, edit.col)) return;
    const std::string shown = CellText(edit.row, edit.col);
    // When the focus move skips the check, the typed text is dropped for the shown one, with no
    // message and nothing stored.
    if (editgrid::FocusSkipsCheck(focus)) {
        edit.text = shown;
        return;
    }
    const double value = fields::ReadNumberText(edit.text);
    if (!fields::InRange(value, kFactorRange)) {
        platform::ShowMessage(fields::RangeMessageB(kFactorRange, kFormat), platform::MessageIcon::Warning);
        edit.text = shown;
        // A refused value leaves the record as it was: the cell gets its former text back and the
        // edit is cancelled.
        edit.cancel = true;
        return;
    }
    edit.text = fields::NumberText(kFormat, value);
    // The old value is read from the displayed text, not the record, so entering the same number
    // as shown does not count as a change. The sheet is notified only while the page is still
    // unchanged.
    const double old = fields::ReadNumberText(shown);
    if (value != old && !IsChanged()) sheet_.NotifyModified();
    CTarvoSafetyFoundResult& result = *results_[static_cast<std::size_t>(edit.row - 1)];
    result.m_checkRecord.*Factor(edit.col) = value;
}

// Page 0 serves direction 0 and page 1 direction 1. The page constructors merely store the
// reference to sheet_; it is first used in the body, when all members exist.
BearingFactorSheetPresenter::BearingFactorSheetPresenter(const BearingFactorPageTable& table)
    : pages_{BearingFactorPagePresenter(0, sheet_, table), BearingFactorPagePresenter(1, sheet_, table)} {
    for (BearingFactorPagePresenter& page : pages_) sheet_.AddPage(static_cast<fields::PageLogic&>(page));
}
