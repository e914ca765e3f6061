#pragma once
// What the column position dialog ("柱中心位置の設定") decides: the offsets of the column centre from
// the footing centre, X along the bridge axis (positive towards the end side, "終点側") and Y across
// it (positive towards Y(+) of the plan); m, "%10.3f", family B, closed −1000 to 1000
// ("-1000.000 から 1000.000 の範囲で入力してください").
//
// Each value that passes its check goes at once into the model (SetColumnCenterPosition, which
// recomputes the footing data), the surcharge soil's stretches are dropped and the views redrawn.
//
// Opener contract (column_center_session.h): CopyIn(column shape, the model's offsets); SetTarget;
// run; OK keeps what was written (mark modified, clear kClearMask); Cancel puts the old offsets back.

#include "common/ui/dialogs/structure/center_offset_fields.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"

#include <array>
#include <cstdint>

namespace pier::ui {

class ColumnCenterPresenter {
public:
    enum ControlId : int {
        kIdX = 1533,
        kIdY = 1538,
        kIdPicture = 1540,
    };
    static constexpr int kTemplateId = 340;
    static constexpr const char* kCaption = "柱中心位置の設定";
    static constexpr const char* kLabelX = "底版中心～柱中心 X(&X)";
    static constexpr const char* kLabelY = "底版中心～柱中心 Y(&Y)";
    static constexpr const char* kFormat = "%10.3f";
    static constexpr std::int32_t kClearMask = 0x6FFC;
    static constexpr int kPictureWidth = 250;
    static constexpr int kPictureHeight = 153;

    ColumnCenterPresenter();
    ColumnCenterPresenter(const ColumnCenterPresenter&) = delete;
    ColumnCenterPresenter& operator=(const ColumnCenterPresenter&) = delete;

    // The column shape (0 rectangle, 1 circle) and the offsets o0 (X) and o1 (Y).
    void CopyIn(int columnShape, const std::array<double, 2>& offsets);
    void SetTarget(StructureEditTarget target) { target_ = std::move(target); }

    fields::FieldEditor& Fields() { return offsets_.Fields(); }
    bool IsCircle() const { return columnShape_ == 1; }
    double X() const { return offsets_.X(); }
    double Y() const { return offsets_.Y(); }
    // The plan picture: 162 for a rectangular column, 160 for a circular one.
    int PictureId() const { return IsCircle() ? 160 : 162; }

private:
    void ApplyToModel();

    structure_dialogs::CenterOffsetFields offsets_;
    StructureEditTarget target_;
    int columnShape_ = 0;
};

}  // namespace pier::ui
