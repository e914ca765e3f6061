// The input tables on PDF pages, one page per group of tables, for two fixtures (the direct SI pier
// of the newest edition and the gravitational pile pier): zw_report_tables/<fixture>.pdf under the
// test folder, to be turned into pictures (pdftoppm -png -r 80) and looked at.

#include "common/graphics/pdf/pdf_surface.h"
#include "common/report/layout/report_page.h"
#include "common/rc/positions/moment_check_position.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/report/tables/all_writers.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/shear_check_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

// One PDF page. The title is printed as the section title and the writers are drawn below it from
// top to bottom, in vector order. The title is a bare pointer, so it must outlive the group; the
// string literals used here do.
struct Group {
    const char* title;
    std::vector<PositionedWriter> writers;
};

// Builds the page list without drawing: the writers are closures that run later, while the sizes
// and index ranges of the RC tables are read from the model right here. The closures refer to w
// and model and hold raw pointers into the model's results, so both must stay alive and the model
// must not be reopened or recalculated until the last page is drawn. The order of push_back is the
// page order.
std::vector<Group> Groups(AllWriters& w, pier::CTarvoPCalc& model) {
    // Makes a writer for one member and level. The inner closure copies both numbers and refers to
    // the caller's w and model, not to this helper, so it stays valid after Groups returns.
    const auto earth = [&w, &model](int member, int level) {
        return [&w, &model, member, level](DrawingSurface* s, Point& p) {
            // Looked up when the table is drawn, not when the list is built. The result is
            // dereferenced below, so each fixture needs earth-pressure data for the member and
            // level asked for.
            const CEarthPressInfo* info = pier::calc::GetStepEarthPressInfo(model, member, level);
            return w.earth.PrintEarthPressureCoefficientTable(s, p, member, level, *info, 0);
        };
    };
    std::vector<Group> groups;
    // These section writers take y alone, so the left position in p.x has no effect on them.
    groups.push_back({"入力データ", {[&w](DrawingSurface* s, Point& p) { return w.input.PrintFileAndOptionsSection(s, p.y, 1, 1); },
                                     [&w](DrawingSurface* s, Point& p) { return w.input.PrintFoundationTypeSection(s, p.y, 1, 2, false); },
                                     [&w](DrawingSurface* s, Point& p) { return w.input.PrintBodyShapeSection(s, p.y, 1, 3, false); }}});
    groups.push_back({"単位重量・震度・水位",
                      {[&w](DrawingSurface* s, Point& p) { return w.weights.PrintUnitWeightTable(s, p); },
                       [&w](DrawingSurface* s, Point& p) { return w.weights.PrintSeismicCoefficientTable(s, p); },
                       [&w](DrawingSurface* s, Point& p) { return w.weights.PrintWaterLevelTable(s, p); }}});
    groups.push_back({"土圧",
                      {earth(3, 1), earth(3, 0),
                       [&w, &model](DrawingSurface* s, Point& p) {
                           return w.earth.PrintBackfillSoilTable(s, p, 3, 0, *pier::calc::GetStepEarthPressInfo(model, 3, 0), 1);
                       },
                       [&w, &model](DrawingSurface* s, Point& p) {
                           return w.earth.PrintEarthPressureMethodTable(s, p, 3, 0, *pier::calc::GetStepEarthPressInfo(model, 3, 0), 1);
                       },
                       [&w](DrawingSurface* s, Point& p) { return w.earth.PrintEnteredEarthPressureTable(s, p, 1, 1); }}});
    groups.push_back({"荷重ケース・上部構造",
                      {[&w](DrawingSurface* s, Point& p) { return w.cases.PrintDesignLoadCaseTable(s, p, 0, 0, 2); },
                       [&w](DrawingSurface* s, Point& p) { return w.cases.PrintBeamLoadCaseTable(s, p, 0, 0, 1); },
                       [&w](DrawingSurface* s, Point& p) { return w.superstructure.PrintBearingPositionTable(s, p, 0, 0, 2); },
                       [&w](DrawingSurface* s, Point& p) { return w.superstructure.PrintSuperloadPositionTable(s, p, 0); },
                       [&w](DrawingSurface* s, Point& p) { return w.superstructure.PrintBearingReactionTables(s, p, 0, 0, 1); },
                       [&w](DrawingSurface* s, Point& p) { return w.superstructure.PrintInertiaDataTable(s, p, 0, 0, 1); }}});
    groups.push_back({"任意荷重・安定計算",
                      {[&w](DrawingSurface* s, Point& p) { return w.anyloads.PrintCaseAnyloadTable(s, p, 0, 0, 0, -1); },
                       [&w](DrawingSurface* s, Point& p) { return w.anyloads.PrintCaseAnyloadListTable(s, p, 0, 1, 0, 0, -1); },
                       [&w](DrawingSurface* s, Point& p) { return w.stability.PrintStabilityAllowableTable(s, p); },
                       [&w](DrawingSurface* s, Point& p) { return w.stability.PrintEmbedmentSlopeTable(s, p); },
                       [&w](DrawingSurface* s, Point& p) { return w.bearing.PrintBearingCapacityTable(s, p, 1); }}});
    groups.push_back({"材料・工費",
                      {[&w](DrawingSurface* s, Point& p) { return w.materials.PrintConcreteAllowableTable(s, p, 1); },
                       [&w](DrawingSurface* s, Point& p) { return w.materials.PrintRebarAllowableTable(s, p, 1); },
                       [&w](DrawingSurface* s, Point& p) { return w.materials.PrintElasticModulusTable(s, p, 1); },
                       [&w](DrawingSurface* s, Point& p) { return w.cost.PrintCostUnitPriceTable(s, p); }}});
    // Type 0 is the foundation without pile reactions. Such a model gets four tables on the page
    // below, any other type six, with the two reaction tables between the pile rows and the beam
    // tables.
    const bool piles = model.GetFoundationType() != 0;
    Group beam{"杭・梁の支承", {[&w](DrawingSurface* s, Point& p) { return w.piles.PrintPileRowTable(s, p, 0, 0, -1); }}};
    if (piles) {
        // The two calls differ in the last argument alone, so both variants of the reaction table
        // appear one under the other for comparison.
        beam.writers.push_back([&w](DrawingSurface* s, Point& p) { return w.piles.PrintPileReactionTable(s, p, 0, 0, 0, 0, 3, 2, 1); });
        beam.writers.push_back([&w](DrawingSurface* s, Point& p) { return w.piles.PrintPileReactionTable(s, p, 0, 0, 0, 0, 3, 2, 0); });
    }
    beam.writers.push_back([&w](DrawingSurface* s, Point& p) { return w.beam.PrintBearingReactionTable(s, p, 0, 0, 0, 0, 2, 1); });
    beam.writers.push_back([&w](DrawingSurface* s, Point& p) { return w.beam.PrintLevel2SeismicCoefficientTable(s, p, 1); });
    beam.writers.push_back([&w](DrawingSurface* s, Point& p) { return w.beam.PrintBearingHorizontalReactionTable(s, p, 0, 0, 2, 0); });
    // push_back copies the group, so a writer added to beam after this line would not reach the
    // page.
    groups.push_back(beam);
    // The RC tables of the member chapters.
    const pier::CPierColumnInfo& column = model.GetColumnInfo();
    // column is a local reference. Capturing it by reference binds to the object it refers to, so
    // these closures outlive this function as long as GetColumnInfo returns the model's own
    // column.
    groups.push_back({"設計条件",
                      {[&w, &model](DrawingSurface* s, Point& p) {
                           return w.conditions.PrintMemberDesignConditions(s, p, &model.GetFootingMember(), -1.0, -1.0, false);
                       },
                       [&w, &column](DrawingSurface* s, Point& p) {
                           return w.conditions.PrintMemberDesignConditions(s, p, &column.m_member, -1.0, -1.0, true);
                       },
                       [&w, &column](DrawingSurface* s, Point& p) {
                           return w.conditions.PrintColumnLevel2SectionData(s, p, column.m_segment, column.m_eqBasic, true);
                       }}});
    // One column count serves the footing table and both beam tables, which keeps each of them to
    // a single line of columns.
    const int perLine = w.bending.GetBendingTableColumnsPerLine(0);
    const CRcPosition* footing = model.GetMomentCheckRoot(0, 0)->GetPosition(0);
    // Index of the last column, inclusive. With 7 results and 5 columns per line it is min(7, 5) -
    // 1 = 4, so columns 0 to 4 are drawn; with no results it is -1, an empty range. The cast gives
    // std::min two arguments of the same type.
    const int footingLast = std::min(static_cast<int>(footing->GetResultCount()), perLine) - 1;
    groups.push_back({"フーチングの曲げ照査", {[&w, &model, footing, footingLast](DrawingSurface* s, Point& p) {
                          return w.bending.PrintFootingBendingTable(s, p, model.GetFootingMember(), *footing, 0, 0,
                                                                    footingLast);
                      }}});
    pier::CPierBeamMomentRoot* beamRoot = model.GetBeamInfo().GetMomentRoot(0, 0);
    // Same inclusive limit as for the footing. The stress table and the required-rebar table share
    // it, so their columns show the same results.
    const int beamLast = std::min(static_cast<int>(beamRoot->GetResultCount()), perLine) - 1;
    groups.push_back({"梁の曲げ照査",
                      {[&w, &model, beamRoot, beamLast](DrawingSurface* s, Point& p) {
                           return w.bending.PrintBeamBendingTable(s, p, model.GetBeamInfo().m_member, *beamRoot, 0, 0,
                                                                  beamLast);
                       },
                       [&w, &model, beamRoot, beamLast](DrawingSurface* s, Point& p) {
                           return w.bending.PrintBeamRequiredRebarTable(s, p, model.GetBeamInfo().m_member, *beamRoot, 0,
                                                                        0, beamLast, false);
                       }}});
    // The three rebar writers read this one section. The pointer is captured by value, so it must
    // still point into the live model when the page is drawn.
    const pier::CColumnSteelArrangeInfoLevel2* level2 = column.GetLevel2Section(0);
    groups.push_back({"柱の鉄筋",
                      {[&w, level2](DrawingSurface* s, Point& p) {
                           return w.columnRebar.PrintUsedRebarAndRatio(s, p, *level2->GetSection(), 0);
                       },
                       [&w, level2](DrawingSurface* s, Point& p) {
                           return w.columnRebar.PrintRebarLayerTable(s, p, *level2->GetSection(), 0, false);
                       },
                       [&w, level2](DrawingSurface* s, Point& p) {
                           return w.columnRebar.PrintBarPositionTable(s, p, *level2, 0, 0, 9);
                       }}});
    // The shear write-up and the shear and level-2 case tables.
    CRcPosition* shear = nullptr;
    // The place where the position was found is kept beside the pointer, because the span-factor
    // and case-table writers ask for indices while others take the position itself.
    int shearSection = 0, shearSide = 0, shearIndex = 0;
    // Finds the first position that has results, by section, then side, then index. A break would
    // leave just the innermost loop, so all three conditions test shear instead. If section 0 has
    // no results and section 1, side 0 has an empty position 0 and a filled position 1, the search
    // ends with 1, 0, 1.
    for (int section = 0; section < 4 && shear == nullptr; ++section)
        for (int side = 0; side < 2 && shear == nullptr; ++side) {
            CShearCheckRoot* root = model.GetShearCheckRoot(section, side);
            // The null test on root must come before GetPositionCount, since a section and side
            // may have no root.
            for (std::size_t i = 0; root != nullptr && i < root->GetPositionCount(0) && shear == nullptr; ++i) {
                CRcPosition* p = root->GetPosition(static_cast<std::ptrdiff_t>(i));
                if (p != nullptr && p->GetResultCount() > 0) {
                    shear = p;
                    shearSection = section;
                    shearSide = side;
                    shearIndex = static_cast<int>(i);
                }
            }
        }
    // Without a position that has results, all three shear pages are left out. The page count at
    // the end of the test is compared with the number of groups, so it follows this choice.
    if (shear != nullptr) {
        groups.push_back({"せん断照査の記述",
                          {[&w](DrawingSurface* s, Point& p) { return w.shear.PrintShearStressFormula(s, p, true); },
                           [&w](DrawingSurface* s, Point& p) { return w.shear.PrintEffectiveHeightShear(s, p); },
                           [&w](DrawingSurface* s, Point& p) { return w.shear.PrintEffectiveHeightShearLegend(s, p); },
                           [&w](DrawingSurface* s, Point& p) { return w.shear.PrintShearAllowableCorrection(s, p, true); },
                           [&w, shearSection, shearSide, shearIndex](DrawingSurface* s, Point& p) {
                               return w.shear.PrintShearSpanIncreaseFactor(s, p, shearSection, shearSide, shearIndex, false);
                           }}});
        groups.push_back({"斜引張鉄筋",
                          {[&w](DrawingSurface* s, Point& p) {
                               // Called here with a null arrangement, and again further down the
                               // page with the arrangement of the position found, under different
                               // flags, so both ways of calling the writer are drawn.
                               return w.shear.PrintDiagonalTensionRebar(s, p, nullptr, true, true, true, true, false);
                           },
                           [&w](DrawingSurface* s, Point& p) { return w.shear.PrintShearCapacityFormula(s, p); },
                           [&w, shear](DrawingSurface* s, Point& p) {
                               // A pointer dynamic_cast gives null instead of throwing when the
                               // result is null or of another type, and that null is what the
                               // legend writer then receives.
                               return w.shear.PrintShearCapacityLegend(
                                   s, p, dynamic_cast<const CRcShearAnswerInfo*>(shear->GetResult(0, 1)));
                           },
                           [&w, shear](DrawingSurface* s, Point& p) { return w.shear.PrintShearCapacityCheck(s, p, *shear, -1); },
                           [&w, shear](DrawingSurface* s, Point& p) {
                               return w.shear.PrintDiagonalTensionRebar(s, p, shear->GetShearArrangement(), false, false, true,
                                                                        false, false);
                           },
                           [&w, shear](DrawingSurface* s, Point& p) { return w.shear.PrintDiagonalRebarAreaTable(s, p, *shear); }}});
        // The limit comes from the level-2 writer's own column count, not from perLine. The search
        // accepted a position with at least one result, so last is 0 or more whenever a line holds
        // a column.
        const int last = std::min(static_cast<int>(shear->GetResultCount()),
                                  w.level2.GetInertiaCaseTableColumnsPerLine(0)) - 1;
        groups.push_back({"フーチングのせん断照査表", {[&w, shear, shearSection, shearSide, last](DrawingSurface* s, Point& p) {
                              return w.shearCases.PrintShearCaseTable(s, p, shear, shearSection, shearSide, 0, last);
                          }}});
    }
    // The case count is tested first because case 0 exists only when the count is above zero. With
    // 7 numbered positions this gives 4 and the table gets 0 to 3; with no case it gives 0 and the
    // table is still called, with -1 as its last index.
    const int columnPositions = column.GetShearCaseCount(0) > 0 ? std::min(4, column.GetShearCase(0, 0)->m_nNumberedCount) : 0;
    // The resisting shear of the first side with a governing case.
    int governingSide = -1, governingPositions = 0;
    // Runs from side 1 down to side 0 without a break, so a later hit overwrites an earlier one:
    // side 0 wins when both sides have a governing case, and side 1 is used when side 0 has none.
    for (int side = 1; side >= 0; --side) {
        const pier::CColumnSrListRoot* governing = column.GetGoverningShear(0, side);
        // A negative case number means that no case governs. It must be filtered out here because
        // the number is used as an index two lines below.
        if (governing == nullptr || governing->m_nShearCase < 0) continue;
        governingSide = side;
        // The count is taken from the governing case, not from case 0, since the numbered
        // positions may differ between cases.
        governingPositions = std::min(4, column.GetShearCase(0, governing->m_nShearCase)->m_nNumberedCount);
    }
    Group columnShear{"柱のせん断照査表", {[&w, columnPositions](DrawingSurface* s, Point& p) {
                          return w.shearCases.PrintColumnShearCheckTable(s, p, 0, 0, 0, columnPositions - 1);
                      }}};
    // With governingSide still -1 the page keeps the check table alone.
    if (governingSide >= 0)
        columnShear.writers.push_back([&w, governingSide, governingPositions](DrawingSurface* s, Point& p) {
            return w.shearCases.PrintColumnResistingShearTable(s, p, 0, governingSide, 0, governingPositions - 1);
        });
    groups.push_back(columnShear);
    const pier::CColumnMomentRoot* base = column.FindChangeSection(0, 0, 1);
    // Both column tables share this cap: 6 results give 4 and the range 0 to 3, while 2 results
    // give the range 0 to 1.
    const int baseCases = std::min(4, static_cast<int>(base->GetResultCount(0)));
    groups.push_back({"柱の応力度・最小鉄筋量",
                      {[&w, baseCases](DrawingSurface* s, Point& p) {
                           return w.columnCases.PrintColumnSectionChangeStressTable(s, p, 0, 0, 0, baseCases - 1);
                       },
                       [&w, &column, baseCases](DrawingSurface* s, Point& p) {
                           return w.columnCases.PrintColumnMinRebarTable(s, p, column.m_member, 0, 0, 1, 0, baseCases - 1);
                       }}});
    // Starts empty, and everything added to it is conditional. The group is pushed even if nothing
    // was added, which gives a page with just its title.
    Group level2Tables{"レベル２の照査表", {}};
    const pier::CPierBeamMomentRoot* beamMoments = model.GetBeamInfo().GetMomentRoot(0, 0);
    // The count must be above zero because the last index passed below is the count minus one.
    // Unlike the tables capped at four, this one gets all level-2 results.
    if (beamMoments != nullptr && beamMoments->GetLevel2ResultCount() > 0)
        level2Tables.writers.push_back([&w, beamMoments](DrawingSurface* s, Point& p) {
            return w.level2.PrintUltimateMomentTable(s, p, *beamMoments, 0,
                                                     static_cast<int>(beamMoments->GetLevel2ResultCount()) - 1);
        });
    // Takes the first section whose side 0 has level-2 shear results, so at most one section
    // reaches the page.
    for (int section = 0; section < 4; ++section) {
        CEqShearCheckRoot* eq = model.GetEqShearCheckRoot(section, 0);
        // The order of the tests matters: the root must exist before its positions are counted,
        // and position 0 must exist before its results are. Passing all three also keeps last
        // below at 0 or more.
        if (eq == nullptr || eq->GetPositionCount(0) == 0 || eq->GetPosition(0)->GetResultCount() == 0) continue;
        const CRcPosition* position = eq->GetPosition(0);
        const int last = std::min(static_cast<int>(position->GetResultCount()), 4) - 1;
        level2Tables.writers.push_back([&w, position, section, last](DrawingSurface* s, Point& p) {
            return w.level2.PrintLevel2ShearCapacityTable(s, p, position, section, 0, 0, last);
        });
        // Looked up for the section chosen by its shear results, so a section that has moment
        // results but no shear results is passed over.
        CEqMomentCheckRoot* moments = model.GetEqMomentCheckRoot(section, 0);
        if (moments != nullptr && moments->GetPositionCount(0) > 0 && moments->GetPosition(0)->GetResultCount() > 0)
            level2Tables.writers.push_back([&w, section](DrawingSurface* s, Point& p) {
                return w.level2.PrintFootingLevel2YieldCheck(s, p.y, section, 0, 0, 0, 1, true);
            });
        // Reached once a section has passed the shear test, whether or not its yield check was
        // added.
        break;
    }
    groups.push_back(level2Tables);
    return groups;
}

