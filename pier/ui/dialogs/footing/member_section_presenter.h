#pragma once
// The pier's member-section dialogs 468 and 469 "部材断面の設定": the shared presenter
// (common/ui/dialogs/footing) on the pier's templates, with the pier's control ids by name.

#include "common/ui/dialogs/footing/member_section_presenter.h"
#include "pier/calc/footing/footing_check_dialogs.h"

namespace pier {

class MemberSectionPresenter : public ::MemberSectionPresenter {
public:
    enum ControlId : int {
        kIdH = kPierMemberSection.h,
        kIdB = kPierMemberSection.b,
        kIdYBending = kPierMemberSection.yBending,
        kIdYShear = kPierMemberSection.yShear,
        kIdD = kPierMemberSection.d,
        kIdTanGamma = kPierMemberSection.tanGamma,
        kIdTanBeta = kPierMemberSection.tanBeta,
        kIdFactor = kPierMemberSection.factor,
        kIdTitle = kPierMemberSection.title,
        kIdFromCentre = kPierMemberSection.fromCentre,
        kIdFromFace = kPierMemberSection.fromFace,
        kIdDefaults = kPierMemberSection.defaults,
        kIdYLabel = kPierMemberSection.yLabel,
        kIdYUnit = kPierMemberSection.yUnit,
        kIdYNote = kPierMemberSection.yNote,
        kIdFactorLabel = kPierMemberSection.factorLabel,
        kIdFactorNote = kPierMemberSection.factorNote,
        kIdPicture = kPierMemberSection.picture,
    };

    explicit MemberSectionPresenter(int shear) : ::MemberSectionPresenter(shear, kPierMemberSection) {}
    // 469's picture: bitmap 231 with Y, 453 without.
    int PictureId() const { return YEnabled() ? 231 : 453; }
};

}  // namespace pier
