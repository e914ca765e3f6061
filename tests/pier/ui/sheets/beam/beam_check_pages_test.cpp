// The cap beam's bending and shear check pages without a window: which buttons each mode enables,
// the verdicts, the corbel questions and the corbel box, and which result window the display mode
// opens for each beam.

#include "pier/ui/sheets/beam/beam_check_pages.h"

#include "common/model/globals.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "pier/calc/beam/cap_beam_fixture.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/pier_beam_info.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/beam/beam_check_runs.h"
#include "pier/ui/sheets/beam/beam_check_windows.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pier {
namespace {

// Stands in for the program's windows: writes down what the pages open.
class RecordingWindows : public BeamCheckWindows {
public:
    void ShowMomentResults(const MomentResults& r) override {
        moment = r;
        calls.push_back("moment");
    }
    void ShowMainBars(const CRcBase&) override { calls.push_back("737"); }
    void ShowFacePairBars(const CRcBase&) override { calls.push_back("faces"); }
    int ConfirmStirrups(calc::StirrupChoice&, bool& arranged) override {
        calls.push_back("427");
        arranged = false;
        return 0;
    }
    int SelectShearPosition(const CPierBeamShearRoot&) override {
        calls.push_back("678");
        return selection;
    }
    void ShowShearResults(const ShearResults& r) override {
        shear = r;
        calls.push_back("shear");
    }
    void ShowStirrups(const CRcShearStArrInfo&) override { calls.push_back("578"); }

    std::vector<std::string> calls;
    MomentResults moment;
    ShearResults shear;
    int selection = 1;
};

// Cancels every bar selection, so that a run that gets that far changes nothing.
class CancellingChooser : public CRcArrangeChooser {
public:
    int RunSelection(int, CRcArrangeDesign&) override {
        ++calls;
        return 0;
    }
    int calls = 0;
};

std::unique_ptr<CPierBeamShearPosition> Position(double distance, int bearing, int stirrups) {
    auto position = std::make_unique<CPierBeamShearPosition>();
    position->m_dDistance = distance;
    position->m_nBearing[0] = bearing;
    position->m_bShearRebar = stirrups;
    return position;
}

class BeamCheckPages : public ::testing::Test {
protected:
    BeamCheckPages() : scope(messages), chooserScope(chooser) {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
        pier_calc_test::ShapeSmallPier(model);
        for (int kind = 0; kind < 2; ++kind) beam.AddCalcCase(cap_beam_test::Case(3, 0), kind);
    }

    BeamCheckSheetPresenter& Open(bool shear, bool checkMode) {
        sheet = std::make_unique<BeamCheckSheetPresenter>(shear);
        sheet->CopyIn(model, beam, windows, checkMode);
        return *sheet;
    }
    // A bending result of (side, direction): valid, passing or not.
    void SetMomentResult(int side, int direction, bool passes) {
        beam.SetMomentEnabled(side, direction, 1);
        beam.GetMomentRoot(side, direction)->m_bAllPass = passes ? 1 : 0;
    }
    void AddShearPositions(int side, int direction, std::initializer_list<double> distances) {
        for (double d : distances) beam.GetShearRoot(side, direction)->InsertPosition(-1, Position(d, -1, 0));
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CancellingChooser chooser;
    ScopedRcArrangeChooser chooserScope;
    CTarvoPCalc model;
    CPierBeamInfo beam;
    RecordingWindows windows;
    std::unique_ptr<BeamCheckSheetPresenter> sheet;
};

TEST_F(BeamCheckPages, BendingButtonsFollowTheSpansAndTheVerticalResult) {
    BeamCheckSheetPresenter& s = Open(false, true);
    BeamCheckPageLogic& left = s.Page(0);
    // The small pier's beam reaches 5 m from the axis: both directions have cases and a span.
    ASSERT_EQ(beam.HasSpan(0, 0), 1);
    EXPECT_TRUE(left.StatusOf(0).runEnabled);
    EXPECT_EQ(left.StatusOf(0).text, "-");
    EXPECT_FALSE(left.StatusOf(0).barsEnabled);
    // The horizontal run waits for the vertical result of the side.
    EXPECT_FALSE(left.StatusOf(1).runEnabled);
    SetMomentResult(0, 0, true);
    EXPECT_TRUE(left.StatusOf(1).runEnabled);
    EXPECT_EQ(left.StatusOf(0).text, "OK");
    EXPECT_TRUE(left.StatusOf(0).barsEnabled);
    // Two OUT at once.
    beam.GetMomentRoot(0, 0)->m_bAllPass = 0;
    SetMomentResult(0, 1, false);
    EXPECT_EQ(left.StatusOf(0).text, "OUT");
    EXPECT_EQ(left.StatusOf(1).text, "OUT");
    // The right side knows nothing of it.
    EXPECT_EQ(s.Page(1).StatusOf(0).text, "-");
    EXPECT_FALSE(s.Page(1).StatusOf(1).runEnabled);

    // Display mode: a button per stored result, the horizontal one still after the vertical.
    Open(false, false);
    beam.SetMomentEnabled(1, 0, 0);
    EXPECT_TRUE(sheet->Page(0).StatusOf(0).runEnabled);
    EXPECT_TRUE(sheet->Page(0).StatusOf(1).runEnabled);
    EXPECT_FALSE(sheet->Page(1).StatusOf(0).runEnabled);
    beam.SetMomentEnabled(0, 0, 0);  // the horizontal result goes with it
    EXPECT_FALSE(sheet->Page(0).StatusOf(1).runEnabled);
    EXPECT_EQ(sheet->Page(0).StatusOf(1).text, "-");
}

TEST_F(BeamCheckPages, CorbelQuestionOnlyWhereTheBoxDiffersFromTheJudgement) {
    const struct {
        int box, judged, direction;
        const char* question;  // null: none
    } cases[] = {
        {0, 1, 0, kJudgedCorbelQuestion},
        {1, 0, 0, kNotCorbelQuestion},
        {1, 1, 0, nullptr},
        {0, 0, 0, nullptr},
        {0, 1, 1, nullptr},  // the horizontal run never asks
    };
    for (const auto& c : cases) {
        messages.Clear();
        messages.Script(platform::MessageAnswer::Cancel);
        beam.m_bCorbel[0] = c.box;
        beam.m_bJudgedCorbel[0] = c.judged;
        SetMomentResult(0, 0, true);
        BeamCheckPageLogic& page = Open(false, true).Page(0);
        SetMomentResult(0, 0, true);
        const int before = chooser.calls;
        EXPECT_FALSE(page.OnRun(c.direction)) << c.box << c.judged << c.direction;
        EXPECT_FALSE(page.IsChanged());
        if (c.question != nullptr) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, c.question);
            EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::OkCancel);
            EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
            EXPECT_EQ(chooser.calls, before);  // declined: the run ends before the bars
        } else {
            // No question: the run goes on to the choice of the bars (cancelled here).
            for (const auto& shown : messages.Shown()) ADD_FAILURE() << shown.text;
            EXPECT_EQ(chooser.calls, before + 1);
        }
        // Declined or cancelled, the sheet's copy keeps its result.
        EXPECT_EQ(beam.GetCheckFlag(0, 0), 1);
    }
}

