// The abutment report's data tables (abutment/report/tables/data_tables.h) on the report fixtures
// (fixtures/abutment_report_fixtures.h) with the data of fixtures/data_table_fixtures.h: every
// writer's measured height against its drawn height, and the cells each table prints against the
// input values they label, in both unit systems.
//
// Values worked by hand:
//   unit weights   the model's defaults 24.5 (concrete) → "24.5" in SI, "24.50" otherwise
//   reactions      V_D 1200 → "1200.0" in SI, "1200.00" otherwise
//   SD345 (SI)     σsa 180, 160 in water, 200 with collision or earthquake, 200 for laps, σ'sa 200,
//                  σsy 345 N/mm²; Es 2.0 × 10⁵ → "2.00e+005"
//   unit prices    15000 yen per m³ of wall concrete → "15000" with "円/@RU[m][3]"; 100000 per tf of
//                  wall rebar → "100000" with "円/tf" also in SI

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/tables/data_tables.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/rc/materials/rc_material.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/abutment_report_fixtures.h"
#include "fixtures/data_table_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace abutment_data_tables_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::CTarvoACalc;
using abutment_report_fixtures::Fixture;
namespace dtf = abutment_data_table_fixtures;

// Every table and line a writer prints, with the cells' texts and flags and the columns' widths.
struct DataTableGrab : report::TableObserver {
    // A copy of one printed table taken at the moment of printing, so a test can read it after the
    // writer has finished with its CPrintTable. The text and flags vectors are indexed row first,
    // then column, and widths by column.
    struct Grid {
        int rows = 0, columns = 0, x = 0, y = 0;
        std::vector<std::vector<std::string>> text;
        std::vector<std::vector<int>> flags;
        std::vector<int> widths;
        // Text and Flags go through at(), so a row or column the table does not have throws
        // std::out_of_range and fails the test instead of reading past the vector.
        const std::string& Text(int r, int c) const { return text.at(r).at(c); }
        int Flags(int r, int c) const { return flags.at(r).at(c); }
    };
    struct TextLine {
        int x, y;
        std::string text;
    };
    // The string_view is copied into an owning string, because the record is read after the writer
    // has returned.
    void OnLine(int x, int y, std::string_view text) override { lines.push_back({x, y, std::string(text)}); }
    // Tables are appended in the order in which they are printed. The tests rely on that order
    // when they take tables[0] as the first block of a writer and tables[1] as the next.
    void OnTable(const CPrintTable& table, int x, int y) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), x, y, {}, {}, {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            grid.flags.emplace_back();
            for (int c = 0; c < grid.columns; ++c) {
                grid.text.back().push_back(table.Cell(r, c).m_strText);
                grid.flags.back().push_back(table.Cell(r, c).m_nFlags);
            }
        }
        for (int c = 0; c < grid.columns; ++c) grid.widths.push_back(table.GetColumnWidth(c));
        tables.push_back(grid);
    }
    // The observer only ever appends, so without this call the indexes of one drawing would
    // continue after those of the drawing before.
    void Clear() {
        tables.clear();
        lines.clear();
    }
    std::vector<Grid> tables;
    std::vector<TextLine> lines;
};

using Writer = std::function<int(graphics::DrawingSurface*, graphics::Point&)>;

