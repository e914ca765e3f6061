#pragma once
// The pier's pile-reaction dialog ("杭反力の設定", CPileReactDlg, 264): the shared presenter
// (common/ui/dialogs/piles/pile_react_dialog_presenter.h) on the pier's table, with its ids.
//
// Opener contract: the footing pile-reaction form's PileReactDialogBlock
// (pier/ui/forms/foundation/foundation_blocks.h): the level's two options, and the functions that fill
// the pages from the model and take them back into it after OK.

#include "common/ui/dialogs/piles/pile_react_dialog_presenter.h"

namespace pier::ui {

class PileReactDialogPresenter : public piles::PileReactDialogPresenter {
public:
    static constexpr int kPileHeadBoxId = piles::kPierPileReactDialog.pileHeadBoxId;
    static constexpr int kSameRowBoxId = piles::kPierPileReactDialog.sameRowBoxId;
    static constexpr int kSheetFrameId = piles::kPierPileReactDialog.sheetFrameId;
    static constexpr int kImportButtonId = piles::kPileReactImportButtonId;

    explicit PileReactDialogPresenter(PileReactSheetPresenter& sheet)
        : piles::PileReactDialogPresenter(sheet, piles::kPierPileReactDialog) {}
};

}  // namespace pier::ui
