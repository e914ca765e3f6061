// Chapter 2 "底版中心作用力" of the abutment report: the shared force tables checked by hand (a totals
// row, the body-part and force tables, the labelled totals), the self-weight, backfill,
// surcharge-soil and buoyancy sections on fixture abutments (fixtures/forces_fixtures.h) checked
// against the formulas of the parts they list, the chapter's pages, contents and result items, and
// the writers' contract (measured height == drawn height, whatever was measured before).

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/forces/footing_forces_chapter.h"
#include "common/graphics/pdf/pdf_surface.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/format/contents_level_info.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/forces_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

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
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
        std::vector<std::vector<int>> symbol;
        std::string Cell(int r, int c) const { return text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
        double Value(int r, int c) const { return std::stod(Cell(r, c)); }
    };
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}, {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            grid.symbol.emplace_back();
            for (int c = 0; c < grid.columns; ++c) {
                grid.text.back().push_back(table.Cell(r, c).m_strText);
                grid.symbol.back().push_back((table.Cell(r, c).m_nFlags & 0x10000) != 0 ? table.Cell(r, c).m_nSymbol
                                                                                        : -1);
            }
        }
        tables.push_back(grid);
    }
    std::vector<std::string> lines;
    std::vector<Grid> tables;
};

class AbutmentForcesChapter : public testing::Test {
protected:
    AbutmentForcesChapter() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Build(const ForcesOptions& options) {
        ASSERT_TRUE(abutment_forces_fixtures::BuildForces(document, options));
    }
    void Start(std::int32_t mode) {
        document.SetOutputMode(mode);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(mode != CTamsoloDoc::kOutputPreview);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = 3;
    }
    FootingForcesChapter& Chapter() { return *static_cast<FootingForcesChapter*>(report.Chapter(2)); }
    SoilForceSections& Soil() { return Chapter().Soil(); }
    int Pitch() { return report.Context().Page().Metrics().linePitch; }

    // A writer's item drawn at y 0 (first on its page), its texts and tables grabbed.
    using Writer = std::function<int(graphics::DrawingSurface*, int y, int first)>;
    int Draw(const Writer& writer, ForcesGrab& grab, int first = 1) {
        Chapter().SetObserver(&grab);
        surface.Clear();
        const int height = writer(&surface, 0, first);
        Chapter().SetObserver(nullptr);
        return height;
    }
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.push_back(call.text);
        return texts;
    }
    bool Drew(const std::string& text) const {
        for (const std::string& t : DrawnTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    Writer Body(int d, int item) {
        return [this, d, item](auto* s, int y, int f) { return Soil().PrintBodyWeightForces(s, y, 3, 1, d, item, f); };
    }
    Writer Backfill(int d, int item) {
        return [this, d, item](auto* s, int y, int f) { return Soil().PrintBackfillForces(s, y, 3, 2, d, item, f); };
    }
    Writer Surcharge(int d, int item) {
        return [this, d, item](auto* s, int y, int f) { return Soil().PrintSurchargeSoilForces(s, y, 3, 3, d, item, f); };
    }
    Writer Buoyancy(int d, int state, int item) {
        return [this, d, state, item](auto* s, int y, int f) {
            return Soil().PrintBuoyancyForces(s, y, 3, 5, d, state, item, f);
        };
    }
    Writer Overload(int item) {
        return [this, item](auto* s, int y, int f) {
            return Chapter().Overload().PrintOverloadForces(s, y, 3, 4, item, f);
        };
    }
    Writer Summary(int d, int result) {
        return [this, d, result](auto* s, int y, int f) {
            return Chapter().Summary().PrintForceSummary(s, y, 3, 10, d, result, f);
        };
    }
    // Every writer item of the chapter's six sections.
    std::vector<Writer> AllItems() {
        std::vector<Writer> items;
        for (int d = 0; d < 2; ++d)
            for (int j = 0; j < document.GetModel().GetSafetyResultCount(d); ++j) items.push_back(Summary(d, j));
        for (int i = 0; i < abutment::OverloadSection::kItemCount; ++i) items.push_back(Overload(i));
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < SoilForceSections::kBodyItemCount; ++i) items.push_back(Body(d, i));
            for (int i = 0; i < SoilForceSections::kBackfillItemCount; ++i) items.push_back(Backfill(d, i));
            for (int i = 0; i < SoilForceSections::kSurchargeItemCount; ++i) items.push_back(Surcharge(d, i));
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < SoilForceSections::kBuoyancyItemCount; ++i) items.push_back(Buoyancy(d, s, i));
        }
        return items;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
};