TEST_F(BeamCheckPages, TheCorbelBoxClearsBothDirectionsOfItsSideOnly) {
    BeamCheckSheetPresenter& s = Open(false, true);
    for (int side = 0; side < 2; ++side)
        for (int direction = 0; direction < 2; ++direction) SetMomentResult(side, direction, true);
    BeamMomentCheckPage& left = s.MomentPage(0);
    EXPECT_TRUE(left.ShowsCorbelBox());
    EXPECT_FALSE(left.CorbelBox());
    left.SetCorbelBox(true);
    EXPECT_EQ(beam.m_bCorbel[0], 1);
    EXPECT_EQ(left.StatusOf(0).text, "-");
    EXPECT_EQ(left.StatusOf(1).text, "-");
    EXPECT_EQ(s.Page(1).StatusOf(0).text, "OK");
    EXPECT_EQ(s.Page(1).StatusOf(1).text, "OK");

    // Display mode: no box, and clicking it (were it there) changes nothing.
    Open(false, false);
    EXPECT_FALSE(sheet->MomentPage(1).ShowsCorbelBox());
    sheet->MomentPage(1).SetCorbelBox(true);
    EXPECT_EQ(beam.m_bCorbel[1], 0);
}

TEST_F(BeamCheckPages, DisplayModeOpensTheResultSheetOfTheBeam) {
    using S = BeamCheckWindows::MomentSheet;
    const struct {
        int direction, level2, corbel, scope, verticalRebar;
        S sheet;
        bool singleFace;
    } cases[] = {
        {1, 1, 0, 0, 1, S::AsminLevel2Beam, true},
        {1, 0, 0, 0, 1, S::AsminBeam, true},
        {0, 1, 1, 0, 1, S::CorbelType1, true},
        {0, 0, 1, 1, 1, S::CorbelType2, true},
        {0, 1, 0, 0, 1, S::AsminBeam, false},  // double bars, no corbel: two faces
        {0, 0, 0, 0, 0, S::AsminBeam, true},   // single bars
    };
    for (const auto& c : cases) {
        beam.m_bLevel2 = c.level2;
        beam.m_bCorbel[1] = c.corbel;
        beam.m_nCorbelScope = c.scope;
        beam.m_nVerticalRebar = c.verticalRebar;
        BeamCheckPageLogic& right = Open(false, false).Page(1);
        SetMomentResult(1, 0, true);
        SetMomentResult(1, 1, true);
        windows.calls.clear();
        const int runsBefore = chooser.calls;
        EXPECT_FALSE(right.OnRun(c.direction));
        ASSERT_EQ(windows.calls, std::vector<std::string>{"moment"});
        EXPECT_EQ(windows.moment.sheet, c.sheet) << c.direction << c.level2 << c.corbel << c.scope;
        EXPECT_EQ(windows.moment.side, 1);
        EXPECT_EQ(windows.moment.direction, c.direction);
        if (c.sheet == S::AsminBeam) { EXPECT_EQ(windows.moment.singleFace, c.singleFace); }
        EXPECT_EQ(chooser.calls, runsBefore);  // nothing is calculated
        EXPECT_FALSE(right.IsChanged());
    }
    // The bars: one face for the horizontal direction or single bars, else both faces.
    beam.m_nVerticalRebar = 1;
    BeamCheckPageLogic& left = Open(false, false).Page(0);
    SetMomentResult(0, 0, true);
    SetMomentResult(0, 1, true);
    for (int direction = 0; direction < 2; ++direction)
        beam.GetMomentRootResult(0, direction)->SetSection(std::make_unique<CRcVTrapezoid>());
    windows.calls.clear();
    left.OnBars(0);
    left.OnBars(1);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"faces", "737"}));
}

