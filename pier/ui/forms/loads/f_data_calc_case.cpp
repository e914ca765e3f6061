/*
 * Shows the load cases of both directions on two pages and replaces them with the dialog's list
 * after OK. Until then the dialog edits clones in a local block, so a cancel or a failed clone
 * leaves the model as it was.
 */
#include "pier/ui/forms/loads/f_data_calc_case.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/wind_force_info.h"
#include "pier/ui/forms/loads/case_copies.h"
#include "pier/ui/forms/loads/load_blocks.h"

namespace pier::ui {

void CFDataCalcCase::Display() {
    for (int direction = 0; direction < 2; ++direction) {
        FormDisplay& page = m_pages[static_cast<std::size_t>(direction)];
        page = FormDisplay();
        ShowCalcCasePage(Model(), direction, page);
    }
}

void CFDataCalcCase::OnSettings() {
    CalcCaseListBlock block;
    for (int direction = 0; direction < 2; ++direction) {
        if (!CloneCases(Model(), direction, block.cases[static_cast<std::size_t>(direction)])) return;
    }
    if (forms::OpenDialog(Opener(), kCalcCaseListDialog, block) != forms::kIdOk) return;
    // The dialog's list need not have the old length or order, so the cases are replaced as a
    // whole, not copied back by index.
    Model().RemoveAllCalcCases();
    for (int direction = 0; direction < 2; ++direction) {
        const CCalcCaseRootBase& cases = block.cases[static_cast<std::size_t>(direction)];
        for (std::size_t i = 0; i < cases.GetCount(); ++i) {
            // Cloned once more because the block keeps its own cases, which the wind step below
            // still reads.
            if (const CTarvoCalcCaseBase* c = cases.GetCase(static_cast<std::ptrdiff_t>(i)))
                Model().AddCalcCase(direction, c->Clone());
        }
    }
    // The column design and the stability take the wind of the cases that have it.
    ApplyStabilityCaseWind(Model().GetWindForceInfo(), block.cases[0], block.cases[1]);
    AcceptEdit(kClearMask, false);
}

}  // namespace pier::ui