// --- Totals rows, by hand ---

struct TotalsCase {
    const char* name;
    int unitSystem;  // 1 SI, 0 gravitational
    std::vector<report::CForceTerm> terms;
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
        g_UnitSystem = c.unitSystem;
        Start(CTamsoloDoc::kOutputPrinting);
        const int columns = 2 * static_cast<int>(c.terms.size()) + 4;
        CPrintTable table(1, columns, report.Context().Page().UnitsPerMm(), 0);
        for (int k = 0; k < columns; ++k) table.SetColumnWidth(k, 0);
        Soil().PrintForceTotalsTable(surface, table, 0, c.terms, report::ForceTables::kSumV);
        ASSERT_EQ(static_cast<std::size_t>(columns), c.cells.size());
        for (int k = 0; k < columns; ++k) EXPECT_EQ(table.Cell(0, k).m_strText, c.cells[static_cast<std::size_t>(k)]) << k;
    }
}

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
        for (int k = 0; k < 10; ++k) widths.back().push_back(table.GetColumnWidth(k));
    }
    EXPECT_EQ(widths[0], widths[1]);
    // Every value column is as wide as the widest value "12345.6" needs.
    CPrintTable single(1, 10, report.Context().Page().UnitsPerMm(), 0);
    for (int k = 0; k < 10; ++k) single.SetColumnWidth(k, 0);
    Soil().PrintForceTotalsTable(surface, single, 0, wide, report::ForceTables::kSumV);
    for (int k : {2, 4, 6, 8}) EXPECT_EQ(widths[0][static_cast<std::size_t>(k)], single.GetColumnWidth(2));
}

