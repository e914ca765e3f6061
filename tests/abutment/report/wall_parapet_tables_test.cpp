// The parapet's arbitrary-load table, the wall's hoop-tie table and the section "帯鉄筋" in its three
// heading forms, over pages in runs of rows. Input is set as the forms store it: the parapet load
// window writes H and y per face; the hoop window writes a range's start, bar, count and spacing.
//
// Worked by hand:
//   parapet table: 3 rows of 1.5 T; SI H 25.06 "%10.1f" → "25.1", 8 → "8.0" (kN); gravitational
//   2.554 "%10.2f" → "2.55" (tf); y 1.25 "%8.3f" → "1.250", 0.75 → "0.750" m
//   hoop table, ranges starting 0, 2.5, 4.75 m: "壁基部～2.500 m", "2.500 m～4.750 m",
//   "4.750 m～橋座"; first run: L ("断面数   : 3 断面") + 4 rows of 1.5 T; rows 1..2: 3 rows, no L;
//   spacing 125 mm "%10.1f" → "125.0", 12.5 cm "%10.2f" → "12.50"; angle 90 → "90.00"
//   section: gap 2 L; form 0: subsection title + L; forms 1 and 2: 2 L, at 8 mm and 1 mm

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/conditions/design_conditions_chapter.h"
#include "abutment/report/chapters/conditions/wall_parapet_tables.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/chapter/chapter_writer.h"
#include "common/report/pages/print_page_manage_info.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/report/layout/report_page.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/input_chapter_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace abutment_wall_parapet_tables_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment::WallParapetTables;
using abutment_report_fixtures::Fixture;
using Writer = std::function<int(graphics::DrawingSurface*)>;

