// The abutment's RC check write-up (abutment/report/tables/rc/rc_check_tables.h, the writers it
// shares with the pier in common/report/rc): the shapes of its tables over standard × edition ×
// member, the columns per line, the cells of the member conditions, the bending and minimum-rebar
// rows and the shear write-up on hand-set check positions of the direct one-step fixture, measured
// heights against drawn ones, and printed engineering numbers against values worked by hand.
//
// Values worked by hand:
//   σc, σs  rectangle b = 1000, d = 900 (H 1000, bars 2000 mm² at 100), n = 15, M = 100 kN·m:
//           np = 15·2000/(1000·900) = 0.033333, k = √(2np + (np)²) − np = 0.227008, x = k·d = 204.31,
//           j = 1 − k/3 = 0.924331, σc = 2M/(k·j·b·d²) = 1.1767 → "1.177",
//           σs = M/(As·j·d) = 100e6/(2000·0.924331·900) = 60.104 → "60.104"
//   Sc      τa 0.23, b 1000, d 900: before H8 ½·τa·b·d = 103 500 N, from H8 τa·b·d = 207 000 N
//   Sh      S 450 kN, M 300 kN·m, d 900, tanβ + tanγ = 0.1: Sh = 450 − 300/0.9·0.1 = 416.67 kN →
//           "416.7", and with Sc 103 500 N the bars carry 416 700 − 103 500 = 313 200 N

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/tables/rc/rc_check_tables.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/shear_check_position.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/data_table_fixtures.h"
#include "../../common/rc/rc_section_fixture.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace abutment_rc_write_up_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment_report_fixtures::Fixture;
using S = graphics::DrawingSurface;
using P = graphics::Point;
using Writer = std::function<int(S*, P&)>;

// Every table and line a writer prints.
struct RcGrab : report::TableObserver {
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
        std::vector<int> heights;
        const std::string& Text(int r, int c) const { return text.at(r).at(c); }
    };
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}, {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
            grid.heights.push_back(table.GetRowHeight(r));
        }
        tables.push_back(grid);
    }
    void Clear() {
        tables.clear();
        lines.clear();
    }
    std::vector<Grid> tables;
    std::vector<std::string> lines;
};