TEST_F(AbutmentForcesChapter, VolumeFormulaNotesAreTwoLinesOrFourWithTheSignNote) {
    Build({});
    Start(CTamsoloDoc::kOutputPrinting);
    const int pitch = Pitch();
    graphics::Point at{100, 200};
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
    const std::vector<CForceTotal> slots{HandPart(1, 0, 10.0, 1.0, 2.0, 0.5), HandPart(2, 0, 0.00001, 1.0, 0.0, 0.0),
                                         HandPart(0, 0, 5.0, 1.0, 0.0, 0.0), HandPart(2, 1, 4.0, 2.0, 0.8, 1.0)};
    const std::vector<CForceTotal> parts = report::ForceTables::ListedParts(slots);
    ASSERT_EQ(parts.size(), 2u);  // |V| <= 0.00001 and an empty slot are not listed

    ForcesGrab grab;
    Soil().SetObserver(&grab);
    graphics::Point at{0, 0};
    const int measured = Soil().PrintBodyWeightForceTable(nullptr, at, parts, 0.2, report::ForceTables::kCombined);
    EXPECT_EQ(Soil().PrintBodyWeightForceTable(&surface, at, parts, 0.2, report::ForceTables::kCombined), measured);
    EXPECT_EQ(at.y, measured);
    graphics::Point at2{0, 0};
    Soil().PrintBodyVolumeTable(&surface, at2, parts, "控除部", 24.5, report::ForceTables::kRectangularParts);
    Soil().SetObserver(nullptr);
    ASSERT_EQ(grab.tables.size(), 2u);
    const ForcesGrab::Grid& forces = grab.tables[0];
    // Row 2 is the deducted part: V, Mx, H, My reversed; X and Y as stored; numbering without a gap.
    const std::vector<std::string> deducted{"2", "-4.0", "2.000", "-8.0", "-0.8", "1.000", "-0.8"};
    EXPECT_EQ(forces.text[2], deducted);
    const std::vector<std::string> total{"計", "6.0", "-", "2.0", "1.2", "-", "0.2"};
    EXPECT_EQ(forces.text[3], total);
    const ForcesGrab::Grid& volume = grab.tables[1];
    EXPECT_EQ(volume.Cell(2, 5), "-4.0");
    EXPECT_EQ(volume.Cell(3, 0), "合　計");
    EXPECT_EQ(volume.Cell(3, 5), "6.0");
    EXPECT_EQ(volume.symbol[1][1], 0);
    EXPECT_EQ(volume.symbol[2][1], 1);
    ASSERT_EQ(grab.lines.size(), 3u);  // the kH line, then the caption and the unit weight
    EXPECT_EQ(grab.lines[1], "■控除部");

    // Nothing listed: 0 and not even the caption.
    grab = {};
    Soil().SetObserver(&grab);
    graphics::Point none{0, 0};
    EXPECT_EQ(Soil().PrintBodyVolumeTable(&surface, none, {}, "竪壁部", 24.5, report::ForceTables::kRectangularParts), 0);
    EXPECT_EQ(Soil().PrintBodyWeightForceTable(&surface, none, {}, 0.2, report::ForceTables::kVertical), 0);
    // The labelled totals with no row: the header and a total of zeros.
    const int labelled = Soil().PrintVerticalForceTotals(&surface, none, {}, {});
    Soil().SetObserver(nullptr);
    EXPECT_TRUE(grab.lines.empty());
    ASSERT_EQ(grab.tables.size(), 1u);
    EXPECT_EQ(grab.tables[0].rows, 2);
    EXPECT_EQ(grab.tables[0].Cell(1, 0), "合計");
    EXPECT_EQ(grab.tables[0].Cell(1, 1), "0.0");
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
        for (int group = 0; group < 3; ++group) {
            ForcesGrab grab;
            ASSERT_GT(Draw(Body(0, 2 * group), grab), 0);
            ASSERT_GT(Draw(Body(0, 2 * group + 1), grab), 0);
            ASSERT_EQ(grab.tables.size(), 2u);
            const ForcesGrab::Grid& v = grab.tables[0];
            const ForcesGrab::Grid& f = grab.tables[1];
            ASSERT_EQ(v.rows, f.rows);
            double sumV = 0.0;
            for (int r = 1; r + 1 < v.rows; ++r) {
                SCOPED_TRACE(r);
                const double volume = v.Value(r, 2) * v.Value(r, 3) * v.Value(r, 4) * 24.5;
                const double expected = v.symbol[r][1] == 1 ? volume / 2.0 : volume;
                EXPECT_NEAR(std::fabs(v.Value(r, 5)), expected, 0.06 + 0.002 * expected);
                sumV += v.Value(r, 5);
                // Force table (with inertia cases): V, X, Mx, H, Y, My.
                EXPECT_EQ(f.Cell(r, 1), v.Cell(r, 5));
                EXPECT_NEAR(f.Value(r, 3), f.Value(r, 1) * f.Value(r, 2), 0.06 + 0.001 * std::fabs(f.Value(r, 3)));
                EXPECT_NEAR(f.Value(r, 4), f.Value(r, 1) * 0.2, 0.06);
                EXPECT_NEAR(f.Value(r, 6), f.Value(r, 4) * f.Value(r, 5), 0.06 + 0.001 * std::fabs(f.Value(r, 6)));
            }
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
    EXPECT_NEAR(v.Value(v.rows - 1, 5), 602.7, 0.15);
}

// --- The sections' items ---

TEST_F(AbutmentForcesChapter, AWallWithoutWeightLetsTheFootingPartsCarryTheHeadings) {
    ForcesOptions options;
    options.wallConcreteWeight = 0.0;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    EXPECT_EQ(Draw(Body(0, 0), grab), 0);
    EXPECT_EQ(Draw(Body(0, 1), grab), 0);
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
    for (int item = 0; item < SoilForceSections::kBodyItemCount; ++item) EXPECT_EQ(Draw(Body(0, item), grab), 0);
    EXPECT_EQ(Draw(Backfill(0, 0), grab), 0);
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
    EXPECT_EQ(grab.tables[0].columns, 4);
}

TEST_F(AbutmentForcesChapter, TheSurchargeInertiaGroupSumsExactlyThePartsItShows) {
    ForcesOptions options;
    options.surchargeKh = 0.0;
    Build(options);
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    ASSERT_GT(Draw(Surcharge(0, 0), grab), 0);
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
    for (int item : {8, 10, 12}) {
        ForcesGrab g;
        if (Draw(Surcharge(0, item), g) == 0) continue;
        ASSERT_EQ(g.tables.size(), 1u);
        const ForcesGrab::Grid& t = g.tables[0];
        ASSERT_EQ(t.columns, 5);  // No, V, H, Y, My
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
    EXPECT_NEAR(t.Value(0, t.columns - 2), sumH, 0.11);
    EXPECT_NEAR(t.Value(1, t.columns - 2), sumMy, 0.11);
    // The limited soil is less than all of it: the inertia group's V stands below the dead-load one.
    ForcesGrab dead;
    ForcesGrab limited;
    ASSERT_GT(Draw(Surcharge(0, 0), dead), 0);
    ASSERT_GT(Draw(Surcharge(0, 7), limited), 0);
    const auto& d = dead.tables[0];
    const auto& l = limited.tables[0];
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
    ASSERT_GT(Draw(Buoyancy(0, 0, 0), grab), 0);
    EXPECT_TRUE(Drew("浮力による作用力"));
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
    ASSERT_GT(Draw(Buoyancy(0, 0, 16), summary), 0);
    ASSERT_EQ(summary.tables.size(), 1u);
    for (int r = 1; r < summary.tables[0].rows; ++r) EXPECT_NE(summary.tables[0].Cell(r, 0), "裏込め土");
    EXPECT_EQ(summary.tables[0].Cell(1, 0), "躯体");
    // The body row is the body totals' ΣV.
    const auto& totals = body.tables[0];
    EXPECT_EQ(summary.tables[0].Cell(1, 1), totals.Cell(0, totals.columns - 2));
}

// The overload by hand from its printed cells: V = q·B·L, M = V·x, with the formulas in the cells.
TEST_F(AbutmentForcesChapter, TheOverloadPrintsVAndMFromItsIntensityAndWidths) {
    Build({});
    g_UnitSystem = 1;
    Start(CTamsoloDoc::kOutputPrinting);
    ForcesGrab grab;
    const int measured = Overload(0)(nullptr, 0, 1);
    ASSERT_GT(measured, 0);
    EXPECT_EQ(Draw(Overload(0), grab), measured);
    EXPECT_TRUE(Drew("橋台背面過載荷重による作用力"));
    EXPECT_TRUE(Drew("[橋軸方向]"));
    ASSERT_EQ(grab.tables.size(), 1u);
    const ForcesGrab::Grid& t = grab.tables[0];
    ASSERT_EQ(t.rows, 8);
    EXPECT_EQ(t.Cell(0, 0), "■常時");
    const double q = t.Value(2, 3), b = t.Value(3, 3), l = t.Value(4, 3);
    ASSERT_GT(q * b * l, 0.0);
    EXPECT_NEAR(t.Value(6, 7), q * b * l, 0.06 + 0.001 * q * b * l);
    EXPECT_EQ(t.Cell(6, 3), t.Cell(2, 3) + " @MM[][*] " + t.Cell(3, 3) + " @MM[][*] " + t.Cell(4, 3));
    const std::string vm = t.Cell(7, 3);
    ASSERT_EQ(vm.rfind(t.Cell(6, 7) + " @MM[][*] ", 0), 0u) << vm;
    const double x = std::stod(vm.substr(vm.rfind(' ') + 1));
    EXPECT_NEAR(t.Value(7, 7), t.Value(6, 7) * x, 0.06 + 0.001 * std::fabs(t.Value(7, 7)));
    EXPECT_EQ(t.Cell(6, 8), "kN");
    // The seismic state of the same direction: no heading, no label.
    ForcesGrab seismic;
    ASSERT_GT(Draw(Overload(1), seismic, 0), 0);
    EXPECT_FALSE(Drew("[橋軸方向]"));
    EXPECT_EQ(seismic.tables[0].Cell(0, 0), "■地震時");
    // Across after the axis: the label without the heading; no seismic case across: nothing.
    ASSERT_GT(Draw(Overload(2), grab), 0);
    EXPECT_TRUE(Drew("[直角方向]"));
    EXPECT_FALSE(Drew("橋台背面過載荷重による作用力"));
    EXPECT_EQ(Draw(Overload(3), grab), 0);

    // Only seismic cases along the axis: item 1 carries the heading and the label.
    ForcesOptions options;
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
        ASSERT_EQ(grab.tables.size(), d == 0 ? 4u : 2u);
        const ForcesGrab::Grid& f = grab.tables[0];
        const ForcesGrab::Grid& m = grab.tables[1];
        const int total = f.rows - 1;
        EXPECT_EQ(f.Cell(total, 0), "合　計");
        double v = 0.0;
        for (int r = 1; r < total; ++r)
            if (f.Cell(r, 1) != "-") v += f.Value(r, 1);
        EXPECT_NEAR(f.Value(total, 1), v, 0.05 * f.rows);
        const double my = f.Value(total, 4);
        EXPECT_EQ(m.Cell(0, 0), "ΣM");
        EXPECT_EQ(m.Cell(0, 2), f.Cell(total, 3));
        EXPECT_EQ(m.Cell(0, 3), my < 0.0 ? "-" : "+");
        EXPECT_NEAR(m.Value(0, 4), std::fabs(my), 1e-9);
        EXPECT_NEAR(m.Value(0, 6), f.Value(total, 3) + my, 0.051);
        if (d == 0) {
            // ΣM' = ΣM + s·ΣV·B/2 as stored; ΣV and B as printed.
            const ForcesGrab::Grid& c = grab.tables[2];
            EXPECT_EQ(c.Cell(0, 0), "ΣM'");
            EXPECT_EQ(c.Cell(0, 4), f.Cell(total, 1));
            EXPECT_EQ(c.Cell(0, 6), "6.000");
            const double s = c.Cell(0, 3) == "+" ? 1.0 : -1.0;
            EXPECT_NEAR(grab.tables[3].Value(0, 2), c.Value(0, 2) + s * f.Value(total, 1) * 6.0 / 2.0, 0.11);
        }
    }
}

TEST_F(AbutmentForcesChapter, TheSummaryPrintIsTheSummaryUnderTheChapterTitle) {
    Build({});
    document.GetModel().GetPrintOrder().GetRecord(2)->m_bDetail = 0;
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(Chapter().Paginate(&surface));
    CPrintPageManageRoot& pages = report.Context().Pages();
    EXPECT_EQ(pages.GetContentsCount(), 1);
    ASSERT_GE(pages.GetPageCount(), 2);
    bool acrossOpens = false;
    for (int n = 0; n < pages.GetPageCount(); ++n) {
        CPrintPageManageInfo record;
        pages.GetPage(n, record);
        EXPECT_EQ(record.m_nStartSection, 0);
        if (n == 0) EXPECT_EQ(record.Position(3), 0);
        acrossOpens = acrossOpens || (record.Position(3) == 1 && record.Position(4) == 0);
        surface.Clear();
        ASSERT_TRUE(Chapter().PrintPage(surface, record));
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
    result->SetCaseIndex(99);
    Start(CTamsoloDoc::kOutputPrinting);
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
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        std::vector<Writer> items = AllItems();
        std::vector<int> forward;
        std::vector<std::vector<std::string>> texts;
        int printed = 0;
        for (const Writer& w : items) {
            for (int first : {0, 1}) {
                const int measured = w(nullptr, 0, first);
                ForcesGrab grab;
                EXPECT_EQ(Draw(w, grab, first), measured);
                if (first == 1) texts.push_back(DrawnTexts());
            }
            forward.push_back(w(nullptr, 0, 1));
            printed += forward.back() > 0 ? 1 : 0;
        }
        EXPECT_GT(printed, 30);
        // Backwards: the same heights and texts.
        for (std::size_t k = items.size(); k-- > 0;) {
            EXPECT_EQ(items[k](nullptr, 0, 1), forward[k]) << k;
            ForcesGrab grab;
            Draw(items[k], grab, 1);
            EXPECT_EQ(DrawnTexts(), texts[k]) << k;
        }
    }
}

// --- The chapter ---

struct ChapterRun {
    std::vector<CPrintPageManageInfo> pages;
    std::vector<CContentsInfo> contents;
};

TEST_F(AbutmentForcesChapter, TheChapterNumbersItsSectionsAndStartsEachDirectionOnAPage) {
    for (bool surcharge : {true, false}) {
        SCOPED_TRACE(surcharge);
        ForcesOptions options;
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
        // The summary closes the chapter after the sections that stand in (they keep their numbers).
        const int summary = Chapter().SectionNumber(FootingForcesChapter::kSummary);
        EXPECT_GE(summary, expected.back().first + 2);  // after the superstructure at least
        expected.emplace_back(summary, "作用力の集計");
        EXPECT_EQ(sections, expected);

        // The first unit of each direction (each direction and state) opens a page.
        std::set<std::vector<int>> openers;
        for (const CPrintPageManageInfo& r : run.pages) {
            EXPECT_EQ(r.m_nChapterIndex, 2);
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
        EXPECT_TRUE(openers.count({9, 0, 0, -1}));
        EXPECT_TRUE(openers.count({9, 1, 0, -1}));

        // Each page draws from its record the same texts twice and only units of its section: its
        // section counter is the number of the section its record names.
        for (const CPrintPageManageInfo& r : run.pages) {
            SCOPED_TRACE(r.m_nStartSection);
            std::vector<std::vector<std::string>> runs;
            for (int pass = 0; pass < 2; ++pass) {
                surface.Clear();
                ASSERT_TRUE(Chapter().PrintPage(surface, r));
                runs.push_back(DrawnTexts());
            }
            EXPECT_FALSE(runs[0].empty());
            EXPECT_EQ(runs[0], runs[1]);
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
    CPrintFormInfo& form = document.GetModel().GetPrintForm();
    std::vector<CContentsLevelInfo> levels;
    for (const CContentsLevelInfo& level : form.GetContentsLevels()) {
        levels.emplace_back();
        levels.back().Copy(level);
    }
    ASSERT_GT(levels.size(), 2u);
    levels[2].m_nDisplayLevel = 0;
    form.RemoveAllContentsLevels();
    for (const CContentsLevelInfo& level : levels) form.AddContentsLevel(level);
    Start(CTamsoloDoc::kOutputPrinting);
    ASSERT_TRUE(Chapter().Paginate(&surface));
    EXPECT_EQ(report.Context().Pages().GetContentsCount(), 1);
    EXPECT_GT(report.Context().Pages().GetPageCount(), 4);
}

TEST_F(AbutmentForcesChapter, ResultItemsShowTheirSections) {
    Build({});
    const auto layout = [&](int item) {
        Start(CTamsoloDoc::kOutputPreview);
        EXPECT_TRUE(report.PaginateResultItem(item, &surface));
        std::vector<CPrintPageManageInfo> records;
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            records.emplace_back();
            pages.GetPage(n, records.back());
        }
        return records;
    };
    const auto bodyPages = layout(2);
    const auto samePages = layout(10);
    ASSERT_FALSE(bodyPages.empty());
    ASSERT_EQ(bodyPages.size(), samePages.size());
    for (std::size_t k = 0; k < bodyPages.size(); ++k) EXPECT_EQ(bodyPages[k], samePages[k]);
    for (const auto& [item, section] : std::vector<std::pair<int, int>>{{11, 1}, {12, 2}, {13, 3}, {14, 4}, {19, 9}}) {
        const auto records = layout(item);
        ASSERT_FALSE(records.empty()) << item;
        for (const CPrintPageManageInfo& r : records) EXPECT_EQ(r.m_nStartSection, section) << item;
        CContentsInfo entry;
        int first = -1;
        ASSERT_TRUE(report.Context().Pages().FindItemFirstPage(item, entry, first));
        EXPECT_EQ(entry.m_nPageCount, static_cast<int>(records.size()));
        EXPECT_EQ(entry.m_strTitle, FootingForcesChapter::SectionTitle(section));
        surface.Clear();
        EXPECT_TRUE(report.Chapter(2)->DrawDisplayPage(surface, records[0], item, 0));
        EXPECT_FALSE(DrawnTexts().empty());
    }
    EXPECT_TRUE(layout(15).empty());  // the earth pressures' writer stands in
    // Without assigned arbitrary loads the pane numbers the summary one higher than the print.
    Start(CTamsoloDoc::kOutputPreview);
    const int pane = Chapter().SectionNumber(FootingForcesChapter::kSummary);
    Start(CTamsoloDoc::kOutputPrinting);
    EXPECT_EQ(pane, Chapter().SectionNumber(FootingForcesChapter::kSummary) + 1);
}

// Chapter 2 of the direct and the pile fixture as PDFs to be looked at (pdftoppm -png -r 80): only
// when ZW_REPORT_PDF names a folder.
TEST_F(AbutmentForcesChapter, TheChapterAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    for (Fixture base : {Fixture::DirectOneStep, Fixture::PileTwoSteps}) {
        ForcesOptions options;
        options.base = base;
        options.surchargeKh = 0.2;
        options.surchargeInertia = 2;
        options.surchargeHdLimit = 0.5;
        Build(options);
        Start(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(Chapter().Paginate(&surface));
        graphics::PdfPaper paper;
        paper.edgeMm = 5.0;
        graphics::PdfSurface pdf(std::string(folder) + "/abutment_forces_" +
                                     abutment_report_fixtures::FixtureName(base) + ".pdf",
                                 paper);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(pdf, document.GetModel().GetPrintForm(), nullptr));
        CPrintPageManageRoot& pages = report.Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            pdf.BeginPage();
            EXPECT_TRUE(Chapter().PrintPage(pdf, record));
            pdf.EndPage();
        }
        EXPECT_GT(pdf.PageCount(), 4);
    }
}

}  // namespace
}  // namespace abutment_forces_test
