// The footing's shear tables of the saved abutments (saved_abutments.h), as the report prints them:
// in every worked case the printed inputs of each formula give its printed result, so that an
// engineer checking the report by hand arrives at the figures it prints.
//   level 1: τm = Sh / (b·d)                        (Sh kN → N, b and d mm, τm N/mm²)
//   level 2: Sc = Cc·Ce·Cpt·Cdc·τc·b·d, Ps = Sc + Ss (b and d those the check used, as the write-up's
//            data table prints them)
// Each printed figure is rounded to its last digit: within 0.5 % (and the last digit) of the product.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/footing/footing_level1_chapter.h"
#include "abutment/report/chapters/footing_level2/footing_level2_chapter.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "abutment/report/chapters/parapet/parapet_chapter.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/model/wall/wall_positions.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/format/print_form_info.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace abutment_printed_shear_formulas_test {
namespace {

using abutment::CTamsoloDoc;
using saved_abutments::Fixture;

struct Grab : report::TableObserver {
    struct Grid {
        int rows = 0, columns = 0;
        std::vector<std::vector<std::string>> text;
        const std::string& At(int r, int c) const { return text.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)); }
        // The row whose symbol column (1 in the level-1 tables, 1 in the level-2 ones) reads `symbol`.
        int Row(const std::string& symbol) const {
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < std::min(columns, 3); ++c)
                    if (At(r, c) == symbol) return r;
            return -1;
        }
    };
    void OnLine(int, int, std::string_view) override {}
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid{table.GetRowCount(), table.GetColumnCount(), {}};
        for (int r = 0; r < grid.rows; ++r) {
            grid.text.emplace_back();
            for (int c = 0; c < grid.columns; ++c) grid.text.back().push_back(table.Cell(r, c).m_strText);
        }
        tables.push_back(grid);
    }
    std::vector<Grid> tables;
};

bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end != text.c_str();
}
double Value(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// A saved abutment as saved (edition index 4), or with an older edition chosen on the program options
// (適用道路橋示方書) and every calculation run again as the menus run them: the tables the editions lay
// out differently (α before H8, Cdc from H8, no size factors before H8) are read on each.
struct Variant {
    Fixture fixture;
    int edition;
};

class PrintedShearFormulas : public testing::TestWithParam<Variant> {
protected:
    PrintedShearFormulas() : surface(graphics::MapMode::Text, 600) { g_AbutmentProgram = 1; }
    void SetUp() override {
        ASSERT_TRUE(saved_abutments::Open(GetParam().fixture, document));
        if (GetParam().edition != 4) {
            abutment::CTarvoOptionInfo options;
            document.GetModel().GetOptionInfo(options);
            options.m_nCodeEdition = GetParam().edition;
            document.GetModel().SetOptionInfo(options);
            std::string why;
            ASSERT_TRUE(saved_abutments::Recalculate(document, &why)) << why;
            ASSERT_EQ(g_CodeEdition, GetParam().edition);
        }
        report = std::make_unique<abutment::AbutmentReport>(document);
        report->Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        document.SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report->Context().Page().SetupPrintMetrics(surface, document.GetModel().GetPrintForm(), nullptr));
    }

    test_support::GlobalsScope globals;
    graphics::RecordingSurface surface;
    CTamsoloDoc document;
    std::unique_ptr<abutment::AbutmentReport> report;
};

