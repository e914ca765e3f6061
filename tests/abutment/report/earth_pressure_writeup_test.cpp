// The earth-pressure sections of chapter 2 (橋台背面土圧による作用力, 段差背面土圧による作用力): the
// resultants and levels of constant-width parts and the formula lines worked by hand, the
// varying-width formulas with the calculation's resultant (and none asked for when measuring), the
// heading's formula pictures and data rows by edition and record, the write-up and the entered
// pressures on fixture abutments (fixtures/earth_pressure_fixtures.h), a picture that cannot be
// played, the chapter's pages of the sections and the writers' contract (measured == drawn).

#include "abutment/calc/earth/back_earth_pressure.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/forces/footing_forces_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/model/soil/earth_press_info.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/earth_pressure_fixtures.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "support/globals_scope.h"
#include "tests/common/report/support/pdf_pages.h"

#include <gtest/gtest.h>

#include <cctype>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace abutment_earth_writeup_test {
namespace {

using abutment::CTamsoloDoc;
using abutment::EarthPressureSections;
using abutment::FootingForcesChapter;
using abutment_earth_fixtures::EarthOptions;
using abutment_report_fixtures::Fixture;

// What the sections print: tables (cells and column widths), lines and figures.
struct EarthGrab : report::TableObserver {
    struct Grid {
        std::vector<std::vector<std::string>> text;
        std::vector<int> widths;
        int Rows() const { return static_cast<int>(text.size()); }
        const std::string& Cell(int r, int c) const {
            return text[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        }
        // The cell right of the first cell of column `column` that reads `key` ("" none).
        std::string After(const std::string& key, int column, int offset) const {
            for (const auto& row : text)
                if (static_cast<int>(row.size()) > column + offset && row[static_cast<std::size_t>(column)] == key)
                    return row[static_cast<std::size_t>(column + offset)];
            return "";
        }
    };
    void OnLine(int, int, std::string_view text) override { lines.emplace_back(text); }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < table.GetColumnCount(); ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        for (int c = 0; c < table.GetColumnCount(); ++c) grid.widths.push_back(table.GetColumnWidth(c));
        tables.push_back(grid);
    }
    void OnFigure(int, int, std::string_view name) override { figures.emplace_back(name); }
    std::vector<std::string> lines;
    std::vector<Grid> tables;
    std::vector<std::string> figures;
};

// Counts the calculation's calls of a varying-width part.
struct CountingSource : abutment::EpBlockForceSource {
    double BlockForce(const abutment::calc::EpFace& face, const abutment::calc::EpLayer& part, int subKind,
                      CForceList& out, double& level) const override {
        ++calls;
        return model.BlockForce(face, part, subKind, out, level);
    }
    abutment::ModelBlockForceSource model;
    mutable int calls = 0;
};

// The formula printers reached from a test.
struct Formulas : EarthPressureSections {
    using EarthPressureSections::EarthPressureSections;
};

class AbutmentEarthPressure : public testing::Test {
protected:
    AbutmentEarthPressure() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        report.Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
    }
    void Build(const EarthOptions& options) { ASSERT_TRUE(abutment_earth_fixtures::BuildEarth(document, options)); }
    void Start() {
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report.Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
        report.Context().Pages().SetPrintSetActive(true);
        report.Context().Pages().RemoveAllPages();
        report.Context().Pages().RemoveAllContents();
        report.Context().Pages().m_nChapterCounter = 3;
    }
    FootingForcesChapter& Chapter() { return *static_cast<FootingForcesChapter*>(report.Chapter(2)); }
    EarthPressureSections& Earth() { return Chapter().EarthPressure(); }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    int Pitch() { return report.Context().Page().Metrics().linePitch; }
    int Mm(double mm) { return report.Context().Page().MmToLogical(mm); }
    int Si() { return g_UnitSystem == 1 ? 1 : 0; }

    using Writer = std::function<int(graphics::DrawingSurface*, int y, int first)>;
    int Draw(const Writer& writer, EarthGrab& grab, int first = 1) {
        Chapter().SetObserver(&grab);
        surface.Clear();
        const int height = writer(&surface, 0, first);
        Chapter().SetObserver(nullptr);
        return height;
    }
    Writer Heading(int item, int abutmentBack) {
        return [this, item, abutmentBack](auto* s, int y, int f) {
            return Earth().PrintEpForceHeading(s, y, 3, 6, 0, item, 3, 1, abutmentBack, f);
        };
    }
    Writer Case(int kind, int state, int buoyancy, int item, int block, int abutmentBack) {
        return [=, this](auto* s, int y, int f) {
            return Earth().PrintEpCalculation(s, y, kind, state, buoyancy, item, block, 3, 1, abutmentBack, f);
        };
    }
    Writer Entered(int state, int buoyancy, int item, int abutmentBack, int use = 3) {
        return [=, this](auto* s, int y, int f) {
            return Earth().PrintEpForces(s, y, 3, 6, 1, state, buoyancy, item, use, 1, abutmentBack, f);
        };
    }
    // The (kind, state, buoyancy) groups with earth pressure on the side.
    std::vector<std::array<int, 3>> Groups(int abutmentBack) {
        std::vector<std::array<int, 3>> groups;
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s < 2; ++s)
                for (int b = 0; b < 2; ++b)
                    if (abutment::calc::HasEarthPressCases(Model(), k, s, b, 3, 1, abutmentBack)) groups.push_back({k, s, b});
        return groups;
    }
    // Every item of both sections in the model's layout.
    std::vector<Writer> AllItems() {
        std::vector<Writer> items;
        for (int back : {1, 0}) {
            const int mode = abutment::calc::GetEarthPressMode(Model(), 3, back, 1);
            if (back != 0 ? mode == 1 : mode != 0) {
                for (int s = 0; s < 2; ++s)
                    for (int b = 0; b < 2; ++b)
                        for (int i = 0; i < EarthPressureSections::kForceItemCount; ++i) items.push_back(Entered(s, b, i, back));
                continue;
            }
            for (int i = 0; i < EarthPressureSections::kHeadingItemCount; ++i) items.push_back(Heading(i, back));
            const bool blocks = back != 0 && Model().GetStepDirection() == 1;
            const int n = blocks ? abutment::calc::GetEpBlockCount(Model(), 3, 1) : 1;
            for (const auto& g : Groups(back))
                for (int z = 0; z < n; ++z)
                    for (int i = 0; i < EarthPressureSections::kCalculationItemCount; ++i)
                        items.push_back(Case(g[0], g[1], g[2], i, blocks ? z : -1, back));
        }
        return items;
    }
    std::vector<CPrintPageManageInfo> Paginate() {
        Start();
        EXPECT_TRUE(Chapter().Paginate(&surface));
        std::vector<CPrintPageManageInfo> pages;
        CPrintPageManageRoot& root = report.Context().Pages();
        for (int n = 0; n < root.GetPageCount(); ++n) {
            pages.emplace_back();
            root.GetPage(n, pages.back());
        }
        return pages;
    }
    std::vector<CPrintPageManageInfo> SectionPages(int section) {
        std::vector<CPrintPageManageInfo> pages;
        for (const CPrintPageManageInfo& p : Paginate())
            if (p.m_nStartSection == section) pages.push_back(p);
        return pages;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    abutment::AbutmentReport report{document};
};