// Draws the whole page list for each fixture into its own PDF. The checks cover what can be
// measured, namely heights, fit, page count and file size; the look of the tables is left to the
// eye. A failed ASSERT ends the test, so a failure in the first fixture also skips the second.
TEST(TablesPdf, OnePagePerGroupOfTablesForTwoFixtures) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zw_report_tables";
    std::filesystem::create_directories(folder);
    for (Fixture fixture : {Fixture::DirectSi4, Fixture::PileGravity4}) {
        SCOPED_TRACE(report_fixtures::FixtureName(fixture));
        // A new bench per fixture, declared before the writers and groups that refer to it, so it
        // is destroyed after them.
        ReportBench bench;
        ASSERT_TRUE(report_fixtures::Open(fixture, bench.document));
        const std::string path = (folder / (std::string(report_fixtures::FixtureName(fixture)) + ".pdf")).string();
        // A4 portrait, with the page size in millimetres.
        graphics::PdfSurface pdf(path, {210.0, 297.0, 600, 5.0});
        ASSERT_TRUE(pdf.IsOpen()) << pdf.Error();
        report::ReportPage& page = bench.context.Page();
        report::PrintJob job;
        // Must come before the page is used: positions such as TopOfPage and MmToLogical depend on
        // the metrics set up for this surface. It also fills the job that the header and footer
        // are drawn from.
        ASSERT_TRUE(page.SetupPrintMetrics(pdf, bench.document.GetModel().GetPrintForm(), &job));
        page.Format().Run().documentPath = "/home/sekkei/橋脚/" + std::string(report_fixtures::FixtureName(fixture)) + ".zwd";
        AllWriters writers(bench.context);
        // Built after the fixture is open, because Groups reads the results of the model while it
        // builds the list.
        const std::vector<Group> groups = Groups(writers, bench.document.GetModel());
        for (const Group& group : groups) {
            pdf.BeginPage();
            page.DrawPageFrame(pdf, false);
            page.DrawHeaderFooter(pdf, &job, page.PageBox(), false);
            // Selected after the frame and the header and footer, so the page body starts from the
            // body font whatever those calls left selected.
            pdf.SetFont(*page.BodyFont());
            int y = page.TopOfPage();
            y += page.PrintSectionTitle(&pdf, y, 1, 1, group.title) + page.Metrics().linePitch;
            for (const PositionedWriter& writer : group.writers) {
                // Each writer gets its own point. Writers differ in whether and how far they move
                // its y, so that change is dropped and the returned height alone advances the
                // page.
                Point at{page.MmToLogical(8.0), y};
                const int height = writer(&pdf, at);
                // writer is a reference into the vector, so subtracting the start of the data
                // gives its index for the message. Looping over copies would break this.
                EXPECT_GE(height, 0) << group.title << " writer " << (&writer - group.writers.data());
                // Tested before y moves on, so the line pitch after the last table does not count.
                // With y at 6000, a height of 900 and a page height of 7000, the sum of 6900
                // passes.
                EXPECT_LE(y + height, page.GetPageHeight()) << group.title << ": the group does not fit its page";
                y += height + page.Metrics().linePitch;
            }
            pdf.EndPage();
            // Raised after the page is finished, so that the next header and footer are drawn with
            // the next page number.
            ++job.currentPage;
        }
        EXPECT_EQ(pdf.PageCount(), static_cast<int>(groups.size()));
        // Closed before the size is read, so that the file is complete on disk. The size limit
        // catches a nearly empty file and says nothing about the content.
        ASSERT_TRUE(pdf.Close()) << pdf.Error();
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
    }
}

}  // namespace
}  // namespace report_test
