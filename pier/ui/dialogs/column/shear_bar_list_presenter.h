#pragma once
// What the column's shear-bar lists decide ("せん断鉄筋の設定"; read-only "せん断鉄筋の表示"): the
// height ranges of the hoops (dialog 761) or of hoops and lateral ties (355), from the column base
// ("柱基部") to the underside of the cap beam ("梁下端"), each starting at its stored start and
// ending where the next begins; adding, inserting, modifying and deleting them through the range
// editor, with the limits that keep the ranges in order. At most 100 ranges.
//
// Opener contract (the column shear-check page): SetEditable, SetColumnHeight (m), SetGrade, then
// InsertRange of a copy of every range record in order; run; on OK in edit mode replace the
// column's ranges by copies of GetItem(0..Count()-1) and recompute the shear-check cases; then, in
// every case, DeleteRanges. The editor is reached through RangeEditorOpener (the views give the
// dialogs 756 and 765).

#include "common/ui/fields/field_editor.h"
#include "pier/ui/dialogs/column/hoop_tie_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/rc/check/rc_shear_arrangement.h"

namespace pier {

class CPierColumnInfo;

// Runs the range editor on the data; true on OK with the data edited.
class RangeEditorOpener {
public:
    virtual ~RangeEditorOpener() = default;
    virtual bool Edit(HoopTieData& data) = 0;
};

class ShearBarListPresenter {
public:
    enum ControlId : int { kIdGrid = 1525, kIdAdd = 1153, kIdModify = 1154, kIdDelete = 1961 };
    static constexpr int kMaxRanges = 100;
    static constexpr const char* kEditCaption = "せん断鉄筋の設定";
    static constexpr const char* kDisplayCaption = "せん断鉄筋の表示";

    // withTies: dialog 355 (hoops and lateral ties); else 761 (hoops).
    explicit ShearBarListPresenter(bool withTies, std::int32_t unitSystem);

    // ---- the opener ----
    void SetEditable(bool editable) { editable_ = editable; }
    void SetColumnHeight(double height) { height_ = height; }
    void SetGrade(const std::string& grade) { grade_ = grade; }
    // Before record index, or appended when index is negative or not below Count().
    void InsertRange(std::unique_ptr<CRcShearConfinedArrInfo> record, int index = -1);
    CRcShearConfinedArrInfo* GetItem(int i) const;
    int Count() const { return static_cast<int>(ranges_.size()); }
    void DeleteRanges() { ranges_.clear(); }
    // The page's two steps around the run: a copy of every tie record of the direction appended, and
    // on OK the direction's records replaced by copies of the list (the other direction untouched).
    void CopyTiesIn(const CPierColumnInfo& column, int direction);
    void StoreTiesIn(CPierColumnInfo& column, int direction) const;

    bool WithTies() const { return withTies_; }
    bool IsEditable() const { return editable_; }
    int TemplateId() const { return withTies_ ? 355 : 761; }
    std::string Caption() const { return editable_ ? kEditCaption : kDisplayCaption; }
    // The modified flag: Cancel asks "変更を無効にしてよろしいですか" once a range changed.
    fields::FieldEditor& Fields() { return fields_; }
    bool IsModified() const { return fields_.IsModified(); }

    // ---- the grid: h header rows, a row per range, in edit mode one empty row for appending ----
    int HeaderRows() const { return withTies_ ? 3 : 2; }
    int Cols() const { return withTies_ ? 11 : 6; }
    int Rows() const { return HeaderRows() + Count() + (editable_ ? 1 : 0); }
    int ColWidthTwips(int col) const;
    std::string HeaderText(int row, int col) const;
    // The cell of grid row `row` (empty on the empty row); numbers are right-aligned, the rest centred.
    std::string CellText(int row, int col) const;
    bool IsRightAligned(int col) const;
    // The range of a grid row: row − h (negative on a header row).
    int RangeOfRow(int row) const { return row - HeaderRows(); }

    // ---- editing, by range index c (the current row − h) ----
    struct ButtonStates {
        bool add = false;
        bool modify = false;
        bool remove = false;
    };
    ButtonStates StatesAt(int c) const;
    // Each tells a position it cannot act on; true when the list changed.
    bool Add(int c, RangeEditorOpener& editor);
    bool Modify(int c, RangeEditorOpener& editor);
    bool Delete(int c);
    // Edit mode only: as Modify on a range or a header row, else as Add.
    bool DoubleClick(int c, RangeEditorOpener& editor);

private:
    double StartOf(int i) const;
    std::string LengthFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }
    std::string AreaFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.3f"; }

    bool withTies_;
    std::int32_t unitSystem_;
    bool editable_ = true;
    double height_ = 0.0;
    std::string grade_;
    std::vector<std::unique_ptr<CRcShearConfinedArrInfo>> ranges_;
    fields::FieldEditor fields_;  // no fields: the modified flag and the Cancel question
};

}  // namespace pier