TEST_F(BeamCheckPages, ShearButtonsNeedTheBendingResultAndPositions) {
    BeamCheckPageLogic& left = Open(true, true).Page(0);
    EXPECT_FALSE(left.StatusOf(0).runEnabled);  // no bending result
    SetMomentResult(0, 0, true);
    EXPECT_FALSE(left.StatusOf(0).runEnabled);  // no position
    AddShearPositions(0, 0, {4.0});
    EXPECT_TRUE(left.StatusOf(0).runEnabled);
    // Unlike the bending page, the horizontal button does not wait for the vertical shear result.
    SetMomentResult(0, 1, true);
    AddShearPositions(0, 1, {4.0});
    EXPECT_TRUE(left.StatusOf(1).runEnabled);
    EXPECT_EQ(left.StatusOf(1).text, "-");
    // A stored result without stirrups: the stirrup display stays off.
    beam.SetShearEnabled(0, 0, 1);
    beam.GetShearRoot(0, 0)->m_bAllPass = 0;
    EXPECT_EQ(left.StatusOf(0).text, "OUT");
    EXPECT_FALSE(left.StatusOf(0).barsEnabled);
    beam.GetShearPosition(0, 0, 0)->m_bShearRebar = 1;
    EXPECT_TRUE(left.StatusOf(0).barsEnabled);
    windows.calls.clear();
    left.OnBars(0);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"578"});
}

TEST_F(BeamCheckPages, ShearDisplayChoosesThePositionThenTheTableOfTheEdition) {
    using T = BeamCheckWindows::ShearTable;
    for (int side = 0; side < 2; ++side) {
        for (int direction = 0; direction < 2; ++direction) SetMomentResult(side, direction, true);
    }
    AddShearPositions(0, 0, {4.0, 2.5});
    AddShearPositions(0, 1, {3.0});
    beam.SetShearEnabled(0, 0, 1);
    beam.SetShearEnabled(0, 1, 1);
    beam.m_bDeepBeam = 1;
    beam.m_bLevel2 = 1;
    const struct {
        int edition, direction;
        T table;
        int deepBeam;
        std::vector<std::string> calls;
    } cases[] = {
        {2, 0, T::Table739, 1, {"678", "shear"}},
        {4, 0, T::Table749, 1, {"678", "shear"}},
        {2, 1, T::Horizontal, 0, {"shear"}},  // one position: no choice
        {3, 1, T::HorizontalH8, 0, {"shear"}},
    };
    for (const auto& c : cases) {
        g_CodeEdition = c.edition;
        BeamCheckPageLogic& left = Open(true, false).Page(0);
        windows.calls.clear();
        windows.shear = {};
        left.OnRun(c.direction);
        EXPECT_EQ(windows.calls, c.calls) << c.edition << c.direction;
        EXPECT_EQ(windows.shear.table, c.table);
        EXPECT_EQ(windows.shear.deepBeam, c.deepBeam);
        // 678 answered with the second line.
        const double expected = c.direction == 0 ? 2.5 : 3.0;
        ASSERT_NE(windows.shear.position, nullptr);
        EXPECT_EQ(windows.shear.position->m_dDistance, expected);
    }
    // Without the level-2 check the horizontal direction shows the table; the deep-beam rows only
    // for the vertical direction.
    beam.m_bLevel2 = 0;
    g_CodeEdition = 4;
    Open(true, false).Page(0).OnRun(1);
    EXPECT_EQ(windows.shear.table, T::Table749);
    EXPECT_EQ(windows.shear.deepBeam, 0);
    // Cancel in 678 shows nothing.
    windows.selection = -1;
    windows.calls.clear();
    Open(true, false).Page(0).OnRun(0);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"678"});
}

TEST_F(BeamCheckPages, AStoredRunMakesCancelAskOnEveryPage) {
    BeamCheckSheetPresenter& s = Open(false, true);
    EXPECT_TRUE(s.Logic().OnCancel(0));
    EXPECT_TRUE(messages.Shown().empty());
    // A run that is declined stores nothing.
    beam.m_bJudgedCorbel[0] = 1;
    messages.Script(platform::MessageAnswer::Cancel);
    EXPECT_FALSE(s.Page(0).OnRun(0));
    messages.Clear();
    EXPECT_TRUE(s.Logic().OnCancel(1));
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
}  // namespace pier
