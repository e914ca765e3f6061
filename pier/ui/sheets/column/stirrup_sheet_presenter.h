#pragma once
// The column's transverse reinforcement along its height for the level-2 check, one page per
// direction (tab 0 "橋軸方向", tab 1 "橋軸直角方向"): "帯鉄筋の設定" (CPSheetSetColumnStirrup, hoops,
// 375 pixels wide) or "帯鉄筋/横拘束筋の設定" (CPSheetSetConfinedStirrup, hoops and lateral ties,
// 600 pixels). A page lists its direction's height ranges from "柱基部" to "梁下端" in a grid and
// adds, inserts, changes and deletes them through the range editors 765 and 756, with the limits
// and messages of the shear-bar list (pier/ui/dialogs/column/shear_bar_list_presenter.h: at most
// 100 ranges, "これ以上追加できません"; deleting the first range makes the next start at "柱基部").
// A look-only sheet shows "閉じる" at the right and no buttons. Cancel after a change of either page
// asks "変更を無効にしてよろしいですか".
//
// Opener contract (the column's level-2 check dialog; the level-1 bending check with the level-1
// ties, CopyInLevel1 and StoreLevel1Into):
// CopyIn(the column, its height, the editable flag) fills both pages with copies of the direction's
// level-2 ties and the column's bar grade; run; on OK StoreInto(column) replaces the level-2 ties of
// both directions by copies of the pages' ranges; IsTieChanged() tells whether a tie value or a range
// end changed in the tie editor. Nothing is written on Cancel.

#include "common/ui/fields/edit_sheet.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pier {

class CPierColumnInfo;
class StirrupSheetPresenter;

class StirrupPagePresenter : public fields::PageLogic {
public:
    StirrupPagePresenter(StirrupSheetPresenter& sheet, bool withTies, std::int32_t unitSystem, int direction);

    fields::FieldEditor& Fields() override { return list_.Fields(); }
    // Asks when either page of the sheet changed.
    bool OnQueryCancel() override;

    ShearBarListPresenter& List() { return list_; }
    const ShearBarListPresenter& List() const { return list_; }
    int Direction() const { return direction_; }
    bool IsChanged() const { return list_.IsModified(); }
    bool IsTieChanged() const { return tieChanged_; }

    // The buttons and the grid's double click (the range index is the grid row less the headings).
    bool Add(int c, RangeEditorOpener& editor);
    bool Modify(int c, RangeEditorOpener& editor);
    bool Delete(int c) { return list_.Delete(c); }
    bool DoubleClick(int c, RangeEditorOpener& editor);

private:
    // Remembers the tie editor's change mark while the editor runs.
    class MarkingEditor;

    StirrupSheetPresenter& sheet_;
    ShearBarListPresenter list_;
    int direction_;
    bool tieChanged_ = false;
};

class StirrupSheetPresenter {
public:
    static constexpr const char* kHoopCaption = "帯鉄筋の設定";
    static constexpr const char* kTieCaption = "帯鉄筋/横拘束筋の設定";
    static constexpr const char* kCloseText = "閉じる";

    StirrupSheetPresenter(bool withTies, std::int32_t unitSystem);

    bool WithTies() const { return withTies_; }
    std::string Caption() const { return withTies_ ? kTieCaption : kHoopCaption; }
    int Width() const { return withTies_ ? 600 : 375; }
    int PageTemplateId() const { return withTies_ ? 712 : 725; }
    static std::string TabCaption(int direction);

    StirrupPagePresenter& Page(int direction) { return *pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }
    bool IsEditable() const { return editable_; }

    void CopyIn(const CPierColumnInfo& column, double columnHeight, bool editable);
    void StoreInto(CPierColumnInfo& column) const;
    // The same on the level-1 ties (the tie settings of the level-1 bending check).
    void CopyInLevel1(const CPierColumnInfo& column, double columnHeight, bool editable);
    void StoreLevel1Into(CPierColumnInfo& column) const;
    bool IsChanged() const;
    bool IsTieChanged() const;
    void DeleteRecords();

private:
    bool withTies_;
    bool editable_ = true;
    std::array<std::unique_ptr<StirrupPagePresenter>, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier
