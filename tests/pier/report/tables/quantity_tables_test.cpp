// The quantity and cost tables of chapters 9 and 10 on hand-set quantities: their rows by foundation
// and column form, the gravitational units in either unit system, and the numbers worked by hand.

#include "pier/report/tables/tables_test.h"

#include "pier/model/structure/tarvo_body_option.h"

namespace report_test {
namespace {

using report_fixtures::Fixture;

class QuantityTablesTest : public TablesTest {
protected:
    void SetForm(int shape, int hollow) {
        pier::CTarvoBodyOption body;
        Model().GetBodyOption(body);
        body.m_nColumnShape = shape;
        body.m_bHollow = hollow;
        Model().SetBodyOption(body);
    }
    // Round numbers that show each sum and product.
    void SetQuantities(bool piles) {
        pier::CTarvoVolume& v = Model().GetVolume();
        v.m_dQuantity[pier::CTarvoVolume::kConcrete] = {10.0, 20.0, 30.5};
        v.m_dQuantity[pier::CTarvoVolume::kNormalFormwork] = {125.5, 40.0, 80.0};
        v.m_dQuantity[pier::CTarvoVolume::kCircularFormwork] = {0.0, 33.3, 0.0};
        v.m_dQuantity[pier::CTarvoVolume::kHollowFormwork] = {0.0, 12.5, 0.0};
        v.m_dQuantity[pier::CTarvoVolume::kRebar] = {1.25, 2.5, 3.0};
        v.m_dQuantity[pier::CTarvoVolume::kRebarPerConcrete] = {0.125, 0.1, 0.12};
        v.m_dNormalFormworkTotal = 245.5;
        v.m_dCircularFormworkTotal = 33.3;
        v.m_dHollowFormworkTotal = 12.5;
        v.m_dHollowShoring = 7.5;
        v.m_dExcavation = 400.0;
        v.m_dExcavationSlope = 0.5;
        v.m_bPile = piles ? 1 : 0;
        v.m_dPileDiameter = 1.2;
        v.m_dPileTotalLength = 180.0;
        v.m_strPileTitle = "場所打ち杭";
        for (int i = 0; i < pier::CTarvoVolume::kItemCount; ++i) {
            v.m_dUnitPrice[static_cast<std::size_t>(i)] = 1000.0 * (i + 1);
            v.m_dAmount[static_cast<std::size_t>(i)] = 1000.4 * (i + 1);
        }
        v.m_dUnitPrice[3] = 4000.0;
        v.m_dAmount[3] = 999.0;
        v.m_dTotalCost = 1234567.4;
    }
    const DumpedTable& Quantity() {
        const int h = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return tables.PrintQuantityTable(s, p); });
        EXPECT_EQ(h, Measure([this](graphics::DrawingSurface* s, graphics::Point& p) { return tables.PrintQuantityTable(s, p); }));
        EXPECT_EQ(h, dump.Only().rows * Row12());
        return dump.Only();
    }
    const DumpedTable& Cost() {
        const int h = Draw([this](graphics::DrawingSurface* s, graphics::Point& p) { return tables.PrintCostTable(s, p); });
        EXPECT_EQ(h, Measure([this](graphics::DrawingSurface* s, graphics::Point& p) { return tables.PrintCostTable(s, p); }));
        EXPECT_EQ(h, dump.Only().rows * Row12());
        return dump.Only();
    }
    void Open(Fixture fixture) {
        TablesTest::Open(fixture);
        tables.SetObserver(&dump);
    }

    pier::QuantityTables tables{bench.context};
};

