#pragma once
// A document with the footing's results at both levels, made as the menus make them: the four
// footing check forms pressed in turn on the small abutment, each sheet answered as a user leaves it
// who computed every standard position and saw it pass. No toolkit.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "common/ui/forms/form_opener.h"

#include <cstddef>

namespace abutment::ui::footing_results_test {

inline void PassEveryFootingPosition(FootingCheckSheetBlock& block) {
    for (FootingCheckPage& page : block.pages)
        for (auto& root : page.roots) {
            if (!root) continue;
            for (std::size_t i = 0; i < root->GetPositionCount(0); ++i) {
                CRcPosition* position = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                position->SetEnabled(1, 0);
                position->m_nPositionOk = 1;
            }
            root->UpdateEnabled();
        }
}

// The context's document must be configured (the small abutment); its opener is `opener`.
inline void RunFootingChecksAsTheMenusDo(FormContext& context, forms::ScriptedOpener& opener) {
    for (const char* sheet : {"CPSheetMomentPos", "CPSheetMomentPos", "CPSheetEqMoment", "CPSheetEqShearPos"})
        opener.Answer<FootingCheckSheetBlock>(sheet, [](FootingCheckSheetBlock& block) {
            PassEveryFootingPosition(block);
            return forms::kIdOk;
        });
    const auto done = [](CTarvoACalc&) { return 1; };
    const FootingCheckRuns runs{done, done, done, done};
    context.Document().GetModel().SetCalcDone(CTarvoACalc::kGroundReaction, 1);
    CFDataFootingCalcMoment(context, &runs).OnCalculate();
    CFDataFootingCalcShear(context, &runs).OnCalculate();
    CFDataFootingCalcEqMoment(context, &runs).OnCalculate();
    CFDataFootingCalcEqShear(context, &runs).OnCalculate();
}

}  // namespace abutment::ui::footing_results_test
