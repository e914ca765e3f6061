// The stability chapter's per-case write-up of the abutment (case forces, overturning, sliding and
// the ground reaction), shared with the pier's, over cases that the program's own stability
// calculation checked on the small abutment (footing B 6.0 along the step, L 7.0 across).
//
// Worked by hand (SI units, tanφ_B 0.6, c_B 0, n_e 6 and n_s 1.5 ordinary, 3 and 1.2 seismic):
//   V 3000, H 900, M 1500:  e = 1500/3000 = 0.500 ≦ B/6 = 1.000 OK; X = 3·(6/2 − 0.5) = 7.500 > B
//                           (台形分布); q_max = 3000/(7·6) + 6·1500/(7·6²) = 71.43 + 35.71 = 107.1;
//                           B' = 6 − 2·0.5 = 5.000, L' = 7.000, A' = 35.0000; over the full width
//                           V' = (107.1 + 35.7)/2·6·7 = 2998.8 (the edge values as rounded),
//                           Hu = 0·35 + 2998.8·0.6 = 1799.3, f = 1799.3/900 = 1.999 > 1.50 OK
//   M 4500:                 e = 1.500 ＞ 1.000 OUT; X = 3·(3 − 1.5) = 4.500 ≦ B (三角形分布)
//   seismic, H 2000:        f = 1799.3/2000 = 0.900 ＜ 1.20 OUT
//   ω with φ 30°, tanθ 0.2: ω = 45 + 15 − 11.31 = 48.69°, Bs = 6 − 1/tan 48.69° = 5.121

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/stability/stability_write_ups.h"
#include "common/calc/stability/direct_sliding.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_basic_info.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/stability_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/grabbed_tables.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace abutment_stability_writeup_test {
namespace {

using abutment::CTamsoloDoc;
using abutment_report_fixtures::Fixture;
using abutment_stability_fixtures::AddCase;
using abutment_stability_fixtures::Forces;

// Every table and line the writers print, in order.
struct WriteUpGrab : report_test::GrabbedTables {
    // The first table whose first row has `text` in `column`.
    const Grid* Find(int column, const std::string& text) const {
        for (const Grid& g : tables)
            if (!g.empty() && column < static_cast<int>(g[0].size()) && g[0][column] == text) return &g;
        return nullptr;
    }
    bool HasLine(const std::string& text) const {
        for (const std::string& l : lines)
            if (l == text) return true;
        return false;
    }
    bool HasCell(const std::string& text) const {
        for (const Grid& g : tables)
            for (const auto& row : g)
                for (const std::string& cell : row)
                    if (cell == text) return true;
        return false;
    }
};

struct CellCase {
    int column;
    const char* text;
};

void ExpectRow(const WriteUpGrab::Grid* grid, int row, const std::vector<CellCase>& cells) {
    ASSERT_NE(grid, nullptr);
    ASSERT_LT(row, static_cast<int>(grid->size()));
    for (const CellCase& c : cells) {
        ASSERT_LT(c.column, static_cast<int>((*grid)[row].size()));
        EXPECT_EQ((*grid)[row][c.column], c.text) << "column " << c.column;
    }
}

class AbutmentStabilityWriteUp : public testing::Test {
protected:
    AbutmentStabilityWriteUp() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        EXPECT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        g_CodeEdition = 3;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        Edit([](CTarvoSafetyDirectInfo& s) { s.m_nSlidingBaseWidth = 0; });
    }
    template <class F>
    void Edit(F change) {
        CTarvoSafetyDirectInfo s = Model().GetSafetyDirectRecord();
        change(s);
        Model().SetSafetyDirectInfo(s);
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    void Start(std::int32_t mode = CTamsoloDoc::kOutputPrinting) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        writeUps.SetObserver(&grab);
    }
    int Pitch() { return report.Context().Page().Metrics().linePitch; }
    // The case's write-up as the chapter prints it: forces, overturning, the six sliding blocks and
    // the ground-reaction items; the summed heights (no block fails).
    int PrintCase(graphics::DrawingSurface* s, int direction, int c) {
        int y = 0;
        bool stop = false;
        const auto add = [&](int h) {
            EXPECT_GE(h, 0);
            y += h;
        };
        add(writeUps.Cases().PrintCaseForces(s, y, 7, 2, direction, c, true));
        add(writeUps.Cases().PrintOverturningCheck(s, y, direction, c, false));
        for (int k = 0; k < report::StabilitySlidingSections::kSubPartCount; ++k)
            add(writeUps.Sliding().PrintSlidingPart(s, y, direction, c, k, false));
        const int items = writeUps.Reaction().SubPartCount(direction, c);
        for (int k = 0; k < items && !stop; ++k)
            add(writeUps.Reaction().PrintGroundReactionPart(s, y, direction, c, k, stop, false));
        return y;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    abutment::StabilityWriteUps writeUps{report.Context()};
    WriteUpGrab grab;
};

// The eccentricity line and the distribution width of the checked cases, one per case.
TEST_F(AbutmentStabilityWriteUp, EccentricityAndWidthLinesPrintTheHandWorkedValues) {
    struct Case {
        double m;
        const char* fraction;
        const char* e;
        const char* compare;
        const char* judgement;
        const char* x;
        const char* widthCompare;
        const char* sentence;
    } const cases[] = {
        {1500.0, "1500.0\n3000.0", "0.500", "≦", "OK", "7.500", "＞", "よって台形分布となる。"},
        {4500.0, "4500.0\n3000.0", "1.500", "＞", "OUT", "4.500", "≦", "よって三角形分布となる。"},
        {-1500.0, "1500.0\n3000.0", "0.500", "≦", "OK", "7.500", "＞", "よって台形分布となる。"},
        {3000.0, "3000.0\n3000.0", "1.000", "≦", "OK", "6.000", "≦", "よって三角形分布となる。"},
    };
    for (const Case& c : cases) AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, c.m, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Start();
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.m);
        grab = WriteUpGrab{};
        const auto* result = writeUps.Source().FindDirectResult(0, i);
        ASSERT_NE(result, nullptr);
        const int pitch = Pitch();
        const int measured = writeUps.Cases().PrintOverturningCheck(nullptr, 0, 0, i, true);
        EXPECT_EQ(writeUps.Cases().PrintOverturningCheck(&surface, 0, 0, i, true), measured);
        EXPECT_EQ(measured, 4 * pitch);  // heading 2, the row 2: no forces note with the flag 1
        ExpectRow(grab.Find(0, "e"), 0,
                  {{2, "M\nV"}, {4, c.fraction}, {6, c.e}, {7, "m"}, {8, c.compare}, {9, "B / 6.0"}, {11, "1.000"},
                   {13, "･･･"}, {14, c.judgement}});
        bool stop = true;
        const int width = writeUps.Reaction().PrintReactionWidthRows(&surface, 0, 0, *result, 0, stop);
        EXPECT_FALSE(stop);
        EXPECT_EQ(width, 2 * pitch + pitch / 2 + pitch);
        const auto* formula = grab.Find(0, "X");
        ExpectRow(formula, 0, {{2, "3 ･ ( B / 2 - e )"}});
        const auto& t = grab.tables.back();
        EXPECT_EQ(t[0][1], c.sentence);
        const auto& numbers = grab.tables[grab.tables.size() - 2];
        ExpectRow(&numbers, 0,
                  {{3, "6.000"}, {5, c.e}, {8, c.x}, {10, c.widthCompare}, {11, "B ="}, {12, "6.000"}});
    }
}