class AbutmentWallParapetTables : public testing::Test {
protected:
    AbutmentWallParapetTables() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        surface.SetMeasuresFollowFont(true);
        EXPECT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        EXPECT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    int L() { return Page().Metrics().linePitch; }
    int Row() { return Page().Metrics().bodyFontHeight * 15 / 10; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    // Measured, then drawn: both heights must agree.
    int Both(const Writer& writer) {
        const int measured = writer(nullptr);
        surface.Clear();
        surface.SetFont(*Page().BodyFont());
        const int drawn = writer(&surface);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    // Where the text was drawn, when it was.
    std::optional<graphics::Point> Text(std::string_view text) const {
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            if (call.text == text) return call.points.at(0);
        return std::nullopt;
    }
    bool Drew(std::string_view fragment) const {
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            if (call.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    // As the hoop window stores a range: start (m), bar, count, spacing (mm or cm).
    void AddRange(double start, const char* bar, int count, double spacing) {
        auto range = std::make_unique<CRcShearStArrInfo>();
        range->m_dStoredValue = start;
        range->m_strBarName = bar;
        range->m_nSets = count;
        range->m_dSpacing = spacing;
        auto& wall = Model().GetWallInfo();
        wall.InsertShearBarRange(std::move(range), static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount()));
    }
    void ThreeRanges(double spacing = 125.0) {
        AddRange(0.0, "D16", 4, spacing);
        AddRange(2.5, "D13", 3, spacing);
        AddRange(4.75, "D13", 2, spacing);
    }
    void ClearRanges() {
        auto& wall = Model().GetWallInfo();
        while (wall.GetShearBarRangeCount() > 0) wall.DeleteShearBarRange(0);
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    WallParapetTables tables{report.Context()};
};

TEST_F(AbutmentWallParapetTables, ParapetLoadTablePrintsEachFaceUnderItsHead) {
    auto& parapet = Model().GetParapetInfo();
    parapet.m_anyloads[0].m_dH = 25.06;
    parapet.m_anyloads[0].m_dY = 1.25;
    parapet.m_anyloads[1].m_dH = 8.0;
    parapet.m_anyloads[1].m_dY = 0.75;
    graphics::Point at{Mm(8.0), Mm(20.0)};
    const int height = Both([&](graphics::DrawingSurface* s) {
        graphics::Point p = at;
        const int h = tables.PrintParapetAnyloadTable(s, p);
        if (s) EXPECT_EQ(p.y, at.y + h);
        return h;
    });
    EXPECT_EQ(height, 3 * Row());
    for (const char* text : {"前面鉄筋計算用", "背面鉄筋計算用", "作用力", "Ｈ", "作用位置", "ｙ", "kN", "m"})
        EXPECT_TRUE(Text(text).has_value()) << text;
    // Each value sits in its face's column and its own row.
    const auto front = Text("前面鉄筋計算用");
    const auto back = Text("背面鉄筋計算用");
    const auto h0 = Text("25.1");
    const auto y0 = Text("1.250");
    const auto h1 = Text("8.0");
    const auto y1 = Text("0.750");
    ASSERT_TRUE(front && back && h0 && y0 && h1 && y1);
    EXPECT_LT(h0->x, back->x);
    EXPECT_LT(y0->x, back->x);
    EXPECT_GT(h1->x, front->x + Mm(5.0));
    EXPECT_GT(y1->x, h0->x);
    EXPECT_LT(h0->y, y0->y);
    EXPECT_EQ(h0->y, h1->y);
}

TEST_F(AbutmentWallParapetTables, ParapetLoadInGravitationalUnitsHasTwoDecimalsInTf) {
    g_UnitSystem = 0;
    Model().GetParapetInfo().m_anyloads[0].m_dH = 2.554;
    graphics::Point at{Mm(8.0), Mm(20.0)};
    Both([&](graphics::DrawingSurface* s) {
        graphics::Point p = at;
        return tables.PrintParapetAnyloadTable(s, p);
    });
    EXPECT_TRUE(Text("2.55").has_value());
    EXPECT_TRUE(Text("tf").has_value());
    EXPECT_FALSE(Text("kN").has_value());
}

TEST_F(AbutmentWallParapetTables, HoopRowsRunFromTheWallBaseToTheBridgeSeat) {
    ClearRanges();
    ThreeRanges();
    const int first = Both([&](graphics::DrawingSurface* s) {
        graphics::Point p{Mm(8.0), Mm(20.0)};
        return tables.PrintHoopBarRowsTable(s, p, 0, -1);
    });
    EXPECT_EQ(first, L() + 4 * Row());
    for (const char* text : {"断面数   : 3 断面", "No.", "配筋範囲", "鉄筋径", "本数", "間隔(mm)", "角度(度)",
                             "壁基部～2.500 m", "2.500 m～4.750 m", "4.750 m～橋座", "D16", "125.0", "90.00"})
        EXPECT_TRUE(Text(text).has_value()) << text;

    // A run that goes on from row 1: no count line, and it starts at its own range's height.
    const int rest = Both([&](graphics::DrawingSurface* s) {
        graphics::Point p{Mm(8.0), Mm(20.0)};
        return tables.PrintHoopBarRowsTable(s, p, 1, -1);
    });
    EXPECT_EQ(rest, 3 * Row());
    EXPECT_FALSE(Drew("断面数"));
    EXPECT_FALSE(Drew("壁基部"));
    EXPECT_TRUE(Text("2.500 m～4.750 m").has_value());
    EXPECT_TRUE(Text("4.750 m～橋座").has_value());
}

TEST_F(AbutmentWallParapetTables, HoopSpacingInCentimetresBeforeSi) {
    g_UnitSystem = 0;
    ClearRanges();
    ThreeRanges(12.5);
    Both([&](graphics::DrawingSurface* s) {
        graphics::Point p{Mm(8.0), Mm(20.0)};
        return tables.PrintHoopBarRowsTable(s, p, 0, -1);
    });
    EXPECT_TRUE(Text("間隔(cm)").has_value());
    EXPECT_TRUE(Text("12.50").has_value());
}

TEST_F(AbutmentWallParapetTables, WallWithoutHoopsSaysSoInOneLineAndTheSectionHasNoRows) {
    ClearRanges();
    const int height = Both([&](graphics::DrawingSurface* s) {
        graphics::Point p{Mm(8.0), Mm(20.0)};
        const int h = tables.PrintHoopBarRowsTable(s, p, 0, -1);
        if (s) EXPECT_EQ(p.y, Mm(20.0) + L());
        return h;
    });
    EXPECT_EQ(height, L());
    EXPECT_TRUE(Text("※帯鉄筋は設定されていません。").has_value());
    int last = 7;
    bool tooSmall = true, error = true;
    EXPECT_EQ(tables.FitHoopBarRows(Mm(20.0), 0, last, tooSmall, error, WallParapetTables::kHoopPlain, false), 0);
    EXPECT_FALSE(tooSmall);
    EXPECT_FALSE(error);
}

TEST_F(AbutmentWallParapetTables, SectionHeadingFormsAndGaps) {
    ClearRanges();
    ThreeRanges();
    const int y = Mm(20.0);
    const int rows = L() + 4 * Row();
    const int title = Page().PrintSubsectionTitle(nullptr, 0, 0, 3, 4, "帯鉄筋");
    struct Case {
        int form;
        bool noGap;
        int first;
        int expected;
        double headX;  // mm; -1 the subsection title, -2 no heading
    };
    const Case cases[] = {
        {WallParapetTables::kHoopSubsection, false, 0, 2 * L() + title + L() + rows, -1.0},
        {WallParapetTables::kHoopPlain, false, 0, 2 * L() + 2 * L() + rows, 8.0},
        {WallParapetTables::kHoopPageEdge, false, 0, 2 * L() + 2 * L() + rows, 1.0},
        {WallParapetTables::kHoopPlain, true, 0, 2 * L() + rows, 8.0},
        {WallParapetTables::kHoopPlain, false, 1, 3 * Row(), -2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << " noGap " << c.noGap << " first " << c.first);
        const int height = Both([&](graphics::DrawingSurface* s) {
            return tables.PrintHoopBarTable(s, y, 0, 3, c.first, -1, c.form, c.noGap);
        });
        EXPECT_EQ(height, c.expected);
        const auto head = Text("帯鉄筋");
        if (c.headX >= 0.0) {
            // The count line stands at the table's 8 mm.
            const auto count = Text("断面数   : 3 断面");
            ASSERT_TRUE(head.has_value() && count.has_value());
            EXPECT_EQ(head->x - count->x, Mm(c.headX) - Mm(8.0));
        } else if (c.headX < -1.5) {
            EXPECT_FALSE(head.has_value());
            EXPECT_FALSE(Drew("帯鉄筋"));
        } else {
            EXPECT_TRUE(Drew("帯鉄筋"));
        }
    }
}

TEST_F(AbutmentWallParapetTables, FitTakesTheRowsThatFitAndFlagsAPageWithRoomForNone) {
    ClearRanges();
    ThreeRanges();
    const int form = WallParapetTables::kHoopPlain;
    const int bottom = Page().GetPageHeight();
    const int head = 4 * L() + L();  // gap, heading, count line
    struct Case {
        int y;
        int first;
        int answer;
        int last;
        bool tooSmall;
    };
    const Case cases[] = {
        {Mm(20.0), 0, 1, 2, false},                      // all three rows
        {bottom - (head + 3 * Row()), 0, 1, 1, false},   // header and two rows
        {bottom - (head + 2 * Row() - 1), 0, 1, 0, true},  // not even one row
        {bottom - 3 * Row(), 1, 1, 2, false},            // a run that goes on: no heading, no gap
        {Mm(20.0), 3, 0, 2, false},                      // nothing left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " first " << c.first);
        int last = -5;
        bool tooSmall = false, error = false;
        EXPECT_EQ(tables.FitHoopBarRows(c.y, c.first, last, tooSmall, error, form, false), c.answer);
        EXPECT_EQ(last, c.last);
        EXPECT_EQ(tooSmall, c.tooSmall);
        EXPECT_FALSE(error);
    }
}


// Chapters 0 and 1 with more ranges than a page holds: every range prints once, on as many pages as
// it takes, the heading and the count line once, and each page prints what pagination measured.
TEST_F(AbutmentWallParapetTables, BothChaptersPrintEveryHoopRangeOnceOverPages) {
    ClearRanges();
    constexpr int kRanges = 60;
    for (int i = 0; i < kRanges; ++i) AddRange(0.25 * i, "D13", 2, 150.0);
    Model().SetCalcDone(abutment::DesignConditionsChapter::kWallResults, 1);
    for (int chapter : {0, 1}) {
        SCOPED_TRACE(chapter);
        auto& pages = report.Context().Pages();
        pages.SetPrintSetActive(true);
        pages.RemoveAllPages();
        pages.RemoveAllContents();
        pages.m_nChapterCounter = chapter + 1;
        ASSERT_TRUE(report.Chapter(chapter)->Paginate(&surface));
        std::vector<std::string> texts;
        int hoopPages = 0;
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            surface.Clear();
            surface.SetFont(*Page().BodyFont());
            ASSERT_TRUE(report.Chapter(chapter)->PrintPage(surface, record));
            bool any = false;
            for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) {
                texts.push_back(call.text);
                any = any || call.text.find(" m～") != std::string::npos;
            }
            hoopPages += any ? 1 : 0;
        }
        EXPECT_GE(hoopPages, 2);
        const auto times = [&](const std::string& text) { return std::count(texts.begin(), texts.end(), text); };
        EXPECT_EQ(times("断面数   : 60 断面"), 1);
        EXPECT_EQ(times("壁基部～0.250 m"), 1);
        EXPECT_EQ(times("14.750 m～橋座"), 1);
        for (int i = 1; i + 1 < kRanges; ++i) {
            char range[64];
            std::snprintf(range, sizeof range, "%.3f m～%.3f m", 0.25 * i, 0.25 * (i + 1));
            EXPECT_EQ(times(range), 1) << range;
        }
        // Chapter 1's heading is the plain line; chapter 0's the numbered subsection.
        const auto headings = std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
            return t.size() >= 9 && t.compare(t.size() - 9, 9, "帯鉄筋") == 0;
        });
        EXPECT_EQ(headings, 1);
    }
}

