// A formula line of the report at 600 dpi on A4 with 30 mm margins (origin 590, 590): a one-cell
// table without rules, its text top-left with the 0.5 mm pad (11 units).

#include "common/graphics/surface/recording_surface.h"
#include "common/report/layout/report_page.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

// Each test starts from a page already set up for printing and a recorder without calls, so
// whatever a test finds on the recorder comes from its own PrintMarkupLine.
class PrintMarkupLine : public testing::Test {
protected:
    PrintMarkupLine() : surface(graphics::MapMode::Text, 600) {
        // The device page has to be set before the metrics are worked out from it. Its 5 mm strip
        // is 118 units at 600 dpi, and 30 mm less that strip, 708 − 118, gives the origin 590.
        page.SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        EXPECT_TRUE(page.SetupPrintMetrics(surface, CPrintFormInfo{}, nullptr));
        // Drops whatever the setup recorded; the first test expects no calls at all after printing
        // to a null surface.
        surface.Clear();
    }

    platform::RecordingMessageService messages;
    // Holds on to messages, so it must be declared after it: members are destroyed in reverse
    // order, and this one goes first.
    platform::ScopedMessageService installed{messages};
    RecordingSurface surface;
    report::ReportPage page;
};

TEST_F(PrintMarkupLine, DrawsOneLeftTopCellWithoutRules) {
    page.PrintMarkupLine(nullptr, 189, 300, "@RD[B][s]");
    EXPECT_TRUE(surface.Calls().empty());

    page.PrintMarkupLine(&surface, 189, 300, "幅 @RD[B][s]");
    std::vector<std::pair<std::string, graphics::Point>> texts;
    for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.emplace_back(call.text, call.points[0]);
    const int x = 590 + 189 + 11;
    const int y = 590 + 300 + 11;
    // "幅 B" is 14 + 7 + 7 wide; the lowered "s" sits base − trunc(0.85 × trunc(0.6 × 83)) = 83 − 41 lower.
    const std::vector<std::pair<std::string, graphics::Point>> expected{{"幅 B", {x, y}}, {"s", {x + 28, y + 42}}};
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(surface.CallsOf(Kind::DrawLine).empty());
    EXPECT_TRUE(surface.CallsOf(Kind::DrawPolyline).empty());
}

TEST_F(PrintMarkupLine, AnUnknownTagPrintsAsItStands) {
    page.PrintMarkupLine(&surface, 0, 0, "@XY[a][b]");
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "@XY[a][b]");
}

TEST_F(PrintMarkupLine, PlainTextIsOneLeftTopTextWithoutRules) {
    page.PrintMarkupLine(&surface, 0, 0, "荷重状態 (1)");
    const auto texts = surface.CallsOf(Kind::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "荷重状態 (1)");
    // Both coordinates are 601: with offsets 0, 0 only the origin and the pad remain.
    EXPECT_EQ(texts[0].points[0], (graphics::Point{590 + 11, 590 + 11}));
    EXPECT_TRUE(surface.CallsOf(Kind::DrawLine).empty());
    EXPECT_TRUE(surface.CallsOf(Kind::DrawRectangle).empty());
}

}  // namespace
