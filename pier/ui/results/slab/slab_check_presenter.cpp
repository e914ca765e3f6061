/*
 * Runs the slab check for one footing section at a time and reports each section's state. The
 * block given to CopyIn supplies the document and the four section records, and stays the
 * caller's. Run calculates on a scratch copy, lets the callback show and alter it, then stores it
 * and judges the stored record; Status reads the flags from there.
 */
#include "pier/ui/results/slab/slab_check_presenter.h"

#include "common/model/forces/force_list.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/slab_check.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/calc/footing/slab_forces.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

namespace pier {

bool SlabHasShearBars(const CFootingSlabRoot& slab) { return slab.m_dAw > 0.0; }

std::string SlabSectionCaption(int section) { return GetFootingSectionName(section, 1); }

void SlabCheckPresenter::CopyIn(ui::SlabCheckBlock& block) {
    block_ = &block;
    changed_ = false;
}

CTarvoPCalc& SlabCheckPresenter::Model() const { return block_->document->GetModel(); }

// Sections count from 0 (A-A) to 3 (D-D).
CFootingSlabRoot& SlabCheckPresenter::Slab(int section) const { return *block_->slabs.at(static_cast<std::size_t>(section)); }

SlabSectionStatus SlabCheckPresenter::Status(int section) const {
    const CFootingSlabRoot& slab = Slab(section);
    SlabSectionStatus status;
    // Set before the early return, so a section that is ready but not yet run can still be started
    // while its text stays "-".
    status.sectionEnabled = calc::slab::Ready(slab) != 0;
    // The verdict follows the record's valid flag (a run sets it).
    if (slab.IsEnabled() == 0) return status;
    status.text = slab.m_nPositionOk != 0 ? "OK" : "OUT";
    status.red = slab.m_nPositionOk == 0;
    status.barsEnabled = SlabHasShearBars(slab);
    return status;
}

bool SlabCheckPresenter::Run(int section, const ShowRun& show) {
    CTarvoPCalc& model = Model();
    CFootingSlabRoot& slab = Slab(section);
    // Both calculations work on this copy, so a failure in either leaves the record as it was.
    CFootingSlabRoot copy;
    copy.CopyFrom(slab);
    CForceListRoot lists;
    if (calc::CalcSlabForces(model, section, copy, lists) == 0) {
        platform::ShowMessage("版の照査作用力の計算に失敗しました");
        return false;
    }
    if (calc::CalcSlabShearCapacity(model, section, copy, -1) == 0) {
        platform::ShowMessage("版に対するせん断耐力の照査に失敗しました");
        return false;
    }
    // An empty callback is allowed; the run is then stored without being shown.
    if (show) show(copy, section < 2 ? 0 : 1);
    // The run is kept however dialog 334 was closed.
    slab.CopyFrom(copy);
    // Comes after the copy back, so that the cases are judged with the bars the user may have set
    // in the dialog.
    calc::CheckFootingSlab(model, section, slab);
    changed_ = true;
    return true;
}

bool SlabCheckPresenter::ConfirmCancel() const {
    // Without a successful run since CopyIn there is nothing to lose, so no question is asked.
    if (!changed_) return true;
    return platform::ShowMessage(kCancelQuestion, platform::MessageIcon::Question, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

bool SlabCheckPresenter::BarsEnteredApart() const {
    return calc::FootingOptionsOf(Model()).Get(kFootSlabBarSource) == 1;
}

std::string SlabCheckPresenter::BarGrade() const { return Model().GetFootingMember().m_material.m_strSteelGrade; }

SlabPlanInputs SlabCheckPresenter::Plan() const {
    return SlabPlanInputsOf(Model(), {&Slab(0), &Slab(1), &Slab(2), &Slab(3)});
}

}  // namespace pier