TEST_F(QuantityTablesTest, QuantityRowsOfARectangularSolidColumnOnADirectFoundation) {
    Open(Fixture::DirectSi4);
    SetForm(0, 0);
    SetQuantities(false);
    const DumpedTable& t = Quantity();
    ASSERT_EQ(t.rows, 17);
    ASSERT_EQ(t.columns, 6);
    EXPECT_EQ(t.RowText(0), "項　目 |  | 単位 | 数　量 | 備　考 | ");
    // Units stay gravitational in this SI document.
    EXPECT_EQ(t.RowText(1), "コンクリート | 梁部 | @RU[m][3] | 10.0 |  | ");
    EXPECT_EQ(t.RowText(4), " | 計 | @RU[m][3] | 60.5 |  | ");  // 10 + 20 + 30.5
    EXPECT_EQ(t.RowText(6), " | 柱部 | @RU[m][2] | 40.0 |  | ");
    EXPECT_EQ(t.RowText(8), " | 計 | @RU[m][2] | 245.5 |  | ");  // 125.5 + 40 + 80
    // A rectangular column: no circular formwork; a solid one: no hollow-part formwork or falsework,
    // their units still printed.
    EXPECT_EQ(t.RowText(9), "円形型枠 | 柱部 | @RU[m][2] | - |  | ");
    EXPECT_EQ(t.Flags(9, 3), 0x12);
    EXPECT_EQ(t.RowText(10), "中空部型枠 | 柱部 | @RU[m][2] | - |  | ");
    EXPECT_EQ(t.RowText(11), "鉄　　筋 | 梁部 | tf | 1.2 | 0.125 | tf/@RU[m][3]");
    EXPECT_EQ(t.Flags(11, 4), 0x914);
    EXPECT_EQ(t.RowText(14), " | 計 | tf | 6.8 |  | ");  // 1.25 + 2.5 + 3.0 = 6.75 → "6.8"
    EXPECT_EQ(t.RowText(15), "支保工 | 中空部 | 空@RU[m][3] | - |  | ");
    EXPECT_EQ(t.RowText(16), "掘　　削 |  | @RU[m][3] | 400.0 | 掘削勾配 1:0.50 | ");
    EXPECT_EQ(t.Flags(16, 0), 0x112);
    EXPECT_EQ(t.Flags(16, 4), 0x111);
    // The work item stands over its four rows.
    EXPECT_EQ(t.Flags(1, 0), 0x212);
    EXPECT_EQ(t.Flags(3, 0), 0x212);
    EXPECT_EQ(t.Flags(4, 0), 0x12);
    // Columns: widest text + 2 mm; the quantity at least 8 blanks.
    EXPECT_EQ(t.widths[1], Width("底版部") + Mm(2.0));
    EXPECT_EQ(t.widths[0], Width("コンクリート") + Mm(2.0));
    EXPECT_GE(t.widths[3], 8 * Blank() + Mm(2.0));
    // The slope remark fits its two columns with 2 mm to spare.
    EXPECT_GE(t.widths[4] + t.widths[5], Width("掘削勾配 1:0.50") + Mm(2.0));
}

TEST_F(QuantityTablesTest, ACircularHollowColumnOnPilesAddsThePileRow) {
    Open(Fixture::PileGravity4);
    SetForm(1, 1);
    SetQuantities(true);
    // 22 blanks of the body font take 11 full-width characters.
    ASSERT_EQ(Width("杭"), 2 * Blank());
    Model().GetVolume().m_strPileTitle = "鋼管ソイルセメント杭ＡＢＣ";  // 13 characters
    const DumpedTable& t = Quantity();
    ASSERT_EQ(t.rows, 18);
    // The column's ordinary formwork "-", still counted in the sum; circular and hollow formwork and
    // the falsework shown.
    EXPECT_EQ(t.RowText(6), " | 柱部 | @RU[m][2] | - |  | ");
    EXPECT_EQ(t.RowText(8), " | 計 | @RU[m][2] | 245.5 |  | ");
    EXPECT_EQ(t.RowText(9), "円形型枠 | 柱部 | @RU[m][2] | 33.3 |  | ");
    EXPECT_EQ(t.RowText(10), "中空部型枠 | 柱部 | @RU[m][2] | 12.5 |  | ");
    EXPECT_EQ(t.RowText(15), "支保工 | 中空部 | 空@RU[m][3] | 7.5 |  | ");
    // 1.2 m → 1200 mm; the title cut at the last whole character within 22 blanks.
    EXPECT_EQ(t.RowText(17), "杭(φ1200) |  | m | 180.0 | 鋼管ソイルセメント杭Ａ | ");
    EXPECT_GE(t.widths[0] + t.widths[1], Width("杭(φ1200)"));
}