// Every test starts with the one-step direct foundation in SI units and calls Open again for
// another fixture or unit system. A test checks a writer through Draw, which fills grab and at,
// and through Measure, which leaves both alone. Values a test has put into the model are set again
// after a further Open, since that builds the fixture into the same document anew.
class AbutmentDataTables : public testing::Test {
protected:
    // The surface is configured before Open, because Open sets up the page metrics from it and
    // selects the body font on it.
    AbutmentDataTables() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        surface.SetMeasuresFollowFont(true);
        Open(Fixture::DirectOneStep, 1);
    }
    // The fixture with the tables' data, in SI (unitSystem 1) or gravitational units.
    void Open(Fixture fixture, int unitSystem) {
        // ASSERT_TRUE returns from the function it stands in, so it can be used in this void
        // function but not directly in the constructor that calls it.
        ASSERT_TRUE(abutment_report_fixtures::Build(fixture, document));
        CTarvoACalc& model = document.GetModel();
        abutment::CTarvoOptionInfo options;
        // The options are read, changed in one field and written back whole, so the fixture's
        // other options keep their values.
        model.GetOptionInfo(options);
        options.m_nUnitSystem = unitSystem;
        model.SetOptionInfo(options);
        dtf::AddLoadCases(model);
        dtf::SetSeismicWaterLevel(model);
        dtf::EnterBackPressures(model);
        dtf::SetWallRebarGrade(model);
        // The same flag decides here whether the pile case is added and in EveryWriter whether the
        // pile reaction tables are listed, so the two stay in step.
        pileFixture = fixture == Fixture::PileOneStep || fixture == Fixture::PileTwoSteps;
        if (pileFixture) dtf::AddPileCase(model);
        // 210 by 297 is an A4 sheet in millimetres, and 600 is the number the recording surface
        // was constructed with. The two must agree, or widths measured on the surface would not
        // compare with lengths converted by Mm().
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        // This has to succeed before BodyFont() is dereferenced below and before L() and T() read
        // the metrics.
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, model.GetPrintForm(), nullptr));
        // The chapters write in the body font.
        surface.SetFont(*report.Context().Page().BodyFont());
        for (report::TableWriter* w : AllWriters()) Observe(*w);
    }
    // A writer member added to the fixture must be added here too. Open attaches the observer
    // through this list, and the tables of a writer left out of it would not reach grab.
    std::vector<report::TableWriter*> AllWriters() {
        return {&basic, &entered, &cases, &materials, &coefficients, &piles, &footing, &head};
    }
    template <class W>
    void Observe(W& writer) {
        writer.SetObserver(&grab);
    }
    CTarvoACalc& Model() { return document.GetModel(); }
    // The record of the member's abutment back at level 1 (computing its coefficients unless the
    // test enters it).
    CEarthPressInfo& Record(int kind) { return abutment::calc::GetEarthPressInfo(Model(), kind, 1, 1); }
    const report::ReportPage& Page() { return report.Context().Page(); }
    // The expected heights in the tests are sums of these helpers: L() for a text line, Row12()
    // and Row15() for table rows, and Mm() for gaps. They are taken from the page, so no test
    // depends on a font height in device units.
    int L() { return Page().Metrics().linePitch; }
    int T() { return Page().Metrics().bodyFontHeight; }
    // The multiplication comes first and the division truncates once per row. With a font height
    // of 83 a row is 996 / 10 = 99, and eight rows are 8 * 99 = 792, not the 796 that truncating
    // the whole sum would give. Expected heights therefore multiply Row12() by the row count.
    int Row12() { return T() * 12 / 10; }
    int Row15() { return T() * 15 / 10; }
    int Mm(double mm) { return Page().MmToLogical(mm); }
    // Both passes begin here, 8 mm from the left and 2 mm from the top, so the heights they return
    // can be compared directly.
    graphics::Point Start() { return {Mm(8.0), Mm(2.0)}; }

    // Draws from the top of a page; the height returned, the position left in `at`.
    int Draw(const Writer& writer) {
        // Both records are emptied first, so the indexes into grab count from this drawing alone.
        // References obtained from grab before this call are no longer valid after it.
        grab.Clear();
        surface.Clear();
        // The body font is selected again for each drawing, so that a font left selected by the
        // previous writer cannot change the widths of this one.
        surface.SetFont(*Page().BodyFont());
        // The start is stored in the member and not in a local, because the writer moves it by
        // reference and Moved() reads it afterwards.
        at = Start();
        return writer(&surface, at);
    }
    // A null surface asks a writer for its height without drawing. The point is a local one and
    // grab is not cleared, so the results of the last Draw can still be checked after a Measure.
    int Measure(const Writer& writer) {
        graphics::Point start = Start();
        return writer(nullptr, start);
    }
    // How far the writer moved the point, which is not the same as the height it returned. The
    // unit weight table returns its full height but moves by one line, and the unit price table
    // does not move the point at all.
    int Moved() { return at.y - Start().y; }
    // For writers that print exactly one table. A wrong count is reported by the EXPECT, and with
    // no table at all at(0) throws. The reference lasts until the next Draw, so a test that draws
    // again has to call Only() again.
    const DataTableGrab::Grid& Only() {
        EXPECT_EQ(grab.tables.size(), 1u);
        return grab.tables.at(0);
    }
    // Measured in the font currently selected on the surface, which is the body font unless a
    // writer has changed it since Draw selected it.
    int Width(std::string_view text) { return surface.GetTextExtent(text).width; }

    // Every writer of the tables once, with the arguments a chapter passes.
    std::vector<std::pair<std::string, Writer>> EveryWriter() {
        using S = graphics::DrawingSurface;
        using P = graphics::Point;
        // The names appear in failure messages, and EveryWriterMeasuresWhatItDraws also recognises
        // the level-2 method tables by their prefix, so that prefix must not be changed here
        // alone. The lambdas capture this and must not outlive the fixture. An entry that returns
        // -1 or 0 fails that test, so the arguments have to name cases that every fixture holds,
        // with last = -1 for an empty list.
        std::vector<std::pair<std::string, Writer>> all = {
            {"UnitWeight", [this](S* s, P& p) { return basic.PrintUnitWeightTable(s, p); }},
            {"Seismic", [this](S* s, P& p) { return basic.PrintSeismicCoefficientTable(s, p); }},
            {"WaterLevel", [this](S* s, P& p) { return basic.PrintWaterLevelTable(s, p); }},
            {"SurfaceLoad", [this](S* s, P& p) { return entered.PrintSurfaceLoadTable(s, p); }},
            {"Overload", [this](S* s, P& p) { return entered.PrintOverloadIntensityTable(s, p); }},
            {"LoadCases", [this](S* s, P& p) { return cases.PrintLoadCaseTable(s, p, 0, 0, 1); }},
            {"NoLoadCases", [this](S* s, P& p) { return cases.PrintLoadCaseTable(s, p, 1, 0, -1); }},
            {"Positions", [this](S* s, P& p) { return cases.PrintSuperstructurePositionTable(s, p, 0); }},
            {"Reactions", [this](S* s, P& p) { return cases.PrintSuperstructureReactionTables(s, p, 0, 0, 1); }},
            {"CaseAnyloads", [this](S* s, P& p) { return cases.PrintCaseAnyloadTable(s, p, 0, 1, 0, -1); }},
            {"DesignAnyloads", [this](S* s, P& p) { return cases.PrintDesignCaseAnyloadTable(s, p, 0, 1, 1, 0, -1); }},
            {"UnitPrices", [this](S* s, P& p) { return footing.PrintUnitPriceTable(s, p); }},
            {"Level2Footing", [this](S* s, P& p) { return footing.PrintLevel2FootingDataTable(s, p); }},
            {"FileAndOptions", [this](S* s, P& p) { return head.PrintFileAndOptionsSection(s, p.y, 1, 1); }},
            {"FoundationType", [this](S* s, P& p) { return head.PrintFoundationTypeSection(s, p.y, 1, 2, 0); }},
            {"BodyShape", [this](S* s, P& p) { return head.PrintBodyShapeSection(s, p.y, 1, 3, 1); }},
            {"UnitWeightSection", [this](S* s, P& p) { return head.PrintUnitWeightSection(s, p.y, 1, 4, 0); }},
            {"SeismicSection", [this](S* s, P& p) { return head.PrintSeismicCoefficientSection(s, p.y, 1, 5, 0); }},
        };
        // The tag puts the side before the level while the calls take the level before the side.
        // "Intensity10" is therefore side 1 at level 0.
        for (int side = 0; side < 2; ++side)
            for (int level = 0; level < 2; ++level) {
                const std::string tag = std::to_string(side) + std::to_string(level);
                all.push_back({"Intensity" + tag, [this, side, level](S* s, P& p) {
                                   return entered.PrintEarthPressureIntensityTable(s, p, 3, level, side, 1);
                               }});
                all.push_back({"Coefficients" + tag, [this, side, level](S* s, P& p) {
                                   return entered.PrintEarthPressureCoefficientTable(s, p, 3, level, side, 0);
                               }});
            }
        // Record(kind) is called inside the lambdas, so the record is fetched anew for each pass
        // and reflects what the model holds then. It is the same record for both values of level.
        // The tag is the kind followed by the level, so "Backfill31" is kind 3 at level 1.
        for (int kind : {0, 3})
            for (int level = 0; level < 2; ++level) {
                const std::string tag = std::to_string(kind) + std::to_string(level);
                all.push_back({"EpCoefficients" + tag, [this, kind, level](S* s, P& p) {
                                   return coefficients.PrintSeismicEpCoefficientTable(s, p, kind, level, Record(kind), 1, 0);
                               }});
                all.push_back({"Backfill" + tag, [this, kind, level](S* s, P& p) {
                                   return coefficients.PrintBackfillDataTable(s, p, kind, level, Record(kind), 0, 1);
                               }});
                all.push_back({"Level2Methods" + tag, [this, kind, level](S* s, P& p) {
                                   return coefficients.PrintLevel2EpMethodTable(s, p, kind, level, Record(kind), 1, 1);
                               }});
            }
        // 99 lies beyond the last row of the fixtures. This writer cuts the range to the rows that
        // exist, unlike the load case list, which refuses a last index it does not hold.
        all.push_back({"PileRows", [this](S* s, P& p) { return piles.PrintPileRowTable(s, p, 0, 0, 99); }});
        all.push_back({"PileRowsAcross", [this](S* s, P& p) { return piles.PrintPileRowTable(s, p, 1, 1, 1); }});
        // The reaction table refuses a case without reactions with -1, which would fail the drawn
        // > 0 check. It is therefore listed only for the fixtures that were given the pile case.
        if (pileFixture) {
            all.push_back({"PileReactions", [this](S* s, P& p) { return piles.PrintPileReactionTable(s, p, 0, 0, 0, 0, 2, 3, 1); }});
            all.push_back({"PileReactionsRun", [this](S* s, P& p) { return piles.PrintPileReactionTable(s, p, 0, 0, 1, 2, 2, 1, 1); }});
        }
        // 0 to 2 are the members the material tables accept. The material test checks that 3, 5
        // and -1 are refused.
        for (int member = 0; member < 3; ++member) {
            const std::string m = std::to_string(member);
            all.push_back({"Concrete" + m, [this, member](S* s, P& p) { return materials.PrintConcreteAllowableTable(s, p, member); }});
            all.push_back({"Rebar" + m, [this, member](S* s, P& p) { return materials.PrintRebarAllowableTable(s, p, member); }});
            all.push_back({"Moduli" + m, [this, member](S* s, P& p) { return materials.PrintElasticModulusTable(s, p, member); }});
        }
        return all;
    }

    // Members are constructed in this order and destroyed in reverse. globals exists before the
    // constructor body writes g_AbutmentProgram and goes last, installed needs messages, report
    // needs document, and the writers need report.Context(). Moving one above what it refers to
    // would hand it an object that is not yet constructed.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
    abutment::BasicDataTables basic{report.Context()};
    abutment::EnteredEarthPressureTables entered{report.Context()};
    abutment::LoadCaseTables cases{report.Context()};
    abutment::MaterialTables materials{report.Context()};
    abutment::EarthPressureCoefficientTables coefficients{report.Context()};
    abutment::PileTables piles{report.Context()};
    abutment::FootingDataTables footing{report.Context()};
    abutment::InputHeadSections head{report.Context()};
    DataTableGrab grab;
    graphics::Point at;
    bool pileFixture = false;
};

