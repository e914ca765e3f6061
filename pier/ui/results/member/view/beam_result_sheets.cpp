/*
 * Builds the bending and corbel result sheets by adding their pages in tab order and keeping a
 * pointer to each for the accessors. FinishResultSheet comes last, once the pages it may open on
 * exist.
 */
#include "pier/ui/results/member/view/beam_result_sheets.h"

namespace pier {

CPSheetDispAsminLevel2Beam::CPSheetDispAsminLevel2Beam(wxWindow* parent, int firstPage)
    : results::ResultSheet(parent, kCaption) {
    moment_ = &AddResultPage<CPPageDispMomentResult>(CPPageDispMomentResult::kCaption);
    asmin_ = &AddResultPage<CPPageDispAsminResult>(CPPageDispAsminResult::kCaption);
    level2_ = &AddResultPage<CPPageDispBeamLevel2MomentResult>(CPPageDispBeamLevel2MomentResult::kCaption);
    FinishResultSheet(firstPage, CPSheetDispBendingBase::kWidth, kCloseCaption);
}

CPSheetDispCorbelResultBase::CPSheetDispCorbelResultBase(wxWindow* parent, int firstPage, bool withStresses)
    : results::ResultSheet(parent, kCaption) {
    corbel_ = &AddResultPage<CPPageDispCorbelResult>(CPPageDispCorbelResult::kCaption);
    // Without stresses moment_ stays null, so only a derived class that passes true may offer an
    // accessor that dereferences it.
    if (withStresses) moment_ = &AddResultPage<CPPageDispMomentResult>(CPPageDispMomentResult::kCaption);
    asmin_ = &AddResultPage<CPPageDispAsminResult>(CPPageDispAsminResult::kCaption);
    FinishResultSheet(firstPage, CPSheetDispBendingBase::kWidth, kCloseCaption);
}

}  // namespace pier
