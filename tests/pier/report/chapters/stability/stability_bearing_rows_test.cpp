// The rows of "4)地盤の許容支持力": the item and text rows (which cells they fill, one set of
// column widths for the whole section, the narrow text row), and the factor rows whose wording
// depends on the data: the size-effect exponents, the stepped-base factor η, the surcharge layers,
// the slope angle of a seismic case, the effective-size symbols of the newest formula and the
// reference ratios C*, q*, B*.

#include "pier/report/chapters/stability/stability_bearing_sections.h"

#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_test_support.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/support/report_bench.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace stability_bearing_rows_test {
namespace {

using report_fixtures::Fixture;
using Call = graphics::RecordingSurface::Call;
using Kind = graphics::RecordingSurface::CallKind;
using report_test::ReportBench;
using Writer = std::function<int(graphics::DrawingSurface*, int)>;

class BearingRowsTest : public testing::Test {
protected:
    void SetUp() override { bench.Open(Fixture::DirectSi4); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    CTarvoSafetyFoundResult& ResultAt(int d, int i) {
        return dynamic_cast<CTarvoSafetyFoundResult&>(*Model().GetSafetyResult(d, i));
    }
    // The texts drawn, after the contract check (measured height = drawn height).
    std::vector<Call> Draw(const Writer& writer, int* height = nullptr) {
        stability_test::DrawnTexts(bench, writer, "bearing rows", height);
        return bench.surface.CallsOf(Kind::DrawText);
    }
    static std::string Joined(const std::vector<Call>& calls) { return stability_test::JoinTexts(calls); }
    static const Call* Find(const std::vector<Call>& calls, const std::string& text) {
        for (const Call& call : calls)
            if (call.text == text) return &call;
        return nullptr;
    }
    static bool Contains(const std::string& all, const std::string& text) { return stability_test::Contains(all, text); }
    static int Count(const std::string& all, const std::string& text) {
        int n = 0;
        for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++n;
        return n;
    }

    ReportBench bench;
};

TEST_F(BearingRowsTest, ItemAndTextRowsFillTheirCellsByWhatIsGiven) {
    pier::StabilityBearingSections rows(bench.context);
    const struct {
        bool textRow;
        const char* symbol;
        const char* value;
        const char* note;
        int unit;
        bool flag;  // item row: "=" asked for; text row: ":" asked for
        bool colon, equals;
        const char* unitText;  // "" none
    } cases[] = {
        {false, "γ", "20.0", "", 12, false, true, false, "(m)"},        // a unit in brackets, no "=" unasked
        {false, "α", "1.300", "(α≦1.3)", -1, true, true, true, ""},     // "=" asked, the note
        {false, "", "0.1250", "", -1, true, false, true, ""},            // no symbol: no colon
        {false, "η", "", "", -1, true, true, false, ""},                 // no value: no "="
        {true, "@RD[N][γ]", "", "", -1, false, false, false, ""},        // text row: the colon unasked
        {true, "ｑ", " 1 + 2", "", -1, true, true, true, ""},            // asked for
        {true, "", " 39.00 kN", "", -1, false, false, true, ""},         // "=" beside every value
        {true, "", "3.000", "", 12, false, false, true, "m"},            // the unit bare
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.textRow << " " << c.symbol << " " << c.value);
        const auto calls = Draw([&](graphics::DrawingSurface* s, int y) {
            return c.textRow ? rows.PrintBearingTextRow(s, y, c.symbol, "説明", c.value, c.note, c.unit, c.flag)
                             : rows.PrintBearingItemRow(s, y, c.symbol, "説明", c.value, c.note, c.unit, c.flag);
        });
        const std::string all = Joined(calls);
        EXPECT_EQ(Contains(all, "|:|"), c.colon) << all;
        EXPECT_EQ(Contains(all, "|=|"), c.equals) << all;
        if (*c.unitText != '\0') { EXPECT_TRUE(Contains(all, std::string("|") + c.unitText + "|")) << all; }
        if (*c.note != '\0') { EXPECT_TRUE(Contains(all, std::string("|") + c.note + "|")) << all; }
    }
}

TEST_F(BearingRowsTest, RowsShareTheirColumnsAndOnlyATextRowWithoutSymbolIsNarrow) {
    pier::StabilityBearingSections rows(bench.context);
    const auto equalsX = [&](const Writer& writer) {
        const auto calls = Draw(writer);
        const Call* sign = Find(calls, "=");
        return sign != nullptr ? sign->points[0].x : -1;
    };
    const int shortRow = equalsX([&](graphics::DrawingSurface* s, int y) {
        return rows.PrintBearingItemRow(s, y, "c", "粘着力", "10.0", {}, -1, true);
    });
    const int longRow = equalsX([&](graphics::DrawingSurface* s, int y) {
        return rows.PrintBearingItemRow(s, y, "@RD[S][c],@RD[S][q],", "支持力係数の寸法効果に関する補正係数", "1.000", {}, -1, true);
    });
    const int textRow = equalsX([&](graphics::DrawingSurface* s, int y) {
        return rows.PrintBearingTextRow(s, y, {}, "ｑ", " 18.0 + 20.0");
    });
    ASSERT_GT(shortRow, 0);
    EXPECT_EQ(shortRow, longRow);  // the description column never follows its text
    EXPECT_GT(textRow, 0);
    EXPECT_LT(textRow, shortRow - bench.Mm(20.0));  // "@RD[P][o]" + 2 mm against about 60 mm

    // An expression (no unit) stands left in the value column, a value with a unit right.
    const auto valueX = [&](int unit) {
        const auto calls = Draw([&](graphics::DrawingSurface* s, int y) {
            return rows.PrintBearingTextRow(s, y, "x", "説明", "1.0", {}, unit, true);
        });
        const Call* value = Find(calls, "1.0");
        return value != nullptr ? value->points[0].x : -1;
    };
    EXPECT_LT(valueX(-1), valueX(12));
    // The texts that only size the columns are never printed.
    const std::string all = Joined(bench.surface.CallsOf(Kind::DrawText));
    EXPECT_FALSE(Contains(all, "せん断") || Contains(all, "斜引張鉄筋") || Contains(all, "88888"));
}

TEST_F(BearingRowsTest, SizeEffectExponentsReadMinusOneThirdUnlessEntered) {
    pier::StabilityBearingSections rows(bench.context);
    CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
    direct.m_dLambda = -0.25;
    direct.m_dNu = -0.2;
    direct.m_dMu = -0.3;
    const struct {
        int entered;
        const char* text;
    } cases[] = {{0, "λ=-1/3 , υ=-1/3 , μ=-1/3 とする。"}, {1, "λ=-0.250 , υ=-0.200 , μ=-0.300 とする。"}};
    for (const auto& c : cases) {
        direct.SetSizeExponentsEntered(c.entered);
        const auto calls = Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintSizeEffectExponentRows(s, y, direct); });
        EXPECT_NE(Find(calls, c.text), nullptr) << Joined(calls);
    }
}

