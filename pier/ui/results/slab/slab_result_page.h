#pragma once
// "版としての照査" (dialog 751, CPPageDispFootingSlabResult), the third page of the level-2 footing
// result sheet: per section A-A to D-D the verdict by the record's in-use flag ("-" and both buttons
// disabled when it is off, else "OK", or "OUT" on red), the section button opening the slab check
// table (dialog 701) and the "配筋表示..." button, enabled only when the record has shear
// reinforcement, opening the stirrup display (337 when the slab takes bars of its own, else 339);
// beside them the plan of the footing (slab_plan.h).
//
// The page owns copies of the model's four records, made as it is filled; the sheet's OK writes
// them back into the model (StoreInto).

#include "pier/ui/results/slab/slab_check_presenter.h"

#include <array>
#include <memory>

namespace pier {

class CFootingSlabRoot;
class CTarvoPCalc;

class SlabResultPagePresenter {
public:
    static constexpr const char* kTab = "版としての照査";
    static constexpr int kTemplate = 751;

    SlabResultPagePresenter();
    ~SlabResultPagePresenter();
    // Copies of the model's records (an empty record where the model has none).
    void CopyIn(const CTarvoPCalc& model);
    // Copies of the records the level-2 result command hands its sheet (FootingLevel2ResultBlock).
    void CopyIn(const CTarvoPCalc& model, const std::array<CFootingSlabRoot, 4>& slabs);
    const CTarvoPCalc& Model() const { return *model_; }
    CFootingSlabRoot& Slab(int section) const { return *slabs_.at(static_cast<std::size_t>(section)); }

    SlabSectionStatus Status(int section) const;
    // Any section shows "OUT".
    bool AnyFailed() const;
    bool BarsEnteredApart() const;
    SlabPlanInputs Plan() const;
    // The page's copies into the model's records.
    void StoreInto(CTarvoPCalc& model) const;

private:
    const CTarvoPCalc* model_ = nullptr;
    std::array<std::unique_ptr<CFootingSlabRoot>, 4> slabs_;
};

}  // namespace pier
