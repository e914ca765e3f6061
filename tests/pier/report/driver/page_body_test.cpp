// Every chapter of every report fixture and the contents pages, printed in detail on the recorder with texts measured as
// the report's Japanese fonts set them (a full-width character as wide as the font is high): no
// text, line, table rule or figure of a chapter page reaches beyond the page body box. Header,
// footer and page number are switched off, so that whatever is drawn belongs to the body. The column
// base's name ("柱基部") of the column figures shares its line with no other text.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/driver/pier_report_driver.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace page_body_test {
namespace {

using graphics::RecordingSurface;
using Kind = RecordingSurface::CallKind;

struct Bounds {
    double left = 1e18, top = 1e18, right = -1e18, bottom = -1e18;
    void Add(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// The extent of one drawing call on the page; false for calls that draw nothing measurable.
bool BoundsOf(const RecordingSurface::Call& call, Bounds& b) {
    switch (call.kind) {
    case Kind::DrawText: {
        if (call.text.empty() || call.points.empty()) return false;
        RecordingSurface measurer(graphics::MapMode::Text, 600);
        measurer.SetMeasuresFollowFont(true);
        measurer.SetFont(call.font);
        const double w = measurer.MeasureWidth(call.text);
        const double h = measurer.GetTextExtent(call.text).height;
        const double a = call.font.angle * M_PI / 1800.0;
        const double ux = std::cos(a), uy = -std::sin(a);  // along the base line
        const double dx = std::sin(a), dy = std::cos(a);   // down the glyphs
        const double x = call.points[0].x, y = call.points[0].y;
        b.Add(x, y);
        b.Add(x + w * ux, y + w * uy);
        b.Add(x + h * dx, y + h * dy);
        b.Add(x + w * ux + h * dx, y + w * uy + h * dy);
        return true;
    }
    case Kind::DrawLine:
    case Kind::DrawPolyline:
    case Kind::DrawPolygon:
        if (call.points.empty()) return false;
        for (const graphics::Point& p : call.points) b.Add(p.x, p.y);
        return true;
    case Kind::DrawRectangle:
    case Kind::DrawEllipse:
    case Kind::DrawArc:
    case Kind::DrawChord:
    case Kind::FillRectangle:
    case Kind::DrawBitmap:
    case Kind::PlayMetafile:
        b.Add(call.rect.left, call.rect.top);
        b.Add(call.rect.right, call.rect.bottom);
        return true;
    default: return false;
    }
}

// How far two boxes reach into each other (the smaller of the two overlaps; negative: apart).
double Overlap(const Bounds& a, const Bounds& b) {
    return std::min(std::min(a.right, b.right) - std::max(a.left, b.left), std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
}

const char* KindName(Kind kind) {
    switch (kind) {
    case Kind::DrawText: return "text";
    case Kind::DrawLine: return "line";
    case Kind::DrawPolyline: return "polyline";
    case Kind::DrawPolygon: return "polygon";
    case Kind::PlayMetafile: return "figure";
    default: return "shape";
    }
}

class PageBodyTest : public testing::TestWithParam<report_fixtures::Fixture> {
protected:
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::CVelquinDoc document;
};

TEST_P(PageBodyTest, NothingOfAnyChapterReachesBeyondThePageBody) {
    ASSERT_TRUE(report_fixtures::Open(GetParam(), document));
    CPrintFormInfo& format = document.GetModel().GetPrintForm();
    format.m_bCoverPage = 0;
    format.m_bContentsPages = 1;
    format.m_bPageNumbering = 0;
    format.m_strHeaderOdd = format.m_strHeaderEven = format.m_strFooterOdd = format.m_strFooterEven = "";
    ASSERT_TRUE(report_fixtures::SelectWholeReport(document));

    pier::PierReportDriver driver(document);
    driver.SetDocumentNames({"/home/sekkei/P1.zwd", "P1.zwd", "P1橋脚"});
    RecordingSurface surface(graphics::MapMode::Text, 600);
    surface.SetMeasuresFollowFont(true);
    report::PrintJob job;
    const report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    ASSERT_TRUE(driver.CheckPrintPrerequisites());
    ASSERT_TRUE(driver.BeginPrinting(surface, device, job));
    ASSERT_GT(driver.PageCount(), 0);

    const report::ReportPage& page = driver.Context().Page();
    const double slack = 2;  // units: a rule's half width on the box edge
    std::ostringstream faults;
    int count = 0;
    std::set<std::string> seen;  // one line for each kind of fault
    for (job.currentPage = 1; job.currentPage <= driver.PageCount(); ++job.currentPage) {
        surface.Clear();
        ASSERT_TRUE(driver.PrintPage(surface, job)) << "page " << job.currentPage;
        CPrintPageManageInfo record;
        driver.Context().Pages().GetPage(job.currentPage - 1, record);
        const graphics::Rect box = page.PageBox();
        std::vector<Bounds> texts, columnBaseLabels;
        for (const RecordingSurface::Call& call : surface.CallsOf(Kind::DrawText)) {
            Bounds b;
            if (!BoundsOf(call, b)) continue;
            (call.text == "柱基部" ? columnBaseLabels : texts).push_back(b);
        }
        for (const Bounds& label : columnBaseLabels)
            for (const Bounds& other : texts)
                if (Overlap(label, other) > slack) {
                    ++count;
                    faults << "page " << job.currentPage << " (chapter " << record.m_nChapterIndex
                           << ") \"柱基部\" overlaps a text [" << other.left << "," << other.top << "-" << other.right
                           << "," << other.bottom << "]\n";
                }
        for (const RecordingSurface::Call& call : surface.DrawingCalls()) {
            Bounds b;
            if (!BoundsOf(call, b)) continue;
            const double over = std::max({box.left - b.left, b.right - box.right, box.top - b.top, b.bottom - box.bottom});
            if (over <= slack) continue;
            ++count;
            std::ostringstream key;
            key << record.m_nChapterIndex << ' ' << std::lround(page.LogicalToMm(static_cast<int>(over)) * 2);
            if (!seen.insert(key.str()).second || seen.size() > 80) continue;
            faults << "page " << job.currentPage << " (chapter " << record.m_nChapterIndex << ") " << KindName(call.kind)
                       << " \"" << call.text << "\" " << std::round(page.LogicalToMm(static_cast<int>(over)) * 10) / 10
                       << " mm out [" << b.left << "," << b.top << "-" << b.right << "," << b.bottom << "] body ["
                       << box.left << "," << box.top << "-" << box.right << "," << box.bottom << "]\n";
        }
    }
    driver.EndPrinting();
    EXPECT_EQ(count, 0) << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PageBodyTest, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<report_fixtures::Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace page_body_test
