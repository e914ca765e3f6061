#pragma once
// The pier's side of the pile-reaction sheet (common/ui/option_sheets/stability/pile_react_presenter.h):
// what its hosts (the footing pile-reaction form, the pile-reaction dialog 264) put on its pages from
// the model, how the pages open the reaction dialogs 697 and 698, and what goes back into the model.
//
//     FillPileReactPages(sheet->Presenter(), model, level2, /*editMode=*/1);   // before attaching
//     sheet->SetRowDialog(PileReactRowDialogs(opener));
//     ...after the dialog's OK: StorePileReactPages(sheet->Presenter(), model), mark modified, clear
//     the footing bits, then FillPileReactPages again and sheet->RefreshGrids()

#include "common/ui/option_sheets/stability/pile_react_presenter.h"
#include "common/ui/forms/form_opener.h"

#include <cstdint>

namespace pier {
class CTarvoPCalc;
}

namespace pier::ui {

inline constexpr forms::DialogKey kPileReactDialog{"CPileReactDlg", 264};
inline constexpr forms::DialogKey kPileReact697Dialog{PileReactPagePresenter::k697, 697};
inline constexpr forms::DialogKey kPileReact698Dialog{PileReactPagePresenter::k698, 698};

// The reactions of a level-1 stability result or of a level-2 pile result.
CPileReactRoot* PierPileReacts(CForceTableRoot& record);

// Both pages from the model: the level (1: the level-2 pile results of the seismic cases, 0: the
// level-1 stability results), the direction, the edit mode, the level's two pile-reaction options,
// the direction's load cases (level 1) and copies of its records.
void FillPileReactPages(PileReactSheetPresenter& sheet, const CTarvoPCalc& model, std::int32_t level2,
                        std::int32_t editMode);
// Every record of both pages into the model's record of the same index; false, with nothing
// stored, when the model no longer holds as many records as the pages.
bool StorePileReactPages(PileReactSheetPresenter& sheet, CTarvoPCalc& model);

// Opens dialog 697 or 698 through the opener seam on PileReactRowBlock.
PileReactPagePresenter::RowDialog PileReactRowDialogs(forms::FormOpener& opener);

}  // namespace pier::ui