// X = 0 (stored as the run leaves a case without contact): the note, empty comparison cells and the
// stop flag, also while measuring.
TEST_F(AbutmentStabilityWriteUp, AWidthOfZeroPrintsTheNoteAndStops) {
    CTarvoSafetyFoundResult& r = AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    r.m_checkRecord.m_dX = 0.0;
    Start();
    bool stop = false;
    writeUps.Reaction().PrintReactionWidthRows(nullptr, 0, 0, r, 0, stop);
    EXPECT_TRUE(stop);
    stop = false;
    writeUps.Reaction().PrintReactionWidthRows(&surface, 0, 0, r, 0, stop);
    EXPECT_TRUE(stop);
    EXPECT_EQ(grab.tables.back()[0][1], "※作用幅が０以下となるため、計算不能。");
    const auto& numbers = grab.tables[grab.tables.size() - 2][0];
    EXPECT_EQ(numbers[8], "0.000");
    EXPECT_EQ(numbers.size(), 10u);  // no comparison cells
}

// The case forces: the heading above the direction's first printed case only, the H row without
// the dead-load parts, the gravitational units with two decimals; measured = drawn.
TEST_F(AbutmentStabilityWriteUp, CaseForcesCarryTheHeadingOnceAndTheDeadLoadParts) {
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 2500.0, 400.0, 2400.0, 300.0));
    AddCase(document, 0, "地震時", true, Forces(3000.0, 900.0, 1500.0, 2500.0, 400.0, 2400.0, 300.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    for (const int units : {1, 0}) {
        SCOPED_TRACE(units);
        g_UnitSystem = units;
        Start();
        grab = WriteUpGrab{};
        const int first = writeUps.Cases().PrintCaseForces(nullptr, 0, 7, 2, 0, 0, true);
        const int second = writeUps.Cases().PrintCaseForces(nullptr, 0, 7, 2, 0, 1, true);
        EXPECT_EQ(writeUps.Cases().PrintCaseForces(&surface, 0, 7, 2, 0, 0, true), first);
        EXPECT_EQ(writeUps.Cases().PrintCaseForces(&surface, 0, 7, 2, 0, 1, false), second + 2 * Pitch());
        // 4 rows one pitch each and 3 lines; the heading and one pitch more above the first.
        EXPECT_EQ(second, 7 * Pitch());
        EXPECT_GT(first, second + Pitch());
        EXPECT_TRUE(grab.HasLine("(1)常時  [浮力無視]"));
        EXPECT_TRUE(grab.HasLine("(2)地震時  [浮力無視]"));
        const bool si = units != 0;
        const auto* t = grab.Find(5, "死荷重による作用力");
        ExpectRow(t, 0, {{4, "["}, {9, "]"}, {10, "["}, {11, "計算直角方向死荷重"}, {15, "]"}});
        ExpectRow(t, 1, {{0, "V"}, {2, si ? "3000.0" : "3000.00"}, {3, si ? "kN" : "tf"}, {5, "@RD[V][D]"},
                         {7, si ? "2500.0" : "2500.00"}, {11, "@RD[V][L]"}, {13, si ? "2400.0" : "2400.00"}});
        ExpectRow(t, 2, {{0, "H"}, {2, si ? "900.0" : "900.00"}, {4, ""}, {5, ""}, {9, ""}, {10, ""}, {15, ""}});
        ExpectRow(t, 3, {{0, "M"}, {3, si ? "kN･m" : "tf･m"}, {7, si ? "400.0" : "400.00"},
                         {13, si ? "300.0" : "300.00"}, {14, si ? "kN･m" : "tf･m"}});
    }
}

// The sliding check's numbers by hand, ordinary against 1.5 and seismic against 1.2, and H = 0.
TEST_F(AbutmentStabilityWriteUp, SlidingBlocksPrintTheHandWorkedAreaResistanceAndSafetyFactor) {
    struct Case {
        bool seismic;
        double h;
        const char* f;
        const char* compare;
        const char* n;
        const char* judgement;
    } const cases[] = {{false, 900.0, "1.999", "＞", "1.50", "OK"},
                       {true, 2000.0, "0.900", "＜", "1.20", "OUT"},
                       {false, 0.0, "∞", "＞", "1.50", "OK"}};
    for (const Case& c : cases) AddCase(document, 0, "c", c.seismic, Forces(3000.0, c.h, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Start();
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.f);
        grab = WriteUpGrab{};
        for (int k = 0; k < report::StabilitySlidingSections::kSubPartCount; ++k) {
            const int measured = writeUps.Sliding().PrintSlidingPart(nullptr, 0, 0, i, k, false);
            EXPECT_EQ(writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, i, k, false), measured) << k;
        }
        EXPECT_TRUE(grab.HasLine("滑動照査に用いる地盤反力度(V')は、底版全幅に作用する地盤反力度を用いる。"));
        ExpectRow(grab.Find(0, "B'"), 0, {{4, "6.000"}, {6, "0.500"}, {8, "5.000"}, {9, "m"}});
        ExpectRow(grab.Find(0, "L'"), 0, {{4, "7.000"}, {6, "0.000"}, {8, "7.000"}});
        ExpectRow(grab.Find(0, "A'"), 0, {{2, "B'･L'"}, {4, "5.000"}, {6, "7.000"}, {8, "35.0000"}, {9, "@RU[m][2]"}});
        EXPECT_TRUE(grab.HasCell("1799.3"));  // Hu
        EXPECT_TRUE(grab.HasCell("2998.8"));  // V'
        EXPECT_TRUE(grab.HasCell("0.600"));   // tanφ_B
        const std::string fraction = std::string("1799.3\n") + (c.h == 0.0 ? "0.0" : c.h == 900.0 ? "900.0" : "2000.0");
        ExpectRow(grab.Find(0, "f"), 0,
                  {{2, "@RD[H][u]\nH"}, {4, fraction.c_str()}, {6, c.f}, {7, c.compare}, {8, c.n}, {10, c.judgement}});
    }
}

