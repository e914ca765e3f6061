// The wall base of the saved abutments (fixtures/saved/saved_abutments.h: 逆T式橋台, wall 1.7 m thick
// and 11.0 m wide with D29 at 125 mm on both faces, do 100; σck 24, SD345; the newest edition),
// checked as the menus check it: its minimum rebar as a column (and as a beam and a column) worked by
// hand, printed in the wall chapter and shown by the result window alike; the bar ratio of its
// section data; and the bar dialogs an engineer chooses the bars in, which must judge the forces the
// report prints.
//
// By hand, the wall base per metre (the stress table's N; the concrete's allowables of the design
// conditions 1-15-2, σck 24: bending 8.00, axial 6.50 N/mm²; SD345: σsa' 200 N/mm²; seismic cases
// × 1.5):
//   常時    Na = 640.7 kN: A1' = Na/(0.008·σsa' + σca) = 640700/(0.008 × 200 + 6.50) = 640700/8.10
//           = 79098.8 mm², Asmin = 0.008·A1' = 632.8 mm²;
//   地震時  Na = 568.0 kN: A1' = 568000/(0.008 × 300 + 9.75) = 568000/12.15 = 46749.0 mm²,
//           Asmin = 374.0 mm²;
//   As5 = 500 mm²/m on each of the strip's two faces, the wall being calculated per metre:
//   2 × 1000 mm × 0.5 mm²/mm = 1000.0 mm² (the perimeter of the 1 m strip, 2·(1.0 + 1.7) = 5.4 m,
//   would count its two cut sides as faces: 2700.0 mm²);
//   ΣAs = both faces, 2 × 8 × 642.4 = 10278.4 mm² ≥ 632.8 and ≥ 1000.0: OK.
// With σca taken as 0 the block printed A1' = 640700/1.6 = 400437.5 and 568000/2.4 = 236666.7.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "abutment/ui/forms/form_base.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/sheets/wall/wall_moment_display.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/results/asmin_result_table.h"
#include "common/ui/stress_check_judgement.h"
#include "fixtures/saved/saved_abutments.h"
#include "fixtures/wall_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/scripted_main_bars.h"
#include "tests/abutment/report/support/grabbed_tables.h"
#include "tests/abutment/report/support/hand_stresses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace saved_abutment_wall_checks_test {
namespace {

using saved_abutments::Fixture;
using Grab = report_test::GrabbedTables;

constexpr int kWallChapter = 4;

std::string Fixed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The hand values of a wall-base case, by its kind.
struct HandMinimum {
    double na;       // kN
    double sigmaCa;  // the concrete's axial allowable of the case
    double a1;       // A1' as printed
    double asMin;    // 0.008·A1' as printed
};
// 640700/(0.008 × 200 + 6.50) = 79098.77; 0.008 × 79098.77 = 632.79.
constexpr HandMinimum kOrdinary{640.7, 6.50, 79098.8, 632.8};
// 568000/(0.008 × 300 + 9.75) = 46748.97; 0.008 × 46748.97 = 373.99.
constexpr HandMinimum kSeismic{568.0, 9.75, 46749.0, 374.0};

// The main window as the wall's forms meet it: the option sheet answered with the minimum-rebar
// range the engineer picks, the bending dialog's "計算実行" on the wall base, OK.
class WallWindows : public abutment::ui::FormContext, public forms::FormOpener {
public:
    explicit WallWindows(abutment::CTamsoloDoc& doc) : doc_(doc) {}
    abutment::CTamsoloDoc& Document() override { return doc_; }
    forms::FormOpener& Opener() override { return *this; }
    void UpdateAllViews() override {}
    int DoModal(const forms::DialogKey& dialog, forms::DialogBlock block) override {
        const std::string name = dialog.className;
        if (name == abutment::ui::kWallOptionSheet.className) {
            auto* options = block.As<abutment::ui::WallOptionSheetBlock>();
            if (options == nullptr) return forms::kIdCancel;
            options->member.m_nMinRebarRange = minRebarRange;
            return forms::kIdOk;
        }
        if (name == abutment::ui::kWallMomentDialog.className) {
            abutment::ui::WallMomentDialogLogic logic(doc_, *this);
            return logic.Calculate(1) ? forms::kIdOk : forms::kIdCancel;
        }
        return forms::kIdCancel;
    }
    int minRebarRange = 0;

private:
    abutment::CTamsoloDoc& doc_;
};

class SavedAbutmentWall : public ::testing::Test {
protected:
    SavedAbutmentWall() : surface(graphics::MapMode::Text, 600) {}