// --- Resultants and levels of constant-width parts, by hand ---

TEST(AbutmentEarthPressureByHand, ConstantWidthPartsTakeTheirResultantsAndLevelsFromTheFormulas) {
    // P and y worked by hand (the /3 term of a level rounded to 3 decimals before H2 and z are
    // added; resultants to 2 decimals in SI units, 3 otherwise).
    const struct {
        const char* name;
        int si, shape;
        std::array<double, 3> p;
        std::array<double, 2> h;
        double z;
        double p1, y1, p2, y2;
    } cases[] = {
        // 24·3.7/2 = 44.40 at 3.7/3 = 1.2333 → 1.233, + 0.5
        {"triangle", 1, 1, {0.0, 24.0, 0.0}, {3.7, 0.0}, 0.5, 44.40, 1.733, 0.0, 0.0},
        // (10 + 30)·3/2 = 60.00 at (30 + 20)/40·3/3 = 1.250
        {"trapezoid", 1, 2, {10.0, 30.0, 0.0}, {3.0, 0.0}, 0.0, 60.00, 1.250, 0.0, 0.0},
        // 12·2/2 = 12.00 at 0.667 + 1.5 + 0.2; (12 + 20)·1.5/2 = 24.00 at (20 + 24)/32·1.5/3 = 0.6875 → 0.688, + 0.2
        {"triangle over trapezoid", 1, 3, {0.0, 12.0, 20.0}, {2.0, 1.5}, 0.2, 12.00, 2.367, 24.00, 0.888},
        // (1.234 + 2.345)·2.5/2 = 4.47375 → 4.474 at (2.345 + 2.468)/3.579·2.5/3 = 1.12066 → 1.121
        {"trapezoid, gravitational units", 0, 2, {1.234, 2.345, 0.0}, {2.5, 0.0}, 0.0, 4.474, 1.121, 0.0, 0.0},
        // no pressure above: the upper part acts at H2 + z; the lower at (10 + 0)/10·2/3 = 0.667, + 0.3
        {"empty upper trapezoid", 1, 4, {0.0, 0.0, 10.0}, {1.0, 2.0}, 0.3, 0.0, 2.3, 10.00, 0.967},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EarthPressureSections::Distribution d;
        d.shape = c.shape;
        d.p = c.p;
        d.h = c.h;
        d.lower = c.z;
        EarthPressureSections::ConstantWidthResultants(c.si, d);
        EXPECT_NEAR(d.p1, c.p1, 1e-9);
        EXPECT_NEAR(d.y1, c.y1, 1e-9);
        EXPECT_NEAR(d.p2, c.p2, 1e-9);
        EXPECT_NEAR(d.y2, c.y2, 1e-9);
    }
}

// --- Formula lines of constant-width parts ---