// Perpendicular option 0: no L' block and A' = B'･L; the H14 formula names B@RD[][e]; print state 1
// heads the lone safety-factor block "2)滑動に対する安定".
TEST_F(AbutmentStabilityWriteUp, SlidingVariantsOfTheOptionsTheEditionAndThePrintState) {
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_bCrossEccentricity = 0; });
    Start();
    EXPECT_EQ(writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 2, false), 0);
    writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 3, false);
    ExpectRow(grab.Find(0, "A'"), 0, {{2, "B'･L"}});
    g_CodeEdition = 4;
    grab = WriteUpGrab{};
    writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 1, false);
    ExpectRow(grab.Find(0, "B@RD[][e]"), 0, {{8, "5.000"}});
    Model().GetSafetyResult(0, 0)->m_caseRecord.m_nPrintSetting = 1;
    grab = WriteUpGrab{};
    writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 5, true);
    EXPECT_TRUE(grab.HasLine("2)滑動に対する安定"));
}

// The ω variant on hand-set stored values: φ 30°, θ = atan 0.2, h 1 → ω 48.69°, Bs 5.121.
TEST_F(AbutmentStabilityWriteUp, TheOmegaVariantPrintsTheAngleAndWidthByHand) {
    CTarvoSafetyFoundResult& r = AddCase(document, 0, "常時", false, Forces(3000.0, 600.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_nSlidingBaseWidth = 1; });
    CTarvoSafetyBasicInfo basic;
    Model().GetSafetyBasicInfo(basic, 0);
    basic.m_dStepHeight = 1.0;
    Model().SetSafetyBasicInfo(basic, 0);
    const double theta = std::atan(0.2);
    const double omega = 3.141592653589793 / 4.0 + 30.0 / 2.0 / 57.29577951308227 - theta;
    r.m_checkRecord.m_dThetaSliding = theta;
    r.m_checkRecord.m_dOmega = omega;
    r.m_checkRecord.m_dBs = std::round((6.0 - 1.0 / std::tan(omega)) * 1000.0) / 1000.0;
    EXPECT_DOUBLE_EQ(r.m_checkRecord.m_dBs, 5.121);
    Start();
    const int measured = writeUps.Sliding().PrintSlidingPart(nullptr, 0, 0, 0, 0, true);
    EXPECT_EQ(writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 0, true), measured);
    EXPECT_TRUE(grab.HasCell("45 + 30.00/2 - 11.31"));
    EXPECT_TRUE(grab.HasCell("48.69"));
    EXPECT_TRUE(grab.HasCell("6.000 - 1.000 / tan(48.69)"));
    EXPECT_TRUE(grab.HasCell("5.121"));
    // ω ≥ 90° and ω ≤ 0 take their sentences and no tan formula (θ of the sliding forces set so
    // that π/4 + φ/2 − θ is the angle).
    for (const double angle : {3.141592653589793 / 2.0, 0.0}) {
        r.m_checkRecord.m_dOmega = angle;
        r.m_checkRecord.m_dThetaSliding = SlidingPlaneAngle(30.0, 0.0) - angle;
        r.m_checkRecord.m_dBs = angle > 0.0 ? 6.0 : 0.0;
        grab = WriteUpGrab{};
        writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 0, true);
        EXPECT_TRUE(grab.HasCell(angle > 0.0 ? "ω≧π/2であるので @RD[B][s] = B = 6.000 m とする。"
                                             : "ω≦０であるので @RD[B][s] = 0 m とする。"));
    }
}

