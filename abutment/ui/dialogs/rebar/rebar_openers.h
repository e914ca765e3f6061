#pragma once
// What the abutment's checks and result pages open to show a section's bars and the detailed
// results of one check position, and which window each gets:
//  - the main bars of a checked section (parapet face, footing position): "配筋の表示" (dialog 737,
//    CMainBarArrangeDlg on the abutment's template), through the opener with a MainBarDisplayBlock;
//  - the stirrups of a shear check: "スターラップの表示" (578) with a StirrupDisplayBlock;
//  - the bending results of one check position: one of the five sheets "曲げﾓｰﾒﾝﾄに対する照査結果"
//    (BendingSheetOf);
//  - the bars of a section side by side: "配筋の表示" (CPSheetDispSteelArrange) with the tab captions
//    of SteelArrangeCaptionsOf.
// Nothing shown here is edited: the openers write nothing back and clear nothing.

#include "common/ui/forms/form_opener.h"

#include <array>
#include <string>

class CRcBase;
class CRcShearStArrInfo;

namespace abutment::ui {

inline constexpr forms::DialogKey kMainBarDisplayDialog{"CMainBarArrangeDlg", 737};
inline constexpr forms::DialogKey kStirrupDisplayDialog{"CStirrupViewDlg", 578};

struct MainBarDisplayBlock {
    const CRcBase* section = nullptr;
    bool realCount = false;
};

struct StirrupDisplayBlock {
    const CRcShearStArrInfo* stirrups = nullptr;
};

// Nothing to show (no section, no stirrups): no window, false.
bool ShowMainBars(forms::FormOpener& opener, const CRcBase* section, bool realCount = false);
bool ShowStirrups(forms::FormOpener& opener, const CRcShearStArrInfo* stirrups);

// ---- the bending result sheets ----

enum class BendingMember { Parapet, Wall };

enum class BendingSheet {
    AsminBeam,          // CPSheetDispAsminBeam: allowable stresses, minimum bars
    AsminColumn,        // CPSheetDispAsminColumn: allowable stresses, minimum bars twice
    ChangeAsminBeam,    // CPSheetDispChangeAsminBeam: allowable stresses twice, minimum bars
    ChangeAsminColumn,  // CPSheetDispChangeAsminColumn: allowable stresses twice, minimum bars twice
    ParapetResult,      // CPSheetDispParapetResult: allowable stresses, minimum bars, the device's Mu
};

// The sheet of one check position:
//  - the parapet: the back face (face 1) with the fall-prevention device under edition index 3 or
//    more gets ParapetResult, every other face AsminBeam;
//  - the wall: the base (section 0) AsminBeam for the minimum-bar range 0 (column members only) or 1
//    (beam members only), AsminColumn for 2 (both); a section change (1 or later) the Change sheets
//    by the same rule.
// `section` is the parapet's face or the wall's section index.
BendingSheet BendingSheetOf(BendingMember member, int section, int asminRange, bool device, int edition);

// The sheet's pages in tab order: 'M' allowable stresses, 'A' minimum bars, 'U' the device's Mu.
std::string BendingSheetPages(BendingSheet sheet);

// ---- the bar arrangement sheet "配筋の表示" ----

enum class SteelArrangeUse {
    Wall,           // a wall check section: the same section, front face then back face
    ParapetDevice,  // the parapet's back face with the device: the face's bars, then the device's
};

// The two tab captions: "前面側配筋", "背面側配筋"; or "許容応力度法による配筋" and
// "%s曲げﾓｰﾒﾝﾄによる配筋" with "終局" below edition index 4, "最大抵抗" from 4.
std::array<std::string, 2> SteelArrangeCaptionsOf(SteelArrangeUse use, int edition);

}  // namespace abutment::ui
