#pragma once
// What the sheet "支持力係数の設定" (CPSheetNcNqNr) decides: when the stability options ask for the
// bearing-capacity factors to be entered, the stability calculation of a direct foundation shows the
// factors of every stability result in a grid, one page per direction (CPPageNcNqNr, template 654:
// label 1849 "内部摩擦角φ=30.00 度" above grid 1525), and the user may overwrite them.
//
// The grid: one row per result, one fixed row and column, eleven columns:
//   0 "No." 300 | 1 "荷重ケース名" 2250 | 2 "慣性力" 700 | 3 "浮力" 500 | 4 "β(度)" 600 "%5.1f" |
//   5 "tanθ" 600 "%5.2f" | 6 "Ｎｃ" | 7 "Ｎｑ" | 8 "Ｎγ" | 9 "Ｎｃ'" | 10 "Ｎγ'" (650 each, "%7.2f")
// Columns 1 to 5 (and 9, 10 without the slope factors, which then read "-") never take an edit and
// show cyan. tanθ is |H / V| of the result's case; β the slope angle of the case.
// An edited factor must satisfy 0 <= x < 10000 ("0.00 から 10000.00 の範囲で入力してください"; the
// cell keeps its old value); an accepted one is written "%7.2f" and stored in the page's copy of the
// result. A value that differs from the old one marks both pages changed, so that Cancel on either
// tab asks "変更を無効にしてよろしいですか"; the same value marks nothing.
//
// The abutment's page (template 703: label 1544, grid 1376) shows at least ten data rows; the rows
// beyond the results stay empty, show their fixed columns cyan and take no edit.
//
// Opener contract (the stability calculation form, between the action forces and the checks): per
// direction CopyIn(caption, φ, slope flag (CTarvoPCalc::UsesSlopeFactors), copies of the direction's
// results and load cases); on OK each page's Results() go back into the model's results of the same
// index; on anything else the calculation stops and nothing changes. BearingFactorSheetBlock carries
// this between the form and the sheet.

#include "common/model/loads/calc_case_root.h"
#include "common/model/stability/safety_check_records.h"
#include "common/pile/stability/safety_results.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What differs between the programs' pages: the ids of the friction-angle label and the grid, and the
// least number of data rows the grid shows.
struct BearingFactorPageTable {
    int labelId;
    int gridId;
    int minimumDataRows;
};
inline constexpr BearingFactorPageTable kPierBearingFactorPage{1849, 1525, 0};
inline constexpr BearingFactorPageTable kAbutmentBearingFactorPage{1544, 1376, 10};

// What the calculation form hands the sheet and takes back after OK, per direction page: its caption,
// the internal friction angle φ of the bearing ground (degrees), whether the slope factors Nc' and
// Nγ' apply, a copy of every stability result of the direction in case order and a copy of every
// load case of the direction. After OK the result copies carry the factors the user entered
// (DirectCheckRecord::m_dNc, m_dNq, m_dNgamma, m_dNcSlope, m_dNgammaSlope).
struct BearingFactorSheetBlock {
    struct Page {
        std::string caption;
        double phi = 30.0;
        std::int32_t slopeFactors = 0;
        std::vector<std::unique_ptr<CTarvoSafetyFoundResult>> results;
        CCalcCaseRootBase cases;
    };
    std::array<Page, 2> pages;
};

class BearingFactorPagePresenter : public fields::PageLogic, public editgrid::GridLogic {
public:
    // The pier's ids (kPierBearingFactorPage); a page's own are in Table().
    static constexpr int kLabelId = 1849;
    static constexpr int kGridId = 1525;
    static constexpr int kFirstFactorCol = 6;
    static constexpr const char* kFormat = "%7.2f";

    using Results = std::vector<std::unique_ptr<CTarvoSafetyFoundResult>>;

    BearingFactorPagePresenter(int direction, fields::EditSheet& sheet,
                               const BearingFactorPageTable& table = kPierBearingFactorPage);
    const BearingFactorPageTable& Table() const { return *table_; }

    fields::FieldEditor& Fields() override { return editgrid::GridLogic::Fields(); }
    int Direction() const { return direction_; }

    // The page takes its own copies of the results and the cases.
    void CopyIn(double phi, std::int32_t slopeFactors, const Results& results, const CCalcCaseRootBase& cases);
    void TakeResults(Results results) { results_ = std::move(results); }
    const Results& GetResults() const { return results_; }
    Results& GetResults() { return results_; }
    bool SlopeFactors() const { return slopeFactors_ != 0; }
    double Phi() const { return phi_; }

    // "内部摩擦角φ=" followed by φ in "%5.2f 度", blanks trimmed.
    std::string LabelText() const;

    editgrid::StyledLayout Layout() const;
    editgrid::Layout BuildLayout() const override { return Layout(); }
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // Shared by both pages of the sheet (the sheet's message 1028).
    bool IsChanged() { return Fields().IsModified(); }

private:
    // The factor of a column 6 to 10.
    static double DirectCheckRecord::*Factor(int col);
    std::string CellText(int row, int col) const;

    int direction_;
    fields::EditSheet& sheet_;
    const BearingFactorPageTable* table_;
    double phi_ = 0.0;
    std::int32_t slopeFactors_ = 0;
    Results results_;
    CCalcCaseRootBase cases_;
};

class BearingFactorSheetPresenter {
public:
    static constexpr const char* kCaption = "支持力係数の設定";
    static constexpr int kWidth = 635;

    explicit BearingFactorSheetPresenter(const BearingFactorPageTable& table = kPierBearingFactorPage);
    BearingFactorPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    fields::EditSheet sheet_;
    std::array<BearingFactorPagePresenter, 2> pages_;
};