// The sliding set governs: Bs was taken with the sliding forces' θ 9.096° (ω = 45 + 15 − 9.096 =
// 50.904°, Bs = 6 − 1/tan 50.904° = 5.187), while the stored ω (51.501°) belongs to all forces'
// θ 8.499° and serves the bearing capacity. The line prints one ω: the one Bs was taken with.
TEST_F(AbutmentStabilityWriteUp, TheOmegaLineUsesTheSlidingForcesAngleThatBsWasTakenWith) {
    CTarvoSafetyFoundResult& r = AddCase(document, 0, "常時", false, Forces(3000.0, 600.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_nSlidingBaseWidth = 1; });
    CTarvoSafetyBasicInfo basic;
    Model().GetSafetyBasicInfo(basic, 0);
    basic.m_dStepHeight = 1.0;
    Model().SetSafetyBasicInfo(basic, 0);
    constexpr double kDegree = 3.141592653589793 / 180.0;
    r.m_checkRecord.m_dTheta = 8.499 * kDegree;
    r.m_checkRecord.m_dOmega = 51.501 * kDegree;
    r.m_checkRecord.m_dThetaSliding = 9.096 * kDegree;
    r.m_checkRecord.m_dBs = 5.187;
    Start();
    writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 0, true);
    EXPECT_TRUE(grab.HasCell("45 + 30.00/2 - 9.10")) << "the θ of the sliding forces";
    EXPECT_TRUE(grab.HasCell("50.90")) << "ω printed is not 45 + 15 − 9.10";
    EXPECT_FALSE(grab.HasCell("51.50")) << "ω of all forces printed beside the sliding forces' θ";
    EXPECT_TRUE(grab.HasCell("6.000 - 1.000 / tan(50.90)")) << "Bs's formula with another ω than the line above";
    EXPECT_TRUE(grab.HasCell("5.187"));
}

