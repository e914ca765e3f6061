// The sections of the design conditions alone: the structure figure's section, the surcharge soil,
// the pile layout, a member's step earth pressure and the arbitrary loads' case table, drawn on the
// recorder (A4 at 600 dpi, the fixtures' page format). Heights are checked against the lines and
// boxes the section is made of, counted by hand from its layout.

#include "pier/report/chapters/steps/step_chapter_run.h"

#include "common/model/loads/calc_case_base.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/conditions/design_condition_sections.h"

#include <algorithm>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;

class DesignConditionSectionsTest : public testing::Test {
protected:
    void Open(Fixture fixture) {
        run = std::make_unique<StepChapterRun>(fixture);
        sections = std::make_unique<pier::DesignConditionSections>(run->bench.context);
    }
    pier::CTarvoPCalc& Model() { return run->Model(); }
    ReportBench& Bench() { return run->bench; }
    int Top() { return Bench().context.Page().TopOfPage(); }
    int L() { return Bench().Pitch(); }
    int Mm(double mm) { return Bench().Mm(mm); }
    // Draws the writer at y after measuring it; both must agree.
    int Draw(const std::function<int(graphics::DrawingSurface*, int)>& writer, int y) {
        const int measured = writer(nullptr, y);
        Bench().surface.Clear();
        const int drawn = writer(&Bench().surface, y);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    std::vector<graphics::RecordingSurface::Call> TextCalls() { return Bench().surface.CallsOf(Kind::DrawText); }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& call : TextCalls()) texts.push_back(call.text);
        return texts;
    }
    bool Has(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int SectionHeading(const char* title) { return Bench().context.Page().PrintSectionTitle(nullptr, Top(), 1, 4, title); }

    std::unique_ptr<StepChapterRun> run;
    std::unique_ptr<pier::DesignConditionSections> sections;
};

TEST_F(DesignConditionSectionsTest, ASlopedSurchargeWithLimitedInertiaPrintsSixLinesInEightLinesOfRoom) {
    Open(Fixture::DirectSi4);
    CTarvoSoilData soil = Model().GetSoilData();
    soil.m_nShape = 1;  // 一定勾配
    soil.m_dHd = 2.5;
    soil.m_dThetaD = 30.0;
    soil.m_nSeismicInertia = 2;  // 考慮する範囲を制限する
    soil.m_dHdLimit = 1.2;
    Model().SetSoilData(soil);
    const auto writer = [&](bool first) {
        return [&, first](graphics::DrawingSurface* s, int y) {
            return sections->PrintSurchargeConditionSection(s, y, 1, 4, first);
        };
    };
    // heading, a line, two label-value pairs with a blank line between, a blank line, the
    // sentence and the line below it: heading + 8 L; not first on its page 2 L more.
    const int heading = SectionHeading("上載土");
    EXPECT_EQ(Draw(writer(true), Top()), heading + 8 * L());
    EXPECT_EQ(Draw(writer(false), Top()), heading + 10 * L());
    Draw(writer(true), Top());
    const std::vector<std::string> expected{"柱中心位置での高さ", "ﾌｰﾁﾝｸﾞ下面から 2.500 m", "上載土の勾配", "30.00 度",
                                            "地震時慣性力はﾌｰﾁﾝｸﾞ最上面から 1.200 m まで考慮する。"};
    auto texts = Texts();
    texts.erase(texts.begin());  // the heading
    EXPECT_EQ(texts, expected);
    // Labels at 10 mm, values at 15 mm from the body's left edge.
    const auto calls = TextCalls();
    const int left = Bench().context.Page().PageX(0);
    EXPECT_EQ(calls[1].points.front().x - left, Mm(10.0));
    EXPECT_EQ(calls[2].points.front().x - left, Mm(15.0));

    // Soil of constant height: its thickness and the sentence, heading + 4 L.
    soil.m_nShape = 2;
    soil.m_nSeismicInertia = 1;
    Model().SetSoilData(soil);
    EXPECT_EQ(Draw(writer(true), Top()), heading + 4 * L());
    EXPECT_TRUE(Has("ﾌｰﾁﾝｸﾞ上の上載土厚 2.500 m"));
    EXPECT_TRUE(Has("地震時慣性力は上載土全てについて考慮する。"));
}

