// Chapters 0 "入力データ" and 1 "設計条件" of the abutment report on the report fixtures
// (fixtures/abutment_report_fixtures.h) with the input of fixtures/input_chapter_fixtures.h and
// fixtures/data_table_fixtures.h: the rows of the surcharge soil, earth-pressure, overload and
// reaction sections against the input they label, the blocks of load cases a page takes, the
// section numbers and subsection counters of the chapters' tables, pages resuming inside a list,
// every section's measured height against its drawn height, and the document unchanged by printing.
//
// Worked by hand:
//   H_d 1.5 m → "1.500 m", θ_d 5° → "5.00 度", α 10° → "10.00 度", H_d' 0.8 m → "0.800 m"
//   overload L 4.5 m, X 0.25 m → "4.500", "0.250"
//   10 cases, room for 8: 0..7 would leave 2 → the block keeps 0..6 and 7..9 go on
//   a figure of chapter 0: 35 mm + 3 mm (FigSoil*, the earth-pressure figures), so summary print
//   is 38 mm shorter

#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/conditions/design_conditions_chapter.h"
#include "abutment/report/chapters/input/input_data_chapter.h"
#include "abutment/report/chapters/input/input_data_sections.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/data_table_fixtures.h"
#include "fixtures/input_chapter_fixtures.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/support/chapter_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace abutment_input_chapters_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment::InputDataSections;
using abutment_report_fixtures::Fixture;
namespace icf = abutment_input_chapter_fixtures;
namespace dtf = abutment_data_table_fixtures;

// What the sections print: tables (cells), lines and figures.
struct InputGrab : report::TableObserver {
    // Holds copies of the cell text, so a test can read a table after the section that printed it
    // has returned. Text uses at(), so a row or column outside the table throws instead of reading
    // past the end.
    struct Grid {
        int rows = 0, columns = 0, x = 0, y = 0;
        std::vector<std::vector<std::string>> text;
        const std::string& Text(int r, int c) const { return text.at(r).at(c); }
    };
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    // Copies every cell while the table is at hand. The outer vector gets one entry per row, so
    // text.size() equals rows even for a table without columns.
    void OnTable(const CPrintTable& table, int x, int y) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), x, y, {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    // Draw calls this before it prints, so the three vectors describe the last drawn section
    // alone.
    void Clear() {
        tables.clear();
        lines.clear();
        figures.clear();
    }
    // The label column of a label table, row by row.
    static std::vector<std::string> Labels(const Grid& grid) {
        // The label is taken from column 0, so the table needs at least one column. The tests find
        // the value of the same row in column 2.
        std::vector<std::string> labels;
        for (int r = 0; r < grid.rows; ++r) labels.push_back(grid.Text(r, 0));
        return labels;
    }
    std::vector<Grid> tables;
    std::vector<std::string> lines;
    std::vector<std::string> figures;
};

using Section = std::function<int(graphics::DrawingSurface*, int y)>;