// The writer contract: on every fixture, in both unit systems and the oldest and newest editions,
// each writer's measured height is the height it draws, and it draws something.
TEST_F(AbutmentDataTables, EveryWriterMeasuresWhatItDraws) {
    for (Fixture fixture : abutment_report_fixtures::kAllFixtures)
        for (int unitSystem : {0, 1})
            for (int edition : {2, 4}) {
                // The document is built again for each combination, so nothing a writer or an
                // earlier combination left in the model carries over.
                Open(fixture, unitSystem);
                g_CodeEdition = edition;
                for (const auto& [name, writer] : EveryWriter()) {
                    // The measuring pass runs first and from its own point, so it cannot profit
                    // from anything the drawing pass leaves behind.
                    const int measured = Measure(writer);
                    const int drawn = Draw(writer);
                    // The level-2 methods print nothing before edition index 4.
                    if (name.rfind("Level2Methods", 0) == 0 && edition < 4) {
                        EXPECT_EQ(drawn, 0) << name;
                        continue;
                    }
                    // This check is needed beside the comparison below: a writer that refused its
                    // arguments would return -1 in both passes, and the two equal values alone
                    // would pass.
                    EXPECT_GT(drawn, 0) << name;
                    EXPECT_EQ(measured, drawn) << name << " on " << abutment_report_fixtures::FixtureName(fixture)
                                               << " units " << unitSystem << " edition " << edition;
                    // A writer could return a height and print nothing. Either a table or a line
                    // is enough, since some writers print only a heading and a note when their
                    // list is empty.
                    EXPECT_FALSE(grab.tables.empty() && grab.lines.empty()) << name;
                }
            }
}

TEST_F(AbutmentDataTables, UnitWeightsPrintTheModelsElevenValuesAndMoveByTheUnitLineOnly) {
    // All eleven values differ, so a cell that shows another cell's value is found. The first
    // three fill column 2 of rows 0 to 2. The other eight go in pairs into rows 4 to 7, column 2
    // and then column 3: 19.0 and 9.0 in row 4, 20.0 and 10.5 in row 7.
    std::array<double, CTarvoACalc::kUnitWeightCount> w{24.5, 24.0, 10.0, 19.0, 9.0, 18.0, 8.0, 17.5, 9.5, 20.0, 10.5};
    Model().SetUnitWeights(w);
    const auto table = [this](graphics::DrawingSurface* s, graphics::Point& p) { return basic.PrintUnitWeightTable(s, p); };
    EXPECT_EQ(Draw(table), L() + 8 * Row12());
    // The point stops below the unit line, at the top of the table, although the returned height
    // includes the eight rows. A caller therefore has to go on from the returned height and not
    // from the point.
    EXPECT_EQ(Moved(), L());
    ASSERT_EQ(grab.lines.size(), 1u);
    EXPECT_EQ(grab.lines[0].text, "(単位:kN/@RU[m][3])");
    const auto& t = Only();
    EXPECT_EQ(t.y, Start().y + L());
    struct Cell {
        int r, c;
        const char* text;
        int flags;
    };
    // The flags are compared as whole numbers, so any change to a cell's format or merging shows
    // up here, also in a cell without text such as (1, 0).
    for (const Cell& c : {Cell{0, 0, "ｺﾝｸﾘｰﾄ", 0x209}, Cell{0, 1, "竪壁部", 0x11}, Cell{0, 2, "24.5", 0x112},
                          Cell{1, 0, "", 0x9}, Cell{1, 2, "24.0", 0x112}, Cell{2, 0, "水", 0x111}, Cell{2, 2, "10.0", 0x112},
                          Cell{3, 0, "土", 0x209}, Cell{3, 3, "水中", 0x12}, Cell{4, 1, "支持地盤", 0x11},
                          Cell{4, 2, "19.0", 0x14}, Cell{4, 3, "9.0", 0x14}, Cell{5, 2, "18.0", 0x14},
                          Cell{6, 1, "裏込め土", 0x11}, Cell{6, 2, "17.5", 0x14}, Cell{6, 3, "9.5", 0x14},
                          Cell{7, 1, "段差背面土圧用", 0x11}, Cell{7, 2, "20.0", 0x14}, Cell{7, 3, "10.5", 0x14}}) {
        EXPECT_EQ(t.Text(c.r, c.c), c.text) << c.r << "," << c.c;
        EXPECT_EQ(t.Flags(c.r, c.c), c.flags) << c.r << "," << c.c;
    }
    // Open builds the model again, so the weights are set a second time. The reference t belongs
    // to the earlier drawing, which is why the checks below call Only() afresh.
    Open(Fixture::DirectOneStep, 0);
    Model().SetUnitWeights(w);
    Draw(table);
    EXPECT_EQ(Only().Text(0, 2), "24.50");
    EXPECT_EQ(Only().Text(7, 3), "10.50");
}

TEST_F(AbutmentDataTables, SeismicCoefficientsAlwaysTwoDecimalsAndWaterLevelsShowDashesWithoutBuoyancy) {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    // Each coefficient carries its own index in the hundredths. Row r, column c shows index 2 * (r
    // - 1) + (c - 2): row 5, column 2 is index 8 and prints 0.18, and row 6, column 3 is index 11
    // and prints 0.21.
    for (std::size_t k = 0; k < kh.size(); ++k) kh[k] = 0.1 + 0.01 * static_cast<double>(k);
    Model().SetSeismicCoefficients(kh);
    // SI comes first because the constructor has already opened it. The second round opens the
    // gravitational fixture, which is also the one the water level table below is drawn from.
    for (int unitSystem : {1, 0}) {
        if (unitSystem == 0) {
            Open(Fixture::DirectOneStep, 0);
            Model().SetSeismicCoefficients(kh);
        }
        const int h = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return basic.PrintSeismicCoefficientTable(s, p); });
        EXPECT_EQ(h, 7 * Row12());
        const auto& t = Only();
        EXPECT_EQ(t.Text(0, 2), "橋軸方向");
        EXPECT_EQ(t.Text(0, 3), "直角方向");
        EXPECT_EQ(t.Text(1, 2), "0.10");  // wall, bridge axis
        EXPECT_EQ(t.Text(1, 3), "0.11");  // wall, across
        EXPECT_EQ(t.Text(5, 1), "裏込め土");
        EXPECT_EQ(t.Text(5, 2), "0.18");
        EXPECT_EQ(t.Text(6, 3), "0.21");
        // Both direction columns must be equally wide, whatever the lengths of their headings and
        // numbers.
        EXPECT_EQ(t.widths[2], t.widths[3]);
    }
    const int h = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return basic.PrintWaterLevelTable(s, p); });
    EXPECT_EQ(h, 4 * Row12());
    // Unlike the unit weight table, this one moves the point past itself by the full height.
    EXPECT_EQ(Moved(), h);
    const auto& w = Only();
    // Column 1 is the case that leaves buoyancy out, so the two rows that depend on it have
    // nothing to show and print a dash. Column 2 considers it and prints the water level with
    // three decimals.
    EXPECT_EQ(w.Text(1, 1), "考慮しない");
    EXPECT_EQ(w.Text(2, 1), "-");
    EXPECT_EQ(w.Text(3, 1), "-");
    EXPECT_EQ(w.Text(1, 2), "考慮する");
    EXPECT_EQ(w.Text(2, 2), "行う");
    EXPECT_EQ(w.Text(3, 2), "2.500 m");
    // The column has to hold its longest text with 2 mm to spare, or the text would touch the
    // border.
    EXPECT_GE(w.widths[1], Width("考慮しない") + Mm(2.0));
}