    bool Open(Fixture fixture) {
        if (!saved_abutments::Open(fixture, document)) return false;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        return true;
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    abutment::CAbutTWallInfo& Wall() { return Model().GetWallInfo(); }

    // The wall's bending as the engineer runs it again: the option sheet (the minimum-rebar range
    // `range`), then "計算実行" of the bending form, the bars chosen in the main-bar dialogs as the
    // fixture chose them (D29 at 125 mm); what those dialogs showed goes to `seen`.
    void RunWallBending(int range, std::vector<test_support::MainBarsSeen>* seen = nullptr) {
        test_support::MainBarAnswer bars;
        bars.bar = "D29";
        test_support::ScriptedMainBars chooser(bars);
        if (seen != nullptr) chooser.OnSeen([seen](const test_support::MainBarsSeen& s) { seen->push_back(s); });
        ScopedRcArrangeChooser installed(chooser);
        WallWindows windows(document);
        windows.minRebarRange = range;
        abutment::ui::CFDataWallOption options(windows);
        options.OnSettings();
        abutment::ui::CFDataWallMomentCalc bending(windows);
        bending.OnCalculate();
        ASSERT_NE(Wall().IsBendingDone(), 0) << "the wall's bending was not calculated";
    }

    // Paginates and prints the wall chapter into grab.
    void PrintWallChapter() {
        auto& chapter = *static_cast<abutment::WallChapter*>(report.Chapter(kWallChapter));
        document.SetOutputMode(abutment::CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(true);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = kWallChapter + 1;
        chapter.SetObserver(&grab);
        ASSERT_TRUE(chapter.Paginate(&surface));
        CPrintPageManageRoot& pages = report.Context().Pages();
        grab = Grab{};
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            EXPECT_TRUE(chapter.PrintPage(surface, record));
        }
        chapter.SetObserver(nullptr);
    }

    // The printed row of the first table that has a row named `tableWith` (column 1, its start): the
    // row whose symbol (column 2) is `key`, or with bySymbol false the row whose name starts with
    // `key`; empty when none.
    std::vector<std::string> PrintedRow(const std::string& tableWith, const std::string& key,
                                        bool bySymbol = true) const {
        for (const Grab::Grid& g : grab.tables) {
            bool inTable = false;
            for (const auto& row : g)
                if (row.size() > 1 && row[1].rfind(tableWith, 0) == 0) inTable = true;
            if (!inTable) continue;
            for (const auto& row : g) {
                if (bySymbol ? row.size() > 2 && row[2] == key : row.size() > 1 && row[1].rfind(key, 0) == 0)
                    return row;
            }
        }
        return {};
    }

    const CRcStressAnswerInfo* Result(std::size_t c) {
        return dynamic_cast<const CRcStressAnswerInfo*>(Wall().GetMomentResult(0, static_cast<std::ptrdiff_t>(c)));
    }
    static const CRcNeedAs* Record(const CRcStressAnswerInfo& result, int which) {
        return const_cast<CRcStressAnswerInfo&>(result).GetNeedAs(which);
    }

    // The window's minimum-rebar page `page` of the wall base, with the inputs the wall's result
    // sheet gives it.
    results::ResultTable WindowMinimum(int page, const std::vector<std::string>& names) {
        const abutment::ui::WallAsminPage shown = abutment::ui::WallAsminPageOf(Wall().m_member.m_nMinRebarRange, page);
        results::AsminResultInputs inputs;
        inputs.m_nDirection = 1;
        inputs.m_pResultRoot = Wall().GetMomentRoot(0);
        inputs.m_pMember = &Wall().m_member;
        inputs.m_pCaseNames = &names;
        inputs.m_nLeastColumns = 7;
        inputs.m_nRecordSelector = shown.recordSelector;
        inputs.m_nColumnLayout = shown.columnLayout;
        return results::BuildAsminResultTable(inputs, 1, 4);
    }
    // The window's text of case c in the row whose symbol is `symbol`.
    static std::string WindowText(const results::ResultTable& table, const std::string& symbol, std::size_t c) {
        for (int r = 0; r < table.Rows(); ++r)
            if (table.Text(r, 1) == symbol) return Trimmed(table.Text(r, table.FixedCols() + static_cast<int>(c)));
        return "(no row " + symbol + ")";
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    abutment::CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    Grab grab;
};

const std::vector<std::string> kCaseNames{"常時", "地震時"};

// The wall base checked as a column (the fixtures' range "柱部材"): A1' takes the concrete's axial
// allowable σca, and the print (5-3, 最小鉄筋量に対する照査) and the result window's tab show the same
// A1', Asmin and verdict, worked by hand above, in every fixture and every case, as stored and as the
// engineer's run of the bending form gives them again.
TEST_F(SavedAbutmentWall, TheColumnMinimumTakesTheAxialAllowableInPrintAndWindow) {
    for (const Fixture fixture : saved_abutments::kAllFixtures)
    for (const bool recalculated : {false, true}) {
        SCOPED_TRACE(testing::Message() << saved_abutments::FixtureName(fixture)
                                        << (recalculated ? ", calculated again" : ", as stored"));
        ASSERT_TRUE(Open(fixture));
        if (recalculated) ASSERT_NO_FATAL_FAILURE(RunWallBending(0));
        ASSERT_EQ(Wall().m_member.m_nMinRebarRange, 0);
        PrintWallChapter();
        const results::ResultTable window = WindowMinimum(0, kCaseNames);
        const std::size_t cases = Wall().GetMomentRoot(0)->GetResultCount();
        ASSERT_EQ(cases, 3u);
        for (std::size_t c = 0; c < cases; ++c) {
            SCOPED_TRACE(testing::Message() << "case " << c);
            const CRcStressAnswerInfo* result = Result(c);
            ASSERT_NE(result, nullptr);
            const HandMinimum& hand = result->GetInertiaDirection() == 0 ? kOrdinary : kSeismic;
            const CRcNeedAs* record = Record(*result, 0);
            ASSERT_NE(record, nullptr);
            EXPECT_NEAR(record->m_dValue15, hand.na, 1e-9) << "Na of A1' is the case's axial force";
            EXPECT_NEAR(record->m_dSigmaCa, hand.sigmaCa, 1e-9)
                << "σca of A1' = Na/(0.008·σsa' + σca) is not the concrete's axial allowable";
            EXPECT_NEAR(125.0 * record->m_dAsMin1, hand.a1, 0.05)
                << "A1' = Na/(0.008·σsa' + σca) worked by hand (σca 0 gives 400437.5 / 236666.7)";
            EXPECT_NEAR(record->m_dAsMin, hand.asMin, 0.05) << "Asmin = 0.008·A1'";
            EXPECT_NEAR(record->m_dAsMinLast, 1000.0, 1e-6)
                << "As5 of a wall calculated per metre = 500 mm²/m on its two faces, 2 × 1000 × 0.5 (the strip's "
                   "perimeter gives 2700)";
            // The rule compared: ΣAs of both faces of the strip (the tension and the compression face).
            EXPECT_NEAR(record->m_dAsTension, 5139.2, 0.05);
            EXPECT_NEAR(record->m_dAsCompression, 5139.2, 0.05) << "ΣAs must count the compression face";
            EXPECT_NEAR(record->m_dAsProvided, 10278.4, 0.05);
            EXPECT_EQ(record->m_nSatisfied, 1) << "10278.4 ≥ Asmin and ≥ 1000.0";

            const struct {
                const char* symbol;
                std::string hand;
            } printedRows[] = {
                {"@RD[ΣＡ][S]", "10278.4"},
                {"@RD[Ｎ][a]", Fixed("%.1f", hand.na)},
                {"@RD[Ａ][1]'", Fixed("%.1f", hand.a1)},
                {"@RD[Ａ][Smin]", Fixed("%.1f", hand.asMin)},
                {"@RD[Ａ][s5]", "1000.0"},
            };
            for (const auto& row : printedRows) {
                const std::vector<std::string> printed = PrintedRow("全鉄筋量", row.symbol);
                ASSERT_GT(printed.size(), 4 + c) << row.symbol << " not printed";
                EXPECT_EQ(printed[4 + c], row.hand) << row.symbol << ": the print differs from the hand value";
            }
            const std::vector<std::string> verdict = PrintedRow("全鉄筋量", "判定:", false);
            ASSERT_GT(verdict.size(), 4 + c);
            EXPECT_EQ(verdict[4 + c], "OK");

            // The window's tab: the print's values and verdict, not an empty record's 0.0 and OUT.
            EXPECT_EQ(WindowText(window, "A'1", c), Fixed("%.1f", hand.a1)) << "the window's A1' differs from the print's";
            EXPECT_EQ(WindowText(window, "Asmin", c), Fixed("%.1f", hand.asMin))
                << "the window's Asmin differs from the print's";
            EXPECT_EQ(WindowText(window, "ΣAs", c), "10278.4") << "the window's ΣAs differs from the print's";
            EXPECT_EQ(WindowText(window, "判定", c), verdict[4 + c]) << "the window's verdict differs from the print's";
        }
    }
}

// A wall whose two faces hold less than the 1 m strip's perimeter would ask for, but more than
// 500 mm²/m on each face: the engineer chooses D16 at 250 mm on both faces of the saved wall. By hand
// ΣAs = 2 × 4 × 198.6 = 1588.8 mm²/m ≥ As5 = 2 × 1000 × 0.5 = 1000.0 and ≥ Asmin (632.8, 374.0): the
// minimum rebar as a column holds in every case, printed so. With the strip's perimeter
// (As5 = 2·(1000 + 1700)·0.5 = 2700.0) it failed.
TEST_F(SavedAbutmentWall, AWallPerMetreTakesItsTwoFacesForTheMinimumPerWidth) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    test_support::MainBarAnswer bars;
    bars.bar = "D16";
    bars.pitchMm = 250.0;
    test_support::ScriptedMainBars chooser(bars);
    ScopedRcArrangeChooser installed(chooser);
    WallWindows windows(document);
    abutment::ui::CFDataWallOption options(windows);
    options.OnSettings();
    abutment::ui::CFDataWallMomentCalc bending(windows);
    bending.OnCalculate();
    ASSERT_NE(Wall().GetMomentRoot(0), nullptr);
    PrintWallChapter();
    const std::size_t cases = Wall().GetMomentRoot(0)->GetResultCount();
    ASSERT_EQ(cases, 3u);
    for (std::size_t c = 0; c < cases; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        const CRcStressAnswerInfo* result = Result(c);
        ASSERT_NE(result, nullptr);
        const CRcNeedAs* record = Record(*result, 0);
        ASSERT_NE(record, nullptr);
        EXPECT_NEAR(record->m_dAsProvided, 1588.8, 0.05) << "ΣAs of D16 at 250 on both faces";
        EXPECT_NEAR(record->m_dAsMinLast, 1000.0, 1e-6) << "As5 of the wall's two faces per metre";
        EXPECT_EQ(record->m_nSatisfied, 1) << "1588.8 ≥ 1000.0 and ≥ Asmin: the minimum rebar as a column fails";
        const std::vector<std::string> printed = PrintedRow("全鉄筋量", "@RD[Ａ][s5]");
        ASSERT_GT(printed.size(), 4 + c);
        EXPECT_EQ(printed[4 + c], "1000.0") << "the printed As5";
        const std::vector<std::string> verdict = PrintedRow("全鉄筋量", "判定:", false);
        ASSERT_GT(verdict.size(), 4 + c);
        EXPECT_EQ(verdict[4 + c], "OK") << "the printed verdict of the minimum rebar";
    }
}

// The wall base prints beside A1' = Na/(0.008·σsa + σca) the allowables that formula takes, so that
// an engineer redoes it from the page: σca 6.500 / 9.750 (the concrete's axial allowable, seismic × 1.5)
// and σsa 200.000 / 300.000 (the bars' compressive allowable σsa'), not the bending allowables of
// the stress check above (σca 8.000 / 12.000, σsa 180.000 / 300.000). From the printed rows:
// 640.7 × 1000 / (0.008 × 200.000 + 6.500) = 79098.8 and 568.0 × 1000 / (0.008 × 300.000 + 9.750)
// = 46749.0, the printed A1'. The result window's tab shows the same rows.
TEST_F(SavedAbutmentWall, TheColumnMinimumPrintsTheAllowablesItsFormulaTakes) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    PrintWallChapter();
    const results::ResultTable window = WindowMinimum(0, kCaseNames);
    const std::vector<std::string> ca = PrintedRow("全鉄筋量", "@RD[σ][ca]");
    const std::vector<std::string> sa = PrintedRow("全鉄筋量", "@RD[σ][sa]");
    const std::vector<std::string> na = PrintedRow("全鉄筋量", "@RD[Ｎ][a]");
    const std::vector<std::string> a1 = PrintedRow("全鉄筋量", "@RD[Ａ][1]'");
    ASSERT_EQ(ca.size(), 7u) << "the minimum-rebar table prints no σca row for A1'";
    ASSERT_EQ(sa.size(), 7u) << "the minimum-rebar table prints no σsa row for A1'";
    ASSERT_EQ(na.size(), 7u);
    ASSERT_EQ(a1.size(), 7u);
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        const HandMinimum& hand = Result(c)->GetInertiaDirection() == 0 ? kOrdinary : kSeismic;
        const bool seismic = hand.na < 600.0;
        EXPECT_EQ(ca[4 + c], seismic ? "9.750" : "6.500") << "σca of A1' is not the concrete's axial allowable";
        EXPECT_EQ(sa[4 + c], seismic ? "300.000" : "200.000") << "σsa of A1' is not the bars' compressive σsa'";
        const double redone = std::stod(na[4 + c]) * 1000.0 / (0.008 * std::stod(sa[4 + c]) + std::stod(ca[4 + c]));
        EXPECT_EQ(Fixed("%.1f", redone), a1[4 + c]) << "A1' redone from the printed Na, σsa and σca";
        EXPECT_EQ(a1[4 + c], Fixed("%.1f", hand.a1));
        EXPECT_EQ(WindowText(window, "σca", c), ca[4 + c]) << "the window's σca differs from the print's";
        EXPECT_EQ(WindowText(window, "σsa", c), sa[4 + c]) << "the window's σsa differs from the print's";
    }
}

