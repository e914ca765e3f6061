#pragma once
// The cap beam's case sheets (../beam_case_pages.h): "荷重ｹｰｽの設定" embedded in the load-case dialog
// 620 (CPSheetBeamCalcCase, installed behind its BeamCaseSheetPort when the program starts), and
// "支承反力の設定" (CPSheetBeamSuperloadCase) whose pages open the bearing reaction sheet of a case.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/dialogs/beam/view/beam_case_sheet_port.h"
#include "pier/ui/sheets/beam/beam_case_pages.h"

#include <array>
#include <functional>

class wxStaticText;

namespace platform {
class FlexGrid;
}

namespace pier {

class CPPageBeamCalcCase : public sheets::PropertyPage {
public:
    CPPageBeamCalcCase(sheets::Sheet& sheet, BeamCaseListPage& logic);
    BeamCaseListPage& Logic() const { return m_logic; }
    platform::FlexGrid& Grid() const { return *m_grid; }

    // Rows first..last again (-1, -1: all; the whole grid is laid out anew) and the count; `row`
    // made current (-1: the current cell kept, within the rows).
    void FillCaseGrid(int first, int last, int row);
    // The page's messages to its host: open the current case (1037), a row that holds a case or
    // not (1038, 1039).
    void SetHost(std::function<void()> openCase, std::function<void(bool)> caseSelected);

private:
    void AfterOpen() override { FillCaseGrid(-1, -1, -1); }

    BeamCaseListPage& m_logic;
    platform::FlexGrid* m_grid = nullptr;
    wxStaticText* m_count = nullptr;
    bool m_notify = false;
    std::function<void()> m_openCase;
    std::function<void(bool)> m_caseSelected;
};

class CPSheetBeamCalcCase : public sheets::EmbeddedSheet {
public:
    explicit CPSheetBeamCalcCase(wxWindow* parent);
    CPPageBeamCalcCase& CasePage(int kind) const { return *m_pages[kind != 0 ? 1 : 0]; }
    BeamCaseListPage& PageLogic(int kind) { return m_logic[kind != 0 ? 1 : 0]; }

private:
    std::array<BeamCaseListPage, 2> m_logic{BeamCaseListPage(0), BeamCaseListPage(1)};
    std::array<CPPageBeamCalcCase*, 2> m_pages{};
};

// Installs the sheet behind the load-case dialog's port (once, at start-up).
void InstallBeamCaseSheet();

class CPPageBeamSuperloadCase : public sheets::PropertyPage {
public:
    CPPageBeamSuperloadCase(sheets::Sheet& sheet, BeamSuperloadCasePagePresenter& presenter,
                            BeamSuperloadCasePagePresenter::ReactionSheetRunner runner);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    void AfterOpen() override;
    void OpenCurrent();
    void UpdateButton();

    BeamSuperloadCasePagePresenter& m_presenter;
    BeamSuperloadCasePagePresenter::ReactionSheetRunner m_runner;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetBeamSuperloadCase : public sheets::PropertySheet {
public:
    // runner: the bearing reaction sheet of a case (the program's own when null).
    explicit CPSheetBeamSuperloadCase(wxWindow* parent,
                                      BeamSuperloadCasePagePresenter::ReactionSheetRunner runner = nullptr);
    BeamSuperloadCaseSheetPresenter& Presenter() { return m_presenter; }
    CPPageBeamSuperloadCase& CasePage(int kind) const { return *m_pages[kind != 0 ? 1 : 0]; }

private:
    BeamSuperloadCaseSheetPresenter m_presenter;
    std::array<CPPageBeamSuperloadCase*, 2> m_pages{};
};

}  // namespace pier
