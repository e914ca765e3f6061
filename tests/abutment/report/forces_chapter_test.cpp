// Chapter 2 "底版中心作用力" of the abutment report: the shared force tables checked by hand (a totals
// row, the body-part and force tables, the labelled totals), the self-weight, backfill,
// surcharge-soil and buoyancy sections on fixture abutments (fixtures/forces_fixtures.h) checked
// against the formulas of the parts they list, the chapter's pages, contents and result items, and
// the writers' contract (measured height == drawn height, whatever was measured before).

#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/forces/footing_forces_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/format/contents_level_info.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/forces_fixtures.h"
#include "fixtures/load_force_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/contents_depth.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace abutment_forces_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::FootingForcesChapter;
using abutment::SoilForceSections;
using abutment_forces_fixtures::ForcesOptions;
using abutment_report_fixtures::Fixture;
using Kind = graphics::RecordingSurface::CallKind;

// The texts and tables a writer prints.
struct ForcesGrab : report::TableObserver {
    // A copy of one table in plain strings and ints, so a test can read the cells after the
    // writer's own CPrintTable has gone out of scope. Row and column indexes are those of the
    // printed table, header rows included.
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
        // Holds -1 where the cell carries no symbol flag. Where it does, the self-weight tests
        // read 0 for a box and 1 for a prism, whose volume they halve.
        std::vector<std::vector<int>> symbol;
        // Indexes straight into the vectors without a range check, so a test asserts the number of
        // tables and rows before it reads cells.
        std::string Cell(int r, int c) const { return text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
        // Reads the number a cell starts with. std::stod throws on a cell that holds just "-", so
        // callers that may meet such a placeholder compare the text first, as the summary test
        // does when it adds up ΣV.
        double Value(int r, int c) const { return std::stod(Cell(r, c)); }
    };
    // The view is turned into an owned string, because the text behind it need not outlive the
    // callback.
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        // The row and column counts are fixed here and the two cell arrays start empty. The loops
        // below append row by row, so text[r][c] and symbol[r][c] line up with table.Cell(r, c).
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}, {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            grid.symbol.emplace_back();
            for (int c = 0; c < grid.columns; ++c) {
                grid.text.back().push_back(table.Cell(r, c).m_strText);
                // The symbol number means something just when flag bit 0x10000 is set. Storing -1
                // otherwise keeps a cell without a symbol apart from one with symbol 0.
                grid.symbol.back().push_back((table.Cell(r, c).m_nFlags & 0x10000) != 0 ? table.Cell(r, c).m_nSymbol
                                                                                        : -1);
            }
        }
        tables.push_back(grid);
    }
    // Lines and tables pile up in the order they are reported, over as many draws as share one
    // grab. A test that counts them starts with a new grab or resets it with grab = {}.
    std::vector<std::string> lines;
    std::vector<Grid> tables;
};

// The usual sequence in a test is Build, then Start, then either single writers through Draw or
// the whole chapter through Paginate and PrintPage. One document and one report serve the whole
// test, so a test may run Build and Start again with other options.
class AbutmentForcesChapter : public testing::Test {
protected:
    AbutmentForcesChapter() : surface(graphics::MapMode::Text, 600) {
        // The members, the report among them, are already constructed when this body runs. The
        // program number is set before any test body calls Build or Start.
        g_AbutmentProgram = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Build(const ForcesOptions& options) {
        // A fatal assertion ends just the function it stands in. If the build fails, the test is
        // marked failed but carries on after the call, so failures reported further down may be
        // consequences of this one.
        ASSERT_TRUE(abutment_forces_fixtures::BuildForces(document, options));
    }
    // Brings the report to a known state for one output mode: metrics recomputed, page and
    // contents lists emptied, chapter counter set. It comes after Build, since the print form is
    // read from the model, and before any measuring, since heights depend on the line pitch set up
    // here.
    void Start(std::int32_t mode) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        // Print and preview differ in this flag as well as in the output mode. The section
        // numbering depends on the difference: without arbitrary loads the summary gets a number
        // one higher in preview than in print.
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        // The same 3 is handed to the writers by the lambdas below, so an item drawn singly and a
        // page drawn by the chapter carry the same chapter number.
        report.Context().Pages().m_nChapterCounter = 3;
    }
    // The cast is unchecked and relies on index 2 being the footing-force chapter. The page
    // records name the chapter by the same index in m_nChapterIndex.
    FootingForcesChapter& Chapter() { return *static_cast<FootingForcesChapter*>(report.Chapter(2)); }
    SoilForceSections& Soil() { return Chapter().Soil(); }
    // Taken from the metrics at the time of the call, so it belongs after Start. Tests use it to
    // state heights in lines, for example four notes as 4 * pitch.
    int Pitch() { return report.Context().Page().Metrics().linePitch; }

    // A writer's item drawn at y 0 (first on its page), its texts and tables grabbed.
    using Writer = std::function<int(graphics::DrawingSurface*, int y, int first)>;
    // Runs one writer with the grab attached and returns its height: 0 means the item has nothing
    // to print, -1 that its data could not be read. The surface is cleared first, so Drew and
    // DrawnTexts afterwards see this one item, while the grab keeps what earlier draws put into
    // it.
    int Draw(const Writer& writer, ForcesGrab& grab, int first = 1) {
        Chapter().SetObserver(&grab);
        surface.Clear();
        const int height = writer(&surface, 0, first);
        // The grab is usually a local of the test, so the chapter must let go of the pointer
        // before that local ends.
        Chapter().SetObserver(nullptr);
        return height;
    }
    // The texts come in the order of the draw calls, so comparing two results also compares the
    // order in which things were drawn.
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    // Looks for a part of a text, not for a whole one: "(2)" is found inside a longer caption.
    // Each draw call is searched by itself, so a phrase that is drawn in two pieces does not
    // match.
    bool Drew(const std::string& text) const {
        for (const std::string& t : DrawnTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    // Items come in pairs: 0, 2 and 4 are the volume tables of wall, footing and deductions, 1, 3
    // and 5 their force tables, and 6 holds the totals. The lambda copies its numbers, so it can
    // be stored in a list and run later, with a null surface to measure or a real one to draw.
    Writer Body(int d, int item) {
        return [this, d, item](auto* s, int y, int f) { return Soil().PrintBodyWeightForces(s, y, 3, 1, d, item, f); };
    }
    // The section number after the chapter's 3 is fixed in these helpers. The numbers follow the
    // chapter with its surcharge soil present, where backfill is 2, surcharge soil 3, overload 4
    // and buoyancy 5, so an item can be drawn without paginating first.
    Writer Backfill(int d, int item) {
        return [this, d, item](auto* s, int y, int f) { return Soil().PrintBackfillForces(s, y, 3, 2, d, item, f); };
    }
    Writer Surcharge(int d, int item) {
        return [this, d, item](auto* s, int y, int f) { return Soil().PrintSurchargeSoilForces(s, y, 3, 3, d, item, f); };
    }
    // State 0 is the ordinary water level and state 1 the seismic one. A state whose Hw is 0
    // prints no item at all.
    Writer Buoyancy(int d, int state, int item) {
        return [this, d, state, item](auto* s, int y, int f) {
            return Soil().PrintBuoyancyForces(s, y, 3, 5, d, state, item, f);
        };
    }
    // The item encodes direction and state together: 0 and 1 are ordinary and seismic along the
    // axis, 2 and 3 the same across it.
    Writer Overload(int item) {
        return [this, item](auto* s, int y, int f) {
            return Chapter().Overload().PrintOverloadForces(s, y, 3, 4, item, f);
        };
    }
    abutment::LoadForceSections& Loads() { return Chapter().Loads(); }
    Writer Superstructure(int d, int c) {
        return [this, d, c](auto* s, int y, int f) { return Loads().PrintSuperstructureForces(s, y, 3, 8, d, c, f); };
    }
    Writer LoadBlock(int d, int load) {
        return [this, d, load](auto* s, int y, int f) {
            int group = 0;
            // Called for its output argument: the load group belongs to the direction (1 along the
            // axis and 0 across it in the load fixture) and must reach the writer together with
            // the load index. The count it returns is not needed here.
            Loads().DirectionLoadCount(d, group);
            return Loads().PrintAnyloadForces(s, y, 3, 9, d, group, load, f);
        };
    }
    // first and last are row indexes with both ends included, so a result with n loads is printed
    // whole by 0 and n - 1. A run that starts after row 0 is a continuation and leaves out the
    // result's caption.
    Writer CaseLoads(int d, int c, int first, int last) {
        return [this, d, c, first, last](auto* s, int y, int f) {
            return Loads().PrintCaseAnyloadForces(s, y, 3, 9, d, c, first, last, f);
        };
    }
    Writer Summary(int d, int result) {
        return [this, d, result](auto* s, int y, int f) {
            return Chapter().Summary().PrintForceSummary(s, y, 3, 10, d, result, f);
        };
    }
    // Every writer item of the chapter's eight sections.
    std::vector<Writer> AllItems() {
        // The list depends on the model's case, load and result counts, so it is collected after
        // Build. Items that turn out to have nothing to print are kept, because their height of 0
        // has to be reproducible too.
        std::vector<Writer> items;
        const abutment::CTarvoACalc& model = document.GetModel();
        for (int d = 0; d < 2; ++d) {
            for (int c = 0; c < model.GetCalcCases().GetCalcCaseCount(d); ++c) items.push_back(Superstructure(d, c));
            int group = 0;
            for (int load = 0; load < Loads().DirectionLoadCount(d, group); ++load) items.push_back(LoadBlock(d, load));
            for (int c = 0; c < model.GetSafetyResultCount(d); ++c) {
                const int n = Loads().CaseLoadCount(d, c);
                if (n > 0) items.push_back(CaseLoads(d, c, 0, n - 1));
                // A run from the second row is added when there is one, because a continuation
                // prints fewer lines above its table than a run from row 0 and so has a height of
                // its own.
                if (n > 1) items.push_back(CaseLoads(d, c, 1, n - 1));
            }
        }
        for (int d = 0; d < 2; ++d)
            for (int j = 0; j < document.GetModel().GetSafetyResultCount(d); ++j) items.push_back(Summary(d, j));
        for (int i = 0; i < abutment::OverloadSection::kItemCount; ++i) items.push_back(Overload(i));
        // The fixture's earth pressures are entered per metre on both backs.
        for (int back : {1, 0})
            for (int s = 0; s < 2; ++s)
                for (int b = 0; b < 2; ++b)
                    for (int i = 0; i < abutment::EarthPressureSections::kForceItemCount; ++i)
                        items.push_back([this, back, s, b, i](auto* sf, int y, int f) {
                            return Chapter().EarthPressure().PrintEpForces(sf, y, 3, 6, 0, s, b, i, 3, 1, back, f);
                        });
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < SoilForceSections::kBodyItemCount; ++i) items.push_back(Body(d, i));
            for (int i = 0; i < SoilForceSections::kBackfillItemCount; ++i) items.push_back(Backfill(d, i));
            for (int i = 0; i < SoilForceSections::kSurchargeItemCount; ++i) items.push_back(Surcharge(d, i));
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < SoilForceSections::kBuoyancyItemCount; ++i) items.push_back(Buoyancy(d, s, i));
        }
        return items;
    }

    // Members are constructed from top to bottom and destroyed in reverse. This scope comes first,
    // so it is in place before the document and the report exist and ends after both are gone.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    // Takes the recorder declared just above, so the two must stay in this order.
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    // Built on the document and therefore declared after it. In reverse order of destruction the
    // report goes first, while its document still exists.
    abutment::AbutmentReport report{document};
};

