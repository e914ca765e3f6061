/*
 * Ties the typed numbers of two overload dialogs to presenter members through field editors. The
 * loading width and its centre go from the record to the width presenter, are edited there, and
 * come back through TakeWidth; until that call the record keeps its old L and X.
 */
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"

#include "abutment/ui/dialogs/loads_parapet/checked_field.h"

namespace abutment::ui {

namespace {

fields::FieldSpec OverloadClosedField(int id, double lower, double upper, const char* format) {
    return CheckedField(id, lower, upper, fields::kBothClosed, fields::RangeFamily::B, format);
}

}  // namespace

OverloadWidthPresenter::OverloadWidthPresenter() {
    fields_.AddField(OverloadClosedField(kIdWidth, 0.0, 100000.0, "%10.3f"), width_);
    fields_.AddField(OverloadClosedField(kIdCentre, -10000.0, 10000.0, "%10.3f"), centre_);
}

void OverloadWidthPresenter::CopyIn(double width, double centre) {
    width_ = width;
    centre_ = centre;
}

OverloadPresenter::OverloadPresenter() {
    fields_.AddField(OverloadClosedField(kIdOrdinary, 0.0, 100000.0, ""), record_.m_dQ);
    fields_.AddField(OverloadClosedField(kIdSeismic, 0.0, 100000.0, ""), record_.m_dQE);
}

void OverloadPresenter::CopyIn(const OverloadBlock& block) {
    record_.CopyFrom(block.overload);
    unitSystem_ = block.unitSystem;
    // The intensity fields carry no format of their own and take this one, so 12.346 shows as
    // 12.35 in SI.
    fields_.SetDefaultFormat(unitSystem_ == 1 ? "%10.2f" : "%10.3f");
}

void OverloadPresenter::TakeWidth(const OverloadWidthPresenter& width) {
    record_.m_dL = width.Width();
    record_.m_dX = width.Centre();
}

}  // namespace abutment::ui
