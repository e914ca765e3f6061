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
// Opener contract (the footing pile-reaction form, EditPileReactions below): the model, the level
// (0 the stability cases, 1 the level-2 cases) and the level's two options; on OK the options and every
// case of both pages go back into the model, then the form marks the document modified and clears
// PileReactClearMask(level2).

#include "common/ui/option_sheets/stability/pile_react_presenter.h"
#include "pier/ui/forms/form_opener.h"

#include <cstdint>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

struct PileReactDialogBlock {
    CTarvoPCalc* model = nullptr;
    std::int32_t level2 = 0;
    std::int32_t pileHeadForces = 1;   // "杭頭作用力の取扱": 1 all forces
    std::int32_t sameRowReaction = 1;  // "同一列の杭反力の取扱": 1 the same for a row
};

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

// The footing results a confirmed edit of the reactions invalidates: level 1 0x60, level 2 0x380.
std::int32_t PileReactClearMask(std::int32_t level2);

// The level's two options from the model, and back.
PileReactDialogBlock PileReactDialogBlockOf(CTarvoPCalc& model, std::int32_t level2);
void StorePileReactOptions(const PileReactDialogBlock& block, CTarvoPCalc& model);

// What the pile-reaction form does with its settings button: opens dialog 264 through the seam
// (the dialog stores the cases); after OK the options go into the model. True on OK: the form then
// marks the document modified and clears PileReactClearMask(level2).
bool EditPileReactions(FormOpener& opener, CTarvoPCalc& model, std::int32_t level2);

}  // namespace pier::ui