// τm = Sh·1000/(b·d) in every worked case of every level-1 shear position.
TEST_P(PrintedShearFormulas, Level1TauMIsTheShearOverTheSection) {
    auto& chapter = *static_cast<abutment::FootingLevel1Chapter*>(report->Chapter(abutment::FootingLevel1Chapter::kChapter));
    Grab grab;
    chapter.SetObserver(&grab);
    int worked = 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CShearCheckRoot* root = document.GetModel().GetShearCheckRoot(section, side);
            if (root == nullptr) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0 || p->GetResultCount() == 0) continue;
                grab.tables.clear();
                const int last = static_cast<int>(p->GetResultCount()) - 1;
                ASSERT_GE(chapter.Blocks().PrintFootingResultTable(1, &surface, 0, section, side, i, 0, last, true), 0);
                ASSERT_FALSE(grab.tables.empty());
                const Grab::Grid& t = grab.tables.back();
                const int sh = t.Row("@RD[Ｓ][h]"), b = t.Row("ｂ"), d = t.Row("ｄ"), tau = t.Row("@RD[τ][m]");
                ASSERT_TRUE(sh >= 0 && b >= 0 && d >= 0 && tau >= 0) << "section " << section << " side " << side;
                for (int c = 4; c < t.columns; ++c) {
                    if (!IsNumber(t.At(tau, c))) continue;
                    const double expected = Value(t.At(sh, c)) * 1000.0 / (Value(t.At(b, c)) * Value(t.At(d, c)));
                    EXPECT_NEAR(Value(t.At(tau, c)), expected, 0.005 * expected + 0.0006)
                        << "section " << section << " side " << side << " position " << i + 1 << " column " << c
                        << ": the printed τm is not the printed Sh over the printed b·d";
                    ++worked;
                }
            }
        }
    chapter.SetObserver(nullptr);
    EXPECT_GT(worked, 0) << "no level-1 shear case printed";
}

// τa1 = Ce·Cpt·Cdc·k·τa1' in every worked case of every level-1 shear position: the printed factors
// (Cdc, or α of the older editions, "-" or absent counts 1) on the concrete's entered allowable — τa1' with the position's
// increase k and the load case's increase in an ordinary case (before H8 every case counts so, a
// seismic one with its 1.5), τc (no increase) in a seismic or increased one, as the abutment's
// footing takes them. By hand at σck 24 N/mm² in an ordinary case with k 1.0: Ce·Cpt·0.23.
TEST_P(PrintedShearFormulas, Level1TauA1IsThePrintedFactorsOnTheConcretesAllowable) {
    // At H8 the upper bars take no shear-span factor, in the check as in the table (start_piles, A-A
    // upper bars: τa1 = Ce·Cpt·τa1', not ×Cdc 1.82 as the check once took it unprinted).
    auto& chapter = *static_cast<abutment::FootingLevel1Chapter*>(report->Chapter(abutment::FootingLevel1Chapter::kChapter));
    const auto& concrete = document.GetModel().GetFootingMemberRecord().m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(2), tauCEntered = concrete.GetAllowableStress(3);
    Grab grab;
    chapter.SetObserver(&grab);
    int worked = 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CShearCheckRoot* root = document.GetModel().GetShearCheckRoot(section, side);
            if (root == nullptr) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0 || p->GetResultCount() == 0) continue;
                grab.tables.clear();
                const int last = static_cast<int>(p->GetResultCount()) - 1;
                ASSERT_GE(chapter.Blocks().PrintFootingResultTable(1, &surface, 0, section, side, i, 0, last, true), 0);
                ASSERT_FALSE(grab.tables.empty());
                const Grab::Grid& t = grab.tables.back();
                const int ce = t.Row("@RD[Ｃ][e]"), cpt = t.Row("@RD[Ｃ][pt]"), cdc = t.Row("@RD[Ｃ][dc]"), alpha = t.Row("α"),
                          tau = t.Row("@RD[τ][a1]");
                ASSERT_TRUE(tau >= 0) << "section " << section << " side " << side;
                const double k = p->GetIncreaseFactor() > 0.0 ? p->GetIncreaseFactor() : 1.0;
                for (int c = 4; c < t.columns; ++c) {
                    if (!IsNumber(t.At(tau, c))) continue;
                    const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(c - 4, 1));
                    ASSERT_NE(r, nullptr);
                    double factors = 1.0;
                    for (const int row : {ce, cpt, cdc, alpha})
                        if (row >= 0 && IsNumber(t.At(row, c))) factors *= Value(t.At(row, c));
                    const bool ordinary = r->m_nIncrease == 0 && (g_CodeEdition < 3 || r->GetInertiaDirection() == 0);
                    // The load case's own increase (1.5 in a seismic case before H8) rides on τa1 as on σsa.
                    const double caseIncrease = r->m_dIncreaseFactor > 0.0 ? r->m_dIncreaseFactor : 1.0;
                    const double expected = factors * (ordinary ? caseIncrease * k * tauA1Entered : tauCEntered);
                    EXPECT_NEAR(Value(t.At(tau, c)), expected, 0.006 * expected + 0.0006)
                        << "section " << section << " side " << side << " position " << i + 1 << " column " << c
                        << ": the printed Ce, Cpt, Cdc on the concrete's allowable do not give the printed τa1";
                    ++worked;
                }
            }
        }
    chapter.SetObserver(nullptr);
    EXPECT_GT(worked, 0) << "no level-1 shear case printed";
}