TEST_F(AbutmentDataTables, EnteredPressuresPrintEachGridColumnInItsOwnColumn) {
    const auto intensity = [this](int level, int side, int inputChapter) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return entered.PrintEarthPressureIntensityTable(s, p, 3, level, side, inputChapter);
        });
    };
    // The step back: the table and the note.
    EXPECT_EQ(intensity(1, 0, 1), 5 * Row15() + Mm(3.0) + L());
    EXPECT_EQ(Moved(), 5 * Row15() + Mm(3.0) + L());
    EXPECT_EQ(grab.lines.at(0).text, "※作用位置ｙは、フーチング下面からの高さ。");
    // The abutment back, entered through the grid: the note and the acting width below it.
    EXPECT_EQ(intensity(1, 1, 1), 5 * Row15() + Mm(3.0) + 3 * L());
    EXPECT_EQ(Moved(), 5 * Row15() + Mm(3.0) + 3 * L());
    {
        const auto& t = grab.tables.at(0);
        EXPECT_EQ(t.Text(0, 2), "常時");
        EXPECT_EQ(t.Flags(0, 2), 0x112);
        EXPECT_EQ(t.Text(0, 4), "地震時");
        EXPECT_EQ(t.Text(1, 2), "浮力無視");
        EXPECT_EQ(t.Text(1, 3), "浮力考慮");
        // The fixture's numbers encode their place. In 11, 12, 21, 22 the tens digit is the load
        // state and the units digit is buoyancy ignored or considered, and ph is 20 higher
        // throughout. A grid read with its axes swapped would print 21.00 in the second column,
        // where 12.00 belongs.
        const char* pv[] = {"11.00", "12.00", "21.00", "22.00"};
        const char* ph[] = {"31.00", "32.00", "41.00", "42.00"};
        const char* y[] = {"1.500", "1.600", "2.500", "2.600"};
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(t.Text(2, 2 + c), pv[c]) << c;
            EXPECT_EQ(t.Text(3, 2 + c), ph[c]) << c;
            EXPECT_EQ(t.Text(4, 2 + c), y[c]) << c;
        }
        ASSERT_EQ(grab.tables.size(), 2u);
        // The acting width is a table of its own that starts two lines below the 3 mm gap and
        // fills the third. This is where the abutment back's two lines more than the step back
        // come from.
        EXPECT_EQ(grab.tables[1].y, t.y + 5 * Row15() + Mm(3.0) + 2 * L());
        EXPECT_EQ(grab.tables[1].Text(0, 2), "竪壁幅");
    }
    // An entered width.
    CEarthPressInfo& record = abutment::calc::GetEarthPressInfo(Model(), 3, 1, 1);
    // record refers into the model, so the next drawing sees these changes without any setter.
    // Rule 2 takes the width from the first block, here 2.5, and rule 1 the width of the bottom
    // slab.
    record.m_nLoadWidthRule = 2;
    record.m_blocks[0].m_dValue1 = 2.5;
    EXPECT_EQ(intensity(1, 1, 1), 5 * Row15() + Mm(3.0) + 3 * L());
    ASSERT_EQ(grab.tables.size(), 2u);
    EXPECT_EQ(grab.tables[1].Text(0, 0), "土圧作用幅");
    EXPECT_EQ(grab.tables[1].Text(0, 2), "入力する ( 作用幅 = 2.500 m )");
    EXPECT_EQ(grab.tables[1].Text(0, 3), "");
    // With inputChapter 0 the entered width is printed as a bare number with its unit in the next
    // cell. With 1 it is worded as a sentence in one cell and the unit cell stays empty.
    intensity(1, 1, 0);
    EXPECT_EQ(grab.tables[1].Text(0, 2), "2.500");
    EXPECT_EQ(grab.tables[1].Text(0, 3), "m");
    record.m_nLoadWidthRule = 1;
    // Only an entered width is worded differently in the two chapters. The rule for the slab width
    // prints the same word in both.
    for (int chapter : {0, 1}) {
        intensity(1, 1, chapter);
        EXPECT_EQ(grab.tables[1].Text(0, 2), "底版幅");
    }
    // Level 2 of the footing restricted to type I: the type-II columns keep their headers.
    Model().GetEqCaseRoot().m_nMotionRule = 1;
    intensity(0, 0, 1);
    const auto& t = grab.tables.at(0);
    EXPECT_EQ(t.Text(0, 2), "ﾀｲﾌﾟⅠ地震動");
    EXPECT_EQ(t.Text(0, 4), "ﾀｲﾌﾟⅡ地震動");
    EXPECT_EQ(t.Text(1, 4), "浮力無視");
    for (int r = 2; r < 5; ++r) {
        EXPECT_NE(t.Text(r, 2), "-");
        EXPECT_EQ(t.Text(r, 4), "-");
        EXPECT_EQ(t.Text(r, 5), "-");
    }
    // The coefficient table adds two lines for the abutment back, nothing for the step back.
    const auto coefficients = [this](int side) {
        return Draw([=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return entered.PrintEarthPressureCoefficientTable(s, p, 3, 1, side, 0);
        });
    };
    // These four fractions are exact in binary, so their three printed decimals cannot depend on
    // rounding. Index 0 goes into column 1 and index 1 into column 2.
    record.m_dKV = {0.125, 0.25};
    record.m_dKH = {0.5, 0.75};
    EXPECT_EQ(coefficients(1), 3 * Row12() + 2 * L());
    const auto& k = grab.tables.at(0);
    EXPECT_EQ(k.Text(1, 1), "0.125");
    EXPECT_EQ(k.Text(1, 2), "0.250");
    EXPECT_EQ(k.Text(2, 1), "0.500");
    EXPECT_EQ(k.Text(2, 2), "0.750");
    EXPECT_EQ(coefficients(0), 3 * Row12());
}

TEST_F(AbutmentDataTables, LoadCaseListsTitleTheFirstRunAndRefuseAMissingCaseInBothPasses) {
    // The writer captures the three arguments by value, so it stays valid after list returns and
    // the same one can serve both passes.
    const auto list = [this](int direction, int first, int last) -> Writer {
        return [=, this](graphics::DrawingSurface* s, graphics::Point& p) { return cases.PrintLoadCaseTable(s, p, direction, first, last); };
    };
    // No case across the bridge axis: the title with 0 and the note, two lines.
    EXPECT_EQ(Draw(list(1, 0, -1)), 2 * L());
    // The range 0 to -1 is the empty list. It is not an error, so the result is a height and not
    // -1.
    ASSERT_EQ(grab.lines.size(), 2u);
    EXPECT_EQ(grab.lines[0].text, "[直角方向](全0ｹｰｽ)");
    EXPECT_EQ(grab.lines[1].text, "※荷重ｹｰｽは設定されてません。");
    EXPECT_EQ(Draw(list(0, 0, 1)), 3 * Row12() + L());
    EXPECT_EQ(grab.lines.at(0).text, "[橋軸方向](全2ｹｰｽ)");
    const auto& t = Only();
    EXPECT_EQ(t.Text(1, 1), "常時");
    EXPECT_EQ(t.Text(1, 2), "なし");
    EXPECT_EQ(t.Text(1, 4), "考慮");
    // The number printed is the case index plus one, so the case with index 1 shows as 2.
    EXPECT_EQ(t.Text(2, 0), "2");
    EXPECT_EQ(t.Text(2, 2), "←→");
    EXPECT_EQ(t.Text(2, 3), "あり");
    EXPECT_EQ(t.Text(2, 4), "無視");
    EXPECT_EQ(t.Text(2, 5), "地震");
    EXPECT_EQ(t.Text(2, 6), "1.50");
    // The long name is cut at 53 mm: its printed head fits, the next character would not.
    const std::string& cut = t.Text(2, 1);
    const std::string full = dtf::kLongCaseName;
    // Asserted first, because the checks below only mean something if the name really was cut.
    ASSERT_LT(cut.size(), full.size());
    EXPECT_EQ(full.compare(0, cut.size(), cut), 0);
    EXPECT_LE(Width(cut), Mm(53.0));
    // The name is UTF-8 and the next character takes three bytes, so cut.size() + 3 adds exactly
    // one whole character. If even that still fitted into 53 mm, the name would have been cut too
    // early.
    EXPECT_GT(Width(full.substr(0, cut.size() + 3)), Mm(53.0));
    // The limit applies to the text itself. The column adds 2 mm of margin to it.
    EXPECT_EQ(t.widths[1], Mm(53.0) + Mm(2.0));
    // A run after the first case has no title.
    EXPECT_EQ(Draw(list(0, 1, 1)), 2 * Row12());
    // The title belongs to the run that starts at index 0. A list continued on a later page would
    // otherwise repeat it.
    EXPECT_TRUE(grab.lines.empty());
    // A case the list does not hold: refused before a page is planned.
    EXPECT_EQ(Measure(list(0, 1, 2)), -1);
    // Case 1 exists and case 2 does not, yet nothing of the run is printed. The range is refused
    // as a whole and not cut to the cases that exist.
    EXPECT_EQ(Draw(list(0, 1, 2)), -1);
    EXPECT_EQ(Measure([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return cases.PrintSuperstructureReactionTables(s, p, 0, 0, 5);
              }),
              -1);
}