TEST_F(QuantityTablesTest, CostRowsWorkedByHand) {
    Open(Fixture::DirectGravity2);
    SetForm(0, 0);
    SetQuantities(false);
    const DumpedTable& t = Cost();
    ASSERT_EQ(t.rows, 19);
    ASSERT_EQ(t.columns, 7);
    EXPECT_EQ(t.RowText(0), "項　目 |  | 数　量 |  | 単　価 |  | 工費(千円)");
    EXPECT_EQ(t.Flags(0, 0), 0x312);
    EXPECT_EQ(t.RowText(1), " |  | 数量 | 単位 | 単価 | 単位 | ");
    // Prices and amounts through the thousands separator: 1000.4 → "1,000".
    EXPECT_EQ(t.RowText(2), "コンクリート | 梁部 | 10.0 | @RU[m][3] | 1,000 | 円/@RU[m][3] | 1,000");
    // The subtotal sums the stored amounts: 1000.4 + 2000.8 + 3001.2 = 6002.4 → "6,002".
    EXPECT_EQ(t.RowText(5), " | 計 | 60.5 | @RU[m][3] | - | - | 6,002");
    // Ordinary formwork per part: area × price × 0.001, unrounded: 125.5 × 4000 × 0.001 = 502,
    // 40 × 4 = 160, 80 × 4 = 320; the subtotal is the stored amount (999).
    EXPECT_EQ(t.RowText(6), "普通型枠 | 梁部 | 125.5 | @RU[m][2] | 4,000 | 円/@RU[m][2] | 502");
    EXPECT_EQ(t.RowText(7), " | 柱部 | 40.0 | @RU[m][2] | 4,000 | 円/@RU[m][2] | 160");
    EXPECT_EQ(t.RowText(8), " | 底版部 | 80.0 | @RU[m][2] | 4,000 | 円/@RU[m][2] | 320");
    EXPECT_EQ(t.RowText(9), " | 計 | 245.5 | @RU[m][2] | - | - | 999");
    EXPECT_EQ(t.RowText(10), "円形型枠 | 柱部 | - | @RU[m][2] | - | 円/@RU[m][2] | -");
    EXPECT_EQ(t.RowText(11), "中空部型枠 | 柱部 | - | @RU[m][2] | - | 円/@RU[m][2] | -");
    EXPECT_EQ(t.RowText(12), "鉄　　筋 | 梁部 | 1.2 | tf | 7,000 | 円/tf | 7,003");  // 7 × 1000.4 = 7002.8
    EXPECT_EQ(t.RowText(16), "支保工 | 中空部 | - | 空@RU[m][3] | - | 円/空@RU[m][3] | -");
    EXPECT_EQ(t.RowText(17), "掘　　削 |  | 400.0 | @RU[m][3] | 12,000 | 円/@RU[m][3] | 12,005");  // 12 × 1000.4
    EXPECT_EQ(t.RowText(18), "合　計 |  | - | - | - | - | 1,234,567");
    EXPECT_GE(t.widths[2], 8 * Blank() + Mm(2.0));
    EXPECT_GE(t.widths[4], 8 * Blank() + Mm(2.0));
}

TEST_F(QuantityTablesTest, CostOfACircularColumnOnPiles) {
    Open(Fixture::PileSi4);
    SetForm(1, 1);
    SetQuantities(true);
    const DumpedTable& t = Cost();
    ASSERT_EQ(t.rows, 20);
    EXPECT_EQ(t.RowText(7), " | 柱部 | - | @RU[m][2] | - | 円/@RU[m][2] | -");
    EXPECT_EQ(t.RowText(10), "円形型枠 | 柱部 | 33.3 | @RU[m][2] | 5,000 | 円/@RU[m][2] | 5,002");
    EXPECT_EQ(t.RowText(11), "中空部型枠 | 柱部 | 12.5 | @RU[m][2] | 6,000 | 円/@RU[m][2] | 6,002");
    // The pile row just above the total.
    EXPECT_EQ(t.RowText(18), "杭(φ1200) |  | 180.0 | m | 13,000 | 円/m | 13,005");
    EXPECT_EQ(t.RowText(19), "合　計 |  | - | - | - | - | 1,234,567");
}

}  // namespace
}  // namespace report_test