// The wall's shear tables, every case and position: τm = |S|·1000/(b·d) (Sh where the table prints
// it), and τa1 = Ce·Cpt·CN·k·τa1' in an ordinary case (k the case's increase), Ce·Cpt·CN·τc in a
// seismic or increased one, on the wall's entered concrete allowables (a factor the edition does not
// print counts 1).
TEST_P(PrintedShearFormulas, WallTauMAndTauA1FromThePrintedRows) {
    auto& chapter = *static_cast<abutment::WallChapter*>(report->Chapter(abutment::WallChapter::kChapter));
    const abutment::CAbutTWallInfo& wall = document.GetModel().GetWallInfo();
    const auto& concrete = wall.m_member.m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(2), tauCEntered = concrete.GetAllowableStress(3);
    Grab grab;
    chapter.Sections().Tables().SetObserver(&grab);
    int worked = 0;
    for (std::size_t k = 0; k < wall.GetShearCaseCount(); ++k) {
        const abutment::CWallShearCaseInfo* shearCase = wall.GetShearCase(static_cast<std::ptrdiff_t>(k));
        if (shearCase == nullptr || shearCase->GetCount() == 0) continue;
        grab.tables.clear();
        const int last = static_cast<int>(shearCase->GetCount()) - 1;
        ASSERT_GT(chapter.Sections().Tables().PrintWallShearCaseTable(&surface, {0, 0}, static_cast<int>(k), 0, last), 0);
        ASSERT_FALSE(grab.tables.empty());
        const Grab::Grid& t = grab.tables.back();
        const int sh = t.Row("@RD[Ｓ][h]") >= 0 ? t.Row("@RD[Ｓ][h]") : t.Row("Ｓ");
        const int b = t.Row("ｂ"), d = t.Row("ｄ"), tauM = t.Row("@RD[τ][m]"), tauA1 = t.Row("@RD[τ][a1]");
        ASSERT_TRUE(sh >= 0 && b >= 0 && d >= 0 && tauM >= 0 && tauA1 >= 0) << "case " << k;
        const int ce = t.Row("@RD[Ｃ][e]"), cpt = t.Row("@RD[Ｃ][pt]"), cn = t.Row("@RD[Ｃ][N]");
        for (int j = 0; j <= last; ++j) {
            const int c = 3 + j;
            if (!IsNumber(t.At(tauA1, c))) continue;
            const auto* position = dynamic_cast<const abutment::CWallShearInfo*>(shearCase->GetPosition(j));
            ASSERT_NE(position, nullptr);
            const CRcBeamShearResult& r = position->m_result;
            // The magnitude: a shear towards the front face prints negative.
            const double expectedTauM = std::fabs(Value(t.At(sh, c))) * 1000.0 / (Value(t.At(b, c)) * Value(t.At(d, c)));
            EXPECT_NEAR(Value(t.At(tauM, c)), expectedTauM, 0.005 * expectedTauM + 0.0006)
                << "case " << k << " position " << j + 1 << ": the printed τm is not the printed shear over b·d";
            double factors = 1.0;
            for (const int row : {ce, cpt, cn})
                if (row >= 0 && IsNumber(t.At(row, c))) factors *= Value(t.At(row, c));
            const bool ordinary = r.m_nIncrease == 0 && (g_CodeEdition < 3 || r.GetInertiaDirection() == 0);
            const double increase = r.m_dIncreaseFactor > 0.0 ? r.m_dIncreaseFactor : 1.0;
            const double expected = factors * (ordinary ? increase * tauA1Entered : tauCEntered);
            EXPECT_NEAR(Value(t.At(tauA1, c)), expected, 0.006 * expected + 0.0006)
                << "case " << k << " position " << j + 1
                << ": the printed Ce, Cpt, CN on the concrete's allowable do not give the printed τa1";
            ++worked;
        }
    }
    chapter.Sections().Tables().SetObserver(nullptr);
    EXPECT_GT(worked, 0) << "no wall shear case printed";
}

