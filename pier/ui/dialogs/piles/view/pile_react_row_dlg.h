#pragma once
// The pier's reaction dialogs of one load case, 697 and 698: the shared window
// (common/ui/dialogs/piles/view/pile_react_row_dlg.h) on the pier's table.

#include "common/ui/dialogs/piles/view/pile_react_row_dlg.h"
#include "pier/ui/dialogs/piles/pile_react_row_presenter.h"

namespace pier::ui {

using CPileReactRowDlg = piles::CPileReactRowDlg;

}  // namespace pier::ui