// The engineer turns the wall into "柱/梁部材" and calculates it again: the beam check (record 0) takes
// the cracking moment under the case's axial force, its σbt kept where the beam table prints it, and
// the column check (record 1) keeps the axial allowable its A1' takes. By hand (b 1000, h 1700:
// Ac = 1.7 m², Zc = 1.0 × 1.7²/6 = 0.48167 m³; σbt = 0.23·σck^(2/3) = 0.23 × 24^(2/3) = 1.9137 N/mm²,
// printed 1.914, and Mc is taken from the printed σbt as every minimum-rebar block of the abutment):
//   常時    Mc = (σbt + N/Ac)·Zc = (1.914 + 640700/1.7e6) × 481.667 = (1.914 + 0.37688) × 481.667
//           = 1103.4 kN·m;
//   地震時  Mc = (1.914 + 568000/1.7e6) × 481.667 = (1.914 + 0.33412) × 481.667 = 1082.8 kN·m;
// A1' as for the column alone (79098.8 and 46749.0 mm²). Print and window agree page by page.
TEST_F(SavedAbutmentWall, AsBeamAndColumnTheCrackingMomentAndTheColumnMinimumTakeTheAxialForce) {
    ASSERT_TRUE(Open(Fixture::StartDirect));
    ASSERT_NO_FATAL_FAILURE(RunWallBending(2));
    ASSERT_EQ(Wall().m_member.m_nMinRebarRange, 2);
    PrintWallChapter();
    const results::ResultTable beamWindow = WindowMinimum(0, kCaseNames);
    const results::ResultTable columnWindow = WindowMinimum(1, kCaseNames);
    const double sigmaBt = 0.23 * std::pow(24.0, 2.0 / 3.0);  // 1.9137
    const double zc = 1000.0 * 1700.0 * 1700.0 / 6.0;          // mm³
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        const CRcStressAnswerInfo* result = Result(c);
        ASSERT_NE(result, nullptr);
        const HandMinimum& hand = result->GetInertiaDirection() == 0 ? kOrdinary : kSeismic;
        const CRcNeedAs* beam = Record(*result, 0);
        const CRcNeedAs* column = Record(*result, 1);
        ASSERT_TRUE(beam != nullptr && column != nullptr);
        const double printedSigmaBt = 1.914;
        const double mc = (printedSigmaBt + hand.na * 1000.0 / 1.7e6) * zc / 1.0e6;
        EXPECT_NEAR(mc, hand.na > 600.0 ? 1103.4 : 1082.8, 0.05);
        EXPECT_NEAR(beam->m_dMc, mc, 0.05) << "Mc = (σbt + N/Ac)·Zc under the case's axial force N " << hand.na;
        EXPECT_NEAR(beam->m_dSigmaCaN, printedSigmaBt, 1e-9)
            << "σbt of the beam check (0.23·σck^(2/3) = " << sigmaBt << ", as printed) is not in its own field";
        EXPECT_NEAR(column->m_dSigmaCa, hand.sigmaCa, 1e-9)
            << "the column check's σca is not the axial allowable its A1' takes";
        EXPECT_NEAR(125.0 * column->m_dAsMin1, hand.a1, 0.05) << "A1' = Na/(0.008·σsa' + σca) worked by hand";

        const std::vector<std::string> printedBt = PrintedRow("引張鉄筋量", "@RD[σ][bt]");
        const std::vector<std::string> printedMc = PrintedRow("引張鉄筋量", "@RD[Ｍ][c]");
        const std::vector<std::string> printedA1 = PrintedRow("全鉄筋量", "@RD[Ａ][1]'");
        ASSERT_GT(printedBt.size(), 4 + c);
        ASSERT_GT(printedMc.size(), 4 + c);
        ASSERT_GT(printedA1.size(), 4 + c);
        EXPECT_EQ(printedBt[4 + c], "1.914") << "the beam table's σbt";
        EXPECT_EQ(printedMc[4 + c], Fixed("%.1f", mc)) << "the beam table's Mc";
        EXPECT_EQ(printedA1[4 + c], Fixed("%.1f", hand.a1)) << "the column table's A1'";
        EXPECT_EQ(WindowText(beamWindow, "Mc", c), printedMc[4 + c]) << "the window's beam page differs from the print";
        EXPECT_EQ(WindowText(beamWindow, "σbt", c), printedBt[4 + c]) << "the window's beam page differs from the print";
        EXPECT_EQ(WindowText(columnWindow, "A'1", c), printedA1[4 + c])
            << "the window's column page differs from the print";
        const std::vector<std::string> beamVerdict = PrintedRow("引張鉄筋量", "判定:", false);
        const std::vector<std::string> columnVerdict = PrintedRow("全鉄筋量", "判定:", false);
        ASSERT_GT(beamVerdict.size(), 4 + c);
        ASSERT_GT(columnVerdict.size(), 4 + c);
        EXPECT_EQ(WindowText(beamWindow, "判定", c), beamVerdict[4 + c]) << "the beam verdicts of window and print differ";
        EXPECT_EQ(WindowText(columnWindow, "判定", c), columnVerdict[4 + c])
            << "the column verdicts of window and print differ";
    }
}