// "任意荷重" of the parapet in its two forms, detailed and in summary: the heading, the figure box and
// the table, the gap only when not first on the page.
TEST_F(AbutmentWallParapetTables, ParapetLoadSectionFormsShrinkByTheirFigureInSummary) {
    const int table = 3 * Row();
    const int title = Page().PrintSubsectionTitle(nullptr, 0, 0, 7, 8, "任意荷重");
    struct Case {
        bool inputForm, detailed, noGap;
        int expected;
    };
    const Case cases[] = {
        {true, true, false, 2 * L() + title + L() + Mm(33.0) + table },
        {true, false, false, 2 * L() + title + L() + table },
        {true, false, true, title + L() + table },
        {false, true, false, 2 * L() + 2 * L() + Mm(38.0) + table },
        {false, false, true, 2 * L() + table },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inputForm << c.detailed << c.noGap);
        abutment_input_chapter_fixtures::SetDetailed(Model(), 0, c.detailed);
        const int height = Both([&](graphics::DrawingSurface* s) {
            return tables.PrintParapetAnyloadSection(s, Mm(20.0), 0, 7, 8, c.inputForm, c.noGap);
        });
        EXPECT_EQ(height, c.expected);
        EXPECT_EQ(Text("胸壁設計用任意荷重").has_value(), !c.inputForm);
        EXPECT_TRUE(Text("前面鉄筋計算用").has_value());
    }
}

