// The level-2 case tables: the cap beam's ultimate bending moment table, the footing's shear
// capacity and yield check tables with their sections and fit companions, on the fixtures' level-2
// results with hand-set values.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/level2_check_roots.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_ultimate_results.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/report/tables/level2/level2_case_tables.h"
#include "support/globals_scope.h"

#include <memory>

namespace report_test {
namespace {

using report_fixtures::Fixture;
using Tables = pier::Level2CaseTables;

TEST(Level2ColumnsPerLine, CountsTheColumnsThatFitAndAtLeastOne) {
    struct Case {
        int body, blank, x;
        int ultimate, inertia;
    } const cases[] = {
        // (170·100 − 30·100 − 0) / 1400 = 10; (17000 − 3900) / 1100 = 11.9 → 11
        {17000, 100, 0, 10, 11},
        // a body of 150 blanks, x = 3 mm = 71 units at 600 dpi: (7500 − 1950 − 71) / 550 = 9.96 → 9;
        // (7500 − 1500 − 71) / 700 = 8.47 → 8
        {7500, 50, 71, 8, 9},
        // narrower than the captions: still one column, so that a chapter advances
        {2000, 100, 0, 1, 1},
        {0, 100, 500, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.body << " / " << c.blank << " / " << c.x);
        EXPECT_EQ(Tables::UltimateColumnsPerLine(c.body, c.blank, c.x), c.ultimate);
        EXPECT_EQ(Tables::InertiaCaseColumnsPerLine(c.body, c.blank, c.x), c.inertia);
    }
}

class Level2CaseTablesTest : public TablesTest {
protected:
    void Open(Fixture fixture) {
        TablesTest::Open(fixture);
        tables.SetObserver(&dump);
    }
    void SetSpanOption(bool on) {
        pier::CFootingOption options = pier::calc::FootingOptionsOf(Model());
        options.Set(pier::kFootShearSpanCorrection, on ? 1 : 0);
        Model().SetFootingOption(options);
    }
    // The first level-2 footing position of the kind with results, as (section, side, index). The
    // model root's footing check lists are those of its shared base, FootingCheckRootSet.
    template <class Root>
    bool FindLevel2(Root* (pier::CTarvoPCalc::FootingCheckRootSet::*rootOf)(int, int), int& section, int& side,
                    int& index) {
        for (section = 0; section < 4; ++section)
            for (side = 0; side < 2; ++side) {
                Root* root = (Model().*rootOf)(section, side);
                if (root == nullptr) continue;
                for (index = 0; index < static_cast<int>(root->GetPositionCount(0)); ++index) {
                    const CRcPosition* p = root->GetPosition(index);
                    if (p != nullptr && p->GetResultCount() >= 2) return true;
                }
            }
        return false;
    }

    test_support::GlobalsScope globals;
    Tables tables{bench.context};
};

TEST_F(Level2CaseTablesTest, UltimateMomentTableShowsEachItem) {
    Open(Fixture::DirectSi4);
    pier::CPierBeamMomentRoot root;
    auto item = [](int type, double x, bool pass) {
        auto r = std::make_unique<pier::CPierBeamUltimetMomentResult>();
        r->m_nMotionType = type;
        r->m_dMoment = 1234.56;
        r->m_dMu = 2345.0;
        r->m_dNeutralAxis = x;
        r->m_dEpsCu = 3.5e-3;
        r->m_dPhiU = 1.2345e-5;
        r->m_dAs = 5067.0;
        r->m_bPass = pass;
        return r;
    };
    root.AddLevel2Result(item(0, 312.26, true));
    root.AddLevel2Result(item(1, -1.0, false));
    const auto writer = [&](auto* s, auto& p) { return tables.PrintUltimateMomentTable(s, p, root, 0, 1); };
    const int h = Draw(writer);
    EXPECT_EQ(h, Measure(writer));
    EXPECT_EQ(h, 9 * Row12());
    EXPECT_EQ(Moved(), 0);
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.columns, 5);
    EXPECT_EQ(t.RowText(0), " |  |  | 1 | 2");
    EXPECT_EQ(t.Text(1, 3), Model().GetBeamInfo().m_yieldInfo.m_strCaseName[0]);
    EXPECT_EQ(t.Text(1, 4), Model().GetBeamInfo().m_yieldInfo.m_strCaseName[1]);
    EXPECT_EQ(t.Text(2, 3), "1234.6");
    EXPECT_EQ(t.Text(4, 3), "312.3");
    // "%13.5e" with three exponent digits, as the report prints them everywhere.
    EXPECT_EQ(t.Text(5, 3), "3.50000e-003");
    EXPECT_EQ(t.Text(6, 3), "1.23450e-005");
    EXPECT_EQ(t.Text(6, 2), "1/m");
    EXPECT_EQ(t.Text(5, 2), "-");
    EXPECT_EQ(t.Text(8, 3), "OK");
    // X < 0: no state; Md, Mu, As and the verdict stay.
    EXPECT_EQ(t.Text(4, 4), "-");
    EXPECT_EQ(t.Text(5, 4), "-");
    EXPECT_EQ(t.Text(6, 4), "-");
    EXPECT_EQ(t.Text(3, 4), "2345.0");
    EXPECT_EQ(t.Text(7, 4), "5067.0");
    EXPECT_EQ(t.Text(8, 4), "OUT");
    EXPECT_EQ(t.widths[3], 14 * Blank());

