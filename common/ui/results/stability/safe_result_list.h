#pragma once
// What the stability result page (CPPageDispSafeResult, template 655) decides: the stability results
// of one direction, one row per load case, with the print setting of each case the only value the
// user can change. The sheet "安定計算結果" (CPSheetDispSafeResult, OK and Cancel, width 580) holds two
// of these pages, the bridge axis first.
//
// "計算ｹｰｽ数 :" 1850 shows the number of cases; the grid 1525 has one fixed row and column and ten
// columns (twips): "No." 300, "印刷" 600, "荷重ケース名" 2100, "慣性力" 700, "浮力" 500, "偏心" 600,
// "滑動" 600, "地盤反力" 800, "極限支持" 800, "段切り面" 800. A failing value shows on red:
//  - eccentricity e "%6.2f"; sliding safety factor "%6.2f", from 1.0E4 on "∞";
//  - ground reaction q1 ("%7.1f" in SI units, else "%7.2f") when computed, else "×", red unless both
//    computed and within the allowable value;
//  - ultimate bearing Qa "%7.0f" while that check is on, else "-";
//  - the governing step face's acting shear (as the ground reaction) in the direction whose step is
//    checked and for a case that has step faces, else "-".
// Column 1 edits with the list "#0;なし|#1;概略|#2;詳細"; a chosen word becomes its number ("概略" →
// "1"); OK writes each row's number into its result's print setting; Cancel after an edit asks
// "変更を無効にしてよろしいですか".
//
// The abutment's sheet "安定計算結果/印刷指定" (template 655: count 1546, grid 1376) shows at least ten
// data rows, the rows beyond the cases empty and closed to edits, with the cursor on row 1, column 2
// even without a case.
//
// Opener contract (the main window's stability-result command): per direction CopyIn(the results of
// the direction's load cases and the load cases, the model's own objects, the ultimate-bearing flag,
// the step-face flag, the unit system); on OK the print settings stand in the results, and the
// command marks the document modified. StabilityResultBlock carries this from the command to the
// sheet; a result or case that cannot be read leaves the sheet unshown.

#include "common/model/loads/calc_case_base.h"
#include "common/pile/stability/safety_results.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What differs between the programs' sheets: the caption, the ids of the case count and the grid, and
// the least number of data rows the grid shows.
struct SafeResultListTable {
    const char* caption;
    int countId;
    int gridId;
    int minimumDataRows;
};
inline constexpr SafeResultListTable kPierSafeResultList{"安定計算結果", 1850, 1525, 0};
inline constexpr SafeResultListTable kAbutmentSafeResultList{"安定計算結果/印刷指定", 1546, 1376, 10};

// What the stability-result command hands the sheet, per direction page: its caption, whether the
// stepped rock face is checked in this direction, and the model's results and load cases of the
// direction (the page writes only the results' print settings).
struct StabilityResultPage {
    const char* caption = "";
    std::int32_t steppedFace = 0;
    std::vector<CTarvoSafetyBase*> results;
    std::vector<CTarvoCalcCaseBase*> cases;
};
struct StabilityResultBlock {
    std::int32_t ultimateBearing = 0;  // "極限支持力度の照査を行う"
    std::array<StabilityResultPage, 2> pages;
};

class SafeResultListPresenter : public fields::PageLogic, public editgrid::GridLogic {
public:
    // The pier's ids (kPierSafeResultList); a page's own are in Table().
    static constexpr int kCountId = 1850;
    static constexpr int kGridId = 1525;
    static constexpr int kPrintCol = 1;
    static constexpr const char* kCountLabel = "計算ｹｰｽ数 :";
    // The print settings' list.
    static const std::vector<editgrid::DropDownItem>& PrintItems();
    // Red for a failing value, as the grid's numbers (0xBBGGRR).
    static constexpr long kFailing = 0x0000FF;

    explicit SafeResultListPresenter(const SafeResultListTable& table = kPierSafeResultList) : table_(&table) {}
    const SafeResultListTable& Table() const { return *table_; }

    fields::FieldEditor& Fields() override { return editgrid::GridLogic::Fields(); }

    // The results are the model's: the page keeps pointers and writes only their print settings.
    void CopyIn(std::vector<CTarvoSafetyBase*> results, std::vector<const CTarvoCalcCaseBase*> cases,
                std::int32_t ultimateBearing, std::int32_t stepFace, std::int32_t unitSystem);

    int CaseCount() const { return static_cast<int>(results_.size()); }
    std::string CountText() const;
    editgrid::StyledLayout Layout() const;
    editgrid::Layout BuildLayout() const override { return Layout(); }
    bool CanEdit(int row, int col) const override;
    // The chosen word becomes its number; the page counts as modified.
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;
    // The text of a print cell after an edit: "詳細" "2", "概略" "1", "なし" "0", anything else as it is.
    static std::string NormalisePrintText(const std::string& text);
    const std::string& PrintText(int index) const { return printTexts_.at(static_cast<std::size_t>(index)); }

    // OK: each result's print setting from its row.
    bool OnApply() override;

private:
    void AddRow(editgrid::StyledLayout& layout, int row) const;

    const SafeResultListTable* table_;
    std::vector<CTarvoSafetyBase*> results_;
    std::vector<const CTarvoCalcCaseBase*> cases_;
    std::vector<std::string> printTexts_;
    std::int32_t ultimateBearing_ = 0;
    std::int32_t stepFace_ = 0;
    std::int32_t unitSystem_ = 1;
};

class SafeResultListSheetPresenter {
public:
    static constexpr const char* kCaption = "安定計算結果";
    static constexpr int kWidth = 580;

    explicit SafeResultListSheetPresenter(const SafeResultListTable& table = kPierSafeResultList);
    const SafeResultListTable& Table() const { return pages_[0].Table(); }
    SafeResultListPresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    std::array<SafeResultListPresenter, 2> pages_;
    fields::EditSheet sheet_;
};
