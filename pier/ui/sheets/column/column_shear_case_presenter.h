#pragma once
// "せん断力に対する照査" (CPSheetColumnShearCase): the column's level-1 shear check, a page per
// direction ("照査結果", dialog 630; the embedder titles the tabs "橋軸方向" and "橋軸直角方向"). A page
// lists the direction's governing shear cases ("ｹｰｽ", "計算ｹｰｽ" with "慣性力", "浮力", "ｹｰｽ名", and
// "判定": "OK", or "OUT" on red; without cases one row "-", "-", "(未計算)", "-"), edits the shear
// reinforcement of the direction (after OK the governing cases of that direction are found again),
// opens the shear-capacity figure (633) once the shear check is done and, in the result view, the
// table of the case in the current row.
//
// The sheet is always embedded: in the shear check dialog (786, on its working copy of the column,
// every setting at its default), in the column shear calculation form, and in the column shear
// result page (the case titles given, the ties shown only, the figure and the result view on).
// Tie editing: "せん断鉄筋の配筋..." is enabled with tiesEditable, else only where the direction has
// tie records; the dialog is 355 when the column uses lateral ties in the result view, else 761;
// without tiesEditable nothing the dialog returns is stored.
//
// The case tables: the three correction factors Ｃe, Ｃpt, ＣN of the H8.12 rules from edition index
// 3 on, where the column's shear results hold them; before, the single factor α (both layouts in
// common/ui/results/column_shear_table.h). A row beyond the cases says "この位置は表示できません".

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/results/column_shear_table.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pier {

class CPierColumnInfo;
class CTarvoPCalc;
class ShearBarListPresenter;

// The windows a page opens; the views give the real ones, the tests stand-ins.
class ShearCaseWindows {
public:
    virtual ~ShearCaseWindows() = default;
    // 355 (withTies) or 761: `fill` fills the dialog's list before it runs, `take` reads it after OK;
    // true on OK.
    virtual bool EditTies(bool withTies, const std::function<void(ShearBarListPresenter&)>& fill,
                          const std::function<void(const ShearBarListPresenter&)>& take) = 0;
    // 633 on the column for the direction.
    virtual void ShowShearCapacity(const CPierColumnInfo& column, int direction) = 0;
    // 635 (three factors) or 636 (α) with the table's inputs and the caption.
    virtual void ShowShearTable(const results::ColumnShearTableInputs& table, const std::string& caption) = 0;
    virtual void SetBusy(bool) {}
};

class ColumnShearCasePage : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 630;
    static constexpr const char* kTabCaption = "照査結果";
    enum ControlId : int { kIdTies = 1376, kIdCapacity = 1393, kIdResults = 1405, kIdGrid = 1525 };
    static constexpr const char* kTiesText = "せん断鉄筋の配筋...";
    static constexpr const char* kCapacityText = "せん断耐力図...";
    static constexpr const char* kResultsText = "計算結果...";
    static constexpr const char* kCannotShow = "この位置は表示できません";

    fields::FieldEditor& Fields() override { return fields_; }
    // Apply refills the grid.
    bool OnApply() override;

    // ---- what the embedder sets ----
    void Setup(CTarvoPCalc& model, CPierColumnInfo& column, int direction);
    void SetCaseTitles(const std::vector<std::string>* titles) { caseTitles_ = titles; }
    void SetResultView(bool on) { resultView_ = on; }
    void SetCapacityFigure(bool on) { capacityFigure_ = on; }
    void SetTiesEditable(bool on) { tiesEditable_ = on; }

    // ---- what is shown ----
    int Direction() const { return direction_; }
    bool CapacityShown() const;
    bool ResultsShown() const { return resultView_; }
    bool TiesEnabled() const;
    bool ResultsEnabled() const { return CaseOfRow() < CaseCount(); }
    editgrid::StyledLayout Grid() const;
    int CurrentRow() const { return currentRow_; }
    void SetCurrentRow(int row) { currentRow_ = row; }
    bool IsModified() const { return modified_; }

    // ---- what the user does ----
    // True when the ties were stored and the cases found again.
    bool EditTies(ShearCaseWindows& windows);
    void ShowCapacity(ShearCaseWindows& windows);
    // The button, or a double click (only in the result view).
    void ShowTable(ShearCaseWindows& windows);
    void DoubleClick(ShearCaseWindows& windows);
    // The table of case i of the direction as the page opens it.
    results::ColumnShearTableInputs TableOf(int i) const;
    std::string TableCaption(int i) const;

private:
    int CaseCount() const;
    int CaseOfRow() const { return currentRow_ - 2; }

    CTarvoPCalc* model_ = nullptr;
    CPierColumnInfo* column_ = nullptr;
    const std::vector<std::string>* caseTitles_ = nullptr;
    bool resultView_ = false;
    bool modified_ = false;
    bool capacityFigure_ = true;
    bool tiesEditable_ = true;
    int direction_ = -1;
    int currentRow_ = 2;
    fields::FieldEditor fields_;
};

class ColumnShearCaseSheetPresenter {
public:
    static constexpr const char* kCaption = "せん断力に対する照査";

    ColumnShearCaseSheetPresenter();
    ColumnShearCasePage& Page(int tab) { return *pages_.at(tab != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }
    // Page 0 the bridge axis, page 1 across it, on the column given.
    void Setup(CTarvoPCalc& model, CPierColumnInfo& column);
    bool IsModified() const { return pages_[0]->IsModified() || pages_[1]->IsModified(); }
    static std::string TabCaption(int tab);

private:
    std::array<std::unique_ptr<ColumnShearCasePage>, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier
