#pragma once
// How the superstructure reaction sheet reaches the reactions of a pier's stability case: its
// CSuperloadInfo, six quantities per bearing line.

#include "common/ui/dialogs/loads/superload_sheet_presenter.h"

namespace pier {

class PierSuperloadReactions : public load_dialogs::SuperloadReactionAccess {
public:
    // 0.0 (and nothing stored) for a case of another class.
    double Reaction(const CTarvoCalcCaseBase& calcCase, int quantity, int line) const override;
    void SetReaction(CTarvoCalcCaseBase& calcCase, int quantity, int line, double value) const override;
};

}  // namespace pier