// Chapters 0 and 1 with the parapet's loads and 30 hoop ranges as a PDF, to look at.
TEST_F(AbutmentWallParapetTables, ChaptersWithHoopsAndParapetLoadsAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    ClearRanges();
    for (int i = 0; i < 30; ++i) AddRange(0.25 * i, i < 10 ? "D16" : "D13", 4 - i / 10, 150.0);
    auto& parapet = Model().GetParapetInfo();
    parapet.m_nAnyloads = 1;
    parapet.m_anyloads[0].m_dH = 25.06;
    parapet.m_anyloads[0].m_dY = 1.25;
    parapet.m_anyloads[1].m_dH = 8.0;
    parapet.m_anyloads[1].m_dY = 0.75;
    Model().SetCalcDone(abutment::DesignConditionsChapter::kWallResults | abutment::DesignConditionsChapter::kParapetResults, 1);
    abutment_input_chapter_fixtures::SetDetailed(Model(), 0, true);
    auto& pages = report.Context().Pages();
    pages.SetPrintSetActive(true);
    pages.RemoveAllPages();
    pages.RemoveAllContents();
    for (int chapter : {0, 1}) {
        pages.m_nChapterCounter = chapter + 1;
        ASSERT_TRUE(report.Chapter(chapter)->Paginate(&surface));
    }
    EXPECT_GT(report_test::WritePagesPdf(report.Context().Page(), Model().GetPrintForm(),
                                         std::string(folder) + "/abutment_wall_parapet_tables.pdf",
                                         report_test::PageRecords(pages), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return report.Chapter(r.m_nChapterIndex)->PrintPage(s, r); }),
              2);
}

