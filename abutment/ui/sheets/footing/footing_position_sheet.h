#pragma once
// The abutment's footing check-position sheets without the toolkit, over the block the footing
// check forms hand over (FootingCheckSheetBlock), the footing as their host:
//
//   CPSheetMomentPos   level 1, bending or shear  four CPPageMomentAA pages   A-A .. D-D   585 wide
//   CPSheetEqMoment    level 2, bending           two CPPageEqMomentAA pages  A-A, B-B     585 wide
//   CPSheetEqShearPos  level 2, shear             two CPPageMomentAA pages    A-A, B-B     625 wide
//
// The pages are the shared check-position pages with the wall's words ("壁中心", "壁端"), at least
// five position rows, and on the level-2 bending pages a side without a position that takes one when
// a distance is computed there. They edit the block's lists in place; the form copies them back
// after OK. editMode 0 is the display of the result sheets (print levels only).

#include "abutment/ui/sheets/footing/footing_position_host.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/positions/check_position_page.h"
#include "common/ui/sheets/positions/eq_moment_page.h"

#include <memory>
#include <vector>

namespace abutment::ui {

struct FootingCheckSheetBlock;

class FootingPositionSheet {
public:
    static constexpr int kMomentPosWidth = 585;
    static constexpr int kEqMomentWidth = 585;
    static constexpr int kEqShearPosWidth = 625;
    static constexpr int kMinimumRows = 5;

    // The block's document must be set.
    FootingPositionSheet(FootingCheckSheetBlock& block, forms::FormOpener& opener, int editMode,
                         const FootingPositionRuns& runs = DefaultFootingPositionRuns());
    ~FootingPositionSheet();

    int PageCount() const { return static_cast<int>(logic_.size()); }
    bool IsEqMoment() const { return eq_; }
    positions::PositionPageLogic& Logic(int page) { return *logic_.at(static_cast<std::size_t>(page)); }
    // The section of a page and its tab caption ("A-A断面" ..).
    int Section(int page) const;
    const std::string& Caption(int page) const;
    // "せん断力に対する照査" (a shear sheet) or "曲げﾓｰﾒﾝﾄに対する照査"; the class name and width.
    const char* Title() const;
    const char* ClassName() const;
    int Width() const;
    FootingPositionHost& Host() { return host_; }
    CTarvoACalc& Model() { return model_; }
    // The pile drawing of a page's direction (null on a direct foundation).
    const FootingCheckSheetBlock& Block() const { return block_; }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    FootingCheckSheetBlock& block_;
    CTarvoACalc& model_;
    FootingPositionHost host_;
    bool eq_ = false;
    bool shear_ = false;
    int level1_ = 1;
    std::vector<std::unique_ptr<positions::PositionPageLogic>> logic_;
    fields::EditSheet sheet_;
};

}  // namespace abutment::ui
