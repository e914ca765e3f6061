/*
 * Reads the bearing lines in use and the pile-reaction case counts straight from the model.
 */
#include "pier/calc/print/member_input_queries.h"

#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

void GetUsedBearingLines(const CTarvoPCalc& model, int& first, int& second) {
    first = second = -1;
    for (int line = 0; line < 2; ++line) {
        if (model.GetShoeLoadPositions(line).GetCount() == 0) continue;
        (first < 0 ? first : second) = line;
    }
    if (second < 0) second = first;
}

int GetPileReactionCaseCount(const CTarvoPCalc& model, int direction, int level1) {
    if (direction != 0 && direction != 1) return 0;
    return level1 != 0 ? model.GetSafetyResultCount(direction) : model.GetEqCaseRoot().GetCaseCount(direction);
}

}  // namespace pier::calc
