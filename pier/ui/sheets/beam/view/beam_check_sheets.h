#pragma once
// "曲げﾓｰﾒﾝﾄに対する照査" (CPSheetBeamMomentCheck) and "せん断力に対する照査" (CPSheetBeamShearCheck) of the
// cap beam, a page per side (../beam_check_pages.h says what they decide), and the windows their
// pages open (BeamCheckWindowsView: the result sheets, the bar and stirrup displays, dialogs 427 and
// 678, 739 and 749).
//
//     pier::BeamCheckWindowsView windows(parent);
//     pier::CPSheetBeamCheck sheet(parent, shear);
//     sheet.Presenter().CopyIn(model, beamCopy, windows, true);
//     if (sheet.ShowModal() == wxID_OK) ...  // beamCopy holds the results

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/beam/beam_check_pages.h"
#include "pier/ui/sheets/beam/beam_check_windows.h"

#include <array>

class VerdictLabel;
class wxButton;
class wxCheckBox;

namespace figureframe {
class FigureFramePanel;
}

namespace pier {

// One side's page (templates 676 and 677).
class CPPageBeamCheck : public sheets::PropertyPage {
public:
    CPPageBeamCheck(sheets::Sheet& sheet, int index, BeamCheckPageLogic& logic);

    BeamCheckPageLogic& PageLogic() const { return m_logic; }
    // The run buttons, the verdicts and "配筋表示..." by direction; the corbel box (bending only).
    wxButton& RunButton(int direction) const { return *m_run[Index(direction)]; }
    VerdictLabel& Verdict(int direction) const { return *m_verdict[Index(direction)]; }
    wxButton& BarsButton(int direction) const { return *m_bars[Index(direction)]; }
    wxCheckBox* CorbelBox() const { return m_corbel; }
    figureframe::FigureFramePanel& Figure() const { return *m_figure; }

    // The buttons' states and the verdicts again (after a run, or the corbel box).
    void ShowStatus();

private:
    static std::size_t Index(int direction) { return direction != 0 ? 1 : 0; }
    void AfterOpen() override;
    void OnRun(int direction);
    void OnCorbel();

    BeamCheckPageLogic& m_logic;
    std::array<wxButton*, 2> m_run{};
    std::array<VerdictLabel*, 2> m_verdict{};
    std::array<wxButton*, 2> m_bars{};
    wxCheckBox* m_corbel = nullptr;
    figureframe::FigureFramePanel* m_figure = nullptr;
};

class CPSheetBeamCheck : public sheets::PropertySheet {
public:
    // shear: "せん断力に対する照査", else "曲げﾓｰﾒﾝﾄに対する照査".
    CPSheetBeamCheck(wxWindow* parent, bool shear);

    BeamCheckSheetPresenter& Presenter() { return m_presenter; }
    CPPageBeamCheck& SidePage(int side) const { return *m_pages[side != 0 ? 1 : 0]; }

private:
    BeamCheckSheetPresenter m_presenter;
    std::array<CPPageBeamCheck*, 2> m_pages{};
};

// The program's windows behind the pages.
class BeamCheckWindowsView : public BeamCheckWindows {
public:
    explicit BeamCheckWindowsView(wxWindow* parent) : m_parent(parent) {}

    void ShowMomentResults(const MomentResults& request) override;
    void ShowMainBars(const CRcBase& section) override;
    void ShowFacePairBars(const CRcBase& section) override;
    int ConfirmStirrups(calc::StirrupChoice& choice, bool& arranged) override;
    int SelectShearPosition(const CPierBeamShearRoot& root) override;
    void ShowShearResults(const ShearResults& request) override;
    void ShowStirrups(const CRcShearStArrInfo& stirrups) override;

private:
    wxWindow* m_parent;
};

}  // namespace pier
