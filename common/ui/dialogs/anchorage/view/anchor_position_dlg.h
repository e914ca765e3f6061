#pragma once
// "定着位置決定の確認" (dialog 788 of the pier, 336 of the abutment) on the screen: the anchorage
// position and the distance left, read-only, with OK and "ｷｬﾝｾﾙ".

#include "common/ui/dialogs/anchorage/anchor_position_presenter.h"

#include <wx/dialog.h>

namespace anchorage {

class CAnchorPositionDlg : public wxDialog {
public:
    CAnchorPositionDlg(wxWindow* parent, const AnchorPositionPresenter& presenter);
};

}  // namespace anchorage
