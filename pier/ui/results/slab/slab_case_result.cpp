/*
 * Turns the outcome of one slab check run into the texts and signs of its result dialog. It keeps
 * a pointer to the caller's record and reads it at each call, so bars stored through ApplyBars
 * show in the next texts. Everything about the governing case first passes HasGoverningCase, which
 * makes the later use of that result valid.
 */
#include "pier/ui/results/slab/slab_case_result.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/unit_label.h"
#include "common/ui/fields/field_text.h"
#include "pier/model/footing/footing_slab_root.h"

namespace pier {

void SlabCaseResultPresenter::CopyIn(CFootingSlabRoot& slab, int direction, bool barsEnteredApart, std::int32_t unitSystem) {
    // Only the address is kept: the record must outlive the presenter, and the other methods that
    // read it need this call first.
    slab_ = &slab;
    direction_ = direction;
    barsApart_ = barsEnteredApart;
    unitSystem_ = unitSystem;
}

bool SlabCaseResultPresenter::HasGoverningCase() const {
    // A negative index means that no case governs; an index without a result counts the same.
    return slab_->m_nGoverning >= 0 && slab_->GetResult(slab_->m_nGoverning, 1) != nullptr;
}

std::string SlabCaseResultPresenter::DirectionText() const {
    return HasGoverningCase() ? GetDirectionName(direction_, 1) : std::string();
}

std::string SlabCaseResultPresenter::InertiaText() const {
    if (!HasGoverningCase()) return std::string();
    return std::string("慣性力方向 : ") +
           GetDirectionSideName(direction_, slab_->GetResult(slab_->m_nGoverning, 1)->GetInertiaDirection());
}

std::string SlabCaseResultPresenter::BuoyancyText() const {
    if (!HasGoverningCase()) return std::string();
    return std::string("浮力") + GetConsiderName(slab_->GetResult(slab_->m_nGoverning, 1)->GetBuoyancy(), 0);
}

std::string SlabCaseResultPresenter::F1(double value) const {
    // With 1234.56 this gives "1234.6" in unit system 1 and "1234.56" otherwise.
    return fields::NumberText(unitSystem_ == 1 ? "%10.1f" : "%10.2f", value);
}

std::string SlabCaseResultPresenter::F2(double value) const {
    return fields::NumberText(unitSystem_ == 1 ? "%10.1f" : "%10.3f", value);
}

std::string SlabCaseResultPresenter::SdText() const {
    if (!HasGoverningCase()) return kNoSd;
    return F1(slab_->GetResult(slab_->m_nGoverning, 1)->GetResultValueB());
}

bool SlabCaseResultPresenter::IsNg() const {
    // Compares the stored values, not the rounded texts: in unit system 1, Sd 850.04 against Ps
    // 850.00 is NG although both read "850.0". Without a governing case the answer is false.
    return HasGoverningCase() && slab_->GetResult(slab_->m_nGoverning, 1)->GetResultValueB() > slab_->m_dPs;
}

std::string SlabCaseResultPresenter::PsText() const { return F1(slab_->m_dPs); }
std::string SlabCaseResultPresenter::AwText() const { return F1(slab_->m_dAw); }
std::string SlabCaseResultPresenter::AwnText() const { return F2(slab_->m_dRequiredAw); }
std::string SlabCaseResultPresenter::ForceUnit() const { return CUnitLabel(unitSystem_, 0).GetPlainText(17); }
std::string SlabCaseResultPresenter::AreaUnitMarkup() const { return CUnitLabel(unitSystem_, 0).GetText(5); }

DiagonalBarData SlabCaseResultPresenter::Bars(const std::string& grade) const { return FromSlabRoot(*slab_, grade); }

void SlabCaseResultPresenter::ApplyBars(const DiagonalBarData& bars) { StoreInSlabRoot(*slab_, bars); }

}  // namespace pier
