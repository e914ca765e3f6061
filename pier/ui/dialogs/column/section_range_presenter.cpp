/*
 * Edits the lower and upper end of a section's range, each bounded by an outer limit and by the
 * other end. CopyIn decides which ends are open to editing, AfterOpen puts words in the closed
 * ones, and RefreshRanges must follow each change of either position.
 */
#include "pier/ui/dialogs/column/section_range_presenter.h"

#include "common/report/text/report_text.h"
#include "platform/core/message_service.h"

namespace pier {

namespace {
constexpr const char* kRangeFormat = "%10.3f";

bool Refuse(const char* text) {
    platform::Messages().Show(text, platform::DefaultCaption(), platform::MessageIcon::None,
                              platform::MessageButtons::Ok);
    return false;
}
}  // namespace

SectionRangePresenter::SectionRangePresenter() {
    fields_.AddField({kIdBottom, {}, fields::RangeFamily::CommaJoined, kRangeFormat}, bottom_);
    fields_.AddField({kIdTop, {}, fields::RangeFamily::CommaJoined, kRangeFormat}, top_);
}

void SectionRangePresenter::CopyIn(const Input& input) {
    input_ = input;
    // An added section counts already: with 2 sections and one being added the count is 3, so
    // index 2 is the last and its top is fixed, while index 1 has both ends editable.
    sectionCount_ = input.sectionCount + (input.add ? 1 : 0);
    bottom_ = input.bottom;
    top_ = input.top;
    bottomEditable_ = input.sectionIndex > 0;
    topEditable_ = input.sectionIndex + 1 < sectionCount_;
    RefreshRanges();
}

std::string SectionRangePresenter::LabelText() const {
    if (input_.sectionIndex <= 0) return "断面 : 柱基部";
    return report::FormatText("断面 : 第 %d 断面変化位置", input_.sectionIndex);
}

void SectionRangePresenter::AfterOpen() {
    if (!bottomEditable_) {
        fields_.SetFieldInUse(kIdBottom, false);
        fields_.WriteText(kIdBottom, kBaseWord);
    }
    if (!topEditable_) {
        fields_.SetFieldInUse(kIdTop, false);
        fields_.WriteText(kIdTop, kBeamBottomWord);
    }
}

void SectionRangePresenter::RefreshRanges() {
    // With limits 0 and 10, bottom 2 and top 6, the bottom may lie in (0, 6) and the top in (2,
    // 10).
    fields_.SetFieldRange(kIdBottom, {input_.lowerLimit, top_, fields::kBothOpen});
    fields_.SetFieldRange(kIdTop, {bottom_, input_.upperLimit, fields::kBothOpen});
}

bool SectionRangePresenter::OnOk() {
    RefreshRanges();
    if (!fields_.OnOk()) return false;
    // Fixed ends are left out of these checks. The negated comparisons refuse equal positions as
    // well.
    if (bottomEditable_) {
        if (topEditable_ && !(top_ > bottom_)) return Refuse(kTopNotAboveBottom);
        if (!(bottom_ > input_.lowerLimit)) return Refuse(kBottomAtLowerLimit);
    }
    if (topEditable_ && !(top_ < input_.upperLimit)) return Refuse(kTopAtUpperLimit);
    return true;
}

}  // namespace pier
