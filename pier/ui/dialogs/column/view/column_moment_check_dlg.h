#pragma once
// "曲げﾓｰﾒﾝﾄに対する照査" (dialog 784) on the screen: the grid of check sections, the pier's elevation in
// the figure frame 1416, "計算実行(&C)...", "配筋表示(&D)...", the two resisting-moment buttons,
// "せん断鉄筋設定(&S)..." (shown only where the column uses lateral ties), OK and "ｷｬﾝｾﾙ". What it
// decides is ColumnMomentCheckPresenter's (../column_moment_check_presenter.h); MomentCheckDialogs
// opens the real windows: 476/479 and the main-bar displays through the opener seam (the dialogs
// register under their class names), 787, 762 and the lateral-tie sheet directly.

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/column/column_moment_check_presenter.h"

#include <memory>

namespace figureframe {
class FigureFramePanel;
}
namespace platform {
class FlexGrid;
}
namespace forms {
class FormOpener;
}

namespace pier {

class MomentCheckDialogs : public MomentCheckWindows {
public:
    // opener: where 476, 479 and the main-bar displays are asked for (null: the registered dialogs).
    explicit MomentCheckDialogs(wxWindow* parent, forms::FormOpener* opener = nullptr);
    ~MomentCheckDialogs() override;
    bool EditChangedRebar(const forms::DialogKey& dialog, ChangedSectionRebarBlock& block) override;
    bool ConfirmChangePosition(SectionChangePositionPresenter& position) override;
    void ShowBarArrangement(const forms::DialogKey& dialog, const CRcBase& section) override;
    void ShowResistingMoments(const CPierColumnInfo& column, int direction, bool yieldTitle) override;
    bool EditTies(StirrupSheetPresenter& sheet) override;
    void SetBusy(bool busy) override;

private:
    wxWindow* parent_;
    std::unique_ptr<forms::FormOpener> own_;
    forms::FormOpener* opener_;
};

class CColumnMomentCheckDlg : protected platform::PresenterFirst<ColumnMomentCheckPresenter>, public fields::FieldDialog {
public:
    // The opener fills Presenter() (CopyIn) before ShowModal.
    explicit CColumnMomentCheckDlg(wxWindow* parent);
    ColumnMomentCheckPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }
    figureframe::FigureFramePanel& Figure() { return *m_figure; }
    // The windows the buttons open (the real ones unless a test gives others).
    void SetWindows(std::unique_ptr<MomentCheckWindows> windows);

private:
    bool TransferDataToWindow() override;
    void ShowState();
    void Act(bool changed);

    std::unique_ptr<MomentCheckWindows> m_windows;
    platform::FlexGrid* m_grid = nullptr;
    figureframe::FigureFramePanel* m_figure = nullptr;
    bool m_filling = false;
};

}  // namespace pier
