// The arbitrary-load force tables: one load with its properties and force, and the loads of a case
// with their totals and the correction of Mx at the footing bottom.

#include "pier/report/forces/column_base_results.h"
#include "pier/report/forces/forces_test.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/model/loads/anyload_info.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/print/force_queries.h"
#include "pier/model/stability/safety_results.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;
using graphics::DrawingSurface;
using graphics::Point;

class AnyloadForceTablesTest : public ForcesTest {
protected:
    // At the footing bottom: position n of direction 0's list (its first group of one dead load).
    int AtFooting(int position) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.anyloads.PrintAnyloadForceTable(s, p, 0, 1, position, 0, 1); });
    }
    int AtColumn(int index, int dead) {
        return Draw([&](DrawingSurface* s, Point& p) { return forces.anyloads.PrintAnyloadForceTable(s, p, 0, 0, index, dead, 0); });
    }
    int Totals(int caseIndex, int first, int last, int footing) {
        return Draw([&](DrawingSurface* s, Point& p) {
            return forces.anyloads.PrintCaseAnyloadTotalsTable(s, p, 0, caseIndex, first, last, footing);
        });
    }
    int AddLoad(int form, double value, double first, double second) {
        CAnyloadInfo load;
        load.m_strName = "追加荷重";
        load.m_nLoadForm = form;
        load.m_dValues = {value, value, value, first, second, 0.0};
        Model().AddAnyload(load);
        return static_cast<int>(Model().GetAnyloadCount()) - 1;
    }
    std::vector<std::string> PropertyLabels() const {
        std::vector<std::string> labels;
        const DumpedTable& t = dump.Tables().front();
        for (int r = 0; r < t.rows; ++r) labels.push_back(t.Text(r, 0));
        return labels;
    }
};

// Direction 0 of the SI pier at the footing bottom, counted as the stability counts it: position 0
// the dead load "防護柵" (V 12 at X 1.5: Mx 18), then the loads assigned to case 1 for the
// stability: "防護柵" again and the horizontal load on the column (7.5 over Y 0.5..2.0 with equal
// intensities: its centroid 1.25 above the footing top, 1.25 + 1.5 = 2.75 above the underside:
// My = 7.5 × 2.75 = 20.6). "盛土" is assigned for the column only.
TEST_F(AnyloadForceTablesTest, ADeadLoadShowsTwoPropertiesAndALiveLoadFour) {
    Open(Fixture::DirectSi4);
    int group = 0;
    ASSERT_EQ(pier::calc::CountCaseAnyloads(Model(), 0, -1, group, AnyloadTarget::StabilityOnly), 3);
    ASSERT_EQ(group, 1);

    const int propertyTable = 2 * L();
    EXPECT_EQ(AtFooting(0), L() + propertyTable + 2 * Row12());
    EXPECT_EQ(Moved(), L() + propertyTable + 2 * Row12());
    EXPECT_EQ(dump.Lines().front().text, "(死荷重)");
    EXPECT_EQ(PropertyLabels(), (std::vector<std::string>{"荷重名", "荷重形態"}));
    const DumpedTable& properties = dump.Tables()[0];
    EXPECT_EQ(properties.grid, 0);
    EXPECT_EQ(properties.RowText(0), "荷重名 | : | 防護柵");
    EXPECT_EQ(properties.widths[0], Width("慣性力の方向と載荷方向の関係") + Mm(2.0));
    EXPECT_EQ(properties.Flags(0, 1), 0x12);
    const DumpedTable& force = dump.Tables()[1];
    EXPECT_EQ(force.RowText(0), "Ｖ(kN) | Ｘ(m) | Ｍx(kN･m)");
    EXPECT_EQ(force.RowText(1), "12.0 | 1.500 | 18.0");
    EXPECT_EQ(force.widths[0], force.widths[2]);

    // The same load assigned to the case is a live load at its position in the second group.
    EXPECT_EQ(AtFooting(1), L() + 4 * L() + 2 * Row12());
    EXPECT_EQ(dump.Lines().front().text, "(活荷重)");
    EXPECT_EQ(PropertyLabels(), (std::vector<std::string>{"荷重名", "荷重形態", "慣性力の方向と載荷方向の関係",
                                                          "水位の有無と荷重載荷の関係"}));
    EXPECT_EQ(dump.Tables()[0].Text(2, 2), "関係なく一定方向");
    EXPECT_EQ(dump.Tables()[0].Text(3, 2), "関係なく載荷");

    // A horizontal load: the H, Y, My heads; a distributed one has no lever arm.
    AtFooting(2);
    EXPECT_EQ(dump.Tables()[1].RowText(0), "Ｈ(kN) | Ｙ(m) | Ｍy(kN･m)");
    EXPECT_EQ(dump.Tables()[1].RowText(1), "7.5 | - | 20.6");
    // Past the list: no load.
    EXPECT_EQ(AtFooting(3), -1);
    EXPECT_TRUE(bench.surface.DrawingCalls().empty());
}

