/*
 * Shows the stability results of one direction as grid rows and takes the user's print settings
 * back into them. CopyIn keeps pointers to the results and a text copy of each print setting;
 * Layout builds the grid from both. ValidateEdit changes only the text copy, and OnApply alone
 * writes the numbers into the results, so leaving without it keeps them as they were. CopyIn has
 * to run first, and the pointed-to results and cases must outlive the page's use of them.
 */
#include "common/ui/results/stability/safe_result_list.h"

#include "common/model/forces/force_names.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/ui/fields/field_text.h"

#include <algorithm>

namespace {

constexpr int kCols = 10;
constexpr std::array<int, kCols> kWidths{300, 600, 2100, 700, 500, 600, 600, 800, 800, 800};
constexpr std::array<const char*, kCols> kHeads{"No.", "印刷", "荷重ケース名", "慣性力", "浮力",
                                                "偏心", "滑動", "地盤反力", "極限支持", "段切り面"};
// A sliding safety factor from here on shows as infinite.
constexpr double kInfiniteSliding = 1.0e4;

}  // namespace

const std::vector<editgrid::DropDownItem>& SafeResultListPresenter::PrintItems() {
    static const std::vector<editgrid::DropDownItem> items{{0, "なし"}, {1, "概略"}, {2, "詳細"}};
    return items;
}

// One print text is made per result, null ones included, so printTexts_ and results_ share their
// indexes; AddRow, ValidateEdit and OnApply rely on that. The modified mark is cleared last, so
// that only later edits count as changes.
void SafeResultListPresenter::CopyIn(std::vector<CTarvoSafetyBase*> results,
                                     std::vector<const CTarvoCalcCaseBase*> cases, std::int32_t ultimateBearing,
                                     std::int32_t stepFace, std::int32_t unitSystem) {
    results_ = std::move(results);
    cases_ = std::move(cases);
    ultimateBearing_ = ultimateBearing;
    stepFace_ = stepFace;
    unitSystem_ = unitSystem;
    printTexts_.clear();
    for (const CTarvoSafetyBase* result : results_)
        printTexts_.push_back(std::to_string(result != nullptr ? result->m_caseRecord.m_nPrintSetting : 0));
    Fields().SetModified(false);
}

std::string SafeResultListPresenter::CountText() const { return std::to_string(CaseCount()); }

// Grid row 1 is result 0, as row 0 holds the headings. A null result still gets its number and
// print cell, and the rest of its row stays empty.
void SafeResultListPresenter::AddRow(editgrid::StyledLayout& layout, int row) const {
    const CTarvoSafetyBase* result = results_[static_cast<std::size_t>(row - 1)];
    auto cell = [&](int col, const std::string& text, int align, bool failing = false) {
        layout.cells.push_back({row, col, text, align});
        if (failing) layout.SetBack(row, col, kFailing);
    };
    cell(0, std::to_string(row), editgrid::kCentre);
    cell(1, printTexts_[static_cast<std::size_t>(row - 1)], editgrid::kCentre);
    if (result == nullptr) return;
    const SafetyCaseRecord& rec = result->m_caseRecord;
    const int caseIndex = rec.m_nCaseIndex;
    // The case index comes from the stored record, so it is checked against the cases before use;
    // a result without a matching case shows an empty name and keeps its other values.
    const bool named = caseIndex >= 0 && caseIndex < static_cast<int>(cases_.size()) &&
                       cases_[static_cast<std::size_t>(caseIndex)] != nullptr;
    cell(2, named ? cases_[static_cast<std::size_t>(caseIndex)]->m_strName : std::string(), editgrid::kLeft);
    cell(3, GetInertiaDirectionMark(rec.m_nInertiaDirection, true), editgrid::kCentre);
    cell(4, GetConsiderName(rec.m_nBuoyancy, 0), editgrid::kCentre);

    const auto* direct = dynamic_cast<const CTarvoSafetyFoundResult*>(result);
    if (direct == nullptr) {
        // A pile foundation's result has no checks of a direct foundation to show.
        for (int col = 5; col < kCols; ++col) cell(col, "-", editgrid::kCentre);
        return;
    }
    const DirectCheckRecord& check = direct->m_checkRecord;
    const char* forceFormat = unitSystem_ == 1 ? "%7.1f" : "%7.2f";
    cell(5, FormatNumberTrimmed("%6.2f", check.m_dE), editgrid::kRight, check.m_bEccentricityOK == 0);
    // A factor of 10000 shows as "∞" and 9999 as "9999.00". The colour follows the stored verdict
    // in both branches, not the size of the factor.
    if (check.m_dSlidingFactor >= kInfiniteSliding)
        cell(6, "∞", editgrid::kCentre, check.m_bSlidingOK == 0);
    else
        cell(6, FormatNumberTrimmed("%6.2f", check.m_dSlidingFactor), editgrid::kRight, check.m_bSlidingOK == 0);
    if (check.m_bReactionComputed != 0)
        cell(7, FormatNumberTrimmed(forceFormat, check.m_dQ1), editgrid::kRight, check.m_bReactionOK == 0);
    else
        cell(7, "×", editgrid::kCentre, true);
    if (ultimateBearing_ != 0)
        cell(8, FormatNumberTrimmed("%7.0f", check.m_dQa), editgrid::kRight, check.m_bBearingOK == 0);
    else
        cell(8, "-", editgrid::kCentre);
    const int face = check.m_nGoverningFace;
    // The index must lie within both the stored faces and the count of faces in use: with a count
    // of 2, face 2 shows "-" even if the container has room for more.
    const bool faceStored = face >= 0 && face < static_cast<int>(check.m_stepFaces.size()) && face < check.m_nStepFaceCount;
    if (stepFace_ != 0 && check.m_nStepFaceCount > 0 && faceStored)
        cell(9, FormatNumberTrimmed(forceFormat, check.m_stepFaces[static_cast<std::size_t>(face)].m_dTauSum),
             editgrid::kRight, check.m_bStepOK == 0);
    else
        cell(9, "-", editgrid::kCentre);
}