// Sets up one document, report and recording surface per test. Tests change the model through
// Model(), run a section through Draw, Measure or Both, or a whole chapter through Paginate, and
// then read what was printed from grab.
class AbutmentInputChapters : public testing::Test {
protected:
    // The constructor opens the direct foundation. A fatal failure recorded here keeps GoogleTest
    // from running the test body. Tests that need another foundation call Open again.
    AbutmentInputChapters() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        surface.SetMeasuresFollowFont(true);
        Open(Fixture::DirectOneStep);
    }
    void Open(Fixture fixture) {
        // Replaces the document's content, so changes made to the model before Open are gone and
        // tests set their switches after it. ASSERT leaves Open alone: called from a test body,
        // the rest of that test still runs.
        ASSERT_TRUE(abutment_report_fixtures::Build(fixture, document));
        // Puts load cases and loads on top of the plain fixture. A test that wants the model
        // without them calls Build directly instead of Open.
        dtf::AddLoadCases(Model());
        // A4 paper. It has to be set before Start, which works out the print metrics for this
        // device page. The 600 is the same figure the surface is constructed with.
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        Start(CTamsoloDoc::kOutputPrinting);
        // Connects grab to the fixture's own sections object. A chapter prints apart from it, so a
        // test that reads a chapter's tables has to set the observer on the chapter as well.
        sections.SetObserver(&grab);
    }
    // Brings the page state back to the beginning: output mode, metrics, body font, then empty
    // page and contents lists. The print set is made active before the removals, because they work
    // on the active set; otherwise records of an earlier pagination would stay in the print set.
    void Start(std::int32_t mode) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        surface.SetFont(*Page().BodyFont());
        report.Context().Pages().SetPrintSetActive(true);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    // Line pitch in the surface's units. Expected heights are written as sums of L(), Heading()
    // and Mm(), so they follow the page metrics instead of fixed numbers.
    int L() { return Page().Metrics().linePitch; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    int Top() { return Mm(2.0); }
    // Height of a one-line section title, asked from the page itself with a null surface, which
    // measures without drawing.
    int Heading() { return Page().PrintSectionTitle(nullptr, 0, 1, 1, "x"); }

    // A negative y stands for Top(), since a default argument cannot call a member function. The
    // body font is selected again on each call, so a section does not start with a font another
    // one left behind.
    int Draw(const Section& section, int y = -1) {
        grab.Clear();
        surface.Clear();
        surface.SetFont(*Page().BodyFont());
        return section(&surface, y < 0 ? Top() : y);
    }
    // The null surface makes the section go through its layout without drawing. The default y is
    // the same as in Draw, so the two results can be compared.
    int Measure(const Section& section, int y = -1) { return section(nullptr, y < 0 ? Top() : y); }
    // Measured and drawn alike; the drawn height.
    int Both(const Section& section) {
        // Measuring comes first and Draw clears grab before it prints, so after Both the grab
        // holds the output of the drawing pass alone. The comparison is an EXPECT, so the caller
        // still gets a height to check when the passes differ.
        const int measured = Measure(section);
        const int drawn = Draw(section);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    // The cast is unchecked and relies on the report keeping the input data at index 0 and the
    // design conditions at index 1.
    abutment::InputDataChapter& Chapter0() { return *static_cast<abutment::InputDataChapter*>(report.Chapter(0)); }
    abutment::DesignConditionsChapter& Chapter1() {
        return *static_cast<abutment::DesignConditionsChapter*>(report.Chapter(1));
    }
    // Paginates the chapter alone; its page records.
    std::vector<CPrintPageManageInfo> Paginate(int chapter) {
        Start(CTamsoloDoc::kOutputPrinting);
        // The chapter is paginated without the ones before it, so its number has to be set by
        // hand: index 0 gives chapter 1, index 1 gives chapter 2.
        report.Context().Pages().m_nChapterCounter = chapter + 1;
        EXPECT_TRUE(report.Chapter(chapter)->Paginate(&surface));
        std::vector<CPrintPageManageInfo> records;
        // The records are copied out of the page list, so they stay usable after a later Start
        // empties it.
        for (int n = 0; n < report.Context().Pages().GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            report.Context().Pages().GetPage(n, record);
            records.push_back(record);
        }
        return records;
    }

    // The order of these members matters. The globals scope is built before the constructor body
    // writes g_AbutmentProgram and is destroyed last; the document outlives the report that refers
    // to it, and the report outlives the sections that use its context.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    InputDataSections sections{report.Context()};
    InputGrab grab;
};

// ---- surcharge soil, backfill, water level ----

struct SoilCase {
    // One combination of soil shape and inertia rule. Shape 0 is no soil, 1 a constant slope, 2 a
    // constant height; inertia 0 leaves the seismic force out, 1 takes it in full, 2 limits its
    // range.
    int shape, inertia;
    bool detailed;
    std::vector<std::string> labels;  // the section table's label column
    const char* figure;               // "" when none
    // The test asks whether this is zero or not; the expected height of a printed block is written
    // out with its two rows.
    int seismicRows;                  // rows of the seismic block, 0 when it prints nothing
    const char* seismicFigure;
};

TEST_F(AbutmentInputChapters, SurchargeRowsAndFiguresFollowTheShapeTheInertiaRuleAndTheDetailSwitch) {
    // The labels keep their @RD[..][..] markup, because the grab holds the cell text as stored in
    // the table and not as it appears on paper.
    const std::string shapeRow = "上載土の形状", range = "計算に考慮する範囲", height = "上載土の高さ @RD[Ｈ][d]",
                      slope = "上載土の勾配 @RD[θ][d]", inertia = "地震時慣性力の考慮", limit = "制限高 @RD[Ｈ][d]'",
                      alpha = "裏込め土の勾配 α";
    // Detailed print moves rows out of the section table. With shape 1 and rule 2, summary print
    // has seven rows in one table; detailed print keeps four, the inertia and limit rows go to the
    // seismic block, and α goes to the backfill block. Under rules 0 and 1 the inertia row stays
    // in the table and there is no seismic block. Without soil no inertia row appears at all.
    const SoilCase cases[] = {
        {0, 0, false, {shapeRow, alpha}, "", 0, ""},
        {0, 2, true, {shapeRow}, "", 0, ""},
        {1, 2, false, {shapeRow, range, height, slope, inertia, limit, alpha}, "", 0, ""},
        {1, 2, true, {shapeRow, range, height, slope}, "FigSoil1.wmf", 2, "FigSoilEQ1.wmf"},
        {1, 1, true, {shapeRow, range, height, slope, inertia}, "FigSoil1.wmf", 0, ""},
        {2, 0, true, {shapeRow, height, inertia}, "FigSoil2.wmf", 0, ""},
        {2, 2, true, {shapeRow, height}, "FigSoil2.wmf", 2, "FigSoilEQ2.wmf"},
        {2, 2, false, {shapeRow, height, inertia, limit, alpha}, "", 0, ""},
    };
    for (const SoilCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " rule " << c.inertia << " detailed " << c.detailed);
        // The four numbers are the soil height, its slope, the limit height and the backfill
        // slope, in that order; the value checks below rely on it.
        icf::SetSoil(Model(), c.shape, c.inertia, 1.5, 5.0, 0.8, 10.0);
        icf::SetDetailed(Model(), 0, c.detailed);
        const int rows = static_cast<int>(c.labels.size());
        const bool figure = *c.figure != '\0';
        const int h = Both([&](auto* s, int y) { return sections.PrintSurchargeBackfillSection(s, y, 1, 6, 0); });
        // For shape 1 with rule 2 this is the title plus 10 line pitches in summary print (3 fixed
        // and 7 rows), and the title plus 7 line pitches and 38 mm in detailed print (3 fixed and
        // 4 rows).
        EXPECT_EQ(h, 2 * L() + Heading() + L() + rows * L() + (figure ? Mm(38.0) : 0));
        ASSERT_EQ(grab.tables.size(), 1u);
        EXPECT_EQ(InputGrab::Labels(grab.tables[0]), c.labels);
        EXPECT_EQ(grab.figures, figure ? std::vector<std::string>{c.figure} : std::vector<std::string>{});
        const InputGrab::Grid table = grab.tables[0];
        // Values are checked by label and not by row index, because the same label stands in
        // different rows: α is row 1 without soil, row 4 for a constant height and row 6 for a
        // constant slope.
        for (int r = 0; r < rows; ++r) {
            const std::string& label = c.labels[static_cast<std::size_t>(r)];
            const std::string& value = table.Text(r, 2);
            if (label == shapeRow) EXPECT_EQ(value, c.shape == 0 ? "上載土なし" : c.shape == 1 ? "一定勾配" : "一定高さ");
            if (label == height) EXPECT_EQ(value, "1.500 m");
            if (label == slope) EXPECT_EQ(value, "5.00 度");
            if (label == limit) EXPECT_EQ(value, "0.800 m");
            if (label == alpha) EXPECT_EQ(value, "10.00 度");
            if (label == inertia)
                EXPECT_EQ(value, c.inertia == 0 ? "考慮しない" : c.inertia == 1 ? "全て考慮する" : "考慮する範囲を制限する");
        }

        // A block that does not apply returns height 0 in both passes, so a caller can add it
        // without a condition. When it prints, it takes one line, two rows and the figure: 3 line
        // pitches and 38 mm.
        const int seismic = Both([&](auto* s, int y) { return sections.PrintSurchargeSeismicBlock(s, y, 0); });
        EXPECT_EQ(seismic, c.seismicRows == 0 ? 0 : L() + 2 * L() + Mm(38.0));
        if (c.seismicRows > 0) {
            ASSERT_EQ(grab.tables.size(), 1u);
            EXPECT_EQ(InputGrab::Labels(grab.tables[0]), (std::vector<std::string>{inertia, limit}));
            EXPECT_EQ(grab.tables[0].Text(1, 2), "0.800 m");
            EXPECT_EQ(grab.figures, std::vector<std::string>{c.seismicFigure});
        }

        // The backfill block stands alone in detailed print, whatever the shape.
        const int backfill = Both([&](auto* s, int y) { return sections.PrintBackfillSlopeBlock(s, y, 1); });
        EXPECT_EQ(backfill, c.detailed ? L() + Mm(28.0) : 0);
        if (c.detailed) EXPECT_EQ(grab.figures, std::vector<std::string>{"FigBackSoilAngle.wmf"});
    }
}

