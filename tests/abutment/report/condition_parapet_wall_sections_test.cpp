// The parapet's own earth pressure (design conditions and input data), its seat, approach-slab and
// fall-prevention sections, the wall's options and the pile arrangement, on the report fixtures with
// the parapet set as the parapet forms store it (test::ConfigureSmallParapet).
//
// Worked by hand:
//   KA of the parapet, computed (φ 30°, level backfill, vertical back, soil on concrete δ = φ/3 =
//   10° in the ordinary case), Coulomb:
//     KA = cos²φ / (cos δ · (1 + √(sin(φ+δ)·sin φ / cos δ))²)
//        = 0.75 / (0.98481 · (1 + √(0.64279 · 0.5 / 0.98481))²) = 0.75 / 2.43139 = 0.3085 → "0.308"
//   entered coefficients: KA 0.3 "%8.3f" → "0.300", KEA 0.5 → "0.500", δ 10 "%8.2f" → "10.00"
//   approach slab from the dimensions: Lo 5 → "5.000", L 3.5 → "3.500", w1 3.2 SI "%10.2f" → "3.20",
//   gravitational "%10.3f" → "3.200", kh 0.2 → "0.20"; entered Rv 100 SI "%10.1f" → "100.0"
//   wall options: la 30 "%10.1f φ)" → "30.0 φ)", α 0.8 → "0.80", Ho 2.5 → "2.500 m)"
//   heights: figure files 80 × 35 mm + 3 mm = 38 mm, drawn figures 120 × 35 + 3 = 38 mm

#include "abutment/calc/parapet/parapet_forces.h"
#include "common/model/forces/force_list.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/conditions/condition_sections.h"
#include "abutment/report/chapters/conditions/design_conditions_chapter.h"
#include "abutment/report/chapters/conditions/wall_parapet_tables.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/chapter/chapter_writer.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_info.h"
#include "common/report/writer/table_observer.h"

#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/input_chapter_fixtures.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/chapter_pdf.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace abutment_condition_parapet_wall_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment::WallParapetTables;
using abutment_report_fixtures::Fixture;
using Writer = std::function<int(graphics::DrawingSurface*)>;
namespace icf = abutment_input_chapter_fixtures;

