#pragma once
// The pier's "地盤ﾃﾞｰﾀ" dialogs 367, 373, 377 and 638: the shared dialog
// (common/ui/dialogs/ground/view/ground_data_dlg.h) on the pier's ids (../ground_data_presenter.h).

#include "common/ui/dialogs/ground/view/ground_data_dlg.h"
#include "pier/ui/dialogs/ground/ground_data_presenter.h"

namespace pier::ui {

using ground_dialogs::CGroundDataDlg;

}  // namespace pier::ui