TEST_F(AnyloadForceTablesTest, ALoadOnTheFootingShowsItsWorkingWidthAndTheColumnPart) {
    Open(Fixture::DirectSi4);
    // "盛土" (a dead load on the footing) at the column base, as its chapter asks: the width across
    // the bridge axis is the footing's 6 m; the part under the column deducted.
    EXPECT_EQ(AtColumn(2, 1), L() + 3 * L() + 2 * Row12());
    EXPECT_EQ(dump.Lines().front().text, "(死荷重)");
    EXPECT_EQ(dump.Tables()[0].RowText(2), "奥行き方向作用幅 | : |  6.000 m (柱部控除)");
    CAnyloadInfo load;
    ASSERT_TRUE(Model().GetAnyload(load, 2));
    load.m_nOnColumnPart = 1;
    ASSERT_TRUE(Model().SetAnyload(load, 2));
    AtColumn(2, 0);
    EXPECT_EQ(dump.Lines().front().text, "(活荷重)");
    EXPECT_EQ(dump.Tables()[0].RowText(4), "奥行き方向作用幅 | : |  6.000 m (柱部載荷)");
    // Across the bridge axis the width is the footing's length along it.
    Draw([&](DrawingSurface* s, Point& p) { return forces.anyloads.PrintAnyloadForceTable(s, p, 1, 0, 2, 1, 0); });
    EXPECT_EQ(dump.Tables()[0].Text(2, 2), " 8.000 m (柱部載荷)");
    EXPECT_EQ(AtColumn(7, 1), -1);
}

// A concentrated horizontal load of 10 at 2.0 above the footing top (at the column, 1.5 thick):
// Y = 3.5 and My = 35 at the footing bottom, Y = 2.0 and My = 20 at the column base. A moment of 50
// alone: "-" under Ｖ and Ｘ.
TEST_F(AnyloadForceTablesTest, HorizontalAndMomentLoadsFillTheirColumns) {
    Open(Fixture::DirectSi4);
    const int horizontal = AddLoad(AnyloadForm::HorizontalConcentrated, 10.0, 0.0, 2.0);
    const int moment = AddLoad(AnyloadForm::ConcentratedMoment, 50.0, 0.0, 0.0);
    AtColumn(horizontal, 0);
    EXPECT_EQ(dump.Tables()[1].RowText(0), "Ｈ(kN) | Ｙ(m) | Ｍy(kN･m)");
    EXPECT_EQ(dump.Tables()[1].RowText(1), "10.0 | 2.000 | 20.0");
    // Made a dead load of the bridge axis, it is the second of the direction's first group.
    CAnyloadInfo load;
    ASSERT_TRUE(Model().GetAnyload(load, horizontal));
    load.m_nLoadingState = 1;
    ASSERT_TRUE(Model().SetAnyload(load, horizontal));
    Draw([&](DrawingSurface* s, Point& p) { return forces.anyloads.PrintAnyloadForceTable(s, p, 0, 2, 1, 0, 1); });
    EXPECT_EQ(dump.Lines().front().text, "(死荷重)");
    EXPECT_EQ(dump.Tables()[1].RowText(1), "10.0 | 3.500 | 35.0");
    AtColumn(moment, 0);
    EXPECT_EQ(dump.Tables()[1].RowText(0), "Ｖ(kN) | Ｘ(m) | Ｍx(kN･m)");
    EXPECT_EQ(dump.Tables()[1].RowText(1), "- | - | -50.0");
    EXPECT_EQ(dump.Tables()[1].Flags(1, 0), 0x12);
    EXPECT_EQ(dump.Tables()[1].Flags(1, 2), 0x14);
}