// --- Totals rows, by hand ---

struct TotalsCase {
    // Goes into the failure message through SCOPED_TRACE, which is how a failing row of the table
    // is told from the others.
    const char* name;
    int unitSystem;  // 1 SI, 0 gravitational
    // In each term the first value is the deducted flag and the second the amount. A deducted term
    // enters the sum with its sign turned: 120.0 + 35.2 - 4.1 = 151.1, and with -4.1 deducted
    // 159.3.
    std::vector<report::CForceTerm> terms;
    // The first amount keeps its own sign in its cell, while later ones put theirs into the
    // operator cell: -2.5 and -1.25 give "-2.5", "-", "1.3". The 1.3 for 1.25 also shows that a
    // half is rounded away from zero.
    std::vector<std::string> cells;
};

TEST_F(AbutmentForcesChapter, ATotalsRowAddsAndDeductsThePrintedTerms) {
    Build({});
    const std::vector<TotalsCase> cases{
        {"deducted 4.1 lowers the sum", 1, {{0, 120.0, ""}, {0, 35.2, ""}, {1, 4.1, ""}},
         {"ΣV", "=", "120.0", "+", "35.2", "-", "4.1", "=", "151.1", "kN"}},
        {"deducted -4.1 raises it", 1, {{0, 120.0, ""}, {0, 35.2, ""}, {1, -4.1, ""}},
         {"ΣV", "=", "120.0", "+", "35.2", "+", "4.1", "=", "159.3", "kN"}},
        {"a negative term subtracts", 1, {{0, -2.5, ""}, {0, -1.25, ""}}, {"ΣV", "=", "-2.5", "-", "1.3", "=", "-3.8", "kN"}},
        {"one term: six cells", 1, {{0, 12.5, ""}}, {"ΣV", "=", "12.5", "=", "12.5", "kN"}},
        {"gravitational units", 0, {{0, 120.0, ""}, {0, 35.2, ""}, {1, 4.1, ""}},
         {"ΣV", "=", "120.00", "+", "35.20", "-", "4.10", "=", "151.10", "tf"}},
    };
    for (const TotalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The unit system decides both the unit and the decimals: 120.0 with one decimal and kN
        // for 1, 120.00 with two decimals and tf for 0.
        g_UnitSystem = c.unitSystem;
        Start(CTamsoloDoc::kOutputPrinting);
        // A row holds the symbol, "=", the n amounts with n - 1 operators between them, "=", the
        // sum and the unit: 2 + (2n - 1) + 3 = 2n + 4 cells. Three terms give 10 and one term
        // gives 6.
        const int columns = 2 * static_cast<int>(c.terms.size()) + 4;
        CPrintTable table(1, columns, report.Context().Page().UnitsPerMm(), 0);
        // The columns start at width 0, so the widths they end with come from the writer's content
        // and not from a default of the table.
        for (int k = 0; k < columns; ++k) table.SetColumnWidth(k, 0);
        Soil().PrintForceTotalsTable(surface, table, 0, c.terms, report::ForceTables::kSumV);
        // Has to be fatal: the loop below indexes the expected cells by column and would run past
        // their end if a row of the case table were too short.
        ASSERT_EQ(static_cast<std::size_t>(columns), c.cells.size());
        for (int k = 0; k < columns; ++k) EXPECT_EQ(table.Cell(0, k).m_strText, c.cells[static_cast<std::size_t>(k)]) << k;
    }
}

// A second row may widen a column but must not narrow it, or the row written before it would no
// longer fit. Writing the same two rows in both orders has to end in the same ten widths.
TEST_F(AbutmentForcesChapter, TwoRowsOfOneTotalsTableShareTheWiderWidths) {
    Build({});
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    const std::vector<report::CForceTerm> wide{{0, 12345.6, ""}, {0, 2.0, ""}, {1, 1.0, ""}};
    const std::vector<report::CForceTerm> narrow{{0, 1.0, ""}, {0, 2.0, ""}, {1, 3.0, ""}};
    std::vector<std::vector<int>> widths;
    for (bool wideFirst : {true, false}) {
        CPrintTable table(2, 10, report.Context().Page().UnitsPerMm(), 0);
        for (int k = 0; k < 10; ++k) table.SetColumnWidth(k, 0);
        Soil().PrintForceTotalsTable(surface, table, 0, wideFirst ? wide : narrow, report::ForceTables::kSumV);
        Soil().PrintForceTotalsTable(surface, table, 1, wideFirst ? narrow : wide, report::ForceTables::kSumMx);
        widths.emplace_back();
        // The widths are read after both rows are in. Read after the first row, they would still
        // depend on which row that was.
        for (int k = 0; k < 10; ++k) widths.back().push_back(table.GetColumnWidth(k));
    }
    EXPECT_EQ(widths[0], widths[1]);
    // Every value column is as wide as the widest value "12345.6" needs.
    CPrintTable single(1, 10, report.Context().Page().UnitsPerMm(), 0);
    for (int k = 0; k < 10; ++k) single.SetColumnWidth(k, 0);
    Soil().PrintForceTotalsTable(surface, single, 0, wide, report::ForceTables::kSumV);
    // Columns 2, 4 and 6 hold the three terms and column 8 the sum, here 12345.6 + 2.0 - 1.0 =
    // 12346.6. The operator and unit columns are left out of this comparison.
    for (int k : {2, 4, 6, 8}) EXPECT_EQ(widths[0][static_cast<std::size_t>(k)], single.GetColumnWidth(2));
}

TEST_F(AbutmentForcesChapter, VolumeFormulaNotesAreTwoLinesOrFourWithTheSignNote) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting);
    const int pitch = Pitch();
    graphics::Point at{100, 200};
    // With a null surface the call just measures: it returns the height and leaves the position
    // where it was. With a surface it also moves at.y down by that height, here from 200 to 200 +
    // 4 * pitch.
    EXPECT_EQ(Soil().PrintVolumeFormulaNotes(nullptr, at, 0), 2 * pitch);
    EXPECT_EQ(Soil().PrintVolumeFormulaNotes(nullptr, at, 1), 4 * pitch);
    EXPECT_EQ(at.y, 200);
    surface.Clear();
    EXPECT_EQ(Soil().PrintVolumeFormulaNotes(&surface, at, 1), 4 * pitch);
    EXPECT_EQ(at.y, 200 + 4 * pitch);
    EXPECT_TRUE(Drew("直方体(□)"));
    EXPECT_TRUE(Drew(":V=1/2･H･B･L･γ"));
    EXPECT_TRUE(Drew("※モーメントは時計回りを＋とする。"));
}

// --- Body-part tables ---

CForceTotal HandPart(int kind, int deducted, double v, double x, double h, double y) {
    // A part with chosen forces. Kind 1 is a box, 2 a prism and 0 an empty slot. V is not derived
    // from the dimensions (1 · 2 · 3 · 24.5 would be 147), so the tests see the given V, while Mx
    // and My do follow from V · X and H · Y.
    CForceTotal part;
    part.m_nShapeKind = kind;
    part.m_bDeducted = deducted;
    part.m_dDimensions[0] = 1.0;
    part.m_dDimensions[1] = 2.0;
    part.m_dDimensions[2] = 3.0;
    part.m_dV = v;
    part.m_dX = x;
    part.m_dMx = v * x;
    part.m_dH = h;
    part.m_dY = y;
    part.m_dMy = h * y;
    return part;
}

TEST_F(AbutmentForcesChapter, ADeductedPartPrintsItsForcesReversedAndTheTotalsAddThem) {
    Build({});
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    // Of the four slots the second falls out because its V is just at the limit of 0.00001, and
    // the third because its kind is 0 although its V is 5.0. The box of 10.0 and the deducted
    // prism of 4.0 remain.
    const std::vector<CForceTotal> slots{HandPart(1, 0, 10.0, 1.0, 2.0, 0.5), HandPart(2, 0, 0.00001, 1.0, 0.0, 0.0),
                                         HandPart(0, 0, 5.0, 1.0, 0.0, 0.0), HandPart(2, 1, 4.0, 2.0, 0.8, 1.0)};
    const std::vector<CForceTotal> parts = report::ForceTables::ListedParts(slots);
    ASSERT_EQ(parts.size(), 2u);  // |V| <= 0.00001 and an empty slot are not listed

    ForcesGrab grab;
    // These tables are called directly on the section, not through Draw, so the observer is
    // attached here by hand and has to be taken off again before the grab goes away.
    Soil().SetObserver(&grab);
    graphics::Point at{0, 0};
    // The measuring pass does not report to the observer. After this call and two drawn tables the
    // grab is expected to hold exactly two tables, not three.
    const int measured = Soil().PrintBodyWeightForceTable(nullptr, at, parts, 0.2, report::ForceTables::kCombined);
    EXPECT_EQ(Soil().PrintBodyWeightForceTable(&surface, at, parts, 0.2, report::ForceTables::kCombined), measured);
    EXPECT_EQ(at.y, measured);
    // A position of its own for the second table, because drawing has already moved the first one
    // down by the height of the force table.
    graphics::Point at2{0, 0};
    Soil().PrintBodyVolumeTable(&surface, at2, parts, "控除部", 24.5, report::ForceTables::kRectangularParts);
    Soil().SetObserver(nullptr);
    ASSERT_EQ(grab.tables.size(), 2u);
    const ForcesGrab::Grid& forces = grab.tables[0];
    // Row 2 is the deducted part: V, Mx, H, My reversed; X and Y as stored; numbering without a gap.
    const std::vector<std::string> deducted{"2", "-4.0", "2.000", "-8.0", "-0.8", "1.000", "-0.8"};
    EXPECT_EQ(forces.text[2], deducted);
    // Worked from the two listed parts: V = 10.0 - 4.0 = 6.0, Mx = 10.0 - 8.0 = 2.0, H = 2.0 - 0.8
    // = 1.2 and My = 1.0 - 0.8 = 0.2. Lever arms are not additive, so X and Y show "-" in the
    // total row.
    const std::vector<std::string> total{"計", "6.0", "-", "2.0", "1.2", "-", "0.2"};
    EXPECT_EQ(forces.text[3], total);
    const ForcesGrab::Grid& volume = grab.tables[1];
    EXPECT_EQ(volume.Cell(2, 5), "-4.0");
    EXPECT_EQ(volume.Cell(3, 0), "合　計");
    EXPECT_EQ(volume.Cell(3, 5), "6.0");
    // The printed symbol is not the shape kind itself: kind 1, the box, appears as symbol 0 and
    // kind 2, the prism, as symbol 1.
    EXPECT_EQ(volume.symbol[1][1], 0);
    EXPECT_EQ(volume.symbol[2][1], 1);
    ASSERT_EQ(grab.lines.size(), 3u);  // the kH line, then the caption and the unit weight
    EXPECT_EQ(grab.lines[1], "■控除部");

    // Nothing listed: 0 and not even the caption.
    grab = {};
    Soil().SetObserver(&grab);
    graphics::Point none{0, 0};
    EXPECT_EQ(Soil().PrintBodyVolumeTable(&surface, none, {}, "竪壁部", 24.5, report::ForceTables::kRectangularParts), 0);
    // An empty list counts as nothing to print, so these two tables return 0. The labelled totals
    // that follow treat the same empty list differently and still print a header and a zero row.
    EXPECT_EQ(Soil().PrintBodyWeightForceTable(&surface, none, {}, 0.2, report::ForceTables::kVertical), 0);
    // The labelled totals with no row: the header and a total of zeros.
    const int labelled = Soil().PrintVerticalForceTotals(&surface, none, {}, {});
    Soil().SetObserver(nullptr);
    EXPECT_TRUE(grab.lines.empty());
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].rows, 2);
    EXPECT_EQ(grab.tables[0].Cell(1, 0), "合計");
    EXPECT_EQ(grab.tables[0].Cell(1, 1), "0.0");
    // The position was at 0 and has since been passed to both empty tables. That it now equals the
    // height of the totals alone shows that those two calls did not move it.
    EXPECT_EQ(labelled, none.y);
}

