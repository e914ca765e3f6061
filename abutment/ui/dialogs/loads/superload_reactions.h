#pragma once
// How the superstructure reaction sheet reaches the reactions of an abutment's case: its one
// CSuperloadInfo, six quantities on a single line of action.

#include "common/ui/dialogs/loads/superload_sheet_presenter.h"

namespace abutment_loads {

class AbutmentSuperloadReactions : public load_dialogs::SuperloadReactionAccess {
public:
    // 0.0 (and nothing stored) for a case of another class.
    double Reaction(const CTarvoCalcCaseBase& calcCase, int quantity, int line) const override;
    void SetReaction(CTarvoCalcCaseBase& calcCase, int quantity, int line, double value) const override;
};

}  // namespace abutment_loads
