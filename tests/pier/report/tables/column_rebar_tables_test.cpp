// The rebar tables of a column section: used area and ratio, the bar layers by shape, and the bar
// positions of the level-2 section.

#include "pier/report/tables/tables_test.h"

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/rc/section/rc_steel_bar_position.h"
#include "pier/model/column/pier_column_info.h"

#include <cstdio>
#include <memory>
#include <string>

namespace report_test {
namespace {

using report_fixtures::Fixture;

std::string Number1(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The fixture builds its own writer on the bench's context, so each test attaches the dump to it
// after Open and before the first draw. The helpers then run one table method through Draw, which
// hands back the method's height, and the test reads the cells from the dump.
class ColumnRebarTablesTest : public TablesTest {
protected:
    int Used(CRcBase& section, int face) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return rebar.PrintUsedRebarAndRatio(s, p, section, face);
        });
    }
    int Layers(CRcBase& section, int face, bool atOneMm = false) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return rebar.PrintRebarLayerTable(s, p, section, face, atOneMm);
        });
    }
    // Three layers on face 0 of a section of the kind.
    std::unique_ptr<CRcBase> Section(int kind) {
        // The three layers differ in cover (100, 150, 200 mm) and count (10, 11, 12), so a row
        // taken from the wrong layer shows up in the text.
        std::unique_ptr<CRcBase> section = CreateRcSection(kind);
        section->SetLayerCount(0, 3);
        for (int i = 0; i < 3; ++i) {
            CRcSteelBarInfo* layer = section->GetBarLayer(0, i);
            if (layer == nullptr) continue;
            layer->SetCover(100.0 + 50.0 * i);
            layer->SetBarName("D25");
            layer->SetBarCount(10 + i);
            // The middle layer gets a pitch of 0, the case that the table prints as a dash.
            layer->SetSpacing(i == 1 ? 0.0 : 125.0);
        }
        return section;
    }
    pier::ColumnRebarTables rebar{bench.context};
};

// The printed area is the sum of both stored areas, while the note names the extra part alone. The
// returned height and the distance moved must agree at two lines.
TEST_F(ColumnRebarTablesTest, UsedAreaAddsThePerpendicularBarsAndNamesThemInANote) {
    Open(Fixture::DirectGravity2);
    rebar.SetObserver(&dump);
    std::unique_ptr<CRcBase> section = CreateRcSection(kRcRectangle);
    CRcSteelBarDan* layout = section->GetBarLayout(0);
    ASSERT_NE(layout, nullptr);
    layout->SetProvidedArea(50.0);
    layout->SetExtraArea(12.7);
    layout->SetRebarRatio(0.4567);
    EXPECT_EQ(Used(*section, 0), 2 * L());
    EXPECT_EQ(Moved(), 2 * L());
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.x, bench.Start().x + Mm(10.0));
    EXPECT_EQ(t.Text(0, 3), "62.700");  // 50.0 + 12.7 cm², three decimals
    EXPECT_EQ(t.Text(0, 5), "(内,計算直角方向鉄筋=12.700 @RU[cm][2])");
    // 0.4567 is rounded to three decimals, not cut, which gives 0.457.
    EXPECT_EQ(t.Text(1, 3), "0.457");
    EXPECT_EQ(t.Text(1, 4), "%");
    EXPECT_GT(t.widths[5], Mm(2.0));
    // With no extra area the note cell is empty and its column falls back to exactly 2 mm. The
    // table must therefore be drawn again before the widths are compared.
    layout->SetExtraArea(0.0);
    Used(*section, 0);
    EXPECT_EQ(dump.Only().Text(0, 3), "50.000");
    EXPECT_EQ(dump.Only().Text(0, 5), "");
    EXPECT_EQ(dump.Only().widths[5], Mm(2.0));
}