// Each part row of the self-weight tables against its formula: a box V = H·B·L·γ, a prism
// ½·H·B·L·γ (the printed dimensions, γc 24.5), H = V·kh (0.2), Mx = V·X, My = H·Y; the sums.
TEST_F(AbutmentForcesChapter, SelfWeightTablesPrintPartsAsTheirFormulasGive) {
    for (Fixture base : abutment_report_fixtures::kAllFixtures) {
        SCOPED_TRACE(abutment_report_fixtures::FixtureName(base));
        ForcesOptions options;
        options.base = base;
        Build(options);
        g_UnitSystem = 1;
        Start(CTamsoloDoc::kOutputPrinting);
        // The groups are wall, footing and deductions. Group g takes items 2g and 2g + 1, so the
        // volume table and the force table of the same parts land side by side in one grab and can
        // be compared row by row.
        for (int group = 0; group < 3; ++group) {
            ForcesGrab grab;
            ASSERT_GT(Draw(Body(0, 2 * group), grab), 0);
            ASSERT_GT(Draw(Body(0, 2 * group + 1), grab), 0);
            ASSERT_EQ(grab.tables.size(), 2u);
            const ForcesGrab::Grid& v = grab.tables[0];
            const ForcesGrab::Grid& f = grab.tables[1];
            ASSERT_EQ(v.rows, f.rows);
            double sumV = 0.0;
            // Row 0 is the header and the last row the total, so the parts are rows 1 to rows - 2.
            for (int r = 1; r + 1 < v.rows; ++r) {
                SCOPED_TRACE(r);
                const double volume = v.Value(r, 2) * v.Value(r, 3) * v.Value(r, 4) * 24.5;
                const double expected = v.symbol[r][1] == 1 ? volume / 2.0 : volume;
                // A deducted part prints a negative V, hence the absolute value. The fixed 0.06
                // covers the rounding of V to one decimal, and the share of 0.002 covers the
                // rounded dimensions: for an expected 600 kN the allowance is 0.06 + 1.2 = 1.26.
                EXPECT_NEAR(std::fabs(v.Value(r, 5)), expected, 0.06 + 0.002 * expected);
                sumV += v.Value(r, 5);
                // Force table (with inertia cases): V, X, Mx, H, Y, My.
                EXPECT_EQ(f.Cell(r, 1), v.Cell(r, 5));
                EXPECT_NEAR(f.Value(r, 3), f.Value(r, 1) * f.Value(r, 2), 0.06 + 0.001 * std::fabs(f.Value(r, 3)));
                EXPECT_NEAR(f.Value(r, 4), f.Value(r, 1) * 0.2, 0.06);
                EXPECT_NEAR(f.Value(r, 6), f.Value(r, 4) * f.Value(r, 5), 0.06 + 0.001 * std::fabs(f.Value(r, 6)));
            }
            // Each printed value may be off by 0.05. With rows - 2 parts and the total itself
            // there are rows - 1 such roundings, which 0.05 * rows covers.
            EXPECT_NEAR(v.Value(v.rows - 1, 5), sumV, 0.05 * v.rows);
            EXPECT_EQ(f.Cell(f.rows - 1, 1), v.Cell(v.rows - 1, 5));
        }
        // The totals: ΣV = wall + footing - deduction, as the force tables' sums print them.
        ForcesGrab grab;
        ASSERT_GT(Draw(Body(0, 6), grab), 0);
        ASSERT_EQ(grab.tables.size(), 1u);
        const ForcesGrab::Grid& totals = grab.tables[0];
        EXPECT_EQ(totals.rows, 4);  // ΣV, ΣMx, ΣH, ΣMy with the seismic case
        EXPECT_EQ(totals.Cell(0, 0), "ΣV");
        EXPECT_EQ(totals.Cell(0, 5), "-");
        // With three terms the row has ten cells: the groups' sums are in 2, 4 and 6 and the
        // result is in 8. The operator in cell 5 was checked just above, so the deduction is
        // subtracted here.
        EXPECT_NEAR(totals.Value(0, 8), totals.Value(0, 2) + totals.Value(0, 4) - totals.Value(0, 6), 0.11);
        EXPECT_EQ(totals.Cell(3, 0), "ΣMy");
    }
}

// The wall as the hand works it (one step, constant wall): 1.2 wide and 4.0 long, standing on the
// footing top at 1.0 over x 1.4 .. 2.6, where the first slope rises 0.3 over its last 0.6; 7.0 high
// from the underside, its top 1.2 only the parapet's 0.4 wide. Section 1.2·6.0 − ½·0.6·0.3 −
// 0.8·1.2 = 6.15 m², volume 24.6 m³ (the quantity chapter's wall concrete), V = 24.6·24.5 = 602.7 kN.
TEST_F(AbutmentForcesChapter, TheWallsWeightIsItsVolumeAboveTheFootingTimesGamma) {
    Build({});
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    ASSERT_GT(Draw(Body(0, 0), grab), 0);
    ASSERT_EQ(grab.tables.size(), 1u);
    const ForcesGrab::Grid& v = grab.tables[0];
    // The last row of the volume table is the total, and its column 5 is V.
    EXPECT_NEAR(v.Value(v.rows - 1, 5), 602.7, 0.15);
}

// --- The sections' items ---

TEST_F(AbutmentForcesChapter, AWallWithoutWeightLetsTheFootingPartsCarryTheHeadings) {
    ForcesOptions options;
    // With a unit weight of 0 the wall's V is 0, which is below the limit for a listed part. Both
    // wall items therefore have height 0, and the headings must not be lost with them.
    options.wallConcreteWeight = 0.0;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    EXPECT_EQ(Draw(Body(0, 0), grab), 0);
    EXPECT_EQ(Draw(Body(0, 1), grab), 0);
    // The call passes the same arguments as for any other item. The writer itself has to find out
    // that nothing before item 2 prints and that it must therefore bring the chapter title, the
    // section title, the notes and the direction label.
    ASSERT_GT(Draw(Body(0, 2), grab), 0);
    EXPECT_TRUE(Drew("底版中心作用力"));
    EXPECT_TRUE(Drew("躯体自重による作用力"));
    EXPECT_TRUE(Drew("直方体(□)"));
    EXPECT_TRUE(Drew("[橋軸方向]"));
    EXPECT_TRUE(Drew("■底版部"));
}

TEST_F(AbutmentForcesChapter, WithoutCasesInTheAxisTheAcrossDirectionCarriesTheHeadings) {
    ForcesOptions options;
    options.axisCases = false;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    // Without a case in the direction even the totals item has height 0, so no empty table or lone
    // heading appears for the axis.
    for (int item = 0; item < SoilForceSections::kBodyItemCount; ++item) EXPECT_EQ(Draw(Body(0, item), grab), 0);
    EXPECT_EQ(Draw(Backfill(0, 0), grab), 0);
    // The section title is bound to the first direction that prints and not to direction 0. The
    // same is checked for the backfill section below.
    ASSERT_GT(Draw(Body(1, 0), grab), 0);
    EXPECT_TRUE(Drew("躯体自重による作用力"));
    EXPECT_TRUE(Drew("[直角方向]"));
    ASSERT_GT(Draw(Backfill(1, 0), grab), 0);
    EXPECT_TRUE(Drew("裏込め土による作用力"));
    // Without inertia cases: the self-weight totals are ΣV and ΣMx, the force tables V, X, Mx.
    grab = {};
    ASSERT_GT(Draw(Body(1, 6), grab), 0);
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].rows, 2);
    grab = {};
    ASSERT_GT(Draw(Body(1, 1), grab), 0);
    // The four columns are the part number, V, X and Mx. With inertia cases H, Y and My would
    // follow and make seven.
    EXPECT_EQ(grab.tables[0].columns, 4);
}

TEST_F(AbutmentForcesChapter, TheSurchargeInertiaGroupSumsExactlyThePartsItShows) {
    ForcesOptions options;
    options.surchargeKh = 0.0;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    ASSERT_GT(Draw(Surcharge(0, 0), grab), 0);
    // Items 0 to 6 are the dead-load half of the section and 7 to 13 the inertia half. A kh of 0
    // must switch off the whole second half, its totals included.
    for (int item = 7; item < 14; ++item) EXPECT_EQ(Draw(Surcharge(0, item), grab), 0) << item;

    options.surchargeKh = 0.2;
    options.surchargeInertia = 2;
    options.surchargeHdLimit = 0.5;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    g_UnitSystem = 1;
    // Item 8's 計 of H and My less the deductions' (items 10 and 12, when present).
    double sumH = 0.0;
    double sumMy = 0.0;
    // These are force tables: item 8 of the soil itself, 10 and 12 of the deductions from it. The
    // sums are rebuilt from what is printed, so the totals row is held to the tables a reader
    // sees.
    for (int item : {8, 10, 12}) {
        ForcesGrab g;
        // A deduction that does not occur prints nothing and contributes nothing. Its grab would
        // hold no table to read, so it is skipped before the table count is asserted.
        if (Draw(Surcharge(0, item), g) == 0) continue;
        ASSERT_EQ(g.tables.size(), 1u);
        const ForcesGrab::Grid& t = g.tables[0];
        ASSERT_EQ(t.columns, 5);  // No, V, H, Y, My
        // The deduction tables print their totals as amounts, and the subtraction happens in the
        // totals row. The sign repeats that here, for ΣH and ΣMy alike.
        const double sign = item == 8 ? 1.0 : -1.0;
        sumH += sign * t.Value(t.rows - 1, 2);
        sumMy += sign * t.Value(t.rows - 1, 4);
    }
    ForcesGrab totals;
    ASSERT_GT(Draw(Surcharge(0, 13), totals), 0);
    ASSERT_EQ(totals.tables.size(), 1u);
    const ForcesGrab::Grid& t = totals.tables[0];
    EXPECT_EQ(t.Cell(0, 0), "ΣH");
    EXPECT_EQ(t.Cell(1, 0), "ΣMy");
    // The result is the last cell but one, with the unit behind it. Counting from the end works
    // for any number of terms: cell 4 of 6, cell 6 of 8, cell 8 of 10.
    EXPECT_NEAR(t.Value(0, t.columns - 2), sumH, 0.11);
    EXPECT_NEAR(t.Value(1, t.columns - 2), sumMy, 0.11);
    // The limited soil is less than all of it: the inertia group's V stands below the dead-load one.
    ForcesGrab dead;
    ForcesGrab limited;
    ASSERT_GT(Draw(Surcharge(0, 0), dead), 0);
    ASSERT_GT(Draw(Surcharge(0, 7), limited), 0);
    const auto& d = dead.tables[0];
    const auto& l = limited.tables[0];
    // Column 5 of the volume table's last row is the total V. The same column is read in both
    // tables, so the two amounts are comparable.
    EXPECT_LT(l.Value(l.rows - 1, 5), d.Value(d.rows - 1, 5));
}

