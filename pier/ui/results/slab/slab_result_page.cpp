/*
 * Keeps page-owned copies of the four slab records, derives each section's verdict and button
 * states from them, and writes them back on request. A CopyIn overload has to run before the plan,
 * the bar-source query or the model accessor, because these dereference the model pointer it sets.
 * Only the model's address is kept, so the model must outlive that use.
 */
#include "pier/ui/results/slab/slab_result_page.h"

#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

SlabResultPagePresenter::SlabResultPagePresenter() {
    // Empty records from the start let Slab and Status work before the first CopyIn.
    for (auto& slab : slabs_) slab = std::make_unique<CFootingSlabRoot>();
}

// Defined where CFootingSlabRoot is complete, since unique_ptr needs the full type to delete it.
SlabResultPagePresenter::~SlabResultPagePresenter() = default;

void SlabResultPagePresenter::CopyIn(const CTarvoPCalc& model) {
    model_ = &model;
    for (int k = 0; k < 4; ++k) {
        // A new record replaces the old one even when the model has none, so no values of an
        // earlier fill linger.
        auto copy = std::make_unique<CFootingSlabRoot>();
        if (const CFootingSlabRoot* slab = model.GetFootingSlabRoot(k)) copy->CopyFrom(*slab);
        slabs_[static_cast<std::size_t>(k)] = std::move(copy);
    }
}

void SlabResultPagePresenter::CopyIn(const CTarvoPCalc& model, const std::array<CFootingSlabRoot, 4>& slabs) {
    model_ = &model;
    for (std::size_t k = 0; k < slabs.size(); ++k) {
        auto copy = std::make_unique<CFootingSlabRoot>();
        copy->CopyFrom(slabs[k]);
        slabs_[k] = std::move(copy);
    }
}

SlabSectionStatus SlabResultPagePresenter::Status(int section) const {
    const CFootingSlabRoot& slab = Slab(section);
    SlabSectionStatus status;
    // The verdict follows the record's in-use flag, not whether it was checked.
    if (calc::slab::Needed(slab) == 0) return status;
    status.sectionEnabled = true;
    status.barsEnabled = SlabHasShearBars(slab);
    status.text = slab.m_nPositionOk != 0 ? "OK" : "OUT";
    status.red = slab.m_nPositionOk == 0;
    return status;
}

bool SlabResultPagePresenter::AnyFailed() const {
    for (int k = 0; k < 4; ++k)
        if (Status(k).red) return true;
    return false;
}

bool SlabResultPagePresenter::BarsEnteredApart() const {
    return calc::FootingOptionsOf(*model_).Get(kFootSlabBarSource) == 1;
}

SlabPlanInputs SlabResultPagePresenter::Plan() const {
    return SlabPlanInputsOf(*model_, {&Slab(0), &Slab(1), &Slab(2), &Slab(3)});
}

void SlabResultPagePresenter::StoreInto(CTarvoPCalc& model) const {
    // Sections for which the model holds no record are skipped; none is created.
    for (int k = 0; k < 4; ++k)
        if (CFootingSlabRoot* slab = model.GetFootingSlabRoot(k)) slab->CopyFrom(Slab(k));
}

}  // namespace pier