TEST_F(AbutmentDataTables, ReactionsByPositionHaveThreeColumnsElseSixWithTheMoments) {
    const Writer reactions = [this](graphics::DrawingSurface* s, graphics::Point& p) {
        return cases.PrintSuperstructureReactionTables(s, p, 0, 1, 1);
    };
    // One heading line and three table rows: the load names, the columns' symbols with units, and
    // the values.
    EXPECT_EQ(Draw(reactions), 3 * Row12() + L());
    EXPECT_EQ(Moved(), 3 * Row12() + L());
    EXPECT_EQ(grab.lines.at(0).text, std::string("(2)") + dtf::kLongCaseName);
    {
        const auto& t = Only();
        ASSERT_EQ(t.columns, 6);
        EXPECT_EQ(t.Text(0, 0), "死荷重");
        EXPECT_EQ(t.Flags(0, 0), 0x112);
        EXPECT_EQ(t.Text(1, 0), "@RD[Ｖ][D](kN)");
        EXPECT_EQ(t.Text(1, 1), "Ｍ(kN･m)");
        // The values come in pairs under each load, the force first and its moment second: 1200.0
        // with 24.0, 300.0 with 6.0, 45.0 with 12.0.
        const char* values[] = {"1200.0", "24.0", "300.0", "6.0", "45.0", "12.0"};
        for (int c = 0; c < 6; ++c) EXPECT_EQ(t.Text(2, c), values[c]) << c;
    }
    // The method is read first so that only its input kind changes. With this kind the moments are
    // not entered, so their three columns disappear.
    abutment::CSuperloadMethod method;
    Model().GetSuperloadMethod(method, 0);
    method.m_nInputMethod = abutment::CSuperloadMethod::kInputVXHY;
    Model().SetSuperloadMethod(method, 0);
    // Open builds the model again, so the method has to be set once more for the gravitational
    // run.
    Open(Fixture::DirectOneStep, 0);
    Model().SetSuperloadMethod(method, 0);
    // Two cases give two tables of three rows. The three lines are a heading for each case and one
    // more between them.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return cases.PrintSuperstructureReactionTables(s, p, 0, 0, 1);
              }),
              2 * 3 * Row12() + 3 * L());
    ASSERT_EQ(grab.tables.size(), 2u);
    const auto& t = grab.tables[1];
    ASSERT_EQ(t.columns, 3);
    EXPECT_EQ(t.Text(1, 2), "Ｈ(tf)");
    EXPECT_EQ(t.Text(2, 0), "1200.00");
    EXPECT_EQ(t.Text(2, 2), "45.00");
}

TEST_F(AbutmentDataTables, ArbitraryLoadTablesUseTheAbutmentsWords) {
    // A case without assignments still prints its heading and a note, two lines in all, and is not
    // refused.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return cases.PrintCaseAnyloadTable(s, p, 0, 0, 0, -1); }),
              2 * L());
    EXPECT_EQ(grab.lines.at(0).text, "(1)常時");
    EXPECT_EQ(grab.lines.at(1).text, "※任意荷重は割当てられていません。");
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return cases.PrintCaseAnyloadTable(s, p, 0, 1, 0, -1); }),
              2 * Row12() + L());
    EXPECT_EQ(Only().Text(1, 0), "1");
    EXPECT_EQ(Only().Text(1, 1), "背面荷重");
    EXPECT_EQ(Only().Text(1, 2), "竪壁の設計");
    // The design-conditions list: the direction's dead load first, then the assignment.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) {
                  return cases.PrintDesignCaseAnyloadTable(s, p, 0, 1, 1, 0, -1);
              }),
              3 * Row12() + L());
    // The count in the heading is that of the rows printed, so it includes the dead load. The case
    // has one assigned load and still shows 2.
    EXPECT_EQ(grab.lines.at(0).text, std::string("(2)") + dtf::kLongCaseName + "(割当数:2)");
    const auto& t = Only();
    EXPECT_EQ(t.Text(1, 1), "死荷重A");
    EXPECT_EQ(t.Text(1, 2), "鉛直集中");
    EXPECT_EQ(t.Text(1, 3), "橋軸死荷重");
    EXPECT_EQ(t.Text(1, 4), "安定計算");
    EXPECT_EQ(t.Text(2, 0), "2");
    EXPECT_EQ(t.Text(2, 1), "背面荷重");
    // The dead load takes the first number, so the assigned load is number 2 here, while the table
    // of the case alone numbers the same load 1.
    EXPECT_EQ(t.Text(2, 2), "鉛直分布(竪壁)");
    EXPECT_EQ(t.Text(2, 3), "活荷重");
    EXPECT_EQ(t.Text(2, 4), "竪壁の設計");
    // Pass 0 measures and pass 1 draws. Direction 0 holds the cases 0 and 1, so index 2 is the
    // first one missing, and direction 1 holds none, so even index 0 is refused.
    for (int pass = 0; pass < 2; ++pass) {
        graphics::Point p = Start();
        EXPECT_EQ(cases.PrintCaseAnyloadTable(pass ? &surface : nullptr, p, 0, 2, 0, -1), -1);
        EXPECT_EQ(cases.PrintDesignCaseAnyloadTable(pass ? &surface : nullptr, p, 1, 0, 0, 0, -1), -1);
    }
}

TEST_F(AbutmentDataTables, MaterialTablesPrintTheSd345AllowablesAndRefuseAnUnknownMemberInBothPasses) {
    const auto concrete = [this](int member) -> Writer {
        return [=, this](graphics::DrawingSurface* s, graphics::Point& p) { return materials.PrintConcreteAllowableTable(s, p, member); };
    };
    const auto rebar = [this](int member) -> Writer {
        return [=, this](graphics::DrawingSurface* s, graphics::Point& p) { return materials.PrintRebarAllowableTable(s, p, member); };
    };
    const auto moduli = [this](int member) -> Writer {
        return [=, this](graphics::DrawingSurface* s, graphics::Point& p) { return materials.PrintElasticModulusTable(s, p, member); };
    };
    for (int edition : {2, 3}) {
        g_CodeEdition = edition;
        // From edition index 3 on the concrete table has a ninth row. The row height is the same
        // in both editions.
        EXPECT_EQ(Draw(concrete(1)), L() + (edition > 2 ? 9 : 8) * Row15());
        // As with the unit weights, the point stops below the unit line while the returned height
        // covers the whole table.
        EXPECT_EQ(Moved(), L());
    }
    // This reads the drawing of edition 3, the last one of the loop. The edition also stays at 3
    // for the rest of the test.
    EXPECT_EQ(Only().Text(4, 1), "地震の影響考慮時(@RD[τ][c])");
    CRcMaterial& wall = Model().GetWallInfo().m_member.m_material;
    // The expected numbers below hold for this grade only, so a fixture with another grade has to
    // stop the test here and not fail in six cells.
    ASSERT_EQ(wall.m_strSteelGrade, "SD345");
    EXPECT_EQ(Draw(rebar(1)), L() + 7 * Row15());
    EXPECT_EQ(Moved(), L() + 7 * Row15());
    const auto& t = Only();
    EXPECT_EQ(t.Text(0, 3), "SD345");
    const char* allowables[] = {"180.00", "160.00", "200.00", "200.00", "200.00", "345.00"};
    // Row 0 holds the grade, so allowable k stands in row k + 1.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(t.Text(1 + k, 3), allowables[k]) << k;
    // Member 1 is the wall: the values set on the wall's material here are the ones moduli(1) has
    // to print.
    wall.m_dConcreteModulus = 25000.0;
    wall.m_dUltimateStrain = 0.0035;
    wall.m_dModularRatio = 15.0;
    EXPECT_EQ(Draw(moduli(1)), 4 * L());
    const auto& m = Only();
    EXPECT_EQ(m.Text(0, 3), "15.00");
    // The exponent has three digits, where a plain %.2e in standard C would give 2.50e+04. The
    // texts are compared exactly, so the width of the exponent is part of what is checked.
    EXPECT_EQ(m.Text(1, 3), "2.50e+004");
    EXPECT_EQ(m.Text(2, 3), "2.00e+005");
    EXPECT_EQ(m.Text(3, 3), "0.0035");
    // The accepted members are 0 to 2. The three writers are given the first number above them,
    // one below and one well above.
    for (const Writer& w : {concrete(3), rebar(-1), moduli(5)}) {
        EXPECT_EQ(Measure(w), -1);
        EXPECT_EQ(Draw(w), -1);
        // The refusal has to come before anything is printed. Draw emptied the record, so a table
        // found here could only come from the refused call.
        EXPECT_TRUE(grab.tables.empty());
    }
}

