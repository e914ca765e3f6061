// Sections of the abutment's chapter 1 "設計条件": the structure figure under the chapter heading,
// the surcharge soil and backfill, and the arbitrary loads per direction. Printed from the report
// fixtures with input changed through the model's setters as the forms store it.
//
// Worked by hand:
//   structure figure on A4 from the top: c + 3 L + min(300 mm, room below y + c + 3 L), which on
//   a 297 mm sheet is the room, so the section ends exactly at the bottom of the body
//   surcharge, shape 1 (一定勾配), first on page: heading + (6 + 4 + 1) L; shape 2: heading + 7 L;
//   not first: + 2 L; Hd 2.5 "%8.3f" → "2.500"; θ 12.5 "%8.2f" → "12.50"; α 5 → "5.00"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/loads/overload_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/tables/data_tables.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/conditions/condition_sections.h"
#include "abutment/report/chapters/input/load_body_sections.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/report/layout/report_page.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/data_table_fixtures.h"
#include "fixtures/input_chapter_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace abutment_dc_sections_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment_report_fixtures::Fixture;
using DcSection = std::function<int(graphics::DrawingSurface*, int y)>;

class AbutmentConditionSections : public testing::Test {
protected:
    AbutmentConditionSections() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        surface.SetMeasuresFollowFont(true);
        EXPECT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
        abutment_data_table_fixtures::AddLoadCases(Model());
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        EXPECT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    int L() { return Page().Metrics().linePitch; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    int Top() { return Mm(2.0); }
    int Heading() { return Page().PrintSectionTitle(nullptr, 0, 1, 1, "x"); }
    // Measured and drawn at y; both heights must agree.
    int Both(const DcSection& section, int y = -1) {
        if (y < 0) y = Top();
        const int measured = section(nullptr, y);
        surface.Clear();
        surface.SetFont(*Page().BodyFont());
        const int drawn = section(&surface, y);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    bool Drew(std::string_view part) const {
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            if (call.text.find(part) != std::string::npos) return true;
        return false;
    }
    void SetSoil(int shape, int inertia) {
        abutment::SoilOnFootingBlock soil = Model().GetSoilBlock();
        soil.m_nShape = shape;
        soil.m_dHd = 2.5;
        soil.m_dThetaD = 12.5;
        soil.m_nInertia = inertia;
        soil.m_dHdLimit = 1.2;
        soil.m_dAlpha = 5.0;
        Model().SetSoilOnFooting(soil);
    }
    int AddLoad(const char* name, int form, std::array<double, 6> values) {
        CAnyloadInfo load;
        load.m_strName = name;
        load.m_nLoadForm = form;
        load.m_dValues = values;
        Model().AddAnyload(load);
        return static_cast<int>(Model().GetAnyloadCount()) - 1;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    abutment::ConditionSections sections{report.Context()};
};

TEST_F(AbutmentConditionSections, TheStructureFigureFillsTheRoomUpTo300MmInBothPasses) {
    const int title = Page().PrintChapterTitle(nullptr, 0, 1, "設計条件");
    const auto section = [&](graphics::DrawingSurface* s, int y) {
        return sections.PrintStructureDimensionSection(s, y, 1, 1);
    };
    const int height = Both(section);
    const int room = Page().GetRoomBelow(Top() + title + 3 * L());
    ASSERT_LT(room, Mm(300.0)) << "an A4 body is lower than 300 mm";
    EXPECT_EQ(height, title + 3 * L() + room);
    EXPECT_EQ(Top() + height, Page().GetPageHeight()) << "the figure ends at the bottom of the body";
    EXPECT_TRUE(Drew("構造寸法図"));
    EXPECT_TRUE(Drew("(単位:mm)"));
    // Lower down the box shrinks with the room; the returned height keeps c + 3 L.
    const int lower = Both(section, Mm(100.0));
    EXPECT_EQ(lower, title + 3 * L() + Page().GetRoomBelow(Mm(100.0) + title + 3 * L()));
}

TEST_F(AbutmentConditionSections, SurchargeSoilLinesByShapeAndInertia) {
    struct Case {
        int shape, inertia, first;
        int lines;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases{
        {1, 2, 1, 11,
         {"竪壁中心位置での高さ", "ﾌｰﾁﾝｸﾞ下面から 2.500 m", "上載土の勾配", "12.50 度",
          "地震時慣性力はﾌｰﾁﾝｸﾞ最上面から 1.200 m まで考慮する。", "裏込め土の勾配", "5.00 度"}},
        {2, 1, 1, 7, {"ﾌｰﾁﾝｸﾞ上の上載土厚 2.500 m", "地震時慣性力は上載土全てについて考慮する。", "5.00 度"}},
        {2, 0, 0, 9, {"地震時慣性力は考慮しない。", "上載土/裏込め土"}},
    };
    for (const Case& c : cases) {
        SetSoil(c.shape, c.inertia);
        const int height = Both([&](graphics::DrawingSurface* s, int y) {
            return sections.PrintSurchargeSoilSection(s, y, 1, 4, c.first);
        });
        EXPECT_EQ(height, Heading() + c.lines * L()) << c.shape << "/" << c.first;
        for (const std::string& text : c.texts) EXPECT_TRUE(Drew(text)) << text;
        EXPECT_EQ(Drew("竪壁中心位置での高さ"), c.shape == 1);
    }
}

// Row 0 of direction 0 carries the section heading and the direction line with the block; a missing
// load stops the chapter; a direction without loads says so.
TEST_F(AbutmentConditionSections, AnyloadListRowsCarryTheirHeadingsAndBlocks) {
    const int load = AddLoad("鉛直荷重", AnyloadForm::VerticalConcentrated, {100.0, 0, 0, 0.5, 1.0, 0});
    abutment::LoadBodySections blocks{report.Context()};
    const int block = blocks.GetAnyloadBlockHeight();
    const int first = Both([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintAnyloadList(s, y, 1, 9, 0, load, 0, 1);
    });
    EXPECT_EQ(first, Heading() + 2 * L() + block);
    EXPECT_TRUE(Drew("鉛直荷重"));
    EXPECT_TRUE(Drew("[橋軸方向](荷重ｹｰｽ数:"));
    const int none = Both([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintAnyloadList(s, y, 1, 9, 1, -1, 0, 0);
    });
    EXPECT_EQ(none, 4 * L()) << "2 blank lines, the direction line, the note";
    EXPECT_TRUE(Drew("[直角方向]"));
    EXPECT_TRUE(Drew("※任意荷重は設定されていません。"));
    EXPECT_EQ(sections.PrintAnyloadList(nullptr, Top(), 1, 9, 0, load + 5, 1, 1), -1);
}

// A distributed load on the footing that lies wholly outside it in the direction is decided in
// both passes alike: the block keeps its height, shows its name, and the chapter goes on.
TEST_F(AbutmentConditionSections, ALoadWhollyOffTheFootingPrintsItsBlockWithoutFailing) {
    const int load = AddLoad("遠方載荷", AnyloadForm::VerticalOnFooting, {0, 10.0, 10.0, 100.0, 101.0, 0});
    abutment::LoadBodySections blocks{report.Context()};
    ASSERT_FALSE(blocks.IsAnyloadBlockComplete(0, load, 0)) << "the fixture's load lies off the footing";
    ASSERT_TRUE(blocks.IsAnyloadBlockComplete(0, load, 1)) << "the input data shows it as entered";
    const int height = Both([&](graphics::DrawingSurface* s, int y) {
        return sections.PrintAnyloadList(s, y, 1, 9, 0, load, 1, 1);
    });
    EXPECT_EQ(height, blocks.GetAnyloadBlockHeight());
    EXPECT_TRUE(Drew("遠方載荷"));
    EXPECT_FALSE(Drew("X1")) << "no values of a load that acts on nothing here";
}

// The loads per case stand under the direction's list: no heading of their own there, one blank
// line above a later case and two above the first when not first on the page; a missing case
// stops the chapter in both passes.
TEST_F(AbutmentConditionSections, CaseAnyloadListsGapByCaseAndRefuseAMissingCase) {
    int dead = 0;
    ASSERT_GT(abutment::calc::CountCaseAnyloads(Model(), 0, -1, dead, 0), 0) << "direction 0 lists loads";
    ASSERT_GE(Model().GetCalcCases().GetCalcCaseCount(0), 2);
    abutment::LoadCaseTables tables{report.Context()};
    struct Case {
        int caseIndex, first, blankLines;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 0}, {0, 0, 2}, {1, 0, 1}, {1, 1, 0}}) {
        graphics::Point at{Mm(8.0), 0};
        const int table = tables.PrintDesignCaseAnyloadTable(nullptr, at, 0, dead, c.caseIndex, 0,
                                                             sections.CaseAnyloadRows(0, c.caseIndex) - 1);
        ASSERT_GT(table, 0);
        const int height = Both([&](graphics::DrawingSurface* s, int y) {
            return sections.PrintCaseAnyloadList(s, y, 1, 9, 0, c.caseIndex, 0, -1, c.first);
        });
        EXPECT_EQ(height, table + c.blankLines * L()) << c.caseIndex << "/" << c.first;
        EXPECT_FALSE(Drew("任意荷重の割当"));
    }
    const int missing = Model().GetCalcCases().GetCalcCaseCount(0);
    EXPECT_EQ(sections.PrintCaseAnyloadList(nullptr, Top(), 1, 9, 0, missing, 0, -1, 1), -1);
    EXPECT_EQ(sections.PrintCaseAnyloadList(&surface, Top(), 1, 9, 0, missing, 0, -1, 1), -1);
    int start = 0, end = -1, y = Top();
    EXPECT_EQ(sections.FitCaseAnyloadList(0, missing, start, end, y, false, true), -1);
}

// The stability's earth pressure by input method: entered pressures print parts 0 and 1 only; the
// detail switch of chapter 1 adds the diagram (3 + 45 + 3 = 51 mm) to part 1; a step back that
// takes no pressure at the level is 0 in every part.
TEST_F(AbutmentConditionSections, EarthPressurePartsFollowTheMethodAndTheDetailSwitch) {
    const auto part = [&](int p) {
        return Both([&](graphics::DrawingSurface* s, int y) {
            return sections.PrintEarthPressureSection(s, y, 1, 5, p, 3, 1, 0);
        });
    };
    CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(Model(), 3, 1, 1);
    record.m_nInputMethod = 0;
    abutment_input_chapter_fixtures::SetDetailed(Model(), 1, true);
    const int detailed = part(1);
    abutment_input_chapter_fixtures::SetDetailed(Model(), 1, false);
    const int summary = part(1);
    EXPECT_EQ(detailed - summary, Mm(51.0));
    EXPECT_GT(part(0), 0);
    EXPECT_GT(part(2), 0);
    record.m_nInputMethod = 1;
    EXPECT_GT(part(1), 0);
    EXPECT_EQ(part(2), 0);
    EXPECT_EQ(part(3), 0);
    // The fixture's step back takes a pressure at level 1, none at level 2 (no separate level-2 data).
    ASSERT_TRUE(abutment::calc::UsesStepEarthPressure(Model(), 1));
    ASSERT_FALSE(abutment::calc::UsesStepEarthPressure(Model(), 0));
    EXPECT_GT(sections.PrintStepBackEpSection(nullptr, Top(), 1, 6, 0, 3, 1, 0), 0);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(sections.PrintStepBackEpSection(nullptr, Top(), 1, 6, p, 3, 0, 0), 0) << p;
}

// Entered coefficients: the overload loading table only with an entered width, its values worked
// by hand ("%10.3f": L 3.5 → "3.500", X -0.25 → "-0.250"), three lines high.
TEST_F(AbutmentConditionSections, TheOverloadLoadingTableOnlyWithAnEnteredWidth) {
    abutment::calc::GetEarthPressInfo(Model(), 3, 1, 1).m_nInputMethod = 2;
    abutment_input_chapter_fixtures::SetDetailed(Model(), 1, false);
    abutment::COverloadInfo overload;
    Model().GetOverload(overload);
    overload.m_nWidthRule = 0;
    overload.m_dL = 3.5;
    overload.m_dX = -0.25;
    Model().SetOverload(overload);
    const auto part1 = [&](graphics::DrawingSurface* s, int y) {
        return sections.PrintEarthPressureSection(s, y, 1, 5, 1, 3, 1, 1);
    };
    const int wholeWidth = Both(part1);
    EXPECT_FALSE(Drew("地表面載荷荷重ｑ"));
    overload.m_nWidthRule = 1;
    Model().SetOverload(overload);
    const int entered = Both(part1);
    EXPECT_EQ(entered - wholeWidth, 3 * L());
    EXPECT_TRUE(Drew("地表面載荷荷重ｑ"));
    EXPECT_TRUE(Drew("竪壁中心～載荷幅中心距離"));
    EXPECT_TRUE(Drew("3.500"));
    EXPECT_TRUE(Drew("-0.250"));
}

// Chapter 1 of the direct fixture with a sloped surcharge, a point load and a load off the footing,
// as a PDF to be looked at (pdftoppm -png -r 70): only when ZW_REPORT_PDF names a folder.
TEST_F(AbutmentConditionSections, ChapterOneAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    SetSoil(1, 2);
    AddLoad("鉛直荷重", AnyloadForm::VerticalConcentrated, {100.0, 0, 0, 0.5, 1.0, 0});
    AddLoad("遠方載荷", AnyloadForm::VerticalOnFooting, {0, 10.0, 10.0, 100.0, 101.0, 0});
    report.Context().Pages().SetPrintSetActive(true);
    report.Context().Pages().RemoveAllPages();
    report.Context().Pages().m_nChapterCounter = 2;
    ASSERT_TRUE(report.Chapter(1)->Paginate(&surface));
    EXPECT_GT(report_test::WritePagesPdf(report.Context().Page(), Model().GetPrintForm(),
                                         std::string(folder) + "/abutment_design_conditions_direct.pdf",
                                         report_test::PageRecords(report.Context().Pages()), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return report.Chapter(r.m_nChapterIndex)->PrintPage(s, r); }),
              0);
}

}  // namespace
}  // namespace abutment_dc_sections_test