TEST_F(AbutmentInputChapters, TheWaterLevelFigureAddsTwentyEightMillimetresInDetailedPrintOnly) {
    icf::SetDetailed(Model(), 0, false);
    const auto water = [&](auto* s, int y) { return sections.PrintWaterLevelSection(s, y, 1, 7, 1); };
    // The summary height serves as the baseline, so the test holds the difference between the two
    // modes and does not fix how many rows the section has.
    const int summary = Both(water);
    EXPECT_TRUE(grab.figures.empty());
    icf::SetDetailed(Model(), 0, true);
    EXPECT_EQ(Both(water), summary + Mm(28.0));
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigWaterLevel.wmf"});
}

// ---- earth-pressure records ----

TEST_F(AbutmentInputChapters, AStepBackRecordPrintsNothingAtALevelWhereTheStepTakesNoPressure) {
    // Without separate level-2 records the step back takes no level-2 pressure.
    ASSERT_FALSE(abutment::calc::UsesStepEarthPressure(Model(), 0));
    // The level index counts against its name: 0 is level 2 and 1 is the ordinary level. The print
    // calls below take it after the use, followed by the back, where 0 is the step's back and 1
    // the abutment's own.
    ASSERT_TRUE(abutment::calc::UsesStepEarthPressure(Model(), 1));
    for (int part = 0; part < InputDataSections::kEarthPressureParts; ++part) {
        EXPECT_EQ(Measure([&](auto* s, int y) { return sections.PrintInputEarthPressureSection(s, y, 1, 10, 2, part, 3, 0, 0, 0); }), 0);
        EXPECT_EQ(Draw([&](auto* s, int y) { return sections.PrintInputEarthPressureSection(s, y, 1, 10, 2, part, 3, 0, 0, 0); }), 0);
    }
    // The same back at level index 1 does print its heading part, so the zeros above come from the
    // level and not from the step back as such.
    EXPECT_GT(Measure([&](auto* s, int y) { return sections.PrintInputEarthPressureSection(s, y, 1, 11, 1, 0, 3, 1, 0, 0); }), 0);
}

TEST_F(AbutmentInputChapters, EnteredPressuresPrintTheirTableWithStarredWaterRowsInTheInputDataAndTwoRowsInTheConditions) {
    // Switches the record to entered pressures. The calculated figure and tables then give way to
    // the input figure and its tables in part 1.
    dtf::EnterBackPressures(Model());
    icf::SetDetailed(Model(), 0, true);
    const auto part = [&](int p) {
        return [this, p](auto* s, int y) { return sections.PrintInputEarthPressureSection(s, y, 1, 9, 1, p, 3, 1, 1, 0); };
    };
    const int heading = Both(part(0));
    // Three line pitches and the title, then four rows. The rows that do not apply to entered
    // pressures stay in the table with stars as their value, so the row count holds.
    EXPECT_EQ(heading, 2 * L() + Heading() + L() + 4 * L());
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].Text(0, 0), "常時土圧の水位による影響");
    EXPECT_EQ(grab.tables[0].Text(0, 2), "****************");
    EXPECT_EQ(grab.tables[0].Text(1, 2), "****************");
    EXPECT_EQ(grab.tables[0].Text(3, 2), "土圧力を入力する");

    // Part 1 holds a figure and at least one table, so it has to be taller than the 38 mm of the
    // figure alone.
    EXPECT_GT(Both(part(1)), Mm(38.0));
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigSafetyEarthPressInput.wmf"});
    EXPECT_FALSE(grab.tables.empty());
    // Parts 2 and 3 have nothing to print for entered pressures and return 0, so stepping through
    // all the parts leaves no gap on the page.
    EXPECT_EQ(Both(part(2)), 0);
    EXPECT_EQ(Both(part(3)), 0);

    // The design conditions leave the rows that do not apply out.
    const CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(Model(), 3, 1, 1);
    const int conditions = Both([&](auto* s, int y) {
        return sections.PrintEarthPressureHeading(s, y, 2, 5, 1, 3, 1, record, 1, 0, 1);
    });
    // The two water rows that chapter 0 prints with stars are gone here: two rows instead of four,
    // and no two extra lines above the title.
    EXPECT_EQ(conditions, Heading() + L() + 2 * L());
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(InputGrab::Labels(grab.tables[0]), (std::vector<std::string>{"土圧の考慮方法", "土圧の計算方法"}));
}

TEST_F(AbutmentInputChapters, TheLevelTwoStabilityHeadingOfTheConditionsIsAPlainLineOverThreeRows) {
    const CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(Model(), 3, 1, 0);
    // A precondition: the three rows expected below, the water row among them, belong to input
    // method 0. In the test before, entered pressures left that row out.
    ASSERT_EQ(record.m_nInputMethod, 0);
    const int h = Both([&](auto* s, int y) { return sections.PrintEarthPressureHeading(s, y, 2, 20, 3, 3, 0, record, 1, 0, 0); });
    // Seven line pitches in all and no Heading(): this title is printed as a plain line, which is
    // why it shows up in grab.lines.
    EXPECT_EQ(h, 2 * L() + L() + L() + 3 * L());
    EXPECT_EQ(grab.lines, std::vector<std::string>{"安定計算用橋台背面土圧(レベル２地震動)"});
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(InputGrab::Labels(grab.tables[0]),
              (std::vector<std::string>{"地震時土圧の水位による影響", "土圧の考慮方法", "土圧の計算方法"}));
}

TEST_F(AbutmentInputChapters, SummaryPrintLeavesTheEarthPressureFiguresOutAndIsThirtyEightMillimetresShorter) {
    struct FigureCase {
        int use, level, back;
        const char* figure;
    };
    // The numbers are use, level and back, in the order the print call takes them. The three cases
    // cover the abutment's back and the step's back for use 3, and the abutment's back for use 1.
    const FigureCase cases[] = {{3, 1, 1, "FigAbutEpA2.wmf"}, {3, 1, 0, "FigTarvoEp.wmf"},
                                {1, 1, 1, "FigWallEarthPressDetail.wmf"}};
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.figure);
        const auto part1 = [&](auto* s, int y) {
            return sections.PrintInputEarthPressureSection(s, y, 1, 9, 1, 1, c.use, c.level, c.back, 0);
        };
        // The second argument picks the chapter whose switch is set: 0 for the input data, 1 for
        // the design conditions.
        icf::SetDetailed(Model(), 0, true);
        const int detailed = Both(part1);
        EXPECT_EQ(grab.figures, std::vector<std::string>{c.figure});
        icf::SetDetailed(Model(), 0, false);
        // The whole height of the figure falls away and no blank line takes its place, unlike in
        // the superstructure reactions, where one does.
        EXPECT_EQ(Both(part1), detailed - Mm(38.0));
        EXPECT_TRUE(grab.figures.empty());
    }
}

