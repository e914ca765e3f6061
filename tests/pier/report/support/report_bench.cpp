#include "pier/report/support/report_bench.h"

#include "common/report/layout/report_page.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace report_test {

ReportBench::ReportBench() : surface(graphics::MapMode::Text, 600) {
    surface.SetMeasuresFollowFont(true);
    context.Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
}

void ReportBench::Open(report_fixtures::Fixture fixture) {
    ASSERT_TRUE(report_fixtures::Open(fixture, document)) << report_fixtures::FixturePath(fixture);
    StartRun();
}

void ReportBench::StartRun() {
    ASSERT_TRUE(context.Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
    context.Page().Format().Run().documentPath = "/home/sekkei/橋脚/P1橋脚_詳細設計.zwd";
    surface.SetFont(*context.Page().BodyFont());
}

int ReportBench::Pitch() const { return context.Page().Metrics().linePitch; }

int ReportBench::Mm(double mm) const { return context.Page().MmToLogical(mm); }

graphics::Point ReportBench::Start() const { return {Mm(8.0), context.Page().TopOfPage()}; }

namespace {

// The drawn extent of the recorder's calls, in surface y: top and bottom; apart, the bottom of the
// texts in the reduced font of the formula markup (smaller than 0.7 of the body font).
struct Extent {
    int top = 1 << 30;
    int bottom = -(1 << 30);
    int markupBottom = -(1 << 30);
    void Add(int y) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

Extent DrawnExtent(const graphics::RecordingSurface& surface, int bodyFontHeight) {
    Extent extent;
    for (const auto& call : surface.DrawingCalls()) {
        const bool text = call.kind == graphics::RecordingSurface::CallKind::DrawText && !call.points.empty();
        if (text && call.font.height > 0 && call.font.height * 10 < bodyFontHeight * 7) {
            extent.top = std::min(extent.top, call.points.front().y);
            extent.markupBottom = std::max(extent.markupBottom, call.points.front().y + call.font.height);
            continue;
        }
        for (const graphics::Point& point : call.points) extent.Add(point.y);
        if (text) extent.Add(call.points.front().y + call.font.height);
        if (call.kind == graphics::RecordingSurface::CallKind::DrawRectangle ||
            call.kind == graphics::RecordingSurface::CallKind::FillRectangle) {
            extent.Add(call.rect.top);
            extent.Add(call.rect.bottom);
        }
    }
    return extent;
}

}  // namespace

int ExpectWriterContract(ReportBench& bench, const PositionedWriter& writer, YMove move, const std::string& what) {
    SCOPED_TRACE(what);
    const report::ReportPage& page = bench.context.Page();
    const graphics::Point start = bench.Start();
    graphics::Point measured = start;
    const int height = writer(nullptr, measured);
    EXPECT_GE(height, 0);
    EXPECT_EQ(measured.y, start.y) << "measuring moved y";
    EXPECT_EQ(measured.x, start.x);

    bench.surface.Clear();
    graphics::Point drawn = start;
    const int drawnHeight = writer(&bench.surface, drawn);
    EXPECT_EQ(drawnHeight, height) << "drawing takes another height than measuring";
    EXPECT_EQ(drawn.y - start.y, move.byHeight ? height : move.units) << "y moved otherwise";
    EXPECT_EQ(drawn.x, start.x);
    if (height == 0) {
        EXPECT_TRUE(bench.surface.DrawingCalls().empty()) << "drawn without height";
        return drawnHeight == 0 ? 0 : -1;
    }
    const Extent extent = DrawnExtent(bench.surface, page.Metrics().bodyFontHeight);
    EXPECT_FALSE(bench.surface.DrawingCalls().empty()) << "nothing drawn";
    // A raised index of the formula markup stands 0.2 of its reduced font (0.6 T) above its line: in
    // a first row one line pitch high it may reach that far above the table.
    const int raised = page.Metrics().bodyFontHeight * 12 / 100 + 1;
    EXPECT_GE(extent.top, page.PageY(start.y) - raised);
    EXPECT_LE(extent.bottom, page.PageY(start.y + height)) << "drawn below the height";
    // A lowered index (its top 0.85 of its reduced font above the foot of the base font) reaches
    // 0.09 T below a line set at its top one line pitch high ("@RD[σ][sa]" of a markup line).
    const int lowered = page.Metrics().bodyFontHeight * 9 / 100 + 1;
    EXPECT_LE(extent.markupBottom, page.PageY(start.y + height) + lowered) << "an index drawn below the height";
    return height == drawnHeight ? height : -1;
}

int ExpectSectionContract(ReportBench& bench, const SectionWriter& writer, const std::string& what) {
    return ExpectWriterContract(
        bench, [&](graphics::DrawingSurface* s, graphics::Point& p) { return writer(s, p.y); }, YMove::NotAtAll(),
        what);
}

std::vector<std::string> TextsDrawn(ReportBench& bench, const SectionWriter& writer) {
    bench.surface.Clear();
    bench.surface.SetFont(*bench.context.Page().BodyFont());
    writer(&bench.surface, 0);
    std::vector<std::string> texts;
    for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
        texts.push_back(call.text);
    return texts;
}

}  // namespace report_test