    // Gravitational units: two decimals; a missing item gives -1 and draws nothing.
    g_UnitSystem = 0;
    Draw(writer);
    EXPECT_EQ(dump.Only().Text(2, 3), "1234.56");
    const auto missing = [&](auto* s, auto& p) { return tables.PrintUltimateMomentTable(s, p, root, 0, 2); };
    EXPECT_EQ(Draw(missing), -1);
    EXPECT_TRUE(dump.Tables().empty());
}

TEST_F(Level2CaseTablesTest, ShearCapacityTableRowsAndSpanOption) {
    Open(Fixture::DirectSi4);
    int section = 0, side = 0, index = 0;
    ASSERT_TRUE(FindLevel2(&pier::CTarvoPCalc::GetEqShearCheckRoot, section, side, index));
    CRcPosition& position = *Model().GetEqShearCheckRoot(section, side)->GetPosition(index);
    auto& r0 = *dynamic_cast<CRcShearAnswerInfo*>(position.GetResult(0, 1));
    auto& r1 = *dynamic_cast<CRcShearAnswerInfo*>(position.GetResult(1, 1));
    r0.SetCalculated(1);
    r0.m_dA = 1500.0;
    r0.m_dAlphaOrCdc = 1.25;
    r0.m_dCds = 0.6;
    r0.m_dCe = 0.9;
    r1.SetCalculated(0);
    const double tauC = Model().GetFootingMember().m_material.m_concreteAllow.GetAllowableStress(kConcreteShearTauC);

    const auto writer = [&](auto* s, auto& p) {
        return tables.PrintLevel2ShearCapacityTable(s, p, &position, section, side, 0, 1);
    };
    for (bool option : {true, false}) {
        SCOPED_TRACE(option);
        SetSpanOption(option);
        g_CodeEdition = 4;
        const int h = Draw(writer);
        EXPECT_EQ(h, Measure(writer));
        const DumpedTable& t = dump.Only();
        ASSERT_EQ(t.rows, 20);
        EXPECT_EQ(t.columns, 5);
        EXPECT_EQ(h, t.Height());
        EXPECT_EQ(t.Text(0, 3), "1");
        EXPECT_EQ(t.Text(3, 0), "地震動タイプ・土質低減");
        EXPECT_EQ(t.Text(19, 0), "判定");
        EXPECT_EQ(t.Text(5, 3), option ? "1500.0" : "-");
        EXPECT_EQ(t.Text(11, 3), option ? "1.250" : "-");
        EXPECT_EQ(t.Text(12, 3), option ? "0.600" : "-");
        EXPECT_EQ(t.Text(9, 3), "0.900");
        // Cc is the part of the calculation's whole factor that Ce, Cpt and Cdc leave, τc the stress
        // the calculation took: the printed factors give the printed Sc.
        EXPECT_EQ(t.Text(8, 3), FormatNumberTrimmed("%10.3f", r0.m_dCc / (r0.m_dCe * r0.m_dCpt * r0.m_dAlphaOrCdc * r0.m_dCN)));
        EXPECT_EQ(t.Text(13, 3), FormatNumberTrimmed("%10.3f", r0.m_dCc > 0.0 ? r0.m_dTauA / r0.m_dCc : tauC));
        // A case not computed: its heads and S, "-" below.
        EXPECT_FALSE(t.Text(4, 4).empty());
        EXPECT_NE(t.Text(4, 4), "-");
        for (int row = 5; row < 20; ++row) EXPECT_EQ(t.Text(row, 4), "-") << row;
    }
    // A computed case whose span is not above 0 (no pile row beyond the face, a = −1; or 0) has no
    // span to print: "-", not a number.
    SetSpanOption(true);
    g_CodeEdition = 4;
    for (double span : {0.0, -1.0}) {
        SCOPED_TRACE(span);
        r0.m_dA = span;
        Draw(writer);
        EXPECT_EQ(dump.Only().Text(5, 3), "-") << "the shear span row prints a span that is not above 0";
    }
    r0.m_dA = 1500.0;
    // H8: side 0 behaves as the option off.
    SetSpanOption(true);
    g_CodeEdition = 3;
    const auto side0 = [&](auto* s, auto& p) {
        return tables.PrintLevel2ShearCapacityTable(s, p, &position, section, 0, 0, 0);
    };
    Draw(side0);
    EXPECT_EQ(dump.Only().Text(5, 3), "-");
    // No position: -1.
    const auto none = [&](auto* s, auto& p) { return tables.PrintLevel2ShearCapacityTable(s, p, nullptr, 0, 0, 0, 0); };
    EXPECT_EQ(Draw(none), -1);
    EXPECT_EQ(Measure(none), -1);
}

TEST_F(Level2CaseTablesTest, YieldCheckSectionNoteStatesAndFit) {
    Open(Fixture::PileSi4);
    int section = 0, side = 0, index = 0;
    ASSERT_TRUE(FindLevel2(&pier::CTarvoPCalc::GetEqMomentCheckRoot, section, side, index));
    CRcPosition& position = *Model().GetEqMomentCheckRoot(section, side)->GetPosition(index);
    auto& r0 = *dynamic_cast<CRcFootingYieldMomentInfo*>(position.GetResult(0, 1));
    auto& r1 = *dynamic_cast<CRcFootingYieldMomentInfo*>(position.GetResult(1, 1));
    r0.SetCalculated(1);
    r0.m_nStressState = kStressFailed;
    r1.SetCalculated(0);

    const auto first = [&](auto* s, auto& p) {
        return tables.PrintFootingLevel2YieldCheck(s, p.y, section, side, index, 0, 1, false);
    };
    const int h = Draw(first);
    EXPECT_EQ(h, Measure(first));
    EXPECT_EQ(h, 2 * L() + 13 * Row12());
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。");
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.x, Mm(1.0));
    EXPECT_EQ(t.y, bench.Start().y + 2 * L());
    EXPECT_EQ(t.Text(6, 3), "計算失敗");
    EXPECT_EQ(t.Text(3, 3).find("/低減") != std::string::npos, true) << t.Text(3, 3);
    for (int row = 5; row < 13; ++row) EXPECT_EQ(t.Text(row, 4), "-") << row;