TEST_F(AbutmentInputChapters, TheStepBackOnTheAbutmentsBackShowsStarsForItsRuleAndPrintingLeavesTheDocumentAsSaved) {
    // Stars for the rule are expected when the step lies on the abutment's own back, so the
    // fixture has to be of that kind.
    ASSERT_TRUE(Model().IsStepOnBackSide());
    // The step back's own rule differs from the abutment back's; printing must not copy it over.
    Model().GetEarthPressRecord(1)->m_nActivePassiveRule = 1;
    Model().GetEarthPressRecord(0)->m_nActivePassiveRule = 0;
    // The flag is cleared and the bytes are taken after the rules are set, so that whatever
    // differs later was caused by printing.
    document.SetModifiedFlag(false);
    const std::vector<std::uint8_t> before = abutment_report_fixtures::SavedBytes(document);

    // The last argument is 1 here, unlike in the other calls of this section, and the rule's row
    // shows stars although the step's record holds a rule of its own.
    Draw([&](auto* s, int y) { return sections.PrintInputEarthPressureSection(s, y, 1, 10, 1, 0, 3, 1, 0, 1); });
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].Text(2, 0), "土圧の考慮方法");
    EXPECT_EQ(grab.tables[0].Text(2, 2), "****************");

    // The heading alone is not enough: pagination and printing of the whole chapter also go
    // through the records, so both are run before the document is compared.
    const std::vector<CPrintPageManageInfo> pages = Paginate(0);
    for (const CPrintPageManageInfo& record : pages) EXPECT_TRUE(report.Chapter(0)->PrintPage(surface, record));
    EXPECT_EQ(Model().GetEarthPressRecord(1)->m_nActivePassiveRule, 1);
    // Comparing the saved bytes catches a change in any saved field, also one that was made
    // without setting the modified flag.
    EXPECT_EQ(abutment_report_fixtures::SavedBytes(document), before);
    EXPECT_FALSE(document.IsModified());
}

// ---- overload, load cases, superstructure reactions ----