TEST_F(AbutmentEarthPressure, ResultantLinesPrintTheirLabelFormulaAndRoundedResult) {
    Build({});
    Start();
    Formulas f{report.Context()};
    const struct {
        const char* name;
        int unitSystem, part, labelKind;
        bool trapezoid;
        std::vector<std::string> cells;
    } cases[] = {
        {"trapezoid, SI", 1, 0, 0, true, {"@RD[P][a]", "=", "( 10.00 + 30.00 ) @MM[][*] 3.000 / 2", "=", "60.00", "kN/m"}},
        {"triangle of the vertical pass, part 2", 1, 2, 1, false, {"@RD[p][v2]'", "=", "30.00 @MM[][*] 3.000 / 2", "=", "45.00", "kN/m"}},
        {"triangle, gravitational units", 0, 1, 2, false, {"@RD[p][h1]'", "=", "30.000 @MM[][*] 3.000 / 2", "=", "45.000", "tf/m"}},
        // A passive pressure's resultant is Pp.
        {"trapezoid of a passive pressure, the upper of two", 1, 1, EarthPressureSections::kLabelPassive, true,
         {"@RD[P][p1]", "=", "( 10.00 + 30.00 ) @MM[][*] 3.000 / 2", "=", "60.00", "kN/m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EarthGrab grab;
        f.SetObserver(&grab);
        const std::array<double, 3> p{10.0, 30.0, 0.0};
        const std::array<double, 2> h{3.0, 0.0};
        const int height = c.trapezoid ? f.PrintEpTrapezoidResultant(&surface, {0, 0}, c.unitSystem, c.part, 0, 1, 0, p, h, c.labelKind)
                                       : f.PrintEpTriangleResultant(&surface, {0, 0}, c.unitSystem, c.part, 1, 0, p, h, c.labelKind);
        f.SetObserver(nullptr);
        EXPECT_EQ(height, Pitch());
        ASSERT_EQ(grab.tables.size(), 1u);
        EXPECT_EQ(grab.tables[0].text[0], c.cells);
    }
}

TEST_F(AbutmentEarthPressure, ComponentLinesGiveThePartsForcesAndMomentsWorkedByHand) {
    Build({});
    Start();
    Formulas f{report.Context()};
    // P = 60 per metre, θ+δ = 10°, L = 5, X = 2, Y = 1.25: Pv = 60·sin10°·5 = 52.09, Mpv = 104.19,
    // Ph = 60·cos10°·5 = 295.44, Mph = 369.30.
    const EarthPressureSections::PartLine one{10.0, 5.0, 2.0, 60.0, 1.25};
    // Entered coefficients, two parts 6 at 2.5 and 9 at 0.8 over L = 4: Mph = (6·2.5 + 9·0.8)·4 = 88.8.
    const EarthPressureSections::TwoPartLine twoEntered{0.0, 4.0, 1.0, 6.0, 2.5, 9.0, 0.8};
    // The coefficient form at 10°: Mpv = (6 + 9)·1·sin10°·4 = 10.42.
    const EarthPressureSections::TwoPartLine twoInclined{10.0, 4.0, 1.0, 6.0, 2.5, 9.0, 0.8};
    const struct {
        const char* name;
        int unitSystem, item;
        bool twoParts, kvKh;
        std::string result;
        std::size_t cells;   // of the (last) numbers row
        int lines;           // formula line + numbers rows
    } cases[] = {
        {"Pv", 1, 3, false, false, "52.1", 10, 2},
        {"Mpv", 1, 4, false, false, "104.2", 12, 2},
        {"Ph", 1, 7, false, false, "295.4", 10, 2},
        {"Mph", 1, 8, false, false, "369.3", 12, 2},
        {"Pv, gravitational", 0, 3, false, false, "52.09", 10, 2},
        {"Mph, gravitational", 0, 8, false, false, "369.30", 12, 2},
        {"pv'·L", 1, 3, false, true, "300.0", 8, 2},
        {"Mph of two parts, entered coefficients", 1, 8, true, true, "88.8", 13, 3},
        {"Pv of two parts, entered coefficients", 1, 3, true, true, "60.0", 12, 2},
        {"Mpv of two parts, coefficient form", 1, 4, true, false, "10.4", 14, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EarthGrab grab;
        f.SetObserver(&grab);
        graphics::Point at{0, 0};
        const EarthPressureSections::TwoPartLine& two = c.kvKh ? twoEntered : twoInclined;
        const int height = c.twoParts ? f.PrintEpTwoPartComponent(&surface, at, c.unitSystem, c.item, two, c.kvKh)
                                      : f.PrintEpPartComponent(&surface, at, c.unitSystem, c.item, one, c.kvKh);
        graphics::Point measuring{0, 0};
        EXPECT_EQ(c.twoParts ? f.PrintEpTwoPartComponent(nullptr, measuring, c.unitSystem, c.item, two, c.kvKh)
                             : f.PrintEpPartComponent(nullptr, measuring, c.unitSystem, c.item, one, c.kvKh),
                  height);
        f.SetObserver(nullptr);
        EXPECT_EQ(height, c.lines * Pitch());
        EXPECT_EQ(at.y, Pitch());  // moved by the formula line only
        ASSERT_EQ(grab.tables.size(), 2u);
        const auto& numbers = grab.tables[1];
        EXPECT_EQ(numbers.Rows(), c.lines - 1);
        const auto& last = numbers.text.back();
        EXPECT_EQ(last.size(), c.cells);
        EXPECT_EQ(last[last.size() - 2], c.result);
    }
}

// --- Parts of varying width ---

TEST_F(AbutmentEarthPressure, VaryingWidthFormulasPrintTheCalculationsResultantAndMeasureWithoutIt) {
    Build({});
    Start();
    Formulas f{report.Context()};
    CountingSource source;
    abutment::calc::EpFace face;
    face.delta = 0.0;
    face.x = 1.0;
    // (2·2·10 + 2·20 + 4·10 + 2·4·20)·3/6 = 140.0; with w1 = w2 = 3: 3·(10 + 20)·3/2 = 135.0.
    const struct {
        double w1, w2;
        std::string result;
    } cases[] = {{2.0, 4.0, "140.0"}, {3.0, 3.0, "135.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        const abutment::calc::EpLayer part{0.0, 3.0, c.w1, c.w2, 10.0, 20.0};
        source.calls = 0;
        EXPECT_EQ(f.PrintEpBlockForceFormula(nullptr, {0, 0}, 0, face, part, 0, source), 3 * Pitch());
        graphics::Point at{0, 0};
        EXPECT_EQ(f.PrintEpBlockComponent(nullptr, at, 8, face, part, 0, source), 2 * Pitch());
        EXPECT_EQ(source.calls, 0);
        EarthGrab grab;
        f.SetObserver(&grab);
        EXPECT_EQ(f.PrintEpBlockForceFormula(&surface, {0, 0}, 0, face, part, 0, source), 3 * Pitch());
        f.SetObserver(nullptr);
        EXPECT_EQ(source.calls, 1);
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        EXPECT_EQ(t.Cell(2, 4), c.result);
        // All four terms, also where the widths are equal.
        const std::string w1 = c.w1 == 2.0 ? "2.000" : "3.000", w2 = c.w2 == 4.0 ? "4.000" : "3.000";
        EXPECT_EQ(t.Cell(0, 2), "( 2 @MM[][*] " + w1 + " @MM[][*] 10.00 + " + w1 + " @MM[][*] 20.00");
        EXPECT_EQ(t.Cell(1, 2), "+ " + w2 + " @MM[][*] 10.00 + 2 @MM[][*] " + w2);
        EXPECT_EQ(t.Cell(2, 2), "@MM[][*] 20.00 ) @MM[][*] 3.000 / 6");
    }
    // The two-part moment of the horizontal component takes two rows, its result on the second.
    const abutment::calc::EpLayer upper{1.0, 2.0, 2.0, 1.0, 0.0, 10.0};
    const abutment::calc::EpLayer lower{0.0, 1.0, 1.0, 0.0, 10.0, 15.0};
    CForceList l1, l2;
    double y1 = 0.0, y2 = 0.0;
    source.model.BlockForce(face, upper, 0, l1, y1);
    source.model.BlockForce(face, lower, 0, l2, y2);
    EarthGrab grab;
    f.SetObserver(&grab);
    graphics::Point at{0, 0};
    EXPECT_EQ(f.PrintEpTwoBlockComponent(&surface, at, 8, face, upper, lower, 0, source), 3 * Pitch());
    f.SetObserver(nullptr);
    ASSERT_EQ(grab.tables.size(), 2u);
    ASSERT_EQ(grab.tables[1].Rows(), 2);
    EXPECT_EQ(grab.tables[1].Cell(0, 4), "");
    EXPECT_DOUBLE_EQ(std::stod(grab.tables[1].Cell(1, 4)), l1.m_dMy + l2.m_dMy);
}

// --- The heading ---

TEST_F(AbutmentEarthPressure, TheHeadingChoosesItsFormulaPicturesByEditionAndRecord) {
    for (const int edition : {3, 4}) {
        SCOPED_TRACE(edition);
        Build({});
        abutment::test::EditionGuard guard(edition);
        Start();
        ASSERT_TRUE(abutment::calc::HasEarthPressCases(Model(), 0, 0, -1, 3, 1, 1));
        ASSERT_TRUE(abutment::calc::HasEarthPressCases(Model(), 0, 1, -1, 3, 1, 1));
        EarthGrab one, two;
        EXPECT_GT(Draw(Heading(1, 1), one), 0);
        const int second = Draw(Heading(2, 1), two);
        if (edition == 3) {
            // One picture for both states.
            EXPECT_EQ(one.lines, std::vector<std::string>{"主働土圧は次式によって求める。"});
            EXPECT_EQ(one.figures, std::vector<std::string>{"ExpEpActive.wmf"});
            EXPECT_EQ(second, 0);
        } else {
            EXPECT_EQ(one.lines, std::vector<std::string>{"常時の主働土圧は次式によって求める。"});
            EXPECT_EQ(one.figures, std::vector<std::string>{"ExpEpActive2.wmf"});
            EXPECT_EQ(two.figures, std::vector<std::string>{"ExpEpActive3.wmf"});
            EXPECT_EQ(second, Pitch() + Mm(12.0) + Mm(3.0));
        }
    }
}

TEST_F(AbutmentEarthPressure, TheSeparateConditionWithA0A1ComputedPrintsItsPictureAndDataRows) {
    Build({});
    abutment::test::EditionGuard guard(4);
    CEarthPressInfo& record = *Model().GetEarthPressRecord(0);
    record.m_nLevel2ActiveMethod = 1;   // 別条件で計算
    record.m_nLevel2ResultHandling = 0; // a0,a1を計算する
    Start();
    EarthGrab picture, data;
    EXPECT_EQ(Draw(Heading(2, 1), picture), Pitch() + Mm(18.0) + Mm(3.0));
    EXPECT_EQ(picture.figures, std::vector<std::string>{"ExpEpActive5.wmf"});
    EXPECT_EQ(picture.lines, std::vector<std::string>{"地震時の主働土圧は次式によって求める。"});
    Draw(Heading(4, 1), data);
    ASSERT_EQ(data.tables.size(), 1u);
    std::vector<std::string> symbols;
    for (const auto& row : data.tables[0].text) symbols.push_back(row[0]);
    // Ordinary cases: φ, α, θ, δ; seismic: kh, a0, a1 and the peak and residual rows; c always.
    const std::vector<std::string> expected{"φ", "Ｃ", "α", "θ", "δ", "@RD[ｋ][h]", "@RD[a][0]", "@RD[a][1]",
                                            "@RD[φ][peak]", "@RD[φ][res]", "@RD[δ][peak]", "@RD[δ][res]"};
    EXPECT_EQ(symbols, expected);
    EXPECT_EQ(data.tables[0].After("@RD[φ][peak]", 0, 5), "50.00");
    EXPECT_EQ(data.tables[0].After("φ", 0, 5), "30.00");
}

TEST_F(AbutmentEarthPressure, EnteredCoefficientsPrintTheirOwnPictureAndTheEightRowLegendOnly) {
    Build({.backMethod = 2});
    Start();
    EarthGrab picture, legend;
    EXPECT_EQ(Draw(Heading(1, 1), picture), Pitch() + Mm(12.0) + 2 * Mm(3.0));
    EXPECT_EQ(picture.figures, std::vector<std::string>{"ExpEp2.wmf"});
    for (int item : {2, 4, 5, 6, 7, 8}) EXPECT_EQ(Heading(item, 1)(nullptr, 0, 0), 0) << item;
    Draw(Heading(3, 1), legend);
    ASSERT_EQ(legend.tables.size(), 1u);
    EXPECT_EQ(legend.tables[0].Rows(), 8);
    EXPECT_EQ(legend.tables[0].Cell(0, 0), "@RD[ｐ][v]");
    EXPECT_EQ(legend.tables[0].Cell(3, 0), "@RD[Ｋ][h]");
}

TEST_F(AbutmentEarthPressure, MononobeOkabePassivePressurePrintsOnePictureForBothStates) {
    Build({});
    abutment::test::EditionGuard guard(4);
    // Passive cases of both states, as a stability run that found the abutment pushed back marks them.
    auto& table = Model().GetEarthPressTables().abutmentBack;
    table[1][0][0] = 1;
    table[1][1][0] = 1;
    Start();
    EarthGrab ordinary;
    EXPECT_GT(Draw(Heading(5, 1), ordinary), 0);
    EXPECT_EQ(ordinary.figures, std::vector<std::string>{"ExpEpPassive.wmf"});
    EXPECT_EQ(ordinary.lines, std::vector<std::string>{"受働土圧は次式によって求める。"});
    EXPECT_EQ(Heading(6, 1)(nullptr, 0, 0), 0);
}

// The passive block's conditions label its coefficient KP (it printed "ＫA" beside the passive
// value), in both states; the active block keeps KA.
TEST_F(AbutmentEarthPressure, ThePassiveConditionsLabelTheirCoefficientKp) {
    Build({});
    abutment::test::EditionGuard guard(4);
    auto& table = Model().GetEarthPressTables().abutmentBack;
    table[1][0][0] = 1;
    table[1][1][0] = 1;
    Start();
    for (const int state : {0, 1}) {
        SCOPED_TRACE(state);
        EarthGrab passive;
        ASSERT_GT(Draw(Case(1, state, 0, 0, -1, 1), passive), 0);
        ASSERT_EQ(passive.tables.size(), 1u);
        EXPECT_NE(passive.tables[0].After("@RD[Ｋ][P]", 1, 2), "") << "the passive coefficient is not labelled KP";
        EXPECT_EQ(passive.tables[0].After("@RD[Ｋ][A]", 1, 2), "") << "the passive block names KA";
    }
}

// A formula picture that cannot be played: the same pages in both passes, an empty framed box, the
// file named once.
TEST_F(AbutmentEarthPressure, AMissingFormulaPictureLeavesTheSamePagesAndAFramedBox) {
    Build({});
    abutment::test::EditionGuard guard(4);
    const std::vector<CPrintPageManageInfo> before = Paginate();
    const std::filesystem::path installed = platform::ProgramDataFolder("tamsolo") / "figures";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zw_earth_pressure_figures";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "figures");
    if (std::filesystem::exists(installed))
        for (const auto& entry : std::filesystem::directory_iterator(installed))
            std::filesystem::copy_file(entry.path(), folder / "figures" / entry.path().filename());
    std::filesystem::remove(folder / "figures" / "ExpEpActive2.wmf");
    platform::OverrideProgramDataFolder(folder);
    struct Restore {
        ~Restore() { platform::OverrideProgramDataFolder({}); }
    } restore;

    messages.Clear();
    const std::vector<CPrintPageManageInfo> after = Paginate();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t n = 0; n < after.size(); ++n) {
        EXPECT_EQ(after[n].m_nStartSection, before[n].m_nStartSection) << n;
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(after[n].Position(k), before[n].Position(k)) << n;
    }
    for (const CPrintPageManageInfo& record : after) EXPECT_TRUE(Chapter().PrintPage(surface, record));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "図ファイル「ExpEpActive2.wmf」を表示できません。");
    surface.Clear();
    EXPECT_EQ(Heading(1, 1)(&surface, 0, 1), Heading(1, 1)(nullptr, 0, 1));
    EXPECT_FALSE(surface.CallsOf(graphics::RecordingSurface::CallKind::DrawPolyline).empty());
}

// Printing runs the calculation's faces again; the document stays as the calculation left it.
TEST_F(AbutmentEarthPressure, PrintingTheSectionsLeavesTheDocumentAsItWas) {
    for (const EarthOptions& options : {EarthOptions{}, EarthOptions{.backMethod = 2}}) {
        Build(options);
        const std::vector<std::uint8_t> before = abutment_report_fixtures::SavedBytes(document);
        for (const CPrintPageManageInfo& record : Paginate()) EXPECT_TRUE(Chapter().PrintPage(surface, record));
        EXPECT_EQ(abutment_report_fixtures::SavedBytes(document), before);
    }
}

// --- The write-up ---

TEST_F(AbutmentEarthPressure, TheConditionsPrintTheCoulombCoefficientAndTheSeismicAngleWorkedByHand) {
    Build({});
    abutment::test::EditionGuard guard(4);
    Start();
    // Coulomb, φ = 30°, δ = φ/3 = 10°, θ = α = 0:
    // K_A = cos²30° / (cos10° · (1 + √(sin40° · sin30° / cos10°))²) = 0.75 / (0.98481 · 2.46889) = 0.308.
    // Seismic: kh = 0.2, θo = tan⁻¹ 0.2 = 11.31°.
    const struct {
        int state;
        const char* kh;
        const char* theta0;
    } cases[] = {{0, "0.00", "0.00"}, {1, "0.20", "11.31"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        int buoyancy = -1;
        for (int b : {0, 1})
            if (buoyancy < 0 && abutment::calc::HasEarthPressCases(Model(), 0, c.state, b, 3, 1, 1)) buoyancy = b;
        ASSERT_GE(buoyancy, 0);
        EarthGrab grab;
        EXPECT_GT(Draw(Case(0, c.state, buoyancy, 0, -1, 1), grab), 0);
        ASSERT_EQ(grab.tables.size(), 1u);
        const auto& t = grab.tables[0];
        EXPECT_EQ(t.After("@RD[ｋ][h]", 1, 2), c.kh);
        EXPECT_EQ(t.After("@RD[θ][o]", 1, 2), c.theta0);
        if (c.state == 0) {
            EXPECT_EQ(t.After("@RD[Ｋ][A]", 1, 2), "0.308");
            EXPECT_EQ(t.After("δ", 1, 2), "10.00");
            EXPECT_EQ(t.After("ｑ", 1, 2), "10.00");
        } else {
            // The newest edition's seismic coefficient K = a0 + a1·kh with the record's a0 and a1.
            const CEarthPressInfo& record = *Model().GetEarthPressRecord(0);
            EXPECT_EQ(t.After("@RD[Ｋ][A]", 1, 2),
                      report::FormatText("%.3f", record.m_dA0 + record.m_dA1 * 0.2));
        }
    }
}

TEST_F(AbutmentEarthPressure, OlderEditionsPrintTheMononobeOkabeCoefficientWorkedByHand) {
    Build({});
    abutment::test::EditionGuard guard(3);
    Start();
    int buoyancy = -1;
    for (int b : {0, 1})
        if (buoyancy < 0 && abutment::calc::HasEarthPressCases(Model(), 0, 1, b, 3, 1, 1)) buoyancy = b;
    ASSERT_GE(buoyancy, 0);
    EarthGrab grab;
    Draw(Case(0, 1, buoyancy, 0, -1, 1), grab);
    ASSERT_EQ(grab.tables.size(), 1u);
    // φ = 30°, δ = 0 (soil on concrete, seismic), θo = tan⁻¹ 0.2 = 11.31°, θ = α = 0:
    // K_EA = cos²(φ − θo) / (cos θo · cos(δ + θo) · (1 + √(sin(φ + δ)·sin(φ − θo) / cos(δ + θo)))²)
    //      = 0.89732 / (0.98058 · 0.98058 · 1.97185) = 0.473.
    EXPECT_EQ(grab.tables[0].After("δ", 1, 2), "0.00");
    EXPECT_EQ(grab.tables[0].After("@RD[Ｋ][A]", 1, 2), "0.473");
}

// The parameter lists under the formulas print what the cases take, as each case's conditions print
// it: δ, kh and θo in the data list, q in the legend; where the states take different values, each
// state's. By hand (φ 30°, δ = φ/3 ordinary and 0 seismic in the older editions, kh 0.2, q 10 kN/m²
// ordinary): the newest edition's δ 10.00 (its δ row stands for the ordinary cases) and kh 0.20 (the
// seismic cases, whose coefficient a0 + a1·kh lists no θo); the third edition lists both states in
// every row, θo = tan⁻¹ 0.2 = 11.31 of the seismic cases.
TEST_F(AbutmentEarthPressure, TheParameterListsPrintTheValuesTheCasesTake) {
    Build({});
    const struct {
        int edition;
        const char* delta;
        const char* kh;
        const char* theta0;
    } editions[] = {{4, "10.00", "0.20", ""},
                    {3, "常時 10.00, 地震時 0.00", "常時 0.00, 地震時 0.20", "常時 0.00, 地震時 11.31"}};
    for (const auto& e : editions) {
        SCOPED_TRACE(e.edition);
        abutment::test::EditionGuard guard(e.edition);
        Start();
        EarthGrab data, legend;
        Draw(Heading(4, 1), data);
        Draw(Heading(3, 1), legend);
        ASSERT_EQ(data.tables.size(), 1u);
        ASSERT_EQ(legend.tables.size(), 1u);
        EXPECT_EQ(data.tables[0].After("δ", 0, 5), e.delta) << "δ is not the wall friction the cases take";
        EXPECT_EQ(data.tables[0].After("@RD[ｋ][h]", 0, 5), e.kh) << "kh is not the seismic coefficient the cases take";
        EXPECT_EQ(data.tables[0].After("@RD[θ][o]", 0, 5), e.theta0) << "θo is not tan⁻¹ kh of the cases";
        // q as each state's conditions print it.
        std::string q[2];
        for (int state = 0; state < 2; ++state)
            for (int b = 0; b < 2 && q[state].empty(); ++b)
                if (abutment::calc::HasEarthPressCases(Model(), 0, state, b, 3, 1, 1)) {
                    EarthGrab conditions;
                    Draw(Case(0, state, b, 0, -1, 1), conditions);
                    ASSERT_EQ(conditions.tables.size(), 1u);
                    q[state] = conditions.tables[0].After("ｑ", 1, 2);
                }
        ASSERT_EQ(q[0], "10.00") << "the ordinary surcharge by hand";
        ASSERT_FALSE(q[1].empty());
        const std::string expected = q[0] == q[1] ? q[0] : "常時 " + q[0] + ", 地震時 " + q[1];
        EXPECT_EQ(legend.tables[0].After("ｑ", 0, 5), expected) << "q is not the surcharge the cases take";
    }
}

// The passive blocks' parameter list (heading items 7, 8) prints the passive cases' own δ: with the
// wall friction "土と土" the active cases take δ = φ = 30° ordinary and φ/2 = 15° seismic, and the
// passive limit of 10° holds the passive cases' δ to 10° in both states, which act the other way on
// the passive wedge: −10.00, the δ its coefficient KP = cos²30 / (cos10 · (1 − √(sin40 · sin30 /
// cos10))²) = 4.143 is worked with. A list that printed the active cases' values would show 30.00
// (and "常時 30.00, 地震時 15.00" before H14).
TEST_F(AbutmentEarthPressure, ThePassiveParameterListPrintsThePassiveCasesValues) {
    EarthOptions options;
    options.wallFriction = 0;
    options.passiveDeltaLimit = 10.0;
    Build(options);
    // Passive cases of both states, as a stability run that found the abutment pushed back marks them.
    auto& table = Model().GetEarthPressTables().abutmentBack;
    table[1][0][0] = 1;
    table[1][1][0] = 1;
    const struct {
        int edition;
        const char* activeDelta;
        const char* passiveDelta;
    } editions[] = {{4, "30.00", "-10.00"}, {3, "常時 30.00, 地震時 15.00", "-10.00"}};
    for (const auto& e : editions) {
        SCOPED_TRACE(e.edition);
        abutment::test::EditionGuard guard(e.edition);
        Start();
        EarthGrab active, passive, passiveLegend;
        Draw(Heading(4, 1), active);
        Draw(Heading(8, 1), passive);
        Draw(Heading(7, 1), passiveLegend);
        ASSERT_EQ(active.tables.size(), 1u);
        ASSERT_EQ(passive.tables.size(), 1u) << "the passive data list is not printed";
        EXPECT_EQ(active.tables[0].After("δ", 0, 5), e.activeDelta) << "the active list's δ by hand";
        EXPECT_EQ(passive.tables[0].After("δ", 0, 5), e.passiveDelta) << "the passive list's δ is not the passive cases' δ";
    }
}

TEST_F(AbutmentEarthPressure, TheWriteUpsLinesMultiplyOutToTheirResults) {
    Build({});
    abutment::test::EditionGuard guard(4);
    Start();
    const auto groups = Groups(1);
    ASSERT_FALSE(groups.empty());
    for (const auto& g : groups) {
        SCOPED_TRACE(testing::Message() << g[0] << g[1] << g[2]);
        EarthGrab conditions, resultants, pv, mph;
        Draw(Case(g[0], g[1], g[2], 0, -1, 1), conditions);
        Draw(Case(g[0], g[1], g[2], 2, -1, 1), resultants);
        Draw(Case(g[0], g[1], g[2], 3, -1, 1), pv);
        Draw(Case(g[0], g[1], g[2], 8, -1, 1), mph);
        const double width = std::stod(conditions.tables[0].After("Ｌ", 1, 2));
        const double delta = std::stod(conditions.tables[0].After("δ", 1, 2)) * 3.14159265358979323846 / 180.0;
        // Each resultant line: (p_i + p_j)·h/2 or p·h/2 of its own printed numbers.
        double sumP = 0.0;
        for (const auto& row : resultants.tables) {
            const std::string& formula = row.Cell(0, 2);
            const double printed = std::stod(row.Cell(0, 4));
            double a = 0.0, b = 0.0, h = 0.0;
            if (std::sscanf(formula.c_str(), "( %lf + %lf ) @MM[][*] %lf / 2", &a, &b, &h) == 3)
                EXPECT_NEAR(printed, (a + b) * h / 2.0, 0.0051);
            else if (std::sscanf(formula.c_str(), "%lf @MM[][*] %lf / 2", &a, &h) == 2)
                EXPECT_NEAR(printed, a * h / 2.0, 0.0051);
            else
                ADD_FAILURE() << formula;
            sumP += printed;
        }
        // Pv = ΣP·sin δ·L with the printed numbers.
        const auto& numbers = pv.tables.back().text.back();
        EXPECT_NEAR(std::stod(numbers[numbers.size() - 2]), sumP * std::sin(delta) * width, 0.051);
        // The sign of Mph's result follows from the printed resultants and levels: it is positive.
        const auto& m = mph.tables.back().text.back();
        EXPECT_GT(std::stod(m[m.size() - 2]), 0.0);
    }
}

TEST_F(AbutmentEarthPressure, BuoyancyIgnoredLeavesOutTheWaterRow) {
    Build({});
    Start();
    int rowsWith = -1, rowsWithout = -1;
    for (int b : {0, 1}) {
        if (!abutment::calc::HasEarthPressCases(Model(), 0, 0, b, 3, 1, 1)) continue;
        EarthGrab grab;
        Draw(Case(0, 0, b, 0, -1, 1), grab);
        ASSERT_EQ(grab.tables.size(), 1u);
        (b != 0 ? rowsWith : rowsWithout) = grab.tables[0].Rows();
        EXPECT_EQ(grab.tables[0].After("@RD[Ｈ][w]", 1, 2) != "", b != 0);
        EXPECT_EQ(grab.lines[0], std::string("■主働土圧  常時 (浮力") + (b != 0 ? "考慮" : "無視") + ")");
    }
    ASSERT_GT(rowsWith, 0);
    ASSERT_GT(rowsWithout, 0);
    EXPECT_EQ(rowsWith, rowsWithout + 1);
}

TEST_F(AbutmentEarthPressure, TheStepBackPrintsItsItemsWithoutHorizontalFiguresOrSums) {
    Build({});
    Start();
    const auto groups = Groups(0);
    if (groups.empty()) GTEST_SKIP() << "the fixture's step takes no earth pressure";
    for (const auto& g : groups) {
        std::vector<int> printed;
        for (int item = 0; item < EarthPressureSections::kCalculationItemCount; ++item)
            if (Case(g[0], g[1], g[2], item, -1, 0)(nullptr, 0, 1) > 0) printed.push_back(item);
        EXPECT_EQ(printed, (std::vector<int>{0, 1, 2, 3, 4, 7, 8}));
    }
}

TEST_F(AbutmentEarthPressure, ASplitDistributionPrintsItsConditionsOnceAndItsSumsAfterTheLastBlock) {
    Build({.base = Fixture::DirectTwoSteps, .stepPosition = 1});
    Start();
    ASSERT_EQ(Model().GetStepDirection(), 1);
    const int blocks = abutment::calc::GetEpBlockCount(Model(), 3, 1);
    ASSERT_GT(blocks, 1);
    const auto groups = Groups(1);
    ASSERT_FALSE(groups.empty());
    const auto& g = groups.front();
    for (int z = 0; z < blocks; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(Case(g[0], g[1], g[2], 0, z, 1)(nullptr, 0, 1) > 0, z == 0);
        EXPECT_EQ(Case(g[0], g[1], g[2], 9, z, 1)(nullptr, 0, 1) > 0, z == blocks - 1);
        EXPECT_GT(Case(g[0], g[1], g[2], 1, z, 1)(nullptr, 0, 1), 0);
    }
    // The sums are printed as magnitudes (an active case's here).
    EarthGrab sums;
    Draw(Case(g[0], g[1], g[2], 9, blocks - 1, 1), sums);
    ASSERT_EQ(sums.tables.size(), 1u);
    for (int r = 2; r < 6; ++r) EXPECT_GE(std::stod(sums.tables[0].Cell(r, 2)), 0.0);

    // A passive case's ΣPv is the sum of its blocks' Pv lines, sign and all (upward: δ < 0).
    Model().GetEarthPressTables().abutmentBack[1][0][0] = 1;
    Start();
    double lines = 0.0;
    int counted = 0;
    for (int z = 0; z < blocks; ++z) {
        EarthGrab pv;
        Draw(Case(1, 0, 0, 3, z, 1), pv);
        // The line's result: the number after its last "=".
        for (const auto& grid : pv.tables)
            for (const auto& row : grid.text)
                for (std::size_t c = 0; c + 1 < row.size(); ++c)
                    if (row[c] == "=" && !row[c + 1].empty() && (std::isdigit(static_cast<unsigned char>(row[c + 1].back())) != 0)) {
                        const std::size_t last = c + 1;
                        bool later = false;
                        for (std::size_t d = last + 1; d + 1 < row.size(); ++d) later = later || row[d] == "=";
                        if (!later) {
                            lines += std::stod(row[last]);
                            ++counted;
                        }
                    }
    }
    ASSERT_GT(counted, 0) << "no passive Pv line printed";
    EarthGrab passiveSums;
    Draw(Case(1, 0, 0, 9, blocks - 1, 1), passiveSums);
    ASSERT_EQ(passiveSums.tables.size(), 1u);
    EXPECT_LT(lines, 0.0) << "the passive blocks' Pv lines are not upward";
    EXPECT_NEAR(std::stod(passiveSums.tables[0].Cell(2, 2)), lines, 0.051 * counted)
        << "ΣPv is not the sum of the blocks' Pv lines " << lines;
}

// --- Pressures entered per metre ---

TEST_F(AbutmentEarthPressure, EnteredPressuresMultiplyOutByTheActingWidthAndLevers) {
    Build({.backMethod = 1});
    Start();
    const abutment::calc::EnteredEpValues v = abutment::calc::GetEnteredEpValues(Model(), 0, 0, 3, 1, 1);
    // pv 12, ph 30 per metre at y 2.5: Pv = 12·L, Ph = 30·L, Mph = Ph·2.5.
    const double pvL = 12.0 * v.width, phL = 30.0 * v.width;
    const struct {
        int item;
        double result;
    } cases[] = {{1, pvL}, {3, phL}, {4, std::round(phL * 10.0) / 10.0 * 2.5}};
    std::vector<std::vector<int>> widths;
    for (int item = 1; item <= 4; ++item) {
        EarthGrab grab;
        Draw(Entered(0, 0, item, 1), grab);
        ASSERT_EQ(grab.tables.size(), 1u);
        widths.push_back(grab.tables[0].widths);
        for (const auto& c : cases)
            if (c.item == item) EXPECT_NEAR(std::stod(grab.tables[0].Cell(0, 8)), c.result, 0.051) << item;
    }
    // The four tables line up (the unit column aside, its own text wide).
    for (auto& w : widths) w.pop_back();
    for (const auto& w : widths) EXPECT_EQ(w, widths.front());
    // The heading and diagram with the direction's first case only.
    const int first = Entered(0, 0, 0, 1)(nullptr, 0, 1);
    int later = -1;
    for (int s = 0; s < 2 && later < 0; ++s)
        for (int b = 0; b < 2 && later < 0; ++b)
            if ((s != 0 || b != 0) && abutment::calc::GetCaseKindFlag(Model(), s, b, 1) != 0)
                later = Entered(s, b, 0, 1)(nullptr, 0, 1);
    if (abutment::calc::GetCaseKindFlag(Model(), 0, 0, 1) != 0 && later > 0)
        EXPECT_GE(first - later, Mm(56.0));
    // The wall's form: the height counted from the wall's base.
    EarthGrab wall;
    Draw(Entered(0, 0, 0, 1, 1), wall);
    ASSERT_FALSE(wall.tables.empty());
    EXPECT_EQ(wall.tables.back().Cell(3, 0), "竪壁基部からの作用高");
}

// --- The chapter ---

TEST_F(AbutmentEarthPressure, EachGroupOfTheSectionsStartsAPageInEveryLayout) {
    const struct {
        const char* name;
        EarthOptions options;
    } layouts[] = {
        {"coefficients", {}},
        {"entered coefficients", {.backMethod = 2}},
        {"pressures entered", {.backMethod = 1, .stepMethod = 1}},
        {"blocks across the axis", {.base = Fixture::DirectTwoSteps, .stepPosition = 1}},
    };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        Build(layout.options);
        ASSERT_TRUE(Chapter().IsSectionPresent(FootingForcesChapter::kAbutBackEarthPressure));
        const std::vector<CPrintPageManageInfo> pages = SectionPages(FootingForcesChapter::kAbutBackEarthPressure);
        ASSERT_FALSE(pages.empty());
        const bool entered = layout.options.backMethod == 1;
        // Groups: entered (state, buoyancy) at positions 3, 4; else (1, group) at positions 3, 4.
        std::set<std::pair<int, int>> starts;
        for (const auto& p : pages) starts.insert({p.Position(3), p.Position(4)});
        if (entered) {
            int groups = 0;
            for (int s = 0; s < 2; ++s)
                for (int b = 0; b < 2; ++b) groups += abutment::calc::GetCaseKindFlag(Model(), s, b, 1) != 0 ? 1 : 0;
            EXPECT_EQ(static_cast<int>(starts.size()), groups);
        } else {
            EXPECT_EQ(pages.front().Position(3), 0);
            EXPECT_EQ(pages.front().Position(4), 0);
            for (const auto& g : Groups(1)) EXPECT_EQ(starts.count({1, g[0] * 4 + g[1] * 2 + g[2]}), 1u);
        }
        // Every page prints, and a page holds one group only.
        for (const CPrintPageManageInfo& record : pages) {
            EarthGrab grab;
            Chapter().SetObserver(&grab);
            EXPECT_TRUE(Chapter().PrintPage(surface, record));
            Chapter().SetObserver(nullptr);
            int captions = 0;
            for (const auto& line : grab.lines) captions += line.rfind("■", 0) == 0 && line.find("浮力") != std::string::npos;
            EXPECT_LE(captions, 1);
        }
    }
}

TEST_F(AbutmentEarthPressure, EveryWriterDrawsTheHeightItMeasures) {
    const EarthOptions layouts[] = {{}, {.backMethod = 2}, {.backMethod = 1, .stepMethod = 1},
                                    {.base = Fixture::PileTwoSteps, .stepPosition = 1}};
    for (const int unitSystem : {1, 0}) {
        for (const auto& options : layouts) {
            Build(options);
            g_UnitSystem = unitSystem;
            Start();
            int printed = 0;
            for (const Writer& w : AllItems()) {
                for (int first : {0, 1}) {
                    const int measured = w(nullptr, 0, first);
                    EarthGrab grab;
                    EXPECT_EQ(Draw(w, grab, first), measured);
                    printed += measured > 0 ? 1 : 0;
                }
            }
            EXPECT_GT(printed, 10);
        }
    }
}

// Sections 5 and 6 of two fixtures as PDFs to be looked at (pdftoppm -png -r 80): only when
// ZW_REPORT_PDF names a folder, where abutment_earth_pressure.pdf (coefficients computed) and
// abutment_earth_pressure_kvkh.pdf (coefficients entered) are written.
TEST_F(AbutmentEarthPressure, TheSectionsAsPdfWhenAsked) {
    const char* folder = std::getenv("ZW_REPORT_PDF");
    if (folder == nullptr) GTEST_SKIP() << "ZW_REPORT_PDF not set";
    const struct {
        const char* file;
        EarthOptions options;
    } runs[] = {{"/abutment_earth_pressure.pdf", {}}, {"/abutment_earth_pressure_kvkh.pdf", {.backMethod = 2}}};
    for (const auto& run : runs) {
        Build(run.options);
        abutment::test::EditionGuard guard(4);
        std::vector<CPrintPageManageInfo> earthPages;
        for (const CPrintPageManageInfo& record : Paginate())
            if (record.m_nStartSection == FootingForcesChapter::kAbutBackEarthPressure ||
                record.m_nStartSection == FootingForcesChapter::kStepBackEarthPressure)
                earthPages.push_back(record);
        EXPECT_GT(report_test::WritePagesPdf(report.Context().Page(), document.GetModel().GetPrintForm(),
                                             std::string(folder) + run.file, earthPages, [&](graphics::DrawingSurface& s, const CPrintPageManageInfo& r) { return Chapter().PrintPage(s, r); }),
                  0);
    }
}

}  // namespace
}  // namespace abutment_earth_writeup_test
