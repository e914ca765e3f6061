#pragma once
// What a page of the bearing position sheet decides ("支承位置の設定", CPSheetSetShoePosition, two
// CPPageSetShoePosition pages (580), one per bearing line, 450 pixels wide, OK and Cancel): the
// number of bearings of the line ("支承数(&N)", 0 to 100, "%d", " から ") and, in a grid "No.",
// "Ｘ(m)", "ｄ(m)", the position X of each bearing from the column centre and its distance d from the
// previous bearing ("%10.3f"; "-" for the first bearing, whose d is not edited).
//  - A count that passes its check (the field is left, or OK) resizes the bearings at once: new
//    ones at X = 0.000, d = 0.000, the others kept. "変更(&C)" only marks the page changed.
//  - An X typed (−1000000 to 1000000) moves that bearing; the d of it and of the next bearing follow.
//    A d typed (0 to 1000000) moves that bearing from the previous one; the next bearing stays where
//    it is, its d follows.
//  - OK refuses X that decrease from No.1 to the last ("ＸはNo.1から昇順に設定してください"); equal X
//    pass.
//  - A value is only taken once it has passed its check: an edit left while the check cannot run
//    (the focus nowhere, on the page or on Cancel) is dropped, the cell showing the stored value
//    again; a refused count stays pending and keeps the sheet from closing with OK.
//  - Cancel asks "変更を無効にしてよろしいですか" after a change of an editable page.
// A page of a line not in use (one bearing line) shows its count disabled and no rows; a display
// page edits nothing.
//
// Opener contract: CopyIn(positions, line, editable, in use) per page; after OK Positions().

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/model/loads/shoe_load_position.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pier {

class ShoePositionPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 580;
    enum ControlId : int { kCountLabel = 2185, kCount = 1158, kChange = 1160, kGrid = 1525, kPicture = 1149 };
    static constexpr int kMaxCount = 100;
    static constexpr double kLimit = 1000000.0;
    static constexpr const char* kFormat = "%10.3f";
    static constexpr const char* kNotAscending = "ＸはNo.1から昇順に設定してください";
    static constexpr const char* kNote = "※水平反力Ｈは実際は橋軸方向の作用力。";

    ShoePositionPagePresenter();
    ShoePositionPagePresenter(const ShoePositionPagePresenter&) = delete;
    ShoePositionPagePresenter& operator=(const ShoePositionPagePresenter&) = delete;

    fields::FieldEditor& Fields() override { return fields_; }
    bool OnApply() override;
    bool OnQueryCancel() override;

    void CopyIn(const CPierShoeLoadPositionArr& positions, int line, bool editable, bool inUse);
    const CPierShoeLoadPositionArr& Positions() const { return positions_; }
    int Line() const { return line_; }
    bool Editable() const { return editable_; }
    bool InUse() const { return inUse_; }
    bool Changed() const { return fields_.IsModified(); }

    // The page opens: the count in its field, the rows.
    void Open();
    // The count's text when the line is not in use (its field is then out of use but still shows it).
    std::string CountText() const;
    // "変更(&C)".
    void OnChangeButton() { fields_.SetModified(); }
    // Told after the bearings were resized (the rows are to be shown again).
    void SetOnRowsChanged(std::function<void()> changed) { rowsChanged_ = std::move(changed); }

    // ---- the grid ----
    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    // A typed X or d: see above. The other rows it changes show their new values in BuildLayout.
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);

private:
    int Count() const { return static_cast<int>(positions_.GetCount()); }
    CShoeLoadPosition At(int index) const;
    void Put(int index, const CShoeLoadPosition& position);
    std::string CellText(int row, int col) const;
    void OnAccepted(int id);

    CPierShoeLoadPositionArr positions_;
    std::int32_t count_ = 0;
    int line_ = -1;
    bool editable_ = true;
    bool inUse_ = true;
    fields::FieldEditor fields_;
    std::function<void()> rowsChanged_;
};

}  // namespace pier
