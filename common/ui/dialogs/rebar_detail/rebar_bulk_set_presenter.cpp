/*
 * Binds a start number, an end number and an interval to a field editor, so the getters return the
 * values it last accepted. The constructor gives the fields provisional ranges. CopyIn must follow
 * to set the real bar count and the formats of the current unit system, and UpdateFixState then
 * brings the interval field in line with the fixed flag.
 */
#include "common/ui/dialogs/rebar_detail/rebar_bulk_set_presenter.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/rebar_detail/rebar_formats.h"
#include "platform/core/message_service.h"

namespace rebardetail {

namespace {
constexpr const char* kNumberFormat = "%10.0f";
}  // namespace

RebarBulkSetPresenter::RebarBulkSetPresenter(const RebarDetailProgram& program) : program_(program) {
    // Both numbers can only be 1 until CopyIn sets the upper bound.
    const fields::Range numbers{1.0, 1.0, fields::kBothClosed | fields::kIntegerBounds};
    fields_.AddField({kIdStart, numbers, fields::RangeFamily::Held, kNumberFormat}, start_);
    fields_.AddField({kIdEnd, numbers, fields::RangeFamily::Held, kNumberFormat}, end_);
    fields_.AddField({IntervalId(), {0.0, 1000000.0, fields::kBothOpen}, fields::RangeFamily::Held, ""}, interval_);
}

void RebarBulkSetPresenter::CopyIn(int barCount, int start, int end, double interval, bool fixed) {
    start_ = start;
    end_ = end;
    interval_ = interval;
    fixed_ = fixed;
    // With 12 bars, both fields accept 1 to 12.
    const fields::Range numbers{1.0, static_cast<double>(barCount), fields::kBothClosed | fields::kIntegerBounds};
    fields_.SetFieldRange(kIdStart, numbers);
    fields_.SetFieldRange(kIdEnd, numbers);
    const RebarFormats formats = RebarFormats::Of(g_UnitSystem);
    fields_.SetFieldFormat(IntervalId(), formats.length);
    lengthUnit_ = formats.lengthUnit;
}

void RebarBulkSetPresenter::SetFixed(bool fixed) {
    fixed_ = fixed;
    UpdateFixState();
}

void RebarBulkSetPresenter::UpdateFixState() {
    // Out of use, an interval typed but not yet checked is dropped and the field shows stars.
    fields_.SetFieldInUse(IntervalId(), !fixed_);
    if (fixed_) fields_.WriteText(IntervalId(), kHiddenInterval);
}

bool RebarBulkSetPresenter::OnOk() {
    // The field check runs first, so the comparison below uses accepted numbers.
    if (!fields_.OnOk()) return false;
    // Equal numbers pass: 4 to 4 is a range of one bar, while 5 to 4 is refused.
    if (end_ < start_) {
        platform::Messages().Show(kEndBeforeStart, platform::DefaultCaption(), platform::MessageIcon::None,
                                  platform::MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace rebardetail