// The parapet's shear tables, both faces, every worked case: τm = |Sh|·1000/(b·d), and τa1 =
// Ce·Cpt·k·τa1' in an ordinary case (k the case's increase), Ce·Cpt·τc in a seismic or increased one,
// on the parapet's entered concrete allowables.
TEST_P(PrintedShearFormulas, ParapetTauMAndTauA1FromThePrintedRows) {
    auto& chapter = *static_cast<abutment::ParapetChapter*>(report->Chapter(abutment::ParapetChapter::kChapter));
    const abutment::CParapetInfo& parapet = document.GetModel().GetParapetInfo();
    const auto& concrete = parapet.m_member.m_material.m_concreteAllow;
    const double tauA1Entered = concrete.GetAllowableStress(2), tauCEntered = concrete.GetAllowableStress(3);
    Grab grab;
    chapter.Sections().ShearTables().SetObserver(&grab);
    int worked = 0;
    for (const int face : {0, 1}) {
        const CRcResultRootBase& root = parapet.GetShearRoot(face);
        if (root.GetResultCount() == 0) continue;
        grab.tables.clear();
        const int last = static_cast<int>(root.GetResultCount()) - 1;
        graphics::Point at{0, 0};
        ASSERT_GT(chapter.Sections().ShearTables().PrintStateShearCaseTable(&surface, at, root, 0, last), 0);
        ASSERT_FALSE(grab.tables.empty());
        const Grab::Grid& t = grab.tables.back();
        const int sh = t.Row("@RD[Ｓ][h]"), b = t.Row("ｂ"), d = t.Row("ｄ"), tauM = t.Row("@RD[τ][m]"),
                  tauA1 = t.Row("@RD[τ][a1]"), ce = t.Row("@RD[Ｃ][e]"), cpt = t.Row("@RD[Ｃ][pt]");
        ASSERT_TRUE(sh >= 0 && b >= 0 && d >= 0 && tauM >= 0 && tauA1 >= 0) << "face " << face;
        for (int c = 4; c < t.columns; ++c) {
            if (!IsNumber(t.At(tauA1, c))) continue;
            const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(root.GetResult(c - 4, 1));
            ASSERT_NE(r, nullptr);
            const double expectedTauM = std::fabs(Value(t.At(sh, c))) * 1000.0 / (Value(t.At(b, c)) * Value(t.At(d, c)));
            EXPECT_NEAR(Value(t.At(tauM, c)), expectedTauM, 0.005 * expectedTauM + 0.0006)
                << "face " << face << " column " << c << ": the printed τm is not the printed Sh over b·d";
            double factors = 1.0;
            for (const int row : {ce, cpt})
                if (row >= 0 && IsNumber(t.At(row, c))) factors *= Value(t.At(row, c));
            const bool ordinary = r->m_nIncrease == 0 && (g_CodeEdition < 3 || r->GetInertiaDirection() == 0);
            const double increase = r->m_dIncreaseFactor > 0.0 ? r->m_dIncreaseFactor : 1.0;
            const double expected = factors * (ordinary ? increase * tauA1Entered : tauCEntered);
            EXPECT_NEAR(Value(t.At(tauA1, c)), expected, 0.006 * expected + 0.0006)
                << "face " << face << " column " << c
                << ": the printed Ce, Cpt on the concrete's allowable do not give the printed τa1";
            ++worked;
        }
    }
    chapter.Sections().ShearTables().SetObserver(nullptr);
    EXPECT_GT(worked, 0) << "no parapet shear case printed";
}