// The parapet's options: fifteen lines under two titles; the device's installation is an input from
// edition index 3 on only.
TEST_F(AbutmentWallParapetTables, ParapetOptionsShowTheDeviceFromEditionThreeOn) {
    auto& parapet = Model().GetParapetInfo();
    parapet.m_nDevice = 1;
    parapet.m_nDoubleShearAllowable = 1;
    parapet.m_nBufferShape = 1;
    const int titles = Page().PrintSectionTitle(nullptr, 0, 0, 5, "胸壁の設計") +
                       Page().PrintSubsectionTitle(nullptr, 0, 0, 5, 1, "オプション");
    for (int edition : {2, 4}) {
        SCOPED_TRACE(edition);
        abutment_input_chapter_fixtures::SetEdition(Model(), edition);
        for (bool noGap : {false, true}) {
            const int height = Both([&](graphics::DrawingSurface* s) {
                return tables.PrintParapetOptionsSection(s, Mm(20.0), 0, 5, noGap);
            });
            EXPECT_EQ(height, titles + (noGap ? 17 : 19) * L());
        }
        EXPECT_EQ(Text("***************").has_value(), edition < 3);
        EXPECT_EQ(Text("設置する").has_value(), edition >= 3);
        for (const char* text : {"落橋防止構造の設置", "２倍に割増す", "矩形", "設計押抜きせん断力の取扱"})
            EXPECT_TRUE(Text(text).has_value()) << text;
    }
}

// "Ｔ荷重による作用力": Ｔ always; ａ, ｂ only without the approach slab, else "******" with the unit
// kept; Ｗ also with the slab from the edition index 3 on, where the slab's seat takes
// R = Rf + T/(W/2) (the older editions add T itself and star it). Heights: the gap, title + L, the
// figure box in detailed print (38 mm), 4 L.
TEST_F(AbutmentWallParapetTables, TLoadSectionStarsTheLoadedAreaUnderAnApproachSlab) {
    auto& parapet = Model().GetParapetInfo();
    parapet.m_tLoad.m_dT = 100.0;
    parapet.m_tLoad.m_dA = 0.2;
    parapet.m_tLoad.m_dB = 0.5;
    parapet.m_tLoad.m_dW = 2.75;
    const int title = Page().PrintSubsectionTitle(nullptr, 0, 0, 5, 6, "Ｔ荷重による作用力");
    // Edition 3 is the first whose seat takes T/(W/2): the bound itself.
    for (int edition : {2, 3, 4})
    for (int slab : {0, 1}) {
        for (bool detailed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "edition " << edition << " slab " << slab << " detailed " << detailed);
            g_CodeEdition = edition;
            parapet.m_nApproachSlab = slab;
            abutment_input_chapter_fixtures::SetDetailed(Model(), 0, detailed);
            const int height = Both([&](graphics::DrawingSurface* s) {
                return tables.PrintTLoadForceSection(s, Mm(20.0), 0, 5, 6, false);
            });
            EXPECT_EQ(height, 2 * L() + title + L() + (detailed ? Mm(38.0) : 0) + 4 * L());
            EXPECT_TRUE(Text("100.0").has_value());
            EXPECT_TRUE(Text("kN").has_value());
            for (const char* value : {"0.200", "0.500"}) EXPECT_EQ(Text(value).has_value(), slab == 0) << value;
            const bool widthTaken = slab == 0 || edition >= 3;
            EXPECT_EQ(Text("2.750").has_value(), widthTaken) << "W is printed where, and only where, a calculation takes it";
            int stars = 0, metres = 0;
            for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) {
                stars += call.text == "******" ? 1 : 0;
                metres += call.text == "m" ? 1 : 0;
            }
            EXPECT_EQ(stars, slab == 0 ? 0 : widthTaken ? 2 : 3);
            EXPECT_EQ(metres, 3);
        }
    }
}

}  // namespace
}  // namespace abutment_wall_parapet_tables_test