// The section data above the bending table print the bar ratio in percent of the gross section,
// p = As/(B·H) × 100: on the saved wall 10278.4/(1000 × 1700) × 100 = 0.605 %; on the wall of the
// chapter's own fixture (10 D25 and 5 D19 on a 1000 × 1000 strip) (5067.0 + 1432.5)/(1000 × 1000)
// × 100 = 0.650 %.
TEST_F(SavedAbutmentWall, TheBarRatioPrintsInPercentOfTheGrossSection) {
    const auto printedRatio = [&]() -> std::string {
        for (const Grab::Grid& g : grab.tables)
            for (const auto& row : g)
                if (row.size() > 4 && row[0] == "鉄筋比") {
                    EXPECT_EQ(row[1], "ｐ");
                    EXPECT_EQ(row[4], "%") << "the ratio's unit";
                    return row[3];
                }
        return "(no 鉄筋比 row)";
    };
    ASSERT_TRUE(Open(Fixture::StartDirect));
    PrintWallChapter();
    EXPECT_EQ(Fixed("%.3f", 10278.4 / (1000.0 * 1700.0) * 100.0), "0.605");
    EXPECT_EQ(printedRatio(), "0.605") << "p = As/(B·H) in percent (a fraction prints 0.006)";

    abutment::CTamsoloDoc chapterWall;
    std::string why;
    ASSERT_TRUE(abutment_wall_fixtures::BuildWall(chapterWall, {}, &why)) << why;
    abutment::AbutmentReport chapterReport{chapterWall};
    chapterReport.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    auto& chapter = *static_cast<abutment::WallChapter*>(chapterReport.Chapter(kWallChapter));
    chapterWall.SetOutputMode(abutment::CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(chapterReport.Context().Page().SetupPrintMetrics(surface, chapterWall.GetModel().GetPrintForm(), nullptr));
    CPrintPageManageRoot& pages = chapterReport.Context().Pages();
    pages.SetPrintSetActive(true);
    pages.m_nChapterCounter = kWallChapter + 1;
    chapter.SetObserver(&grab);
    ASSERT_TRUE(chapter.Paginate(&surface));
    grab = Grab{};
    for (int n = 0; n < pages.GetPageCount(); ++n) {
        CPrintPageManageInfo record;
        pages.GetPage(n, record);
        EXPECT_TRUE(chapter.PrintPage(surface, record));
    }
    chapter.SetObserver(nullptr);
    EXPECT_EQ(printedRatio(), "0.650") << "p = (5067.0 + 1432.5)/(1000 × 1000) in percent, both faces";
}

// "竪壁の設計 → 曲げモーメントに対する照査 → 計算実行 → 配筋の選択" as the engineer runs it again on each
// saved abutment: the selection dialog's 必要鉄筋量 Asn and "現在の配筋でﾁｪｯｸ" judge the forces the report
// prints. The back face's governing case is the seismic sense toward the front (M 1325.7 kN·m/m,
// N 568.0 kN/m): its stresses are the printed ones (σc 3.856, σs 125.349 N/mm², as the member test
// works them by hand), not those of the axial force alone (σc 0.346, σs −5.183). Asn 2070.5 mm² is the
// area that, on the tension face alone, brings the bars to σsa 300 N/mm² under that M and N, by hand
// with the rectangle (b 1000, h 1700, d 1600, n 15): whatever the front face holds, bars of Asn pass
// the check Asn is for. (The trial with as much on the compressed face gave 2047.0, which on its
// tension face alone leaves σs 303.2 > 300: with σsa 450 it was 1335.3 for σs 452.3.) The front face,
// never in tension, has no case and no Asn.
TEST_F(SavedAbutmentWall, TheBarDialogsJudgeTheForcesTheReportPrints) {
    for (const Fixture fixture : saved_abutments::kAllFixtures) {
        SCOPED_TRACE(saved_abutments::FixtureName(fixture));
        ASSERT_TRUE(Open(fixture));
        std::vector<test_support::MainBarsSeen> seen;
        ASSERT_NO_FATAL_FAILURE(RunWallBending(0, &seen));
        ASSERT_EQ(seen.size(), 1u) << "one selection of the wall base's bars";
        PrintWallChapter();
        const std::vector<std::string> printedC = PrintedRow("中立軸位置", "ｺﾝｸﾘｰﾄ圧縮応力度", false);
        const std::vector<std::string> printedS = PrintedRow("中立軸位置", "鉄筋引張応力度", false);
        const std::vector<std::string> printedM = PrintedRow("中立軸位置", "曲げﾓｰﾒﾝﾄ", false);
        ASSERT_EQ(printedC.size(), 7u);
        ASSERT_EQ(printedS.size(), 7u);

        int judged = 0;
        for (const mainbars::FaceStressPage& page : seen[0].faceStresses) {
            SCOPED_TRACE(page.caption);
            const RcStressCheckTexts shown = JudgeStressCheck(page.values, 1);
            const int c = page.values.m_nGoverningCase;
            if (page.caption == "前面側鉄筋") {
                EXPECT_EQ(c, -1) << "no case puts the front face in tension";
                continue;
            }
            ASSERT_GE(c, 0) << "the back face has no governing case";
            const std::size_t column = 4 + static_cast<std::size_t>(c);
            EXPECT_EQ(printedM[column], "1325.7") << "the back face's governing case is the largest moment";
            EXPECT_EQ(Trimmed(shown.sigmaC), printedC[column]) << "the dialog's σc is not the printed one of case " << c;
            EXPECT_EQ(Trimmed(shown.sigmaS), printedS[column]) << "the dialog's σs is not the printed one of case " << c;
            EXPECT_EQ(Trimmed(shown.sigmaC), "3.856");
            EXPECT_EQ(Trimmed(shown.sigmaS), "125.349");
            ++judged;
        }
        EXPECT_EQ(judged, 1) << "the back face's page was not shown";

        // Asn of the back face (side 0, the upper grid): σs reaches σsa = 300 with that area on the
        // tension face alone, and stays below it with bars on the other face too.
        EXPECT_EQ(Trimmed(seen[0].requiredArea[0]), "2070.5") << "必要鉄筋量 Asn of the back face";
        const double asn = std::stod(seen[0].requiredArea[0]);
        const report_test::HandStresses atAsn =
            report_test::DoublyReinforced(1325.7e6, 568.0e3, 1000.0, 1700.0, asn, 0.0, 100.0, 100.0);
        EXPECT_NEAR(atAsn.sigmaS, 300.0, 0.2)
            << "Asn on the tension face alone does not meet σsa under the printed M and N: it counts on bars "
               "of the compressed face that may not be there";
        EXPECT_LE(report_test::DoublyReinforced(1325.7e6, 568.0e3, 1000.0, 1700.0, asn, asn, 100.0, 100.0).sigmaS,
                  300.0);
        EXPECT_EQ(Trimmed(seen[0].requiredArea[1]), "0.0") << "the front face needs no bars";
    }
}

}  // namespace
}  // namespace saved_abutment_wall_checks_test