TEST_F(ColumnRebarTablesTest, LayerTablesTakeTheirShapeFromTheSection) {
    Open(Fixture::DirectSi4);
    rebar.SetObserver(&dump);
    const struct {
        int kind;
        // The row counts are the three layers plus the heading: one heading row gives 4, and the
        // shapes that split their bars into parts need two, which gives 5.
        int rows, columns;
    } cases[] = {{kRcRRectangle, 5, 10}, {kRcCircle, 4, 6}, {kRcHKoban, 5, 8}, {kRcRectangle, 4, 6}};
    for (const auto& c : cases) {
        std::unique_ptr<CRcBase> section = Section(c.kind);
        ASSERT_EQ(section->GetLayerCount(0), 3) << c.kind;
        // Measuring must give the height that drawing gives, since a page is laid out from the
        // measured value.
        const int measured = Measure([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return rebar.PrintRebarLayerTable(s, p, *section, 0, false);
        });
        EXPECT_EQ(measured, c.rows * Row12()) << c.kind;
        EXPECT_EQ(Layers(*section, 0), measured);
        const DumpedTable& t = dump.Only();
        EXPECT_EQ(t.rows, c.rows) << c.kind;
        EXPECT_EQ(t.columns, c.columns) << c.kind;
        EXPECT_EQ(t.Text(c.rows - 1, 0), "3段");
    }
    // A rectangle: bars and pitch, a pitch of 0 as "-".
    std::unique_ptr<CRcBase> rectangle = Section(kRcRectangle);
    Layers(*rectangle, 0, true);
    const DumpedTable& t = dump.Only();
    EXPECT_EQ(t.x, Mm(1.0));
    EXPECT_EQ(t.RowText(0), "段数 | do(mm) | 鉄筋径 | 本数 | ﾋﾟｯﾁ(mm) | @RD[Ａ][s](@RU[mm][2])");
    EXPECT_EQ(t.Text(1, 1), "100.0");
    EXPECT_EQ(t.Text(1, 2), "D25");
    EXPECT_EQ(t.Text(1, 4), "125.0");
    // Row 2 is layer 1, whose pitch is 0; row 1 above it holds layer 0 with its cover of 100.0.
    EXPECT_EQ(t.Text(2, 4), "-");
    EXPECT_EQ(t.Flags(2, 4), cell::kDefault);
    // The rounded rectangle names its three parts.
    std::unique_ptr<CRcBase> rounded = Section(kRcRRectangle);
    // The counts per part exist on the derived layer type, so the cast also checks which type the
    // section created for this shape.
    auto* ring = dynamic_cast<CRcSteelBarKobanInfo*>(rounded->GetBarLayer(0, 0));
    ASSERT_NE(ring, nullptr);
    ring->m_nSpacesPerArc = 4;
    ring->m_dArcSpacing = 150.0;
    ring->m_nHorizontalBars = 12;
    ring->m_nVerticalBars = 7;
    Layers(*rounded, 0);
    const DumpedTable& r = dump.Only();
    EXPECT_EQ(r.Text(0, 3), "Ｒ部(90度分)");
    EXPECT_EQ(r.Text(0, 5), "水平部(片側分)");
    EXPECT_EQ(r.Text(0, 7), "鉛直部(片側分)");
    // Two heading rows come first, so layer 0 stands in row 2. The four values set above differ,
    // and a swapped column would fail.
    EXPECT_EQ(r.Text(2, 3), "4");
    EXPECT_EQ(r.Text(2, 4), "150.0");
    EXPECT_EQ(r.Text(2, 5), "12");
    EXPECT_EQ(r.Text(2, 7), "7");
}

TEST_F(ColumnRebarTablesTest, BarPositionsShowDashesBelowAShorterLayer) {
    Open(Fixture::DirectSi4);
    rebar.SetObserver(&dump);
    const pier::CPierColumnInfo& column = Model().GetColumnInfo();
    ASSERT_GT(column.GetLevel2SectionCount(), 0u);
    const pier::CColumnSteelArrangeInfoLevel2& arrangement = *column.GetLevel2Section(0);
    // The arrangement is const but hands out a mutable layout, so the layers edited here are the
    // ones the writer reads through the arrangement.
    CRcSteelBarDan* layout = arrangement.GetSectionData(0);
    ASSERT_NE(layout, nullptr);
    // A second layer of three bars beside the fixture's first.
    layout->SetLayerCount(2);
    auto* first = dynamic_cast<CRcSteelBarSuitePosition*>(layout->GetLayer(0));
    auto* second = dynamic_cast<CRcSteelBarSuitePosition*>(layout->GetLayer(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Five bars or more are needed because the range drawn below ends at index 4, which is read
    // from this layer.
    ASSERT_GT(first->GetBarCount(), 4);
    second->SetBarName("D19");
    second->SetBarCount(3);
    // The positions become -500, 0 and 500 at indices 0 to 2.
    for (int k = 0; k < 3; ++k) second->SetBarPosition(k, -500.0 + 500.0 * k, 0);

    const auto table = [&](int firstBar, int lastBar) {
        return Draw([&](graphics::DrawingSurface* s, graphics::Point& p) {
            return rebar.PrintBarPositionTable(s, p, arrangement, 0, firstBar, lastBar);
        });
    };
    // The range is zero-based and includes both ends: indices 1 to 4 are four rows, and the two
    // heading rows make six.
    EXPECT_EQ(table(1, 4), 6 * Row12());
    EXPECT_EQ(Moved(), 6 * Row12());
    const DumpedTable& t = dump.Only();
    ASSERT_EQ(t.columns, 3);
    EXPECT_EQ(t.RowText(0), "段 | 1 段 | 2 段");
    EXPECT_EQ(t.Text(1, 0), "No.");
    EXPECT_EQ(t.Text(1, 1), first->GetBarName());
    EXPECT_EQ(t.Text(1, 2), "D19");
    // Row r shows bar index r - 1, printed as number r. Row 2 is index 1, position 0.0, and row 3
    // is index 2, position 500.0.
    EXPECT_EQ(t.Text(2, 0), "2");  // bar numbers from 1
    EXPECT_EQ(t.Text(2, 2), "0.0");
    EXPECT_EQ(t.Text(3, 2), "500.0");
    // Indices 3 and 4 lie past the second layer's three bars, while the first layer still has a
    // value in row 5.
    EXPECT_EQ(t.Text(4, 2), "-");
    EXPECT_EQ(t.Text(5, 2), "-");
    EXPECT_EQ(t.Flags(4, 2), cell::kDefault);
    EXPECT_EQ(t.Text(5, 1), Number1(first->GetBarPosition(4)));
}

}  // namespace
}  // namespace report_test
