#pragma once
// "ﾚﾍﾞﾙ2地震時に対する照査" (dialog 802) on the screen: the take-over box, the ties button, the section
// list with "修正(&I)...", "追加(&A)...", "削除(&D)", the current section drawn in the figure frame
// 1416 with a face button on each side, "計算実行(&C)..." and "計算結果(&J)...". What it decides is
// ColumnLv2CheckPresenter's (../column_lv2_check_presenter.h); Level2CheckDialogs opens the real
// windows (803, 805/804/381, 723, the tie sheets, 806, the progress window 807, 754).

#include "common/ui/fields/view/field_dialog.h"
#include "pier/ui/dialogs/level2/column_lv2_check_presenter.h"

#include <memory>

class wxCheckBox;
class wxChoice;

namespace figureframe {
class FigureFramePanel;
}

namespace pier {

class Level2CheckDialogs : public Level2CheckWindows {
public:
    explicit Level2CheckDialogs(wxWindow* parent) : parent_(parent) {}
    bool EditSectionRange(SectionRangePresenter& range) override;
    bool EditSectionRebar(CRcBase& copy, const std::string& steelGrade) override;
    bool EditFaceRebar(const rebardetail::FaceSetup& setup, CRcSteelBarRectangleLevel2& layout) override;
    bool EditTies(StirrupSheetPresenter& sheet) override;
    bool SelectCases(CheckCaseSelectPresenter& cases) override;
    int RunCheck(CTarvoPCalc& model, CPierColumnInfo& column) override;
    bool ShowResults(ColumnLv2ResultPresenter& results) override;

private:
    wxWindow* parent_;
};

class CColumnLV2CheckDlg : protected platform::PresenterFirst<ColumnLv2CheckPresenter>, public fields::FieldDialog {
public:
    // The opener fills Presenter() (CopyIn) before ShowModal.
    explicit CColumnLV2CheckDlg(wxWindow* parent);
    ColumnLv2CheckPresenter& Presenter() { return m_presenter; }
    figureframe::FigureFramePanel& Picture() { return *m_picture; }
    // The windows the buttons open (the real ones unless a test gives others).
    void SetWindows(std::unique_ptr<Level2CheckWindows> windows);

private:
    bool TransferDataToWindow() override;
    void ShowState();
    void Act(bool changed);

    std::unique_ptr<Level2CheckWindows> m_windows;
    wxCheckBox* m_takeOver = nullptr;
    wxChoice* m_sections = nullptr;
    figureframe::FigureFramePanel* m_picture = nullptr;
};

// The opener's way in: the dialog on the column's copy; wxID_OK when the user confirmed.
int RunColumnLv2CheckDialog(wxWindow* parent, CTarvoPCalc& model, const CTarvoStructPier& pier, CPierColumnInfo& column,
                            std::int32_t takeOver);

}  // namespace pier