TEST_F(AbutmentForcesChapter, TheBuoyancyBlockFollowsTheWaterOfItsState) {
    ForcesOptions options;
    options.hwOrdinary = 1.5;
    options.hwSeismic = 0.0;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    for (int item = 0; item < SoilForceSections::kBuoyancyItemCount; ++item)
        EXPECT_EQ(Draw(Buoyancy(0, 1, item), grab), 0) << item;  // Hw 0: no seismic block
    // The ordinary state prints although the seismic one is empty, so each state is judged by its
    // own water level.
    ASSERT_GT(Draw(Buoyancy(0, 0, 0), grab), 0);
    EXPECT_TRUE(Drew("浮力による作用力"));
    // The level is padded to eight characters with three decimals, so the three blanks after "Hw="
    // are part of the expected text.
    EXPECT_TRUE(Drew("■常時 (Hw=   1.500 m)"));
    EXPECT_TRUE(Drew("[躯体の浮力]"));

    // Water below the wall's foot (the footing top under it stands at 1.0) and below the heel's
    // top (1.5): no wall items, item 2 opens the block; no backfill items and no "裏込め土" row.
    options.hwOrdinary = 0.8;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    EXPECT_EQ(Draw(Buoyancy(0, 0, 0), grab), 0);
    EXPECT_EQ(Draw(Buoyancy(0, 0, 1), grab), 0);
    ASSERT_GT(Draw(Buoyancy(0, 0, 2), grab), 0);
    EXPECT_TRUE(Drew("■常時 (Hw=   0.800 m)"));
    EXPECT_TRUE(Drew("[躯体の浮力]"));
    EXPECT_EQ(Draw(Buoyancy(0, 0, 7), grab), 0);
    EXPECT_EQ(Draw(Buoyancy(0, 0, 8), grab), 0);
    ForcesGrab body;
    ASSERT_GT(Draw(Buoyancy(0, 0, 6), body), 0);  // the body totals print once the block exists
    ForcesGrab summary;
    // Item 16 is the summary table of the block: one row for the body and one for the backfill,
    // the latter just when there is buoyancy on it.
    ASSERT_GT(Draw(Buoyancy(0, 0, 16), summary), 0);
    ASSERT_EQ(summary.tables.size(), 1u);
    for (int r = 1; r < summary.tables[0].rows; ++r) EXPECT_NE(summary.tables[0].Cell(r, 0), "裏込め土");
    EXPECT_EQ(summary.tables[0].Cell(1, 0), "躯体");
    // The body row is the body totals' ΣV.
    const auto& totals = body.tables[0];
    // Both cells are compared as text, so the summary has to show the same rounded figure as the
    // totals. The sum stands in the last cell but one, before the unit.
    EXPECT_EQ(summary.tables[0].Cell(1, 1), totals.Cell(0, totals.columns - 2));
}

// The overload by hand from its printed cells: V = q·B·L, M = V·x, with the formulas in the cells.
TEST_F(AbutmentForcesChapter, TheOverloadPrintsVAndMFromItsIntensityAndWidths) {
    Build({});
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    // The writer is called without Draw here: with a null surface it only measures and needs
    // neither the observer nor a cleared surface.
    const int measured = Overload(0)(nullptr, 0, 1);
    ASSERT_GT(measured, 0);
    EXPECT_EQ(Draw(Overload(0), grab), measured);
    EXPECT_TRUE(Drew("橋台背面過載荷重による作用力"));
    EXPECT_TRUE(Drew("[橋軸方向]"));
    ASSERT_EQ(grab.tables.size(), 1u);
    const ForcesGrab::Grid& t = grab.tables[0];
    ASSERT_EQ(t.rows, 8);
    EXPECT_EQ(t.Cell(0, 0), "■常時");
    // Rows 2, 3 and 4 carry q, B and L with the value in column 3. Row 6 holds V and row 7 M, with
    // the formula in column 3, the result in column 7 and the unit in column 8.
    const double q = t.Value(2, 3), b = t.Value(3, 3), l = t.Value(4, 3);
    ASSERT_GT(q * b * l, 0.0);
    EXPECT_NEAR(t.Value(6, 7), q * b * l, 0.06 + 0.001 * q * b * l);
    // The marker "@MM[][*]" stands between two factors in the raw cell text. The factors must
    // appear in the formula exactly as they are printed in their own rows.
    EXPECT_EQ(t.Cell(6, 3), t.Cell(2, 3) + " @MM[][*] " + t.Cell(3, 3) + " @MM[][*] " + t.Cell(4, 3));
    const std::string vm = t.Cell(7, 3);
    // rfind with position 0 tests for a prefix: the moment formula must begin with the printed V.
    // It is fatal because the next line takes the rest of the text apart.
    ASSERT_EQ(vm.rfind(t.Cell(6, 7) + " @MM[][*] ", 0), 0u) << vm;
    // The formula reads V, marker, x. The lever arm is what follows the last blank, and it has no
    // row of its own in the table.
    const double x = std::stod(vm.substr(vm.rfind(' ') + 1));
    EXPECT_NEAR(t.Value(7, 7), t.Value(6, 7) * x, 0.06 + 0.001 * std::fabs(t.Value(7, 7)));
    EXPECT_EQ(t.Cell(6, 8), "kN");
    // The seismic state of the same direction: no heading, no label.
    ForcesGrab seismic;
    // Here the last argument is 0, so the item is not the first on its page and the direction
    // label must stay away.
    ASSERT_GT(Draw(Overload(1), seismic, 0), 0);
    EXPECT_FALSE(Drew("[橋軸方向]"));
    EXPECT_EQ(seismic.tables[0].Cell(0, 0), "■地震時");
    // Across after the axis: the label without the heading; no seismic case across: nothing.
    ASSERT_GT(Draw(Overload(2), grab), 0);
    // The direction label comes again because the direction changes, whereas the section title has
    // already been printed by the axis.
    EXPECT_TRUE(Drew("[直角方向]"));
    EXPECT_FALSE(Drew("橋台背面過載荷重による作用力"));
    EXPECT_EQ(Draw(Overload(3), grab), 0);

    // Only seismic cases along the axis: item 1 carries the heading and the label.
    ForcesOptions options;
    // Removing the ordinary case along the axis leaves item 0 empty. Title and label then have to
    // move to item 1, just as they move between the self-weight items.
    options.axisOrdinaryCase = false;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    EXPECT_EQ(Draw(Overload(0), grab), 0);
    ASSERT_GT(Draw(Overload(1), grab), 0);
    EXPECT_TRUE(Drew("橋台背面過載荷重による作用力"));
    EXPECT_TRUE(Drew("[橋軸方向]"));
}

// The summary of a result: ΣM = ΣMx + ΣMy with a negative ΣMy written "-" and its magnitude, the
// correction ΣM' only in the step direction (the bridge axis of the fixture).
TEST_F(AbutmentForcesChapter, TheSummaryAddsTheMomentsAndCorrectsOnlyInTheStepDirection) {
    Build({});
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_GT(document.GetModel().GetSafetyResultCount(0), 0);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        ForcesGrab grab;
        const int measured = Summary(d, 0)(nullptr, 0, 1);
        ASSERT_GT(measured, 0);
        EXPECT_EQ(Draw(Summary(d, 0), grab), measured);
        EXPECT_TRUE(Drew(d == 0 ? "[橋軸方向]" : "[直角方向]"));
        EXPECT_EQ(Drew("作用力の集計"), d == 0);  // the heading once, before the axis
        // In the step direction four tables are drawn: the forces, the ΣM row, the ΣM' formula and
        // its result. Across it the correction does not apply and the first two are all.
        ASSERT_EQ(grab.tables.size(), d == 0 ? 4u : 2u);
        const ForcesGrab::Grid& f = grab.tables[0];
        const ForcesGrab::Grid& m = grab.tables[1];
        const int total = f.rows - 1;
        EXPECT_EQ(f.Cell(total, 0), "合　計");
        // A load without a vertical force shows "-" in column 1. Such rows are passed over in the
        // sum, since "-" is not a number.
        double v = 0.0;
        for (int r = 1; r < total; ++r)
            if (f.Cell(r, 1) != "-") v += f.Value(r, 1);
        EXPECT_NEAR(f.Value(total, 1), v, 0.05 * f.rows);
        // Column 3 of the total row is ΣMx and column 4 is ΣMy, both with their sign.
        const double my = f.Value(total, 4);
        EXPECT_EQ(m.Cell(0, 0), "ΣM");
        EXPECT_EQ(m.Cell(0, 2), f.Cell(total, 3));
        EXPECT_EQ(m.Cell(0, 3), my < 0.0 ? "-" : "+");
        // The sign of ΣMy sits in the operator cell, so the amount cell must be positive: a ΣMy of
        // -30.0 reads "-" and "30.0", not "+ -30.0".
        EXPECT_NEAR(m.Value(0, 4), std::fabs(my), 1e-9);
        EXPECT_NEAR(m.Value(0, 6), f.Value(total, 3) + my, 0.051);
        if (d == 0) {
            // ΣM' = ΣM + s·ΣV·B/2 as stored; ΣV and B as printed.
            const ForcesGrab::Grid& c = grab.tables[2];
            EXPECT_EQ(c.Cell(0, 0), "ΣM'");
            EXPECT_EQ(c.Cell(0, 4), f.Cell(total, 1));
            EXPECT_EQ(c.Cell(0, 6), "6.000");
            // The direction of the shift is taken from the printed operator, so this checks the
            // arithmetic and not which side the toe is on. With B = 6.000 the arm is 3: a ΣV of
            // 1000 shifts the moment by 3000.
            const double s = c.Cell(0, 3) == "+" ? 1.0 : -1.0;
            EXPECT_NEAR(grab.tables[3].Value(0, 2), c.Value(0, 2) + s * f.Value(total, 1) * 6.0 / 2.0, 0.11);
        }
    }
}