TEST_F(AbutmentInputChapters, TheOverloadTableHasThreeRowsOrFiveWithTheEnteredWidth) {
    icf::SetDetailed(Model(), 0, false);
    const auto overload = [&](auto* s, int y) { return sections.PrintOverloadSection(s, y, 1, 12, 1); };
    // Mode 0 is the full width of the wall. The 4.5 and 0.25 are given all the same, which shows
    // that the mode decides about the two extra rows and not the values.
    icf::SetOverloadWidth(Model(), 0, 4.5, 0.25);
    const int narrow = Both(overload);
    // At least one and not exactly one, because the section may print further tables below. The
    // rows checked here are those of the first.
    ASSERT_GE(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].rows, 3);
    EXPECT_EQ(grab.tables[0].Text(2, 2), "竪壁全幅");

    icf::SetOverloadWidth(Model(), 1, 4.5, 0.25);
    EXPECT_EQ(Both(overload), narrow + 2 * L());
    ASSERT_GE(grab.tables.size(), 1u);
    const InputGrab::Grid& t = grab.tables[0];
    ASSERT_EQ(t.rows, 5);
    EXPECT_EQ(t.Text(2, 2), "入力する");
    // The entered values follow the three general rows as rows 3 and 4, split into name, symbol,
    // equals sign, value and unit.
    const char* expected[2][7] = {{"", "", "橋軸直角方向載荷幅", "Ｌ", "=", "4.500", "m"},
                                  {"", "", "載荷幅中心位置", "Ｘ", "=", "0.250", "m"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(t.Text(3 + r, c), expected[r][c]) << r << "," << c;

    icf::SetDetailed(Model(), 0, true);
    // Measured from the three-row summary height: two rows for the entered width and 33 mm for the
    // figure, which is less than the 38 mm of the soil figures.
    EXPECT_EQ(Both(overload), narrow + 2 * L() + Mm(33.0));
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigAbutOverload.wmf"});
}

TEST_F(AbutmentInputChapters, ABlockOfLoadCasesLeavesAtLeastThreeForTheNextPage) {
    // The second argument is the direction and the third the number of cases. The fitting calls
    // below ask for the same direction.
    icf::AddCases(Model(), 1, 10);
    // Height of the block with cases a to b, both included and counted from 0, so height(0, 7) is
    // a block of eight cases.
    const auto height = [&](int a, int b) { return sections.PrintLoadCaseSection(nullptr, 0, 1, 13, 1, a, b, 1); };
    // Room for cases 0..7 but not 0..8.
    const int y = Page().GetPageHeight() - height(0, 7);
    // Guards the setup: the start was placed so that cases 0..7 fill the rest of the page, and a
    // ninth case must not fit.
    ASSERT_LT(Page().GetRoomBelow(y), height(0, 8));
    int first = 0, last = -1, at = y;
    // A last of -1 asks for the list up to its end. The result 0 goes with the fifth argument
    // being false; the call still reports in last where the block ends.
    EXPECT_EQ(sections.FitLoadCaseRows(1, first, last, at, false, true), 0);
    EXPECT_EQ(last, 6);
    // The call changes first, last and at through references, so all three are reset before the
    // second run.
    first = 0, last = -1, at = y;
    EXPECT_EQ(sections.FitLoadCaseRows(1, first, last, at, true, true), 1);
    // With the fifth argument true the call moves on: first names the case the next page begins
    // with, and at stands below the block of cases 0..6.
    EXPECT_EQ(first, 7);
    EXPECT_EQ(at, y + height(0, 6));
    // The block drawn holds the cases the probe chose.
    Draw([&](auto* s, int yy) { return sections.PrintLoadCaseSection(s, yy, 1, 13, 1, 0, 6, 1); }, y);
    ASSERT_EQ(grab.tables.size(), 1u);
    // One header row and seven cases. The last row holds case index 6, whose name counts from 1.
    EXPECT_EQ(grab.tables[0].rows, 8);
    EXPECT_EQ(grab.tables[0].Text(7, 1), "ケース7");
}

TEST_F(AbutmentInputChapters, SuperstructureReactionsAcrossWithPositionsShowTheirFigureAndPositionLines) {
    icf::SetDetailed(Model(), 0, true);
    // Selects input by V-X-H-Y with positions X 0.3 and Y 1.2, which come back below as "0.300"
    // and "1.200".
    icf::SetSuperloadInput(Model(), 1, 1, 0.3, 1.2);
    // The parameter tells the section for which chapter it prints: 1 for the input data, 0 for the
    // design conditions.
    const auto across = [&](int inputChapter) {
        return [this, inputChapter](auto* s, int y) {
            return sections.PrintSuperstructureReactionSection(s, y, 1, 14, 1, 0, -1, inputChapter, 0);
        };
    };
    const int h = Both(across(1));
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigSuperload4.wmf"});
    // The model has no reaction cases in this direction, hence the count 0. The input method and
    // the positions are printed even for an empty list.
    EXPECT_EQ(grab.lines.at(0), "[直角方向](全0ｹｰｽ)");
    ASSERT_GE(grab.tables.size(), 2u);
    EXPECT_EQ(grab.tables[0].Text(0, 0), "入力方法");
    EXPECT_EQ(grab.tables[0].Text(0, 2), "V-X-H-Yを入力");
    EXPECT_EQ(grab.tables[1].Text(0, 0), "作用位置 Ｘ");
    EXPECT_EQ(grab.tables[1].Text(0, 2), "0.300");
    EXPECT_EQ(grab.tables[1].Text(1, 2), "1.200");
    // The design conditions draw the model's figure and leave the input method out.
    icf::SetDetailed(Model(), 1, true);
    // One line pitch less for the input method row. The heights agree otherwise, so the figure
    // drawn from the model takes the same room as the figure file it replaces.
    EXPECT_EQ(Both(across(0)), h - L());
    EXPECT_EQ(grab.figures, std::vector<std::string>{"上部工反力の図(直角方向)"});
    // Summary print with V-H-M: a blank line in place of the figure.
    icf::SetDetailed(Model(), 0, false);
    icf::SetSuperloadInput(Model(), 0, 0, 0.0, 0.0);
    const auto along = [&](auto* s, int y) { return sections.PrintSuperstructureReactionSection(s, y, 1, 14, 0, 0, -1, 1, 1); };
    const int summary = Both(along);
    EXPECT_TRUE(grab.figures.empty());
    icf::SetDetailed(Model(), 0, true);
    // The figure's 33 mm replace the blank line of summary print, so one line pitch is taken off
    // before they are added.
    EXPECT_EQ(Both(along), summary - L() + Mm(33.0));
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigSuperload1.wmf"});
}

// ---- the chapters ----

// Every section of both chapters measures what it draws, on every fixture, in both print modes.
TEST_F(AbutmentInputChapters, EverySectionMeasuresWhatItDraws) {
    for (const Fixture fixture : abutment_report_fixtures::kAllFixtures)
        for (const bool detailed : {false, true})
            for (const int edition : {2, 4}) {
                SCOPED_TRACE(testing::Message() << abutment_report_fixtures::FixtureName(fixture) << " detailed "
                                                << detailed << " edition " << edition);
                // The document is built anew for each combination, so nothing set for one edition
                // or print mode carries over to the next.
                Open(fixture);
                icf::SetSoil(Model(), 1, 2, 1.5, 5.0, 0.8, 10.0);
                icf::SetOverloadWidth(Model(), 1, 4.5, 0.25);
                icf::SetEdition(Model(), edition);
                icf::SetDetailed(Model(), 0, detailed);
                icf::SetDetailed(Model(), 1, detailed);
                // Sections are collected first and run below. The lambdas refer to the fixture, so
                // they see the model as it is when they are called.
                std::vector<Section> all = {
                    [&](auto* s, int y) { return sections.PrintSurchargeBackfillSection(s, y, 1, 6, 0); },
                    [&](auto* s, int y) { return sections.PrintSurchargeSeismicBlock(s, y, 0); },
                    [&](auto* s, int y) { return sections.PrintBackfillSlopeBlock(s, y, 0); },
                    [&](auto* s, int y) { return sections.PrintWaterLevelSection(s, y, 1, 7, 0); },
                    [&](auto* s, int y) { return sections.PrintOverloadSection(s, y, 1, 8, 0); },
                };
                for (int d = 0; d < 2; ++d) {
                    // The direction is captured by value, because the loop variable is gone when
                    // the lambda runs. The range 0 to -1 stands for the whole list.
                    all.push_back([&, d](auto* s, int y) { return sections.PrintLoadCaseSection(s, y, 1, 9, d, 0, -1, 0); });
                    for (int input = 0; input < 2; ++input)
                        all.push_back([&, d, input](auto* s, int y) {
                            return sections.PrintSuperstructureReactionSection(s, y, 1, 10, d, 0, -1, input, 0);
                        });
                }
                // 2 uses, 2 levels, 2 backs and 4 parts give 32 sections, among them ones that
                // print nothing under the current settings.
                for (int use : {1, 3})
                    for (int level = 0; level < 2; ++level)
                        for (int back = 0; back < 2; ++back)
                            for (int part = 0; part < 4; ++part)
                                all.push_back([&, use, level, back, part](auto* s, int y) {
                                    return sections.PrintInputEarthPressureSection(s, y, 1, 11, 2, part, use, level, back, 0);
                                });
                for (std::size_t k = 0; k < all.size(); ++k) {
                    // The trace shows the index: 0..4 are the fixed sections, 5..10 the load cases
                    // and reactions by direction, and from 11 on it is 11 + 16 (for use 3) + 8 ×
                    // level + 4 × back + part. Index 30 is 19 past 11, so use 3, level 0, back 0,
                    // part 3.
                    SCOPED_TRACE(k);
                    // Both passes start at the same 40 mm, as a section's height could depend on
                    // where it begins. Zero is allowed, since a section that does not apply takes
                    // no room.
                    const int measured = Measure(all[k], Mm(40.0));
                    EXPECT_GE(measured, 0);
                    EXPECT_EQ(Draw(all[k], Mm(40.0)), measured);
                }
                // Both chapters paginate and print every page they planned.
                for (int chapter = 0; chapter < 2; ++chapter) {
                    // Paginate resets the page lists, so the records printed below belong to this
                    // chapter alone.
                    const std::vector<CPrintPageManageInfo> pages = Paginate(chapter);
                    EXPECT_FALSE(pages.empty());
                    for (const CPrintPageManageInfo& record : pages)
                        EXPECT_TRUE(report.Chapter(chapter)->PrintPage(surface, record));
                }
            }
}

// Expected numbers of one step. A sub of -1 means that the subsection is not looked at.
struct NumberCase {
    int step;
    int heading;  // -1: the step is left out
    int sub;
};

// The subsection is compared when both expected numbers are 0 or more. For a left-out step such as
// {22, -1, 0} the 0 is therefore ignored. The chapter has to be paginated beforehand, as the
// callers do.
void ExpectNumbers(const report::StepChapter& chapter, const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        const std::pair<int, int> n = chapter.StepNumbers(c.step);
        EXPECT_EQ(n.first, c.heading) << "step " << c.step;
        if (c.heading >= 0 && c.sub >= 0) EXPECT_EQ(n.second, c.sub) << "step " << c.step;
    }
}

