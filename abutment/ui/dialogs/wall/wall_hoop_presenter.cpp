/*
 * Holds the values of one hoop range while they are edited and writes them through to the caller's
 * record. Accepted fields and bar choices both end in UpdateArea, which stores start, count and
 * spacing and recomputes the total area. CopyIn has to come first, since it supplies the record,
 * the bounds and the bars. The end is not stored in the record; the caller fetches it with End().
 */
#include "abutment/ui/dialogs/wall/wall_hoop_presenter.h"

#include "common/model/text/design_rounding.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "platform/core/message_service.h"

#include <cmath>

namespace abutment::ui {

WallHoopPresenter::WallHoopPresenter() {
    using fields::FieldSpec;
    using fields::RangeFamily;
    // The bounds 0 and 0 only hold the place until CopyIn sets the real ones.
    fields_.AddField(FieldSpec{kIdStart, {0.0, 0.0, fields::kBothOpen}, RangeFamily::B, "%10.3f"}, start_);
    fields_.AddField(FieldSpec{kIdEnd, {0.0, 0.0, fields::kBothOpen}, RangeFamily::B, "%10.3f"}, end_);
    fields_.AddField(FieldSpec{kIdCount, kCountRange, RangeFamily::B, "%10.0f"}, count_);
    fields_.AddField(FieldSpec{kIdSpacing, kSpacingRange, RangeFamily::B, "%10.1f"}, spacing_);
    fields_.SetOnAccepted([this](int) { UpdateArea(); });
}

std::string WallHoopPresenter::CaptionOf(int mode) {
    return std::string("帯鉄筋の") + (mode == 0 ? "修正" : mode == 1 ? "追加" : "挿入");
}

void WallHoopPresenter::CopyIn(const Setup& setup, CRcShearStArrInfo& record) {
    setup_ = setup;
    record_ = &record;
    start_ = record.m_dStoredValue;
    end_ = setup.end;
    count_ = record.m_nSets;
    spacing_ = record.m_dSpacing;
    for (int id : {int(kIdStart), int(kIdEnd)}) fields_.SetFieldRange(id, {setup.lower, setup.upper, fields::kBothOpen});
    fields_.SetFieldFormat(kIdSpacing, setup.unitSystem == 1 ? "%10.1f" : "%10.2f");
    bars_ = GradeBars(setup.grade);
    barIndex_ = -1;
    if (!bars_.empty()) {
        // A bar name the grade does not list falls back to the first bar, and SelectBar writes
        // that bar into the record at once.
        const int found = FindGradeBar(bars_, record.m_strBarName);
        SelectBar(found >= 0 ? found : 0);
    } else {
        UpdateArea();
    }
}

void WallHoopPresenter::SelectBar(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= bars_.size()) return;
    barIndex_ = index;
    record_->m_strBarName = bars_[static_cast<std::size_t>(index)].name;
    record_->m_dBarArea = bars_[static_cast<std::size_t>(index)].area;
    UpdateArea();
}

void WallHoopPresenter::UpdateArea() {
    if (record_ == nullptr) return;
    record_->m_dStoredValue = start_;
    record_->m_nSets = count_;
    record_->m_dSpacing = spacing_;
    // Four bars of area 126.7 give 506.8.
    record_->m_dAw = record_->m_dBarArea * record_->m_nSets;
}

std::string WallHoopPresenter::AreaText() const {
    return record_ != nullptr ? FormatNumberTrimmed(setup_.unitSystem == 1 ? "%10.1f" : "%10.3f", record_->m_dAw)
                              : std::string();
}

bool WallHoopPresenter::OnOk() {
    if (!fields_.OnOk()) return false;
    UpdateArea();
    if (!setup_.startReadOnly && !fields_.ValidateField(kIdStart)) return false;
    if (!setup_.endReadOnly && !fields_.ValidateField(kIdEnd)) return false;
    // Rounding to three decimals keeps a range of exactly 0.001, such as 1.300 to 1.301, whose
    // floating difference may fall just below it.
    if (!(RoundDesignValue(end_ - start_, 3) >= 0.001)) {
        platform::ShowMessage(kNoRangeMessage, platform::MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace abutment::ui