// Case 1 of the SI pier at the footing bottom: 防護柵 twice and the horizontal load; totals V 24,
// H 7.5, Mx 36, My 20.6; corrected about the toe (e = 4.0): 24 × 4.0 + 36 = 132.0.
TEST_F(AnyloadForceTablesTest, TheLoadsOfACaseWithTotalsAndTheCorrection) {
    Open(Fixture::DirectSi4);
    const pier::CTarvoSafetyBase* result = Model().FindSafetyResult(0, 0);
    ASSERT_EQ(result->GetAnyloadCount(), 3u);
    EXPECT_EQ(Totals(0, 0, 2, 1), 5 * Row12() + 4 * L());
    EXPECT_EQ(Moved(), 5 * Row12() + 4 * L());
    const DumpedTable& t = dump.Tables()[0];
    EXPECT_EQ(t.RowText(0), "荷重名 | V(kN) | H(kN) | Mx(kN･m) | My(kN･m)");
    EXPECT_EQ(t.RowText(1), "防護柵 | 12.0 | - | 18.0 | -");
    EXPECT_EQ(t.RowText(4), "合　計 | 24.0 | 7.5 | 36.0 | 20.6");
    EXPECT_EQ(t.Flags(1, 2), 0x12);
    // The long name is cut to the width of 30 blanks; the rest is dropped.
    const std::string name = t.Text(3, 0);
    EXPECT_TRUE(std::string("添架荷重(歩道橋の将来設置予定の添架物を含む上部工からの伝達荷重)").starts_with(name));
    EXPECT_LT(name.size(), std::string("添架荷重(歩道橋の将来設置予定の添架物を含む上部工からの伝達荷重)").size());
    EXPECT_LE(Width(name), 30 * Blank());
    EXPECT_EQ(t.widths[0], 30 * Blank() + Mm(2.0));
    EXPECT_EQ(t.widths[1], t.widths[4]);
    ASSERT_EQ(dump.Lines().size(), 1u);
    EXPECT_EQ(dump.Lines()[0].text, "・底版つま先位置の作用力(鉛直力によるﾓｰﾒﾝﾄの補正)");
    EXPECT_EQ(dump.Lines()[0].y - (dump.Tables()[0].y + t.Height()), L());
    EXPECT_EQ(dump.Tables()[1].RowText(0), "Mx' | = | Mx + V･X");
    EXPECT_EQ(dump.Tables()[2].RowText(0), " | = | 36.0 | + | 24.0 | @MM[][*] | 4.000 | = | 132.0 | kN･m");
    // The case's force sum counts the same moment the other way round.
    EXPECT_DOUBLE_EQ(result->FindElement(ForceKind::Anyload)->m_dMx, -132.0);

    // A run that ends before the last entry: no totals row, no correction.
    EXPECT_EQ(Totals(0, 0, 1, 1), 3 * Row12());
    EXPECT_EQ(dump.Only().Text(2, 0), "防護柵");
    EXPECT_TRUE(dump.Lines().empty());
    // The run with the last entry on its own.
    EXPECT_EQ(Totals(0, 2, 2, 1), 3 * Row12() + 4 * L());
    EXPECT_EQ(dump.Tables()[0].Text(2, 0), "合　計");
    // Nothing to print, no case, a load the entry names no more.
    EXPECT_EQ(Totals(0, 2, 1, 1), 0);
    EXPECT_EQ(Totals(99, 0, 0, 1), -1);
    Model().RemoveAllAnyloads();
    EXPECT_EQ(Totals(0, 0, 2, 1), -1);
    EXPECT_TRUE(bench.surface.DrawingCalls().empty());
}

TEST_F(AnyloadForceTablesTest, AtTheColumnBaseTheTotalsHaveNoCorrection) {
    Open(Fixture::DirectSi4);
    // The fixture holds the column's level-1 check: without its sections there are no column
    // results yet.
    Model().GetColumnInfo().ClearSections();
    EXPECT_EQ(Totals(0, 0, 1, 0), -1);  // no column results yet
    AddColumnBaseResults(Model());
    const CForceTableRoot* base = pier::calc::GetColumnBaseResult(Model(), 0, 0);
    ASSERT_NE(base, nullptr);
    const int last = static_cast<int>(base->GetAnyloadCount()) - 1;
    ASSERT_GE(last, 0);
    EXPECT_EQ(Totals(0, 0, last, 0), (last + 3) * Row12());
    EXPECT_EQ(dump.Only().Text(last + 2, 0), "合　計");
    EXPECT_TRUE(dump.Lines().empty());
}

}  // namespace
}  // namespace report_test