TEST_F(AbutmentInputChapters, TheInputDataChapterNumbersItsSectionsByTheFoundationTheEditionAndTheSwitches) {
    // Direct foundation: the step back (10) takes a number of its own; 16 "躯体の構造寸法" is 14;
    // the parapet 15 with subsections from 1; no pile block; the stability 18; quantities and cost 19, 20.
    Paginate(0);
    // Steps can share a number: 5, 6 and 7 make up section 6. Left-out steps use up no subsection,
    // so with 22 and 23 missing, step 24 follows 15.3 as 15.4.
    ExpectNumbers(Chapter0(), {{0, 1, -1}, {5, 6, -1}, {6, 6, -1}, {7, 6, -1}, {8, 7, -1}, {9, 8, -1}, {10, 9, -1},
                               {11, 10, -1}, {12, 11, -1}, {13, 12, -1}, {14, 13, -1}, {15, 13, -1}, {16, 14, -1},
                               {18, 14, -1}, {19, 15, 1}, {20, 15, 2}, {21, 15, 3}, {22, -1, 0}, {23, -1, 0},
                               {24, 15, 4}, {25, -1, 0}, {26, -1, 0}, {27, 16, 1}, {29, 16, 3}, {30, 16, 4},
                               {31, 17, 1}, {32, 17, 2}, {33, -1, 0}, {39, -1, 0}, {40, 18, -1}, {43, 18, -1},
                               {44, 19, -1}, {45, 20, -1}});

    // Piles at edition index 2: neither the level-2 nor the stability block; an approach slab
    // brings its two subsections in before the T load.
    Open(Fixture::PileOneStep);
    icf::SetEdition(Model(), 2);
    // Set after Open, which rebuilds the model, and before Paginate, after which the numbers are
    // read.
    Model().GetParapetInfo().m_nApproachSlab = 1;
    Paginate(0);
    // Steps 22 and 23 now take 15.4 and 15.5, which moves step 24 from 15.4 to 15.6. With the
    // blocks of steps 35 to 40 left out, step 44 follows section 17 directly as 18.
    ExpectNumbers(Chapter0(), {{22, 15, 4}, {23, 15, 5}, {24, 15, 6}, {25, -1, 0}, {33, 17, 3}, {34, 17, 4},
                               {35, -1, 0}, {39, -1, 0}, {40, -1, 0}, {44, 18, -1}, {45, 19, -1}});

    // Piles at edition index 4 with separate level-2 earth-pressure data: the level-2 block takes the
    // number after the footing; the device's subsection comes in.
    Open(Fixture::PileOneStep);
    icf::SetEdition(Model(), 4);
    Model().GetParapetInfo().m_nDevice = 1;
    // Without this option the level-2 block would not appear on its own; it is what steps 35 to 39
    // depend on here together with the edition.
    Model().GetFootingOptionRecord().Set(abutment::kFootLevel2EarthPressure, abutment::calc::kSeparateLevel2EarthPress);
    Paginate(0);
    // Whether the step back takes level-2 pressure is asked from the calculation and not assumed.
    // If it does, step 38 is 18.4 and step 39 is 18.5; if not, step 38 is left out and step 39
    // moves up to 18.4.
    const bool stepLevel2 = abutment::calc::UsesStepEarthPressure(Model(), 0);
    ExpectNumbers(Chapter0(), {{25, 15, 5}, {35, 18, 1}, {36, 18, 2}, {37, 18, 3}, {38, stepLevel2 ? 18 : -1, 4},
                               {39, 18, stepLevel2 ? 5 : 4}, {40, -1, 0}, {44, 19, -1}});
}

TEST_F(AbutmentInputChapters, APageStartingInsideTheCaseListsResumesAtItsDirectionAndCase) {
    // Sixty cases in direction 0 are enough to carry the lists over a page end; direction 1 gets a
    // short list to follow.
    icf::AddCases(Model(), 0, 60);
    icf::AddCases(Model(), 1, 5);
    const std::vector<CPrintPageManageInfo> pages = Paginate(0);
    int inside = 0;
    for (const CPrintPageManageInfo& record : pages) {
        // Steps 12 and 13 are the two sections with case lists; pages that start at another step
        // are not looked at here.
        if (record.m_nStartSection != 12 && record.m_nStartSection != 13) continue;
        // The record stores where the page resumes: position 3 is the direction and position 4 the
        // case, counted from 0. A case of 0 means that the page starts at the head of a list and
        // not inside it, so it is skipped.
        const int direction = record.Position(3), firstCase = record.Position(4);
        if (firstCase <= 0) continue;
        ++inside;
        SCOPED_TRACE(testing::Message() << "step " << record.m_nStartSection << " direction " << direction
                                        << " case " << firstCase);
        // A resumed page must carry on under the number its section got when it began.
        EXPECT_EQ(record.m_nSectionCounter, Chapter0().StepNumbers(record.m_nStartSection).first);
        abutment::InputDataChapter& chapter = Chapter0();
        chapter.SetObserver(&grab);
        grab.Clear();
        EXPECT_TRUE(chapter.PrintPage(surface, record));
        // Detached before the ASSERT, which may leave the test: grab is destroyed before the
        // report, so the chapter must not keep a pointer to it.
        chapter.SetObserver(nullptr);
        ASSERT_FALSE(grab.tables.empty());
        if (record.m_nStartSection == 12) {
            // The page's first table begins with the stored case ("No." is 1-based).
            EXPECT_EQ(grab.tables[0].Text(1, 0), std::to_string(firstCase + 1));
        }
    }
    // Makes sure the loop checked something; without pages that start inside a list every check
    // above would have been passed over.
    EXPECT_GE(inside, 2);
}

