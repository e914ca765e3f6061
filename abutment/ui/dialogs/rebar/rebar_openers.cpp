/*
 * Chooses and opens the windows that show a section's reinforcement. The two Show functions wrap a
 * pointer in a display block and run the dialog modally, while the remaining functions are pure
 * lookups from a check position or use to a sheet, its page letters or its captions.
 */
#include "abutment/ui/dialogs/rebar/rebar_openers.h"

#include "abutment/model/parapet/parapet_info.h"
#include "common/report/text/report_text.h"

namespace abutment::ui {

bool ShowMainBars(forms::FormOpener& opener, const CRcBase* section, bool realCount) {
    if (section == nullptr) return false;
    // The block lives on this stack frame and only borrows the section, which is enough because
    // DoModal has returned before either goes away. The dialog's answer is dropped, so true means
    // there was something to show.
    MainBarDisplayBlock block{section, realCount};
    opener.DoModal(kMainBarDisplayDialog, forms::DialogBlock(block));
    return true;
}

bool ShowStirrups(forms::FormOpener& opener, const CRcShearStArrInfo* stirrups) {
    if (stirrups == nullptr) return false;
    StirrupDisplayBlock block{stirrups};
    opener.DoModal(kStirrupDisplayDialog, forms::DialogBlock(block));
    return true;
}

BendingSheet BendingSheetOf(BendingMember member, int section, int asminRange, bool device, int edition) {
    if (member == BendingMember::Parapet)
        return section == 1 && device && edition >= 3 ? BendingSheet::ParapetResult : BendingSheet::AsminBeam;
    // For example, wall section 2 with range 2 gives ChangeAsminColumn, whose pages are MMAA;
    // section 0 with the same range gives AsminColumn, MAA.
    const bool both = asminRange == 2;
    if (section <= 0) return both ? BendingSheet::AsminColumn : BendingSheet::AsminBeam;
    return both ? BendingSheet::ChangeAsminColumn : BendingSheet::ChangeAsminBeam;
}

std::string BendingSheetPages(BendingSheet sheet) {
    switch (sheet) {
    case BendingSheet::AsminBeam: return "MA";
    case BendingSheet::AsminColumn: return "MAA";
    case BendingSheet::ChangeAsminBeam: return "MMA";
    case BendingSheet::ChangeAsminColumn: return "MMAA";
    case BendingSheet::ParapetResult: return "MAU";
    }
    return {};
}

std::array<std::string, 2> SteelArrangeCaptionsOf(SteelArrangeUse use, int edition) {
    if (use == SteelArrangeUse::Wall) return {std::string(GetFaceName(0)) + "側配筋", std::string(GetFaceName(1)) + "側配筋"};
    return {"許容応力度法による配筋",
            report::FormatText("%s曲げﾓｰﾒﾝﾄによる配筋", edition >= 4 ? "最大抵抗" : "終局")};
}

}  // namespace abutment::ui