// Sc = Cc·Ce·Cpt·Cdc·τc·b·d and Ps = Sc + Ss in every worked case of every level-2 shear position.
TEST_P(PrintedShearFormulas, Level2ConcreteShareFromItsPrintedFactors) {
    // Every edition: at H8 the upper bars take no Cdc (start_piles, A-A once printed 9132.2 against
    // 5015.9 from its factors); before H8 the concrete's share is half the product, as the shear
    // routine takes it at both levels.
    auto& chapter = *static_cast<abutment::FootingLevel2Chapter*>(report->Chapter(abutment::FootingLevel2Chapter::kChapter));
    Grab grab;
    chapter.SetObserver(&grab);
    int worked = 0;
    for (int section = 0; section < 4; ++section)
        for (int side = 0; side < 2; ++side) {
            const CEqShearCheckRoot* root = document.GetModel().GetEqShearCheckRoot(section, side);
            if (root == nullptr) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0 || p->GetResultCount() == 0) continue;
                grab.tables.clear();
                const int last = static_cast<int>(p->GetResultCount()) - 1;
                ASSERT_GE(chapter.Tables().PrintFootingLevel2ShearResultTable(&surface, 0, section, side,
                                                                               static_cast<int>(i), 0, last, true),
                          0);
                ASSERT_FALSE(grab.tables.empty());
                const Grab::Grid& t = grab.tables.back();
                for (int c = 3; c < t.columns; ++c) {
                    if (!IsNumber(t.At(14, c))) continue;
                    const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(c - 3, 1));
                    ASSERT_NE(r, nullptr);
                    double product = 1.0;
                    for (const int row : {8, 9, 10, 11, 13})
                        if (IsNumber(t.At(row, c))) product *= Value(t.At(row, c));
                    const double sc = Value(t.At(14, c));
                    // kN from N; the editions before the third take half the concrete's share.
                    const double expected = product * r->m_dBw * r->m_dD / 1000.0 * (g_CodeEdition >= 3 ? 1.0 : 0.5);
                    EXPECT_NEAR(sc, expected, 0.005 * expected + 0.1)
                        << "section " << section << " side " << side << " position " << i + 1 << " column " << c
                        << ": the printed factors and τc do not give the printed Sc";
                    EXPECT_NEAR(Value(t.At(16, c)), sc + Value(t.At(15, c)), 0.11) << "Ps = Sc + Ss";
                    ++worked;
                }
            }
        }
    chapter.SetObserver(nullptr);
    // The footing's level-2 checks belong to a pile foundation.
    if (document.GetModel().GetFoundationType() == 1) EXPECT_GT(worked, 0) << "no level-2 shear case printed";
}