TEST_F(AbutmentForcesChapter, TheSummaryPrintIsTheSummaryUnderTheChapterTitle) {
    Build({});
    // Record 2 of the print order belongs to this chapter. Clearing its detail flag selects the
    // short print, where all sections but the summary fall away.
    document.GetModel().GetPrintOrder().GetRecord(2)->m_bDetail = 0;
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(Chapter().Paginate(&surface));
    CPrintPageManageRoot& pages = report.Context().Pages();
    // The one contents entry is the chapter itself: the summary gets no entry of its own, since
    // here it stands directly under the chapter title.
    EXPECT_EQ(pages.GetContentsCount(), 1);
    ASSERT_GE(pages.GetPageCount(), 2);
    bool acrossOpens = false;
    for (int n = 0; n < pages.GetPageCount(); ++n) {
        CPrintPageManageInfo record;
        pages.GetPage(n, record);
        // The records keep start section 0 although the summary is what prints. In this mode
        // Position(3) is the direction and Position(4) the result that opens the page.
        EXPECT_EQ(record.m_nStartSection, 0);
        if (n == 0) EXPECT_EQ(record.Position(3), 0);
        acrossOpens = acrossOpens || (record.Position(3) == 1 && record.Position(4) == 0);
        surface.Clear();
        ASSERT_TRUE(Chapter().PrintPage(surface, record));
        // The chapter title belongs to the first page alone, while the explanatory line with ΣM =
        // ΣMx + ΣMy is expected on all of them.
        EXPECT_EQ(Drew("底版中心作用力"), n == 0);
        EXPECT_FALSE(Drew("躯体自重による作用力"));
        EXPECT_TRUE(Drew("・合計ﾓｰﾒﾝﾄ(ΣM = ΣMx + ΣMy)"));
    }
    EXPECT_TRUE(acrossOpens);  // the first result across starts a page
}

TEST_F(AbutmentForcesChapter, AResultWhoseLoadCaseIsGoneStopsTheChapterBeforeAnyPage) {
    Build({});
    // A damaged model: the first result names a load case that is not there.
    CTarvoSafetyBase* result = document.GetModel().GetSafetyResult(0, 0);
    ASSERT_NE(result, nullptr);
    // No load case has this number, so looking up the result's case fails while the rest of the
    // model stays intact.
    result->SetCaseIndex(99);
    Start(CTamsoloDoc::kOutputPrinting);
    // The writer reports unreadable data with -1, which differs from the 0 of an item with nothing
    // to print. Paginate has to pass this on as a failure and not treat it as an empty section.
    EXPECT_EQ(Summary(0, 0)(nullptr, 0, 1), -1);
    EXPECT_FALSE(Chapter().Paginate(&surface));
}

// --- The writers' contract ---

TEST_F(AbutmentForcesChapter, EveryWriterDrawsTheHeightItMeasuresWhateverRanBefore) {
    for (Fixture base : abutment_report_fixtures::kAllFixtures) {
        SCOPED_TRACE(abutment_report_fixtures::FixtureName(base));
        ForcesOptions options;
        options.base = base;
        options.surchargeKh = 0.2;
        options.surchargeInertia = 1;
        // Adds the arbitrary loads to the fixture, so that the load blocks and case tables are in
        // the list as well.
        options.moreInput = abutment_load_force_fixtures::Loads();
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        std::vector<Writer> items = AllItems();
        std::vector<int> forward;
        std::vector<std::vector<std::string>> texts;
        int printed = 0;
        for (const Writer& w : items) {
            for (int first : {0, 1}) {
                // Measured before drawing, for both values of the first-on-page flag. Pages are
                // filled by measured heights, so an item that drew more than it measured would run
                // over the bottom of its page.
                const int measured = w(nullptr, 0, first);
                ForcesGrab grab;
                EXPECT_EQ(Draw(w, grab, first), measured);
                // Kept for flag 1 alone. That gives one entry per item, so texts[k] and forward[k]
                // belong to items[k] in the backward run.
                if (first == 1) texts.push_back(DrawnTexts());
            }
            // Measured again right after the item has been drawn twice, so a value left behind by
            // drawing would already show up here or in the backward run.
            forward.push_back(w(nullptr, 0, 1));
            printed += forward.back() > 0 ? 1 : 0;
        }
        // Keeps the test from passing on an empty basis: if the fixtures stopped producing
        // content, the heights would all be 0 and would agree trivially.
        EXPECT_GT(printed, 30);
        // Backwards: the same heights and texts.
        for (std::size_t k = items.size(); k-- > 0;) {
            // Going backwards, each item follows a different neighbour than before. An item that
            // relies on something its predecessor left behind, such as a font or a counter, gives
            // another height or text here.
            EXPECT_EQ(items[k](nullptr, 0, 1), forward[k]) << k;
            ForcesGrab grab;
            Draw(items[k], grab, 1);
            EXPECT_EQ(DrawnTexts(), texts[k]) << k;
        }
    }
}

// --- The chapter ---

struct ChapterRun {
    // Copies of the page records and contents entries, taken so that the checks can go over them
    // after the layout.
    std::vector<CPrintPageManageInfo> pages;
    std::vector<CContentsInfo> contents;
};

TEST_F(AbutmentForcesChapter, TheChapterNumbersItsSectionsAndStartsEachDirectionOnAPage) {
    for (bool surcharge : {true, false}) {
        SCOPED_TRACE(surcharge);
        ForcesOptions options;
        // Shape 0 means no surcharge soil. Its section then disappears and the ones behind it move
        // up by one: the overload goes from 4 to 3 and the buoyancy from 5 to 4.
        options.surchargeShape = surcharge ? 2 : 0;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(Chapter().Paginate(&surface));
        CPrintPageManageRoot& pages = report.Context().Pages();
        ChapterRun run;
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            run.pages.emplace_back();
            pages.GetPage(n, run.pages.back());
        }
        for (int n = 0; n < pages.GetContentsCount(); ++n) {
            run.contents.emplace_back();
            pages.GetContents(n, run.contents.back());
        }
        ASSERT_FALSE(run.contents.empty());
        EXPECT_EQ(run.contents[0].m_nLevel, 0);
        EXPECT_EQ(run.contents[0].m_strTitle, "底版中心作用力");
        std::vector<std::pair<int, std::string>> sections;
        // Entry 0 is the chapter. The others are sections at level 1, whose number is the second
        // one of the entry, m_nNumbers[1].
        for (std::size_t k = 1; k < run.contents.size(); ++k) {
            EXPECT_EQ(run.contents[k].m_nLevel, 1);
            sections.emplace_back(run.contents[k].m_nNumbers[1], run.contents[k].m_strTitle);
        }
        std::vector<std::pair<int, std::string>> expected =
            surcharge ? std::vector<std::pair<int, std::string>>{{1, "躯体自重による作用力"},
                                                                 {2, "裏込め土による作用力"},
                                                                 {3, "上載土による作用力"},
                                                                 {4, "橋台背面過載荷重による作用力"},
                                                                 {5, "浮力による作用力"}}
                      : std::vector<std::pair<int, std::string>>{{1, "躯体自重による作用力"},
                                                                 {2, "裏込め土による作用力"},
                                                                 {3, "橋台背面過載荷重による作用力"},
                                                                 {4, "浮力による作用力"}};
        // The earth pressures of the fixture (pressures entered, always active) on both backs, then
        // the superstructure and the summary; without loads no arbitrary-load section.
        for (int s : {FootingForcesChapter::kAbutBackEarthPressure, FootingForcesChapter::kStepBackEarthPressure})
            if (Chapter().IsSectionPresent(s)) expected.emplace_back(expected.back().first + 1, FootingForcesChapter::SectionTitle(s));
        EXPECT_TRUE(Chapter().IsSectionPresent(FootingForcesChapter::kAbutBackEarthPressure));
        const int superstructure = Chapter().SectionNumber(FootingForcesChapter::kSuperstructure);
        // Which earth-pressure sections exist depends on the model, so the number is taken from
        // the last expected entry instead of being written down.
        EXPECT_EQ(superstructure, expected.back().first + 1);
        expected.emplace_back(superstructure, "上部工反力による作用力");
        expected.emplace_back(superstructure + 1, "作用力の集計");
        EXPECT_EQ(sections, expected);

        // The first unit of each direction (each direction and state) opens a page.
        std::set<std::vector<int>> openers;
        // All pages are collected, not just the first of a direction. A hit therefore says that
        // some page starts at that unit, which is what is asked of the first unit of a direction.
        for (const CPrintPageManageInfo& r : run.pages) {
            EXPECT_EQ(r.m_nChapterIndex, 2);
            // The position fields mean different things by section: direction and item for the
            // soil sections, direction, state and item for the buoyancy. Fields that a section
            // does not use stay at -1.
            openers.insert({r.m_nStartSection, r.Position(3), r.Position(4), r.Position(5)});
        }
        EXPECT_TRUE(openers.count({0, 0, 0, -1}));
        EXPECT_TRUE(openers.count({0, 1, 0, -1}));
        EXPECT_TRUE(openers.count({1, 0, 0, -1}));
        EXPECT_TRUE(openers.count({1, 1, 0, -1}));
        EXPECT_EQ(openers.count({2, 0, 0, -1}), surcharge ? 1u : 0u);
        EXPECT_TRUE(openers.count({3, 0, -1, -1}));
        EXPECT_TRUE(openers.count({4, 0, 0, 0}));
        EXPECT_TRUE(openers.count({4, 0, 1, 0}));
        EXPECT_TRUE(openers.count({7, 0, 0, -1}));
        EXPECT_TRUE(openers.count({7, 1, 0, -1}));
        EXPECT_TRUE(openers.count({9, 0, 0, -1}));
        EXPECT_TRUE(openers.count({9, 1, 0, -1}));

        // Each page draws from its record the same texts twice and only units of its section: its
        // section counter is the number of the section its record names.
        for (const CPrintPageManageInfo& r : run.pages) {
            SCOPED_TRACE(r.m_nStartSection);
            std::vector<std::vector<std::string>> runs;
            // The second pass must not depend on the first: a page has to be drawable from its
            // record alone, in any order and any number of times.
            for (int pass = 0; pass < 2; ++pass) {
                surface.Clear();
                ASSERT_TRUE(Chapter().PrintPage(surface, r));
                runs.push_back(DrawnTexts());
            }
            EXPECT_FALSE(runs[0].empty());
            EXPECT_EQ(runs[0], runs[1]);
            // The record stores the section's printed number beside its index. The two differ as
            // soon as a section in front is absent: the buoyancy has index 4 but number 4 or 5.
            EXPECT_EQ(r.m_nSectionCounter, Chapter().SectionNumber(r.m_nStartSection));
            for (int other = 0; other < FootingForcesChapter::kSectionCount; ++other)
                if (other != r.m_nStartSection)
                    for (const std::string& t : runs[0])
                        EXPECT_EQ(t.find(FootingForcesChapter::SectionTitle(other)), std::string::npos) << t;
        }
    }
}

TEST_F(AbutmentForcesChapter, ContentsDepthZeroListsTheChapterAlone) {
    Build({});
    // Limits the contents list for chapter 2 to the chapter level. The pages must not be affected,
    // which is why their number is checked as well.
    ASSERT_TRUE(report_test::SetContentsDepth(document.GetModel().GetPrintForm(), 2, 0));
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(Chapter().Paginate(&surface));
    EXPECT_EQ(report.Context().Pages().GetContentsCount(), 1);
    EXPECT_GT(report.Context().Pages().GetPageCount(), 4);
}

