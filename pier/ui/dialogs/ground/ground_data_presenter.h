/*
 * Binds the shared ground-data presenter to the pier's control ids, adding no state or behaviour
 * of its own. The one id table serves the constructor, the template lookup and the enum, so the
 * three cannot drift apart.
 */
#pragma once
// The pier's "地盤ﾃﾞｰﾀ" dialogs 367, 373, 377 and 638: the shared ground-data presenter
// (common/ui/dialogs/ground/ground_data_presenter.h) on the pier's templates and control ids.

#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "pier/ui/forms/stability/stability_blocks.h"

namespace pier::ui {

class GroundDataPresenter : public ground_dialogs::GroundDataPresenter {
public:
    using Ids = ground_dialogs::GroundDataIds;
    // Has to stand before the enum, whose values are read from it at compile time.
    static constexpr const Ids& kIds = ground_dialogs::kPierGroundDataIds;
    // Gives the table's ids as constants, usable as case labels and converting to int without a
    // cast. A changed id belongs in the table, not here.
    enum ControlId : int {
        kPhiId = kIds.phi,
        kCId = kIds.c,
        kTanPhiBId = kIds.tanPhiB,
        kCBId = kIds.cB,
        kLambdaId = kIds.lambda,
        kMuId = kIds.mu,
        kNuId = kIds.nu,
        kCoId = kIds.co,
        kQoId = kIds.qo,
        kBoId = kIds.bo,
        kCoLabelId = kIds.coLabel,
        kCoSymbolId = kIds.coSymbol,
        kCUnitId = kIds.cUnit,
        kCBUnitId = kIds.cBUnit,
        kCoUnitId = kIds.coUnit,
        kQoUnitId = kIds.qoUnit,
        kInitialButtonId = kIds.initialButton,
        kMinusThirdRadioId = kIds.minusThirdRadio,
        kEnterRadioId = kIds.enterRadio,
        kSheetFrameId = kIds.sheetFrame,
    };

    explicit GroundDataPresenter(Variant variant) : ground_dialogs::GroundDataPresenter(variant, kIds) {}
    static Variant VariantOf(int templateId) { return ground_dialogs::GroundDataPresenter::VariantOf(templateId, kIds); }
};

}  // namespace pier::ui