// η of a stepped base. By hand: with h = 1.0 and B = 8.0, m = h / B = 0.1250; ω = 0.9 rad is
// 0.9 × 57.2958 = 51.57°. η adopted × B' against a decides the m rows: 1.0 × 4 > 3, 0.75 × 4 = 3
// (not more), 0.8 × 4 = 3.2 > 3.
TEST_F(BearingRowsTest, SteppedBaseFactorRowsFollowTheStepAndTheLowestWidth) {
    pier::StabilityBearingSections rows(bench.context);
    const int step = Model().GetStepDirection();
    const struct {
        bool stepDirection;
        double a, etaFormula, eta;
        const char* line;  // the η line's description or note
        const char* value; // "" when the line has no value of its own
        bool mRows;
    } cases[] = {
        {false, 6.0, 1.0, 1.0, "η = 1.0000 (基礎底面は平坦)", "", false},  // flat, B' ≦ a
        {false, 3.0, 1.0, 1.0, "η = 1.0000 (基礎底面は平坦)", "", true},   // flat, B' > a
        {true, 5.0, 1.0, 1.0, "(∴B'≦ａ)", "1.0000", false},
        {true, 3.0, 0.7, 0.75, "(η･B'=ａとする)", "0.7500", false},
        {true, 3.0, 0.8, 0.8, "η = 1 - m･cot(ω)", "0.8000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const int d = c.stepDirection ? step : 1 - step;
        pier::CTarvoSafetyBasicInfo& basic = Model().GetSafetyBasicInfo(d);
        basic.m_dB = 8.0;
        basic.m_dStepHeight = 1.0;
        basic.m_dLowestBaseWidth = c.a;
        CTarvoSafetyFoundResult& result = ResultAt(d, 0);
        result.m_checkRecord.m_dBearingWidth = 4.0;
        result.m_checkRecord.m_dEtaFormula = c.etaFormula;
        result.m_checkRecord.m_dEta = c.eta;
        result.m_checkRecord.m_dOmega = 0.9;
        int height = 0;
        const auto calls = Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintSteppedBaseFactorRows(s, y, d, result); },
                                &height);
        const std::string all = Joined(calls);
        EXPECT_TRUE(Contains(all, std::string("|") + c.line + "|")) << all;
        if (*c.value != '\0') { EXPECT_TRUE(Contains(all, std::string("|") + c.value + "|")) << all; }
        EXPECT_EQ(Contains(all, "|m = h / B = 1.000 / 8.000|"), c.mRows) << all;
        EXPECT_EQ(Contains(all, "|0.1250|"), c.mRows);
        EXPECT_TRUE(Contains(all, "|51.57|")) << all;
        EXPECT_EQ(height, (c.mRows ? 6 : 4) * bench.Pitch());
    }
}

