#pragma once
// The openers' side of the structure dimension dialogs, which write into the model while they run:
// each session keeps what the dialog may change from before the run, hands the dialog its data and
// the place to write, and after the run either keeps what was written (OK: the form then marks the
// document modified and clears the session's mask) or puts the old data back (Cancel), which the
// views then show again.
//
//     ColumnDimensionSession session(model);
//     ColumnDimensionPresenter& p = dialog.Presenter();   // of session.Variant()
//     session.Prepare(p, {&model, updateAllViews});
//     if (run == OK) { doc.SetModified(); model.ClearCalcDone(session.kClearMask); ... }
//     else session.Cancel(updateAllViews);

#include "pier/model/footing/footing_shape.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"

#include <array>
#include <cstdint>
#include <functional>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

class ColumnCenterPresenter;
class FootingDimensionPresenter;

// Beam and column (341, 343, 219, 221): the pier record.
class ColumnDimensionSession {
public:
    static constexpr std::int32_t kClearMask = 0x7FFF;

    explicit ColumnDimensionSession(CTarvoPCalc& model);
    ColumnDimensionVariant Variant() const { return variant_; }
    void Prepare(ColumnDimensionPresenter& dialog, StructureEditTarget target) const;
    // The record from before the run back, the footing data recomputed, the views redrawn.
    void Cancel(const std::function<void()>& updateAllViews) const;

private:
    CTarvoPCalc& model_;
    CTarvoStructPier backup_;
    ColumnDimensionVariant variant_;
};

// Footing (342, 345): the footing block.
class FootingDimensionSession {
public:
    static constexpr std::int32_t kClearMask = 0x6FFC;

    explicit FootingDimensionSession(CTarvoPCalc& model);
    bool IsTwoSteps() const;
    void Prepare(FootingDimensionPresenter& dialog, StructureEditTarget target) const;
    // The block from before the run stored again with the pier's total height (which the dialog
    // moved with the footing's thickness), the pile drawings rebuilt, the soil's stretches dropped,
    // the views redrawn.
    void Cancel(const std::function<void()>& updateAllViews) const;

private:
    CTarvoPCalc& model_;
    CTarvoFootingShape backup_;
    double totalHeightBackup_;
};

// Column position (340): the two offsets.
class ColumnCenterSession {
public:
    static constexpr std::int32_t kClearMask = 0x6FFC;

    explicit ColumnCenterSession(CTarvoPCalc& model);
    void Prepare(ColumnCenterPresenter& dialog, StructureEditTarget target) const;
    // The old offsets back (the footing data follow), the soil's stretches dropped, the views redrawn.
    void Cancel(const std::function<void()>& updateAllViews) const;

private:
    CTarvoPCalc& model_;
    std::array<double, 2> backup_;
};

}  // namespace pier::ui
