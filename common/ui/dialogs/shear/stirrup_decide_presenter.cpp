/*
 * Edits a design's chosen arrangement in place, from two checked fields and a bar list. SetDesign
 * has to come first, then Open, which loads the bars of the member's steel grade and the present
 * count and spacing. From then on an accepted value or a chosen bar is written to the arrangement,
 * Recompute derives the areas from it, and the view is told through its callback. With no
 * arrangement the edits do nothing and the area texts are empty.
 */
#include "common/ui/dialogs/shear/stirrup_decide_presenter.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/section/rc_base.h"

#include <algorithm>

// The fields work on count_ and spacing_, not on the arrangement; OnAccepted carries a value over.
// The spacing gets no format here because that depends on the unit system, which SetDesign brings
// along with the matching upper limit.
StirrupDecidePresenter::StirrupDecidePresenter(const StirrupDecideLayout& layout) : layout_(layout) {
    fields::FieldSpec count;
    count.id = layout_.count;
    count.range = {0.0, 10000.0, fields::kLowerOpen | fields::kUpperClosed};
    count.family = fields::RangeFamily::B;
    count.format = kCountFormat;
    fields_.AddField(count, count_);
    fields::FieldSpec spacing;
    spacing.id = layout_.spacing;
    spacing.range = {0.0, 1000.0, fields::kLowerOpen | fields::kUpperClosed};
    spacing.family = fields::RangeFamily::B;
    fields_.AddField(spacing, spacing_);
    fields_.SetOnAccepted([this](int id) { OnAccepted(id); });
}

void StirrupDecidePresenter::SetDesign(CRcShearArrangeDesign* design, std::int32_t unitSystem) {
    design_ = design;
    unitSystem_ = unitSystem;
    fields_.SetFieldFormat(layout_.spacing, SpacingFormat());
    // In SI the factor is 10, so the limit is 1000 · 10 = 10000 mm; otherwise it stays 1000 · 1 =
    // 1000 cm.
    fields_.SetFieldRange(layout_.spacing, {0.0, 1000.0 * WidthFactor(), fields::kLowerOpen | fields::kUpperClosed});
}

CRcShearStArrInfo* StirrupDecidePresenter::Arrangement() const {
    return design_ != nullptr ? design_->m_data.m_pArrangement : nullptr;
}

std::string StirrupDecidePresenter::AreaFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.3f"; }
std::string StirrupDecidePresenter::SpacingFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }

void StirrupDecidePresenter::Open() {
    CRcShearStArrInfo* a = Arrangement();
    const CRcMember* member = design_ != nullptr ? design_->m_pMember : nullptr;
    bars_ = member != nullptr ? GradeBars(member->m_material.m_strSteelGrade) : std::vector<GradeBar>{};
    selectedBar_ = a != nullptr ? std::max(0, FindGradeBar(bars_, a->m_strBarName)) : 0;
    if (a != nullptr) {
        count_ = a->m_nSets;
        spacing_ = a->m_dSpacing;
    }
    // The last-shown values start equal to the loaded ones, so Recompute below scales by 1 at most
    // and opening the dialog leaves Awn and Awmin unchanged.
    countShownLast_ = count_;
    spacingShownLast_ = spacing_;
    Recompute();
    fields_.Open();
}

void StirrupDecidePresenter::SelectBar(int index) {
    CRcShearStArrInfo* a = Arrangement();
    if (a == nullptr || index < 0 || index >= static_cast<int>(bars_.size())) return;
    selectedBar_ = index;
    // Name and area have to change together, from the same entry: Aw is computed from the area
    // alone.
    a->m_strBarName = bars_[static_cast<std::size_t>(index)].name;
    a->m_dBarArea = bars_[static_cast<std::size_t>(index)].area;
    Recompute();
}

void StirrupDecidePresenter::Recompute() {
    CRcShearStArrInfo* a = Arrangement();
    if (a == nullptr) return;
    // The requirements are per spacing: they follow the spacing from the one they were last
    // computed for (only accepted spacings reach the arrangement).
    if (spacingShownLast_ > 0.0 && a->m_dSpacing > 0.0) {
        // Going from 200 to 150 gives r = 0.75, and an Awn of 400 becomes 300. The areas are
        // scaled in place, so spacingShownLast_ has to be brought up to date below, or the next
        // call would scale them a second time. The guard above keeps out a division by zero and a
        // factor of zero, which would wipe out both areas for good.
        const double r = a->m_dSpacing / spacingShownLast_;
        a->m_dAreaByForce *= r;
        a->m_dMinimumArea *= r;
    }
    a->m_dRequiredArea = std::max(a->m_dAreaByForce, a->m_dMinimumArea);
    a->m_dAw = a->m_dBarArea * a->m_nSets;
    // Strictly less: an Aw equal to the requirement is enough.
    tooLittle_ = a->m_dAw < a->m_dRequiredArea;
    countShownLast_ = a->m_nSets;
    spacingShownLast_ = a->m_dSpacing;
    if (recomputed_) recomputed_();
}

void StirrupDecidePresenter::OnAccepted(int id) {
    CRcShearStArrInfo* a = Arrangement();
    if (a == nullptr) return;
    // A value accepted again without a change is passed over. A new one has to be in the
    // arrangement before Recompute runs, which reads count and spacing from there.
    if (id == layout_.count && count_ != countShownLast_) {
        a->m_nSets = count_;
        Recompute();
    } else if (id == layout_.spacing && spacing_ != spacingShownLast_) {
        a->m_dSpacing = spacing_;
        Recompute();
    }
}

std::string StirrupDecidePresenter::AwText() const {
    const CRcShearStArrInfo* a = Arrangement();
    return a != nullptr ? FormatNumberTrimmed(AreaFormat().c_str(), a->m_dAw) : std::string();
}

std::string StirrupDecidePresenter::AwnText() const {
    const CRcShearStArrInfo* a = Arrangement();
    return a != nullptr ? FormatNumberTrimmed(AreaFormat().c_str(), a->m_dAreaByForce) : std::string();
}

std::string StirrupDecidePresenter::AwminText() const {
    const CRcShearStArrInfo* a = Arrangement();
    return a != nullptr ? FormatNumberTrimmed(AreaFormat().c_str(), a->m_dMinimumArea) : std::string();
}

std::string StirrupDecidePresenter::SpacingLabel() const {
    return "間隔(" + CUnitLabel(unitSystem_, 1).GetPlainText(4) + ")";
}
std::string StirrupDecidePresenter::AwLabel() const { return "Aw(" + CUnitLabel(unitSystem_, 1).GetPlainText(5) + ")"; }
std::string StirrupDecidePresenter::AwnLabel() const {
    return "Awn(" + CUnitLabel(unitSystem_, 1).GetPlainText(5) + ")";
}
std::string StirrupDecidePresenter::AwminLabel() const {
    return "Awmin(" + CUnitLabel(unitSystem_, 1).GetPlainText(5) + ")";
}

bool StirrupDecidePresenter::ShowsWidthNote() const {
    const CRcShearStArrInfo* a = Arrangement();
    const CRcBase* section = a != nullptr ? a->GetSection() : nullptr;
    return section != nullptr && (section->GetShapeKind() == 0 || section->GetShapeKind() == 1);
}

std::string StirrupDecidePresenter::WidthNote() const {
    if (!ShowsWidthNote()) return std::string();
    const char* format = unitSystem_ == 1 ? "%10.1f mm" : "%10.2f cm";
    return "※部材幅 " + FormatNumberTrimmed(format, Arrangement()->GetSection()->GetWidth()) + " 当たり";
}