// Before H8 the level-2 data table of every shear position prints under "せん断スパン ａ" the span
// the level-1 table of its section prints under that name (on the upper bars, which take the
// deep-beam factor there): the larger of a1 = L − d2/2 and a2 (to the outermost pile row), not the
// end thickness d2 that the result keeps in its span slot. By hand on start_piles at H6, A-A (the
// heel, L = 3.300 m beyond the wall, H 1500 mm, the outermost row 2.300 m beyond it): a = max(3300 −
// 1500/2, 2300) = 2550.0 mm (d2 1500.0 was printed).
TEST_P(PrintedShearFormulas, Level2SpanBeforeH8IsTheSpanOfTheLevel1Table) {
    if (g_CodeEdition >= 3) return;  // from H8 the row is a_max = d/1.15
    auto& level1 = *static_cast<abutment::FootingLevel1Chapter*>(report->Chapter(abutment::FootingLevel1Chapter::kChapter));
    auto& level2 = *static_cast<abutment::FootingLevel2Chapter*>(report->Chapter(abutment::FootingLevel2Chapter::kChapter));
    Grab grab;
    level1.SetObserver(&grab);
    level2.SetObserver(&grab);
    int compared = 0, handWorked = 0;
    for (int section = 0; section < 4; ++section) {
        // The span of the section's upper bars at level 1.
        std::string span;
        const CShearCheckRoot* upper = document.GetModel().GetShearCheckRoot(section, 0);
        for (std::ptrdiff_t i = 0; upper != nullptr && span.empty(); ++i) {
            const CRcPosition* p = upper->GetPosition(i);
            if (p == nullptr) break;
            if (p->IsEnabled() == 0 || p->GetResultCount() == 0) continue;
            grab.tables.clear();
            const int last = static_cast<int>(p->GetResultCount()) - 1;
            ASSERT_GE(level1.Blocks().PrintFootingResultTable(1, &surface, 0, section, 0, i, 0, last, true), 0);
            ASSERT_FALSE(grab.tables.empty());
            const Grab::Grid& t = grab.tables.back();
            const int a = t.Row("ａ");
            for (int c = 4; a >= 0 && c < t.columns && span.empty(); ++c)
                if (IsNumber(t.At(a, c))) span = t.At(a, c);
        }
        if (span.empty()) continue;
        for (int side = 0; side < 2; ++side) {
            const CEqShearCheckRoot* root = document.GetModel().GetEqShearCheckRoot(section, side);
            if (root == nullptr) continue;
            for (std::ptrdiff_t i = 0; const CRcPosition* p = root->GetPosition(i); ++i) {
                if (p->IsEnabled() == 0 || p->GetResultCount() == 0) continue;
                grab.tables.clear();
                graphics::Point at{0, 0};
                ASSERT_GE(level2.Level2Blocks().PrintLevel2ShearCapacityData(&surface, at, section, side, i), 0);
                ASSERT_FALSE(grab.tables.empty());
                const Grab::Grid& t = grab.tables.back();
                const int a = t.Row("ａ"), d = t.Row("ｄ");
                ASSERT_GE(a, 0) << "section " << section << " side " << side << ": no shear span row";
                if (d >= 0 && !IsNumber(t.At(d, 3))) continue;  // no case worked at the position: "-" throughout
                ASSERT_TRUE(IsNumber(t.At(a, 3))) << "section " << section << " side " << side << ": the span printed " << t.At(a, 3);
                if (GetParam().fixture == Fixture::StartPiles && section == 0) {
                    EXPECT_EQ(t.At(a, 3), "2550.0") << "the heel's span a by hand";
                    ++handWorked;
                }
                EXPECT_NEAR(Value(t.At(a, 3)), Value(span), 0.051) << "section " << section << " side " << side << " position " << i + 1
                                            << ": the level-2 span is not the span a the level-1 table prints";
                ++compared;
            }
        }
    }
    level1.SetObserver(nullptr);
    level2.SetObserver(nullptr);
    if (document.GetModel().GetFoundationType() == 1) EXPECT_GT(compared, 0) << "no level-2 span compared";
    if (GetParam().fixture == Fixture::StartPiles) EXPECT_GT(handWorked, 0) << "the hand-worked heel not printed";
}

INSTANTIATE_TEST_SUITE_P(SavedAbutments, PrintedShearFormulas,
                         testing::Values(Variant{Fixture::StartDirect, 4}, Variant{Fixture::EndDirect, 4},
                                         Variant{Fixture::StartPiles, 4}, Variant{Fixture::EndPiles, 4},
                                         Variant{Fixture::StartDirect, 3}, Variant{Fixture::StartPiles, 3},
                                         Variant{Fixture::StartDirect, 2}, Variant{Fixture::StartPiles, 2}),
                         [](const testing::TestParamInfo<Variant>& info) {
                             const std::string name = saved_abutments::FixtureName(info.param.fixture);
                             return info.param.edition == 4 ? name : name + "_edition" + std::to_string(info.param.edition);
                         });

}  // namespace
}  // namespace abutment_printed_shear_formulas_test

namespace abutment_printed_shear_formulas_test {
namespace {

// start_piles made over at H8 (the edition as the options sheet stores it and, when given, the
// footing option "せん断ｽﾊﾟﾝによる補正"), every calculation run again: the stored result of a load case
// at a level-1 footing shear position of A-A; null, with what failed in `why`, when there is none.
const CRcShearAnswerInfo* StartPilesAtH8(CTamsoloDoc& document, int side, std::ptrdiff_t position,
                                         std::ptrdiff_t loadCase, std::optional<bool> spanCorrection,
                                         std::string& why) {
    if (!saved_abutments::Open(Fixture::StartPiles, document)) {
        why = "start_piles cannot be read";
        return nullptr;
    }
    abutment::CTarvoOptionInfo options;
    document.GetModel().GetOptionInfo(options);
    options.m_nCodeEdition = 3;
    document.GetModel().SetOptionInfo(options);
    if (spanCorrection)
        document.GetModel().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, *spanCorrection ? 1 : 0);
    if (!saved_abutments::Recalculate(document, &why)) return nullptr;
    const CShearCheckRoot* root = document.GetModel().GetShearCheckRoot(0, side);
    const CRcPosition* p = root != nullptr ? root->GetPosition(position) : nullptr;
    const auto* r = p != nullptr ? dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(loadCase, 1)) : nullptr;
    if (r == nullptr) why = "no result at the position";
    return r;
}