TEST_F(AbutmentInputChapters, TheDesignConditionsPrintTheMemberBlocksOnlyForValidResults) {
    CTarvoACalc& model = Model();
    // 0x7FF covers bits 0 to 10, which includes all the masks used in this test, the highest being
    // 512 (bit 9).
    model.ClearCalcDone(0x7FF);
    for (int step = 11; step <= 26; ++step) EXPECT_FALSE(Chapter1().IsStepPrinted(step)) << step;
    // The fixture assigns an arbitrary load to a case.
    EXPECT_TRUE(Chapter1().IsStepPrinted(9));
    // Steps 9 and 10 depend on the assigned loads and not on results, so they stay although every
    // result flag is cleared.
    EXPECT_TRUE(Chapter1().IsStepPrinted(10));

    struct MaskCase {
        int mask;
        std::vector<int> steps;  // printed with that mask alone on the direct foundation
    };
    // The masks are pairs of bits apart from 512: 3 is bits 0 and 1, 12 is bits 2 and 3, 96 is
    // bits 5 and 6, 384 is bits 7 and 8. Step 18 appears under both 96 and 384, so either of the
    // two is enough for it.
    const MaskCase cases[] = {{3, {11, 12}}, {12, {15, 16}}, {96, {18}}, {384, {18, 20}}, {512, {24, 25, 26}}};
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.mask);
        // Flags from the case before are cleared, so that a step cannot be printed on account of
        // an earlier mask.
        model.ClearCalcDone(0x7FF);
        model.SetCalcDone(c.mask, 1);
        for (int step = 11; step <= 26; ++step) {
            if (step == 17) continue;  // also asks for the wall's hoop ties
            const bool expected = std::find(c.steps.begin(), c.steps.end(), step) != c.steps.end();
            EXPECT_EQ(Chapter1().IsStepPrinted(step), expected) << step;
        }
    }
    // Piles: never the stability block; pile reactions only with the footing's results.
    Open(Fixture::PileOneStep);
    Model().ClearCalcDone(0x7FF);
    // Bit 9 is set as well, so the missing steps 24 to 26 come from the pile foundation and not
    // from missing results.
    Model().SetCalcDone(96 | 384 | 512, 1);
    EXPECT_TRUE(Chapter1().IsStepPrinted(19));
    EXPECT_TRUE(Chapter1().IsStepPrinted(23));
    for (int step = 24; step <= 26; ++step) EXPECT_FALSE(Chapter1().IsStepPrinted(step));
    // Steps 19 and 23 are asked again without results, which shows that the pile foundation alone
    // does not bring them in.
    Model().ClearCalcDone(0x7FF);
    EXPECT_FALSE(Chapter1().IsStepPrinted(19));
    EXPECT_FALSE(Chapter1().IsStepPrinted(23));
}

TEST_F(AbutmentInputChapters, TheDevicesForcesPrintUnderOneConditionInBothPasses) {
    CTarvoACalc& model = Model();
    // Three things are needed for step 13: the device, edition index 4 and valid results. The test
    // adds the results last and then takes the edition back to 2 while the other two stay.
    model.GetParapetInfo().m_nDevice = 1;
    icf::SetEdition(model, 4);
    model.ClearCalcDone(0x7FF);
    EXPECT_FALSE(Chapter1().IsStepPrinted(13));
    model.SetCalcDone(3, 1);
    EXPECT_TRUE(Chapter1().IsStepPrinted(13));
    icf::SetEdition(model, 2);
    EXPECT_FALSE(Chapter1().IsStepPrinted(13));
}

TEST_F(AbutmentInputChapters, WithoutAssignedLoadsTheArbitraryLoadsOfTheConditionsAreLeftOut) {
    // The fixture without the data tables' cases and loads, and without surcharge soil.
    ASSERT_TRUE(abutment_report_fixtures::Build(Fixture::DirectOneStep, document));
    // The surcharge soil is switched off as well, so neither it nor an assigned load is there when
    // steps 9 and 10 are asked.
    icf::SetSoil(Model(), 0, 0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(Chapter1().IsStepPrinted(9));
    EXPECT_FALSE(Chapter1().IsStepPrinted(10));
    const std::vector<CPrintPageManageInfo> pages = Paginate(1);
    EXPECT_FALSE(pages.empty());
    // A left-out step reports -1 as its number, while step 8 before it keeps its number 7.
    EXPECT_EQ(Chapter1().StepNumbers(9).first, -1);
    EXPECT_EQ(Chapter1().StepNumbers(8).first, 7);
}

TEST_F(AbutmentInputChapters, AFigureFileThatCannotBePlayedLeavesAFramedBoxAndTheRunGoesOn) {
    // The abutment's figures with FigSoil1.wmf removed.
    const std::filesystem::path installed = platform::ProgramDataFolder("tamsolo") / "figures";
    // The test works on a copy of the figures, so the installed folder is left as it is.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zw_input_chapters_figures";
    // Remains of an earlier run are removed first: copy_file without options throws when the
    // target file exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "figures");
    if (std::filesystem::exists(installed))
        for (const auto& entry : std::filesystem::directory_iterator(installed))
            std::filesystem::copy_file(entry.path(), folder / "figures" / entry.path().filename());
    // Removing a file that is not there is no error, so this also works when no installed figures
    // were found and the folder is empty.
    std::filesystem::remove(folder / "figures" / "FigSoil1.wmf");
    platform::OverrideProgramDataFolder(folder);
    // The destructor sets the folder back on every way out, including an ASSERT that leaves the
    // test early. Tests that follow in the same process would otherwise look for their figures in
    // the temporary folder.
    struct Restore {
        ~Restore() { platform::OverrideProgramDataFolder({}); }
    } restore;

    icf::SetSoil(Model(), 1, 0, 1.5, 5.0, 0.8, 10.0);
    icf::SetDetailed(Model(), 0, true);
    const auto soil = [&](auto* s, int y) { return sections.PrintSurchargeBackfillSection(s, y, 1, 6, 1); };
    // Cleared just before the two passes, so the single message counted below is the one this
    // section causes.
    messages.Clear();
    const int measured = Measure(soil);
    // The room for the figure is kept although the file is missing, so a page laid out in advance
    // still fits.
    EXPECT_EQ(Draw(soil), measured);
    // One message for measuring and drawing together: the user is not told twice about the same
    // file.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "図ファイル「FigSoil1.wmf」を表示できません。");
    // The box in place of the figure is drawn as a polyline, which the recording surface can be
    // asked for.
    EXPECT_FALSE(surface.CallsOf(graphics::RecordingSurface::CallKind::DrawPolyline).empty());
    // The chapter still paginates and prints all its pages.
    const std::vector<CPrintPageManageInfo> pages = Paginate(0);
    for (const CPrintPageManageInfo& record : pages) EXPECT_TRUE(report.Chapter(0)->PrintPage(surface, record));
}

// Result items 0 and 1 of the pane are laid out by the two chapters: pages recorded for the item,
// with the chapter's number (its index + 1) in the item's contents entry.
TEST_F(AbutmentInputChapters, TheResultPaneLaysOutItemsZeroAndOneWithTheirChapters) {
    for (const int item : {0, 1}) {
        SCOPED_TRACE(item);
        // Start empties the print set. The pane's set is another one, so it is made active and
        // emptied again below before the item is laid out.
        Start(CTamsoloDoc::kOutputPreview);
        report.Context().Pages().SetPrintSetActive(false);  // the pane's set, emptied
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        ASSERT_TRUE(report.PaginateResultItem(item, &surface));
        CContentsInfo entry;
        int first = -1;
        ASSERT_TRUE(report.Context().Pages().FindItemFirstPage(item, entry, first));
        // The set holds nothing but this item, so its first page has index 0.
        EXPECT_EQ(first, 0);
        EXPECT_GT(entry.m_nPageCount, 0);
        EXPECT_EQ(entry.m_nNumbers[0], item + 1);
        CPrintPageManageInfo record;
        ASSERT_TRUE(report.Context().Pages().GetPage(first, record));
        // The page record names the chapter that has to draw it; for these two items the chapter
        // index equals the item.
        EXPECT_EQ(record.m_nChapterIndex, item);
        EXPECT_TRUE(report.Chapter(item)->DrawDisplayPage(surface, record, item, 0));
    }
}

// Both chapters of two fixtures as a PDF to be looked at (pdftoppm -png -r 80), written by the
// report's own run: only when ZW_REPORT_PDF names a folder, where abutment_input_<fixture>.pdf is
// written.
TEST_F(AbutmentInputChapters, BothChaptersAsPdfWhenAsked) {
    // getenv returns null when the variable is not set, and the test then counts as skipped and
    // not as passed.
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (const Fixture fixture : {Fixture::DirectOneStep, Fixture::PileTwoSteps}) {
        // The settings below follow Open because it rebuilds the model for each fixture.
        Open(fixture);
        icf::SetSoil(Model(), 1, 2, 1.5, 5.0, 0.8, 10.0);
        icf::SetOverloadWidth(Model(), 1, 4.5, 0.25);
        icf::SetSuperloadInput(Model(), 1, 1, 0.3, 1.2);
        icf::AddCases(Model(), 0, 12);
        // The direct foundation is written in detailed print and the piles in summary print, so
        // the two files show both forms of the input data.
        icf::SetDetailed(Model(), 0, fixture == Fixture::DirectOneStep);
        const report::ReportPdfResult written = report_test::WriteChapterPdf(
            document, {0, 1}, folder, std::string("abutment_input_") + abutment_report_fixtures::FixtureName(fixture));
        ASSERT_TRUE(written.written) << written.error;
        EXPECT_GT(written.pages, 2);
    }
}

}  // namespace
}  // namespace abutment_input_chapters_test