// Without a vertical force to divide by, e and L' print "-" rather than inf or nan.
TEST_F(AbutmentStabilityWriteUp, AZeroVerticalForcePrintsADash) {
    CTarvoSafetyFoundResult& r = AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    r.m_caseRecord.m_dPermanentVAcross = 0.0;
    r.m_caseRecord.m_dPermanentMAcross = 100.0;
    Start();
    writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 2, true);
    ExpectRow(grab.Find(0, "@RD[e][L]"), 0, {{6, "-"}});
    ExpectRow(grab.Find(0, "L'"), 0, {{6, "-"}, {8, "-"}});
}

// The ground reaction: 2 items in the step direction, 15 across it with the correction; the values
// printed are those the run stored; printing changes nothing and shows no message.
TEST_F(AbutmentStabilityWriteUp, GroundReactionPrintsTheStoredValuesAndChangesNothing) {
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    AddCase(document, 1, "常時", false, Forces(3000.0, 500.0, 600.0, 3000.0, 300.0, 3000.0, 900.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    const auto before = abutment_report_fixtures::SavedBytes(document);
    const std::size_t shown = messages.Shown().size();
    Start();
    EXPECT_EQ(writeUps.Reaction().SubPartCount(0, 0), 2);
    EXPECT_EQ(writeUps.Reaction().SubPartCount(1, 0), report::StabilityReactionSections::kCorrectedSubParts);
    for (const int d : {0, 1}) {
        SCOPED_TRACE(d);
        grab = WriteUpGrab{};
        const int measured = PrintCase(nullptr, d, 0);
        EXPECT_EQ(PrintCase(&surface, d, 0), measured);
        const auto* r = writeUps.Source().FindDirectResult(d, 0);
        ASSERT_NE(r, nullptr);
        const std::string qMax = report::StabilityWriteUp::Force(r->m_checkRecord.m_dQ1);
        EXPECT_TRUE(grab.HasCell(qMax)) << qMax;
        if (d == 0) EXPECT_EQ(qMax, "107.1");
    }
    EXPECT_EQ(abutment_report_fixtures::SavedBytes(document), before);
    EXPECT_EQ(messages.Shown().size(), shown);
    // Kind 0 of the step direction: 3000/(7·6) + 6·1500/(7·36) = 107.1 ≦ Q_a, and 35.7.
    grab = WriteUpGrab{};
    const auto* r = writeUps.Source().FindDirectResult(0, 0);
    writeUps.Reaction().PrintTrapezoidBlock(&surface, 0, 0, *r, 0, false);
    EXPECT_TRUE(grab.HasCell("35.7"));
}

// Across the step: the sixth item is absent when the dead load in the direction gives a triangle;
// print state 1 has the short form alone; a correction that cannot be made prints "※計算不能" once
// and stops the block (the e' line too says so).
TEST_F(AbutmentStabilityWriteUp, CorrectedGroundReactionItemsFollowTheDeadLoadAndTheState) {
    // e_D = 4000/3000 = 1.333, X_D = 3·(7/2 − 1.333) = 6.500 ≦ 7: a triangle.
    AddCase(document, 1, "三角形", false, Forces(3000.0, 500.0, 600.0, 3000.0, 4000.0, 3000.0, 900.0));
    AddCase(document, 1, "台形", false, Forces(3000.0, 500.0, 600.0, 3000.0, 300.0, 3000.0, 900.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Start();
    bool stop = false;
    EXPECT_EQ(writeUps.Reaction().PrintGroundReactionPart(&surface, 0, 1, 0, 6, stop, false), 0);
    EXPECT_GT(writeUps.Reaction().PrintGroundReactionPart(&surface, 0, 1, 1, 6, stop, false), 0);
    grab = WriteUpGrab{};
    EXPECT_GT(writeUps.Reaction().PrintGroundReactionPart(&surface, 0, 1, 0, 7, stop, false), 0);
    EXPECT_TRUE(grab.HasCell("@RD[X][D]'"));
    EXPECT_FALSE(stop);

    Model().GetSafetyResult(1, 1)->m_caseRecord.m_nPrintSetting = 1;
    EXPECT_EQ(writeUps.Reaction().SubPartCount(1, 1), 1);
    grab = WriteUpGrab{};
    EXPECT_GT(writeUps.Reaction().PrintGroundReactionPart(&surface, 0, 1, 1, 0, stop, true), 0);
    EXPECT_TRUE(grab.HasLine("3)地盤反力度"));
    EXPECT_TRUE(grab.HasCell("@RD[q][max]'"));

    auto* r = dynamic_cast<CTarvoSafetyFoundResult*>(Model().GetSafetyResult(1, 0));
    ASSERT_NE(r, nullptr);
    r->m_checkRecord.m_bReactionComputed = 0;
    grab = WriteUpGrab{};
    stop = false;
    EXPECT_EQ(writeUps.Reaction().PrintGroundReactionPart(&surface, 0, 1, 0, 1, stop, true), Pitch());
    EXPECT_TRUE(stop);
    EXPECT_TRUE(grab.HasLine("※計算不能"));
    grab = WriteUpGrab{};
    EXPECT_EQ(writeUps.Cases().PrintEccentricityRow(&surface, 0, 1, *r, 4), 2 * Pitch());
    EXPECT_TRUE(grab.HasLine("※計算不能"));
}

// The sliding variant over the horizontal faces: a row per face of the one-step underside, the Σ
// row, and V' as the run stored it.
TEST_F(AbutmentStabilityWriteUp, TheHorizontalFacesVariantHasARowPerFaceAndTheSum) {
    Edit([](CTarvoSafetyDirectInfo& s) { s.m_nSlidingBaseWidth = 3; });
    CTarvoSafetyFoundResult& r = AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    Start();
    const int faces = writeUps.Source().HorizontalFace(-1, nullptr, nullptr);
    ASSERT_GE(faces, 1);
    const int measured = writeUps.Sliding().PrintSlidingPart(nullptr, 0, 0, 0, 0, true);
    EXPECT_EQ(writeUps.Sliding().PrintSlidingPart(&surface, 0, 0, 0, 0, true), measured);
    const auto* table = grab.Find(0, "段");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(static_cast<int>(table->size()), faces + 2);
    EXPECT_EQ(table->back()[0], "Σ@RD[v][i]");
    EXPECT_TRUE(grab.HasCell(report::StabilityWriteUp::Force(r.m_checkRecord.m_dVDash)));
}

// The ground-data section opening the chapter passes its height on, a failure too; without its
// writer the section fails rather than print nothing under a success.
TEST_F(AbutmentStabilityWriteUp, TheGroundDataSectionPassesItsHeightOnAndFailsWithoutAWriter) {
    Start();
    EXPECT_EQ(writeUps.PrintGroundData(&surface, 0, 8, 1, true), -1);
    int index = -1;
    writeUps.SetGroundDataWriter([&](graphics::DrawingSurface*, int, int, int, int chapterIndex, bool) {
        index = chapterIndex;
        return -3;
    });
    EXPECT_EQ(writeUps.PrintGroundData(&surface, 0, 8, 1, true), -3);
    EXPECT_EQ(index, 7);
    writeUps.SetGroundDataWriter([](graphics::DrawingSurface*, int, int, int, int, bool) { return 120; });
    EXPECT_EQ(writeUps.PrintGroundData(nullptr, 0, 8, 1, false), 120);
}

// The write-up of one case per variant as a PDF to be looked at (pdftoppm -png -r 80): only when
// ZW_REPORT_PDF names a folder, where abutment_stability_writeup.pdf is written.
TEST_F(AbutmentStabilityWriteUp, CaseWriteUpsAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    AddCase(document, 0, "常時", false, Forces(3000.0, 900.0, 1500.0, 3000.0, 0.0, 3000.0));
    AddCase(document, 1, "常時", false, Forces(3000.0, 500.0, 600.0, 3000.0, 300.0, 3000.0, 900.0));
    ASSERT_EQ(abutment_stability_fixtures::RunStability(document), 1);
    document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
    report_test::ReportPdfPages pdf(report.Context().Page(), Model().GetPrintForm(),
                                    std::string(folder) + "/abutment_stability_writeup.pdf",
                                    "/home/sekkei/abutment_stability_writeup.zwd");
    ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
    for (const int d : {0, 1}) {
        // One page per direction's case; the across case runs over two halves.
        int y = 0;
        bool stop = false;
        pdf.BeginPage();
        auto& w = writeUps;
        const auto place = [&](int h) {
            EXPECT_GE(h, 0);
            y += h;
        };
        const int limit = report.Context().Page().GetPageHeight();
        place(w.Cases().PrintCaseForces(&pdf.Surface(), y, 7, 2, d, 0, true));
        place(w.Cases().PrintOverturningCheck(&pdf.Surface(), y, d, 0, false));
        for (int k = 0; k < report::StabilitySlidingSections::kSubPartCount; ++k)
            place(w.Sliding().PrintSlidingPart(&pdf.Surface(), y, d, 0, k, false));
        const int items = w.Reaction().SubPartCount(d, 0);
        for (int k = 0; k < items && !stop; ++k) {
            const int h = w.Reaction().PrintGroundReactionPart(nullptr, y, d, 0, k, stop, false);
            if (y + h > limit) {
                pdf.EndPage();
                pdf.BeginPage();
                y = 0;
            }
            place(w.Reaction().PrintGroundReactionPart(&pdf.Surface(), y, d, 0, k, stop, y == 0));
        }
        pdf.EndPage();
    }
    EXPECT_GE(pdf.PageCount(), 2);
}

}  // namespace
}  // namespace abutment_stability_writeup_test