// By hand, start_piles at H8, A-A upper bars, first position, its seismic case (the second):
// d = 1400 mm gives Ce = 1.0 − (1.4 − 1.0)·0.15 = 0.940; pt = 0.2895 % gives Cpt = 0.9 + (0.2895 − 0.2)
// = 0.9895; τa1 = Ce·Cpt·τc = 0.940 × 0.9895 × 0.35 = 0.3256 N/mm². No shear-span factor on the upper
// bars at H8: with Cdc (1.82 here) τa1 would be 0.593, an allowable the report does not account for.
TEST(OlderEditionFootingShear, UpperBarsAtH8TakeNoSpanFactor) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    CTamsoloDoc document;
    std::string why;
    const CRcShearAnswerInfo* r = StartPilesAtH8(document, 0, 0, 1, std::nullopt, why);
    ASSERT_NE(r, nullptr) << why;
    EXPECT_NEAR(r->m_dD, 1400.0, 0.05);
    EXPECT_NEAR(r->m_dPt, 0.2895, 0.0001);
    EXPECT_NEAR(r->m_dCe, 0.940, 0.0005);
    EXPECT_NEAR(r->m_dCpt, 0.9895, 0.0001);
    EXPECT_DOUBLE_EQ(r->m_dAlphaOrCdc, 1.0) << "at H8 the upper bars took a shear-span factor Cdc";
    EXPECT_NEAR(r->m_dTauA1, 0.3256, 0.0006) << "τa1 of the upper bars at H8 is not Ce·Cpt·τc";
}


// At H8 the lower bars take the shear-span factors Cdc and Cds only with the footing option
// "せん断ｽﾊﾟﾝによる補正" on, as their table prints them only then. By hand, start_piles at H8, A-A
// lower bars, the second position (a = w·u = 2300 mm, d = do = 1400 mm), case 1 (ordinary): Ce =
// 0.940, pt 0.2895 % gives Cpt = 0.9895; a/do = 1.6429, Cdc = 6.3/(1.3 + 0.8·1.6429²) = 1.821, Cds =
// 0.4·1.6429 = 0.657; τa1 = 1.821·0.940·0.9895·0.23 = 0.3896 → 0.390 N/mm² with the option on, and
// 0.940·0.9895·0.23 = 0.2139 → 0.214 with it off (the check once took Cdc whatever the option).
TEST(OlderEditionFootingShear, LowerBarsAtH8TakeTheSpanFactorsOnlyWithTheOption) {
    struct Case {
        bool on;
        double cdc, cds, tauA1;
    };
    for (const Case c : {Case{true, 1.821, 0.657, 0.390}, Case{false, 1.0, 1.0, 0.214}}) {
        SCOPED_TRACE(c.on ? "せん断ｽﾊﾟﾝによる補正 on" : "せん断ｽﾊﾟﾝによる補正 off");
        test_support::GlobalsScope globals;
        g_AbutmentProgram = 1;
        CTamsoloDoc document;
        std::string why;
        const CRcShearAnswerInfo* r = StartPilesAtH8(document, 1, 1, 0, c.on, why);
        ASSERT_NE(r, nullptr) << why;
        ASSERT_TRUE(r->IsCalculated());
        EXPECT_NEAR(r->m_dA, 2300.0, 0.05);
        EXPECT_NEAR(r->m_dCe * r->m_dCpt, 0.940 * 0.9895, 0.0001);
        EXPECT_NEAR(r->m_dAlphaOrCdc, c.cdc, 0.0005) << "Cdc of the lower bars at H8";
        EXPECT_NEAR(r->m_dCds, c.cds, 0.0005) << "Cds of the lower bars at H8";
        EXPECT_NEAR(r->m_dTauA1, c.tauA1, 1e-9)
            << (c.on ? "τa1 lost the span factor the table prints"
                     : "τa1 took a span factor with the correction off, which the table does not print");
    }
}

}  // namespace
}  // namespace abutment_printed_shear_formulas_test
