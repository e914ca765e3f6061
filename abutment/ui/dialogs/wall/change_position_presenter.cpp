/*
 * Presents the position at which the wall's bars change and lets the user enter the decided height
 * hx. CopyIn must run first: it keeps a pointer to the caller's record, which therefore has to
 * outlive the dialog, and binds the entry field directly to it. Statics and RemainingText read
 * that record when called, and OnOk validates the field before asking for confirmation.
 */
#include "abutment/ui/dialogs/wall/change_position_presenter.h"

#include "abutment/model/wall/wall_moment_roots.h"
#include "common/model/text/text_format.h"
#include "common/rc/design/section_arrangement.h"
#include "common/ui/dialogs/anchorage/anchor_position_presenter.h"

namespace abutment::ui {

namespace {

std::string Metres(double value) { return FormatNumberTrimmed("%10.3f", value); }

}  // namespace

// Kind 2 gives 801 whatever the method; kinds 1 and 3 give 800 for method 1 and 333 for any other.
// Zero means the kind has no dialog.
int WallChangePositionPresenter::DialogFor(int changeKind, int method) {
    if (changeKind == 2) return 801;
    if (changeKind == 1 || changeKind == 3) return method == 1 ? 800 : 333;
    return 0;
}

WallChangePositionPresenter::WallChangePositionPresenter() : fields_(std::make_unique<fields::FieldEditor>()) {}
WallChangePositionPresenter::~WallChangePositionPresenter() = default;

void WallChangePositionPresenter::CopyIn(int templateId, const Input& input, CWallChangeInfo& record) {
    template_ = templateId;
    input_ = input;
    record_ = &record;
    back_ = false;
    // Any word other than 1 falls back to face 0, which keeps the index valid. Statics repeats
    // this rule so that the values shown belong to the face that set the lower limit.
    const int face = record.m_nWords[1] == 1 ? 1 : 0;
    // In handling mode 1 the new position must clear the previous cutoff by the lap length: a lap
    // of 1.2 above a cutoff of 3.0 gives a lower limit of 4.2. Otherwise the previous anchorage is
    // the limit.
    lower_ = input.handlingMode == 1
                 ? record.m_faces[static_cast<std::size_t>(face)].values[CWallChangeInfo::kLapLength] + input.previousCutoff
                 : input.previousAnchorage;
    // The field points at the record's hx: a refused value stands in the record until it is corrected.
    fields_ = std::make_unique<fields::FieldEditor>();
    // A fresh editor is made on each CopyIn, so no field bound to an earlier record remains.
    fields_->AddField(fields::FieldSpec{kIdHx, {lower_, input.seatHeight, fields::kBothOpen}, fields::RangeFamily::A,
                                       "%10.3f"},
                     record.m_dDecidedAnchorage);
}

std::vector<std::pair<int, std::string>> WallChangePositionPresenter::Statics() const {
    std::vector<std::pair<int, std::string>> out;
    if (record_ == nullptr) return out;
    const int faceIndex = record_->m_nWords[1] == 1 ? 1 : 0;
    const CWallChangeInfo::Face& face = record_->m_faces[static_cast<std::size_t>(faceIndex)];
    auto value = [&](int index) { return Metres(face.values[static_cast<std::size_t>(index)]); };
    out.emplace_back(kIdKind, BarJointTypeName(face.changeType, 1));
    out.emplace_back(kIdHo, Metres(record_->m_dAdoptedHo));
    const std::string lap = "継手長(" + FormatNumberTrimmed("%5.1f", input_.lapFactor) + "φ)";
    // Template 801 has no ho1 or ho' entries and puts the stress factor into its label. The other
    // branch serves 333 and 800, with the second set of heights added for 800 alone.
    if (template_ == 801) {
        out.emplace_back(kIdLapLabel, lap);
        out.emplace_back(kIdLapLength, value(CWallChangeInfo::kLapLength));
        out.emplace_back(kIdHoPrimeLa, value(CWallChangeInfo::kHoPrimePlusLa));
        out.emplace_back(kIdSigmaLabel, "σs=" + FormatNumberTrimmed("%5.2f", input_.alpha) + "σsaとなる位置");
        out.emplace_back(kIdSigmaPosition, value(CWallChangeInfo::kHalfSigmaSa));
    } else {
        out.emplace_back(kIdHo1, value(CWallChangeInfo::kHo1));
        out.emplace_back(kIdHoPrime, value(CWallChangeInfo::kHoPrime));
        out.emplace_back(kIdLapLabel, lap);
        out.emplace_back(kIdLapLength, value(CWallChangeInfo::kLapLength));
        out.emplace_back(kIdHoPrimeLa, value(CWallChangeInfo::kHoPrimePlusLa));
        out.emplace_back(kIdSigmaPosition, value(CWallChangeInfo::kHalfSigmaSa));
        if (template_ == 800) {
            out.emplace_back(kIdHo2, value(CWallChangeInfo::kHo2));
            out.emplace_back(kIdHoSecond, value(CWallChangeInfo::kHoSecond));
            out.emplace_back(kIdDepth, value(CWallChangeInfo::kDepthAfter));
            out.emplace_back(kIdHoSecondSum, value(CWallChangeInfo::kHoSecondSum));
        }
    }
    return out;
}

std::string WallChangePositionPresenter::RemainingText() const {
    // With a seat height of 8.0 and hx of 5.5 this shows 2.5. It follows the record, so it changes
    // as soon as hx does.
    return record_ != nullptr ? Metres(input_.seatHeight - record_->m_dDecidedAnchorage) : std::string();
}

bool WallChangePositionPresenter::OnOk() {
    if (record_ == nullptr || !fields_->OnOk()) return false;
    anchorage::AnchorPositionPresenter confirm(anchorage::kAbutmentAnchorPosition);
    confirm.CopyIn(record_->m_dDecidedAnchorage, input_.seatHeight - record_->m_dDecidedAnchorage);
    // Without an installed confirmation callback the answer is false, so OK cannot succeed.
    // Refusing the confirmation does not restore hx, which already stands in the record.
    return runConfirm_ && runConfirm_(confirm);
}

}  // namespace abutment::ui