class AbutmentRcWriteUp : public testing::Test {
protected:
    AbutmentRcWriteUp() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        surface.SetMeasuresFollowFont(true);
        Open(1, 4);
    }
    // The fixture in SI (1) or gravitational (0) units at a design-code edition (0 S55 .. 4 H14).
    void Open(int unitSystem, int edition) {
        ASSERT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        abutment::CTarvoOptionInfo options;
        Model().GetOptionInfo(options);
        options.m_nUnitSystem = unitSystem;
        Model().SetOptionInfo(options);
        // Two cases along the bridge axis, as the load-case form enters them.
        abutment_data_table_fixtures::AddLoadCases(Model());
        g_UnitSystem = unitSystem;
        g_CodeEdition = edition;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        g_CodeEdition = edition;
        surface.SetFont(*report.Context().Page().BodyFont());
        for (report::TableWriter* w : std::initializer_list<report::TableWriter*>{&conditions, &bending, &shear, &shearTables})
            w->SetObserver(&grab);
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    int L() { return Page().Metrics().linePitch; }
    int T() { return Page().Metrics().bodyFontHeight; }
    int Row12() { return T() * 12 / 10; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    int Blank() { return Page().Metrics().blankWidth; }

    int Draw(const Writer& writer) {
        grab.Clear();
        surface.Clear();
        surface.SetFont(*Page().BodyFont());
        at = {Mm(8.0), Mm(2.0)};
        return writer(&surface, at);
    }
    int Measure(const Writer& writer) {
        P start{Mm(8.0), Mm(2.0)};
        return writer(nullptr, start);
    }
    int Moved() { return at.y - Mm(2.0); }
    const RcGrab::Grid& Only() {
        EXPECT_EQ(grab.tables.size(), 1u);
        return grab.tables.at(0);
    }

    // A bending result of case `caseIndex` at the footing position, with its minimum-rebar record.
    CRcBeamMomentResult& AddMoment(int caseIndex, bool computed) {
        auto result = std::make_unique<CRcBeamMomentResult>();
        result->m_nCaseIndex = caseIndex;
        result->m_nCalculated = computed ? 1 : 0;
        CRcBeamMomentResult& kept = *result;
        moment.AddResult(std::move(result));
        return kept;
    }
    CRcShearAnswerInfo& AddShear(CRcShearPosition& position, int caseIndex) {
        auto made = position.CreateResult();
        auto* result = dynamic_cast<CRcShearAnswerInfo*>(made.get());
        result->m_nCaseIndex = caseIndex;
        result->m_nCalculated = 1;
        position.AddResult(std::move(made));
        return *result;
    }
    // The footing's only level-1 shear position of section 0 and side (index 0), without results.
    CRcShearPosition& FootingShearPosition(int side) {
        CShearCheckRoot* root = Model().GetShearCheckRoot(0, side);
        root->DeleteAllPositions();
        const std::ptrdiff_t index = root->InsertPosition(std::make_unique<CRcShearPosition>(), -1);
        return *dynamic_cast<CRcShearPosition*>(root->GetPosition(index));
    }
    void SetSpanOption(bool on) { Model().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, on ? 1 : 0); }

    // Two computed bending cases (the rectangle worked by hand at the top) under the road-bridge
    // minimum-rebar rule.
    void SetWriteUpResults() {
        member.m_material.m_nMinRebarStandard = 0;
        for (int k = 0; k < 2; ++k) {
            CRcBeamMomentResult& r = AddMoment(k, true);
            r.m_dMoment = 120.0 + 30 * k;
            r.m_dX = 204.31;
            r.m_dSigmaC = 1.177;
            r.m_dSigmaS = 60.104;
            r.m_dSigmaCa = 8.0;
            r.m_dSigmaSa = 180.0;
            r.m_dAc = 1500000.0;
        }
    }
    // The footing's lower-bar shear position with the span correction on, D13 × 2 at 300 and two
    // computed cases (the shares worked by hand at the top).
    CRcShearPosition& WriteUpShearPosition() {
        SetSpanOption(true);
        CRcShearPosition& position = FootingShearPosition(1);
        position.SetPositionInt(1);
        position.GetShearArrangement()->m_strBarName = "D13";
        position.GetShearArrangement()->m_nSets = 2;
        position.GetShearArrangement()->m_dSpacing = 300.0;
        position.GetShearArrangement()->m_dAw = 253.4;
        for (int k = 0; k < 2; ++k) {
            CRcShearAnswerInfo& r = AddShear(position, k);
            r.m_dTauA = r.m_dTauA1 = 0.23;
            r.m_dB = r.m_dBw = 1000.0;
            r.m_dD = 900.0;
            r.m_dShear = 450.0;
            r.m_dSc = 103.5;
            r.m_dSh = 416.7;
            r.m_dShPrime = 313.2;
            r.m_dSigmaSa = 180.0;
            r.m_dDo = 900.0;
            r.m_dA1OrCdcRaw = 1200.0;
        }
        return position;
    }
    // Every writer of the write-up once, with the arguments the footing's and the parapet's
    // chapters pass.
    std::vector<std::pair<std::string, Writer>> EveryRcWriter(CRcShearPosition& position) {
        return {
            {"MemberConditions", [this](S* s, P& p) { return conditions.PrintMemberDesignConditions(s, p, &member, -1, -1, false); }},
            {"FootingBending", [this](S* s, P& p) { return bending.PrintFootingBendingTable(s, p, member, moment, 0, 0, 1); }},
            {"ParapetBending", [this](S* s, P& p) { return bending.PrintParapetBendingTable(s, p, member, moment, 0, 1); }},
            {"ShearStress", [this](S* s, P& p) { return shear.PrintShearStressFormula(s, p, true); }},
            {"EffectiveHeight", [this](S* s, P& p) { return shear.PrintEffectiveHeightShear(s, p); }},
            {"EffectiveHeightLegend", [this](S* s, P& p) { return shear.PrintEffectiveHeightShearLegend(s, p); }},
            {"AllowableCorrection", [this](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, true); }},
            {"SpanIncrease", [this](S* s, P& p) { return shear.PrintShearSpanIncreaseFactor(s, p, 0, 1, 0, false); }},
            {"DiagonalBars", [this](S* s, P& p) { return shear.PrintDiagonalTensionRebar(s, p, nullptr, true, false, true, true, false); }},
            {"CapacityFormula", [this](S* s, P& p) { return shear.PrintShearCapacityFormula(s, p); }},
            {"CapacityCheck", [this, &position](S* s, P& p) { return shear.PrintShearCapacityCheck(s, p, position, -1); }},
            {"AreaTable", [this, &position](S* s, P& p) { return shear.PrintDiagonalRebarAreaTable(s, p, position); }},
            {"ShearCases", [this, &position](S* s, P& p) { return shearTables.PrintShearCaseTable(s, p, &position, 0, 1, 0, 1); }},
            {"StateShearCases", [this, &position](S* s, P& p) { return shearTables.PrintStateShearCaseTable(s, p, position, 0, 1); }},
        };
    }

    test_support::GlobalsScope globals;
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    abutment::RcDesignConditions conditions{report.Context()};
    abutment::RcBendingTables bending{report.Context()};
    abutment::RcShearWriteUp shear{report.Context()};
    abutment::RcShearTables shearTables{report.Context()};
    RcGrab grab;
    CRcMomentPosition moment;
    CRcMember member;
    P at;
};

// ---- columns per line -----------------------------------------------------------------------

TEST(AbutmentRcColumns, CaseColumnsPerLineByHandAndNeverBelowOne) {
    const int w = 10;
    const int indent = 30;
    const struct {
        int captionBlanks;
        int bodyUnits;
        int expected;
    } cases[] = {
        {41, (41 + 33) * w + indent, 3},  // bending table: 33 w left → 3 columns of 11 w
        {41, (41 + 32) * w + indent, 2},
        {39, (39 + 22) * w + indent, 2},  // shear tables of the footing and the parapet
        {39, (39 + 21) * w + indent, 1},
        {39, (39 + 5) * w + indent, 1},   // less than one column's room: still one
        {41, 30 * w, 1},                  // narrower than the captions
        {31, (31 + 22) * w + indent, 2},  // the wall's shear tables
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::RcCaseRows::CaseColumnsBeside(c.bodyUnits, w, indent, c.captionBlanks), c.expected)
            << c.captionBlanks << " blanks of captions, body " << c.bodyUnits;
}

