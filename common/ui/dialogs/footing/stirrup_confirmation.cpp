/*
 * Lets the user choose stirrups on a working copy and writes them to the position when the
 * selection ends with OK. The requirement step runs first and carries a callback that starts the
 * selection step while it is running. The dialogs come in as functions, so this code handles
 * presenters and no windows.
 */
#include "common/ui/dialogs/footing/stirrup_confirmation.h"

#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/ui/dialogs/shear/shear_stirrup_presenter.h"
#include "common/ui/dialogs/shear/stirrup_select_presenter.h"

namespace {
// Points the design at another arrangement for a scope.
class StirrupArrangementSwap {
public:
    StirrupArrangementSwap(CRcShearArrangeDesign& design, CRcShearStArrInfo* arrangement)
        : design_(design), previous_(design.m_data.m_pArrangement) {
        design_.m_data.m_pArrangement = arrangement;
    }
    // Runs on early returns too, so the design is not left pointing at a local arrangement.
    ~StirrupArrangementSwap() { design_.m_data.m_pArrangement = previous_; }
    StirrupArrangementSwap(const StirrupArrangementSwap&) = delete;
    StirrupArrangementSwap& operator=(const StirrupArrangementSwap&) = delete;

private:
    CRcShearArrangeDesign& design_;
    CRcShearStArrInfo* previous_;
};
}  // namespace

int ConfirmFootingStirrups(StirrupChoice& choice, StirrupSelectPresenter& selection, std::int32_t unitSystem,
                           const std::function<bool()>& runSelection) {
    if (choice.design == nullptr || choice.stirrups == nullptr) return 0;
    CRcShearStArrInfo working;
    working.Copy(*choice.stirrups);
    // Declared after working and so destroyed before it. It must also precede Prepare, so that the
    // selection finds the copy through the design's pointer.
    StirrupArrangementSwap swap(*choice.design, &working);
    if (selection.Prepare(*choice.design, unitSystem) == 0) return 0;
    if (!runSelection()) return 0;
    // The position keeps its own section; the choice and the cases that govern it come over.
    choice.stirrups->m_nRequiredIndices = working.m_nRequiredIndices;
    choice.stirrups->m_nMinimumIndices = working.m_nMinimumIndices;
    choice.stirrups->m_dStoredValue = working.m_dStoredValue;
    choice.stirrups->CopyArrangementValues(working);
    return 1;
}

int ConfirmFootingShearStirrups(StirrupChoice& choice, ShearStirrupPresenter& requirement,
                                StirrupSelectPresenter& selection, std::int32_t unitSystem,
                                const std::function<bool()>& runRequirement, const std::function<bool()>& runSelection) {
    if (choice.design == nullptr || choice.stirrups == nullptr) return 0;
    ShearStirrupInputs inputs;
    inputs.title = choice.title;
    inputs.distance = choice.distance;
    inputs.angle = choice.design->m_data.m_dTheta;
    inputs.requiredPerLength = choice.requiredArea;
    requirement.CopyIn(inputs, unitSystem);
    // The second callback captures this call's parameters by reference, so it is valid just until
    // this function returns; runRequirement below runs within that time.
    requirement.SetArrange([] { return true; }, [&] {
        return ConfirmFootingStirrups(choice, selection, unitSystem, runSelection) == 1;
    });
    if (!runRequirement()) return 0;
    // "配筋しない": the position is checked without stirrups.
    if (!requirement.Arranged()) choice.stirrups->m_dAw = 0.0;
    return 1;
}