TEST_F(AbutmentForcesChapter, ResultItemsShowTheirSections) {
    Build({});
    const auto layout = [&](int item) {
        Start(CTamsoloDoc::kOutputPreview);
        // Not a fatal assertion, because gtest's ASSERT macros return without a value and this
        // lambda returns the records.
        EXPECT_TRUE(report.PaginateResultItem(item, &surface));
        std::vector<CPrintPageManageInfo> records;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            records.emplace_back();
            pages.GetPage(n, records.back());
        }
        return records;
    };
    // Items 2 and 10 are two ways to the same display, so their page records must agree one by
    // one.
    const auto bodyPages = layout(2);
    const auto samePages = layout(10);
    ASSERT_FALSE(bodyPages.empty());
    ASSERT_EQ(bodyPages.size(), samePages.size());
    for (std::size_t k = 0; k < bodyPages.size(); ++k) EXPECT_EQ(bodyPages[k], samePages[k]);
    for (const auto& [item, section] : std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {17, 7}, {19, 9}}) {
        const auto records = layout(item);
        ASSERT_FALSE(records.empty()) << item;
        for (const CPrintPageManageInfo& r : records) EXPECT_EQ(r.m_nStartSection, section) << item;
        CContentsInfo entry;
        int first = -1;
        // Looks in the layout that layout(item) has just made. The next call of layout empties it
        // again through Start, so the entry is read before the loop goes on.
        ASSERT_TRUE(report.Context().Pages().FindItemFirstPage(item, entry, first));
        EXPECT_EQ(entry.m_nPageCount, static_cast<int>(records.size()));
        EXPECT_EQ(entry.m_strTitle, FootingForcesChapter::SectionTitle(section));
        surface.Clear();
        EXPECT_TRUE(report.Chapter(2)->DrawDisplayPage(surface, records[0], item, 0));
        EXPECT_FALSE(DrawnTexts().empty());
    }
    // Without assigned arbitrary loads the pane numbers the summary one higher than the print.
    Start(CTamsoloDoc::kOutputPreview);
    const int pane = Chapter().SectionNumber(FootingForcesChapter::kSummary);
    Start(CTamsoloDoc::kOutputPrinting);
    // The preview counts the arbitrary-load section even when no load is assigned, while the print
    // leaves it out and closes the gap. Both numbers are read after their own Start, since
    // SectionNumber depends on the output mode.
    EXPECT_EQ(pane, Chapter().SectionNumber(FootingForcesChapter::kSummary) + 1);
}

// --- Superstructure reactions ---

// The fixture's reactions: V = 400 + 100 = 500, H = 30; at the bearing X = 0.3 (across the axis the
// eccentricity itself), Y = 0.4 above the seat, which stands H − HP = 7.0 − 1.2 = 5.8 above the
// underside; across the axis the wall centre stands X' = −0.5 off the footing centre.
TEST_F(AbutmentForcesChapter, TheSuperstructureReactionsPrintAsWorkedByHand) {
    using abutment_load_force_fixtures::LoadOptions;
    struct Case {
        const char* name;
        bool atBearing;
        std::vector<std::vector<std::string>> rows;  // label, symbol, unit, value
        // The row that shifts the moment to the footing centre, Mx' = Mx + V · X, cell by cell
        // with the lever arm of -0.5.
        std::vector<std::string> correction;         // the second formula row
    };
    const std::vector<Case> cases{
        {"at the bearing: 7 rows, Mx = V·X = 500 × 0.3, My = H·Y = 30 × 6.2",
         true,
         {{"鉛直力", "Ｖ", "kN", "500.0"},
          {"作用位置", "Ｘ", "m", "0.300"},
          {"Ｍx", "(=V･X)", "kN･m", "150.0"},
          {"水平力", "Ｈ", "kN", "30.0"},
          {"作用位置", "Ｙ", "m", "6.200"},
          {"Ｍy", "(=H･Y)", "kN･m", "186.0"}},
         // Mx' = 150.0 + 500.0 × (−0.5) = −100.0
         {"", "=", "150.0", "+", "500.0", "@MM[][*]", "-0.500", "=", "-100.0", "kN･m"}},
        {"V-H-M: 5 rows, Mx = −(100 + 20), My = 30 × 5.8 + 10",
         false,
         {{"鉛直力", "Ｖ", "kN", "500.0"},
          {"ＶによるﾓｰﾒﾝﾄＭx", "", "kN･m", "-120.0"},
          {"水平力", "Ｈ", "kN", "30.0"},
          {"ＨによるﾓｰﾒﾝﾄＭy", "", "kN･m", "184.0"}},
         // Mx' = −120.0 + 500.0 × (−0.5) = −370.0
         {"", "=", "-120.0", "+", "500.0", "@MM[][*]", "-0.500", "=", "-370.0", "kN･m"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForcesOptions options;
        LoadOptions loads;
        // Decides how the reactions are entered: as forces with a position at the bearing, which
        // gives rows for X and Y, or directly as V, H and moments, which gives none.
        loads.atBearing = c.atBearing;
        // Without arbitrary loads the reactions are the sole input of this kind, so the figures
        // can be followed from the fixture by hand.
        loads.anyloads = false;
        options.moreInput = abutment_load_force_fixtures::Loads(loads);
        Build(options);
        g_UnitSystem = 1;
        Start(CTamsoloDoc::kOutputPrinting);
        ForcesGrab grab;
        const int measured = Superstructure(1, 0)(nullptr, 0, 1);
        EXPECT_EQ(Draw(Superstructure(1, 0), grab, 1), measured);
        ASSERT_EQ(grab.tables.size(), 3u);
        const ForcesGrab::Grid& table = grab.tables[0];
        // The expected rows leave out the header, so the table has one more: 7 at the bearing and
        // 5 for V-H-M.
        ASSERT_EQ(table.rows, static_cast<int>(c.rows.size()) + 1);
        ASSERT_EQ(table.columns, 4);
        EXPECT_EQ(table.Cell(0, 0), "項　目");
        EXPECT_EQ(table.Cell(0, 3), "作用力");
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(table.Cell(static_cast<int>(r) + 1, k), c.rows[r][static_cast<std::size_t>(k)]) << r << " " << k;
        EXPECT_EQ(grab.tables[1].Cell(0, 0), "Ｍx'");
        EXPECT_EQ(grab.tables[1].Cell(0, 2), "Ｍx + Ｖ･Ｘ");
        // Fatal, since the loop below runs over the printed columns and indexes the expected cells
        // with them.
        ASSERT_EQ(grab.tables[2].columns, static_cast<int>(c.correction.size()));
        for (int k = 0; k < grab.tables[2].columns; ++k)
            EXPECT_EQ(grab.tables[2].Cell(0, k), c.correction[static_cast<std::size_t>(k)]) << k;
        // Across the axis (not the step direction) the footing centre; the label but no heading.
        EXPECT_TRUE(Drew("・底版中心位置の作用力(鉛直反力によるﾓｰﾒﾝﾄの補正)"));
        EXPECT_TRUE(Drew("[直角方向]"));
        EXPECT_FALSE(Drew(abutment::LoadForceSections::kSuperstructureTitle));
    }
}

TEST_F(AbutmentForcesChapter, TheSuperstructureHeadingComesOnceAndTheWallBaseKeepsTheModelsSign) {
    ForcesOptions options;
    // The values are, in order: at the bearing, no arbitrary loads, no extra loads along the axis.
    options.moreInput = abutment_load_force_fixtures::Loads({true, false, 0});
    Build(options);
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    Draw(Superstructure(0, 0), grab, 1);
    EXPECT_TRUE(Drew(abutment::LoadForceSections::kSuperstructureTitle));
    EXPECT_TRUE(Drew("※Ｍxは時計回りを＋とする。"));
    EXPECT_TRUE(Drew("[橋軸方向]"));
    EXPECT_TRUE(Drew("・底版つま先位置の作用力(鉛直反力によるﾓｰﾒﾝﾄの補正)"));  // the step direction
    // The second case in the same direction and not the first on its page: title and label must
    // not return. It is known by its caption "(2)", the case index plus one.
    Draw(Superstructure(0, 1), grab, 0);
    EXPECT_FALSE(Drew("[橋軸方向]"));
    EXPECT_FALSE(Drew(abutment::LoadForceSections::kSuperstructureTitle));
    EXPECT_TRUE(Drew("(2)"));
    EXPECT_EQ(Superstructure(1, 1)(nullptr, 0, 1), 0);  // no such case across the axis

    // At the wall base: the model's moment unchanged (+0.3 × 500 = 150.0 about the seat line),
    // one line and the table, no correction.
    ForcesGrab wall;
    // PrintCaseSuperstructureForces is called on the section directly, so the observer is set here
    // and not by Draw.
    Loads().SetObserver(&wall);
    surface.Clear();
    graphics::Point at{0, 0};
    // The last argument picks the reference point: 0 is the wall base and 1 the footing. The call
    // below with 1 is the comparison for the height.
    const int measured = Loads().PrintCaseSuperstructureForces(nullptr, at, 1, 0, 0);
    EXPECT_EQ(Loads().PrintCaseSuperstructureForces(&surface, at, 1, 0, 0), measured);
    Loads().SetObserver(nullptr);
    ASSERT_EQ(wall.tables.size(), 1u);
    // Five lines and the two correction rows fewer than at the footing.
    graphics::Point footing{0, 0};
    EXPECT_EQ(Loads().PrintCaseSuperstructureForces(nullptr, footing, 1, 0, 1) - measured, 7 * Pitch());
    // Below the header the rows are V, X and Mx, so row 3 is the moment. It keeps its plus sign
    // because no shift to the footing follows.
    EXPECT_EQ(wall.tables[0].Cell(3, 3), "150.0");
    EXPECT_FALSE(Drew("・竪壁中心、底版下端位置の作用力"));
}

TEST_F(AbutmentForcesChapter, ACaseWithoutSuperstructureDataFailsInBothPasses) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads({true, false, 0});
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    graphics::Point at{0, 0};
    // No case has index 7. Measuring and drawing must fail in the same way, and the failing draw
    // must leave neither a text nor a moved position behind.
    EXPECT_EQ(Loads().PrintCaseSuperstructureForces(nullptr, at, 1, 7, 1), -1);
    surface.Clear();
    EXPECT_EQ(Loads().PrintCaseSuperstructureForces(&surface, at, 1, 7, 1), -1);
    EXPECT_TRUE(DrawnTexts().empty());
    EXPECT_EQ(at.y, 0);
}

// --- Arbitrary loads ---

TEST_F(AbutmentForcesChapter, ADirectionListsEachLoadOnceItsDeadLoadsFirst) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads();
    Build(options);
    const abutment::CTarvoACalc& model = document.GetModel();
    struct Case {
        int direction;
        // Different loads in the direction. A load that acts in two cases counts once, since its
        // block is printed once.
        int loads;
        int group;
        int assignments;  // the dead load once, then every application (the count the listing must not use)
    };
    // Bridge axis: E (dead load), then A (in both cases, once), B, the long name, D; across: C.
    for (const Case& c : std::vector<Case>{{0, 5, 1, 6}, {1, 1, 0, 1}}) {
        SCOPED_TRACE(c.direction);
        int group = -1;
        EXPECT_EQ(Loads().DirectionLoadCount(c.direction, group), c.loads);
        EXPECT_EQ(group, c.group);
        int dead = 0;
        // The count by application comes to E 1 + A 2 + B 1 + long name 1 + D 1 = 6 along the
        // axis, against 5 blocks in the listing. Using it as the number of blocks would ask for a
        // sixth that does not exist.
        EXPECT_EQ(abutment::calc::CountCaseAnyloads(model, c.direction, -1, dead, 1), c.assignments);
    }
    Start(CTamsoloDoc::kOutputPrinting);
    std::vector<std::string> names;
    for (int load = 0; load < 5; ++load) {
        ForcesGrab grab;
        ASSERT_GT(Draw(LoadBlock(0, load), grab, 1), 0);
        ASSERT_FALSE(grab.tables.empty());
        // The block's first table carries the load name in row 0, column 2. The order of the names
        // is thus the order of the block indexes, which later tests rely on.
        names.push_back(grab.tables[0].Cell(0, 2));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"橋軸死荷重E", "鉛直荷重A", "水平荷重B",
                                               abutment_load_force_fixtures::kLongName, "底版荷重D"}));
}