TEST_F(AbutmentRcWriteUp, ColumnsPerLineOnTheAbutmentsPageAdvanceEvenPastItsRightEdge) {
    const int wide = Page().GetPageWidth();
    // Indented past the body's width: no room for a case column, yet one per line.
    EXPECT_EQ(bending.GetBendingTableColumnsPerLine(wide), 1);
    EXPECT_EQ(shearTables.GetInertiaCaseTableColumnsPerLine(wide), 1);
    EXPECT_EQ(shearTables.GetCaseTableColumnsPerLine(wide), 1);
    // On the A4 body: (body − 41 w − mm(3)) / 11 w.
    const int b = Blank();
    EXPECT_EQ(bending.GetBendingTableColumnsPerLine(Mm(3.0)), std::max(1, (wide - 41 * b - Mm(3.0)) / (11 * b)));
    EXPECT_EQ(shearTables.GetInertiaCaseTableColumnsPerLine(Mm(3.0)),
              std::max(1, (wide - 39 * b - Mm(3.0)) / (11 * b)));
}

// ---- shapes ---------------------------------------------------------------------------------

TEST_F(AbutmentRcWriteUp, TableShapesByStandardEditionAndMember) {
    AddMoment(0, true);
    AddMoment(1, true);
    const struct {
        const char* name;
        int standard, edition;
        bool footing;   // else the parapet's table of load states
        int rows;
        bool doubled;   // the two-line minimum-rebar judgement
        const char* judgement;  // the first words of the judgement row drawn
    } cases[] = {
        {"ministry", 1, 4, true, 24, true, "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、@RD[Ｍ][d]≦3/4"},
        {"road bridge H2", 0, 1, true, 22, false, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ｍ][d]"},
        {"road bridge H6", 0, 2, true, 22, false, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ｍ][d]"},
        {"road bridge H8", 0, 3, true, 24, true, "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、1.7･"},
        {"road bridge S55", 0, 0, true, 16, false, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ａ][St]≧4/3"},
        {"outside 0-4 as 0", 9, 4, true, 24, true, "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、1.7･"},
        {"expressway S55", 2, 4, true, 16, false, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ａ][St]≧4/3"},
        {"expressway H2", 3, 4, true, 22, false, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ｍ][d]"},
        {"expressway H9", 4, 0, true, 24, true, "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、1.7･"},
        {"parapet expressway S55", 2, 4, false, 13, false, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ａ][St]≧4/3"},
        {"parapet H14", 0, 4, false, 21, true, "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、1.7･"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodeEdition = c.edition;
        member.m_material.m_nMinRebarStandard = c.standard;
        const Writer writer = [&](S* s, P& p) {
            return c.footing ? bending.PrintFootingBendingTable(s, p, member, moment, 0, 0, 1)
                             : bending.PrintParapetBendingTable(s, p, member, moment, 0, 1);
        };
        const int expected = (c.rows + (c.doubled ? 1 : 0)) * Row12();
        EXPECT_EQ(Measure(writer), expected);
        ASSERT_EQ(Draw(writer), expected);
        EXPECT_EQ(Moved(), 0);  // the chapter moves y
        const RcGrab::Grid& t = Only();
        ASSERT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.columns, 6);
        EXPECT_EQ(t.heights.back(), (c.doubled ? 2 : 1) * Row12());
        EXPECT_EQ(t.Text(c.rows - 1, 1).rfind(c.judgement, 0), 0u) << t.Text(c.rows - 1, 1);
        EXPECT_EQ(t.Text(c.footing ? 1 : 0, 0), "計算ｹｰｽ名");
    }
}

TEST_F(AbutmentRcWriteUp, FootingShearTableRowsAtH2WithTheOptionAndTheBarRow) {
    g_CodeEdition = 1;
    SetSpanOption(true);
    CRcShearPosition& position = FootingShearPosition(1);
    AddShear(position, 0);
    position.SetPositionInt(1);
    position.GetShearArrangement()->m_strBarName = "D13";
    const Writer table = [&](S* s, P& p) { return shearTables.PrintShearCaseTable(s, p, &position, 0, 1, 0, 0); };
    // 4 header rows + 15, the bar row (row 16) 3.6 T high.
    const int expected = 18 * Row12() + T() * 36 / 10;
    EXPECT_EQ(Measure(table), expected);
    ASSERT_EQ(Draw(table), expected);
    const RcGrab::Grid& t = Only();
    ASSERT_EQ(t.rows, 19);
    EXPECT_EQ(t.heights.at(16), T() * 36 / 10);
    EXPECT_EQ(t.Text(16, 1), "使用斜引張鉄筋量");
    EXPECT_EQ(t.Text(1, 1), "荷重ｹｰｽ名");
    // The upper bars before H8 take the deep-beam factor α into τa1 whatever the option: the span
    // rows (do, a, α) stand beside it, 4 + 15, with the option off as on; at H8 the upper bars leave
    // the option out, 4 + 14.
    CRcShearPosition& upper = FootingShearPosition(0);
    AddShear(upper, 0);
    const Writer upperTable = [&](S* s, P& p) { return shearTables.PrintShearCaseTable(s, p, &upper, 0, 0, 0, 0); };
    EXPECT_EQ(Measure(upperTable), 19 * Row12());
    SetSpanOption(false);
    EXPECT_EQ(Measure(upperTable), 19 * Row12()) << "the upper bars' α left out with the option off";
    SetSpanOption(true);
    g_CodeEdition = 3;
    EXPECT_EQ(Measure(upperTable), 18 * Row12());
    g_CodeEdition = 1;
    // No position: -1 in both passes.
    EXPECT_EQ(Measure([&](S* s, P& p) { return shearTables.PrintShearCaseTable(s, p, nullptr, 0, 0, 0, 0); }), -1);
}