TEST_F(DesignConditionSectionsTest, ThePileLayoutHeaderComesOnceAndItsFigureTakes83Millimetres) {
    Open(Fixture::PileSi4);
    pier::CTarvoPileArrangement& piles = Model().GetPileArrangement();
    piles.m_strName = "場所打ち杭";
    piles.m_dDiameter = 1.2;
    piles.m_nTotalPileCount = 12;
    const auto layout = [&](int direction) {
        return [&, direction](graphics::DrawingSurface* s, int y) {
            const int rows = Model().GetPileArrangement().GetRowCount(direction);
            return sections->PrintPileLayoutSection(s, y, 1, 1, direction, 0, rows - 1, true);
        };
    };
    run->SetDetail(1, true);
    const int detailed = Draw(layout(0), Top());
    EXPECT_TRUE(Has("杭配置"));
    EXPECT_TRUE(Has("場所打ち杭 φ1200(n=12 本)"));
    EXPECT_TRUE(Has("※杭傾斜角は杭軸から反時計回りに＋をとります。"));
    Draw(layout(1), Top());
    EXPECT_FALSE(Has("杭配置"));
    EXPECT_FALSE(Has("場所打ち杭 φ1200(n=12 本)"));

    run->SetDetail(1, false);
    // Without the figure: its box of 80 mm and 3 mm less; the note on the inclinations stays.
    EXPECT_EQ(Draw(layout(0), Top()), detailed - Mm(83.0));
    EXPECT_TRUE(Has("※杭傾斜角は杭軸から反時計回りに＋をとります。"));
}

TEST_F(DesignConditionSectionsTest, TheEarthPressureFigureTakes48MillimetresAndEnteredPressuresHaveOneBlock) {
    Open(Fixture::DirectSi4);
    constexpr int kStability = 3, kLevel1 = 1;
    CEarthPressInfo& info = *pier::calc::GetStepEarthPressInfo(Model(), kStability, kLevel1);
    ASSERT_EQ(info.m_nInputMethod, 0);
    const auto item = [&](int n) {
        return [&, n](graphics::DrawingSurface* s, int y) {
            return sections->PrintMemberEarthPressureItem(s, y, 1, 4, n, kStability, kLevel1, true);
        };
    };
    run->SetDetail(1, true);
    const int withFigure = Draw(item(1), Top());
    run->SetDetail(1, false);
    EXPECT_EQ(Draw(item(1), Top()), withFigure - Mm(48.0));
    EXPECT_GT(Draw(item(2), Top()), 0);
    // The conditions: the stability data at level 1 under the numbered section.
    Draw(item(0), Top());
    EXPECT_TRUE(Has("1-4 .安定計算用土圧(レベル１地震時)"));

    info.m_nInputMethod = 1;  // 土圧力を入力
    EXPECT_GT(Draw(item(1), Top()), 0);
    EXPECT_EQ(Draw(item(2), Top()), 0);
    EXPECT_EQ(Draw(item(3), Top()), 0);
    EXPECT_EQ(sections->PrintMemberEarthPressureItem(nullptr, Top(), 1, 4, 9, kStability, kLevel1, true), 0);
}

TEST_F(DesignConditionSectionsTest, ADirectionWithoutCardsOpensTheSectionAboveItsFirstCaseTable) {
    Open(Fixture::DirectSi4);
    Model().RemoveAllAnyloads();
    for (int d = 0; d < 2; ++d)
        for (std::size_t i = 0; i < Model().GetCalcCaseCount(d); ++i)
            while (Model().GetCalcCase(d, static_cast<std::ptrdiff_t>(i))->RemoveAssignedAnyload(0)) {
            }
    int group = -1;
    ASSERT_EQ(sections->DirectionCardCount(0, group), 0);
    const int cases = static_cast<int>(Model().GetCalcCaseCount(0));
    Draw([&](graphics::DrawingSurface* s, int y) { return sections->PrintAnyloadCaseItem(s, y, 1, 7, 0, 0, 0, -1, false); },
         Top());
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "1-7 .任意荷重");
    EXPECT_EQ(texts[1], "[橋軸方向](荷重ｹｰｽ数:" + std::to_string(cases) + "ｹｰｽ)");
    // The second case brings neither.
    Draw([&](graphics::DrawingSurface* s, int y) { return sections->PrintAnyloadCaseItem(s, y, 1, 7, 0, 1, 0, -1, false); },
         Top());
    EXPECT_FALSE(Has("1-7 .任意荷重"));
}

TEST_F(DesignConditionSectionsTest, TheStructureFigureFillsTheRoomBelowItsHeading) {
    Open(Fixture::DirectSi4);
    const report::ReportPage& page = Bench().context.Page();
    const int y = Top();
    const int height = Draw([&](graphics::DrawingSurface* s, int at) {
        return sections->PrintStructureFigureSection(s, at, 1, 1);
    }, y);
    // title + L + heading + box, the box running to the foot of the A4 page (its room is below
    // 300 mm): the section fills the page.
    ASSERT_LT(page.GetRoomBelow(y), Mm(300.0));
    EXPECT_EQ(height, page.GetPageHeight() - y);
    EXPECT_TRUE(Has("1-1 .構造寸法図"));
    // "(単位:mm)" ends 2 mm before the right edge of the page body.
    for (const auto& call : TextCalls())
        if (call.text == "(単位:mm)") {
            const int right = call.points.front().x + Bench().surface.GetTextExtent(call.text).width;
            EXPECT_EQ(right, page.PageX(page.GetPageWidth()) - Mm(2.0));
        }
    EXPECT_TRUE(Has("(単位:mm)"));
}

}  // namespace
}  // namespace report_test
