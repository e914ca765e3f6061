#include "abutment/calc/positions/footing_check_roots.h"

#include "abutment/model/root/tarvo_acalc.h"

// The lists are the model's (FootingCheckRootSet, shared with the pier); here what only the
// abutment asks of them.

namespace abutment::calc {

void ResetFootingCheckPositions(CTarvoACalc& model) {
    for (int shear = 0; shear < 2; ++shear)
        for (int level1 = 0; level1 < 2; ++level1)
            model.ForEachFootingCheckRoot(shear, level1, [](CCheckPositionRoot& root) { root.ResetPositionFlags(); });
}

int GetCheckResultLineRange(const CTarvoACalc& model, int shear, int section, int layer, std::ptrdiff_t position,
                            std::ptrdiff_t firstLine, std::ptrdiff_t lastLine, ResultLineSpan& span, int level1) {
    return model.LocateFootingCheckResultLines(shear, section, layer, position, firstLine, lastLine, span, level1);
}

}  // namespace abutment::calc
