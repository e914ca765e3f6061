#pragma once
// The footing check-position sheets on the screen: "CPSheetMomentPos" (pages of dialog 402: the
// level-1 bending, level-1 shear and level-2 shear positions) and "CPSheetEqMoment" (pages of dialog
// 460: the level-2 bending positions), run modally by the footing forms (edit mode) or embedded by
// the result displays (display mode). Each page: the position grid 1525, the section sketch 1928,
// the key plan 1081 (bitmaps footing_key_409/407/408/405.bmp for A-A to D-D) and the buttons 1834
// "計算実行(&C)...", 1927 "配筋表示(&S)...", 1930 "詳細表示(&D)...", 1961 "削除" (not on 460) and
// 1501 "初期化(&I)"; 1834, 1961 and 1501 are hidden in display mode.
//
// The runners registered under the class names take a pier::ui::CheckPositionSheetBlock, edit its
// lists in place and answer OK or Cancel. The dialogs the pages open go through `nested` (the
// registered dialogs when null).

#include "common/ui/sheets/positions/view/position_page_view.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/footing/footing_position_sheet.h"

#include <memory>

namespace pier {

// One section page over its logic (positions::CheckPositionPage or positions::EqMomentPage), with the
// pier's ids, key plans and sketch (the page itself is common to both programs).
using CFootingPositionPage = positions::CheckPositionPageView;

using CPPageMomentAA = CFootingPositionPage;
using CPPageEqMomentAA = CFootingPositionPage;

// The modal sheet (width 585, OK and Cancel, buttons centred); its title "せん断力に対する照査" for
// shear, else "曲げﾓｰﾒﾝﾄに対する照査". Tabs "A-A断面" .. "D-D断面".
class CPSheetMomentPos : public sheets::PropertySheet {
public:
    CPSheetMomentPos(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested, int editMode = 1);
    ~CPSheetMomentPos() override;
    FootingPositionSheet& Logic() { return *m_logic; }
    CPPageMomentAA& MomentPage(int section) const { return static_cast<CPPageMomentAA&>(Page(section)); }
    CPPageEqMomentAA& EqMomentPage(int section) const { return static_cast<CPPageEqMomentAA&>(Page(section)); }

private:
    bool CommitGridEdit();

    std::unique_ptr<forms::FormOpener> m_ownOpener;
    std::unique_ptr<FootingPositionSheet> m_logic;
};

// The same pages embedded in a result display, in display mode: print levels only.
class CFootingPositionDisplay : public sheets::EmbeddedSheet {
public:
    CFootingPositionDisplay(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested);
    ~CFootingPositionDisplay() override;
    FootingPositionSheet& Logic() { return *m_logic; }

private:
    std::unique_ptr<forms::FormOpener> m_ownOpener;
    std::unique_ptr<FootingPositionSheet> m_logic;
};

// Runs the sheet of the block's kind modally: forms::kIdOk with the lists edited, else forms::kIdCancel.
int RunFootingPositionSheet(wxWindow* parent, ui::CheckPositionSheetBlock& block, forms::FormOpener* nested = nullptr);

}  // namespace pier
