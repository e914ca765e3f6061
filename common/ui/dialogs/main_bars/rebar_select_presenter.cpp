/*
 * Tracks the current candidate of one face's table, with its area texts and a verdict on whether
 * its bars can be laid. Open and the grid both go through SelectCell, which sets these together,
 * so texts and cell stay in step. BuildLayout maps the choice back to the current cell, and
 * Decision picks the next dialog from the section's shape.
 */
#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"

#include "common/model/text/text_format.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/ui/dialogs/main_bars/candidate_grid.h"

#include <cstdio>

namespace mainbars {

int SelectionDialogOf(int dialogKind) {
    static constexpr int kDialogs[] = {415, 720, 415, 415, 707, 718, 719};
    // Kind 1 gives 720 and kind 6 gives 719; a kind outside 0 to 6 gives -1 and does not index the
    // table.
    return dialogKind >= 0 && dialogKind < 7 ? kDialogs[dialogKind] : -1;
}

DecisionDialog DecisionDialogOf(int shapeKind) {
    switch (shapeKind) {
    case kRcHKoban:
    case kRcVKoban: return kDecideOval;
    case kRcRRectangle: return kDecideRounded;
    default: return kDecideRect;
    }
}

void RebarSelectPresenter::Open(CRcArrangeDesign* design, int unitSystem) {
    design_ = design;
    formats_ = UnitFormats::Of(unitSystem);
    face_ = design != nullptr && design->m_nGoverningDirection == 1 ? 2 : 0;
    pitches_ = design != nullptr && design->m_nPitchPriority == 1;
    bar_ = 0;
    group_ = 0;
    asn_.clear();
    as_.clear();
    verdict_.clear();
    // Chosen before the search so that the first cell stands when no candidate fits.
    SelectCell(1, 1);
    if (design_ == nullptr) return;
    // A row whose pitch is below its bar's diameter stays offered, with its verdict, but is not
    // the one the dialog opens on.
    for (int g = 0; g < design_->m_nGroupCount; ++g) {
        for (int b = 0; b < design_->m_nCandidateCount; ++b) {
            const CRcNeedAsRecord* entry = CandidateAt(*design_, face_, b + 1, g + 1);
            // An empty cell ends this option, as its candidates are taken to fill the rows from
            // the top.
            if (entry == nullptr) break;
            if (design_->CandidateFits(*entry)) {
                SelectCell(b + 1, g + 1);
                return;
            }
        }
    }
}

editgrid::StyledLayout RebarSelectPresenter::BuildLayout() const {
    editgrid::StyledLayout layout;
    if (design_ != nullptr) layout = CandidateGrid(*design_, face_, pitches_, kMinBarRows);
    layout.currentRow = bar_ + 1;
    layout.currentCol = group_ + 1;
    return layout;
}

bool RebarSelectPresenter::IsCandidateCell(int row, int col) const {
    return design_ != nullptr && CandidateAt(*design_, face_, row, col) != nullptr;
}

bool RebarSelectPresenter::SelectCell(int row, int col) {
    const CRcNeedAsRecord* entry = design_ != nullptr ? CandidateAt(*design_, face_, row, col) : nullptr;
    if (entry == nullptr) return false;
    bar_ = row - 1;
    group_ = col - 1;
    asn_ = FormatNumber(formats_.area, entry->m_needAs.m_dAsRequired);
    as_ = FormatNumber(formats_.area, entry->m_dProvidedArea);
    // Cleared first, or the verdict of the previous candidate would remain on one that fits.
    verdict_.clear();
    CSteelBar bar;
    if (!design_->CandidateFits(*entry, &bar)) {
        char text[256];
        std::snprintf(text, sizeof text, kCannotLay, entry->m_dPitch, bar.m_strName.c_str());
        verdict_ = text;
    }
    return true;
}

DecisionDialog RebarSelectPresenter::Decision() const {
    const CRcBase* section = design_ != nullptr ? design_->m_calc.m_pSection : nullptr;
    // Without a section the kind counts as a single rectangle, which leads to dialog 416.
    return DecisionDialogOf(section != nullptr ? section->GetShapeKind() : kRcRectangleSingle);
}

}  // namespace mainbars
