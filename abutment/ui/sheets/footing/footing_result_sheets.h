#pragma once
// The footing's result sheets of the main window (commands 32806 "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1)(&F)..."
// and 32807 "ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2)(&N)..."), the shared footing result sheets on the abutment's
// table:
//
//   CPSheetDispFootingResult     level 1  bending and shear page, each CPSheetMomentPos (A-A .. D-D)
//   CPSheetDispFootingLV2Result  level 2  bending page CPSheetEqMoment (A-A, B-B), shear page
//                                         CPPageDispFootingLV2ShearResult with CPSheetEqShearPos; no slab page
//
// The pages of the sheets work on copies of the document's position lists (FootingCheckSheetBlock, as
// the check forms hand them); OK copies them back, checks every section's positions again (quietly,
// on their bars and stirrups), recounts every section's failures and done bits and marks the document
// modified; Cancel leaves the document as it was.

#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/sheets/results/footing_result_layout.h"

#include <array>

namespace abutment::ui {

inline constexpr forms::DialogKey kFootingResultSheet{"CPSheetDispFootingResult", 0};
inline constexpr forms::DialogKey kFootingLevel2ResultSheet{"CPSheetDispFootingLV2Result", 0};
// Caption strings 138 and 137; the pages' templates 579, 767 and 768 hold the placeholder 1529.
inline constexpr sheets::FootingResultSheetLayout kFootingResultLayout{"ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ1地震)", 610, 1529};
inline constexpr sheets::FootingResultSheetLayout kFootingLevel2ResultLayout{"ﾌｰﾁﾝｸﾞの照査結果(ﾚﾍﾞﾙ2地震)", 610,
                                                                             1529};

// What the result sheets show: [0] the bending lists, [1] the shear lists of the level.
struct FootingResultBlock {
    std::int32_t level1 = 1;
    std::array<FootingCheckSheetBlock, 2> kinds;
};

// Fills the block for the level from the document (copies of its lists).
void FillFootingResultBlock(CTamsoloDoc& document, int level1, FootingResultBlock& block);

// The command: opens the level's sheet; on OK the lists go back into the model, every section's
// positions are checked again (calc::RecheckFootingCheckLists, bending first), every section's
// failures and done bits are recounted and the document is marked modified. True on OK.
bool ShowFootingResults(forms::FormOpener& opener, CTamsoloDoc& document, int level1);

}  // namespace abutment::ui
