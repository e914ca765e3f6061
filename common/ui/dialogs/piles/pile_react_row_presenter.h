#pragma once
// What the reaction dialogs of one load case decide ("杭反力の設定", CPileReact697Dlg and
// CPileReact698Dlg): the reactions R, H and M at the pile heads of a pile foundation, in a grid
// edited in place, in the record the sheet's page hands over (PileReactRowBlock, a working copy).
//
//  697, one line per pile row (all piles of a row take the row's first pile's value when the page
//  takes the copy back):  "列" 600 | "Ｒ(kN)" 1200 | "Ｈ(kN)" 1200 | "Ｍ(kN･m)" 1200
//  698, one line per pile, row by row:  "列(N)" 600 | "列(M)" 600 | "Ｒ" 1000 | "Ｈ" 1000 | "Ｍ" 1000
//
// Values show with "%10.1f" in SI and "%10.2f" otherwise. Without "全杭頭作用力を使用する" H and M
// show "-" and cannot be edited. A typed value that differs from the stored one is checked against
// -10000000 to 10000000 ("-10000000.0 から 10000000.0 の範囲で入力してください"), refused with the editor
// left open, or stored and the dialog marked changed. When the edit ends with the focus on Cancel,
// on the dialog itself or outside the program, nothing is asked: a value within the bounds is stored
// (without marking the dialog changed), one outside them is dropped and the cell shows the stored
// value again. Enter moves on to the next entry column, then to the first entry column of the next
// line; after the last entry column of the last line the current cell stays where it is.
//
// The programs differ in the templates (the pier's 697/698, the abutment's 699/700), the grid's id
// and the least number of data lines the grid shows: the pier's shows exactly its rows or piles, the
// abutment's at least 5 rows (697) or 13 piles (698), the lines past the data empty and locked.
//
// Opener contract: the page passes direction, edit mode, pile-head option, title and a copy of the
// case's reactions; on OK of an editable run it takes the copy back. A look-only run (edit mode 0)
// labels Cancel "閉じる", disables OK and refuses every edit.

#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/option_sheets/stability/pile_react_presenter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace piles {

// What differs between the programs' reaction dialogs.
struct PileReactRowTable {
    int rowsTemplate;   // CPileReact697Dlg, one line per pile row
    int pilesTemplate;  // CPileReact698Dlg, one line per pile
    int gridId;
    int leastRowLines;   // data lines 697 shows at least
    int leastPileLines;  // data lines 698 shows at least
};
inline constexpr PileReactRowTable kPierPileReactRows{697, 698, 1525, 0, 0};
inline constexpr PileReactRowTable kAbutmentPileReactRows{699, 700, 1376, 5, 13};


class PileReactRowPresenter : public editgrid::GridLogic {
public:
    enum class Kind { PerRow697, PerPile698 };
    static constexpr const char* kCaption = "杭反力の設定";
    static constexpr const char* kNote = "※矢印の方向を＋とします。";
    static constexpr int kDirectionId = 1219;
    static constexpr int kTitleId = 1215;
    static constexpr int kPictureFrameId = 1081;
    static constexpr double kLimit = 10000000.0;

    // The block is edited in place: it must outlive the presenter.
    PileReactRowPresenter(Kind kind, PileReactRowBlock& block, std::int32_t unitSystem,
                          const PileReactRowTable& table = kPierPileReactRows);

    Kind GetKind() const { return kind_; }
    const PileReactRowTable& Table() const { return *table_; }
    int TemplateId() const { return kind_ == Kind::PerRow697 ? table_->rowsTemplate : table_->pilesTemplate; }
    int GridId() const { return table_->gridId; }
    bool IsEditable() const { return block_.editMode != 0; }
    bool ShowsHAndM() const { return block_.pileHeadOption != 0; }
    std::string DirectionText() const;
    const std::string& Title() const { return block_.title; }
    // "閉じる" for a look-only run.
    std::string CancelCaption() const;
    // The sign-convention picture: 697 290 / 292, 698 300 / 299 by direction.
    int BitmapId() const;

    // Lines of data below the heading (piles of 698 or rows of 697).
    int Lines() const;
    // Lines the grid shows below the heading: the data and the empty lines up to the table's least.
    int GridLines() const;
    int FirstEntryColumn() const { return kind_ == Kind::PerRow697 ? 1 : 2; }
    int LastEntryColumn() const { return FirstEntryColumn() + (ShowsHAndM() ? 2 : 0); }

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

    // The Enter key ended the edit: the next validated edit moves the current cell on.
    void PressEnter() { enterPressed_ = true; }
    // An editor opened: an Enter that ended an unchanged edit before is forgotten.
    void BeginEdit() {
        enterPressed_ = false;
        move_.reset();
    }
    // Where the current cell goes after a passing edit that Enter ended (once), else nothing.
    std::optional<std::pair<int, int>> TakeMove();
    // The cell after (row, col) for Enter.
    std::pair<int, int> NextCell(int row, int col) const;

    bool IsChanged() const { return Fields().IsModified(); }
    const CPileReactRoot& Reacts() const { return block_.reacts; }

private:
    const fields::FieldEditor& Fields() const { return const_cast<PileReactRowPresenter*>(this)->GridLogic::Fields(); }
    // The pile row and index of a line; false for a line without a pile.
    bool PileOf(int line, int& row, int& index) const;
    std::string CellText(double value) const;
    static double& Component(CPileReactInfo& react, int component);

    Kind kind_;
    const PileReactRowTable* table_;
    PileReactRowBlock& block_;
    std::string format_;
    std::int32_t unitSystem_;
    bool enterPressed_ = false;
    std::optional<std::pair<int, int>> move_;
};

}  // namespace piles