TEST_F(AbutmentForcesChapter, ALoadBlockShowsItsDataAndItsForce) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads();
    Build(options);
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    const abutment::CTarvoACalc& model = document.GetModel();

    // Across: C, a live vertical load P = 80 at X = 0.25: V = 80.0, X = 0.250, |Mx| = 80 × 0.25 = 20.0.
    ForcesGrab c;
    // The two calls inside the comparison may run in either order. Measuring does not touch the
    // surface or the grab, so the checks below see the drawn block in both cases.
    EXPECT_EQ(Draw(LoadBlock(1, 0), c, 1), LoadBlock(1, 0)(nullptr, 0, 1));
    EXPECT_FALSE(Drew(abutment::LoadForceSections::kAnyloadTitle));  // the axis lists loads
    EXPECT_TRUE(Drew("[直角方向]"));
    EXPECT_TRUE(Drew("■各荷重の柱中心、底版下端位置の作用力"));
    EXPECT_TRUE(Drew("(活荷重)"));
    ASSERT_EQ(c.tables.size(), 2u);
    EXPECT_EQ(c.tables[0].rows, 4);
    EXPECT_EQ(c.tables[0].Cell(1, 2), "鉛直集中");
    EXPECT_EQ(c.tables[1].Cell(0, 0), "Ｖ(kN)");
    EXPECT_EQ(c.tables[1].Cell(0, 1), "Ｘ(m)");
    EXPECT_EQ(c.tables[1].Cell(0, 2), "Ｍx(kN･m)");
    EXPECT_EQ(c.tables[1].Cell(1, 0), "80.0");
    EXPECT_EQ(c.tables[1].Cell(1, 1), "0.250");
    // The amount alone is compared, since the sign follows the chapter's clockwise convention and
    // not the sign of the input.
    EXPECT_NEAR(std::fabs(c.tables[1].Value(1, 2)), 20.0, 1e-9);

    // Axis: E, the axis's dead load: the heading, two data rows.
    ForcesGrab e;
    Draw(LoadBlock(0, 0), e, 1);
    EXPECT_TRUE(Drew(abutment::LoadForceSections::kAnyloadTitle));
    EXPECT_TRUE(Drew("※Ｍxは時計回りを＋、Ｍyは反時計回りを＋とする。"));
    EXPECT_TRUE(Drew("(死荷重)"));
    ASSERT_EQ(e.tables.size(), 2u);
    EXPECT_EQ(e.tables[0].rows, 2);
    EXPECT_EQ(e.tables[1].Cell(1, 0), "50.0");

    // B, a horizontal band: the H/Y/My header; the band has no single height: "-".
    ForcesGrab b;
    // Index 2 is B in the order found by the listing test: E, A, B, the long name, D.
    Draw(LoadBlock(0, 2), b, 1);
    ASSERT_EQ(b.tables.size(), 2u);
    EXPECT_EQ(b.tables[1].Cell(0, 0), "Ｈ(kN)");
    EXPECT_EQ(b.tables[1].Cell(0, 1), "Ｙ(m)");
    EXPECT_EQ(b.tables[1].Cell(0, 2), "Ｍy(kN･m)");
    // The force and its moment have definite values even though the height does not, so the "-" is
    // limited to the middle column.
    EXPECT_NE(b.tables[1].Cell(1, 0), "-");
    EXPECT_EQ(b.tables[1].Cell(1, 1), "-");
    EXPECT_NE(b.tables[1].Cell(1, 2), "-");
    EXPECT_FALSE(Drew("[橋軸方向]"));

    // The long name whole in its block.
    ForcesGrab longName;
    Draw(LoadBlock(0, 3), longName, 1);
    EXPECT_EQ(longName.tables[0].Cell(0, 2), abutment_load_force_fixtures::kLongName);

    // D on the footing: the acting width across the axis, its wall part left out.
    ForcesGrab d;
    Draw(LoadBlock(0, 4), d, 1);
    ASSERT_EQ(d.tables[0].rows, 5);
    EXPECT_EQ(d.tables[0].Cell(1, 2), "鉛直分布(底版)");
    EXPECT_EQ(d.tables[0].Cell(4, 0), "奥行き方向作用幅");
    // The load is entered along the axis but acts over the footing's length across it, hence
    // GetFootingLength(1). The leading blank belongs to the cell text.
    EXPECT_EQ(d.tables[0].Cell(4, 2), " " + report::LengthText(model.GetFootingLength(1)) + " m (竪壁・裏込め土部控除)");
}

TEST_F(AbutmentForcesChapter, TheCaseTableSumsItsLoadsAndCorrectsMxByHand) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads();
    Build(options);
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    // Across, result 0: C alone, V = 80.0, Mx = ±20.0, the wall centre X = −0.5 off the footing
    // centre: Mx' = Mx + 80.0 × (−0.5) = Mx − 40.0.
    ForcesGrab grab;
    // One row, from 0 to 0, because across the axis the result has C as its single load.
    EXPECT_EQ(Draw(CaseLoads(1, 0, 0, 0), grab, 1), CaseLoads(1, 0, 0, 0)(nullptr, 0, 1));
    EXPECT_TRUE(Drew("■各ｹｰｽの任意荷重による作用力"));
    EXPECT_TRUE(Drew("・竪壁中心、底版下端位置の作用力"));
    EXPECT_TRUE(Drew("・底版中心位置の作用力(鉛直力によるﾓｰﾒﾝﾄの補正)"));
    ASSERT_EQ(grab.tables.size(), 3u);
    const ForcesGrab::Grid& t = grab.tables[0];
    ASSERT_EQ(t.rows, 3);
    EXPECT_EQ(t.Cell(0, 1), "V(kN)");
    EXPECT_EQ(t.Cell(1, 0), "直角荷重C");
    EXPECT_EQ(t.Cell(1, 1), "80.0");
    // The columns are name, V, H, Mx and My. C is vertical, so it has neither H nor My, and the
    // missing values show as "-" instead of 0.0.
    EXPECT_EQ(t.Cell(1, 2), "-");
    EXPECT_NEAR(std::fabs(t.Value(1, 3)), 20.0, 1e-9);
    EXPECT_EQ(t.Cell(1, 4), "-");
    EXPECT_EQ(t.Cell(2, 0), "合　計");
    EXPECT_EQ(t.Cell(2, 1), "80.0");
    // The sum is taken with the sign it was printed with, so the shifted moment below is checked
    // whichever sign the 20.0 has: 20.0 gives -20.0 and -20.0 gives -60.0.
    const double mx = t.Value(2, 3);
    EXPECT_EQ(grab.tables[1].Cell(0, 0), "Mx'");
    const ForcesGrab::Grid& f = grab.tables[2];
    EXPECT_EQ(f.Cell(0, 4), "80.0");
    EXPECT_EQ(f.Cell(0, 6), "-0.500");
    EXPECT_NEAR(f.Value(0, 8), mx - 40.0, 1e-9);

    // Axis, result 0: the long name cut to 30 blanks in the table; H-only B shows "-" under V and Mx.
    ForcesGrab axis;
    const int n = Loads().CaseLoadCount(0, 0);
    // Five is the least that contains E, A, B, the long name and D. With fewer rows the two
    // searches in the loop below could not both succeed.
    ASSERT_GE(n, 5);
    Draw(CaseLoads(0, 0, 0, n - 1), axis, 1);
    bool cut = false, band = false;
    for (int r = 1; r < axis.tables[0].rows - 1; ++r) {
        const std::string name = axis.tables[0].Cell(r, 0);
        // The shortened name is recognised as a beginning of the full one. The test for an empty
        // cell is needed because an empty text is the beginning of any name.
        if (std::string(abutment_load_force_fixtures::kLongName).starts_with(name) && !name.empty()) {
            cut = name.size() < std::string(abutment_load_force_fixtures::kLongName).size();
        }
        if (name == "水平荷重B") {
            band = true;
            EXPECT_EQ(axis.tables[0].Cell(r, 1), "-");
            EXPECT_EQ(axis.tables[0].Cell(r, 3), "-");
        }
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(band);
    EXPECT_TRUE(Drew("・底版つま先位置の作用力(鉛直力によるﾓｰﾒﾝﾄの補正)"));  // the step direction
}

