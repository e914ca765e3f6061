#pragma once
// The check-position sheets of the footing without the toolkit: the four section pages of
// "CPSheetMomentPos" (level-1 bending, level-1 and level-2 shear) or of "CPSheetEqMoment" (level-2
// bending) over the block the footing forms hand over, with the footing as their host. The pages edit
// the block's lists in place; the opener copies them back after OK.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/sheets/positions/check_position_page.h"
#include "common/ui/sheets/positions/eq_moment_page.h"
#include "pier/ui/sheets/footing/footing_position_host.h"

#include <array>
#include <memory>

namespace pier::ui {
struct CheckPositionSheetBlock;
}

namespace pier {

class FootingPositionSheet {
public:
    // editMode 1: the forms' modal sheet; 0: the result displays (print levels only). The block's
    // document must be set.
    FootingPositionSheet(ui::CheckPositionSheetBlock& block, forms::FormOpener& opener, int editMode);
    ~FootingPositionSheet();

    // The level-2 bending sheet ("CPSheetEqMoment"): EqPage; else Page.
    bool IsEqMoment() const { return eq_; }
    positions::CheckPositionPage& Page(int section) { return *pages_.at(static_cast<std::size_t>(section)); }
    positions::EqMomentPage& EqPage(int section) { return *eqPages_.at(static_cast<std::size_t>(section)); }
    positions::PositionPageLogic& Logic(int section);
    // "せん断力に対する照査" for a shear sheet, else "曲げﾓｰﾒﾝﾄに対する照査".
    const char* Title() const;
    FootingPositionHost& Host() { return host_; }
    CTarvoPCalc& Model() { return model_; }
    // OK and Cancel over the pages, for the headless tests.
    fields::EditSheet& Sheet() { return sheet_; }

private:
    CTarvoPCalc& model_;
    FootingPositionHost host_;
    bool eq_ = false;
    bool shear_ = false;
    std::array<std::unique_ptr<positions::CheckPositionPage>, 4> pages_;
    std::array<std::unique_ptr<positions::EqMomentPage>, 4> eqPages_;
    fields::EditSheet sheet_;
};

}  // namespace pier