namespace abutment_input_chapters_rule_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;

// What one decision yields: the decision itself and the forces of the abutment's back and of the
// step's back.
struct Terms {
    abutment::calc::EarthPressDecision decision;
    CForceList back, step;
};

// Runs the decision with a given force that has a moment m_dMy alone. The force lists are new on
// each call, so two results differ only through the model and the moment.
Terms DecideTerms(CTarvoACalc& model, double givenMoment) {
    Terms t;
    CForceList given;
    given.m_dMy = givenMoment;
    t.decision = abutment::calc::CalcEarthPressureTerms(model, 0, 0, 0, abutment::calc::EarthPressMember::Footing, 1,
                                                       -1.0, given, t.back, &t.step, 0, 1);
    return t;
}

// Compares with == and without a tolerance: equal inputs run through the same calculation have to
// give identical numbers, and a tolerance could hide a small influence of the step's rule.
bool SameTerms(const Terms& a, const Terms& b) {
    const auto same = [](const CForceList& x, const CForceList& y) {
        return x.m_dV == y.m_dV && x.m_dH == y.m_dH && x.m_dMx == y.m_dMx && x.m_dMy == y.m_dMy;
    };
    return a.decision.abutmentPresent == b.decision.abutmentPresent && a.decision.abutmentState == b.decision.abutmentState &&
           a.decision.stepPresent == b.decision.stepPresent && a.decision.stepState == b.decision.stepState &&
           same(a.back, b.back) && same(a.step, b.step);
}

// Printing leaves the step back's rule as stored. With the step on the abutment's own back both backs
// face the bridge axis and the stability's earth pressure is decided by the abutment back's rule
// alone, so a step-back record left with another rule gives the same terms as one kept in step.
TEST(AbutmentStepBackRule, TheStepBackOnTheAbutmentsBackFollowsTheAbutmentBacksRuleAtCalculationTime) {
    // A plain TEST without the fixture class, so the globals, the message service and the document
    // are set up here in the same order.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    g_AbutmentProgram = 1;
    CTamsoloDoc document;
    ASSERT_TRUE(abutment_report_fixtures::Build(abutment_report_fixtures::Fixture::DirectOneStep, document));
    CTarvoACalc& model = document.GetModel();
    ASSERT_TRUE(model.IsStepOnBackSide());
    // The arguments are use, back and level, while the print calls take use, level and back. Back
    // 1 is the abutment's own and 0 the step's. Both are references into the model, so the
    // assignments below change what the calculation reads.
    CEarthPressInfo& back = abutment::calc::GetEarthPressInfo(model, 3, 1, 1);
    CEarthPressInfo& step = abutment::calc::GetEarthPressInfo(model, 3, 0, 1);
    bool rulesMatter = false;
    // Moments of both signs and of different size are used, so that the rule gets the chance to
    // lead to different decisions.
    for (const int backRule : {0, 1, 3})
        for (const double moment : {-5000.0, -500.0, 0.0, 500.0, 5000.0}) {
            SCOPED_TRACE(testing::Message() << "rule " << backRule << " moment " << moment);
            back.m_nActivePassiveRule = backRule;
            step.m_nActivePassiveRule = backRule;
            // The reference result, with the step's record holding the same rule as the abutment's
            // back.
            const Terms synced = DecideTerms(model, moment);
            // The step's rule runs through 0 to 3, including the value the reference was taken
            // with, while the abutment's rule stays as it is.
            for (const int own : {0, 1, 2, 3}) {
                step.m_nActivePassiveRule = own;
                EXPECT_TRUE(SameTerms(DecideTerms(model, moment), synced)) << "step's own rule " << own;
            }
            // Now the abutment's rule is changed too: 1 becomes 0, and 0 and 3 become 1. The step
            // follows, so a difference comes from the abutment's rule.
            back.m_nActivePassiveRule = backRule == 1 ? 0 : 1;
            step.m_nActivePassiveRule = back.m_nActivePassiveRule;
            // Without one combination in which the rule changes the result, the equal terms above
            // would prove nothing. Once a difference is found, the remaining ones are no longer
            // calculated.
            rulesMatter = rulesMatter || !SameTerms(DecideTerms(model, moment), synced);
        }
    // The moments chosen make the rule decide something.
    EXPECT_TRUE(rulesMatter);
}

}  // namespace
}  // namespace abutment_input_chapters_rule_test
