#pragma once
// What the pile-reaction dialog ("杭反力の設定", CPileReactDlg, 264) decides: the two options that
// govern how reactions are entered, over the embedded pile-reaction sheet
// (common/ui/option_sheets/stability/pile_react_presenter.h) whose pages list the load cases.
//  - "全杭頭作用力を使用する(&A)" (2085): H and M are entered besides R (both pages' pile-head option);
//  - "同一列の杭反力を同じとする(&S)" (2086): one line per pile row (dialog 697) instead of one per pile
//    (698) (both pages' same-row option).
// Either box marks the dialog changed; Cancel asks "変更を無効にしてよろしいですか" once the dialog or
// a page has changed. The import button "ﾌｧｲﾙ読込(&R)..." (2250) exists but is never shown.
//
// Opener contract: the footing pile-reaction form's PileReactDialogBlock
// (pier/ui/forms/foundation/foundation_blocks.h): the level's two options, and the functions that fill
// the pages from the model and take them back into it after OK.

#include "common/ui/option_sheets/stability/pile_react_presenter.h"

#include <cstdint>

namespace pier::ui {

class PileReactDialogPresenter {
public:
    static constexpr int kPileHeadBoxId = 2085;
    static constexpr int kSameRowBoxId = 2086;
    static constexpr int kSheetFrameId = 1836;
    static constexpr int kImportButtonId = 2250;
    static constexpr const char* kCaption = "杭反力の設定";
    static constexpr const char* kNote = "※杭反力は、杭中心がﾌｰﾁﾝｸﾞ底面と交差する位置を設定します。";

    explicit PileReactDialogPresenter(PileReactSheetPresenter& sheet) : sheet_(sheet) {}

    // The options as the dialog opens; the pages keep their other settings.
    void CopyIn(std::int32_t pileHeadForces, std::int32_t sameRowReaction);
    void SetPileHeadForces(bool on);
    void SetSameRowReaction(bool on);
    std::int32_t PileHeadForces() const { return pileHeadForces_; }
    std::int32_t SameRowReaction() const { return sameRowReaction_; }

    bool IsChanged() const;
    // Cancel: true when the dialog may close (asked when anything changed).
    bool OnCancel() const;

private:
    void ApplyToPages();

    PileReactSheetPresenter& sheet_;
    std::int32_t pileHeadForces_ = 1;
    std::int32_t sameRowReaction_ = 1;
    bool changed_ = false;
};

}  // namespace pier::ui
