#include "support/scripted_main_bars.h"

#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/ui/dialogs/main_bars/face_layers.h"
#include "common/ui/dialogs/main_bars/four_face_presenters.h"
#include "common/ui/dialogs/main_bars/pair_decide_presenter.h"
#include "common/ui/dialogs/main_bars/pair_select_presenter.h"
#include "common/ui/dialogs/main_bars/rebar_decide_presenter.h"
#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"
#include "common/ui/sheets/rebar/steel_arrange_pages.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace test_support {

namespace {

// Section lengths in mm (SI) or cm (gravitational units).
double MainBarLength(double mm) { return mm * LengthPerMetre() / 1000.0; }

struct QuietViewer : mainbars::CheckResultViewer {
    void ShowStress(const StressResultValues& values) override { stresses.push_back(values); }
    void ShowYield(const YieldMomentValues&) override {}
    void ShowFaceStresses(const std::vector<mainbars::FaceStressPage>& pages) override { shown = pages; }
    std::vector<mainbars::FaceStressPage> shown;
    std::vector<StressResultValues> stresses;
};

// The candidate grid's row of the bar named (1-based); 0 when the grid has none.
int CandidateRow(const editgrid::StyledLayout& grid, const std::string& bar) {
    for (const auto& cell : grid.cells)
        if (cell.col == 0 && cell.row > 0 && cell.text == bar) return cell.row;
    return 0;
}

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The layer grid's edits of one face: do, then the pitch (pitch input) or the count (count input).
// `edit(row, col, text)` commits one cell; `widthMm` is the layer's counting width.
void EnterFirstLayer(const MainBarAnswer& answer, bool pitchInput, double widthMm, int doCol, int countCol,
                     int pitchCol, const std::function<void(int, int, const std::string&)>& edit) {
    edit(1, doCol, OneDecimal(MainBarLength(answer.coverMm)));
    if (pitchInput)
        edit(1, pitchCol, OneDecimal(answer.pitchMm));
    else
        edit(1, countCol, std::to_string(std::max(1, static_cast<int>(widthMm / answer.pitchMm))));
}

// The selection dialog of a four-face section (707, 718 or 719): the chosen bar's row of "1段" on
// every page; the decision: do and the count of each page's face, checked, OK.
int RunFourFaceSelection(const MainBarAnswer& answer, CRcArrangeDesign& design, int units) {
    mainbars::FourFaceSelectPresenter select;
    select.Open(&design, units);
    std::vector<mainbars::ChosenCell> chosen;
    for (int page = 0; page < select.PageCount(); ++page) {
        SteelSelectPageLogic logic;
        select.SetUpPage(page, logic);
        const int row = CandidateRow(logic.BuildLayout(), answer.fourFaceBar);
        if (row == 0) return 0;
        logic.SetCurrentCell(row, 1);
        select.OnPageReport(page, logic.GetSelectedRow(), logic.GetSelectedCol());
        chosen.push_back({logic.GetSelectedRow(), logic.GetSelectedCol()});
    }
    mainbars::FourFaceDecidePresenter decide;
    decide.Open(&design, chosen, units);
    std::vector<SteelDecidePageLogic> pages(static_cast<std::size_t>(decide.PageCount()));
    for (int page = 0; page < decide.PageCount(); ++page) {
        SteelDecidePageLogic& logic = pages[static_cast<std::size_t>(page)];
        decide.SetUpPage(page, logic);
        logic.SetNotify([&decide](int tab, bool changed) { decide.OnPageNotify(tab, changed); });
        if (!logic.Initialize(units) || logic.LayerCount() < 1) return 0;
        const int face = decide.PageFace(page);
        const std::pair<int, std::string> entries[] = {
            {1, OneDecimal(MainBarLength(answer.coverMm))},
            {3, std::to_string(answer.fourFaceCounts[static_cast<std::size_t>(face)])}};
        for (const auto& [col, text] : entries) {
            editgrid::Edit edit{1, col, text, false};
            logic.ValidateEdit(edit);
            if (edit.cancel) return 0;
        }
    }
    decide.OnPageNotify(0, false);
    QuietViewer viewer;
    const bool checked = decide.Check(viewer, [&pages] {
        for (SteelDecidePageLogic& page : pages)
            if (!page.OnApply()) return false;
        return true;
    });
    if (!checked) return 0;
    decide.Protocol().Accept();
    return select.DecisionEnded(true, decide.Protocol().BackFlag()) == mainbars::FourFaceSelectPresenter::Next::EndOk
               ? 1
               : 0;
}

// The two-face selection (720 and its decision): the chosen bar's row on each face.
int RunFacePairSelection(const MainBarAnswer& answer, CRcArrangeDesign& design, int units, MainBarsSeen& seen) {
    mainbars::PairSelectPresenter select;
    select.Open(&design, units);
    for (int side = 0; side < 2; ++side) {
        const int row = CandidateRow(select.BuildLayout(side), answer.bar);
        if (row == 0 || !select.IsCandidateCell(side, row, 1)) return 0;
        select.OnCellChanged(side, row, 1);
        seen.requiredArea[static_cast<std::size_t>(side)] = select.AsnText();
    }
    mainbars::PairDecidePresenter decide;
    decide.Open(&design, {select.Chosen(0), select.Chosen(1)}, units);
    for (int face = 0; face < 2; ++face) {
        const double width =
            mainbars::FaceLayers(*decide.Protocol().Section(), face, decide.Formats().widthFactor).CountingWidthMm(0);
        EnterFirstLayer(answer, decide.PitchInput(), width, 2, 4, 5, [&](int row, int col, const std::string& text) {
            editgrid::Edit edit{row, col, text, false};
            decide.ValidateEdit(face, edit);
        });
    }
    QuietViewer viewer;
    if (!decide.Check(viewer)) return 0;
    seen.faceStresses = viewer.shown;
    decide.Protocol().Accept();
    return 1;
}

// The one-face selection (383 and its decision 385/416).
int RunOneFaceSelection(const MainBarAnswer& answer, CRcArrangeDesign& design, int units,
                        const std::function<void(const StressResultValues&)>& seen) {
    mainbars::RebarSelectPresenter select;
    select.Open(&design, units);
    const int row = CandidateRow(select.BuildLayout(), answer.bar);
    if (row == 0 || !select.SelectCell(row, 1)) return 0;
    mainbars::RebarDecidePresenter decide;
    decide.Open(&design, select.ChosenBar(), select.ChosenGroup(), units);
    const double width =
        mainbars::FaceLayers(*decide.Protocol().Section(), 0, decide.Formats().widthFactor).CountingWidthMm(0);
    EnterFirstLayer(answer, decide.PitchInput(), width, 1, 3, 4, [&](int r, int col, const std::string& text) {
        editgrid::Edit edit{r, col, text, false};
        decide.ValidateEdit(edit);
    });
    QuietViewer viewer;
    if (!decide.Check(viewer)) return 0;
    if (seen)
        for (const StressResultValues& values : viewer.stresses) seen(values);
    decide.Protocol().Accept();
    return 1;
}

}  // namespace

ScriptedMainBars::ScriptedMainBars(MainBarAnswer answer)
    : choose_([answer = std::move(answer)](const CRcArrangeDesign&) { return answer; }) {}

ScriptedMainBars::ScriptedMainBars(std::function<MainBarAnswer(const CRcArrangeDesign&)> choose)
    : choose_(std::move(choose)) {}

int ScriptedMainBars::RunSelection(int dialogKind, CRcArrangeDesign& design) {
    const int units = g_UnitSystem;
    const MainBarAnswer answer = choose_(design);
    if (dialogKind >= kArrangeDialogRect2) return RunFourFaceSelection(answer, design, units);
    if (dialogKind == kArrangeDialogFacePair) {
        MainBarsSeen seen;
        const int chosen = RunFacePairSelection(answer, design, units, seen);
        if (chosen != 0 && seen_) seen_(seen);
        return chosen;
    }
    return RunOneFaceSelection(answer, design, units, stressSeen_);
}

}  // namespace test_support