TEST_F(AbutmentRcWriteUp, ParapetShearTableNamesTheLoadStatesAndKeepsSingleRowsWithoutBars) {
    g_CodeEdition = 4;
    CRcShearPosition position;
    AddShear(position, 0);
    AddShear(position, 1).m_nInertiaDirection = 1;
    const Writer table = [&](S* s, P& p) { return shearTables.PrintStateShearCaseTable(s, p, position, 0, 1); };
    EXPECT_EQ(Measure(table), 15 * Row12());
    ASSERT_EQ(Draw(table), 15 * Row12());
    const RcGrab::Grid& t = Only();
    EXPECT_EQ(t.Text(0, 1), "荷重ｹｰｽ名");
    EXPECT_EQ(t.Text(0, 4), "(1)常時");
    EXPECT_EQ(t.Text(0, 5), "(2)地震時");
}

// ---- member design conditions -----------------------------------------------------------------

TEST_F(AbutmentRcWriteUp, DesignConditionsByUnitSystemOverridesAndStandard) {
    CRcMaterial& m = member.m_material;
    m.m_dTensileStrength = 0.23;
    m.m_dDesignStrength = 24.0;
    m.m_dModularRatio = 15.0;
    m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    const auto draw = [&](double bt, double n, bool level2) {
        return Draw([&](S* s, P& p) { return conditions.PrintMemberDesignConditions(s, p, &member, bt, n, level2); });
    };
    // Level 1: 11 rows, y moved by them; the measure the same without a member.
    EXPECT_EQ(Measure([&](S* s, P& p) { return conditions.PrintMemberDesignConditions(s, p, nullptr, -1, -1, false); }),
              11 * L());
    m.m_nMinRebarStandard = 4;
    ASSERT_EQ(draw(-1.0, -1.0, false), 11 * L());
    EXPECT_EQ(Moved(), 11 * L());
    {
        const RcGrab::Grid& t = Only();
        EXPECT_EQ(t.Text(0, 4), "24.0");
        EXPECT_EQ(t.Text(3, 4), "345.0");
        EXPECT_EQ(t.Text(5, 4), "15.00");
        EXPECT_EQ(t.Text(6, 2), "日本道路公団設計要領第二集");
        EXPECT_EQ(t.Text(7, 2), "(平成９年１１月)による。");  // standard 4 is the H9 manual, never H6
    }
    m.m_nMinRebarStandard = 3;
    draw(-1.0, -1.0, false);
    EXPECT_EQ(Only().Text(7, 2), "(平成２年７月)による。");
    m.m_nMinRebarStandard = 2;
    draw(-1.0, -1.0, false);
    EXPECT_EQ(Only().Text(7, 2), "(昭和５５年４月)による。");
    m.m_nMinRebarStandard = 7;  // outside 0 to 4: the highway-bridge design code of the edition
    draw(-1.0, -1.0, false);
    EXPECT_EQ(Only().Text(6, 2), "道路橋示方書・同解説　Ⅳ下部構造編");
    EXPECT_EQ(Only().Text(7, 2), "(平成１４年３月)による。");

    // Level 2: 9 rows, σbt and εcu, never the minimum-rebar sentences or the member's state.
    ASSERT_EQ(draw(0.0, 0.0, true), 9 * L());
    {
        const RcGrab::Grid& t = Only();
        ASSERT_EQ(t.rows, 9);
        EXPECT_EQ(t.Text(1, 4), "0.000");  // the override 0.0 stands
        EXPECT_EQ(t.Text(7, 4), "15.00");  // n ≤ 0 takes the material's
        for (int r = 0; r < 9; ++r) {
            EXPECT_EQ(t.Text(r, 0).find("最小鉄筋量"), std::string::npos);
            EXPECT_EQ(t.Text(r, 0).find("部材の状態"), std::string::npos);
        }
    }
    draw(-0.5, 9.0, true);
    EXPECT_EQ(Only().Text(1, 4), "0.230");  // a negative override takes the material's
    EXPECT_EQ(Only().Text(7, 4), "9.00");

    // Gravitational units: σck 240 → "240", σbt 23 → "23.0".
    Open(0, 4);
    m.m_dDesignStrength = 240.0;
    m.m_dTensileStrength = 23.0;
    draw(-1.0, -1.0, true);
    EXPECT_EQ(Only().Text(0, 4), "240");
    EXPECT_EQ(Only().Text(1, 4), "23.0");
}

