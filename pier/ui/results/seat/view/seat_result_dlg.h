#pragma once
// "橋座の照査結果" (CShoeSeatResultDlg, 584): the result of one bridge seat, read only, closed with
// "閉じる"; ../seat_result.h says what it shows. The opener fills the presenter, then ShowModal().

#include "pier/ui/results/seat/seat_result.h"

#include <wx/dialog.h>

namespace pier {

class CShoeSeatResultDlg : public wxDialog {
public:
    explicit CShoeSeatResultDlg(wxWindow* parent);
    SeatResultPresenter& Presenter() { return m_presenter; }
    bool TransferDataToWindow() override;

private:
    SeatResultPresenter m_presenter;
};

}  // namespace pier
