#pragma once
// What the pile-reaction sheet ("杭反力", CPSheetPileReact) decides: the pile reactions of every load
// case of a pile foundation listed in a grid, one page per direction (CPPagePileReact, template 696:
// button 1377 and grid 1525; tab 0 the bridge axis, tab 1 across it). The sheet is always embedded:
// the footing pile-reaction form shows it to look at (edit mode 0), the pile-reaction dialog 264 to
// edit (edit mode 1).
//
// The rows are the level-1 stability results of the pile foundation (CTarvoSafetyPileResult) or the
// level-2 pile results of the seismic cases:
//   level 2: "No." 300 | "地震動ﾀｲﾌﾟ" 1200 | "慣性力" 1000 | "浮力" 1000 | "土質常数低減" 700
//   level 1: "No." 300 | "慣性力" 700 | "浮力" 500 | "荷重ケース名" 2250 (left-aligned; all else centred)
// Button 1377 ("設定(&S)..." to edit, "表示(&D)..." to look) and a double click open the reactions of
// the current row's case: dialog 697 (CPileReact697Dlg) when the same-row option is set, else 698
// (CPileReact698Dlg), on a copy of the record's reactions with the direction, the edit mode, the
// pile-head option and a title. With OK in edit mode the copy comes back (through 697 first each pile
// row made equal to its first pile) and the page counts as changed; looking only writes nothing. No
// current row (an empty grid) is refused with "計算ｹｰｽが不正です". The grid is not rewritten after an
// edit: the opener stores both pages in the model and then refreshes them.
//
// Opener contract: per page SetUp(level-2 flag, direction, edit mode, pile-head option, same-row
// option), ClearReactionLists(with cases), the direction's load cases (level 1) and copies of its
// records; after a confirmed edit every record of both pages goes back into the model; then
// RefreshGrid on both pages.

#include "common/model/forces/force_table.h"
#include "common/model/loads/calc_case_base.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the reaction dialogs 697 and 698 ("杭反力の設定") work on: the reactions of one load case,
// edited in place, and what the page tells them.
struct PileReactRowBlock {
    std::int32_t direction = 0;
    std::int32_t editMode = 1;       // 0: look only
    std::int32_t pileHeadOption = 1;  // "杭頭作用力の取扱"
    CPileReactRoot reacts;
    std::string title;
};

// What differs between the programs' pages: the ids of the button and the grid, the least number of
// data rows the grid shows (rows beyond the records stay empty and open nothing), the templates of
// the two reaction dialogs and the button's captions.
struct PileReactPageTable {
    int buttonId;
    int gridId;
    int minimumDataRows;
    int rowsTemplate;   // CPileReact697Dlg
    int pilesTemplate;  // CPileReact698Dlg
    const char* editCaption;
    const char* lookCaption;
};
inline constexpr PileReactPageTable kPierPileReactPage{1377, 1525, 0, 697, 698, "設定(&S)...", "表示(&D)..."};
inline constexpr PileReactPageTable kAbutmentPileReactPage{1183, 1376, 4, 699, 700, "設定(&S)", "表示(&D)"};

class PileReactPagePresenter : public fields::PageLogic {
public:
    static constexpr int kButtonId = 1377;
    static constexpr int kGridId = 1525;
    static constexpr const char* kBadRowMessage = "計算ｹｰｽが不正です";
    static constexpr const char* k697 = "CPileReact697Dlg";
    static constexpr const char* k698 = "CPileReact698Dlg";

    // Opens a reaction dialog (class name, template id) on the block; true on OK.
    using RowDialog = std::function<bool(const char* className, int templateId, PileReactRowBlock& block)>;
    // The reactions inside a record: null for a record that holds none.
    using ReactsOf = CPileReactRoot* (*)(CForceTableRoot& record);
    // The stability results' reactions (CTarvoSafetyBase::GetPileReactRoot).
    static CPileReactRoot* StabilityResultReacts(CForceTableRoot& record);
    // Those of a level-1 stability result or of a level-2 pile result (CTarvoSafetyLV2Base).
    static CPileReactRoot* AnyLevelReacts(CForceTableRoot& record);

    explicit PileReactPagePresenter(int direction, const PileReactPageTable& table = kPierPileReactPage);
    const PileReactPageTable& Table() const { return *table_; }

    fields::FieldEditor& Fields() override { return fields_; }

    void SetUp(std::int32_t level2, std::int32_t direction, std::int32_t editMode, std::int32_t pileHeadOption,
               std::int32_t sameRowOption);
    void SetReactsOf(ReactsOf reactsOf) { reactsOf_ = reactsOf; }
    // Deletes the page's records; with cases also forgets the load cases.
    void ClearReactionLists(bool withCases);
    // A load case of the direction (level 1): the model's, referenced.
    void AddCase(const CTarvoCalcCaseBase* loadCase) { cases_.push_back(loadCase); }
    // A copy of a record, which the page owns.
    void AddRecord(std::unique_ptr<CForceTableRoot> record) { records_.push_back(std::move(record)); }

    std::int32_t Level2() const { return level2_; }
    std::int32_t Direction() const { return direction_; }
    std::int32_t EditMode() const { return editMode_; }
    bool IsChanged() const { return changed_; }
    int RecordCount() const { return static_cast<int>(records_.size()); }
    const CForceTableRoot& Record(int index) const { return *records_.at(static_cast<std::size_t>(index)); }

    // "設定(&S)..." in edit mode, else "表示(&D)..." (the abutment's without the dots).
    std::string ButtonCaption() const;
    // The grid with `currentRow` current in column 1 (the first row when there is none yet); at least
    // the table's minimum of data rows.
    editgrid::StyledLayout Layout(int currentRow) const;
    // The dialog's title of record index.
    std::string Title(int index) const;

    enum class RowOutcome { Refused, Looked, Edited };
    // The button or a double click with `gridRow` current.
    RowOutcome RunRowDialog(int gridRow, const RowDialog& open);

private:
    std::string CaseName(const CForceTableRoot& record) const;

    const PileReactPageTable* table_;
    std::int32_t level2_ = 0;
    std::int32_t direction_ = 0;
    std::int32_t editMode_ = 1;
    std::int32_t pileHeadOption_ = 1;
    std::int32_t sameRowOption_ = 1;
    bool changed_ = false;
    ReactsOf reactsOf_ = &StabilityResultReacts;
    std::vector<std::unique_ptr<CForceTableRoot>> records_;
    std::vector<const CTarvoCalcCaseBase*> cases_;
    fields::FieldEditor fields_;
};

class PileReactSheetPresenter {
public:
    static constexpr const char* kCaption = "杭反力";

    explicit PileReactSheetPresenter(const PileReactPageTable& table = kPierPileReactPage);
    PileReactPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }
    // The tab captions the hosts set: "橋軸方向", "橋軸直角方向".
    static std::string TabCaption(int direction);

private:
    std::array<PileReactPagePresenter, 2> pages_;
    fields::EditSheet sheet_;
};