// The "設計条件" block of each member prints the minimum-rebar rule the engineer chose in the
// program options (page "最小鉄筋量"), which the model root hands to every member, whatever the
// footing options' old rule word holds.
TEST_F(AbutmentRcWriteUp, EachMembersConditionsPrintTheProgramOptionsMinimumRebarRule) {
    struct RuleCase {
        int rule;
        const char* firstLine;
        const char* secondLine;
    };
    const RuleCase rules[] = {
        {2, "日本道路公団設計要領第二集", "(昭和５５年４月)による。"},
        {4, "日本道路公団設計要領第二集", "(平成９年１１月)による。"},
        {0, "道路橋示方書・同解説　Ⅳ下部構造編", "(平成１４年３月)による。"},
    };
    const std::pair<const char*, std::function<const CRcMember*()>> members[] = {
        {"parapet", [this] { return &Model().GetParapetInfo().m_member; }},
        {"wall", [this] { return &Model().GetWallInfo().m_member; }},
        {"footing", [this] { return &Model().GetFootingMemberRecord(); }},
    };
    for (const RuleCase& c : rules) {
        Model().GetFootingOptionRecord().Set(abutment::kFootMinRebarRule, c.rule == 0 ? 3 : 0);
        abutment::CTarvoOptionInfo options;
        Model().GetOptionInfo(options);
        options.m_nMinRebarRule = c.rule;
        Model().SetOptionInfo(options);
        for (const auto& [name, memberOf] : members) {
            SCOPED_TRACE(testing::Message() << name << ", rule " << c.rule);
            const CRcMember* chosen = memberOf();
            Draw([&](S* s, P& p) { return conditions.PrintMemberDesignConditions(s, p, chosen, -1.0, -1.0, false); });
            const RcGrab::Grid& t = Only();
            EXPECT_EQ(t.Text(6, 0), "最小鉄筋量の計算方法");
            EXPECT_EQ(t.Text(6, 2), c.firstLine) << "the rule printed is not the program options' rule";
            EXPECT_EQ(t.Text(7, 2), c.secondLine);
        }
    }
}

// ---- bending and minimum-rebar cells ------------------------------------------------------------

TEST_F(AbutmentRcWriteUp, BendingCellsOnHandSetResults) {
    g_CodeEdition = 1;  // H2: the cracking-moment rows
    member.m_material.m_nMinRebarStandard = 0;
    member.m_material.m_dDesignStrength = 24.0;
    ASSERT_GE(Model().GetCalcCases().GetCalcCaseCount(0), 2);
    Model().GetCalcCases().GetCalcCase(0, 1)->m_strName = "あいうえおかきくけこさしすせそ";
    CRcBeamMomentResult& tension = AddMoment(1, true);
    tension.m_nStressState = kStressFullTension;
    tension.m_dMoment = -250.0;
    tension.m_dAc = 1500000.0;  // mm²
    tension.GetNeedAs(0)->m_nSatisfied = 1;
    CRcBeamMomentResult& failed = AddMoment(0, true);
    failed.m_nStressState = kStressFailed;
    CRcBeamMomentResult& open = AddMoment(0, false);
    open.m_dMoment = 12.0;

    ASSERT_GT(Draw([&](S* s, P& p) { return bending.PrintFootingBendingTable(s, p, member, moment, 0, 0, 2); }), 0);
    const RcGrab::Grid& t = Only();
    ASSERT_EQ(t.rows, 22);
    // The long name cut within 11 w, keeping whole characters.
    const std::string& cut = t.Text(1, 4);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.size() % 3, 0u);
    EXPECT_EQ(std::string("あいうえおかきくけこさしすせそ").rfind(cut, 0), 0u);
    EXPECT_LE(surface.GetTextExtent(cut).width, 11 * Blank());
    EXPECT_EQ(t.Text(5, 4), "全引張");
    EXPECT_EQ(t.Text(5, 5), "計算失敗");
    // Not computed: its moment, "-" below, the judgement "-" as in the pier; "-" in its
    // minimum-rebar block too.
    EXPECT_EQ(t.Text(4, 6), "12.0");
    for (int r = 5; r <= 9; ++r) EXPECT_EQ(t.Text(r, 6), "-") << r;
    EXPECT_EQ(t.Text(10, 6), "-") << "a verdict never worked must not look like an empty cell";
    for (int r = 11; r < 22; ++r) EXPECT_EQ(t.Text(r, 6), "-") << r;
    // Md without its sign; Ac 1 500 000 mm² as 1.5000 m².
    EXPECT_EQ(t.Text(12, 1), "設計曲げﾓｰﾒﾝﾄ");
    EXPECT_EQ(t.Text(12, 4), "250.0");
    EXPECT_EQ(t.Text(16, 1), "ｺﾝｸﾘｰﾄ部材の断面積");
    EXPECT_EQ(t.Text(16, 4), "1.5000");
    EXPECT_EQ(t.Text(21, 4), "OK");

    // Gravitational units: 15 000 cm² is 1.5000 m² too.
    Open(0, 1);
    tension.m_dAc = 15000.0;
    ASSERT_GT(Draw([&](S* s, P& p) { return bending.PrintFootingBendingTable(s, p, member, moment, 0, 0, 0); }), 0);
    EXPECT_EQ(Only().Text(16, 4), "1.5000");
}

TEST_F(AbutmentRcWriteUp, PrintedStressesOfARectangleAgainstTheHandCalculation) {
    CRcRectangle section(1000.0, 1000.0, 0.0, 0.0);
    rc_test::AddLayer(section, kFaceUpper, 100.0, 2000.0);
    section.SetDirection(0);
    const CRcMember rcMember = rc_test::SectionMember(1);
    section.CalcRebarSums(rcMember, 100.0);
    CRcBeamMomentResult& r = AddMoment(0, true);
    r.SetMoment(100.0);
    ASSERT_EQ(section.CalcStresses(rcMember, &r), 1);

    // By hand (the file's head): x = 204.31, σc = 1.1767, σs = 60.104.
    const double np = 15.0 * 2000.0 / (1000.0 * 900.0);
    const double k = std::sqrt(2.0 * np + np * np) - np;
    const double j = 1.0 - k / 3.0;
    EXPECT_NEAR(2.0 * 100e6 / (k * j * 1000.0 * 900.0 * 900.0), 1.1767, 1e-4);
    EXPECT_NEAR(100e6 / (2000.0 * j * 900.0), 60.104, 1e-3);
    member.m_material.m_nMinRebarStandard = 2;
    ASSERT_GT(Draw([&](S* s, P& p) { return bending.PrintFootingBendingTable(s, p, member, moment, 0, 0, 0); }), 0);
    const RcGrab::Grid& t = Only();
    EXPECT_EQ(t.Text(5, 4), "204.31");
    EXPECT_EQ(t.Text(6, 1), "ｺﾝｸﾘｰﾄ圧縮応力度");
    EXPECT_EQ(t.Text(6, 4), "1.177");
    EXPECT_EQ(t.Text(7, 1), "鉄筋引張応力度");
    EXPECT_EQ(t.Text(7, 4), "60.104");
}

