/*
 * Builds the four section pages over the caller's block and ties them to one footing host. The
 * pages and the host receive raw pointers to the same lists, which the block continues to own, so
 * the block must outlive this object and edits appear in it at once. Mode 0 with level 1 off fills
 * eqPages_; the other combinations fill pages_, and the unused array stays null.
 */
#include "pier/ui/sheets/footing/footing_position_sheet.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/footing/footing_blocks.h"

namespace pier {

// model_ is declared before host_ and so is initialized first, which host_ relies on.
FootingPositionSheet::FootingPositionSheet(ui::CheckPositionSheetBlock& block, forms::FormOpener& opener, int editMode)
    : model_(block.document->GetModel()),
      host_(model_, opener, block.mode, block.level1),
      eq_(block.mode == 0 && block.level1 == 0),
      shear_(block.mode != 0) {
    for (int s = 0; s < 4; ++s) {
        ui::CheckPositionPage& page = block.pages[static_cast<std::size_t>(s)];
        host_.SetCaseNames(s, page.caseNames);
        host_.SetShearSpanFlag(s, page.shearSpanFlag);
        positions::CheckPositionPageSetup setup;
        setup.section = s;
        setup.shear = block.mode != 0 ? 1 : 0;
        setup.level1 = block.level1;
        setup.editMode = editMode;
        setup.bendingAvailable = {page.bendingReferences[0], page.bendingReferences[1]};
        // The shear check of either side takes its depth at the column face from the bending
        // positions of both sides.
        setup.upperNeedsLowerDepth = 1;
        setup.effectiveWidthFromDepth = page.memberWidthFlag;
        setup.roots = {page.roots[0].get(), page.roots[1].get()};
        // The host gets the very lists the page edits, so that RunCheck sees positions not yet
        // stored in the model.
        for (int side = 0; side < 2; ++side) host_.SetEditedList(s, side, page.roots[static_cast<std::size_t>(side)].get());
        const std::size_t i = static_cast<std::size_t>(s);
        if (eq_) {
            eqPages_[i] = std::make_unique<positions::EqMomentPage>(host_, setup);
            sheet_.AddPage(*eqPages_[i]);
        } else {
            pages_[i] = std::make_unique<positions::CheckPositionPage>(host_, setup);
            sheet_.AddPage(*pages_[i]);
        }
    }
}

FootingPositionSheet::~FootingPositionSheet() = default;

// Gives callers the base common to both page kinds; at() throws for a section outside 0 to 3.
positions::PositionPageLogic& FootingPositionSheet::Logic(int section) {
    if (eq_) return EqPage(section);
    return Page(section);
}

const char* FootingPositionSheet::Title() const {
    return shear_ ? "せん断力に対する照査" : "曲げﾓｰﾒﾝﾄに対する照査";
}

}  // namespace pier
