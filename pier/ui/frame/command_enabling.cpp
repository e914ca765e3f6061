/*
 * Looks a command up in a short rule table and, when it is there, asks the model whether the
 * calculations behind its results are done; a command without a rule is always enabled.
 */
#include "pier/ui/frame/command_enabling.h"

#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/frame/commands.h"

namespace pier::ui {

namespace {
constexpr ResultCommandRule kRules[] = {
    {kCmdBeamResults, CalcBit::BeamMoment, 0},
    {kCmdColumnResults, CalcBit::ColumnMoment, 0},
    {kCmdColumnLevel2Results, CalcBit::ColumnLevel2, 0},
    {kCmdFootingResults, CalcBit::Footing1, 0},
    {kCmdFootingLevel2Results, CalcBit::Footing2 | CalcBit::FootingSlab, 0},
    {kCmdStabilityResults, CalcBit::Stability, 1},
    {kCmdQuantityResults, CalcBit::Volume, 0},
    {kCmdCostResults, CalcBit::Cost, 0},
};
}  // namespace

const ResultCommandRule* FindResultCommandRule(int command) {
    for (const ResultCommandRule& rule : kRules)
        if (rule.command == command) return &rule;
    return nullptr;
}

bool IsCommandEnabled(int command, const CTarvoPCalc* model) {
    const ResultCommandRule* rule = FindResultCommandRule(command);
    if (rule == nullptr) return true;
    // The null test must come first, as the model is read right after it: with no model
    // kCmdCostResults gives false, while kCmdFileOpen has already returned true.
    return model != nullptr && model->IsCalcDone(rule->mask, rule->directFlag) != 0;
}

}  // namespace pier::ui