TEST_F(AbutmentDataTables, UnitPricesKeepGravitationalUnitsAndTheLevel2CaseShowsAsterisksWhenUnlisted) {
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return footing.PrintUnitPriceTable(s, p); }), 7 * Row12());
    // The point is left where it was, so only the returned height tells a caller where the table
    // ends.
    EXPECT_EQ(Moved(), 0);
    const auto& t = Only();
    EXPECT_EQ(t.Text(1, 0), "ｺﾝｸﾘｰﾄ(竪壁部)");
    EXPECT_EQ(t.Text(1, 1), "円/@RU[m][3]");
    EXPECT_EQ(t.Text(1, 2), "15000");
    EXPECT_EQ(t.Text(3, 1), "円/@RU[m][2]");
    EXPECT_EQ(t.Text(3, 2), "5000");
    EXPECT_EQ(t.Text(4, 1), "円/tf");
    EXPECT_EQ(t.Text(4, 2), "100000");
    EXPECT_EQ(t.Text(6, 2), "2000");

    const Writer level2 = [this](graphics::DrawingSurface* s, graphics::Point& p) { return footing.PrintLevel2FootingDataTable(s, p); };
    // A reference into the model, so the changes in the loop and further down act on what the
    // writer reads.
    auto& data = Model().GetHorizontEnduranceInfo().m_data[0];
    struct Case {
        int index;
        const char* number;
        const char* name;
    };
    data.m_strCaseName = "常時";
    // The number printed is the index plus one, even for an index without a case: -1 prints 0 and
    // 5 prints 6. The stored name is the same in all three rounds, so the asterisks show that the
    // index decides whether it is printed.
    for (const Case& c : {Case{-1, "0", "********************"}, Case{5, "6", "********************"}, Case{0, "1", "常時"}}) {
        data.m_nCaseIndex = c.index;
        EXPECT_EQ(Draw(level2), 3 * Row12());
        EXPECT_EQ(Only().Text(2, 1), c.number);
        EXPECT_EQ(Only().Text(2, 2), c.name);
        // As long as the footing option is not set, there is no heading for the seismic
        // coefficient, and Only() confirms that there is no second table either.
        EXPECT_TRUE(grab.lines.empty());
    }
    Model().GetFootingOptionRecord().Set(abutment::kFootLevel2EarthPressure, 3);
    data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 0, 0.6);
    data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, 1, 0.85);
    EXPECT_EQ(Draw(level2), 3 * Row12() + 2 * L() + 2 * L());
    EXPECT_EQ(Moved(), 3 * Row12() + 4 * L());
    ASSERT_EQ(grab.tables.size(), 2u);
    EXPECT_EQ(grab.lines.at(0).text, "土圧の計算に用いる設計水平震度 khcG");
    EXPECT_EQ(grab.tables[1].Text(0, 0), "ﾀｲﾌﾟⅠ地震動");
    EXPECT_EQ(grab.tables[1].Text(0, 1), "0.60");
    EXPECT_EQ(grab.tables[1].Text(1, 1), "0.85");
}

TEST_F(AbutmentDataTables, FileSectionCutsTheLongPathAndKeepsItsHeight) {
    const Writer first = [this](graphics::DrawingSurface* s, graphics::Point& p) { return head.PrintFileAndOptionsSection(s, p.y, 1, 1); };
    // With a null surface the titles only return their heights, so the expected value follows the
    // page's own title layout. The rest of the section is nine lines.
    const int chapter = Page().PrintChapterTitle(nullptr, 0, 1, "入力データ");
    const int section = Page().PrintSectionTitle(nullptr, 0, 1, 1, "オプション");
    const int expected = chapter + section + 9 * L();
    // Checked first with the fixture's own path, so that the same expected height can be required
    // of the very long one below.
    EXPECT_EQ(Measure(first), expected);
    EXPECT_EQ(Draw(first), expected);
    std::string path = "/home/橋梁設計/";
    // One round adds 13 three-byte characters and a slash, 40 bytes, so thirty rounds make about
    // 1200 bytes, far more than one row can take.
    for (int k = 0; k < 30; ++k) path += "段差フーチングの橋台データ/";
    path += "橋台.zwd";
    report.Context().Page().Format().Run().documentPath = path;
    document.GetHeader().SetText(std::string(200, 'T'));
    EXPECT_EQ(Draw(first), expected);
    EXPECT_EQ(Measure(first), expected);
    ASSERT_GE(grab.tables.size(), 2u);
    const auto& file = grab.tables[0];
    EXPECT_EQ(file.Text(0, 0), "ﾌｧｲﾙ名");
    EXPECT_EQ(file.Text(0, 2) + file.Text(1, 2), path);  // never split inside a character
    // Without this the comparison above would also hold for a path left whole in the first row.
    EXPECT_FALSE(file.Text(1, 2).empty());
    EXPECT_EQ(file.Text(1, 1), "");
    // The space for the first part of the path: the page width less the 8 mm left margin, the
    // label and colon columns and 2 mm of margin.
    const int room = Page().GetPageWidth() - (Mm(8.0) + file.widths[0] + file.widths[1] + Mm(2.0));
    EXPECT_LE(Width(file.Text(0, 2)), room);
    // The title is handled differently from the path. It has a single row, so it is cut, and fewer
    // than the 200 letters remain.
    EXPECT_LT(file.Text(2, 2).size(), 200u);
    EXPECT_EQ(grab.tables[1].Text(0, 0), "適用道路橋示方書");
    EXPECT_EQ(grab.tables[1].Text(1, 2), "ＳＩ単位系");
    // A section first on its page is two lines shorter.
    const int body = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return head.PrintBodyShapeSection(s, p.y, 1, 3, 0); });
    // The last argument tells the section that it comes first on its page.
    EXPECT_EQ(Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return head.PrintBodyShapeSection(s, p.y, 1, 3, 1); }),
              body - 2 * L());
    EXPECT_EQ(Only().Text(0, 2), "１段段差");
    EXPECT_EQ(Only().Text(3, 2), "壁厚一定");
}

// The input chapter's "オプション" prints the minimum-rebar rule of the program options, the one the
// checks use, not the footing options' old rule word.
TEST_F(AbutmentDataTables, TheOptionsSectionPrintsTheProgramOptionsMinimumRebarRule) {
    // The two rules differ in each case, so the printed text shows which of them was read. In the
    // second case a writer using the footing's 4 would not print the road bridge specification,
    // the text for rule 0.
    struct RuleCase {
        int programRule, footingWord;
        const char* printed;
    };
    for (const RuleCase& c : {RuleCase{2, 0, "NEXCO(旧日本道路公団)(S55)"}, RuleCase{0, 4, "道路橋示方書"},
                              RuleCase{4, 1, "NEXCO(旧日本道路公団)(H9)"}}) {
        // Adds the rule to each failure message, since the checks below are the same lines for all
        // three cases.
        SCOPED_TRACE(c.programRule);
        Model().GetFootingOptionRecord().Set(abutment::kFootMinRebarRule, c.footingWord);
        // Read, changed in one field and written back, so that the unit system and the other
        // options stay as Open left them.
        abutment::CTarvoOptionInfo options;
        Model().GetOptionInfo(options);
        options.m_nMinRebarRule = c.programRule;
        Model().SetOptionInfo(options);
        Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return head.PrintFileAndOptionsSection(s, p.y, 1, 1); });
        ASSERT_GE(grab.tables.size(), 2u);
        EXPECT_EQ(grab.tables[1].Text(2, 0), "最小鉄筋量の計算方法");
        EXPECT_EQ(grab.tables[1].Text(2, 2), c.printed);
    }
}