class AbutmentConditionParapetWall : public testing::Test {
protected:
    AbutmentConditionParapetWall() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        surface.SetMeasuresFollowFont(true);
        EXPECT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        Prepare();
    }
    void Rebuild(Fixture fixture) {
        EXPECT_TRUE(abutment_report_fixtures::Build(fixture, document));
        Prepare();
    }
    void Prepare() {
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        EXPECT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        abutment::test::ConfigureSmallParapet(Model(), false);
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    abutment::CParapetInfo& Parapet() { return Model().GetParapetInfo(); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    int L() { return Page().Metrics().linePitch; }
    int Row15() { return Page().Metrics().bodyFontHeight * 15 / 10; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    int Subtitle() { return Page().PrintSubsectionTitle(nullptr, 0, 0, 5, 3, "x"); }
    // Measured, then drawn: both heights must agree.
    int Both(const Writer& writer) {
        const int measured = writer(nullptr);
        surface.Clear();
        surface.SetFont(*Page().BodyFont());
        const int drawn = writer(&surface);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    std::vector<graphics::RecordingSurface::Call> Texts() const {
        return surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText);
    }
    std::optional<graphics::Point> Text(std::string_view text) const {
        for (const auto& call : Texts())
            if (call.text == text) return call.points.at(0);
        return std::nullopt;
    }
    int Count(std::string_view text) const {
        int n = 0;
        for (const auto& call : Texts()) n += call.text == text ? 1 : 0;
        return n;
    }
    bool Drew(std::string_view fragment) const {
        for (const auto& call : Texts())
            if (call.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    // The framed figure boxes drawn: closed outlines of five points at least 60 mm wide and 30 mm
    // high (a table's grid draws single rules).
    std::size_t Boxes() {
        std::size_t n = 0;
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawPolyline)) {
            const auto& p = call.points;
            if (p.size() != 5 || p.front().x != p.back().x || p.front().y != p.back().y) continue;
            const int w = std::abs(p[1].x - p[0].x), h = std::abs(p[2].y - p[1].y);
            if (w >= Mm(60.0) && h >= Mm(30.0)) ++n;
        }
        return n;
    }

    // The figures the writers place: files and stand-ins alike.
    struct FigureGrab : report::TableObserver {
        std::vector<std::string> figures;
        void OnLine(int, int, std::string_view) override {}
        void OnTable(const CPrintTable&, int, int) override {}
        void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    };
    // Drawn with the observer: the names of the figures placed.
    std::vector<std::string> Figures(const Writer& writer) {
        FigureGrab grab;
        tables.SetObserver(&grab);
        surface.Clear();
        surface.SetFont(*Page().BodyFont());
        writer(&surface);
        tables.SetObserver(nullptr);
        return grab.figures;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    WallParapetTables tables{report.Context()};
    abutment::ConditionSections conditions{report.Context()};
};

// ---- the parapet's earth pressure

TEST_F(AbutmentConditionParapetWall, ComputedParapetCoefficientIsCoulombsWithAThirdOfPhi) {
    auto& parapet = Parapet();
    parapet.m_nEarthPressureMode = 0;
    // The parapet's bending check as its dialog runs it computes the record's coefficients.
    CForceListRoot lists;
    ASSERT_NE(abutment::calc::CalcParapetDesignForces(Model(), 1, 0.0, parapet.GetMomentRoot(1), lists), 0);

    const double deg = std::acos(-1.0) / 180.0;
    const double phi = 30.0 * deg, delta = 10.0 * deg;
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    const double ka = std::cos(phi) * std::cos(phi) / (std::cos(delta) * (1.0 + root) * (1.0 + root));
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.3f", ka);
    ASSERT_STREQ(expected, "0.308");

    const int height = Both([&](graphics::DrawingSurface* s) {
        return tables.PrintParapetEarthPressure(s, Mm(20.0), 1, 5, 1, false, 0);
    });
    EXPECT_TRUE(Text("胸壁設計用土圧").has_value());
    EXPECT_TRUE(Text("主働土圧").has_value());
    const auto value = Text(expected);
    ASSERT_TRUE(value.has_value());
    // The value stands in the row of "主働土圧係数", below the wall-friction row.
    bool labelOnRow = false;
    for (const auto& call : Texts())
        if (call.text.find("主働土圧係数") != std::string::npos && std::abs(call.points.at(0).y - value->y) < L() / 2)
            labelOnRow = true;
    EXPECT_TRUE(labelOnRow);
    // Not first on the page: 2 L gap, the line and 2 L, "土圧の種類" and 1 L, then the table.
    EXPECT_GT(height, 5 * L());
    // With the chapter's detail switch the figure's box adds 38 mm.
    const int detailed = Both([&](graphics::DrawingSurface* s) {
        return tables.PrintParapetEarthPressure(s, Mm(20.0), 1, 5, 1, true, 0);
    });
    EXPECT_EQ(detailed - height, Mm(38.0));
    EXPECT_TRUE(Drew("φ")) << "the parapet's earth-pressure figure in its box";
    // Items 2 and 3 are the backfill and level-2 tables; item 0 prints nothing.
    EXPECT_GT(Both([&](graphics::DrawingSurface* s) { return tables.PrintParapetEarthPressure(s, Mm(20.0), 1, 5, 2, true, 0); }), 0);
    EXPECT_EQ(tables.PrintParapetEarthPressure(nullptr, Mm(20.0), 1, 5, 0, true, 0), 0);
}

// Without an approach slab the parapet has no seismic situation, so its faces take the ordinary
// coefficient only; its bending check still works the record's seismic KA (KEA) out, and the
// coefficient table prints it beside the ordinary 0.308 (worked above), never a 0.000 that is no
// coefficient: φ 30°, sand and gravel, δE 0, kH 0.2 — Mononobe-Okabe before the newest edition,
// θ0 = atan 0.2: cos²(φ − θ0)/(cos²θ0·(1 + √(sin φ·sin(φ − θ0)/cos θ0))²) = 0.897313/1.896008 = 0.473;
// the newest a0 + a1·kH = 0.21 + 0.90·0.2 = 0.390.
TEST_F(AbutmentConditionParapetWall, TheSeismicCoefficientPrintsItsComputedValue) {
    for (const auto& [edition, kea] : {std::pair{2, std::string("0.473")}, std::pair{4, std::string("0.390")}}) {
        SCOPED_TRACE(edition);
        g_CodeEdition = edition;
        icf::SetEdition(Model(), edition);
        Parapet().m_nEarthPressureMode = 0;
        CForceListRoot lists;
        ASSERT_NE(abutment::calc::CalcParapetDesignForces(Model(), 1, 0.0, Parapet().GetMomentRoot(1), lists), 0);
        Both([&](graphics::DrawingSurface* s) { return tables.PrintParapetEarthPressure(s, Mm(20.0), 1, 5, 1, false, 0); });
        std::optional<graphics::Point> label;
        for (const auto& call : Texts())
            if (call.text.find("主働土圧係数") != std::string::npos) label = call.points.at(0);
        ASSERT_TRUE(label.has_value());
        // The row's values (its label's subscript "A" aside), left to right.
        std::vector<std::pair<int, std::string>> row;
        for (const auto& call : Texts())
            if (std::abs(call.points.at(0).y - label->y) < L() / 2 &&
                (call.text == "-" || (!call.text.empty() && std::isdigit(static_cast<unsigned char>(call.text[0])))))
                row.emplace_back(call.points.at(0).x, call.text);
        std::sort(row.begin(), row.end());
        std::vector<std::string> values;
        for (const auto& cell : row) values.push_back(cell.second);
        EXPECT_EQ(values, (std::vector<std::string>{"0.308", kea}));
    }
}

TEST_F(AbutmentConditionParapetWall, EnteredParapetCoefficientsPrintItemOneOnlyWithoutFigure) {
    Parapet().m_nEarthPressureMode = 1;
    graphics::Point at{Mm(8.0), Mm(20.0)};
    const int table = Both([&](graphics::DrawingSurface* s) {
        graphics::Point p = at;
        const int h = tables.PrintParapetEpCoefTable(s, p);
        if (s) EXPECT_EQ(p.y, at.y + h);
        return h;
    });
    EXPECT_EQ(table, 3 * Row15());
    for (const char* text : {"常時", "地震時", "主働土圧係数", "ＫA", "壁面摩擦角", "δ", "0.300", "0.500", "10.00", "0.00"})
        EXPECT_TRUE(Text(text).has_value()) << text;
    // Ordinary values under "常時", seismic ones under "地震時", KA above δ.
    const auto ordinary = Text("常時"), seismic = Text("地震時"), ka = Text("0.300"), kea = Text("0.500"),
               delta = Text("10.00");
    EXPECT_LT(ka->x, seismic->x);
    EXPECT_GT(kea->x, ordinary->x + Mm(5.0));
    EXPECT_LT(ka->y, delta->y);
    EXPECT_EQ(ka->y, kea->y);

    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail);
        const int item1 = Both([&](graphics::DrawingSurface* s) {
            return tables.PrintParapetEarthPressure(s, Mm(20.0), 1, 5, 1, detail, 0);
        });
        EXPECT_EQ(item1, 4 * L() + 3 * Row15());
        EXPECT_EQ(Boxes(), 0u);
        EXPECT_FALSE(Text("主働土圧").has_value());
        for (int item : {0, 2, 3}) EXPECT_EQ(tables.PrintParapetEarthPressure(nullptr, Mm(20.0), 1, 5, item, detail, 0), 0);
    }
    // The input data's form: subsection title and 1 L, the same table, no figure in detailed print.
    icf::SetDetailed(Model(), 0, true);
    EXPECT_EQ(Both([&](graphics::DrawingSurface* s) { return tables.PrintParapetEpSection(s, Mm(20.0), 0, 5, 2, 1, true); }),
              Subtitle() + L() + 3 * Row15());
    for (int part : {0, 2, 3}) EXPECT_EQ(tables.PrintParapetEpSection(nullptr, Mm(20.0), 0, 5, 2, part, false), 0);
    // A mode the record cannot hold stops the chapter.
    Parapet().m_nEarthPressureMode = 2;
    EXPECT_EQ(tables.PrintParapetEarthPressure(nullptr, Mm(20.0), 1, 5, 1, false, 0), -1);
    EXPECT_EQ(tables.PrintParapetEpSection(nullptr, Mm(20.0), 0, 5, 2, 1, false), -1);
}

// ---- the parapet's input sections: each shrinks by its figure box in summary print

TEST_F(AbutmentConditionParapetWall, InputSectionsShrinkByTheirFigureInSummaryPrint) {
    Parapet().m_nEarthPressureMode = 0;
    Parapet().m_nApproachSlab = 1;
    Parapet().m_nDevice = 1;
    Parapet().m_nApproachSlabForces = 1;
    Parapet().m_nBufferShape = 1;
    struct Case {
        const char* name;
        std::function<int(graphics::DrawingSurface*)> print;
        const char* figure;  // 80 × 35 mm or 120 × 35 mm, and 3 mm below: 38 mm
    };
    const std::vector<Case> cases{
        {"earth pressure", [&](auto* s) { return tables.PrintParapetEpSection(s, Mm(20.0), 0, 5, 2, 1, false); },
         "FigParapetEpDetail2.wmf"},
        {"seat", [&](auto* s) { return tables.PrintParapetSeatSection(s, Mm(20.0), 0, 5, 3, false); }, "FigParapetStruct1.wmf"},
        {"approach slab", [&](auto* s) { return tables.PrintApproachSlabForceSection(s, Mm(20.0), 0, 5, 4, false); },
         "FigParapetCushionSlabForce2.wmf"},
        {"device, input", [&](auto* s) { return tables.PrintFallingBridgeForceSection(s, Mm(20.0), 0, 5, 6, true, false); },
         "FigFallingBridgeUnit2.wmf"},
        {"device, conditions",
         [&](auto* s) { return tables.PrintFallingBridgeForceSection(s, Mm(20.0), 1, 5, 2, false, false); }, "落橋防止構造の図"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        icf::SetDetailed(Model(), 0, true);
        const int detailed = Both(c.print);
        EXPECT_EQ(Figures(c.print), std::vector<std::string>{c.figure});
        icf::SetDetailed(Model(), 0, false);
        const int summary = Both(c.print);
        EXPECT_EQ(detailed - summary, Mm(38.0));
        EXPECT_TRUE(Figures(c.print).empty());
    }
    // Every figure file of these sections is installed: no message about one that cannot be shown.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(AbutmentConditionParapetWall, SeatAndApproachSlabRowsPrintTheirValues) {
    icf::SetDetailed(Model(), 0, false);
    Parapet().m_nApproachSlab = 1;
    Parapet().m_dLo = 5.0;
    const int seat = Both([&](auto* s) { return tables.PrintParapetSeatSection(s, Mm(20.0), 0, 5, 3, true); });
    EXPECT_EQ(seat, Subtitle() + L() + 5 * L());
    EXPECT_TRUE(Drew("受台部の構造寸法"));
    for (const char* text : {"HW", "HP", "HR1", "HR2", "HR3", "BS", "BP", "BR"}) EXPECT_EQ(Count(text), 1) << text;
    // HR1 0.3 and BR 0.6 on one row; HP 1.2 and BP 0.4 on the row above.
    const auto hr1 = Text("0.300"), br = Text("0.600"), hp = Text("1.200"), bp = Text("0.400");
    ASSERT_TRUE(hr1 && br && hp && bp);
    EXPECT_EQ(hr1->y, br->y);
    EXPECT_EQ(hp->y, bp->y);
    EXPECT_EQ(hr1->y - hp->y, L());
    EXPECT_LT(hr1->x, br->x);

    struct Case {
        int unitSystem, forcesEntered, rows;
        std::vector<const char*> texts;
    };
    const std::vector<Case> cases{
        {1, 0, 5, {"踏掛版の長さ", "Ｌo", "5.000", "支間長(0.7･Ｌoとする)", "3.500", "3.20", "10.00", "ｋh", "0.20"}},
        {0, 0, 5, {"3.200", "10.000", "0.20"}},
        {1, 1, 2, {"受台に作用する全鉛直反力", "Ｒv", "100.0", "踏掛版の地震時慣性力", "Ｒh", "36.0", "kN"}},
        {0, 1, 2, {"100.00", "36.00", "tf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forcesEntered * 10 + c.unitSystem);
        g_UnitSystem = c.unitSystem;
        Parapet().m_nApproachSlabForces = c.forcesEntered;
        const int height = Both([&](auto* s) { return tables.PrintApproachSlabForceSection(s, Mm(20.0), 0, 5, 4, true); });
        EXPECT_EQ(height, Subtitle() + L() + c.rows * L());
        for (const char* text : c.texts) EXPECT_TRUE(Text(text).has_value()) << text;
    }
}

// The device's table: every row in the input data ("******" where a row does not apply), only the
// rows that apply in the design conditions.
TEST_F(AbutmentConditionParapetWall, DeviceTableRowsFollowTheBufferAndTheEnteredForces) {
    icf::SetDetailed(Model(), 0, false);
    auto& p = Parapet();
    p.m_dBufferH = 0.45;
    p.m_dBufferB = 0.3;
    p.m_dLs = 1.25;
    p.m_dHF = 480.0;
    p.m_dY = 0.35;
    p.m_nDeviceCount = 4;
    p.m_dSp = 123.456;
    struct Case {
        int shape, forceMode, punchingMode;
        int conditionRows, stars;
        std::vector<const char*> shown, absent;
    };
    const std::vector<Case> cases{
        {0, 0, 0, 4, 3, {"緩衝材の直径", "Ｄ", "0.450", "1.250", "0.350", "4", "箇所"}, {"緩衝材の縦幅", "480.0", "123.456"}},
        {1, 0, 0, 5, 2, {"緩衝材の縦幅", "Ｈ", "緩衝材の横幅", "0.300", "4"}, {"緩衝材の直径", "480.0"}},
        {1, 1, 1, 6, 1, {"落橋防止構造の設計に用いる地震力", "ＨF", "480.0", "設計押抜きせん断力", "Ｓp", "123.456"}, {"箇所"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape * 100 + c.forceMode * 10 + c.punchingMode);
        p.m_nBufferShape = c.shape;
        p.m_nDeviceForceMode = c.forceMode;
        p.m_nPunchingForceMode = c.punchingMode;
        const int input = Both([&](auto* s) { return tables.PrintFallingBridgeForceSection(s, Mm(20.0), 0, 5, 6, true, true); });
        EXPECT_EQ(input, Subtitle() + L() + 7 * L());
        EXPECT_EQ(Count("******"), c.stars);
        const int conditions = Both([&](auto* s) { return tables.PrintFallingBridgeForceSection(s, Mm(20.0), 1, 5, 2, false, true); });
        EXPECT_EQ(conditions, 2 * L() + c.conditionRows * L());
        EXPECT_EQ(Count("******"), 0);
        EXPECT_TRUE(Text("落橋防止構造").has_value());
        for (const char* text : c.shown) EXPECT_TRUE(Text(text).has_value()) << text;
        for (const char* text : c.absent) EXPECT_FALSE(Text(text).has_value()) << text;
        EXPECT_EQ(static_cast<int>(tables.DeviceRows(false).size()), c.conditionRows);
    }
}

// ---- the wall's options

TEST_F(AbutmentConditionParapetWall, WallOptionsShowTheSectionChangeRowsBeforeEditionThreeOnly) {
    auto& wall = Model().GetWallInfo();
    wall.m_nMomentMethod = 1;
    wall.m_dZeroMomentHeight = 2.5;
    wall.m_member.m_dLapLength = 30.0;
    wall.m_member.m_dAllowReduction = 0.8;
    wall.m_member.m_nMinRebarRange = 2;
    wall.m_strWeldMinBar = "D32";
    const int titles = Page().PrintSectionTitle(nullptr, 0, 0, 6, "竪壁の設計") +
                       Page().PrintSubsectionTitle(nullptr, 0, 0, 6, 1, "オプション");
    for (int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        icf::SetEdition(Model(), edition);
        for (bool noGap : {false, true})
            EXPECT_EQ(Both([&](auto* s) { return tables.PrintWallOptionsSection(s, Mm(20.0), 0, 6, noGap); }),
                      titles + (noGap ? 17 : 19) * L());
        const bool inputs = edition < 3;
        EXPECT_EQ(Count("*****"), inputs ? 0 : 4);
        EXPECT_EQ(Drew("(重ね継手長 la=30.0 φ)"), inputs);
        EXPECT_EQ(Text("D32").has_value(), inputs);
        EXPECT_EQ(Text("0.80").has_value(), inputs);
        EXPECT_TRUE(Drew("竪壁の設計"));
        EXPECT_TRUE(Drew("オプション"));
        for (const char* text : {"最小鉄筋量の照査範囲", "柱/梁部材", "σsaの低減係数 α",
                                 "２つの直線分布 (ﾓｰﾒﾝﾄ０位置 Ho=2.500 m)", "ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重の取扱"})
            EXPECT_TRUE(Text(text).has_value()) << text;
    }
    // The parapet options the other way round: the device's installation is an input from index 3 on.
    icf::SetEdition(Model(), 2);
    Both([&](auto* s) { return tables.PrintParapetOptionsSection(s, Mm(20.0), 0, 5, true); });
    EXPECT_EQ(Count("***************"), 1);
}

// ---- the pile arrangement

TEST_F(AbutmentConditionParapetWall, PileArrangementStartsWithThePileLineAndTheFigureInDetail) {
    Rebuild(Fixture::PileOneStep);
    Model().GetPileArrangement().m_dDiameter = 1.2;
    const auto& piles = Model().GetPileArrangement();
    const int rows = piles.GetRowCount(0);
    ASSERT_GT(rows, 0);
    // The diameter in millimetres: 1.2 m is φ1200.
    const std::string pileLine = piles.m_strTitle + " φ1200(n=" + std::to_string(piles.m_nPileCount) + " 本)";
    icf::SetDetailed(Model(), 1, true);
    const int detailed = Both([&](auto* s) { return conditions.PrintPileArrangement(s, Mm(20.0), 1, 1, 0, 0, -1, 1); });
    EXPECT_TRUE(Text("杭配置").has_value());
    EXPECT_TRUE(Text(pileLine).has_value()) << pileLine;
    EXPECT_TRUE(Text("※杭傾斜角は杭軸から反時計回りに＋をとります。").has_value());
    const int axisTexts = Count("橋軸");
    EXPECT_GE(axisTexts, 1) << "the pile arrangement figure in its box";
    icf::SetDetailed(Model(), 1, false);
    const int summary = Both([&](auto* s) { return conditions.PrintPileArrangement(s, Mm(20.0), 1, 1, 0, 0, -1, 1); });
    EXPECT_EQ(detailed - summary, Mm(83.0) + L());
    EXPECT_FALSE(Drew("※杭傾斜角"));
    EXPECT_EQ(Count("橋軸"), axisTexts - 1) << "no figure in summary print";
    // A continued run has neither the line nor the figure, and 2 L above unless first on the page.
    const int rest = Both([&](auto* s) { return conditions.PrintPileArrangement(s, Mm(20.0), 1, 1, 0, 1, -1, 0); });
    EXPECT_FALSE(Text("杭配置").has_value());
    EXPECT_LT(rest, summary);

    // The fit: everything fits high on the page; low on it fewer rows; with room for none the first
    // row waits for a new page; past the last row nothing is left.
    int last = -1;
    bool newPage = false, error = false;
    EXPECT_EQ(conditions.FitPileArrangementRows(Mm(20.0), 0, 0, last, newPage, error, 1), 1);
    EXPECT_EQ(last, rows - 1);
    EXPECT_FALSE(newPage);
    const int bottom = Page().GetRoomBelow(0);
    EXPECT_EQ(conditions.FitPileArrangementRows(bottom - L(), 0, 0, last, newPage, error, 0), 1);
    EXPECT_TRUE(newPage);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(conditions.FitPileArrangementRows(Mm(20.0), 0, rows, last, newPage, error, 1), 0);
    EXPECT_FALSE(error);
}

TEST_F(AbutmentConditionParapetWall, PileDirectionWithoutRowsMeasuresRowZeroAndSaysNoneAreSet) {
    Rebuild(Fixture::PileOneStep);
    auto& piles = Model().GetPileArrangement();
    piles.SetRowCount(1, 0);
    ASSERT_EQ(piles.GetRowCount(1), 0);
    int last = -1;
    bool newPage = false, error = false;
    EXPECT_EQ(conditions.FitPileArrangementRows(Mm(20.0), 1, 0, last, newPage, error, 1), 1);
    EXPECT_EQ(last, 0);
    Both([&](auto* s) { return conditions.PrintPileArrangement(s, Mm(20.0), 1, 1, 1, 0, last, 1); });
    EXPECT_TRUE(Drew("※杭列は設定されていません。"));
    EXPECT_EQ(conditions.FitPileArrangementRows(Mm(20.0), 1, 1, last, newPage, error, 1), 0);
}

// ---- the chapters

// A figure file that cannot be played leaves its box framed and empty in both passes, and the
// chapter goes on.
TEST_F(AbutmentConditionParapetWall, AMissingFigureFileLeavesAFramedBoxAndTheChapterGoesOn) {
    const std::filesystem::path installed = platform::ProgramDataFolder("tamsolo") / "figures";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zw_condition_parapet_figures";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "figures");
    if (std::filesystem::exists(installed))
        for (const auto& entry : std::filesystem::directory_iterator(installed))
            std::filesystem::copy_file(entry.path(), folder / "figures" / entry.path().filename());
    std::filesystem::remove(folder / "figures" / "FigParapetTLoad.wmf");
    platform::OverrideProgramDataFolder(folder);
    struct Restore {
        ~Restore() { platform::OverrideProgramDataFolder({}); }
    } restore;

    icf::SetDetailed(Model(), 0, true);
    messages.Clear();
    const int height = Both([&](auto* s) { return tables.PrintTLoadForceSection(s, Mm(20.0), 0, 5, 5, true); });
    EXPECT_EQ(height, Subtitle() + L() + Mm(38.0) + 4 * L());
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown()[0].text, "図ファイル「FigParapetTLoad.wmf」を表示できません。");
    EXPECT_EQ(Boxes(), 1u);
    // The input data still paginate and print every page.
    auto& pages = report.Context().Pages();
    pages.SetPrintSetActive(true);
    pages.RemoveAllPages();
    pages.RemoveAllContents();
    pages.m_nChapterCounter = 1;
    ASSERT_TRUE(report.Chapter(0)->Paginate(&surface));
    for (int n = 0; n < pages.GetPageCount(); ++n) {
        CPrintPageManageInfo record;
        pages.GetPage(n, record);
        EXPECT_TRUE(report.Chapter(0)->PrintPage(surface, record));
    }
}

struct ChapterRun {
    int pages = 0;
    std::vector<std::string> texts;
};

class AbutmentConditionChapters : public AbutmentConditionParapetWall {
protected:
    // Paginates chapters 0 and 1 and prints every page, measure == draw per page.
    ChapterRun Run(const char* pdfName = nullptr) {
        auto& pages = report.Context().Pages();
        pages.SetPrintSetActive(true);
        pages.RemoveAllPages();
        pages.RemoveAllContents();
        for (int chapter : {0, 1}) {
            pages.m_nChapterCounter = chapter + 1;
            EXPECT_TRUE(report.Chapter(chapter)->Paginate(&surface));
        }
        ChapterRun run;
        run.pages = pages.GetPageCount();
        surface.Clear();
        for (int n = 0; n < run.pages; ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            EXPECT_TRUE(report.Chapter(record.m_nChapterIndex)->PrintPage(surface, record)) << n;
        }
        for (const auto& call : Texts()) run.texts.push_back(call.text);
        // The same chapters by the report's own run, as a PDF to be looked at.
        const char* folder = std::getenv("ZW_REPORT_PDF");
        if (pdfName != nullptr && folder != nullptr) {
            const report::ReportPdfResult written = report_test::WriteChapterPdf(document, {0, 1}, folder, pdfName);
            EXPECT_TRUE(written.written) << written.error;
        }
        return run;
    }
    static int Occurrences(const ChapterRun& run, std::string_view text) {
        int n = 0;
        for (const auto& t : run.texts) n += t == text ? 1 : 0;
        return n;
    }
    // Texts that hold the fragment (numbered headings).
    static int Containing(const ChapterRun& run, std::string_view fragment) {
        int n = 0;
        for (const auto& t : run.texts) n += t.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }
    void MarkMemberResults() {
        using C = abutment::DesignConditionsChapter;
        Model().SetCalcDone(C::kParapetResults | C::kWallResults, 1);
    }
};

TEST_F(AbutmentConditionChapters, PileFixtureWithApproachSlabAndDevicePrintsEveryParapetAndWallSection) {
    Rebuild(Fixture::PileOneStep);
    abutment::test::ConfigureSmallParapet(Model(), true);
    icf::SetEdition(Model(), 4);
    auto& p = Parapet();
    p.m_nDevice = 1;
    p.m_nBufferShape = 0;
    p.m_nDeviceForceMode = 0;
    p.m_dLs = 1.25;
    MarkMemberResults();
    icf::SetDetailed(Model(), 0, true);
    icf::SetDetailed(Model(), 1, true);
    messages.Clear();
    const ChapterRun run = Run("abutment_conditions_pile_slab");
    // Every figure file the two chapters place is installed.
    EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    EXPECT_GT(run.pages, 3);
    // Chapter 0: the parapet's input sections once each, the wall's options; chapter 1: the piles,
    // the parapet's earth pressure, the device in its second form.
    for (const char* text : {"受台部の構造寸法", "落橋防止構造による作用力"}) EXPECT_EQ(Containing(run, text), 1) << text;
    // "踏掛版による作用力" also begins an option's label; "竪壁の設計" heads the wall's options in
    // the input data and the wall's block in the design conditions.
    EXPECT_EQ(Containing(run, "踏掛版による作用力"), 2);
    EXPECT_EQ(Containing(run, "竪壁の設計"), 2);
    for (const char* text : {"杭配置", "胸壁設計用土圧", "落橋防止構造", "※杭傾斜角は杭軸から反時計回りに＋をとります。"})
        EXPECT_GE(Occurrences(run, text), 1) << text;
    EXPECT_EQ(Occurrences(run, "落橋防止構造"), 1);
    EXPECT_EQ(Occurrences(run, "杭配置"), 1);
    // The T-load's loaded area is not an input under the approach slab.
    EXPECT_GE(Occurrences(run, "******"), 3);
}

TEST_F(AbutmentConditionChapters, DirectFixtureWithoutDeviceLeavesTheDeviceAndPilesOut) {
    Parapet().m_nDevice = 0;
    // The parapet's coefficients computed, as its bending check computes them.
    Parapet().m_nEarthPressureMode = 0;
    CForceListRoot lists;
    ASSERT_NE(abutment::calc::CalcParapetDesignForces(Model(), 1, 0.0, Parapet().GetMomentRoot(1), lists), 0);
    MarkMemberResults();
    icf::SetDetailed(Model(), 0, true);
    icf::SetDetailed(Model(), 1, true);
    const ChapterRun run = Run("abutment_conditions_direct");
    EXPECT_EQ(Occurrences(run, "杭配置"), 0);
    EXPECT_EQ(Occurrences(run, "落橋防止構造"), 0);
    EXPECT_EQ(Containing(run, "受台部の構造寸法"), 0);
    EXPECT_EQ(Containing(run, "落橋防止構造による作用力"), 0);
    // The parapet's earth pressure in both chapters (subsection and plain line), the wall's options.
    EXPECT_EQ(Containing(run, "胸壁設計用土圧"), 2);
    EXPECT_GE(Containing(run, "竪壁の設計"), 1);
    // Computed: "土圧の種類 : 主働土圧" in the design conditions with KA worked by hand above.
    EXPECT_EQ(Occurrences(run, "主働土圧"), 1);
    EXPECT_GE(Occurrences(run, "0.308"), 1);
}

// A figure file of chapter 0 that cannot be played, one at a time: both chapters paginate into the
// same pages (the same page records) as with every file there, every page prints, the figure's box
// is drawn framed and empty, and one message names the file for the run.
TEST_F(AbutmentConditionChapters, ARemovedFigureFileKeepsThePagesOfBothPasses) {
    Rebuild(Fixture::PileOneStep);
    abutment::test::ConfigureSmallParapet(Model(), true);
    MarkMemberResults();
    icf::SetDetailed(Model(), 0, true);
    icf::SetDetailed(Model(), 1, true);
    messages.Clear();
    const ChapterRun whole = Run();
    const std::vector<CPrintPageManageInfo> wholePages = report_test::PageRecords(report.Context().Pages());
    ASSERT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    const std::size_t wholeBoxes = Boxes();

    const std::filesystem::path installed = platform::ProgramDataFolder("tamsolo") / "figures";
    ASSERT_TRUE(std::filesystem::exists(installed));
    struct Restore {
        ~Restore() { platform::OverrideProgramDataFolder({}); }
    } restore;
    for (const char* removed : {"FigParapetStruct1.wmf", "FigPileAngle.wmf"}) {
        SCOPED_TRACE(removed);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "zw_condition_chapters_figures" / std::filesystem::path(removed).stem();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "figures");
        for (const auto& entry : std::filesystem::directory_iterator(installed))
            if (entry.path().filename() != removed)
                std::filesystem::copy_file(entry.path(), folder / "figures" / entry.path().filename());
        platform::OverrideProgramDataFolder(folder);
        messages.Clear();

        const ChapterRun missing = Run();
        EXPECT_EQ(missing.pages, whole.pages);
        EXPECT_EQ(report_test::PageRecords(report.Context().Pages()), wholePages);
        EXPECT_EQ(Boxes(), wholeBoxes + 1);
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "図ファイル「" + std::string(removed) + "」を表示できません。");
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
}  // namespace abutment_condition_parapet_wall_test

namespace abutment_condition_blocks_test {
namespace {

using abutment_condition_parapet_wall_test::AbutmentConditionParapetWall;
using abutment::DesignConditionsChapter;
using abutment_report_fixtures::Fixture;
namespace icf = abutment_input_chapter_fixtures;

class AbutmentConditionBlocks : public AbutmentConditionParapetWall {
protected:
    // The design conditions paginated alone: the start step of every page, and every page printed.
    std::vector<int> PageSteps() {
        auto& pages = report.Context().Pages();
        pages.SetPrintSetActive(true);
        pages.RemoveAllPages();
        pages.RemoveAllContents();
        pages.m_nChapterCounter = 2;
        EXPECT_TRUE(report.Chapter(1)->Paginate(&surface));
        std::vector<int> steps;
        surface.Clear();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            steps.push_back(record.m_nStartSection);
            EXPECT_TRUE(report.Chapter(1)->PrintPage(surface, record)) << n;
        }
        return steps;
    }
    static bool Has(const std::vector<int>& steps, int step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
};

// The footing block and a direct foundation's stability block each begin a page; a pile foundation
// has no stability block, and the level-2 steps wait for the footing's level-2 results.
TEST_F(AbutmentConditionBlocks, FootingAndStabilityBlocksBeginTheirPages) {
    using C = DesignConditionsChapter;
    Model().SetCalcDone(C::kFootingLevel1Results, 1);
    const DesignConditionsChapter chapter{report.Context()};
    ASSERT_TRUE(chapter.IsStepPrinted(18));
    EXPECT_FALSE(chapter.IsStepPrinted(20));
    EXPECT_FALSE(chapter.IsStepPrinted(19));  // no piles
    const std::vector<int> direct = PageSteps();
    EXPECT_TRUE(Has(direct, 18));
    EXPECT_EQ(Has(direct, 24), chapter.IsStepPrinted(24));
    int footingHeadings = 0;
    for (const auto& call : Texts()) footingHeadings += call.text.find("フーチングの設計") != std::string::npos ? 1 : 0;
    EXPECT_EQ(footingHeadings, 1);

    Rebuild(Fixture::PileOneStep);
    Model().SetCalcDone(C::kFootingLevel1Results | C::kFootingLevel2Results, 1);
    icf::SetEdition(Model(), 4);
    EXPECT_TRUE(chapter.IsStepPrinted(19));
    EXPECT_TRUE(chapter.IsStepPrinted(20));
    EXPECT_FALSE(chapter.IsStepPrinted(24));
    const std::vector<int> piles = PageSteps();
    EXPECT_TRUE(Has(piles, 18));
    EXPECT_FALSE(Has(piles, 24));
    bool level2Data = false;
    for (const auto& call : Texts()) level2Data |= call.text.find("任意死荷重を計算する荷重ケース") != std::string::npos;
    EXPECT_TRUE(level2Data);
}

}  // namespace
}  // namespace abutment_condition_blocks_test
