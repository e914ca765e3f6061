#pragma once
// What a page of the bearing reaction sheet of one cap-beam case decides ("支承反力の設定",
// CPSheetSetShoeSuperload, two CPPageSetShoeSuperload pages (741) "支承１" and "支承２", 530 pixels
// wide, OK and Cancel): the bearing loads of the page's bearing line, in a grid "No." with, for the
// vertical kind (mode 0), "死荷重\n(kN)" and "活荷重\n(kN)" (tf in gravitational units) and, for the
// horizontal kind (mode 1), "水平反力\n(kN)" and "-", and their totals under "計" ("%10.1f" SI,
// "%10.2f"). The picture is bitmap 746 (vertical) or 745 (horizontal); the arrows show the positive
// direction.
//  - A value typed into a bearing's cell is checked, −1000000.0 to 1000000.0 (closed, " から "), and
//    stored in the case when it differs from the stored value; the sheet is told, so that Cancel
//    then asks "変更を無効にしてよろしいですか" on either page.
//  - An edit left while the check cannot run (the focus nowhere, on the page or on Cancel) is
//    dropped: the cell shows the stored value again, and nothing out of range reaches the case.
//  - A display page edits nothing.
//
// Opener contract (the bearing-reaction case page): CopyIn(clone of the case, line, kind, editable)
// per page; on OK the clone holds the edited loads.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace pier {

class CBeamCalcCaseInfo;

class ShoeSuperloadPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 741;
    enum ControlId : int { kGrid = 1525, kTotal1 = 2191, kTotal2 = 2192, kPicture = 1149 };
    static constexpr double kLimit = 1000000.0;
    static constexpr const char* kNote = "※矢印の方向をﾌﾟﾗｽとします。\n※梁の慣性力方向は起点方向に作用するものとして計算します。";

    fields::FieldEditor& Fields() override { return fields_; }

    // unitSystem: 1 SI (kN, "%10.1f"), 0 gravitational units (tf, "%10.2f").
    void CopyIn(CBeamCalcCaseInfo* calcCase, int line, int mode, bool editable, std::int32_t unitSystem);
    int Line() const { return line_; }
    int Mode() const { return mode_; }
    bool Editable() const { return editable_; }
    bool Changed() const { return fields_.IsModified(); }
    // The page's sheet: told of every accepted change (it marks both pages changed).
    void SetSheetNotifier(std::function<void()> notify) { notify_ = std::move(notify); }

    // "計": the first total (dead load, or the horizontal reactions) and the second (live load; the
    // horizontal page hides it).
    std::string Total1Text() const;
    std::string Total2Text() const;
    bool ShowsTotal2() const { return mode_ == 0; }
    // Bitmap 746 for the vertical page, 745 for the horizontal one.
    const char* PictureName() const { return mode_ == 0 ? "beam_bearing_746.bmp" : "beam_bearing_745.bmp"; }

    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);

private:
    int Count() const;
    // The component of a value column: 0 dead, 1 live, 2 horizontal; -1 for another column.
    int Component(int col) const;
    std::string Format() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }
    std::string ValueText(int row, int col) const;

    CBeamCalcCaseInfo* case_ = nullptr;
    int line_ = 0;
    int mode_ = 0;
    bool editable_ = true;
    std::int32_t unitSystem_ = 1;
    fields::FieldEditor fields_;
    std::function<void()> notify_;
};

// The sheet: its two pages, the changes of one page marking both.
class ShoeSuperloadSheetPresenter {
public:
    static constexpr const char* kCaption = "支承反力の設定";
    static constexpr int kWidth = 530;

    ShoeSuperloadSheetPresenter();
    ShoeSuperloadSheetPresenter(const ShoeSuperloadSheetPresenter&) = delete;
    ShoeSuperloadSheetPresenter& operator=(const ShoeSuperloadSheetPresenter&) = delete;

    // Both pages on the case (line 0 and 1).
    void CopyIn(CBeamCalcCaseInfo* calcCase, int mode, bool editable, std::int32_t unitSystem);
    ShoeSuperloadPagePresenter& Page(int index) { return pages_[index != 0 ? 1 : 0]; }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    std::array<ShoeSuperloadPagePresenter, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier
