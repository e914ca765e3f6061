// Chapter 0 "入力データ" of the abutment report from the arbitrary loads on: the load blocks and
// their assignment to the cases, the body dimensions, the footing's options and materials, the pile
// layout and reactions, the direct foundation's stability data, the quantity and cost data. Printed
// from the report fixtures (fixtures/abutment_report_fixtures.h) with the load cases of
// fixtures/data_table_fixtures.h, input changed through the model's setters as the forms store it.
//
// Worked by hand:
//   V = 123.456 kN in SI units "%10.1f" → "123.5"; W1 = 12.3456 kN/m "%10.2f" → "12.35"; X = 0.5 m → "0.500"
//   allowables: qa 300 kN/m² "%8.0f" → "300"; n = 6 → "B / 6.0"; Fs 1.5 → "1.5"
//   quantity data: α = atan 0.1 = 5.7106° → "5.71"; H 2.0 → "2.000"; d 0.5 → "0.500"; n 0.5 → "0.50";
//   rebar 0.1 and 0.08 tf/m³ → "0.100", "0.080"
//   12 assigned loads, room for 10: 0..9 would leave 2, so the run keeps 0..8 and 9..11 go on
//   a body figure: 40 mm + 3 mm, so each body section is 43 mm shorter in summary print

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/model/structure/struct_wall.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/input/foundation_input_sections.h"
#include "abutment/report/chapters/input/input_data_chapter.h"
#include "abutment/report/chapters/input/load_body_sections.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/geometry/step_footing_shape.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/data_table_fixtures.h"
#include "fixtures/input_chapter_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace abutment_input_more_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment::FoundationInputSections;
using abutment::LoadBodySections;
using abutment_report_fixtures::Fixture;
namespace icf = abutment_input_chapter_fixtures;
namespace dtf = abutment_data_table_fixtures;

// What the sections print: tables (cells and column widths) and figures.
struct MoreGrab : report::TableObserver {
    // Grid copies text and widths out of the table, because OnTable only has a reference to it
    // during the call and the tests look at the cells after the section has returned. x and y are
    // the position the writer reported, which lets a test check that two tables follow each other
    // without a gap.
    struct Grid {
        int rows = 0, columns = 0, x = 0, y = 0;
        std::vector<std::vector<std::string>> text;
        std::vector<int> widths;
        // at() throws on a row or column that does not exist, so a table that came out too small
        // fails the test instead of reading past the vector.
        const std::string& Text(int r, int c) const { return text.at(r).at(c); }
        // One cell per row from top to bottom, so comparing a whole column checks the row count
        // and the row order as well as the words.
        std::vector<std::string> Column(int c) const {
            std::vector<std::string> out;
            for (const auto& row : text) out.push_back(row.at(c));
            return out;
        }
    };
    // Lines are not kept here; words outside the tables are checked through the surface's recorded
    // text calls, see Texts and Drew.
    void OnLine(int, int, std::string_view) override {}
    void OnTable(const CPrintTable& table, int x, int y) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), x, y, {}, {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        for (int c = 0; c < grid.columns; ++c) grid.widths.push_back(table.GetColumnWidth(c));
        tables.push_back(grid);
    }
    // The name arrives as a view, so it is stored as a string that stays valid after the call.
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    void Clear() {
        tables.clear();
        figures.clear();
    }
    // Kept in the order of reporting: tables[0] is the first table of the last drawing and back()
    // its last one.
    std::vector<Grid> tables;
    std::vector<std::string> figures;
};

using Section = std::function<int(graphics::DrawingSurface*, int y)>;

// A section is called with a null surface to be measured and with the recording surface to be
// drawn, and both calls return the height used. The tests compare the two heights, then check the
// drawing through grab (tables, figures) and surface (texts, rectangles).
class AbutmentInputMore : public testing::Test {
protected:
    // The 600 given to the surface is the same resolution that Open gives the device page. Open is
    // a separate void method because a constructor cannot use the ASSERT macros.
    AbutmentInputMore() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        surface.SetMeasuresFollowFont(true);
        Open(Fixture::DirectOneStep);
    }
    // May be called again within a test to change to another fixture. Settings made through the
    // model, such as the edition or detailed print, are therefore made after Open. A failed ASSERT
    // leaves only this method, not the test that called it.
    void Open(Fixture fixture) {
        ASSERT_TRUE(abutment_report_fixtures::Build(fixture, document));
        dtf::AddLoadCases(Model());
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        Start();
        // Only these two writers report to grab. The chapter prints through its own, so a test
        // that looks at a chapter page's tables has to set the observer on Chapter0() too.
        loads.SetObserver(&grab);
        foundation.SetObserver(&grab);
    }
    // Brings the report to an empty page list with metrics for the current print form. Paginate
    // calls it again so that the records of an earlier run do not mix with the new ones.
    void Start() {
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, Model().GetPrintForm(), nullptr));
        // The font comes from the page, so it can only be selected after SetupPrintMetrics has
        // succeeded.
        surface.SetFont(*Page().BodyFont());
        report.Context().Pages().SetPrintSetActive(true);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    // Line pitch in logical units; the expected heights are sums of this, the heading heights and
    // millimetres, so they hold for whatever font the page has chosen.
    int L() { return Page().Metrics().linePitch; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    int Top() { return Mm(2.0); }
    // Printing a title to a null surface only returns its height. The expected heights use this
    // instead of a fixed number, so they follow the heading's own layout.
    int SectionHeading() { return Page().PrintSectionTitle(nullptr, 0, 1, 1, "x"); }
    int SubHeading() { return Page().PrintSubsectionTitle(nullptr, 0, 1, 1, 1, "x"); }

    // Empties grab and surface first, so what the tests find afterwards comes from this drawing
    // alone. A negative y stands for Top(), which means a section cannot be drawn at a negative
    // position through this helper.
    int Draw(const Section& section, int y = -1) {
        grab.Clear();
        surface.Clear();
        // Selects the body font again before the section starts, so a font left selected by the
        // previous drawing cannot change the measured widths.
        surface.SetFont(*Page().BodyFont());
        return section(&surface, y < 0 ? Top() : y);
    }
    // Does not clear grab or surface: the tables and texts of the last Draw can still be checked
    // after a Measure.
    int Measure(const Section& section, int y = -1) { return section(nullptr, y < 0 ? Top() : y); }
    // Measures first and draws second, so Draw's clearing removes anything the measuring pass may
    // have reported. The pagination relies on the two heights being equal: a section that draws
    // higher than it measured would run over the page end.
    int Both(const Section& section) {
        const int measured = Measure(section);
        const int drawn = Draw(section);
        EXPECT_EQ(measured, drawn);
        return drawn;
    }
    // The texts drawn since the last Draw.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    // Looks for the part inside single text calls. A phrase that the writer splits over two calls
    // is not found, so the tests search for words that are drawn in one piece.
    bool Drew(std::string_view part) const {
        for (const std::string& text : Texts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // Plans chapter 0 from scratch and returns copies of the page records, which can be handed to
    // PrintPage in any order. It returns a value, so it can only use EXPECT; a failed pagination
    // shows up as a failure here and possibly an empty list.
    std::vector<CPrintPageManageInfo> Paginate() {
        Start();
        report.Context().Pages().m_nChapterCounter = 1;
        EXPECT_TRUE(report.Chapter(0)->Paginate(&surface));
        std::vector<CPrintPageManageInfo> records;
        for (int n = 0; n < report.Context().Pages().GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            report.Context().Pages().GetPage(n, record);
            records.push_back(record);
        }
        return records;
    }
    // The cast is not checked at run time; it holds only while chapter 0 of the report is the
    // input data chapter.
    abutment::InputDataChapter& Chapter0() { return *static_cast<abutment::InputDataChapter*>(report.Chapter(0)); }

    // A load as the load dialog stores it.
    void AddLoad(const char* name, int form, int state, int target, std::array<double, 6> values) {
        CAnyloadInfo load;
        load.m_strName = name;
        load.m_nLoadForm = form;
        load.m_nLoadingState = state;
        load.m_nTarget = target;
        load.m_dValues = values;
        // Loads are addressed by their place in the list. After RemoveAllAnyloads the first load
        // added is number 0, printed as "(1)".
        Model().AddAnyload(load);
    }
    // n assignments of load 0 appended to the case, as the assignment form stores them.
    void Assign(int direction, int caseIndex, int n) {
        abutment::CTarvoCalcCaseInfo* c = Model().GetCalcCases().GetCalcCase(direction, caseIndex);
        // A case index that the fixture does not have stops the assignment here, before the null
        // pointer is used.
        ASSERT_NE(c, nullptr);
        for (int k = 0; k < n; ++k) {
            CAssignAnyloadInfo slot;
            slot.m_nLoadNumber = 0;
            slot.m_nTarget = 0;
            // Inserting at the current count appends, so assignments already there keep their
            // rows: a case with 1 assignment and n = 11 ends with 12.
            c->InsertAssignedAnyload(c->GetAssignCount(), slot);
        }
    }
    // Reads the whole option record, changes one field and stores it back, so the step position
    // and the other body options stay as they were.
    void SetWallThickness(int type) {
        abutment::CTarvoBodyOption body;
        Model().GetBodyOption(body);
        body.m_nWallThickness = type;
        Model().SetBodyOption(body);
    }
    // Works like SetWallThickness. The position decides which direction counts as the step
    // direction in the stability sections.
    void SetStepPosition(int position) {
        abutment::CTarvoBodyOption body;
        Model().GetBodyOption(body);
        body.m_nStepPosition = position;
        Model().SetBodyOption(body);
    }
    // The edit works on a copy, which then goes through the model's setter. Edits add up over
    // successive calls on the same model, so a loop over cases has to set again the fields its
    // expectations depend on.
    void EditDirect(const std::function<void(CTarvoSafetyDirectInfo&)>& edit) {
        CTarvoSafetyDirectInfo info;
        info.CopyFrom(Model().GetSafetyDirectRecord());
        edit(info);
        Model().SetSafetyDirectInfo(info);
    }

    // The order of these members matters, since they are constructed from top to bottom and
    // destroyed in reverse. The globals scope encloses everything else, messages exists before the
    // service that installs it, document before the report built on it, and the report before the
    // two section writers that take its context.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    LoadBodySections loads{report.Context()};
    FoundationInputSections foundation{report.Context()};
    MoreGrab grab;
};

// ---- arbitrary loads ----

TEST_F(AbutmentInputMore, WithoutLoadsTheSectionSaysSoAndTheAssignmentPrintsNothing) {
    // The fixture may bring loads of its own, so the list is emptied before the case without loads
    // is tested.
    Model().RemoveAllAnyloads();
    const int h = Both([&](auto* s, int y) { return loads.PrintAnyloadSection(s, y, 1, 13, 0, -1, 0); });
    // Two lines, the section heading, one line, and one line for the note. There is no subsection
    // heading, which agrees with the title missing below.
    EXPECT_EQ(h, 2 * L() + SectionHeading() + L() + L());
    EXPECT_TRUE(Drew("※任意荷重は設定されていません。"));
    EXPECT_FALSE(Drew("任意荷重の設定"));
    // Both directions return 0, which tells the caller that nothing was printed and no room was
    // used. This differs from -1, the answer for a case that does not exist.
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(Measure([&](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, d, 0, 0, -1, 0); }), 0);
        EXPECT_EQ(Draw([&](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, d, 0, 0, -1, 0); }), 0);
    }
    // The chapter prints the section once and goes on.
    for (const CPrintPageManageInfo& record : Paginate()) EXPECT_TRUE(Chapter0().PrintPage(surface, record));
}

// One row of expectations per load form. symbols and values are columns 0 and 2 of the third
// table, so the two lists must have the same length and order.
struct FormCase {
    int form;
    const char* formText;
    const char* figure;
    std::vector<std::string> symbols;
    std::vector<std::string> values;  // as printed in SI units
};

// The six loads are added in the order of their forms, so load number and form are equal and the
// range k, k prints exactly one block.
TEST_F(AbutmentInputMore, EachFormPrintsItsWordsFigureAndValueRows) {
    Model().RemoveAllAnyloads();
    // values: 0 the force, 1 W1, 2 W2, 3 position 1, 4 position 2, 5 X of form 4.
    const std::array<double, 6> v{123.456, 12.3456, 7.5, 0.5, 1.25, 2.0};
    // The forms read different places of the same six values. Form 0 prints v[3] = 0.5 as X, v[4]
    // = 1.25 as Y and v[0] = 123.456 as V; form 1 leaves out X; the distributed forms print v[1]
    // and v[2] as W1 and W2, and only form 4 uses v[5] = 2.0, as its X.
    const FormCase cases[] = {
        {0, "鉛直集中", "FigAnyloadV.wmf", {"X", "Y", "V"}, {"0.500", "1.250", "123.5"}},
        {1, "水平集中", "FigAnyloadH.wmf", {"Y", "H"}, {"1.250", "123.5"}},
        {2, "ﾓｰﾒﾝﾄ集中", "FigAnyloadM.wmf", {"X", "Y", "M"}, {"0.500", "1.250", "123.5"}},
        {3, "水平分布", "FigAnyloadQHC.wmf", {"Y1", "Y2", "W1", "W2"}, {"0.500", "1.250", "12.35", "7.50"}},
        {4, "鉛直分布(竪壁)", "FigAnyloadQVC.wmf", {"X", "Y1", "Y2", "W1", "W2"}, {"2.000", "0.500", "1.250", "12.35", "7.50"}},
        {5, "鉛直分布(底版)", "FigAnyloadQVF.wmf", {"X1", "X2", "W1", "W2"}, {"0.500", "1.250", "12.35", "7.50"}},
    };
    for (const FormCase& c : cases) AddLoad("荷重", c.form, 0, 2, v);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const FormCase& c = cases[i];
        SCOPED_TRACE(c.formText);
        const int k = static_cast<int>(i);
        const int h = Both([&](auto* s, int y) { return loads.PrintAnyloadSection(s, y, 1, 13, k, k, 0); });
        // The block height is the same for the six forms although they have 2 to 5 value rows.
        // Load 0 also carries the section and subsection headings; a later load only has one line
        // in front of its block.
        EXPECT_EQ(h, (k == 0 ? 2 * L() + SectionHeading() + L() + SubHeading() + L() : L()) + loads.GetAnyloadBlockHeight());
        ASSERT_EQ(grab.tables.size(), 3u);  // head, conditions, values
        EXPECT_EQ(grab.tables[0].Text(0, 0), "(" + std::to_string(k + 1) + ")");
        EXPECT_EQ(grab.tables[0].Text(1, 3), c.formText);
        // Follows from target 2, given to the six loads above.
        EXPECT_EQ(grab.tables[1].Text(3, 2), "竪壁の設計");
        // This row has a meaning for form 5 only; the other five forms show a dash in it.
        EXPECT_EQ(grab.tables[1].Text(4, 2), c.form == 5 ? "載荷しない" : " - ");
        EXPECT_EQ(grab.tables[2].Column(0), c.symbols);
        EXPECT_EQ(grab.tables[2].Column(2), c.values);
        EXPECT_EQ(grab.figures, std::vector<std::string>{c.figure});
        // The block is framed.
        EXPECT_EQ(surface.CallsOf(graphics::RecordingSurface::CallKind::DrawRectangle).size(), 1u);
    }
}

// States 0 to 2 fill the first two condition rows, state 3 leaves them with a dash. The row below
// names the state in all four cases.
TEST_F(AbutmentInputMore, TheDeadLoadStateLeavesBothRuleRowsOpen) {
    Model().RemoveAllAnyloads();
    // The empty braces set all six values to 0; only the state differs between the loads, so a
    // difference in the conditions table can only come from it.
    for (int state = 0; state < 4; ++state) AddLoad("死荷重", 0, state, 0, {});
    for (int state = 0; state < 4; ++state) {
        Draw([&](auto* s, int y) { return loads.PrintAnyloadSection(s, y, 1, 13, state, state, 1); });
        ASSERT_EQ(grab.tables.size(), 3u);
        const bool dead = state == 3;
        // Comparing the two truth values checks both ways: the dash must be there for state 3 and
        // must be absent for the others.
        EXPECT_EQ(grab.tables[1].Text(0, 2) == " - ", dead) << state;
        EXPECT_EQ(grab.tables[1].Text(1, 2) == " - ", dead) << state;
        EXPECT_EQ(grab.tables[1].Text(2, 2), GetAnyloadStateName(state, 1));
    }
}

TEST_F(AbutmentInputMore, ADirectionWithoutCasesPrintsItsLineAndTheNote) {
    // The fixture's cases are all along the bridge axis.
    ASSERT_EQ(Model().GetCalcCases().GetCalcCaseCount(1), 0);
    const auto across = [&](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, 1, 0, 0, -1, 0); };
    // One line for the direction and two for the note, without a heading, because the subsection
    // title belongs to the first case of direction 0.
    EXPECT_EQ(Both(across), L() + 2 * L());
    // The complete list of drawn texts is compared, so a title or a table printed here by mistake
    // would fail the test.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"[直角方向]", "※荷重ｹｰｽは設定されていません"}));
    // Direction 0, case 0 opens the subsection.
    const auto axis = [&](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, 0, 0, 0, -1, 0); };
    // Only the words matter here; Both still checks that measuring and drawing agree.
    Both(axis);
    EXPECT_TRUE(Drew("任意荷重の割当"));
    EXPECT_TRUE(Drew("[橋軸方向]"));
}

TEST_F(AbutmentInputMore, TwelveAssignedLoadsWithRoomForTenKeepNineAndTheProbeAgreesWithTheWriter) {
    Assign(0, 1, 11);  // the fixture assigned one already
    ASSERT_EQ(Model().GetCalcCases().GetCalcCase(0, 1)->GetAssignCount(), 12);
    // Height of the block with assignment rows a to b of case 1, measured from the default
    // position.
    const auto run = [&](int a, int b) {
        return Measure([&](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, 0, 1, a, b, 0); });
    };
    // y where rows 0..9 just fit.
    const int y = Page().GetPageHeight() - run(0, 9);
    // first, last and at are passed by reference and changed by the call. last = -1 asks for the
    // rows up to the end of the case, here row 11.
    int first = 0, last = -1, at = y;
    // This pass answers 0 and only shortens the range to 0..8, which is what the writer has to
    // draw on this page.
    ASSERT_EQ(loads.FitAnyloadAssignmentRows(0, 1, first, last, at, false, false), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 8);
    // The writer draws what the probe measured, row by row.
    for (int b = 0; b <= 11; ++b) {
        // A longer run must measure what it draws for all twelve lengths, otherwise the fitting
        // above would be based on wrong heights.
        const int measured = run(0, b);
        EXPECT_EQ(Draw([&](auto* s, int yy) { return loads.PrintAnyloadAssignmentSection(s, yy, 1, 13, 0, 1, 0, b, 0); }),
                  measured);
        EXPECT_EQ(grab.tables.back().rows, b + 2);  // the header row and rows 0..b
    }
    // The paginate pass breaks before row 9.
    first = 0, last = -1, at = y;
    // The answer 1 reports a page break, and first now holds the row where the next page resumes.
    // It has to be 9, one past the last row 8 of the probe; any other value would lose or repeat a
    // row.
    ASSERT_EQ(loads.FitAnyloadAssignmentRows(0, 1, first, last, at, true, false), 1);
    EXPECT_EQ(first, 9);
}

// Case 7 does not exist in the fixture. -1 marks an error, while 0 is a valid height for a section
// with nothing to print, so callers can tell them apart.
TEST_F(AbutmentInputMore, AMissingCaseAnswersMinusOneInBothPasses) {
    const auto missing = [&](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, 0, 7, 0, -1, 0); };
    EXPECT_EQ(Measure(missing), -1);
    EXPECT_EQ(Draw(missing), -1);
    int first = 0, last = -1, y = Top();
    // The fitting gives the same answer as the writer, so the pagination notices the missing case
    // before anything is drawn.
    EXPECT_EQ(loads.FitAnyloadAssignmentRows(0, 7, first, last, y, true, true), -1);
}

// ---- body dimensions ----

TEST_F(AbutmentInputMore, TheWallTableHasThreeRowsForAConstantThicknessAndFourWithH1H2) {
    // Thickness type 0 has no H1 and H2, type 1 adds them as two rows. All four combinations with
    // detailed and summary print are tried, because the figure depends on both settings.
    for (const int type : {0, 1})
        for (const bool detailed : {true, false}) {
            SCOPED_TRACE(testing::Message() << "thickness type " << type << " detailed " << detailed);
            SetWallThickness(type);
            icf::SetDetailed(Model(), 0, detailed);
            abutment::CTarvoStructWall wall;
            Model().GetStructWall(wall);
            wall.m_dH1 = 1.25;
            // H2 is set to zero to check that an entered 0 is printed as a number and not left
            // blank.
            wall.m_dH2 = 0.0;
            Model().SetStructWall(wall);
            // With type 0 the third group (BP, BS, BW) sets the 3 rows; with type 1 H, HP, H1 and
            // H2 need 4 and the other group is filled up with an empty cell.
            const int rows = type == 0 ? 3 : 4;
            const int h = Both([&](auto* s, int y) { return loads.PrintWallDimensionSection(s, y, 1, 14, 0); });
            EXPECT_EQ(h, 2 * L() + SubHeading() + L() + rows * L() + (detailed ? Mm(43.0) : 0));
            ASSERT_EQ(grab.tables.size(), 1u);
            const MoreGrab::Grid& t = grab.tables[0];
            // The table consists of three groups of four columns. Group g has its symbol in column
            // 4g, its value in 4g + 2 and its unit in 4g + 3, so the symbols stand in columns 0, 4
            // and 8.
            EXPECT_EQ(t.Column(0), type == 0 ? (std::vector<std::string>{"H", "HP", ""})
                                             : (std::vector<std::string>{"H", "HP", "H1", "H2"}));
            EXPECT_EQ(t.Column(4), type == 0 ? (std::vector<std::string>{"BP", "BS", "BW"})
                                             : (std::vector<std::string>{"BP", "BS", "BW", ""}));
            EXPECT_EQ(t.Text(0, 8), "LW");
            if (type == 1) {
                EXPECT_EQ(t.Text(2, 2), "1.250");
                EXPECT_EQ(t.Text(3, 2), "0.000");  // 0 keeps its three decimals
            }
            EXPECT_EQ(grab.figures, detailed ? std::vector<std::string>{type == 0 ? "FigWallStruct1.wmf" : "FigWallStruct2.wmf"}
                                             : std::vector<std::string>{});
            // The value columns are never narrower than "888.888" and the groups are alike.
            const int least = surface.MeasureWidth("888.888") + Mm(2.0);
            for (int g = 0; g < 3; ++g) {
                EXPECT_GE(t.widths[static_cast<std::size_t>(4 * g + 2)], least);
                // The value columns of groups 1 and 2 must be as wide as that of group 0, so the
                // groups look alike whatever numbers they contain.
                EXPECT_EQ(t.widths[static_cast<std::size_t>(4 * g + 2)], t.widths[2]);
            }
        }
}

// The number of steps decides the symbols and the row count: 5 rows with one step, 8 with two.
TEST_F(AbutmentInputMore, TheFootingTableFollowsTheStepCount) {
    struct Steps {
        Fixture fixture;
        std::vector<std::string> first, second, third;
    };
    // The shorter groups are filled up with empty strings to the length of the longest one, since
    // the three share the table's rows.
    const Steps cases[] = {
        {Fixture::DirectOneStep, {"HA1", "HA2", "BA1", "SA1", "BA2"}, {"HB1", "SB1", "BB1", "", ""}, {"LF", "全高", "全幅", "", ""}},
        {Fixture::DirectTwoSteps,
         {"HA1", "HA2", "HA3", "BA1", "SA1", "BA2", "SA2", "BA3"},
         {"HB1", "HB2", "SB1", "BB1", "SB2", "BB2", "", ""},
         {"LF", "全高", "全幅", "", "", "", "", ""}},
    };
    for (const Steps& c : cases) {
        SCOPED_TRACE(abutment_report_fixtures::FixtureName(c.fixture));
        // Open has just set up another fixture, so the print form is chosen again for it before
        // anything is measured.
        Open(c.fixture);
        icf::SetDetailed(Model(), 0, false);
        const int summary = Both([&](auto* s, int y) { return loads.PrintFootingDimensionSection(s, y, 1, 14, 0); });
        ASSERT_EQ(grab.tables.size(), 1u);
        // Taken as a copy, because the next Both empties grab.tables and a reference would dangle.
        const MoreGrab::Grid t = grab.tables[0];
        EXPECT_EQ(summary, 2 * L() + SubHeading() + L() + t.rows * L());
        EXPECT_EQ(t.Column(0), c.first);
        EXPECT_EQ(t.Column(4), c.second);
        EXPECT_EQ(t.Column(8), c.third);
        // Every value has its unit, BB1's included; the totals are the footing's.
        for (int r = 0; r < t.rows; ++r)
            for (int g = 0; g < 3; ++g)
                if (!t.Text(r, 4 * g).empty()) EXPECT_EQ(t.Text(r, 4 * g + 3), "m") << r << " " << g;
        CTarvoFootingShape shape;
        Model().GetFootingShape(shape);
        char text[32];
        // The expected texts are formatted from the model's own footing shape, so the check does
        // not depend on the fixture's dimensions.
        std::snprintf(text, sizeof text, "%.3f", shape.m_dThickness);
        // Row 1 of the third group is the total height; its value is in column 4 * 2 + 2 = 10.
        EXPECT_EQ(t.Text(1, 10), text);
        std::snprintf(text, sizeof text, "%.3f", shape.m_dTop[StepProfile::B1]);
        // BA1 comes after the HA rows: after HA1 and HA2 it is row 2, after HA1 to HA3 it is row
        // 3.
        EXPECT_EQ(t.Text(c.fixture == Fixture::DirectOneStep ? 2 : 3, 2), text);
        icf::SetDetailed(Model(), 0, true);
        // Detailed print may add the figure and nothing else; the table keeps its rows.
        EXPECT_EQ(Both([&](auto* s, int y) { return loads.PrintFootingDimensionSection(s, y, 1, 14, 0); }), summary + Mm(43.0));
        EXPECT_EQ(grab.figures, std::vector<std::string>{c.fixture == Fixture::DirectOneStep ? "FigFootingStruct1.wmf"
                                                                                              : "FigFootingStruct2.wmf"});
    }
}

TEST_F(AbutmentInputMore, TheWallPositionPrintsBothOffsetsUnderTheSectionHeading) {
    // One offset is negative, so the test also covers the sign in front of the three decimals.
    Model().SetWallOffsets({0.25, -0.5});
    icf::SetDetailed(Model(), 0, true);
    const int detailed = Both([&](auto* s, int y) { return loads.PrintWallPositionSection(s, y, 1, 14, 1); });
    // The height starts directly with the section heading, without the two lines found in the
    // sections above that are called with 0 as last argument. Figure and two rows follow.
    EXPECT_EQ(detailed, SectionHeading() + L() + SubHeading() + L() + Mm(43.0) + 2 * L());
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigWallPos.wmf"});
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].Column(1), (std::vector<std::string>{"Ｘ", "Ｙ"}));
    EXPECT_EQ(grab.tables[0].Column(3), (std::vector<std::string>{"0.250", "-0.500"}));
    EXPECT_TRUE(Drew("躯体の構造寸法"));
    icf::SetDetailed(Model(), 0, false);
    EXPECT_EQ(Both([&](auto* s, int y) { return loads.PrintWallPositionSection(s, y, 1, 14, 1); }), detailed - Mm(43.0));
    EXPECT_TRUE(grab.figures.empty());
}

// ---- stability data of a direct foundation ----

TEST_F(AbutmentInputMore, TheAllowablesHaveFourRowsAndOneForEachCheckSwitchedOn) {
    // bearing and stepped are the two switches that each add a row; labels is the expected first
    // column, with the empty cell of the header row on top.
    struct Switches {
        int bearing, stepped;
        std::vector<std::string> labels;
    };
    const std::string qa = "許容地盤反力度", fs = "せん断抵抗の安全率", e = "合力の偏心作用位置", fq = "極限支持力の安全率",
                      fc = "段切り面の安全率";
    // With both switches off the table has its header and three rows. The step surface check adds
    // its safety factor at the end; with the bearing capacity check on as well, that factor is
    // inserted before it.
    const Switches cases[] = {{0, 0, {"", qa, fs, e}}, {0, 1, {"", qa, fs, e, fc}}, {1, 1, {"", qa, fs, e, fq, fc}}};
    for (const Switches& c : cases) {
        // The fields are written again in each round because the edits stay in the model.
        EditDirect([&](CTarvoSafetyDirectInfo& d) {
            d.m_bBearingCapacityCheck = c.bearing;
            d.m_bStepSurfaceCheck = c.stepped;
            d.m_ordinaryAllow.m_dQa = 300.0;
            d.m_ordinaryAllow.m_dFs = 1.5;
            d.m_ordinaryAllow.m_dEccentricityDivisor = 6.0;
        });
        const int h = Both([&](auto* s, int y) { return foundation.PrintStabilityAllowableSection(s, y, 1, 18, 2, 1, 0); });
        ASSERT_EQ(grab.tables.size(), 1u);
        const MoreGrab::Grid& t = grab.tables[0];
        EXPECT_EQ(t.Column(0), c.labels);
        // These rows are 1.2 times the body font height instead of one line pitch. The product
        // comes before the division, as 12 / 10 alone would be 1 in whole numbers: a font height
        // of 83 gives 996 / 10 = 99.
        EXPECT_EQ(h, 2 * L() + SubHeading() + L() + t.rows * (Page().Metrics().bodyFontHeight * 12 / 10));
        // The values are compared without leading blanks, although the formats give them a fixed
        // width.
        EXPECT_EQ(t.Text(1, 1), "300");
        EXPECT_EQ(t.Text(2, 1), "1.5");
        EXPECT_EQ(t.Text(3, 1), "B / 6.0");
    }
}

TEST_F(AbutmentInputMore, TheGroundParametersFollowTheMethodAndTheEdition) {
    struct GroundCase {
        int method, edition, entered;
        int rows;
        const char* lambda;  // "" when no size-effect row
    };
    // The edition matters for method 0: edition 3 prints 4 rows, edition 4 prints 10 with the size
    // effect and the reference values. Method 1 stays at 4 rows, method 2 has 8. Method 0 shows
    // "-1/3" unless the exponents are marked as entered, while method 2 shows the stored value
    // even without the mark.
    const GroundCase cases[] = {{0, 3, 0, 4, ""}, {0, 4, 0, 10, "-1/3"}, {0, 4, 1, 10, "-0.400"}, {1, 4, 0, 4, ""},
                                {2, 4, 0, 8, "-0.400"}};
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " edition " << c.edition);
        icf::SetEdition(Model(), c.edition);
        icf::SetDetailed(Model(), 0, false);
        EditDirect([&](CTarvoSafetyDirectInfo& d) {
            d.m_nSlopeCapacityMethod = c.method;
            // A stored exponent of -0.4 cannot be mistaken for -1/3, so the printed text tells
            // which of the two sources was used.
            d.m_dLambda = -0.4;
            d.m_dCo = 10.0;
            d.m_dQo = 10.0;
            d.m_dBo = 1.0;
            d.SetSizeExponentsEntered(c.entered);
        });
        const int h = Both([&](auto* s, int y) { return foundation.PrintGroundDataSection(s, y, 1, 18, 0, 0); });
        EXPECT_TRUE(grab.figures.empty());
        ASSERT_EQ(grab.tables.size(), 1u);
        const MoreGrab::Grid& t = grab.tables[0];
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(h, 2 * L() + SubHeading() + L() + c.rows * L());
        // The stability chapter prints ":" in this column instead, which the next test checks.
        for (int r = 0; r < t.rows; ++r) EXPECT_EQ(t.Text(r, 2), "=");  // chapter 0: "=" alone
        // The size-effect row stands at row 4 in both the 8-row and the 10-row table, so one index
        // serves both.
        if (*c.lambda != '\0') EXPECT_EQ(t.Text(4, 3), c.lambda);
        // Only the 10-row table has the reference values Co, qo and Bo, in its last three rows.
        if (c.rows == 10) {
            EXPECT_EQ(t.Column(1)[7], "@RD[Ｃ][o]");
            EXPECT_EQ(t.Text(7, 3), "10.0");  // Co 10 kN/m² in SI units, "%10.1f"
            EXPECT_EQ(t.Text(8, 3), "10.0");  // qo
            EXPECT_EQ(t.Text(9, 3), "1.000"); // Bo 1.0 m
        }
    }
}

TEST_F(AbutmentInputMore, TheStabilityChapterJoinsShapeParametersAndWeightsWithColons) {
    SetStepPosition(1);  // the step across the bridge axis
    EditDirect([](CTarvoSafetyDirectInfo& d) { d.m_nSlopeCapacityMethod = 0; });
    icf::SetDetailed(Model(), 0, true);
    const int inChapter0 = Both([&](auto* s, int y) { return foundation.PrintGroundDataSection(s, y, 1, 18, 0, 1); });
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigGraundFlat.wmf"});
    // The argument before the last is the chapter the data are printed for: 0, 7 and 1 are used
    // here. It selects the titles, the separator sign and whether the ground figure is drawn.
    const int in7 = Both([&](auto* s, int y) { return foundation.PrintGroundDataSection(s, y, 8, 1, 7, 1); });
    EXPECT_TRUE(grab.figures.empty());  // only chapter 0 draws the ground
    ASSERT_EQ(grab.tables.size(), 3u);  // shape, parameters, weights, one after the other
    // Each table starts where the one above ends, so the three read as one list. A gap would also
    // break the height expected below.
    EXPECT_EQ(grab.tables[1].y, grab.tables[0].y + grab.tables[0].rows * L());
    EXPECT_EQ(grab.tables[2].y, grab.tables[1].y + grab.tables[1].rows * L());
    for (const MoreGrab::Grid& t : grab.tables)
        for (int r = 0; r < t.rows; ++r) EXPECT_EQ(t.Text(r, 2), ":");
    // "(段差方向)" on the step direction's row only.
    EXPECT_EQ(grab.tables[0].Text(1, 1), "橋軸方向");
    // Step position 1 puts the addition on the row of the direction across the axis; the row of
    // the bridge axis above stays without it.
    EXPECT_EQ(grab.tables[0].Text(2, 1), "直角方向(段差方向)");
    // The chapter title, two lines, "設計条件", two lines: two lines more than a section heading takes.
    const int tables = grab.tables[0].rows * L() + grab.tables[1].rows * L() + grab.tables[2].rows * L();
    EXPECT_EQ(in7, Page().PrintChapterTitle(nullptr, 0, 8, "安定計算") + SectionHeading() + 4 * L() + tables);
    // For chapter 1 the chapter title and the "設計条件" part are left out: one line after the section
    // heading is all that stands above the same three tables.
    EXPECT_EQ(Both([&](auto* s, int y) { return foundation.PrintGroundDataSection(s, y, 8, 1, 1, 1); }),
              SectionHeading() + L() + tables);
    EXPECT_GT(inChapter0, 0);
}

TEST_F(AbutmentInputMore, TheEmbedmentShowsADashWhereTheSlopeDoesNotApply) {
    SetStepPosition(0);
    EditDirect([](CTarvoSafetyDirectInfo& d) {
        d.m_nSlopeCapacityMethod = 1;
        d.m_nSlopePosition = 0;
        d.m_slopes[0].m_dBeta = 20.0;
        d.m_slopes[0].m_dB = 1.5;
        // The second slope gets an angle other than 0, so the dash expected for it cannot simply
        // be the print of an empty value.
        d.m_slopes[1].m_dBeta = 10.0;
    });
    const int h = Both([&](auto* s, int y) { return foundation.PrintStabilityDataBlock(s, y, 0); });
    ASSERT_EQ(grab.tables.size(), 1u);
    const MoreGrab::Grid& t = grab.tables[0];
    // A 3 mm gap, then five rows at 1.2 times the body font height; this block has no heading of
    // its own.
    EXPECT_EQ(h, Mm(3.0) + 5 * (Page().Metrics().bodyFontHeight * 12 / 10));
    // The first slope's angle is printed with two decimals and its distance with three.
    EXPECT_EQ(t.Text(3, 3), "20.00");
    EXPECT_EQ(t.Text(4, 3), "1.500");
    EXPECT_EQ(t.Text(3, 4), "-");  // across the step without a slope position
    EXPECT_EQ(t.Text(4, 4), "-");
}

TEST_F(AbutmentInputMore, TheStabilityOptionsPrintTwentyTwoRowsWithTheSlopeSideByTheStepDirection) {
    struct SideCase {
        int step;
        const char* side;
    };
    // Positions 0 and 2 name the slope side "左側", positions 1 and 3 "起点側". The slope position is 1
    // in all four rounds, so the wording can only change with the step position.
    for (const SideCase& c : {SideCase{0, "左側"}, SideCase{2, "左側"}, SideCase{1, "起点側"}, SideCase{3, "起点側"}}) {
        SetStepPosition(c.step);
        EditDirect([](CTarvoSafetyDirectInfo& d) {
            d.m_nSlopePosition = 1;
            d.m_nFactorGraph = 0;
        });
        const int h = Both([&](auto* s, int y) { return foundation.PrintStabilityOptionSection(s, y, 1, 18, 0); });
        // The section always has its 22 rows here; the step direction changes words but not the
        // height.
        EXPECT_EQ(h, 2 * L() + SectionHeading() + L() + SubHeading() + L() + 22 * L());
        ASSERT_EQ(grab.tables.size(), 1u);
        EXPECT_EQ(grab.tables[0].rows, 22);
        EXPECT_EQ(grab.tables[0].Text(0, 2), c.side) << c.step;
        EXPECT_EQ(grab.tables[0].Text(7, 0), "支持力係数を求めるグラフの適用");
        EXPECT_EQ(grab.tables[0].Text(7, 2), "新ｸﾞﾗﾌ値");
    }
}

TEST_F(AbutmentInputMore, TheOverloadMethodAndTheSuperstructureLiveLoadPrintFromTheirOwnOptions) {
    struct LoadCase {
        int overloadMethod, liveLoad;
        const char* overloadText;
        const char* liveLoadText;
    };
    // The settings differ within each case, so reading one option for the other changes the text.
    // With 1 and 0 swapped, the first case would print "無視/考慮で比較" and "常に載荷する".
    const LoadCase cases[] = {
        {1, 0, "常に考慮", "載荷しない"},
        {0, 1, "無視/考慮で比較", "常に載荷する"},
        {2, 1, "常に無視", "常に載荷する"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "overload " << c.overloadMethod << " live load " << c.liveLoad);
        EditDirect([&](CTarvoSafetyDirectInfo& d) {
            // Despite its name this field feeds row 11, the treatment of the overload, while
            // m_nOption21 feeds row 12, the live load of the superstructure.
            d.m_nLiveLoadRule = c.overloadMethod;
            d.m_nOption21 = c.liveLoad;
        });
        Both([&](auto* s, int y) { return foundation.PrintStabilityOptionSection(s, y, 1, 18, 0); });
        ASSERT_EQ(grab.tables.size(), 1u);
        const MoreGrab::Grid& t = grab.tables[0];
        EXPECT_EQ(t.Text(11, 0), "滑動/転倒照査時の過載荷重の載荷方法");
        EXPECT_EQ(t.Text(11, 2), c.overloadText);
        EXPECT_EQ(t.Text(12, 0), "滑動/転倒照査時の上部工活荷重の取扱");
        EXPECT_EQ(t.Text(12, 2), c.liveLoadText);
    }
}

// ---- members and footing options ----

TEST_F(AbutmentInputMore, TheFootingOptionsStarWhatDoesNotApplyAndAlignTheirColons) {
    // The three flags say where a row of stars is expected instead of a value: groundStars in
    // level 1 part 2, level1Stars in level 1 part 3, level2Stars in level 2 part 2.
    struct OptionCase {
        Fixture fixture;
        int edition, correction;
        bool groundStars, level1Stars, level2Stars;
    };
    // The pile foundation with edition 3 stars all three rows. The direct foundation with edition
    // 4 stars only the level 1 row while the shear span correction is off, and none once it is on.
    const OptionCase cases[] = {
        {Fixture::PileOneStep, 3, 1, true, true, true},
        {Fixture::DirectOneStep, 4, 0, false, true, false},
        {Fixture::DirectOneStep, 4, 1, false, false, false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << abutment_report_fixtures::FixtureName(c.fixture) << " edition " << c.edition
                                        << " correction " << c.correction);
        Open(c.fixture);
        icf::SetEdition(Model(), c.edition);
        // The option is written straight into the model's record, after Open and SetEdition, so
        // that neither can replace it.
        Model().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, c.correction);
        // Columns 0 and 1 together give the place of the colon. The parts are separate tables, so
        // their colons line up only if this sum is the same in all of them.
        std::vector<int> labelColumns;
        for (int part = 0; part < FoundationInputSections::kLevel1OptionParts; ++part) {
            Both([&](auto* s, int y) { return foundation.PrintFootingLevel1Options(s, y, 1, 17, part, 0); });
            ASSERT_EQ(grab.tables.size(), 1u);
            labelColumns.push_back(grab.tables[0].widths[0] + grab.tables[0].widths[1]);
            // Equality of the two truth values also fails when stars appear where the option does
            // apply.
            if (part == 2) EXPECT_EQ(grab.tables[0].Text(1, 2) == "**********", c.groundStars);
            if (part == 3) EXPECT_EQ(grab.tables[0].Text(2, 2) == "**********", c.level1Stars);
        }
        EXPECT_TRUE(std::all_of(labelColumns.begin(), labelColumns.end(), [&](int w) { return w == labelColumns[0]; }));
        labelColumns.clear();
        for (int part = 0; part < FoundationInputSections::kLevel2OptionParts; ++part) {
            Both([&](auto* s, int y) { return foundation.PrintFootingLevel2Options(s, y, 1, 18, part, 0); });
            ASSERT_EQ(grab.tables.size(), 1u);
            labelColumns.push_back(grab.tables[0].widths[0] + grab.tables[0].widths[1]);
            if (part == 2) EXPECT_EQ(grab.tables[0].Text(2, 2) == "**********", c.level2Stars);
        }
        EXPECT_TRUE(std::all_of(labelColumns.begin(), labelColumns.end(), [&](int w) { return w == labelColumns[0]; }));
    }
    // Parts beyond the writer's refuse.
    EXPECT_EQ(Measure([&](auto* s, int y) { return foundation.PrintFootingLevel1Options(s, y, 1, 17, 4, 0); }), -1);
    EXPECT_EQ(Measure([&](auto* s, int y) { return foundation.PrintFootingLevel2Options(s, y, 1, 18, 3, 0); }), -1);
}

TEST_F(AbutmentInputMore, TheMemberDataHeadingFollowsTheHeadingFlag) {
    // With the heading flag 1 the part names the member but leaves out the subsection title; the
    // call below with 0 prints that title.
    Both([&](auto* s, int y) { return foundation.PrintMemberDataPart(s, y, 1, 16, 2, 0, 1, FoundationInputSections::kWall, 0); });
    EXPECT_TRUE(Drew("竪壁の設計"));
    EXPECT_FALSE(Drew("材質/許容応力度"));
    const int sub = Both([&](auto* s, int y) { return foundation.PrintMemberDataPart(s, y, 1, 16, 2, 0, 0, FoundationInputSections::kWall, 0); });
    EXPECT_TRUE(Drew("材質/許容応力度"));
    EXPECT_GT(sub, 2 * L() + SubHeading() + L());
    // Parts 1 and 2 are only required to print more than one line, as their rows depend on the
    // fixture's materials.
    for (int part = 1; part < 3; ++part)
        EXPECT_GT(Both([&](auto* s, int y) { return foundation.PrintMemberDataPart(s, y, 1, 16, 2, part, 0, 2, 0); }), L());
    // Part 3 is past the last one and refuses with -1, like the option writers above.
    EXPECT_EQ(Measure([&](auto* s, int y) { return foundation.PrintMemberDataPart(s, y, 1, 16, 2, 3, 0, 2, 0); }), -1);
}

// ---- quantities, cost and piles ----

TEST_F(AbutmentInputMore, TheQuantityDataPrintTheEnteredValuesWithGravitationalUnits) {
    for (const bool detailed : {true, false}) {
        icf::SetDetailed(Model(), 0, detailed);
        const int h = Both([&](auto* s, int y) { return foundation.PrintQuantityDataSection(s, y, 1, 19, 0); });
        // Six value rows under the headings. The figure here takes 38 mm, not the 43 mm of the
        // body sections.
        EXPECT_EQ(h, 2 * L() + SectionHeading() + L() + 6 * L() + (detailed ? Mm(38.0) : 0));
        EXPECT_EQ(grab.figures, detailed ? std::vector<std::string>{"FigVolumeData.wmf"} : std::vector<std::string>{});
        ASSERT_EQ(grab.tables.size(), 1u);
        const MoreGrab::Grid& t = grab.tables[0];
        // α = atan(0.1) = 5.7106 degrees.
        EXPECT_EQ(t.Column(3), (std::vector<std::string>{"5.71", "2.000", "0.500", "0.50", "0.100", "0.080"}));
        // Makes sure that SI units are active. Only then do the tf units below show that the rebar
        // rows do not follow the unit system.
        ASSERT_EQ(g_UnitSystem, 1);  // the fixtures print in SI units
        EXPECT_EQ(t.Text(4, 4), "tf/@RU[m][3]");
        EXPECT_EQ(t.Text(5, 4), "tf/@RU[m][3]");
        EXPECT_EQ(t.Text(1, 4), "m");
    }
}

TEST_F(AbutmentInputMore, ALongPileListKeepsItsHeadOnTheFirstBlockOnly) {
    Open(Fixture::PileOneStep);
    icf::SetDetailed(Model(), 0, true);
    auto& piles = Model().GetPileArrangement();
    // Sixty rows are more than one page can take, which the run below needs to be split.
    piles.SetRowCount(0, 60);
    piles.m_dDiameter = 1.2;
    const auto layout = [&](int a, int b) {
        // a and b are captured by value, since they are gone when layout returns and the section
        // is called later. Everything else is captured by reference and lives as long as the test.
        return [&, a, b](auto* s, int y) { return foundation.PrintPileLayoutSection(s, y, 1, 17, 3, 0, a, b, 0); };
    };
    // The block with row 0 carries the subsection heading, the figure and the name table.
    const int head = Both(layout(0, 0));
    EXPECT_EQ(grab.figures, std::vector<std::string>{"FigPileAngle.wmf"});
    ASSERT_EQ(grab.tables.size(), 2u);  // the name table, then the rows
    EXPECT_EQ(grab.tables[0].Column(0), (std::vector<std::string>{"名称", "杭径", "総杭本数"}));
    EXPECT_EQ(grab.tables[0].Text(1, 2), "1.200");  // the pile diameter, "%10.3f" in m
    EXPECT_EQ(grab.tables[0].Text(1, 3), "m");
    EXPECT_EQ(grab.tables[0].Text(2, 2), std::to_string(Model().GetPileArrangement().m_nPileCount));
    EXPECT_EQ(grab.tables[0].Text(2, 3), "本");
    const int rest = Both(layout(1, 1));
    EXPECT_TRUE(grab.figures.empty());
    EXPECT_EQ(grab.tables.size(), 1u);
    // The head is at least the subsection heading, the three rows of the name table and the 23 mm
    // figure higher than a block that starts at row 1.
    EXPECT_GT(head, rest + SubHeading() + 3 * L() + Mm(23.0));
    // Summary print: the heading and the name table, no figure.
    icf::SetDetailed(Model(), 0, false);
    // Leaving out the figure must be the only effect of summary print on this block.
    EXPECT_EQ(Both(layout(0, 0)), head - Mm(23.0));
    EXPECT_TRUE(grab.figures.empty());
    // The run from the top of a page does not fit all 60 rows; the next run starts at its first row
    // without the head.
    const report::RowRun run = foundation.NextPileLayoutRun(Top(), 0, 0, true);
    ASSERT_TRUE(run.IsRun());
    // Row 59 is the last of the 60, so a smaller number proves that the run was cut at the page
    // end.
    EXPECT_LT(run.last, 59);
    // run.next is handed on as the start of the next request, the way a driver goes from page to
    // page.
    const report::RowRun next = foundation.NextPileLayoutRun(Top(), 0, run.next, true);
    ASSERT_TRUE(next.IsRun());
    // The second run starts right behind the first, so no row is lost or printed twice.
    EXPECT_EQ(next.first, run.last + 1);
    Draw([&](auto* s, int y) { return foundation.PrintPileLayoutSection(s, y, 1, 17, 3, 0, next.first, next.last, 1); });
    EXPECT_TRUE(grab.figures.empty());
    EXPECT_FALSE(Drew("杭配置/杭傾斜角"));
}

TEST_F(AbutmentInputMore, PileReactionsPerPileResumeAtTheRowAndThePileOffset) {
    Open(Fixture::PileOneStep);
    dtf::AddPileCase(Model());  // 3 rows of 4 piles, R = 100 + 10 k + p
    // With 0 the reactions are listed pile by pile, so the rows counted below are piles: 3 rows of
    // 4 make 12.
    Model().GetFootingOptionRecord().Set(abutment::kFootSameRowReaction, 0);
    ASSERT_EQ(foundation.PileReactionRowCount(0, 1), 12);
    ASSERT_GE(foundation.PileReactionCaseCount(0, 1), 1);
    // Single piles 5..9: row 1 from pile 1 to row 2 pile 1.
    const auto section = [&](auto* s, int y) {
        // The range 5 to 9 counts single piles over all rows. With 4 piles per row, 5 = 1 * 4 + 1
        // is row 1 pile 1, and 9 = 2 * 4 + 1 is row 2 pile 1.
        return foundation.PrintPileReactionDataSection(s, y, 1, 17, 4, 0, 0, 5, 9, 1, 1, 1);
    };
    Both(section);
    // back() on an empty vector is undefined, so the test stops here if no table was reported.
    ASSERT_FALSE(grab.tables.empty());
    const MoreGrab::Grid& t = grab.tables.back();
    std::vector<std::string> reactions;
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns; ++c)
            if (t.Text(r, c).rfind("11", 0) == 0 || t.Text(r, c).rfind("12", 0) == 0) reactions.push_back(t.Text(r, c));
    // R of (1,1), (1,2), (1,3), (2,0), (2,1): 111, 112, 113, 120, 121.
    for (const char* expected : {"111", "112", "113", "120", "121"})
        EXPECT_NE(std::find_if(reactions.begin(), reactions.end(),
                               [&](const std::string& text) { return text.rfind(expected, 0) == 0; }),
                  reactions.end())
            << expected;
    // 110 belongs to row 1 pile 0, single pile 4, directly before the range. Finding it would mean
    // that the pile offset was ignored and the row printed from its start.
    EXPECT_EQ(std::find_if(reactions.begin(), reactions.end(), [](const std::string& text) { return text.rfind("110", 0) == 0; }),
              reactions.end());
}

TEST_F(AbutmentInputMore, ThePileReactionTitleIsAPlainLineAndTwoLinesWithoutTheHeadingFlag) {
    Open(Fixture::PileOneStep);
    dtf::AddPileCase(Model());
    const auto with = [&](int flag) {
        // Only the heading flag changes between the two sections; the range is pile 0 alone in
        // both.
        return [&, flag](auto* s, int y) { return foundation.PrintPileReactionDataSection(s, y, 1, 17, 4, 0, 0, 0, 0, 1, flag, 1); };
    };
    const int heading = Both(with(1));
    EXPECT_TRUE(Drew("杭反力データ (レベル１地震動時)"));
    const int plain = Both(with(0));
    EXPECT_TRUE(Drew("杭反力データ (レベル１地震動時)"));
    // The search stops after the bracket because what follows depends on the number of piles.
    EXPECT_TRUE(Drew("■橋軸方向(全"));
    // Everything below the title is the same in both sections, so the difference is that of the
    // titles: two lines against the subsection heading with one line.
    EXPECT_EQ(plain - heading, 2 * L() - (SubHeading() + L()));
}

TEST_F(AbutmentInputMore, TheCostDataPrintTheUnitPrices) {
    const int h = Both([&](auto* s, int y) { return foundation.PrintCostDataSection(s, y, 1, 20, 0); });
    EXPECT_TRUE(Drew("概算工費"));
    ASSERT_EQ(grab.tables.size(), 1u);
    // Only a lower limit: the headings and at least part of the table must have taken room.
    EXPECT_GT(h, 2 * L() + SectionHeading() + L());
}

// ---- the chapter ----

TEST_F(AbutmentInputMore, EveryFixturePrintsTheseSectionsThroughTheDriverAsMeasured) {
    // Runs the six writers' sections and then the whole chapter for each combination of fixture,
    // print form and edition, so that a setting which changes a height in only one of the two
    // passes is noticed.
    for (const Fixture fixture : abutment_report_fixtures::kAllFixtures)
        for (const bool detailed : {false, true})
            for (const int edition : {2, 4}) {
                SCOPED_TRACE(testing::Message() << abutment_report_fixtures::FixtureName(fixture) << " detailed "
                                                << detailed << " edition " << edition);
                Open(fixture);
                if (fixture == Fixture::PileOneStep) dtf::AddPileCase(Model());
                icf::SetEdition(Model(), edition);
                icf::SetDetailed(Model(), 0, detailed);
                // Adds 12 assignments to case 0, so the assignment table is a long one in all
                // combinations.
                Assign(0, 0, 12);
                std::vector<Section> all;
                // The loop variables are captured by value here and below, because the sections
                // are called after their loops have ended.
                for (int i = 0; i < 2; ++i)
                    all.push_back([&, i](auto* s, int y) { return loads.PrintAnyloadSection(s, y, 1, 13, i, i, 0); });
                for (int d = 0; d < 2; ++d)
                    all.push_back([&, d](auto* s, int y) { return loads.PrintAnyloadAssignmentSection(s, y, 1, 13, d, 0, 0, -1, 0); });
                all.push_back([&](auto* s, int y) { return loads.PrintWallPositionSection(s, y, 1, 14, 0); });
                all.push_back([&](auto* s, int y) { return loads.PrintWallDimensionSection(s, y, 1, 14, 0); });
                all.push_back([&](auto* s, int y) { return loads.PrintFootingDimensionSection(s, y, 1, 14, 0); });
                for (int p = 0; p < 4; ++p)
                    all.push_back([&, p](auto* s, int y) { return foundation.PrintFootingLevel1Options(s, y, 1, 17, p, 0); });
                for (int p = 0; p < 3; ++p)
                    all.push_back([&, p](auto* s, int y) { return foundation.PrintFootingLevel2Options(s, y, 1, 18, p, 0); });
                all.push_back([&](auto* s, int y) { return foundation.PrintLevel2CheckDataSection(s, y, 1, 18, 2, 0, 1); });
                all.push_back([&](auto* s, int y) { return foundation.PrintStabilityOptionSection(s, y, 1, 18, 0); });
                all.push_back([&](auto* s, int y) { return foundation.PrintStabilityAllowableSection(s, y, 1, 18, 2, 1, 0); });
                for (int use : {0, 1, 7})
                    all.push_back([&, use](auto* s, int y) { return foundation.PrintGroundDataSection(s, y, 1, 18, use, 0); });
                all.push_back([&](auto* s, int y) { return foundation.PrintStabilityDataBlock(s, y, 0); });
                all.push_back([&](auto* s, int y) { return foundation.PrintQuantityDataSection(s, y, 1, 19, 0); });
                all.push_back([&](auto* s, int y) { return foundation.PrintCostDataSection(s, y, 1, 20, 0); });
                // Added for the direct foundations as well; there the call must still give the
                // same height in both passes.
                for (int d = 0; d < 2; ++d)
                    all.push_back([&, d](auto* s, int y) { return foundation.PrintPileLayoutSection(s, y, 1, 17, 3, d, 0, -1, 0); });
                for (std::size_t k = 0; k < all.size(); ++k) {
                    SCOPED_TRACE(k);
                    // Both passes start at 40 mm, because a section may take its position on the
                    // page into account. The height may be 0 for a section with nothing to print,
                    // but a refusal with -1 fails.
                    const int measured = Measure(all[k], Mm(40.0));
                    EXPECT_GE(measured, 0);
                    EXPECT_EQ(Draw(all[k], Mm(40.0)), measured);
                }
                // The chapter paginates, prints every page it planned, and the sections come in.
                const std::vector<CPrintPageManageInfo> pages = Paginate();
                ASSERT_FALSE(pages.empty());
                std::vector<std::string> drawn;
                for (const CPrintPageManageInfo& record : pages) {
                    // The surface is emptied before each page, so a page's texts are gathered once
                    // and not again with the pages after it.
                    surface.Clear();
                    EXPECT_TRUE(Chapter0().PrintPage(surface, record));
                    for (const std::string& text : Texts()) drawn.push_back(text);
                }
                const auto printed = [&](std::string_view part) {
                    return std::any_of(drawn.begin(), drawn.end(),
                                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
                };
                const bool pile = fixture == Fixture::PileOneStep || fixture == Fixture::PileTwoSteps;
                for (const char* title : {"任意荷重の設定", "任意荷重の割当", "躯体の構造寸法", "竪壁部の構造寸法",
                                          "フーチング部の構造寸法", "数量計算", "概算工費"})
                    EXPECT_TRUE(printed(title)) << title;
                // Checked both ways: the pile layout must be missing for a direct foundation, and
                // the ground data for a pile foundation.
                EXPECT_EQ(printed("杭配置/杭傾斜角"), pile);
                EXPECT_EQ(printed("地盤データ"), !pile);
                // Of the two editions tried, 2 and 4, only 4 lets a pile foundation print this
                // title.
                EXPECT_EQ(printed("レベル２地震動時に対する照査データ"), pile && edition > 2);
            }
}

TEST_F(AbutmentInputMore, APageStartingInsideTheAssignmentsResumesAtItsCaseAndRow) {
    icf::AddCases(Model(), 0, 3);
    // Case 1 already has an assignment from the fixture, so 19 more bring it to 20. The five cases
    // together then need more than one page.
    for (int c = 0; c < 5; ++c) Assign(0, c, c == 1 ? 19 : 20);
    const std::vector<CPrintPageManageInfo> pages = Paginate();
    int inside = 0;
    for (const CPrintPageManageInfo& record : pages) {
        // Keeps the pages that start inside a case. Position(4) is read as the case and
        // Position(5) as the row; with row 0 the page would start at the beginning of a case and
        // have nothing to resume.
        if (record.m_nStartSection != 15 || record.Position(5) <= 0) continue;
        ++inside;
        const int caseIndex = record.Position(4), row = record.Position(5);
        SCOPED_TRACE(testing::Message() << "case " << caseIndex << " row " << row);
        // The chapter's own writers report to grab only while this page is printed; the observer
        // is taken off again right after it.
        Chapter0().SetObserver(&grab);
        grab.Clear();
        surface.Clear();
        EXPECT_TRUE(Chapter0().PrintPage(surface, record));
        Chapter0().SetObserver(nullptr);
        ASSERT_FALSE(grab.tables.empty());
        // The first table of the page: the header row, then the stored row ("No." is the load's).
        EXPECT_EQ(grab.tables[0].rows >= 2, true);
        // The subsection title belongs to the first case only and must not appear again on a page
        // that goes on with the rows.
        EXPECT_FALSE(Drew("任意荷重の割当"));
    }
    // Without this the test would pass even if no page started inside a case and the loop had
    // skipped all records.
    EXPECT_GE(inside, 1);
}

// Chapter 0 of two fixtures as a PDF to be looked at (pdftoppm -png -r 80): only when ZW_REPORT_PDF
// names a folder, where abutment_input_more_<fixture>.pdf is written.
TEST_F(AbutmentInputMore, ChapterZeroAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    // GTEST_SKIP leaves the test here, so the code below can use folder without another check.
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (const Fixture fixture : {Fixture::DirectTwoSteps, Fixture::PileOneStep}) {
        Open(fixture);
        if (fixture == Fixture::PileOneStep) dtf::AddPileCase(Model());
        icf::SetEdition(Model(), 4);
        icf::SetDetailed(Model(), 0, true);
        // Wall thickness type 1 brings the rows H1 and H2 and their figure into the printed pages.
        SetWallThickness(1);
        // Called again after the model has been changed, so the page metrics belong to the print
        // form that is now set.
        Start();
        report.Context().Pages().m_nChapterCounter = 1;
        ASSERT_TRUE(report.Chapter(0)->Paginate(&surface));
        // The records are drawn through the callback, which finds the chapter by the index stored
        // in the record. A result above 0 is taken as a written file.
        EXPECT_GT(report_test::WritePagesPdf(
                      report.Context().Page(), Model().GetPrintForm(),
                      std::string(folder) + "/abutment_input_more_" + abutment_report_fixtures::FixtureName(fixture) + ".pdf",
                      report_test::PageRecords(report.Context().Pages()), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return report.Chapter(r.m_nChapterIndex)->PrintPage(s, r); }),
                  0);
    }
}

}  // namespace
}  // namespace abutment_input_more_test