TEST_F(AbutmentRcWriteUp, ColumnUltimateRowsWithoutNuAndTheMendedTexts) {
    g_CodeEdition = 4;
    CRcBeamMomentResult& r = AddMoment(0, true);
    r.GetNeedAs(0)->m_dAsMin = 1234.5;
    member.m_nSecondColumnFormula = 0;
    CPrintTable table(12, 5, Page().UnitsPerMm(), 1);
    bending.FillAxialMinRebarRowsUltimate(table, 0, 0, "最\n小", member, moment, -1, 0, 0);
    EXPECT_EQ(table.Cell(2, 4).m_strText, "-");  // Nu
    EXPECT_EQ(table.Cell(8, 4).m_strText, "-");  // A2'
    EXPECT_EQ(table.Cell(9, 4).m_strText, "1234.5");
    EXPECT_EQ(table.Cell(11, 1).m_strText, "判定:Σ@RD[Ａ][S]≧@RD[Ａ][Smin]かつΣ@RD[Ａ][S]≧@RD[Ａ][s5]");
    CPrintTable axial(9, 5, Page().UnitsPerMm(), 1);
    bending.FillAxialMinRebarRows(axial, 0, 0, "最\n小", moment, -1, 0, 0);
    EXPECT_EQ(axial.Cell(3, 1).m_strText, "鉄筋の圧縮応力度");
    CPrintTable combined(18, 5, Page().UnitsPerMm(), 1);
    bending.FillCombinedMinRebarRows(combined, 0, 0, "最\n小", member, moment, -1, 0, 0);
    const std::string& judgement = combined.Cell(17, 1).m_strText;
    EXPECT_EQ(judgement.find("Σ[Ａ]"), std::string::npos) << judgement;
    EXPECT_NE(judgement.find("Σ@RD[Ａ][S]≧@RD[Ａ][s5]"), std::string::npos) << judgement;
}

// ---- shear write-up ------------------------------------------------------------------------------

TEST_F(AbutmentRcWriteUp, ShearFormulaBlocksMeasureAsTheyDraw) {
    const struct {
        const char* name;
        int edition;
        Writer writer;
        int lines;
    } cases[] = {
        {"stress formula", 4, [&](S* s, P& p) { return shear.PrintShearStressFormula(s, p, true); }, 9},
        {"effective height", 1, [&](S* s, P& p) { return shear.PrintEffectiveHeightShear(s, p); }, 3},
        {"its legend", 1, [&](S* s, P& p) { return shear.PrintEffectiveHeightShearLegend(s, p); }, 4},
        {"corrections H8", 3, [&](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, false); }, 5},
        {"wall H14 axial", 4, [&](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, true); }, 10},
        {"wall H6 axial", 2, [&](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, true); }, 8},
        {"parapet H6", 2, [&](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, false); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_CodeEdition = c.edition;
        EXPECT_EQ(Measure(c.writer), c.lines * L());
        EXPECT_EQ(Draw(c.writer), c.lines * L());
    }
    g_CodeEdition = 4;
    Draw([&](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, true); });
    ASSERT_EQ(grab.tables.size(), 1u);
    ASSERT_EQ(grab.tables[0].rows, 7);
    EXPECT_EQ(grab.tables[0].Text(2, 1), "@RD[Ｃ][N]");
    EXPECT_EQ(grab.tables[0].Text(3, 3), "@RD[Ｃ][N] = 1 + @RD[Ｍ][o]/Ｍ   (1≦@RD[Ｃ][N]≦2)");
    g_CodeEdition = 2;
    Draw([&](S* s, P& p) { return shear.PrintShearAllowableCorrection(s, p, true); });
    ASSERT_EQ(grab.tables.size(), 1u);
    ASSERT_EQ(grab.tables[0].rows, 5);
    EXPECT_EQ(grab.tables[0].Text(0, 1), "α");
    EXPECT_EQ(grab.tables[0].Text(1, 3), "α = 1 + @RD[Ｍ][o]/2Ｍ (1≦α≦2)");
}