TEST_F(BearingRowsTest, SurchargeJoinsItsLayersWithPlusSigns) {
    pier::StabilityBearingSections rows(bench.context);
    CTarvoSafetyFoundResult& result = ResultAt(0, 0);
    DirectCheckRecord& check = result.m_checkRecord;
    check.m_layers = {DirectCheckRecord::SurchargeLayer{0.5, 18.0}, {1.0, 20.0}, {0.5, 10.0}};
    check.m_dQ = 34.0;  // 18 × 0.5 + 20 × 1.0 + 10 × 0.5
    for (int layers : {2, 3}) {
        check.m_nSurchargeLayerCount = layers;
        const auto calls = Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintSurchargeRows(s, y, result, "ｑ"); });
        const std::string all = Joined(calls);
        EXPECT_EQ(Count(all, " + "), layers - 1) << all;
        EXPECT_TRUE(Contains(all, "| 34.00 kN/m|")) << all;
    }
}

TEST_F(BearingRowsTest, SlopeAngleOfASeismicCaseStandsOnTheCorrectedRow) {
    pier::StabilityBearingSections rows(bench.context);
    CTarvoSafetyFoundResult& result = ResultAt(0, 0);
    result.m_caseRecord.m_dSlopeAngle = 30.0;
    const struct {
        bool seismic;
        int correction;
        int rows;
    } cases[] = {{false, 1, 1}, {true, 1, 2}, {true, 0, 1}};
    for (const auto& c : cases) {
        Model().GetSafetyDirectInfo().m_bSlopeAngleCorrection = c.correction;
        int height = 0;
        const auto calls = Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintSlopeAngleRows(s, y, c.seismic, result); },
                                &height);
        EXPECT_EQ(height, c.rows * bench.Pitch());
        const Call* value = Find(calls, "30.00");
        ASSERT_NE(value, nullptr) << Joined(calls);
        // On the second row when corrected: below the first row's symbol.
        const Call* symbol = Find(calls, "β");
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(value->points[0].y > symbol->points[0].y + bench.Pitch() / 2, c.rows == 2);
    }
}

// Before the newest edition B', L' and A' carry a prime; with its road-bridge formula B_e, D_e, A_e.
TEST_F(BearingRowsTest, EffectiveSizeSymbolsOnlyUnderTheNewestFormula) {
    pier::StabilityBearingSections rows(bench.context);
    CTarvoSafetyFoundResult& result = ResultAt(0, 0);
    Model().GetSafetyDirectInfo().m_bCrossEccentricity = 1;
    for (int edition : {3, 4}) {
        g_CodeEdition = edition;
        const bool prime = edition < 4;
        std::string all = Joined(Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintShapeFactorRows(s, y, result, false, true); }));
        EXPECT_EQ(Contains(all, "形状係数 α=1+0.3(B'/L')"), prime) << all;
        EXPECT_EQ(Contains(all, "/D"), !prime) << all;
        all = Joined(Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintBearingWidthRows(s, y, result, true, false); }));
        EXPECT_EQ(Contains(all, "|B' = B - 2･e|"), prime) << all;
        all = Joined(Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintBearingSymbolList(s, y, 0, result, 0, false); }));
        EXPECT_EQ(Contains(all, "|A'|"), prime) << all;
        // The slope methods keep the prime whatever the edition.
        all = Joined(Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintShapeFactorRows(s, y, result, true, false); }));
        EXPECT_TRUE(Contains(all, "形状係数 α=1+0.3(B'/L')")) << all;
    }
}

TEST_F(BearingRowsTest, ReferenceRatiosFixedOrInFull) {
    pier::StabilityBearingSections rows(bench.context);
    CTarvoSafetyFoundResult& result = ResultAt(0, 0);
    const struct {
        int fixed;
        bool full;
        int rows;
        bool markedFixed;
    } cases[] = {{0, false, 4, false}, {1, false, 2, true}, {1, true, 6, false}, {0, true, 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fixed << "/" << c.full);
        Model().GetSafetyDirectInfo().m_nSizeEffectFixed = c.fixed;
        int height = 0;
        const std::string all = Joined(
            Draw([&](graphics::DrawingSurface* s, int y) { return rows.PrintReferenceRatioRows(s, y, result, true, c.full); },
                 &height));
        EXPECT_EQ(height, c.rows * bench.Pitch());
        EXPECT_EQ(Count(all, "|(固定)|"), c.markedFixed ? 2 : 0) << all;
        EXPECT_EQ(Contains(all, "基礎幅の補正の基準値"), !c.markedFixed);
    }
}

}  // namespace
}  // namespace stability_bearing_rows_test