TEST_F(AbutmentDataTables, LabelValueRowCentresAsterisksForAMissingValueAndDropsAMissingLabel) {
    // The rows are printed directly and not through Draw, so the record has to be emptied here.
    grab.Clear();
    // A position of -1 stands for the normal left margin of 8 mm, while another value, such as the
    // 50 in the next call, is used as it is. A null value prints five asterisks.
    head.PrintLabelValueRow(&surface, 100, "土圧作用幅", nullptr, nullptr, -1, 0);
    // Without a label the colon goes as well, but both cells stay in the table, so the value keeps
    // its column.
    head.PrintLabelValueRow(&surface, 200, nullptr, "竪壁幅", "m", 50, 0);
    // A call without a surface prints nothing, so the three calls leave only two tables.
    head.PrintLabelValueRow(nullptr, 300, "x", "y", nullptr, -1, 0);
    ASSERT_EQ(grab.tables.size(), 2u);
    const auto& missing = grab.tables[0];
    EXPECT_EQ(missing.x, Mm(8.0));
    EXPECT_EQ(missing.Text(0, 0), "土圧作用幅");
    EXPECT_EQ(missing.Text(0, 1), ":");
    EXPECT_EQ(missing.Text(0, 2), "*****");
    EXPECT_EQ(missing.Flags(0, 2), 0x12);
    // Each width is converted from millimetres on its own, as one conversion of the sum could
    // round differently.
    const std::vector<int> widths{Mm(65.0), Mm(2.0), Mm(17.0), Mm(10.0)};
    EXPECT_EQ(missing.widths, widths);
    const auto& unlabelled = grab.tables[1];
    EXPECT_EQ(unlabelled.x, 50);
    EXPECT_EQ(unlabelled.Text(0, 0), "");
    EXPECT_EQ(unlabelled.Text(0, 1), "");
    EXPECT_EQ(unlabelled.Text(0, 2), "竪壁幅");
    EXPECT_EQ(unlabelled.Text(0, 3), "m");
}

TEST_F(AbutmentDataTables, ParapetCoefficientsHaveNoPassiveRowsNoSurchargeAndNoLimits) {
    CEarthPressInfo& parapet = Record(0);
    parapet.m_nInputMethod = 0;
    // The limit is switched on so that its absence below shows the parapet leaving it out, and not
    // merely a record that does not ask for it.
    parapet.m_bPassiveLimit = 1;
    // Before edition index 4 the table has a single header row, which makes three rows in all
    // here.
    g_CodeEdition = 3;
    const Writer table = [&](graphics::DrawingSurface* s, graphics::Point& p) {
        return coefficients.PrintSeismicEpCoefficientTable(s, p, 0, 1, parapet, 1, 0);
    };
    // Header, δ active, K_A: three rows, and the wall-friction line.
    EXPECT_EQ(Draw(table), 3 * Row12() + L());
    EXPECT_EQ(Measure(table), 3 * Row12() + L());
    EXPECT_EQ(Moved(), 3 * Row12() + L());
    ASSERT_EQ(grab.tables.size(), 2u);  // the line and the table, no limit block
    EXPECT_EQ(grab.tables[0].Text(0, 0), "壁面摩擦角の取扱");
    const auto& t = grab.tables[1];
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.Text(1, 0), "壁面摩擦角 δ(主働土圧)");
    EXPECT_EQ(t.Text(2, 0), "主働土圧係数 @RD[Ｋ][A]");
    // The backfill table after it starts 3 mm lower, without a cohesion row for the parapet.
    const int h = Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
        return coefficients.PrintBackfillDataTable(s, p, 0, 1, parapet, 1, 1);
    });
    EXPECT_EQ(h, Mm(3.0) + 4 * L());
    EXPECT_EQ(Only().y, Start().y + Mm(3.0));
    // Row 3 is the fourth and last row. With a cohesion row above it, the acting width would stand
    // one row lower.
    EXPECT_EQ(Only().Text(3, 0), "土圧作用幅");
    EXPECT_EQ(Only().Text(3, 2), ":");
}

TEST_F(AbutmentDataTables, NewestEditionSplitsTheSeismicColumnAndUsesTheActiveCoefficientForPassive) {
    g_CodeEdition = 4;
    CEarthPressInfo& record = Record(3);
    record.m_nInputMethod = 0;
    // These settings switch on every optional part: the passive rows, the limit block with its two
    // angles, and a surcharge that differs between the ordinary and the seismic state, so the two
    // q cells cannot be confused.
    record.m_nWallFrictionRule = 2;
    record.m_nLevel2PassiveMethod = 1;
    record.m_bPassiveLimit = 1;
    record.m_dDeltaLimit = 15.0;
    record.m_dAlphaLimit = 20.0;
    record.m_dQ = 10.0;
    record.m_dQSeismic = 5.0;
    const Writer table = [&](graphics::DrawingSurface* s, graphics::Point& p) {
        return coefficients.PrintSeismicEpCoefficientTable(s, p, 3, 1, record, 1, 0);
    };
    // Two header rows, δ active and passive, K_A, K_P, q; the friction and limit lines, 3 mm, the
    // limit table.
    const int expected = 7 * Row12() + 2 * L() + Mm(3.0) + 2 * L();
    EXPECT_EQ(Measure(table), expected);
    EXPECT_EQ(Draw(table), expected);
    EXPECT_EQ(Moved(), expected);
    // In printing order: the wall friction line, the coefficient table, the line that says whether
    // the limit applies, and the table of the two limit angles.
    ASSERT_EQ(grab.tables.size(), 4u);
    const auto& t = grab.tables[1];
    ASSERT_EQ(t.columns, 4);
    EXPECT_EQ(t.Flags(0, 0), 0x600);
    EXPECT_EQ(t.Flags(0, 1), 0x212);
    EXPECT_EQ(t.Text(0, 2), "地震時");
    EXPECT_EQ(t.Flags(0, 2), 0x112);
    EXPECT_EQ(t.Text(1, 2), "@RD[φ][peak]時");
    EXPECT_EQ(t.Text(1, 3), "@RD[φ][res]時");
    // With two header rows the rows are 2 and 3 for the active and passive δ, 4 and 5 for K_A and
    // K_P, and 6 for q. The two passive rows print a dash in the seismic part, because the passive
    // value is then taken from the active coefficient.
    EXPECT_EQ(t.Text(3, 2), "-");
    EXPECT_EQ(t.Flags(3, 2), 0x112);
    EXPECT_EQ(t.Text(5, 2), "-");
    EXPECT_EQ(t.Flags(5, 2), 0x112);
    EXPECT_EQ(t.Text(6, 1), "10.00 kN/@RU[m][2]");
    EXPECT_EQ(t.Text(6, 2), "5.00 kN/@RU[m][2]");
    EXPECT_EQ(grab.tables[2].Text(0, 0), "受働土圧係数計算時の制限");
    EXPECT_EQ(grab.tables[2].Text(0, 3), "行う");
    EXPECT_EQ(grab.tables[3].Text(0, 3), "15.00");
    EXPECT_EQ(grab.tables[3].Text(1, 4), "度");
    // The level-2 methods print from edition index 4 on only.
    const Writer methods = [&](graphics::DrawingSurface* s, graphics::Point& p) {
        return coefficients.PrintLevel2EpMethodTable(s, p, 3, 0, record, 1, 1);
    };
    EXPECT_EQ(Draw(methods), 5 * L());
    // The expected text is built from the record with the same format, so the angle itself is not
    // fixed here. The format pads to seven places: 50 would give two blanks before 50.00.
    EXPECT_EQ(Only().Text(1, 3), report::FormatText("%7.2f 度", record.m_dPhiPeak));
    EXPECT_EQ(Only().Text(4, 0), "地震時受働土圧係数の計算方法");
    g_CodeEdition = 3;
    // The result is 0 and not -1. Having nothing to print in this edition is a valid outcome, and
    // a caller can add the height without a special case.
    EXPECT_EQ(Measure(methods), 0);
    EXPECT_EQ(Draw(methods), 0);
    EXPECT_TRUE(grab.tables.empty());
}

