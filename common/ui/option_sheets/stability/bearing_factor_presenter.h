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
// Opener contract (the stability calculation form, between the action forces and the checks): per
// direction CopyIn(caption, φ, slope flag (CTarvoPCalc::UsesSlopeFactors), copies of the direction's
// results and load cases); on OK each page's Results() go back into the model's results of the same
// index; on anything else the calculation stops without a message and nothing changes.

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

class BearingFactorPagePresenter : public fields::PageLogic, public editgrid::GridLogic {
public:
    static constexpr int kLabelId = 1849;
    static constexpr int kGridId = 1525;
    static constexpr int kFirstFactorCol = 6;
    static constexpr const char* kFormat = "%7.2f";

    using Results = std::vector<std::unique_ptr<CTarvoSafetyFoundResult>>;

    BearingFactorPagePresenter(int direction, fields::EditSheet& sheet);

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
    double phi_ = 0.0;
    std::int32_t slopeFactors_ = 0;
    Results results_;
    CCalcCaseRootBase cases_;
};

class BearingFactorSheetPresenter {
public:
    static constexpr const char* kCaption = "支持力係数の設定";
    static constexpr int kWidth = 635;

    BearingFactorSheetPresenter();
    BearingFactorPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    fields::EditSheet sheet_;
    std::array<BearingFactorPagePresenter, 2> pages_;
};
