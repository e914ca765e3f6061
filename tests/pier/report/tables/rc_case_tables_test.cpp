// The RC bending case tables of the member chapters: how many case columns fit, the table shapes by
// minimum-rebar rule and edition, and the cells of the header, stress, required-rebar and
// minimum-rebar rows on hand-set results.

#include "pier/report/tables/tables_test.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/rc/positions/moment_check_position.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/section/rc_base.h"

#include <memory>

namespace report_test {
namespace {

using report_fixtures::Fixture;

class RcCaseTablesTest : public TablesTest {
protected:
    // A footing position of the fixture's direction-0 cases with hand-set results.
    CRcBeamMomentResult& AddResult(int caseIndex, bool computed) {
        auto result = std::make_unique<CRcBeamMomentResult>();
        result->m_nCaseIndex = caseIndex;
        result->m_nCalculated = computed ? 1 : 0;
        CRcBeamMomentResult& kept = *result;
        position.AddResult(std::move(result));
        return kept;
    }
    std::unique_ptr<CPrintTable> Table(int rows, int cases) {
        return std::make_unique<CPrintTable>(rows, 4 + cases, bench.context.Page().UnitsPerMm(), 1);
    }
    pier::BendingCheckTables& Rc() { return writers.bending; }

    CRcMomentPosition position;
};

TEST(RcCaseColumns, CaseColumnsPerLineNeverFallBelowOne) {
    // (body − 41 b − x) / 11 b, truncated: 200 b wide at x = 0 gives 159/11 = 14.45 → 14.
    const struct {
        int bodyBlanks;
        int xUnits;
        int expected;
    } cases[] = {{200, 0, 14}, {200, 100, 13}, {52, 0, 1}, {63, 0, 2}, {40, 0, 1}, {10, 500, 1}};
    for (const auto& c : cases) {
        const int blank = 10;
        EXPECT_EQ(pier::RcCaseRows::BendingColumnsPerLine(c.bodyBlanks * blank, blank, c.xUnits), c.expected)
            << c.bodyBlanks << " blanks, x " << c.xUnits;
    }
    // A blank of no width (no font yet) still gives one column.
    EXPECT_EQ(pier::RcCaseRows::BendingColumnsPerLine(2000, 0, 0), 1);
}

TEST(RcCaseColumns, ShapesByRuleEditionAndHeader) {
    using pier::MinRebarForm;
    const struct {
        int rule, edition;
        bool four, two;
        int rows;  // header + stress + minimum rows
        bool doubled;
        MinRebarForm form;
    } cases[] = {
        {0, 4, true, false, 24, true, MinRebarForm::UltimateMoment},   // footing, H14
        {0, 3, true, false, 24, true, MinRebarForm::UltimateMoment},   // footing, H8
        {0, 2, true, false, 22, false, MinRebarForm::CrackingMoment},  // H6
        {0, 1, true, false, 22, false, MinRebarForm::CrackingMoment},  // H2
        {0, 0, true, false, 16, false, MinRebarForm::FourThirds},      // S55
        {7, 0, true, false, 16, false, MinRebarForm::FourThirds},      // another value reads as rule 0
        {2, 4, false, true, 14, false, MinRebarForm::FourThirds},      // cap beam, expressway S55
        {1, 0, false, true, 22, true, MinRebarForm::FailureMoment},    // national ministry's guide
        {3, 4, false, true, 20, false, MinRebarForm::CrackingMoment},  // expressway H2
        {4, 0, false, true, 22, true, MinRebarForm::UltimateMoment},   // expressway H9
        {2, 4, false, false, 13, false, MinRebarForm::FourThirds},     // one header row
    };
    for (const auto& c : cases) {
        const pier::BendingTableShape shape = pier::GetBendingTableShape(c.rule, c.edition, c.four, c.two);
        EXPECT_EQ(shape.minFirstRow + shape.minRows, c.rows) << c.rule << "/" << c.edition;
        EXPECT_EQ(shape.minFirstRow, (c.four ? 4 : c.two ? 2 : 1) + 7);
        EXPECT_EQ(shape.twoLineJudgement, c.doubled);
        EXPECT_EQ(shape.form, c.form);
    }
}

TEST_F(RcCaseTablesTest, MeasuredTablesFollowTheShapeAndTheDoubledJudgementRow) {
    Open(Fixture::DirectSi4);  // edition H14
    CRcMember member;
    const auto measure = [&](const PositionedWriter& writer) { return Measure(writer); };
    const int r = Row12();
    member.m_material.m_nMinRebarStandard = 0;
    EXPECT_EQ(measure([&](graphics::DrawingSurface* s, graphics::Point& p) { return Rc().PrintFootingBendingTable(s, p, member, position, 0, 0, 2); }),
              25 * r);  // 24 rows, the last doubled
    member.m_material.m_nMinRebarStandard = 2;
    EXPECT_EQ(measure([&](graphics::DrawingSurface* s, graphics::Point& p) { return Rc().PrintBeamBendingTable(s, p, member, position, 0, 0, 2); }),
              14 * r);
    member.m_material.m_nMinRebarStandard = 4;
    EXPECT_EQ(measure([&](graphics::DrawingSurface* s, graphics::Point& p) {
                  return Rc().PrintBeamRequiredRebarTable(s, p, member, position, 0, 0, 2, false);
              }),
              8 * r);
    EXPECT_EQ(measure([&](graphics::DrawingSurface* s, graphics::Point& p) {
                  return Rc().PrintBeamRequiredRebarTable(s, p, member, position, 0, 0, 2, true);
              }),
              22 * r);  // 21 rows, the last doubled
}

TEST_F(RcCaseTablesTest, StressRowsShowStatesDashesAndVerdicts) {
    Open(Fixture::DirectSi4);
    CRcBeamMomentResult& partial = AddResult(0, true);
    partial.m_dMoment = -123.45;
    partial.m_nStressState = kStressPartialCompression;
    partial.m_dX = 12.346;
    partial.m_dSigmaC = 4.5;
    partial.m_dSigmaS = 150.0;
    partial.m_dSigmaCa = 8.0;
    partial.m_dSigmaSa = 180.0;
    partial.m_nSigmaCOk = partial.m_nSigmaSOk = 1;
    CRcBeamMomentResult& full = AddResult(1, true);
    full.m_nStressState = kStressFullCompression;
    full.m_nSigmaCOk = 1;  // σs over its allowable
    CRcBeamMomentResult& open = AddResult(2, false);
    open.m_dMoment = 10.0;
    open.m_dAxialForce = 5.0;

    auto table = Table(pier::RcCaseRows::kAxialStressRows, 3);
    ASSERT_EQ(Rc().FillStressRows(position, "曲\nげ", -1, 0, 2, *table, 0, true, 1), 1);
    EXPECT_EQ(table->Cell(0, 4).m_strText, "-123.5");  // SI forces with one decimal
    EXPECT_EQ(table->Cell(2, 4).m_strText, "12.35");
    EXPECT_EQ(table->Cell(2, 4).m_nFlags, cell::kRightMiddle);
    EXPECT_EQ(table->Cell(2, 5).m_strText, "全圧縮");
    EXPECT_EQ(table->Cell(2, 5).m_nFlags, cell::kDefault);
    EXPECT_EQ(table->Cell(3, 4).m_strText, "4.500");
    EXPECT_EQ(table->Cell(9, 4).m_strText, "OK");
    EXPECT_EQ(table->Cell(9, 5).m_strText, "OUT");
    // Not computed: M and N stand, every row below is "-", the judgement included.
    EXPECT_EQ(table->Cell(0, 6).m_strText, "10.0");
    EXPECT_EQ(table->Cell(1, 6).m_strText, "5.0");
    for (int row = 2; row < 10; ++row) EXPECT_EQ(table->Cell(row, 6).m_strText, "-") << row;
    EXPECT_EQ(table->Cell(9, 1).m_strText, "判定");
    EXPECT_EQ(table->Cell(0, 0).m_strText, "曲\nげ");
    EXPECT_EQ(table->Cell(1, 3).m_strText, "kN");

    // Without the axial rows a case not computed keeps only M.
    auto plain = Table(pier::RcCaseRows::kStressRows, 3);
    ASSERT_EQ(Rc().FillStressRows(position, "", -1, 2, 2, *plain, 0, false, 1), 1);
    EXPECT_EQ(plain->Cell(0, 4).m_strText, "10.0");
    EXPECT_EQ(plain->Cell(1, 4).m_strText, "-");
    // A case without a stored result.
    EXPECT_EQ(Rc().FillStressRows(position, "", -1, 2, 3, *plain, 0, false, 1), 0);
}

TEST_F(RcCaseTablesTest, TheNeutralAxisHasTwoDecimalsInGravitationalUnitsToo) {
    Open(Fixture::DirectGravity2);
    CRcBeamMomentResult& r = AddResult(0, true);
    r.m_nStressState = kStressPartialCompression;
    r.m_dX = 7.5;
    r.m_dMoment = 12.345;
    auto table = Table(pier::RcCaseRows::kStressRows, 1);
    ASSERT_EQ(Rc().FillStressRows(position, "", -1, 0, 0, *table, 0, false, 1), 1);
    EXPECT_EQ(table->Cell(1, 4).m_strText, "7.50");
    EXPECT_EQ(table->Cell(0, 3).m_strText, "tf･m");
}

TEST_F(RcCaseTablesTest, HeaderRowsCutLongNamesAndNameLoadStates) {
    Open(Fixture::DirectSi4);
    ASSERT_GE(Model().GetCalcCaseCount(0), 2u);
    Model().GetCalcCase(0, 1)->m_strName = "あいうえおかきくけこさしすせそ";
    AddResult(1, true).m_nInertiaDirection = 2;
    CRcBeamMomentResult& second = AddResult(0, true);
    second.m_nBuoyancy = 1;

    auto table = Table(4, 2);
    ASSERT_EQ(Rc().FillCaseHeaderRows(bench.surface, position, 0, 0, 1, *table, 0, -1), 1);
    EXPECT_EQ(table->Cell(0, 4).m_strText, "1");
    EXPECT_EQ(table->Cell(0, 5).m_strText, "2");
    const std::string& cut = table->Cell(1, 4).m_strText;
    const std::string full = Model().GetCalcCase(0, 1)->m_strName;
    ASSERT_FALSE(cut.empty());
    EXPECT_LT(cut.size(), full.size());
    EXPECT_EQ(full.compare(0, cut.size(), cut), 0);
    EXPECT_EQ(cut.size() % 3, 0u);  // whole three-byte characters
    EXPECT_LE(Width(cut), 11 * Blank());
    EXPECT_EQ(table->Cell(1, 5).m_strText, Model().GetCalcCase(0, 0)->m_strName);
    EXPECT_EQ(table->Cell(2, 4).m_strText, "右→");
    EXPECT_EQ(table->Cell(2, 5).m_strText, "なし");
    EXPECT_EQ(table->Cell(3, 4).m_strText, "無視");
    EXPECT_EQ(table->Cell(3, 5).m_strText, "考慮");
    EXPECT_EQ(table->Cell(1, 0).m_strText, "計算ｹｰｽ名");
    EXPECT_TRUE(table->Cell(0, 0).m_nFlags & cell::kDiagonal);

    // A negative direction: one row of load states.
    auto states = Table(1, 2);
    ASSERT_EQ(Rc().FillCaseHeaderRows(bench.surface, position, -1, 0, 1, *states, 0, -1), 1);
    EXPECT_EQ(states->Cell(0, 0).m_strText, "計算ｹｰｽ名");
    EXPECT_EQ(states->Cell(0, 4).m_strText, "地震時");
    EXPECT_EQ(states->Cell(0, 5).m_strText, "常時");

    // A result naming a case the list does not hold.
    AddResult(99, true);
    EXPECT_EQ(Rc().FillCaseHeaderRows(bench.surface, position, 0, 0, 2, *Table(4, 3), 0, -1), 0);
}

TEST_F(RcCaseTablesTest, RequiredRebarIsJudgedFromTheTwoAreas) {
    Open(Fixture::DirectSi4);
    position.m_arrangement.GetSection()->SetFaceBarArea(kFaceUpper, 1500.0);
    const double required[] = {1500.0, 1500.1};
    for (double asn : required) {
        CRcBeamMomentResult& r = AddResult(0, true);
        r.m_dValue1 = 850.0;
        r.m_needAs.m_dAsRequired = asn;
    }
    AddResult(0, false).m_dMoment = 3.0;
    auto table = Table(pier::RcCaseRows::kRequiredRebarRows, 3);
    ASSERT_EQ(Rc().FillRequiredRebarRows(position, 0, 2, *table, 0, false), 1);
    EXPECT_EQ(table->Cell(5, 4).m_strText, "OK");  // As = Asn
    EXPECT_EQ(table->Cell(5, 5).m_strText, "OUT");
    EXPECT_EQ(table->Cell(4, 4).m_strText, "1500.0");
    EXPECT_EQ(table->Cell(1, 1).m_strText, "0.85･ｄ");
    EXPECT_EQ(table->Cell(0, 6).m_strText, "3.0");
    EXPECT_EQ(table->Cell(4, 6).m_strText, "-");
    EXPECT_EQ(table->Cell(5, 6).m_strText, "");  // judgement left empty
}

TEST_F(RcCaseTablesTest, TheFixturesFootingAndCapBeamTablesAreComplete) {
    for (Fixture fixture : report_fixtures::kAllFixtures) {
        Open(fixture);
        int footing = 0, beam = 0;
        for (const WriterCall& call : writers.Calls()) {
            const bool isFooting = call.name.starts_with("PrintFootingBendingTable");
            const bool isBeam = call.name.starts_with("PrintBeamBendingTable");
            if (!isFooting && !isBeam) continue;
            footing += isFooting;
            beam += isBeam;
            const int height = Draw(call.writer);
            ASSERT_GT(height, 0) << call.name;
            const DumpedTable& t = dump.Only();
            EXPECT_EQ(t.Height(), height) << call.name;
            const pier::BendingTableShape shape =
                pier::GetBendingTableShape(isFooting ? Model().GetFootingMember() : Model().GetBeamInfo().m_member,
                                           isFooting, !isFooting);
            ASSERT_EQ(t.rows, shape.minFirstRow + shape.minRows) << call.name;
            // Every case of the line was written: the minimum-rebar caption stands.
            EXPECT_EQ(t.Text(shape.minFirstRow, 0), "最\n小\n鉄\n筋\n量") << call.name;
            EXPECT_EQ(t.heights.back(), (shape.twoLineJudgement ? 2 : 1) * Row12()) << call.name;
            for (int c = 4; c < t.columns; ++c) EXPECT_FALSE(t.Text(t.rows - 1, c).empty()) << call.name << " " << c;
            EXPECT_EQ(t.x, Moved() == 0 ? t.x : -1);  // y is left where it was
        }
        EXPECT_GT(footing, 0) << report_fixtures::FixtureName(fixture);
        EXPECT_GT(beam, 0) << report_fixtures::FixtureName(fixture);
    }
}

// The values of a minimum-rebar record: the products the rows print are worked by hand below.
void SetRecord(CRcBeamMomentResult& r) {
    r.m_dMoment = -50.0;      // |M| = 50.0, 1.7·|M| = 85.0
    r.m_dAxialForce = 600.0;
    r.m_dAc = 2'500'000.0;    // mm² → 2.5 m²
    r.m_dZc = 1'250'000'000.0;  // mm³ → 1.25 m³
    CRcNeedAs& n = r.m_needAs;
    n.m_dAsTension = 2000.0;
    n.m_dAsRequired = 300.0;  // 4/3·Asn = 400.0
    n.m_dAsMin1 = 10.0;       // A' = 125 × 10 = 1250.0
    n.m_dAsMin2 = 20.0;       // A2' = 125 × 20 = 2500.0
    n.m_dAsMin = 30.0;
    n.m_dMc = 120.0;          // 3/4·Mc = 90.0
    n.m_dMu = 400.0;
    n.m_dAsMinLast = 555.0;   // As5
    n.m_dSigmaCaN = 2.25;     // σbt
    n.m_dValue15 = 700.0;     // the first axial force
    n.m_dValue16 = 800.0;     // the second axial force
    n.m_nSatisfied = 1;
}

TEST_F(RcCaseTablesTest, MinimumRebarRowsPrintTheRecordAndItsProducts) {
    Open(Fixture::DirectSi4);
    CRcMember member;
    member.m_material.m_dDesignStrength = 24.0;
    member.m_material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    SetRecord(AddResult(0, true));
    AddResult(1, false);
    CRcBeamMomentResult& failing = AddResult(2, true);
    SetRecord(failing);
    failing.m_needAs.m_nSatisfied = 0;

    // Four-thirds: rows Ast, Asn, 4/3·Asn, 0.002·b·d, then the judgement.
    auto four = Table(pier::MinRebarRows::kFourThirdsRows, 3);
    Rc().FillMinRebarRowsFourThirds(*four, 0, "最\n小", position, -1, 0, 2, false);
    EXPECT_EQ(four->Cell(2, 1).m_strText, "4/3･必要鉄筋量");
    EXPECT_EQ(four->Cell(2, 4).m_strText, "400.0");
    EXPECT_EQ(four->Cell(3, 1).m_strText, "0.005･b･d");
    EXPECT_EQ(four->Cell(4, 1).m_strText, "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ａ][St]≧4/3･@RD[Ａ][Sn]");
    EXPECT_EQ(four->Cell(4, 4).m_strText, "OK");
    EXPECT_EQ(four->Cell(4, 6).m_strText, "OUT");
    for (int row = 0; row < 5; ++row) EXPECT_EQ(four->Cell(row, 5).m_strText, "-") << row;
    EXPECT_EQ(four->Cell(0, 0).m_strText, "最\n小");

    // Cracking moment: 3/4·Mc and Ac, Zc in m² and m³.
    auto cracking = Table(pier::MinRebarRows::kCrackingMomentRows, 1);
    Rc().FillMinRebarRowsCrackingMoment(*cracking, 0, "c", member, position, -1, 0, 0);
    EXPECT_EQ(cracking->Cell(1, 4).m_strText, "50.0");
    EXPECT_EQ(cracking->Cell(4, 2).m_strText, "@RD[σ][ck]'");
    EXPECT_EQ(cracking->Cell(5, 4).m_strText, "2.5000");
    EXPECT_EQ(cracking->Cell(6, 4).m_strText, "1.2500");
    EXPECT_EQ(cracking->Cell(8, 4).m_strText, "90.0");
    EXPECT_EQ(cracking->Cell(9, 1).m_strText, "0.002･b･d");

    // Ultimate moment: 1.7·|M| = 85.0, As5 named in the unit system, a two-line judgement.
    auto ultimate = Table(pier::MinRebarRows::kUltimateMomentRows, 1);
    Rc().FillMinRebarRowsUltimateMoment(*ultimate, 0, "u", member, position, -1, 0, 0);
    EXPECT_EQ(ultimate->Cell(2, 4).m_strText, "600.0");  // the result's N
    EXPECT_EQ(ultimate->Cell(4, 2).m_strText, "@RD[σ][bt]");
    EXPECT_EQ(ultimate->Cell(4, 4).m_strText, "2.250");
    EXPECT_EQ(ultimate->Cell(5, 4).m_strText, "345.000");
    EXPECT_EQ(ultimate->Cell(9, 4).m_strText, "85.0");
    EXPECT_EQ(ultimate->Cell(11, 1).m_strText, "500@RU[mm][2]/m以上の鉄筋断面積");
    EXPECT_EQ(ultimate->Cell(11, 4).m_strText, "555.0");
    EXPECT_NE(ultimate->Cell(12, 1).m_strText.find('\n'), std::string::npos);

    // Failure moment: the second axial force in the Nd row.
    auto failure = Table(pier::MinRebarRows::kFailureMomentRows, 1);
    Rc().FillMinRebarRowsFailureMoment(*failure, 0, "f", member, position, -1, 0, 0);
    EXPECT_EQ(failure->Cell(0, 2).m_strText, "@RD[Ａ][st]");
    EXPECT_EQ(failure->Cell(2, 4).m_strText, "800.0");
    EXPECT_EQ(failure->Cell(10, 1).m_strText, "破壊抵抗曲げﾓｰﾒﾝﾄ");

    // Axial, ultimate form: A' = 125 × the first minimum; A2' only when the member asks for it.
    auto axial = Table(pier::MinRebarRows::kAxialUltimateRows, 1);
    Rc().FillAxialMinRebarRowsUltimate(*axial, 0, 0, "a", member, position, -1, 0, 0);
    EXPECT_EQ(axial->Cell(1, 4).m_strText, "700.0");
    EXPECT_EQ(axial->Cell(2, 4).m_strText, "-");
    // A1' = Na/(0.008·σsa + σca): the rows above it print the axial allowables it takes.
    EXPECT_EQ(axial->Cell(5, 1).m_strText, "ｺﾝｸﾘｰﾄの軸圧縮応力度");
    EXPECT_EQ(axial->Cell(6, 1).m_strText, "鉄筋の圧縮応力度");
    EXPECT_EQ(axial->Cell(7, 4).m_strText, "1250.0");
    EXPECT_TRUE(axial->Cell(7, 1).m_nFlags & cell::kMidLine);  // a fraction
    EXPECT_EQ(axial->Cell(8, 4).m_strText, "-");
    EXPECT_EQ(axial->Cell(8, 4).m_nFlags, cell::kDefault);
    EXPECT_EQ(axial->Cell(9, 4).m_strText, "30.0");
    member.m_nSecondColumnFormula = 1;
    Rc().FillAxialMinRebarRowsUltimate(*axial, 0, 0, "a", member, position, -1, 0, 0);
    EXPECT_EQ(axial->Cell(2, 4).m_strText, "800.0");
    EXPECT_EQ(axial->Cell(8, 4).m_strText, "2500.0");

    // Combined: 18 rows, the judgement last.
    auto combined = Table(pier::MinRebarRows::kCombinedRows, 1);
    Rc().FillCombinedMinRebarRows(*combined, 0, 0, "m", member, position, -1, 0, 0);
    EXPECT_EQ(combined->Cell(14, 4).m_strText, "1250.0");
    EXPECT_EQ(combined->Cell(16, 1).m_strText, "500@RU[mm][2]/m以上の鉄筋断面積");
    EXPECT_EQ(combined->Cell(17, 4).m_strText, "OK");
    EXPECT_EQ(combined->Cell(0, 0).m_strText, "m");
}

TEST_F(RcCaseTablesTest, SectionValuesPrintInSquareMetresInGravitationalUnits) {
    Open(Fixture::DirectGravity2);
    CRcBeamMomentResult& r = AddResult(0, true);
    SetRecord(r);
    r.m_dAc = 25'000.0;  // cm² → 2.5 m²
    auto axial = Table(pier::MinRebarRows::kAxialRows, 1);
    Rc().FillAxialMinRebarRows(*axial, 0, 0, "a", position, -1, 0, 0);
    EXPECT_EQ(axial->Cell(4, 4).m_strText, "2.5000");
    EXPECT_EQ(axial->Cell(6, 4).m_strText, "1250.000");  // areas with three decimals
    EXPECT_EQ(axial->Cell(1, 4).m_strText, "700.00");
}

TEST_F(RcCaseTablesTest, AMissingRecordEndsTheBlockWithoutTheCaption) {
    Open(Fixture::DirectSi4);
    SetRecord(AddResult(0, true));
    SetRecord(AddResult(1, true));
    // A beam result keeps record 0 only: the axial writer asked for record 1 stops at the first case.
    auto table = Table(pier::MinRebarRows::kAxialRows, 2);
    Rc().FillAxialMinRebarRows(*table, 1, 0, "a", position, -1, 0, 1);
    EXPECT_EQ(table->Cell(0, 4).m_strText, "");
    EXPECT_EQ(table->Cell(0, 0).m_strText, "");
    EXPECT_EQ(table->Cell(0, 1).m_strText, "全鉄筋量");  // the heads stand
    // firstCase beyond lastCase: heads, judgement text and caption only.
    auto empty = Table(pier::MinRebarRows::kAxialRows, 0);
    Rc().FillAxialMinRebarRows(*empty, 0, 0, "a", position, -1, 1, 0);
    EXPECT_EQ(empty->Cell(0, 0).m_strText, "a");
    EXPECT_EQ(empty->Cell(8, 1).m_strText, "判定:Σ@RD[Ａ][S]≧0.0015･@RD[Ａ][c](0.008･Ａ')");
}

}  // namespace
}  // namespace report_test
