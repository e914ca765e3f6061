#pragma once
// What the footing dimension dialogs ("フーチング部の構造寸法の設定") decide: the stepped footing's
// section along the step direction (footing_section.h) and its width LF across it, one step (342) or
// two (345). Every value m, "%10.3f", family B, closed 0 to 1000, except LF: 0 < LF ≤ 1000, whose
// message marks the excluded bound: "0.000(含まず) から 1000.000 の範囲で入力してください". 全高
// and 全幅 are shown read-only.
//
// Each value that passes its check goes at once into the document: the model's footing block with
// the dialog's slots replaced (342 leaves the second step's slots as the model holds them, both leave
// underside slots 2 and 5), the pier's total height = H + 全高, the block stored (the model derives
// the rest), the surcharge soil's stretches dropped, the pile drawings rebuilt, the views redrawn.
//
// The dialog is shared with the abutment program (common/ui/dialogs/structure); this is the pier's
// table of ids and its way of writing into the pier model.
//
// Opener contract (footing_dimension_session.h): CopyIn(model's block); SetTarget; run; OK keeps
// what was written (mark modified, clear kClearMask); Cancel stores the block from before the run.

#include "common/ui/dialogs/structure/footing_dimension_presenter.h"
#include "pier/model/footing/footing_shape.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/footing_section.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"

#include <cstdint>

namespace pier::ui {

// The pier's dialogs 342 and 345.
const structure_dialogs::FootingDimensionTable& PierFootingDimensionTable();

class FootingDimensionPresenter : public structure_dialogs::FootingDimensionPresenter {
public:
    enum ControlId : int {
        kIdHA1 = 1697,
        kIdHA2 = 1698,
        kIdHA3 = 1699,
        kIdBA1 = 1702,
        kIdBA2 = 1693,
        kIdBA3 = 1695,
        kIdSA1 = 1687,
        kIdSA2 = 1694,
        kIdHB1 = 1703,
        kIdHB2 = 1705,
        kIdBB1 = 1691,
        kIdBB2 = 1688,
        kIdSB1 = 1708,
        kIdSB2 = 1690,
        kIdLF = 1710,
        kIdTotalHeight = 1673,
        kIdTotalLength = 1714,
        kIdExplanation = 1522,
    };
    static constexpr std::int32_t kClearMask = 0x6FFC;

    explicit FootingDimensionPresenter(bool twoSteps)
        : structure_dialogs::FootingDimensionPresenter(PierFootingDimensionTable(), twoSteps) {}

    // The pier's way of writing: the merged block stored with the pier's total height, the soil's
    // stretches dropped, the pile drawings rebuilt and the views redrawn.
    void SetTarget(StructureEditTarget target);
};

}  // namespace pier::ui