// The run search: the longest run from `first` that fits below y, a new page when not even one row
// fits, and the chapter's pages draw every row of every result exactly once.
TEST_F(AbutmentForcesChapter, TheRowFitGivesTheLongestRunThatFitsAndThePagesDrawEachRowOnce) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads({true, true, 16});
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    const int n = Loads().CaseLoadCount(0, 0);
    ASSERT_EQ(n, 21);  // E, A, B, the long name, D and 16 more
    // The room below y 0 is the whole usable page height, so page - k * pitch is a position with k
    // lines left under it.
    const int page = report.Context().Page().GetRoomBelow(0);
    const int pitch = Pitch();
    struct Case {
        const char* name;
        int y;
        int first;
        int firstOnPage;
        // True when the run reaches the last load, so that the totals and the correction fit below
        // it as well.
        bool whole;  // the rest of the result fits
    };
    for (const Case& c : std::vector<Case>{{"page top", 0, 0, 1, true},
                                           {"room for a few rows", page - 14 * pitch, 0, 0, false},
                                           {"a continuation low on the page", page - 8 * pitch, 5, 0, false},
                                           {"the last rows", page / 2, n - 3, 0, true},
                                           {"no room at all", page - pitch, 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        int last = -1, newPage = -1, error = -1;
        // Returns 1 when there are rows to place. The answer is in the output arguments: last is
        // the final row of the run, newPage says that the run has to start on a new page, and
        // error that an entry could not be read.
        ASSERT_EQ(Loads().FitCaseAnyloadRows(c.y, 0, 0, c.first, last, newPage, error, c.firstOnPage), 1);
        EXPECT_EQ(error, 0);
        const int room = page - c.y;
        const auto height = [&](int to) {
            // Measures with the same arguments that the search was given. The flag for the first
            // item on a page is among them, because it changes the height.
            return Loads().PrintCaseAnyloadForces(nullptr, c.y, 3, 9, 0, 0, c.first, to, c.firstOnPage);
        };
        EXPECT_EQ(last == n - 1, c.whole);
        if (newPage != 0) {
            // Even when a new page is needed, last names a valid row, the first one. Its run must
            // really be too high for the room, or the page break would be needless.
            EXPECT_EQ(last, c.first);
            EXPECT_GT(height(c.first), room);
            continue;
        }
        EXPECT_LE(height(last), room);
        // The run is the longest one: with one more row it would no longer fit. After the last
        // load there is no such row to try.
        if (last + 1 < n) EXPECT_GT(height(last + 1), room);
    }
    int last = 0, newPage = 0, error = 0;
    // Starting behind the last row leaves nothing to place. The return value is 0, which is how a
    // caller stepping through the rows knows that the result is finished.
    EXPECT_EQ(Loads().FitCaseAnyloadRows(0, 0, 0, n, last, newPage, error, 1), 0);

    // The chapter: every row of every result drawn once; the totals once per result.
    ASSERT_TRUE(Chapter().Paginate(&surface));
    const abutment::CTarvoACalc& model = document.GetModel();
    int expectedRows = 0, results = 0;
    for (int d = 0; d < 2; ++d)
        for (int c = 0; c < model.GetSafetyResultCount(d); ++c) {
            // Counted per result and not per load, since a load that acts in two results has a row
            // in both tables.
            expectedRows += Loads().CaseLoadCount(d, c);
            results += Loads().CaseLoadCount(d, c) > 0 ? 1 : 0;
        }
    CPrintPageManageRoot& pages = report.Context().Pages();
    int rows = 0, totals = 0, continued = 0;
    for (int k = 0; k < pages.GetPageCount(); ++k) {
        CPrintPageManageInfo r;
        pages.GetPage(k, r);
        if (r.m_nStartSection != FootingForcesChapter::kAnyload) continue;
        // In this section Position(4) is the part, with 1 for the case tables, and Position(6) the
        // first row of the run. A row above 0 at the top of a page means that its result began on
        // an earlier one.
        const bool continues = r.Position(4) == 1 && r.Position(6) > 0;
        continued += continues ? 1 : 0;
        ForcesGrab grab;
        Chapter().SetObserver(&grab);
        surface.Clear();
        ASSERT_TRUE(Chapter().PrintPage(surface, r));
        Chapter().SetObserver(nullptr);
        // A run that continues its result: no caption, the position line and the header row.
        if (continues) {
            ASSERT_FALSE(grab.lines.empty());
            EXPECT_EQ(grab.lines[0], "・竪壁中心、底版下端位置の作用力");
        }
        for (const ForcesGrab::Grid& g : grab.tables) {
            // Picks out the case tables by their five columns and the header "荷重名", so the tables
            // of single loads and the correction rows are not counted.
            if (g.columns != 5 || g.Cell(0, 0) != "荷重名") continue;
            for (int row = 1; row < g.rows; ++row) (g.Cell(row, 0) == "合　計" ? totals : rows) += 1;
        }
    }
    EXPECT_EQ(rows, expectedRows);
    // The total row comes with the last run of a result. Printed on each run it would show up more
    // than once where a result spans pages.
    EXPECT_EQ(totals, results);
    // Makes sure that the run over a page break has really been exercised. If the loads all fitted
    // on one page, the checks for continued runs would not have run.
    EXPECT_GE(continued, 1);  // some result runs on over a page
}

// Across: case 0 without loads, case 1 with C. The result without loads prints nothing, so the part's
// line "■各ｹｰｽの任意荷重による作用力" comes with the first result that has loads.
TEST_F(AbutmentForcesChapter, TheCasesPartOpensWithTheFirstResultThatHasLoads) {
    ForcesOptions options;
    options.moreInput = [](abutment::CTarvoACalc& model) {
        abutment::test::AddSmallCase(model, 1, CaseInertiaDirection::None);
        abutment_load_force_fixtures::EnterLoads(model, {});
        abutment::CTarvoCalcCaseInfo& first = *model.GetCalcCases().GetCalcCase(1, 0);
        CAssignAnyloadInfo c;
        ASSERT_EQ(first.GetAssignedAnyload(0, c), 3);
        // C is read into a local copy before it is taken out of the first case, and the copy is
        // then entered in the second. Afterwards case 0 across the axis has no load.
        first.RemoveAssignedAnyload(0);
        model.GetCalcCases().GetCalcCase(1, 1)->InsertAssignedAnyload(0, c);
    };
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    const abutment::CTarvoACalc& model = document.GetModel();
    int withLoads = -1;
    for (int c = 0; c < model.GetSafetyResultCount(1) && withLoads < 0; ++c)
        if (Loads().CaseLoadCount(1, c) > 0) withLoads = c;
    // Greater than 0 demands two things at once: a result with loads exists, since -1 would fail,
    // and it is not the first one.
    ASSERT_GT(withLoads, 0);
    int last = 0, newPage = 0, error = 0;
    // A result without loads gives 0 from the search, so there is no run to print for it.
    EXPECT_EQ(Loads().FitCaseAnyloadRows(0, 1, 0, 0, last, newPage, error, 1), 0);
    ForcesGrab grab;
    ASSERT_GT(Draw(CaseLoads(1, withLoads, 0, 0), grab, 1), 0);
    ASSERT_GE(grab.lines.size(), 2u);
    EXPECT_EQ(grab.lines[0], "■各ｹｰｽの任意荷重による作用力");
    EXPECT_TRUE(grab.lines[1].starts_with("(" + std::to_string(withLoads + 1) + ")"));
}

TEST_F(AbutmentForcesChapter, ALoadEntryThatCannotBeReadStopsTheChapterBeforeAnyPage) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads();
    Build(options);
    // A damaged model: the across result's entry names a load that is not there.
    CTarvoSafetyBase* result = document.GetModel().GetSafetyResult(1, 0);
    ASSERT_NE(result, nullptr);
    // The entry must exist before it is altered through its pointer on the next line.
    ASSERT_GT(result->GetAnyloadCount(), 0u);
    result->GetAnyloadEntry(0)->m_nLoadNumber = 99;
    Start(CTamsoloDoc::kOutputPrinting);
    EXPECT_EQ(CaseLoads(1, 0, 0, 0)(nullptr, 0, 1), -1);
    int last = 0, newPage = 0, error = 0;
    // Returns 0 as for a result without loads. The two cases are told apart by the error argument,
    // which is 1 here, so a caller has to look at it before going on to the next result.
    EXPECT_EQ(Loads().FitCaseAnyloadRows(0, 1, 0, 0, last, newPage, error, 1), 0);
    EXPECT_EQ(error, 1);
    EXPECT_FALSE(Chapter().Paginate(&surface));
}

TEST_F(AbutmentForcesChapter, WithLoadsTheChapterPrintsAllItsSectionsAndTheirResultItems) {
    ForcesOptions options;
    options.moreInput = abutment_load_force_fixtures::Loads();
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(Chapter().Paginate(&surface));
    CPrintPageManageRoot& pages = report.Context().Pages();
    // Gathers section, direction, part and item of the pages' first units. The loop collects them
    // while it also checks that each page can be drawn twice with the same texts.
    std::set<std::vector<int>> openers;
    for (int k = 0; k < pages.GetPageCount(); ++k) {
        CPrintPageManageInfo r;
        pages.GetPage(k, r);
        openers.insert({r.m_nStartSection, r.Position(3), r.Position(4), r.Position(5)});
        std::vector<std::vector<std::string>> runs;
        for (int pass = 0; pass < 2; ++pass) {
            surface.Clear();
            ASSERT_TRUE(Chapter().PrintPage(surface, r));
            runs.push_back(DrawnTexts());
        }
        EXPECT_EQ(runs[0], runs[1]);
        for (int other = 0; other < FootingForcesChapter::kSectionCount; ++other)
            if (other != r.m_nStartSection)
                for (const std::string& t : runs[0])
                    EXPECT_EQ(t.find(FootingForcesChapter::SectionTitle(other)), std::string::npos) << t;
    }
    // Part 0 of each direction opens a page.
    EXPECT_TRUE(openers.count({8, 0, 0, 0}));
    // Across the axis the numbering of loads starts anew at item 0, and so does the page.
    EXPECT_TRUE(openers.count({8, 1, 0, 0}));
    std::vector<std::string> titles;
    for (int k = 0; k < pages.GetContentsCount(); ++k) {
        CContentsInfo entry;
        pages.GetContents(k, entry);
        titles.push_back(entry.m_strTitle);
    }
    ASSERT_GE(titles.size(), 3u);
    // Counted from the end, because the number of earth-pressure sections in front depends on the
    // model.
    EXPECT_EQ(titles[titles.size() - 3], "上部工反力による作用力");
    EXPECT_EQ(titles[titles.size() - 2], "任意荷重による作用力");
    EXPECT_EQ(titles.back(), "作用力の集計");
    // With loads assigned the pane and the print number the summary alike.
    const int printed = Chapter().SectionNumber(FootingForcesChapter::kSummary);
    // Read in print mode after the layout. The arbitrary loads now hold a number of their own,
    // directly before the summary's.
    EXPECT_EQ(printed, Chapter().SectionNumber(FootingForcesChapter::kAnyload) + 1);

    for (const auto& [item, section] : std::vector<std::pair<int, int>>{{17, 7}, {18, 8}}) {
        Start(CTamsoloDoc::kOutputPreview);
        EXPECT_TRUE(report.PaginateResultItem(item, &surface));
        // The reference still names the report's page list. Start has emptied it and the layout of
        // this item has filled it again, so it no longer holds pages of the print run above.
        ASSERT_GT(pages.GetPageCount(), 0) << item;
        for (int k = 0; k < pages.GetPageCount(); ++k) {
            CPrintPageManageInfo r;
            pages.GetPage(k, r);
            EXPECT_EQ(r.m_nStartSection, section);
            surface.Clear();
            EXPECT_TRUE(report.Chapter(2)->DrawDisplayPage(surface, r, item, 0));
            EXPECT_FALSE(DrawnTexts().empty());
        }
    }
    Start(CTamsoloDoc::kOutputPreview);
    // The preview gives the same number as the print here because the section it counts in any
    // case is now really printed.
    EXPECT_EQ(Chapter().SectionNumber(FootingForcesChapter::kSummary), printed);
}

// Chapter 2 of the direct and the pile fixture as PDFs to be looked at (pdftoppm -png -r 80): only
// when ZW_REPORT_PDF names a folder.
TEST_F(AbutmentForcesChapter, TheChapterAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    // GTEST_SKIP leaves the test function, so the loop below can use folder without checking it
    // again.
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (Fixture base : {Fixture::DirectOneStep, Fixture::PileTwoSteps}) {
        ForcesOptions options;
        options.base = base;
        options.surchargeKh = 0.2;
        options.surchargeInertia = 2;
        options.surchargeHdLimit = 0.5;
        abutment_load_force_fixtures::LoadOptions loads;
        // Enters the reactions at the bearing for the direct fixture and as V, H and moments for
        // the pile one, so the two PDFs show both forms of the table.
        loads.atBearing = base == Fixture::DirectOneStep;
        // Sixteen more loads along the axis make a case table long enough to run over a page, as
        // in the row-fit test.
        loads.extraAxisLoads = 16;
        options.moreInput = abutment_load_force_fixtures::Loads(loads);
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(Chapter().Paginate(&surface));
        EXPECT_GT(report_test::WritePagesPdf(
                      report.Context().Page(), document.GetModel().GetPrintForm(),
                      std::string(folder) + "/abutment_forces_" + abutment_report_fixtures::FixtureName(base) + ".pdf",
                      report_test::PageRecords(report.Context().Pages()), [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
                  4);
    }
}

}  // namespace
}  // namespace abutment_forces_test