editgrid::StyledLayout SafeResultListPresenter::Layout() const {
    editgrid::StyledLayout layout;
    const int count = CaseCount();
    // With 3 cases and a minimum of 10 there are 10 data rows and 11 rows in all. Rows 4 to 10 get
    // no cells, and CanEdit refuses them.
    const int dataRows = std::max(count, table_->minimumDataRows);
    layout.rows = dataRows + 1;
    layout.cols = kCols;
    layout.fixedRows = 1;
    layout.fixedCols = 1;
    layout.colWidths.assign(kWidths.begin(), kWidths.end());
    for (int col = 0; col < kCols; ++col)
        layout.cells.push_back({0, col, kHeads[static_cast<std::size_t>(col)], editgrid::kCentre});
    layout.dropDowns[kPrintCol] = PrintItems();
    for (int row = 1; row <= count; ++row) AddRow(layout, row);
    // Row 1 exists only when there is a data row; with no case and a minimum of 0 the layout's own
    // current cell stands.
    if (dataRows > 0) {
        layout.currentRow = 1;
        layout.currentCol = 2;
    }
    return layout;
}

bool SafeResultListPresenter::CanEdit(int row, int col) const {
    return col == kPrintCol && row >= 1 && row <= CaseCount();
}

// A text that matches no list word passes through unchanged, so a typed "2" stays "2" and counts
// as "詳細" on OnApply.
std::string SafeResultListPresenter::NormalisePrintText(const std::string& text) {
    for (const editgrid::DropDownItem& item : PrintItems()) {
        if (text == item.second) return std::to_string(item.first);
    }
    return text;
}

void SafeResultListPresenter::ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace&) {
    // CanEdit also guards the index below: it admits only rows 1 to CaseCount(), so row - 1 lies
    // within printTexts_.
    if (!CanEdit(edit.row, edit.col)) return;
    edit.text = NormalisePrintText(edit.text);
    printTexts_[static_cast<std::size_t>(edit.row - 1)] = edit.text;
    Fields().SetModified(true);
}

// Nothing is written when the base class refuses. A text that does not parse as an integer leaves
// its result's old setting in place, without an error, and the remaining rows are still written.
bool SafeResultListPresenter::OnApply() {
    if (!PageLogic::OnApply()) return false;
    for (std::size_t i = 0; i < results_.size(); ++i) {
        const std::optional<std::int32_t> setting = fields::ParseIntegerText(printTexts_[i]);
        if (results_[i] != nullptr && setting) results_[i]->m_caseRecord.m_nPrintSetting = *setting;
    }
    return true;
}

SafeResultListSheetPresenter::SafeResultListSheetPresenter(const SafeResultListTable& table)
    : pages_{SafeResultListPresenter(table), SafeResultListPresenter(table)} {
    // The order of adding follows the direction index used by Page(): 0 the bridge axis, 1 across
    // it. pages_ is declared before sheet_, so both pages exist by now.
    for (SafeResultListPresenter& page : pages_) sheet_.AddPage(static_cast<fields::PageLogic&>(page));
}
