/*
 * Turns the block of a footing check into position pages, with no windowing code. The constructor
 * takes the model from the block's document and builds one host on it. For each block page it then
 * gives that host the names, flag and lists and creates a page logic. All pages share the host and
 * work on the block's own list objects, and the accessors read sections and captions back from the
 * block.
 */
#include "abutment/ui/sheets/footing/footing_position_sheet.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"

namespace abutment::ui {

// The block is kept by reference and its lists by raw pointer, so it must outlive this object.
// model_ has to be bound before host_, which is built on it; the member order in the header
// ensures that.
FootingPositionSheet::FootingPositionSheet(FootingCheckSheetBlock& block, forms::FormOpener& opener, int editMode,
                                           const FootingPositionRuns& runs)
    : block_(block),
      model_(block.document->GetModel()),
      host_(model_, opener, block.shear, block.level1, runs),
      eq_(block.shear == 0 && block.level1 == 0),
      shear_(block.shear != 0),
      level1_(block.level1 != 0 ? 1 : 0) {
    for (FootingCheckPage& page : block.pages) {
        host_.SetCaseNames(page.section, page.caseNames);
        host_.SetShearSpanFlag(page.section, page.shearSpanFlag);
        positions::CheckPositionPageSetup setup;
        setup.section = page.section;
        setup.shear = shear_ ? 1 : 0;
        setup.level1 = level1_;
        setup.editMode = editMode;
        setup.bendingAvailable = {page.bendingAvailable[0], page.bendingAvailable[1]};
        // An upper shear position takes its depth at the wall face from the lower bending positions.
        setup.upperNeedsLowerDepth = 1;
        setup.effectiveWidthFromDepth = page.upperWidthFlag;
        setup.roots = {page.roots[0].get(), page.roots[1].get()};
        for (int side = 0; side < 2; ++side)
            host_.SetEditedList(page.section, side, page.roots[static_cast<std::size_t>(side)].get());
        setup.centreHeading = "壁中心";
        setup.faceHeading = "壁端";
        setup.minimumRows = kMinimumRows;
        setup.createMissingEqPosition = 1;
        std::unique_ptr<positions::PositionPageLogic> logic;
        // Level-2 bending alone gets the other page type: shear 0 with level1 0 sets eq_, shear 1
        // with level1 0 does not.
        if (eq_)
            logic = std::make_unique<positions::EqMomentPage>(host_, setup);
        else
            logic = std::make_unique<positions::CheckPositionPage>(host_, setup);
        // The page object keeps its address when its unique_ptr moves into logic_, so the
        // reference given here stays valid.
        sheet_.AddPage(*logic);
        logic_.push_back(std::move(logic));
    }
}

FootingPositionSheet::~FootingPositionSheet() = default;

int FootingPositionSheet::Section(int page) const { return block_.pages.at(static_cast<std::size_t>(page)).section; }

const std::string& FootingPositionSheet::Caption(int page) const {
    return block_.pages.at(static_cast<std::size_t>(page)).caption;
}

const char* FootingPositionSheet::Title() const { return shear_ ? "せん断力に対する照査" : "曲げﾓｰﾒﾝﾄに対する照査"; }

const char* FootingPositionSheet::ClassName() const {
    // Level 1 is tested first because its bending and shear share one class; eq_ separates only
    // the two level-2 sheets.
    if (level1_ != 0) return "CPSheetMomentPos";
    return eq_ ? "CPSheetEqMoment" : "CPSheetEqShearPos";
}

int FootingPositionSheet::Width() const {
    if (level1_ != 0) return kMomentPosWidth;
    return eq_ ? kEqMomentWidth : kEqShearPosWidth;
}

}  // namespace abutment::ui