    // A later run at the page top: no blank line, no note.
    const auto later = [&](auto* s, auto& p) {
        return tables.PrintFootingLevel2YieldCheck(s, p.y, section, side, index, 1, 1, true);
    };
    EXPECT_EQ(Draw(later), 13 * Row12());
    EXPECT_TRUE(dump.Lines().empty());

    // Fit: the run clipped to the last stored result; no room → a new page, the last case kept.
    const int stored = static_cast<int>(position.GetResultCount());
    Tables::RunFit fit;
    EXPECT_EQ(tables.FitFootingLevel2YieldCheck(bench.Start().y, 100, section, side, index, 0, fit, false), 1);
    EXPECT_EQ(fit.lastCase, stored - 1);
    EXPECT_FALSE(fit.newPage);
    fit.lastCase = -7;
    const int nearBottom = bench.context.Page().GetPageHeight() - L();
    EXPECT_EQ(tables.FitFootingLevel2YieldCheck(nearBottom, 2, section, side, index, 0, fit, false), 1);
    EXPECT_TRUE(fit.newPage);
    EXPECT_EQ(fit.lastCase, -7);
    EXPECT_EQ(tables.FitFootingLevel2YieldCheck(bench.Start().y, 2, section, side, index, stored, fit, false), 0);
    // One column decides: a narrow column count still advances.
    EXPECT_EQ(tables.FitFootingLevel2YieldCheck(bench.Start().y, 0, section, side, index, 0, fit, false), 1);
    EXPECT_EQ(fit.lastCase, 0);
}

}  // namespace
}  // namespace report_test
