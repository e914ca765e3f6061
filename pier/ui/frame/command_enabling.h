#pragma once
// Which menu and toolbar commands the main window offers: each result command only while the results
// it shows exist (CTarvoPCalc::IsCalcDone of its mask; the stability command reads the direct
// foundation's stability flag whatever the foundation type); every other command always.

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

// The calculation-status test of a result command.
struct ResultCommandRule {
    int command;
    int mask;
    int directFlag;
};
// The rule of a result command; null for any other command.
const ResultCommandRule* FindResultCommandRule(int command);

// Without a document the result commands are off.
bool IsCommandEnabled(int command, const CTarvoPCalc* model);

}  // namespace pier::ui