TEST_F(AbutmentRcWriteUp, ShearSpanBlocksOfTheFootingBySideEditionAndOption) {
    CRcShearPosition& upper = FootingShearPosition(0);
    CRcShearPosition& lower = FootingShearPosition(1);
    for (CRcShearPosition* p : {&upper, &lower}) {
        CRcShearAnswerInfo& r = AddShear(*p, 0);
        r.m_dDo = 900.0;
        r.m_dA = 600.0;  // before H8 the end thickness d2: a heel of 1500 mm gives a1 = 1500 − 300
        r.m_dAlphaOrCdc = 1.5;
        r.m_dA1OrCdcRaw = 1200.0;
        r.m_dAGoverning = 1200.0;
        r.m_dA2OrCdsRaw = 0.0;  // a2 ≤ 0: its value left empty, its unit kept
    }
    const auto heights = [&](int side) {
        std::vector<int> h;
        for (const Writer& w : std::initializer_list<Writer>{
                 [&](S* s, P& p) { return shear.PrintShearSpanIncreaseFactor(s, p, 0, side, 0, false); },
                 [&](S* s, P& p) { return shear.PrintShearSpanLegend(s, p, 0, side, 0); },
                 [&](S* s, P& p) { return shear.PrintShearSpanReductionFactor(s, p, 0, side, 0); }}) {
            const int drawn = Draw(w);
            EXPECT_EQ(Measure(w), drawn);
            h.push_back(drawn / L());
        }
        return h;
    };
    SetSpanOption(true);
    g_CodeEdition = 3;  // H8: the lower bars only
    EXPECT_EQ(heights(0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(heights(1), (std::vector<int>{4, 3, 4}));
    g_CodeEdition = 4;  // H14: both sides
    EXPECT_EQ(heights(0), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(heights(1), (std::vector<int>{2, 3, 4}));
    SetSpanOption(false);
    EXPECT_EQ(heights(0), (std::vector<int>{2, 0, 0}));  // only the Cdc legend
    g_CodeEdition = 2;
    EXPECT_EQ(heights(1), (std::vector<int>{0, 0, 0}));
    SetSpanOption(true);
    EXPECT_EQ(heights(1), (std::vector<int>{13, 0, 0}));  // the α form only
    // The upper bars take α: its values print.
    Draw([&](S* s, P& p) { return shear.PrintShearSpanIncreaseFactor(s, p, 0, 0, 0, false); });
    const RcGrab::Grid legend = grab.tables.back();
    ASSERT_EQ(legend.rows, 7);
    EXPECT_EQ(legend.Text(4, 1), "@RD[ａ][2]");
    EXPECT_EQ(legend.Text(4, 4), "");
    EXPECT_FALSE(legend.Text(4, 5).empty());
    EXPECT_EQ(legend.Text(0, 4), "1.500");
    EXPECT_EQ(legend.Text(1, 4), "1200.0");
    EXPECT_EQ(legend.Text(6, 4), "600.0") << "d2 is printed without the value its a1 was taken with";
    // The lower bars take none before H8 (their run leaves the span correction off): α, a, a1,
    // a2 and d2 print "-", do its value.
    Draw([&](S* s, P& p) { return shear.PrintShearSpanIncreaseFactor(s, p, 0, 1, 0, false); });
    const RcGrab::Grid& lowerLegend = grab.tables.back();
    ASSERT_EQ(lowerLegend.rows, 7);
    for (int row : {0, 1, 3, 4, 6})
        EXPECT_EQ(lowerLegend.Text(row, 4), "-") << "row " << row << ": a deep-beam value the lower bars never took";
    EXPECT_EQ(lowerLegend.Text(5, 4), "900.0");
}

TEST_F(AbutmentRcWriteUp, DiagonalBarsAndTheCapacityCheckByHand) {
    CRcShearStArrInfo bars;
    bars.m_strBarName = "D13";
    bars.m_nSets = 2;
    bars.m_dSpacing = 300.0;
    bars.m_dTheta = 90.0;
    bars.m_dAw = 253.4;
    // τm not above τa1: only the arranged bars (heading + 3 rows).
    const double tauM = 0.20, tauA1 = 0.23;
    const bool needed = report::ShearWriteUp::DiagonalBarsNeeded(tauM, tauA1);
    EXPECT_FALSE(needed);
    const Writer arranged = [&](S* s, P& p) {
        return shear.PrintDiagonalTensionRebar(s, p, needed ? nullptr : &bars, needed, false, true, true, false);
    };
    EXPECT_EQ(Measure(arranged), 5 * L());
    EXPECT_EQ(Draw(arranged), 5 * L());
    // Above τa1: the two-line lead, the required-area formula.
    EXPECT_TRUE(report::ShearWriteUp::DiagonalBarsNeeded(0.25, tauA1));
    const Writer required = [&](S* s, P& p) { return shear.PrintDiagonalTensionRebar(s, p, nullptr, true, true, true, true, false); };
    const int withLead = Draw(required);
    EXPECT_EQ(Measure(required), withLead);
    EXPECT_EQ(grab.lines.at(1), "ｺﾝｸﾘｰﾄの平均せん断応力度 @RD[τ][m] が @RD[τ][a1] を超えるため、次式による");
    EXPECT_EQ(grab.lines.at(2), "断面積以上の斜引張鉄筋を配置する。");
    const int withoutLead = Draw([&](S* s, P& p) { return shear.PrintDiagonalTensionRebar(s, p, nullptr, false, true, true, true, false); });
    EXPECT_EQ(withLead - withoutLead, L());

    // The governing case's concrete share, computed by the section library: ½·τa·b·d before H8.
    CRcShearPosition position;
    position.SetPositionInt(1);
    position.GetShearArrangement()->Copy(bars);
    position.GetShearArrangement()->m_nRequiredIndices[2] = -1;  // none: read as case 1
    CRcShearAnswerInfo& r = AddShear(position, 0);
    r.m_dTauA = 0.23;
    r.m_dTauA1 = 0.23;
    r.m_dB = 1000.0;
    r.m_dBw = 1000.0;
    r.m_dD = 900.0;
    r.m_dShear = 450.0;
    r.m_dMoment = 300.0;
    r.m_nDepthChange = 1;
    r.m_dEdgeAngle1 = std::atan(0.1);
    r.m_dEdgeAngle2 = 0.0;
    for (int edition : {1, 3}) {
        SCOPED_TRACE(edition);
        g_CodeEdition = edition;
        ASSERT_TRUE(r.CalcReducedShear());
        ASSERT_TRUE(r.CalcConcreteShear(0));
        r.m_dShPrime = r.m_dSh - r.m_dSc;
        const Writer check = [&](S* s, P& p) { return shear.PrintShearCapacityCheck(s, p, position, -1); };
        EXPECT_EQ(Measure(check), 5 * L());
        ASSERT_EQ(Draw(check), 5 * L());
        EXPECT_EQ(grab.lines.at(0), "※第 1 ケースで照査を行う。");
        const RcGrab::Grid& t = Only();
        if (edition < 3) {
            EXPECT_EQ(t.Text(0, 2), " 1/2 @MM[][*] 0.230 @MM[][*] 1000.0 @MM[][*] 900.0");
            EXPECT_EQ(t.Text(0, 4), "103500");
            EXPECT_EQ(t.Text(2, 2), " 416700 - 103500");
            EXPECT_EQ(t.Text(2, 4), "313200");
        } else {
            EXPECT_EQ(t.Text(0, 2), " 0.230 @MM[][*] 1000.0 @MM[][*] 900.0");
            EXPECT_EQ(t.Text(0, 4), "207000");
        }
    }
    // The capacity formula: 2 L row with ½ before H8, one line " @RD[τ][a1]･ｂ･ｄ" from H8.
    g_CodeEdition = 1;
    const Writer formula = [&](S* s, P& p) { return shear.PrintShearCapacityFormula(s, p); };
    const int older = Draw(formula);
    EXPECT_EQ(Measure(formula), older);
    EXPECT_EQ(grab.tables.back().Text(0, 4), "･@RD[τ][a1]･ｂ･ｄ");
    g_CodeEdition = 3;
    const int newer = Draw(formula);
    EXPECT_EQ(older - newer, L());
    EXPECT_EQ(grab.tables.back().Text(0, 3), " @RD[τ][a1]･ｂ･ｄ");

    // The area table: with the shear span in place of d/1.15, no 1.15 and a in the denominator.
    r.m_nSpanLimit = 1;
    r.m_dA = 800.0;
    r.m_dSigmaSa = 180.0;
    const Writer area = [&](S* s, P& p) { return shear.PrintDiagonalRebarAreaTable(s, p, position); };
    EXPECT_EQ(Measure(area), Draw(area));
    const std::string& fraction = grab.tables.at(0).Text(0, 2);
    EXPECT_EQ(fraction.find("1.15"), std::string::npos) << fraction;
    EXPECT_NE(fraction.find("800.0"), std::string::npos) << fraction;
}

// The writer contract of the report's other writers, for the RC write-up: on the fixture in both
// unit systems and the H6 and H14 editions, each writer's measured height is the height it draws,
// and it draws something.
TEST_F(AbutmentRcWriteUp, EveryRcWriterMeasuresWhatItDraws) {
    SetWriteUpResults();
    for (int unitSystem : {0, 1})
        for (int edition : {2, 4}) {
            Open(unitSystem, edition);
            CRcShearPosition& position = WriteUpShearPosition();
            for (const auto& [name, writer] : EveryRcWriter(position)) {
                const int measured = Measure(writer);
                const int drawn = Draw(writer);
                EXPECT_GT(drawn, 0) << name;
                EXPECT_EQ(measured, drawn) << name << " units " << unitSystem << " edition " << edition;
                EXPECT_FALSE(grab.tables.empty() && grab.lines.empty()) << name;
            }
        }
}

// Every table of the write-up on PDF pages to be looked at (pdftoppm -png -r 80): only when
// ZW_REPORT_PDF names a folder, where abutment_rc_write_up.pdf is written.
TEST_F(AbutmentRcWriteUp, AllBlocksAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    g_CodeEdition = 1;
    SetWriteUpResults();
    CRcShearPosition& position = WriteUpShearPosition();
    report_test::ReportPdfPages pdf(report.Context().Page(), Model().GetPrintForm(),
                                    std::string(folder) + "/abutment_rc_write_up.pdf", "/home/sekkei/abutment_rc_write_up.zwd");
    ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
    g_CodeEdition = 1;
    std::vector<Writer> writers;
    for (auto& [name, writer] : EveryRcWriter(position)) writers.push_back(writer);
    pdf.BeginPage();
    P p{Mm(8.0), Mm(2.0)};
    for (const Writer& writer : writers) {
        P probe = p;
        const int height = writer(nullptr, probe);
        ASSERT_GE(height, 0);
        if (p.y + height + L() > Page().GetPageHeight()) {
            pdf.EndPage();
            pdf.BeginPage();
            p.y = Mm(2.0);
        }
        P q = p;
        ASSERT_GE(writer(&pdf.Surface(), q), 0);
        p.y += height + L();
    }
    pdf.EndPage();
    EXPECT_GE(pdf.PageCount(), 2);
}

}  // namespace
}  // namespace abutment_rc_write_up_test
