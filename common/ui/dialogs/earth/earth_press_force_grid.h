#pragma once
// What the entered earth-pressure forces behind the step decide ("土圧力を入力する"), "土圧力の設定" of both programs:
//  - CEarthPressForceHeightDlg (808), the column: forces Pv, Ph (tf or kN, "%10.1f" in SI, "%10.2f"
//    otherwise, -10000000 to 10000000) and their height y (m, "%10.3f", 0 to 1000), with the height H
//    of the top of the pressure (edit 1673, 0 to 1000); case columns "浮力無視" 1 and 3 in use by the
//    first flag, "浮力考慮" 2 and 4 by the second;
//  - CEarthPressForceDlg (644), stability and footing: pv, ph per unit width (tf/m or kN/m, "%10.2f"
//    in SI, "%10.3f" otherwise, -1000000 to 1000000) and y; columns 1 and 2 (常時, or ﾀｲﾌﾟⅠ地震動 at
//    level 2) by the first flag, 3 and 4 (地震時, or ﾀｲﾌﾟⅡ地震動) by the second.
// Column c edits the active pressures of its situation (columns 1-2 ordinary or type I, 3-4 seismic
// or type II) in the case of its buoyancy (odd columns ignored, even considered). A column not in
// use shows "-" and is not edited. A typed value equal to the stored one is taken without a check;
// another is checked with closed bounds ("<lower> から <upper> の範囲で入力してください") and
// refused with the old text back in the editor. An edit ending while the focus is on Cancel, on the
// dialog or outside the program asks nothing: a value within the bounds is stored, one outside them
// dropped.
// Read-only use: "閉じる", OK disabled, no edits, H not checked.
//
// The abutment's 644 lays the grid out as the pier's 644 and adds the load width and its own figure
// (its dialog's business).
//
// Opener contract: the record, the level, the two column flags and the editable flag, held by the
// opener's block; after OK of an editable run the record holds the edited forces.

#include "common/model/soil/earth_press_info.h"
#include "common/ui/dialogs/grid/edit_grid.h"

#include <array>
#include <cstdint>
#include <string>

class EarthPressForceGrid : public editgrid::GridLogic {
public:
    enum class Kind { ColumnHeight808, StepForce644 };
    static constexpr const char* kCaption = "土圧力の設定";
    static constexpr int kHeightId = 1673;
    static constexpr const char* kSignNote = "※矢印の方向を＋とします。";
    // The bounds, each taken with its negative for a force (closed): the column's forces, the forces
    // per unit width, the heights y and H.
    static constexpr double kColumnForceBound = 10000000.0;
    static constexpr double kLineForceBound = 1000000.0;
    static constexpr double kHeightBound = 1000.0;

    // The opener's block holds what is referred to: it must outlive the grid.
    EarthPressForceGrid(Kind kind, CEarthPressInfo& record, const std::int32_t& level,
                        const std::array<std::int32_t, 2>& caseFlags, const std::int32_t& editable,
                        std::int32_t unitSystem);

    Kind GetKind() const { return kind_; }
    int TemplateId() const { return kind_ == Kind::ColumnHeight808 ? 808 : 644; }
    int BitmapId() const { return kind_ == Kind::ColumnHeight808 ? 810 : 291; }
    bool IsEditable() const { return editable_ != 0; }
    std::string CancelCaption() const { return IsEditable() ? "キャンセル" : "閉じる"; }
    bool IsColumnInUse(int col) const;
    const CEarthPressInfo& Record() const { return record_; }

    // H in or out of the field check by the editable flag (after the dialog's first display).
    void UpdateInputState();

    editgrid::Layout BuildLayout() const override;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;

private:
    double& Value(int row, int col);
    double StoredValue(int row, int col) const;
    const char* Format(int row) const;
    double Bound(int row) const;
    std::string Text(int row, int col) const;

    Kind kind_;
    CEarthPressInfo& record_;
    const std::int32_t& level_;
    const std::array<std::int32_t, 2>& caseFlags_;
    const std::int32_t& editable_;
    std::int32_t unitSystem_;
};
