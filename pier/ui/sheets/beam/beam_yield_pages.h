#pragma once
// What the cap beam's level-2 data sheet decides ("レベル２地震時データ", CPSheetBeamYieldData, 525
// pixels wide, OK and Cancel): the page "水平震度" (CPPageBeamYieldKh, 835) with, per ground-motion
// type ("ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ"), the case name and kh ("%10.2f", 0.0 to 10.0 closed, "0.0 から 10.0 の範囲
// で入力してください"), and per bearing line a page of the horizontal reactions
// (CPPageBeamYieldShoeForce, 836, "水平反力(支承１)", "水平反力(支承２)"): "No.", "Ｘ(m)" ("%10.3f",
// never edited, cyan) and "水平反力 H(kN)" per type ("%10.1f" SI, "%10.2f"; −1000000.0 to 1000000.0
// closed, " から "). A type the range option excludes shows "-" on cyan and is not edited.
//  - A value only changes the page when it differs from the stored one; the changed flag makes
//    Cancel ask "変更を無効にしてよろしいですか".
//  - An edit left while the check cannot run (the focus nowhere, on the page or on Cancel) is
//    dropped: the cell shows the stored value again, nothing out of range reaches the data.
//
// Opener contract (the cap beam's level-2 data form): CopyIn per page (names, kh, types; the
// reactions of a line), run; after OK the pages' values.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/model/beam/beam_yield_info.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pier {

class BeamYieldKhPagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 835;
    static constexpr int kGrid = 1525;
    static constexpr const char* kNote = "※水平震度は梁自重に考慮します。";

    fields::FieldEditor& Fields() override { return fields_; }

    void CopyIn(const std::array<std::string, 2>& names, const std::array<double, 2>& kh,
                const std::array<bool, 2>& types, bool editable);
    const std::array<std::string, 2>& Names() const { return names_; }
    const std::array<double, 2>& Kh() const { return kh_; }
    bool Editable() const { return editable_; }
    bool Changed() const { return fields_.IsModified(); }

    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);

private:
    std::string KhText(int type) const;

    std::array<std::string, 2> names_;
    std::array<double, 2> kh_{};
    std::array<bool, 2> types_{true, true};
    bool editable_ = true;
    fields::FieldEditor fields_;
};

class BeamYieldShoeForcePagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 836;
    static constexpr int kGrid = 1525, kPicture = 1149;
    static constexpr double kLimit = 1000000.0;
    static constexpr const char* kNote = "※慣性力は終点→起点方向に作用するものとして計算します。";

    fields::FieldEditor& Fields() override { return fields_; }

    // unitSystem: 1 SI (kN, "%10.1f"), 0 gravitational units (tf, "%10.2f").
    void CopyIn(const std::vector<CPierBeamSuperloadForYieldData>& reactions, const std::array<bool, 2>& types,
                bool editable, std::int32_t unitSystem);
    const std::vector<CPierBeamSuperloadForYieldData>& Reactions() const { return reactions_; }
    bool Editable() const { return editable_; }
    bool Changed() const { return fields_.IsModified(); }

    editgrid::StyledLayout BuildLayout() const;
    bool CanEdit(int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);

private:
    std::string Format() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }
    bool TypeColumn(int col, int& type) const;
    std::string ValueText(int index, int type) const;

    std::vector<CPierBeamSuperloadForYieldData> reactions_;
    std::array<bool, 2> types_{true, true};
    bool editable_ = true;
    std::int32_t unitSystem_ = 1;
    fields::FieldEditor fields_;
};

}  // namespace pier
