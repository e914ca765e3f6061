#pragma once
// The abutment's footing dimension dialogs "フーチング部の構造寸法の設定": the shared footing dialog
// (common/ui/dialogs/structure/footing_dimension_presenter.h) on the abutment's ids, 309 for the
// one-step footing and 312 for the two-step footing, with the pictures 316 and 315.
//
// Each value that passes its check, while no other field holds a refused one, goes into the model at
// once: the model's footing block with the dialog's values put in (SetFootingShape, which re-derives
// the totals and the wall values), the soil outline marked out of date, the pile drawing rebuilt and
// the views redrawn. Unlike the pier's dialogs nothing else of the model follows.

#include "abutment/ui/dialogs/body/body_blocks.h"
#include "common/ui/dialogs/structure/footing_dimension_presenter.h"

namespace abutment::ui {

const structure_dialogs::FootingDimensionTable& AbutFootingDimensionTable();

class AbutFootingDimensionPresenter : public structure_dialogs::FootingDimensionPresenter {
public:
    enum ControlId : int {
        kIdHA1 = 1474,
        kIdHA2 = 1475,
        kIdHA3 = 1476,
        kIdBA1 = 1477,
        kIdSA1 = 1467,
        kIdBA2 = 1471,
        kIdSA2 = 1472,
        kIdBA3 = 1473,
        kIdHB1 = 1478,
        kIdSB1 = 1480,
        kIdBB1 = 1470,
        kIdHB2 = 1479,
        kIdSB2 = 1469,
        kIdBB2 = 1468,
        kIdLF = 1481,
        kIdTotalHeight = 1459,
        kIdTotalLength = 1485,
        kIdExplanation = 1368,
    };

    explicit AbutFootingDimensionPresenter(bool twoSteps)
        : structure_dialogs::FootingDimensionPresenter(AbutFootingDimensionTable(), twoSteps) {}

    // Without a model nothing is written.
    void SetTarget(BodyEditTarget target);
};

}  // namespace abutment::ui
