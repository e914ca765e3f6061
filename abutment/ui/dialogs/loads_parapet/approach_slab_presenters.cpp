/*
 * Sets up the fields of the two approach-slab dialogs and keeps the span in step with the slab
 * length. The field editor writes accepted input into values_, which is also what Result()
 * returns. CopyIn therefore has to run before the dialog shows its fields, as it supplies both the
 * values and the default format.
 */
#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"

#include "abutment/ui/dialogs/loads_parapet/checked_field.h"

#include "common/ui/fields/field_text.h"

namespace abutment::ui {

namespace {

fields::FieldSpec CushionField(int id, double upper, const char* format) {
    return CheckedField(id, 0.0, upper, fields::kBothClosed, fields::RangeFamily::B, format);
}

}  // namespace

CushionSlabForcePresenter::CushionSlabForcePresenter() {
    fields_.AddField(CushionField(kIdLo, 100000.0, "%10.3f"), values_.lo);
    fields_.AddField(CushionField(kIdW1, 100000.0, ""), values_.w1);
    fields_.AddField(CushionField(kIdW2, 100000.0, ""), values_.w2);
    fields_.AddField(CushionField(kIdKh, 100000.0, "%10.2f"), values_.kh);
    // The handler captures this, so the presenter must stay at its address while the editor can
    // call it. Only Lo affects the span; the other fields return at once.
    fields_.SetOnAccepted([this](int id) {
        if (id != kIdLo) return;
        UpdateSpan();
        if (onSpanChanged_) onSpanChanged_();
    });
}

void CushionSlabForcePresenter::CopyIn(const CushionSlabValues& values) {
    values_ = values;
    fields_.SetDefaultFormat(values_.unitSystem == 1 ? "%10.2f" : "%10.3f");
    // Replaces the span just copied in: with Lo = 8.0 it becomes 5.6, whatever was stored.
    UpdateSpan();
}

std::string CushionSlabForcePresenter::SpanText() const { return fields::NumberText("%10.3f", values_.l); }

bool CushionSlabForcePresenter::OnOk() {
    if (!fields_.OnOk()) return false;
    UpdateSpan();
    return true;
}

CushionForceInputPresenter::CushionForceInputPresenter() {
    fields_.AddField(CushionField(kIdRv, 10000000.0, ""), values_.rv);
    fields_.AddField(CushionField(kIdRh, 10000000.0, ""), values_.rh);
}

void CushionForceInputPresenter::CopyIn(const CushionForceValues& values) {
    values_ = values;
    fields_.SetDefaultFormat(values_.unitSystem == 1 ? "%10.1f" : "%10.2f");
}

}  // namespace abutment::ui
