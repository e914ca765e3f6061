#include "common/ui/option_sheets/stability/safe_ground_presenter.h"

namespace {

// Every field of the pages: from 0 to its upper bound, both closed, told with " から ".
fields::FieldSpec Closed(int id, double upper, const char* format) {
    return {.id = id, .range = {0.0, upper, fields::kBothClosed}, .family = fields::RangeFamily::B, .format = format};
}

}  // namespace

SafeGroundPagePresenter::SafeGroundPagePresenter(int ownIndex, bool withSlope, const SafeGroundIds& ids)
    : ownIndex_(ownIndex), withSlope_(withSlope), ids_(&ids) {
    fields_.AddField(Closed(ids.h1, kMaxLength, "%10.3f"), h1_);
    fields_.AddField(Closed(ids.h2, kMaxLength, "%10.3f"), h2_);
    if (withSlope_) {
        fields_.AddField(Closed(ids.beta, kMaxBeta, "%10.2f"), beta_);
        fields_.AddField(Closed(ids.b, kMaxLength, "%10.3f"), b_);
    }
}

void SafeGroundPagePresenter::CopyIn(const CTarvoSafetySlopeBase& record, bool slope, bool editable) {
    h1_ = record.m_dH1;
    h2_ = record.m_dH2;
    beta_ = record.m_dBeta;
    b_ = record.m_dB;
    slope_ = slope;
    editable_ = editable;
    // Without a slope β and b are neither shown nor checked. A read-only page shows its fields as
    // any other (its edits take no typing, so nothing of it is ever pending).
    if (withSlope_) {
        fields_.SetFieldInUse(ids_->beta, slope);
        fields_.SetFieldInUse(ids_->b, slope);
    }
}

void SafeGroundPagePresenter::StoreInto(CTarvoSafetySlopeBase& record) const {
    record.m_dH1 = h1_;
    record.m_dH2 = h2_;
    if (HasSlope()) {
        record.m_dBeta = beta_;
        record.m_dB = b_;
    }
}

SafeGroundSheetPresenter::SafeGroundSheetPresenter(bool withSlope, const SafeGroundIds& ids)
    : pages_{SafeGroundPagePresenter(0, withSlope, ids), SafeGroundPagePresenter(1, withSlope, ids)} {
    for (SafeGroundPagePresenter& page : pages_) sheet_.AddPage(page);
}

void SafeGroundSheetPresenter::CopyIn(const std::array<CTarvoSafetySlopeBase, 2>& records,
                                      const std::array<std::int32_t, 2>& slopeFlags, bool editable) {
    for (int d = 0; d < 2; ++d) {
        const auto i = static_cast<std::size_t>(d);
        pages_[i].CopyIn(records[i], slopeFlags[i] != 0, editable);
    }
}

void SafeGroundSheetPresenter::StoreInto(std::array<CTarvoSafetySlopeBase, 2>& records) const {
    for (std::size_t i = 0; i < 2; ++i) pages_[i].StoreInto(records[i]);
}

std::array<std::int32_t, 2> SafeGroundSheetPresenter::SlopeFlags(int stepDirection, std::int32_t slopePosition) {
    std::array<std::int32_t, 2> flags{};
    for (int d = 0; d < 2; ++d) flags[static_cast<std::size_t>(d)] = (d == stepDirection || slopePosition != 0) ? 1 : 0;
    return flags;
}