TEST_F(AbutmentDataTables, Level2CoefficientsShowOnlyTheTypesWhoseCasesUseTheRecord) {
    CEarthPressInfo& record = Record(3);
    record.m_nInputMethod = 0;
    g_CodeEdition = 3;
    record.m_dK[CEarthPressInfo::kKA][1] = 0.4;
    record.m_dK[CEarthPressInfo::kKEA][1] = 0.6;
    Model().GetFootingOptionRecord().Set(abutment::kFootLevel2EarthPressure, 1);
    auto& used = Model().GetEarthPressTables().eqAbutmentBack;
    const Writer table = [&](graphics::DrawingSurface* s, graphics::Point& p) {
        return coefficients.PrintSeismicEpCoefficientTable(s, p, 3, 0, record, 1, 0);
    };
    struct Case {
        int typeI, typeII;
        const char* text;
    };
    for (const Case& c : {Case{1, 1, "0.400(ﾀｲﾌﾟⅠ)/0.600(ﾀｲﾌﾟⅡ)"}, Case{0, 1, "0.600(ﾀｲﾌﾟⅡ)"}, Case{1, 0, "0.400(ﾀｲﾌﾟⅠ)"},
                          Case{0, 0, "-"}}) {
        // All marks are cleared in each round, or a type marked in an earlier one would still be
        // printed.
        used = {};
        used[0][0][0] = c.typeI;
        used[0][1][1] = c.typeII;
        Draw(table);
        // Table 0 is the wall friction line, so the coefficients are table 1. Before edition index
        // 4 there is one header row, then the two δ rows, which makes K_A row 3.
        EXPECT_EQ(grab.tables.at(1).Text(3, 1), c.text) << c.typeI << c.typeII;  // the K_A row
    }
}

TEST_F(AbutmentDataTables, PileRowsAndReactionsOfARowOfFourPiles) {
    Open(Fixture::PileOneStep, 1);
    const auto rows = [this](int direction, int first, int last) -> Writer {
        return [=, this](graphics::DrawingSurface* s, graphics::Point& p) { return piles.PrintPileRowTable(s, p, direction, first, last); };
    };
    // The last row asked for is 99, but the foundation has three. The table is cut to them: a
    // header, three rows and the title line.
    EXPECT_EQ(Draw(rows(0, 0, 99)), L() + 4 * Row12());
    EXPECT_EQ(grab.lines.at(0).text, "■橋軸方向(全3列)");
    const auto& t = Only();
    EXPECT_EQ(t.Text(0, 1), "座標 (m)");
    EXPECT_EQ(t.Text(1, 1), "-2.500");
    EXPECT_EQ(t.Text(1, 2), "4");
    EXPECT_EQ(t.Text(3, 0), "3");
    EXPECT_EQ(t.Text(3, 3), "0.0");
    // A run that does not begin with row 0 has no title, as in the load case list.
    EXPECT_EQ(Draw(rows(0, 1, 2)), 3 * Row12());
    EXPECT_TRUE(grab.lines.empty());

    // The run goes from one pile to another, both included, row by row: from row 0, pile 0 to row
    // 0, pile 3 makes four lines.
    const auto reactions = [this](int caseIndex, int firstRow, int firstPile, int lastRow, int lastPile) -> Writer {
        return [=, this](graphics::DrawingSurface* s, graphics::Point& p) {
            return piles.PrintPileReactionTable(s, p, 0, caseIndex, firstRow, firstPile, lastRow, lastPile, 1);
        };
    };
    abutment::CFootingOption& options = Model().GetFootingOptionRecord();
    // Both options are off, so each pile has its own line and only the reaction is printed, which
    // leaves three columns: row, pile and R.
    options.Set(abutment::kFootPileHeadForces, 0);
    options.Set(abutment::kFootSameRowReaction, 0);
    // The header cells hold two lines of text, so the header is 2.2 font heights and not one of
    // the usual row heights.
    const int header = T() * 22 / 10;
    EXPECT_EQ(Draw(reactions(0, 0, 0, 0, 3)), L() + header + 4 * Row12());
    EXPECT_EQ(grab.lines.at(0).text, "(1)常時 [慣性力:なし][浮力:無視]");
    {
        const auto& r = Only();
        ASSERT_EQ(r.columns, 3);
        EXPECT_EQ(r.Text(0, 1), "直角\n杭列");
        EXPECT_EQ(r.Text(0, 2), "Ｒ\n(kN/本)");
        // The row number stands only on the first of its four lines. The other lines stay empty,
        // and the flags of the last line differ from those above it because it closes the group.
        const char* numbers[] = {"1", "", "", ""};
        for (int line = 1; line <= 4; ++line) {
            EXPECT_EQ(r.Text(line, 0), numbers[line - 1]) << line;
            EXPECT_EQ(r.Flags(line, 0), line < 4 ? 0x1212 : 0x12) << line;
            EXPECT_EQ(r.Text(line, 1), std::to_string(line));
        }
        EXPECT_EQ(r.Text(4, 2), "103.0");  // row 0, pile 3: 100 + 3
    }
    // Reactions the same along a row, with the head forces: one line per row, no pile column.
    Open(Fixture::PileOneStep, 0);
    // Set through the model again after Open, which has built a new fixture into the document.
    Model().GetFootingOptionRecord().Set(abutment::kFootSameRowReaction, 1);
    Model().GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1);
    // With equal reactions along a row, one line stands for the whole row, so rows 0 to 2 make
    // three lines.
    EXPECT_EQ(Draw(reactions(0, 0, 0, 2, 0)), L() + header + 3 * Row12());
    const auto& r = Only();
    // The pile column goes and two head force columns come, so three columns become four.
    ASSERT_EQ(r.columns, 4);
    EXPECT_EQ(r.Text(0, 1), "Ｒ\n(tf/本)");
    EXPECT_EQ(r.Text(0, 3), "Ｍ\n(tf･m/本)");
    EXPECT_EQ(r.Text(2, 0), "2");
    // Row index 1 prints as 2. Its first pile has 110, ten more than the 100 of row 0.
    EXPECT_EQ(r.Text(2, 1), "110.00");
    EXPECT_EQ(r.Text(2, 2), "6.00");
    EXPECT_EQ(r.Text(2, 3), "2.00");
    // A case without reactions: refused in both passes.
    EXPECT_EQ(Measure(reactions(3, 0, 0, 0, 0)), -1);
    EXPECT_EQ(Draw(reactions(3, 0, 0, 0, 0)), -1);
    // A direct foundation: the heading with 0 rows and the note, never -1.
    Open(Fixture::DirectOneStep, 1);
    // Missing rows are reported by a note, while a missing reaction case is refused, so a chapter
    // can call the row table for a foundation without piles.
    EXPECT_EQ(Draw(rows(1, 0, -1)), 2 * L());
    EXPECT_EQ(grab.lines.at(0).text, "■橋軸直角方向(全0列)");
    EXPECT_EQ(grab.lines.at(1).text, "※杭列は設定されていません。");
}

// Every table of the fixture on PDF pages to be looked at (pdftoppm -png -r 80): only when
// ZW_REPORT_PDF names a folder, where abutment_data_tables.pdf is written.
TEST_F(AbutmentDataTables, AllTablesAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    // GTEST_SKIP returns from the test and reports it as skipped, so an ordinary run writes no
    // file.
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    report_test::ReportPdfPages pdf(report.Context().Page(), Model().GetPrintForm(),
                                    std::string(folder) + "/abutment_data_tables.pdf",
                                    "/home/橋梁設計/段差フーチングの橋台.zwd");
    ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
    pdf.BeginPage();
    // The position is carried from table to table and only goes back to the top when a new page
    // begins.
    graphics::Point p{Mm(8.0), Mm(2.0)};
    for (const auto& [name, writer] : EveryWriter()) {
        const int height = writer(nullptr, p);
        // A refused table would return -1 and shift all those after it. 0 is allowed, since the
        // level-2 methods print nothing before edition index 4.
        ASSERT_GE(height, 0) << name;
        // The page is changed before drawing if the table and the line after it would pass the
        // lower edge, so no table is split.
        if (p.y + height + L() > Page().GetPageHeight()) {
            pdf.EndPage();
            pdf.BeginPage();
            p.y = Mm(2.0);
        }
        // Drawing works on a copy, because writers move the point by different amounts: the full
        // height, one line or nothing. The position advances by the returned height and one line
        // of space.
        graphics::Point q = p;
        writer(&pdf.Surface(), q);
        p.y += height + L();
    }
    pdf.EndPage();
    // A lower bound, so the check still holds when tables are added. It catches a run in which the
    // pages were not changed.
    EXPECT_GE(pdf.PageCount(), 3);
}

}  // namespace
}  // namespace abutment_data_tables_test
