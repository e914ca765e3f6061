/*
 * Keeps a private copy of one section's data and ties its values to fields with ranges and
 * formats. The constructor settles the set of fields from the shear flag, CopyIn then loads the
 * data, and UpdateInputState derives from the options which fields take part. An accepted H feeds
 * back into the range of d, and a last comparison on OK covers what the ranges let through.
 */
#include "common/ui/dialogs/footing/member_section_presenter.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "platform/core/message_service.h"

namespace {

fields::FieldSpec SizeField(int id, double lower, double upper, int flags, const char* format) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {lower, upper, flags};
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    return setup;
}

}  // namespace

MemberSectionPresenter::MemberSectionPresenter(int shear, const MemberSectionLayout& layout)
    : shear_(shear != 0 ? 1 : 0), layout_(layout) {
    // shear_ is already reduced to 0 or 1 here. layout_ is a reference, so the layout must outlive
    // the presenter.
    fields_.SetCaption(kCaption);
    if (shear_ == 0) {
        fields_.AddField(SizeField(layout_.h, 0.0, 100000.0, fields::kBothOpen, "%10.1f"), data_.h);
        fields_.AddField(SizeField(layout_.b, 0.0, 100000.0, fields::kBothOpen, "%10.1f"), data_.b);
        fields_.AddField(SizeField(layout_.yBending, 0.0, 100000.0, fields::kBothOpen, "%10.3f"), data_.y);
        return;
    }
    fields_.AddField(SizeField(layout_.h, 0.0, 1000000.0, fields::kBothOpen, "%10.2f"), data_.h);
    fields_.AddField(SizeField(layout_.b, 0.0, 1000000.0, fields::kBothOpen, "%10.2f"), data_.b);
    fields_.AddField(SizeField(layout_.d, 0.0, 1000000.0, fields::kBothOpen, "%10.2f"), data_.d);
    fields_.AddField(SizeField(layout_.tanGamma, -10000.0, 10000.0, fields::kBothOpen, "%10.3f"), data_.tanGamma);
    fields_.AddField(SizeField(layout_.tanBeta, -10000.0, 10000.0, fields::kBothOpen, "%10.3f"), data_.tanBeta);
    fields_.AddField(SizeField(layout_.yShear, 0.0, 100000.0, fields::kLowerClosed | fields::kUpperOpen, "%10.3f"), data_.y);
    fields_.AddField(SizeField(layout_.factor, 0.0, 10000.0, fields::kBothOpen, "%10.3f"), data_.increase);
    // d stays below H as H stands when d is checked.
    fields_.SetOnAccepted([this](int id) {
        if (id == layout_.h) FollowHeight();
    });
}

void MemberSectionPresenter::CopyIn(const CheckSectionData& data,
                                    std::function<void(CheckSectionData&)> defaults) {
    // An empty defaults function is allowed and turns TakeDefaults into a no-op. The update runs
    // last because it reads the new data_.
    data_ = data;
    defaults_ = std::move(defaults);
    UpdateInputState();
}

void MemberSectionPresenter::FollowHeight() {
    if (shear_ == 0) return;
    // The range holds a copy of H, not a link to it, so it must be set again when H changes. With
    // H = 1200 and option 1, d may be 0 up to but not including 1200.
    if (data_.dimensionOption != 0)
        fields_.SetFieldRange(layout_.d, {0.0, data_.h, fields::kLowerClosed | fields::kUpperOpen});
    else
        fields_.SetFieldRange(layout_.d, {0.0, 1000000.0, fields::kBothOpen});
}

bool MemberSectionPresenter::IsReadOnly(int id) const {
    // In the shear form option 1 therefore leaves H editable and B read-only; in the bending form
    // H is editable under each option.
    if (id == layout_.b) return data_.dimensionOption != 2;
    if (id == layout_.h) return shear_ != 0 && data_.dimensionOption == 0;
    return false;
}

void MemberSectionPresenter::UpdateInputState() {
    FollowHeight();
    // Read-only H and B still show their values; disabled fields show none.
    fields_.SetFieldInUse(YId(), YEnabled());
    // The bending form never added the fields below, so it stops here.
    if (shear_ == 0) return;
    fields_.SetFieldInUse(layout_.factor, FactorEnabled());
    fields_.SetFieldInUse(layout_.tanGamma, SlopesEnabled());
    fields_.SetFieldInUse(layout_.tanBeta, SlopesEnabled());
}

std::string MemberSectionPresenter::TitleText() const {
    return std::string(GetFootingSectionName(data_.section, 1)) + ":" + GetRebarSideName(data_.side);
}

const char* MemberSectionPresenter::PictureFile() const {
    if (shear_ == 0) return layout_.bendingPicture;
    return YEnabled() ? layout_.shearPicture : layout_.shearPictureWithoutY;
}

std::string MemberSectionPresenter::FromCentreText() const { return FormatNumberTrimmed("%8.3f", data_.distance) + " m"; }

std::string MemberSectionPresenter::FromFaceText() const { return FormatNumberTrimmed("%8.3f", data_.offset) + " m"; }

void MemberSectionPresenter::TakeDefaults() {
    if (!defaults_) return;
    // The callback may change anything in this copy; just the values taken over below reach data_,
    // which is how the factor survives.
    CheckSectionData fresh = data_;
    defaults_(fresh);
    data_.h = fresh.h;
    data_.b = fresh.b;
    data_.y = fresh.y;
    if (shear_ != 0) {
        data_.d = fresh.d;
        data_.tanGamma = fresh.tanGamma;
        data_.tanBeta = fresh.tanBeta;
    }
    UpdateInputState();
    // The fields are shown again after the ranges and uses have been brought in line with the new
    // values.
    for (const int id : fields_.FieldIds()) fields_.ExchangeField(id, false);
}

bool MemberSectionPresenter::CheckOnOk() {
    // Under option 0 the range of d does not depend on H, so H = 1000 with d = 1200 gets this far
    // and is refused here; d equal to H passes.
    if (shear_ == 0 || data_.d <= data_.h) return true;
    platform::ShowMessage(kDepthAboveHeight, platform::MessageIcon::Warning);
    return false;
}

